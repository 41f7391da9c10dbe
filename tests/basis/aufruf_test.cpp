/*
 * Tests how a command line is read and answered. AufrufLesen sorts the arguments into a normal
 * run, help, version or a wrong call; AufrufBeantworten turns that result into text on one of two
 * streams and an exit code, or into no value when the program should go on. A program can still
 * mark a call as wrong between these two steps. The last test covers the text for errors at
 * program start.
 */
#include "basis/aufruf.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "plattform/cp437.hpp"
#include "plattform/kopflos.hpp"

using namespace vq;

namespace {

// The switch listed last belongs to the program itself: it is passed on among the parameters and
// not reported as unknown.
const Programmbeschreibung Probe{"vq-probe", "Aufruf: vq-probe [MUSTER]\n", {"--eigen"}};

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    Aufruf::Art art;
    std::vector<std::string> parameter;
    const char* fehler;
};

// GoogleTest finds this function through the type's namespace and prints the case name in place of
// raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class AufrufFall : public ::testing::TestWithParam<Fall> {};

TEST_P(AufrufFall, ArtParameterUndFehler) {
    const Fall& f = GetParam();
    const Aufruf a = AufrufLesen(Probe, f.argumente);
    EXPECT_EQ(a.art, f.art);
    // The parameters are compared only for a normal run; for the other kinds the table makes no
    // statement about them.
    if (f.art == Aufruf::Art::Programm) {
        EXPECT_EQ(a.parameter, f.parameter);
    }
    EXPECT_EQ(a.fehler, f.fehler);
}

using A = Aufruf::Art;
// Arguments are read from left to right and the first deciding one wins: "-x" before "--help" is
// an error, while "D" before "--help" still gives help. A "--" is itself dropped and turns
// everything after it into parameters. The case names become test names, so they must be unique
// and without special characters.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AufrufFall,
    ::testing::Values(Fall{"OhneArgumente", {}, A::Programm, {}, ""},
                      Fall{"Parameter", {"*.KNT", "x"}, A::Programm, {"*.KNT", "x"}, ""},
                      Fall{"Hilfe", {"--help"}, A::Hilfe, {}, ""}, Fall{"KurzeHilfe", {"-h"}, A::Hilfe, {}, ""},
                      Fall{"HilfeNachParameter", {"D", "--help"}, A::Hilfe, {}, ""},
                      Fall{"Version", {"--version"}, A::Version, {}, ""},
                      Fall{"EigenerSchalterBleibt", {"--eigen", "D"}, A::Programm, {"--eigen", "D"}, ""},
                      Fall{"UnbekannteLangeOption", {"--land=D"}, A::Falsch, {}, "unbekannte Option \"--land=D\""},
                      Fall{"UnbekannteKurzeOption", {"D", "-x"}, A::Falsch, {}, "unbekannte Option \"-x\""},
                      Fall{"ErsterFehlerZaehlt", {"-x", "--help"}, A::Falsch, {}, "unbekannte Option \"-x\""},
                      Fall{"StrichAlleinIstParameter", {"-"}, A::Programm, {"-"}, ""},
                      Fall{"NachZweiStrichenNurParameter", {"--", "-x", "--help"}, A::Programm, {"-x", "--help"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AufrufBeantworten, HilfeVersionUndFalscherAufruf) {
    std::ostringstream aus, fehler;
    EXPECT_EQ(AufrufBeantworten(Probe, AufrufLesen(Probe, {"--help"}), aus, fehler), 0);
    EXPECT_EQ(aus.str(), "Aufruf: vq-probe [MUSTER]\n");
    // Empties the stream so that the next comparison sees only the output of the next call.
    aus.str("");
    EXPECT_EQ(AufrufBeantworten(Probe, AufrufLesen(Probe, {"--version"}), aus, fehler), 0);
    EXPECT_EQ(aus.str(), "vq-probe (VQ) 3.2\n");
    EXPECT_EQ(fehler.str(), "");
    aus.str("");
    EXPECT_EQ(AufrufBeantworten(Probe, AufrufLesen(Probe, {"-q"}), aus, fehler), 2);
    EXPECT_EQ(fehler.str(), "vq-probe: unbekannte Option \"-q\"\n\nAufruf: vq-probe [MUSTER]\n");
    EXPECT_EQ(aus.str(), "");
    // No value means there is nothing to answer and the caller carries on with its work.
    EXPECT_FALSE(AufrufBeantworten(Probe, AufrufLesen(Probe, {"x"}), aus, fehler).has_value());
}

TEST(AufrufFalsch, EigenePruefungMachtDenAufrufFalsch) {
    Aufruf a = AufrufLesen(Probe, {"x", "y"});
    AufrufFalsch(a, "zu viele Parameter");
    std::ostringstream aus, fehler;
    EXPECT_EQ(AufrufBeantworten(Probe, a, aus, fehler), 2);
    EXPECT_TRUE(fehler.str().starts_with("vq-probe: zu viele Parameter\n")) << fehler.str();
}

TEST(Startfehler, ZeilenInUtf8MitProgrammname) {
    KopflosePlattform k;
    EXPECT_EQ(StartfehlerText("vq-probe", k.p), "");
    // The message is held in code page 437 and must come out as UTF-8. The program name stands
    // before the first line only.
    Startfehler(k.p, std::string("Datei fehlt: Größe"_cp) + "\nzweite Zeile");
    EXPECT_EQ(StartfehlerText("vq-probe", k.p), "vq-probe: Datei fehlt: Größe\nzweite Zeile\n");
}

}  // namespace
