#pragma once
// The background gradient of the program's windows: horizontal bands whose colour
// follows a running value c, from the top of the window to its bottom. Each window
// passes its colour scheme, the start value of c, its total change and the band step.
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

namespace plat {
class Form;
}

namespace shell {

// What one colour component is made of: the running value c, 255 - c, or nothing.
enum class Teinte : uint8_t { C, Complement, Zero };

struct SchemaDegrade {
    Teinte rouge, vert, bleu;
};

// One window's gradient: scheme, start value C0, change N over the whole height
// (negative: c falls), band step S in twips.
struct Degrade {
    SchemaDegrade schema;
    float c0;
    float n;
    int16_t s;
};

// The gradients of the program's windows.
namespace degrades {
using enum Teinte;
inline constexpr Degrade MenuPrincipal{{Complement, Complement, C}, 170.0f, -180.0f, 2};  // AAAB2
inline constexpr Degrade PageInfo{{C, Complement, Complement}, 255.0f, -762.0f, 3};       // CX_Info, CX_DanElec
inline constexpr Degrade APropos{{Complement, Complement, C}, 200.0f, -820.0f, 5};        // CX_Depart
inline constexpr Degrade Fin{{Complement, Zero, Complement}, 255.0f, -1260.0f, 5};         // CX_Fin
inline constexpr Degrade Connexion{{Complement, Complement, Complement}, 10.0f, 110.0f, 1};  // LoginUtil, LoginRes
inline constexpr Degrade Exercice{{C, Zero, Complement}, 120.0f, -60.0f, 1};               // the ten exercise windows
}  // namespace degrades

// One band: it is painted from y - 1 to y + S twips (S + 1 twips high, overlapping
// its neighbours by one twip), in that colour.
struct BandeDegrade {
    int y;
    QRgb couleur;
};

// The bands for an inner height in twips, top first. A height that rounds to 0 has
// no bands (a minimized window: nothing to paint).
std::vector<BandeDegrade> BandesDegrade(double hauteurTwips, const SchemaDegrade& schema, float c0, float n,
                                        int16_t s);
inline std::vector<BandeDegrade> BandesDegrade(double hauteurTwips, const Degrade& d) {
    return BandesDegrade(hauteurTwips, d.schema, d.c0, d.n, d.s);
}

// The gradient as an image of the given size in pixels (15 twips a pixel), each band
// painted over the previous ones as the window shows them. Null for an empty size.
QImage ImageDegrade(QSize pixels, const Degrade& d);

// Paints the gradient into the form's background, where it stays until the next call
// (covering and uncovering the window does not lose it).
void DegradeFond(plat::Form& f, const SchemaDegrade& schema, float c0, float n, int16_t s);
void DegradeFond(plat::Form& f, const Degrade& d);

}  // namespace shell
