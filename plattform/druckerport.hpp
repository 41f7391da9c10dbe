#pragma once
// LPT1: a byte channel, written unchanged. The target comes from the setting
// DRPORT: a device or file path (appended to) or "|" and a command that gets
// the bytes on its standard input. Without a setting: "LPT1.PRN" here.
// "pdf:VERZEICHNIS" renders each job (through vq-druckbild) into a PDF of its
// own in that directory; "lp:WARTESCHLANGE" renders it and hands the PDF to
// CUPS (lp -d WARTESCHLANGE; empty: the default queue). Both run their
// programs directly with separate arguments, never through a shell.
// A path is not followed through another user's symbolic link, and a
// regular file is appended to only when it is the user's own.

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

inline constexpr std::uint8_t DruckerBereitStatus = 0x90;
inline constexpr std::uint8_t DruckerNichtOnline = 0x08;
inline constexpr std::uint8_t DruckerNichtVerbunden = 0x70;

class Druckerport {
public:
    Druckerport() = default;
    ~Druckerport();
    Druckerport(const Druckerport&) = delete;
    Druckerport& operator=(const Druckerport&) = delete;

    void ZielSetzen(std::string_view drport);  // empty: "LPT1.PRN"
    const std::string& Ziel() const { return ziel_; }
    // The target as a message names it: a file or device as its native
    // path, a pipe as its command.
    std::string ZielAnzeige() const;

    // The status byte as the BIOS printer service would give it: 90 hex when
    // the target can be written, 08 hex when a path cannot be opened, 70 hex
    // when the command of a pipe cannot be found.
    std::uint8_t Status();

    // The next job's printer (Druckervariante 0 to 4) and its name parts for
    // a PDF file: project number (may be empty) and the print.
    void AuftragSetzen(std::uint8_t druckervariante, std::string_view projekt, std::string_view druck);

    // Writes bytes unchanged, opening the channel on first use.
    bool Schreiben(std::string_view bytes);
    // Ends a print job: closes the file or pipe (the command then runs to its
    // end), or renders the PDF of the job and stores or hands it on.
    void Schliessen();
    // After Schliessen of a PDF job: the notice for the user (which file, or
    // why it failed, lp's own words included), in code page 437; else empty.
    const std::string& Meldung() const { return meldung_; }

private:
    bool Oeffnen();
    void PdfAuftragBeenden();
    std::string ziel_ = "LPT1.PRN";
    int fd_ = -1;
    int kind_ = -1;        // pid of a pipe command
    std::string auftrag_;  // a PDF job's bytes until it ends
    bool auftragOffen_ = false;
    std::uint8_t variante_ = 0;
    std::string projekt_, druck_ = "Druck";
    std::string meldung_;
};

// The PDF form of a target: "pdf:" or "lp:" and the rest; empty art for any other.
struct PdfZiel {
    std::string art;   // "pdf" or "lp"
    std::string wert;  // directory or queue
};
PdfZiel PdfZielVon(std::string_view ziel);

// The file name of a PDF job: project, print and minute ("DEMO-Terminliste-2027-01-04-0912.pdf");
// characters other than letters, digits, "-" and "_" become "-".
std::string PdfDateiname(std::string_view projekt, std::string_view druck, long long unixZeit);

}  // namespace vq
