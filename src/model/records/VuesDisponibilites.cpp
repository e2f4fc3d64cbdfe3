/*
 * Turns availability records, each a span of places with a set of weeks for a course or a
 * resource, into flags on A and B rows or into week sets by place and by day, and cuts rows of
 * flags back into records. Other routines carry records between bases, or rewrite their weeks when
 * the school year or its alternation changes. Much of this works on the table's one current
 * record, which the walks move, so the order of reads, writes and deletions matters.
 * InscrireVuesDisponibilites attaches these routines to the class, room, conversion, calendar and
 * deletion hooks.
 */
#include "model/records/VuesDisponibilites.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMultiBases.h"
#include "settings/InfosBase.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <vector>

using namespace cadre;

namespace {

// The pointer designates whichever record is current, so a reference taken through it shows other
// values once a walk has moved on. It can be null; the helpers that dereference it directly count
// on being called with a record loaded.
TDisponibilite* HVuesDisponibilites() { return DisponibiliteCourante(); }

// A negative setting becomes 0 before the conversion to unsigned; otherwise -1 would turn into a
// week of more than four billion places.
uint32_t PlacesSemaineVuesDisponibilites() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }
uint32_t PlacesParJourVuesDisponibilites() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 0)); }

bool RencontreVuesDisponibilites(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }
// True when no week of partie lies outside tout. An empty partie is therefore contained in
// anything, and callers for whom that matters test for a common week first.
bool ContientVuesDisponibilites(const TypeDomaineHebdomadaire& tout, const TypeDomaineHebdomadaire& partie)
{
    return (partie - tout).EstVide();
}

// Each cell of the places of the current availability within the row.
template <class F>
void PourChaquePlace(std::span<uint32_t> ligne, F&& f)
{
    const TDisponibilite& d = *HVuesDisponibilites();
    // PlaceFin is inclusive and is cut at the last cell of the row. The 64-bit counter lets the
    // loop end even if PlaceFin is the largest 32-bit value.
    const uint64_t fin = std::min<uint64_t>(d.PlaceFin, ligne.empty() ? 0 : ligne.size() - 1);
    for (uint64_t p = d.PlaceDebut; !ligne.empty() && p <= fin; ++p)
        f(ligne[size_t(p)]);
}

// Every record of the table, in record order, current in turn (snapshot first).
template <class F>
void PourChaqueDisponibilite(F&& f)
{
    TDisponibilite* h = HVuesDisponibilites();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // The numbers are listed before the first call because f may delete or rewrite the current
    // record. A number that can no longer be read is passed over.
    for (uint32_t n : NumerosDansIndex(TableDisponibilite, 0))
        if (XiLireArticle(h, n))
            f();
}

// A new week set for the current record: deleted when empty, else written when it changed.
void RecrireSemaines(const TypeDomaineHebdomadaire& semaines)
{
    // May delete the current record, so the callers make this their last step and pass a week set
    // of their own, not the field of the record.
    if (semaines.EstVide())
        SupprimerDisponibiliteCourante();
    else if (semaines != HVuesDisponibilites()->DomaineDisponibilite)
        ModifierDomaineDisponibiliteCourante(semaines);
}

// The given week is itself a candidate: with weeks {2, 4, 6}, asking from 4 returns 4 and from 5
// also 4. 0 means that there is none, which no real week uses.
int32_t DerniereSemaineAvant(const TypeDomaineHebdomadaire& d, int32_t semaine)
{
    for (int32_t s = std::min(semaine, 55); s >= 1; --s)
        if (d.Contient(s))
            return s;
    return 0;
}

// The mirror search, going up and also counting the given week: with {2, 4, 6}, asking from 3
// returns 4 and from 7 returns 0.
int32_t PremiereSemaineDepuis(const TypeDomaineHebdomadaire& d, int32_t semaine)
{
    for (int32_t s = std::max(semaine, 1); s <= 52; ++s)
        if (d.Contient(s))
            return s;
    return 0;
}

} // namespace

// The kind's number is the index into the table, so the entries must follow the numbering of the
// GD_ kinds. A number of 5 or more gives 0, which MarquerDisponibiliteDansOccupation takes as
// nothing to mark.
uint32_t DrapeauOccupationDeGenre(uint8_t k)
{
    static constexpr uint32_t drapeaux[] = {DrapeauOccupation::Voeu, DrapeauOccupation::IndisponibiliteSouple,
                                            DrapeauOccupation::IndisponibiliteDure,
                                            DrapeauOccupation::RemplacementPriorite1,
                                            DrapeauOccupation::RemplacementPriorite2};
    return k < 5 ? drapeaux[k] : 0;
}

uint32_t DrapeauContexteCoursDeGenre(uint8_t k)
{
    // Both replacement kinds share one flag here, so their priority cannot be read back from a
    // context row.
    static constexpr uint32_t drapeaux[] = {DrapeauContexteCours::Voeu, DrapeauContexteCours::IndisponibiliteSouple,
                                            DrapeauContexteCours::IndisponibiliteDure,
                                            DrapeauContexteCours::Remplacement, DrapeauContexteCours::Remplacement};
    return k < 5 ? drapeaux[k] : 0;
}

// ---- Occupancy and context flags --------------------------------------------------------------------

void MarquerDisponibiliteDansOccupation(TLignesAB lignes, const TypeDomaineHebdomadaire& semainesA,
                                        const TypeDomaineHebdomadaire& semainesB)
{
    const TDisponibilite* d = HVuesDisponibilites();
    if (!d)
        return;
    const uint32_t drapeau = DrapeauOccupationDeGenre(d->GenreDisponibilite);
    if (drapeau == 0)
        return;
    // Replacement kinds have a whole-weeks bit of their own, so that a cell holding both families
    // of flags can still tell which of them covers all the weeks.
    const uint32_t entieres = d->GenreDisponibilite <= GD_IndisponibiliteDure
                                  ? DrapeauOccupation::SemainesEntieres
                                  : DrapeauOccupation::SemainesEntieresRemplacement;
    auto marquer = [&](std::span<uint32_t> ligne, const TypeDomaineHebdomadaire& demandees) {
        // With a record on weeks 1 to 10, a request for {1, 3, 5} sets the flag and the
        // whole-weeks bit, {9, 11} the flag alone and {11, 13} nothing. The test also stops an
        // empty request, which would otherwise count as fully covered.
        if (!RencontreVuesDisponibilites(d->DomaineDisponibilite, demandees))
            return;
        const uint32_t v = drapeau | (ContientVuesDisponibilites(d->DomaineDisponibilite, demandees) ? entieres : 0);
        PourChaquePlace(ligne, [&](uint32_t& c) { c |= v; });
    };
    marquer(lignes.A, semainesA);
    marquer(lignes.B, semainesB);
}

void MarquerIndisponibilitesRessource(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                      TLignesAB lignes)
{
    // Soft and hard are walked in turn and their bits add up, so a place touched by both carries
    // both.
    for (uint8_t k = GD_IndisponibiliteSouple; k <= GD_IndisponibiliteDure; ++k) {
        const uint32_t v =
            k == GD_IndisponibiliteSouple ? DrapeauIndisponibiliteRessource::Souple : DrapeauIndisponibiliteRessource::Dure;
        ParcourirDisponibilitesRessource(genre, ressource, k, false, semaines, false, nullptr, [&](void*) {
            const TDisponibilite& d = *HVuesDisponibilites();
            for (uint64_t p = d.PlaceDebut; p <= d.PlaceFin && p < lignes.A.size(); ++p) {
                const uint32_t c = lignes.A[size_t(p)] | v;
                // B receives the value just computed for A, so the two rows are equal at each
                // place marked in both.
                lignes.A[size_t(p)] = c;
                if (p < lignes.B.size())
                    lignes.B[size_t(p)] = c;
            }
            return 0;
        });
    }
}

void IndicateursDisponibilitesCoursCourant(TLignesAB contexte, const TypeDomaineHebdomadaire& semaines, bool appliquer)
{
    TCours* c = Article<TCours>(TableDesCours());
    if (!c || XiNumeroCourant(c) == 0)
        return;
    const size_t n = std::min(contexte.A.size(), contexte.B.size());
    // The flags are gathered apart first, because the rows must be compared with the fresh result
    // when appliquer is false.
    std::vector<uint32_t> a(n, 0), b(n, 0);
    if (appliquer) {
        // Choice 1 leaves the B weeks unused and choice 2 the A weeks; with another value neither
        // row is marked.
        if (c->ChoixSemaine == 1)
            std::fill(b.begin(), b.end(), DrapeauContexteCours::SemaineNonUtilisee);
        else if (c->ChoixSemaine == 2)
            std::fill(a.begin(), a.end(), DrapeauContexteCours::SemaineNonUtilisee);
    } else {
        // When not applying, the unused-week bit is dropped from the rows beforehand, since the
        // temporary rows never hold it in that mode and the comparison below would always differ.
        for (size_t p = 0; p < n; ++p) {
            contexte.A[p] &= ~DrapeauContexteCours::SemaineNonUtilisee;
            contexte.B[p] &= ~DrapeauContexteCours::SemaineNonUtilisee;
        }
    }
    // A Fils course has its availabilities read from its father, so the records of CoursPere are
    // the ones walked.
    const uint32_t cours = c->Parente == ParenteCours::Fils ? c->CoursPere : XiNumeroCourant(c);
    ParcourirToutesDisponibilitesArticleObjet(GA_Cours, cours, semaines, false, nullptr, [&](void*) {
        const uint32_t v = DrapeauContexteCoursDeGenre(HVuesDisponibilites()->GenreDisponibilite);
        for (uint64_t p = HVuesDisponibilites()->PlaceDebut; p <= HVuesDisponibilites()->PlaceFin && p < n; ++p) {
            a[size_t(p)] |= v;
            b[size_t(p)] |= v;
        }
        return 0;
    });
    // Applying overwrites each cell and sets the DepuisDisponibilites bit. Otherwise a cell equal
    // to the fresh flags is left alone and keeps that bit, while one that differs is merged and
    // loses it: hard plus the bit, against fresh hard, does not change, but with a Voeu added it
    // becomes hard and Voeu without the bit.
    auto appliquerLigne = [&](std::span<uint32_t> ligne, const std::vector<uint32_t>& temporaire) {
        for (size_t p = 0; p < n; ++p) {
            if (appliquer)
                ligne[p] = temporaire[p] | DrapeauContexteCours::DepuisDisponibilites;
            else if ((ligne[p] & ~DrapeauContexteCours::DepuisDisponibilites) != temporaire[p])
                ligne[p] = (ligne[p] | temporaire[p]) & ~DrapeauContexteCours::DepuisDisponibilites;
        }
    };
    appliquerLigne(contexte.A, a);
    appliquerLigne(contexte.B, b);
}

// ---- Week arrays --------------------------------------------------------------------------------------

namespace {
// Adds the record's weeks, limited to those asked for, to each place it covers. Places past the
// end of the table are dropped, so the table must be sized beforehand.
void AjouterSemainesDeLaCourante(TTableauDomaine& t, const TypeDomaineHebdomadaire& semaines)
{
    const TDisponibilite& d = *HVuesDisponibilites();
    const TypeDomaineHebdomadaire w = d.DomaineDisponibilite & semaines;
    for (uint64_t p = d.PlaceDebut; p <= d.PlaceFin && p < uint64_t(t.Nombre()); ++p)
        t.UnirDomaine(w, int32_t(p));
}
} // namespace

namespace {
void RemplirIndisponiblesCoursParPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TTableauDomaine& t)
{
    // Sizing comes before the early return, so the caller gets one entry per place even for an
    // unknown course or an empty week set.
    t.Redimensionner(int32_t(PlacesSemaineVuesDisponibilites()));
    if (semaines.EstVide() || !Existe(TableDesCours(), cours))
        return;
    ParcourirToutesDisponibilitesArticleObjet(GA_Cours, cours, semaines, false, nullptr, [&](void*) {
        // For a course only hard unavailabilities block a place; its soft ones and its wishes are
        // ignored, unlike the soft ones of a resource below.
        if (HVuesDisponibilites()->GenreDisponibilite == GD_IndisponibiliteDure)
            AjouterSemainesDeLaCourante(t, semaines);
        return 0;
    });
}

void RemplirIndisponiblesRessourceParPlace(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                           TTableauDomaine& t)
{
    t.Redimensionner(int32_t(PlacesSemaineVuesDisponibilites()));
    if (semaines.EstVide())
        return;
    // The high bit is masked off only to choose the option; the walk receives genre as it was
    // given.
    const uint8_t g = genre & 0x7F;
    const int bit = g == GenreRessource::Professeur ? 30 : g == GenreRessource::Salle ? 31 : 29;
    // One option bit per family of resources (30 for teachers, 31 for rooms, 29 for the others)
    // makes the loop start at the hard kind, so soft unavailabilities no longer block anything.
    const bool sansSouples = (InfosBase().OptionsSolveur >> bit) & 1;
    for (uint8_t k = sansSouples ? GD_IndisponibiliteDure : GD_IndisponibiliteSouple; k <= GD_IndisponibiliteDure; ++k)
        ParcourirDisponibilitesRessource(genre, ressource, k, false, semaines, false, nullptr, [&](void*) {
            AjouterSemainesDeLaCourante(t, semaines);
            return 0;
        });
}

// For each day, keeps the weeks in which at least longueur consecutive places are free. A length
// of 0 is treated as 1, so a day without a single free place never qualifies.
void RemplirPlagesLibresParJour(const TTableauDomaine& parPlace, const TypeDomaineHebdomadaire& semaines,
                                uint32_t longueur, TTableauDomaine& t)
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t jours = std::max(infos.NombreJours, 0);
    t.Redimensionner(jours);
    const uint32_t ppj = PlacesParJourVuesDisponibilites();
    for (int32_t jour = 0; jour < jours; ++jour) {
        TypeDomaineHebdomadaire possibles{};
        for (int32_t s = 1; s <= 52; ++s) {
            if (!semaines.Contient(s))
                continue;
            // The run restarts with each day, so free places at the end of one day and the start
            // of the next never join. For a length of 3, free, free, taken, free, free, free
            // counts 1, 2, 0, 1, 2, 3 and the week is kept.
            uint32_t suite = 0;
            for (uint32_t p = 0; p < ppj && suite < std::max(longueur, 1u); ++p) {
                const int32_t place = int32_t(uint32_t(jour) * ppj + p);
                // A place beyond the table counts as free, since nothing was recorded against it.
                suite = place < parPlace.Nombre() && parPlace.LireDomaine(place).Contient(s) ? 0 : suite + 1;
            }
            if (suite >= std::max(longueur, 1u))
                possibles.Inclure(s);
        }
        t.EcrireDomaine(jour, possibles);
    }
}
} // namespace

TTableauDomaine SemainesIndisponiblesCoursParPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TTableauDomaine t;
    RemplirIndisponiblesCoursParPlace(cours, semaines, t);
    return t;
}

TTableauDomaine SemainesIndisponiblesRessourceParPlace(uint8_t genre, uint32_t ressource,
                                                       const TypeDomaineHebdomadaire& semaines)
{
    TTableauDomaine t;
    RemplirIndisponiblesRessourceParPlace(genre, ressource, semaines, t);
    return t;
}

TTableauDomaine SemainesAvecPlagesLibresParJour(const TTableauDomaine& parPlace, const TypeDomaineHebdomadaire& semaines,
                                                uint32_t longueur)
{
    TTableauDomaine t;
    RemplirPlagesLibresParJour(parPlace, semaines, longueur, t);
    return t;
}

// Chains the two fillings: the blocked weeks by place, then the days with room for the course's
// whole duration. parPlace is a work table lent by the caller, so that repeated calls can reuse
// it; its content has no meaning after an early return.
void SemainesPossiblesCoursParJour(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TTableauDomaine& parPlace,
                                   TTableauDomaine& parJour)
{
    // The course is checked before its duration is asked for, and parJour is still given one entry
    // per day.
    if (semaines.EstVide() || !Existe(TableDesCours(), cours)) {
        parJour.Redimensionner(std::max(InfosBase().NombreJours, 0));
        return;
    }
    RemplirIndisponiblesCoursParPlace(cours, semaines, parPlace);
    RemplirPlagesLibresParJour(parPlace, semaines, CrochetsDesCoursRessources().DureeCours(cours), parJour);
}

// Same chain as for a course, but the length of the free run comes from the caller, and soft
// unavailabilities block too unless the solver options leave them out.
void SemainesPossiblesRessourceParJour(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                       uint32_t longueur, TTableauDomaine& parPlace, TTableauDomaine& parJour)
{
    if (semaines.EstVide()) {
        parJour.Redimensionner(std::max(InfosBase().NombreJours, 0));
        return;
    }
    RemplirIndisponiblesRessourceParPlace(genre, ressource, semaines, parPlace);
    RemplirPlagesLibresParJour(parPlace, semaines, longueur, parJour);
}

// Owns both tables for a single call; a caller looping over many courses does better with the
// overload that takes them.
TTableauDomaine SemainesPossiblesCoursParJour(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TTableauDomaine parPlace, parJour;
    SemainesPossiblesCoursParJour(cours, semaines, parPlace, parJour);
    return parJour;
}

TTableauDomaine SemainesPossiblesRessourceParJour(uint8_t genre, uint32_t ressource,
                                                  const TypeDomaineHebdomadaire& semaines, uint32_t longueur)
{
    TTableauDomaine parPlace, parJour;
    SemainesPossiblesRessourceParJour(genre, ressource, semaines, longueur, parPlace, parJour);
    return parJour;
}

// ---- Creation from flags ----------------------------------------------------------------------------

void CreerDisponibilitesDepuisOccupation(uint32_t ressource, uint8_t genreArticle, TLignesAB lignes,
                                         const TypeDomaineHebdomadaire& semaines)
{
    // Only these bits decide where a run starts and ends; differences in the lower bits of a cell
    // do not cut it.
    constexpr uint32_t masque = 0x7F000000;
    const TypeInfosBase& infos = InfosBase();
    auto traiter = [&](std::span<const uint32_t> ligne, const TypeDomaineHebdomadaire& semainesLigne) {
        // Row A writes only into the Q1 weeks and row B only into the Q2 weeks, so the two rows
        // can give one place different kinds.
        const TypeDomaineHebdomadaire w = semaines & semainesLigne;
        size_t debut = 0;
        while (debut < ligne.size()) {
            const uint32_t d = ligne[debut] & masque;
            size_t fin = debut;
            // Extends the run while the masked flags are the same. Cells none, hard, hard, soft
            // give a skipped run at 0, a hard record on 1 to 2 and a soft one on 3.
            while (fin + 1 < ligne.size() && (ligne[fin + 1] & masque) == d)
                ++fin;
            if (d != 0) {
                // Substitution slots stay what they are; a run of other flags only is a hard unavailability.
                const uint8_t k = d & DrapeauOccupation::IndisponibiliteDure     ? GD_IndisponibiliteDure
                                  : d & DrapeauOccupation::IndisponibiliteSouple ? GD_IndisponibiliteSouple
                                  : d & DrapeauOccupation::Voeu                  ? GD_Voeu
                                  : d & DrapeauOccupation::RemplacementPriorite1 ? GD_RemplacementPriorite1
                                  : d & DrapeauOccupation::RemplacementPriorite2 ? GD_RemplacementPriorite2
                                                                                 : GD_IndisponibiliteDure;
                // AffecterDisponibilite takes the last place before the first one; both are
                // inclusive.
                AffecterDisponibilite(genreArticle, ressource, k, w, uint32_t(fin), uint32_t(debut));
            }
            debut = fin + 1;
        }
    };
    traiter(lignes.A, infos.SemainesQ1);
    traiter(lignes.B, infos.SemainesQ2);
}

void CreerDisponibilitesCoursDepuisGrille(uint32_t cours, TLignesAB contexte)
{
    TDisponibilite* h = HVuesDisponibilites();
    if (!h)
        return;
    constexpr uint32_t utiles = DrapeauContexteCours::IndisponibiliteSouple | DrapeauContexteCours::Voeu |
                                DrapeauContexteCours::IndisponibiliteDure;
    const size_t n = std::min(contexte.A.size(), contexte.B.size());
    // A's flags win and B's are read only where A has none, since one record covering all weeks is
    // made for both rows.
    auto drapeaux = [&](size_t p) {
        const uint32_t a = contexte.A[p] & 0x7F000000;
        return a != 0 ? a : contexte.B[p] & 0x7F000000;
    };
    size_t debut = 0;
    while (debut < n) {
        const uint32_t d = drapeaux(debut);
        size_t fin = debut;
        // Runs are cut on all the masked flags, not just the useful ones, so two neighbouring hard
        // cells that differ in another masked bit give two records.
        while (fin + 1 < n && drapeaux(fin + 1) == d)
            ++fin;
        if (d & utiles) {
            // The current record is reset and filled field by field before being added, so
            // whatever record was current is no longer loaded afterwards.
            InitialiserCourant(TableDisponibilite);
            h->GenreArticle = GA_Cours;
            h->NumeroArticle = cours;
            h->GenreDisponibilite = d & DrapeauContexteCours::IndisponibiliteDure      ? GD_IndisponibiliteDure
                                    : d & DrapeauContexteCours::IndisponibiliteSouple ? GD_IndisponibiliteSouple
                                                                                       : GD_Voeu;
            h->PlaceDebut = uint32_t(debut);
            h->PlaceFin = uint32_t(fin);
            h->DomaineDisponibilite = TypeDomaineHebdomadaire::Toutes();
            AjouterDisponibiliteCourante();
        }
        debut = fin + 1;
    }
}

void RemplacerDisponibilitesCoursCourant(TLignesAB contexte, const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t cours = ArticleCourantDeGenre(GA_Cours);
    if (cours == 0)
        return;
    // Removal must come before the creation below: done afterwards it would take away the records
    // just made from the grid. Replacement kinds are outside this range and stay.
    for (uint8_t k = GD_Voeu; k <= GD_IndisponibiliteDure; ++k) {
        if (semaines == TypeDomaineHebdomadaire::Toutes())
            SupprimerDisponibilitesDeGenre(GA_Cours, cours, k);
        else if (PlacesSemaineVuesDisponibilites() > 0)
            RetirerDisponibilite(GA_Cours, cours, k, semaines, PlacesSemaineVuesDisponibilites() - 1, 0);
    }
    CreerDisponibilitesCoursDepuisGrille(cours, contexte);
}

// ---- Merge --------------------------------------------------------------------------------------------

bool ConvertirPlagePlaces(int32_t baseSource, int32_t baseCible, uint8_t phase, const TOptionsFusion* options,
                          uint32_t& debut, uint32_t& fin, bool& boucle)
{
    // On failure debut and fin keep their source values, as they are written only at the very end;
    // boucle is already false by then.
    boucle = false;
    if (fin < debut)
        return false;
    const TypeInfosBase& s = InfosBase(baseSource);
    const TypeInfosBase& c = InfosBase(baseCible);
    const int32_t ppjS = s.NombrePlacesParJour, ppjC = c.NombrePlacesParJour;
    // The rank asked for day 7 serves as the number of open days, so this is the size of the
    // target week.
    const int64_t placesC = int64_t(ppjC) * RangJourOuvre(baseCible, 7);
    if (ppjS <= 0 || ppjC <= 0 || placesC <= 0)
        return false;
    const int32_t decalage = options ? options->Decalage : 0;
    const int32_t pasParHeure = std::max(c.NombrePlacesParHeure, 0);
    auto ouvert = [&](int32_t jour) { return jour >= 0 && jour < 7 && c.JoursOuvres[size_t(jour)]; };
    // Moves a weekday from the source's first day to the target's. With day 0, first day 2 in the
    // source and 4 in the target, -2 becomes 5; the added 7 keeps the result from being negative.
    auto versCible = [&](int32_t jour) { return ((jour + s.PremierJour - c.PremierJour) % 7 + 7) % 7; };

    const int32_t jourDebutS = JourOuvreDeRang(baseSource, int32_t(debut / uint32_t(ppjS)));
    const int32_t jourFinS = JourOuvreDeRang(baseSource, int32_t(fin / uint32_t(ppjS)));
    const bool cyclique = phase == GenreConversion;
    bool bouclePossible = cyclique && jourDebutS + 2 < c.PremierJour;
    // Days the range can still lose at either end. Both searches for an open day draw on it, so a
    // range lying wholly on closed days runs out and is refused: a single closed day starts at 0
    // and fails at once.
    int32_t etendue = jourFinS - jourDebutS;

    // The first place: on the same weekday, else forward to the next open day.
    int32_t jour = versCible(jourDebutS);
    int64_t placeDansJour = int64_t(debut % uint32_t(ppjS));
    bool deplace = false, dejaBoucle = false;
    while (!ouvert(jour)) {
        deplace = true;
        if (--etendue < 0)
            return false;
        // Only a conversion may pass from day 6 to day 0, and only once, which also ends the
        // search when no day is open.
        if (++jour > 6) {
            if (!cyclique || dejaBoucle)
                return false;
            jour = 0;
            dejaBoucle = true;
            bouclePossible = false;
        }
    }
    // Having moved to a later day, the range starts with that day's first place, not at the hour
    // it had on the closed one.
    if (deplace)
        placeDansJour = 0;
    // Decalage is in hours. A start at the first place stays there when the shift is positive; a
    // converted place 1 shifted by -1 hour at 2 places an hour would be -1 and is held at 0.
    if (!(placeDansJour == 0 && decalage >= 1))
        placeDansJour = std::max<int64_t>(
            int64_t(ConvertirNombreDePas(uint32_t(placeDansJour), baseSource, baseCible)) +
                int64_t(decalage) * pasParHeure,
            0);
    // The bound is ppjC and not ppjC - 1: a start pushed past the end of its day becomes the first
    // place of the next open day. On the last day, with 10 places and 5 open days, that is 10 + 40
    // = 50, refused by the test below.
    placeDansJour = std::min<int64_t>(placeDansJour, ppjC);
    const int64_t nouveauDebut = placeDansJour + int64_t(RangJourOuvre(baseCible, jour)) * ppjC;
    if (nouveauDebut >= placesC)
        return false;

    const bool enBoucle = cyclique && bouclePossible && jourFinS + 2 >= c.PremierJour;

    // The last place: on the same weekday, else back to the previous open day's end.
    int32_t jourFin = versCible(jourFinS);
    int64_t placeFinS = int64_t(fin % uint32_t(ppjS));
    bool finRemplacee = false;
    while (!ouvert(jourFin)) {
        finRemplacee = true;
        placeFinS = ppjC - 1;
        // The end never goes back past day 0, even in a conversion; the range is refused instead.
        if (jourFin == 0 || --etendue < 0)
            return false;
        --jourFin;
    }
    int64_t placeFinC;
    // The last place of a source day becomes the last of the target day whatever the shift, so a
    // range reaching the end of the day still does.
    if (!finRemplacee && (int64_t(fin) + 1) % ppjS == 0)
        placeFinC = ppjC - 1;
    else
        placeFinC = int64_t(ConvertirNombreDePas(uint32_t(placeFinS + 1), baseSource, baseCible)) +
                    int64_t(decalage) * pasParHeure - 1;
    // A negative shift can put the end before its own day: a converted count of 1, less 2 places,
    // less 1 gives -2. The end then moves to the close of the previous open day.
    if (placeFinC < 0) {
        int32_t precedent = jourFin - 1;
        while (precedent >= 0 && !ouvert(precedent))
            --precedent;
        if (precedent < 0 || precedent == jour)
            return false;
        jourFin = precedent;
        placeFinC = ppjC - 1;
    }
    placeFinC = std::min<int64_t>(placeFinC, ppjC - 1);
    int64_t nouvelleFin = placeFinC + int64_t(RangJourOuvre(baseCible, jourFin)) * ppjC;
    nouvelleFin = std::min<int64_t>(nouvelleFin, placesC - 1);
    if (nouvelleFin < nouveauDebut && !enBoucle)
        return false;
    debut = uint32_t(nouveauDebut);
    fin = uint32_t(nouvelleFin);
    // An end before the start is accepted only for a range that goes round the week; the caller
    // must then store it as two spans.
    boucle = enBoucle && nouvelleFin < nouveauDebut;
    return true;
}

TypeDomaineHebdomadaire SemainesDisponibiliteFusionnee(const TypeDomaineHebdomadaire& w, int32_t baseSource,
                                                       const TOptionsFusion* o)
{
    const uint8_t cas = o ? o->CasCalendrier() : 0;
    // Without options cas is 0 and the weeks come back unchanged, so the later uses of o are
    // reached only when it is set.
    if (!(cas & (EtatFusion::CalendriersDifferents | EtatFusion::CalendriersDestination)))
        return w;
    const TypeInfosBase& s = InfosBase(baseSource);
    const TypeInfosBase& c = InfosBase();
    TypeDomaineHebdomadaire r = w;
    // Only an exact match with the source's year, Q1 or Q2 is translated: a record on the source's
    // Q1 {1, 3, 5} takes the destination's Q1, say {2, 4, 6}. Any other set keeps its week
    // numbers. The unqualified InfosBase() is read as the destination, which must be the current
    // base.
    if (w == s.SemainesAnnee)
        r = c.SemainesAnnee;
    else if (w == s.SemainesQ1)
        r = c.SemainesQ1;
    else if (w == s.SemainesQ2)
        r = c.SemainesQ2;
    return r & o->Semaines;
}

namespace {

// One source record into the current (destination) base on `article`.
void FusionnerDisponibilite(const TDisponibilite& source, uint32_t article, int32_t baseSource,
                            const TypeTransfertBases& transfert)
{
    const TOptionsFusion* options = OptionsFusion(transfert);
    const TypeDomaineHebdomadaire w = SemainesDisponibiliteFusionnee(source.DomaineDisponibilite, baseSource, options);
    // Worked on as local copies, because ConvertirPlagePlaces rewrites its bounds in place.
    uint32_t debut = source.PlaceDebut, fin = source.PlaceFin;
    bool boucle = false;
    if (w.EstVide() || !ConvertirPlagePlaces(baseSource, transfert.Destination, transfert.PhaseDemandee, options, debut,
                                             fin, boucle))
        return;
    if (boucle) {
        // A range going round the week is stored as two spans: with 50 places, a start of 40 and
        // an end of 9 give 0 to 9 and 40 to 49.
        AffecterDisponibilite(source.GenreArticle, article, source.GenreDisponibilite, w, fin, 0);
        if (PlacesSemaineVuesDisponibilites() > 0)
            AffecterDisponibilite(source.GenreArticle, article, source.GenreDisponibilite, w, PlacesSemaineVuesDisponibilites() - 1,
                                  debut);
    } else {
        AffecterDisponibilite(source.GenreArticle, article, source.GenreDisponibilite, w, fin, debut);
    }
}

uint32_t CalendrierDeClasseVuesDisponibilites(uint32_t classe)
{
    return SurArticle(TableClasse, classe, 0u, [](void* a) { return static_cast<TClasse*>(a)->Calendrier; });
}

bool ClasseAChangeDeCalendrier(uint32_t classeSource, const TypeTransfertBases& transfert)
{
    const TOptionsFusion* o = OptionsFusion(transfert);
    // The calendars are compared only in a merge whose options say that they are the same and when
    // there are at least two; otherwise no class counts as having changed.
    if (transfert.PhaseDemandee == GenreConversion || !o || !(o->CasCalendrier() & EtatFusion::MemesCalendriers) ||
        NombreDeCalendriers() <= 1)
        return false;
    uint32_t calendrier = 0;
    {
        // The inner scope ends the stay in the source base before the translation and the second
        // reading, which concern the destination.
        BaseCouranteGuard autre(transfert.Source);
        calendrier = CalendrierDeClasseVuesDisponibilites(classeSource);
    }
    uint32_t classe = classeSource;
    // TraduireReference replaces each number by the destination's. If either has no counterpart
    // the comparison is impossible and the class counts as unchanged.
    if (!TraduireReference(calendrier, "CALENDRIER") ||
        !TraduireReference(classe, TableClasse))
        return false;
    return CalendrierDeClasseVuesDisponibilites(classe) != calendrier;
}

// The source base's records, in record order, copied out one by one.
template <class F>
void PourChaqueDisponibiliteSource(TNetBase* base, F&& f)
{
    EtatTable* e = TableDisponibilite.etat ? TableDisponibilite.etat(base) : nullptr;
    // Each link down to the source table's record is tested, so a base without that table is
    // walked as an empty one.
    auto* hs = e ? static_cast<TDisponibilite*>(e->h) : nullptr;
    if (!hs)
        return;
    XiPositionGuard garde(hs);
    const std::vector<uint32_t> numeros = NumerosDansIndex(hs, 0);
    // f receives a copy, so its values no longer depend on the source cursor while the destination
    // is written.
    for (uint32_t n : numeros)
        if (XiLireArticle(hs, n))
            f(TDisponibilite(*hs));
}

} // namespace

bool FusionnerDisponibilites(TNetXi& source, TNetXi&, TypeTransfertBases& transfert)
{
    // Stays in force for the whole walk: the translations, the settings and the writes below all
    // rely on the destination being current.
    BaseCouranteGuard base(transfert.Destination);
    const TOptionsFusion* options = OptionsFusion(transfert);
    PourChaqueDisponibiliteSource(source.Base, [&](const TDisponibilite& d) {
        const Table* t = TableDuGenreArticle(d.GenreArticle);
        uint32_t article = d.NumeroArticle;
        if (!t || !TraduireReference(article, *t) || article == 0)
            return;
        if (d.GenreArticle == GA_Classe) {
            // Takes the source number, since the helper reads the class in the source base before
            // translating it; the test that follows uses the translated one.
            if (ClasseAChangeDeCalendrier(d.NumeroArticle, transfert))
                return;
            if (options && (options->CasCalendrier() & EtatFusion::CalendriersDestination) &&
                CalendrierDeClasseVuesDisponibilites(article) != options->Calendrier)
                return;
        }
        // A room of a group uses its group's availabilities.
        if (d.GenreArticle == GA_Salle && (NatureSalle(article) & NatureDansGroupe) != 0)
            return;
        FusionnerDisponibilite(d, article, transfert.Source, transfert);
    });
    return true;
}

// ---- Calendar upkeep --------------------------------------------------------------------------------

void RenumeroterSemainesDisponibilites(int32_t p, int32_t q, int32_t r)
{
    // p and q are the new first and last weeks and r the old last one, all in the old numbering.
    // The Q1 and Q2 sets are tested against records not yet renumbered, so this must run while the
    // settings still hold the old weeks.
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire semA = infos.SemainesQ1, semB = infos.SemainesQ2;
    const int32_t s = p - 1;
    const int32_t premA = TMethodesDomaine::PremiereSemaine(semA), premB = TMethodesDomaine::PremiereSemaine(semB);
    const int32_t derA = TMethodesDomaine::DerniereSemaine(semA), derB = TMethodesDomaine::DerniereSemaine(semB);
    PourChaqueDisponibilite([&] {
        const TDisponibilite& d = *HVuesDisponibilites();
        if (d.GenreArticle == GA_Cours)
            return;
        const TypeDomaineHebdomadaire v = d.DomaineDisponibilite;
        TypeDomaineHebdomadaire n{};
        for (int32_t w = 1; w <= r && w <= 55; ++w) {
            // Old week w becomes w - (p - 1): with p = 3, week 3 becomes 1, and weeks 1 and 2 fall
            // to 0 or below and are dropped.
            const int32_t nw = w - s;
            if (v.Contient(w) && nw >= 1 && nw <= q - s && nw <= 55)
                n.Inclure(nw);
        }
        if (s < 0 && (premA > 0 || premB > 0)) {
            // New weeks before the old first one, alternating from the alternation that comes first.
            const bool aMene = premA > 0 && premB > 0 && premA < premB;
            const bool dansA = premA > 0 && v.Contient(premA), dansB = premB > 0 && v.Contient(premB);
            // Chosen so that the alternation joins up with the old first week. With A leading and
            // two weeks added, the order is A, B, then the old A week as number 3; with one week
            // added it is B, then A as number 2.
            bool utiliseA = ((-s) % 2 == 0) == aMene;
            for (int32_t nw = 1; nw <= -s; ++nw) {
                if (utiliseA ? dansA : dansB)
                    n.Inclure(nw);
                utiliseA = !utiliseA;
            }
        }
        if (q > r && (derA > 0 || derB > 0)) {
            const bool dansA = derA > 0 && v.Contient(derA), dansB = derB > 0 && v.Contient(derB);
            bool utiliseA = !(derA > 0 && derA < derB);
            for (int32_t nw = r - s + 1; nw <= q - s; ++nw) {
                if (nw >= 1 && nw <= 55 && (utiliseA ? dansA : dansB))
                    n.Inclure(nw);
                utiliseA = !utiliseA;
            }
        }
        RecrireSemaines(n);
    });
}

void AjusterDisponibilitesChangementDAnnee(bool fin, const TypeDomaineHebdomadaire& semaines1,
                                           const TypeDomaineHebdomadaire& semaines2, int32_t ancienne,
                                           int32_t nouvelle)
{
    const TypeInfosBase& infos = InfosBase();
    if (fin) {
        const TypeDomaineHebdomadaire semA = infos.SemainesQ1, semB = infos.SemainesQ2;
        PourChaqueDisponibilite([&] {
            const TDisponibilite& d = *HVuesDisponibilites();
            if (d.GenreArticle == GA_Cours)
                return;
            TypeDomaineHebdomadaire v = d.DomaineDisponibilite;
            if (nouvelle < ancienne) {
                // The year gets shorter: weeks after the new last one are removed, and a record
                // that had no others is deleted by RecrireSemaines.
                for (int32_t w = std::max(nouvelle + 1, 1); w <= 52; ++w)
                    v.Exclure(w);
            } else {
                for (const TypeDomaineHebdomadaire* ab : {&semA, &semB}) {
                    // The last old week of an alternation decides for the new ones. Going from 30
                    // to 34 with A on even weeks, a record holding 30 gains 32 and 34; without 29
                    // it does not gain 31 and 33. The settings must therefore already include the
                    // added weeks.
                    const int32_t reference = DerniereSemaineAvant(*ab, ancienne);
                    if (reference == 0 || !v.Contient(reference))
                        continue;
                    for (int32_t w = ancienne + 1; w <= nouvelle && w <= 52; ++w)
                        if (ab->Contient(w))
                            v.Inclure(w);
                }
            }
            RecrireSemaines(v);
        });
        return;
    }
    // The resources whose availabilities are their own are rebuilt from their flags over the new weeks.
    const uint32_t places = PlacesSemaineVuesDisponibilites();
    // Shared by all the resources, hence the clearing at the start of each rebuild; otherwise one
    // resource's flags would pass to the next.
    std::vector<uint32_t> a(places), b(places);
    auto reconstruire = [&](uint8_t ga, uint32_t article, const TypeDomaineHebdomadaire& semaines) {
        const TypeDomaineHebdomadaire w = semaines & infos.SemainesAnnee;
        std::fill(a.begin(), a.end(), 0);
        std::fill(b.begin(), b.end(), 0);
        ParcourirToutesDisponibilitesArticleObjet(ga, article, {}, true, nullptr, [&](void*) {
            MarquerDisponibiliteDansOccupation({a, b}, w & infos.SemainesQ1, w & infos.SemainesQ2);
            return 0;
        });
        // Must follow the walk, which reads the records being deleted. A record with no week in w
        // left no flag and is not created again; where soft and hard overlap on a row, only the
        // hard kind returns.
        SupprimerDisponibilitesArticle(ga, article);
        CreerDisponibilitesDepuisOccupation(article, ga, {a, b}, TypeDomaineHebdomadaire::Toutes());
    };
    const uint32_t premierCalendrier = CalendrierDeRang(1);
    for (uint8_t genre : {GenreRessource::Professeur, GenreRessource::Classe, GenreRessource::Salle}) {
        const Table* t = genre == GenreRessource::Professeur ? &TableProfesseur
                         : genre == GenreRessource::Classe   ? &TableClasse
                                                             : &TableSalle;
        const uint8_t ga = GenreArticleDeGenreRessource(genre);
        for (uint32_t n : NumerosDansIndex(*t, 0)) {
            // A resource that relies on another one's availabilities is skipped; the rebuild is
            // done once, on the one that carries them.
            if (RessourcePorteuseDeDisponibilites(genre, n) != n)
                continue;
            TypeDomaineHebdomadaire semaines = semaines1 | semaines2;
            // A class follows one calendar, the first or another, and takes that one's weeks;
            // teachers and rooms may meet both and take the union.
            if (genre == GenreRessource::Classe)
                semaines = CalendrierDeClasseVuesDisponibilites(n) == premierCalendrier ? semaines1 : semaines2;
            reconstruire(ga, n, semaines);
        }
    }
}

void RealignerSemainesDisponibilites(uint32_t calendrier, bool enAvant, int32_t semaine, int32_t nombre)
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t debut = enAvant ? semaine : semaine - nombre;
    const int32_t fin = enAvant ? semaine + nombre : semaine - 1;
    const TypeDomaineHebdomadaire plage = TypeDomaineHebdomadaire::DeA(std::max(debut, 1), std::min(fin, 55));
    const TypeDomaineHebdomadaire* ensembles[] = {&infos.SemainesQ1, &infos.SemainesQ2};
    int32_t references[2];
    // The reference is the nearest week of each alternation outside the realigned range: just
    // before it when going forward, just after it when going back. 0 means that there is none, and
    // the alternation then adds nothing.
    for (int i = 0; i < 2; ++i)
        references[i] = enAvant ? DerniereSemaineAvant(*ensembles[i], semaine - 1)
                                : PremiereSemaineDepuis(*ensembles[i], semaine);
    PourChaqueDisponibilite([&] {
        const TDisponibilite& d = *HVuesDisponibilites();
        if (d.GenreArticle == GA_Cours || (d.GenreArticle == GA_Classe && CalendrierDeClasseVuesDisponibilites(d.NumeroArticle) != calendrier))
            return;
        // The range is cleared, then filled again by alternation. Going back 3 weeks from 10 the
        // range is 7 to 9; with Q1 on even weeks, a record holding 10 gets 8, and without 11 it
        // loses 7 and 9.
        TypeDomaineHebdomadaire v = d.DomaineDisponibilite - plage;
        for (int i = 0; i < 2; ++i)
            if (references[i] > 0 && d.DomaineDisponibilite.Contient(references[i]))
                v = v | (*ensembles[i] & plage);
        RecrireSemaines(v);
    });
}

void ReporterAlternancesDisponibilites(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire& semainesA,
                                       const TypeDomaineHebdomadaire& semainesB)
{
    const TypeInfosBase& infos = InfosBase();
    // Copied from the settings as the old alternation, while the parameters bring the new one, so
    // this must run before the settings are replaced.
    const TypeDomaineHebdomadaire ancienA = infos.SemainesQ1, ancienB = infos.SemainesQ2;
    // The first week of every run of weeks of every period, week 1 excepted, cuts the year in segments.
    TypeDomaineHebdomadaire bornes{};
    if (TPeriode* p = HandlePeriodes()) {
        XiPositionGuard garde(p);
        for (bool ok = XiPremier(p, 0); ok; ok = XiSuivant(p, 0)) {
            const TypeDomaineHebdomadaire w = DomaineSemainesPeriode(XiNumeroCourant(p));
            // A week opens a run when the one before it is not in the period: a period on weeks 5
            // to 8 and 12 to 15 gives cuts at 5 and 12.
            for (int32_t s = 2; s <= 52; ++s)
                if (w.Contient(s) && !w.Contient(s - 1))
                    bornes.Inclure(s);
        }
    }
    std::vector<TypeDomaineHebdomadaire> segments;
    int32_t debut = 1;
    // Week 53 is no real week; it closes the last segment. Cuts at 5 and 12 give 1 to 4, 5 to 11
    // and 12 to 52.
    for (int32_t s = 2; s <= 53; ++s)
        if (s == 53 || bornes.Contient(s)) {
            segments.push_back(TypeDomaineHebdomadaire::DeA(debut, s - 1));
            debut = s;
        }
    PourChaqueDisponibilite([&] {
        const TDisponibilite& d = *HVuesDisponibilites();
        if (d.GenreArticle == GA_Cours)
            return;
        const TypeDomaineHebdomadaire v = d.DomaineDisponibilite;
        TypeDomaineHebdomadaire n{};
        for (const TypeDomaineHebdomadaire& segment : segments) {
            // Needed because a segment without old A or B weeks counts as covered below, so a
            // record would gain weeks in segments it never touched.
            if (!RencontreVuesDisponibilites(v, segment))
                continue;
            // An alternation is carried over only if the record held all its old weeks in the
            // segment. In weeks 1 to 4, a record on the old A weeks {1, 3} moves to the new ones
            // {2, 4}; one holding only week 1 loses it.
            if (ContientVuesDisponibilites(v, segment & ancienA))
                n = n | (segment & semainesA);
            if (ContientVuesDisponibilites(v, segment & ancienB))
                n = n | (segment & semainesB);
        }
        RecrireSemaines(n);
    });
}

bool DisponibiliteHorsSemainesCalendrier(uint32_t calendrier)
{
    const TDisponibilite* d = HVuesDisponibilites();
    if (!d || d->GenreArticle == GA_Cours)
        return false;
    const TypeInfosBase& infos = InfosBase();
    const TypeDomaineHebdomadaire v = d->DomaineDisponibilite;
    // Covering one whole alternation is enough to be kept, whatever the calendar.
    if (ContientVuesDisponibilites(v, infos.SemainesQ1) || ContientVuesDisponibilites(v, infos.SemainesQ2))
        return false;
    if (calendrier == 0)
        return true;
    // A record is outside only if it differs on both alternations. If the calendar has {1, 3} of
    // Q1, a record whose Q1 weeks are exactly {1, 3} is kept, even if its Q2 weeks do not match.
    return (v & infos.SemainesQ1) != DomaineSemainesCalendrier(infos.SemainesQ1, calendrier) &&
           (v & infos.SemainesQ2) != DomaineSemainesCalendrier(infos.SemainesQ2, calendrier);
}

// Acts on the current record, so the caller must load it first.
int32_t SupprimerDisponibiliteHorsSemainesCalendrier(uint32_t calendrier)
{
    if (DisponibiliteHorsSemainesCalendrier(calendrier))
        SupprimerDisponibiliteCourante();
    return 0;
}

// ---- Start-up -----------------------------------------------------------------------------------------

void InscrireVuesDisponibilites()
{
    VOK_UNITE_INSCRITE();
    // A class's new calendar drops the availabilities outside its weeks and reaches the courses of the
    // class and of its parts.
    CrochetsDesClasses().CalendrierModifie = [](uint32_t classe, uint32_t calendrier) {
        // The numbers are gathered first and the records deleted afterwards, so that the walk
        // never runs over a table that is losing records.
        std::vector<uint32_t> disponibilites;
        ParcourirToutesDisponibilitesArticleObjet(GA_Classe, classe, TypeDomaineHebdomadaire::Toutes(), true, nullptr,
                                                  [&](void*) {
                                                      disponibilites.push_back(
                                                          XiNumeroCourant(cadre::Handle(TableDisponibilite)));
                                                      return 0;
                                                  });
        for (uint32_t d : disponibilites)
            if (XiLireArticle(cadre::Handle(TableDisponibilite), d))
                SupprimerDisponibiliteHorsSemainesCalendrier(calendrier);
        std::vector<uint32_t> ressources{classe};
        std::vector<uint32_t> cours;
        for (uint32_t partie : PartiesDeLaClasse(classe))
            ressources.push_back(partie);
        // The class sits at index 0 and its parts after it, which is how the genre of each entry
        // is known.
        for (size_t i = 0; i < ressources.size(); ++i)
            for (uint32_t relation : RelationsDeRessource(i == 0 ? GenreRessource::Classe : GenreRessource::Partie,
                                                          ressources[i]))
                cours.push_back(CoursDeRelation(relation));
        // A course can be related to the class and to several parts; sorting and removing
        // duplicates sets its calendar once.
        std::sort(cours.begin(), cours.end());
        cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
        for (uint32_t c : cours)
            CrochetsDesCoursRessources().FixerCalendrierCours(c, calendrier);
    };
    CrochetsSalles& salles = CrochetsDesSalles();
    salles.SupprimerDisponibilites = [](uint32_t salle) { SupprimerDisponibilitesArticle(GA_Salle, salle); };
    salles.CopierDisponibilitesDuGroupe = [](uint32_t groupe, uint32_t salle) {
        CopierDisponibilitesRessource(GenreRessource::Salle, groupe, salle);
    };
    salles.FusionnerDisponibilites = [](int32_t baseSource, uint32_t salleSource, uint32_t salleDestination) {
        TypeTransfertBases transfert;
        transfert.Source = baseSource;
        transfert.Destination = NumeroBaseCourante;
        transfert.PhaseDemandee = GenreFusion;
        // The number is checked before it indexes the open bases; one out of range merges nothing.
        if (baseSource < 0 || baseSource >= NombreBasesOuvertes)
            return;
        PourChaqueDisponibiliteSource(BasesOuvertes()[size_t(baseSource)].get(), [&](const TDisponibilite& d) {
            // The copy goes straight to the given room, without the translation of references and
            // the calendar and group tests of the full merge.
            if (d.GenreArticle == GA_Salle && d.NumeroArticle == salleSource)
                FusionnerDisponibilite(d, salleDestination, baseSource, transfert);
        });
    };
    salles.PlacesIndisponibles = [](uint32_t salle) {
        std::vector<uint32_t> places;
        ParcourirToutesDisponibilitesArticleObjet(GA_Salle, salle, {}, true, nullptr, [&](void*) {
            // All kinds but GD_Voeu count, and places beyond the week are left out.
            if (HVuesDisponibilites()->GenreDisponibilite != GD_Voeu)
                for (uint64_t p = HVuesDisponibilites()->PlaceDebut; p <= HVuesDisponibilites()->PlaceFin && p < PlacesSemaineVuesDisponibilites(); ++p)
                    places.push_back(uint32_t(p));
            return 0;
        });
        // Records can overlap, so the list is sorted and each place kept once.
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    };
    InscrireEtapeConversion(EtapeConversion::Disponibilites,
                            [](const TContexteConversion&) { VerifierPlagesDisponibilites(true, false); });
    InscrireDecalageSemaines(EtapeChangementDates::Disponibilites, [](ContexteChangementDates& c) {
        RenumeroterSemainesDisponibilites(c.SemainePremiere, c.SemaineDerniere, c.SemaineAncienneDerniere);
    });
    // The context brings the new weeks, while ReporterAlternancesDisponibilites reads the old ones
    // from the settings.
    CrochetsDesQuinzaines().SuivreDisponibilites = [](const TContexteQuinzaine& c) {
        ReporterAlternancesDisponibilites(c.SemainesAnnee, c.SemainesQ1, c.SemainesQ2);
    };
    InscrireCascadesDisponibilites();
}

void InscrireCascadesDisponibilites()
{
    VOK_UNITE_INSCRITE();
    // A teacher, class, room or course deleted takes its availabilities with it.
    InscrireEtapeSuppression(TableProfesseur, 30, [](uint32_t n) { SupprimerDisponibilitesArticle(GA_Professeur, n); });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Disponibilites,
                             [](uint32_t n) { SupprimerDisponibilitesArticle(GA_Classe, n); });
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::Disponibilites,
                             [](uint32_t n) { SupprimerDisponibilitesArticle(GA_Salle, n); });
    InscrireEtapeSuppression(TableDesCours(), RangSuppressionCours::Disponibilites,
                             [](uint32_t n) { SupprimerDisponibilitesArticle(GA_Cours, n); });
    // Builds a probe for one kind of article. ga is captured by value because the probe is called
    // long after this function has returned. The walk's callback answers 1, so a single record is
    // enough for the article to count as used.
    auto aDesDisponibilites = [](uint8_t ga) {
        return [ga](uint32_t n) {
            return ParcourirToutesDisponibilitesArticle(ga, n, {}, true, nullptr, [](void*) { return 1; }) != 0;
        };
    };
    InscrireSondeUtilisation(TableSalle, 1, aDesDisponibilites(GA_Salle));
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Disponibilites, aDesDisponibilites(GA_Classe));
}
