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

}  // namespace

CablageBornes::CablageBornes(Fenetre f, std::span<const Borne> bornes, std::span<const Conducteur> conducteurs,
                             std::span<const Issue> paires, std::vector<bool*> poses,
                             std::vector<const QColor*> couleurs, std::span<const PageErreur> pages)
    : CablageBornes(f, bornes, Juge{}, pages) {
    const size_t n = bornes.size();
    juge_.issue = [n, paires, poses](int P, int T) {
        Issue i = paires[static_cast<size_t>(P - 1) * n + static_cast<size_t>(T - 1)];
        if (i.siPose >= 0 && !*poses[static_cast<size_t>(i.siPose)]) i.genre = i.sinon;
        return i;
    };
    juge_.poser = [conducteurs, poses](int k) {
        const Conducteur& c = conducteurs[static_cast<size_t>(k)];
        for (size_t j = 0; j < poses.size(); ++j) {
            if (!(c.bloquants & (1u << j)) || !*poses[j]) continue;
            switch (c.siBloque) {
                case SiBloque::Refus: return Accord{Accord::Refus};
                case SiBloque::DejaFait: return Accord{Accord::DejaFait};
                case SiBloque::Rien: return Accord{Accord::Rien};
            }
        }
        for (size_t j = 0; j < poses.size(); ++j)
            if (c.marques & (1u << j)) *poses[j] = true;
        return Accord{Accord::Pose};
    };
    juge_.dessin = [this, conducteurs, couleurs = std::move(couleurs)](int k) {
        const Conducteur& c = conducteurs[static_cast<size_t>(k)];
        return Dessin{c.depart,         c.arrivee,         c.route, *couleurs[c.couleur], c.decalageDepart,
                      c.decalageArrivee, c.couleur == couleurTerre};
    };
}

CablageBornes::CablageBornes(Fenetre f, std::span<const Borne> bornes, Juge juge, std::span<const PageErreur> pages)
    : f_(f), bornes_(bornes), juge_(std::move(juge)), pages_(pages) {
    // The zones lie where the table places them; the anchors are read from them.
    for (const Borne& b : bornes_) {
        plat::Control* z = plat::FindControl(f_.form, QString::fromLatin1(b.nom));
        if (z) z->Move(b.gauche, b.haut, b.largeur, b.hauteur);
        zones_.push_back(z);
    }
    f_.form->setMouseIcon(PointeurBorne());
}

CablageBornes::~CablageBornes() {
    plat::Pump& pompe = plat::Pump::instance();
    for (const Suite& s : suites_) pompe.cancel(s.id);
    if (veille_) pompe.cancel(veille_);
}

// ---------------------------------------------------------------- the protocol

const Borne* CablageBornes::borne(int numero) const {
    if (numero < 1 || numero > static_cast<int>(bornes_.size())) return nullptr;
    return &bornes_[static_cast<size_t>(numero - 1)];
}

QString CablageBornes::nomEnAttente() const {
    const Borne* b = borne(enAttente_);
    return b ? QString::fromLatin1(b->nom) : QString();
}

void CablageBornes::selectionner(int T) {
    enAttente_ = T;
    tenue_ = 0;
    f_.form->setMousePointer(99);
}

void CablageBornes::lacher() {
    enAttente_ = 0;
    tenue_ = 0;
    f_.form->setMousePointer(0);
}

void CablageBornes::ClicBorne(int T) {
    const Borne* b = borne(T);
    if (!actif || !b) return;
    if (style.bandeaux) {
        clicBandeaux(T, *b);
        return;
    }
    // On a board that answers at once, a conductor held from a terminal that has become
    // live since (the power came back) is as dangerous as the live terminal itself.
    const bool tenuSousTension = dangerImmediat && enAttente_ != 0 && sousTension && sousTension(enAttente_);
    if (sousTension && (sousTension(T) || tenuSousTension)) {
        if (dangerImmediat) {
            if (style.dangerPhoto)
                DangerSousTension();
            else
                BorneSousTension();
        } else {
            // Held, not selected: no anchor, no pointer; the danger watch answers it.
            enAttente_ = T;
            tenue_ = T;
        }
        return;
    }
    const int P = enAttente_;
    // A terminal held while live has no anchor, and one that is live now must not be
    // wired: until the danger watch answers it, a click elsewhere joins nothing to it.
    if (!dangerImmediat && P != 0 && P != T && (P == tenue_ || (sousTension && sousTension(P)))) return;
    if (plat::Control* z = zones_[static_cast<size_t>(T - 1)])
        ancres_[static_cast<size_t>(b->ancre)] = QPointF(z->Left() + b->dx, z->Top() + b->dy);

    const Issue i = P == 0 ? Issue{Issue::Selection} : issue(P, T);
    switch (i.genre) {
        case Issue::Selection: selectionner(T); break;
        case Issue::Deselection: lacher(); break;
        case Issue::Fil: poser(i.n); break;
        case Issue::Refus: FilRefuse(); break;
        case Issue::CourtCircuit: CourtCircuit(); break;
        case Issue::TerreNeutre: AlerteTerreNeutre(); break;
        case Issue::Info: InfoErreur(pages_[static_cast<size_t>(i.n)]); break;
        case Issue::DejaFait:
            lacher();
            DejaFait();
            break;
        case Issue::Erreur: Erreur(); break;
    }
}

bool CablageBornes::enDanger() const {
    return enAttente_ != 0 && (enAttente_ == tenue_ || (sousTension && sousTension(enAttente_)));
}

void CablageBornes::Annuler() { lacher(); }

void CablageBornes::Reinitialiser() {
    couper();
    f_.form->setMousePointer(0);
}

// The steps of the last feedback still come (the last conductor's sound and score).
void CablageBornes::Terminer() {
    lacher();
    actif = false;
}

void CablageBornes::poser(int k) {
    lacher();
    const Accord a = juge_.poser(k);
    switch (a.genre) {
        case Accord::Pose: break;
        case Accord::Rien: return;
        case Accord::Refus: FilRefuse(false); return;
        case Accord::DejaFait: DejaFait(); return;
        case Accord::Info: InfoErreur(pages_[static_cast<size_t>(a.page)]); return;
    }
    traces_ |= uint64_t{1} << k;
    if (a.redessiner) {
        f_.dessin->Cls();
        RetracerFils();
    } else {
        TracerFil(k);
    }
    ensuite(style.filSonApresMs, [this] { scorerFil(); });
}

void CablageBornes::scorerFil() {
    M_Vrok2& v = Vrok();
    son("Bravo.wav");
    PointsAction& p = points();
    p.gagnes = p.enJeu;
    // Otherwise after the scoring: the conductor counts under the question it was placed at.
    if (style.questionAvantScore) v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
    CompterPoints(f_.famille, p.enJeu, p.gagnes);
    if (!style.questionAvantScore) v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
    if (style.bandeaux) suivreScore();
}

// A board of banners: the click is judged at once, then its answer stays for a pause
// during which other clicks are taken (each restarting the pause).
void CablageBornes::clicBandeaux(int T, const Borne& b) {
    if (sousTension && sousTension(T)) {
        // A terminal the supply feeds is never worked on, with or without a conductor in
        // hand: the danger, nothing left in hand, and nothing scored.
        DangerSousTension([this] {
            f_.form->setMousePointer(0);
            ensuite(style.pauseClicMs, [this] {
                if (actif) f_.message->setVisible(false);
            }, FinClic);
        });
        return;
    }
    const int P = enAttente_;
    const Issue i = b.ancre < 0 ? Issue{Issue::Erreur} : P == 0 ? Issue{Issue::Selection} : issue(P, T);
    if (i.genre == Issue::Selection || i.genre == Issue::Fil) {
        if (plat::Control* z = zones_[static_cast<size_t>(T - 1)])
            ancres_[static_cast<size_t>(b.ancre)] = QPointF(z->Left() + b.dx, z->Top() + b.dy);
    }
    if (i.genre == Issue::Selection)
        selectionner(T);
    else if (i.genre == Issue::Fil)
        poser(i.n);
    else
        Erreur();
    // Once the wiring is over its last message stays.
    ensuite(style.pauseClicMs, [this, T] {
        if (!actif) return;
        f_.message->setVisible(false);
        f_.bandeau->setVisible(false);
        if (f_.bandeauDejaFait && T != style.borneGardeDejaFait) f_.bandeauDejaFait->setVisible(false);
    }, FinClic);
}

void CablageBornes::suivreScore() {
    // The totals reach the panels with every score (NoterQuestion); the question number
    // a banner click may have moved on is shown here.
    EcrirePanneau(13, QString::number(Vrok().QuestionEnCours));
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
    const Dessin d = juge_.dessin(k);
    tracer(d, ancre(borne(d.depart)->ancre), ancre(borne(d.arrivee)->ancre));
}

QPointF CablageBornes::ancreDessinee(const Borne& b) const { return QPointF(b.gauche + b.dx, b.haut + b.dy); }

void CablageBornes::RetracerFils() {
    for (int k = 0; k < 64; ++k) {
        if (!((traces_ >> k) & 1u)) continue;
        const Dessin d = juge_.dessin(k);
        tracer(d, ancreDessinee(*borne(d.depart)), ancreDessinee(*borne(d.arrivee)));
    }
}

// ---------------------------------------------------------------- feedback routines

void CablageBornes::Visage(int slot) { PeindreVisage(*f_.visage, slot); }

void CablageBornes::message(int id, const QColor& couleur, bool centre) {
    plat::Label& l = *f_.message;
    l.setForeColor(couleur);
    if (centre) l.setAlignment(2);
    l.setCaption(TexteLangue(id));
    l.setVisible(true);
}

void CablageBornes::manque() {
    points().gagnes = 0;
    compterManque();
}

void CablageBornes::compterManque() {
    const PointsAction& p = points();
    if (style.sansEnjeuMuet && p.enJeu == 0) return;
    CompterPoints(f_.famille, p.enJeu, p.gagnes);
}

// ---------------------------------------------------------------- timed steps

bool CablageBornes::coupe() const { return Vrok().Arret || !f_.form->IsLoaded(); }

void CablageBornes::ensuite(int ms, std::function<void()> suite, Cle cle) {
    if (coupe()) {
        couper();
        return;
    }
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
    suites_.push_back(Suite{id, serie, cle, std::move(suite)});
    if (!veille_) veille_ = pompe.scheduleIn(kVeilleMs, [this] { veiller(); });
}

void CablageBornes::executer(int serie) {
    auto it = std::find_if(suites_.begin(), suites_.end(), [serie](const Suite& s) { return s.serie == serie; });
    if (it == suites_.end()) return;
    std::function<void()> suite = std::move(it->fn);
    suites_.erase(it);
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
    enAttente_ = 0;
    tenue_ = 0;
    if (danger_) {
        danger_ = false;
        plat::UnloadIfLoaded<CX_Danger>();
    }
}

void CablageBornes::son(const char* fichier) {
    if (style.sonDirect)
        SonDirect(QString::fromLatin1(fichier));
    else
        Son(fichier);
}

void CablageBornes::FilRefuse(bool lacherApres) {
    M_Vrok2& v = Vrok();
    if (f_.minuterie) f_.minuterie->setEnabled(false);
    if (style.refusDelaiVisageMs) DelaiVisageMs = *style.refusDelaiVisageMs;
    Visage(visages::Pensif);
    message(163, v.CouleurErreur);
    if (style.refusDelaiMessageMs) DelaiMessageMs = *style.refusDelaiMessageMs;
    ensuite(style.refusSonApresMs, [this, lacherApres] {
        points().gagnes = 0;
        son("Reflechir.wav");
        compterManque();
        if (style.refusVisageApres >= 0) Visage(style.refusVisageApres);
        ensuite(style.refusPauseMs, [this, lacherApres] {
            if (f_.minuterie) {
                f_.message->setVisible(false);
                f_.minuterie->setEnabled(true);
            }
            if (lacherApres) lacher();
        });
    });
}

void CablageBornes::CourtCircuit() {
    M_Vrok2& v = Vrok();
    if (avantCourtCircuit) avantCourtCircuit();
    Visage(visages::Effraye);
    if (style.courtSonApresMs <= 0) son("Explosion.wav");
    DelaiVisageMs = style.courtDelaiVisageMs;
    f_.bandeau->setVisible(true);
    DelaiBandeauMs = style.courtDelaiBandeauMs;
    message(160, v.CouleurErreur);
    ensuite(style.courtSonApresMs, [this] {
        if (style.courtSonApresMs > 0) son("Explosion.wav");
        DelaiMessageMs = style.courtDelaiMessageMs;
        if (style.courtSansEnjeu) {
            PointsAction& p = points();
            p.gagnes = 0;
            NoterQuestion(p.enJeu, p.gagnes);
        } else {
            manque();
        }
        f_.message->setCaption(TexteLangue(161));
        lacher();
    });
}

void CablageBornes::AlerteTerreNeutre() {
    M_Vrok2& v = Vrok();
    Visage(visages::Inquiet);
    DelaiVisageMs = 2000;
    plat::Label& l = *f_.message;
    l.setCaption(TexteLangue(162));
    l.setHeight(700);
    l.setForeColor(v.CouleurErreur);
    l.setVisible(true);
    DelaiMessageMs = 4000;
    manque();
    lacher();
}

void CablageBornes::VisageInquiet() {
    Visage(visages::Inquiet);
    DelaiVisageMs = 5000;
}

void CablageBornes::BorneSousTension() {
    if (style.dangerAvantMs <= 0) lacher();
    plat::Default<CX_Danger>().Show();
    danger_ = true;
    Son("Cri.wav");
    if (avantDanger) avantDanger();
    if (style.dangerInquiet) VisageInquiet();
    ensuite(style.dangerAvantMs, [this] {
        M_Vrok2& v = Vrok();
        message(170, style.dangerInquiet ? v.CouleurErreur : f_.message->ForeColor());
        DelaiMessageMs = style.dangerDelaiMessageMs;
        if (style.dangerAvantMs > 0) lacher();
        // The trainee closing the picture does not shorten the danger; closing the frame does.
        ensuite(kDureeDanger, [this] { finDanger(); }, FinDanger);
    });
}

void CablageBornes::finDanger() {
    danger_ = false;
    plat::UnloadIfLoaded<CX_Danger>();
}

void CablageBornes::InfoErreur(const PageErreur& page) {
    if (page.pauseSonMs > 0) {
        lacher();
        OuvrirInfo(QString::fromLatin1(page.fichier), page.largeur, page.hauteur);
        ensuite(page.pauseSonMs, [this, son = page.son] {
            if (son) this->son(son);
            manque();
        });
        return;
    }
    if (page.son) son(page.son);
    OuvrirInfo(QString::fromLatin1(page.fichier), page.largeur, page.hauteur);
    lacher();
    manque();
}

void CablageBornes::DejaFait() {
    M_Vrok2& v = Vrok();
    if (style.bandeaux) {
        if (f_.bandeauDejaFait) f_.bandeauDejaFait->setVisible(true);
        return;
    }
    DelaiVisageMs = style.dejaDelaiVisageMs;
    Visage(visages::Sourire);
    message(221, v.CouleurEnonce);
    DelaiMessageMs = style.dejaDelaiMessageMs;
    Son("Reflechir.wav");
    ensuite(style.dejaPause1Ms, [this] {
        Visage(visages::Attente);
        ensuite(style.dejaPause2Ms, [this] { lacher(); });
    });
}

void CablageBornes::Erreur() {
    lacher();
    // In the colour and alignment the message line has now.
    f_.message->setCaption(TexteLangue(348));
    f_.message->setVisible(true);
    f_.bandeau->setVisible(true);
    manque();
    suivreScore();
}

void CablageBornes::DangerSousTension(std::function<void()> apres) {
    plat::Default<CX_Danger>().Show();
    // The picture goes whichever way this ends, the frame closing included.
    danger_ = true;
    ensuite(100, [this, apres] {
        SonDirect(QStringLiteral("Cri.wav"));  // heard even when the frame is closing
        if (avantDanger) avantDanger();
        ensuite(1000, [this, apres] {
            message(style.dangerMessage, Vrok().CouleurErreur);
            if (style.dangerPhoto) DelaiMessageMs = style.dangerDelaiMessageMs;
            lacher();  // the conductor in hand is dropped
            ensuite(kDureeDanger, [this, apres] {
                finDanger();
                if (apres) apres();
            }, FinDanger);
        });
    });
}

// ---------------------------------------------------------------- shared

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
