#include "quizzes/QCMTZ2.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "platform/Accessibility.h"
#include "platform/Clock.h"
#include "platform/Numeric.h"
#include "resources/StringTable.h"
#include "quizzes/Disposition.h"
#include "quizzes/Questionnaires.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace quizzes {

namespace {

const QString kTitre = QStringLiteral("QCM");
constexpr int kLargeur = 12000, kHauteur = 9000;
constexpr int kSerieMax = 10;
constexpr int kLigne = 7000;  // the answers go below this line when a picture is shown
const QString kLettres = QStringLiteral("abcd");

const QColor kRouge = plat::RGB(192, 0, 0);
const QColor kBleu = plat::RGB(0, 0, 192);

plat::Label* etiquette(plat::Form* f, QWidget* dans, const char* nom, double taille, bool gras, QColor texte) {
    auto* l = new plat::Label(dans ? dans : f, QString::fromLatin1(nom));
    l->SetFont(QStringLiteral("MS Sans Serif"), taille, gras);
    l->setForeColor(texte);
    return l;
}

}  // namespace

QCMTZ2::QCMTZ2() : generateur_(std::make_unique<Generateur>()) {
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(plat::RGB(224, 224, 224));
    setCaption(QStringLiteral("     QCM"));
    setEscapeCloses(true);  // as its close box does
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);

    // Made in this order: the Tab key and a screen reader follow it.
    creerChoix();
    creerQuestion();
    creerReponses();
    creerImage();

    B_Fermer = addControl<plat::CommandButton>("B_Fermer");
    B_Fermer->setCaption(QStringLiteral("Fermer"));
    B_Fermer->Move(105, 420, 750, 330);
    B_Fermer->Click = [this] { B_Fermer_Click(); };

    for (QWidget* w : std::initializer_list<QWidget*>{L_NomUtilisateur, L_NQ, L_question, L_reponseA, L_reponseB,
                                                     L_reponseC, L_reponseD, B_A, B_B, B_C, B_D, L_points, Picture2,
                                                     Label3, B_Fermer})
        w->setVisible(false);
}

// The list of questionnaires and what it asks.
void QCMTZ2::creerChoix() {
    File1 = addControl<plat::FileListBox>("File1");
    // Choosing starts the run: the arrow keys only move the highlight, Enter chooses.
    File1->setKeysHighlight(true);
    File1->Move(5040, 1575, 1289, 1065);
    File1->setPattern(QStringLiteral("*.KVX"));
    File1->Click = [this] { File1_Click(); };

    Label2 = etiquette(this, nullptr, "Label2", 9.75, true, kBleu);
    Label2->setBackStyle(0);
    Label2->setCaption(QStringLiteral("Veuillez choisir le questionnaire"));
    Label2->Move(3990, 2940, 3375, 330);
    plat::SetAccessibleName(*File1, Label2->Caption());
}

// The user's name, the question's number and the question.
void QCMTZ2::creerQuestion() {
    L_NomUtilisateur = etiquette(this, nullptr, "L_NomUtilisateur", 9.75, true, kRouge);
    L_NomUtilisateur->setFontItalic(true);
    L_NomUtilisateur->setBorderStyle(1);
    L_NomUtilisateur->setBackStyle(0);
    L_NomUtilisateur->Move(60, 60, 2577, 330);

    L_NQ = etiquette(this, nullptr, "L_NQ", 12, true, Qt::black);
    L_NQ->setBackColor(plat::RGB(94, 184, 88));
    L_NQ->setAlignment(2);
    L_NQ->setBorderStyle(1);
    L_NQ->setCaption(QStringLiteral("N°"));
    L_NQ->Move(2760, 58, 495, 405);

    L_question = etiquette(this, nullptr, "L_question", 9.75, true, plat::RGB(64, 0, 0));
    L_question->setBackStyle(0);
    L_question->setWordWrap(true);
    L_question->setAutoSize(true);
    L_question->Move(3360, 58, 7930, 240);
}

// The four answers, each with its button, and the points.
void QCMTZ2::creerReponses() {
    const char* nomsReponses[] = {"L_reponseA", "L_reponseB", "L_reponseC", "L_reponseD"};
    const char* nomsBoutons[] = {"B_A", "B_B", "B_C", "B_D"};
    plat::Label** labels[] = {&L_reponseA, &L_reponseB, &L_reponseC, &L_reponseD};
    plat::CommandButton** btns[] = {&B_A, &B_B, &B_C, &B_D};
    for (int p = 0; p < 4; ++p) {
        plat::Label* l = etiquette(this, nullptr, nomsReponses[p], 9.75, false, kBleu);
        l->setBackColor(plat::RGB(255, 224, 192));
        l->setAlignment(2);
        l->setBorderStyle(1);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->Move(2310, 3675 + 630 * p, 5000, 300);
        *labels[p] = l;
        auto* b = addControl<plat::CommandButton>(QString::fromLatin1(nomsBoutons[p]));
        b->setCaption(QString(QChar('A' + p)));
        b->SetFont(QStringLiteral("MS Sans Serif"), 18, true);
        b->setBackColor(plat::RGB(128, 128, 255));
        b->Move(1155, 3570 + 630 * p, 500, 435);
        *btns[p] = b;
    }
    B_A->Click = [this] { B_A_Click(); };
    B_B->Click = [this] { B_B_Click(); };
    B_C->Click = [this] { B_C_Click(); };
    B_D->Click = [this] { B_D_Click(); };

    L_points = etiquette(this, nullptr, "L_points", 9.75, false, kRouge);
    L_points->setAlignment(2);
    L_points->setBorderStyle(1);
    L_points->setBackColor(Qt::white);
    L_points->Move(5550, 8100, 1061, 307);
    L_points->setAnnounced(true);
}

// The question's picture, and the message shown on it.
void QCMTZ2::creerImage() {
    Picture2 = addControl<plat::PictureBox>("Picture2");
    Picture2->setAutoSize(true);
    Picture2->setBackColor(plat::RGB(224, 224, 224));
    Picture2->Move(10, 750, 2500, 495);

    Label3 = etiquette(this, Picture2, "Label3", 12, true, kRouge);
    Label3->setFontItalic(true);
    Label3->setBackColor(plat::RGB(255, 255, 192));
    Label3->setAlignment(2);
    Label3->setBorderStyle(1);
    Label3->setWordWrap(true);
    Label3->setAutoSize(true);
    Label3->setMousePointer(99);
    Label3->setMouseIcon(plat::HandCursor());
    Label3->setCaption(QStringLiteral("Fichier inexistant"));
    Label3->Move(15, 15, 2295, 360);
    Label3->Click = [this] { Label3_Click(); };
    // The closing message is reached and pressed from the keyboard too (see terminerSerie).
    Label3->setTakesFocus(false);
}

void QCMTZ2::Form_Initialize() { NbReponses = 0; }

void QCMTZ2::Form_Load() {
    // Laid out for its questions, the window is scaled whole to the screen below the menu.
    PlacerALEchelle(*this, kLargeur, kHauteur, {kLargeur, kHauteur});
    const M_Vrok2& v = Vrok();
    L_NomUtilisateur->setCaption(v.Pilote.ModeEvaluation ? v.Utilisateur.Nom.texte()
                                                         : QStringLiteral(" UTILISATEUR"));
    L_NomUtilisateur->Move(60, 60);
    File1->SetFocus();  // the trainee's first step: choosing the questionnaire
}

void QCMTZ2::Form_Activate() {
    VerrouMenu(this, true);
    DossierQcm = quizzes::DossierQcm();
    DossierImages = quizzes::DossierImages();
    DossierResultats = quizzes::DossierResultats();
    if (!choisi_) {
        const bool premiere = File1->Path().isEmpty();
        if (AssurerDossier(DossierQcm, kTitre)) File1->setPath(DossierQcm);
        if (premiere && File1->ListCount() == 0)
            plat::MsgBox(QStringLiteral("Aucun questionnaire (fichier .KVX) ne se trouve dans le dossier « Qcm » du programme."),
                         plat::vbInformation, kTitre);
    }
    // One date for the whole run: the report shows it as the run's.
    if (NbReponses == 0) Resultat().DateHeure = DateHeureRun(plat::clock().now());
}

void QCMTZ2::Form_Unload(int&) { VerrouMenu(this, false); }

QString QCMTZ2::cheminQuestionnaire() const { return CheminDans(DossierQcm, Vrok().NomFichierQCM); }

int QCMTZ2::QuestionsDeLaSerie() const { return static_cast<int>(std::min<qint64>(kSerieMax, NbQuestions)); }

void QCMTZ2::File1_Click() {
    if (choisi_ || File1->ListIndex() < 0) return;
    const QString nom = File1->FileName();
    const QString chemin = CheminDans(DossierQcm, nom);
    if (chemin.isEmpty()) return;
    // A file that is no questionnaire would show its bytes as a question: refused, and
    // the list stays for another choice.
    if (const Controle k = ControlerQuestionnaire(chemin); !k.ok()) {
        SignalerPasUnQuestionnaire(nom, k, kTitre);
        return;
    }
    const Compte c = CompterEnregistrements(chemin, LongueurQuestion);
    if (c.endommage) SignalerEndommage(chemin, kTitre);
    if (c.complets == 0) {
        plat::MsgBox(QStringLiteral("Le questionnaire « %1 » ne contient aucune question.").arg(nom), plat::vbInformation,
                     kTitre);
        return;
    }
    FicheQuestion premiere;
    if (plat::Acces a = LireQuestion(chemin, 1, premiere); !a) {
        SignalerEchec(QStringLiteral("Impossible de lire"), chemin, a, kTitre);
        return;
    }
    if (Vrok().Pilote.ModeEvaluation && !placeGardee()) return;
    choisi_ = true;
    Vrok().NomFichierQCM = nom;
    NbQuestions = c.complets;
    QuestionQCM() = premiere;
    LongueurNom = static_cast<int>(std::max<qsizetype>(0, nom.size() - 4));
    tirage_.recommencer(NbQuestions);

    for (plat::CommandButton* b : boutons()) b->setVisible(true);
    File1->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{L_NomUtilisateur, L_NQ, L_question, L_reponseA, L_reponseB,
                                                     L_reponseC, L_reponseD})
        w->setVisible(true);
    Label2->setVisible(false);
    Picture2->setVisible(true);
    AfficherQuestion();
}

// The questionnaire, the theme of the question on screen and its rank in the series.
void QCMTZ2::titre() {
    setCaption(QStringLiteral("  ") + Vrok().NomFichierQCM.left(LongueurNom) + QStringLiteral("     ") +
               QuestionQCM().Theme.texte() + QStringLiteral("   Q ") + QString::number(NbReponses + 1));
}

void QCMTZ2::AfficherQuestion() {
    Label3->setVisible(false);
    const qint64 n = tirage_.tirer(*generateur_);
    if (n == 0) {  // every question asked
        terminerSerie();
        return;
    }
    const QString chemin = cheminQuestionnaire();
    FicheQuestion q;
    if (plat::Acces a = LireQuestion(chemin, n, q); !a) {
        SignalerEchec(QStringLiteral("Impossible de lire"), chemin, a, kTitre);
        terminerSerie();
        return;
    }
    QuestionCourante = n;
    QuestionQCM() = q;
    titre();
    L_NQ->setCaption(QString::number(n));
    L_question->setCaption(Nettoye(q.Question));

    Rotation = TirerEntre1Et(4, *generateur_);
    const QString textes[4] = {Nettoye(q.ReponseA), Nettoye(q.ReponseB), Nettoye(q.ReponseC), Nettoye(q.ReponseD)};
    for (int p = 0; p < 4; ++p) {
        const QString& texte = textes[(p + Rotation - 1) % 4];
        reponses()[p]->setCaption(texte);
        // A screen reader says the answer each button gives, and the question it answers.
        plat::CommandButton* b = boutons()[p];
        plat::SetAccessibleName(*b, b->Caption() + QStringLiteral(" : ") + texte);
        b->setAccessibleDescription(L_question->Caption());
    }
    // Each question starts at its first answer.
    B_A->SetFocus();

    const QString image = Nettoye(q.Image);
    const QString cheminImage = image.isEmpty() ? QString() : CheminDans(DossierImages, image);
    const plat::Picture pic =
        cheminImage.isEmpty() || !QFileInfo(cheminImage).isFile() ? plat::Picture() : plat::LoadPicture(cheminImage);
    if (pic.isNull()) {
        Picture2->setPicture(plat::Picture());
        Label3->setCaption(QStringLiteral("Fichier inexistant"));
        Label3->Move(15, 15);
        Label3->setVisible(true);
        Picture2->Move(Picture2->Left(), Picture2->Top(), Label3->Width() + 300, Label3->Height() + 140);
        return;
    }
    Picture2->setPicture(pic);
    const int basNom = L_NomUtilisateur->Top() + L_NomUtilisateur->Height();
    Picture2->Move((kLargeur - Picture2->Width()) / 2, (kLigne - Picture2->Height() - basNom) / 2 + basNom);

    // Two rows under the picture: answer, button, button, answer.
    L_reponseA->Move(250, kLigne, 5100, L_reponseA->Height());
    B_A->Move(250 + L_reponseA->Width() + 100, kLigne);
    B_B->Move(B_A->Left() + B_A->Width() + 100, kLigne);
    L_reponseB->Move(B_B->Left() + B_B->Width() + 100, kLigne, 5100, L_reponseB->Height());
    const int rang2 = kLigne + B_A->Height() + 420;
    L_reponseC->Move(250, rang2, 5100, L_reponseC->Height());
    B_C->Move(B_A->Left(), rang2);
    B_D->Move(B_B->Left(), rang2);
    L_reponseD->Move(L_reponseB->Left(), rang2, 5100, L_reponseD->Height());
    // Under the second row, but never below the window's client area.
    const int haut = std::min(B_C->Top() + B_C->Height() + 140, ScaleHeight() - L_points->Height() - 30);
    L_points->Move(B_C->Left() + 10, haut);
}

void QCMTZ2::repondre(int position) {
    if (serieTerminee_ || !choisi_) return;
    Lettre = kLettres.at((position + Rotation - 1) % 4);
    ValiderReponse();
}
void QCMTZ2::B_A_Click() { repondre(0); }
void QCMTZ2::B_B_Click() { repondre(1); }
void QCMTZ2::B_C_Click() { repondre(2); }
void QCMTZ2::B_D_Click() { repondre(3); }

// The trainee's place in his group, looked at again before the run starts and before each
// answer it records: the run goes on under the name the group file gives him now, or ends
// there, the window closed, when his place was given to someone else.
bool QCMTZ2::placeGardee() {
    if (!ControlerPlace()) {
        serieTerminee_ = true;
        Unload();
        return false;
    }
    L_NomUtilisateur->setCaption(Vrok().Utilisateur.Nom.texte());
    return true;
}

void QCMTZ2::ValiderReponse() {
    if (Vrok().Pilote.ModeEvaluation && NbReponses < QuestionsDeLaSerie() && !placeGardee()) return;
    ++NbReponses;
    if (NbReponses <= QuestionsDeLaSerie()) {
        const FicheQuestion& q = QuestionQCM();
        // Case counts: a letter stored in upper case never matches.
        const int points = q.BonneReponse == Lettre ? 10 : 0;
        FicheResultat& r = Resultat();
        r.NomUtilisateur = L_NomUtilisateur->Caption();
        r.Questionnaire = Vrok().NomFichierQCM.left(LongueurNom);
        r.NumQuestion = static_cast<int16_t>(std::min<qint64>(QuestionCourante, plat::kInt16Max));
        r.Theme = q.Theme;
        r.BonneReponse = q.BonneReponse;
        r.ReponseUtilisateur = Lettre;
        r.Points = static_cast<int16_t>(points);
        if (Vrok().Pilote.ModeEvaluation) enregistrer();
        TotalPoints += points;
        // A screen reader is told whether the answer was right, and the points.
        plat::SetSpokenText(*L_points, (points > 0 ? QStringLiteral("Bonne réponse. ") : QStringLiteral("Mauvaise réponse. ")) +
                                           QString::number(TotalPoints) + QStringLiteral(" points"));
        const bool dejaLu = L_points->isVisible() && pointsMontres_ == TotalPoints;
        L_points->setCaption(QStringLiteral(" ") + QString::number(TotalPoints) + QStringLiteral(" points"));
        L_points->setVisible(true);
        pointsMontres_ = TotalPoints;
        if (dejaLu) L_points->Announce();  // the same points: the verdict alone is new
    }
    if (NbReponses >= QuestionsDeLaSerie())
        terminerSerie();
    else
        AfficherQuestion();
}

// Writes the answer as record NbReponses of the run's own file.
void QCMTZ2::enregistrer() {
    const QString nonEnregistree = QStringLiteral("\n\nVotre réponse n'a pas été enregistrée.");
    if (NomFichierResultat.isEmpty()) {
        if (!QFileInfo(DossierResultats).isDir() && !QDir().mkpath(DossierResultats)) {
            plat::MsgBox(QStringLiteral("Le dossier « %1 » n'existe pas et ne peut pas être créé.")
                                 .arg(QDir::toNativeSeparators(DossierResultats)) +
                             nonEnregistree,
                         plat::vbExclamation, kTitre);
            return;
        }
        // The run's own file is made with this first answer in it.
        plat::Acces a;
        NomFichierResultat = CreerResultat(DossierResultats, Vrok().Utilisateur.Nom.texte(), plat::clock().now(), NbReponses,
                                           Resultat(), a);
        if (NomFichierResultat.isEmpty()) {
            plat::MsgBox(QStringLiteral("Aucun fichier de résultats n'a pu être créé dans le dossier « Résultats »") +
                             (a.raison.isEmpty() ? QStringLiteral(".") : QStringLiteral(" :\n%1.").arg(a.raison)) +
                             nonEnregistree,
                         plat::vbExclamation, kTitre);
        }
        return;
    }
    const QString chemin = QDir(DossierResultats).filePath(NomFichierResultat);
    if (plat::Acces a = EcrireResultat(chemin, NbReponses, Resultat()); !a)
        plat::MsgBox(QStringLiteral("Impossible d'écrire dans le fichier de résultats « %1 » :\n%2.")
                             .arg(QDir::toNativeSeparators(chemin), a.raison) +
                         nonEnregistree,
                     plat::vbExclamation, kTitre);
}

void QCMTZ2::terminerSerie() {
    serieTerminee_ = true;
    Label3->setCaption(LoadResString(362));
    Label3->Move(100, 100);
    Label3->setVisible(true);
    // The box holds the whole message, whatever the last picture's size.
    Picture2->Move(Picture2->Left(), Picture2->Top(), std::max(Picture2->Width(), Label3->Width() + 200),
                   std::max(Picture2->Height(), Label3->Height() + 200));
    // "Cliquez ici pour continuer": the keyboard's way on is the message itself.
    Label3->setTakesFocus(true);
    Label3->SetFocus();
    for (plat::CommandButton* b : boutons()) b->setEnabled(false);
}

void QCMTZ2::Label3_Click() { Unload(); }
void QCMTZ2::B_Fermer_Click() { Unload(); }

}  // namespace quizzes
