#include "exercises/common/FenetreExercice.h"

#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace exercises {

void AttendreDansScript(const std::function<bool()>& condition) {
    if (!Attendre(condition)) throw ArretScript{};
}

FenetreExercice::FenetreExercice(Famille famille) : famille_(famille) {}

FenetreExercice::~FenetreExercice() = default;

plat::PictureBox* FenetreExercice::CreerFaceGuide() {
    face_ = addControl<plat::PictureBox>("Picture2");
    face_->setBorderStyle(0);
    face_->Move(0, 120, 1305, 1590);
    return face_;
}

std::vector<plat::Label*> FenetreExercice::CreerColonne(int n, const StyleColonne& style, int hauteur) {
    for (int i = 0; i < n; ++i) {
        plat::Label* l = addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont("MS Sans Serif", style.taille, style.gras);
        l->setBackStyle(0);
        l->setWordWrap(true);
        if (style.autoSize) l->setAutoSize(true);
        if (style.alignement >= 0) l->setAlignment(style.alignement);
        l->setForeColor(style.couleur);
        if (style.placer) l->Move(0, 1800 + 600 * i, 4000, hauteur);
        l->setVisible(style.visible);
        colonne_.push_back(l);
    }
    return colonne_;
}

void FenetreExercice::CreerColonne(std::initializer_list<plat::Label**> noms, const StyleColonne& style,
                                   int hauteur) {
    size_t i = colonne_.size();
    CreerColonne(static_cast<int>(noms.size()), style, hauteur);
    for (plat::Label** nom : noms) *nom = colonne_[i++];
}

plat::CommandButton* FenetreExercice::CreerBoutonSuite(bool legende) {
    boutonSuite_ = exercises::CreerBoutonSuite(*this, legende);
    return boutonSuite_;
}

CasesReponse& FenetreExercice::CreerCases(double taillePolice, QColor couleur, ReglageCases reglage,
                                          const plat::Control& dessin, const plat::Label& ancre) {
    cases_ = std::make_unique<CasesReponse>(*this, taillePolice, couleur, reglage);
    dessin_ = &dessin;
    ancreCases_ = &ancre;
    Check1 = (*cases_)[0], Check2 = (*cases_)[1], Check3 = (*cases_)[2], Check4 = (*cases_)[3];
    Check1->Click = [this] { Check1_Click(); };
    Check2->Click = [this] { Check2_Click(); };
    Check3->Click = [this] { Check3_Click(); };
    Check4->Click = [this] { Check4_Click(); };
    return *cases_;
}

void FenetreExercice::Check1_Click() { CocherCaseJuste(*Check1, points_); }
void FenetreExercice::Check2_Click() { CocherCaseFausse(*Check2, points_); }
void FenetreExercice::Check3_Click() { CocherCaseFausse(*Check3, points_); }
void FenetreExercice::Check4_Click() { CocherCaseFausse(*Check4, points_); }

void FenetreExercice::PoserCases(const std::array<int, 4>& textes) {
    cases_->Poser(textes, Width(), dessin_->Width(), *ancreCases_);
}

void FenetreExercice::MelangerReponses() { cases_->MelangerReponses(Width(), dessin_->Width(), *ancreCases_); }

void FenetreExercice::CacherReponses() { cases_->CacherReponses(); }

bool FenetreExercice::AucuneCochee() const { return cases_->AucuneCochee(); }

void FenetreExercice::Texte(int id) { LigneMessage().setCaption(TexteLangue(id)); }

void FenetreExercice::PeindreFace(int slot) { PeindreVisage(*face_, slot); }

void FenetreExercice::Masquer(uint32_t masque) {
    for (size_t i = 0; i < colonne_.size(); ++i)
        if (masque & (1u << (i + 1))) colonne_[i]->setVisible(false);
}

void FenetreExercice::ApresVerdict(const Etape&, bool) {}

void FenetreExercice::EmpilerLigne(const Etape& e) {
    plat::Label& L = *colonne_.at(static_cast<size_t>(e.cible - 1));
    const plat::Label* sous = e.place == Place::Colonne ? colonne_.at(static_cast<size_t>(e.cible - 2)) : nullptr;
    std::optional<QColor> couleur;
    if (e.rgb != 0)
        couleur = QColor::fromRgba(e.rgb);
    else if (e.couleur != CouleurTexte::Inchangee)
        couleur = CouleurDe(e.couleur);
    EmpilerTexte(L, e.texte, sous, couleur, e.alignement >= 0 ? std::optional<int>(e.alignement) : std::nullopt);
    if (e.son) Son(e.son);
}

}  // namespace exercises
