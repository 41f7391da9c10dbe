#pragma once
// Shared pieces of the fuzz targets: a private working directory, a message
// channel that answers every question with N, and a way to stop a target
// with a readable reason when a check fails.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "planer/kern/meldekanal.hpp"

namespace vq::fuzz {

// Once per process: a fresh directory under TMPDIR becomes the current one.
inline void EigenesVerzeichnis() {
    static bool eingerichtet = false;
    if (eingerichtet) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/vq-fuzz-XXXXXX";
    if (!mkdtemp(muster.data()) || chdir(muster.c_str()) != 0) std::abort();
    eingerichtet = true;
}

// A failed check: the reason on standard error, then the fuzzer's crash report.
[[noreturn]] inline void Verletzt(const char* was) {
    std::fprintf(stderr, "Pruefung verletzt: %s\n", was);
    std::abort();
}

inline void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) Verletzt(was);
}

inline std::size_t Anzahl(std::string_view text, char zeichen) {
    std::size_t n = 0;
    for (const char c : text) n += c == zeichen ? 1 : 0;
    return n;
}

inline std::string_view Bytes(const std::uint8_t* daten, std::size_t groesse) {
    return {reinterpret_cast<const char*>(daten), groesse};
}

// Splits the input at the first two bytes' counts (of records of `laengeA`
// and `laengeC` bytes): part 1, part 2, the rest.
inline void Teilen(std::string_view b, std::string_view& a, std::string_view& c, std::string_view& rest,
                   std::size_t laengeA = 26, std::size_t laengeC = 4) {
    if (b.size() < 2) {
        a = c = {};
        rest = b;
        return;
    }
    const std::size_t la = static_cast<std::uint8_t>(b[0]) * laengeA, lc = static_cast<std::uint8_t>(b[1]) * laengeC;
    b.remove_prefix(2);
    a = b.substr(0, la);
    b.remove_prefix(a.size());
    c = b.substr(0, lc);
    b.remove_prefix(c.size());
    rest = b;
}

// Answers questions with N and keeps only the number of notices.
class StillerKanal : public Meldekanal {
public:
    std::uint8_t Meldung(int, std::string_view) override {
        ++meldungen;
        return 'N';
    }
    void Fehler(std::string_view) override { ++meldungen; }
    int meldungen = 0;
};

}  // namespace vq::fuzz
