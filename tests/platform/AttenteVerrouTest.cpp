// A save that finds its file's lock held by another post waits for it, up to seconds:
// meanwhile the program shows that it is busy and repaints, and nothing else acts.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "platform/Pump.h"
#include "platform/Records.h"
#include "support/Harness.h"

namespace {

struct AttenteVerrouTest : test::AppTest {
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

}  // namespace

// The real pump, as the program runs: the save waits in the handler that asked it, until
// the other post lets the lock go (here once the window has been painted again). During
// the wait the cursor is the wait cursor, the window repaints, and neither a timer's tick
// nor a scheduled action runs; they run after the save, which goes through.
TEST_F(AttenteVerrouTest, ASaveWaitingForALockShowsItRepaintsAndLetsNothingElseAct) {
    plat::Pump& pump = plat::Pump::instance();
    pump.setVirtualClock(nullptr);
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("G.TZ2"));
    ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral(".en-cours")));
    QLockFile autrePoste(plat::CheminVerrou(f));
    ASSERT_TRUE(autrePoste.tryLock(0));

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
        autrePoste.unlock();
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
