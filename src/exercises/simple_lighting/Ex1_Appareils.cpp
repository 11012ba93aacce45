// The devices of the study drawing (general breaker, divisional breaker, switch, lamp),
// the clicks that answer the questions and operate the devices, and the hover help.
#include "exercises/simple_lighting/Ex1_Appareils.h"

#include <algorithm>

#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "platform/Clock.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "exercises/common/Lecon.h"

namespace simple_lighting {

using namespace shell;

// ---------------------------------------------------------------- zones

bool Rect::contient(double x, double y) const { return x > x1 && x < x2 && y > y1 && y < y2; }

// The parts of the diagram that the click questions ask for, relative to its origin.
constexpr ZoneReponse kZonesReponse[] = {
    {1, {420, 620, 520, 720}},      // the neutral terminal
    {2, {1560, 1810, 3970, 4190}},  // the lamp
    {4, {460, 890, 1030, 1413}},    // the divisional breaker's symbol
    {5, {1547, 1739, 2313, 2553}},  // the switch's symbol
};

const ZoneReponse* ZoneDeQuestion(int question) {
    for (const auto& z : kZonesReponse)
        if (z.question == question) return &z;
    return nullptr;
}

bool QuestionsDuDessinPassees(int question) {
    return std::ranges::none_of(kZonesReponse, [question](const ZoneReponse& z) { return z.question >= question; });
}

// What the pointer names on the drawing, first match wins. The levers and buttons that
// a click operates show the hand.
constexpr ZoneBulle kZonesBulle[] = {
    {Repere::Interrupteur, {100, 300, 100, 500}, 101, {100, 300, 100, 500}},
    {Repere::Interrupteur, {0, 600, 0, 700}, 101, {}},
    {Repere::Disjoncteur, {310, 600, 700, 1490}, 100, {310, 600, 700, 1490}},
    {Repere::Disjoncteur, {0, 690, 0, 1700}, 102, {}},
    {Repere::Origine, {110, 1000, 0, 450}, 103, {}},
    {Repere::Origine, {780, 1000, 540, 710}, 104, {}},
    {Repere::Origine, {1560, 1810, 3970, 4190}, 105, {}},
    {Repere::Origine, {420, 620, 520, 720}, 106, {}},
    {Repere::Origine, {60, 310, 500, 725}, 107, {}},
    {Repere::Origine, {1210, 1280, 345, 380}, 108, {}},
    {Repere::Origine, {1210, 1280, 210, 240}, 109, {}},
    {Repere::Origine, {1210, 1280, 80, 110}, 110, {}},
    {Repere::Origine, {1360, 2240, 90, 370}, 111, {}},
    {Repere::Origine, {460, 890, 1030, 1413}, 112, {}},
    {Repere::Origine, {1547, 1739, 2313, 2553}, 113, {}},
    {Repere::DisjGeneral, {0, 700, 0, 1540}, 114, {540, 1050, 770, 1600}},
};

std::span<const ZoneBulle> ZonesBulle() { return kZonesBulle; }

const ZoneBulle* ZoneSousPointeur(const Reperes& r, double x, double y) {
    for (const auto& z : kZonesBulle) {
        const auto [rx, ry] = r.de(z.repere);
        if (z.zone.contient(x - rx, y - ry)) return &z;
    }
    return nullptr;
}

std::pair<double, double> Reperes::de(Repere r) const {
    switch (r) {
        case Repere::Interrupteur: return {interrupteurX, interrupteurY};
        case Repere::Disjoncteur: return {disjoncteurX, disjoncteurY};
        case Repere::DisjGeneral: return {disjGeneralX, disjGeneralY};
        case Repere::Origine: break;
    }
    return {origineX, origineY};
}

// ---------------------------------------------------------------- device operations

void Ex1_SimAll::FermerDisjGeneral() {
    Peindre(emplacements::DisjGeneralFerme, PosDisjGeneralX, PosDisjGeneralY);
    appareils.DisjGeneralFerme = true;
}

void Ex1_SimAll::OuvrirDisjGeneral() {
    Peindre(emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
    appareils.DisjGeneralFerme = false;
}

void Ex1_SimAll::FermerDisjoncteur() {
    Peindre(emplacements::DisjoncteurFerme, PosDisjoncteurX, PosDisjoncteurY);
    Peindre(emplacements::SymboleDisjFerme, PosSymboleDisjX, PosSymboleDisjY);
    appareils.DisjoncteurFerme = true;
}

void Ex1_SimAll::OuvrirDisjoncteur() {
    Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
    Peindre(emplacements::SymboleDisjOuvert, PosSymboleDisjX, PosSymboleDisjY);
    appareils.DisjoncteurFerme = false;
}

void Ex1_SimAll::FermerInterrupteur() {
    Peindre(emplacements::InterFerme, PosInterrupteurX, PosInterrupteurY);
    PosSymboleInterX = OrigineX + 1450;
    PosSymboleInterY = OrigineY + 2270;
    appareils.InterrupteurFerme = true;
    Peindre(emplacements::SymboleInterFerme, PosSymboleInterX, PosSymboleInterY);
}

void Ex1_SimAll::OuvrirInterrupteur() {
    PosSymboleInterX = OrigineX + 1450;
    PosSymboleInterY = OrigineY + 2270;
    Peindre(emplacements::SymboleInterOuvert, PosSymboleInterX, PosSymboleInterY);
    Peindre(emplacements::InterOuvert, PosInterrupteurX, PosInterrupteurY);
    appareils.InterrupteurFerme = false;
}

void Ex1_SimAll::BasculerDisjGeneral() {
    if (appareils.DisjGeneralFerme)
        OuvrirDisjGeneral();
    else
        FermerDisjGeneral();
}

void Ex1_SimAll::BasculerDisjoncteur() {
    if (appareils.DisjoncteurFerme)
        OuvrirDisjoncteur();
    else
        FermerDisjoncteur();
}

// The diagram painted again over whatever covers it, with the pieces painted on it in
// their present states: the breaker's and the switch's symbols, the switch, the lamp.
void Ex1_SimAll::RepeindreSchema() {
    Peindre(emplacements::Schema, OrigineX, OrigineY);
    Peindre(appareils.DisjoncteurFerme ? emplacements::SymboleDisjFerme : emplacements::SymboleDisjOuvert, PosSymboleDisjX, PosSymboleDisjY);
    Peindre(appareils.InterrupteurFerme ? emplacements::SymboleInterFerme : emplacements::SymboleInterOuvert, PosSymboleInterX, PosSymboleInterY);
    Peindre(appareils.InterrupteurFerme ? emplacements::InterFerme : emplacements::InterOuvert, PosInterrupteurX, PosInterrupteurY);
    if (LampeAllumee) Peindre(emplacements::LampeAllumee, PosLampeX, PosLampeY);
}

// The lamp lights when the switch and both breakers are closed; its picture is
// painted again only when it changes.
void Ex1_SimAll::Lampe() {
    const bool allumee = appareils.LampeAllumee();
    if (allumee && !LampeAllumee) {
        PosLampeX = OrigineX + 1530;
        PosLampeY = OrigineY + 3950;
        Peindre(emplacements::LampeAllumee, PosLampeX, PosLampeY);
        LampeAllumee = true;
    } else if (!allumee && LampeAllumee) {
        Peindre(emplacements::LampeEteinte, PosLampeX, PosLampeY);
        LampeAllumee = false;
    }
}

// ---------------------------------------------------------------- clicks on the drawing

void Ex1_SimAll::Picture1_MouseDown(int Button, int Shift, float X, float Y) {
    (void)Button, (void)Shift;
    M_Vrok2& v = Vrok();

    // The first press after the question changed is the answer, wherever it falls.
    if (v.QuestionEnCours != DerniereQuestionCliquee) {
        DerniereQuestionCliquee = v.QuestionEnCours;
        if (const ZoneReponse* z = ZoneDeQuestion(v.QuestionEnCours)) {
            exercises::PointsAction& p = points();
            p.gagnes = z->zone.contient(X - OrigineX, Y - OrigineY) ? p.enJeu : int16_t(0);
            CompterPoints(Famille::SimpleAllumage, p.enJeu, p.gagnes);
            v.Suite = true;
        }
    }

    // Each operation of a device clicks.
    auto declic = [] { exercises::Son("Declenche.wav"); };
    // The divisional breaker's lever, once the questions on the drawing are over.
    if (QuestionsDuDessinPassees(v.QuestionEnCours) && DisjoncteurActif &&
        Rect{310, 600, 700, 1490}.contient(X - PosDisjoncteurX, Y - PosDisjoncteurY)) {
        if (!appareils.DisjoncteurFerme) {
            FermerDisjoncteur();
            DisjoncteurManoeuvre = true;
        } else {
            OuvrirDisjoncteur();
        }
        declic();
    }
    // The switch's lever.
    if (InterrupteurActif && Rect{100, 300, 100, 500}.contient(X - PosInterrupteurX, Y - PosInterrupteurY)) {
        if (appareils.InterrupteurFerme)
            OuvrirInterrupteur();
        else
            FermerInterrupteur();
        declic();
    }
    // The general breaker's buttons: the upper one closes, the lower one opens.
    if (DisjGeneralActif) {
        const double x = X - PosDisjGeneralX, y = Y - PosDisjGeneralY;
        if (x > 540 && x < 1030) {
            if (y > 790 && y < 1000) {
                if (!appareils.DisjGeneralFerme) {
                    FermerDisjGeneral();
                    declic();
                }
            } else if (y > 1000 && y < 1300 && appareils.DisjGeneralFerme) {
                OuvrirDisjGeneral();
                declic();
            }
        }
    }
}

// ---------------------------------------------------------------- hover help

void Ex1_SimAll::Picture1_MouseMove(int Button, int Shift, float X, float Y) {
    (void)Button, (void)Shift;
    Picture1->setMousePointer(0);
    // Before, the help would name what the questions ask for.
    if (!QuestionsDuDessinPassees(Vrok().QuestionEnCours)) return;
    const Reperes r{OrigineX,        OrigineY,        PosInterrupteurX, PosInterrupteurY,
                    PosDisjoncteurX, PosDisjoncteurY, PosDisjGeneralX,  PosDisjGeneralY};
    const ZoneBulle* z = ZoneSousPointeur(r, X, Y);
    if (!z) return;
    Picture1->setToolTipText(TexteLangue(z->texte));
    // Its time counts from the first text it took, whatever it shows since.
    if (!BulleAffichee) DebutBulle = plat::GetTickCount();
    BulleAffichee = true;
    const auto [rx, ry] = r.de(z->repere);
    if (z->main.contient(X - rx, Y - ry)) Picture1->setMousePointer(99);
}

}  // namespace simple_lighting
