#include "exercises/heating/Ex9_Chauffage.h"

#include <QPixmap>

#include "exercises/common/Disposition.h"
#include "exercises/heating/Disposition.h"
#include "exercises/common/Lecon.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Pump.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace heating {

using namespace exercises;

namespace {


// A device's picture on the diagram: its place and size (twips in Picture1) and the
// picture shown while it is closed, on or energised.
struct PlaceImage {
    const char* nom;
    int gauche, haut, largeur, hauteur;
    const char* image;
};
// In the order of Appareil.
constexpr PlaceImage kAppareils[kNbAppareils] = {
    {"ImgDisCom", 560, 960, 330, 795, "DF.jpg"},
    {"ImgCom", 800, 2160, 540, 765, "CF.jpg"},
    {"ImgDisConv1", 2940, 950, 330, 780, "DF.jpg"},
    {"ImgDisConv2", 3630, 950, 330, 780, "DF.jpg"},
    {"ImgDisConv3", 4260, 940, 330, 780, "DF.jpg"},
    {"ImgDisConv4", 4860, 950, 330, 780, "DF.jpg"},
    {"ImgIntConv1", 2880, 6090, 390, 405, "IntF.jpg"},
    {"ImgIntConv2", 4090, 6090, 390, 405, "IntF.jpg"},
    {"ImgIntConv3", 5250, 6110, 390, 405, "IntF.jpg"},
    {"ImgIntConv4", 6380, 6090, 390, 405, "IntF.jpg"},
    {"ImgThConv1", 2650, 6620, 585, 405, "ThConv.jpg"},
    {"ImgThConv2", 3870, 6610, 585, 405, "ThConv.jpg"},
    {"ImgThConv3", 5030, 6630, 585, 405, "ThConv.jpg"},
    {"ImgThConv4", 6150, 6600, 585, 405, "ThConv.jpg"},
};
constexpr PlaceImage kTh15{"ImgTh15", 720, 3110, 750, 810, "Th15.jpg"};
constexpr PlaceImage kTh20{"ImgTh20", 2020, 3070, 870, 825, "Th20.jpg"};
constexpr PlaceImage kCon{"ImgCon", 1810, 4310, 3450, 885, "ConF.jpg"};
constexpr PlaceImage kResConv[kNbConvecteurs] = {
    {"ImgResConv1", 3090, 7680, 255, 1005, "ResConv1.jpg"},
    {"ImgResConv2", 4310, 7680, 255, 1005, "ResConv1.jpg"},
    {"ImgResConv3", 5460, 7690, 255, 1005, "ResConv1.jpg"},
    {"ImgResConv4", 6590, 7680, 255, 1005, "ResConv1.jpg"},
};

// The lesson's texts: label (1 to 14), string, gap above, indented list item, pause
// after (0: a wait for the trainee follows).
struct Ligne {
    int label, id, ecart;
    bool retrait;
    int pauseMs;
};
constexpr Ligne kEnonce[] = {
    {2, 333, 130, false, 1000}, {3, 334, 130, false, 2000}, {4, 335, 130, false, 3000},
    {5, 336, 390, false, 1000}, {6, 337, 130, true, 1000},  {7, 338, 130, true, 1000},
    {8, 339, 130, true, 1000},  {9, 340, 130, true, 1000},  {10, 341, 130, true, 1000},
    {11, 342, 130, true, 0},
};
constexpr Ligne kEtude[] = {{12, 343, 390, false, 1000}, {13, 344, 130, false, 1000}, {14, 345, 130, false, 0}};

QCursor Main() {
    const plat::Picture p = plat::Picture::Load(QStringLiteral("CX_Main.png"));
    return p.isNull() ? plat::HandCursor() : QCursor(QPixmap::fromImage(p.image()), 12, 1);
}

}  // namespace

Ex9_Chauffage::Ex9_Chauffage() {
    setObjectName(QStringLiteral("Ex9_Chauffage"));
    setMdiChild(true);
    setBorderStyle(0);
    const QCursor main = Main();

    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(Qt::white);

    Picture2 = new plat::PictureBox(Picture1, QStringLiteral("Picture2"));
    Picture2->setAutoSize(true);
    Picture2->setBorderStyle(0);
    Picture2->setVisible(false);

    for (size_t i = 0; i < Labels.size(); ++i) {
        plat::Label* l = addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont(QStringLiteral("MS Sans Serif"), 12, i == 0);
        l->setAlignment(i == 0 ? 2 : 0);
        l->setBackStyle(0);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setForeColor(i < 11 ? QColor(244, 248, 214) : QColor(255, 255, 0));
        l->setVisible(false);
        Labels[i] = l;
    }

    auto image = [this, &main](const PlaceImage& p) {
        auto* im = new plat::Image(Picture1, QString::fromLatin1(p.nom));
        im->Move(p.gauche, p.haut, p.largeur, p.hauteur);
        im->setMouseIcon(main);
        im->setMousePointer(99);
        im->setEnabled(false);
        return im;
    };
    for (int i = 0; i < kNbAppareils; ++i) {
        plat::Image* im = image(kAppareils[i]);
        const auto a = static_cast<Appareil>(i);
        im->Click = [this, a] { Appareil_Click(a); };
        ImgAppareils[static_cast<size_t>(i)] = im;
    }
    ImgTh15 = image(kTh15);
    ImgTh15->setVisible(false);
    ImgTh20 = image(kTh20);
    ImgTh20->setVisible(false);
    ImgCon = image(kCon);
    ImgCon->setMousePointer(0);
    for (int k = 0; k < kNbConvecteurs; ++k) {
        ImgResConv[static_cast<size_t>(k)] = image(kResConv[k]);
        ImgResConv[static_cast<size_t>(k)]->setMousePointer(0);
    }

    Text1 = new plat::TextBox(Picture1, QStringLiteral("Text1"));
    Text1->Move(7900, 1880, 800, 360);
    Text1->setBackColor(Qt::black);
    Text1->setForeColor(QColor(255, 255, 0));
    Text1->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Text1->setVisible(false);

    VScroll1 = new plat::VScrollBar(Picture1, QStringLiteral("VScroll1"));
    VScroll1->Move(8700, 1880, 240, 360);
    VScroll1->setMin(kTemperatureMin);
    VScroll1->setMax(kTemperatureMax);
    VScroll1->setSmallChange(1);
    VScroll1->setLargeChange(1);
    VScroll1->setValue(PositionBarre(kTemperatureDepart));
    VScroll1->setMouseIcon(main);
    VScroll1->setMousePointer(99);
    VScroll1->setVisible(false);
    VScroll1->Change = [this] { VScroll1_Change(); };
    // While its box is dragged the room and the read-out follow it.
    VScroll1->Scroll = VScroll1->Change;

    Label15 = new plat::Label(Picture1, QStringLiteral("Label15"));
    Label15->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label15->setForeColor(QColor(128, 0, 0));
    Label15->setBackStyle(0);
    Label15->setCaption(QStringLiteral("Chauffage du local"));
    Label15->Move(7140, 8085, 1995, 500);
    Label15->setVisible(false);

    B_OK = exercises::CreerBoutonSuite(*this);

    for (int k = 0; k < kNbConvecteurs; ++k)
        TimersChauffe[static_cast<size_t>(k)] = addTimer(QStringLiteral("Timer%1").arg(k + 1), kPeriodesChauffe[static_cast<size_t>(k)], false);
    TimerD = addTimer("TimerD", kPeriodePerte, false);
    installation_ = std::make_unique<Installation>(TimersChauffe, *TimerD);
    installation_->Change = [this] { Afficher(); };
}

Ex9_Chauffage::~Ex9_Chauffage() = default;

// ---------------------------------------------------------------- load, activation, unload

void Ex9_Chauffage::Form_Load() {
    if (Vrok().Arret) return;
    const Disposition d = DisposerExercice(*this, *Picture1, *Picture2, {}, kDisposition);
    Picture1->setPicture(plat::Picture());
    Picture1->Move(0, 0, d.largeurDessin, d.hauteurDessin);
    Picture2->setBorderStyle(0);
    plat::Label& L1 = *Labels[0];
    L1.Move(Picture1->Left() + Picture1->Width() + 110, 60, static_cast<int>((Width() - Picture1->Width()) * 0.951),
            L1.Height());
    OublierCommandes();
    // The room cools from the opening on.
    installation_->Demarrer();
}

void Ex9_Chauffage::Form_Activate() {
    M_Vrok2& v = Vrok();
    if (v.Arret) return;
    DegradeFond(*this, degrades::Exercice);
    // Activated again (a window in front of it closed): the lesson goes on where it is.
    if (scriptLance_) {
        AfficherScore();
        return;
    }
    scriptLance_ = true;
    if (!ExecuterScript([this] { Script(); })) return;
    // The hand-over: the wiring opens, then this window goes.
    Demande(9) = false;
    Demande(10) = true;
    LancerExercice();
    Unload();
}

void Ex9_Chauffage::Form_Unload(int&) {
    installation_->Arreter();
    M_Vrok2& v = Vrok();
    if (v.Arret) return;  // the frame is closing
    Demande(9) = false;
    Demande(10) = true;
    LancerExercice();
}

// ---------------------------------------------------------------- the lesson

void Ex9_Chauffage::Texte(int n, int id, int ecart, bool retrait) {
    plat::Label& L = *Labels[static_cast<size_t>(n - 1)];
    const plat::Label& L1 = *Labels[0];
    if (n > 1) {
        const plat::Label& P = *Labels[static_cast<size_t>(n - 2)];
        L.Move(L1.Left() + (retrait ? 100 : 0), P.Top() + P.Height() + ecart, L1.Width(), L.Height());
    }
    L.setCaption(TexteLangue(id));
    L.setVisible(true);
}

void Ex9_Chauffage::Attendre(const plat::Label& sous, int ecart) {
    M_Vrok2& v = Vrok();
    v.Suite = false;
    ActiverCommande(QStringLiteral("SUITE"), true);
    // A moment before the button shows; SUITE may already end the wait.
    const uint32_t debut = plat::GetTickCount();
    v.DebutPause = static_cast<int32_t>(debut);
    while (!v.Suite && !v.Arret && plat::TicksSince(debut) < 1000) plat::DoEvents();
    if (v.Arret) throw ArretScript{};
    B_OK->Move(Width() - B_OK->Width() - 80, sous.Top() + sous.Height() + ecart);
    B_OK->setVisible(true);
    while (!v.Suite && !v.Arret) plat::DoEvents();
    if (v.Arret) throw ArretScript{};
    B_OK->setVisible(false);
    ActiverCommande(QStringLiteral("SUITE"), false);
}

void Ex9_Chauffage::Script() {
    M_Vrok2& v = Vrok();
    AfficherScore();
    v.QuestionEnCours = 37;
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
    Temporiser(1000);
    DossierImages = QStringLiteral("ImgCha/");

    Texte(1, 332, 0, false);
    Temporiser(1000);
    Picture2->setPicture(plat::Picture::Load(DossierImages + QStringLiteral("Local.jpg")));
    Picture2->Move((Picture1->Width() - Picture2->Width()) / 2, 600);
    Picture2->setVisible(true);
    Temporiser(1000);
    for (const Ligne& l : kEnonce) {
        Texte(l.label, l.id, l.ecart, l.retrait);
        if (l.pauseMs) Temporiser(l.pauseMs);
    }
    Attendre(*Labels[10], 30);
    Temporiser(1000);
    Picture2->setVisible(false);
    Temporiser(1000);

    // The study: the diagram and its devices, the room and its temperature.
    Picture1->setPicture(plat::Picture::Load(DossierImages + QStringLiteral("Schema.jpg")));
    for (plat::Image* im : ImgAppareils) im->setEnabled(true);
    ImgTh15->setEnabled(true);
    ImgTh20->setEnabled(true);
    Picture2->setPicture(plat::Picture::Load(DossierImages + QStringLiteral("LOCAL2.jpg")));
    Picture2->setBorderStyle(1);
    Picture2->Move(5950, 1020);
    Picture2->setVisible(true);
    Text1->setVisible(true);
    VScroll1->setVisible(true);
    Afficher();
    ImgTh15->setVisible(true);
    ImgTh20->setVisible(true);
    Temporiser(1000);
    installation_->ChangementTemperature();
    Temporiser(1000);
    for (const Ligne& l : kEtude) {
        Texte(l.label, l.id, l.ecart, l.retrait);
        if (l.pauseMs) Temporiser(l.pauseMs);
    }
    Attendre(*Labels[13], 100);
}

// ---------------------------------------------------------------- the installation

void Ex9_Chauffage::Appareil_Click(Appareil a) { installation_->Basculer(a); }

void Ex9_Chauffage::VScroll1_Change() {
    if (synchro_) return;
    installation_->FixerTemperature(PositionBarre(VScroll1->Value()));
}

void Ex9_Chauffage::Image(plat::Image& im, const char* fichier, bool montree) {
    const QRect avant(im.Left(), im.Top(), im.Width(), im.Height());
    im.setPicture(montree ? plat::Picture::Load(DossierImages + QString::fromLatin1(fichier)) : plat::Picture());
    // An empty picture leaves the drawing beneath visible, and the device clickable.
    im.Move(avant.x(), avant.y(), avant.width(), avant.height());
}

void Ex9_Chauffage::Afficher() {
    const Installation& s = *installation_;
    for (int i = 0; i < kNbAppareils; ++i)
        Image(*ImgAppareils[static_cast<size_t>(i)], kAppareils[i].image, s.Etat(static_cast<Appareil>(i)));
    Image(*ImgTh15, kTh15.image, s.Contact15);
    Image(*ImgTh20, kTh20.image, s.Contact20);
    Image(*ImgCon, kCon.image, s.ContacteurFerme);
    for (int k = 0; k < kNbConvecteurs; ++k)
        Image(*ImgResConv[static_cast<size_t>(k)], kResConv[k].image, s.ChauffeConv[static_cast<size_t>(k)] == 1);
    Label15->setVisible(s.Chauffe());
    Text1->setText(QString::number(s.Temperature()) + QStringLiteral(" °C"));
    synchro_ = true;
    VScroll1->setValue(PositionBarre(s.Temperature()));
    synchro_ = false;
}

}  // namespace heating
