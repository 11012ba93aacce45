#pragma once
// Wiring an installation on its drawing, terminal by terminal (`CablageBornes`), as every
// wiring exercise does it: the board's display, over its model (ModeleCablage, what the
// board is at, with no window), which the windows and installations read. The trainee clicks a terminal: the board holds it, waiting for
// its partner (mode(), enAttente() or by name nomEnAttente()) and the window shows the
// terminal pointer. The second click is judged by the board's pair table: it draws a
// conductor, or answers with a refusal, a short circuit, the earth-neutral warning, an
// explanation page, "already done" or, on a board of banners, an error. A click on the
// drawing cancels.
//
// Each exercise describes its board as data: its terminals (zone and anchor), its
// conductors (terminals, colour, route, what blocks them), its pair table, its pages.
// What the board's rules say at a second click (the pair's answer, whether a conductor
// may be laid over those laid, how it is drawn) is the board's judge (Juge): a board
// described by its tables alone gets the rules that read them; a board with rules of its
// own gives its own judge. Either way its model keeps which conductors are laid (pose(k)).
//
// The board shows its answers (faces, messages, sounds, the short-circuit picture, with
// the delays and pauses of its StyleRetours) and reports what happened as signals, at the
// moment the outcome counts. What the window does with each outcome (its scoring, its
// question number, the danger, "already done") is one switch over the outcomes, with no
// default, given to the board in one place (Repondre), so that the compiler names any
// outcome left unanswered. The window's timer
// counts the delays down. A click handler never waits: what an answer does after a pause
// is one of the board's timed steps, run by the clock once the pause is over; clicks are
// taken meanwhile, as ever. Closing the frame (Arret) or the window, or Reinitialiser,
// drops the steps still to come (the danger picture goes, nothing is left pending).
//
//   CablageBornes c({.form = this, .dessin = Picture1, .visage = Picture2, .message = Label1,
//                    .bandeau = Image9}, kBornes, kConducteurs, kPaires, {&CouleurTerre, ...});
//   c.Repondre([this](Evenement e, int n) { switch (e) { ... } });  // every outcome, no default
//   Image1->MouseDown = [this](int, int, float, float) { c.ClicBorne(1); };
#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "exercises/common/Guide.h"
#include "exercises/common/ModeleCablage.h"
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

// A place on a wiring drawing (twips): a device's picture or zone, at its size as designed.
struct Emplacement {
    int gauche, haut, largeur, hauteur;
};
// The supply's devices where the single-lighting and two-way drawings show them: the
// subscriber breaker and the distribution board.
inline constexpr Emplacement kDisjoncteurAbonne{30, 620, 735, 525};
inline constexpr Emplacement kTableauDistribution{10, 1830, 1365, 1560};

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

// The board's rules, asked at each second click.
struct Juge {
    // The answer to terminal T clicked with P pending (P != 0).
    std::function<Issue(int P, int T)> issue;
    // Conductor k, named by the pair, over the conductors laid (`poses`, bit k: conductor
    // k, as the board's model keeps them): laid (the model lays it) or not.
    std::function<Accord(int k, uint64_t poses)> poser;
    // How conductor k is drawn now.
    std::function<Dessin(int k)> dessin;
    // Every answer poser may give conductor k, whatever is laid: bit g for Accord genre g.
    // Left empty, any answer may come.
    std::function<uint8_t(int k)> accords = {};
};

// What a window does with each outcome of its board, given its number (the conductor laid,
// the page, the terminal touched live; 0 for the others): one switch over the outcomes with
// no default, so that an outcome a board gains does not build unanswered.
using Repondeur = std::function<void(Evenement e, int n)>;

// How a board plays its answers' sounds: as the lessons play them (the default), or at
// once, heard even while the frame closes (SonImmediat).
void Son(const char* fichier);
void SonImmediat(const char* fichier);

// The delays (in ms, counted down by the window's timer), faces, pauses, texts and sounds
// of the board's answers. The defaults are the simple-lighting wiring's; DejaFait's are the
// two-way wiring's.
struct StyleRetours {
    // A countdown left empty is not set by the answer.
    std::optional<int> refusDelaiVisageMs = 3000, refusDelaiMessageMs = 4000;
    int16_t refusVisageApres = -1;  // face painted once the refusal counts (-1: none)
    // On a window whose timer is stopped while a refusal shows (Fenetre::minuterie): the
    // refusal's message stays that long once it counts, then goes and the timer runs again.
    int refusPauseMs = 0;
    int courtDelaiVisageMs = 1000, courtDelaiBandeauMs = 3000, courtDelaiMessageMs = 4000;
    int dejaDelaiVisageMs = 12000, dejaDelaiMessageMs = 4000;
    int dejaPause1Ms = 2000, dejaPause2Ms = 3000;
    // The live-terminal answer (BorneSousTension): a pause before its message (the pending
    // terminal is dropped after it), and the face that comes at once (-1: none); with a
    // face the message is in the error colour, without one the message line keeps its
    // colour.
    int dangerAvantMs = 0;
    int16_t dangerVisage = visages::Inquiet;
    // The danger picture's answer (DangerSousTension): its message.
    int16_t dangerMessage = 347;
    // The danger's message countdown, either answer (empty: not set).
    std::optional<int> dangerDelaiMessageMs = 12000;
    // The sound of a laid conductor, a refusal or a short circuit comes that long after it
    // shows (0: at once); the outcome counts with its sound.
    int filSonApresMs = 0, refusSonApresMs = 0, courtSonApresMs = 0;
    void (*son)(const char* fichier) = &Son;
    // On a board of banners: each click on a terminal (a danger's once its picture has gone)
    // leaves its answer on show that long, then the answer goes whole with the message
    // line; a terminal taken meanwhile starts the pause again (0: no such pause).
    int finClicMs = 0;
    // A pause started by a click on this terminal leaves the "already done" banner on show
    // until the next answer (0: none).
    int16_t dejaFaitGardeSur = 0;
};

// How a wiring board answers on its installation, given as it is made (CablageBornes).
struct ReglagesCablage {
    std::function<bool(int T)> sousTension = {};  // terminal T is live now
    // On a board described by its tables: the index of the colour the earth conductors
    // are given (-1: none). They are drawn green-and-yellow whatever that colour is.
    int couleurTerre = -1;
    // A live terminal is reported at once (danger) rather than held for the window's
    // danger watch.
    bool dangerImmediat = false;
    // On a board described by its tables: the installation's own rule (none when empty).
    Regle regle = {};
    // Run by the live-terminal answers before they wait (the window hides its texts), and
    // by the short circuit first of all.
    std::function<void()> avantDanger = {}, avantCourtCircuit = {};
    StyleRetours style = {};
};

class CablageBornes : public QObject {
    Q_OBJECT
public:
    // What the board acts on in its window.
    struct Fenetre {
        plat::Form* form;          // the pointer shows on the whole window
        plat::PictureBox* dessin;  // conductors are drawn on it
        plat::PictureBox* visage;  // the guide's face
        plat::Label* message;      // the message line
        plat::Image* bandeau;      // the short-circuit picture (the error banner on a board of banners)
        // The window's countdown timer, on a window whose countdowns would cut a refusal
        // short: it stops while the refusal shows, and the refusal hides its message itself.
        plat::Timer* minuterie = nullptr;
        // On a board of banners: the "already done" banner (DejaFaitBandeau).
        plat::Image* dejaFait = nullptr;
        // What the message line shows once an answer's message is over, as the window's
        // countdown ends it too (empty: the line is hidden).
        std::function<void()> finMessage = {};
        // What the face shows once an answer's face is over, as the window's countdown ends
        // it too (empty: the face stays as it is).
        std::function<void()> finVisage = {};
    };

    // What the board holds in hand (its model's); the terminal pointer shows while a
    // terminal waits for its partner.
    using Mode = ModeleCablage::Mode;
    // How the board answers on its installation, given as it is made.
    using Reglages = ReglagesCablage;

    // The controls are checked as the board is made: a window, a drawing and a message
    // line always; the face and the banners that the answers its tables can give show
    // (ControleManquant names the first one missing).
    //
    // The tables are kept by reference (static data of the window); `couleurs` are the
    // window's conductor colours, by index. The model reads the pair table and the
    // conductors (ModeleCablage); each conductor is drawn along its route in its colour.
    CablageBornes(Fenetre f, std::span<const Borne> bornes, std::span<const Conducteur> conducteurs,
                  std::span<const Issue> paires, std::vector<const QColor*> couleurs,
                  std::span<const PageErreur> pages = {}, Reglages reglages = {});
    // A board with rules of its own.
    CablageBornes(Fenetre f, std::span<const Borne> bornes, Juge juge, std::span<const PageErreur> pages = {},
                  Reglages reglages = {});
    // The model's rules refer to it: a board stays where it was made.
    CablageBornes(const CablageBornes&) = delete;
    CablageBornes& operator=(const CablageBornes&) = delete;
    ~CablageBornes() override;

    // ---- the protocol
    // The terminal handler: terminal T clicked. A live terminal (dangereux) is only held
    // for the window's danger watch, or, with `dangerImmediat`, reported at once (danger).
    // Nothing is judged once the board is not actif().
    void ClicBorne(int T);
    // A click on the drawing beside the terminals: nothing held, default pointer (annule).
    void Annuler();
    // Nothing held, no timed step to come, and the default pointer: a board that opens
    // again takes nothing from its last opening.
    void Reinitialiser();
    // The wiring is over: nothing held, and clicks on the terminals are no longer judged.
    void Terminer();

    const Reglages& reglages() const { return r_; }
    const StyleRetours& style() const { return r_.style; }

    // What the board is at: the conductors laid, the terminal in hand, the live terminals.
    const ModeleCablage& modele() const { return modele_; }
    // As its model has them (ModeleCablage). The terminal in hand goes with the board, so
    // a board never takes one from another.
    bool actif() const { return modele_.actif(); }
    Mode mode() const { return modele_.mode(); }
    int enAttente() const { return modele_.enAttente(); }
    bool enDanger() const { return modele_.enDanger(); }
    bool dangereux(int T) const { return modele_.dangereux(T); }
    Issue issue(int P, int T) const { return modele_.issue(P, T); }
    bool pose(int k) const { return modele_.pose(k); }
    uint64_t poses() const { return modele_.poses(); }
    void setPoses(uint64_t poses) { modele_.setPoses(poses); }
    Evenements Possibles() const { return modele_.Possibles(); }
    // The terminal in hand by name, empty when none.
    QString nomEnAttente() const;
    QPointF ancre(int slot) const { return ancres_[static_cast<size_t>(slot)]; }
    // How conductor k is drawn now (read-only: for checks of the drawing).
    Dessin DessinFil(int k) const { return dessin_(k); }

    // ---- what the window does with the outcomes
    // The window's answer to every outcome, given once.
    void Repondre(Repondeur repondeur);

    // ---- the drawing
    // Conductor k along its route, from the anchors the last clicks stored.
    void TracerFil(int k);
    // Every conductor drawn so far again, from its terminals' places, as the judge draws
    // it now (the drawing was repainted).
    void RetracerFils();

    // ---- answers
    // A refusal: the pair is over at once (nothing in hand, the default pointer), while its
    // text, face and sound run their time; a terminal clicked meanwhile starts a new pair.
    void FilRefuse();
    void CourtCircuit();
    void AlerteTerreNeutre();
    void VisageInquiet();
    // A live terminal touched: the danger picture, the scream, the face and "Coupez le
    // courant" as the style says; the picture goes after 5 s.
    void BorneSousTension();
    void InfoErreur(int page);
    // Already done: the smile, "Déjà fait", the waiting face; the terminal held is let go
    // after its pauses.
    void DejaFait();
    // A wrong pair on a board of banners: "ERREUR" and the error banner.
    void Erreur();
    // Already done, on a board of banners: its banner alone.
    void DejaFaitBandeau();
    // A live terminal touched: the danger picture, the scream, the style's danger message,
    // any conductor in hand dropped; the picture goes after 5 s, or at once when the frame
    // closes. `apres` runs once the picture has gone after its 5 s.
    void DangerSousTension(std::function<void()> apres = {});

    // Countdowns of the message, the face and the short-circuit picture, in ms. The
    // window's timer counts them down by its interval (Ecouler) and hides or repaints what
    // a countdown that has run out shows; a countdown held (kTenu) never runs out.
    static constexpr std::nullopt_t kTenu = std::nullopt;
    std::optional<int> delaiMessageMs() const { return delaiMessage_; }
    std::optional<int> delaiVisageMs() const { return delaiVisage_; }
    std::optional<int> delaiBandeauMs() const { return delaiBandeau_; }
    // One tick of the window's timer on each countdown (Ecouler): true when it has run out.
    bool EcoulerMessage(int ms) { return Ecouler(delaiMessage_, ms); }
    bool EcoulerVisage(int ms) { return Ecouler(delaiVisage_, ms); }
    // The short-circuit picture is the answer's: the board takes it down once its
    // countdown has run out (and at every tick after, until it is set again).
    void EcoulerBandeau(int ms);
    // The window's own texts and faces on the board's lines: the message's countdown set
    // anew, or held (the message stays until the window ends it); the face's likewise.
    void CompterMessage(std::optional<int> ms) { delaiMessage_ = ms; }
    void CompterVisage(std::optional<int> ms) { delaiVisage_ = ms; }
    // One tick of `ms` on countdown `delai`: true when it has run out (at 0, and at every
    // tick after until it is set again), false while it still runs (it is counted down,
    // never below 0) or is held.
    static bool Ecouler(std::optional<int>& delai, int ms);

    void Visage(int slot);

    // Runs `suite` `ms` from now, by the clock, unless the frame or the window closes
    // first (then, or when it has already, the steps to come are dropped). A step given a
    // key replaces the one of that key still to come.
    enum Cle : uint8_t { Sans, FinDanger, FinClic };
    void Ensuite(int ms, std::function<void()> suite, Cle cle = Sans);
    // Timed steps still to come (an answer not over yet).
    bool enCours() const { return !suites_.empty(); }
    // Each answer the board gives (a refusal, a short circuit, a page, "already done", a
    // danger, a wrong pair, a conductor laid) takes the next number; 0 before any. One
    // answer is on show at a time and owns what it shows (banners, the short-circuit and
    // danger pictures, its message) and its timed steps: the next answer ends it whole
    // (what it shows hidden, its steps dropped, only its sound and score still to come)
    // before it shows its own. A terminal taken meanwhile is no answer: it is kept, and
    // no step of an earlier answer lets it go.
    int reponse() const { return reponse_; }
    // Answer n's message is the one on show (it may hide it).
    bool messageDe(int n) const { return message_ == n; }

signals:
    // What happened, reported when it counts (once its sound is heard). The window's answers
    // (Repondre; RepondreUsuel gives the usual scores) take each.
    void conducteurPose(int k);  // conductor k laid and drawn
    void paireRefusee();         // a pair, or the conductor it names, refused: a miss
    void courtCircuit();         // a short circuit, its explosion heard: a miss
    void terreNeutre();          // earth joined to neutral, the warning shown: a miss
    void pageErreur(int page);   // a wrong pair explained by a page: a miss
    void erreur();               // a wrong pair on a board of banners, shown: a miss
    // Answered by the window: nothing is shown by the board.
    void dejaFait();  // the conductor is laid already (nothing held any more)
    void danger(int T);  // terminal T touched live, on a board that answers at once
    void annule();    // the click beside the terminals: nothing held any more

private:
    // The zones placed, the pointer given, the controls checked.
    void ouvrir();
    // The controls the answers of this board's tables show are there (ControleManquant).
    void verifierFenetre() const;
    QPointF ancreDessinee(const Borne& b) const;
    void tracer(const Dessin& d, QPointF depart, QPointF arrivee);
    void lacher();  // nothing pending, default pointer
    void poser(int k);
    void message(int id, const QColor& couleur, bool centre = true);
    bool coupe() const;  // the frame or the window is closing
    void couper();       // the steps to come dropped: nothing pending, the danger picture gone
    void veiller();      // a beat's look at the frame while steps are to come
    void executer(int id);
    void finDanger();  // the danger picture goes
    // Answer n begins, once the answer on show has ended whole; the texts and faces it
    // shows are its own until a later answer's.
    int repondre();
    // The answer's message is over: the window's line as it stands now (finMessage), else
    // the line hidden.
    void finirMessage();
    // The answer on show ends: what it shows goes, its steps are dropped (its sound and
    // score still come); the window's timer it stopped runs again.
    void finirReponse();
    // Step of answer n, `ms` from now; dropped when a later answer begins, unless it is the
    // answer's sound and score (`compte`).
    void etape(int n, int ms, std::function<void()> suite, Cle cle = Sans, bool compte = false);
    // A step of an answer lets go of the terminal in hand only when none was taken since
    // the answer began (prise: that moment's count of terminals taken).
    void lacherDepuis(int prise);
    // The pause of a board of banners after a click on terminal T.
    void pauseClic(int T);
    void juger(int T, const Issue& i);  // the pair's answer to the click on terminal T
    void message(int n, int id, const QColor& couleur, bool centre = true);
    void peindre(int n, int slot);
    // No later answer's message than answer n's is on show (it may show its own); likewise
    // its face.
    bool messageLibre(int n) const { return message_ <= n; }
    bool visageLibre(int n) const { return visage_ <= n; }
    struct Suite {
        int id;     // the pump's
        int serie;  // the board's
        Cle cle;
        std::function<void()> fn;
        int reponse = 0;     // the answer it belongs to
        bool compte = false;  // the answer's sound and score: it comes whatever follows
    };
    // What the answer on show shows, so that it goes whole.
    struct Montre {
        bool bandeau = false, dejaFait = false, danger = false, minuterie = false;
    };
    Montre montre_;
    Reglages r_;
    ModeleCablage modele_;
    std::optional<int> delaiMessage_ = 0, delaiVisage_ = 0, delaiBandeau_ = 0;
    QString texteMessage_;  // what the board last wrote on the message line
    std::vector<Suite> suites_;
    int serie_ = 0;
    int veille_ = 0;       // the pump's id of the next look (0: none)
    bool danger_ = false;  // the board showed the danger picture and it is to go
    int reponse_ = 0;      // the last answer's number
    int message_ = 0, visage_ = 0;  // the answers whose message and face are on show

    Fenetre f_;
    std::span<const Borne> bornes_;
    std::function<Dessin(int k)> dessin_;
    std::span<const PageErreur> pages_;
    std::vector<plat::Control*> zones_;
    std::array<QPointF, 4> ancres_{};
    uint64_t traces_ = 0;  // conductors drawn (an alternative marked placed is not)
};

// How a window scores its board's outcomes, where a family differs from the usual.
struct Bareme {
    // The question is counted on before the conductor laid is scored, which then counts
    // under the next question.
    bool questionAvantFil = false;
    // A miss with nothing at stake records nothing, so that the question it falls under can
    // still be scored when something is staked on it.
    bool manqueSansMiseIgnore = false;
    // A short circuit is noted on the question alone, out of the family's totals.
    bool courtCircuitSurQuestion = false;
};

// A board made without a control that its answers show: the control's role.
struct ControleManquant : std::logic_error {
    using std::logic_error::logic_error;
};

// The usual answer to outcome e of a board, scored on `points` as `bareme` says: a laid
// conductor wins the stake and then counts the question on (CompterFil); a refused pair,
// a short circuit, the earth-neutral warning, an explanation page and a wrong pair are
// misses (CompterManque); "already done" is the board's DejaFait, a live terminal its
// BorneSousTension; the click beside the terminals asks nothing more.
void RepondreUsuel(CablageBornes& c, PointsAction& points, shell::Famille famille, Bareme bareme, Evenement e);
void CompterFil(PointsAction& points, shell::Famille famille, Bareme bareme = {});
void CompterManque(PointsAction& points, shell::Famille famille, Bareme bareme = {});

// The terminal pointer: a dark-blue arrow outlined in white, hot spot at its tip.
QCursor PointeurBorne();

}  // namespace exercises
