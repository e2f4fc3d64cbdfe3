#pragma once

#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class ProgressionImpression;
struct TEtatPlanning;

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

// The plannings of resources: for each chosen day a grid with the resources along one axis and the places of
// the day along the other, each resource's courses drawn as blocks. Reads only OptionsPlanning() at the set
// of GenrePlanning().

// Where a print stopped before its document, or that it ran.
enum class IssuePlanningsRessources : uint8_t {
    Imprime,
    AucuneDonnee,      // the chosen scope holds no resource
    SaisieIncorrecte,  // last place before the first, or a stored count unusable
    RienAImprimer,     // nothing of the kind to print
};

// The arrangement and the grid counts of one print, in device units.
struct TDispositionPlanningRessources {
    uint8_t Disposition = 0; // 0 portrait resources across, 1 portrait hours across, 2 and 3 landscape
    bool GrilleUnique = false;
    int32_t GrillesEnLargeur = 1, GrillesEnHauteur = 1;
    int32_t LargeurGrille = 0, HauteurGrille = 0;
    int32_t HauteurTitre = 0;
    int32_t ColonneTitre = 0;
    int32_t HautDeGrille = 0;
    int32_t LargeurColonneGauche = 0;
    int32_t LargeurCellule = 0, HauteurCellule = 0;
    int32_t NombrePlaces = 0;
    // From one grid's top to the next one's below: the grid height, or with the days in one grid down the page
    // the height of a day's places, so that the days follow one another and the last ends on the page.
    int32_t PasVertical = 0;
};

// Counts the engine divides by or loops over, of the set `genre`, lie in range (1..199 for the row titles).
bool OptionsPlanningRessourcesUtilisables(const TOptionsPlanning& options, size_t genre);

// The layout of a page of `largeur` × `hauteur` device units inside the margins given in device units; the row
// title width converted to device units when given, else the stored millimetres.
TDispositionPlanningRessources CalculerDispositionPlanning(const TOptionsPlanning& options, size_t genre,
                                                           int32_t largeur, int32_t hauteur, int32_t hauteurPied,
                                                           int32_t hauteurLegende, int32_t tailleCours,
                                                           int32_t largeurTitresConvertie = 0);

// Pages of all-days-on-one-page prints: one per R resources.
int32_t NombrePagesPlanning(int32_t ressources, int32_t ressourcesParGrille);

// The subject legend: the key's text (one or several), " : ", the names joined by ", ", then ".".
QString LegendeMatieresChoisies(const QStringList& noms);

// The title font lowered one step at a time from `hauteur` until `mesure(h) × num / den` is below `limite`.
int32_t HauteurTitreAjustee(int32_t hauteur, int32_t limite, int32_t num, int32_t den,
                            const std::function<int32_t(int32_t)>& mesure);

// The texts of a course block fitted in (x1, y1)–(x2, y2) from HauteurPolice down: by halves of the gap to the
// smallest size under speed priority, by 2 under quality priority; `alternance` the block's half,
// `avecHoraire` whether corner texts take their room.
TMesureBloc AjusterTextesBloc(std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                              size_t tailleGroupe, TEtatPlanning& e, const TMesureTexteBloc& mesure,
                              uint8_t alternance = 2, bool avecHoraire = false, bool horairesDiscontinus = false);

// The subjects of the subject planning, alive for one print (the list's selection is put in by its caller).
std::set<uint32_t>& MatieresChoisies();

// The checks, then the print under the wait window; messages shown. `surApercu`: into the page preview.
IssuePlanningsRessources LancerPlanningsRessources(bool surApercu);
// The print proper; the loops end at the next check once `progression` says the user asked to stop.
void ImprimerLesPlannings(bool unJourParPage, ProgressionImpression* progression = nullptr);
