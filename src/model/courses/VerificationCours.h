#pragma once

// The maintenance of the course table: the dump of a course (one line, and on request the lines of the
// records it names) and the integrity checks that report, repair or delete faulty courses.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What later units answer for the checks and the dump; every member is optional, and a check that
// needs an absent one passes.
struct CrochetsVerificationCours {
    // The class council of the current council course exists.
    std::function<bool()> ConseilDuCoursCourantExiste;
    // The substitution of the current substitute names a normal course that does not fit it (not a
    // placed normal course, a father, or placed outside the substitution's weeks).
    std::function<bool()> SubstitutNonConforme;
    // The group name the GEP services give the course.
    std::function<std::string(uint32_t cours)> NomGroupeGEPCours;
    // The sessions of the current father course generated again; false when that fails.
    std::function<bool()> RegenererSeances;
    // The course handed to the placement in a state, with its extracted flag, weeks and week kind, at its
    // place; it is left the current record.
    std::function<void(uint32_t cours, uint8_t etat, bool extrait, const TypeDomaineHebdomadaire& semaines,
                       uint8_t periode)>
        PlacerCours;
    // Dump lines of the weighting (its Valeur), modality (Libelle) and council president (Nom).
    std::function<std::string(uint32_t ponderation, int32_t indentation)> TracerPonderation;
    std::function<std::string(uint32_t modalite, int32_t indentation)> TracerModalite;
    std::function<std::string(uint32_t president, int32_t indentation)> TracerPresident;
};
VOK_CROCHETS(CrochetsVerificationCours, ConseilDuCoursCourantExiste, SubstitutNonConforme, NomGroupeGEPCours,
             RegenererSeances, PlacerCours, TracerPonderation, TracerModalite, TracerPresident);
CrochetsVerificationCours& CrochetsDeLaVerificationCours();

// ---- Dump -------------------------------------------------------------------------------------------
// Positions 0 to 53 of the course's fields (bit n: position n).
std::string TracerCoursCourant(uint64_t champs, const std::string& texte = "", int32_t indentation = 0,
                               bool idents = false, bool recursif = false);
std::string TracerCours(uint32_t cours, uint64_t champs, const std::string& texte = "", bool recursif = false,
                        bool idents = false, int32_t indentation = 0);

// ---- Checks of the current course: true only when it was right from the start --------------------
bool VerifierCoursCourant(bool corriger, bool signaler);
// Every course in record order; a fault never stops the walk.
bool VerifierTableCours(bool corriger, bool signaler);

bool VerifierCoursTemporaire(bool corriger, bool signaler);
bool VerifierCoursDeposePar(bool corriger, bool signaler);
bool VerifierCoursLibelle(bool corriger, bool signaler);
bool VerifierCoursParente(bool corriger, bool signaler);
bool VerifierCoursDuree(bool corriger, bool signaler);
bool VerifierCoursMatiere(bool corriger, bool signaler);
bool VerifierCoursDiscipline(bool corriger, bool signaler);
bool VerifierCoursSite(bool corriger, bool signaler);
bool VerifierCoursPonderation(bool corriger, bool signaler);
bool VerifierCoursAlternance(bool corriger, bool signaler);
bool VerifierCoursModalite(bool corriger, bool signaler);
bool VerifierCoursCalendrier(bool corriger, bool signaler);
bool VerifierCoursEtatFils(bool corriger, bool signaler);
bool VerifierCoursPereSansFils(bool corriger, bool signaler);
bool VerifierCoursDomainePotentiel(bool corriger, bool signaler);
bool VerifierCoursPlaceNonPlace(bool corriger, bool signaler);
bool VerifierCoursDomaineNonPlace(bool corriger, bool signaler);
bool VerifierCoursPeriodeQ(bool corriger, bool signaler);
bool VerifierCoursDomaineVidePlace(bool corriger, bool signaler);
bool VerifierCoursDomainePlace(bool corriger, bool signaler);
bool VerifierCoursRessources(bool corriger, bool signaler);
bool VerifierCoursFinJournee(bool corriger, bool signaler);
bool VerifierCoursBitRessourceInutilisee(bool corriger, bool signaler);
bool VerifierCoursGroupeGEP(bool corriger, bool signaler);
bool VerifierCoursCoEnseignement(bool corriger, bool signaler);
bool VerifierCoursModeRepartitionReel(bool corriger, bool signaler);
bool VerifierCoursNomsGroupes(bool corriger, bool signaler);
bool VerifierCoursConseil(bool corriger, bool signaler);
bool VerifierCoursPresident(bool corriger, bool signaler);
bool VerifierCoursSubstitutNormal(bool corriger, bool signaler);
bool VerifierCoursSubstitutEtat(bool corriger, bool signaler);
// Outside the chain: no group of a course that is not a son sees two of its teachers without precisions.
bool VerifierCoursGroupesProfesseurs(bool corriger, bool signaler);

// The relations of the current course that share a non-empty group name, sorted; true when any.
bool ChercherNomsGroupesDupliques(std::vector<uint32_t>& relations);
void CorrigerNomsGroupesDupliques(const std::vector<uint32_t>& relations);

// Walk callback: deletes the current course when its kin fields disagree with the father-son records.
int32_t SupprimerCoursDesynchronise();
// Idents 1 to n in the former Ident order; the counter then n + 1.
void RenumeroterCours();

// The course table's check, the precision group-name correction after loading and the conversion
// step that rebuilds the course relations.
void InscrireVerificationCours();
