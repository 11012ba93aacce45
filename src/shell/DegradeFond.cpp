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

QImage ImageDegrade(QSize pixels, const Degrade& d) {
    if (pixels.isEmpty()) return {};
    const int lignes = pixels.height();
    const auto bandes = BandesDegrade(double(lignes) * kTwipsParPixel, d);
    if (bandes.empty()) return {};
    // Each band covers the pixel rows its twips fall in; a later band paints over an
    // earlier one, so a row takes the colour of the last band that reaches it.
    std::vector<QRgb> couleurs(lignes, qRgb(255, 255, 255));
    for (const auto& b : bandes) {
        const int r0 = std::max(0, static_cast<int>(plat::FloorDiv(b.y - 1, kTwipsParPixel)));
        const int r1 = std::min(lignes - 1, static_cast<int>(plat::FloorDiv(b.y + d.s, kTwipsParPixel)));
        for (int r = r0; r <= r1; ++r) couleurs[r] = b.couleur;
    }
    QImage img(pixels, QImage::Format_RGB32);
    for (int r = 0; r < lignes; ++r) {
        auto* ligne = reinterpret_cast<QRgb*>(img.scanLine(r));
        std::fill(ligne, ligne + pixels.width(), couleurs[r]);
    }
    return img;
}

void DegradeFond(plat::Form& f, const SchemaDegrade& schema, float c0, float n, int16_t s) {
    DegradeFond(f, Degrade{schema, c0, n, s});
}

void DegradeFond(plat::Form& f, const Degrade& d) {
    // Painted on the window's persistent canvas, as a drawing is: it stays through
    // covering and uncovering until the next activation paints it again.
    const QImage img = ImageDegrade(QSize(f.ScaleWidth() / kTwipsParPixel, f.ScaleHeight() / kTwipsParPixel), d);
    if (img.isNull()) return;
    // The gradient is the same in twips whatever the window's screen scale.
    const double echelle = f.ScreenScale();
    f.Draw([&](QPainter& p) {
        if (echelle == 1.0) {
            p.drawImage(0, 0, img);
            return;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), plat::ScaledSize(img.size(), echelle)), img);
    });
}

}  // namespace shell
