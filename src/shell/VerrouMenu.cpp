/*
 * Each holder of the menu is kept once in a set. Every change sets the menu's Enabled to "no
 * holder left", so double locks and stray releases change nothing.
 */
#include "shell/VerrouMenu.h"

#include <QPointer>
#include <QWidget>

#include <set>

namespace shell {

namespace {
std::set<const QObject*> g_owners;
// QPointer reads as null once the menu window is destroyed, so appliquer then does nothing.
QPointer<QWidget> g_menu;

void appliquer() {
    if (g_menu) g_menu->setEnabled(g_owners.empty());
}
}  // namespace

void VerrouMenu(const QObject* owner, bool lock) {
    if (lock)
        g_owners.insert(owner);
    else
        g_owners.erase(owner);
    appliquer();
}

bool MenuVerrouille() { return !g_owners.empty(); }

void DefinirFenetreMenu(QWidget* menu) {
    g_menu = menu;
    appliquer();
}

void ReinitialiserVerrous() {
    g_owners.clear();
    appliquer();
}

}  // namespace shell
