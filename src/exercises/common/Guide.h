#pragma once
// The guide's face in its face box (`Picture2`): the faces are slots of the shared picture
// table, painted at their natural size at a corner of the box. The face routines every
// exercise window uses: the one-second smile, the blink, and the counted animations that
// a window's timer runs at each of its ticks.
#include <cstdint>
#include <functional>

#include "shell/M_Vrok2.h"

namespace plat {
class PictureBox;
}

namespace exercises {

// The face slots of the shared picture table.
namespace visages = shell::images;

// Face `slot` of the shared table painted in `boite` with its top-left corner at (x, y).
void PeindreVisage(plat::PictureBox& boite, int slot, double x = 0, double y = 0);

// The smile: face 14, one second on the tick count with pending events processed (clicks
// and the tool bar run meanwhile), then face 13. Arret (FERMER) cuts the second short and
// leaves face 14: false then.
bool Sourire(plat::PictureBox& boite);

// One blink: face 11, `ouvertMs` with events processed, face 18, `fermeMs`, face 11. Arret
// cuts the waits short, but the faces are still painted: the blink never ends a script.
// `continuer`, when given, is asked after the first wait: false leaves the blink there
// (a window whose exercise is no longer requested).
void Clignement(plat::PictureBox& boite, int ouvertMs, int fermeMs, const std::function<bool()>& continuer = {});

// A face shown for a few ticks now and then, counted on the ticks of a window's timer: at
// the `debut`-th to `debut`+4-th call face `premier`, the next five calls face `second`,
// and the count starts again once it passes `cycle`.
struct AnimVisage {
    int16_t premier, second;
    int16_t cycle;
    int16_t debut = 60;
    int16_t compteur = 0;
    void Tic(plat::PictureBox& boite, double x = 0, double y = 0);
    // How many of the next calls paint nothing (a whole cycle at most).
    int TicsMuets() const;
    // `n` calls that paint nothing, counted (a timer at rest).
    void Avancer(int n);

private:
    // One call's count: the face it paints, -1 none.
    int Compter();
};
// The thoughtful look (17, then back to 13, every 201 ticks) and the blink (18, then 11,
// every 211 ticks) of the study.
inline constexpr AnimVisage AnimPensive{visages::Pensif, visages::Neutre, 200};
inline constexpr AnimVisage AnimClignement{visages::Ferme, visages::Ouvert, 210};

}  // namespace exercises
