// What a screen reader says of the room's temperature box besides its name and value:
// the unit of the value, its range and what the temperature acts on.
#include <QAccessible>

#include "HeatingFixture.h"

using namespace heating;
using heating::test_support::HeatingTest;

namespace {

TEST_F(HeatingTest, TheTemperatureBoxStatesItsUnitAndWhatItActsOn) {
    bool vu = false;
    at(100, [&] {
        vu = true;
        Ex9_Chauffage& f = *plat::Existing<Ex9_Chauffage>();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.Text1->editor());
        ASSERT_TRUE(a);
        const QString d = a->text(QAccessible::Description);
        const QString attendus[] = {QStringLiteral("degrés Celsius"),
                                    QStringLiteral("de %1 à %2").arg(kTemperatureMin).arg(kTemperatureMax),
                                    QStringLiteral("thermostats"), QStringLiteral("15 °C"), QStringLiteral("20 °C")};
        for (const QString& mot : attendus) EXPECT_TRUE(d.contains(mot)) << mot.toStdString() << " in: " << d.toStdString();
        fermer();
    });
    DemanderExercice(9);
    runUntil([] { return !plat::IsLoaded<Ex9_Chauffage>(); }, 10000);
    EXPECT_TRUE(vu);
}

}  // namespace
