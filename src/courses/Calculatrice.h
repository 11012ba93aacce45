#pragma once
// Calculatrice: the small chain calculator that course 2 opens beside its exercise
// pages. It belongs to the course and floats above every window; it has no close,
// minimise or maximise box (the course closes it) and is moved by its own title strip;
// it writes its numbers with a decimal comma ("0," when empty, "12," while a whole
// number is typed).
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace courses {

class Calculatrice : public plat::Form {
    Q_OBJECT
public:
    Calculatrice();

    plat::Label* Titre;  // the title strip, by which the learner moves the calculator
    plat::Label* Readout;
    std::array<plat::CommandButton*, 10> Number{};
    std::array<plat::CommandButton*, 5> Operator{};  // "/", "+", "X", "-", "="
    plat::CommandButton* Decimal;
    plat::CommandButton* Percent;
    plat::CommandButton* Cancel;
    plat::CommandButton* CancelEntry;

    void Form_Load() override;
    // The calculator belongs to the window it serves: the window system keeps it in front
    // of that window, even of a course that fills the screen and has just been clicked
    // (a window above the others would otherwise still go behind it). `place` (twips, on
    // the screen) is where it opens; once open it stays where the learner puts it. Call
    // it before showing it.
    void Accompagner(plat::Form& fenetre, QPoint place);
    // F6 in the window it serves: the calculator comes to the front with the keyboard
    // (on the key the learner last used in it, else on "7"); F6 in the calculator gives
    // the keyboard back to that window, where the learner left it.
    void PrendreLeClavier();
    // The learner cannot close it (Alt+F4 asks the window to close).
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        if (UnloadMode == 0) Cancel = 1;
    }
    void Number_Click(int Index);
    void Operator_Click(int Index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();

    QString texte() const { return Readout->Caption(); }

    // An operand: the readout text an operator key took, or a number computed into it.
    struct Operande {
        bool estTexte = false;
        QString texte;
        double nombre = 0;
        double valeur() const;
        QString ecrit() const;
    };

    Operande FirstOperand, SecondOperand;
    bool DecimalEntered = false;
    int16_t OperandCount = 0;
    QString LastEntry = QStringLiteral("NONE");
    QString PendingOperator = QStringLiteral(" ");
    QString ReadoutCopy;
    float TwipsParPixelX = 15, TwipsParPixelY = 15;

protected:
    // The keyboard works as the keys: digits, + - * (or x) /, the comma (or the point),
    // = or Enter, % ; Backspace takes back the last digit typed, Escape or Delete clears
    // everything (C); F6 goes back to the page.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPointer<QWindow> proprietaire_, suivie_;
    QPointer<plat::Form> servie_;  // the window it serves, to which F6 goes back
    std::optional<QPointF> prise_;  // where the title strip was taken (twips in the strip)
    std::optional<QPoint> place_;  // 760 by 320 pixels of the screen when not given
    void remettreAZero();
    void appliquer();
    void erreur();
    void compter();
    void retourArriere();
};

}  // namespace courses
