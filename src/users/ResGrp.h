#pragma once
// ResGrp: the results table of one group, drawn in the window and printed on the
// default printer (without one, into a PDF in the program folder; the user is told
// where). Anyone may open it; nothing is set before showing it:
//   SauverResultats(); plat::Default<ResGrp>().Show();
// It only reads group files: the settings, the signed-in trainee's record and every
// file are left as they are, and the main menu stays usable.
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <array>

#include "platform/Controls.h"
#include "shell/Fiches.h"
#include "users/TableauResultats.h"

namespace users {

using shell::FicheUtilisateur;

class ResGrp : public plat::Form {
    Q_OBJECT
public:
    ResGrp();

    plat::Label* Label1;
    plat::FileListBox* File1;
    // Over the drawn table: the table as the keyboard and a screen reader read it.
    TableauResultats* Tableau;
    plat::Menu* Menu_Fermer;
    plat::Menu* Menu_Imprimer;

    FicheUtilisateur UtilisateurLu;
    int16_t X = 0, Y = 0;     // text position of the rows
    int16_t Pourcentage = 0;  // of the current row
    QString TexteDate;        // date of the last drawing or printing

    void Form_Load() override;
    void File1_Click();
    void Menu_Imprimer_Click();
    void Menu_Fermer_Click();

    // The eight texts of one row, in column order, from record `numero` read into `f`
    // (its totals and efficiency are recomputed there).
    static QStringList LireLigne(FicheUtilisateur& f, int numero, int16_t* pourcentage = nullptr);
    // Where each of the eight columns starts, from the left edge of the header: each as
    // wide as its title (with the dash after it) and as its widest field, so that no
    // field runs into the next. `entete` measures the header's font, `rangee` the rows'.
    static std::array<double, 8> Colonnes(const QFontMetricsF& entete, const QFontMetricsF& rangee,
                                          const std::array<QStringList, 20>& lignes);
    // The width of the last column: its title and its widest field.
    static double LargeurDerniere(const QFontMetricsF& entete, const QFontMetricsF& rangee,
                                  const std::array<QStringList, 20>& lignes);
    // Where the 20 rows go down the table, 5 units apart, in the surface's units: the top
    // of each row's text and the dotted line under it. Row 1 starts at `yRangee`, or
    // lower when the header (at `yEntete`, `hEntete` high) would reach it; each line lies
    // halfway between its row's text (`hRangee` high) and the next row, crossing none.
    struct Rangees {
        std::array<double, 20> texte, ligne;
    };
    static Rangees DisposerRangees(double yEntete, double hEntete, double yRangee, double hRangee);
    // The rows of the last drawing (empty when nothing is drawn).
    const std::array<QStringList, 20>& lignes() const { return lignes_; }

private:
    bool lireGroupe(const QString& nomFichier, std::array<QStringList, 20>& lignes, bool signalerManque);
    void dessinerEcran();
    std::array<QStringList, 20> lignes_;
};

}  // namespace users
