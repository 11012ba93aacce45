/*
 * PrepareSvg fills the {{key}} placeholders from the options. It then reads the result once to
 * collect every variant family, its values and the root's defaults, and checks the options against
 * them. A second read copies only the elements whose variant words all hold, and gives the root
 * the size asked for. RenderSvg draws SVG onto a transparent image, and OnGround flattens an image
 * onto a plain colour. Failures return an empty result with the reason in *error.
 */
#include "SvgRender.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace assetgen {

namespace {

using Choices = QMap<QString, QString>;

// "eyes:open,closed mouth:smile" -> {eyes: {open, closed}, mouth: {smile}}
QMap<QString, QStringList> ParseVariant(const QString& v) {
    QMap<QString, QStringList> m;
    for (const QString& word : v.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        m[word.section(':', 0, 0)] += word.section(':', 1).split(',');
    return m;
}

// The renderer takes a font-family attribute as one name: a list of families ("Liberation
// Sans, Arial, sans-serif") names no font, and its text would be drawn in the system's
// default face. The list gives way to its first family installed, as a browser reads it.
QString FamilleInstallee(const QString& liste) {
    // A single name goes through unchanged, without a font lookup.
    if (!liste.contains(u',')) return liste;
    for (QString famille : liste.split(u',')) {
        famille = famille.trimmed();
        // Drops the first and last character when the name starts with a quote: "'Liberation
        // Sans'" gives Liberation Sans.
        if (famille.size() > 1 && (famille.front() == u'\'' || famille.front() == u'"')) famille = famille.mid(1, famille.size() - 2);
        if (QFontDatabase::hasFamily(famille)) return famille;
    }
    return liste;
}

}  // namespace

bool IsWriterOption(const QString& key) {
    static const QSet<QString> kKeys{"bg", "quality", "delay", "loop", "transparent"};
    return kKeys.contains(key);
}

QByteArray PrepareSvg(const QByteArray& source, const QMap<QString, QString>& options, QSize size,
                      QString* error) {
    QString text = QString::fromUtf8(source);
    QSet<QString> used;
    // Placeholders first: a value may itself take part in the markup.
    static const QRegularExpression kPlaceholder(QStringLiteral("\\{\\{([A-Za-z0-9_]+)\\}\\}"));
    QString filled;
    qsizetype last = 0;
    // The filled text is built in one pass, so an inserted value is never scanned for placeholders
    // itself.
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString key = m.captured(1);
        if (!options.contains(key)) {
            *error = "the template needs " + key + "=...";
            return {};
        }
        used.insert(key);
        filled += text.mid(last, m.capturedStart() - last);
        // Escaped so that a value cannot break the XML: "R&D" goes in as "R&amp;D".
        filled += options.value(key).toHtmlEscaped();
        last = m.capturedEnd();
    }
    filled += text.mid(last);

    // First pass: every family and value the template knows, and its defaults.
    QMap<QString, QSet<QString>> known;
    Choices chosen;
    {
        QXmlStreamReader r(filled);
        r.setNamespaceProcessing(false);
        bool root = true;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = r.attributes();
            if (root) {
                const auto defaults = ParseVariant(a.value("defaults").toString());
                // Each default is the first value listed for its family; an empty list gives an
                // empty value.
                for (auto d = defaults.cbegin(); d != defaults.cend(); ++d) chosen[d.key()] = d.value().value(0);
                root = false;
            }
            const auto v = ParseVariant(a.value("variant").toString());
            for (auto d = v.cbegin(); d != v.cend(); ++d)
                for (const QString& val : d.value()) known[d.key()].insert(val);
        }
        if (r.hasError()) {
            *error = QStringLiteral("SVG not readable at line %1: %2").arg(r.lineNumber()).arg(r.errorString());
            return {};
        }
    }
    for (auto o = options.cbegin(); o != options.cend(); ++o) {
        if (IsWriterOption(o.key())) continue;
        // The frame number is offered to every picture; a template may ignore it.
        if (o.key() == "frame" && !known.contains(o.key()) && !used.contains(o.key())) continue;
        if (known.contains(o.key())) {
            // A family option must name a value that some element lists; an option that only fills
            // a placeholder is accepted below.
            if (!known[o.key()].contains(o.value())) {
                *error = o.key() + " has no variant \"" + o.value() + "\"";
                return {};
            }
            chosen[o.key()] = o.value();
        } else if (!used.contains(o.key())) {
            *error = "the template has neither a variant nor a placeholder " + o.key();
            return {};
        }
    }
    for (auto k = known.cbegin(); k != known.cend(); ++k)
        if (!chosen.contains(k.key())) {
            *error = "choose " + k.key() + "=... (no default in the template)";
            return {};
        }

    // Second pass: copy, leaving out the variants not chosen.
    QByteArray out;
    QXmlStreamReader r(filled);
    r.setNamespaceProcessing(false);
    QXmlStreamWriter w(&out);
    bool root = true;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::DTD) continue;  // entities are not supported anyway
        if (t != QXmlStreamReader::StartElement) {
            // An Invalid token is not written; the read error is reported after the loop.
            if (t != QXmlStreamReader::Invalid) w.writeCurrentToken(r);
            continue;
        }
        const auto a = r.attributes();
        const auto v = ParseVariant(a.value("variant").toString());
        bool keep = true;
        // Each family on the element must list the chosen value: with eyes=closed,
        // variant="eyes:open mouth:smile" drops the element. An element without variant is kept.
        for (auto d = v.cbegin(); d != v.cend(); ++d) keep &= d.value().contains(chosen.value(d.key()));
        if (!keep) {
            // Skips the element with all its children; it was never started in the writer, so
            // nothing is left open.
            r.skipCurrentElement();
            continue;
        }
        // With namespace processing off, names keep their prefixes as written, such as xlink:href.
        w.writeStartElement(r.qualifiedName().toString());
        QString viewBox = a.value("viewBox").toString();
        for (const auto& at : a) {
            const QString n = at.qualifiedName().toString();
            if (n == "variant" || (root && n == "defaults")) continue;
            // The root's own width and height are left out here and written with the asked size
            // after the attributes.
            if (root && size.isValid() && (n == "width" || n == "height")) continue;
            w.writeAttribute(n, n == "font-family" ? FamilleInstallee(at.value().toString()) : at.value().toString());
        }
        if (root && size.isValid()) {
            // Without a viewBox, one is made from the old width and height, so the drawing scales
            // to the new size: width="64" height="32" gives "0 0 64 32". A value with a unit such
            // as "64px" does not read as a number and fails.
            if (viewBox.isEmpty()) {
                const double ow = a.value("width").toDouble(), oh = a.value("height").toDouble();
                if (ow <= 0 || oh <= 0) {
                    *error = "the SVG needs a viewBox or a width and a height in pixels";
                    return {};
                }
                w.writeAttribute("viewBox", QStringLiteral("0 0 %1 %2").arg(ow).arg(oh));
            }
            w.writeAttribute("width", QString::number(size.width()));
            w.writeAttribute("height", QString::number(size.height()));
        }
        root = false;
    }
    if (r.hasError()) {
        *error = QStringLiteral("SVG not readable at line %1: %2").arg(r.lineNumber()).arg(r.errorString());
        return {};
    }
    return out;
}

QImage RenderSvg(const QByteArray& svg, QSize size, QString* error) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = "Qt cannot render this SVG";
        return {};
    }
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage OnGround(const QImage& img, const QColor& ground) {
    // RGB32 has no alpha: drawImage blends each pixel over the ground, and transparent pixels show
    // it.
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(ground);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.end();
    return out;
}

}  // namespace assetgen
