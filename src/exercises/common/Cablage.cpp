#include "exercises/common/Cablage.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "platform/Clock.h"
#include "platform/Numeric.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/CX_Danger.h"
#include "shell/Cablotrix.h"
#include "shell/CX_Info.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Son.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Lecon.h"

namespace exercises {

using namespace shell;

namespace {

// The live-terminal danger lasts this long, measured on the tick count.
constexpr int kDureeDanger = 5000;
// While timed steps are to come, the board looks this often whether the frame or the
// window is closing, so that closing cuts them short within a beat.
constexpr uint32_t kVeilleMs = 50;

using E = Evenement;

// The rules of the board's model, among its settings.
ReglesCablage Regles(const ReglagesCablage& r) {
    return {.sousTension = r.sousTension, .dangerImmediat = r.dangerImmediat, .regle = r.regle};
}

}  // namespace

CablageBornes::CablageBornes(Fenetre f, std::span<const Borne> bornes, std::span<const Conducteur> conducteurs,
                             std::span<const Issue> paires, std::vector<const QColor*> couleurs,
                             std::span<const PageErreur> pages, Reglages reglages)
    : r_(std::move(reglages)), modele_(bornes, conducteurs, paires, Regles(r_)), f_(f), bornes_(bornes),
      pages_(pages) {
    dessin_ = [this, conducteurs, couleurs = std::move(couleurs)](int k) {
        const Conducteur& c = conducteurs[static_cast<size_t>(k)];
        return Dessin{c.depart,         c.arrivee,         c.route, *couleurs[c.couleur], c.decalageDepart,
                      c.decalageArrivee, c.couleur == r_.couleurTerre};
    };
    ouvrir();
}

CablageBornes::CablageBornes(Fenetre f, std::span<const Borne> bornes, Juge juge, std::span<const PageErreur> pages,
                             Reglages reglages)
    : r_(std::move(reglages)),
      modele_(bornes, std::move(juge.issue), std::move(juge.poser), std::move(juge.accords), Regles(r_)), f_(f),
      bornes_(bornes), dessin_(std::move(juge.dessin)), pages_(pages) {
    ouvrir();
}

void CablageBornes::ouvrir() {
    if (!f_.form) throw ControleManquant("the window");
    // The zones lie where the table places them; the anchors are read from them.
    for (const Borne& b : bornes_) {
        plat::Control* z = plat::FindControl(f_.form, QString::fromLatin1(b.nom));
        if (z) z->Move(b.gauche, b.haut, b.largeur, b.hauteur);
        zones_.push_back(z);
    }
    f_.form->setMouseIcon(PointeurBorne());
    verifierFenetre();
    // What the answers show over the board takes no click from a terminal beneath it: the
    // click goes through to the terminal.
    for (plat::Control* c : std::initializer_list<plat::Control*>{f_.message, f_.bandeau, f_.dejaFait})
        if (c) c->setMouseTransparent(true);
}

void CablageBornes::verifierFenetre() const {
    const auto exiger = [](const void* controle, const char* role) {
        if (!controle) throw ControleManquant(role);
    };
    exiger(f_.dessin, "the drawing");
    exiger(f_.message, "the message line");
    const Evenements e = modele_.Possibles();
    // The refusal, the short circuit and the earth-neutral warning paint the guide's face;
    // "already done" paints it too unless the window shows its banner.
    if (e & (Bit(E::PaireRefusee) | Bit(E::CourtCircuit) | Bit(E::TerreNeutre))) exiger(f_.visage, "the face");
    if ((e & Bit(E::DejaFait)) && !f_.dejaFait) exiger(f_.visage, "the face");
    if (e & (Bit(E::CourtCircuit) | Bit(E::Erreur))) exiger(f_.bandeau, "the banner");
}

CablageBornes::~CablageBornes() {
    plat::Pump& pompe = plat::Pump::instance();
    for (const Suite& s : suites_) pompe.cancel(s.id);
    if (veille_) pompe.cancel(veille_);
}

// ---------------------------------------------------------------- the protocol

QString CablageBornes::nomEnAttente() const {
    const Borne* b = modele_.borne(modele_.enAttente());
    return b ? QString::fromLatin1(b->nom) : QString();
}

void CablageBornes::lacherDepuis(int prise) {
    if (modele_.LacherDepuis(prise)) lacher();
}

void CablageBornes::lacher() {
    modele_.Lacher();
    f_.form->setMousePointer(0);
}

void CablageBornes::ClicBorne(int T) {
    using Coup = ModeleCablage::Coup;
    const Coup coup = modele_.Cliquer(T);
    switch (coup.genre) {
        case Coup::Hors: return;
        // A live terminal: its answer's pause follows the danger (the danger watch's, or its
        // picture's).
        case Coup::SousTension: return;
        case Coup::Danger: emit danger(T); return;
        case Coup::Rien: break;
        case Coup::Paire: juger(T, coup.issue); break;
    }
    // On a board of banners each click leaves its answer on show for a pause; a terminal
    // taken while the danger picture is up is part of the danger.
    if (r_.style.finClicMs > 0 && !danger_ && modele_.actif()) pauseClic(T);
}

void CablageBornes::juger(int T, const Issue& i) {
    // The anchor where the table places it, as a redrawing places it too: a zone's place
    // read back from a scaled window may be off by a few twips, and the route's last
    // segment would close on it slanted by a pixel.
    const Borne& b = *modele_.borne(T);
    if (b.ancre >= 0) ancres_[static_cast<size_t>(b.ancre)] = ancreDessinee(b);
    switch (i.genre) {
        case Issue::Selection: f_.form->setMousePointer(99); break;
        case Issue::Deselection: lacher(); break;
        case Issue::Fil: poser(i.n); break;
        case Issue::Refus: FilRefuse(); break;
        case Issue::CourtCircuit: CourtCircuit(); break;
        case Issue::TerreNeutre: AlerteTerreNeutre(); break;
        case Issue::Info: InfoErreur(i.n); break;
        case Issue::DejaFait:
            lacher();
            emit dejaFait();
            break;
        case Issue::Erreur: Erreur(); break;
    }
}

void CablageBornes::pauseClic(int T) {
    Ensuite(r_.style.finClicMs, [this, T] {
        if (!modele_.actif()) return;  // once the wiring is over its last message stays
        const bool garderDejaFait = T == r_.style.dejaFaitGardeSur && montre_.dejaFait;
        finirReponse();
        if (garderDejaFait) {
            f_.dejaFait->setVisible(true);
            montre_.dejaFait = true;
        }
    }, FinClic);
}

// ---------------------------------------------------------------- the window's answers

void CablageBornes::Repondre(Repondeur r) {
    const auto avec = [r](Evenement e) { return [r, e](int n) { r(e, n); }; };
    const auto sans = [r](Evenement e) { return [r, e] { r(e, 0); }; };
    connect(this, &CablageBornes::conducteurPose, this, avec(E::ConducteurPose));
    connect(this, &CablageBornes::paireRefusee, this, sans(E::PaireRefusee));
    connect(this, &CablageBornes::courtCircuit, this, sans(E::CourtCircuit));
    connect(this, &CablageBornes::terreNeutre, this, sans(E::TerreNeutre));
    connect(this, &CablageBornes::pageErreur, this, avec(E::PageErreur));
    connect(this, &CablageBornes::erreur, this, sans(E::Erreur));
    connect(this, &CablageBornes::dejaFait, this, sans(E::DejaFait));
    connect(this, &CablageBornes::danger, this, avec(E::Danger));
    connect(this, &CablageBornes::annule, this, sans(E::Annule));
}

void CablageBornes::Annuler() {
    lacher();
    emit annule();
}

void CablageBornes::Reinitialiser() {
    couper();
    finirReponse();
    f_.form->setMousePointer(0);
}

// The steps of the last answer still come (the last conductor's sound and score).
void CablageBornes::Terminer() {
    lacher();
    modele_.Terminer();
}

void CablageBornes::poser(int k) {
    lacher();
    repondre();
    const Accord a = modele_.Poser(k);
    switch (a.genre) {
        case Accord::Pose: break;
        case Accord::Rien: return;
        case Accord::Refus: FilRefuse(); return;
        case Accord::DejaFait: emit dejaFait(); return;
        case Accord::Info: InfoErreur(a.page); return;
    }
    traces_ |= uint64_t{1} << k;
    if (a.redessiner) {
        f_.dessin->Cls();
        RetracerFils();
    } else {
        TracerFil(k);
    }
    etape(reponse_, r_.style.filSonApresMs, [this, k] {
        r_.style.son("Bravo.wav");
        emit conducteurPose(k);
    }, Sans, true);
}

// ---------------------------------------------------------------- the drawing

std::vector<QPointF> Polyligne(QPointF depart, std::span<const Pas> route, QPointF arrivee) {
    std::vector<QPointF> points{depart};
    QPointF p = depart;
    for (const Pas& s : route) {
        p += QPointF(s.dx, s.dy);
        points.push_back(p);
    }
    points.push_back(arrivee);
    return points;
}

void CablageBornes::tracer(const Dessin& d, QPointF depart, QPointF arrivee) {
    const std::vector<QPointF> points =
        Polyligne(depart + QPointF(d.decalageDepart.dx, d.decalageDepart.dy), d.route,
                  arrivee + QPointF(d.decalageArrivee.dx, d.decalageArrivee.dy));
    // A conductor is at least 2 pixels wide (more on a window scaled up), so that
    // conductors running side by side stay apart and readable.
    const int epaisseur = f_.dessin->DrawWidth();
    f_.dessin->setDrawWidth(std::max(epaisseur, 2));
    if (d.terre)
        f_.dessin->StripedPolyline(points, kVertTerre, kJauneTerre);
    else
        f_.dessin->Polyline(points, d.couleur);
    f_.dessin->setDrawWidth(epaisseur);
}

void CablageBornes::TracerFil(int k) {
    const Dessin d = dessin_(k);
    tracer(d, ancre(modele_.borne(d.depart)->ancre), ancre(modele_.borne(d.arrivee)->ancre));
}

QPointF CablageBornes::ancreDessinee(const Borne& b) const { return QPointF(b.gauche + b.dx, b.haut + b.dy); }

void CablageBornes::RetracerFils() {
    for (int k = 0; k < 64; ++k) {
        if (!((traces_ >> k) & 1u)) continue;
        const Dessin d = dessin_(k);
        tracer(d, ancreDessinee(*modele_.borne(d.depart)), ancreDessinee(*modele_.borne(d.arrivee)));
    }
}

// ---------------------------------------------------------------- answers

// A face the window paints is its own: no answer takes it down.
void CablageBornes::Visage(int slot) {
    PeindreVisage(*f_.visage, slot);
    visage_ = 0;
}

void CablageBornes::peindre(int n, int slot) {
    PeindreVisage(*f_.visage, slot);
    visage_ = n;
}

void CablageBornes::message(int n, int id, const QColor& couleur, bool centre) {
    message_ = n;
    plat::Label& l = *f_.message;
    l.setForeColor(couleur);
    if (centre) l.setAlignment(2);
    l.setCaption(TexteLangue(id));
    texteMessage_ = l.Caption();
    l.setVisible(true);
}

// ---------------------------------------------------------------- timed steps

bool CablageBornes::coupe() const { return Vrok().Arret || !f_.form->IsLoaded(); }

void CablageBornes::Ensuite(int ms, std::function<void()> suite, Cle cle) {
    etape(reponse_, ms, std::move(suite), cle);
}

int CablageBornes::repondre() {
    finirReponse();
    return ++reponse_;
}

void CablageBornes::finirReponse() {
    plat::Pump& pompe = plat::Pump::instance();
    std::erase_if(suites_, [&pompe](const Suite& s) {
        if (s.compte) return false;
        pompe.cancel(s.id);
        return true;
    });
    const Montre m = std::exchange(montre_, Montre{});
    if (m.bandeau) f_.bandeau->setVisible(false);
    if (m.dejaFait && f_.dejaFait) f_.dejaFait->setVisible(false);
    if (m.danger) finDanger();
    if (m.minuterie && f_.minuterie) f_.minuterie->setEnabled(true);
    // Its message goes as its countdown would end it, unless the window has put its own
    // text on the line since; a countdown that has run out is done with: the next answer
    // sets its own, and no earlier one hides what it shows.
    if (message_ != 0 && message_ == reponse_ && f_.message->Caption() == texteMessage_) {
        finirMessage();
        if (delaiMessage_ && *delaiMessage_ > 0) delaiMessage_ = kTenu;
    }
    if (delaiMessage_ == 0) delaiMessage_ = kTenu;
    // Its face goes too, as its countdown would end it: the next answer shows its own, or
    // none (a conductor laid), never the frightened face of a short circuit that is over.
    if (visage_ != 0 && visage_ == reponse_) {
        visage_ = 0;
        delaiVisage_ = kTenu;
        if (f_.finVisage) f_.finVisage();
    }
    // A live terminal held for the danger watch joins nothing once its answer is over.
    if (modele_.mode() == Mode::BorneSousTension) lacher();
}

void CablageBornes::finirMessage() {
    message_ = 0;
    if (f_.finMessage)
        f_.finMessage();
    else
        f_.message->setVisible(false);
}

void CablageBornes::etape(int n, int ms, std::function<void()> suite, Cle cle, bool compte) {
    if (coupe()) {
        couper();
        return;
    }
    // A step of an answer ended already: only its sound and score still come.
    if (n < reponse_ && !compte) return;
    if (ms <= 0) {
        suite();
        return;
    }
    plat::Pump& pompe = plat::Pump::instance();
    if (cle != Sans) {
        auto it = std::find_if(suites_.begin(), suites_.end(), [cle](const Suite& s) { return s.cle == cle; });
        if (it != suites_.end()) {
            pompe.cancel(it->id);
            suites_.erase(it);
        }
    }
    const int serie = ++serie_;
    const int id = pompe.scheduleIn(static_cast<uint32_t>(ms), [this, serie] { executer(serie); });
    suites_.push_back(Suite{id, serie, cle, std::move(suite), n, compte});
    if (!veille_) veille_ = pompe.scheduleIn(kVeilleMs, [this] { veiller(); });
}

void CablageBornes::executer(int serie) {
    auto it = std::find_if(suites_.begin(), suites_.end(), [serie](const Suite& s) { return s.serie == serie; });
    if (it == suites_.end()) return;
    std::function<void()> suite = std::move(it->fn);
    const bool perime = it->reponse < reponse_ && !it->compte;
    suites_.erase(it);
    if (perime) return;
    if (coupe()) {
        couper();
        return;
    }
    suite();
}

void CablageBornes::veiller() {
    veille_ = 0;
    if (suites_.empty()) return;
    if (coupe()) {
        couper();
        return;
    }
    veille_ = plat::Pump::instance().scheduleIn(kVeilleMs, [this] { veiller(); });
}

void CablageBornes::couper() {
    plat::Pump& pompe = plat::Pump::instance();
    for (const Suite& s : suites_) pompe.cancel(s.id);
    suites_.clear();
    if (veille_) pompe.cancel(veille_);
    veille_ = 0;
    modele_.Lacher();
    if (danger_) {
        danger_ = false;
        plat::UnloadIfLoaded<CX_Danger>();
    }
}

void CablageBornes::FilRefuse() {
    M_Vrok2& v = Vrok();
    // The pair is over: nothing stays in hand, and a terminal clicked while the refusal's
    // text, face and sound run their time starts a new pair.
    lacher();
    const int n = repondre();
    if (f_.minuterie) {
        f_.minuterie->setEnabled(false);
        montre_.minuterie = true;
    }
    if (r_.style.refusDelaiVisageMs) delaiVisage_ = *r_.style.refusDelaiVisageMs;
    peindre(n, visages::Pensif);
    message(n, 163, v.CouleurErreur);
    if (r_.style.refusDelaiMessageMs) delaiMessage_ = *r_.style.refusDelaiMessageMs;
    etape(n, r_.style.refusSonApresMs, [this, n] {
        r_.style.son("Reflechir.wav");
        emit paireRefusee();
        if (r_.style.refusVisageApres >= 0 && visageLibre(n)) peindre(n, r_.style.refusVisageApres);
        if (!f_.minuterie) return;
        // The window's countdowns run again once the refusal's message has had its time.
        etape(n, r_.style.refusPauseMs, [this, n] {
            if (messageDe(n) && f_.message->Caption() == texteMessage_) finirMessage();
            f_.minuterie->setEnabled(true);
            montre_.minuterie = false;
        });
    }, Sans, true);
}

void CablageBornes::CourtCircuit() {
    M_Vrok2& v = Vrok();
    const int prise = modele_.prises();
    const int n = repondre();
    if (r_.avantCourtCircuit) r_.avantCourtCircuit();
    peindre(n, visages::Effraye);
    if (r_.style.courtSonApresMs <= 0) r_.style.son("Explosion.wav");
    delaiVisage_ = r_.style.courtDelaiVisageMs;
    f_.bandeau->setVisible(true);
    montre_.bandeau = true;
    delaiBandeau_ = r_.style.courtDelaiBandeauMs;
    message(n, 160, v.CouleurErreur);
    etape(n, r_.style.courtSonApresMs, [this, n, prise] {
        if (r_.style.courtSonApresMs > 0) r_.style.son("Explosion.wav");
        const bool sien = messageDe(n);
        if (sien) delaiMessage_ = r_.style.courtDelaiMessageMs;
        emit courtCircuit();
        if (sien) {
            f_.message->setCaption(TexteLangue(161));
            texteMessage_ = f_.message->Caption();
        }
        lacherDepuis(prise);
    }, Sans, true);
}

void CablageBornes::AlerteTerreNeutre() {
    M_Vrok2& v = Vrok();
    const int n = repondre();
    peindre(n, visages::Inquiet);
    delaiVisage_ = 2000;
    message_ = n;
    plat::Label& l = *f_.message;
    l.setCaption(TexteLangue(162));
    texteMessage_ = l.Caption();
    l.setHeight(700);
    l.setForeColor(v.CouleurErreur);
    l.setVisible(true);
    delaiMessage_ = 4000;
    emit terreNeutre();
    lacher();
}

void CablageBornes::VisageInquiet() {
    Visage(visages::Inquiet);
    delaiVisage_ = 5000;
}

void CablageBornes::BorneSousTension() {
    const int prise = modele_.prises();
    const int n = repondre();
    if (r_.style.dangerAvantMs <= 0) lacher();
    plat::Default<CX_Danger>().Show();
    danger_ = true;
    montre_.danger = true;
    Son("Cri.wav");
    if (r_.avantDanger) r_.avantDanger();
    if (r_.style.dangerVisage >= 0) {
        peindre(n, r_.style.dangerVisage);
        delaiVisage_ = 5000;
    }
    etape(n, r_.style.dangerAvantMs, [this, n, prise] {
        M_Vrok2& v = Vrok();
        if (messageLibre(n)) {
            message(n, 170, r_.style.dangerVisage >= 0 ? v.CouleurErreur : f_.message->ForeColor());
            if (r_.style.dangerDelaiMessageMs) delaiMessage_ = *r_.style.dangerDelaiMessageMs;
        }
        if (r_.style.dangerAvantMs > 0) lacherDepuis(prise);
        // The trainee closing the picture does not shorten the danger; closing the frame does.
        etape(n, kDureeDanger, [this] { finDanger(); }, FinDanger);
    });
}

void CablageBornes::finDanger() {
    danger_ = false;
    plat::UnloadIfLoaded<CX_Danger>();
}

void CablageBornes::InfoErreur(int n) {
    const int r = repondre();
    const PageErreur& page = pages_[static_cast<size_t>(n)];
    if (page.pauseSonMs > 0) {
        lacher();
        OuvrirInfo({QString::fromLatin1(page.fichier), page.largeur, page.hauteur});
        etape(r, page.pauseSonMs, [this, n, son = page.son] {
            if (son) r_.style.son(son);
            emit pageErreur(n);
        }, Sans, true);
        return;
    }
    if (page.son) r_.style.son(page.son);
    OuvrirInfo({QString::fromLatin1(page.fichier), page.largeur, page.hauteur});
    lacher();
    emit pageErreur(n);
}

void CablageBornes::DejaFait() {
    const int prise = modele_.prises();
    const int n = repondre();
    delaiVisage_ = r_.style.dejaDelaiVisageMs;
    peindre(n, visages::Sourire);
    message(n, 221, CouleurEnonceDe(*f_.form));
    delaiMessage_ = r_.style.dejaDelaiMessageMs;
    Son("Reflechir.wav");
    etape(n, r_.style.dejaPause1Ms, [this, n, prise] {
        if (visageLibre(n)) peindre(n, visages::Attente);
        etape(n, r_.style.dejaPause2Ms, [this, prise] { lacherDepuis(prise); });
    });
}

void CablageBornes::DejaFaitBandeau() {
    repondre();
    f_.dejaFait->setVisible(true);
    montre_.dejaFait = true;
}

void CablageBornes::Erreur() {
    lacher();
    message_ = repondre();
    // In the colour and alignment the message line has now.
    f_.message->setCaption(TexteLangue(348));
    texteMessage_ = f_.message->Caption();
    f_.message->setVisible(true);
    f_.bandeau->setVisible(true);
    montre_.bandeau = true;
    emit erreur();
}

void CablageBornes::DangerSousTension(std::function<void()> apres) {
    const int prise = modele_.prises();
    const int n = repondre();
    plat::Default<CX_Danger>().Show();
    // The picture goes whichever way this ends, the frame closing included.
    danger_ = true;
    montre_.danger = true;
    etape(n, 100, [this, n, apres, prise] {
        SonDirect(QStringLiteral("Cri.wav"));  // heard even when the frame is closing
        if (r_.avantDanger && messageLibre(n)) r_.avantDanger();
        etape(n, 1000, [this, n, apres, prise] {
            if (messageLibre(n)) {
                message(n, r_.style.dangerMessage, Vrok().CouleurErreur);
                if (r_.style.dangerDelaiMessageMs) delaiMessage_ = *r_.style.dangerDelaiMessageMs;
            }
            // The conductor in hand is dropped; one taken since the danger began is kept.
            lacherDepuis(prise);
            etape(n, kDureeDanger, [this, apres] {
                finDanger();
                if (apres) apres();
                // On a board of banners the danger's text stays for the pause after its picture.
                if (r_.style.finClicMs > 0) pauseClic(0);
            }, FinDanger);
        });
    });
}

// ---------------------------------------------------------------- the usual scores

void CompterFil(PointsAction& p, Famille famille, Bareme bareme) {
    p.gagnes = p.enJeu;
    // Otherwise the conductor counts under the question it was laid at.
    CompterEtPasser(famille, p.enJeu, p.gagnes, bareme.questionAvantFil ? Passage::Avant : Passage::Apres);
}

void CompterManque(PointsAction& p, Famille famille, Bareme bareme) {
    p.gagnes = 0;
    if (bareme.manqueSansMiseIgnore && p.enJeu == 0) return;
    CompterPoints(famille, p.enJeu, p.gagnes);
}

void RepondreUsuel(CablageBornes& c, PointsAction& p, Famille famille, Bareme bareme, Evenement e) {
    switch (e) {
        case E::ConducteurPose: CompterFil(p, famille, bareme); return;
        case E::CourtCircuit:
            if (bareme.courtCircuitSurQuestion) {
                p.gagnes = 0;
                NoterQuestion(p.enJeu, p.gagnes);
                return;
            }
            CompterManque(p, famille, bareme);
            return;
        case E::PaireRefusee:
        case E::TerreNeutre:
        case E::PageErreur:
        case E::Erreur: CompterManque(p, famille, bareme); return;
        case E::DejaFait: c.DejaFait(); return;
        case E::Danger: c.BorneSousTension(); return;
        case E::Annule: return;
    }
}

void SonImmediat(const char* fichier) { SonDirect(QString::fromLatin1(fichier)); }

// ---------------------------------------------------------------- shared


void CablageBornes::EcoulerBandeau(int ms) {
    if (Ecouler(delaiBandeau_, ms)) f_.bandeau->setVisible(false);
}

bool CablageBornes::Ecouler(std::optional<int>& delai, int ms) {
    if (!delai) return false;
    if (*delai <= 0) return true;
    *delai = std::max(0, *delai - ms);
    return false;
}

QCursor PointeurBorne() {
    const plat::Picture p = plat::Picture::Load(QStringLiteral("CX_PointeurBorne.png"));
    if (!p.isNull()) return QCursor(QPixmap::fromImage(p.image()), 0, 0);
    // Without its picture the pointer is drawn here, the same arrow.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, false);
    const QPoint fleche[] = {{0, 0}, {0, 21}, {5, 16}, {9, 25}, {13, 23}, {9, 15}, {16, 15}};
    g.setPen(QPen(Qt::white, 1));
    g.setBrush(QColor(0, 0, 128));
    g.drawPolygon(fleche, 7);
    g.end();
    return QCursor(QPixmap::fromImage(img), 0, 0);
}

}  // namespace exercises
