#pragma once
// The registration of every window the main menu opens and the frame chains: the one
// place where the application learns what the subsystems below it offer.
#include <functional>

namespace app {

// The windows of the courses and the questionnaires that a main-menu entry shows.
enum class Fenetre { Cour1p, Cour2p, ResultatQCM, QCMTZ2 };

// Makes `ouvrir` the way to show window `f`; a later call replaces it.
void EnregistrerFenetre(Fenetre f, std::function<void()> ouvrir);
// Shows window `f`; false (and nothing shown) while no subsystem has registered it.
bool OuvrirFenetre(Fenetre f);

// Registers every window of the program (called once at start, and by tests).
void EnregistrerFenetres();

// Puts the program's whole shared state back as it is at the start of a run (between
// tests): the shell's, the pending terminal of a wiring, the questionnaire records.
// The windows registered by EnregistrerFenetres are forgotten too.
void ReinitialiserProgramme();

}  // namespace app
