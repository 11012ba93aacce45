#include "quizzes/Disposition.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/Form.h"

namespace quizzes {

namespace {
QRect zoneEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

void PlacerAuCentre(plat::Form& f, int largeur, int hauteur) {
    const QSize taille = plat::TwipsSize(largeur, hauteur);
    f.setFixedSize(taille);
    const QRect zone = zoneEcran();
    const QSize cadre = f.frameGeometry().size() - f.size();
    f.move(zone.x() + std::max(0, (zone.width() - taille.width() - cadre.width()) / 2),
           zone.y() + std::max(0, (zone.height() - taille.height() - cadre.height()) / 2));
}

int HauteurEcranDisponible() { return plat::PixelsToTwips(zoneEcran().height()); }
int LargeurEcranDisponible() { return plat::PixelsToTwips(zoneEcran().width()); }

}  // namespace quizzes
