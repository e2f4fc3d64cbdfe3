#pragma once

// The course selection saved and rebuilt around a command (in the order of the course list, the courses
// deleted meanwhile left out), the refresh after a treatment, the courses taken out of a course context
// by their state or by the grid that shows them, the one-line description of a course, and an alternation
// inserted in a list kept in the alternations' order.

#include <cstdint>
#include <string>
#include <vector>

struct ContexteCours;

// A copy of the course selection (the main course context's courses).
void SauverSelectionCours(std::vector<uint32_t>& liste);
// The course selection rebuilt from the list, in the order of the course list (index 5): the displays'
// selection of courses emptied and filled again, and the context, when given, emptied and filled with the
// courses re-selected (a son whose father is in the list adds nothing of its own); in the councils
// workgroup only the council displays take the courses into the context.
void RestaurerSelectionCours(const std::vector<uint32_t>& liste, ContexteCours* contexte);
// The displays refreshed after a treatment of the courses (the classes of those courses given).
void ActualiserApresTraitementCours(const std::vector<uint32_t>& cours, const std::vector<uint32_t>& classes);

// The failed and unplaced courses of the context's selection taken out of it (the extracted ones kept when
// asked).
void RetirerCoursNonPlacesDuContexte(bool garderExtraits, ContexteCours& contexte);
// The placed courses of the context's selection taken out (only the extracted ones unless `tous`); their
// number.
uint32_t RetirerCoursPlacesDuContexte(ContexteCours& contexte, bool tous);
// The courses that the resource's grid does not show normally taken out of the context: beyond the grid's
// last place (when the selection holds several), arrangements, or not concerning the resource.
void RetirerCoursHorsGrilleDuContexte(uint8_t genre, uint32_t ressource, ContexteCours& contexte);

// "subject -- teachers -- other resources" over the active period's weeks; empty for no course.
std::string TexteCoursCourant();
std::string TexteCours(uint32_t cours);
// The timetable grid window refreshed when it is the current display, except on the subject tab of the
// timetable workgroup.
void ActualiserGrilleSelection();
// The alternation inserted before the first of the list that comes after it in the alternations' index 3.
void InsererAlternanceTriee(uint32_t alternance, std::vector<uint32_t>& liste);
