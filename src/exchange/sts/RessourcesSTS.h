#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/ErreurStatut.h"

class TArticleSTSWeb;
struct TRelationGroupeComposante;
namespace cadre {
struct Table;
}
class TImportExport;

// The staff, the structures and the services of an STS_EDT file: their integration into the GEP staging tables
// from which the base construction makes teachers and classes, the courses made from the services, and the
// teachers' update of mode 4.

// The staff filter: "EPP" of no function or of the function "ENS" or "FIJ", and "LOCAL" (then `local`); letter
// case ignored.
bool IndividuRetenuSTS(TArticleSTSWeb& individu, bool& local);

// A head count of a structure: the computed one when given and not 0, else the planned one; an absent count
// (unreadable in the file) is 0.
uint32_t EffectifStructureSTS(uint32_t prevu, uint32_t calcule);

// The GEP duration of hours (in days): whole time steps (places) of the base, doubled.
int32_t DureeGEPSTS(double jours);

// The record the table stands on; 0 when the table is not open.
uint32_t NumeroCourantSTS(const cadre::Table& table);
// Each relation between a group and one of its components, read in the order of the relations' first index.
void PourChaqueRelationGroupeComposanteSTS(const std::function<void(const TRelationGroupeComposante&)>& routine);
// The establishment of the article's exchange, else the base's default establishment.
uint32_t EtablissementDeLEchangeSTS(const TArticleSTSWeb& article);

// What each of these kinds does on integration; none for the other kinds.
TErreurStatut* IntegrerRessourceSTS(TArticleSTSWeb& article);

// The co-teaching subject "COENS" / "CoEnseignement", created when absent; 0 when it can be neither made nor
// found.
uint32_t MatiereCoEnseignementSTS();

// The export's ARE articles of the teacher an export individual was built from: one per AHE relation of STS-Web
// origin with hours (anomaly 5 for an AHE not from STS-Web or without code, 3 for hours not above zero), under the
// AHE's type article; an addition refused is reported and dropped.
TErreurStatut* ExporterAREsSTS(TArticleSTSWeb& individu, uint32_t professeur);
// The division memberships of a base group (its article `groupeArticle`): each class component, or the class of a
// part component with the part's head count, of the exchange's establishment and exported as a division. None, or
// the last refused addition (already reported).
TErreurStatut* ExporterAppartenancesSTS(TImportExport& echange, int32_t groupeArticle, uint32_t groupe);

// Modes 1 and 2, once the construction made the classes: a base group for each group this import staged (named
// and counted as it, linked to it) whose components are one part per member division ("3A G1", linked to its GEP
// part, in a partition of the class named by the group). A group whose name is taken, or a part whose class was not
// built, is told in the end summary and left out.
void CreerGroupesEtPartiesSTS(TImportExport& echange);

// Start-up: the operations given to the article classes.
void InscrireRessourcesSTS();
