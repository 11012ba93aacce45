#include "shell/M_Vrok2.h"

#include "resources/StringTable.h"

M_Vrok2& Vrok() {
    static M_Vrok2 etat;
    return etat;
}

QColor QBColor(int n) {
    static constexpr int kPalette[16][3] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    const auto& c = kPalette[n & 15];
    return QColor(c[0], c[1], c[2]);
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
    struct Visage {
        int slot;
        const char* fichier;
    };
    // Open eyes, at rest, frightened, thinking, eyes closed, and the two idle faces.
    static constexpr Visage kVisages[] = {
        {11, "CX_Visage.bmp"},  {13, "CX_Visage2.bmp"}, {15, "CX_Visage4.bmp"},  {17, "CX_Visage6.bmp"},
        {18, "CX_Visage7.bmp"}, {19, "CX_Visage9.bmp"}, {20, "CX_Visage10.bmp"},
    };
    for (const Visage& f : kVisages) Vrok().TabImages[f.slot] = plat::Picture::Load(QString::fromLatin1(f.fichier));
}

QString TexteLangue(int id) {
    const int langue = Vrok().Pilote.Langue;
    if (langue != 0 && HasResString(id + langue)) return LoadResString(id + langue);
    return LoadResString(id);
}

int16_t PrendreNumFichier() {
    int16_t& n = Vrok().NumFichier;
    n = static_cast<int16_t>(n >= 1 && n < 255 ? n + 1 : 1);
    return n;
}
