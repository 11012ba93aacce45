/*
 * Shows one results file as a report: File1 lists the results folder, and a click checks the
 * chosen file, fills up to 20 rows of labels from its records, takes the header from the first
 * record and shows a success rate in Label2. The header and row labels are children of Grille, a
 * transparent layer over the client area that exposes them as one table. montrees records how many
 * rows are shown and whether the header is real, then tells Grille the table changed. viderTableau
 * runs before each fill so rows from a previous file never linger.
 */
#include "quizzes/ResultatQCM.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "platform/Accessibility.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "quizzes/Disposition.h"
#include "quizzes/Questionnaires.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace quizzes {

namespace {

const QString kTitre = QStringLiteral("Bilan du QCM");
// Window size given to PlacerAuCentre on load.
constexpr int kLargeur = 12000, kHauteur = 9000;
// Rows of labels made and filled; matches the 20-slot arrays in the header, so records past the
// 20th are never shown.
constexpr int kLignes = 20;
const QColor kBleuFonce = plat::RGB(0, 0, 192);

// Header values as a fresh window shows them.
const QString kUtilisateur = QStringLiteral("NomUtilisateur");
const QString kQuestionnaire = QStringLiteral("NomQuestionnaire");
const QString kDate = QStringLiteral("Date");

// The column titles as a screen reader says them (the visible ones run words together).
const char* const kTitresLus[5] = {"N° question", "Thème", "Bonne réponse", "Réponse de l'utilisateur", "Points"};

}  // namespace

// The report's table as the keyboard and a screen reader read it: the labels of the header
// and of the rows lie in this transparent layer, which the Tab key reaches and which is
// exposed as one table (column titles, then the rows shown, cell by cell) described by who
// answered which questionnaire and when, and the success rate; the labels themselves are
// not read one by one, nor the header's placeholders.
class ResultatQCM::Grille : public QWidget, public plat::TableParcourue {
public:
    Grille(ResultatQCM* f) : QWidget(f), TableParcourue(this), f_(f) {
        setObjectName(QStringLiteral("Grille"));
        // The layer covers the whole client area (Form_Load), so mouse events must pass through to
        // File1 and the button beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(QStringLiteral("Réponses"));
    }
    ResultatQCM* f_;
    // A negative row is the header, otherwise rows 0 to 19; columns 0 to 4 follow kTitresLus.
    // Nothing checks bounds: callers stay below NbLignesMontrees and colonnesLues.
    plat::Label* etiquette(int ligne, int colonne) const {
        if (ligne < 0) return std::array{f_->L_NQuest, f_->L_Theme, f_->L_BonRep, f_->L_RepUtili, f_->L_Points}[colonne];
        const size_t k = static_cast<size_t>(ligne);
        return std::array{f_->LQuestion[k], f_->LTH[k], f_->LBR[k], f_->LRU[k], f_->LP[k]}[colonne];
    }

    // plat::TableLue
    int lignesLues() const override { return f_->NbLignesMontrees; }
    int colonnesLues() const override { return static_cast<int>(std::size(kTitresLus)); }
    QString texteLu(int ligne, int colonne) const override {
        // The header row is read from kTitresLus rather than from the visible captions.
        return ligne < 0 ? QString::fromUtf8(kTitresLus[colonne]) : etiquette(ligne, colonne)->Caption().trimmed();
    }
    QRect caseLue(int ligne, int colonne) const override {
        const plat::Label* l = etiquette(ligne, colonne);
        // In screen coordinates, from the label's own origin.
        return QRect(l->mapToGlobal(QPoint(0, 0)), l->size());
    }
    QString descriptionLue() const override {
        // The rate is added only while Label2 is visible, so after a damaged file, or before any
        // file, only Resume is read.
        const QString taux = f_->Label2->isVisibleTo(f_) ? f_->Label2->Caption().trimmed() : QString();
        return taux.isEmpty() ? f_->Resume() : f_->Resume() + QStringLiteral(" ; ") + taux;
    }
    using TableParcourue::tableChangee;
};

ResultatQCM::ResultatQCM() {
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    setCaption(QStringLiteral(" Bilan du QCM"));
    setEscapeCloses(true);  // as its close box does
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);
    // Made before any label because the lambda below parents the table labels to grille_.
    grille_ = new Grille(this);

    auto etiquette = [this](const QString& nom, const QString& texte, int largeur, int hauteur, bool centre,
                            QColor couleur = Qt::black) {
        // The header and the rows in the table's layer; the rest on the window.
        const bool tableau = !nom.startsWith(QLatin1String("Label"));
        // Only Label1 has the prefix here; Label2 is made directly further down.
        auto* l = tableau ? new plat::Label(grille_, nom) : addControl<plat::Label>(nom);
        l->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
        l->setBackStyle(0);
        l->setForeColor(couleur);
        l->setCaption(texte);
        if (centre) l->setAlignment(2);
        // Only the size counts here; positions are set in Form_Load from each label's width.
        l->Move(0, 0, largeur, hauteur);
        return l;
    };
    L_Utilisateur1 = etiquette("L_Utilisateur1", "Utilisateur :", 975, 330, false);
    L_Utilisateur2 = etiquette("L_Utilisateur2", kUtilisateur, 1905, 330, false, kBleuFonce);
    L_Questionnaire1 = etiquette("L_Questionnaire1", "Questionnaire :", 1335, 330, false);
    L_Questionnaire2 = etiquette("L_Questionnaire2", kQuestionnaire, 2295, 330, false, kBleuFonce);
    L_Date = etiquette("L_Date", "Date :", 585, 330, false);
    L_Date2 = etiquette("L_Date2", kDate, 2000, 330, false, kBleuFonce);
    L_NQuest = etiquette("L_N°Quest", "N° Question", 1500, 330, true);
    L_Theme = etiquette("L_Thème", "Thème", 1695, 330, true);
    L_BonRep = etiquette("L_BonRep", "BonneRéponse", 1500, 330, true);
    L_RepUtili = etiquette("L_RepUtili", "RéponUtilisa", 1500, 330, true);
    L_Points = etiquette("L_Points", "Points", 1500, 330, true);
    // Names run from 1 to 20 while the arrays run from 0 to 19.
    for (int k = 1; k <= kLignes; ++k) {
        const QString n = QString::number(k);
        LQuestion[k - 1] = etiquette("LQuestion" + n, QString(), 1500, 330, true);
        LTH[k - 1] = etiquette("LTH" + n, QString(), 1695, 330, true);
        LBR[k - 1] = etiquette("LBR" + n, QString(), 1500, 330, true);
        LRU[k - 1] = etiquette("LRU" + n, QString(), 1500, 330, true);
        LP[k - 1] = etiquette("LP" + n, QString(), 1500, 330, true);
    }

    Label1 = etiquette("Label1", "Fichiers à consulter.", 2370, 300, true, plat::RGB(0, 0, 255));
    Label1->setFontBold(true);
    Label1->Move(9240, 945);

    File1 = addControl<plat::FileListBox>("File1");
    // The list is announced with the visible title above it.
    plat::SetAccessibleName(*File1, Label1->Caption());
    File1->setBackColor(plat::RGB(255, 255, 192));
    File1->setForeColor(plat::RGB(128, 0, 0));
    File1->setToolTipText(QStringLiteral("Sélectionnez le fichier"));
    File1->Move(9240, 1260, 2200, 2040);
    File1->Click = [this] { File1_Click(); };

    B_Imprimer = addControl<plat::CommandButton>("B_Imprimer");
    B_Imprimer->setCaption(QStringLiteral("Imprimer"));
    B_Imprimer->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    B_Imprimer->Move(9240, 3500, 2200, 540);
    B_Imprimer->Click = [this] { B_Imprimer_Click(); };

    Label2 = addControl<plat::Label>("Label2");
    Label2->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Label2->setForeColor(plat::RGB(192, 0, 0));
    Label2->setBackStyle(0);
    Label2->setAutoSize(true);
    Label2->Move(8505, 4500);
    // Shown only once a file has been read.
    Label2->setVisible(false);
    // Sets the placeholders and montrees(0, false), so Grille reports no rows and Resume says no
    // file is chosen.
    viderTableau();
}

void ResultatQCM::Form_Load() {
    PlacerAuCentre(*this, kLargeur, kHauteur);
    // Set here because the client size is known only after PlacerAuCentre.
    grille_->setGeometry(rect());
    // Each line: the next label 100 twips right of the previous one.
    auto enLigne = [](std::initializer_list<plat::Label*> labels, int haut) {
        // Example for the first line: L_Utilisateur1 (975 wide) at 400, L_Utilisateur2 at 400 +
        // 975 + 100 = 1475, L_Questionnaire1 at 1475 + 1905 + 100 = 3480.
        int gauche = 400;
        for (plat::Label* l : labels) {
            l->Move(gauche, haut);
            gauche += l->Width() + 100;
        }
    };
    enLigne({L_Utilisateur1, L_Utilisateur2, L_Questionnaire1, L_Questionnaire2, L_Date, L_Date2}, 200);
    enLigne({L_NQuest, L_Theme, L_BonRep, L_RepUtili, L_Points}, 780);
    // First row at 780 + 330 + 30 = 1140; each row adds 360, so row 20 sits at 1140 + 19 × 360 =
    // 7980.
    int haut = L_NQuest->Top() + L_NQuest->Height() + 30;
    for (int k = 0; k < kLignes; ++k) {
        enLigne({LQuestion[k], LTH[k], LBR[k], LRU[k], LP[k]}, haut);
        haut += LQuestion[k]->Height() + 30;
    }
    DossierResultats = quizzes::DossierResultats();
    // The list gets the folder only if AssurerDossier succeeds; otherwise its path stays as it
    // was, and Form_Activate skips the refresh while that path is empty.
    if (AssurerDossier(DossierResultats, kTitre)) File1->setPath(DossierResultats);
    File1->SetFocus();  // the first step: a run to look at
}

void ResultatQCM::Form_Activate() {
    // Locked on every activation and unlocked only in Form_Unload.
    VerrouMenu(this, true);
    // A run recorded while the window was behind shows in the list.
    if (!File1->Path().isEmpty()) {
        // The selection is remembered before Refresh and restored afterwards with File1's signals
        // blocked.
        const QString choisi = File1->FileName();
        File1->Refresh();
        if (!choisi.isEmpty()) {
            const QSignalBlocker calme(File1);
            File1->setFileName(choisi);
        }
    }
}

void ResultatQCM::Form_Unload(int&) { VerrouMenu(this, false); }

// Every row hidden and the header back to its first texts.
void ResultatQCM::viderTableau() {
    // Clears and hides all 20 rows; Label2 is left as it is.
    for (int k = 0; k < kLignes; ++k)
        for (plat::Label* l : {LQuestion[k], LTH[k], LBR[k], LRU[k], LP[k]}) {
            l->setCaption(QString());
            l->setVisible(false);
        }
    L_Utilisateur2->setCaption(kUtilisateur);
    L_Questionnaire2->setCaption(kQuestionnaire);
    L_Date2->setCaption(kDate);
    montrees(0, false);
}

// How many rows the table shows, and whether its header is a run's (not placeholders).
void ResultatQCM::montrees(int lignes, bool enTete) {
    // Both fields are set before Grille is told, so it reads a consistent state.
    NbLignesMontrees = lignes;
    enTeteLu_ = enTete;
    grille_->tableChangee();
}

QString ResultatQCM::Resume() const {
    // The placeholders of a fresh window are never read as a run's header.
    if (!enTeteLu_) return QStringLiteral("Aucun fichier choisi");
    return QStringLiteral("Utilisateur : %1 ; questionnaire : %2 ; date : %3")
        .arg(L_Utilisateur2->Caption().trimmed(), L_Questionnaire2->Caption().trimmed(), L_Date2->Caption().trimmed());
}

int ResultatQCM::TauxDeReussite(int totalPoints, int reponses) {
    // No answers gives 0 rather than a division by zero.
    if (reponses == 0) return 0;
    // Example: 49 points over 7 answers gives 490 / 7 = 70; 23 over 5 gives 46. floor rounds
    // negative totals down: -3 over 2 gives -15.
    return static_cast<int>(std::floor(static_cast<double>(totalPoints) * 10.0 / reponses));
}

void ResultatQCM::File1_Click() {
    const QString nom = File1->FileName().trimmed();
    // An empty name or an unresolved path leaves the current table untouched.
    if (nom.isEmpty()) return;
    const QString chemin = CheminDans(DossierResultats, nom);
    if (chemin.isEmpty()) return;
    // Cleared before the check, so a rejected file leaves an empty table.
    viderTableau();
    NbReponses = 0;
    TotalPoints = 0;
    // A damaged file is named and never shown as rows of gibberish.
    if (const Controle k = ControlerResultats(chemin); !k.ok()) {
        // Hides the previous file's rate.
        Label2->setVisible(false);
        SignalerResultatsEndommages(chemin, k, kTitre);
        return;
    }
    // A damaged count is only reported; c.nombre still drives the loop below.
    const Compte c = CompterEnregistrements(chemin, LongueurResultat);
    if (c.endommage) SignalerEndommage(chemin, kTitre);
    // Records are numbered from 1; with 25 records only 1 to 20 are shown, and the rate counts
    // only those 20.
    for (qint64 i = 1; i <= std::min<qint64>(c.nombre, kLignes); ++i) {
        FicheResultat& r = Resultat();
        // A failed read stops the loop; rows already filled stay, and the rate below counts them.
        if (plat::Acces a = LireResultat(chemin, i, r); !a) {
            SignalerEchec(QStringLiteral("Impossible de lire"), chemin, a, kTitre);
            break;
        }
        const int k = static_cast<int>(i) - 1;
        LQuestion[k]->setCaption(QString::number(r.NumQuestion));
        // Theme cut to 19 characters.
        LTH[k]->setCaption(r.Theme.texte().left(19));
        LBR[k]->setCaption(r.BonneReponse.texte());
        LRU[k]->setCaption(r.ReponseUtilisateur.texte());
        LP[k]->setCaption(QString::number(r.Points));
        for (plat::Label* l : {LQuestion[k], LTH[k], LBR[k], LRU[k], LP[k]}) l->setVisible(true);
        ++NbReponses;
        TotalPoints += r.Points;
        // Called for every row, so the row count Grille reads is right even if a later read fails.
        montrees(k + 1, true);
        // Header from the first record only.
        if (i == 1) {
            L_Utilisateur2->setCaption(r.NomUtilisateur.texte());
            L_Questionnaire2->setCaption(r.Questionnaire.texte());
            L_Date2->setCaption(r.DateHeure.texte());
        }
    }
    // With no record read, the rate shows 0 %.
    Label2->setCaption(QStringLiteral("Taux de réussite : ") + QString::number(TauxDeReussite(TotalPoints, NbReponses)) +
                       QStringLiteral(" %"));
    Label2->setVisible(true);
    // The totals live only for one fill.
    NbReponses = 0;
    TotalPoints = 0;
}

void ResultatQCM::B_Imprimer_Click() {
    // Label1, the list and the button are left out of the printed image, then shown again so the
    // window looks unchanged.
    Label1->setVisible(false);
    File1->setVisible(false);
    B_Imprimer->setVisible(false);
    const QImage page = GrabClient();
    Label1->setVisible(true);
    File1->setVisible(true);
    B_Imprimer->setVisible(true);

    const QString nom = File1->FileName().trimmed();
    const plat::PrintResult r =
        plat::PrintImage(page, QStringLiteral("Bilan du QCM ") + (nom.isEmpty() ? QString() : QFileInfo(nom).completeBaseName()));
    if (!r.ok)
        plat::MsgBox(QStringLiteral("Impossible d'imprimer la feuille.") +
                         (r.error.isEmpty() ? QString() : QStringLiteral("\n\n") + r.error),
                     plat::vbOKOnly);
    else if (r.toPdf)
        plat::MsgBox(QStringLiteral("Aucune imprimante n'est disponible : la feuille est enregistrée dans le fichier\n« %1 ».")
                         .arg(QDir::toNativeSeparators(r.path)),
                     plat::vbInformation, kTitre);
}

}  // namespace quizzes
