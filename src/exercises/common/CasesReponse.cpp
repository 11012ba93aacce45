/*
 * Creates four hidden answer boxes, stacks them under an anchor label starting from a random box,
 * captions them from the string table and shows them. Tick handlers move the window's points, and
 * CacherReponses unticks and hides the boxes. Index 0 of cases_ is Check1.
 */
#include "exercises/common/CasesReponse.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "shell/M_Vrok2.h"

using namespace shell;

namespace exercises {

// A tick (Value 1) adds the stake and any other value takes it off, so unticking undoes the tick.
void CocherCaseJuste(const plat::CheckBox& c, PointsAction& p) {
    p.gagnes = static_cast<int16_t>(c.Value() == 1 ? p.gagnes + p.enJeu : p.gagnes - p.enJeu);
}

void CocherCaseFausse(const plat::CheckBox& c, PointsAction& p) {
    // Integer division drops the remainder: a stake of 5 moves the points by 2 either way.
    const int demi = p.enJeu / 2;
    p.gagnes = static_cast<int16_t>(c.Value() == 1 ? p.gagnes - demi : p.gagnes + demi);
}

CasesReponse::CasesReponse(plat::Form& fenetre, double taillePolice, QColor couleur, ReglageCases reglage)
    : reglage_(reglage) {
    for (int i = 0; i < 4; ++i) {
        auto* c = fenetre.addControl<plat::CheckBox>(QStringLiteral("Check%1").arg(i + 1));
        c->SetFont(QStringLiteral("MS Sans Serif"), taillePolice, true);
        c->setForeColor(couleur);
        c->Move(0, 3000 + 450 * i, 2000, 350);
        c->setVisible(false);
        cases_[static_cast<size_t>(i)] = c;
    }
}

void CasesReponse::Aligner(int gauche) {
    for (plat::CheckBox* c : cases_) c->setLeft(gauche);
}

void CasesReponse::MelangerReponses(int largeurFenetre, int largeurDessin, const plat::Label& ancre) {
    for (plat::CheckBox* c : cases_) c->setWidth(largeurFenetre - largeurDessin - reglage_.marge);
    plat::Randomize();
    const int k = static_cast<int>(reglage_.rotations * plat::Rnd() + 1);
    int haut = ancre.Top() + ancre.Height() + reglage_.premierEcart;
    for (int i = 0; i < 4; ++i) {
        // Box index (k - 1 + i) % 4: with k = 3 the stack from the top is Check3, Check4, Check1,
        // Check2.
        plat::CheckBox* c = cases_[static_cast<size_t>((k - 1 + i) % 4)];
        c->setTop(haut);
        // Each Top is the bottom of the box above plus 100, so 350-high boxes starting at 2500 get
        // Tops 2500, 2950, 3400 and 3850.
        haut = c->Top() + c->Height() + 100;
    }
}

void CasesReponse::Poser(const std::array<int, 4>& textes, int largeurFenetre, int largeurDessin,
                         const plat::Label& ancre) {
    MelangerReponses(largeurFenetre, largeurDessin, ancre);
    for (size_t i = 0; i < 4; ++i) {
        cases_[i]->setCaption(TexteLangue(textes[i]));
        cases_[i]->setVisible(true);
    }
}

void CasesReponse::CacherReponses() {
    // All four boxes are unticked in a first pass, before any of them is hidden.
    for (plat::CheckBox* c : cases_) c->setValue(0);
    for (plat::CheckBox* c : cases_) c->setVisible(false);
}

// Any nonzero Value counts as ticked.
bool CasesReponse::AucuneCochee() const {
    for (const plat::CheckBox* c : cases_)
        if (c->Value() != 0) return false;
    return true;
}

}  // namespace exercises
