#pragma once
// The keyed record files of the resources ("NET" + P + ".ARB" with its two
// indexes ".AIN" and ".AIA"): a file of fixed-size records and index files
// of fixed-length keys over it, duplicate keys allowed. A file is held in
// memory while it is open and written back whole when it is closed, through
// a new file renamed over the old one, so a crash never leaves half a file.
//
// Index file format: one entry per key in ascending key order (equal keys in
// the order they were stored): the key, padded with blanks to the key
// length, then the record reference (its position in the record file, from
// 0) as a 32-bit little-endian number.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq {

class Satzdatei {
public:
    // Reads the records of a file (a missing file is an empty one; bytes of
    // an incomplete last record are dropped). False (errno in fehler) when
    // it exists but cannot be read.
    bool Oeffnen(std::string_view name, int satzlaenge, int* fehler = nullptr);
    // Writes the records back when they changed. False (errno in fehler)
    // when that fails; the old file then stays.
    bool Schliessen(int* fehler = nullptr);
    bool Offen() const { return offen_; }
    const std::string& Name() const { return name_; }
    int Anzahl() const { return satzlaenge_ > 0 ? static_cast<int>(inhalt_.size()) / satzlaenge_ : 0; }
    // Record ref. Pre: 0 <= ref < Anzahl().
    std::string Lesen(int ref) const;
    // Appends a record (cut or filled with 0 to the record length); gives its reference.
    int Speichern(std::string_view satz);

private:
    std::string name_, inhalt_;
    int satzlaenge_ = 0;
    bool offen_ = false, geaendert_ = false;
};

class Indexdatei {
public:
    bool Oeffnen(std::string_view name, int schluessellaenge, int* fehler = nullptr);
    bool Schliessen(int* fehler = nullptr);
    bool Offen() const { return offen_; }
    const std::string& Name() const { return name_; }
    // To the start: the next Naechster gives the smallest key.
    void Zuruecksetzen() { pos_ = 0; }
    // The next key in ascending order and its record; false after the last.
    bool Naechster(std::string& schluessel, int& ref);
    // Stores a key (cut or padded with blanks to the key length) for a record.
    void Einfuegen(std::string_view schluessel, int ref);
    std::size_t Anzahl() const { return eintraege_.size(); }

private:
    std::string name_;
    std::vector<std::pair<std::string, int>> eintraege_;  // ascending key, stable
    std::size_t pos_ = 0;
    int schluessellaenge_ = 0;
    bool offen_ = false, geaendert_ = false;
};

// The resource files of a project: the records (23 bytes) with their
// number index (key: the 4-character number text at offset 2) and their
// text index (key: the 15-character name text at offset 7).
struct Arbeitsmitteldateien {
    Satzdatei saetze;
    Indexdatei nummern;  // .AIN
    Indexdatei texte;    // .AIA
    bool Offen() const { return saetze.Offen(); }
};

}  // namespace vq
