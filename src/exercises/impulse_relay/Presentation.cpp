#include "exercises/impulse_relay/Presentation.h"

#include <QCursor>
#include <QPixmap>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/Cablotrix.h"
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
    B_OK.setLeft(dessin.Left() + dessin.Width() + (fenetre.Width() - dessin.Width() - B_OK.Width()) / 2);
    AfficherScore();
}

void AttendreSuiteSous(const plat::Label& dernier, plat::CommandButton& B_OK, const std::function<bool()>& fin) {
    M_Vrok2& v = Vrok();
    ActiverCommande(QStringLiteral("SUITE"), true);
    B_OK.setTop(dernier.Top() + dernier.Height() + 200);
    B_OK.setVisible(true);
    v.AnimationActive = true;
    exercises::AttendreDansScript([&] { return v.Suite || (fin && fin()); });
    ActiverCommande(QStringLiteral("SUITE"), false);
    v.AnimationActive = false;
    v.Suite = false;
    B_OK.setVisible(false);
}

}  // namespace impulse_relay
