// Every window as a screen reader reads it: each push button, check box and option
// button says what it is for, with a caption or, for a button that shows only a picture,
// by what it does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractButton>
#include <QMenuBar>
#include <QRegularExpression>

#include <functional>
#include <set>
#include <string>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "courses/Calculatrice.h"
#include "courses/Cours.h"
#include "exercises/heating/Ex9_ChauCab.h"
#include "platform/Controls.h"
#include "quizzes/ChoixQCM.h"
#include "quizzes/NouvelQCM.h"
#include "quizzes/QCMTZ2.h"
#include "quizzes/ResultatQCM.h"
#include "shell/CX_DanElec.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Depart.h"
#include "shell/CX_Fin.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "support/ProgrammeTest.h"
#include "users/GroupeUtil.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"
#include "users/ResGrp.h"

namespace {

// "Window/control (role)" of every button of the open windows that a screen reader would
// announce as a bare "button", "check box" or "radio button": those on the screen, and
// those that show only a picture (no caption will come to name them when they show).
void boutonsSansNom(QAccessibleInterface* a, const QString& fenetre, std::set<std::string>& out) {
    if (!a) return;
    const QAccessible::Role r = a->role();
    if ((r == QAccessible::Button || r == QAccessible::CheckBox || r == QAccessible::RadioButton) &&
        a->text(QAccessible::Name).trimmed().isEmpty()) {
        auto* b = qobject_cast<QAbstractButton*>(a->object());
        if (!a->state().invisible || (b && !b->icon().isNull()))
            out.insert(QStringLiteral("%1/%2 (%3)")
                           .arg(fenetre, a->object() ? a->object()->objectName() : QStringLiteral("?"),
                                r == QAccessible::Button     ? QStringLiteral("push button")
                                : r == QAccessible::CheckBox ? QStringLiteral("check box")
                                                             : QStringLiteral("radio button"))
                           .toStdString());
    }
    for (int i = 0; i < a->childCount(); ++i) boutonsSansNom(a->child(i), fenetre, out);
}

// A name that says nothing: empty, or without a letter or a digit ("?", "-", ",").
bool nomVide(const QString& nom) {
    for (const QChar ch : nom)
        if (ch.isLetterOrNumber()) return false;
    return true;
}

// "Window/control (name)" of every control the keyboard can reach in the open windows
// (enabled, on the screen, a Tab stop) that a screen reader would name with nothing.
void focusablesSansNom(QAccessibleInterface* a, const QString& fenetre, std::set<std::string>& out) {
    if (!a) return;
    const QAccessible::State st = a->state();
    if (st.focusable && !st.invisible && !st.disabled && nomVide(a->text(QAccessible::Name))) {
        auto* w = qobject_cast<QWidget*>(a->object());
        if (w && (w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            out.insert(QStringLiteral("%1/%2 (%3)")
                           .arg(fenetre, w->objectName(), a->text(QAccessible::Name))
                           .toStdString());
    }
    for (int i = 0; i < a->childCount(); ++i) focusablesSansNom(a->child(i), fenetre, out);
}

// "Window/control «name»" of every node of the open windows whose name does not read as
// words: blanks before or after it, blanks doubled, or a separator with nothing before it.
void nomsMalLus(QAccessibleInterface* a, const QString& fenetre, std::set<std::string>& out) {
    if (!a) return;
    static const QRegularExpression kPartieVide(QStringLiteral("-\\s+-\\s"));
    const QString nom = a->text(QAccessible::Name);
    if (nom != nom.trimmed() || nom.contains(QStringLiteral("  ")) || nom.contains(kPartieVide))
        out.insert(QStringLiteral("%1/%2 «%3»")
                       .arg(fenetre, a->object() ? a->object()->objectName() : QStringLiteral("?"), nom)
                       .toStdString());
    for (int i = 0; i < a->childCount(); ++i) nomsMalLus(a->child(i), fenetre, out);
}

class NomsAccessiblesTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        app::EnregistrerFenetres();
    }
    // The buttons without a name in every window open now.
    std::set<std::string> sansNom() {
        std::set<std::string> out;
        for (plat::Form* f : plat::Form::Forms())
            if (f->isWindow()) boutonsSansNom(QAccessible::queryAccessibleInterface(f), f->objectName(), out);
        return out;
    }
    std::set<std::string> releves, focusables, malLus;
    // The nameless buttons, the nameless controls the keyboard reaches, and the names that
    // do not read as words.
    void relever() {
        const std::set<std::string> s = sansNom();
        releves.insert(s.begin(), s.end());
        for (plat::Form* f : plat::Form::Forms()) {
            if (!f->isWindow()) continue;
            focusablesSansNom(QAccessible::queryAccessibleInterface(f), f->objectName(), focusables);
            nomsMalLus(QAccessible::queryAccessibleInterface(f), f->objectName(), malLus);
        }
    }
};

// Each exercise as its main-menu entry opens it, read every second of its first half
// minute: the frame's tool bar, the exercise's continue button, answer boxes and options.
TEST_F(NomsAccessiblesTest, EveryExerciseWindowAndTheFrame) {
    for (int rang = 1; rang <= 9; ++rang) {
        SCOPED_TRACE(rang);
        plat::Default<app::AAAB2>().Show();
        bool ferme = false;
        for (uint32_t t = 1000; t < 30000; t += 1000) at(t, [this] { relever(); });
        at(30000, [&] {
            relever();
            answerNextBox(plat::vbYes);
            click(QStringLiteral("FERMER"));
            ferme = true;
        });
        shell::DemanderExercice(rang);
        ASSERT_TRUE(runUntil([&] { return ferme && !shell::CadreOuvert(); }, 120000));
    }
    EXPECT_EQ(releves, std::set<std::string>{});
    EXPECT_EQ(focusables, std::set<std::string>{});
    EXPECT_EQ(malLus, std::set<std::string>{});
}

// Every other window, as it opens: the main menu, the courses and their calculator, the
// questionnaire windows, the users' windows, the shell's small windows, and the heating
// wiring board that only the chain opens (here on its own).
TEST_F(NomsAccessiblesTest, EveryOtherWindow) {
    const struct {
        const char* nom;
        std::function<void()> ouvrir;
    } fenetres[] = {
        {"AAAB2", [] { plat::Default<app::AAAB2>().Show(); }},
        {"Cour1p", [] { plat::Default<courses::Cour1p>().Show(); }},
        {"Cour2p", [] { plat::Default<courses::Cour2p>().Show(); }},
        {"Calculatrice", [] { plat::Default<courses::Calculatrice>().Show(); }},
        {"ChoixQCM", [] { plat::Default<quizzes::ChoixQCM>().Show(); }},
        {"QCMTZ2", [this] {
             plat::Default<quizzes::QCMTZ2>().Show();
             chooseItem(QStringLiteral("File1"), 0);
         }},
        {"NouvelQCM", [] { plat::Default<quizzes::NouvelQCM>().Show(); }},
        {"ResultatQCM", [] { plat::Default<quizzes::ResultatQCM>().Show(); }},
        {"LoginUtil", [] { plat::Default<users::LoginUtil>().Show(); }},
        {"LoginRes", [] { plat::Default<users::LoginRes>().Show(); }},
        {"GroupeUtil", [] { plat::Default<users::GroupeUtil>().Show(); }},
        {"ResGrp", [] { plat::Default<users::ResGrp>().Show(); }},
        {"CX_Info", [] { shell::OuvrirInfo({QStringLiteral("CX_Inf6.rtf"), 0.95f, 0.583f}); }},
        {"CX_DanElec", [] { plat::Default<shell::CX_DanElec>().Show(); }},
        {"CX_Danger", [] { plat::Default<shell::CX_Danger>().Show(); }},
        {"CX_Depart", [] { plat::Default<shell::CX_Depart>().Show(); }},
        {"CX_Fin", [] { plat::Default<shell::CX_Fin>().Show(); }},
        {"Ex9_ChauCab", [] {
             auto& w = plat::Default<heating::Ex9_ChauCab>();
             w.setMdiChild(false);
             w.Show();
         }},
    };
    for (const auto& f : fenetres) {
        SCOPED_TRACE(f.nom);
        f.ouvrir();
        advance(2000);
        relever();
        plat::Form::DiscardAll();
        propre();
        app::EnregistrerFenetres();
    }
    EXPECT_EQ(releves, std::set<std::string>{});
    EXPECT_EQ(focusables, std::set<std::string>{});
    EXPECT_EQ(malLus, std::set<std::string>{});
}

// Each window of its own reads as a window (the main menu) or a dialog, under its title
// (without the blanks that pad it), or under the name it gives itself
// where its title bar says nothing (the about box) or it has none (the danger picture).
TEST_F(NomsAccessiblesTest, WindowsReadAsWindowsUnderTheirTitles) {
    const struct {
        std::function<plat::Form&()> ouvrir;
        QAccessible::Role role;
        QString nom;
    } cas[] = {
        {[]() -> plat::Form& { return plat::Default<app::AAAB2>(); }, QAccessible::Window,
         QStringLiteral("BRANCHOR 2 - Mode formation")},
        {[]() -> plat::Form& {
             shell::NommerPage({QStringLiteral("CX_DanElec.rtf")});
             return plat::Default<shell::CX_DanElec>();
         },
         QAccessible::Dialog, QStringLiteral("INFORMATIONS")},
        {[]() -> plat::Form& { return plat::Default<shell::CX_Depart>(); }, QAccessible::Dialog,
         QStringLiteral("A propos")},
        {[]() -> plat::Form& { return plat::Default<shell::CX_Danger>(); }, QAccessible::Dialog,
         QStringLiteral("Méfiez-vous des dangers électriques")},
        {[]() -> plat::Form& { return plat::Default<courses::Calculatrice>(); }, QAccessible::Dialog,
         QStringLiteral("Calculatrice")},
        {[]() -> plat::Form& { return plat::Default<courses::Cour1p>(); }, QAccessible::Dialog,
         QStringLiteral("Le courant électrique")},
    };
    plat::Default<app::AAAB2>().Show();
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom.toStdString());
        plat::Form& f = k.ouvrir();
        f.Show();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&f);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), k.role);
        EXPECT_EQ(a->text(QAccessible::Name), k.nom);
    }
}

// The calculator's keys whose caption is a sign are named in words.
TEST_F(NomsAccessiblesTest, TheCalculatorsSignsAreNamedInWords) {
    auto& calc = plat::Default<courses::Calculatrice>();
    calc.Show();
    const std::pair<plat::CommandButton*, const char*> touches[] = {
        {calc.Operator[0], "divisé par"}, {calc.Operator[1], "plus"},     {calc.Operator[2], "fois"},
        {calc.Operator[3], "moins"},      {calc.Operator[4], "égal"},     {calc.Decimal, "virgule"},
        {calc.Percent, "pour cent"},      {calc.Cancel, "effacer"},       {calc.CancelEntry, "effacer l'entrée"},
        {calc.Number[7], "7"},
    };
    for (const auto& [b, nom] : touches)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), QString::fromUtf8(nom))
            << b->Name().toStdString();
}

}  // namespace

namespace {

// Names that read well: the help menu is "Aide" (its caption stays "?") and opens its
// list as before; a dialog whose caption starts or ends with blanks is read without them.
TEST_F(NomsAccessiblesTest, TheHelpMenuAndTheDialogsReadWithoutSignsOrBlanks) {
    app::AAAB2& m = plat::Default<app::AAAB2>();
    m.Show();
    EXPECT_EQ(m.MenuAide->Caption(), QStringLiteral("?"));
    QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(m.MenuBar());
    ASSERT_TRUE(barre);
    QAccessibleInterface* aide = nullptr;
    QStringList noms;
    for (int i = 0; i < barre->childCount(); ++i) {
        QAccessibleInterface* c = barre->child(i);
        noms << c->text(QAccessible::Name);
        if (c->object() == m.MenuAide->action()) aide = c;
    }
    ASSERT_TRUE(aide) << noms.join(", ").toStdString();
    EXPECT_EQ(aide->text(QAccessible::Name), QStringLiteral("Aide"));
    EXPECT_EQ(aide->role(), QAccessible::MenuItem);
    EXPECT_EQ(aide->parent(), barre);
    ASSERT_EQ(aide->childCount(), 1);
    QAccessibleInterface* liste = aide->child(0);
    ASSERT_TRUE(liste);
    ASSERT_GE(liste->childCount(), 1);
    EXPECT_EQ(liste->child(0)->text(QAccessible::Name), QStringLiteral("A propos"));
    EXPECT_TRUE(noms.contains(QStringLiteral("Gestion")));

    const struct {
        std::function<plat::Form&()> ouvrir;
        QString nom;
    } cas[] = {
        {[]() -> plat::Form& { return plat::Default<quizzes::QCMTZ2>(); }, QStringLiteral("QCM")},
        {[]() -> plat::Form& { return plat::Default<quizzes::ResultatQCM>(); }, QStringLiteral("Bilan du QCM")},
        {[]() -> plat::Form& { return plat::Default<users::LoginUtil>(); }, QStringLiteral("UTILISATEURS")},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom.toStdString());
        plat::Form& f = k.ouvrir();
        f.Show();
        EXPECT_NE(f.Caption(), k.nom) << "the caption keeps its blanks";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&f)->text(QAccessible::Name), k.nom);
        f.Unload();
    }
}

}  // namespace

namespace {

QString nomLu(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The names a screen reader says where the captions are padded to place them: the signed-in
// title, the exercise frame's title with no trainee's name, its tool bar's buttons and the
// calculator's title strip. What is drawn keeps its blanks.
TEST_F(NomsAccessiblesTest, PaddedCaptionsReadAsTheirWords) {
    shell::M_Vrok2& v = shell::Vrok();
    app::AAAB2& menu = plat::Default<app::AAAB2>();
    menu.Show();
    v.Pilote.ModeEvaluation = true;
    v.DejaConnecte = true;
    v.Utilisateur.Nom = QStringLiteral("Martin");
    menu.Form_Activate();
    EXPECT_NE(menu.Caption(), menu.Caption().trimmed()) << "the caption drawn keeps its blanks";
    EXPECT_EQ(nomLu(&menu), QStringLiteral("BRANCHOR 2 - Mode évaluation - Martin"));
    v.Pilote.ModeEvaluation = false;
    v.DejaConnecte = false;
    v.Utilisateur.Nom = QString();
    menu.Form_Activate();

    auto& calc = plat::Default<courses::Calculatrice>();
    calc.Show();
    EXPECT_TRUE(nomLu(calc.Titre).startsWith(QStringLiteral("Calculatrice"))) << nomLu(calc.Titre).toStdString();
    EXPECT_EQ(calc.Titre->Caption(), QStringLiteral(" Calculatrice"));
    calc.Unload();

    bool lu = false;
    at(3000, [&] {
        shell::Cablotrix* c = shell::CadreOuvert();
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->Caption().contains(QStringLiteral("   -      -   ")));
        const QString nom = nomLu(c);
        EXPECT_TRUE(nom.startsWith(QStringLiteral("BRANCHOR 2 - Schéma simple allumage - Mode formation - "
                                                  "Efficacité minimum attendue : ")) && nom.endsWith(QStringLiteral(" %")))
            << nom.toStdString();
        const std::pair<const char*, const char*> boutons[] = {
            {"FERMER", "Fermer"}, {"SUITE", "Suite"}, {"AIDE", "Aide"}, {"VALIDER", "Valider"}};
        for (const auto& [cle, nom] : boutons) {
            QWidget* b = c->Toolbar1->Buttons(QString::fromLatin1(cle));
            EXPECT_EQ(nomLu(b), QString::fromUtf8(nom)) << cle;
        }
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
        lu = true;
    });
    shell::DemanderExercice(1);
    ASSERT_TRUE(runUntil([&] { return lu && !shell::CadreOuvert(); }, 60000));
}

}  // namespace
