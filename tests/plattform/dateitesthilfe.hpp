#pragma once
// What the tests of the file modules share: a file made with given bytes.

#include <fstream>
#include <string>

namespace vq::test {

// Creates (or overwrites) the file with the bytes.
inline void Anlegen(const std::string& pfad, const std::string& inhalt = "") {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

}  // namespace vq::test
