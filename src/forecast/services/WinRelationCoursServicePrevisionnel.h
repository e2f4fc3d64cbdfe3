#pragma once

// The links of the timetable's courses to the forecast services they were made from (table
// "RELATIONCOURSSERVICEPREVISIONNEL"): a pair (course, service), unique, with a flag marking the link as
// impossible and one marking it as made by hand. Records come only from a base file or a merge.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TRelationCoursServicePrevisionnel {
    VOK_MEMBRES_LIEN(Cours, ServicePrevisionnel);
    uint8_t LienImpossible;
    uint8_t CreationManuelle;
};
#pragma pack(pop)

constexpr uint32_t TailleRelationCoursServicePrevisionnel = 16;
// Old single streams before version 10: the two flags, then the ranks of the course and of the service.
constexpr uint32_t TailleRelationCoursServicePrevisionnelAvant10 = 12;
namespace IndexRelationCoursService {
constexpr int32_t CoursService = 3, ServiceCours = 4, CreationManuelle = 5, CoursLienImpossible = 6,
                  ServiceLienImpossible = 7;
}

VOK_UNITE_TABLE(TRelationCoursServicePrevisionnel, TableRelationCoursServicePrevisionnel, AccesRelationCoursServicePrevisionnel);

TRelationCoursServicePrevisionnel* RelationCoursServiceCourante();
uint32_t NombreRelationsCoursService();
bool ChercherRelationCoursService(uint32_t cours, uint32_t service);
void InitialiserRelationCoursService();
// False when the pair is there already.
bool AjouterRelationCoursServiceCourante();
bool SupprimerRelationCoursServiceCourante(bool forcer = true);
// A walk action deleting the current relation; answers false so that the walk goes on.
bool ActionSupprimerRelationCoursServicePrevisionnel();
// The courses of a service (index 4), each current in the course table; with `sauter` the links marked
// impossible are passed over.
bool PourChaqueCoursDuServicePrevisionnel(uint32_t service, const std::function<bool()>& routine, bool sauter = false);
bool PourChaqueCoursDuServicePrevisionnelCourant(const std::function<bool()>& routine, bool sauter = false);
// The forecast services of a course (index 3), each current.
bool PourChaqueServiceDuCours(uint32_t cours, const std::function<bool()>& routine, bool sauter = false);
bool PourChaqueServiceDuCoursCourant(const std::function<bool()>& routine, bool sauter = false);
// The relations naming the current forecast service, each current.
bool PourChaqueRelationCoursDuServicePrevisionnelCourant(const std::function<bool()>& routine, bool sauter = false);
std::string TexteLienImpossibleRelationCourante();
std::string TexteCreationManuelleRelationCoursService();

bool VerifierRelationsCoursService(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 course, 4 service, 5 LienImpossible, 6 CreationManuelle.
inline constexpr cadre::TraceCourant<TableRelationCoursServicePrevisionnel> TracerRelationCoursServiceCourante{};

class TFluxAncienFormat;
void LireRelationsCoursServiceSequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
