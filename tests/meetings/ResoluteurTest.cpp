#include "meetings/Resoluteur.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_resoluteur {

namespace R = ResultatResolution;
constexpr uint32_t NonPlace = 1000;

// A line of positions 0..9: each element covers `duree` positions from its place, may stand only on its allowed
// starts, and a locked one never moves. The engine counts what it is asked.
struct Ligne {
    struct Element {
        std::set<uint32_t> permises;
        uint32_t duree = 1;
        uint32_t place = NonPlace;
        uint8_t etat = EtatResolution::APlacer;
        bool verrouille = false;
        uint32_t code = 0;
    };
    std::map<uint32_t, Element> elements;
    std::map<uint32_t, std::vector<uint32_t>> lies;
    uint32_t applications = 0, retraits = 0;
    uint32_t lanceur = 0; // the element whose best position throws, 0 for none

    bool Couvre(const Element& e, uint32_t p) const { return e.place != NonPlace && p >= e.place && p < e.place + e.duree; }
    // The elements but one standing over [p, p + duree).
    std::vector<uint32_t> Occupants(uint32_t sauf, uint32_t p, uint32_t duree) const
    {
        std::vector<uint32_t> o;
        for (const auto& [n, e] : elements)
            if (n != sauf && e.place != NonPlace)
                for (uint32_t q = p; q < p + duree; ++q)
                    if (Couvre(e, q)) {
                        o.push_back(n);
                        break;
                    }
        return o;
    }
    bool Libre(uint32_t n, uint32_t p) const
    {
        const Element& e = elements.at(n);
        return e.permises.count(p) != 0 && Occupants(n, p, e.duree).empty();
    }
};

class PlacementLigne : public TPlacement {
public:
    explicit PlacementLigne(Ligne& l) : FLigne(l) { }
    void Lire(uint32_t element) override
    {
        const Ligne::Element& e = FLigne.elements.at(element);
        Element = element;
        Position = e.place;
        Etat = e.etat;
        Duree = e.duree;
    }
    void Appliquer() override
    {
        ++FLigne.applications;
        Ligne::Element& e = FLigne.elements.at(Element);
        for (uint32_t o : FLigne.Occupants(Element, Position, e.duree))
            Retirer(o);
        e.place = Position;
        e.etat = Etat;
    }
    void Retirer(uint32_t element) override
    {
        Ligne::Element& e = FLigne.elements.at(element);
        if (e.place == NonPlace || e.verrouille)
            return;
        ++FLigne.retraits;
        e.place = NonPlace;
        e.etat = EtatResolution::APlacer;
    }
    bool ChercherMeilleurePosition() override
    {
        if (Element == FLigne.lanceur)
            throw std::runtime_error("moteur");
        for (uint32_t p : FLigne.elements.at(Element).permises)
            if (FLigne.Libre(Element, p)) {
                Position = p;
                return true;
            }
        return false;
    }
    bool PositionAutorisee(bool) override { return FLigne.Libre(Element, Position); }
    bool Conflits(TListeCardinaux& conflits) override
    {
        ReinitialiserListeCardinaux(conflits);
        const Ligne::Element& e = FLigne.elements.at(Element);
        if (e.permises.count(Position) == 0)
            return true; // nothing displaced: never a candidate
        bool deplacables = true;
        for (uint32_t o : FLigne.Occupants(Element, Position, e.duree)) {
            AjouterEnFinDeListe(o, conflits);
            deplacables = deplacables && !FLigne.elements.at(o).verrouille;
        }
        return deplacables;
    }

private:
    Ligne& FLigne;
};

// Nodes made and not yet destroyed: the reserve keeps them until the solver goes.
int32_t Vivants = 0;

struct Noeud {
    uint32_t element, ancetres;
    int32_t profondeur, budget;
};

class SolutionLigne : public TSolution {
public:
    SolutionLigne(Ligne& l, std::vector<Noeud>& noeuds, int32_t profondeur, int32_t budget)
        : TSolution(0, 9, profondeur, budget), FLigne(l), FNoeuds(noeuds)
    {
        ++Vivants;
    }
    ~SolutionLigne() override { --Vivants; }

protected:
    std::unique_ptr<TPlacement> CreerPlacement() override { return std::make_unique<PlacementLigne>(FLigne); }
    bool DejaEssayee(const TPlacement& p) const override { return FEssais.count(p.Position) != 0; }
    void NoterEssai(const TPlacement& p) override { FEssais.insert(p.Position); }
    // Each search of a node starts here: the node is noted with its place in the tree.
    void OublierEssais() override
    {
        uint32_t ancetres = 0;
        for (const TSolution* n = Parent; n != nullptr; n = n->Parent)
            ++ancetres;
        FNoeuds.push_back({Initial->Element, ancetres, Profondeur, MaxConflits});
        FEssais.clear();
    }
    std::unique_ptr<TSolution> CreerNoeud(uint32_t, uint32_t, int32_t profondeur, int32_t budget) override
    {
        return std::make_unique<SolutionLigne>(FLigne, FNoeuds, profondeur, budget);
    }

private:
    Ligne& FLigne;
    std::vector<Noeud>& FNoeuds;
    std::set<uint32_t> FEssais;
};

struct RaisonCode : TRaisonEchec {
    explicit RaisonCode(uint32_t c) : code(c) { }
    std::string Libelle() const override { return std::to_string(code); }
    uint32_t CodeRaison() const override { return code; }
    uint32_t code;
};
constexpr uint32_t ToutEssaye = 1;

// Gives its reasons to the elements listed, and counts its analyses.
struct AnalyseurListe : TAnalyseurEchec {
    std::map<uint32_t, std::vector<uint32_t>> raisons;
    std::map<uint32_t, int32_t>& analyses;
    explicit AnalyseurListe(std::map<uint32_t, int32_t>& a) : analyses(a) { }
    bool Analyser(uint32_t element) override
    {
        TAnalyseurEchec::Analyser(element);
        ++analyses[element];
        for (uint32_t code : raisons[element])
            Ajouter(std::make_unique<RaisonCode>(code));
        return NombreRaisons() > 0;
    }
};

class ResoluteurLigne : public TResoluteur {
public:
    ResoluteurLigne(Ligne& l, int32_t passeInitiale) : FLigne(l), FPasse(passeInitiale) { }
    std::vector<uint32_t> aCollecter;
    std::vector<Noeud> noeuds;

protected:
    void Enregistrer(uint32_t element, const TRaisonEchec* raison) override
    {
        PlacementLigne(FLigne).Retirer(element);
        Ligne::Element& e = FLigne.elements.at(element);
        e.etat = EtatResolution::Echec;
        e.code = raison != nullptr ? raison->CodeRaison() : 0;
    }
    void PourChaqueLie(uint32_t element, TActionLie action, void* objet) override
    {
        action(element, objet);
        for (uint32_t lie : FLigne.lies[element])
            action(lie, objet);
    }
    void Collecter(TListeCardinaux& liste) override
    {
        for (uint32_t n : aCollecter)
            AjouterDansListeTrieeSansDoublon(n, liste);
    }
    std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() override { return std::make_unique<RaisonCode>(ToutEssaye); }
    int32_t PasseInitiale() override { return FPasse; }
    void Bornes(uint32_t, uint32_t& debut, uint32_t& fin) override
    {
        debut = 0;
        fin = 9;
    }
    std::unique_ptr<TSolution> CreerRacine(uint32_t, uint32_t, int32_t profondeur, int32_t budget) override
    {
        return std::make_unique<SolutionLigne>(FLigne, noeuds, profondeur, budget);
    }

private:
    Ligne& FLigne;
    int32_t FPasse;
};

// Records the run; asks to stop from its n-th question on (0: never).
struct Observateur : IObservateurResolution {
    std::vector<uint32_t> commence;
    std::vector<uint8_t> resultats;
    int32_t passes = 0, questions = 0, arretALaQuestion = 0;
    void Commencer(uint32_t a, uint32_t s) override { commence = {a, s}; }
    void Notifier(uint8_t r) override { resultats.push_back(r); }
    void PasseSuivante() override { ++passes; }
    bool Interrompu() override { return arretALaQuestion != 0 && ++questions >= arretALaQuestion; }
};

class ResoluteurTest : public ::testing::Test {
protected:
    Ligne ligne;
    Observateur observateur;
    std::map<uint32_t, int32_t> analyses;

    void Element(uint32_t n, std::set<uint32_t> permises, uint32_t place = NonPlace, bool verrouille = false,
                 uint32_t duree = 1)
    {
        Ligne::Element& e = ligne.elements[n];
        e.permises = std::move(permises);
        e.duree = duree;
        e.place = place;
        e.etat = place == NonPlace ? EtatResolution::APlacer : EtatResolution::PlaceParResolution;
        e.verrouille = verrouille;
    }
    uint32_t Place(uint32_t n) const { return ligne.elements.at(n).place; }
};

TEST_F(ResoluteurTest, NothingToSolveAnnouncesNoneAndRunsNoPass)
{
    ResoluteurLigne r(ligne, 2);
    r.Resoudre(3, observateur);
    EXPECT_EQ(observateur.commence, (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(observateur.passes, 0);
    EXPECT_NE(r.AResoudre.Elements, nullptr);
}

TEST_F(ResoluteurTest, AFreeBestPositionIsTakenWithoutDisplacing)
{
    Element(1, {4});
    Element(2, {3}, 3);
    ResoluteurLigne r(ligne, 2);
    r.aCollecter = {1};
    r.Resoudre(3, observateur);
    EXPECT_EQ(observateur.resultats, std::vector<uint8_t>{R::Resolu});
    EXPECT_EQ(Place(1), 4u);
    EXPECT_EQ(ligne.elements.at(1).etat, EtatResolution::PlaceParResolution);
    EXPECT_EQ(Place(2), 3u);
    EXPECT_EQ(ligne.retraits, 0u);
    EXPECT_EQ(r.noeuds.size(), 1u);
    EXPECT_EQ(observateur.passes, 1);
}

// At depth 1 only the best position may be taken: cut, deferred without a reason, solved at the next, deeper pass
// by moving the element in the way.
TEST_F(ResoluteurTest, ADepthOneNodeWithoutItsBestPositionIsDeferredThenSolvedDeeper)
{
    Element(1, {3});
    Element(2, {3, 4}, 3);
    ResoluteurLigne r(ligne, 1);
    r.aCollecter = {1};
    r.Resoudre(3, observateur);
    EXPECT_EQ(observateur.resultats, (std::vector<uint8_t>{R::Differe, R::Resolu}));
    EXPECT_EQ(observateur.passes, 2);
    EXPECT_EQ(Place(1), 3u);
    EXPECT_EQ(Place(2), 4u);
    EXPECT_EQ(ligne.elements.at(1).code, 0u);
}

// Candidates displacing nothing, more than the budget, a locked element, or one already moving on the path are
// never tried: the search ends with every possibility tried, nothing moved.
TEST_F(ResoluteurTest, CandidatesOverTheBudgetOrOnThePathAreNeverTried)
{
    struct Cas {
        const char* nom;
        std::function<void()> poser;
    };
    const Cas cas[] = {
        {"over the budget of one", [&] {
             Element(1, {0}, NonPlace, false, 2);
             Element(2, {0, 5}, 0);
             Element(3, {1, 6}, 1);
         }},
        {"a locked element", [&] {
             Element(1, {0});
             Element(2, {0, 5}, 0, true);
         }},
        // 2 in the way of 1 may only go where 3 stands, and 3 only back where 1 is going.
        {"a cycle", [&] {
             Element(1, {0});
             Element(2, {0, 1}, 0);
             Element(3, {1, 0}, 1);
         }},
    };
    for (const Cas& k : cas) {
        ligne = Ligne{};
        observateur = Observateur{};
        k.poser();
        const auto avant = ligne.elements;
        ResoluteurLigne r(ligne, 6);
        r.aCollecter = {1};
        r.Resoudre(1, observateur);
        EXPECT_EQ(observateur.resultats, std::vector<uint8_t>{R::SansSolution}) << k.nom;
        EXPECT_EQ(ligne.elements.at(1).code, ToutEssaye) << k.nom;
        for (uint32_t n : {2u, 3u})
            if (avant.count(n) != 0)
                EXPECT_EQ(Place(n), avant.at(n).place) << k.nom << " " << n;
        EXPECT_EQ(r.Reserve().EnService(), 0u) << k.nom;
    }
}

// A chain of nine displacements: 3 at the root, 2 below it, one less under the seventh ancestor.
TEST_F(ResoluteurTest, TheBudgetShrinksEverySevenAncestors)
{
    Element(1, {0});
    for (uint32_t n = 2; n <= 9; ++n)
        Element(n, {n - 2, n - 1}, n - 2);
    Element(10, {8, 9}, 8);
    ResoluteurLigne r(ligne, 12);
    r.aCollecter = {1};
    r.Resoudre(3, observateur);
    ASSERT_EQ(observateur.resultats, std::vector<uint8_t>{R::Resolu});
    for (uint32_t n = 2; n <= 10; ++n)
        EXPECT_EQ(Place(n), n - 1) << n;
    std::map<uint32_t, int32_t> budgets;
    for (const Noeud& noeud : r.noeuds)
        budgets[noeud.ancetres] = noeud.budget;
    EXPECT_EQ(budgets, (std::map<uint32_t, int32_t>{
                           {0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 1}, {9, 1}}));
}

// A stop while the displaced element is being placed again: it goes back where it stood, the element being solved
// ends unplaced with the reason that everything was tried, and the run ends after announcing the next pass.
TEST_F(ResoluteurTest, AStopInsideANodePutsEverythingBack)
{
    Element(1, {3});
    Element(2, {3, 4}, 3);
    ResoluteurLigne r(ligne, 2);
    r.aCollecter = {1};
    observateur.arretALaQuestion = 4; // the run, the element, the root's candidate, then the child's
    r.Resoudre(3, observateur);
    EXPECT_EQ(Place(2), 3u);
    EXPECT_EQ(ligne.elements.at(2).etat, EtatResolution::PlaceParResolution);
    EXPECT_EQ(Place(1), NonPlace);
    EXPECT_EQ(ligne.elements.at(1).etat, EtatResolution::Echec);
    EXPECT_EQ(observateur.resultats, std::vector<uint8_t>{R::SansSolution});
    EXPECT_EQ(observateur.passes, 1);
    EXPECT_EQ(r.Reserve().EnService(), 0u);
}

TEST_F(ResoluteurTest, AnalysersStoreTheFirstReasonAndASuccessMakesTheRelatedOnesAnalysedAgain)
{
    Element(1, {3});
    Element(2, {3, 4}, 3);
    Element(3, {5});
    Element(4, {5}, 5, true);
    Element(5, {7});
    ligne.lies[1] = {3};
    ResoluteurLigne r(ligne, 1);
    r.aCollecter = {1, 3, 5};
    auto analyseur = std::make_unique<AnalyseurListe>(analyses);
    analyseur->raisons[5] = {7, 8};
    std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs;
    analyseurs.push_back(std::move(analyseur));
    r.Analyseur = std::make_unique<TAnalyseurEchecComposite>(std::move(analyseurs));
    r.Resoudre(3, observateur);
    EXPECT_EQ(ligne.elements.at(5).code, 7u);
    EXPECT_EQ(Place(1), 3u);
    // 3 analysed at the first pass, and again once 1 found its place.
    EXPECT_EQ(analyses, (std::map<uint32_t, int32_t>{{1, 1}, {3, 2}, {5, 1}}));
    EXPECT_EQ(ligne.elements.at(3).code, ToutEssaye);
    EXPECT_EQ(observateur.resultats,
              (std::vector<uint8_t>{R::Differe, R::Differe, R::SansSolution, R::Resolu, R::SansSolution}));
}

// The engine throws at the root, then under a displaced element: every node is given back to the reserve, which
// frees them with the solver (the sanitizer tells a leak).
TEST_F(ResoluteurTest, AThrowingEngineLeavesNoNode)
{
    for (const uint32_t lanceur : {1u, 2u}) {
        ligne = Ligne{};
        Element(1, {3});
        Element(2, {3, 4}, 3);
        ligne.lanceur = lanceur;
        {
            ResoluteurLigne r(ligne, 2);
            r.aCollecter = {1};
            EXPECT_THROW(r.Resoudre(3, observateur), std::runtime_error) << lanceur;
            EXPECT_EQ(r.Reserve().EnService(), 0u) << lanceur;
            EXPECT_EQ(r.Reserve().Faits(), lanceur == 1 ? 1u : 2u) << lanceur;
        }
        EXPECT_EQ(Vivants, 0) << lanceur;
    }
}

// The nodes of a search are taken again by the next one: a second run over the same failure makes none.
TEST_F(ResoluteurTest, AWarmRunMakesNoNode)
{
    Element(1, {0});
    Element(2, {0, 1}, 0);
    Element(3, {1, 0}, 1);
    ResoluteurLigne r(ligne, 6);
    r.aCollecter = {1};
    r.Resoudre(3, observateur);
    ASSERT_EQ(observateur.resultats, std::vector<uint8_t>{R::SansSolution});
    const size_t faits = r.Reserve().Faits();
    EXPECT_GT(faits, 2u);
    const size_t noeuds = r.noeuds.size();
    r.Preparer(&observateur);
    r.Resoudre(3, observateur);
    EXPECT_EQ(observateur.resultats, (std::vector<uint8_t>{R::SansSolution, R::SansSolution}));
    EXPECT_EQ(r.noeuds.size(), 2 * noeuds);
    EXPECT_EQ(r.Reserve().Faits(), faits);
    EXPECT_EQ(r.Reserve().EnService(), 0u);
}

} // namespace test_resoluteur
