/*
 * Models laying conductors by clicking terminals. Cliquer first applies the board's danger rules,
 * then either takes a terminal or answers the held terminal and the clicked one with an Issue,
 * drawn from a pair table or a caller's function. Laying a conductor goes through poser_, which
 * records what is laid in the bit set poses_. The table constructor ORs each conductor's marques
 * into it, and the function constructor sets bit k. Possibles lists, without clicking, every
 * Evenement any click could report, from the same sources.
 */
#include "exercises/common/ModeleCablage.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace exercises {

namespace {

// Genre g maps to bit g; kTousAccords sets bits 0 to 4, one for each of the five genres.
constexpr uint8_t BitAccord(Accord::Genre g) { return static_cast<uint8_t>(1u << g); }
constexpr uint8_t kTousAccords = 0x1f;

constexpr Accord::Genre AccordBloque(SiBloque b) {
    switch (b) {
        case SiBloque::Refus: return Accord::Refus;
        case SiBloque::DejaFait: return Accord::DejaFait;
        case SiBloque::Rien: break;
    }
    return Accord::Rien;
}

using E = Evenement;
constexpr Evenements kAucun = 0;

// What each answer of the pair table reports; a conductor named is its rules' to say.
constexpr Evenements EvenementsIssue(Issue::Genre g) {
    switch (g) {
        case Issue::Refus: return Bit(E::PaireRefusee);
        case Issue::CourtCircuit: return Bit(E::CourtCircuit);
        case Issue::TerreNeutre: return Bit(E::TerreNeutre);
        case Issue::Info: return Bit(E::PageErreur);
        case Issue::DejaFait: return Bit(E::DejaFait);
        case Issue::Erreur: return Bit(E::Erreur);
        case Issue::Selection: case Issue::Deselection: case Issue::Fil: break;
    }
    return kAucun;
}

// What each answer of the rules to a conductor reports (bit g: Accord genre g).
Evenements EvenementsAccords(uint8_t accords) {
    // Entry g is the event of genre g, and entry 1 reports none. For example, accords 0b00101
    // gives ConducteurPose | PaireRefusee.
    constexpr Evenements kPar[] = {Bit(E::ConducteurPose), kAucun, Bit(E::PaireRefusee), Bit(E::DejaFait),
                                   Bit(E::PageErreur)};
    Evenements e = 0;
    for (int g = 0; g < 5; ++g)
        if ((accords >> g) & 1u) e |= kPar[g];
    return e;
}

}  // namespace

const char* NomEvenement(Evenement e) {
    constexpr const char* kNoms[kNombreEvenements] = {"conducteurPose", "paireRefusee", "courtCircuit",
                                                      "terreNeutre",    "pageErreur",   "erreur",
                                                      "dejaFait",       "danger",       "annule"};
    // Indexed by the enumerator's numeric value, so the array's order is tied to the order of
    // Evenement.
    return kNoms[static_cast<size_t>(e)];
}

ModeleCablage::ModeleCablage(std::span<const Borne> bornes, std::span<const Conducteur> conducteurs,
                             std::span<const Issue> paires, ReglesCablage regles)
    : bornes_(bornes), paires_(paires), regles_(std::move(regles)) {
    const size_t n = bornes.size();
    // The table is n by n, row P - 1 and column T - 1. For example, with n = 4, P = 2 and T = 3,
    // the index is 1*4 + 2 = 6. When the entry depends on conductor siPose and pose() says it is
    // not laid, the genre becomes sinon.
    issue_ = [this, n, paires](int P, int T) {
        Issue i = paires[static_cast<size_t>(P - 1) * n + static_cast<size_t>(T - 1)];
        if (i.siPose >= 0 && !pose(i.siPose)) i.genre = i.sinon;
        return i;
    };
    poser_ = [this, conducteurs](int k) {
        const Conducteur& c = conducteurs[static_cast<size_t>(k)];
        // Any bit of bloquants already in poses_ blocks the conductor, and siBloque decides which
        // answer is given. Only an accepted conductor adds its marques.
        if (c.bloquants & poses_) return Accord{AccordBloque(c.siBloque)};
        const Regle& r = regles_.regle;
        if (r.refuse && r.refuse(k)) return Accord{Accord::Info, r.page};
        poses_ |= c.marques;
        return Accord{Accord::Pose};
    };
    accords_ = [this, conducteurs](int k) {
        const Conducteur& c = conducteurs[static_cast<size_t>(k)];
        const Regle& r = regles_.regle;
        // Pose is always possible. The blocked answer counts only for a conductor with blockers,
        // and Info only for a rule whose peutRefuser is absent or says yes.
        uint8_t a = BitAccord(Accord::Pose);
        if (c.bloquants != 0) a |= BitAccord(AccordBloque(c.siBloque));
        if (r.refuse && (!r.peutRefuser || r.peutRefuser(k))) a |= BitAccord(Accord::Info);
        return a;
    };
}

ModeleCablage::ModeleCablage(std::span<const Borne> bornes, std::function<Issue(int P, int T)> issue,
                             std::function<Accord(int k, uint64_t poses)> poser, std::function<uint8_t(int k)> accords,
                             ReglesCablage regles)
    : bornes_(bornes), issue_(std::move(issue)), accords_(std::move(accords)), regles_(std::move(regles)) {
    // The caller's poser sees the current poses_, and only a Pose answer records bit k, so k must
    // be below 64.
    poser_ = [this, poser = std::move(poser)](int k) {
        const Accord a = poser(k, poses_);
        if (a.genre == Accord::Pose) poses_ |= uint64_t{1} << k;
        return a;
    };
}

const Borne* ModeleCablage::borne(int numero) const {
    if (numero < 1 || numero > static_cast<int>(bornes_.size())) return nullptr;
    return &bornes_[static_cast<size_t>(numero - 1)];
}

void ModeleCablage::changerMode(Mode m, int T) {
    mode_ = m;
    // Libre keeps no held terminal (0); the other modes remember T.
    borne_ = m == Mode::Libre ? 0 : T;
}

bool ModeleCablage::LacherDepuis(int prise) {
    // prises_ grows at each Selection, so a caller that kept its count releases only if nothing
    // was taken since.
    if (prises_ != prise) return false;
    Lacher();
    return true;
}

void ModeleCablage::Terminer() {
    Lacher();
    actif_ = false;
}

bool ModeleCablage::dangereux(int T) const {
    const auto& vivant = regles_.sousTension;
    // With no sousTension rule, no terminal is ever dangerous.
    if (!vivant) return false;
    // On a board that answers at once, a conductor held from a terminal that has become
    // live since (the power came back) is as dangerous as the live terminal itself.
    return vivant(T) || (regles_.dangerImmediat && mode_ != Mode::Libre && vivant(borne_));
}

bool ModeleCablage::enDanger() const {
    const auto& vivant = regles_.sousTension;
    return mode_ == Mode::BorneSousTension || (mode_ == Mode::BorneTenue && vivant && vivant(borne_));
}

// Checks run in order: an inactive model or unknown terminal gives Hors, then danger, then a held
// live terminal, then a terminal with no anchor, and only then the pair answer.
ModeleCablage::Coup ModeleCablage::Cliquer(int T) {
    const Borne* b = borne(T);
    if (!actif_ || !b) return {Coup::Hors};
    if (dangereux(T)) {
        // With dangerImmediat the mode is left untouched; otherwise the terminal is held in
        // BorneSousTension until the danger watch answers it.
        if (regles_.dangerImmediat) return {Coup::Danger};
        changerMode(Mode::BorneSousTension, T);  // no anchor: the danger watch answers it
        return {Coup::SousTension};
    }
    const int P = enAttente();
    // A terminal held while live has no anchor, and one that is live now must not be
    // wired: until the danger watch answers it, a click elsewhere joins nothing to it.
    const auto& vivant = regles_.sousTension;
    // P != T lets a click on the held terminal itself still reach the pair answer.
    if (P != 0 && P != T && (mode_ == Mode::BorneSousTension || (!regles_.dangerImmediat && vivant && vivant(P))))
        return {Coup::Rien};
    // A terminal of no conductor is a wrong pair whatever is held.
    if (b->ancre < 0) return {Coup::Paire, Issue{Issue::Erreur}};
    // With nothing held (P is 0), the click is a Selection. Only a Selection counts a new take,
    // and a Deselection releases.
    const Issue i = P == 0 ? Issue{Issue::Selection} : issue(P, T);
    if (i.genre == Issue::Selection) {
        ++prises_;
        changerMode(Mode::BorneTenue, T);
    } else if (i.genre == Issue::Deselection) {
        Lacher();
    }
    return {Coup::Paire, i};
}

Evenements ModeleCablage::Possibles() const {
    // Annule is always possible, and Danger only where live terminals are answered at once.
    Evenements e = Bit(E::Annule);
    if (regles_.sousTension && regles_.dangerImmediat) e |= Bit(E::Danger);
    const int n = static_cast<int>(bornes_.size());
    std::vector<bool> nommes;
    for (const Borne& p : bornes_) {
        // A terminal of no conductor is never held: clicked, it is a wrong pair.
        if (p.ancre < 0) {
            e |= Bit(E::Erreur);
            continue;
        }
        for (const Borne& t : bornes_) {
            if (t.ancre < 0) continue;
            // A table entry is read raw, not through issue_, so both its genre and its sinon count
            // whatever is laid now.
            const Issue i = paires_.empty() ? issue_(p.numero, t.numero)
                                            : paires_[static_cast<size_t>((p.numero - 1) * n + t.numero - 1)];
            e |= EvenementsIssue(i.genre);
            if (i.siPose >= 0) e |= EvenementsIssue(i.sinon);
            // Only a pair whose answer, direct or fallback, is Fil names conductor i.n. That
            // conductor is marked in nommes, which grows as needed.
            if (i.genre != Issue::Fil && (i.siPose < 0 || i.sinon != Issue::Fil)) continue;
            if (nommes.size() <= static_cast<size_t>(i.n)) nommes.resize(static_cast<size_t>(i.n) + 1);
            nommes[static_cast<size_t>(i.n)] = true;
        }
    }
    for (size_t k = 0; k < nommes.size(); ++k)
        if (nommes[k]) e |= EvenementsAccords(accords_ ? accords_(static_cast<int>(k)) : kTousAccords);
    return e;
}

}  // namespace exercises
