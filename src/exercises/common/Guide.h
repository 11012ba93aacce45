#pragma once
// The guide's face in its face box (`Picture2`): the faces are slots of the shared picture
// table, painted at their natural size at a corner of the box. The face routines every
// exercise window uses: the one-second smile, the blink, and the counted animations that
// a window's timer runs at each of its ticks.
#include <cstdint>
#include <functional>

#include "shell/M_Vrok2.h"

namespace plat {
class Form;
class PictureBox;
class Timer;
}  // namespace plat

namespace exercises {

// The face slots of the shared picture table.
namespace visages = shell::images;

// Face `slot` of the shared table painted in `boite` with its top-left corner at (x, y).
void PeindreVisage(plat::PictureBox& boite, int slot, double x = 0, double y = 0);

// The smile: face 14, one second on the tick count with pending events processed (clicks
// and the tool bar run meanwhile), then face 13. Arret (FERMER) cuts the second short and
// leaves face 14: false then.
bool Sourire(plat::PictureBox& boite);

// The guide's blink, as states that a timer of its own moves on: face 11 at once, face 18
// once `ouvertMs` have passed, face 11 again `fermeMs` later. Each change is one tick and
// nothing waits, so a blink started from a timer's tick or a click handler holds nothing
// up: the lesson's wait below it sees the trainee's next press at once. Its timer is the
// window's, held with it while the window is not loaded.
class Clin {
public:
    Clin(plat::Form& fenetre, plat::PictureBox& boite);
    // Starts a blink, one already running starting again. `continuer`, when given, is asked
    // before each later face: false leaves the blink there (the animation stopped, the
    // exercise no longer requested); `peindre` false paints no face at all (the blink only
    // counts its time).
    void Lancer(int ouvertMs, int fermeMs, std::function<bool()> continuer = {}, bool peindre = true);
    // True from Lancer until the last face (or until `continuer` said no).
    bool EnCours() const;
    // The blink left where it is.
    void Arreter();
    // For the lesson reader's named steps, which may wait: the blink started, then the
    // reader waits for its end (Arret cuts that wait short). False when Arret cut it.
    bool Attendre(int ouvertMs, int fermeMs, std::function<bool()> continuer = {}, bool peindre = true);

private:
    enum class Etat : uint8_t { Repos, Ouvert, Ferme };
    void Tic();
    plat::PictureBox& boite_;
    plat::Timer* timer_;
    Etat etat_ = Etat::Repos;
    int fermeMs_ = 0;
    bool peindre_ = true;
    std::function<bool()> continuer_;
};

// A face shown for a few ticks now and then, counted on the ticks of a window's timer: the
// `debut`-th call paints face `premier`, which stays five calls, the fifth call after it
// face `second`, and the count starts again once it passes `cycle`. Only the calls where
// the face changes paint.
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
