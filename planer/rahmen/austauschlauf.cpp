/*
 * Exports a project to an exchange format or imports one from a file, as a batch run without the
 * screen. AustauschLaufen turns the parameters into an Aufruf and starts the batch environment,
 * then Exportieren or Importieren does the work; both pass through an Austauschplan, which stands
 * between the planner's data and the file formats. Messages go to the error stream and exported
 * text to a file or the output stream, so the two do not mix. The result is 0 for success, 1 for a
 * failed run and 2 for a wrong call.
 */
#include "planer/rahmen/austauschlauf.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>

#include "austausch/austauschplan.hpp"
#include "austausch/csv.hpp"
#include "austausch/einspielen.hpp"
#include "austausch/html.hpp"
#include "austausch/icalendar.hpp"
#include "austausch/mspdi.hpp"
#include "austausch/taskjuggler.hpp"
#include "basis/icalendar.hpp"
#include "basis/texte.hpp"
#include "planer/kern/arbeitsmittel.hpp"
#include "planer/kern/plandaten.hpp"
#include "planer/kern/projektdateien.hpp"
#include "planer/kern/projektnamen.hpp"
#include "planer/rahmen/stapellauf.hpp"
#include "plattform/cp437.hpp"
#include "plattform/dateien.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace vq {

namespace {

// What an import file may be at most.
constexpr std::size_t ImportHoechstgroesse = 64u << 20;

// Keins stands both for an unknown name and for no format given.
enum class Format { Keins, Csv, Mspdi, Tjp, Ics, Html };

// The comparison is exact: "csv" is known, "CSV" is not. "xml" is a second name for Mspdi.
Format FormatVon(std::string_view name) {
    if (name == "csv") return Format::Csv;
    if (name == "mspdi" || name == "xml") return Format::Mspdi;
    if (name == "tjp") return Format::Tjp;
    if (name == "ics") return Format::Ics;
    if (name == "html") return Format::Html;
    return Format::Keins;
}

struct Aufruf {
    bool export_ = false;
    std::string projekt, datei, ausgabe;
    Format format = Format::Keins;
    bool ersetzen = false;
};

// Each switch may appear once; a repeated one, one lacking its value or an unknown word ends in
// the last branch and fails the call. Values are consumed with ++i and never looked at as
// switches. Export and import share art and so exclude each other.
bool AufrufLesen(const std::vector<std::string>& p, Aufruf& a) {
    bool art = false, format = false, ausgabe = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool weiter = i + 1 < p.size();
        if (p[i] == ExportSchalter && !art && weiter) {
            art = a.export_ = true;
            a.projekt = Grossbuchstaben(p[++i]);
        } else if (p[i] == ImportSchalter && !art && i + 2 < p.size()) {
            art = true;
            a.datei = p[++i];
            a.projekt = Grossbuchstaben(p[++i]);
        } else if (p[i] == FormatSchalter && !format && weiter) {
            format = true;
            a.format = FormatVon(p[++i]);
            if (a.format == Format::Keins) return false;
        } else if (p[i] == AusgabeSchalter && !ausgabe && weiter) {
            ausgabe = true;
            a.ausgabe = p[++i];
        } else if (p[i] == ErsetzenSchalter && !a.ersetzen) {
            a.ersetzen = true;
        } else {
            return false;
        }
    }
    if (!art || !ProjektnummerGueltig(a.projekt)) return false;
    // An export needs a format and cannot replace. An import takes no output file, and only the
    // two formats that have a reader, or none, in which case the file decides.
    if (a.export_) return a.format != Format::Keins && !a.ersetzen;
    return !ausgabe && (a.format == Format::Keins || a.format == Format::Csv || a.format == Format::Mspdi);
}

std::string Speicherdatum(const Zeitpunkt& z) {
    char text[16];
    // The remainders hold the parts to 4, 2 and 2 digits, so the text has 8 characters and fits
    // the buffer: 7 March 2024 gives "20240307".
    std::snprintf(text, sizeof text, "%04d%02d%02d", z.jahr % 10000, z.monat % 100, z.tag % 100);
    return text;
}

std::string Formatiert(const Austauschplan& plan, Format f, const Zeitpunkt& heute) {
    switch (f) {
        case Format::Csv: return CsvSchreiben(plan);
        case Format::Mspdi: return MspdiSchreiben(plan);
        case Format::Tjp: return TaskjugglerSchreiben(plan);
        // The calendar stamp is taken from the clock at this moment, while the HTML page carries
        // the day passed in as heute.
        case Format::Ics: return IcsSchreiben(plan, IcalZeitstempel(std::time(nullptr)));
        case Format::Html: return HtmlSchreiben(plan, DatumAnzeige(Speicherdatum(heute)));
        case Format::Keins: break;
    }
    return "";
}

// The order is fixed: load the project, compute the schedule if the format needs it, provide the
// resources, and only then build the exchange plan from the result. Each failure ends the run
// before any output.
int Exportieren(Plandaten& pl, const Aufruf& a, const Zeitpunkt& heute, std::ostream& aus, Stapelkanal& kanal) {
    // CSV carries the plan alone; every other format its schedule.
    const bool terminiert = a.format != Format::Csv;
    if (!StapelProjektLaden(pl, a.projekt, terminiert, kanal)) return 1;
    if (terminiert && !StapelBerechnen(pl, kanal)) return 1;
    if (!ArbeitsmittelBereitstellen(pl)) return 1;
    const Austauschplan plan = AustauschplanVon(pl);
    // A computed plan can still lack its schedule when it runs past the loaded calendar; it is
    // then refused rather than written without dates.
    if (terminiert && !plan.terminiert) {
        kanal.Utf8Zeile(
            "Der Plan reicht über den geladenen Kalender hinaus: Kalenderjahre in den Stammdaten erweitern");
        return 1;
    }
    const std::string text = Formatiert(plan, a.format, heute);
    if (!a.ausgabe.empty()) {
        int code = 0;
        if (DateiSchreibenSicher(a.ausgabe, text, &code)) return 0;
        kanal.Zeile("Datei " + NativerPfad(a.ausgabe) + " konnte nicht geschrieben werden: " + FehlerText(code));
        return 1;
    }
    aus << text;
    // Flushed before the test, since a write error may show only when the buffer is emptied.
    aus.flush();
    if (aus) return 0;
    kanal.Zeile("Die Ausgabe konnte nicht geschrieben werden.");
    return 1;
}

// The format of an import file from its name, else from its first character.
Format ImportformatVon(const std::string& name, std::string_view inhalt) {
    // A name without a dot gives an empty ending, as substr at the name's size is allowed.
    // "plan.CSV" gives "csv" after the lowering; an ending such as "v2" leaves the choice to the
    // content.
    std::string endung =
        name.substr(name.find_last_of('.') == std::string::npos ? name.size() : name.find_last_of('.') + 1);
    // tolower is undefined for negative values, hence the unsigned parameter for characters above
    // 127.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (endung == "csv") return Format::Csv;
    if (endung == "xml") return Format::Mspdi;
    // The UTF-8 byte order mark is skipped, otherwise it would be the first character and XML
    // would be taken for CSV.
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    const auto erstes = inhalt.find_first_not_of(" \t\r\n");
    // The npos test guards the index: empty or blank content counts as CSV.
    return erstes != std::string_view::npos && inhalt[erstes] == '<' ? Format::Mspdi : Format::Csv;
}

int Importieren(Plandaten& pl, const Aufruf& a, const Zeitpunkt& heute, Stapelkanal& kanal) {
    std::string inhalt;
    int code = 0;
    if (!DateiLesen(a.datei, inhalt, &code, ImportHoechstgroesse)) {
        kanal.Zeile("Datei " + NativerPfad(a.datei) + " kann nicht gelesen werden: " + FehlerText(code));
        return 1;
    }
    const Format format = a.format != Format::Keins ? a.format : ImportformatVon(a.datei, inhalt);
    Austauschplan plan;
    std::vector<std::string> hinweise;
    std::string fehler;
    // Utf8Zeile takes UTF-8, so the path is converted from code page 437 first; Zeile above gets
    // it unconverted.
    const std::string ort = Cp437ZuUtf8(NativerPfad(a.datei)) + ": ";
    const bool gelesen =
        format == Format::Mspdi ? MspdiLesen(inhalt, plan, hinweise, fehler) : CsvLesen(inhalt, plan, fehler);
    // A plan without a name is given one from its number, such as "Import AB1".
    if (gelesen && plan.bezeichnung.empty()) plan.bezeichnung = "Import " + a.projekt;
    pl.Projektnummer = a.projekt;
    // Nothing is stored unless the reading succeeded. Either way fehler holds the text of the step
    // that failed, and the hints gathered so far are printed before it.
    const bool geschrieben = gelesen && ProjektEinspielen(pl, plan, a.ersetzen, Speicherdatum(heute), hinweise, fehler);
    for (const std::string& h : hinweise) kanal.Utf8Zeile(ort + h);
    if (!geschrieben) {
        kanal.Utf8Zeile(ort + fehler);
        kanal.Utf8Zeile("Nichts geschrieben.");
        return 1;
    }
    kanal.Utf8Zeile("Projekt " + a.projekt + ": " + std::to_string(pl.netz.Aktivitaeten.size()) + " Aktivitäten, " +
                    std::to_string(pl.netz.Vorgaengerliste.size()) + " Vorgänger, " +
                    std::to_string(pl.netz.DatumVorgaben.size()) + " Datumsvorgaben eingelesen");
    return 0;
}

}  // namespace

// One switch anywhere is enough, even in an incomplete call, so that AustauschLaufen can answer it
// with the usage text.
bool AustauschAufrufGewuenscht(const std::vector<std::string>& parameter) {
    return std::any_of(parameter.begin(), parameter.end(), [](const std::string& p) {
        return p == ExportSchalter || p == ImportSchalter || p == FormatSchalter || p == AusgabeSchalter ||
               p == ErsetzenSchalter;
    });
}

int AustauschLaufen(const std::vector<std::string>& parameter, const Zeitpunkt& heute, std::ostream& aus,
                    std::ostream& fehler) {
    Aufruf aufruf;
    // A wrong call is answered before the batch environment is started.
    if (!AufrufLesen(parameter, aufruf)) {
        fehler << AustauschAufruf << '\n';
        return 2;
    }
    // The channel is declared before pl, which is built on it, and so outlives it.
    Stapelkanal kanal(fehler);
    Plandaten pl(kanal);
    std::string system;
    if (!StapelStarten(pl, system, kanal)) return 1;
    return aufruf.export_ ? Exportieren(pl, aufruf, heute, aus, kanal) : Importieren(pl, aufruf, heute, kanal);
}

}  // namespace vq
