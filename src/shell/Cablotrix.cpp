#include "shell/Cablotrix.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>

#include "platform/Services.h"
#include "shell/CX_Fin.h"
#include "shell/CX_Info.h"
#include "shell/CX_MM.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

namespace shell {

namespace {

// ImageList1: the tool bar pictures and the mood faces, by key, in index order.
constexpr const char* kImages[] = {"supprimer", "continuer", "Aide", "sonrisa", "risa",
                                   "Carcajada", "Normal",    "triste", "Valider"};

struct Bouton {
    const char* cle;
    const char* legende;  // '&' before the access letter; the trailing spaces belong to it
    const char* image;
    const char* bulle;
};
constexpr Bouton kBoutons[] = {
    {"FERMER", "&Fermer  ", "supprimer", "Sortir"},
    {"SUITE", "&Suite  ", "continuer", "Continuer"},
    {"AIDE", "&Aide  ", "Aide", "Aide"},
    {"VALIDER", "&Valider", "Valider", "Valider votre réponse"},
};

struct PanneauDef {
    int style;
    const char* texte;
    const char* cle;
    const char* bulle;
    int largeur;   // twips
    int biseau;    // 0 flat, 1 inset
    int aligne;    // 0 left, 1 centre
    int ajuste;    // 0 fixed, 1 the room left on the bar, 2 sized to its contents (at least `largeur` each)
};
using P = plat::Panel;
constexpr PanneauDef kPanneaux[] = {
    {P::sbrDate, "", "", "Date", 400, 0, 1, 2},
    {P::sbrTime, "", "", "Heure actuelle", 600, 1, 1, 2},
    {P::sbrText, "   Utilisateur :", "Utilisateur", "", 1240, 0, 0, 0},
    {P::sbrText, "Nom", "Nom", "Votre nom", 1440, 1, 0, 0},
    {P::sbrText, "  Points :", "Points", "", 850, 0, 0, 0},
    {P::sbrText, "0", "puntos", "Votre score", 1440, 1, 0, 0},
    {P::sbrText, "       Efficacité :", "performance", "", 1400, 0, 0, 0},
    {P::sbrText, "000 %", "perfo", "Votre efficacité", 750, 1, 0, 0},
    {P::sbrCaps, "", "", "Je veux être content", 510, 0, 0, 0},
    {P::sbrText, "", "", "", 2, 0, 1, 0},
    {P::sbrText, "", "", "", 144, 0, 0, 0},
    {P::sbrText, "Question :", "", "", 970, 0, 0, 0},
    // The last panel stretches to the bar's right end, whatever the frame's width.
    {P::sbrText, "0", "", "Question en cours", 500, 1, 0, 1},
};

QString u8(const char* s) { return QString::fromUtf8(s); }

// The mood faces of panel 9, as a screen reader says them.
constexpr struct {
    const char* cle;
    const char* mots;
} kVisages[] = {{"sonrisa", "visage souriant"}, {"risa", "visage qui rit"}, {"Carcajada", "visage éclatant de rire"},
                {"Normal", "visage neutre"},    {"triste", "visage triste"}};

QString motsDuVisage(const plat::ImageList& images, const plat::Picture& p) {
    for (const auto& v : kVisages)
        if (images.ListImages(u8(v.cle)).fileName() == p.fileName()) return u8(v.mots);
    return QString();
}

plat::Panel* panneau(int index) {
    Cablotrix* c = CadreOuvert();
    return c ? c->StatusBar1->Panels(index) : nullptr;
}

plat::ToolbarButton* bouton(const QString& cle) {
    Cablotrix* c = CadreOuvert();
    return c ? c->Toolbar1->Buttons(cle) : nullptr;
}

}  // namespace

Cablotrix::Cablotrix() {
    setObjectName(QStringLiteral("Cablotrix"));
    setCaption(TexteLangue(224));
    MdiForm::setProvider([]() -> plat::MdiForm* { return plat::Existing<Cablotrix>(); });

    ImageList1 = new plat::ImageList(this, QStringLiteral("ImageList1"));
    for (const char* cle : kImages)
        ImageList1->Add(u8(cle), plat::Picture::Load(QStringLiteral("Fenetres/Cablotrix_ImageList1_%1.png").arg(u8(cle))));

    Toolbar1 = addControl<plat::Toolbar>(QStringLiteral("Toolbar1"));
    Toolbar1->setImageList(ImageList1);
    for (const Bouton& b : kBoutons) Toolbar1->Add(u8(b.cle), u8(b.legende), u8(b.image), u8(b.bulle));
    Toolbar1->ButtonClick = [this](plat::ToolbarButton& b) { Toolbar1_ButtonClick(b); };

    StatusBar1 = addControl<plat::StatusBar>(QStringLiteral("StatusBar1"));
    for (const PanneauDef& d : kPanneaux) {
        plat::Panel* p = StatusBar1->AddPanel(d.style, u8(d.texte), d.largeur);
        p->Key = u8(d.cle);
        p->setToolTipText(u8(d.bulle));
        p->setBevel(d.biseau);
        p->setAlignment(d.aligne);
        if (d.ajuste) {
            p->setMinWidth(d.largeur);
            p->setAutoSize(d.ajuste);
        }
    }

    StatusBar1->Panels(9)->DescribePicture = [this](const plat::Picture& p) { return motsDuVisage(*ImageList1, p); };

    const plat::Picture icone = plat::Picture::Load(QStringLiteral("Fenetres/Cablotrix_Icon32.png"));
    if (!icone.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icone.image())));
    setWindowState(2);
    // Escape asks what FERMER and the close box ask, wherever the keyboard is in the frame.
    setEscapeCloses(true);
}

void Cablotrix::resizeEvent(QResizeEvent* e) {
    plat::MdiForm::resizeEvent(e);
    tenirDansLEcran();
}

void Cablotrix::changeEvent(QEvent* e) {
    plat::MdiForm::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) tenirDansLEcran();
}

// Maximized by the program, then restored by the user through the window system (its
// title bar double-clicked): the window system gives back the size the frame had before,
// the whole work area, and its title bar pushes the status bar off the screen. Restored,
// the frame fits the work area, title bar and borders included. A frame the program sets
// to normal itself keeps the size the program gives it.
void Cablotrix::tenirDansLEcran() {
    if (!isWindow() || isHidden() || WindowState() != 2) return;
    if (QWidget::windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    QMargins bords = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The window system tells the borders of the restored frame a moment after it has
    // restored it: until then they read as those of the maximized frame, a title bar
    // alone. Room is kept for the borders to come.
    constexpr int kBordAVenir = 6;  // pixels
    if (bords.left() == 0 && bords.right() == 0 && bords.bottom() == 0)
        bords += QMargins(kBordAVenir, kBordAVenir, kBordAVenir, kBordAVenir);
    const QRect zone = ecran->availableGeometry().marginsRemoved(bords);
    const QRect r = geometry();
    if (zone.isEmpty() || zone.contains(r)) return;
    QRect dedans(r.topLeft(), r.size().boundedTo(zone.size()));
    dedans.moveLeft(std::clamp(dedans.left(), zone.left(), zone.right() + 1 - dedans.width()));
    dedans.moveTop(std::clamp(dedans.top(), zone.top(), zone.bottom() + 1 - dedans.height()));
    setGeometry(dedans);
}

void Cablotrix::Form_QueryUnload(int& Cancel, int) {
    // The close box asks as FERMER does; "Non" leaves the exercise running.
    if (fermeture_) return;
    if (!demanderArret()) {
        Cancel = 1;
        return;
    }
    arreterExercices();
}

bool Cablotrix::demanderArret() {
    // One question at a time: FERMER or the close box again while it is open (its answer
    // given but its call still held) asks nothing.
    if (questionArret_) return false;
    questionArret_ = true;
    // Oui stops every script the moment it is clicked: a wait a timer started above the
    // question (the guide's blink) would otherwise hold its answer back until it ended.
    const bool oui = DemanderConfirmation(QStringLiteral("Souhaitez-vous fermer ?"), QStringLiteral("TESSAVOR"),
                                          [] { Vrok().Arret = true; });
    questionArret_ = false;
    return oui;
}

void Cablotrix::arreterExercices() {
    // Scripts stop, and nothing opens while the children unload ahead of the frame.
    Vrok().Arret = true;
    fermeture_ = true;
    FermerExercicesAvantLeCadre();
}

void Cablotrix::Form_Load() {
    M_Vrok2& v = Vrok();
    fermeture_ = false;
    finParcours_ = false;
    VerrouMenu(this, true);
    ChargerCouleurs();
    ChargerVisages();
    for (int i = 2; i <= 4; ++i) Toolbar1->Buttons(i)->setEnabled(false);
    v.PanneauVisage = StatusBar1->Panels(9);
    StatusBar1->Panels(4)->setText(v.Utilisateur.Nom.trimmed());
    StatusBar1->Panels(9)->setPicture(ImageList1->ListImages(QStringLiteral("Normal")));
    v.MdiCharge = true;
}

void Cablotrix::Form_Activate() {
    // Activated again when a window in front of it closes (the danger picture): the
    // running exercise is then left alone.
    if (!ExerciceOuvert()) LancerExercice();
    if (IsLoaded()) StatusBar1->Panels(4)->setText(Vrok().Utilisateur.Nom.trimmed());
    ChargerCX_MM();
    AfficherScore();
}

void Cablotrix::Form_Unload(int&) {
    M_Vrok2& v = Vrok();
    fermeture_ = true;
    v.Arret = true;
    SauverResultats();
    v.Utilisateur.EtapeParcours = 1;
    OublierDemandes();
    LibererFenetresExercice();
    VerrouMenu(this, false);
    v.MdiCharge = false;
    // The heating wiring completed in this opening ends the path: its balance follows the save.
    if (finParcours_) plat::Default<CX_Fin>().Show();
}

void Cablotrix::Fermer() {
    fermeture_ = true;
    Unload();
}

void Cablotrix::Toolbar1_ButtonClick(plat::ToolbarButton& Button) {
    M_Vrok2& v = Vrok();
    const QString cle = Button.Key();
    if (cle == QLatin1String("FERMER")) {
        if (questionArret_ || fermeture_) return;
        // "Non" leaves the tool bar as it was: SUITE comes on only for a wait, so that a
        // press never answers a step that did not ask for it.
        if (!demanderArret()) return;
        arreterExercices();
        Unload();
    } else if (cle == QLatin1String("SUITE")) {
        v.Suite = true;
        BloquerSuite();
        activerBouton(Toolbar1->Buttons(2), false);
    } else if (cle == QLatin1String("AIDE")) {
        OuvrirInfo();
        // The page asked for is read at once; Escape puts it away.
        if (CX_Info* info = plat::Existing<CX_Info>(); info && info->IsLoaded())
            info->RichTextBox1->setFocus(Qt::OtherFocusReason);
        activerBouton(Toolbar1->Buttons(3), false);
    } else if (cle == QLatin1String("VALIDER")) {
        v.Valider = true;
        activerBouton(Toolbar1->Buttons(4), false);
    }
}

// The keyboard stays on the tool bar while the lesson runs: a button that disables itself
// under it hands it to the next button that acts (FERMER at the latest), and SUITE or
// VALIDER, as they become the trainee's next step, take it from another button of the bar
// (or from nowhere). A trainee working elsewhere in the frame keeps the keyboard there.
void Cablotrix::activerBouton(plat::ToolbarButton* b, bool actif) {
    if (!b || b->isEnabled() == actif) return;
    QWidget* focus = focusWidget();
    const bool surLaBarre = !focus || focus->parentWidget() == Toolbar1;
    if (!actif && focus == b) {
        const int n = Toolbar1->ButtonCount();
        for (int k = 1; k < n; ++k) {
            plat::ToolbarButton* suivant = Toolbar1->Buttons((b->Index - 1 + k) % n + 1);
            if (suivant->isEnabled() && suivant->isVisible()) {
                suivant->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    b->setEnabled(actif);
    const QString cle = b->Key();
    if (actif && surLaBarre && (cle == QLatin1String("SUITE") || cle == QLatin1String("VALIDER")) && b->isVisible())
        b->setFocus(Qt::OtherFocusReason);
}

void RendreClavierALaBarre() {
    Cablotrix* c = CadreOuvert();
    if (!c) return;
    for (const char* cle : {"SUITE", "VALIDER", "AIDE", "FERMER"}) {
        plat::ToolbarButton* b = c->Toolbar1->Buttons(QString::fromLatin1(cle));
        if (b && b->isEnabled() && b->isVisible()) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

Cablotrix* CadreOuvert() {
    Cablotrix* c = plat::Existing<Cablotrix>();
    return c && c->IsLoaded() ? c : nullptr;
}

bool DemanderConfirmation(const QString& question, const QString& titre, const std::function<void()>& desOui) {
    const int style = plat::vbYesNo + plat::vbCritical + plat::vbDefaultButton2;  // 276
    const int reponse = plat::MsgBox(question, style, titre, [&desOui](int r) {
        if (r == plat::vbYes && desOui) desOui();
    });
    return reponse == plat::vbYes;
}

void BloquerSuite() { ActiverCommande(QStringLiteral("SUITE"), false); }

void ActiverCommande(const QString& cle, bool actif) {
    if (Cablotrix* c = CadreOuvert()) c->activerBouton(c->Toolbar1->Buttons(cle), actif);
}

bool CommandeActive(const QString& cle) {
    plat::ToolbarButton* b = bouton(cle);
    return b && b->isEnabled();
}

void EcrirePanneau(int index, const QString& texte) {
    if (plat::Panel* p = panneau(index)) p->setText(texte);
}

QString TextePanneau(int index) {
    plat::Panel* p = panneau(index);
    return p ? p->Text() : QString();
}

}  // namespace shell
