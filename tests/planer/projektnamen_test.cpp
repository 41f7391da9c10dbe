/*
 * Pins down how a project number turns into file names, with and without directories in the
 * configuration, and which numbers are accepted.
 */
#include "planer/kern/projektnamen.hpp"

#include <gtest/gtest.h>

#include "planer/kern/netzplan.hpp"
#include "planer/kern/plandaten.hpp"
#include "plattform/cp437.hpp"
#include "tests/planer/projektdateientest.hpp"

namespace vq {
namespace {

using test::AktSatz;
using test::Bytes;
using test::ProjektdateienTest;

TEST_F(ProjektdateienTest, Dateinamen) {
    Oeffnen("7");
    EXPECT_EQ(pl.Aktivitaetendatei, "NET7.KNT");
    EXPECT_EQ(pl.Vorgaengerdatei, "NET7.ZGR");
    EXPECT_EQ(pl.Vorgabendatei, "NET7.FIX");
    EXPECT_EQ(Projektstammdateiname(pl), "AST7.DAT");
    pl.konfiguration.NETDIR = "C:\\NETZ\\";
    // The directory is put before the name as it stands: "C:\NETZ\" ends in its own backslash and
    // "D:" gets none, giving "D:ASTA1234.DAT".
    pl.konfiguration.ASTDIR = "D:";
    Oeffnen("A1234");
    EXPECT_EQ(pl.Aktivitaetendatei, "C:\\NETZ\\NETA1234.KNT");
    EXPECT_EQ(Projektstammdateiname(pl), "D:ASTA1234.DAT");
    EXPECT_TRUE(ProjektnummerGueltig("A1234"));
    EXPECT_FALSE(ProjektnummerGueltig("A12345"));
    EXPECT_FALSE(ProjektnummerGueltig("a1"));
    EXPECT_FALSE(ProjektnummerGueltig(""));
}

}  // namespace
}  // namespace vq
