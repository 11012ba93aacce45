#include "platform/Controls.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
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
    setIcon(p.isNull() ? QIcon() : QIcon(QPixmap::fromImage(p.image())));
    if (!p.isNull()) setIconSize(p.size());
}

void CommandButton::setBackColor(QColor c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, c);
    setPalette(pal);
}

OptionButton::OptionButton(QWidget* container, const QString& name)
    : QRadioButton(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
}

void OptionButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
    if (on) fire(Click);
}

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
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
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    fire(Click);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

Frame::Frame(QWidget* container, const QString& name) : QGroupBox(container), Control(this, container, name) {}

void Frame::setBorderStyle(int s) {
    borderStyle_ = s;
    setFlat(s == 0);
}

void Frame::setBackColor(QColor c) {
    Control::setBackColor(c);
}

}  // namespace plat
