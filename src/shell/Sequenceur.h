#pragma once
// Runs the chain of exercises (shell/Chaine.h). The frame shows the first exercise
// that is requested and not yet done; each exercise, at its end, records itself,
// requests the next one and runs the sequencer again, so the exercises follow each
// other in the order of the chain.
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Form.h"

namespace shell {

// The sequencer's entry for one exercise window: what it needs of it.
struct EntreeFenetre {
    const char* classe = nullptr;      // the window's class name, with its namespace
    std::function<bool()> estChargee;  // the window is loaded
    std::function<plat::Form*()> chargee;  // the window while it is loaded, else nullptr; optional
    std::function<void()> charger;     // load without showing (Form_Load runs)
    std::function<void()> afficher;    // show as a child of the frame (loads first when needed)
    std::function<void()> fermer;      // unload (Form_Unload runs)
    std::function<void()> liberer;     // discard a window that is not open, so the next opening is fresh
    // Keep the window object from one opening to the next (the impulse-relay study
    // keeps its values for the whole run); optional.
    std::function<void(bool)> conserver;
};

// Makes window `f` known to the sequencer under the row that names its class; a later
// call replaces it. Returns that row's rank, or 0 when no row names the class.
int EnregistrerFenetreExercice(EntreeFenetre f);
// The same under row `rang` whatever the class (stand-in windows).
void EnregistrerFenetreExercice(int rang, EntreeFenetre f);
// True when row `rang` has its window.
bool FenetreExerciceEnregistree(int rang);
// Forgets every registered window and any opening still waiting (between tests).
void OublierFenetresExercice();

// The registry entry of window class T (a default instance, child of the frame).
template <class T>
EntreeFenetre FenetreDe() {
    EntreeFenetre f;
    f.classe = T::staticMetaObject.className();
    f.estChargee = [] { return plat::IsLoaded<T>(); };
    f.chargee = []() -> plat::Form* {
        T* w = plat::Existing<T>();
        return w && w->IsLoaded() ? w : nullptr;
    };
    f.charger = [] {
        T& w = plat::Default<T>();
        w.setMdiChild(true);
        w.Load();
    };
    f.afficher = [] {
        T& w = plat::Default<T>();
        w.setMdiChild(true);
        w.Show();
    };
    f.fermer = [] { plat::UnloadIfLoaded<T>(); };
    f.liberer = [] {
        if (T* w = plat::Existing<T>(); w && !w->IsLoaded()) w->Discard();
    };
    f.conserver = [](bool garder) { plat::Default<T>().setKeepInstance(garder); };
    return f;
}

// Opens the next exercise in the frame, or closes the frame when none is left:
// the first row whose request flag is set and whose done flag is clear. Does nothing
// while the frame is closed or closing; never opens a second window of an exercise
// (when the row's window is open already only the caption is set). Windows that are
// not open are discarded first, so that every opening starts fresh (but those of the
// rows that keep their window). Each opening starts the exercise's attempt
// (CommencerTentative): an earlier one it left unfinished is taken back. While an opening
// asked for after the main menu's call waits (OuvertureEnAttente), that one opens: this
// call does nothing.
void LancerExercice();

// When the window of an exercise requested by DemanderExercice opens.
enum class Lancement : uint8_t {
    // Within the call: its lesson runs before the call returns.
    Immediat,
    // From the event loop once the caller has returned: the main menu's action. A screen
    // reader's Press on a menu entry waits for the action to end; a lesson run inside it
    // would hold the reader until the lesson ends. The frame still shows, and holds the
    // main menu, within the call, so no second exercise can be asked for meanwhile.
    ApresLAppel,
};

// The main-menu entry of row `rang`: in formation mode the trainee becomes anonymous;
// the progression step and the request flag are set and the frame shown; the row's
// window opens as `lancement` says. An opening after the call never runs inside a
// handler of any window (a question the frame asks, a waiting lesson): it waits until
// none runs, then opens as the frame opens its exercise at its activation; nothing
// opens when the frame has closed meanwhile.
void DemanderExercice(int rang, Lancement lancement = Lancement::Immediat);
// True while an exercise asked for from the main menu waits to open.
bool OuvertureEnAttente();

// Clears every row's request (the frame closing).
void OublierDemandes();
// Closes the rows the frame closes itself when the trainee closes it, from the end of
// the chain back.
void FermerExercicesAvantLeCadre();

// The end of exercise `rang` when its script reaches its last step: the end test of
// its row; when it passes, its done flag, its family's last question, the next
// progression step and a save; its menu entry disabled; its request flag cleared and
// the next row's set; the window closed; and the sequencer, which opens the next
// exercise (its lesson runs within this call). The caller's window must touch
// nothing after this call.
// The last row (the heating wiring, called once its 22 wires are drawn) only records
// the done flag and disables its menu entry and the tool bar's SUITE, AIDE and
// VALIDER: the trainee closes the frame with FERMER, which saves.
// A save that finds the trainee's place given to someone else (he is signed out) ends the
// path there: the window closes, and the frame with it.
void FinExercice(int rang);

// True while any registered exercise window is loaded.
bool ExerciceOuvert();
// True while row `rang`'s window is loaded (the window's own answer).
bool ExerciceCharge(int rang);
// True while a row that scores every call has its window loaded.
bool NotationDeChaqueAppel();
// The exercise windows loaded now, in the order of the chain.
std::vector<plat::Form*> FenetresExerciceChargees();
// Closes exercise `rang` when it is open.
void FermerExercice(int rang);
// Discards every exercise window but those kept for the run (the frame closing).
void LibererFenetresExercice();

// The frame's caption for exercise `rang`: the product title, the exercise's title,
// the mode, the trainee's name and the minimum expected efficiency.
QString LegendeCadre(int rang);

}  // namespace shell
