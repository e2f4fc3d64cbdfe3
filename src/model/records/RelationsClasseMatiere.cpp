/*
 * Keeps one weighted record for each pair of class and subject, and holds these records in step
 * with what the courses teach. A course of teaching status yields subjects for its classes and
 * parts, a part's subjects go to its class, and each missing pair is created with weight 1. The
 * reverse pass looks for pairs that no such course justifies and deletes them, remembering in a
 * process-wide state whether something went and which classes were touched. The registration
 * function connects all this to the rest of the program: conversion, deletion steps of classes and
 * subjects, use probes, weight hooks and base life cycle. Beside the stored table, a temporary
 * table of pairs awaiting treatment is held for each base, created and freed with it.
 */
#include "model/records/RelationsClasseMatiere.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>

using namespace cadre;

namespace {

constexpr uint16_t MClasse = offsetof(TRelationClasseMatiere, Classe);
constexpr uint16_t MMatiere = offsetof(TRelationClasseMatiere, Matiere);
constexpr uint16_t MPoids = offsetof(TRelationClasseMatiere, Poids);

// The two entries of IndexRelationsClasseMatiere answer to the numbers 3 and 4 in their order of
// declaration, so reordering that array means changing these constants too.
constexpr int32_t IndexClasseMatiere = 3, IndexMatiereClasse = 4;

// The same two fields in both orders: the first serves the exact search of a pair and the walk
// over a class, the second the walk over a subject.
constexpr PartieCle CleClasseMatiere[] = {{MClasse, 4, ComparerCardinaux}, {MMatiere, 4, ComparerCardinaux}};
constexpr PartieCle CleMatiereClasse[] = {{MMatiere, 4, ComparerCardinaux}, {MClasse, 4, ComparerCardinaux}};
constexpr Index IndexRelationsClasseMatiere[] = {{true, CleClasseMatiere}, {false, CleMatiereClasse}};

// Each line pairs a place in the stored record with a member: four fields of 4 bytes at 0, 4, 8
// and 12 give the 16 bytes declared in the layout below.
constexpr Champ ChampsRelationsClasseMatiere[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MClasse, 4, Conversion::Reference, &TableClasse, RegleReference::Abandonner},
    {8, 4, MMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
    {12, 4, MPoids, 4},
};
constexpr Disposition DispositionsRelationsClasseMatiere[] = {{16, ChampsRelationsClasseMatiere}};

// Old single-stream bases before version 10: older numbers, translated after reading.
constexpr Champ ChampsFlux12[] = {{0, 4, MClasse, 4}, {4, 4, MMatiere, 4}, {8, 4, MPoids, 4}};
// No record identifier is stored here, hence 12 bytes instead of 16.
// ApresLectureRelationsClasseMatiere recognises this layout by its address, so it must remain a
// single object that is passed by reference.
constexpr Disposition DispositionFlux12{12, ChampsFlux12};

// Merges translate both references; the check is the unit's own.
constexpr ControleReference ReferencesRelationsClasseMatiere[] = {
    {MClasse, &TableClasse, false, ""},
    {MMatiere, &TableMatiere, false, ""},
};

constexpr ChampTrace TraceRelationsClasseMatiere[] = {
    {"Classe = %d;", MClasse, 4, GenreTrace::Reference, nullptr, &TableClasse, 0},
    {"Matiere = %d;", MMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, 0},
    {"Poids = %d;", MPoids, 4, GenreTrace::Entier},
};

// Outcome of the clean-ups. There is one for the whole process, not one per base, and the list of
// classes grows from one clean-up to the next until it is emptied through the hook.
struct EtatUnite {
    bool supprimees = false;
    TListeCardinaux classes{};
};
EtatUnite& EtatDeLUnite()
{
    static EtatUnite etat;
    return etat;
}

// The pairs awaiting treatment, per base. A base freed without its tables leaves its own here until its
// place is taken again.
struct TableTraitementDeBase {
    // Owned: the destructor frees the table. Copying is forbidden because two holders of the same
    // handle would destroy it twice.
    TTraitementClasseMatiere* h = nullptr;
    TableTraitementDeBase() = default;
    TableTraitementDeBase(const TableTraitementDeBase&) = delete;
    TableTraitementDeBase& operator=(const TableTraitementDeBase&) = delete;
    ~TableTraitementDeBase() { XiDetruireTable(h); }
};
std::map<TNetBase*, TableTraitementDeBase>& TablesTraitementClasseMatiere()
{
    static std::map<TNetBase*, TableTraitementDeBase> tables;
    return tables;
}

// Makes the table afresh for the current base, so it serves both for the first creation and for
// emptying. Nothing happens without a current base.
void CreerTableTraitementClasseMatiere()
{
    TNetBase* base = BaseCourante();
    if (!base)
        return;
    // A reference into the map's node: everything below writes the handle straight into the holder
    // that owns it.
    TTraitementClasseMatiere*& h = TablesTraitementClasseMatiere()[base].h;
    XiDetruireTable(h);
    // The handle is cleared between destruction and creation, so that it never keeps designating
    // the destroyed table.
    h = nullptr;
    XiCreerTable(h, 0, sizeof(TTraitementClasseMatiere), 1);
    XiDefinirIndex(h, 1, 2, true);
    // The key parts are given as addresses inside the table's own record, which is why the table
    // has to exist before its index is described.
    XiDefinirCle(h, 1, 1, &h->Classe, 4, ComparerCardinaux);
    XiDefinirCle(h, 1, 2, &h->Matiere, 4, ComparerCardinaux);
}

// Erasing the entry runs the holder's destructor, which frees the table; a base without an entry
// is left as it is. The entry is found by the current base, so that base must still be current.
void LibererTableTraitementClasseMatiere() { TablesTraitementClasseMatiere().erase(BaseCourante()); }

// A class that a relation may name: 0, the nameless class and a number without a record are all
// refused.
bool ClasseReelle(uint32_t classe) { return classe != 0 && classe != ClasseSansNom() && Existe(TableClasse, classe); }

TRelationClasseMatiere* RelationsClasseMatiereCourante() { return Article<TRelationClasseMatiere>(TableRelationClasseMatiere); }

bool TesterClasse()
{
    const TRelationClasseMatiere* r = RelationsClasseMatiereCourante();
    return r && ClasseReelle(r->Classe);
}
bool TesterMatiere()
{
    const TRelationClasseMatiere* r = RelationsClasseMatiereCourante();
    return r && MatiereReelle(r->Matiere);
}

bool ApresLectureRelationsClasseMatiere(void* article, const Disposition& lue)
{
    // Records in the current layout already carry usable numbers. Only the 12-byte form holds the
    // older ones, and translating any other would corrupt its references.
    if (&lue != &DispositionFlux12)
        return true;
    TRelationClasseMatiere& r = *static_cast<TRelationClasseMatiere*>(article);
    // The translation works on a local copy, so the record keeps its class when the translation
    // fails.
    uint32_t classe = r.Classe;
    if (!TraduireRessourceAncienne(classe, GenreRessource::Classe))
        return false;
    r.Classe = classe;
    return ChampTraduit(article, MMatiere, TableMatiere);
}

void CollecterClasse(uint32_t classe)
{
    TListeCardinaux& l = EtatDeLUnite().classes;
    // Collecting takes place only once the list has storage; with a null Elements the class is
    // simply not remembered.
    if (l.Elements)
        AjouterDansListeTrieeSansDoublon(classe, l);
}

// The subjects the current course teaches the resource, into the sorted list.
void MatieresDuCoursCourant(uint8_t genre, uint32_t ressource, std::vector<uint32_t>& matieres)
{
    MatieresDeRessourceDansCoursCourant(genre, ressource, false, matieres, TypeDomaineHebdomadaire::Toutes());
}

// A course of status 0 of the resource teaches it the subject.
bool CoursDonneMatiere(uint8_t genre, uint32_t ressource, uint32_t matiere)
{
    const DrapeauxRelations drapeaux{.vides = true, .toutes = true, .sansFusion = true};
    std::vector<uint32_t> matieres;
    return ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, TypeDomaineHebdomadaire::Toutes(),
               drapeaux, [&] {
                   // One list serves all the courses visited, so it is emptied first: a subject
                   // left by the previous course must not count for this one.
                   matieres.clear();
                   MatieresDuCoursCourant(genre, ressource, matieres);
                   // The binary search relies on the list being sorted. Answering 1 ends the walk
                   // at the first course that teaches the subject, and that value comes back as
                   // the result.
                   return std::binary_search(matieres.begin(), matieres.end(), matiere) ? 1 : 0;
               })
        != 0;
}

// The relations of the current course's classes and parts completed; true when one was created.
bool CompleterRelationsDuCoursCourant()
{
    // Courses of another status create no relation, in agreement with CoursDonneMatiere, which
    // counts only teaching courses as a justification.
    const TCours* c = TableCoursCourante();
    if (!c || c->StatutCours != StatutCours::Enseignement)
        return false;
    bool cree = false;
    std::vector<uint32_t> matieres;
    for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie})
        ParcourirRessourcesDeGenreDuCoursCourant(
            genre,
            [&](const TVisiteRessource& v) {
                matieres.clear();
                MatieresDuCoursCourant(v.Genre, v.Ressource, matieres);
                // Relations exist for classes only, so what a part is taught is credited to the
                // class it belongs to.
                const uint32_t classe = v.Genre == GenreRessource::Classe ? v.Ressource : ClasseDePartie(v.Ressource);
                // The call stands before the "or" on purpose: with cree first, one creation would
                // short-circuit the call and the following classes would not be completed.
                cree = CompleterMatieresDeClasse(classe, matieres) || cree;
                return 0;
            },
            nullptr, TypeDomaineHebdomadaire::Toutes(), false, false);
    return cree;
}

// The relations of the class no course justifies, by record number.
std::vector<uint32_t> RelationsInjustifiees(uint32_t classe)
{
    // Record numbers are gathered and nothing is deleted here, so the walk over the class's
    // relations is not disturbed; the caller deletes afterwards.
    std::vector<uint32_t> relations;
    ParcourirValeur(TableRelationClasseMatiere, IndexClasseMatiere, MClasse, classe, [&] {
        const TRelationClasseMatiere* r = RelationsClasseMatiereCourante();
        if (!RelationClasseMatiereJustifiee(r->Classe, r->Matiere))
            relations.push_back(XiNumeroCourant(RelationsClasseMatiereCourante()));
        return false;
    });
    return relations;
}

} // namespace

// The 8-byte key begins at Classe and takes in Matiere too, so these two members must stay side by
// side in the record.
const Table TableRelationClasseMatiere{
    .nom = "RELATIONCLASSEMATIERE",
    .module = 0x44,
    .tailleArticle = sizeof(TRelationClasseMatiere),
    .index = IndexRelationsClasseMatiere,
    .dispositions = DispositionsRelationsClasseMatiere,
    // A merged relation whose pair the destination holds stands for that one.
    .membreCle = MClasse,
    .largeurCle = 8,
    .indexCle = IndexClasseMatiere,
    .libelle = "RelationClasseMatiere",
    .trace = TraceRelationsClasseMatiere,
    .champsIdentifiants = 1,
    .references = ReferencesRelationsClasseMatiere,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureRelationsClasseMatiere,
    .etat = EtatDe<TRelationClasseMatiere>,
    .verifier = VerifierRelationsClasseMatiere,
};

void DeclarerTableRelationClasseMatiere(TNetBase& base)
{
    Declarer(TableRelationClasseMatiere, base);
}

// Connects the table to the units that drive it. The hooks of the base are appended to lists,
// whereas those of the weights are assigned and replace what was there.
void InscrireTableRelationsClasseMatiere()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableRelationClasseMatiere.nom, DeclarerTableRelationClasseMatiere);
    // Bases older than 10.0.2.6: the subjects of the classes follow their courses.
    InscrireEtapeConversion(EtapeConversion::MatieresClassesDesCours,
                            [](const TContexteConversion&) { CompleterRelationsClasseMatiere(); });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::RelationsClasseMatiere, [](uint32_t classe) {
        // RetirerRelationClasseMatiereCourante answers 0, so the routine answers false and the
        // walk goes on through all the relations of the class. Answering true would stop after the
        // first.
        ParcourirMatieresDeClasse(classe, [] { return RetirerRelationClasseMatiereCourante() != 0; });
    });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationClasseMatiere, [](uint32_t matiere) {
        ParcourirClassesDeMatiere(matiere, [] { return RetirerRelationClasseMatiereCourante() != 0; });
    });
    // The probe's routine answers true at once: a single relation is enough to tell that the class
    // is used.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::RelationsClasseMatiere,
        [](uint32_t classe) { return ParcourirMatieresDeClasse(classe, [] { return true; }); });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationClasseMatiere,
        [](uint32_t matiere) { return ParcourirClassesDeMatiere(matiere, [] { return true; }); });

    CrochetsInfoPoids& poids = CrochetsDesPoids();
    poids.PoidsRelationClasseMatiere = PoidsRelationClasseMatiere;
    poids.ModifierPoidsRelationClasseMatiere = [](uint32_t classe, uint32_t matiere, uint32_t valeur) {
        TRelationClasseMatiere* h = RelationsClasseMatiereCourante();
        if (!h)
            return false;
        // The search moves the current relation; the guard puts the caller's one back once the
        // weight is written.
        XiPositionGuard garde(h);
        return ChercherRelationClasseMatiere(classe, matiere) && ModifierPoidsRelationClasseMatiereCourante(valeur);
    };
    poids.CreerRelationsClasseMatiereDuCours = CompleterRelationsDuCours;
    // Only the count is reset. The storage stays, and CollecterClasse needs it to go on
    // remembering classes.
    poids.ViderClassesTouchees = [] { ClassesDesRelationsSupprimees().Nombre = 0; };
    poids.SupprimerRelationsClasseMatiereInutilisees = [](const std::vector<uint32_t>* classes) {
        // A null pointer means all the relations of the base. An empty list is something else: it
        // names no class, so no relation is examined.
        return classes ? SupprimerRelationsClasseMatiereInjustifieesDesClasses(*classes)
                       : SupprimerRelationsClasseMatiereInjustifiees();
    };
    // The weight cache lives between two changes of one open base: a loaded base starts it empty, a closed one
    // frees it, so that a base opened later at the same place never reads an earlier base's weights.
    CrochetsDeLaBase().ApresChargement.push_back([] {
        ReinitialiserCachePoids();
        return true;
    });
    CrochetsDeLaBase().AvantDestruction.push_back(DetruireCachePoids);
    CrochetsDeLaBase().ApresCreation.push_back(CreerTableTraitementClasseMatiere);
    // Freed before the base is destroyed, since the table is looked up under the current base's
    // address.
    CrochetsDeLaBase().AvantDestruction.push_back(LibererTableTraitementClasseMatiere);
}

TTraitementClasseMatiere* TableTraitementClasseMatiere()
{
    auto& tables = TablesTraitementClasseMatiere();
    // Searched with find rather than the subscript operator, which would add an empty entry for a
    // base that has no table.
    const auto i = tables.find(BaseCourante());
    return i == tables.end() ? nullptr : i->second.h;
}

// The table is destroyed and made again, so a handle obtained earlier from
// TableTraitementClasseMatiere is no longer valid after this call.
void ReinitialiserTraitementClasseMatiere()
{
    // Only a base whose tables were made has one.
    if (TableTraitementClasseMatiere() != nullptr)
        CreerTableTraitementClasseMatiere();
}

// ---- Seeks and lookups --------------------------------------------------------------------------

bool ChercherRelationClasseMatiere(uint32_t classe, uint32_t matiere)
{
    // The pair sought is written into the table's current record, which serves as the search key.
    // The caller's current relation is therefore lost, even when the search fails; callers that
    // need it hold a position guard or go through ExisteRelationClasseMatiere.
    TRelationClasseMatiere* h = RelationsClasseMatiereCourante();
    if (!h)
        return false;
    h->Classe = classe;
    h->Matiere = matiere;
    XiChercher(h, IndexClasseMatiere);
    // XiResultat holds the outcome of the latest search, so it has to be read before another call
    // to the table library.
    return XiResultat == 1;
}

bool ExisteRelationClasseMatiere(uint32_t classe, uint32_t matiere)
{
    return SansChangerCourant(TableRelationClasseMatiere, [&] { return ChercherRelationClasseMatiere(classe, matiere); });
}

// False when the pair has no relation, and poids then keeps the value the caller gave it.
bool PoidsRelationClasseMatiere(uint32_t classe, uint32_t matiere, uint32_t& poids)
{
    TRelationClasseMatiere* h = RelationsClasseMatiereCourante();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    if (!ChercherRelationClasseMatiere(classe, matiere))
        return false;
    // Read while the relation found is still current: the guard restores the former one on return.
    poids = h->Poids;
    return true;
}

// ---- Edits --------------------------------------------------------------------------------------

void InitialiserRelationClasseMatiereCourante()
{
    // The general defaults come first; the weight of 1 set afterwards would otherwise be
    // overwritten by them.
    InitialiserCourant(TableRelationClasseMatiere);
    if (TRelationClasseMatiere* h = RelationsClasseMatiereCourante())
        h->Poids = 1;
}

bool AjouterRelationClasseMatiereCourante() { return AjouterCourant(TableRelationClasseMatiere); }

bool CreerRelationClasseMatiere(uint32_t classe, uint32_t matiere, uint32_t poids)
{
    // Both ends must be real and the pair new, so a second creation of the same pair answers false
    // and leaves the existing weight alone.
    if (!ClasseReelle(classe) || !MatiereReelle(matiere) || ExisteRelationClasseMatiere(classe, matiere))
        return false;
    return Creer(TableRelationClasseMatiere, [&](void* a) {
        TRelationClasseMatiere& r = *static_cast<TRelationClasseMatiere*>(a);
        r.Classe = classe;
        r.Matiere = matiere;
        r.Poids = poids;
    });
}

bool ModifierPoidsRelationClasseMatiereCourante(uint32_t poids)
{
    TRelationClasseMatiere* h = RelationsClasseMatiereCourante();
    // A record number of 0 means that no stored relation is current, so there is nothing to
    // change.
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return ModifierCourant(TableRelationClasseMatiere, 4, [&](void* a) { static_cast<TRelationClasseMatiere*>(a)->Poids = poids; });
}

bool SupprimerRelationClasseMatiereCourante(bool forcer) { return SupprimerCourant(TableRelationClasseMatiere, forcer); }

// Deletes with force and answers 0 whatever the outcome, so that a walk using it as its step
// carries on to the next relation.
int32_t RetirerRelationClasseMatiereCourante()
{
    SupprimerRelationClasseMatiereCourante(true);
    return 0;
}

bool SupprimerRelationsClasseMatiereDuTableau(TListeCardinaux& relations)
{
    // The scope lasts until the function returns and so covers the deletions of the whole list.
    // They are made without force.
    TreatmentScope traitement(Code(TableRelationClasseMatiere, 3, 1));
    return PourChaqueDuTableau(
        TableRelationClasseMatiere, relations, [] { return SupprimerRelationClasseMatiereCourante(false); });
}

// ---- Walks --------------------------------------------------------------------------------------

bool ParcourirMatieresDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    // While the routine runs, the subject of the visited relation is the current one of its table,
    // so the routine can read it directly. The routine answers true to stop the walk.
    return ParcourirValeur(TableRelationClasseMatiere, IndexClasseMatiere, MClasse, classe, [&] {
        void* m = Handle(TableMatiere);
        // The guard is optional because the subject table may be missing; the routine is then
        // called all the same. Being local to the visit, it restores the caller's subject after
        // each relation.
        std::optional<XiPositionGuard> garde;
        if (m) {
            garde.emplace(m);
            XiLireArticle(m, RelationsClasseMatiereCourante()->Matiere);
        }
        return routine();
    });
}

bool ParcourirClassesDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    // Mirror of ParcourirMatieresDeClasse: the other index is used, and it is the class that
    // becomes current during each visit.
    return ParcourirValeur(TableRelationClasseMatiere, IndexMatiereClasse, MMatiere, matiere, [&] {
        void* c = Handle(TableClasse);
        std::optional<XiPositionGuard> garde;
        if (c) {
            garde.emplace(c);
            XiLireArticle(c, RelationsClasseMatiereCourante()->Classe);
        }
        return routine();
    });
}

// ---- In step with the courses ----------------------------------------------------------------------

void CompleterRelationsClasseMatiere()
{
    InitialiserRelationClasseMatiereCourante();
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // The numbers of the courses are listed beforehand and each course is then read by its number;
    // one that cannot be read is skipped. The guard gives the caller's course back at the end.
    for (uint32_t n : NumerosDansIndex(TableDesCours(), 0))
        if (XiLireArticle(c, n))
            CompleterRelationsDuCoursCourant();
}

// True only when a relation was created: a course whose pairs all exist already answers false, as
// do number 0 and a course that cannot be read.
bool CompleterRelationsDuCours(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return false;
    XiPositionGuard garde(c);
    return XiLireArticle(c, cours) && CompleterRelationsDuCoursCourant();
}

// Adds what is lacking and never touches an existing weight. With subjects 4 and 7 and a relation
// already there for 4, only the pair with 7 is created, and the answer is true. A subject listed
// twice is created once, since the second pass finds the first one's relation.
bool CompleterMatieresDeClasse(uint32_t classe, const std::vector<uint32_t>& matieres)
{
    bool cree = false;
    for (uint32_t matiere : matieres)
        if (!ExisteRelationClasseMatiere(classe, matiere))
            cree = CreerRelationClasseMatiere(classe, matiere, 1) || cree;
    return cree;
}

bool RelationClasseMatiereJustifiee(uint32_t classe, uint32_t matiere)
{
    // A relation with a zero reference counts as justified, so the clean-ups leave it in place; a
    // zero class is caught by the check of the table instead.
    if (classe == 0 || matiere == 0)
        return true;
    if (CoursDonneMatiere(GenreRessource::Classe, classe, matiere))
        return true;
    // A subject taught to a part alone is enough to keep the class's relation. If class 5 has
    // parts 11 and 12 and only part 12 has a course in subject 3, the pair (5, 3) is justified.
    for (uint32_t partie : PartiesDeLaClasse(classe))
        if (CoursDonneMatiere(GenreRessource::Partie, partie, matiere))
            return true;
    return false;
}

bool SupprimerRelationsClasseMatiereInjustifiees()
{
    EtatUnite& u = EtatDeLUnite();
    u.supprimees = false;
    Parcourir(TableRelationClasseMatiere, IndexClasseMatiere, [&] {
        // A copy, not a pointer: the class is still needed after the deletion, when the table's
        // current record can no longer be relied on.
        const TRelationClasseMatiere r = *RelationsClasseMatiereCourante();
        // The deletion is not forced and may be refused; the class is remembered and the result
        // set only when it succeeded.
        if (!RelationClasseMatiereJustifiee(r.Classe, r.Matiere) && SupprimerRelationClasseMatiereCourante(false)) {
            CollecterClasse(r.Classe);
            u.supprimees = true;
        }
        return false;
    });
    return u.supprimees;
}

// Works in two stages for the classes given: the unjustified relations of all of them are listed
// first, then deleted together in one treatment. Numbers that match no class are skipped.
bool SupprimerRelationsClasseMatiereInjustifieesDesClasses(const std::vector<uint32_t>& classes)
{
    TListeCardinaux relations{};
    for (uint32_t classe : classes) {
        if (!ClasseExiste(classe))
            continue;
        const std::vector<uint32_t> injustifiees = RelationsInjustifiees(classe);
        for (uint32_t n : injustifiees)
            AjouterEnFinDeListe(n, relations);
        if (!injustifiees.empty())
            CollecterClasse(classe);
    }
    EtatDeLUnite().supprimees = SupprimerRelationsClasseMatiereDuTableau(relations);
    // The list's storage belongs to this function and is released by hand once the deletions are
    // done.
    LibererListeCardinaux(relations);
    return EtatDeLUnite().supprimees;
}

bool RelationsClasseMatiereSupprimees() { return EtatDeLUnite().supprimees; }

// Gives the list itself, not a copy: what the caller does to it acts on the later collections.
TListeCardinaux& ClassesDesRelationsSupprimees() { return EtatDeLUnite().classes; }

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierRelationsClasseMatiere(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(
        TableRelationClasseMatiere,
        [](bool repare, bool signale) {
            const auto tracer = [] { return TracerRelationClasseMatiereCourante(1); };
            const auto supprimer = [] { SupprimerRelationClasseMatiereCourante(true); };
            // The correction step is empty because nothing in the record tells which class was
            // meant; the deletion given last is the only remedy. When this test fails the subject
            // is not examined.
            if (!VerifierAvecReparation(
                    repare, signale, "NumeroClasse incorrect pour la relationClasseMatiere ",
                    "Correction impossible pour la relationClasseMatiere ", TesterClasse, [] {}, tracer, supprimer))
                return false;
            return VerifierAvecReparation(
                repare, signale, "NumeroMatiere incorrect pour la relationClasseMatiere ",
                "Correction impossible pour la relationClasseMatiere ", TesterMatiere, [] {}, tracer, supprimer);
        },
        reparer, signaler);
}

std::string TracerRelationClasseMatiereCourante(
    uint64_t champs, const std::string& suffixe, bool recursif, int32_t indentation)
{
    return TracerCourant(TableRelationClasseMatiere, champs, suffixe, recursif, false, indentation);
}

// ---- Old formats --------------------------------------------------------------------------------

void LireRelationsClasseMatiereBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    // The bases before 8.0.8 had no such block.
    if (VersionAnterieureA(v, 8, 0, 8, 0, 3))
        return;
    // Passing DispositionFlux12 itself is what makes ApresLectureRelationsClasseMatiere translate
    // the class and subject of each record read.
    LireBlocParVersion(TableRelationClasseMatiere, flux, nombre, ajouter, DispositionFlux12);
}
