#pragma once
// Small helpers shared by the unit tests.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vq::test {

// Seconds since the epoch of a local date and time (for file times in tests).
long long Ortszeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde);

// A fresh temporary directory that is the current directory for one test
// and is removed afterwards.
struct Arbeitsverzeichnis {
    Arbeitsverzeichnis();
    ~Arbeitsverzeichnis();
    Arbeitsverzeichnis(const Arbeitsverzeichnis&) = delete;
    Arbeitsverzeichnis& operator=(const Arbeitsverzeichnis&) = delete;
    std::string pfad;
    std::string alt;
};

// The whole content of a file, read directly and not through the file layer;
// empty when it cannot be read.
std::string DateiInhalt(const std::filesystem::path& pfad);

// Runs a program with its arguments and waits for its end: no shell, a name
// without "/" is looked up along PATH, standard input is /dev/null. With
// ausgabe its standard output is collected there, and standard error too
// when mitFehlern (else that goes to the test's log); without ausgabe both
// go to the log. It runs in verzeichnis when one is given. Gives the exit
// code (127 when the program could not be run, 126 when the directory could
// not be entered), -1 when it could not be started or did not end normally.
int Ausfuehren(const std::vector<std::string>& argumente, std::string* ausgabe = nullptr, bool mitFehlern = false,
               const std::string& verzeichnis = {});

// The text of a PDF with its layout, as "pdftotext -layout" reads it (poppler-utils).
std::string PdfText(const std::filesystem::path& pdf);

// Prepares the demo workspace in verzeichnis as "make run" does (SYSTEM.VQ,
// the calendars of country D for this and the next two years, project
// DEMO), with the programs in programmverzeichnis; gives the exit code of
// beispiel/demo-vorbereiten.sh.
int DemoArbeitsbereich(const std::string& programmverzeichnis, const std::string& verzeichnis);

// An environment variable set for one test; at the end of the scope it
// has its old value again, or is unset when it had none.
class Umgebungswert {
public:
    Umgebungswert(const std::string& name, const std::string& wert);
    ~Umgebungswert();
    Umgebungswert(const Umgebungswert&) = delete;
    Umgebungswert& operator=(const Umgebungswert&) = delete;

private:
    std::string name_;
    std::optional<std::string> alt_;
};

}  // namespace vq::test
