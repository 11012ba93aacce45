#pragma once
// SVG sources: templates with {{key}} placeholders and variant elements, rendered to
// images or written out as plain SVG.
//
// A template may mark elements with variant="family:value[,value...]" (several
// "family:value" words, separated by blanks, must all hold). Such an element is kept
// only when the chosen value of the family is listed. The root element's
// defaults="family:value ..." gives the value of a family that the manifest line does
// not choose. A manifest option key=value chooses a family's value or fills {{key}};
// an option that does neither is an error, and so is a placeholder left unfilled.
// Frame k (from 1) of a picture is offered as frame=k: the frames of an animated GIF
// may be one template listed several times.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

namespace assetgen {

// Options that belong to the writers, not to the template.
bool IsWriterOption(const QString& key);

// Returns the SVG ready to render, or an empty array and a reason. When size is
// valid, the root's width and height become that size (the drawing keeps its
// viewBox), so that the picture's natural size is the size asked for.
QByteArray PrepareSvg(const QByteArray& source, const QMap<QString, QString>& options, QSize size,
                      QString* error);

// Renders at the given size on a transparent ground; null and a reason on failure.
QImage RenderSvg(const QByteArray& svg, QSize size, QString* error);

// The picture laid on a plain ground (for formats without transparency).
QImage OnGround(const QImage& img, const QColor& ground);

}  // namespace assetgen
