// The captions of the lessons' and questionnaires' pictures as a 1024 x 768 screen shows
// them: a capital letter or a digit of each text at least 8 pixels of ink high. Each
// picture is prepared from its source as the asset generator prepares it (the program
// folder's own list of files) and rendered at the size its window shows it: an exercise
// window scaled to its frame, a questionnaire at its natural size. A caption's capitals
// are measured on the ink a row of capitals leaves where the caption stands, the picture's
// other captions left out. A caption also reads whole: nothing drawn after it covers part
// of it, no stroke drawn before it runs through or against its letters, and a whole
// drawing keeps it inside its edges.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "app/Fenetres.h"
#include "assetgen/Manifest.h"
#include "assetgen/SvgRender.h"
#include "exercises/PixelsPlanche.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/heating/Ex9_Chauffage.h"
#include "exercises/impulse_relay/Ex5_TelRup.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "exercises/thermostat_contactor/Ex7_Thermostat.h"
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"
#include "exercises/two_way/Ex3_EtuVV.h"
#include "shell/Cablotrix.h"
#include "shell/Sequenceur.h"
#include "support/ProgrammeTest.h"

namespace {

// The window that shows a drawing, by its rank in the chain; 0: a questionnaire, shown
// at its natural size on every screen.
struct Source {
    const char* svg;  // under assets/
    int rang;
};
// A picture shown in several windows is measured in the one that shows it smallest.
constexpr Source kSources[] = {
    {"simple_lighting/disjoncteur.svg", 1},
    {"simple_lighting/disjoncteur_general.svg", 1},
    {"simple_lighting/interrupteur.svg", 3},
    {"simple_lighting/cliquez.svg", 1},
    {"simple_lighting/appuyez.svg", 1},
    {"simple_lighting/cochez.svg", 1},
    {"simple_lighting/validez.svg", 1},
    {"simple_lighting/validez2.svg", 1},
    {"simple_lighting/bulle_suite.svg", 2},
    {"simple_lighting/cablotrix1.svg", 1},
    {"two_way/etude.svg", 3},
    {"two_way/commutateur.svg", 3},
    {"two_way/schema.svg", 3},
    {"two_way/ohmmetre.svg", 3},
    {"two_way/afficheur_ohm.svg", 3},
    {"impulse_relay/escalier.svg", 5},
    {"impulse_relay/schema.svg", 5},
    {"thermostat_contactor/convecteur.svg", 7},
    {"thermostat_contactor/thermobulbe.svg", 7},
    {"thermostat_contactor/train.svg", 7},
    {"thermostat_contactor/an_train.svg", 7},
    {"thermostat_contactor/bilame.svg", 7},
    {"thermostat_contactor/an_bilame.svg", 7},
    {"thermostat_contactor/thermostats.svg", 7},
    {"thermostat_contactor/thermostat3.svg", 7},
    {"thermostat_contactor/circuit.svg", 8},
    {"thermostat_contactor/an_contact.svg", 8},
    {"thermostat_contactor/courants.svg", 8},
    {"thermostat_contactor/an_contact2.svg", 8},
    {"thermostat_contactor/contacts.svg", 8},
    {"thermostat_contactor/calibres.svg", 8},
    {"thermostat_contactor/circuits.svg", 8},
    {"thermostat_contactor/contacteur.svg", 8},
    {"thermostat_contactor/an_contacteur.svg", 8},
    {"heating/salle.svg", 9},
    {"heating/schema.svg", 9},
    {"quizzes/loi-ohm.svg", 0},
    {"quizzes/multimetre.svg", 0},
    {"quizzes/ddr.svg", 0},
    {"quizzes/disjoncteur.svg", 0},
    {"quizzes/conducteurs.svg", 0},
    {"quizzes/simple-allumage.svg", 0},
    {"quizzes/serie.svg", 0},
    {"quizzes/va-et-vient.svg", 0},
    {"quizzes/telerupteur.svg", 0},
    {"quizzes/thermostat.svg", 0},
    {"quizzes/contacteur.svg", 0},
    {"quizzes/banniere.svg", 0},
};

// The rows and columns where a text's rendering differs from the picture without it, on
// white: its ink, the pixels at least half as dark as its darkest (a stroke thinner than
// half a pixel does not read, whatever its colour).
struct Trace {
    QRect boite;
    int pixels = 0;
};
Trace Encre(const QImage& fond, const QImage& avec) {
    std::vector<int> d(size_t(fond.width()) * size_t(fond.height()));
    int plus = 0;
    for (int y = 0; y < fond.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(fond.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(avec.constScanLine(y));
        for (int x = 0; x < fond.width(); ++x) {
            const int e = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            d[size_t(y) * size_t(fond.width()) + size_t(x)] = e;
            plus = std::max(plus, e);
        }
    }
    Trace r;
    if (plus < 32) return r;  // nothing a reader could see
    for (int y = 0; y < fond.height(); ++y)
        for (int x = 0; x < fond.width(); ++x)
            if (2 * d[size_t(y) * size_t(fond.width()) + size_t(x)] >= plus) {
                r.boite |= QRect(x, y, 1, 1);
                ++r.pixels;
            }
    return r;
}

QImage Rendu(const QByteArray& svg, QSize taille) {
    QString erreur;
    const QImage img = assetgen::RenderSvg(svg, taille, &erreur);
    EXPECT_FALSE(img.isNull()) << erreur.toStdString();
    return assetgen::OnGround(img, Qt::white);
}

const QRegularExpression& Texte() {
    // A text element with its words; an empty one (closed by "/>") has none.
    static const QRegularExpression re(QStringLiteral("(<text\\b(?:[^>]*[^/>])?>)(.*?)(</text>)"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The picture with each text replaced by what `contenu` gives for its rank and words.
QByteArray AvecTextes(const QString& svg, const std::function<QString(int, const QString&)>& contenu) {
    QString out;
    qsizetype fin = 0;
    int k = 0;
    for (auto it = Texte().globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += svg.mid(fin, m.capturedStart() - fin) + m.captured(1) + contenu(k++, m.captured(2)) + m.captured(3);
        fin = m.capturedEnd();
    }
    return (out + svg.mid(fin)).toUtf8();
}

// The drawing as it stands once its text of rank k is drawn: what follows left out, the
// elements still open closed.
QByteArray Jusqua(const QByteArray& dessin, int k) {
    const QString svg = QString::fromUtf8(dessin);
    auto it = Texte().globalMatch(svg);
    for (int i = 0; i < k; ++i) it.next();
    const QString debut = svg.left(it.next().capturedEnd());
    static const QRegularExpression balise(QStringLiteral("<(/?)([A-Za-z][\\w:.-]*)[^>]*?(/?)>"));
    QStringList ouvertes;
    for (auto b = balise.globalMatch(debut); b.hasNext();) {
        const QRegularExpressionMatch m = b.next();
        if (!m.captured(3).isEmpty()) continue;
        if (m.captured(1).isEmpty()) ouvertes << m.captured(2);
        else ouvertes.removeLast();
    }
    QString fin;
    while (!ouvertes.isEmpty()) fin += QStringLiteral("</%1>").arg(ouvertes.takeLast());
    return (debut + fin).toUtf8();
}

// The pixels of `img` within `zone` that stand out of its commonest colour: a stroke, an
// outline or another mark under what is drawn there.
int Traits(const QImage& img, const QRect& zone) {
    std::map<QRgb, int> couleurs;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) ++couleurs[img.pixel(x, y)];
    if (couleurs.empty()) return 0;
    const QRgb fond = std::max_element(couleurs.begin(), couleurs.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int n = 0;
    for (const auto& [c, nombre] : couleurs)
        if (std::max({std::abs(qRed(c) - qRed(fond)), std::abs(qGreen(c) - qGreen(fond)), std::abs(qBlue(c) - qBlue(fond))}) >= 96)
            n += nombre;
    return n;
}

struct Legende {
    QString image, texte;
    int capitales = 0;  // ink height of a row of capitals set as the caption, pixels
    bool auBord = false;  // its ink reaches the picture's edge: cut by it
    bool couverte = false;  // what is drawn after it hides part of it
    bool barree = false;    // a stroke of the drawing runs through it
};

// Every caption of one picture that shows, at the size shown.
std::vector<Legende> Mesurer(const QString& image, const QByteArray& prepare, QSize taille) {
    // Comments may hold anything; they draw nothing.
    const QString svg = QString::fromUtf8(prepare).remove(QRegularExpression(QStringLiteral("<!--.*?-->"),
                                                                              QRegularExpression::DotMatchesEverythingOption));
    QStringList mots;
    for (auto it = Texte().globalMatch(svg); it.hasNext();) mots << it.next().captured(2);
    const QByteArray sansTextes = AvecTextes(svg, [](int, const QString&) { return QString(); });
    const QImage fond = Rendu(sansTextes, taille);
    std::vector<Legende> r;
    for (int k = 0; k < mots.size(); ++k) {
        const auto seul = [k](const QString& mot) {
            return [k, mot](int i, const QString&) { return i == k ? mot : QString(); };
        };
        // A caption wholly covered, or cut out of this view, shows nothing to read.
        const QByteArray avec = AvecTextes(svg, seul(mots[k]));
        const Trace encre = Encre(fond, Rendu(avec, taille));
        if (encre.pixels == 0) continue;
        const QRect h = Encre(fond, Rendu(AvecTextes(svg, seul(QStringLiteral("HHHHHHHH"))), taille)).boite;
        const bool auBord = !QRect(QPoint(1, 1), taille - QSize(2, 2)).contains(encre.boite);
        // Its ink as it shows, against its ink on the drawing as it stood when it was drawn.
        const Trace libre = Encre(Rendu(Jusqua(sansTextes, k), taille), Rendu(Jusqua(avec, k), taille));
        const bool couverte = encre.pixels * 10 < libre.pixels * 9;
        // Its ink box and the pixel around it: a stroke that touches a letter runs into it.
        const bool barree = Traits(fond, encre.boite.adjusted(-1, -1, 1, 1) & fond.rect()) >= 3;
        r.push_back({image, mots[k].trimmed(), h.height(), auBord, couverte, barree});
    }
    return r;
}

QString Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every picture of the program folder made from one of the sources above.
std::vector<assetgen::Entry> Images() {
    const QString assets = QStringLiteral(B2_SOURCE_DIR "/assets/");
    QStringList listes{assets + QStringLiteral("manifest.txt")};
    for (const QString& d : QDir(assets).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(assets + d + QStringLiteral("/manifest.txt"))) listes << assets + d + QStringLiteral("/manifest.txt");
    std::vector<assetgen::Entry> r;
    for (const QString& l : listes) {
        const assetgen::ParseResult p = assetgen::ParseManifest(Lire(l));
        EXPECT_TRUE(p.ok()) << l.toStdString();
        for (const assetgen::Entry& e : p.entries)
            if ((e.kind == assetgen::Kind::Picture || e.kind == assetgen::Kind::Vector) && e.size.isValid()) r.push_back(e);
    }
    return r;
}

class EncreTextesTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        app::EnregistrerFenetres();
        plat::SetScreenScaling(true);
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        ProgrammeTest::TearDown();
    }
    // The factor of the exercise window of rank `rang` opened in a frame maximised on a
    // 1024 x 768 screen, its lesson parked on a label no row has.
    double facteur(int rang) {
        if (rang == 0) return 1.0;
        shell::Cablotrix& cadre = plat::Default<shell::Cablotrix>();
        pixels::PlacerCadre(cadre, {1024, 768});
        exercises::FenetreExercice::LireProchaineLeconDepuis(kGaree);
        shell::DemanderExercice(rang);
        plat::Form* w = ouverte(rang);
        EXPECT_TRUE(w) << rang;
        const double s = w ? w->ScreenScale() : 0;
        cadre.Unload();
        propre();
        app::EnregistrerFenetres();
        return s;
    }
    static plat::Form* ouverte(int rang) {
        switch (rang) {
            case 1: return plat::Existing<simple_lighting::Ex1_SimAll>();
            case 2: return plat::Existing<simple_lighting::Ex2_SimAll>();
            case 3: return plat::Existing<two_way::Ex3_EtuVV>();
            case 5: return plat::Existing<impulse_relay::Ex5_TelRup>();
            case 7: return plat::Existing<thermostat_contactor::Ex7_Thermostat>();
            case 8: return plat::Existing<thermostat_contactor::Ex8_Contacteur>();
            case 9: return plat::Existing<heating::Ex9_Chauffage>();
            default: return nullptr;
        }
    }
    static constexpr int16_t kGaree = 999;
};

// A text whose font is given as a list of families ("Liberation Sans, Arial, sans-serif",
// as a browser reads it) is drawn in the list's first installed family, as the captions'
// measures take it: the renderer alone would take the list as one name and fall back on
// another, wider face.
TEST(DessinsPrepares, AListOfFamiliesDrawsItsFirstInstalledOne) {
    const auto encre = [](const QByteArray& famille) {
        const QByteArray source = "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='60'>"
                                  "<text x='10' y='40' font-family=\"" + famille + "\" font-size='30'>Contacteur</text></svg>";
        QString erreur;
        const QImage image = Rendu(assetgen::PrepareSvg(source, {}, QSize(400, 60), &erreur), QSize(400, 60));
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect seule = encre("Liberation Sans");
    ASSERT_FALSE(seule.isEmpty());
    for (const QByteArray liste : {"Liberation Sans, Arial, sans-serif", "'Liberation Sans', sans-serif", "Nulle Part, Liberation Sans"})
        EXPECT_EQ(encre(liste), seule) << liste.constData();
}

TEST_F(EncreTextesTest, EveryCaptionOfTheLessonsAndQuestionnairesPicturesReadsAt1024x768) {
    std::map<int, double> facteurs;
    for (const Source& s : kSources) facteurs.emplace(s.rang, 0.0);
    // ENCRE_RELEVE=1 prints every caption's height, to measure a drawing being mended.
    const bool releve = qEnvironmentVariableIsSet("ENCRE_RELEVE");
    for (auto& [rang, f] : facteurs) {
        f = facteur(rang);
        if (releve) std::printf("window %d: factor %.4f\n", rang, f);
    }

    std::set<std::string> tous, petites;
    for (const assetgen::Entry& e : Images()) {
        for (int k = 0; k < e.sources.size(); ++k) {
            const auto s = std::find_if(std::begin(kSources), std::end(kSources),
                                        [&](const Source& x) { return e.sources[k] == QLatin1String(x.svg); });
            if (s == std::end(kSources)) continue;
            QMap<QString, QString> options = e.options;
            options.insert(QStringLiteral("frame"), QString::number(k + 1));
            // A piece cut out of a drawing may cut its captions; a whole drawing may not.
            const bool entier = options.value(QStringLiteral("vx"), QStringLiteral("0")).toDouble() == 0 &&
                                options.value(QStringLiteral("vy"), QStringLiteral("0")).toDouble() == 0;
            QString erreur;
            const QByteArray prepare = assetgen::PrepareSvg(Lire(QStringLiteral(B2_SOURCE_DIR "/assets/") + e.sources[k]).toUtf8(),
                                                            options, e.size, &erreur);
            ASSERT_FALSE(prepare.isEmpty()) << e.output.toStdString() << ": " << erreur.toStdString();
            const QSize vue = plat::ScaledSize(e.size, facteurs[s->rang]);
            // ENCRE_IMAGES=<folder> keeps each picture as measured, to look at.
            if (const QString dossier = qEnvironmentVariable("ENCRE_IMAGES"); !dossier.isEmpty())
                Rendu(prepare, vue).save(QStringLiteral("%1/%2-%3.png").arg(dossier, QString(e.output).replace(u'/', u'_')).arg(k + 1));
            // The frames of an animation repeat their captions: each is told once.
            for (const Legende& l : Mesurer(e.output, prepare, vue)) {
                const std::string ligne = QStringLiteral("%1 \"%2\" %3 px\n").arg(l.image, l.texte).arg(l.capitales).toStdString();
                if (releve && !tous.contains(ligne)) std::fputs(ligne.c_str(), stdout);
                tous.insert(ligne);
                if (l.capitales < 8) petites.insert(ligne);
                if (l.barree)
                    petites.insert(QStringLiteral("%1 \"%2\" crossed by a stroke\n").arg(l.image, l.texte).toStdString());
                if (l.couverte)
                    petites.insert(QStringLiteral("%1 \"%2\" covered by the drawing\n").arg(l.image, l.texte).toStdString());
                if (entier && l.auBord)
                    petites.insert(QStringLiteral("%1 \"%2\" cut by the picture's edge\n").arg(l.image, l.texte).toStdString());
            }
        }
    }
    EXPECT_TRUE(petites.empty()) << std::accumulate(petites.begin(), petites.end(), std::string());
}

}  // namespace
