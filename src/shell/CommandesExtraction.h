#pragma once

// The Extract menu's commands: they narrow the rows of the lists and grids to an extraction (resources,
// courses, councils, meetings). The engines are the list windows' and the extraction module's; a handler
// chooses the engine and its variant and refreshes what follows. Variants by the item's tag: 0 every row,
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

// The extraction engines of the resource lists and of the extraction module.
struct TCrochetsExtractionListes {
    // The list of that genre (1 to 6, 17) with the variant; rooms and guardians get their refresh flag on.
    std::function<void(uint8_t genre, uint8_t variante, bool actualiser)> ExtraireListe;
    // The course list (genre 7).
    std::function<void(uint8_t variante)> ExtraireCours;
    // The resource extraction window.
    std::function<void()> DefinirExtractionRessources;
    std::function<void()> ExtraireRessourcesSelection, ExtraireEquipePedagogiqueSelection, ExtraireProfsPrincipaux,
        ExtraireProfsPrincipauxSelection, ExtraireGroupesSelection;
    // The courses of the services selected in the service displays, which the service lines give.
    std::function<void()> ExtraireCoursServices;
    std::function<void()> EnleverCoursServices;
    // The courses of the selected subjects, or of the selected resources, with the item's variant.
    std::function<void(uint8_t variante)> ExtraireCoursMatieresSelection, ExtraireCoursRessourcesSelection;
    // The families: 0 to 6 for the seven named ones, 7 the courses moved by the last unplacing.
    std::function<void(uint8_t famille)> NommerFamille, ChoisirFamille, AjouterFamille, EnleverFamille;
    // Problem courses over the whole year: 0 not placeable, 1 not exportable, 2 not printable, 3 not exportable
    // to the other software; told whether the displayed weeks were kept.
    std::function<void(uint8_t sorte, bool domaineConserve)> ExtraireCoursProblemes;
    std::function<void(TExtractionCours sorte)> ExtraireCoursSpeciaux;
};
VOK_CROCHETS(TCrochetsExtractionListes, ExtraireListe, ExtraireCours, DefinirExtractionRessources,
             ExtraireRessourcesSelection, ExtraireEquipePedagogiqueSelection, ExtraireProfsPrincipaux,
             ExtraireProfsPrincipauxSelection, ExtraireGroupesSelection, ExtraireCoursServices, EnleverCoursServices,
             ExtraireCoursMatieresSelection, ExtraireCoursRessourcesSelection, NommerFamille, ChoisirFamille,
             AjouterFamille, EnleverFamille, ExtraireCoursProblemes, ExtraireCoursSpeciaux);

struct TCrochetsExtractionConseils {
    std::function<void(uint8_t variante)> ExtraireConseils;
    // For the current council session: all its councils, or those of a teacher chosen in a list.
    std::function<void()> ExtraireTousLesConseils, ExtraireConseilsProfesseur;
};
VOK_CROCHETS(TCrochetsExtractionConseils, ExtraireConseils, ExtraireTousLesConseils, ExtraireConseilsProfesseur);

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
    TCrochetsExtractionConseils Conseils;
    // Each member waits for the unit that fills it.
    TCrochetsExtractionRencontres Rencontres;
    // The course extraction window.
    std::function<void()> DefinirExtractionCours;
};
VOK_CROCHETS(CrochetsCommandesExtraction, Listes, Conseils, Rencontres, DefinirExtractionCours);
CrochetsCommandesExtraction& CrochetsDesCommandesExtraction();

// Deferred while an entry is open.
void CmdDefinirExtractionClick(TQxMenuItem* element);
// The four variants by tag, on the list of the current genre.
void CmdExtraireClick(TQxMenuItem* element);
// The whole-year extraction of problem courses, by item.
void CmdExtraireCoursNonPlacablesClick(TQxMenuItem* element);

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
