#pragma once
// Files: reading a whole file, deleting, renaming, whether one exists, and
// the German text of an error number. Names are DOS-style (plattform/pfade.hpp).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// Error numbers of the file layer beside the system's errno values.
inline constexpr int FehlerKeineNormaleDatei = 1001;   // a FIFO, device or socket where a file belongs
inline constexpr int FehlerZuGross = 1002;             // more bytes than the file's format can hold
inline constexpr int FehlerFremdeVerknuepfung = 1003;  // a symbolic link of another user
inline constexpr int FehlerSicherungOffen = 1004;      // an earlier save of the file could not be finished yet

// What a file is read up to when its format sets no smaller limit.
inline constexpr std::size_t StandardHoechstgroesse = 16u << 20;

// Reads a whole regular file, at most `hoechstens` bytes. A FIFO, a device
// or a socket is never read (it is opened without blocking and its kind
// checked first): FehlerKeineNormaleDatei; a directory gives EISDIR; a
// larger file FehlerZuGross. False (and the error in fehler) when it cannot
// be read.
bool DateiLesen(std::string_view dosName, std::string& inhalt, int* fehler = nullptr,
                std::size_t hoechstens = StandardHoechstgroesse);

// Deletes a file; false (errno in fehler) when it cannot be.
bool DateiLoeschen(std::string_view dosName, int* fehler = nullptr);
// Renames a file, replacing the target; false (errno in fehler) when it cannot be.
bool DateiUmbenennen(std::string_view alt, std::string_view neu, int* fehler = nullptr);
bool DateiExistiert(std::string_view dosName);        // exact or case-insensitive match
bool VerzeichnisExistiert(std::string_view dosName);  // a directory of that name

// The operating system's text for an error number, in German where we have one.
std::string FehlerText(int fehler);

}  // namespace vq
