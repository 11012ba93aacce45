#pragma once
// What a screen reader reads of the windows and controls, and the order the Tab key
// follows.
//
//   plat::SetAccessibleName(*Text1, "Question");          // a box named by its label
//   plat::SetTabOrder({B_Modif, B_NouvelQCM, File1, B_Anuler, B_Valider});  // as on screen
//
// Every top-level window is exposed as a dialog (the program's main window and the
// exercise frame as windows) named by its caption; a label made to take the focus
// (Label::setTakesFocus) is exposed as a button that its press action clicks.
#include <QAccessible>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QAbstractSlider;
class QDBusVirtualObject;
class QKeyEvent;
class QWidget;

namespace plat {

class Control;
class Label;
class Menu;
class TextBox;

// The name a screen reader says for the control: set on the control and on what takes
// its focus in its place (the editor of a text box). A button keeps this name whatever
// caption or tool tip it gets afterwards.
void SetAccessibleName(Control& c, const QString& name);

// What a screen reader says of an announced label in place of its text (a verdict with
// the points the label shows), set without a word: the label's next announcement (its new
// text, or Announce) tells it, once. A null string: the label's text again.
void SetSpokenText(Label& l, const QString& texte);

// The words of a caption as a screen reader should say them: the blanks that place it
// on the screen go, and so do the empty parts its separators leave (a window's title
// " BRANCHOR 2   -   Mode formation   -      -   Efficacité" reads "BRANCHOR 2 - Mode
// formation - Efficacité"). Windows, buttons and labels are read so; what they draw is
// left as it is.
QString NomLisible(const QString& legende);

// The Tab key goes from each control to the next one in this order; the window's other
// controls follow the last one. A multi-line text box is best left where it was made:
// moved, it leaves its scroll bars behind in the order, and Shift+Tab then skips
// controls (a window with such boxes makes its controls in the order of the screen).
void SetTabOrder(const std::vector<QWidget*>& order);

// A box that shows the value set with the small bar beside it (an answer set with the
// arrows): a screen reader meets one spin box, named as the box, whose value is the
// number the box shows and whose Increase and Decrease actions move the bar one step;
// the bar itself is left out of what it reads. In the box, the arrow keys move the bar as
// its arrows do (up raises the value), Page Up and Page Down by its large step, Home and
// End to either end. `valeurDe` gives the number shown for a position of the bar.
void SetSpinBox(TextBox& boite, QAbstractSlider& barre, std::function<double(int position)> valeurDe);

// The name a screen reader says for an entry of a menu bar whose caption is a sign (the
// help menu's "?"); the caption stays on the bar.
void SetMenuName(Menu& entree, const QString& nom);

// What the windows tell a screen reader away from the focus (a text announced, a value
// changed) goes to the reader through the toolkit when one listens, and to the observer
// set here (the tests) in any case, with the name the object then has.
using ObservateurLecteur = std::function<void(QObject* objet, QAccessible::Event type, const QString& nom)>;
void SetReaderObserver(ObservateurLecteur observateur);

// A control that a screen reader reads as a table (a grid of results): its column titles,
// then its rows shown, cell by cell, each cell with its column's title; a caption may be
// read before them. The control derives from it (beside QWidget) and answers from what it
// shows; the interface asks again at each query.
class TableLue {
public:
    virtual ~TableLue() = default;
    virtual int lignesLues() const = 0;
    virtual int colonnesLues() const = 0;
    // The text of a cell as said (row -1: the column's title).
    virtual QString texteLu(int ligne, int colonne) const = 0;
    // Where the cell lies on the screen, in global pixels (empty: nowhere).
    virtual QRect caseLue(int ligne, int colonne) const = 0;
    // The table's description (a null string: the control's own).
    virtual QString descriptionLue() const = 0;
    // A caption read first, as a text before the titles (a null string: none).
    virtual QString legendeLue() const { return {}; }
    // The cell that has the focus, when the control has it (false: none).
    virtual bool caseCourante(int& /*ligne*/, int& /*colonne*/) const { return false; }

    // The child of the table that a cell is (row -1: a title), for the events that name it.
    int indexLu(int ligne, int colonne) const {
        return (legendeLue().isNull() ? 0 : 1) + (ligne + 1) * colonnesLues() + colonne;
    }
};

// A table read by a screen reader that the keyboard goes through cell by cell: the arrow
// keys from cell to cell (the row of titles above the first row), Home / End to the first
// / last column, Ctrl+Home / Ctrl+End to the first / last row, Page Up / Page Down ten
// rows. The control (the QWidget given) takes the focus; the reader follows the cell, and
// a frame shows it while the control has the keyboard. Keys that are no move in a table
// go on to the control's own handler.
class TableParcourue : public TableLue {
public:
    explicit TableParcourue(QWidget* controle);
    int LigneCourante() const { return ligne_; }
    int ColonneCourante() const { return colonne_; }
    void placer(int ligne, int colonne);
    bool caseCourante(int& ligne, int& colonne) const override;

    // Moves as the key says; false for a key that is no move in a table.
    bool toucheTable(const QKeyEvent* e);
    // The reader is told of the cell the keyboard is on (when the control has it).
    void annoncerCase();
    // The frame around the cell the keyboard is on, while the control has it.
    void dessinerCase();

protected:
    // What the table shows changed: the cell stays within it, the reader is told.
    void tableChangee();

private:
    QWidget* controle_;
    int ligne_ = 0, colonne_ = 0;
};

namespace interne {
// What stands between the accessibility bus and the toolkit's bridge to it (`pont`, which
// answers every call of a screen reader about the program's objects): a call that only
// reads (a name, a state, a place, a text, the actions offered) goes to the bridge at once;
// one that acts (a press, a value set, a text typed, the focus taken, a selection) waits,
// while a save waits for a lock (Pump::holdingHandlers), until the save is over, as a click
// or a key does; then the calls that waited are made in the order they came, and answered.
// Goes with the bridge.
QDBusVirtualObject* relaisLecteur(QDBusVirtualObject* pont);
// Puts that relay between the bus and the bridge, once the bridge answers on the bus.
void placerRelaisLecteur();
// Tells the reader (and the observer) of the event; the observer only when Qt sends it
// to the reader itself (aLecteur false).
void signaler(QAccessibleEvent& e, bool aLecteur = true);
// The table interface of a control that is a TableLue.
QAccessibleInterface* interfaceTable(QWidget* w, TableLue* t);
// A caption without the '&' that marks its access letter ("&&" is a '&'), as read.
QString sansLettreDAcces(const QString& legende);
// Installs the window and label interfaces above, once per run.
void installAccessibility();
}  // namespace interne

}  // namespace plat
