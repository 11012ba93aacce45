#include "exercises/common/CasesReponse.h"

#include "platform/Controls.h"
#include "shell/M_Vrok2.h"

void CocherCaseJuste(const plat::CheckBox& c) {
    M_Vrok2& v = Vrok();
    v.PointsGagnes = static_cast<int16_t>(c.Value() == 1 ? v.PointsGagnes + v.PointsEnJeu : v.PointsGagnes - v.PointsEnJeu);
}

void CocherCaseFausse(const plat::CheckBox& c) {
    M_Vrok2& v = Vrok();
    const int demi = v.PointsEnJeu / 2;
    v.PointsGagnes = static_cast<int16_t>(c.Value() == 1 ? v.PointsGagnes - demi : v.PointsGagnes + demi);
}
