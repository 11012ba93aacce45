#include "exercises/Exercices.h"

#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "shell/Sequenceur.h"

void EnregistrerExercices() {
    // Each family of exercises registers its windows here as it is built.
    EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
    EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
}
