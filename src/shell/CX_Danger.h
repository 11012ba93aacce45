#pragma once
// CX_Danger: the danger picture that the wiring exercises pop up when a live terminal
// is touched: a man thrown back by a spark, under a red warning. A borderless window;
// a click anywhere closes it, and the window beneath becomes active again.
//
// It lies over the drawing of the exercise in play, at that drawing's scale (smaller if
// the drawing is narrower than the picture), centred on it, whatever the screen; with
// no exercise shown it stands at its own place on the screen.
#include "platform/Form.h"

namespace shell {

class CX_Danger : public plat::Form {
    Q_OBJECT
public:
    CX_Danger();

    void Form_Load() override;
    void Form_Click() override;

private:
    void placer();
};

}  // namespace shell
