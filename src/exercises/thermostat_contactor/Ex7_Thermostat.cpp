#include "exercises/thermostat_contactor/Ex7_Thermostat.h"

#include <algorithm>

#include "exercises/common/Lecon.h"
#include "platform/Clock.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace thermostat_contactor {

namespace {
const QColor kBlanc(255, 255, 255);
// The widths of the column's labels as designed (Label1 gets its own at the first text).
constexpr int kLargeurs[11] = {0, 6190, 6255, 6255, 6195, 6180, 6300, 6240, 6255, 6195, 6255};
constexpr int kEcartBouton = 20;       // the button under its label
constexpr int kMargeBouton = 80;       // the button's right edge inside the window
constexpr int kMargeColonne = 100;     // the column's right edge inside the window
constexpr int kEcartTexte = 130;       // a text under the one before, unless its row gives a gap
}  // namespace

Ex7_Thermostat::Ex7_Thermostat() {
    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBackColor(kBlanc);
    Picture2 = new plat::PictureBox(Picture1, "Picture2");
    Picture3 = new plat::PictureBox(Picture1, "Picture3");
    for (plat::PictureBox* p : {Picture2, Picture3}) {
        p->setBackColor(kBlanc);
        p->setAutoSize(true);
        p->Move(360, 190, 0, 0);
    }
    Picture3->setVisible(false);
    Gif89a1 = new plat::AnimatedGif(Picture1, "Gif89a1");
    Gif89a1->setFileName("AnTrainThermo.gif");
    Gif89a1->setVisible(false);

    Label[0] = nullptr;
    const std::vector<plat::Label*> colonne =
        CreerColonne(10, {.taille = 12, .gras = false, .couleur = kBlanc, .autoSize = true, .visible = true});
    for (int i = 1; i <= 10; ++i) {
        Label[i] = colonne[static_cast<size_t>(i - 1)];
        Label[i]->Move(0, 0, kLargeurs[i], 0);
    }
    Label[1]->setFontSize(13.5);
    Label[1]->setAlignment(2);
    Label[1]->setVisible(false);

    B_OK = CreerBoutonSuite();  // its click sets Suite

    // The button's right edge inside the window's, under its label; SUITE alone first.
    StyleAttente attente = kAttente;
    attente.bord = StyleAttente::Bord::Fenetre;
    attente.marge = kMargeBouton;
    attente.ecart = kEcartBouton;
    attente.reglage.avantBouton = kPauseLecon;
    DeclarerLecon({.etapes = Etapes(), .attente = attente});
}

void Ex7_Thermostat::Form_Load() {
    M_Vrok2& v = Vrok();
    if (v.Arret) return;
    const int largeur = PlacerFenetreLecon(*this);
    Picture1->Move(0, 0, qRound(largeur * 0.605), Height());
    Picture2->setBorderStyle(0);
    Picture3->setBorderStyle(0);
    v.QuestionEnCours = PremiereQuestion(Rang());
}

bool Ex7_Thermostat::Activable() const { return !Vrok().Arret; }

void Ex7_Thermostat::Form_Unload(int&) { Demande(Rang()) = false; }

void Ex7_Thermostat::Masquer(uint32_t masque) {
    for (int i = 1; i <= 10; ++i)
        if (masque & (1u << i)) Label[i]->setVisible(false);
    if (masque & kPicture2) Picture2->setVisible(false);
    if (masque & kPicture3) Picture3->setVisible(false);
    if (masque & kGif) Gif89a1->setVisible(false);
}

int Ex7_Thermostat::LargeurDansFenetre(int largeur, int gauche) const {
    return std::max(0, std::min(largeur, Width() - kMargeColonne - gauche));
}

void Ex7_Thermostat::PlacerLigne(const Etape& e, plat::Label& L) {
    const plat::Label& L1 = *Label[1];
    switch (e.place) {
        case Place::Titre: {
            const int gauche = Picture1->Left() + Picture1->Width() + 100;
            L.Move(gauche, 50, LargeurDansFenetre(kLargeurs[1], gauche), L.Height());
            break;
        }
        case Place::Colonne:
        case Place::Retrait: {
            const plat::Label& dessus = *Label[e.label - 1];
            const bool retrait = e.place == Place::Retrait;
            const int gauche = L1.Left() + (retrait ? 200 : 0);
            // An item takes its `retrait` off the column's width; it keeps the usual gap.
            const int largeur = retrait ? L1.Width() - e.retrait : kLargeurs[e.label];
            const int ecart = e.ecart > 0 ? e.ecart : kEcartTexte;
            L.Move(gauche, dessus.Top() + dessus.Height() + ecart, LargeurDansFenetre(largeur, gauche), L.Height());
            break;
        }
        default: break;  // Label1 keeps its place for the headings of later screens
    }
}

void Ex7_Thermostat::MontrerImage(const Etape& e) {
    plat::PictureBox& B = e.boite == 2 ? *Picture2 : *Picture3;
    const plat::Picture pic = plat::LoadPicture(QStringLiteral("ImgTher\\") + QString::fromLatin1(e.fichier));
    B.setPicture(pic);
    if (pic.isNull()) B.Move(B.Left(), B.Top(), 0, 0);  // a missing picture leaves its place empty
    switch (e.place) {
        case Place::Centre: B.setLeft((Picture1->Width() - B.Width()) / 2); break;
        case Place::CentreSous:
            B.Move((Picture1->Width() - B.Width()) / 2, Picture2->Top() + Picture2->Height() + e.ecart);
            break;
        case Place::Gauche: B.setLeft(e.gauche); break;
        default: break;
    }
    B.setVisible(true);
}

void Ex7_Thermostat::MontrerAnimation(const Etape& e) {
    if (e.fichier) Gif89a1->setFileName(QString::fromLatin1(e.fichier));
    const int basImage = Picture2->Top() + Picture2->Height();
    if (e.place == Place::ACote)
        Gif89a1->Move(Picture2->Left() + Picture2->Width() + 100, basImage);
    else
        Gif89a1->Move((Picture1->Width() - Gif89a1->Width()) / 2, basImage + e.ecart);
    Gif89a1->setVisible(true);
}

}  // namespace thermostat_contactor
