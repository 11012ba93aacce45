// A text box feeds a file in the Windows-1252 code page: whatever brings a text in (keys,
// the program, an assistive tool setting its value), it keeps only characters that code
// page holds, never a control character (a line break only in a box of several lines),
// and no more than MaxLength characters, in a box of several lines too.
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QKeyEvent>

#include "platform/Controls.h"
#include "support/Harness.h"

namespace {

struct TexteFichierTest : test::AppTest {};

// Characters typed one by one, as a keyboard with any layout gives them.
void taper(QWidget* w, const QString& texte) {
    for (QChar ch : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &relache);
    }
}

struct Fenetre : plat::Form {};

TEST_F(TexteFichierTest, ABoxKeepsOnlyWhatTheFileHolds) {
    Fenetre& f = plat::Default<Fenetre>();
    auto* une = f.addControl<plat::TextBox>("Une");
    auto* plusieurs = f.addControl<plat::TextBox>("Plusieurs");
    plusieurs->setMultiLine(true);
    f.Show();
    struct Cas {
        const char* donne;
        const char* uneLigne;
        const char* lignes;
    } const kCas[] = {
        {"\x01\x02\x03", "", ""},
        {"Zoé Œuvre 5 €", "Zoé Œuvre 5 €", "Zoé Œuvre 5 €"},
        {"a\tb", "ab", "ab"},
        {"a\nb", "ab", "a\nb"},
        {"x\u0101y\u4e2dz", "xyz", "xyz"},    // no such letters in the code page
        {"p\u0081q\u007fr", "pqr", "pqr"},    // controls of the upper half and DEL
        {"« guillemets » – tiret", "« guillemets » – tiret", "« guillemets » – tiret"},
    };
    for (const Cas& k : kCas) {
        SCOPED_TRACE(k.donne);
        const QString donne = QString::fromUtf8(k.donne);
        for (plat::TextBox* b : {une, plusieurs}) {
            const QString attendu = QString::fromUtf8(b == une ? k.uneLigne : k.lignes);
            b->setText(donne);
            EXPECT_EQ(b->Text(), attendu) << "set by the program";
            b->setText(QString());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b->editor());
            ASSERT_TRUE(a);
            a->setText(QAccessible::Value, donne);
            EXPECT_EQ(b->Text(), attendu) << "set by an assistive tool";
            b->setText(QString());
            b->SetFocus();
            taper(b->editor(), donne.contains(QLatin1Char('\n')) ? QString() : donne);
            if (!donne.contains(QLatin1Char('\n'))) {
                EXPECT_EQ(b->Text(), attendu) << "typed";
            }
            b->setText(QString());
        }
    }
}

TEST_F(TexteFichierTest, ABoxOfSeveralLinesHoldsNoMoreThanItsMaxLength) {
    Fenetre& f = plat::Default<Fenetre>();
    auto* b = f.addControl<plat::TextBox>("Plusieurs");
    b->setMultiLine(true);
    b->setMaxLength(10);
    f.Show();
    b->setText(QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(b->Text(), QStringLiteral("0123456789"));
    b->setText(QStringLiteral("01234"));
    b->SetFocus();
    auto* e = qobject_cast<QPlainTextEdit*>(b->editor());
    ASSERT_TRUE(e);
    QTextCursor c = e->textCursor();
    c.setPosition(2);
    e->setTextCursor(c);
    taper(e, QStringLiteral("abcdefgh"));
    EXPECT_EQ(b->Text(), QStringLiteral("01abcde234")) << "what goes beyond the length is not typed";
    QAccessible::queryAccessibleInterface(e)->setText(QAccessible::Value, QString(180, QLatin1Char('x')));
    EXPECT_EQ(b->Text(), QString(10, QLatin1Char('x')));
}

}  // namespace
