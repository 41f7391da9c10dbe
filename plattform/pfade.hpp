#pragma once
// Paths. The programs build DOS-style names ("C:\NETZ\NETA1234.KNT");
// NativerPfad maps them to this system's paths. Names are CP437 bytes and
// go to the file system unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// "\" and "/" both separate, a run of them is one; a leading drive "X:" is dropped. An empty
// text is the current directory (""). Every file or directory name shown
// to the user goes through here, so that it reads as the path it maps to.
std::string NativerPfad(std::string_view dosName);

// A directory as the user reads it: its native path, "./" for the current one.
std::string VerzeichnisAnzeige(std::string_view dosVerzeichnis);

// A path shown in at most breite characters: a longer one keeps its end
// (the part that tells most), with "..." in front.
std::string PfadGekuerzt(std::string_view pfad, std::size_t breite);

// The directory part of a file name (up to its last separator; "" for a
// name in the current directory), as the file name has it.
std::string_view VerzeichnisTeil(std::string_view dosName);

// The directory of a file name when it does not exist, as the user reads
// it ("NETZ/"); empty when it exists or is the current directory.
std::string FehlendesVerzeichnis(std::string_view dosName);

// The native path under which an existing file is found: its exact name, or
// else a case-insensitive match in its directory (files from old disks are
// often in small letters). Without any match: the exact name.
std::string VorhandenerPfad(std::string_view dosName);

}  // namespace vq
