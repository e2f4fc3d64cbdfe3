/*
 * Builds the rows from which a user picks a resource for one or more courses, and decides which
 * resources may appear there. ConstruireLignesCours stores the context through
 * PreparerChoixRessourcesCours, then passes the resources of the type's table one at a time
 * through eligibility, calendar, room and MEF checks before adding their rows. Those checks share
 * a cache of yearly occupancy and one set of accepted constraints per selection type, which the
 * preference functions read, write and toggle. Once rows are selected, the exclusion functions
 * turn conflicting rows unchoosable. InscrireChoixRessourcesCours must run first, since it fills
 * the accepted sets and installs the hooks.
 */
#include "lists/ChoixRessourcesCours.h"
#include "placement/solver/ContextePlacement.h"

#include "lists/LignesListe.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Serialisation.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/RessourcesConcernees.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/courses/WinRubri.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/LectureCours.h"
#include "model/records/WinMatiere.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/TypesDiagnostics.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <algorithm>
#include <map>
#include <memory>

namespace choix_cours {

namespace G = GenreRessource;
using S = TypeDomaineHebdomadaire;

// The 64-bit one is required: diagnostic numbers go up to 54 here, and shifting a plain int that
// far is undefined.
constexpr uint64_t Bit(int32_t k) { return uint64_t{1} << k; }
// Both ends are included, so De(4, 6) sets bits 4, 5 and 6, which is 0x70. A range whose first
// number exceeds its last gives an empty mask.
constexpr uint64_t De(int32_t premier, int32_t dernier)
{
    uint64_t m = 0;
    for (int32_t k = premier; k <= dernier; ++k)
        m |= Bit(k);
    return m;
}
// Bit 20 is left out on purpose of the union: the mask holds bits 14 to 19 and 21 to 28, fourteen
// in all. BasculerContrainte switches these bits as one block for several types.
constexpr uint64_t TypesMatieres = De(14, 19) | De(21, 28);

// The kinds' default sets, before trimming.
constexpr uint64_t DefautsBruts[8] = {
    0,
    0,
    Bit(0) | Bit(2) | De(4, 13) | Bit(30) | De(37, 41) | Bit(44) | Bit(52) | Bit(54),
    Bit(0) | Bit(2) | De(14, 19) | De(21, 29) | De(37, 41) | Bit(44) | Bit(52),
    Bit(0) | Bit(2) | De(4, 11) | De(14, 19) | De(21, 29) | De(33, 41) | Bit(44) | Bit(52) | Bit(54),
    Bit(0) | Bit(2) | De(14, 19) | De(21, 29) | De(33, 41) | Bit(44) | Bit(52),
    Bit(0) | Bit(2) | Bit(31) | Bit(44) | Bit(52),
    Bit(0) | Bit(2) | De(4, 11) | De(14, 19) | De(21, 29) | De(33, 41) | Bit(44) | Bit(52),
};

// The guard for anything indexed by type: DefautsBruts has eight entries, and the saved block
// covers types 2 to 7, so other types are treated as having no constraint set at all.
bool TypeAvecContraintes(uint8_t type) { return type >= 2 && type <= 7; }

// What one preparation keeps: the context and each resource's year of occupancy, read once.
struct EtatChoix {
    ContexteSelection Contexte;
    std::map<uint64_t, std::unique_ptr<TVokAnnuelRessource>> Occupations;
};
// One state for the whole process, created at the first call. The eligibility overload without a
// context reads the context kept here, so it answers for the last one prepared.
EtatChoix& Etat()
{
    static EtatChoix etat;
    return etat;
}

// The year is loaded on first request and reused until PreparerChoixRessourcesCours empties the
// map, so occupancy changed in between is not seen. The reference stays valid only until that
// clearing.
const TVokAnnuelRessource& Occupation(uint8_t genre, uint32_t ressource, uint32_t occurrences)
{
    // The key puts the genre above the 32 bits of the resource number, so equal numbers in
    // different genres do not collide: genre 2 with resource 5 gives 0x200000005.
    auto& o = Etat().Occupations[(uint64_t{genre} << 32) | ressource];
    if (!o) {
        o = std::make_unique<TVokAnnuelRessource>(false);
        // Counting mode decides what a cell's value means later on: a number of uses when the
        // resource has several occurrences, a course number otherwise. It has to be set before
        // Remplir loads the cells.
        o->FixerCompter(occurrences > 1);
        o->Remplir(genre, ressource, false, 0, SemainesCalendrierRessource(genre, ressource), true);
    }
    return *o;
}

bool EstNonDesigne(uint8_t genre, uint32_t ressource)
{
    void* h = genre == G::Professeur ? TableDeGenreRessource(genre) : nullptr;
    return SurArticleLu(h, ressource, false, [] { return EstProfesseurNonDesigneCourant(); });
}

bool EstPlace(const TCours& c) { return c.Etat != EtatCours::EnEchec && c.Etat != EtatCours::NonPlace; }

// A placed course is judged on the weeks it really occupies, an unplaced one on the weeks it could
// take. The eligibility, room and headcount calculations all go through this choice.
S SemainesDuCours(const TCours& c) { return EstPlace(c) ? c.DomaineCours : c.DomainePotentiel; }

uint32_t Occurrences(uint8_t genre, uint32_t ressource)
{
    // Genres other than teacher and room count as one, and a stored count of zero is raised to
    // one. Callers can therefore test "> 1" or subtract from the result without handling zero.
    return genre == G::Professeur || genre == G::Salle ? std::max<uint32_t>(1, NombreDOccurencesRessource(genre, ressource))
                                                       : 1;
}

std::vector<std::pair<uint8_t, uint32_t>> Composantes(uint32_t groupe)
{
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& v) {
            composantes.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        nullptr);
    return composantes;
}

// The weeks of the set in which the resource (or, for a group, a component) is already in the course.
S SemainesDejaDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, const S& semaines)
{
    S communes;
    SemainesCommunesRessourceDuCours(genre, ressource, cours, communes, semaines);
    return communes;
}

// Free at every place of the course over the weeks: flags of unavailability, another course, or every
// occurrence taken.
bool LibreAuxPlaces(uint8_t genre, uint32_t ressource, uint32_t cours, uint32_t place, uint32_t duree, const S& semaines)
{
    const uint32_t occurrences = Occurrences(genre, ressource);
    const TVokAnnuelRessource& annuel = Occupation(genre, ressource, occurrences);
    constexpr uint32_t Indisponible = CaseAnnuelle::Genre1 | CaseAnnuelle::Genre2;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        // Cells past the end of the resource's grid are not read, so a course running beyond it is
        // judged on its remaining places.
        for (uint32_t p = place; p < place + duree && p < annuel.NombreCases(); ++p) {
            uint32_t valeur = 0, drapeaux = 0;
            DecomposerCaseAnnuelle(annuel.Case(uint32_t(w), p), valeur, drapeaux);
            if ((drapeaux & Indisponible) != 0)
                return false;
            // With a single occurrence the value is a course number, and the course's own cell
            // does not count against it. With several it is a count: out of 3 occurrences, 2 taken
            // leaves one free and 3 refuses the place.
            if (occurrences <= 1 ? valeur != 0 && valeur != cours : valeur >= occurrences)
                return false;
        }
    }
    return true;
}

// Tests occupancy without the solver, so it yields no diagnostics. Weeks where the resource is
// already in the course are taken out first; if nothing remains there is nothing to add and the
// answer is no.
bool RessourceLibreAuCours(const ContexteSelection& c, uint8_t genre, uint32_t ressource, const TCours& k,
                           uint32_t cours, const S& semaines)
{
    // A parent course is free for the resource as soon as one of its children is, by recursion.
    // The resource whose grid is shown is refused outright at this level.
    if (k.Parente == ParenteCours::Pere) {
        if (c.GenreGrille == genre && c.RessourceGrille == ressource)
            return false;
        for (uint32_t fils : ListerCoursFils(cours)) {
            TCours f{};
            if (LireCours(fils, f) && RessourceLibreAuCours(c, genre, ressource, f, fils, semaines))
                return true;
        }
        return false;
    }
    uint32_t place = k.Place;
    // A child's place is an offset from its parent's. With the parent at place 20 and the child at
    // 2, the cells are tested from 22.
    if (k.Parente == ParenteCours::Fils) {
        TCours pere{};
        if (LireCours(k.CoursPere, pere))
            place += pere.Place;
    }
    const S libres = (semaines & SemainesDeLAnneeScolaire() & SemainesDuCours(k)) -
                     SemainesDejaDansCours(genre, ressource, cours, semaines);
    if (libres.EstVide())
        return false;
    const uint32_t occurrences = Occurrences(genre, ressource);
    // For a resource with several occurrences, being free elsewhere is not enough: the course
    // itself may already use all of them over these weeks.
    if (occurrences > 1 && NombreOccurrencesRessourceDansCours(genre, ressource, cours, false, libres) >= occurrences)
        return false;
    if (genre == G::Groupe) {
        // A group is free when its components are. Each is tested only over the weeks in which it
        // is not yet in the course, so a class already present does not block the group that
        // contains it.
        for (const auto& [g, r] : Composantes(ressource)) {
            const S w = libres - SemainesDejaDansCours(g, r, cours, libres);
            if (!w.EstVide() && !LibreAuxPlaces(g, r, cours, place, k.Duree, w))
                return false;
        }
        return true;
    }
    return LibreAuxPlaces(genre, ressource, cours, place, k.Duree, libres);
}

bool EstDansListe(const std::vector<std::pair<uint8_t, uint32_t>>& liste, uint8_t genre, uint32_t ressource)
{
    return std::find(liste.begin(), liste.end(), std::make_pair(genre, ressource)) != liste.end();
}

// Contexts 1, 3 and 4: the resource, or one standing for it, is already one of the course's.
bool DejaRetenue(const ContexteSelection& c, uint8_t genre, uint32_t ressource)
{
    for (const auto& [g, r] : c.RessourcesContexte) {
        if (g == genre && r == ressource)
            return true;
        // Rooms and teachers match by identity alone. Classes, parts and groups go on to the
        // shared-member test, so a part is also refused when its class is already retained.
        if (g == G::Salle || genre == G::Salle || g == G::Professeur || genre == G::Professeur)
            continue;
        if (RessourcesPartagentMembres(genre, ressource, g, r))
            return true;
    }
    return false;
}

bool Accepte(uint8_t type, uint64_t diagnostics)
{
    // Any diagnostic bit outside the accepted set refuses the resource. If bits 2 and 12 are
    // raised and only bit 2 is accepted, bit 12 survives the mask and the answer is no. Types
    // without constraints accept everything.
    return !TypeAvecContraintes(type) || (diagnostics & ~ContraintesAcceptees()[type]) == 0;
}

uint32_t ClasseDe(uint8_t genre, uint32_t ressource)
{
    // Zero stands for "no class" and is what other genres, groups included, return.
    // CalculerOptionsMEF relies on it to skip them.
    return genre == G::Classe ? ressource : genre == G::Partie ? ClasseDePartie(ressource) : 0;
}

// Calendar compatibility of a group, class or part with the context's courses.
bool CalendrierCompatible(const ContexteSelection& c, uint8_t genre, uint32_t ressource,
                          const std::vector<uint32_t>& cours)
{
    if (genre != G::Groupe && genre != G::Classe && genre != G::Partie)
        return true;
    if (c.ContexteCours == 3)
        return true;
    const S& tous = S::Toutes();
    if (cours.empty())
        return true;
    // A single course has to be compatible. With several, one compatible course is enough, and
    // below two calendars the comparison is skipped because nothing can differ.
    if (cours.size() == 1)
        return CalendrierCompatibleCours(genre, ressource, cours[0], false, tous, 0);
    if (NombreDeCalendriers() < 2)
        return true;
    for (uint32_t k : cours)
        if (CalendrierCompatibleCours(genre, ressource, k, false, tous, 0))
            return true;
    return false;
}

int32_t PositionNom(uint8_t genre, uint32_t ressource)
{
    void* h = TableDeGenreRessource(genre);
    return h == nullptr ? 0 : static_cast<int32_t>(XiPositionDeArticle(h, ressource, IndexNomDeGenre(genre)));
}

// Gives the best case over the courses, not a total. With 4 occurrences, 3 used in one course and
// 1 in another, the results are 1 and 3, so 3 is returned. Unreadable courses are skipped.
uint32_t PlacesRestantesSalle(const ContexteSelection& c, uint32_t salle, const std::vector<uint32_t>& cours)
{
    const uint32_t occurrences = Occurrences(G::Salle, salle);
    if (occurrences <= 1)
        return 1;
    uint32_t meilleur = 0;
    for (uint32_t k : cours) {
        TCours copie{};
        if (!LireCours(k, copie))
            continue;
        const uint32_t prises = NombreOccurrencesRessourceDansCours(G::Salle, salle, k, false, SemainesDuCours(copie));
        meilleur = std::max(meilleur, prises >= occurrences ? 0 : occurrences - prises);
    }
    // When the grid shown is that of a room belonging to this group, one more place is counted,
    // since that room is the one being replaced.
    if (c.GenreGrille == G::Salle && GroupeDeSallesDeSalle(c.RessourceGrille) == salle)
        ++meilleur;
    return meilleur;
}

// The refusals that need no row come first. Later ones return before AjouterLigneSelection, so a
// row already being filled is simply not added to the list.
void EvaluerRessource(const ContexteSelection& c, uint8_t genre, uint32_t ressource, const std::vector<uint32_t>& cours,
                      int32_t effectif)
{
    if (ressource == RessourceSansNom(genre))
        return;
    if (genre == G::Groupe && NombreComposantesDuGroupe(ressource) == 0)
        return;
    uint64_t diagnostics = 0;
    if (!EstRessourceEligible(c, genre, ressource, diagnostics))
        return;
    if (!CalendrierCompatible(c, genre, ressource, cours))
        return;
    LigneSelection& l = NouvelleLigneSelection();
    l.Genre = genre;
    l.Article = ressource;
    l.Calendrier = RangCalendrierDeRessource(genre, ressource);
    l.EstClasse = genre == G::Classe ? 1 : 0;
    l.SelectionnableInitial = l.Selectionnable = 1;
    l.Compatible = 1;
    // The row of a part starts hidden; it is reached through the rows of its partition and class,
    // created further down when they are missing.
    l.Affichee = genre == G::Partie ? 0 : 1;
    l.Diagnostics = diagnostics;
    l.Besoin = 1;
    l.Disponible = 1;
    if (genre == G::Salle) {
        // The sign carries the result: -1 for a room smaller than the headcount, 1 for one large
        // enough. A room that is too small is still listed.
        if (c.ContexteCours != 3)
            l.Capacite = CapaciteSalle(ressource) < effectif ? -1 : 1;
        if (c.ContexteCours == 0)
            l.Disponible = int32_t(PlacesRestantesSalle(c, ressource, cours));
        if (l.Disponible == 0)
            return;
    }
    const OptionsTypeSelection& o = TableOptionsSelection()[c.Type];
    if (o.ControleMEF != 0 && (genre == G::Classe || genre == G::Partie)) {
        const auto& k = CrochetsDuChoixRessourcesCours();
        std::vector<uint32_t> matieresMEF;
        for (uint32_t n : cours) {
            TCours copie{};
            if (LireCours(n, copie) && k.MatieresMEF)
                k.MatieresMEF(copie.Matiere, matieresMEF);
        }
        // Conformity stays 0 when no course has an MEF subject or the hook is not installed. With
        // CocheMEF on, that 0 is dropped like any other value than 1.
        l.Conformite = matieresMEF.empty() || !k.ConformiteMEF ? 0 : k.ConformiteMEF(ClasseDe(genre, ressource), matieresMEF);
        if (o.CocheMEF != 0 && l.Conformite != 1)
            return;
    }
    const bool plusieurs = genre == G::Professeur && Occurrences(genre, ressource) > 1;
    if (genre != G::Partie) {
        // Positions are multiplied by 100 to leave gaps between names. A teacher with several
        // occurrences gets 150, which falls between position 1 (100) and position 2 (200) whatever
        // its own name.
        l.Tri1 = plusieurs ? 150 : 100 * PositionNom(genre, ressource);
        AjouterLigneSelection();
        return;
    }
    // A part: its own row hidden under its partition's and its class's, the class shown but not choosable.
    const uint32_t classe = ClasseDePartie(ressource);
    const uint32_t partition = PartitionDePartie(ressource);
    // The three keys nest the rows: parts of one class share Tri1, those of one partition also
    // share Tri2, and Tri3 orders them by name. The partition and class rows reuse the same
    // leading keys.
    const int32_t tri1 = 100 * PositionNom(G::Classe, classe);
    const int32_t tri2 = static_cast<int32_t>(XiPositionDeArticle(cadre::Handle(TablePartition), partition, 3));
    l.Tri1 = tri1;
    l.Tri2 = tri2;
    l.Tri3 = PositionNom(G::Partie, ressource);
    // Copied before the next NouvelleLigneSelection, because the parent rows below still need this
    // part's calendar rank and the reference should not be relied on once another row is started.
    const LigneSelection partie = l;
    AjouterLigneSelection();
    // Looked up first because several parts share a partition: the first part creates the row and
    // the following ones find it. The class row below follows the same pattern.
    if (!ChercherLigneSelection(0, partition, true)) {
        LigneSelection& p = NouvelleLigneSelection();
        p.EstPartition = 1;
        p.Article = partition;
        p.Calendrier = partie.Calendrier;
        p.Tri1 = tri1;
        p.Tri2 = tri2;
        p.Compatible = 1;
        AjouterLigneSelection();
    }
    if (!ChercherLigneSelection(G::Classe, classe)) {
        LigneSelection& k = NouvelleLigneSelection();
        k.Genre = G::Classe;
        k.Article = classe;
        k.EstClasse = 1;
        k.Affichee = 1;
        k.Calendrier = partie.Calendrier;
        k.Compatible = 1;
        k.Tri1 = tri1;
        k.AvecSousLignes = 1;
        AjouterLigneSelection();
    }
}

// The councils workgroup: the possible participants of the current council; until the councils land, the
// resources of the genre that are not busy, the nameless one excepted.
void ConstruireLignesConseil(const ContexteSelection& c)
{
    const uint8_t genre = GenreDeTypeSelection(c.Type);
    void* h = genre <= 4 ? TableDeGenreRessource(genre) : nullptr;
    if (h == nullptr)
        return;
    const bool extraitsSeuls = TableOptionsSelection()[c.Type].UniquementExtraits != 0;
    std::vector<uint32_t> ressources;
    {
        // Numbers are collected before any row is built. PositionNom works on this same table, so
        // calling it inside the walk could move the current record that XiSuivant continues from.
        XiPositionGuard garde(h);
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
            const uint32_t r = XiNumeroCourant(h);
            if (r != RessourceSansNom(genre) && (!extraitsSeuls || RessourceCouranteExtraite(genre)) &&
                RessourceUtilisable(genre, NombreDOccurencesRessourceCourante(genre), c))
                ressources.push_back(r);
        }
    }
    for (uint32_t r : ressources) {
        LigneSelection& l = NouvelleLigneSelection();
        l.SelectionnableInitial = l.Selectionnable = l.Affichee = l.Compatible = 1;
        l.Genre = genre;
        l.Article = r;
        l.Tri1 = 100 * PositionNom(genre, r);
        l.Calendrier = RangCalendrierDeRessource(genre, r);
        AjouterLigneSelection();
    }
}

void AjouterLigneAucun(const ContexteSelection& c)
{
    const uint8_t genre = GenreDeTypeSelection(c.Type);
    LigneSelection& l = NouvelleLigneSelection();
    l.Genre = genre;
    l.Article = RessourceSansNom(genre);
    l.SelectionnableInitial = l.Selectionnable = l.Affichee = l.Compatible = 1;
    l.Calendrier = 0;
    l.Besoin = 1;
    // Close to the smallest integer, so this row sorts ahead of every name position, which starts
    // from zero. EstLigneAucun later recognises the row by its calendar rank 0 and the nameless
    // article.
    l.Tri1 = INT32_MIN + 1;
    AjouterLigneSelection();
}

// The rows of the selection in list order, each made current in turn.
template <class F>
void PourChaqueLigneSelectionnee(const std::vector<uint32_t>& selection, F&& routine)
{
    for (uint32_t n : selection)
        if (PositionnerSurLigneListe(int32_t(n)))
            routine(n, *TableLignesSelection());
}

// Brings each row back to the state it was built with. The exclusion functions call it first
// because they only ever remove the right to choose; without it, exclusions from an earlier
// selection would pile up.
void RemettreSelectionnables()
{
    ParcourirLignesSelection([] {
        LigneSelection* l = TableLignesSelection();
        if (l->Selectionnable != l->SelectionnableInitial) {
            l->Selectionnable = l->SelectionnableInitial;
            XiModifier(l);
        }
        return 0;
    });
}

bool EstLigneAucun(const LigneSelection& l) { return l.Calendrier == 0 && l.Article == RessourceSansNom(l.Genre); }

// Every row of `genre` for which `exclue` answers true made unchoosable.
template <class F>
void RendreNonSelectionnables(uint8_t genre, F&& exclue)
{
    ParcourirLignesSelection([&] {
        LigneSelection* l = TableLignesSelection();
        // The predicate runs last, so partition rows, other genres and rows already unchoosable
        // cost no member comparison. Only rows that really change are written back.
        if (l->Genre == genre && l->EstPartition == 0 && l->Selectionnable != 0 && exclue(*l)) {
            l->Selectionnable = 0;
            XiModifier(l);
        }
        return 0;
    });
}

} // namespace choix_cours

// ---- Accepted sets

std::array<uint64_t, NombreTypesSelection>& ContraintesAcceptees()
{
    static std::array<uint64_t, NombreTypesSelection> ensembles{};
    return ensembles;
}

void InitialiserContraintesAcceptees()
{
    ContraintesAcceptees().fill(0);
    for (uint8_t t = 2; t <= 7; ++t)
        ContraintesAcceptees()[t] = ContraintesLibres;
}

// Removes the diagnostics whose feature is switched off in the database: bits 40 and 41 without
// half-board, 37 to 39 with fewer than two sites or no site mode, 33 to 36 when the three weights
// add up to zero.
uint64_t AjusterContraintesAuxParametres(uint64_t ensemble)
{
    const TypeInfosBase& infos = InfosBase();
    if (!infos.MiJournee.AvecDemiPension)
        ensemble &= ~choix_cours::De(40, 41);
    if (infos.ParametresSites.ModeSites == 0 || NombreDeSites() < 2)
        ensemble &= ~choix_cours::De(37, 39);
    if (infos.PoidsPedagogiques[0] + infos.PoidsPedagogiques[1] + infos.PoidsPedagogiques[2] == 0)
        ensemble &= ~choix_cours::De(33, 36);
    return ensemble;
}

// Works in place and only removes bits, so turning a feature back on later does not bring them
// back. ChoisirAvecContraintes rebuilds a set from the defaults.
void AjusterToutesContraintesAcceptees()
{
    for (uint8_t t = 2; t <= 7; ++t)
        ContraintesAcceptees()[t] = AjusterContraintesAuxParametres(ContraintesAcceptees()[t]);
}

uint64_t ContraintesParDefaut(uint8_t type)
{
    return choix_cours::TypeAvecContraintes(type) ? AjusterContraintesAuxParametres(choix_cours::DefautsBruts[type]) : 0;
}

bool LireContraintesAcceptees(TBinaryFormatterWithSize& flux)
{
    // Six types of eight bytes each make the 48. A short read returns false before any set is
    // touched, so the sets in memory stay whole.
    uint8_t octets[48]{};
    if (flux.LireBloc(octets, sizeof octets) != int32_t(sizeof octets))
        return false;
    for (uint8_t t = 2; t <= 7; ++t) {
        uint64_t v = 0;
        // Bytes are stored lowest first, so the loop goes from the last one down and shifts the
        // rest up. The result does not depend on the machine's byte order. Type 3, for example, is
        // read from bytes 8 to 15.
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | octets[(t - 2) * 8 + i];
        ContraintesAcceptees()[t] = v & TypeDiagnostics::MasqueTypes;
    }
    return true;
}

// The exact mirror of LireContraintesAcceptees; the two must change together or saved preferences
// become unreadable. Bit 44, for instance, goes to the sixth byte of its type as 0x10.
bool EcrireContraintesAcceptees(TBinaryFormatterWithSize& flux)
{
    uint8_t octets[48]{};
    for (uint8_t t = 2; t <= 7; ++t)
        for (int i = 0; i < 8; ++i)
            octets[(t - 2) * 8 + i] = uint8_t(ContraintesAcceptees()[t] >> (8 * i));
    return flux.EcrireBloc(octets, sizeof octets) == int32_t(sizeof octets);
}

// Order matters: DisposerLignesContraintes returns indexes into this vector and treats the first
// three as always shown. A new row belongs after them.
const std::vector<LigneContrainte>& LignesContraintes()
{
    static const std::vector<LigneContrainte> lignes = {
        {"CheckBoxVoeux", "FicSelecLegendeVoeux", 2, choix_cours::Bit(2), 0, nullptr},
        {"CheckBoxIndispo", "FicSelecLegendeIndisp", 44, choix_cours::Bit(44), 1, nullptr},
        {"CheckBoxIndispoSouple", "FicSelecLegendeIndispSouple", 30, choix_cours::De(29, 31), 2, nullptr},
        {"CheckBoxMH", "FicSelecLegendeMH", 4, choix_cours::De(4, 11), 3, "DiagFicheCoursJaune"},
        {"CheckBoxPG", "FicSelecLegendePG", 12, choix_cours::Bit(12), 3, "DiagFicheCoursOrangeGaranti"},
        {"CheckBoxDJ", "FicSelecLegendeDJ", 13, choix_cours::Bit(13), 3, "DiagFicheCoursViolet"},
        {"CheckBoxMatiere", "FicSelecLegendeContrainteMatiere", 14, choix_cours::TypesMatieres, 3, "DiagFicheCoursBleuClairIncomp"},
        {"CheckBoxPP", "FicSelecLegendePP", 33, choix_cours::De(33, 36), 3, "DiagFicheCoursVert"},
        {"CheckBoxDP", "FicSelecLegendeDP", 40, choix_cours::De(40, 41), 3, "DiagFicheCoursMarronDemiPension"},
        {"CheckBoxSite", "FicSelecLegendeS", 37, choix_cours::De(37, 39), 3, "DiagFicheCoursRose"},
        {"CheckBoxJEG", "FicSelecLegendeJEG", 54, choix_cours::Bit(54), 3, "DiagFicheCoursOrange"},
    };
    return lignes;
}

uint8_t TagIndisponibiliteSouple(uint8_t type)
{
    // The three possible tags, 29, 30 and 31, all lie in the range covered by the soft
    // unavailability row, so one row serves every type.
    return type == 2 ? 30 : type == 6 ? 31 : 29;
}

// More than a layout query: for a type with constraints it also clears the accepted bits of each
// row it hides, so an option the user cannot see does not stay active. Type 6 has none of the
// later rows in its defaults and keeps just the first three.
std::vector<size_t> DisposerLignesContraintes(uint8_t type)
{
    std::vector<size_t> montrees = {0, 1, 2};
    if (!choix_cours::TypeAvecContraintes(type))
        return montrees;
    const uint64_t defaut = ContraintesParDefaut(type);
    const auto& lignes = LignesContraintes();
    for (size_t i = 3; i < lignes.size(); ++i) {
        if ((defaut & lignes[i].Types) != 0)
            montrees.push_back(i);
        else
            ContraintesAcceptees()[type] &= ~lignes[i].Types;
    }
    return montrees;
}

bool LigneContrainteCochee(uint8_t type, const LigneContrainte& ligne)
{
    // The subject row looks at bits 14 to 19 alone, so a set holding nothing but bits 21 to 28
    // shows it unchecked. For other rows, one accepted bit is enough to check the box.
    const uint64_t types = ligne.Tag == 14 ? choix_cours::De(14, 19) : ligne.Types;
    return choix_cours::TypeAvecContraintes(type) && (ContraintesAcceptees()[type] & types) != 0;
}

bool SansContraintes(uint8_t type)
{
    const uint64_t e = ContraintesAcceptees()[type];
    // False in one case: the set holds all of ContraintesLibres and at least one bit more. A set
    // equal to it, or lacking part of it, gives true.
    return e == ContraintesLibres || (e & ContraintesLibres) != ContraintesLibres;
}

void ChoisirSansContraintes(uint8_t type)
{
    if (choix_cours::TypeAvecContraintes(type))
        ContraintesAcceptees()[type] = ContraintesLibres;
}

void ChoisirAvecContraintes(uint8_t type)
{
    // Goes back to the defaults as trimmed by the current settings; earlier individual choices for
    // this type are lost.
    if (choix_cours::TypeAvecContraintes(type))
        ContraintesAcceptees()[type] = ContraintesParDefaut(type);
}

void BasculerContrainte(uint8_t type, uint8_t tag, bool coche)
{
    if (!choix_cours::TypeAvecContraintes(type))
        return;
    uint64_t types = choix_cours::Bit(tag);
    // For these types one subject tag stands for the whole subject block: tag 14 switches bits 14
    // to 19 and 21 to 28 together. Type 2 and type 6 switch the single bit.
    if ((type == 3 || type == 4 || type == 5 || type == 7) && (choix_cours::TypesMatieres & types) != 0)
        types = choix_cours::TypesMatieres;
    uint64_t& e = ContraintesAcceptees()[type];
    // Checking adds only what the type's trimmed defaults allow, so a disabled feature cannot be
    // accepted this way. Unchecking clears the bits without that filter.
    if (coche)
        e |= types & ContraintesParDefaut(type);
    else
        e &= ~types;
}

// ---- Evaluation

CrochetsChoixRessourcesCours& CrochetsDuChoixRessourcesCours()
{
    static CrochetsChoixRessourcesCours crochets;
    return crochets;
}

void PreparerChoixRessourcesCours(const ContexteSelection& contexte)
{
    choix_cours::Etat().Contexte = contexte;
    // Clearing here is what keeps the cache honest: call this again whenever courses or resources
    // have changed, otherwise eligibility is judged on the old occupancy.
    choix_cours::Etat().Occupations.clear();
}

size_t NombreOccupationsLues() { return choix_cours::Etat().Occupations.size(); }

std::vector<uint32_t> CoursDuContexte(const ContexteSelection& c)
{
    // For type 7 with a group being edited, the courses are those where the group is already in
    // place, and the context's own list is ignored. A group number of 0 falls back to that list.
    if (c.Type != 7 || c.GroupeEdite == 0)
        return c.CoursContexte;
    std::vector<uint32_t> cours;
    ParcourirCoursDeRessourceEnPlace(choix_cours::G::Groupe, c.GroupeEdite, TousStatutsCours, choix_cours::S::Toutes(), DrapeauxRelations{},
                                     [&](const TCoursEnPlace& v) -> int32_t {
                                         // The walk may visit a course more than once, so
                                         // duplicates are dropped here. Callers depend on it, as
                                         // they test whether exactly one course remains.
                                         if (std::find(cours.begin(), cours.end(), v.Cours) == cours.end())
                                             cours.push_back(v.Cours);
                                         return 0;
                                     });
    return cours;
}

// Fills the weeks over which the resource will be judged. It returns false only when the sole
// course cannot be read, and the caller must then not use the weeks.
bool SemainesUtilisables(const ContexteSelection& c, uint8_t genre, uint32_t ressource, choix_cours::S& semaines)
{
    const std::vector<uint32_t> cours = CoursDuContexte(c);
    if (genre == choix_cours::G::Groupe || genre == choix_cours::G::Classe || genre == choix_cours::G::Partie) {
        semaines = SemainesCalendrierRessource(genre, ressource);
    } else if (cours.size() == 1) {
        TCours k{};
        if (!LireCours(cours[0], k))
            return false;
        semaines = choix_cours::SemainesDuCours(k) & SemainesCourantes();
    } else {
        semaines = SemainesCourantes();
    }
    // With one course and a grid resource that exists once, the choice is narrowed to the weeks
    // that resource spends in the course. If it spends none there, the weeks are left as they
    // were.
    if (cours.size() == 1 && c.GenreGrille <= choix_cours::G::Salle && choix_cours::Occurrences(c.GenreGrille, c.RessourceGrille) == 1) {
        const choix_cours::S partagees = choix_cours::SemainesDejaDansCours(c.GenreGrille, c.RessourceGrille, cours[0], choix_cours::S::Toutes());
        if (!partagees.EstVide())
            semaines = semaines & partagees;
    }
    // True when the set covers all weeks, meaning nothing has narrowed it; it is then cut down to
    // the school year.
    if (choix_cours::S::Toutes() - semaines == choix_cours::S::Vide())
        semaines = semaines & SemainesDeLAnneeScolaire();
    return true;
}

bool RessourceConvientAuCours(const ContexteSelection& c, uint8_t genre, uint32_t ressource, uint32_t cours,
                              const choix_cours::S& semaines, bool seul, uint64_t& diagnostics)
{
    diagnostics = 0;
    TCours k{};
    if (!LireCours(cours, k))
        return false;
    // Courses whose status is not teaching take any resource, without an occupancy test and with
    // no diagnostics.
    if (k.StatutCours != StatutCours::Enseignement)
        return true;
    const uint32_t occurrences = choix_cours::Occurrences(genre, ressource);
    if (k.Parente != ParenteCours::Simple && genre == choix_cours::G::Professeur && occurrences > 1)
        return false;
    // An unplaced course has no place to compare with the occupancy, so the question is merely
    // whether the resource, or a component of a group, is already in it. With several occurrences,
    // one left unused is enough.
    if (!choix_cours::EstPlace(k)) {
        const choix_cours::S w = semaines & choix_cours::SemainesDuCours(k);
        if (occurrences > 1)
            return NombreOccurrencesRessourceDansCours(genre, ressource, cours, false, w) < occurrences;
        if (!choix_cours::SemainesDejaDansCours(genre, ressource, cours, w).EstVide())
            return false;
        if (genre == choix_cours::G::Groupe)
            for (const auto& [g, r] : choix_cours::Composantes(ressource))
                if (!choix_cours::SemainesDejaDansCours(g, r, cours, w).EstVide())
                    return false;
        return true;
    }
    // The full constraint test is run when the course is alone, or for a room that has several
    // occurrences or belongs to a room group. Otherwise, or without a constraint set, only
    // occupancy is looked at and the diagnostics stay 0.
    const bool alone = seul || (genre == choix_cours::G::Salle && (occurrences > 1 || GroupeDeSallesDeSalle(ressource) != 0));
    auto& jeu = ContextePlacement().JeuNormal;
    if (alone && jeu) {
        // Already in the course over every week: it takes it already.
        const choix_cours::S libres = (semaines & choix_cours::SemainesDuCours(k)) - choix_cours::SemainesDejaDansCours(genre, ressource, cours, semaines);
        if (libres.EstVide())
            return false;
        TCours* t = TableCoursCourante();
        XiPositionGuard garde(t);
        // The course is made the current record before the constraint test, and the guard's scope
        // covers both. Moving the test out of this block would run it against another course.
        if (!XiLireArticle(t, cours))
            return false;
        TypeDiagnostics types;
        const bool bloquante = jeu->RessourceBloquante(genre, ressource, types, libres, 0, false);
        if (bloquante)
            return false;
        // Filled only for a resource that does not block. The remaining constraints are not a
        // refusal yet; EstRessourceEligible compares them with the accepted set.
        diagnostics = types.Mot();
        return true;
    }
    return choix_cours::RessourceLibreAuCours(c, genre, ressource, k, cours, semaines);
}

bool EstRessourceEligible(uint8_t genre, uint32_t ressource, uint64_t& diagnostics)
{
    return EstRessourceEligible(choix_cours::Etat().Contexte, genre, ressource, diagnostics);
}

bool EstRessourceEligible(const ContexteSelection& c, uint8_t genre, uint32_t ressource, uint64_t& diagnostics)
{
    diagnostics = 0;
    if (!c.NonDesignePermis && choix_cours::EstNonDesigne(genre, ressource))
        return false;
    const OptionsTypeSelection& o = TableOptionsSelection()[c.Type];
    bool eligible = true;
    if (c.Type == 7) {
        const std::vector<uint32_t> cours = CoursDuContexte(c);
        for (uint32_t k : cours) {
            uint64_t d = 0;
            // In type 7 the resource must suit every course, each over its own calendar, and the
            // first refusal ends the search. The diagnostics of all courses are merged before
            // being compared with the accepted set.
            if (!RessourceConvientAuCours(c, genre, ressource, k, SemainesCalendrierRessource(genre, ressource), true, d))
                return false;
            diagnostics |= d;
        }
        eligible = choix_cours::Accepte(c.Type, diagnostics);
    } else if (c.ContexteCours == 0) {
        choix_cours::S semaines;
        if (!SemainesUtilisables(c, genre, ressource, semaines))
            return false;
        // With no usable week or no course in the context there is nothing to contradict the
        // choice, and the resource stays eligible with empty diagnostics.
        if (!semaines.EstVide() && !c.CoursContexte.empty()) {
            std::vector<uint32_t> cours = c.CoursContexte;
            // Courses that the grid's resource does not attend during these weeks are dropped, so
            // they neither help nor harm. This also changes whether the next loop sees a single
            // course and runs the full test.
            if (c.GenreGrille <= choix_cours::G::Salle)
                std::erase_if(cours, [&](uint32_t k) {
                    return choix_cours::SemainesDejaDansCours(c.GenreGrille, c.RessourceGrille, k, semaines).EstVide();
                });
            size_t conviennent = 0;
            for (uint32_t k : cours) {
                uint64_t d = 0;
                if (RessourceConvientAuCours(c, genre, ressource, k, semaines, cours.size() == 1, d)) {
                    ++conviennent;
                    diagnostics |= d;
                }
            }
            // Only fitting courses add diagnostics, but their union must be accepted. If 2 of 3
            // courses fit, the resource passes normally and fails when LibreTotalement is set.
            eligible = choix_cours::Accepte(c.Type, diagnostics) &&
                       (o.LibreTotalement != 0 ? conviennent == cours.size() : conviennent > 0);
        }
    } else if (c.ContexteCours == 1 || c.ContexteCours == 3 || c.ContexteCours == 4) {
        eligible = !choix_cours::DejaRetenue(c, genre, ressource);
    }
    // The extraction filter comes last and can only refuse. Teachers with several occurrences
    // escape it when RechercheLibre is on, so they remain available outside the extracted set.
    if (eligible && o.UniquementExtraits != 0)
        eligible = RessourceExtraite(genre, ressource) ||
                   (o.RechercheLibre != 0 && genre == choix_cours::G::Professeur && choix_cours::Occurrences(genre, ressource) > 1);
    return eligible;
}

// Returns how many pupils still need seats, never below zero. Context 3 needs none.
int32_t EffectifNecessaire(const ContexteSelection& c)
{
    if (c.ContexteCours == 3)
        return 0;
    if (c.ContexteCours == 1) {
        // A course being created has one balance: a class of 28 and a part of 12 with a room for
        // 30 leave 10. The room in SalleCreation is not deducted, so the result is what its
        // replacement must hold.
        int64_t total = 0;
        for (const auto& [g, r] : c.RessourcesContexte) {
            if (g == choix_cours::G::Groupe || g == choix_cours::G::Classe || g == choix_cours::G::Partie)
                total += EffectifRessource(g, r);
            else if (g == choix_cours::G::Salle && r != c.SalleCreation)
                total -= CapaciteSalle(r);
        }
        return int32_t(std::max<int64_t>(0, total));
    }
    int64_t meilleur = 0;
    for (uint32_t k : c.CoursContexte) {
        TCours copie{};
        if (!LireCours(k, copie))
            continue;
        if (c.GenreGrille <= choix_cours::G::Salle && choix_cours::SemainesDejaDansCours(c.GenreGrille, c.RessourceGrille, k, choix_cours::S::Toutes()).EstVide())
            continue;
        int64_t total = 0;
        // A room of capacity zero makes its course's need zero, whatever the pupils, instead of
        // leaving the whole headcount to be seated.
        bool capaciteNulle = false;
        ParcourirRessourcesDuCours(
            k,
            [&](const TVisiteRessource& v) -> int32_t {
                if (v.Genre == choix_cours::G::Classe || v.Genre == choix_cours::G::Partie)
                    total += EffectifRessource(v.Genre, v.Ressource);
                else if (v.Genre == choix_cours::G::Salle && !(c.GenreGrille == choix_cours::G::Salle && c.RessourceGrille == v.Ressource)) {
                    const int32_t capacite = CapaciteSalle(v.Ressource);
                    if (capacite == 0)
                        capaciteNulle = true;
                    total -= capacite;
                }
                return 0;
            },
            nullptr, choix_cours::SemainesDuCours(copie), true, false);
        // The largest need over the courses is kept, because one room has to suit each of them:
        // needs of 10 and 24 give 24.
        meilleur = std::max(meilleur, capaciteNulle ? 0 : total);
    }
    return int32_t(std::max<int64_t>(0, meilleur));
}

bool AvecDiagnosticChoix(const ContexteSelection& c)
{
    // For a single course, diagnostics make sense only once it is placed, so its state decides
    // here and the type is not looked at. In the other cases they are limited to type 7.
    if (c.PourCours && c.GroupeDeTravail != 7 && c.CoursContexte.size() == 1) {
        TCours k{};
        if (!LireCours(c.CoursContexte.front(), k))
            return false;
        return c.ContexteCours != 1 && c.ContexteCours != 3 && StatutCoursDe(c.CoursContexte.front()) == 0 &&
               (k.Etat == EtatCours::Impose || k.Etat == EtatCours::ToujoursPose || k.Etat == EtatCours::Pose);
    }
    return c.Type == 7;
}

void CalculerOptionsMEF(const ContexteSelection& c)
{
    auto& options = TableOptionsSelection();
    // Cleared before the conditions below, so that each early return leaves the controls off
    // instead of keeping those of the previous context.
    for (uint8_t t : {uint8_t(1), uint8_t(4), uint8_t(5)})
        options[t].ControleMEF = options[t].ControleMEFActif = 0;
    const auto& k = CrochetsDuChoixRessourcesCours();
    if (!InfosBase().ConformiteMEF || !c.PourCours || c.ContexteCours == 3 || !k.MEFDisponibles || !k.MEFDisponibles())
        return;
    bool avecMatiere = false, avecClasse = false, toutesAvecMEF = true;
    auto classe = [&](uint8_t g, uint32_t r) {
        const uint32_t cl = choix_cours::ClasseDe(g, r);
        if (cl == 0)
            return;
        avecClasse = true;
        // A single class without MEF is enough to make the control of type 1 inactive while it
        // stays present: ControleMEF follows avecClasse, ControleMEFActif needs all the classes.
        if (!k.ClasseAvecMEF || !k.ClasseAvecMEF(cl))
            toutesAvecMEF = false;
    };
    if (c.ContexteCours == 1 || c.ContexteCours == 4) {
        for (const auto& [g, r] : c.RessourcesContexte)
            classe(g, r);
    }
    for (uint32_t n : c.CoursContexte) {
        TCours copie{};
        if (!LireCours(n, copie))
            continue;
        if (copie.Matiere != MatiereSansNom())
            avecMatiere = true;
        if (c.ContexteCours == 0)
            ParcourirRessourcesDuCours(
                n,
                [&](const TVisiteRessource& v) -> int32_t {
                    classe(v.Genre, v.Ressource);
                    return 0;
                },
                nullptr, choix_cours::SemainesDuCours(copie), true, false);
    }
    for (uint8_t t : {uint8_t(4), uint8_t(5)})
        options[t].ControleMEF = options[t].ControleMEFActif = avecMatiere ? 1 : 0;
    options[1].ControleMEF = avecClasse ? 1 : 0;
    options[1].ControleMEFActif = avecClasse && toutesAvecMEF ? 1 : 0;
}

void ConstruireLignesCours(const ContexteSelection& c)
{
    if (TableLignesSelection() == nullptr)
        return;
    // Must precede the evaluation: the rows are judged with the occupancy cache that this call
    // empties.
    PreparerChoixRessourcesCours(c);
    if (c.GroupeDeTravail == 7) {
        choix_cours::ConstruireLignesConseil(c);
    } else {
        const uint8_t genre = GenreDeTypeSelection(c.Type);
        void* h = genre <= 4 ? TableDeGenreRessource(genre) : nullptr;
        if (h == nullptr)
            return;
        const std::vector<uint32_t> cours = CoursDuContexte(c);
        // Computed once for the whole list, since it depends on the context and not on the room,
        // and it reads every course.
        const int32_t effectif = genre == choix_cours::G::Salle ? EffectifNecessaire(c) : 0;
        std::vector<uint32_t> ressources;
        {
            XiPositionGuard garde(h);
            // As for the council, the numbers are copied before evaluation, which reads this same
            // table and would disturb the walk.
            for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
                ressources.push_back(XiNumeroCourant(h));
        }
        for (uint32_t r : ressources)
            choix_cours::EvaluerRessource(c, genre, r, cours, effectif);
    }
    if (c.AvecLigneAucun)
        choix_cours::AjouterLigneAucun(c);
}

// ---- Exclusions

std::vector<uint32_t> ExclurePartiesIncompatibles(const std::vector<uint32_t>& selection)
{
    choix_cours::RemettreSelectionnables();
    std::vector<uint32_t> gardees;
    std::vector<uint32_t> parties;
    choix_cours::PourChaqueLigneSelectionnee(selection, [&](uint32_t n, const LigneSelection& l) {
        if (l.EstPartition != 0 && selection.size() > 1)
            return;
        gardees.push_back(n);
        if (l.Genre == choix_cours::G::Partie && l.EstPartition == 0 && !choix_cours::EstLigneAucun(l))
            parties.push_back(l.Article);
    });
    for (uint32_t partie : parties)
        choix_cours::RendreNonSelectionnables(choix_cours::G::Partie, [&](const LigneSelection& l) {
            return l.Article != partie && RessourcesPartagentMembres(choix_cours::G::Partie, partie, choix_cours::G::Partie, l.Article);
        });
    return gardees;
}

void ExclureGroupesIncompatibles(const std::vector<uint32_t>& selection)
{
    choix_cours::RemettreSelectionnables();
    std::vector<uint32_t> groupes;
    choix_cours::PourChaqueLigneSelectionnee(selection, [&](uint32_t, const LigneSelection& l) {
        if (l.Genre == choix_cours::G::Groupe && !choix_cours::EstLigneAucun(l))
            groupes.push_back(l.Article);
    });
    for (uint32_t groupe : groupes) {
        // Read once per selected group, outside the row loop, as the components of each listed
        // group are already fetched for every comparison.
        const auto composantes = choix_cours::Composantes(groupe);
        choix_cours::RendreNonSelectionnables(choix_cours::G::Groupe, [&](const LigneSelection& l) {
            if (l.Article == groupe)
                return false;
            for (const auto& [g, r] : choix_cours::Composantes(l.Article))
                for (const auto& [g2, r2] : composantes)
                    if (RessourcesPartagentMembres(g, r, g2, r2))
                        return true;
            return false;
        });
    }
}

void ExclureSallesSansPlace(const std::vector<uint32_t>& selection)
{
    choix_cours::RemettreSelectionnables();
    // The need of the selected rooms, gathered under their room group (or the room itself).
    std::map<uint32_t, int32_t> besoins;
    std::vector<uint32_t> choisies;
    choix_cours::PourChaqueLigneSelectionnee(selection, [&](uint32_t, const LigneSelection& l) {
        if (l.Genre != choix_cours::G::Salle || choix_cours::EstLigneAucun(l))
            return;
        const uint32_t groupe = GroupeDeSallesDeSalle(l.Article);
        // Rooms of one group draw on the same stock, so their needs are added under the group's
        // number; a room without a group uses its own.
        besoins[groupe != 0 ? groupe : l.Article] += l.Besoin;
        choisies.push_back(l.Article);
    });
    if (besoins.empty())
        return;
    // Collected in a first pass because the row of the room group, which holds the available
    // places, may come after the rows of its rooms.
    std::map<uint32_t, int32_t> places;
    ParcourirLignesSelection([&] {
        const LigneSelection* l = TableLignesSelection();
        if (l->Genre == choix_cours::G::Salle)
            places[l->Article] = l->Disponible;
        return 0;
    });
    ParcourirLignesSelection([&] {
        LigneSelection* l = TableLignesSelection();
        if (l->Genre != choix_cours::G::Salle || std::find(choisies.begin(), choisies.end(), l->Article) != choisies.end())
            return 0;
        const uint32_t groupe = GroupeDeSallesDeSalle(l->Article);
        // A room on its own with a single occurrence shares no stock, so selecting other rooms
        // cannot exhaust it.
        if (groupe == 0 && choix_cours::Occurrences(choix_cours::G::Salle, l->Article) <= 1)
            return 0;
        const uint32_t cle = groupe != 0 ? groupe : l->Article;
        const auto b = besoins.find(cle);
        if (b == besoins.end() || b->second == 0)
            return 0;
        const auto p = places.find(cle);
        const int32_t disponibles = p != places.end() ? p->second : l->Disponible;
        // The row must fit on top of what is already chosen. With a need of 2 selected and 1 more
        // for this row, 3 places leave it choosable and 2 do not.
        if (disponibles < b->second + l->Besoin && l->Selectionnable != 0) {
            l->Selectionnable = 0;
            XiModifier(l);
        }
        return 0;
    });
}

void InscrireChoixRessourcesCours()
{
    VOK_UNITE_INSCRITE();
    InitialiserContraintesAcceptees();
    CrochetsLignesSelection& lignes = CrochetsDesLignesSelection();
    lignes.PreparerChoixCours = PreparerChoixRessourcesCours;
    lignes.ConstruireLignesCours = ConstruireLignesCours;
    // The lambda picks the overload without a context, which uses the one saved by
    // PreparerChoixRessourcesCours; the overloaded name alone would be ambiguous to a reader.
    lignes.EstRessourceEligible = [](uint8_t genre, uint32_t ressource, uint64_t& diagnostics) {
        return EstRessourceEligible(genre, ressource, diagnostics);
    };
    InscrireProprietairePreferences(ItemPreferences::ReglagesSelection,
                                    {LireContraintesAcceptees, EcrireContraintesAcceptees,
                                     [](bool) { InitialiserContraintesAcceptees(); }});
}

uint32_t OccurrencesLibresRessource(uint8_t genre, uint32_t ressource, const ContexteCours& contexte)
{
    const uint32_t total = NombreDOccurencesRessource(genre, ressource);
    const TNoeudContexte* n = ChercherNoeudDeRessource(genre, ressource, contexte.Noeuds);
    const uint32_t utilisees = n ? n->Occurrences : 0;
    // The comparison protects the unsigned subtraction: with 2 occurrences and 3 used, the result
    // is 0 and not a huge number.
    return total > utilisees ? total - utilisees : 0;
}

// False when the group itself is in the context, or when its components all belong to one group
// there. The test goes one way: {A, B} is tied to a context group {A, B, C}, but {A, B, C} is not
// tied to {A, B}.
bool GroupeSansLienAvecContexte(uint32_t groupe, const ContexteCours& contexte)
{
    auto composantes = [](uint32_t g) {
        std::vector<std::pair<uint8_t, uint32_t>> liste;
        ParcourirComposantesDuGroupe(
            g,
            [&](const TVisiteRessource& v) {
                liste.emplace_back(v.Genre, v.Ressource);
                return false;
            },
            nullptr);
        return liste;
    };
    const auto siennes = composantes(groupe);
    for (const TNoeudContexte* n = contexte.Noeuds; n; n = n->Suivant) {
        if (n->Genre != GenreNoeud::Groupe || n->Ressource == 0)
            continue;
        if (n->Ressource == groupe)
            return false;
        // A group whose components are all in a group of the context is tied to it.
        const auto autres = composantes(n->Ressource);
        // The emptiness test is needed because all_of is true for an empty list; without it a
        // group with no components would be tied to any group of the context.
        if (!siennes.empty() && std::all_of(siennes.begin(), siennes.end(), [&](const auto& c) {
                return std::find(autres.begin(), autres.end(), c) != autres.end();
            }))
            return false;
    }
    return true;
}

// Judges the current course of the course table, so the caller must position it first. With no
// current course, or one not placed, the answer is false and the diagnostics are 0.
bool RessourceIndisponiblePourCours(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                    bool strict, uint64_t& diagnostics)
{
    diagnostics = 0;
    const TCours* h = TableCoursCourante();
    if (!h || !CoursEstPlace(*h))
        return false;
    // The hook, when installed, decides alone and fills the diagnostics. Without it the answer is
    // the reverse of plain availability and the diagnostics stay 0.
    if (const auto& bloquante = CrochetsDuRemplacementRessource().RessourceBloquante)
        return bloquante(genre, ressource, semaines, 0, diagnostics);
    (void)strict;
    return !RessourceDisponiblePourCours(genre, ressource, semaines, true);
}
