// The reader of the additional-texts file ("NET" + P + ".ZUS"): any bytes
// are read as such a file; what is read is written back and read again,
// and the second reading must give the same texts as the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "planer/kern/projektdateien.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<vq::Zusatztext> erste = vq::ZusatztexteAusBytes(bytes);
    const std::string geschrieben = vq::ZusatztexteBytes(erste);
    if (geschrieben.size() % vq::ZusatztextSatzlaenge != 0) std::abort();
    if (vq::ZusatztexteAusBytes(geschrieben) != erste) std::abort();
    return 0;
}
