/*
 * Pauses and waits for the lesson scripts, each processing pending events until its time passes,
 * its condition holds or Arret is set. AttendreSuite builds on Attendre, and a local guard's
 * destructor undoes its setup however the wait ends. Temporiser and AttendreSuite turn Arret into
 * an ArretScript throw.
 */
#include "shell/Script.h"

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"

namespace shell {

namespace {
// Waits until ms have passed since `debut` on the wrapping tick count (a wrap never
// lengthens the pause) or Arret is set. False when Arret cut it short.
bool AttendreDepuis(uint32_t debut, int ms) {
    const M_Vrok2& v = Vrok();
    // TicksSince works on the wrapping tick count, so a count that wraps mid-pause still gives the
    // true elapsed time; a zero or negative ms skips the loop.
    while (!v.Arret && ms > 0 && plat::TicksSince(debut) < static_cast<uint32_t>(ms))
        plat::DoEventsUntil(debut + static_cast<uint32_t>(ms));
    return !v.Arret;
}
}  // namespace

bool Attendre(const std::function<bool()>& condition) {
    const M_Vrok2& v = Vrok();
    while (!v.Arret && !condition()) plat::DoEvents();
    return !v.Arret;
}

bool PauseLecon(int ms) {
    return AttendreDepuis(plat::GetTickCount(), ms);
}

void Temporiser(int ms) {
    // Arret ends the pause and the whole script, not just this pause.
    if (!PauseLecon(ms)) throw ArretScript{};
}

bool Patienter(int ms) { return AttendreDepuis(plat::GetTickCount(), ms); }

void EmpilerTexte(plat::Label& L, int id, const plat::Label* P, std::optional<QColor> couleur,
                  std::optional<int> alignement) {
    L.setCaption(TexteLangue(id));
    if (P) L.setTop(P->Top() + P->Height() + 100);
    if (couleur) L.setForeColor(*couleur);
    if (alignement) L.setAlignment(*alignement);
    L.setVisible(true);
}

void AttendreSuite(plat::Control& B_OK, const std::function<void()>& placer, const ReglageSuite& r,
                   const std::function<bool()>& fin) {
    M_Vrok2& v = Vrok();
    if (r.oublierAvant) v.Suite = false;
    {
        // However the wait ends, FERMER included, it leaves nothing behind: no press kept,
        // no animation on, the button hidden and SUITE off.
        struct Fin {
            plat::Control& bouton;
            ~Fin() {
                M_Vrok2& v = Vrok();
                v.AnimationActive = false;
                v.Suite = false;
                bouton.widget()->setVisible(false);
                ActiverCommande(QStringLiteral("SUITE"), false);
            }
        } finAttente{B_OK};
        ActiverCommande(QStringLiteral("SUITE"), true);
        v.AnimationActive = true;
        if (r.avantBouton > 0) {
            const uint32_t debut = plat::GetTickCount();
            // A SUITE press during this delay ends it early and stays set, so the second wait
            // below returns at once, its condition being asked first.
            if (!Attendre([&] {
                    return v.Suite || plat::TicksSince(debut) >= static_cast<uint32_t>(r.avantBouton);
                }))
                throw ArretScript{};
        }
        placer();
        B_OK.widget()->setVisible(true);
        if (!Attendre([&] { return v.Suite || (fin && fin()); })) throw ArretScript{};
    }
    // Outside the block, this pause runs after the guard has cleared Suite and hidden the button.
    if (r.pauseApres > 0) Temporiser(r.pauseApres);
}

void AttendreSuite(const plat::Label& P, plat::Control& B_OK) {
    // With P at left 1000 and width 4000, and a button 1200 wide, the button's left is 3700, so
    // its right edge is 4900, 100 twips inside P's 5000.
    AttendreSuite(B_OK, [&] { B_OK.Move(P.Left() + P.Width() - B_OK.Width() - 100, P.Top() + P.Height() + 100); });
}

void OublierCommandes() {
    M_Vrok2& v = Vrok();
    v.Suite = false;
    v.Valider = false;
    v.AnimationActive = false;
    ActiverCommande(QStringLiteral("SUITE"), false);
    ActiverCommande(QStringLiteral("VALIDER"), false);
}

}  // namespace shell
