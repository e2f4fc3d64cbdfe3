/*
 * Turns the teachers' shares of the courses into services, keeps those services merged and
 * grouped, and writes the teachers allocated to them back into the courses. The building path goes
 * from a course to its teacher relations, makes one service for a share, then looks for a twin to
 * merge it with. A rebuild runs that same path into a second set of tables and carries the
 * differences into the first, so that allocations survive. The validation goes the other way and
 * may copy a course when one teacher received several of its shares. These routines take the
 * current records of the tables as hidden arguments, which is why numbers and copies are kept and
 * records are read again after calls that move them.
 */
#include "repartition/ServicesRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/TablesPrivees.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/base/Traces.h"
#include "framework/codes/DataChange.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesListe.h"
#include "lists/WinTri.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/LectureCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/DeductionRelationsProfesseurs.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace cadre;

namespace services_depuis_cours {
namespace {

using TSemaines = TypeDomaineHebdomadaire;

// The table handle is also the buffer of its current record, so a field read through one of these
// pointers changes as soon as another record of that table is read. Values needed after such a
// read have to be copied first, as the callers do with a local structure.
TServiceRepartition* HS() { return ServiceRepartitionCourant(); }
TRelationServiceRepartCours* HP() { return RelationServiceRepartCoursCourante(); }
TRelationServicesRepartition* HF() { return RelationServicesRepartitionCourante(); }
TRelationServiceRepartClasse* HC() { return RelationServiceRepartClasseCourante(); }
TRelationCoursRessource* HR() { return Article<TRelationCoursRessource>(TableRelationCoursRessource); }
TProfesseur* HT() { return Article<TProfesseur>(TableProfesseur); }

// Both sides go through the duration type before the comparison, so prorated or weighted values
// are compared as durations and not as raw doubles. The tests for a share that fills its whole
// service rest on this.
bool Egales(double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); }

// The current records of every table these routines move through, put back at the end.
class TCourants {
public:
    // Without `services` the four service tables are left out (they are about to be made anew).
    explicit TCourants(bool services = true)
    {
        // A rebuild from nothing destroys these four tables. Their handles must not be remembered
        // in that case, since the destructor would go back to a record of a freed table.
        if (services)
            for (void* h : {static_cast<void*>(HS()), static_cast<void*>(HP()), static_cast<void*>(HF()),
                            static_cast<void*>(HC())})
                Garder(h);
        for (void* h : {static_cast<void*>(TableCoursCourante()), static_cast<void*>(HT()), static_cast<void*>(HR())})
            Garder(h);
    }
    ~TCourants()
    {
        for (auto it = FGardes.rbegin(); it != FGardes.rend(); ++it)
            XiRevenir(it->first, it->second);
    }
    // A copy would put the same cursors back a second time, at a moment when other code may have
    // moved them on purpose.
    TCourants(const TCourants&) = delete;
    TCourants& operator=(const TCourants&) = delete;

private:
    void Garder(void* h)
    {
        // A table that is not open has no handle and is skipped, so the destructor has no null
        // handle to deal with.
        if (h)
            FGardes.emplace_back(h, XiNumeroCourant(h));
    }
    std::vector<std::pair<void*, uint32_t>> FGardes;
};

// On success the record is left current and also copied, and the copy stays valid when later calls
// move the cursor. On failure the caller's structure is untouched, which is why callers start from
// an empty one.
bool LireService(uint32_t n, TServiceRepartition& s)
{
    TServiceRepartition* h = HS();
    if (!h || n == 0 || !XiLireArticle(h, n))
        return false;
    s = *h;
    return true;
}

// Record n changed by `f` and rewritten; n stays current.
bool EcrireService(uint32_t n, const std::function<void(TServiceRepartition&)>& f)
{
    // The change is made directly in the table's buffer, so the function passed in must not read
    // another service: it would then edit that one. When the rewrite is refused, the record is
    // read again so that the buffer does not keep values the table does not hold.
    TServiceRepartition* h = HS();
    if (!h || n == 0 || !XiLireArticle(h, n))
        return false;
    f(*h);
    if (!XiModifier(h)) {
        XiLireArticle(h, n);
        return false;
    }
    MarkCurrentBaseModified();
    return true;
}

// A copy of `modele` inserted with a new Ident; its own father unless `pere` is given. 0 when refused.
uint32_t InsererService(const TServiceRepartition& modele)
{
    // The link of a father to itself needs its record number, known after the insertion, hence the
    // second write. A model whose EstPere is clear keeps the father number it came with. The new
    // record is left current.
    TServiceRepartition* h = HS();
    if (!h)
        return 0;
    *h = modele;
    h->Position = 0;
    if (!AjouterServiceRepartitionCourant())
        return 0;
    const uint32_t n = XiNumeroCourant(h);
    if (h->EstPere) {
        h->NumeroServicePere = n;
        XiModifier(h);
    }
    MarkCurrentBaseModified();
    return n;
}

// The numbers are gathered before anything is done with them, so a caller can transfer or delete
// shares without disturbing the walk. The comma expression ends in false, which tells the walk to
// go on.
std::vector<uint32_t> PartsDe(uint32_t service)
{
    std::vector<uint32_t> parts;
    ParcourirCoursDeServiceRepartition(service, [&] { return parts.push_back(XiNumeroCourant(HP())), false; });
    return parts;
}

// Copies rather than numbers: callers read other shares, courses and services while they go
// through the result, and the contents do not follow the cursor.
std::vector<TRelationServiceRepartCours> PartsLuesDe(uint32_t service)
{
    std::vector<TRelationServiceRepartCours> parts;
    ParcourirCoursDeServiceRepartition(service, [&] { return parts.push_back(*HP()), false; });
    return parts;
}

// The sort is part of the contract: sets of classes are compared with a plain vector equality,
// here, in the twin search and in the rebuild's merge.
std::vector<uint32_t> ClassesDe(uint32_t service)
{
    std::vector<uint32_t> classes;
    ParcourirClassesDeServiceRepartition(service, [&] { return classes.push_back(uint32_t(HC()->NumeroClasse)), false; });
    std::sort(classes.begin(), classes.end());
    return classes;
}

std::vector<uint32_t> FilsDe(uint32_t pere) { return FilsDeServiceRepartition(pere); }

// A service takes one of three shapes. Alone, it has EstPere set, no son, and is its own father.
// As the head of a group, it has EstPere set and a count of sons, which hold the shares. As a son,
// it has EstPere clear and points to its head, which holds the allocation.
bool EstTeteAvecFils(const TServiceRepartition& s) { return s.EstPere && s.NombreDeFils > 0; }

// The teacher comes from the share with the lowest course number, whatever the order of the walk:
// with course 12 taught by teacher 5 and course 9 by teacher 7, the answer is 7. For equal course
// numbers the first one met stays. A service without share gives 0.
uint32_t PremierProfesseurDe(uint32_t service)
{
    uint32_t cours = 0, professeur = 0;
    bool premier = true;
    for (const TRelationServiceRepartCours& r : PartsLuesDe(service))
        if (premier || r.NumeroCours < cours) {
            premier = false;
            cours = r.NumeroCours;
            professeur = r.NumeroProfDuCours;
        }
    return professeur;
}

// ---- Courses ----------------------------------------------------------------------------------------------

bool Rencontre(const TSemaines& a, const TSemaines& b) { return !(a & b).EstVide(); }

// The first relation of the course that `garder` answers true for, each read in turn (0: none); the relations'
// cursor put back.
template <class Garder>
uint32_t RelationDuCoursOu(uint32_t cours, Garder garder)
{
    // The guard puts the cursor back on the way out, so the relation whose number is returned is
    // not current and has to be read by the caller. A predicate that answers false for everything
    // turns this search into a walk over the course's relations, a use made of it several times
    // below.
    TRelationCoursRessource* r = HR();
    if (!r)
        return 0;
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDuCours(cours))
        if (XiLireArticle(r, n) && garder(*r, n))
            return n;
    return 0;
}

// The teacher's relation to the course meeting the weeks: the first one, or the one of rank `rang` among the
// course's teacher relations over those weeks.
uint32_t RelationDuProfesseur(uint32_t cours, uint32_t professeur, int32_t rang, const TSemaines& semaines)
{
    // A rank of 0 or less takes the first relation that fits. Otherwise the rank counts all
    // teachers together: for relations to teachers A, B, A in that order, the second relation of A
    // has rank 3.
    return RelationDuCoursOu(cours, [&](const TRelationCoursRessource& r, uint32_t n) {
        return r.GenreRessource == GenreRessource::Professeur && r.Ressource == professeur &&
               Rencontre(r.DomaineRelation, semaines) &&
               (rang <= 0 || RangRelationDansCours(n, semaines) == uint32_t(rang));
    });
}

// The classes a resource of a course gives: a group those of its components, a class itself, a part its class.
void AjouterClassesDeRessource(uint8_t genre, uint32_t ressource, std::set<uint32_t>& classes)
{
    // Kinds other than group, class and part add nothing, so rooms and teachers can be passed
    // without sorting them out first. The set absorbs a class reached several ways, for instance
    // directly and through one of its parts.
    if (genre == GenreRessource::Classe) {
        classes.insert(ressource);
    } else if (genre == GenreRessource::Partie) {
        if (const uint32_t c = ClasseDePartie(ressource))
            classes.insert(c);
    } else if (genre == GenreRessource::Groupe) {
        ParcourirClassesDuGroupe(ressource, [&] {
            classes.insert(XiNumeroCourant(Handle(TableClasse)));
            return false;
        });
    }
}

// The subject of the teacher's own relation wins when it has a real one. No relation, no subject,
// or the unnamed subject all fall back on the course's.
uint32_t MatiereDuPartage(const TCours& c, uint32_t relation)
{
    const uint32_t matiere = relation ? MatiereDeRelation(relation) : 0;
    return matiere != 0 && matiere != MatiereSansNom() ? matiere : c.Matiere;
}

// A weighting number that is 0 or no longer in its table leaves the duration as it is instead of
// bringing it to nothing.
double Pondere(double duree, uint32_t ponderation)
{
    if (ponderation == 0 || !PonderationExiste(ponderation))
        return duree;
    return DureeEnReel(AppliquerPonderation(AffecterDuree(duree), CoefficientPonderation(ponderation)));
}

// ---- Service tables set aside for a rebuild ---------------------------------------------------------------

const Table* const TablesServices[] = {&TableServiceRepartition, &TableRelationServicesRepartition,
                                        &TableRelationServiceRepartClasse, &TableRelationServiceRepartCours};

// The last Ident goes with its handle, because a table put back with another table's counter would
// number its next records wrongly. The ranks follow the array above: 0 the services, 1 the links
// between services, 2 their classes, 3 their shares. The merge reads ranks 0, 2 and 3 by number.
struct TJeuTables {
    std::array<void*, 4> h{};
    std::array<uint32_t, 4> ident{};
};

// This only reads the handles: the tables stay in place, and the set returned names the same ones
// until others are put there.
TJeuTables PrendreTables()
{
    TJeuTables jeu;
    for (size_t i = 0; i < 4; ++i)
        if (EtatTable* e = Etat(*TablesServices[i])) {
            jeu.h[i] = e->h;
            jeu.ident[i] = e->dernierIdent;
        }
    return jeu;
}

// The tables replaced here are not freed. The caller must already hold them in a set of its own,
// otherwise nothing refers to them any more.
void PoserTables(const TJeuTables& jeu)
{
    for (size_t i = 0; i < 4; ++i)
        if (EtatTable* e = Etat(*TablesServices[i])) {
            e->h = jeu.h[i];
            e->dernierIdent = jeu.ident[i];
        }
}

// Fresh empty tables in place of the current ones, which are given back (or freed without `garder`).
TJeuTables TablesNeuves(bool garder)
{
    // With `garder`, the returned set belongs to the caller, who has to put it back or free it.
    // The new set starts with its Ident counters at 0. A table that was not open is not created
    // and stays without handle.
    TJeuTables anciennes = PrendreTables();
    TJeuTables neuves;
    for (size_t i = 0; i < 4; ++i) {
        if (!anciennes.h[i])
            continue;
        CreerTableDecrite(*TablesServices[i], neuves.h[i]);
        if (!garder) {
            XiDetruireTable(anciennes.h[i]);
            anciennes.h[i] = nullptr;
        }
    }
    PoserTables(neuves);
    return anciennes;
}

// The handles are cleared as the tables go, so the set cannot be put back by mistake with pointers
// to freed tables.
void LibererTables(TJeuTables& jeu)
{
    for (void*& h : jeu.h) {
        XiDetruireTable(h);
        h = nullptr;
    }
}

// ---- Father step of the validation ------------------------------------------------------------------------

struct TValidation {
    // Courses already dealt with during this validation, copies included. Services are taken
    // father by father, so a course with three shares is met up to three times, and it must be
    // rewritten once.
    std::unordered_set<uint32_t> traites;
    // Stays 0 unless the preference is set and the undesignated teacher exists. It then stands in
    // for the missing teacher of shares that have no allocation.
    uint32_t nonDesigne = 0;
    bool option = false;
};

// The groups, classes, parts and rooms of a teacher relation's share of its course.
void PartageDeRelation(uint32_t relation, RessourcesParGenre& partage)
{
    // The resources are added to what `partage` already holds, which lets the caller unite the
    // shares of several relations in one set. The precision is local to the loop, so a part of the
    // course starts from an empty list.
    for (const uint8_t part : {PartCours::Groupes, PartCours::Eleves, PartCours::Salles}) {
        PrecisionCoursLocale p;
        ListerRessourcesPrecisionRelation(part, relation, TSemaines::Toutes(), p.p);
        ReunirRessourcesParGenre(p.p.Ressources, partage);
    }
}

// A teacher leaving a copy of the course takes out of it what his share alone held: the resources of his
// share that no other teacher's share of the course holds.
void RetirerPartageSeul(uint32_t cours, uint32_t relation)
{
    if (relation == 0)
        return;
    // If this teacher's share holds class 4 and room 2 and a colleague's holds class 4, the
    // subtraction leaves room 2, and that alone is taken out of the course. The difference is
    // worked out in full before the first removal, since removing resources changes what the
    // precisions would list.
    RessourcesParGenreLocales sien, autres;
    PartageDeRelation(relation, sien.r);
    RelationDuCoursOu(cours, [&](const TRelationCoursRessource& r, uint32_t n) {
        if (n != relation && r.GenreRessource == GenreRessource::Professeur)
            PartageDeRelation(n, autres.r);
        return false;
    });
    RetrancherRessourcesParGenre(autres.r, sien.r);
    // The shares were read through other records: the copy is made current again.
    if (!Chercher(TableCours, cours))
        return;
    for (uint8_t genre = GenreRessource::Groupe; genre < NombreGenresRessources; ++genre) {
        const TListeCardinaux& liste = sien.r.Listes[genre];
        for (uint32_t i = 0; i < liste.Nombre; ++i)
            RemplacerRessourceDansCours(genre, liste.Elements[i], 1, true, TSemaines::Toutes(), 0, 0);
    }
}

// Works on the current course. `ancien` at 0 stands for a share without teacher and `nouveau` at 0
// takes the old teacher out. If the new teacher already teaches the course, his first place there
// is given up beforehand, so that the replacement does not list him twice.
void RemplacerProfesseurDuPartage(uint32_t ancien, int32_t rang, uint32_t nouveau)
{
    const uint32_t cours = CoursCourant();
    auto present = [cours](uint32_t p) { return p != 0 && RelationDuProfesseur(cours, p, 0, TSemaines::Toutes()) != 0; };
    if (nouveau == ancien && present(ancien))
        return;
    if (present(nouveau))
        RemplacerRessourceDansCours(GenreRessource::Professeur, nouveau, 1, true, TSemaines::Toutes(), 0, 0);
    // The share's rank counts the course's teacher relations; the replacement counts the teacher's own.
    uint32_t k = 1;
    // Translates one way of counting into the other. With teacher relations A, B, A and a share of
    // rank 3 held by A, the walk meets A twice before reaching that relation, so k becomes 2.
    // Without a rank, or if the relation is not found, k stays 1.
    if (const uint32_t relation = rang > 0 ? RelationDuProfesseur(cours, ancien, rang, TSemaines::Toutes()) : 0) {
        uint32_t vus = 0;
        if (RelationDuCoursOu(cours, [&](const TRelationCoursRessource& r, uint32_t n) {
                return r.GenreRessource == GenreRessource::Professeur && r.Ressource == ancien && ++vus &&
                       n == relation;
            }))
            k = vus;
    }
    // Covers a share that had no teacher, as well as a teacher who has since left the course:
    // there is nobody to replace, so the new one is simply added, if there is one.
    if (!present(ancien)) {
        if (nouveau != 0)
            AjouterRessourceAuCoursSurSemaines(TSemaines::Toutes(), GenreRessource::Professeur, nouveau);
        return;
    }
    // This must come before the replacement below. The teacher's relation is what tells which
    // resources are his share, and it is gone once he has been taken out.
    if (nouveau == 0)
        RetirerPartageSeul(cours, RelationDuProfesseur(cours, ancien, rang, TSemaines::Toutes()));
    RemplacerRessourceDansCours(GenreRessource::Professeur, ancien, k, true, TSemaines::Toutes(), 0, nouveau);
}

// The allocated teacher of the share's group: its head's.
uint32_t ProfesseurDuGroupe(uint32_t service, uint8_t* etat = nullptr)
{
    TServiceRepartition s{};
    const uint32_t pere = PereDeServiceRepartition(service);
    if (!LireService(pere, s))
        return 0;
    if (etat)
        *etat = s.EtatService;
    return s.Professeur;
}

// Brings the teachers of one course in line with the allocations of all its shares at once. A son
// course is treated with its brothers: their shares are gathered together and the change is made
// on the father course. The family is marked as done before anything else, so its other shares do
// not start the work again.
void EtapePartage(TValidation& v, const TRelationServiceRepartCours& part, uint32_t affecte)
{
    if (v.traites.count(uint32_t(part.NumeroCours)))
        return;
    TCours c{};
    if (!LireCours(part.NumeroCours, c))
        return;
    std::vector<uint32_t> famille;
    const bool familleFils = c.Parente == ParenteCours::Fils;
    uint32_t courant = part.NumeroCours;
    if (familleFils) {
        courant = c.CoursPere;
        famille = ListerCoursFils(courant);
    } else {
        famille.push_back(uint32_t(part.NumeroCours));
    }
    std::vector<TRelationServiceRepartCours> parts;
    for (uint32_t f : famille) {
        v.traites.insert(f);
        ParcourirServicesRepartitionDeCours(f, [&] { return parts.push_back(*HP()), false; });
    }
    // The largest number of the family's shares one teacher was given.
    std::map<uint32_t, uint32_t> parProfesseur;
    // Locked and attributed services are counted, other states are not. If teacher 5 received two
    // shares of the course and teacher 7 one, m is 2, which means two versions of the course are
    // needed, since a teacher takes one share in each.
    uint32_t m = 0;
    for (const TRelationServiceRepartCours& p : parts) {
        uint8_t etat = 0;
        const uint32_t prof = ProfesseurDuGroupe(p.NumeroServiceRepart, &etat);
        if (prof != 0 && (etat == EtatServiceRepartition::Attribue || etat == EtatServiceRepartition::VerrouilleRepart))
            m = std::max(m, ++parProfesseur[prof]);
    }
    // An empty answer means the share is left alone, which differs from 0, a request to remove the
    // teacher. The undesignated teacher is used for simple courses and not for families of sons.
    auto professeurDe = [&](const TRelationServiceRepartCours& p) -> std::optional<uint32_t> {
        const uint32_t prof = ProfesseurDuGroupe(p.NumeroServiceRepart);
        if (prof != 0)
            return prof;
        if (v.option && !familleFils && v.nonDesigne != 0)
            return v.nonDesigne;
        return std::nullopt;
    };
    // The family is marked done at its first share: any of its shares changing teacher is a change, not only
    // the first one met, or the others' allocations would never reach the course.
    bool change = m > 1 || part.NumeroProfDuCours != affecte;
    for (const TRelationServiceRepartCours& p : parts)
        if (const std::optional<uint32_t> prof = professeurDe(p); prof && *prof != p.NumeroProfDuCours)
            change = true;
    if (!change)
        return;
    if (!Chercher(TableCours, courant))
        return;
    DeplacerCoursCourant();
    // The course is sought again before each share, since a replacement may leave another record
    // current and the next one works on the current course. A family of sons comes this way even
    // when m is above 1, so it is not copied.
    if (m <= 1 || familleFils) {
        for (const TRelationServiceRepartCours& p : parts) {
            const std::optional<uint32_t> prof = professeurDe(p);
            if (!prof)
                continue;
            if (!Chercher(TableCours, courant))
                continue;
            RemplacerProfesseurDuPartage(p.NumeroProfDuCours, p.IndiceProfDuCours, *prof);
        }
        return;
    }
    // One teacher takes several shares of the course: one copy of the course per share he was given.
    std::vector<uint32_t> copies{courant};
    for (uint32_t i = 1; i < m; ++i) {
        if (!Chercher(TableCours, courant))
            break;
        bool fait = false;
        CopierCoursSurSemaines(std::nullopt, TSemaines::Toutes(), false, fait, false);
        const uint32_t copie = CoursCourant();
        if (copie == courant || copie == 0)
            break;
        copies.push_back(copie);
        v.traites.insert(copie);
    }
    // Counts the shares a teacher has been given so far, which tells the copy that receives the
    // next one. With shares p1 and p2 for teacher 5 and p3 for teacher 7, p1 and p3 go to the
    // original and p2 to the first copy.
    std::map<uint32_t, uint32_t> rangs;
    std::vector<std::pair<uint32_t, std::vector<TRelationServiceRepartCours>>> parCopie(copies.size());
    for (const TRelationServiceRepartCours& p : parts) {
        const uint32_t prof = ProfesseurDuGroupe(p.NumeroServiceRepart);
        if (prof == 0)
            continue;
        const uint32_t j = rangs[prof]++;
        if (j >= copies.size())
            continue;
        // The share's record must follow its copy, or the service would go on pointing to the
        // original course. It is sought again by service and course because `p` is a copy taken
        // before the records moved.
        if (j > 0 && ChercherRelationServiceRepartCours(p.NumeroServiceRepart, p.NumeroCours)) {
            TRelationServiceRepartCours* r = HP();
            r->NumeroCours = copies[j];
            if (XiModifier(r))
                MarkCurrentBaseModified();
        }
        // In the course that receives the share, the teacher is replaced by the allocated one. In
        // all the others he is removed together with the resources his share alone held, so a
        // share ends up taught in one course.
        for (size_t i = 0; i < copies.size(); ++i) {
            if (!Chercher(TableCours, copies[i]))
                continue;
            RemplacerProfesseurDuPartage(p.NumeroProfDuCours, p.IndiceProfDuCours, i == j ? prof : 0);
        }
    }
}

// A head has its shares on its sons, a service alone has them itself. Once the courses are
// rewritten, the allocated teacher becomes the initial one, since he is now the teacher the
// courses give. The rank goes back to 0 with him.
void EtapePere(TValidation& v, uint32_t pere)
{
    TServiceRepartition f{};
    if (!LireService(pere, f))
        return;
    const uint32_t affecte = f.Professeur;
    std::vector<uint32_t> services = EstTeteAvecFils(f) ? FilsDe(pere) : std::vector<uint32_t>{pere};
    for (uint32_t s : services)
        for (const TRelationServiceRepartCours& p : PartsLuesDe(s))
            EtapePartage(v, p, affecte);
    EcrireService(pere, [&](TServiceRepartition& s) {
        s.ProfInitial = affecte;
        s.IndiceProfInitial = 0;
    });
}

// ---- Rebuild's merge --------------------------------------------------------------------------------------

template <class T>
T* Lu(void* h, uint32_t n)
{
    return h && XiLireArticle(h, n) ? static_cast<T*>(h) : nullptr;
}

// Every record of a table held by no base, in Ident order.
template <class T, class F>
void PourChaqueArticle(void* h, F&& f)
{
    // The set being read is not the one in place, so the usual walks over a table would read the
    // wrong records. The function receives the live buffer of that table and must not move its
    // cursor.
    if (!h)
        return;
    for (bool encore = XiPremier(h, 1); encore; encore = XiSuivant(h, 1))
        f(*static_cast<T*>(h));
}

// Carries a freshly built set of services into the tables in place, share by share, so that an old
// service keeps its allocation, group and state while its contents are updated. It holds a
// reference to the new set, which must not be freed before the object has finished. Old shares are
// followed by Ident, because the updates detach, move and merge them.
class TFusion {
public:
    explicit TFusion(const TJeuTables& neuves) : N(neuves)
    {
        // The classes of the new services are read once into a map, since the class walks work on
        // the tables in place. They are sorted to be comparable with those of the old services.
        PourChaqueArticle<TRelationServiceRepartClasse>(N.h[2], [&](const TRelationServiceRepartClasse& r) {
            FClasses[uint32_t(r.NumeroServiceRepart)].push_back(uint32_t(r.NumeroClasse));
        });
        for (auto& [service, classes] : FClasses)
            std::sort(classes.begin(), classes.end());
    }

    void Executer()
    {
        // The old shares by (course, teacher, rank, weeks): sorted once, each match a bisection.
        struct Cle {
            uint32_t cours, prof;
            int32_t rang;
            TSemaines semaines;
            uint32_t ident;
        };
        std::vector<Cle> anciennes;
        Parcourir(TableRelationServiceRepartCours, 0, [&] {
            const TRelationServiceRepartCours* r = HP();
            anciennes.push_back({r->NumeroCours, r->NumeroProfDuCours, r->IndiceProfDuCours, r->Domaine, r->Ident});
            return false;
        });
        // The weeks are left out of the order on purpose: a search then returns the old shares for
        // all weeks of the same course, teacher and rank, and the weeks serve to choose among
        // them.
        auto avant = [](const Cle& a, const Cle& b) {
            return std::tie(a.cours, a.prof, a.rang) < std::tie(b.cours, b.prof, b.rang);
        };
        std::stable_sort(anciennes.begin(), anciennes.end(), avant);

        // The new shares grouped by course, in (service, course) order within a course.
        std::vector<TRelationServiceRepartCours> neuves;
        PourChaqueArticle<TRelationServiceRepartCours>(
            N.h[3], [&](const TRelationServiceRepartCours& r) { neuves.push_back(r); });
        std::stable_sort(neuves.begin(), neuves.end(), [](const auto& a, const auto& b) {
            return std::make_tuple(uint32_t(a.NumeroCours), uint32_t(a.NumeroServiceRepart)) <
                   std::make_tuple(uint32_t(b.NumeroCours), uint32_t(b.NumeroServiceRepart));
        });

        std::unordered_set<uint32_t> apparies;
        size_t i = 0;
        while (i < neuves.size()) {
            size_t fin = i;
            while (fin < neuves.size() && neuves[fin].NumeroCours == neuves[i].NumeroCours)
                ++fin;
            std::vector<const TRelationServiceRepartCours*> reste;
            // Pass 1: same course, teacher and rank; the same weeks preferred.
            for (size_t k = i; k < fin; ++k) {
                const TRelationServiceRepartCours& n = neuves[k];
                const Cle cle{n.NumeroCours, n.NumeroProfDuCours, n.IndiceProfDuCours, n.Domaine, 0};
                auto [de, a] = std::equal_range(anciennes.begin(), anciennes.end(), cle, avant);
                // The end of the range stands for no choice yet. The first free share is taken as
                // a fallback, then replaced if one with the same weeks follows. For old shares on
                // weeks W1 and W2 and a new one on W2, W1 is held for a moment and W2 is kept.
                auto choisie = a;
                for (auto it = de; it != a; ++it)
                    if (!apparies.count(it->ident) && (choisie == a || it->semaines == n.Domaine)) {
                        choisie = it;
                        if (it->semaines == n.Domaine)
                            break;
                    }
                // A match can still fail if the old share disappeared in an earlier merge. The new
                // share then goes on to the next pass like one without match.
                if (choisie != a && Apparier(choisie->ident, n, apparies))
                    continue;
                reste.push_back(&n);
            }
            // Pass 2: any old share of the course not matched yet.
            std::vector<const TRelationServiceRepartCours*> reste2;
            for (const TRelationServiceRepartCours* n : reste) {
                // The comparison used here looks at the course number alone, so the other members
                // are fillers without influence on the search.
                const Cle cle{n->NumeroCours, 0, INT32_MIN, {}, 0};
                auto it = std::lower_bound(anciennes.begin(), anciennes.end(), cle, [](const Cle& x, const Cle& y) {
                    return x.cours < y.cours;
                });
                bool fait = false;
                for (; it != anciennes.end() && it->cours == n->NumeroCours && !fait; ++it)
                    if (!apparies.count(it->ident))
                        fait = Apparier(it->ident, *n, apparies);
                if (!fait)
                    reste2.push_back(n);
            }
            // Pass 3: the others are new services.
            for (const TRelationServiceRepartCours* n : reste2)
                if (const uint32_t part = AjouterDepuis(0, *n)) {
                    apparies.insert(IdentRelation(part));
                    if (Chercher(TableServiceRepartition, RelationServiceRepartCoursCourante()->NumeroServiceRepart))
                        RegrouperServiceRepartitionCourant();
                }
            i = fin;
        }

        // Old shares left unmatched: their courses no longer give them.
        for (const Cle& c : anciennes) {
            // An unmatched share may already have gone with a service merged or removed earlier,
            // hence the search by Ident before reading it.
            if (apparies.count(c.ident) || !ChercherIdent(TableRelationServiceRepartCours, c.ident))
                continue;
            const TRelationServiceRepartCours r = *HP();
            if (!Chercher(TableServiceRepartition, r.NumeroServiceRepart))
                continue;
            ChercherIdent(TableRelationServiceRepartCours, c.ident);
            // A share of no duration names no part of its service: it goes alone, never the service's other
            // shares with it.
            if (r.DureeCours == 0 && NombreDeCoursDuServiceRepartitionCourant() > 1) {
                ChercherIdent(TableRelationServiceRepartCours, c.ident);
                SupprimerRelationServiceRepartCoursCourante();
                continue;
            }
            // The removal below works on the current service and the current share, and counting
            // or seeking in between may have moved the latter.
            ChercherIdent(TableRelationServiceRepartCours, c.ident);
            RetirerPartageDuServiceRepartitionCourant(r.DureeCours);
        }
        // Services left without share go.
        for (bool retire = true; retire;) {
            // The empty services are listed first and removed afterwards, since removing them
            // changes the table being walked. The pass is repeated while it removes something, as
            // a removal can leave other services empty. Heads are spared because their shares are
            // on their sons.
            retire = false;
            std::vector<uint32_t> vides;
            Parcourir(TableServiceRepartition, 0, [&] {
                const TServiceRepartition* s = HS();
                if (!EstTeteAvecFils(*s) && NombreDeCoursDuServiceRepartitionCourant() == 0)
                    vides.push_back(uint32_t(s->Ident));
                return false;
            });
            for (uint32_t ident : vides)
                if (ChercherIdent(TableServiceRepartition, ident)) {
                    RetirerPartageDuServiceRepartitionCourant(0);
                    retire = true;
                }
        }
    }

private:
    const TJeuTables& N;

    static uint32_t IdentRelation(uint32_t part) { return IdentDe(TableRelationServiceRepartCours, part); }

    TServiceRepartition ServiceNeuf(uint32_t n) const
    {
        // A service missing from the new tables comes back with Ident 0, and that is what the
        // insertion of a new service tests.
        TServiceRepartition s{};
        if (auto* l = Lu<TServiceRepartition>(N.h[0], n))
            s = *l;
        return s;
    }
    std::vector<uint32_t> ClassesNeuves(uint32_t service) const
    {
        const auto it = FClasses.find(service);
        return it == FClasses.end() ? std::vector<uint32_t>{} : it->second;
    }
    std::map<uint32_t, std::vector<uint32_t>> FClasses;

    bool Apparier(uint32_t identAncienne, const TRelationServiceRepartCours& neuve, std::unordered_set<uint32_t>& apparies)
    {
        if (!ChercherIdent(TableRelationServiceRepartCours, identAncienne))
            return false;
        apparies.insert(identAncienne);
        Actualiser(identAncienne, neuve);
        return true;
    }

    // The share just detached into a service of its own; `pere` receives the former father.
    static uint32_t Detacher(uint32_t identPart, uint32_t service, uint32_t& pere)
    {
        // Answers the service that holds the share afterwards. If the share was the whole of a
        // service already on its own, nothing moves and the same number comes back, with `pere`
        // equal to it.
        if (!Chercher(TableServiceRepartition, service))
            return service;
        const uint32_t part = NumeroDIdent(TableRelationServiceRepartCours, identPart);
        DetacherPartage(part, pere);
        ChercherIdent(TableRelationServiceRepartCours, identPart);
        return HP()->NumeroServiceRepart;
    }

    // The service back into its former group when it was a son's share, else merged with a twin.
    static void Replacer(uint32_t service, bool etaitFils, uint32_t pere)
    {
        if (!Chercher(TableServiceRepartition, service))
            return;
        // The group may have been dissolved while the service was detached: the former father is
        // then reported as the service itself, and there is nothing to go back to. In that case,
        // as for a service that was not a son, a twin is looked for instead.
        if (etaitFils && pere != 0 && pere != service && ServiceRepartitionExiste(pere)) {
            uint32_t cible = pere;
            RattacherServiceRepartition(0, cible, false);
        } else {
            RegrouperServiceRepartitionCourant();
        }
    }

    void Actualiser(uint32_t identPart, const TRelationServiceRepartCours& neuve)
    {
        // The steps run in a fixed order with the duration first, because the following ones
        // compare the service's duration with the share's to know whether the share is the whole
        // service. The two small functions below read the records again at each use, since any
        // step may have moved the share to another service.
        const TServiceRepartition nouveau = ServiceNeuf(neuve.NumeroServiceRepart);
        auto part = [&] {
            ChercherIdent(TableRelationServiceRepartCours, identPart);
            return *HP();
        };
        auto service = [&] {
            TServiceRepartition s{};
            LireService(part().NumeroServiceRepart, s);
            return s;
        };
        // 1. the duration.
        if (!Egales(part().DureeCours, neuve.DureeCours) && ChercherIdent(TableRelationServiceRepartCours, identPart))
            ModifierDureeRelationServiceRepartCoursCourante(neuve.DureeCours);
        // 2. the subject.
        if (TServiceRepartition s = service(); s.Matiere != nouveau.Matiere) {
            const uint32_t n = part().NumeroServiceRepart;
            // If the share fills the service, the subject is changed in place. Otherwise it is
            // detached first so that the rest keeps its subject: in a service of 3 hours made of
            // shares of 2 and 1, a change on the share of 1 hour makes a separate service of that
            // hour.
            if (Egales(s.DureeService, neuve.DureeCours)) {
                EcrireService(n, [&](TServiceRepartition& x) { x.Matiere = nouveau.Matiere; });
                Chercher(TableServiceRepartition, n);
                RegrouperServiceRepartitionCourant();
            } else {
                uint32_t pere = 0;
                const bool etaitFils = !s.EstPere;
                const uint32_t d = Detacher(identPart, n, pere);
                EcrireService(d, [&](TServiceRepartition& x) { x.Matiere = nouveau.Matiere; });
                Replacer(d, etaitFils, pere);
            }
        }
        // 3. the discipline.
        if (TServiceRepartition s = service(); s.Discipline != nouveau.Discipline) {
            uint32_t n = part().NumeroServiceRepart;
            // A son is detached here even if the share fills it, and it is not put back into its
            // group: the service goes straight to the search for a twin under its new discipline.
            if (!s.EstPere || !Egales(s.DureeService, neuve.DureeCours)) {
                uint32_t pere = 0;
                n = Detacher(identPart, n, pere);
            }
            EcrireService(n, [&](TServiceRepartition& x) {
                x.Discipline = nouveau.Discipline;
                x.ProfDeLaDiscipline = nouveau.ProfDeLaDiscipline;
            });
            Chercher(TableServiceRepartition, n);
            RegrouperServiceRepartitionCourant();
        }
        // 4. the teacher of the share and his rank.
        if (TRelationServiceRepartCours p = part();
            p.NumeroProfDuCours != neuve.NumeroProfDuCours || p.IndiceProfDuCours != neuve.IndiceProfDuCours) {
            // The share's record is corrected whatever happens to its service. The number of that
            // service comes from `p`, read before the change.
            if (ChercherIdent(TableRelationServiceRepartCours, identPart)) {
                TRelationServiceRepartCours* r = HP();
                r->NumeroProfDuCours = neuve.NumeroProfDuCours;
                r->IndiceProfDuCours = neuve.IndiceProfDuCours;
                if (XiModifier(r))
                    MarkCurrentBaseModified();
            }
            TServiceRepartition s = service();
            uint32_t n = p.NumeroServiceRepart, pere = 0;
            bool detacheDUnFils = false;
            if (!Egales(s.DureeService, neuve.DureeCours)) {
                detacheDUnFils = !s.EstPere;
                n = Detacher(identPart, n, pere);
                LireService(n, s);
            }
            // The initial teacher is kept on fathers. A locked service keeps the one it has, and a
            // share that lost its teacher does not erase the one the service knew.
            if (s.EstPere && neuve.NumeroProfDuCours != 0 && s.EtatService != EtatServiceRepartition::VerrouilleRepart)
                EcrireService(n, [&](TServiceRepartition& x) {
                    x.ProfInitial = neuve.NumeroProfDuCours;
                    x.IndiceProfInitial = neuve.IndiceProfDuCours;
                });
            Replacer(n, detacheDUnFils, pere);
        }
        // 5. the classes.
        const std::vector<uint32_t> classes = ClassesNeuves(neuve.NumeroServiceRepart);
        if (TServiceRepartition s = service(); ClassesDe(part().NumeroServiceRepart) != classes) {
            uint32_t n = part().NumeroServiceRepart, pere = 0;
            bool etaitFils = false;
            if (!Egales(s.DureeService, neuve.DureeCours)) {
                etaitFils = !s.EstPere;
                n = Detacher(identPart, n, pere);
            }
            // The numbers are collected before the deletions, which would otherwise remove records
            // from under the walk.
            std::vector<uint32_t> relations;
            ParcourirClassesDeServiceRepartition(n, [&] { return relations.push_back(XiNumeroCourant(HC())), false; });
            for (uint32_t r : relations)
                if (Chercher(TableRelationServiceRepartClasse, r))
                    SupprimerRelationServiceRepartClasseCourante();
            for (uint32_t c : classes)
                AjouterClasseAuServiceRepartition(n, c);
            Replacer(n, etaitFils, pere);
        }
    }

    // A new service in the old tables from a new share (in the group `groupe` when given); answers the share.
    uint32_t AjouterDepuis(uint32_t groupe, const TRelationServiceRepartCours& neuve)
    {
        // The new service is copied field by field, then made independent: Ident 0 asks for a new
        // one and the count of sons restarts. Its duration becomes that of this one share, because
        // the service it comes from may have been the merger of several, which are brought over
        // separately.
        TServiceRepartition modele = ServiceNeuf(neuve.NumeroServiceRepart);
        if (modele.Ident == 0)
            return 0;
        const std::vector<uint32_t> classes = ClassesNeuves(neuve.NumeroServiceRepart);
        modele.Ident = 0;
        modele.EstPere = groupe == 0 ? 1 : 0;
        modele.NombreDeFils = 0;
        modele.DureeService = neuve.DureeCours;
        const uint32_t n = InsererService(modele);
        if (n == 0)
            return 0;
        if (groupe != 0) {
            uint32_t cible = groupe;
            if (Chercher(TableServiceRepartition, n)) {
                EcrireService(n, [](TServiceRepartition& x) { x.EstPere = 1; });
                RattacherServiceRepartition(0, cible, false);
            }
        }
        if (!AjouterCoursAuServiceRepartition(n, neuve.NumeroCours, neuve.DureeCours, neuve.Domaine,
                                              neuve.IndiceProfDuCours, neuve.NumeroProfDuCours))
            return 0;
        const uint32_t part = XiNumeroCourant(HP());
        for (uint32_t c : classes)
            AjouterClasseAuServiceRepartition(n, c);
        // The caller reads the service number from the current share, so the share is made current
        // again after the classes have been added.
        Chercher(TableRelationServiceRepartCours, part);
        return part;
    }
};

} // namespace
} // namespace services_depuis_cours

using namespace services_depuis_cours;

// One instance for the whole program, made at the first call, so hooks can be registered in any
// order of initialisation.
CrochetsServicesDesCours& CrochetsDesServicesDesCours()
{
    static CrochetsServicesDesCours crochets;
    return crochets;
}

void InscrireServicesRepartition()
{
    VOK_UNITE_INSCRITE();
    // Bases of those versions had services built by a rule that lost allocations: rebuilt keeping them.
    InscrireEtapeConversion(EtapeConversion::Repartition, [](const TContexteConversion&) {
        // A base without services is left as it is. The recalculation would take an empty table
        // for a first build and fill it.
        if (NombreDeServicesRepartition() != 0)
            RecalculerServicesRepartition();
    });
    TracerDansLeFichierDuProgramme("Initialisation du module ServicesRepartition.");
}

// ---- Building -------------------------------------------------------------------------------------------------

void GenererServicesRepartition()
{
    // Only the tables in place are destroyed here. When a rebuild calls this, it has already set
    // the old ones aside and put empty ones in their stead, so the old services are untouched. The
    // service cursors are not remembered, since their tables are about to go.
    TCourants courants(false);
    TablesNeuves(false);
    std::vector<uint32_t> cours = NumerosDansIndex(TableCours, IndexCours::Etat);
    TCours* c = TableCoursCourante();
    for (uint32_t n : cours) {
        // The loop ends at the first course of another status and does not skip it, which relies
        // on the index giving the teaching courses first. The numbers were listed beforehand
        // because the building moves the course cursor.
        if (!c || !XiLireArticle(c, n) || c->StatutCours != StatutCours::Enseignement)
            break;
        CreerServicesRepartitionDuCoursCourant();
    }
    // The durations are worked out again once all services have been made and merged. The search
    // skips a number whose share is no longer there.
    for (uint32_t part : NumerosDansIndex(TableRelationServiceRepartCours, 0))
        if (Chercher(TableRelationServiceRepartCours, part))
            RecalculerDureePartageCourant();
}

void CreerServicesRepartitionDuCoursCourant()
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return;
    XiPositionGuard garde(h);
    const TCours c = *h;
    // A father course gives nothing, because its sons carry the shares and would count them twice.
    if (c.Parente == ParenteCours::Pere)
        return;
    // Taught by different teachers from one period to the next: built period by period.
    TCours t{};
    // The relations of a son are judged on its father, so that all the sons of one family are
    // built in the same way.
    const uint32_t teste = c.Parente == ParenteCours::Fils ? c.CoursPere : cours;
    bool parPeriodes = false;
    if (LireCours(teste, t) && t.StatutCours == StatutCours::Enseignement &&
        (t.DomainePotentiel & TSemaines::Toutes()) == TSemaines::Toutes()) {
        // A relation other than a room that covers part of the year is enough. A teacher present
        // during one half of it makes the course go period by period, while a change of room does
        // not, nor does a relation with no week at all.
        parPeriodes = RelationDuCoursOu(teste, [](const TRelationCoursRessource& r, uint32_t) {
                          const TSemaines w = r.DomaineRelation & TSemaines::Toutes();
                          return r.GenreRessource != GenreRessource::Salle && !w.EstVide() &&
                                 !(w == TSemaines::Toutes());
                      }) != 0;
    }
    XiLireArticle(h, cours);
    if (!parPeriodes) {
        CreerServicesRepartitionDuCoursSurSemaines(TSemaines::Toutes());
        return;
    }
    // The periods are listed before any service is made, because the building moves cursors that
    // the walk over the periods might depend on. Without a period, the whole year serves as the
    // single one.
    std::vector<TSemaines> periodes;
    PourChaquePeriode(
        [&] {
            periodes.push_back(DomaineSemainesPeriode(PeriodeCourante()));
            return int32_t(0);
        },
        true, nullptr);
    if (periodes.empty())
        periodes.push_back(TSemaines::Toutes());
    for (const TSemaines& w : periodes) {
        XiLireArticle(h, cours);
        CreerServicesRepartitionDuCoursSurSemaines(w);
    }
}

void CreerServicesRepartitionDuCoursSurSemaines(const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t cours = CoursCourant();
    TRelationCoursRessource* r = HR();
    if (cours == 0 || !r)
        return;
    std::vector<std::pair<uint32_t, uint32_t>> professeurs; // (relation, teacher)
    RelationDuCoursOu(cours, [&](const TRelationCoursRessource& r, uint32_t n) {
        if (r.GenreRessource == GenreRessource::Professeur && Rencontre(r.DomaineRelation, semaines))
            professeurs.emplace_back(n, uint32_t(r.Ressource));
        return false;
    });
    TCours* c = TableCoursCourante();
    // A course without teacher over these weeks still gets one service, with its classes and
    // duration, so that it can be allocated later.
    if (professeurs.empty()) {
        CreerServiceRepartitionDuPartage(true, semaines);
        return;
    }
    for (auto [relation, professeur] : professeurs) {
        XiLireArticle(c, cours);
        // The teacher and the relation are both made current, since the next call takes them from
        // there. The relation is what tells apart two places held by the same teacher in one
        // course.
        if (!Chercher(TableProfesseur, professeur) || !Chercher(TableRelationCoursRessource, relation))
            continue;
        CreerServiceRepartitionDuPartage(false, semaines);
    }
}

void CreerServiceRepartitionDuPartage(bool sansProfesseur, const TypeDomaineHebdomadaire& semaines)
{
    TCours* hc = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    // Expects the course to be current and, unless `sansProfesseur`, the teacher and preferably
    // his relation. It leaves the course current.
    if (!hc || cours == 0)
        return;
    const TCours c = *hc;
    const uint32_t professeur = sansProfesseur ? 0 : XiNumeroCourant(HT());
    if (!sansProfesseur && professeur == 0)
        return;
    TProfesseur t{};
    if (professeur)
        t = *HT();
    // The teacher's relation being current, the rank it has in the course over the weeks.
    uint32_t relation = 0;
    int32_t rang = 0;
    if (professeur) {
        // The current relation is trusted to be the right one only if it links this very teacher
        // to this course; otherwise his first relation over these weeks is taken. A rank is worked
        // out for teachers with two occurrences or more. For the others it stays 0, which the
        // searches read as no particular place.
        const uint32_t courante = RelationCourante();
        relation = courante != 0 && HR()->Cours == cours && HR()->Ressource == professeur &&
                           HR()->GenreRessource == GenreRessource::Professeur
                       ? courante
                       : RelationDuProfesseur(cours, professeur, 0, semaines);
        if (t.NombreDOccurences >= 2)
            rang = int32_t(RangRelationDansCours(relation, semaines));
    }
    // The search for the relation and its rank may have moved the cursors, while the duration is
    // computed from the current course and teacher.
    XiLireArticle(hc, cours);
    if (professeur)
        Chercher(TableProfesseur, professeur);
    const double duree = DureeDuPartage(professeur != 0, rang, semaines);

    // The course's discipline, or the teacher's when the course has none of its own.
    uint32_t discipline = c.Discipline;
    uint8_t profDeLaDiscipline = 0;
    const uint32_t sansNom = DisciplineSansNom();
    // A course without a discipline, or with the unnamed one, takes its teacher's, and the flag
    // records that it came from him. The flag is set only for a real discipline: if the teacher's
    // is missing or unnamed too, it stays 0 and the unnamed discipline is used.
    if (professeur && (c.Discipline == 0 || c.Discipline == sansNom)) {
        discipline = t.Discipline;
        profDeLaDiscipline = t.Discipline != 0 && t.Discipline != sansNom ? 1 : 0;
    }
    if (discipline == 0)
        discipline = sansNom;
    const uint32_t matiere = MatiereDuPartage(c, relation);

    std::set<uint32_t> classes;
    // With a teacher, the classes are those his precisions give him, so two teachers who split a
    // course can have services for different classes. Without one, all the course's resources over
    // these weeks count.
    if (professeur) {
        PrecisionCoursLocale p;
        ListerRessourcesPrecisionCours(PartCours::Groupes, cours, professeur, true, p.p, semaines,
                                       GenreRessource::Professeur);
        ListerRessourcesPrecisionCours(PartCours::Eleves, cours, professeur, false, p.p, semaines,
                                       GenreRessource::Professeur);
        for (uint8_t g : {GenreRessource::Groupe, GenreRessource::Classe, GenreRessource::Partie}) {
            const TListeCardinaux& l = p.p.Ressources.Listes[g];
            for (uint32_t i = 0; i < l.Nombre; ++i)
                AjouterClassesDeRessource(g, l.Elements[i], classes);
        }
    } else {
        RelationDuCoursOu(cours, [&](const TRelationCoursRessource& r, uint32_t) {
            if (Rencontre(r.DomaineRelation, semaines))
                AjouterClassesDeRessource(r.GenreRessource, r.Ressource, classes);
            return false;
        });
    }

    InitialiserServiceRepartition();
    // A subject number that is no longer in its table is replaced by 0, so the service does not
    // refer to a missing record.
    if (!CreerServiceRepartition(true, 0, matiere != 0 && Existe(TableMatiere, matiere) ? matiere : 0))
        return;
    const uint32_t service = XiNumeroCourant(HS());
    EcrireService(service, [&](TServiceRepartition& s) {
        s.NombreDeFils = 0;
        s.ProfDeLaDiscipline = profDeLaDiscipline;
        s.Discipline = discipline;
        // The teacher found in the course is stored as the initial one, and the state says the
        // service is not allocated. Being taught by someone today and being allocated to someone
        // are kept apart.
        s.ProfInitial = professeur;
        s.IndiceProfInitial = rang;
        s.DureeService = duree;
        s.EtatService = EtatServiceRepartition::NonAttribue;
    });
    for (uint32_t classe : classes)
        AjouterClasseAuServiceRepartition(service, classe);
    AjouterCoursAuServiceRepartition(service, cours, duree, semaines, rang, professeur);
    Chercher(TableServiceRepartition, service);
    // If a twin exists, its shares are moved into this new service and the twin disappears, so the
    // number obtained above remains valid.
    RegrouperServiceRepartitionCourant();
    XiLireArticle(hc, cours);
}

double DureeDuPartage(bool avecProfesseur, int32_t rang, const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t cours = CoursCourant();
    TCours* c = TableCoursCourante();
    if (cours == 0 || !c)
        return 0;
    // Works on the current course and, with a teacher, on the current teacher. The full duration
    // is read at once, before the search for the relation moves the cursors.
    const TypeDuree d0 = DureeCoursCouranteEnDuree();
    TRelationCoursRessource* r = HR();
    XiPositionGuard garde(r);
    double d = 0;
    uint32_t ponderation = c->Ponderation;
    if (avecProfesseur) {
        const uint32_t professeur = XiNumeroCourant(HT());
        const uint32_t relation = RelationDuProfesseur(cours, professeur, rang, semaines);
        if (relation == 0 || !XiLireArticle(r, relation))
            return 0;
        // The relation stays current while the course is read again, because the weighting below
        // is taken from the current relation. Without a teacher there is no relation to ask, and
        // the weighting of the course itself applies.
        XiLireArticle(c, cours);
        d = DureeEnReel(DureeProrataSemaines(0, d0, TSemaines::Toutes(), semaines));
        ponderation = PonderationDeRelationCourante();
    } else {
        d = DureeEnReel(DureeProrataSemainesAlternance(d0, TSemaines::Toutes(), semaines, -1));
    }
    XiLireArticle(c, cours);
    return Pondere(d, ponderation);
}

void RecalculerDureePartageCourant()
{
    TRelationServiceRepartCours* p = HP();
    const uint32_t part = NumeroCourantDe(p);
    if (part == 0)
        return;
    const TRelationServiceRepartCours r = *p;
    // The share was copied just above, as the duration is computed by moving to its course and
    // teacher. If either is gone, the duration becomes 0. It is written only when it differs, so
    // an unchanged share sets off no update of its service.
    TCourants courants;
    double duree = 0;
    if (Chercher(TableCours, r.NumeroCours) &&
        (r.NumeroProfDuCours == 0 || Chercher(TableProfesseur, r.NumeroProfDuCours)))
        duree = DureeDuPartage(r.NumeroProfDuCours != 0, r.IndiceProfDuCours, r.Domaine);
    if (Chercher(TableRelationServiceRepartCours, part) && !Egales(HP()->DureeCours, duree))
        ModifierDureeRelationServiceRepartCoursCourante(duree);
}

// ---- Twins and groups -----------------------------------------------------------------------------------------

uint32_t ProfesseurDuPremierPartage()
{
    TServiceRepartition* s = HS();
    return s && XiNumeroCourant(s) ? PremierProfesseurDe(XiNumeroCourant(s)) : 0;
}

bool MemesClassesServicesRepartition(uint32_t service)
{
    TServiceRepartition* s = HS();
    return s && ClassesDe(service) == ClassesDe(XiNumeroCourant(s));
}

namespace {
std::vector<std::pair<uint32_t, TSemaines>> CoursSemaines(uint32_t service)
{
    std::vector<std::pair<uint32_t, TSemaines>> v;
    for (const TRelationServiceRepartCours& r : PartsLuesDe(service))
        v.emplace_back(uint32_t(r.NumeroCours), TSemaines(r.Domaine));
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return v;
}
} // namespace

// The two services must have the same courses, compared rank by rank after sorting, with no week
// in common for any of them. Course 12 in the first half of the year in one and in the second half
// in the other passes; an extra course on either side fails.
bool MemesCoursSemainesDisjointes(uint32_t service)
{
    TServiceRepartition* s = HS();
    if (!s)
        return false;
    const auto a = CoursSemaines(service), b = CoursSemaines(XiNumeroCourant(s));
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || Rencontre(a[i].second, b[i].second))
            return false;
    return true;
}

// Less strict than the comparison above: different courses do not matter, and a shared course is
// refused only when its weeks meet. `j` is not moved past the equal entries, because the next
// entry of the first list may name the same course and must be compared with them all.
bool PartagesCompatibles(uint32_t service)
{
    TServiceRepartition* s = HS();
    if (!s)
        return false;
    const auto a = CoursSemaines(service), b = CoursSemaines(XiNumeroCourant(s));
    size_t j = 0;
    for (const auto& [cours, semaines] : a) {
        while (j < b.size() && b[j].first < cours)
            ++j;
        for (size_t k = j; k < b.size() && b[k].first == cours; ++k)
            if (Rencontre(semaines, b[k].second))
                return false;
    }
    return true;
}

namespace {
// The head of a group left with its one son given up: the son takes the head's record, keeping its subject.
void DissoudreDansFils(uint32_t pere, uint32_t fils)
{
    // The head is deleted before its fields are copied into the son, Ident among them, so the two
    // records do not carry the same Ident at once. The son gets the allocation and state of the
    // head this way. It keeps its own subject, since a head made for a group has none.
    TServiceRepartition f{};
    if (!LireService(pere, f))
        return;
    SupprimerServiceRepartition(pere);
    EcrireService(fils, [&](TServiceRepartition& s) {
        const uint32_t matiere = s.Matiere;
        const int32_t position = s.Position;
        s = f;
        s.Position = position;
        s.Matiere = matiere;
        s.NombreDeFils = 0;
        s.EstPere = 1;
        s.NumeroServicePere = fils;
    });
}
} // namespace

bool RegrouperServiceRepartitionCourant()
{
    TServiceRepartition* h = HS();
    const uint32_t n = NumeroCourantDe(h);
    if (n == 0)
        return false;
    TServiceRepartition s{};
    if (!LireService(n, s) || EstTeteAvecFils(s))
        return false;
    // Two services alone are compared by the initial teacher of their record. Sons have that field
    // cleared, so the teacher of their first share stands in for it.
    const uint32_t pere = s.EstPere ? n : PereDeServiceRepartition(n);
    const uint32_t reference = s.EstPere ? s.ProfInitial : PremierProfesseurDe(n);
    uint32_t retenu = 0;
    ParcourirServicesRepartitionDepuisCle(
        IndexServiceRepartition::Matiere,
        [&](TServiceRepartition& cle) {
            cle.EstPere = s.EstPere;
            cle.Matiere = s.Matiere;
        },
        [&](const TServiceRepartition& x) { return x.EstPere == s.EstPere && x.Matiere == s.Matiere; },
        [&] {
            const TServiceRepartition x = *HS();
            const uint32_t xn = XiNumeroCourant(HS());
            if (xn == n)
                return false;
            // Services alone must agree on discipline, its origin, allocated teacher, initial
            // teacher and rank, so that a merger does not mix two allocations. Sons must belong to
            // the same group and start from the same teacher, as their allocation is their head's.
            bool candidat = false;
            if (x.EstPere && !EstTeteAvecFils(x))
                candidat = x.Discipline == s.Discipline && x.ProfDeLaDiscipline == s.ProfDeLaDiscipline &&
                           x.Professeur == s.Professeur && x.ProfInitial == reference &&
                           x.IndiceProfInitial == s.IndiceProfInitial;
            else if (!x.EstPere && !s.EstPere)
                candidat = PereDeServiceRepartition(xn) == pere && PremierProfesseurDe(xn) == reference;
            if (!candidat)
                return false;
            // The comparisons run with X current and S given.
            XiLireArticle(HS(), xn);
            // The classes must be the same in both cases. Without a rank, it is enough that no
            // course is counted twice in the same weeks. With a rank, the courses must be
            // identical over separate weeks: these are the same place held from one period to the
            // next, and not two places side by side.
            const bool fusion = MemesClassesServicesRepartition(n) &&
                                ((x.IndiceProfInitial == 0 && PartagesCompatibles(n)) || MemesCoursSemainesDisjointes(n));
            if (fusion)
                retenu = xn;
            return fusion;
        });
    if (retenu == 0) {
        XiLireArticle(h, n);
        return false;
    }
    // The twin is absorbed and the service given at the start survives, which is why callers can
    // keep using its number. It is current again on return, whether or not a merger took place.
    XiLireArticle(h, retenu);
    AbsorberServiceRepartitionCourant(n);
    return true;
}

void AbsorberServiceRepartitionCourant(uint32_t cible)
{
    TServiceRepartition* h = HS();
    const uint32_t x = NumeroCourantDe(h);
    if (x == 0 || !ServiceRepartitionExiste(cible))
        return;
    // The list is fixed before the transfers empty the service. The service itself is deleted
    // after its shares have left it, and it is sought again in case it has already gone.
    for (uint32_t part : PartsDe(x)) {
        uint32_t resultat = 0;
        if (Chercher(TableRelationServiceRepartCours, part))
            TransfererRelationServiceRepartCoursCourante(cible, resultat);
    }
    if (Chercher(TableServiceRepartition, x))
        SupprimerServiceRepartitionCourant();
    TServiceRepartition s{};
    // When the two services were the only sons of a group, the merger leaves a group of one. It is
    // dissolved and the remaining son becomes a service alone with the allocation of the head.
    if (LireService(cible, s) && !s.EstPere) {
        const uint32_t pere = PereDeServiceRepartition(cible);
        if (pere != cible && NombreDeFilsDeServiceRepartition(pere) == 1)
            DissoudreDansFils(pere, cible);
    }
    XiLireArticle(h, cible);
}

void RattacherServiceRepartitionCourant(uint32_t partage, uint32_t cible, bool reinitialiser, uint32_t& ancienPere)
{
    // Moves the current service, or one of its shares when `partage` is given, into the group of
    // `cible`, or out of any group when that is 0. `reinitialiser` drops the allocation where it
    // is not locked. The former father is reported through `ancienPere`, which is the service
    // itself if it was alone.
    TServiceRepartition* h = HS();
    ancienPere = 0;
    uint32_t n = NumeroCourantDe(h);
    if (n == 0)
        return;
    TServiceRepartition s{};
    if (!LireService(n, s))
        return;
    ancienPere = s.EstPere ? n : PereDeServiceRepartition(n);
    const bool tete = EstTeteAvecFils(s);
    // A head moves as a whole, because its shares belong to its sons.
    if (tete)
        partage = 0;
    // 2. Nothing to do.
    if ((cible != 0 && !s.EstPere && cible == ancienPere) || (s.EstPere && cible == 0 && partage == 0)) {
        XiLireArticle(h, n);
        return;
    }
    // 3. What moves.
    TRelationServiceRepartCours part{};
    if (partage != 0) {
        if (!Chercher(TableRelationServiceRepartCours, partage) || HP()->NumeroServiceRepart != n) {
            XiLireArticle(h, n);
            return;
        }
        part = *HP();
    }
    double m = s.DureeService;
    if (partage != 0) {
        m = part.DureeCours;
        // A share as long as its service is the service, so the whole record is moved and no empty
        // one is left behind. If that service is already alone and no target is given, it is where
        // it should be, and at most its allocation is cleared.
        if (Egales(m, s.DureeService)) {
            partage = 0;
            if (s.EstPere && cible == 0) {
                if (reinitialiser)
                    EcrireService(n, [](TServiceRepartition& x) {
                        x.Professeur = 0;
                        x.ProfInitial = 0;
                        x.IndiceProfInitial = 0;
                    });
                XiLireArticle(h, n);
                return;
            }
            m = s.DureeService;
        }
    }
    const int32_t u = tete ? s.NombreDeFils : 1;
    // The teacher of a locked service alone goes with it into the group. A share that leaves a
    // locked service does not take the lock along.
    const uint32_t porte =
        s.EstPere && s.EtatService == EtatServiceRepartition::VerrouilleRepart && partage == 0 ? s.Professeur : 0;
    const uint32_t initial = s.EstPere ? s.ProfInitial : 0;

    // 4. The target group grows.
    uint32_t tetePrise = 0;
    // A head is left out here because its sons are attached one by one further on, and each of
    // those calls makes the target grow by itself. The target may be given as a son, so its father
    // is sought first.
    if (cible != 0 && !tete) {
        uint32_t g = PereDeServiceRepartition(cible);
        TServiceRepartition x{};
        if (!LireService(g, x)) {
            XiLireArticle(h, n);
            return;
        }
        if (EstTeteAvecFils(x)) {
            // A head of 5 hours with two sons that receives a service of 2 hours becomes one of 7
            // hours with three sons.
            EcrireService(g, [&](TServiceRepartition& y) {
                y.NombreDeFils += u;
                y.DureeService += m;
            });
        } else {
            // The target was alone, so a head is made above it, copied from it to take over its
            // allocation. With a target of 3 hours and a service of 2, the head has two sons and 5
            // hours. Its subject is 0, as the sons may have different ones.
            TServiceRepartition nouvelle = x;
            nouvelle.Ident = 0;
            nouvelle.EstPere = 1;
            nouvelle.NombreDeFils = u + 1;
            nouvelle.Matiere = 0;
            nouvelle.DureeService = x.DureeService + m;
            const uint32_t tetN = InsererService(nouvelle);
            if (tetN == 0) {
                XiLireArticle(h, n);
                return;
            }
            AjouterRelationServicesRepartition(tetN, g);
            // The allocation has just passed to the new head. Kept here as well, it would exist
            // twice in the group.
            EcrireService(g, [](TServiceRepartition& y) {
                y.Professeur = 0;
                y.ProfInitial = 0;
                y.IndiceProfInitial = 0;
                y.NombreDeFils = 0;
            });
            g = tetN;
        }
        tetePrise = g;
        TServiceRepartition t{};
        LireService(g, t);
        // The initial teacher stays on the head only while it is the same for those who join. With
        // different ones, the group has none.
        if (reinitialiser && initial != 0 && t.ProfInitial != initial)
            EcrireService(g, [](TServiceRepartition& y) {
                y.ProfInitial = 0;
                y.IndiceProfInitial = 0;
            });
        LireService(g, t);
        // A group already locked keeps its teacher. Otherwise the locked teacher of the incoming
        // service is given to the group, which becomes locked in turn; without one, a reset clears
        // the allocation.
        if (t.EtatService != EtatServiceRepartition::VerrouilleRepart && (porte != 0 || reinitialiser))
            EcrireService(g, [&](TServiceRepartition& y) {
                if (porte != 0)
                    y.EtatService = EtatServiceRepartition::VerrouilleRepart;
                y.Professeur = porte;
            });
    }

    // 5. A head: each son goes on its own.
    if (tete) {
        std::vector<uint32_t> fils = FilsDe(n);
        for (uint32_t f : fils)
            if (ChercherRelationServicesRepartition(n, f))
                SupprimerRelationServicesRepartitionCourante();
        uint32_t variable = cible;
        for (uint32_t f : fils)
            if (Chercher(TableServiceRepartition, f))
                RattacherServiceRepartition(0, variable, reinitialiser);
        SupprimerServiceRepartition(n);
        if (cible != 0)
            for (uint32_t f : fils)
                if (Chercher(TableServiceRepartition, f))
                    RegrouperServiceRepartitionCourant();
        return;
    }

    // 6. A share becomes a service of its own, with its father's allocation.
    bool etaitFils = !s.EstPere;
    if (partage != 0) {
        TServiceRepartition f{};
        LireService(ancienPere, f);
        // The new service copies the son or the service it leaves, but takes its state and
        // teachers from the father, where the allocation is kept. Its duration starts at 0,
        // because the share arrives through the transfer below.
        TServiceRepartition nouveau = s;
        nouveau.Ident = 0;
        nouveau.EstPere = 1;
        nouveau.NombreDeFils = 0;
        nouveau.DureeService = 0;
        nouveau.EtatService = f.EtatService;
        nouveau.Professeur = f.Professeur;
        nouveau.ProfInitial = f.ProfInitial;
        nouveau.IndiceProfInitial = f.IndiceProfInitial;
        const uint32_t nn = InsererService(nouveau);
        if (nn == 0) {
            XiLireArticle(h, n);
            return;
        }
        uint32_t resultat = 0;
        if (Chercher(TableRelationServiceRepartCours, partage))
            TransfererRelationServiceRepartCoursCourante(nn, resultat);
        // The classes belong to the service and not to the share, so they are copied: the service
        // left behind still needs them.
        for (uint32_t c : ClassesDe(n))
            AjouterClasseAuServiceRepartition(nn, c);
        // From here on the rest applies to the new service. It belongs to no group yet, so the
        // former group has no link to lose and is left as it is.
        n = nn;
        etaitFils = false;
    }

    // 7. Into the target, or out of every group.
    const uint32_t f = etaitFils ? ancienPere : 0;
    if (cible != 0) {
        AjouterRelationServicesRepartition(tetePrise, n);
        EcrireService(n, [&](TServiceRepartition& y) {
            // A son carries no allocation of its own; readers go through its father to find the
            // teacher.
            y.Professeur = 0;
            y.ProfInitial = 0;
            y.IndiceProfInitial = 0;
            y.NombreDeFils = 0;
            y.EstPere = 0;
            y.NumeroServicePere = tetePrise;
        });
    } else {
        EcrireService(n, [&](TServiceRepartition& y) {
            y.EstPere = 1;
            y.NumeroServicePere = n;
            y.NombreDeFils = 0;
            if (reinitialiser) {
                y.Professeur = 0;
                y.ProfInitial = 0;
                y.IndiceProfInitial = 0;
            }
        });
    }

    // 8. The former group loses it; a group of one son given up is dissolved.
    if (f != 0 && f != n) {
        if (NombreDeFilsDeServiceRepartition(f) > 1 && ChercherRelationServicesRepartition(f, n)) {
            SupprimerRelationServicesRepartitionCourante();
            if (reinitialiser || cible == 0)
                EcrireService(n, [&](TServiceRepartition& y) {
                    y.EstPere = 1;
                    y.NumeroServicePere = n;
                });
        } else {
            // The son was the last of its group, so the head disappears and the son takes its
            // place. The former father reported is then the service itself, because the old number
            // no longer exists.
            DissoudreDansFils(f, n);
            ancienPere = n;
        }
    }

    // 9.
    if (Chercher(TableServiceRepartition, n) && cible != 0)
        RegrouperServiceRepartitionCourant();
    // The search for a twin can change which services remain, so the record is checked before it
    // is made current again.
    if (ServiceRepartitionExiste(n))
        XiLireArticle(h, n);
}

// `cible` is both the target on the way in and the former father on the way out. A caller that
// still needs the target afterwards must pass a copy, as the merge does.
void RattacherServiceRepartition(uint32_t partage, uint32_t& cible, bool reinitialiser)
{
    uint32_t ancien = 0;
    RattacherServiceRepartitionCourant(partage, cible, reinitialiser, ancien);
    cible = ancien;
}

// Without a reset, the service created for the share keeps the teacher and state it had through
// its father.
void DetacherPartage(uint32_t partage, uint32_t& ancienPere)
{
    RattacherServiceRepartitionCourant(partage, 0, false, ancienPere);
}

void RetirerPartageDuServiceRepartitionCourant(double duree)
{
    TServiceRepartition* h = HS();
    TRelationServiceRepartCours* p = HP();
    const uint32_t n = NumeroCourantDe(h);
    if (!p || n == 0)
        return;
    TServiceRepartition s{};
    if (!LireService(n, s))
        return;
    // A duration of 0 means the whole service, like one equal to the service's own. A caller with
    // a share of no duration therefore has to deal with it beforehand if the service holds other
    // shares.
    if (duree == 0 || Egales(duree, s.DureeService)) {
        RetirerServiceRepartitionCourant();
        return;
    }
    // A son's duration change is passed on to its head.
    ModifierDureeServiceRepartitionCourant(s.DureeService - duree);
    // The share to delete is the current one, and it goes only if it belongs to this service. The
    // caller must therefore make both records current; with another share current, only the
    // duration is lowered.
    if (XiNumeroCourant(p) != 0 && p->NumeroServiceRepart == n)
        SupprimerRelationServiceRepartCoursCourante();
}

// ---- Rebuild, reset, remaining volumes ------------------------------------------------------------------------

void RecalculerServicesRepartition()
{
    {
        // A first build makes the tables anew: their current records have nothing to go back to.
        const bool premiere = NombreDeServicesRepartition() == 0;
        TCourants courants(!premiere);
        if (premiere) {
            // The teachers' relations to levels and subjects are deduced at the first build and
            // left alone by later rebuilds.
            DeduireRelationsProfNiveau();
            DeduireRelationsProfMatiere();
            GenererServicesRepartition();
        } else {
            // The old tables are set aside, the new services are built in empty ones, then the old
            // are put back before the merge writes into them. The new set is freed last, since the
            // merge reads it throughout. The cursors remembered above belong to the old tables,
            // which are in place again when they are restored.
            TJeuTables anciennes = TablesNeuves(true);
            GenererServicesRepartition();
            TJeuTables neuves = PrendreTables();
            PoserTables(anciennes);
            TFusion(neuves).Executer();
            LibererTables(neuves);
        }
    }
    // The volumes are computed once the final services are there, since they depend on allocated
    // durations that the merge may have changed.
    TCourants courants;
    Parcourir(TableProfesseur, 0, [] {
        CalculerDureeRestanteProfesseurCourant();
        return false;
    });
}

void CalculerDureeRestanteProfesseurCourant()
{
    TProfesseur* t = HT();
    const uint32_t professeur = NumeroCourantDe(t);
    if (professeur == 0 || NomProfesseurCourantVide() || EstProfesseurNonDesigneCourant())
        return;
    const double ahe = AHEProfesseurCourant();
    const double decharge = DechargeProfesseurCourant();
    XiLireArticle(t, professeur);
    // The floor at 0 applies before the services are deducted, so too many services give a
    // negative result. For a quota of 18 with 1 and 2 to take off, 15 remain: services for 12
    // hours leave 3, services for 16 leave -1.
    double reste = std::max(0.0, t->QuotiteService - ahe - decharge);
    ParcourirServicesRepartitionDeProfesseur(
        professeur,
        [&] {
            const TServiceRepartition* s = HS();
            // Returning true ends the walk at the first service in another state, which relies on
            // the allocated ones coming first in the order of the walk.
            if (s->EtatService != EtatServiceRepartition::Attribue &&
                s->EtatService != EtatServiceRepartition::VerrouilleRepart)
                return true;
            reste -= s->DureeService;
            return false;
        },
        false);
    if (XiLireArticle(t, professeur) && !Egales(t->DureeRestante, reste)) {
        t->DureeRestante = reste;
        if (XiModifier(t))
            MarkCurrentBaseModified();
    }
}

void ReinitialiserRepartition()
{
    TCourants courants;
    ParcourirServicesRepartitionPeres([] {
        const uint32_t n = XiNumeroCourant(HS());
        const TServiceRepartition s = *HS();
        // The hours are given back before the teacher is erased below, while the service still
        // names him: a teacher with 3 hours left who loses a service of 4 has 7. Locked services
        // are not refunded, because they keep their teacher.
        if (s.EtatService == EtatServiceRepartition::Attribue && s.Professeur != 0 &&
            Chercher(TableProfesseur, s.Professeur)) {
            TProfesseur* t = HT();
            t->DureeRestante += s.DureeService;
            if (XiModifier(t))
                MarkCurrentBaseModified();
        }
        EcrireService(n, [](TServiceRepartition& x) {
            if (x.EtatService == EtatServiceRepartition::Attribue || x.EtatService == EtatServiceRepartition::EnEchecRepart) {
                x.EtatService = EtatServiceRepartition::NonAttribue;
                x.Professeur = 0;
            }
            x.EstRattache = 0;
        });
        return false;
    });
}

void EffacerProfsInitiaux()
{
    TCourants courants;
    ParcourirServicesRepartitionPeres([] {
        EcrireService(XiNumeroCourant(HS()), [](TServiceRepartition& x) {
            x.ProfInitial = 0;
            x.IndiceProfInitial = 0;
        });
        return false;
    });
}

void AffecterProfsInitiauxDepuisCours()
{
    TCourants courants;
    ParcourirServicesRepartitionPeres([] {
        const uint32_t n = XiNumeroCourant(HS());
        // The teacher is kept if all the shares name the same one. As soon as one differs the
        // result is 0, and no later share can bring a teacher back. A service without shares also
        // gets 0.
        uint32_t t = PremierProfesseurDe(n);
        for (const TRelationServiceRepartCours& r : PartsLuesDe(n))
            if (r.NumeroProfDuCours != t)
                t = 0;
        EcrireService(n, [&](TServiceRepartition& x) {
            x.ProfInitial = t;
            x.IndiceProfInitial = 0;
        });
        return false;
    });
}

// ---- Validation -----------------------------------------------------------------------------------------------

void AppliquerRepartitionAuxCours()
{
    TCourants courants;
    TValidation v;
    v.option = PreferencesUtilisateur().NePlusDemanderValidationRepartition;
    if (v.option && ChercherProfesseurNonDesigne())
        v.nonDesigne = XiNumeroCourant(HT());
    // The fathers of index 6 from the first not attached of the state asked for: to the first failure without
    // the option; with it, every father from there (the sons that follow in the index are no fathers).
    std::vector<uint32_t> peres;
    bool dedans = false;
    for (uint32_t n : NumerosDansIndex(TableServiceRepartition, IndexServiceRepartition::Etat)) {
        TServiceRepartition s{};
        if (!LireService(n, s) || !s.EstPere)
            break;
        if (!dedans) {
            // The seek lands at or after (state asked for, not attached).
            const uint8_t premier = v.option ? EtatServiceRepartition::NonAttribue : EtatServiceRepartition::Attribue;
            if (s.EtatService < premier)
                continue;
            dedans = true;
        }
        if (!v.option && s.EtatService >= EtatServiceRepartition::EnEchecRepart)
            break;
        // The fathers are listed before any is processed, because the step rewrites their records
        // and the courses while the index would still be in use.
        peres.push_back(n);
    }
    if (peres.empty())
        return;
    size_t i = 0;
    // The counter runs the step as many times as there are fathers, and `i` moves on by one at
    // each call, so a father is processed once.
    AttendreAvecCompteur(
        TraduireCle("WinServiceRepartEnCours"), [&] { EtapePere(v, peres[i++]); }, uint32_t(peres.size()));
    TEtatTriListes& tris = EtatTriListes();
    uint8_t enAttente = 6; // both sort keys
    TrierListeCours(enAttente, tris.TriCours1, tris.TriCours2, true, true, true);
    MarkCurrentBaseModified();
    // The display is optional: without a registered hook the courses are changed all the same and
    // no list is refreshed.
    if (const auto& afficher = CrochetsDesServicesDesCours().AfficherListeCours)
        afficher();
}

// ---- Collections ----------------------------------------------------------------------------------------------

namespace {
std::vector<uint32_t> ServicesDuGroupeCourant()
{
    TServiceRepartition s{};
    const uint32_t n = XiNumeroCourant(HS());
    if (!LireService(n, s))
        return {};
    // When a son is current, it answers for itself alone and not for its whole group. The result
    // is empty if no service can be read.
    return EstTeteAvecFils(s) ? FilsDe(n) : std::vector<uint32_t>{n};
}
} // namespace

void CoursDuServiceOuDeSesFils(TListeCardinaux& liste)
{
    // The list is emptied first, so nothing of a former content is kept. The guard gives the
    // caller its current service back, which the walks over a teacher's services below depend on.
    ReinitialiserListeCardinaux(liste);
    XiPositionGuard garde(HS());
    for (uint32_t s : ServicesDuGroupeCourant())
        for (const TRelationServiceRepartCours& r : PartsLuesDe(s))
            AjouterDansListeTrieeSansDoublon(r.NumeroCours, liste);
}

void ClassesDuServiceOuDeSesFils(TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    XiPositionGuard garde(HS());
    for (uint32_t s : ServicesDuGroupeCourant())
        for (uint32_t c : ClassesDe(s))
            AjouterDansListeTrieeSansDoublon(c, liste);
}

void MatieresDuServiceOuDeSesFils(TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    XiPositionGuard garde(HS());
    for (uint32_t s : ServicesDuGroupeCourant()) {
        TServiceRepartition x{};
        if (LireService(s, x) && x.Matiere != 0)
            AjouterDansListeTrieeSansDoublon(x.Matiere, liste);
    }
}

// The two results go in parallel: the duration at index i belongs to the level at position i + 1,
// as positions in the list start at 1. When the current service is a son, the whole group of its
// father is counted.
void DureesParNiveauDuGroupe(TListeCardinaux& niveaux, std::vector<double>& durees)
{
    ReinitialiserListeCardinaux(niveaux);
    durees.clear();
    TServiceRepartition* h = HS();
    const uint32_t n = NumeroCourantDe(h);
    if (n == 0)
        return;
    XiPositionGuard garde(h);
    const uint32_t pere = PereDeServiceRepartition(n);
    TServiceRepartition p{};
    if (!LireService(pere, p))
        return;
    for (uint32_t s : EstTeteAvecFils(p) ? FilsDe(pere) : std::vector<uint32_t>{pere}) {
        TServiceRepartition x{};
        if (!LireService(s, x))
            continue;
        // The duration is added for each class, so a service of 3 hours with two classes of the
        // same level counts 6 for that level. Classes without a level are left out.
        for (uint32_t c : ClassesDe(s)) {
            const uint32_t niveau = NiveauClasse(c);
            if (niveau == 0)
                continue;
            uint32_t position = 0;
            if (ChercherDansListeTriee(niveau, niveaux, position)) {
                durees[position - 1] += x.DureeService;
            } else {
                AjouterDansListeTriee(niveau, niveaux);
                // The level goes to its sorted place, which has to be asked for again so that the
                // duration is inserted at the same rank. With levels 3 and 7 present, adding 5
                // gives position 2, and the duration goes to index 1, ahead of that of level 7.
                ChercherDansListeTriee(niveau, niveaux, position);
                durees.insert(durees.begin() + (position - 1), double(x.DureeService));
            }
        }
    }
}

bool ProfesseurCourantAMatiere(uint32_t matiere)
{
    const uint32_t professeur = NumeroCourantDe(HT());
    if (professeur == 0)
        return false;
    TListeCardinaux liste;
    // A match returns true, which both ends the walk and becomes the result. The list is reused
    // from one service to the next, since it is emptied at each filling, and it is freed once at
    // the end.
    bool trouve = ParcourirServicesRepartitionDeProfesseur(
        professeur,
        [&] {
            uint32_t position = 0;
            MatieresDuServiceOuDeSesFils(liste);
            return ChercherDansListeTriee(matiere, liste, position);
        },
        false);
    LibererListeCardinaux(liste);
    return trouve;
}

bool ProfesseurCourantANiveau(uint32_t niveau)
{
    const uint32_t professeur = NumeroCourantDe(HT());
    if (professeur == 0)
        return false;
    TListeCardinaux niveaux;
    std::vector<double> durees;
    // Works like the search by subject, but asks for the levels of the whole group. The durations
    // are computed along the way and not used for the answer.
    bool trouve = ParcourirServicesRepartitionDeProfesseur(
        professeur,
        [&] {
            uint32_t position = 0;
            DureesParNiveauDuGroupe(niveaux, durees);
            return ChercherDansListeTriee(niveau, niveaux, position);
        },
        false);
    LibererListeCardinaux(niveaux);
    return trouve;
}
