#pragma once
// An answer bar of course 2: a small vertical scroll bar whose top end may hold the
// larger value, so that its upper arrow raises the value (the toolkit's bars always
// grow downwards: the bar keeps the opposite of its value when its top is larger).
#include "platform/Controls.h"

namespace courses {

class BarreReponse : public plat::VScrollBar {
public:
    BarreReponse(QWidget* container, const QString& name) : plat::VScrollBar(container, name) {}

    // The values at the top and the bottom end, the arrow step and the value, set
    // together (no change event fires in between).
    void regler(int haut, int bas, int pas, int valeur) {
        blockSignals(true);
        sens_ = haut > bas ? -1 : 1;
        setRange(sens_ * haut, sens_ * bas);
        setSingleStep(pas);
        setPageStep(pas * 10);
        setValue(sens_ * valeur);
        blockSignals(false);
    }
    int valeur() const { return sens_ * value(); }
    int valeurA(int position) const { return sens_ * position; }
    void setValeur(int v) { setValue(sens_ * v); }
    int haut() const { return sens_ * minimum(); }
    int bas() const { return sens_ * maximum(); }
    // One click on the upper (true) or lower arrow, as the user makes it.
    void fleche(bool haute) { triggerAction(haute ? SliderSingleStepSub : SliderSingleStepAdd); }

private:
    int sens_ = 1;
};

}  // namespace courses
