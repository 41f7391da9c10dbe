#include "plattform/dateien.hpp"
#include "plattform/dateisuche.hpp"
#include "plattform/pfade.hpp"
#include "plattform/sicheresschreiben.hpp"
#include "plattform/umgebung.hpp"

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
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "plattform/cp437.hpp"
#include "plattform/plattform.hpp"
#include "plattform/textdatei.hpp"
#include "tests/hilfe/testhilfe.hpp"

using namespace vq;
namespace fs = std::filesystem;
using vq::test::DateiInhalt;
using vq::test::Ortszeit;

namespace {

void Anlegen(const std::string& pfad, const std::string& inhalt = "") { std::ofstream(pfad, std::ios::binary) << inhalt; }

// All entries of a search, name -> attribute, in the order found.
std::vector<std::pair<std::string, int>> Suche(const std::string& muster, std::uint8_t attribute) {
    std::vector<std::pair<std::string, int>> funde;
    Dateisuche s;
    if (!s.Erste(muster, attribute)) return funde;
    do funde.emplace_back(s.Eintrag().name, s.Eintrag().attribut);
    while (s.Naechste());
    return funde;
}

int AttributVon(const std::vector<std::pair<std::string, int>>& funde, const std::string& name) {
    for (const auto& [n, a] : funde)
        if (n == name) return a;
    return -1;
}

}  // namespace

TEST(Dateien, NativerPfad) {
    const std::map<std::string, std::string> faelle = {
        {"C:\\NETZ\\NETA1234.KNT", "/NETZ/NETA1234.KNT"},
        {"KALENDER.95", "KALENDER.95"},
        {"d:daten\\x.dat", "daten/x.dat"},
        {"netz/unter\\NET1.ZGR", "netz/unter/NET1.ZGR"},
        {"C:", ""},
        {"", ""},
        {"1:x", "1:x"},  // only a letter is a drive
        // A directory written with "/" and completed with "\": one separator.
        {"net/\\NETS.001", "net/NETS.001"},
        {"kal/\\D\\KALENDER.28", "kal/D/KALENDER.28"},
        {"C:\\\\srv//daten\\/", "/srv/daten/"},
    };
    for (const auto& [dos, nativ] : faelle) EXPECT_EQ(NativerPfad(dos), nativ) << dos;
}

TEST(Dateien, VerzeichnisseWieSieGezeigtWerden) {
    EXPECT_EQ(VerzeichnisAnzeige("KALENDER\\D\\"), "KALENDER/D/");
    EXPECT_EQ(VerzeichnisAnzeige(""), "./");
    EXPECT_EQ(VerzeichnisAnzeige("C:"), "./");
    EXPECT_EQ(VerzeichnisTeil("KALENDER\\D\\KALENDER.26"), "KALENDER\\D\\");
    EXPECT_EQ(VerzeichnisTeil("netz/NET1.KNT"), "netz/");
    EXPECT_EQ(VerzeichnisTeil("KALENDER.26"), "");
    EXPECT_EQ(VerzeichnisTeil("C:KALENDER.26"), "C:");
    EXPECT_EQ(PfadGekuerzt("kal/D/", 10), "kal/D/");
    EXPECT_EQ(PfadGekuerzt("/home/anna/kal/D/", 10), ".../kal/D/");
    EXPECT_EQ(PfadGekuerzt("/home/anna/kal/D/", 2), "D/");
}

TEST(Dateien, FehlendesVerzeichnisEinerDatei) {
    vq::test::Arbeitsverzeichnis wd;
    fs::create_directories("netz/alt");
    EXPECT_EQ(FehlendesVerzeichnis("NETZ\\NET1.KNT"), "") << "found without regard to case";
    EXPECT_EQ(FehlendesVerzeichnis("netz\\alt\\NET1.KNT"), "");
    EXPECT_EQ(FehlendesVerzeichnis("KALENDER.95"), "");
    EXPECT_EQ(FehlendesVerzeichnis("netz\\neu\\NET1.KNT"), "netz/neu/");
    EXPECT_EQ(FehlendesVerzeichnis("C:\\DRUCK\\NET1.DRU"), "/DRUCK/");
    Anlegen("datei");
    EXPECT_EQ(FehlendesVerzeichnis("datei\\x"), "datei/") << "a file is no directory";
}

TEST(Dateien, LesenFindetNamenOhneGrossKlein) {
    test::Arbeitsverzeichnis dir;
    fs::create_directories("netz/alt");
    Anlegen("netz/alt/net1.knt", "Inhalt");
    std::string inhalt;
    EXPECT_TRUE(DateiLesen("C:NETZ\\ALT\\NET1.KNT", inhalt));
    EXPECT_EQ(inhalt, "Inhalt");
    EXPECT_EQ(VorhandenerPfad("Netz\\Alt\\Net1.Knt"), "netz/alt/net1.knt");
    EXPECT_TRUE(DateiExistiert("NETZ\\ALT\\NET1.KNT"));
    EXPECT_FALSE(DateiExistiert("NETZ\\ALT"));  // a directory is no file
    EXPECT_TRUE(VerzeichnisExistiert("NETZ\\ALT"));
    // Without any match the name stays as built.
    EXPECT_EQ(VorhandenerPfad("NETZ\\NEU.KNT"), "netz/NEU.KNT");
    int fehler = 0;
    EXPECT_FALSE(DateiLesen("FEHLT.KNT", inhalt, &fehler));
    EXPECT_EQ(fehler, ENOENT);
}

// The names in the current directory, sorted: what a save left behind.
std::vector<std::string> Namen() {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(".")) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

TEST(Dateien, SicheresSchreibenErsetztGanz) {
    test::Arbeitsverzeichnis dir;
    Anlegen("system.vq", "alt und lang");
    EXPECT_TRUE(DateiSchreibenSicher("SYSTEM.VQ", "neu"));
    EXPECT_EQ(DateiInhalt("system.vq"), "neu");  // the spelling on disk is kept
    EXPECT_TRUE(DateiSchreibenSicher("NEU.DAT", std::string("\0\r\n\xff", 4)));
    EXPECT_EQ(DateiInhalt("NEU.DAT"), std::string("\0\r\n\xff", 4));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NEU.DAT", "system.vq"}));  // nothing left beside them

    ::chmod("system.vq", 0640);
    EXPECT_TRUE(DateiSchreibenSicher("system.vq", "wieder"));
    struct stat st {};
    ASSERT_EQ(::stat("system.vq", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the rights of the replaced file stay

    const mode_t maske = ::umask(027);
    EXPECT_TRUE(DateiSchreibenSicher("GANZNEU.DAT", "x"));
    ::umask(maske);
    ASSERT_EQ(::stat("GANZNEU.DAT", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // a new file: what the umask allows
}

TEST(Dateien, SicheresSchreibenLaesstDieAlteDateiBeimFehler) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "die alten Daten");
    int fehler = 0;
    EXPECT_FALSE(DateiSchreibenSicher("FEHLT\\NET1.KNT", "neu", &fehler));
    EXPECT_EQ(fehler, ENOENT);
    fs::create_directory("NET1.ZGR");
    EXPECT_FALSE(DateiSchreibenSicher("NET1.ZGR", "neu", &fehler));
    EXPECT_EQ(fehler, EISDIR);
    ASSERT_EQ(::mkfifo("NET1.FIX", 0644), 0);
    EXPECT_FALSE(DateiSchreibenSicher("NET1.FIX", "neu", &fehler));
    EXPECT_EQ(fehler, FehlerKeineNormaleDatei);
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "die alten Daten");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.FIX", "NET1.KNT", "NET1.ZGR"}));
}

TEST(Dateien, ZusammengehoerigeDateienWerdenNurGemeinsamErsetzt) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "alte Aktivitaeten");
    fs::create_directory("NET1.ZGR");  // the second file cannot be written
    int fehler = 0;
    std::string welche;
    EXPECT_FALSE(DateienSchreibenSicher({{"NET1.KNT", "neu"}, {"NET1.ZGR", "neu"}, {"NET1.FIX", "neu"}}, &fehler, &welche));
    EXPECT_EQ(welche, "NET1.ZGR");
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alte Aktivitaeten");  // the first one is not replaced alone
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "NET1.ZGR"}));
    fs::remove("NET1.ZGR");
    EXPECT_TRUE(DateienSchreibenSicher({{"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}}));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu1");
    EXPECT_EQ(DateiInhalt("NET1.ZGR"), "neu2");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "NET1.ZGR"}));
}

namespace {
int umbenennungen = 0;
int umbenennungenBisFehler = 0;
// renameat that fails with EIO once the given number of renames succeeded.
int ScheiterndesUmbenennen(int a, const char* alt, int b, const char* neu) {
    if (umbenennungen++ == umbenennungenBisFehler) {
        errno = EIO;
        return -1;
    }
    return ::renameat(a, alt, b, neu);
}
}  // namespace

TEST(Dateien, MisslingtEinUmbenennenKommenDieSchonErsetztenZurueck) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "alte Aktivitaeten");
    Anlegen("NET1.ZGR", "alte Vorgaenger");  // NET1.FIX does not exist yet
    for (int bisFehler : {1, 2}) {
        umbenennungen = 0;
        umbenennungenBisFehler = bisFehler;
        ErsetzenDurch(ScheiterndesUmbenennen);
        int fehler = 0;
        std::string welche;
        std::vector<std::string> ersetzt{"vorher"};
        const bool gut = DateienSchreibenSicher({{"NET1.FIX", "neu0"}, {"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}}, &fehler,
                                                &welche, &ersetzt);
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

// What a program killed while it replaced NET1.KNT, .ZGR and .FIX leaves:
// the companions named with the set's Kennung "K00000000001".
TEST(Dateien, UnterbrocheneSicherungWirdBeendet) {
    test::Arbeitsverzeichnis dir;
    struct Fall {
        const char* was;
        std::map<std::string, std::string> vorher;  // directory contents
        std::map<std::string, std::string> nachher;
    };
    const Fall faelle[] = {
        {"killed after the first rename: the old plan comes back",
         {{"NET1.KNT", "neu1"}, {".NET1.KNT.alt-K00000000001", "alt1"}, {"NET1.ZGR", "alt2"},
          {".NET1.ZGR.alt-K00000000001", "alt2"}, {".NET1.ZGR.neu-K00000000001", "neu2"},
          {".NET1.FIX.leer-K00000000001", ""}, {".NET1.FIX.neu-K00000000001", "neu3"}},
         {{"NET1.KNT", "alt1"}, {"NET1.ZGR", "alt2"}}},
        {"killed after the last rename: the new plan stays",
         {{"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}, {".NET1.ZGR.alt-K00000000001", "alt2"}, {"NET1.FIX", "neu3"},
          {".NET1.FIX.leer-K00000000001", ""}},
         {{"NET1.KNT", "neu1"}, {"NET1.ZGR", "neu2"}, {"NET1.FIX", "neu3"}}},
        {"killed before any rename",
         {{"NET1.KNT", "alt1"}, {".NET1.KNT.alt-K00000000001", "alt1"}, {".NET1.KNT.neu-K00000000001", "neu1"}},
         {{"NET1.KNT", "alt1"}}},
        {"another name of the form is no companion",
         {{"NET1.KNT", "alt1"}, {".NET1.KNT.alt-kurz", "x"}, {".NET1.KNT.bak-K00000000001", "y"}},
         {{"NET1.KNT", "alt1"}, {".NET1.KNT.alt-kurz", "x"}, {".NET1.KNT.bak-K00000000001", "y"}}},
    };
    for (const Fall& f : faelle) {
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        for (const auto& [name, inhalt] : f.vorher) Anlegen(name, inhalt);
        UnterbrocheneSicherungenBeenden("NET1.KNT");
        std::map<std::string, std::string> nachher;
        for (const std::string& n : Namen()) nachher[n] = DateiInhalt(n);
        EXPECT_EQ(nachher, f.nachher) << f.was;
    }
}

TEST(Dateien, UnterbrocheneSicherungEinesLaufendenProgrammsBleibt) {
    test::Arbeitsverzeichnis dir;
    Anlegen("NET1.KNT", "neu1");
    Anlegen(".NET1.KNT.alt-K00000000001", "alt1");
    Anlegen(".NET1.ZGR.neu-K00000000001", "neu2");
    fs::create_symlink("NET1.KNT", ".NET1.FIX.neu-K00000000002");  // planted: never followed
    const int fd = ::open(".NET1.ZGR.neu-K00000000001", O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as the program that is still saving holds it
    const std::vector<std::string> vorher = Namen();
    UnterbrocheneSicherungenBeenden("NET1.KNT");
    EXPECT_EQ(Namen(), vorher);
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu1");
    ::close(fd);  // the program ended without finishing
    UnterbrocheneSicherungenBeenden("NET1.KNT");
    EXPECT_EQ(Namen(), (std::vector<std::string>{".NET1.FIX.neu-K00000000002", "NET1.KNT"}));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alt1");
    if (::geteuid() != 0) return;
    Anlegen(".NET1.KNT.neu-K00000000003", "fremd");  // another user's are not ours to finish
    Anlegen(".NET1.KNT.alt-K00000000003", "fremd");
    ASSERT_EQ(::chown(".NET1.KNT.neu-K00000000003", 65534, 65534), 0);
    ASSERT_EQ(::chown(".NET1.KNT.alt-K00000000003", 65534, 65534), 0);
    UnterbrocheneSicherungenBeenden("NET1.KNT");
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "alt1");
    EXPECT_TRUE(fs::exists(".NET1.KNT.neu-K00000000003"));
}

TEST(Dateien, EigeneVerknuepfungWirdVerfolgtFremdeNicht) {
    test::Arbeitsverzeichnis dir;
    fs::create_directory("daten");
    Anlegen("daten/echt.knt", "alt");
    fs::create_symlink("daten/echt.knt", "NET1.KNT");
    EXPECT_TRUE(DateiSchreibenSicher("NET1.KNT", "neu"));
    EXPECT_TRUE(fs::is_symlink("NET1.KNT"));  // the link stays, its file is replaced
    EXPECT_EQ(DateiInhalt("daten/echt.knt"), "neu");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"NET1.KNT", "daten"}));
    fs::create_symlink("daten/neu.knt", "NET2.KNT");  // pointing nowhere yet
    EXPECT_TRUE(DateiSchreibenSicher("NET2.KNT", "zwei"));
    EXPECT_EQ(DateiInhalt("daten/neu.knt"), "zwei");

    if (::geteuid() != 0) GTEST_SKIP() << "eine Verknuepfung eines anderen Benutzers kann nur root anlegen";
    Anlegen("opfer", "fremd");
    fs::create_symlink("opfer", "NET3.KNT");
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

TEST(Dateien, VerknuepfungAnDerStelleDerFrueherenNeuenDateiLenktNichtUm) {
    test::Arbeitsverzeichnis dir;
    Anlegen("opfer", "nicht anfassen");
    ::chmod("opfer", 0600);
    Anlegen("NET1.KNT", "alt");
    ::chmod("NET1.KNT", 0644);
    fs::create_symlink("opfer", "NET1.KNT.vq-neu");
    fs::create_symlink("opfer", ".NET1.KNT.neu-AAAAAA");
    EXPECT_TRUE(DateiSchreibenSicher("NET1.KNT", "neu"));
    EXPECT_EQ(DateiInhalt("NET1.KNT"), "neu");
    EXPECT_EQ(DateiInhalt("opfer"), "nicht anfassen");
    struct stat st {};
    ASSERT_EQ(::stat("opfer", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // nor are its rights widened
}

TEST(Dateien, NurNormaleDateienWerdenGelesen) {
    test::Arbeitsverzeichnis dir;
    ASSERT_EQ(::mkfifo("rohr", 0644), 0);
    fs::create_directory("verz");
    Anlegen("gross", std::string(1001, 'x'));
    Anlegen("passt", std::string(1000, 'x'));
    struct Fall {
        const char* name;
        int fehler;
    };
    for (const Fall& f : {Fall{"rohr", FehlerKeineNormaleDatei}, Fall{"/dev/zero", FehlerKeineNormaleDatei},
                          Fall{"/dev/null", FehlerKeineNormaleDatei}, Fall{"verz", EISDIR}, Fall{"gross", FehlerZuGross}}) {
        std::string inhalt = "vorher";
        int fehler = 0;
        EXPECT_FALSE(DateiLesen(f.name, inhalt, &fehler, 1000)) << f.name;
        EXPECT_EQ(fehler, f.fehler) << f.name;
    }
    std::string inhalt;
    EXPECT_TRUE(DateiLesen("passt", inhalt, nullptr, 1000));
    EXPECT_EQ(inhalt.size(), 1000u);
    EXPECT_EQ(FehlerText(EACCES), "Keine Berechtigung");
}

// The reasons a user meets with long names, busy or full systems are told
// in German, never in the system's English words.
TEST(Dateien, FehlertexteSindDeutsch) {
    test::Arbeitsverzeichnis dir;
    int fehler = 0;
    EXPECT_FALSE(VerzeichnisAnlegen(std::string(300, 'x'), &fehler));
    EXPECT_EQ(FehlerText(fehler), "Name zu lang");
    for (const int e : {ENAMETOOLONG, ENOTEMPTY, EBUSY, ETXTBSY, EXDEV, ENFILE, ENOMEM, EINVAL, ENXIO, EAGAIN,
                        EMLINK, ENODEV, ESTALE}) {
        const std::string text = FehlerText(e);
        EXPECT_EQ(text.find(std::strerror(e)), std::string::npos) << text;
        EXPECT_FALSE(text.empty()) << e;
    }
}

// The reasons are shown on the text screen: code page 437, never UTF-8.
TEST(Dateien, FehlertexteInCodepage437) {
    EXPECT_EQ(FehlerText(ENXIO), "Gerät nicht vorhanden"_cp);
    EXPECT_EQ(FehlerText(ENODEV), "Gerät nicht vorhanden"_cp);
    EXPECT_EQ(FehlerText(EBUSY), "Datei oder Gerät wird gerade benutzt"_cp);
    std::vector<int> codes = {FehlerKeineNormaleDatei, FehlerZuGross, FehlerFremdeVerknuepfung};
    for (int e = 1; e < 134; ++e) codes.push_back(e);
    for (const int e : codes) {
        const std::string text = FehlerText(e);
        const bool nurAscii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        EXPECT_TRUE(nurAscii || !GueltigesUtf8(text)) << e << ": " << text;
    }
}

TEST(Dateien, GrenzeDerDateigroesseIstWieEineVollePlatte) {
    test::Arbeitsverzeichnis dir;
    DateigrenzeOhneSignal();  // as every program does
    Anlegen("NET1.KNT", "alt");
    struct rlimit alt {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    struct rlimit klein = alt;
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

TEST(Dateien, DateisucheGibtGrosseDateienMitIhrerGanzenGroesse) {
    test::Arbeitsverzeichnis dir;
    Anlegen("GROSS.DAT", "");
    fs::resize_file("GROSS.DAT", 3221225472ULL);  // sparse: takes no disk space
    Dateisuche suche;
    ASSERT_TRUE(suche.Erste("GROSS.DAT", 0));
    EXPECT_EQ(suche.Eintrag().groesse, 3221225472LL);
}

TEST(Dateien, MusterPasst) {
    struct Fall {
        const char* name;
        const char* muster;
        bool passt;
    };
    const Fall faelle[] = {
        {"README", "*.*", true},       {"NET1.KNT", "*.*", true},      {".profil", "*.*", true},
        {"NET7.012", "NET7.0??", true}, {"NET7.01", "NET7.0??", true}, {"NET7.1234", "NET7.0??", false},
        {"NET7.0123", "NET7.0??", false}, {"NET1.KNT", "*.KNT", true}, {"net1.knt", "*.KNT", true},
        {"NET1.KNTX", "*.KNT", false},  {"NET1", "*.KNT", false},       {"A", "?", true},
        {"AB", "?", false},             {"A.B", "*", true},             {"NETA1234.KNT", "NET*.KNT", true},
        {"KALENDER.95", "KALENDER.9?", true}, {"KALENDER.85", "KALENDER.9?", false},
        {"README", "*.", true},         {"A.B", "*.", false},           {"ABC", "A?C", true},
        {"AC", "A?C", false},           {"archiv.tar.gz", "*.GZ", true}, {"NET1.KNT", "NET2.KNT", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MusterPasst(f.name, f.muster), f.passt) << f.name << " ~ " << f.muster;
}

TEST(Dateien, DateisucheNachAttributen) {
    test::Arbeitsverzeichnis dir;
    fs::create_directory("unter");
    Anlegen("datei.txt", "12345");
    Anlegen(".versteckt");
    ASSERT_EQ(::mkfifo("rohr", 0644), 0);

    auto normal = Suche("*.*", 0);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].first, "datei.txt");
    EXPECT_EQ(normal[0].second, AttrArchiv);

    auto alle = Suche("*.*", AttrVerzeichnis | AttrVersteckt | AttrSystem);
    ASSERT_GE(alle.size(), 6u);
    EXPECT_EQ(alle[0].first, ".");
    EXPECT_EQ(alle[1].first, "..");
    EXPECT_EQ(AttributVon(alle, "unter"), AttrVerzeichnis);
    EXPECT_EQ(AttributVon(alle, ".versteckt"), AttrVersteckt | AttrArchiv);
    EXPECT_EQ(AttributVon(alle, "rohr"), AttrSystem);
    EXPECT_EQ(AttributVon(alle, "datei.txt"), AttrArchiv);

    EXPECT_EQ(AttributVon(Suche("*.*", AttrVerzeichnis), "rohr"), -1);
    EXPECT_EQ(AttributVon(Suche("*.*", AttrVerzeichnis), ".versteckt"), -1);
    EXPECT_TRUE(Suche("*.KNT", 0xFF).empty());
}

TEST(Dateien, DateisucheGibtGroesseUndZeit) {
    test::Arbeitsverzeichnis dir;
    fs::create_directory("unter");
    Anlegen("unter/Netz.Knt", std::string(1234, 'x'));
    const long long t = Ortszeit(1995, 3, 14, 9, 30, 11);
    const timespec zeiten[2] = {{static_cast<time_t>(t), 0}, {static_cast<time_t>(t), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "unter/Netz.Knt", zeiten, 0), 0);
    Dateisuche s;
    ASSERT_TRUE(s.Erste("C:UNTER\\*.KNT", 0));
    EXPECT_EQ(s.Eintrag().name, "Netz.Knt");
    EXPECT_EQ(s.Eintrag().groesse, 1234);
    EXPECT_EQ(s.Eintrag().datumZeit, DosDatumZeit(t));
    EXPECT_FALSE(s.Naechste());
}

TEST(Dateien, NurLesenFuerNichtBeschreibbares) {
    if (::geteuid() == 0) GTEST_SKIP() << "root darf jede Datei schreiben";
    test::Arbeitsverzeichnis dir;
    Anlegen("fest.txt");
    ::chmod("fest.txt", 0444);
    EXPECT_EQ(AttributVon(Suche("*.*", 0), "fest.txt"), AttrNurLesen | AttrArchiv);
}

TEST(Dateien, DosDatumZeitPacken) {
    // Date: year-1980 in 7 bits, month in 4, day in 5; time: hour 5, minute 6, seconds/2 in 5.
    const std::uint32_t erwartet = ((15u << 9 | 3u << 5 | 14u) << 16) | (9u << 11 | 30u << 5 | 5u);
    EXPECT_EQ(DosDatumZeit(Ortszeit(1995, 3, 14, 9, 30, 11)), erwartet);
    EXPECT_EQ(DosDatumZeit(Ortszeit(2024, 12, 31, 23, 59, 58)),
              ((44u << 9 | 12u << 5 | 31u) << 16) | (23u << 11 | 59u << 5 | 29u));
    EXPECT_EQ(DosDatumZeit(Ortszeit(1975, 6, 1, 12, 0, 0)), (1u << 5 | 1u) << 16);  // before 1980: 1.1.1980
}

TEST(Dateien, VerzeichnisseUndPlatz) {
    test::Arbeitsverzeichnis dir;
    EXPECT_TRUE(VerzeichnisAnlegen("C:NETZ\\A\\B\\"));
    EXPECT_TRUE(fs::is_directory("NETZ/A/B"));
    EXPECT_TRUE(VerzeichnisAnlegen("NETZ\\A"));  // already there
    Anlegen("datei");
    int fehler = 0;
    EXPECT_FALSE(VerzeichnisAnlegen("datei", &fehler));
    EXPECT_EQ(fehler, ENOTDIR);

    EXPECT_TRUE(VerzeichnisWechseln("netz\\a"));  // found without case
    EXPECT_EQ(AktuellesVerzeichnis(), fs::canonical(dir.pfad).string() + "/NETZ/A");
    EXPECT_FALSE(VerzeichnisWechseln("FEHLT", &fehler));
    EXPECT_EQ(fehler, ENOENT);
    EXPECT_TRUE(VerzeichnisWechseln(""));  // stays

    std::uint64_t frei = 0, gesamt = 0;
    EXPECT_TRUE(PlattenPlatz("", frei, gesamt));
    EXPECT_GT(gesamt, 0u);
    EXPECT_LE(frei, gesamt);
    EXPECT_FALSE(PlattenPlatz("FEHLT\\X", frei, gesamt));
}

TEST(Dateien, LoeschenUmbenennenUndUmgebung) {
    test::Arbeitsverzeichnis dir;
    Anlegen("net1.alt", "x");
    EXPECT_TRUE(DateiUmbenennen("NET1.ALT", "NET1.NEU"));
    EXPECT_TRUE(fs::exists("NET1.NEU"));
    EXPECT_FALSE(fs::exists("net1.alt"));
    EXPECT_TRUE(DateiLoeschen("net1.neu"));
    int fehler = 0;
    EXPECT_FALSE(DateiLoeschen("NET1.NEU", &fehler));
    EXPECT_EQ(fehler, ENOENT);

    ::setenv("VQ_TESTWERT", "C:\\TEMP", 1);
    EXPECT_EQ(UmgebungsWert("VQ_TESTWERT"), "C:\\TEMP");
    ::unsetenv("VQ_TESTWERT");
    EXPECT_EQ(UmgebungsWert("VQ_TESTWERT"), "");
    EXPECT_GT(SpeicherFrei(), 0u);
}
