#pragma once
// The mark that a set of files is being worked on: a lock file beside it
// ("NET" + P + ".LCK"), created exclusively, naming user, host, process
// and time. Its holder keeps an fcntl lock on it where the file system has
// them, so that the lock of a crashed holder is known as stale on the same
// host even when its process number has been given to another program.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vq {

// Who holds a lock, as its file says.
struct Sperrinhaber {
    std::string benutzer, rechner;
    long prozess = 0;
    long long seit = 0;  // Unix time of taking it
};

// "anna@pc2 seit 09:12" (with the date when it was not today).
std::string SperrinhaberText(const Sperrinhaber& wer);
// The name of this machine, as locks record it.
std::string DieserRechner();

enum class Sperrlage {
    Genommen,  // the lock is this object's now
    Belegt,    // someone else works on the files
    Verwaist,  // the holder ran on this host and is gone
    Fehler,    // the lock file cannot be made or read
};

// The lock file's contents for this process, and the holder a file names
// (false for bytes that name none).
std::string SperrinhaltFuer(const Sperrinhaber& wer);
bool SperrinhaltLesen(std::string_view inhalt, Sperrinhaber& wer);

// One lock, released on destruction.
class Sperre {
public:
    Sperre() = default;
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&& andere) noexcept;

    // Tries to take the lock file dosName; for Belegt and Verwaist the
    // holder is given, for Fehler the error number.
    Sperrlage Nehmen(std::string_view dosName, Sperrinhaber* inhaber = nullptr, int* fehler = nullptr);
    // Takes over a stale lock or one the user chose to break: the file is
    // replaced by this process's. False (error in fehler) when it cannot be.
    bool Uebernehmen(std::string_view dosName, int* fehler = nullptr);
    // Removes the lock file, as long as it is still the one this object made.
    void Freigeben();
    bool Gehalten() const { return fd_ >= 0; }
    // The native path of the lock file held (empty when none is).
    const std::string& Pfad() const { return pfad_; }

private:
    bool Festhalten(const std::string& pfad, const Sperrinhaber& ich);
    int fd_ = -1;
    std::string pfad_;
};

// How a file set is opened when its lock was asked for.
enum class Zugang {
    Bearbeiten,  // the lock is held (or none can be made where nothing can be saved either)
    NurAnsehen,  // another holds it; the user chose to look only
    Nicht,       // the user chose not to open it
};

// Asks the user: a notice (art 1) or a question (art 2, 'J' or 'N'); lines
// of the text are separated by CR, the text is code page 437.
using Sperrfrage = std::function<std::uint8_t(int art, std::string_view text)>;

// Takes the lock of `was` ("Projekt DEMO", "Kalender 2027"): a free one at
// once, a stale one with a notice; for one another holds the user is told
// who and since when and may look only; one of another host, which cannot
// be checked from here, may be taken over after a question naming it.
Zugang SperreErwerben(Sperre& sperre, std::string_view dosName, std::string_view was, const Sperrfrage& frage);

// For a run that writes a set without anyone to ask (an import, a merge
// into another project): takes the lock, a stale one too; false, with the
// holder as SperrinhaberText gives it, when someone else works on it.
// A lock file that cannot be made does not stop it (see SperreErwerben).
bool SperreOhneFrageNehmen(Sperre& sperre, std::string_view dosName, std::string* inhaber = nullptr);

}  // namespace vq
