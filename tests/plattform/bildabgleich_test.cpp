/*
 * Compares the text screen with what was last sent and passes on the cells that differ, joined
 * into horizontal runs. The first comparison, and the first one after Ungueltig, sends the full
 * screen; each comparison also becomes the basis for the next. The tests put a recorder in place
 * of a display and check both the returned cell count and the runs.
 */
#include "plattform/bildabgleich.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vq;

namespace {

// Records what a display would be sent.
struct Aufzeichnung : Zellenausgabe {
    struct Lauf {
        int x, y;
        std::string zeichen;
        std::vector<std::uint8_t> attribute;
    };
    std::vector<Lauf> laeufe;
    // Each cell is two bytes, the character and then its attribute, and anzahl counts cells: two
    // cells mean four bytes. The values are copied into the record, so it does not depend on the
    // caller's buffer.
    void Zellen(int x, int y, const std::uint8_t* zellen, int anzahl) override {
        Lauf l{x, y, {}, {}};
        for (int i = 0; i < anzahl; ++i) {
            l.zeichen += static_cast<char>(zellen[2 * i]);
            l.attribute.push_back(zellen[2 * i + 1]);
        }
        laeufe.push_back(l);
    }
};

}  // namespace

TEST(Bildabgleich, ZuerstWirdAllesGesendet) {
    Videospeicher v;
    Bildabgleich b;
    Aufzeichnung a;
    EXPECT_EQ(b.Abgleichen(v, a), 80 * 25);
    ASSERT_EQ(a.laeufe.size(), 25u);  // one run per row
    EXPECT_EQ(a.laeufe[3].x, 1);
    EXPECT_EQ(a.laeufe[3].y, 4);
    EXPECT_EQ(a.laeufe[3].zeichen, std::string(80, ' '));
}

TEST(Bildabgleich, DanachNurGeaenderteZellenInLaeufen) {
    Videospeicher v;
    Bildabgleich b;
    Aufzeichnung erst;
    // This full transfer sets the basis; its record is not looked at.
    b.Abgleichen(v, erst);

    v.SetzeZelle(10, 3, 'A', 7);
    v.SetzeZelle(11, 3, 'B', 7);
    v.SetzeZelle(13, 3, 'C', 7);
    v.SetzeAttribut(80, 25, 0x70);  // only the attribute differs
    v.SetzeZelle(5, 7, ' ', 7);     // written, but unchanged
    Aufzeichnung a;
    // Three characters and one attribute make four cells. The unchanged column 12 separates B from
    // C, which gives the runs AB, C and the last cell of row 25.
    EXPECT_EQ(b.Abgleichen(v, a), 4);
    ASSERT_EQ(a.laeufe.size(), 3u);
    EXPECT_EQ(a.laeufe[0].x, 10);
    EXPECT_EQ(a.laeufe[0].y, 3);
    EXPECT_EQ(a.laeufe[0].zeichen, "AB");
    EXPECT_EQ(a.laeufe[1].x, 13);
    EXPECT_EQ(a.laeufe[1].zeichen, "C");
    EXPECT_EQ(a.laeufe[2].x, 80);
    EXPECT_EQ(a.laeufe[2].y, 25);
    EXPECT_EQ(a.laeufe[2].attribute, std::vector<std::uint8_t>{0x70});

    Aufzeichnung nichts;
    EXPECT_EQ(b.Abgleichen(v, nichts), 0);
    EXPECT_TRUE(nichts.laeufe.empty());
}

TEST(Bildabgleich, UngueltigSendetWiederAlles) {
    Videospeicher v;
    Bildabgleich b;
    Aufzeichnung a;
    b.Abgleichen(v, a);
    b.Ungueltig();
    EXPECT_FALSE(b.Gueltig());
    Aufzeichnung wieder;
    EXPECT_EQ(b.Abgleichen(v, wieder), 80 * 25);
    EXPECT_TRUE(b.Gueltig());
}

TEST(Bildabgleich, LaufEndetAmZeilenende) {
    Videospeicher v;
    Bildabgleich b;
    Aufzeichnung a;
    b.Abgleichen(v, a);
    // These two cells follow each other in reading order, yet a run must not continue into the
    // next row.
    v.SetzeZelle(80, 1, 'x', 7);
    v.SetzeZelle(1, 2, 'y', 7);
    Aufzeichnung z;
    b.Abgleichen(v, z);
    ASSERT_EQ(z.laeufe.size(), 2u);
    EXPECT_EQ(z.laeufe[0].zeichen, "x");
    EXPECT_EQ(z.laeufe[1].y, 2);
}
