#pragma once
// What the lesson windows share around their scripts: the sound of a step, the text
// column cleared with EffacerMessages, the drawing's pictures cleared with EffacerImages,
// and the continue button the waits show (AttendreSuite).
//
// A lesson itself is a table of rows (Etapes.h) read by the window base
// (FenetreExercice::DeroulerLecon): a text row
// reaches its label through the base's LigneTexte, a pause, a wait or a sound through the
// base's routines, and these helpers serve the window's named steps.
#include <initializer_list>

namespace plat {
class CommandButton;
class Form;
class Image;
class Label;
class PictureBox;
}  // namespace plat

namespace exercises {

// Plays fichier through JouerSon (silent once Arret is set).
void Son(const char* fichier);

// Hides the labels of the text column, in order; captions, places and colours stay.
void EffacerMessages(std::initializer_list<plat::Label*> colonne);

// Clears what is painted on the drawing and hides the images given.
void EffacerImages(plat::PictureBox& dessin, std::initializer_list<plat::Image*> images);

// The continue button `B_OK` of a lesson window: a picture button 500 x 400 twips, light
// grey, showing the two turning arrows, hand pointer, tooltip "Cliquer pour continuer",
// hidden. A click sets Suite, hides the button and disables the tool bar's SUITE; the wait
// (AttendreSuite) places it under the last text. `legende` puts a caption on it too.
plat::CommandButton* CreerBoutonSuite(plat::Form& fenetre, bool legende = false);

}  // namespace exercises
