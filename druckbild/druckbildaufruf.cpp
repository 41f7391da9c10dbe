/*
 * Turns a command line into a job and carries it out: printer bytes go in, a PDF, one PNG page or
 * plain text comes out. DruckbildAufrufLesen fills the Druckbildauftrag and returns an exit code
 * only when the program is to stop there; an empty optional means DruckbildAusfuehren can run.
 * That reads the whole input, interprets it into a Druckbild, builds the result in memory and
 * writes it last, so a failed read or rendering never reaches the output. The helpers return false
 * with a reason in a string, and their caller prints it.
 */
#include "druckbild/druckbildaufruf.hpp"

#include <cerrno>
#include <charconv>
#include <iostream>
#include <iterator>

#include "druckbild/textbild.hpp"
#include "druckbild/zeichnen.hpp"
#include "plattform/dateien.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

// 256 MiB (256 * 2^20 = 268 435 456 bytes), the limit handed to DateiLesen for a named file.
constexpr std::size_t HoechsteEingabe = 256u << 20;

// The ranges named here (page from 1, 10 to 1200 dots per inch) are enforced separately in
// DruckbildAufrufLesen; change both together.
constexpr std::string_view Hilfe =
    "Aufruf: vq-druckbild [--art ART] [--papier PAPIER] [--png SEITE [--aufloesung DPI] | --text]\n"
    "                     EINGABE|- AUSGABE|-\n"
    "\n"
    "Liest die Bytes, die ein Programm an seinen Drucker geschickt hat (eine Druckdatei oder\n"
    "die Standardeingabe), und schreibt, was dieser Drucker aufs Papier gebracht hätte, als PDF\n"
    "(oder auf die Standardausgabe). Text bleibt Text: ein PDF-Betrachter kann ihn suchen und kopieren.\n"
    "\n"
    "  --art ART         Druckersprache: epson (Epson FX, 9 Nadeln), ibm (IBM Proprinter),\n"
    "                    laser (HP LaserJet II), laser3 (HP LaserJet III), diablo (Diablo 630),\n"
    "                    ascii (reiner Text). Ohne: die Drucker-Voreinstellung aus SYSTEM.VQ im\n"
    "                    aktuellen Verzeichnis, sonst epson.\n"
    "  --papier PAPIER   a4, letter oder endlos (Endlospapier im Format der Voreinstellung);\n"
    "                    ohne: endlos für Matrix-Drucker, sonst a4.\n"
    "  --png SEITE       nur diese Seite (ab 1) als PNG-Bild schreiben.\n"
    "  --aufloesung DPI  Bildpunkte je Zoll des PNG (10 bis 1200, ohne: 150).\n"
    "  --text            den Text der Seiten mit ihrer Aufteilung schreiben (UTF-8,\n"
    "                    Seiten durch einen Seitenvorschub getrennt).\n"
    "  --help, --version\n"
    "\n"
    "Unbekannte Steuerfolgen werden übersprungen und in einer Zeile auf der\n"
    "Fehlerausgabe gezählt. Exit-Code 0: erledigt; 1: fehlgeschlagen; 2: falscher Aufruf.\n";

// Accepts whole numbers only, although the result is a double: "150" gives 150, while "1.5",
// "150dpi", "+5", an empty text or a value too large for int return false and leave zahl as it
// was.
bool ZahlLesen(std::string_view text, double& zahl) {
    int n = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    zahl = n;
    return true;
}

// Returns the exit code 2, so that a caller can report and leave in one statement.
int FalscherAufruf(std::ostream& fehler, const std::string& grund) {
    fehler << "vq-druckbild: " << grund << "\nAufruf: vq-druckbild --help\n";
    return 2;
}

bool EingabeLesen(const std::string& name, std::istream& ein, std::string& bytes, std::string& fehler) {
    if (name == "-") {
        bytes.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        if (!ein.bad()) return true;
        fehler = "Die Standardeingabe ist nicht lesbar.";
        return false;
    }
    int f = 0;
    if (DateiLesen(name, bytes, &f, HoechsteEingabe)) return true;
    fehler = "Datei " + name + " nicht lesbar: " + FehlerText(f);
    return false;
}

bool AusgabeSchreiben(const std::string& name, const std::string& bytes, std::ostream& aus, std::string& fehler) {
    if (name == "-") {
        aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a failed write shows in the stream state tested
        // next and not after success was reported.
        aus.flush();
        if (aus) return true;
        fehler = "Die Standardausgabe ist nicht beschreibbar.";
        return false;
    }
    int f = 0;
    if (DateiSchreibenSicher(name, bytes, &f)) return true;
    fehler = "Datei " + name + " kann nicht geschrieben werden: " + FehlerText(f);
    return false;
}

// Only informs: the exit code stays unaffected. Both counts appear as soon as one is not zero,
// such as 3 skipped and 0 cut off.
void Warnen(const Druckbild& bild, std::ostream& fehler) {
    if (bild.unbekannt == 0 && bild.unvollstaendig == 0) return;
    fehler << "vq-druckbild: " << bild.unbekannt << " unbekannte Steuerfolgen übersprungen, " << bild.unvollstaendig
           << " am Ende der Eingabe abgeschnitten\n";
}

// The output of the job: PDF, one page as PNG, or the text.
bool Darstellen(const Druckbildauftrag& a, const Druckbild& bild, std::string& ergebnis, std::string& fehler) {
    // Text needs no fonts, so it is done before they are loaded and cannot fail on them.
    if (a.text) {
        ergebnis = DruckText(bild);
        return true;
    }
    Schriften schriften;
    if (!schriften.Laden(fehler)) return false;
    // Page 0 stands for "no PNG asked for"; the command line accepts pages from 1 only.
    if (a.pngSeite == 0) return PdfErzeugen(bild, schriften, ergebnis, fehler);
    // The page count is known only after interpreting, so the upper limit is tested here: of 3
    // pages, page 3 becomes index 2 and page 4 is refused.
    if (static_cast<std::size_t>(a.pngSeite) > bild.seiten.size()) {
        fehler = "Eine Seite " + std::to_string(a.pngSeite) + " gibt es nicht, der Druck hat " +
                 std::to_string(bild.seiten.size()) + ".";
        return false;
    }
    return PngErzeugen(bild.seiten[static_cast<std::size_t>(a.pngSeite - 1)], schriften, a.aufloesung, ergebnis,
                       fehler);
}

}  // namespace

// Options and file names may come in any order, and a repeated option overwrites the earlier
// value. Arguments are judged from left to right, so --help ends the reading before later mistakes
// are seen. When a code is returned, the job may be partly filled.
std::optional<int> DruckbildAufrufLesen(const std::vector<std::string>& argumente, Druckbildauftrag& a,
                                        std::ostream& aus, std::ostream& fehler) {
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (arg == "--help") {
            aus << Hilfe;
            return 0;
        }
        if (arg == "--version") {
            aus << "vq-druckbild " << DruckbildVersion << '\n';
            return 0;
        }
        if (arg == "--text") {
            a.text = true;
            continue;
        }
        if (arg == "--art" || arg == "--papier" || arg == "--png" || arg == "--aufloesung") {
            if (i + 1 >= argumente.size()) return FalscherAufruf(fehler, arg + " ohne Wert");
            // The value is consumed whatever it looks like: "--art --text" reports an unknown
            // printer kind "--text".
            const std::string& wert = argumente[++i];
            double zahl = 0;
            if (arg == "--art") {
                a.art = DruckerartAusName(wert);
                if (!a.art) return FalscherAufruf(fehler, "unbekannte Druckerart: " + wert);
            } else if (arg == "--papier") {
                // Epson only stands in for this test of the name. The real kind may follow later
                // or come from the preset, so the name is kept as text and resolved in
                // DruckbildAusfuehren.
                if (!PapierAusName(wert, Druckerart::Epson))
                    return FalscherAufruf(fehler, "unbekanntes Papier: " + wert);
                a.papier = wert;
            } else if (arg == "--png") {
                if (!ZahlLesen(wert, zahl) || zahl < 1)
                    return FalscherAufruf(fehler, "--png braucht eine Seitenzahl ab 1");
                a.pngSeite = static_cast<int>(zahl);
            } else {
                if (!ZahlLesen(wert, zahl) || zahl < 10 || zahl > 1200)
                    return FalscherAufruf(fehler, "--aufloesung braucht 10 bis 1200 Bildpunkte je Zoll");
                a.aufloesung = zahl;
            }
            continue;
        }
        // A lone "-" passes as a name, for standard input or output.
        if (arg.size() > 1 && arg[0] == '-') return FalscherAufruf(fehler, "unbekannte Option: " + arg);
        namen.push_back(arg);
    }
    if (namen.size() != 2) return FalscherAufruf(fehler, "EINGABE und AUSGABE werden gebraucht");
    // Tested after the loop, because the two options may come in either order.
    if (a.text && a.pngSeite > 0) return FalscherAufruf(fehler, "--png und --text schließen sich aus");
    a.eingabe = namen[0];
    a.ausgabe = namen[1];
    return std::nullopt;
}

// Expects a job that DruckbildAufrufLesen accepted. What the command line leaves open is taken
// from vorgabe.
int DruckbildAusfuehren(const Druckbildauftrag& a, const Druckervorgabe& vorgabe, std::istream& ein, std::ostream& aus,
                        std::ostream& fehler) {
    const Druckerart art = a.art.value_or(vorgabe.art);
    // The paper name is dereferenced without a test, relying on the check made while reading the
    // call; an empty name means none was given.
    const Papier papier = a.papier.empty() ? StandardPapier(art, vorgabe.papierformat)
                                           : *PapierAusName(a.papier, art, vorgabe.papierformat);
    std::string bytes, grund, ergebnis;
    if (!EingabeLesen(a.eingabe, ein, bytes, grund)) {
        fehler << "vq-druckbild: " << grund << '\n';
        return 1;
    }
    const Druckbild bild = Interpretieren(bytes, art, papier);
    Warnen(bild, fehler);
    // The order matters: the output is written only once the rendering has succeeded, and
    // whichever step fails has left its reason in grund.
    if (!Darstellen(a, bild, ergebnis, grund) || !AusgabeSchreiben(a.ausgabe, ergebnis, aus, grund)) {
        fehler << "vq-druckbild: " << grund << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vq
