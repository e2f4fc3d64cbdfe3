/*
 * Puts day columns of a timetable on a grid whose answers the test chooses, and turns the blocks
 * and rows they compute into strings and vectors to compare. Colonne creates a column, lists it in
 * the grid's Journees and sets it up; the column can then ask the grid for modes, occupancy and
 * its own position through IGrilleJournees. Blocs and Lignes read the column back, and B writes
 * the expected text in the format of Texte. The fixture owns the grid and the columns, and the
 * columns are destroyed first.
 */
#pragma once

#include "GrilleDeTest.h"
#include "grid/Blocs.h"
#include "grid/JourneeRessource.h"
#include "support/EcolePlacement.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {

// A block as "place+length:half[courses]".
inline std::string B(uint32_t place, uint32_t duree, uint8_t semaine, std::initializer_list<uint32_t> cours)
{
    // Must stay character for character what Texte writes, or equal blocks compare as different:
    // B(3, 4, 2, {7, 9}) gives 3+4:2[7,9]. The order of the courses counts too.
    std::string s = std::to_string(place) + "+" + std::to_string(duree) + ":" + std::to_string(semaine) + "[";
    bool premier = true;
    for (uint32_t c : cours) {
        s += (premier ? "" : ",") + std::to_string(c);
        premier = false;
    }
    return s + "]";
}

// Stands for the weekly timetable grid, which is not built yet: a skinned grid of one column per day and
// one row per place, whose modes, blocks and recorded occupancy the test sets.
class GrilleJourneesDeTest : public TQxCustomGrille, public IGrilleJournees {
public:
    // Raw pointers, filled by Colonne in order of creation and owned by the fixture. IndiceJournee
    // answers with the index here, whatever day the column shows.
    std::vector<const TObject*> Journees;
    uint8_t Demi = 2;
    bool ModeSansBlocs = false, ModeSansNouveaux = false, Propre = false, Complexe = false;
    uint32_t PereEdite = 0;
    TBloc* Selection = nullptr;
    TBloc* Meilleure = nullptr;
    // Indexed by place of the week: with 8 places a day, entry 25 is the second place of day 3.
    // Both are empty until a test fills them.
    std::vector<uint32_t> OccupationA, OccupationB;
    int Redessins = 0, SelectionsCachees = 0, SelectionsMontrees = 0;

    TClasseContexte ClasseContexte() const override { return &TVokContexteGrille::Creer; }
    int32_t PlacesParJourGrille() const override { return InfosBase().NombrePlacesParJour; }
    int32_t PlacesParSemaineGrille() const override { return InfosBase().NombrePlacesParSemaine; }
    uint8_t DemiSemaineGrille() const override { return Demi; }
    TypeDomaineHebdomadaire SemainesGrille() const override { return TypeDomaineHebdomadaire::Toutes(); }
    bool SansBlocs() const override { return ModeSansBlocs; }
    bool SansNouveauxBlocs() const override { return ModeSansNouveaux; }
    bool RessourcePropre() const override { return Propre; }
    bool EstGrilleComplexe() const override { return Complexe; }
    uint32_t CoursComplexeEdite() const override { return PereEdite; }
    bool EnDestruction() const override { return false; }
    int32_t IndiceJournee(const TObject* journee) const override
    {
        const auto i = std::find(Journees.begin(), Journees.end(), journee);
        return i == Journees.end() ? -1 : static_cast<int32_t>(i - Journees.begin());
    }
    TBloc* BlocSelectionne() const override { return Selection; }
    TBloc* BlocMeilleurePlace() const override { return Meilleure; }
    // The kind, resource and weeks are ignored: any column that asks gets the same two lists, and
    // whatever a and b held is replaced.
    void OccupationAB(uint8_t, uint32_t, const TypeDomaineHebdomadaire&, std::vector<uint32_t>& a,
                      std::vector<uint32_t>& b) override
    {
        a = OccupationA;
        b = OccupationB;
    }
    void RedessinerJournee(const TObject*) override { ++Redessins; }
    void SelectionCachee() override { ++SelectionsCachees; }
    void SelectionMontree() override { ++SelectionsMontrees; }
};

// The placement school on a grid of 5 days of 8 places, 60 × 20 pixels a cell.
class JourneesTest : public EcolePlacement {
protected:
    static constexpr int32_t Largeur = 60, Hauteur = 20;

    void SetUp() override
    {
        EcolePlacement::SetUp();
        grille = std::make_unique<GrilleJourneesDeTest>();
        DimensionnerGrille(*grille, 5, 8, Largeur, Hauteur);
    }
    void TearDown() override
    {
        // The columns were given the grid's raw pointer by FixerGrille, so they are destroyed
        // while it still exists.
        colonnes.clear();
        grille.reset();
        EcolePlacement::TearDown();
    }

    // A column of the grid for a resource over one day (or `lignes` places from the day's first).
    TVokJourneeRessource& Colonne(uint8_t type, uint32_t ressource, uint32_t jour, uint32_t lignes = 8,
                                  uint8_t options = 0)
    {
        auto j = std::make_unique<TVokJourneeRessource>();
        j->FixerGrille(grille.get());
        // Registered before the remaining setters run, so that IndiceJournee finds the column if
        // one of them leads to that question.
        grille->Journees.push_back(j.get());
        j->FixerOptions(options);
        j->FixerNombreLignes(0, lignes);
        j->FixerPlacesParJour(0, 8);
        // Day 3 starts at place 24. With 16 rows from day 1, the column covers places 8 to 23, two
        // days.
        j->FixerPremierePlace(0, jour * 8);
        // The kind comes before the resource because a change of kind clears the resource.
        j->FixerTypeGrille(type);
        j->FixerRessource(ressource);
        colonnes.push_back(std::move(j));
        return *colonnes.back();
    }

    // "place+length:half[courses]" for each block, sorted.
    static std::vector<std::string> Blocs(TVokJourneeRessource& j)
    {
        std::vector<std::string> r;
        for (int32_t i = 1; i <= j.NombreBlocs(); ++i)
            r.push_back(Texte(*j.Bloc(i)));
        // Sorted as text, not by place: 16+1 comes before 8+2, and expected lists must follow that
        // order.
        std::sort(r.begin(), r.end());
        return r;
    }
    static std::string Texte(const TBloc& b)
    {
        std::string s = std::to_string(b.Place) + "+" + std::to_string(b.Duree) + ":" + std::to_string(b.Semaine) + "[";
        for (uint32_t i = 1; i <= b.NombreCours(); ++i)
            s += (i > 1 ? "," : "") + std::to_string(b.CoursNumero(i));
        return s + "]";
    }
    static std::vector<std::vector<uint32_t>> Lignes(const TVokJourneeRessource& j)
    {
        std::vector<std::vector<uint32_t>> r;
        for (uint32_t l = 0; l < j.NombreLignes(0); ++l) {
            const TListeCardinaux& liste = j.Ligne(l);
            r.emplace_back(liste.Elements, liste.Elements + liste.Nombre);
        }
        return r;
    }
    // A course of prof2 placed at a place with its half and the matching weeks.
    uint32_t CoursPlace(uint32_t duree, uint32_t place, uint8_t periode, uint32_t prof = 0)
    {
        const uint32_t c = Cours(duree, {{GProf, prof != 0 ? prof : prof2}}, periode);
        Placer(c, place,
               periode == PeriodeCours::SemaineA   ? SemainesA()
               : periode == PeriodeCours::SemaineB ? SemainesB()
                                                   : S::Toutes());
        return c;
    }
    // The pixels of a run of cells of one column, right and bottom edges outside.
    QRect Cellules(int32_t colonne, int32_t ligne, int32_t nombre) const
    {
        // Both corners of the QRect are cells inside the run, hence the - 1: 3 cells from row 2
        // end at row 4.
        return grille->RectangleZone(QRect(QPoint(colonne, ligne), QPoint(colonne, ligne + nombre - 1)));
    }

    std::unique_ptr<GrilleJourneesDeTest> grille;
    std::vector<std::unique_ptr<TVokJourneeRessource>> colonnes;
};

} // namespace vok::test
