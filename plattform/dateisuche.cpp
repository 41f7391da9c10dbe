/*
 * Searches a directory for entries that fit a DOS pattern and an attribute mask. Erste splits the
 * path from the mask, reads the directory through a replaceable source function and keeps every
 * fitting entry; Naechste only steps through that list, so later changes in the directory do not
 * show. Eintrag may be called only after Erste has returned true, since it indexes the list
 * directly. The source is one variable shared by all searches, so a replacement holds until the
 * next VerzeichnisquelleSetzen.
 */
#include "plattform/dateisuche.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "plattform/dateihilfen.hpp"
#include "plattform/pfade.hpp"

namespace vq {

using namespace dateihilfe;

bool MusterPasst(std::string_view name, std::string_view muster) {
    // "*.*" and "*" match every name, with or without a full stop.
    if (muster == "*.*" || muster == "*") return true;
    // DOS semantics: a pattern "X.Y" matches name and extension apart; a
    // missing extension in the name counts as empty.
    auto teilen = [](std::string_view s, std::string_view& links, std::string_view& rechts, bool& punkt) {
        const auto p = s.rfind('.');
        // The last full stop splits, so "A.B.C" gives "A.B" and "C"; one in first place does not,
        // so ".profile" is a name without extension.
        punkt = p != std::string_view::npos && p != 0;
        links = punkt ? s.substr(0, p) : s;
        rechts = punkt ? s.substr(p + 1) : std::string_view{};
    };
    auto teilPasst = [](std::string_view n, std::string_view m) {
        // Glob with * and ?; a ? also matches the missing end, as in DOS.
        std::size_t i = 0, j = 0, stern = std::string_view::npos, merk = 0;
        while (i < n.size()) {
            if (j < m.size() && (m[j] == '?' || Gross(m[j]) == Gross(n[i]))) {
                ++i;
                ++j;
            } else if (j < m.size() && m[j] == '*') {
                stern = j++;
                merk = i;
            } else if (stern != std::string_view::npos) {
                // On a mismatch the latest star takes one character more and the rest of the
                // pattern is tried again. For "ABAC" and "*AC" the try at the first A fails on B,
                // the star grows over "AB", and then "AC" fits.
                j = stern + 1;
                i = ++merk;
            } else {
                return false;
            }
        }
        while (j < m.size() && (m[j] == '*' || m[j] == '?')) ++j;
        return j == m.size();
    };
    std::string_view nl, nr, ml, mr;
    bool np = false, mp = false;
    teilen(name, nl, nr, np);
    teilen(muster, ml, mr, mp);
    // A pattern without an extension is held against the whole name: "NET*" matches "NET7.001",
    // but "NET7" does not.
    if (!mp) return !np ? teilPasst(nl, ml) : teilPasst(name, muster);
    return teilPasst(nl, ml) && teilPasst(nr, mr);
}

std::uint32_t DosDatumZeit(long long unixZeit) {
    const std::time_t t = static_cast<std::time_t>(unixZeit);
    std::tm tm{};
    localtime_r(&t, &tm);
    int jahr = tm.tm_year + 1900;
    // The packed form begins with 1980; anything earlier becomes 1 January 1980, 00:00.
    if (jahr < 1980) return (0u << 25) | (1u << 21) | (1u << 16);
    // Seven bits hold the year, so 1980 + 127 is the last one; month, day and time are kept.
    if (jahr > 2107) jahr = 2107;
    // 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 0x586F. Seconds are halved below to fit five
    // bits, so odd ones are lost.
    const std::uint32_t datum = static_cast<std::uint32_t>(((jahr - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    const std::uint32_t zeit = static_cast<std::uint32_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    return (datum << 16) | zeit;
}

namespace {

// The entries of a directory in the file system: only names that match the
// mask are looked at.
bool DateisystemLesen(const std::string& ort, std::string_view maske, std::vector<Verzeichnisinhalt>& eintraege,
                      int& fehler) {
    DIR* d = ::opendir(ort.c_str());
    if (!d) {
        fehler = errno;
        return false;
    }
    std::vector<std::string> namen;
    while (dirent* e = ::readdir(d)) namen.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& n : namen) {
        if (!MusterPasst(n, maske)) continue;
        const std::string pfad = ort + "/" + n;
        struct stat st {};
        // An entry that has vanished since the names were read is passed over without an error.
        if (::lstat(pfad.c_str(), &st) != 0) continue;
        // When the target cannot be reached, the link's own data stay and the entry becomes
        // Andere.
        if (S_ISLNK(st.st_mode)) ::stat(pfad.c_str(), &st);
        Verzeichnisinhalt v;
        v.name = n;
        v.art = S_ISDIR(st.st_mode)   ? Verzeichnisinhalt::Art::Verzeichnis
                : S_ISREG(st.st_mode) ? Verzeichnisinhalt::Art::Normal
                                      : Verzeichnisinhalt::Art::Andere;
        v.beschreibbar = ::access(pfad.c_str(), W_OK) == 0;
        v.groesse = static_cast<long long>(st.st_size);
        v.geaendert = static_cast<long long>(st.st_mtime);
        eintraege.push_back(std::move(v));
    }
    return true;
}

Verzeichnisquelle verzeichnisquelle = DateisystemLesen;

Fundeintrag Fund(const Verzeichnisinhalt& v) {
    Fundeintrag f;
    f.name = v.name;
    if (v.art == Verzeichnisinhalt::Art::Verzeichnis) f.attribut |= AttrVerzeichnis;
    else if (v.art == Verzeichnisinhalt::Art::Normal) f.attribut |= AttrArchiv;
    else f.attribut |= AttrSystem;
    // "." and ".." do not count as hidden, so asking for directories is enough to get them.
    if (!v.name.empty() && v.name[0] == '.' && v.name != "." && v.name != "..") f.attribut |= AttrVersteckt;
    if (!v.beschreibbar) f.attribut |= AttrNurLesen;
    f.datumZeit = DosDatumZeit(v.geaendert);
    f.groesse = static_cast<std::int64_t>(v.groesse);
    return f;
}

}  // namespace

void VerzeichnisquelleSetzen(Verzeichnisquelle quelle) { verzeichnisquelle = quelle ? quelle : DateisystemLesen; }

bool Dateisuche::Erste(std::string_view muster, std::uint8_t attribute) {
    treffer_.clear();
    pos_ = 0;
    lesefehler_ = 0;
    const std::string pfad = NativerPfad(muster);
    std::string verzeichnis, maske;
    Zerlegen(pfad, verzeichnis, maske);
    if (maske.empty()) maske = "*.*";
    // The slash at the end is cut off before the lookup, "daten/" becoming "daten"; only the root
    // keeps its single one.
    const std::string basis =
        verzeichnis.empty()
            ? std::string()
            : VorhandenerPfad(verzeichnis.substr(0, verzeichnis.size() > 1 ? verzeichnis.size() - 1 : 1));
    std::string ort = basis.empty() ? "." : basis;
    if (!verzeichnis.empty() && verzeichnis == "/") ort = "/";
    std::vector<Verzeichnisinhalt> eintraege;
    // False with lesefehler_ set means an unreadable directory, false with 0 that nothing matched.
    if (!verzeichnisquelle(ort, maske, eintraege, lesefehler_)) return false;
    // "." and ".." come first, as a DOS search gives them.
    std::stable_partition(eintraege.begin(), eintraege.end(),
                          [](const Verzeichnisinhalt& v) { return v.name == "." || v.name == ".."; });
    for (const Verzeichnisinhalt& v : eintraege) {
        // The source may give more names than the mask allows, so they are tested again here.
        if (!MusterPasst(v.name, maske)) continue;
        Fundeintrag f = Fund(v);
        const std::uint8_t besondere = f.attribut & (AttrVersteckt | AttrSystem | AttrVerzeichnis);
        // One special bit that was not asked for is enough to drop an entry: a hidden directory
        // has 2 + 16, and a mask of 16 leaves the 2 over. The read-only and archive bits do not
        // matter.
        if ((besondere & ~attribute) != 0) continue;
        treffer_.push_back(std::move(f));
    }
    return !treffer_.empty();
}

bool Dateisuche::Naechste() {
    // Adding 1 to pos_ instead of subtracting from the size keeps an empty list from wrapping
    // round. At the end the position stays on the last match.
    if (pos_ + 1 >= treffer_.size()) return false;
    ++pos_;
    return true;
}

}  // namespace vq
