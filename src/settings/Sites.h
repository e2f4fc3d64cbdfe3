#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/time/Semaines.h"

class TFluxAncienFormat;

// Site management of a base: its switch and change rules (a block of the parameters record) and the
// file records of the site and travel tables.

constexpr int TailleParametresSites = 40;
constexpr int32_t CouleurSiteParDefaut = 12632256; // light grey 0xC0C0C0
constexpr int LongueurNomSite = 30;

struct TypeParametresSites {
    uint8_t ModeSites = 0; // 0 off, 1 change at any time, 2 change only at the pauses
    bool Pause1Active = true;
    int32_t PlacePause1 = 1;
    bool Pause2Active = false;
    int32_t PlacePause2 = 1;
    bool Pause3Active = false;
    int32_t PlacePause3 = 1;
    int32_t Reserve = 0;
    int32_t MaxChangementsProfesseurs = 3;
    int32_t MaxChangementsClasses = 3;

    bool operator==(const TypeParametresSites&) const = default;
};

void EcrireImageParametresSites(const TypeParametresSites& bloc, std::span<uint8_t, TailleParametresSites> image);
void LireImageParametresSites(std::span<const uint8_t, TailleParametresSites> image, TypeParametresSites& bloc);

// The block brought to another grid when a base is converted: each pause's place goes through
// `convertir` (the destination's count of steps for a count of the source's) and stays within 1 and
// the destination's places per day less one.
void ConvertirParametresSites(TypeParametresSites& bloc, const std::function<uint32_t(uint32_t)>& convertir,
                              uint32_t placesParJour);

// The block of a base being created, for P places a day.
TypeParametresSites ParametresSitesNouvelleBase(int32_t placesParJour);

// File records of the tables. Names are Windows-1252 bytes as stored (at most 30).
constexpr int TailleEnregistrementSite = 40;
constexpr int TailleEnregistrementTrajet = 24;
constexpr int TailleEnregistrementTrajetAncien = 16; // bases before version 13

struct EnregistrementSite {
    int32_t Ident = 0;
    std::string Nom;
    int32_t Couleur = CouleurSiteParDefaut;

    bool operator==(const EnregistrementSite&) const = default;
};

struct EnregistrementTrajet {
    int32_t Ident = 0;
    int32_t IdentSiteA = 0;
    int32_t IdentSiteB = 0;
    double DureeTrajet = 0; // days

    bool operator==(const EnregistrementTrajet&) const = default;
};

void EcrireEnregistrementSite(const EnregistrementSite& site, std::span<uint8_t, TailleEnregistrementSite> octets);
EnregistrementSite LireEnregistrementSite(std::span<const uint8_t, TailleEnregistrementSite> octets);
void EcrireEnregistrementTrajet(const EnregistrementTrajet& trajet, std::span<uint8_t, TailleEnregistrementTrajet> octets);
// `ancien`: the 16-byte record of bases before version 13, whose duration is whole minutes.
EnregistrementTrajet LireEnregistrementTrajet(std::span<const uint8_t> octets, bool ancien);

// The site table of each base (table "SITE"): the record in memory, declared for every base once
// InscrireTableSites has run. Names in memory are length-prefixed Windows-1252, compared in the
// French order.
#pragma pack(push, 1)
struct TSite {
    uint32_t Position; // slot in the base file read or written last
    int32_t Ident;
    uint8_t Nom[LongueurNomSite + 1];
    int32_t Couleur;
};
#pragma pack(pop)

// Index 0 of the record engine gives the record-number order; 2 is the file slot.
constexpr int32_t IndexSiteNumero = 0;
constexpr int32_t IndexSiteIdent = 1;
constexpr int32_t IndexSiteNom = 3;

// Both site tables are registered with the base declarations when the program starts; these let a
// caller register or withdraw them again.
void InscrireTableSites();
void DesinscrireTableSites();

// The context under which merges and conversions record what a site of another base became.
uint32_t ContexteTranslationSites();

// Sites of a base file of the old format: 31 bytes (the name) before 8.5, 36 bytes (the name, a
// spare byte, the colour) before 10, the 40-byte record after. Reads `nombre` of them into the
// current base: before 10 each gets a new Ident, or stands for the site of the same name; its rank in
// the block (from 1) is recorded under ContexteTranslationSites for the references that follow.
uint32_t TailleSiteAncienFormat(const TypeVersion& version);
void LireSitesAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre);

// Courses and rooms carry a site; their tables fill these when they are built, and until then a
// course has no site and no room. Every member is optional.
struct CrochetsSites {
    // The own site of the course at the cursor of the course table (0 when none).
    std::function<uint32_t()> SitePropreDuCoursCourant;
    // The rooms of the course at the cursor over the weeks, in its order: calls the routine for each
    // and stops at the first non-zero answer, which it gives back (0 when none).
    std::function<uint32_t(const TypeDomaineHebdomadaire& semaines, const std::function<uint32_t(uint32_t salle)>& routine)>
        ParcourirSallesDuCoursCourant;
    // A room's own site, and the site of its room group (0 when none).
    std::function<uint32_t(uint32_t salle)> SiteDeSalle;
    std::function<uint32_t(uint32_t salle)> SiteDuGroupeDeSalles;
    // The courses of a resource (genre, record): calls the routine with each course at the cursor of
    // the course table and the weeks it takes.
    std::function<void(int32_t genre, uint32_t ressource,
                       const std::function<void(const TypeDomaineHebdomadaire& semaines)>& routine)>
        ParcourirCoursDeRessource;
    // Before a site is deleted: its courses lose their site, its rooms go to the default site.
    std::function<void(uint32_t site)> RetirerSiteDesCours;
    std::function<void(uint32_t site, uint32_t siteParDefaut)> DeplacerSallesDuSite;
};
VOK_CROCHETS(CrochetsSites, SitePropreDuCoursCourant, ParcourirSallesDuCoursCourant, SiteDeSalle,
             SiteDuGroupeDeSalles, ParcourirCoursDeRessource, RetirerSiteDesCours, DeplacerSallesDuSite);
CrochetsSites& CrochetsDesSites();

constexpr int32_t GenreSalle = 4;

// Over the current base; record numbers are those of the record engine (0 is nil). Names are UTF-8.
TSite* HandleSites(); // nil when the current base has no site table
int32_t NombreDeSites();
std::string NomDuSite(uint32_t site);            // empty when not found; the cursor is kept
uint32_t SiteDIdent(int32_t ident);              // 0 when none; the cursor is kept
uint32_t SiteParDefaut();                        // 0 when absent
std::string NomSiteParDefaut();
bool CreerSite(const std::string& nom, int32_t couleur = CouleurSiteParDefaut); // false when the name is used
bool RenommerSite(const std::string& nom); // the site at the cursor; false for the default site or a used name
bool SiteExiste(uint32_t site);       // the cursor is kept
int32_t IdentDuSite(uint32_t site);   // 0 when none; the cursor is kept
int32_t CouleurDuSite(uint32_t site); // 0 when none; the cursor is kept
bool EstSiteParDefaut();              // the site at the cursor
bool ChangerCouleurSite(int32_t couleur); // the site at the cursor
// Deletes the site at the cursor; the default site only when forced. Its courses lose their site,
// its rooms go to the default site and every travel from or to it is deleted first.
bool SupprimerSite(bool force);

// Calls the routine for every site in the order of the index (the site is at the cursor meanwhile);
// true when a routine answered true, which stops the walk.
bool ParcourirSites(int32_t index, TXiRoutine routine, void* donnees);
std::string NomDuSiteCourant();
int32_t CouleurDuSiteCourant();

// The site of the course at the cursor of the course table: its own, else the site of the first of
// its rooms over the weeks that has one; 0 when none.
uint32_t SiteDuCours(const TypeDomaineHebdomadaire& semaines);
// The sites where the courses of a resource take place, without nil and without repeats.
void SitesDeRessource(int32_t genre, uint32_t ressource, std::vector<uint32_t>& sites);

// Trace lines. Fields (bits): 0 record number, 1 position, 2 Ident, 3 Nom, 4 Couleur.
constexpr uint8_t ChampsSiteTous = 0x1F;
std::string TracerSiteCourant(uint8_t champs, const std::string& commentaire, int32_t indentation);
std::string TracerSite(uint32_t site, uint8_t champs, const std::string& commentaire, int32_t indentation);
