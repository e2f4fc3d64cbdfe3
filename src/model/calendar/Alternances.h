#pragma once

#include "framework/base/Octets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class TFluxAncienFormat;

// The week alternation table ("ALTERNANCE") of every open base: the rhythms of weeks that courses
// follow. The default alternation has the empty code; H, Q, Q1 and Q2 are created with every base.

constexpr int32_t LongueurCodeAlternance = 2;
constexpr uint32_t TailleEnregistrementAlternance = 20;
constexpr uint32_t TailleEnregistrementAlternanceV9 = 16;     // major version 9
constexpr uint32_t TailleEnregistrementAlternanceAncien = 8;  // up to major version 8

// Frequency choices.
constexpr uint8_t FrequenceHebdomadaire = 1;
constexpr uint8_t FrequenceQ1 = 2;
constexpr uint8_t FrequenceQ2 = 4;
constexpr uint8_t FrequenceQ = 6;

#pragma pack(push, 1)
struct TAlternance {
    uint32_t Position;
    uint32_t Ident;
    uint8_t Code[LongueurCodeAlternance + 1]; // length byte, Windows-1252
    uint8_t Reserve1;
    uint32_t Numerateur;
    uint8_t ChoixFrequence;
    TypeDomaineHebdomadaire DomaineAlternance;
};
#pragma pack(pop)
static_assert(sizeof(TAlternance) == 24);

constexpr int32_t IndexAlternanceIdent = 1;
constexpr int32_t IndexAlternancePosition = 2;
constexpr int32_t IndexAlternanceCode = 3;
constexpr int32_t IndexAlternanceNumerateur = 4;
constexpr int32_t IndexAlternanceDomaine = 5;

void InscrireTableAlternances();
void DesinscrireTableAlternances();
TAlternance* HandleAlternances();

void EcrireAlternanceFichier(const TAlternance& alternance, std::span<uint8_t, TailleEnregistrementAlternance> octets);
void LireAlternanceFichier(std::span<const uint8_t, TailleEnregistrementAlternance> octets, TAlternance& alternance);
bool LireAlternances(octets::ByteReader& flux, uint32_t nombre, bool garder, const std::function<void()>& controle = {});
bool LireAlternancesAnciennes(octets::ByteReader& flux, uint32_t nombre, bool garder,
                              const std::function<void()>& controle = {});
void LireAlternancesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre);
// Set by the opening of a base while it repairs what it loads (alternations of the empty code
// then lose their weeks as they are read).
void FixerReparationAuChargement(bool reparer);

// The codes of the protected default alternations (texts of their keys).
std::string CodeAlternanceH();
std::string CodeAlternanceQ();
std::string CodeAlternanceQ1();
std::string CodeAlternanceQ2();

// Finding and reading (record numbers; "kept" routines keep the current record).
bool ChercherAlternanceDIdent(uint32_t ident);
bool ChercherAlternanceDePosition(uint32_t position);
bool ChercherAlternanceDeCode(const std::string& code);
bool ChercherAlternanceParDefaut();
uint32_t IdentAlternanceParDefaut();
uint32_t IdentDAlternance(uint32_t alternance);
uint32_t AlternanceDIdent(uint32_t ident);
bool ExisteAlternanceDIdent(uint32_t ident);
bool AlternanceExiste(uint32_t alternance);
int32_t NombreAlternances();
uint32_t AlternanceCourante();
std::string CodeAlternanceCourante();
std::string CodeAlternance(uint32_t alternance);
uint32_t NumerateurAlternance(uint32_t alternance);
uint8_t ChoixFrequenceAlternanceCourante();
uint8_t ChoixFrequenceAlternance(uint32_t alternance);
TypeDomaineHebdomadaire DomainePeriodesAlternanceCourante();
TypeDomaineHebdomadaire DomainePeriodesAlternance(uint32_t alternance);
bool EstAlternanceProtegee();
// Texts of the current alternation's fields, as the dump writes them.
std::string NumerateurEnTexte();
std::string ChoixFrequenceEnTexte();
std::string DomaineAlternanceEnTexte();
// Walker routine: the current record number added to a sorted list.
bool AjouterAlternanceCouranteALaListe(TListeCardinaux& liste);
// Makes current the alternation that governs a resource (of a genre) in the current course: the
// course's own, or that of the first course-resource relation over the weeks whose precision lists
// the resource.
bool SelectionnerAlternanceDeRessource(int32_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
bool AlternanceCouranteSurCalendrierCloture();
using TRoutineAlternance = std::function<int32_t()>;
int32_t ParcourirAlternances(int32_t index, const TRoutineAlternance& routine);

// Modifiers of the current alternation.
bool ModifierCodeAlternanceCourante(const std::string& code);
bool ModifierNumerateurAlternanceCourante(uint32_t numerateur);
bool ModifierChoixFrequenceAlternanceCourante(uint8_t choix);
bool ModifierDomaineAlternanceCourante(const TypeDomaineHebdomadaire& semaines);
bool ModifierDomaineAlternance(uint32_t alternance, const TypeDomaineHebdomadaire& semaines);

// Creating and deleting.
void InitialiserAlternance(TAlternance& alternance);
bool AjouterAlternance();
bool CreerAlternance(const std::string& code, uint32_t numerateur, uint8_t choix, const TypeDomaineHebdomadaire& semaines);
void CreerAlternancesParDefaut();
bool SupprimerAlternanceCourante(bool forcer);
bool SupprimerAlternances(TListeCardinaux& liste);
void ReattacherAlternanceParDefaut(uint32_t alternance);

// Integrity check and dump.
bool VerifierAlternances(bool reparer, bool signaler);
std::string TracerAlternanceCourante(uint32_t masque, const std::string& suffixe, int32_t largeur);
std::string TracerAlternance(uint32_t alternance, uint32_t masque, const std::string& suffixe, int32_t largeur);

// Merge of the source base's alternations into the current base (the destination). `semainesPartielles`
// is the merge options' partial-weeks flag and `semainesOptions` their weeks.
bool FusionnerAlternances(int32_t baseSource, int32_t baseDestination, uint8_t phase, bool semainesPartielles,
                          const TypeDomaineHebdomadaire& semainesOptions);
