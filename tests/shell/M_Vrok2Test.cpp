/*
 * Tests the shared state returned by Vrok() and the loaders that fill it. Reinitialiser must put
 * back every start value: flags, counters, names, image slots and colours.
 * ReinitialiserEtatPartage must clear each chain row's request. ChargerCouleurs must give five
 * text colours that all read on the exercise gradient, and ChargerVisages must fill only the face
 * slots. TexteLangue must fall back to the bare id. The fixture resets the state around each test,
 * so values set in one test never reach another.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "platform/Services.h"
#include "resources/StringTable.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"

using namespace shell;

namespace {
// Reinitialiser runs before and after each test, so a test starts from the start values even if
// the one before it failed midway.
struct EtatPartage : ::testing::Test {
    void SetUp() override { Vrok().Reinitialiser(); }
    void TearDown() override { Vrok().Reinitialiser(); }
};
}  // namespace

TEST_F(EtatPartage, ReinitialiserRestoresTheStartValues) {
    M_Vrok2& v = Vrok();
    // One field of each kind is set: flags, counters, a file name, the driver record, the trainee
    // record, an image slot and, through ChargerCouleurs, the colours. A single Reinitialiser must
    // undo them all.
    v.Arret = v.Suite = v.ForcerSauvegarde = true;
    v.PointsExercice = 150;
    v.QuestionEnCours = 12;
    v.NomFichierQCM = QStringLiteral("A.KVX");
    v.Pilote.NumUtilisateur = 4;
    v.Utilisateur.Nom = QStringLiteral("Élodie");
    v.TabImages[11] = plat::Picture::FromImage(QImage(4, 4, QImage::Format_RGB32));
    ChargerCouleurs();
    v.Reinitialiser();
    EXPECT_FALSE(v.Arret || v.Suite || v.ForcerSauvegarde);
    EXPECT_EQ(v.PointsExercice, 0);
    EXPECT_EQ(v.QuestionEnCours, 0);
    EXPECT_TRUE(v.NomFichierQCM.isEmpty());
    EXPECT_EQ(v.Pilote.NumUtilisateur, 0);
    // The trainee's name goes back to never assigned, checked with jamaisAssigne rather than by
    // its text.
    EXPECT_TRUE(v.Utilisateur.Nom.jamaisAssigne());
    EXPECT_TRUE(v.TabImages[11].isNull());
    EXPECT_EQ(v.CouleurErreur, QColor(0, 0, 0));
}

// Each row's request is the chain's, and a new run starts with none.
TEST_F(EtatPartage, TheChainsRequestsStartAgainWithTheSharedState) {
    // Every row is requested, then only row 4 is cleared. Rows 3 and 5 staying set shows that each
    // row has its own flag.
    for (const Exercice& e : Chaine) Demande(e.rang) = true;
    Demande(4) = false;
    EXPECT_FALSE(Demande(4));
    EXPECT_TRUE(Demande(3) && Demande(5));
    ReinitialiserEtatPartage();
    for (const Exercice& e : Chaine) EXPECT_FALSE(Demande(e.rang)) << e.rang;
}

// The guide writes five kinds of text on the exercise windows' gradient: a trainee
// must read each of them on every band of it and tell them apart.
TEST_F(EtatPartage, TheFiveKindsOfTextReadOnTheExerciseBackgroundAndDiffer) {
    ChargerCouleurs();
    const M_Vrok2& v = Vrok();
    const std::pair<const char*, QColor> genres[] = {
        {"erreur", v.CouleurErreur},     {"question", v.CouleurQuestion}, {"enonce", v.CouleurEnonce},
        {"consigne", v.CouleurConsigne}, {"bravo", v.CouleurBravo},
    };
    // Relative luminance and contrast ratio as accessibility guidelines define them.
    auto luminance = [](QColor c) {
        auto canal = [](int x) {
            const double s = x / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
    };
    auto contraste = [&](QColor a, QColor b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const auto bandes = BandesDegrade(768.0 * 15, degrades::Exercice);
    ASSERT_FALSE(bandes.empty());
    for (const auto& [genre, couleur] : genres) {
        // The worst ratio starts at 100, above the largest ratio the formula can give (21, black
        // on white: 1.05 / 0.05). The first band always lowers it.
        double pire = 100;
        for (const auto& b : bandes) pire = std::min(pire, contraste(couleur, QColor::fromRgb(b.couleur)));
        EXPECT_GE(pire, 4.5) << genre;
    }
    // Five kinds give ten pairs, and each pair must hold two different colours.
    for (size_t i = 0; i < std::size(genres); ++i)
        for (size_t j = i + 1; j < std::size(genres); ++j)
            EXPECT_NE(genres[i].second, genres[j].second) << genres[i].first << " / " << genres[j].first;
    // Reinitialiser leaves them unset until the frame loads them again.
    Vrok().Reinitialiser();
    EXPECT_EQ(Vrok().CouleurBravo, QColor(0, 0, 0));
}

TEST_F(EtatPartage, TheFrameLoadsItsSevenFacesIntoTheirSlots) {
    QTemporaryDir dir;
    // The program folder is switched to the temporary directory so that ChargerVisages reads the
    // files written here. It is put back before the checks.
    const QString ancien = plat::ProgramFolder();
    plat::setProgramFolder(dir.path());
    // Each face as wide as its slot number, so that a face in the wrong slot shows.
    const std::pair<int, const char*> visages[] = {
        {11, "CX_Visage.bmp"},  {13, "CX_Visage2.bmp"}, {15, "CX_Visage4.bmp"},  {17, "CX_Visage6.bmp"},
        {18, "CX_Visage7.bmp"}, {19, "CX_Visage9.bmp"}, {20, "CX_Visage10.bmp"}, {12, "CX_Visage1.bmp"},
    };
    for (auto [slot, nom] : visages) {
        QImage img(slot, 3, QImage::Format_RGB32);
        img.fill(Qt::white);
        ASSERT_TRUE(img.save(dir.filePath(nom), "BMP"));
    }
    // Slot 19 holds a 99-pixel-wide picture first. The width check then proves that the face
    // replaced it.
    Vrok().TabImages[19] = plat::Picture::FromImage(QImage(99, 3, QImage::Format_RGB32));  // a lesson's own picture
    ChargerVisages();
    plat::setProgramFolder(ancien);
    for (int slot = 0; slot < 27; ++slot) {
        const bool charge = slot == 11 || slot == 13 || slot == 15 || slot == 17 || (slot >= 18 && slot <= 20);
        ASSERT_EQ(!Vrok().TabImages[slot].isNull(), charge) << slot;
        if (charge) {
            // For example, slot 13 must hold the 13-pixel-wide image read from CX_Visage2.bmp.
            EXPECT_EQ(Vrok().TabImages[slot].size().width(), slot);
        }
    }
}

TEST_F(EtatPartage, TexteLangueAddsTheOffsetAndFallsBackToTheBareId) {
    // Id 224 must have a text, or the equalities below would pass on two empty strings.
    ASSERT_FALSE(LoadResString(224).isEmpty());
    EXPECT_EQ(TexteLangue(224), LoadResString(224));
    // TexteLangue adds Pilote.Langue to the id. At offset 0, after reset, it reads the bare id. At
    // 1000 nothing is found, and it falls back to the bare id's text.
    Vrok().Pilote.Langue = 1000;  // no texts at that offset
    EXPECT_EQ(TexteLangue(224), LoadResString(224));
    EXPECT_EQ(TexteLangue(422), LoadResString(422));
}

