#include "shell/CX_Danger.h"

#include <algorithm>
#include <cmath>

#include "platform/Controls.h"

namespace shell {

namespace {

constexpr int kDangerGauche = 1845, kDangerHaut = 1200, kDangerLargeur = 7005, kDangerHauteur = 6900;  // twips

// The exercise in play: the exercise frame's active window, and its drawing box, when
// both are shown.
struct DessinEnJeu {
    const plat::Form* fenetre = nullptr;
    const QWidget* dessin = nullptr;
};
DessinEnJeu ExerciceEnCours() {
    const plat::MdiForm* cadre = plat::MdiForm::current();
    if (!cadre || !cadre->isVisible()) return {};
    const plat::Form* fenetre = cadre->ActiveChild();
    if (!fenetre || !fenetre->isVisible()) return {};
    const plat::Control* boite = plat::FindControl(fenetre, QStringLiteral("Picture1"));
    const QWidget* dessin = boite ? boite->widget() : nullptr;
    if (!dessin || !dessin->isVisible() || dessin->size().isEmpty()) return {};
    return {fenetre, dessin};
}

}  // namespace

CX_Danger::CX_Danger() {
    setObjectName(QStringLiteral("CX_Danger"));
    setBorderStyle(0);
    // In front of every window while it is shown, the exercise frame included, even
    // after a click on another window.
    setAlwaysOnTop(true);
    // The picture says it without words; a screen reader says it with these, and
    // Escape puts it away as a click does.
    setAccessibleName(QStringLiteral("Méfiez-vous des dangers électriques"));
    setEscapeCloses(true);
    setBackColor(Qt::white);
    setPicture(plat::Picture::Load(QStringLiteral("Fenetres/CX_Danger_Picture.bmp")));
    Move(kDangerGauche, kDangerHaut, kDangerLargeur, kDangerHauteur);
}

void CX_Danger::Form_Load() {
    placer();
    raise();
}

void CX_Danger::Form_Click() { Unload(); }

// Over the drawing, at its scale: a window's twips are the same on every screen once
// scaled, so the picture covers the same part of the drawing at every size.
void CX_Danger::placer() {
    const auto [fenetre, dessin] = ExerciceEnCours();
    if (!dessin) return;
    const double s = std::min({fenetre->ScreenScale(), plat::PixelsToTwipsF(dessin->width()) / kDangerLargeur,
                               plat::PixelsToTwipsF(dessin->height()) / kDangerHauteur});
    setScreenScale(s);
    const QSize taille = plat::TwipsSize(kDangerLargeur, kDangerHauteur, s);
    const QPoint coin =
        dessin->mapToGlobal(QPoint((dessin->width() - taille.width()) / 2, (dessin->height() - taille.height()) / 2));
    Move(static_cast<int>(std::lround(plat::PixelsToTwipsF(coin.x(), s))),
         static_cast<int>(std::lround(plat::PixelsToTwipsF(coin.y(), s))), kDangerLargeur, kDangerHauteur);
}

}  // namespace shell
