/*
 * Builds a grid of 53 rows by the places of a week, in which each cell packs a value (a course
 * number or a count) with flag bits for availabilities. Courses and availabilities of a resource
 * are written into the week rows, then ExtrairePaire folds those rows into two half-grids, one for
 * weeks A and one for weeks B, which can be added together or compared. A second route writes
 * courses straight into such a pair without the yearly grid. Fills add to what the cells hold, so
 * a reused grid is cleared first and its counting mode set after that. InscrireOccupationAnnuelle
 * offers these routines to the other units through their hooks.
 */
#include "placement/model/OccupationAnnuelle.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/GenresRessources.h"
#include "model/records/ConversionClasses.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Disponibilites.h"
#include "model/records/DisponibilitesPretes.h"
#include "model/records/Salles.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

// Row 0 summarises the year and rows 1 to 52 are the weeks, so a week number serves directly as a
// row index.
constexpr uint32_t Lignes = 53;

// A negative setting becomes 0, because the conversion to unsigned would otherwise ask for a huge
// grid.
uint32_t PlacesSemaine() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

// The week kind of each week: 0 weeks A, 1 weeks B, -1 neither.
int32_t MoitieDeSemaine(int32_t w)
{
    // Weeks A are tested first, so a week present in both sets counts here as A.
    if (InfosBase().SemainesQ1.Contient(w))
        return 0;
    if (InfosBase().SemainesQ2.Contient(w))
        return 1;
    return -1;
}

// Merges two cell values, flags already removed. Counting, it adds and stops at the Valeur mask so
// that the sum cannot spill into the flags. Naming, 0 with 12 gives 12, 12 with 12 stays 12, and
// 12 with 15 gives Plusieurs. The source must not be 0 when naming, since 12 with 0 would also
// give Plusieurs; AjouterOccupationAB tests for it first.
uint32_t Cumuler(bool compter, uint32_t cible, uint32_t source)
{
    if (compter)
        return std::min<uint32_t>(cible + source, CaseAnnuelle::Valeur);
    if (cible == 0)
        return source;
    return cible == source ? cible : CaseAnnuelle::Plusieurs;
}

} // namespace

// ---- TVokAnnuel ----------------------------------------------------------------------------------------

TVokAnnuel::TVokAnnuel(uint32_t nombreCases)
    : FNombreCases(nombreCases ? nombreCases : PlacesSemaine()), FCases(size_t(Lignes) * FNombreCases, 0)
{
}

// Row -1 clears the whole grid, 0 to 52 clears that one row, and other numbers do nothing.
void TVokAnnuel::Vider(int32_t ligne)
{
    if (ligne == -1)
        std::fill(FCases.begin(), FCases.end(), 0);
    else if (ligne >= 0 && uint32_t(ligne) < Lignes)
        std::fill_n(FCases.begin() + ptrdiff_t(ligne) * FNombreCases, FNombreCases, 0);
}

// Outside the grid the answer is 0, which a caller cannot tell from an empty cell.
uint32_t TVokAnnuel::Case(uint32_t ligne, uint32_t place) const
{
    if (ligne >= Lignes || place >= FNombreCases)
        return 0;
    return FCases[size_t(ligne) * FNombreCases + place];
}

// Replaces the whole cell, flags included, and ignores positions outside the grid.
void TVokAnnuel::FixerCase(uint32_t ligne, uint32_t place, uint32_t cellule)
{
    if (ligne < Lignes && place < FNombreCases)
        FCases[size_t(ligne) * FNombreCases + place] = cellule;
}

// Days count from 0: with 10 places a day, day 2 copies cells 20 to 29. The destination must have
// room for placesParJour values; cells past the grid are delivered as 0.
void TVokAnnuel::LireJour(uint32_t ligne, uint32_t jour, uint32_t* destination, uint32_t placesParJour) const
{
    if (!destination)
        return;
    for (uint32_t i = 0; i < placesParJour; ++i)
        destination[i] = Case(ligne, jour * placesParJour + i);
}

// ---- TVokAnnuelRessource -------------------------------------------------------------------------------

TVokAnnuelRessource::TVokAnnuelRessource(bool avecSemaines, uint32_t nombreCases)
    : TVokAnnuel(nombreCases), FAvecSemaines(avecSemaines)
{
}

// Even when a single row is cleared, the fill counter, the counting mode and the resource are
// reset. FixerCompter therefore has to be called after this, not before. The window set by
// FixerFenetre stays.
void TVokAnnuelRessource::Vider(int32_t ligne)
{
    TVokAnnuel::Vider(ligne);
    FNombreRemplissages = 0;
    FCompter = false;
    FRessource = 0;
}

// Writes one course into the rows of its weeks and keeps row 0 up to date. The duration is clipped
// to the window and to the grid, and the flags already in the cells are preserved.
void TVokAnnuelRessource::NoterCours(uint32_t cours, uint32_t place, uint32_t duree,
                                     const TypeDomaineHebdomadaire& semaines)
{
    // The places of the window only; cells are numbered from its first place.
    const uint32_t debut = std::max(place, FPremiereCase) - FPremiereCase;
    // With a window starting at place 20, a course at 18 lasting 4 gives debut 0 and fin 2, so its
    // last two places land in cells 0 and 1. The test avoids an unsigned wrap when the course ends
    // before the window, and fin 0 then leads to the return below.
    const uint32_t fin = place + duree > FPremiereCase ? place + duree - FPremiereCase : 0;
    if (debut >= fin)
        return;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        for (uint32_t p = debut; p < fin && p < FNombreCases; ++p) {
            uint32_t* cellule = &FCases[size_t(w) * FNombreCases + p];
            const uint32_t valeur = *cellule & CaseAnnuelle::Valeur;
            uint32_t nouvelle;
            // Counting adds one, capped at the mask. Naming writes the course number in an empty
            // cell and turns an occupied one into Plusieurs without comparing numbers, unlike
            // Cumuler.
            if (FCompter)
                nouvelle = std::min<uint32_t>(valeur + 1, CaseAnnuelle::Valeur);
            else
                nouvelle = valeur ? CaseAnnuelle::Plusieurs : cours;
            *cellule = (*cellule & CaseAnnuelle::Drapeaux) | nouvelle;
            // Row 0 keeps the largest value reached in a single week, not a total: a count of 1 in
            // week 3 and 2 in week 7 leaves 2 there.
            uint32_t* resume = &FCases[p];
            if ((*resume & CaseAnnuelle::Valeur) < nouvelle)
                *resume = (*resume & CaseAnnuelle::Drapeaux) | nouvelle;
        }
    }
}

namespace {

// What one fill's routines read, reached through one pointer so that the walks allocate nothing.
struct TRemplissage {
    TVokAnnuelRessource* Annuel;
    bool SeulementExtraits;
    uint32_t CoursExclu;
    const TypeDomaineHebdomadaire* Semaines;
    // Null when no trial placement is being examined.
    const TPlacementEssai* Essai;
    // The place a course may not run past. RemplirCours stores its computed bound here, which is
    // not necessarily the size of the week.
    uint32_t PlacesSemaine;
    // The resource the fill started from, kept so that the walk over linked resources can skip it.
    uint8_t Genre;
    uint32_t Ressource;
};

} // namespace

// Adds one resource's courses to the grid. `donnees` must point to a TRemplissage, a type local to
// this unit and therefore passed untyped.
void TVokAnnuelRessource::RemplirCoursDe(const void* donnees, uint8_t genre, uint32_t ressource)
{
    const auto* r = static_cast<const TRemplissage*>(donnees);
    ParcourirCoursDeRessourceEnPlace(genre, ressource, TousStatutsCours, *r->Semaines, {}, [r](const TCoursEnPlace& v) {
        const TCours& c = *v.C;
        const uint32_t cours = v.Cours;
        // Parent courses are left out, as are the excluded course and, on request, the courses not
        // extracted.
        if (cours == r->CoursExclu || c.Parente == ParenteCours::Pere || (r->SeulementExtraits && !c.EstExtrait))
            return 0;
        uint32_t place = PlaceDeCoursEnPlace(c);
        TypeDomaineHebdomadaire domaine = c.DomaineCours;
        // The course on trial is noted at its trial place and weeks, even if its record is not
        // placed; its duration still comes from the record. Any other course has to be placed
        // already.
        if (r->Essai != nullptr && cours == r->Essai->Cours) {
            place = r->Essai->Place;
            domaine = r->Essai->Semaines;
        } else if (!CoursEstPlace(c))
            return 0;
        // A course that overruns the bound is dropped whole rather than cut.
        if (place + c.Duree > r->PlacesSemaine)
            return 0;
        // A week is written when the resource takes part, the course takes place and the caller
        // asked for it, all three at once.
        const TypeDomaineHebdomadaire ecrites = v.R->DomaineRelation & domaine & *r->Semaines;
        r->Annuel->NoterCours(cours, place, c.Duree, ecrites);
        return 0;
    });
}

// Adds the courses of a resource, and on request of its linked resources, to the cells as they
// stand; nothing is cleared here, so successive calls accumulate.
void TVokAnnuelRessource::RemplirCours(uint8_t genre, uint32_t ressource, bool seulementExtraits, uint32_t coursExclu,
                                       const TypeDomaineHebdomadaire& semaines, bool avecLiees)
{
    FGenre = genre;
    FRessource = ressource;
    ++FNombreRemplissages;
    // A room existing in several copies can hold several courses at the same time, so a course
    // number would not be enough and counting is forced. The mode stays on until Vider or
    // FixerCompter changes it, and callers can read it back with Compter.
    if (genre == GenreRessource::Salle && NombreOccurrencesRessourceDeGenre(genre, ressource) > 1)
        FCompter = true;
    // A course running past the cells is left out; with a window, past the week (the window clips it).
    const uint32_t borne = FPremiereCase == 0 ? FNombreCases : std::max(PlacesSemaine(), FPremiereCase + FNombreCases);
    // The values follow the field order of TRemplissage; a field added or moved there must be
    // matched here.
    const TRemplissage r{this, seulementExtraits, coursExclu, &semaines, Essai, borne, genre, ressource};
    const TRemplissage* p = &r;
    RemplirCoursDe(p, genre, ressource);
    if (avecLiees && genre != GenreRessource::Salle)
        ParcourirRessourcesDeGenreAvecEleves(
            genre, ressource,
            [p](const TVisiteRessource& v) {
                // The starting resource was already noted by the direct call above; noting it
                // again would double its counts or turn its courses into Plusieurs.
                if (v.Genre != p->Genre || v.Ressource != p->Ressource)
                    p->Annuel->RemplirCoursDe(p, v.Genre, v.Ressource);
                return false;
            },
            DrapeauxParcours{false, true, true, true}, nullptr);
}

// The grid is emptied only when the number of cells changes. With an equal width the old contents
// remain, now read from the new first place, so a caller wanting an empty grid also calls Vider.
void TVokAnnuelRessource::FixerFenetre(uint32_t premiereCase, uint32_t nombreCases)
{
    FPremiereCase = premiereCase;
    if (nombreCases != FNombreCases) {
        FNombreCases = nombreCases;
        FCases.assign(size_t(53) * FNombreCases, 0);
    }
}

void TVokAnnuelRessource::RemplirDisponibilites(uint8_t genre, uint32_t ressource,
                                                const TypeDomaineHebdomadaire& semaines)
{
    // RemplirCours advances the same counter, so availabilities written after courses already
    // count as a second fill.
    const bool plusieurs = ++FNombreRemplissages > 1;
    FGenre = genre;
    FRessource = ressource;
    // The rows kept ready (read once from the table), in the order of its index.
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    for (uint8_t genreDispo = 0; genreDispo <= 2; ++genreDispo)
        for (const TDisponibilite& d : pretes.Lignes(TDisponibilitesPretes::ArticleDeRessource(genre, ressource), genreDispo)) {
            // A period with no week in common with the request is skipped entirely; otherwise its
            // flag would still reach row 0 below.
            const TypeDomaineHebdomadaire ecrites = d.DomaineDisponibilite & semaines;
            if (ecrites.EstVide())
                continue;
            const uint32_t drapeau = CaseAnnuelle::Genre0 << genreDispo;
            const uint32_t debut = d.PlaceDebut, fin = d.PlaceFin;
            // Row 0 takes the flag as soon as one week of the period is written; the other rows
            // take it only for their own week.
            for (int32_t w = 0; w <= 52; ++w) {
                if (w > 0 && !ecrites.Contient(w))
                    continue;
                // From the second fill on, the cell just before the period loses MemesSemaines
                // too. Testing debut > 0 first keeps debut - 1 from wrapping.
                if (plusieurs && debut > 0 && debut - 1 < FNombreCases) {
                    uint32_t& avant = FCases[size_t(w) * FNombreCases + debut - 1];
                    avant &= ~CaseAnnuelle::MemesSemaines;
                }
                // PlaceFin is the last place of the period and is included, whereas the end
                // computed for a course is excluded.
                for (uint32_t p = debut; p <= fin && p < FNombreCases; ++p) {
                    uint32_t& cellule = FCases[size_t(w) * FNombreCases + p];
                    // A cell whose flags are exactly this one is left untouched. Otherwise the
                    // flag is added, the mark of identical weeks is dropped, and the value (course
                    // 12, say) stays.
                    if ((cellule & CaseAnnuelle::Drapeaux) != drapeau)
                        cellule = (cellule | drapeau) & ~CaseAnnuelle::MemesSemaines;
                }
            }
        }
}

// Courses go first, so that the availability pass runs as a later fill and treats the cell before
// each period accordingly.
void TVokAnnuelRessource::Remplir(uint8_t genre, uint32_t ressource, bool seulementExtraits, uint32_t coursExclu,
                                  const TypeDomaineHebdomadaire& semaines, bool avecLiees)
{
    RemplirCours(genre, ressource, seulementExtraits, coursExclu, semaines, avecLiees);
    RemplirDisponibilites(genre, ressource, semaines);
}

// Folds the requested week rows into one row for weeks A and one for weeks B. The pair is
// reallocated and zeroed first, so its former contents are lost. Row 0 takes no part.
void TVokAnnuelRessource::ExtrairePaire(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines) const
{
    AllouerOccupationAB(paire, FNombreCases);
    // Tells, for each half, whether no week has been folded yet: the first one must set the flags
    // rather than be compared with the zeros of the new pair.
    std::array<bool, 2> premiere{true, true};
    // Folding a week equal to the last one folded into its half changes nothing: most weeks repeat.
    std::array<const uint32_t*, 2> derniere{nullptr, nullptr};
    for (int32_t w = 1; w <= 52; ++w) {
        // Weeks not requested and weeks in neither half both come out as -1 and are skipped.
        const int32_t moitie = semaines.Contient(w) ? MoitieDeSemaine(w) : -1;
        if (moitie < 0)
            continue;
        const uint32_t* ligne = FCases.data() + size_t(w) * FNombreCases;
        if (derniere[size_t(moitie)] &&
            std::equal(ligne, ligne + FNombreCases, derniere[size_t(moitie)]))
            continue;
        derniere[size_t(moitie)] = ligne;
        std::vector<uint32_t>& cible = paire[size_t(moitie)];
        for (uint32_t p = 0; p < FNombreCases; ++p) {
            const uint32_t cellule = FCases[size_t(w) * FNombreCases + p];
            const uint32_t valeur = cellule & CaseAnnuelle::Valeur;
            uint32_t drapeaux = cellule & CaseAnnuelle::Drapeaux;
            // Flags start out marked as the same in the weeks folded so far. If week 1 has a flag
            // and week 3 of the same half has none, the two differ below and MemesSemaines goes;
            // it cannot return, since a later flagged week carries the mark and so differs again.
            if (drapeaux)
                drapeaux |= CaseAnnuelle::MemesSemaines;
            const uint32_t ancienne = cible[p] & CaseAnnuelle::Valeur;
            uint32_t nouvelle;
            // Weeks of one half do not happen together, so counts take the maximum: 1 in one week
            // and 2 in another give 2, not 3.
            if (FCompter)
                nouvelle = std::max(ancienne, valeur);
            else
                nouvelle = ancienne == 0 ? valeur : (valeur == 0 || valeur == ancienne ? ancienne : CaseAnnuelle::Plusieurs);
            uint32_t anciens = cible[p] & CaseAnnuelle::Drapeaux;
            if (premiere[size_t(moitie)])
                anciens = drapeaux;
            else if (anciens != drapeaux)
                anciens = (anciens | drapeaux) & ~CaseAnnuelle::MemesSemaines;
            cible[p] = anciens | nouvelle;
        }
        premiere[size_t(moitie)] = false;
    }
}

// ---- Pairs ---------------------------------------------------------------------------------------------

void AllouerOccupationAB(TOccupationAB& paire, uint32_t nombreCases)
{
    // 0 asks for the week size of the current settings. Both halves get the same length and start
    // at zero.
    const uint32_t n = nombreCases ? nombreCases : PlacesSemaine();
    for (auto& moitie : paire)
        moitie.assign(n, 0);
}

void ViderOccupationAB(TOccupationAB& paire)
{
    for (auto& moitie : paire)
        std::fill(moitie.begin(), moitie.end(), 0);
}

// Two pairs fit when no place holds two different nonzero values: 12 against 12 is the same course
// and passes, 12 against 15 fails. Flags are ignored, and places beyond the shorter half are not
// compared.
bool OccupationsABCompatibles(const TOccupationAB& p, const TOccupationAB& q)
{
    for (size_t m = 0; m < 2; ++m)
        for (size_t i = 0; i < std::min(p[m].size(), q[m].size()); ++i) {
            const uint32_t a = p[m][i] & CaseAnnuelle::Valeur, b = q[m][i] & CaseAnnuelle::Valeur;
            if (a && b && a != b)
                return false;
        }
    return true;
}

// Adds the source to the target place by place, up to the shorter length. Flags are united; an
// empty source leaves the target's value alone.
void AjouterOccupationAB(bool compter, const TOccupationAB& source, TOccupationAB& cible)
{
    for (size_t m = 0; m < 2; ++m)
        for (size_t i = 0; i < std::min(source[m].size(), cible[m].size()); ++i) {
            const uint32_t s = source[m][i], c = cible[m][i];
            const uint32_t valeur = s & CaseAnnuelle::Valeur
                                        ? Cumuler(compter, c & CaseAnnuelle::Valeur, s & CaseAnnuelle::Valeur)
                                        : c & CaseAnnuelle::Valeur;
            cible[m][i] = ((s | c) & CaseAnnuelle::Drapeaux) | valeur;
        }
}

// Fills the pair with the resource's own occupation and, for genre 2 and rooms, adds that of the
// related resources. Each one goes through the same yearly grid, is folded into a temporary pair
// and then added.
void RemplirOccupationABRessource(uint8_t genre, uint32_t ressource, bool compter, TOccupationAB& paire,
                                  uint32_t coursExclu, const TypeDomaineHebdomadaire& semaines)
{
    AllouerOccupationAB(paire);
    TVokAnnuelRessource annuel(false);
    TOccupationAB temporaire;
    auto ajouter = [&](uint8_t g, uint32_t r, bool direct) {
        annuel.Vider(-1);
        // Must follow Vider, which switches counting off. Related resources are counted even when
        // the caller asked for course numbers.
        annuel.FixerCompter(compter || !direct);
        annuel.RemplirCours(g, r, false, coursExclu, semaines, false);
        // Genre 1 contributes its courses only, without availabilities.
        if (g != 1)
            annuel.RemplirDisponibilites(g, r, semaines);
        annuel.ExtrairePaire(temporaire, semaines);
        // RemplirCours may have switched to counting for a room in several copies, so the mode is
        // read back after the fill; its counts would otherwise be merged as if they were course
        // numbers.
        AjouterOccupationAB(compter || !direct || annuel.Compter(), temporaire, paire);
    };
    ajouter(genre, ressource, true);
    if (genre == 2 || genre == GenreRessource::Salle)
        ParcourirRessourcesDeGenreAvecEleves(
            genre, ressource,
            [&](const TVisiteRessource& v) {
                // The resource itself was added just before the walk and must not be added twice.
                if (v.Genre != genre || v.Ressource != ressource)
                    ajouter(v.Genre, v.Ressource, false);
                return false;
            },
            DrapeauxParcours{false, false, false, true}, nullptr);
}

// Compares the courses of the receiving class and its related resources with those of the class,
// place by place in each half. The parts of the given partition are left out of the receiving
// side.
bool OccupationsClassesCompatibles(uint32_t classe, uint32_t receptrice, uint32_t partition)
{
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    TOccupationAB recue, temporaire;
    AllouerOccupationAB(recue);
    TVokAnnuelRessource annuel(false);
    // The parts of the receiving partition share no student with the class once it is one of them.
    ParcourirRessourcesDeGenreAvecEleves(
        GenreRessource::Classe, receptrice,
        [&](const TVisiteRessource& v) {
            if (v.Genre == GenreRessource::Partie) {
                // Reads the table's current record, so this relies on the walk having placed the
                // table on the visited part.
                const auto* partie = static_cast<const TPartieDeClasse*>(cadre::Handle(TablePartieDeClasse));
                if (partie && partie->Partition == partition)
                    return false;
            }
            annuel.Vider(-1);
            // Course numbers are wanted here, not counts: the final comparison accepts a place
            // occupied on both sides when the course is the same.
            annuel.FixerCompter(false);
            annuel.RemplirCours(v.Genre, v.Ressource, false, 0, annee, false);
            annuel.ExtrairePaire(temporaire, annee);
            AjouterOccupationAB(false, temporaire, recue);
            return false;
        },
        DrapeauxParcours{false, false, true, true}, nullptr);
    TOccupationAB propre;
    RemplirOccupationABRessource(GenreRessource::Classe, classe, false, propre, 0, SemainesCourantes());
    return OccupationsABCompatibles(recue, propre);
}

namespace {

struct TRemplissageAB {
    TOccupationAB* Paire;
    // Length of each half, used as the limit for the unchecked cell writes of NoterCoursAB.
    uint32_t Cases;
    // The requested weeks split into A and B; a half is marked when a course meets its set.
    std::array<TypeDomaineHebdomadaire, 2> Moities;
    TypeDomaineHebdomadaire Semaines;
    bool SansAnnules;
    // Looked up once for the fill: the base and its units do not change during it.
    TCours* TableCours;
    // Read, like the course table, only in the walk that leaves out cancelled courses.
    TRelationCoursRessource* TableRelations;
};

// The weeks of `semaines` in which the course is neither cancelled nor replaced.
TypeDomaineHebdomadaire SemainesNonAnnulees(uint32_t cours, TypeDomaineHebdomadaire semaines)
{
    const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
    // One question for the whole set avoids 52 for an ordinary course. This relies on the hook
    // answering true as soon as one of the weeks is affected. Without a hook, the weeks are
    // returned unchanged.
    if (!annule || !annule(cours, semaines))
        return semaines;
    // Each remaining week is asked about alone, so a course cancelled in week 10 loses that week
    // and keeps the others.
    for (int32_t w = 1; w <= 52; ++w)
        if (semaines.Contient(w) && annule(cours, TypeDomaineHebdomadaire::DeA(w, w)))
            semaines.Exclure(w);
    return semaines;
}

// A course's cells noted: `c` its record, `relation` the weeks of the walk's relation.
void NoterCoursAB(TRemplissageAB& r, const TCours& c, uint32_t cours, uint32_t place,
                  const TypeDomaineHebdomadaire& relation)
{
    // An overrunning course is dropped whole; this test is also what keeps the cell writes below
    // within the pair.
    if (place + c.Duree > r.Cases)
        return;
    TypeDomaineHebdomadaire ecrites = relation & c.DomaineCours & r.Semaines;
    // Done after the intersection, so the hook is asked only about weeks that would be written.
    if (r.SansAnnules)
        ecrites = SemainesNonAnnulees(cours, ecrites);
    const uint32_t marque = c.StatutCours == StatutCours::Permanence ? CaseAnnuelle::CoursPermanence : 0;
    for (size_t m = 0; m < 2; ++m) {
        // One week in common is enough to mark the half: a course held in a single week A occupies
        // half A and leaves half B alone.
        if ((ecrites & r.Moities[m]).EstVide())
            continue;
        for (uint32_t p = place; p < place + c.Duree; ++p) {
            uint32_t& cellule = (*r.Paire)[m][p];
            // The same course can arrive twice, through the resource and through a group, and then
            // leaves the cell as it is. A different course makes it Plusieurs, keeping the flags
            // and, where both courses carry it, the permanence mark.
            const uint32_t valeur = cellule & CaseAnnuelle::Valeur;
            if (valeur == 0)
                cellule |= cours | marque;
            else if (valeur != cours)
                cellule = (cellule & (CaseAnnuelle::Drapeaux | marque)) | CaseAnnuelle::Plusieurs;
        }
    }
}

void NoterCoursAB(TRemplissageAB& r, uint8_t genre, uint32_t ressource)
{
    // The hook of the cancelled courses may read the current course: with it, the walk by the records.
    if (r.SansAnnules) {
        // The callback takes the course, its place and its relation from the current records of
        // the tables, which this walk moves along.
        ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, r.Semaines, {}, [&r]() -> int32_t {
            TCours* c = r.TableCours;
            if (c->Parente != ParenteCours::Pere && CoursEstPlace(*c))
                NoterCoursAB(r, *c, XiNumeroCourant(c), PlaceCoursCourant(), r.TableRelations->DomaineRelation);
            return 0;
        });
        return;
    }
    ParcourirCoursDeRessourceEnPlace(genre, ressource, TousStatutsCours, r.Semaines, {}, [&r](const TCoursEnPlace& v) {
        if (v.C->Parente != ParenteCours::Pere && CoursEstPlace(*v.C))
            NoterCoursAB(r, *v.C, v.Cours, PlaceDeCoursEnPlace(*v.C), v.R->DomaineRelation);
        return 0;
    });
}

} // namespace

void RemplirCoursOccupationAB(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                              bool sansAnnules, TOccupationAB& paire, uint32_t nombreCases,
                              const std::vector<uint32_t>* groupes)
{
    // Any earlier contents of the pair are lost here. It also settles the length when nombreCases
    // is 0, which is why Cases is read from the pair afterwards.
    AllouerOccupationAB(paire, nombreCases);
    TRemplissageAB r{&paire, uint32_t(paire[0].size()),
                     {semaines & InfosBase().SemainesQ1, semaines & InfosBase().SemainesQ2}, semaines, sansAnnules,
                     TableCoursCourante(), RelationCoursRessourceCourante()};
    NoterCoursAB(r, genre, ressource);
    // A list supplied by the caller replaces the search for groups, even when it is empty; a null
    // pointer asks for the walk. Rooms and teachers get no group search.
    if (groupes)
        for (uint32_t groupe : *groupes)
            NoterCoursAB(r, GenreRessource::Groupe, groupe);
    else if (genre != GenreRessource::Salle && genre != GenreRessource::Professeur)
        ParcourirRessourcesDeGenreAvecEleves(
            genre, ressource,
            [&r, genre, ressource](const TVisiteRessource& v) {
                if (v.Genre == GenreRessource::Groupe && (v.Genre != genre || v.Ressource != ressource))
                    NoterCoursAB(r, v.Genre, v.Ressource);
                return false;
            },
            DrapeauxParcours{false, true, false, false}, nullptr);
}

// Only adds flags to a pair that must already be allocated; course values stay untouched, and
// MemesSemaines is neither set nor cleared.
void AjouterDisponibilitesAB(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                             TOccupationAB& paire)
{
    const std::array<TypeDomaineHebdomadaire, 2> moities{semaines & InfosBase().SemainesQ1,
                                                         semaines & InfosBase().SemainesQ2};
    const uint32_t cases = uint32_t(std::min(paire[0].size(), paire[1].size()));
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    for (uint8_t genreDispo = 0; genreDispo <= 2; ++genreDispo)
        for (const TDisponibilite& d : pretes.Lignes(TDisponibilitesPretes::ArticleDeRessource(genre, ressource), genreDispo)) {
            if ((d.DomaineDisponibilite & semaines).EstVide())
                continue;
            const uint32_t drapeau = CaseAnnuelle::Genre0 << genreDispo;
            const uint32_t debut = d.PlaceDebut, fin = d.PlaceFin;
            for (size_t m = 0; m < 2; ++m) {
                // One common week is enough to flag the half, as for courses.
                if ((d.DomaineDisponibilite & moities[m]).EstVide())
                    continue;
                // The last place of the period is included.
                for (uint32_t p = debut; p <= fin && p < cases; ++p)
                    paire[m][p] |= drapeau;
            }
        }
}

void RemplirOccupationAB(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                         bool sansAnnules, TOccupationAB& paire, uint32_t nombreCases,
                         const std::vector<uint32_t>* groupes)
{
    // Courses must come first: this call reallocates the pair and would wipe availability flags
    // written before it.
    RemplirCoursOccupationAB(genre, ressource, semaines, sansAnnules, paire, nombreCases, groupes);
    AjouterDisponibilitesAB(genre, ressource, semaines, paire);
}

namespace {

// A resource's courses counted, less the ignored course, with its availabilities.
void RemplirEnComptant(TVokAnnuelRessource& annuel, uint8_t genre, uint32_t ressource, uint32_t ignore,
                       const TypeDomaineHebdomadaire& semaines)
{
    // The mode has to be set before the fill. The grid is not cleared here, so callers pass a
    // newly made one.
    annuel.FixerCompter(true);
    annuel.RemplirCours(genre, ressource, false, ignore, semaines, false);
    annuel.RemplirDisponibilites(genre, ressource, semaines);
}

} // namespace

// ---- The course context's occupancies ------------------------------------------------------------------

namespace {

// The course context holds its pairs as untyped pointers; the cast is valid only for pointers
// obtained from NouvellePaire.
TOccupationAB* Paire(void* p) { return static_cast<TOccupationAB*>(p); }

// The caller owns the result and gives it back through LibererPaire.
void* NouvellePaire()
{
    auto* paire = new TOccupationAB;
    AllouerOccupationAB(*paire);
    return paire;
}

void LibererPaire(void*& p)
{
    // The cast restores the real type, without which the vectors would not be destroyed. A null
    // pointer is accepted, and resetting it makes a second call harmless.
    delete Paire(p);
    p = nullptr;
}

// The pair made when missing, at the size of the week (the grid may have changed since).
TOccupationAB& PaireVide(void*& p)
{
    if (!p)
        p = NouvellePaire();
    TOccupationAB& paire = *Paire(p);
    // Checking one half is enough, since both are allocated together.
    if (paire[0].size() != PlacesSemaine())
        AllouerOccupationAB(paire);
    else
        ViderOccupationAB(paire);
    return paire;
}

// A place of the context counts as forbidden when it carries either of these two flags.
constexpr uint32_t GenresInterdits = CaseAnnuelle::Genre1 | CaseAnnuelle::Genre2;
// Marks set in the context's places when a resource has availability flag Genre2 (Bit28) or Genre1
// (Bit27) there.
constexpr uint32_t Bit28 = 0x10000000, Bit27 = 0x08000000;

// A course's places marked forbidden in the rows of the alternation halves its effective weeks meet.
void MarquerCours(uint32_t cours, TOccupationAB& places)
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    if (!c || !XiLireArticle(c, cours))
        return;
    // Reads the table's current course, so it has to come after XiLireArticle.
    const uint32_t place = PlaceCoursCourant();
    const uint32_t duree = c->Duree;
    const TypeDomaineHebdomadaire semaines =
        SemainesEffectivesDe(*c, TypeDomaineHebdomadaire::DeA(1, 52), false, false);
    // A start outside the week marks nothing. An end past the week is merely clipped by the loop
    // below, unlike in NoterCoursAB.
    if (place >= PlacesSemaine())
        return;
    const TypeInfosBase& infos = InfosBase();
    for (size_t moitie = 0; moitie < 2; ++moitie) {
        if ((semaines & (moitie == 0 ? infos.SemainesQ1 : infos.SemainesQ2)).EstVide())
            continue;
        for (uint32_t p = place; p < place + duree && p < places[moitie].size(); ++p)
            places[moitie][p] |= GenresInterdits;
    }
}

// A resource's own courses (counted) and availabilities over the weeks, added to the pair.
void AjouterOccupationRessource(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                TOccupationAB& paire)
{
    // Adds the peak of each half to the pair: a class with one course at a place and its group
    // with another there give 2.
    TVokAnnuelRessource annuel(false);
    annuel.FixerCompter(true);
    annuel.RemplirCours(genre, ressource, false, 0, semaines, false);
    if (genre != GenreRessource::Groupe)
        annuel.RemplirDisponibilites(genre, ressource, semaines);
    TOccupationAB temporaire;
    annuel.ExtrairePaire(temporaire, semaines);
    AjouterOccupationAB(true, temporaire, paire);
}

// Prepares the occupancies of a course context: the places of its courses, one pair per resource
// node, the context counts, and whether the set amounts to a single group. Does nothing without a
// course table.
void PreparerContexte(ContexteCours& x)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // 1. The courses of the set marked in the places, the first clearing them.
    TOccupationAB& places = PaireVide(x.OccupationPlaces);
    for (uint32_t i = 0; i < x.Cours.Nombre; ++i)
        MarquerCours(x.Cours.Elements[i], places);
    // 2.
    x.UnSeulGroupe = x.NombreGenre[GenreNoeud::Groupe] == 2;
    TOccupationAB& contexte = PaireVide(x.OccupationContexte);
    const auto& mode = CrochetsDuContexteCours().ModeFicheCours;
    // Without a hook the mode is 0, which does not count by itself.
    const uint8_t m = mode ? mode() : 0;
    const bool compter = m == 1 || m == 2 || m == 4 || x.SansPlace;
    // When counting, the marks just made for the courses of the set are wiped, so the overflow of
    // step 4 starts from zero.
    if (compter)
        ViderOccupationAB(places);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    // An empty choice of weeks means the whole year.
    const TypeDomaineHebdomadaire semaines = x.Semaines.EstVide() ? annee : x.Semaines & annee;
    uint32_t premier = 0;
    bool pere = false;
    if (x.Cours.Nombre > 0 && XiLireArticle(c, x.Cours.Elements[0])) {
        premier = x.Cours.Elements[0];
        pere = c->Parente == ParenteCours::Pere;
    }
    // Kept sorted so that the binary searches of step 5 hold.
    std::vector<uint64_t> membresDuGroupe; // (genre << 32) | record, sorted
    // Genre in the upper half, record in the lower: genre 2 with record 5 gives 0x200000005, so
    // equal record numbers of different genres stay distinct.
    auto cle = [](uint8_t genre, uint32_t ressource) { return (uint64_t(genre) << 32) | ressource; };
    bool groupeSeul = x.UnSeulGroupe;
    for (TNoeudContexte* n = x.Noeuds; n; n = n->Suivant) {
        // Nodes without a resource and subject nodes keep their occupation as it was.
        if (n->Ressource == 0 || n->Genre == GenreNoeud::Matiere)
            continue;
        const uint8_t genre = RangDeGenre(n->Genre);
        // 3. The node's pair: the resource and those related to it; for a complex course only those it
        // holds.
        TOccupationAB& paire = PaireVide(n->Occupation);
        DrapeauxParcours drapeaux;
        drapeaux.contenants = drapeaux.parent = true;
        drapeaux.contenus = genre != GenreRessource::Salle;
        ParcourirRessourcesDeGenreAvecEleves(
            genre, n->Ressource,
            [&](const TVisiteRessource& v) {
                // For a parent course, related resources that the course does not hold are
                // skipped, so their occupation does not weigh on the node.
                if (pere && !RessourceOuApparenteeDansCours(v.Genre, v.Ressource, premier, false, true, true, true,
                                                            annee))
                    return false;
                AjouterOccupationRessource(v.Genre, v.Ressource, semaines, paire);
                return false;
            },
            drapeaux, nullptr);
        for (size_t moitie = 0; moitie < 2; ++moitie)
            for (size_t p = 0; p < paire[moitie].size() && p < places[moitie].size(); ++p) {
                // The marks accumulate over the nodes: one resource with the flag is enough to
                // mark the place.
                if (paire[moitie][p] & CaseAnnuelle::Genre2)
                    places[moitie][p] |= Bit28;
                if (paire[moitie][p] & CaseAnnuelle::Genre1)
                    places[moitie][p] |= Bit27;
            }
        // 4. The context's counts and the places' overflow.
        if (compter) {
            // Teachers and rooms can stand for several units, and at least one is assumed; other
            // genres count as one.
            const uint32_t capacite = genre == GenreRessource::Professeur || genre == GenreRessource::Salle
                                          ? std::max<uint32_t>(NombreDOccurencesRessource(genre, n->Ressource), 1)
                                          : 1;
            for (size_t moitie = 0; moitie < 2; ++moitie)
                for (size_t p = 0; p < paire[moitie].size() && p < places[moitie].size(); ++p) {
                    const uint32_t cellule = paire[moitie][p];
                    // Adds up how many occurrences of the set's resources are forbidden at the
                    // place.
                    if (cellule & GenresInterdits)
                        contexte[moitie][p] += n->Occurrences;
                    const uint32_t occupation = cellule & CaseAnnuelle::Valeur;
                    if (occupation == 0)
                        continue;
                    // With capacity 3, occupation 2 and 2 occurrences requested, 4 - 3 gives an
                    // excess of 1; with occupation 1 the total of 3 fits and gives 0. With
                    // capacity 1, an occupied place counts 1 whatever the numbers. The comparison
                    // comes before the subtraction because the values are unsigned.
                    const uint32_t exces =
                        capacite == 1 ? 1 : (occupation + n->Occurrences > capacite ? occupation + n->Occurrences - capacite : 0);
                    uint32_t valeur = 0, drapeaux = 0;
                    // Value and flags are separated before the addition and joined again after it,
                    // so the capped sum cannot disturb the marks set above.
                    DecomposerCaseAnnuelle(places[moitie][p], valeur, drapeaux);
                    ComposerCaseAnnuelle(drapeaux, std::min<uint32_t>(valeur + exces, CaseAnnuelle::Valeur),
                                         places[moitie][p]);
                }
        }
        // 5. One group: its classes and parts noted, each class or part of the set taken out of them.
        if (!x.UnSeulGroupe)
            continue;
        // The group's node has to precede those of its classes and parts in the list: one met
        // earlier is not found among the members and makes groupeSeul false.
        if (genre == GenreRessource::Groupe) {
            DrapeauxParcours contenus;
            contenus.contenus = true;
            ParcourirRessourcesDeGenreAvecEleves(
                genre, n->Ressource,
                [&](const TVisiteRessource& v) {
                    if (v.Genre == GenreRessource::Classe || v.Genre == GenreRessource::Partie) {
                        const uint64_t k = cle(v.Genre, v.Ressource);
                        const auto i = std::lower_bound(membresDuGroupe.begin(), membresDuGroupe.end(), k);
                        // Inserting at the position found keeps the order and leaves out
                        // duplicates, so one erase later removes a member completely.
                        if (i == membresDuGroupe.end() || *i != k)
                            membresDuGroupe.insert(i, k);
                    }
                    return false;
                },
                contenus, nullptr);
        } else if (genre == GenreRessource::Classe || genre == GenreRessource::Partie) {
            const uint64_t k = cle(genre, n->Ressource);
            const auto i = std::lower_bound(membresDuGroupe.begin(), membresDuGroupe.end(), k);
            const bool trouve = i != membresDuGroupe.end() && *i == k;
            if (trouve)
                membresDuGroupe.erase(i);
            // A single class or part foreign to the group settles the answer for the rest of the
            // loop.
            groupeSeul = groupeSeul && trouve;
        }
    }
    // True when the classes and parts of the set were all members of the group and none of its
    // members is left over.
    x.UnSeulGroupe = x.UnSeulGroupe && groupeSeul && membresDuGroupe.empty();
}

} // namespace

// Must run before the other units call these hooks.
void InscrireOccupationAnnuelle()
{
    VOK_UNITE_INSCRITE();
    CrochetsContexteCours& contexte = CrochetsDuContexteCours();
    // The three pointers are overwritten without releasing what they held, so each creation is to
    // be matched by LibererOccupations.
    contexte.CreerOccupations = [](ContexteCours& x) {
        x.OccupationPlaces = NouvellePaire();
        x.OccupationCours = NouvellePaire();
        x.OccupationContexte = NouvellePaire();
    };
    contexte.LibererOccupations = [](ContexteCours& x) {
        LibererPaire(x.OccupationPlaces);
        LibererPaire(x.OccupationCours);
        LibererPaire(x.OccupationContexte);
    };
    // Node pairs are not created in advance: PaireVide makes them during Preparer, and this
    // releases them.
    contexte.LibererOccupationNoeud = [](TNoeudContexte& n) { LibererPaire(n.Occupation); };
    contexte.Preparer = PreparerContexte;
    CrochetsDeLaConversionClasses().OccupationsCompatibles = OccupationsClassesCompatibles;
    CrochetsDesSalles().RemplirOccupation = [](uint32_t salle, const TypeDomaineHebdomadaire& semaines,
                                               TOccupationSalle& occupation) {
        TVokAnnuelRessource annuel(false);
        RemplirEnComptant(annuel, GenreRessource::Salle, salle, 0, semaines);
        const uint32_t places = annuel.NombreCases();
        occupation.Dimensionner(places);
        for (uint32_t p = 0; p < places; ++p) {
            // Row 0 gives the peak count over the weeks, with the availability flags gathered
            // there.
            occupation.Resume[p] = annuel.Case(0, p);
            for (int32_t w = 1; w <= 52; ++w)
                occupation.FixerCaseSemaine(w, p, annuel.Case(uint32_t(w), p));
        }
    };
    CrochetsDesDonneesRessources().OccupationMaxProfesseur = [](uint32_t professeur,
                                                               const TypeDomaineHebdomadaire& semaines) {
        TVokAnnuelRessource annuel(false);
        annuel.FixerCompter(true);
        annuel.RemplirCours(GenreRessource::Professeur, professeur, false, 0, semaines, false);
        uint32_t maximum = 0;
        // Reading row 0 is enough, since it already holds the highest count of each place over the
        // weeks.
        for (uint32_t p = 0; p < annuel.NombreCases(); ++p)
            maximum = std::max(maximum, annuel.ValeurCase(0, p));
        return maximum;
    };
    CrochetsDesRoutinesCours().CaseAnnuelleRessource = [](uint8_t genre, uint32_t ressource, uint32_t place,
                                                         int32_t semaine, uint32_t ignore) {
        TVokAnnuelRessource annuel(false);
        const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DeA(semaine, semaine);
        RemplirEnComptant(annuel, genre, ressource, ignore, semaines);
        // A week outside 1 to 52 reads the summary row instead of a week row.
        const uint32_t ligne = semaine >= 1 && semaine <= 52 ? uint32_t(semaine) : 0;
        return std::pair<uint32_t, uint32_t>(annuel.ValeurCase(ligne, place), annuel.DrapeauxCase(ligne, place));
    };
    CrochetsDuMasqueCours().OccupationABRessource = [](uint8_t genre, uint32_t ressource,
                                                       const TypeDomaineHebdomadaire& semaines,
                                                       std::vector<uint32_t>& semaineA,
                                                       std::vector<uint32_t>& semaineB) {
        TOccupationAB paire;
        RemplirOccupationABRessource(genre, ressource, true, paire, 0, semaines);
        // The pair is local, so its vectors can be moved out instead of copied.
        semaineA = std::move(paire[0]);
        semaineB = std::move(paire[1]);
        return true;
    };
    CrochetsDesOperationsCours().OccupationABProfesseur = [](uint32_t professeur,
                                                            const TypeDomaineHebdomadaire& semaines,
                                                            std::vector<uint32_t>& semaineA,
                                                            std::vector<uint32_t>& semaineB) {
        TOccupationAB paire;
        // Same fill as the hook above, with the teacher passed as genre 0, counting on and no
        // course excluded.
        RemplirOccupationABRessource(0, professeur, true, paire, 0, semaines);
        semaineA = std::move(paire[0]);
        semaineB = std::move(paire[1]);
    };
}
