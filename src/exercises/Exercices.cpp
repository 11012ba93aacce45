/*
 * Registers the exercise windows with the sequencer, pairing each exercise number with the window
 * type FenetreDe builds for it.
 */
#include "exercises/Exercices.h"

#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "exercises/thermostat_contactor/Ex7_Thermostat.h"
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"
#include "exercises/two_way/Ex3_EtuVV.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "shell/Sequenceur.h"

// Registers the numbers 1 to 4, 7 and 8, each once, each bound to a window of the family named in
// its namespace.
void EnregistrerExercices() {
    // Each family of exercises registers its windows here as it is built.
    EnregistrerFenetreExercice(1, FenetreDe<simple_lighting::Ex1_SimAll>());
    EnregistrerFenetreExercice(2, FenetreDe<simple_lighting::Ex2_SimAll>());
    EnregistrerFenetreExercice(3, FenetreDe<two_way::Ex3_EtuVV>());
    EnregistrerFenetreExercice(4, FenetreDe<two_way::Ex4_CabDepVV>());
    EnregistrerFenetreExercice(7, FenetreDe<thermostat_contactor::Ex7_Thermostat>());
    EnregistrerFenetreExercice(8, FenetreDe<thermostat_contactor::Ex8_Contacteur>());
}
