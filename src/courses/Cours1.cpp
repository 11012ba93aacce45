// Course 1, "Le courant électrique": the slides of the "Seance1" folder with their
// illustrations, the evaluation (20 questions, +1 for a right answer, -0.5 for a wrong
// one, never below 0) and the end page.
#include <QApplication>

#include <algorithm>

#include "courses/Cours.h"
#include "courses/Donnees.h"
#include "platform/Accessibility.h"
#include "platform/Services.h"
#include "shell/M_Vrok2.h"
#include "shell/Son.h"

using namespace shell;

namespace courses {

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

void Cours::illustration(int n, const QString& fichier) {
    plat::PictureBox* b = boite(n);
    b->setAutoSize(true);
    b->setPicture(charger(DossierSeance + fichier));
    const int L = Picture1->Left(), T = Picture1->Top(), W = Picture1->Width(), H = Picture1->Height();
    for (const Illustration& i : kIllustrations) {
        if (i.page != NumPage || i.boite != n) continue;
        int left = L + W - b->Width() - i.droite;
        if (i.apresPicture3) left -= Picture3->Width();
        int top = T + i.haut;
        if (i.mode == Haut::SousPicture2) top = Picture2->Top() + Picture2->Height() + i.haut;
        if (i.mode == Haut::DuBas) top = T + H - b->Height() - i.haut;
        // On a screen hardly taller than the slide the page panel lies over the slide's
        // top edge: an illustration under it goes just below.
        const int sousPanneau = Picture6->Top() + Picture6->Height() + static_cast<int>(4 * TwipsParPixelY);
        if (top < sousPanneau && left + b->Width() > Picture6->Left()) top = sousPanneau;
        b->Move(left, top);
    }
    if (!b->picture().isNull()) b->show();
}

void Cours::AfficherPage1() {
    FichierDiapo = QStringLiteral("Diapo%1.emf").arg(NumPage);
    if (NumPage == 0) {
        montrerDiapoCours1();
        Label4->show();
    } else if (NumPage >= 1 && NumPage <= 7) {
        if (NumPage == 1) Label4->hide();
        std::vector<Action> actions{{1, [this] { montrerDiapoCours1(); }}};
        for (const Illustration& i : kIllustrations)
            if (i.page == NumPage) {
                const int n = i.boite;
                const QString f = u8(i.fichier);
                actions.push_back({i.tic, [this, n, f] { illustration(n, f); }});
            }
        demarrerPageMinutee(std::move(actions), 40);
    } else if (NumPage == 19) {
        pageEvaluation();
    } else if (NumPage == 20) {
        pageFinale();
    }
}

void Cours::pageEvaluation() {
    B_Pag_P->setEnabled(false);
    B_Pag_S->setEnabled(false);
    Vrok().Arret = false;
    if (NumQuestion >= 1 && NumQuestion <= 20) {
        const Question& q = kQuestions[NumQuestion - 1];
        TexteQuestion = u8(q.texte);
        ReponseA = u8(q.a);
        ReponseB = u8(q.b);
        ReponseC = u8(q.c);
        ReponseD = u8(q.d);
    }
    // From the first question on, the slide area carries only the question screen.
    if (NumQuestion == 1) montrerDiapo(plat::Picture(), QString());
    Evaluation1();
}

void Cours::Evaluation1() {
    const int W = Picture1->Width();
    const auto px = [this](int n) { return static_cast<int>(n * TwipsParPixelX); };
    const auto py = [this](int n) { return static_cast<int>(n * TwipsParPixelY); };
    Label4->hide();
    Label2->setCaption(QStringLiteral("EVALUATION"));
    Label2->Move((W - Label2->Width()) / 2, py(20));
    Label2->show();
    Label6->setCaption(QString::number(NumQuestion));
    Label6->Move((W - Label6->Width()) / 2, Label2->Top() + Label2->Height() + py(20));
    Label6->show();
    Label3->setWidth(static_cast<int>(0.9 * W));
    Label3->setCaption(TexteQuestion);
    Label3->Move(px(50), Label6->Top() + Label6->Height() + py(30));
    Label3->setFontBold(false);
    Label3->show();
    const QString textes[4] = {ReponseA, ReponseB, ReponseC, ReponseD};
    // The answers as wide as the question, so that even the long ones mostly keep to one
    // line; one still too long wraps onto further lines, and the four options take the
    // height of the tallest: none is cut, none stands out by its size.
    for (int i = 0; i < 4; ++i) {
        Option1[i]->Move(Option1[i]->Left(), Option1[i]->Top(), Label3->Width(), py(50));
        Option1[i]->setCaption(textes[i]);
        // Each answer is read with the question it answers.
        Option1[i]->setAccessibleDescription(QStringLiteral("Question %1 : ").arg(NumQuestion) + TexteQuestion);
    }
    int hauteur = py(50);
    for (const OptionReponse* o : Option1) hauteur = std::max(hauteur, o->hauteurNecessaire(py(50)));
    for (OptionReponse* o : Option1) o->setHeight(hauteur);
    plat::Randomize();
    RotationReponses = static_cast<int>(4 * static_cast<float>(plat::Rnd()) + 1);
    if (RotationReponses < 1 || RotationReponses > 4) RotationReponses = 1;
    // The four rotations of A, B, C, D: only the answer on top changes.
    plat::OptionButton* precedente = nullptr;
    for (int k = 0; k < 4; ++k) {
        plat::OptionButton* o = Option1[(RotationReponses - 1 + k) % 4];
        if (!precedente)
            o->Move(Label3->Left(), Label3->Top() + Label3->Height() + py(40));
        else
            o->Move(Label3->Left(), precedente->Top() + precedente->Height() + py(20));
        precedente = o;
    }
    B_Valider->Move(precedente->Left() + B_Valider->Width(), precedente->Top() + precedente->Height() + py(30));
    AfficherPerformance();
    for (plat::OptionButton* o : Option1) {
        // No option chosen, and no click raised for it.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        o->show();
    }
    B_Valider->show();
    // The keyboard goes to the answers, from the one on top, as the Tab key does.
    std::vector<QWidget*> ordre{B_Pag_S};
    for (int k = 0; k < 4; ++k) ordre.push_back(Option1[(RotationReponses - 1 + k) % 4]);
    ordre.push_back(B_Valider);
    plat::SetTabOrder(ordre);
    Option1[(RotationReponses - 1) % 4]->SetFocus();
    QApplication::beep();
}

void Cours::Option1_Click(int Index) {
    // During the pause after a validation the question on screen is already scored.
    if (pause_.active) return;
    ReponseJuste = Index == 0;
    B_Valider->setEnabled(true);
}

void Cours::B_Valider_Click() {
    if (numero_ == 2) return B_valider_Click(1);
    validerEvaluation();
}

void Cours::validerEvaluation() {
    if (pause_.active || NumPage != 19) return;
    if (ReponseJuste) {
        ReponseJuste = false;
        QApplication::beep();
        Performance.ajouter(100);
        JouerSon(QStringLiteral("Bravo.wav"));
    } else {
        Performance.retirerSansDescendreSousZero(50);
        JouerSon(QStringLiteral("SonMCM.wav"));
    }
    Label9->setCaption(textePerformance());
    // The keyboard stays on the answer given while it is scored, not on the window.
    for (OptionReponse* o : Option1)
        if (o->Value()) o->SetFocus();
    B_Valider->setEnabled(false);
    FaireUnePause(2, [this] {
        if (NumQuestion < 20)
            ++NumQuestion;
        else
            ++NumPage;
        AfficherPage();
    });
}

void Cours::pageFinale() {
    B_Valider->hide();
    for (plat::OptionButton* o : Option1) o->hide();
    Label3->hide();
    // The number of the last question means nothing on the end page.
    Label6->hide();
    afficherTexteFinal();
    B_Fermer->SetFocus();
}

}  // namespace courses
