#pragma once
// Fixed-length records by record number in random-access files.
//
// A file is a plain run of records of one length, record k at byte (k - 1) x length;
// no header. Every access opens the file, reads or writes and closes it again.
// On disk: 16-bit little-endian integers, Booleans as 16-bit -1 / 0, 32-bit IEEE
// floats, texts of fixed width in Windows-1252 padded with spaces, packed.
//
// A record type is described once by a table of fields (name, offset, width, type and
// where the value lives in memory); the same table reads and writes it.
//
// Reading a missing file, or past the end of a short one, gives zero bytes: a record
// never written reads as all zeros, its texts as "never assigned" (see TexteFixe); a
// file that holds one record and nothing else is read whole or refused
// (LireEnregistrementUnique). Only plain files are read, and each kind of file up to a
// size far beyond what the program ships (LireFichier): a named pipe or a device is
// never opened for reading, so that nothing waits on it or reads it without end.
// Reading never creates a file. Writing record k creates the file (not its folder)
// and extends it with zero bytes up to the record as needed.
// A write never leaves a file half done: the new content is written aside and takes
// the file's place in one step (RemplacerFichier), so that a program stopped at any
// moment leaves the old file or the new one. Several records changed together are
// written that way at once (EcrireEnregistrements).
// Failures are returned, with a reason a French-speaking user can read.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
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

// Whether the bytes of a text field read as text: characters Windows-1252 shows (tabs
// and line breaks included), then nothing but zero bytes, if any (a field never
// assigned, or a shorter text followed by the zeros of a record never written whole).
bool TexteLisible(const unsigned char* octets, int largeur);
template <int N>
bool TexteLisible(const TexteFixe<N>& t) {
    return TexteLisible(t.octets.data(), N);
}
// Whether a character may stand in a text field: anything but a control character,
// the tab and the line breaks apart.
bool CaractereDeTexte(QChar c);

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
    // Three records of one type: `base` as this program last read or wrote it, `mien` as
    // it holds it now, `disque` as the file holds it now (another program may have
    // changed it since). Each field (each occurrence of a run) whose bytes differ between
    // `base` and `mien`, that is what this program changed, takes `mien`'s bytes in
    // `disque`; every other byte of `disque` stays as it is. Missing bytes count as zeros.
    void reporterChangements(const QByteArray& base, const QByteArray& mien, QByteArray& disque) const;
    // The first field of a record's bytes that holds no value of its kind: a Boolean
    // other than -1 / 0, a float that is not a finite number, a text that does not read
    // as text (TexteLisible). Integers and raw bytes hold any value. Fields named in
    // `sauf` are not looked at; bytes missing at the end count as zeros. nullptr when
    // every field holds a value of its kind.
    const Champ* champInvalide(const QByteArray& octets, std::initializer_list<std::string_view> sauf = {}) const;

private:
    int longueur_;
    std::span<const Champ> champs_;
};

// What is wrong with a field that champInvalide found, in French, the field called by
// `mots`: "le nom contient des caractères qui ne sont pas du texte", "... n'est ni vrai
// ni faux", "... n'est pas un nombre".
QString DefautDuChamp(const Champ& c, const QString& mots);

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
    // The file was read but does not hold what it should: what is wrong with it (empty
    // otherwise). Such a file is named to the user and never written over.
    QString endommage;
    explicit operator bool() const { return ok; }
    static Acces echec(const QString& r) { return Acces{false, r, {}}; }
    static Acces fichierEndommage(const QString& defaut) {
        return Acces{false, QStringLiteral("le fichier est endommagé (%1)").arg(defaut), defaut};
    }
};

// Record `numero` (from 1) of `longueur` bytes. A missing file or a record past the
// end gives zero bytes (ok). On failure `octets` is left empty; a file that is not a
// plain file is damaged (`endommage`).
Acces LireEnregistrement(const QString& chemin, int longueur, int numero, QByteArray& octets);
// The one record of a file that holds nothing else (the settings): a missing file gives
// zero bytes (ok); a file of any other length than `longueur`, empty included, or that
// is not a plain file, is damaged (`endommage`, saying what it holds). On failure
// `octets` is left empty.
Acces LireEnregistrementUnique(const QString& chemin, int longueur, QByteArray& octets);
// Writes `octets` (longueur bytes) as record `numero`; creates and extends the file.
Acces EcrireEnregistrement(const QString& chemin, int longueur, int numero, const QByteArray& octets);

// One record of a change to a file.
struct Modification {
    int numero;        // from 1
    QByteArray octets; // the record, padded with zeros or cut to its length
};
// Several records of one file written in one step: the file holds them all, or none.
Acces EcrireEnregistrements(const QString& chemin, int longueur, std::span<const Modification> modifications);

// ---------------------------------------------------------------- whole files
// What a file is read for, and so how big it may be: far beyond the biggest file of its
// kind the program ships or writes, so that only a file that is no such file is refused.
enum class SorteFichier { Enregistrements, Page, Image, Son };
qint64 TailleMaximale(SorteFichier sorte);
// Whether `chemin` may be read as a file of that kind, without opening it: ok for a
// plain file within its size (and for a missing one); damaged (`endommage`: "ce n'est
// pas un fichier ordinaire mais un tube nommé", "il fait 5,0 Mo, bien plus qu'une
// page du programme (au plus 256 Ko)") otherwise.
Acces ControlerFichier(const QString& chemin, SorteFichier sorte);
// The whole content of a file; a missing file reads as empty (ok). A file that
// ControlerFichier refuses is never opened, or read past its size (a file that grows
// while read), and is damaged: `contenu` is left empty. SignalerFichierRefuse
// (Services.h) tells the user of a page, picture or sound refused.
Acces LireFichier(const QString& chemin, QByteArray& contenu, SorteFichier sorte = SorteFichier::Enregistrements);
// `octets` as record `numero` of a file's content, grown with zero bytes up to it.
void PoserEnregistrement(QByteArray& contenu, int longueur, int numero, const QByteArray& octets);
// Puts `contenu` in the place of the file `chemin` in one step, so that the file on
// disk is at every moment the old one or the new one: the new content is written
// aside, in a hidden folder ".en-cours" beside the file, then renamed over it (the
// folder goes again). The file keeps its permissions, and a link the file it points
// to. A file that is not a plain file (a device) is written in place. On failure
// (missing folder, read-only file or folder, full disk...) the file is as it was.
Acces RemplacerFichier(const QString& chemin, const QByteArray& contenu);

// Makes the new file `chemin` holding `contenu`, under its lock: written aside, then put
// under its name in one step that fails when a file of that name exists (`existe` is then
// set and nothing is changed), so that two programs never make the same file and a program
// stopped at any moment leaves the whole file or none. Where the file system makes no
// links (a FAT key, some shared drives), the whole copy is renamed onto the name found
// free under the lock: the same promises hold between programs that take the lock.
Acces CreerFichier(const QString& chemin, const QByteArray& contenu, bool& existe);

// Renames a damaged file beside itself, "<name>.endommagé" (then "-2", "-3"...), so
// that it is kept as it is and its name is free again. The new name, or empty when it
// could not be renamed (`a` then says why).
QString MettreDeCote(const QString& chemin, Acces& a);

// The lock of one file, held while it lives: every change of a file in this program and
// in another one sharing its folder (another post of a classroom) takes it, so that two
// saves of one file follow each other and neither loses what the other wrote. The lock
// is a file "<name>.verrou" in the hidden folder ".en-cours" beside the file (where its
// saves write their copies), removed when released; one left
// by a program stopped half-way is taken over (at once when that program ran on this
// machine; after a few seconds when no owner can be read in it). Taking a lock this
// thread holds already (a save inside a change) is free.
// When another program keeps the lock for more than a few seconds the lock is not
// taken: `acces()` says why; meanwhile the save waits as setAttenteVerrou says. A folder
// where no lock can be made (read-only, a device's) gives none, and the save there says
// why it fails.
class VerrouFichier {
public:
    explicit VerrouFichier(const QString& chemin, int attenteMs = kAttenteMs);
    ~VerrouFichier();
    VerrouFichier(const VerrouFichier&) = delete;
    VerrouFichier& operator=(const VerrouFichier&) = delete;
    explicit operator bool() const { return acces_.ok; }
    const Acces& acces() const { return acces_; }

    static constexpr int kAttenteMs = 10000;

private:
    struct Prive;
    Prive* d_ = nullptr;
    Acces acces_;
};
// The lock file of `chemin`.
QString CheminVerrou(const QString& chemin);

// How a save spends its wait for a lock another program holds: made when the wait
// begins (it may show the wait), asked to wait up to `ms` at each pass, gone when the
// wait ends. Without a maker, or when it makes none (a thread other than the windows'),
// the thread sleeps.
class AttenteVerrou {
public:
    virtual ~AttenteVerrou() = default;
    virtual void attendre(int ms) = 0;
};
void setAttenteVerrou(std::function<std::unique_ptr<AttenteVerrou>()> fabrique);

// Removes the copies that saves stopped half-way (a program killed, a machine switched
// off) left in the hidden folders ".en-cours" of `dossier` and of its folders, and those
// folders when they are left empty. A copy being written by another program (its file's
// lock held) is left alone. A lock left by a program stopped on this machine goes too;
// one in use stays. The number of copies removed.
int NettoyerCopiesInterrompues(const QString& dossier);

// Under test: called with a file's path before each step that changes it on disk (the
// bytes written, the new file put in place). A test throws from it to stand for the
// program stopped there. Empty: nothing is called.
void setCrochetEcriture(std::function<void(const QString& chemin)> crochet);
// Under test: the file operations run as on a folder whose file system makes no hard
// links (a FAT key, some shared drives): each link they would make is refused (EPERM),
// as such a file system refuses it, and they go their other way.
void setSansLiens(bool sansLiens);
bool SansLiens();
// Under test: the same, as on a folder whose file system can rename a file onto a name only
// by replacing what has that name (some network or user-space file systems): each rename that
// must fail when the name exists is refused (EINVAL), and they go their other way.
void setSansRenommageExclusif(bool sans);
bool SansRenommageExclusif();
// Under test: called with a file's path when its lock is found held by someone else,
// before waiting for it.
void setCrochetVerrou(std::function<void(const QString& chemin)> crochet);
// Under test: called with a lock file's path as soon as this program has made it under its
// name, before anything else.
void setCrochetVerrouFait(std::function<void(const QString& verrou)> crochet);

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
