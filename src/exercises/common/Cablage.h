#pragma once
// Wiring an installation on its drawing, terminal by terminal (`CablageBornes`), as every
// wiring exercise does it. The trainee clicks a terminal: it waits for its partner (the
// board's pending terminal, enAttente() or by name nomEnAttente()) and the window shows
// the terminal pointer. The second click is judged by the board's pair
// table: it draws and scores a conductor, or answers with a refusal, a short circuit,
// the earth-neutral warning, an explanation page or "already done". A click on the
// drawing cancels.
//
// Each exercise describes its board as data: its terminals (zone and anchor), its
// conductors (terminals, colour, route, what blocks them), its pair table, its pages.
// What the board's rules say at a second click (the pair's answer, whether a conductor
// may be laid over those laid, how it is drawn) is the board's judge (Juge): a board
// described by its tables alone gets the judge that reads them; a board with rules of its
// own gives its own judge. The feedback routines are the engine's; their delays and
// pauses are the window's (StyleRetours), and the window's timer counts the delays down.
// A click handler never waits: what a feedback does after a pause is one of the board's
// timed steps, run by the clock once the pause is over; clicks are taken meanwhile, as
// ever. Closing the frame (Arret) or the window, or Reinitialiser, drops the steps still
// to come (the danger picture goes, nothing is left pending).
// A laid conductor wins the stake of the window's points; a miss wins nothing of it.
//
//   CablageBornes c({.form = this, .dessin = Picture1, .visage = Picture2, .message = Label1,
//                    .bandeau = Image9, .famille = Famille::SimpleAllumage, .points = points()},
//                   kBornes, kConducteurs, kPaires, {&Fil1_6, ...}, {&CouleurTerre, ...});
//   Image1->MouseDown = [this](int, int, float, float) { c.ClicBorne(1); };
#include <QColor>
#include <QCursor>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "exercises/common/Guide.h"
#include "exercises/common/PointsAction.h"
#include "shell/Score.h"

namespace plat {
class Control;
class Form;
class Image;
class Label;
class PictureBox;
class Timer;
}  // namespace plat

namespace exercises {

// One relative step of a conductor's route, in twips.
struct Pas {
    int16_t dx, dy;
};

// A terminal: a transparent click zone (named as the window names it) over a point of
// the drawing. Its anchor, where conductors attach, is the zone's Left + dx, Top + dy;
// it always writes the same anchor slot (0 = A, 1 = B, 2 = C, 3 = D). A terminal with
// no slot (-1) belongs to no conductor: on a board answered by banners every click on
// it is wrong, and it never becomes pending.
struct Borne {
    int16_t numero;  // 1 to n, in table order
    const char* nom;
    int16_t gauche, haut, largeur, hauteur;  // the zone, twips on the drawing
    int8_t ancre;
    int16_t dx, dy;
};

// The answer to a conductor that is already placed, or blocked by its alternative.
enum class SiBloque : uint8_t { Rien, Refus, DejaFait };

// A conductor: drawn from its starting terminal's anchor through its steps to the other
// terminal's anchor, whichever terminal was clicked first. Bits of `bloquants` are the
// conductors (by index) whose placement blocks this one, itself included; `marques` the
// conductors marked placed with it (itself, and the alternatives of its position).
// The two ends may be moved from their anchors by a few twips, so that conductors
// sharing a terminal leave it side by side.
struct Conducteur {
    int16_t depart, arrivee;  // terminal numbers
    uint8_t couleur;          // index in the window's colours
    std::span<const Pas> route;
    uint32_t bloquants;
    uint32_t marques;
    SiBloque siBloque;
    Pas decalageDepart{0, 0}, decalageArrivee{0, 0};
};

// What a conductor is drawn as: from the anchor of terminal `depart` (moved by
// decalageDepart) through the steps of `route`, then to the anchor of `arrivee`.
struct Dessin {
    int16_t depart, arrivee;
    std::span<const Pas> route;
    QColor couleur;
    Pas decalageDepart{0, 0}, decalageArrivee{0, 0};
    bool terre = false;  // the protective conductor: drawn green-and-yellow
};

// The protective conductor's colours: green, striped yellow. No other conductor has them.
inline const QColor kVertTerre{0, 150, 60};
inline const QColor kJauneTerre{255, 220, 0};

// The polyline of a route between two anchors: the last segment closes on `arrivee`
// whatever the steps add up to.
std::vector<QPointF> Polyligne(QPointF depart, std::span<const Pas> route, QPointF arrivee);

// The outcome of a second click. A conditional outcome holds once conductor `siPose`
// is placed, and `sinon` before.
struct Issue {
    enum Genre : uint8_t { Selection, Deselection, Fil, Refus, CourtCircuit, TerreNeutre, Info, DejaFait, Erreur };
    Genre genre = Refus;
    int8_t n = 0;  // Fil: the conductor; Info: the page
    int8_t siPose = -1;
    Genre sinon = Refus;
};

// An explanation page of a wrong pair: the file, the page window's size factors and the
// sound played before it opens, or, with `pauseSonMs`, that long after it opened.
struct PageErreur {
    const char* fichier;
    float largeur, hauteur;
    const char* son;
    int16_t pauseSonMs = 0;
};

// What the board's rules say of the conductor the pair table named, over those laid: it
// is laid, or nothing happens, or it is refused, already done, or explained by a page.
struct Accord {
    enum Genre : uint8_t { Pose, Rien, Refus, DejaFait, Info };
    Genre genre = Pose;
    int8_t page = 0;          // Info: the page
    bool redessiner = false;  // Pose: conductors laid earlier are drawn otherwise now
};

// The board's rules, asked at each second click.
struct Juge {
    // The answer to terminal T clicked with P pending (P != 0).
    std::function<Issue(int P, int T)> issue;
    // Conductor k, named by the pair: laid over those laid (the judge keeps it laid) or not.
    std::function<Accord(int k)> poser;
    // How conductor k is drawn now.
    std::function<Dessin(int k)> dessin;
};

// The delays (in ms, counted down by the window's timer), faces and pauses of the feedback
// routines. The defaults are the simple-lighting wiring's; DejaFait's are the two-way
// wiring's.
struct StyleRetours {
    // A countdown left empty is not set by the refusal.
    std::optional<int> refusDelaiVisageMs = 3000, refusDelaiMessageMs = 4000;
    int16_t refusVisageApres = -1;  // face painted once the miss is recorded (-1: none)
    int refusPauseMs = 0;           // the first terminal stays pending meanwhile
    int courtDelaiVisageMs = 1000, courtDelaiBandeauMs = 3000, courtDelaiMessageMs = 4000;
    int dejaDelaiVisageMs = 12000, dejaDelaiMessageMs = 4000;
    int dejaPause1Ms = 2000, dejaPause2Ms = 3000;
    // The live-terminal answer: a pause before its message (the pending terminal is
    // dropped after it), the message's delay, and whether the worried face comes with the
    // message in the error colour (otherwise the message line keeps its colour).
    int dangerAvantMs = 0;
    int dangerDelaiMessageMs = 12000;
    bool dangerInquiet = true;
    // A miss with nothing at stake records nothing (no mood face, no sound), so that the
    // question it falls under can still be scored when something is staked on it.
    bool sansEnjeuMuet = false;
    // A board whose answers take a moment: the sound of a laid conductor, a refusal or a
    // short circuit comes that long after it shows (0: at once); the question is counted
    // on before the conductor is scored; a short circuit is noted with nothing staked on
    // it; the live-terminal answer is the danger picture's (DangerSousTension) with
    // `dangerMessage`; the sounds play even while the frame closes.
    int filSonApresMs = 0, refusSonApresMs = 0, courtSonApresMs = 0;
    bool questionAvantScore = false;
    bool courtSansEnjeu = false;
    bool dangerPhoto = false;
    int16_t dangerMessage = 347;
    bool sonDirect = false;
    // A board answered by banners, with no guide (the heating board): a wrong pair shows
    // "ERREUR" and the error banner (`bandeau`), a conductor laid again the done banner,
    // each a miss; a live terminal, touched with or without a conductor in hand, is a
    // danger that scores nothing. Every click ends with a pause, after which the
    // message and the banners are hidden (the click on `borneGardeDejaFait` leaves the
    // done banner). The score panels and the question panel follow every score.
    bool bandeaux = false;
    int pauseClicMs = 2000;
    int16_t borneGardeDejaFait = 0;
};


class CablageBornes {
public:
    // What the board acts on in its window.
    struct Fenetre {
        plat::Form* form;            // the pointer shows on the whole window
        plat::PictureBox* dessin;    // conductors are drawn on it
        plat::PictureBox* visage;    // the guide's face
        plat::Label* message;        // the message line
        plat::Image* bandeau;        // the short-circuit picture (the error banner on a board of banners)
        shell::Famille famille;      // whose pair of points the misses and wires go to
        plat::Image* bandeauDejaFait = nullptr;  // on a board of banners
        // The window's countdown timer, on a window whose countdowns would cut a refusal
        // short: it stops while the refusal shows, and the refusal hides its message itself.
        plat::Timer* minuterie = nullptr;
        // The window's points (FenetreExercice::points()): the stake the wires and misses
        // score.
        PointsAction& points;
    };

    // The tables are kept by reference (static data of the window); `poses` are the
    // window's placed flags and `couleurs` its conductor colours, by index. The judge
    // reads them: the pair table, conditions resolved; a conductor blocked by one placed
    // answers as its `siBloque` says, otherwise it marks its `marques` placed; it is drawn
    // along its route in its colour.
    CablageBornes(Fenetre f, std::span<const Borne> bornes, std::span<const Conducteur> conducteurs,
                  std::span<const Issue> paires, std::vector<bool*> poses, std::vector<const QColor*> couleurs,
                  std::span<const PageErreur> pages = {});
    // A board with rules of its own.
    CablageBornes(Fenetre f, std::span<const Borne> bornes, Juge juge, std::span<const PageErreur> pages = {});
    // The table judge refers to its board: a board stays where it was made.
    CablageBornes(const CablageBornes&) = delete;
    CablageBornes& operator=(const CablageBornes&) = delete;
    ~CablageBornes();

    // ---- the protocol
    // The terminal handler: terminal T clicked. A terminal that `sousTension` says is
    // live only becomes pending (the window's danger watch answers it), or, with
    // `dangerImmediat`, gets BorneSousTension at once. Nothing is judged while the board
    // is not `actif`.
    void ClicBorne(int T);
    // A click on the drawing beside the terminals: nothing pending, default pointer.
    void Annuler();
    // Nothing pending, no timed step to come, and the default pointer: a board that opens
    // again takes nothing from its last opening.
    void Reinitialiser();
    // The wiring is over: nothing pending, and clicks on the terminals are no longer judged.
    void Terminer();

    std::function<bool(int T)> sousTension;  // terminal T is live now
    // On a board described by its tables: the index of the colour the earth conductors
    // are given (-1: none). They are drawn green-and-yellow whatever that colour is.
    int couleurTerre = -1;
    bool dangerImmediat = false;
    bool actif = true;
    // Run by the live-terminal answer before it waits (the window hides its texts), and
    // by the short circuit first of all.
    std::function<void()> avantDanger, avantCourtCircuit;
    StyleRetours style;

    // The first terminal clicked, waiting for its partner (or held while live): 1 to n, or
    // 0 when none; by name, empty when none. It goes with the board, so a board never
    // takes one from another.
    int enAttente() const { return enAttente_; }
    QString nomEnAttente() const;
    // The terminal pending is live, or was held while live: the danger watch answers it.
    bool enDanger() const;
    // The points the board scores: the window's.
    PointsAction& points() { return f_.points; }
    QPointF ancre(int slot) const { return ancres_[static_cast<size_t>(slot)]; }
    // The outcome of terminal T clicked with P pending, as the judge gives it.
    Issue issue(int P, int T) const { return juge_.issue(P, T); }

    // ---- the drawing
    // Conductor k along its route, from the anchors the last clicks stored.
    void TracerFil(int k);
    // Every conductor drawn so far again, from its terminals' places, as the judge draws
    // it now (the drawing was repainted).
    void RetracerFils();

    // ---- feedback routines
    // A refusal. The pending terminal stays pending during its pause and is let go after
    // it; with `lacherApres` false (a conductor the judge refused: both terminals were let
    // go when the pair was made), a terminal clicked during the pause stays pending.
    void FilRefuse(bool lacherApres = true);
    void CourtCircuit();
    void AlerteTerreNeutre();
    void VisageInquiet();
    void BorneSousTension();
    void InfoErreur(const PageErreur& page);
    void DejaFait();
    // ---- on a board of banners
    void Erreur();  // "ERREUR", the error banner, a miss
    // A live terminal touched: the danger picture, the scream, "DANGER, borne sous
    // tension.", any conductor in hand dropped; the picture goes after 5 s, or at once when
    // the frame closes. `apres` runs once the picture has gone after its 5 s.
    void DangerSousTension(std::function<void()> apres = {});

    // Countdowns of the message, the face and the short-circuit picture, in ms. The
    // window's timer counts them down by its interval (Ecouler) and hides or repaints what
    // a countdown that has run out shows; a countdown held (kTenu) never runs out.
    std::optional<int> DelaiMessageMs = 0, DelaiVisageMs = 0, DelaiBandeauMs = 0;
    static constexpr std::nullopt_t kTenu = std::nullopt;
    // One tick of `ms` on countdown `delai`: true when it has run out (at 0, and at every
    // tick after until it is set again), false while it still runs (it is counted down,
    // never below 0) or is held.
    static bool Ecouler(std::optional<int>& delai, int ms);

    void Visage(int slot);

    // Timed steps still to come (a feedback not over yet).
    bool enCours() const { return !suites_.empty(); }

private:
    const Borne* borne(int numero) const;
    QPointF ancreDessinee(const Borne& b) const;
    void tracer(const Dessin& d, QPointF depart, QPointF arrivee);
    void son(const char* fichier);
    void selectionner(int T);
    void lacher();  // nothing pending, default pointer
    void poser(int k);
    void manque();  // a miss: nothing won of the stake
    void compterManque();  // the miss scored (or not, with nothing at stake)
    void clicBandeaux(int T, const Borne& b);
    void scorerFil();   // a laid conductor's sound and score
    void finDanger();   // the danger picture goes
    void suivreScore();  // the score panels and the question number, after every score
    void message(int id, const QColor& couleur, bool centre = true);
    // Runs `suite` `ms` from now, by the clock, unless the frame or the window closes
    // first (then, or when it has already, the steps to come are dropped: couper). A step
    // given a key replaces the one of that key still to come.
    enum Cle : uint8_t { Sans, FinDanger, FinClic };
    void ensuite(int ms, std::function<void()> suite, Cle cle = Sans);
    bool coupe() const;  // the frame or the window is closing
    void couper();       // the steps to come dropped: nothing pending, the danger picture gone
    void veiller();      // a beat's look at the frame while steps are to come
    void executer(int id);
    struct Suite {
        int id;     // the pump's
        int serie;  // the board's
        Cle cle;
        std::function<void()> fn;
    };
    std::vector<Suite> suites_;
    int serie_ = 0;
    int veille_ = 0;        // the pump's id of the next look (0: none)
    bool danger_ = false;   // the board showed the danger picture and it is to go

    Fenetre f_;
    std::span<const Borne> bornes_;
    Juge juge_;
    std::span<const PageErreur> pages_;
    std::vector<plat::Control*> zones_;
    std::array<QPointF, 4> ancres_{};
    uint64_t traces_ = 0;  // conductors drawn (an alternative marked placed is not)
    int enAttente_ = 0;    // the pending terminal (0: none)
    int tenue_ = 0;        // the terminal held while live, for the danger watch (0: none)
};

// The terminal pointer: a dark-blue arrow outlined in white, hot spot at its tip.
QCursor PointeurBorne();

}  // namespace exercises
