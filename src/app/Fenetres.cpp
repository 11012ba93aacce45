#include "app/Fenetres.h"

#include <array>

#include "courses/Cours.h"
#include "exercises/common/Cablage.h"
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
    using shell::EnregistrerFenetreExercice;
    using shell::FenetreDe;
    // The exercise windows, by their row of the chain: one line per window.
    EnregistrerFenetreExercice(1, FenetreDe<simple_lighting::Ex1_SimAll>());
    EnregistrerFenetreExercice(2, FenetreDe<simple_lighting::Ex2_SimAll>());
    EnregistrerFenetreExercice(3, FenetreDe<two_way::Ex3_EtuVV>());
    EnregistrerFenetreExercice(4, FenetreDe<two_way::Ex4_CabDepVV>());
    EnregistrerFenetreExercice(5, FenetreDe<impulse_relay::Ex5_TelRup>());
    EnregistrerFenetreExercice(6, FenetreDe<impulse_relay::Ex6_TelRup2>());
    EnregistrerFenetreExercice(7, FenetreDe<thermostat_contactor::Ex7_Thermostat>());
    EnregistrerFenetreExercice(8, FenetreDe<thermostat_contactor::Ex8_Contacteur>());
    EnregistrerFenetreExercice(9, FenetreDe<heating::Ex9_Chauffage>());
    EnregistrerFenetreExercice(10, FenetreDe<heating::Ex9_ChauCab>());

    // The courses and the questionnaires the main menu and the sign-in open.
    EnregistrerFenetre(Fenetre::Cour1p, montrer<courses::Cour1p>());
    EnregistrerFenetre(Fenetre::Cour2p, montrer<courses::Cour2p>());
    EnregistrerFenetre(Fenetre::ResultatQCM, montrer<quizzes::ResultatQCM>());
    EnregistrerFenetre(Fenetre::QCMTZ2, montrer<quizzes::QCMTZ2>());
    users::DefinirOuvertureQCMTZ2(montrer<quizzes::QCMTZ2>());
    users::DefinirOuvertureChoixQCM(montrer<quizzes::ChoixQCM>());
}

void ReinitialiserProgramme() {
    shell::ReinitialiserEtatPartage();
    exercises::OublierBorneEnAttente();
    quizzes::ReinitialiserTampons();
    ouvertures() = {};
    users::DefinirOuvertureQCMTZ2({});
    users::DefinirOuvertureChoixQCM({});
}

}  // namespace app
