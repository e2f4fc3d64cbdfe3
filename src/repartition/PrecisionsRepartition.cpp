/*
 * Checks and repairs the precisions of a course, the records that keep a teacher relation from a
 * class, group or part or give it a room. The simpler tests count precisions, relations and
 * lessons, while the costly ones redistribute a temporary copy of the father and compare the
 * resulting lessons with the real ones. When a lesson or its students change, the code rewrites
 * the father's precisions to follow, then refreshes the flag saying that the lessons depart from
 * them and calls the window's hooks. Much of it works on the current course, a shared state, so
 * entry points that move it restore it through a guard. The last function plugs these tests into
 * the hooks other modules call.
 */
#include "repartition/PrecisionsRepartition.h"
#include "model/courses/LectureCours.h"

#include "courses/EtatsSuppressionCours.h"
#include "courses/ModesPrecisions.h"
#include "courses/SeancesCoursComplexe.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "lists/LignesListe.h"
#include "lists/WinExtra.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/AnnulationRepartition.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {


// The course made current again on leaving.
class CoursRemisCourant {
public:
    CoursRemisCourant() : FCours(CoursCourant()) {}
    ~CoursRemisCourant()
    {
        // With no course current at the start there is nothing to restore, and the current course
        // stays wherever the work left it.
        if (FCours != 0)
            ChercherCours(FCours);
    }
    // A copied guard would make the course current a second time, at the end of its own scope.
    CoursRemisCourant(const CoursRemisCourant&) = delete;
    CoursRemisCourant& operator=(const CoursRemisCourant&) = delete;

private:
    uint32_t FCours;
};

// One relation copied out by value, so a list of them can be filtered and counted after the
// current record has moved on.
struct TRelationLue {
    uint32_t Numero = 0;
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
};

std::vector<TRelationLue> RelationsLues(uint32_t cours)
{
    std::vector<TRelationLue> lues;
    for (uint32_t r : RelationsDuCours(cours)) {
        TRelationLue l;
        l.Numero = r;
        GenreEtRessourceDeRelation(r, l.Genre, l.Ressource);
        lues.push_back(l);
    }
    return lues;
}

// The order of the relations is kept, so the first teacher stays first in the filtered list.
std::vector<TRelationLue> DeGenre(const std::vector<TRelationLue>& relations, uint8_t genre)
{
    std::vector<TRelationLue> r;
    for (const TRelationLue& l : relations)
        if (l.Genre == genre)
            r.push_back(l);
    return r;
}

// Counts relations, not distinct resources: a room the course holds twice gives 2, which the room
// tests compare with the number of precisions or lessons.
uint32_t NombreRelationsDe(const std::vector<TRelationLue>& relations, uint8_t genre, uint32_t ressource)
{
    return uint32_t(std::count_if(relations.begin(), relations.end(),
                                  [&](const TRelationLue& l) { return l.Genre == genre && l.Ressource == ressource; }));
}

// The precisions of one teacher relation on one resource (excluding it, or for a room giving it).
uint32_t NombrePrecisions(uint32_t relation, uint8_t genre, uint32_t ressource)
{
    uint32_t n = 0;
    ParcourirPrecisionsDeRelation(relation, [&] {
        const TPrecision* p = PrecisionCourante();
        if (p->GenreRessource == genre && p->Ressource == ressource)
            ++n;
        return false;
    });
    return n;
}

void SupprimerPrecisionsDeRelation(uint32_t relation, uint8_t genre, uint32_t ressource)
{
    // The numbers are collected first and the records deleted after the walk, so nothing is
    // removed from under the walk itself.
    std::vector<uint32_t> aSupprimer;
    ParcourirPrecisionsDeRelation(relation, [&] {
        const TPrecision* p = PrecisionCourante();
        if (p->GenreRessource == genre && p->Ressource == ressource)
            aSupprimer.push_back(NumeroPrecisionCourante());
        return false;
    });
    for (uint32_t p : aSupprimer)
        SupprimerPrecision(p);
}

// The teacher relations of the course that no precision keeps from the resource.
std::vector<TRelationLue> ProfesseursServant(const std::vector<TRelationLue>& profs, uint8_t genre, uint32_t ressource)
{
    std::vector<TRelationLue> r;
    for (const TRelationLue& p : profs)
        if (NombrePrecisions(p.Numero, genre, ressource) == 0)
            r.push_back(p);
    return r;
}

bool FilsTientRessource(uint32_t fils, uint8_t genre, uint32_t ressource)
{
    return NombreRelationsDe(RelationsLues(fils), genre, ressource) > 0;
}

// The mode a father was distributed by: the window keeps it as its real mode beside "Personnalisé".
uint8_t ModeEffectif(const TCours& c)
{
    // The real mode counts only when it is set and is not itself "Personnalisé". Otherwise the
    // stored mode is returned, and a personalised father without a real mode keeps a mode for
    // which no lesson is expected.
    if (c.ModeRepartition == ModePrecision::Personnalise && c.ModeRepartitionReel != 0 &&
        c.ModeRepartitionReel != ModePrecision::Personnalise)
        return c.ModeRepartitionReel;
    return c.ModeRepartition;
}

// Precisions and reference lessons are read on the father, so a son is replaced by its father. A
// course that cannot be read, is not a son or has no father number stands for itself.
uint32_t PereOuCours(uint32_t cours)
{
    if (TCours t{}; LireCours(cours, t) && t.Parente == ParenteCours::Fils && t.CoursPere != 0)
        return t.CoursPere;
    return cours;
}

// ---- Lessons compared by their key: first teacher, place, length, week kind, alternation
using TCleSeance = std::tuple<uint32_t, uint32_t, uint32_t, uint8_t, uint32_t>;
using TRessourcesSeance = std::array<std::vector<uint32_t>, 5>;

// Builds a map so that two courses compare equal whatever order their sons are listed in. The
// table must be open, as the callers check before.
std::map<TCleSeance, TRessourcesSeance> SeancesDe(uint32_t pere, const std::vector<uint32_t>& groupesDuPere)
{
    std::map<TCleSeance, TRessourcesSeance> seances;
    TCours* t = TableCoursCourante();
    for (uint32_t fils : ListerCoursFils(pere)) {
        const std::vector<TRelationLue> relations = RelationsLues(fils);
        const auto prof = std::find_if(relations.begin(), relations.end(),
                                       [](const TRelationLue& l) { return l.Genre == GenreRessource::Professeur; });
        // A lesson without a teacher has no key and is left out of the comparison, as is one whose
        // record cannot be read.
        if (prof == relations.end() || !XiLireArticle(t, fils))
            continue;
        const uint32_t place = t->Place, duree = t->Duree, alternance = t->Alternance;
        const uint8_t periode = t->Periode;
        const TCleSeance cle{prof->Ressource, place, duree, periode, alternance};
        // Two lessons with the same key count as one, and the first listed gives the resources.
        if (seances.count(cle))
            continue;
        TRessourcesSeance r;
        for (const TRelationLue& l : relations) {
            // The array has one list for each kind from 0 to 4; a higher kind would index past its
            // end.
            if (l.Genre >= 5)
                continue;
            // A group the father does not hold is ignored, so its presence in a lesson alone makes
            // no difference between the two sides.
            if (l.Genre == GenreRessource::Groupe &&
                std::find(groupesDuPere.begin(), groupesDuPere.end(), l.Ressource) == groupesDuPere.end())
                continue;
            r[l.Genre].push_back(l.Ressource);
        }
        // Sorted so that the same resources attached in another order still compare equal.
        for (auto& v : r)
            std::sort(v.begin(), v.end());
        seances.emplace(cle, std::move(r));
    }
    return seances;
}

// The working copy of a father: extracted, simple, without lessons, in the reference's week kind and mode,
// with its precisions; 0 when the copy failed.
uint32_t CopieDeTravail(uint32_t reference, const TCours& lu)
{
    TCours* t = TableCoursCourante();
    if (!t || !ChercherCours(reference))
        return 0;
    bool fait = false;
    CopierCoursSurSemaines(std::nullopt, TypeDomaineHebdomadaire::Toutes(), false, fait, false);
    // The copy is expected to be the current course now. No current course, or still the
    // reference, means that no copy was made, and stopping here keeps the reference from being
    // altered below.
    const uint32_t copie = CoursCourant();
    if (copie == 0 || copie == reference)
        return 0;
    // The sons that came with the copy go first, so the lessons found later come from the trial
    // alone.
    for (uint32_t fils : ListerCoursFils(copie))
        SupprimerCours(fils);
    // The copy becomes a simple course that can be distributed afresh. It takes the effective mode
    // rather than "Personnalisé", because the trial must apply the rule the father was distributed
    // by.
    ModifierArticleLu(t, copie, [&lu](TCours& c) {
        c.Parente = ParenteCours::Simple;
        c.Periode = lu.Periode;
        c.ModeRepartition = ModeEffectif(lu);
        c.ModeRepartitionReel = 0;
        c.EstExtrait = 1;
    });
    return copie;
}

// A trial on a working copy: the copy, its lessons and what the trial made are deleted again, whatever it
// answers.
bool EssaiSurCopie(uint32_t copie, const TCreationsRepartition& avant, const std::function<bool()>& essai)
{
    bool resultat = false;
    try {
        resultat = essai();
    } catch (const std::exception&) {
        // A standard exception counts as a failed trial, so the deletions below still run.
        resultat = false;
    }
    // The copy goes first with its dependants, if it still exists; the second survey then finds
    // what else the trial left behind.
    if (ChercherCours(copie))
        SupprimerCoursEtDependances();
    SupprimerCreationsRepartition(avant.Nouveaux(TCreationsRepartition::Releve()));
    return resultat;
}

} // namespace

// Tells whether a resource of the current course is left without its share. A father is judged by
// its lessons, another course by its precisions. `tous` asks for the stricter student test: a
// class needs at least one serving teacher, a group or part exactly one. With three teachers of
// whom one is excluded from a group, two serve it: the answer is false without `tous` and true
// with it.
bool RessourceNonServie(uint8_t genre, uint32_t ressource, bool tous)
{
    const uint32_t cours = CoursCourant();
    TCours* t = TableCoursCourante();
    if (!t || cours == 0 || !XiLireArticle(t, cours))
        return false;
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(cours);
    if (t->Parente == ParenteCours::Pere) {
        const std::vector<uint32_t> fils = ListerCoursFils(cours);
        // Rooms are counted because a course can hold the same one several times: held twice by
        // the father and once among the lessons, 1 < 2 and the room is not served.
        if (genre == GenreRessource::Salle) {
            uint32_t dansSeances = 0;
            for (uint32_t f : fils)
                dansSeances += NombreRelationsDe(RelationsLues(f), genre, ressource);
            return dansSeances < NombreRelationsDe(relations, genre, ressource);
        }
        // For the other kinds one lesson holding the resource is enough; a father without sons
        // serves nothing.
        return std::none_of(fils.begin(), fils.end(), [&](uint32_t f) { return FilsTientRessource(f, genre, ressource); });
    }
    const std::vector<TRelationLue> profs = DeGenre(relations, GenreRessource::Professeur);
    if (genre == GenreRessource::Salle) {
        uint32_t precisions = 0;
        for (const TRelationLue& p : profs)
            precisions += NombrePrecisions(p.Numero, genre, ressource);
        // A room precision gives the room, so the total over the teachers must equal the number of
        // relations. For a room held twice, one precision or three both answer true.
        return precisions != NombreRelationsDe(relations, genre, ressource);
    }
    if (genre == GenreRessource::Professeur)
        return false;
    // The resource is lost only when each teacher is excluded from it. A course without teachers
    // also answers true, as the test over an empty list holds.
    if (!tous) {
        return std::all_of(profs.begin(), profs.end(),
                           [&](const TRelationLue& p) { return NombrePrecisions(p.Numero, genre, ressource) != 0; });
    }
    const size_t servant = ProfesseursServant(profs, genre, ressource).size();
    return genre == GenreRessource::Classe ? servant == 0 : servant != 1;
}

bool CoursAvecRessourceNonServie(bool avecSalles)
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return false;
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(cours);
    // With fewer than two teachers there is no sharing out to check.
    if (DeGenre(relations, GenreRessource::Professeur).size() < 2)
        return false;
    for (const TRelationLue& l : relations) {
        if (l.Genre == GenreRessource::Professeur || l.Genre >= 5 || (l.Genre == GenreRessource::Salle && !avecSalles))
            continue;
        // The test reads the current course, so the course is made current again before each one.
        ChercherCours(cours);
        if (RessourceNonServie(l.Genre, l.Ressource, false))
            return true;
    }
    return false;
}

// `ressources` is both input and output: it brings the resources to examine and leaves with those
// in contradiction, which stay listed even after a repair. With no current course or fewer than
// two teachers the answer is true and the lists are left as received.
bool PrecisionsCompatibles(RessourcesParGenre& ressources, bool reparer)
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return true;
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(cours);
    const std::vector<TRelationLue> profs = DeGenre(relations, GenreRessource::Professeur);
    if (profs.size() < 2)
        return true;
    std::array<std::vector<uint32_t>, 5> contradictions;
    bool compatible = true;
    for (uint8_t genre = GenreRessource::Groupe; genre <= GenreRessource::Salle; ++genre) {
        const TListeCardinaux& liste = ressources.Listes[genre];
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            const uint32_t r = liste.Elements[i];
            bool contredit = false;
            if (genre == GenreRessource::Salle) {
                uint32_t donnee = 0;
                for (const TRelationLue& p : profs)
                    if (NombrePrecisions(p.Numero, genre, r) != 0)
                        ++donnee;
                // More teachers are given the room than the course has relations to it: two
                // teachers for one relation make 1 < 2, a contradiction.
                contredit = NombreRelationsDe(relations, genre, r) < donnee;
            } else {
                // Students contradict the precisions when more than one teacher still serves them.
                // For a class this counts only if the course holds the class itself.
                contredit = ProfesseursServant(profs, genre, r).size() > 1;
                if (contredit && genre == GenreRessource::Classe)
                    contredit = NombreRelationsDe(relations, genre, r) > 0;
            }
            if (!contredit)
                continue;
            contradictions[genre].push_back(r);
            // A shared class is reported in the lists but does not by itself make the precisions
            // incompatible, so it triggers no repair alone.
            if (genre != GenreRessource::Classe)
                compatible = false;
        }
    }
    // The contradictions were gathered apart because the lists were still being read; now they
    // replace the contents, including the list of kind 0, which was not examined.
    for (uint8_t genre = 0; genre < 5; ++genre) {
        ReinitialiserListeCardinaux(ressources.Listes[genre]);
        for (uint32_t r : contradictions[genre])
            AjouterDansListeTrieeSansDoublon(r, ressources.Listes[genre]);
    }
    if (compatible || !reparer)
        return compatible;
    // Repairing a room drops its precisions for the whole course instead of choosing which teacher
    // keeps it.
    for (uint32_t salle : contradictions[GenreRessource::Salle])
        SupprimerPrecisionsDeRessourceDuCours(GenreRessource::Salle, salle, cours);
    // Each teacher still serving the students gets an exclusion, so none is preferred. Classes are
    // included here, once another kind has made the precisions incompatible.
    for (uint8_t genre = GenreRessource::Groupe; genre <= GenreRessource::Partie; ++genre)
        for (uint32_t r : contradictions[genre])
            for (const TRelationLue& p : profs)
                if (NombrePrecisions(p.Numero, genre, r) == 0)
                    AjouterPrecision(p.Numero, cours, p.Ressource, genre, r);
    return true;
}

bool PrecisionsCoursCourantCompatibles(bool reparer, bool sansSalles)
{
    RessourcesParGenreLocales ressources;
    {
        // The inner block ends the guard before the check below, which reads the current course
        // again.
        CoursRemisCourant garde;
        AjouterRessourcesDuCours(TypeDomaineHebdomadaire::Toutes(), ressources.r);
    }
    // An emptied room list has nothing to contradict, so rooms drop out of both the answer and the
    // repair.
    if (sansSalles)
        ReinitialiserListeCardinaux(ressources.r.Listes[GenreRessource::Salle]);
    return PrecisionsCompatibles(ressources.r, reparer);
}

// The number of lessons each mode should produce. With 3 teachers, `Simple` gives 3, `Alterne` 9,
// `SimpleQ` 6 and `AlterneQ` 18. A mode without a rule here gives 0, so a father in that mode that
// has lessons counts as inconsistent.
uint32_t NombreSeancesAttendues(uint8_t mode, uint32_t professeurs, uint32_t classes, uint32_t parties)
{
    switch (mode) {
    case ModePrecision::Simple: return professeurs;
    case ModePrecision::Alterne: return professeurs * professeurs;
    case ModePrecision::SimpleQ: return 2 * professeurs;
    case ModePrecision::AlterneQ: return 2 * professeurs * professeurs;
    case ModePrecision::QUnProf: return 2;
    case ModePrecision::AUnProf:
        // One class alone is still cut into 2 lessons, where the sum would give 1. Two classes and
        // one part fall through to the sum, 3.
        if ((classes == 1 && parties == 0) || (classes == 0 && parties == 2))
            return 2;
        return classes + parties;
    default: return 0;
    }
}

bool NombreSeancesIncoherent()
{
    const uint32_t pere = CoursCourant();
    TCours* t = TableCoursCourante();
    if (!t || pere == 0 || !XiLireArticle(t, pere))
        return false;
    // Taken before the relations are read, while the table still shows the father.
    const uint8_t mode = ModeEffectif(*t);
    CoursRemisCourant garde;
    const std::vector<TRelationLue> relations = RelationsLues(pere);
    const uint32_t attendues =
        NombreSeancesAttendues(mode, uint32_t(DeGenre(relations, GenreRessource::Professeur).size()),
                               uint32_t(DeGenre(relations, GenreRessource::Classe).size()),
                               uint32_t(DeGenre(relations, GenreRessource::Partie).size()));
    return NombreCoursFils(pere) != attendues;
}

// Redistributes a working copy by the father's mode and precisions and compares the outcome with
// the father's lessons, by first teacher, place, length, week kind, alternation and resources.
// False also covers the cases where the comparison could not be made: no current course, an
// unreadable record or a failed copy.
bool VerifierPrecisionsSeances()
{
    if (CoursCourant() == 0)
        return false;
    CoursRemisCourant garde;
    const uint32_t reference = PereOuCours(CoursCourant());
    TCours* t = TableCoursCourante();
    if (!t || !XiLireArticle(t, reference))
        return false;
    // Kept by value because the same table record is reused to read the lessons.
    const TCours lu = *t;
    std::vector<uint32_t> groupesDuPere;
    for (const TRelationLue& l : DeGenre(RelationsLues(reference), GenreRessource::Groupe))
        groupesDuPere.push_back(l.Ressource);

    // Surveyed before the copy, so that everything made from here on can be recognised and
    // deleted.
    const TCreationsRepartition avant = TCreationsRepartition::Releve();
    const uint32_t copie = CopieDeTravail(reference, lu);
    if (copie == 0)
        return false;

    // The flag is raised for the trial only and its earlier value put back, so a caller that had
    // already raised it finds it unchanged.
    const bool sansAnnulation = std::exchange(SansAnnulationPrecedente(), true);
    const bool egales = EssaiSurCopie(copie, avant, [&] {
        RepartirCoursComplexe(copie);
        return SeancesDe(reference, groupesDuPere) == SeancesDe(copie, groupesDuPere);
    });
    SansAnnulationPrecedente() = sansAnnulation;
    return egales;
}

bool SeancesSuiventPrecisions()
{
    if (CoursCourant() == 0)
        return false;
    CoursRemisCourant garde;
    // The tests that follow work on the current course, which must be the father even when the
    // call starts from one of its lessons.
    ChercherCours(PereOuCours(CoursCourant()));
    // The cheaper tests come first: a father that fails them needs no trial distribution.
    if (FilsDifferents() || NombreSeancesIncoherent())
        return false;
    return VerifierPrecisionsSeances();
}

// Refreshes the flag of lessons outside the precisions, then the window. An unreadable course
// stops everything, including the window's hooks.
void ActualiserEtatPersonnalisation(uint32_t cours)
{
    TCours* t = TableCoursCourante();
    if (!t || cours == 0)
        return;
    CoursRemisCourant garde;
    const uint32_t reference = PereOuCours(cours);
    if (!XiLireArticle(t, reference))
        return;
    // A forced personalisation, or marks that are all intact, leaves the flag as it was and saves
    // the trial distribution.
    if (t->PersonnaliseForce == 0 && !ToutesMarquesRepartitionIntactes()) {
        ChercherCours(reference);
        const bool ecarts = FilsDifferents() || NombreSeancesIncoherent();
        bool& hors = SeancesHorsPrecisions();
        // Either way the flag ends up true when there are discrepancies and otherwise follows the
        // trial. The trial is skipped as soon as discrepancies settle the answer.
        if (hors) {
            if (!ecarts)
                hors = !VerifierPrecisionsSeances();
        } else {
            hors = ecarts || !VerifierPrecisionsSeances();
        }
    }
    // The window is refreshed even when the flag was not recomputed; each hook is optional.
    const CrochetsFenetrePrecisions& fenetre = CrochetsDeLaFenetrePrecisions();
    if (fenetre.AfficherSeancesPrecisions)
        fenetre.AfficherSeancesPrecisions();
    if (fenetre.MettreAJourLesBoutons)
        fenetre.MettreAJourLesBoutons();
}

// Brings one teacher's exclusion in line with the lessons after one was added or removed. Rooms
// and teachers are not handled and return at once, without refreshing the state.
void ReconstruirePrecisionsApresSeance(bool ajoutee, uint32_t ressource, uint8_t genre, uint32_t professeur)
{
    const uint32_t courant = CoursCourant();
    if (courant == 0 || genre < GenreRessource::Groupe || genre > GenreRessource::Partie)
        return;
    CoursRemisCourant garde;
    const uint32_t pere = PereOuCours(courant);
    const std::vector<TRelationLue> relations = RelationsLues(pere);
    const auto relation = std::find_if(relations.begin(), relations.end(), [&](const TRelationLue& l) {
        return l.Genre == GenreRessource::Professeur && l.Ressource == professeur;
    });
    // A teacher or resource the father no longer holds has no precision to adjust, but the state
    // is still refreshed at the end.
    if (relation != relations.end() && NombreRelationsDe(relations, genre, ressource) > 0) {
        // The teacher takes the resource as long as one of his lessons holds it.
        bool tenue = false;
        for (uint32_t fils : ListerCoursFils(pere)) {
            const std::vector<TRelationLue> r = RelationsLues(fils);
            if (NombreRelationsDe(r, GenreRessource::Professeur, professeur) > 0 &&
                NombreRelationsDe(r, genre, ressource) > 0)
                tenue = true;
        }
        // Adding a lesson lifts the exclusion. Removing one adds it only if no other lesson of the
        // teacher holds the resource: of two such lessons, removing the first changes nothing and
        // removing the second excludes him.
        const bool exclu = NombrePrecisions(relation->Numero, genre, ressource) != 0;
        if ((ajoutee || tenue) && exclu)
            SupprimerPrecisionsDeRelation(relation->Numero, genre, ressource);
        else if (!ajoutee && !tenue && !exclu) {
            AjouterPrecision(relation->Numero, pere, professeur, genre, ressource);
        }
    }
    ActualiserEtatPersonnalisation(pere);
}

namespace {

using TRessourceChangee = std::pair<uint8_t, uint32_t>;
// A lesson as the adjustment compares it: its teacher, its groups, classes and parts.
using TSeanceEleves = std::pair<uint32_t, std::array<std::vector<uint32_t>, 3>>;

// Relation numbers differ between a father and its copy, so the teacher is the link between them.
// 0 means that he is not on the course.
uint32_t RelationDuProfesseur(const std::vector<TRelationLue>& relations, uint32_t professeur)
{
    for (const TRelationLue& l : relations)
        if (l.Genre == GenreRessource::Professeur && l.Ressource == professeur)
            return l.Numero;
    return 0;
}

// The lessons of a father that concern the changed resource, each teacher and set of students once.
std::set<TSeanceEleves> SeancesConcernees(uint32_t pere, uint8_t genre, uint32_t ressource,
                                          const std::vector<TRessourceChangee>& composantes,
                                          const std::vector<TRelationLue>& copie)
{
    // A part the course does not hold itself is followed through its class, whose lessons then
    // count as concerned.
    const bool partieAbsente = genre == GenreRessource::Partie && NombreRelationsDe(copie, genre, ressource) == 0;
    std::set<TSeanceEleves> seances;
    for (uint32_t fils : ListerCoursFils(pere)) {
        const std::vector<TRelationLue> relations = RelationsLues(fils);
        const auto prof = std::find_if(relations.begin(), relations.end(),
                                       [](const TRelationLue& l) { return l.Genre == GenreRessource::Professeur; });
        if (prof == relations.end())
            continue;
        bool concernee = NombreRelationsDe(relations, genre, ressource) > 0;
        // For a group, a lesson holding one of its components is concerned too, even without the
        // group itself.
        if (genre == GenreRessource::Groupe)
            for (const auto& [g, r] : composantes)
                concernee = concernee || NombreRelationsDe(relations, g, r) > 0;
        if (partieAbsente)
            concernee = concernee || NombreRelationsDe(relations, GenreRessource::Classe, ClasseDePartie(ressource)) > 0;
        if (!concernee)
            continue;
        TSeanceEleves s{prof->Ressource, {}};
        for (const TRelationLue& l : relations) {
            if (l.Genre < GenreRessource::Groupe || l.Genre > GenreRessource::Partie)
                continue;
            // Groups the course does not hold are left out, so they do not make two otherwise
            // equal lessons differ.
            if (l.Genre == GenreRessource::Groupe && NombreRelationsDe(copie, l.Genre, l.Ressource) == 0)
                continue;
            // The kinds from group to part follow one another, so subtracting the first gives an
            // index from 0 to 2.
            s.second[l.Genre - GenreRessource::Groupe].push_back(l.Ressource);
        }
        for (auto& v : s.second)
            std::sort(v.begin(), v.end());
        // The set merges lessons with the same teacher and students. Place, length and rooms are
        // not part of the comparison.
        seances.insert(std::move(s));
    }
    return seances;
}

// A group of the copy holding the component.
uint32_t GroupeDeLaCopieContenant(const std::vector<TRelationLue>& copie, uint8_t genre, uint32_t composante)
{
    for (const TRelationLue& l : copie)
        if (l.Genre == GenreRessource::Groupe && EstComposanteDuGroupe(l.Ressource, genre, composante))
            return l.Ressource;
    return 0;
}

} // namespace

// Looks for the change of exclusions that explains a change of students already made in the
// lessons. Teacher by teacher, it lifts exclusions (`remplacee`) or adds them on a working copy,
// lets `apercu` distribute it and compares the concerned lessons with the father's. The first
// match is written to the father; without a match his precisions stay as they are.
void AjusterPrecisionsApresRemplacement(uint8_t genre, uint32_t ressource, bool remplacee,
                                        const std::function<void(uint32_t copie)>& apercu)
{
    const uint32_t courant = CoursCourant();
    TCours* t = TableCoursCourante();
    if (!t || courant == 0 || ressource == 0 || genre < GenreRessource::Groupe || genre > GenreRessource::Partie)
        return;
    CoursRemisCourant garde;
    const uint32_t reference = PereOuCours(courant);
    // Only a father has lessons to compare with, so a simple course returns here.
    if (!XiLireArticle(t, reference) || t->Parente != ParenteCours::Pere)
        return;
    const TCours lu = *t;
    // Lifted before any trial, so it stays lifted even when no adjustment is found.
    MarqueRepartitionIntacte(MarqueRepartition::Eleves) = false;
    const std::vector<TRessourceChangee> composantes =
        genre == GenreRessource::Groupe ? ComposantesDuGroupeParGenre(ressource) : std::vector<TRessourceChangee>{};
    const bool avecParties = std::any_of(composantes.begin(), composantes.end(),
                                         [](const TRessourceChangee& c) { return c.first == GenreRessource::Partie; });
    const std::vector<TRelationLue> relationsReference = RelationsLues(reference);
    // The copy has the father's resources: what it holds is read on the father.
    const std::vector<TRelationLue>& copie = relationsReference;
    const std::vector<TRelationLue> profs = DeGenre(copie, GenreRessource::Professeur);
    const bool present = NombreRelationsDe(copie, genre, ressource) > 0;
    const uint32_t classeDePartie = genre == GenreRessource::Partie ? ClasseDePartie(ressource) : 0;

    // Who is tried, and on what.
    std::vector<TRessourceChangee> changees;
    std::vector<TRelationLue> essayes = profs;
    // Limits the trials to the first teacher who still takes the resource. If each of them is
    // excluded, the list is empty and nothing is tried.
    const auto premierNonExclu = [&] {
        essayes.clear();
        for (const TRelationLue& p : profs)
            if (NombrePrecisions(p.Numero, genre, ressource) == 0) {
                essayes.push_back(p);
                break;
            }
    };
    if (genre == GenreRessource::Groupe) {
        if (remplacee || !present || !avecParties)
            changees.emplace_back(genre, ressource);
        // A group the father does not hold cannot be excluded itself, so it is withdrawn and its
        // components are tried alone.
        if (!remplacee && !present)
            changees.clear();
        if (!remplacee && present && avecParties) {
            changees.emplace_back(genre, ressource);
            premierNonExclu();
        }
        // All components are tried, except when a held group without parts is being excluded: then
        // only its classes join it.
        for (const TRessourceChangee& c : composantes)
            if (remplacee || !present || avecParties || c.first == GenreRessource::Classe)
                changees.push_back(c);
    } else if (genre == GenreRessource::Classe) {
        changees.emplace_back(genre, ressource);
        // When excluding, a group of the course that contains the class goes with it, as it would
        // otherwise still bring in those students.
        if (!remplacee)
            if (const uint32_t g = GroupeDeLaCopieContenant(copie, genre, ressource); g != 0)
                changees.emplace_back(GenreRessource::Groupe, g);
    } else if (present) {
        changees.emplace_back(genre, ressource);
        if (remplacee) {
            // Lifting exclusions from a part is tried only if each teacher is excluded from it; if
            // one still takes it, no trial is made.
            if (!std::all_of(profs.begin(), profs.end(),
                             [&](const TRelationLue& p) { return NombrePrecisions(p.Numero, genre, ressource) != 0; }))
                essayes.clear();
        } else {
            premierNonExclu();
            if (const uint32_t g = GroupeDeLaCopieContenant(copie, genre, ressource); g != 0)
                changees.emplace_back(GenreRessource::Groupe, g);
        }
    } else if (classeDePartie != 0) {
        // The course does not hold the part itself, so the exclusion is tried on its class and,
        // when adding, on a group containing that class.
        changees.emplace_back(GenreRessource::Classe, classeDePartie);
        if (!remplacee)
            if (const uint32_t g = GroupeDeLaCopieContenant(copie, GenreRessource::Classe, classeDePartie); g != 0)
                changees.emplace_back(GenreRessource::Groupe, g);
    }

    // Read once on the father before the trials; each trial must reproduce this set exactly.
    const std::set<TSeanceEleves> attendues = SeancesConcernees(reference, genre, ressource, composantes, copie);
    const bool sansAnnulation = std::exchange(SansAnnulationPrecedente(), true);
    std::optional<std::pair<uint32_t, std::vector<TRessourceChangee>>> trouve;
    for (const TRelationLue& prof : essayes) {
        if (changees.empty())
            break;
        // Each teacher gets a fresh survey and copy, so one trial's precisions do not carry over
        // to the next.
        const TCreationsRepartition avant = TCreationsRepartition::Releve();
        const uint32_t travail = CopieDeTravail(reference, lu);
        if (travail == 0)
            break;
        const std::vector<TRelationLue> relationsTravail = RelationsLues(travail);
        // The copy has relations of its own, so the teacher is looked up again there;
        // `prof.Numero` belongs to the father.
        const uint32_t relation = RelationDuProfesseur(relationsTravail, prof.Ressource);
        std::vector<TRessourceChangee> listees;
        for (const auto& [g, r] : changees) {
            if (relation == 0)
                break;
            if (remplacee) {
                // The teacher's exclusion, held by the father too, tried without.
                if (NombrePrecisions(relation, g, r) == 0 || NombrePrecisions(prof.Numero, g, r) == 0)
                    continue;
                SupprimerPrecisionsDeRelation(relation, g, r);
                listees.emplace_back(g, r);
            } else if (NombreRelationsDe(relationsTravail, g, r) > 0 && NombrePrecisions(relation, g, r) == 0 &&
                       AjouterPrecision(relation, travail, prof.Ressource, g, r)) {
                listees.emplace_back(g, r);
            }
        }
        // Called even when nothing was changed, because it is also what deletes the copy.
        const bool reussi = EssaiSurCopie(travail, avant, [&] {
            if (listees.empty() || !apercu)
                return false;
            apercu(travail);
            return SeancesConcernees(travail, genre, ressource, composantes, relationsTravail) == attendues;
        });
        if (reussi) {
            trouve.emplace(prof.Ressource, std::move(listees));
            break;
        }
    }
    // Restored before the father is written, so the real changes run under the caller's setting
    // and not the trials'.
    SansAnnulationPrecedente() = sansAnnulation;

    if (trouve) {
        // The change found on the copy is replayed on the father through his own relation to the
        // same teacher.
        const uint32_t relation = RelationDuProfesseur(relationsReference, trouve->first);
        for (const auto& [g, r] : trouve->second) {
            if (remplacee)
                SupprimerPrecisionsDeRelation(relation, g, r);
            else if (NombrePrecisions(relation, g, r) == 0)
                AjouterPrecision(relation, reference, trouve->first, g, r);
        }
    }
    // Runs whether or not an adjustment was found, since the lessons themselves have changed.
    ActualiserEtatPersonnalisation(reference);
}

void InscrirePrecisionsRepartition()
{
    VOK_UNITE_INSCRITE();
    // Students left to no teacher; a room without precision is the whole course's (co-teaching keeps one).
    CrochetsDesEtatsCours().RessourcesNonAttribuees = [] { return CoursAvecRessourceNonServie(false); };
    CrochetsDeRepartitionPrecisions().RepartitionConformeAuMode = SeancesSuiventPrecisions;
    CrochetsSeancesCoursComplexe& seances = CrochetsDesSeancesCoursComplexe();
    // On the first course of the current context (the editor's father, the precisions window's course).
    seances.ReevaluerSeancesVolatiles = [] {
        // With an empty context the current course is used instead.
        const TListeCardinaux& contexte = ContexteCoursCourant().Cours;
        ActualiserEtatPersonnalisation(contexte.Nombre > 0 ? contexte.Elements[0] : CoursCourant());
    };
    seances.ReconstruirePrecisionsApresSeance = ReconstruirePrecisionsApresSeance;
    // The same test as for unassigned resources, again without rooms, so both hooks agree on a
    // course.
    CrochetsDeLExtraction().CoursCourantMalPrecisePourImpression = [] { return CoursAvecRessourceNonServie(false); };
}
