#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "settings/Sites.h"

// The travel table of each base (table "TRAJETSITE"): how long it takes to go from one site to
// another. A travel is directed; a pair of sites without a record cannot be travelled. Sites are
// record numbers of the site table in memory and their Ident in the base file; durations are days.
#pragma pack(push, 1)
struct TTrajetSite {
    uint32_t Position; // slot in the base file read or written last
    int32_t Ident;
    uint32_t SiteA;
    uint32_t SiteB;
    double DureeTrajet;
};
#pragma pack(pop)

// Index 0 of the record engine gives the record-number order.
constexpr int32_t IndexTrajetNumero = 0;
constexpr int32_t IndexTrajetIdent = 1;
constexpr int32_t IndexTrajetSites = 3;         // (SiteA, SiteB), unique; 2 is the file slot
constexpr int32_t IndexTrajetSitesInverses = 4; // (SiteB, SiteA)

void InscrireTableTrajetsSites();
void DesinscrireTableTrajetsSites();
uint32_t ContexteTranslationTrajetsSites();

// Travels of a base file of the old format: 12 bytes (the two sites by their rank in the old site
// block, whole minutes) before 10, the 16-byte record before 13, the 24-byte one after. Reads
// `nombre` of them into the current base, after its sites; a travel whose sites are not known is left
// out and counted.
uint32_t TailleTrajetAncienFormat(const TypeVersion& version);
void LireTrajetsAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre);

// Over the current base; 0 is nil.
TTrajetSite* HandleTrajetsSites(); // nil when the current base has no travel table
int32_t NombreDeTrajets();
// Both sites must exist and differ; false also when the pair already has a travel.
bool CreerTrajet(uint32_t siteA, uint32_t siteB, double duree);
// From the site at the cursor of the site table to every other site and back; existing pairs stay.
void CreerTrajetsDuSite();
void CreerTousLesTrajets();
// Makes the travel from A to B current; true when it exists.
bool ChercherTrajet(uint32_t siteA, uint32_t siteB);
bool ModifierDureeTrajet(uint32_t trajet, double duree);
bool SupprimerTrajet(uint32_t trajet);
// Every travel from the site, then every travel to it, with the travel at the cursor; stops at the
// first non-zero answer and gives it back.
using TRoutineTrajet = std::function<int32_t(uint32_t trajet, void* donnees)>;
int32_t ParcourirTrajetsDuSite(uint32_t site, const TRoutineTrajet& routine, void* donnees);
// Deletes every travel from or to the site (before the site itself goes).
void SupprimerTrajetsDuSite(uint32_t site);
// The duration shown as durations are; empty when the travel does not exist.
std::string TexteDureeTrajet(uint32_t trajet);

// The check of the table: every travel must join two known, different sites. When repairing, a
// travel that fails is deleted; when reporting, each fault is shown. True when every travel passed.
bool VerifierTrajetsSites(bool reparer, bool signaler);

// Trace lines. Fields (bits): 0 record number, 1 position, 2 Ident, 3 SiteA, 4 SiteB, 5 DureeTrajet.
// `parIdent` writes the sites' Ident instead of their record numbers; `imbriques` adds the dumps of
// both sites on the following lines.
constexpr uint8_t ChampsTrajetTous = 0x3F;
std::string TracerTrajetSiteCourant(uint8_t champs, const std::string& commentaire, int32_t indentation,
                                    bool imbriques, bool parIdent);
std::string TracerTrajetSite(uint32_t trajet, uint8_t champs, const std::string& commentaire,
                             int32_t indentation, bool imbriques, bool parIdent);

// The list of the sites page: one row for every ordered pair of different sites, sorted by the
// names of site A then site B. Rebuilt from scratch by ConstruireListeTrajets.
#pragma pack(push, 1)
struct TLigneTrajet {
    uint8_t NomSiteA[LongueurNomSite + 1]; // length-prefixed Windows-1252
    uint8_t NomSiteB[LongueurNomSite + 1];
    bool Existe;
    uint32_t Trajet;    // when Existe
    double DureeTrajet; // when Existe
};
#pragma pack(pop)
constexpr int32_t IndexLigneTrajetNoms = 1;

void ConstruireListeTrajets();
int32_t NombreLignesTrajets();
TLigneTrajet* HandleListeTrajets(); // nil before the first build
void DetruireListeTrajets();
