#pragma once
// Playing the wave files of the program folder, one at a time, without holding up
// the program.
#include <QString>

namespace shell {

// Plays `fichier`, unless Arret is set: from the moment FERMER is confirmed until a
// menu clears Arret, the scripted sounds are silent.
void JouerSon(const QString& fichier);
// Plays a file directly, whatever Arret says (the impulse-relay wiring's accepted and
// refused wires, its explanation pages, its short circuits and live terminals, and
// the heating wiring's live terminals).
void SonDirect(const QString& fichier);

}  // namespace shell
