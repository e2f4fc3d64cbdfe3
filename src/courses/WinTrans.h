#pragma once

// The transformation of courses: each selected unplaced simple course replaced by copies of the course
// types the user keeps in a small per-base table of lines (a duration, weekly or fortnightly, a number of
// copies, ticked or not); the table's default lines and its block of the settings file; the selection
// filtered and the question asked before the window; the totals the window shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TStream;

// One line: 12 bytes in the settings file (Duree u32, Nombre u32, Quinzaine, Cochee, 2 bytes kept).
struct TLigneTransformation {
    uint32_t Duree = 0;  // time steps of the base
    uint32_t Nombre = 0; // copies of this type
    uint8_t Quinzaine = 0;
    uint8_t Cochee = 0;
    uint8_t Reste[2] = {0, 0};
    bool MemeType(const TLigneTransformation& autre) const
    {
        return Duree == autre.Duree && Nombre == autre.Nombre && Quinzaine == autre.Quinzaine && Cochee == autre.Cochee;
    }
};
constexpr size_t TailleLigneTransformation = 12;

// The lines of the current base, in record order (one table per open base).
std::vector<TLigneTransformation>& TableTransformation();
// Index 1 (duration, then fortnightly after weekly) and index 2 (ticked, then fortnightly) orders.
std::vector<size_t> LignesParDuree(const std::vector<TLigneTransformation>& lignes);
std::vector<size_t> LignesParCoche(const std::vector<TLigneTransformation>& lignes);
// Index 3: an identical line is there.
bool LigneTransformationPresente(const std::vector<TLigneTransformation>& lignes, const TLigneTransformation& ligne);

// The sixteen default lines: durations 1 to 8, weekly then fortnightly, one copy, unticked.
void InitialiserLignesTransformation();
// The block: a 4-byte block holding the count n, then n blocks of 12 bytes. Reading empties the table
// first; no stream is an empty table and a success. A line stored twice is kept once. A short or
// unreadable block, or a line no base can hold (duration 0 or above the steps of a day, flags other than
// 0 and 1), is a failure and leaves the default lines.
bool LireLignesTransformation(TStream* flux);
// Every line in record order; false at the first failed write.
bool EcrireLignesTransformation(TStream& flux);

// What the ticked lines with a count give: the courses (a line of the split set counts twice) and the
// duration per fortnight in steps (a weekly line twice).
struct TTotauxTransformation {
    uint32_t Cours = 0;
    uint32_t DureeQuinzaine = 0;
};
TTotauxTransformation TotauxTransformation(const std::vector<TLigneTransformation>& lignes,
                                           const std::vector<size_t>& dedoublees = {});
// The course types of a forecast service the ticked lines with a count give: equal duration, frequency and
// split state make one type. A forecast course record holds twelve.
uint32_t NombreTypesTransformation(const std::vector<TLigneTransformation>& lignes,
                                   const std::vector<size_t>& dedoublees = {});
constexpr uint32_t TypesCoursPrevisionnel = 12;
// A ticked line has a non-zero count.
bool TransformationPossible(const std::vector<TLigneTransformation>& lignes);
// A forecast service of class, split and reduced durations C, D and R (half-steps) takes the total when
// total - C = d x D + e x R, with d >= 1 when D > 0 (0 otherwise) and e >= 1 when R > 0 (0 otherwise).
bool TotalConformeAuService(uint32_t total, uint32_t classe, uint32_t dedoublee, uint32_t reduite);

// ---- Forecast services ----

// The course types of a forecast course record, in its four arrays of twelve: a duration (here in steps of
// the base), a count (0: the type is unused), a period (2 weekly, 3 fortnightly) and a genre (1 split group,
// 0 whole class).
struct TTypeCoursPrevisionnel {
    uint32_t DureePas = 0;
    uint32_t Nombre = 0;
    uint8_t Periode = 2;
    uint8_t Genre = 0;
};
using TTypesCoursPrevisionnels = std::array<TTypeCoursPrevisionnel, TypesCoursPrevisionnel>;
// The user's lines kept aside while the services display uses the table, then put back over the defaults
// (a line already there not twice).
void SauverLignesTransformation();
void RestaurerLignesTransformation();
// The default lines, then each used type of the service put on the first unticked line of its frequency
// whose duration reaches it (else the first unticked line by tick), ticked; the split types' lines in
// `dedoublees` (sorted).
void ChargerLignesDepuisService(const TTypesCoursPrevisionnels& types, std::vector<size_t>& dedoublees);
// The types the ticked lines with a count give, in duration order: lines of equal duration, frequency and
// split state add their counts into one type. False, with nothing built, beyond twelve types.
bool TypesDepuisLignes(const std::vector<TLigneTransformation>& lignes, const std::vector<size_t>& dedoublees,
                       TTypesCoursPrevisionnels& types);

// ---- The command on the selection ----

// The selection before and after the untreatable and the placed courses leave it.
void FiltrerSelectionTransformation(int32_t& avant, int32_t& apres);
// The question on the selection as it stands (empty title and text: none to ask).
struct TQuestionTransformation {
    std::string Titre, Texte;
};
TQuestionTransformation QuestionTransformation();
// The question, when there is one, always shown; true on Yes or without a question.
bool ConfirmerTransformation();
// The current course replaced by the copies of the ticked lines (appended to `nouveaux`); false when it
// cannot be (placed, not teaching, complex) or when no line gives a copy.
bool TransformerCoursCourant(const std::vector<TLigneTransformation>& lignes, std::vector<uint32_t>& nouveaux);
// The selection transformed with the table's lines, the new courses left selected; without a line, the
// box says there is nothing to transform. Answers the new courses.
std::vector<uint32_t> TransformerSelection();

// The unit's start-up: the default lines when the base's settings are reset.
void InscrireTransformationCours();
