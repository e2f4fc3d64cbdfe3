#pragma once

// The components of groups: one record per (group, component) pair, the component a class (genre 2)
// or a class part (genre 3). Every add and delete brings the contract of the group table's current
// record up to date; the walks below reach a group's components, the groups of a component and the
// classes behind a group.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "model/records/ParcoursRessources.h"

#include <cstdint>
#include <functional>
#include <string>

struct RessourcesParGenre;

#pragma pack(push, 1)
struct TRelationGroupeComposante {
    VOK_MEMBRES_TETE;
    uint32_t Groupe;
    uint32_t Composante;
    uint8_t GenreComposante; // 2 class, 3 class part
};
#pragma pack(pop)

extern const cadre::Table TableRelationGroupeComposante;

// The calendar of a group (that of its lowest class, else of its lowest part's class), a class or a part (genres
// 1 to 3); 0 for none, another genre or an unknown record. The table's records stay as they stand.
uint32_t CalendrierDeGenreRessource(uint8_t genre, uint32_t ressource);

void InscrireTableRelationsGroupeComposante();
// The step and use this table adds to the groups' own.
void InscrireCascadesRelationsGroupeComposante();
// The steps and use it adds to the classes' and parts' own.
void InscrireComposantesDansClasses();
void InscrireComposantesDansParties();
void DeclarerTableRelationGroupeComposante(TNetBase& base);

// ---- Seeks and counts ----
void InitialiserRelationGroupeComposanteCourante();
bool ChercherRelationGroupeComposante(uint32_t groupe, uint32_t composante, uint8_t genre);
bool ChercherGroupeDeComposante(uint32_t composante, uint8_t genre, uint32_t groupe);
bool EstComposanteDuGroupe(uint32_t groupe, uint8_t genre, uint32_t composante);
bool EstComposanteDUnGroupe(uint8_t genre, uint32_t composante);
uint32_t NombreDeRelationsGroupeComposante();
uint32_t NombreComposantesDuGroupe(uint32_t groupe);
uint32_t NombreComposantesDuGroupeCourant();
uint32_t NombreComposantesDeGenreDuGroupe(uint8_t genre, uint32_t groupe);
uint32_t NombreClassesDuGroupe(uint32_t groupe);
uint32_t NombreClassesDuGroupeCourant();

// ---- Walks (the first routine answering true stops them; every table moved is put back) ----
// Classes first, then parts, each in record order; the component current in its table; the visit
// carries occurrence 1 and no weeks.
bool ParcourirComposantesDuGroupe(uint32_t groupe, const TRoutineVisite& routine, void* donnees);
bool ParcourirComposantesDuGroupeCourant(const TRoutineVisite& routine, void* donnees);
// The groups having the component, in record order, current in the group table; genres other than 2
// and 3 answer false at once.
bool ParcourirGroupesDeComposante(uint8_t genre, uint32_t composante, const std::function<bool()>& routine);
bool ParcourirGroupesDeComposanteCourante(uint8_t genre, const std::function<bool()>& routine);
// Each class component and the class of each part component, once, in record order, current in the
// class table.
bool ParcourirClassesDuGroupe(uint32_t groupe, const std::function<bool()>& routine);
bool ParcourirClassesDuGroupeCourant(const std::function<bool()>& routine);

// Walk callbacks.
bool AjouterRelationGroupeComposanteCouranteALaListe(TListeCardinaux& liste);
// The groups of the current record of the genre's table (their record numbers, or their ranks in
// name order).
bool AjouterGroupesDeRessourceCouranteALaListe(uint8_t genre, TListeCardinaux& liste);
bool AjouterRangsGroupesDeRessourceCouranteALaListe(uint8_t genre, TListeCardinaux& liste);

// ---- Edits ----
// Refused, nothing pushed, for a genre other than 2 and 3, a missing or placeholder component or
// group. A pair stored already fails.
bool CreerRelationGroupeComposante(uint32_t groupe, uint32_t composante, uint8_t genre);
bool AjouterRelationGroupeComposanteCourante();
bool SupprimerRelationGroupeComposanteCourante(bool forcer);
// The walk form: without force, and the walk goes on.
bool SupprimerRelationGroupeComposanteEnParcours();

// ---- Sets ----
// The group's components into `travail`; whether its classes are all in `classes` and its parts all
// in `parties`.
bool ComposantesDuGroupeIncluses(const TListeCardinaux& classes, const TListeCardinaux& parties, uint32_t groupe,
                                 RessourcesParGenre& travail);
// The groups (the placeholder among them) whose components are exactly the set.
void GroupesDeComposantes(const RessourcesParGenre& ensemble, TListeCardinaux& groupes);
// Whether the current group's (or the group's) components are exactly the set.
bool GroupeCourantAMemesComposantes(const RessourcesParGenre& ensemble);
bool GroupeAMemesComposantes(uint32_t groupe, const RessourcesParGenre& ensemble);


// ---- Membership in the broad sense ----
// The current part, a part linked to it or its class is a component of the group.
bool PartieCouranteAppartientAuGroupe(uint32_t groupe);
bool RessourceAppartientAuGroupe(uint32_t groupe, uint8_t genre, uint32_t ressource);
// The resource or, for a class, one of its parts.
bool RessourceOuSesPartiesAppartiennentAuGroupe(uint8_t genre, uint32_t ressource, uint32_t groupe);
// For a walked group (genre 1; other than `cible` with `sansCible`): whether one of its components,
// or a part of a class component, belongs to the target group in the broad sense.
bool GroupeRecoupeGroupe(uint8_t genre, uint32_t ressource, uint32_t cible, bool sansCible);

// ---- Texts ----
// Classes then parts: "C1, <G1>(12)" with head counts and part form 0.
std::string NomsComposantesDuGroupeCourant(bool avecEffectifs, int32_t formePartie, const std::string& separateur);
std::string NomsComposantesDuGroupe(uint32_t groupe, bool avecEffectifs, int32_t formePartie,
                                    const std::string& separateur);

// ---- Check and dump ----
bool VerifierTableRelationGroupeComposante(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Groupe, 4 Composante, 5 GenreComposante.
std::string TracerRelationGroupeComposanteCourante(uint64_t champs, const std::string& suffixe = "",
                                                   bool recursif = false, bool idents = false,
                                                   int32_t indentation = 0);
