// The reader of the additional-texts file ("NET" + P + ".ZUS"): any bytes
// are read as such a file; what is read is written back and read again,
// and the second reading must give the same texts as the first.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzzhilfe.hpp"
#include "planer/kern/projektsaetze.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    const std::vector<Zusatztext> erste = ZusatztexteAusBytes(fuzz::Bytes(daten, groesse));
    const std::string geschrieben = ZusatztexteBytes(erste);
    fuzz::Pruefen(geschrieben.size() == erste.size() * ZusatztextSatzlaenge, "ein Satz je Text");
    fuzz::Pruefen(ZusatztexteAusBytes(geschrieben) == erste, "wieder gelesen dieselben Texte");
    return 0;
}
