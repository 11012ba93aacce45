/*
 * Derived from test::AppTest, QuizTest resets the program state around each test with
 * app::ReinitialiserProgramme and starts with an empty Résultats folder. Its helpers write
 * questionnaires to Qcm with CodecQuestion, read them back one record at a time, make PNG pictures
 * in ImQcm, and set the pilot record both in pilote.kvx and in Vrok().Pilote. Every path is
 * relative to appPath, so the tests only touch the program folder the harness provides.
 */
#pragma once
// A program folder with questionnaires and pictures made by the test, a clean shared
// state and the main menu's lock forgotten.
#include <QDir>
#include <QFile>
#include <QImage>

#include <vector>

#include "platform/Cp1252.h"
#include "quizzes/Questionnaires.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"
#include "app/Fenetres.h"
#include "support/Harness.h"
#include "support/Inscription.h"

using namespace shell;

namespace qz {

using quizzes::FicheQuestion;
using quizzes::FicheResultat;

struct QuizTest : test::AppTest {
    void SetUp() override {
        test::AppTest::SetUp();
        // Reset before each test, so state left by an earlier test cannot reach this one.
        app::ReinitialiserProgramme();
        // Removed and then re-made, so the folder exists and is empty.
        QDir(appPath("Résultats")).removeRecursively();
        QDir().mkpath(appPath("Résultats"));
    }
    void TearDown() override {
        test::AppTest::TearDown();
        // Reset again after the harness tears down.
        app::ReinitialiserProgramme();
    }

    // Question k of a made-up questionnaire: its texts name k, its right letter turns.
    static FicheQuestion question(int k, const QString& image = QString(), const QString& lettre = QString()) {
        FicheQuestion q;
        q.Question = QStringLiteral("Question %1 ?").arg(k);
        q.ReponseA = QStringLiteral("Réponse a%1").arg(k);
        q.ReponseB = QStringLiteral("Réponse b%1").arg(k);
        q.ReponseC = QStringLiteral("Réponse c%1").arg(k);
        q.ReponseD = QStringLiteral("Réponse d%1").arg(k);
        // With no letter given, the right letter turns with k: k = 1 gives 'b', and k = 4 gives
        // 'a'.
        q.BonneReponse = lettre.isNull() ? QString(QChar('a' + k % 4)) : lettre;
        q.Image = image;
        q.Theme = QStringLiteral("Thème %1").arg(k);
        return q;
    }
    static QString bonneReponse(const FicheQuestion& q) {
        const QString l = q.BonneReponse.texte();
        // Any letter other than a, b or c takes answer D.
        return l == "a" ? q.ReponseA.trimmed() : l == "b" ? q.ReponseB.trimmed() : l == "c" ? q.ReponseC.trimmed()
                                                                                            : q.ReponseD.trimmed();
    }
    // Qcm/<nom> of the given questions.
    void ecrireQuestionnaire(const QString& nom, const std::vector<FicheQuestion>& questions, const QByteArray& fin = {}) {
        QByteArray b;
        for (const FicheQuestion& q : questions) b += quizzes::CodecQuestion().encoder(q);
        // fin is appended after the whole records, to build damaged or padded tails.
        poser("Qcm/" + nom, b + fin);
    }
    std::vector<FicheQuestion> serie(int n, const QString& image = QString()) {
        std::vector<FicheQuestion> v;
        for (int k = 1; k <= n; ++k) v.push_back(question(k, image));
        return v;
    }
    FicheQuestion lireQuestion(const QString& nom, int k) {
        FicheQuestion q;
        EXPECT_TRUE(quizzes::LireQuestion(appPath("Qcm/" + nom), k, q).ok);
        return q;
    }
    // A plain picture of w x h pixels in ImQcm.
    void image(const QString& nom, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        QDir().mkpath(appPath("ImQcm"));
        ASSERT_TRUE(img.save(appPath("ImQcm/" + nom), "PNG"));
    }
    void poser(const QString& relatif, const QByteArray& b) {
        // Makes the parent folder first, so paths such as "Qcm/…" can be written into a fresh
        // program folder.
        QDir().mkpath(QFileInfo(appPath(relatif)).absolutePath());
        QFile f(appPath(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray octets(const QString& relatif) {
        QFile f(appPath(relatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList fichiers(const QString& dossier) { return QDir(appPath(dossier)).entryList(QDir::Files, QDir::Name); }
    FichePilote piloteSurDisque() {
        FichePilote p;
        EXPECT_TRUE(LirePilote(p).ok);
        return p;
    }
    void pilote(int dernierNum, bool evaluation = false) {
        FichePilote p;
        // Stored as a 16-bit number, as the pilot record holds it.
        p.DernierNumQCM = static_cast<int16_t>(dernierNum);
        p.ModeEvaluation = evaluation;
        p.FichierGroupe = test::kGroupeEssai;
        // Written to disk and also copied into Vrok().Pilote, so the file and the in-memory pilot
        // agree.
        poser("pilote.kvx", CodecPilote().encoder(p));
        Vrok().Pilote = p;
    }
    QStringList textesDesBoites() const {
        QStringList t;
        // Texts of the message boxes shown so far, in order.
        for (const auto& b : boxes) t << b.text;
        return t;
    }
};

}  // namespace qz
