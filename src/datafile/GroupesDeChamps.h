#pragma once

// Field groups of the table frame: runs of fields that several tables hold under the same names and widths
// (a person's names, a teacher's names and abbreviation, a student's birth, a postal address, telephones, the
// Ident and name of a room or a discipline, the code and label of a subject), declared once here for any record
// type that has those members, and placed by each table at the file position of its layout. A layout, a key
// or a dump list is joined from groups and the table's own fields (JoindreChamps, JoindreCle, JoindreTrace).

#include "datafile/AccesTable.h"
#include "datafile/CadreTables.h"
#include "datafile/MembresArticle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace cadre {

// Each group of texts declared once, as X(member, width, name in the exported files) per field in file order.
// The width counts the closing NUL and is the member's and the file's; the lists below make of it the
// members of a packed memory record (VOK_MEMBRES_...), the layout (Champs...), the dump (Trace...) named as
// the member, and the exported files' fields (see the exchange's dBase conventions).
// A student's names; the older layouts hold only the name and the first first name.
#define VOK_GROUPE_NOM_PREMIER_PRENOM(X) X(Nom, 26, "NOM") X(Prenom, 26, "PRENOM")
#define VOK_GROUPE_NOM_ET_PRENOMS(X) VOK_GROUPE_NOM_PREMIER_PRENOM(X) X(Prenom2, 26, "PRENOM2") X(Prenom3, 26, "PRENOM3")
#define VOK_GROUPE_NOM_PRENOMS(X) X(Nom, 21, "NOM") X(Prenoms, 26, "PRENOMS")
#define VOK_GROUPE_NOM_PRENOM(X) X(Nom, 31, "NOM") X(Prenom, 17, "PRENOM")
#define VOK_GROUPE_NOM_PRENOM_ABREVIATION(X) VOK_GROUPE_NOM_PRENOM(X) X(Abreviation, 6, "ABREVIAT")
// The files name the postal code apart (CODEPOST, CODEPOSTAL): they give theirs.
#define VOK_GROUPE_ADRESSE(X)                                                                                         \
    X(Adresse1, 33, "ADRESSE1") X(Adresse2, 33, "ADRESSE2") X(Adresse3, 33, "ADRESSE3") X(Adresse4, 33, "ADRESSE4")   \
    X(CodePostal, 6, "CODEPOSTAL")
// The address of the older layouts: the full group's members, two lines stored at 25 characters.
#define VOK_GROUPE_ADRESSE_COURTE(X) X(Adresse1, 26, "ADRESSE1") X(Adresse2, 26, "ADRESSE2") X(CodePostal, 6, "CODEPOSTAL")
// A MEF's number, code pair and short and long labels, of the base's MEF and of the GEP files'.
#define VOK_GROUPE_CODES_MEF(X)                                                                                       \
    X(Matricule, 12, "NUMERO") X(Code, 7, "CODE") X(Code2, 6, "CODE2") X(Libelle, 7, "LIBELLEC")                      \
    X(LibelleLong, 41, "LIBELLEL")
#define VOK_GROUPE_TELEPHONES(X)                                                                                      \
    X(Telephone, 21, "TELEPHON") X(TelephonePortable, 21, "PORTABLE") X(AutreTelephone, 21, "TELBUR")

// The members of a group in a packed memory record, declared where the record is; the static_assert takes
// the semicolon that follows the macro.
#define VOK_X_MEMBRE(champ, largeur, nom) uint8_t champ[largeur];
#define VOK_MEMBRES_NOM_ET_PRENOMS VOK_GROUPE_NOM_ET_PRENOMS(VOK_X_MEMBRE) static_assert(true)
#define VOK_MEMBRES_NOM_PRENOMS VOK_GROUPE_NOM_PRENOMS(VOK_X_MEMBRE) static_assert(true)
#define VOK_MEMBRES_ADRESSE VOK_GROUPE_ADRESSE(VOK_X_MEMBRE) static_assert(true)
#define VOK_MEMBRES_NOM_PRENOM_ABREVIATION VOK_GROUPE_NOM_PRENOM_ABREVIATION(VOK_X_MEMBRE) static_assert(true)
#define VOK_MEMBRES_TELEPHONES VOK_GROUPE_TELEPHONES(VOK_X_MEMBRE) static_assert(true)
#define VOK_MEMBRES_CODES_MEF VOK_GROUPE_CODES_MEF(VOK_X_MEMBRE) static_assert(true)
// A student's birth and sex (ChampsNaissance); the nationality's member is named by the table.
#define VOK_MEMBRES_NAISSANCE(nationalite)                                                                            \
    double Date; /* birth date, 0 not set */                                                                          \
    uint32_t Lieu;                                                                                                    \
    uint32_t nationalite;                                                                                             \
    uint8_t Sexe /* 0 male, other female */

// A group's edits of the current record (VOK_MODIFIER_TEXTE), declared by each table that holds the group:
// `Modifier<member><suffixe>(texte)` for each of its fields, under the table's change codes. The address's
// codes run two apart from that of its first line; a student's names take the same codes in every table.
#define VOK_MODIFIER_ADRESSE(acces, suffixe, premiere)                                                                \
    VOK_MODIFIER_TEXTE(acces, Adresse1, suffixe, premiere);                                                           \
    VOK_MODIFIER_TEXTE(acces, Adresse2, suffixe, premiere + 2);                                                       \
    VOK_MODIFIER_TEXTE(acces, Adresse3, suffixe, premiere + 4);                                                       \
    VOK_MODIFIER_TEXTE(acces, Adresse4, suffixe, premiere + 6);                                                       \
    VOK_MODIFIER_TEXTE(acces, CodePostal, suffixe, premiere + 8)
#define VOK_MODIFIER_NOM_ET_PRENOMS(acces, suffixe)                                                                   \
    VOK_MODIFIER_TEXTE(acces, Nom, suffixe, 0x00);                                                                    \
    VOK_MODIFIER_TEXTE(acces, Prenom, suffixe, 0x02);                                                                 \
    VOK_MODIFIER_TEXTE(acces, Prenom2, suffixe, 0x31);                                                                \
    VOK_MODIFIER_TEXTE(acces, Prenom3, suffixe, 0x33)
#define VOK_MODIFIER_TELEPHONES(acces, suffixe, fixe, portable, autre)                                                \
    VOK_MODIFIER_TEXTE(acces, Telephone, suffixe, fixe);                                                              \
    VOK_MODIFIER_TEXTE(acces, TelephonePortable, suffixe, portable);                                                  \
    VOK_MODIFIER_TEXTE(acces, AutreTelephone, suffixe, autre)

// The values the base's students and the files' students hold alike: the birth date and the sex (ChampsNaissance)
// and the repeat mark under the table's codes, the SMS consent and the exit date under the same codes in both.
#define VOK_MODIFIER_VALEURS_ELEVE(acces, suffixe, date, sexe, redoublant)                                            \
    VOK_MODIFIER_VALEUR(acces, Date, suffixe, date, double);                                                          \
    VOK_MODIFIER_VALEUR(acces, Sexe, suffixe, sexe, uint8_t);                                                         \
    VOK_MODIFIER_VALEUR(acces, Redoublant, suffixe, redoublant, uint8_t);                                             \
    VOK_MODIFIER_VALEUR(acces, AvecSMS, suffixe, 0x1E, uint8_t);                                                      \
    VOK_MODIFIER_VALEUR(acces, DateSortieEtablissement, suffixe, 0x35, double)

// How many fields a group has.
#define VOK_X_COMPTE(champ, largeur, nom) +1
#define VOK_TAILLE_GROUPE(GROUPE) (0 GROUPE(VOK_X_COMPTE))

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

// A group's texts placed end to end from file position p (in `p`, a uint16_t the list moves on).
#define VOK_X_CHAMP(champ, largeur, nom)                                                                              \
    Champ{std::exchange(p, uint16_t(p + largeur)), largeur, uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ)), \
          Conversion::Texte},
// `nom<T>(p)`, the layout of a group placed from file position p.
#define VOK_CHAMPS_GROUPE(nom, GROUPE)                                                                                \
    template <class T>                                                                                                \
    constexpr auto nom(uint16_t p)                                                                                    \
    {                                                                                                                 \
        return std::array<Champ, VOK_TAILLE_GROUPE(GROUPE)>{GROUPE(VOK_X_CHAMP)};                                     \
    }

// A student's names: the name and three first names of 25 characters; in the older layouts, the first only.
VOK_CHAMPS_GROUPE(ChampsNomEtPrenoms, VOK_GROUPE_NOM_ET_PRENOMS)
VOK_CHAMPS_GROUPE(ChampsNomPremierPrenom, VOK_GROUPE_NOM_PREMIER_PRENOM)
// A MEF's codes and labels in the base file (the older single streams hold them in another order).
VOK_CHAMPS_GROUPE(ChampsCodesMEF, VOK_GROUPE_CODES_MEF)
// A guardian's names: the name of 20 characters and the first names of 25.
VOK_CHAMPS_GROUPE(ChampsNomPrenoms, VOK_GROUPE_NOM_PRENOMS)
// A teacher's names: the name of 30 characters and the first name of 16; then the abbreviation of 5.
VOK_CHAMPS_GROUPE(ChampsNomPrenom, VOK_GROUPE_NOM_PRENOM)
VOK_CHAMPS_GROUPE(ChampsNomPrenomAbreviation, VOK_GROUPE_NOM_PRENOM_ABREVIATION)
// A postal address: four lines of 32 characters and a postal code of 5; the older one, two lines of 25.
VOK_CHAMPS_GROUPE(ChampsAdresse, VOK_GROUPE_ADRESSE)
VOK_CHAMPS_GROUPE(ChampsAdresseCourte, VOK_GROUPE_ADRESSE_COURTE)
// A guardian's telephones: fixed, mobile and other, 20 characters each.
VOK_CHAMPS_GROUPE(ChampsTelephones, VOK_GROUPE_TELEPHONES)

#undef VOK_CHAMPS_GROUPE
#undef VOK_X_CHAMP

// A student's birth and sex: the birth date (8 bytes), the places of birth and of nationality (their Idents on
// file, resolved through the table's Liens once the record is read; ranks in an old stream, `lieux` Entier) and
// the sex byte, at p, p + 8, p + 12 and p + 16. The nationality's member is the table's own (`PaysNat`,
// `Nationalite`).
template <class T>
constexpr std::array<Champ, 4> ChampsNaissance(uint16_t p, uint16_t membreNationalite,
                                               Conversion lieux = Conversion::IdentDiffere)
{
    return {Champ{p, 8, uint16_t(offsetof(T, Date)), 8, Conversion::Reel},
            Champ{uint16_t(p + 8), 4, uint16_t(offsetof(T, Lieu)), 4, lieux},
            Champ{uint16_t(p + 12), 4, membreNationalite, 4, lieux},
            Champ{uint16_t(p + 16), 1, uint16_t(offsetof(T, Sexe)), 1}};
}

// The head of a student of the old single streams (no Ident): the name and first first name, the national
// number at 52, the birth from 72 (ChampsNaissance), the year's MEF (`membreMEF`) at 96 and the repeat mark at 100.
template <class T>
constexpr std::array<Champ, 9> ChampsTeteFluxEleve(uint16_t membreNationalite, uint16_t membreMEF)
{
    const auto noms = ChampsNomPremierPrenom<T>(0);
    const auto naissance = ChampsNaissance<T>(72, membreNationalite, Conversion::Entier);
    return {noms[0],
            noms[1],
            Champ{52, 17, uint16_t(offsetof(T, NumeroNational)), uint16_t(sizeof(T::NumeroNational)), Conversion::Texte},
            naissance[0],
            naissance[1],
            naissance[2],
            naissance[3],
            Champ{96, 4, membreMEF, 4},
            Champ{100, 1, uint16_t(offsetof(T, Redoublant)), 1}};
}

#define VOK_GROUPE_TEXTE(position, T, champ, largeur)                                                                 \
    Champ { uint16_t(position), uint16_t(largeur), uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ)),          \
            Conversion::Texte }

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

// A link of two records (the 32-bit members `premier` and `second`): its Ident and the two references from
// file position 4, a record whose reference finds nothing left out; its key on the first then the second.
constexpr std::array<Champ, 3> ChampsIdentLien(uint16_t premier, const Table& tablePremier, uint16_t second,
                                               const Table& tableSecond)
{
    return {Champ{0, 4, MembreIdent, 4},
            Champ{4, 4, premier, 4, Conversion::Reference, &tablePremier, RegleReference::Abandonner},
            Champ{8, 4, second, 4, Conversion::Reference, &tableSecond, RegleReference::Abandonner}};
}
constexpr std::array<PartieCle, 2> CleLien(uint16_t premier, uint16_t second)
{
    return {PartieCle{premier, 4, ComparerCardinaux}, PartieCle{second, 4, ComparerCardinaux}};
}

// The indexes of a pair of guardians (a student's, a family's of the files): unique on its own 32-bit key
// `Cle`, then on its first and on its second guardian (`Premier`, `Second`), where their deletion looks.
template <uint16_t Cle, uint16_t Premier, uint16_t Second>
struct IndexPaireResponsables {
    static constexpr PartieCle cle[] = {{Cle, 4, ComparerCardinaux}};
    static constexpr PartieCle premier[] = {{Premier, 4, ComparerCardinaux}};
    static constexpr PartieCle second[] = {{Second, 4, ComparerCardinaux}};
    static constexpr Index index[] = {{true, cle}, {false, premier}, {false, second}};
};

#define VOK_TRACE_TEXTE(format, T, champ)                                                                             \
    ChampTrace { format, uint16_t(offsetof(T, champ)), uint16_t(sizeof(T::champ)) }

// A group's dump, each field under its member's name.
#define VOK_X_TRACE(champ, largeur, nom) VOK_TRACE_TEXTE(#champ " = '%s';", T, champ),

// The dump of a student's names.
template <class T>
constexpr auto TraceNomEtPrenoms()
{
    return std::array<ChampTrace, VOK_TAILLE_GROUPE(VOK_GROUPE_NOM_ET_PRENOMS)>{VOK_GROUPE_NOM_ET_PRENOMS(VOK_X_TRACE)};
}

// The dump of a guardian's names and address.
template <class T>
constexpr auto TraceNomPrenomsAdresse()
{
    return std::array<ChampTrace, VOK_TAILLE_GROUPE(VOK_GROUPE_NOM_PRENOMS) + VOK_TAILLE_GROUPE(VOK_GROUPE_ADRESSE)>{
        VOK_GROUPE_NOM_PRENOMS(VOK_X_TRACE) VOK_GROUPE_ADRESSE(VOK_X_TRACE)};
}

// The dump of a guardian's telephones.
template <class T>
constexpr auto TraceTelephones()
{
    return std::array<ChampTrace, VOK_TAILLE_GROUPE(VOK_GROUPE_TELEPHONES)>{VOK_GROUPE_TELEPHONES(VOK_X_TRACE)};
}

// The SMS consent of a person's record (member `AvecSMS`) as dumps show it, "OUI" or "NON"; and its dump line in
// the table's wording ("AvecSMS = %s;").
inline std::string TexteAvecSMS(uint8_t avecSMS) { return avecSMS != 0 ? "OUI" : "NON"; }
template <class T>
constexpr ChampTrace TraceAvecSMS(const char* format)
{
    return {format, 0, 0, GenreTrace::Texte,
            [](const void* a) { return TexteAvecSMS(static_cast<const T*>(a)->AvecSMS); }};
}

// The dump of a teacher's names and abbreviation; the two tables that hold them word the last two apart.
template <class T>
constexpr auto TraceNomPrenomAbreviation(const char* prenom, const char* abreviation)
{
    auto trace = std::array<ChampTrace, VOK_TAILLE_GROUPE(VOK_GROUPE_NOM_PRENOM_ABREVIATION)>{
        VOK_GROUPE_NOM_PRENOM_ABREVIATION(VOK_X_TRACE)};
    trace[1].format = prenom;
    trace[2].format = abreviation;
    return trace;
}

// The dump of a MEF's codes and labels.
template <class T>
constexpr auto TraceCodesMEF()
{
    return std::array<ChampTrace, VOK_TAILLE_GROUPE(VOK_GROUPE_CODES_MEF)>{VOK_GROUPE_CODES_MEF(VOK_X_TRACE)};
}

#undef VOK_X_TRACE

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

// The seek of a guardian by that key on index 3: the work record given the name, the first names and the civility,
// then sought on the first address line; the guardian found is current. False without a live table.
template <class T>
bool ChercherIdentiteResponsable(const Table& d, std::string_view nom, std::string_view prenoms,
                                 std::string_view adresse1, uint32_t civilite)
{
    T* r = Article<T>(d);
    if (!r)
        return false;
    PoserTexte(r, VOK_MEMBRE(T, Nom), VOK_LARGEUR(T, Nom), nom);
    PoserTexte(r, VOK_MEMBRE(T, Prenoms), VOK_LARGEUR(T, Prenoms), prenoms);
    r->Civilite = civilite;
    return ChercherTexte(d, 3, VOK_MEMBRE(T, Adresse1), VOK_LARGEUR(T, Adresse1), adresse1);
}
// That seek as the routine `chercher(nom, prenoms, adresse1, civilite)` of the table's access. The semicolon that
// follows ends a static_assert.
#define VOK_CHERCHER_IDENTITE_RESPONSABLE(acces, chercher)                                                            \
    inline bool chercher(std::string_view nom, std::string_view prenoms, std::string_view adresse1, uint32_t civilite) \
    {                                                                                                                 \
        return cadre::ChercherIdentiteResponsable<acces::Article>(acces::Description(), nom, prenoms, adresse1,       \
                                                                  civilite);                                          \
    }                                                                                                                 \
    static_assert(true)

} // namespace cadre
