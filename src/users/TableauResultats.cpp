#include "users/TableauResultats.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace users {

namespace {

QString sansPlacement(const QString& s) { return s.trimmed(); }

}  // namespace

TableauResultats::TableauResultats(QWidget* container, const QString& name)
    : QWidget(container), Control(this, container, name) {
    setFocusPolicy(Qt::StrongFocus);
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
    ligne_ = std::clamp(ligne_, lignes_.empty() ? -1 : 0, Lignes() - 1);
    colonne_ = std::clamp(colonne_, 0, std::max(0, Colonnes() - 1));
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent ev(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&ev);
    }
    update();
    if (hasFocus()) annoncer();
}

void TableauResultats::vider() { montrer({}, {}, QString(), {}, {}); }

// What a screen reader reads: the date as the caption and, unless the control is
// described otherwise, as its description; the cells where the drawing shows them.
QString TableauResultats::legendeLue() const { return date_.isNull() ? QStringLiteral("") : date_; }
QString TableauResultats::descriptionLue() const { return accessibleDescription().isEmpty() ? date_ : QString(); }
QRect TableauResultats::caseLue(int ligne, int colonne) const {
    const QRect r = Case(ligne, colonne);
    return r.isEmpty() ? QRect() : QRect(mapToGlobal(r.topLeft()), r.size());
}
bool TableauResultats::caseCourante(int& ligne, int& colonne) const {
    ligne = ligne_, colonne = colonne_;
    return true;
}

QString TableauResultats::Texte(int ligne, int colonne) const {
    if (colonne < 0 || colonne >= Colonnes()) return QString();
    if (ligne < 0) return titres_.value(colonne);
    return ligne < Lignes() ? sansPlacement(lignes_[ligne].value(colonne)) : QString();
}

QRect TableauResultats::Case(int ligne, int colonne) const {
    if (colonne < 0 || colonne >= Colonnes() || ligne < -1 || ligne >= Lignes() || colonne + 1 >= int(bords_.size()) ||
        ligne + 1 >= int(rangees_.size()))
        return QRect();
    // The drawing's pixels from the control's corner.
    const QPointF o(plat::TwipsToPixels(Left()), plat::TwipsToPixels(Top()));
    const auto [haut, bas] = rangees_[ligne + 1];
    return QRectF(QPointF(bords_[colonne], haut) - o, QPointF(bords_[colonne + 1], bas) - o).toAlignedRect();
}

void TableauResultats::placer(int ligne, int colonne) {
    if (Colonnes() == 0) return;
    ligne = std::clamp(ligne, -1, Lignes() - 1);
    colonne = std::clamp(colonne, 0, Colonnes() - 1);
    if (ligne == ligne_ && colonne == colonne_) return;
    ligne_ = ligne;
    colonne_ = colonne;
    update();
    if (hasFocus()) annoncer();
}

// A screen reader follows the cell the keyboard is on.
void TableauResultats::annoncer() {
    if (!QAccessible::isActive() || Colonnes() == 0) return;
    QAccessibleEvent ev(this, QAccessible::Focus);
    ev.setChild(indexLu(ligne_, colonne_));
    QAccessible::updateAccessibility(&ev);
}

void TableauResultats::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int derniere = Lignes() - 1;
    switch (e->key()) {
        case Qt::Key_Up: placer(ligne_ - 1, colonne_); break;
        case Qt::Key_Down: placer(ligne_ + 1, colonne_); break;
        case Qt::Key_Left: placer(ligne_, colonne_ - 1); break;
        case Qt::Key_Right: placer(ligne_, colonne_ + 1); break;
        case Qt::Key_PageUp: placer(ligne_ - 10, colonne_); break;
        case Qt::Key_PageDown: placer(ligne_ + 10, colonne_); break;
        case Qt::Key_Home: ctrl ? placer(std::min(0, derniere), 0) : placer(ligne_, 0); break;
        case Qt::Key_End: ctrl ? placer(derniere, Colonnes() - 1) : placer(ligne_, Colonnes() - 1); break;
        // Escape closes the table's window as its close box does.
        case Qt::Key_Escape: window()->close(); break;
        default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void TableauResultats::paintEvent(QPaintEvent*) {
    const QRect r = Case(ligne_, colonne_);
    if (!hasFocus() || r.isEmpty()) return;
    QPainter p(this);
    p.setPen(QPen(plat::RGB(10, 10, 255), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void TableauResultats::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    annoncer();
}

void TableauResultats::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

}  // namespace users
