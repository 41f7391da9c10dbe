/*
 * Tests saving that replaces files either completely or not at all, alone or as a set. New
 * contents are first written to companion files beside the targets and then renamed into place;
 * when a step fails, the old files come back. UnterbrocheneSicherungenBeenden does the same for a
 * save that was cut off, judging by the companions it finds. The tests replace the rename
 * functions to force failures, sharing two counters that must be set before each use, and compare
 * the full directory listing to prove that nothing is left over.
 */
#include "plattform/sicheresschreiben.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>

#include "plattform/dateien.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/pfade.hpp"
#include "plattform/plattform.hpp"
#include "plattform/umgebung.hpp"
#include "tests/hilfe/testhilfe.hpp"
#include "tests/plattform/dateitesthilfe.hpp"

using namespace vq;
namespace fs = std::filesystem;
using vq::test::Anlegen;
using vq::test::DateiInhalt;
using vq::test::Ortszeit;

// The names in the current directory, sorted: what a save left behind.
static std::vector<std::string> Namen() {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(".")) namen.push_back(e.path().filename().string());
    // The directory iterator promises no order, so sorting makes the lists comparable. Hidden
    // names are included, which is how leftover companions are noticed.
    std::sort(namen.begin(), namen.end());
    return namen;
}

namespace {
// Counts the calls of the failing rename functions below; a test sets it back to 0 before it
// installs one.
int umbenennungen = 0;
int umbenennungenBisFehler = 0;
// renameat that fails with EIO once the given number of renames succeeded.
int ScheiterndesUmbenennen(int a, const char* alt, int b, const char* neu) {
    // Compares the count before this call, so with 1 the first rename works, the second fails and
    // later ones work again.
    if (umbenennungen++ == umbenennungenBisFehler) {
        errno = EIO;
        return -1;
    }
    return ::renameat(a, alt, b, neu);
}
}  // namespace

TEST(SicheresSchreiben, SicheresSchreibenErsetztGanz) {
    test::Arbeitsverzeichnis dir;
    Anlegen("system.vq", "alt und lang");
    EXPECT_TRUE(DateiSchreibenSicher("SYSTEM.VQ", "neu"));
    EXPECT_EQ(DateiInhalt("system.vq"), "neu");  // the spelling on disk is kept
    // The length 4 is needed: the literal starts with a NUL byte, and without a length the string
    // would be empty.
    EXPECT_TRUE(DateiSchreibenSicher("NEU.DAT", std::string("\0\r\n\xff", 4)));
    EXPECT_EQ(DateiInhalt("NEU.DAT"), std::string("\0\r\n\xff", 4));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NEU.DAT", "system.vq"}));  // nothing left beside them

    ::chmod("system.vq", 0640);
    EXPECT_TRUE(DateiSchreibenSicher("system.vq", "wieder"));
    struct stat st {};
    ASSERT_EQ(::stat("system.vq", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the rights of the replaced file stay

    // With mask 027 a new file gets 0666 & ~027 = 0640. The mask belongs to the whole process, so
    // it is put back right after the save.
    const mode_t maske = ::umask(027);
    EXPECT_TRUE(DateiSchreibenSicher("GANZNEU.DAT", "x"));
    ::umask(maske);
    ASSERT_EQ(::stat("GANZNEU.DAT", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // a new file: what the umask allows
}

TEST(SicheresSchreiben, SicheresSchreibenLaesstDieAlteDateiBeimFehler) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "die alten Daten");
    int fehler = 0;
    EXPECT_FALSE(DateiSchreibenSicher("FEHLT\\NET1.KNT", "neu", &fehler));
    EXPECT_EQ(fehler, ENOENT);
    fs::create_directory("NET1.ZGR");
    EXPECT_FALSE(DateiSchreibenSicher("NET1.ZGR", "neu", &fehler));
    EXPECT_EQ(fehler, EISDIR);
    // A rename would replace the pipe by a regular file, so the save must refuse it, with an error
    // value of its own instead of one from the system.
    ASSERT_EQ(::mkfifo("NET1.FIX", 0644), 0);
    EXPECT_FALSE(DateiSchreibenSicher("NET1.FIX", "neu", &fehler));
    EXPECT_EQ(fehler, FehlerKeineNormaleDatei);
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "die alten Daten");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.FIX", "NET1.KNT", "NET1.ZGR"}));
}

TEST(SicheresSchreiben, ZusammengehoerigeDateienWerdenNurGemeinsamErsetzt) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "alte Aktivitaeten");
    // A directory in the place of the second file makes the set fail after the first file has been
    // dealt with, which is where a file-by-file save would leave a mixed state.
    fs::create_directory("NET1.ZGR");  // the second file cannot be written
    int fehler = 0;
    std::string welche;
    EXPECT_FALSE(
        DateienSchreibenSicher({{"NET1.KNT", "neu"}, {"NET1.ZGR", "neu"}, {"NET1.FIX", "neu"}}, &fehler, &welche));
    EXPECT_EQ(welche, "NET1.ZGR");
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alte Aktivitaeten");  // the first one is not replaced alone
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "NET1.ZGR"}));
    fs::remove("NET1.ZGR");
    EXPECT_TRUE(DateienSchreibenSicher({{"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}}));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu1");
    EXPECT_EQ(DateiInhalt("NET1.ZGR"), "neu2");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "NET1.ZGR"}));
}

TEST(SicheresSchreiben, MisslingtEinUmbenennenKommenDieSchonErsetztenZurueck) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "alte Aktivitaeten");
    Anlegen("NET1.ZGR", "alte Vorgaenger");  // NET1.FIX does not exist yet
    // The renames run in the order FIX, KNT, ZGR. With 1 only the new FIX is in place when KNT
    // fails; with 2 FIX and KNT are in place when ZGR fails.
    for (int bisFehler : {1, 2}) {
        umbenennungen = 0;
        umbenennungenBisFehler = bisFehler;
        // This replaces only the forward renames. Putting files back goes through the function set
        // by ZuruecklegenDurch, which still works here.
        ErsetzenDurch(ScheiterndesUmbenennen);
        int fehler = 0;
        std::string welche;
        // Filled beforehand, so the empty list below proves that the call clears what it was
        // given.
        std::vector<std::string> ersetzt{"vorher"};
        const bool gut = DateienSchreibenSicher({{"NET1.FIX", "neu0"}, {"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}},
                                                &fehler, &welche, &ersetzt);
        // Taken out before the checks, since the setting would otherwise stay in force for later
        // saves.
        ErsetzenDurch(nullptr);
        EXPECT_FALSE(gut);
        EXPECT_EQ(fehler, EIO);
        EXPECT_EQ(welche, bisFehler == 1 ? "NET1.KNT" : "NET1.ZGR");
        EXPECT_TRUE(ersetzt.empty());  // everything is as before
        EXPECT_EQ(DateiInhalt("NET1.KNT"), "alte Aktivitaeten");
        EXPECT_EQ(DateiInhalt("NET1.ZGR"), "alte Vorgaenger");
        EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "NET1.ZGR"}));  // the new FIX is gone again
    }
}

namespace {
// renameat that fails with EROFS from the given rename on, as a disk gone read-only.
int AbDannScheiterndesUmbenennen(int a, const char* alt, int b, const char* neu) {
    // Unlike the function above, ">=" makes each further call fail too, so undoing a save fails as
    // well.
    if (umbenennungen++ >= umbenennungenBisFehler) {
        errno = EROFS;
        return -1;
    }
    return ::renameat(a, alt, b, neu);
}
}  // namespace

// The third rename fails and so does putting NET1.KNT back: the old bytes
// of NET1.KNT stay beside it, and once renames work again the next read
// puts every old file back; nothing of the old plan is lost.
TEST(SicheresSchreiben, MisslingtAuchDasZuruecklegenKommtDasAlteBeimNaechstenMalZurueck) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "alte Aktivitaeten");
    Anlegen("NET1.ZGR", "alte Vorgaenger");
    umbenennungen = 0;
    // FIX and KNT are renamed, ZGR fails. Both hooks share the counter, so the attempt to put KNT
    // back is already past the limit.
    umbenennungenBisFehler = 2;
    ErsetzenDurch(AbDannScheiterndesUmbenennen);
    ZuruecklegenDurch(AbDannScheiterndesUmbenennen);
    std::vector<std::string> ersetzt;
    const bool gut = DateienSchreibenSicher({{"NET1.FIX", "neu0"}, {"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}}, nullptr,
                                            nullptr, &ersetzt);
    ErsetzenDurch(nullptr);
    ZuruecklegenDurch(nullptr);
    EXPECT_FALSE(gut);
    // ersetzt lists what still has new contents after the failed undo. ZGR was never replaced, and
    // the new FIX could be removed because that needs no rename.
    EXPECT_EQ(ersetzt, (std::vector<std::string>{"NET1.KNT"}));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu1");
    EXPECT_FALSE(fs::exists("NET1.FIX"));
    ZuruecklegenDurch(AbDannScheiterndesUmbenennen);  // still read-only: a read says which file is new
    // The counter is not reset, so the first attempt to put a file back fails at once. The
    // returned names are the files that still hold the new contents.
    EXPECT_EQ(UnterbrocheneSicherungenBeenden("NET1.KNT"), (std::vector<std::string>{"NET1.KNT"}));
    ZuruecklegenDurch(nullptr);
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu1");
    // Now the old file can be put back, so no name is reported and the companions disappear.
    EXPECT_TRUE(UnterbrocheneSicherungenBeenden("NET1.KNT").empty());
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alte Aktivitaeten");
    EXPECT_EQ(DateiInhalt("NET1.ZGR"), "alte Vorgaenger");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "NET1.ZGR"}));
}

// What a program killed while it replaced NET1.KNT, .ZGR and .FIX leaves:
// the companions named with the set's Kennung "K00000000001".
TEST(SicheresSchreiben, UnterbrocheneSicherungWirdBeendet) {
    test::Arbeitsverzeichnis dir;
    struct Fall {
        const char* was;
        std::map<std::string, std::string> vorher;  // directory contents
        std::map<std::string, std::string> nachher;
    };
    // A companion ".alt-" keeps the old contents, ".neu-" holds new contents not yet renamed, and
    // ".leer-" records that the file did not exist before. A ".neu-" that is still there means the
    // set is incomplete and the old state returns; without one, the renames were finished and the
    // new files stay.
    const Fall faelle[] = {
        {"killed after the first rename: the old plan comes back",
         {{"NET1.KNT", "neu1"},
          {".NET1.KNT.alt-K00000000001", "alt1"},
          {"NET1.ZGR", "alt2"},
          {".NET1.ZGR.alt-K00000000001", "=NET1.ZGR"},
          {".NET1.ZGR.neu-K00000000001", "neu2"},
          {".NET1.FIX.leer-K00000000001", ""},
          {".NET1.FIX.neu-K00000000001", "neu3"}},
         {{"NET1.KNT", "alt1"}, {"NET1.ZGR", "alt2"}}},
        {"killed before the second file's new contents got their name: nothing was renamed",
         {{"NET1.KNT", "alt1"},
          {".NET1.KNT.alt-K00000000001", "=NET1.KNT"},
          {".NET1.KNT.neu-K00000000001", "neu1"},
          {"NET1.ZGR", "alt2"},
          {".NET1.ZGR.alt-K00000000001", "=NET1.ZGR"}},
         {{"NET1.KNT", "alt1"}, {"NET1.ZGR", "alt2"}}},
        {"killed after the last rename: the new plan stays",
         {{"NET1.KNT", "neu1"},
          {"NET1.ZGR", "neu2"},
          {".NET1.ZGR.alt-K00000000001", "alt2"},
          {"NET1.FIX", "neu3"},
          {".NET1.FIX.leer-K00000000001", ""}},
         {{"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}, {"NET1.FIX", "neu3"}}},
        {"killed before any rename",
         {{"NET1.KNT", "alt1"}, {".NET1.KNT.alt-K00000000001", "=NET1.KNT"}, {".NET1.KNT.neu-K00000000001", "neu1"}},
         {{"NET1.KNT", "alt1"}}},
        {"another name of the form is no companion",
         {{"NET1.KNT", "alt1"}, {".NET1.KNT.alt-kurz", "x"}, {".NET1.KNT.bak-K00000000001", "y"}},
         {{"NET1.KNT", "alt1"}, {".NET1.KNT.alt-kurz", "x"}, {".NET1.KNT.bak-K00000000001", "y"}}},
    };
    for (const Fall& f : faelle) {
        // Each case needs an empty directory, or leftovers of the previous one would be taken for
        // companions.
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        // Companions first, as a save makes them; "=NAME" is a second name of NAME.
        for (const auto& [name, inhalt] : f.vorher)
            if (!inhalt.starts_with("=")) Anlegen(name, inhalt);
        // A hard link needs an existing target. The map sorts names with a leading dot before
        // "NET1.KNT", so linking in the same pass would come too early.
        for (const auto& [name, inhalt] : f.vorher)
            if (inhalt.starts_with("=")) fs::create_hard_link(inhalt.substr(1), name);
        // One file of the set is named, yet the companions of the others are settled with it.
        UnterbrocheneSicherungenBeenden("NET1.KNT");
        std::map<std::string, std::string> nachher;
        for (const std::string& n : Namen()) nachher[n] = DateiInhalt(n);
        EXPECT_EQ(nachher, f.nachher) << f.was;
    }
}

TEST(SicheresSchreiben, UnterbrocheneSicherungEinesLaufendenProgrammsBleibt) {
    test::Arbeitsverzeichnis dir;
    Anlegen(".NET1.KNT.alt-K00000000001", "alt1");
    Anlegen("NET1.KNT", "neu1");
    Anlegen(".NET1.ZGR.leer-K00000000001");
    Anlegen(".NET1.ZGR.neu-K00000000001", "neu2");
    fs::create_symlink("NET1.KNT", ".NET1.FIX.neu-K00000000002");  // planted: never followed
    const int fd = ::open(".NET1.ZGR.neu-K00000000001", O_RDONLY);
    ASSERT_GE(fd, 0);
    // The lock on the ".neu-" file marks the save as still running. flock ties a lock to the open
    // file, not to the process, so another open within this same program meets it as well.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as the program that is still saving holds it
    const std::vector<std::string> vorher = Namen();
    UnterbrocheneSicherungenBeenden("NET1.KNT");
    EXPECT_EQ(Namen(), vorher);
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu1");
    ::close(fd);  // the program ended without finishing
    UnterbrocheneSicherungenBeenden("NET1.KNT");
    // Once the lock is gone, the remaining ".neu-" leads back to the old state: KNT gets its old
    // contents, and ZGR, marked ".leer-", does not exist. The planted link is left alone.
    EXPECT_EQ(Namen(), (std::vector<std::string>{".NET1.FIX.neu-K00000000002", "NET1.KNT"}));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alt1");
    if (::geteuid() != 0) return;
    Anlegen(".NET1.KNT.neu-K00000000003", "fremd");  // another user's are not ours to finish
    // These two look like an interrupted save of NET1.KNT. If the owner were ignored, "fremd"
    // would be put in its place.
    Anlegen(".NET1.KNT.alt-K00000000003", "fremd");
    ASSERT_EQ(::chown(".NET1.KNT.neu-K00000000003", 65534, 65534), 0);
    ASSERT_EQ(::chown(".NET1.KNT.alt-K00000000003", 65534, 65534), 0);
    UnterbrocheneSicherungenBeenden("NET1.KNT");
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alt1");
    EXPECT_TRUE(fs::exists(".NET1.KNT.neu-K00000000003"));
}

TEST(SicheresSchreiben, EigeneVerknuepfungWirdVerfolgtFremdeNicht) {
    test::Arbeitsverzeichnis dir;
    fs::create_directory("daten");
    Anlegen("daten/echt.knt", "alt");
    // Renaming over the link itself would turn it into a regular file and leave daten/echt.knt
    // with the old contents.
    fs::create_symlink("daten/echt.knt", "NET1.KNT");
    EXPECT_TRUE(DateiSchreibenSicher("NET1.KNT", "neu"));
    EXPECT_TRUE(fs::is_symlink("NET1.KNT"));  // the link stays, its file is replaced
    EXPECT_EQ(DateiInhalt("daten/echt.knt"), "neu");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "daten"}));
    // Here the save has to create the target of the link, as there is no file to replace yet.
    fs::create_symlink("daten/neu.knt", "NET2.KNT");  // pointing nowhere yet
    EXPECT_TRUE(DateiSchreibenSicher("NET2.KNT", "zwei"));
    EXPECT_EQ(DateiInhalt("daten/neu.knt"), "zwei");

    if (::geteuid() != 0) GTEST_SKIP() << "eine Verknuepfung eines anderen Benutzers kann nur root anlegen";
    Anlegen("opfer", "fremd");
    fs::create_symlink("opfer", "NET3.KNT");
    // The link changes its owner while opfer keeps its own, so the refusal below can only come
    // from the link.
    ASSERT_EQ(::lchown("NET3.KNT", 65534, 65534), 0);
    int fehler = 0;
    EXPECT_FALSE(DateiSchreibenSicher("NET3.KNT", "boese", &fehler));
    EXPECT_EQ(fehler, FehlerFremdeVerknuepfung);
    EXPECT_EQ(DateiInhalt("opfer"), "fremd");
    // Reading follows the same rule: the other user's link shows nothing.
    std::string gelesen;
    fehler = 0;
    EXPECT_FALSE(DateiLesen("NET3.KNT", gelesen, &fehler));
    EXPECT_EQ(fehler, FehlerFremdeVerknuepfung);
    EXPECT_TRUE(gelesen.empty());
    EXPECT_TRUE(DateiLesen("NET1.KNT", gelesen));  // the user's own link is followed
    EXPECT_EQ(gelesen, "neu");
}

TEST(SicheresSchreiben, VerknuepfungAnDerStelleDerFrueherenNeuenDateiLenktNichtUm) {
    test::Arbeitsverzeichnis dir;
    Anlegen("opfer", "nicht anfassen");
    ::chmod("opfer", 0600);
    Anlegen("NET1.KNT", "alt");
    ::chmod("NET1.KNT", 0644);
    // If a save opened its new file through one of these links, the text would land in opfer.
    // Copying the rights of NET1.KNT would also turn 0600 into 0644, which the last check would
    // show.
    fs::create_symlink("opfer", "NET1.KNT.vq-neu");
    fs::create_symlink("opfer", ".NET1.KNT.neu-AAAAAA");
    EXPECT_TRUE(DateiSchreibenSicher("NET1.KNT", "neu"));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu");
    EXPECT_EQ(DateiInhalt("opfer"), "nicht anfassen");
    struct stat st {};
    ASSERT_EQ(::stat("opfer", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // nor are its rights widened
}

TEST(SicheresSchreiben, GrenzeDerDateigroesseIstWieEineVollePlatte) {
    test::Arbeitsverzeichnis dir;
    // Writing past the limit raises SIGXFSZ, which by default ends the program; the write returns
    // EFBIG only when that signal does not.
    DateigrenzeOhneSignal();  // as every program does
    Anlegen("NET1.KNT", "alt");
    struct rlimit alt {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    struct rlimit klein = alt;
    // Only the soft limit is lowered, so it can be raised again without special rights. 10000
    // bytes exceed 4096, so the write breaks off partway.
    klein.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    int fehler = 0;
    const bool gut = DateiSchreibenSicher("NET1.KNT", std::string(10000, 'n'), &fehler);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    EXPECT_FALSE(gut);
    EXPECT_EQ(fehler, EFBIG);
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alt");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT"}));
}

// Files planted under names like those of a save's companions: finishing
// interrupted saves deletes or replaces no file of the directory for them.
TEST(SicheresSchreiben, GepflanzteBegleiterAendernKeineDatei) {
    test::Arbeitsverzeichnis dir;
    const std::map<std::string, std::string> dateien{
        {"NET1.KNT", "knt"}, {"NET1.ZGR", "zgr"}, {"GEHEIM.TXT", "geheim"}};
    // Taken at face value, a ".leer-" would delete its file and an ".alt-" would overwrite it with
    // planted text; the ".neu-" beside them makes the set look interrupted. In the third case the
    // mark ends in "!", which does not have the form of a Kennung.
    const std::vector<std::map<std::string, std::string>> faelle = {
        {{".GEHEIM.TXT.leer-K00000000009", ""}, {".NET1.KNT.neu-K00000000009", "x"}},
        {{".GEHEIM.TXT.alt-K00000000009", "gepflanzt"}, {".NET1.KNT.neu-K00000000009", "x"}},
        {{".NET1.KNT.alt-K0000000000!", "gepflanzt"}, {".NET1.ZGR.neu-K0000000000!", "x"}},
        {{".NET1.KNT.leer-K00000000009", ""},
         {".NET1.ZGR.neu-K00000000009", "x"},
         {".NET1.ZGR.alt-K00000000009", "zgr"}},
        {{".NET1.KNT.alt-K00000000009", "gepflanzt"},
         {".NET1.ZGR.alt-K00000000009", "zgr"},
         {".NET1.ZGR.neu-K00000000009", "x"}},
    };
    for (const auto& gepflanzt : faelle) {
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        for (const auto& [name, inhalt] : dateien) Anlegen(name, inhalt);
        for (const auto& [name, inhalt] : gepflanzt) Anlegen(name, inhalt);
        UnterbrocheneSicherungenBeenden("NET1.KNT");
        // A real save afterwards must still succeed despite the planted names. It writes the
        // contents the file already had, so the comparison with dateien holds for it too.
        ASSERT_TRUE(DateiSchreibenSicher("NET1.ZGR", "zgr"));
        for (const auto& [name, inhalt] : dateien) EXPECT_EQ(DateiInhalt(name), inhalt) << gepflanzt.begin()->first;
    }
}
