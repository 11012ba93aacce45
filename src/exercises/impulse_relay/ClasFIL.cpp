/*
 * Carries out the trainee's conductors and the explanation pages of the impulse-relay wiring
 * window. Each FilA_B method hands one conductor index to Fil, which asks regles.juger for a
 * verdict, draws an accepted conductor between the anchors that terminal clicks wrote through
 * ecrireAncre and scores it, or passes a refusal to FilRefuse. ClasINFO maps a page number to its
 * method, which shows the page and counts a miss. Every pause pumps events, so each step after a
 * pause first checks that the window is still loaded.
 */
#include "exercises/impulse_relay/ClasFIL.h"

#include "exercises/common/Guide.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/impulse_relay/Routes.h"
#include "platform/Clock.h"
#include "platform/Pump.h"
#include "shell/CX_Info.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Son.h"

namespace impulse_relay {

using namespace shell;

// A tint outside the switch falls through to a default-constructed, invalid QColor.
QColor CouleurDe(Teinte t) {
    switch (t) {
        case Teinte::Vert: return QColor(16, 188, 16);
        case Teinte::Rouge: return QColor(255, 0, 0);
        case Teinte::Marron: return QColor(200, 100, 30);
        case Teinte::Bleu: return QColor(0, 0, 255);
    }
    return {};
}

namespace {
// Waits ms on the tick count from `debut` (rewritten by a nested call) or until Arret.
void attendre(const uint32_t& debut, int ms) {
    // Arret is read again on every turn, so a stop raised by an event handled in DoEvents ends the
    // wait at once.
    const M_Vrok2& v = Vrok();
    while (!v.Arret && plat::TicksSince(debut) < static_cast<uint32_t>(ms)) plat::DoEvents();
}
}  // namespace

// ---------------------------------------------------------------- ClasFIL

ClasFIL::ClasFIL(Ex6_TelRup2& fenetre) : w_(&fenetre) {}

// Indexed by conductor number, so kMethodes[k] calls the method of conductor k; the entries must
// follow the order of kFils, or a click would judge another conductor.
const std::array<ClasFIL::Methode, kNbFils> ClasFIL::kMethodes = {
    &ClasFIL::Fil1_8,   &ClasFIL::Fil1_11,  &ClasFIL::Fil2_5,   &ClasFIL::Fil2_14,  &ClasFIL::Fil2_15,
    &ClasFIL::Fil2_16,  &ClasFIL::Fil2_17,  &ClasFIL::Fil2_18,  &ClasFIL::Fil2_19,  &ClasFIL::Fil3_6,
    &ClasFIL::Fil3_10,  &ClasFIL::Fil3_13,  &ClasFIL::Fil4_14,  &ClasFIL::Fil4_15,  &ClasFIL::Fil4_16,
    &ClasFIL::Fil4_17,  &ClasFIL::Fil4_18,  &ClasFIL::Fil4_19,  &ClasFIL::Fil6_10,  &ClasFIL::Fil6_13,
    &ClasFIL::Fil7_9,   &ClasFIL::Fil7_12,  &ClasFIL::Fil8_11,  &ClasFIL::Fil9_12,  &ClasFIL::Fil10_13,
    &ClasFIL::Fil14_16, &ClasFIL::Fil14_17, &ClasFIL::Fil14_18, &ClasFIL::Fil14_19, &ClasFIL::Fil15_16,
    &ClasFIL::Fil15_17, &ClasFIL::Fil15_18, &ClasFIL::Fil15_19, &ClasFIL::Fil16_18, &ClasFIL::Fil16_19,
    &ClasFIL::Fil17_18, &ClasFIL::Fil17_19,
};

// Expands to the body of FilA_B, which passes the index that FilEntre gives for terminals A and B
// to Fil.
#define FIL(a, b) \
    void ClasFIL::Fil##a##_##b() { Fil(FilEntre(a, b)); }
FIL(1, 8) FIL(1, 11) FIL(2, 5) FIL(2, 14) FIL(2, 15) FIL(2, 16) FIL(2, 17) FIL(2, 18) FIL(2, 19)
FIL(3, 6) FIL(3, 10) FIL(3, 13) FIL(4, 14) FIL(4, 15) FIL(4, 16) FIL(4, 17) FIL(4, 18) FIL(4, 19)
FIL(6, 10) FIL(6, 13) FIL(7, 9) FIL(7, 12) FIL(8, 11) FIL(9, 12) FIL(10, 13)
FIL(14, 16) FIL(14, 17) FIL(14, 18) FIL(14, 19) FIL(15, 16) FIL(15, 17) FIL(15, 18) FIL(15, 19)
FIL(16, 18) FIL(16, 19) FIL(17, 18) FIL(17, 19)
#undef FIL

void ClasFIL::ecrireAncre(int groupe, QPointF c) {
    // groupe picks the anchor to overwrite and must be 0 to 3, for A to D.
    float* x[] = {&XA, &XB, &XC, &XD};
    float* y[] = {&YA, &YB, &YC, &YD};
    *x[groupe] = static_cast<float>(c.x());
    *y[groupe] = static_cast<float>(c.y());
}

QPointF ClasFIL::ancre(int t) const {
    switch (kBornes[static_cast<size_t>(t)].ancre) {
        case 0: return {XA, YA};
        case 1: return {XB, YB};
        case 2: return {XC, YC};
        default: return {XD, YD};
    }
}

bool ClasFIL::Attendre(int ms) {
    DebutAttente = plat::GetTickCount();
    attendre(DebutAttente, ms);
    // QPointer nulls w_ once the window is destroyed, and IsLoaded covers one that still exists
    // but is unloaded; either way the caller stops its sequence.
    return w_ && w_->IsLoaded();
}

void ClasFIL::tracer(int k, QPointF depart, QPointF arrivee) {
    const Teinte t = regles.teinte(k);
    w_->Picture1->Polyline(Trace(RouteDe(k, t), depart, arrivee), CouleurDe(t));
}

void ClasFIL::RetracerFils() {
    for (int k = 0; k < kNbFils; ++k) {
        if (!regles.pose(k)) continue;
        const Route& r = RouteDe(k, regles.teinte(k));
        // Terminal centres are used, not the anchors, since the anchors hold only the points of
        // the latest clicks.
        tracer(k, Centre(r.depart), Centre(r.arrivee));
    }
}

void ClasFIL::Fil(int k) {
    if (!w_ || !w_->IsLoaded()) return;
    M_Vrok2& v = Vrok();
    const Verdict verdict = regles.juger(k);
    if (!verdict.accepte) {
        // The guide's animation timer stops during the refusal; FilRefuse starts it again only if
        // the window lasts through its pauses.
        w_->TimerAnimation->setEnabled(false);
        FilRefuse();
        return;
    }
    // With no conductor recoloured, only this new one is traced, from the clicked anchors.
    if (regles.recolores.empty()) {
        const Route& r = RouteDe(k, verdict.teinte);
        tracer(k, ancre(r.depart), ancre(r.arrivee));
    } else {
        // Conductors laid earlier changed colour: the drawing is made again.
        w_->RedessinerFils();
    }
    if (!Attendre(70)) return;
    SonDirect(QStringLiteral("Bravo.wav"));
    // A correct conductor earns all the points at stake and moves on to the next question before
    // the score is counted.
    v.PointsGagnes = v.PointsEnJeu;
    v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
    CompterPoints(Famille::Telerupteur, Vrok().PointsEnJeu, Vrok().PointsGagnes);
}

void ClasFIL::FilRefuse() {
    M_Vrok2& v = Vrok();
    w_->Visage(exercises::visages::Pensif);
    w_->Label1->setForeColor(v.CouleurErreur);
    w_->Label1->setAlignment(2);
    w_->Label1->setCaption(TexteLangue(163));
    w_->Label1->setVisible(true);
    if (!Attendre(50)) return;
    SonDirect(QStringLiteral("Reflechir.wav"));
    w_->Visage(exercises::visages::Attente2);
    v.PointsGagnes = 0;
    CompterPoints(Famille::Telerupteur, Vrok().PointsEnJeu, Vrok().PointsGagnes);
    if (!Attendre(3800)) return;
    w_->Label1->setVisible(false);
    w_->TimerAnimation->setEnabled(true);
}

// ---------------------------------------------------------------- ClasINFO

ClasINFO::ClasINFO(Ex6_TelRup2& fenetre) : w_(&fenetre) {}

void ClasINFO::Inf6() { InfoErreur(6); }
void ClasINFO::Inf7() { InfoErreur(7); }
void ClasINFO::Inf8() { InfoErreur(8); }
void ClasINFO::Inf10() { InfoErreur(10); }
void ClasINFO::Inf11() { InfoErreur(11); }
void ClasINFO::Inf12() { InfoErreur(12); }
void ClasINFO::Inf13() { InfoErreur(13); }
void ClasINFO::Inf17() { InfoErreur(17); }
void ClasINFO::Inf18() { InfoErreur(18); }
void ClasINFO::Inf19() { InfoErreur(19); }
void ClasINFO::Inf20() { InfoErreur(20); }

// Only pages 6 to 8, 10 to 13 and 17 to 20 have a method; any other number gives nullptr, which
// the caller must check.
ClasINFO::Methode ClasINFO::MethodePage(int n) {
    switch (n) {
        case 6: return &ClasINFO::Inf6;
        case 7: return &ClasINFO::Inf7;
        case 8: return &ClasINFO::Inf8;
        case 10: return &ClasINFO::Inf10;
        case 11: return &ClasINFO::Inf11;
        case 12: return &ClasINFO::Inf12;
        case 13: return &ClasINFO::Inf13;
        case 17: return &ClasINFO::Inf17;
        case 18: return &ClasINFO::Inf18;
        case 19: return &ClasINFO::Inf19;
        case 20: return &ClasINFO::Inf20;
        default: return nullptr;
    }
}

void ClasINFO::InfoErreur(int n) {
    const Page* p = PageNumero(n);
    // An unknown page or a closed window shows nothing and scores nothing.
    if (!p || !w_ || !w_->IsLoaded()) return;
    OuvrirInfo(QString::fromLatin1(p->fichier), p->largeur, p->hauteur);
    DebutAttente = plat::GetTickCount();
    attendre(DebutAttente, p->pauseMs);
    // Checked again, as the window may have closed during the pause.
    if (!w_ || !w_->IsLoaded()) return;
    SonDirect(QStringLiteral("Notify.wav"));
    M_Vrok2& v = Vrok();
    v.PointsGagnes = 0;
    CompterPoints(Famille::Telerupteur, Vrok().PointsEnJeu, Vrok().PointsGagnes);
}

}  // namespace impulse_relay
