/*
 * Repairs failed placements by a depth-limited search with undo. TResoluteur walks its list pass
 * after pass, lets the analysers discard hopeless elements, then runs a root TSolution whose depth
 * is the pass number. A node tries a candidate position, removes the elements in the way and hands
 * each to a child node; one child failing undoes the whole candidate from the places saved in
 * Initial. The engine's placements are thus shared state that the nodes change and restore in
 * strict order. Nodes come from TReserveSolutions and go back to it, which releases them but
 * undoes no placement.
 */
#include "meetings/Resoluteur.h"

#include <algorithm>

namespace resoluteur {
namespace {

// The lists of conflicts are kept sorted.
bool Contient(const TListeCardinaux& liste, uint32_t element)
{
    uint32_t position = 0;
    return ChercherDansListeTriee(element, liste, position);
}

} // namespace
} // namespace resoluteur

using namespace resoluteur;

// ---- Analysers -------------------------------------------------------------------------------------------------

bool TAnalyseurEchec::Analyser(uint32_t)
{
    // The meeting analysers call this version first, so that reasons found for the previous
    // element do not count for the next one.
    FRaisons.clear();
    return false;
}

// The reason stays owned by the analyser and lives only until the next Analyser empties the list.
const TRaisonEchec* TAnalyseurEchec::Raison(size_t indice) const
{
    return indice < FRaisons.size() ? FRaisons[indice].get() : nullptr;
}

TAnalyseurEchecComposite::TAnalyseurEchecComposite(std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs)
    : FAnalyseurs(std::move(analyseurs))
{
}

// The answer of each analyser is ignored and only the gathered reasons count. The first analyser
// with a cause supplies Raison(0), the one TResoluteur::Resoudre records.
bool TAnalyseurEchecComposite::Analyser(uint32_t element)
{
    FRaisons.clear();
    for (const std::unique_ptr<TAnalyseurEchec>& analyseur : FAnalyseurs) {
        analyseur->Analyser(element);
        for (std::unique_ptr<TRaisonEchec>& raison : analyseur->FRaisons)
            FRaisons.push_back(std::move(raison));
        // The loop above left moved-out null pointers here, which NombreRaisons would still count.
        analyseur->FRaisons.clear();
    }
    return !FRaisons.empty();
}

// ---- One node ------------------------------------------------------------------------------------------------

TSolution::TSolution(uint32_t debut, uint32_t fin, int32_t profondeur, int32_t maxConflits)
    : Debut(debut), Fin(fin), Profondeur(profondeur), MaxConflits(maxConflits)
{
}

TSolution::~TSolution()
{
    Parent = nullptr;
    LibererListeCardinaux(FConflits);
}

// Fils needs no clearing because Rendre emptied it. Coupee must be reset: a mark left by an
// earlier search would make an exhausted one look cut by the depth.
void TSolution::Reprendre(uint32_t debut, uint32_t fin, int32_t profondeur, int32_t maxConflits)
{
    Debut = debut;
    Fin = fin;
    Profondeur = profondeur;
    MaxConflits = maxConflits;
    Parent = nullptr;
    Niveau = 0;
    Coupee = false;
    EtatRecherche = 0;
}

// The placements are made here because a virtual call in the constructor would not reach the
// specialisation. Initial holds the place that Defaire puts back, so this must run while the
// element still stands there.
void TSolution::Initialiser(uint32_t element)
{
    if (!Initial)
        Initial = CreerPlacement();
    if (!Courant)
        Courant = CreerPlacement();
    Initial->Lire(element);
    EtatRecherche = 0;
}

// Tries candidates until one holds with all its displaced elements placed again. On success the
// new places stay applied. On failure the element is left out, and the caller restores it (a
// parent through Defaire) or records it as failed (TResoluteur).
bool TSolution::Resoudre(bool recursion, IObservateurResolution* observateur, uint32_t min, uint32_t max)
{
    min = std::max(min, Debut);
    max = std::min(max, Fin);
    RendreFils();
    // Nothing is tried without a level left, but the mark tells the root that a deeper pass might
    // succeed.
    if (Profondeur == 0) {
        MarquerCoupee();
        return false;
    }
    Initial->RetirerElement();
    // Read after the removal, so Courant carries the unplaced state while Initial keeps the old
    // place.
    Courant->Lire(Initial->Element);
    EtatRecherche = 0;
    ViderListeCardinaux(FConflits);
    bool resultat = false;
    while (!resultat) {
        if ((observateur != nullptr && observateur->Interrompu()) || !ChercherCandidat(min, max, FConflits))
            break;
        // The search state is kept, so the next turn asks for the following candidate.
        if (ConflitDejaEnCours(FConflits))
            continue;
        if (FConflits.Nombre == 0) {
            resultat = true;
        } else {
            for (uint32_t i = 0; i < FConflits.Nombre; ++i) {
                const uint32_t deplace = FConflits.Elements[i];
                // The child must come before the removal: it reads the old place into its Initial,
                // and after Retirer there would be none left to restore.
                AjouterFils(deplace);
                Courant->Retirer(deplace);
            }
            resultat = Courant->PositionAutorisee(false);
        }
        TSolution* bloquant = nullptr;
        if (resultat) {
            // Applied before the children search, so that they find this element's new place
            // taken.
            Courant->Appliquer();
            for (TSolution* fils : Fils)
                if (!fils->Resoudre(recursion, observateur, 0, PositionAvantScan)) {
                    bloquant = fils;
                    resultat = false;
                    break;
                }
        }
        if (resultat)
            break;
        if (bloquant != nullptr) {
            // The scan goes on after the blocking element: where it could be moved earlier, or where it stood.
            const uint32_t p = Courant->Position, q = bloquant->Initial->Position;
            // Example: this node tried 100 and the blocking element stood at 110 with length 10.
            // If it can go to 102, Position becomes 111 and the scan resumes at 112; otherwise it
            // becomes 119 and the scan resumes at 120. The jump serves a scan under way only,
            // since state 3 starts again from min. Testing q > p first also keeps q - 1 from
            // wrapping at 0.
            if (recursion && q > p && bloquant->Resoudre(recursion, observateur, p, q - 1))
                Courant->Position = bloquant->Courant->Position + bloquant->Courant->Duree - 1;
            else
                Courant->Position = q + bloquant->Initial->Duree - 1;
        }
        // Puts the displaced elements back, undoing any trial move of the blocking one too, and
        // leaves this node's element out for the next candidate.
        Defaire(true);
    }
    return resultat;
}

// A state machine that resumes where the last call stopped, with EtatRecherche and
// Courant->Position as its memory. Leaving the switch by break means a candidate was found;
// continue goes round again.
bool TSolution::ChercherCandidat(uint32_t min, uint32_t max, TListeCardinaux& conflits)
{
    for (;;) {
        switch (EtatRecherche) {
        case 0:
            OublierEssais();
            // The best position is handed out with an empty conflict list, so Resoudre applies it
            // without making children.
            if (Courant->ChercherMeilleurePosition() && Courant->Position >= min && Courant->Position <= max) {
                ViderListeCardinaux(conflits);
                EtatRecherche = 1;
                break;
            }
            [[fallthrough]];
        case 1:
            // At depth 1 a node may only take its best position.
            if (Profondeur == 1) {
                EtatRecherche = 5;
                MarquerCoupee();
            } else {
                EtatRecherche = 3;
            }
            continue;
        case 3:
            Courant->Position = PositionAvantScan;
            EtatRecherche = 4;
            continue;
        case 4: {
            const uint64_t suivante = Courant->Position == PositionAvantScan ? min : uint64_t(Courant->Position) + 1;
            if (suivante > max) {
                EtatRecherche = 5;
                continue;
            }
            Courant->Position = uint32_t(suivante);
            // A position without conflicts is skipped as well: only the engine's best position is
            // taken without displacing anything.
            if (DejaEssayee(*Courant) || !Courant->Conflits(conflits) || conflits.Nombre < 1 ||
                int64_t(conflits.Nombre) > MaxConflits)
                continue;
            break;
        }
        default:
            Courant->Etat = EtatResolution::Echec;
            return false;
        }
        // The best position is noted too, so that the scan does not offer it a second time.
        NoterEssai(*Courant);
        if (Courant->Etat == EtatResolution::Echec || Courant->Etat == EtatResolution::APlacer)
            Courant->Etat = EtatResolution::PlaceParResolution;
        return true;
    }
}

// The child is among the children before its element is read, so that a throwing engine leaves it to be given
// back with the others.
void TSolution::AjouterFils(uint32_t element)
{
    // A node given no reserve owns a private one, which all nodes under it then share.
    if (Reserve == nullptr) {
        FReservePropre = std::make_unique<TReserveSolutions>();
        Reserve = FReservePropre.get();
    }
    // The budget drops by one under levels 0, 7, 14 and so on, but not below 1. With 3 at the
    // root, levels 1 to 7 get 2 and level 8 gets 1, which narrows long chains.
    const int32_t budget = MaxConflits > 1 && Niveau % 7 == 0 ? MaxConflits - 1 : MaxConflits;
    const uint32_t niveau = Niveau + 1;
    TSolution* fils = Reserve->Prendre(niveau, Debut, Fin, Profondeur - 1, budget);
    if (fils == nullptr)
        fils = Reserve->Garder(niveau, CreerNoeud(Debut, Fin, Profondeur - 1, budget));
    fils->Parent = this;
    fils->Niveau = niveau;
    fils->Reserve = Reserve;
    Fils.push_back(fils);
    fils->Initialiser(element);
}

void TSolution::RendreFils()
{
    for (TSolution* fils : Fils)
        Reserve->Rendre(fils);
    Fils.clear();
}

// No candidate may displace an element already being moved on the path from the root.
bool TSolution::ConflitDejaEnCours(const TListeCardinaux& conflits) const
{
    // The parent's children cover both the path and the siblings at each level; the root is
    // checked last. Without this an element could be moved by two nodes holding different old
    // places, and chains could run in circles.
    const TSolution* n = this;
    for (; n->Parent != nullptr; n = n->Parent)
        for (const TSolution* frere : n->Parent->Fils)
            if (Contient(conflits, frere->Initial->Element))
                return true;
    return Contient(conflits, n->Initial->Element);
}

// The element's new place is cleared before the children are restored, since one of them may
// return to the very spot it took. Its own old place comes back last, unless garderRetire leaves
// it out.
void TSolution::Defaire(bool garderRetire)
{
    Initial->RetirerElement();
    for (TSolution* fils : Fils)
        fils->Defaire(false);
    RendreFils();
    if (!garderRetire)
        Initial->Appliquer();
}

// The climb can stop at a node already cut, because its ancestors were marked with it.
void TSolution::MarquerCoupee()
{
    for (TSolution* n = this; n != nullptr && !n->Coupee; n = n->Parent)
        n->Coupee = true;
}

// ---- The reserve of nodes --------------------------------------------------------------------------------------

TReserveSolutions::TReserveSolutions() = default;
TReserveSolutions::~TReserveSolutions() = default;

// On null the caller makes a node and passes it to Garder, which is how nodes enter a level.
TSolution* TReserveSolutions::Prendre(uint32_t niveau, uint32_t debut, uint32_t fin, int32_t profondeur,
                                      int32_t maxConflits)
{
    if (niveau >= FNiveaux.size() || FNiveaux[niveau].Libres.empty())
        return nullptr;
    TSolution* noeud = FNiveaux[niveau].Libres.back();
    FNiveaux[niveau].Libres.pop_back();
    noeud->Reprendre(debut, fin, profondeur, maxConflits);
    ++FEnService;
    return noeud;
}

TSolution* TReserveSolutions::Garder(uint32_t niveau, std::unique_ptr<TSolution> noeud)
{
    // Growing the levels moves the vectors but not the nodes, so pointers already given out stay
    // valid.
    if (niveau >= FNiveaux.size())
        FNiveaux.resize(size_t(niveau) + 1);
    TNiveau& n = FNiveaux[niveau];
    // Room for every node of the level given back at once, so that giving back never allocates.
    n.Libres.reserve(n.Tous.size() + 1);
    n.Tous.push_back(std::move(noeud));
    TSolution* s = n.Tous.back().get();
    s->Fils.reserve(size_t(std::max(s->MaxConflits, 0)));
    ++FEnService;
    return s;
}

// Niveau picks the free list, so it must still be the level the node was taken at.
void TReserveSolutions::Rendre(TSolution* noeud)
{
    for (TSolution* fils : noeud->Fils)
        Rendre(fils);
    noeud->Fils.clear();
    noeud->Parent = nullptr;
    FNiveaux[noeud->Niveau].Libres.push_back(noeud);
    --FEnService;
}

size_t TReserveSolutions::Faits() const
{
    size_t n = 0;
    for (const TNiveau& niveau : FNiveaux)
        n += niveau.Tous.size();
    return n;
}

// ---- The run ---------------------------------------------------------------------------------------------------

TResoluteur::TResoluteur() = default;

TResoluteur::~TResoluteur()
{
    LibererListeCardinaux(AResoudre);
}

void TResoluteur::Preparer(IObservateurResolution* observateur)
{
    InitialiserListeCardinaux(AResoudre);
    Collecter(AResoudre);
    if (observateur != nullptr)
        observateur->Commencer(AResoudre.Nombre, 0);
    for (uint32_t i = 0; i < AResoudre.Nombre; ++i)
        Enregistrer(AResoudre.Elements[i], nullptr);
}

void TResoluteur::Resoudre(int32_t maxConflits, IObservateurResolution& observateur)
{
    // An existing block means a prepared or stopped run, which goes on without collecting again.
    if (AResoudre.Elements == nullptr)
        Preparer(&observateur);
    // The pass number is the root's depth. At the default 2 the root may displace elements, each
    // of which must then take its best position; at 3 those may displace others in turn.
    int32_t passe = PasseInitiale();
    TListeCardinauxTemporaire analyses;
    uint32_t position = 0;
    while (!observateur.Interrompu() && AResoudre.Nombre > 0) {
        // Positions in this list count from 1. Removing an element brings the next one to i, so i
        // advances only past a deferred one.
        for (uint32_t i = 1; i <= AResoudre.Nombre && !observateur.Interrompu();) {
            const uint32_t element = AResoudre.Elements[i - 1];
            // An element is analysed once per call, and again only after a related one has been
            // placed.
            if (Analyseur && !ChercherDansListeTriee(element, analyses.L, position)) {
                AjouterDansListeTrieeSansDoublon(element, analyses.L);
                if (Analyseur->Analyser(element)) {
                    SupprimerDeListeALaPosition(i, AResoudre);
                    observateur.Notifier(ResultatResolution::SansSolution);
                    Enregistrer(element, Analyseur->Raison(0));
                    continue;
                }
            }
            uint32_t debut = 0, fin = 0;
            Bornes(element, debut, fin);
            TSolution* racine = FReserve.Prendre(0, debut, fin, passe, maxConflits);
            if (racine == nullptr)
                racine = FReserve.Garder(0, CreerRacine(debut, fin, passe, maxConflits));
            // Children inherit this pointer, so the whole tree draws on the run's reserve.
            racine->Reserve = &FReserve;
            // The root and all under it given back whatever happens, an engine's exception included.
            const struct TRendre {
                TReserveSolutions& reserve;
                TSolution* noeud;
                ~TRendre() { reserve.Rendre(noeud); }
            } rendre{FReserve, racine};
            racine->Initialiser(element);
            if (racine->Resoudre(true, &observateur, 0, PositionAvantScan)) {
                SupprimerDeListeALaPosition(i, AResoudre);
                observateur.Notifier(ResultatResolution::Resolu);
                // The new place changed the situation of the related ones still to solve: analysed again.
                struct TRetrait {
                    TListeCardinaux& aResoudre;
                    TListeCardinaux& analyses;
                } retrait{AResoudre, analyses.L};
                PourChaqueLie(
                    element,
                    [](uint32_t lie, void* objet) {
                        TRetrait& r = *static_cast<TRetrait*>(objet);
                        uint32_t p = 0;
                        if (ChercherDansListeTriee(lie, r.aResoudre, p))
                            RetirerDeListeTriee(lie, r.analyses);
                    },
                    &retrait);
            } else if (racine->Coupee) {
                // The depth stopped the search, so the element waits for the next, deeper pass.
                // Candidates skipped for exceeding maxConflits do not count as a cut.
                Enregistrer(element, nullptr);
                observateur.Notifier(ResultatResolution::Differe);
                ++i;
            } else {
                SupprimerDeListeALaPosition(i, AResoudre);
                observateur.Notifier(ResultatResolution::SansSolution);
                const std::unique_ptr<TRaisonEchec> raison = CreerRaisonToutEssaye();
                Enregistrer(element, raison.get());
            }
        }
        ++passe;
        observateur.PasseSuivante();
    }
}
