// The heating drawings as a trainer reads them: no caption touches another, no device
// picture of the study cuts through a caption, the drawings name the supply and the
// contactor's terminals as the lessons' texts do, the wiring board shows its breakers'
// state, and green-and-yellow is the earth's and only the earth's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "Legendes.h"
#include "exercises/common/Cablage.h"
#include "exercises/heating/Planche.h"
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

namespace {

// The text of the element `id` of the SVG file at `chemin` (under assets/).
QString TexteDe(const QString& chemin, const QString& id) {
    QFile f(legendes::Source(chemin));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&f);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(QLatin1String("id")) == id)
            return xml.readElementText(QXmlStreamReader::IncludeChildElements);
    return {};
}

bool Vert(const QColor& c) {
    return c.isValid() && c.hslHue() >= 80 && c.hslHue() <= 150 && c.hslSaturationF() >= 0.35 && c.lightnessF() >= 0.12 &&
           c.lightnessF() <= 0.75;
}
bool Jaune(const QColor& c) {
    return c.isValid() && c.hslHue() >= 40 && c.hslHue() <= 65 && c.hslSaturationF() >= 0.6 && c.lightnessF() >= 0.35 &&
           c.lightnessF() <= 0.65;
}

}  // namespace

// The wiring board shows each breaker as the board has it: open, its handle at the bottom
// of its slot and "O" in its window (closed: at the top and "I"). The trainee sees that
// the circuits behind them are dead.
TEST(HeatingDrawings, TheBoardShowsEachBreakersState) {
    const QString planche = QStringLiteral("heating/planche.svg");
    QSvgRenderer svg(legendes::Source(planche));
    ASSERT_TRUE(svg.isValid());
    for (int k = 1; k <= heating::kNbDisjoncteurs; ++k) {
        SCOPED_TRACE(k);
        auto cadre = [&](const char* nom) {
            const QString id = QString::fromLatin1(nom) + QString::number(k);
            EXPECT_TRUE(svg.elementExists(id)) << id.toStdString();
            return svg.boundsOnElement(id);
        };
        const QRectF module = cadre("disjoncteur"), fente = cadre("fente"), manette = cadre("manette"), etat = cadre("etat");
        EXPECT_TRUE(module.contains(fente));
        EXPECT_TRUE(fente.contains(manette));
        EXPECT_TRUE(module.contains(etat));
        const bool ferme = heating::kDisjoncteursFermes[static_cast<size_t>(k - 1)];
        EXPECT_EQ(manette.center().y() < fente.center().y(), ferme);
        EXPECT_EQ(TexteDe(planche, QStringLiteral("etat%1").arg(k)), ferme ? QStringLiteral("I") : QStringLiteral("O"));
    }
}

// Green-and-yellow is the protective conductor's colour and no other's. In the heating
// drawings and the thermostat and contactor pictures, green shows only as an earth
// conductor striped with yellow over its whole run, in the colours the boards draw the
// earth conductors laid; no caption, mark or shape is green, and no other conductor is
// striped yellow.
TEST(HeatingDrawings, OnlyTheEarthIsGreenAndYellow) {
    int terres = 0;
    for (const char* dossier : {"heating", "thermostat_contactor"}) {
        const QStringList dessins = QDir(legendes::Source(QString::fromLatin1(dossier))).entryList({QStringLiteral("*.svg")});
        ASSERT_FALSE(dessins.isEmpty());
        for (const QString& nom : dessins) {
            const QString chemin = QString::fromLatin1(dossier) + u'/' + nom;
            SCOPED_TRACE(chemin.toStdString());
            QFile f(legendes::Source(chemin));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            std::vector<QColor> traits{QColor()};  // the stroke each open element inherits
            QMap<QString, QSet<QString>> rayures;  // a run's geometry -> "vert", "jaune"
            while (!xml.atEnd()) {
                const auto jeton = xml.readNext();
                if (jeton == QXmlStreamReader::EndElement) {
                    traits.pop_back();
                    continue;
                }
                if (jeton != QXmlStreamReader::StartElement) continue;
                const QXmlStreamAttributes a = xml.attributes();
                const QColor fond = QColor::fromString(a.value(QLatin1String("fill")).toString());
                QColor trait = traits.back();
                if (a.hasAttribute(QLatin1String("stroke"))) trait = QColor::fromString(a.value(QLatin1String("stroke")).toString());
                traits.push_back(trait);
                const QString element = xml.name().toString();
                EXPECT_FALSE(Vert(fond)) << element.toStdString() << " filled " << fond.name().toStdString();
                QString geometrie;
                for (const char* g : {"points", "d", "x1", "y1", "x2", "y2"}) geometrie += a.value(QLatin1String(g)).toString() + u' ';
                const bool trace = element == QLatin1String("polyline") || element == QLatin1String("line") ||
                                   element == QLatin1String("path");
                if (Vert(trait) && element != QLatin1String("g")) {
                    EXPECT_TRUE(trace) << element.toStdString() << " drawn green";
                    EXPECT_EQ(trait, exercises::kVertTerre) << trait.name().toStdString();
                    rayures[geometrie] << QStringLiteral("vert");
                }
                if (Jaune(trait) && trace && a.hasAttribute(QLatin1String("stroke-dasharray"))) {
                    EXPECT_EQ(trait, exercises::kJauneTerre) << trait.name().toStdString();
                    rayures[geometrie] << QStringLiteral("jaune");
                }
            }
            for (auto it = rayures.cbegin(); it != rayures.cend(); ++it) {
                EXPECT_EQ(it.value().size(), 2) << "a run " << QStringList(it.value().begin(), it.value().end()).join(' ').toStdString()
                                                << " alone: " << it.key().toStdString();
                terres += it.value().size() == 2;
            }
        }
    }
    EXPECT_GE(terres, 1);  // the board's supply earth
}
