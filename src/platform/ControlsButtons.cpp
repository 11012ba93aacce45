/*
 * Wraps Qt push, radio and check buttons and group boxes as Controls that report Click through
 * fire, and draws every radio and check indicator with one shared proxy style. Each button
 * constructor clears clickOnRelease_ and consumeMouse_ and forwards clicked to fire(Click). Option
 * and check buttons also listen to toggled: inClick_ is set around the user's nextCheckState and
 * byProgram_ around a programmatic change, so that one change does not fire Click twice. setValue
 * fires Click itself after its own change.
 */
#include "platform/Controls.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <algorithm>

#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- buttons

CommandButton::CommandButton(QWidget* container, const QString& name)
    : QPushButton(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setPicture(const Picture& p) {
    // A null picture clears the icon, but the icon size changes only for a non-null picture, so
    // the previous size stays set.
    setIcon(p.isNull() ? QIcon() : QIcon(QPixmap::fromImage(p.image())));
    if (!p.isNull()) setIconSize(p.size());
}

void CommandButton::setBackColor(QColor c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, c);
    setPalette(pal);
}

namespace {
// The box of a check box or an option button: white, with a dark border and a dark tick
// (a dot for an option), whatever the colours of the caption and of the window, and
// whether the box is enabled or not, so that a ticked answer reads plainly everywhere.
class CaseStyle : public QProxyStyle {
public:
    static constexpr QRgb kEncre = qRgb(20, 20, 20);
    static constexpr QRgb kBord = qRgb(70, 70, 70);

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (pe != PE_IndicatorCheckBox && pe != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        // The half-pixel inset puts the 1-pixel antialiased border on pixel centres, inside
        // opt->rect.
        const QRectF r = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool coche = opt->state & State_On, partiel = opt->state & State_NoChange;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(QPen(QColor(kBord), 1));
        // A pressed (sunken) box is filled light grey instead of white.
        p->setBrush(opt->state & State_Sunken ? QColor(225, 225, 225) : QColor(Qt::white));
        if (pe == PE_IndicatorRadioButton) {
            p->drawEllipse(r);
            if (coche) {
                p->setPen(Qt::NoPen);
                p->setBrush(QColor(kEncre));
                // The dot's diameter is half the box width. A 13-pixel indicator is 12 wide after
                // the inset, which gives a centred dot of 6.
                const double d = r.width() * 0.5;
                p->drawEllipse(QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
            }
        } else {
            p->drawRect(r);
            if (coche) {
                const double l = r.width(), h = r.height();
                // The pen is at least 2 wide. A 12-wide box gives l/6 = 2, and a 24-wide box gives
                // 4.
                p->setPen(QPen(QColor(kEncre), std::max(2.0, l / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p->setBrush(Qt::NoBrush);
                const QPointF o = r.topLeft();
                // The tick's three points are fractions of the box. For a 12 by 12 box they sit at
                // (2.4, 6.24), (5.04, 8.88) and (9.6, 3.12) from its corner.
                p->drawPolyline(QPolygonF{o + QPointF(0.2 * l, 0.52 * h), o + QPointF(0.42 * l, 0.74 * h),
                                          o + QPointF(0.8 * l, 0.26 * h)});
            } else if (partiel) {
                p->setPen(Qt::NoPen);
                p->setBrush(QColor(kEncre));
                // The partial state is a filled square, inset by a quarter on each side, so it is
                // half the box's width and height.
                p->drawRect(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
            }
        }
        p->restore();
    }
};

// One style for every box, kept by the application (a widget does not own its style).
void styleDeCase(QWidget* w) {
    // QPointer turns null if the application deletes the style, so the next call makes a new one.
    static QPointer<CaseStyle> style;
    if (!style) {
        style = new CaseStyle;
        style->setParent(qApp);
    }
    w->setStyle(style);
}
}  // namespace

OptionButton::OptionButton(QWidget* container, const QString& name)
    : QRadioButton(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    styleDeCase(this);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
    // Only the option that becomes chosen clicks; the one it replaces says nothing.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        // Only a change made neither by the user's nextCheckState nor by setValue fires here,
        // because those paths report Click themselves. An option that is unchecked never fires.
        if (on && !inClick_ && !byProgram_) fire(Click);
    });
}

void OptionButton::nextCheckState() {
    // While inClick_ is set, toggled stays quiet, and the clicked signal that follows reports the
    // Click.
    inClick_ = true;
    QRadioButton::nextCheckState();
    inClick_ = false;
}

void OptionButton::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason r = e->reason();
    // Tab onto an unchecked option of an exclusive group passes focus to a checked, visible,
    // enabled option among the parent's direct children. If there is none, the focus stays here.
    if (!isChecked() && autoExclusive() && (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason) && parentWidget()) {
        for (OptionButton* o : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (o != this && o->isChecked() && o->isVisible() && o->isEnabled()) {
                o->setFocus(r);
                return;
            }
    }
    QRadioButton::focusInEvent(e);
}

void OptionButton::setValue(bool on) {
    // An unchanged value returns without firing, and unchecking an option fires nothing.
    if (on == isChecked()) return;
    byProgram_ = true;
    setChecked(on);
    byProgram_ = false;
    if (on) fire(Click);
}

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    styleDeCase(this);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!inClick_ && !byProgram_) fire(Click);
    });
}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

void CheckBox::setValue(int v) {
    if (v == Value()) return;
    // The partial state needs tristate mode. Any v other than 1 or 2 is set as Unchecked.
    if (v == 2) setTristate(true);
    byProgram_ = true;
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    byProgram_ = false;
    fire(Click);
}

void CheckBox::nextCheckState() {
    inClick_ = true;
    // User clicks only alternate between checked and unchecked, and from partial they go to
    // checked. Only setValue(2) reaches the partial state.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    inClick_ = false;
}

Frame::Frame(QWidget* container, const QString& name) : QGroupBox(container), Control(this, container, name) {}

void Frame::setBorderStyle(int s) {
    borderStyle_ = s;
    // Border style 0 makes the group box flat.
    setFlat(s == 0);
}

void Frame::setBackColor(QColor c) {
    Control::setBackColor(c);
}

}  // namespace plat
