#pragma once

#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/time/Semaines.h"
#include "model/calendar/AnneeScolaire.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TAssociationCardinalDomaine;

// Public holidays of the current base (table "JOURFERIE"): one record per run of whole days, kept in
// date order on index 3. Every grid asks EstJourFerie, so the answer comes from a day set rebuilt
// only when the table changes.

#pragma pack(push, 1)
struct TJourFerie {
    uint32_t Position;
    uint32_t Ident;
    double DateDebut;
    double DateFin; // inclusive
};
#pragma pack(pop)
static_assert(sizeof(TJourFerie) == 24);

constexpr int32_t IndexJourFerieIdent = 1;
constexpr int32_t IndexJourFeriePosition = 2;
constexpr int32_t IndexJourFerieDate = 3;

// File records: 24 bytes from major version 10 (Ident, 4 bytes the table leaves alone, the two
// dates), 16 bytes before (the two dates; before major version 6 counted from 1 January of year 1).
constexpr uint32_t TailleEnregistrementJourFerie = 24;
constexpr uint32_t TailleEnregistrementJourFerieAncien = 16;
constexpr double DecalageDatesAnciennes = 693594;

// Writes Ident and the dates into the record; bytes 4 to 7 are left as they are.
void EcrireEnregistrementJourFerie(const TJourFerie& jour, std::span<uint8_t, TailleEnregistrementJourFerie> octets);
TJourFerie LireEnregistrementJourFerie(std::span<const uint8_t, TailleEnregistrementJourFerie> octets);

// What other subsystems lend the holidays once they are built; each may stay empty.
struct CrochetsJoursFeries {
    // Week arrangements of courses (substitutions, cancellations for a week) between two dates.
    std::function<uint32_t(double debut, double fin)> NombreArrangementsSousDates;
    std::function<void(double debut, double fin)> SupprimerArrangementsSousDates;
    // The calendar place of a place of the week in a week (places of seven days from week 1).
    std::function<int64_t(int32_t place, int32_t semaine)> PlaceCalendaire;
};
VOK_CROCHETS(CrochetsJoursFeries, NombreArrangementsSousDates, SupprimerArrangementsSousDates, PlaceCalendaire);
CrochetsJoursFeries& CrochetsDesJoursFeries();

// The translation context under which older or merged holiday records are recorded.
uint32_t ContexteTranslationJoursFeries();

void InscrireTableJoursFeries();
void DesinscrireTableJoursFeries();

// Over the current base. Record numbers are the engine's (0 is none).
TJourFerie* HandleJoursFeries(); // nil when the current base has no holiday table
uint32_t NombreJoursFeries();
uint32_t CompteurIdentJoursFeries();

bool EstJourFerie(double date);
// Changes whenever the holidays of the current base, or the current base, may have changed (0: no table):
// what is computed from the holidays holds while it stays the same.
uint64_t GenerationJoursFeries();
uint32_t JourFerieContenant(double date);
bool PositionnerSurJourFerie(double date);
bool ChercherJourFerieParDateDebut(double date);
bool ChercherJourFerieParPosition(uint32_t position);
bool JoursFeriesHorsDates(double premiere, double derniere);
// True when the work record overlaps the school year; with `clipper`, cut to it.
bool ClipperJourFerieAnnee(bool clipper);
// True when the place falls on a holiday in one of the weeks; with an association, every (holiday,
// week) met is recorded and the walk goes on.
bool JoursFeriesDansSemaines(int32_t place, const TypeDomaineHebdomadaire& semaines,
                             TAssociationCardinalDomaine* association);
// The engine's walk over the holidays on an index; true when the routine stopped it.
bool PourChaqueJourFerie(int32_t index, const std::function<bool(TJourFerie&)>& routine);

// Changes; each true when the engine accepted.
bool AjouterJourFerie(double debut, double fin);
bool CreerJourFerie(double debut, double fin);
bool AjouterJourFerieCourant();
bool ModifierDatesJourFerie(double debut, double fin); // the current record
bool SupprimerJourFerie();                             // the current record
void SupprimerTousLesJoursFeries();
void CreerJoursFeriesParDefaut();
void ClipperJoursFeries(double premiere, double derniere);
void FusionnerJoursFeriesAdjacents();

// The thirteen national holidays of a year: Easter Sunday and Monday, Ascension, Whit Sunday and
// Monday, 1 January, 1 May, 8 May, 14 July, 15 August, 1 November, 11 November, 25 December.
std::array<double, 13> DatesJoursFeriesNationaux(int32_t annee);
double DatePaques(int32_t annee);
void CalculerJoursFeriesNationaux(bool effacer);
void ProposerCalculJoursFeries(bool donneesManquantes, bool effacer);

// Checks of the current record and of the whole table (the table's check routine).
bool VerifierJourFerieCourant(bool reparer, bool signaler);
bool VerifierJoursFeries(bool reparer, bool signaler);
std::string TracerJourFerieCourant(uint32_t masque, std::string_view suffixe, int32_t largeur);

// Readers of older base files: `nombre` records of the layout of `version`; with `garder` each one
// is clipped to the year and added when it overlaps it. `controle` (the loader's reading check) runs
// after each record, an older record that could not be added having set XiResultat to -2. Answers
// 0, -1 when the bytes run out, or -2 when an older record could not be added.
int32_t LireJoursFeries(octets::ByteReader& flux, uint32_t nombre, bool garder, const TypeVersion& version,
                        const std::function<void()>& controle = {});
int32_t LireJoursFeriesAnciens(octets::ByteReader& flux, uint32_t nombre, bool garder, const TypeVersion& version,
                               const std::function<void()>& controle = {});

// Copies the holidays of the source base into the destination; mode 1 does nothing.
bool FusionnerJoursFeries(int32_t baseSource, int32_t baseDestination, int32_t mode);

// The holidays of the current base as ranges, in date order (the source of the holiday weeks).
std::vector<PlageFeriee> PlagesFeriees();
