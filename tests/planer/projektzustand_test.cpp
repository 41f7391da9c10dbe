// The open project's state and its transitions.
#include "planer/kern/projektzustand.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace vq {

namespace {

// Each case names a starting state, one transition and the state expected after it. The starting
// state is reached through the same public calls, since it cannot be set directly here.
TEST(Projektzustand, UebergaengeVonJedemStand) {
    struct Fall {
        const char* name;
        std::function<void(Projektzustand&)> vorher;  // brings the state to where the case starts
        std::function<void(Projektzustand&)> uebergang;
        Projektstand danach;
    };
    const auto keins = [](Projektzustand&) {};
    const auto gelesen = [](Projektzustand& z) { z.Gelesen(); };
    // Ready can be reached only by way of read, hence the two calls in this order.
    const auto bereit = [](Projektzustand& z) {
        z.Gelesen();
        z.Bereitgestellt();
    };
    const auto lesen = [](Projektzustand& z) { z.Gelesen(); };
    const auto bereitstellen = [](Projektzustand& z) { z.Bereitgestellt(); };
    const auto schliessen = [](Projektzustand& z) { z.Geschlossen(); };
    const Fall faelle[] = {
        {"keins gelesen", keins, lesen, Projektstand::Gelesen},
        {"keins bereitgestellt", keins, bereitstellen, Projektstand::Keins},  // nothing read, nothing ready
        {"gelesen bereitgestellt", gelesen, bereitstellen, Projektstand::Bereit},
        {"gelesen geschlossen", gelesen, schliessen, Projektstand::Keins},
        {"bereit gelesen", bereit, lesen, Projektstand::Gelesen},  // another project read over it
        {"bereit geschlossen", bereit, schliessen, Projektstand::Keins},
    };
    for (const Fall& f : faelle) {
        // A new object for each case keeps one case from starting where the last one ended.
        Projektzustand z;
        f.vorher(z);
        f.uebergang(z);
        EXPECT_EQ(z.Stand(), f.danach) << f.name;
        // Loaded covers both read and ready, while ready holds for the last state alone. After a
        // read over a ready project, loaded stays true and ready turns false.
        EXPECT_EQ(z.Geladen(), f.danach != Projektstand::Keins) << f.name;
        EXPECT_EQ(z.Bereit(), f.danach == Projektstand::Bereit) << f.name;
    }
}

TEST(Projektzustand, AnfangsOhneProjekt) {
    // Being const, the object also shows that the three queries can be called without changing the
    // state.
    const Projektzustand z;
    EXPECT_EQ(z.Stand(), Projektstand::Keins);
    EXPECT_FALSE(z.Geladen());
    EXPECT_FALSE(z.Bereit());
}

}  // namespace

}  // namespace vq
