/*
 * Links each course to the teachers, groups, classes, class parts and rooms it uses, with the
 * weeks, alternation, weighting, subject and group name of each link. A table descriptor plugs the
 * record into the generic frame; loading, saving, conversion and merging translate its references
 * between record numbers and Idents. Edits act on the current relation held in the table's shared
 * work record, so a relation must be read or sought first, and the variants that take a number
 * position it before calling the same edit. Courses, weightings and precisions are reached through
 * hooks that other units install. The check near the end mends or deletes relations that
 * contradict their course, and then removes duplicates.
 */
#include "model/records/WinRelationCoursRessource.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "datafile/Conversion.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using TRelation = TRelationCoursRessource;

constexpr uint16_t RCours = offsetof(TRelation, Cours), RRessource = offsetof(TRelation, Ressource),
                   RGenre = offsetof(TRelation, GenreRessource), RNomGroupe = offsetof(TRelation, NomGroupe),
                   RMatiere = offsetof(TRelation, Matiere);

// Genre comes before resource because a resource number means something only within its genre's
// table: class 12 and room 12 are unrelated. With the course last, the relations of one resource
// lie side by side.
constexpr PartieCle CleRessourceCours[] = {
    {RGenre, 1, ComparerOctet}, {RRessource, 4, ComparerCardinaux}, {RCours, 4, ComparerCardinaux}};
// The same three fields with the course first, so a course's relations are neighbours, grouped by
// genre. The duplicate check depends on this order: equal triples are adjacent, and comparing each
// relation with the one before it is enough.
constexpr PartieCle CleCoursRessource[] = {
    {RCours, 4, ComparerCardinaux}, {RGenre, 1, ComparerOctet}, {RRessource, 4, ComparerCardinaux}};
constexpr PartieCle CleMatiere[] = {{RGenre, 1, ComparerOctet}, {RMatiere, 4, ComparerCardinaux}};
constexpr PartieCle CleNomGroupe[] = {{RNomGroupe, 17, ComparerChainesCourtes}};
// The same course, genre and resource may occur several times when a teacher or a room has several
// occurrences, so a key found here may stand for more than one relation.
constexpr Index IndexDesRelationsCoursRessource[] = {
    {false, CleRessourceCours}, {false, CleCoursRessource}, {false, CleMatiere}, {false, CleNomGroupe}};

// The frame reads and writes the Ident; the rest of the record is this unit's own (references by
// genre, a week set, tables outside the frame).
constexpr Champ ChampsRelation[] = {{0, 4, MembreIdent, 4}};
// The frame knows just the present record size. Shorter records of older files go through
// LireRelationsCoursRessource, which picks its offsets from the file's version.
constexpr Disposition DispositionsRelationCoursRessource[] = {{TailleRelationCoursRessourceFichier, ChampsRelation}};

constexpr const char* LibelleRelationCoursRessource = "RelationCoursRessource";
constexpr const char* CorrectionImpossibleRelationCoursRessource = "Correction impossible pour la RelationCoursRessource ";

// The work record is also the table's cursor: reads and seeks overwrite it and change the current
// record number. Code that needs the old values after calling elsewhere must copy the record or
// hold a position guard.
TRelation* HRelationCoursRessource() { return Article<TRelation>(TableRelationCoursRessource); }

// Temporary relations take the top of the Ident range, from PremierIdentRelationTemporaire up.
// They therefore sort last in the Ident index, which the step after loading relies on, and they
// are left out when the table is saved.
bool EstTemporaireRelationCoursRessource(const TRelation& r) { return r.Ident >= PremierIdentRelationTemporaire; }

// Leaves the alternation table on the record read, so callers can use its fields afterwards.
// Number 0 is refused before the engine is asked.
bool PositionnerAlternance(uint32_t alternance)
{
    TAlternance* a = HandleAlternances();
    return a && alternance != 0 && XiLireArticle(a, alternance);
}

// In this unit operation 1 is an addition, 2 a change and 3 a deletion. For changes an even
// variant tells the field; the odd one after it is the same change over a whole list, as 0x0C and
// 0x0D for the group name.
CodeTraitement CodeRelation(uint8_t operation, uint8_t variante = 0)
{
    return Code(TableRelationCoursRessource, operation, variante);
}

TCours* CoursHRelationCoursRessource() { return Article<TCours>(TableDesCours()); }

// Moves the course table's cursor. DuCoursDeLaRelation holds a guard around it so that a caller
// walking the courses does not lose its place.
bool LireCoursRelationCoursRessource(uint32_t cours)
{
    TCours* c = CoursHRelationCoursRessource();
    return c && cours != 0 && XiLireArticle(c, cours);
}

// Weightings live in the forecast, above this layer: reached through the course table's hooks.
uint32_t IdentPonderationRelationCoursRessource(uint32_t p)
{
    return ParCrochet(CrochetsDesCoursRessources().IdentPonderation, p);
}
// An Ident of 0 stands for an unknown weighting, so asking for the Ident doubles as the existence
// test.
bool PonderationExisteRelationCoursRessource(uint32_t p) { return IdentPonderationRelationCoursRessource(p) != 0; }
uint32_t PonderationDIdentRelationCoursRessource(uint32_t ident)
{
    return ParCrochet(CrochetsDesCoursRessources().PonderationDIdent, ident);
}
uint32_t PonderationParDefaut()
{
    // Without the hook the answer is 0, which a relation reads as having no weighting of its own.
    // Callers can store the result without testing it.
    const auto& defaut = CrochetsDesCoursRessources().PonderationParDefaut;
    return defaut ? defaut() : 0;
}

// Indexed by genre, 0 for a teacher up to 4 for a room, so the order must follow the genre codes.
// Callers check the genre against Salle first, since nothing here bounds the index.
constexpr const char* NomsTablesGenresRelationCoursRessource[] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};

std::string FormateRelationCoursRessource(const char* format, int valeur)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, format, valeur);
    return tampon;
}

// A relation's work record, the one being read back: the field given by `f`; `defaut` when unknown.
template <class R, class F>
R SurRelation(uint32_t relation, R defaut, F f)
{
    return SurArticle(TableRelationCoursRessource, relation, defaut,
                      [&](void* a) { return f(*static_cast<TRelation*>(a)); });
}

// Rewrites the current relation after `changer`; the record is put back when the engine refuses it.
template <class ChangerRelationCoursRessource>
bool Reecrire(ChangerRelationCoursRessource changer)
{
    TRelation* r = HRelationCoursRessource();
    if (!r || XiNumeroCourant(r) == 0)
        return false;
    // The change is made directly in the work record, before the engine has accepted it. Without
    // this copy a refused write would leave later readers with values that the table does not
    // hold.
    const TRelation avant = *r;
    changer(*r);
    if (XiModifier(r))
        return true;
    *r = avant;
    return false;
}

// The current relation made current again from its record number; false when it is gone.
bool RelireCourante()
{
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return false;
    // Reading again also drops any unsaved change in the work record. Number 0 means that no
    // record is current.
    const uint32_t n = XiNumeroCourant(r);
    return n != 0 && XiLireArticle(r, n);
}

// The routine takes no argument because it works on the current relation. This is how each edit of
// the current relation also gets a form that takes a relation number.
template <class F>
bool SurRelationModifier(uint32_t relation, F f)
{
    return AvecArticle(TableRelationCoursRessource, relation, f);
}

std::string TexteSemaines(const TypeDomaineHebdomadaire& d)
{
    return TMethodesDomaine::DomaineEnChaine(d, 52);
}

// The table a resource number points into depends on the record's own genre, so it has to be
// resolved record by record. A genre out of range gives no table.
const Table* TableDeLaRessourceRelationCoursRessource(const void* article)
{
    const uint8_t genre = static_cast<const TRelation*>(article)->GenreRessource;
    return genre <= GenreRessource::Salle ? DescriptionDeGenreRessource(genre) : nullptr;
}

// The course table belongs to a later unit: it is named at each use.
const Table* TableDuCours(const void*) { return &TableDesCours(); }

// The weighting is the one link described by an existence test instead of a target table, since
// its table is reached through hooks. It is also the one link not declared as mandatory: 0 there
// means no weighting.
constexpr Lien LiensRelationCoursRessource[] = {
    {.nom = "Cours", .membre = RCours, .optionnelle = false, .cibleDe = TableDuCours},
    {.nom = "Ressource", .membre = RRessource, .optionnelle = false, .cibleDe = TableDeLaRessourceRelationCoursRessource},
    {.nom = "Alternance", .membre = offsetof(TRelation, Alternance), .optionnelle = false, .cible = &TableAlternance},
    {.nom = "Ponderation", .membre = offsetof(TRelation, Ponderation), .existe = PonderationExisteRelationCoursRessource},
    {.nom = "Matiere", .membre = RMatiere, .optionnelle = false, .cible = &TableMatiere},
};

} // namespace

const Table TableRelationCoursRessource{
    .nom = "RELATIONCOURSRESSOURCE",
    .module = 0x1D,
    .tailleArticle = sizeof(TRelation),
    .index = IndexDesRelationsCoursRessource,
    .dispositions = DispositionsRelationCoursRessource,
    .libelle = LibelleRelationCoursRessource,
    .correctionImpossible = CorrectionImpossibleRelationCoursRessource,
    .liens = LiensRelationCoursRessource,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TRelation>,
    .verifier = VerifierRelationsCoursRessource,
};

CrochetsRelationsCoursRessource& CrochetsDesRelationsCoursRessource()
{
    // Created at the first call, so units can install their hooks at start-up in whatever order
    // they run. There is one set for the whole program, shared by all open bases.
    static CrochetsRelationsCoursRessource crochets;
    return crochets;
}

CrochetsLecturesRelationsCoursRessource& CrochetsDesLecturesRelationsCoursRessource()
{
    static CrochetsLecturesRelationsCoursRessource crochets;
    return crochets;
}

// ---- Genres ---------------------------------------------------------------------------------------

namespace {

// Read in place: the relation walks ask it at every relation they visit, and a copy of the record in
// and back out cost more than the whole walk's step.
template <class T>
uint32_t OccurrencesRessourceEnPlace(const Table& table, uint32_t ressource)
{
    const XiArticleEnPlace<T> article(static_cast<T*>(Handle(table)), ressource);
    // A resource that cannot be read counts as one occurrence, the ordinary case, so callers need
    // no separate path for it.
    return article ? article->NombreDOccurences : 1u;
}

} // namespace

// Teachers and rooms are the genres whose record carries a number of occurrences; a group, class
// or part counts as one. A room record with 3 occurrences gives 3, and the duplicate check then
// lets the same room stand several times in a course.
uint32_t NombreOccurrencesRessourceDeGenre(uint8_t genre, uint32_t ressource)
{
    if (genre == GenreRessource::Professeur)
        return OccurrencesRessourceEnPlace<TProfesseur>(TableProfesseur, ressource);
    if (genre == GenreRessource::Salle)
        return OccurrencesRessourceEnPlace<TSalle>(TableSalle, ressource);
    return 1;
}

std::string NomGenreRessource(uint8_t genre)
{
    static constexpr const char* Noms[] = {"Professeur", "Groupe", "Classe", "PartieDivision", "Salle"};
    // An unknown genre gives a text and not a failure, because the dump must be able to describe a
    // faulty relation.
    return genre <= 4 ? Noms[genre] : "???";
}

// ---- Record ---------------------------------------------------------------------------------------

void InitialiserRelationCoursRessource(TRelation& r)
{
    // The defaults mean "nothing of its own": the default alternation, the unnamed subject and a
    // weighting left at 0 make the relation follow its course. The alternation is looked up by
    // Ident each time because its record number belongs to the current base.
    r = TRelation{};
    r.DomaineRelation = TypeDomaineHebdomadaire::Toutes();
    r.Alternance = AlternanceDIdent(IdentAlternanceParDefaut());
    r.Matiere = MatiereSansNom();
    r.RessourceObligatoire = 1;
}

TRelationCoursRessource* RelationCoursRessourceCourante() { return HRelationCoursRessource(); }

uint32_t RelationCourante()
{
    TRelation* r = HRelationCoursRessource();
    return r ? XiNumeroCourant(r) : 0;
}

// Fixed layout of the file record. References are written as Idents, since record numbers may
// differ the next time the base is loaded. Clearing the buffer first gives the unused bytes a
// known value: the weeks fill bytes 30 to 36 and the alternation starts at 40, so 37 to 39 stay
// zero.
void EcrireArticleRelationCoursRessource(const TRelation& r, uint8_t* f)
{
    std::memset(f, 0, TailleRelationCoursRessourceFichier);
    octets::PutU32(f, r.Ident);
    octets::PutU32(f + 4, CrochetsDesCoursRessources().IdentCours(r.Cours));
    octets::PutU32(f + 8, IdentRessource(r.GenreRessource, r.Ressource));
    f[12] = r.GenreRessource;
    CopierTexte(f + 13, 17, r.NomGroupe, 17);
    std::memcpy(f + 30, r.DomaineRelation.Octets, 7);
    octets::PutU32(f + 40, IdentDAlternance(r.Alternance));
    octets::PutU32(f + 44, IdentPonderationRelationCoursRessource(r.Ponderation));
    octets::PutU32(f + 48, IdentMatiere(r.Matiere));
    f[52] = r.RessourceObligatoire ? 1 : 0;
}

// Rebuilds the record from the file layout and refuses it as soon as a reference does not resolve,
// leaving the record partly filled. The courses, resources, alternations, weightings and subjects
// must already be loaded, because their Idents are turned into record numbers here.
bool LireArticleRelationCoursRessource(const uint8_t* f, TRelation& r, uint32_t position)
{
    r = TRelation{};
    r.Position = int32_t(position);
    r.Ident = octets::GetU32(f);
    r.Cours = CrochetsDesCoursRessources().CoursDIdent(octets::GetU32(f + 4));
    // The genre has to be read and bounded before the resource: it decides in which table the
    // resource's Ident is looked up.
    r.GenreRessource = f[12];
    if (r.Ident == 0 || r.Cours == 0 || r.GenreRessource > GenreRessource::Salle)
        return false;
    r.Ressource = RessourceDIdent(r.GenreRessource, octets::GetU32(f + 8));
    if (r.Ressource == 0)
        return false;
    CopierTexte(r.NomGroupe, 17, f + 13, 17);
    std::memcpy(r.DomaineRelation.Octets, f + 30, 7);
    r.Alternance = AlternanceDIdent(octets::GetU32(f + 40));
    if (r.Alternance == 0)
        return false;
    // A stored 0 is a valid "no weighting" and is kept. A non-zero Ident that leads nowhere makes
    // the whole record fail, as for the other references.
    if (const uint32_t ponderation = octets::GetU32(f + 44); ponderation != 0) {
        r.Ponderation = PonderationDIdentRelationCoursRessource(ponderation);
        if (r.Ponderation == 0)
            return false;
    }
    r.Matiere = MatiereDIdent(octets::GetU32(f + 48));
    if (r.Matiere == 0)
        return false;
    r.RessourceObligatoire = f[52] != 0;
    return true;
}

void DeclarerRelationCoursRessource(TNetBase& base)
{
    Declarer(TableRelationCoursRessource, base);
    // The state exists once the table is declared, so this must follow the call above. The
    // callbacks below keep a plain pointer to it, while its owner is the per-base map.
    EtatTable* e = Unites<Unite<TRelation>>()[&base].get();
    TNetXi* t = e->descripteur;
    // A new base has no relation.
    t->SurLireArticle = [e](void* b, void* h, uint32_t position, int32_t mode) {
        if (mode == 2)
            return true;
        auto& r = *static_cast<TRelation*>(h);
        if (!LireArticleRelationCoursRessource(static_cast<const uint8_t*>(b), r, position)) {
            // The Ident is taken from the raw bytes and not from the record, which may be
            // incomplete when the read is refused.
            if (const auto& tracer = CrochetsDuCadreTables().TracerAbandon)
                tracer(TableRelationCoursRessource.nom, octets::GetU32(static_cast<const uint8_t*>(b)),
                       "référence inconnue");
            return false;
        }
        // A temporary Ident read from a file is given a real one once the table is read.
        if (!EstTemporaireRelationCoursRessource(r))
            e->dernierIdent = std::max(e->dernierIdent, r.Ident);
        return true;
    };
    t->SurApresLecture = [e](TNetXi&) {
        auto* r = static_cast<TRelation*>(e->h);
        if (!r)
            return true;
        std::vector<uint32_t> temporaires;
        // Temporary Idents are the highest, so walking back from the end and stopping at the first
        // real one finds them without visiting the rest. The numbers are gathered first, since
        // changing an Ident moves the record within the index being walked.
        for (bool ok = XiDernier(r, IndexRelationCoursRessource::Ident); ok && EstTemporaireRelationCoursRessource(*r);
             ok = XiPrecedent(r, IndexRelationCoursRessource::Ident))
            temporaires.push_back(XiNumeroCourant(r));
        // Continues after the highest real Ident seen while loading: with 120 as the last one, two
        // temporary relations get 121 and 122. The bound keeps a real Ident from running into the
        // temporary range; beyond it the relation keeps its temporary Ident.
        for (uint32_t n : temporaires)
            if (XiLireArticle(r, n) && e->dernierIdent < PremierIdentRelationTemporaire - 1) {
                r->Ident = ++e->dernierIdent;
                XiModifier(r);
            }
        return true;
    };
    t->SurEcrireArticle = [](void* h, void* b, uint32_t position, int32_t mode) {
        if (mode == 2)
            return false;
        auto* r = static_cast<TRelation*>(h);
        EcrireArticleRelationCoursRessource(*r, static_cast<uint8_t*>(b));
        // Tells whether the write changed the work record: true just when the relation now sits at
        // another position in the file.
        if (r->Position == int32_t(position))
            return false;
        r->Position = int32_t(position);
        return true;
    };
    // A relation whose course is not saved must be left out too. Its course Ident would lead
    // nowhere at the next load and the record would be refused.
    t->SurOmettreArticle = [](void* h) {
        const auto& r = *static_cast<const TRelation*>(h);
        return EstTemporaireRelationCoursRessource(r) || CrochetsDesCoursRessources().CoursNonEnregistre(r.Cours);
    };
    t->SurTransfert = [](TNetXi& source, TNetXi& destination, TypeTransfertBases& transfert) {
        return FusionnerRelationsCoursRessource(source, destination, transfert);
    };
}

// ---- Seeks ----------------------------------------------------------------------------------------

bool ChercherRelationParIdent(uint32_t ident) { return ChercherIdent(TableRelationCoursRessource, ident); }

// Builds the key in the work record, so the current relation is lost even when nothing is found.
// With several occurrences of the resource in the course, the seek lands on one of the matching
// relations.
bool ChercherRelationCoursRessource(uint8_t genre, uint32_t ressource, uint32_t cours)
{
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return false;
    *r = TRelation{};
    r->GenreRessource = genre;
    r->Ressource = ressource;
    r->Cours = cours;
    XiChercher(r, IndexRelationCoursRessource::RessourceCours);
    return XiResultat == 1;
}

// Gives the same answer as the search above but through the index that starts with the course. The
// choice matters to a caller that goes on to the neighbours, which here are the course's other
// resources.
bool ChercherRelationRessourceDuCours(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return false;
    *r = TRelation{};
    r->Cours = cours;
    r->GenreRessource = genre;
    r->Ressource = ressource;
    XiChercher(r, IndexRelationCoursRessource::CoursRessource);
    return XiResultat == 1;
}

// ---- Accessors ------------------------------------------------------------------------------------

uint32_t CoursDeRelation(uint32_t relation) { return SurRelation(relation, 0u, [](const TRelation& r) { return r.Cours; }); }
uint32_t RessourceDeRelation(uint32_t relation)
{
    return SurRelation(relation, 0u, [](const TRelation& r) { return r.Ressource; });
}
// An unknown relation answers 1, the code of a group, so the genre alone does not show that the
// relation is missing. Test the resource, which is 0 in that case.
uint8_t GenreRessourceDeRelation(uint32_t relation)
{
    return SurRelation(relation, uint8_t(1), [](const TRelation& r) { return r.GenreRessource; });
}
// Reads both fields in a single access. The values set first are the answer for an unknown
// relation: genre 1 and resource 0.
void GenreEtRessourceDeRelation(uint32_t relation, uint8_t& genre, uint32_t& ressource)
{
    genre = 1;
    ressource = 0;
    SurRelation(relation, false, [&](const TRelation& r) {
        genre = r.GenreRessource;
        ressource = r.Ressource;
        return true;
    });
}
// Gives the subject as stored in the relation, possibly the unnamed one. The overload that takes a
// record gives the subject that applies, falling back on the course's, so the two may differ for
// the same relation.
uint32_t MatiereDeRelation(uint32_t relation)
{
    return SurRelation(relation, 0u, [](const TRelation& r) { return r.Matiere; });
}
uint32_t AlternanceDeRelation(uint32_t relation)
{
    return SurRelation(relation, 0u, [](const TRelation& r) { return r.Alternance; });
}
uint32_t PonderationDeRelation(uint32_t relation)
{
    return SurRelation(relation, 0u, [](const TRelation& r) { return r.Ponderation; });
}
// An unknown relation gives the empty set of weeks, which meets no other set.
void DomaineRelationDeRelation(uint32_t relation, TypeDomaineHebdomadaire& semaines)
{
    semaines = SurRelation(relation, TypeDomaineHebdomadaire::Vide(),
                           [](const TRelation& r) { return r.DomaineRelation; });
}
void NomGroupeRelation(uint32_t relation, std::string& nom)
{
    nom = SurRelation(relation, std::string(), [](const TRelation& r) { return LireTexte(&r, RNomGroupe, 17); });
}
std::string NomGroupeRelationCourante()
{
    const TRelation* r = HRelationCoursRessource();
    return r ? LireTexte(r, RNomGroupe, 17) : std::string();
}
uint32_t IdentRelationCoursRessource(uint32_t relation) { return IdentDe(TableRelationCoursRessource, relation); }
uint32_t RelationCoursRessourceDIdent(uint32_t ident) { return NumeroDIdent(TableRelationCoursRessource, ident); }
bool ExisteRelationDIdent(uint32_t ident) { return ExisteIdent(TableRelationCoursRessource, ident); }
bool RelationCoursRessourceExiste(uint32_t relation) { return Existe(TableRelationCoursRessource, relation); }
uint32_t RelationCoursRessourceSansNom() { return 0; }
uint32_t NombreRelationsCoursRessource() { return Nombre(TableRelationCoursRessource); }
bool EstRelationTemporaire()
{
    const TRelation* r = HRelationCoursRessource();
    return r && EstTemporaireRelationCoursRessource(*r);
}

// ---- Effective precisions -----------------------------------------------------------------------------

namespace {

// The course of the current relation, read without moving the course table.
template <class R, class F>
R DuCoursDeLaRelation(R defaut, F f)
{
    const TRelation* r = HRelationCoursRessource();
    TCours* c = CoursHRelationCoursRessource();
    if (!r || !c)
        return defaut;
    // The guard puts the course table back once the routine is done. The record passed to the
    // routine is the shared work record, so the routine must return a value and not keep a
    // reference to it.
    XiPositionGuard garde(c);
    if (!LireCoursRelationCoursRessource(r->Cours))
        return defaut;
    return f(*c);
}

// An alternation counts as the relation's own for a teacher relation only, when it exists and is
// not the default one. On any other genre a stored alternation is ignored and the course's
// applies.
bool AlternancePropre(const TRelation& r)
{
    return r.GenreRessource == GenreRessource::Professeur && r.Alternance != AlternanceDIdent(IdentAlternanceParDefaut()) &&
           AlternanceExiste(r.Alternance);
}
bool PonderationPropre(const TRelation& r)
{
    return r.GenreRessource == GenreRessource::Professeur && r.Ponderation != 0 && PonderationExisteRelationCoursRessource(r.Ponderation);
}
// The subject has one more condition than the alternation: it must differ from the course's. With
// a course in subject 12, a teacher relation storing 12 has no subject of its own, while one
// storing 15 has. If the course cannot be read, the stored subject counts as its own.
bool MatierePropre(const TRelation& r)
{
    if (r.GenreRessource != GenreRessource::Professeur || r.Matiere == MatiereSansNom() || !MatiereExiste(r.Matiere))
        return false;
    return DuCoursDeLaRelation(true, [&](const TCours& c) { return c.Matiere != r.Matiere; });
}

} // namespace

// On success the subject table is left on the relation's subject, so this is more than a question:
// it moves that table's cursor.
bool RelationAMatierePropre()
{
    const TRelation* r = HRelationCoursRessource();
    return r && XiNumeroCourant(HRelationCoursRessource()) != 0 && MatierePropre(*r) && Chercher(TableMatiere, r->Matiere);
}
bool RelationAPonderationPropre()
{
    const TRelation* r = HRelationCoursRessource();
    return r && XiNumeroCourant(HRelationCoursRessource()) != 0 && PonderationPropre(*r);
}
// As for the subject, a true answer leaves the alternation table on the relation's own
// alternation.
bool RelationAAlternancePropre()
{
    const TRelation* r = HRelationCoursRessource();
    return r && XiNumeroCourant(HRelationCoursRessource()) != 0 && AlternancePropre(*r) && PositionnerAlternance(r->Alternance);
}

uint32_t MatiereDeRelationCourante()
{
    const TRelation* r = HRelationCoursRessource();
    if (!r)
        return 0;
    // Decided before the course is read below, because this test reads the course itself under its
    // own guard. A teacher relation with subject 15 in a course of subject 12 gives 15; with the
    // unnamed subject it gives 12. When the course cannot be read the answer is 0.
    const bool propre = MatierePropre(*r);
    return DuCoursDeLaRelation(0u, [&](const TCours& c) { return propre ? r->Matiere : c.Matiere; });
}
// Applies the same rule as for the current relation, but to a record given by the caller. The
// course is read into a local copy instead of the table's work record, so the relation need not be
// the current one.
uint32_t MatiereDeRelation(const TRelation& r)
{
    TCours* h = CoursHRelationCoursRessource();
    TCours c{};
    if (!h || r.Cours == 0 || !XiLireCopie(h, r.Cours, c))
        return 0;
    const bool propre = r.GenreRessource == GenreRessource::Professeur && r.Matiere != MatiereSansNom() &&
                        MatiereExiste(r.Matiere) && c.Matiere != r.Matiere;
    return propre ? r.Matiere : c.Matiere;
}
uint32_t PonderationDeRelationCourante()
{
    const TRelation* r = HRelationCoursRessource();
    if (!r)
        return 0;
    // A stored weighting of 0, or one that no longer exists, falls back on the course's weighting.
    const bool propre = PonderationPropre(*r);
    return DuCoursDeLaRelation(0u, [&](const TCours& c) { return propre ? r->Ponderation : c.Ponderation; });
}
uint32_t AlternanceDeRelationCourante()
{
    const TRelation* r = HRelationCoursRessource();
    if (!r)
        return 0;
    const bool propre = AlternancePropre(*r);
    return DuCoursDeLaRelation(0u, [&](const TCours& c) { return propre ? r->Alternance : c.Alternance; });
}
bool PositionnerMatiereDeRelationCourante()
{
    const uint32_t matiere = MatiereDeRelationCourante();
    return matiere != 0 && Chercher(TableMatiere, matiere);
}
bool PositionnerAlternanceDeRelationCourante()
{
    const uint32_t alternance = AlternanceDeRelationCourante();
    return alternance != 0 && PositionnerAlternance(alternance);
}
bool PositionnerMatiereDeRelation(uint32_t relation)
{
    return SurRelationModifier(relation, [] { return PositionnerMatiereDeRelationCourante(); });
}
bool PositionnerAlternanceDeRelation(uint32_t relation)
{
    return SurRelationModifier(relation, [] { return PositionnerAlternanceDeRelationCourante(); });
}

// ---- Edits ----------------------------------------------------------------------------------------

bool AjouterRelationCoursRessourceCourante()
{
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return false;
    // Adds the work record as it stands, with no check of the course, the resource or the weeks.
    // The base is marked as modified only after the addition has succeeded.
    if (!AjouterCourant(TableRelationCoursRessource))
        return false;
    MarkCurrentBaseModified();
    return true;
}

// Checks that the course and the resource exist before anything is touched. It does not look for a
// relation that already links them, since a teacher or a room with several occurrences may need a
// second one, and it does not compare the weeks with the course's.
bool AjouterRessourceAuCours(uint32_t cours, uint32_t ressource, uint8_t genre, const TypeDomaineHebdomadaire& semaines)
{
    TRelation* r = HRelationCoursRessource();
    if (!r || !Existe(TableDesCours(), cours) || genre > GenreRessource::Salle || !RessourceExiste(genre, ressource))
        return false;
    TreatmentScope traitement(CodeRelation(1));
    // Starting from the defaults clears what the previous current relation left in the work
    // record, such as its group name or weighting.
    InitialiserRelationCoursRessource(*r);
    r->Cours = cours;
    r->Ressource = ressource;
    r->GenreRessource = genre;
    r->DomaineRelation = semaines;
    return AjouterRelationCoursRessourceCourante();
}

void SupprimerSaisiesPrecisionDeRelationCourante()
{
    if (const auto& f = CrochetsDesRelationsCoursRessource().SupprimerSaisiesPrecisionDeRelation)
        if (const uint32_t n = RelationCourante())
            f(n);
}

// Deletes the current relation after the data that hangs on it: first the precisions, then the
// entries made on them. A teacher's precisions go whatever the caller asks; for other genres they
// go when nettoyerPrecisions is set. The first parameter has no effect.
bool SupprimerRelationCoursRessourceCourante(bool, bool nettoyerPrecisions)
{
    return RunDataChange(CodeRelation(3), [&] {
        TRelation* r = HRelationCoursRessource();
        if (!r)
            return false;
        {
            XiPositionGuard garde(r);
            if (!RelireCourante())
                return false;
        }
        if (!RelireCourante())
            return false;
        // Copied because the hooks below may move the relation table and overwrite the work record
        // while its fields are still needed.
        const TRelation relation = *r;
        const uint32_t numero = XiNumeroCourant(r);
        if (nettoyerPrecisions || relation.GenreRessource == GenreRessource::Professeur)
            if (const auto& f = CrochetsDesRelationsCoursRessource().SupprimerPrecisionsDeRelation) {
                XiPositionGuard garde(r);
                f(relation.GenreRessource, relation.Ressource, relation.Cours);
            }
        {
            XiPositionGuard garde(r);
            SupprimerSaisiesPrecisionDeRelationCourante();
        }
        // The deletion applies to the current record, so the relation is read again by number
        // after the hooks. If one of them has already removed it, the read fails and the call
        // answers false.
        return XiLireArticle(r, numero) && XiSupprimer(r);
    });
}

bool SupprimerRelationCoursRessource(uint32_t relation)
{
    return SurRelationModifier(relation, [] { return SupprimerRelationCoursRessourceCourante(false, true); });
}

bool SupprimerRelationsCoursRessourceDuTableau(TListeCardinaux& liste)
{
    // An empty list is a success and opens no treatment, so no change is announced for nothing.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(CodeRelation(3, 1));
    return PourChaqueDuTableau(TableRelationCoursRessource, liste,
                               [] { return SupprimerRelationCoursRessourceCourante(false, true); });
}

namespace {

// A change of the current relation under its code: pushed before the checks, popped on every way out.
template <class Permis, class Modification>
bool ChangerRelationCoursRessource(uint8_t variante, Permis permis, Modification changer)
{
    return RunDataChange(CodeRelation(2, variante), [&] {
        TRelation* r = HRelationCoursRessource();
        if (!r || XiNumeroCourant(r) == 0 || !permis(*r))
            return false;
        return Reecrire(changer);
    });
}

} // namespace

bool ModifierCoursRelationCourante(uint32_t cours)
{
    return ChangerRelationCoursRessource(
        0x00, [&](const TRelation&) { return Existe(TableDesCours(), cours); }, [&](TRelation& r) { r.Cours = cours; });
}
bool ModifierCoursRelation(uint32_t relation, uint32_t cours)
{
    return SurRelationModifier(relation, [&] { return ModifierCoursRelationCourante(cours); });
}

// Genre and resource change in one write, because a resource number makes sense only with its
// genre. The genre is bounded before the existence test that uses it to choose a table.
bool ModifierRessourceRelationCourante(uint32_t ressource, uint8_t genre)
{
    return ChangerRelationCoursRessource(
        0x02, [&](const TRelation&) { return genre <= GenreRessource::Salle && RessourceExiste(genre, ressource); },
        [&](TRelation& r) {
            r.Ressource = ressource;
            r.GenreRessource = genre;
        });
}

// Stores the weeks as given, without clipping them to the course's. VerifierRelation is where
// weeks outside the course are found and removed.
bool ModifierSemainesRelationCourante(const TypeDomaineHebdomadaire& semaines)
{
    return ChangerRelationCoursRessource(
        0x04, [](const TRelation&) { return true; }, [&](TRelation& r) { r.DomaineRelation = semaines; });
}

namespace {

// The alternation, weighting and subject changes: refused for an unknown record, true without a write
// when the value is already the relation's.
template <class Existe, class Lire, class Poser>
bool ChangerReferenceRelationCoursRessource(uint8_t variante, uint32_t valeur, Existe existe, Lire lire, Poser poser)
{
    // An unchanged value must end the change without a write, which makes it return false just as
    // a refusal does. This flag tells the two apart, so that asking for the value already in place
    // still answers true.
    bool inchange = false;
    const bool ecrit = RunDataChange(CodeRelation(2, variante), [&] {
        TRelation* r = HRelationCoursRessource();
        if (!r || XiNumeroCourant(r) == 0 || !existe(valeur))
            return false;
        if (lire(*r) == valeur) {
            inchange = true;
            return false;
        }
        return Reecrire([&](TRelation& x) { poser(x, valeur); });
    });
    return ecrit || inchange;
}

} // namespace

bool ModifierAlternanceRelationCourante(uint32_t alternance)
{
    return ChangerReferenceRelationCoursRessource(
        0x06, alternance, [](uint32_t a) { return AlternanceExiste(a); },
        [](const TRelation& r) { return r.Alternance; }, [](TRelation& r, uint32_t v) { r.Alternance = v; });
}
bool ModifierAlternanceRelation(uint32_t relation, uint32_t alternance)
{
    return SurRelationModifier(relation, [&] { return ModifierAlternanceRelationCourante(alternance); });
}

// Unlike an alternation or a subject, a weighting may be 0, which removes the relation's own one.
bool ModifierPonderationRelationCourante(uint32_t ponderation)
{
    return ChangerReferenceRelationCoursRessource(
        0x08, ponderation, [](uint32_t p) { return p == 0 || PonderationExisteRelationCoursRessource(p); },
        [](const TRelation& r) { return r.Ponderation; }, [](TRelation& r, uint32_t v) { r.Ponderation = v; });
}
bool ModifierPonderationRelation(uint32_t relation, uint32_t ponderation)
{
    return SurRelationModifier(relation, [&] { return ModifierPonderationRelationCourante(ponderation); });
}

bool ModifierMatiereRelationCourante(uint32_t matiere)
{
    const TRelation* r = HRelationCoursRessource();
    // Compared before the change, because afterwards the work record already holds the new
    // subject. The signal is sent when the value really changed, and after the treatment has
    // closed.
    const bool change = r && r->Matiere != matiere;
    const bool resultat = ChangerReferenceRelationCoursRessource(
        0x0A, matiere, [](uint32_t m) { return MatiereExiste(m); }, [](const TRelation& x) { return x.Matiere; },
        [](TRelation& x, uint32_t v) { x.Matiere = v; });
    if (resultat && change)
        if (const auto& f = CrochetsDesRelationsCoursRessource().SignalerChangementMatiere)
            f();
    return resultat;
}
bool ModifierMatiereRelation(uint32_t relation, uint32_t matiere)
{
    return SurRelationModifier(relation, [&] { return ModifierMatiereRelationCourante(matiere); });
}

bool ModifierNomGroupeRelationCourante(std::string_view nom)
{
    TRelation* r = HRelationCoursRessource();
    if (!r || XiNumeroCourant(r) == 0)
        return false;
    // The name is first put in the stored form, a length byte followed by the text, so that the
    // comparison is made on what would be written.
    TRelation nouveau{};
    PoserTexte(&nouveau, RNomGroupe, 17, nom);
    // Compares the length byte and the characters it covers, so bytes left beyond the text do not
    // count: "GR1" compares 4 bytes. An identical name answers false, whereas the alternation,
    // weighting and subject changes answer true in that case.
    if (std::memcmp(nouveau.NomGroupe, r->NomGroupe, size_t(nouveau.NomGroupe[0]) + 1) == 0)
        return false;
    return ChangerRelationCoursRessource(
        0x0C, [](const TRelation&) { return true; },
        [&](TRelation& x) { std::memcpy(x.NomGroupe, nouveau.NomGroupe, sizeof x.NomGroupe); });
}
bool ModifierNomGroupeRelation(uint32_t relation, std::string_view nom)
{
    return SurRelationModifier(relation, [&] { return ModifierNomGroupeRelationCourante(nom); });
}
bool ModifierNomGroupeRelationsDuTableau(TListeCardinaux& liste, std::string_view nom)
{
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(CodeRelation(2, 0x0D));
    return PourChaqueDuTableau(TableRelationCoursRessource, liste, [&] { return ModifierNomGroupeRelationCourante(nom); });
}

bool ModifierRessourceObligatoireRelationCourante(bool obligatoire)
{
    TRelation* r = HRelationCoursRessource();
    // The stored byte counts as true for any non-zero value. As for the group name, asking for the
    // state already in place answers false and writes nothing.
    if (!r || XiNumeroCourant(r) == 0 || (r->RessourceObligatoire != 0) == obligatoire)
        return false;
    return ChangerRelationCoursRessource(
        0x0E, [](const TRelation&) { return true; }, [&](TRelation& x) { x.RessourceObligatoire = obligatoire ? 1 : 0; });
}
bool ModifierRessourceObligatoireRelation(uint32_t relation, bool obligatoire)
{
    return SurRelationModifier(relation, [&] { return ModifierRessourceObligatoireRelationCourante(obligatoire); });
}

bool MettreAlternanceParDefautRelationCourante()
{
    return ModifierAlternanceRelationCourante(AlternanceDIdent(IdentAlternanceParDefaut()));
}
bool MettrePonderationParDefautRelationCourante() { return ModifierPonderationRelationCourante(PonderationParDefaut()); }
bool MettreMatiereSansNomRelationCourante() { return ModifierMatiereRelationCourante(MatiereSansNom()); }

// Takes the record that is current in the genre's own table as the new resource, so that table
// must be positioned beforehand. The answer is 0 whether or not the relation changed.
int32_t RemplacerParRessourceCouranteDuGenre(uint8_t genre)
{
    void* h = TableDeGenreRessource(genre);
    if (!h || !ModifierRessourceRelationCourante(XiNumeroCourant(h), genre))
        return 0;
    TRelation* r = HRelationCoursRessource();
    if (r->GenreRessource == GenreRessource::Partie) {
        const uint32_t classe = ClasseDePartie(r->Ressource);
        // A class covers its parts. If the class is already in the course during the relation's
        // weeks, the relation just turned into a part would count the same pupils twice, so it is
        // deleted.
        if (classe != 0 &&
            CrochetsDesLecturesRelationsCoursRessource().OccurrencesDansCours(GenreRessource::Classe, classe, r->Cours, false, r->DomaineRelation) > 0)
            SupprimerRelationCoursRessourceCourante(false, true);
    }
    return 0;
}

int32_t SupprimerRelationCouranteSurRappel()
{
    SupprimerRelationCoursRessourceCourante(false, true);
    return 0;
}

// ---- Dump -----------------------------------------------------------------------------------------

std::string TracerRelationCoursRessource(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                         bool recursif, bool idents)
{
    const TRelation* r = HRelationCoursRessource();
    // A negative indentation is taken as 0, as converting it to a size would ask for an enormous
    // string.
    std::string texte = std::string(size_t(std::max(indentation, 0)), ' ') + LibelleRelationCoursRessource;
    if (!r)
        return texte;
    if (champs != 0) {
        texte += " :";
        // Each bit of the set selects one field, by its number in the dump: 1 << 3 | 1 << 4 | 1 <<
        // 5, or 56, prints the course, the resource and its genre.
        auto champ = [&](int n) { return (champs >> n) & 1; };
        if (champ(0))
            texte += " " + FormateRelationCoursRessource("N\xC2\xB0%d;", int(XiNumeroCourant(HRelationCoursRessource())));
        if (champ(1)) {
            char tampon[32];
            std::snprintf(tampon, sizeof tampon, "Position = %8X;", unsigned(r->Position));
            texte += std::string(" ") + tampon;
        }
        if (champ(2))
            texte += " " + FormateRelationCoursRessource("Ident = %d;", int(r->Ident));
        if (champ(3))
            texte += " " + FormateRelationCoursRessource("Cours = %d;",
                                   int(idents ? CrochetsDesCoursRessources().IdentCours(r->Cours) : r->Cours));
        if (champ(4)) {
            static constexpr const char* Formats[] = {"Professeur = %d;", "Groupe = %d;", "Classe = %d;",
                                                      "PartieDeClasse = %d;", "Salle = %d;"};
            // The genre's label is used with Idents and a genre within range. Otherwise the
            // resource's record number is printed under a neutral label, which also keeps a faulty
            // genre from indexing past the formats.
            if (idents && r->GenreRessource <= 4)
                texte += " " + FormateRelationCoursRessource(Formats[r->GenreRessource],
                                       int(IdentRessource(r->GenreRessource, r->Ressource)));
            else
                texte += " " + FormateRelationCoursRessource("Composante = %d;", int(r->Ressource));
        }
        if (champ(5))
            texte += " GenreRessource = " + NomGenreRessource(r->GenreRessource) + ";";
        if (champ(6))
            texte += " NomGroupe = '" + LireTexte(r, RNomGroupe, 17) + "';";
        if (champ(7))
            texte += " DomaineRelation = " + TexteSemaines(r->DomaineRelation) + ";";
        if (champ(8))
            texte += " " + FormateRelationCoursRessource("Alternance = %d;", int(idents ? IdentDAlternance(r->Alternance) : r->Alternance));
        if (champ(9))
            texte += " " + FormateRelationCoursRessource("Ponderation = %d;", int(idents ? IdentPonderationRelationCoursRessource(r->Ponderation) : r->Ponderation));
        if (champ(10))
            texte += " " + FormateRelationCoursRessource("Matiere = %d;", int(idents ? IdentMatiere(r->Matiere) : r->Matiere));
        if (champ(11))
            texte += " RessourceObligatoire = " +
                     TraduireCle(r->RessourceObligatoire ? "WinConst/Vrai" : "WinConst/Faux") + ";";
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    if (recursif) {
        // The copy keeps the relation's fields steady while the dumps of the linked records run.
        // These are asked not to recurse, so the output stops one level down.
        const TRelation relation = *r;
        const int32_t retrait = indentation + 2;
        texte += "\r\n" + Tracer(TableDesCours(), relation.Cours, 1, "", false, idents, retrait);
        if (relation.GenreRessource == GenreRessource::Professeur)
            texte += "\r\n" + Tracer(TableProfesseur, relation.Ressource, 1 << 3 | 1 << 4, "", false, idents, retrait);
        else if (relation.GenreRessource == GenreRessource::Classe)
            texte += "\r\n" + Tracer(TableClasse, relation.Ressource, 1 << 3, "", false, idents, retrait);
        else if (relation.GenreRessource == GenreRessource::Partie)
            texte += "\r\n" + TracerPartieDeClasse(relation.Ressource, 1 << 3, "", retrait, false, idents);
        else if (relation.GenreRessource == GenreRessource::Salle)
            texte += "\r\n" + Tracer(TableSalle, relation.Ressource, 1 << 3, "", false, idents, retrait);
        texte += "\r\n" + std::string(size_t(retrait), ' ') + "Alternance : " + CodeAlternance(relation.Alternance);
        texte += "\r\n" + Tracer(TableMatiere, relation.Matiere, 1 << 3, "", false, idents, retrait);
    }
    return texte;
}

std::string TracerRelationCoursRessourceDeNumero(uint32_t relation, uint64_t champs, const std::string& suffixe,
                                                 int32_t indentation, bool recursif, bool idents)
{
    TRelation* r = HRelationCoursRessource();
    if (!r || relation == 0)
        return TexteInconnu(LibelleRelationCoursRessource, indentation, relation, suffixe);
    // Puts the caller's current relation back after the dump, so tracing another relation in the
    // middle of a walk does not disturb it.
    XiPositionGuard garde(r);
    if (!XiLireArticle(r, relation))
        return TexteInconnu(LibelleRelationCoursRessource, indentation, relation, suffixe);
    return TracerRelationCoursRessource(champs, suffixe, indentation, recursif, idents);
}

// ---- Renumbering ----------------------------------------------------------------------------------

void RenumeroterRelationsCoursRessource()
{
    TRelation* r = HRelationCoursRessource();
    EtatTable* e = Etat(TableRelationCoursRessource);
    if (!r || !e)
        return;
    XiPositionGuard garde(r);
    // The order is fixed in a list beforehand because the Ident is the key of this index:
    // rewriting it would move records under a live walk.
    const std::vector<uint32_t> ordre = NumerosDansIndex(TableRelationCoursRessource, IndexRelationCoursRessource::Ident);
    // Every Ident first goes one below its final value (the records are visited in ascending Ident
    // order, so a lower Ident is always free), then each is raised by one from the top down.
    e->dernierIdent = 0;
    for (uint32_t n : ordre)
        if (XiLireArticle(r, n)) {
            r->Ident = e->dernierIdent;
            if (XiModifier(r))
                ++e->dernierIdent;
        }
    ++e->dernierIdent;
    // From the top down, each raised value has just been left by the record above. Idents 3, 7 and
    // 9 become 0, 1 and 2 in the first pass, and then 2 goes to 3, 1 to 2 and 0 to 1. Starting
    // from the bottom, 0 would be raised to 1 while another relation still had it.
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it)
        if (XiLireArticle(r, *it)) {
            ++r->Ident;
            XiModifier(r);
        }
}

// ---- Check ----------------------------------------------------------------------------------------

namespace {

constexpr uint64_t ChampsNumero = 1;
constexpr uint64_t ChampsCoursRessource = 1u << 3 | 1u << 4 | 1u << 5;
constexpr const char* TexteAnnuler = "(annulez pour passer les autres messages sur ce problème)";

// Raised by a Cancel answer to a components message: the following ones of the check are not shown.
int32_t FSilenceComposantes = 0;

std::string TraceRelationCoursRessource(uint64_t champs) { return TracerRelationCoursRessource(champs); }

bool SupprimerCourante() { return SupprimerRelationCoursRessourceCourante(false, true); }

// One test of the check on the current relation (see VerifierAvecReparation).
template <class Test, class Reparation>
bool Tester(bool reparer, bool signaler, const char* message, Test test, Reparation reparation)
{
    // A fault found makes the check false even once mended.
    if (test())
        return true;
    // The last routine is the final resort, deletion of the relation. Tests on the course, the
    // genre or the resource pass an empty repair, since a relation that lacks one of these has no
    // default to fall back on.
    VerifierAvecReparation(
        reparer, signaler, message, CorrectionImpossibleRelationCoursRessource, test, reparation, [] { return TraceRelationCoursRessource(ChampsNumero); },
        [] { SupprimerCourante(); });
    return false;
}

void MessageComposantes(bool signaler, const char* texte)
{
    if (!signaler || FSilenceComposantes != 0)
        return;
    const std::string message =
        std::string(texte) + TraceRelationCoursRessource(ChampsNumero | ChampsCoursRessource) + "\r\n" + TexteAnnuler;
    // An answer other than OK silences the components messages for the rest of the check. Faults
    // are still counted and mended; just the boxes stop.
    if (AfficherMessage(true, message, "", true, 0, BoutonsMessage::OK | BoutonsMessage::Annuler, 1) !=
        ResultatMessage::OK)
        FSilenceComposantes = 1;
}

// The components of the current group relation, as (genre, record).
std::vector<std::pair<uint8_t, uint32_t>> ComposantesRelation(uint32_t groupe)
{
    // The hook lists the components of the group that is current, so the group table is positioned
    // first and put back afterwards. The list is empty when the hook is absent or the group cannot
    // be read.
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    const auto& c = CrochetsDuParcoursRessources();
    void* table = TableDeGenreRessource(GenreRessource::Groupe);
    if (!table || !c.ComposantesDuGroupeCourant)
        return composantes;
    XiPositionGuard garde(table);
    if (XiLireArticle(table, groupe))
        c.ComposantesDuGroupeCourant([&](uint8_t genre, uint32_t composante) {
            composantes.emplace_back(genre, composante);
            return false;
        });
    return composantes;
}

// One pass of the components test; answers whether it found a fault. `final`: a fault is not mended.
bool PasseComposantes(const TRelation& relation, bool reparer, bool signaler, const char* texte, bool& arret)
{
    // Compares the teacher relations that have a precision on the group with those that have one
    // on its components, in three steps: drop component precisions without a group one, create the
    // missing component ones, drop group ones without any component. Suppose the group has
    // precisions for relations 5 and 6, component A for 5 and 8, and component B none. A's
    // precision for 8 goes, B gets one for 5, and the group's one for 6 goes.
    const auto& p = CrochetsDesRelationsCoursRessource();
    std::vector<uint32_t> g;
    for (const auto& [precision, prof] : p.PrecisionsDe(relation.Cours, GenreRessource::Groupe, relation.Ressource))
        g.push_back(prof);
    const auto composantes = ComposantesRelation(relation.Ressource);
    std::vector<uint32_t> t;
    std::vector<uint32_t> orphelines;
    for (const auto& [genre, composante] : composantes)
        for (const auto& [precision, prof] : p.PrecisionsDe(relation.Cours, genre, composante)) {
            // Sorts each component precision: its teacher relation is known to the group and kept
            // once in t, or it is not and the precision is an orphan. Without the search in t, a
            // relation found on two components would be handled twice below.
            if (std::find(g.begin(), g.end(), prof) != g.end()) {
                if (std::find(t.begin(), t.end(), prof) == t.end())
                    t.push_back(prof);
            } else {
                orphelines.push_back(precision);
            }
        }
    bool faute = false;
    if (!orphelines.empty()) {
        faute = true;
        MessageComposantes(signaler, texte);
        // When nothing may be mended, the pass ends at the first fault and arret tells the caller
        // that no repair was tried.
        if (!reparer) {
            arret = true;
            return true;
        }
        for (uint32_t precision : orphelines)
            p.SupprimerPrecision(precision);
    }
    for (uint32_t prof : t)
        for (const auto& [genre, composante] : composantes) {
            bool existe = false;
            for (const auto& [precision, autre] : p.PrecisionsDe(relation.Cours, genre, composante))
                existe = existe || autre == prof;
            if (existe)
                continue;
            faute = true;
            MessageComposantes(signaler, texte);
            if (!reparer) {
                arret = true;
                return true;
            }
            // The value called prof is the number of the teacher's relation, not of the teacher,
            // so the teacher is read from that relation.
            p.CreerPrecision(prof, relation.Cours, RessourceDeRelation(prof), genre, composante);
        }
    // Read again and not taken from g, since the deletions need the precision numbers, which g
    // does not hold.
    for (const auto& [precision, prof] : p.PrecisionsDe(relation.Cours, GenreRessource::Groupe, relation.Ressource))
        if (std::find(t.begin(), t.end(), prof) == t.end()) {
            faute = true;
            MessageComposantes(signaler, texte);
            if (!reparer) {
                arret = true;
                return true;
            }
            p.SupprimerPrecision(precision);
        }
    return faute;
}

// Test 7: the precisions of a group's components agree with those of the group.
bool TesterComposantes(bool reparer, bool signaler)
{
    const auto& p = CrochetsDesRelationsCoursRessource();
    TRelation* r = HRelationCoursRessource();
    // Without the three hooks precisions cannot be read or mended, so the test passes, as it does
    // for a relation that is not a group's.
    if (!p.PrecisionsDe || !p.SupprimerPrecision || !p.CreerPrecision || r->GenreRessource != GenreRessource::Groupe)
        return true;
    const TRelation relation = *r;
    const uint32_t numero = XiNumeroCourant(r);
    bool arret = false;
    bool faute;
    {
        XiPositionGuard garde(r);
        faute = PasseComposantes(relation, reparer, signaler, "Précisions des composantes incohérentes pour la relation cours-groupe ", arret);
    }
    if (!faute)
        return true;
    if (arret)
        return false;
    bool encore;
    {
        XiPositionGuard garde(r);
        // A second pass with repair turned off measures whether the first one worked. If a fault
        // remains, the group relation itself is deleted. The test answers false even after a
        // successful repair, because a fault was found.
        encore = PasseComposantes(relation, false, signaler, "Correction impossible pour la relation cours-groupe ", arret);
    }
    if (encore && XiLireArticle(r, numero))
        SupprimerCourante();
    return false;
}

// Test 12: every component of a group relation is in the course (a part also through its class).
bool TesterGroupeComplet(bool reparer, bool signaler)
{
    TRelation* r = HRelationCoursRessource();
    if (r->GenreRessource != GenreRessource::Groupe)
        return true;
    const TRelation relation = *r;
    const uint32_t numero = XiNumeroCourant(r);
    // A part is present when it is in the course itself or when its class is, since the class
    // brings all its parts. The other genres have to be there themselves.
    auto present = [&](uint8_t genre, uint32_t composante) {
        if (CrochetsDesLecturesRelationsCoursRessource().RelationDansSemaines(genre, composante, relation.Cours, true, false, TypeDomaineHebdomadaire::Toutes()))
            return true;
        if (genre != GenreRessource::Partie)
            return false;
        const uint32_t classe = ClasseDePartie(composante);
        return classe != 0 && CrochetsDesLecturesRelationsCoursRessource().RelationDansSemaines(GenreRessource::Classe, classe, relation.Cours, true, false,
                                                           TypeDomaineHebdomadaire::Toutes());
    };
    for (const auto& [genre, composante] : ComposantesRelation(relation.Ressource)) {
        if (present(genre, composante))
            continue;
        if (signaler)
            Signaler("Le cours contient un groupe mais pas toutes ses composantes " + TraceRelationCoursRessource(ChampsCoursRessource));
        if (!reparer)
            return false;
        {
            XiPositionGuard garde(r);
            AjouterRessourceAuCours(relation.Cours, composante, genre, relation.DomaineRelation);
        }
        // The addition above used the work record for the new relation. The group relation is read
        // again so that the messages below describe it.
        XiLireArticle(r, numero);
        if (!present(genre, composante)) {
            if (signaler)
                Signaler("Correction impossible pour la relation cours ressource" + TraceRelationCoursRessource(ChampsNumero));
            return false;
        }
        return false;
    }
    return true;
}

// Runs the tests on one relation from the most basic to the most specific: course, genre and
// resource must hold before weeks, precisions or group contents can be judged.
bool VerifierRelation(uint32_t n, bool reparer, bool signaler)
{
    TRelation* r = HRelationCoursRessource();
    auto lit = [&] { return XiLireArticle(r, n); };
    bool correct = true;
    // Each step reads the relation again, because the one before may have changed it, and is
    // skipped once the relation has been deleted. The test stands before correct in the expression
    // so that it runs even after an earlier fault.
    auto etape = [&](auto test) {
        if (lit())
            correct = test() && correct;
    };
    etape([&] {
        return Tester(reparer, signaler, "RelationCoursRessource temporaire non supprimée ! RelationCoursRessource = ",
                      [&] { return !EstTemporaireRelationCoursRessource(*r); }, [] {});
    });
    etape([&] {
        return Tester(reparer, signaler, "NumeroCours incorrect pour la RelationCoursRessource ",
                      [&] { return Existe(TableDesCours(), r->Cours); }, [] {});
    });
    etape([&] {
        return Tester(reparer, signaler, "GenreRessource incorrect pour la RelationCoursRessource ",
                      [&] { return r->GenreRessource <= GenreRessource::Salle; }, [] {});
    });
    etape([&] {
        return Tester(reparer, signaler, "NumeroRessource incorrect pour la RelationCoursRessource ",
                      [&] { return RessourceExiste(r->GenreRessource, r->Ressource); }, [] {});
    });
    if (!lit())
        return correct;
    auto potentiel = [&] { return CrochetsDesCoursRessources().DomainePotentielCours(r->Cours); };
    etape([&] {
        return Tester(
            reparer, signaler,
            "****** TEST POUR SUBSTITUTION ******* DomaineRelation trop grand  pour la RelationCoursRessource ",
            [&] { return (r->DomaineRelation - potentiel()).EstVide(); },
            [&] { ModifierSemainesRelationCourante(r->DomaineRelation & potentiel()); });
    });
    if (!lit())
        return correct;
    const uint8_t statut = CrochetsDesCoursRessources().StatutCoursDe(r->Cours);
    // For a class council or a status beyond the known ones, the remaining tests are skipped,
    // including those on alternation, weighting and subject.
    if (statut == StatutCours::ConseilDeClasse || statut > StatutCours::Permanence)
        return correct;
    if (statut == StatutCours::Enseignement) {
        // Within the course's weeks, or this test and the one before would undo each other.
        auto calendrier = [&] {
            const uint32_t calendrierCours = CrochetsDesCoursRessources().CalendrierCours(r->Cours);
            return DomaineSemainesCalendrier(r->DomaineRelation, calendrierCours) & potentiel();
        };
        etape([&] {
            return Tester(reparer, signaler, "DomaineRelation incorrect pour la RelationCoursRessource ",
                          [&] { return r->DomaineRelation == calendrier(); },
                          [&] { ModifierSemainesRelationCourante(calendrier()); });
        });
        etape([&] { return TesterComposantes(reparer, signaler); });
        // A child course's relations must have no weighting and the default alternation. Both
        // fields are reset together, even if just one was wrong.
        auto fils = [&] { return CrochetsDesCoursRessources().ParenteCoursDe(r->Cours) == ParenteCours::Fils; };
        etape([&] {
            return Tester(
                reparer, signaler,
                "ne relation cours d'un cours fils ne peut pas porté des précisions d'alternance et de pondérations ",
                [&] {
                    return !fils() || (r->Ponderation == 0 && r->Alternance == AlternanceDIdent(IdentAlternanceParDefaut()));
                },
                [&] {
                    ModifierPonderationRelationCourante(0);
                    MettreAlternanceParDefautRelationCourante();
                });
        });
    }
    etape([&] {
        return Tester(reparer, signaler, "NumeroAlternance incorrect pour la RelationCoursRessource ",
                      [&] { return AlternanceExiste(r->Alternance); },
                      [] { MettreAlternanceParDefautRelationCourante(); });
    });
    etape([&] {
        return Tester(reparer, signaler, "NumeroPonderation incorrect pour la RelationCoursRessource ",
                      [&] { return r->Ponderation == 0 || PonderationExisteRelationCoursRessource(r->Ponderation); },
                      [&] {
                          // The default weighting may be missing as well: no weighting then.
                          if (!MettrePonderationParDefautRelationCourante())
                              ModifierPonderationRelationCourante(0);
                      });
    });
    etape([&] {
        return Tester(reparer, signaler, "NumeroMatiere incorrect pour la RelationCoursRessource ",
                      [&] { return MatiereExiste(r->Matiere); }, [] { MettreMatiereSansNomRelationCourante(); });
    });
    if (lit() && r->GenreRessource == GenreRessource::Groupe) {
        const bool complet = TesterGroupeComplet(reparer, signaler);
        correct = complet && correct;
        // Common pupils are looked for only when the group is complete and its relation still
        // exists. This case has no value to mend, so the repair is to remove the group from the
        // course.
        if (complet && lit() &&
            CrochetsDesLecturesRelationsCoursRessource().ElevesCommunsDansCours(r->Ressource, r->Cours, r->DomaineRelation, true)) {
            correct = false;
            if (signaler)
                Signaler("Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours" +
                         TraceRelationCoursRessource(ChampsCoursRessource));
            if (reparer)
                SupprimerCourante();
        }
    }
    if (lit() && r->GenreRessource == GenreRessource::Partie) {
        const uint32_t classe = ClasseDePartie(r->Ressource);
        if (classe != 0 &&
            CrochetsDesLecturesRelationsCoursRessource().OccurrencesDansCours(GenreRessource::Classe, classe, r->Cours, false, r->DomaineRelation) > 0) {
            // When a class and one of its parts share weeks in the course, the part's relation is
            // the one deleted, because the class already includes it.
            correct = false;
            if (signaler)
                Signaler("Le cours contient en même temps une partie de classe et sa classe " +
                         TraceRelationCoursRessource(ChampsCoursRessource));
            if (reparer)
                SupprimerCourante();
        }
    }
    return correct;
}

} // namespace

bool VerifierRelationsCoursRessource(bool reparer, bool signaler)
{
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return true;
    FSilenceComposantes = 0;
    bool correct = true;
    {
        XiPositionGuard garde(r);
        // The numbers are listed before the loop because the check may delete relations or add
        // missing components on the way.
        for (uint32_t n : NumerosDansIndex(TableRelationCoursRessource, 0))
            correct = VerifierRelation(n, reparer, signaler) && correct;
    }
    // Any non-zero value silences the components messages, so none appears until the next check
    // sets it back to 0.
    FSilenceComposantes = 2;
    // The duplicate check stands on the left of the && so that it runs even when the relations
    // already showed faults.
    return VerifierDoublonsRelationsCoursRessource(reparer, signaler) && correct;
}

bool VerifierDoublonsRelationsCoursRessource(bool reparer, bool signaler)
{
    TRelation* r = HRelationCoursRessource();
    TCours* c = CoursHRelationCoursRessource();
    if (!r)
        return true;
    XiPositionGuard garde(r);
    bool correct = true;
    bool avecPrecedente = false;
    TRelation precedente{};
    for (uint32_t n : NumerosDansIndex(TableRelationCoursRessource, IndexRelationCoursRessource::CoursRessource)) {
        if (!XiLireArticle(r, n))
            continue;
        const TRelation courante = *r;
        const uint8_t g = courante.GenreRessource;
        // Two equal triples in a row are a duplicate for a group, a class or a part. For a teacher
        // or a room they are one only if the resource has a single occurrence: a room with 3
        // occurrences may appear again, a room with 1 may not.
        const bool double_ = avecPrecedente && precedente.Cours == courante.Cours &&
                             precedente.Ressource == courante.Ressource && precedente.GenreRessource == g &&
                             ((g >= GenreRessource::Groupe && g <= GenreRessource::Partie) ||
                              ((g == GenreRessource::Professeur || g == GenreRessource::Salle) &&
                               NombreOccurrencesRessourceDeGenre(g, courante.Ressource) == 1));
        if (!double_) {
            precedente = courante;
            avecPrecedente = true;
            continue;
        }
        correct = false;
        if (signaler)
            Signaler("Doublon pour la RelationCoursRessource " + TraceRelationCoursRessource(ChampsNumero));
        if (!reparer) {
            precedente = courante;
            continue;
        }
        // A room found twice in a child course may belong to the parent course. The surplus
        // relation is moved to the parent if that course exists and does not hold the room yet;
        // otherwise it is deleted.
        uint32_t pere = 0;
        if (g == GenreRessource::Salle && c &&
            CrochetsDesCoursRessources().ParenteCoursDe(courante.Cours) == ParenteCours::Fils) {
            XiPositionGuard gardeCours(c);
            if (XiLireArticle(c, courante.Cours))
                pere = c->CoursPere;
        }
        if (pere != 0 && pere != courante.Cours && Existe(TableDesCours(), pere)) {
            bool tenue;
            {
                XiPositionGuard gardeRelation(r);
                tenue = CrochetsDesLecturesRelationsCoursRessource().CoursAuRang(g, courante.Ressource, pere, TypeDomaineHebdomadaire::Toutes(), 1);
            }
            if (tenue || !ModifierCoursRelationCourante(pere))
                SupprimerCourante();
        } else {
            SupprimerCourante();
        }
    }
    return correct;
}

// Replaces alternations and weightings that lead nowhere by the defaults, then removes groups that
// share pupils with another group of their course. A weighting of 0 is left alone, since it means
// none.
void CorrigerReferencesRelationsApresChargement()
{
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return;
    XiPositionGuard garde(r);
    const uint32_t defaut = AlternanceDIdent(IdentAlternanceParDefaut());
    for (uint32_t n : NumerosDansIndex(TableRelationCoursRessource, 0)) {
        if (!XiLireArticle(r, n))
            continue;
        TRelation avant = *r;
        if (r->Alternance == 0 || !AlternanceExiste(r->Alternance))
            r->Alternance = defaut;
        if (r->Ponderation != 0 && !PonderationExisteRelationCoursRessource(r->Ponderation))
            r->Ponderation = PonderationParDefaut();
        // Comparing with the copy keeps untouched relations from being rewritten. If the engine
        // refuses the write, the work record gets its stored values back for the test below.
        if (std::memcmp(&avant, r, sizeof avant) != 0 && !XiModifier(r))
            *r = avant;
        if (r->GenreRessource == GenreRessource::Groupe &&
            CrochetsDesLecturesRelationsCoursRessource().ElevesCommunsDansCours(r->Ressource, r->Cours, r->DomaineRelation, true))
            SupprimerCourante();
    }
}

// ---- Older layouts ----------------------------------------------------------------------------------

uint32_t TailleRelationCoursRessourceAncienne(const TypeVersion& v)
{
    // The tests go from the oldest version up, because a version before the first limit is also
    // before the second.
    if (VersionAnterieureA(v, 9, 0, 1, 0, 3))
        return 44;
    if (VersionAnterieureA(v, 10, 0, 1, 0, 3))
        return 48;
    return TailleRelationCoursRessourceFichier;
}

void LireRelationsCoursRessource(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre, bool garder)
{
    TRelation* r = HRelationCoursRessource();
    const uint32_t taille = TailleRelationCoursRessourceAncienne(version);
    flux.ExigerReste(nombre, taille);
    // Records of the present size go through the same reader as the current format. Their Idents
    // come from the file, so the last Ident given is raised along the way, and no translation is
    // recorded.
    if (taille == TailleRelationCoursRessourceFichier) {
        std::vector<uint8_t> f(taille);
        for (uint32_t i = 0; i < nombre; ++i) {
            flux.LireOctets(f.data(), taille);
            if (garder && r && LireArticleRelationCoursRessource(f.data(), *r, 0)) {
                if (EtatTable* e = Etat(TableRelationCoursRessource); e && !EstTemporaireRelationCoursRessource(*r))
                    e->dernierIdent = std::max(e->dernierIdent, r->Ident);
                // XiResultat carries the failure to ControlerChargement, which is called after
                // each addition.
                if (!XiAjouter(r))
                    XiResultat = -2;
                ControlerChargement();
            }
        }
        return;
    }
    const bool avant612 = VersionAnterieureA(version, 6, 1, 2, 0, 3);
    const bool avant901 = taille == 44;
    const uint32_t contexte = ContexteTable(TableRelationCoursRessource.nom);
    std::vector<uint8_t> f(taille);
    for (uint32_t i = 1; i <= nombre; ++i) {
        // Each record is read even when it is not kept, so that the stream ends up at the data
        // that follows the table.
        flux.LireOctets(f.data(), taille);
        if (!garder || !r)
            continue;
        uint32_t ressource = octets::GetU32(f.data());
        uint32_t cours = octets::GetU32(f.data() + 4);
        uint32_t occurrences = avant901 ? octets::GetU32(f.data() + 8) : 1;
        // Three older layouts differ in where the fields sit. In the 48-byte one the genre is at
        // 8, the name at 9 to 25, the weeks at 26 to 32 and the references at 36, 40 and 44. In
        // the later 44-byte one the genre is at 12, the name at 13 and the references at 32. The
        // oldest has the references at 12, ahead of the genre at 24.
        const uint8_t genre = avant612 ? f[24] : avant901 ? f[12] : f[8];
        const uint8_t* nom = f.data() + (avant612 ? 25 : avant901 ? 13 : 9);
        const size_t references = avant612 ? 12 : avant901 ? 32 : 36;
        uint32_t alternance = octets::GetU32(f.data() + references);
        uint32_t ponderation = octets::GetU32(f.data() + references + 4);
        uint32_t matiere = octets::GetU32(f.data() + references + 8);
        if (occurrences == 0)
            occurrences = 1;
        // A subject that cannot be translated falls back on the unnamed one. A missing course or
        // resource, tested next, leaves nothing to link, so the record is counted and dropped.
        if (!TraduireReference(matiere, TableMatiere) || !MatiereExiste(matiere))
            matiere = MatiereSansNom();
        if (!TraduireReference(cours, TableDesCours().nom) || genre > GenreRessource::Salle ||
            !TraduireReference(ressource, NomsTablesGenresRelationCoursRessource[genre])) {
            CompterEnregistrementSansTranslation();
            continue;
        }
        TRelation lue{};
        InitialiserRelationCoursRessource(lue);
        lue.Cours = cours;
        lue.Ressource = ressource;
        lue.GenreRessource = genre;
        // The bytes at the references offset have two meanings: the alternation for a teaching
        // course, the mandatory flag for other courses. The course's status decides, which is why
        // the course is translated first.
        if (CrochetsDesCoursRessources().StatutCoursDe(cours) == StatutCours::Enseignement) {
            CopierTexte(lue.NomGroupe, 17, nom, 17);
            // The 44-byte layouts hold no weeks, so the relation keeps the full set given by the
            // initialisation.
            if (!avant901)
                std::memcpy(lue.DomaineRelation.Octets, f.data() + 26, 7);
            // An alternation that cannot be translated becomes 0, which
            // CorrigerReferencesRelationsApresChargement turns into the default one.
            lue.Alternance = TraduireReference(alternance, "ALTERNANCE") ? alternance : 0;
            lue.Ponderation = ponderation != 0 && TraduireReference(ponderation, "PONDERATION")
                                  ? ponderation
                                  : (ponderation != 0 ? PonderationParDefaut() : 0);
            lue.Matiere = matiere;
        } else {
            lue.RessourceObligatoire = f[references] != 0;
        }
        // The 44-byte layouts store one record with a count, while each occurrence is now a
        // relation of its own. A count of 3 adds three equal relations, each recorded as a
        // translation of old record i.
        for (uint32_t k = 0; k < occurrences; ++k) {
            *r = lue;
            if (AjouterCourant(TableRelationCoursRessource))
                AjouterTranslation(contexte, i, XiNumeroCourant(r));
            else
                XiResultat = -2;
            ControlerChargement();
        }
    }
}

// ---- Merge ------------------------------------------------------------------------------------------

bool FusionnerRelationsCoursRessource(TNetXi& source, TNetXi&, TypeTransfertBases& transfert)
{
    EtatTable* es = TableRelationCoursRessource.etat(source.Base);
    if (!es || !es->h)
        return true;
    // Makes the destination base current, so the work record and the existence tests below belong
    // to it. The source is read through its own handle, hs.
    BaseCouranteGuard base(transfert.Destination);
    TRelation* r = HRelationCoursRessource();
    if (!r)
        return false;
    const TOptionsFusion* options = OptionsFusion(transfert);
    const uint8_t cas = options ? options->CasCalendrier() : 0;
    const bool restriction = options && (cas & 0x08) != 0;
    const bool dates = options && (cas & 0x02) != 0;
    const TypeDomaineHebdomadaire semaines = options ? options->Semaines : TypeDomaineHebdomadaire::Toutes();
    const auto& fusion = CrochetsDeLaFusion();
    const uint32_t contexteCours =
        fusion.ContexteTranslationCours ? fusion.ContexteTranslationCours() : ContexteTable(TableDesCours().nom);
    const uint32_t contexte = ContexteTable(TableRelationCoursRessource.nom);
    auto* hs = static_cast<TRelation*>(es->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(r);
    const std::vector<uint32_t> numeros = NumerosDansIndex(hs, 0);
    for (uint32_t n : numeros) {
        if (!XiLireArticle(hs, n))
            continue;
        TRelation x = *hs;
        // The record is packed: its references are translated through copies.
        uint32_t ressource = x.Ressource, cours = x.Cours, matiere = x.Matiere, alternance = x.Alternance,
                 ponderation = x.Ponderation;
        if (x.GenreRessource > GenreRessource::Salle ||
            !TraduireReference(ressource, NomsTablesGenresRelationCoursRessource[x.GenreRessource]) ||
            !AppliquerTranslation(cours, contexteCours) || !TraduireReference(matiere, TableMatiere))
            continue;
        // In phase 1, when the merge covers part of the weeks, the source alternation is not
        // looked up and the default takes its place. In the other cases an alternation without
        // translation drops the relation.
        if (transfert.PhaseCourante == 1 && restriction && semaines != TypeDomaineHebdomadaire::Toutes())
            alternance = AlternanceDIdent(IdentAlternanceParDefaut());
        else if (!TraduireReference(alternance, "ALTERNANCE"))
            continue;
        if (ponderation != 0 && !TraduireReference(ponderation, "PONDERATION"))
            continue;
        x.Ressource = ressource;
        x.Cours = cours;
        x.Matiere = matiere;
        x.Alternance = alternance;
        x.Ponderation = ponderation;
        // A course that is missing from the destination gets 0xFF, which matches neither the
        // teaching status nor the range tested below, so the weeks are then copied as they are.
        const uint8_t statut =
            Existe(TableDesCours(), x.Cours) ? CrochetsDesCoursRessources().StatutCoursDe(x.Cours) : 0xFF;
        // Keeps the weeks that the merge covers: a relation on weeks 1 to 20 merged for weeks 10
        // to 30 keeps 10 to 20.
        if (restriction && statut == StatutCours::Enseignement)
            x.DomaineRelation = x.DomaineRelation & semaines;
        if (dates && statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence &&
            !ConvertirSemainesFusion(x.DomaineRelation, transfert))
            continue;
        *r = x;
        // The position belongs to the source file and would be meaningless in the destination.
        r->Position = 0;
        if (!AjouterCourant(TableRelationCoursRessource))
            continue;
        // Records which new relation stands for the source one, so that references to relations
        // can be translated later. A relation dropped above gets no such entry.
        AjouterTranslation(contexte, n, XiNumeroCourant(r));
    }
    return true;
}

// ---- Start-up -------------------------------------------------------------------------------------

void InscrireTableRelationsCoursRessource()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationCoursRessource.nom, DeclarerRelationCoursRessource);
    // Bases of major version 10: duplicate relations removed, then Idents given again from 1.
    InscrireEtapeConversion(EtapeConversion::RelationsCoursRessourcesMajeure10,
                            [](const TContexteConversion&) { VerifierDoublonsRelationsCoursRessource(true, false); });
    InscrireEtapeConversion(EtapeConversion::RelationsCoursRessources1023,
                            [](const TContexteConversion&) { RenumeroterRelationsCoursRessource(); });
}
