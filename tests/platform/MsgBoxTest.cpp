// The real message box (not the harness's): French buttons with their access letters,
// the default button of the style, and the classic answer of the button pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "support/Harness.h"

using namespace plat;

namespace {

using MsgBoxTest = test::AppTest;

// Returns the first visible message box among the top-level windows, or nullptr; boxes that are
// hidden are passed over.
QMessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
    return nullptr;
}

}  // namespace

TEST_F(MsgBoxTest, RealBoxesSpeakFrenchAndAnswerAsEver) {
    // With no service set, MsgBox opens a real QMessageBox, which the timer below finds and
    // answers.
    setMsgBoxService(nullptr);
    const struct {
        int style;
        QStringList captions;  // in order
        // byDefault and pressed index into captions: in the third case the default is "&Ignorer",
        // and pressing "&Réessayer" must give vbRetry.
        int byDefault, pressed, answer;
    } cases[] = {
        {vbOKOnly, {"OK"}, 0, 0, vbOK},
        {vbOKCancel + vbQuestion, {"OK", "Annuler"}, 0, 1, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton3, {"&Abandonner", "&Réessayer", "&Ignorer"}, 2, 1, vbRetry},
        {vbYesNoCancel + vbDefaultButton2, {"&Oui", "&Non", "Annuler"}, 1, 2, vbCancel},
        {vbYesNo + vbCritical + vbDefaultButton2, {"&Oui", "&Non"}, 1, 0, vbYes},  // "Quitter"
        {vbYesNo + vbCritical + vbDefaultButton2, {"&Oui", "&Non"}, 1, 1, vbNo},
        {vbRetryCancel + vbExclamation, {"&Réessayer", "Annuler"}, 0, 1, vbCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        QStringList shown;
        QString byDefault, title;
        // MsgBox blocks in the box's own event loop, and this zero-delay timer runs inside that
        // loop, so the lambda finds the box open.
        QTimer::singleShot(0, [&] {
            QMessageBox* box = openBox();
            if (!box) {
                ADD_FAILURE() << "no message box open";
                return;
            }
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) shown << b->text();
            if (box->defaultButton()) byDefault = box->defaultButton()->text();
            // A click on the button whose text is captions[pressed] closes the box with that
            // button's answer.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == c.captions[c.pressed]) b->click();
            // If no text matched, the box is closed anyway, so MsgBox returns and the mismatch
            // shows up in the expectations instead of hanging the test.
            if (box->isVisible()) box->done(-1);  // never leave the test waiting
        });
        EXPECT_EQ(MsgBox("Souhaitez-vous QUITTER ?", c.style, "Branchor"), c.answer);
        // Both lists are sorted, so only which captions appear is compared, not the order
        // buttons() gives them in.
        QStringList expected = c.captions;
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(byDefault, c.captions[c.byDefault]);
        EXPECT_EQ(title, "Branchor");
    }
}
