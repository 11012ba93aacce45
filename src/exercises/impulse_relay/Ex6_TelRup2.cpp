#include "exercises/impulse_relay/Ex6_TelRup2.h"

#include <QPixmap>

#include "exercises/common/Cablage.h"
#include "exercises/common/Disposition.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/impulse_relay/Colonne.h"
#include "exercises/impulse_relay/Routes.h"
#include "exercises/impulse_relay/Tableau.h"
#include "platform/Clock.h"
#include "resources/Bitmaps.h"
#include "shell/CX_Danger.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"
#include "shell/Son.h"

namespace impulse_relay {

using namespace shell;

namespace {

struct Place {
    int gauche, haut, largeur, hauteur;
};
// The devices over the drawing (twips).
constexpr Place kDevices[] = {
    {30, 610, 735, 525},     // 20 subscriber breaker
    {20, 1830, 1365, 1560},  // 21 distribution-board breaker
    {3600, 2420, 675, 555},  // 22 lamp 1
    {6340, 2415, 675, 555},  // 23 lamp 2
    {1700, 1310, 225, 225},  // 24 relay contact
    {2415, 5775, 3600, 630}, // 25 short-circuit banner
    {1550, 5080, 660, 480},  // 26 push button 1
    {4630, 5080, 660, 480},  // 27 push button 2
    {7270, 5080, 660, 480},  // 28 push button 3
};

const QString kDessin = QStringLiteral("cx_télérupteur.gif");

// A pause of the incident routines: its start tick is its own; Arret cuts it short.
bool pauseIncident(const plat::Form& f, int ms) { return Patienter(ms) && f.IsLoaded(); }

QCursor main() {
    const plat::Picture p = plat::Picture::Load(QStringLiteral("CX_Main.png"));
    return p.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(p.image()), 12, 1);
}

}  // namespace

Ex6_TelRup2::Ex6_TelRup2() {
    setMdiChild(true);
    setBorderStyle(0);

    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(QColor(255, 255, 255));
    Picture1->setDrawWidth(2);
    Picture1->setEnabled(false);
    Picture1->Click = [this] { Picture1_Click(); };

    Picture2 = addControl<plat::PictureBox>("Picture2");
    Picture2->setBorderStyle(0);
    Picture2->Move(9000, 120, 1305, 1590);

    const std::vector<plat::Label*> colonne = CreerColonne(*this, 9);
    Label1 = colonne[0];
    Label2 = colonne[1];
    Label3 = colonne[2];
    Label4 = colonne[3];
    Label5 = colonne[4];
    Label6 = colonne[5];
    Label7 = colonne[6];
    Label8 = colonne[7];
    Label9 = colonne[8];

    // Its caption beside the arrows: wide enough to read whole.
    B_OK = exercises::CreerBoutonSuite(*this, true);
    B_OK->setWidth(2600);

    // Terminals first, the devices over them.
    for (int t = 1; t <= kNbBornes; ++t) {
        auto* z = new plat::Image(Picture1, QStringLiteral("Image%1").arg(t));
        const Borne& b = kBornes[static_cast<size_t>(t)];
        z->Move(b.gauche, b.haut, kTailleBorne, kTailleBorne);
        z->Click = [this, t] { ImageBorne_Click(t); };
        Image[static_cast<size_t>(t)] = z;
    }
    const QCursor doigt = main();
    for (int n = 20; n <= 28; ++n) {
        auto* im = new plat::Image(Picture1, QStringLiteral("Image%1").arg(n));
        const Place& p = kDevices[n - 20];
        im->Move(p.gauche, p.haut, p.largeur, p.hauteur);
        Image[static_cast<size_t>(n)] = im;
    }
    Image[20]->Click = [this] { Image20_Click(); };
    Image[21]->Click = [this] { Image21_Click(); };
    for (int n : {20, 21, 26, 27, 28}) {
        Image[static_cast<size_t>(n)]->setMouseIcon(doigt);
        Image[static_cast<size_t>(n)]->setMousePointer(99);
    }
    for (int n : {26, 27, 28}) {
        Image[static_cast<size_t>(n)]->MouseDown = [this, n](int, int, float, float) { Bouton_MouseDown(n); };
        Image[static_cast<size_t>(n)]->MouseUp = [this, n](int, int, float, float) { Bouton_MouseUp(n); };
        Image[static_cast<size_t>(n)]->setEnabled(false);
    }
    Image[25]->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex6_TelRup2_Image25.bmp")));
    Image[25]->setVisible(false);

    TimerAnimation = addTimer("TimerAnimation", 1000, true);
    TimerAnimation->onTimer = [this] { TimerAnimation_Timer(); };
    setMouseIcon(exercises::PointeurBorne());
}

Ex6_TelRup2::~Ex6_TelRup2() = default;

ClasFIL& Ex6_TelRup2::Fils() {
    if (!fils_) fils_ = std::make_unique<ClasFIL>(*this);
    return *fils_;
}

ClasINFO& Ex6_TelRup2::Infos() {
    if (!infos_) infos_ = std::make_unique<ClasINFO>(*this);
    return *infos_;
}

// ---------------------------------------------------------------- load, activation, unload

void Ex6_TelRup2::Form_Load() {
    M_Vrok2& v = Vrok();
    if (v.Arret || !Demande(6)) return;
    exercises::DisposerExercice(*this, *Picture1, *Picture2, {Label1, Label2, Label3, Label4, Label5, Label6, Label7},
                     kDisposition);
    DelaiMessage = 111;
    v.QuestionEnCours = 23;
    DisjoncteurTableauFerme = true;
    DisjoncteurAbonneFerme = true;
    v.PointsEnJeu = 10;
    // A terminal left pending by an earlier wiring completes no pair here.
    exercises::OublierBorneEnAttente();
    setMousePointer(0);
    OublierCommandes();
    Charge(6) = true;
}

void Ex6_TelRup2::Form_Activate() {
    // The page and danger windows activate the window again when they close: one run
    // of the script per opening.
    if (scriptEnCours_) return;
    const M_Vrok2& v = Vrok();
    if (v.Arret || !Demande(6)) return;
    scriptEnCours_ = true;
    const bool fini = ExecuterScript([this] { Script(); });
    if (!fini) return;
    // The end: the record, the next exercise, and this window closed (FinExercice).
    FinExercice(6);
}

void Ex6_TelRup2::Form_Unload(int& Cancel) {
    (void)Cancel;
    Demande(6) = false;
    TimerAnimation->setEnabled(false);
    Charge(6) = false;
    plat::UnloadIfLoaded<CX_Danger>();
}

// ---------------------------------------------------------------- script

void Ex6_TelRup2::Texte(plat::Label& L, int id, const plat::Label* sous) { EmpilerTexte(L, id, sous); }

void Ex6_TelRup2::Script() {
    M_Vrok2& v = Vrok();
    DegradeFond(*this, degrades::Exercice);
    const int W = Width();
    B_OK->setLeft((W - Picture1->Width() - B_OK->Width()) / 2 + Picture1->Left() + Picture1->Width());
    AfficherScore();
    Clignement();
    if (v.Arret) return;

    Texte(*Label1, 290, nullptr);
    exercises::Son("Chimes.wav");
    Temporiser(1000);
    dessin_ = plat::Picture::Load(kDessin);
    Picture1->setPicture(dessin_);
    Image[20]->setPicture(plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")));
    Temporiser(2000);
    Texte(*Label2, 291, Label1);
    Temporiser(3000);
    Texte(*Label3, 292, Label2);
    Temporiser(4000);
    Texte(*Label4, 293, Label3);

    // The wiring: until the 14 conductors are laid (or the frame closes).
    for (;;) {
        Picture1->setEnabled(true);
        Temporiser(5000);
        ActiverCommande(QStringLiteral("SUITE"), true);
        B_OK->setTop(Label4->Top() + Label4->Height() + 200);
        B_OK->setVisible(true);
        v.AnimationActive = true;
        while (!v.Suite && v.QuestionEnCours < 37 && !v.Arret) plat::DoEvents();
        if (v.Arret) throw ArretScript{};
        ActiverCommande(QStringLiteral("SUITE"), false);
        v.AnimationActive = false;
        v.Suite = false;
        B_OK->setVisible(false);
        EffacerMessages();
        Temporiser(1000);
        if (v.QuestionEnCours > 36) break;
        Texte(*Label1, 294, nullptr);
        exercises::Son("Chimes.wav");
        DelaiMessage = 6;
    }

    Texte(*Label1, 295, nullptr);
    exercises::Son("Chimes.wav");
    DelaiMessage = 111;
    Temporiser(3000);
    Texte(*Label2, 296, Label1);
    Temporiser(3000);
    Texte(*Label3, 297, Label2);
    for (int n : {26, 27, 28}) Image[static_cast<size_t>(n)]->setEnabled(true);

    ActiverCommande(QStringLiteral("SUITE"), true);
    B_OK->setTop(Label3->Top() + Label3->Height() + 200);
    B_OK->setVisible(true);
    v.AnimationActive = true;
    while (!v.Suite && !v.Arret) plat::DoEvents();
    if (v.Arret) throw ArretScript{};
    ActiverCommande(QStringLiteral("SUITE"), false);
    v.AnimationActive = false;
    v.Suite = false;
    B_OK->setVisible(false);
}

// ---------------------------------------------------------------- the board

void Ex6_TelRup2::ImageBorne_Click(int t) {
    M_Vrok2& v = Vrok();
    if (t <= 3 && DisjoncteurTableauFerme && DisjoncteurAbonneFerme) {
        BorneSousTension();
        return;
    }
    Fils().ecrireAncre(kBornes[static_cast<size_t>(t)].ancre, Centre(t));
    const int p = v.BorneEnAttente;
    if (p == t) {
        setMousePointer(0);
        v.BorneEnAttente = 0;
    } else if (p >= 1 && p <= kNbBornes && p <= 3 && t <= 3) {
        CourtCircuit();
    } else if (p >= 1 && p <= kNbBornes) {
        v.BorneEnAttente = 0;
        setMousePointer(0);
        const Issue i = IssuePaire(p, t);
        if (i.genre == Issue::Fil)
            (Fils().*ClasFIL::kMethodes[static_cast<size_t>(i.n)])();
        else if (ClasINFO::Methode m = ClasINFO::MethodePage(i.n))
            (Infos().*m)();
    } else {
        v.BorneEnAttente = static_cast<int16_t>(t);
        setMousePointer(99);
    }
}

void Ex6_TelRup2::Picture1_Click() {
    Vrok().BorneEnAttente = 0;
    setMousePointer(0);
}

void Ex6_TelRup2::RedessinerFils() {
    Picture1->Cls();
    Fils().RetracerFils();
}

// ---------------------------------------------------------------- test: breakers, buttons, relay

void Ex6_TelRup2::AllumerLampes(bool allumees) {
    const plat::Picture p = allumees ? LoadResPicture(108) : plat::Picture();
    Image[22]->setPicture(p);
    Image[23]->setPicture(p);
}

void Ex6_TelRup2::Image20_Click() {
    if (!DisjoncteurAbonneFerme) {
        Image[20]->setPicture(plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")));
        DisjoncteurAbonneFerme = true;
        if (DisjoncteurTableauFerme && ContactFerme) AllumerLampes(true);
    } else {
        Image[20]->setPicture(plat::Picture());
        DisjoncteurAbonneFerme = false;
        AllumerLampes(false);
    }
    exercises::Son("Declenche.wav");
}

void Ex6_TelRup2::Image21_Click() {
    if (!DisjoncteurTableauFerme) {
        Image[21]->setPicture(plat::Picture());
        DisjoncteurTableauFerme = true;
        if (DisjoncteurAbonneFerme && ContactFerme) AllumerLampes(true);
    } else {
        Image[21]->setPicture(plat::Picture::Load(QStringLiteral("CX_TabGen.bmp")));
        DisjoncteurTableauFerme = false;
        AllumerLampes(false);
    }
    exercises::Son("Declenche.wav");
}

void Ex6_TelRup2::Bouton_MouseDown(int n) {
    Image[static_cast<size_t>(n)]->setPicture(LoadResPicture(107));
    Impulsion();
}

void Ex6_TelRup2::Bouton_MouseUp(int n) { Image[static_cast<size_t>(n)]->setPicture(plat::Picture()); }

void Ex6_TelRup2::Impulsion() {
    if (!DisjoncteurAbonneFerme || !DisjoncteurTableauFerme) return;
    ContactFerme = !ContactFerme;
    AllumerLampes(ContactFerme);
    Image[24]->setPicture(ContactFerme ? LoadResPicture(109) : plat::Picture());
    exercises::Son("Declenche.wav");
}

// ---------------------------------------------------------------- incidents, timer, faces

void Ex6_TelRup2::Visage(int slot) { exercises::PeindreVisage(*Picture2, slot); }

void Ex6_TelRup2::EffacerMessages() {
    exercises::EffacerMessages({Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9});
}

void Ex6_TelRup2::BorneSousTension() {
    M_Vrok2& v = Vrok();
    // The danger picture goes on every way out, a stop included.
    struct Fermeture {
        ~Fermeture() { plat::UnloadIfLoaded<CX_Danger>(); }
    } fermeture;
    plat::Default<CX_Danger>().Show();
    if (!pauseIncident(*this, 100)) return;
    SonDirect(QStringLiteral("Cri.wav"));
    EffacerMessages();
    if (!pauseIncident(*this, 1000)) return;
    Label1->setAlignment(2);
    Label1->setForeColor(v.CouleurErreur);
    Label1->setCaption(TexteLangue(170));
    Label1->setVisible(true);
    DelaiMessage = 5;
    setMousePointer(0);
    v.BorneEnAttente = 0;
    pauseIncident(*this, 5000);
}

void Ex6_TelRup2::CourtCircuit() {
    M_Vrok2& v = Vrok();
    v.AnimationActive = false;
    EffacerMessages();
    Visage(exercises::visages::Effraye);
    DelaiVisage = 1;
    Image[25]->setVisible(true);
    DelaiBandeau = 3;
    Label1->setForeColor(v.CouleurErreur);
    Label1->setAlignment(2);
    Label1->setCaption(TexteLangue(160));
    Label1->setVisible(true);
    if (!pauseIncident(*this, 100)) return;
    SonDirect(QStringLiteral("Explosion.wav"));
    v.PointsGagnes = 0;
    NoterQuestion(Vrok().PointsEnJeu, Vrok().PointsGagnes);
    Label1->setCaption(TexteLangue(161));
    DelaiMessage = 4;
    setMousePointer(0);
    v.BorneEnAttente = 0;
}

void Ex6_TelRup2::TimerAnimation_Timer() {
    M_Vrok2& v = Vrok();
    if (v.Arret || v.Utilisateur.EtapeParcours != 6) return;
    if (v.AnimationActive && ++CompteurRepos > 9) {
        CompteurRepos = 0;
        Clignement();
        if (!IsLoaded()) return;
    }
    if (DelaiMessage != 111) {
        if (DelaiMessage > 0)
            --DelaiMessage;
        else
            Label1->setVisible(false);
    }
    if (DelaiVisage > 0) {
        --DelaiVisage;
    } else {
        Visage(exercises::visages::Neutre);
        v.AnimationActive = true;
    }
    if (DelaiBandeau > 0)
        --DelaiBandeau;
    else
        Image[25]->setVisible(false);
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

void Ex6_TelRup2::Clignement() {
    M_Vrok2& v = Vrok();
    if (v.Arret || !v.AnimationActive) return;
    auto attendre = [&](int ms) {
        const uint32_t debut = plat::GetTickCount();
        while (!v.Arret && v.AnimationActive && plat::TicksSince(debut) < static_cast<uint32_t>(ms)) plat::DoEvents();
        return !v.Arret && v.AnimationActive && IsLoaded();
    };
    Visage(exercises::visages::Ouvert);
    if (!attendre(2500)) return;
    Visage(exercises::visages::Ferme);
    if (!attendre(150)) return;
    Visage(exercises::visages::Ouvert);
}

}  // namespace impulse_relay
