#pragma once

#include "framework/base/Octets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

class TFluxAncienFormat;

// The period table ("PERIODE") of every open base: named stretches of the school year given as week
// sets. Every base holds the full-year period. A period is designated by its record number in the
// current base's table (0 = none); "kept" routines leave the table's current record as it was.

constexpr int32_t LongueurLibellePeriode = 25;
constexpr int32_t LongueurAbreviationPeriode = 2;
constexpr uint32_t TailleEnregistrementPeriode = 76;
constexpr uint32_t TailleEnregistrementPeriodeAncien = 68; // bases before major version 10

#pragma pack(push, 1)
struct TPeriode {
    uint32_t Position;
    uint32_t Ident;
    uint8_t Libelle[LongueurLibellePeriode + 1]; // length byte, Windows-1252
    TypeDomaineHebdomadaire DomainePeriode;
    uint8_t Abreviation[LongueurAbreviationPeriode + 1];
    uint8_t LibelleRacine[LongueurLibellePeriode + 1];
    int32_t Couleur; // red in the low byte
    bool EstCloturee;
    uint8_t Reserve[5];
};
#pragma pack(pop)
static_assert(sizeof(TPeriode) == 80);

constexpr int32_t IndexPeriodeIdent = 1;
constexpr int32_t IndexPeriodePosition = 2;
constexpr int32_t IndexPeriodeDomaineLibelle = 3;
constexpr int32_t IndexPeriodeDomaine = 4;
constexpr int32_t IndexPeriodeLibelle = 5;

// The stored label of the full-year period, in the 8-bit code page, never translated.
extern const char LibelleAnneeCompleteStocke[]; // "  Année Complète" in Windows-1252
// Colours given to periods: first and second semester, first to third trimester, full year, others.
extern const std::array<int32_t, 15> PalettePeriodes;
constexpr int32_t CouleurAnneeComplete = 0x0066CC;

void InscrireTablePeriodes();
void DesinscrireTablePeriodes();
TPeriode* HandlePeriodes(); // nil when the current base has no period table
// The period of record n read into the table's work record; nil when there is none.
TPeriode* PeriodeLue(uint32_t numero);

// File records.
void EcrirePeriodeFichier(const TPeriode& periode, std::span<uint8_t, TailleEnregistrementPeriode> octets);
void LirePeriodeFichier(std::span<const uint8_t, TailleEnregistrementPeriode> octets, TPeriode& periode);
// Reads `nombre` records of the period table from a stream of the base file, in the layout of the
// version being read (EnteteBaseCourante); with `garder`, adds them. `controle` runs after each
// record (the reading check of the loader). False when the stream ends early.
bool LirePeriodes(octets::ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle = {});
bool LirePeriodesAnciennes(octets::ByteReader& flux, uint32_t nombre, bool garder,
                           const std::function<void()>& controle = {});
// The block of an old-format file: `nombre` records in the layout of the version being read, each
// followed by the loader's reading check.
void LirePeriodesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre);

// Finding.
bool ChercherPeriodeAnneeComplete();
uint32_t IdentPeriodeAnneeComplete();
bool EstPeriodeCouranteAnneeComplete();
bool EstDomaineAnneeComplete(const TypeDomaineHebdomadaire& semaines);
bool ChercherPeriodeDIdent(uint32_t ident);
bool ChercherPeriodeDePosition(uint32_t position);
bool ChercherPeriode(const TypeDomaineHebdomadaire& semaines, const std::string& libelle);
uint32_t PeriodeDIdent(uint32_t ident);
uint32_t IdentDePeriode(uint32_t periode);
bool PeriodeExiste(uint32_t periode);
bool ExistePeriodeDIdent(uint32_t ident);
int32_t NombrePeriodes();
uint32_t PeriodeCourante(); // record number of the current period, 0 when none

// Reading fields (texts are UTF-8).
std::string LibellePeriodeCourante();
std::string LibellePeriode(uint32_t periode);
std::string AbreviationPeriodeCourante();
std::string LibelleRacinePeriodeCourante();
std::string CalendriersDePeriode(uint32_t periode);
TypeDomaineHebdomadaire DomaineSemainesPeriode(uint32_t periode);
bool EstClotureePeriodeCourante();
bool EstClotureePeriode(uint32_t periode);
bool EstPeriodeCouranteParDefaut(uint32_t calendrier);
bool EstPeriodeCouranteParDefautRenommee(uint32_t calendrier);
bool EstPeriodeParDefaut(uint32_t periode, uint32_t calendrier);
bool EstPeriodeParDefautRenommee(uint32_t periode, uint32_t calendrier);
void AjouterDomainePeriode(uint32_t periode, TypeDomaineHebdomadaire& semaines);

// Modifiers of the current period; refused for the full-year period.
bool ModifierLibellePeriodeCourante(const std::string& libelle);
bool ModifierLibellePeriode(uint32_t periode, const std::string& libelle);
bool ModifierDomainePeriodeCourante(const TypeDomaineHebdomadaire& semaines);
bool ModifierDomainePeriode(uint32_t periode, const TypeDomaineHebdomadaire& semaines);
bool ModifierAbreviationPeriodeCourante(const std::string& abreviation);
bool ModifierLibelleRacinePeriodeCourante(const std::string& libelle);
bool ModifierCouleurPeriodeCourante(int32_t couleur);
bool ModifierEstClotureePeriodeCourante(bool cloturee);
bool ModifierEstClotureePeriodes(TListeCardinaux& liste, bool cloturee);

// Creating and deleting.
void InitialiserPeriode(TPeriode& periode);
bool AjouterPeriode();
bool CreerPeriode(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier);
bool SupprimerPeriodeCourante(bool forcer);
bool SupprimerPeriode(uint32_t periode);
bool SupprimerPeriodes(TListeCardinaux& liste);
// Walks the list from its last entry; each treated entry is removed from the list.
bool AppliquerAuxPeriodesDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);

// Periods and calendars.
bool PeriodeDansCalendrier(uint32_t periode, uint32_t calendrier);
bool PeriodeCouranteDansCalendrier(uint32_t calendrier);
void RetirerPeriodeDuCalendrier(uint32_t periode, uint32_t calendrier);
void RemplacerPeriodeDansCalendrier(uint32_t ancienne, uint32_t calendrier, uint32_t nouvelle);
int32_t RangPeriodeDansCalendrier(uint32_t calendrier, uint32_t periode);
bool EstPeriodeAnneeCompleteOuPartagee(uint32_t periode);
void AlternancesPropresDePeriode(uint32_t periode, uint32_t calendrier, TListeCardinaux& liste);
uint32_t AlternanceDePeriode(uint32_t periode, uint32_t calendrier);
uint32_t AlternancePeriodeCourante(uint32_t calendrier);

// Week domains.
TypeDomaineHebdomadaire DomaineSemainesCalendrier(const TypeDomaineHebdomadaire& semaines, uint32_t calendrier);
bool CalendrierContientValeur(uint32_t calendrier, int32_t semaine);
bool SemaineDansUnePeriode(int32_t semaine);
bool PeriodeDuCalendrierCommenceSemaine(uint32_t calendrier, int32_t semaine);
bool PeriodeHorsSemaines(int32_t premiere, int32_t derniere);
bool PeriodeCouranteEntreDates(double debut, double fin);
bool PeriodeClotureeHorsDates(double debut, double fin);
bool ListerPeriodesSemainesAB(TListeCardinaux& liste);
TypeDomaineHebdomadaire DomainePeriodesSemainesAB();

// Walks: the routine works on the current period; a non-zero result stops the walk and is answered.
using TRoutinePeriode = std::function<int32_t()>;
int32_t ParcourirPeriodes(int32_t index, const TRoutinePeriode& routine, bool sauver);
// For each period of the current course's calendar (the full year left out when the calendar has
// others) that passes the filter and meets the course's weeks.
int32_t PourChaquePeriode(const TRoutinePeriode& routine, bool sauver, const std::function<bool()>& filtre);
// Routines and filters given to walkers; each works on the current period.
bool FiltrePeriodeCouranteDansCalendrier(uint32_t calendrier);
bool FiltrePeriodeRencontreSemaines(const TypeDomaineHebdomadaire& semaines);
void AjouterDomaineSiCloturee(TypeDomaineHebdomadaire& semaines);
void AjouterDebutsDePlages(TypeDomaineHebdomadaire& semaines);
void AjouterPeriodeCouranteALaListe(TListeCardinaux& liste);
void AjouterPeriodeCouranteSiCloturee(TListeCardinaux& liste);
void AjouterPeriodeCouranteSiPartielle(const TypeDomaineHebdomadaire& semaines, TListeCardinaux& liste);
bool PeriodeCouranteNonCloturee();

// Integrity check and dump.
bool VerifierPeriodes(bool reparer, bool signaler);
std::string TracerPeriodeCourante(uint32_t masque, const std::string& suffixe, int32_t largeur);
std::string TracerPeriode(uint32_t periode, uint32_t masque, const std::string& suffixe, int32_t largeur);

// Merge of the periods of the source base into the current (destination) base's table: with
// `copier`, every period is added or matched; without it, the two bases' periods are compared and a
// mismatch is shown and refused.
bool FusionnerPeriodes(int32_t baseSource, int32_t baseDestination, uint8_t phase, bool copier);
