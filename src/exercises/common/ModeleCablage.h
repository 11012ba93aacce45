#pragma once
// The wiring board's model (ModeleCablage): what the board is at, with no window. Its
// terminals and the rules of their pairs, the conductors laid, the terminal in hand, which
// terminals are live, the installation's own rule; a click on a terminal comes to one
// value (Coup) that the board's display answers. It links nothing but the standard
// library: the installation models and the windows read the conductors laid from it.
#include <cstdint>
#include <functional>
#include <span>

namespace exercises {

// One relative step of a conductor's route, in twips.
struct Pas {
    int16_t dx, dy;
};

// A terminal: a transparent click zone (named as the window names it) over a point of
// the drawing. Its anchor, where conductors attach, is the zone's Left + dx, Top + dy;
// it always writes the same anchor slot (0 = A, 1 = B, 2 = C, 3 = D). A terminal with
// no slot (-1) belongs to no conductor: every click on it is a wrong pair (Issue::Erreur),
// and it never becomes pending.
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

// An installation's own rule on a board described by its tables, asked before a conductor
// that no conductor laid blocks is laid: refused, the pair is explained by page `page` (a
// miss) and nothing is drawn.
struct Regle {
    // Conductor k may not join those laid now, as the installation has them.
    std::function<bool(int k)> refuse = {};
    // Some set of conductors laid makes the rule refuse conductor k.
    std::function<bool(int k)> peutRefuser = {};
    int8_t page = 0;
};

// What a board reports, one kind per signal of CablageBornes (in their order).
enum class Evenement : uint8_t {
    ConducteurPose, PaireRefusee, CourtCircuit, TerreNeutre, PageErreur, Erreur, DejaFait, Danger, Annule
};
inline constexpr int kNombreEvenements = 9;
using Evenements = uint16_t;  // bit e: Evenement e
constexpr Evenements Bit(Evenement e) { return static_cast<Evenements>(1u << static_cast<int>(e)); }
// The signal's name, as a check names an outcome left unanswered.
const char* NomEvenement(Evenement e);

// The rules a board's model is given as it is made.
struct ReglesCablage {
    std::function<bool(int T)> sousTension = {};  // terminal T is live now
    // A live terminal is reported at once (danger) rather than held for the window's
    // danger watch.
    bool dangerImmediat = false;
    // On a board described by its tables: the installation's own rule (none when empty).
    Regle regle = {};
};

class ModeleCablage {
public:
    // What the board holds in hand.
    enum class Mode : uint8_t {
        Libre,             // nothing
        BorneTenue,        // a terminal waiting for its partner
        BorneSousTension,  // a live terminal, held for the window's danger watch: it has no
                           // anchor and joins nothing
    };

    // What a click on a terminal comes to.
    struct Coup {
        enum Genre : uint8_t {
            Hors,         // nothing judged: the wiring is over, or the board has no such terminal
            Rien,         // nothing comes of it: a live terminal in hand joins nothing
            SousTension,  // a live terminal, held for the window's danger watch
            Danger,       // a live terminal touched, on a board that answers at once
            Paire,        // the pair's answer: a terminal taken (Selection), let go (Deselection),
                          // or the second click's outcome
        };
        Genre genre = Hors;
        Issue issue{};
    };

    // On its tables (kept by reference: static data of the window). The pair table's
    // conditions are resolved on the conductors laid; a conductor blocked by one laid
    // answers as its `siBloque` says, otherwise the rule is asked and its `marques` are laid.
    ModeleCablage(std::span<const Borne> bornes, std::span<const Conducteur> conducteurs,
                  std::span<const Issue> paires, ReglesCablage regles);
    // On rules of its own: the pair's answer, what is answered to the conductor it names
    // over the conductors laid (bit k: conductor k; the model lays it when they say Pose),
    // and every answer it may give a conductor (empty: any).
    ModeleCablage(std::span<const Borne> bornes, std::function<Issue(int P, int T)> issue,
                  std::function<Accord(int k, uint64_t poses)> poser, std::function<uint8_t(int k)> accords,
                  ReglesCablage regles);
    // The table's rules refer to their model: it stays where it was made.
    ModeleCablage(const ModeleCablage&) = delete;
    ModeleCablage& operator=(const ModeleCablage&) = delete;

    // Terminal T clicked: the terminal in hand changes as the click says (taken, let go,
    // held live); what else it comes to is the display's to answer. The board's guards (the
    // wiring over, a terminal it has not, a live one) are asked here alone.
    Coup Cliquer(int T);
    // What the rules answer to conductor k named by a pair; laid when they say so.
    Accord Poser(int k) { return poser_(k); }
    void Lacher() { changerMode(Mode::Libre); }
    // Let go of the terminal in hand only when none was taken since `prise` (a count of
    // terminals taken, prises()): true when let go.
    bool LacherDepuis(int prise);
    // The wiring is over: nothing held, and clicks are no longer judged.
    void Terminer();

    bool actif() const { return actif_; }
    Mode mode() const { return mode_; }
    // The terminal held (waiting for its partner, or held while live): 1 to n, or 0.
    int enAttente() const { return mode_ == Mode::Libre ? 0 : borne_; }
    int prises() const { return prises_; }  // terminals taken so far
    const Borne* borne(int numero) const;
    std::span<const Borne> bornes() const { return bornes_; }
    // The terminal held is live, or was held while live: the danger watch answers it.
    bool enDanger() const;
    // A click on terminal T now touches a live conductor: T is live, or, on a board that
    // answers at once, the terminal in hand has become live since it was taken.
    bool dangereux(int T) const;
    // The answer to terminal T clicked with P pending (P != 0).
    Issue issue(int P, int T) const { return issue_(P, T); }
    // Conductor k is laid (on a board described by its tables, or marked laid with an
    // alternative of its position): bit k of poses(). Every board keeps its conductors here,
    // whether its rules are its tables or its own: its installation and its rules read them.
    bool pose(int k) const { return (poses_ >> k) & 1u; }
    uint64_t poses() const { return poses_; }
    // The conductors laid set anew, nothing reported: an installation that starts again,
    // or one given as it stands.
    void setPoses(uint64_t poses) { poses_ = poses; }
    // The outcomes this board can report, over every pair of terminals and every state:
    // what its tables and rules answer (both ways of a conditional answer), the answers its
    // rules may give a conductor, the live terminal answered at once, the click beside.
    Evenements Possibles() const;

private:
    void changerMode(Mode m, int T = 0);

    std::span<const Borne> bornes_;
    std::span<const Issue> paires_;
    std::function<Issue(int P, int T)> issue_;
    std::function<Accord(int k)> poser_;
    std::function<uint8_t(int k)> accords_;
    ReglesCablage regles_;
    uint64_t poses_ = 0;
    Mode mode_ = Mode::Libre;
    int borne_ = 0;   // the terminal held (0 in Libre)
    int prises_ = 0;  // terminals taken so far
    bool actif_ = true;
};

}  // namespace exercises
