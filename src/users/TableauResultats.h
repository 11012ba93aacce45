#pragma once
// The results table as the keyboard and a screen reader read it. ResGrp draws the table
// on its window; this control lies over the drawing, draws nothing but the mark of the
// cell the keyboard is on, and exposes the table: its date, its column titles and each
// row's cells, as a screen reader reads a table.
//
//   Tableau->montrer(titres, lignes, date, bords, rangees);   // after each drawing
//
// The arrow keys move from cell to cell (the row of titles above the first row),
// Home / End to the first / last column, Ctrl+Home / Ctrl+End to the first / last row,
// Page Up / Page Down ten rows; a click chooses the cell under the pointer.
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Controls.h"

namespace users {

class TableauResultats : public QWidget, public plat::Control, public plat::TableParcourue {
public:
    TableauResultats(QWidget* container, const QString& name);

    // What the drawing shows, placed in pixels of the window's drawing: column c spans
    // bords[c] to bords[c + 1]; rangees[0] spans the row of titles, rangees[r + 1] row r.
    void montrer(const QStringList& titres, const std::vector<QStringList>& lignes, const QString& date,
                 const std::vector<double>& bords, const std::vector<std::pair<double, double>>& rangees);
    void vider();

    int Lignes() const { return static_cast<int>(lignes_.size()); }
    int Colonnes() const { return static_cast<int>(titres_.size()); }
    // The text of a cell without the spaces that place it; row -1 is the row of titles.
    QString Texte(int ligne, int colonne) const;
    QString Date() const { return date_; }
    // Where a cell lies in the control, in pixels (empty outside the table).
    QRect Case(int ligne, int colonne) const;

    // plat::TableLue
    int lignesLues() const override { return Lignes(); }
    int colonnesLues() const override { return Colonnes(); }
    QString texteLu(int ligne, int colonne) const override { return Texte(ligne, colonne); }
    QRect caseLue(int ligne, int colonne) const override;
    QString descriptionLue() const override;
    QString legendeLue() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QStringList titres_;
    std::vector<QStringList> lignes_;
    QString date_;
    std::vector<double> bords_;
    std::vector<std::pair<double, double>> rangees_;
};

}  // namespace users
