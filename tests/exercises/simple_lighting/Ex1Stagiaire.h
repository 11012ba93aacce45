#pragma once
// A trainee who acts in the order the test reads, while the lesson runs inside its window's
// activation (the base reads it there, pausing and waiting in the event pump): the test's
// steps run on a stack of their own, taken up at a pass of the pump once what they wait for
// holds, from within the lesson's own pauses and waits, as a trainee looks at the screen
// between two moments of the lesson. The lesson is never held by the test, and the test
// is no handler: a resting timer stays at rest while it looks.
#include <gtest/gtest.h>
#include <ucontext.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"

namespace simple_lighting_test {

class StagiaireEnOrdre : public QObject {
public:
    // Runs `pas` to its end, the lessons running meanwhile; a lesson still running then is
    // stopped (as FERMER would) and the stop lifted again.
    void jouer(std::function<void()> pas) {
        pas_ = std::move(pas);
        fini_ = false;
        pile_.assign(size_t(8) << 20, 0);
        getcontext(&etapes_);
        etapes_.uc_stack.ss_sp = pile_.data();
        etapes_.uc_stack.ss_size = pile_.size();
        etapes_.uc_link = nullptr;
        courant() = this;
        makecontext(&etapes_, &StagiaireEnOrdre::depart, 0);
        reprendre();
        while (!fini_) {
            regarder();
            plat::DoEvents();
        }
        if (arreteALaFin_) {
            shell::Vrok().Arret = false;
            arreteALaFin_ = false;
        }
        courant() = nullptr;
    }
    bool enCours() const { return dedans_; }

    // Inside `pas`: the lessons run until `condition` holds (true) or `borne` ms of virtual
    // time have passed (false, the test failed).
    bool attendre(const std::function<bool()>& condition, uint32_t borne) {
        if (condition()) return true;
        const uint32_t debut = plat::GetTickCount();
        bool tenu = false;
        attente_ = [&] {
            tenu = condition();
            return tenu || plat::TicksSince(debut) > borne;
        };
        swapcontext(&etapes_, &retour_);
        attente_ = nullptr;
        if (!tenu) ADD_FAILURE() << "condition not reached within " << borne << " ms of virtual time";
        return tenu;
    }
    // Inside `pas`: the lessons run for `ms` of virtual time.
    void laisser(uint32_t ms) {
        const uint32_t debut = plat::GetTickCount();
        attendre([&] { return plat::TicksSince(debut) >= ms; }, UINT32_MAX);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        poste_ = false;
        if (!fini_ && !dedans_ && attente_ && attente_()) reprendre();
        regarder();
        return true;
    }

private:
    static StagiaireEnOrdre*& courant() {
        static StagiaireEnOrdre* s = nullptr;
        return s;
    }
    static void depart() {
        StagiaireEnOrdre* s = courant();
        s->pas_();
        s->fini_ = true;
        // A lesson left running below ends at its next pause or wait.
        if (!shell::Vrok().Arret) {
            shell::Vrok().Arret = true;
            s->arreteALaFin_ = true;
        }
        setcontext(&s->retour_);
    }
    void reprendre() {
        dedans_ = true;
        swapcontext(&retour_, &etapes_);
        dedans_ = false;
    }
    // Looks again at the next pass of the pump.
    void regarder() {
        if (fini_ || poste_) return;
        poste_ = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    std::function<void()> pas_;
    std::function<bool()> attente_;
    std::vector<char> pile_;
    ucontext_t etapes_{}, retour_{};
    bool fini_ = true, dedans_ = false, poste_ = false, arreteALaFin_ = false;
};

// A fixture whose test steps are played beside the lesson (inside stagiaire.jouer): its
// waits and its time let the lesson run.
template <class Base>
class AvecStagiaire : public Base {
protected:
    StagiaireEnOrdre stagiaire;
    bool runUntil(const std::function<bool()>& condition, uint32_t borne = 60000) {
        return stagiaire.enCours() ? stagiaire.attendre(condition, borne) : Base::runUntil(condition, borne);
    }
    void advance(uint32_t ms) {
        if (stagiaire.enCours())
            stagiaire.laisser(ms);
        else
            Base::advance(ms);
    }
};

}  // namespace simple_lighting_test
