// The HTML page: self-contained, and headless Chromium renders it with the
// bars where the dates say (pixels of three bars) and its text in the DOM.
#include "austausch/html.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#if VQ_MIT_CAIRO
#include <cairo.h>
#endif

#include "tests/austausch/austauschtesthilfe.hpp"

namespace vq {
namespace {

using test::Austauschtest;
using test::Lauf;

// 1 Planung 4-7 Jan (the 6th off, critical), 2 Bau 8-14 Jan (critical),
// 3 Zaun 8-11 Jan (float), 4 Abnahme 15 Jan (critical).
void KleinerPlan(Austauschtest& t) {
    // The name of activity 2 holds & and < so that the page has something to escape. Activity 4
    // waits for both 2 and 3: Bau takes five days and Zaun two, which leaves Zaun three working
    // days of float.
    DateiSchreibenSicher(
        "plan.csv",
        "Nr;Bezeichnung;Dauer;Vorgaenger;FruehesterBeginn;SpaetestesEnde;Zusatztext;Arbeitsmittel\r\n"
        "1;Planung;3;;2027-01-04;;;\r\n2;Bau & <Rohbau>;5;1;;;;\r\n3;Zaun;2;1;;;;\r\n4;Abnahme;1;2,3;;;;\r\n");
    // An ASSERT needs a function returning void and leaves only this one, not the test that called
    // it.
    ASSERT_EQ(t.Starten({"--import", "plan.csv", "H"}).code, 0);
    ASSERT_EQ(t.Starten({"--export", "H", "--format", "html", "-o", "h.html"}).code, 0);
}

TEST_F(Austauschtest, HtmlSeiteOhneSkripteUndVerweise) {
    KleinerPlan(*this);
    const std::string h = test::DateiInhalt("h.html");
    // These are the ways in which a page pulls in scripts, styles, images or links. A bare http is
    // not among them, because the SVG namespace below contains one without loading anything.
    for (const char* verboten : {"<script", "<link", "src=", "href=", "@import", "url("})
        EXPECT_EQ(h.find(verboten), std::string::npos) << verboten;
    EXPECT_NE(h.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(h.find("@page { size: A4 landscape;"), std::string::npos);
    EXPECT_NE(h.find("<td>Bau &amp; &lt;Rohbau&gt;</td>"), std::string::npos);
    EXPECT_NE(h.find(">Jan. 2027</text>"), std::string::npos);
}

// Initialised as an aggregate, program first, then the profile directory. The tests put the
// profile in their own directory, so a run does not touch the user's profile.
struct Chromium {
    std::string programm = "chromium", profil;
    std::vector<std::string> Aufruf(const std::vector<std::string>& mehr) const {
        // The scale factor of 1 makes one CSS pixel one image pixel, which the pixel test relies
        // on when it adds up the layout constants. Hidden scrollbars keep the width of the page
        // free of them.
        std::vector<std::string> a{programm,
                                   "--headless",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--hide-scrollbars",
                                   "--force-device-scale-factor=1",
                                   "--user-data-dir=" + profil};
        if (::geteuid() == 0) a.push_back("--no-sandbox");  // Chromium will not start as root without it
        // The arguments of the single run come last, so the page's address ends the command line.
        a.insert(a.end(), mehr.begin(), mehr.end());
        return a;
    }
};

bool ChromiumDa() {
    std::string aus;
    return test::Ausfuehren({"chromium", "--version"}, &aus, true) == 0;
}

TEST_F(Austauschtest, ChromiumZeigtDieTexteImDom) {
    if (!ChromiumDa()) GTEST_SKIP() << "Chromium (Debian-Paket chromium) ist nicht installiert";
    KleinerPlan(*this);
    Chromium c{"chromium", dir.pfad + "/profil"};
    std::string dom;
    ASSERT_EQ(test::Ausfuehren(c.Aufruf({"--dump-dom", "file://" + dir.pfad + "/h.html"}), &dom), 0);
    // The dump is the DOM written out as HTML again, so & and < appear escaped here too. "Import
    // H" is the name the import gave the new project.
    for (const char* text : {"Projekt H – Import H", "Bau &amp; &lt;Rohbau&gt;", "Abnahme", "15.01.2027", "<svg"})
        EXPECT_NE(dom.find(text), std::string::npos) << text;
}

#if VQ_MIT_CAIRO
// Owns the cairo surface and releases it at the end. If the PNG cannot be loaded, cairo returns a
// surface in an error state rather than null, so Gut has to be asked before the size or a pixel.
struct Bild {
    cairo_surface_t* s = nullptr;
    explicit Bild(const std::string& pfad) : s(cairo_image_surface_create_from_png(pfad.c_str())) {}
    ~Bild() { cairo_surface_destroy(s); }
    bool Gut() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int Breite() const { return cairo_image_surface_get_width(s); }
    int Hoehe() const { return cairo_image_surface_get_height(s); }
    // 0xRRGGBB of a pixel.
    unsigned Farbe(int x, int y) const {
        // Rows are stride bytes apart, which can be more than four times the width.
        const unsigned char* zeile = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        std::uint32_t p = 0;
        // Cairo keeps a pixel as a 32-bit number in the machine's byte order, so copying it whole
        // gives red, green and blue in the right places on any machine. The mask drops the top
        // byte, which is not part of the colour.
        std::memcpy(&p, zeile + 4 * x, 4);
        return p & 0xFFFFFF;
    }
};

// Skips the leading character and reads the rest as hexadecimal: "#FF0000" gives 0xFF0000.
unsigned Wert(std::string_view farbe) {
    return static_cast<unsigned>(std::stoul(std::string(farbe.substr(1)), nullptr, 16));
}

// Compares blue, green and red one by one and allows each a difference of up to 24. 0xC00000 and
// 0xD81818 still count as alike, since each channel differs by exactly 24.
bool Aehnlich(unsigned a, unsigned b) {
    for (int k = 0; k < 24; k += 8)
        if (std::abs(static_cast<int>((a >> k) & 0xFF) - static_cast<int>((b >> k) & 0xFF)) > 24) return false;
    return true;
}

TEST_F(Austauschtest, ChromiumZeichnetDieBalkenAnIhreDaten) {
    if (!ChromiumDa()) GTEST_SKIP() << "Chromium (Debian-Paket chromium) ist nicht installiert";
    KleinerPlan(*this);
    Chromium c{"chromium", dir.pfad + "/profil"};
    std::string protokoll;
    ASSERT_EQ(test::Ausfuehren(c.Aufruf({"--screenshot=" + dir.pfad + "/h.png", "--window-size=1200,700",
                                         "file://" + dir.pfad + "/h.html"}),
                               &protokoll, true),
              0)
        << protokoll;
    const Bild bild(dir.pfad + "/h.png");
    ASSERT_TRUE(bild.Gut());
    // The chart's top left corner: the first pixel of its background.
    int x0 = -1, y0 = -1;
    // Searches row by row from the top and compares exactly. The break leaves only the inner loop,
    // the condition on y0 then ends the outer one.
    for (int y = 0; y < bild.Hoehe() && y0 < 0; ++y)
        for (int x = 0; x < bild.Breite(); ++x)
            if (bild.Farbe(x, y) == Wert(html::Hintergrund)) {
                x0 = x;
                y0 = y;
                break;
            }
    ASSERT_GE(y0, 0) << "kein Balkenplan im Bild";
    const int tb = html::Tagbreite(12);  // 4 to 15 January
    // The middle of day `tag` (from 4 January) in the bar of row `zeile`.
    const auto punkt = [&](int zeile, int tag) {
        // Days are calendar days, not working days: day 0 is 4 January, day 4 the 8th and day 11
        // the 15th. Half a day's width and half a bar's height are added to hit the middle, away
        // from the blended edges.
        return bild.Farbe(x0 + html::Namensbreite + tag * tb + tb / 2,
                          y0 + html::Kopfhoehe + zeile * html::Zeilenhoehe + html::Balkenoben + html::Balkenhoehe / 2);
    };
    const unsigned rot = Wert(html::KritischerBalken), blau = Wert(html::Balken);
    // Planung, row 0: 4 to 7 January, critical; nothing on the 8th.
    EXPECT_TRUE(Aehnlich(punkt(0, 0), rot)) << std::hex << punkt(0, 0);
    EXPECT_TRUE(Aehnlich(punkt(0, 3), rot));
    // Day 4 is the first after the bar. Testing the neighbour as well catches a bar drawn too
    // long, which the checks inside it would miss.
    EXPECT_FALSE(Aehnlich(punkt(0, 4), rot));
    // Zaun, row 2 (schedule order: Bau and Zaun both start on the 8th): 8 to 11 January with float.
    EXPECT_FALSE(Aehnlich(punkt(2, 3), blau));
    EXPECT_TRUE(Aehnlich(punkt(2, 4), blau)) << std::hex << punkt(2, 4);
    EXPECT_TRUE(Aehnlich(punkt(2, 7), blau));
    EXPECT_FALSE(Aehnlich(punkt(2, 8), blau));
    // Abnahme, row 3: 15 January only.
    EXPECT_FALSE(Aehnlich(punkt(3, 10), rot));
    // Day 11 is the last of the twelve in the chart, so this also confirms the day width across
    // the whole span.
    EXPECT_TRUE(Aehnlich(punkt(3, 11), rot)) << std::hex << punkt(3, 11);
}
#endif

}  // namespace
}  // namespace vq
