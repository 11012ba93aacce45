// What a screen reader says of a button: its caption, or, for a button that shows only a
// picture, what it does (its tool tip), never a bare "button".
#include <gtest/gtest.h>

#include <QAccessible>

#include "support/Harness.h"

using namespace plat;

namespace {

class FenetreBoutons : public Form {};

QString nomLu(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

using NomBoutonTest = test::AppTest;

TEST_F(NomBoutonTest, ACaptionOrElseWhatTheButtonDoes) {
    FenetreBoutons& f = Default<FenetreBoutons>();
    f.Show();
    auto* bouton = f.addControl<CommandButton>(QStringLiteral("B_OK"));
    auto* option = f.addControl<OptionButton>(QStringLiteral("Option1"));
    auto* caseACocher = f.addControl<CheckBox>(QStringLiteral("Check1"));
    struct Etape {
        const char* legende;  // nullptr: left as it is
        const char* bulle;
        const char* nom;
    };
    const Etape etapes[] = {
        {nullptr, "Cliquer pour continuer", "Cliquer pour continuer"},  // a picture only
        {"&Valider", nullptr, "Valider"},                               // the caption wins
        {nullptr, "Valider la réponse", "Valider"},
        {"", nullptr, "Valider la réponse"},                            // the caption gone
        {nullptr, "", ""},                                              // nothing says what it does
    };
    for (Control* c : std::initializer_list<Control*>{bouton, option, caseACocher}) {
        SCOPED_TRACE(c->Name().toStdString());
        for (const Etape& e : etapes) {
            SCOPED_TRACE(e.nom);
            if (e.legende) {
                const QString l = QString::fromUtf8(e.legende);
                if (c == bouton) bouton->setCaption(l);
                if (c == option) option->setCaption(l);
                if (c == caseACocher) caseACocher->setCaption(l);
            }
            if (e.bulle) c->setToolTipText(QString::fromUtf8(e.bulle));
            EXPECT_EQ(nomLu(c->widget()), QString::fromUtf8(e.nom));
            // What it does stays its description.
            if (e.bulle) {
                EXPECT_EQ(c->widget()->toolTip(), QString::fromUtf8(e.bulle));
            }
        }
    }
}

}  // namespace
