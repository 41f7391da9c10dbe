#include "tests/hilfe/testhilfe.hpp"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace vq::test {

Arbeitsverzeichnis::Arbeitsverzeichnis() {
    char vorlage[] = "/tmp/vq-test-XXXXXX";
    const char* p = ::mkdtemp(vorlage);
    pfad = p ? p : "/tmp";
    alt = std::filesystem::current_path().string();
    std::filesystem::current_path(pfad);
}

Arbeitsverzeichnis::~Arbeitsverzeichnis() {
    std::error_code ec;
    std::filesystem::current_path(alt, ec);
    std::filesystem::remove_all(pfad, ec);
}

long long Ortszeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    std::tm tm{};
    tm.tm_year = jahr - 1900;
    tm.tm_mon = monat - 1;
    tm.tm_mday = tag;
    tm.tm_hour = stunde;
    tm.tm_min = minute;
    tm.tm_sec = sekunde;
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

}  // namespace vq::test
