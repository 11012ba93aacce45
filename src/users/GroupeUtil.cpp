#include "users/GroupeUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "platform/Accessibility.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"
#include "users/Commun.h"
#include "shell/MotDePasse.h"

namespace users {

using namespace shell;

namespace {

const QString kTitre = QStringLiteral("Groupes");
const QColor kFond = plat::RGB(180, 205, 209);
const QColor kFondBouton = plat::RGB(200, 211, 219);
constexpr int kLargeur = 10110, kHauteur = 6450;
// B_ChMotPass brings the password zone into view: the window goes up and grows by the
// zone's height, room for its two password boxes and a margin below.
constexpr int kMonteeZone = 580, kHausseZone = 1300;

// The five minimum efficiencies, as single-precision values, ticked by exact equality.
constexpr float kEfficacites[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
const char* const kLibellesEfficacite[] = {"50 %", "60 %", "70 %", "80 %", "90 %"};

// Options 1 to 5 in their frame: left and top in twips.
constexpr int kPlaceOption[][2] = {{105, 2070}, {1050, 2070}, {1890, 2070}, {105, 2535}, {1050, 2535}};

void toutSelectionner(plat::TextBox* b) {
    b->setSelStart(0);
    b->setSelLength(b->Text().size());
}

// A name or code as a box shows it: without the spaces (or the zeros of a record never
// written) that pad it to its width on disk. The record's field pads it again when it
// is written.
QString sansRemplissage(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && (t.at(n - 1) == QLatin1Char(' ') || t.at(n - 1).isNull())) --n;
    return t.left(n);
}

// Selects a box's whole text whenever it gets the focus, a mouse click included: the
// click's press would otherwise put the cursor where it lands and drop the selection,
// so for a focus given by the mouse the selection is made once the button is released.
class SelectionAuFocus : public QObject {
public:
    explicit SelectionAuFocus(plat::TextBox* boite) : QObject(boite), boite_(boite) {
        boite->editor()->installEventFilter(this);
        boite->GotFocus = [this] {
            if (!parClic_) toutSelectionner(boite_);
        };
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::FocusIn:
                parClic_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
                break;
            case QEvent::FocusOut:
                parClic_ = false;
                break;
            case QEvent::MouseButtonRelease:
                if (parClic_) {
                    parClic_ = false;
                    toutSelectionner(boite_);
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    plat::TextBox* boite_;
    bool parClic_ = false;
};

plat::CommandButton* bouton(plat::Form* f, const QString& nom, const QString& legende) {
    auto* b = f->addControl<plat::CommandButton>(nom);
    b->setCaption(legende);
    b->setStyle(1);
    b->setBackColor(kFondBouton);
    b->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    return b;
}

plat::Label* etiquette(QWidget* conteneur, const QString& nom, const QString& texte, int l, int t, int w, int h) {
    auto* e = new plat::Label(conteneur, nom);
    e->setBackStyle(0);
    e->setWordWrap(true);
    e->setCaption(texte);
    e->Move(l, t, w, h);
    return e;
}

// Changes the records `numeros` of the group file in one step, each through the
// window's working record `edite` (`changer` gets its number): the file holds every
// change or none. The records as written go into `ecrits`, by number. False, the user
// told and the file as it was, when it could not be written.
using Ecrits = std::array<FicheUtilisateur, NombreUtilisateurs + 1>;
bool modifierGroupe(const QString& chemin, std::span<const int> numeros, FicheUtilisateur& edite,
                    const std::function<void(int)>& changer, const QString& quoi, Ecrits& ecrits) {
    const plat::Acces a = ModifierUtilisateurs(chemin, numeros, [&](int i, FicheUtilisateur& f) {
        edite = f;
        changer(i);
        f = ecrits[i] = edite;
    });
    if (a) return true;
    plat::MsgBox(QStringLiteral("%1 dans le fichier de groupe\n« %2 » :\n%3.\n\nRien n'y a été enregistré.")
                     .arg(quoi, QDir::toNativeSeparators(chemin), a.raison),
                 plat::vbExclamation, kTitre);
    return false;
}

}  // namespace

GroupeUtil::GroupeUtil() {
    setCaption(QStringLiteral("Modification de la liste"));
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(kFond);
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);
    // Escape acts as Annuler and as the close box.
    setEscapeCloses(true);

    // Made in this order: a screen reader meets the controls in the order they were made.
    creerLignes();
    creerEntete();
    creerReglages();
    creerBoutons();
    creerZoneMotDePasse();
    ordonnerTabulation();

    users::DisposerFenetre(*this, kLargeur, kHauteur);
}

// 20 rows: users 1 to 10 on the left, 11 to 20 on the right.
void GroupeUtil::creerLignes() {
    for (int i = 1; i <= 20; ++i) {
        const int ligne = (i - 1) % 10, colonne = (i - 1) / 10;
        const int haut = 840 + 470 * ligne;
        auto* code = addControl<plat::TextBox>(QStringLiteral("Text%1").arg(20 + i));
        code->Move(colonne ? 3795 : 255, haut, 500, 375);
        code->setMaxLength(3);
        auto* nom = addControl<plat::TextBox>(QStringLiteral("Text%1").arg(i));
        nom->Move(colonne ? 4440 : 900, haut, 2000, 375);
        nom->setMaxLength(15);
        for (plat::TextBox* b : {code, nom}) {
            b->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
            new SelectionAuFocus(b);
        }
        plat::SetAccessibleName(*code, QStringLiteral("Code de l'utilisateur %1").arg(i));
        plat::SetAccessibleName(*nom, QStringLiteral("Nom de l'utilisateur %1").arg(i));
        Text[i] = nom;
        Text[20 + i] = code;
        auto* init = addControl<plat::CommandButton>(QStringLiteral("B_init%1").arg(i));
        init->setCaption(QStringLiteral("Init"));
        init->setStyle(1);
        init->setBackColor(kFondBouton);
        init->Move(colonne ? 6500 : 2940, haut, 375, 375);
        init->Click = [this, i] { B_init_Click(i); };
        B_init[i] = init;
        // Its button says whose results it erases, as the name box says it now.
        nom->Change = [this, i] { nommerInit(i); };
        nommerInit(i);
    }
}

// The group's title and the columns' heading.
void GroupeUtil::creerEntete() {
    Label1 = etiquette(this, "Label1", QString(), 900, 110, 5000, 345);
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Label1->setWordWrap(false);
    Label2 = etiquette(this, "Label2",
                       QStringLiteral(" Code") + QString(22, ' ') + QStringLiteral("Nom") + QString(41, ' ') +
                           QStringLiteral("Code") + QString(23, ' ') + QStringLiteral("Nom"),
                       255, 555, 6600, 255);
    Label2->setWordWrap(false);
    Label2->setBackStyle(1);
    Label2->setBackColor(plat::RGB(209, 250, 239));
}

// The list of groups and the group's settings: the least efficiency expected and the mode.
void GroupeUtil::creerReglages() {
    File1 = addControl<plat::FileListBox>("File1");
    // Wide enough for a whole group file name ("GROUPE1.TZ2"), so that two groups whose
    // names differ only at the end can be told apart.
    File1->Move(7245, 90, 1500, 675);
    File1->Click = [this] { File1_Click(); };
    plat::SetAccessibleName(*File1, QStringLiteral("Groupes"));

    Frame1 = addControl<plat::Frame>("Frame1");
    Frame1->setCaption(QStringLiteral("Efficacité minimum"));
    Frame1->Move(7200, 850, 2700, 3030);
    Label6 = etiquette(Frame1, "Label6",
                       QStringLiteral("Sélectionnez ici l'efficacité minimum attendue.   Si les résultats obtenus sont "
                                      "inférieurs à la sélection, le programme démarre à la première question lors de la "
                                      "réutilisation suivante."),
                       105, 300, 2505, 2010);
    Label6->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Frame2 = addControl<plat::Frame>("Frame2");
    Frame2->setCaption(QStringLiteral("Mode d'utilisation"));
    Frame2->Move(7200, 4095, 2700, 1275);
    for (plat::Frame* fr : {Frame1, Frame2}) {
        fr->setBackColor(kFond);
        fr->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    }
    for (int k = 1; k <= 7; ++k) {
        auto* o = new plat::OptionButton(k <= 5 ? static_cast<QWidget*>(Frame1) : Frame2, QStringLiteral("Option%1").arg(k));
        if (k <= 5) {
            o->setCaption(QString::fromUtf8(kLibellesEfficacite[k - 1]));
            o->Move(kPlaceOption[k - 1][0], kPlaceOption[k - 1][1], 700, 300);
        } else {
            o->setCaption(k == 6 ? QStringLiteral("Formation") : QStringLiteral("Evaluation"));
            o->Move(500, k == 6 ? 420 : 840, 1500, 225);
        }
        // No background of its own: the option shows its frame's panel around it, which
        // the style draws a shade away from the frame's colour.
        o->Click = [this, k] { Option_Click(k); };
        Option[k] = o;
    }
}

// The note on codes and the window's four buttons.
void GroupeUtil::creerBoutons() {
    Label4 = etiquette(this, "Label4",
                       QStringLiteral("Vous pouvez modifier le nom et le code de chaque utilisateur. N'oubliez pas de "
                                      "communiquer à chaque utilisateur son code confidentiel, il lui sera nécessaire pour "
                                      "travailler en mode EVALUATION."),
                       255, 5555, 5655, 800);
    B_RAZ = bouton(this, "B_RAZ", QStringLiteral("&Remise à zero de l'ensemble"));
    B_RAZ->Move(6100, 5555, 2600, 375);
    B_RAZ->Click = [this] { B_RAZ_Click(); };
    B_ChMotPass = bouton(this, "B_ChMotPass", QStringLiteral("&Changer le mot de passe"));
    B_ChMotPass->Move(6100, 5970, 2600, 375);
    B_ChMotPass->Click = [this] { B_ChMotPass_Click(); };
    B_annuler = bouton(this, "B_annuler", QStringLiteral("&Annuler"));
    B_annuler->Move(8850, 5555, 1100, 375);
    B_annuler->Click = [this] { B_annuler_Click(); };
    B_OK = bouton(this, "B_OK", QStringLiteral("&Valider"));
    B_OK->Move(8850, 5970, 1100, 375);
    B_OK->Click = [this] { B_OK_Click(); };
}

// The password zone, out of sight below the inner area. The new password is typed
// twice and masked: two rows of a label and its box, inside the zone's frame.
void GroupeUtil::creerZoneMotDePasse() {
    Shape1 = addControl<plat::Shape>("Shape1");
    Shape1->Move(255, 6600, 9675, 1020);
    Label3 = etiquette(this, "Label3", QStringLiteral("Tapez le nouveau mot de passe"), 360, 6802, 2730, 195);
    Label7 = etiquette(this, "Label7", QStringLiteral("Tapez-le une seconde fois"), 360, 7222, 2730, 195);
    for (plat::Label* e : {Label3, Label7}) e->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    T_MotPasse = addControl<plat::TextBox>("T_MotPasse");
    T_MotPasse->Move(3300, 6720, 1695, 360);
    T_Confirmation = addControl<plat::TextBox>("T_Confirmation");
    T_Confirmation->Move(3300, 7140, 1695, 360);
    for (plat::TextBox* b : {T_MotPasse, T_Confirmation}) {
        b->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
        b->setPasswordChar(QStringLiteral("#"));
        b->setMaxLength(10);
        b->editor()->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // Its own access letter: Alt+V stays the window's Valider.
    B_Valider = bouton(this, "B_Valider", QStringLiteral("Val&ider"));
    B_Valider->Move(5100, 6923, 900, 375);
    B_Valider->setEnabled(false);
    B_Valider->Click = [this] { B_Valider_Click(); };
    plat::SetAccessibleName(*B_Valider, QStringLiteral("Valider le mot de passe"));
    // Enter in either box validates the password, as its Valider does.
    for (plat::TextBox* b : {T_MotPasse, T_Confirmation})
        b->KeyPress = [this](int& KeyAscii) {
            if (KeyAscii != 13) return;
            KeyAscii = 0;
            B_Valider->click();
        };
    Label5 = etiquette(this, "Label5",
                       QStringLiteral("En cas d'oubli du mot de passe, supprimez le fichier \"pilote.kvx\" du dossier du "
                                      "programme : les groupes sont conservés."),
                       6300, 6720, 3500, 780);
    plat::SetAccessibleName(*T_MotPasse, Label3->Caption());
    plat::SetAccessibleName(*T_Confirmation, Label7->Caption());
    // Out of sight, out of reach: the Tab key never stops below the window's edge.
    for (QWidget* w : zoneMotDePasse()) w->setVisible(false);
}

void GroupeUtil::ordonnerTabulation() {
    // Tab order, as the screen reads: the group, each user's code, name and Init down the
    // left column then the right one, the options, the buttons row by row, the zone.
    std::vector<QWidget*> ordre{File1};
    for (int i = 1; i <= 20; ++i) ordre.insert(ordre.end(), {Text[20 + i], Text[i], B_init[i]});
    for (int k = 1; k <= 7; ++k) ordre.push_back(Option[k]);
    ordre.insert(ordre.end(), {B_RAZ, B_annuler, B_ChMotPass, B_OK, T_MotPasse, T_Confirmation, B_Valider});
    plat::SetTabOrder(ordre);
}

void GroupeUtil::Form_Initialize() {
    Label1->setCaption(LoadResString(355));
    B_init[1]->setToolTipText(LoadResString(358));
    for (int i = 2; i <= 20; ++i) B_init[i]->setToolTipText(B_init[1]->ToolTipText());
    B_RAZ->setToolTipText(LoadResString(359));
    B_Valider->setToolTipText(LoadResString(360));
}

void GroupeUtil::Form_Load() {
    VerrouMenu(this, true);
    if (users::ListerGroupes(*File1, kTitre))
        File1->setListIndex(0);  // loads the first group (File1_Click)
    else
        chargerGroupe();         // no group: empty boxes
    Text[21]->SetFocus();
}

// The settings as the file holds them, ticked in the options. The signed-in trainee
// of this session (user number and group file) stays the one in memory: Utilisateur
// is his record, and the next save must go to his place.
void GroupeUtil::Form_Activate() {
    M_Vrok2& v = Vrok();
    FichePilote lu;
    if (plat::Acces a = LirePilote(lu); !a) {
        plat::MsgBox(QStringLiteral("Impossible de lire les réglages :\n%1.").arg(a.raison), plat::vbExclamation, kTitre);
    } else {
        lu.NumUtilisateur = v.Pilote.NumUtilisateur;
        lu.FichierGroupe = v.Pilote.FichierGroupe;
        v.Pilote = lu;
        v.PiloteLu = lu;
    }
    cocherEfficacite();
    Option[v.Pilote.ModeEvaluation ? 7 : 6]->setValue(true);
}

void GroupeUtil::Form_Unload(int&) {
    SauverPilote();
    VerrouMenu(this, false);
}

void GroupeUtil::File1_Click() {
    chargerGroupe();
    cocherEfficacite();
}

// The 20 names and codes of the chosen file, exactly as stored, into the boxes and
// the loaded lists alike. Users the file does not hold show empty.
void GroupeUtil::chargerGroupe() {
    cheminCharge_.clear();
    const QString nom = File1->FileName();
    const QString chemin = nom.isEmpty() ? QString() : CheminGroupe(nom);
    for (int i = 1; i <= 20; ++i) {
        NomsCharges[i].clear();
        CodesCharges[i].clear();
    }
    // A file that cannot be read, or is damaged, is named and left as it is: its boxes
    // stay empty and nothing can be saved into it.
    bool lu = !chemin.isEmpty();
    std::array<FicheUtilisateur, NombreUtilisateurs> fiches;
    if (plat::Acces a = lu ? LireGroupe(chemin, fiches) : plat::Acces{}; !a) {
        users::SignalerLecture(chemin, a, kTitre);
        lu = false;
    }
    for (int i = 1; lu && i <= 20; ++i) {
        NomsCharges[i] = fiches[i - 1].Nom.texte();
        CodesCharges[i] = fiches[i - 1].Code.texte();
    }
    for (int i = 1; i <= 20; ++i) {
        Text[i]->setText(sansRemplissage(NomsCharges[i]));
        Text[20 + i]->setText(sansRemplissage(CodesCharges[i]));
    }
    if (!lu) return;
    cheminCharge_ = chemin;
    users::SignalerGroupeIncomplet(nom, users::FichesPresentes(chemin), kTitre);
}

// Ticks the option equal to the minimum efficiency; a value matching none leaves the
// frame as it is.
void GroupeUtil::cocherEfficacite() {
    for (int k = 1; k <= 5; ++k)
        if (Vrok().Pilote.EfficaciteMini == kEfficacites[k - 1]) {
            Option[k]->setValue(true);
            return;
        }
}

void GroupeUtil::Option_Click(int k) {
    FichePilote& p = Vrok().Pilote;
    if (k <= 5)
        p.EfficaciteMini = kEfficacites[k - 1];
    else
        p.ModeEvaluation = (k == 7);
}

void GroupeUtil::efficaciteDesOptions() {
    float e = kEfficacites[0];
    for (int k = 1; k <= 5; ++k)
        if (Option[k]->Value()) {
            e = kEfficacites[k - 1];
            break;
        }
    Vrok().Pilote.EfficaciteMini = e;
}

void GroupeUtil::Form_QueryUnload(int& Cancel, int) {
    if (!abandonAccepte()) Cancel = 1;
}

void GroupeUtil::B_annuler_Click() {
    if (abandonAccepte()) Unload();
}

// A name or a code edited, or a new password typed, that no save has kept yet.
bool GroupeUtil::saisieNonEnregistree() const {
    for (int i = 1; i <= 20 && !cheminCharge_.isEmpty(); ++i)
        if (modifie(i)) return true;
    return T_MotPasse->isVisible() && !T_MotPasse->Text().isEmpty();
}

// Leaving loses what was typed and not saved: the manager says so first.
bool GroupeUtil::abandonAccepte() {
    if (!saisieNonEnregistree()) return true;
    return plat::MsgBox(QStringLiteral("Les modifications ne sont pas enregistrées.\n\nFermer sans les enregistrer ?"),
                        plat::vbYesNo + plat::vbQuestion + plat::vbDefaultButton2, kTitre) == plat::vbYes;
}

// ---------------------------------------------------------------- names and codes

// The boxes show the loaded texts without their padding: a row whose boxes still say
// what was loaded is not written, whatever spaces the record holds after the text.
bool GroupeUtil::modifie(int i) const {
    return sansRemplissage(Text[i]->Text()) != sansRemplissage(NomsCharges[i]) ||
           sansRemplissage(Text[20 + i]->Text()) != sansRemplissage(CodesCharges[i]);
}

// A code of exactly 3 characters without spaces, or no code at all for a row whose
// name is empty too (a free place in the group).
bool GroupeUtil::verifierCode(int i) {
    const QString code = users::CodeAjuste(Text[20 + i]->Text());
    if (users::CodeValide(code) || (users::Blanc(code) && users::Blanc(Text[i]->Text()))) return true;
    plat::MsgBox(QStringLiteral("Le code de l'utilisateur %1 doit compter exactement 3 caractères, sans espace.").arg(i),
                 plat::vbExclamation, kTitre);
    // Also while the password zone holds the other boxes: the code is put right first.
    Text[20 + i]->setEnabled(true);
    Text[20 + i]->SetFocus();
    toutSelectionner(Text[20 + i]);
    return false;
}

void GroupeUtil::prendreBoites(int i) {
    UtilisateurEdite.Nom = Text[i]->Text();
    UtilisateurEdite.Code = users::CodeAjuste(Text[20 + i]->Text());
}

bool GroupeUtil::groupeOuvert() {
    if (!cheminCharge_.isEmpty()) return true;
    plat::MsgBox(QStringLiteral("Aucun fichier de groupe n'est ouvert : rien n'est enregistré."), plat::vbExclamation,
                 kTitre);
    return false;
}

// Record i of the loaded file is the signed-in trainee's own record.
bool GroupeUtil::estUtilisateurConnecte(int i) const {
    const FichePilote& p = Vrok().Pilote;
    if (p.NumUtilisateur != i || cheminCharge_.isEmpty()) return false;
    const QString sien = GroupeExistant(p.FichierGroupe);
    return !sien.isEmpty() && QFileInfo(sien).canonicalFilePath() == QFileInfo(cheminCharge_).canonicalFilePath();
}

// The signed-in trainee's place given here to someone else (another code, or none): nobody
// is signed in on this post any more, rather than the newcomer without his code.
bool GroupeUtil::placeDonnee() {
    if (MemeStagiaire(Vrok().UtilisateurLu, UtilisateurEdite)) return false;
    DeconnecterStagiaire();
    return true;
}

void GroupeUtil::suivreRenommage(int i) {
    if (!estUtilisateurConnecte(i) || placeDonnee()) return;
    M_Vrok2& v = Vrok();
    // Written by this post: no change left for its next save to write.
    for (FicheUtilisateur* u : {&v.Utilisateur, &v.UtilisateurLu}) {
        u->Nom = UtilisateurEdite.Nom;
        u->Code = UtilisateurEdite.Code;
        u->EtapeParcours = UtilisateurEdite.EtapeParcours;
    }
    if (!v.NomUtilisateur.isEmpty()) v.NomUtilisateur = v.Utilisateur.Nom.texte();
}

void GroupeUtil::suivreRemiseAZero(int i) {
    if (!estUtilisateurConnecte(i) || placeDonnee()) return;
    M_Vrok2& v = Vrok();
    PrendreUtilisateur(UtilisateurEdite);
    v.PointsAuChargement = v.Utilisateur.TotalObtenu;
    if (!v.NomUtilisateur.isEmpty()) v.NomUtilisateur = v.Utilisateur.Nom.texte();
}

// Writes every user whose name or code was edited, all at once, then closes the window
// (whose unload saves the settings). A refused code or a failed write keeps it open, and
// then nothing of the edits is in the file.
void GroupeUtil::B_OK_Click() {
    efficaciteDesOptions();
    if (!enregistrerUtilisateurs()) return;
    Unload();
}

bool GroupeUtil::enregistrerUtilisateurs() {
    std::vector<int> modifies;
    if (!cheminCharge_.isEmpty())
        for (int i = 1; i <= 20; ++i)
            if (modifie(i)) {
                if (!verifierCode(i)) return false;
                modifies.push_back(i);
            }
    if (modifies.empty()) return true;
    Ecrits ecrits;
    const auto prendre = [this](int i) {
        prendreBoites(i);
        UtilisateurEdite.EtapeParcours = 0;
    };
    if (!modifierGroupe(cheminCharge_, modifies, UtilisateurEdite, prendre,
                        QStringLiteral("Impossible d'enregistrer les utilisateurs modifiés"), ecrits))
        return false;
    for (int i : modifies) {
        UtilisateurEdite = ecrits[i];
        suivreRenommage(i);
    }
    return true;
}

// ---------------------------------------------------------------- resets

void GroupeUtil::RazResultats() { EffacerResultats(UtilisateurEdite); }

void GroupeUtil::B_init_Click(int i) {
    if (!groupeOuvert()) return;
    const bool change = modifie(i);
    if (change && !verifierCode(i)) return;
    Ecrits ecrits;
    const auto effacer = [this, change](int k) {
        if (change) prendreBoites(k);
        RazResultats();
    };
    if (!modifierGroupe(cheminCharge_, std::span<const int>(&i, 1), UtilisateurEdite, effacer,
                        QStringLiteral("Impossible d'effacer les résultats de l'utilisateur %1").arg(i), ecrits))
        return;
    suivreRemiseAZero(i);
}

void GroupeUtil::B_RAZ_Click() {
    if (!groupeOuvert()) return;
    const int reponse = plat::MsgBox(QStringLiteral("Souhaitez-vous effacer tous les résultats ?"),
                                     plat::vbYesNo + plat::vbCritical + plat::vbDefaultButton2,
                                     QStringLiteral("TESSAVOR"));
    if (reponse != plat::vbYes) return;
    // The twenty records change together: the file holds them all reset, or none.
    std::array<int, NombreUtilisateurs> tous;
    for (int i = 1; i <= NombreUtilisateurs; ++i) tous[i - 1] = i;
    Ecrits remis;
    if (modifierGroupe(cheminCharge_, tous, UtilisateurEdite, [this](int) { RazResultats(); },
                       QStringLiteral("Impossible d'effacer les résultats du groupe"), remis))
        for (int i = 1; i <= NombreUtilisateurs; ++i) {
            UtilisateurEdite = remis[i];
            suivreRemiseAZero(i);
        }
    efficaciteDesOptions();
}

// ---------------------------------------------------------------- password

std::vector<QWidget*> GroupeUtil::zoneMotDePasse() const {
    return {Shape1, Label3, Label7, T_MotPasse, T_Confirmation, B_Valider, Label5};
}

void GroupeUtil::nommerInit(int i) {
    const QString nom = Text[i]->Text().trimmed();
    plat::SetAccessibleName(*B_init[i],
                            nom.isEmpty() ? QStringLiteral("Init : effacer les résultats de l'utilisateur %1").arg(i)
                                          : QStringLiteral("Init : effacer les résultats de %1 (utilisateur %2)").arg(nom).arg(i));
}

void GroupeUtil::B_ChMotPass_Click() {
    setFixedHeight(height() + plat::TwipsToPixels(kHausseZone));
    move(pos() - QPoint(0, plat::TwipsToPixels(kMonteeZone)));
    for (QWidget* w : zoneMotDePasse()) w->setVisible(true);
    B_Valider->setEnabled(true);
    B_ChMotPass->setEnabled(false);
    B_RAZ->setEnabled(false);
    for (int i = 1; i <= 40; ++i) Text[i]->setEnabled(false);
    T_MotPasse->SetFocus();
}

// The new password is what the two boxes show now; nothing else ever stores it. The
// names and codes edited before the zone opened are saved with it, as Valider saves them:
// closing the window never loses them.
void GroupeUtil::B_Valider_Click() {
    const QString tape = T_MotPasse->Text();
    if (MotDePasseVide(tape)) {
        plat::MsgBox(QStringLiteral("Le mot de passe ne peut pas être vide."), plat::vbExclamation, kTitre);
        T_MotPasse->SetFocus();
        return;
    }
    if (T_Confirmation->Text().isEmpty()) {
        plat::MsgBox(kConfirmerMotDePasse, plat::vbExclamation, kTitre);
        T_Confirmation->SetFocus();
        return;
    }
    if (MotDePasseAjuste(tape) != MotDePasseAjuste(T_Confirmation->Text())) {
        plat::MsgBox(QStringLiteral("Les deux mots de passe tapés sont différents, réessayez !"), plat::vbExclamation,
                     kTitre);
        T_Confirmation->setText(QString());
        T_MotPasse->SetFocus();
        toutSelectionner(T_MotPasse);
        return;
    }
    efficaciteDesOptions();
    if (!enregistrerUtilisateurs()) return;
    FixerMotDePasse(Vrok().Pilote, tape);
    if (!SauverPilote()) return;
    Unload();
}

}  // namespace users
