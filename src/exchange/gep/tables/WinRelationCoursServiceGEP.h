#pragma once

// Which course of the base was made from, or stands for, which GEP service.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFluxAncienFormat;

VOK_ARTICLE_LIEN(TRelationCoursServiceGEP, Cours, ServiceGEP);

VOK_UNITE_TABLE(TRelationCoursServiceGEP, TableRelationCoursServiceGEP, AccesRelationCoursServiceGEP);

bool ChercherRelationCoursServiceGEP(uint32_t cours, uint32_t service);
// The name of the GEP group of the service of the course's first link, when that service is given to
// a group; empty otherwise. Positions kept.
std::string NomGroupeGEPDuCours(uint32_t cours);
// Refused (false, nothing changed) unless both records are live, or for a pair already linked.
bool CreerRelationCoursServiceGEP(uint32_t cours, uint32_t service);
// Before a link goes: a normal course that is not a son, with one teacher over the year, loses the
// teacher relation's group name when it is the name of the link's GEP group.
void OterNomGroupeGEPDuCours();
// Runs OterNomGroupeGEPDuCours, then deletes the current link.
bool SupprimerRelationCoursServiceGEPCourante(bool forcer = false);
inline constexpr auto& NombreRelationsCoursServiceGEP = AccesRelationCoursServiceGEP::Nombre;
// The links of the course, in the order of their services.
std::vector<uint32_t> RelationsCoursServiceGEPDuCours(uint32_t cours);

// Walkers: each link current, then the record it leads to; the routine may delete the link; the walk
// stops at the first true answer, which it gives back. Positions kept.
bool PourChaqueCoursDeServiceGEP(uint32_t service, const std::function<bool()>& routine);
bool PourChaqueServiceGEPDeCours(uint32_t cours, const std::function<bool()>& routine);

// Old single streams: 8 bytes without Ident before version 10, the course and the service as ranks in
// their blocks; then current records. Without `ajouter` the records are only passed over.
void LireRelationsCoursServiceGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);

// The course missing, then the service missing: reported, deleted with the repair flag.
inline constexpr cadre::Verification<TableRelationCoursServiceGEP> VerifierRelationCoursServiceGEP{};
