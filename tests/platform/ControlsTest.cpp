// Controls as the windows use them: twips geometry, label auto-size, the persistent
// canvas of picture boxes, option groups, lists, text boxes, menus, tool bar, status bar.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QScreen>

#include <algorithm>
#include <functional>

#include "support/Harness.h"

using namespace plat;

namespace {
struct ControlsWin : Form {};

struct ControlsTest : test::AppTest {
    struct Win2 : Form {};
    ControlsWin* w = nullptr;
    void SetUp() override {
        AppTest::SetUp();
        w = &Default<ControlsWin>();
        w->Move(0, 0, 9000, 6000);
    }
    void show() { w->Show(); }
};

Picture solid(int wPx, int hPx, QColor c) {
    QImage img(wPx, hPx, QImage::Format_RGB32);
    img.fill(c);
    return Picture::FromImage(img, "solid.bmp");
}
}  // namespace

TEST(Units, TwipsAndPalette) {
    struct Case { double twips; int px; };
    for (auto [tw, px] : {Case{0, 0}, Case{15, 1}, Case{22, 1}, Case{22.5, 2}, Case{-22.5, -2}, Case{1440, 96}, Case{7, 0}})
        EXPECT_EQ(TwipsToPixels(tw), px) << tw;
    EXPECT_EQ(QBColor(0), QColor(0, 0, 0));
    EXPECT_EQ(QBColor(4), QColor(128, 0, 0));
    EXPECT_EQ(QBColor(7), QColor(192, 192, 192));
    EXPECT_EQ(QBColor(8), QColor(128, 128, 128));
    EXPECT_EQ(QBColor(14), QColor(255, 255, 0));
    EXPECT_EQ(QBColor(15), QColor(255, 255, 255));
    EXPECT_EQ(RGB(255, 255, 110), QColor(255, 255, 110));
    EXPECT_EQ(ColorToLong(RGB(1, 2, 3)), 0x030201);
}

TEST_F(ControlsTest, ScreenIsPinnedAt96Dpi) {
    EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 8)).family(), "Liberation Sans");
}

TEST_F(ControlsTest, GeometryIsInTwipsRelativeToTheContainer) {
    auto* f = w->addControl<Frame>("Frame1");
    f->Move(1500, 1500, 3000, 3000);
    auto* l = new Label(f, "Label1");
    l->Move(150, 300, 1500, 450);
    EXPECT_EQ(l->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(l->Left(), 150);
    EXPECT_EQ(l->Top(), 300);
    EXPECT_EQ(l->Width(), 1500);
    EXPECT_EQ(l->form(), w);
    l->setVisible(false);
    EXPECT_FALSE(l->Visible());
    l->setVisible(true);
    EXPECT_TRUE(l->Visible());  // its own flag, though its window is not shown
}

TEST_F(ControlsTest, AutoSizeLabelHeightFollowsItsCaptionAtOnce) {
    auto* l = w->addControl<Label>("Label1");
    l->SetFont("MS Sans Serif", 12, true);
    l->Move(100, 100, 3000, 200);
    l->setWordWrap(true);
    l->setAutoSize(true);
    l->setCaption("Une ligne");
    const int one = l->Height();
    EXPECT_GT(one, 200);
    EXPECT_EQ(l->Width(), 3000);
    l->setCaption("Utilisez la souris et cliquez sur la borne de NEUTRE, puis sur la borne de PHASE du disjoncteur.");
    EXPECT_GE(l->Height(), 3 * one);  // several lines, known before any event is processed
    EXPECT_EQ(l->Width(), 3000);
    // Without word wrap the width follows the text.
    auto* n = w->addControl<Label>("Label2");
    n->setAutoSize(true);
    n->setCaption("court");
    const int shortW = n->Width();
    n->setCaption("un texte nettement plus long");
    EXPECT_GT(n->Width(), 2 * shortW);
    const int line = PixelsToTwips(QFontMetrics(n->font()).height());
    EXPECT_GE(n->Height(), line);
    EXPECT_LT(n->Height(), 2 * line);
}

TEST_F(ControlsTest, PictureBoxDrawingSurvivesRepaintResizeAndHide) {
    auto* p = w->addControl<PictureBox>("Picture1");
    p->setBorderStyle(0);
    p->Move(0, 0, 3000, 3000);
    p->setBackColor(QBColor(15));
    show();
    p->setDrawWidth(3);
    p->Line(150, 750, 2850, 750, QBColor(12));
    p->PaintPicture(solid(10, 10, QBColor(9)), 1500, 1500);
    auto check = [&] {
        EXPECT_EQ(p->Point(1500, 750), QBColor(12));
        EXPECT_EQ(p->Point(1500, 300), QBColor(15));
        EXPECT_EQ(p->Point(1500 + 75, 1500 + 75), QBColor(9));
        const QImage shown = p->grab().toImage();
        EXPECT_EQ(shown.pixelColor(100, 50), QBColor(12));
        EXPECT_EQ(shown.pixelColor(105, 105), QBColor(9));
    };
    check();
    p->setVisible(false);
    p->setVisible(true);
    p->Move(0, 0, 4500, 4500);
    p->repaint();
    check();
    p->Cls();
    EXPECT_EQ(p->Point(1500, 750), QBColor(15));
}

// An animation paints the same face on several ticks in a row: an opaque picture painted
// again where it already lies changes nothing and costs no repaint; anything drawn in
// between, or a picture that lets what is below show through, is painted as asked.
TEST_F(ControlsTest, APictureAlreadyLyingAtItsPlaceIsNotPaintedAgain) {
    auto* p = w->addControl<PictureBox>("Picture1");
    p->setBorderStyle(0);
    p->Move(0, 0, 3000, 3000);
    p->setBackColor(QBColor(15));
    show();
    struct Repaints : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } repaints;
    p->installEventFilter(&repaints);
    auto repaintsAfter = [&](const std::function<void()>& draw) {
        QApplication::processEvents();
        const int before = repaints.n;
        draw();
        QApplication::processEvents();
        return repaints.n - before;
    };
    const Picture face = solid(10, 10, QBColor(9));
    EXPECT_GT(repaintsAfter([&] { p->PaintPicture(face, 1500, 1500); }), 0);
    EXPECT_EQ(repaintsAfter([&] { p->PaintPicture(face, 1500, 1500); }), 0);
    EXPECT_GT(repaintsAfter([&] { p->PaintPicture(face, 1515, 1500); }), 0);  // elsewhere

    // Drawn over in between: painted again, it hides the line once more.
    p->PaintPicture(face, 1500, 1500);
    p->Line(1500, 1575, 1650, 1575, QBColor(12));
    EXPECT_EQ(p->Point(1575, 1575), QBColor(12));
    p->PaintPicture(face, 1500, 1500);
    EXPECT_EQ(p->Point(1575, 1575), QBColor(9));

    // Half transparent: every painting blends once more.
    QImage veil(10, 10, QImage::Format_ARGB32);
    veil.fill(QColor(255, 0, 0, 128));
    const Picture voile = Picture::FromImage(veil, "voile.png");
    p->PaintPicture(voile, 300, 300);
    const QColor once = p->Point(375, 375);
    EXPECT_GT(repaintsAfter([&] { p->PaintPicture(voile, 300, 300); }), 0);
    EXPECT_GT(p->Point(375, 375).red() - p->Point(375, 375).green(), once.red() - once.green());
}

TEST_F(ControlsTest, DrawingBeyondTheBoxIsKeptForWhenItGrows) {
    auto* p = w->addControl<PictureBox>("Picture1");
    p->Move(0, 0, 1500, 1500);
    p->Polyline({{300, 3000}, {3000, 3000}, {3000, 300}}, QBColor(2));
    p->Move(0, 0, 4500, 4500);
    EXPECT_EQ(p->Point(1500, 3000), QBColor(2));
    EXPECT_EQ(p->Point(3000, 1500), QBColor(2));
}

// A picture box keeps pixels only for what is drawn on it: shown and resized with its
// picture alone, or covered by a painting kept as such, it holds none; drawn on, its
// canvas covers it and grows with it.
TEST_F(ControlsTest, APictureBoxKeepsPixelsOnlyForWhatIsDrawnOnIt) {
    auto* p = w->addControl<PictureBox>("Picture1");
    p->setBorderStyle(0);
    p->Move(0, 0, 3000, 3000);
    p->setPicture(solid(20, 20, QBColor(9)));
    show();
    p->Move(0, 0, 4500, 4500);
    EXPECT_EQ(p->canvasBytes(), 0);
    const QRect tout(0, 0, 300, 300);
    p->Draw([tout](QPainter& g) { g.fillRect(tout, QBColor(14)); }, tout);
    p->Move(0, 0, 4200, 4200);
    EXPECT_EQ(p->canvasBytes(), 0);
    EXPECT_EQ(p->Point(3000, 3000), QBColor(14));
    p->Line(150, 750, 2850, 750, QBColor(12));
    EXPECT_GE(p->canvasBytes(), 300 * 300 * 4);
    p->Move(0, 0, 6000, 6000);
    EXPECT_GE(p->canvasBytes(), 400 * 400 * 4);
    EXPECT_EQ(p->Point(1500, 750), QBColor(12));
    EXPECT_EQ(p->Point(3000, 3000), QBColor(14));
}

TEST_F(ControlsTest, FormCanvasLiesBelowTheMenuBar) {
    new Menu(w, "MenuFichier", "&Fichier");
    auto* l = w->addControl<Label>("Label1");
    l->Move(0, 0, 1500, 300);
    w->FillBox(0, 0, w->ScaleWidth(), w->ScaleHeight(), QBColor(1));
    show();
    const int bar = w->MenuBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(l->y(), bar);
    EXPECT_EQ(l->Top(), 0);
    EXPECT_EQ(w->Point(15, 15), QBColor(1));
    EXPECT_EQ(w->GrabClient().pixelColor(200, bar + 100), QBColor(1));
}

TEST_F(ControlsTest, OptionButtonsInAFrameAreExclusiveAndValueFiresClick) {
    auto* f1 = w->addControl<Frame>("Frame1");
    auto* f2 = w->addControl<Frame>("Frame2");
    auto* a = new OptionButton(f1, "Option1");
    auto* b = new OptionButton(f1, "Option2");
    auto* c = new OptionButton(f2, "Option3");
    int clicksB = 0;
    b->Click = [&] { ++clicksB; };
    show();
    a->setValue(true);
    c->setValue(true);
    b->setValue(true);
    EXPECT_EQ(clicksB, 1);
    b->setValue(true);  // no change, no click
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
    EXPECT_TRUE(c->Value());  // another frame, another group
    click("Option1");
    EXPECT_TRUE(a->Value());
    EXPECT_FALSE(b->Value());
}

TEST_F(ControlsTest, CheckBoxValueAndClicks) {
    auto* k = w->addControl<CheckBox>("Check1");
    std::vector<int> seen;
    k->Click = [&] { seen.push_back(k->Value()); };
    show();
    k->setValue(1);
    k->setValue(1);
    k->setValue(2);
    click("Check1");  // a user's click toggles between 0 and 1 only
    click("Check1");
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 0}));
}

// A trainee may change an option or a box with the mouse, the keyboard or an assistive
// tool (the Toggle action a screen reader offers): each change is one Click,
// and the option it replaces raises none.
TEST_F(ControlsTest, AChangeOfStateByAnyMeansIsOneClick) {
    auto* f1 = w->addControl<Frame>("Frame1");
    auto* a = new OptionButton(f1, "Option1");
    auto* b = new OptionButton(f1, "Option2");
    auto* k = w->addControl<CheckBox>("Check1");
    std::vector<std::string> seen;
    a->Click = [&] { seen.push_back('a' + std::to_string(a->Value())); };
    b->Click = [&] { seen.push_back('b' + std::to_string(b->Value())); };
    k->Click = [&] { seen.push_back('k' + std::to_string(k->Value())); };
    show();
    const auto action = [](QWidget* x, const QString& nom) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(x);
        ASSERT_TRUE(i && i->actionInterface());
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(nom)) << nom.toStdString();
        i->actionInterface()->doAction(nom);
    };
    const auto espace = [](QWidget* x) {
        x->setFocus();
        QTest::keyClick(x, Qt::Key_Space);
    };
    struct Moyen {
        const char* nom;
        std::function<void(QWidget*)> agir;
    };
    const Moyen moyens[] = {
        {"mouse", [](QWidget* x) { QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(4, x->height() / 2)); }},
        {"space key", espace},
        {"accessible Toggle", [&](QWidget* x) { action(x, QAccessibleActionInterface::toggleAction()); }},
    };
    for (const Moyen& m : moyens) {
        SCOPED_TRACE(m.nom);
        a->setValue(true);
        k->setValue(0);
        seen.clear();
        m.agir(b);
        m.agir(k);
        EXPECT_EQ(seen, (std::vector<std::string>{"b1", "k1"}));
        EXPECT_FALSE(a->Value());
    }
    // The program's own changes click as they always did: the option set, not the one left.
    seen.clear();
    a->setValue(true);
    k->setValue(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "k2"}));
}

TEST_F(ControlsTest, ListBoxIndexClickSortAndItemData) {
    auto* l = w->addControl<ListBox>("List1");
    int clicks = 0;
    l->Click = [&] { ++clicks; };
    l->setSorted(true);
    for (QString s : {"dupont", "Bernard", "alain"}) {
        l->AddItem(s);
        l->setItemData(l->NewIndex(), int(s.size()));
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(l->ListCount(), 3);
    EXPECT_EQ(l->List(0), "alain");
    EXPECT_EQ(l->List(1), "Bernard");
    EXPECT_EQ(l->ItemData(2), 6);
    EXPECT_EQ(l->ListIndex(), -1);
    l->setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(l->Text(), "Bernard");
    show();
    chooseItem("List1", 2);
    EXPECT_EQ(l->Text(), "dupont");
    EXPECT_EQ(clicks, 2);
    l->RemoveItem(0);
    l->Clear();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(l->ListCount(), 0);
}

// A blank item (an empty place of a group) reads as "vide", whether it came blank or was
// blanked; an item given a text again reads as its text.
TEST_F(ControlsTest, ABlankListItemReadsAsEmpty) {
    auto* l = w->addControl<ListBox>("List1");
    l->AddItem(QStringLiteral("Dupont"));
    l->AddItem(QStringLiteral("               "));
    show();
    auto lus = [&] {
        QStringList out;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
        for (int i = 0; i < a->childCount(); ++i) out << a->child(i)->text(QAccessible::Name);
        return out;
    };
    EXPECT_EQ(lus(), (QStringList{"Dupont", "vide"}));
    l->setList(0, QStringLiteral("   "));
    l->setList(1, QStringLiteral("Zoé"));
    EXPECT_EQ(lus(), (QStringList{"vide", "Zoé"}));
}

TEST_F(ControlsTest, FileListBoxMatchesThePatternWhateverTheCase) {
    QDir().mkpath(appPath("Essai"));
    for (QString name : {"b.TZ2", "A.tz2", "c.Tz2", "notes.txt", "TZ2"}) {
        QFile f(appPath("Essai/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* fl = w->addControl<FileListBox>("File1");
    fl->setPattern("*.TZ2");
    fl->setPath(appDir() + "\\Essai");
    QStringList listed;
    for (int i = 0; i < fl->ListCount(); ++i) listed << fl->List(i);
    EXPECT_EQ(listed, (QStringList{"A.tz2", "b.TZ2", "c.Tz2"}));
    fl->setFileName("B.tz2");
    EXPECT_EQ(fl->FileName(), "b.TZ2");
    QFile(appPath("Essai/d.tz2")).open(QIODevice::WriteOnly);
    fl->Refresh();
    EXPECT_EQ(fl->ListCount(), 4);
    EXPECT_EQ(fl->ListIndex(), -1);
    fl->setPattern("*.txt;*.TZ2");
    EXPECT_EQ(fl->ListCount(), 5);
}

TEST_F(ControlsTest, TextBoxKeyPressChangeAndMaxLength) {
    auto* t = w->addControl<TextBox>("Text1");
    int changes = 0;
    t->Change = [&] { ++changes; };
    t->KeyPress = [](int& k) {
        if (k == '-') k = 0;                        // refused
        if (k >= 'a' && k <= 'z') k = k - 'a' + 'A';  // upper case
    };
    t->setMaxLength(5);
    show();
    type("Text1", "ab-c12345");
    EXPECT_EQ(t->Text(), "ABC12");
    EXPECT_EQ(changes, 5);
    t->setText("xyz");
    EXPECT_EQ(changes, 6);
    t->setSelStart(1);
    t->setSelLength(2);
    EXPECT_EQ(t->SelText(), "yz");
    t->setMultiLine(true);
    EXPECT_EQ(t->Text(), "xyz");
    t->setMaxLength(0);  // a box of several lines keeps a MaxLength too: none here
    t->setText("deux\nlignes");
    EXPECT_EQ(t->Text(), "deux\nlignes");
}

// A password box shows its own mask character, as many as typed, and keeps the real
// text in Text only: neither what is painted nor what assistive tools read gives it away.
TEST_F(ControlsTest, PasswordBoxShowsItsMaskCharacter) {
    auto* pass = w->addControl<TextBox>("txtPassword");
    auto* plain = w->addControl<TextBox>("Text2");
    pass->Move(0, 0, 1500, 300);
    plain->Move(0, 600, 1500, 300);
    show();
    for (const char* mask : {"#", "*"}) {
        SCOPED_TRACE(mask);
        pass->setText("");
        pass->setPasswordChar(mask);
        type("txtPassword", "abc");
        EXPECT_EQ(pass->Text(), "abc");
        const QString shown = QString(3, QChar::fromLatin1(*mask));
        EXPECT_EQ(static_cast<QLineEdit*>(pass->editor())->displayText(), shown);
        plain->setText(shown);
        EXPECT_EQ(pass->editor()->grab().toImage(), plain->editor()->grab().toImage());
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(pass->editor());
        ASSERT_NE(acc, nullptr);
        EXPECT_FALSE(acc->text(QAccessible::Value).contains("abc"));
        EXPECT_FALSE(acc->text(QAccessible::Name).contains("abc"));
    }
    pass->setPasswordChar("");
    EXPECT_EQ(static_cast<QLineEdit*>(pass->editor())->displayText(), "abc");
}

TEST_F(ControlsTest, MouseEventsAreInTwipsAndStayWithTheControlHit) {
    auto* p = w->addControl<PictureBox>("Picture1");
    p->Move(0, 0, 6000, 4500);
    auto* zone = new Image(p, "ImgBorne");  // no picture: an invisible click zone
    zone->Move(1500, 1500, 300, 300);
    std::vector<std::string> ev;
    auto rec = [&ev](const char* what) {
        return [&ev, what](int b, int s, float x, float y) {
            ev.push_back(std::string(what) + std::to_string(b) + "," + std::to_string(s) + ":" + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
    };
    p->MouseDown = rec("P");
    zone->MouseDown = rec("Z");
    zone->MouseUp = rec("U");
    zone->Click = [&] { ev.push_back("click"); };
    show();
    clickAt("ImgBorne", 150, 75);
    mouseDown("Picture1", 3000, 600, 2);
    EXPECT_EQ(ev, (std::vector<std::string>{"Z1,0:150,75", "U1,0:150,75", "click", "P2,0:3000,600"}));
    zone->setVisible(false);
    EXPECT_FALSE(canClick("ImgBorne"));

    // A disabled zone under a real mouse: none of its handlers run, whatever the button.
    zone->setVisible(true);
    zone->setEnabled(false);
    ev.clear();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(zone->widget(), b, {}, QPoint(5, 5));
        QTest::mouseDClick(zone->widget(), b, {}, QPoint(5, 5));
    }
    for (const std::string& e : ev) EXPECT_NE(e.front(), 'Z') << e;
    EXPECT_TRUE(std::find(ev.begin(), ev.end(), "click") == ev.end());
    EXPECT_TRUE(std::find_if(ev.begin(), ev.end(), [](const std::string& e) { return e.front() == 'U'; }) == ev.end());
}

TEST_F(ControlsTest, ImageTakesThePictureSizeUnlessStretched) {
    auto* i = w->addControl<Image>("Image1");
    i->setPicture(solid(20, 10, Qt::red));
    EXPECT_EQ(i->Width(), 300);
    EXPECT_EQ(i->Height(), 150);
    i->setStretch(true);
    i->Move(0, 0, 1500, 1500);
    i->setPicture(solid(20, 10, Qt::green));
    EXPECT_EQ(i->Width(), 1500);
    EXPECT_EQ(i->grab().toImage().pixelColor(90, 90), QColor(Qt::green));
}

TEST_F(ControlsTest, MenuOpeningFiresTheTopEntryFirst) {
    auto* top = new Menu(w, "MenuExercices", "&Exercices");
    auto* ex1 = top->add("M_Ex1", "1 - Etude simple allumage");
    top->addSeparator();
    auto* ex2 = top->add("M_Ex2", "2 - Câblage");
    std::vector<std::string> ev;
    top->Click = [&] {
        ev.push_back("open");
        ex2->setEnabled(true);  // the menu sets its entries as it opens
    };
    ex1->Click = [&] { ev.push_back("ex1"); };
    ex2->Click = [&] { ev.push_back("ex2"); };
    ex2->setEnabled(false);
    show();
    chooseMenu("M_Ex1");
    chooseMenu("M_Ex2");
    EXPECT_EQ(ev, (std::vector<std::string>{"open", "ex1", "open", "ex2"}));
    top->setEnabled(false);
    EXPECT_FALSE(ex1->choose());
    EXPECT_EQ(top->entries().size(), 3u);
    EXPECT_EQ(ex1->action()->text(), "1 - Etude simple allumage");
    // The separator is a bare line: a text would show beside it.
    Menu* separation = top->entries()[1];
    EXPECT_TRUE(separation->action()->isSeparator());
    EXPECT_TRUE(separation->action()->text().isEmpty());
    EXPECT_EQ(separation->Caption(), "-");
    EXPECT_FALSE(separation->choose());
}

// An entry chosen without its drop-down having opened (a screen reader's Press on it)
// is chosen as a user chooses it: the drop-down's Click first, which may set the entry
// up or refuse it, then the entry's own. Chosen in the opened list, the list's Click
// has run as it opened and runs no second time.
TEST_F(ControlsTest, MenuEntryPressedWithoutItsListFiresTheListFirst) {
    auto* top = new Menu(w, "MenuExercices", "&Exercices");
    auto* ex1 = top->add("M_Ex1", "1 - Etude simple allumage");
    auto* ex2 = top->add("M_Ex2", "2 - Câblage");
    std::vector<std::string> ev;
    bool ex2Permis = true;
    top->Click = [&] {
        ev.push_back("open");
        ex2->setEnabled(ex2Permis);
    };
    ex1->Click = [&] { ev.push_back("ex1"); };
    ex2->Click = [&] { ev.push_back("ex2"); };
    show();
    w->activateWindow();
    QCoreApplication::processEvents();
    auto presser = [&](Menu* m) {
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(top->menu());
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->childCount(); ++i)
            if (QAccessibleInterface* c = liste->child(i); c && c->text(QAccessible::Name) == m->Caption())
                return c->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ADD_FAILURE() << "no accessible entry " << m->Caption().toStdString();
    };
    presser(ex1);
    ex2Permis = false;
    presser(ex2);  // the list's Click disables it: it does not act
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(ev, (std::vector<std::string>{"open", "ex1", "open"}));

    ev.clear();
    ex2Permis = true;
    QMenuBar* bar = w->MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top->action()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), top->menu());
    QTest::mouseClick(top->menu(), Qt::LeftButton, {}, top->menu()->actionGeometry(ex2->action()).center());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    presser(ex1);  // the list has closed since: opened again for this choice
    EXPECT_EQ(ev, (std::vector<std::string>{"open", "ex2", "open", "ex1"}));
}

// A real click, or the keyboard, on a menu-bar entry without sub-entries acts at once:
// no empty drop-down opens. An entry with sub-entries still opens its list.
TEST_F(ControlsTest, MenuBarEntryWithoutSubEntriesActsWhenChosen) {
    auto* quitter = new Menu(w, "MenuQuitter", "&Quitter");
    auto* aide = new Menu(w, "MenuAide", "?");
    aide->add("MenuApropos", "A propos");
    int quits = 0, opens = 0;
    quitter->Click = [&] { ++quits; };
    aide->Click = [&] { ++opens; };
    EXPECT_EQ(quitter->menu(), nullptr);
    ASSERT_NE(aide->menu(), nullptr);
    show();
    w->activateWindow();
    QCoreApplication::processEvents();  // the window system makes it active: shortcuts reach it
    QMenuBar* bar = w->MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(quitter->action()).center());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(w, Qt::Key_Q, Qt::AltModifier);  // the access letter
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    chooseMenu("MenuQuitter");
    EXPECT_EQ(quits, 3);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(aide->action()).center());
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), aide->menu());
    aide->menu()->close();
    EXPECT_EQ(quits, 3);
}

TEST_F(ControlsTest, ToolbarDispatchesByKeyAndStatusPanelsShowTheClock) {
    struct Frame1 : MdiForm {};
    auto& fr = Default<Frame1>();
    auto* images = new ImageList(&fr, "ImageList1");
    images->Add("supprimer", solid(16, 16, Qt::red));
    auto* bar = fr.addControl<Toolbar>("Toolbar1");
    bar->setImageList(images);
    bar->Add("FERMER", "&Fermer  ", "supprimer", "Sortir");
    bar->Add("SUITE", "&Suite  ", "", "Continuer");
    auto* status = fr.addControl<StatusBar>("StatusBar1");
    status->AddPanel(Panel::sbrDate);
    auto* name = status->AddPanel(Panel::sbrText, "Nom", 1440);
    name->Key = "Nom";
    status->AddPanel(Panel::sbrCaps, "", 510)->setPicture(solid(16, 16, Qt::yellow));
    QStringList keys;
    bar->ButtonClick = [&](ToolbarButton& b) {
        keys << b.Key();
        b.setEnabled(false);
    };
    fr.Move(0, 0, 12000, 9000);
    fr.Show();
    bar->Buttons("SUITE")->setEnabled(false);
    click("FERMER");
    EXPECT_FALSE(canClick("SUITE"));
    EXPECT_EQ(keys, QStringList{"FERMER"});
    EXPECT_FALSE(bar->Buttons(1)->Enabled());
    EXPECT_EQ(bar->Buttons(2)->Caption(), "&Suite  ");
    EXPECT_EQ(status->Panels(1)->Text(), "05/01/2026");
    EXPECT_EQ(status->Panels("Nom")->Text(), "Nom");
    EXPECT_EQ(status->Panels(3)->Text(), "Maj");
    EXPECT_EQ(name->Width(), 1440);
    // The client area lies between the tool bar and the status bar.
    EXPECT_EQ(fr.clientArea()->y(), bar->height());
    EXPECT_EQ(fr.clientArea()->geometry().bottom() + 1, status->y());
    EXPECT_EQ(fr.ScaleHeight(), PixelsToTwips(fr.height() - bar->height() - status->height()));
}

// The face and "Maj" share a panel 510 twips wide: the whole picture and the whole
// word are drawn, the word after the picture and inside the panel.
TEST_F(ControlsTest, NarrowStatusPanelShowsItsPictureAndItsWholeText) {
    auto* status = w->addControl<StatusBar>("StatusBar1");
    Panel* maj = status->AddPanel(Panel::sbrCaps, "", 510);
    maj->setBevel(0);
    maj->setPicture(solid(16, 16, Qt::yellow));
    Panel* wide = status->AddPanel(Panel::sbrCaps, "", 2000);
    wide->setBevel(0);
    wide->setPicture(solid(16, 16, Qt::yellow));
    show();
    // Columns holding ink (dark text pixels) and picture pixels.
    auto columns = [](const QImage& img, auto pred) {
        std::vector<int> cols;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (pred(img.pixelColor(x, y))) {
                    cols.push_back(x);
                    break;
                }
        return cols;
    };
    auto ink = [](QColor c) { return c.lightness() < 110; };
    auto yellow = [](QColor c) { return c == QColor(Qt::yellow); };
    const QImage narrow = maj->grab().toImage(), full = wide->grab().toImage();
    ASSERT_EQ(narrow.width(), 34);
    EXPECT_EQ(columns(narrow, yellow).size(), 16u);
    const auto inkNarrow = columns(narrow, ink), inkFull = columns(full, ink);
    ASSERT_FALSE(inkNarrow.empty());
    EXPECT_GT(inkNarrow.front(), columns(narrow, yellow).back());
    EXPECT_LT(inkNarrow.back(), narrow.width() - 1);  // the word ends inside the panel
    // The "j" is there: its descender reaches as low as with room to spare ("Ma" has none).
    auto lowestInk = [&](const QImage& img) {
        for (int y = img.height() - 1; y >= 0; --y)
            for (int x = 0; x < img.width(); ++x)
                if (ink(img.pixelColor(x, y))) return y;
        return -1;
    };
    EXPECT_EQ(lowestInk(narrow), lowestInk(full));
    const int spanNarrow = inkNarrow.back() - inkNarrow.front() + 1, spanFull = inkFull.back() - inkFull.front() + 1;
    EXPECT_GE(spanNarrow * 4, spanFull * 3) << "drawn " << spanNarrow << " px wide, " << spanFull << " with room to spare";
    grab(*w, "status_panel_maj.png");
}

TEST_F(ControlsTest, ShapeAndLinePaintTheirFigures) {
    auto* s = w->addControl<Shape>("Shape1");
    s->Move(0, 0, 1500, 1500);
    s->setShape(3);
    s->setFillStyle(0);
    s->setFillColor(QBColor(10));
    s->setBorderColor(QBColor(0));
    auto* ln = w->addControl<LineControl>("Line1");
    ln->setEnds(3000, 150, 3000, 1500);
    ln->setBorderColor(QBColor(12));
    ln->setBorderWidth(2);
    w->setBackColor(QBColor(15));
    show();
    const QImage img = w->GrabClient();
    EXPECT_EQ(img.pixelColor(50, 50), QBColor(10));  // inside the circle
    EXPECT_EQ(img.pixelColor(3, 3), QBColor(15));    // outside it
    EXPECT_EQ(img.pixelColor(200, 50), QBColor(12));
}

TEST_F(ControlsTest, ScrollBarValueFiresChange) {
    auto* h = w->addControl<HScrollBar>("HScroll1");
    h->setMin(0);
    h->setMax(100);
    h->setLargeChange(10);
    std::vector<int> seen;
    h->Change = [&] { seen.push_back(h->Value()); };
    h->setValue(40);
    h->setValue(40);
    h->setValue(250);  // held within Min..Max
    EXPECT_EQ(seen, (std::vector<int>{40, 100}));
}

TEST_F(ControlsTest, ControlsAddedToAShownWindowCanBeUsedAtOnce) {
    show();
    auto* t = w->addControl<TextBox>("Text1");
    t->Move(0, 0, 1500, 300);
    type("Text1", "abc");
    EXPECT_EQ(t->Text(), "abc");
    EXPECT_TRUE(t->editor()->isVisible());
    auto* bar = w->addControl<Toolbar>("Toolbar1");
    bar->Add("AIDE", "&Aide  ");
    EXPECT_TRUE(canClick("AIDE"));
}

// The focus given to a text box lands in its editor: typed keys go there, its text is
// selected where the window selects it, Tab follows the window's order. GotFocus runs
// when the focus comes to the box, also while the window is not the active one, and not
// again when the window merely comes back to the front.
TEST_F(ControlsTest, TextBoxFocusLandsInItsEditor) {
    auto* nom = w->addControl<TextBox>("txtNom");
    auto* code = w->addControl<TextBox>("txtCode");
    nom->Move(0, 0, 2000, 300);
    code->Move(0, 600, 2000, 300);
    QWidget::setTabOrder(nom, code);
    std::vector<std::string> ev;
    for (auto [b, n] : {std::pair{nom, "nom"}, std::pair{code, "code"}}) {
        b->GotFocus = [&ev, n = std::string(n)] { ev.push_back("+" + n); };
        b->LostFocus = [&ev, n = std::string(n)] { ev.push_back("-" + n); };
    }
    code->setText("abc");
    code->SetFocus();  // before the window shows: at once, once
    EXPECT_EQ(ev, (std::vector<std::string>{"+code"}));
    code->setSelStart(0);
    code->setSelLength(3);
    show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), code->editor());
    EXPECT_EQ(focused(), code);
    EXPECT_EQ(static_cast<QLineEdit*>(code->editor())->selectedText(), "abc");
    EXPECT_EQ(ev.size(), 1u);
    typeKeys("xy");  // the selection is replaced
    EXPECT_EQ(code->Text(), "xy");

    nom->SetFocus();
    typeKeys("Dupont\t");
    EXPECT_EQ(nom->Text(), "Dupont");
    EXPECT_EQ(focused(), code);
    EXPECT_EQ(ev, (std::vector<std::string>{"+code", "-code", "+nom", "-nom", "+code"}));

    auto& other = Default<ControlsTest::Win2>();
    other.Show();
    QCoreApplication::processEvents();
    w->Show();
    w->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(focused(), code);
    EXPECT_EQ(ev.size(), 5u) << "coming back to the window is no new focus";
}

// A window that a menu title opens as its list opens (the sign-in under "Exercices")
// has the keyboard once the list closes, although the window system gives it back to
// the menu's window then.
TEST_F(ControlsTest, WindowOpenedByAMenuTitleHasTheKeyboardOnceTheListCloses) {
    auto* top = new Menu(w, "MenuExercices", "Exercices");
    top->add("M_Ex1", "1 - Etude simple allumage");
    auto& connexion = Default<ControlsTest::Win2>();
    top->Click = [&] { connexion.Show(); };
    show();
    w->activateWindow();
    QCoreApplication::processEvents();
    QMenuBar* bar = w->MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top->action()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), top->menu());
    ASSERT_TRUE(connexion.isVisible());
    top->menu()->close();
    w->activateWindow();
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &connexion);
}
