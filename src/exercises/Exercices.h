#pragma once
// Makes the exercise windows known to the sequencer (called once at start).
void EnregistrerExercices();
