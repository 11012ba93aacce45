// A save that finds its file's lock held by another post waits for it, up to seconds:
// meanwhile the program shows that it is busy, repaints and answers what a screen reader
// reads, and nothing else acts.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

#include "platform/Accessibility.h"
#include "platform/Pump.h"
#include "platform/Records.h"
#include "support/Harness.h"

namespace {

// The real pump, as the program runs, and a file whose lock another post holds.
struct AttenteVerrouTest : test::AppTest {
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("G.TZ2"));
    std::optional<QLockFile> autrePoste;
    void SetUp() override {
        AppTest::SetUp();
        plat::Pump::instance().setVirtualClock(nullptr);
        ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral(".en-cours")));
        autrePoste.emplace(plat::CheminVerrou(f));
        ASSERT_TRUE(autrePoste->tryLock(0));
    }
    void TearDown() override {
        plat::setCrochetVerrou({});
        AppTest::TearDown();
    }
};

// A window that counts how often it is painted.
struct FenetrePeinte : QWidget {
    int peintures = 0;
    void paintEvent(QPaintEvent*) override {
        ++peintures;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

// What the program showed and did while its save waited.
struct Pendant {
    std::optional<Qt::CursorShape> curseur;
    bool repeinte = false;
    int tics = -1;
    bool planifiee = false;
};

// The toolkit's bridge to the accessibility bus, noting the calls it answers.
struct PontNote : QDBusVirtualObject {
    QStringList appels;
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& m, const QDBusConnection&) override {
        appels << m.member();
        return true;
    }
};

QDBusMessage appel(const QString& interface, const QString& membre) {
    return QDBusMessage::createMethodCall(QStringLiteral(":1.7"), QStringLiteral("/org/a11y/atspi/accessible/12"),
                                          interface, membre);
}

}  // namespace

// As the program runs: the save waits in the handler that asked it, until
// the other post lets the lock go (here once the window has been painted again). During
// the wait the cursor is the wait cursor, the window repaints, and neither a timer's tick
// nor a scheduled action runs; they run after the save, which goes through.
TEST_F(AttenteVerrouTest, ASaveWaitingForALockShowsItRepaintsAndLetsNothingElseAct) {
    plat::Pump& pump = plat::Pump::instance();
    FenetrePeinte fenetre;
    fenetre.resize(60, 40);
    fenetre.show();
    plat::Timer minuterie;
    minuterie.setInterval(1);
    int tics = 0;
    minuterie.onTimer = [&] { ++tics; };
    bool planifiee = false;
    pump.scheduleIn(0, [&] { planifiee = true; });

    Pendant pendant;
    int ticsAuDebut = -1;
    QTimer guetteur;  // the other post, which ends its save once the waiting one has repainted
    guetteur.setInterval(1);
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (fenetre.peintures == 0) return;
        if (const QCursor* c = QGuiApplication::overrideCursor()) pendant.curseur = c->shape();
        pendant.repeinte = true;
        pendant.tics = tics;
        pendant.planifiee = planifiee;
        guetteur.stop();
        autrePoste->unlock();
    });
    plat::setCrochetVerrou([&](const QString&) {
        ticsAuDebut = tics;
        fenetre.peintures = 0;
        fenetre.update();
        guetteur.start();
    });

    EXPECT_TRUE(plat::EcrireEnregistrement(f, 4, 1, "aaaa").ok);
    EXPECT_TRUE(pendant.repeinte);
    EXPECT_EQ(pendant.curseur, Qt::WaitCursor);
    EXPECT_EQ(pendant.tics, ticsAuDebut);
    EXPECT_FALSE(pendant.planifiee);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // What was held back runs once the save is over.
    ASSERT_TRUE(runUntil([&] { return planifiee && tics > ticsAuDebut; }, 1000));
}

// While a save waits for the lock, a screen reader reads at once (names, states, a value), but
// what it asks to do (a press, the focus, a value set) waits as a click does: it is made once
// the save is over, in the order it was asked, and what comes after goes through at once.
TEST_F(AttenteVerrouTest, AScreenReaderReadsDuringTheWaitAndWhatItAsksToDoWaitsForTheSave) {
    PontNote pont;
    QDBusVirtualObject* relais = plat::interne::relaisLecteur(&pont);
    const QDBusConnection bus(QStringLiteral("aucun"));
    const QString action = QStringLiteral("org.a11y.atspi.Action"), proprietes = QStringLiteral("org.freedesktop.DBus.Properties");
    QStringList pendant;
    plat::setCrochetVerrou([&](const QString&) {
        QTimer::singleShot(0, [&] {  // the screen reader, while the save waits
            for (const auto& [interface, membre] : {std::pair{action, QStringLiteral("DoAction")},
                                                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetName")},
                                                    {QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GrabFocus")},
                                                    {proprietes, QStringLiteral("Get")},
                                                    {proprietes, QStringLiteral("Set")},
                                                    {action, QStringLiteral("GetActions")}})
                relais->handleMessage(appel(interface, membre), bus);
            pendant = pont.appels;
            autrePoste->unlock();
        });
    });

    EXPECT_TRUE(plat::EcrireEnregistrement(f, 4, 1, "aaaa").ok);
    EXPECT_EQ(pendant, QStringList({"GetName", "Get", "GetActions"}));
    ASSERT_TRUE(runUntil([&] { return pont.appels.size() == 6; }, 1000));
    EXPECT_EQ(pont.appels, QStringList({"GetName", "Get", "GetActions", "DoAction", "GrabFocus", "Set"}));
    relais->handleMessage(appel(action, QStringLiteral("DoAction")), bus);
    EXPECT_EQ(pont.appels.size(), 7);
}
