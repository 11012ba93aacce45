#include "exercises/common/ScriptEtapes.h"

#include "exercises/common/Guide.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/Son.h"
#include "shell/M_Vrok2.h"

using namespace shell;

namespace exercises {

ScriptEtapes::ScriptEtapes(plat::Timer& timer, Reglage reglage, std::function<void()> etape,
                           std::function<void()> queue)
    : timer_(timer), reglage_(reglage), etape_(std::move(etape)), queue_(std::move(queue)) {
    timer_.onTimer = [this] { Tic(); };
    timer_.setInterval(reglage_.intervalleMs);
    timer_.setEnabled(true);
}

ScriptEtapes::~ScriptEtapes() {
    // The window's counts are going with it: a rest ends here without touching them.
    rattraper_ = nullptr;
    timer_.wake();
}

void ScriptEtapes::Tic() {
    // A step that processes events (the guide's one-second smile) must not see
    // another tick run the same step again underneath it.
    if (enTic_) return;
    enTic_ = true;
    ticTermine_ = false;
    attente_ = false;
    if (reglage_.testArret && Vrok().Arret) {
        Vrok().Arret = false;
        EtapeScript = 0;
        enTic_ = false;
        return;
    }
    if (etape_) etape_();
    if (!ticTermine_ && queue_) queue_();
    enTic_ = false;
    // Nothing but the trainee can move the script on: the ticks that would only count
    // are passed over.
    if (attente_ && !ticTermine_ && libres_ && rattraper_) {
        const int n = libres_();
        if (n > 0)
            timer_.rest(static_cast<uint32_t>(n), [this](uint32_t m) {
                if (rattraper_) rattraper_(static_cast<int>(m));
            });
    }
}

void ScriptEtapes::DefinirRepos(std::function<int()> libres, std::function<void(int)> rattraper) {
    libres_ = std::move(libres);
    rattraper_ = std::move(rattraper);
}

void ScriptEtapes::Attendre() {
    if (Compteur >= DureePause) {
        ++EtapeScript;
        Compteur = 0;
    } else {
        ++Compteur;
    }
}

namespace {
QColor CouleurDe(CouleurTexte c) {
    const M_Vrok2& v = Vrok();
    switch (c) {
        case CouleurTexte::Enonce: return v.CouleurEnonce;
        case CouleurTexte::Question: return v.CouleurQuestion;
        case CouleurTexte::Bravo: return v.CouleurBravo;
        case CouleurTexte::Erreur: return v.CouleurErreur;
        case CouleurTexte::Consigne: return v.CouleurConsigne;
        case CouleurTexte::Inchangee: break;
    }
    return {};
}
}  // namespace

bool ScriptEtapes::JouerLigne(std::span<const LigneEtape> table, const SceneEtapes& scene) {
    const LigneEtape* l = nullptr;
    for (const LigneEtape& x : table)
        if (x.etape == EtapeScript) l = &x;
    if (!l) return false;
    M_Vrok2& v = Vrok();
    const int16_t suivante = l->suivante >= 0 ? l->suivante : static_cast<int16_t>(EtapeScript + 1);
    switch (l->genre) {
        case GenreEtape::Pause: Pause(l->duree); break;
        case GenreEtape::Compte: Compter(l->duree, suivante); break;
        case GenreEtape::Reponse:
            if (v.Suite) {
                v.Suite = false;
                Aller(v.PointsGagnes != v.PointsEnJeu ? l->siFaux : suivante);
            } else {
                AttendreStagiaire();
            }
            break;
        case GenreEtape::Question:
        case GenreEtape::Texte:
            if (l->visage >= 0) PeindreVisage(*scene.visage, l->visage, scene.visageX, scene.visageY);
            if (l->genre == GenreEtape::Question && l->remiseAZero) v.PointsGagnes = 0;
            if (l->alignement >= 0) scene.texte->setAlignment(l->alignement);
            if (l->couleur != CouleurTexte::Inchangee) scene.texte->setForeColor(CouleurDe(l->couleur));
            if (l->texte) scene.texte->setCaption(TexteLangue(l->texte));
            if (l->genre == GenreEtape::Question) v.QuestionEnCours = l->question;
            if (l->son) {
                v.FichierSon = QString::fromLatin1(l->son);
                JouerSon();
            }
            Aller(suivante);
            break;
    }
    return true;
}

bool ScriptEtapes::Compter(int16_t l, int16_t suivante) {
    if (Compteur >= l) {
        EtapeScript = suivante;
        Compteur = 0;
        return true;
    }
    ++Compteur;
    return false;
}

}  // namespace exercises
