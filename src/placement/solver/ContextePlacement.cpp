#include "placement/solver/ContextePlacement.h"


namespace {

// Not a unique_ptr: a context left open at the end of the process is not freed by the destructors of the
// statics, whose order would be that of their first use.
TContextePlacement* GContexte = nullptr;
// Counts the openings, so that a guard knows the context it opened from one made after it at the same address.
uint64_t GOuvertures = 0;
// Set while the context is the empty one handed to a read made with no base open.
bool GSansBase = false;

void PrendreChoixSession(TContextePlacement& contexte, bool prendreNiveaux = true)
{
    TChoixSessionPlacement& session = ChoixSessionPlacement();
    contexte.Choix = session.Choix;
    contexte.Niveaux = session.Niveaux && prendreNiveaux ? std::move(session.Niveaux)
                                                         : std::make_unique<TNiveauDeResolutionOptimisation>();
    contexte.Resolution.OptimiserProfesseurs = session.OptimiserProfesseurs;
    contexte.Resolution.CoursPlacesCandidats = session.CoursPlacesCandidats;
    contexte.Resolution.PerteQualiteToleree = session.PerteQualiteToleree;
    contexte.Recherche.DeplacerFixesResoluteur = session.DeplacerFixesResoluteur;
    contexte.Recherche.DeplacerFixesOptimisation = session.DeplacerFixesOptimisation;
    contexte.Recherche.DeplacerFixesPlacerAmenager = session.DeplacerFixesPlacerAmenager;
    contexte.Pinceau = session.Pinceau;
    contexte.PeriodeDisponibilites = session.PeriodeDisponibilites;
    contexte.PoidsMatieres = session.PoidsMatieres;
    contexte.Reevaluation.Nom = session.NomReevaluation;
    contexte.Reevaluation.Evaluer = session.EvaluerReevaluation;
    contexte.Fenetres = session.Fenetres;
}

void RendreChoixSession(TContextePlacement& contexte)
{
    TChoixSessionPlacement& session = ChoixSessionPlacement();
    session.Choix = contexte.Choix;
    session.Niveaux = std::move(contexte.Niveaux);
    session.OptimiserProfesseurs = contexte.Resolution.OptimiserProfesseurs;
    session.CoursPlacesCandidats = contexte.Resolution.CoursPlacesCandidats;
    session.PerteQualiteToleree = contexte.Resolution.PerteQualiteToleree;
    session.DeplacerFixesResoluteur = contexte.Recherche.DeplacerFixesResoluteur;
    session.DeplacerFixesOptimisation = contexte.Recherche.DeplacerFixesOptimisation;
    session.DeplacerFixesPlacerAmenager = contexte.Recherche.DeplacerFixesPlacerAmenager;
    session.Pinceau = contexte.Pinceau;
    session.PeriodeDisponibilites = contexte.PeriodeDisponibilites;
    session.PoidsMatieres = contexte.PoidsMatieres;
    session.Fenetres = contexte.Fenetres;
}

} // namespace

TChoixSessionPlacement& ChoixSessionPlacement()
{
    static TChoixSessionPlacement choix;
    return choix;
}

TContextePlacement::TContextePlacement() = default;
TContextePlacement::~TContextePlacement()
{
    // Plain lists: their blocks go with the base.
    LibererListeCardinaux(Resolution.CoursEnEchec);
    LibererListeCardinaux(Resolution.CoursDeplaces);
}

TContextePlacement& ContextePlacement()
{
    // A window or command still reachable with no base open reads an empty context, which the next base
    // replaces, rather than stopping the program.
    if (GContexte == nullptr) [[unlikely]] {
        OuvrirContextePlacement();
        GSansBase = true;
    }
    return *GContexte;
}

TContextePlacement* ContextePlacementOuvert() { return GSansBase ? nullptr : GContexte; }

TContextePlacement& OuvrirContextePlacement()
{
    FermerContextePlacement();
    auto* contexte = new TContextePlacement;
    PrendreChoixSession(*contexte);
    GContexte = contexte;
    GSansBase = false;
    ++GOuvertures;
    InstallerContexteDeplacements(contexte);
    return *contexte;
}

std::unique_ptr<TContextePlacement> CreerContextePlacement()
{
    auto contexte = std::make_unique<TContextePlacement>();
    // The session's level keeper stays with the open base's context.
    PrendreChoixSession(*contexte, false);
    return contexte;
}

void FermerContextePlacement()
{
    TContextePlacement* contexte = GContexte;
    if (contexte == nullptr)
        return;
    RendreChoixSession(*contexte);
    InstallerContexteDeplacements(nullptr);
    GContexte = nullptr;
    GSansBase = false;
    delete contexte;
}

TGardeContextePlacement::TGardeContextePlacement()
{
    if (GContexte == nullptr || GSansBase) {
        OuvrirContextePlacement();
        FOuvert = GOuvertures;
    }
}

TGardeContextePlacement::~TGardeContextePlacement()
{
    // A base opened meanwhile replaced it: that one is the base's to close.
    if (FOuvert != 0 && GOuvertures == FOuvert)
        FermerContextePlacement();
}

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

