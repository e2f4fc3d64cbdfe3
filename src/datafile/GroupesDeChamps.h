#pragma once

// Field groups of the table frame: runs of fields that several tables hold under the same names and widths
// (a person's names, a teacher's names and abbreviation, a student's birth, a postal address, telephones, the
// Ident and name of a room or a discipline, the code and label of a subject), declared once here for any record
// type that has those members, and placed by each table at the file position of its layout. A layout, a key
// or a dump list is joined from groups and the table's own fields (JoindreChamps, JoindreCle, JoindreTrace).

#include "datafile/CadreTables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace cadre {

// The members of the groups in a packed memory record, declared where the record is: the groups' layouts
// below name them.
#define VOK_MEMBRES_NOM_ET_PRENOMS                                                                                    \
    uint8_t Nom[26];                                                                                                  \
    uint8_t Prenom[26];                                                                                               \
    uint8_t Prenom2[26];                                                                                              \
    uint8_t Prenom3[26]
#define VOK_MEMBRES_NOM_PRENOMS                                                                                       \
    uint8_t Nom[21];                                                                                                  \
    uint8_t Prenoms[26]
#define VOK_MEMBRES_ADRESSE                                                                                           \
    uint8_t Adresse1[33];                                                                                             \
    uint8_t Adresse2[33];                                                                                             \
    uint8_t Adresse3[33];                                                                                             \
    uint8_t Adresse4[33];                                                                                             \
    uint8_t CodePostal[6]
#define VOK_MEMBRES_NOM_PRENOM_ABREVIATION                                                                            \
    uint8_t Nom[31];                                                                                                  \
    uint8_t Prenom[17];                                                                                               \
    uint8_t Abreviation[6]
// A student's birth and sex (ChampsNaissance); the nationality's member is named by the table.
#define VOK_MEMBRES_NAISSANCE(nationalite)                                                                            \
    double Date; /* birth date, 0 not set */                                                                          \
    uint32_t Lieu;                                                                                                    \
    uint32_t nationalite;                                                                                             \
    uint8_t Sexe /* 0 male, other female */
#define VOK_MEMBRES_TELEPHONES                                                                                        \
    uint8_t Telephone[21];                                                                                            \
    uint8_t TelephonePortable[21];                                                                                    \
    uint8_t AutreTelephone[21]

template <class T>
struct LongueurListe;
template <class E, size_t N>
struct LongueurListe<std::array<E, N>> {
    static constexpr size_t valeur = N;
};
template <class E, size_t N>
struct LongueurListe<E[N]> {
    static constexpr size_t valeur = N;
};

// Lists of fields (of layouts, keys or dumps: groups, or a table's own arrays) end to end, in order.
template <class E, class... Listes>
constexpr std::array<E, (LongueurListe<Listes>::valeur + ... + 0)> JoindreListes(const Listes&... parties)
{
    std::array<E, (LongueurListe<Listes>::valeur + ... + 0)> tout{};
    size_t i = 0;
    ((i = size_t(std::copy(std::begin(parties), std::end(parties), tout.begin() + i) - tout.begin())), ...);
    return tout;
}
template <class... Listes>
constexpr auto JoindreChamps(const Listes&... parties)
{
    return JoindreListes<Champ>(parties...);
}
template <class... Listes>
constexpr auto JoindreTrace(const Listes&... parties)
{
    return JoindreListes<ChampTrace>(parties...);
}
template <class... Listes>
constexpr auto JoindreCle(const Listes&... parties)
{
    return JoindreListes<PartieCle>(parties...);
}

#define VOK_GROUPE_TEXTE(position, T, champ, largeur)                                                                 \
    Champ { uint16_t(position), uint16_t(largeur), uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ)),          \
            Conversion::Texte }

// A student's names: the name and three first names of 25 characters.
template <class T>
constexpr std::array<Champ, 4> ChampsNomEtPrenoms(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Nom, 26), VOK_GROUPE_TEXTE(p + 26, T, Prenom, 26),
            VOK_GROUPE_TEXTE(p + 52, T, Prenom2, 26), VOK_GROUPE_TEXTE(p + 78, T, Prenom3, 26)};
}

// A guardian's names: the name of 20 characters and the first names of 25.
template <class T>
constexpr std::array<Champ, 2> ChampsNomPrenoms(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Nom, 21), VOK_GROUPE_TEXTE(p + 21, T, Prenoms, 26)};
}

// A teacher's names: the name of 30 characters and the first name of 16; then the abbreviation of 5.
template <class T>
constexpr std::array<Champ, 2> ChampsNomPrenom(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Nom, 31), VOK_GROUPE_TEXTE(p + 31, T, Prenom, 17)};
}
template <class T>
constexpr std::array<Champ, 3> ChampsNomPrenomAbreviation(uint16_t p)
{
    const std::array<Champ, 2> noms = ChampsNomPrenom<T>(p);
    return {noms[0], noms[1], VOK_GROUPE_TEXTE(p + 48, T, Abreviation, 6)};
}

// A postal address: four lines of 32 characters and a postal code of 5.
template <class T>
constexpr std::array<Champ, 5> ChampsAdresse(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Adresse1, 33), VOK_GROUPE_TEXTE(p + 33, T, Adresse2, 33),
            VOK_GROUPE_TEXTE(p + 66, T, Adresse3, 33), VOK_GROUPE_TEXTE(p + 99, T, Adresse4, 33),
            VOK_GROUPE_TEXTE(p + 132, T, CodePostal, 6)};
}

// The address of the older layouts: two lines of 25 characters and a postal code of 5.
template <class T>
constexpr std::array<Champ, 3> ChampsAdresseCourte(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Adresse1, 26), VOK_GROUPE_TEXTE(p + 26, T, Adresse2, 26),
            VOK_GROUPE_TEXTE(p + 52, T, CodePostal, 6)};
}

// A guardian's telephones: fixed, mobile and other, 20 characters each.
template <class T>
constexpr std::array<Champ, 3> ChampsTelephones(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Telephone, 21), VOK_GROUPE_TEXTE(p + 21, T, TelephonePortable, 21),
            VOK_GROUPE_TEXTE(p + 42, T, AutreTelephone, 21)};
}

// A student's birth and sex: the birth date (8 bytes), the places of birth and of nationality (their Idents on
// file, looked up by the table once the record is read) and the sex byte, at p, p + 8, p + 12 and p + 16. The
// nationality's member is the table's own (`PaysNat`, `Nationalite`).
template <class T>
constexpr std::array<Champ, 4> ChampsNaissance(uint16_t p, uint16_t membreNationalite)
{
    return {Champ{p, 8, uint16_t(offsetof(T, Date)), 8, Conversion::Reel},
            Champ{uint16_t(p + 8), 4, uint16_t(offsetof(T, Lieu)), 4},
            Champ{uint16_t(p + 12), 4, membreNationalite, 4},
            Champ{uint16_t(p + 16), 1, uint16_t(offsetof(T, Sexe)), 1}};
}

// The Ident and the name of a room or a discipline, at the head of the record, the name stored at its own width.
template <class T>
constexpr std::array<Champ, 2> ChampsIdentNom()
{
    return {Champ{0, 4, MembreIdent, 4}, VOK_GROUPE_TEXTE(4, T, Nom, sizeof(T::Nom))};
}

// A subject's code and label side by side, each stored at its own width.
template <class T>
constexpr std::array<Champ, 2> ChampsCodeLibelle(uint16_t p)
{
    return {VOK_GROUPE_TEXTE(p, T, Code, sizeof(T::Code)),
            VOK_GROUPE_TEXTE(p + sizeof(T::Code), T, Libelle, sizeof(T::Libelle))};
}

#undef VOK_GROUPE_TEXTE

#define VOK_TRACE_TEXTE(format, T, champ)                                                                             \
    ChampTrace { format, uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ)) }

// The dump of a student's names.
template <class T>
constexpr std::array<ChampTrace, 4> TraceNomEtPrenoms()
{
    return {VOK_TRACE_TEXTE("Nom = '%s';", T, Nom), VOK_TRACE_TEXTE("Prenom = '%s';", T, Prenom),
            VOK_TRACE_TEXTE("Prenom2 = '%s';", T, Prenom2), VOK_TRACE_TEXTE("Prenom3 = '%s';", T, Prenom3)};
}

// The dump of a guardian's names and address.
template <class T>
constexpr std::array<ChampTrace, 7> TraceNomPrenomsAdresse()
{
    return {VOK_TRACE_TEXTE("Nom = '%s';", T, Nom),           VOK_TRACE_TEXTE("Prenoms = '%s';", T, Prenoms),
            VOK_TRACE_TEXTE("Adresse1 = '%s';", T, Adresse1), VOK_TRACE_TEXTE("Adresse2 = '%s';", T, Adresse2),
            VOK_TRACE_TEXTE("Adresse3 = '%s';", T, Adresse3), VOK_TRACE_TEXTE("Adresse4 = '%s';", T, Adresse4),
            VOK_TRACE_TEXTE("CodePostal = '%s';", T, CodePostal)};
}

// The dump of a guardian's telephones.
template <class T>
constexpr std::array<ChampTrace, 3> TraceTelephones()
{
    return {VOK_TRACE_TEXTE("Telephone = '%s';", T, Telephone),
            VOK_TRACE_TEXTE("TelephonePortable = '%s';", T, TelephonePortable),
            VOK_TRACE_TEXTE("AutreTelephone = '%s';", T, AutreTelephone)};
}

// The dump of a teacher's names and abbreviation; the two tables that hold them word the last two apart.
template <class T>
constexpr std::array<ChampTrace, 3> TraceNomPrenomAbreviation(const char* prenom, const char* abreviation)
{
    return {VOK_TRACE_TEXTE("Nom = '%s';", T, Nom), VOK_TRACE_TEXTE(prenom, T, Prenom),
            VOK_TRACE_TEXTE(abreviation, T, Abreviation)};
}

// The dump of a name, and of a subject's code and label.
template <class T>
constexpr std::array<ChampTrace, 1> TraceNom()
{
    return {VOK_TRACE_TEXTE("Nom = '%s';", T, Nom)};
}
template <class T>
constexpr std::array<ChampTrace, 2> TraceCodeLibelle()
{
    return {VOK_TRACE_TEXTE("Code = '%s';", T, Code), VOK_TRACE_TEXTE("Libelle = '%s';", T, Libelle)};
}

#undef VOK_TRACE_TEXTE

#define VOK_CLE_TEXTE(T, champ)                                                                                       \
    PartieCle { uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ)), ComparerChainesCourtes }

// The key of a name (a room, a discipline), of a subject's code, of a teacher's names.
template <class T>
constexpr std::array<PartieCle, 1> CleDuNom()
{
    return {VOK_CLE_TEXTE(T, Nom)};
}
template <class T>
constexpr std::array<PartieCle, 1> CleDuCode()
{
    return {VOK_CLE_TEXTE(T, Code)};
}
template <class T>
constexpr std::array<PartieCle, 2> CleNomPrenom()
{
    return {VOK_CLE_TEXTE(T, Nom), VOK_CLE_TEXTE(T, Prenom)};
}

// The key of a student's identity: name, first name and birth date.
template <class T>
constexpr std::array<PartieCle, 3> CleIdentiteEleve()
{
    return {VOK_CLE_TEXTE(T, Nom), VOK_CLE_TEXTE(T, Prenom),
            PartieCle{uint16_t(offsetof(T, Date)), 8, ComparerReels}};
}

#undef VOK_CLE_TEXTE

// The key of a guardian: name, first names, first address line and civility.
template <class T>
constexpr std::array<PartieCle, 4> CleIdentiteResponsable()
{
    return {PartieCle{uint16_t(offsetof(T, Nom)), uint16_t(sizeof(T::Nom)), ComparerChainesCourtes},
            PartieCle{uint16_t(offsetof(T, Prenoms)), uint16_t(sizeof(T::Prenoms)), ComparerChainesCourtes},
            PartieCle{uint16_t(offsetof(T, Adresse1)), uint16_t(sizeof(T::Adresse1)), ComparerChainesCourtes},
            PartieCle{uint16_t(offsetof(T, Civilite)), 4, ComparerCardinaux}};
}

} // namespace cadre
