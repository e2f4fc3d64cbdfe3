#pragma once

// The courses whose evaluation is out of date: a course that moved puts on the list the courses that
// share students or resources with it, and they are evaluated again lazily (by the automatic run at its
// refresh period, by displays that need a course's values, after a re-placing). Only normal teaching
// courses enter the list, and a son enters and leaves through its father.

#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

// A sorted set of course numbers without duplicates: adding and removing cost a bit, the last number is
// found from a kept upper bound. It grows with the course table and never shrinks, so that the run's
// turns allocate nothing.
class TEnsembleCours {
public:
    bool Ajouter(uint32_t cours);
    bool Retirer(uint32_t cours);
    bool Contient(uint32_t cours) const
    {
        const size_t i = cours >> 6;
        return i < FMots.size() && ((FMots[i] >> (cours & 63)) & 1) != 0;
    }
    uint32_t Nombre() const { return FNombre; }
    bool EstVide() const { return FNombre == 0; }
    // Grows whenever a number leaves: while it stays, every number added since is still held.
    uint64_t Retraits() const { return FRetraits; }
    // The largest number held; 0 when empty.
    uint32_t Dernier() const;
    void Vider();
    // Every number in ascending order.
    template <class F>
    void PourChaque(F&& f) const
    {
        for (size_t i = 0; i < FMots.size(); ++i)
            for (uint64_t m = FMots[i]; m != 0; m &= m - 1)
                f(uint32_t(i * 64 + size_t(__builtin_ctzll(m))));
    }

private:
    std::vector<uint64_t> FMots;
    uint32_t FNombre = 0;
    uint64_t FRetraits = 0;
    mutable size_t FHaut = 0; // no word at or above it holds a number
};

// What the feeds of a list keep from one feed to the next (see AjouterCoursVoisins).
struct TContextePlacementDeplacements;
struct TGardesReevaluation;
struct TVerificationFeedsRepris;
struct TLibererGardesReevaluation {
    void operator()(TGardesReevaluation* gardes) const;
};

struct TListeReevaluation {
    std::string Nom;
    // Evaluates a course of the context the list is processed for; ReevaluerCours unless the run installed
    // its own filter.
    std::function<void(TContextePlacementDeplacements& contexte, uint32_t cours)> Evaluer;
    TEnsembleCours Cours;
    std::unique_ptr<TGardesReevaluation, TLibererGardesReevaluation> Gardes;
    // While above 0, a placement feeds nobody: a caller that puts every course on the list afterwards (the
    // run after its failure solver) spares the feeds meanwhile (TSuspensionFeeds).
    uint32_t FeedsSuspendus = 0;
    // The checks of the context that holds the list (none: nothing counted).
    TVerificationFeedsRepris* Verification = nullptr;
    // Whether the course's evaluation may be out of date: on the list, or anyone's while the feeds wait.
    bool Attend(uint32_t cours) const { return FeedsSuspendus > 0 || Cours.Contient(cours); }
};

class TSuspensionFeeds {
public:
    explicit TSuspensionFeeds(TListeReevaluation& liste) : FListe(liste) { ++FListe.FeedsSuspendus; }
    ~TSuspensionFeeds() { --FListe.FeedsSuspendus; }
    TSuspensionFeeds(const TSuspensionFeeds&) = delete;
    TSuspensionFeeds& operator=(const TSuspensionFeeds&) = delete;

private:
    TListeReevaluation& FListe;
};

// The current course (its father for a son), when it is a normal teaching course.
void AjouterCoursAReevaluer(TListeReevaluation& liste);
// The current course and, for a son, its father.
void RetirerCoursAReevaluer(TListeReevaluation& liste);
// Every normal teaching course of the base put on the list.
void MarquerTousLesCoursAReevaluer(TListeReevaluation& liste);
// The courses of every resource of the genre, or of the resources reached from one resource, over the
// weeks.
void AjouterCoursRessourcesGenre(TListeReevaluation& liste, uint8_t genre, const TypeDomaineHebdomadaire& semaines);
void AjouterCoursRessource(TListeReevaluation& liste, uint8_t genre, uint32_t ressource,
                           const TypeDomaineHebdomadaire& semaines);

// The feed of a placement, for the run's state and the list of a placement's context: the courses of the
// resources linked through students to the resources that a moved course holds (sons left out; a father
// with volatile sons only while failed or unplaced), each resource reached fed once.
struct TEtatCalcul;
void AjouterCoursVoisins(const TEtatCalcul& etat, TListeReevaluation& reevaluation,
                         std::span<const std::pair<uint8_t, uint32_t>> ressources,
                         const TypeDomaineHebdomadaire& semaines);
void AjouterCoursVoisins(const TEtatCalcul& etat, TListeReevaluation& reevaluation, uint8_t genre, uint32_t ressource,
                         const TypeDomaineHebdomadaire& semaines);


// Processes as many entries as the list holds when called, the last number first; the current course
// of the course table is put back. With display while a calculation runs, the messages are pumped
// after each entry and a stop request asks whether to interrupt the run.
void TraiterListeReevaluation(TContextePlacementDeplacements& contexte, TEtatCalcul& etat, TListeReevaluation& liste,
                              bool avecAffichage);

// The list's name, given to every base's list.
void InscrireListeReevaluation(TListeReevaluation& liste);
