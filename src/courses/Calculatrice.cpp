#include "courses/Calculatrice.h"

#include <QKeyEvent>

#include <cmath>
#include <limits>

#include "courses/Nombres.h"
#include "platform/Accessibility.h"
#include "platform/Services.h"

namespace courses {

namespace {

constexpr int kTouche = 400;
constexpr int kBandeau = 300;  // the title strip (twips), above the readout and the keys
const QColor kBleuTitre(31, 58, 147);
const char* const kOperateurs[5] = {"/", "+", "X", "-", "="};
// What a screen reader says of the keys whose caption is a sign.
const char* const kNomsOperateurs[5] = {"divisé par", "plus", "fois", "moins", "égal"};

}  // namespace

double Calculatrice::Operande::valeur() const {
    // A text that is not a number (a lone "-" taken by an operator key) reads 0.
    if (estTexte) return LireNombre(texte).value_or(0.0);
    return nombre;
}

QString Calculatrice::Operande::ecrit() const { return estTexte ? texte : EcrireDouble(nombre); }

Calculatrice::Calculatrice() {
    setObjectName(QStringLiteral("Calculatrice"));
    setCaption(QStringLiteral(" Calculatrice"));
    // No frame of the window manager: its boxes would offer to minimise the calculator,
    // and a window manager minimises with it the course and the main window it belongs
    // to. The calculator draws its own title strip, by which the learner moves it.
    setBorderStyle(0);
    setAlwaysOnTop(true);
    // It opens beside the exercise without taking the keyboard from it: the learner
    // reaches it when he wants to compute.
    setShowWithoutActivation(true);
    setFixedSize(plat::TwipsSize(2865, kBandeau + 2610));
    // A thin outline in the strip's colour sets it off from the slide beneath.
    Box(0, 0, 2865 - plat::kTwipsPerPixel, kBandeau + 2610 - plat::kTwipsPerPixel, kBleuTitre);

    Titre = addControl<plat::Label>(QStringLiteral("Titre"));
    Titre->Move(0, 0, 2865, kBandeau);
    Titre->setBackColor(kBleuTitre);
    Titre->setForeColor(Qt::white);
    Titre->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Titre->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Titre->setCaption(Caption());
    Titre->setMousePointer(15);
    Titre->setToolTipText(QStringLiteral("Cliquez ici et faites glisser pour déplacer la calculatrice."));
    Titre->MouseDown = [this](int Button, int, float X, float Y) {
        if (Button == 1) prise_ = QPointF(X, Y);
    };
    // The strip follows the pointer: the window moves by what the pointer moved within it.
    Titre->MouseMove = [this](int Button, int, float X, float Y) {
        if ((Button & 1) && prise_)
            Move(Left() + static_cast<int>(X - prise_->x()), Top() + static_cast<int>(Y - prise_->y()));
    };
    Titre->MouseUp = [this](int, int, float, float) { prise_.reset(); };
    // Opened beside a page that keeps the keyboard, the calculator is announced when it
    // opens (a status text), with the key that reaches it.
    Titre->setAnnounced(true);
    plat::SetAccessibleName(*Titre, QStringLiteral("Calculatrice ouverte à côté de l'exercice : "
                                                    "touche F6 pour y aller, F6 de nouveau pour revenir à la page."));

    Readout = addControl<plat::Label>(QStringLiteral("Readout"));
    Readout->Move(120, kBandeau + 100, 2620, 375);
    Readout->setForeColor(QColor(255, 255, 0));
    Readout->setBackColor(QColor(64, 64, 64));
    Readout->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Readout->setAlignment(1);
    // The number stands clear of the display's edges: away from its right end, in the
    // middle of its height.
    Readout->QLabel::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setContentsMargins(0, 0, 6, 0);
    Readout->setCaption(QStringLiteral("0,"));
    // A screen reader is told of each result and each number typed.
    Readout->setAnnounced(true);

    auto touche = [this](const QString& nom, const QString& legende, int left, int top, int width) {
        auto* b = addControl<plat::CommandButton>(nom);
        b->setCaption(legende);
        b->Move(left, top, width, kTouche);
        return b;
    };
    // Rows of the key pad (twips): 7 8 9 C CE / 4 5 6 + - / 1 2 3 X / (slash) / 0 , = %.
    constexpr int kCol[5] = {100, 650, 1200, 1850, 2370};
    constexpr int kLigne[4] = {kBandeau + 590, kBandeau + 1100, kBandeau + 1610, kBandeau + 2120};
    constexpr int kChiffres[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int d = kChiffres[r][c];
            Number[d] = touche(QStringLiteral("Number(%1)").arg(d), QString::number(d), kCol[c], kLigne[r], kTouche);
        }
    Number[0] = touche(QStringLiteral("Number(0)"), QStringLiteral("0"), kCol[0], kLigne[3], 950);
    for (int i = 0; i < 10; ++i) Number[i]->Click = [this, i] { Number_Click(i); };

    constexpr int kPlaceOp[5][2] = {{4, 2}, {3, 1}, {3, 2}, {4, 1}, {3, 3}};  // column, row
    for (int i = 0; i < 5; ++i) {
        Operator[i] = touche(QStringLiteral("Operator(%1)").arg(i), QString::fromLatin1(kOperateurs[i]),
                             kCol[kPlaceOp[i][0]], kLigne[kPlaceOp[i][1]], kTouche);
        Operator[i]->Click = [this, i] { Operator_Click(i); };
        plat::SetAccessibleName(*Operator[i], QString::fromUtf8(kNomsOperateurs[i]));
    }
    Decimal = touche(QStringLiteral("Decimal"), QStringLiteral(","), kCol[2], kLigne[3], kTouche);
    Decimal->Click = [this] { Decimal_Click(); };
    Percent = touche(QStringLiteral("Percent"), QStringLiteral("%"), kCol[4], kLigne[3], kTouche);
    Percent->Click = [this] { Percent_Click(); };
    Cancel = touche(QStringLiteral("Cancel"), QStringLiteral("C"), kCol[3], kLigne[0], kTouche);
    Cancel->Click = [this] { Cancel_Click(); };
    CancelEntry = touche(QStringLiteral("CancelEntry"), QStringLiteral("CE"), kCol[4], kLigne[0], kTouche);
    CancelEntry->Click = [this] { CancelEntry_Click(); };
    // The Tab key goes row by row, as the keys stand.
    plat::SetTabOrder({Number[7], Number[8], Number[9], Cancel, CancelEntry, Number[4], Number[5], Number[6],
                       Operator[1], Operator[3], Number[1], Number[2], Number[3], Operator[2], Operator[0], Number[0],
                       Decimal, Operator[4], Percent});
    plat::SetAccessibleName(*Decimal, QStringLiteral("virgule"));
    plat::SetAccessibleName(*Percent, QStringLiteral("pour cent"));
    plat::SetAccessibleName(*Cancel, QStringLiteral("effacer"));
    plat::SetAccessibleName(*CancelEntry, QStringLiteral("effacer l'entrée"));
}

void Calculatrice::keyPressEvent(QKeyEvent* e) {
    plat::CommandButton* touche = nullptr;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: touche = Operator[4]; break;
        case Qt::Key_Backspace:
            e->accept();
            return retourArriere();
        case Qt::Key_F6:
            e->accept();
            if (servie_) servie_->comeForward();
            return;
        case Qt::Key_Escape:
        case Qt::Key_Delete: touche = Cancel; break;
        default: break;
    }
    const QString t = e->text();
    if (!touche && t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = t.at(0);
        static const QString kSignes = QStringLiteral("/+*-=");  // "*" for the "X" key
        if (c.isDigit() && c.digitValue() >= 0 && c.digitValue() <= 9)
            touche = Number[static_cast<size_t>(c.digitValue())];
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            touche = Decimal;
        else if (c == QLatin1Char('%'))
            touche = Percent;
        else if (c == QLatin1Char('x') || c == QLatin1Char('X'))
            touche = Operator[2];
        else if (const int i = static_cast<int>(kSignes.indexOf(c)); i >= 0)
            touche = Operator[static_cast<size_t>(i)];  // in the order of the operator keys
    }
    if (!touche) return plat::Form::keyPressEvent(e);
    e->accept();
    if (touche->isEnabled()) touche->click();
}

void Calculatrice::Accompagner(plat::Form& fenetre, QPoint place) {
    place_ = place;
    servie_ = &fenetre;
    fenetre.winId();
    winId();
    proprietaire_ = fenetre.windowHandle();
    QWindow* w = windowHandle();
    if (!w || !proprietaire_) return;
    // Showing a window makes it belong to the main menu again: it comes back at once.
    if (suivie_ != w) {
        suivie_ = w;
        connect(w, &QWindow::transientParentChanged, this, [this](QWindow* p) {
            if (proprietaire_ && suivie_ && p != proprietaire_) suivie_->setTransientParent(proprietaire_);
        });
    }
    if (w->transientParent() != proprietaire_) w->setTransientParent(proprietaire_);
}

void Calculatrice::PrendreLeClavier() {
    if (!IsLoaded() || isHidden()) return;
    // The learner asks for it as a click on it would: it becomes the active window.
    activatedBySystem();
    QWidget* f = focusWidget();
    if (!f || f == this) Number[7]->SetFocus();
}

void Calculatrice::Form_Load() {
    TwipsParPixelX = plat::kTwipsPerPixel;
    TwipsParPixelY = plat::kTwipsPerPixel;
    // Always in front and without a close box: set in the constructor, kept by the window.
    const QPoint place = place_.value_or(QPoint(static_cast<int>(760 * TwipsParPixelX), static_cast<int>(320 * TwipsParPixelY)));
    Move(place.x(), place.y());
    remettreAZero();
    Titre->Announce();
}

void Calculatrice::remettreAZero() {
    DecimalEntered = false;
    OperandCount = 0;
    LastEntry = QStringLiteral("NONE");
    PendingOperator = QStringLiteral(" ");
    Readout->setCaption(QStringLiteral("0,"));
}

void Calculatrice::Number_Click(int Index) {
    QString r = Readout->Caption();
    if (LastEntry != QLatin1String("NUMS")) {
        r = QStringLiteral(",");
        DecimalEntered = false;
    }
    if (DecimalEntered)
        r += QString::number(Index);
    else
        r = r.section(QLatin1Char(','), 0, 0) + QString::number(Index) + QLatin1Char(',');
    if (LastEntry == QLatin1String("NEG")) r.prepend(QLatin1Char('-'));
    Readout->setCaption(r);
    LastEntry = QStringLiteral("NUMS");
}

void Calculatrice::Decimal_Click() {
    if (LastEntry == QLatin1String("NEG"))
        Readout->setCaption(QStringLiteral("-0,"));
    else if (LastEntry != QLatin1String("NUMS"))
        Readout->setCaption(QStringLiteral("0,"));
    DecimalEntered = true;
    LastEntry = QStringLiteral("NUMS");
}

void Calculatrice::CancelEntry_Click() {
    Readout->setCaption(QStringLiteral("0,"));
    DecimalEntered = false;
    LastEntry = QStringLiteral("CE");
}

// The last digit typed goes (or the comma, when no decimal follows it yet); a number
// left without digits is cleared as by CE, its minus sign kept. A result or an operand
// already taken is not a number being typed: it stays.
void Calculatrice::retourArriere() {
    if (LastEntry != QLatin1String("NUMS")) return;
    QString r = Readout->Caption();
    if (DecimalEntered && !r.endsWith(QLatin1Char(',')))
        r.chop(1);
    else if (DecimalEntered)
        DecimalEntered = false;
    else if (const qsizetype virgule = r.indexOf(QLatin1Char(',')); virgule > 0)
        r.remove(virgule - 1, 1);
    const bool negatif = r.startsWith(QLatin1Char('-'));
    const QString entier = r.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('-'));
    if (!DecimalEntered && (entier.isEmpty() || entier == QLatin1String("0"))) {
        // Nothing typed is left: the sign alone waits for the number, as after "-".
        Readout->setCaption(negatif ? QStringLiteral("-0,") : QStringLiteral("0,"));
        LastEntry = negatif ? QStringLiteral("NEG") : QStringLiteral("CE");
        return;
    }
    Readout->setCaption(r);
}

void Calculatrice::Cancel_Click() {
    Readout->setCaption(QStringLiteral("0,"));
    FirstOperand = Operande{};
    SecondOperand = Operande{};
    // A fresh calculation where the learner put the calculator: going back to where it
    // opened could cover the answer being worked out.
    remettreAZero();
}

// The count of operands, held at the 16-bit limit however often "%" is pressed.
void Calculatrice::compter() {
    if (OperandCount < std::numeric_limits<int16_t>::max()) ++OperandCount;
}

void Calculatrice::Percent_Click() {
    const double v = LireNombre(Readout->Caption()).value_or(0.0) / 100.0;
    if (!std::isfinite(v)) return erreur();
    Readout->setCaption(EcrireDouble(v));
    LastEntry = QStringLiteral("OPS");
    PendingOperator = QStringLiteral("%");
    compter();
}

void Calculatrice::Operator_Click(int Index) {
    const QString k = QString::fromLatin1(kOperateurs[Index]);
    ReadoutCopy = Readout->Caption();
    if (LastEntry == QLatin1String("NUMS")) compter();
    switch (OperandCount) {
    case 0:
        if (k == QLatin1String("-") && LastEntry != QLatin1String("NEG")) {
            // After an error the readout holds no number: the sign starts a fresh one.
            const QString r = Readout->Caption();
            Readout->setCaption(LireNombre(r) ? QLatin1Char('-') + r : QStringLiteral("-0,"));
            LastEntry = QStringLiteral("NEG");
        }
        break;
    case 1:
        FirstOperand = Operande{true, Readout->Caption(), 0};
        if (k == QLatin1String("-") && LastEntry != QLatin1String("NUMS") && PendingOperator != QLatin1String("=")) {
            Readout->setCaption(QStringLiteral("-"));
            LastEntry = QStringLiteral("NEG");
        }
        break;
    case 2:
        SecondOperand = Operande{true, ReadoutCopy, 0};
        appliquer();
        if (OperandCount == 0) return;  // the result was not a number: the chain starts again
        Readout->setCaption(FirstOperand.ecrit());
        OperandCount = 1;
        break;
    default:
        break;
    }
    if (LastEntry != QLatin1String("NEG")) {
        LastEntry = QStringLiteral("OPS");
        PendingOperator = k;
    }
}

void Calculatrice::appliquer() {
    const double a = FirstOperand.valeur();
    const double b = SecondOperand.valeur();
    double r = a;
    if (PendingOperator == QLatin1String("+"))
        r = a + b;
    else if (PendingOperator == QLatin1String("-"))
        r = a - b;
    else if (PendingOperator == QLatin1String("X") || PendingOperator == QLatin1String("%"))
        r = a * b;
    else if (PendingOperator == QLatin1String("="))
        r = b;
    else if (PendingOperator == QLatin1String("/")) {
        if (b == 0) {
            plat::MsgBox(QStringLiteral("Division par zéro."), plat::vbExclamation | plat::vbOKOnly,
                         QStringLiteral("Calculatrice"));
            return;
        }
        r = a / b;
    } else {
        return;  // nothing pending
    }
    if (!std::isfinite(r)) return erreur();
    FirstOperand = Operande{false, QString(), r};
}

// A result beyond double precision (or a huge typed number): "Erreur" and a fresh chain.
void Calculatrice::erreur() {
    Readout->setCaption(QStringLiteral("Erreur"));
    FirstOperand = Operande{};
    SecondOperand = Operande{};
    DecimalEntered = false;
    OperandCount = 0;
    LastEntry = QStringLiteral("NONE");
    PendingOperator = QStringLiteral(" ");
}

}  // namespace courses
