#pragma once
// The kit's file selection list: the files that match a DOS pattern, in a
// framed list from which the user chooses one.

#include <string>
#include <string_view>
#include <vector>

namespace vq {

struct Kit;

// The names (without path) of the normal files that match a pattern with
// path ("C:\NETZ\NET7.0??"), sorted by name.
std::vector<std::string> PassendeDateien(std::string_view muster);

// Lets the user choose one of the files matching the pattern. Up/Down,
// PgUp/PgDn, Home/End move, a letter jumps to the next name beginning with
// it, Enter or a click on a name chooses. Gives the chosen name as found
// (without the path). Esc, an end request or no matching file give "?"
// (callers test for a result ending in "?"). The screen beneath the list
// and row 25, which shows the keys, are restored.
std::string DateiAuswahl(Kit& kit, std::string_view muster, std::string_view titel = {});
// The same list over names the caller found (shown in the given order).
std::string DateiAuswahl(Kit& kit, const std::vector<std::string>& namen, std::string_view titel = {});

}  // namespace vq
