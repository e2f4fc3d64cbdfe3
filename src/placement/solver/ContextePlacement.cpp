#include "placement/solver/ContextePlacement.h"

TContextePlacement::TContextePlacement() = default;
TContextePlacement::~TContextePlacement() = default;

TContextePlacement& ContextePlacement()
{
    // Kept to the end of the process: its tables are freed when the base closes, and none of it is left for
    // the destructors of the statics, whose order would be that of their first use.
    static TContextePlacement* const contexte = [] {
        auto* c = new TContextePlacement;
        InstallerContexteDeplacements(c);
        return c;
    }();
    return *contexte;
}

// The solver's accessors, until the passes receive the context.
TChoixResoluteur& ChoixResoluteur() { return ContextePlacement().Choix; }
TCompteursCalcul& CompteursCalcul() { return ContextePlacement().Compteurs; }
TEtatRecherche& EtatRecherche() { return ContextePlacement().Recherche; }
TEtatResolution& EtatResolution() { return ContextePlacement().Resolution; }
TNiveauDeResolutionOptimisation* NiveauDeResolution() { return ContextePlacement().Niveaux.get(); }
void CreerNiveauDeResolution() { ContextePlacement().Niveaux = std::make_unique<TNiveauDeResolutionOptimisation>(); }

TEtatOptimisation& EtatOptimisation() { return ContextePlacement().Optimisation; }
TEtatOptimiseur& EtatOptimiseur() { return ContextePlacement().Optimiseur; }

TJournalDeplacements* Journal() { return ContextePlacement().Journal.get(); }

void CreerJournal(TContextePlacement& contexte)
{
    auto& journal = contexte.Journal;
    if (!journal)
        journal = std::make_unique<TJournalDeplacements>();
    journal->Vider();
}

void LibererJournal(TContextePlacement& contexte)
{
    // Kept for the next course: its notes are gone, its room stays.
    if (auto& journal = contexte.Journal)
        journal->Vider();
}

void CreerJournal() { CreerJournal(ContextePlacement()); }
void LibererJournal() { LibererJournal(ContextePlacement()); }
