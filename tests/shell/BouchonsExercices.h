#pragma once
// Stand-in exercise windows and a fixture for the frame, the sequencer and the shared
// mechanisms: each stand-in counts its creations, loads, activations and unloads and
// runs, at its first activation of each opening, the script a test gives its row.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "support/Harness.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace bouchons {

struct Compteurs {
    int crees = 0, charges = 0, activations = 0, decharges = 0, scripts = 0, scriptsFinis = 0;
};
inline std::array<Compteurs, NombreExercices + 1> compteurs;
// The lesson of each row (run inside ExecuterScript), and what its unload does.
inline std::array<std::function<void()>, NombreExercices + 1> lecons;
inline std::array<std::function<void()>, NombreExercices + 1> aDecharge;
// Rows in the order their windows unloaded.
inline std::vector<int> ordreDecharges;

class Bouchon : public plat::Form, public TenueParPage {
public:
    explicit Bouchon(int rang) : rang_(rang) {
        setObjectName(QStringLiteral("Bouchon%1").arg(rang));
        ++compteurs[rang].crees;
        Label1 = addControl<plat::Label>(QStringLiteral("Label1"));
        Label1->setAutoSize(true);
        Label1->setWordWrap(true);
        Label1->Move(600, 1800, 5000, 300);
        Label1->setVisible(false);
        Label2 = addControl<plat::Label>(QStringLiteral("Label2"));
        Label2->setAutoSize(true);
        Label2->setWordWrap(true);
        Label2->Move(600, 1800, 5000, 300);
        Label2->setVisible(false);
        B_OK = addControl<plat::CommandButton>(QStringLiteral("B_OK"));
        B_OK->Move(0, 0, 500, 400);
        B_OK->setToolTipText(QStringLiteral("Cliquer pour continuer"));
        B_OK->setVisible(false);
        B_OK->Click = [this] {
            Vrok().Suite = true;
            B_OK->setVisible(false);
            BloquerSuite();
        };
        Timer1 = addTimer(QStringLiteral("Timer1"), 50, true);
        Timer1->onTimer = [this] { ++ticks; };
    }
    int rang() const { return rang_; }

    plat::Label* Label1;
    plat::Label* Label2;
    plat::CommandButton* B_OK;
    plat::Timer* Timer1;
    int ticks = 0;
    int valeur = 0;  // a window-level value: 0 in a fresh window
    // The page window holds this window's timer, as it holds the simple-lighting study's.
    bool tenueParPage = false;
    void TenirPourPage(bool tenue) override {
        if (tenueParPage) Timer1->setEnabled(!tenue);
    }

    void Form_Load() override {
        ++compteurs[rang_].charges;
        demarre_ = false;
        OublierCommandes();
        Move(0, 0, 9000, 6000);
    }
    void Form_Activate() override {
        ++compteurs[rang_].activations;
        if (demarre_) return;  // activated again during the same opening
        demarre_ = true;
        if (!lecons[rang_]) return;
        ++compteurs[rang_].scripts;
        auto lecon = lecons[rang_];
        if (ExecuterScript(lecon)) ++compteurs[rang_].scriptsFinis;
    }
    void Form_Unload(int&) override {
        ++compteurs[rang_].decharges;
        ordreDecharges.push_back(rang_);
        if (aDecharge[rang_]) aDecharge[rang_]();
    }

private:
    int rang_;
    bool demarre_ = false;
};

template <int R>
class Ex : public Bouchon {
public:
    Ex() : Bouchon(R) {}
};

// A family's pair in the record: its points at stake and its points won.
struct Paire {
    int16_t FicheUtilisateur::*enJeu;
    int16_t FicheUtilisateur::*gagnes;
};
inline Paire paireDe(Famille f) {
    using F = FicheUtilisateur;
    switch (f) {
        case Famille::SimpleAllumage: return {&F::MaxSimpAll, &F::PointsSimpAll};
        case Famille::VaEtVient: return {&F::MaxVV, &F::PointsVV};
        case Famille::Telerupteur: return {&F::MaxTel, &F::PointsTel};
        case Famille::Chauffage: return {&F::MaxChauf, &F::PointsChauf};
    }
    return {};
}

// The window of row r, when it exists.
inline Bouchon* fenetre(int r) {
    for (plat::Form* f : plat::Form::Forms())
        if (auto* b = dynamic_cast<Bouchon*>(f); b && b->rang() == r) return b;
    return nullptr;
}

template <int... R>
void enregistrerRangs(std::integer_sequence<int, R...>) {
    (EnregistrerFenetreExercice(R + 1, FenetreDe<Ex<R + 1>>()), ...);
}
// A stand-in under every row of the chain.
inline void enregistrer() { enregistrerRangs(std::make_integer_sequence<int, NombreExercices>{}); }

inline void reinitialiser() {
    compteurs = {};
    lecons = {};
    aDecharge = {};
    ordreDecharges.clear();
}

// A stand-in main menu with the exercise entries, to see them disabled.
class MenuBouchon : public plat::Form {
public:
    MenuBouchon() {
        setObjectName(QStringLiteral("MenuBouchon"));
        auto* m = new plat::Menu(this, QStringLiteral("MenuExercices"), QStringLiteral("Exercices"));
        for (const Exercice& e : Chaine)
            if (e.legendeMenu) m->add(QString::fromLatin1(e.entreeMenu), QString::fromUtf8(e.legendeMenu));
    }
    bool actif(const char* nom) const { return plat::FindMenu(this, QString::fromLatin1(nom))->Enabled(); }
};

}  // namespace bouchons

// Every shell test starts from a fresh shared state, no lock, no scored question and
// the ten stand-ins registered.
class FixtureCadre : public test::AppTest {
protected:
    void SetUp() override {
        test::AppTest::SetUp();
        onStuck = [] { Vrok().Arret = true; };  // a stuck lesson stops as FERMER stops it
        propre();
        bouchons::enregistrer();
    }
    void TearDown() override {
        test::AppTest::TearDown();
        propre();
    }
    static void propre() {
        ReinitialiserEtatPartage();
        bouchons::reinitialiser();
    }
    // Opens the frame on row r, as the main menu's entry would.
    Cablotrix& ouvrirSur(int r) {
        Demande(r) = true;
        Cablotrix& c = plat::Default<Cablotrix>();
        c.Show();
        return c;
    }
    plat::ToolbarButton* bouton(const char* cle) {
        Cablotrix* c = CadreOuvert();
        return c ? c->Toolbar1->Buttons(QString::fromLatin1(cle)) : nullptr;
    }
    int boitesDeSauvegarde() const {
        int n = 0;
        for (const auto& b : boxes) n += b.title == QStringLiteral("Enregistrement impossible");
        return n;
    }
};
