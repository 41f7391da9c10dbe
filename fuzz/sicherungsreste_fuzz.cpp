// What an interrupted save may have left in a directory, as names that
// anybody who may write there could plant: lines of the input are file
// names (each file holds its own name) beside NET1.KNT. Finishing the
// interrupted sets never touches a file that is no companion of a save,
// never follows a link, and NET1.KNT afterwards holds its own bytes or
// those of its old version ".NET1.KNT.alt-…".
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "fuzz/fuzzhilfe.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace {

namespace fs = std::filesystem;

std::string Inhalt(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

bool Begleitername(const std::string& n) {
    return n.size() > 14 && n[0] == '.' &&
           (n.find(".neu-") != std::string::npos || n.find(".alt-") != std::string::npos ||
            n.find(".leer-") != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace vq;
    fuzz::EigenesVerzeichnis();
    // The links point out of the directory, where no companion can reach.
    fs::remove_all("d");
    fs::create_directory("d");
    std::ofstream("opfer") << "opfer";
    const fs::path opfer = fs::absolute("opfer");
    std::ofstream("d/NET1.KNT") << "NET1.KNT";
    std::set<std::string> namen;
    std::string rest(fuzz::Bytes(daten, groesse));
    for (std::size_t anfang = 0; anfang <= rest.size() && namen.size() < 12;) {
        std::size_t ende = rest.find('\n', anfang);
        if (ende == std::string::npos) ende = rest.size();
        const std::string name = rest.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (name.empty() || name.size() > 200 || name == "." || name == ".." || name.find('/') != std::string::npos ||
            name.find('\0') != std::string::npos || name == "NET1.KNT" || namen.count(name))
            continue;
        if (name.size() % 2) std::ofstream("d/" + name) << name;
        else fs::create_symlink(opfer, "d/" + name);  // planted links
        namen.insert(name);
    }
    UnterbrocheneSicherungenBeenden("d/NET1.KNT");
    fuzz::Pruefen(Inhalt(opfer) == "opfer", "kein Link verfolgt");
    for (const std::string& n : namen)
        if (!Begleitername(n))
            fuzz::Pruefen(fs::symlink_status("d/" + n).type() != fs::file_type::not_found, "Fremdes bleibt");
    const std::string knt = Inhalt("d/NET1.KNT");
    fuzz::Pruefen(knt.empty() || knt == "NET1.KNT" || knt.starts_with(".NET1.KNT.alt-"), "NET1.KNT alt oder neu");
    return 0;
}
