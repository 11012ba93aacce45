/*
 * Builds the contactor lesson window: a white panel on the left holding a picture box, an
 * animation and seven labels, with a twelve-label text column to its right, then declares the step
 * table and a wait whose button stands 100 twips under its anchor. The base lesson reader calls
 * the overrides for each step: PlacerLigne places a label before its text is set, AjusterLigne
 * centres it once the text fixes its width, MontrerImage and MontrerAnimation load files from
 * ImCont and centre them, and Masquer hides controls by bit. PreparerLecon derives the column
 * width from the panel width that Form_Load sets.
 */
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"

#include "exercises/common/Lecon.h"
#include "platform/Numeric.h"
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
const QColor kCouleurColonne(255, 224, 192);
const QColor kRouge(255, 0, 0);
const QColor kNoir(0, 0, 0);
constexpr int kEcartBouton = 100;  // the button under its anchor
constexpr int kEcartTexte = 100;   // a text of the column under the one before, unless its row gives a gap
}  // namespace

Ex8_Contacteur::Ex8_Contacteur() {
    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBackColor(kBlanc);
    Picture1->setBorderStyle(0);
    Picture2 = new plat::PictureBox(Picture1, "Picture2");
    Picture3 = new plat::PictureBox(Picture1, "Picture3");
    Picture4 = new plat::PictureBox(Picture1, "Picture4");
    for (plat::PictureBox* p : {Picture2, Picture3, Picture4}) {
        p->setBackColor(kBlanc);
        p->setAutoSize(true);
        // Every picture box starts at 360, 240, the same place MontrerImage uses for Fixe steps,
        // with a zero size until an auto-sized picture gives it one.
        p->Move(360, 240, 0, 0);
    }
    Picture3->setVisible(false);
    Picture4->setVisible(false);
    Gif89a1 = new plat::AnimatedGif(Picture1, "Gif89a1");
    Gif89a2 = new plat::AnimatedGif(Picture1, "Gif89a2");
    Gif89a1->setVisible(false);
    Gif89a2->setVisible(false);

    // Slot 0 stays empty so that each label's index matches both its number and its bit in
    // Masquer.
    Label[0] = nullptr;
    // Label1 to Label12: the column; Label13 to Label19 lie in the panel.
    const std::vector<plat::Label*> colonne = CreerColonne(
        12, {.taille = 12, .gras = false, .couleur = kCouleurColonne, .autoSize = true, .visible = true, .placer = false});
    // The column comes back 0-based, so colonne[0] becomes Label[1] and colonne[11] becomes
    // Label[12].
    for (int i = 1; i <= 12; ++i) Label[i] = colonne[static_cast<size_t>(i - 1)];
    Label[1]->setFontSize(13.5);
    Label[11]->setVisible(false);
    // These panel labels are children of Picture1. Label13 is the red bold 13.5-point caption, and
    // neither it nor Label14 wraps. Only Label19 is opaque, on white.
    for (int i = 13; i <= 19; ++i) {
        plat::Label* l = new plat::Label(Picture1, QStringLiteral("Label%1").arg(i));
        l->SetFont("MS Sans Serif", i == 13 ? 13.5 : 12.0, i == 13);
        l->setForeColor(i == 13 ? kRouge : kNoir);
        l->setBackStyle(i == 19 ? 1 : 0);
        if (i == 19) l->setBackColor(kBlanc);
        l->setWordWrap(i != 13 && i != 14);
        l->setAutoSize(true);
        l->setVisible(false);
        Label[i] = l;
    }
    Label[1]->setAlignment(2);

    B_Continuer = CreerBoutonSuite();  // its click sets Suite
    B_Continuer->widget()->setObjectName(QStringLiteral("B_Continuer"));

    // This copies the shared wait style, keeping its forget-before and pause-after settings, and
    // changes only the button's gap.
    StyleAttente attente = kAttente;
    attente.ecart = kEcartBouton;
    DeclarerLecon({.etapes = Etapes(), .attente = attente});
}

void Ex8_Contacteur::Form_Load() {
    // When Arret is set, the window is neither placed nor sized.
    if (Vrok().Arret) return;
    const int largeur = PlacerFenetreLecon(*this);
    // The panel takes 60.5% of the window width at full height. For example, a 12000-twip window
    // gives a 7260-twip panel.
    Picture1->Move(0, 0, qRound(largeur * 0.605), Height());
    Picture2->setBorderStyle(0);
    ActiverCommande(QStringLiteral("SUITE"), false);
}

bool Ex8_Contacteur::Activable() const { return !Vrok().Arret; }

void Ex8_Contacteur::PreparerLecon() {
    // The column width is the window width minus the panel width minus 140, rounded half to even.
    // With the numbers above, 12000 - 7260 - 140 = 4600. Titre puts the column 80 twips right of
    // the panel, which leaves 60 twips at the right edge.
    LargeurColonne = static_cast<int16_t>(plat::RoundHalfEven(Width() - Picture1->Width() - 140.0));
    // The button under its anchor, a button's width inside the right edge of the label the
    // row names.
    styleAttente().marge = B_Continuer->Width();
}

// The lesson's request flag is cleared on every unload, whatever Cancel holds.
void Ex8_Contacteur::Form_Unload(int&) { Demande(Rang()) = false; }

void Ex8_Contacteur::EffacerMessages() { Masquer(kMessages); }

void Ex8_Contacteur::EffacerIllustrations() { Masquer(kIllustrations); }

// Bit i hides Label[i] for i from 1 to 19, and bit 0 is unused. For example, kMessages (0x1ffe)
// covers bits 1 to 12, which is the column.
void Ex8_Contacteur::Masquer(uint32_t masque) {
    for (int i = 1; i <= 19; ++i)
        if (masque & (1u << i)) Label[i]->setVisible(false);
    // Bits 20 to 24 select the picture boxes and the animations.
    const std::pair<uint32_t, QWidget*> autres[] = {
        {kPicture2, Picture2}, {kPicture3, Picture3}, {kPicture4, Picture4}, {kGif1, Gif89a1}, {kGif2, Gif89a2}};
    for (const auto& [bit, w] : autres)
        if (masque & bit) w->setVisible(false);
}

// -2 selects Picture2. Any other value is taken as a label number from 1 to 19.
const plat::Control& Ex8_Contacteur::AncreAttente(int ancre) {
    if (ancre == kAncrePicture2) return *Picture2;
    return *Label[ancre];
}

// A zero or negative row number falls back to Label1.
plat::Label& Ex8_Contacteur::LabelLigne(int n) { return *Label[n > 0 ? n : 1]; }

void Ex8_Contacteur::PlacerLigne(const Etape& e, plat::Label& L) {
    const plat::Label& L1 = *Label[1];
    const int largeurPanneau = Picture1->Width();
    switch (e.place) {
        case Place::Titre:
            // The title sets the column's left edge at the panel's right edge plus 80. Later
            // Colonne rows copy that left from Label1.
            L.Move(Picture1->Left() + Picture1->Width() + 80, 10, LargeurColonne, L.Height());
            break;
        case Place::Colonne: {
            // The label above is the one numbered one less. For example, if Label5 has Top 2000
            // and Height 300, Label6 goes to 2000 + 300 + 100 = 2400 when its row gives no gap.
            const plat::Label& dessus = *Label[e.label - 1];
            const int ecart = e.ecart > 0 ? e.ecart : kEcartTexte;
            L.Move(L1.Left(), dessus.Top() + dessus.Height() + ecart, LargeurColonne, L.Height());
            break;
        }
        // This is the panel's top left corner, inside the panel's own coordinates.
        case Place::PanneauTitre: L.Move(100, 100); break;
        case Place::Panneau: {
            const plat::Label& dessus = *Label[e.label - 1];
            // Panel texts align on Label14's left edge, stand 100 twips under the label before
            // them, and span the panel width minus 200.
            L.Move(Label[14]->Left(), dessus.Top() + dessus.Height() + 100, largeurPanneau - 200, L.Height());
            break;
        }
        case Place::CentreSous: {
            // Under the picture, unless the row names another anchor.
            const plat::Control& a = e.ancre != 0 ? AncreAttente(e.ancre) : *Picture2;
            L.setTop(a.Top() + a.Height() + e.ecart);
            break;
        }
        case Place::Haut: L.setTop(e.haut); break;
        default: break;  // Label1 keeps its place for the headings of later screens
    }
    // Bold comes from the row, so a row without Gras turns bold off on its label. Label13 is the
    // exception and always stays bold.
    L.setFontBold(e.gras || e.label == 13);
}

// A centred text is placed once it has its text, so that its width is final.
void Ex8_Contacteur::AjusterLigne(const Etape& e, plat::Label& L) {
    // The label is centred across the panel. For example, a 2000-twip label in a 7260-twip panel
    // gets Left (7260 - 2000) / 2 = 2630.
    if (e.place == Place::CentreSous || e.place == Place::Haut) L.setLeft((Picture1->Width() - L.Width()) / 2);
}

void Ex8_Contacteur::MontrerImage(const Etape& e) {
    plat::PictureBox& B = *Picture2;
    // Unlike PlacerLigne, this path always takes the control named by the row's anchor, with no
    // fallback to Picture2.
    if (e.place == Place::CentreSous) {
        const plat::Control& a = AncreAttente(e.ancre);
        B.setTop(a.Top() + a.Height() + e.ecart);
    } else if (e.place == Place::Haut) {
        B.setTop(e.haut);
    }
    // The file name from the row is joined to the ImCont folder as a relative path.
    const plat::Picture pic = plat::LoadPicture(QStringLiteral("ImCont\\") + QString::fromLatin1(e.fichier));
    B.setPicture(pic);
    // With a zero width, the centring below puts the empty box's left edge at half the panel
    // width.
    if (pic.isNull()) B.Move(B.Left(), B.Top(), 0, 0);  // a missing picture leaves its place empty
    // Fixe goes back to the design place. Every other place is centred across the panel by the
    // box's width.
    if (e.place == Place::Fixe)
        B.Move(360, 240);
    else
        B.setLeft((Picture1->Width() - B.Width()) / 2);
    B.setVisible(true);
}

void Ex8_Contacteur::MontrerAnimation(const Etape& e) {
    Gif89a1->setFileName(QStringLiteral("ImCont\\") + QString::fromLatin1(e.fichier));
    if (e.place == Place::CentreSous) {
        const plat::Control& a = AncreAttente(e.ancre);
        Gif89a1->setTop(a.Top() + a.Height() + e.ecart);
    } else {
        Gif89a1->setTop(e.haut);
    }
    // The animation is centred across the panel using its width after the file is set.
    Gif89a1->setLeft((Picture1->Width() - Gif89a1->Width()) / 2);
    Gif89a1->setVisible(true);
}

}  // namespace thermostat_contactor
