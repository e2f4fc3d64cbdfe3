#pragma once

// What the course precisions window stands on below the windows: the courses of the selection that can be
// precised (the others leave it with their report), the distribution modes of the boxes worked out from the
// courses, and the distribution engine and the open window reached through hooks.

#include "framework/base/Crochets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- The courses that can be precised
// The lists the courses left the selection by: A co-teaching, B a teacher of several occurrences among
// several courses (a warning only), C a father or a personalised course among several, D a link not covering
// the course's weeks over the whole year, E no week to work on.
struct TExclusionsPrecisions {
    std::vector<uint32_t> A, B, C, D, E;
};
// The courses of the selection filed out (the list keeps the others, in order) and the boxes telling why.
TExclusionsPrecisions FiltrerCoursPrecisables(std::vector<uint32_t>& cours);
// The text of the refusal box, empty when every course stays; `titre` tells whether the box is titled
// "FicPreciPrecisionImpossible" (nothing is left) or untitled.
std::string TexteRefusPrecisions(const TExclusionsPrecisions& e, size_t nombre, bool& titre);

// ---- Distribution modes
namespace ModePrecision {
constexpr uint8_t Aucun = 0, Simple = 1, Alterne = 2, SimpleQ = 3, AlterneQ = 4, Personnalise = 5, QUnProf = 6,
                  AUnProf = 7;
constexpr uint8_t Nombre = 8;
} // namespace ModePrecision
// The program setting that enables the distribution modes (on unless turned off): without it the precisions
// window shows no mode box.
bool& ModesRepartitionActifs();
// The boxes from left to right.
constexpr std::array<uint8_t, 8> OrdreBoutonsModes{0, 1, 3, 2, 4, 6, 7, 5};
// The left of each visible box (indexed by mode; -1 hidden): from x = 8, each visible box followed by 6 pixels.
std::array<int32_t, 8> PositionsBoutonsModes(const std::array<bool, 8>& visibles, const std::array<int32_t, 8>& largeurs);
// The mode the courses share (with several courses 7 counts as 2 and 6 as 3); false when they differ.
bool ModeCommunDesCours(const std::vector<uint8_t>& modes, uint8_t& commun);

// One course of the context as a click on a mode box sees it.
struct TCoursModePrecision {
    uint32_t Cours = 0;
    uint8_t Mode = 0;
    bool Pere = false;
};
// What a click on the box of mode `tag` gives each course (-1: kept). `coche` the box ends ticked, `grise` it
// was grayed before the click, `commun` the courses shared a mode; `possible` asks the engine for a course.
std::vector<int32_t> ModesApresClic(const std::vector<TCoursModePrecision>& cours, uint8_t tag, bool coche, bool grise,
                                    bool commun, const std::function<bool(uint32_t cours, uint8_t mode)>& possible);
// The width of each shared column of the precision rows: n visible columns in a panel of width W.
int32_t LargeurColonnePrecisions(int32_t largeurPanel, int32_t colonnes, int32_t largeurAlternance,
                                 int32_t largeurPonderation, int32_t largeurAscenseur);

// The eight marks of a distribution the user has not touched since are those of the complex course sessions
// (courses/SeancesCoursComplexe: `MarqueRepartitionIntacte`, `FixerMarquesRepartition`).

// ---- The distribution engine, each call on the current course (or the current course context)
struct CrochetsRepartitionPrecisions {
    // Without the engine modes 0, 1 and 3 are possible.
    std::function<bool(uint8_t mode)> ModeRepartitionPossible;
    std::function<void(uint8_t modeCommun)> CalculerRepartition;
    std::function<void(uint8_t modeCommun)> CalculerRepartitionSelection;
    std::function<void()> AppliquerRepartition;
    // False when the user refuses the change; without the engine the check passes.
    std::function<bool()> VerifierChevauchementsRepartition;
    std::function<bool()> RepartitionConformeAuMode;
    std::function<void()> LibererListesRepartition;
    std::function<void()> ActualiserRessourcesRepartition;
    // The engine's lists: the course given to distribute, whether some course waits to be placed again,
    // whether it holds a distributed course.
    std::function<void(uint32_t cours)> AjouterCoursARepartir;
    std::function<bool()> CoursARePlacer;
    std::function<bool()> CoursRepartis;
};
VOK_CROCHETS(CrochetsRepartitionPrecisions, ModeRepartitionPossible, CalculerRepartition, CalculerRepartitionSelection,
             AppliquerRepartition, VerifierChevauchementsRepartition, RepartitionConformeAuMode,
             LibererListesRepartition, ActualiserRessourcesRepartition, AjouterCoursARepartir, CoursARePlacer,
             CoursRepartis);
CrochetsRepartitionPrecisions& CrochetsDeRepartitionPrecisions();
// The engine's answer, or the stand-in's while it is not there.
bool ModeRepartitionPossiblePrecisions(uint8_t mode);

// ---- What the engine calls back into the precisions window while it is open (nothing when closed)
struct CrochetsFenetrePrecisions {
    std::function<void()> MettreAJourLesBoutons;
    VOK_PAR_INTERFACE(MettreAJourLesBoutons, "courses/ui/FicPreci", "la fenêtre des précisions");
    std::function<void()> DeclarerColonnesPrecisions;
    VOK_PAR_INTERFACE(DeclarerColonnesPrecisions, "courses/ui/FicPreci", "la fenêtre des précisions");
    std::function<void(int32_t mode)> DimensionnerColonnesPrecisions;
    VOK_PAR_INTERFACE(DimensionnerColonnesPrecisions, "courses/ui/FicPreci", "la fenêtre des précisions");
    std::function<void()> AfficherSeancesPrecisions;
    VOK_PAR_INTERFACE(AfficherSeancesPrecisions, "courses/ui/FicPreci", "la fenêtre des précisions");
    // The caption of a mode's box, for the engine's question.
    std::function<std::string(uint8_t mode)> LibelleModePrecision;
    VOK_PAR_INTERFACE(LibelleModePrecision, "courses/ui/FicPreci", "la fenêtre des précisions");
};
VOK_CROCHETS(CrochetsFenetrePrecisions, MettreAJourLesBoutons, DeclarerColonnesPrecisions,
             DimensionnerColonnesPrecisions, AfficherSeancesPrecisions, LibelleModePrecision);
CrochetsFenetrePrecisions& CrochetsDeLaFenetrePrecisions();
