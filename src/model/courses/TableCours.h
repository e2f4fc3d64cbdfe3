#pragma once

// The course table of each base ("COURS"): its declaration with the base file and its layouts by
// version, the numbering of courses, lookups and accessors, creation, the setters every other unit
// calls, structure changes and the deletion with its cascade.

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"
#include "model/records/Cours.h"

#include <cstdint>
#include <functional>

extern const cadre::Table TableCours;

// What later units give the course table; every member is optional.
struct CrochetsTableCoursExterne {
    // The weightings and modalities of the forecast: record number of an Ident, Ident of a record
    // number (0 when unknown), and the default one.
    std::function<uint32_t(uint32_t ident)> PonderationDIdent;
    std::function<uint32_t(uint32_t ponderation)> IdentPonderation;
    std::function<uint32_t()> PonderationParDefaut;
    std::function<uint32_t(uint32_t ident)> ModaliteDIdent;
    std::function<uint32_t(uint32_t modalite)> IdentModalite;
    std::function<uint32_t()> ModaliteParDefaut;
    // The council presidents: record number of an Ident, Ident of a record number, existence.
    std::function<uint32_t(uint32_t ident)> PresidentConseilDIdent;
    VOK_ATTEND(PresidentConseilDIdent, "councils/", "les conseils de classe");
    std::function<uint32_t(uint32_t president)> IdentPresidentConseil;
    VOK_ATTEND(IdentPresidentConseil, "councils/", "les conseils de classe");
    // Whether the current course may print its sessions in one block.
    std::function<bool()> ImpressionMonoBlocPossible;
    // After the weighting of the current course changed over the weeks (occupation, compaction,
    // sort keys, resources), and after its calendar changed (weeks displayed).
    std::function<void(const TypeDomaineHebdomadaire& semaines)> ApresPonderation;
    std::function<void()> ApresCalendrier;
    // A state of 0 or 4 given to the current course: its substitutes and cancellations.
    std::function<void()> ApresEtatNonPlace;
    // A course of a status other than teaching withdrawn from the weekly timetable over weeks 1 to 52.
    std::function<void(uint32_t cours)> RetirerCoursDesSemaines;
    // The effective alternation of the current course.
    std::function<uint32_t()> AlternanceEffective;
};
VOK_CROCHETS(CrochetsTableCoursExterne, PonderationDIdent, IdentPonderation, PonderationParDefaut, ModaliteDIdent,
             IdentModalite, ModaliteParDefaut, PresidentConseilDIdent, IdentPresidentConseil,
             ImpressionMonoBlocPossible, ApresPonderation, ApresCalendrier, ApresEtatNonPlace,
             RetirerCoursDesSemaines, AlternanceEffective);
CrochetsTableCoursExterne& CrochetsExternesDeLaTableCours();

namespace BitUtilisationLibelleCours {
constexpr uint32_t Cours = 1;
}

constexpr uint32_t PremierIdentCoursTemporaire = 0xFFFFFC18u;

void InscrireTableCours();
void DeclarerTableCours(TNetBase& base);
// The place that marks a course unplaced: the places of the week of the current base.
uint32_t NONPLACE();

// Reads a file record of layout `l` (of the base being read) into a course; false leaves it out.
bool LireArticleCours(const cadre::Disposition& l, const uint8_t* fichier, TCours& cours, uint32_t position);
void EcrireArticleCours(const TCours& cours, uint8_t* fichier);
const cadre::Disposition& DispositionCoursPourVersion(const TypeVersion& version);
uint32_t DernierIdentCours();
uint32_t DernierIdentifiantCours();
// After a merge: the destination's counter of course identifiers grows by the source's, and never
// stays below an identifier its courses hold.
void AjouterCompteurIdentifiantsCours(int32_t source, int32_t destination);
// The current base's counter raised to an identifier read.
void ReleverDernierIdentifiantCours(uint32_t identifiant);

// ---- Lookups and accessors ------------------------------------------------------------------------
uint32_t IdentCours(uint32_t cours);
uint32_t CoursDIdent(uint32_t ident);
bool ChercherCoursDIdent(uint32_t ident);
bool ChercherCours(uint32_t cours);
uint32_t NombreCours();
uint32_t CoursCourant();
// Course `cours` made the table's current record, read only when another record is current, so that what
// the caller changed in it and has not written yet stays. False without a table, for 0 or a course that
// cannot be read.
bool LireCoursTraite(TCours* c, uint32_t cours);
bool EstCoursTemporaire();
// A temporary course, or a son of one: neither it nor what hangs on it (relations, precisions, family
// links) is written to the file.
bool CoursNonEnregistre(uint32_t cours);
uint32_t PlaceCoursCourant();
// The same for course `c` read in place (its father too): nothing is made current.
uint32_t PlaceDeCoursEnPlace(const TCours& c);
uint8_t StatutCoursDe(uint32_t cours);
uint32_t DureeCours(uint32_t cours);
uint32_t RangCalendrierCoursCourant();
// The same for a course record as it stands (one read in place).
uint32_t RangCalendrierDe(const TCours& c);
uint32_t RangCalendrierCours(uint32_t cours);
TypeDomaineHebdomadaire DomaineCours(uint32_t cours);
TypeDomaineHebdomadaire DomainePotentielCours(uint32_t cours);
uint32_t PlaceCours(uint32_t cours);
uint8_t ParenteCoursDe(uint32_t cours);
uint32_t MatiereCours(uint32_t cours);
uint8_t ImpressionCours(uint32_t cours);
uint8_t ImpressionCoursCourant();
uint8_t EtatCoursDe(uint32_t cours);
uint8_t PeriodeCoursDe(uint32_t cours);
uint8_t TypeImpressionSeancesCoursCourant();
uint8_t TypeImpressionSeancesCours(uint32_t cours);
uint32_t PonderationCours(uint32_t cours);
uint8_t ModeRepartitionReelCours(uint32_t cours);
uint8_t ModeRepartitionCours(uint32_t cours);
bool CoursFilsVolatilesCours(uint32_t cours);
uint32_t AlternanceCours(uint32_t cours);
uint32_t CalendrierCours(uint32_t cours);
uint32_t PereDuCoursCourant();
// The current course's length in places as a duration; zero without a current course.
TypeDuree DureeCoursCouranteEnDuree();

// ---- Creation ---------------------------------------------------------------------------------------
void InitialiserCours(TCours& cours);
bool AjouterCoursCourant();
bool CreerCours(uint8_t statut, uint32_t matiere, uint32_t ponderation);

// ---- Setters of the current course (by record: false for an unknown course) -----------------------
bool FixerStatutCoursCourant(uint8_t v);
bool FixerStatutCours(uint32_t cours, uint8_t v);
bool FixerChoixSemaineCoursCourant(uint8_t v);
bool FixerDomaineCoursCourant(const TypeDomaineHebdomadaire& v);
bool FixerDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& v);
bool FixerDureeCoursCourant(uint32_t v);
bool FixerLibelleCoursCourant(uint32_t libelle);
bool FixerEnGroupeCoursCourant(bool v);
bool FixerEstAlterneCoursCourant(bool v);
bool FixerEtatCoursCourant(uint8_t v);
bool FixerPeriodeCoursCourant(uint8_t v);
bool FixerModeRepartitionCoursCourant(uint8_t v);
bool FixerModeRepartitionCours(uint32_t cours, uint8_t v);
bool FixerModeRepartitionListe(TListeCardinaux& liste, uint8_t v);
bool FixerModeRepartitionReelCoursCourant(uint8_t v);
bool FixerModeRepartitionReelCours(uint32_t cours, uint8_t v);
bool FixerModaliteDElectionCoursCourant(uint8_t v);
bool FixerModaliteDElectionCours(uint32_t cours, uint8_t v);
bool FixerAvecInterClasseCoursCourant(bool v);
bool FixerAvecInterClasseCours(uint32_t cours, bool v);
bool FixerInfosCoursCourant(uint16_t v);
bool FixerFractionnableCoursCourant(bool v);
bool FixerMatiereCoursCourant(uint32_t matiere);
bool FixerMatiereCours(uint32_t cours, uint32_t matiere);
bool FixerDisciplineCoursCourant(uint32_t discipline);
bool FixerSiteCoursCourant(uint32_t site);
bool FixerSiteListe(TListeCardinaux& liste, uint32_t site);
bool FixerPonderationCoursCourant(uint32_t ponderation, const TypeDomaineHebdomadaire& semaines);
bool FixerAlternanceCoursCourant(uint32_t alternance);
bool FixerModaliteCoursCourant(uint32_t modalite);
bool FixerCalendrierCoursCourant(uint32_t calendrier);
bool FixerCalendrierCours(uint32_t cours, uint32_t calendrier);
// The current course (its family) left without calendar whatever its status, for a calendar that goes;
// the user's setter above refuses courses other than teaching ones.
bool RetirerCalendrierCoursCourant();
bool FixerCoursFilsVolatilesCoursCourant(bool v);
bool FixerPresidentConseilCoursCourant(uint32_t president);
bool FixerStatutExportationCoursCourant(uint8_t v);
bool FixerStatutExportationListe(TListeCardinaux& liste, uint8_t v);
bool FixerCoEnseignementCoursCourant(bool v);
bool FixerPersonnaliseForceCoursCourant(bool v);
bool FixerImpressionCoursCourant(uint8_t v);
bool FixerImpressionCours(uint32_t cours, uint8_t v);
bool FixerTypeImpressionSeancesCoursCourant(uint8_t v);
bool FixerTypeImpressionSeancesCours(uint32_t cours, uint8_t v);
// Bit 8 as well when bits 1, 2 and 4 are all set; written without treatment or marking.
void FixerAnalyseCoursComplexeCoursCourant(uint8_t v);
void RecalculerAlternanceCours();
void RecalculerAlternanceAutomatique();
void RecalculerAlternancesAutomatiques();

// ---- Structure and deletion ------------------------------------------------------------------------
bool FilsEnCoursSimple();
bool FilsEnCoursSimpleDeCours(uint32_t cours);
bool PereSansFilsEnCoursSimple();
bool PereSansFilsEnCoursSimpleDeCours(uint32_t cours);
uint32_t NouvelIdentifiantCoursCourant();
bool SupprimerCoursCourant();
bool SupprimerCours(uint32_t cours);
