#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Services.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/MotDePasse.h"
#include "support/DeuxPostes.h"

using namespace shell;

using plat::Champ;

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
std::string s(const QString& q) { return q.toStdString(); }

// Records every message box and answers OK.
struct BoitesNotees final : plat::MsgBoxService {
    struct Boite { QString texte; int style; QString titre; };
    std::vector<Boite> boites;
    int ask(const QString& texte, int style, const QString& titre) override {
        boites.push_back({texte, style, titre});
        return plat::vbOK;
    }
};

// A fresh program folder with an empty "Groupes", and a clean shared state.
struct Dossier : ::testing::Test {
    QTemporaryDir dir;
    QString ancien;
    BoitesNotees boites;

    void SetUp() override {
        ancien = plat::ProgramFolder();
        plat::setProgramFolder(dir.path());
        plat::setMsgBoxService(&boites);
        ReinitialiserEtatPartage();
        QDir(dir.path()).mkdir("Groupes");
        Vrok().DossierGroupes = dir.path() + "/Groupes/";
    }
    void TearDown() override {
        plat::setMsgBoxService(nullptr);
        plat::setProgramFolder(ancien);
        ReinitialiserEtatPartage();
    }
    QString chemin(const QString& nom) const { return dir.filePath(nom); }
    QByteArray contenu(const QString& nom) const {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void poser(const QString& nom, const QByteArray& b) const {
        QFile f(chemin(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A group file holding `u` as record `k` (the records before it zero).
    void poserGroupe(const QString& nom, int k, const FicheUtilisateur& u) const {
        poser("Groupes/" + nom, QByteArray((k - 1) * LongueurUtilisateur, '\0') + CodecUtilisateur().encoder(u));
    }
    static FicheUtilisateur stagiaire() {
        FicheUtilisateur u;
        u.Code = QStringLiteral("AB1");
        u.Nom = QStringLiteral("Élodie");
        u.PointsSimpAll = 30, u.MaxSimpAll = 40;
        u.PointsVV = 20, u.MaxVV = 50;
        u.PointsChauf = 100, u.MaxChauf = 110;
        u.TotalObtenu = 3;  // stale on disk: recomputed at loading
        u.Ex1Fait = true;
        return u;
    }
};

}  // namespace

TEST(Fiches, LayoutsCoverEveryByteOfTheRecordExactlyOnce) {
    auto verifier = [](const plat::CodecBrut& c) {
        std::vector<int> vus(static_cast<size_t>(c.longueur()), 0);
        for (const Champ& ch : c.champs())
            for (int i = 0; i < ch.nombre; ++i)
                for (int k = 0; k < ch.largeur; ++k) {
                    const int o = ch.offset + i * ch.pas + k;
                    ASSERT_LT(o, c.longueur()) << ch.nom;
                    ++vus[static_cast<size_t>(o)];
                }
        for (size_t o = 0; o < vus.size(); ++o) EXPECT_EQ(vus[o], 1) << "byte " << o;
    };
    EXPECT_EQ(CodecPilote().longueur(), 60);
    EXPECT_EQ(CodecUtilisateur().longueur(), 326);
    verifier(CodecPilote());
    verifier(CodecUtilisateur());
}

TEST(Fiches, SettingsRecordBytes) {
    FichePilote p;
    p.EfficaciteMini = 0.7f;
    p.FichierGroupe = QStringLiteral("GROUPE1.TZ2");
    p.Reserve38 = 7;
    p.ModeEvaluation = true;
    p.MotDePasse = QStringLiteral("SECRET");
    p.NumUtilisateur = 4;
    p.DernierNumQCM = 12;
    p.Reserve58 = -1;
    const QByteArray attendu = hex("0000" "3333333F" "47524F555045312E545A3220202020" "0000")
                               + QByteArray(15, '\0')  // Reserve23 never assigned
                               + hex("0700" "FFFF" "534543524554202020202020" "0400" "0C00" "FFFF");
    EXPECT_EQ(CodecPilote().encoder(p).toHex(), attendu.toHex());
}

TEST(Fiches, UserRecordBytesAndRoundTrip) {
    FicheUtilisateur u = Dossier::stagiaire();
    u.Ex9Fait = true;
    u.EtapeParcours = 9;
    u.EfficaciteBarre = 0.5f;
    u.ReserveEntiers[23] = 0x0102;
    u.ReserveBlocs[6].Entiers[2] = 0x0304;
    u.ReserveBlocs[7].Entiers[0] = 0x0506;
    u.ReserveBlocs[7].Texte10 = QStringLiteral("fin");
    const QByteArray b = CodecUtilisateur().encoder(u);
    const struct { int offset; const char* octets; } attendus[] = {
        {0, "414231"}, {3, "C96C6F646965202020202020202020"}, {20, "0300"}, {26, "0000003F"}, {30, "0900"},
        {34, "1E00" "2800" "FFFF" "0000"}, {44, "1400" "3200"}, {68, "6400" "6E00" "FFFF"},
        {120, "0201"}, {122, "000000000000"},  // a text never assigned is zero bytes
        {302, "0403"}, {304 + 6, "66696E20202020202020"}, {324, "0605"},
    };
    for (const auto& a : attendus)
        EXPECT_EQ(b.mid(a.offset, static_cast<int>(strlen(a.octets)) / 2).toHex(), hex(a.octets).toHex()) << a.offset;

    // Any record whose Booleans are -1 or 0 reads and writes back to the same bytes.
    QByteArray brut(326, '\0');
    for (int i = 0; i < brut.size(); ++i) brut[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    for (int o : {38, 40, 48, 50, 58, 60, 62, 64, 72}) brut[o] = brut[o + 1] = (o % 4 ? '\xFF' : '\0');
    EXPECT_EQ(CodecUtilisateur().encoder(CodecUtilisateur().decoder(brut)).toHex(), brut.toHex());
}

TEST(Fiches, WholePercentForDisplay) {
    const struct { int obtenu, possible, pct; } cas[] = {
        {7, 10, 70}, {57, 100, 57}, {9, 10, 90}, {1, 3, 33}, {15, 20, 75}, {10, 10, 100}, {0, 10, 0},
        {12, 10, 100}, {-5, 10, -50}, {5, 0, 0}, {32767, 32767, 100}, {-32768, 1, -3276800},
    };
    for (const auto& c : cas) EXPECT_EQ(PourcentageEntier(c.obtenu, c.possible), c.pct) << c.obtenu << "/" << c.possible;
}

// A trainee's record saved by one post while another post changed it in the file: what
// this post changed since it read the record goes in, what the other changed stays.
TEST(Fiches, ARecordSaveCarriesWhatThisPostChangedIntoTheRecordTheFileHolds) {
    // As both posts read it: Dupont, 10 of 10 in simple lighting, all from exercise 1's attempt.
    FicheUtilisateur lu;
    lu.Code = QStringLiteral("DUP");
    lu.Nom = QStringLiteral("Dupont");
    lu.PointsSimpAll = lu.MaxSimpAll = 10;
    lu.Ex1Fait = true;
    TenirTentatives(lu);
    EnJeuTentative(lu, 1) = GagnesTentative(lu, 1) = 10;
    RecalculerTotaux(lu);
    lu.EfficaciteBarre = 1.0f;
    // What a manager's reset of the whole group leaves.
    const auto remis = [](FicheUtilisateur& f) { EffacerResultats(f); };
    // Points scored in exercise `n` (of the simple lighting) without starting it again.
    const auto marquer = [](int n, int enJeu, int gagnes) {
        return [=](FicheUtilisateur& f) {
            f.MaxSimpAll = static_cast<int16_t>(f.MaxSimpAll + enJeu);
            f.PointsSimpAll = static_cast<int16_t>(f.PointsSimpAll + gagnes);
            EnJeuTentative(f, n) = static_cast<int16_t>(EnJeuTentative(f, n) + enJeu);
            GagnesTentative(f, n) = static_cast<int16_t>(GagnesTentative(f, n) + gagnes);
        };
    };
    const auto rien = [](FicheUtilisateur&) {};
    struct Attendu {
        int gagnes, enJeu;                   // simple lighting
        int tentative1[2], tentative2[2];    // at stake, won
        const char* nom;
        bool ex1, ex2;
        float efficacite;
    };
    struct Cas {
        const char* quoi;
        std::function<void(FicheUtilisateur&)> ici, ailleurs;
        int reprise;  // the exercise started again here, 0: none
        Attendu attendu;
    };
    const std::vector<Cas> cas = {
        {"nothing here, points there", rien, marquer(2, 10, 5), 0,
         {15, 20, {10, 10}, {10, 5}, "Dupont", true, false, 1.0f}},
        {"points here, nothing there", marquer(1, 10, 10), rien, 0,
         {20, 20, {20, 20}, {0, 0}, "Dupont", true, false, 1.0f}},
        {"points on both sides add up", marquer(1, 10, 10), marquer(2, 10, 5), 0,
         {25, 30, {20, 20}, {10, 5}, "Dupont", true, false, 25.0f / 30}},
        {"a reset there keeps only what was scored here since", marquer(2, 10, 10), remis, 0,
         {10, 10, {0, 0}, {10, 10}, "Dupont", false, false, 1.0f}},
        {"an exercise started again here replaces the file's attempt, even after a reset",
         [](FicheUtilisateur& f) {  // its 10 of 10 taken back, then 8 of 10 won
             f.PointsSimpAll = 8;
             GagnesTentative(f, 1) = 8;
         },
         remis, 1, {8, 10, {10, 8}, {0, 0}, "Dupont", false, false, 0.8f}},
        {"an exercise started again here replaces the attempt the other post made of it",
         [](FicheUtilisateur& f) { f.PointsSimpAll = 8, GagnesTentative(f, 1) = 8; },
         [](FicheUtilisateur& f) {  // 13 of 13 there in a new attempt of its own
             f.PointsSimpAll = f.MaxSimpAll = 13;
             GagnesTentative(f, 1) = EnJeuTentative(f, 1) = 13;
         },
         1, {8, 10, {10, 8}, {0, 0}, "Dupont", true, false, 0.8f}},
        {"a name given there stays, a done flag set here goes in",
         [](FicheUtilisateur& f) { f.Ex2Fait = true; },
         [](FicheUtilisateur& f) { f.Nom = QStringLiteral("Durand"); }, 0,
         {10, 10, {10, 10}, {0, 0}, "Durand", true, true, 1.0f}},
        {"a flag set here survives a reset there", [](FicheUtilisateur& f) { f.Ex2Fait = true; }, remis, 0,
         {0, 0, {0, 0}, {0, 0}, "Dupont", false, true, 0.0f}},
        {"a name given here, a flag cleared there", [](FicheUtilisateur& f) { f.Nom = QStringLiteral("Martin"); },
         [](FicheUtilisateur& f) { f.Ex1Fait = false; }, 0, {10, 10, {10, 10}, {0, 0}, "Martin", false, false, 1.0f}},
        {"the other post's reset, and a name given here after",
         [](FicheUtilisateur& f) { f.Nom = QStringLiteral("Martin"); }, remis, 0,
         {0, 0, {0, 0}, {0, 0}, "Martin", false, false, 0.0f}},
        {"sums held at the 16-bit limits", marquer(1, 30000, 30000),
         [](FicheUtilisateur& f) { f.PointsSimpAll = f.MaxSimpAll = 30010; }, 0,
         {32767, 32767, {30010, 30010}, {0, 0}, "Dupont", true, false, 1.0f}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        FicheUtilisateur mien = lu, disque = lu;
        c.ici(mien);
        c.ailleurs(disque);
        RecalculerTotaux(disque);
        Reprises reprises{};
        if (c.reprise) reprises[static_cast<size_t>(c.reprise - 1)] = true;
        const FicheUtilisateur r = ReporterChangementsUtilisateur(lu, mien, disque, reprises);
        const Attendu& a = c.attendu;
        EXPECT_EQ(r.PointsSimpAll, a.gagnes);
        EXPECT_EQ(r.MaxSimpAll, a.enJeu);
        EXPECT_EQ(r.TotalObtenu, a.gagnes);
        EXPECT_EQ(r.TotalPossible, a.enJeu);
        EXPECT_TRUE(TentativesTenues(r));
        FicheUtilisateur t = r;
        EXPECT_EQ(EnJeuTentative(t, 1), a.tentative1[0]);
        EXPECT_EQ(GagnesTentative(t, 1), a.tentative1[1]);
        EXPECT_EQ(EnJeuTentative(t, 2), a.tentative2[0]);
        EXPECT_EQ(GagnesTentative(t, 2), a.tentative2[1]);
        EXPECT_EQ(r.Nom.trimmed(), QString::fromUtf8(a.nom));
        EXPECT_EQ(r.Code.texte(), QStringLiteral("DUP"));
        EXPECT_EQ(r.Ex1Fait, a.ex1);
        EXPECT_EQ(r.Ex2Fait, a.ex2);
        EXPECT_FLOAT_EQ(r.EfficaciteBarre, a.efficacite);
        EXPECT_EQ(r.PointsVV, 0);
    }
    // Nothing changed here: the record as the file holds it, byte for byte.
    FicheUtilisateur disque = lu;
    disque.Nom = QStringLiteral("Durand");
    disque.PointsVV = 3, disque.MaxVV = 4;
    disque.ReserveBlocs[2].Texte6 = QStringLiteral("x");
    RecalculerTotaux(disque);
    EXPECT_EQ(CodecUtilisateur().encoder(ReporterChangementsUtilisateur(lu, lu, disque, Reprises{})),
              CodecUtilisateur().encoder(disque));
}

TEST(Fiches, GroupFileNames) {
    const struct { const char* nom; bool valide; } cas[] = {
        {"GROUPE1.TZ2", true}, {"GROUPE1.TZ2    ", true}, {"groupe.tz2", true}, {"../x.TZ2", false},
        {"a\\b.TZ2", false}, {"a/b.TZ2", false}, {"C:x.TZ2", false}, {"/etc/x.TZ2", false}, {"G.txt", false},
        {".TZ2", false}, {"", false}, {"x..TZ2", false},
    };
    for (const auto& c : cas) EXPECT_EQ(NomGroupeValide(QString::fromUtf8(c.nom)), c.valide) << c.nom;
}

TEST_F(Dossier, SaveWritesOnlyWhenSomeoneIsSignedInAndSomethingChanged) {
    using enum Sauvegarde;
    const struct { int num; bool forcer; Sauvegarde quand; int16_t points, auChargement; bool ecrit; } cas[] = {
        {0, true, SiChangee, 5, 0, false},    // nobody signed in
        {4, false, SiChangee, 7, 7, false},   // points unchanged since loading
        {4, true, SiChangee, 7, 7, true},     // after a sign-in every call writes
        {4, false, SiChangee, 0, 150, true},  // 0 won since a reset differs from the 150 loaded
        {21, true, SiChangee, 5, 0, false},   // no such record: nobody
        {-1, true, SiChangee, 5, 0, false},
        {4, false, Toujours, 7, 7, true},     // the caller's save writes, points unchanged
        {0, false, Toujours, 7, 7, false},    // nobody signed in, whoever asks
    };
    for (const auto& c : cas) {
        QFile::remove(chemin("pilote.kvx"));
        M_Vrok2& v = Vrok();
        v.Pilote.FichierGroupe = QStringLiteral("GROUPE1.TZ2");
        v.Pilote.NumUtilisateur = static_cast<int16_t>(c.num);
        v.ForcerSauvegarde = c.forcer;
        v.PointsExercice = c.points;
        v.PointsAuChargement = c.auChargement;
        // Read from a group file whose records 1 to 3 were never written; 5 of 10 won since.
        FicheUtilisateur lu = stagiaire();
        lu.PointsVV = 15, lu.MaxVV = 40;
        poserGroupe("GROUPE1.TZ2", 4, lu);
        const QByteArray avant = contenu("Groupes/GROUPE1.TZ2");
        PrendreUtilisateur(lu);
        v.Utilisateur = stagiaire();
        EXPECT_TRUE(SauverResultats(c.quand)) << c.num;
        EXPECT_EQ(contenu("Groupes/GROUPE1.TZ2") != avant, c.ecrit) << c.num;
        EXPECT_EQ(QFileInfo::exists(chemin("pilote.kvx")), c.ecrit) << c.num;
        EXPECT_EQ(v.ForcerSauvegarde, c.forcer) << c.num;  // a forced save forces no later one
        if (!c.ecrit) continue;
        const QByteArray g = contenu("Groupes/GROUPE1.TZ2");
        ASSERT_EQ(g.size(), 4 * 326);
        EXPECT_EQ(g.left(978), QByteArray(978, '\0'));  // records 1 to 3 never written
        EXPECT_EQ(g.mid(978, 326), CodecUtilisateur().encoder(v.Utilisateur));
        EXPECT_EQ(v.Utilisateur.TotalObtenu, 150);  // recomputed before writing
        EXPECT_EQ(v.Utilisateur.TotalPossible, 200);
        EXPECT_EQ(contenu("pilote.kvx"), CodecPilote().encoder(v.Pilote));
    }
    EXPECT_TRUE(boites.boites.empty());
}

TEST_F(Dossier, SavedTotalsAgreeWithTheFamiliesAndHoldAtTheLimits) {
    M_Vrok2& v = Vrok();
    v.Pilote.FichierGroupe = QStringLiteral("G.TZ2");
    v.Pilote.NumUtilisateur = 1;
    v.ForcerSauvegarde = true;
    FicheUtilisateur u;
    u.Code = QStringLiteral("AB1");
    poserGroupe("G.TZ2", 1, u);
    PrendreUtilisateur(u);
    v.Utilisateur.MaxSimpAll = 30000, v.Utilisateur.MaxVV = 10000;
    v.Utilisateur.PointsTel = -30000, v.Utilisateur.PointsChauf = -10000;
    ASSERT_TRUE(SauverResultats());
    const FicheUtilisateur lu = CodecUtilisateur().decoder(contenu("Groupes/G.TZ2"));
    EXPECT_EQ(lu.TotalPossible, 32767);
    EXPECT_EQ(lu.TotalObtenu, -32768);
}

TEST_F(Dossier, LoadingRewritesTheSettingsAndReadsTheSignedInTrainee) {
    FichePilote p;
    p.Reserve0 = 0x1234;
    p.EfficaciteMini = 0.7f;
    p.FichierGroupe = QStringLiteral("GROUPE1.TZ2    ");  // the spaces are not part of the name
    p.ModeEvaluation = true;
    p.NumUtilisateur = 4;
    const QByteArray avant = CodecPilote().encoder(p);
    poser("pilote.kvx", avant);
    poserGroupe("GROUPE1.TZ2", 4, stagiaire());

    ASSERT_TRUE(ChargerPilote());
    const QByteArray apres = contenu("pilote.kvx");
    EXPECT_EQ(apres.left(2), hex("0000"));
    EXPECT_EQ(apres.mid(2), avant.mid(2));
    M_Vrok2& v = Vrok();
    EXPECT_EQ(v.Pilote.NumUtilisateur, 4);
    EXPECT_EQ(v.Pilote.EfficaciteMini, 0.7f);
    EXPECT_EQ(v.Utilisateur.Nom.texte(), QStringLiteral("Élodie         "));
    EXPECT_TRUE(v.Utilisateur.Ex1Fait);
    EXPECT_EQ(v.Utilisateur.TotalObtenu, 150);
    EXPECT_EQ(v.Utilisateur.TotalPossible, 200);
    EXPECT_EQ(v.PointsAuChargement, 150);

    // Nothing won since a reset of PointsExercice, so 0 differs from 150: a save, but
    // nothing of the record changed here, so the record stays as the file holds it.
    const QByteArray groupe = contenu("Groupes/GROUPE1.TZ2");
    ASSERT_TRUE(SauverResultats());
    EXPECT_EQ(contenu("Groupes/GROUPE1.TZ2"), groupe);
    EXPECT_TRUE(boites.boites.empty());
}

TEST_F(Dossier, AClearPasswordIsWrittenOnlyAsItsHash) {
    FichePilote p;
    p.EfficaciteMini = 0.8f;
    p.MotDePasse = QStringLiteral("SECRET      ");  // the old clear form
    poser("pilote.kvx", CodecPilote().encoder(p));
    ASSERT_TRUE(ChargerPilote());
    const QByteArray apres = contenu("pilote.kvx");
    EXPECT_FALSE(apres.contains("SECRET"));
    FichePilote relu;
    ASSERT_TRUE(LirePilote(relu));
    EXPECT_EQ(EtatDuMotDePasse(relu), EtatMotDePasse::Chiffre);
    EXPECT_TRUE(VerifierMotDePasse(relu, QStringLiteral("secret")));
    EXPECT_FALSE(VerifierMotDePasse(relu, QStringLiteral("autre")));
    EXPECT_EQ(relu.EfficaciteMini, 0.8f);
    // The settings in memory hold the same hash, so a later save writes it unchanged.
    EXPECT_EQ(EtatDuMotDePasse(Vrok().Pilote), EtatMotDePasse::Chiffre);
    ASSERT_TRUE(SauverPilote());
    EXPECT_EQ(contenu("pilote.kvx"), apres);
}

TEST_F(Dossier, TheSettingsWriterLeavesTheSettingsItIsHandedAsTheyAre) {
    M_Vrok2& v = Vrok();
    v.Pilote.MotDePasse = QStringLiteral("SECRET");  // the old clear form, in memory
    const QByteArray avant = CodecPilote().encoder(v.Pilote);
    ASSERT_TRUE(EcrirePilote(v.Pilote));
    EXPECT_EQ(CodecPilote().encoder(v.Pilote), avant);
    FichePilote relu;
    ASSERT_TRUE(LirePilote(relu));
    EXPECT_EQ(EtatDuMotDePasse(relu), EtatMotDePasse::Chiffre);
    EXPECT_TRUE(VerifierMotDePasse(relu, QStringLiteral("secret")));
}

TEST_F(Dossier, MissingSettingsReadAsZerosAndAreWritten) {
    ASSERT_TRUE(ChargerPilote());
    EXPECT_EQ(contenu("pilote.kvx"), QByteArray(60, '\0'));
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    EXPECT_TRUE(Vrok().Pilote.FichierGroupe.jamaisAssigne());
    // A group file of whole records shorter than the record asked for: a record of zeros.
    FichePilote p;
    p.FichierGroupe = QStringLiteral("COURT.TZ2");
    p.NumUtilisateur = 3;
    poser("pilote.kvx", CodecPilote().encoder(p));
    const QByteArray deux = CodecUtilisateur().encoder(stagiaire()).repeated(2);
    poser("Groupes/COURT.TZ2", deux);
    Vrok().Utilisateur.Nom = QStringLiteral("avant");
    ASSERT_TRUE(ChargerPilote());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 3);
    EXPECT_TRUE(Vrok().Utilisateur.Nom.jamaisAssigne());
    // Cut inside the record: damaged, said, and nobody signed in.
    poser("pilote.kvx", CodecPilote().encoder(p));
    poser("Groupes/COURT.TZ2", deux + CodecUtilisateur().encoder(stagiaire()).left(74));
    EXPECT_FALSE(ChargerPilote());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("ce qui coupe l'utilisateur n° 3"))) << s(boites.boites[0].texte);
}

TEST_F(Dossier, AGroupFileThatCannotBeTrustedLeavesNobodySignedIn) {
    // Files that would exist if the name were followed, so that only the name rejects them.
    poserGroupe("g1.tz2", 4, stagiaire());
    poser("x.TZ2", QByteArray(4 * 326, '\x01'));
    poser("Groupes/C:x.TZ2", QByteArray(4 * 326, '\x01'));
    poser("Groupes/G.txt", QByteArray(4 * 326, '\x01'));
    const struct { QString fichier; int num; bool signe; } cas[] = {
        {"../x.TZ2", 4, false},
        {"a\\b.TZ2", 4, false},
        {"C:x.TZ2", 4, false},
        {chemin("x.TZ2"), 4, false},  // absolute
        {"/etc/x.TZ2", 4, false},
        {"G.txt", 4, false},
        {"ABSENT.TZ2", 4, false},
        {"G1.TZ2", 4, true},  // found whatever the case of its name on disk
    };
    for (const auto& c : cas) {
        Vrok().Reinitialiser();
        Vrok().DossierGroupes = dir.path() + "/Groupes/";
        Vrok().Utilisateur.Nom = QStringLiteral("avant");
        FichePilote p;
        p.FichierGroupe = c.fichier;
        p.NumUtilisateur = static_cast<int16_t>(c.num);
        poser("pilote.kvx", CodecPilote().encoder(p));
        EXPECT_TRUE(ChargerPilote()) << s(c.fichier);
        EXPECT_EQ(Vrok().Pilote.NumUtilisateur, c.signe ? c.num : 0) << s(c.fichier);
        EXPECT_EQ(Vrok().Utilisateur.Nom.trimmed(), c.signe ? QStringLiteral("Élodie") : QStringLiteral("avant"))
            << s(c.fichier);
        // Nobody signed in: nothing is saved anywhere.
        Vrok().ForcerSauvegarde = true;
        EXPECT_TRUE(SauverResultats());
    }
    EXPECT_EQ(contenu("x.TZ2"), QByteArray(4 * 326, '\x01'));
    EXPECT_EQ(contenu("Groupes/C:x.TZ2"), QByteArray(4 * 326, '\x01'));
    EXPECT_TRUE(boites.boites.empty());
}

TEST_F(Dossier, AFailedSaveIsToldAndReportedAndTheRecordStaysInMemory) {
    QDir(chemin("Groupes")).removeRecursively();
    M_Vrok2& v = Vrok();
    v.Pilote.FichierGroupe = QStringLiteral("GROUPE1.TZ2");
    v.Pilote.NumUtilisateur = 4;
    v.ForcerSauvegarde = true;
    v.Utilisateur = stagiaire();
    v.Utilisateur.PointsVV = 25;

    EXPECT_FALSE(SauverResultats());
    ASSERT_EQ(boites.boites.size(), 1u);
    const auto& b = boites.boites[0];
    EXPECT_EQ(b.titre, QStringLiteral("Enregistrement impossible"));
    EXPECT_EQ(b.style, plat::vbExclamation);
    EXPECT_TRUE(b.texte.contains(QStringLiteral("résultats d'Élodie"))) << s(b.texte);
    EXPECT_TRUE(b.texte.contains(QDir::toNativeSeparators(chemin("Groupes/GROUPE1.TZ2")))) << s(b.texte);
    EXPECT_TRUE(b.texte.contains(QStringLiteral("n'existe pas"))) << s(b.texte);
    EXPECT_EQ(v.Utilisateur.PointsVV, 25);
    EXPECT_FALSE(QFileInfo::exists(chemin("Groupes")));
    EXPECT_EQ(contenu("pilote.kvx"), CodecPilote().encoder(v.Pilote));  // the settings still saved

    // The settings file cannot be written (a folder stands in its place).
    QFile::remove(chemin("pilote.kvx"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("pilote.kvx"));
    boites.boites.clear();
    EXPECT_FALSE(SauverPilote());
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_EQ(boites.boites[0].titre, QStringLiteral("Enregistrement impossible"));
    EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("pilote.kvx"))) << s(boites.boites[0].texte);
    // ... nor read: the settings in memory stay as they were.
    boites.boites.clear();
    EXPECT_FALSE(ChargerPilote());
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_EQ(boites.boites[0].titre, QStringLiteral("Lecture impossible"));
    EXPECT_EQ(v.Pilote.NumUtilisateur, 4);
}

TEST_F(Dossier, AnInvalidGroupNameIsNeverWritten) {
    M_Vrok2& v = Vrok();
    v.Pilote.FichierGroupe = QStringLiteral("../evil.TZ2");
    v.Pilote.NumUtilisateur = 1;
    v.ForcerSauvegarde = true;
    EXPECT_FALSE(SauverResultats());
    EXPECT_FALSE(QFileInfo::exists(chemin("evil.TZ2")));
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("n'est pas valide"))) << s(boites.boites[0].texte);
    EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("du stagiaire n° 1"))) << s(boites.boites[0].texte);
}

TEST_F(Dossier, ClearingTheUserKeepsOnlyTheCode) {
    FicheUtilisateur& u = Vrok().Utilisateur;
    u = stagiaire();
    u.ReserveEntiers[5] = 9;
    u.ReserveBlocs[2].Texte6 = QStringLiteral("xx");
    u.ReserveBlocs[7].Reel = 1.5f;
    EffacerUtilisateur();
    QByteArray attendu = hex("414231") + QByteArray(15, ' ') + QByteArray(326 - 18, '\0');
    for (int k = 0; k < 8; ++k) attendu.replace(122 + 26 * k, 16, QByteArray(16, ' '));
    EXPECT_EQ(CodecUtilisateur().encoder(u).toHex(), attendu.toHex());
    EXPECT_EQ(u.ReserveBlocs[7].Entiers[2], 0);
    EXPECT_FALSE(QFileInfo::exists(chemin("pilote.kvx")));  // nothing written
}

namespace {

// `n` bytes drawn from a fixed seed.
QByteArray auHasard(int n, quint32 graine) {
    QByteArray b(n, '\0');
    quint32 x = graine;
    for (char& c : b) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 23);
    }
    return b;
}
QByteArray avec(QByteArray b, int at, const QByteArray& octets) { return b.replace(at, octets.size(), octets); }

}  // namespace

// Settings that cannot be what the program wrote are named, kept aside as they are, and
// the program starts as it does with no settings file; sound ones load silently.
TEST_F(Dossier, DamagedSettingsAreNamedAndKeptAsideAndTheProgramStartsWithout) {
    FichePilote saine;
    saine.EfficaciteMini = 0.7f;
    saine.FichierGroupe = QStringLiteral("GROUPE1.TZ2");
    saine.NumUtilisateur = 20;
    saine.DernierNumQCM = 12;
    const QByteArray bon = CodecPilote().encoder(saine);
    FichePilote chiffree = saine;
    FixerMotDePasse(chiffree, QStringLiteral("secret"));
    FichePilote enEvaluation = chiffree;
    enEvaluation.ModeEvaluation = true;
    const QByteArray evaluation = CodecPilote().encoder(enEvaluation);
    struct Cas { const char* nom; QByteArray octets; QString defaut; };
    const Cas cas[] = {
        {"random bytes", auHasard(60, 7), {}},
        {"another draw", auHasard(60, 1234), {}},
        {"every byte 0xFF", QByteArray(60, '\xff'), {}},
        {"language -1", avec(bon, 21, hex("FFFF")), "la langue vaut -1 au lieu de 0 (le français)"},
        {"language 3", avec(bon, 21, hex("0300")), "la langue vaut 3 au lieu de 0 (le français)"},
        {"user 21", avec(bon, 54, hex("1500")), "le numéro du stagiaire vaut 21 au lieu de 0 à 20"},
        {"user -2", avec(bon, 54, hex("FEFF")), "le numéro du stagiaire vaut -2 au lieu de 0 à 20"},
        {"mode 1", avec(bon, 40, hex("0100")), "le mode d'utilisation n'est ni vrai ni faux"},
        {"efficiency 1.5", avec(bon, 2, hex("0000C03F")), "l'efficacité minimum vaut 1.5"},
        {"efficiency not a number", avec(bon, 2, hex("0000C07F")), "l'efficacité minimum n'est pas un nombre"},
        {"a control character in the group name", avec(bon, 8, hex("07")),
         "le nom du fichier de groupe contient des caractères qui ne sont pas du texte"},
        {"questionnaire counter -5", avec(bon, 56, hex("FBFF")), "le numéro du dernier questionnaire vaut -5"},
        {"a clear password in lower case", avec(bon, 42, "secret"), "le mot de passe n'est pas en majuscules"},
        {"a clear password that is no text", avec(bon, 42, hex("1B5B324A")),
         "le mot de passe contient des caractères qui ne sont pas du texte"},
        {"a hashed password without its count", avec(CodecPilote().encoder(chiffree), 24, hex("0000")),
         "le mot de passe est illisible"},
        // Anything but one whole record: a manager's password and evaluation mode cut short
        // never read as formation mode and no password.
        {"empty", QByteArray(), "il est vide au lieu de tenir 60 octets"},
        {"cut to 1 byte", evaluation.left(1), "il fait 1 octet au lieu de 60"},
        {"cut to 30 bytes", evaluation.left(30), "il fait 30 octets au lieu de 60"},
        {"cut to 59 bytes", evaluation.left(59), "il fait 59 octets au lieu de 60"},
        {"one byte more", evaluation + "x", "il fait 61 octets au lieu de 60"},
        {"two records", evaluation.repeated(2), "il fait 120 octets au lieu de 60"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ReinitialiserEtatPartage();
        Vrok().DossierGroupes = dir.path() + "/Groupes/";
        boites.boites.clear();
        QFile::remove(chemin("pilote.kvx.endommagé"));
        poser("pilote.kvx", c.octets);
        EXPECT_TRUE(ChargerPilote());
        ASSERT_EQ(boites.boites.size(), 1u);
        const QString texte = boites.boites[0].texte;
        EXPECT_EQ(boites.boites[0].titre, QStringLiteral("Réglages endommagés"));
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Le fichier de réglages « %1 » est endommagé : ")
                                         .arg(QDir::toNativeSeparators(chemin("pilote.kvx")))))
            << s(texte);
        if (!c.defaut.isEmpty()) {
            EXPECT_TRUE(texte.contains(c.defaut + ".")) << s(texte);
        }
        EXPECT_TRUE(texte.contains(QStringLiteral("« pilote.kvx.endommagé »"))) << s(texte);
        // Kept as it was; the program goes on as with no settings file.
        EXPECT_EQ(contenu("pilote.kvx.endommagé"), c.octets);
        EXPECT_EQ(contenu("pilote.kvx"), QByteArray(60, '\0'));
        const FichePilote& p = Vrok().Pilote;
        EXPECT_EQ(p.Langue, 0);
        EXPECT_FALSE(p.ModeEvaluation);
        EXPECT_EQ(p.NumUtilisateur, 0);
        EXPECT_EQ(EtatDuMotDePasse(p), EtatMotDePasse::Aucun);
    }

    // What the program writes, the shipped settings, and settings of earlier versions.
    FichePilote clair = saine;
    clair.MotDePasse = QStringLiteral("SÉCRET");
    const Cas sains[] = {
        {"settings as written", bon, {}},
        {"a hashed password", CodecPilote().encoder(chiffree), {}},
        {"a clear password in upper case", CodecPilote().encoder(clair), {}},
        {"never written", QByteArray(60, '\0'), {}},
        {"reserved numbers", avec(avec(bon, 0, hex("3412")), 38, hex("FFFF")), {}},
    };
    for (const Cas& c : sains) {
        boites.boites.clear();
        poser("pilote.kvx", c.octets);
        EXPECT_EQ(DefautPilote(c.octets), QString()) << c.nom;
        EXPECT_TRUE(ChargerPilote()) << c.nom;
        EXPECT_TRUE(boites.boites.empty()) << c.nom;
    }
}

// Damaged settings that could not be set aside are never written over.
TEST_F(Dossier, DamagedSettingsAreNeverWrittenOver) {
    const QByteArray abime = avec(QByteArray(60, '\0'), 21, hex("FFFF"));
    poser("pilote.kvx", abime);
    FichePilote lu;
    const plat::Acces a = LirePilote(lu);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.endommage, QStringLiteral("la langue vaut -1 au lieu de 0 (le français)"));
    EXPECT_EQ(lu.Langue, 0);  // left as it was
    EXPECT_FALSE(SauverPilote());
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("le fichier est endommagé"))) << s(boites.boites[0].texte);
    EXPECT_EQ(contenu("pilote.kvx"), abime);
}

// A group file or a user record that cannot be what the program wrote.
TEST_F(Dossier, GroupFilesAreCheckedRecordByRecord) {
    FicheUtilisateur u = stagiaire();
    u.EtapeParcours = 9;
    const QByteArray bon = CodecUtilisateur().encoder(u);
    QByteArray blanc(326, '\0');  // a blank user as shipped: code and name spaces
    blanc.replace(0, 18, QByteArray(18, ' '));
    const QByteArray groupe = bon + blanc.repeated(19);
    struct Cas { const char* nom; QByteArray contenu; QString defaut; };  // what the defect starts with
    const Cas cas[] = {
        {"a whole group", groupe, {}},
        {"a shipped blank group", blanc.repeated(20), {}},
        {"never written", QByteArray(20 * 326, '\0'), {}},
        {"a short group of whole records", groupe.left(2 * 326), {}},
        {"empty", QByteArray(), {}},
        {"a short group, cut inside a record", groupe.left(2 * 326 + 40),
         "il fait 692 octets, ce qui coupe l'utilisateur n° 3 : chaque utilisateur en occupe 326"},
        {"bytes after the 20 users", groupe + auHasard(100, 3), "il fait 6620 octets, ce qui coupe l'utilisateur n° 21"},
        {"random bytes", auHasard(20 * 326, 11), "dans l'utilisateur n° 1, "},
        {"random bytes after a sound user", bon + auHasard(19 * 326, 12), "dans l'utilisateur n° 2, "},
        {"a control character in a name", avec(groupe, 326 + 5, hex("01")),
         "dans l'utilisateur n° 2, le nom contient des caractères qui ne sont pas du texte"},
        {"a flag 2", avec(groupe, 3 * 326 + 40, hex("0200")), "dans l'utilisateur n° 4, le champ Ex2Fait n'est ni vrai ni faux"},
        {"an efficiency that is no number", avec(groupe, 22, hex("FFFFFFFF")), "dans l'utilisateur n° 1, l'efficacité n'est pas un nombre"},
        {"a path step 10", avec(groupe, 19 * 326 + 30, hex("0A00")),
         "dans l'utilisateur n° 20, l'étape du parcours vaut 10 au lieu de 0 à 9"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString defaut = DefautGroupe(c.contenu);
        EXPECT_TRUE(defaut.startsWith(c.defaut) && defaut.isEmpty() == c.defaut.isEmpty()) << s(defaut);
        poser("Groupes/G.TZ2", c.contenu);
        std::array<FicheUtilisateur, NombreUtilisateurs> fiches;
        fiches[0].Nom = QStringLiteral("avant");
        const plat::Acces a = LireGroupe(chemin("Groupes/G.TZ2"), fiches);
        EXPECT_EQ(a.ok, c.defaut.isEmpty());
        EXPECT_EQ(a.endommage, defaut);
        // A damaged file gives nothing of itself.
        EXPECT_EQ(fiches[0].Nom, c.defaut.isEmpty() ? CodecUtilisateur().decoder(c.contenu).Nom : TexteFixe<15>(QStringLiteral("avant")));
    }
}

// A damaged group file is never written into: a save there is refused and said.
TEST_F(Dossier, ResultsAreNeverSavedIntoADamagedGroupFile) {
    const QByteArray abime = CodecUtilisateur().encoder(stagiaire()) + auHasard(19 * 326, 5);
    poser("Groupes/GROUPE1.TZ2", abime);
    M_Vrok2& v = Vrok();
    v.Pilote.FichierGroupe = QStringLiteral("GROUPE1.TZ2");
    v.Pilote.NumUtilisateur = 1;
    v.ForcerSauvegarde = true;
    v.Utilisateur = stagiaire();
    EXPECT_FALSE(SauverResultats());
    EXPECT_EQ(contenu("Groupes/GROUPE1.TZ2"), abime);
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("le fichier est endommagé (dans l'utilisateur n° 2")))
        << s(boites.boites[0].texte);
    // Reading the trainee's own record still works: only his record is looked at.
    FicheUtilisateur lu;
    EXPECT_TRUE(LireUtilisateur(chemin("Groupes/GROUPE1.TZ2"), 1, lu).ok);
    EXPECT_FALSE(LireUtilisateur(chemin("Groupes/GROUPE1.TZ2"), 2, lu).ok);
}

// ---------------------------------------------------------------- two posts, one folder
namespace {

// A program folder where a former run signed trainee 1 of G.TZ2 in, in evaluation mode,
// the manager's password "ancien", an efficiency of 70 %.
struct Partage : Dossier {
    void SetUp() override {
        Dossier::SetUp();
        FicheUtilisateur u;
        u.Code = QStringLiteral("AB1");
        u.Nom = QStringLiteral("Élodie");
        ASSERT_TRUE(EcrireUtilisateur(CheminGroupe(QStringLiteral("G.TZ2")), 1, u));
        ASSERT_TRUE(EcrirePilote(depart()));
    }
    static FichePilote depart() {
        FichePilote p;
        p.EfficaciteMini = 0.7f;
        p.FichierGroupe = QStringLiteral("G.TZ2");
        p.ModeEvaluation = true;
        FixerMotDePasse(p, QStringLiteral("ancien"));
        p.NumUtilisateur = 1;
        p.DernierNumQCM = 4;
        return p;
    }
    static FichePilote surDisque() {
        FichePilote p;
        EXPECT_TRUE(LirePilote(p));
        return p;
    }
};

}  // namespace

// Post A has its trainee's exercise open; post B's manager sets formation mode and a new
// password; post A's FERMER then saves the trainee's points. The settings keep B's mode and
// password (the old one no longer opens the manager's windows), and A's trainee his points.
TEST_F(Partage, ATraineesSaveOnOnePostKeepsTheManagersChangesOfTheOther) {
    Poste a(dir.path(), {"resultats", "30"});
    ASSERT_EQ(a.ligne(), "pret") << a.erreurs().toStdString();
    Poste b(dir.path(), {"gestion", "0", "nouveau"});
    ASSERT_EQ(b.fin(), 0) << b.erreurs().toStdString();
    ASSERT_FALSE(surDisque().ModeEvaluation);
    a.continuer();
    ASSERT_EQ(a.fin(), 0) << a.erreurs().toStdString();

    const FichePilote p = surDisque();
    EXPECT_FALSE(p.ModeEvaluation);
    EXPECT_TRUE(VerifierMotDePasse(p, QStringLiteral("nouveau")));
    EXPECT_FALSE(VerifierMotDePasse(p, QStringLiteral("ancien")));
    EXPECT_EQ(p.EfficaciteMini, 0.7f);
    EXPECT_EQ(p.NumUtilisateur, 1);
    EXPECT_EQ(p.DernierNumQCM, 4);
    FicheUtilisateur u;
    ASSERT_TRUE(LireUtilisateur(CheminGroupe(QStringLiteral("G.TZ2")), 1, u));
    EXPECT_EQ(u.PointsSimpAll, 30);
}

// Within one program: what this post changed reaches the file, what another post changed
// since this one read it stays, and this post takes it in memory; its own signed-in trainee
// stays its own.
TEST_F(Partage, ASaveWritesWhatThisPostChangedOverWhatTheOtherPostChanged) {
    struct Cas {
        const char* nom;
        std::function<void(FichePilote&)> ici, ailleurs;
        std::function<void(const FichePilote& disque, const FichePilote& memoire)> verifier;
    };
    const std::vector<Cas> cas = {
        {"the other post's mode", [](FichePilote&) {}, [](FichePilote& p) { p.ModeEvaluation = false; },
         [](const FichePilote& d, const FichePilote& m) {
             EXPECT_FALSE(d.ModeEvaluation);
             EXPECT_FALSE(m.ModeEvaluation);
         }},
        {"the other post's password and efficiency, this post's mode",
         [](FichePilote& p) { p.ModeEvaluation = false; },
         [](FichePilote& p) {
             FixerMotDePasse(p, QStringLiteral("nouveau"));
             p.EfficaciteMini = 0.9f;
         },
         [](const FichePilote& d, const FichePilote& m) {
             EXPECT_FALSE(d.ModeEvaluation);
             EXPECT_TRUE(VerifierMotDePasse(d, QStringLiteral("nouveau")));
             EXPECT_TRUE(VerifierMotDePasse(m, QStringLiteral("nouveau")));
             EXPECT_EQ(d.EfficaciteMini, 0.9f);
         }},
        {"another trainee signed in on the other post", [](FichePilote&) {},
         [](FichePilote& p) { p.NumUtilisateur = 2; },
         [](const FichePilote& d, const FichePilote& m) {
             EXPECT_EQ(d.NumUtilisateur, 2);
             EXPECT_EQ(m.NumUtilisateur, 1);  // this post's results still go to its trainee
         }},
        {"a trainee of this group signed in here, one of another group there",
         [](FichePilote& p) { p.NumUtilisateur = 2; },
         [](FichePilote& p) { p.FichierGroupe = QStringLiteral("H.TZ2"), p.NumUtilisateur = 1; },
         [](const FichePilote& d, const FichePilote& m) {
             EXPECT_EQ(d.FichierGroupe.trimmed(), QStringLiteral("G.TZ2"));  // the pair signed in here, whole
             EXPECT_EQ(d.NumUtilisateur, 2);
             EXPECT_EQ(m.FichierGroupe.trimmed(), QStringLiteral("G.TZ2"));
         }},
        {"the same number of another group signed in here, another number there",
         [](FichePilote& p) { p.FichierGroupe = QStringLiteral("H.TZ2"); },
         [](FichePilote& p) { p.NumUtilisateur = 3; },
         [](const FichePilote& d, const FichePilote&) {
             EXPECT_EQ(d.FichierGroupe.trimmed(), QStringLiteral("H.TZ2"));
             EXPECT_EQ(d.NumUtilisateur, 1);
         }},
        {"this post's trainee signed out, the other post's counter",
         [](FichePilote& p) { p.NumUtilisateur = 0; }, [](FichePilote& p) { p.DernierNumQCM = 9; },
         [](const FichePilote& d, const FichePilote& m) {
             EXPECT_EQ(d.NumUtilisateur, 0);
             EXPECT_EQ(d.DernierNumQCM, 9);
             EXPECT_EQ(m.DernierNumQCM, 9);
             EXPECT_TRUE(d.ModeEvaluation);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(EcrirePilote(depart()));
        ReinitialiserEtatPartage();
        Vrok().DossierGroupes = dir.path() + "/Groupes/";
        ASSERT_TRUE(ChargerPilote());
        c.ici(Vrok().Pilote);
        FichePilote autre = surDisque();
        c.ailleurs(autre);
        ASSERT_TRUE(EcrirePilote(autre));
        ASSERT_TRUE(SauverPilote());
        c.verifier(surDisque(), Vrok().Pilote);
        // Saved again with nothing more changed here: the file stays as it is.
        const FichePilote avant = surDisque();
        ASSERT_TRUE(SauverPilote());
        EXPECT_EQ(CodecPilote().encoder(surDisque()), CodecPilote().encoder(avant));
    }
    EXPECT_TRUE(boites.boites.empty());
}

namespace {

// The record of G.TZ2's trainee 1 as the file holds it.
FicheUtilisateur traineeSurDisque() {
    FicheUtilisateur u;
    EXPECT_TRUE(LireUtilisateur(CheminGroupe(QStringLiteral("G.TZ2")), 1, u));
    return u;
}

}  // namespace

// Post B started while post A's trainee was the last one signed in; its manager opens the
// results, which saves first. A's points, saved before or after B's start, stay.
TEST_F(Partage, ALookAtTheResultsOnAnotherPostLeavesTheTraineesPoints) {
    {
        FicheUtilisateur u = traineeSurDisque();
        u.PointsSimpAll = u.MaxSimpAll = 10;
        ASSERT_TRUE(EcrireUtilisateur(CheminGroupe(QStringLiteral("G.TZ2")), 1, u));
    }
    for (const bool bAvantA : {true, false}) {
        SCOPED_TRACE(bAvantA ? "B started before A's save" : "B started after A's save");
        const int16_t avant = traineeSurDisque().PointsSimpAll;
        std::unique_ptr<Poste> b;
        if (bAvantA) {
            b = std::make_unique<Poste>(dir.path(), QStringList{"voir"});
            ASSERT_EQ(b->ligne(), "pret") << b->erreurs().toStdString();
        }
        Poste a(dir.path(), {"resultats", "10"});
        ASSERT_EQ(a.ligne(), "pret") << a.erreurs().toStdString();
        a.continuer();
        ASSERT_EQ(a.fin(), 0) << a.erreurs().toStdString();
        if (!bAvantA) {
            b = std::make_unique<Poste>(dir.path(), QStringList{"voir"});
            ASSERT_EQ(b->ligne(), "pret") << b->erreurs().toStdString();
        }
        const QByteArray groupe = contenu("Groupes/G.TZ2");
        b->continuer();
        ASSERT_EQ(b->fin(), 0) << b->erreurs().toStdString();
        EXPECT_EQ(contenu("Groupes/G.TZ2"), groupe);
        EXPECT_EQ(traineeSurDisque().PointsSimpAll, avant + 10);
        EXPECT_EQ(traineeSurDisque().MaxSimpAll, avant + 10);
    }
}

// The same trainee signed in on two posts, both saving at the same moment: each post's
// points are in the file.
TEST_F(Partage, TwoPostsSavingOneTraineeAtOnceBothKeepTheirPoints) {
    Poste a(dir.path(), {"resultats", "10"});
    Poste b(dir.path(), {"resultats", "5"});
    ASSERT_EQ(a.ligne(), "pret") << a.erreurs().toStdString();
    ASSERT_EQ(b.ligne(), "pret") << b.erreurs().toStdString();
    a.continuer();
    b.continuer();
    ASSERT_EQ(a.fin(), 0) << a.erreurs().toStdString();
    ASSERT_EQ(b.fin(), 0) << b.erreurs().toStdString();
    EXPECT_EQ(traineeSurDisque().PointsSimpAll, 15);
    EXPECT_EQ(traineeSurDisque().TotalPossible, 15);
}

// Post A has its trainee, 10 of 10, in an exercise; post B's manager resets the group and
// renames him; A's trainee then wins 10 of 10 and A saves: 10 of 10 under the new name.
TEST_F(Partage, AManagersResetAndRenameOnAnotherPostOutliveTheTraineesSave) {
    const QString groupe = CheminGroupe(QStringLiteral("G.TZ2"));
    {
        FicheUtilisateur u = traineeSurDisque();
        u.PointsSimpAll = u.MaxSimpAll = 10;
        u.Ex1Fait = true;
        ASSERT_TRUE(EcrireUtilisateur(groupe, 1, u));
    }
    Poste a(dir.path(), {"resultats", "10"});
    ASSERT_EQ(a.ligne(), "pret") << a.erreurs().toStdString();
    // What the manager's group editor does on post B: every result reset, one name changed.
    const int un = 1;
    ASSERT_TRUE(ModifierUtilisateurs(groupe, std::span<const int>(&un, 1), [](int, FicheUtilisateur& f) {
        EffacerResultats(f);
        f.Nom = QStringLiteral("Durand");
    }));
    a.continuer();
    ASSERT_EQ(a.fin(), 0) << a.erreurs().toStdString();

    const FicheUtilisateur u = traineeSurDisque();
    EXPECT_EQ(u.Nom.trimmed(), QStringLiteral("Durand"));
    EXPECT_EQ(u.Code.texte(), QStringLiteral("AB1"));
    EXPECT_EQ(u.PointsSimpAll, 10);
    EXPECT_EQ(u.MaxSimpAll, 10);
    EXPECT_EQ(u.TotalObtenu, 10);
    EXPECT_FALSE(u.Ex1Fait);
}

namespace {

// Élodie signed in on this post, as a sign-in leaves her, 5 of 10 won since.
void elodieAMarque() {
    ReinitialiserEtatPartage();
    M_Vrok2& v = Vrok();
    v.DossierGroupes = QDir(plat::ProgramFolder()).filePath("Groupes/");
    ASSERT_TRUE(ChargerPilote());
    v.NomUtilisateur = v.Utilisateur.Nom.texte();
    v.ForcerSauvegarde = true;
    v.Utilisateur.PointsSimpAll = static_cast<int16_t>(v.Utilisateur.PointsSimpAll + 5);
    v.Utilisateur.MaxSimpAll = static_cast<int16_t>(v.Utilisateur.MaxSimpAll + 10);
}

// Row 1 of G.TZ2 as the manager's editor leaves it on the other post.
void donnerRang1(const char* code, const char* nom, bool init) {
    const int un = 1;
    ASSERT_TRUE(ModifierUtilisateurs(CheminGroupe(QStringLiteral("G.TZ2")), std::span<const int>(&un, 1),
                                     [&](int, FicheUtilisateur& f) {
                                         if (init) EffacerResultats(f);
                                         f.Code = QString::fromUtf8(code);
                                         f.Nom = QString::fromUtf8(nom);
                                     }));
}

}  // namespace

// Post A has its trainee in an exercise; post B's manager gives her row to someone else (a
// new name and code, the results reset). A's save writes nothing into that row: she is
// told, and nobody is signed in on A any more.
TEST_F(Partage, ARowGivenToSomeoneElseOnTheOtherPostTakesNothingOfTheTrainee) {
    Poste a(dir.path(), {"resultats", "10"});
    ASSERT_EQ(a.ligne(), "pret") << a.erreurs().toStdString();
    donnerRang1("55L", "Lucas", true);
    const QByteArray donne = contenu("Groupes/G.TZ2");
    a.continuer();
    EXPECT_EQ(a.ligne(), "personne");
    EXPECT_EQ(a.fin(), 1);
    const QString dit = a.erreurs();
    EXPECT_TRUE(dit.contains(QStringLiteral("Place changée: Élodie, votre place dans le groupe « G.TZ2 » a été changée "
                                              "par le gestionnaire.\n\nCe que vous avez fait depuis votre dernier "
                                              "enregistrement n'a pas pu être enregistré.\n\nVeuillez vous connecter à "
                                              "nouveau.")))
        << s(dit);
    EXPECT_EQ(contenu("Groupes/G.TZ2"), donne);
    EXPECT_EQ(surDisque().NumUtilisateur, 0);
}

// What the trainee's row holds when this post saves: the same code under a new name is her,
// renamed (her points go in under that name); another code, or an empty row, is no longer
// her place: nothing is written, she is told, nobody is signed in here any more, and the
// settings name nobody unless another post has signed its own trainee in since.
TEST_F(Partage, ATraineesRecordIsHersByItsCode) {
    const struct {
        const char* quoi;
        const char* code;
        const char* nom;
        int autreConnecte;  // signed in since on the other post, 0: none
        bool sienne;
    } cas[] = {
        {"renamed", "AB1", "Durand", 0, true},
        {"given to someone else", "55L", "Lucas", 0, false},
        {"given to someone else, another trainee signed in on the other post", "55L", "Lucas", 2, false},
        {"emptied", "", "", 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        FicheUtilisateur u;
        u.Code = QStringLiteral("AB1");
        u.Nom = QStringLiteral("Élodie");
        u.PointsSimpAll = u.MaxSimpAll = 10;
        ASSERT_TRUE(EcrireUtilisateur(CheminGroupe(QStringLiteral("G.TZ2")), 1, u));
        ASSERT_TRUE(EcrirePilote(depart()));
        elodieAMarque();
        boites.boites.clear();
        donnerRang1(c.code, c.nom, false);
        if (c.autreConnecte) {
            ASSERT_TRUE(ModifierPilote([&](FichePilote& p) { p.NumUtilisateur = static_cast<int16_t>(c.autreConnecte); }));
        }
        const QByteArray avant = contenu("Groupes/G.TZ2");

        M_Vrok2& v = Vrok();
        EXPECT_EQ(SauverResultats(), c.sienne);
        const FicheUtilisateur disque = traineeSurDisque();
        if (c.sienne) {
            EXPECT_EQ(disque.Nom.trimmed(), QStringLiteral("Durand"));
            EXPECT_EQ(disque.PointsSimpAll, 15);
            EXPECT_EQ(disque.MaxSimpAll, 20);
            EXPECT_EQ(v.NomUtilisateur.trimmed(), QStringLiteral("Durand"));
            EXPECT_EQ(v.Pilote.NumUtilisateur, 1);
            EXPECT_TRUE(boites.boites.empty());
            continue;
        }
        EXPECT_EQ(contenu("Groupes/G.TZ2"), avant);
        EXPECT_EQ(v.Pilote.NumUtilisateur, 0);
        EXPECT_TRUE(v.NomUtilisateur.isEmpty());
        EXPECT_TRUE(v.Utilisateur.Nom.trimmed().isEmpty());
        EXPECT_EQ(surDisque().NumUtilisateur, c.autreConnecte);
        ASSERT_EQ(boites.boites.size(), 1u);
        EXPECT_EQ(boites.boites[0].titre, QStringLiteral("Place changée"));
        EXPECT_TRUE(boites.boites[0].texte.contains(QStringLiteral("groupe « G.TZ2 »"))) << s(boites.boites[0].texte);
        // Nobody signed in: the next save writes nothing.
        EXPECT_TRUE(SauverResultats(Sauvegarde::Toujours));
        EXPECT_EQ(contenu("Groupes/G.TZ2"), avant);
    }
}

// The group file removed while its trainee is signed in: the save makes nothing, names the
// file and keeps the points in memory; once the file is back, the next save writes them.
TEST_F(Partage, ASaveIntoAGroupFileThatIsGoneMakesNothingUntilItIsBack) {
    elodieAMarque();
    const QByteArray garde = contenu("Groupes/G.TZ2");
    ASSERT_TRUE(QFile::remove(chemin("Groupes/G.TZ2")));
    EXPECT_FALSE(SauverResultats());
    EXPECT_TRUE(QDir(chemin("Groupes")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    ASSERT_EQ(boites.boites.size(), 1u);
    EXPECT_EQ(boites.boites[0].texte,
              QStringLiteral("Impossible d'enregistrer les résultats d'Élodie dans le fichier\n« %1 » :\nce fichier "
                             "n'existe plus ; il n'est pas créé à nouveau.\n\nLes résultats restent en mémoire jusqu'à la "
                             "fin de la séance.")
                  .arg(QDir::toNativeSeparators(chemin("Groupes/G.TZ2"))));
    EXPECT_EQ(Vrok().Utilisateur.PointsSimpAll, 5);
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 1);

    poser("Groupes/G.TZ2", garde);
    EXPECT_TRUE(SauverResultats());
    EXPECT_EQ(traineeSurDisque().PointsSimpAll, 5);
    EXPECT_EQ(traineeSurDisque().Nom.trimmed(), QStringLiteral("Élodie"));
}

// A group file is whole records: one cut inside a record is damaged, named and never
// written over by a save; fewer records than 20 are saved into as ever; an empty one no
// longer holds the trainee's place.
TEST_F(Partage, ASaveWritesOnlyIntoAGroupFileOfWholeRecords) {
    const QByteArray elodie = contenu("Groupes/G.TZ2");
    const QByteArray deux = elodie + QByteArray(LongueurUtilisateur, '\0');
    const struct {
        const char* quoi;
        QByteArray contenu;
        const char* dit;  // the start of what the message says, nullptr: no message
    } cas[] = {
        {"two whole records", deux, nullptr},
        {"cut inside the third record", deux + elodie.left(100),
         "le fichier est endommagé (il fait 752 octets, ce qui coupe l'utilisateur n° 3 : chaque utilisateur en occupe 326)."},
        {"cut inside the first record", elodie.left(200), "le fichier est endommagé (il fait 200 octets, ce qui coupe"},
        {"empty", QByteArray(), "Élodie, votre place dans le groupe « G.TZ2 » a été changée"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        poser("Groupes/G.TZ2", elodie);
        ASSERT_TRUE(EcrirePilote(depart()));
        elodieAMarque();
        boites.boites.clear();
        poser("Groupes/G.TZ2", c.contenu);
        EXPECT_EQ(SauverResultats(), c.dit == nullptr);
        if (!c.dit) {
            EXPECT_EQ(contenu("Groupes/G.TZ2").size(), 2 * LongueurUtilisateur);
            EXPECT_EQ(traineeSurDisque().PointsSimpAll, 5);
            continue;
        }
        EXPECT_EQ(contenu("Groupes/G.TZ2"), c.contenu);
        ASSERT_EQ(boites.boites.size(), 1u);
        EXPECT_TRUE(boites.boites[0].texte.contains(QString::fromUtf8(c.dit))) << s(boites.boites[0].texte);
    }
}
