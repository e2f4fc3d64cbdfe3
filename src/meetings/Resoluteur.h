#pragma once

// The repair of what an automatic placement left failed, knowing nothing of what it places: each failed element
// seeks a position by displacing placed ones, which are placed again in turn, recursively; the depth of those
// chains grows by one at each pass over the failures left, so cheap repairs come first. Analysers may first prove
// an element hopeless and say why. Positions, elements, the placement engine and the reasons come from a
// specialisation (the meetings' in ResoluteurRencontres.h).

#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Why an element has no solution: a text for the user, and the code stored with the element (its low byte the
// kind, the others its parameters).
class TRaisonEchec {
public:
    virtual ~TRaisonEchec() = default;
    virtual std::string Libelle() const = 0;
    virtual uint32_t CodeRaison() const = 0;
};

// Proves failures: Analyser empties the reasons, adds one per cause found and answers whether there is one.
class TAnalyseurEchec {
public:
    virtual ~TAnalyseurEchec() = default;
    virtual bool Analyser(uint32_t element);

    void Ajouter(std::unique_ptr<TRaisonEchec> raison) { FRaisons.push_back(std::move(raison)); }
    // Null past the count.
    const TRaisonEchec* Raison(size_t indice) const;
    size_t NombreRaisons() const { return FRaisons.size(); }

protected:
    friend class TAnalyseurEchecComposite;
    std::vector<std::unique_ptr<TRaisonEchec>> FRaisons;
};

// Every analyser run in its order, whatever each answers; their reasons gathered in that order.
class TAnalyseurEchecComposite : public TAnalyseurEchec {
public:
    explicit TAnalyseurEchecComposite(std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs);
    bool Analyser(uint32_t element) override;

private:
    std::vector<std::unique_ptr<TAnalyseurEchec>> FAnalyseurs;
};

// The states the solver itself gives an element.
namespace EtatResolution {
constexpr uint8_t Echec = 0, PlaceParResolution = 3, APlacer = 4;
} // namespace EtatResolution
// The scan of the displacements has not reached its first position yet.
constexpr uint32_t PositionAvantScan = 0xFFFFFFFF;

// The placement of one element, as the engine knows it.
class TPlacement {
public:
    virtual ~TPlacement() = default;

    uint32_t Element = 0;
    uint32_t Position = 0;
    uint8_t Etat = EtatResolution::APlacer;
    uint32_t Duree = 0;

    // The element's present place, state and length loaded.
    virtual void Lire(uint32_t element) = 0;
    // The element put at Position with Etat (the engine may displace what overlaps).
    virtual void Appliquer() = 0;
    void RetirerElement() { Retirer(Element); }
    // The element taken from its place when it has one.
    virtual void Retirer(uint32_t element) = 0;
    // The engine's best position for the element now, in Position; false when none.
    virtual bool ChercherMeilleurePosition() = 0;
    // Whether Position is allowed (the engine's values computed again unless said current).
    virtual bool PositionAutorisee(bool valeursAJour) = 0;
    // The placed elements the element would displace at Position; false when one of them may not move.
    virtual bool Conflits(TListeCardinaux& conflits) = 0;
};

// Follows a run: the count to solve, each treated element (0 solved, 1 no solution, 2 deferred), each pass ended;
// asked very often whether to stop.
class IObservateurResolution {
public:
    virtual ~IObservateurResolution() = default;
    virtual void Commencer(uint32_t aResoudre, uint32_t sansSolution) = 0;
    virtual void Notifier(uint8_t resultat) = 0;
    virtual void PasseSuivante() = 0;
    virtual bool Interrompu() = 0;
};
namespace ResultatResolution {
constexpr uint8_t Resolu = 0, SansSolution = 1, Differe = 2;
} // namespace ResultatResolution

class TReserveSolutions;

// One node of the search: the attempt to place one element within [Debut, Fin], displacing at most MaxConflits
// elements per candidate, with Profondeur levels of displacement left under it. A specialisation makes its
// placements, remembers the positions tried, and makes nodes of its own kind. Nodes belong to the run's reserve
// and are taken again once given back, with their placements, lists and children's room.
class TSolution {
public:
    TSolution(uint32_t debut, uint32_t fin, int32_t profondeur, int32_t maxConflits);
    virtual ~TSolution();
    TSolution(const TSolution&) = delete;
    TSolution& operator=(const TSolution&) = delete;

    // A node taken again: new bounds, depth and budget, no parent, not cut.
    void Reprendre(uint32_t debut, uint32_t fin, int32_t profondeur, int32_t maxConflits);
    // The placements made (once) and the element's present state read; called once the node is ready.
    void Initialiser(uint32_t element);
    // True when the node's element is placed.
    bool Resoudre(bool recursion, IObservateurResolution* observateur, uint32_t min, uint32_t max);

    // 0 best position to try, 1 tried, 3 scan to start, 4 scan under way, 5 exhausted.
    uint8_t EtatRecherche = 0;
    std::unique_ptr<TPlacement> Courant;
    std::unique_ptr<TPlacement> Initial;
    // One a displaced element, taken from the reserve and given back to it.
    std::vector<TSolution*> Fils;
    // The depth cut the search of this node or of one under it.
    bool Coupee = false;
    uint32_t Debut, Fin;
    int32_t Profondeur, MaxConflits;
    TSolution* Parent = nullptr;
    // Levels above it (0 for a root).
    uint32_t Niveau = 0;
    // Where its children come from; a node without one makes its own.
    TReserveSolutions* Reserve = nullptr;

protected:
    virtual std::unique_ptr<TPlacement> CreerPlacement() = 0;
    virtual bool DejaEssayee(const TPlacement& placement) const = 0;
    virtual void NoterEssai(const TPlacement& placement) = 0;
    virtual void OublierEssais() = 0;
    // A node of the same kind (not yet initialised).
    virtual std::unique_ptr<TSolution> CreerNoeud(uint32_t debut, uint32_t fin, int32_t profondeur,
                                                  int32_t maxConflits) = 0;

private:
    friend class TReserveSolutions;
    bool ChercherCandidat(uint32_t min, uint32_t max, TListeCardinaux& conflits);
    void AjouterFils(uint32_t element);
    void RendreFils();
    bool ConflitDejaEnCours(const TListeCardinaux& conflits) const;
    void Defaire(bool garderRetire);
    void MarquerCoupee();

    TListeCardinaux FConflits{};
    std::unique_ptr<TReserveSolutions> FReservePropre;
};

// The nodes of a run by their level under the root, made once and taken again when given back, so that a warm
// search allocates nothing per candidate.
class TReserveSolutions {
public:
    TReserveSolutions();
    ~TReserveSolutions();
    TReserveSolutions(const TReserveSolutions&) = delete;
    TReserveSolutions& operator=(const TReserveSolutions&) = delete;

    // A given-back node of that level made ready, or null when the level has none.
    TSolution* Prendre(uint32_t niveau, uint32_t debut, uint32_t fin, int32_t profondeur, int32_t maxConflits);
    // A node just made, kept for good and given out at that level.
    TSolution* Garder(uint32_t niveau, std::unique_ptr<TSolution> noeud);
    // The node and all under it given back.
    void Rendre(TSolution* noeud);
    // Nodes given out and not back; nodes made.
    size_t EnService() const { return FEnService; }
    size_t Faits() const;

private:
    struct TNiveau {
        std::vector<std::unique_ptr<TSolution>> Tous;
        std::vector<TSolution*> Libres;
    };
    std::vector<TNiveau> FNiveaux;
    size_t FEnService = 0;
};

// A run over the elements to solve, pass after pass, until none is left or the observer stops it; the list left by
// a stopped run goes on at the next.
class TResoluteur {
public:
    TResoluteur();
    virtual ~TResoluteur();
    TResoluteur(const TResoluteur&) = delete;
    TResoluteur& operator=(const TResoluteur&) = delete;

    // The elements collected, announced, and each recorded failed without a reason.
    void Preparer(IObservateurResolution* observateur);
    void Resoudre(int32_t maxConflits, IObservateurResolution& observateur);

    // The elements still to solve, ascending; no block before the first preparation.
    TListeCardinaux AResoudre{};
    std::unique_ptr<TAnalyseurEchecComposite> Analyseur;

protected:
    // The element back to failed and unplaced, with the reason's code (0 without one).
    virtual void Enregistrer(uint32_t element, const TRaisonEchec* raison) = 0;
    // The action on each element related to this one, itself included, with the object given.
    using TActionLie = void (*)(uint32_t lie, void* objet);
    virtual void PourChaqueLie(uint32_t element, TActionLie action, void* objet) = 0;
    virtual void Collecter(TListeCardinaux& liste) = 0;
    virtual std::unique_ptr<TRaisonEchec> CreerRaisonToutEssaye() = 0;
    virtual int32_t PasseInitiale() { return 2; }
    // The positions the element may take.
    virtual void Bornes(uint32_t element, uint32_t& debut, uint32_t& fin) = 0;
    // A root node of the specialisation's kind (not yet initialised), kept by the reserve for the next elements.
    virtual std::unique_ptr<TSolution> CreerRacine(uint32_t debut, uint32_t fin, int32_t profondeur,
                                                   int32_t maxConflits) = 0;

public:
    // The nodes of the runs, kept from one element and one run to the next.
    const TReserveSolutions& Reserve() const { return FReserve; }

private:
    TReserveSolutions FReserve;
};
