// The impulse-relay wiring as a 1024 x 768 and a 1920 x 1080 screen show it, measured on
// its pixels (PixelsPlanche.h): whole installations laid by clicks, in both click orders,
// the push buttons in each of their layouts, fed one by one or chained, and the neutral in
// each of its trees. Every conductor shows its role's colour, lands side by side with the
// others of its network on its two terminals, keeps clear of every other terminal and of
// every conductor drawn with it.
#include <array>

#include "Ecran.h"
#include "exercises/PixelsPlanche.h"
#include "exercises/impulse_relay/Planche.h"

using namespace impulse_relay;

namespace {

constexpr pixels::Role kRoleDuReseau[] = {pixels::Role::Terre, pixels::Role::Neutre, pixels::Role::Retour,
                                   pixels::Role::Phase, pixels::Role::RetourCommande};

// The 16 trees of the neutral over 3, 6, 10 and 13: three of its six conductors, no loop.
std::vector<std::vector<std::pair<int, int>>> ArbresNeutre() {
    const std::pair<int, int> n[] = {{3, 6}, {3, 10}, {3, 13}, {6, 10}, {6, 13}, {10, 13}};
    std::vector<std::vector<std::pair<int, int>>> arbres;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            for (int c = b + 1; c < 6; ++c) {
                Partition P;
                if (P.unir(n[a].first, n[a].second) && P.unir(n[b].first, n[b].second) && P.unir(n[c].first, n[c].second))
                    arbres.push_back({n[a], n[b], n[c]});
            }
    return arbres;
}

// How the push buttons are fed, from the phase's 2 or the command's 4 (the source): each
// one from the source, chained from one to the next, from the first fed to both others,
// or two from the source and the third from one of them.
enum class Arbre { Etoile, Chaine, Relais, Mixte };
void Alimenter(std::vector<std::pair<int, int>>& f, int source, const std::array<int, 3>& t, Arbre a) {
    switch (a) {
        case Arbre::Etoile: f.insert(f.end(), {{source, t[0]}, {source, t[1]}, {source, t[2]}}); break;
        case Arbre::Chaine: f.insert(f.end(), {{source, t[0]}, {t[0], t[1]}, {t[1], t[2]}}); break;
        case Arbre::Relais: f.insert(f.end(), {{source, t[0]}, {t[0], t[1]}, {t[0], t[2]}}); break;
        case Arbre::Mixte: f.insert(f.end(), {{source, t[0]}, {source, t[1]}, {t[1], t[2]}}); break;
    }
}

// Installation i: the neutral's tree i, the earth's and the lamp return's trees in turn,
// the push buttons in layout i % 8; an even one feeds each button from 2 and 4, an odd
// one takes the buttons in one of their six orders and feeds the phase's and the
// command's sides along different trees. Every other conductor is clicked from its far end.
std::vector<pixels::Paire> InstallationMesuree(int i, const std::vector<std::pair<int, int>>& neutre) {
    const std::vector<std::pair<int, int>> terres[] = {{{1, 8}, {1, 11}}, {{1, 8}, {8, 11}}, {{1, 11}, {8, 11}}};
    const std::vector<std::pair<int, int>> retours[] = {{{7, 9}, {7, 12}}, {{7, 9}, {9, 12}}, {{7, 12}, {9, 12}}};
    std::vector<std::pair<int, int>> f = {{2, 5}};
    for (const auto& v : {terres[i % 3], retours[(i / 3) % 3], neutre}) f.insert(f.end(), v.begin(), v.end());
    const int L = i % 8;
    const auto phase = [L](int b) { return Reseau(14 + 2 * b, L) == 3 ? 14 + 2 * b : 15 + 2 * b; };
    constexpr std::array<std::array<int, 3>, 6> kOrdres = {{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    constexpr Arbre kArbres[] = {Arbre::Chaine, Arbre::Relais, Arbre::Mixte};
    const int k = i / 2;
    const std::array<int, 3> o = i % 2 ? kOrdres[static_cast<size_t>(k % 6)] : kOrdres[0];
    const std::array<int, 3> p = {phase(o[0]), phase(o[1]), phase(o[2])};
    Alimenter(f, 2, p, i % 2 ? kArbres[k % 3] : Arbre::Etoile);
    Alimenter(f, 4, {Partenaire(p[0]), Partenaire(p[1]), Partenaire(p[2])}, i % 2 ? kArbres[(k + 1) % 3] : Arbre::Etoile);
    std::vector<pixels::Paire> ordre;
    for (size_t n = 0; n < f.size(); ++n)
        ordre.push_back(n % 2 ? pixels::Paire{f[n].second, f[n].first} : pixels::Paire{f[n].first, f[n].second});
    return ordre;
}

struct CasPixels {
    int largeur, hauteur;  // the screen
    int installation;      // 0 to 15
};

class PixelsTelerupteur : public Ex6EcranTest, public testing::WithParamInterface<CasPixels> {
protected:
    void borne(int T) {
        click(QStringLiteral("Image%1").arg(T));
        runUntil([this] { return !w() || !w()->IsLoaded() || !w()->cablage().enCours(); });
    }
};

TEST_P(PixelsTelerupteur, TheInstallationReadsOnTheScreen) {
    const CasPixels c = GetParam();
    const auto arbres = ArbresNeutre();
    ASSERT_EQ(arbres.size(), 16u);
    bool mesuree = false;
    ouvrirA(c.largeur, c.hauteur, [&] {
        click(QStringLiteral("Image21"));  // the board's breaker opened: nothing live
        pixels::Planche p = pixels::Capturer(*w(), *w()->Picture1, w()->cablage(), kBornes,
                                             InstallationMesuree(c.installation, arbres[static_cast<size_t>(c.installation)]),
                                             [this](int T) { borne(T); });
        ASSERT_EQ(p.fils.size(), 14u);
        pixels::Legendes(p, QStringLiteral("impulse_relay/telerupteur.svg"), p.echelle);
        for (pixels::Fil& f : p.fils) f.role = kRoleDuReseau[Reseau(f.depart, c.installation % 8)];
        // Every rule, on all 14 conductors and every terminal.
        const std::vector<pixels::Defaut> d = pixels::Defauts(p);
        EXPECT_TRUE(d.empty()) << pixels::Liste(d).toStdString();
        mesuree = true;
    });
    EXPECT_TRUE(mesuree);
}

std::vector<CasPixels> CasPixelsListe() {
    std::vector<CasPixels> v;
    for (CasPixels e : {CasPixels{1024, 768, 0}, CasPixels{1920, 1080, 0}})
        for (int i = 0; i < 16; ++i) v.push_back({e.largeur, e.hauteur, i});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Ecrans, PixelsTelerupteur, testing::ValuesIn(CasPixelsListe()),
                         [](const testing::TestParamInfo<CasPixels>& i) {
                             return std::to_string(i.param.largeur) + "x" + std::to_string(i.param.hauteur) + "_" +
                                    std::to_string(i.param.installation);
                         });

}  // namespace
