#include "shell/Score.h"

#include <cmath>

#include "platform/Numeric.h"
#include "platform/Pump.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Son.h"

namespace shell {

namespace {

int16_t g_derniereQuestion = 0;  // never reset during a run
int g_retourNormal = 0;          // pending return of the neutral face

struct Paire {
    int16_t FicheUtilisateur::*enJeu;
    int16_t FicheUtilisateur::*gagnes;
};
constexpr Paire kFamilles[] = {
    {&FicheUtilisateur::MaxSimpAll, &FicheUtilisateur::PointsSimpAll},
    {&FicheUtilisateur::MaxVV, &FicheUtilisateur::PointsVV},
    {&FicheUtilisateur::MaxTel, &FicheUtilisateur::PointsTel},
    {&FicheUtilisateur::MaxChauf, &FicheUtilisateur::PointsChauf},
};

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
    const Paire& p = kFamilles[static_cast<int>(famille)];
    FicheUtilisateur& u = Vrok().Utilisateur;
    u.*(p.enJeu) = plat::AddInt16Saturated(u.*(p.enJeu), enJeu);
    u.*(p.gagnes) = plat::AddInt16Saturated(u.*(p.gagnes), gagnes);
    NoterQuestion(enJeu, gagnes);
}

void ReprendrePoints(Famille famille, int16_t FicheUtilisateur::*derniereQuestion) {
    const Paire& p = kFamilles[static_cast<int>(famille)];
    FicheUtilisateur& u = Vrok().Utilisateur;
    u.*derniereQuestion = 0;
    u.TotalObtenu = static_cast<int16_t>(u.TotalObtenu - u.*(p.gagnes));
    u.*(p.gagnes) = 0;
    u.TotalPossible = static_cast<int16_t>(u.TotalPossible - u.*(p.enJeu));
    u.*(p.enJeu) = 0;
}

void NoterQuestion(int16_t enJeu, int16_t gagnes) {
    M_Vrok2& v = Vrok();
    if (!NotationDeChaqueAppel() && v.QuestionEnCours == g_derniereQuestion) return;
    g_derniereQuestion = v.QuestionEnCours;

    for (const Humeur& h : kHumeurs) {
        if (!h.quand(gagnes, enJeu)) continue;
        VisageHumeur(QString::fromLatin1(h.visage));
        if (h.son) {
            v.FichierSon = QString::fromLatin1(h.son);
            JouerSon();
        }
        break;
    }
    // A sum that leaves the 16-bit range leaves its total as it was.
    if (auto s = plat::AddInt16Checked(v.PointsExercice, gagnes)) v.PointsExercice = *s;
    FicheUtilisateur& u = v.Utilisateur;
    if (auto t = plat::SumInt16Checked({u.MaxChauf, u.MaxSimpAll, u.MaxTel, u.MaxVV})) u.TotalPossible = *t;
    AfficherScore();
    // The face stays a moment before the neutral face comes back; nothing waits for it.
    retablirVisageNormal();
}

void AfficherScore() {
    M_Vrok2& v = Vrok();
    FicheUtilisateur& u = v.Utilisateur;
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
    v.TexteEfficacite = (pourcent >= 0 ? QStringLiteral(" ") : QString()) + QString::number(pourcent) +
                        QStringLiteral(" %");
    EcrirePanneau(8, v.TexteEfficacite);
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
