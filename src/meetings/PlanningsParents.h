#pragma once

// The parents' meeting plannings: for each invited guardian of the chosen students, a letter header followed by
// the placed meetings of the current session, either as blocks of an hour grid or as pages of a list, laid out as
// rows of the print's line table. Every planning ends its page; the page numbers a header shows are taken from
// the rows built, so that they always match the pages printed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace GenreLignePlanning {
inline constexpr uint8_t Blanche = 0, Entete = 1, Corps = 2, Legende = 3;
} // namespace GenreLignePlanning

struct TLignePlanningParents {
    uint32_t NumeroLigne = 0;
    uint8_t Genre = GenreLignePlanning::Blanche;
    std::string Texte;
    uint32_t Responsable = 0;
    uint32_t Eleve = 0;
    int32_t NumeroBloc = 1;
    bool AvecCopie = false;
    bool EstCopie = false;
    // The pages of the planning numbered together (the guardian's and its copy's; in the list layout the
    // family's), and the page of this row among them; the indicator shows when the planning itself has several.
    int32_t NombrePagesFamille = 0;
    int32_t PageFamille = 1;
    int32_t NombrePagesPlanning = 1;
    int32_t HauteurEntete = 0;
};

// The line table of one pass.
using TLignesImpressionPlanning = std::vector<TLignePlanningParents>;

// What the plannings are built for: the page measured and the options of the print.
struct TOptionsPlanningsParents {
    uint32_t LignesParPage = 0;
    bool EnGrille = false;
    bool Portrait = true;
    bool AdresseDesParents = true;
    bool EnveloppeAFenetre = true;
    bool TexteIntroduction = true;
    // The lines the introduction takes at the page width.
    uint32_t LignesIntroduction = 0;
    bool Desiderata = true;
    int32_t HeuresParPage = 5;
    bool AvecPlanningsVides = true;

    // The address placed for a window envelope: portrait, with both address options.
    bool EnveloppeFenetre() const { return Portrait && AdresseDesParents && EnveloppeAFenetre; }
    // The rows kept under a grid block for the legend.
    uint32_t LignesLegende() const { return EnGrille && Desiderata ? 4 : 0; }
};

// Which guardians a pass serves: those with an e-mail address, those without, all.
enum class FiltrePlanningsParents : uint8_t { AvecEMail = 0, SansEMail = 1, Tous = 2 };

// The guardian's placed meetings (states 1 to 3) in the current session, in ascending record number.
std::vector<uint32_t> RencontresPlaceesResponsable(uint32_t responsable);
// The same ordered by start, equal starts in record order.
std::vector<uint32_t> RencontresPlaceesDuResponsable(uint32_t responsable);

// The rows of the letter header of a guardian's planning.
uint32_t HauteurEntetePlanning(const TOptionsPlanningsParents& options, uint32_t responsable);
// List layout: the rows before the first page's meetings, and the meetings a first and a later page hold.
uint32_t LigneCorpsPremierePageListe(const TOptionsPlanningsParents& options, uint32_t hauteurEntete);
// List layout: the index (from 0) of the first meeting that the body row of page `bloc` (from 1) shows, the pages
// before it full.
size_t PremiereRencontreCorpsListe(const TOptionsPlanningsParents& options, uint32_t hauteurEntete, uint32_t bloc);
// List layout: the pages of the guardian's list, from the rows its pages keep for the meetings.
uint32_t NombrePagesListe(const TOptionsPlanningsParents& options, uint32_t responsable);

// Grid layout: the blocks of the session, "C_HeuresParPage" hours each from its first full hour; two blocks a page
// after the first when there are more than two in portrait.
uint32_t NombreBlocsGrille(const TOptionsPlanningsParents& options);
bool DeuxBlocsParPage(const TOptionsPlanningsParents& options, uint32_t blocs);

// One guardian's planning appended (nothing when the filter skips it); `copie` the copy for the other guardian of
// the planning before it, `avecCopie` that a copy follows.
void AjouterPlanningResponsable(TLignesImpressionPlanning& lignes, const TOptionsPlanningsParents& options,
                                FiltrePlanningsParents filtre, uint32_t responsable, uint32_t eleve, bool copie,
                                bool avecCopie);

// The plannings of the invited guardians of the chosen students, each guardian once; false when none was built.
bool ConstruireLignesPlanning(TLignesImpressionPlanning& lignes, const TOptionsPlanningsParents& options,
                              const std::vector<uint32_t>& eleves, FiltrePlanningsParents filtre);
