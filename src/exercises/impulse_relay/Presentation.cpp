/*
 * Builds the lessons' hand pointer, falling back to Qt's pointing hand, and opens a lesson:
 * background, centred continue button, score.
 */
#include "exercises/impulse_relay/Presentation.h"

#include <QCursor>
#include <QPixmap>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"

using namespace shell;

namespace impulse_relay {

QCursor Doigt() {
    const plat::Picture p = plat::Picture::Load(QStringLiteral("CX_Main.png"));
    return p.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(p.image()), 12, 1);
}

void OuvrirLecon(plat::Form& fenetre, const plat::PictureBox& dessin, plat::CommandButton& B_OK) {
    DegradeFond(fenetre, degrades::Exercice);
    // Left is the drawing's right edge plus half the width the form leaves after the drawing and
    // the button.
    B_OK.setLeft(dessin.Left() + dessin.Width() + (fenetre.Width() - dessin.Width() - B_OK.Width()) / 2);
    AfficherScore();
}

}  // namespace impulse_relay
