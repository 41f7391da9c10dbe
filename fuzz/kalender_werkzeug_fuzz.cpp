// A calendar file as the calendar tool reads it: the days written again are
// the same bytes as far as whole records go, and read back the same.
#include <cstdint>

#include "basis/kalendertag.hpp"
#include "fuzz/fuzzhilfe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const auto bytes = fuzz::Bytes(daten, groesse);
    const auto tage = KalenderdateiTage(bytes);
    const std::string wieder = KalenderdateiBytes(tage.data(), static_cast<int>(tage.size()));
    fuzz::Pruefen(KalenderdateiTage(wieder) == tage, "Tage lesen sich gleich");
    fuzz::Pruefen(bytes.substr(0, wieder.size()) == wieder, "ganze Saetze bleiben Byte fuer Byte");
    return 0;
}
