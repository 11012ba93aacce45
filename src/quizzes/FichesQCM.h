#pragma once
// The two records of the questionnaires, declared once as tables of fields:
//  - FicheQuestion: one question of a questionnaire file "<name>.KVX" in the folder
//    "Qcm" (881 bytes; question n is record n, no header);
//  - FicheResultat: one scored answer of a run, in a result file of the folder
//    "Résultats" (72 bytes; answer k is record k).
// Texts are fixed-width Windows-1252, padded with spaces; numbers 16-bit little-endian.
// This header needs only the record codec (Qt Core): the asset generator writes the
// shipped questionnaires with the very same table.
#include <cstdint>

#include "platform/Records.h"

namespace quizzes {

using plat::TexteFixe;

struct FicheQuestion {
    TexteFixe<200> Question;
    TexteFixe<160> ReponseA;
    TexteFixe<160> ReponseB;
    TexteFixe<160> ReponseC;
    TexteFixe<160> ReponseD;
    TexteFixe<1> BonneReponse;  // "a" to "d", lower case; blank when none is marked
    TexteFixe<20> Image;        // picture file in "ImQcm"; blank when none
    TexteFixe<20> Theme;
};

struct FicheResultat {
    TexteFixe<15> NomUtilisateur;
    TexteFixe<10> Questionnaire;      // the questionnaire's file name without ".KVX"
    TexteFixe<21> DateHeure;          // "13/12/2009 - 14:23:05"
    int16_t NumQuestion = 0;          // record number of the question in its file
    TexteFixe<20> Theme;
    TexteFixe<1> BonneReponse;
    TexteFixe<1> ReponseUtilisateur;  // "a" to "d"
    int16_t Points = 0;               // 10 or 0
};

constexpr int LongueurQuestion = 881;
constexpr int LongueurResultat = 72;
// The editor's limits, narrower than some fields of the record.
constexpr int LongueurMaxReponse = 150;
constexpr int LongueurMaxImage = 20;

const plat::Codec<FicheQuestion>& CodecQuestion();
const plat::Codec<FicheResultat>& CodecResultat();

}  // namespace quizzes
