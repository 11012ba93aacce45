#include "platform/Accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/Controls.h"
#include "platform/Interne.h"
#include "platform/Pump.h"

namespace plat {

using namespace interne;

void SetAccessibleName(Control& c, const QString& name) {
    QWidget* w = c.widget();
    w->setProperty(kGivenName, true);
    for (; w; w = w->focusProxy()) w->setAccessibleName(name);
}

namespace {
constexpr char kTexteLu[] = "b2TexteLu";
}  // namespace

// Kept apart from the accessible name: Qt tells a reader of a new name at once, and the
// label's announcement would tell it a second time.
void SetSpokenText(Label& l, const QString& texte) { l.setProperty(kTexteLu, texte); }

QString NomLisible(const QString& legende) {
    // A dash with a blank on either side separates parts; one within a word
    // ("va-et-vient"), a sign or a dash that starts a line does not.
    static const QRegularExpression kSeparateur(QStringLiteral("(?<=[ \\t])-(?=[ \\t])"));
    QString texte = legende;
    texte.replace(kSeparateur, QStringLiteral("\x1f"));
    QStringList parts;
    for (const QString& p : texte.split(QChar(0x1f)))
        if (const QString mots = p.simplified(); !mots.isEmpty()) parts << mots;
    return parts.join(QStringLiteral(" - "));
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
    // A caption may hold blanks and empty parts that only place it in its title bar (the
    // name of a trainee not signed in): a screen reader reads the words.
    QString text(QAccessible::Text t) const override {
        const QString texte = QAccessibleWidget::text(t);
        return t == QAccessible::Name && role() != QAccessible::Client ? NomLisible(texte) : texte;
    }
};

// A label: read as its words (see NomLisible); one that may take the focus is a button
// while it does (its press action clicks it); an announced label is a status text.
class InterfaceEtiquette : public QAccessibleWidget {
public:
    explicit InterfaceEtiquette(Label* l) : QAccessibleWidget(l, QAccessible::StaticText), l_(l) {}
    QAccessible::Role role() const override {
        return bouton() ? QAccessible::Button : l_->Announced() ? QAccessible::StatusBar : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && l_->accessibleName().isEmpty()) {
            if (const QString dit = l_->property(kTexteLu).toString(); !dit.isEmpty()) return dit;
            return NomLisible(l_->buddy() ? sansLettreDAcces(l_->text()) : l_->text());
        }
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

// What ties a box to its bar (a child of the box).
class Compteur : public QObject {
public:
    Compteur(TextBox* boite, QAbstractSlider* barre, std::function<double(int)> valeurDe)
        : QObject(boite), barre_(barre), valeurDe_(std::move(valeurDe)) {
        setObjectName(QStringLiteral("b2Compteur"));
    }
    QAbstractSlider* barre() const { return barre_; }
    double valeur(int position) const { return valeurDe_(position); }
    double valeur() const { return barre_ ? valeurDe_(barre_->value()) : 0.0; }
    // The number the box shows (a decimal comma or point); false: none.
    bool affiche(double& v) const {
        auto* e = qobject_cast<QLineEdit*>(static_cast<TextBox*>(parent())->editor());
        bool lu = false;
        if (e) v = e->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lu);
        return lu;
    }
    // Whether the box shows the bar's value.
    bool montre() const {
        double v = 0.0;
        return affiche(v) && std::abs(v - valeur()) <= 1e-6 * std::max(1.0, std::abs(v));
    }
    double extreme(bool haut) const {
        if (!barre_) return 0.0;
        const double a = valeurDe_(barre_->minimum()), b = valeurDe_(barre_->maximum());
        return haut ? std::max(a, b) : std::min(a, b);
    }
    void pas(bool monte) {
        if (barre_ && barre_->isEnabled())
            barre_->triggerAction(monte ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    }
    // The position whose value is nearest to v.
    void fixer(double v) {
        if (!barre_ || !barre_->isEnabled()) return;
        int meilleure = barre_->value();
        double ecart = std::abs(valeur(meilleure) - v);
        for (int p = barre_->minimum(); p <= barre_->maximum(); ++p)
            if (const double e = std::abs(valeur(p) - v); e < ecart) meilleure = p, ecart = e;
        barre_->setValue(meilleure);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !barre_) return false;
        static constexpr struct {
            int touche;
            QAbstractSlider::SliderAction action;
        } kTouches[] = {{Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
                        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
                        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
                        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
                        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
                        {Qt::Key_End, QAbstractSlider::SliderToMaximum}};
        const int touche = static_cast<QKeyEvent*>(e)->key();
        for (const auto& t : kTouches)
            if (t.touche == touche) {
                if (barre_->isEnabled()) barre_->triggerAction(t.action);
                return true;
            }
        return false;
    }

private:
    QPointer<QAbstractSlider> barre_;
    std::function<double(int)> valeurDe_;
};

Compteur* compteurDe(QObject* editeur) {
    QObject* boite = editeur ? editeur->parent() : nullptr;
    return boite ? boite->findChild<Compteur*>(QStringLiteral("b2Compteur"), Qt::FindDirectChildrenOnly) : nullptr;
}

// The box of a bar: one spin box with its value.
class InterfaceCompteur : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    InterfaceCompteur(QWidget* editeur, Compteur* c) : QAccessibleWidget(editeur, QAccessible::SpinBox), c_(c) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            if (auto* e = qobject_cast<QLineEdit*>(widget())) return e->text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!c_) return;
        if (action == increaseAction() || action == decreaseAction())
            c_->pas(action == increaseAction());
        else
            QAccessibleWidget::doAction(action);
    }
    // What the box shows: a number being typed is read as typed until it is taken.
    QVariant currentValue() const override {
        double v = 0.0;
        return !c_ ? 0.0 : c_->affiche(v) ? v : c_->valeur();
    }
    void setCurrentValue(const QVariant& v) override {
        if (c_) c_->fixer(v.toDouble());
    }
    QVariant maximumValue() const override { return c_ ? c_->extreme(true) : 0.0; }
    QVariant minimumValue() const override { return c_ ? c_->extreme(false) : 0.0; }
    QVariant minimumStepSize() const override {
        if (!c_ || !c_->barre()) return 0.0;
        const QAbstractSlider* b = c_->barre();
        return std::abs(c_->valeur(b->minimum() + b->singleStep()) - c_->valeur(b->minimum()));
    }

private:
    QPointer<Compteur> c_;
};

// A bar whose box speaks for it: out of what a screen reader reads.
class InterfaceCachee : public QAccessibleWidget {
public:
    explicit InterfaceCachee(QWidget* w) : QAccessibleWidget(w, QAccessible::ScrollBar) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

constexpr char kParSaBoite[] = "b2LuParSaBoite";
constexpr char kNomEntree[] = "b2NomLu";

// An entry of a menu bar read under a name of its own: what the toolkit's own entry gives
// (its drop-down, its place, its state, its actions), its caption apart.
class InterfaceEntree : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    InterfaceEntree(QMenuBar* barre, QAction* action) : barre_(barre), action_(action) {}
    bool isValid() const override { return barre_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return barre_ ? barre_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(barre_.data()); }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return c && c == child(0) ? 0 : -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && action_ ? action_->property(kNomEntree).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect r = barre_->actionGeometry(action_);
        return QRect(barre_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.focusable = true;
        s.hasPopup = action_->menu() != nullptr;
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible() || !barre_->isVisible();
        s.focused = barre_->activeAction() == action_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& nom) override {
        if (!isValid() || !action_->isEnabled()) return;
        if (action_->menu() && (nom == pressAction() || nom == showMenuAction()))
            barre_->setActiveAction(action_);
        else if (nom == pressAction())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenuBar> barre_;
    QPointer<QAction> action_;
};

QAccessibleInterface* fabrique(const QString&, QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o); a && a->property(kNomEntree).isValid())
        for (QObject* w : a->associatedObjects())
            if (auto* barre = qobject_cast<QMenuBar*>(w)) return new InterfaceEntree(barre, a);
    if (auto* e = qobject_cast<QLineEdit*>(o))
        if (Compteur* c = compteurDe(e)) return new InterfaceCompteur(e, c);
    if (auto* b = qobject_cast<QAbstractSlider*>(o); b && b->property(kParSaBoite).toBool()) return new InterfaceCachee(b);
    if (auto* f = qobject_cast<Form*>(o)) return new InterfaceFenetre(f);
    if (auto* w = qobject_cast<QWidget*>(o))
        if (auto* t = dynamic_cast<TableLue*>(o)) return interfaceTable(w, t);
    if (auto* l = dynamic_cast<Label*>(o)) return new InterfaceEtiquette(l);
    return nullptr;
}

}  // namespace

// An interface made before the object's kind changed is made again on the next query.
static void refaire(QObject* o) {
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
}

void SetSpinBox(TextBox& boite, QAbstractSlider& barre, std::function<double(int)> valeurDe) {
    if (auto* ancien = boite.findChild<Compteur*>(QStringLiteral("b2Compteur"), Qt::FindDirectChildrenOnly)) {
        boite.editor()->removeEventFilter(ancien);
        delete ancien;
    }
    auto* c = new Compteur(&boite, &barre, std::move(valeurDe));
    boite.editor()->installEventFilter(c);
    barre.setProperty(kParSaBoite, true);
    QWidget* editeur = boite.editor();
    // The bar follows a number being typed, within its ends: the reader hears what is
    // typed, not the bar's value, until the box shows the value taken.
    QObject::connect(&barre, &QAbstractSlider::valueChanged, c, [c, editeur] {
        if (!c->montre()) return;
        QAccessibleValueChangeEvent ev(editeur, c->valeur());
        interne::signaler(ev);
    });
    refaire(editeur);
    refaire(&barre);
}

void SetMenuName(Menu& entree, const QString& nom) {
    entree.action()->setProperty(kNomEntree, nom);
    refaire(entree.action());
}

static ObservateurLecteur& observateur() {
    static ObservateurLecteur o;
    return o;
}

void SetReaderObserver(ObservateurLecteur o) { observateur() = std::move(o); }

namespace {

// The connection of the toolkit's bridge to the accessibility bus, and the path under which
// it answers for every object of the program.
const QString kBusLecteur = QStringLiteral("a11y");
const QString kCheminObjets = QStringLiteral("/org/a11y/atspi/accessible");

// Whether a call of a screen reader only reads: its name says so (Get..., Is..., Contains,
// the properties read); everything else may act.
bool lectureSeule(const QDBusMessage& m) {
    const QString f = m.member();
    return f.startsWith(QLatin1String("Get")) || f.startsWith(QLatin1String("Is")) || f == QLatin1String("Contains") ||
           f == QLatin1String("Introspect") || f == QLatin1String("Ping");
}

class RelaisLecteur final : public QDBusVirtualObject {
public:
    explicit RelaisLecteur(QDBusVirtualObject* pont) : QDBusVirtualObject(pont), pont_(pont) {
        setObjectName(QStringLiteral("b2RelaisLecteur"));
        QObject::connect(&Pump::instance(), &Pump::holdEnded, this, [this] { rendre(); }, Qt::QueuedConnection);
    }
    QString introspect(const QString& chemin) const override { return pont_->introspect(chemin); }
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& c) override {
        if (lectureSeule(m) || (!Pump::instance().holdingHandlers() && enAttente_.empty())) return pont_->handleMessage(m, c);
        enAttente_.emplace_back(m, c);
        return true;  // answered once made
    }

private:
    // The calls that waited, one by one, while no wait is on: one of them may start a save
    // that waits in its turn, and what comes meanwhile goes after the rest.
    void rendre() {
        while (!enAttente_.empty() && !Pump::instance().holdingHandlers()) {
            auto [m, c] = std::move(enAttente_.front());
            enAttente_.pop_front();
            if (!pont_->handleMessage(m, c))  // its object went meanwhile
                c.send(m.createErrorReply(QDBusError::UnknownObject, QStringLiteral("L'objet n'existe plus.")));
        }
    }

    QDBusVirtualObject* pont_;
    std::deque<std::pair<QDBusMessage, QDBusConnection>> enAttente_;
};

// The bridge answers on the bus a moment after the toolkit's accessibility turns on.
class ObservateurActivation final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool actif) override {
        if (actif && qApp) QMetaObject::invokeMethod(qApp, [] { interne::placerRelaisLecteur(); }, Qt::QueuedConnection);
    }
};

}  // namespace

namespace interne {
QDBusVirtualObject* relaisLecteur(QDBusVirtualObject* pont) { return new RelaisLecteur(pont); }

void placerRelaisLecteur() {
    QDBusConnection bus(kBusLecteur);
    if (!bus.isConnected()) return;
    auto* pont = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kCheminObjets));
    if (!pont || dynamic_cast<RelaisLecteur*>(pont)) return;
    bus.unregisterObject(kCheminObjets);
    bus.registerVirtualObject(kCheminObjets, relaisLecteur(pont), QDBusConnection::SubPath);
}

void signaler(QAccessibleEvent& e, bool aLecteur) {
    if (const ObservateurLecteur& o = observateur()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.object());
        o(e.object(), e.type(), a ? a->text(QAccessible::Name) : QString());
    }
    if (aLecteur && QAccessible::isActive()) QAccessible::updateAccessibility(&e);
}

QString sansLettreDAcces(const QString& legende) {
    QString lu;
    for (qsizetype i = 0; i < legende.size(); ++i) {
        if (legende[i] == QLatin1Char('&') && i + 1 < legende.size()) ++i;
        lu += legende[i];
    }
    return lu;
}

void installAccessibility() {
    QAccessible::installFactory(fabrique);
    static ObservateurActivation observateur;
    QAccessible::installActivationObserver(&observateur);
    if (QAccessible::isActive()) observateur.accessibilityActiveChanged(true);
}

}  // namespace interne

}  // namespace plat
