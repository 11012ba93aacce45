#include "quizzes/NouvelQCM.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

#include "platform/Accessibility.h"
#include "platform/Numeric.h"
#include "platform/Services.h"
#include "quizzes/ChoixQCM.h"
#include "quizzes/Disposition.h"
#include "quizzes/Questionnaires.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace quizzes {

namespace {

const QString kTitre = QStringLiteral("Création QCM");
const QString kInexistant = QStringLiteral("Fichier inexistant");
const QColor kBleuFonce = plat::RGB(0, 0, 192);
const QColor kFondEtiquette = plat::RGB(225, 227, 232);
constexpr int kLargeurMaxImage = 650, kHauteurMaxImage = 350;  // pixels
// Each box takes no more than its field of the question record keeps.
template <class Champ>
constexpr int largeur(const Champ FicheQuestion::*) { return Champ::Largeur; }
constexpr int kMaxTheme = largeur(&FicheQuestion::Theme);
constexpr int kMaxQuestion = largeur(&FicheQuestion::Question);
constexpr int kMaxReponse = std::min(LongueurMaxReponse, largeur(&FicheQuestion::ReponseA));
constexpr int kMaxImage = std::min(LongueurMaxImage, largeur(&FicheQuestion::Image));

plat::Label* etiquette(plat::Form* f, QWidget* dans, const QString& nom, const QString& texte, double taille, bool gras,
                       QColor couleur) {
    auto* l = new plat::Label(dans ? dans : f, nom);
    l->SetFont(QStringLiteral("MS Sans Serif"), taille, gras);
    l->setForeColor(couleur);
    l->setCaption(texte);
    return l;
}

plat::TextBox* boite(plat::Form* f, const QString& nom, int max, bool multi) {
    auto* t = f->addControl<plat::TextBox>(nom);
    t->setMultiLine(multi);
    t->setMaxLength(max);
    // Tab goes on to the next box, as in every box of the window: a question or an
    // answer holds no tab character.
    if (auto* e = qobject_cast<QPlainTextEdit*>(t->editor())) e->setTabChangesFocus(true);
    return t;
}

}  // namespace

NouvelQCM::NouvelQCM() {
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(plat::RGB(227, 232, 231));
    setCaption(QStringLiteral("Création QCM"));
    setEscapeCloses(true);
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);

    // The controls are made in the order the Tab key follows, the order of the screen:
    // the theme, the question, the picture's name and the list of pictures beside it,
    // the options, the answers, the moves, Quitter, Enregistrer. (A multi-line box
    // moved by setTabOrder would leave its scroll bars behind in the chain, which sends
    // Shift+Tab astray.)
    creerQuestion();
    creerReponses();
    creerApercuImage();
    creerBoutons();
    creerLegendes();
    nommerPourLecteurDEcran();

    Timer1 = addTimer("Timer1", 1000);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

// The questionnaire's name, the theme, the question and its picture's name, the list of
// pictures.
void NouvelQCM::creerQuestion() {
    Label4 = etiquette(this, nullptr, "Label4", QStringLiteral("Questionnaire"), 9.75, true, kBleuFonce);
    Label4->setBackStyle(0);
    Label4->Move(100, 105, 1500, 255);
    L_NomFichier = etiquette(this, nullptr, "L_NomFichier", QString(), 8.25, false, Qt::black);
    L_NomFichier->setBackColor(Qt::white);
    L_NomFichier->setBorderStyle(1);
    L_NomFichier->Move(1665, 105, 1500, 255);
    Label5 = etiquette(this, nullptr, "Label5", QStringLiteral("Thème :"), 9.75, true, kBleuFonce);
    Label5->setBackStyle(0);
    Label5->Move(100, 420, 1305, 255);
    Text7 = boite(this, "Text7", kMaxTheme, false);
    Text7->Move(1680, 420, 1485, 285);
    Label1 = etiquette(this, nullptr, "Label1", QStringLiteral("Question"), 9.75, true, kBleuFonce);
    Label1->setBackColor(kFondEtiquette);
    Label1->Move(100, 855, 900, 285);
    L_NumQuestion = etiquette(this, nullptr, "L_NumQuestion", QStringLiteral("N°"), 9.75, true, plat::RGB(255, 0, 0));
    L_NumQuestion->setBackColor(plat::RGB(202, 219, 174));
    L_NumQuestion->setBorderStyle(1);
    L_NumQuestion->setAlignment(2);
    L_NumQuestion->Move(1050, 840, 525, 300);
    // A screen reader hears the number of the question shown as it changes.
    L_NumQuestion->setAnnounced(true);
    Text1 = boite(this, "Text1", kMaxQuestion, true);
    Text1->Move(1665, 750, 5445, 770);
    Label2 = etiquette(this, nullptr, "Label2", QStringLiteral("Image éventuelle, exemple : bouteilles.jpg"), 9.75, true,
                       kBleuFonce);
    Label2->setBackColor(kFondEtiquette);
    Label2->Move(105, 1680, 4485, 285);
    Text6 = boite(this, "Text6", kMaxImage, false);
    Text6->Move(4710, 1575, 2400, 390);
    File1 = addControl<plat::FileListBox>("File1");
    File1->Move(7305, 555, 2055, 1260);
    File1->Click = [this] { File1_Click(); };
}

void NouvelQCM::creerReponses() {
    const char* nomsOptions[] = {"OptionA", "OptionB", "OptionC", "OptionD"};
    plat::OptionButton** opts[] = {&OptionA, &OptionB, &OptionC, &OptionD};
    plat::TextBox** textes[] = {&Text2, &Text3, &Text4, &Text5};
    // The four options one after the other, then the four answers: one stop of the Tab key
    // for the right answer (the arrow keys choose it), then each answer in turn.
    for (int i = 0; i < 4; ++i) {
        auto* o = addControl<plat::OptionButton>(QString::fromLatin1(nomsOptions[i]));
        o->setCaption(QString(QChar('A' + i)));
        o->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
        o->Move(100, 2100 + 1035 * i, 500, 900);
        *opts[i] = o;
    }
    for (int i = 0; i < 4; ++i) {
        *textes[i] = boite(this, QStringLiteral("Text%1").arg(i + 2), kMaxReponse, true);
        (*textes[i])->Move(700, 2100 + 1035 * i, 4000, 900);
    }
    OptionA->Click = [this] { OptionA_Click(); };
    OptionB->Click = [this] { OptionB_Click(); };
    OptionC->Click = [this] { OptionC_Click(); };
    OptionD->Click = [this] { OptionD_Click(); };
}

// The question's picture, and the note shown in its place when its file is missing.
void NouvelQCM::creerApercuImage() {
    Picture2 = addControl<plat::PictureBox>("Picture2");
    Picture2->setAutoSize(true);
    Picture2->setBackColor(plat::RGB(227, 232, 231));
    Picture2->Move(4830, 2100, 3270, 2955);
    Label3 = etiquette(this, Picture2, "Label3", kInexistant, 9.75, true, plat::RGB(192, 0, 0));
    Label3->setFontItalic(true);
    Label3->setBackColor(plat::RGB(255, 255, 192));
    Label3->setAlignment(2);
    Label3->Move(150, 105, 2250, 300);
    Label3->setVisible(false);
}

// The hint, the moves from question to question, Quitter and Enregistrer.
void NouvelQCM::creerBoutons() {
    Label6 = etiquette(this, nullptr, "Label6", QStringLiteral("Cochez la bonne réponse et enregistrez la question."), 9.75,
                       true, Qt::black);
    Label6->setBackColor(kFondEtiquette);
    Label6->setWordWrap(true);
    Label6->Move(105, 6240, 4500, 525);

    // The moves, left to right: each button's name (and picture), place, tip and handler.
    struct Nav {
        plat::CommandButton* NouvelQCM::*b;
        const char* nom;
        int gauche;
        const char* bulle;
        void (NouvelQCM::*clic)();
    };
    static constexpr Nav kNavs[] = {
        {&NouvelQCM::B_Premier, "B_Premier", 105, "Première question", &NouvelQCM::B_Premier_Click},
        {&NouvelQCM::B_Précedent, "B_Précedent", 1020, "Question précédente", &NouvelQCM::B_Précedent_Click},
        {&NouvelQCM::B_Suivant, "B_Suivant", 1940, "Question suivante", &NouvelQCM::B_Suivant_Click},
        {&NouvelQCM::B_Dernier, "B_Dernier", 2840, "Dernière question", &NouvelQCM::B_Dernier_Click},
    };
    for (const Nav& n : kNavs) {
        auto* b = addControl<plat::CommandButton>(QString::fromUtf8(n.nom));
        b->setStyle(1);
        b->setBackColor(Qt::white);
        b->setPicture(plat::LoadPicture(QStringLiteral("Fenetres/NouvelQCM_") + QString::fromUtf8(n.nom) +
                                        QStringLiteral(".png")));
        b->Move(n.gauche, 6975, 900, 460);
        b->setToolTipText(QString::fromUtf8(n.bulle));
        b->Click = [this, clic = n.clic] { (this->*clic)(); };
        this->*n.b = b;
    }

    B_Qitter = addControl<plat::CommandButton>("B_Qitter");
    B_Qitter->setCaption(QStringLiteral("Quitter"));
    B_Qitter->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    B_Qitter->Move(105, 7460, 1140, 460);
    B_Qitter->Click = [this] { B_Qitter_Click(); };
    B_Enregistrer = addControl<plat::CommandButton>("B_Enregistrer");
    B_Enregistrer->setCaption(QStringLiteral("Enregistrer"));
    B_Enregistrer->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    B_Enregistrer->Move(2600, 7460, 1140, 460);
    B_Enregistrer->Click = [this] { B_Enregistrer_Click(); };
}

// The title's picture and the notes above and beside the list of pictures.
void NouvelQCM::creerLegendes() {
    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->Move(3400, 105, 3700, 560);

    Label7 = etiquette(this, nullptr, "Label7",
                       QStringLiteral("Images du répertoire ImQcm. (H.max. 350 pixels, L.max. 650 pixels)"), 8.25, true,
                       plat::RGB(0, 64, 0));
    Label7->setBackStyle(0);
    Label7->setWordWrap(true);
    Label7->Move(7350, 75, 4200, 405);
    Label8 = etiquette(this, nullptr, "Label8",
                       QStringLiteral("Vous pouvez modifier l'existant ou ajouter d'autres questions."), 9.75, true,
                       plat::RGB(192, 0, 0));
    Label8->setBackStyle(0);
    Label8->setWordWrap(true);
    Label8->Move(9510, 600, 2295, 885);
}

void NouvelQCM::nommerPourLecteurDEcran() {
    // Each box and list named by its label; the right-answer options by what they mark.
    plat::SetAccessibleName(*Text7, QStringLiteral("Thème"));
    plat::SetAccessibleName(*Text1, Label1->Caption());
    plat::SetAccessibleName(*Text6, Label2->Caption());
    plat::SetAccessibleName(*File1, Label7->Caption());
    for (int i = 0; i < 4; ++i) {
        const QString lettre(QChar('A' + i));
        plat::SetAccessibleName(*options()[i], QStringLiteral("Bonne réponse ") + lettre);
        plat::SetAccessibleName(*reponses()[i], QStringLiteral("Réponse ") + lettre);
    }
}

QString NouvelQCM::chemin() const { return CheminDans(DossierQcm, Vrok().NomFichierQCM); }

void NouvelQCM::Form_Load() {
    // The window holds its controls and no more, scaled to the screen below the menu.
    PlacerALEchelle(*this, kLargeurEditeur, kHauteurEditeur);

    DossierImages = quizzes::DossierImages();
    DossierQcm = quizzes::DossierQcm();
    AssurerDossier(DossierImages, kTitre);
    AssurerDossier(DossierQcm, kTitre);
    Picture1->setPicture(plat::LoadPicture(CheminDans(DossierImages, QStringLiteral("créationqcm.gif"))));
    File1->setPath(DossierImages);
    L_NomFichier->setCaption(Vrok().NomFichierQCM);

    const Compte c = CompterEnregistrements(chemin(), LongueurQuestion);
    LongueurFichier = c.longueur;
    if (c.endommage) {
        SignalerEndommage(chemin(), kTitre);
        endommageSignale_ = true;
    }
    QuestionCourante = 1;
    if (c.nombre == 0) {
        // A questionnaire without questions starts from a blank question, not from the
        // last one read elsewhere.
        QuestionQCM() = FicheQuestion{};
        Text7->setText(QString());
        montree_ = saisie();
    } else if (!lireEtAfficher()) {
        return;
    }
    Label3->setVisible(false);
    afficherImage();
}

void NouvelQCM::Form_Activate() {
    VerrouMenu(this, true);
    plat::UnloadIfLoaded<ChoixQCM>();
    Text1->SetFocus();
    L_NomFichier->setCaption(QStringLiteral(" ") + Vrok().NomFichierQCM);
}

void NouvelQCM::Form_QueryUnload(int& Cancel, int) {
    if (!abandonAccepte(Abandon::Fermer)) Cancel = 1;
}

void NouvelQCM::Form_Unload(int&) { VerrouMenu(this, false); }

void NouvelQCM::Timer1_Timer() { montrerNumero(QuestionCourante); }

void NouvelQCM::montrerNumero(qint64 numero) {
    plat::SetSpokenText(*L_NumQuestion, QStringLiteral("Question n° %1").arg(numero));
    L_NumQuestion->setCaption(QString::number(numero));
}

// What the boxes and the right answer say now, to be compared with what was shown.
QStringList NouvelQCM::saisie() const {
    QStringList textes;
    for (const plat::TextBox* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) textes << t->Text();
    return textes << Nettoye(QuestionQCM().BonneReponse);
}

// Closing the window or moving to a question loses a question typed and not saved: the
// manager says so first ("Non", the default, keeps it on screen as typed).
bool NouvelQCM::abandonAccepte(Abandon pour) {
    if (saisie() == montree_) return true;
    const QString suite = pour == Abandon::Fermer ? QStringLiteral("Fermer sans l'enregistrer ?")
                                                  : QStringLiteral("Abandonner ses modifications ?");
    return plat::MsgBox(QStringLiteral("La question n° %1 est modifiée et n'est pas enregistrée.\n\n").arg(QuestionCourante) +
                            suite,
                        plat::vbYesNo + plat::vbQuestion + plat::vbDefaultButton2, kTitre) == plat::vbYes;
}

void NouvelQCM::OptionA_Click() { QuestionQCM().BonneReponse = QStringLiteral("a"); }
void NouvelQCM::OptionB_Click() { QuestionQCM().BonneReponse = QStringLiteral("b"); }
void NouvelQCM::OptionC_Click() { QuestionQCM().BonneReponse = QStringLiteral("c"); }
void NouvelQCM::OptionD_Click() { QuestionQCM().BonneReponse = QStringLiteral("d"); }

bool NouvelQCM::lireEtAfficher() {
    FicheQuestion q;
    if (plat::Acces a = LireQuestion(chemin(), QuestionCourante, q); !a) {
        SignalerEchec(QStringLiteral("Impossible de lire"), chemin(), a, kTitre);
        return false;
    }
    QuestionQCM() = q;
    afficherTextes();
    afficherImage();
    montree_ = saisie();
    return true;
}

// Each field without its spaces around it, back into the buffer and into its box; the
// option of the stored letter, or none for a blank one.
void NouvelQCM::afficherTextes() {
    FicheQuestion& q = QuestionQCM();
    auto montrer = [](auto& champ, plat::TextBox* b) {
        const QString t = Nettoye(champ);
        champ = t;
        b->setText(t);
    };
    montrer(q.Question, Text1);
    montrer(q.ReponseA, Text2);
    montrer(q.ReponseB, Text3);
    montrer(q.ReponseC, Text4);
    montrer(q.ReponseD, Text5);
    montrer(q.Image, Text6);
    montrer(q.Theme, Text7);
    const QString lettre = Nettoye(q.BonneReponse);
    q.BonneReponse = lettre;
    const int i = QStringLiteral("abcd").indexOf(lettre);
    if (lettre.size() == 1 && i >= 0) {
        options()[i]->setValue(true);
        return;
    }
    for (plat::OptionButton* o : options()) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void NouvelQCM::afficherImage() {
    const QString nom = Nettoye(QuestionQCM().Image);
    const QString fichier = nom.isEmpty() ? QString() : CheminDans(DossierImages, nom);
    const plat::Picture pic =
        fichier.isEmpty() || !QFileInfo(fichier).isFile() ? plat::Picture() : plat::LoadPicture(fichier);
    Picture2->setPicture(pic);
    if (pic.isNull()) {
        Picture2->Move(4830, 2100, 3270, 2955);
        Label3->setCaption(kInexistant);
        Label3->setVisible(true);
    }
}

void NouvelQCM::B_Premier_Click() {
    if (!abandonAccepte(Abandon::Deplacer)) return;
    AllerPremier = true;
    reculer();
}

void NouvelQCM::B_Précedent_Click() {
    if (abandonAccepte(Abandon::Deplacer)) reculer();
}

void NouvelQCM::reculer() {
    Label3->setVisible(false);
    if (AllerPremier) {
        AllerPremier = false;
        if (QuestionCourante > 1) QuestionCourante = 1;
    } else if (QuestionCourante > 1) {
        --QuestionCourante;
    }
    lireEtAfficher();
}

void NouvelQCM::B_Suivant_Click() {
    if (abandonAccepte(Abandon::Deplacer)) avancer();
}

void NouvelQCM::avancer() {
    Label3->setVisible(false);
    const Compte c = CompterEnregistrements(chemin(), LongueurQuestion);
    LongueurFichier = c.longueur;
    if (c.endommage && !endommageSignale_) {
        SignalerEndommage(chemin(), kTitre);
        endommageSignale_ = true;
    }
    // Up to the first blank record after the last question, no further.
    const bool permis = static_cast<double>(LongueurFichier) / LongueurQuestion + 1 > static_cast<double>(QuestionCourante);
    if (AllerDernier) {
        AllerDernier = false;
        if (permis) QuestionCourante = std::max<qint64>(1, c.nombre);
    } else if (permis) {
        ++QuestionCourante;
    }
    lireEtAfficher();
}

void NouvelQCM::B_Dernier_Click() {
    if (!abandonAccepte(Abandon::Deplacer)) return;
    AllerDernier = true;
    avancer();
}

void NouvelQCM::B_Enregistrer_Click() {
    // A question without its right answer could never be answered right.
    const QString lettre = Nettoye(QuestionQCM().BonneReponse);
    if (lettre.size() != 1 || !QStringLiteral("abcd").contains(lettre)) {
        plat::MsgBox(QStringLiteral("Cochez la bonne réponse (A, B, C ou D) avant d'enregistrer la question."),
                     plat::vbExclamation, kTitre);
        return;
    }
    if (!DemanderConfirmation(QStringLiteral("Souhaitez-vous ENREGISTRER cette question ?"), QStringLiteral("Branchor"))) {
        QApplication::beep();
        return;
    }
    Label3->setVisible(false);
    FicheQuestion q = QuestionQCM();
    // A control character pasted into a box would make the file unreadable as a questionnaire.
    q.Question = TexteAdmis(Text1->Text());
    q.ReponseA = TexteAdmis(Text2->Text());
    q.ReponseB = TexteAdmis(Text3->Text());
    q.ReponseC = TexteAdmis(Text4->Text());
    q.ReponseD = TexteAdmis(Text5->Text());
    q.Image = TexteAdmis(Text6->Text());
    q.Theme = TexteAdmis(Text7->Text());
    if (plat::Acces a = EcrireQuestion(chemin(), QuestionCourante, q); !a) {
        SignalerEchec(QStringLiteral("La question n'a pas été enregistrée : impossible d'écrire dans"), chemin(), a,
                      kTitre);
        afficherImage();
        return;
    }
    QuestionQCM() = q;
    montrerNumero(QuestionCourante);
    ++QuestionCourante;
    lireEtAfficher();
    // The next question is written from its text on.
    Text1->SetFocus();
}

void NouvelQCM::File1_Click() {
    if (File1->ListIndex() < 0) return;
    Label3->setVisible(false);
    const QString nom = File1->FileName();
    if (nom.size() > LongueurMaxImage) {
        plat::MsgBox(QStringLiteral("Nom de ficher trop long. Maxi 16 cararctères."), plat::vbOKOnly);
        return;
    }
    Text6->setText(nom);
    const plat::Picture pic = plat::LoadPicture(CheminDans(DossierImages, nom));
    Picture2->setPicture(pic);
    QString avertissement;
    if (pic.isNull())
        avertissement = QStringLiteral("ce fichier n'est pas une image");
    else if (pic.size().width() > kLargeurMaxImage)
        avertissement = QStringLiteral("image trop large, maxi 650 pixels");
    else if (pic.size().height() > kHauteurMaxImage)
        avertissement = QStringLiteral("image trop haute, maxi 350 pixels");
    if (pic.isNull()) Picture2->Move(4830, 2100, 3270, 2955);
    if (!avertissement.isEmpty()) {
        Label3->setCaption(avertissement);
        Label3->setVisible(true);
    }
}

void NouvelQCM::B_Qitter_Click() {
    if (abandonAccepte(Abandon::Fermer)) Unload();
}

}  // namespace quizzes
