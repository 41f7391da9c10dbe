#pragma once
// Text files that people edit themselves (SYSTEM.VQ, the kit's settings
// file): of old in code page 437 with CR LF, written by today's editors in
// UTF-8, often with LF. They are read in either form and written back in
// the form they had; only a new file gets the form of today, UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Textform {
    bool utf8 = true;                      // else code page 437
    bool bom = false;                      // begins with the UTF-8 byte order mark
    std::string_view zeilenende = "\r\n";  // or "\n"
};

// The form of a file's bytes: UTF-8 when they are valid UTF-8 and hold a
// character beyond ASCII (or begin with the byte order mark), else code
// page 437; LF line ends when lines end in LF and none in CR LF. No bytes
// at all (a new file): UTF-8 with CR LF.
Textform TextformErkennen(std::string_view bytes);

// True when every byte sequence is well-formed UTF-8 (shortest form, no
// surrogates, nothing beyond U+10FFFF).
bool GueltigesUtf8(std::string_view bytes);

// The text as the programs read it, in code page 437: a UTF-8 text
// converted (a character the code page lacks becomes "?"), without the byte
// order mark; a code page 437 text as it is.
std::string TextInCp437(std::string_view bytes);

// A code page 437 text in a file's form: converted to UTF-8 for a UTF-8
// file (control characters and ASCII stay as they are).
std::string TextInForm(std::string_view cp437, const Textform& form);

// The lines of such a text. LF ends a line, with or without CR before it;
// every CR at a line's end belongs to the line end (so that a line written
// back with either line end reads the same); a final line end does not
// start another line; a Ctrl-Z ends the text, as on DOS.
std::vector<std::string_view> TextZeilen(std::string_view text);

}  // namespace vq
