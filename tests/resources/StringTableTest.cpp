#include <gtest/gtest.h>

#include <QFont>
#include <QRegularExpression>
#include <QTextLayout>

#include "platform/Cp1252.h"
#include "resources/StringTable.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// Ids whose texts the lessons still need written, as ranges; and ids that never
// hold a text.
const std::vector<std::pair<int, int>> kToWriteRanges = {
};
const std::set<int> kUnused = {117, 225, 229, 298, 326, 327, 328, 329, 330, 331};

std::set<int> toWriteIds() {
    std::set<int> ids;
    for (auto [a, b] : kToWriteRanges)
        for (int id = a; id <= b; ++id) ids.insert(id);
    return ids;
}

QString u16(const char16_t* s) { return QString::fromUtf16(s); }

// Every id that may hold a text: the table's and the program's own.
std::vector<int> TousLesIds() {
    std::vector<int> ids;
    for (int id = 100; id <= 422; ++id) ids.push_back(id);
    for (int id = res::kPremierTextePropre; id < res::kFinTextesPropres; ++id) ids.push_back(id);
    return ids;
}

// Where each line but the first starts when the text is laid out in a wrapping label of
// the lessons' columns (12 pt at 96 dpi), `largeur` pixels wide.
std::vector<int> DebutsDeLigne(const QString& t, int largeur) {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(16);
    QTextLayout mise(t, police);
    QTextOption o;
    o.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(o);
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) l.setLineWidth(largeur);
    mise.endLayout();
    std::vector<int> debuts;
    for (int i = 1; i < mise.lineCount(); ++i) debuts.push_back(mise.lineAt(i).textStart());
    return debuts;
}

}  // namespace

// Texts that an editor, a viewer or a well-meaning correction could damage.
TEST(StringTable, TrickyTextsAreExact) {
    const std::vector<std::pair<int, QString>> cases = {
        {100, u16(u"Cliquer pour le faire fonctionner")},
        {150, QString(4, u' ') + u16(u"0 V")},
        {156, QString(2, u' ') + u16(u"48 V")},
        {224, QString(1, u' ') + u16(u"BRANCHOR 2")},
        {294, u16(u"Vous n'avez pas terminé le câblage, voulez-vous abandonner ?") + QString(2, u' ') +
                  u16(u"Si oui, cliquez sur (FERMER).")},
        {194, u16(u"Ce type d'installation, que vous avez sûrement remarqué, est appelé ''VA et VIENT''.")},
        {195, u16(u"Pour réaliser un ''VA et VIENT'' il est nécessaire d'utiliser deux interrupteurs particuliers.")},
        {188, u16(u"Disjonteur détérioré")},
        {181, u16(u"Mesurer la tension dans la boite de dérivation")},
        {166, u16(u"Vous devez relier les différentes bornes (boîte de dérivation, spot et interrupteur), "
                  u"pour que l'installation fonctionne.")},
        {203, u16(u"Pour réussir le branchement d'un circuit Va et Vient il est donc indispensable "
                  u"d'avoir préalablement reperé le commun et les navettes.")},
        {292, u16(u"Elle vous plait ?")},
        {354, u16(u"Voila, vous venez de terminer cet exercice. Cliquez sur Fermer.")},
        {230, u16(u"Voilà, votre installation est terminée.")},
        {175, u16(u"Au bout de quelques semaines ...")},
        {201, u16(u"Sur chaque commutateur on distingue un plot commun et deux navettes")},
        {211, u16(u"Où est le commun ?")},
        {135, u16(u"Continuez à étudier le schéma en déplaçant la souris sur les symboles.")},
        {120, u16(u"Ah! Une petite erreur sans gravité.")},
        {259, u16(u"A bientôt !")},
        {347, u16(u"DANGER, borne sous tension.")},
        {362, u16(u"Vous venez de terminer cette série. Cliquez ici pour continuer.")},
        {422, u16(u"Chauffage électrique")},
    };
    for (const auto& [id, text] : cases) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(HasResString(id));
        EXPECT_EQ(LoadResString(id), text);
    }
}

TEST(StringTable, SharedTextsAreIdentical) {
    const std::vector<std::vector<int>> groups = {{126, 152}, {127, 153, 218}, {282, 297}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.front());
        for (int id : g) EXPECT_EQ(LoadResString(id), LoadResString(g.front()));
    }
    EXPECT_EQ(LoadResString(126), u16(u"Hou la la !"));
    EXPECT_EQ(LoadResString(127), u16(u"BIEN !"));
    EXPECT_EQ(LoadResString(282), u16(u"Actionnez les appareils."));
}

// Every id outside the to-write and unused lists holds a text (229 given ones);
// unused ids and ids out of range hold none; a text is found only where one
// belongs.
TEST(StringTable, EveryGivenIdHasItsTextAndNoOther) {
    const std::set<int> toWrite = toWriteIds();
    ASSERT_EQ(toWrite.size(), 0u);
    int given = 0;
    for (int id = 100; id <= 422; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(HasResString(id), !LoadResString(id).isEmpty());
        if (kUnused.count(id)) {
            EXPECT_FALSE(HasResString(id));
        } else if (!toWrite.count(id)) {
            ++given;
            EXPECT_TRUE(HasResString(id));
        }
    }
    EXPECT_EQ(given, 229 + 74 + 10);  // and the thermostat, contactor and heating lessons' own
    for (int id : {-1, 0, 99, 423, 1000, 100 + 65536}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasResString(id));
        EXPECT_TRUE(LoadResString(id).isEmpty());
    }
}

// Checks on every text present, including those still to be written: no quote
// marks carried over from a listing, no stray spaces, and nothing that the code
// page of the program's files cannot hold.
TEST(StringTable, EveryTextIsCleanAndFitsTheCodePage) {
    const std::set<int> leadingSpaces = {150, 156, 224};
    for (int id : TousLesIds()) {
        if (!HasResString(id)) continue;
        SCOPED_TRACE(id);
        const QString t = LoadResString(id);
        EXPECT_FALSE(t.contains(u'"'));
        EXPECT_FALSE(t.back().isSpace());
        EXPECT_EQ(t.front().isSpace(), leadingSpaces.count(id) == 1);
        EXPECT_EQ(t.trimmed().contains(QStringLiteral("  ")), id == 294);
        for (QChar c : t) EXPECT_GE(c.unicode(), 0x20) << "control character";
        EXPECT_EQ(plat::FromCp1252(plat::ToCp1252(t)), t);
    }
}

// A number and its unit stay together in every text a label may wrap: they are joined
// by a no-break space, which the code page keeps and the line breaking of a wrapped
// label honours at every width. Only the single-line captions (a tooltip, answer boxes,
// the stake options) keep a plain space.
TEST(StringTable, NumbersKeepTheirUnits) {
    const std::set<int> uneLigne = {103, 148, 149, 150, 151, 156, 242, 243, 244, 253};
    const QRegularExpression coupable(QStringLiteral(R"(\d (°C|V|A|W|points|Volts)\b)"));
    const QRegularExpression colle(QStringLiteral("\\d\u00a0(°C|V|A|W|points)\\b"));
    const QRegularExpression unite(QStringLiteral(R"(^(°C|V|A|W|points)\b)"));
    int colles = 0;
    for (int id : TousLesIds()) {
        if (!HasResString(id)) continue;
        SCOPED_TRACE(id);
        const QString t = LoadResString(id);
        EXPECT_EQ(coupable.match(t).hasMatch(), uneLigne.count(id) == 1) << t.toStdString();
        if (!colle.match(t).hasMatch()) continue;
        ++colles;
        EXPECT_EQ(plat::FromCp1252(plat::ToCp1252(t)), t);
        EXPECT_TRUE(plat::ToCp1252(t).contains('\xa0'));
        // Laid out at every width from a word to a whole line: no line ends on a
        // number whose unit starts the next.
        for (int largeur = 40; largeur <= 640; largeur += 3) {
            for (const int fin : DebutsDeLigne(t, largeur)) {
                const QString avant = t.left(fin).trimmed(), apres = t.mid(fin).trimmed();
                EXPECT_FALSE(!avant.isEmpty() && avant.back().isDigit() && unite.match(apres).hasMatch())
                    << "at width " << largeur << ": \"" << avant.toStdString() << "\" | \"" << apres.toStdString() << "\"";
            }
        }
    }
    EXPECT_GE(colles, 10);
}

// The course says one thing about the arc: it cannot be avoided (374), so the magnet's
// snap action of the thermostat reduces the arcs (310) rather than avoiding them.
TEST(StringTable, TheArcIsReducedNotAvoided) {
    EXPECT_TRUE(LoadResString(374).contains(QStringLiteral("inévitable")));
    EXPECT_FALSE(LoadResString(310).contains(QStringLiteral("évit")));
    EXPECT_TRUE(LoadResString(310).contains(QStringLiteral("réduit")));
}

// The thermostat, contactor and heating lessons show every text in a label that wraps:
// a colon, semicolon, exclamation or question mark is bound to the word before it by a
// no-break space, as in the pages, so that no line of the label starts with it, at any
// width ("Pour résoudre ce problème on utilise :").
TEST(StringTable, LessonsKeepHighPunctuationWithItsWord) {
    const QRegularExpression haute(QStringLiteral("^[:;!?]"));
    int ponctues = 0;
    for (auto [premier, dernier] : {std::pair{299, 325}, std::pair{332, 354}, std::pair{363, 421},
                                    std::pair{res::kPremierTextePropre, res::kFinTextesPropres - 1}})
        for (int id = premier; id <= dernier; ++id) {
            if (!HasResString(id)) continue;
            SCOPED_TRACE(id);
            const QString t = LoadResString(id);
            ponctues += t.contains(QRegularExpression(QStringLiteral("[:;!?]")));
            for (int largeur = 40; largeur <= 640; largeur += 3)
                for (const int debut : DebutsDeLigne(t, largeur))
                    EXPECT_FALSE(haute.match(t.mid(debut).trimmed()).hasMatch())
                        << "at width " << largeur << ": \"" << t.toStdString() << "\"";
        }
    EXPECT_GE(ponctues, 10);
}

// What the contactor lesson says of the arc's heat is in degrees, written out.
TEST(StringTable, TheArcsHeatIsInDegrees) {
    EXPECT_TRUE(LoadResString(379).contains(QStringLiteral("plusieurs milliers de degrés")));
    EXPECT_FALSE(LoadResString(379).contains(QStringLiteral("°C")));
}

// The program's own texts, after the table's: each holds its text; no id between the
// table's and them, nor after them, holds one.
TEST(StringTable, TheProgramsOwnTextsFollowTheTable) {
    ASSERT_GT(res::kPremierTextePropre, 422);
    ASSERT_GT(res::kFinTextesPropres, res::kPremierTextePropre);
    for (int id = 423; id < res::kPremierTextePropre; ++id) EXPECT_FALSE(HasResString(id)) << id;
    for (int id = res::kPremierTextePropre; id < res::kFinTextesPropres; ++id) EXPECT_TRUE(HasResString(id)) << id;
    for (int id = res::kFinTextesPropres; id < res::kFinTextesPropres + 100; ++id) EXPECT_FALSE(HasResString(id)) << id;
}

// What the lessons teach holds as written: the heating project's limits are the room's
// temperature, not the convectors'; the arc at breaking is larger for a reason given, not
// as a consequence of the text before it (the gap grows with the voltage).
TEST(StringTable, TheLessonsSayWhatHolds) {
    const QString salle = LoadResString(334);
    EXPECT_TRUE(salle.contains(QStringLiteral("température de la salle"))) << salle.toStdString();
    EXPECT_FALSE(salle.contains(QStringLiteral("convecteurs ne doivent pas chauffer"))) << salle.toStdString();
    EXPECT_TRUE(salle.contains(QStringLiteral("20\u00a0°C")) && salle.contains(QStringLiteral("15\u00a0°C")));
    const QString arc = LoadResString(376);
    EXPECT_FALSE(arc.contains(QStringLiteral(" donc "))) << arc.toStdString();
    EXPECT_TRUE(arc.contains(QStringLiteral("plus important"))) << arc.toStdString();
    EXPECT_TRUE(arc.contains(QStringLiteral("courant"))) << arc.toStdString();
}

// The rule of the page on electrical danger, recalled where each wiring starts: cut,
// lock out, check that no voltage is left.
TEST(StringTable, TheWiringsRecallTheRuleOfWorkingDead) {
    const QString regle = LoadResString(500);
    for (const char* mot : {"coupez le courant", "condamnez", "vérifiez l'absence de tension"})
        EXPECT_TRUE(regle.contains(QString::fromUtf8(mot))) << mot;
    const QString sousTension = LoadResString(501);
    for (const char* mot : {"sous tension", "coupez le courant", "disjoncteur du tableau"})
        EXPECT_TRUE(sousTension.contains(QString::fromUtf8(mot))) << mot;
}
