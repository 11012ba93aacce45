#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Interne.h"

namespace plat {

using namespace interne;

void SetAccessibleName(Control& c, const QString& name) {
    QWidget* w = c.widget();
    w->setProperty(kGivenName, true);
    for (; w; w = w->focusProxy()) w->setAccessibleName(name);
}

// A text box goes whole, its editor with it.
void SetTabOrder(const std::vector<QWidget*>& order) {
    for (size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

namespace {

// A top-level window: a dialog named by its caption; the main window and the exercise
// frame are windows. A window that became a child (an exercise in the frame) is a plain
// part of its frame again.
class InterfaceFenetre : public QAccessibleWidget {
public:
    explicit InterfaceFenetre(Form* f) : QAccessibleWidget(f, QAccessible::Dialog) {}
    QAccessible::Role role() const override {
        auto* f = static_cast<Form*>(widget());
        if (!f->isWindow()) return QAccessible::Client;
        return f == Form::MainWindow() || qobject_cast<MdiForm*>(f) ? QAccessible::Window : QAccessible::Dialog;
    }
};

// A label that may take the focus: a button named by its text while it does (its press
// action clicks it), plain text otherwise.
class InterfaceEtiquette : public QAccessibleWidget {
public:
    explicit InterfaceEtiquette(Label* l) : QAccessibleWidget(l, QAccessible::StaticText), l_(l) {}
    QAccessible::Role role() const override { return bouton() ? QAccessible::Button : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && l_->accessibleName().isEmpty()) return l_->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList noms = QAccessibleWidget::actionNames();
        if (bouton()) noms.prepend(pressAction());
        return noms;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && bouton())
            l_->fire(l_->Click);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool bouton() const { return l_->TakesFocus() && l_->isEnabled(); }
    Label* l_;
};

QAccessibleInterface* fabrique(const QString&, QObject* o) {
    if (auto* f = qobject_cast<Form*>(o)) return new InterfaceFenetre(f);
    if (auto* l = dynamic_cast<Label*>(o); l && l->property(kMayTakeFocus).toBool()) return new InterfaceEtiquette(l);
    return nullptr;
}

}  // namespace

namespace interne {
void installAccessibility() { QAccessible::installFactory(fabrique); }

void renewLabelInterface(Label* l) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    if (a && !dynamic_cast<InterfaceEtiquette*>(a)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
}
}  // namespace interne

}  // namespace plat
