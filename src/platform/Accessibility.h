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
#include <QString>

#include <vector>

class QWidget;

namespace plat {

class Control;
class Label;

// The name a screen reader says for the control: set on the control and on what takes
// its focus in its place (the editor of a text box). A button keeps this name whatever
// caption or tool tip it gets afterwards.
void SetAccessibleName(Control& c, const QString& name);

// The Tab key goes from each control to the next one in this order; the window's other
// controls follow the last one. A multi-line text box is best left where it was made:
// moved, it leaves its scroll bars behind in the order, and Shift+Tab then skips
// controls (a window with such boxes makes its controls in the order of the screen).
void SetTabOrder(const std::vector<QWidget*>& order);

namespace interne {
// Installs the window and label interfaces above, once per run.
void installAccessibility();
// The label's interface made again as one that may take the focus (one made before it
// could knows nothing of that).
void renewLabelInterface(Label* l);
}  // namespace interne

}  // namespace plat
