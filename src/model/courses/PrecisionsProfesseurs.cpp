/*
 * Summarises the teachers' precisions of a selection of courses as lines, one for each teacher
 * position and rank, and writes edits of a line back to the course relations.
 * ConstruirePrecisionsProfesseurs fills the shared state returned by EtatPrecisions; the text,
 * list and "Appliquer" functions then work on the current line, which ChoisirLignePrecisions
 * changes. Edits go through the hooks of CrochetsDesRelationsCoursRessource or the "Modifier"
 * functions, course by course, and adjust the summary in place instead of rebuilding it. For
 * groups, classes and parts a precision is an exclusion, while for rooms it is a holding, so the
 * two are counted and toggled in opposite ways. PrecisionsDuCoursCree uses the same lines to carry
 * the teachers' shares of source courses over to a new course.
 */
#include "model/courses/PrecisionsProfesseurs.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/time/MethodesChaine.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

using CleLigne = std::pair<uint32_t, int32_t>;                          // teacher position, rank
using CleRessourcePrecision = std::tuple<uint32_t, int32_t, uint8_t, uint32_t>;  // ... genre, resource position

// The summary being edited. The maps are keyed by positions rather than record numbers, so
// iterating them gives the lines and resources in position order.
struct Resume {
    // A private copy of the selected courses. It survives LibererPrecisionsProfesseurs and is
    // replaced by the next build.
    TListeCardinaux selection{};
    std::map<CleLigne, TLignePrecisions> lignes;
    // The genre comes before the resource position in the key, which keeps the resources of one
    // genre of one line next to each other; RessourcesLigne depends on that.
    std::map<CleRessourcePrecision, TRessourceLigne> ressources;
    // Key of the line that the text and "Appliquer" functions use. It may name no line, for
    // example after the lines are emptied, and Ligne() then gives null.
    CleLigne courante{0, 0};
    bool construit = false;
    // Subject record of each position held by the lines.
    std::map<uint32_t, uint32_t> matieres;
};

// One instance serves the whole program, so building a summary for another selection replaces the
// one in use.
Resume& EtatPrecisions()
{
    static Resume r;
    return r;
}

TCours* CPrecisionsProfesseurs() { return TableCoursCourante(); }
// The pointer shows the record last read in the table: each XiLireArticle changes what it holds.
// Values needed after another read must be copied first.
TRelationCoursRessource* RPrecisionsProfesseurs() { return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); }

// Looks the key up at each call, so a stale key gives null and callers test for it.
TLignePrecisions* Ligne()
{
    auto it = EtatPrecisions().lignes.find(EtatPrecisions().courante);
    return it == EtatPrecisions().lignes.end() ? nullptr : &it->second;
}

void ViderPrecisionsProfesseurs()
{
    Resume& e = EtatPrecisions();
    // The subject lists are released by hand, so this must come before the map is cleared, while
    // they can still be reached.
    for (auto& [cle, ligne] : e.lignes)
        LibererListeCardinaux(ligne.Matieres);
    e.lignes.clear();
    e.ressources.clear();
    e.matieres.clear();
    e.construit = false;
}

// The weeks over which a selected course is summarised.
S SemainesDuCours(uint32_t cours) { return SemainesEffectivesCours(cours, SemainesCourantes(), false, false); }

// True when the two sets share at least one week. An empty set meets nothing, not even itself.
bool RencontrePrecisionsProfesseurs(const S& a, const S& b) { return !(a & b).EstVide(); }

// The relation of the teacher of that rank (its n-th relation) in the course over the weeks; 0 when none.
uint32_t RelationDuProfesseur(uint32_t cours, uint32_t professeur, int32_t rang, const S& semaines)
{
    // Leaves the relation table on the relation it returns, which lets a caller use it as the
    // current record.
    TRelationCoursRessource* r = RPrecisionsProfesseurs();
    if (!r)
        return 0;
    // The count is the last term of the test, so it advances just for this teacher's relations
    // that meet the weeks. With three relations of which the second misses the weeks, rank 2 gives
    // the third. Ranks start at 1, and rank 0 finds nothing.
    int32_t vus = 0;
    for (uint32_t relation : RelationsDuCours(cours))
        if (XiLireArticle(r, relation) && r->GenreRessource == G::Professeur && r->Ressource == professeur &&
            RencontrePrecisionsProfesseurs(r->DomaineRelation, semaines) && ++vus == rang)
            return relation;
    return 0;
}

// Several relations may hold the same resource over different weeks; one that meets the weeks is
// enough.
bool RessourceDansCours(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines)
{
    TRelationCoursRessource* r = RPrecisionsProfesseurs();
    if (!r)
        return false;
    for (uint32_t relation : RelationsDuCours(cours))
        if (XiLireArticle(r, relation) && r->GenreRessource == genre && r->Ressource == ressource &&
            RencontrePrecisionsProfesseurs(r->DomaineRelation, semaines))
            return true;
    return false;
}

// The groups of the course over the weeks that have the resource as a component.
std::vector<uint32_t> GroupesDuCoursContenant(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines)
{
    std::vector<uint32_t> groupes;
    void* table = cadre::Handle(groupes::TableGroupe);
    if (!table)
        return groupes;
    // Gathers every group of the component, whatever its course, and keeps those of this course
    // once the walk is over.
    std::vector<uint32_t> contenant;
    ParcourirGroupesDeComposante(genre, ressource, [&] {
        contenant.push_back(XiNumeroCourant(table));
        return false;
    });
    for (uint32_t groupe : contenant)
        if (RessourceDansCours(cours, G::Groupe, groupe, semaines))
            groupes.push_back(groupe);
    return groupes;
}

// The precisions of the relation for the resource, and their occurrences.
std::vector<uint32_t> PrecisionsDeRelation(uint32_t cours, uint32_t relation, uint8_t genre, uint32_t ressource)
{
    // Without the PrecisionsDe hook the list is empty, which reads as "taken" for a group, class
    // or part and as "not held" for a room.
    std::vector<uint32_t> trouvees;
    if (const auto& precisions = CrochetsDesRelationsCoursRessource().PrecisionsDe)
        for (const auto& [precision, relationProfesseur] : precisions(cours, genre, ressource))
            if (relationProfesseur == relation)
                trouvees.push_back(precision);
    return trouvees;
}

uint32_t Occurrences(uint32_t precision)
{
    return NombreRessourcesPrecision(precision);
}

// One occurrence less, the precision deleted when it had one.
void RetirerOccurrence(uint32_t precision)
{
    // A precision of 3 occurrences goes down to 2, and one of 1 is deleted, so none is left
    // standing for zero rooms.
    const uint32_t n = Occurrences(precision);
    if (n > 1)
        FixerNombreRessourcesPrecision(precision, n - 1);
    else if (const auto& supprimer = CrochetsDesRelationsCoursRessource().SupprimerPrecision)
        supprimer(precision);
}

// The key needs the position, so the record number is converted first. Null means that the line
// has no such resource, and callers then skip the counter but may still change the precision.
TRessourceLigne* RessourceDeLigne(const CleLigne& ligne, uint8_t genre, uint32_t ressource)
{
    auto it = EtatPrecisions().ressources.find({ligne.first, ligne.second, genre, PositionDeRessource(genre, ressource)});
    return it == EtatPrecisions().ressources.end() ? nullptr : &it->second;
}

// The rank of a teacher relation among the relations of its teacher in its course, over the course's weeks.
int32_t RangDuProfesseurPrecisionsProfesseurs(uint32_t relation)
{
    TRelationCoursRessource* r = RPrecisionsProfesseurs();
    if (!r)
        return 0;
    // The relation table is moved by the loop below, while callers may be in the middle of using
    // their own current relation.
    XiPositionGuard garde(r);
    if (!XiLireArticle(r, relation))
        return 0;
    // Teacher and weeks are copied out now because the loop reads other relations into the same
    // record.
    const uint32_t professeur = r->Ressource;
    const S semaines = SemainesDuCours(r->Cours);
    int32_t rang = 0;
    // Must count the same way as RelationDuProfesseur, or the rank found here would lead to
    // another line. If the relation does not itself meet the weeks, the result is the number of
    // the teacher's relations that do.
    for (uint32_t autre : RelationsDuCours(r->Cours))
        if (XiLireArticle(r, autre) && r->GenreRessource == G::Professeur && r->Ressource == professeur &&
            RencontrePrecisionsProfesseurs(r->DomaineRelation, semaines)) {
            ++rang;
            if (autre == relation)
                return rang;
        }
    return rang;
}

void MarquerProfesseur(uint32_t professeur) { MarquerRessourceAMettreAJour(G::Professeur, professeur); }

// Runs the routine for each selected course that still exists, with the weeks over which it is
// summarised. Courses deleted since the build are passed over.
template <class F>
void PourChaqueCours(F f)
{
    TCours* c = CPrecisionsProfesseurs();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const TListeCardinaux& selection = EtatPrecisions().selection;
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (Existe(TableCours, selection.Elements[i]))
            f(selection.Elements[i], SemainesDuCours(selection.Elements[i]));
}

// Declared ahead because Basculer and BasculerAutresLignes call each other.
void Basculer(const CleLigne& cle, uint8_t genre, uint32_t ressource);

// The resource and those reached from it, each once.
std::vector<std::pair<uint8_t, uint32_t>> RessourcesAtteintes(uint8_t genre, uint32_t ressource)
{
    // Seeded with the starting resource, so meeting it again during the walk does not list it
    // twice.
    std::set<std::pair<uint8_t, uint32_t>> vues{{genre, ressource}};
    std::vector<std::pair<uint8_t, uint32_t>> atteintes{{genre, ressource}};
    DrapeauxParcours d;
    // The walk goes down into the contents of a group or class, but not for a part.
    d.contenus = genre != G::Partie;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            // Teachers and rooms met on the way fall outside the genre range from Groupe to Partie
            // and are dropped: exclusions concern the groups, classes and parts.
            if (v.Genre >= G::Groupe && v.Genre <= G::Partie && vues.insert({v.Genre, v.Ressource}).second)
                atteintes.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        d, nullptr);
    return atteintes;
}

// Exclusions of the line's relation for the resource (and what it reaches) created or deleted.
void ChangerExclusions(const CleLigne& cle, uint32_t professeur, uint8_t genre, uint32_t ressource, bool retirer)
{
    const auto& relations = CrochetsDesRelationsCoursRessource();
    PourChaqueCours([&](uint32_t cours, const S& semaines) {
        const uint32_t relation = RelationDuProfesseur(cours, professeur, cle.second, semaines);
        // A course where the teacher has no relation of this rank, or which does not hold the
        // resource, is left untouched.
        if (relation == 0 || !RessourceDansCours(cours, genre, ressource, semaines))
            return;
        // A class or part standing in a group of this course cannot be removed on its own here,
        // since the group brings it; the group itself has to be removed.
        if (retirer && !GroupesDuCoursContenant(cours, genre, ressource, semaines).empty())
            return;
        std::vector<std::pair<uint8_t, uint32_t>> cibles = RessourcesAtteintes(genre, ressource);
        if (retirer && genre != G::Groupe)
            for (uint32_t groupe : GroupesDuCoursContenant(cours, genre, ressource, semaines))
                cibles.emplace_back(G::Groupe, groupe);
        for (const auto& [g, r] : cibles) {
            const std::vector<uint32_t> existantes = PrecisionsDeRelation(cours, relation, g, r);
            // A reached resource may have no entry in the line. Its precision is still handled,
            // and just the counter is skipped.
            TRessourceLigne* rl = RessourceDeLigne(cle, g, r);
            if (retirer) {
                // An exclusion already present is kept and not counted again, so repeating a
                // removal does not lower NbPris twice.
                if (existantes.empty() && relations.CreerPrecision &&
                    relations.CreerPrecision(relation, cours, professeur, g, r) && rl)
                    --rl->NbPris;
            } else
                for (uint32_t precision : existantes)
                    if (relations.SupprimerPrecision) {
                        relations.SupprimerPrecision(precision);
                        if (rl)
                            ++rl->NbPris;
                    }
        }
    });
    // Done once for the teacher, after all the courses have been handled.
    MarquerProfesseur(professeur);
}

// Gives the teacher one occurrence of the room in each selected course where it has none yet. When
// all the occurrences are held, one is taken from another teacher.
void DonnerSalle(const CleLigne& cle, uint32_t professeur, uint32_t salle)
{
    const auto& relations = CrochetsDesRelationsCoursRessource();
    TRessourceLigne* rl = RessourceDeLigne(cle, G::Salle, salle);
    const S calendrier = SemainesCalendrierRessource(G::Salle, salle);
    PourChaqueCours([&](uint32_t cours, const S& effectives) {
        // Narrowed to the weeks of the room's own calendar, so a course outside them is skipped
        // even if it holds the room.
        const S semaines = effectives & calendrier;
        if (!RessourceDansCours(cours, G::Salle, salle, semaines))
            return;
        const uint32_t relation = RelationDuProfesseur(cours, professeur, cle.second, semaines);
        if (relation == 0 || !PrecisionsDeRelation(cours, relation, G::Salle, salle).empty())
            return;
        std::vector<std::pair<uint32_t, uint32_t>> toutes;
        if (relations.PrecisionsDe)
            toutes = relations.PrecisionsDe(cours, G::Salle, salle);
        // Adds up occurrences, not precisions: two precisions of 1 and 2 occurrences take 3 rooms.
        uint32_t prises = 0;
        for (const auto& [precision, r] : toutes)
            prises += Occurrences(precision);
        // With 2 occurrences in the course and two other teachers holding 1 each, 2 >= 2 and one
        // must be freed. With a single one held, 1 < 2 and the new precision is created without
        // touching anybody.
        if (prises >= NombreOccurrencesRessourceDansCours(G::Salle, salle, cours, false, S::Toutes())) {
            // The occurrence is taken from the first other teacher holding one.
            bool prise = false;
            for (const auto& [precision, r] : toutes) {
                const uint32_t autre = RessourceDeRelation(r);
                if (autre == professeur)
                    continue;
                // The other teacher may have several lines, so the rank of the relation that loses
                // the room decides which counter goes down.
                const int32_t rang = RangDuProfesseurPrecisionsProfesseurs(r);
                RetirerOccurrence(precision);
                if (TRessourceLigne* autreLigne =
                        RessourceDeLigne({PositionDeRessource(G::Professeur, autre), rang}, G::Salle, salle))
                    --autreLigne->NbPris;
                prise = true;
                break;
            }
            // Nothing could be freed, so creating the precision would put more rooms in use than
            // the course has.
            if (!prise)
                return;
        }
        const bool creee =
            relations.CreerPrecision && relations.CreerPrecision(relation, cours, professeur, G::Salle, salle);
        // Read again because the list tested earlier was empty and CreerPrecision does not hand
        // back the number of the new precision.
        const std::vector<uint32_t> siennes = PrecisionsDeRelation(cours, relation, G::Salle, salle);
        if (siennes.empty())
            return;
        // A new room precision stands for one occurrence, as the course editor makes it.
        FixerNombreRessourcesPrecision(siennes.front(), creee ? 1 : Occurrences(siennes.front()) + 1);
        if (rl)
            ++rl->NbPris;
        MarkCurrentBaseModified();
    });
}

// Takes one occurrence away in each selected course, so a precision standing for several rooms
// loses one of them and stays.
void RetirerSalle(const CleLigne& cle, uint32_t professeur, uint32_t salle)
{
    TRessourceLigne* rl = RessourceDeLigne(cle, G::Salle, salle);
    PourChaqueCours([&](uint32_t cours, const S& semaines) {
        const uint32_t relation = RelationDuProfesseur(cours, professeur, cle.second, semaines);
        if (relation == 0)
            return;
        const std::vector<uint32_t> siennes = PrecisionsDeRelation(cours, relation, G::Salle, salle);
        if (siennes.empty())
            return;
        RetirerOccurrence(siennes.front());
        if (rl)
            --rl->NbPris;
    });
}

// The other lines that take the resource are toggled.
void BasculerAutresLignes(const CleLigne& cle, uint8_t genre, uint32_t ressource)
{
    // The lines concerned are listed before the first toggle, because toggling changes the NbPris
    // values this test reads.
    std::vector<CleLigne> autres;
    for (const auto& [k, rl] : EtatPrecisions().ressources)
        if (rl.GenreRessource == genre && rl.Ressource == ressource && rl.NbPris != 0 &&
            CleLigne{rl.PositionProfesseur, rl.Rang} != cle)
            autres.emplace_back(rl.PositionProfesseur, rl.Rang);
    for (const CleLigne& autre : autres)
        Basculer(autre, genre, ressource);
}

// Gives or removes a resource on a line, depending on its present counts. A resource the line does
// not have is ignored.
void Basculer(const CleLigne& cle, uint8_t genre, uint32_t ressource)
{
    TRessourceLigne* rl = RessourceDeLigne(cle, genre, ressource);
    if (!rl)
        return;
    const uint32_t professeur = rl->Professeur;
    // Read before any change. For a class present in 3 courses and taken in 2, the toggle gives it
    // in the missing one; when taken in all 3, it removes it.
    const bool retirer = rl->NbPris == rl->NbCours;
    if (genre == G::Salle) {
        if (retirer)
            RetirerSalle(cle, professeur, ressource);
        else
            DonnerSalle(cle, professeur, ressource);
        return;
    }
    ChangerExclusions(cle, professeur, genre, ressource, retirer);
    // A group given to one line is toggled on the others that take it. Removing a group triggers
    // nothing elsewhere, which ends the calls back and forth when the others hold it in full.
    if (!retirer && genre == G::Groupe)
        BasculerAutresLignes(cle, genre, ressource);
}

std::string Joindre(const std::vector<std::string>& textes)
{
    std::string t;
    for (const std::string& x : textes) {
        if (!t.empty())
            t += ", ";
        t += x;
    }
    return t;
}

// The names of the current line's resources of the genre that it takes, with the extra test.
template <class Garder>
std::string TexteRessources(uint8_t genre, Garder garder)
{
    std::vector<std::string> noms;
    for (const TRessourceLigne* rl : RessourcesLigne(genre))
        if (rl->NbPris != 0 && garder(rl->Ressource))
            noms.push_back(NomRessourceEx(genre, rl->Ressource, 0, 0));
    return Joindre(noms);
}

// The class or part stands outside every group in at least one selected course.
bool HorsGroupe(uint8_t genre, uint32_t ressource)
{
    bool hors = false;
    PourChaqueCours([&](uint32_t cours, const S& semaines) {
        hors = hors || (RessourceDansCours(cours, genre, ressource, SemainesCourantes()) &&
                        GroupesDuCoursContenant(cours, genre, ressource, semaines).empty());
    });
    return hors;
}

// The line's relations of the same rank in the selected courses, each made current for the routine.
template <class F>
void PourChaqueRelationDeLaLigne(const TLignePrecisions& ligne, F f)
{
    PourChaqueCours([&](uint32_t cours, const S& semaines) {
        if (const uint32_t relation = RelationDuProfesseur(cours, ligne.Professeur, ligne.Rang, semaines))
            f(cours, relation);
    });
}

} // namespace

void ConstruirePrecisionsProfesseurs(const TListeCardinaux& cours)
{
    Resume& e = EtatPrecisions();
    // Empties the former lines first, including their subject lists, so nothing of an earlier
    // selection is mixed in.
    LibererPrecisionsProfesseurs();
    LibererListeCardinaux(e.selection);
    CopierListeCardinaux(cours, e.selection);
    // Set before the tables are tested, so PrecisionsProfesseursConstruites answers true even when
    // no line could be made.
    e.construit = true;
    TRelationCoursRessource* r = RPrecisionsProfesseurs();
    void* matieres = cadre::Handle(TableMatiere);
    if (!r || !CPrecisionsProfesseurs())
        return;
    const uint32_t parDefaut = AlternanceDIdent(IdentAlternanceParDefaut());
    const uint32_t sansMatiere = MatiereSansNom();
    PourChaqueCours([&](uint32_t n, const S& semaines) {
        // Starts afresh for each course: a teacher with two relations in one course gets lines of
        // rank 1 and 2, and the rank 1 relations of different courses fall on the same line.
        std::map<uint32_t, int32_t> rangs;
        for (uint32_t relation : RelationsDuCours(n)) {
            if (!XiLireArticle(r, relation) || r->GenreRessource != G::Professeur ||
                !RencontrePrecisionsProfesseurs(r->DomaineRelation, semaines))
                continue;
            // Copied because the inner loop below reads other relations into the record behind r.
            const TRelationCoursRessource lue = *r;
            const int32_t rang = ++rangs[lue.Ressource];
            const CleLigne cle{PositionDeRessource(G::Professeur, lue.Ressource), rang};
            auto [it, nouvelle] = e.lignes.try_emplace(cle);
            TLignePrecisions& ligne = it->second;
            if (nouvelle) {
                ligne.Professeur = lue.Ressource;
                ligne.Rang = rang;
                ligne.PositionProfesseur = cle.first;
                // The default alternation stands for "nothing read yet"; the tests below replace
                // it with the first relation, so it does not remain after this pass.
                ligne.Alternance = int32_t(parDefaut);
                InitialiserListeCardinaux(ligne.Matieres);
            }
            if (lue.Matiere != sansMatiere && matieres) {
                // Positions are kept sorted for display, and the matieres map leads back from each
                // to its record number.
                const uint32_t position = XiPositionDeArticle(matieres, lue.Matiere, 3);
                AjouterDansListeTrieeSansDoublon(position, ligne.Matieres);
                e.matieres[position] = lue.Matiere;
            }
            // -1 means that every relation so far has the default or no alternation, -2 that they
            // differ. Reading 5 then 5 keeps 5, 5 then 0 gives -2, and 0 then 5 also gives -2.
            // Once reached, -2 stays.
            if (lue.Alternance == parDefaut || lue.Alternance == 0)
                ligne.Alternance = ligne.Alternance == int32_t(parDefaut) || ligne.Alternance == -1 ? -1 : -2;
            else if (ligne.Alternance == int32_t(parDefaut))
                ligne.Alternance = int32_t(lue.Alternance);
            else if (ligne.Alternance != int32_t(lue.Alternance))
                ligne.Alternance = -2;
            // The same scheme with 0 as "nothing read yet": 3 then 3 keeps 3, 0 then 0 gives -1,
            // and 3 then 0 or 0 then 3 gives -2.
            if (lue.Ponderation != 0)
                ligne.Ponderation = ligne.Ponderation == 0 ? int32_t(lue.Ponderation)
                                    : ligne.Ponderation == int32_t(lue.Ponderation) ? ligne.Ponderation
                                                                                     : -2;
            else
                ligne.Ponderation = ligne.Ponderation == 0 || ligne.Ponderation == -1 ? -1 : -2;
            std::string nom;
            NomGroupeRelation(relation, nom);
            // Relations without a group name do not count as different, so "A" next to an empty
            // name keeps "A". Once two names differ, the flag stays and further names are not
            // compared.
            if (!nom.empty() && !ligne.NomsGroupeDifferents && nom != ligne.NomGroupe) {
                if (ligne.NomGroupe.empty())
                    ligne.NomGroupe = octets::Utf8Prefix(nom, LongueurNomGroupeLigne);
                else
                    ligne.NomsGroupeDifferents = true;
            }
            // The other resources of the course, each once.
            std::set<std::pair<uint8_t, uint32_t>> vues;
            // Reads over the current relation; the outer loop reads its own next one again, so
            // nothing needs restoring here.
            for (uint32_t autre : RelationsDuCours(n)) {
                if (!XiLireArticle(r, autre) || r->GenreRessource < G::Groupe || r->GenreRessource > G::Salle ||
                    !RencontrePrecisionsProfesseurs(r->DomaineRelation, SemainesCourantes()) ||
                    !vues.insert({r->GenreRessource, r->Ressource}).second)
                    continue;
                const uint8_t genre = r->GenreRessource;
                const uint32_t ressource = r->Ressource;
                const uint32_t position = PositionDeRessource(genre, ressource);
                auto [rit, cree] = e.ressources.try_emplace(CleRessourcePrecision{cle.first, rang, genre, position});
                TRessourceLigne& rl = rit->second;
                // The values follow the declaration order of the fields, and both counters start
                // at zero. A change in the order of TRessourceLigne must be carried over here.
                if (cree)
                    rl = TRessourceLigne{lue.Ressource, cle.first, rang, ressource, position, 0, 0, genre};
                // Counts the courses holding the resource next to this teacher, whether the
                // teacher takes it or not.
                ++rl.NbCours;
                const std::vector<uint32_t> precisions = PrecisionsDeRelation(n, relation, genre, ressource);
                // A room is held through its precisions, and one precision of 2 occurrences adds
                // 2. For the other genres having no precision means taken, and adds 1 for the
                // course.
                if (genre == G::Salle) {
                    for (uint32_t p : precisions)
                        rl.NbPris += int32_t(Occurrences(p));
                } else if (precisions.empty())
                    ++rl.NbPris;
            }
        }
    });
    // With no line at all the former key stays, and Ligne() finds nothing for it.
    if (!e.lignes.empty())
        e.courante = e.lignes.begin()->first;
}

// Drops the lines but keeps the selection and the current key. Pointers obtained from
// LignesPrecisions, RessourcesLigne or LignePrecisionsCourante are no longer valid after it.
void LibererPrecisionsProfesseurs() { ViderPrecisionsProfesseurs(); }

bool PrecisionsProfesseursConstruites() { return EtatPrecisions().construit; }

std::vector<const TLignePrecisions*> LignesPrecisions()
{
    std::vector<const TLignePrecisions*> lignes;
    for (const auto& [cle, ligne] : EtatPrecisions().lignes)
        lignes.push_back(&ligne);
    return lignes;
}

// A key without a line is refused and the current line stays as it was.
bool ChoisirLignePrecisions(uint32_t positionProfesseur, int32_t rang)
{
    if (!EtatPrecisions().lignes.count({positionProfesseur, rang}))
        return false;
    EtatPrecisions().courante = {positionProfesseur, rang};
    return true;
}

const TLignePrecisions* LignePrecisionsCourante() { return Ligne(); }

// Gives pointers into the map, which remain valid while resources are toggled since toggling
// changes counters and does not remove entries; the counts seen through them do change.
std::vector<const TRessourceLigne*> RessourcesLigne(uint8_t genre)
{
    std::vector<const TRessourceLigne*> liste;
    const CleLigne& cle = EtatPrecisions().courante;
    auto& ressources = EtatPrecisions().ressources;
    // Starts at the lowest possible position of the genre and stops at the first entry of another
    // genre or line, without going through the other lines.
    for (auto it = ressources.lower_bound({cle.first, cle.second, genre, 0});
         it != ressources.end() && std::get<0>(it->first) == cle.first && std::get<1>(it->first) == cle.second &&
         std::get<2>(it->first) == genre;
         ++it)
        liste.push_back(&it->second);
    return liste;
}

std::vector<uint32_t> MatieresLigne()
{
    std::vector<uint32_t> matieres;
    if (const TLignePrecisions* ligne = Ligne())
        for (uint32_t i = 0; i < ligne->Matieres.Nombre; ++i)
            matieres.push_back(EtatPrecisions().matieres[ligne->Matieres.Elements[i]]);
    return matieres;
}

std::string TexteMatieresLigne()
{
    std::vector<std::string> libelles;
    for (uint32_t m : MatieresLigne())
        libelles.push_back(LibelleMatiere(m));
    return Joindre(libelles);
}

std::string TexteGroupesLigne()
{
    return TexteRessources(G::Groupe, [](uint32_t) { return true; });
}

std::string TexteClassesLigne()
{
    return TexteRessources(G::Classe, [](uint32_t classe) { return HorsGroupe(G::Classe, classe); });
}

std::string TextePartiesLigne()
{
    return TexteRessources(G::Partie, [](uint32_t partie) { return HorsGroupe(G::Partie, partie); });
}

std::string TexteSallesLigne()
{
    return TexteRessources(G::Salle, [](uint32_t) { return true; });
}

// Numerator of the line's alternation over the one of code CodeAlternanceH, such as "1/2". The
// text is empty for the negative markers, where the relations differ or have the default.
std::string TexteAlternanceLigne()
{
    const TLignePrecisions* ligne = Ligne();
    if (!ligne || ligne->Alternance < 0 || !AlternanceExiste(uint32_t(ligne->Alternance)))
        return {};
    uint32_t denominateur = 0;
    if (TAlternance* a = HandleAlternances()) {
        // The search by code moves the alternation table, so its position is guarded while the
        // denominator is read.
        XiPositionGuard garde(a);
        if (ChercherAlternanceDeCode(CodeAlternanceH()))
            denominateur = a->Numerateur;
    }
    return std::to_string(NumerateurAlternance(uint32_t(ligne->Alternance))) + "/" + std::to_string(denominateur);
}

std::string TextePonderationLigne()
{
    const TLignePrecisions* ligne = Ligne();
    const auto& libelle = CrochetsDesOperationsCours().LibellePonderation;
    // Covers the markers -1 and -2 as well as 0, none of which is a weighting that could be
    // labelled.
    if (!ligne || ligne->Ponderation <= 0 || !libelle)
        return {};
    return libelle(uint32_t(ligne->Ponderation));
}

std::string TexteNomGroupeLigne()
{
    const TLignePrecisions* ligne = Ligne();
    if (!ligne)
        return {};
    // The "XXX" mark shows that several names exist; NomGroupe still holds the first of them.
    return ligne->NomsGroupeDifferents ? std::string("XXX") : ligne->NomGroupe;
}

void AppliquerMatiereLigne(uint32_t matiere)
{
    TLignePrecisions* ligne = Ligne();
    if (!ligne)
        return;
    PourChaqueRelationDeLaLigne(*ligne, [&](uint32_t, uint32_t relation) { ModifierMatiereRelation(relation, matiere); });
    // The line now has one subject at most, so the former list is released and started again
    // rather than added to.
    LibererListeCardinaux(ligne->Matieres);
    InitialiserListeCardinaux(ligne->Matieres);
    if (void* matieres = cadre::Handle(TableMatiere)) {
        const uint32_t position = XiPositionDeArticle(matieres, matiere, 3);
        // Otherwise the list stays empty and the line shows no subject.
        if (position > 1) {
            AjouterDansListeTrieeSansDoublon(position, ligne->Matieres);
            EtatPrecisions().matieres[position] = matiere;
        }
    }
}

void AppliquerAlternanceLigne(uint32_t alternance)
{
    TLignePrecisions* ligne = Ligne();
    if (!ligne)
        return;
    // Written to the relation of this rank in each selected course, after which the summary takes
    // the common value without being rebuilt.
    PourChaqueRelationDeLaLigne(*ligne,
                                [&](uint32_t, uint32_t relation) { ModifierAlternanceRelation(relation, alternance); });
    ligne->Alternance = int32_t(alternance);
    MarquerProfesseur(ligne->Professeur);
}

void AppliquerPonderationLigne(uint32_t ponderation)
{
    TLignePrecisions* ligne = Ligne();
    if (!ligne)
        return;
    PourChaqueRelationDeLaLigne(
        *ligne, [&](uint32_t, uint32_t relation) { ModifierPonderationRelation(relation, ponderation); });
    // Replaces a -1 or -2 marker too, since all the relations of the line were just given the same
    // weighting.
    ligne->Ponderation = int32_t(ponderation);
    MarquerProfesseur(ligne->Professeur);
}

// The order matters: the cut can end just after a blank between two words, which is why the right
// side is trimmed again afterwards.
std::string NomGroupeSaisi(std::string_view saisie)
{
    std::string nom(saisie);
    TMethodesChaine::SupprimerBlancs(nom);
    nom = octets::Utf8Prefix(nom, LongueurNomGroupeLigne);
    TMethodesChaine::SupprimerBlancsADroite(nom);
    return nom;
}

void AppliquerNomGroupeLigne(const std::string& nom)
{
    TLignePrecisions* ligne = Ligne();
    if (!ligne)
        return;
    // A cut by bytes would split an accented letter of a long name.
    ligne->NomGroupe = NomGroupeSaisi(nom);
    ligne->NomsGroupeDifferents = false;
    PourChaqueRelationDeLaLigne(*ligne, [&](uint32_t cours, uint32_t relation) {
        // An empty name is written everywhere and so clears the group name. Any other is skipped
        // in a course where ProfesseurDeNomGroupeDansCours already finds a teacher for it.
        if (ligne->NomGroupe.empty() || !ProfesseurDeNomGroupeDansCours(cours, ligne->NomGroupe))
            ModifierNomGroupeRelation(relation, ligne->NomGroupe);
    });
}

// Gives each line its teacher's preferred subject. A teacher with none, or with the unnamed
// subject, keeps what the line has.
void AppliquerMatieresDesProfesseurs()
{
    // AppliquerMatiereLigne works on the current line, so this function moves it from line to line
    // and puts the user's choice back at the end.
    const CleLigne avant = EtatPrecisions().courante;
    std::vector<CleLigne> cles;
    for (const auto& [cle, ligne] : EtatPrecisions().lignes)
        cles.push_back(cle);
    for (const CleLigne& cle : cles) {
        EtatPrecisions().courante = cle;
        const uint32_t matiere = MatierePrefProfesseur(EtatPrecisions().lignes[cle].Professeur);
        if (matiere != 0 && matiere != MatiereSansNom())
            AppliquerMatiereLigne(matiere);
    }
    EtatPrecisions().courante = avant;
}

// Brings the current line towards the chosen resources of one genre. The choice holds record
// numbers, not positions, and must be sorted because it is searched as a sorted list.
void AppliquerRessourcesLigne(uint8_t genre, const TListeCardinaux& choisies)
{
    const CleLigne cle = EtatPrecisions().courante;
    // Choices are copied out first, before the toggles below alter the counters.
    std::vector<std::pair<uint32_t, bool>> ressources;
    for (const TRessourceLigne* rl : RessourcesLigne(genre)) {
        uint32_t position = 0;
        ressources.emplace_back(rl->Ressource, ChercherDansListeTriee(rl->Ressource, choisies, position));
    }
    for (const auto& [ressource, choisie] : ressources) {
        // A group or part chosen here is toggled on the other lines that take it, even when this
        // line already has it. Classes and rooms are not treated this way at this point.
        if (choisie && (genre == G::Groupe || genre == G::Partie))
            BasculerAutresLignes(cle, genre, ressource);
        // Looked up after the other lines were toggled, so the test uses the present count. A
        // chosen resource with any count above zero is left alone.
        const TRessourceLigne* rl = RessourceDeLigne(cle, genre, ressource);
        if (rl && ((choisie && rl->NbPris == 0) || (!choisie && rl->NbPris != 0)))
            Basculer(cle, genre, ressource);
    }
}

// Builds its own summary and frees it at the end, so any summary in use is lost and must be built
// again by the caller.
void RetirerToutesRessourcesDesLignes(const TListeCardinaux& cours)
{
    ConstruirePrecisionsProfesseurs(cours);
    TListeCardinaux aucune{};
    std::vector<CleLigne> cles;
    for (const auto& [cle, ligne] : EtatPrecisions().lignes)
        cles.push_back(cle);
    for (const CleLigne& cle : cles) {
        EtatPrecisions().courante = cle;
        // Removing a group also reaches what it contains and lowers those counts, so an entry
        // already at zero is passed over when its own genre comes.
        for (uint8_t genre = G::Groupe; genre <= G::Salle; ++genre)
            AppliquerRessourcesLigne(genre, aucune);
    }
    LibererPrecisionsProfesseurs();
}

// Keeps the collection free of overlap: a class is not held together with one of its own parts.
// With linked parts 101 and 102 of class 10, collecting 101 holds that part; collecting 102 then
// replaces it with class 10.
void RecueillirClasseOuPartie(uint32_t ressource, uint8_t genre, RessourcesParGenre& recueil)
{
    TListeCardinaux& classes = recueil.Listes[G::Classe];
    TListeCardinaux& parties = recueil.Listes[G::Partie];
    uint32_t position = 0;
    if (genre == G::Classe) {
        AjouterDansListeTrieeSansDoublon(ressource, classes);
        // Goes backwards so that a deletion does not shift the entries still to be tested.
        // Positions in these lists count from 1, hence Elements[i - 1] for position i.
        for (uint32_t i = parties.Nombre; i > 0; --i)
            if (ClasseDePartie(parties.Elements[i - 1]) == ressource)
                SupprimerDeListeALaPosition(i, parties);
        return;
    }
    if (genre != G::Partie)
        return;
    const uint32_t classe = ClasseDePartie(ressource);
    // The class already covers its part, so there is nothing to add.
    if (ChercherDansListeTriee(classe, classes, position))
        return;
    for (uint32_t i = 0; i < parties.Nombre; ++i)
        if (PartiesDeClasseLiees(ressource, parties.Elements[i])) {
            // Adding the class also removes its held parts, which changes the list being looped
            // over; the function must therefore return straight after.
            RecueillirClasseOuPartie(classe, G::Classe, recueil);
            return;
        }
    AjouterDansListeTrieeSansDoublon(ressource, parties);
}

// Works on the current record of the genre's table and does nothing when there is none or when the
// precision hook is missing.
void ChangerGenrePrecisionsDeRessource(uint8_t genre, uint8_t nouveauGenre)
{
    const auto& precisions = CrochetsDesRelationsCoursRessource().PrecisionsDe;
    void* table = TableDeGenreRessource(genre);
    if (!precisions || !table || XiNumeroCourant(table) == 0)
        return;
    const uint32_t ressource = XiNumeroCourant(table);
    // The courses are gathered first and the precisions changed afterwards, so no change is made
    // while the walk is running.
    std::vector<uint32_t> cours;
    ParcourirCoursDeRessourceCourante2(genre, TousStatutsCours, SemainesCalendrierRessourceCourante(genre), {}, [&] {
        cours.push_back(CoursCourant());
        return 0;
    });
    for (uint32_t n : cours)
        for (const auto& [precision, relation] : precisions(n, genre, ressource))
            ChangerGenrePrecision(precision, nouveauGenre);
}

// Expects the new course to be the current one and makes it current again at the end. Each
// teacher's share is collected from the sources in which it appears, in list order, then applied
// to the teacher's line of rank 1.
void PrecisionsDuCoursCree(const TListeCardinaux& sources)
{
    TCours* c = CPrecisionsProfesseurs();
    TRelationCoursRessource* r = RPrecisionsProfesseurs();
    if (!c || !r || XiNumeroCourant(c) == 0)
        return;
    const uint32_t cree = XiNumeroCourant(c);
    TListeCardinaux seul{};
    AjouterDansListeTrieeSansDoublon(cree, seul);
    RetirerToutesRessourcesDesLignes(seul);
    // Needed again because the previous call frees its summary. The counts now start from the
    // stripped course, and the list can be released since the build keeps its own copy.
    ConstruirePrecisionsProfesseurs(seul);
    LibererListeCardinaux(seul);
    const S semaines = SemainesCourantes();
    // Teachers are listed beforehand because the work below reads many other relations into the
    // same record.
    std::vector<uint32_t> professeurs;
    for (uint32_t relation : RelationsDuCours(cree))
        if (XiLireArticle(r, relation) && r->GenreRessource == G::Professeur && RencontrePrecisionsProfesseurs(r->DomaineRelation, semaines))
            professeurs.push_back(r->Ressource);
    for (uint32_t professeur : professeurs) {
        RessourcesParGenreLocales recueil;
        std::set<uint32_t> salles;
        uint32_t matiere = 0, ponderation = 0, alternance = 0;
        bool premiere = true;
        std::string nomGEP;
        for (uint32_t i = 0; i < sources.Nombre; ++i) {
            const uint32_t source = sources.Elements[i];
            if (!Existe(TableCours, source) || !RessourceDansCours(source, G::Professeur, professeur, semaines))
                continue;
            const TPartProfesseur p = PartDuProfesseurAuCours(source, professeur, semaines);
            for (const auto& [genre, ressource] : p.Eleves) {
                // A group of a source is broken down into its classes and parts, because just
                // classes, parts and rooms are applied to the new course.
                if (genre == G::Groupe) {
                    RessourcesParGenreLocales composantes;
                    ParcourirComposantesDuGroupe(ressource, AjouterRessourceParGenre, &composantes.r);
                    for (uint8_t g : {G::Classe, G::Partie})
                        for (uint32_t k = 0; k < composantes.r.Listes[g].Nombre; ++k)
                            RecueillirClasseOuPartie(composantes.r.Listes[g].Elements[k], g, recueil.r);
                } else
                    RecueillirClasseOuPartie(ressource, genre, recueil.r);
            }
            salles.insert(p.Salles.begin(), p.Salles.end());
            // The first source with a subject wins, and likewise for the weighting. With sources
            // giving 0, 12 and 15, the subject is 12.
            if (matiere == 0)
                matiere = p.Matiere;
            if (ponderation == 0)
                ponderation = p.Ponderation;
            // Reading the source moves the course table, so its position is guarded for the length
            // of this step.
            XiPositionGuard garde(c);
            if (XiLireArticle(c, source)) {
                // The alternation comes from the first source the teacher takes part in, even when
                // that gives 0; later sources are not asked, unlike for the subject and weighting.
                if (premiere) {
                    if (const uint32_t relation = RelationDuProfesseur(source, professeur, 1, semaines);
                        relation != 0 && XiLireArticle(r, relation))
                        alternance = AlternanceDeRelationCourante();
                    premiere = false;
                }
                // The group name is read from the current course, which is why the source was read
                // just before. The first non-empty one is kept.
                if (nomGEP.empty())
                    TexteGroupeGEPDuCours(semaines, nomGEP);
            }
        }
        if (const uint32_t relation = RelationDuProfesseur(cree, professeur, 1, semaines)) {
            if (matiere != 0)
                ModifierMatiereRelation(relation, matiere);
            const uint32_t alternanceCours = AlternanceCours(cree), ponderationCours = PonderationCours(cree);
            // A value equal to the course's own is not written, so the relation does not get a
            // redundant one. The same goes for the weighting, whereas a subject is written
            // whenever one was found.
            if (alternance != 0 && alternance != alternanceCours)
                ModifierAlternanceRelation(relation, alternance);
            if (ponderation != 0 && ponderation != ponderationCours)
                ModifierPonderationRelation(relation, ponderation);
            if (!nomGEP.empty())
                ModifierNomGroupeRelation(relation, nomGEP);
        }
        // Makes the teacher's line current, as AppliquerRessourcesLigne requires; without such a
        // line there are no resources to set.
        if (!ChoisirLignePrecisions(PositionDeRessource(G::Professeur, professeur), 1))
            continue;
        // A part the new course does not hold stands for its class.
        TListeCardinaux& parties = recueil.r.Listes[G::Partie];
        // Backwards again, since entries are deleted on the way. The part number is read before
        // its entry goes, as its class is still to be found from it.
        for (uint32_t k = parties.Nombre; k > 0; --k) {
            const uint32_t partie = parties.Elements[k - 1];
            if (!RessourceDansCours(cree, G::Partie, partie, semaines)) {
                SupprimerDeListeALaPosition(k, parties);
                AjouterDansListeTrieeSansDoublon(ClasseDePartie(partie), recueil.r.Listes[G::Classe]);
            }
        }
        // The set has already merged rooms common to several sources; this turns it into the
        // sorted list that the search needs.
        TListeCardinaux listeSalles{};
        for (uint32_t salle : salles)
            AjouterDansListeTrieeSansDoublon(salle, listeSalles);
        AppliquerRessourcesLigne(G::Classe, recueil.r.Listes[G::Classe]);
        AppliquerRessourcesLigne(G::Partie, recueil.r.Listes[G::Partie]);
        AppliquerRessourcesLigne(G::Salle, listeSalles);
        LibererListeCardinaux(listeSalles);
    }
    LibererPrecisionsProfesseurs();
    // The sources and other courses may have been read meanwhile, so the caller gets the new
    // course back as the current record.
    XiLireArticle(c, cree);
}
