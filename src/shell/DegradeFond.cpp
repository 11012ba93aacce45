#include "shell/DegradeFond.h"

#include "platform/Form.h"
#include "platform/Numeric.h"

#include <QPainter>

#include <algorithm>

namespace shell {

namespace {

constexpr int kTwipsParPixel = 15;

int arrondi(double v) { return static_cast<int>(plat::RoundHalfEven(v)); }  // halves to even

int composante(Teinte t, float c) {
    switch (t) {
    case Teinte::C: return arrondi(double(c));
    case Teinte::Complement: return arrondi(double(255.0f - c));  // taken in single precision
    case Teinte::Zero: return 0;
    }
    return 0;
}

}  // namespace

std::vector<BandeDegrade> BandesDegrade(double hauteurTwips, const SchemaDegrade& schema, float c0, float n,
                                        int16_t s) {
    std::vector<BandeDegrade> bandes;
    const int h = arrondi(hauteurTwips);
    if (h <= 0 || s <= 0) return bandes;
    // Single precision throughout, as the colours of every window were tuned with it.
    const float d = n / static_cast<float>(h);
    bandes.reserve(size_t(h / s) + 1);
    float c = c0;
    // Positions are kept in 32 bits: a screen taller than 32767 twips must not overflow.
    for (int y = 0; y <= h; y += s) {
        const int r = std::clamp(composante(schema.rouge, c), 0, 255);
        const int g = std::clamp(composante(schema.vert, c), 0, 255);
        const int b = std::clamp(composante(schema.bleu, c), 0, 255);
        bandes.push_back({y, qRgb(r, g, b)});
        c = c + d;
    }
    return bandes;
}

namespace {

// The colour of each pixel row: each band covers the rows its twips fall in; a later
// band paints over an earlier one, so a row takes the colour of the last band that
// reaches it. Empty when there is nothing to paint.
std::vector<QRgb> CouleursLignes(int lignes, const Degrade& d) {
    const auto bandes = BandesDegrade(double(lignes) * kTwipsParPixel, d);
    if (bandes.empty()) return {};
    std::vector<QRgb> couleurs(size_t(lignes), qRgb(255, 255, 255));
    for (const auto& b : bandes) {
        const int r0 = std::max(0, static_cast<int>(plat::FloorDiv(b.y - 1, kTwipsParPixel)));
        const int r1 = std::min(lignes - 1, static_cast<int>(plat::FloorDiv(b.y + d.s, kTwipsParPixel)));
        for (int r = r0; r <= r1; ++r) couleurs[size_t(r)] = b.couleur;
    }
    return couleurs;
}

// The image of the given size, every row in its colour.
QImage ImageLignes(QSize pixels, const std::vector<QRgb>& couleurs) {
    QImage img(pixels, QImage::Format_RGB32);
    for (int r = 0; r < pixels.height(); ++r) {
        auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(r));
        std::fill(ligne, ligne + pixels.width(), couleurs[size_t(r)]);
    }
    return img;
}

}  // namespace

QImage ImageDegrade(QSize pixels, const Degrade& d) {
    if (pixels.isEmpty()) return {};
    const auto couleurs = CouleursLignes(pixels.height(), d);
    if (couleurs.empty()) return {};
    return ImageLignes(pixels, couleurs);
}

void DegradeFond(plat::Form& f, const SchemaDegrade& schema, float c0, float n, int16_t s) {
    DegradeFond(f, Degrade{schema, c0, n, s});
}

void DegradeFond(plat::Form& f, const Degrade& d) {
    // Painted on the window's persistent canvas, as a drawing is: it stays through
    // covering and uncovering until the next activation paints it again.
    const QSize pixels(f.ScaleWidth() / kTwipsParPixel, f.ScaleHeight() / kTwipsParPixel);
    if (pixels.isEmpty()) return;
    const auto couleurs = CouleursLignes(pixels.height(), d);
    if (couleurs.empty()) return;
    // Every row is one colour: a one-pixel column stretched across the width paints the
    // same pixels as the whole image, without building a full-window image first.
    const QImage colonne = ImageLignes(QSize(1, pixels.height()), couleurs);
    // The gradient is the same in twips whatever the window's screen scale.
    const double echelle = f.ScreenScale();
    const QRect cible(QPoint(0, 0), echelle == 1.0 ? pixels : plat::ScaledSize(pixels, echelle));
    // Opaque over all of cible, and kept by the canvas as a painting: it holds its data by value.
    f.Draw(
        [colonne, cible, echelle](QPainter& p) {
            if (echelle != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(cible, colonne);
        },
        cible);
}

}  // namespace shell
