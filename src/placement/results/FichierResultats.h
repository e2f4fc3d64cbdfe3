#pragma once

// The result files of the multi-calculation (".RES"): for every timetable computed, its failed courses,
// gaps, isolated courses and free half-days, with the nine criterion values it was computed with. The
// program keeps one table of results read from such a file, sorted by two chosen figures, which the
// results window shows, prunes and writes back whole or in part.
//
// Layout, little-endian: the magic 0x0000FFFD; a 64-byte header (version 13, 0, 5, places per day,
// days, hour steps per day, the record count at offset 12, the origin at offset 62: 1 written by the
// multi-calculation, 0 by the results window); the base's path as a length byte and 255 characters;
// start, end and step of the nine criteria; then 88-byte records of 22 signed values.

#include "placement/results/WinResul.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace resultats {
constexpr uint32_t Magie = 0xFFFD;
constexpr uint16_t Version = 13;
constexpr uint16_t VersionMinimale = 6;
constexpr size_t TailleEntete = 64;
constexpr size_t TailleChemin = 256;
constexpr size_t TaillePlages = 108;
constexpr size_t TailleEnregistrement = 88;
constexpr size_t DebutEnregistrements = 4 + TailleEntete + TailleChemin + TaillePlages; // 432
constexpr size_t PositionNombre = 4 + 12;                                              // the record count
constexpr uint16_t OrigineFenetre = 0, OrigineMultiCalcul = 1;
// A multi-calculation makes at most this many timetables; a file never holds more records.
constexpr uint32_t NombreMaximal = 0xFFFF;
} // namespace resultats

// Indexes of a result: 0 failed courses (1 simple + 2 complex), 3 and 4 gaps of teachers and classes,
// 5 and 6 isolated courses of teachers and classes, 7 free half-days of teachers (as stored: the
// results show half of it), 8, 9 and 10 teachers' gaps of half an hour, one hour and longer, 11 and 12
// teachers with two or three and with four or more free half-days, 13 to 21 criteria 1 to 9.
constexpr size_t NombreValeursResultat = 22;
using TValeursResultat = std::array<int32_t, NombreValeursResultat>;
constexpr size_t IndexDemiJournees = 7;
constexpr size_t IndexPremierCritere = 13;

// Start, end and step of criteria 1 to 9, in that order.
using TPlagesCriteres = std::array<int32_t, 27>;

// The sort criteria, by number: the names of the results list's columns.
constexpr int32_t NombreCriteresResultat = 11;
namespace CritereResultat {
constexpr int32_t Echecs = 0, EchecSimple = 1, EchecComplexe = 2, TrousP = 3, TrousDemih = 4, Trous1h = 5,
                  TrousPlus1h = 6, IsolesP = 7, DemiJournee = 8, TrousC = 9, IsolesC = 10;
}
const std::array<std::string_view, NombreCriteresResultat>& NomsCriteresResultat();
// The position of a name among the eleven (compared on its first 30 characters); -1 for none.
int32_t NumeroCritereResultat(std::string_view nom);
// The index of a result that a criterion reads (a number outside 0 to 10 reads index 0).
size_t IndexCritereResultat(int32_t critere);
// The free half-days the results show: half the stored count.
inline int32_t DemiJourneesAffichees(const TValeursResultat& v)
{
    return v[IndexDemiJournees] / 2;
}
// The value of a criterion for a result; the free half-days count down (the most first in an ascending
// sort); -1 gives 0. In 64 bits: no stored value can take the key out of range.
int64_t ValeurCritereResultat(const TValeursResultat& v, int32_t critere);
// The counts of a result (failures, gaps, isolated courses, half-days: indexes 0 to 12) are never negative.
constexpr size_t NombreComptesResultat = IndexPremierCritere;

struct TResultatCalcul {
    TValeursResultat Valeurs{};
    int64_t Cle1 = 0;
    int64_t Cle2 = 0;
    uint32_t Numero = 0; // record number, in the order of reading (the order of equal keys)
};

// The grid dimensions a header records.
struct TDimensionsResultats {
    uint16_t PlacesParJour = 0;
    uint16_t Jours = 0;
    uint16_t PasHorairesParJour = 0;
};
// Those of the current base.
TDimensionsResultats DimensionsResultatsBase();

// The first 432 bytes of a file.
std::string OctetsEnteteResultats(const TDimensionsResultats& dimensions, uint32_t nombre, uint16_t origine,
                                  std::string_view cheminBase, const TPlagesCriteres& plages);
void AjouterOctetsResultat(std::string& octets, const TValeursResultat& valeurs);

// The program's table of results.
class TTableResultats {
public:
    std::string CheminBase; // of the base the results were computed on (at most 255 characters)
    TPlagesCriteres Plages{};
    // The sort criteria, and whether the last reading went to its end.
    TEtatResultatsCalcul Etat;

    void Vider();
    // Appended with its keys, then sorted in.
    uint32_t Ajouter(const TValeursResultat& valeurs);
    size_t Nombre() const { return FLignes.size(); }
    // In the order of the sort.
    const TResultatCalcul& Ligne(size_t rang) const { return FLignes[rang]; }
    const std::vector<TResultatCalcul>& Lignes() const { return FLignes; }
    // The rank of a record number; Nombre() when absent.
    size_t RangDe(uint32_t numero) const;
    void Supprimer(const std::vector<uint32_t>& numeros);
    // Flags 2 recompute key 1 and 4 key 2 from the criteria given, which become the sort's; nothing
    // without either.
    void Retrier(uint32_t drapeaux, int32_t critere1, int32_t critere2);

private:
    void Trier();
    std::vector<TResultatCalcul> FLignes;
    uint32_t FDernierNumero = 0;
};

enum class LectureResultats : uint8_t {
    Lue,
    Illisible,      // missing or unreadable file
    MauvaiseVersion, // not a result file, or older than version 6
    Tronquee,       // shorter than its header announces
    HorsBornes,     // a result holds a negative count
};
// Fills the table from the bytes; anything but Lue leaves it empty.
LectureResultats LireOctetsResultats(std::string_view octets, TTableResultats& table);

// The file of results the program works on (the results window's), and whether it was changed.
struct TFichierResultatsCourant {
    std::filesystem::path Chemin;
    bool Charge = false;
    bool Modifie = false;
};

// The table of results and the current file as a context holds them (its Fenetres.ResultatsCalcul, passed from
// one base's context to the next with the windows' state); a context that holds none reads empty ones.
struct TResultatsCalcul {
    TTableResultats Table;
    TFichierResultatsCourant Fichier;
};
struct TContextePlacement;
TResultatsCalcul& ResultatsCalcul(TContextePlacement& contexte);
TTableResultats& TableResultats(TContextePlacement& contexte);
const TTableResultats& TableResultats(const TContextePlacement& contexte);
TFichierResultatsCourant& FichierResultatsCourant(TContextePlacement& contexte);

// Reads the file into the table and says what went wrong (French messages, OK button): a file that
// cannot be read, or is shorter than its header announces, is named; one holding a negative count is
// named with that reason; any other table left empty after it is followed by the refusal of its version. A failed open keeps the table of the previous reading.
LectureResultats LireFichierResultats(TContextePlacement& contexte, const std::filesystem::path& fichier);
// The file read as the current one, sorted by the two keys of the results window; one that cannot be
// read (told as above) leaves no current file. True when read.
bool OuvrirFichierResultats(TContextePlacement& contexte, const std::filesystem::path& fichier);
// The former file kept under the same name with ".OLD".
std::filesystem::path CheminAncienResultats(const std::filesystem::path& fichier);
// Writes the rows given (every row of the table in the order of its sort, or a selection in its order)
// through the durable writer, the former file kept as ".OLD"; the base path and ranges written are those
// read from the file. A failure is told to the user and answers false.
bool EcrireResultats(const TTableResultats& table, const std::filesystem::path& fichier,
                     const std::vector<const TResultatCalcul*>& lignes);
// The whole table, then the current file is no longer modified.
bool EcrireFichierResultats(TContextePlacement& contexte);
bool EcrireSelectionResultats(TContextePlacement& contexte, const std::vector<uint32_t>& numeros);

// Why a name typed for a result file is refused (empty when it may be used): one of \ / : * ? " < > |
// or a control character, or a name of "." or "..".
std::string RefusNomResultats(std::string_view nom);

// The start-up step of the results: the windows' state at its start, an empty table and no current file.
void InitialiserFichierResultats(TContextePlacement& contexte);
