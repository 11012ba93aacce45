#pragma once
// The captions and strokes of a drawing, read from its SVG source the way the renderer
// lays them out: each text's ink box and each straight stroke (line, polyline) in the
// drawing's own units (twips for the heating boards, pixels for the lessons' pictures),
// with the variants each is drawn in, its font as given on it or on its groups. Shared by the tests of the heating and contactor
// drawings.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QMap>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace legendes {

// Variant family -> the values an element is drawn for; a family not named: every value.
using Variantes = QMap<QString, QSet<QString>>;

struct Legende {
    QString texte;
    QRectF encre;  // the ink of its letters
    double taille = 0;  // its font size
    bool gras = false;
    Variantes variantes;
};

struct Trait {
    QLineF ligne;
    double largeur = 1;
    Variantes variantes;
};

// A rectangle filled with a solid, not pale, colour: a device's body, a terminal's leg.
struct Cadre {
    QRectF rect;
    Variantes variantes;
};

struct Dessin {
    std::vector<Legende> legendes;
    std::vector<Trait> traits;
    std::vector<Cadre> cadres;
};

inline QString Source(const QString& chemin) { return QStringLiteral(B2_SOURCE_DIR "/assets/") + chemin; }

// The ink box of a text as drawn at (x, y) with its anchor, size and weight, in its family
// (Liberation Sans unless given).
inline QRectF Encre(const QString& texte, double x, double y, double taille, bool gras, const QString& ancrage,
                    const QString& famille = {}) {
    // Metrics taken at eight times the size, for sizes of a few pixels.
    QFont f(famille.isEmpty() ? QStringLiteral("Liberation Sans") : famille);
    f.setPixelSize(qMax(1, qRound(taille * 8)));
    f.setBold(gras);
    const QFontMetricsF fm(f);
    const double avance = fm.horizontalAdvance(texte) / 8;
    const QRectF r = fm.tightBoundingRect(texte);
    const double debut = ancrage == QLatin1String("middle") ? x - avance / 2 : ancrage == QLatin1String("end") ? x - avance : x;
    return QRectF(debut + r.left() / 8, y + r.top() / 8, r.width() / 8, r.height() / 8);
}

// How high the ink of a caption's capital letters and digits stands, their accents left
// out (what a reader needs to make them out); a caption without any: a capital's height
// in its font.
inline double HauteurCapitales(const Legende& l) {
    QString capitales;
    for (const QChar c : l.texte) {
        const QChar base = c.decomposition().isEmpty() ? c : c.decomposition().front();
        if (base.isUpper() || base.isDigit()) capitales += base;
    }
    if (capitales.isEmpty()) capitales = QStringLiteral("H");
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, qRound(l.taille * 8)));
    f.setBold(l.gras);
    return QFontMetricsF(f).tightBoundingRect(capitales).height() / 8;
}

// Every caption and straight stroke of the SVG file at `chemin` (under assets/),
// those of groups moved by translate() included.
inline Dessin Lire(const QString& chemin) {
    Dessin d;
    QFile fichier(Source(chemin));
    if (!fichier.open(QIODevice::ReadOnly)) return d;
    QXmlStreamReader xml(&fichier);
    struct Niveau {
        QPointF decalage;
        double largeur = 1;  // stroke-width, inherited
        bool pale = false;   // a pale stroke (a cable duct) lies under captions as a background
        Variantes variantes;
        // The font of the captions, inherited from a group.
        double taille = 0;
        bool gras = false;
        QString ancrage;
        QString famille;
    };
    std::vector<Niveau> pile{{}};
    auto nombre = [](const QXmlStreamAttributes& a, const char* nom) { return a.value(QLatin1String(nom)).toDouble(); };
    while (!xml.atEnd()) {
        const auto jeton = xml.readNext();
        if (jeton == QXmlStreamReader::EndElement) {
            pile.pop_back();
            continue;
        }
        if (jeton != QXmlStreamReader::StartElement) continue;
        Niveau n = pile.back();
        const QXmlStreamAttributes a = xml.attributes();
        const QString transform = a.value(QLatin1String("transform")).toString();
        if (transform.startsWith(QLatin1String("translate("))) {
            const QStringList v = transform.mid(10).chopped(1).split(QRegularExpression(QStringLiteral("[ ,]+")));
            n.decalage += QPointF(v.value(0).toDouble(), v.value(1).toDouble());
        }
        if (a.hasAttribute(QLatin1String("stroke-width"))) n.largeur = nombre(a, "stroke-width");
        if (a.hasAttribute(QLatin1String("font-size"))) n.taille = nombre(a, "font-size");
        if (a.hasAttribute(QLatin1String("font-weight"))) n.gras = a.value(QLatin1String("font-weight")) == QLatin1String("bold");
        if (a.hasAttribute(QLatin1String("text-anchor"))) n.ancrage = a.value(QLatin1String("text-anchor")).toString();
        if (a.hasAttribute(QLatin1String("font-family")))
            n.famille = a.value(QLatin1String("font-family")).toString().remove(u'\'').trimmed();
        if (a.hasAttribute(QLatin1String("stroke")))
            n.pale = QColor::fromString(a.value(QLatin1String("stroke")).toString()).lightnessF() > 0.85;
        for (const QString& mot : a.value(QLatin1String("variant")).toString().split(u' ', Qt::SkipEmptyParts)) {
            const QString famille = mot.section(u':', 0, 0);
            const QStringList valeurs = mot.section(u':', 1).split(u',');
            const QSet<QString> ici(valeurs.begin(), valeurs.end());
            n.variantes[famille] = n.variantes.contains(famille) ? n.variantes[famille] & ici : ici;
        }
        pile.push_back(n);
        const bool sansTrait = a.value(QLatin1String("stroke")) == QLatin1String("none") || n.pale;
        const QString fond = a.value(QLatin1String("fill")).toString();
        if (xml.name() == QLatin1String("rect") && fond.startsWith(u'#') && QColor::fromString(fond).lightnessF() < 0.85) {
            d.cadres.push_back({QRectF(nombre(a, "x"), nombre(a, "y"), nombre(a, "width"), nombre(a, "height")).translated(n.decalage),
                                n.variantes});
        } else if (xml.name() == QLatin1String("line") && !sansTrait) {
            d.traits.push_back({QLineF(QPointF(nombre(a, "x1"), nombre(a, "y1")) + n.decalage,
                                       QPointF(nombre(a, "x2"), nombre(a, "y2")) + n.decalage),
                                n.largeur, n.variantes});
        } else if (xml.name() == QLatin1String("polyline") && !sansTrait) {
            const QStringList v = a.value(QLatin1String("points")).toString().split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
            for (qsizetype i = 0; i + 3 < v.size(); i += 2)
                d.traits.push_back({QLineF(QPointF(v[i].toDouble(), v[i + 1].toDouble()) + n.decalage,
                                           QPointF(v[i + 2].toDouble(), v[i + 3].toDouble()) + n.decalage),
                                    n.largeur, n.variantes});
        } else if (xml.name() == QLatin1String("text")) {
            Legende l;
            l.taille = n.taille;
            l.gras = n.gras;
            l.variantes = n.variantes;
            const double x = nombre(a, "x") + n.decalage.x(), y = nombre(a, "y") + n.decalage.y();
            const bool gras = n.gras;
            const QString ancrage = n.ancrage, famille = n.famille;
            l.texte = xml.readElementText();  // reads to the text's end element
            pile.pop_back();
            if (l.texte.trimmed().isEmpty()) continue;
            l.encre = Encre(l.texte, x, y, l.taille, gras, ancrage, famille);
            d.legendes.push_back(l);
        }
    }
    return d;
}

// Two elements can be seen in the same picture: no family of variants keeps them apart.
inline bool Ensemble(const Variantes& a, const Variantes& b) {
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.contains(it.key()) && !it.value().intersects(b[it.key()])) return false;
    return true;
}

// A straight stroke of the given width, with the butt ends SVG gives it, crosses the
// rectangle.
inline bool Traverse(const QLineF& l, double largeur, const QRectF& r) {
    QPainterPath trace(l.p1());
    trace.lineTo(l.p2());
    QPainterPathStroker trait;
    trait.setWidth(largeur);
    trait.setCapStyle(Qt::FlatCap);
    return trait.createStroke(trace).intersects(r);
}

// What covers a caption of the drawing, one line each: another caption whose letters
// come closer than a tenth of the smaller font size, a stroke that comes closer to its
// letters than a twentieth of its size, or a filled shape whose edge runs through them
// (a caption lies on a shape or beside it, never across its edge).
inline QStringList Couvertes(const Dessin& d) {
    QStringList fautes;
    const auto& l = d.legendes;
    for (size_t i = 0; i < l.size(); ++i) {
        for (size_t j = i + 1; j < l.size(); ++j) {
            const double marge = std::min(l[i].taille, l[j].taille) / 20;
            if (Ensemble(l[i].variantes, l[j].variantes) &&
                l[i].encre.adjusted(-marge, -marge, marge, marge).intersects(l[j].encre.adjusted(-marge, -marge, marge, marge)))
                fautes << "\"" + l[i].texte + "\" and \"" + l[j].texte + "\" touch";
        }
        for (const Trait& t : d.traits)
            if (Ensemble(l[i].variantes, t.variantes) &&
                Traverse(t.ligne, t.largeur, l[i].encre.adjusted(-l[i].taille / 20, -l[i].taille / 20, l[i].taille / 20, l[i].taille / 20)))
                fautes << QStringLiteral("a stroke from (%1, %2) to (%3, %4) crosses \"%5\"")
                              .arg(t.ligne.x1()).arg(t.ligne.y1()).arg(t.ligne.x2()).arg(t.ligne.y2()).arg(l[i].texte);
        const double m = l[i].taille / 20;
        const QRectF large = l[i].encre.adjusted(-m, -m, m, m);
        for (const Cadre& c : d.cadres)
            if (Ensemble(l[i].variantes, c.variantes) && c.rect.intersects(large) && !c.rect.contains(large))
                fautes << QStringLiteral("the edge of a shape at (%1, %2) %3 x %4 runs through \"%5\"")
                              .arg(c.rect.x()).arg(c.rect.y()).arg(c.rect.width()).arg(c.rect.height()).arg(l[i].texte);
    }
    return fautes;
}

}  // namespace legendes
