// A key held with Alt (or Ctrl) never types its letter into a box: an access key acts
// when its control is on the screen and enabled, and does nothing at all otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/Controls.h"
#include "support/Harness.h"

using namespace plat;

namespace {

// A window with a line box, a box of several lines, and three buttons whose access keys
// are V (shown), I (hidden, as a zone not yet opened) and A (disabled).
class FenetreBoites : public Form {
public:
    FenetreBoites() {
        Text1 = addControl<TextBox>(QStringLiteral("Text1"));
        Text1->Move(120, 120, 3000, 300);
        Text2 = addControl<TextBox>(QStringLiteral("Text2"));
        Text2->setMultiLine(true);
        Text2->Move(120, 600, 3000, 900);
        B_OK = bouton("B_OK", "&Valider", 1800);
        B_Cache = bouton("B_Cache", "Val&ider", 2300);
        B_Cache->setVisible(false);
        B_Annuler = bouton("B_Annuler", "&Annuler", 2800);
        B_Annuler->setEnabled(false);
        Move(0, 0, 5000, 4000);
    }
    TextBox *Text1, *Text2;
    CommandButton *B_OK, *B_Cache, *B_Annuler;
    std::map<QString, int> clics;

private:
    CommandButton* bouton(const char* nom, const char* legende, int top) {
        auto* b = addControl<CommandButton>(QString::fromLatin1(nom));
        b->setCaption(QString::fromUtf8(legende));
        b->Move(120, top, 1500, 375);
        b->Click = [this, nom] { ++clics[QString::fromLatin1(nom)]; };
        return b;
    }
};

class ToucheCombineeTest : public test::AppTest {
protected:
    FenetreBoites& ouvrir() {
        FenetreBoites& f = Default<FenetreBoites>();
        f.Show();
        advance(100);
        QApplication::setActiveWindow(&f);  // the window system makes it active: access keys reach it
        EXPECT_EQ(QApplication::activeWindow(), &f);
        return f;
    }
    // A key pressed where the focus is, as the window system delivers it (shortcuts first).
    static void touche(Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(QApplication::focusWidget(), k, m); }
};

TEST_F(ToucheCombineeTest, NoCombinationTypesIntoABox) {
    FenetreBoites& f = ouvrir();
    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
        const char* quoi;
    } cas[] = {
        {Qt::Key_I, Qt::AltModifier, "the access key of a hidden button"},
        {Qt::Key_A, Qt::AltModifier, "the access key of a disabled button"},
        {Qt::Key_X, Qt::AltModifier, "a letter no caption declares"},
        {Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier, "with Shift"},
        {Qt::Key_7, Qt::AltModifier, "a digit"},
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "Ctrl and Alt"},
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "Ctrl and Alt on a letter"},
        {Qt::Key_I, Qt::ControlModifier, "Ctrl"},
    };
    for (TextBox* boite : {f.Text1, f.Text2}) {
        for (const auto& c : cas) {
            SCOPED_TRACE(boite->Name().toStdString() + ": " + c.quoi);
            boite->setText(QStringLiteral("Durand"));
            boite->SetFocus();
            ASSERT_EQ(QApplication::focusWidget(), boite->editor());
            touche(c.touche, c.mods);
            EXPECT_EQ(boite->Text(), QStringLiteral("Durand"));
            EXPECT_EQ(QApplication::focusWidget(), boite->editor());
        }
    }
    EXPECT_TRUE(f.clics.empty());
}

// The box still takes what is typed, and its editing keys still edit.
TEST_F(ToucheCombineeTest, TypingAndEditingKeysStillWork) {
    FenetreBoites& f = ouvrir();
    f.Text1->SetFocus();
    typeKeys(QStringLiteral("Durand"));
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("Durand"));
    touche(Qt::Key_A, Qt::ControlModifier);  // select all
    typeKeys(QStringLiteral("M"));
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("M"));
    touche(Qt::Key_Z, Qt::ControlModifier);  // undo
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("Durand"));
}

// An access key whose control is on the screen and enabled still acts, from a box: its
// button is pressed (it clicks as its press is drawn).
TEST_F(ToucheCombineeTest, AShownAccessKeyStillActs) {
    FenetreBoites& f = ouvrir();
    f.Text1->SetFocus();
    typeKeys(QStringLiteral("Martin"));
    touche(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(f.B_OK->isDown());
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("Martin"));
    // Shown and enabled, the hidden button's key acts as well.
    f.B_Cache->setVisible(true);
    f.Text1->SetFocus();
    touche(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(f.B_Cache->isDown());
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("Martin"));
}

}  // namespace
