#pragma once

// The conventions every file of the DBase export follows (export ranks, the grid's places and steps in
// minutes, council-session conversions, enumeration texts, the walk of a table into a file) and the state of
// the export running, shared by the export's driver and its file writers.

#include "datafile/GroupesDeChamps.h"
#include "exchange/DBase.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cadre {
struct Table;
}

// What the export asks of the course distribution: the son courses of the courses of the
// shared course context built for the export, and removed again after it.
struct CrochetsExportDBase {
    std::function<void()> RepartirCoursPourExport;
    std::function<void()> AnnulerRepartitionCoursExport;
    // The files of the absences' tables, written by the unit that keeps them.
    std::function<void(TFichierDBase&)> EcrireMotifsAbsence;
    std::function<void(TFichierDBase&)> EcrireAbsences;
    std::function<void(TFichierDBase&)> EcrireAnnulationsCours;
    std::function<void(TFichierDBase&)> EcrireRelationsCoursSubstitut;
    // The files of the service repartition's tables, written by the unit that keeps them.
    std::function<void(TFichierDBase&)> EcrireServicesRepartition;
    std::function<void(TFichierDBase&)> EcrireRelationsServiceRepartCours;
    std::function<void(TFichierDBase&)> EcrireRelationsServiceRepartClasse;
};
VOK_CROCHETS(CrochetsExportDBase, RepartirCoursPourExport, AnnulerRepartitionCoursExport, EcrireMotifsAbsence,
             EcrireAbsences, EcrireAnnulationsCours, EcrireRelationsCoursSubstitut, EcrireServicesRepartition,
             EcrireRelationsServiceRepartCours, EcrireRelationsServiceRepartClasse);
CrochetsExportDBase& CrochetsDeLExportDBase();

// Whether the current course is one the preparation handed to the distribution.
bool EstCoursPrepare();

namespace exportdbase {

// One file of the export: its name and its fields, and the writer of its records. A file whose fields
// depend on the base (the students' group columns) gives them through `Disposition`, worked out when the
// file is written, in place of `Champs`.
struct TFichierExportDBase {
    const char* Nom;
    std::span<const TDescriptionChampDBase> Champs;
    void (*Ecrire)(TFichierDBase& fichier);
    std::vector<TDescriptionChampDBase> (*Disposition)() = nullptr;
};

// ---- State of the export running ----
bool FiltreActif();
uint32_t EtablissementExporte();
double DateExport();
void FixerEtatExport(bool filtre, uint32_t etablissement, double date);
// The sorted courses the preparation handed to the distribution.
std::vector<uint32_t>& CoursPrepares();

// Whether the class belongs to the exported establishment: always with the filter off, never for none or a
// class that is gone with it on.
bool ClasseExportee(uint32_t classe);

// ---- Ranks ----
// The 1-based position of record n in the index of the table; 0 for none or a record that is gone.
uint32_t RangExport(const cadre::Table& table, int32_t index, uint32_t numero);
// The rank in index 3 of the genre's table (low 7 bits: 0 teacher ... 4 room); 0 for another genre.
uint32_t RangExportRessource(uint8_t genre, uint32_t numero);
// "Professeur", "Groupe", "Classe", "PartieDivision", "Salle", "???" for another genre.
std::string TexteGenreRessource(uint8_t genre);

// ---- Conversions of the grid (whole minutes, half up) ----
int32_t PasEnMinutes(int32_t pas);
int32_t PasAbsolusEnMinutes(int32_t pas);
void CalculerPremiereHeure();
int32_t MinutePremiereHeure();
// 4294967295 at or past the places of the week.
uint32_t PlaceEnMinutes(uint32_t place);
// The calendar days walked from the date to the day after its n-th open day; -1 for a week without open day.
int32_t JoursOuvresDepuis(int32_t nombre, double date);

// A council session as its conversions read it.
struct TSessionExport {
    double DateDebut = 0;
    uint32_t DureeParJour = 0;      // places of one session day
    uint32_t PlacesParSequence = 0; // places in one sequence of the grid
    int32_t MinutePremiereHeure = 0;
};
// -1 for the place 65535; false when the session cannot convert it (no place in its day or sequence, a
// week without open day).
bool PlaceSessionEnMinutes(uint32_t place, const TSessionExport& session, int32_t& minutes);
bool DureeSessionEnMinutes(int32_t places, const TSessionExport& session, int32_t& minutes);
// The session of its values; without the minute of its first start hour, the grid's first hour.
TSessionExport SessionPourExport(double dateDebut, uint32_t dureeParJour, uint32_t placesParSequence,
                                std::optional<int32_t> minutePremiereHeure);
// Reports once per export, in French, a session whose places the export leaves blank.
void SignalerSessionNonConvertie(const std::string& libelle);
std::vector<std::string>& AvertissementsExport();

// ---- Enumeration texts (blank out of range) ----
enum class Enumeration : uint8_t {
    EtatCours,
    SemaineCours,
    ModeRepartition,
    Parente,
    ModaliteElection,
    GenreParticipant,
    PositionPlage,
    StatutMotif,
    EtatService,
};
std::string TexteEnumeration(Enumeration e, uint32_t valeur);
// The translated kind of a course ("??" for another) and of a subject constraint of a class.
std::string TexteStatutCoursExport(uint8_t statut);
std::string TexteIncompatibiliteExport(uint8_t incompatibilite);

// ---- Writing helpers shared by the file units ----
// Walks the table in the index from its first record, the current record put back after: each record that
// the filter (when given) keeps is current while `remplir` fills the fields of one file record.
void EcrireTable(TFichierDBase& fichier, const cadre::Table& table, int32_t index,
                 const std::function<bool()>& filtre, const std::function<void(TFichierDBase&)>& remplir);
// The same walk keeping only the records of the exported establishment (`deLEtablissement`) while the export
// filters by establishment; every record otherwise.
void EcrireTableDeLEtablissement(TFichierDBase& fichier, const cadre::Table& table, int32_t index,
                                 const std::function<bool()>& deLEtablissement,
                                 const std::function<void(TFichierDBase&)>& remplir);
void Nombre(TFichierDBase& f, const char* champ, double valeur);
void Chaine(TFichierDBase& f, const char* champ, const std::string& valeur);
void Date(TFichierDBase& f, const char* champ, double date);
// Bytes put into a character field as they stand, no code page between (cut or padded with blanks).
void OctetsBruts(TFichierDBase& f, const char* champ, std::string_view octets);
// The 52 week fields prefix1 .. prefix52 of a week set.
void Semaines52(TFichierDBase& f, const char* prefixe, const TypeDomaineHebdomadaire& semaines);
// A duration in days as whole minutes.
int32_t MinutesDeDuree(double jours);
// The texts of a length-prefixed field of a record.
std::string TexteOctets(const uint8_t* champ, size_t largeur);
template <size_t N>
std::string Texte(const uint8_t (&champ)[N])
{
    return TexteOctets(champ, N);
}

// The current record's rank in the walk index, under `champ`.
void RangCourant(TFichierDBase& f, const cadre::Table& table, int32_t index, const char* champ = "IDENT");
// The Ident of record n of the table, 0 for none.
uint32_t IdentOuZero(const cadre::Table& table, uint32_t numero);
// IVILLE and IPAYS: the Idents of an address's town and country, 0 for none.
void VilleEtPays(TFichierDBase& f, uint32_t ville, uint32_t pays);

// A length-prefixed text of a record written under its file field's name.
struct TTexteExporte {
    const char* Champ;
    uint16_t Membre;
    uint16_t Largeur;
};
#define VOK_TEXTE_EXPORTE(champ, T, membre)                                                                           \
    ::exportdbase::TTexteExporte { champ, uint16_t(offsetof(T, membre)), uint16_t(sizeof(T::membre)) }
void Textes(TFichierDBase& f, const void* article, std::span<const TTexteExporte> textes);

// The table frame's field groups (GroupesDeChamps) under the names the files give them.
#define VOK_X_TEXTE_EXPORTE(champ, largeur, nom) VOK_TEXTE_EXPORTE(nom, T, champ),
#define VOK_TEXTES_GROUPE(GROUPE) std::array<TTexteExporte, VOK_TAILLE_GROUPE(GROUPE)>{GROUPE(VOK_X_TEXTE_EXPORTE)}
#define VOK_TEXTES(nom, GROUPE)                                                                                       \
    template <class T>                                                                                                \
    constexpr auto nom()                                                                                              \
    {                                                                                                                 \
        return VOK_TEXTES_GROUPE(GROUPE);                                                                             \
    }
VOK_TEXTES(TextesNomEtPrenoms, VOK_GROUPE_NOM_ET_PRENOMS)
VOK_TEXTES(TextesNomPrenoms, VOK_GROUPE_NOM_PRENOMS)
VOK_TEXTES(TextesNomPrenomAbreviation, VOK_GROUPE_NOM_PRENOM_ABREVIATION)
VOK_TEXTES(TextesTelephones, VOK_GROUPE_TELEPHONES)
#undef VOK_TEXTES
// The files name the postal code apart (CODEPOST, CODEPOSTAL).
template <class T>
constexpr auto TextesAdresse(const char* codePostal)
{
    auto textes = VOK_TEXTES_GROUPE(VOK_GROUPE_ADRESSE);
    textes.back().Champ = codePostal;
    return textes;
}
#undef VOK_TEXTES_GROUPE
#undef VOK_X_TEXTE_EXPORTE

// The same groups as fields of a file's layout: texts of the group's widths less the closing NUL.
#define VOK_X_CHAMP_DBASE(champ, largeur, nom) TDescriptionChampDBase{nom, tcdCaractere, uint8_t((largeur) - 1)},
#define VOK_CHAMPS_DBASE(nom, GROUPE)                                                                                 \
    inline constexpr std::array<TDescriptionChampDBase, VOK_TAILLE_GROUPE(GROUPE)> nom{{GROUPE(VOK_X_CHAMP_DBASE)}};
VOK_CHAMPS_DBASE(ChampsDBaseNomEtPrenoms, VOK_GROUPE_NOM_ET_PRENOMS)
VOK_CHAMPS_DBASE(ChampsDBaseNomPrenoms, VOK_GROUPE_NOM_PRENOMS)
VOK_CHAMPS_DBASE(ChampsDBaseNomPrenomAbreviation, VOK_GROUPE_NOM_PRENOM_ABREVIATION)
VOK_CHAMPS_DBASE(ChampsDBaseTelephones, VOK_GROUPE_TELEPHONES)
#undef VOK_CHAMPS_DBASE
// The postal code under the file's name, then the town and country as their records' numbers.
constexpr auto ChampsDBaseAdresse(const char* codePostal)
{
    std::array<TDescriptionChampDBase, VOK_TAILLE_GROUPE(VOK_GROUPE_ADRESSE) + 2> champs{
        {VOK_GROUPE_ADRESSE(VOK_X_CHAMP_DBASE){"IVILLE", tcdNumerique, 6}, {"IPAYS", tcdNumerique, 6}}};
    champs[VOK_TAILLE_GROUPE(VOK_GROUPE_ADRESSE) - 1].Nom = codePostal;
    return champs;
}
#undef VOK_X_CHAMP_DBASE
// A layout joined from groups and the file's own fields, in file order.
template <size_t... N>
constexpr auto JoindreChampsDBase(const std::array<TDescriptionChampDBase, N>&... parties)
{
    std::array<TDescriptionChampDBase, (N + ...)> champs{};
    size_t i = 0;
    ((std::copy(parties.begin(), parties.end(), champs.begin() + i), i += N), ...);
    return champs;
}
template <size_t N>
constexpr auto ChampsDBase(const TDescriptionChampDBase (&champs)[N])
{
    return std::to_array(champs);
}

// ---- Files of one table, declared a row a field ----
// A field's value, written as the field's type says: a number or a date, or a text.
struct TValeurDBase {
    TValeurDBase(double nombre) : Nombre(nombre) {}
    TValeurDBase(std::string texte) : Texte(std::move(texte)) {}
    double Nombre = 0;
    std::string Texte;
};
// The field types as the files' layouts write them, for the file units to take in.
namespace lettres {
inline constexpr TTypeChampDBase C = tcdCaractere, N = tcdNumerique, D = tcdDate;
using V = TValeurDBase;
} // namespace lettres
// One field of such a file: its layout and its value read from the walked record (T); without a reader, the
// record's rank in the walk index.
template <class T>
struct TColonneDBase {
    TDescriptionChampDBase Champ;
    TValeurDBase (*Valeur)(const T& article) = nullptr;
};
// A file of one record per record of the table, walked in the index. `DeLEtablissement`, when given, keeps the
// records of the exported establishment while the export filters by establishment.
template <class T, size_t NombreDeChamps>
struct TTableDBase {
    using Article = T;
    const cadre::Table* Table;
    int32_t Index;
    bool (*DeLEtablissement)();
    std::array<TColonneDBase<T>, NombreDeChamps> Colonnes;
};
// The readers of a row that writes one member of the record as it stands: a text, a number.
template <auto Membre>
struct MembreDArticle;
template <class T, class M, M T::*Membre>
struct MembreDArticle<Membre> {
    using Article = T;
    using Type = M;
};
template <auto Membre>
TValeurDBase TexteMembre(const typename MembreDArticle<Membre>::Article& article)
{
    return Texte(article.*Membre);
}
template <auto Membre>
TValeurDBase NombreMembre(const typename MembreDArticle<Membre>::Article& article)
{
    // Copied out: the records are packed, and a member reached through its pointer is read as aligned.
    typename MembreDArticle<Membre>::Type valeur;
    std::memcpy(&valeur, &(article.*Membre), sizeof valeur);
    return valeur;
}
// A reference table's file: the rank in index 3 under `rang`, then texts of the record as they stand.
template <auto Premier, auto... Autres>
constexpr auto RangEtTextes(const cadre::Table& table, const char* rang,
                            std::array<TDescriptionChampDBase, 1 + sizeof...(Autres)> textes)
{
    using T = typename MembreDArticle<Premier>::Article;
    TTableDBase<T, 2 + sizeof...(Autres)> fichier{&table, 3, nullptr, {}};
    fichier.Colonnes[0] = {{rang, tcdNumerique, 6}};
    TValeurDBase (*const lecteurs[])(const T&) = {TexteMembre<Premier>, TexteMembre<Autres>...};
    for (size_t i = 0; i < textes.size(); ++i)
        fichier.Colonnes[i + 1] = {textes[i], lecteurs[i]};
    return fichier;
}
void EcrireValeur(TFichierDBase& f, const TDescriptionChampDBase& champ, const TValeurDBase& valeur);
// The walk of EcrireTableDeLEtablissement, `remplir` given the current record.
void EcrireArticlesDeTable(TFichierDBase& fichier, const cadre::Table& table, int32_t index,
                           bool (*deLEtablissement)(), void (*remplir)(TFichierDBase& f, const void* article));

template <const auto& Fichier>
void EcrireTableDBase(TFichierDBase& fichier)
{
    using T = typename std::remove_cvref_t<decltype(Fichier)>::Article;
    EcrireArticlesDeTable(fichier, *Fichier.Table, Fichier.Index, Fichier.DeLEtablissement,
                          [](TFichierDBase& f, const void* article) {
                              for (const TColonneDBase<T>& c : Fichier.Colonnes) {
                                  if (c.Valeur == nullptr)
                                      RangCourant(f, *Fichier.Table, Fichier.Index, c.Champ.Nom);
                                  else
                                      EcrireValeur(f, c.Champ, c.Valeur(*static_cast<const T*>(article)));
                              }
                          });
}
// The layout of the file, from its rows.
template <const auto& Fichier>
constexpr auto ChampsTableDBase = [] {
    std::array<TDescriptionChampDBase, Fichier.Colonnes.size()> champs{};
    for (size_t i = 0; i < champs.size(); ++i) {
        // A row count above the rows given would add nameless fields.
        if (Fichier.Colonnes[i].Champ.Nom == nullptr)
            throw "champ sans nom";
        champs[i] = Fichier.Colonnes[i].Champ;
    }
    return champs;
}();
template <const auto& Fichier>
constexpr TFichierExportDBase FichierDeTable(const char* nom)
{
    return {nom, ChampsTableDBase<Fichier>, &EcrireTableDBase<Fichier>};
}

} // namespace exportdbase
