/*
 * Keeps a copy of what ResGrp's last drawing shows, given by montrer: titles, rows, date, column
 * edges and row spans. Clicks, the keyboard and the screen-reader accessors are all answered from
 * that copy. Case turns the drawing's pixels into the control's by subtracting the control's own
 * position.
 */
#include "users/TableauResultats.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>

namespace users {

namespace {

QString sansPlacement(const QString& s) { return s.trimmed(); }

}  // namespace

TableauResultats::TableauResultats(QWidget* container, const QString& name)
    : QWidget(container), Control(this, container, name), TableParcourue(this) {
    // X and Y arrive in twips; the scan runs from the title row (-1) down and picks the first cell
    // holding the point, so a click between cells does nothing.
    MouseDown = [this](int, int, float X, float Y) {
        const QPoint p(plat::TwipsToPixels(X), plat::TwipsToPixels(Y));
        for (int l = -1; l < Lignes(); ++l)
            for (int c = 0; c < Colonnes(); ++c)
                if (Case(l, c).contains(p)) return placer(l, c);
    };
}

void TableauResultats::montrer(const QStringList& titres, const std::vector<QStringList>& lignes, const QString& date,
                               const std::vector<double>& bords, const std::vector<std::pair<double, double>>& rangees) {
    titres_ = titres;
    lignes_ = lignes;
    date_ = date;
    bords_ = bords;
    rangees_ = rangees;
    tableChangee();
}

// With every list empty, Lignes and Colonnes become 0 and every Case is empty.
void TableauResultats::vider() { montrer({}, {}, QString(), {}, {}); }

// What a screen reader reads: the date as the caption and, unless the control is
// described otherwise, as its description; the cells where the drawing shows them.
QString TableauResultats::legendeLue() const { return date_.isNull() ? QStringLiteral("") : date_; }
QString TableauResultats::descriptionLue() const { return accessibleDescription().isEmpty() ? date_ : QString(); }
QRect TableauResultats::caseLue(int ligne, int colonne) const {
    const QRect r = Case(ligne, colonne);
    return r.isEmpty() ? QRect() : QRect(mapToGlobal(r.topLeft()), r.size());
}

QString TableauResultats::Texte(int ligne, int colonne) const {
    if (colonne < 0 || colonne >= Colonnes()) return QString();
    if (ligne < 0) return titres_.value(colonne);
    // Trimming drops the spaces nombre adds and a name's padding, so " 7 " reads as "7".
    return ligne < Lignes() ? sansPlacement(lignes_[ligne].value(colonne)) : QString();
}

QRect TableauResultats::Case(int ligne, int colonne) const {
    // A cell needs the edge after its column and a span for its row; after vider there is none, so
    // the rectangle is empty.
    if (colonne < 0 || colonne >= Colonnes() || ligne < -1 || ligne >= Lignes() || colonne + 1 >= int(bords_.size()) ||
        ligne + 1 >= int(rangees_.size()))
        return QRect();
    // The drawing's pixels from the control's corner.
    const QPointF o(plat::TwipsToPixels(Left()), plat::TwipsToPixels(Top()));
    // Span 0 is the title row, so row r reads span r + 1.
    const auto [haut, bas] = rangees_[ligne + 1];
    return QRectF(QPointF(bords_[colonne], haut) - o, QPointF(bords_[colonne + 1], bas) - o).toAlignedRect();
}

void TableauResultats::keyPressEvent(QKeyEvent* e) {
    // Escape closes the table's window as its close box does.
    if (e->key() != Qt::Key_Escape) return QWidget::keyPressEvent(e);
    window()->close();
    e->accept();
}

}  // namespace users
