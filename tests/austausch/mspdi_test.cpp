// Microsoft Project XML out and in: what the export holds, the way back to
// the same plan files, what the import leaves out and says so, the files
// TaskJuggler writes, and the faults of an XML file.
#include "austausch/mspdi.hpp"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>

#include "tests/austausch/austauschtesthilfe.hpp"

namespace vq {
namespace {

using test::Austauschtest;
using test::Lauf;

// The same header opens the imported CSV texts and the expected CSV exports, so its column names,
// their order and the CR LF must match what the program reads as well as what it writes.
std::string Kopf() {
    return "Nr;Bezeichnung;Dauer;Vorgaenger;FruehesterBeginn;SpaetestesEnde;Zusatztext;Arbeitsmittel\r\n";
}

// Looks a task up by its UID among the direct children of Tasks, not by its position, so other
// tasks in the export do not shift the checks.
pugi::xml_node Vorgang(const pugi::xml_document& d, int uid) {
    for (pugi::xml_node t : d.child("Project").child("Tasks").children("Task"))
        if (t.child("UID").text().as_int() == uid) return t;
    // An empty pugixml node can be asked on: its children are empty too, their text is "" and
    // as_int gives 0. A missing task therefore shows up as failed comparisons and not as a crash.
    return {};
}

// The plan goes in as CSV and comes out as XML, which pugixml parses here independently of the
// exporter. Activity 1 has only an earliest start, 2 only a latest end and 3 both, so each way of
// writing a date limit occurs once.
TEST_F(Austauschtest, MspdiExportHaeltVorgaengeVerknuepfungenVorgabenUndKalender) {
    DateiSchreibenSicher("plan.csv", Kopf() +
                                         "1;Planung;3;;2027-01-04;;Zeile eins | Zeile zwei;Kran\r\n"
                                         "2;Bau;4;1;;2027-01-29;;Kran,Team\r\n3;Zaun;2;1;2027-01-05;2027-02-26;;\r\n");
    ASSERT_EQ(Starten({"--import", "plan.csv", "M"}).code, 0);
    const Lauf l = Starten({"--export", "M", "--format", "mspdi"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(l.aus.c_str()));
    EXPECT_EQ(std::string(d.child("Project").child("Title").text().get()), "Import M");
    const pugi::xml_node a1 = Vorgang(d, 1), a2 = Vorgang(d, 2), a3 = Vorgang(d, 3);
    EXPECT_STREQ(a1.child("Name").text().get(), "Planung");
    // Durations are written in working hours of an eight-hour day: 3 days * 8 hours = 24 hours.
    EXPECT_STREQ(a1.child("Duration").text().get(), "PT24H0M0S");
    EXPECT_STREQ(a1.child("Start").text().get(), "2027-01-04T08:00:00");
    // 6 January is off: three working days end on the 7th.
    EXPECT_STREQ(a1.child("Finish").text().get(), "2027-01-07T17:00:00");
    // Type 4 is "start no earlier than" and type 7 "finish no later than". A task holds one
    // ConstraintType, so activity 3, which has both limits, gives it to the earliest start and
    // carries its latest end as Deadline.
    EXPECT_EQ(a1.child("ConstraintType").text().as_int(), 4);
    EXPECT_STREQ(a1.child("ConstraintDate").text().get(), "2027-01-04T08:00:00");
    // The " | " inside the CSV field separates text lines; in Notes it has become a line feed.
    EXPECT_STREQ(a1.child("Notes").text().get(), "Zeile eins\nZeile zwei");
    EXPECT_EQ(a1.child("Critical").text().as_int(), 1);
    EXPECT_EQ(a2.child("ConstraintType").text().as_int(), 7);
    EXPECT_STREQ(a2.child("PredecessorLink").child("PredecessorUID").text().get(), "1");
    EXPECT_EQ(a2.child("PredecessorLink").child("Type").text().as_int(), 1);
    EXPECT_EQ(a3.child("ConstraintType").text().as_int(), 4);
    EXPECT_STREQ(a3.child("Deadline").text().get(), "2027-02-26T17:00:00");
    // After Planung the way through Bau takes 4 days and the way through Zaun 2, so Zaun has slack
    // while Planung is critical.
    EXPECT_EQ(a3.child("Critical").text().as_int(), 0);
    EXPECT_GT(a3.child("TotalSlack").text().as_llong(), 0);
    // Slack is counted in tenths of a minute. A working day is 8 * 60 * 10 = 4800 of them, and the
    // remainder 0 shows that only whole days are written.
    EXPECT_EQ(a3.child("TotalSlack").text().as_llong() % 4800, 0);
    int zuordnungen = 0;
    for ([[maybe_unused]] pugi::xml_node z : d.child("Project").child("Assignments").children("Assignment"))
        ++zuordnungen;
    // One assignment per pair of activity and resource: Kran for activity 1, Kran and Team for
    // activity 2, none for activity 3.
    EXPECT_EQ(zuordnungen, 3);
    // The day off must also stand in the exported calendar, or a reader of the file would reckon
    // another finish than the one written. The loop keeps a match once found, since the exception
    // may stand anywhere in the list.
    bool dreikoenig = false;
    for (pugi::xml_node e :
         d.child("Project").child("Calendars").child("Calendar").child("Exceptions").children("Exception"))
        dreikoenig =
            dreikoenig || std::string(e.child("TimePeriod").child("FromDate").text().get()) == "2027-01-06T00:00:00";
    EXPECT_TRUE(dreikoenig);
}

// The export is laid out as pugixml saves a document: read back and saved
// again by pugixml it gives the same bytes, escapes included.
TEST(Mspdi, ExportIstSoGesetztWiePugixmlSpeichert) {
    Austauschplan plan;
    plan.nummer = "P&1";
    // The characters that need care in XML text, with a control character among them. The space
    // after \x01 ends the hex escape, which would otherwise swallow following hex digits.
    plan.bezeichnung = "Bau <Halle> \x01 \"7\" & 'Dach'";
    plan.beginn = "2027-01-04";
    plan.ende = "2027-01-20";
    plan.periodeVon = "2026-12-28";
    plan.periodeBis = "2027-01-10";
    plan.freieTage = {{"2027-01-01", 2}, {"2027-01-02", 1}, {"2027-01-06", 2}};
    Austauschaktivitaet a;
    a.nr = 1;
    a.name = "Planung & Bau\tTeil";
    a.dauer = 3;
    a.faz = "2027-01-04";
    a.fez = "2027-01-07";
    a.frueh = "2027-01-04";
    a.spaet = "2027-01-20";
    a.texte = {"a<b", "", "c>d"};
    a.arbeitsmittel = {"Kran", "Team & Co"};
    a.puffer = -2;
    plan.aktivitaeten.push_back(a);
    // The second activity reuses the same object: name, faz, fez, spaet and puffer stay as they
    // were, and only what is set or cleared below differs. With duration 0, no earliest start and
    // empty lists it takes the writer through its other branches.
    a.nr = 2;
    a.dauer = 0;
    a.frueh.clear();
    a.texte.clear();
    a.arbeitsmittel.clear();
    // There is no activity 7 in this plan. The writer is called directly here, without an import
    // before it, and its output must keep pugixml's layout even then.
    a.vorgaenger = {1, 7};
    plan.aktivitaeten.push_back(a);
    // The second round has no resources at all. Clearing the first activity is enough, because the
    // second one was added without any.
    for (const bool mitMitteln : {true, false}) {
        if (!mitMitteln) plan.aktivitaeten.front().arbeitsmittel.clear();
        const std::string text = MspdiSchreiben(plan);
        pugi::xml_document d;
        // parse_default drops the XML declaration. Without parse_declaration, save would put
        // pugixml's own default declaration in front, and the comparison would no longer test the
        // one in the export.
        ASSERT_TRUE(d.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration));
        std::ostringstream wieder;
        d.save(wieder, " ", pugi::format_default, pugi::encoding_utf8);
        EXPECT_EQ(wieder.str(), text);
        // pugixml writes control characters as two-digit decimal references, so \x01 has to appear
        // in this form.
        EXPECT_NE(text.find("&#01;"), std::string::npos);
        // An element without children is closed in itself, with a space before the slash as
        // pugixml writes it. It may appear only in the round without resources.
        EXPECT_EQ(text.find("<Resources />") != std::string::npos, !mitMitteln);
    }
}

// Comparing the plan files byte by byte catches any loss on the way through XML, in whichever
// field it happens. The seeds are fixed, so a failure can be repeated from the seed in the
// message.
TEST_F(Austauschtest, MspdiHinUndZurueckGibtDieselbenPlandateien) {
    for (unsigned saat = 11; saat <= 13; ++saat) {
        ZufallsplanSchreiben("Q", saat, 60);
        ASSERT_EQ(Starten({"--export", "Q", "--format", "mspdi", "-o", "q.xml"}).code, 0);
        // From the second seed on, plan R is already there from the round before, hence the switch
        // to replace it.
        const Lauf l = Starten({"--import", "q.xml", "R", "--ersetzen"});
        ASSERT_EQ(l.code, 0) << l.fehler;
        const auto quelle = Dateien("Q"), ziel = Dateien("R");
        for (const auto& [endung, bytes] : quelle)
            EXPECT_EQ(ziel.at(endung), bytes) << "Saat " << saat << ", ." << endung;
    }
}

TEST_F(Austauschtest, MspdiImportNenntWasEsAuslaesstUndRundet) {
    // The calendar takes off Sunday (DayType 1), Saturday (DayType 7) and 3 March. The tasks mix
    // what the import takes over with what it leaves out: a summary task, a duration of one and a
    // half days, a task with only start and finish, a foreign constraint, another link type and a
    // lag.
    DateiSchreibenSicher("fremd.xml", R"(<?xml version="1.0"?>
<Project xmlns="http://schemas.microsoft.com/project"><Title>Fremd</Title><MinutesPerDay>480</MinutesPerDay>
<CalendarUID>3</CalendarUID><Calendars><Calendar><UID>3</UID><WeekDays>
<WeekDay><DayType>1</DayType><DayWorking>0</DayWorking></WeekDay>
<WeekDay><DayType>7</DayType><DayWorking>0</DayWorking></WeekDay></WeekDays>
<Exceptions><Exception><TimePeriod><FromDate>2027-03-03T00:00:00</FromDate><ToDate>2027-03-03T23:59:00</ToDate></TimePeriod>
<DayWorking>0</DayWorking></Exception></Exceptions></Calendar></Calendars>
<Tasks>
<Task><UID>0</UID><Name>Projekt</Name><Summary>1</Summary></Task>
<Task><UID>1</UID><Name>Anfang</Name><Duration>PT12H0M0S</Duration><ConstraintType>4</ConstraintType>
 <ConstraintDate>2027-03-01T08:00:00</ConstraintDate></Task>
<Task><UID>2</UID><Name>Ohne Dauer</Name><Start>2027-03-02T08:00:00</Start><Finish>2027-03-08T17:00:00</Finish>
 <PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type></PredecessorLink>
 <PredecessorLink><PredecessorUID>0</PredecessorUID><Type>1</Type></PredecessorLink></Task>
<Task><UID>3</UID><Name>Fest</Name><Duration>PT8H0M0S</Duration><ConstraintType>2</ConstraintType>
 <ConstraintDate>2027-03-10T08:00:00</ConstraintDate>
 <PredecessorLink><PredecessorUID>1</PredecessorUID><Type>3</Type></PredecessorLink>
 <PredecessorLink><PredecessorUID>2</PredecessorUID><Type>1</Type><LinkLag>4800</LinkLag></PredecessorLink></Task>
</Tasks></Project>)");
    const Lauf l = Starten({"--import", "fremd.xml", "F"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    // Leaving something out is no failure: the exit code is 0 and each omission gets its own line
    // on the error stream. Twelve hours are 12 / 8 = 1.5 working days and are rounded up to 2.
    // Task 3 loses its constraint and both links, so only name and duration remain in the CSV
    // below.
    for (const char* hinweis : {"fremd.xml: Task UID 0: Sammelvorgang ausgelassen",
                                "fremd.xml: Task UID 1: Dauer PT12H0M0S auf 2 Arbeitstage aufgerundet",
                                "fremd.xml: Task UID 2: Verknüpfung mit dem ausgelassenen Vorgang 0 ausgelassen",
                                "fremd.xml: Task UID 3: ConstraintType 2 ausgelassen (nur 4 und 7 werden gelesen)",
                                "fremd.xml: Task UID 3: Verknüpfung mit 1 vom Typ 3 ausgelassen (nur Ende-Anfang)",
                                "fremd.xml: Task UID 3: Verknüpfung mit 2 mit Abstand 4800 ausgelassen"})
        EXPECT_NE(l.fehler.find(std::string("vq-plan: ") + hinweis + "\n"), std::string::npos) << hinweis << "\n"
                                                                                               << l.fehler;
    // Task 2 from Tuesday to the next Monday, the 3rd off in the file's calendar: four working days.
    EXPECT_EQ(Starten({"--export", "F", "--format", "csv"}).aus,
              Kopf() + "1;Anfang;2;;2027-03-01;;;\r\n2;Ohne Dauer;4;1;;;;\r\n3;Fest;1;;;;;\r\n");
}

TEST_F(Austauschtest, KaputtesXmlUndEntitaetenWerdenAbgewiesen) {
    // Each expected text is only the start of the message, so the parser's own wording after the
    // bracket stays open. In the second case &lol3; would grow to 4 * 5 = 20 copies of "lol"; the
    // document type is refused instead.
    const std::pair<std::string, std::string> faelle[] = {
        {"<?xml version=\"1.0\"?>\n<Project>\n<Tasks><Task><UID>1</UID><Name>A</Na", "Zeile 3: kein gültiges XML ("},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;\">"
         "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;\">]>\n<Project><Tasks><Task><UID>1</UID><Name>&lol3;</Name>"
         "<Duration>PT8H0M0S</Duration></Task></Tasks></Project>",
         "Element DOCTYPE: Dokumenttyp-Deklarationen und ihre Entitäten werden nicht gelesen"},
        {"<?xml version=\"1.0\"?><Plan/>", "Element Project fehlt: keine Microsoft-Project-XML-Datei"},
        {"<Project><Tasks><Task><UID>x</UID></Task></Tasks></Project>", "Task UID x: UID ist keine Nummer"},
        {"<Project><Tasks><Task><UID>4</UID><Duration>8 Stunden</Duration></Task></Tasks></Project>",
         "Task UID 4: Duration \"8 Stunden\" ist keine Dauer"},
    };
    for (const auto& [xml, meldung] : faelle) {
        DateiSchreibenSicher("k.xml", xml);
        const Lauf l = Starten({"--import", "k.xml", "K"});
        EXPECT_EQ(l.code, 1) << meldung;
        EXPECT_NE(l.fehler.find("vq-plan: k.xml: " + meldung), std::string::npos) << l.fehler;
        // A refused file must leave no trace: neither of these two files of plan K may exist after
        // the failed import.
        EXPECT_FALSE(DateiExistiert("NETZ/ASTK.DAT") || DateiExistiert("NETZ/NETK.KNT")) << meldung;
    }
}

// A task's texts as pugixml gives them: the first text of the first element
// of each name, character data sections included.
TEST(Mspdi, ImportLiestDenErstenTextJedesElements) {
    // In the second case the comment splits the text into two nodes, and only the first counts. In
    // the fourth the text inside the child element is passed over, as only direct text of Name is
    // taken. Text of blanks alone counts as none.
    const std::pair<std::string, std::string> faelle[] = {
        {"<Name>Bau</Name><Name>Dach</Name>", "Bau"},
        {"<Name>Bau<!-- x -->halle</Name>", "Bau"},
        {"<Name><![CDATA[A & <B>]]></Name>", "A & <B>"},
        {"<Name><b>x</b>Rohbau</Name>", "Rohbau"},
        {"<Name>  </Name>", ""},
        {"<Name>Zaun &amp; Tor</Name>", "Zaun & Tor"},
    };
    for (const auto& [name, erwartet] : faelle) {
        const std::string xml = "<Project><Tasks><Task><UID>3</UID>" + name +
                                "<Duration>PT8H0M0S</Duration><Notes>a<![CDATA[b]]></Notes>"
                                "<PredecessorLink><PredecessorUID>2</PredecessorUID></PredecessorLink>"
                                "</Task></Tasks></Project>";
        Austauschplan plan;
        std::vector<std::string> hinweise;
        std::string fehler;
        ASSERT_TRUE(MspdiLesen(xml, plan, hinweise, fehler)) << fehler;
        ASSERT_EQ(plan.aktivitaeten.size(), 1u);
        EXPECT_EQ(plan.aktivitaeten[0].name, erwartet) << name;
        EXPECT_EQ(plan.aktivitaeten[0].dauer, 1);
        EXPECT_EQ(plan.aktivitaeten[0].texte, std::vector<std::string>{"a"});
        // The file has no task 2 and the link names no Type. MspdiLesen keeps the link all the
        // same, a missing Type counting as finish-to-start.
        EXPECT_EQ(plan.aktivitaeten[0].vorgaenger, std::vector<int>{2});
    }
}

// tj3 schedules a TaskJuggler project and exports it as Microsoft Project
// XML (Start and Finish, no Duration): every task, its length and its
// finish-to-start links arrive.
TEST_F(Austauschtest, MspdiVonTaskJugglerKommtGanzAn) {
    std::string version;
    if (test::Ausfuehren({"tj3", "--version"}, &version, true) != 0)
        GTEST_SKIP() << "tj3 (Debian-Paket tj3) ist nicht installiert";
    DateiSchreibenSicher("t.tjp", R"(project t "Von TaskJuggler" 2027-03-01 +6m { timezone "UTC" }
task a "Planung" { start 2027-03-01 length 3d }
task b "Rohbau" { depends a length 7d }
task c "Dach" { depends b length 2d }
task d "Elektro" { depends b length 4d }
task e "Übergabe" { depends c, d length 1d }
task f "Abnahme" { depends e milestone }
export "x" { formats mspxml }
)");
    std::string protokoll;
    ASSERT_EQ(test::Ausfuehren({"tj3", "--no-color", "t.tjp"}, &protokoll, true), 0) << protokoll;
    const Lauf l = Starten({"--import", "x.xml", "TJ"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    // Tasks a to f arrive as 1 to 6, with durations worked out from Start and Finish. Only the
    // first keeps an earliest start; the others are placed by their links alone.
    EXPECT_EQ(Starten({"--export", "TJ", "--format", "csv"}).aus,
              Kopf() +
                  "1;Planung;3;;2027-03-01;;;\r\n2;Rohbau;7;1;;;;\r\n3;Dach;2;2;;;;\r\n4;Elektro;4;2;;;;\r\n"
                  "5;Übergabe;1;3,4;;;;\r\n6;Abnahme;0;5;;;;\r\n");
    EXPECT_NE(l.fehler.find("ConstraintType 2 ausgelassen"), std::string::npos);
    // Übergabe on Friday 19 March; the milestone after it starts on the next working day.
    EXPECT_EQ(Termine("TJ").at(5)[0], "2027-03-19");
    // Counted through: Planung 1 to 3 March, Rohbau seven working days to the 12th, Elektro as the
    // longer branch 15 to 18, Übergabe on the 19th. The 20th and 21st are a weekend.
    EXPECT_EQ(Termine("TJ").at(6)[0], "2027-03-22");
}

}  // namespace
}  // namespace vq
