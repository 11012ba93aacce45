#pragma once
// Shared by the platform layer's own sources only: the registry of windows and the
// small helpers its windows and controls both use. Nothing above the platform
// includes this.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "platform/Form.h"

namespace plat {
namespace interne {

struct FormRegistry {
    std::map<std::type_index, Form*> defaults;
    std::vector<Form*> all;            // every live window object
    std::vector<Form*> loaded;         // loaded windows, in load order
    std::vector<QPointer<Form>> front;  // shown top-level windows, the active one last
    QPointer<Form> active;
    std::vector<Form*> pending;  // released, waiting for their handlers to return
    bool flushPosted = false;
    bool followSystem = true;
    QPointer<Form> requested;  // our last activation request to the window system
    QElapsedTimer requestedAt;
    QPointer<MdiForm> lastFrame;
    std::function<MdiForm*()> frameProvider;
    QPointer<Form> mainWindow;
    int questions = 0;  // message boxes open (see QuestionOpen)
};

FormRegistry& reg();
// Runs Form::flushReleased once control is back in the outer event loop.
void postFlush();
// Font substitutions, the tick runner and the activation filter, once per run.
void ensureSetup();

// A property of a control's widget: its accessible name was given by the window (no
// caption or tool tip replaces it).
inline constexpr char kGivenName[] = "b2GivenAccessibleName";
// A label whose new texts a screen reader is told of (Label::setAnnounced).
inline constexpr char kAnnounced[] = "b2Announced";

// The accessible name a button's caption calls for: empty where the caption, its access
// letter's '&' left out, reads well as it is (Qt then reads the caption), else its words.
QString nomDeLegende(const QString& legende);

// The offscreen platform of the tests cannot stack windows and says so each time.
inline void bringToFront(QWidget* w) {
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise || !w->isWindow()) w->raise();
}

template <class V, class T>
void eraseValue(V& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

inline Form* owningForm(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(o)) return f;
    return nullptr;
}
// Where (0, 0) of a container lies in pixels: below the menu bar of a window.
inline QPoint originOf(const QWidget* container) {
    if (auto* f = qobject_cast<const Form*>(container)) return f->clientOriginPx();
    return {};
}
inline int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
inline int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
inline Qt::MouseButton qtButton(int b) { return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton; }

}  // namespace interne
}  // namespace plat
