#pragma once
// LPT1: a byte channel, written unchanged. The target comes from the setting
// DRPORT: a device or file path (appended to) or "|" and a command that gets
// the bytes on its standard input. Without a setting: "LPT1.PRN" here.

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

inline constexpr std::uint8_t DruckerBereitStatus = 0x90;
inline constexpr std::uint8_t DruckerNichtOnline = 0x08;
inline constexpr std::uint8_t DruckerNichtVerbunden = 0x70;

class Druckerport {
public:
    Druckerport() = default;
    ~Druckerport();
    Druckerport(const Druckerport&) = delete;
    Druckerport& operator=(const Druckerport&) = delete;

    void ZielSetzen(std::string_view drport);  // empty: "LPT1.PRN"
    const std::string& Ziel() const { return ziel_; }
    // The target as a message names it: a file or device as its native
    // path, a pipe as its command.
    std::string ZielAnzeige() const;

    // The status byte as the BIOS printer service would give it: 90 hex when
    // the target can be written, 08 hex when a path cannot be opened, 70 hex
    // when the command of a pipe cannot be found.
    std::uint8_t Status();

    // Writes bytes unchanged, opening the channel on first use.
    bool Schreiben(std::string_view bytes);
    // Ends a print job: closes the file or pipe (the command then runs to its end).
    void Schliessen();

private:
    bool Oeffnen();
    std::string ziel_ = "LPT1.PRN";
    int fd_ = -1;
    int kind_ = -1;  // pid of a pipe command
};

}  // namespace vq
