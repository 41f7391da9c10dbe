#pragma once
// Steps through the planner's menus in a tmux session that several
// end-to-end tests take. Each asserts as it goes; a caller wraps it in
// ASSERT_NO_FATAL_FAILURE.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/hilfe/tmux_sitzung.hpp"

namespace vq::test {

// The fields of the project files, written and read apart from the
// planner's own code: a 16-bit number (little-endian) and a text field of
// n characters (the length byte, the text, zeros).
inline std::string Zahl(int n) { return {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)}; }
inline int ZahlAus(const std::string& b, std::size_t pos) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[pos]) |
                                     (static_cast<unsigned char>(b[pos + 1]) << 8));
}
inline std::string Text(const std::string& cp437, std::size_t n) {
    return static_cast<char>(cp437.size()) + cp437 + std::string(n - cp437.size(), '\0');
}

// The first Monday of March of this year, as the demo project starts (a
// working day of the demo's calendars), as YYYY-MM-DD.
inline std::string DemoStart() {
    using namespace std::chrono;
    const year_month_day heute{floor<days>(system_clock::now())};
    const year_month_day tag{sys_days{heute.year() / March / Monday[1]}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(tag.year()), static_cast<unsigned>(tag.month()),
                  static_cast<unsigned>(tag.day()));
    return text;
}

// Starts the planner in the session's directory, up to its menu hint.
inline void PlanerStarten(TmuxSitzung& s) {
    ASSERT_TRUE(s.Starten("vq-plan"));
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
}

// F10, the menu `rechts` titles right of "Anlegen" (it shows `merkmal`),
// `runter` entries down (its help line `hilfezeile` shows), and Enter.
inline void PlanerMenuepunkt(TmuxSitzung& s, int rechts, const std::string& merkmal, int runter,
                             const std::string& hilfezeile) {
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    if (rechts > 0) s.Taste("Right", rechts);
    ASSERT_TRUE(s.WartenAuf(merkmal));
    if (runter > 0) s.Taste("Down", runter);
    ASSERT_TRUE(s.WartenAuf(hilfezeile));
    s.Taste("Enter");
}

// "Projekt wechseln" up to the number field.
inline void PlanerProjektWechseln(TmuxSitzung& s) {
    ASSERT_NO_FATAL_FAILURE(PlanerMenuepunkt(s, 0, "Projekt wechseln", 1, " Andere Projekt-Nummer eingeben"));
    ASSERT_TRUE(s.WartenAuf("Projekt-Nummer:"));
}

// A project command with no project open asks the number first: an
// existing project's number, and "Kalender-Auswahl richtig?" answered J;
// the command runs next.
inline void PlanerProjektAngeben(TmuxSitzung& s, const std::string& nummer) {
    ASSERT_TRUE(s.WartenAuf("Projekt-Nummer:"));
    s.Tippen(nummer);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    s.Tippen("j");
}

// The number of a new project (lower case allowed) into the open number
// field and its creation confirmed, up to the master data dialog.
inline void PlanerNeuesProjekt(TmuxSitzung& s, const std::string& nummer) {
    s.Tippen(nummer);
    s.Taste("Enter");
    std::string gross = nummer;
    for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_TRUE(s.WartenAuf("Projekt " + gross + " neu anlegen?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Angelegt am:"));
}

// The master data dialog's "Eingabe richtig?" answered J.
inline void PlanerStammdatenBestaetigen(TmuxSitzung& s) {
    ASSERT_TRUE(s.WartenAuf("Eingabe richtig?"));
    s.Tippen("j");
}

// The number of an existing project into the open number field, up to the
// answer to "Projekt-Stammdaten ändern?".
inline void PlanerProjektnummerWaehlen(TmuxSitzung& s, const std::string& nummer, bool stammAendern) {
    s.Tippen(nummer);
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("Projekt-Stammdaten ändern?"));
    s.Tippen(stammAendern ? "j" : "n");
}

// An existing project chosen through "Projekt wechseln", up to the same answer.
inline void PlanerProjektWaehlen(TmuxSitzung& s, const std::string& nummer, bool stammAendern) {
    ASSERT_NO_FATAL_FAILURE(PlanerProjektWechseln(s));
    ASSERT_NO_FATAL_FAILURE(PlanerProjektnummerWaehlen(s, nummer, stammAendern));
}

// "Kalender-Auswahl richtig?" answered J; back at the menu.
inline void PlanerKalenderBestaetigen(TmuxSitzung& s) {
    ASSERT_TRUE(s.WartenAuf("Kalender-Auswahl richtig?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
}

// The number of an existing project into the open number field: its master
// data unchanged, the calendar choice confirmed; back at the menu.
inline void PlanerProjektnummerEingeben(TmuxSitzung& s, const std::string& nummer) {
    ASSERT_NO_FATAL_FAILURE(PlanerProjektnummerWaehlen(s, nummer, false));
    ASSERT_NO_FATAL_FAILURE(PlanerKalenderBestaetigen(s));
}

// Opens an existing project through "Projekt wechseln".
inline void PlanerProjektOeffnen(TmuxSitzung& s, const std::string& nummer) {
    ASSERT_NO_FATAL_FAILURE(PlanerProjektWechseln(s));
    ASSERT_NO_FATAL_FAILURE(PlanerProjektnummerEingeben(s, nummer));
}

// Deletes the plan in memory (the next save writes three empty files).
inline void PlanerPlanLoeschen(TmuxSitzung& s) {
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Tippen("L");
    ASSERT_TRUE(s.WartenAuf("gelöscht werden soll?"));
    s.Tippen("j");
    ASSERT_TRUE(s.WartenAuf("Der Netzplan wurde gelöscht!"));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAuf("[F10] oder [Alt] = Menü"));
}

// F10, then the last menu ("Ende") up to its entry "Ende"; Enter ends.
inline void PlanerEndeWaehlen(TmuxSitzung& s) {
    s.Taste("F10");
    ASSERT_TRUE(s.WartenAuf("Projekt wechseln"));
    s.Taste("Left");
    ASSERT_TRUE(s.WartenAuf(" Programm-Ende"));
}

// ... and Enter: the planner ends with 0.
inline void PlanerMenueEnde(TmuxSitzung& s) {
    ASSERT_NO_FATAL_FAILURE(PlanerEndeWaehlen(s));
    s.Taste("Enter");
    ASSERT_TRUE(s.WartenAufEnde());
    EXPECT_EQ(s.Exitcode(), 0);
}

}  // namespace vq::test
