#include "app/Fenetres.h"

#include <array>

#include "courses/Cours.h"
#include "exercises/heating/Ex9_ChauCab.h"
#include "exercises/heating/Ex9_Chauffage.h"
#include "exercises/impulse_relay/Ex5_TelRup.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "exercises/thermostat_contactor/Ex7_Thermostat.h"
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"
#include "exercises/two_way/Ex3_EtuVV.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "platform/Form.h"
#include "quizzes/ChoixQCM.h"
#include "quizzes/QCMTZ2.h"
#include "quizzes/Questionnaires.h"
#include "quizzes/ResultatQCM.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"

namespace app {

namespace {
std::array<std::function<void()>, 4>& ouvertures() {
    static std::array<std::function<void()>, 4> o;
    return o;
}

// Shows the default instance of window class T.
template <class T>
std::function<void()> montrer() {
    return [] { plat::Default<T>().Show(); };
}
}  // namespace

void EnregistrerFenetre(Fenetre f, std::function<void()> ouvrir) { ouvertures()[static_cast<int>(f)] = std::move(ouvrir); }

bool OuvrirFenetre(Fenetre f) {
    const auto& o = ouvertures()[static_cast<int>(f)];
    if (!o) return false;
    o();
    return true;
}

void EnregistrerFenetres() {
    // The exercise windows: each under the row of the chain that names its class.
    for (shell::EntreeFenetre f : {
             shell::FenetreDe<simple_lighting::Ex1_SimAll>(), shell::FenetreDe<simple_lighting::Ex2_SimAll>(),
             shell::FenetreDe<two_way::Ex3_EtuVV>(), shell::FenetreDe<two_way::Ex4_CabDepVV>(),
             shell::FenetreDe<impulse_relay::Ex5_TelRup>(), shell::FenetreDe<impulse_relay::Ex6_TelRup2>(),
             shell::FenetreDe<thermostat_contactor::Ex7_Thermostat>(),
             shell::FenetreDe<thermostat_contactor::Ex8_Contacteur>(),
             shell::FenetreDe<heating::Ex9_Chauffage>(), shell::FenetreDe<heating::Ex9_ChauCab>()}) {
        // A window no row names would never open: a fault of the program, not of its data.
        if (!shell::EnregistrerFenetreExercice(f)) qFatal("No row of the chain of exercises for window %s", f.classe);
    }

    // The courses and the questionnaires the main menu and the sign-in open.
    EnregistrerFenetre(Fenetre::Cour1p, montrer<courses::Cour1p>());
    EnregistrerFenetre(Fenetre::Cour2p, montrer<courses::Cour2p>());
    EnregistrerFenetre(Fenetre::ResultatQCM, montrer<quizzes::ResultatQCM>());
    EnregistrerFenetre(Fenetre::QCMTZ2, montrer<quizzes::QCMTZ2>());
    users::DefinirOuvertureChoixQCM(montrer<quizzes::ChoixQCM>());
}

void ReinitialiserProgramme() {
    shell::ReinitialiserEtatPartage();
    quizzes::ReinitialiserTampons();
    ouvertures() = {};
    users::DefinirOuvertureChoixQCM({});
}

}  // namespace app
