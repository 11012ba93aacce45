// Course 2, "Le circuit électrique": slides stored with the window, timed pages, the
// numeric exercises answered with small scroll bars (the calculator beside them), the
// help button and the end page.
#include <algorithm>
#include <cmath>
#include <optional>

#include "courses/Calculatrice.h"
#include "courses/Cours.h"
#include "courses/Donnees.h"
#include "platform/Accessibility.h"
#include "shell/M_Vrok2.h"
#include "shell/Son.h"

using namespace shell;

namespace courses {

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
const QColor kRougeTexte(192, 0, 0);
}  // namespace

bool Cours::pageFaite(int page) const {
    bool une = false;
    for (const Exercice& e : kExercices) {
        if (e.page != page) continue;
        une = true;
        if (!ExerciceFait[e.drapeau]) return false;
    }
    return une;
}

// The page the page buttons lead to: the next one in that direction, past the exercise
// pages already done (an exercise is scored once).
int Cours::pageSuivante(int depuis, int sens) const {
    int p = depuis + sens;
    while (p > 1 && p < 22 && EstPageExercice(p) && pageFaite(p)) p += sens;
    return p;
}

void Cours::cacherExercices() {
    for (int i = 0; i < 8; ++i) {
        Text[i]->hide();
        VScroll[i]->hide();
        Valider[i]->hide();
        Revelation[i]->hide();
    }
    for (plat::OptionButton* o : Option1) o->hide();
    L_Bornes->hide();
    Picture7->hide();
    B_Aide->hide();
}

void Cours::AfficherPage2() {
    cacherExercices();
    switch (NumPage) {
    case 2:
    case 3:
    case 4:
        demarrerPageMinutee({{1, [this] { montrerDiapoCours2(); }}}, 40);
        break;
    case 7:
        montrerDiapoCours2();
        demarrerPageMinutee({{13,
                              [this] {
                                  Label6->setWordWrap(true);
                                  Label6->setWidth(static_cast<int>(170 * TwipsParPixelX));
                                  Label6->setCaption(QStringLiteral("Copiez le contenu de ce tableau."));
                                  Label6->Move(static_cast<int>(111 * TwipsParPixelX),
                                               static_cast<int>(660 * TwipsParPixelY));
                                  Label6->show();
                              }}},
                            30);
        break;
    case 22:
        B_Valider->hide();
        Label3->hide();
        montrerDiapo(plat::Picture(), QString());
        afficherTexteFinal();
        Label6->hide();
        break;
    default:
        if (NumPage >= 1 && NumPage <= 21) {
            if (EstPageExercice(NumPage))
                pageExercice();
            else
                montrerDiapoCours2();
        }
        break;
    }
}

void Cours::pageExercice() {
    Vrok().Arret = false;
    montrerDiapoCours2();
    const auto px = [this](int n) { return static_cast<int>(n * TwipsParPixelX); };
    const auto py = [this](int n) { return static_cast<int>(n * TwipsParPixelY); };
    for (const Case& c : kCases) {
        if (c.page != NumPage) continue;
        const int i = c.slot - 1;
        Text[i]->Move(px(c.x), py(c.y));
        VScroll[i]->Move(Text[i]->Left() + Text[i]->Width() + px(2), Text[i]->Top());
        VScroll[i]->regler(c.haut, c.bas, c.pas, c.depart);
        Valider[i]->Move(VScroll[i]->Left() + VScroll[i]->Width() + px(2), Text[i]->Top());
        const Exercice* e = TrouverExercice(NumPage, c.slot);
        Valider[i]->setEnabled(!(e && ExerciceFait[e->drapeau]));
        plat::SetAccessibleName(*Text[i], u8(c.question));
        // The figures the answer needs are on the slide: the box describes them, and
        // names the key of the calculator that opens beside it.
        Text[i]->editor()->setAccessibleDescription(u8(EnonceDe(NumPage, c.slot)) + QLatin1Char(' ') +
                                                    u8(kToucheCalculatrice));
        plat::SetAccessibleName(*Valider[i], QStringLiteral("Valider la réponse ") + u8(c.reponse));
        afficherValeurBarre(c.slot);
        Text[i]->show();
        VScroll[i]->show();
        Valider[i]->show();
    }
    Calculatrice& calc = plat::Default<Calculatrice>();
    const PlaceCalculatrice& place = PlaceCalculatriceSur(NumPage);
    calc.Accompagner(*this, QPoint(Picture1->Left() + px(place.x), Picture1->Top() + py(place.y)));
    calc.Show();
    B_Pag_P->setEnabled(false);
    B_Pag_S->setEnabled(false);
    if (PageAvecAide(NumPage)) {
        B_Aide->Move(Picture5->Left() + Picture5->Width() + px(1), B_Fermer->Top());
        B_Aide->setEnabled(true);
        B_Aide->show();
    }
    focusSurLaPage();
}

// On an exercise page: the first answer still to give, else the next page.
void Cours::focusSurLaPage() {
    for (const Case& c : kCases) {
        if (c.page != NumPage) continue;
        const Exercice* e = TrouverExercice(NumPage, c.slot);
        if (e && ExerciceFait[e->drapeau]) continue;
        Text[c.slot - 1]->SetFocus();
        return;
    }
    if (B_Pag_S->isEnabled()) B_Pag_S->SetFocus();
}

// The box shows what its bar gives on this page; the validation compares the same value.
void Cours::afficherValeurBarre(int slot) {
    const Exercice* e = TrouverExercice(NumPage, slot);
    const int diviseur = e ? e->diviseur : 100;
    const float v = static_cast<float>(static_cast<double>(VScroll[slot - 1]->valeur()) / diviseur);
    synchroReponse_ = true;
    Text[slot - 1]->setText(EcrireSimple(v));
    synchroReponse_ = false;
}

// A number being typed is left as typed: the box shows the bar's value again when the
// learner leaves it or presses Enter.
void Cours::VScroll_Change(int slot) {
    if (synchroReponse_) return;
    L_Bornes->hide();
    afficherValeurBarre(slot);
}

// The number typed is taken: the box shows the bar's value. One beyond the bar's ends
// became the nearer end; the learner is told so under the box, with the box's range.
void Cours::prendreSaisie(int slot) {
    const QString tape = Text[slot - 1]->Text();
    afficherValeurBarre(slot);
    const std::optional<double> v = LireNombre(tape);
    const Exercice* e = TrouverExercice(NumPage, slot);
    const int diviseur = e ? e->diviseur : 100;
    const BarreReponse& barre = *VScroll[slot - 1];
    const int bas = std::min(barre.haut(), barre.bas()), haut = std::max(barre.haut(), barre.bas());
    if (!v || tape == Text[slot - 1]->Text()) return;
    const double position = std::round(*v * diviseur);
    if (position >= bas && position <= haut) return;
    const auto ecrire = [diviseur](int p) { return EcrireSimple(static_cast<float>(static_cast<double>(p) / diviseur)); };
    const Case* c = nullptr;
    for (const Case& k : kCases)
        if (k.page == NumPage && k.slot == slot) c = &k;
    const QString note = QStringLiteral("%1 : de %2 à %3 seulement ; valeur retenue : %4")
                             .arg(c ? u8(c->reponse) : QStringLiteral("Réponse"), ecrire(bas), ecrire(haut),
                                  Text[slot - 1]->Text());
    // The same note as last time (the same end kept again) is told again as it shows.
    if (note == L_Bornes->Caption())
        L_Bornes->Announce();
    else
        L_Bornes->setCaption(note);
    // Under the box, moved left as far as it must to stay whole on the slide.
    const plat::TextBox& boite = *Text[slot - 1];
    const int droite = Picture1->ScaleWidth() - L_Bornes->Width() - static_cast<int>(4 * TwipsParPixelX);
    L_Bornes->Move(std::max(0, std::min(boite.Left(), droite)),
                   boite.Top() + boite.Height() + static_cast<int>(6 * TwipsParPixelY));
    L_Bornes->show();
}

// The bar goes to the position nearest the number typed, within its ends; what is not yet
// a number (an empty box) leaves it where it is.
void Cours::Text_Change(int slot) {
    if (synchroReponse_) return;
    L_Bornes->hide();
    const std::optional<double> v = LireNombre(Text[slot - 1]->Text());
    if (!v) return;
    const Exercice* e = TrouverExercice(NumPage, slot);
    BarreReponse& barre = *VScroll[slot - 1];
    const double position = std::round(*v * (e ? e->diviseur : 100));
    const int bas = std::min(barre.haut(), barre.bas()), haut = std::max(barre.haut(), barre.bas());
    synchroReponse_ = true;
    barre.setValeur(static_cast<int>(std::clamp(position, static_cast<double>(bas), static_cast<double>(haut))));
    synchroReponse_ = false;
}

// Digits and one decimal separator (the point is written as a comma); Enter shows the
// value taken.
void Cours::Text_KeyPress(int slot, int& KeyAscii) {
    if (KeyAscii == 13) return prendreSaisie(slot);
    if (KeyAscii < 32 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    const plat::TextBox& t = *Text[slot - 1];
    const bool virguleRestante = t.Text().contains(QLatin1Char(',')) && !t.SelText().contains(QLatin1Char(','));
    KeyAscii = (KeyAscii == ',' || KeyAscii == '.') && !virguleRestante ? ',' : 0;
}

// The value shown is selected: a number typed replaces it.
void Cours::Text_GotFocus(int slot) {
    Text[slot - 1]->setSelStart(0);
    Text[slot - 1]->setSelLength(static_cast<int>(Text[slot - 1]->Text().size()));
}

void Cours::Text_LostFocus(int slot) { prendreSaisie(slot); }

void Cours::B_valider_Click(int slot) {
    const int i = slot - 1;
    const Exercice* e = TrouverExercice(NumPage, slot);
    if (e && !ExerciceFait[e->drapeau]) {
        plat::Label* r = Revelation[i];
        if (e->police == Police::Dessin) {
            r->Move(Text[i]->Left(), Text[i]->Top() + static_cast<int>(30 * TwipsParPixelY));
        } else {
            r->setAutoSize(true);
            r->SetFont(QStringLiteral("Times New Roman"), e->taille, true, false);
            r->setForeColor(kRougeTexte);
            r->Move(Valider[i]->Left() + Valider[i]->Width() + static_cast<int>(5 * TwipsParPixelX), Text[i]->Top());
        }
        r->setWordWrap(false);
        r->setCaption(u8(e->revelation));
        r->show();
        const float reponse = static_cast<float>(static_cast<double>(VScroll[i]->valeur()) / e->diviseur);
        if (reponse == e->attendu) {
            Performance.ajouter(e->points);
            JouerSon(QStringLiteral("Bravo.wav"));
        } else {
            Performance.retirerSiPositif(50);
            JouerSon(QStringLiteral("SonMCM.wav"));
        }
        ExerciceFait[e->drapeau] = true;
        if (pageFaite(NumPage)) pageComplete(NumPage);
        if (NumPage == 19) {
            Picture7->Move(Picture1->Left() + static_cast<int>(kPlaceSolution19.x * TwipsParPixelX),
                           Picture1->Top() + static_cast<int>(kPlaceSolution19.y * TwipsParPixelY));
            Picture7->show();
        }
    }
    AfficherPerformance();
    Valider[i]->setEnabled(false);
    focusSurLaPage();
}

void Cours::pageComplete(int page) {
    B_Pag_P->setEnabled(true);
    B_Pag_S->setEnabled(true);
    plat::UnloadIfLoaded<Calculatrice>();
    if (page != 6) B_Aide->setEnabled(false);
}

void Cours::B_Aide_Click() {
    // A tenth of a point for the help, taken only from a score above 0.
    Performance.retirerSiPositif(10);
    AfficherPerformance();
    const auto px = [this](int n) { return static_cast<int>(n * TwipsParPixelX); };
    const auto py = [this](int n) { return static_cast<int>(n * TwipsParPixelY); };
    if (NumPage == 10) {
        Picture2->Move(Picture1->Left() + px(5), Picture1->Top() + py(370));
        Picture2->show();
    }
    if (NumPage == 11) {
        Picture4->setAutoSize(true);
        Picture4->Move(Picture1->Left() + px(225), Picture1->Top() + py(345));
        Picture4->show();
        Picture3->Move(Picture4->Left(), Picture1->Top() + py(575));
        Picture3->show();
    }
    B_Aide->setEnabled(false);
}

}  // namespace courses
