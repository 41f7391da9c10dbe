/*
 * Holds record and index files in memory, where changes are made, and writes them back on closing.
 * Satzdatei addresses fixed-size records by number and reuses freed ones; Indexdatei keeps pairs
 * of key and record number sorted by key, with pos_ as the place of a walk. Storing or freeing a
 * record does not touch an index, so the caller follows up with Einfuegen and Entfernen, or with
 * Nachfuehren. Arbeitsmitteldateien joins one record file with two indexes, checks them on opening
 * and writes what changed as one set.
 */
#include "planer/kern/satzdateien.hpp"

#include <algorithm>
#include <cstdint>

#include "basis/binaerfelder.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

// A missing file reads as empty; anything else at the name must be readable.
bool Einlesen(const std::string& name, std::string& inhalt, int* fehler) {
    inhalt.clear();
    // A directory of that name is not taken for a missing file; it goes on to the read instead of
    // passing as empty.
    if (!DateiExistiert(name) && !VerzeichnisExistiert(name)) return true;
    return DateiLesen(name, inhalt, fehler);
}

std::uint16_t Statuswort(std::string_view satz) { return static_cast<std::uint16_t>(Wort16Lesen(satz, 0)); }

// Looks at the key alone, so entries with equal keys count as equivalent whatever their record
// number. The stable sorts and the range searches below rely on that.
bool KleinererSchluessel(const std::pair<std::string, int>& a, const std::pair<std::string, int>& b) {
    return a.first < b.first;
}

}  // namespace

// --- record file ----------------------------------------------------------------

bool Satzdatei::Oeffnen(std::string_view name, int satzlaenge, int* fehler) {
    *this = Satzdatei{};
    // `name` must not be a view of this object's own Name(), which the reset above has already
    // emptied.
    name_ = std::string(name);
    satzlaenge_ = satzlaenge;
    // A record needs at least the two bytes of its status word.
    if (satzlaenge < 2 || !Einlesen(name_, inhalt_, fehler)) return false;
    const auto laenge = static_cast<std::size_t>(satzlaenge);
    // Integer division drops an incomplete tail: 50 bytes at length 23 give 2 records, 46 bytes.
    // This alone does not count as a change.
    inhalt_.resize(inhalt_.size() / laenge * laenge);
    for (int ref = 0; ref < Anzahl(); ++ref)
        if (!Belegt(ref)) freie_.insert(ref);
    offen_ = true;
    return true;
}

bool Satzdatei::Schliessen(int* fehler) {
    if (!offen_) return true;
    if (geaendert_ && !DateiSchreibenSicher(name_, inhalt_, fehler)) return false;
    *this = Satzdatei{};
    return true;
}

bool Satzdatei::Belegt(int ref) const {
    // Going through a view spares a copy of the rest of the file at each check.
    return Statuswort(std::string_view(inhalt_).substr(static_cast<std::size_t>(ref) *
                                                       static_cast<std::size_t>(satzlaenge_))) == SatzBelegt;
}

std::string Satzdatei::Lesen(int ref) const {
    return inhalt_.substr(static_cast<std::size_t>(ref) * static_cast<std::size_t>(satzlaenge_),
                          static_cast<std::size_t>(satzlaenge_));
}

// Gives exactly satzlaenge_ bytes, so that record positions stay multiples of it. Whatever the
// caller put in bytes 0-1 is replaced by the status word.
std::string Satzdatei::Gefuellt(std::string_view satz) const {
    std::string s(satz.substr(0, static_cast<std::size_t>(satzlaenge_)));
    s.resize(static_cast<std::size_t>(satzlaenge_), '\0');
    Wort16Schreiben(s, 0, SatzBelegt);
    return s;
}

int Satzdatei::Speichern(std::string_view satz) {
    if (!freie_.empty()) {
        // The set is ordered, so this is the lowest free number; Schreiben takes it out of the
        // set.
        const int ref = *freie_.begin();
        Schreiben(ref, satz);
        return ref;
    }
    // Taken before appending: with 2 records present the new one gets number 2.
    const int ref = Anzahl();
    inhalt_ += Gefuellt(satz);
    geaendert_ = true;
    return ref;
}

void Satzdatei::Schreiben(int ref, std::string_view satz) {
    const std::size_t laenge = static_cast<std::size_t>(satzlaenge_);
    inhalt_.replace(static_cast<std::size_t>(ref) * laenge, laenge, Gefuellt(satz));
    freie_.erase(ref);
    geaendert_ = true;
}

void Satzdatei::Freigeben(int ref) {
    // Freeing a record twice changes nothing and does not mark the file as changed.
    if (!Belegt(ref)) return;
    // Just the status word is overwritten; the other bytes stay until the record is used again.
    Wort16Schreiben(inhalt_, static_cast<std::size_t>(ref) * static_cast<std::size_t>(satzlaenge_), SatzFrei);
    freie_.insert(ref);
    geaendert_ = true;
}

void Satzdatei::Leeren() {
    if (inhalt_.empty()) return;
    inhalt_.clear();
    freie_.clear();
    geaendert_ = true;
}

// --- index file -----------------------------------------------------------------

bool Indexdatei::Oeffnen(std::string_view name, int schluessellaenge, int* fehler) {
    *this = Indexdatei{};
    name_ = std::string(name);
    schluessellaenge_ = schluessellaenge;
    std::string inhalt;
    if (schluessellaenge <= 0 || !Einlesen(name_, inhalt, fehler)) return false;
    const auto sl = static_cast<std::size_t>(schluessellaenge);
    const std::size_t laenge = sl + 4;
    // A leftover tail is remembered, so that Abgleichen rebuilds the index even if its whole
    // entries match.
    ganz_ = inhalt.size() % laenge == 0;
    eintraege_.reserve(inhalt.size() / laenge);
    for (std::size_t pos = 0; pos + laenge <= inhalt.size(); pos += laenge) {
        std::uint32_t ref = 0;
        // Runs from the highest byte down to the lowest: bytes 05 01 00 00 give 0x105, record 261.
        for (std::size_t i = 4; i-- > 0;) ref = (ref << 8) | static_cast<unsigned char>(inhalt[pos + sl + i]);
        // A number beyond any record file marks the index as not matching.
        eintraege_.emplace_back(inhalt.substr(pos, sl), ref > 0x7FFFFFFFu ? -1 : static_cast<int>(ref));
    }
    offen_ = true;
    return true;
}

bool Indexdatei::Schliessen(int* fehler) {
    if (!offen_) return true;
    if (geaendert_ && !DateiSchreibenSicher(name_, Inhalt(), fehler)) return false;
    *this = Indexdatei{};
    return true;
}

std::string Indexdatei::Inhalt() const {
    std::string inhalt;
    inhalt.reserve(eintraege_.size() * (static_cast<std::size_t>(schluessellaenge_) + 4));
    for (const auto& [schluessel, ref] : eintraege_) {
        inhalt += schluessel;
        // A number of -1 is written as 0xFFFFFFFF, which Oeffnen reads back as -1.
        const auto r = static_cast<std::uint32_t>(ref);
        for (int i = 0; i < 4; ++i) inhalt.push_back(static_cast<char>((r >> (8 * i)) & 0xFF));
    }
    return inhalt;
}

// Stored and searched keys both pass through here, so they compare at equal length. With length 4,
// "12" becomes "12" and two blanks, and "12345" becomes "1234".
std::string Indexdatei::Gepolstert(std::string_view schluessel) const {
    std::string s(schluessel.substr(0, static_cast<std::size_t>(schluessellaenge_)));
    s.resize(static_cast<std::size_t>(schluessellaenge_), ' ');
    return s;
}

std::string Indexdatei::SchluesselAus(std::string_view satz, int feldOffset) const {
    const auto feld = static_cast<std::size_t>(feldOffset);
    if (feld >= satz.size()) return Gepolstert("");
    // The length byte is limited to what the record holds: at offset 7 of 23 bytes, a length of
    // 200 gives 15 characters. The unsigned cast keeps lengths from 128 up from turning negative.
    const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(satz[feld]), satz.size() - feld - 1);
    return Gepolstert(satz.substr(feld + 1, n));
}

void Indexdatei::Suchen(std::string_view schluessel) {
    const std::pair<std::string, int> s{Gepolstert(schluessel), 0};
    // When every key is smaller, this is the end, and Naechster then gives false.
    pos_ = static_cast<std::size_t>(std::lower_bound(eintraege_.begin(), eintraege_.end(), s, KleinererSchluessel) -
                                    eintraege_.begin());
}

bool Indexdatei::Naechster(std::string& schluessel, int& ref) {
    if (pos_ >= eintraege_.size()) return false;
    schluessel = eintraege_[pos_].first;
    ref = eintraege_[pos_].second;
    ++pos_;
    return true;
}

void Indexdatei::Einfuegen(std::string_view schluessel, int ref) {
    std::pair<std::string, int> e{Gepolstert(schluessel), ref};
    const auto it = std::upper_bound(eintraege_.begin(), eintraege_.end(), e, KleinererSchluessel);
    // Kept as a number because the insertion may invalidate the iterator.
    const auto stelle = static_cast<std::size_t>(it - eintraege_.begin());
    eintraege_.insert(it, std::move(e));
    if (stelle < pos_) ++pos_;  // a walk in progress keeps its place
    geaendert_ = true;
}

bool Indexdatei::Entfernen(std::string_view schluessel, int ref) {
    const std::pair<std::string, int> s{Gepolstert(schluessel), ref};
    // The key narrows the search to its duplicates; the record number then picks the one entry.
    auto [von, bis] = std::equal_range(eintraege_.begin(), eintraege_.end(), s, KleinererSchluessel);
    const auto it = std::find_if(von, bis, [ref](const auto& e) { return e.second == ref; });
    if (it == bis) return false;
    const auto stelle = static_cast<std::size_t>(it - eintraege_.begin());
    eintraege_.erase(it);
    // Allows removing the entry a walk has just given: after entry 2, pos_ is 3; it drops to 2,
    // where the following entry now stands.
    if (stelle < pos_) --pos_;
    geaendert_ = true;
    return true;
}

bool Indexdatei::Abgleichen(const Satzdatei& saetze, int feldOffset) {
    std::vector<std::pair<std::string, int>> soll;
    soll.reserve(static_cast<std::size_t>(saetze.Belegte()));
    for (int ref = 0; ref < saetze.Anzahl(); ++ref)
        if (saetze.Belegt(ref)) soll.emplace_back(SchluesselAus(saetze.Lesen(ref), feldOffset), ref);
    std::stable_sort(soll.begin(), soll.end(), KleinererSchluessel);  // equal keys in record order

    // The stored order of equal keys is kept when the index agrees.
    bool stimmt = ganz_ && std::is_sorted(eintraege_.begin(), eintraege_.end(), KleinererSchluessel);
    if (stimmt) {
        // Copies sorted by key and number are compared, so the order among equal keys does not
        // matter: records 5 and 2 under one key agree with 2 and 5.
        auto ist = eintraege_;
        std::sort(ist.begin(), ist.end());
        auto vergleich = soll;
        std::sort(vergleich.begin(), vergleich.end());
        stimmt = ist == vergleich;
    }
    ganz_ = true;
    // An index that agrees keeps its order, its walk position and its unchanged state.
    if (stimmt) return false;
    eintraege_ = std::move(soll);
    pos_ = 0;
    geaendert_ = true;
    return true;
}

void Indexdatei::Nachfuehren(const Satzdatei& saetze, int feldOffset) {
    // Must come first, as Lesen below needs valid record numbers. Records in use that have no
    // entry get none here; Abgleichen adds those.
    std::erase_if(eintraege_, [&](const auto& e) {
        return e.second < 0 || e.second >= saetze.Anzahl() || !saetze.Belegt(e.second);
    });
    for (auto& [schluessel, ref] : eintraege_) schluessel = SchluesselAus(saetze.Lesen(ref), feldOffset);
    std::stable_sort(eintraege_.begin(), eintraege_.end(), KleinererSchluessel);
    pos_ = 0;
    geaendert_ = true;
}

// --- the resource files ---------------------------------------------------------

bool Arbeitsmitteldateien::Oeffnen(std::string_view arb, std::string_view ain, std::string_view aia, int* fehler,
                                   std::string* fehlerDatei) {
    // Files still open are dropped with their unwritten changes.
    Verwerfen();
    std::string_view falsch;
    if (!saetze.Oeffnen(arb, Satzlaenge, fehler)) falsch = arb;
    else if (!nummern.Oeffnen(ain, NummerLaenge, fehler)) falsch = ain;
    else if (!texte.Oeffnen(aia, TextLaenge, fehler)) falsch = aia;
    if (!falsch.empty()) {
        if (fehlerDatei) *fehlerDatei = std::string(falsch);
        Verwerfen();
        return false;
    }
    // A rebuilt index counts as changed, so closing writes it even if no record was touched.
    nummern.Abgleichen(saetze, NummerOffset);
    texte.Abgleichen(saetze, TextOffset);
    return true;
}

std::vector<std::pair<std::string, std::string>> Arbeitsmitteldateien::Aenderungen() const {
    std::vector<std::pair<std::string, std::string>> dateien;
    if (saetze.Geaendert()) dateien.emplace_back(saetze.Name(), saetze.Inhalt());
    if (nummern.Geaendert()) dateien.emplace_back(nummern.Name(), nummern.Inhalt());
    if (texte.Geaendert()) dateien.emplace_back(texte.Name(), texte.Inhalt());
    return dateien;
}

// Writes the set itself instead of closing the members one by one, so that records and indexes on
// disk keep matching. Verwerfen follows only after success, since by then nothing is left to
// write.
bool Arbeitsmitteldateien::Schliessen(int* fehler, std::string* fehlerDatei) {
    if (!Offen()) return true;
    const auto aenderungen = Aenderungen();
    std::vector<DateiMitInhalt> dateien;
    for (const auto& [name, inhalt] : aenderungen) dateien.push_back({name, inhalt});
    if (!dateien.empty() && !DateienSchreibenSicher(dateien, fehler, fehlerDatei)) return false;
    Verwerfen();
    return true;
}

}  // namespace vq
