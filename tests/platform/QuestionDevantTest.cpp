// A question the program asks is in front of every window, those kept above the others
// included, and can be answered with the mouse; those windows are kept above again once
// it is answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "support/Harness.h"

using namespace plat;

namespace {

// A window kept in front of the others, as the danger picture and the calculator are.
class ToujoursDevant : public Form {
public:
    ToujoursDevant() {
        setBorderStyle(0);
        setAlwaysOnTop(true);
        Move(1845, 1200, 7005, 6900);
    }
};
// Another, first shown while a question is open.
class DevantAussi : public ToujoursDevant {};
class FenetreOrdinaire : public Form {};

bool gardeDevant(Form& f) {
    return (f.windowFlags() & Qt::WindowStaysOnTopHint) && f.windowHandle() &&
           (f.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}
bool rienDevant(Form& f) {
    return !(f.windowFlags() & Qt::WindowStaysOnTopHint) &&
           !(f.windowHandle() && (f.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
}

QMessageBox* boiteOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
    return nullptr;
}

using QuestionDevantTest = test::AppTest;

TEST_F(QuestionDevantTest, TheRealBoxStandsAboveWindowsKeptInFront) {
    setMsgBoxService(nullptr);
    ToujoursDevant& devant = Default<ToujoursDevant>();
    Default<FenetreOrdinaire>().Show();
    devant.Show();
    ASSERT_TRUE(gardeDevant(devant));
    bool vue = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = boiteOuverte();
        if (!box) return ADD_FAILURE() << "no message box open";
        vue = true;
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(box->windowHandle() && (box->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        // Still seen, beneath the box.
        EXPECT_TRUE(devant.isVisible());
        EXPECT_TRUE(rienDevant(devant));
        // A window kept in front that opens meanwhile opens beneath the box too.
        DevantAussi& aussi = Default<DevantAussi>();
        aussi.Show();
        EXPECT_TRUE(rienDevant(aussi));
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Non")) b->click();
        if (box->isVisible()) box->done(-1);
    });
    EXPECT_EQ(MsgBox(QStringLiteral("Souhaitez-vous fermer ?"), vbYesNo + vbCritical + vbDefaultButton2, "TESSAVOR"),
              vbNo);
    EXPECT_TRUE(vue);
    EXPECT_TRUE(gardeDevant(devant));
    EXPECT_TRUE(gardeDevant(Default<DevantAussi>()));
    EXPECT_FALSE(Default<FenetreOrdinaire>().windowFlags() & Qt::WindowStaysOnTopHint);
}

// A question asked from within another (or by any service answering them) keeps every
// window beneath until the last one is answered; a window shown hidden meanwhile, or
// loaded, comes back in front.
TEST_F(QuestionDevantTest, NestedQuestionsKeepThemBeneathUntilTheLastIsAnswered) {
    ToujoursDevant& devant = Default<ToujoursDevant>();
    devant.Show();
    DevantAussi& cachee = Default<DevantAussi>();
    cachee.Load();  // loaded, not shown
    struct Service final : MsgBoxService {
        ToujoursDevant* devant;
        DevantAussi* cachee;
        std::vector<bool> devantVu;
        int ask(const QString& text, int, const QString&) override {
            devantVu.push_back(!rienDevant(*devant));
            if (text == QStringLiteral("première")) {
                MsgBox(QStringLiteral("seconde"));
                devantVu.push_back(!rienDevant(*devant));
                cachee->Show();
                devantVu.push_back(!rienDevant(*cachee));
            }
            return vbOK;
        }
    } service;
    service.devant = &devant;
    service.cachee = &cachee;
    setMsgBoxService(&service);
    MsgBox(QStringLiteral("première"));
    EXPECT_EQ(service.devantVu, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(gardeDevant(devant));
    EXPECT_TRUE(gardeDevant(cachee));
    setMsgBoxService(nullptr);
}

// A wait above the box (a timer's tick that pauses while it is open) may hold its call back
// after the answer: the windows kept in front come back in front at the answer.
TEST_F(QuestionDevantTest, TheyComeBackInFrontAtTheAnswerNotWhenTheCallReturns) {
    ToujoursDevant& devant = Default<ToujoursDevant>();
    devant.Show();
    struct Service final : MsgBoxService {
        ToujoursDevant* devant;
        bool avant = true, apres = false;
        int ask(const QString&, int, const QString&) override {
            avant = !rienDevant(*devant);
            MsgBoxAnswered(vbNo);  // clicked; the call is still held
            apres = gardeDevant(*devant);
            return vbNo;
        }
    } service;
    service.devant = &devant;
    setMsgBoxService(&service);
    int repondu = 0;
    EXPECT_EQ(MsgBox(QStringLiteral("Souhaitez-vous fermer ?"), vbYesNo, "TESSAVOR", [&](int r) { repondu = r; }),
              vbNo);
    setMsgBoxService(nullptr);
    EXPECT_FALSE(service.avant);
    EXPECT_TRUE(service.apres);
    EXPECT_EQ(repondu, vbNo);
    EXPECT_TRUE(gardeDevant(devant));
}

}  // namespace
