/*
 * Tests the group results window ResGrp. It checks the rows that ResGrp builds from a group file,
 * the column positions it works out, the page it prints and how it behaves when group files are
 * short or missing. The fixture routes printing into a capturing service, writes two group files
 * and a hashed settings file, and loads the settings into Vrok() with a minimum efficiency of 0.7.
 * The helpers in the anonymous namespace measure rendered images. They count pixels near a colour,
 * group the rows that hold text into bands, find the rows crossed by ruled lines, and check that
 * no ruled line crosses a band.
 */
#include "UsersFixture.h"

#include <QDirIterator>

#include "platform/Printing.h"
#include "users/ResGrp.h"

using namespace shell;
using namespace users;

using usr::UsersTest;

namespace {

struct ResGrpTest : UsersTest {
    plat::CapturePrintService imprimante;
    void SetUp() override {
        UsersTest::SetUp();
        // Every print in a test lands in imprimante.jobs as page images. TearDown sets the service
        // back to nullptr, so no pointer to this member outlives the fixture.
        plat::setPrintService(&imprimante);
        FicheUtilisateur a = usager("AB1", "Martin");
        a.PointsSimpAll = 70, a.MaxSimpAll = 100;
        FicheUtilisateur b = usager("CD2", "Dupont");
        b.PointsVV = 1, b.MaxVV = 2, b.PointsTel = 3, b.MaxTel = 4;
        FicheUtilisateur c = usager("EF3", "Élodie");
        c.PointsChauf = 220, c.MaxChauf = 220, c.PointsSimpAll = 40, c.MaxSimpAll = 60;
        ecrireGroupe("GROUPE1.TZ2", {a, b, c});
        ecrireGroupe("GROUPE2.TZ2", {usager("ZZ1", "Zoé")});
        piloteChiffre("Tableau");
        // The settings are read back from disk, then EfficaciteMini is changed in memory only;
        // Label1 shows this 0.7 as 70 %.
        Vrok().Pilote = piloteSurDisque();
        Vrok().Pilote.EfficaciteMini = 0.7f;
    }
    void TearDown() override {
        plat::setPrintService(nullptr);
        UsersTest::TearDown();
    }
    ResGrp& ouvrir() {
        ResGrp& f = plat::Default<ResGrp>();
        f.Show();
        return f;
    }
};

// Pixels of a colour (within a small tolerance: text is smoothed) in a zone of the page.
int compter(const QImage& img, QRect zone, QColor couleur) {
    // Counts over a closed rectangle. A pixel matches when the sum of its three channel
    // differences is below 90. For a target of (255,0,0), a pixel of (240,20,10) gives 15+20+10 =
    // 45 and counts, while (200,30,30) gives 115 and does not.
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - couleur.red()) + std::abs(c.green() - couleur.green()) +
                    std::abs(c.blue() - couleur.blue()) < 90)
                ++n;
        }
    return n;
}

// How the lines of pixels of a zone are taken: runs of rows holding some text (an
// accent fewer than `joint` rows above its letter belongs to them), and rows that a
// ruled line crosses (at least a fifth of the zone's width in its colour).
struct Rangs {
    // The rows are scanned top-down, so the bands come out in order.
    std::vector<std::pair<int, int>> bandes;  // first and last row of each run of text
    // These are single rows, not runs; a thick line gives several consecutive entries, which
    // suites merges.
    std::vector<int> lignes;
};
template <class Texte, class Trait>
Rangs rangs(const QImage& img, QRect zone, Texte estTexte, Trait estTrait, int joint = 1) {
    Rangs r;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        bool texte = false;
        int trait = 0;
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            texte = texte || estTexte(c);
            trait += estTrait(c) ? 1 : 0;
        }
        if (texte) {
            // A text row joins the current band when that band ended at most joint rows above it.
            // With joint 1, text on rows 10 and 12 with row 11 blank makes two bands. With joint
            // 4, a band ending at 10 takes in row 14 but not row 15.
            if (!r.bandes.empty() && r.bandes.back().second >= y - joint)
                r.bandes.back().second = y;
            else
                r.bandes.emplace_back(y, y);
        }
        // Integer division applies: a zone 165 pixels wide needs 33 pixels of the line colour in a
        // row.
        if (trait >= zone.width() / 5) r.lignes.push_back(y);
    }
    return r;
}
// Runs of consecutive values, as (first, last).
std::vector<std::pair<int, int>> suites(const std::vector<int>& v) {
    std::vector<std::pair<int, int>> s;
    // The input must be ascending, as rangs produces it: {5,6,7,10} gives (5,7) and (10,10).
    for (int y : v) {
        if (!s.empty() && s.back().second == y - 1)
            s.back().second = y;
        else
            s.emplace_back(y, y);
    }
    return s;
}
// This is true when any ruled row falls inside any band, with both ends of the band included.
bool croise(const Rangs& r) {
    for (int y : r.lignes)
        for (const auto& [a, b] : r.bandes)
            if (y >= a && y <= b) return true;
    return false;
}

}  // namespace

TEST(ResGrpLigne, RowsShowPairsTotalsAndTheExactPercentage) {
    struct Cas {
        int16_t ps, ms, pv, mv;  // simple lighting and two-way pairs
        float stockee;           // efficiency held in the record
        const char* total;
        const char* pourcentage;
    };
    // When a pair is 0/0 the percentage falls back to the stored efficiency: 0 gives " 0 %" and
    // 0.5 gives " 50 %". Two pairs of 30000 would add up to 60000, but the total shows the 16-bit
    // ceiling of 32767/32767.
    const Cas cas[] = {
        {70, 100, 0, 0, 0, "70/100", " 70 %"},
        {1, 2, 0, 0, 0, "1/2", " 50 %"},
        {9, 10, 0, 0, 0, "9/10", " 90 %"},
        {3, 4, 0, 0, 0, "3/4", " 75 %"},
        {0, 0, 0, 0, 0, "0/0", " 0 %"},
        {0, 0, 0, 0, 0.5f, "0/0", " 50 %"},
        {30000, 30000, 30000, 30000, 0, "32767/32767", " 100 %"},
    };
    for (const Cas& c : cas) {
        FicheUtilisateur u;
        u.Nom = QStringLiteral("Martin");
        u.PointsSimpAll = c.ps, u.MaxSimpAll = c.ms, u.PointsVV = c.pv, u.MaxVV = c.mv;
        u.Efficacite = c.stockee;
        // LireLigne returns 8 fields: the number framed by spaces, the name padded to 15, four
        // point/max pairs, the total pair and the percentage.
        const QStringList l = ResGrp::LireLigne(u, 12);
        ASSERT_EQ(l.size(), 8);
        EXPECT_EQ(l[0], " 12 ");
        EXPECT_EQ(l[1], "Martin         ");
        // Field 2 is the simple lighting pair, written as stored.
        EXPECT_EQ(l[2], QString("%1/%2").arg(c.ps).arg(c.ms));
        EXPECT_EQ(l[6], c.total);
        EXPECT_EQ(l[7], c.pourcentage) << c.total;
    }
}

// Names of 15 characters and five-digit totals stay whole and apart, on the screen
// (one bold font) and on paper (rows in 10 pt, the header in 11 pt).
TEST(ResGrpLigne, LongNamesAndTotalsNeverRunIntoTheNextColumn) {
    // Twenty rows use names at the 15-character limit, and row i == 3 puts 30000 in every pair so
    // its total reaches the ceiling.
    std::array<QStringList, 20> lignes;
    const char* const noms[] = {"Jean-Christophe", "Marie-Françoise", "WWWWWWWWWWWWWWW", "Lu"};
    for (int i = 0; i < 20; ++i) {
        FicheUtilisateur u;
        u.Nom = QString::fromUtf8(noms[i % 4]);
        u.PointsSimpAll = u.MaxSimpAll = u.PointsVV = u.MaxVV = int16_t(i == 3 ? 30000 : i);
        lignes[i] = ResGrp::LireLigne(u, i + 1);
    }
    // The screen font is built at 9 points and then set to 9.75, because the constructor takes
    // only whole points.
    QFont ecran(QStringLiteral("MS Sans Serif"), 9, QFont::Bold), rangee(QStringLiteral("Arial")),
        entete(QStringLiteral("Arial"));
    ecran.setPointSizeF(9.75);
    rangee.setPointSizeF(10);
    entete.setPointSizeF(11);
    const struct {
        QFont entete, rangee;
    } surfaces[] = {{ecran, ecran}, {entete, rangee}};
    for (const auto& s : surfaces) {
        const QFontMetricsF fe(s.entete), fr(s.rangee);
        // Colonnes gives each column's left x. Column 0 must start at 0, and column 1 must be at
        // least as wide as the header text "NOM    -    ". Each trimmed field of columns 0 to 6
        // must end strictly before the next column begins.
        const auto x = ResGrp::Colonnes(fe, fr, lignes);
        EXPECT_EQ(x[0], 0);
        EXPECT_GE(x[2] - x[1], fe.horizontalAdvance("NOM    -    "));
        for (const QStringList& l : lignes)
            for (int k = 0; k < 7; ++k)
                EXPECT_LT(x[k] + fr.horizontalAdvance(l[k].trimmed()), x[k + 1]) << l[k].toStdString();
    }
}

TEST_F(ResGrpTest, TableOfTheFirstGroupAndItsMinimumEfficiency) {
    ResGrp& f = ouvrir();
    EXPECT_EQ(f.Caption(), "BRANCHOR-2   -   Tableau des résultats");
    EXPECT_EQ(f.Label1->Caption(), "Efficacité mini attendue : 70 %");
    const auto& l = f.lignes();
    EXPECT_EQ(l[0].join('|'), " 1 |Martin         |70/100|0/0|0/0|0/0|70/100| 70 %");
    // 0+1+3+0 over 0+2+4+0 gives 4/6, which is 66.67 %; the percentage is truncated, not rounded,
    // to 66 %.
    EXPECT_EQ(l[1].join('|'), " 2 |Dupont         |0/0|1/2|3/4|0/0|4/6| 66 %");
    // 40+220 over 60+220 gives 260/280, which is 92.86 % and shows as 92 %.
    EXPECT_EQ(l[2].join('|'), " 3 |Élodie         |40/60|0/0|0/0|220/220|260/280| 92 %");
    // Row 20 lies past the three written users, yet it shows a name padded to 15 blanks and zero
    // pairs.
    EXPECT_EQ(l[19].join('|'), " 20 |               |0/0|0/0|0/0|0/0|0/0| 0 %");
    EXPECT_FALSE(f.TexteDate.isEmpty());
    grab(f, "ResGrp.png");

    // The label is read again when the file choice changes, so it picks up the new minimum of 0.75
    // with the second group.
    Vrok().Pilote.EfficaciteMini = 0.75f;
    chooseItem("File1", 1);
    EXPECT_EQ(f.lignes()[0][1], "Zoé            ");
    EXPECT_EQ(f.Label1->Caption(), "Efficacité mini attendue : 75 %");
}

TEST_F(ResGrpTest, PrintedPageAndNothingWrittenOrChanged) {
    Vrok().Pilote.NumUtilisateur = 2;
    Vrok().Utilisateur = lireFiche("GROUPE1.TZ2", 2);
    // The state in memory is snapshotted through the codecs, so a change to any field shows up as
    // a byte difference after printing.
    const QByteArray pilote = CodecPilote().encoder(Vrok().Pilote);
    const QByteArray utilisateur = CodecUtilisateur().encoder(Vrok().Utilisateur);
    const QByteArray fichierPilote = octets("pilote.kvx");
    const QByteArray groupe = octets("Groupes/GROUPE1.TZ2");

    ouvrir();
    chooseMenu("Menu_Imprimer");
    ASSERT_EQ(imprimante.jobs.size(), 1u);
    ASSERT_EQ(imprimante.jobs[0].pages.size(), 1u);
    EXPECT_TRUE(boxes.empty());
    const QImage page = imprimante.jobs[0].pages[0];
    // The page is saved in a screenshots folder beside the application directory's parent; no test
    // reads the saved file.
    const QString dossier = QFileInfo(QStringLiteral(B2_APP_DIR)).dir().filePath("screenshots");
    QDir().mkpath(dossier);
    page.save(dossier + "/ResGrp_page.png");

    // Page units: 200 across, 300 down. The frame is dark blue (its left edge 3 units in),
    // the header and footer red.
    const double u = page.width() / 200.0, v = page.height() / 300.0;
    // A strip 3 pixels wide around x = 3u, running from 30v for a height of 80v, must hold more
    // than 70v dark blue pixels.
    EXPECT_GT(compter(page, QRect(int(3 * u) - 1, int(30 * v), 3, int(80 * v)), plat::RGB(0, 0, 159)), int(70 * v));
    // Red is looked for near the top, from 11v to 15v, and near the bottom, from 122v to 134v;
    // black is looked for just under the top band.
    EXPECT_GT(compter(page, QRect(int(26 * u), int(11 * v), int(100 * u), int(4 * v)), plat::RGB(255, 0, 0)), 50);
    EXPECT_GT(compter(page, QRect(int(50 * u), int(122 * v), int(100 * u), int(12 * v)), plat::RGB(255, 0, 0)), 50);
    EXPECT_GT(compter(page, QRect(int(30 * u), int(15 * v), int(150 * u), int(4 * v)), Qt::black), 50);

    chooseMenu("Menu_Fermer");
    EXPECT_FALSE(plat::IsLoaded<ResGrp>());
    EXPECT_EQ(CodecPilote().encoder(Vrok().Pilote), pilote);
    EXPECT_EQ(CodecUtilisateur().encoder(Vrok().Utilisateur), utilisateur);
    EXPECT_EQ(octets("pilote.kvx"), fichierPilote);
    EXPECT_EQ(octets("Groupes/GROUPE1.TZ2"), groupe);
}

TEST_F(ResGrpTest, WithoutAPrinterThePageGoesToAPdfAndTheUserIsToldWhere) {
    plat::SystemPrintService pdf(false);
    plat::setPrintService(&pdf);
    ouvrir();
    chooseMenu("Menu_Imprimer");
    ASSERT_EQ(boxes.size(), 1u);
    QStringList pdfs;
    for (QDirIterator it(appDir(), {"*.pdf"}, QDir::Files); it.hasNext();) pdfs << it.next();
    ASSERT_EQ(pdfs.size(), 1);
    // More than 1000 bytes shows that the PDF holds a page and is not empty.
    EXPECT_GT(QFileInfo(pdfs[0]).size(), 1000);
    EXPECT_TRUE(boxes[0].text.startsWith("Aucune imprimante n'est disponible"));
    EXPECT_TRUE(boxes[0].text.contains(QFileInfo(pdfs[0]).fileName())) << boxes[0].text.toStdString();
}

TEST_F(ResGrpTest, MissingOrShortGroupsAreToldAndNeverStopTheWindow) {
    // The group file is written holding one user of 20, which gives one notice and leaves the
    // other rows empty.
    ecrireGroupe("GROUPE1.TZ2", {usager("AB1", "Martin")}, 1);
    ResGrp& f = ouvrir();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("ne contient qu'un utilisateur sur 20"));
    EXPECT_EQ(f.lignes()[0][1], "Martin         ");
    // A row past the stored users has an empty name field, unlike row 20 of a full file, whose
    // name is padded with blanks.
    EXPECT_EQ(f.lignes()[5].join('|'), " 6 ||0/0|0/0|0/0|0/0|0/0| 0 %");
    chooseMenu("Menu_Fermer");

    QDir(appPath("Groupes")).removeRecursively();
    boxes.clear();
    ResGrp& g = ouvrir();
    EXPECT_EQ(g.File1->ListCount(), 0);
    EXPECT_TRUE(g.lignes()[0].isEmpty());
    chooseMenu("Menu_Imprimer");
    // The first box reports the missing folder, and printing adds a second one; no job is sent.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith("Le dossier « Groupes » est introuvable"));
    EXPECT_EQ(boxes[1].text, "Aucun fichier de groupe n'est choisi : il n'y a rien à imprimer.");
    EXPECT_TRUE(imprimante.jobs.empty());
}

// The header, the 20 rows and the dotted lines under them keep apart, on screen and on
// paper: no row touches the header or another row, no line crosses any text, and the
// printed lines are dotted with dots that show.
TEST_F(ResGrpTest, RowsHeaderAndLinesKeepApartOnScreenAndPaper) {
    ResGrp& f = ouvrir();
    const QImage ecran = f.Composite();
    // At 96 dpi a millimetre is about 3.78 pixels, so the zone runs from about (94,41) to
    // (718,449).
    const double mm = 96.0 / 25.4;
    const Rangs e = rangs(
        ecran, QRect(QPoint(int(25 * mm), int(11 * mm)), QPoint(int(190 * mm), int(119 * mm))),
        [](QColor c) { return c.blue() >= 180 && c.red() <= 150 && c.green() <= 150; },
        [](QColor c) { return c.red() >= 200 && c.green() <= 160 && c.blue() <= 160; });
    // With joint 1, any rows that touch merge into one band, so exactly 21 bands proves the header
    // and the 20 rows are apart.
    EXPECT_EQ(e.bandes.size(), 21u) << "the header and 20 rows, each apart";
    EXPECT_EQ(suites(e.lignes).size(), 20u);
    EXPECT_FALSE(croise(e));

    // The page is captured at 300 dpi, which gives enough detail to see separate dots.
    plat::CapturePrintService fine(300);
    plat::setPrintService(&fine);
    chooseMenu("Menu_Imprimer");
    ASSERT_EQ(fine.jobs.size(), 1u);
    const QImage page = fine.jobs[0].pages.at(0);
    const double u = page.width() / 200.0, v = page.height() / 300.0;
    const QRect zone(QPoint(int(25 * u), int(11 * v)), QPoint(int(182 * u), int(119 * v)));
    auto bleu = [](QColor c) { return c.blue() >= 100 && c.red() <= 90 && c.green() <= 90; };
    const Rangs noir = rangs(
        page, zone,
        [](QColor c) {
            return std::max({c.red(), c.green(), c.blue()}) <= 150 && std::abs(c.red() - c.blue()) <= 40;
        },
        bleu, 4);
    const Rangs rouge = rangs(
        page, zone, [](QColor c) { return c.red() >= 180 && c.green() <= 150 && c.blue() <= 150; }, bleu);
    ASSERT_EQ(noir.bandes.size(), 20u);
    ASSERT_FALSE(rouge.bandes.empty());
    // At least one blank row must lie between the header's last red row and the first black row.
    EXPECT_LT(rouge.bandes.back().second + 1, noir.bandes.front().first) << "row 1 clear of the header";
    const auto traits = suites(noir.lignes);
    ASSERT_EQ(traits.size(), 20u);
    EXPECT_FALSE(croise(noir));
    EXPECT_FALSE(croise(rouge));

    // Along the first line: dots and gaps, each at least two printer pixels long.
    const int y = (traits[0].first + traits[0].second) / 2;
    std::vector<int> points, trous;
    bool dedans = false;
    int long_ = 0;
    // Each change between line colour and background closes a run into points or trous. The run
    // still open at the zone's right edge is never pushed.
    for (int x = zone.left(); x <= zone.right(); ++x) {
        const bool b = bleu(page.pixelColor(x, y));
        if (b == dedans) {
            ++long_;
            continue;
        }
        if (long_ > 0) (dedans ? points : trous).push_back(long_);
        dedans = b;
        long_ = 1;
    }
    ASSERT_GT(points.size(), 100u) << "dotted, not solid";
    ASSERT_GT(trous.size(), 100u);
    // The zone's edges may cut the first and last runs.
    EXPECT_GE(*std::min_element(points.begin() + 1, points.end() - 1), 2);
    EXPECT_GE(*std::min_element(trous.begin() + 1, trous.end() - 1), 2);
}

// The printed table spans the printable width of the page, whatever the printer's
// margins, and its header and every field stay inside its frame, the widest names and
// numbers too (the fonts shrink only when they must).
TEST_F(ResGrpTest, PrintedTableFillsThePageWidthWithEverythingInsideItsFrame) {
    std::vector<FicheUtilisateur> larges;
    // Every record gets the widest content: a name of 15 W's and 9999 in every pair.
    for (int i = 0; i < NombreUtilisateurs; ++i) {
        FicheUtilisateur u = usager("WW1", QString(15, 'W'));
        u.PointsSimpAll = u.MaxSimpAll = u.PointsVV = u.MaxVV = 9999;
        u.PointsTel = u.MaxTel = u.PointsChauf = u.MaxChauf = 9999;
        larges.push_back(u);
    }
    ecrireGroupe("GROUPE2.TZ2", larges);
    struct Cas {
        int dpi;
        double margeMm;
    };
    // The cases combine print resolution with margin width, from no margin to 15 mm.
    const Cas cas[] = {{96, 0}, {200, 6.35}, {96, 15}};
    for (const Cas& c : cas)
        for (int groupe : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.dpi << " dpi, margins " << c.margeMm << " mm, group " << groupe + 1);
            plat::CapturePrintService imprimante(c.dpi, c.margeMm);
            plat::setPrintService(&imprimante);
            ouvrir();
            chooseItem("File1", groupe);
            chooseMenu("Menu_Imprimer");
            chooseMenu("Menu_Fermer");
            // The service is reset before the local imprimante goes out of scope at the end of the
            // pass.
            plat::setPrintService(nullptr);
            ASSERT_EQ(imprimante.jobs.size(), 1u);
            // The page is converted to RGB32 so that each scan line can be read as an array of
            // QRgb.
            const QImage page = imprimante.jobs[0].pages.at(0).convertToFormat(QImage::Format_RGB32);
            const QRectF zone = imprimante.jobs[0].printable;

            // Bounds of the frame (dark blue), of the header (red, above the frame's
            // bottom; the footer is below it) and of the rows (black).
            QRect bleu, rouge, noir;
            for (int y = 0; y < page.height(); ++y) {
                const QRgb* ligne = reinterpret_cast<const QRgb*>(page.constScanLine(y));
                for (int x = 0; x < page.width(); ++x) {
                    const int r = qRed(ligne[x]), g = qGreen(ligne[x]), b = qBlue(ligne[x]);
                    // Rows are scanned top-down, so a red pixel counts as header only while the
                    // frame's bottom is not yet above it; the footer below the frame is left out.
                    if (b >= 100 && r <= 90 && g <= 90) bleu |= QRect(x, y, 1, 1);
                    else if (r >= 180 && g <= 150 && b <= 150 && (bleu.isNull() || y <= bleu.bottom())) rouge |= QRect(x, y, 1, 1);
                    else if (std::max({r, g, b}) <= 150 && std::abs(r - b) <= 40) noir |= QRect(x, y, 1, 1);
                }
            }
            ASSERT_FALSE(bleu.isNull() || rouge.isNull() || noir.isNull());
            EXPECT_TRUE(zone.toAlignedRect().contains(bleu)) << "the frame is printed whole";
            EXPECT_GE(bleu.width(), 0.95 * zone.width()) << "the frame spans the printable width";
            // The frame is inset by 2 pixels, so the header and rows must not touch its lines.
            const QRect dedans = bleu.adjusted(2, 2, -2, -2);
            EXPECT_TRUE(dedans.contains(rouge)) << "header inside the frame";
            EXPECT_TRUE(dedans.contains(noir)) << "rows inside the frame";
            // The header must reach within 6 % of the frame's width from its right edge and start
            // within 3 % of its left edge.
            EXPECT_GE(rouge.right(), bleu.right() - 0.06 * bleu.width()) << "the columns fill the frame";
            EXPECT_LE(rouge.left(), bleu.left() + 0.03 * bleu.width());
        }
}
