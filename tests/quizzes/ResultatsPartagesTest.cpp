// Two posts answering a questionnaire at the same moment for trainees whose names begin
// alike: each run has a result file of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "quizzes/Questionnaires.h"
#include "support/DeuxPostes.h"
#include "support/ModeFichiers.h"

using namespace quizzes;

namespace {
struct ResultatsPartages : ::testing::TestWithParam<bool> {
    test::ModeFichiers mode{GetParam()};
};
}  // namespace

// "Stagiaire1" and "Stagiaire2" share their first 9 characters, the name part of a result
// file: both posts would take the same name. The first post makes its file and is held
// there, its run going on; the second, answering then, must take another name, and each
// file holds its own trainee's answer only.
TEST_P(ResultatsPartages, TwoPostsAnsweringAtOnceNeverShareAResultFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Résultats")));
    Poste premier(dir.path(), {"qcm", "Stagiaire1"});
    const QString nom1 = premier.ligne();
    ASSERT_FALSE(nom1.isEmpty()) << premier.erreurs().toStdString();
    Poste second(dir.path(), {"qcm", "Stagiaire2"});
    const QString nom2 = second.ligne();
    ASSERT_FALSE(nom2.isEmpty()) << second.erreurs().toStdString();
    EXPECT_NE(nom1.toLower(), nom2.toLower());
    second.continuer();
    premier.continuer();
    ASSERT_EQ(second.fin(), 0);
    ASSERT_EQ(premier.fin(), 0);

    const QString resultats = dir.filePath(QStringLiteral("Résultats"));
    struct Attendu {
        QString fichier;
        const char* nom;
    };
    for (const Attendu& a : {Attendu{nom1, "Stagiaire1"}, Attendu{nom2, "Stagiaire2"}}) {
        SCOPED_TRACE(a.nom);
        const QString chemin = QDir(resultats).filePath(a.fichier);
        EXPECT_EQ(QFileInfo(chemin).size(), LongueurResultat);  // one answer, its own
        FicheResultat r;
        ASSERT_TRUE(LireResultat(chemin, 1, r));
        EXPECT_EQ(r.NomUtilisateur.trimmed(), QString::fromLatin1(a.nom));
    }
}

// The file is made with the run's first answer in it; a name taken, whatever its case,
// is skipped.
TEST_P(ResultatsPartages, ARunsFileIsMadeWithItsFirstAnswerUnderAFreeName) {
    QTemporaryDir dir;
    const QDateTime quand(QDate(2009, 12, 13), QTime(14, 23, 5));
    const QString nom = plat::AjusterTexte(QStringLiteral("ELEVE"), 15);
    FicheResultat r;
    r.NomUtilisateur = nom;
    r.Points = 10;
    plat::Acces a;
    EXPECT_EQ(CreerResultat(dir.path(), nom, quand, 1, r, a), QStringLiteral("ELEVE    2373.KVX"));
    QFile(dir.filePath(QStringLiteral("eleve    2374.kvx"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(CreerResultat(dir.path(), nom, quand, 2, r, a), QStringLiteral("ELEVE    2375.KVX"));
    EXPECT_TRUE(a.ok);
    QFile f(dir.filePath(QStringLiteral("ELEVE    2375.KVX")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(LongueurResultat, '\0') + CodecResultat().encoder(r));  // as record 2
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("ELEVE    2373.KVX"))).size(), LongueurResultat);
}

INSTANTIATE_TEST_SUITE_P(SystemesDeFichiers, ResultatsPartages, AvecEtSansLiens);
