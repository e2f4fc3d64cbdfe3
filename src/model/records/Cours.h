#pragma once

// The course record in memory and the indexes of the course table, which every course unit reads.
// The course table itself (its declaration with the base, its file layouts and setters) belongs to
// the course table's unit, which gives its handle through CrochetsDeLaTableCours; the record sits
// here, below the courses, since the resources read the courses that use them.

#include "datafile/RangsSuppression.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>

#pragma pack(push, 1)
struct TCours {
    uint32_t Position;
    uint32_t Ident;
    uint8_t StatutCours; // 0 teaching, 1 class council, 2 substitution, 3 cancelled, 4 study hall
    uint8_t DansDomaine;
    uint8_t ChoixSemaine;
    TypeDomaineHebdomadaire DomaineCours; // placed weeks
    TypeDomaineHebdomadaire DomainePotentiel;
    TypeDomaineHebdomadaire DomaineMeilleurePlace;
    int32_t ValeurTri1;
    int32_t ValeurTri2;
    uint32_t CoursDeposePar;
    int32_t NonUrgence;
    uint32_t MeilleurePlace;
    uint32_t Place; // a son's is relative to its father's
    uint32_t AnciennePlace;
    uint32_t NbPlacesPossibles;
    uint32_t Duree;
    uint32_t LibelleCours;
    uint8_t EnGroupe;
    uint8_t EstAlterne;
    uint8_t EstExtrait;
    uint8_t Etat; // 0 failed, 1 imposed, 2 always placed, 3 placed, 4 not placed
    uint8_t AncienEtat;
    uint8_t Familles;
    uint8_t MeilleureSemaine;
    uint8_t Periode; // 0 week A, 1 week B, 2 every week, 3 fortnightly
    uint8_t AnciennePeriode;
    int32_t ValeurMeilleurePlace;
    uint8_t RaisonEchec;
    uint32_t ServiceEVS;
    uint8_t ModeRepartition;
    uint8_t ModeRepartitionReel;
    uint8_t AnalyseCoursComplexe; // 1 same occupation, 2 same subjects, 4 same sites, 8 homogeneous
    uint8_t Parente;              // 0 simple, 1 father, 2 son
    uint32_t CoursPere;           // itself unless a son
    uint32_t IdentifiantCours;
    uint8_t ModaliteDElection;
    uint8_t AvecInterClasse;
    uint16_t InfosCours;
    double DerniereModif;
    uint8_t Fractionnable;
    uint32_t Matiere;
    uint32_t Discipline;
    uint32_t Site;
    uint32_t Ponderation;
    uint32_t Alternance;
    uint32_t Modalite;
    uint32_t Calendrier;
    uint8_t AlternanceAutomatique;
    uint8_t CoursFilsVolatiles;
    uint32_t PresidentConseil;
    uint8_t StatutExportationSolvane;
    uint8_t CoEnseignement;
    uint8_t PersonnaliseForce;
    uint8_t Impression;
    uint8_t TypeImpressionSeances;
};
#pragma pack(pop)

namespace StatutCours {
constexpr uint8_t Enseignement = 0, ConseilDeClasse = 1, Remplacement = 2, Annule = 3, Permanence = 4;
}
namespace ParenteCours {
constexpr uint8_t Simple = 0, Pere = 1, Fils = 2;
}
namespace PeriodeCours {
constexpr uint8_t SemaineA = 0, SemaineB = 1, SemaineAB = 2, SemaineQ = 3;
}
namespace EtatCours {
constexpr uint8_t EnEchec = 0, Impose = 1, ToujoursPose = 2, Pose = 3, NonPlace = 4;
}

// The indexes of the course table, besides record order.
namespace IndexCours {
constexpr int32_t Ident = 1, Position = 2, Placement = 3, Matiere = 4, Tri = 5, ServiceEVS = 6, Parente = 7,
                  Etat = 8, TriPere = 9, Identifiant = 10, PresidentConseil = 11;
constexpr int32_t Nombre = 11;
} // namespace IndexCours

// The ranks of the steps of a course's deletion, in the order they run.
VOK_RANGS_SUPPRESSION_PAS(RangSuppressionCours, 10, SallesMultiples, RelationsRessources, Disponibilites, Precisions,
                          RelationsGEP, RepartitionServices, ServicesPrevisionnels, CoursGenants, Violations,
                          Annulations, Remplacements, Pere, Fils, PrioritesSalles);

// Creates a course table with its indexes in a handle (no maximum).
void CreerTableCours(void*& handle);

namespace cadre {
struct Table;
}

// What the course table's unit gives the course routines built before it.
struct CrochetsTableCours {
    // The course table's description, whose state in the current base gives its handle: read at every
    // course the placement visits, so a plain pointer rather than a routine to call.
    const cadre::Table* Table = nullptr;
};
VOK_CROCHETS(CrochetsTableCours, Table);
CrochetsTableCours& CrochetsDeLaTableCours();

// The course table of the current base, or null.
TCours* TableCoursCourante();

inline bool CoursEstPlace(const TCours& c) { return c.Etat >= 1 && c.Etat <= 3; }
