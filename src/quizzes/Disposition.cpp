/*
 * Places the questionnaire windows. ZoneSousLeMenu gives the screen area below the main window's
 * menus. PlacerAuCentre fixes the client size and centres the framed window in that area.
 * PlacerALEchelle must set the screen scale first, because PlacerAuCentre converts twips with
 * ScreenScale().
 */
#include "quizzes/Disposition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "platform/Form.h"

namespace quizzes {

namespace {

// The window system's frame around a window: as it says once the window has been framed,
// or room for a title bar and thin borders before.
QMargins cadre(const plat::Form& f) {
    const QMargins m = f.windowHandle() ? f.windowHandle()->frameMargins() : QMargins();
    return m.isNull() ? QMargins(4, 32, 4, 4) : m;
}

}  // namespace

QRect ZoneSousLeMenu() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const plat::Form* menu = plat::Form::MainWindow();
    if (menu && menu->isVisible()) {
        // The global y of the main window's client origin, just under its menu bar. It trims the
        // zone only when it falls strictly inside it.
        const int bas = menu->mapToGlobal(QPoint(0, menu->clientOriginPx().y())).y();
        if (bas > zone.top() && bas < zone.bottom()) zone.setTop(bas);
    }
    return zone;
}

void PlacerAuCentre(plat::Form& f, int largeur, int hauteur) {
    const QSize taille = plat::TwipsSize(largeur, hauteur, f.ScreenScale());
    f.setFixedSize(taille);
    const QRect zone = ZoneSousLeMenu();
    const QMargins m = cadre(f);
    const QSize dehors = taille.grownBy(m);
    // Centring uses the outer size, frame included. std::max keeps the corner in the zone: 1200
    // outer pixels in a 1000-pixel zone gives offset 0, not -100.
    f.move(zone.x() + std::max(0, (zone.width() - dehors.width()) / 2),
           zone.y() + std::max(0, (zone.height() - dehors.height()) / 2));
}

void PlacerALEchelle(plat::Form& f, int largeur, int hauteur, QSize modele) {
    const QSize place = ZoneSousLeMenu().size().shrunkBy(cadre(f));
    f.setScreenScale(plat::ScreenScaleFor(place, plat::TwipsSize(modele.width(), modele.height())));
    PlacerAuCentre(f, largeur, hauteur);
}

}  // namespace quizzes
