/*
 * Works out an exercise window's layout in twips from the screen height and the frame's or client
 * area's width, then applies it. CalculerDisposition is pure arithmetic. PlacerFenetre chooses its
 * inputs, scaled to the client area or read from the screen and the frame. DisposerExercice moves
 * the window, the drawing, the face and the labels, and returns the values for later placements.
 */
#include "exercises/common/Disposition.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace exercises {

namespace {
// A twips value set on a window or a control: the nearest whole twip, ties to even.
int Entier(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// With the default rounding mode: 5 gives 5 / 2 = 2, 2.5 rounds to 2 and gives 1, and -3 gives -1,
// because the division truncates toward zero.
int DemiEntier(double v) { return Entier(v) / 2; }

Disposition CalculerDisposition(int hauteurEcran, int largeurCadre, int largeurVisage,
                                const ConstantesDisposition& c, int largeurClient) {
    Disposition d;
    // A screen height of 11520 gives a width of 15360.
    d.largeur = Entier(hauteurEcran * 4.0 / 3.0);
    // Held to the client area, the window fills it: the frame's borders must not push
    // it right, past the area's edge.
    const bool retenue = largeurClient > 0 && d.largeur > largeurClient;
    if (retenue) d.largeur = largeurClient;
    d.hauteur = hauteurEcran;
    d.haut = 0;
    // With a frame of 19200 and a width of 15360, the gap is 3840, so the window gets Left 1920; a
    // gap of 120 or less gives Left 0.
    d.gauche = (!retenue && largeurCadre - d.largeur > 120) ? Entier((largeurCadre - d.largeur) * 0.5) : 0;
    const int w = d.largeur;
    d.hauteurDessin = d.hauteur;
    d.largeurDessin = Entier(w * c.partDessin);
    // With width 15360, the drawing is 9292.8, rounded to 9293; a face of 2000 leaves 4067, whose
    // whole half 2033 gives Left 11326.
    d.gaucheVisage = d.largeurDessin + DemiEntier(w - (d.largeurDessin + largeurVisage));
    d.largeurTextes = w - d.largeurDessin - c.margeTextes;
    // Continuing with a margin of 310: the texts get width 5757, and Left 9293 - 20 + 155 = 9428.
    d.gaucheTextes = d.largeurDessin - c.retraitTextes + DemiEntier(w - (d.largeurDessin + d.largeurTextes));
    d.hautTextes = 1800;
    return d;
}

int LargeurEcranDisponibleTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024-pixel width is assumed, at 15 twips a pixel.
    return s ? s->availableGeometry().width() * 15 : 1024 * 15;
}

int HauteurEcranTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() * 15 : 768 * 15;
}

Disposition PlacerFenetre(plat::Form& fenetre, int largeurVisage, const ConstantesDisposition& c) {
    plat::MdiForm* cadre = fenetre.mdiFrame() ? fenetre.mdiFrame() : plat::MdiForm::current();
    // The window's own frame is used first, then the current one; scaling applies only when that
    // frame has a client area.
    if (plat::ScreenScaling() && cadre && cadre->clientArea()) {
        const QSize dispo = cadre->ClientSize();
        const int hauteurPx = c.hauteurConcue / plat::kTwipsPerPixel;
        fenetre.setScreenScale(plat::ScreenScaleFor(dispo, QSize(hauteurPx * 4 / 3, hauteurPx)));
        const double s = fenetre.ScreenScale();
        const int largeur = static_cast<int>(plat::PixelsToTwipsF(dispo.width(), s));
        const int hauteur = static_cast<int>(plat::PixelsToTwipsF(dispo.height(), s));
        // The client width serves both as the frame width and as the limit, so the window is
        // either clamped to it or centred in it.
        return CalculerDisposition(hauteur, largeur, largeurVisage, c, largeur);
    }
    int largeurCadre = 0, largeurClient = 0;
    if (cadre) {
        largeurCadre = cadre->Width();
        // Borders are the frame width minus the client width in twips, and 0 without a client
        // area.
        const int bords = cadre->clientArea() ? largeurCadre - plat::PixelsToTwips(cadre->clientArea()->width()) : 0;
        // A maximized frame may not have taken the screen's width yet when its first
        // exercise loads (the window system does it a moment later): it will.
        if (cadre->WindowState() == 2) largeurCadre = std::max(largeurCadre, LargeurEcranDisponibleTwips());
        largeurClient = largeurCadre - bords;
    }
    // With no frame, both widths stay 0: the window is not clamped and gets Left 0.
    return CalculerDisposition(HauteurEcranTwips(), largeurCadre, largeurVisage, c, largeurClient);
}

Disposition DisposerExercice(plat::Form& fenetre, plat::PictureBox& dessin, plat::PictureBox& visage,
                             std::initializer_list<plat::Label*> textes, const ConstantesDisposition& c) {
    const Disposition d = PlacerFenetre(fenetre, visage.Width(), c);
    fenetre.Move(d.gauche, d.haut, d.largeur, d.hauteur);
    dessin.Move(0, 0, d.largeurDessin, d.hauteurDessin);
    visage.setLeft(d.gaucheVisage);
    bool premier = true;
    for (plat::Label* l : textes) {
        // Null entries are skipped, and the first label that is not null takes Top 1800.
        if (!l) continue;
        l->Move(d.gaucheTextes, premier ? d.hautTextes : l->Top(), d.largeurTextes, l->Height());
        premier = false;
    }
    return d;
}

}  // namespace exercises
