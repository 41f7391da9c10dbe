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

#include "plattform/pfade.hpp"
#include "plattform/dateihilfen.hpp"

namespace vq {

using namespace dateihilfe;

bool MusterPasst(std::string_view name, std::string_view muster) {
    // "*.*" and "*" match every name, with or without a full stop.
    if (muster == "*.*" || muster == "*") return true;
    // DOS semantics: a pattern "X.Y" matches name and extension apart; a
    // missing extension in the name counts as empty.
    auto teilen = [](std::string_view s, std::string_view& links, std::string_view& rechts, bool& punkt) {
        const auto p = s.rfind('.');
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
    if (!mp) return !np ? teilPasst(nl, ml) : teilPasst(name, muster);
    return teilPasst(nl, ml) && teilPasst(nr, mr);
}

std::uint32_t DosDatumZeit(long long unixZeit) {
    const std::time_t t = static_cast<std::time_t>(unixZeit);
    std::tm tm{};
    localtime_r(&t, &tm);
    int jahr = tm.tm_year + 1900;
    if (jahr < 1980) return (0u << 25) | (1u << 21) | (1u << 16);
    if (jahr > 2107) jahr = 2107;
    const std::uint32_t datum = static_cast<std::uint32_t>(((jahr - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    const std::uint32_t zeit = static_cast<std::uint32_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    return (datum << 16) | zeit;
}

bool Dateisuche::Erste(std::string_view muster, std::uint8_t attribute) {
    treffer_.clear();
    pos_ = 0;
    lesefehler_ = 0;
    const std::string pfad = NativerPfad(muster);
    std::string verzeichnis, maske;
    Zerlegen(pfad, verzeichnis, maske);
    if (maske.empty()) maske = "*.*";
    const std::string basis = verzeichnis.empty() ? std::string() : VorhandenerPfad(verzeichnis.substr(0, verzeichnis.size() > 1 ? verzeichnis.size() - 1 : 1));
    std::string ort = basis.empty() ? "." : basis;
    if (!verzeichnis.empty() && verzeichnis == "/") ort = "/";
    DIR* d = ::opendir(ort.c_str());
    if (!d) {
        lesefehler_ = errno;
        return false;
    }
    std::vector<std::string> namen;
    while (dirent* e = ::readdir(d)) namen.emplace_back(e->d_name);
    ::closedir(d);
    // "." and ".." come first, as a DOS search gives them.
    std::stable_partition(namen.begin(), namen.end(), [](const std::string& n) { return n == "." || n == ".."; });
    for (const std::string& n : namen) {
        if (!MusterPasst(n, maske)) continue;
        struct stat st {};
        if (::lstat((ort + "/" + n).c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) ::stat((ort + "/" + n).c_str(), &st);
        Fundeintrag f;
        f.name = n;
        if (S_ISDIR(st.st_mode)) f.attribut |= AttrVerzeichnis;
        else if (S_ISREG(st.st_mode)) f.attribut |= AttrArchiv;
        else f.attribut |= AttrSystem;
        if (!n.empty() && n[0] == '.' && n != "." && n != "..") f.attribut |= AttrVersteckt;
        if (::access((ort + "/" + n).c_str(), W_OK) != 0) f.attribut |= AttrNurLesen;
        const std::uint8_t besondere = f.attribut & (AttrVersteckt | AttrSystem | AttrVerzeichnis);
        if ((besondere & ~attribute) != 0) continue;
        f.datumZeit = DosDatumZeit(st.st_mtime);
        f.groesse = static_cast<std::int64_t>(st.st_size);
        treffer_.push_back(std::move(f));
    }
    return !treffer_.empty();
}

bool Dateisuche::Naechste() {
    if (pos_ + 1 >= treffer_.size()) return false;
    ++pos_;
    return true;
}

}  // namespace vq
