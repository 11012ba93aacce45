#include "exercises/simple_lighting/Ex1_SimAll.h"

#include <QPixmap>

#include "exercises/common/CasesReponse.h"
#include "exercises/common/Disposition.h"
#include "exercises/common/Lecon.h"
#include "platform/Services.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Son.h"

using namespace shell;

namespace simple_lighting {

using namespace exercises;

namespace {

// The pictures this window puts into the shared table at each load, in slot order
// (named in emplacements::). Slots 11, 13, 15, 17 and 18 keep the faces the frame loads.
constexpr ImageDuTableau kImages[] = {
    {emplacements::Schema, "Cablotrix1.bmp"},
    {emplacements::Disjoncteur, "CX_Dis.WMF"},
    {emplacements::DisjoncteurFerme, "CX_Dis2.WMF"},
    {emplacements::SymboleDisjFerme, "CX_DisF.bmp"},
    {emplacements::InterOuvert, "CX_IntOff.wmf"},
    {emplacements::InterFerme, "CX_IntOn.wmf"},
    {emplacements::SymboleInterFerme, "CX_IntFer.wmf"},
    {emplacements::SymboleInterOuvert, "CX_IntOuv.wmf"},
    {emplacements::SymboleDisjOuvert, "CX_DisOuv.wmf"},
    {emplacements::LampeEteinte, "CX_VoyEt.wmf"},
    {emplacements::LampeAllumee, "CX_VoyAll.wmf"},
    {visages::Inquiet, "CX_Visage1.bmp"},
    {visages::Sourire, "CX_Visage3.bmp"},
    {visages::Decu, "CX_Visage5.bmp"},
    {emplacements::Tension, "CX_220v1.gif"},
    {emplacements::Cliquez, "CX_Cliquez.gif"},
    {emplacements::Gomme, "CX_Gomme.gif"},
    {emplacements::DisjGeneralOuvert, "CX_DisjAbo.wmf"},
    {emplacements::DisjGeneralFerme, "CX_DisAbo2.wmf"},
    {emplacements::Lecture220V, "CX_AD220v.bmp"},
    {emplacements::Lecture0V, "CX_Mes0v.bmp"},
    {visages::Suite, "CX_Visage8.bmp"},
};

// Text colour of the answer boxes over the window's dark gradient.
const QColor kCouleurCases(255, 255, 255);
// The drawing box's ground: the pictures painted on it are drawn on white.
const QColor kFondDessin(255, 255, 255);

}  // namespace

Ex1_SimAll::Ex1_SimAll() {
    setMdiChild(true);
    setBorderStyle(0);

    Picture1 = CreerDessin(kFondDessin, [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
    Picture1->MouseMove = [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); };

    Picture2 = CreerFaceGuide();
    Picture2->setVisible(false);
    Picture2->Click = [this] { Picture2_Click(); };

    Shape1 = addControl<plat::Shape>("Shape1");
    Shape1->setBackStyle(1);
    Shape1->setBackColor(QColor(0, 0, 64));
    Shape1->setBorderColor(QColor(0, 0, 64));
    Shape2 = addControl<plat::Shape>("Shape2");
    Shape2->Move(0, 6600, 4590, 1280);
    Shape2->setShape(4);
    Shape2->setBorderColor(QColor(255, 255, 255));
    Shape2->setBorderWidth(2);
    Shape2->setVisible(false);

    Image1 = addControl<plat::Image>("Image1");
    Image1->setVisible(false);
    Image2 = addControl<plat::Image>("Image2");
    Image2->setVisible(false);
    Image2->Click = [this] { Image2_Click(); };
    Image3 = addControl<plat::Image>("Image3");
    Image3->setVisible(false);

    // The script sizes Label1 as it goes; the others keep their height, room for three
    // lines at 12 points in the narrowest column.
    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}, {.taille = 12, .alignement = 2}, 900);
    Label1->setHeight(500);

    // Three rotations (never Check4 first), under Label1.
    CreerCases(12, kCouleurCases, ReglageCases{510, 3, 100}, *Picture1, *Label1);

    DeclarerLeconEtude();
    Timer1 = addTimer("Timer1", 50, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

Ex1_SimAll::~Ex1_SimAll() = default;

void Ex1_SimAll::Timer1_Timer() {
    Queue();
    // Nothing but the trainee can move the lesson on: the ticks that would show nothing
    // new are passed over, and counted on as the timer wakes.
    if (AttendLeStagiaire())
        if (const int n = TicsLibres(); n > 0)
            Timer1->rest(static_cast<uint32_t>(n), [this](uint32_t m) { Rattraper(static_cast<int>(m)); });
}

// ---------------------------------------------------------------- load, activation, unload

void Ex1_SimAll::Form_Load() {
    M_Vrok2& v = Vrok();
    if (v.Arret) {
        Unload();
        return;
    }
    const Disposition d = DisposerExercice(*this, *Picture1, *Picture2, {Label1, Label2, Label3, Label4, Label5, Label6});
    // This window's additions: the separator, the information frame, the answer boxes.
    Shape1->Move(Picture1->Width(), 0, 70, Picture1->Height());
    Shape2->Move(Picture1->Width() + Shape1->Width() +
                     (d.largeur - Picture1->Width() - Shape1->Width() - Shape2->Width()) / 2,
                 Shape2->Top(), Shape2->Width(), Shape2->Height());
    Shape2->setVisible(true);
    cases().Aligner(Shape1->Left() + Shape1->Width() + 40);

    // The hand with a raised index finger, its hot spot at the fingertip.
    const plat::Picture main = plat::Picture::Load("CX_Main.png");
    Picture1->setMouseIcon(main.isNull() ? plat::HandCursor() : QCursor(QPixmap::fromImage(main.image()), 12, 1));

    Label1->setFontSize(TaillePolice);

    ChargerImages(kImages);

    PointMesure1X = 4811, PointMesure1Y = 671;
    PointMesure2X = 5391, PointMesure2Y = 3751;
    PointMesure3X = 3301, PointMesure3Y = 3571;

    points().enJeu = 10;
    points().gagnes = 0;
    // The study is the start of the path: a question number left by an earlier opening
    // would make a click during the introduction answer (and score) that old question.
    v.QuestionEnCours = PremiereQuestion(Rang());
    Demande(Rang()) = false;
    // A press of SUITE or VALIDER left over from an earlier exercise must not skip a wait.
    OublierCommandes();
    // The tool bar's AIDE shows the page the info icon offers: the icon goes with it.
    if (Cablotrix* cadre = CadreOuvert())
        if (plat::ToolbarButton* aide = cadre->Toolbar1->Buttons(QStringLiteral("AIDE")))
            connect(aide, &QAbstractButton::clicked, this, [this] { AIDE_Click(); });
}

void Ex1_SimAll::PreparerLecon() {
    FicheUtilisateur& u = Vrok().Utilisateur;
    // The points of an unfinished attempt went back as the study opened; its questions
    // are asked afresh.
    if (!u.Ex1Fait && !u.Ex2Fait) u.DerniereQuestionSimpAll = 0;
    ActiverCommande("SUITE", false);
    ActiverCommande("AIDE", false);
    ActiverCommande("VALIDER", false);
}

// The page window holds the study by its timer (TenirPourPage): the lesson stands still
// with it.
bool Ex1_SimAll::LeconTenue() const { return !Timer1->Enabled(); }
void Ex1_SimAll::TenirPourPage(bool tenue) { Timer1->setEnabled(!tenue); }

void Ex1_SimAll::Form_Unload(int& Cancel) {
    (void)Cancel;
    // Opened again, the lesson starts from its first row (FERMER ended this one).
    OublierLecon();
    Timer1->setEnabled(false);
}

// ---------------------------------------------------------------- the face and the info picture

void Ex1_SimAll::Picture2_Click() {
    // Before any page is named there is nothing to show: the page window would only say
    // "page not found" and hold the lesson still for its 13.5 s.
    if (Vrok().PageAide.fichier.isEmpty()) return;
    OuvrirInfo();
}

void Ex1_SimAll::Image2_Click() {
    if (!CommandeActive("AIDE")) return;
    OuvrirInfo();
    ActiverCommande("AIDE", false);
    Image2->setVisible(false);
}

// AIDE has shown the page: the icon that offers it goes too (the hint for VALIDER stays).
void Ex1_SimAll::AIDE_Click() {
    if (IconeInfo) Image2->setVisible(false);
}

// ---------------------------------------------------------------- the guide

void Ex1_SimAll::Visage(int slot) { PeindreFace(slot); }

void Ex1_SimAll::AnimVisage() { CompteurVisage.Tic(*Picture2); }

void Ex1_SimAll::AnimVisage2() { CompteurVisage2.Tic(*Picture2); }

// FERMER cuts the smile short (the lesson then ends at its next row).
void Ex1_SimAll::Sourire() { exercises::Sourire(*Picture2); }

namespace {
// Centres an image in a frame: the whole half of the free room on each axis.
void CentrerDans(plat::Image& image, const plat::Shape& cadre) {
    image.Move(cadre.Left() + DemiEntier(cadre.Width() - image.Width()),
               cadre.Top() + DemiEntier(cadre.Height() - image.Height()));
}
}  // namespace

void Ex1_SimAll::AfficherInfo() {
    IconeInfo = true;
    Image2->setPicture(plat::Picture::Load("CX_Info.wmf"));
    CentrerDans(*Image2, *Shape2);
    Image2->setVisible(true);
}

void Ex1_SimAll::AfficherValidez() {
    IconeInfo = false;
    Image2->setPicture(plat::Picture::Load("CX_validez2.gif"));
    CentrerDans(*Image2, *Shape2);
    Image2->setVisible(true);
    ActiverCommande("VALIDER");
}

// ---------------------------------------------------------------- helpers of the script

void Ex1_SimAll::Peindre(int slot, double x, double y) { Picture1->PaintPicture(Vrok().TabImages[slot], x, y); }

}  // namespace simple_lighting
