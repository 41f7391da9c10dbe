/*
 * Replaces keyboard, mouse and clock by a script: the input methods append steps to skript_ and
 * return the object for chaining, and Warten hands the steps out in order. Zeigen draws nothing;
 * it collects the beeps and remembers the screen, which goes into the exception text when the
 * script runs dry. The functions at the end turn video memory into UTF-8 text for comparing.
 */
#include "plattform/kopflos.hpp"

#include "plattform/cp437.hpp"
#include "plattform/tastendekoder.hpp"

namespace vq {

Kopflos& Kopflos::Tippen(std::string_view utf8) {
    // Converting first makes each character a single byte, and so one key press.
    for (const char c : Utf8ZuCp437(utf8)) {
        Drueck(TasteAusByte(static_cast<std::uint8_t>(c)));
    }
    return *this;
}

Kopflos& Kopflos::Drueck(Taste t, int mal) {
    for (int i = 0; i < mal; ++i) {
        Schritt s;
        s.ereignis.art = Ereignis::Art::Taste;
        s.ereignis.taste = t;
        skript_.push_back(s);
    }
    return *this;
}

Kopflos& Kopflos::Klick(int spalte, int zeile, int knopf) {
    Schritt s;
    s.ereignis.art = Ereignis::Art::Maus;
    s.ereignis.spalte = spalte;
    s.ereignis.zeile = zeile;
    s.ereignis.knopf = knopf;
    skript_.push_back(s);
    return *this;
}

Kopflos& Kopflos::Ende() {
    Schritt s;
    s.ereignis.art = Ereignis::Art::Ende;
    skript_.push_back(s);
    return *this;
}

Kopflos& Kopflos::Pause(int sekunden) {
    Schritt s;
    s.ereignis.art = Ereignis::Art::Zeitablauf;
    // Nothing sleeps here; Warten later moves the clock, if there is one, on by these seconds.
    s.pauseSekunden = sekunden;
    skript_.push_back(s);
    return *this;
}

void Kopflos::Zeigen(Videospeicher& video) {
    piepser += video.PiepserAbholen();
    video.geaendert = false;
    // Only the address is kept, so the screen must still exist when Warten reports an empty
    // script.
    zuletztGezeigt = &video;
}

Ereignis Kopflos::Warten(int ms) {
    if (naechstes_ >= skript_.size()) {
        if (ms == 0) return {};  // a poll finds nothing; only a real wait runs dry
        throw SkriptLeer("Tastenskript leer, Bildschirm:\n" +
                         (zuletztGezeigt ? BildschirmText(*zuletztGezeigt) : std::string("(nie gezeigt)")));
    }
    const Schritt& s = skript_[naechstes_];
    if (s.ereignis.art == Ereignis::Art::Zeitablauf) {
        if (ms == 0) return {};  // a poll does not use up a pause
        ++naechstes_;
        if (uhr_) uhr_->Weiter(s.pauseSekunden);
        return s.ereignis;
    }
    ++naechstes_;
    // The end is requested before the event is returned, so the caller already finds it set.
    if (s.ereignis.art == Ereignis::Art::Ende) EndeAnfordern();
    return s.ereignis;
}

std::string ZeileText(const Videospeicher& v, int y, int x, int laenge) {
    std::string cp;
    for (int i = 0; i < laenge; ++i) cp += static_cast<char>(v.Zeichen(x + i, y));
    return Cp437ZuUtf8(cp);
}

std::string ZeileText(const Videospeicher& v, int y) { return ZeileText(v, y, 1, BildschirmSpalten); }

std::string BildschirmText(const Videospeicher& v) {
    std::string s;
    for (int y = 1; y <= BildschirmZeilen; ++y) {
        // Pads to two places (" 9", "10") so that the left edges line up.
        const std::string nr = (y < 10 ? " " : "") + std::to_string(y);
        s += nr + "|" + ZeileText(v, y) + "|\n";
    }
    return s;
}

// Searches row by row, so a text running over into the next row is not found.
bool BildschirmEnthaelt(const Videospeicher& v, std::string_view utf8) {
    for (int y = 1; y <= BildschirmZeilen; ++y)
        if (ZeileText(v, y).find(utf8) != std::string::npos) return true;
    return false;
}

}  // namespace vq
