#pragma once
// The fixture of the screen unit's tests: a headless platform and its screen.

#include <gtest/gtest.h>

#include "gemeinsam/bildschirm.hpp"
#include "plattform/kopflos.hpp"

namespace vq::test {

struct BildschirmTest : ::testing::Test {
    KopflosePlattform k;
    Bildschirm b{k.p};
    Videospeicher& v = k.p.video;
};

}  // namespace vq::test
