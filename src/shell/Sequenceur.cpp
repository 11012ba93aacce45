#include "shell/Sequenceur.h"

#include <QByteArray>

#include <array>

#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"

namespace shell {

namespace {

std::array<EntreeFenetre, NombreExercices> g_fenetres;

bool valide(int rang) { return ExerciceDuRang(rang) != nullptr; }
const Exercice& ligne(int rang) { return *ExerciceDuRang(rang); }
EntreeFenetre& fenetre(int rang) { return g_fenetres[static_cast<size_t>(rang - 1)]; }
bool enregistree(int rang) { return static_cast<bool>(fenetre(rang).estChargee); }
bool chargee(int rang) { return enregistree(rang) && fenetre(rang).estChargee(); }

void desactiverEntreeMenu(const char* nom) {
    if (!nom) return;
    for (plat::Form* f : plat::Form::Forms())
        if (plat::Menu* m = plat::FindMenu(f, QString::fromLatin1(nom))) m->setEnabled(false);
}

// The first row requested and not done whose window is known; 0 when none.
int premiereLigneDemandee() {
    const FicheUtilisateur& u = Vrok().Utilisateur;
    for (const Exercice& l : Chaine)
        if (Demande(l.rang) && !(u.*(l.fait)) && enregistree(l.rang)) return l.rang;
    return 0;
}

// The opening that waits for the main menu's action to return.
int g_ouverture = 0;  // the pump's id of the opening waiting, 0 when none
// How often an opening that finds a handler running looks again.
constexpr uint32_t kReessaiMs = 50;

bool gestionnaireEnCours() {
    for (plat::Form* f : plat::Form::Forms())
        if (f->handlerDepth() > 0) return true;
    return false;
}

void planifierOuverture(uint32_t dansMs);

void ouvrirPlanifiee() {
    g_ouverture = 0;
    Cablotrix* cadre = CadreOuvert();
    if (!cadre || cadre->FermetureEnCours()) return;
    // Started inside a handler (a question box, a waiting lesson), the lesson would hold
    // that handler until it ends: it waits until none runs.
    if (gestionnaireEnCours()) {
        planifierOuverture(kReessaiMs);
        return;
    }
    // Under the frame's guard, as when the frame opens its exercise at its activation;
    // an exercise opened meanwhile (the frame activated again) is left alone.
    cadre->guarded([] {
        if (!ExerciceOuvert()) LancerExercice();
    });
}

void planifierOuverture(uint32_t dansMs) {
    if (g_ouverture) return;
    g_ouverture = plat::Pump::instance().scheduleIn(dansMs, ouvrirPlanifiee);
}

void oublierOuverture() {
    if (g_ouverture) plat::Pump::instance().cancel(g_ouverture);
    g_ouverture = 0;
}

}  // namespace

void EnregistrerFenetreExercice(int rang, EntreeFenetre f) {
    if (valide(rang)) fenetre(rang) = std::move(f);
}

int EnregistrerFenetreExercice(EntreeFenetre f) {
    QByteArray classe(f.classe ? f.classe : "");
    if (const qsizetype i = classe.lastIndexOf("::"); i >= 0) classe = classe.mid(i + 2);
    const Exercice* e = ExerciceDeFenetre(classe.constData());
    if (!e) return 0;
    fenetre(e->rang) = std::move(f);
    return e->rang;
}

bool FenetreExerciceEnregistree(int rang) { return valide(rang) && enregistree(rang); }

void OublierFenetresExercice() {
    g_fenetres = {};
    oublierOuverture();
}

bool OuvertureEnAttente() { return g_ouverture != 0; }

bool ExerciceOuvert() {
    for (const Exercice& l : Chaine)
        if (chargee(l.rang)) return true;
    return false;
}

bool ExerciceCharge(int rang) { return valide(rang) && chargee(rang); }

bool NotationDeChaqueAppel() {
    for (const Exercice& l : Chaine)
        if (l.noteChaqueAppel && chargee(l.rang)) return true;
    return false;
}

std::vector<plat::Form*> FenetresExerciceChargees() {
    std::vector<plat::Form*> w;
    for (const Exercice& l : Chaine)
        if (enregistree(l.rang) && fenetre(l.rang).chargee)
            if (plat::Form* f = fenetre(l.rang).chargee()) w.push_back(f);
    return w;
}

void FermerExercice(int rang) {
    if (valide(rang) && chargee(rang)) fenetre(rang).fermer();
}

void LibererFenetresExercice() {
    for (const Exercice& l : Chaine)
        if (!l.garderInstance && enregistree(l.rang) && fenetre(l.rang).liberer) fenetre(l.rang).liberer();
}

void OublierDemandes() {
    for (const Exercice& l : Chaine) Demande(l.rang) = false;
}

void FermerExercicesAvantLeCadre() {
    // From the end of the chain back.
    for (auto l = Chaine.rbegin(); l != Chaine.rend(); ++l)
        if (l->fermeeAvantLeCadre) FermerExercice(l->rang);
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
    // An opening on its way (the main menu's, after its action) is the one that opens.
    if (g_ouverture) return;

    // Windows that are not open start fresh at their next opening.
    for (const Exercice& l : Chaine)
        if (!l.garderInstance && enregistree(l.rang) && !fenetre(l.rang).estChargee() && fenetre(l.rang).liberer)
            fenetre(l.rang).liberer();

    const int r = premiereLigneDemandee();
    if (r == 0) {
        cadre->Fermer();
        return;
    }
    const Exercice& l = ligne(r);
    EntreeFenetre& f = fenetre(r);
    if (!f.estChargee() && l.remplace) {
        // This window takes the place of another. Its unload may run the sequencer
        // itself and open this one already.
        FermerExercice(l.remplace);
        if (!CadreOuvert() || cadre->FermetureEnCours()) return;
    }
    cadre->setCaption(LegendeCadre(r));
    if (f.estChargee()) return;  // never a second window of an exercise

    if (l.ouvertureRelanceScripts) Vrok().Arret = false;
    OublierCommandes();  // a press left from the previous exercise answers none of this one's waits
    // An attempt left unfinished by an earlier opening (in this run or an earlier one)
    // gives its points back before the new one scores.
    CommencerTentative(r);
    if (f.conserver) f.conserver(l.garderInstance);
    if (l.ouverture == Ouverture::ChargerPuisAfficher) {
        f.charger();
        if (!f.estChargee()) return;  // unloaded by its own load
    }
    f.afficher();
}

void DemanderExercice(int rang, Lancement lancement) {
    const Exercice* l = ExerciceDuRang(rang);
    if (!l || !l->legendeMenu) return;  // no entry of its own
    M_Vrok2& v = Vrok();
    if (!v.Pilote.ModeEvaluation) {
        v.CodeAttendu = QStringLiteral("0  ");
        v.Pilote.NumUtilisateur = 0;
    }
    if (l->entreeRelanceScripts) v.Arret = false;
    v.Utilisateur.EtapeParcours = l->etapeMenu;
    Demande(rang) = true;
    if (l->entreeSiCadreFerme && v.MdiCharge) return;
    // Asked for after the call, the opening is on its way before the frame shows, so the
    // frame's activation leaves it to come; asked for now, no earlier one holds it back.
    if (lancement == Lancement::ApresLAppel)
        planifierOuverture(0);
    else
        oublierOuverture();
    plat::Default<Cablotrix>().Show();
}

void FinExercice(int rang) {
    if (!valide(rang)) return;
    const Exercice& l = ligne(rang);
    M_Vrok2& v = Vrok();
    FicheUtilisateur& u = v.Utilisateur;

    if (l.fin == Fin::FinDuParcours) {
        // The path is complete: the trainee closes the frame, which saves.
        Demande(rang) = false;
        u.*(l.fait) = true;
        if (Cablotrix* cadre = CadreOuvert()) cadre->MarquerFinParcours();
        for (const char* cle : {"SUITE", "AIDE", "VALIDER"}) ActiverCommande(QString::fromLatin1(cle), false);
        desactiverEntreeMenu(l.entreeMenu);
        return;
    }

    if (l.questionAvantTest >= 0) v.QuestionEnCours = l.questionAvantTest;
    bool reussi = true;
    switch (l.test) {
        case TestFin::QuestionAuMoins: reussi = v.QuestionEnCours >= l.seuil; break;
        case TestFin::PasArret: reussi = !v.Arret; break;
        case TestFin::Aucun: break;
    }
    if (reussi && l.enregistre) {
        u.*(l.fait) = true;
        if (l.derniereQuestion) u.*(l.derniereQuestion) = v.QuestionEnCours;
        u.EtapeParcours = l.etapeFin;
        // Written whatever the points: a lesson that scores nothing (the impulse-relay
        // study) must still reach the file as done, or it is offered again after a restart.
        const bool connecte = v.Pilote.NumUtilisateur != 0;
        SauverResultats(Sauvegarde::Toujours);
        if (connecte && v.Pilote.NumUtilisateur == 0) {
            // His place in the group is no longer his: the path stops, and the next
            // exercise asks for a sign-in.
            OublierDemandes();
            FermerExercice(rang);
            LancerExercice();
            return;
        }
        if (l.questionApres >= 0) v.QuestionEnCours = l.questionApres;
    }
    if (l.entreeFinie == EntreeFinie::Toujours || (l.entreeFinie == EntreeFinie::SiReussi && reussi))
        desactiverEntreeMenu(l.entreeMenu);
    // A lesson cut short by FERMER hands over to nothing.
    if (l.test == TestFin::PasArret && !reussi) return;

    Demande(rang) = false;
    if (l.suivante) Demande(l.suivante) = true;
    // The window closes before the next one opens: the next lesson runs inside this
    // call, and the finished window must not stay loaded under it (its timers, its
    // loaded flag, such as the impulse-relay wiring's, would go on meanwhile).
    FermerExercice(rang);
    LancerExercice();
}

}  // namespace shell
