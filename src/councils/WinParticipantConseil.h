#pragma once

// The participants of the class councils, of five genres: 0 teacher, 1 president, 2 student delegate, 3 parent
// delegate, 4 other participant. A participant is (genre, record number) in memory and (genre, Ident) in the base
// file. Each genre's table unit enters its table here (InscrireGenreParticipant); every routine below dispatches
// to the table of the genre (5 and above, and the unknown genres, behave as "other"), on the current base, and
// answers 0, false or an empty text for an unknown record.

#include "datafile/CadreTables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

namespace GenreParticipantConseil {
constexpr uint8_t Professeur = 0, President = 1, Eleve = 2, ParentDEleve = 3, Autre = 4;
constexpr uint8_t Nombre = 5;
} // namespace GenreParticipantConseil

// A participant read from the combined list of the single stream of older bases (48 or 52 bytes): its kind (0
// president, 1 student delegate, 2 parent delegate, any other other participant), its civility (already a record
// of the base: the placeholder when the stream gave none), its name, function, class (an old resource rank) and
// student as stored.
struct TParticipantFlux {
    uint8_t Genre = 0;
    uint32_t Civilite = 0;
    std::string Nom;
    std::string Fonction;
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    bool Avant8 = false; // the base is older than version 8: a name already there is taken rather than refused
};

// What a genre's table unit enters: its table, the name of a record, its civility (0 none), and the record
// a participant of the old stream becomes (0 when it cannot be made nor found).
struct TGenreParticipant {
    const cadre::Table* Table = nullptr;
    std::string (*Nom)(uint32_t numero) = nullptr;
    uint32_t (*Civilite)(uint32_t numero) = nullptr;
    uint32_t (*CreerDepuisFlux)(const TParticipantFlux& participant) = nullptr;
};
void InscrireGenreParticipant(uint8_t genre, const TGenreParticipant& description);
// The teachers, genre 0.
void InscrireParticipantsConseil();

// The genre's table: 0 to 3 as they are, any other value the other participants' table; null while its unit is
// not entered.
const cadre::Table* TableDeGenreParticipant(uint8_t genre);
uint32_t IdentParticipant(uint8_t genre, uint32_t participant);
uint32_t ParticipantDIdent(uint8_t genre, uint32_t ident);
bool ChercherParticipantParIdent(uint8_t genre, uint32_t ident);
bool LireParticipant(uint8_t genre, uint32_t participant);
bool ExisteParticipant(uint8_t genre, uint32_t participant);
bool ExisteParticipantDIdent(uint8_t genre, uint32_t ident);
// The labels, names and civilities ignore the high bit of the genre; a genre without label gives "".
std::string LibelleGenreParticipant(uint8_t genre);
std::string NomParticipantCourant(uint8_t genre);
std::string NomDeParticipant(uint8_t genre, uint32_t participant);
// The civility label; none for the teachers and the student delegates.
std::string CiviliteParticipantCourant(uint8_t genre);
// The civility label, a blank and the name ("" for an unknown participant).
std::string CiviliteEtNomDeParticipant(uint8_t genre, uint32_t participant);
// The dump of a participant of genre 1 to 4 (nothing for a teacher); an unknown one:
// "%*sParticipantConseil N°%d du genre '%s' inconnu".
std::string TracerParticipantCourant(uint8_t genre, uint64_t champs, const std::string& suffixe = "",
                                     int32_t indentation = 0, bool recursif = false, bool idents = false);
std::string TracerParticipant(uint8_t genre, uint32_t participant, uint64_t champs, const std::string& suffixe = "",
                              int32_t indentation = 0, bool recursif = false, bool idents = false);

// What each record of the combined list of participants of an old stream became, by its rank from 1: its genre and
// record, or nothing (a record skipped). The convocations of the stream name their participants by these ranks.
struct TRangParticipantFlux {
    uint8_t Genre = 0;
    uint32_t Numero = 0; // 0: the record was skipped
};
using TRangsParticipantsFlux = std::vector<TRangParticipantFlux>;
constexpr uint32_t TailleParticipantFluxAvant9 = 48;
constexpr uint32_t TailleParticipantFlux = 52;
// Reads `nombre` records of the combined list (the presidents' section of the stream or the participants'), each
// made a participant of its genre by that genre's unit; with `rangs`, the rank of each record read is noted
// there. A record no unit can make stops the load; without `ajouter` the records are passed over.
void LireParticipantsConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, TRangsParticipantsFlux* rangs,
                                   bool ajouter);
