// The heating drawings as a trainer reads them: no caption touches another, no device
// picture of the study cuts through a caption, and the drawings name the supply and the
// contactor's terminals as the lessons' texts do.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "Legendes.h"
#include "resources/StringTable.h"

namespace {

using legendes::Legende;

// The rectangles (twips of the diagram) that the study's device pictures are cut from,
// as the program folder's list gives them.
std::vector<std::pair<QString, QRectF>> Decoupes() {
    std::vector<std::pair<QString, QRectF>> decoupes;
    QFile liste(legendes::Source(QStringLiteral("heating/manifest.txt")));
    EXPECT_TRUE(liste.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression ligne(QStringLiteral(R"(^(\S+)\s+heating/schema\.svg\s.*vx=(\d+) vy=(\d+) vw=(\d+) vh=(\d+))"));
    for (const QString& l : QString::fromUtf8(liste.readAll()).split(u'\n')) {
        const auto m = ligne.match(l);
        if (m.hasMatch() && m.captured(2) != QLatin1String("0"))
            decoupes.push_back({m.captured(1), QRectF(m.captured(2).toDouble(), m.captured(3).toDouble(),
                                                      m.captured(4).toDouble(), m.captured(5).toDouble())});
    }
    return decoupes;
}

QStringList Textes(const QString& dessin) {
    QStringList t;
    for (const Legende& l : legendes::Lire(dessin).legendes) t << l.texte;
    return t;
}

}  // namespace

// Nothing covers a caption of the room, the study's diagram, the wiring board or the
// banners: no other caption, no conductor or line; on the diagram each caption lies
// wholly inside or wholly outside every device picture, so that a device changing
// state never cuts its letters.
TEST(HeatingDrawings, CaptionsStandClear) {
    for (const char* dessin : {"heating/salle.svg", "heating/schema.svg", "heating/planche.svg", "heating/bandeau.svg"}) {
        SCOPED_TRACE(dessin);
        const legendes::Dessin d = legendes::Lire(QString::fromLatin1(dessin));
        ASSERT_FALSE(d.legendes.empty());
        const QStringList fautes = legendes::Couvertes(d);
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join('\n').toStdString();
    }
    const auto decoupes = Decoupes();
    ASSERT_GE(decoupes.size(), 8u);
    for (const Legende& l : legendes::Lire(QStringLiteral("heating/schema.svg")).legendes)
        for (const auto& [image, zone] : decoupes)
            EXPECT_TRUE(zone.contains(l.encre) || !zone.intersects(l.encre))
                << image.toStdString() << " cuts through \"" << l.texte.toStdString() << "\"";
}

// Every caption of the study's diagram and of the wiring board lies whole inside the
// picture: none is cut by its edge (the supply's N and L at the left).
TEST(HeatingDrawings, CaptionsLieWithinThePicture) {
    const struct {
        const char* dessin;
        QRectF cadre;  // the picture as the program shows it (twips)
    } dessins[] = {{"heating/schema.svg", {0, 0, 9300, 9000}}, {"heating/planche.svg", {0, 0, 10245, 9075}}};
    for (const auto& d : dessins)
        for (const Legende& l : legendes::Lire(QString::fromLatin1(d.dessin)).legendes)
            EXPECT_TRUE(d.cadre.contains(l.encre)) << d.dessin << ": \"" << l.texte.toStdString() << "\" at " << l.encre.x();
}

// A device drawn in one state only (an open blade, a closed one) lies inside the picture
// that shows its other state, a pixel clear of its edges: once the picture covers the
// device, nothing of the state it left shows beside it.
TEST(HeatingDrawings, ADevicesPictureCoversItsOtherState) {
    const legendes::Dessin schema = legendes::Lire(QStringLiteral("heating/schema.svg"));
    const auto decoupes = Decoupes();
    ASSERT_GE(decoupes.size(), 8u);
    for (const legendes::Trait& t : schema.traits) {
        if (t.variantes.isEmpty()) continue;
        const double m = t.largeur / 2;
        const QRectF trace = QRectF(t.ligne.p1(), t.ligne.p2()).normalized().adjusted(-m, -m, m, m);
        for (const auto& [image, zone] : decoupes)
            if (zone.intersects(trace)) {
                EXPECT_TRUE(zone.adjusted(15, 15, -15, -15).contains(trace))
                    << image.toStdString() << ": a stroke from (" << t.ligne.x1() << ", " << t.ligne.y1() << ") to ("
                    << t.ligne.x2() << ", " << t.ligne.y2() << ") reaches its edge";
            }
    }
}

// The diagram's supply is the 220 V of every text, and the wiring board marks the
// contactor's coil and poles exactly as the contactor course names them.
TEST(HeatingDrawings, DrawingsAndTextsAgree) {
    const QRegularExpression tension(QStringLiteral(R"((\d+)\s?V\b)"));
    for (const char* dessin : {"heating/schema.svg", "heating/planche.svg"})
        for (const QString& t : Textes(QString::fromLatin1(dessin)))
            for (auto m = tension.globalMatch(t); m.hasNext();)
                EXPECT_EQ(m.next().captured(1).toStdString(), "220") << dessin << ": " << t.toStdString();
    EXPECT_TRUE(Textes(QStringLiteral("heating/schema.svg")).contains(QStringLiteral("Alimentation 220 V")));

    // The board's marks: the captions that are a terminal mark (A1, 3...).
    const QRegularExpression repere(QStringLiteral(R"(^A?\d$)"));
    QSet<QString> planche;
    for (const QString& t : Textes(QStringLiteral("heating/planche.svg")))
        if (repere.match(t).hasMatch()) planche << t;
    // The marks text 414 names: A1, A2 and the pairs 1-2, 3-4...
    QSet<QString> texte;
    const QRegularExpression nomme(QStringLiteral(R"(\b(A\d|\d)(?:-(\d))?\b)"));
    for (auto m = nomme.globalMatch(LoadResString(414)); m.hasNext();) {
        const auto r = m.next();
        texte << r.captured(1);
        if (!r.captured(2).isEmpty()) texte << r.captured(2);
    }
    auto liste = [](const QSet<QString>& s) {
        QStringList l(s.begin(), s.end());
        l.sort();
        return l.join(' ').toStdString();
    };
    const QSet<QString> attendu{"A1", "A2", "1", "2", "3", "4", "5", "6", "7", "8"};
    EXPECT_EQ(liste(planche), liste(attendu));
    EXPECT_EQ(liste(texte), liste(attendu));
}
