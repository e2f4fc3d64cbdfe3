#pragma once

// The forecast services: one subject taught to one class of the base in next year's preparation, with its
// whole-class, split and reduced weekly hours, head count, discipline, teacher, modality, weighting and
// election modality. A service is a parent (its own parent, standing for the whole subject in the class) or
// a child of one parent, carrying a share of the hours for a group; the links are the records of
// WinRelationServicesPrevisionnels, the parent counting its children. A parent is linked to the
// subject-MEF relations it comes from (WinRelationServiceMatiereMEF).

#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct TServicePrevisionnel {
    VOK_MEMBRES_TETE;
    uint8_t EstPere;
    uint8_t Desactive;
    int32_t NombreDeFils;
    uint32_t AlignementMatierePrevisionnel; // 0 when not aligned
    uint32_t Professeur;                    // 0 none
    uint32_t NumeroServicePere;             // a parent holds itself; not stored, rebuilt at load
    int32_t NombreDeGroupes;
    uint32_t Discipline;
    uint32_t Classe;
    uint32_t Matiere;
    uint32_t Modalite; // 0 none
    int32_t Effectif;
    double DureeClasse; // days
    double DureeDedoublee;
    double DureeReduite;
    uint32_t Ponderation;
    uint8_t ModaliteDElection;
};
#pragma pack(pop)

extern const cadre::Table TableServicePrevisionnel;

// Stored sizes: before version 12, from 12 to 13, and the one every save writes.
constexpr uint32_t TailleServicePrevisionnelAvant12 = 60;
constexpr uint32_t TailleServicePrevisionnelAvant13 = 64;
constexpr uint32_t TailleServicePrevisionnel = 80;

namespace IndexServicePrevisionnel {
constexpr int32_t Ident = 1, Position = 2, PereClasseMatiere = 3, Groupe = 4, DisciplineClasseDuree = 5,
                  ClasseMatiere = 6, DisciplineClasseMatiere = 7, MatiereClasse = 8, Alignement = 9;
}

// Duration kinds of the forecast.
namespace GenreDureePrevision {
constexpr uint8_t Classe = 0, Dedoublee = 1, Reduite = 2;
}

// The uses UtilisationsServicePrevisionnel answers, as bits of its set.
namespace UtilisationServicePrevisionnel {
constexpr uint8_t Aucune = 1, Fils = 2, CoursPrevisionnels = 4, RelationsCours = 8, RelationsMatiereMEF = 16;
}

// The uses of a service that other units answer (bit i: probe i of the table): its forecast course, its own or its
// alignment's (WinCoursPrevisionnel), and courses of the timetable linked to it (WinRelationCoursServicePrevisionnel).
namespace BitUtilisationServicePrevisionnel {
constexpr uint32_t CoursPrevisionnel = 1, RelationsCours = 2;
} // namespace BitUtilisationServicePrevisionnel

// The order of the steps of a service's deletion; the units that keep records of a service register theirs.
namespace RangSuppressionServicePrevisionnel {
constexpr int32_t Fils = 1, Alignement = 2, CoursPrevisionnel = 3, RelationsCours = 4, RelationsMatiereMEF = 5,
                  Pere = 6;
}

// The forecast records of the other units of this folder, which fill these at start-up (the alignment operations
// and the classes' MEF built later); with none filled a service has no alignment, no forecast course, no course
// link and its class follows no MEF. The subject alignment a service names is found, read and dumped through the
// table frame by its table's name.
struct CrochetsServicesPrevisionnels {
    // The forecast alignment of the service broken up: its course given to the service, the subject alignment
    // and the alignment deleted, the service's reference cleared.
    std::function<void(uint32_t service)> DefaireAlignement;
    // The service taken out of its alignment (a deleted one, `exclure`, gets no alignment of its own).
    std::function<void(uint32_t service, bool exclure)> QuitterAlignement;
    // The service out of its alignment with an own course copied from the aligned one.
    std::function<void(uint32_t service)> DetacherDeLAlignement;
    // Forecast courses: the service's deletion and its generation.
    std::function<void(uint32_t service)> SupprimerCoursPrevisionnel;
    std::function<void(uint32_t service)> CreerCoursPrevisionnel;
    // The MEFs a class follows, sorted.
    std::function<std::vector<uint32_t>(uint32_t classe)> MEFsDeClasse;
    // The parent-child relations (WinRelationServicesPrevisionnels): the children of a parent, each current
    // (switched-off ones passed over with `sauter`), their number, and a plain link that touches no service.
    std::function<bool(uint32_t pere, const std::function<bool()>& action, bool sauter)> ParcourirFils;
    std::function<uint32_t(uint32_t pere)> NombreDeFils;
    std::function<bool(uint32_t pere, uint32_t fils)> LierFilsSeul;
    // The links to subject-MEF relations (WinRelationServiceMatiereMEF): the relations of a service, each
    // current; a link deleted or added; whether a service of the class holds the relation; the current service
    // linked to the relations of a MEF.
    std::function<bool(uint32_t service, const std::function<bool()>& action)> ParcourirRelationsMatiereMEF;
    std::function<bool(uint32_t service, uint32_t relation)> SupprimerLienMatiereMEF;
    std::function<bool(uint32_t service, uint32_t relation)> AjouterLienMatiereMEF;
    std::function<bool(uint32_t relation, uint32_t classe)> RelationLieeDansLaClasse;
    std::function<bool(uint32_t mef, bool durees)> LierAuxRelationsDuMEF;
    // After a merge, a subject alignment left without service deleted, and its alignment when it holds no other.
    std::function<void(uint32_t alignementMatiere)> RetirerAlignementMatiereVide;
};
VOK_CROCHETS(CrochetsServicesPrevisionnels, DefaireAlignement, QuitterAlignement, DetacherDeLAlignement,
             SupprimerCoursPrevisionnel, CreerCoursPrevisionnel, MEFsDeClasse, ParcourirFils,
             NombreDeFils, LierFilsSeul, ParcourirRelationsMatiereMEF, SupprimerLienMatiereMEF, AjouterLienMatiereMEF,
             RelationLieeDansLaClasse, LierAuxRelationsDuMEF, RetirerAlignementMatiereVide);
CrochetsServicesPrevisionnels& CrochetsDesServicesPrevisionnels();

void InscrireTableServicesPrevisionnels();
void DeclarerTableServicesPrevisionnels(TNetBase& base);

// ---- Lookups (the current service kept) ----
TServicePrevisionnel* ServicePrevisionnelCourant();
uint32_t NumeroServicePrevisionnelCourant();
uint32_t NombreDeServicesPrevisionnels();
bool ChercherServicePrevisionnelDIdent(uint32_t ident);
uint32_t IdentServicePrevisionnel(uint32_t service);
uint32_t ServicePrevisionnelDIdent(uint32_t ident);
bool ServicePrevisionnelExiste(uint32_t service);
bool ExisteServicePrevisionnelDIdent(uint32_t ident);
// A copy of the record; a cleared one for an unknown service.
TServicePrevisionnel LireServicePrevisionnel(uint32_t service);

// ---- The current service ----
double DureeTotaleServicePrevisionnel();
// Kind 0 whole class, 1 split, 2 reduced; 0 for any other kind.
double DureeServicePrevisionnelDeGenre(uint8_t genre);
std::string TexteDureeClasse();
std::string TexteDureeDedoublee();
std::string TexteDureeReduite();
bool EstServicePere();
// The asked uses (UtilisationServicePrevisionnel) that hold, kept as the last found.
uint8_t UtilisationsServicePrevisionnel(uint8_t demandees);
uint8_t DernieresUtilisationsServicePrevisionnel();
// The first use has no condition: never in use.
bool ServicePrevisionnelUtilise();
bool ServicePrevisionnelAbsentOuUtilise(uint32_t service);
// Over its children for a parent, itself for a child: one is aligned; `seul` when one is the only service
// of its subject alignment.
bool ServicePrevisionnelDansAlignement(bool& seul);
void DefaireAlignementServicePrevisionnel();
// The current subject-MEF relation suits the current service (subject, election modality, the three
// durations, switched on).
bool RelationMatiereMEFCompatibleAvecService();

// ---- Changes ----
// Cleared, a parent, the default weighting.
void InitialiserServicePrevisionnel();
bool AjouterServicePrevisionnelCourant();
// With its cascade (children first for a parent); false when it no longer exists.
bool SupprimerServicePrevisionnel(bool sansConfirmation = true);
bool SupprimerServicePrevisionnelDeNumero(uint32_t service);
// A walk action deleting the current service; answers false so that the walk goes on.
bool ActionSupprimerServicePrevisionnel();
// Setters: 0 allowed, else the record must exist; false when refused.
bool ModifierAlignementServicePrevisionnel(uint32_t alignement);
bool ModifierProfesseurServicePrevisionnel(uint32_t professeur);
bool ModifierDisciplineServicePrevisionnel(uint32_t discipline);
bool ModifierModaliteServicePrevisionnel(uint32_t modalite);
bool ModifierPonderationServicePrevisionnel(uint32_t ponderation);
bool ModifierDesactiveServicePrevisionnel(bool desactive);
// The services of the list that took the discipline leave it; true at once for an empty list.
bool ModifierDisciplineServicesPrevisionnels(TListeCardinaux& liste, uint32_t discipline);

// ---- Walks: each service current until the routine answers true; the current service kept ----
bool PourChaqueServicePrevisionnel(int32_t index, const std::function<bool()>& routine);
bool PourChaqueServiceDeLAlignementMatiere(uint32_t alignement, const std::function<bool()>& routine);
bool PourChaqueServiceDuProfesseur(uint32_t professeur, const std::function<bool()>& routine);
bool PourChaqueServiceDuProfesseurCourant(const std::function<bool()>& routine);
bool PourChaqueServiceDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaDisciplineCourante(const std::function<bool()>& routine);
// The parents of the class by subject then election modality, each followed by its children with `fils`
// (when the parent's answer was false).
bool PourChaqueServiceDeLaClasse(uint32_t classe, const std::function<bool()>& routine, bool fils = false);
bool PourChaqueServiceDeLaClasseCourante(const std::function<bool()>& routine, bool fils = false);
bool PourChaqueServiceDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaMatiereCourante(const std::function<bool()>& routine);
bool PourChaqueServiceDeLaModalite(uint32_t modalite, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaModaliteCourante(const std::function<bool()>& routine);
bool PourChaqueServiceDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine);
bool PourChaqueServiceDeLaPonderationCourante(const std::function<bool()>& routine);
// From the last entry to the first; the entries treated leave the list. True when the list was empty or
// one entry at least was treated.
bool PourChaqueServiceDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);
bool AjouterServiceCourantALaListe(TListeCardinaux& liste);
bool ServiceDeNiveau(uint32_t niveau);

// ---- Checks ----
bool VerifierServicePrevisionnelCourant(bool reparer, bool signaler);
bool VerifierServicesPrevisionnels(bool reparer, bool signaler);
bool VerifierRelationsMatiereMEFDuService(bool reparer, bool signaler);
bool VerifierRelationsMatiereMEFDesServices(bool reparer, bool signaler);

// ---- Old sequential bases ----
class TFluxAncienFormat;
void LireServicesPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
void RetablirLiensServicesPrevisionnels();

// ---- Dump ----
// Fields: 0 number, 1 position, 2 Ident, 3 EstPere ... 19 ModaliteDElection.
inline constexpr cadre::TraceCourant<TableServicePrevisionnel> TracerServicePrevisionnelCourant{};
// "%*sServicePrevisionnel N°%d inconnu" for an unknown service.
inline constexpr cadre::TraceNumero<TableServicePrevisionnel> TracerServicePrevisionnel{};
