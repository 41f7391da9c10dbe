// A help file as the planner reads it: topics asked for in the order the
// input's first bytes say, shown page by page on a headless screen. The
// viewer never leaves the screen: output window, text attribute and cursor
// are as before, its frame lies on the screen, and closing the window
// brings back rows 1 to 24 exactly (row 25 is the status line it clears).
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzzhilfe.hpp"
#include "gemeinsam/textfenster.hpp"
#include "planer/masken/hilfe.hpp"
#include "planer/masken/planer.hpp"
#include "plattform/kopflos.hpp"
#include "plattform/sicheresschreiben.hpp"

namespace {

using namespace vq;

bool ZeilenGleich(const Videospeicher& a, const Videospeicher& b) {
    return std::memcmp(a.Bytes(), b.Bytes(), static_cast<std::size_t>(24 * BildschirmSpalten * 2)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 4) return 0;
    fuzz::EigenesVerzeichnis();
    DateiSchreibenSicher("VQ-PLAN.HLP", fuzz::Bytes(daten + 4, groesse - 4));
    KopflosePlattform kp;
    for (int i = 0; i < 200; ++i) kp.kopflos.Tippen(i % 7 == 6 ? "\x1b" : " ");
    Planer pl(kp.p);
    HilfeZuruecksetzen(pl);
    pl.hilfe.Hilfedatei = "VQ-PLAN.HLP";
    Videospeicher& v = kp.p.video;
    for (int y = 1; y <= BildschirmZeilen; ++y)
        for (int x = 1; x <= BildschirmSpalten; ++x)
            v.SetzeZelle(x, y, static_cast<std::uint8_t>('a' + (x + y) % 26), 0x1E);
    try {
        for (int i = 0; i < 4; ++i) {
            Fenster(pl.bildschirm, 3, 3, 60, 20);
            GeheZu(pl.bildschirm, 5, 7);
            v.textAttribut = 0x1E;
            const Videospeicher vorher = v;
            HilfethemaSetzen(pl, daten[i] % 16 == 0 ? 9999 : daten[i] % 50);
            HilfeZeigen(pl);
            fuzz::Pruefen(v.FensterX1() == 3 && v.FensterY1() == 3 && v.FensterX2() == 60 && v.FensterY2() == 20,
                          "Ausgabefenster wie vorher");
            fuzz::Pruefen(v.CursorX() == 5 && v.CursorY() == 7 && v.textAttribut == 0x1E,
                          "Cursor und Attribut wie vorher");
            const Hilfezustand& h = pl.hilfe;
            if (h.HilfefensterOffen)
                fuzz::Pruefen(h.x1 >= 1 && h.y1 >= 1 && h.x2 <= BildschirmSpalten && h.y2 <= BildschirmZeilen &&
                                  h.x1 < h.x2 && h.y1 < h.y2,
                              "Hilfefenster auf dem Bildschirm");
            HilfefensterSchliessen(pl);
            fuzz::Pruefen(ZeilenGleich(v, vorher), "Bildschirm nach dem Schliessen wie vorher");
        }
    } catch (const SkriptLeer&) {
        // the keys ran out at a page or a notice: the normal end of a run
    }
    return 0;
}
