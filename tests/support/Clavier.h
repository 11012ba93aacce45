#pragma once
// The keyboard and the screen reader as the tests use them: keys a user presses where
// the focus is, the controls the Tab key visits, and what a screen reader reads of a
// control or a window.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "platform/Controls.h"
#include "support/Harness.h"

namespace test {

// A key pressed (and released) where the focus is now; false when nothing has it.
inline bool Touche(AppTest& t, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!t.focused()) return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
    return true;
}

// The names of the controls the Tab key (with Shift: backwards) goes to, n times over.
inline std::vector<std::string> Tabulations(AppTest& t, int n, bool arriere = false) {
    std::vector<std::string> vus;
    for (int k = 0; k < n; ++k) {
        if (!Touche(t, arriere ? Qt::Key_Backtab : Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier)) break;
        plat::Control* c = t.focused();
        vus.push_back(c ? c->Name().toStdString() : "(window)");
    }
    return vus;
}

// What a screen reader meets of a control: the widget that takes its focus (a text
// box's editor).
inline QAccessibleInterface* Lu(plat::Control* c) {
    QWidget* w = c ? c->widget() : nullptr;
    while (w && w->focusProxy()) w = w->focusProxy();
    return QAccessible::queryAccessibleInterface(w);
}
inline QString NomLu(plat::Control* c) {
    QAccessibleInterface* a = Lu(c);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace test
