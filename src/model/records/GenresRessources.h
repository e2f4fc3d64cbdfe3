#pragma once

// The genre dispatch: the genre of a timetable resource chooses its table (teachers, groups, classes,
// class parts, rooms), the extended genre adds students and guardians. The routines that choose a
// table or a label ignore bit 7 of the byte; occurrence counts, relation tests and walk callbacks
// take the byte as it stands, so that for them a value with bit 7 set is no genre.

#include "framework/base/Crochets.h"
#include "model/records/ParcoursRessources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TArrayOfCardinal;
namespace cadre {
struct Table;
}

enum class TGenreRessource : uint8_t { Professeur = 0, Groupe = 1, Classe = 2, PartieDeClasse = 3, Salle = 4 };
enum class TGenreRessourceEx : uint8_t {
    Professeur = 0,
    Groupe = 1,
    Classe = 2,
    PartieDeClasse = 3,
    Salle = 4,
    Eleve = 5,
    Responsable = 6,
};
constexpr uint8_t Octet(TGenreRessource g) { return uint8_t(g); }
constexpr uint8_t Octet(TGenreRessourceEx g) { return uint8_t(g); }

// The display name of the current student, given by the students' operations once built (the students'
// and the guardians' tables and the guardians' names are read from their units).
struct CrochetsGenresRessources {
    std::function<std::string()> NomEleveCourant;
};
VOK_CROCHETS(CrochetsGenresRessources, NomEleveCourant);
CrochetsGenresRessources& CrochetsDesGenresRessources();

// ---- Dispatch (bit 7 ignored) ----
const cadre::Table* DescriptionDeGenreRessource(uint8_t genre);
void* TableDeGenreRessource(uint8_t genre);
// Gives the walks of resources their tables.
void InscrireGenresRessources();
uint32_t IdentRessource(uint8_t genre, uint32_t ressource);
uint32_t RessourceDIdent(uint8_t genre, uint32_t ident);
bool RessourceExiste(uint8_t genre, uint32_t ressource);
bool ExisteRessourceDIdent(uint8_t genre, uint32_t ident);
uint32_t RessourceSansNom(uint8_t genre);
bool ChercherRessourceSansNom(uint8_t genre);
// For genre 0 with `avecNonDesigne`, the "non désigné" teacher counts too.
bool EstRessourceSansNomCourante(uint8_t genre, bool avecNonDesigne);
// 3 for the five tables, 0 otherwise.
int32_t IndexNomDeGenre(uint8_t genre);
// Positions in the name index, from 1; callers pass genres 0 to 4 only.
uint32_t RessourceALaPosition(uint8_t genre, uint32_t position);
uint32_t PositionRessourceCourante(uint8_t genre);
uint32_t PositionDeRessource(uint8_t genre, uint32_t ressource);
// The translated label, and the untranslated name of exports and traces; "???" for no genre.
std::string LibelleGenreRessource(uint8_t genre);
std::string NomDeGenreRessource(uint8_t genre);
// The byte as it stands: the teacher's or room's count for 0 and 4, 1 otherwise.
uint32_t NombreDOccurencesRessourceCourante(uint8_t genre);
// 0 for an unknown record.
uint32_t NombreDOccurencesRessource(uint8_t genre, uint32_t ressource);

// ---- Extended genres (bit 7 ignored) ----
// Genres 0 to 4 unchanged; anything else 0.
TGenreRessourceEx GenreExDeGenreRessource(uint8_t genre);
const cadre::Table* DescriptionDeGenreRessourceEx(uint8_t genre);
void* TableDeGenreRessourceEx(uint8_t genre);
uint32_t IdentRessourceEx(uint8_t genre, uint32_t ressource);
uint32_t RessourceExDIdent(uint8_t genre, uint32_t ident);
bool RessourceExExiste(uint8_t genre, uint32_t ressource);
bool ExisteRessourceExDIdent(uint8_t genre, uint32_t ident);
// Empty for no extended genre.
std::string LibelleGenreRessourceEx(uint8_t genre);
// The display name of the current record of the genre's table: a teacher's full name in `forme`, a
// class part's name in form `option`, the name of the others; empty for no extended genre.
std::string NomRessourceExCourante(uint8_t genre, int32_t forme, int32_t option);
// The same for a record, the table put back; empty when it is unknown.
std::string NomRessourceEx(uint8_t genre, uint32_t ressource, int32_t forme, int32_t option);

// ---- Relations between resources (the byte as it stands) ----
bool GenresIncompatibles(uint8_t a, uint8_t b);
// Symmetric: equal resources, a group and one of its components, a class and one of its parts, two
// linked parts, two rooms in a room relation either way.
bool RessourcesLiees(uint8_t genreA, uint32_t a, uint8_t genreB, uint32_t b);
// Whether resource a includes resource b.
bool RessourceContientRessource(uint8_t genreA, uint32_t a, uint8_t genreB, uint32_t b);

// ---- Walk callbacks ----
bool RessourceAOccurrencesMultiples(const TVisiteRessource& visite);
bool SalleAOccurrencesMultiples(const TVisiteRessource& visite);
// `Donnees` points to the genre whose placeholder is left out.
bool RessourceNonSansNom(const TVisiteRessource& visite);

// ---- Resource tables ----
// A growable array of (record, genre) pairs, by a fixed step: no order, repeats allowed.
class TTableRessources {
public:
    explicit TTableRessources(uint32_t pas);
    ~TTableRessources();
    TTableRessources(const TTableRessources&) = delete;
    TTableRessources& operator=(const TTableRessources&) = delete;

    void Vider();
    void Ajouter(uint32_t ressource, uint8_t genre);
    void AjouterTable(const TTableRessources& autre);
    // No range check: the caller keeps the index below Nombre().
    uint32_t Ressource(uint32_t index) const { return FRessources[index]; }
    uint8_t Genre(uint32_t index) const { return FGenres[index]; }
    uint32_t Nombre() const { return FNombre; }
    uint32_t Capacite() const { return FCapacite; }

private:
    uint32_t FPas;
    uint32_t FNombre = 0;
    uint32_t FCapacite = 0;
    std::unique_ptr<uint32_t[]> FRessources;
    std::unique_ptr<uint8_t[]> FGenres;
};

// Seven growable arrays of record numbers, one per extended genre.
class TTableauxRessourcesEx {
public:
    TTableauxRessourcesEx();
    ~TTableauxRessourcesEx();
    TTableauxRessourcesEx(const TTableauxRessourcesEx&) = delete;
    TTableauxRessourcesEx& operator=(const TTableauxRessourcesEx&) = delete;

    // Bit 7 ignored; values above 6 must not be passed.
    TArrayOfCardinal& TableauRessourcesEx(uint8_t genre);

private:
    std::unique_ptr<TArrayOfCardinal> FTableaux[7];
};
