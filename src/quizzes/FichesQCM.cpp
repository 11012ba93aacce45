/*
 * Each record is declared as a table of named fields at byte offsets, and the two codecs built
 * from those tables are the only route the program takes to read or write the records.
 */
#include "quizzes/FichesQCM.h"

namespace quizzes {

namespace {

using plat::Champ;
using plat::ChampDe;

using Q = FicheQuestion;
// The offsets run contiguously. Four 160-byte answers start at 200, the one-byte answer is at 840,
// and Theme ends at 861+20 = 881.
constexpr Champ kChampsQuestion[] = {
    ChampDe<&Q::Question>("Question", 0),
    ChampDe<&Q::ReponseA>("ReponseA", 200),
    ChampDe<&Q::ReponseB>("ReponseB", 360),
    ChampDe<&Q::ReponseC>("ReponseC", 520),
    ChampDe<&Q::ReponseD>("ReponseD", 680),
    ChampDe<&Q::BonneReponse>("BonneReponse", 840),
    ChampDe<&Q::Image>("Image", 841),
    ChampDe<&Q::Theme>("Theme", 861),
};

using R = FicheResultat;
// NumQuestion takes the two bytes 46 and 47. Points takes 70 and 71, which closes the 72-byte
// record.
constexpr Champ kChampsResultat[] = {
    ChampDe<&R::NomUtilisateur>("NomUtilisateur", 0),
    ChampDe<&R::Questionnaire>("Questionnaire", 15),
    ChampDe<&R::DateHeure>("DateHeure", 25),
    ChampDe<&R::NumQuestion>("NumQuestion", 46),
    ChampDe<&R::Theme>("Theme", 48),
    ChampDe<&R::BonneReponse>("BonneReponse", 68),
    ChampDe<&R::ReponseUtilisateur>("ReponseUtilisateur", 69),
    ChampDe<&R::Points>("Points", 70),
};

constexpr plat::Codec<FicheQuestion> kCodecQuestion{LongueurQuestion, kChampsQuestion};
constexpr plat::Codec<FicheResultat> kCodecResultat{LongueurResultat, kChampsResultat};

}  // namespace

const plat::Codec<FicheQuestion>& CodecQuestion() { return kCodecQuestion; }
const plat::Codec<FicheResultat>& CodecResultat() { return kCodecResultat; }

}  // namespace quizzes
