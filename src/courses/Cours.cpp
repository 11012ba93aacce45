#include "courses/Cours.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>

#include <climits>

#include "courses/Calculatrice.h"
#include "courses/Donnees.h"
#include "platform/Accessibility.h"
#include "platform/Services.h"
#include "resources/Bitmaps.h"
#include "shell/M_Vrok2.h"
#include "shell/Son.h"

using namespace shell;

namespace courses {

const char* const kTexteFinal =
    "Et voilà, vous venez de terminer cette séance. Si votre performance est supérieure à 15/20 vous pouvez "
    "passer à la suivante. Si ce n'est pas le cas, il vous serait profitable de reprendre cette séance depuis "
    "son début.";
const char* const kLigneTitre = "Cliquez sur la flèche de droite pour commencer.";
const char* const kBulleReponse = "Utiliser les flèches, ou taper la valeur. Touche F6 : la calculatrice.";
const char* const kToucheCalculatrice = "Touche F6 : aller à la calculatrice, F6 de nouveau pour revenir ici.";

namespace {

const QColor kRougeTexte(192, 0, 0);
const QColor kFondDiapo(227, 228, 234);
constexpr int kNbDiapos2 = 21;

QString u8(const char* s) { return QString::fromUtf8(s); }

plat::Label* etiquette(plat::Form* f, QWidget* dans, const QString& nom) {
    auto* l = new plat::Label(dans, nom);
    (void)f;
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->hide();
    return l;
}

// The frames of the alternating-current animation: the strip of Picture2 drifts one
// way, the strip of Picture3 goes forth for seven frames and back for seven.
constexpr int kImagesP2[14] = {116, 117, 118, 119, 120, 121, 122, 116, 117, 118, 119, 120, 121, 122};
constexpr int kImagesP3[14] = {117, 118, 119, 120, 121, 122, 116, 122, 121, 120, 119, 118, 117, 116};

}  // namespace

Cours::Cours(int numero) : numero_(numero) {
    setObjectName(numero == 1 ? QStringLiteral("Cour1p") : QStringLiteral("Cour2p"));
    setCaption(numero == 1 ? QStringLiteral("Le courant électrique") : QStringLiteral("Le circuit électrique"));
    setBorderStyle(0);
    setBackColor(QColor(128, 128, 255));
    // Escape closes the course as its close button does.
    setEscapeCloses(true);

    // Made in this order: a screen reader meets the controls in the order they were made.
    creerImages();
    creerFermerEtScore();
    creerPanneauPages();
    creerEtiquettes();
    creerReponses();
    creerAide();
    ordonnerTabulation();
    chargerImages();

    Timer1 = addTimer(QStringLiteral("Timer1"), 100);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    TimerAnim = addTimer(QStringLiteral("TimerAnim"), 230, false);
    TimerAnim->onTimer = [this] { etapeAnimation(); };
}

// The slide area, then the pictures above it.
void Cours::creerImages() {
    Picture1 = addControl<plat::PictureBox>(QStringLiteral("Picture1"));
    Picture1->setBackColor(kFondDiapo);
    Picture1->setBorderStyle(0);
    Picture1->setAutoSize(true);

    // Course 1's illustrations and course 2's help pictures lie on the window, above the slide.
    Picture2 = addControl<plat::PictureBox>(QStringLiteral("Picture2"));
    Picture3 = addControl<plat::PictureBox>(QStringLiteral("Picture3"));
    Picture4 = addControl<plat::PictureBox>(QStringLiteral("Picture4"));
    Picture7 = addControl<plat::PictureBox>(QStringLiteral("Picture7"));
    for (plat::PictureBox* p : {Picture2, Picture3, Picture4, Picture7}) {
        p->setBorderStyle(0);
        p->setAutoSize(true);
        p->hide();
    }
}

// The close button, then the score's strip: its picture and the score's label.
void Cours::creerFermerEtScore() {
    B_Fermer = addControl<plat::CommandButton>(QStringLiteral("B_Fermer"));
    B_Fermer->setCaption(QStringLiteral("Fermer"));
    B_Fermer->Move(0, 0, 735, 420);
    B_Fermer->Click = [this] { B_Fermer_Click(); };

    Picture5 = addControl<plat::PictureBox>(QStringLiteral("Picture5"));
    Picture5->setBackColor(Qt::white);
    Picture5->setBorderStyle(0);
    Picture5->Move(0, 0, 3000, 450);
    Image1 = new plat::Image(Picture5, QStringLiteral("Image1"));
    Image1->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Cours_Image1.png")));
    Image1->Move(0, 0);
    Image1->setMousePointer(99);
    const QImage curseur = plat::Picture::Load(QStringLiteral("Fenetres/Cours_Image1_MouseIcon.png")).image();
    if (!curseur.isNull()) Image1->setMouseIcon(QCursor(QPixmap::fromImage(curseur), 6, 0));
    Image1->Click = [this] { Image1_Click(); };
    Label9 = new plat::Label(Picture5, QStringLiteral("Label9"));
    Label9->setBackStyle(0);
    Label9->setAutoSize(true);
    Label9->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Label9->Move(720, 50);
    Label9->hide();
    // A screen reader is told of each new score.
    Label9->setAnnounced(true);
}

void Cours::creerPanneauPages() {
    Picture6 = addControl<plat::PictureBox>(QStringLiteral("Picture6"));
    Picture6->setBackColor(QApplication::palette().color(QPalette::Base));
    Picture6->setBorderStyle(0);
    Picture6->Move(0, 0, 1700, 450);
    // The page panel: previous, page number, next.
    auto fleche = [this](const QString& nom, int left, const QString& bulle) {
        auto* b = new plat::CommandButton(Picture6, nom);
        b->setStyle(1);
        b->setBackColor(Qt::white);
        b->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Cours_%1.png").arg(nom)));
        b->Move(left, -20, 600, 460);
        b->setToolTipText(bulle);
        return b;
    };
    B_Pag_P = fleche(QStringLiteral("B_Pag_P"), 0, QStringLiteral("Page précédente"));
    B_Pag_P->Click = [this] { B_Pag_P_Click(); };
    Label1 = new plat::Label(Picture6, QStringLiteral("Label1"));
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 18, true);
    Label1->setAlignment(2);
    Label1->setBackStyle(0);
    Label1->Move(620, -20, 420, 435);
    B_Pag_S = fleche(QStringLiteral("B_Pag_S"), 1100, QStringLiteral("Page suivante"));
    B_Pag_S->Click = [this] { B_Pag_S_Click(); };
}

// The labels of the slide area, and which of them a page reveals.
void Cours::creerEtiquettes() {
    Label2 = etiquette(this, Picture1, QStringLiteral("Label2"));
    Label2->setForeColor(kRougeTexte);
    Label2->SetFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    Label3 = etiquette(this, Picture1, QStringLiteral("Label3"));
    Label3->setForeColor(kRougeTexte);
    Label3->SetFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    Label3->setWordWrap(numero_ == 1);
    Label4 = etiquette(this, Picture1, QStringLiteral("Label4"));
    Label4->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Label5 = etiquette(this, Picture1, QStringLiteral("Label5"));
    Label6 = etiquette(this, Picture1, QStringLiteral("Label6"));
    if (numero_ == 1) {
        Label6->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    } else {
        Label6->setForeColor(kRougeTexte);
        Label6->SetFont(QStringLiteral("MS Sans Serif"), 12, true, true);
        Label6->setWordWrap(true);
    }
    Label7 = etiquette(this, Picture1, QStringLiteral("Label7"));
    Label8 = etiquette(this, Picture1, QStringLiteral("Label8"));
    Label10 = etiquette(this, Picture1, QStringLiteral("Label10"));
    Revelation = {Label2, Label3, Label4, Label6, Label7, Label8, Label5, Label10};
    // Course 2 reveals each result and each instruction beside the answers: a screen
    // reader is told of them.
    if (numero_ == 2)
        for (plat::Label* l : Revelation) l->setAnnounced(true);
    // Under an answer box, what became of a number typed beyond the box's range.
    L_Bornes = etiquette(this, Picture1, QStringLiteral("L_Bornes"));
    L_Bornes->setForeColor(kRougeTexte);
    L_Bornes->setBackColor(plat::RGB(255, 255, 192));
    L_Bornes->setBackStyle(1);
    L_Bornes->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    L_Bornes->setAnnounced(true);
}

// Course 1's options, then course 2's answer slots.
void Cours::creerReponses() {
    for (int i = 0; i < 4; ++i) {
        auto* o = new OptionReponse(Picture1, QStringLiteral("Option1(%1)").arg(i));
        o->setBackColor(kFondDiapo);
        o->SetFont(QStringLiteral("MS Sans Serif"), 12);
        o->hide();
        o->Click = [this, i] { Option1_Click(i); };
        Option1[i] = o;
    }

    // Course 2's answer slots: box, bar and validate button.
    for (int i = 0; i < 8; ++i) {
        const int slot = i + 1;
        auto* t = new plat::TextBox(Picture1, QStringLiteral("Text%1").arg(slot));
        t->Move(0, 0, 800, 360);
        t->setToolTipText(u8(kBulleReponse));
        // The answer comes from the bar alone; the box shows it, takes the keys that move
        // the bar, and a number typed in it sets the bar to that number.
        t->setMaxLength(8);
        t->setText(QStringLiteral("0,0"));
        t->Change = [this, slot] { Text_Change(slot); };
        t->KeyPress = [this, slot](int& KeyAscii) { Text_KeyPress(slot, KeyAscii); };
        t->GotFocus = [this, slot] { Text_GotFocus(slot); };
        t->LostFocus = [this, slot] { Text_LostFocus(slot); };
        t->hide();
        Text[i] = t;
        auto* v = new BarreReponse(Picture1, QStringLiteral("VScroll%1").arg(slot));
        v->Move(0, 0, 240, 360);
        v->regler(slot == 1 ? 9940 : 900, slot == 1 ? 56 : 12, slot == 1 ? 14 : 6, slot == 1 ? 168 : 24);
        v->Change = [this, slot] { VScroll_Change(slot); };
        v->Scroll = [this, slot] { VScroll_Change(slot); };
        v->hide();
        VScroll[i] = v;
        // One spin box for a screen reader, named by its question, with the value shown;
        // the arrow keys in the box move the bar as its arrows do (up raises the answer).
        // Its value is the number the box shows: 1,68 is 1.68, not the single-precision
        // number nearest it.
        plat::SetSpinBox(*t, *v, [this, slot, v](int position) {
            const Exercice* e = TrouverExercice(NumPage, slot);
            return static_cast<double>(v->valeurA(position)) / (e ? e->diviseur : 100);
        });
        auto* b = new plat::CommandButton(Picture1, slot == 1 ? QStringLiteral("B_Valider")
                                                             : QStringLiteral("B_valider%1").arg(slot));
        b->setCaption(QStringLiteral("Valider"));
        b->Move(0, 0, 900, 360);
        b->setEnabled(false);
        b->hide();
        if (slot == 1)
            b->Click = [this] { B_Valider_Click(); };
        else
            b->Click = [this, slot] { B_valider_Click(slot); };
        Valider[i] = b;
    }
    B_Valider = Valider[0];
    // Course 2's slot 1 looks like its other slots.
    if (numero_ == 1) B_Valider->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
}

void Cours::creerAide() {
    B_Aide = addControl<plat::CommandButton>(QStringLiteral("B_Aide"));
    B_Aide->setCaption(QStringLiteral("?"));
    B_Aide->setIcon(QIcon(QPixmap::fromImage(plat::Picture::Load(QStringLiteral("Fenetres/Cour2p_B_Aide.png")).image())));
    B_Aide->setToolTipText(QStringLiteral("Aide"));
    B_Aide->Move(0, 0, 735, 420);
    B_Aide->hide();
    B_Aide->Click = [this] { B_Aide_Click(); };
    plat::SetAccessibleName(*B_Aide, QStringLiteral("Aide"));
}

void Cours::ordonnerTabulation() {
    // The Tab key follows the screen: the top edge from the left (close, help, the page
    // arrows), then the slide's answers, each box before its button.
    std::vector<QWidget*> ordre{B_Fermer, B_Aide, B_Pag_P, B_Pag_S};
    for (OptionReponse* o : Option1) ordre.push_back(o);
    for (int i = 0; i < 8; ++i) {
        ordre.push_back(Text[i]);
        ordre.push_back(Valider[i]);
    }
    plat::SetTabOrder(ordre);
}

// The slides' list; course 2's slides and help pictures.
void Cours::chargerImages() {
    ImageList1 = new plat::ImageList(this, QStringLiteral("ImageList1"));
    if (numero_ == 2) {
        for (int k = 1; k <= kNbDiapos2; ++k)
            ImageList1->Add(QString::number(k), plat::Picture::Load(QStringLiteral("Fenetres/Cour2p_ImageList1_%1.jpg").arg(k)));
        Picture2->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Cour2p_Picture2.jpg")));
        Picture3->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Cour2p_Picture3.jpg")));
        Picture4->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Cour2p_Picture4.jpg")));
        Picture7->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Cour2p_Picture7.jpg")));
    }
}

// ---------------------------------------------------------------- load, activation, closing

void Cours::Form_Load() {
    TwipsParPixelX = plat::kTwipsPerPixel;
    TwipsParPixelY = plat::kTwipsPerPixel;
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    Move(0, 0, plat::PixelsToTwips(ecran.width()), plat::PixelsToTwips(ecran.height()));
    const int h = Height() - static_cast<int>(55 * TwipsParPixelX);
    Picture1->Move(0, 0, static_cast<int>(static_cast<float>(h) * 4.f / 3.f), h);
    centrerPicture1();
    if (numero_ == 1) NumPage = 0;
}

void Cours::Form_Activate() {
    if (PremiereActivation) return;
    PremiereActivation = true;
    if (numero_ == 1) {
        DossierSeance = QStringLiteral("Seance1/");
        FichierDiapo = QStringLiteral("Diapo0.emf");
        montrerDiapoCours1();
    } else {
        NumPage = 1;
        DossierSeance = QStringLiteral("Seance2/");
        FichierDiapo = QStringLiteral("Diapo0.emf");
        montrerDiapoCours2();
    }
    // The caption line, inside the slide, above its bottom edge.
    Label4->setCaption(u8(kLigneTitre));
    Label4->Move((Picture1->Width() - Label4->Width()) / 2,
                 Picture1->Height() - Label4->Height() - static_cast<int>(101 * TwipsParPixelY));
    Label4->show();
    Performance = Points{};
    NumQuestion = 1;
    MisEnPage();
    // The learner's first step is the next page.
    B_Pag_S->SetFocus();
}

void Cours::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Whatever closes the course closes its calculator, and nothing of a running page,
    // pause or animation acts afterwards.
    if (numero_ == 2) plat::UnloadIfLoaded<Calculatrice>();
    arreterPageMinutee();
    pause_.active = false;
    pause_.ensuite = nullptr;
    anim_.active = false;
    TimerAnim->setEnabled(false);
}

void Cours::B_Fermer_Click() { Unload(); }

void Cours::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_F6 || e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return plat::Form::keyPressEvent(e);
    e->accept();
    if (numero_ == 2 && plat::IsLoaded<Calculatrice>()) plat::Default<Calculatrice>().PrendreLeClavier();
}

// ---------------------------------------------------------------- the frame

void Cours::MisEnPage() {
    B_Fermer->Move(static_cast<int>(3 * TwipsParPixelX), static_cast<int>(3 * TwipsParPixelY));
    Picture6->setHeight(B_Fermer->Height());
    Picture6->Move(Width() - Picture6->Width() - static_cast<int>(3 * TwipsParPixelX), B_Fermer->Top());
    Picture5->Move(B_Fermer->Left() + B_Fermer->Width(), B_Fermer->Top(), Image1->Width(), B_Fermer->Height());
    ecrireNumeroPage();
}

// The page number, and for a screen reader where it stands in the course.
void Cours::ecrireNumeroPage() {
    Label1->setCaption(QString::number(NumPage));
    Label1->setAccessibleName(QStringLiteral("page %1 sur %2").arg(NumPage).arg(numero_ == 1 ? 20 : 22));
}

QString Cours::textePerformance() const {
    return QStringLiteral("Performance : ") + Performance.texte() + QStringLiteral("/20");
}

void Cours::AfficherPerformance() {
    Label9->setLeft(Image1->Left() + Image1->Width() + static_cast<int>(12 * TwipsParPixelX));
    Label9->setCaption(textePerformance());
    Label9->show();
    Picture5->setWidth(Label9->Width() + Image1->Width() + static_cast<int>(25 * TwipsParPixelX));
    // The help button stays against the panel as it widens.
    B_Aide->Move(Picture5->Left() + Picture5->Width() + static_cast<int>(1 * TwipsParPixelX), B_Fermer->Top());
}

// The closing text of the end page, centred in the slide area, 140 pixels down.
void Cours::afficherTexteFinal() {
    Label2->setAutoSize(true);
    Label2->setWordWrap(true);
    Label2->setWidth(static_cast<int>(550 * TwipsParPixelX));
    Label2->setCaption(QString::fromUtf8(kTexteFinal));
    Label2->Move((Picture1->Width() - Label2->Width()) / 2, static_cast<int>(140 * TwipsParPixelY));
    Label2->show();
}

void Cours::centrerPicture1() {
    Picture1->Move((Width() - Picture1->Width()) / 2, (Height() - Picture1->Height()) / 2);
}

plat::Picture Cours::charger(const QString& fichier) {
    plat::Picture p = plat::Picture::Load(fichier);
    if (p.isNull() && fichiersSignales_.insert(fichier.toLower()).second) {
        plat::MsgBox(QStringLiteral("Le fichier « %1 » est introuvable ou illisible : la page s'affiche sans lui.")
                         .arg(QString(fichier).replace(QLatin1Char('/'), QLatin1Char('\\'))),
                     plat::vbExclamation, Caption());
    }
    return p;
}

void Cours::montrerDiapo(const plat::Picture& p, const QString& nom) {
    diapo_ = p.isNull() ? QString() : nom;
    Picture1->setPicture(p);
    centrerPicture1();
}

void Cours::montrerDiapoCours1() {
    const QString f = DossierSeance + FichierDiapo;
    montrerDiapo(charger(f), f);
}

void Cours::montrerDiapoCours2() {
    const QString f = QStringLiteral("Fenetres/Cour2p_ImageList1_%1.jpg").arg(NumPage);
    plat::Picture p = ImageList1->ListImages(NumPage);
    if (p.isNull()) p = charger(f);  // names the missing file once
    montrerDiapo(p, f);
}

plat::PictureBox* Cours::boite(int n) const {
    return n == 2 ? Picture2 : n == 3 ? Picture3 : n == 4 ? Picture4 : Picture7;
}

// ---------------------------------------------------------------- timed pages and the tick

void Cours::demarrerPageMinutee(std::vector<Action> actions, int ticFin) {
    Vrok().Arret = false;
    Tic = 0;
    minutee_.active = true;
    minutee_.actions = std::move(actions);
    minutee_.ticFin = ticFin;
}

void Cours::Timer1_Timer() {
    if (Tic < INT_MAX) ++Tic;
    if (pause_.active) {
        const qint64 maintenant = plat::clock().now().toSecsSinceEpoch();
        if (Vrok().Arret || maintenant - pause_.debut > pause_.duree) {
            pause_.active = false;
            auto ensuite = std::move(pause_.ensuite);
            pause_.ensuite = nullptr;
            if (ensuite) ensuite();
        }
    }
    if (!minutee_.active) return;
    if (Vrok().Arret) {
        arreterPageMinutee();
        return;
    }
    const int generation = minutee_.generation;
    const std::vector<Action> actions = minutee_.actions;
    for (const Action& a : actions) {
        // An action may show a message: a page shown meanwhile ends this one.
        if (minutee_.generation != generation || !IsLoaded()) return;
        if (a.tic == Tic) a.faire();
    }
    if (minutee_.generation == generation && Tic >= minutee_.ticFin) arreterPageMinutee();
}

void Cours::FaireUnePause(int32_t Duree, std::function<void()> ensuite) {
    pause_.active = true;
    pause_.debut = plat::clock().now().toSecsSinceEpoch();
    pause_.duree = Duree;
    pause_.ensuite = std::move(ensuite);
}

// ---------------------------------------------------------------- paging

void Cours::AfficherPage() {
    // Leaving a page ends its timed script.
    arreterPageMinutee();
    Picture2->hide();
    Picture3->hide();
    Picture4->hide();
    ecrireNumeroPage();
    if (numero_ == 1)
        AfficherPage1();
    else
        AfficherPage2();
}

void Cours::B_Pag_P_Click() {
    if (numero_ == 1) {
        if (NumPage <= 0 || NumPage > 7) return;
        Vrok().Arret = true;
        --NumPage;
    } else {
        if (NumPage <= 1) return;
        Vrok().Arret = true;
        NumPage = pageSuivante(NumPage, -1);
    }
    AfficherPage();
}

void Cours::B_Pag_S_Click() {
    if (numero_ == 1) {
        if (NumPage < 0 || NumPage > 7) return;
        if (NumPage < 7) {
            Vrok().Arret = true;
            ++NumPage;
        } else {
            NumPage = 19;
        }
    } else {
        if (NumPage >= 22) return;
        if (NumPage < 7) Vrok().Arret = true;
        NumPage = pageSuivante(NumPage, +1);
    }
    AfficherPage();
}

// ---------------------------------------------------------------- the animation

void Cours::AnimCourantAlternatif() {
    if (NumPage != 14) return;
    anim_ = {};
    anim_.active = true;
    ++anim_.cycles;
    TimerAnim->setEnabled(true);
}

void Cours::etapeAnimation() {
    if (!anim_.active || NumPage != 14) {
        anim_.active = false;
        TimerAnim->setEnabled(false);
        return;
    }
    Picture2->setPicture(res::LoadResPicture(kImagesP2[anim_.image]));
    Picture3->setPicture(res::LoadResPicture(kImagesP3[anim_.image]));
    if (++anim_.image == 14) {
        anim_.image = 0;
        // A new cycle: the alternating strip and its label appear with the fifth.
        if (anim_.cycles < 4) {
            ++anim_.cycles;
        } else if (anim_.cycles < 5) {
            ++anim_.cycles;
            Picture3->show();
            Label3->show();
        }
    }
}

}  // namespace courses
