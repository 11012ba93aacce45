#pragma once
// Fixed-length records by record number in random-access files.
//
// A file is a plain run of records of one length, record k at byte (k - 1) x length;
// no header. Every access opens the file, reads or writes one record and closes it.
// On disk: 16-bit little-endian integers, Booleans as 16-bit -1 / 0, 32-bit IEEE
// floats, texts of fixed width in Windows-1252 padded with spaces, packed.
//
// A record type is described once by a table of fields (name, offset, width, type and
// where the value lives in memory); the same table reads and writes it.
//
// Reading a missing file, or past the end of a short one, gives zero bytes: a record
// never written reads as all zeros, its texts as "never assigned" (see TexteFixe).
// Reading never creates a file. Writing record k creates the file (not its folder)
// and extends it with zero bytes up to the record as needed.
// Failures are returned, with a reason a French-speaking user can read.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/Cp1252.h"

namespace plat {

// ---------------------------------------------------------------- fixed-width texts
// `text` cut after `width` characters or padded with spaces on the right.
QString AjusterTexte(const QString& text, int width);

// A text field of N single-byte characters, kept as its bytes on disk so that a record
// read and written back is unchanged to the byte. A field never assigned holds N zero
// bytes (that is what a fresh record writes) and reads as the empty text; assigning a
// text stores it in Windows-1252, cut or padded with spaces to N characters.
template <int N>
struct TexteFixe {
    static constexpr int Largeur = N;
    std::array<unsigned char, N> octets{};

    TexteFixe() = default;
    TexteFixe(const QString& s) { *this = s; }  // NOLINT: a record field takes a text as it stands
    TexteFixe& operator=(const QString& s) {
        const QByteArray b = ToCp1252(AjusterTexte(s, N));
        for (int i = 0; i < N; ++i) octets[i] = static_cast<unsigned char>(b[i]);
        return *this;
    }
    TexteFixe& operator=(const char* s) { return *this = QString::fromUtf8(s); }

    bool jamaisAssigne() const {
        for (unsigned char c : octets)
            if (c) return false;
        return true;
    }
    // All N characters, trailing spaces kept; empty when never assigned.
    QString texte() const {
        if (jamaisAssigne()) return QString();
        return FromCp1252(QByteArray(reinterpret_cast<const char*>(octets.data()), N));
    }
    operator QString() const { return texte(); }  // NOLINT
    // Without the spaces around it (a file name held in a field).
    QString trimmed() const { return texte().trimmed(); }

    // Full-width comparison, trailing spaces included, case-sensitive.
    bool operator==(const QString& s) const { return texte() == s; }
    bool operator==(const char* s) const { return texte() == QString::fromUtf8(s); }
    bool operator==(const TexteFixe& o) const = default;
};

// Raw bytes carried unchanged.
template <int N>
struct Octets {
    std::array<unsigned char, N> octets{};
    bool operator==(const Octets& o) const = default;
};

// ---------------------------------------------------------------- field tables
enum class TypeChamp : uint8_t { Entier16, Booleen16, Reel32, Texte, Octets };

struct Champ {
    const char* nom;
    int offset;    // bytes from the start of the record to the first occurrence
    int largeur;   // bytes of one occurrence on disk
    TypeChamp type;
    int nombre;    // occurrences: 1, or a run of reserved integers or blocks
    int pas;       // bytes from one occurrence to the next
    void* (*memoire)(void* fiche, int i);  // where occurrence i lives in memory
};

namespace detail {
template <class T> struct SurDisque;
template <> struct SurDisque<int16_t> { static constexpr TypeChamp type = TypeChamp::Entier16; static constexpr int largeur = 2; };
template <> struct SurDisque<bool> { static constexpr TypeChamp type = TypeChamp::Booleen16; static constexpr int largeur = 2; };
template <> struct SurDisque<float> { static constexpr TypeChamp type = TypeChamp::Reel32; static constexpr int largeur = 4; };
template <int N> struct SurDisque<TexteFixe<N>> { static constexpr TypeChamp type = TypeChamp::Texte; static constexpr int largeur = N; };
template <int N> struct SurDisque<Octets<N>> { static constexpr TypeChamp type = TypeChamp::Octets; static constexpr int largeur = N; };

template <class M> struct Membre;
template <class C, class T> struct Membre<T C::*> { using Classe = C; using Type = T; };
}  // namespace detail

// A plain field: member M of the record, stored at `offset`; its type gives its
// width and coding (int16_t, bool, float, TexteFixe<N>, Octets<N>).
template <auto M>
constexpr Champ ChampDe(const char* nom, int offset) {
    using Classe = typename detail::Membre<decltype(M)>::Classe;
    using T = typename detail::Membre<decltype(M)>::Type;
    return Champ{nom, offset, detail::SurDisque<T>::largeur, detail::SurDisque<T>::type, 1, 0,
                 [](void* f, int) -> void* { return &(static_cast<Classe*>(f)->*M); }};
}

// A run of `nombre` occurrences `pas` bytes apart; `acces` (a lambda without capture,
// taking the record and the index from 0) names where occurrence i lives.
template <class Fiche, class F>
constexpr Champ ChampRepete(const char* nom, int offset, int nombre, int pas, F) {
    using T = std::remove_pointer_t<decltype(F{}(std::declval<Fiche&>(), 0))>;
    return Champ{nom, offset, detail::SurDisque<T>::largeur, detail::SurDisque<T>::type, nombre, pas,
                 [](void* f, int i) -> void* { return F{}(*static_cast<Fiche*>(f), i); }};
}

// The codec of one record type: its length and its table of fields.
class CodecBrut {
public:
    constexpr CodecBrut(int longueur, std::span<const Champ> champs) : longueur_(longueur), champs_(champs) {}
    int longueur() const { return longueur_; }
    std::span<const Champ> champs() const { return champs_; }
    // Bytes missing at the end read as zeros; bytes beyond the record are ignored.
    void decoder(const QByteArray& octets, void* fiche) const;
    // Exactly longueur() bytes; a byte that no field covers is zero.
    QByteArray encoder(const void* fiche) const;
    // Writes only the fields named `noms` into `octets` (grown to longueur() with
    // zeros when shorter); every other byte stays as it is. A name the table does not
    // hold is a fault of the caller: false, nothing written.
    bool encoderChamps(const void* fiche, std::initializer_list<std::string_view> noms, QByteArray& octets) const;

private:
    int longueur_;
    std::span<const Champ> champs_;
};

template <class Fiche>
class Codec : public CodecBrut {
public:
    using CodecBrut::CodecBrut;
    Fiche decoder(const QByteArray& octets) const {
        Fiche f{};
        CodecBrut::decoder(octets, &f);
        return f;
    }
    QByteArray encoder(const Fiche& f) const { return CodecBrut::encoder(&f); }
    bool encoderChamps(const Fiche& f, std::initializer_list<std::string_view> noms, QByteArray& octets) const {
        return CodecBrut::encoderChamps(&f, noms, octets);
    }
};

// ---------------------------------------------------------------- file access
// The outcome of one access: ok, or the reason it failed ("le dossier « ... » n'existe
// pas", "accès refusé ...", "le disque est plein ...").
struct Acces {
    bool ok = true;
    QString raison;
    explicit operator bool() const { return ok; }
    static Acces echec(const QString& r) { return Acces{false, r}; }
};

// Record `numero` (from 1) of `longueur` bytes. A missing file or a record past the
// end gives zero bytes (ok). On failure `octets` is left empty.
Acces LireEnregistrement(const QString& chemin, int longueur, int numero, QByteArray& octets);
// Writes `octets` (longueur bytes) as record `numero`; creates and extends the file.
Acces EcrireEnregistrement(const QString& chemin, int longueur, int numero, const QByteArray& octets);

// Typed access. On failure the record in memory is left as it was.
template <class Fiche>
Acces LireFiche(const QString& chemin, const Codec<Fiche>& codec, int numero, Fiche& fiche) {
    QByteArray b;
    Acces a = LireEnregistrement(chemin, codec.longueur(), numero, b);
    if (a) fiche = codec.decoder(b);
    return a;
}
template <class Fiche>
Acces EcrireFiche(const QString& chemin, const Codec<Fiche>& codec, int numero, const Fiche& fiche) {
    return EcrireEnregistrement(chemin, codec.longueur(), numero, codec.encoder(fiche));
}

}  // namespace plat
