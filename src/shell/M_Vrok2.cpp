/*
 * Holds the one shared state of the run as a function-local static, plus the helpers that fill it:
 * the frame's text colours and guide faces, a loader that writes pictures into TabImages slots,
 * and a string lookup offset by the chosen language. ReinitialiserEtatPartage resets this state
 * together with the other shell modules' remembered state.
 */
#include "shell/M_Vrok2.h"

#include "resources/StringTable.h"
#include "shell/Chaine.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

namespace shell {

M_Vrok2& Vrok() {
    // Built on the first call and the same object for the rest of the run; Reinitialiser assigns
    // over it instead of replacing it, so references taken earlier stay valid.
    static M_Vrok2 etat;
    return etat;
}

void ReinitialiserEtatPartage() {
    Vrok().Reinitialiser();
    ReinitialiserEtatsExercices();
    ReinitialiserVerrous();
    ReinitialiserNotation();
    OublierFenetresExercice();
}

void ChargerCouleurs() {
    M_Vrok2& v = Vrok();
    v.CouleurErreur = QColor(255, 255, 110);  // light yellow: errors, dangers, refusals
    v.CouleurQuestion = QBColor(11);          // light cyan: questions
    v.CouleurEnonce = QBColor(15);            // white: statements
    v.CouleurConsigne = QBColor(14);          // yellow: instructions
    v.CouleurBravo = QBColor(10);             // light green: praise
}

void ChargerVisages() {
    // Open eyes, at rest, frightened, thinking, eyes closed, and the two idle faces.
    static constexpr ImageDuTableau kVisages[] = {
        {images::Ouvert, "CX_Visage.bmp"},   {images::Neutre, "CX_Visage2.bmp"}, {images::Effraye, "CX_Visage4.bmp"},
        {images::Pensif, "CX_Visage6.bmp"},  {images::Ferme, "CX_Visage7.bmp"},  {images::Attente, "CX_Visage9.bmp"},
        {images::Attente2, "CX_Visage10.bmp"},
    };
    ChargerImages(kVisages);
}

void ChargerImages(std::span<const ImageDuTableau> images) {
    // Each slot must be below images::Nombre (27); a later entry naming the same slot replaces the
    // earlier picture.
    for (const ImageDuTableau& i : images)
        Vrok().TabImages[static_cast<size_t>(i.slot)] = plat::Picture::Load(QString::fromLatin1(i.fichier));
}

QString TexteLangue(int id) {
    const int langue = Vrok().Pilote.Langue;
    // Langue 0 means the base text. For id 500 and Langue 2 this looks up 502 and falls back to
    // 500 when the table has no 502.
    if (langue != 0 && HasResString(id + langue)) return LoadResString(id + langue);
    return LoadResString(id);
}

}  // namespace shell
