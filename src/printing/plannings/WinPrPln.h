#pragma once

#include "absences/PlanningAbsences.h"
#include "printing/plannings/BlocsPlanning.h"

#include <cstdint>
#include <vector>

class ProgressionImpression;
struct TOptionsPlanningAbsences;

// The day's planning of the classes that lose courses (absences, cancellations): one grid per page, one row
// (or column) per class or part that loses a course within the printed hours, one column (or row) per place,
// one block per course lost. Reads only OptionsPlanningAbsences(); the rows come from the absences planning
// display, which hands them over as they are.

// What the display tells the print of the day it shows.
struct TJourneePlanningAbsences {
    std::vector<TLignePlanning> Lignes;
    int32_t Jour = 0;       // position among the open days, from 0
    double Date = 0;        // the date of that day in the week shown
    bool ParParties = false; // the parts have rows of their own under their class
};

// The page layout in printer units (the margins converted, inside them).
struct TGeometriePlanningAbsences {
    // 0 portrait hours across, 1 landscape hours across, 2 portrait classes across, 3 landscape classes across.
    uint8_t Disposition = 0;
    int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
    int32_t W = 0, F = 0, G = 0;
    int32_t C = 1, P = 1, N = 0;
    int32_t HauteurTitre = 0, HautTitresColonnes = 0, XTitreLigne = 0;
    int32_t GL = 0, GT = 0, CW = 0, RH = 0, GR = 0, GB = 0, Espacement = 0;
    bool HeuresEnTravers() const { return Disposition <= 1; }
};

// The record can be printed: what the layout divides or loops by lies in range (resources per grid, divisor,
// a first place not after the last, both within the day).
bool OptionsPlanningAbsencesImprimables(const TOptionsPlanningAbsences& o);

// The layout for a printable page of `largeur` × `hauteur` units whose footer takes `pied` units; the margins
// and the row-title width converted by the planning rules.
TGeometriePlanningAbsences CalculerGeometriePlanningAbsences(const TOptionsPlanningAbsences& o, int32_t largeur,
                                                             int32_t hauteur, int32_t pied);

// The resources that get a row, in print order: (genre, resource). A class of a by-parts planning is kept
// above its parts only when one of them is kept.
std::vector<std::pair<uint8_t, uint32_t>> RessourcesPlanningAbsences(const std::vector<TLignePlanning>& lignes,
                                                                     bool parParties, int32_t debut, int32_t fin,
                                                                     uint32_t placesParJour);
// The places of the range (counted from `debut`) where the resource is unavailable in the day's week.
std::vector<int32_t> PlacesIndisponiblesAbs(uint8_t genre, uint32_t ressource, const TJourneePlanningAbsences& journee,
                                            int32_t debut, int32_t fin);
// The name size that lets every listed name (class, or part in plain form) fit the row titles (hours across)
// or the columns, from `taille` down to `minimum`.
int32_t AjusterPoliceNomsRessources(const std::vector<std::pair<uint8_t, uint32_t>>& ressources,
                                    const TGeometriePlanningAbsences& g, int32_t taille, int32_t minimum);

// The blocks of one resource between places `debut` and `fin` (excluded) of the day: overlapping courses
// share a line and are packed into sub-rows; a block's `Colonne` is its sub-row, `NombreColonnes` the line's
// depth, `Etendue` the free sub-rows it stretches over.
std::vector<TBlocPlanning> ConstruireBlocsRessource(const std::vector<TLignePlanning>& lignes, uint8_t genre,
                                                    uint32_t ressource, int32_t debut, int32_t fin,
                                                    uint32_t placesParJour, uint32_t placesParSemaine);

// A block's rectangle in row (or column) `rang` of the grid.
TRectanglePlanning RectangleBlocCours(const TBlocPlanning& bloc, const TGeometriePlanningAbsences& g, int32_t rang,
                                      int32_t debut, uint32_t placesParJour);

// The background of a block: the subject's colour with coloured backgrounds, white with coloured texts, light
// yellow in the monochrome mode or when every content is hidden, white otherwise.
uint32_t FondBlocPlanningAbsences(const TOptionsPlanningAbsences& o, uint32_t couleurMatiere);

// The print proper, pages ended as they fill; stops at the next resource once the user asked to. Returns the
// pages ended.
int32_t ExecuterImpressionPlanningAbsences(const TJourneePlanningAbsences& journee,
                                           ProgressionImpression* progression = nullptr);

// The entry of the print and of the preview: the empty day told ("WinPrPlnAucuneDonnee"), an unusable record
// refused, otherwise the print under the wait window. False when nothing was printed.
bool ImprimerPlanningCoursNAyantPasLieu(const TJourneePlanningAbsences& journee, bool surApercu);
