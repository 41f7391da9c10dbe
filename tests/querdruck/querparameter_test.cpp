/*
 * Checks how the command line of vq-quer becomes a Querparameter. AufrufPruefen either fills the
 * parameters and returns no value, so the program can go on, or it writes a text and returns the
 * exit code: 0 with help or version on the normal output, 2 with a message on the error output.
 * Pruefen gathers the result, both texts and the parameters in one Aufruf for the tests to
 * compare.
 */
#include "querdruck/querparameter.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vq;

namespace {

struct Aufruf {
    // Empty means the call is valid and printing can start; a value ends the program with that
    // code.
    std::optional<int> ende;
    std::string aus, fehler;
    Querparameter par;
};

Aufruf Pruefen(const std::vector<std::string>& argumente) {
    Aufruf a;
    std::ostringstream aus, fehler;
    a.ende = AufrufPruefen(argumente, a.par, aus, fehler);
    a.aus = aus.str();
    a.fehler = fehler.str();
    return a;
}

}  // namespace

TEST(Querparameter, GueltigeAufrufe) {
    struct Fall {
        std::vector<std::string> argumente;
        std::string nummer;
        int zeilen, laenge;
        std::string verzeichnis, datei;
    };
    // The number is put in capitals, "072" is read as decimal 72, and a directory gets a closing
    // backslash unless it already ends in a separator. Words after the third argument are joined
    // with a blank, so "mein" "Ordner" works without quotes. 83 and 844 are the largest sizes
    // still accepted.
    const Fall faelle[] = {
        {{"A1", "50", "120"}, "A1", 50, 120, "", "NETA1.DRU"},
        {{"demo", "83", "844", "DRUCK"}, "DEMO", 83, 844, "DRUCK\\", "DRUCK\\NETDEMO.DRU"},
        {{"X", "1", "1", "C:\\DRU\\"}, "X", 1, 1, "C:\\DRU\\", "C:\\DRU\\NETX.DRU"},
        {{"12345", "072", "300", "dru/"}, "12345", 72, 300, "dru/", "dru/NET12345.DRU"},
        {{"P", "82", "400", "mein", "Ordner"}, "P", 82, 400, "mein Ordner\\", "mein Ordner\\NETP.DRU"},
    };
    for (const Fall& f : faelle) {
        const Aufruf a = Pruefen(f.argumente);
        EXPECT_FALSE(a.ende.has_value()) << f.argumente[0] << ": " << a.fehler;
        EXPECT_EQ(a.par.projektnummer, f.nummer);
        EXPECT_EQ(a.par.zeilen, f.zeilen);
        EXPECT_EQ(a.par.laenge, f.laenge);
        EXPECT_EQ(a.par.verzeichnis, f.verzeichnis);
        EXPECT_EQ(Druckdateiname(a.par), f.datei);
        // A valid call writes to neither output.
        EXPECT_EQ(a.aus + a.fehler, "");
    }
}

TEST(Querparameter, FalscheParameterNennenNameUndBereich) {
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const std::string Zeilen = "ZEILEN (Textzeilen je Streifen, 1 bis 83)";
    const std::string Laenge = "LAENGE (Zeichen je Textzeile, 1 bis 844)";
    const std::string Nummer = "PROJEKTNUMMER (1 bis 5 Zeichen A-Z, 0-9)";
    // A missing argument is told apart from an empty one, which counts as wrong. A number must be
    // digits to its end, so "5x" and "1.5" fail, and "99999999999", too large for a 32-bit int, is
    // refused and not cut down. "-5" is reported as a wrong ZEILEN, not as an unknown option.
    const Fall faelle[] = {
        {{}, Nummer + " fehlt"},
        {{"A1"}, Zeilen + " fehlt"},
        {{"A1", "50"}, Laenge + " fehlt"},
        {{"A1", "0", "120"}, Zeilen + " ist falsch: \"0\""},
        {{"A1", "84", "120"}, Zeilen + " ist falsch: \"84\""},
        {{"A1", "abc", "120"}, Zeilen + " ist falsch: \"abc\""},
        {{"A1", "5x", "120"}, Zeilen + " ist falsch: \"5x\""},
        {{"A1", "", "120"}, Zeilen + " ist falsch: \"\""},
        {{"A1", "-5", "120"}, Zeilen + " ist falsch: \"-5\""},
        {{"A1", "99999999999", "120"}, Zeilen + " ist falsch: \"99999999999\""},
        {{"A1", "50", "0"}, Laenge + " ist falsch: \"0\""},
        {{"A1", "50", "845"}, Laenge + " ist falsch: \"845\""},
        {{"A1", "50", "1.5"}, Laenge + " ist falsch: \"1.5\""},
        {{"", "50", "120"}, Nummer + " ist falsch: \"\""},
        {{"ABCDEF", "50", "120"}, Nummer + " ist falsch: \"ABCDEF\""},
        {{"../x", "50", "120"}, Nummer + " ist falsch: \"../x\""},
        {{"A B", "50", "120"}, Nummer + " ist falsch: \"A B\""},
    };
    for (const Fall& f : faelle) {
        const Aufruf a = Pruefen(f.argumente);
        // Must stop the test here, since the next line reads the value.
        ASSERT_TRUE(a.ende.has_value()) << f.meldung;
        EXPECT_EQ(*a.ende, 2) << f.meldung;
        // The message quotes the argument as given and comes first; the usage line follows on the
        // same output.
        EXPECT_TRUE(a.fehler.starts_with("vq-quer: " + f.meldung + "\n")) << a.fehler;
        EXPECT_NE(a.fehler.find("Aufruf: vq-quer PROJEKTNUMMER ZEILEN LAENGE [VERZEICHNIS]"), std::string::npos);
        EXPECT_EQ(a.aus, "");
    }
}

TEST(Querparameter, HilfeVersionUndUnbekannteOption) {
    const Aufruf hilfe = Pruefen({"--help"});
    // Comparing the optional with 0 also fails when it is empty, so this proves that the program
    // ends.
    EXPECT_EQ(hilfe.ende, 0);
    EXPECT_TRUE(hilfe.aus.starts_with("Aufruf: vq-quer PROJEKTNUMMER ZEILEN LAENGE [VERZEICHNIS]\n")) << hilfe.aus;
    for (const char* teil : {"1 bis 83", "1 bis 844", "NET + Nummer + .DRU", "DRPORT", "Beispiel: vq-quer DEMO 50 300"})
        EXPECT_NE(hilfe.aus.find(teil), std::string::npos) << teil;
    EXPECT_EQ(hilfe.fehler, "");

    const Aufruf version = Pruefen({"--version"});
    EXPECT_EQ(version.ende, 0);
    EXPECT_EQ(version.aus, "vq-quer (VQ) 3.2\n");  // the form of the other programs

    // The leading "--" makes it an option even in the place of the project number, so the message
    // is not about PROJEKTNUMMER.
    const Aufruf falsch = Pruefen({"--gross", "50", "120"});
    EXPECT_EQ(falsch.ende, 2);
    EXPECT_EQ(falsch.aus, "");
    EXPECT_TRUE(falsch.fehler.starts_with("vq-quer: unbekannte Option \"--gross\"\nAufruf: vq-quer")) << falsch.fehler;
}
