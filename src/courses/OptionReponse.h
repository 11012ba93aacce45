#pragma once
// An answer of the evaluation: an option button whose caption wraps within its width, so
// that a long answer shows whole (a cut answer would give the right one away or hide it).
// The caption stays the whole answer; the button grows downwards to its lines.
#include <QStringList>

#include "platform/Controls.h"

namespace courses {

class OptionReponse : public plat::OptionButton {
public:
    OptionReponse(QWidget* container, const QString& name) : plat::OptionButton(container, name) {}

    // The caption's lines at the option's present width.
    QStringList lignes() const;
    // The height (twips) the option needs at its present width to show its whole caption,
    // at least `minimum`.
    int hauteurNecessaire(int minimum) const;

protected:
    void paintEvent(QPaintEvent*) override;
    // The whole option answers a click, its second line too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    int largeurTexte() const;
};

}  // namespace courses
