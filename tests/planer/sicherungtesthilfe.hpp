#pragma once
// Helpers of the backup tests: backup files of given records, file times,
// and a message channel that records what the core said.

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planer/kern/meldekanal.hpp"
#include "planer/kern/sicherungssaetze.hpp"
#include "plattform/pfade.hpp"

namespace vq::test {

// A record as SicherungErstellen writes it.
inline Sicherungssatz Satz(std::int16_t nr, std::string name, std::int16_t faz, std::int16_t fez, std::int16_t saz,
                           std::int16_t sez, std::int16_t puffer) {
    return {nr, std::move(name), faz, fez, saz, sez, puffer};
}

// The bytes of a backup file with these records, in the given order.
inline std::string Sicherungsbytes(const std::vector<Sicherungssatz>& saetze) {
    std::string bytes;
    for (const Sicherungssatz& s : saetze) {
        Netzplan n;
        Aktivitaet a;
        a.Nr = s.Nr;
        a.Bezeichnung = s.Bezeichnung;
        a.FAZTag = s.FAZTag;
        a.FEZTag = s.FEZTag;
        a.SAZTag = s.SAZTag;
        a.SEZTag = s.SEZTag;
        a.Puffer = s.Puffer;
        n.Aktivitaeten.push_back(a);
        bytes += SicherungBytes(n);
    }
    return bytes;
}

// Sets the modification time of a file (seconds since 1970).
inline void DateizeitSetzen(const std::string& name, long long zeit) {
    const timespec zeiten[2] = {{static_cast<time_t>(zeit), 0}, {static_cast<time_t>(zeit), 0}};
    if (::utimensat(AT_FDCWD, NativerPfad(name).c_str(), zeiten, 0) != 0) ADD_FAILURE() << "utimensat " << name;
}

// Records the notices and error lines of the core; answers questions with N.
class Meldungsprotokoll : public Meldekanal {
public:
    std::uint8_t Meldung(int, std::string_view text) override {
        meldungen.emplace_back(text);
        return 'N';
    }
    void Fehler(std::string_view text) override { meldungen.emplace_back(text); }
    std::vector<std::string> meldungen;
};

}  // namespace vq::test
