// The heating board fully wired by clicks, as a 1024 x 768 and a 1920 x 1080 screen show
// it, measured on its pixels: a conductor keeps clear of the terminals it does not serve;
// two conductors that are not joined keep apart and cross only at right angles, clear of
// bends and terminals; no two neutrals cross; each conductor lands inside its own two
// terminals, beside those it shares a terminal with; no jog; one colour per role. Each
// conductor is drawn along its own route whatever the order the trainee lays them in:
// laid in the table's order from one end or in the reverse order from the other, each
// shows the same pixels.
#include <map>
#include <set>

#include "HeatingFixture.h"
#include "exercises/PixelsPlanche.h"

namespace {

using namespace heating;
using pixels::Role;

// Each conductor's role and circuit (the command circuit 0, convector k's circuit k).
const pixels::RoleFil kRolesChauffage[kNbFils] = {
    {0, Role::Neutre, 0},          {1, Role::Phase, 0},           {2, Role::Neutre, 1},
    {3, Role::Phase, 1},           {4, Role::Neutre, 2},          {5, Role::Phase, 2},
    {6, Role::Neutre, 3},          {7, Role::Phase, 3},           {8, Role::Neutre, 4},
    {9, Role::Phase, 4},           {10, Role::RetourCommande, 0}, {11, Role::RetourCommande, 0},
    {12, Role::Puissance, 1},      {13, Role::Puissance, 2},      {14, Role::Puissance, 3},
    {15, Role::Puissance, 4},      {16, Role::Terre, 1},          {17, Role::Terre, 2},
    {18, Role::Terre, 3},          {19, Role::Terre, 4},          {20, Role::RetourCommande, 0},
    {21, Role::RetourCommande, 0},
};

class PlancheDessineeTest : public heating::test_support::HeatingEcranTest {
protected:
    // The wiring opened in the frame as a screen of that size shows it, every conductor laid
    // in `ordre`, captured as it goes.
    pixels::Planche Cabler(int largeur, int hauteur, const std::vector<pixels::Paire>& ordre) {
        Cablotrix& cadre = plat::Default<Cablotrix>();
        pixels::PlacerCadre(cadre, {largeur, hauteur});
        Ex9_ChauCab& f = cablage();
        pixels::Planche p = pixels::Capturer(f, *f.Picture1, f.cablage(), kBornes, ordre, [&](int T) { borne(T); });
        pixels::Legendes(p, QStringLiteral("heating/planche.svg"), p.echelle / 15);  // drawn in twips
        EXPECT_TRUE(f.Complet());
        for (const pixels::RoleFil& r : kRolesChauffage)
            if (pixels::Fil* fil = p.fil(r.k)) {
                fil->role = r.role;
                fil->circuit = r.circuit;
            }
        // B2_PLANCHE_PNG names a folder where the wired board is kept as a picture, to look at.
        if (const QByteArray dossier = qgetenv("B2_PLANCHE_PNG"); !dossier.isEmpty())
            p.image.save(QStringLiteral("%1/planche-%2-%3.png").arg(QString::fromLocal8Bit(dossier)).arg(largeur).arg(ordre.front().premier));
        fermer();
        runUntil([] { return !plat::IsLoaded<Cablotrix>(); }, 20000);
        propre();
        EnregistrerFenetreExercice(9, FenetreDe<Ex9_Chauffage>());
        EnregistrerFenetreExercice(10, FenetreDe<Ex9_ChauCab>());
        return p;
    }
};

TEST_F(PlancheDessineeTest, FullyWiredBoardKeepsEveryConductorReadable) {
    std::vector<pixels::Paire> endroit, envers;
    for (const Conducteur& c : kFils) endroit.push_back({c.depart, c.arrivee});
    for (auto it = kFils.rbegin(); it != kFils.rend(); ++it) envers.push_back({it->arrivee, it->depart});
    const struct {
        int largeur, hauteur;
    } ecrans[] = {{1024, 768}, {1920, 1080}};
    for (const auto& e : ecrans) {
        SCOPED_TRACE(e.largeur);
        const pixels::Planche a = Cabler(e.largeur, e.hauteur, endroit);
        const pixels::Planche b = Cabler(e.largeur, e.hauteur, envers);
        ASSERT_EQ(a.fils.size(), kFils.size());
        ASSERT_EQ(b.fils.size(), kFils.size());
        for (const pixels::Planche* p : {&a, &b}) {
            const auto d = pixels::Defauts(*p);
            EXPECT_TRUE(d.empty()) << pixels::ListeStd(d);
        }
        // Laid in the other order, from the other end, each conductor is drawn along the same
        // route and shows the same pixels, but where another crosses it (whichever is laid
        // last shows there).
        std::map<std::pair<int, int>, int> croisees;
        for (const pixels::Planche* p : {&a, &b})
            for (const pixels::Fil& f : p->fils)
                for (QPoint q : f.pixels) croisees[{q.x(), q.y()}] |= 1 << f.k;
        const auto propres = [&](const pixels::Fil& f) {
            std::set<std::pair<int, int>> s;
            for (QPoint q : f.pixels)
                if (croisees[{q.x(), q.y()}] == 1 << f.k) s.insert({q.x(), q.y()});
            return s;
        };
        for (const pixels::Fil& f : a.fils) {
            const auto g = std::find_if(b.fils.begin(), b.fils.end(), [&](const pixels::Fil& h) { return h.k == f.k; });
            ASSERT_NE(g, b.fils.end());
            EXPECT_EQ(f.points, g->points) << f.nom().toStdString();
            EXPECT_TRUE(propres(f) == propres(*g)) << f.nom().toStdString();
        }
    }
}

}  // namespace
