#include "shell/CX_Danger.h"

namespace shell {

CX_Danger::CX_Danger() {
    setObjectName(QStringLiteral("CX_Danger"));
    setBorderStyle(0);
    // In front of every window while it is shown, the exercise frame included, even
    // after a click on another window.
    setAlwaysOnTop(true);
    // The picture says it without words; a screen reader says it with these, and
    // Escape puts it away as a click does.
    setAccessibleName(QStringLiteral("Méfiez-vous des dangers électriques"));
    setEscapeCloses(true);
    setBackColor(Qt::white);
    setPicture(plat::Picture::Load(QStringLiteral("Fenetres/CX_Danger_Picture.bmp")));
    Move(1845, 1200, 7005, 6900);
}

void CX_Danger::Form_Load() { raise(); }

void CX_Danger::Form_Click() { Unload(); }

}  // namespace shell
