#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Fortnight weeks of the current base: the worked weeks of the year (SemainesAnnee) and the weeks
// Q1 and Q2 that the fortnight courses follow, built from a numbering of the 52 weeks in which
// holiday weeks do not count, so that a fortnight course meets as often before a holiday as after.

constexpr int32_t CouleurQ1ParDefaut = 0x0038BEEA;
constexpr int32_t CouleurQ2ParDefaut = 0x00FFC999;

// Entry w (1 to 52) is 1 for Q1 or 2 for Q2; 0 only once emptied. Entry 0 is unused.
using TNumerotationQuinzaines = std::array<int32_t, 53>;
TNumerotationQuinzaines& NumerotationQuinzaines();
void ViderNumerotation(TNumerotationQuinzaines& numerotation);

// The three sets in their stored order.
struct TContexteQuinzaine {
    TypeDomaineHebdomadaire SemainesAnnee{};
    TypeDomaineHebdomadaire SemainesQ1{};
    TypeDomaineHebdomadaire SemainesQ2{};
    bool operator==(const TContexteQuinzaine&) const = default;
};

// What the fortnights ask of the courses, availabilities, placement and absences. Each unit
// installs its routine when it is built; an empty one is not called.
struct CrochetsQuinzaines {
    // The availabilities follow the new fortnight context.
    std::function<void(const TContexteQuinzaine&)> SuivreDisponibilites;
    // Courses of kind 1 to 3 whose frequency is the alternation kind of the set (0 the year's weeks,
    // 1 Q1, 2 Q2) get their weeks recomputed against the new set.
    std::function<void(int32_t genreEnsemble, const TypeDomaineHebdomadaire& nouveau)> RecalculerSemainesCoursFrequence;
    // Courses (not son courses) whose alternation no longer fits their weeks get the default one.
    std::function<void()> CorrigerAlternancesCours;
    std::function<void()> ReevaluerApresChangementQuinzaine;
    // Fortnight courses whose potential weeks hold every week of one of the periods (in its calendar).
    std::function<std::vector<uint32_t>(const std::vector<uint32_t>& periodes)> CoursAReverifierQuinzaine;
    // Unplaces those of the courses that can no longer keep their place; answers how many.
    std::function<uint32_t(const std::vector<uint32_t>& cours)> DeposerCoursQuinzaine;
    std::function<void()> AppliquerToutesLesAbsences;
    // Runs the work under the modal wait window showing the text; without it the work just runs.
    std::function<void(const std::string& texte, const std::function<void()>& travail)> SousFenetreAttente;
    VOK_PAR_INTERFACE(SousFenetreAttente, "lists/ui/ServicesInterface", "les services de l'interface");
};
VOK_CROCHETS(CrochetsQuinzaines, SuivreDisponibilites,
             RecalculerSemainesCoursFrequence, CorrigerAlternancesCours, ReevaluerApresChangementQuinzaine,
             CoursAReverifierQuinzaine, DeposerCoursQuinzaine, AppliquerToutesLesAbsences, SousFenetreAttente);
CrochetsQuinzaines& CrochetsDesQuinzaines();

void CouleursQuinzainesParDefaut();
void ActiverQuinzaines();

// Alternating numbering in which a holiday week takes the number of the worked week after it.
void NumeroterQuinzainesParDefaut(bool appliquer, bool mettreAJour);
// The holiday weeks recomputed (no question), then the default numbering applied.
void QuinzainesParDefaut(bool mettreAJour);
void ChargerNumerotation(TNumerotationQuinzaines& numerotation);
// Entries w + 1 to derniere switch between 1 and 2.
void DecalerNumerotation(TNumerotationQuinzaines& numerotation, int32_t semaine, int32_t derniere);
void RenumeroterQuinzainesApresFeries(const TypeDomaineHebdomadaire& anciennes, const TypeDomaineHebdomadaire& nouvelles,
                                      bool decaler, bool mettreAJour);
TContexteQuinzaine ContexteQuinzaine(const TNumerotationQuinzaines& numerotation);
void AppliquerNumerotation(const TNumerotationQuinzaines& numerotation, bool mettreAJour);

// Registers the fortnight steps of a change of the year's dates.
void InscrireQuinzaines();
void DesinscrireQuinzaines();
