#pragma once

// The information sheets of the parents' wishes print: one sheet per invited guardian of the chosen students,
// laid out as rows of the print's line table. A sheet is its letter header, the legend of the wish levels, the
// tables of the children two by two, and optionally the grid of unavailabilities; every sheet ends its page.
// The rows reserved for a pair of children are counted from the very wish lines its tables draw (without the
// meetings' class filter), so that a table never runs into the rows after it.

#include "meetings/LignesImpressionVoeux.h"
#include "meetings/LignesRencontres.h"

#include <cstdint>
#include <string>
#include <vector>

// What the sheets are built for: the page measured, the sheet options of the print.
struct TOptionsFichesRenseignements {
    uint32_t LignesParPage = 0;
    // The row height in millimetres (the grid needs 60 mm of the page).
    double HauteurLigneMm = 0;
    bool EnveloppeFenetre = false;
    bool AdresseDesParents = true;
    bool DateDeRetour = true;
    bool TexteIntroduction = true;
    // The lines the introduction takes at the page width.
    uint32_t LignesIntroduction = 0;
    bool PasDeRencontre = true;
    bool SaisieIndisponibilites = false;
    // The wishes display's sort column of the families' lines.
    std::string ColonneTri = "ColNomProfesseur";
};

// The wish lines of a child in the current session for a kind (1 the first guardian's, 2 the second's, 3 all),
// as the wishes display gives them without the class filter, sorted by its column. Uses the meetings list table.
std::vector<TLigneRencontre> LignesVoeuxEnfant(uint32_t eleve, int32_t type, const std::string& colonneTri);

// The meetings list's rows (which the wish lines are read through) given back to the displays once the sheets no
// longer need them: the main window's rows filled again, or the table freed when there was none. One held for a
// whole print makes those inside it give nothing back.
class TContenuListeRencontresRendu {
public:
    TContenuListeRencontresRendu();
    ~TContenuListeRencontresRendu();
    TContenuListeRencontresRendu(const TContenuListeRencontresRendu&) = delete;
    TContenuListeRencontresRendu& operator=(const TContenuListeRencontresRendu&) = delete;

private:
    bool FExistait;
    bool FExterieur;
};

// The children by decreasing number of wish lines, those of equal number in the given order.
void OrdonnerEnfants(std::vector<uint32_t>& enfants, int32_t type, const std::string& colonneTri);

// The children a sheet lists: the students of the session whose guardians are exactly these two (in either order,
// the other possibly none), ordered for the sheet.
std::vector<uint32_t> EnfantsFiche(uint32_t responsable, uint32_t autre, int32_t type, const std::string& colonneTri);

// The rows reserved for the letter header of a sheet of `enfants` children.
uint32_t HauteurEnteteFiche(const TOptionsFichesRenseignements& options, uint32_t enfants);
// The rows of the legend, its own row included.
uint32_t LignesLegendeFiche(const TOptionsFichesRenseignements& options, bool rappel);
// The rows of the tables of a pair of children, its own row included, for the larger number of their wish lines.
uint32_t LignesPaireFiche(uint32_t enfants, uint32_t lignesVoeux);

// One guardian's sheet appended to `lignes` (which ends a page, on the options' rows per page).
void ConstruireFicheResponsable(TLignesImpressionVoeux& lignes, const TOptionsFichesRenseignements& options,
                                uint32_t responsable, uint32_t autre, int32_t type, bool rappel);

// The sheets of the invited guardians of the chosen students, each guardian once; no row when none of them has
// an invited guardian.
std::vector<TLigneImpVoeu> ConstruireFichesRenseignements(const TOptionsFichesRenseignements& options,
                                                          const std::vector<uint32_t>& eleves);
