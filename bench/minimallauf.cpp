/*
 * Computes a project's schedule list straight from its saved files and returns it as CSV text,
 * using flat arrays and raw POSIX reads. Data passes from settings and master data through the
 * calendar, activities, constraints and links to a forward and a backward pass, a counting sort
 * and the output. Later steps use array indices, not activity numbers. Times are kept relative to
 * the earliest constrained start and become calendar positions again in the output.
 */
#include "bench/minimallauf.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "plattform/cp437.hpp"

namespace vq::bench {

namespace {

bool Lesen(const std::string& name, std::string& inhalt) {
    const int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat st {};
    ::fstat(fd, &st);
    // The buffer takes the size fstat reports. The loop continues after short reads, and the final
    // resize drops what was not filled.
    inhalt.resize(static_cast<std::size_t>(st.st_size));
    std::size_t n = 0;
    for (ssize_t r; n < inhalt.size() && (r = ::read(fd, inhalt.data() + n, inhalt.size() - n)) > 0;)
        n += static_cast<std::size_t>(r);
    ::close(fd);
    inhalt.resize(n);
    return true;
}

// Two bytes, low one first, as a signed number: 0F 27 gives 9999. The casts to unsigned char keep
// a high byte value from extending its sign into the result.
int Zahl16(const char* p) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8)));
}
// A length byte followed by the characters. The length is capped at the field's size, so a larger
// value cannot reach into the next field. The view points into the file buffer, which must outlive
// it.
std::string_view Text(const char* p, std::size_t feld) {
    return {p + 1, std::min<std::size_t>(static_cast<unsigned char>(p[0]), feld)};
}
int Ziffern(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

// monatTag is month times 100 plus day, 1231 for 31 December, so within a year the numbers sort by
// date.
struct Tag {
    int jahr, monatTag;
};

void Rechts(std::string& aus, long long wert) {
    char z[24];
    int n = 0;
    const bool minus = wert < 0;
    // Negated as unsigned, since the smallest long long has no positive counterpart. The digits
    // are collected last first and then pushed in reverse; the do loop gives "0" for zero.
    unsigned long long u = minus ? 0ULL - static_cast<unsigned long long>(wert) : static_cast<unsigned long long>(wert);
    do z[n++] = static_cast<char>('0' + u % 10);
    while ((u /= 10) != 0);
    if (minus) z[n++] = '-';
    while (n > 0) aus.push_back(z[--n]);
}

void Zwei(std::string& aus, int w) {
    aus.push_back(static_cast<char>('0' + w / 10));
    aus.push_back(static_cast<char>('0' + w % 10));
}

}  // namespace

// Gives an empty string when a file cannot be read, the master data is too short, no earliest
// start exists or the links form a loop.
std::string MinimaleTerminliste(const std::string& projekt) {
    std::string system, stamm, knt, zgr, fix;
    if (!Lesen("SYSTEM.VQ", system) || !Lesen("AST" + projekt + ".DAT", stamm) || stamm.size() < 75 ||
        !Lesen("NET" + projekt + ".KNT", knt) || !Lesen("NET" + projekt + ".ZGR", zgr) ||
        !Lesen("NET" + projekt + ".FIX", fix))
        return {};
    long long kritag = 0;
    // The 7 skips "KRITAG="; atoi stops at the line end. Without the entry the limit stays 0.
    if (const auto p = system.find("KRITAG="); p != std::string::npos) kritag = std::atoi(system.c_str() + p + 7);
    std::string land(Text(stamm.data() + 31, 3));
    while (!land.empty() && land.back() == ' ') land.pop_back();
    const int von = Ziffern(Text(stamm.data() + 35, 4)), bis = Ziffern(Text(stamm.data() + 40, 4));

    // The working days of the years, at most 2000 calendar days.
    std::vector<Tag> arbeitstage(1);  // positions from 1
    int kalendertage = 0;
    std::string kal;
    for (int jahr = von; jahr <= bis && kalendertage < 2000; ++jahr) {
        if (!Lesen(land + "/KALENDER." + std::to_string(jahr).substr(2, 2), kal)) return {};
        // Records of 6 bytes: the month and day number first, then at offset 3 a zero for a
        // working day. Days off count towards the 2000 calendar days but get no position.
        for (std::size_t p = 0; p + 6 <= kal.size() && kalendertage < 2000 && arbeitstage.size() <= 2000;
             p += 6, ++kalendertage)
            if (kal[p + 3] == 0) arbeitstage.push_back({jahr, Zahl16(kal.data() + p)});
    }
    const int anzahlArbeitstage = static_cast<int>(arbeitstage.size()) - 1;
    auto arbeitstagVon = [&](std::string_view d) {  // YYYYMMDD -> position, 0 when none
        const Tag t{Ziffern(d.substr(0, 4)), Ziffern(d.substr(4, 4))};
        // The search starts after the unused position 0 and needs the days in ascending order. A
        // date that is no working day gives 0.
        const auto it = std::lower_bound(arbeitstage.begin() + 1, arbeitstage.end(), t, [](const Tag& a, const Tag& b) {
            return a.jahr != b.jahr ? a.jahr < b.jahr : a.monatTag < b.monatTag;
        });
        return it != arbeitstage.end() && it->jahr == t.jahr && it->monatTag == t.monatTag
                   ? static_cast<int>(it - arbeitstage.begin())
                   : 0;
    };

    // Activities in number order (as saved), links, constraints.
    const std::size_t n = knt.size() / 26;
    // platz leads from an activity number to its index, -1 for none. Slot 0 is never filled, so
    // negative numbers, raised to 0 by the max calls below, also find nothing.
    std::vector<int> nr(n), dauer(n), platz(32768, -1);
    for (std::size_t i = 0; i < n; ++i) {
        nr[i] = Zahl16(knt.data() + 26 * i);
        dauer[i] = Zahl16(knt.data() + 26 * i + 23);
        if (nr[i] > 0) platz[static_cast<std::size_t>(nr[i])] = static_cast<int>(i);
    }
    // Stands for "no constraint"; far above the at most 2000 calendar positions, it drops out of a
    // minimum by itself.
    constexpr long long Offen = 1LL << 40;
    std::vector<long long> frueh(n, -1), spaet(n, Offen);
    long long start = Offen;
    // Records of 20 bytes: the number, then the earliest start at 2 and the latest end at 11, both
    // as length byte and 8 characters. A length of 0 means no date.
    for (std::size_t p = 0; p + 20 <= fix.size(); p += 20) {
        const int i = platz[static_cast<std::size_t>(std::max(0, Zahl16(fix.data() + p)))];
        if (i < 0) continue;
        const auto art = static_cast<std::uint8_t>(knt[26 * static_cast<std::size_t>(i) + 25]);
        if ((art & 1) && fix[p + 2] != 0)
            start = std::min<long long>(
                start, frueh[static_cast<std::size_t>(i)] = arbeitstagVon(Text(fix.data() + p + 2, 8)));
        // Ends are held as the position after the last day worked: a latest end on position 10
        // becomes 11, so 3 days from position 8 just fit.
        if ((art & 2) && fix[p + 11] != 0)
            spaet[static_cast<std::size_t>(i)] = arbeitstagVon(Text(fix.data() + p + 11, 8)) + 1;
    }
    // Without an earliest start there is no origin for the times. This also returns for a plan
    // without activities, which max_element further down relies on.
    if (start == Offen) return {};

    // Successors in compressed form, topological order, the two passes.
    const std::size_t m = zgr.size() / 4;
    std::vector<int> beginn(n + 2, 0), nach(m), eingang(n, 0), von_(m), bis_(m);
    for (std::size_t k = 0; k < m; ++k) {
        von_[k] = platz[static_cast<std::size_t>(std::max(0, Zahl16(zgr.data() + 4 * k)))];
        bis_[k] = platz[static_cast<std::size_t>(std::max(0, Zahl16(zgr.data() + 4 * k + 2)))];
        if (von_[k] < 0 || bis_[k] < 0) continue;
        // Counted two places up, so that filling nach can advance entry von + 1 and leave the
        // finished bounds. With two activities and two links out of the first, beginn goes from 0
        // 0 2 2 after the sums to 0 2 2 2, and the successors of i lie from beginn[i] up to
        // beginn[i + 1].
        ++beginn[static_cast<std::size_t>(von_[k]) + 2];
        ++eingang[static_cast<std::size_t>(bis_[k])];
    }
    for (std::size_t i = 2; i < beginn.size(); ++i) beginn[i] += beginn[i - 1];
    for (std::size_t k = 0; k < m; ++k)
        if (von_[k] >= 0 && bis_[k] >= 0)
            nach[static_cast<std::size_t>(beginn[static_cast<std::size_t>(von_[k]) + 1]++)] = bis_[k];
    std::vector<int> ordnung;
    ordnung.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (eingang[i] == 0) ordnung.push_back(static_cast<int>(i));
    // ordnung is queue and result in one: it grows while it is walked. Activities on a loop never
    // reach zero open predecessors, so the size check below detects them.
    for (std::size_t k = 0; k < ordnung.size(); ++k)
        for (int j = beginn[static_cast<std::size_t>(ordnung[k])]; j < beginn[static_cast<std::size_t>(ordnung[k]) + 1];
             ++j)
            if (--eingang[static_cast<std::size_t>(nach[static_cast<std::size_t>(j)])] == 0)
                ordnung.push_back(nach[static_cast<std::size_t>(j)]);
    if (ordnung.size() != n) return {};
    std::vector<long long> faz(n), sez(n);
    for (std::size_t i = 0; i < n; ++i) faz[i] = frueh[i] >= 0 ? frueh[i] - start : 0;
    long long ende = 0;
    // In this order the predecessors of i are done, so its faz is final when it is passed on. The
    // largest end becomes the project's end.
    for (int i : ordnung) {
        const long long fez = faz[static_cast<std::size_t>(i)] + dauer[static_cast<std::size_t>(i)];
        ende = std::max(ende, fez);
        for (int j = beginn[static_cast<std::size_t>(i)]; j < beginn[static_cast<std::size_t>(i) + 1]; ++j)
            faz[static_cast<std::size_t>(nach[static_cast<std::size_t>(j)])] =
                std::max(faz[static_cast<std::size_t>(nach[static_cast<std::size_t>(j)])], fez);
    }
    // Starts from the project's end or the activity's own latest end, whichever is earlier; the
    // walk backwards then lowers it to the latest start of the successors.
    for (std::size_t i = 0; i < n; ++i) sez[i] = std::min(ende, spaet[i] == Offen ? Offen : spaet[i] - start);
    for (auto it = ordnung.rbegin(); it != ordnung.rend(); ++it)
        for (int j = beginn[static_cast<std::size_t>(*it)]; j < beginn[static_cast<std::size_t>(*it) + 1]; ++j) {
            const auto s = static_cast<std::size_t>(nach[static_cast<std::size_t>(j)]);
            sez[static_cast<std::size_t>(*it)] = std::min(sez[static_cast<std::size_t>(*it)], sez[s] - dauer[s]);
        }

    // Schedule order (FAZ, then Nr: number order is position order) and the CSV.
    std::vector<int> zaehler(static_cast<std::size_t>(*std::max_element(faz.begin(), faz.end())) + 2, 0), folge(n);
    // Counting sort: after the sums zaehler[f] is the first place for FAZ f. FAZ values 0, 3, 0
    // give the order 0, 2, 1; equal values keep their index order because the last loop runs
    // upwards.
    for (long long f : faz) ++zaehler[static_cast<std::size_t>(f) + 1];
    for (std::size_t k = 1; k < zaehler.size(); ++k) zaehler[k] += zaehler[k - 1];
    for (std::size_t i = 0; i < n; ++i)
        folge[static_cast<std::size_t>(zaehler[static_cast<std::size_t>(faz[i])]++)] = static_cast<int>(i);
    std::string aus = "Nr;Bezeichnung;Dauer;FAZ;FEZ;SAZ;SEZ;Puffer;kritisch\n";
    aus.reserve(64 * (n + 1));
    auto zelle = [&](long long v, bool ende_) {
        // An end is the position after the last day, so one is taken off: with start 5, FAZ 0 and
        // duration 3 the end is 8 and position 7 is shown. A value outside the calendar is written
        // as a bare number.
        const long long w = ende_ ? v - 1 : v;
        if (v > 0 && v <= anzahlArbeitstage && w >= 1) {
            const Tag& t = arbeitstage[static_cast<std::size_t>(w)];
            Rechts(aus, t.jahr);
            aus.push_back('-');
            Zwei(aus, t.monatTag / 100);
            aus.push_back('-');
            Zwei(aus, t.monatTag % 100);
        } else {
            Rechts(aus, w);
        }
        aus.push_back(';');
    };
    for (int i : folge) {
        const auto p = static_cast<std::size_t>(i);
        std::string_view name = Text(knt.data() + 26 * p + 2, 20);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        Rechts(aus, nr[p]);
        aus.push_back(';');
        if (name.find_first_of(";\"\r\n") != std::string_view::npos || (!name.empty() && name.front() == ' ')) {
            aus.push_back('"');
            for (char c : name) {
                // A quote inside a quoted cell is doubled, as CSV readers expect.
                if (c == '"') aus.push_back('"');
                aus.push_back(c);
            }
            aus.push_back('"');
        } else if (std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
            aus.append(name);
        } else {
            aus.append(Cp437ZuUtf8(name));
        }
        aus.push_back(';');
        Rechts(aus, dauer[p]);
        aus.push_back(';');
        // Negative when a latest end is too early for the forward pass; such an activity also
        // counts as critical at a limit of 0.
        const long long saz = sez[p] - dauer[p], puffer = saz - faz[p];
        zelle(faz[p] + start, false);
        zelle(faz[p] + dauer[p] + start, true);
        zelle(saz + start, false);
        zelle(sez[p] + start, true);
        Rechts(aus, puffer);
        aus.append(puffer <= kritag ? ";1\n" : ";0\n");
    }
    return aus;
}

}  // namespace vq::bench
