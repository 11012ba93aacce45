// A control read as a table by a screen reader (TableLue): its children are the caption
// when it has one, then the column titles, then the cells row by row.
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <map>

#include "platform/Accessibility.h"

namespace plat {

namespace {

// Declared ahead so that a cell can hold its table and ask it for the control's current counts,
// texts and rectangles.
class InterfaceTable;

// One cell, a title or the caption: known by its place, read from the control each time.
class InterfaceCase : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Keeps only its place, never a copy of the text, so a cell cached before the table changed
    // reads the new content; the caption has column -1, the column titles row -1.
    InterfaceCase(InterfaceTable* t, int ligne, int colonne) : table_(t), ligne_(ligne), colonne_(colonne) {}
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
        // The caption is plain text, the titles row (row -1) gives column headers, every other
        // place is an ordinary cell.
        return estLegende() ? QAccessible::StaticText : ligne_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The caption is no cell of the grid, so it does not offer the table cell interface.
        return t == QAccessible::TableCellInterface && !estLegende() ? static_cast<QAccessibleTableCellInterface*>(this)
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
    // The caption is the only place with a negative column: titles keep columns from 0.
    bool estLegende() const { return colonne_ < 0; }
    InterfaceTable* table_;
    int ligne_, colonne_;  // the caption: column -1
};

class InterfaceTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    InterfaceTable(QWidget* w, TableLue* t) : QAccessibleWidget(w, QAccessible::Table), w_(w), t_(t) {}
    // The cell interfaces were registered with QAccessible in caseA, so they are released through
    // their ids rather than deleted directly.
    ~InterfaceTable() override {
        for (const auto& [index, c] : cases_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
    }
    const QWidget& controle() const { return *w_; }
    const TableLue& lue() const { return *t_; }

    // The children before the titles: the caption, when the table has one.
    int premier() const { return t_->legendeLue().isNull() ? 0 : 1; }
    int indexDe(int ligne, int colonne) const { return t_->indexLu(ligne, colonne); }
    // Interfaces are made on first request and cached by index, so a screen reader that asks twice
    // gets the same object. With a caption and 3 columns: index 0 is the caption, index 1 gives i
    // = 0 and the title (-1, 0), index 5 gives i = 4 and cell (0, 1).
    QAccessibleInterface* caseA(int index) const {
        if (index < 0 || index >= childCount()) return nullptr;
        if (auto it = cases_.find(index); it != cases_.end()) return it->second;
        // With no columns, childCount leaves only the caption's index, where i is -1, so the
        // division by n is never reached.
        const int n = t_->colonnesLues(), i = index - premier();
        // The cache is filled from const getters, hence the mutable map and this cast for the
        // cell's parent pointer.
        auto* moi = const_cast<InterfaceTable*>(this);
        auto* c = i < 0 ? new InterfaceCase(moi, -1, -1) : new InterfaceCase(moi, i / n - 1, i % n);
        QAccessible::registerAccessibleInterface(c);
        cases_[index] = c;
        return c;
    }

    // One extra row for the column titles, before the data rows.
    int childCount() const override { return premier() + (t_->lignesLues() + 1) * t_->colonnesLues(); }
    QAccessibleInterface* child(int index) const override { return caseA(index); }
    // A cached interface whose index lies past the current count (the table shrank) is no longer a
    // child.
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (const auto& [index, i] : cases_)
            if (i == c) return index < childCount() ? index : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Starts at row -1 so that the column titles can be hit too.
        for (int l = -1; l < t_->lignesLues(); ++l)
            for (int c = 0; c < t_->colonnesLues(); ++c)
                if (t_->caseLue(l, c).contains(QPoint(x, y))) return caseA(indexDe(l, c));
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        int l = 0, c = 0;
        // A focused cell exists only while the control has the keyboard and the table has columns.
        if (!w_->hasFocus() || t_->colonnesLues() == 0 || !t_->caseCourante(l, c)) return nullptr;
        return caseA(indexDe(l, c));
    }
    QString text(QAccessible::Text t) const override {
        // A description given by the table wins; otherwise the widget's own.
        if (t == QAccessible::Description)
            if (const QString d = t_->descriptionLue(); !d.isNull()) return d;
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return premier() ? caseA(0) : nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Only data rows: the titles are reached through columnHeaderCells instead.
        if (row < 0 || row >= t_->lignesLues() || column < 0 || column >= t_->colonnesLues()) return nullptr;
        return caseA(indexDe(row, column));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // The column's title, read from row -1.
    QString columnDescription(int column) const override { return t_->texteLu(-1, column); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return t_->colonnesLues(); }
    int rowCount() const override { return t_->lignesLues(); }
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
    QWidget* w_;
    TableLue* t_;
    mutable std::map<int, InterfaceCase*> cases_;
};

// A cached cell stays in the map after the table shrinks; it becomes invalid rather than being
// removed.
bool InterfaceCase::isValid() const {
    const TableLue& t = table_->lue();
    return estLegende() || (ligne_ < t.lignesLues() && colonne_ < t.colonnesLues());
}
QWindow* InterfaceCase::window() const { return table_->window(); }
QAccessibleInterface* InterfaceCase::parent() const { return table_; }
QAccessibleInterface* InterfaceCase::table() const { return table_; }

QString InterfaceCase::text(QAccessible::Text t) const {
    // Only the name carries text; an invalid cell reads as nothing.
    if (t != QAccessible::Name || !isValid()) return QString();
    if (estLegende()) return table_->lue().legendeLue();
    // A blank cell (an empty place of a group) is read as such, as a blank item of a list.
    const QString texte = table_->lue().texteLu(ligne_, colonne_);
    // A cell with only spaces is also read as blank.
    return texte.trimmed().isEmpty() ? QStringLiteral("vide") : texte;
}

QRect InterfaceCase::rect() const {
    if (estLegende() || !isValid()) return QRect();
    return table_->lue().caseLue(ligne_, colonne_);
}

QAccessible::State InterfaceCase::state() const {
    QAccessible::State s;
    // Hidden when its place is gone or the control itself is not shown.
    if (!isValid() || !table_->controle().isVisible()) s.invisible = true;
    // The keyboard goes from cell to cell of a table that takes it.
    s.focusable = !estLegende() && table_->controle().focusPolicy() != Qt::NoFocus;
    int l = 0, c = 0;
    // Focused only for the very place the keyboard stands on, and only while the control has
    // focus.
    if (!estLegende() && table_->controle().hasFocus() && table_->lue().caseCourante(l, c) && l == ligne_ &&
        c == colonne_)
        s.focused = true;
    return s;
}

QList<QAccessibleInterface*> InterfaceCase::columnHeaderCells() const {
    // The caption and the titles have no header above them.
    if (estLegende() || ligne_ < 0) return {};
    return {table_->caseA(table_->indexDe(-1, colonne_))};
}

}  // namespace

namespace {
// The keys, the focus and the painting of a table the keyboard goes through.
class SuiviTable : public QObject {
public:
    // Parented to the control, so it lives and dies with it.
    SuiviTable(QWidget* controle, TableParcourue* t) : QObject(controle), t_(t) { controle->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
            case QEvent::KeyPress:
                // Keys the table does not handle go on to the control; the ones it handles are
                // consumed.
                if (!t_->toucheTable(static_cast<QKeyEvent*>(e))) return false;
                e->accept();
                return true;
            case QEvent::FocusIn:
                // Repainting shows or hides the focus frame, and the screen reader hears the
                // current place at once.
                w->update();
                t_->annoncerCase();
                return false;
            case QEvent::FocusOut: w->update(); return false;
            // Draws the frame, then lets the control go on with its own painting.
            case QEvent::Paint: t_->dessinerCase(); return false;
            default: return false;
        }
    }

private:
    TableParcourue* t_;
};
}  // namespace

// Strong focus lets both Tab and a click give the table the keyboard, which the moves below need.
TableParcourue::TableParcourue(QWidget* controle) : controle_(controle) {
    controle_->setFocusPolicy(Qt::StrongFocus);
    new SuiviTable(controle_, this);
}

bool TableParcourue::caseCourante(int& ligne, int& colonne) const {
    // Always succeeds here: the place kept by placer and tableChangee.
    ligne = ligne_, colonne = colonne_;
    return true;
}

void TableParcourue::placer(int ligne, int colonne) {
    // Without columns there is no place to stand on, and the clamps below would have no valid
    // range.
    if (colonnesLues() == 0) return;
    // Row -1 is allowed: the keyboard may stand on the titles. With 5 rows, placer(12, 0) lands on
    // row 4.
    ligne = std::clamp(ligne, -1, lignesLues() - 1);
    colonne = std::clamp(colonne, 0, colonnesLues() - 1);
    // An unchanged place neither repaints nor is announced again, so a key pressed at an edge
    // stays silent.
    if (ligne == ligne_ && colonne == colonne_) return;
    ligne_ = ligne;
    colonne_ = colonne;
    controle_->update();
    annoncerCase();
}

bool TableParcourue::toucheTable(const QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int derniere = lignesLues() - 1, droite = colonnesLues() - 1;
    // Every key listed is reported as handled even when the place cannot move, so it never reaches
    // the control.
    switch (e->key()) {
        case Qt::Key_Up: placer(ligne_ - 1, colonne_); return true;
        case Qt::Key_Down: placer(ligne_ + 1, colonne_); return true;
        case Qt::Key_Left: placer(ligne_, colonne_ - 1); return true;
        case Qt::Key_Right: placer(ligne_, colonne_ + 1); return true;
        case Qt::Key_PageUp: placer(ligne_ - 10, colonne_); return true;
        case Qt::Key_PageDown: placer(ligne_ + 10, colonne_); return true;
        // With no rows, derniere is -1, so Ctrl+Home goes to the titles row instead.
        case Qt::Key_Home: ctrl ? placer(std::min(0, derniere), 0) : placer(ligne_, 0); return true;
        case Qt::Key_End: ctrl ? placer(derniere, droite) : placer(ligne_, droite); return true;
        default: return false;
    }
}

void TableParcourue::tableChangee() {
    // When rows exist the lower bound is 0, so a place on the titles row moves to the first row;
    // with none it stays at -1.
    ligne_ = std::clamp(ligne_, lignesLues() == 0 ? -1 : 0, lignesLues() - 1);
    // max keeps the upper bound at 0 or more, so std::clamp always gets a lower bound no greater
    // than its upper one, even with no columns.
    colonne_ = std::clamp(colonne_, 0, std::max(0, colonnesLues() - 1));
    // Tells the screen reader to read the whole table anew.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent ev(controle_, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&ev);
    }
    controle_->update();
    annoncerCase();
}

void TableParcourue::annoncerCase() {
    // Only announced while the table has the keyboard, a reader listens and there is a place.
    if (!controle_->hasFocus() || !QAccessible::isActive() || colonnesLues() == 0) return;
    QAccessibleEvent ev(controle_, QAccessible::Focus);
    // The child is given by the table's own index for the place, so the reader is pointed at the
    // matching cell.
    ev.setChild(indexLu(ligne_, colonne_));
    QAccessible::updateAccessibility(&ev);
}

void TableParcourue::dessinerCase() {
    const QRect r = caseLue(ligne_, colonne_);
    // caseLue gives a screen rectangle, mapped here into the control; an empty one (a place not
    // drawn) gets no frame.
    if (!controle_->hasFocus() || r.isEmpty()) return;
    QPainter p(controle_);
    p.setPen(QPen(QColor(10, 10, 255), 1));
    // Shrinking by one pixel keeps the right and bottom edges of the frame inside the cell.
    p.drawRect(QRect(controle_->mapFromGlobal(r.topLeft()), r.size()).adjusted(0, 0, -1, -1));
}

namespace interne {
// The caller gets a new interface for each call.
QAccessibleInterface* interfaceTable(QWidget* w, TableLue* t) { return new InterfaceTable(w, t); }
}  // namespace interne

}  // namespace plat
