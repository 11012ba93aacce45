#pragma once
// A program folder with group files made by the test, a clean shared state, the main
// menu lock forgotten, and a cheap password hash.
#include <QDir>
#include <QFile>

#include <vector>

#include "support/Harness.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"
#include "shell/MotDePasse.h"

using namespace shell;
using namespace users;

namespace usr {

struct UsersTest : test::AppTest {
    void SetUp() override {
        test::AppTest::SetUp();
        Vrok().Reinitialiser();
        ReinitialiserVerrous();
        DefinirIterationsMotDePasse(50);
        DefinirOuvertureQCMTZ2({});
        DefinirOuvertureChoixQCM({});
        // Only the groups a test writes.
        QDir g(appPath("Groupes"));
        for (const QString& f : g.entryList(QDir::Files)) g.remove(f);
        QFile::remove(appPath("pilote.kvx"));
        Vrok().DossierGroupes = appPath("Groupes/");
    }
    void TearDown() override {
        test::AppTest::TearDown();
        DefinirOuvertureQCMTZ2({});
        DefinirOuvertureChoixQCM({});
        ReinitialiserVerrous();
        Vrok().Reinitialiser();
    }

    static FicheUtilisateur usager(const QString& code, const QString& nom) {
        FicheUtilisateur u;
        u.Code = code;
        u.Nom = nom;
        for (BlocReserve& b : u.ReserveBlocs) b.Texte6 = QString(), b.Texte10 = QString();
        return u;
    }
    // A group file of `n` records (20 by default), from `users` then blank users.
    void ecrireGroupe(const QString& nom, const std::vector<FicheUtilisateur>& users, int n = NombreUtilisateurs) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += CodecUtilisateur().encoder(i < int(users.size()) ? users[i] : usager("", ""));
        poser("Groupes/" + nom, b);
    }
    FicheUtilisateur lireFiche(const QString& nom, int k) {
        FicheUtilisateur u;
        EXPECT_TRUE(LireUtilisateur(appPath("Groupes/" + nom), k, u).ok);
        return u;
    }
    QByteArray octets(const QString& relatif) {
        QFile f(appPath(relatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void poser(const QString& relatif, const QByteArray& b) {
        QFile f(appPath(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Settings holding the manager password in the old clear form.
    void piloteEnClair(const QString& motDePasse, FichePilote p = {}) {
        p.MotDePasse = motDePasse;
        poser("pilote.kvx", CodecPilote().encoder(p));
    }
    // Settings holding a hashed password.
    FichePilote piloteChiffre(const QString& motDePasse, FichePilote p = {}) {
        FixerMotDePasse(p, motDePasse);
        poser("pilote.kvx", CodecPilote().encoder(p));
        return p;
    }
    FichePilote piloteSurDisque() {
        FichePilote p;
        EXPECT_TRUE(LirePilote(p).ok);
        return p;
    }
    QStringList textesDesBoites() const {
        QStringList t;
        for (const auto& b : boxes) t << b.text;
        return t;
    }
};

}  // namespace usr
