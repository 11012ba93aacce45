#include "shell/CX_Depart.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"

namespace shell {

const QUrl AdresseWebFabricant(QStringLiteral("https://www.example.com/"));

namespace {

constexpr int kLargeur = 3915, kHauteur = 4080;  // client area, twips

struct Texte {
    plat::Label* CX_Depart::*label;
    const char* nom;
    const char* texte;
    int haut;      // twips
    double taille; // points
    bool gras;
    QRgb couleur;  // chosen to read on the gradient where the label lies
};
constexpr QRgb kBlanc = 0xFFFFFF, kNoir = 0x000000, kJaune = 0xFFFF00;
const Texte kTextes[] = {
    {&CX_Depart::Label1, "Label1", "TESSAVOR", 840, 14, true, kBlanc},
    {&CX_Depart::Label2, "Label2", "8, allée des Compagnons", 1260, 8, false, kBlanc},
    {&CX_Depart::Label3, "Label3", "99000 VILLENEUVE - FRANCE", 1500, 8, false, kBlanc},
    {&CX_Depart::Label4, "Label4", "Tél. : 01 99 00 00 00", 1740, 8, false, kBlanc},
    {&CX_Depart::Label7, "Label7", "www.example.com", 2040, 8, true, kJaune},
    {&CX_Depart::Label5, "Label5", "© 2003 TESSAVOR - Tous droits réservés", 2460, 8, false, kNoir},
    {&CX_Depart::Label6, "Label6", "N° d'enregistrement : 000 000 000 00000", 2700, 8, false, kNoir},
    {&CX_Depart::L_version, "L_version", "", 3060, 8, true, kNoir},
};

}  // namespace

CX_Depart::CX_Depart() {
    setObjectName(QStringLiteral("CX_Depart"));
    setBorderStyle(3);
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    // Named as the menu entry that opens it, in its title bar and for a screen reader.
    setCaption(QStringLiteral("A propos"));
    setAccessibleName(QStringLiteral("A propos"));
    // It leaves the main menu usable: left open, it stays in front of the windows opened
    // after it (the exercise frame fills the screen), where the user sees it and its OK.
    setAlwaysOnTop(true);
    resize(plat::TwipsSize(kLargeur, kHauteur));

    Image1 = addControl<plat::Image>(QStringLiteral("Image1"));
    Image1->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/CX_Depart_Image1.gif")));
    Image1->Move(0, 150);

    for (const Texte& t : kTextes) {
        plat::Label* l = addControl<plat::Label>(QString::fromUtf8(t.nom));
        l->setBackStyle(0);
        l->setAlignment(2);
        l->SetFont(QStringLiteral("MS Sans Serif"), t.taille, t.gras);
        l->setForeColor(QColor::fromRgb(t.couleur));
        l->Move(120, t.haut, kLargeur - 240, t.taille > 10 ? 375 : 240);
        l->setCaption(QString::fromUtf8(t.texte));
        this->*(t.label) = l;
    }
    Label7->setFontUnderline(true);
    Label7->setMousePointer(99);
    Label7->setMouseIcon(QCursor(Qt::PointingHandCursor));
    Label7->setToolTipText(AdresseWebFabricant.toString());
    Label7->Click = [this] { Label7_Click(); };

    B_OK = addControl<plat::CommandButton>(QStringLiteral("B_OK"));
    B_OK->setCaption(QStringLiteral("&OK"));
    B_OK->Move((kLargeur - 1215) / 2, 3480, 1215, 405);
    B_OK->setDefault(true);
    B_OK->setCancel(true);
    B_OK->Click = [this] { B_OK_Click(); };
}

std::function<void(const QUrl&)>& CX_Depart::OuvrirPageWeb() {
    static std::function<void(const QUrl&)> ouvrir = [](const QUrl& url) {
        if (url.scheme() != QLatin1String("https")) return;
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
        QDesktopServices::openUrl(url);
    };
    return ouvrir;
}

void CX_Depart::Form_Initialize() { B_OK->setVisible(true); }

void CX_Depart::Form_Load() {
    L_version->setCaption(QStringLiteral("Version %1.%2.%3").arg(VersionMajeure).arg(VersionMineure).arg(VersionRevision));
    // The program speaks French only: every opening sets the language back and saves
    // it (a failed save has been told to the user by SauverPilote).
    Vrok().Pilote.Langue = 0;
    SauverPilote();
    Image1->setLeft((ScaleWidth() - Image1->Width()) / 2);
    CentrerSurEcran(*this);
}

void CX_Depart::Form_Activate() { DegradeFond(*this, degrades::APropos); }

void CX_Depart::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The box leaves the main menu usable while it is open; closing it gives back only
    // what it held itself, so a menu held by the exercise frame or a questionnaire
    // stays locked.
    VerrouMenu(this, false);
}

void CX_Depart::B_OK_Click() { Unload(); }

void CX_Depart::Label7_Click() {
    if (const auto& ouvrir = OuvrirPageWeb()) ouvrir(AdresseWebFabricant);
}

void CentrerSurEcran(plat::Form& f) {
    const QScreen* ecran = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect r = ecran->geometry();
    f.Move(plat::PixelsToTwips(r.x()) + (plat::PixelsToTwips(r.width()) - f.Width()) / 2,
           plat::PixelsToTwips(r.y()) + (plat::PixelsToTwips(r.height()) - f.Height()) / 2);
}

}  // namespace shell
