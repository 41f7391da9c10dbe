#pragma once
// A directory made of fuzz input, given to the file search in place of the
// file system: one entry per line, a byte for its kind and rights, six for
// its size, five for its time of change, then its name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/dateisuche.hpp"

namespace vq::fuzz {

inline std::vector<Verzeichnisinhalt>& FalscheEintraege() {
    static std::vector<Verzeichnisinhalt> eintraege;
    return eintraege;
}

inline long long Zahl(std::string_view bytes) {
    long long n = 0;
    for (const char c : bytes) n = n * 256 + static_cast<unsigned char>(c);
    return n;
}

// The entries of the input (a name the file system cannot have is left out).
inline std::vector<Verzeichnisinhalt> EintraegeAus(std::string_view text) {
    std::vector<Verzeichnisinhalt> eintraege;
    while (!text.empty()) {
        const std::size_t ende = std::min(text.find('\n'), text.size());
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(std::min(ende + 1, text.size()));
        if (zeile.size() < 13) continue;
        Verzeichnisinhalt v;
        const auto art = static_cast<unsigned char>(zeile[0]);
        v.art = static_cast<Verzeichnisinhalt::Art>(art % 3);
        v.beschreibbar = (art & 4) != 0;
        v.groesse = Zahl(zeile.substr(1, 6));
        v.geaendert = Zahl(zeile.substr(7, 5)) - (1LL << 38);  // before 1970 too
        v.name = std::string(zeile.substr(12));
        if (v.name.find_first_of(std::string_view("/\0", 2)) != std::string::npos) continue;
        eintraege.push_back(std::move(v));
    }
    return eintraege;
}

// The source that gives FalscheEintraege() for every directory.
inline bool FalschesVerzeichnisLesen(const std::string&, std::string_view, std::vector<Verzeichnisinhalt>& eintraege,
                                     int&) {
    eintraege = FalscheEintraege();
    return true;
}

// The input's entries become the directory the file search reads.
inline void FalschesVerzeichnis(std::string_view text) {
    FalscheEintraege() = EintraegeAus(text);
    VerzeichnisquelleSetzen(FalschesVerzeichnisLesen);
}

}  // namespace vq::fuzz
