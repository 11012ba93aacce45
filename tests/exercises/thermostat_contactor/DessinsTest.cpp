// The pictures and animations of the thermostat and contactor lessons: in every picture
// and every frame nothing covers a caption, neither another caption (a terminal mark on
// a note) nor a line drawn across it, so that the trainee reads each one.
#include <gtest/gtest.h>

#include <QDir>

#include "../heating/Legendes.h"

TEST(LessonPictures, CaptionsStandClear) {
    const QStringList dessins = QDir(legendes::Source(QStringLiteral("thermostat_contactor"))).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(dessins.size(), 15);
    for (const QString& d : dessins) {
        SCOPED_TRACE(d.toStdString());
        const legendes::Dessin dessin = legendes::Lire(QStringLiteral("thermostat_contactor/") + d);
        ASSERT_FALSE(dessin.legendes.empty());
        const QStringList fautes = legendes::Couvertes(dessin);
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join('\n').toStdString();
    }
}
