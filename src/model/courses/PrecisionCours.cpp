/*
 * Works out the share of a course that a given resource sees (teachers, groups, pupils, rooms,
 * subject, weighting, alternation, sites, label) and keeps the precisions that divide a course
 * among its teachers. The listing functions read the course and its relations once into a CoursLu,
 * then Lister chooses the rule for a teacher, a room or a group, class or part, and the results
 * gather in a TPrecisionCours. Other functions move, copy, merge or delete precisions, or carry a
 * son's values to its father's relation. Much of the state is the current record of shared tables,
 * so position guards surround the code that moves it.
 */
#include "model/courses/PrecisionCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/VerificationCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Salles.h"
#include "model/records/WinEquipePedagogique.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <vector>

using namespace cadre;

namespace {

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

bool RencontrePrecisionCours(const S& a, const S& b) { return !(a & b).EstVide(); }

// The lists stay sorted and free of duplicates. ContientPrecisionCours searches them on that
// condition, and adding a resource twice does no harm.
void Ajouter(TListeCardinaux& l, uint32_t v) { AjouterDansListeTrieeSansDoublon(v, l); }

bool ContientPrecisionCours(const TListeCardinaux& l, uint32_t v)
{
    uint32_t position = 0;
    return ChercherDansListeTriee(v, l, position);
}

// What the shares read of a course, taken once.
struct CoursLu {
    uint32_t numero = 0;
    TCours c{};
    std::vector<std::pair<uint32_t, TRelationCoursRessource>> relations; // index order by genre and resource
};

// Appends to lu.relations without emptying it, so `lu` must be new. The relations are copies kept
// with their record numbers: later changes to the table don't show in them. A missing relation
// table still gives true, with no relations.
bool LireCoursEtRelations(uint32_t cours, CoursLu& lu)
{
    if (!LireCours(cours, lu.c))
        return false;
    lu.numero = cours;
    auto* h = static_cast<TRelationCoursRessource*>(Handle(TableRelationCoursRessource));
    if (!h)
        return true;
    TRelationCoursRessource r{};
    for (uint32_t n : RelationsDuCours(cours))
        if (XiLireCopie(h, n, r))
            lu.relations.emplace_back(n, r);
    return true;
}

uint32_t AlternanceParDefaut() { return AlternanceDIdent(IdentAlternanceParDefaut()); }

// The alternation that a course has by its Periode alone. It is 0 when the course may use all the
// weeks, and also when no alternation has the code. A course whose own alternation equals this
// value is treated elsewhere as having none to show.
uint32_t Automatique(const TCours& c)
{
    if (c.DomainePotentiel == S::Toutes())
        return 0;
    const std::string code = c.Periode == 2   ? CodeAlternanceH()
                             : c.Periode == 0 ? CodeAlternanceQ1()
                             : c.Periode == 1 ? CodeAlternanceQ2()
                                              : CodeAlternanceQ();
    TAlternance* a = HandleAlternances();
    if (!a)
        return 0;
    XiPositionGuard garde(a);
    // The number is read before the guard's destructor moves the table back.
    return ChercherAlternanceDeCode(code) ? XiNumeroCourant(a) : 0;
}

bool GestionSitesActive() { return InfosBase().ParametresSites.ModeSites != 0; }

// The resources of a genre of the course over the weeks, and its number of teachers.
std::vector<uint32_t> DeGenre(const CoursLu& lu, uint8_t genre, const S& semaines)
{
    std::vector<uint32_t> v;
    // Comparing with the last element is enough to drop duplicates, because the relations come in
    // order of genre and resource. A room with two relations over the weeks is listed once.
    for (const auto& [n, r] : lu.relations)
        if (r.GenreRessource == genre && RencontrePrecisionCours(r.DomaineRelation, semaines) &&
            (v.empty() || v.back() != r.Ressource))
            v.push_back(r.Ressource);
    return v;
}

uint32_t NombreProfesseurs(const CoursLu& lu, const S& semaines)
{
    // Counts relations and not distinct teachers: one teacher with two relations over the weeks
    // counts 2, where DeGenre would give one resource.
    uint32_t n = 0;
    for (const auto& [numero, r] : lu.relations)
        n += r.GenreRessource == G::Professeur && RencontrePrecisionCours(r.DomaineRelation, semaines);
    return n;
}

bool RelationAPrecisionDe(uint32_t relation, std::initializer_list<uint8_t> genres)
{
    // The callback's true ends the walk and becomes the answer.
    return ParcourirPrecisionsDeRelation(relation, [&] {
        for (uint8_t g : genres)
            if (PrecisionCourante()->GenreRessource == g)
                return true;
        return false;
    });
}

// For a group, class or part, a precision on a teacher's relation takes that resource away from
// the teacher. For rooms the sense is the opposite: PartDuProfesseur reads a room precision as a
// room the teacher has.
bool Exclu(uint32_t relation, uint8_t genre, uint32_t ressource)
{
    TPrecision* p = PrecisionCourante();
    if (!p)
        return false;
    XiPositionGuard garde(p);
    return ChercherPrecision(relation, genre, ressource);
}

// The groups of the course, then its classes and parts outside them.
void GroupesPuisElevesHorsGroupes(const CoursLu& lu, const S& semaines, TPrecisionCours& p)
{
    // The components of the groups are gathered first, so that a class or part already covered by
    // a listed group isn't listed a second time on its own.
    RessourcesParGenreLocales composantes;
    for (uint32_t g : DeGenre(lu, G::Groupe, semaines)) {
        Ajouter(p.Ressources.Listes[G::Groupe], g);
        ParcourirComposantesDuGroupe(g, AjouterRessourceParGenre, &composantes.r);
    }
    for (uint8_t genre : {G::Classe, G::Partie})
        for (uint32_t r : DeGenre(lu, genre, semaines))
            if (!ContientPrecisionCours(composantes.r.Listes[genre], r))
                Ajouter(p.Ressources.Listes[genre], r);
}

void SitesDesSalles(const CoursLu& lu, const std::vector<uint32_t>& salles, TPrecisionCours& p)
{
    if (lu.c.Site != 0)
        Ajouter(p.Sites, lu.c.Site);
    for (uint32_t s : salles)
        if (const uint32_t site = SiteDeSalle(s); site != 0)
            Ajouter(p.Sites, site);
}

// The course's own value of the kinds 4 to 8, as it stands.
void ValeurDuCours(uint8_t part, const CoursLu& lu, TPrecisionCours& p, bool toutesValeurs)
{
    // Without toutesValeurs, values that say nothing are left out: the automatic alternation, site
    // 0 and label 0. With it they are listed as they are. The subject and the weighting are listed
    // in both cases.
    switch (part) {
    case PartCours::Matieres: Ajouter(p.Matieres, lu.c.Matiere); break;
    case PartCours::Ponderations: Ajouter(p.Ponderations, lu.c.Ponderation); break;
    case PartCours::Alternances:
        if (toutesValeurs || lu.c.Alternance != Automatique(lu.c))
            Ajouter(p.Alternances, lu.c.Alternance);
        break;
    case PartCours::Sites:
        if (toutesValeurs || lu.c.Site != 0)
            Ajouter(p.Sites, lu.c.Site);
        break;
    case PartCours::Libelles:
        if (toutesValeurs || lu.c.LibelleCours != 0)
            Ajouter(p.Libelles, lu.c.LibelleCours);
        break;
    default: break;
    }
}

// The share of the whole course (what a resource sees when no precision divides it).
void PartDuCoursEntier(uint8_t part, const CoursLu& lu, const S& semaines, TPrecisionCours& p, bool depuisSalle,
                       uint32_t salle)
{
    // depuisSalle changes the point of view. A room sees pupils but neither groups nor rooms,
    // while the others see groups and rooms and get nothing for the pupils' part.
    p.EstPrecise = false;
    switch (part) {
    case PartCours::Professeurs:
        for (uint32_t r : DeGenre(lu, G::Professeur, semaines))
            Ajouter(p.Ressources.Listes[G::Professeur], r);
        break;
    case PartCours::Groupes:
        if (!depuisSalle)
            for (uint32_t r : DeGenre(lu, G::Groupe, semaines))
                Ajouter(p.Ressources.Listes[G::Groupe], r);
        break;
    case PartCours::Eleves:
        if (depuisSalle)
            GroupesPuisElevesHorsGroupes(lu, semaines, p);
        break;
    case PartCours::Salles:
        if (!depuisSalle)
            for (uint32_t r : DeGenre(lu, G::Salle, semaines))
                Ajouter(p.Ressources.Listes[G::Salle], r);
        break;
    case PartCours::Sites:
        if (depuisSalle) {
            // The course's own site comes before the room's, and 0 on both sides lists nothing.
            const uint32_t site = lu.c.Site != 0 ? lu.c.Site : SiteDeSalle(salle);
            if (site != 0)
                Ajouter(p.Sites, site);
        } else {
            SitesDesSalles(lu, DeGenre(lu, G::Salle, semaines), p);
            p.EstPrecise = GestionSitesActive();
        }
        break;
    default: ValeurDuCours(part, lu, p, false); break;
    }
}

// The n-th relation of a resource to the course over the weeks; null when there is none.
const TRelationCoursRessource* RelationAuRang(const CoursLu& lu, uint8_t genre, uint32_t ressource, uint32_t rang,
                                              const S& semaines, uint32_t* numero = nullptr)
{
    // Ranks start at 1 and count only the relations that meet the weeks: with three relations of
    // which the second falls outside, rank 2 is the third. Rank 0 finds nothing. The pointer given
    // back lies inside lu.relations and holds only while that vector is unchanged.
    uint32_t vus = 0;
    for (const auto& [n, r] : lu.relations)
        if (r.GenreRessource == genre && r.Ressource == ressource && RencontrePrecisionCours(r.DomaineRelation, semaines) &&
            ++vus == rang) {
            if (numero)
                *numero = n;
            return &r;
        }
    return nullptr;
}

// The share of one teacher, through the teacher's relation of the given rank. When there is no
// such relation, `p` is left untouched. EstPrecise is raised when the answer comes from the
// relation or its precisions, not merely from the course.
void PartDuProfesseur(uint8_t part, const CoursLu& lu, uint32_t professeur, uint32_t rang, const S& semaines,
                      TPrecisionCours& p)
{
    uint32_t relation = 0;
    const TRelationCoursRessource* r = RelationAuRang(lu, G::Professeur, professeur, rang, semaines, &relation);
    if (!r)
        return;
    // From here on the other resources are matched against the weeks this teacher really has in
    // common with the request.
    const S dans = semaines & r->DomaineRelation;
    const bool fils = lu.c.Parente == ParenteCours::Fils;
    if ((part == PartCours::Groupes || part == PartCours::Eleves) && !fils)
        p.NomGroupe = LireTexte(r, offsetof(TRelationCoursRessource, NomGroupe), 17);
    const uint32_t professeurs = NombreProfesseurs(lu, dans);
    switch (part) {
    case PartCours::Groupes:
        // Groups are filtered one by one, but a single group precision on the relation is enough
        // to call the share precise.
        for (uint32_t g : DeGenre(lu, G::Groupe, dans))
            if (!Exclu(relation, G::Groupe, g))
                Ajouter(p.Ressources.Listes[G::Groupe], g);
        if (RelationAPrecisionDe(relation, {G::Groupe}))
            p.EstPrecise = true;
        break;
    case PartCours::Eleves:
        // Pupils are divided only between several teacher relations. In that case the classes and
        // parts not taken away are listed without the groups. Otherwise the groups are listed,
        // then the classes and parts outside them.
        if (professeurs > 1 && RelationAPrecisionDe(relation, {G::Groupe, G::Classe, G::Partie})) {
            for (uint8_t genre : {G::Classe, G::Partie})
                for (uint32_t x : DeGenre(lu, genre, dans))
                    if (!Exclu(relation, genre, x))
                        Ajouter(p.Ressources.Listes[genre], x);
            p.EstPrecise = true;
        } else
            GroupesPuisElevesHorsGroupes(lu, dans, p);
        break;
    case PartCours::Salles: {
        const std::vector<uint32_t> salles = DeGenre(lu, G::Salle, dans);
        // A lone teacher has all the rooms. Among several, one with room precisions has exactly
        // those rooms. One without any has all the rooms only if no other teacher relation names a
        // room: with rooms 5 and 6, and 5 given to the first teacher, the second gets none.
        if (professeurs < 2) {
            for (uint32_t s : salles)
                Ajouter(p.Ressources.Listes[G::Salle], s);
        } else if (RelationAPrecisionDe(relation, {G::Salle})) {
            ParcourirPrecisionsDeRelation(relation, [&] {
                if (PrecisionCourante()->GenreRessource == G::Salle)
                    Ajouter(p.Ressources.Listes[G::Salle], PrecisionCourante()->Ressource);
                return false;
            });
            p.EstPrecise = true;
        } else {
            bool autre = false;
            for (const auto& [n, x] : lu.relations)
                if (x.GenreRessource == G::Professeur && n != relation && RelationAPrecisionDe(n, {G::Salle}))
                    autre = true;
            if (!autre)
                for (uint32_t s : salles)
                    Ajouter(p.Ressources.Listes[G::Salle], s);
        }
        break;
    }
    case PartCours::Matieres: {
        // The relation's subject is used only if it differs from the course's and still exists.
        // EstPrecise is looser: a subject set on the relation raises it, even when the course's
        // subject is the one listed.
        const bool propre = r->Matiere != MatiereSansNom() && r->Matiere != lu.c.Matiere && MatiereExiste(r->Matiere);
        Ajouter(p.Matieres, propre ? r->Matiere : lu.c.Matiere);
        if (r->Matiere != MatiereSansNom())
            p.EstPrecise = true;
        break;
    }
    case PartCours::Ponderations: {
        const auto& ident = CrochetsExternesDeLaTableCours().IdentPonderation;
        // When the hook that checks a weighting isn't installed, a weighting other than 0 is
        // accepted as it is.
        const bool propre = r->Ponderation != 0 && (!ident || ident(r->Ponderation) != 0);
        Ajouter(p.Ponderations, propre ? r->Ponderation : lu.c.Ponderation);
        if (r->Ponderation != 0)
            p.EstPrecise = true;
        break;
    }
    case PartCours::Alternances: {
        // Courses with a status from Remplacement to Permanence list no alternation at all.
        if (lu.c.StatutCours >= StatutCours::Remplacement && lu.c.StatutCours <= StatutCours::Permanence)
            break;
        const uint32_t defaut = AlternanceParDefaut();
        const uint32_t alternance =
            r->Alternance != defaut && AlternanceExiste(r->Alternance) ? r->Alternance : lu.c.Alternance;
        // An alternation equal to the automatic one is not listed, and the share isn't marked
        // precise on its account.
        if (alternance != Automatique(lu.c)) {
            Ajouter(p.Alternances, alternance);
            if (r->Alternance != defaut)
                p.EstPrecise = true;
        }
        break;
    }
    case PartCours::Sites: {
        std::vector<uint32_t> siennes;
        ParcourirPrecisionsDeRelation(relation, [&] {
            if (PrecisionCourante()->GenreRessource == G::Salle)
                siennes.push_back(PrecisionCourante()->Ressource);
            return false;
        });
        // The sites follow the teacher's own rooms only when the course is divided between
        // teachers. Otherwise those of all the course's rooms are listed.
        if (!siennes.empty() && professeurs > 1) {
            SitesDesSalles(lu, siennes, p);
            p.EstPrecise = true;
        } else {
            SitesDesSalles(lu, DeGenre(lu, G::Salle, dans), p);
            p.EstPrecise = GestionSitesActive();
        }
        break;
    }
    case PartCours::Libelles:
        if (lu.c.LibelleCours != 0)
            Ajouter(p.Libelles, lu.c.LibelleCours);
        break;
    default: break;
    }
}

// The rank of a teacher relation among the teacher's relations to the course over the weeks.
uint32_t RangDuProfesseur(const CoursLu& lu, uint32_t relation, const S& semaines)
{
    // The inverse of RelationAuRang: from a relation's number to its rank among the same teacher's
    // relations. It gives 0 when the relation doesn't meet the weeks or isn't in the course.
    uint32_t professeur = 0;
    for (const auto& [n, r] : lu.relations)
        if (n == relation)
            professeur = r.Ressource;
    uint32_t rang = 0;
    for (const auto& [n, r] : lu.relations)
        if (r.GenreRessource == G::Professeur && r.Ressource == professeur && RencontrePrecisionCours(r.DomaineRelation, semaines)) {
            ++rang;
            if (n == relation)
                return rang;
        }
    return 0;
}

void ContributionDuProfesseur(uint8_t part, const CoursLu& lu, uint32_t relation, const S& semainesRang,
                              TPrecisionCours& p)
{
    uint32_t professeur = 0;
    for (const auto& [n, r] : lu.relations)
        if (n == relation)
            professeur = r.Ressource;
    if (part == PartCours::Professeurs) {
        Ajouter(p.Ressources.Listes[G::Professeur], professeur);
        return;
    }
    // PartDuProfesseur may raise EstPrecise for its own reasons. The flag is put back because here
    // the caller decides it for the whole share. NomGroupe isn't put back, so the last teacher to
    // contribute leaves its name.
    const bool precise = p.EstPrecise;
    if (const uint32_t rang = RangDuProfesseur(lu, relation, semainesRang); rang != 0)
        PartDuProfesseur(part, lu, professeur, rang, semainesRang, p);
    p.EstPrecise = precise;
}

// Kinds 4, 5, 6 and 8 of a group, class or part: more or less than one value gives the course's.
void UneValeur(uint8_t part, const CoursLu& lu, TPrecisionCours& p)
{
    // Pupils must see a single value. Subjects 12 and 15 from two teachers, or no subject at all,
    // are replaced by the course's own subject. Sites and resources have no list here and are left
    // as gathered.
    TListeCardinaux* l = part == PartCours::Matieres       ? &p.Matieres
                         : part == PartCours::Ponderations ? &p.Ponderations
                         : part == PartCours::Alternances  ? &p.Alternances
                         : part == PartCours::Libelles     ? &p.Libelles
                                                           : nullptr;
    if (!l || l->Nombre == 1)
        return;
    ReinitialiserListeCardinaux(*l);
    if (part == PartCours::Alternances) {
        if (lu.c.Alternance != Automatique(lu.c))
            Ajouter(*l, lu.c.Alternance);
        p.EstPrecise = false;
    } else
        ValeurDuCours(part, lu, p, false);
}

// The share seen by a group, class or part. If the course isn't divided between teachers it is the
// whole course's share. Otherwise it is the union of the shares of the teachers who still have at
// least one of the resources linked to it.
void PartDesEleves(uint8_t part, const CoursLu& lu, uint8_t genre, uint32_t x, const S& semaines,
                   TPrecisionCours& p)
{
    const TRelationCoursRessource* r = RelationAuRang(lu, genre, x, 1, semaines);
    if (!r)
        return;
    const S dans = semaines & r->DomaineRelation;
    bool diviseur = false;
    // The callback ends the walk at the first precision, so the genre of that one alone settles
    // whether the pupils are divided.
    ParcourirPrecisionsDuCours(lu.numero, [&] {
        const uint8_t g = PrecisionCourante()->GenreRessource;
        diviseur = g >= G::Groupe && g <= G::Partie;
        return true;
    });
    if (!diviseur || NombreProfesseurs(lu, dans) < 2) {
        PartDuCoursEntier(part, lu, dans, p, false, 0);
        if (part == PartCours::Eleves)
            p.EstPrecise = false;
        return;
    }
    p.EstPrecise = true;
    // X, its components, its class, its parts or its linked parts that are in the course.
    RessourcesParGenreLocales atteintes;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, x,
        [&](const TVisiteRessource& v) {
            if (v.Genre <= G::Salle && RelationAuRang(lu, v.Genre, v.Ressource, 1, dans))
                Ajouter(atteintes.r.Listes[v.Genre], v.Ressource);
            return false;
        },
        DrapeauxParcours{false, false, true, true}, nullptr);
    // One resource left to a teacher is enough: a teacher deprived of a class but not of its group
    // still contributes. A teacher reached through several resources contributes several times,
    // which the duplicate-free lists absorb.
    for (const auto& [n, t] : lu.relations) {
        if (t.GenreRessource != G::Professeur || !RencontrePrecisionCours(t.DomaineRelation, dans))
            continue;
        for (uint8_t g : {G::Groupe, G::Classe, G::Partie})
            for (uint32_t i = 0; i < atteintes.r.Listes[g].Nombre; ++i)
                if (!Exclu(n, g, atteintes.r.Listes[g].Elements[i]))
                    ContributionDuProfesseur(part, lu, n, dans, p);
    }
    UneValeur(part, lu, p);
}

// Answers whether the room's n-th relation is given by a precision.
bool PartDeSalle(uint8_t part, const CoursLu& lu, uint32_t salle, uint32_t rang, const S& semaines,
                 TPrecisionCours& p)
{
    // The room's relation of a given rank goes with the precision of the same rank that names the
    // room. For a room used twice, rank 1 leads to the relation in its first precision and rank 2
    // to that in the second.
    const TRelationCoursRessource* r = RelationAuRang(lu, G::Salle, salle, rang, semaines);
    if (!r)
        return false;
    const S dans = semaines & r->DomaineRelation;
    uint32_t vues = 0, relation = 0;
    ParcourirPrecisionsDuCours(lu.numero, [&] {
        const TPrecision* x = PrecisionCourante();
        if (x->GenreRessource == G::Salle && x->Ressource == salle && ++vues == rang) {
            relation = x->RelationCoursRessource;
            return true;
        }
        return false;
    });
    if (relation != 0 && NombreProfesseurs(lu, dans) > 1) {
        p.EstPrecise = true;
        // The precision was found without regard to weeks, so the teacher's rank is counted over
        // all of them. Counted over narrower weeks it could be 0, and the teacher would be lost.
        ContributionDuProfesseur(part, lu, relation, S::Toutes(), p);
        p.EstPrecise = true;
        return true;
    }
    PartDuCoursEntier(part, lu, dans, p, true, salle);
    return false;
}

// Goes through the resource and those linked to it that take part in the course, and applies the
// rule of each genre. The lists add up over the visits, whereas NomGroupe and EstPrecise are
// cleared at each one, so the last resource visited decides them.
void Lister(uint8_t part, const CoursLu& lu, uint32_t ressource, const S& semaines, TPrecisionCours& p,
            uint8_t genre)
{
    DrapeauxParcours drapeaux{};
    drapeaux.contenus = genre == G::Classe;
    drapeaux.parent = genre == G::Partie;
    bool trouve = false;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            if (v.Genre > G::Salle || !RelationAuRang(lu, v.Genre, v.Ressource, 1, semaines))
                return false;
            trouve = true;
            p.NomGroupe.clear();
            p.EstPrecise = false;
            if (v.Genre == G::Professeur)
                PartDuProfesseur(part, lu, v.Ressource, 1, semaines, p);
            else if (v.Genre == G::Salle) {
                // A room may be shared by several teachers, one per precision, so for the
                // teachers' part the ranks are tried in turn until one isn't given by a precision.
                // The size of the teacher table is only an upper bound. The other parts look at
                // rank 1 alone.
                const uint32_t dernier = part == PartCours::Professeurs ? Nombre(TableProfesseur) : 1;
                for (uint32_t rang = 1; rang <= std::max(dernier, 1u); ++rang)
                    if (!PartDeSalle(part, lu, v.Ressource, rang, semaines, p))
                        break;
            } else
                PartDesEleves(part, lu, v.Genre, v.Ressource, semaines, p);
            return false;
        },
        drapeaux, nullptr);
    // When nothing linked to the resource is in the course, the single-value kinds fall back on
    // the course's raw value, including 0 and the automatic alternation.
    if (!trouve && part >= PartCours::Matieres)
        ValeurDuCours(part, lu, p, true);
}

} // namespace

// Sets the lists to their starting state. In this unit a `p` already used goes through
// LibererPrecisionCours first.
void InitialiserPrecisionCours(TPrecisionCours& p)
{
    InitialiserRessourcesParGenre(p.Ressources);
    for (TListeCardinaux* l : {&p.Matieres, &p.Ponderations, &p.Alternances, &p.Sites, &p.Libelles})
        InitialiserListeCardinaux(*l);
    p.NomGroupe.clear();
    p.EstPrecise = false;
}

void LibererPrecisionCours(TPrecisionCours& p)
{
    LibererRessourcesParGenre(p.Ressources);
    for (TListeCardinaux* l : {&p.Matieres, &p.Ponderations, &p.Alternances, &p.Sites, &p.Libelles})
        LibererListeCardinaux(*l);
}

void ListerRessourcesPrecisionCours(uint8_t part, uint32_t cours, uint32_t ressource, bool reinitialiser,
                                    TPrecisionCours& p, const S& semaines, uint8_t genre)
{
    // Without reinitialiser the new share is added to what `p` already holds, which lets a caller
    // join several parts. After a reset, a refused genre, an unreadable course or an unknown
    // resource leaves `p` empty. Without one, it stays as it was.
    if (reinitialiser) {
        LibererPrecisionCours(p);
        InitialiserPrecisionCours(p);
    }
    CoursLu lu;
    if (genre > G::Salle || !LireCoursEtRelations(cours, lu) || !RessourceExiste(genre, ressource))
        return;
    Lister(part, lu, ressource, semaines, p, genre);
}

void ListerRessourcesPrecisionRelation(uint8_t part, uint32_t relation, const S& semaines, TPrecisionCours& p)
{
    // Emptied before the relation is checked, so an unknown relation gives an empty share and not
    // the previous one. The call below then passes false, as the reset is done.
    LibererPrecisionCours(p);
    InitialiserPrecisionCours(p);
    if (!RelationCoursRessourceExiste(relation))
        return;
    uint8_t genre = 0;
    uint32_t ressource = 0;
    GenreEtRessourceDeRelation(relation, genre, ressource);
    ListerRessourcesPrecisionCours(part, CoursDeRelation(relation), ressource, false, p, semaines, genre);
}

void ListerRessourcesPrecisionRelationCourante(uint8_t part, const S& semaines, TPrecisionCours& p, bool reinitialiser)
{
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r || RelationCourante() == 0) {
        if (reinitialiser) {
            LibererPrecisionCours(p);
            InitialiserPrecisionCours(p);
        }
        return;
    }
    ListerRessourcesPrecisionCours(part, r->Cours, r->Ressource, reinitialiser, p, semaines, r->GenreRessource);
}

// A 0 has several meanings: the course can't be read, it may use all the weeks, or no alternation
// has the code for its period.
uint32_t AlternanceAutomatiqueDuCours(uint32_t cours)
{
    CoursLu lu;
    return LireCoursEtRelations(cours, lu) ? Automatique(lu.c) : 0;
}

// The two last arguments give three actions. With a new relation and mettreAJour, the precisions
// move to it. With a new relation alone, they are copied to it. With 0 and mettreAJour, they are
// deleted. With 0 alone, nothing happens.
void ReporterPrecisionsDeRelation(uint32_t relation, uint32_t nouvelle, bool mettreAJour)
{
    if (nouvelle == 0 && !mettreAJour)
        return;
    const uint32_t professeur = nouvelle != 0 ? RessourceDeRelation(nouvelle) : 0;
    ParcourirPrecisionsDeRelation(relation, [&] {
        if (nouvelle == 0) {
            SupprimerPrecisionCourante();
            return false;
        }
        if (mettreAJour) {
            ModifierRelationPrecisionCourante(nouvelle);
            ModifierProfesseurPrecisionCourante(professeur);
        } else {
            TPrecision* p = PrecisionCourante();
            // The record is kept aside and written back into the buffer once the guard is set,
            // then inserted under the new relation and teacher. The guard returns the table to the
            // precision being visited, so that the walk can go on from it.
            const TPrecision copie = *p;
            XiPositionGuard garde(p);
            *p = copie;
            p->RelationCoursRessource = nouvelle;
            p->Professeur = professeur;
            InsererPrecision();
        }
        return false;
    });
}

void ReporterPrecisionsDeRessource(uint8_t genre, uint32_t ressource, uint32_t professeur, bool mettreAJour,
                                   uint32_t cours, uint32_t nouvelle)
{
    // The numbers are collected first, because the changes below would disturb a walk still in
    // progress. A `professeur` of 0 accepts the precisions of all the teachers.
    std::vector<uint32_t> precisions;
    ParcourirPrecisionsDuCours(cours, [&] {
        TPrecision* p = PrecisionCourante();
        if (p->GenreRessource == genre && p->Ressource == ressource && (professeur == 0 || p->Professeur == professeur))
            precisions.push_back(XiNumeroCourant(p));
        return false;
    });
    if (genre == G::Salle && nouvelle == 0 && mettreAJour) {
        // A room of several occurrences keeps the precisions of the occurrences the course still uses.
        uint32_t utilisees = 0;
        CoursLu lu;
        if (LireCoursEtRelations(cours, lu))
            for (const auto& [n, r] : lu.relations)
                utilisees += r.GenreRessource == G::Salle && r.Ressource == ressource;
        // The truncation drops the end of the list, so the last precisions found are the ones
        // kept. With 3 precisions and one relation left, 3 - 1 = 2 are deleted. For a room of a
        // single occurrence `garder` is 0 and they all go.
        const uint32_t garder = NombreDOccurencesRessource(G::Salle, ressource) > 1 ? utilisees : 0;
        precisions.resize(precisions.size() > garder ? precisions.size() - garder : 0);
    }
    TPrecision* p = PrecisionCourante();
    if (!p)
        return;
    XiPositionGuard garde(p);
    for (uint32_t n : precisions) {
        if (!XiLireArticle(p, n))
            continue;
        // The same three actions as in ReporterPrecisionsDeRelation, with the resource changed and
        // the relation left alone. In the copy, the record just read serves as the model: its
        // resource is replaced in the buffer and inserted.
        if (nouvelle == 0) {
            if (mettreAJour)
                SupprimerPrecisionCourante();
        } else if (mettreAJour) {
            ModifierRessourcePrecisionCourante(genre, nouvelle);
        } else {
            p->Ressource = nouvelle;
            InsererPrecision();
        }
    }
}

// Rebuilds on the merged course the precisions of the courses that went into it, matching
// relations by teacher. A precision whose teacher has no relation to the new course is dropped.
// The merged course itself may be in the list and is passed over.
void ReporterPrecisionsCoursFusionnes(const std::vector<uint32_t>& fusionnes, uint32_t cours)
{
    CoursLu nouveau;
    if (!LireCoursEtRelations(cours, nouveau))
        return;
    // Read first: the additions move the table.
    std::vector<TPrecision> aReporter;
    for (uint32_t f : fusionnes)
        if (f != cours)
            ParcourirPrecisionsDuCours(f, [&] {
                aReporter.push_back(*PrecisionCourante());
                return false;
            });
    for (const TPrecision& p : aReporter) {
        // The relation of the same teacher in the new course; a precision it already holds stays as it is.
        uint32_t relation = 0;
        for (const auto& [n, r] : nouveau.relations)
            if (r.GenreRessource == G::Professeur && r.Ressource == p.Professeur) {
                relation = n;
                break;
            }
        if (relation == 0 || !AjouterPrecision(relation, cours, p.Professeur, p.GenreRessource, p.Ressource))
            continue;
        // The new precision is the current one after the addition, so its count can be compared
        // and brought to the old value.
        if (p.NbRessources != PrecisionCourante()->NbRessources)
            ModifierNbRessourcesPrecisionCourante(p.NbRessources);
    }
}

// Deletes the course's precisions from both sides: by relation for the teachers, by resource for
// the others. With `garder`, the relations keep their own alternation, weighting, subject and
// group name. Otherwise these return to their defaults.
void ReinitialiserPrecisionsDuCours(uint32_t cours, bool garder)
{
    CoursLu lu;
    if (!LireCoursEtRelations(cours, lu))
        return;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    for (const auto& [n, x] : lu.relations) {
        if (x.GenreRessource == G::Professeur)
            ReporterPrecisionsDeRelation(n, 0, true);
        else
            ReporterPrecisionsDeRessource(x.GenreRessource, x.Ressource, 0, true, cours, 0);
        if (garder || !r)
            continue;
        XiPositionGuard garde(r);
        if (!XiLireArticle(r, n))
            continue;
        ModifierAlternanceRelationCourante(AlternanceParDefaut());
        ModifierPonderationRelationCourante(0);
        ModifierMatiereRelationCourante(MatiereSansNom());
        ModifierNomGroupeRelationCourante("");
    }
}

// A sum of bits: 1 when the course has a precision, 2 when a teacher relation has a value of its
// own, 4 when ModeRepartition is not 0. A course with precisions and a repartition mode but no
// such value gives 5. An unreadable course gives 0.
uint32_t EtatPrecisionsDuCours(uint32_t cours)
{
    CoursLu lu;
    if (!LireCoursEtRelations(cours, lu))
        return 0;
    uint32_t etat = ParcourirPrecisionsDuCours(cours, [] { return true; }) ? 1 : 0;
    for (const auto& [n, r] : lu.relations)
        if (r.GenreRessource == G::Professeur &&
            ((r.Matiere != MatiereSansNom() && r.Matiere != lu.c.Matiere) || r.Alternance != AlternanceParDefaut() ||
             r.Ponderation != 0 || r.NomGroupe[0] != 0))
            etat |= 2;
    if (lu.c.ModeRepartition != 0)
        etat |= 4;
    return etat;
}

// ---- A student's share, subjects seen from resources ----------------------------------------------

void ListerRessourcesPrecisionEleve(uint32_t eleve, uint8_t part, uint32_t cours, TPrecisionCours& p, const S& semaines)
{
    // The student's parts are tried before the class, and the first one related to the course over
    // the weeks is kept. If neither a part nor the class is related to it, `p` comes back empty.
    uint32_t partie = 0;
    ParcourirRessourcesDeEleve(
        eleve, G::Partie,
        [&](const TVisiteRessource& v) {
            if (partie == 0 && ChercherRelationDansSemaines(G::Partie, v.Ressource, cours, true, true, semaines))
                partie = v.Ressource;
            return partie != 0;
        },
        nullptr);
    if (partie != 0) {
        ListerRessourcesPrecisionCours(part, cours, partie, true, p, semaines, G::Partie);
        return;
    }
    const uint32_t classe = ClasseDeEleve(eleve);
    if (classe != 0 && ChercherRelationDansSemaines(G::Classe, classe, cours, true, true, semaines)) {
        ListerRessourcesPrecisionCours(part, cours, classe, true, p, semaines, G::Classe);
        return;
    }
    LibererPrecisionCours(p);
    InitialiserPrecisionCours(p);
}

uint32_t MatiereVueDeRessource(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines)
{
    PrecisionCoursLocale part;
    ListerRessourcesPrecisionCours(PartCours::Matieres, cours, ressource, true, part.p, semaines, genre);
    // The list is sorted, so if several subjects remain the one with the smallest number is given.
    // An empty list gives 0.
    return part.p.Matieres.Nombre > 0 ? part.p.Matieres.Elements[0] : 0;
}

// Adds to the caller's array without emptying it, and the count returned includes what was already
// there. A son, or a course without teachers, gives its own subject. Otherwise each teacher gives
// the subject seen through its relation, and 0 is left out.
int32_t MatieresDesProfesseursDuCoursCourant(TArrayOfCardinal& matieres)
{
    auto ajouter = [&](uint32_t m) {
        if (!matieres.Contient(m))
            matieres.Ajouter(m);
    };
    CoursLu lu;
    if (!LireCoursEtRelations(CoursCourant(), lu))
        return matieres.NombreElements();
    if (lu.c.Parente == ParenteCours::Fils) {
        ajouter(lu.c.Matiere);
        return matieres.NombreElements();
    }
    const std::vector<uint32_t> professeurs = DeGenre(lu, G::Professeur, S::Toutes());
    for (uint32_t prof : professeurs)
        if (const uint32_t m = MatiereVueDeRessource(lu.numero, G::Professeur, prof, S::Toutes()); m != 0)
            ajouter(m);
    if (professeurs.empty())
        ajouter(lu.c.Matiere);
    return matieres.NombreElements();
}

// The subject tested is the current record of the subject table, so the caller must be positioned
// on it. Its number is taken before the listing. A son answers true without any test.
bool MatiereDuCoursParmiCellesDesProfesseurs()
{
    if (ParenteCoursDe(CoursCourant()) == ParenteCours::Fils)
        return true;
    void* m = Handle(TableMatiere);
    const uint32_t matiere = m ? XiNumeroCourant(m) : 0;
    TArrayOfCardinal matieres;
    matieres.SetAvecDoublons(false);
    MatieresDesProfesseursDuCoursCourant(matieres);
    return matiere != 0 && matieres.Contient(matiere);
}

// ---- Classes and class parts inside the groups of courses -----------------------------------------------

namespace {

// The weeks of the first relation of the resource to the course; none when it has none.
bool PremiereRelationRencontre(uint32_t cours, uint8_t genre, uint32_t ressource, const S& semaines)
{
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    // Only the relation that the search finds is compared with the weeks. The guard puts the
    // relation table back after the answer is worked out.
    return ChercherRelationRessourceDuCours(cours, genre, ressource) && RencontrePrecisionCours(r->DomaineRelation, semaines);
}

std::vector<uint32_t> GroupesDeComposante(uint8_t genre, uint32_t ressource)
{
    std::vector<uint32_t> groupes;
    void* t = Handle(groupes::TableGroupe);
    if (!t)
        return groupes;
    ParcourirGroupesDeComposante(genre, ressource, [&] {
        groupes.push_back(XiNumeroCourant(t));
        return false;
    });
    return groupes;
}

} // namespace

// Bit 0 tells that some course holds the resource outside a group, bit 1 that some course holds it
// inside one. If two courses both hold a class through group 7, the answer is 2 with groupe 7. If
// one of them holds it directly, the answer is 3 with groupe 0. Other genres answer 1 at once.
uint32_t RessourceDansUnGroupeDesCours(uint8_t genre, uint32_t ressource, const TListeCardinaux& cours,
                                       uint32_t& groupe, const S& semaines)
{
    groupe = 0;
    if (genre != G::Classe && genre != G::Partie)
        return 1;
    const std::vector<uint32_t> groupes = GroupesDeComposante(genre, ressource);
    uint32_t bits = 0;
    // Once two different groups hold it, no group is given back, whatever the order of the courses.
    bool plusieurs = false;
    // Once both bits are set, no later course can change the answer.
    for (uint32_t i = 0; i < cours.Nombre && bits != 3; ++i) {
        const uint32_t c = cours.Elements[i];
        if (!PremiereRelationRencontre(c, genre, ressource, semaines))
            continue;
        bool dedans = false;
        for (uint32_t g : groupes) {
            if (!PremiereRelationRencontre(c, G::Groupe, g, semaines))
                continue;
            dedans = true;
            bits |= 2;
            // The group is kept only while it is the sole one met and no course holds the resource
            // outside a group. Meeting the same group again changes nothing.
            if (groupe == 0 && !plusieurs && (bits & 1) == 0)
                groupe = g;
            else if (groupe != g) {
                groupe = 0;
                plusieurs = true;
            }
        }
        if (!dedans) {
            bits |= 1;
            groupe = 0;
        }
    }
    return bits;
}

bool RessourceDansUnGroupe(uint8_t genre, uint32_t ressource, uint32_t cours, uint32_t& groupe, const S& semaines)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    AjouterEnFinDeListe(cours, liste);
    const uint32_t bits = RessourceDansUnGroupeDesCours(genre, ressource, liste, groupe, semaines);
    LibererListeCardinaux(liste);
    // Only the "inside a group" bit is kept, so a resource held directly gives false, just like
    // one that isn't in the course.
    return (bits & 2) != 0;
}

bool RessourceDuCoursDansSemaines(uint8_t genre, uint32_t ressource, uint32_t cours, const S& semaines)
{
    uint32_t groupe = 0;
    // True only if a group of the course contains the resource over these weeks. Being related to
    // the course is not enough.
    return RessourceDansUnGroupe(genre, ressource, cours, groupe, semaines);
}

void RessourcesDuCoursHorsGroupesDuPere(uint32_t cours, RessourcesParGenre& ressources, TListeCardinaux* autresGroupes)
{
    ViderRessourcesParGenre(ressources);
    CoursLu lu;
    if (!LireCoursEtRelations(cours, lu))
        return;
    CoursLu pere;
    const bool fils = lu.c.Parente == ParenteCours::Fils && LireCoursEtRelations(lu.c.CoursPere, pere);
    for (const auto& [n, r] : lu.relations) {
        if (r.GenreRessource >= NombreGenresRessources)
            continue;
        // A son's group that its father doesn't have is set aside, or dropped when the caller
        // gives no list for it. Its components are therefore not removed below. If the father
        // can't be read, the son's groups are all kept.
        if (r.GenreRessource == G::Groupe && fils && !RelationAuRang(pere, G::Groupe, r.Ressource, 1, S::Toutes())) {
            if (autresGroupes)
                Ajouter(*autresGroupes, r.Ressource);
            continue;
        }
        Ajouter(ressources.Listes[r.GenreRessource], r.Ressource);
    }
    RessourcesParGenreLocales composantes;
    const TListeCardinaux& groupes = ressources.Listes[G::Groupe];
    for (uint32_t i = 0; i < groupes.Nombre; ++i)
        ParcourirComposantesDuGroupe(groupes.Elements[i], AjouterRessourceParGenre, &composantes.r);
    // The classes and parts covered by a kept group are taken out, which leaves those that stand
    // in the course by themselves.
    for (uint8_t genre : {G::Classe, G::Partie})
        RetirerListeDeListeTriee(composantes.r.Listes[genre], ressources.Listes[genre]);
}

// One bit per genre number: resources of genres 0 and 4 give 1 + 16 = 17. The classes and parts
// covered by a group of the course don't set their own bit.
uint8_t GenresPresentsDansCours(const TListeCardinaux& cours)
{
    uint8_t genres = 0;
    RessourcesParGenreLocales ressources;
    for (uint32_t i = 0; i < cours.Nombre; ++i) {
        RessourcesDuCoursHorsGroupesDuPere(cours.Elements[i], ressources.r, nullptr);
        for (uint8_t g = 0; g < NombreGenresRessources; ++g)
            if (ressources.r.Listes[g].Nombre > 0)
                genres |= static_cast<uint8_t>(1u << g);
    }
    return genres;
}

// Gives the relations of classes or parts that a group of the same course also covers. The other
// genres leave `relations` unchanged.
void RelationsDeGenreDansUnGroupe(uint32_t cours, uint8_t genre, TTableauIndices& relations, const S& semaines)
{
    if (genre != G::Classe && genre != G::Partie)
        return;
    CoursLu lu;
    if (!LireCoursEtRelations(cours, lu))
        return;
    for (const auto& [n, r] : lu.relations)
        if (r.GenreRessource == genre && RencontrePrecisionCours(r.DomaineRelation, semaines) &&
            RessourceDuCoursDansSemaines(genre, r.Ressource, cours, semaines))
            relations.AjouterTrie(n);
}

// ---- Precisions of a teacher relation ---------------------------------------------------------------------

bool CopierPrecisionVersRelation(uint32_t relation, uint32_t cours)
{
    // Returns false on all its paths, which makes it fit as a walk's callback, where false means
    // go on. The copy changes the relation and the course but keeps the teacher of the original.
    TPrecision* p = PrecisionCourante();
    if (!p || NumeroPrecisionCourante() == 0)
        return false;
    const TPrecision copie = *p;
    XiPositionGuard garde(p);
    *p = copie;
    p->RelationCoursRessource = relation;
    p->Cours = cours;
    InsererPrecision();
    return false;
}

void AppliquerPrecisionsRelation(uint32_t cours, uint32_t professeur, uint32_t drapeaux)
{
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    CoursLu lu;
    if (!r || !LireCoursEtRelations(cours, lu))
        return;
    uint32_t relation = 0;
    {
        // The guard covers only the changes to the relation. Its number is carried out of the
        // block, since the precisions below need it after the table has moved back.
        XiPositionGuard garde(r);
        if (!ChercherRelationRessourceDuCours(cours, G::Professeur, professeur))
            return;
        relation = RelationCourante();
        if (drapeaux & DrapeauPrecisionsRelation::MatiereSansNom)
            ModifierMatiereRelationCourante(MatiereSansNom());
        if (drapeaux & DrapeauPrecisionsRelation::PonderationParDefaut)
            ModifierPonderationRelationCourante(0);
        if (drapeaux & DrapeauPrecisionsRelation::AlternanceParDefaut)
            ModifierAlternanceRelationCourante(AlternanceParDefaut());
    }
    // A precision on a group, class or part takes it away from the teacher, so adding one for each
    // resource leaves the teacher no pupils in a divided course.
    if (drapeaux & DrapeauPrecisionsRelation::ExclureEleves)
        for (uint8_t genre : {G::Groupe, G::Classe, G::Partie})
            for (uint32_t x : DeGenre(lu, genre, S::Toutes()))
                AjouterPrecision(relation, cours, professeur, genre, x);
    // Removes only the precisions that name a room of the course. Those that name a different room
    // stay.
    if (drapeaux & DrapeauPrecisionsRelation::SansSalles) {
        const std::vector<uint32_t> salles = DeGenre(lu, G::Salle, S::Toutes());
        ParcourirPrecisionsDeRelation(relation, [&] {
            const TPrecision* x = PrecisionCourante();
            if (x->GenreRessource == G::Salle && std::find(salles.begin(), salles.end(), x->Ressource) != salles.end())
                SupprimerPrecisionCourante();
            return false;
        });
    }
}

// ---- The sons of a father --------------------------------------------------------------------------------

namespace {

// The current son, its first teacher over every week and the sons of its father that teacher takes.
struct FreresDuFils {
    CoursLu fils;
    uint32_t professeur = 0;
    std::vector<CoursLu> freres;
};

// Fails when the current course isn't a son or has no teacher. When several teachers share the
// son, the first in relation order is the one followed, and only the sons that teacher takes are
// kept.
bool LireFreres(FreresDuFils& f)
{
    if (!LireCoursEtRelations(CoursCourant(), f.fils) || f.fils.c.Parente != ParenteCours::Fils)
        return false;
    const std::vector<uint32_t> profs = DeGenre(f.fils, G::Professeur, S::Toutes());
    if (profs.empty())
        return false;
    f.professeur = profs.front();
    for (uint32_t n : ListerCoursFils(f.fils.c.CoursPere)) {
        CoursLu frere;
        if (LireCoursEtRelations(n, frere) && RelationAuRang(frere, G::Professeur, f.professeur, 1, S::Toutes()))
            f.freres.push_back(std::move(frere));
    }
    return true;
}

// False also when the current course isn't a son or has no teacher, so false doesn't by itself
// prove a difference.
template <typename Egal> bool TousPareils(Egal egal)
{
    FreresDuFils f;
    if (!LireFreres(f))
        return false;
    for (const CoursLu& frere : f.freres)
        if (!egal(f.fils.c, frere.c))
            return false;
    return true;
}

// The current son's first teacher's relation to the father made current (under the caller's guard).
bool RelationDuProfesseurDansPere(FreresDuFils& f)
{
    return LireFreres(f) && RelationCoursRessourceCourante() &&
           ChercherRelationRessourceDuCours(f.fils.c.CoursPere, G::Professeur, f.professeur);
}

// The guard is set before the search moves the relation table. `modifier` thus works on the
// father's relation as the current one, and the caller finds its own position again. It isn't
// called when the current course isn't a son or the teacher has no relation to the father.
template <typename Modifier> bool VersRelationDuPere(Modifier modifier)
{
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    FreresDuFils f;
    return RelationDuProfesseurDansPere(f) && modifier(f);
}

} // namespace

bool FilsMemeMatiere()
{
    return TousPareils([](const TCours& a, const TCours& b) { return a.Matiere == b.Matiere; });
}

bool FilsMemeAlternance()
{
    return TousPareils([](const TCours& a, const TCours& b) { return a.Alternance == b.Alternance; });
}

bool FilsMemePonderation()
{
    return TousPareils([](const TCours& a, const TCours& b) { return a.Ponderation == b.Ponderation; });
}

// With `avec`, asks whether the teacher's sons all have the room. Without it, whether none of them
// has.
bool FilsMemesSalles(uint32_t salle, bool avec)
{
    FreresDuFils f;
    if (!LireFreres(f))
        return false;
    for (const CoursLu& frere : f.freres)
        if ((RelationAuRang(frere, G::Salle, salle, 1, S::Toutes()) != nullptr) != avec)
            return false;
    return true;
}

bool FilsDifferents()
{
    CoursLu pere;
    if (!LireCoursEtRelations(CoursCourant(), pere) || pere.c.Parente != ParenteCours::Pere)
        return false;
    std::vector<CoursLu> fils;
    for (uint32_t n : ListerCoursFils(pere.numero)) {
        fils.emplace_back();
        // The course is read straight into the vector, and the slot is taken back if the reading
        // fails.
        if (!LireCoursEtRelations(n, fils.back()))
            fils.pop_back();
    }
    // Sons are compared only when they share a teacher, and one difference of subject, weighting
    // or rooms is enough. Two sons with different subjects and no teacher in common don't count.
    // Comparing a son with itself finds nothing.
    for (const CoursLu& a : fils)
        for (uint32_t prof : DeGenre(a, G::Professeur, S::Toutes()))
            for (const CoursLu& b : fils)
                if (RelationAuRang(b, G::Professeur, prof, 1, S::Toutes()) &&
                    (a.c.Matiere != b.c.Matiere || a.c.Ponderation != b.c.Ponderation ||
                     DeGenre(a, G::Salle, S::Toutes()) != DeGenre(b, G::Salle, S::Toutes())))
                    return true;
    return false;
}

bool MatiereDuFilsVersRelation()
{
    return VersRelationDuPere([](FreresDuFils& f) { return ModifierMatiereRelationCourante(f.fils.c.Matiere); });
}

bool AlternanceDuFilsVersRelation()
{
    return VersRelationDuPere([](FreresDuFils& f) {
        const bool fait = ModifierAlternanceRelationCourante(f.fils.c.Alternance);
        // The teacher is marked for updating whether or not the change succeeded. Only the result
        // of the change is returned.
        MarquerRessourceAMettreAJour(G::Professeur, f.professeur);
        return fait;
    });
}

bool PonderationDuFilsVersRelation()
{
    return VersRelationDuPere([](FreresDuFils& f) {
        const bool fait = ModifierPonderationRelationCourante(f.fils.c.Ponderation);
        MarquerRessourceAMettreAJour(G::Professeur, f.professeur);
        return fait;
    });
}

// Carries a room of the son to the father as a precision of the teacher's relation. If the
// precision exists, `avec` keeps it and its absence deletes it. If it doesn't, `avec` adds it with
// a count of 1, and otherwise there is nothing to do, which is a success.
bool SalleDuFilsVersPrecision(uint32_t salle, bool avec)
{
    return VersRelationDuPere([&](FreresDuFils& f) {
        const uint32_t relation = RelationCourante();
        TPrecision* p = PrecisionCourante();
        if (!p)
            return false;
        XiPositionGuard garde(p);
        if (ChercherPrecision(relation, G::Salle, salle))
            return avec || SupprimerPrecisionCourante();
        if (!avec)
            return true;
        return AjouterPrecision(relation, f.fils.c.CoursPere, f.professeur, G::Salle, salle) &&
               ModifierNbRessourcesPrecisionCourante(1);
    });
}

void EffacerNomGroupeNonGEP()
{
    CoursLu lu;
    if (!LireCoursEtRelations(CoursCourant(), lu) || lu.c.Parente == ParenteCours::Fils ||
        lu.c.StatutCours != StatutCours::Enseignement)
        return;
    // The teacher relations are counted over the weeks the course really uses. The name is
    // considered only when there is exactly one, since `relation` then designates it without
    // doubt.
    const S effectives = SemainesEffectivesDe(lu.c, S::Toutes(), false, false);
    uint32_t relation = 0, professeurs = 0;
    for (const auto& [n, r] : lu.relations)
        if (r.GenreRessource == G::Professeur && RencontrePrecisionCours(r.DomaineRelation, effectives)) {
            ++professeurs;
            relation = n;
        }
    if (professeurs != 1)
        return;
    std::string nom;
    NomGroupeRelation(relation, nom);
    if (nom.empty())
        return;
    const auto& gep = CrochetsDeLaVerificationCours().NomGroupeGEPCours;
    const std::string nomGEP = gep ? gep(lu.numero) : std::string();
    // A name equal to the one given by GEP is kept. When the hook is missing or gives an empty
    // name, the group name is erased.
    if (!nomGEP.empty() && nomGEP == nom)
        return;
    ModifierNomGroupeRelation(relation, "");
}

// The same `part` serves for four listings in a row and each call empties it, so its contents must
// be copied into the result before the next call. The subject and the weighting keep their initial
// values when their list comes back empty.
TPartProfesseur PartDuProfesseurAuCours(uint32_t cours, uint32_t professeur, const S& semaines)
{
    TPartProfesseur resultat;
    PrecisionCoursLocale part;
    ListerRessourcesPrecisionCours(PartCours::Eleves, cours, professeur, true, part.p, semaines, G::Professeur);
    for (uint8_t g : {G::Groupe, G::Classe, G::Partie})
        for (uint32_t i = 0; i < part.p.Ressources.Listes[g].Nombre; ++i)
            resultat.Eleves.emplace_back(g, part.p.Ressources.Listes[g].Elements[i]);
    ListerRessourcesPrecisionCours(PartCours::Salles, cours, professeur, true, part.p, semaines, G::Professeur);
    for (uint32_t i = 0; i < part.p.Ressources.Listes[G::Salle].Nombre; ++i)
        resultat.Salles.push_back(part.p.Ressources.Listes[G::Salle].Elements[i]);
    ListerRessourcesPrecisionCours(PartCours::Matieres, cours, professeur, true, part.p, semaines, G::Professeur);
    if (part.p.Matieres.Nombre > 0)
        resultat.Matiere = part.p.Matieres.Elements[0];
    ListerRessourcesPrecisionCours(PartCours::Ponderations, cours, professeur, true, part.p, semaines,
                                   G::Professeur);
    if (part.p.Ponderations.Nombre > 0)
        resultat.Ponderation = part.p.Ponderations.Elements[0];
    return resultat;
}

void InstallerCrochetsPrecisionCours()
{
    VOK_UNITE_INSCRITE();
    // The alternation of the first relation of the current course whose share lists the resource.
    CrochetsDesCours().AlternanceDePrecision = [](int32_t genre, uint32_t ressource, const S& semaines) -> uint32_t {
        const uint32_t cours = CoursCourant();
        if (genre < 0 || genre > G::Salle || cours == 0)
            return 0;
        // Indexed by genre, this gives the part whose list can hold a resource of that genre.
        // Classes and class parts are both found under the pupils. The test on `genre` above keeps
        // the index within the five cells.
        static constexpr uint8_t Parts[] = {PartCours::Professeurs, PartCours::Groupes, PartCours::Eleves,
                                            PartCours::Eleves, PartCours::Salles};
        for (uint32_t relation : RelationsDuCours(cours)) {
            TypeDomaineHebdomadaire d;
            DomaineRelationDeRelation(relation, d);
            if (!RencontrePrecisionCours(d, semaines))
                continue;
            PrecisionCoursLocale part;
            ListerRessourcesPrecisionRelation(Parts[genre], relation, semaines, part.p);
            // The default alternation is no alternation of the relation's own: the course's stays.
            if (ContientPrecisionCours(part.p.Ressources.Listes[genre], ressource))
                if (const uint32_t propre = AlternanceDeRelation(relation); propre != AlternanceParDefaut())
                    return propre;
        }
        return 0;
    };
    CrochetsEtatsCours& etats = CrochetsDesEtatsCours();
    // Room precisions alone don't make the answer true. After them come the teacher relations with
    // an alternation, a weighting or a subject of their own.
    etats.PrecisionsOuRelationsPropres = [] {
        if (NombrePrecisionsHorsSallesDuCoursCourant() != 0)
            return true;
        CoursLu lu;
        if (!LireCoursEtRelations(CoursCourant(), lu))
            return false;
        for (const auto& [n, r] : lu.relations)
            if (r.GenreRessource == G::Professeur &&
                (r.Alternance != AlternanceParDefaut() || r.Ponderation != 0 || r.Matiere != MatiereSansNom()))
                return true;
        return false;
    };
    etats.ReinitialiserPrecisions = [] { ReinitialiserPrecisionsDuCours(CoursCourant(), false); };
    CrochetsDeLEquipePedagogique().ProfesseursPrecisionCours = [](uint8_t genre, uint32_t ressource, uint32_t cours,
                                                                  const S& semaines) {
        PrecisionCoursLocale part;
        ListerRessourcesPrecisionCours(PartCours::Professeurs, cours, ressource, true, part.p, semaines, genre);
        const TListeCardinaux& l = part.p.Ressources.Listes[G::Professeur];
        // The numbers are copied into a vector because `part` lives only as long as this call.
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    };
    CrochetsDesPrioritesGroupesDeSalles().RessourcesPrecisionRelationCourante = [] {
        std::vector<std::pair<uint8_t, uint32_t>> ressources;
        const TRelationCoursRessource* r = RelationCoursRessourceCourante();
        if (!r || RelationCourante() == 0)
            return ressources;
        PrecisionCoursLocale part;
        ListerRessourcesPrecisionRelationCourante(PartCours::Professeurs, S::Toutes(), part.p, true);
        // The second listing doesn't reset `part`, so the pupils join the teachers already found.
        // Groups may be listed too, but only teachers, classes and parts are handed back.
        ListerRessourcesPrecisionRelationCourante(PartCours::Eleves, S::Toutes(), part.p, false);
        for (uint8_t g : {G::Professeur, G::Classe, G::Partie})
            for (uint32_t i = 0; i < part.p.Ressources.Listes[g].Nombre; ++i)
                ressources.emplace_back(g, part.p.Ressources.Listes[g].Elements[i]);
        return ressources;
    };
}
