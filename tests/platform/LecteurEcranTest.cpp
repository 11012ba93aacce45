// What a screen reader is told: a caption's words, without the blanks and empty parts that
// place it on the screen; and each new text of an announced label once.
#include <gtest/gtest.h>

#include <QAccessible>

#include <functional>
#include <utility>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Controls.h"
#include "support/Harness.h"

using namespace plat;

namespace {

TEST(NomLisible, ACaptionReadsAsItsWords) {
    const struct {
        const char* legende;
        const char* lu;
    } cas[] = {
        {" Calculatrice", "Calculatrice"},
        {"Fermer  ", "Fermer"},
        {" BRANCHOR 2   -   Mode évaluation   -   Martin              ", "BRANCHOR 2 - Mode évaluation - Martin"},
        // The name of a trainee not signed in leaves an empty part between two separators.
        {" BRANCHOR 2   -   Schéma simple allumage   -   Mode formation   -      -   Efficacité minimum attendue : 70 %",
         "BRANCHOR 2 - Schéma simple allumage - Mode formation - Efficacité minimum attendue : 70 %"},
        {"Code                      Nom", "Code Nom"},
        {"Phrase un.   Phrase deux.", "Phrase un. Phrase deux."},
        // Dashes that separate nothing: within a word, a sign, the start of a line.
        {"Schéma va-et-vient", "Schéma va-et-vient"},
        {"-5,", "-5,"},
        {"- le fil de phase", "- le fil de phase"},
        {"1 - Etude simple allumage", "1 - Etude simple allumage"},
        {"   ", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NomLisible(QString::fromUtf8(c.legende)), QString::fromUtf8(c.lu)) << c.legende;
}

class FenetreAnnonces : public Form {
public:
    FenetreAnnonces() {
        Label1 = etiquette("Label1");
        Label2 = etiquette("Label2");
        Move(0, 0, 4000, 3000);
    }
    Label *Label1, *Label2;

private:
    Label* etiquette(const char* nom) {
        auto* l = addControl<Label>(QString::fromLatin1(nom));
        l->Move(120, 120, 3000, 300);
        return l;
    }
};

// Every event that reaches a screen reader away from the focus, Qt's own for a label's
// new text and for its show included, as the platform tells its observer.
class LecteurEcranTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetReaderObserver([this](QObject* o, QAccessible::Event type, const QString&) { recus.emplace_back(o, type); });
    }
    void TearDown() override {
        SetReaderObserver(nullptr);
        AppTest::TearDown();
    }
    // How many events of that type the object sent.
    int compte(QObject* o, QAccessible::Event type) const {
        int n = 0;
        for (const auto& [objet, t] : recus) n += objet == o && t == type;
        return n;
    }
    std::vector<std::pair<QObject*, QAccessible::Event>> recus;
};

TEST_F(LecteurEcranTest, ANewTextIsToldOnceAsItShows) {
    const struct {
        const char* quoi;
        std::function<void(Label&)> faire;
        int noms, montres;
    } cas[] = {
        {"shown, a new text", [](Label& l) { l.setCaption(QStringLiteral("42,")); }, 1, 1},
        {"hidden, then shown",
         [](Label& l) {
             l.setVisible(false);
             l.setCaption(QStringLiteral("Bravo"));
             l.setVisible(true);
         },
         1, 1},
        {"the same text told again", [](Label& l) { l.Announce(); }, 1, 1},
        {"a label named by its window",
         [](Label& l) {
             SetAccessibleName(l, QStringLiteral("Résultat"));
             l.setCaption(QStringLiteral("12,5"));
         },
         1, 1},
        {"an empty text is not told", [](Label& l) { l.setCaption(QString()); }, -1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        auto& f = Default<FenetreAnnonces>();
        f.Label1->setAnnounced(true);
        f.Label1->setCaption(QStringLiteral("avant"));
        f.Show();
        advance(50);
        recus.clear();
        c.faire(*f.Label1);
        advance(50);
        if (c.noms >= 0) {
            EXPECT_EQ(compte(f.Label1, QAccessible::NameChanged), c.noms);
        }
        EXPECT_EQ(compte(f.Label1, QAccessible::ObjectShow), c.montres);
        f.Unload();
        Form::DiscardAll();
    }
}

// A label that is not announced is a plain text, read as its words: its new text is
// not shown to the reader again.
TEST_F(LecteurEcranTest, APlainLabelIsReadAsItsWords) {
    auto& f = Default<FenetreAnnonces>();
    f.Show();
    advance(50);
    recus.clear();
    f.Label2->setCaption(QStringLiteral("  Points :"));
    EXPECT_EQ(compte(f.Label2, QAccessible::ObjectShow), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Label2)->text(QAccessible::Name), QStringLiteral("Points :"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("  Points :")) << "the caption drawn keeps its blanks";
}

// A padded caption of a button or of a tool bar's button reads as its words; one that
// reads well as it is leaves the caption to speak.
TEST_F(LecteurEcranTest, PaddedButtonsReadAsTheirWords) {
    auto& f = Default<FenetreAnnonces>();
    auto* bouton = f.addControl<CommandButton>(QStringLiteral("Command1"));
    auto* barre = f.addControl<Toolbar>(QStringLiteral("Toolbar1"));
    f.Show();
    const struct {
        const char* legende;
        const char* lu;
    } cas[] = {{"&Fermer  ", "Fermer"}, {" &Suite ", "Suite"}, {"&Valider", "Valider"}, {"R && D  ", "R & D"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.legende);
        bouton->setCaption(QString::fromUtf8(c.legende));
        ToolbarButton* b = barre->Add(QString::fromUtf8(c.lu), QString::fromUtf8(c.legende));
        for (QWidget* w : {static_cast<QWidget*>(bouton), static_cast<QWidget*>(b)})
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QString::fromUtf8(c.lu));
        EXPECT_EQ(b->Caption(), QString::fromUtf8(c.legende));
    }
}

}  // namespace
