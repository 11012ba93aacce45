#include "exercises/heating/Ex9_Chauffage.h"

#include <QPixmap>

#include <iterator>

#include "exercises/common/Disposition.h"
#include "exercises/heating/Disposition.h"
#include "platform/Accessibility.h"
#include "platform/Pictures.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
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
    {"ImgDisCom", 855, 1125, 330, 795, "DF.jpg"},
    {"ImgCom", 825, 2175, 540, 765, "CF.jpg"},
    {"ImgDisConv1", 2700, 1125, 330, 795, "DF.jpg"},
    {"ImgDisConv2", 3630, 1125, 330, 795, "DF.jpg"},
    {"ImgDisConv3", 4560, 1125, 330, 795, "DF.jpg"},
    {"ImgDisConv4", 5490, 1125, 330, 795, "DF.jpg"},
    {"ImgIntConv1", 960, 6075, 390, 405, "IntF.jpg"},
    {"ImgIntConv2", 2340, 6075, 390, 405, "IntF.jpg"},
    {"ImgIntConv3", 3720, 6075, 390, 405, "IntF.jpg"},
    {"ImgIntConv4", 5100, 6075, 390, 405, "IntF.jpg"},
    {"ImgThConv1", 735, 6615, 585, 405, "ThConv.jpg"},
    {"ImgThConv2", 2115, 6615, 585, 405, "ThConv.jpg"},
    {"ImgThConv3", 3495, 6615, 585, 405, "ThConv.jpg"},
    {"ImgThConv4", 4875, 6615, 585, 405, "ThConv.jpg"},
};
constexpr PlaceImage kTh15{"ImgTh15", 735, 3165, 750, 810, "Th15.jpg"};
constexpr PlaceImage kTh20{"ImgTh20", 1545, 3165, 870, 825, "Th20.jpg"};
// The contactor's coil and its four poles, as far as the last pole's open blade.
constexpr PlaceImage kCon{"ImgCon", 1440, 4470, 4440, 885, "ConF.jpg"};
constexpr PlaceImage kResConv[kNbConvecteurs] = {
    {"ImgResConv1", 1170, 7245, 255, 1005, "ResConv1.jpg"},
    {"ImgResConv2", 2550, 7245, 255, 1005, "ResConv1.jpg"},
    {"ImgResConv3", 3930, 7245, 255, 1005, "ResConv1.jpg"},
    {"ImgResConv4", 5310, 7245, 255, 1005, "ResConv1.jpg"},
};

QCursor Main() {
    const plat::Picture p = plat::Picture::Load(QStringLiteral("CX_Main.png"));
    return p.isNull() ? plat::HandCursor() : QCursor(QPixmap::fromImage(p.image()), 12, 1);
}

}  // namespace

Ex9_Chauffage::Ex9_Chauffage() : FenetreExercice(shell::Famille::Chauffage) {
    setObjectName(QStringLiteral("Ex9_Chauffage"));
    setMdiChild(true);
    setBorderStyle(0);
    const QCursor main = Main();
    // The controls in their creation order: the drawing, the room's view and the column;
    // the devices; the temperature's read-out and bar; the heating's caption; the
    // continue button. Then the lesson, and the installation with its timers.
    CreerDessinEtColonne();
    CreerAppareils(main);
    CreerTemperature(main);
    CreerLegende();
    CreerBoutonSuite();  // its click sets Suite
    static constexpr ActionLiee<Ex9_Chauffage> kActions[] = {
        {kEtude, &Ex9_Chauffage::Etude},
        {kThermostats, &Ex9_Chauffage::Thermostats},
        {kCablage, &Ex9_Chauffage::Cabler},
    };
    static_assert(ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon(Declaration(), kActions);
    CreerInstallation();
}

// The drawing area, the view of the room over it, and the text column (its title bold and
// centred, the study's texts in yellow).
void Ex9_Chauffage::CreerDessinEtColonne() {
    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(Qt::white);

    Picture2 = new plat::PictureBox(Picture1, QStringLiteral("Picture2"));
    Picture2->setAutoSize(true);
    Picture2->setBorderStyle(0);
    Picture2->setVisible(false);

    const std::vector<plat::Label*> colonne = CreerColonne(
        14, {.taille = 12, .gras = false, .couleur = QColor(244, 248, 214), .autoSize = true, .alignement = 0,
             .placer = false});
    // The title, bold and centred; the study's texts in yellow.
    colonne[0]->setFontBold(true);
    colonne[0]->setAlignment(2);
    for (size_t i = 11; i < colonne.size(); ++i) colonne[i]->setForeColor(QColor(255, 255, 0));
}

// The devices on the diagram, which answer clicks once the study starts, then the
// pictures that only show.
void Ex9_Chauffage::CreerAppareils(const QCursor& main) {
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
}

// The room's temperature: its read-out and the bar that sets it.
void Ex9_Chauffage::CreerTemperature(const QCursor& main) {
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
    // The read-out and its bar are one control for a screen reader: a spin box named by
    // what it sets, with the temperature shown; the arrow keys in the read-out move the bar.
    Text1->setLocked(true);
    plat::SetAccessibleName(*Text1, QStringLiteral("Température du local"));
    // What the value is worth and what it sets, as a reader says after the name.
    Text1->editor()->setAccessibleDescription(
        QStringLiteral("En degrés Celsius (°C), de %1 à %2 : la température que mesurent les thermostats "
                       "d'ambiance de 15 °C et de 20 °C. Flèche haut : un degré de plus ; flèche bas : un degré de moins.")
            .arg(kTemperatureMin)
            .arg(kTemperatureMax));
    plat::SetSpinBox(*Text1, *VScroll1, [](int position) { return static_cast<double>(PositionBarre(position)); });
}

// "Chauffage du local", shown while a convector heats.
void Ex9_Chauffage::CreerLegende() {
    Label15 = new plat::Label(Picture1, QStringLiteral("Label15"));
    Label15->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label15->setForeColor(QColor(128, 0, 0));
    Label15->setBackStyle(0);
    Label15->setCaption(QStringLiteral("Chauffage du local"));
    Label15->Move(7140, 8085, 1995, 500);
    Label15->setVisible(false);
}

// The installation and its timers: the convectors' heating and the room's heat loss.
void Ex9_Chauffage::CreerInstallation() {
    installation_ = std::make_unique<Installation>();
    for (int k = 0; k < kNbConvecteurs; ++k) {
        plat::Timer* t = addTimer(QStringLiteral("Timer%1").arg(k + 1), kPeriodesChauffe[static_cast<size_t>(k)], false);
        t->onTimer = [this, k] { installation_->TicChauffe(k); };
        TimersChauffe[static_cast<size_t>(k)] = t;
    }
    TimerD = addTimer("TimerD", kPeriodePerte, false);
    TimerD->onTimer = [this] { installation_->TicPerte(); };
    installation_->Change = [this] {
        Minuteries();
        Afficher();
    };
}

// The timers run what the installation says runs. A timer is switched only when that
// changes: switching a running timer on again would start its period again, and since
// the installation changes after every tick of every timer, only the running timer with
// the shortest period would ever tick.
void Ex9_Chauffage::Minuteries() {
    const Installation& s = *installation_;
    auto allumer = [](plat::Timer& t, bool on) {
        if (t.Enabled() != on) t.setEnabled(on);
    };
    for (int k = 0; k < kNbConvecteurs; ++k) allumer(*TimersChauffe[static_cast<size_t>(k)], s.ChauffeEnCours(k));
    allumer(*TimerD, s.PerteEnCours());
}

Ex9_Chauffage::~Ex9_Chauffage() = default;

// ---------------------------------------------------------------- load, activation, unload

void Ex9_Chauffage::Form_Load() {
    if (Vrok().Arret) return;
    const Disposition d = DisposerExercice(*this, *Picture1, *Picture2, {}, kDisposition);
    Picture1->setPicture(plat::Picture());
    Picture1->Move(0, 0, d.largeurDessin, d.hauteurDessin);
    Picture2->setBorderStyle(0);
    OublierCommandes();
    // The room cools from the opening on.
    installation_->Demarrer();
    Minuteries();
}

bool Ex9_Chauffage::Activable() const { return !Vrok().Arret; }

void Ex9_Chauffage::Form_Unload(int&) {
    installation_->Arreter();
    Minuteries();
    if (Vrok().Arret) return;  // the frame is closing
    PasserAuCablage();
}

void Ex9_Chauffage::PasserAuCablage() {
    const int rang = Rang();
    Demande(rang) = false;
    if (const Exercice* e = ExerciceDuRang(rang); e && e->suivante) Demande(e->suivante) = true;
    LancerExercice();
}

// ---------------------------------------------------------------- the installation

void Ex9_Chauffage::Appareil_Click(Appareil a) { installation_->Basculer(a); }

void Ex9_Chauffage::VScroll1_Change() {
    if (synchro_) return;
    installation_->FixerTemperature(PositionBarre(VScroll1->Value()));
}

plat::Picture Ex9_Chauffage::ImageLecon(const char* fichier) {
    return plat::Picture::Load(QStringLiteral("ImgCha/") + QString::fromLatin1(fichier));
}

void Ex9_Chauffage::Image(plat::Image& im, const char* fichier, bool montree) {
    const QRect avant(im.Left(), im.Top(), im.Width(), im.Height());
    im.setPicture(montree ? ImageLecon(fichier) : plat::Picture());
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
    // The study's view of the room: warm air and a lit pilot light only while a convector heats.
    if (Text1->Visible()) Picture2->setPicture(ImageLecon(s.Chauffe() ? "Local2Chauffe.jpg" : "LOCAL2.jpg"));
    Text1->setText(QString::number(s.Temperature()) + QStringLiteral(" °C"));
    synchro_ = true;
    VScroll1->setValue(PositionBarre(s.Temperature()));
    synchro_ = false;
}

}  // namespace heating
