/*
 * Finds which courses can exchange places with a source course, or come to a given place, and
 * carries out the exchange. CalculerCoursPermutables fills a table held in one shared state:
 * candidates are screened by overlap, then courses are moved for a while and evaluated, and rows
 * meeting a kind outside DiagnosticsToleres are dropped. The queries and PermuterCours read that
 * table, so a search must come first. Evaluer fills the placement's diagnostics store that
 * DiagnosticsPermutation and Recueillir read, so an evaluation must precede each reading.
 * TDeplacementsTemporaires undoes the temporary moves, while PermuterCours places through
 * PlacerCours.
 */
#include "grid/WinPermutationCours.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"

#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/CopiesCours.h"
#include "model/records/Cours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "datafile/CadreTables.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <optional>

using S = TypeDomaineHebdomadaire;

namespace {

// The state of the last search. Table is owned here and freed by LibererTablePermutation; Source
// is 0 when the search had no source course. Semaines, Periode and Place describe the slot to
// exchange: the source's own when there is one, otherwise the values the caller asked for.
struct TEtatPermutation {
    TCoursPermutable* Table = nullptr;
    uint32_t Source = 0;
    S Semaines{};
    uint8_t Periode = PeriodeCours::SemaineAB;
    uint32_t Place = 0;
};
TEtatPermutation& EtatDesPermutations()
{
    // Built on the first call, so the one shared state exists whatever order the units start in.
    static TEtatPermutation etat;
    return etat;
}

// Kinds that say a room is taken. DiagnosticsPermutation folds them into DiagProblemeSurSalle,
// which is tolerated: the exchange stays possible at the price of the room.
constexpr TypeDiagnostics OccupationsPermutation{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure};
constexpr TypeDiagnostics SitesIncompatibles{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                                             DiagSitesIncompatiblesNbTransitions};

// The weeks of the alternation of a week kind: weeks A, weeks B, or the year.
S SemainesDeLaPeriode(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : infos.SemainesAnnee;
}

bool EstNonPlace(uint8_t etat) { return etat == EtatCours::EnEchec || etat == EtatCours::NonPlace; }

// Checks and positions at once: after true, the course is the current record and
// TableCoursCourante() can be read. Number 0 and a missing table give false, so callers need no
// test of their own.
bool LireCoursPermute(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    return c != nullptr && cours != 0 && XiLireArticle(c, cours);
}

uint32_t Place(const TCours& c) { return c.Place; }

// The courses moved for a while, each given back what it had when the guard goes, the room-less copy
// deleted: a search or an exchange that stops midway leaves the base as it found it.
class TDeplacementsTemporaires {
public:
    TDeplacementsTemporaires() = default;
    // Not copyable: two guards holding the same saves would restore the courses, and delete the
    // copy, twice.
    TDeplacementsTemporaires(const TDeplacementsTemporaires&) = delete;
    TDeplacementsTemporaires& operator=(const TDeplacementsTemporaires&) = delete;
    ~TDeplacementsTemporaires()
    {
        try {
            ToutRestaurer();
        } catch (...) {
            // Nothing may leave a destructor; what could be given back was.
        }
    }

    // The course at the place (NONPLACE: off the grid) with the state and week kind, over the weeks.
    void Deplacer(uint32_t cours, uint32_t place, uint8_t etat, uint8_t periode, const S& semaines)
    {
        // The reading also makes the course current, which the hook below needs, since it receives
        // no course number.
        if (!LireCoursPermute(cours))
            return;
        TCours* c = TableCoursCourante();
        // Only the first move saves. The source is moved again for the candidates of a search, and
        // a later save would record a temporary place as if it were the original one.
        if (std::none_of(FSauves.begin(), FSauves.end(), [cours](const Sauve& s) { return s.Cours == cours; }))
            FSauves.push_back({cours, c->Place, c->Etat, c->Periode, c->DomaineCours});
        const auto& crochet = CrochetsDeLaPermutationCours().DeplacerCoursTemporairement;
        // With a hook, the hook moves the current course and keeps its own save; the entry in
        // FSauves then serves to know which courses are still to be given back. The weeks are not
        // passed to it.
        if (crochet) {
            crochet(place, etat, periode);
            return;
        }
        c->Place = place;
        c->Etat = etat;
        c->Periode = periode;
        // Off the grid the weeks are left as they are. On the grid they are cut to the week kind:
        // a course put in weeks A keeps just those of the given weeks that belong to SemainesQ1.
        if (place < NONPLACE())
            c->DomaineCours = semaines & SemainesDeLaPeriode(periode);
        XiModifier(c);
    }
    void Restaurer(uint32_t cours)
    {
        const auto it = std::find_if(FSauves.begin(), FSauves.end(), [cours](const Sauve& s) { return s.Cours == cours; });
        if (it == FSauves.end())
            return;
        const Sauve s = *it;
        // Erased before the course is read or written, so that ToutRestaurer's loop shrinks the
        // list and ends even when a course can no longer be read.
        FSauves.erase(it);
        if (!LireCoursPermute(cours))
            return;
        const auto& crochet = CrochetsDeLaPermutationCours().RestaurerCours;
        if (crochet) {
            crochet();
            return;
        }
        TCours* c = TableCoursCourante();
        c->Place = s.Place;
        c->Etat = s.Etat;
        c->Periode = s.Periode;
        c->DomaineCours = s.DomaineCours;
        XiModifier(c);
    }
    void ToutRestaurer()
    {
        // Last moved, first given back. The copy is deleted after this loop because it may have an
        // entry of its own in FSauves.
        while (!FSauves.empty())
            Restaurer(FSauves.back().Cours);
        if (Copie != 0) {
            // Copie is cleared before the deletion, so a second call, such as the one from the
            // destructor, cannot delete the same number again.
            const uint32_t copie = std::exchange(Copie, 0);
            if (LireCoursPermute(copie))
                SupprimerCours(copie);
        }
    }

    // Room-less copy to delete with the guard, 0 for none. There is one slot, so a caller must
    // call ToutRestaurer before storing a second copy.
    uint32_t Copie = 0;

private:
    struct Sauve {
        uint32_t Cours;
        uint32_t Place;
        uint8_t Etat;
        uint8_t Periode;
        S DomaineCours;
    };
    std::vector<Sauve> FSauves;
};

// The course evaluated over the weeks into the placement's diagnostics store.
void Evaluer(uint32_t cours, const S& semaines, TValeursPlaces& valeurs)
{
    // Without a constraint set or a readable course nothing is evaluated and the store keeps its
    // former content.
    auto& jeu = ContextePlacement().JeuNormal;
    if (!jeu || !LireCoursPermute(cours))
        return;
    jeu->CalculerValeurs(cours, semaines, ModeEvaluation::Permutation, nullptr, valeurs, {}, true);
}

bool Chercher(uint32_t cours)
{
    // The search uses the table's record buffer for its key and so loses the current row; callers
    // hold an XiPositionGuard on the table while they use it.
    TCoursPermutable* t = EtatDesPermutations().Table;
    if (t == nullptr)
        return false;
    *t = TCoursPermutable{};
    t->Cours = cours;
    // The key is compared again, so a search that stops on another course does not count as found.
    return XiChercher(t, IndexPermutation::Cours) != 0 && t->Cours == cours;
}

std::vector<uint32_t> NumerosParCours()
{
    // Row numbers are collected before the work starts because the loops of the search delete rows
    // as they go; stepping through the index while deleting from it could lose the place.
    std::vector<uint32_t> numeros;
    TCoursPermutable* t = EtatDesPermutations().Table;
    if (t == nullptr)
        return numeros;
    XiPositionGuard garde(t);
    for (bool ok = XiPremier(t, IndexPermutation::Cours); ok; ok = XiSuivant(t, IndexPermutation::Cours))
        numeros.push_back(XiNumeroCourant(t));
    return numeros;
}

bool Chevauche(uint32_t debut1, uint32_t fin1, uint32_t debut2, uint32_t fin2)
{
    // Both ends are included: 10..12 and 12..13 overlap on 12, whereas 10..11 and 12..13 do not,
    // since 12 <= 11 fails.
    return debut1 <= fin2 && debut2 <= fin1;
}

// What the overlap screening needs of a course, copied out because the walk over the resources
// keeps changing the current record.
struct TCandidat {
    uint32_t Cours;
    uint32_t Place;
    uint32_t Duree;
    uint8_t Periode;
};

} // namespace

CrochetsPermutationCours& CrochetsDeLaPermutationCours()
{
    static CrochetsPermutationCours crochets;
    return crochets;
}

TypeDiagnostics DiagnosticsPermutation(uint8_t periode, uint32_t place, uint8_t genre, bool coursAvecSite)
{
    const TDiagnostics* d = ContextePlacement().Diagnostics;
    // No store, or a place past its end (NONPLACE among others, if it lies there), gives the empty
    // set, which callers read as nothing met.
    if (d == nullptr || place >= d->NbPlaces())
        return {};
    const S semaines = SemainesDeLaPeriode(periode);
    TypeDiagnostics k;
    if (genre == GenreRessource::Salle) {
        k = d->DiagnosticsALaPlace(semaines, place, DiagnosticsTous);
    } else {
        k = d->DiagnosticsDesSallesALaPlace(semaines, place);
        // At this point k holds the room kinds alone, so replacing it drops none of the kinds
        // added by the two lines below; the order matters. A room with DiagOccupe and other kinds
        // becomes just DiagProblemeSurSalle. When neither test holds, the room kinds stay as read.
        if (!(k & OccupationsPermutation).EstVide() || (coursAvecSite && !(k & SitesIncompatibles).EstVide()))
            k = TypeDiagnostics{DiagProblemeSurSalle};
        k |= d->DiagnosticsALaPlace(semaines, place, DiagnosticsSansRessource);
        k |= d->DiagnosticsDesAutresRessourcesALaPlace(semaines, place);
    }
    // Wishes are removed last, once both branches have gathered their kinds.
    k.Exclure(DiagVoeuCours);
    k.Exclure(DiagVoeuRessource);
    return k;
}

void LibererTablePermutation()
{
    // Table is set back to null because TablePermutationPresente and the queries test the pointer.
    // Semaines, Periode and Place keep the values of the last search.
    TEtatPermutation& e = EtatDesPermutations();
    XiDetruireTable(e.Table);
    e.Table = nullptr;
    e.Source = 0;
}

bool TablePermutationPresente() { return EtatDesPermutations().Table != nullptr; }
uint32_t SourcePermutation() { return EtatDesPermutations().Source; }

std::vector<uint32_t> CoursPermutables()
{
    std::vector<uint32_t> cours;
    TCoursPermutable* t = EtatDesPermutations().Table;
    if (t == nullptr)
        return cours;
    XiPositionGuard garde(t);
    for (bool ok = XiPremier(t, IndexPermutation::Cours); ok; ok = XiSuivant(t, IndexPermutation::Cours))
        if (t->Refuse == 0)
            cours.push_back(t->Cours);
    return cours;
}

bool TrouverCoursPermutable(uint32_t cours, TypeDiagnostics& diagnosticsSource, TypeDiagnostics& diagnosticsCible)
{
    TCoursPermutable* t = EtatDesPermutations().Table;
    if (t == nullptr)
        return false;
    XiPositionGuard garde(t);
    // A false result leaves both output sets untouched, so callers must test it before using them.
    if (!Chercher(cours) || t->Refuse != 0)
        return false;
    diagnosticsSource = TypeDiagnostics::DeMot(t->DiagnosticsSource);
    diagnosticsCible = TypeDiagnostics::DeMot(t->DiagnosticsCible);
    return true;
}

// Works in two passes: a cheap one comparing places and week kinds, which marks rows as Refuse,
// then evaluations that delete the rows with a kind not tolerated. With a source, each surviving
// row has been judged both ways, source at the candidate's place and candidate at the source's;
// without one, just the second way.
void CalculerCoursPermutables(uint8_t genre, uint32_t ressource, uint32_t source, uint8_t periode, const S& semaines,
                              uint32_t place)
{
    LibererTablePermutation();
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    TEtatPermutation& e = EtatDesPermutations();
    XiCreerTable(e.Table, 0, sizeof(TCoursPermutable), 2);
    TCoursPermutable* t = e.Table;
    XiDefinirIndex(t, IndexPermutation::Cours, 1, true);
    XiDefinirCle(t, IndexPermutation::Cours, 1, &t->Cours, 4, ComparerCardinaux);
    // Not unique, as several courses may start at the same place in different weeks. This order
    // lets the screening below stop early.
    XiDefinirIndex(t, IndexPermutation::PlaceDebut, 1, false);
    XiDefinirCle(t, IndexPermutation::PlaceDebut, 1, &t->PlaceDebut, 4, ComparerCardinaux);

    // Declared outside the try block and before the guard of the moves, so the current course is
    // put back after the moved courses have been restored.
    XiPositionGuard position(c);
    try {
        // 1. The working weeks, the week kind and the place.
        TCours s{};
        if (source != 0) {
            // Leaving here keeps an empty table with Source at 0: the table is present but has no
            // course to offer.
            if (!LireCoursPermute(source))
                return;
            s = *c;
            // Sessions move with their complex course: only a course of its own is swapped.
            if (s.Parente != ParenteCours::Simple || s.StatutCours != StatutCours::Enseignement ||
                s.Place >= NONPLACE())
                return;
            // With a source, the weeks are narrowed to its effective ones and its own week kind
            // and place are used; the periode and place arguments do not count.
            e.Semaines = SemainesEffectivesCours(source, semaines, false, false);
            e.Periode = s.Periode;
            e.Place = Place(s);
        } else {
            e.Semaines = semaines;
            e.Periode = periode;
            e.Place = place;
        }
        e.Source = source;
        const S ws = e.Semaines;
        const uint8_t ep = e.Periode;
        // At least 1, since it divides in the modulo that finds the start of the day.
        const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));

        // 2. The candidates: the courses of the resource and of the resources tied to it, groups excepted.
        std::vector<std::pair<uint8_t, uint32_t>> ressources{{genre, ressource}};
        DrapeauxParcours drapeaux;
        // For a room, the flags that extend the walk to parents and contents stay off.
        drapeaux.parent = drapeaux.contenus = genre != GenreRessource::Salle;
        ParcourirRessourcesDeGenreAvecEleves(
            genre, ressource,
            [&ressources](const TVisiteRessource& v) {
                const std::pair<uint8_t, uint32_t> r{v.Genre, v.Ressource};
                if (std::find(ressources.begin(), ressources.end(), r) == ressources.end())
                    ressources.push_back(r);
                return false;
            },
            drapeaux, nullptr);
        std::vector<TCandidat> candidats;
        for (const auto& [g, r] : ressources) {
            if (g == GenreRessource::Groupe)
                continue;
            ParcourirCoursDeRessource(g, r, StatutCours::Enseignement, ws, {}, [&] {
                const TCours* k = TableCoursCourante();
                const uint32_t cours = XiNumeroCourant(TableCoursCourante());
                // Duree 0 is left out because Place + Duree - 1 would end before it starts, and
                // would wrap around at place 0. The test of CoursPere needs source != 0: in a
                // search without source, a CoursPere of 0 would otherwise equal it.
                if (cours == source || k->StatutCours != StatutCours::Enseignement ||
                    k->Parente != ParenteCours::Simple || (k->CoursPere == source && source != 0) ||
                    (k->DomainePotentiel & ws).EstVide() || k->Etat == EtatCours::EnEchec ||
                    k->Etat == EtatCours::NonPlace || k->Place >= NONPLACE() || k->Duree == 0)
                    return 0;
                // A course can be met through several resources; the test keeps one entry, as the
                // index on Cours is unique.
                if (std::none_of(candidats.begin(), candidats.end(),
                                 [cours](const TCandidat& x) { return x.Cours == cours; }))
                    candidats.push_back({cours, k->Place, k->Duree, k->Periode});
                return 0;
            });
        }
        for (const TCandidat& x : candidats) {
            bool refuse = false;
            // Without a source nothing is exchanged, so candidates are not compared with one
            // another and none is marked Refuse.
            if (source != 0) {
                // Bounds of the starts worth comparing. With 10 places a day, a candidate at 23
                // lasting 2 and a source lasting 3, debutJour is 20 and fin is 23 + 3 - 1 = 25. A
                // row on 25..26 meets the source put at 23..25, so the candidate is refused; the
                // source put at that row's place covers 25..27 and misses the candidate on 23..24,
                // so the row itself stays.
                const uint32_t debutJour = x.Place - x.Place % parJour;
                const uint32_t fin = x.Place + std::max(x.Duree, s.Duree) - 1;
                // Each pair is compared once, when the later of the two is added, hence the two
                // tests in opposite directions.
                for (bool ok = XiPremier(t, IndexPermutation::PlaceDebut); ok;
                     ok = XiSuivant(t, IndexPermutation::PlaceDebut)) {
                    if (t->PlaceDebut < debutJour)
                        continue;
                    // Rows come in order of PlaceDebut, so all the following ones start later
                    // still.
                    if (t->PlaceDebut > fin)
                        break;
                    // The source at the candidate's place would meet this course, which stays.
                    if (Chevauche(t->PlaceDebut, t->PlaceFin, x.Place, x.Place + s.Duree - 1) &&
                        (ep == PeriodeCours::SemaineAB || t->Periode == PeriodeCours::SemaineAB ||
                         PeriodeApresPermutation(ep, x.Periode) == t->Periode))
                        refuse = true;
                    // And at this course's place it would meet the candidate.
                    if (Chevauche(x.Place, x.Place + x.Duree - 1, t->PlaceDebut, t->PlaceDebut + s.Duree - 1) &&
                        t->Refuse == 0 &&
                        (ep == PeriodeCours::SemaineAB || x.Periode == PeriodeCours::SemaineAB ||
                         PeriodeApresPermutation(ep, t->Periode) == x.Periode)) {
                        t->Refuse = 1;
                        // Refuse is in neither index key, so writing the row does not disturb the
                        // walk.
                        XiModifier(t);
                    }
                }
            }
            *t = TCoursPermutable{};
            t->Cours = x.Cours;
            t->PlaceDebut = x.Place;
            t->PlaceFin = x.Place + x.Duree - 1;
            t->Periode = x.Periode;
            // A refused candidate is still added: it remains on the grid and can stand in the way
            // of the candidates that follow. Step 4 removes it.
            t->Refuse = refuse ? 1 : 0;
            XiAjouter(t);
        }

        // 3. The values of the evaluations.
        TDimensionsGrille dimensions;
        DimensionsGrille(InfosBase(), dimensions);
        TValeursPlaces valeurs(dimensions, ContextePlacement().ReserveVI);
        TDeplacementsTemporaires deplacements;
        bool sansSalles = false;

        // 4. With a source: what it meets at each candidate's place; then it leaves the grid.
        if (source != 0) {
            // One evaluation serves all the rows, since it covers the source at the different
            // places. It runs once the table is filled, because the CoursDansPermutation hook
            // answers from these rows.
            Evaluer(source, ws, valeurs);
            for (uint32_t n : NumerosParCours()) {
                if (!XiLireArticle(t, n))
                    continue;
                // The source is judged in the week kind it would take: with two single week kinds
                // it adopts the candidate's, otherwise it keeps its own.
                if (t->Refuse == 0) {
                    t->DiagnosticsSource =
                        DiagnosticsPermutation(PeriodeApresPermutation(ep, t->Periode), t->PlaceDebut, genre,
                                               s.Site != 0)
                            .Mot();
                    XiModifier(t);
                }
                const TypeDiagnostics ds = TypeDiagnostics::DeMot(t->DiagnosticsSource);
                if (t->Refuse != 0 || !(ds - DiagnosticsToleres).EstVide())
                    XiSupprimer(t);
                else if (ds.Contient(DiagProblemeSurSalle))
                    sansSalles = true;
            }
            // The source must be off the grid before the candidates are judged, or its own
            // presence would count against each of them at the place it gives up.
            deplacements.Deplacer(source, NONPLACE(), EtatCours::NonPlace, ep, ws);
            // One room-less copy is enough for all the candidates that would cost the source its
            // room. After the call the copy is the current course, which is how its number is
            // found; a result equal to the source means none was made.
            if (sansSalles && LireCoursPermute(source)) {
                bool fait = false;
                CopierCoursSurSemaines(std::nullopt, ws, true, fait, false);
                const uint32_t copie = CoursCourant();
                if (copie != 0 && copie != source)
                    deplacements.Copie = copie;
            }
        }

        // 5. What each candidate meets at the source's place (or at the place asked).
        for (uint32_t n : NumerosParCours()) {
            if (!XiLireArticle(t, n))
                continue;
            // Kept as a value: the row is read again by its number before it is written.
            const TCoursPermutable r = *t;
            if (!LireCoursPermute(r.Cours)) {
                XiSupprimer(t);
                continue;
            }
            const S wr = SemainesEffectivesCours(r.Cours, ws, false, false);
            // Taken off before the source is put at its place, so that the two never hold it
            // together.
            deplacements.Deplacer(r.Cours, NONPLACE(), EtatCours::NonPlace, r.Periode, wr);
            uint32_t pose = 0;
            if (source != 0) {
                // Where the source would lose its room the copy stands in for it, otherwise the
                // room would be reported as a clash that the exchange will not cause. Without a
                // copy the source itself is used.
                pose = TypeDiagnostics::DeMot(r.DiagnosticsSource).Contient(DiagProblemeSurSalle) &&
                               deplacements.Copie != 0
                           ? deplacements.Copie
                           : source;
                deplacements.Deplacer(pose, r.PlaceDebut, s.Etat, PeriodeApresPermutation(ep, r.Periode), ws);
            }
            Evaluer(r.Cours, wr, valeurs);
            // Restaurer would return the source to its original place, which the next candidate
            // must find free, so it is moved off again instead. The copy was saved off the grid,
            // so restoring it is enough.
            if (pose == source && source != 0)
                deplacements.Deplacer(source, NONPLACE(), EtatCours::NonPlace, ep, ws);
            else if (pose != 0)
                deplacements.Restaurer(pose);
            uint32_t site = 0;
            if (LireCoursPermute(r.Cours))
                site = TableCoursCourante()->Site;
            deplacements.Restaurer(r.Cours);
            // The store still holds the candidate's evaluation, so giving the course back just
            // before does not alter what is read. The week kind is the one the candidate would
            // take in the slot.
            const TypeDiagnostics dc =
                DiagnosticsPermutation(PeriodeApresPermutation(r.Periode, ep), e.Place, genre, site != 0);
            if (!XiLireArticle(t, n))
                continue;
            t->DiagnosticsCible = dc.Mot();
            XiModifier(t);
            if (!(dc - DiagnosticsToleres).EstVide())
                XiSupprimer(t);
        }
        // 6. The guard gives every course back what it had and deletes the copy.
    } catch (...) {
        // The guard has already restored the courses when this handler runs. The table is dropped
        // so that half-judged rows are not offered as swappable.
        LibererTablePermutation();
        throw;
    }
}

TypeDiagnostics TDiagnosticsApresPermutation::DeRessource(uint8_t genre, uint32_t ressource) const
{
    for (const TDiagnosticRessourcePermutation& r : Ressources)
        if (r.Genre == genre && r.Ressource == ressource)
            return r.Diagnostics;
    return {};
}

namespace {

// The kinds of every resource of the course at the place, over the weeks of the week kind.
void Recueillir(uint32_t cours, uint8_t periode, uint32_t place, TDiagnosticsApresPermutation& d)
{
    // Emptied first, so that a missing store or an out-of-range place yields empty sets and no
    // leftovers.
    d = TDiagnosticsApresPermutation{};
    const TDiagnostics* store = ContextePlacement().Diagnostics;
    if (store == nullptr || place >= store->NbPlaces())
        return;
    const S semaines = SemainesDeLaPeriode(periode);
    void* h = cadre::Handle(TableRelationCoursRessource);
    XiPositionGuard garde(h);
    // The store must hold this course's evaluation. One entry is added for each readable relation,
    // even when its resource meets nothing.
    for (uint32_t n : RelationsDuCours(cours)) {
        if (!XiLireArticle(h, n))
            continue;
        const TRelationCoursRessource* r = RelationCoursRessourceCourante();
        d.Ressources.push_back({r->GenreRessource, r->Ressource,
                                store->DiagnosticsRessourceALaPlace(r->GenreRessource, r->Ressource, semaines, place)});
    }
    d.SansRessource = store->DiagnosticsALaPlace(semaines, place, DiagnosticsSansRessource);
    d.Tous = store->DiagnosticsALaPlace(semaines, place, DiagnosticsTous);
}

} // namespace

void CalculerDiagnosticsPermutation(uint32_t source, uint32_t cible, TDiagnosticsApresPermutation& sourceChezCible,
                                    TDiagnosticsApresPermutation& cibleChezSource)
{
    sourceChezCible = cibleChezSource = TDiagnosticsApresPermutation{};
    TCours* c = TableCoursCourante();
    if (c == nullptr || !LireCoursPermute(source))
        return;
    XiPositionGuard position(c);
    const TCours s = *c;
    if (!LireCoursPermute(cible))
        return;
    const TCours t = *c;
    // The weeks of the last search are used; when they are empty, the source's effective weeks
    // over the whole domain take their place.
    const S ws = EtatDesPermutations().Semaines.EstVide() ? SemainesEffectivesCours(source, S::Toutes(), false, false)
                                           : EtatDesPermutations().Semaines;
    const S wt = SemainesEffectivesCours(cible, ws, false, false);
    TypeDiagnostics ds, dc;
    const bool dansTable = TrouverCoursPermutable(cible, ds, dc);
    TDimensionsGrille dimensions;
    DimensionsGrille(InfosBase(), dimensions);
    TValeursPlaces valeurs(dimensions, ContextePlacement().ReserveVI);
    TDeplacementsTemporaires deplacements;
    deplacements.Deplacer(source, NONPLACE(), EtatCours::NonPlace, s.Periode, ws);
    deplacements.Deplacer(cible, NONPLACE(), EtatCours::NonPlace, t.Periode, wt);
    // Without a row there are no kind sets to tell which rooms would be lost: both results stay
    // empty and the guard returns the courses.
    if (!dansTable)
        return;
    // A course losing its rooms is judged through its room-less copy.
    const auto copieSansSalles = [&](uint32_t cours, const S& semaines) {
        if (!LireCoursPermute(cours))
            return cours;
        // When no copy comes out, the course itself is returned and stands with its rooms.
        bool fait = false;
        CopierCoursSurSemaines(std::nullopt, semaines, true, fait, false);
        const uint32_t copie = CoursCourant();
        if (copie == 0 || copie == cours)
            return cours;
        deplacements.Copie = copie;
        return copie;
    };
    // The target at the source's place; the source judged at the target's.
    uint32_t x = dc.Contient(DiagProblemeSurSalle) ? copieSansSalles(cible, wt) : cible;
    // Both originals are off the grid by now, so what stands at the source's place is x alone.
    deplacements.Deplacer(x, s.Place, t.Etat, PeriodeApresPermutation(t.Periode, s.Periode), wt);
    Evaluer(source, ws, valeurs);
    Recueillir(source, PeriodeApresPermutation(s.Periode, t.Periode), t.Place, sourceChezCible);
    // The second half starts from the original records again. This also deletes the first copy and
    // frees the single Copie slot for the next one.
    deplacements.ToutRestaurer();
    deplacements.Deplacer(source, NONPLACE(), EtatCours::NonPlace, s.Periode, ws);
    deplacements.Deplacer(cible, NONPLACE(), EtatCours::NonPlace, t.Periode, wt);
    // The source at the target's place; the target judged at the source's.
    x = ds.Contient(DiagProblemeSurSalle) ? copieSansSalles(source, ws) : source;
    deplacements.Deplacer(x, t.Place, s.Etat, PeriodeApresPermutation(s.Periode, t.Periode), ws);
    Evaluer(cible, wt, valeurs);
    Recueillir(cible, PeriodeApresPermutation(t.Periode, s.Periode), s.Place, cibleChezSource);
}

std::string CleConfirmationPermutation(bool sourceVerrouillee, bool cibleVerrouillee, bool sourceFractionnee,
                                       bool cibleFractionnee)
{
    static constexpr const char* Debut = "FicPermutationCoursConfirmerPermutation";
    static constexpr const char* Verrous[4] = {"", "CoursPermutableVerrouille", "CoursAPermuterVerrouille",
                                                "CoursVerrouilles"};
    // Source lock weighs 2 and target lock 1, giving the index in Verrous: a locked source alone
    // is 2, "CoursAPermuterVerrouille". If the source is also split, "CoursPermuteFractionne" is
    // appended. Both locked and both split give 3 and the ending "CoursVerrouillesEtFractionnes".
    // TraduireCle looks up the whole key, so each piece must match the translations.
    const int v = (sourceVerrouillee ? 2 : 0) + (cibleVerrouillee ? 1 : 0);
    std::string cle = Debut;
    if (v == 0) {
        if (sourceFractionnee && cibleFractionnee)
            return cle + "CoursFractionnes";
        if (sourceFractionnee)
            return cle + "CoursPermuteFractionne";
        if (cibleFractionnee)
            return cle + "CoursPermutableFractionne";
        return {};
    }
    cle += Verrous[v];
    if (sourceFractionnee && cibleFractionnee)
        return cle + (v == 3 ? "EtFractionnes" : "EtCoursFractionnes");
    if (sourceFractionnee)
        return cle + "CoursPermuteFractionne";
    if (cibleFractionnee)
        return cle + "CoursPermutableFractionne";
    return cle;
}

namespace {

bool OuiNonPermutation(const std::string& cle)
{
    // Any answer other than Oui, closing the box included, counts as a refusal.
    return AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

struct TPlacementInitial {
    uint32_t Cours = 0;
    uint32_t Place = 0;
    uint8_t Etat = 0;
    uint8_t Periode = 0;
    S Semaines{};
};

// The current course put at the place through the placement's one road; true when it is there.
bool Placer(uint32_t cours, uint8_t etat, uint32_t place, uint8_t periode, const S& semaines)
{
    if (!LireCoursPermute(cours))
        return false;
    PlacerCours(cours, etat, TableCoursCourante()->EstExtrait != 0, place, periode, semaines, true);
    // The outcome is judged from the record read again, not from the call. Off the grid, either
    // the place or the state is enough; on it, the place must be the one asked and the state a
    // placed one.
    if (!LireCoursPermute(cours))
        return false;
    const TCours* c = TableCoursCourante();
    return place >= NONPLACE() ? c->Place >= NONPLACE() || EstNonPlace(c->Etat)
                               : c->Place == place && !EstNonPlace(c->Etat) && c->Etat != EtatCours::EnEchec;
}

// The course separated on the weeks (its other weeks kept on a copy) and replaced by a copy without
// rooms over them; the course that stands for it afterwards.
uint32_t SansSalles(uint32_t cours, const S& semaines)
{
    if (!LireCoursPermute(cours))
        return cours;
    // The other weeks are separated before the deletion at the end, which would otherwise remove
    // them with the course. The course is then read again, as the separation may change the
    // current record.
    if (ModificationPartielleCours(semaines)) {
        IsolerCoursSurSemaines(semaines);
        LireCoursPermute(cours);
    }
    bool fait = false;
    CopierCoursSurSemaines(std::nullopt, semaines, true, fait, false);
    const uint32_t copie = CoursCourant();
    if (copie == 0 || copie == cours)
        return cours;
    // The number passed in is no longer valid after this; the caller must go on with the returned
    // one.
    SupprimerCours(cours);
    return copie;
}

} // namespace

bool PermuterCours(uint32_t source, uint32_t cible)
{
    TCours* c = TableCoursCourante();
    // The source must be that of the last search, since the weeks and the kind sets in the table
    // were worked out for it. A search without source therefore allows no exchange.
    if (c == nullptr || source == 0 || cible == 0 || source != EtatDesPermutations().Source || !LireCoursPermute(source))
        return false;
    // 1. The weeks of each course and whether moving it splits it.
    const S ws = EtatDesPermutations().Semaines;
    // Copied because the placements below rewrite the record, while the old place, state and week
    // kind are needed to the end.
    const TCours s = *c;
    const bool sourceFractionnee = ModificationPartielleCours(ws);
    if (!LireCoursPermute(cible))
        return false;
    const TCours t = *c;
    const S wt = SemainesEffectivesCours(cible, ws, false, false);
    // Read again because ModificationPartielleCours looks at the current course, which the
    // computation of the weeks may have changed.
    LireCoursPermute(cible);
    const bool cibleFractionnee = ModificationPartielleCours(wt);

    // 2, 3. The question of locks and splits; the target must still be swappable.
    const std::string cle = CleConfirmationPermutation(s.Etat == EtatCours::Impose, t.Etat == EtatCours::Impose,
                                                       sourceFractionnee, cibleFractionnee);
    if (!cle.empty() && !OuiNonPermutation(cle))
        return false;
    TypeDiagnostics ds, dc;
    if (!TrouverCoursPermutable(cible, ds, dc))
        return false;
    // 4. The rooms lost.
    const bool sourceSansSalles = ds.Contient(DiagProblemeSurSalle), cibleSansSalles = dc.Contient(DiagProblemeSurSalle);
    if (sourceSansSalles || cibleSansSalles) {
        const char* question = sourceSansSalles && cibleSansSalles
                                   ? "FicPermutationCoursConfirmerSuppressionSallesCoursAPermuter"
                               : sourceSansSalles ? "FicPermutationCoursConfirmerSuppressionSallesCoursOrigine"
                                                  : "FicPermutationCoursConfirmerSuppressionSallesCoursCible";
        if (!OuiNonPermutation(question))
            return false;
    }

    // 5. Both taken off; a course losing its rooms becomes its room-less copy. 6. Each at the other's place.
    const uint32_t np = NONPLACE();
    uint32_t a = source, b = cible;
    // Captures a and b by reference, so it acts on the room-less copies once they have replaced
    // the courses. Both leave the grid before either returns, so that neither blocks the other's
    // place.
    const auto remettre = [&] {
        // A step failed: both go back where they were, as they were.
        Placer(a, EtatCours::NonPlace, np, s.Periode, ws);
        Placer(b, EtatCours::NonPlace, np, t.Periode, wt);
        Placer(a, s.Etat, s.Place, s.Periode, ws);
        Placer(b, t.Etat, t.Place, t.Periode, wt);
    };
    // Both must be off before either is placed, since each one's destination is held by the other.
    if (!Placer(a, EtatCours::NonPlace, np, s.Periode, ws) || !Placer(b, EtatCours::NonPlace, np, t.Periode, wt)) {
        remettre();
        return false;
    }
    if (sourceSansSalles)
        a = SansSalles(a, ws);
    if (cibleSansSalles)
        b = SansSalles(b, wt);
    // Places are crossed, but each course keeps its own state, so a locked one stays locked at its
    // new place. If the first placement fails the second is not tried.
    if (!Placer(a, s.Etat, t.Place, PeriodeApresPermutation(s.Periode, t.Periode), ws) ||
        !Placer(b, t.Etat, s.Place, PeriodeApresPermutation(t.Periode, s.Periode), wt)) {
        remettre();
        return false;
    }
    // The source may now be its copy under another number; the next exchange compares its argument
    // with this value.
    EtatDesPermutations().Source = a;
    return true;
}

void InscrireWinPermutationCours()
{
    VOK_UNITE_INSCRITE();
    // Lets the placement ask whether a course is a candidate of the current search. On true both
    // week sets receive the search's working weeks; on false they are left as they were.
    CrochetsDuPlacement().CoursDansPermutation = [](uint32_t cours, S& semaines1, S& semaines2) {
        TCoursPermutable* t = EtatDesPermutations().Table;
        if (t == nullptr)
            return false;
        // The question can come while a loop stands on a row of this table, so its position is
        // kept.
        XiPositionGuard garde(t);
        if (!Chercher(cours) || t->Refuse != 0)
            return false;
        semaines1 = semaines2 = EtatDesPermutations().Semaines;
        return true;
    };
}
