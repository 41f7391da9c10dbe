#pragma once
// The records of a backup file ("NET" + P + "." + three digits): 33 bytes
// an activity, 0 Nr (2) | 2 Bezeichnung (21) | 23 FAZ, FEZ, SAZ, SEZ and
// float (2 each), integers 16-bit little-endian as in the plan files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planer/kern/netzplan.hpp"

namespace vq {

// Bytes of one backup record.
inline constexpr int SicherungSatzlaenge = 33;

// A Sicherungssatz: an activity's number, name, the four schedule dates as
// Arbeitstagnummern and its float, 16 bits each (wider values are cut to
// the 16-bit range).
struct Sicherungssatz {
    std::int16_t Nr = 0;
    std::string Bezeichnung;
    std::int16_t FAZTag = 0, FEZTag = 0, SAZTag = 0, SEZTag = 0, Puffer = 0;
    friend bool operator==(const Sicherungssatz&, const Sicherungssatz&) = default;
};
// One record per activity in number order.
std::string SicherungBytes(const Netzplan& n);
Sicherungssatz SicherungssatzAusSatz(std::string_view satz);

}  // namespace vq
