#include "app/AAAB2.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include <cstdio>
#include <iterator>
#include <cstdlib>

#include "app/Fenetres.h"
#include "platform/Accessibility.h"
#include "platform/Services.h"
#include "shell/CX_DanElec.h"
#include "shell/CX_Info.h"
#include "shell/CX_Depart.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"
#include "users/ResGrp.h"

namespace app {

using namespace shell;
using namespace users;

namespace {

using Entree = plat::Menu* AAAB2::*;

// The menu tree in menu-bar order: entries follow their title.
struct LigneMenu {
    Entree membre;  // nullptr for the separator and the exercises
    const char* nom;  // nullptr: the chain's exercise entries
    const char* legende;
    Entree titre;   // nullptr on the menu bar
};
constexpr LigneMenu kMenus[] = {
    {&AAAB2::MenuQuitter, "MenuQuitter", "Quitter", nullptr},
    {&AAAB2::MenuGestion, "MenuGestion", "Gestion", nullptr},
    {&AAAB2::M_NouvelUtilisateur, "M_NouvelUtilisateur", "Nouvel utilisateur", &AAAB2::MenuGestion},
    {&AAAB2::M_VoirRésultats, "M_VoirRésultats", "Voir les résultats", &AAAB2::MenuGestion},
    {&AAAB2::M_BilanQCM, "M_BilanQCM", "Voir le bilan des QCM", &AAAB2::MenuGestion},
    {nullptr, "separation", "-", &AAAB2::MenuGestion},
    {&AAAB2::M_CréerQCM, "M_CréerQCM", "Créer ou modifier un QCM", &AAAB2::MenuGestion},
    {&AAAB2::M_ModifierGroupe, "M_ModifierGroupe", "Modifier les groupes", &AAAB2::MenuGestion},
    {&AAAB2::MenuCours, "MenuCours", "Cours", nullptr},
    {&AAAB2::MenuCour_CourantElec, "MenuCour_CourantElec", "1 - Le courant électrique", &AAAB2::MenuCours},
    {&AAAB2::menuCour_CircElec, "menuCour_CircElec", "2 - Le circuit électrique", &AAAB2::MenuCours},
    {&AAAB2::MenuCour_Puissance, "MenuCour_Puissance", "3 - Puissance électrique", &AAAB2::MenuCours},
    {&AAAB2::MenuDangelec, "MenuDangelec", "4 - Danger électrique", &AAAB2::MenuCours},
    {&AAAB2::MenuExercices, "MenuExercices", "Exercices", nullptr},
    {nullptr, nullptr, nullptr, &AAAB2::MenuExercices},  // the exercises of the chain, in its order
    {&AAAB2::M_QCM, "M_QCM", "Test QCM", nullptr},
    {&AAAB2::M_TestQCM, "M_TestQCM", "Répondre à un questionnaire à choix multiple", &AAAB2::M_QCM},
    {&AAAB2::MenuAide, "MenuAide", "?", nullptr},
    {&AAAB2::MenuApropos, "MenuApropos", "A propos", &AAAB2::MenuAide},
};

// The entries that act, with their handlers. The titles "Gestion", "Cours", "Test QCM"
// and "?" only open.
struct Action {
    Entree membre;
    void (AAAB2::*gestionnaire)();
};
constexpr Action kActions[] = {
    {&AAAB2::MenuQuitter, &AAAB2::MenuQuitter_Click},
    {&AAAB2::M_NouvelUtilisateur, &AAAB2::M_NouvelUtilisateur_Click},
    {&AAAB2::M_VoirRésultats, &AAAB2::M_VoirRésultats_Click},
    {&AAAB2::M_BilanQCM, &AAAB2::M_BilanQCM_Click},
    {&AAAB2::M_CréerQCM, &AAAB2::M_CréerQCM_Click},
    {&AAAB2::M_ModifierGroupe, &AAAB2::M_ModifierGroupe_Click},
    {&AAAB2::MenuCour_CourantElec, &AAAB2::MenuCour_CourantElec_Click},
    {&AAAB2::menuCour_CircElec, &AAAB2::menuCour_CircElec_Click},
    {&AAAB2::MenuDangelec, &AAAB2::MenuDangelec_Click},
    {&AAAB2::MenuExercices, &AAAB2::MenuExercices_Click},
    {&AAAB2::M_TestQCM, &AAAB2::M_TestQCM_Click},
    {&AAAB2::MenuApropos, &AAAB2::MenuApropos_Click},
};

// The members of the exercise entries, in the order of the chain's rows that have an
// entry of their own; each entry's name and caption are its row's.
constexpr Entree kEntreesExercices[] = {
    &AAAB2::M_Ex1_EtuSimAll,      &AAAB2::M_Ex2_CabDepSimAll,   &AAAB2::M_Ex3_EtuVaEtVient,
    &AAAB2::M_Ex4_CabDepVaEtVient, &AAAB2::M_Ex5_EtuTelerupteur, &AAAB2::M_Ex6_CabTelerupteur,
    &AAAB2::M_Ex7_thermostat,     &AAAB2::M_Ex8_contacteur,     &AAAB2::M_Ex9_chauffage,
};

constexpr size_t lignesAvecEntree() {
    size_t n = 0;
    for (const Exercice& e : Chaine) n += e.legendeMenu != nullptr;
    return n;
}
static_assert(lignesAvecEntree() == std::size(kEntreesExercices), "one main-menu entry per row that has one");

const QString kSeparateur = QStringLiteral("   -   ");

// Shows a window of another subsystem (a default instance).
template <class T>
void montrer() {
    plat::Default<T>().Show();
}

}  // namespace

AAAB2::AAAB2() {
    setObjectName(QStringLiteral("AAAB2"));
    plat::Form::setMainWindow(this);
    setBorderStyle(3);  // fixed dialog: no resizing, no minimize or maximize button
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    // A size of its own before the first showing: without one, the window takes the
    // size of its contents (the menu bar alone) and may keep it when maximized.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) resize(ecran->availableGeometry().size());
    setWindowState(2);

    Timer1 = addTimer(QStringLiteral("Timer1"), 1000, false);
    Timer1->onTimer = [this] { Timer1_Timer(); };

    for (const LigneMenu& l : kMenus) {
        plat::Menu* titre = l.titre ? this->*(l.titre) : nullptr;
        if (!l.nom) {
            const Entree* membre = std::begin(kEntreesExercices);
            for (const Exercice& e : Chaine) {
                if (!e.legendeMenu) continue;
                auto* m = new plat::Menu(this, QString::fromUtf8(e.entreeMenu), QString::fromUtf8(e.legendeMenu), titre);
                const int rang = e.rang;
                // The action returns at once; the lesson runs after it.
                m->Click = [rang] { DemanderExercice(rang, Lancement::ApresLAppel); };
                this->*(*membre++) = m;
            }
            continue;
        }
        auto* m = new plat::Menu(this, QString::fromUtf8(l.nom), QString::fromUtf8(l.legende), titre);
        if (l.membre) this->*(l.membre) = m;
    }
    for (const Action& a : kActions) {
        const auto gestionnaire = a.gestionnaire;
        (this->*(a.membre))->Click = [this, gestionnaire] { (this->*gestionnaire)(); };
    }
    // No course exists on electrical power.
    MenuCour_Puissance->setEnabled(false);
    // The help menu's caption is a sign: a screen reader says what it is.
    plat::SetMenuName(*MenuAide, QStringLiteral("Aide"));
}

std::array<plat::Menu*, 9> AAAB2::EntreesExercices() const {
    std::array<plat::Menu*, 9> entrees{};
    for (size_t k = 0; k < entrees.size(); ++k) entrees[k] = this->*kEntreesExercices[k];
    return entrees;
}

std::function<void()>& AAAB2::FinDuProgramme() {
    static std::function<void()> fin = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    return fin;
}

void AAAB2::Form_Initialize() {
    const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                        : QRect(0, 0, 1024, 768);
    Vrok().LargeurEcran = plat::PixelsToTwips(ecran.width());
    Vrok().HauteurEcran = plat::PixelsToTwips(ecran.height());
}

void AAAB2::Form_Load() {
    QApplication::beep();
    QDir::setCurrent(plat::ProgramFolder());
    Vrok().DossierGroupes = plat::ProgramFolder() + QStringLiteral("/Groupes/");
    Vrok().Pilote.Langue = 0;
    DefinirFenetreMenu(this);
}

void AAAB2::peindreFond() {
    DegradeFond(*this, degrades::MenuPrincipal);
    tailleFond_ = size();
}

void AAAB2::Form_Activate() {
    M_Vrok2& v = Vrok();
    peindreFond();
    if (!PremiereActivation1) {
        Timer1->setEnabled(true);
        PremiereActivation1 = true;
    }
    if (!PremiereActivation2) {
        PremiereActivation2 = true;
        ChargerPilote();
    }
    if (v.Pilote.ModeEvaluation) {
        v.ModeTexte = QStringLiteral("Mode évaluation");
        for (plat::Menu* e : EntreesExercices()) e->setEnabled(false);
        M_NouvelUtilisateur->setEnabled(true);
    } else {
        v.ModeTexte = QStringLiteral("Mode formation");
        activerExercicesNonFaits();
        M_NouvelUtilisateur->setEnabled(false);
        if (!PremiereActivation3) {
            PremiereActivation3 = true;
            // Anonymous from now on, so the cleared record never overwrites the
            // record of the trainee who signed in last.
            EffacerUtilisateur();
            v.Pilote.NumUtilisateur = 0;
        }
    }
    QString legende = TexteLangue(224) + kSeparateur + v.ModeTexte;
    if (v.DejaConnecte) legende += kSeparateur + v.Utilisateur.Nom.texte();
    setCaption(legende);
}

void AAAB2::Form_Resize() {
    // A maximized window may reach its full size after its first activation: the
    // gradient then covers the whole window again (a resize to the painted size, as the
    // first showing sends, has nothing to paint).
    if (PremiereActivation1 && size() != tailleFond_) peindreFond();
}

void AAAB2::Timer1_Timer() { Timer1->setEnabled(false); }

void AAAB2::activerExercicesNonFaits() {
    const FicheUtilisateur& u = Vrok().Utilisateur;
    for (const Exercice& e : Chaine)
        if (e.legendeMenu && !(u.*(e.fait)))
            if (plat::Menu* m = plat::FindMenu(this, QString::fromUtf8(e.entreeMenu))) m->setEnabled(true);
}

void AAAB2::MenuQuitter_Click() {
    if (DemanderConfirmation(QStringLiteral("Souhaitez-vous QUITTER ?"), QStringLiteral("Branchor")))
        FinDuProgramme()();
}

void AAAB2::Form_QueryUnload(int& Cancel, int) {
    Cancel = 1;
    MenuQuitter_Click();
}

void AAAB2::M_NouvelUtilisateur_Click() {
    plat::Default<LoginUtil>().Ouvrir();
}

void AAAB2::M_VoirRésultats_Click() {
    SauverResultats();
    montrer<ResGrp>();
}

void AAAB2::M_BilanQCM_Click() {
    OuvrirFenetre(Fenetre::ResultatQCM);
}

void AAAB2::M_CréerQCM_Click() {
    plat::Default<LoginRes>().Ouvrir(users::OutilGestion::Questionnaires);
}

void AAAB2::M_ModifierGroupe_Click() {
    // The password prompt holds the main menu itself while it is open for the group
    // editor, and the editor holds it in turn.
    plat::Default<LoginRes>().Ouvrir(users::OutilGestion::Groupes);
}

void AAAB2::MenuCour_CourantElec_Click() {
    OuvrirFenetre(Fenetre::Cour1p);
}

void AAAB2::menuCour_CircElec_Click() {
    OuvrirFenetre(Fenetre::Cour2p);
}

void AAAB2::MenuDangelec_Click() {
    // The page AIDE shows next, until an exercise names its own.
    NommerPage({QString::fromLatin1(PageDanger)});
    montrer<CX_DanElec>();
}

void AAAB2::MenuExercices_Click() {
    M_Vrok2& v = Vrok();
    v.Arret = false;
    if (!v.NomUtilisateur.isEmpty() || !v.Pilote.ModeEvaluation) {
        activerExercicesNonFaits();
    } else {
        // Evaluation mode and nobody signed in: the entries stay disabled until a
        // right code, and the next opening of the menu enables them.
        plat::Default<LoginUtil>().Ouvrir();
    }
}

void AAAB2::M_TestQCM_Click() {
    M_Vrok2& v = Vrok();
    if (v.Pilote.ModeEvaluation && v.NomUtilisateur.isEmpty()) {
        v.Arret = false;
        plat::Default<LoginUtil>().Ouvrir([] { OuvrirFenetre(Fenetre::QCMTZ2); });
        return;
    }
    if (!v.Pilote.ModeEvaluation) {
        v.CodeAttendu = QStringLiteral("0  ");
        v.Pilote.NumUtilisateur = 0;
    }
    v.Arret = false;
    OuvrirFenetre(Fenetre::QCMTZ2);
}

void AAAB2::MenuApropos_Click() { montrer<CX_Depart>(); }

}  // namespace app
