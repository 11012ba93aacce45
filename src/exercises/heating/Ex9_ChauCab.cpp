#include "exercises/heating/Ex9_ChauCab.h"

#include <algorithm>

#include "exercises/common/Disposition.h"
#include "exercises/heating/Disposition.h"
#include "platform/Pictures.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace heating {

using namespace exercises;

namespace {

// The colour of its texts.
const QColor kTexte(244, 248, 214);
// Each conductor laid wins this many points.
constexpr int16_t kPointsParFil = 10;
// Every answer on the board stays this long after its click, then its texts and banners go
// (a click meanwhile starts the pause again).
constexpr int kPauseClicMs = 2000;
// The second terminal of a pair drawn on coil terminal A leaves "Dejà fait" on show.
constexpr int16_t kBorneGardeDejaFait = 21;

}  // namespace

Ex9_ChauCab::Ex9_ChauCab() : FenetreExercice(shell::Famille::Chauffage) {
    setObjectName(QStringLiteral("Ex9_ChauCab"));
    setMdiChild(true);
    setBorderStyle(0);

    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(Qt::white);
    Picture1->setDrawWidth(2);
    Picture1->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex9_ChauCab_Picture1.bmp")));
    Picture1->MouseDown = [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); };

    for (const Borne& b : kBornes) {
        auto* z = new plat::Image(Picture1, QString::fromLatin1(b.nom));
        const int T = b.numero;
        z->Click = [this, T] { ClicBorne(T); };
        z->MouseDown = [this](int Button, int, float, float) { BoutonDroit(Button); };
        Bornes[static_cast<size_t>(T - 1)] = z;
    }
    Image2 = new plat::Image(Picture1, QStringLiteral("Image2"));
    Image2->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex9_ChauCab_Image2.bmp")));
    Image2->Move(4515, 1785);
    Image2->setVisible(false);
    Image3 = new plat::Image(Picture1, QStringLiteral("Image3"));
    Image3->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex9_ChauCab_Image3.bmp")));
    Image3->Move(4410, 1995);
    Image3->setVisible(false);
    // The banners over the board let the conductor in hand go on a right press, as the board does.
    exercises::LacherAuBoutonDroit(*Picture1, [this] { BoutonDroit(2); });

    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6},
                 {.taille = 12, .gras = false, .couleur = kTexte, .autoSize = true, .alignement = 0, .placer = false});
    Label1->SetFont(QStringLiteral("Microsoft Sans Serif"), 14.25);
    Label1->setAlignment(2);
    for (plat::Label* l : Colonne()) l->Move(0, 400, 3000, 300);

    CreerBoutonSuite();  // never shown: the wiring has no continue step
    DeclarerLecon(Declaration());

    Timer1 = addTimer("Timer1", 3000, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };

    creerCablage();
    // While a terminal waits for its partner: the arrow with a question mark.
    setMouseIcon(QCursor(Qt::WhatsThisCursor));
}

Ex9_ChauCab::~Ex9_ChauCab() = default;

// The wiring board, on the tables of Planche.h, answered by banners.
void Ex9_ChauCab::creerCablage() {
    using exercises::CablageBornes;
    cablage_ = std::make_unique<CablageBornes>(
        CablageBornes::Fenetre{.form = this, .dessin = Picture1, .visage = nullptr, .message = Label1, .bandeau = Image2,
                               .dejaFait = Image3,
                               // An answer's text over: the instructions as the lesson shows them now.
                               .finMessage =
                                   [this] {
                                       Label1->setVisible(false);
                                       RendreColonne();
                                   }},
        kBornes, kFils, Paires(), std::vector<const QColor*>{&CouleurNeutre, &CouleurPhase, &CouleurRetour, &CouleurTerre, &CouleurPuissance},
        std::span<const exercises::PageErreur>{},
        // Only a circuit behind an open breaker may be worked on: a terminal the supply feeds
        // is a danger, whatever is in hand, answered at once by the danger picture (its
        // message has no countdown).
        CablageBornes::Reglages{.sousTension = [this](int T) { return BorneAlimentee(T, FilsPoses()); },
         .couleurTerre = 3,
         .dangerImmediat = true,
         .style = {.dangerDelaiMessageMs = std::nullopt,
                   .finClicMs = kPauseClicMs,
                   .dejaFaitGardeSur = kBorneGardeDejaFait}});
    cablage_->Repondre([this](Evenement e, int n) { Cablage_Reponse(e, n); });
}

// The board answers by banners: a conductor laid again shows "Dejà fait", a wrong pair
// "ERREUR" (the board's Erreur); every miss is scored as the family's other boards score
// it, and each score followed on the question panel.
void Ex9_ChauCab::Cablage_Reponse(Evenement e, int) {
    switch (e) {
        case Evenement::ConducteurPose: break;
        case Evenement::DejaFait: cablage_->DejaFaitBandeau(); return;
        // A terminal the supply feeds is never worked on, with or without a conductor in
        // hand: the danger, nothing scored; the pause once the picture has gone. A terminal
        // taken in hand since is kept.
        case Evenement::Danger: cablage_->DangerSousTension(); return;
        case Evenement::Annule: return;
        case Evenement::PaireRefusee: case Evenement::CourtCircuit: case Evenement::TerreNeutre:
        case Evenement::PageErreur: case Evenement::Erreur: break;
    }
    RepondreUsuel(*cablage_, points(), shell::Famille::Chauffage, {}, e);
    SuivreQuestion();
}

std::array<bool, kNbFils> Ex9_ChauCab::FilsPoses() const {
    std::array<bool, kNbFils> poses{};
    for (size_t k = 0; k < poses.size(); ++k) poses[k] = cablage_->modele().pose(static_cast<int>(k));
    return poses;
}

bool Ex9_ChauCab::Complet() const {
    const std::array<bool, kNbFils> poses = FilsPoses();
    return std::all_of(poses.begin(), poses.end(), [](bool f) { return f; });
}

void Ex9_ChauCab::Form_Load() {
    if (Vrok().Arret) return;
    const Disposition d = DisposerExercice(*this, *Picture1, *Picture1, {}, kDisposition);
    Picture1->Move(0, 0, d.largeurDessin, d.hauteurDessin);
    cablage_->Reinitialiser();
    Label1->Move(Picture1->Left() + Picture1->Width() + 110, 400,
                 static_cast<int>(0.951 * (Width() - Picture1->Width())), Label1->Height());
    OublierCommandes();
}

bool Ex9_ChauCab::Activable() const { return !Vrok().Arret; }

// The terminals answer while the instructions appear one by one.
void Ex9_ChauCab::PreparerLecon() {
    points().enJeu = kPointsParFil;
    CouleurNeutre = QColor(0, 0, 255);
    CouleurPhase = QColor(255, 0, 0);
    // The command's return black, the switched power brown: the colours of those roles on
    // every wiring board.
    CouleurRetour = QColor(0, 0, 0);
    CouleurTerre = QColor(10, 110, 10);
    CouleurPuissance = QColor(140, 70, 20);
}

void Ex9_ChauCab::Form_Unload(int&) {
    Timer1->setEnabled(false);
    cablage_->setPoses(0);
}

// The click is judged at once, then its answer stays for a pause during which other clicks
// are taken (each restarting the pause); a danger's pause follows its picture.
void Ex9_ChauCab::ClicBorne(int T) { cablage_->ClicBorne(T); }

// The totals reach the panels with every score (NoterQuestion); the question number a
// click has moved on is shown here.
void Ex9_ChauCab::SuivreQuestion() { EcrirePanneau(13, QString::number(Vrok().QuestionEnCours)); }

void Ex9_ChauCab::Picture1_MouseDown(int Button, int, float, float) {
    // A click beside the terminals leaves the conductor in hand; the right button lets it go.
    BoutonDroit(Button);
}

void Ex9_ChauCab::BoutonDroit(int Button) {
    // As on every wiring board, a click of the right button cancels the selection and
    // scores nothing.
    if (Button == 2) cablage_->Annuler();
}

void Ex9_ChauCab::Timer1_Timer() {
    if (!Complet()) return;
    Timer1->setEnabled(false);
    Terminer();
    // The text stays: a click still in its pause hides nothing once the wiring is over.
    cablage_->Terminer();
    setEnabled(false);
    FinExercice(Rang());
}

}  // namespace heating
