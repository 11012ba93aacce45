#include "exercises/common/FenetreExercice.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/Cablotrix.h"
#include "shell/CX_Info.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace exercises {

void AttendreDansScript(const std::function<bool()>& condition) {
    if (!Attendre(condition)) throw ArretScript{};
}

void LacherAuBoutonDroit(plat::PictureBox& planche, const std::function<void()>& lacher) {
    for (QWidget* w : planche.widget()->findChildren<QWidget*>()) {
        auto* image = dynamic_cast<plat::Image*>(w);
        if (!image) continue;
        image->MouseDown = [lacher, propre = image->MouseDown](int bouton, int maj, float x, float y) {
            if (bouton == 2)
                lacher();
            else if (propre)
                propre(bouton, maj, x, y);
        };
    }
}

namespace {
int16_t g_debutProchaineLecon = -1;  // tests: the label the next lesson starts at (-1: its first row)

// The row a jump goes to: the one row that bears its label (PremierRenvoiFaux, checked as
// the table is built); a label borne by no row or by several is a logic error.
size_t RangDuLabel(std::span<const Etape> etapes, int16_t numero) {
    if (RangsPortant(etapes, numero) != 1)
        throw std::logic_error("lesson: no one row bears the label " + std::to_string(numero) + " to go to");
    size_t j = 0;
    while (etapes[j].numero != numero) ++j;
    return j;
}
}  // namespace

void FenetreExercice::LireProchaineLeconDepuis(int16_t numero) { g_debutProchaineLecon = numero; }

FenetreExercice::FenetreExercice(Famille famille) : famille_(famille) {}

QColor FenetreExercice::CouleurEnonce() const {
    return couleurEnonce_.isValid() ? couleurEnonce_ : Vrok().CouleurEnonce;
}

QColor CouleurEnonceDe(const plat::Form& f) {
    const auto* e = dynamic_cast<const FenetreExercice*>(&f);
    return e ? e->CouleurEnonce() : Vrok().CouleurEnonce;
}

FenetreExercice::~FenetreExercice() = default;

void FenetreExercice::DeclarerLecon(const Lecon& lecon) {
    if (const int16_t n = PremierRenvoiFaux(lecon.etapes); n >= 0)
        throw std::logic_error("lesson: label " + std::to_string(n) + " is named by a row but not borne by exactly one");
    lecon_ = lecon;
    styleAttente_ = lecon.attente;
}

void FenetreExercice::VerifierActions(int id) {
    if (id >= 0) throw std::logic_error("lesson: step " + std::to_string(id) + " is not bound exactly once");
}

plat::PictureBox* FenetreExercice::CreerFaceGuide() {
    face_ = addControl<plat::PictureBox>("Picture2");
    face_->setBorderStyle(0);
    face_->Move(0, 120, 1305, 1590);
    return face_;
}

plat::PictureBox* FenetreExercice::CreerDessin(const QColor& fond, std::function<void(int, int, float, float)> appui) {
    plat::PictureBox* dessin = addControl<plat::PictureBox>("Picture1");
    dessin->setBorderStyle(0);
    dessin->setBackColor(fond);
    dessin->MouseDown = std::move(appui);
    return dessin;
}

std::vector<plat::Label*> FenetreExercice::CreerColonne(int n, const StyleColonne& style, int hauteur) {
    for (int i = 0; i < n; ++i) {
        plat::Label* l = addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont("MS Sans Serif", style.taille, style.gras);
        l->setBackStyle(0);
        l->setWordWrap(true);
        if (style.autoSize) l->setAutoSize(true);
        if (style.alignement >= 0) l->setAlignment(style.alignement);
        l->setForeColor(style.couleur);
        if (style.placer) l->Move(0, 1800 + 600 * i, 4000, hauteur);
        l->setVisible(style.visible);
        // The guide's words change away from the focus: a screen reader is told of each.
        l->setAnnounced(true);
        colonne_.push_back(l);
    }
    return colonne_;
}

void FenetreExercice::CreerColonne(std::initializer_list<plat::Label**> noms, const StyleColonne& style,
                                   int hauteur) {
    size_t i = colonne_.size();
    CreerColonne(static_cast<int>(noms.size()), style, hauteur);
    for (plat::Label** nom : noms) *nom = colonne_[i++];
}

plat::CommandButton* FenetreExercice::CreerBoutonSuite(bool legende) {
    boutonSuite_ = exercises::CreerBoutonSuite(*this, legende);
    return boutonSuite_;
}

CasesReponse& FenetreExercice::CreerCases(double taillePolice, QColor couleur, ReglageCases reglage,
                                          const plat::Control& dessin, const plat::Label& ancre) {
    cases_ = std::make_unique<CasesReponse>(*this, taillePolice, couleur, reglage);
    dessin_ = &dessin;
    ancreCases_ = &ancre;
    Check1 = (*cases_)[0], Check2 = (*cases_)[1], Check3 = (*cases_)[2], Check4 = (*cases_)[3];
    Check1->Click = [this] { Check1_Click(); };
    Check2->Click = [this] { Check2_Click(); };
    Check3->Click = [this] { Check3_Click(); };
    Check4->Click = [this] { Check4_Click(); };
    return *cases_;
}

void FenetreExercice::Check1_Click() { CocherCaseJuste(*Check1, points_); }
void FenetreExercice::Check2_Click() { CocherCaseFausse(*Check2, points_); }
void FenetreExercice::Check3_Click() { CocherCaseFausse(*Check3, points_); }
void FenetreExercice::Check4_Click() { CocherCaseFausse(*Check4, points_); }

void FenetreExercice::PoserCases(const std::array<int, 4>& textes) {
    cases_->Poser(textes, Width(), dessin_->Width(), *ancreCases_);
}

void FenetreExercice::MelangerReponses() { cases_->MelangerReponses(Width(), dessin_->Width(), *ancreCases_); }

void FenetreExercice::CacherReponses() { cases_->CacherReponses(); }

bool FenetreExercice::AucuneCochee() const { return cases_->AucuneCochee(); }

void FenetreExercice::Texte(int id) { LigneMessage().setCaption(TexteLangue(id)); }

void FenetreExercice::PeindreFace(int slot) { PeindreVisage(*face_, slot); }

void FenetreExercice::Masquer(uint32_t masque) {
    for (size_t i = 0; i < colonne_.size(); ++i) {
        if (!(masque & (1u << (i + 1)))) continue;
        colonne_[i]->setVisible(false);
        if (i < lignes_.size()) lignes_[i].reset();
    }
    couvertes_ &= ~masque;
}

void FenetreExercice::Couvrir(uint32_t masque) {
    for (size_t i = 0; i < colonne_.size(); ++i) {
        if (!(masque & (1u << (i + 1)))) continue;
        colonne_[i]->setVisible(false);
        couvertes_ |= 1u << (i + 1);
    }
}

void FenetreExercice::RendreColonne() {
    // The bottom of the lowest line kept, before and after: the continue button under it
    // follows it.
    const auto bas = [this] {
        int b = 0;
        for (size_t i = 0; i < lignes_.size(); ++i)
            if (lignes_[i]) b = colonne_[i]->Top() + colonne_[i]->Height();
        return b;
    };
    const int avant = bas();
    couvertes_ = 0;
    const std::vector<std::optional<Etape>> lignes = lignes_;
    for (const std::optional<Etape>& e : lignes)
        if (e) EcrireLigne(*e);
    SuivreBouton(avant, bas() - avant);
}

void FenetreExercice::ApresVerdict(const Etape&, bool) {}

// ---------------------------------------------------------------- the lesson's rows

plat::Label& FenetreExercice::LabelLigne(int n) {
    return n > 0 ? *colonne_.at(static_cast<size_t>(n - 1)) : LigneMessage();
}

void FenetreExercice::PlacerLigne(const Etape& e, plat::Label& L) {
    if (e.place != Place::Colonne || e.label < 2) return;
    const plat::Label& dessus = LabelLigne(e.label - 1);
    L.setTop(dessus.Top() + dessus.Height() + (e.ecart > 0 ? e.ecart : 100));
}

void FenetreExercice::AjusterLigne(const Etape&, plat::Label&) {}
void FenetreExercice::MontrerImage(const Etape&) {}
void FenetreExercice::MontrerAnimation(const Etape&) {}
void FenetreExercice::Montrer(int n) { LabelLigne(n).setVisible(true); }
const plat::Control& FenetreExercice::AncreAttente(int n) { return LabelLigne(n); }
bool FenetreExercice::TestLecon(int) { return false; }

void FenetreExercice::LigneTexte(const Etape& e) {
    M_Vrok2& v = Vrok();
    if (e.visage >= 0) PeindreFace(e.visage);
    if (e.op == Op::Question && e.remiseAZero) points_.gagnes = 0;
    EcrireLigne(e);
    if (e.op == Op::Question) {
        // A question asked: a press made before it answers nothing of it.
        v.QuestionEnCours = e.question;
        v.Suite = false;
    }
    if (e.son) Son(e.son);
}

void FenetreExercice::EcrireLigne(const Etape& e) {
    plat::Label& L = LabelLigne(e.label);
    // A line of the column (the message line is none: an answer's text or the lesson's
    // word of the moment) is kept as written.
    const auto place = std::find(colonne_.begin(), colonne_.end(), &L);
    if (e.label > 0 && place != colonne_.end()) {
        const size_t i = static_cast<size_t>(place - colonne_.begin());
        if (lignes_.size() < colonne_.size()) lignes_.resize(colonne_.size());
        Etape garde = e;
        garde.son = nullptr;
        garde.visage = -1;
        garde.op = Op::Texte;
        lignes_[i] = garde;
        if (couvertes_ & (1u << (i + 1))) return;
    }
    const int basAvant = L.Top() + L.Height();
    PlacerLigne(e, L);
    if (e.gras) L.setFontBold(true);
    if (e.texte) L.setCaption(TexteLangue(e.texte));
    if (e.rgb != 0)
        L.setForeColor(QColor::fromRgba(e.rgb));
    else if (e.couleur != CouleurTexte::Inchangee)
        L.setForeColor(CouleurDe(e.couleur, CouleurEnonce()));
    if (e.alignement >= 0) L.setAlignment(e.alignement);
    AjusterLigne(e, L);
    if (e.place == Place::Colonne) SuivreLigne(L, L.Top() + L.Height() - basAvant);
    L.setVisible(true);
}

// The lines shown under a column line each sit under the one above: when that line
// moves or changes height (another text, taller or shorter), they follow it, each
// keeping its gap, down to the first line not shown.
void FenetreExercice::SuivreLigne(const plat::Label& L, int decalage) {
    if (decalage == 0) return;
    auto it = std::find(colonne_.begin(), colonne_.end(), &L);
    if (it == colonne_.end()) return;
    const int bas = L.Top() + L.Height() - decalage;
    ++it;
    // The continue button of a wait, under the lines shown, keeps its gap to them too.
    const bool montrees = it == colonne_.end() || (*it)->Visible();
    for (; it != colonne_.end() && (*it)->Visible(); ++it) (*it)->setTop((*it)->Top() + decalage);
    if (montrees) SuivreBouton(bas, decalage);
}

void FenetreExercice::SuivreBouton(int bas, int decalage) {
    if (decalage != 0 && boutonSuite_ && boutonSuite_->Visible() && boutonSuite_->Top() >= bas)
        boutonSuite_->setTop(boutonSuite_->Top() + decalage);
}

void FenetreExercice::AttendreSuite(const Etape& e) {
    const StyleAttente& s = styleAttente_;
    plat::CommandButton& B = *boutonSuite_;
    auto placer = [&] {
        const plat::Control& sous = AncreAttente(e.ancre);
        const plat::Control& bord = e.bord > 0 ? AncreAttente(e.bord) : sous;
        const int haut = sous.Top() + sous.Height() + (e.ecart > 0 ? e.ecart : s.ecart);
        switch (s.bord) {
            case StyleAttente::Bord::Garde: B.setTop(haut); break;
            case StyleAttente::Bord::Colonne: B.Move(bord.Left() + bord.Width() - B.Width() - s.marge, haut); break;
            case StyleAttente::Bord::Fenetre: B.Move(Width() - B.Width() - s.marge, haut); break;
        }
    };
    if (e.test != 0)
        shell::AttendreSuite(B, placer, s.reglage, [this, t = e.test] { return TestLecon(t); });
    else
        shell::AttendreSuite(B, placer, s.reglage);
}

bool FenetreExercice::VerdictCases(const Etape& e) {
    M_Vrok2& v = Vrok();
    Masquer(e.masque);
    PointsAction& p = points_;
    const bool juste = p.gagnes >= p.enJeu;
    if (e.toutOuRien) p.gagnes = juste ? p.enJeu : int16_t(0);
    plat::Label& texte = LigneMessage();
    PeindreFace(juste ? visages::Neutre : visages::Decu);
    texte.setAlignment(2);
    texte.setForeColor(juste ? v.CouleurBravo : v.CouleurErreur);
    texte.setCaption(TexteLangue(juste ? e.texte : e.texteFaux));
    if (!juste && e.page) {
        ActiverCommande(QStringLiteral("AIDE"));
        NommerPage({QString::fromLatin1(e.page)});
    }
    CompterPoints(famille_, p.enJeu, p.gagnes);
    ApresVerdict(e, juste);
    return juste;
}

// ---------------------------------------------------------------- the lesson

int FenetreExercice::Rang() const {
    QByteArray classe(metaObject()->className());
    if (const qsizetype i = classe.lastIndexOf("::"); i >= 0) classe = classe.mid(i + 2);
    const Exercice* e = ExerciceDeFenetre(classe.constData());
    return e ? e->rang : 0;
}

void FenetreExercice::PeindreFond() { DegradeFond(*this, degrades::Exercice); }

void FenetreExercice::Form_Activate() {
    if (!Activable()) return;
    PeindreFond();
    if (LeconLancee() || !LeconDemandee()) {
        // Activated again: the lesson goes on where it is.
        AfficherScore();
        return;
    }
    LancerLecon();
    PreparerLecon();
    AfficherScore();
    M_Vrok2& v = Vrok();
    if (v.Arret) return;
    if (lecon_.premiereQuestion >= 0) {
        v.QuestionEnCours = lecon_.premiereQuestion;
        EcrirePanneau(13, QString::number(v.QuestionEnCours));
    }
    std::span<const Etape> etapes = lecon_.etapes;
    if (g_debutProchaineLecon >= 0) {
        size_t i = 0;
        while (i < etapes.size() && etapes[i].numero != g_debutProchaineLecon) ++i;
        etapes = etapes.subspan(i);
        g_debutProchaineLecon = -1;
    }
    DeroulerLecon(etapes, Rang());
}

bool FenetreExercice::AttendreLecon(int ms, const std::function<bool()>& condition) {
    M_Vrok2& v = Vrok();
    if (ms <= 0 && !condition) {
        if (v.Arret) throw ArretScript{};
        return false;
    }
    // The lesson's clock moves with the tick count, except while the lesson is held.
    uint32_t avant = plat::GetTickCount();
    auto compter = [&] {
        const uint32_t maintenant = plat::GetTickCount();
        if (!LeconTenue()) tempsLecon_ += maintenant - avant;
        avant = maintenant;
    };
    if (ms <= 0) {
        // No time to count: the pump sleeps until the next event.
        AttendreDansScript([&] {
            compter();
            return condition();
        });
        return true;
    }
    const uint32_t fin = tempsLecon_ + static_cast<uint32_t>(ms);
    for (;;) {
        compter();
        if (v.Arret) throw ArretScript{};
        if (condition && condition()) return true;
        const int32_t reste = static_cast<int32_t>(fin - tempsLecon_);
        if (reste <= 0) return false;
        // The pump sleeps until an event or the end of the time, whichever comes first.
        if (!LeconTenue())
            plat::DoEventsUntil(avant + static_cast<uint32_t>(reste));
        else
            plat::DoEvents();
    }
}

bool FenetreExercice::LancerLecon() {
    if (leconLancee_) return false;
    leconLancee_ = true;
    // A window kept from an earlier opening gives back none of that opening's lines.
    lignes_.clear();
    couvertes_ = 0;
    return true;
}

bool FenetreExercice::DeroulerLecon(std::span<const Etape> etapes, int rang) {
    M_Vrok2& v = Vrok();
    const int battement = lecon_.battement;
    // The beat after a step, less what the step itself held the lesson.
    auto resteDuBattement = [&] { return std::max(0, battement - std::exchange(battementEcoule_, 0)); };
    // When the lesson came to each label (on the lesson's clock), for the rows whose time
    // counts from an earlier row: a wait and the pause after it that share one count.
    std::map<int16_t, uint32_t> arrivees;
    etapeEnCours_ = -1;
    ligneEnCours_ = nullptr;
    auto arriver = [&](int16_t numero) {
        if (numero >= 0) arrivees[numero] = tempsLecon_;
    };
    auto duree = [&](const Etape& e) {
        const auto a = arrivees.find(e.depuis);
        if (e.depuis < 0 || e.duree <= 0 || a == arrivees.end()) return e.duree;
        return std::max(0, e.duree - static_cast<int>(tempsLecon_ - a->second));
    };
    return ExecuterScript([&] {
        for (size_t i = 0; i < etapes.size(); ++i) {
            if (v.Arret || !LeconDemandee()) throw ArretScript{};
            const Etape& e = etapes[i];
            if (e.numero != etapeEnCours_) arriver(e.numero);
            etapeEnCours_ = e.numero;
            ligneEnCours_ = &e;
            // Where the row goes on once done: its `suivante` when it names one, else the next row.
            int16_t vers = e.suivante;
            switch (e.op) {
                case Op::Pause: AttendreLecon(duree(e)); break;
                case Op::Texte:
                case Op::Question:
                    LigneTexte(e);
                    if (e.duree > 0) AttendreLecon(e.duree);
                    break;
                case Op::Image: MontrerImage(e); break;
                case Op::Animation: MontrerAnimation(e); break;
                case Op::Attente: AttendreSuite(e); break;
                case Op::Reponse:
                    AttendreDansScript([&v] { return v.Suite; });
                    v.Suite = false;
                    if (points_.gagnes != points_.enJeu && e.siFaux >= 0) vers = e.siFaux;
                    break;
                case Op::Cases:
                    if (e.remiseAZero) points_.gagnes = 0;
                    PoserCases({e.reponses[0], e.reponses[1], e.reponses[2], e.reponses[3]});
                    break;
                case Op::Verdict:
                    AttendreDansScript([&v] { return v.Valider; });
                    v.Valider = false;
                    if (e.siVide >= 0 && AucuneCochee()) {
                        Texte(223);
                        vers = e.siVide;
                    } else if (!VerdictCases(e) && e.siFaux >= 0) {
                        vers = e.siFaux;
                    }
                    break;
                case Op::Masquer:
                    Masquer(e.masque);
                    if (e.duree > 0) AttendreLecon(duree(e));
                    break;
                case Op::Montrer: Montrer(e.controle); break;
                case Op::Saut:
                    if (e.test != 0 && !TestLecon(e.test)) vers = -1;
                    break;
                case Op::Fin: FinExercice(rang); return;  // the window closes there: nothing after
                case Op::Action: FaireAction(e.action); break;
                case Op::Attendre: {
                    // The other outcome, when the row gives one: its `testFaux` holding.
                    // Each test is asked once a pass (a test may take what it found).
                    bool tenu = false;
                    // A limit already reached still asks the tests once.
                    const bool fini = AttendreLecon(e.duree > 0 ? std::max(1, duree(e)) : 0, [&] {
                        tenu = TestLecon(e.test);
                        return tenu || (e.testFaux != 0 && TestLecon(e.testFaux));
                    });
                    // A wait that ran out of time used up its count, and the count it shares:
                    // what counts from either starts again from here.
                    if (!fini) arriver(e.numero), arriver(e.depuis);
                    if (!tenu) vers = e.siFaux;
                    break;
                }
                case Op::Repeter:
                    for (;;) {
                        const bool dernier = !TestLecon(e.test);
                        FaireAction(e.action);
                        if (dernier) break;
                        AttendreLecon(e.duree > 0 ? e.duree : resteDuBattement());
                        if (v.Arret || !LeconDemandee()) throw ArretScript{};
                    }
                    break;
            }
            if (vers >= 0) i = RangDuLabel(etapes, vers) - 1;  // the loop's ++ lands on it
            // A lesson paced by a beat: every row holds one beat once done.
            if (battement > 0 && !e.enchaine) AttendreLecon(resteDuBattement());
        }
    });
}

}  // namespace exercises
