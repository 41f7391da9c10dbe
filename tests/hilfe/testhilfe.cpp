/*
 * Wraps the system calls that tests need around the code they check: a temporary working
 * directory, file times, running programs and changing the environment. The two scoped types
 * change state of the whole process, the current directory and the environment, and put it back in
 * their destructors, so nested uses must end in reverse order. PdfText and DemoArbeitsbereich are
 * built on Ausfuehren.
 */
#include "tests/hilfe/testhilfe.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

namespace vq::test {

Arbeitsverzeichnis::Arbeitsverzeichnis() {
    // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
    char vorlage[] = "/tmp/vq-test-XXXXXX";
    const char* p = ::mkdtemp(vorlage);
    pfad = p ? p : "/tmp";
    alt = std::filesystem::current_path().string();
    std::filesystem::current_path(pfad);
}

Arbeitsverzeichnis::~Arbeitsverzeichnis() {
    std::error_code ec;
    // Goes back first, so that the process is not left in a deleted directory. The error_code
    // forms keep the destructor from throwing.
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
    // Lets mktime work out whether summer time applies on that date. Years count from 1900 and
    // months from 0, so March 1994 is 94 and 2.
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

std::string DateiInhalt(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

int Ausfuehren(const std::vector<std::string>& argumente, std::string* ausgabe, bool mitFehlern,
               const std::string& verzeichnis) {
    int rohr[2] = {-1, -1};
    if (ausgabe && ::pipe(rohr) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) {
        if (ausgabe) {
            ::close(rohr[0]);
            ::close(rohr[1]);
        }
        return -1;
    }
    // The child never returns from this block: it becomes the program or leaves through _exit,
    // which does not flush output buffers copied from the test process.
    if (pid == 0) {
        if (ausgabe) {
            ::dup2(rohr[1], 1);
            if (mitFehlern) ::dup2(rohr[1], 2);
            ::close(rohr[0]);
            ::close(rohr[1]);
        }
        // Without this a program that reads standard input could wait on the test's terminal. TMUX
        // is removed below so that a tmux started from here does not take itself for a nested one.
        const int leer = ::open("/dev/null", O_RDONLY);
        if (leer >= 0) ::dup2(leer, 0);
        ::unsetenv("TMUX");
        if (!verzeichnis.empty() && ::chdir(verzeichnis.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv;
        for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // The parent's write end must be closed first, or read would never see the end. Reading comes
    // before waitpid because a child that fills the pipe would block and never exit.
    if (ausgabe) {
        ::close(rohr[1]);
        std::string text;
        char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
            if (n > 0) text.append(puffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR) break;
        }
        ::close(rohr[0]);
        *ausgabe = std::move(text);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A program ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Umgebungswert::Umgebungswert(const std::string& name, const std::string& wert) : name_(name) {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* alt = std::getenv(name_.c_str())) alt_ = alt;
    ::setenv(name_.c_str(), wert.c_str(), 1);
}

Umgebungswert::~Umgebungswert() {
    if (alt_) ::setenv(name_.c_str(), alt_->c_str(), 1);
    else ::unsetenv(name_.c_str());
}

std::string PdfText(const std::filesystem::path& pdf) {
    std::string text;
    // The exit code is dropped; when pdftotext cannot be run, the text is empty.
    Ausfuehren({"pdftotext", "-layout", pdf.string(), "-"}, &text);
    return text;
}

int DemoArbeitsbereich(const std::string& programmverzeichnis, const std::string& verzeichnis) {
    const std::filesystem::path skript =
        std::filesystem::path(VQ_QUELLVERZEICHNIS) / "beispiel" / "demo-vorbereiten.sh";
    const std::string build = std::filesystem::path(programmverzeichnis).parent_path().string();
    // The script runs in the root directory, so a relative verzeichnis would be resolved from
    // there.
    return Ausfuehren({"bash", skript.string(), build, verzeichnis}, nullptr, false, "/");
}

}  // namespace vq::test
