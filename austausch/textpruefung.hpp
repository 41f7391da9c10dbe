#pragma once
// Texts from other programs: the check that they are UTF-8 and their
// conversion into the PC character set the plan files keep.

#include <string>
#include <string_view>

namespace vq {

// The line (from 1) of the first byte that is no valid UTF-8; 0 when all are.
int UngueltigeUtf8Zeile(std::string_view text);

// The CP437 text of a UTF-8 one; false when a character has no place in
// it or is a control character (below U+0020).
bool NachCp437(std::string_view utf8, std::string& cp437);

}  // namespace vq
