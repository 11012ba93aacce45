#pragma once
// A program folder with group files made by the test, a clean shared state, the main
// menu lock forgotten, and a cheap password hash.
#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

#include "support/Clavier.h"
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
        shell::ReinitialiserEtatPartage();
        DefinirIterationsMotDePasse(50);
        DefinirOuvertureChoixQCM({});
        // Only the groups a test writes.
        QDir g(appPath("Groupes"));
        for (const QString& f : g.entryList(QDir::Files)) g.remove(f);
        QFile::remove(appPath("pilote.kvx"));
        Vrok().DossierGroupes = appPath("Groupes/");
    }
    void TearDown() override {
        test::AppTest::TearDown();
        shell::ReinitialiserEtatPartage();
        DefinirOuvertureChoixQCM({});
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
    // A new password typed twice into the boxes `premier` and `second`, refused at each
    // click on `valider`: every refusal says what is wrong (`vide` is the window's own
    // words for an empty password) and puts the cursor where to type again; `inchange`
    // checks that nothing was stored.
    void refusDuNouveauMotDePasse(const QString& premier, const QString& second, const QString& valider,
                                  const char* vide, const std::function<void()>& inchange) {
        struct Cas {
            const char* premier;
            const char* second;
            const char* message;  // nullptr: the window's own for an empty password
            bool repriseSeconde;  // the cursor goes to the second box
        };
        const Cas cas[] = {
            {"", "", nullptr, false},
            {"   ", "   ", nullptr, false},
            {"", "Tableau", nullptr, false},
            {"Tableau", "",
             "Veuillez taper le nouveau mot de passe une seconde fois, dans la case du dessous, pour le confirmer.",
             true},
            {"Tableau", "Tablaeu", "Les deux mots de passe tapés sont différents, réessayez !", false},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << "'" << c.premier << "' then '" << c.second << "'");
            boxes.clear();
            control<plat::TextBox>(premier)->setText(QString());
            control<plat::TextBox>(second)->setText(QString());
            type(premier, c.premier);
            type(second, c.second);
            click(valider);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.message ? c.message : vide));
            EXPECT_EQ(focused(), control(c.repriseSeconde ? second : premier));
            inchange();
        }
    }
    QStringList textesDesBoites() const {
        QStringList t;
        for (const auto& b : boxes) t << b.text;
        return t;
    }
};

// The same, driven by the keyboard: the password "Tableau" in the settings (minimum
// efficiency 70 %), keys sent to the window with the focus, the windows opened by type.
struct UsersClavierTest : UsersTest {
    void poserPilote() {
        FichePilote p;
        p.EfficaciteMini = 0.7f;
        piloteChiffre("Tableau", p);
        Vrok().Pilote = piloteSurDisque();
    }
    bool touche(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { return test::Touche(*this, key, mods); }
    template <class F>
    F& ouvrir() {
        F& f = plat::Default<F>();
        f.Show();
        return f;
    }
};

}  // namespace usr
