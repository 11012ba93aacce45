#include "users/TableauResultats.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <map>

namespace users {

namespace {

// The table's children: the date first, then the titles, then the cells row by row.
constexpr int kDate = 0, kPremierTitre = 1;

class InterfaceTableau;

// One cell, a title or the date: known by its place, read from the control each time.
class InterfaceCase : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    InterfaceCase(InterfaceTableau* t, int ligne, int colonne) : table_(t), ligne_(ligne), colonne_(colonne) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return estDate() ? QAccessible::StaticText : ligne_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface && !estDate() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                  : nullptr;
    }
    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return colonne_; }
    int rowIndex() const override { return ligne_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    bool estDate() const { return colonne_ < 0; }
    InterfaceTableau* table_;
    int ligne_, colonne_;  // the date: column -1
};

class InterfaceTableau : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit InterfaceTableau(TableauResultats* t) : QAccessibleWidget(t, QAccessible::Table), t_(t) {}
    ~InterfaceTableau() override {
        for (const auto& [index, c] : cases_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
    }
    TableauResultats* tableau() const { return t_; }

    // The child at `index`: 0 the date, then the titles, then the cells row by row.
    QAccessibleInterface* caseA(int index) const {
        if (index < 0 || index >= childCount()) return nullptr;
        auto it = cases_.find(index);
        if (it != cases_.end()) return it->second;
        const int n = t_->Colonnes();
        InterfaceCase* c = index == kDate ? new InterfaceCase(const_cast<InterfaceTableau*>(this), -1, -1)
                                          : new InterfaceCase(const_cast<InterfaceTableau*>(this),
                                                              (index - kPremierTitre) / n - 1, (index - kPremierTitre) % n);
        QAccessible::registerAccessibleInterface(c);
        cases_[index] = c;
        return c;
    }
    static int indexDe(int ligne, int colonne, int colonnes) { return kPremierTitre + (ligne + 1) * colonnes + colonne; }

    int childCount() const override { return kPremierTitre + (t_->Lignes() + 1) * t_->Colonnes(); }
    QAccessibleInterface* child(int index) const override { return caseA(index); }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (const auto& [index, i] : cases_)
            if (i == c) return index < childCount() ? index : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = t_->mapFromGlobal(QPoint(x, y));
        for (int l = -1; l < t_->Lignes(); ++l)
            for (int c = 0; c < t_->Colonnes(); ++c)
                if (t_->Case(l, c).contains(p)) return caseA(indexDe(l, c, t_->Colonnes()));
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!t_->hasFocus() || t_->Colonnes() == 0) return nullptr;
        return caseA(indexDe(t_->LigneCourante(), t_->ColonneCourante(), t_->Colonnes()));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && t_->accessibleDescription().isEmpty()) return t_->Date();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return caseA(kDate); }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= t_->Lignes() || column < 0 || column >= t_->Colonnes()) return nullptr;
        return caseA(indexDe(row, column, t_->Colonnes()));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return t_->Texte(-1, column); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return t_->Colonnes(); }
    int rowCount() const override { return t_->Lignes(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TableauResultats* t_;
    mutable std::map<int, InterfaceCase*> cases_;
};

bool InterfaceCase::isValid() const {
    const TableauResultats* t = table_->tableau();
    return estDate() || (ligne_ < t->Lignes() && colonne_ < t->Colonnes());
}
QWindow* InterfaceCase::window() const { return table_->window(); }
QAccessibleInterface* InterfaceCase::parent() const { return table_; }
QAccessibleInterface* InterfaceCase::table() const { return table_; }

QString InterfaceCase::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return QString();
    return estDate() ? table_->tableau()->Date() : table_->tableau()->Texte(ligne_, colonne_);
}

QRect InterfaceCase::rect() const {
    const TableauResultats* t = table_->tableau();
    if (estDate()) return QRect();
    const QRect r = t->Case(ligne_, colonne_);
    return r.isEmpty() ? QRect() : QRect(t->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State InterfaceCase::state() const {
    QAccessible::State s;
    const TableauResultats* t = table_->tableau();
    if (!isValid() || !t->isVisible()) s.invisible = true;
    if (!estDate() && t->hasFocus() && t->LigneCourante() == ligne_ && t->ColonneCourante() == colonne_)
        s.focused = true;
    return s;
}

QList<QAccessibleInterface*> InterfaceCase::columnHeaderCells() const {
    if (estDate() || ligne_ < 0) return {};
    const int n = table_->tableau()->Colonnes();
    return {table_->caseA(InterfaceTableau::indexDe(-1, colonne_, n))};
}

QAccessibleInterface* fabrique(const QString&, QObject* o) {
    if (auto* t = dynamic_cast<TableauResultats*>(o)) return new InterfaceTableau(t);
    return nullptr;
}

QString sansPlacement(const QString& s) { return s.trimmed(); }

}  // namespace

TableauResultats::TableauResultats(QWidget* container, const QString& name)
    : QWidget(container), Control(this, container, name) {
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    (void)installee;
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
    ev.setChild(InterfaceTableau::indexDe(ligne_, colonne_, Colonnes()));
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
