/*
 * Changes which resources the current course holds over a set of weeks, and carries each change to
 * its calendar, relations and sons. RemplacerRessourceDansCours checks the request and narrows the
 * weeks; it then rewrites a teacher's relation in place, or calls EnleverRessourceDuCoursCourant
 * and AjouterRessourceAuCoursCourant. The other removals and additions, and the deletion steps of
 * classes and rooms, lead to that routine. The table records are shared buffers: reading another
 * course or relation moves them, so the starting course is noted by number and read back. Work
 * done elsewhere, such as occupation and sort keys, goes through hooks that may be unset.
 */
#include "model/courses/RemplacementRessource.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/Salles.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Calendriers.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

TCours* CRemplacementRessource() { return TableCoursCourante(); }
TRelationCoursRessource* RRemplacementRessource() { return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); }

// Number of the current course, 0 when there is no course table. Callers note it before a walk,
// since that walk may leave another course in the shared record.
uint32_t N()
{
    TCours* c = CRemplacementRessource();
    return c ? XiNumeroCourant(c) : 0;
}

// The relations of the resource with the course, in index order.
std::vector<uint32_t> RelationsDe(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    std::vector<uint32_t> r;
    for (uint32_t relation : RelationsDuCours(cours))
        if (GenreRessourceDeRelation(relation) == genre && RessourceDeRelation(relation) == ressource)
            r.push_back(relation);
    return r;
}

// Ranks start at 1. With relations 14 and 20, rank 2 gives 20; rank 0 and rank 3 give 0, which
// callers read as no relation.
uint32_t RelationAuRangRemplacementRessource(uint32_t cours, uint8_t genre, uint32_t ressource, uint32_t rang)
{
    const std::vector<uint32_t> relations = RelationsDe(cours, genre, ressource);
    return rang >= 1 && rang <= relations.size() ? relations[rang - 1] : 0;
}

// The weeks of the set that the calendar's periods cover.
S DansCalendrier(const S& semaines, uint32_t calendrier)
{
    return semaines & DomaineSemainesCalendrier(semaines, calendrier);
}

// A part's calendar is its class's, a group's that of its lowest class.
uint32_t CalendrierDe(uint8_t genre, uint32_t ressource) { return CalendrierRessource(genre, ressource); }

// The routine run on a son course, the father read back after it.
void SurCoursRemplacementRessource(uint32_t cours, const std::function<void()>& f)
{
    // The starting number must be taken before the read, which replaces the record. The starting
    // course is read back even when the other could not be read and the routine was skipped.
    TCours* c = CRemplacementRessource();
    const uint32_t retour = N();
    if (XiLireArticle(c, cours))
        f();
    XiLireArticle(c, retour);
}

// Leaves the relation current in its table: the position is not put back.
bool ModifierSemaines(uint32_t relation, const S& semaines)
{
    TRelationCoursRessource* r = RRemplacementRessource();
    return r && XiLireArticle(r, relation) && ModifierSemainesRelationCourante(semaines);
}

// The course takes the calendar: its potential weeks and every relation narrowed to it.
void DonnerCalendrier(uint32_t calendrier)
{
    TCours* c = CRemplacementRessource();
    const uint32_t cours = N();
    // Taken from all weeks, so the one set serves both the course and its relations. With a
    // calendar covering weeks 1 to 15, a course on 1 to 20 drops to 1 to 15 and a relation on 10
    // to 20 to 10 to 15.
    const S couvertes = DomaineSemainesCalendrier(S::Toutes(), calendrier);
    c->DomainePotentiel = c->DomainePotentiel & couvertes;
    c->Calendrier = calendrier;
    XiModifier(c);
    for (uint32_t relation : RelationsDuCours(cours)) {
        S semaines;
        DomaineRelationDeRelation(relation, semaines);
        const S reduites = semaines & couvertes;
        // A relation already inside the calendar is not written again.
        if (reduites != semaines)
            ModifierSemaines(relation, reduites);
    }
    XiLireArticle(c, cours);
    ValiderModeRepartitionCoursCourant();
}

// In each son course holding the old resource: replaced by the new one over the weeks, or removed.
void SuivreDansLesFils(uint8_t genre, uint32_t ancienne, uint32_t rang, const S& semaines, uint32_t nouvelle)
{
    // The sons are listed before the first edit, so changes to their relations do not disturb the
    // walk. Sons without the old resource are left as they are, even when a new one is given.
    for (uint32_t fils : ListerCoursFils(N()))
        if (!RelationsDe(fils, genre, ancienne).empty())
            SurCoursRemplacementRessource(fils, [&] {
                // The replacement is passed as 0 because the next step adds it. The call goes down
                // to sons only from a father course, so nothing recurses from here.
                EnleverRessourceDuCoursCourant(genre, ancienne, rang, semaines, 0);
                if (nouvelle != 0)
                    AjouterRessourceAuCoursCourant(genre, semaines, nouvelle);
                if (const auto& cles = CrochetsDesOperationsCours().MettreAJourClesDeTriCours)
                    cles(6);
            });
}

// A teacher replaced by a teacher keeps its relation record: only its resource changes.
uint32_t RemplacerProfesseur(uint32_t relation, uint32_t nouveau)
{
    // Answers the relation when its resource was changed, and 0 when the relation is 0, cannot be
    // read or refuses the change.
    TRelationCoursRessource* r = RRemplacementRessource();
    if (!r || relation == 0 || !XiLireArticle(r, relation))
        return 0;
    return ModifierRessourceRelationCourante(nouveau, GenreRessource::Professeur) ? relation : 0;
}

// The teacher just added to the current father course takes its week there; a fortnightly father
// goes by the week kind of its first son.
void PlacerProfesseurDansSaSemaine(uint32_t relation, uint32_t professeur, const S& semaines)
{
    const auto& ajuster = CrochetsDesOperationsCours().AjusterRelationSemaineAB;
    TCours* c = CRemplacementRessource();
    const uint32_t cours = N();
    // Only a placed father has a place to choose from; without the hook the choice could not be
    // applied either.
    if (!ajuster || c->Place >= NONPLACE())
        return;
    const uint32_t place = c->Place, duree = c->Duree;
    uint8_t periode = c->Periode;
    // SemaineQ does not say which half is meant, so the first son's kind is used. Reading that son
    // overwrites the record, hence the father is read back before going on.
    if (periode == PeriodeCours::SemaineQ) {
        const std::vector<uint32_t> fils = ListerCoursFils(cours);
        if (!fils.empty() && XiLireArticle(c, fils.front()))
            periode = c->Periode;
        XiLireArticle(c, cours);
    }
    const TChoixSemaineAB choix = ChoisirSemaineABProfesseur(professeur, place, duree, periode, semaines);
    // The hook takes an offset from the father's start: a father at place 20 with a choice at 22
    // gives 2.
    if (choix.Place < NONPLACE())
        ajuster(relation, choix.Place - place, choix.Nombre, choix.Periode);
    XiLireArticle(c, cours);
}

} // namespace

TChoixSemaineAB ChoisirSemaineABProfesseur(uint32_t professeur, uint32_t place, uint32_t nombre, uint8_t periode,
                                           const S& semaines)
{
    // NONPLACE doubles as the answer for nothing found, so the walk below stops before reaching
    // it.
    const uint32_t aucune = NONPLACE();
    TChoixSemaineAB choix{aucune, 0, periode};
    if (place >= aucune)
        return choix;
    // Both rows stay empty when the hook is unset; each cell then counts as free and the whole
    // range is chosen.
    std::vector<uint32_t> a, b;
    if (const auto& occupation = CrochetsDesOperationsCours().OccupationABProfesseur)
        occupation(professeur, semaines, a, b);
    // A cell the teacher's occupation does not reach is free.
    auto libre = [](const std::vector<uint32_t>& ligne, uint32_t q, uint32_t marques) {
        // The low 24 bits block in each pass, the marks only while the pass includes them. A cell
        // worth 0x20000000 is taken in the first pass and free in the second; one worth 0x40000000
        // is free only in the last.
        return q >= ligne.size() || (ligne[q] & (0x00FFFFFFu | marques)) == 0;
    };
    const uint32_t fin = std::min(aucune, place + nombre);
    for (const uint32_t marques : {0x60000000u, 0x40000000u, 0u}) {
        // Each pass starts afresh.
        choix = {aucune, 0, periode};
        for (uint32_t q = place; q < fin; ++q) {
            const bool libreA = libre(a, q, marques), libreB = libre(b, q, marques);
            // Until a start is found, taken places are skipped; after it, the first taken place
            // ends the run. For SemaineAB from place 10 over 3 places, with week A taken at 10 and
            // week B taken at 12, the answer is place 10, 2 places, SemaineB.
            if (choix.Place == aucune) {
                const bool trouve = periode == PeriodeCours::SemaineAB ? (libreA || libreB)
                                    : periode == PeriodeCours::SemaineA ? libreA
                                                                        : libreB;
                if (!trouve)
                    continue;
                choix.Place = q;
                choix.Nombre = 1;
                // Both halves free keeps every week. With one half free the choice narrows to it,
                // and the following places are tested against that half alone.
                if (periode == PeriodeCours::SemaineAB)
                    choix.Periode = !libreA ? PeriodeCours::SemaineB : !libreB ? PeriodeCours::SemaineA : periode;
                continue;
            }
            const bool suite = choix.Periode == PeriodeCours::SemaineA   ? libreA
                               : choix.Periode == PeriodeCours::SemaineB ? libreB
                                                                         : libreA && libreB;
            if (!suite)
                break;
            ++choix.Nombre;
        }
        // The first pass that finds a start wins, even if a looser pass would give a longer run.
        if (choix.Place != aucune)
            return choix;
    }
    return choix;
}

uint32_t EnleverRessourceDuCoursCourant(uint8_t genre, uint32_t ressource, uint32_t rang, const S& semaines,
                                        uint32_t remplacante)
{
    TCours* c = CRemplacementRessource();
    const uint32_t cours = N();
    // A teacher being replaced keeps its relation, which RemplacerProfesseur rewrites, so this
    // half declines that case.
    if (cours == 0 || (genre == GenreRessource::Professeur && remplacante != 0))
        return 0;
    const S w = DansCalendrier(semaines, c->Calendrier);
    const uint32_t relation = RelationAuRangRemplacementRessource(cours, genre, ressource, rang);
    if (relation == 0)
        return 0;
    S restantes;
    DomaineRelationDeRelation(relation, restantes);
    // A relation over all weeks is first cut to the school year. Otherwise taking away the whole
    // year would leave any weeks outside it, and the relation would not be deleted.
    if (restantes == S::Toutes())
        restantes = SemainesAnneeScolaire();
    // A relation on weeks 1 to 10 that loses 4 to 6 stays on 1 to 3 and 7 to 10. Losing all ten
    // deletes it.
    restantes = restantes - w;
    bool disparue = false;
    if (!restantes.EstVide()) {
        ModifierSemaines(relation, restantes);
    } else {
        disparue = SupprimerRelationCoursRessource(relation);
    }
    XiLireArticle(c, cours);
    if (c->Parente == ParenteCours::Pere) {
        // A teacher who keeps some weeks in the father does not lose the sons: they go through the
        // other branch and only lose the same weeks.
        if (disparue && genre == GenreRessource::Professeur) {
            // A son course is one teacher's share of its father: it goes with the teacher.
            for (uint32_t fils : ListerCoursFils(cours))
                if (!RelationsDe(fils, genre, ressource).empty())
                    SurCoursRemplacementRessource(fils, [] { SupprimerSeanceCouranteParCrochet(); });
        } else if (remplacante == 0) {
            // With a replacement the sons are left to the caller, which would otherwise find the
            // old resource already gone from them and skip them.
            SuivreDansLesFils(genre, ressource, rang, w, 0);
        }
    }
    // The number says which relation was touched; after a full removal it no longer designates a
    // record to read.
    return relation;
}

uint32_t AjouterRessourceAuCoursCourant(uint8_t genre, const S& semaines, uint32_t nouvelle)
{
    TCours* c = CRemplacementRessource();
    const uint32_t cours = N();
    if (cours == 0 || nouvelle == 0)
        return 0;
    const S w = DansCalendrier(semaines, c->Calendrier);
    const std::vector<uint32_t> relations = RelationsDe(cours, genre, nouvelle);
    uint32_t elargie = 0;
    // A resource with a single occurrence has its first relation widened even when the weeks
    // overlap, since the union absorbs them.
    if (!relations.empty() && NombreOccurrencesRessourceDeGenre(genre, nouvelle) <= 1) {
        elargie = relations.front();
    } else {
        // Each occurrence of a teacher or room holds its own relation: the first free over the weeks.
        for (uint32_t relation : relations) {
            S s;
            DomaineRelationDeRelation(relation, s);
            // With relations on weeks 1 to 10 and 20 to 25, a request for 1 to 5 skips the first,
            // which overlaps, and widens the second to 1 to 5 and 20 to 25. If each overlaps, a
            // new relation is added.
            if ((s & w).EstVide()) {
                elargie = relation;
                break;
            }
        }
    }
    uint32_t resultat = 0;
    if (elargie == 0) {
        // The added relation is taken from the relation table's position, so this must be read
        // before anything moves that table.
        if (AjouterRessourceAuCours(cours, nouvelle, genre, w))
            resultat = RelationCourante();
    } else {
        S s;
        DomaineRelationDeRelation(elargie, s);
        if (ModifierSemaines(elargie, s | w))
            resultat = elargie;
    }
    XiLireArticle(c, cours);
    if (resultat != 0 && genre == GenreRessource::Professeur && c->Parente == ParenteCours::Pere)
        PlacerProfesseurDansSaSemaine(resultat, nouvelle, w);
    return resultat;
}

bool RemplacerRessourceDansCours(uint8_t genre, uint32_t ancienne, uint32_t rang, bool fils, const S& semaines,
                                 uint32_t, uint32_t nouvelle)
{
    TCours* c = CRemplacementRessource();
    const uint32_t cours = N();
    // These refusals come before the first write, so a refused request leaves the course as it
    // was.
    if (cours == 0 || c->StatutCours != StatutCours::Enseignement || ancienne == nouvelle ||
        genre > GenreRessource::Salle)
        return false;
    if (nouvelle != 0 && !RessourceExiste(genre, nouvelle))
        return false;
    const bool eleves = genre == GenreRessource::Groupe || genre == GenreRessource::Classe ||
                        genre == GenreRessource::Partie;
    if (nouvelle != 0 && eleves) {
        const uint32_t calendrier = CalendrierDe(genre, nouvelle);
        // The calendar changes before the weeks are worked out, because both the effective weeks
        // and the final narrowing use the course's calendar and potential weeks.
        if (calendrier != c->Calendrier)
            DonnerCalendrier(calendrier);
    }
    const bool professeurMultiple = genre == GenreRessource::Professeur && nouvelle != 0 &&
                                    NombreOccurrencesRessourceDeGenre(genre, nouvelle) > 1;
    // A teacher with several occurrences is accepted only in a simple course, neither father nor
    // son.
    if (professeurMultiple && c->Parente != ParenteCours::Simple)
        return false;

    S w = semaines;
    const uint32_t relationAncienne = ancienne != 0 ? RelationAuRangRemplacementRessource(cours, genre, ancienne, rang) : 0;
    // The new resource takes over no more than the old one held: with the old on weeks 1 to 10 and
    // a request for 5 to 20, it gets 5 to 10. Resources with several occurrences are not narrowed
    // here.
    if (ancienne != 0 && nouvelle != 0 && relationAncienne != 0 &&
        NombreOccurrencesRessourceDeGenre(genre, ancienne) <= 1) {
        S s;
        DomaineRelationDeRelation(relationAncienne, s);
        w = w & s;
    }
    // With `fils` true, a course that is not Fractionnable gets its whole potential weeks back,
    // whatever was asked.
    w = SemainesEffectivesDe(*c, w, fils, false);
    if (const auto& occupation = CrochetsDesOperationsCours().RecalculerOccupationCours)
        occupation(w);
    // Read again because the hook may have moved the course table.
    XiLireArticle(c, cours);
    w = DansCalendrier(w & c->DomainePotentiel, c->Calendrier);

    // Noted before the edits, which move the course record.
    const bool pere = c->Parente == ParenteCours::Pere;
    if (genre == GenreRessource::Professeur && ancienne != 0 && nouvelle != 0) {
        // The relation keeps its weeks, so the week set plays no part in this branch. Without a
        // relation at that rank there is nothing to rewrite and the request fails.
        if (RemplacerProfesseur(relationAncienne, nouvelle) == 0)
            return false;
        if (pere)
            for (uint32_t f : ListerCoursFils(cours))
                if (const uint32_t r = RelationAuRangRemplacementRessource(f, genre, ancienne, 1))
                    RemplacerProfesseur(r, nouvelle);
    } else {
        if (ancienne != 0)
            EnleverRessourceDuCoursCourant(genre, ancienne, rang, w, nouvelle);
        if (nouvelle != 0)
            AjouterRessourceAuCoursCourant(genre, w, nouvelle);
        // A plain removal has already reached the sons through EnleverRessourceDuCoursCourant, and
        // a plain addition is not passed down. Only a replacement is left to follow, and not for
        // groups.
        if (pere && genre > GenreRessource::Groupe && ancienne != 0 && nouvelle != 0)
            SuivreDansLesFils(genre, ancienne, rang, w, nouvelle);
    }
    XiLireArticle(c, cours);
    InvaliderDureesCours();
    if (genre == GenreRessource::Professeur)
        ValiderModeRepartitionCoursCourant();
    CompacterCoursCourant();
    // The course is promised to stay current, so it is read back after the compaction.
    XiLireArticle(c, cours);
    MarkCurrentBaseModified();
    return true;
}

void RetirerGroupesContenantRessource(uint8_t genre, uint32_t ressource, const S& semaines)
{
    if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return;
    // Works on whichever course is current, so the same routine serves the father and then each
    // son.
    auto retirer = [&] {
        // The groups are collected first because each removal changes the relations being walked.
        std::vector<uint32_t> groupes;
        for (uint32_t relation : RelationsDuCours(N()))
            if (GenreRessourceDeRelation(relation) == GenreRessource::Groupe &&
                EstComposanteDuGroupe(RessourceDeRelation(relation), genre, ressource))
                groupes.push_back(RessourceDeRelation(relation));
        for (uint32_t groupe : groupes)
            RemplacerRessourceDansCours(GenreRessource::Groupe, groupe, 1, true, semaines, NONPLACE(), 0);
    };
    retirer();
    // Removing a group from the father already follows it into the sons; this second pass finds
    // groups that a son holds and the father does not.
    if (CRemplacementRessource() && CRemplacementRessource()->Parente == ParenteCours::Pere)
        for (uint32_t fils : ListerCoursFils(N()))
            SurCoursRemplacementRessource(fils, retirer);
}

bool RetirerRessourceDuCours(uint8_t genre, uint32_t ressource, const S& semaines)
{
    RetirerGroupesContenantRessource(genre, ressource, semaines);
    // The answer concerns the resource itself, not the groups removed just before.
    const bool fait = RemplacerRessourceDansCours(genre, ressource, 1, true, semaines, NONPLACE(), 0);
    if (const auto& cles = CrochetsDesOperationsCours().MettreAJourClesDeTriCours)
        cles(6);
    return fait;
}

bool AjouterRessourceAuCoursSurSemaines(const S& semaines, uint8_t genre, uint32_t ressource)
{
    // With no old resource, the rank plays no part.
    const bool fait = RemplacerRessourceDansCours(genre, 0, 1, true, semaines, NONPLACE(), ressource);
    if (const auto& cles = CrochetsDesOperationsCours().MettreAJourClesDeTriCours)
        cles(6);
    return fait;
}

bool RetirerRessourceDeRelationCourante()
{
    TRelationCoursRessource* r = RRemplacementRessource();
    TCours* c = CRemplacementRessource();
    if (!r || !c || XiNumeroCourant(r) == 0)
        return false;
    XiPositionGuard gardeRelation(r);
    XiPositionGuard gardeCours(c);
    // Copied out because the removal moves or deletes the very relation these fields are read
    // from.
    const uint32_t cours = r->Cours, ressource = r->Ressource;
    const uint8_t genre = r->GenreRessource;
    const S semaines = r->DomaineRelation;
    return XiLireArticle(c, cours) && RetirerRessourceDuCours(genre, ressource, semaines);
}

namespace {
// Each relation still there when its turn comes (an earlier removal may have taken it).
void RetirerDeSesCours(uint8_t genre, uint32_t ressource)
{
    TRelationCoursRessource* r = RRemplacementRessource();
    if (!r)
        return;
    XiPositionGuard garde(r);
    // The resource is compared again after the read, so a number that no longer stands for this
    // resource is passed over.
    for (uint32_t relation : RelationsDeRessource(genre, ressource))
        if (XiLireArticle(r, relation) && r->GenreRessource == genre && r->Ressource == ressource)
            RetirerRessourceDeRelationCourante();
}
} // namespace

CrochetsRemplacementRessource& CrochetsDuRemplacementRessource()
{
    // Built on the first call, so units can fill in the hooks in whatever order they are started.
    static CrochetsRemplacementRessource crochets;
    return crochets;
}

void TRemplacementRessource::Evaluer(bool& refuse, uint64_t& diagnostics) const
{
    // Refused is the starting answer: a missing table or an unknown course is refused with no
    // diagnostic kind.
    refuse = true;
    diagnostics = 0;
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    XiPositionGuard garde(c);
    if (Cours == 0 || !XiLireArticle(c, Cours))
        return;
    TypeDomaineHebdomadaire semaines = SemainesEffectivesDe(*c, SemainesCourantes(), false, false);
    // In these three states only the weeks in DomaineCours count, not the whole potential.
    if (c->Etat == EtatCours::Impose || c->Etat == EtatCours::ToujoursPose || c->Etat == EtatCours::Pose)
        semaines = semaines & c->DomaineCours;
    const auto& bloquante = CrochetsDuRemplacementRessource().RessourceBloquante;
    // RessourceARemplacer is passed as the resource under test and RessourceRetiree as the one
    // given up; the constructor makes them equal. Without the hook nothing is refused.
    refuse = bloquante && bloquante(Genre, RessourceARemplacer, semaines, RessourceRetiree, diagnostics);
}

void InscrireRemplacementRessource()
{
    VOK_UNITE_INSCRITE();
    // Going through the course edit also takes out the groups that contain the class, and follows
    // the sons, which deleting the bare relations would not do.
    cadre::InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::RelationsCoursRessource,
                                    [](uint32_t classe) { RetirerDeSesCours(GenreRessource::Classe, classe); });
    // A room leaves its courses through the same edit before the relations that remain are deleted.
    cadre::InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::Cours,
                                    [](uint32_t salle) { RetirerDeSesCours(GenreRessource::Salle, salle); });
}
