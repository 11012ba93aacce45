#include "shell/CX_Danger.h"

namespace shell {

CX_Danger::CX_Danger() {
    setObjectName(QStringLiteral("CX_Danger"));
    setBorderStyle(0);
    setBackColor(Qt::white);
    setPicture(plat::Picture::Load(QStringLiteral("Fenetres/CX_Danger_Picture.bmp")));
    Move(1845, 1200, 7005, 6900);
}

void CX_Danger::Form_Load() {
    // In front of every window, the exercise frame included.
    raise();
}

void CX_Danger::Form_Click() { Unload(); }

}  // namespace shell
