// In every window with boxes, a key held with Alt or Ctrl types nothing into the box that
// has the keyboard: the access keys its captions declare for a control hidden or disabled
// (the group editor's password zone, closed), the letters no shown control declares, and
// every letter with Ctrl but the box's own editing commands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>

#include <functional>
#include <map>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "platform/Controls.h"
#include "quizzes/NouvelQCM.h"
#include "support/ProgrammeTest.h"
#include "users/GroupeUtil.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"

namespace {

// The letter after a caption's single '&' (0: none).
QChar lettreDAcces(const QString& legende) {
    for (qsizetype i = 0; i + 1 < legende.size(); ++i) {
        if (legende[i] != QLatin1Char('&')) continue;
        if (legende[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return legende[i + 1].toUpper();
    }
    return QChar();
}

// Each access letter the window's captions declare, and whether its control acts now (on
// the screen and enabled).
std::map<QChar, bool> lettresDeclarees(plat::Form& f) {
    std::map<QChar, bool> lettres;
    auto declarer = [&](const QString& legende, QWidget* w) {
        const QChar c = lettreDAcces(legende);
        if (!c.isNull()) lettres[c] = lettres[c] || (w->isVisible() && w->isEnabled());
    };
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) declarer(b->text(), b);
    for (QLabel* l : f.findChildren<QLabel*>())
        if (l->buddy()) declarer(l->text(), l->buddy());
    return lettres;
}

// Ctrl and the key is one of a box's editing commands (copy, paste, undo, select all...).
bool commandeDEdition(Qt::Key k) {
    const QKeySequence touche(QKeyCombination(Qt::ControlModifier, k));
    for (int s = QKeySequence::UnknownKey + 1; s <= QKeySequence::Cancel; ++s)
        for (const QKeySequence& q : QKeySequence::keyBindings(QKeySequence::StandardKey(s)))
            if (q == touche) return true;
    return false;
}

class TouchesCombineesTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        app::EnregistrerFenetres();
    }
    int essayees = 0;  // boxes tried
    // "box: key" of each combination that changed what a box holds, took its keyboard or
    // asked something.
    std::vector<std::string> ecritures(plat::Form& f) {
        std::vector<std::string> fautes;
        const std::map<QChar, bool> lettres = lettresDeclarees(f);
        std::vector<Qt::Key> touches;
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) touches.push_back(Qt::Key(k));
        for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) touches.push_back(Qt::Key(k));
        for (QWidget* w : f.findChildren<QWidget*>()) {
            auto* boite = dynamic_cast<plat::TextBox*>(w);
            if (!boite || !boite->isVisible() || !boite->isEnabled()) continue;
            boite->setText(QStringLiteral("Dur"));
            const size_t avant = boxes.size();
            boite->SetFocus();
            // A box the window does not let the keyboard into yet (a code before its name).
            if (QApplication::focusWidget() != boite->editor() || boxes.size() != avant) continue;
            ++essayees;
            for (const Qt::Key k : touches) {
                const auto declaree = lettres.find(QChar(k));
                const bool agit = declaree != lettres.end() && declaree->second;
                for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier),
                                                      Qt::KeyboardModifiers(Qt::ControlModifier),
                                                      Qt::ControlModifier | Qt::AltModifier}) {
                    if ((m == Qt::AltModifier && agit) || (m == Qt::ControlModifier && commandeDEdition(k))) continue;
                    const size_t questions = boxes.size();
                    QTest::keyClick(boite->editor(), k, m);
                    if (boite->Text() != QStringLiteral("Dur") || QApplication::focusWidget() != boite->editor() ||
                        boxes.size() != questions || !f.IsLoaded())
                        fautes.push_back(QStringLiteral("%1: %2%3 gives %4")
                                             .arg(boite->Name(), m & Qt::ControlModifier ? "Ctrl+" : "",
                                                  (m & Qt::AltModifier ? "Alt+" : "") + QString(QChar(k)), boite->Text())
                                             .toStdString());
                    if (!f.IsLoaded()) return fautes;
                    if (boite->Text() != QStringLiteral("Dur")) boite->setText(QStringLiteral("Dur"));
                    if (QApplication::focusWidget() != boite->editor()) boite->SetFocus();
                }
            }
        }
        return fautes;
    }
};

TEST_F(TouchesCombineesTest, NoCombinationTypesIntoABoxInAnyWindow) {
    const struct {
        const char* nom;
        std::function<plat::Form&()> ouvrir;
        std::function<void()> ensuite;  // the window's other state with boxes, tried next
    } fenetres[] = {
        {"GroupeUtil", []() -> plat::Form& { return plat::Default<users::GroupeUtil>(); },
         [this] { click(QStringLiteral("B_ChMotPass")); }},
        {"LoginUtil", []() -> plat::Form& { return plat::Default<users::LoginUtil>(); }, {}},
        {"LoginRes", []() -> plat::Form& { return plat::Default<users::LoginRes>(); }, {}},
        {"NouvelQCM", []() -> plat::Form& { return plat::Default<quizzes::NouvelQCM>(); }, {}},
    };
    for (const auto& w : fenetres) {
        SCOPED_TRACE(w.nom);
        plat::Default<app::AAAB2>().Show();
        plat::Form& f = w.ouvrir();
        f.Show();
        advance(500);
        QApplication::setActiveWindow(&f);  // the window system makes it active: access keys reach it
        essayees = 0;
        EXPECT_EQ(ecritures(f), std::vector<std::string>{});
        EXPECT_GT(essayees, 0) << "no box took the keyboard";
        if (w.ensuite && f.IsLoaded()) {
            SCOPED_TRACE("then");
            w.ensuite();
            EXPECT_EQ(ecritures(f), std::vector<std::string>{});
        }
        plat::Form::DiscardAll();
        propre();
        app::EnregistrerFenetres();
    }
}

// As a manager found it: the group editor's password zone closed, its Valider's Alt+I
// pressed in the second trainee's name box leaves the name as typed; the window's own
// Valider still answers Alt+V.
TEST_F(TouchesCombineesTest, TheClosedPasswordZonesKeyLeavesTheNameAsTyped) {
    auto& g = plat::Default<users::GroupeUtil>();
    g.Show();
    advance(500);
    QApplication::setActiveWindow(&g);
    control<plat::TextBox>(QStringLiteral("Text22"))->SetFocus();
    typeKeys(QStringLiteral("34b\tDurand"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(control<plat::TextBox>(QStringLiteral("Text2"))->Text().trimmed(), QStringLiteral("Durand"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(g.B_OK->isDown());
}

}  // namespace
