#pragma once
// The command line of the landscape print tool VQ-QUER:
//     vq-quer PROJEKTNUMMER ZEILEN LAENGE [VERZEICHNIS]
// the project number names the print file "NET" + number + ".DRU" in the
// directory; ZEILEN text lines are printed per strip, LAENGE characters of
// each line.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

inline constexpr int QuerHoechstZeilen = 83;
// The longest line the planner writes into a print file.
inline constexpr int QuerHoechstLaenge = 844;
// The suite's version, set by the build (VQ_VERSION).
inline constexpr std::string_view QuerVersion = VQ_VERSION;

struct Querparameter {
    std::string projektnummer;  // 1 to 5 characters A-Z, 0-9
    int zeilen = 0;             // QuerZeilen: text lines per strip, 1 to 83
    int laenge = 0;             // QuerLaenge: characters per text line, 1 to 844
    std::string verzeichnis;    // empty (the current directory) or ending in "\" or "/"
};

// Reads the parameters (without the program name). False with a German
// message in fehler that names the wrong parameter and its range.
bool ParameterLesen(const std::vector<std::string>& argumente, Querparameter& par, std::string& fehler);

// Directory + "NET" + project number + ".DRU".
std::string Druckdateiname(const Querparameter& par);

// The whole call before any screen: --help and --version answer on aus, a
// wrong call is reported on fehler. Gives the exit code when the program
// ends here (0 for help and version, 2 for a wrong call), nothing when par
// is ready for the print.
std::optional<int> AufrufPruefen(const std::vector<std::string>& argumente, Querparameter& par, std::ostream& aus,
                                 std::ostream& fehler);

}  // namespace vq
