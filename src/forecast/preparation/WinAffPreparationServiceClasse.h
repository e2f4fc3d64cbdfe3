#pragma once

// The rows of the service preparation: the forecast services of chosen classes under a band per MEF, the
// identical services of several classes (or those whose subject belongs to several MEF) gathered under one
// common band, each top service followed by its sub-services; their sort on one of the ten columns and the
// texts of their cells. With them, the three routines on forecast services that the preparation display and
// the summary of class services share: the confirmations before a change of an aligned service or the
// deactivation of services, and the switch of a service's activation.

#include "courses/WinTrans.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Compared as three values: no size of one can spill into the next.
struct TCleTriPreparation {
    int64_t Valeur = 0;
    uint32_t PositionMatiere = 0;
    uint8_t ModaliteDElection = 0;
    friend auto operator<=>(const TCleTriPreparation&, const TCleTriPreparation&) = default;
};

struct TLigneServicePreparation {
    bool Visible = false;
    bool EstPere = false; // band rows and top services
    bool Aligne = false;  // a service of the row is in an alignment of more than one service
    bool Actif = false;
    TCleTriPreparation CleTri;
    uint32_t PositionMEF = 0; // 0: the common group
    uint32_t LigneTete = 0;   // the row of the group's top service (itself for a top row)
    uint32_t NombreDeFils = 0;
    uint32_t PositionMatiere = 0; // 0: a band row
    uint32_t MEF = 0;             // the MEF of a MEF band, 0 elsewhere
    uint32_t Matiere = 0;
    double DureeEleve = 0, DureeReduite = 0, DureeDedoublee = 0, DureeClasse = 0; // days
    int32_t NombreCours = 0;
    uint32_t Ponderation = 0;
    uint8_t ModaliteDElection = 0;
    std::vector<uint32_t> Services; // sorted; one per class of an identical group
    std::vector<uint32_t> DureesCours; // minutes of each course entry of the first service
    std::vector<uint32_t> MarquesQ;    // 1 where the entry is not weekly

    bool EstBande() const { return PositionMatiere == 0; }
};

// For the whole process: the sort column, whether deactivated services are listed, and whether the display
// is shown (the course transformation and the menus read it).
extern std::string ColonneTriPreparationService;
extern bool AfficherServicesInactifs;
extern bool AffichagePreparationServiceActif;

// The ten column names, in order.
const std::vector<std::string>& ColonnesPreparationService();

// The rows of the classes (in the order given); `inactifs`: deactivated services listed.
void ConstruireLignesPreparationService(const std::vector<uint32_t>& classes, bool inactifs, std::string_view colonne);
void LibererLignesPreparationService();
// An unknown column sorts as the subject column.
void CalculerClesTriPreparation(std::string_view colonne);
// Rows in record order.
const std::vector<TLigneServicePreparation>& LignesPreparationService();
// Row indexes in display order: listed rows first, the common group, then each MEF's rows in MEF code order,
// each top row followed by its sub-services.
const std::vector<size_t>& OrdreAffichagePreparationService();
uint32_t NombreLignesPreparationAffichees();
// The row at a display position (from 0); null beyond.
const TLigneServicePreparation* LignePreparationAffichee(size_t position);

bool ServicesIdentiques(uint32_t a, uint32_t b);

// ---- Cell texts ----
// `classesChoisies`: how many classes the class list has selected.
std::string TexteBandeau(const TLigneServicePreparation& l, uint32_t classesChoisies);
std::string TexteMatiereLigne(const TLigneServicePreparation& l);
std::string TexteModaliteLigne(const TLigneServicePreparation& l);
std::string TexteDureeEleveLigne(const TLigneServicePreparation& l);
// Blank for a duration of 0.
std::string TexteDureePreparation(double duree);
std::string TextePonderationLigne(const TLigneServicePreparation& l);
// "-" when there is no course.
std::string TexteNombreCoursLigne(const TLigneServicePreparation& l);
std::string TexteDureesCoursLigne(const TLigneServicePreparation& l);
// The MEF codes of the class ("code/code2"), joined by ", ".
std::string TexteMEFsClasse(uint32_t classe);

// ---- Shared routines on forecast services ----
// With the current service aligned (or one of its sub-services for a top service): the question (yes, no);
// true on yes and when nothing is aligned.
bool ConfirmerSiServiceAligne(const std::string& cleQuestion);
// Before the top services of the list whose Desactive equals `desactive` switch: one warning when a
// deactivation would take a teacher or an alignment from a sub-service. True when something is to switch and
// the warning, if any, was answered yes.
bool ConfirmerDesactivationServices(const std::vector<uint32_t>& services, bool desactive);
// A top service whose Desactive equals `desactive` takes the other value; true when it did.
bool BasculerActivationService(uint32_t service, bool desactive);

// ---- Transformation into courses ----
// The course types of the service's forecast course (its alignment's when aligned), durations in steps.
TTypesCoursPrevisionnels TypesCoursDuService(uint32_t service);
// The types written into the forecast course of each service (a course shared by an alignment once), a course
// made for a service that had none; false when one could not be written.
bool RepercuterTransformationSurServices(const std::vector<uint32_t>& services, const TTypesCoursPrevisionnels& types);

// ---- Commands of the preparation display on the services of one row ----
// The duration of one kind (GenreDureePrevision) given to each service, the two others cleared and the
// services of its alignment following, with the course of each service (or of its alignment) made again. An
// aligned service asks "FicServiceClassePRVAttentionDuree" first: for the whole-class duration once, a no
// stopping everything; for the other two for each aligned service, a no leaving that one. True when one changed.
bool AffecterDureeServicesPreparation(const std::vector<uint32_t>& services, uint8_t genre, double duree);
// The weighting given to each service after ConfirmerSiServiceAligne ("FicServiceClassePRVAttentionPonderartion"):
// a top service's sub-services that had its weighting take the new one, and the other services of each changed
// service's alignment follow. True when one changed.
bool AffecterPonderationServicesPreparation(const std::vector<uint32_t>& services, uint32_t ponderation);
// A sub-service for each top service, of the kind and duration of its first non-zero duration (split, reduced,
// whole class), its head count and modality; the top service's own course goes, the sub-service gets its own.
bool CreerSousServicesPreparation(const std::vector<uint32_t>& services);
// The sub-services deleted after the question "FicAffPreparationServiceConfirmSuppressionSousService".
bool SupprimerSousServicesPreparation(const std::vector<uint32_t>& services);
