#pragma once
// The process's surroundings: the current directory, making directories,
// free disk space, environment values and free memory.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

std::string AktuellesVerzeichnis();  // native path, without a trailing "/"
// Makes it the current directory; false (errno in fehler) when it cannot be.
bool VerzeichnisWechseln(std::string_view dosName, int* fehler = nullptr);
bool VerzeichnisAnlegen(std::string_view dosName, int* fehler = nullptr);  // also the parents
// Free and total bytes of the file system that holds the path.
bool PlattenPlatz(std::string_view dosName, std::uint64_t& frei, std::uint64_t& gesamt);

// An environment value; empty when not set.
std::string UmgebungsWert(std::string_view name);

// Free memory of the process's limit in bytes, capped to a 32-bit value.
std::uint32_t SpeicherFrei();

}  // namespace vq
