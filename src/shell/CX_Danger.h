#pragma once
// CX_Danger: the danger picture that the wiring exercises pop up when a live terminal
// is touched: a man thrown back by a spark, under a red warning. A borderless window;
// a click anywhere closes it, and the window beneath becomes active again.
#include "platform/Form.h"

namespace shell {

class CX_Danger : public plat::Form {
    Q_OBJECT
public:
    CX_Danger();

    void Form_Load() override;
    void Form_Click() override;
};

}  // namespace shell
