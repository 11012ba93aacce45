#include "shell/Score.h"

#include <cmath>
#include <iterator>

#include "platform/Numeric.h"
#include "platform/Pump.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "shell/Son.h"

namespace shell {

namespace {

int16_t g_derniereQuestion = 0;  // of the exercise in play
int g_retourNormal = 0;          // pending return of the neutral face

// The face and sound of a scored answer, tested in this order: full marks first, so
// a stake of 0 with 0 won counts as full marks.
struct Humeur {
    bool (*quand)(int gagnes, int enJeu);
    const char* visage;
    const char* son;  // nullptr: silent
};
constexpr Humeur kHumeurs[] = {
    {[](int g, int j) { return g == j; }, "risa", "SonMM.wav"},
    {[](int g, int) { return g < 1; }, "triste", "SonMCM.wav"},
    {[](int, int) { return true; }, "sonrisa", nullptr},
};

const PaireFamille& paire(Famille f) { return PairesFamilles[static_cast<int>(f)]; }

// The exercise in play that scores into `famille`: the row of that family whose window is
// loaded (one at a time: the chain closes a window before it opens the next).
const Exercice* enJeuDans(Famille famille) {
    for (const Exercice& e : Chaine)
        if (e.famille == famille && ExerciceCharge(e.rang)) return &e;
    return nullptr;
}

// A record written before attempts were kept: see ReprendreTentative.
void tenirTentatives(FicheUtilisateur& u) {
    if (TentativesTenues(u)) return;
    TenirTentatives(u);
    for (int f = 0; f < static_cast<int>(std::size(PairesFamilles)); ++f) {
        const Exercice* premier = nullptr;
        bool unFait = false;
        for (const Exercice& e : Chaine) {
            if (e.famille != static_cast<Famille>(f)) continue;
            if (!premier) premier = &e;
            unFait = unFait || u.*(e.fait);
        }
        if (!premier || unFait) continue;
        EnJeuTentative(u, premier->rang) = u.*(PairesFamilles[f].enJeu);
        GagnesTentative(u, premier->rang) = u.*(PairesFamilles[f].gagnes);
    }
}

// TotalPossible from the four families (a sum out of range leaves it), then the panels.
void afficherTotaux() {
    FicheUtilisateur& u = Vrok().Utilisateur;
    if (auto t = plat::SumInt16Checked({u.MaxChauf, u.MaxSimpAll, u.MaxTel, u.MaxVV})) u.TotalPossible = *t;
    AfficherScore();
}

void retablirVisageNormal() {
    plat::Pump& pump = plat::Pump::instance();
    if (g_retourNormal) pump.cancel(g_retourNormal);
    g_retourNormal = pump.scheduleIn(DureeVisageHumeur, [] {
        g_retourNormal = 0;
        VisageHumeur(QStringLiteral("Normal"));
    });
}

}  // namespace

void CompterPoints(Famille famille, int16_t enJeu, int16_t gagnes) {
    const PaireFamille& p = paire(famille);
    FicheUtilisateur& u = Vrok().Utilisateur;
    const Exercice* e = enJeuDans(famille);
    // A record that does not keep its attempts yet shares out its family's pair before
    // this answer joins it: the answer belongs to the exercise in play alone.
    if (e) tenirTentatives(u);
    u.*(p.enJeu) = plat::AddInt16Saturated(u.*(p.enJeu), enJeu);
    u.*(p.gagnes) = plat::AddInt16Saturated(u.*(p.gagnes), gagnes);
    if (e) {
        EnJeuTentative(u, e->rang) = plat::AddInt16Saturated(EnJeuTentative(u, e->rang), enJeu);
        GagnesTentative(u, e->rang) = plat::AddInt16Saturated(GagnesTentative(u, e->rang), gagnes);
    }
    NoterQuestion(enJeu, gagnes);
}

void CompterEtPasser(Famille famille, int16_t enJeu, int16_t gagnes, Passage passage) {
    M_Vrok2& v = Vrok();
    const auto passer = [&v] { v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1); };
    if (passage == Passage::Avant) passer();
    CompterPoints(famille, enJeu, gagnes);
    if (passage == Passage::Apres) passer();
}

void CommencerTentative(int exercice) {
    g_derniereQuestion = 0;
    ReprendreTentative(exercice);
}

void ReprendreTentative(int exercice) {
    const Exercice* e = ExerciceDuRang(exercice);
    if (!e || !e->famille) return;
    FicheUtilisateur& u = Vrok().Utilisateur;
    tenirTentatives(u);
    // Its save replaces the attempt the file holds then, whatever it is by then.
    Vrok().TentativesReprises[static_cast<size_t>(exercice - 1)] = true;
    int16_t& enJeu = EnJeuTentative(u, exercice);
    int16_t& gagnes = GagnesTentative(u, exercice);
    if (enJeu == 0 && gagnes == 0) return;
    const PaireFamille& p = paire(*e->famille);
    u.*(p.enJeu) = plat::AddInt16Saturated(u.*(p.enJeu), -enJeu);
    u.*(p.gagnes) = plat::AddInt16Saturated(u.*(p.gagnes), -gagnes);
    enJeu = gagnes = 0;
    // Nothing left at stake: the efficiency of a record where nothing was scored, not the
    // attempt's.
    if (plat::SumInt16Saturated({u.MaxChauf, u.MaxSimpAll, u.MaxTel, u.MaxVV}) <= 0) u.EfficaciteBarre = 0;
    afficherTotaux();
}

void NoterQuestion(int16_t enJeu, int16_t gagnes) {
    M_Vrok2& v = Vrok();
    if (!NotationDeChaqueAppel() && v.QuestionEnCours == g_derniereQuestion) {
        // Noted already: no face, no sound, but the panels follow the record.
        afficherTotaux();
        return;
    }
    g_derniereQuestion = v.QuestionEnCours;

    for (const Humeur& h : kHumeurs) {
        if (!h.quand(gagnes, enJeu)) continue;
        VisageHumeur(QString::fromLatin1(h.visage));
        if (h.son) JouerSon(QString::fromLatin1(h.son));
        break;
    }
    // A sum that leaves the 16-bit range leaves its total as it was.
    if (auto s = plat::AddInt16Checked(v.PointsExercice, gagnes)) v.PointsExercice = *s;
    afficherTotaux();
    // The face stays a moment before the neutral face comes back; nothing waits for it.
    retablirVisageNormal();
}

void AfficherScore() {
    FicheUtilisateur& u = Vrok().Utilisateur;
    const auto total = plat::SumInt16Checked({u.PointsChauf, u.PointsSimpAll, u.PointsTel, u.PointsVV});
    if (!total) return;  // out of range: the panels keep their last values
    u.TotalObtenu = *total;

    int pourcent;
    if (u.TotalPossible > 0) {
        u.EfficaciteBarre = std::min(1.0f, plat::QuotientSingle(u.TotalObtenu, u.TotalPossible));
        // Exact: 7 of 10 shows 70, not the 69 of the single-precision product.
        pourcent = PourcentageEntier(u.TotalObtenu, u.TotalPossible);
    } else {
        // Nothing at stake: the efficiency stored in the record, at most 1.
        if (u.EfficaciteBarre > 1.0f) u.EfficaciteBarre = 1.0f;
        pourcent = static_cast<int>(std::floor(u.EfficaciteBarre * 100.0f));
    }
    EcrirePanneau(8, (pourcent >= 0 ? QStringLiteral(" ") : QString()) + QString::number(pourcent) + QStringLiteral(" %"));
    EcrirePanneau(6, QString::number(u.TotalObtenu));
}

void VisageHumeur(const QString& cle) {
    Cablotrix* c = CadreOuvert();
    if (!c) return;
    if (auto* p = qobject_cast<plat::Panel*>(Vrok().PanneauVisage.data()))
        p->setPicture(c->ImageList1->ListImages(cle));
}

int DerniereQuestionNotee() { return g_derniereQuestion; }

void ReinitialiserNotation() {
    g_derniereQuestion = 0;
    if (g_retourNormal) plat::Pump::instance().cancel(g_retourNormal);
    g_retourNormal = 0;
}

}  // namespace shell
