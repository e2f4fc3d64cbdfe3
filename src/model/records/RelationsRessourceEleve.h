#pragma once

// Which students belong to which class (genre 2) and to which class parts (genre 3). A student's
// class is its first class membership.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

class TFluxAncienFormat;
struct TListeCardinaux;

#pragma pack(push, 1)
struct TRelationRessourceEleve {
    VOK_MEMBRES_TETE;
    uint8_t GenreRessource; // 2 class, 3 class part
    uint32_t Ressource;
    uint32_t Eleve;
};
#pragma pack(pop)

extern const cadre::Table TableRelationRessourceEleve;

// What the class councils, kept by a later unit, do when a student leaves its class: its council
// entry deleted with what hangs on it, or only detached from the student.
// A student put into a class or part is noted in the log of resource changes, kept by the absences.
struct CrochetsRelationsRessourceEleve {
    std::function<void(uint32_t eleve, bool supprimer)> RetirerEleveDuConseil;
    std::function<void(uint32_t eleve)> NoterModificationEleve;
};
VOK_CROCHETS(CrochetsRelationsRessourceEleve, RetirerEleveDuConseil, NoterModificationEleve);
CrochetsRelationsRessourceEleve& CrochetsDesRelationsRessourceEleve();

void InscrireTableRelationsRessourceEleve();

uint32_t TailleArticleRelationRessourceEleve(uint32_t nombre);
uint32_t NombreDeRelationsRessourceEleve();
bool ChercherRelationRessourceEleve(uint8_t genre, uint32_t ressource, uint32_t eleve);
bool ChercherRelationParGenreEtEleve(uint8_t genre, uint32_t eleve);
uint32_t ClasseDeEleve(uint32_t eleve);
uint32_t ClasseDeEleveCourant();
bool EleveCourantAUneClasse();
bool EleveCourantMembreDeRessource(uint32_t ressource, uint8_t genre);

// The work record under the next Ident; no treatment code.
bool AjouterRelationRessourceEleve();
// Refused before anything is pushed for the class placeholder, an unknown class or part, the part
// placeholder or an unknown student; fails when the membership exists.
bool CreerRelationRessourceEleve(uint32_t ressource, uint32_t eleve, uint8_t genre);
// A class membership takes the student's part memberships with it and deletes (conseil) or
// detaches its council entry; a part membership hands its part's links to their upkeep, which
// unlinks (lien, or a link not made by hand) or makes optional two parts left without a student in
// common.
bool SupprimerRelationRessourceEleveCourante(bool conseil, bool lien);
bool SupprimerRelationRessourceEleve(uint8_t genre, uint32_t ressource, uint32_t eleve, bool conseil);
bool RetirerEleveDeSaClasse(uint32_t eleve, bool conseil);

// The memberships of a resource (genre 2 or 3) or of a student, each current (the membership; the
// student or the resource made current too), taken first: the routine may delete the one visited.
// Stops at the first true answer and gives it.
bool ParcourirElevesDeRessource(uint8_t genre, uint32_t ressource, const std::function<bool()>& routine);
bool ParcourirElevesDeClasse(uint32_t classe, const std::function<bool()>& routine);
bool ParcourirElevesDePartie(uint32_t partie, const std::function<bool()>& routine);
bool ParcourirClassesDeEleve(uint32_t eleve, const std::function<bool()>& routine);
bool ParcourirPartiesDeEleve(uint32_t eleve, const std::function<bool()>& routine);
uint32_t NombreDElevesDeRessource(uint8_t genre, uint32_t ressource);
uint32_t NombreDElevesDeClasse(uint32_t classe);
uint32_t NombreDePartiesDeEleve(uint32_t eleve);
// The students of part 2 that also belong to part 1.
uint32_t NombreDElevesCommunsAuxParties(uint32_t partie1, uint32_t partie2);

// The students' memberships of each listed part go, the council entries by the student management
// preference; their classes and other parts stay.
void RetirerElevesDesParties(const TListeCardinaux& parties);

// A candidate part against one of the student's parts: never with itself; a group holding both, or
// courses of the two at the same time.
bool PartieEnConflit(uint32_t candidate, uint32_t courante);
// The student's class is the part's and none of its other parts is in conflict with it.
bool PeutAffecterEleveAPartie(uint32_t partie, uint32_t eleve);
// The two parts still have a student in common other than this one.
bool PartiesPartagentAutreEleve(uint32_t partie1, uint32_t partie2, uint32_t eleve);
// A class taken after leaving the old one; a part: a student without a class first joins the part's
// class (kept when the part is refused), then the part is refused (with `avertir`, a message says why)
// when another of the student's parts is in conflict with it; once made, the membership links the
// part compulsorily to the student's other parts of the class, is logged and marks the base modified.
// True when the membership was made.
bool AffecterEleveARessource(uint32_t ressource, uint32_t eleve, uint8_t genre, bool avertir);

// Groups of a student: those having one of its classes or parts as a component.
void ListerGroupesDeEleve(uint32_t eleve, TListeCardinaux& groupes);
bool EleveDansGroupe(uint32_t eleve, uint32_t groupe);
bool EleveCourantDansUnGroupe();
bool EleveCourantSansGroupe();
// Each group current; stops at the first true answer.
bool ParcourirGroupesDeEleve(uint32_t eleve, const std::function<bool()>& routine);
uint32_t NombreDeGroupesDeEleve(uint32_t eleve);
uint32_t NombreDeGroupesDeEleveCourant();
// The students of each component in turn, membership and student current.
bool ParcourirElevesDeGroupe(uint32_t groupe, const std::function<bool()>& routine);

// Old single streams: 12 bytes before version 10, the resource an older resource's number and the
// student a student's rank; then current records.
void LireRelationsRessourceEleveFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// Four tests, the first failing one ending the check; nothing can be repaired, the membership goes.
bool VerifierRelationRessourceEleveCourante(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 genre, 4 resource, 5 student.
std::string TracerRelationRessourceEleveCourante(uint64_t champs, const std::string& suffixe = "",
                                                 int32_t indentation = 0, bool recursif = false, bool idents = false);
