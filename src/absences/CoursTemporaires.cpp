/*
 * Adds courses and relations to their tables under borrowed Idents and changes the place of real
 * courses for a time, then undoes both. Most routines take their input from the table's current
 * work record, so which record is current on entry is part of their contract.
 * CopierCoursATemporaire builds a course through AjouterCoursTemporaire, then copies the source's
 * relations one by one through AjouterRelationTemporaire. ModifierPlaceTemporairement and
 * RestaurerPlace share a store of former values kept per base. TEssaiCours notes the record
 * numbers of what it did, and its destructor gives the places back first, then deletes relations
 * and courses.
 */
#include "absences/CoursTemporaires.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/IdentsTemporaires.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <map>
#include <memory>

namespace cours_temporaires {
namespace {

// The former values of the courses changed for a while, by base, and the pause of the automatic backups that
// lasts as long as one is held.
struct Sauvegardes {
    // Keyed by the base's address, then by course record number. An entry has to go with its base,
    // as a later base could be given the same address and would inherit foreign places.
    std::map<const TNetBase*, TAssociationCardinalPlaceEtDuree> parBase;
    std::unique_ptr<SauvegardeAutoSuspendue> pause;

    // Makes an empty entry for the current base on first use, which is why FinDePause tests for
    // empty entries and not for an empty map.
    TAssociationCardinalPlaceEtDuree& Places() { return parBase[BaseCourante()]; }
    // The pause ends when no base holds a changed course any more.
    void FinDePause()
    {
        if (std::all_of(parBase.begin(), parBase.end(), [](const auto& b) { return b.second.empty(); }))
            pause.reset();
    }
};
Sauvegardes& LesSauvegardes()
{
    static Sauvegardes s;
    return s;
}

TRelationCoursRessource* R() { return RelationCoursRessourceCourante(); }

// The relations of the course whose weeks meet the set (all of them for weeks 1 to 52).
std::vector<uint32_t> RelationsDansSemaines(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    // Record numbers are gathered before anything is done with them, so callers can delete or add
    // relations without disturbing the walk. A relation over weeks 1 to 10 meets the set 10 to 12,
    // as week 10 is common.
    std::vector<uint32_t> relations;
    TRelationCoursRessource* r = R();
    if (!r)
        return relations;
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDuCours(cours))
        if (XiLireArticle(r, n) && !(r->DomaineRelation & semaines).EstVide())
            relations.push_back(n);
    return relations;
}

bool SupprimerRelationLue(uint32_t relation)
{
    TRelationCoursRessource* r = R();
    if (!r || !XiLireArticle(r, relation))
        return false;
    // The Ident is read while the record still exists. It is given back after the deletion has
    // succeeded, otherwise an Ident still in use in the table could be handed out again.
    const uint32_t ident = r->Ident;
    if (!XiSupprimer(r))
        return false;
    RendreIdentTemporaire(TableRelationCoursRessource, ident);
    return true;
}

// The course's relations to a resource, deleted.
void SupprimerRelationsDuCoursA(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    TRelationCoursRessource* r = R();
    if (!r)
        return;
    // Gathered first and deleted after the guard's scope has closed, so that the walk does not run
    // over records being deleted.
    std::vector<uint32_t> aSupprimer;
    {
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource == genre && r->Ressource == ressource)
                aSupprimer.push_back(n);
    }
    for (uint32_t n : aSupprimer)
        SupprimerRelationLue(n);
}

// The week kind a son takes when its father moves: A or Q gives A, B gives B, and any other kind
// leaves the son its own. A son in week B under a father moved to Q thus becomes A, while under a
// father moved to AB it stays B.
uint8_t PeriodeDuFils(uint8_t periode, uint8_t propre)
{
    if (periode == PeriodeCours::SemaineA || periode == PeriodeCours::SemaineQ)
        return PeriodeCours::SemaineA;
    if (periode == PeriodeCours::SemaineB)
        return PeriodeCours::SemaineB;
    return propre;
}

} // namespace
} // namespace cours_temporaires

using namespace cours_temporaires;

void InscrireCoursTemporaires()
{
    VOK_UNITE_INSCRITE();
    // A base that goes takes its courses' entries along (it is current then).
    CrochetsDeLaBase().AvantDestruction.push_back([] {
        LesSauvegardes().parBase.erase(BaseCourante());
        LesSauvegardes().FinDePause();
    });
}

// ---- Temporary records ---------------------------------------------------------------------------

bool AjouterRelationTemporaire()
{
    TRelationCoursRessource* r = R();
    if (!r)
        return false;
    // The values are copied before an Ident is taken and put back afterwards, so the record added
    // does not depend on what that call leaves in the work record.
    const TRelationCoursRessource travail = *r;
    const uint32_t ident = PrendreIdentTemporaire(TableRelationCoursRessource, PremierIdentRelationTemporaire);
    if (ident == 0)
        return false;
    *r = travail;
    r->Ident = ident;
    r->Position = 0;
    if (XiAjouter(r))
        return true;
    // A refused record hands its Ident back, so failures do not use the Idents up.
    RendreIdentTemporaire(TableRelationCoursRessource, ident);
    return false;
}

bool CreerRelationTemporaire(uint32_t cours, uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines)
{
    TRelationCoursRessource* r = R();
    if (!r)
        return false;
    // Resets the work record first: nothing of the relation read before leaks into the new one.
    InitialiserRelationCoursRessource(*r);
    r->Cours = cours;
    r->Ressource = ressource;
    r->GenreRessource = genre;
    r->DomaineRelation = semaines;
    return AjouterRelationTemporaire();
}

bool AjouterCoursTemporaire()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return false;
    const TCours travail = *c;
    const uint32_t ident = PrendreIdentTemporaire(TableCours, PremierIdentCoursTemporaire);
    if (ident == 0)
        return false;
    *c = travail;
    c->Ident = ident;
    c->Position = 0;
    if (!XiAjouter(c)) {
        RendreIdentTemporaire(TableCours, ident);
        return false;
    }
    // The record number exists once the engine has added the course, hence this second write to
    // make it its own father.
    c->CoursPere = XiNumeroCourant(c);
    XiModifier(c);
    return true;
}

uint32_t CopierCoursATemporaire(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = TableCoursCourante();
    TRelationCoursRessource* r = R();
    if (!c || !r || !XiLireArticle(c, cours))
        return 0;
    // The copy stands alone even when the source is a father or a son.
    c->Parente = ParenteCours::Simple;
    c->DomainePotentiel = semaines;
    c->Place = NONPLACE();
    c->Etat = EtatCours::NonPlace;
    c->DomaineCours = TypeDomaineHebdomadaire{};
    c->ModeRepartition = 0;
    // A source in week A or B gives a copy in week Q; one in weeks AB keeps its kind.
    if (c->Periode != PeriodeCours::SemaineAB)
        c->Periode = PeriodeCours::SemaineQ;
    if (!AjouterCoursTemporaire())
        return 0;
    const uint32_t copie = XiNumeroCourant(c);
    // Taken once the copy is current, so the course table comes back to the copy and not to the
    // source.
    XiPositionGuard gardeCours(c);
    // The list is complete before the first copy is added, so the new relations are not walked.
    // Each source relation is read into the work record and just its course and weeks are
    // replaced, which carries the other fields over.
    for (uint32_t n : RelationsDansSemaines(cours, TypeDomaineHebdomadaire::Toutes())) {
        if (!XiLireArticle(r, n))
            continue;
        r->Cours = copie;
        r->DomaineRelation = semaines;
        AjouterRelationTemporaire();
    }
    return copie;
}

void SupprimerRelationsEtCoursTemporaire(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    for (uint32_t n : RelationsDansSemaines(cours, TypeDomaineHebdomadaire::Toutes()))
        SupprimerRelationLue(n);
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return;
    const uint32_t ident = c->Ident;
    if (XiSupprimer(c))
        RendreIdentTemporaire(TableCours, ident);
}

void SupprimerRelationTemporaire(uint32_t relation)
{
    TRelationCoursRessource* r = R();
    if (!r)
        return;
    XiPositionGuard garde(r);
    SupprimerRelationLue(relation);
}

void RetirerRessourcesDuCours(uint32_t cours, const RessourcesParGenre& ressources, const TypeDomaineHebdomadaire& semaines)
{
    TRelationCoursRessource* r = R();
    if (!r)
        return;
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDansSemaines(cours, semaines)) {
        // The genre indexes ressources.Listes, so one beyond the table is skipped before the
        // lookup.
        if (!XiLireArticle(r, n) || r->GenreRessource >= NombreGenresRessources)
            continue;
        uint32_t position = 0;
        // The lookup needs each list of the set to be sorted.
        if (ChercherDansListeTriee(r->Ressource, ressources.Listes[r->GenreRessource], position))
            SupprimerRelationLue(n);
    }
}

bool CompleterRelationsGroupe()
{
    TRelationCoursRessource* r = R();
    if (!r || r->GenreRessource != GenreRessource::Groupe)
        return true;
    // Kept by value because CreerRelationTemporaire overwrites the work record. The guard then
    // brings the table back to the group's relation.
    const TRelationCoursRessource relation = *r;
    XiPositionGuard garde(r);
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(
        relation.Ressource,
        [&](const TVisiteRessource& v) {
            composantes.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        nullptr);
    for (const auto& [genre, composante] : composantes) {
        bool presente = false;
        {
            // The search moves the relation table; this inner guard ends before a relation is
            // created. For a group of classes 12 and 13 on a course that already has 12, just 13
            // is added, over the group relation's weeks.
            XiPositionGuard gardeRecherche(r);
            presente = ChercherRelationRessourceDuCours(relation.Cours, genre, composante);
        }
        if (!presente && !CreerRelationTemporaire(relation.Cours, composante, genre, relation.DomaineRelation))
            return false;
    }
    return true;
}

void SupprimerRelationEtComposantes(uint32_t relation)
{
    TRelationCoursRessource* r = R();
    if (!r)
        return;
    XiPositionGuard garde(r);
    if (!XiLireArticle(r, relation))
        return;
    // Genre, resource and course are still needed to find the implied relations once the record is
    // gone.
    const TRelationCoursRessource copie = *r;
    SupprimerRelationLue(relation);
    std::vector<std::pair<uint8_t, uint32_t>> liees;
    if (copie.GenreRessource == GenreRessource::Groupe) {
        ParcourirComposantesDuGroupe(
            copie.Ressource,
            [&](const TVisiteRessource& v) {
                liees.emplace_back(v.Genre, v.Ressource);
                return false;
            },
            nullptr);
    } else if (copie.GenreRessource == GenreRessource::Classe || copie.GenreRessource == GenreRessource::Partie) {
        // The walk makes each group current in its own table, and its record number is read from
        // there.
        void* groupes = TableDeGenreRessource(GenreRessource::Groupe);
        ParcourirGroupesDeComposante(copie.GenreRessource, copie.Ressource, [&] {
            liees.emplace_back(GenreRessource::Groupe, XiNumeroCourant(groupes));
            return false;
        });
    }
    for (const auto& [genre, ressource] : liees)
        SupprimerRelationsDuCoursA(copie.Cours, genre, ressource);
}

// ---- Temporary places ----------------------------------------------------------------------------

void ModifierPlaceTemporairement(uint8_t etat, uint32_t place, uint8_t periode)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    Sauvegardes& s = LesSauvegardes();
    TAssociationCardinalPlaceEtDuree& places = s.Places();
    // Saved at the first change and left alone at later ones: a course moved from place 10 to 20
    // and then to 30 comes back to 10.
    if (!places.count(cours)) {
        // No backup may keep a trial's place: paused from the first change held to the last given back.
        if (!s.pause)
            s.pause = std::make_unique<SauvegardeAutoSuspendue>();
        // The state goes into the member that RestaurerPlace reads back as Duree.
        places[cours] = TPlaceEtDuree{c->Place, c->Etat, c->Periode, c->DomaineCours};
    }
    c->Place = place;
    c->Etat = etat;
    c->Periode = periode;
    if (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
        c->DomaineCours = TypeDomaineHebdomadaire{};
    else if (c->DomaineCours.EstVide())
        c->DomaineCours = c->DomainePotentiel;
    XiModifier(c);
    if (c->Parente != ParenteCours::Pere)
        return;
    for (uint32_t fils : ListerCoursFils(cours)) {
        if (!XiLireArticle(c, fils))
            continue;
        // A son gets its own place back unchanged; it is counted from its father's, so moving the
        // father is enough. Each son gets its own entry in the store through this call.
        ModifierPlaceTemporairement(etat, c->Place, PeriodeDuFils(periode, c->Periode));
    }
    // The recursion leaves a son current, and callers expect the father.
    XiLireArticle(c, cours);
}

void RestaurerPlace()
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    Sauvegardes& s = LesSauvegardes();
    TAssociationCardinalPlaceEtDuree& places = s.Places();
    const auto it = places.find(cours);
    // A course never changed keeps what it has.
    if (it == places.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const TPlaceEtDuree avant = it->second;
    places.erase(it);
    c->Place = avant.Place;
    c->Etat = uint8_t(avant.Duree);
    c->Periode = avant.Periode;
    c->DomaineCours = avant.Semaines;
    XiModifier(c);
    if (c->Parente == ParenteCours::Pere) {
        for (uint32_t fils : ListerCoursFils(cours))
            if (XiLireArticle(c, fils))
                RestaurerPlace();
        XiLireArticle(c, cours);
    }
    // Reached for sons as well as for the father; the pause ends when the last entry has gone.
    s.FinDePause();
}

size_t NombrePlacesSauvegardees() { return LesSauvegardes().Places().size(); }

// ---- Trials --------------------------------------------------------------------------------------

TEssaiCours::~TEssaiCours()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // A son already given back with its father has no entry left, so restoring it again changes
    // nothing. The relations added one by one go next, then the courses with the relations they
    // still have.
    for (auto it = FDeplaces.rbegin(); it != FDeplaces.rend(); ++it)
        if (XiLireArticle(c, *it))
            RestaurerPlace();
    for (uint32_t relation : FRelations)
        SupprimerRelationTemporaire(relation);
    for (uint32_t cours : FCours)
        SupprimerRelationsEtCoursTemporaire(cours);
}

void TEssaiCours::Deplacer(uint8_t etat, uint32_t place, uint8_t periode)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(TableCoursCourante()) == 0)
        return;
    const uint32_t cours = XiNumeroCourant(TableCoursCourante());
    // Noted once however often it moves, as one restoration undoes all its changes.
    if (std::find(FDeplaces.begin(), FDeplaces.end(), cours) == FDeplaces.end())
        FDeplaces.push_back(cours);
    ModifierPlaceTemporairement(etat, place, periode);
}

uint32_t TEssaiCours::Copier(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    const uint32_t copie = CopierCoursATemporaire(cours, semaines);
    if (copie != 0)
        FCours.push_back(copie);
    return copie;
}

uint32_t TEssaiCours::Adopter(uint32_t coursTemporaire)
{
    if (coursTemporaire != 0)
        FCours.push_back(coursTemporaire);
    return coursTemporaire;
}

void TEssaiCours::Supprimer(uint32_t coursTemporaire)
{
    const auto it = std::find(FCours.begin(), FCours.end(), coursTemporaire);
    if (it == FCours.end())
        return;
    // Taken off the list so the destructor does not delete the same record number again. A course
    // that this trial does not hold is left alone.
    FCours.erase(it);
    SupprimerRelationsEtCoursTemporaire(coursTemporaire);
}

bool TEssaiCours::CreerRelation(uint32_t cours, uint32_t ressource, uint8_t genre,
                                const TypeDomaineHebdomadaire& semaines)
{
    if (!CreerRelationTemporaire(cours, ressource, genre, semaines))
        return false;
    FRelations.push_back(XiNumeroCourant(R()));
    return true;
}
