// Each device image of the heating study lies exactly over its device on the diagram.
// A picture shared by several devices (one breaker closed, one switch on...) is cut from
// one place of the drawing; every device it is laid on must be drawn there the same way,
// stroke for stroke, or the picture shows a device beside the one it replaces.
#include <QFile>
#include <QRegularExpression>

#include "HeatingFixture.h"
#include "Legendes.h"

using heating::test_support::HeatingTest;

namespace {

// Where a picture of the program folder is cut from the diagram, and in which state.
struct Decoupe {
    QRectF zone;
    QString famille, etat;  // "disj", "ferme"
};

Decoupe DecoupeDe(const QString& image) {
    QFile liste(legendes::Source(QStringLiteral("heating/manifest.txt")));
    EXPECT_TRUE(liste.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression ligne(QStringLiteral(R"(^ImgCha/%1\s+heating/schema\.svg\s+\S+\s+(\w+)=(\w+)\s+vx=(\d+) vy=(\d+) vw=(\d+) vh=(\d+))")
                                       .arg(QRegularExpression::escape(image)));
    for (const QString& l : QString::fromUtf8(liste.readAll()).split(u'\n'))
        if (const auto m = ligne.match(l); m.hasMatch())
            return {QRectF(m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(), m.captured(6).toDouble()),
                    m.captured(1), m.captured(2)};
    ADD_FAILURE() << image.toStdString() << " is not cut from the diagram";
    return {};
}

bool DansEtat(const legendes::Variantes& v, const Decoupe& d) { return v.value(d.famille).contains(d.etat); }

QRectF Zone(const plat::Image& im) { return QRectF(im.Left(), im.Top(), im.Width(), im.Height()); }

}  // namespace

TEST_F(HeatingTest, EachDeviceImageLiesOverItsDevice) {
    heating::Ex9_Chauffage& f = plat::Default<heating::Ex9_Chauffage>();
    std::vector<std::pair<plat::Image*, const char*>> images{{f.ImgTh15, "Th15.jpg"}, {f.ImgTh20, "Th20.jpg"}, {f.ImgCon, "ConF.jpg"}};
    const char* const parAppareil[] = {"DF.jpg", "CF.jpg", "DF.jpg", "DF.jpg", "DF.jpg", "DF.jpg", "IntF.jpg",
                                       "IntF.jpg", "IntF.jpg", "IntF.jpg", "ThConv.jpg", "ThConv.jpg", "ThConv.jpg", "ThConv.jpg"};
    static_assert(std::size(parAppareil) == heating::kNbAppareils);
    for (int i = 0; i < heating::kNbAppareils; ++i) images.push_back({f.ImgAppareils[size_t(i)], parAppareil[i]});
    for (plat::Image* im : f.ImgResConv) images.push_back({im, "ResConv1.jpg"});

    const legendes::Dessin schema = legendes::Lire(QStringLiteral("heating/schema.svg"));
    for (const auto& [im, image] : images) {
        SCOPED_TRACE(im->objectName().toStdString() + " showing " + image);
        const Decoupe d = DecoupeDe(QString::fromLatin1(image));
        const QRectF ici = Zone(*im);
        ASSERT_EQ(ici.size(), d.zone.size());
        const QPointF decalage = ici.topLeft() - d.zone.topLeft();
        // The strokes and filled shapes of the picture's state, moved to the image's place.
        int formes = 0;
        for (const legendes::Trait& t : schema.traits) {
            if (!DansEtat(t.variantes, d) || !d.zone.contains(t.ligne.p1()) || !d.zone.contains(t.ligne.p2())) continue;
            ++formes;
            const QLineF voulu = t.ligne.translated(decalage);
            const bool trouve = std::any_of(schema.traits.begin(), schema.traits.end(), [&](const legendes::Trait& u) {
                return DansEtat(u.variantes, d) && QLineF(u.ligne.p1(), voulu.p1()).length() < 1 &&
                       QLineF(u.ligne.p2(), voulu.p2()).length() < 1 && u.largeur == t.largeur;
            });
            EXPECT_TRUE(trouve) << "no stroke from (" << voulu.x1() << ", " << voulu.y1() << ") to (" << voulu.x2() << ", "
                                << voulu.y2() << ") under the image";
        }
        for (const legendes::Cadre& c : schema.cadres) {
            if (!DansEtat(c.variantes, d) || !d.zone.contains(c.rect)) continue;
            ++formes;
            const QRectF voulu = c.rect.translated(decalage);
            EXPECT_TRUE(std::any_of(schema.cadres.begin(), schema.cadres.end(), [&](const legendes::Cadre& u) {
                return DansEtat(u.variantes, d) && QLineF(u.rect.topLeft(), voulu.topLeft()).length() < 1 && u.rect.size() == voulu.size();
            })) << "no shape at (" << voulu.x() << ", " << voulu.y() << ") under the image";
        }
        EXPECT_GT(formes, 0) << "the picture shows no device in its state";
    }
}
