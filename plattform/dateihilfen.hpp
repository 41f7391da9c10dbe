#pragma once
// Small helpers the file modules of the platform share; not for use above it.

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace vq::dateihilfe {

// A-Z for a-z; every other byte as it is.
inline char Gross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Equal but for the case of a-z.
inline bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Gross(a[i]) != Gross(b[i])) return false;
    return true;
}

// errno into *fehler when the caller asked for it.
inline void FehlerMerken(int* fehler) {
    if (fehler) *fehler = errno;
}

// Splits a native path into directory ("" for the current one) and name.
inline void Zerlegen(const std::string& pfad, std::string& verzeichnis, std::string& name) {
    const auto p = pfad.rfind('/');
    if (p == std::string::npos) {
        verzeichnis.clear();
        name = pfad;
    } else {
        verzeichnis = pfad.substr(0, p + 1);
        name = pfad.substr(p + 1);
    }
}

// The file a path names after following symbolic links of the user's own
// (or of root); another user's link is not followed (FehlerFremdeVerknuepfung).
// Saving and reading both go through it.
bool ZielAufloesen(std::string pfad, std::string& ergebnis, int& fehler);

}  // namespace vq::dateihilfe
