#pragma once
// Directory search with DOS patterns and attributes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Attribute bits of a found entry, as DOS has them.
inline constexpr std::uint8_t AttrNurLesen = 1;
inline constexpr std::uint8_t AttrVersteckt = 2;  // name begins with "."
inline constexpr std::uint8_t AttrSystem = 4;     // neither regular file nor directory
inline constexpr std::uint8_t AttrDatentraeger = 8;
inline constexpr std::uint8_t AttrVerzeichnis = 16;
inline constexpr std::uint8_t AttrArchiv = 32;  // a regular file

struct Fundeintrag {
    std::string name;
    std::uint8_t attribut = 0;
    std::uint32_t datumZeit = 0;  // DOS packed: date in the high, time in the low 16 bits, local time
    std::int64_t groesse = 0;     // size in bytes
};

// True when name matches the DOS pattern ("*", "?", "*.*" also matching
// names without a full stop, "NET7.0??"); letters compare without case.
bool MusterPasst(std::string_view name, std::string_view muster);

// First and next match of a pattern with a path ("C:\DATEN\*.KNT").
// Entries with hidden, system or directory bits are found only when the
// attribute mask asks for them; normal files always are. "." and ".." are
// given as the first two entries when directories are asked for.
class Dateisuche {
public:
    bool Erste(std::string_view muster, std::uint8_t attribute);
    bool Naechste();
    const Fundeintrag& Eintrag() const { return treffer_[pos_]; }
    // Why the directory of the last Erste could not be read (errno), else 0.
    int Lesefehler() const { return lesefehler_; }

private:
    std::vector<Fundeintrag> treffer_;
    std::size_t pos_ = 0;
    int lesefehler_ = 0;
};

std::uint32_t DosDatumZeit(long long unixZeit);  // packs a time in local time

// One entry of a directory as the file system gives it (a link followed;
// one that leads nowhere is of the other kind).
struct Verzeichnisinhalt {
    enum class Art { Normal, Verzeichnis, Andere };
    std::string name;
    Art art = Art::Normal;
    bool beschreibbar = true;
    long long groesse = 0;    // bytes
    long long geaendert = 0;  // time of the last change, Unix seconds
};

// Reads the entries of a directory (native path) whose names may match the
// mask, in the directory's own order; false with errno in fehler.
using Verzeichnisquelle = bool (*)(const std::string& ort, std::string_view maske,
                                   std::vector<Verzeichnisinhalt>& eintraege, int& fehler);
// Where Dateisuche gets its entries from, for tests and fuzz targets
// (nullptr: the file system).
void VerzeichnisquelleSetzen(Verzeichnisquelle quelle);

}  // namespace vq
