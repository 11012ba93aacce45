#include "users/ResGrp.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/Accessibility.h"
#include "platform/Clock.h"
#include "platform/Numeric.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "shell/M_Vrok2.h"
#include "users/Commun.h"

namespace users {

using namespace shell;

namespace {

const QString kTitre = QStringLiteral("Tableau des résultats");
const QString kEntete = QStringLiteral(
    "N°  -  NOM    -    Simp. all.  -  Va & vient  -  Télérupteur  -  Chauf.elec  -  P.Total  -  Efficacité");

// One surface, the window (in millimetres) or the page (200 units across, 300 down).
struct Surface {
    double gauche, droite;    // left and right edges of the frame
    double xRangee, yRangee;  // first row; rows go 5 units down
    QPointF entete;           // header line
};
constexpr Surface kEcran{24, 191, 35, 14, {27, 11}};
// On paper the frame spans the printable width, and the columns are spread across it.
constexpr Surface kPapier{3, 197, 32, 15, {5, 11}};
constexpr double kRetrait = 2;  // from the frame's edges to the text, in page units
// The header's titles, in the order of the fields of a row.
const char* const kTitres[] = {"N°", "NOM", "Simp. all.", "Va & vient", "Télérupteur", "Chauf.elec", "P.Total",
                               "Efficacité"};
constexpr double kMmEnPixels = 96.0 / 25.4;

// A number as the table writes it: the place of the sign, then a space after.
QString nombre(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QStringLiteral(" "); }
QString paire(int gagnes, int enJeu) { return QString::number(gagnes) + QLatin1Char('/') + QString::number(enJeu); }

QString dateDuJour() {
    return QLocale(QLocale::French, QLocale::France).toString(plat::Today(), QStringLiteral("dddd dd MMMM yyyy"));
}

// The frame and the dotted row lines, `u` pixels a unit across and `v` down. `pointille`
// is the width of the dotted lines in pixels (0: one device pixel).
void dessinerCadre(QPainter& p, QPointF o, double u, double v, const Surface& s, QColor couleur, double epaisseur,
                   double pointille, const std::array<double, 20>& lignes) {
    auto pt = [&](double x, double y) { return o + QPointF(x * u, y * v); };
    p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::SquareCap));
    p.drawPolyline(QPolygonF{pt(s.gauche, 10), pt(s.droite, 10), pt(s.droite, 120), pt(s.gauche, 120),
                             pt(s.gauche, 10)});
    p.setPen(QPen(couleur, pointille, Qt::DotLine, Qt::FlatCap));
    for (double y : lignes) p.drawLine(pt(s.gauche, y), pt(s.droite, y));
}

// A field's width without the spaces that pad it (a name is stored on 15 characters).
double largeur(const QFontMetricsF& fm, const QString& texte) {
    qsizetype n = texte.size();
    while (n > 0 && texte.at(n - 1) == QLatin1Char(' ')) --n;
    return fm.horizontalAdvance(texte.left(n));
}

// One row, each field from its column. From row 10 the number has two digits and
// starts one digit further left, so that the units stay in line.
void ecrireRangee(QPainter& p, double y, const std::array<double, 8>& x, int numero, const QStringList& champs) {
    const QFontMetricsF fm(p.font(), p.device());
    const double chiffre = fm.horizontalAdvance(QLatin1Char('0'));
    for (int k = 0; k < champs.size() && k < 8; ++k) {
        const double debut = x[k] - (k == 0 && numero >= 10 ? chiffre : 0);
        p.drawText(QPointF(debut, y + fm.ascent()), champs[k]);
    }
}

void ecrire(QPainter& p, QPointF at, const QString& texte) {
    const QFontMetricsF fm(p.font(), p.device());
    p.drawText(at + QPointF(0, fm.ascent()), texte);
}

// The header, each title (with the dash that follows it) at the start of its column:
// the same line of words, spread so that every title stands over its column.
void ecrireEntete(QPainter& p, double y, const std::array<double, 8>& x) {
    for (int k = 0; k < 8; ++k) {
        const qsizetype debut = kEntete.indexOf(QString::fromUtf8(kTitres[k]));
        const qsizetype fin = k < 7 ? kEntete.indexOf(QString::fromUtf8(kTitres[k + 1])) : kEntete.size();
        ecrire(p, QPointF(x[k], y), kEntete.mid(debut, fin - debut));
    }
}

}  // namespace

std::array<double, 8> ResGrp::Colonnes(const QFontMetricsF& entete, const QFontMetricsF& rangee,
                                       const std::array<QStringList, 20>& lignes) {
    const double ecart = rangee.horizontalAdvance(QLatin1Char('0'));
    std::array<double, 8> x{};
    for (int k = 0; k < 7; ++k) {
        const qsizetype debut = kEntete.indexOf(QString::fromUtf8(kTitres[k]));
        const qsizetype fin = kEntete.indexOf(QString::fromUtf8(kTitres[k + 1]));
        double l = entete.horizontalAdvance(kEntete.mid(debut, fin - debut));
        for (const QStringList& champs : lignes)
            if (k < champs.size()) l = std::max(l, largeur(rangee, champs[k]) + ecart);
        x[k + 1] = x[k] + l;
    }
    return x;
}

double ResGrp::LargeurDerniere(const QFontMetricsF& entete, const QFontMetricsF& rangee,
                               const std::array<QStringList, 20>& lignes) {
    const qsizetype debut = kEntete.indexOf(QString::fromUtf8(kTitres[7]));
    double l = entete.horizontalAdvance(kEntete.mid(debut));
    for (const QStringList& champs : lignes)
        if (champs.size() > 7) l = std::max(l, largeur(rangee, champs[7]));
    return l;
}

ResGrp::Rangees ResGrp::DisposerRangees(double yEntete, double hEntete, double yRangee, double hRangee) {
    constexpr double kPas = 5, kEcart = 0.3;
    const double premier = std::max(yRangee, yEntete + hEntete + kEcart);
    Rangees r{};
    for (int i = 0; i < 20; ++i) {
        r.texte[i] = premier + kPas * i;
        r.ligne[i] = r.texte[i] + (kPas + hRangee) / 2;
    }
    return r;
}

ResGrp::ResGrp() {
    setCaption(QStringLiteral("BRANCHOR-2   -   Tableau des résultats"));
    setBorderStyle(3);
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);  // QFont's constructor takes whole points only
    police.setBold(true);
    setFont(police);

    Menu_Fermer = new plat::Menu(this, QStringLiteral("Menu_Fermer"), QStringLiteral("Fermer"));
    Menu_Fermer->Click = [this] { Menu_Fermer_Click(); };
    Menu_Imprimer = new plat::Menu(this, QStringLiteral("Menu_Imprimer"), QStringLiteral("Imprimer"));
    Menu_Imprimer->Click = [this] { Menu_Imprimer_Click(); };

    Label1 = addControl<plat::Label>("Label1");
    Label1->Move(57, 0, 3856, 274);
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Label1->setForeColor(plat::RGB(192, 0, 192));
    Label1->setBackStyle(0);

    File1 = addControl<plat::FileListBox>("File1");
    // As wide as the margin left of the table allows, for a whole group file name.
    File1->Move(57, 315, 1275, 675);
    File1->SetFont(QStringLiteral("MS Sans Serif"), 8.25);
    File1->Click = [this] { File1_Click(); };
    plat::SetAccessibleName(*File1, QStringLiteral("Groupes"));

    // Over the frame and the date, right of the file list.
    Tableau = new TableauResultats(this, QStringLiteral("Tableau"));
    plat::SetAccessibleName(*Tableau, kTitre);
    const QRect place = QRectF(QPointF(kEcran.gauche, 4) * kMmEnPixels, QPointF(kEcran.droite, 120) * kMmEnPixels)
                            .toAlignedRect()
                            .adjusted(-3, -1, 4, 4);
    Tableau->Move(plat::PixelsToTwips(place.x()), plat::PixelsToTwips(place.y()), plat::PixelsToTwips(place.width()),
                  plat::PixelsToTwips(place.height()));
    // The Tab key never stops on the window itself.
    setFocusPolicy(Qt::NoFocus);

    users::DisposerFenetreExterieur(*this, 12000, 8000);
}

void ResGrp::Form_Load() {
    users::DisposerFenetreExterieur(*this, 12000, 8000);
    if (users::ListerGroupes(*File1, kTitre)) File1->setListIndex(0);  // draws its table
    // The table is there to be read; without one, a group is to be chosen.
    (Tableau->Lignes() > 0 ? static_cast<plat::Control*>(Tableau) : File1)->SetFocus();
}

void ResGrp::Menu_Fermer_Click() { Unload(); }

QStringList ResGrp::LireLigne(FicheUtilisateur& f, int numero, int16_t* pourcentage) {
    RecalculerTotaux(f);  // held at the 16-bit limits
    int pct = 0;
    if (f.TotalPossible > 0) {
        f.Efficacite = plat::QuotientSingle(f.TotalObtenu, f.TotalPossible);
        pct = PourcentageEntier(f.TotalObtenu, f.TotalPossible);
    } else {
        // Nothing at stake: the efficiency the record holds (0 after a reset).
        const double e = std::floor(static_cast<double>(f.Efficacite) * 100.0);
        pct = std::isfinite(e) ? static_cast<int>(std::clamp(e, double(plat::kInt16Min), double(plat::kInt16Max))) : 0;
    }
    if (pourcentage) *pourcentage = static_cast<int16_t>(pct);
    return {nombre(numero),
            f.Nom.texte(),
            paire(f.PointsSimpAll, f.MaxSimpAll),
            paire(f.PointsVV, f.MaxVV),
            paire(f.PointsTel, f.MaxTel),
            paire(f.PointsChauf, f.MaxChauf),
            paire(f.TotalObtenu, f.TotalPossible),
            nombre(pct) + QLatin1Char('%')};
}

// The 20 rows of a group file, read again from the disk. Users the file does not hold
// show as empty users.
bool ResGrp::lireGroupe(const QString& nomFichier, std::array<QStringList, 20>& lignes, bool signalerManque) {
    const QString chemin = CheminGroupe(nomFichier);
    std::array<FicheUtilisateur, NombreUtilisateurs> fiches;
    if (plat::Acces a = LireGroupe(chemin, fiches); !a) {
        users::SignalerLecture(chemin, a, kTitre);
        return false;
    }
    for (int i = 1; i <= NombreUtilisateurs; ++i) {
        UtilisateurLu = fiches[i - 1];
        lignes[i - 1] = LireLigne(UtilisateurLu, i, &Pourcentage);
    }
    if (signalerManque) users::SignalerGroupeIncomplet(nomFichier, users::FichesPresentes(chemin), kTitre);
    return true;
}

void ResGrp::File1_Click() {
    Cls();
    lignes_ = {};
    const QString nom = File1->FileName();
    if (nom.isEmpty() || !lireGroupe(nom, lignes_, true)) {
        lignes_ = {};
        Tableau->vider();
        return;
    }
    TexteDate = dateDuJour();
    const float mini = Vrok().Pilote.EfficaciteMini * 100.0f;
    Label1->setCaption(QStringLiteral("Efficacité mini attendue : ") + QString::number(double(mini), 'g', 7) +
                       QStringLiteral(" %"));
    dessinerEcran();
}

void ResGrp::dessinerEcran() {
    std::vector<double> bords;
    std::vector<std::pair<double, double>> rangees;
    Draw([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        const double u = kMmEnPixels;
        const QPointF o(0, 0);
        const QFontMetricsF fm(font(), p.device());
        const Rangees r = DisposerRangees(kEcran.entete.y(), fm.height() / u, kEcran.yRangee, fm.height() / u);
        dessinerCadre(p, o, u, u, kEcran, plat::RGB(250, 90, 90), 5, 0, r.ligne);
        p.setFont(font());
        p.setPen(plat::RGB(10, 10, 255));
        auto x = Colonnes(fm, fm, lignes_);
        for (double& c : x) c += kEcran.entete.x() * u;
        for (int i = 1; i <= 20; ++i) {
            X = static_cast<int16_t>(i >= 10 ? kEcran.xRangee - 2 : kEcran.xRangee);
            Y = static_cast<int16_t>(kEcran.yRangee + 5 * (i - 1));
            ecrireRangee(p, r.texte[i - 1] * u, x, i, lignes_[i - 1]);
        }
        ecrireEntete(p, kEcran.entete.y() * u, x);
        ecrire(p, QPointF(81, 4) * u, TexteDate);

        // Each cell as drawn: from its column's start to the next one's, around its text.
        bords.assign(x.begin(), x.end());
        bords.push_back(kEcran.droite * u);
        for (double& b : bords) b -= 3;
        rangees.emplace_back(kEcran.entete.y() * u - 1, kEcran.entete.y() * u + fm.height() + 1);
        for (double t : r.texte) rangees.emplace_back(t * u - 1, t * u + fm.height() + 1);
    });
    QStringList titres;
    for (const char* t : kTitres) titres << QString::fromUtf8(t);
    Tableau->montrer(titres, std::vector<QStringList>(lignes_.begin(), lignes_.end()), TexteDate, bords, rangees);
}

void ResGrp::Menu_Imprimer_Click() {
    const QString nom = File1->FileName();
    if (nom.isEmpty()) {
        plat::MsgBox(QStringLiteral("Aucun fichier de groupe n'est choisi : il n'y a rien à imprimer."),
                     plat::vbExclamation, kTitre);
        return;
    }
    std::array<QStringList, 20> lignes;
    if (!lireGroupe(nom, lignes, false)) return;
    TexteDate = dateDuJour();
    const QString pied = nom + QString(9, ' ') + Label1->Caption();

    const plat::PrintResult r = plat::PrintPages(
        [&](QPainter& p, QRectF page, int) {
            const double u = page.width() / 200.0, v = page.height() / 300.0;
            const double dpi = p.device() ? p.device()->logicalDpiX() : 96.0;
            const QPointF o = page.topLeft();
            auto pt = [&](double x, double y) { return o + QPointF(x * u, y * v); };
            // The columns fill the frame from one edge to the other: in the fonts asked
            // for when they fit, in smaller ones otherwise, so that the header and every
            // field stay inside the frame whatever the printer's margins.
            const double place = (kPapier.droite - kPapier.gauche - 2 * kRetrait) * u;
            QFont police(QStringLiteral("Arial")), policeEntete(QStringLiteral("Arial"));
            std::array<double, 8> x{};
            for (double echelle = 1; echelle > 0.3; echelle *= 0.95) {
                police.setPointSizeF(10 * echelle);
                policeEntete.setPointSizeF(11 * echelle);
                const QFontMetricsF fe(policeEntete, p.device()), fr(police, p.device());
                x = Colonnes(fe, fr, lignes);
                if (x[7] + LargeurDerniere(fe, fr, lignes) <= place) break;
            }
            const QFontMetricsF fmEntete(policeEntete, p.device()), fmRangee(police, p.device());
            const double reste = place - x[7] - LargeurDerniere(fmEntete, fmRangee, lignes);
            for (int k = 0; k < 8; ++k) x[k] += pt(kPapier.gauche + kRetrait, 0).x() + std::max(0.0, reste) * k / 7;
            const Rangees r =
                DisposerRangees(kPapier.entete.y(), fmEntete.height() / v, kPapier.yRangee, fmRangee.height() / v);
            // The row lines one screen pixel wide: a printer's own pixel is too fine for
            // its dots to show.
            dessinerCadre(p, o, u, v, kPapier, plat::RGB(0, 0, 159), 9.0 * dpi / 600.0, dpi / 96.0, r.ligne);

            p.setFont(police);
            p.setPen(Qt::black);
            for (int i = 1; i <= 20; ++i) ecrireRangee(p, pt(0, r.texte[i - 1]).y(), x, i, lignes[i - 1]);

            p.setFont(policeEntete);
            p.setPen(plat::RGB(255, 0, 0));
            ecrireEntete(p, pt(0, kPapier.entete.y()).y(), x);
            QFont policePied(QStringLiteral("Arial"));
            policePied.setPointSizeF(11);
            p.setFont(policePied);
            ecrire(p, pt(50, 122), TexteDate + QString(11, ' ') + QStringLiteral("BRANCHOR"));
            const double ligne = QFontMetricsF(policePied, p.device()).height() / v;
            ecrire(p, pt(50, 122 + ligne + 2), pied);
        },
        1, QStringLiteral("Tableau des résultats ") + QFileInfo(nom).completeBaseName());

    if (!r.ok)
        plat::MsgBox(QStringLiteral("L'impression n'a pas pu se faire :\n%1").arg(r.error), plat::vbExclamation, kTitre);
    else if (r.toPdf)
        plat::MsgBox(QStringLiteral("Aucune imprimante n'est disponible : le tableau est enregistré dans le fichier\n« %1 ».")
                         .arg(QDir::toNativeSeparators(r.path)),
                     plat::vbInformation, kTitre);
}

}  // namespace users
