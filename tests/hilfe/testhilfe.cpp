#include "tests/hilfe/testhilfe.hpp"

#include <unistd.h>

#include <cstdlib>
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

}  // namespace vq::test
