#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ProgressionImpression;
class QString;
class TPermanence;
struct TOptionsPlanningSpecial;

// The planning of the classes without lessons: one grid per ticked day, side by side, one row per class or
// part, a yellow block over each study-hall range it waits in, and an optional totals row of the students
// waiting. Reads kind 1 of OptionsPlanningSpecial() and a computed study-hall structure.

// One range of a row (or the totals row of a day, or a class always occupied).
struct TPlageClassesSansCours {
    uint8_t Jour = 0;        // position among the ticked days' week days, from 0
    uint32_t Classe = 0;     // 0 on the totals row
    uint32_t Partie = 0;     // 0 for a class
    uint32_t NombreClasses = 0, NombreEleves = 0;
    uint32_t PlaceDebut = 0, PlaceFin = 0; // week places, the last included
    uint32_t Ligne = 0;
    bool SansPlage = false;
    bool Totaux = false;
};

// The ranges of the ticked days within the printed hours, the totals and the always occupied classes as asked,
// numbered by row (the totals row last).
std::vector<TPlageClassesSansCours> ConstruirePlagesClassesSansCours(const TPermanence& permanence,
                                                                    const TOptionsPlanningSpecial& options);
// The rows of each page: `lignes` rows `parPage` at a time.
std::vector<uint32_t> PagesClassesSansCours(uint32_t lignes, uint32_t parPage);

struct TGeometrieClassesSansCours {
    int32_t Grilles = 0;        // ticked days
    int32_t NW = 0, W = 0, G = 0, R = 1, P = 1;
    int32_t HauteurTitre = 0, HautTitresJours = 0, GT = 0, CW = 0, RH = 0, GR = 0, GB = 0;
    int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
    // The left of grid `i` (from 0), from the names column's right.
    int32_t GaucheGrille(int32_t i) const { return NW + i * (GR + 8); }
};
TGeometrieClassesSansCours CalculerGeometrieClassesSansCours(const TOptionsPlanningSpecial& options, int32_t largeur,
                                                             int32_t hauteur, int32_t pied);

// The print proper; returns the pages ended.
int32_t ExecuterImpressionClassesSansCours(const TPermanence& permanence, ProgressionImpression* progression = nullptr);
// The entry: no ticked day, no row or no grid refused with "WinPrspeAucuneDonnee"; otherwise the print under
// the wait window. False when nothing was printed.
bool ImprimerClassesSansCours(const TPermanence& permanence, bool surApercu);

// The row's title: the totals, or the class or part with its head count; a count of 0 prints "-", or the
// computed count when the base manages its students.
QString NomLigneClassesSansCours(const TPlageClassesSansCours& ligne, bool nomComplet);
// The font of a totals cell: the course size, halved when the row is lower, then lowered by 1 while the text
// (`mesure` at a height) is wider than the cell less 2, never below 2.
int32_t HauteurPoliceTotaux(int32_t taille, int32_t hauteurLigne, int32_t largeur,
                            const std::function<int32_t(int32_t)>& mesure);
// The page title's top: the title top, lowered by half the text's height in portrait.
int32_t HautTitrePageClassesSansCours(const TGeometrieClassesSansCours& g, bool portrait, int32_t hauteurTexte);
