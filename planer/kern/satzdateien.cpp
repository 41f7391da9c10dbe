#include "planer/kern/satzdateien.hpp"

#include <algorithm>
#include <cstdint>

#include "plattform/dateien.hpp"

namespace vq {

namespace {

// A missing file reads as empty; anything else at the name must be readable.
bool Einlesen(const std::string& name, std::string& inhalt, int* fehler) {
    inhalt.clear();
    if (!DateiExistiert(name) && !VerzeichnisExistiert(name)) return true;
    return DateiLesen(name, inhalt, fehler);
}

std::string Gepolstert(std::string_view s, std::size_t laenge, char fuell) {
    std::string t(s.substr(0, laenge));
    t.resize(laenge, fuell);
    return t;
}

}  // namespace

bool Satzdatei::Oeffnen(std::string_view name, int satzlaenge, int* fehler) {
    *this = Satzdatei{};
    name_ = std::string(name);
    satzlaenge_ = satzlaenge;
    if (satzlaenge <= 0 || !Einlesen(name_, inhalt_, fehler)) return false;
    inhalt_.resize(inhalt_.size() / static_cast<std::size_t>(satzlaenge) * static_cast<std::size_t>(satzlaenge));
    offen_ = true;
    return true;
}

bool Satzdatei::Schliessen(int* fehler) {
    if (!offen_) return true;
    if (geaendert_ && !DateiSchreibenSicher(name_, inhalt_, fehler)) return false;
    *this = Satzdatei{};
    return true;
}

std::string Satzdatei::Lesen(int ref) const {
    return inhalt_.substr(static_cast<std::size_t>(ref) * static_cast<std::size_t>(satzlaenge_),
                          static_cast<std::size_t>(satzlaenge_));
}

int Satzdatei::Speichern(std::string_view satz) {
    const int ref = Anzahl();
    inhalt_ += Gepolstert(satz, static_cast<std::size_t>(satzlaenge_), '\0');
    geaendert_ = true;
    return ref;
}

bool Indexdatei::Oeffnen(std::string_view name, int schluessellaenge, int* fehler) {
    *this = Indexdatei{};
    name_ = std::string(name);
    schluessellaenge_ = schluessellaenge;
    std::string inhalt;
    if (schluessellaenge <= 0 || !Einlesen(name_, inhalt, fehler)) return false;
    const std::size_t laenge = static_cast<std::size_t>(schluessellaenge) + 4;
    for (std::size_t pos = 0; pos + laenge <= inhalt.size(); pos += laenge) {
        std::uint32_t ref = 0;
        for (int i = 3; i >= 0; --i)
            ref = (ref << 8) | static_cast<unsigned char>(inhalt[pos + static_cast<std::size_t>(schluessellaenge + i)]);
        eintraege_.emplace_back(inhalt.substr(pos, static_cast<std::size_t>(schluessellaenge)), static_cast<int>(ref));
    }
    // Another program may have left them unordered.
    std::stable_sort(eintraege_.begin(), eintraege_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    offen_ = true;
    return true;
}

bool Indexdatei::Schliessen(int* fehler) {
    if (!offen_) return true;
    if (geaendert_) {
        std::string inhalt;
        for (const auto& [schluessel, ref] : eintraege_) {
            inhalt += schluessel;
            const auto r = static_cast<std::uint32_t>(ref);
            for (int i = 0; i < 4; ++i) inhalt.push_back(static_cast<char>((r >> (8 * i)) & 0xFF));
        }
        if (!DateiSchreibenSicher(name_, inhalt, fehler)) return false;
    }
    *this = Indexdatei{};
    return true;
}

bool Indexdatei::Naechster(std::string& schluessel, int& ref) {
    if (pos_ >= eintraege_.size()) return false;
    schluessel = eintraege_[pos_].first;
    ref = eintraege_[pos_].second;
    ++pos_;
    return true;
}

void Indexdatei::Einfuegen(std::string_view schluessel, int ref) {
    std::string s = Gepolstert(schluessel, static_cast<std::size_t>(schluessellaenge_), ' ');
    auto it = std::upper_bound(eintraege_.begin(), eintraege_.end(), s,
                               [](const std::string& k, const auto& e) { return k < e.first; });
    const auto stelle = static_cast<std::size_t>(it - eintraege_.begin());
    eintraege_.insert(it, {std::move(s), ref});
    if (stelle < pos_) ++pos_;  // a walk in progress keeps its place
    geaendert_ = true;
}

}  // namespace vq
