#pragma once

// The Extract menu's commands: they narrow the rows of the lists and grids to an extraction (resources,
// courses, councils, meetings). The engines are the extraction module's, the services' and the councils', called
// directly, and the windows and meetings entered below from their layers; a handler chooses the engine and its
// variant and refreshes what follows. Variants by the item's tag: 0 every row,
// 1 the selection replaces the extraction, 2 the selection is taken out of it, 3 added to it.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>

class TQxMenuItem;

// The course extractions of a kind that take no variant.
enum class TExtractionCours : uint8_t {
    MEFNonConformes,
    NonExportablesSTS,
    Complexes,
    CoEnseignement,
    Asynchrones,
    NonConstants,
    MauvaisePlace,
    ProblemeSite,
    ProblemeSalle,
    Recreation,
};

// The resource extraction window, which the lists' windows enter.
struct TCrochetsExtractionListes {
    std::function<void()> DefinirExtractionRessources;
};
VOK_CROCHETS(TCrochetsExtractionListes, DefinirExtractionRessources);

struct TCrochetsExtractionRencontres {
    // The meetings list's extraction, and the meetings of the selection, with the variant.
    std::function<void(uint8_t variante)> ExtraireRencontres;
    std::function<void(uint8_t variante)> ExtraireRencontresSelection;
    // A meeting session exists; the meeting extraction window, modal.
    std::function<bool()> SessionExiste;
    std::function<void()> DefinirExtractionRencontres;
};
VOK_CROCHETS(TCrochetsExtractionRencontres, ExtraireRencontres, ExtraireRencontresSelection, SessionExiste,
             DefinirExtractionRencontres);

struct CrochetsCommandesExtraction {
    TCrochetsExtractionListes Listes;
    // Each member waits for the unit that fills it.
    TCrochetsExtractionRencontres Rencontres;
    // The course extraction window.
    std::function<void()> DefinirExtractionCours;
    // Set by the tests that make the extraction of problem courses fail, in its place: the change of displayed
    // weeks around it must still complete.
    std::function<void(uint8_t sorte, bool domaineConserve)> PanneExtractionProblemes;
    VOK_PAR_MOMENTS(PanneExtractionProblemes, "tests/", "les tests qui font échouer l'extraction des cours à problème");
};
VOK_CROCHETS(CrochetsCommandesExtraction, Listes, Rencontres, DefinirExtractionCours, PanneExtractionProblemes);
CrochetsCommandesExtraction& CrochetsDesCommandesExtraction();

// Deferred while an entry is open.
void CmdDefinirExtractionClick(TQxMenuItem* element);
// The four variants by tag, on the list of the current genre.
void CmdExtraireClick(TQxMenuItem* element);
// The whole-year extraction of problem courses, by item.
void CmdExtraireCoursNonPlacablesClick(TQxMenuItem* element);
// Problem courses over the whole year: 0 not placeable, 1 not exportable, 2 not printable, 3 not exportable to the
// other software; told whether the displayed weeks were kept.
void ExtraireCoursProblemes(uint8_t sorte, bool domaineConserve);

// While it lives the whole year is displayed, for an extraction that must see every week: the week filter
// and the displayed period become the whole year's and the per-course flags follow. At its end, only when it
// changed them, the change of displayed weeks is completed (the period chooser and the displays), whatever
// happened in between.
class [[nodiscard]] TAnneeCompletePourExtraction {
public:
    TAnneeCompletePourExtraction();
    ~TAnneeCompletePourExtraction();
    TAnneeCompletePourExtraction(const TAnneeCompletePourExtraction&) = delete;
    TAnneeCompletePourExtraction& operator=(const TAnneeCompletePourExtraction&) = delete;
    // Nothing had to change.
    bool DomaineConserve() const { return !FBascule; }

private:
    bool FBascule = false;
};

// Enters the Extract menu's commands (called by InscrireCommandesEdition).
void InscrireCommandesExtraction();
