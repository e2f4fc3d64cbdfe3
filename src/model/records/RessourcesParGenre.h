#pragma once

// The resources of something (a course, a group's components, a selection) gathered genre by genre, as the
// walks of courses and genres fill them; the sets are those of EnsemblesRessourcesParGenre.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/EnsemblesRessourcesParGenre.h"
#include "model/records/ParcoursRessources.h"

#include <cstdint>

// The resources of the current course whose relations meet the weeks.
void AjouterRessourcesDuCours(const TypeDomaineHebdomadaire& semaines, RessourcesParGenre& r);
// The same of course `cours`, the course table left as it stands.
void AjouterRessourcesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, RessourcesParGenre& r);
// The current record of the genre's table with what it brings: a class its parts, a part its class.
void AjouterRessourcesDeGenre(RessourcesParGenre& r, uint8_t genre);
void RetirerRessourcesDeGenre(RessourcesParGenre& r, uint8_t genre);
// Each record number becomes the record's position in its genre's name index; dead records leave.
void ConvertirRessourcesParGenreEnPositions(RessourcesParGenre& r);
// The position of the current record of the genre's table into the list of the genre.
void AjouterPositionRessourceParGenre(RessourcesParGenre& r, uint8_t genre);

// The groups whose components are exactly the classes and parts of the course in those weeks; whether
// there is one.
bool GroupesDesClassesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TListeCardinaux& groupes);
// Whether the group's components are exactly the classes and parts of the course over every week.
bool GroupeCorrespondAuCours(uint32_t cours, uint32_t groupe);
