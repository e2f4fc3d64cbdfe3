#pragma once

// How long and how often the selected courses take place, on courses already placed: each course is taken
// off its place, changed and put back at the same place in the same state; a course that cannot take the
// new length or frequency there is left unchanged and counted in the final report. Fathers whose sessions
// no longer fit a new length are de-personalised after a question.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

// ---- Duration ----
bool TousCoursDeDuree(const std::vector<uint32_t>& cours, uint32_t duree);
// The longest and shortest durations the current course may take (a placed course up to the end of its
// day and where no course is in the way, a son within its father, a father not below its sessions).
uint32_t DureeMaximaleCoursCourant();
uint32_t DureeMinimaleCoursCourant();
// The fathers of the list whose sessions would no longer fit; after a forced Yes each is de-personalised
// (one that fails leaves the list). True when nothing was asked or the user said yes.
bool ConfirmerDepersonnalisationDuree(std::vector<uint32_t>& cours, uint32_t duree, int32_t decalage);
// The same for one course (the grid's stretch): the de-personalisation's success after Yes, false after No,
// true when nothing was needed.
bool ConfirmerDepersonnalisationCours(uint32_t cours, uint32_t duree, int32_t decalage);
bool AffecterDureeCoursCourant(uint32_t duree);
// The current course separated on its modifiable weeks and given the duration.
void AffecterDureeSurSemaines(uint32_t duree);
void ModifierDureeCours(uint32_t duree);
// The chooser of a duration, from 1 to the places of a day, then the change.
void ChoisirDureeCours();

// ---- Frequency (Periode 0 Q1, 1 Q2, 2 weekly, 3 fortnightly without fortnight; ChoixSemaine 1 A, 2 B, 3 none)
bool TousCoursDeFrequence(const std::vector<uint32_t>& cours, uint8_t periode, uint8_t choixSemaine);
// The current course may take the frequency on the weeks (`pourPere`: asked for a son on behalf of its
// father's own change).
bool FrequencePossibleCoursCourant(uint8_t periode, const TypeDomaineHebdomadaire& semaines, bool pourPere = false);
// The current son would overlap, on the weeks, another son of its father sharing a resource.
bool ConflitCoursFils(const TypeDomaineHebdomadaire& semaines);
void ChangerFrequenceCoursCourant(uint8_t periode, uint8_t choixSemaine);
// The week kind a course takes when moved onto a half of the grid (0 week A, 1 week B, 2 every week): the
// half's own when the course may take that frequency over its weeks, else its own.
uint8_t FrequenceSurDemiGrille(uint32_t cours, uint8_t demi);
bool AffecterFrequenceCoursCourant(uint8_t periode, uint8_t choixSemaine);
void ModifierFrequenceCours(uint8_t periode, uint8_t choixSemaine);
// The chooser's rows: 5 when every selected course is placed (weekly, Q1, Q2, week A, week B), 4 otherwise
// (weekly, fortnightly, week A, week B); each row's Periode and ChoixSemaine.
struct TLigneFrequence {
    uint8_t Periode = 2;
    uint8_t ChoixSemaine = 3;
};
std::vector<TLigneFrequence> LignesFrequence(bool tousPlaces);
void ChoisirFrequenceCours();
// The current course written and given its effective alternation.
void ReimposerAlternanceEffective();
