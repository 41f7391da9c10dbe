#pragma once
// Keyed record files: a file of fixed-size records and index files of
// fixed-length keys over it, duplicate keys allowed. The resources of a
// project are kept this way ("NET" + P + ".ARB" with its two indexes ".AIN"
// and ".AIA"). A file is held in memory while it is open and written back
// whole when it is closed, through a new file renamed over the old one, so a
// crash never leaves half a file.
//
// Record file: records follow each other without header. Bytes 0-1 of every
// record are its status word: 0 the record is in use, any other value it is
// free. A free record is taken again by the next record stored.
//
// Index file format: one entry per key in ascending key order (equal keys in
// the order they were stored): the key, padded with blanks to the key
// length, then the record number (its position in the record file, from 0)
// as a 32-bit little-endian number. An index holds exactly the records in
// use, each once. An index that is missing or does not agree with its
// record file is built again from the records (Abgleichen).

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq {

inline constexpr std::uint16_t SatzBelegt = 0;     // status word of a record in use
inline constexpr std::uint16_t SatzFrei = 0xFFFF;  // what a freed record gets

class Satzdatei {
public:
    // Reads the records of a file (a missing file is an empty one; bytes of
    // an incomplete last record are dropped). False (errno in fehler) when
    // it exists but cannot be read.
    bool Oeffnen(std::string_view name, int satzlaenge, int* fehler = nullptr);
    // Writes the records back when they changed. False (errno in fehler)
    // when that fails; the old file then stays and this one stays open.
    bool Schliessen(int* fehler = nullptr);
    bool Offen() const { return offen_; }
    bool Geaendert() const { return geaendert_; }
    const std::string& Name() const { return name_; }
    int Satzlaenge() const { return satzlaenge_; }
    // Records in the file, free ones included.
    int Anzahl() const { return satzlaenge_ > 0 ? static_cast<int>(inhalt_.size()) / satzlaenge_ : 0; }
    // Records in use.
    int Belegte() const { return Anzahl() - static_cast<int>(freie_.size()); }
    // Pre for the following: 0 <= ref < Anzahl().
    bool Belegt(int ref) const;
    std::string Lesen(int ref) const;
    // Stores a record (cut or filled with 0 to the record length) in the
    // first free record, else after the last; its status word becomes 0.
    // Gives its record number.
    int Speichern(std::string_view satz);
    // Overwrites record ref; its status word becomes 0.
    void Schreiben(int ref, std::string_view satz);
    // Marks record ref free (its keys are the caller's to remove).
    void Freigeben(int ref);
    // Removes every record (the indexes are the caller's to follow).
    void Leeren();
    // The file's bytes as Schliessen would write them.
    const std::string& Inhalt() const { return inhalt_; }
    // Closes without writing (after the caller wrote Inhalt() itself).
    void Verwerfen() { *this = Satzdatei{}; }

private:
    std::string Gefuellt(std::string_view satz) const;

    std::string name_, inhalt_;
    std::set<int> freie_;
    int satzlaenge_ = 0;
    bool offen_ = false, geaendert_ = false;
};

class Indexdatei {
public:
    bool Oeffnen(std::string_view name, int schluessellaenge, int* fehler = nullptr);
    bool Schliessen(int* fehler = nullptr);
    bool Offen() const { return offen_; }
    bool Geaendert() const { return geaendert_; }
    const std::string& Name() const { return name_; }
    // To the start: the next Naechster gives the smallest key.
    void Zuruecksetzen() { pos_ = 0; }
    // To the first key not below `schluessel` (padded with blanks).
    void Suchen(std::string_view schluessel);
    // The next key in ascending order and its record; false after the last.
    bool Naechster(std::string& schluessel, int& ref);
    // Stores a key (cut or padded with blanks to the key length) for a
    // record, after the keys equal to it.
    void Einfuegen(std::string_view schluessel, int ref);
    // Removes the key of record ref; false when the index has no such entry.
    bool Entfernen(std::string_view schluessel, int ref);
    std::size_t Anzahl() const { return eintraege_.size(); }
    // Makes the index agree with the record file, whose records hold this
    // index's key as a text (a length byte, then the characters) at
    // `feldOffset`: every record in use once, under its key, in key order.
    // An index that does not is built anew (equal keys in record order) and
    // counts as changed. Gives true when it had to be built anew.
    bool Abgleichen(const Satzdatei& saetze, int feldOffset);
    // After records were rewritten or freed in place: every entry takes the
    // key its record holds now, entries of free records go; entries that
    // end with equal keys keep their order.
    void Nachfuehren(const Satzdatei& saetze, int feldOffset);
    // The key of a record as this index keeps it.
    std::string SchluesselAus(std::string_view satz, int feldOffset) const;
    std::string Inhalt() const;
    void Verwerfen() { *this = Indexdatei{}; }

private:
    std::string Gepolstert(std::string_view schluessel) const;

    std::string name_;
    std::vector<std::pair<std::string, int>> eintraege_;  // ascending key, stable
    std::size_t pos_ = 0;
    int schluessellaenge_ = 0;
    bool offen_ = false, geaendert_ = false;
    bool ganz_ = true;  // the file held whole entries only
};

// The resource files of a project: the records (23 bytes) with their
// number index (key: the 4-character number text at offset 2) and their
// text index (key: the 15-character name text at offset 7).
struct Arbeitsmitteldateien {
    static constexpr int Satzlaenge = 23;
    static constexpr int NummerOffset = 2, NummerLaenge = 4;
    static constexpr int TextOffset = 7, TextLaenge = 15;

    Satzdatei saetze;
    Indexdatei nummern;  // .AIN
    Indexdatei texte;    // .AIA
    // Opens the three files and brings both indexes into line with the
    // records. False when a file exists but cannot be read (errno in fehler,
    // its name in fehlerDatei); then none is open.
    bool Oeffnen(std::string_view arb, std::string_view ain, std::string_view aia, int* fehler = nullptr,
                 std::string* fehlerDatei = nullptr);
    bool Offen() const { return saetze.Offen(); }
    bool Geaendert() const { return saetze.Geaendert() || nummern.Geaendert() || texte.Geaendert(); }
    // Name and bytes of each changed file, as closing would write them.
    std::vector<std::pair<std::string, std::string>> Aenderungen() const;
    // Writes the changed files as one set (all or none) and closes them.
    // False (errno in fehler, the failed file in fehlerDatei) leaves the old
    // files and keeps these open.
    bool Schliessen(int* fehler = nullptr, std::string* fehlerDatei = nullptr);
    // Closes without writing.
    void Verwerfen() { *this = Arbeitsmitteldateien{}; }
};

}  // namespace vq
