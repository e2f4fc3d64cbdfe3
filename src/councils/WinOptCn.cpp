/*
 * Finds places for the class councils of the current session whose placement failed, by a
 * depth-limited search that may move councils already placed. Executer goes through the failures
 * in one or more passes and hands each to ResoudreConseil, which starts the recursion between
 * Chercher and Deplacer. Chercher tries the free starts of a council, then Deplacer clears an
 * occupied start and has the councils it moved placed again one level deeper. The journal holds
 * where moved councils stood and the chain which ones are taken up, so a branch that fails can be
 * undone before the next is tried. CalculerConseilsSessionCourante runs the first placement pass
 * and then this search on what it left.
 */
#include "councils/WinOptCn.h"

#include "councils/WinCalCn.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/containers/Tas.h"
#include "framework/time/Temps.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/ResolutionEchecs.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <vector>

namespace resolution_conseils {
namespace {

// The status number turned into a one-bit mask, the form in which
// CoursPlacesDeRessourceEtApparentees is given the statuses to look for.
constexpr uint8_t StatutConseilSeul = 1 << StatutCours::ConseilDeClasse;

// The vector must be sorted, as the binary search relies on it; Chaine is kept so by inserting at
// lower_bound.
bool DansChaineDeplacement(const std::vector<uint32_t>& trie, uint32_t v) { return std::binary_search(trie.begin(), trie.end(), v); }

// A placed council in the way of the one searched.
struct TConseilVoisin {
    uint32_t Cours;
    // Signed copies, because the range of overlapping starts is worked out by subtraction and can
    // fall below zero.
    int32_t Place, Duree;
    // An imposed council is not moved: the starts that overlap it are barred instead.
    bool Impose;
};

// What one search step works with, kept from step to step at its nesting depth.
struct TEtapeRecherche {
    TTas Tas{true};
    // The relaxed value of each start, copied from the evaluator because deeper steps evaluate
    // other councils before this step has finished with it.
    std::vector<int32_t> Candidats;
    // One flag a start, 0 when displacement must not try it. Deplacer clears flags while the step
    // is still running through its heap.
    std::vector<uint8_t> Essayables;
    std::vector<uint32_t> Conflits;
    std::vector<TConseilVoisin> Voisins;
};

} // namespace
} // namespace resolution_conseils

using namespace resolution_conseils;

// Works on one session for the length of one Executer call. The fields from Journal to Etapes are
// shared by the whole recursion, so a step must leave them as it found them when it fails.
class TResoluteurConseils {
public:
    TResoluteurConseils(TCalculConseils& calcul, bool integre)
        : E(calcul), Integre(integre), Contexte(ContextePlacement()), Niveaux(*Contexte.Niveaux)
    {
    }
    uint32_t Executer();

private:
    bool Chercher(uint32_t niveau, std::vector<uint32_t>& liste);
    bool Deplacer(uint32_t niveau, uint32_t x, uint32_t debut, uint32_t duree, TEtapeRecherche& etape,
                  std::vector<uint32_t>& liste);
    void Voisins(uint32_t cours, std::vector<TConseilVoisin>& voisins);
    void ResoudreConseil(uint32_t cours);
    void Noter(uint32_t cours);
    bool EstEchecATraiter(uint32_t cours) const;

    TCalculConseils& E;
    // True when run as part of the full calculation: a single pass, every failure given its reason
    // at once, no progress display. False repeats passes while a failure was cut short by the
    // level limit.
    const bool Integre;
    TContextePlacement& Contexte;
    TNiveauDeResolutionOptimisation& Niveaux;
    TJournalDeplacements Journal;
    std::vector<uint32_t> Chaine; // the councils taken up in the search of one failure, sorted
    std::vector<uint8_t> Marques; // starts that would overlap a movable council sharing a participant
    // A deque, because outer steps hold references to their element while deeper ones append;
    // growth of a vector would leave those references dangling.
    std::deque<TEtapeRecherche> Etapes;
    // Number of nested Chercher calls, the index into Etapes. It differs from the level, which
    // rises only with a displacement: placing the rest of a list goes deeper at the same level.
    uint32_t Profondeur = 0;
    uint32_t Session = 0;
    int32_t ParJour = 0;
    // Set once a step runs at the level limit. A failure is then not conclusive, as a higher limit
    // might still find a solution.
    bool ProfondeurAtteinte = false;
    uint8_t RaisonCandidate = RaisonEchecConseil::AucuneSolution;
    bool Trouve = false;
};

namespace resolution_conseils {
namespace {

// The failed extracted councils of the current session, by course.
std::vector<uint32_t> CoursConseilsEnEchec(bool avecRaison)
{
    std::vector<uint32_t> cours;
    ParcourirConseilsDeSession(SessionConseilCourante(), [&] {
        const TCours* c = TableCoursCourante();
        if (ConseilsDeClasse::Courant()->EstExtrait && c->Etat == EtatCours::EnEchec &&
            (avecRaison || c->RaisonEchec == RaisonEchecConseil::Indeterminee))
            cours.push_back(XiNumeroCourant(TableCoursCourante()));
        return false;
    });
    return cours;
}

// Writes only a reason that differs, so an unchanged record is not marked as modified. The lookup
// comes first because c points at the current record, which the lookup replaces.
void EcrireRaisonEchecConseil(uint32_t cours, uint8_t raison)
{
    TCours* c = TableCoursCourante();
    if (ChercherCours(cours) && c->RaisonEchec != raison) {
        c->RaisonEchec = raison;
        XiModifier(c);
    }
}

} // namespace
} // namespace resolution_conseils

uint32_t NombreConseilsEnEchecSessionCourante() { return uint32_t(CoursConseilsEnEchec(true).size()); }

// Read afresh for each council, since the pass took its list before the searches began. A council
// that already received a definite reason in an earlier pass is not tried again.
bool TResoluteurConseils::EstEchecATraiter(uint32_t cours) const
{
    const TCours* c = TableCoursCourante();
    return ChercherCours(cours) && c->StatutCours == StatutCours::ConseilDeClasse && c->Etat == EtatCours::EnEchec &&
           c->RaisonEchec == RaisonEchecConseil::Indeterminee;
}

// Must run before the council is taken off its place, since it copies the place and state that the
// put-back will use.
void TResoluteurConseils::Noter(uint32_t cours)
{
    const TCours* c = TableCoursCourante();
    if (!ChercherCours(cours))
        return;
    TNoteDeplacement note;
    note.Cours = cours;
    note.Place = c->Place;
    note.Etat = c->Etat;
    Journal.Noter(note);
}

// The placed councils of the session other than the course's that share its president or a mandatory resource
// of it (or one related to it).
void TResoluteurConseils::Voisins(uint32_t cours, std::vector<TConseilVoisin>& voisins)
{
    voisins.clear();
    std::vector<uint32_t> numeros;
    const TCours* c = TableCoursCourante();
    if (!ChercherCours(cours))
        return;
    if (c->PresidentConseil != 0)
        ParcourirCoursDePresidentConseil(c->PresidentConseil, [&] {
            const uint32_t n = XiNumeroCourant(TableCoursCourante());
            if (n != cours && CoursEstPlace(*TableCoursCourante()))
                numeros.push_back(n);
            return false;
        });
    std::vector<TRessourceConseil> ressources;
    RessourcesDuCoursConseil(cours, ressources);
    for (const TRessourceConseil& r : ressources)
        if (r.Obligatoire)
            CoursPlacesDeRessourceEtApparentees(r.Genre, r.Ressource, StatutConseilSeul, cours, numeros);
    // One council can be reached through the president and through several resources, so
    // duplicates are removed before the neighbours are built.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    // The president and the resources may also sit in councils of other sessions, whose places do
    // not compare with these. The course is looked up after the session test so that c holds
    // council n when its place is read.
    for (const uint32_t n : numeros)
        if (SessionDeConseil(ConseilDeCours(n)) == Session && ChercherCours(n) && CoursEstPlace(*c))
            voisins.push_back({n, int32_t(c->Place), int32_t(c->Duree), c->Etat == EtatCours::Impose});
}

// Places every council of the list, the last one first, and answers true with the placements left
// standing. On false, x is back in its unplaced state and the caller can try another start. An
// empty list is a success, which is how the recursion ends.
bool TResoluteurConseils::Chercher(uint32_t niveau, std::vector<uint32_t>& liste)
{
    if (E.Arret())
        return false;
    if (liste.empty())
        return true;
    if (Niveaux.Niveau() == niveau)
        ProfondeurAtteinte = true;
    TCours* c = TableCoursCourante();
    TConseilDeClasse* k = ConseilsDeClasse::Courant();
    XiPositionGuard gardeCours(c), gardeConseil(k);
    const uint32_t x = liste.back();
    liste.pop_back();
    // Every way out gives the list back with the same councils, x at its end.
    struct Fin {
        std::vector<uint32_t>& liste;
        uint32_t x;
        uint32_t& profondeur;
        ~Fin()
        {
            liste.push_back(x);
            --profondeur;
        }
    } fin{liste, x, Profondeur};
    if (Etapes.size() <= Profondeur)
        Etapes.emplace_back();
    TEtapeRecherche& etape = Etapes[Profondeur++];

    const TNoteDeplacement* note = Journal.Chercher(x);
    // The place x was moved from, if any; displacement skips it, as going back there would undo
    // the move that led here.
    const uint32_t placeNotee = note ? note->Place : AucunePlaceConseil;
    const uint8_t etatNote = note ? note->Etat : EtatCours::Pose;
    E.EvaluerConseil(ConseilDeCours(x));
    // A reference into the evaluator, so it is read in full into the heap before the recursion
    // evaluates another council.
    const std::vector<int32_t>& valeurs = E.FValeurs;
    etape.Candidats = E.FRelachees;
    const bool aucunRelache = std::none_of(E.FRelachees.begin(), E.FRelachees.end(),
                                           [](int32_t v) { return v != ValeurInterdite; });
    const uint32_t places = uint32_t(valeurs.size());

    // Direct: the free starts, best first.
    etape.Tas.Vider();
    for (uint32_t s = 0; s < places; ++s)
        if (valeurs[s] != ValeurInterdite)
            etape.Tas.Empiler(valeurs[s], s);
    // A moved council keeps the state it had when that lies between Impose and Pose; otherwise it
    // is placed as Pose.
    const uint8_t etatPose = etatNote >= EtatCours::Impose && etatNote <= EtatCours::Pose ? etatNote : EtatCours::Pose;
    if (!ChercherCours(x))
        return false;
    const uint8_t etatAvant = c->Etat;
    const uint32_t duree = c->Duree;
    while (etape.Tas.EstNonVide()) {
        if (E.Arret())
            return false;
        const uint32_t s = etape.Tas.Depiler();
        // A start tried directly is struck from the relaxed values too, so the displacement phase
        // below does not try it a second time.
        etape.Candidats[s] = ValeurInterdite;
        E.PlacerCours(x, etatPose, s, false);
        if (Chercher(niveau, liste))
            return true;
        E.PlacerCours(x, etatAvant, AucunePlaceConseil, false);
    }
    // At the limit only free starts are tried. This return bounds the depth of displacement.
    if (niveau == Niveaux.Niveau())
        return false;
    // At level 1 x is the failed council itself, so a lack of any start even with relaxed values
    // gives its reason. Deeper, x is a council that was moved and says nothing about the failure.
    if (niveau == 1 && aucunRelache) {
        RaisonCandidate = RaisonEchecConseil::PasDePlace;
        return false;
    }

    // By displacement: the starts where x overlaps movable councils sharing a participant.
    etape.Essayables.assign(places, 1);
    // One vector serves all depths because it is filled and turned into heap entries before any
    // deeper step runs.
    std::fill(Marques.begin(), Marques.end(), 0);
    Voisins(x, etape.Voisins);
    const int32_t d = int32_t(duree);
    for (const TConseilVoisin& y : etape.Voisins) {
        if (ParJour <= 0)
            break;
        // The starts s at which x overlaps y without leaving y's day. With 20 places a day, y at
        // 42 for 4 places and x lasting 6, b is 40; the range 37 to 45 is cut to 40 to 45, since a
        // start before 40 would straddle two days.
        const int32_t b = ParJour * (y.Place / ParJour);
        for (int32_t s = std::max(b, y.Place - d + 1); s <= std::min(y.Place + y.Duree - 1, b + ParJour - d); ++s)
            if (s >= 0 && uint32_t(s) < places) {
                // A barred start stays barred even when another, movable neighbour marks it,
                // because both flags are needed below.
                if (y.Impose)
                    etape.Essayables[size_t(s)] = 0;
                else
                    Marques[size_t(s)] = 1;
            }
    }
    etape.Tas.Vider();
    for (uint32_t s = 0; s < places && s < Marques.size(); ++s)
        if (etape.Essayables[s] && Marques[s] && etape.Candidats[s] != ValeurInterdite)
            etape.Tas.Empiler(etape.Candidats[s], s);
    while (etape.Tas.EstNonVide()) {
        if (etape.Tas.CleSommet() == ValeurInterdite)
            break;
        if (E.Arret())
            return false;
        const uint32_t debut = etape.Tas.Depiler();
        // The flag is read again here: a Deplacer refused since the heap was filled may have
        // barred this start.
        if (!etape.Essayables[debut] || debut == placeNotee)
            continue;
        if (Deplacer(niveau, x, debut, duree, etape, liste))
            return true;
    }
    return false;
}

// x at `debut`, the councils in its way moved off and placed again one level deeper, then the rest of the list;
// false with everything put back.
bool TResoluteurConseils::Deplacer(uint32_t niveau, uint32_t x, uint32_t debut, uint32_t duree,
                                   TEtapeRecherche& etape, std::vector<uint32_t>& liste)
{
    // The most councils one start may push away. It shrinks with the level to hold down the
    // branching: 4, then 2, then 1, or 3 then 1 while the calculation window is open.
    const size_t limite = E.Observateur().FenetreCalculOuverte() ? (niveau == 1 ? 3 : 1)
                                                                  : (niveau == 1 ? 4 : niveau == 2 ? 2 : 1);
    const int32_t fin = int32_t(debut) + int32_t(duree) - 1;
    std::vector<uint32_t>& conflits = etape.Conflits;
    conflits.clear();
    for (const TConseilVoisin& y : etape.Voisins) {
        if (y.Place > fin || y.Place + y.Duree - 1 < int32_t(debut))
            continue;
        const auto i = std::lower_bound(conflits.begin(), conflits.end(), y.Cours);
        if (i != conflits.end() && *i == y.Cours)
            continue;
        // Inserted before the tests so that the size compared with the limit counts y as well.
        conflits.insert(i, y.Cours);
        if (!y.Impose && !DansChaineDeplacement(Chaine, y.Cours) && conflits.size() <= limite)
            continue;
        // Within the limit, the refusal comes from y itself, imposed or already in the chain, so
        // the starts on its places are barred for this step: y at 42 for 4 places bars 42 to 45.
        // Over the limit nothing is barred, as another start may meet fewer councils. Nothing has
        // been moved yet, so there is nothing to undo.
        if (conflits.size() <= limite)
            for (int32_t p = y.Place; p < y.Place + y.Duree; ++p)
                if (p >= 0 && size_t(p) < etape.Essayables.size())
                    etape.Essayables[size_t(p)] = 0;
        return false;
    }
    for (const uint32_t y : conflits) {
        Noter(y);
        E.PlacerCours(y, EtatCours::NonPlace, AucunePlaceConseil, false);
        // In the chain, y cannot be pushed away again deeper in this branch, which keeps councils
        // from displacing one another in circles.
        Chaine.insert(std::lower_bound(Chaine.begin(), Chaine.end(), y), y);
    }
    const TNoteDeplacement* note = Journal.Chercher(x);
    const uint8_t etat = note && note->Etat >= EtatCours::Impose && note->Etat <= EtatCours::Pose ? note->Etat
                                                                                                  : EtatCours::Pose;
    // Placed before the moved councils are searched, so that they look for starts with x already
    // in its new place.
    E.PlacerCours(x, etat, debut, false);
    // The recursion takes the list of the moved councils as its own; it may add the councils moved deeper.
    std::vector<uint32_t> deplaces = conflits;
    if (Chercher(niveau + 1, deplaces) && Chercher(niveau, liste)) {
        // The moved councils join the caller's list so that an enclosing Deplacer whose later step
        // fails puts them back along with its own.
        liste.insert(liste.end(), deplaces.begin(), deplaces.end());
        return true;
    }
    // Everything is taken off before anything is put back, so no council returns to a place still
    // held by another of the branch.
    E.PlacerCours(x, EtatCours::NonPlace, AucunePlaceConseil, false);
    for (const uint32_t y : deplaces)
        E.PlacerCours(y, EtatCours::NonPlace, AucunePlaceConseil, false);
    for (const uint32_t y : deplaces) {
        if (const TNoteDeplacement* n = Journal.Chercher(y)) {
            const TNoteDeplacement copie = *n;
            E.PlacerCours(y, copie.Etat, copie.Place, false);
        }
        // Leaving the chain and the journal makes y movable again for the next branch, which will
        // note its place anew.
        const auto i = std::lower_bound(Chaine.begin(), Chaine.end(), y);
        if (i != Chaine.end() && *i == y)
            Chaine.erase(i);
        Journal.Supprimer(y);
    }
    ChercherCours(x);
    return false;
}

// One failed council searched; a stop or an exception in the middle of a branch puts every moved council back.
void TResoluteurConseils::ResoudreConseil(uint32_t cours)
{
    ProfondeurAtteinte = false;
    // The failed council opens the chain, so no council moved on its behalf can push it away in
    // turn.
    Chaine.assign(1, cours);
    std::vector<uint32_t> liste{cours};
    E.PlacerCours(cours, EtatCours::NonPlace, AucunePlaceConseil, false);
    Journal.Vider();
    // Noted without a place, which makes the search place it as Pose.
    Journal.Noter({cours, AucunePlaceConseil, EtatCours::Pose, 0, {}, {}});
    RaisonCandidate = RaisonEchecConseil::AucuneSolution;
    struct Garde {
        TResoluteurConseils& r;
        uint32_t cours;
        bool fini = false;
        ~Garde()
        {
            // Reached only when an exception leaves Chercher; after a stop the recursion unwinds
            // normally and Deplacer has already put the moved councils back.
            if (!fini) {
                // No event reaches the run while it is put back: the interface may be what threw.
                r.E.FPompageSuspendu = true;
                for (const uint32_t y : r.Chaine)
                    if (const TNoteDeplacement* n = r.Journal.Chercher(y); n && y != cours)
                        r.E.PlacerCours(y, n->Etat, n->Place, false);
                r.E.PlacerCours(cours, EtatCours::EnEchec, AucunePlaceConseil, false);
                r.E.FPompageSuspendu = false;
            }
            r.Journal.Vider();
            r.Chaine.clear();
        }
    } garde{*this, cours};
    Trouve = Chercher(1, liste);
    garde.fini = true;
}

uint32_t TResoluteurConseils::Executer()
{
    TCours* c = TableCoursCourante();
    TConseilDeClasse* k = ConseilsDeClasse::Courant();
    if (!c || !k)
        return 0;
    XiPositionGuard gardeCours(c), gardeConseil(k);
    Session = SessionConseilCourante();
    const TSessionConseil session = ValeursSessionConseil(Session);
    ParJour = session.DureeParJour;
    // Reasons from an earlier run are cleared first, because EstEchecATraiter takes only failures
    // whose reason is undetermined.
    for (const uint32_t n : CoursConseilsEnEchec(true))
        EcrireRaisonEchecConseil(n, RaisonEchecConseil::Indeterminee);
    Niveaux.Commencer(Integre ? 9 : 8, true);
    // Closes the levels and gives the evaluator its previous setting back on every way out,
    // exceptions included.
    struct FinRun {
        TResoluteurConseils& r;
        bool relachees;
        ~FinRun()
        {
            r.Niveaux.Terminer();
            r.E.FAvecRelachees = relachees;
        }
    } finRun{*this, E.FAvecRelachees};
    E.FAvecRelachees = true;
    Marques.assign(size_t(std::max(session.PlacesDansSession, 0)), 0);

    const uint32_t initiaux = NombreConseilsEnEchecSessionCourante();
    // Outside the integrated run, restants counts failures still open and sansSolution those given
    // up. From 5 failures, 2 solved and 1 given up leave 2 and 1, so 3 is returned.
    uint32_t restants = initiaux, sansSolution = 0, passe = 0, maximum = 0, traites = 0;
    bool reprendre;
    do {
        Niveaux.PasseSuivante();
        reprendre = false;
        ++passe;
        if (!Integre)
            E.Observateur().AfficherPasse(passe);
        traites = 0;
        maximum = restants;
        // The numbers are taken before any search, since the searches change the current records
        // the walk depends on.
        std::vector<uint32_t> conseils;
        ParcourirConseilsDeSession(Session, [&] {
            if (ConseilsDeClasse::Courant()->EstExtrait)
                conseils.push_back(XiNumeroCourant(TableCoursCourante()));
            return false;
        });
        for (const uint32_t cours : conseils) {
            if (E.Arret())
                break;
            if (EstEchecATraiter(cours)) {
                if (!Integre)
                    E.Observateur().AfficherProgression(initiaux, restants + sansSolution, maximum, ++traites,
                                                        sansSolution);
                ResoudreConseil(cours);
                if (Trouve) {
                    MarkCurrentBaseModified();
                    if (Integre)
                        E.Observateur().ActualiserCompteurs();
                    else
                        --restants;
                } else {
                    E.PlacerCours(cours, EtatCours::EnEchec, AucunePlaceConseil, false);
                    // Outside the integrated run, a failure that met the level limit or a stop
                    // keeps its undetermined reason, so the next pass takes it up again.
                    if (Integre || (!ProfondeurAtteinte && !E.Arret())) {
                        EcrireRaisonEchecConseil(cours, RaisonCandidate);
                        if (Integre) {
                            if (Contexte.Calcul.ArretSurPremierEchec)
                                Contexte.Calcul.CalculInterrompu = true;
                            E.Observateur().ActualiserCompteurs();
                        } else {
                            ++sansSolution;
                            --restants;
                        }
                    } else {
                        reprendre = true;
                    }
                }
            }
            // Done between two councils, when no branch is half explored and every moved council
            // has a place.
            SauvegarderBaseSiDue(Contexte);
        }
    } while (reprendre && !E.Arret() && !Integre);
    if (!Integre)
        E.Observateur().AfficherProgression(initiaux, restants + sansSolution, maximum, traites, sansSolution);
    return Integre ? NombreConseilsEnEchecSessionCourante() : restants + sansSolution;
}

uint32_t ResoudreEchecsConseils(TCalculConseils& calcul, bool integre)
{
    // Tested before the resolver is built, because its constructor dereferences this pointer.
    if (!ContextePlacement().Niveaux)
        return NombreConseilsEnEchecSessionCourante();
    TResoluteurConseils resoluteur(calcul, integre);
    return resoluteur.Executer();
}

void CalculerConseilsSessionCourante(TCalculConseils& calcul)
{
    TCours* c = TableCoursCourante();
    TConseilDeClasse* k = ConseilsDeClasse::Courant();
    if (!c || !k)
        return;
    XiPositionGuard gardeCours(c), gardeConseil(k);
    // The first pass works without relaxed values; Executer switches them on for the search and
    // restores this setting afterwards.
    calcul.AvecValeursRelachees(false);
    // Cleared at the start, since an earlier run stopped on its first failure leaves it set.
    ContextePlacement().Calcul.CalculInterrompu = false;
    calcul.PlacerConseilsPremierePasse();
    ResoudreEchecsConseils(calcul, true);
    calcul.Observateur().Etape(calcul.Arret() ? 2 : 3);
}
