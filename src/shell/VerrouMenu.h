#pragma once

class QObject;
class QWidget;

namespace shell {

// Locking of the main menu window. A window that must not run beside the main menu
// (the exercise frame, the questionnaire windows, the group-editing path and the
// danger page) locks it while it is open. The menu is usable again only when every one
// of them has released it, so one window closing (the about box too, which gives the
// menu back without holding it) never frees the menu while another still holds it (a
// "Quitter" then would lose unsaved points).

// lock = true: `owner` holds the menu; false: `owner` lets it go. Holding twice or
// releasing a window that holds nothing changes nothing.
void VerrouMenu(const QObject* owner, bool lock);
// True while any window holds the menu.
bool MenuVerrouille();
// The main menu window whose Enabled follows the locks (set by the main menu at its load).
void DefinirFenetreMenu(QWidget* menu);
// Forgets every lock (between tests).
void ReinitialiserVerrous();

}  // namespace shell
