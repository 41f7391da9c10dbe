#pragma once
// Golden screens: a whole 80 x 25 screen, text and attributes, compared with
// a text file kept beside the tests (tests/<ordner>/golden/<name>.txt).
//
// The file holds the 25 rows of text (UTF-8, between "|" marks so that
// trailing blanks stay visible), then per row the runs of equal attributes
// ("1-6=0F 7-26=70 ..."). After an intended change of a screen, run the
// tests with VQ_GOLDEN_ERNEUERN=1 in the environment: every golden check
// then writes its file from the screen it sees (and passes); review the
// changed files with git diff before committing them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plattform/videospeicher.hpp"

namespace vq::test {

// Texts that differ from run to run (a temporary directory) and the text of
// the same length the golden file holds in their place.
using Goldersatz = std::vector<std::pair<std::string, std::string>>;

// The screen in the golden file format, with the replacements made in its text.
std::string Goldbild(const Videospeicher& v, const Goldersatz& ersetzen = {});

// Success when the screen equals the golden file `datei` (a path below
// tests/, e.g. "planer/golden/terminliste.txt"); a failure lists the rows
// that differ. With VQ_GOLDEN_ERNEUERN=1 the file is written instead.
::testing::AssertionResult GoldbildGleich(const Videospeicher& v, const std::string& datei,
                                          const Goldersatz& ersetzen = {});

}  // namespace vq::test
