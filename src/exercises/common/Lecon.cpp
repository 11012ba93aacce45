/*
 * Helpers the lesson windows share: a step's sound, clearing the text column and the drawing, and
 * building the hidden continue button. Its click sets Vrok().Suite, hides the button and disables
 * the tool bar's SUITE command.
 */
#include "exercises/common/Lecon.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Son.h"

using namespace shell;

namespace exercises {

namespace {
const char* const kTexteSuite = "Cliquer pour continuer";
}

void Son(const char* fichier) {
    JouerSon(QString::fromLatin1(fichier));
}

void EffacerMessages(std::initializer_list<plat::Label*> colonne) {
    for (plat::Label* l : colonne) l->setVisible(false);
}

void EffacerImages(plat::PictureBox& dessin, std::initializer_list<plat::Image*> images) {
    // Cls clears only what was painted; the images are separate controls, so each is hidden in
    // turn.
    dessin.Cls();
    for (plat::Image* i : images) i->setVisible(false);
}

plat::CommandButton* CreerBoutonSuite(plat::Form& fenetre, bool legende) {
    auto* b = fenetre.addControl<plat::CommandButton>(QStringLiteral("B_OK"));
    b->Move(0, 0, 500, 400);
    b->setStyle(1);
    b->setBackColor(QColor(192, 192, 192));
    b->setPicture(plat::Picture::Load(QStringLiteral("CX_Continuer.png")));
    b->setToolTipText(QString::fromUtf8(kTexteSuite));
    if (legende) b->setCaption(QString::fromUtf8(kTexteSuite));
    b->widget()->setCursor(plat::HandCursor());
    b->setVisible(false);
    b->Click = [b] {
        // Pressed from the keyboard, it hands the keyboard to the tool bar as it goes,
        // not to the drawing or whatever follows it in the window.
        const bool clavier = b->hasFocus();
        Vrok().Suite = true;
        b->setVisible(false);
        ActiverCommande(QStringLiteral("SUITE"), false);
        if (clavier) RendreClavierALaBarre();
    };
    return b;
}

}  // namespace exercises
