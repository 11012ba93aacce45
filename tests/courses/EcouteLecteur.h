#pragma once
// What a screen reader is told while a test runs: every event the program sends it away
// from the focus (a text announced, a value changed), with the name the object then has.
#include <QAccessible>
#include <QPointer>
#include <QStringList>

#include <vector>

#include "platform/Accessibility.h"

namespace test {

class EcouteLecteur {
public:
    struct Evenement {
        QPointer<QObject> objet;
        QAccessible::Event type;
        QString nom;
    };
    EcouteLecteur() {
        plat::SetReaderObserver([this](QObject* o, QAccessible::Event type, const QString& nom) {
            evenements.push_back({o, type, nom});
        });
    }
    ~EcouteLecteur() { plat::SetReaderObserver(nullptr); }
    EcouteLecteur(const EcouteLecteur&) = delete;
    EcouteLecteur& operator=(const EcouteLecteur&) = delete;
    // The texts a reader was told of as they showed on `o` (status texts).
    QStringList annonces(const QObject* o) const {
        QStringList r;
        for (const Evenement& e : evenements)
            if (e.objet == o && e.type == QAccessible::ObjectShow) r << e.nom;
        return r;
    }
    bool recu(const QObject* o, QAccessible::Event type) const {
        for (const Evenement& e : evenements)
            if (e.objet == o && e.type == type) return true;
        return false;
    }
    std::vector<Evenement> evenements;
};

}  // namespace test
