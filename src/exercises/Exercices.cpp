#include "exercises/Exercices.h"

void EnregistrerExercices() {
    // Each family of exercises registers its windows here as it is built.
}
