// The calculator floats above its course, but never above a question: its own "Division
// par zéro." and any box asked while it shows come in front of it, and it floats above
// again once answered.
#include <gtest/gtest.h>

#include <QWindow>

#include "courses/Calculatrice.h"
#include "support/Harness.h"

namespace {

using courses::Calculatrice;

bool calculatriceDevant(Calculatrice& c) {
    return (c.windowFlags() & Qt::WindowStaysOnTopHint) && c.windowHandle() &&
           (c.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

class CalculatriceQuestionTest : public test::AppTest {};

TEST_F(CalculatriceQuestionTest, DivisionByZeroAsksInFrontOfTheCalculator) {
    Calculatrice& calc = plat::Default<Calculatrice>();
    calc.Show();
    ASSERT_TRUE(calculatriceDevant(calc));
    struct Service final : plat::MsgBoxService {
        Calculatrice* calc;
        QStringList textes;
        bool devant = true;
        int ask(const QString& text, int, const QString&) override {
            textes << text;
            devant = calc->windowFlags() & Qt::WindowStaysOnTopHint ||
                     (calc->windowHandle() && (calc->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
            return plat::vbOK;
        }
    } service;
    service.calc = &calc;
    plat::setMsgBoxService(&service);
    for (plat::CommandButton* k : {calc.Number[5], calc.Operator[0], calc.Number[0], calc.Operator[4]}) k->click();
    plat::setMsgBoxService(nullptr);
    EXPECT_EQ(service.textes, QStringList{QStringLiteral("Division par zéro.")});
    EXPECT_FALSE(service.devant) << "the calculator stays above its question";
    EXPECT_TRUE(calculatriceDevant(calc));
}

}  // namespace
