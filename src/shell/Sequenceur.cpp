#include "shell/Sequenceur.h"

#include <array>

#include "platform/Controls.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

namespace shell {

namespace {

// How a row's window opens: loaded first (its Form_Load finishes before it shows),
// or simply shown.
enum class Ouverture { ChargerPuisAfficher, Afficher };
// The end test of a row.
enum class Test { QuestionAuMoins, Aucun, PasArret };
// When a row disables its own main-menu entry at its end.
enum class EntreeMenu { Toujours, SiReussi, Jamais };

struct Ligne {
    bool M_Vrok2::*demande;
    bool FicheUtilisateur::*fait;
    int titre;                                     // string id of the caption's title
    const char* entreeMenu;                        // main-menu entry, or nullptr
    int16_t etapeMenu;                             // EtapeParcours set by the entry (-1: no entry)
    Ouverture ouverture;
    bool garderInstance;                           // the window keeps its values all the run
    // The end (FinExercice).
    Test test;
    int16_t seuil;                                 // QuestionEnCours >= seuil passes
    int16_t questionAvantTest;                     // QuestionEnCours set before the test (-1: no)
    bool enregistre;                               // a passed test records done flag, step, save
    int16_t FicheUtilisateur::*derniereQuestion;   // family's last question, or nullptr
    int16_t etapeFin;                              // EtapeParcours at the end
    int16_t questionApres;                         // QuestionEnCours after the save (-1: no)
    EntreeMenu menu;
    int suivante;                                  // row requested next (0: none)
};

using F = FicheUtilisateur;
using M = M_Vrok2;
using O = Ouverture;
using T = Test;

constexpr std::array<Ligne, 10> kChaine{{
    {&M::DemandeEx1, &F::Ex1Fait, 222, "M_Ex1_EtuSimAll", 0, O::ChargerPuisAfficher, false,
     T::QuestionAuMoins, 7, -1, true, &F::DerniereQuestionSimpAll, 2, -1, EntreeMenu::Toujours, 2},
    {&M::DemandeEx2, &F::Ex2Fait, 226, "M_Ex2_CabDepSimAll", 2, O::ChargerPuisAfficher, false,
     T::QuestionAuMoins, 13, -1, true, &F::DerniereQuestionSimpAll, 3, -1, EntreeMenu::Toujours, 3},
    {&M::DemandeEx3, &F::Ex3Fait, 227, "M_Ex3_EtuVaEtVient", 3, O::ChargerPuisAfficher, false,
     T::QuestionAuMoins, 14, -1, true, &F::DerniereQuestionVV, 4, 15, EntreeMenu::SiReussi, 4},
    {&M::DemandeEx4, &F::Ex4Fait, 228, "M_Ex4_CabDepVaEtVient", 4, O::ChargerPuisAfficher, false,
     T::QuestionAuMoins, 22, 23, true, &F::DerniereQuestionVV, 5, -1, EntreeMenu::SiReussi, 5},
    {&M::DemandeEx5, &F::Ex5Fait, 288, "M_Ex5_EtuTelerupteur", 5, O::Afficher, true,
     T::QuestionAuMoins, 23, -1, true, &F::DerniereQuestionTel, 6, -1, EntreeMenu::SiReussi, 6},
    {&M::DemandeEx6, &F::Ex6Fait, 288, "M_Ex6_CabTelerupteur", 6, O::Afficher, false,
     T::QuestionAuMoins, 36, -1, true, &F::DerniereQuestionTel, 7, -1, EntreeMenu::SiReussi, 7},
    {&M::DemandeEx7, &F::Ex7Fait, 300, "M_Ex7_thermostat", 7, O::Afficher, false,
     T::Aucun, 0, -1, true, nullptr, 8, -1, EntreeMenu::Toujours, 8},
    {&M::DemandeEx8, &F::Ex8Fait, 363, "M_Ex8_contacteur", 8, O::Afficher, false,
     T::PasArret, 0, -1, true, nullptr, 9, -1, EntreeMenu::SiReussi, 9},
    // The heating study records nothing: the project is done when its wiring is.
    {&M::DemandeEx9, &F::Ex9Fait, 422, "M_Ex9_chauffage", 9, O::Afficher, false,
     T::Aucun, 0, -1, false, nullptr, -1, -1, EntreeMenu::Jamais, 10},
    {&M::DemandeEx9Cablage, &F::Ex9Fait, 422, "M_Ex9_chauffage", -1, O::Afficher, false,
     T::Aucun, 0, -1, false, nullptr, -1, -1, EntreeMenu::Toujours, 0},
}};

std::array<FenetreExercice, 10> g_fenetres;

bool valide(int rang) { return rang >= 1 && rang <= 10; }
const Ligne& ligne(int rang) { return kChaine[static_cast<size_t>(rang - 1)]; }
FenetreExercice& fenetre(int rang) { return g_fenetres[static_cast<size_t>(rang - 1)]; }
bool enregistree(int rang) { return static_cast<bool>(fenetre(rang).estChargee); }
bool chargee(int rang) { return enregistree(rang) && fenetre(rang).estChargee(); }

void desactiverEntreeMenu(const char* nom) {
    if (!nom) return;
    for (plat::Form* f : plat::Form::Forms())
        if (plat::Menu* m = plat::FindMenu(f, QString::fromLatin1(nom))) m->setEnabled(false);
}

// The first row requested and not done whose window is known; 0 when none.
int premiereLigneDemandee() {
    const M_Vrok2& v = Vrok();
    for (int r = 1; r <= 10; ++r) {
        const Ligne& l = ligne(r);
        if (v.*(l.demande) && !(v.Utilisateur.*(l.fait)) && enregistree(r)) return r;
    }
    return 0;
}

}  // namespace

void EnregistrerFenetreExercice(int rang, FenetreExercice f) {
    if (valide(rang)) fenetre(rang) = std::move(f);
}

void OublierFenetresExercice() { g_fenetres = {}; }

bool ExerciceOuvert() {
    for (int r = 1; r <= 10; ++r)
        if (chargee(r)) return true;
    return false;
}

void FermerExercice(int rang) {
    if (valide(rang) && chargee(rang)) fenetre(rang).fermer();
}

void LibererFenetresExercice() {
    for (int r = 1; r <= 10; ++r)
        if (!ligne(r).garderInstance && enregistree(r) && fenetre(r).liberer) fenetre(r).liberer();
}

QString LegendeCadre(int rang) {
    const M_Vrok2& v = Vrok();
    const QString sep = QStringLiteral("   -   ");
    const float mini = v.Pilote.EfficaciteMini * 100.0f;  // single precision: 0.7 gives 70
    return TexteLangue(224) + sep + TexteLangue(ligne(rang).titre) + sep + v.ModeTexte + sep +
           v.Utilisateur.Nom.trimmed() + sep + QStringLiteral("Efficacité minimum attendue : ") +
           QString::number(static_cast<double>(mini), 'g', 7) + QStringLiteral(" %");
}

void LancerExercice() {
    Cablotrix* cadre = CadreOuvert();
    if (!cadre || cadre->FermetureEnCours()) return;

    // Windows that are not open start fresh at their next opening.
    for (int r = 1; r <= 10; ++r)
        if (!ligne(r).garderInstance && enregistree(r) && !fenetre(r).estChargee() && fenetre(r).liberer)
            fenetre(r).liberer();

    const int r = premiereLigneDemandee();
    if (r == 0) {
        cadre->Fermer();
        return;
    }
    FenetreExercice& f = fenetre(r);
    if (!f.estChargee() && r == 4) {
        // The two-way wiring takes the place of the two-way study. The study's unload
        // may run the sequencer itself and open the wiring already.
        FermerExercice(3);
        if (!CadreOuvert() || cadre->FermetureEnCours()) return;
    }
    cadre->setCaption(LegendeCadre(r));
    if (f.estChargee()) return;  // never a second window of an exercise

    if (r == 5) Vrok().Arret = false;
    OublierCommandes();  // a press left from the previous exercise answers none of this one's waits
    if (f.conserver) f.conserver(ligne(r).garderInstance);
    if (ligne(r).ouverture == Ouverture::ChargerPuisAfficher) {
        f.charger();
        if (!f.estChargee()) return;  // unloaded by its own load
    }
    f.afficher();
}

void DemanderExercice(int k) {
    if (k < 1 || k > 9) return;
    M_Vrok2& v = Vrok();
    if (!v.Pilote.ModeEvaluation) {
        v.CodeAttendu = QStringLiteral("0  ");
        v.Pilote.NumUtilisateur = 0;
    }
    if (k >= 3) v.Arret = false;
    v.Utilisateur.EtapeParcours = ligne(k).etapeMenu;
    v.*(ligne(k).demande) = true;
    if (k == 1 && v.MdiCharge) return;
    plat::Default<Cablotrix>().Show();
}

void FinExercice(int rang) {
    if (!valide(rang)) return;
    const Ligne& l = ligne(rang);
    M_Vrok2& v = Vrok();
    FicheUtilisateur& u = v.Utilisateur;

    if (rang == 10) {
        // The heating wiring is complete: the trainee closes the frame, which saves.
        v.DemandeEx9Cablage = false;
        u.Ex9Fait = true;
        if (Cablotrix* cadre = CadreOuvert()) cadre->MarquerFinParcours();
        for (const char* cle : {"SUITE", "AIDE", "VALIDER"}) ActiverCommande(QString::fromLatin1(cle), false);
        desactiverEntreeMenu(l.entreeMenu);
        return;
    }

    if (l.questionAvantTest >= 0) v.QuestionEnCours = l.questionAvantTest;
    bool reussi = true;
    switch (l.test) {
        case Test::QuestionAuMoins: reussi = v.QuestionEnCours >= l.seuil; break;
        case Test::PasArret: reussi = !v.Arret; break;
        case Test::Aucun: break;
    }
    if (reussi && l.enregistre) {
        u.*(l.fait) = true;
        if (l.derniereQuestion) u.*(l.derniereQuestion) = v.QuestionEnCours;
        u.EtapeParcours = l.etapeFin;
        // Written whatever the points: a lesson that scores nothing (the impulse-relay
        // study) must still reach the file as done, or it is offered again after a restart.
        const bool forcer = v.ForcerSauvegarde;
        v.ForcerSauvegarde = true;
        SauverResultats();
        v.ForcerSauvegarde = forcer;
        if (l.questionApres >= 0) v.QuestionEnCours = l.questionApres;
    }
    if (l.menu == EntreeMenu::Toujours || (l.menu == EntreeMenu::SiReussi && reussi)) desactiverEntreeMenu(l.entreeMenu);
    // The contactor lesson cut short by FERMER hands over to nothing.
    if (l.test == Test::PasArret && !reussi) return;

    v.*(l.demande) = false;
    if (l.suivante) v.*(ligne(l.suivante).demande) = true;
    // The window closes before the next one opens: the next lesson runs inside this
    // call, and the finished window must not stay loaded under it (its timers, its
    // loaded flag, such as the impulse-relay wiring's, would go on meanwhile).
    FermerExercice(rang);
    LancerExercice();
}

}  // namespace shell
