#pragma once
// CX_Fin: the end of the trainee's path, with his total points and his efficiency.
#include "platform/Controls.h"
#include "platform/Form.h"

namespace shell {

class CX_Fin : public plat::Form {
    Q_OBJECT
public:
    CX_Fin();

    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;  // the points won
    plat::Label* Label4;
    plat::Label* Label5;  // the efficiency
    plat::Label* Label6;  // the advice
    plat::CommandButton* Command1;

    void Form_Load() override;
    void Form_Activate() override;
    void Command1_Click();
    // Fills the labels from the current user record.
    void AfficherBilan();
};

}  // namespace shell
