/*
 * Ties students to classes and to parts of classes, one record for each membership, and keeps what
 * depends on those ties in step. Assigning a student goes through checks, creation, then
 * compulsory links between the parts that now share the student; deleting a membership undoes this
 * in the opposite order, links first and record last. Searches, walks and deletions share the
 * table's single current record, so most of them hold a position guard or work from a list of
 * record numbers taken beforehand. Other units reach this one through the hooks, deletion steps
 * and probes filled in at registration, which must therefore run before they are used.
 */
#include "model/records/RelationsRessourceEleve.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RessourcesAnciennes.h"
#include "settings/InfosBase.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using namespace cadre;

// A static local is built on the first call, so a unit may fill a hook at registration whatever
// the order in which units are initialised. Callers here test a hook before calling it, since it
// may be empty.
CrochetsRelationsRessourceEleve& CrochetsDesRelationsRessourceEleve()
{
    static CrochetsRelationsRessourceEleve crochets;
    return crochets;
}

namespace {


// These two genres are the ones a membership may have. The value is stored in the record and on
// file, and it decides which table the resource number belongs to, so a number means nothing
// without its genre.
constexpr uint8_t GenreClasseRelationsRessourceEleve = 2, GenrePartieRelationsRessourceEleve = 3;

// Key of index 3. Genre and resource come first, so fixing those two lists the students of one
// resource; with the student added, the key designates one membership.
constexpr PartieCle CleRessourceRelationsRessourceEleve[] = {
    {VOK_MEMBRE(TRelationRessourceEleve, GenreRessource), 1, ComparerOctet}, {VOK_MEMBRE(TRelationRessourceEleve, Ressource), 4, ComparerCardinaux}, {VOK_MEMBRE(TRelationRessourceEleve, Eleve), 4, ComparerCardinaux}};
// Key of index 4. The same three fields with the student first, so that student and genre together
// select a student's classes or parts, in order of resource.
constexpr PartieCle CleEleve[] = {
    {VOK_MEMBRE(TRelationRessourceEleve, Eleve), 4, ComparerCardinaux}, {VOK_MEMBRE(TRelationRessourceEleve, GenreRessource), 1, ComparerOctet}, {VOK_MEMBRE(TRelationRessourceEleve, Ressource), 4, ComparerCardinaux}};
// Key of index 5, without the resource: it answers which class a student is in when the class is
// not known.
constexpr PartieCle CleGenreEleve[] = {{VOK_MEMBRE(TRelationRessourceEleve, GenreRessource), 1, ComparerOctet}, {VOK_MEMBRE(TRelationRessourceEleve, Eleve), 4, ComparerCardinaux}};
// The order matters: the searches below name these indexes by number, 3, 4 and 5 from left to
// right. Inserting or swapping an entry would send them to the wrong key.
constexpr Index IndexRelationsRessourceEleve[] = {{true, CleRessourceRelationsRessourceEleve}, {false, CleEleve}, {false, CleGenreEleve}};

// The resource is read as its Ident and looked up in the table of its genre (ApresLecture).
constexpr Champ Champs16[] = {{0, 4, MembreIdent, 4},
                              {4, 1, VOK_MEMBRE(TRelationRessourceEleve, GenreRessource), 1},
                              {8, 4, VOK_MEMBRE(TRelationRessourceEleve, Ressource), 4},
                              {12, 4, VOK_MEMBRE(TRelationRessourceEleve, Eleve), 4, Conversion::Reference, &TableEleve, RegleReference::Abandonner}};
constexpr Disposition DispositionsRelationsRessourceEleve[] = {{16, Champs16}};
// Old single streams: the genre, an older resource's number and a student's rank.
constexpr Champ Champs12[] = {{0, 1, VOK_MEMBRE(TRelationRessourceEleve, GenreRessource), 1}, {4, 4, VOK_MEMBRE(TRelationRessourceEleve, Ressource), 4}, {8, 4, VOK_MEMBRE(TRelationRessourceEleve, Eleve), 4}};
// ApresLectureRelationsRessourceEleve recognises an old stream by the address of this object, so
// it must be the one handed to the reader, not a copy. It holds no Ident, and its fields are read
// raw, without reference conversion.
constexpr Disposition DispositionFluxRelationsRessourceEleve{12, Champs12};

// The pointer is both the table's handle and the buffer of its current record: reading another
// membership changes the fields seen through it. Copy what is needed before any search.
TRelationRessourceEleve* RelationsRessourceEleveCourante() { return Article<TRelationRessourceEleve>(TableRelationRessourceEleve); }
const TRelationRessourceEleve& Rv(const void* a) { return *static_cast<const TRelationRessourceEleve*>(a); }

// The unnamed class and the unnamed part are placeholders that no student may join, so they are
// refused before existence is even asked. Any genre other than the two above is invalid.
bool RessourceValide(uint8_t genre, uint32_t ressource)
{
    if (genre == GenreClasseRelationsRessourceEleve)
        return ressource != ClasseSansNom() && ClasseExiste(ressource);
    if (genre == GenrePartieRelationsRessourceEleve)
        return ressource != PartieDeClasseSansNom() && PartieDeClasseExiste(ressource);
    return false;
}

// Turns what the file holds into record numbers and answers false for a membership whose genre,
// resource or student cannot be resolved. The classes, parts and students must already be loaded,
// as they are looked up here.
bool ApresLectureRelationsRessourceEleve(void* article, const Disposition& lue)
{
    TRelationRessourceEleve& r = *static_cast<TRelationRessourceEleve*>(article);
    // The genre is tested first because it chooses the table in which the resource is looked up.
    if (r.GenreRessource != GenreClasseRelationsRessourceEleve && r.GenreRessource != GenrePartieRelationsRessourceEleve)
        return false;
    if (&lue == &DispositionFluxRelationsRessourceEleve) {
        uint32_t ressource = r.Ressource;
        // The translation works on a local copy, and the record receives the new number once it is
        // known to designate a usable class or part.
        if (!TraduireRessourceAncienne(ressource, r.GenreRessource) || !RessourceValide(r.GenreRessource, ressource))
            return false;
        r.Ressource = ressource;
        // The old layout gives the student as a plain number, so it is translated here; in the
        // 16-byte layout the field's own reference conversion does it.
        return ChampTraduit(article, VOK_MEMBRE(TRelationRessourceEleve, Eleve), TableEleve);
    }
    // The field holds an Ident at this point and a record number afterwards. A lookup that finds
    // nothing gives 0, which the return value turns into a refusal.
    r.Ressource = r.GenreRessource == GenreClasseRelationsRessourceEleve ? ClasseDIdent(r.Ressource) : PartieDeClasseDIdent(r.Ressource);
    return r.Ressource != 0;
}

uint32_t IdentRessourceRelationsRessourceEleve(uint8_t genre, uint32_t ressource)
{
    return genre == GenreClasseRelationsRessourceEleve ? IdentClasse(ressource) : genre == GenrePartieRelationsRessourceEleve ? IdentPartieDeClasse(ressource) : 0;
}

// Counterpart of the lookup after reading. Byte 8 is the resource's place in Champs16, a field
// with no reference conversion because its table varies with the genre, so the Ident is written
// there in place of the record number.
void ApresEcritureRelationsRessourceEleve(const void* article, uint8_t* fichier)
{
    octets::PutU32(fichier + 8, IdentRessourceRelationsRessourceEleve(Rv(article).GenreRessource, Rv(article).Ressource));
}

// Renumbers both references during a merge. The resource is translated through the table named by
// its genre, so an unknown genre is refused first, and the student is translated only if the
// resource was.
bool PreparerFusionRelationsRessourceEleve(void* article, const TypeTransfertBases&)
{
    TRelationRessourceEleve& r = *static_cast<TRelationRessourceEleve*>(article);
    if (r.GenreRessource != GenreClasseRelationsRessourceEleve && r.GenreRessource != GenrePartieRelationsRessourceEleve)
        return false;
    const char* table = r.GenreRessource == GenreClasseRelationsRessourceEleve ? TableClasse.nom : TablePartieDeClasse.nom;
    return ChampTraduit(article, VOK_MEMBRE(TRelationRessourceEleve, Ressource), table) && ChampTraduit(article, VOK_MEMBRE(TRelationRessourceEleve, Eleve), TableEleve);
}

// The trace functions below receive nothing but the record, so the choice between Idents and
// record numbers reaches them through this flag. TracerRelationRessourceEleveCourante sets it for
// the length of one trace.
bool& IdentsEnTraceRelationsRessourceEleve()
{
    static bool idents = false;
    return idents;
}

constexpr ChampTrace TraceRelationsRessourceEleve[] = {
    {"GenreRessource = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return LibelleGenreRessource(Rv(a).GenreRessource); }},
    {"Ressource = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) {
         const TRelationRessourceEleve& r = Rv(a);
         // The cast prints the number as signed: a value of 2^31 or more would appear negative.
         return std::to_string(int32_t(IdentsEnTraceRelationsRessourceEleve() ? IdentRessourceRelationsRessourceEleve(r.GenreRessource, r.Ressource) : r.Ressource));
     }},
    {"Eleve = %d;", VOK_MEMBRE(TRelationRessourceEleve, Eleve), 4, GenreTrace::Reference, nullptr, &TableEleve},
};

// The record numbers of the memberships whose key on `index` starts with the given fields.
std::vector<uint32_t> Numeros(int32_t index, const std::function<void(TRelationRessourceEleve&)>& cle, const std::function<bool(const TRelationRessourceEleve&)>& garde)
{
    return NumerosDeCle<TRelationRessourceEleve>(TableRelationRessourceEleve, index, cle, garde);
}

// Fills the first two fields of index 3 and keeps the records that still match both, which leaves
// out the neighbouring resources. The result is a list of record numbers, so it stays usable while
// the current record moves.
std::vector<uint32_t> DeRessource(uint8_t genre, uint32_t ressource)
{
    return Numeros(
        3,
        [&](TRelationRessourceEleve& r) {
            r.GenreRessource = genre;
            r.Ressource = ressource;
        },
        [&](const TRelationRessourceEleve& r) { return r.GenreRessource == genre && r.Ressource == ressource; });
}

// Same method on index 4, with student and genre fixed. The genre cannot be left out: class 7 and
// part 7 are different resources with the same number.
std::vector<uint32_t> DeEleve(uint32_t eleve, uint8_t genre)
{
    return Numeros(
        4,
        [&](TRelationRessourceEleve& r) {
            r.Eleve = eleve;
            r.GenreRessource = genre;
        },
        [&](const TRelationRessourceEleve& r) { return r.Eleve == eleve && r.GenreRessource == genre; });
}

// Each membership current (with `autre` made current on the student or the resource), until the
// routine answers true; the membership's position kept.
bool VisiterRelationsRessourceEleve(const std::vector<uint32_t>& numeros, const std::function<void(const TRelationRessourceEleve&)>& autre,
             const std::function<bool()>& routine)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    // Without an open table the answer is false, the same as for a walk that no routine stopped.
    if (!r)
        return false;
    XiPositionGuard position(r);
    for (uint32_t n : numeros) {
        // The numbers were gathered before the walk, so the routine may delete memberships as it
        // goes; one that can no longer be read is passed over.
        if (!XiLireArticle(r, n))
            continue;
        autre(*r);
        if (routine())
            return true;
    }
    return false;
}

// Whether the two parts still go together once the student has left the first: only a student they
// shared counts, and they go apart when no other student is in both.
void EntretenirLien(uint32_t partie, uint32_t autre, uint32_t eleve, bool lien)
{
    {
        // The block limits the guard, so the current membership is back in place before the links
        // are touched. A student who is not in the other part changes nothing for the pair, hence
        // the early return.
        TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
        XiPositionGuard position(r);
        if (!ChercherRelationRessourceEleve(GenrePartieRelationsRessourceEleve, autre, eleve))
            return;
    }
    // The membership is still in the table at this point, which is why the departing student is
    // excluded by number. With students 1 and 2 in both parts, the departure of 1 leaves 2 and the
    // link stays as it is.
    if (PartiesPartagentAutreEleve(partie, autre, eleve))
        return;
    // Stays false when the link is not found. The flag is copied out inside the guard because the
    // links' current record is restored straight after.
    bool manuelle = false;
    if (void* h = Handle(TableRelationPartiesDeClasse)) {
        XiPositionGuard position(h);
        if (ChercherRelationPartiesDeClasse(partie, autre))
            manuelle = Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse)->CreationManuelle != 0;
    }
    // A link made by hand outlives its last shared student, but stops being compulsory; an
    // automatic one is deleted. With `lien` true, the manual link is deleted too.
    if (lien || !manuelle)
        DelierPartiesDeClasse(partie, autre);
    else
        ModifierObligatoirePartiesDeClasse(partie, autre, false);
}

// Gives the target table of the resource for one record, or null for an unknown genre, since a
// single column refers to two tables.
const Table* TableDeLaRessourceRelationsRessourceEleve(const void* article)
{
    const uint8_t genre = static_cast<const TRelationRessourceEleve*>(article)->GenreRessource;
    return genre == GenreClasseRelationsRessourceEleve || genre == GenrePartieRelationsRessourceEleve ? DescriptionDeGenreRessource(genre) : nullptr;
}

// The target is computed record by record through cibleDe instead of being fixed, and the
// reference is compulsory.
constexpr Lien LiensRelationsRessourceEleve[] = {
    {.nom = "Ressource", .membre = offsetof(TRelationRessourceEleve, Ressource), .optionnelle = false, .cibleDe = TableDeLaRessourceRelationsRessourceEleve}};

} // namespace

const Table TableRelationRessourceEleve{
    .nom = "RELATIONRESSOURCEELEVE",
    .module = 0x5A,
    .tailleArticle = sizeof(TRelationRessourceEleve),
    .index = IndexRelationsRessourceEleve,
    .dispositions = DispositionsRelationsRessourceEleve,
    // Merges find an existing membership on index 3.
    .membreCle = VOK_MEMBRE(TRelationRessourceEleve, GenreRessource),
    .largeurCle = 1,
    .libelle = "RelationRessourceEleve",
    .trace = TraceRelationsRessourceEleve,
    .champsIdentifiants = 1,
    .liens = LiensRelationsRessourceEleve,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionRelationsRessourceEleve,
    .apresLecture = ApresLectureRelationsRessourceEleve,
    .apresEcriture = ApresEcritureRelationsRessourceEleve,
    .etat = EtatDe<TRelationRessourceEleve>,
    .verifierCourant = VerifierRelationRessourceEleveCourante,
};

void InscrireTableRelationsRessourceEleve()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationRessourceEleve);
    // The links between parts belong to a lower layer that cannot call this one, so the count of
    // shared students is handed to it as a hook.
    CrochetsDesRelationsPartiesDeClasse().NombreDElevesCommuns = NombreDElevesCommunsAuxParties;
    CrochetsDuParcoursRessources().RessourcesDeEleve = [](uint8_t genre, uint32_t eleve,
                                                          const std::function<bool(uint32_t)>& routine) {
        void* relations = Handle(TableRelationRessourceEleve);
        if (!relations)
            return false;
        // Relies on the walk having made the membership current before calling the routine: the
        // resource is read from the buffer at that moment. The handle is the same pointer
        // throughout.
        const auto visiter = [&] { return routine(static_cast<const TRelationRessourceEleve*>(relations)->Ressource); };
        return genre == GenreRessource::Classe ? ParcourirClassesDeEleve(eleve, visiter)
                                               : ParcourirPartiesDeEleve(eleve, visiter);
    };
    // A class or a part that goes takes its memberships with it.
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Eleves, [](uint32_t classe) {
        // Deleting a class membership also deletes the student's memberships of parts. The routine
        // answers false so that the walk goes on to the next student; true would stop after the
        // first.
        ParcourirElevesDeClasse(classe, [] {
            SupprimerRelationRessourceEleveCourante(DrapeauSuppressionClasse(), false);
            return false;
        });
    });
    // Answering true at the first student is enough to show that the class is in use, without
    // visiting the others.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Eleves,
                             [](uint32_t classe) { return ParcourirElevesDeClasse(classe, [] { return true; }); });
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Eleves, [](uint32_t partie) {
        ParcourirElevesDePartie(partie, [] {
            SupprimerRelationRessourceEleveCourante(false, false);
            return false;
        });
    });
}

uint32_t TailleArticleRelationRessourceEleve(uint32_t nombre) { return nombre * uint32_t(sizeof(TRelationRessourceEleve)); }
uint32_t NombreDeRelationsRessourceEleve() { return Nombre(TableRelationRessourceEleve); }

// Searches the full key on index 3 and, when found, leaves that membership current, which the
// deletions below count on. Callers that must keep their place hold a guard around it.
bool ChercherRelationRessourceEleve(uint8_t genre, uint32_t ressource, uint32_t eleve)
{
    return ChercherCle<TRelationRessourceEleve>(TableRelationRessourceEleve, 3, [&](TRelationRessourceEleve& r) {
        // Clears the whole record first, so that no byte left from an earlier one takes part in
        // the search.
        std::memset(&r, 0, sizeof(TRelationRessourceEleve));
        r.GenreRessource = genre;
        r.Ressource = ressource;
        r.Eleve = eleve;
    });
}

// Makes the first match on index 5 current. For a class that is the student's class; for parts,
// where a student may have several, it is just the first in the index.
bool ChercherRelationParGenreEtEleve(uint8_t genre, uint32_t eleve)
{
    const std::vector<uint32_t> numeros = Numeros(
        5,
        [&](TRelationRessourceEleve& r) {
            r.GenreRessource = genre;
            r.Eleve = eleve;
        },
        [&](const TRelationRessourceEleve& r) { return r.GenreRessource == genre && r.Eleve == eleve; });
    return !numeros.empty() && XiLireArticle(RelationsRessourceEleveCourante(), numeros.front());
}

// Answers 0 for no student, no table or no class, so 0 can be compared or tested directly by
// callers.
uint32_t ClasseDeEleve(uint32_t eleve)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r || eleve == 0)
        return 0;
    XiPositionGuard position(r);
    // The class number is read before the guard's destructor runs, so it comes from the membership
    // just found and not from the record being restored.
    return ChercherRelationParGenreEtEleve(GenreClasseRelationsRessourceEleve, eleve) ? r->Ressource : 0;
}

uint32_t ClasseDeEleveCourant()
{
    void* e = Handle(TableEleve);
    return e ? ClasseDeEleve(XiNumeroCourant(e)) : 0;
}

bool EleveCourantAUneClasse() { return ClasseDeEleveCourant() != 0; }

// Takes the resource before the genre, the reverse of the search it calls. Both are integers, so
// swapped arguments would compile without a word.
bool EleveCourantMembreDeRessource(uint32_t ressource, uint8_t genre)
{
    void* e = Handle(TableEleve);
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!e || !r)
        return false;
    XiPositionGuard position(r);
    return ChercherRelationRessourceEleve(genre, ressource, XiNumeroCourant(e));
}

bool AjouterRelationRessourceEleve() { return AjouterCourant(TableRelationRessourceEleve); }

// Checks both ends, then creates the bare record. It neither removes an earlier class nor links
// the parts: AffecterEleveARessource does that around it.
bool CreerRelationRessourceEleve(uint32_t ressource, uint32_t eleve, uint8_t genre)
{
    if (!RessourceValide(genre, ressource) || !EleveExiste(eleve))
        return false;
    return Creer(TableRelationRessourceEleve, [&](void* a) {
        TRelationRessourceEleve& r = *static_cast<TRelationRessourceEleve*>(a);
        r.GenreRessource = genre;
        r.Ressource = ressource;
        r.Eleve = eleve;
    });
}

// Deletes the current membership after what depends on it. `conseil` is passed on to the hook that
// removes the student from the council, and `lien` lets manual links between parts be deleted as
// well. For a student in class 5 and parts 11 and 12, deleting the class membership removes 11,
// then 12, then calls the hook, and removes the class last.
bool SupprimerRelationRessourceEleveCourante(bool conseil, bool lien)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r)
        return false;
    const uint32_t numero = XiNumeroCourant(r);
    TreatmentScope traitement(Code(TableRelationRessourceEleve, 3));
    // Number 0 means that no record is current. Reading it again makes sure the buffer holds the
    // stored fields before they decide what else is deleted.
    if (numero == 0 || !XiLireArticle(r, numero))
        return false;
    // A copy is needed: the steps below read other memberships into the same buffer.
    const TRelationRessourceEleve relation = *r;
    if (relation.GenreRessource == GenreClasseRelationsRessourceEleve) {
        // Parts go first because a part membership requires the student to be in the part's class.
        // The recursion is one level deep, as these records are parts and take the other branch.
        VisiterRelationsRessourceEleve(DeEleve(relation.Eleve, GenrePartieRelationsRessourceEleve), [](const TRelationRessourceEleve&) {}, [&] {
            SupprimerRelationRessourceEleveCourante(conseil, lien);
            return false;
        });
        if (const auto& retirer = CrochetsDesRelationsRessourceEleve().RetirerEleveDuConseil)
            retirer(relation.Eleve, conseil);
    } else if (relation.GenreRessource == GenrePartieRelationsRessourceEleve) {
        // The loop runs over a returned list, so EntretenirLien may delete links during it. It
        // comes before the deletion of the membership, which must still exist for the shared
        // students to be judged.
        for (uint32_t autre : PartiesLieesA(relation.Ressource))
            EntretenirLien(relation.Ressource, autre, relation.Eleve, lien);
    }
    // The steps above may have moved the current record, so the membership is read again by
    // number; otherwise another one could be deleted.
    return XiLireArticle(r, numero) && SupprimerCourant(TableRelationRessourceEleve, true);
}

// Finds the membership, then deletes it as the current one; the order of the && ensures that
// nothing is deleted when the search fails. Manual links between parts are kept, since `lien` is
// false.
bool SupprimerRelationRessourceEleve(uint8_t genre, uint32_t ressource, uint32_t eleve, bool conseil)
{
    if (genre != GenreClasseRelationsRessourceEleve && genre != GenrePartieRelationsRessourceEleve)
        return false;
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r)
        return false;
    XiPositionGuard position(r);
    return ChercherRelationRessourceEleve(genre, ressource, eleve) && SupprimerRelationRessourceEleveCourante(conseil, false);
}

// Takes the student's parts away too, through the cascade of the class membership. Answers false
// for a student without a class, which callers may ignore.
bool RetirerEleveDeSaClasse(uint32_t eleve, bool conseil)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r)
        return false;
    XiPositionGuard position(r);
    return ChercherRelationParGenreEtEleve(GenreClasseRelationsRessourceEleve, eleve) && SupprimerRelationRessourceEleveCourante(conseil, false);
}

// The routine finds both the membership and its student current. The membership's position is
// restored at the end, but nothing here restores the student's. True means that the routine
// stopped the walk, not that students were found.
bool ParcourirElevesDeRessource(uint8_t genre, uint32_t ressource, const std::function<bool()>& routine)
{
    if (genre != GenreClasseRelationsRessourceEleve && genre != GenrePartieRelationsRessourceEleve)
        return false;
    return VisiterRelationsRessourceEleve(DeRessource(genre, ressource), [](const TRelationRessourceEleve& r) { Chercher(TableEleve, r.Eleve); }, routine);
}

bool ParcourirElevesDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    return ParcourirElevesDeRessource(GenreClasseRelationsRessourceEleve, classe, routine);
}

bool ParcourirElevesDePartie(uint32_t partie, const std::function<bool()>& routine)
{
    return ParcourirElevesDeRessource(GenrePartieRelationsRessourceEleve, partie, routine);
}

bool ParcourirClassesDeEleve(uint32_t eleve, const std::function<bool()>& routine)
{
    return VisiterRelationsRessourceEleve(DeEleve(eleve, GenreClasseRelationsRessourceEleve), [](const TRelationRessourceEleve& r) { Chercher(TableClasse, r.Ressource); }, routine);
}

bool ParcourirPartiesDeEleve(uint32_t eleve, const std::function<bool()>& routine)
{
    return VisiterRelationsRessourceEleve(DeEleve(eleve, GenrePartieRelationsRessourceEleve), [](const TRelationRessourceEleve& r) { Chercher(TablePartieDeClasse, r.Ressource); },
                   routine);
}

// Counts index entries without making any student current, so no position in the student table is
// disturbed.
uint32_t NombreDElevesDeRessource(uint8_t genre, uint32_t ressource)
{
    return uint32_t(DeRessource(genre, ressource).size());
}

uint32_t NombreDElevesDeClasse(uint32_t classe) { return NombreDElevesDeRessource(GenreClasseRelationsRessourceEleve, classe); }
uint32_t NombreDePartiesDeEleve(uint32_t eleve) { return uint32_t(DeEleve(eleve, GenrePartieRelationsRessourceEleve).size()); }

// Walks the second part and looks each of its students up in the first. With students 1, 2, 3 in
// one part and 2, 3, 4 in the other, the searches for 2 and 3 succeed and the result is 2. An
// empty first part answers 0 without a walk.
uint32_t NombreDElevesCommunsAuxParties(uint32_t partie1, uint32_t partie2)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r || NombreDElevesDeRessource(GenrePartieRelationsRessourceEleve, partie1) == 0)
        return 0;
    XiPositionGuard position(r);
    uint32_t communs = 0;
    for (uint32_t n : DeRessource(GenrePartieRelationsRessourceEleve, partie2))
        if (XiLireArticle(r, n)) {
            // The student is copied before the search, which uses the same buffer as `r`.
            const uint32_t eleve = r->Eleve;
            XiPositionGuard interieur(r);
            if (ChercherRelationRessourceEleve(GenrePartieRelationsRessourceEleve, partie1, eleve))
                ++communs;
        }
    return communs;
}

namespace {

// The student's classes then parts, as (genre, resource).
std::vector<std::pair<uint8_t, uint32_t>> AppartenancesDe(uint32_t eleve)
{
    std::vector<std::pair<uint8_t, uint32_t>> appartenances;
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r || eleve == 0)
        return appartenances;
    XiPositionGuard position(r);
    // The pairs are values, not record numbers, so callers can create or delete memberships while
    // going through them. Student 0 gives an empty list.
    for (uint8_t genre : {GenreClasseRelationsRessourceEleve, GenrePartieRelationsRessourceEleve})
        for (uint32_t n : DeEleve(eleve, genre))
            if (XiLireArticle(r, n))
                appartenances.emplace_back(uint8_t(r->GenreRessource), uint32_t(r->Ressource));
    return appartenances;
}

uint32_t EleveCourant()
{
    void* e = Handle(TableEleve);
    return e ? XiNumeroCourant(e) : 0;
}

} // namespace

// The routine answers false to go through the whole part. Each deletion also reviews the links of
// that part, where manual links stay but may cease to be compulsory.
void RetirerElevesDesParties(const TListeCardinaux& parties)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r)
        return;
    const bool conseil = InfosBase().GestionEleves;
    XiPositionGuard position(r);
    // Only the memberships of the parts: the students stay in their classes and their other parts.
    for (uint32_t i = 0; i < parties.Nombre; ++i)
        ParcourirElevesDePartie(parties.Elements[i], [conseil] {
            SupprimerRelationRessourceEleveCourante(conseil, false);
            return false;
        });
}

// Two parts conflict when one group contains both, or when the course hook reports simultaneous
// courses. A part never conflicts with itself.
bool PartieEnConflit(uint32_t candidate, uint32_t courante)
{
    if (candidate == courante)
        return false;
    void* g = Handle(groupes::TableGroupe);
    if (g) {
        XiPositionGuard position(g);
        // Goes through the groups of the candidate and asks of each current group whether the
        // other part is in it too; the first one found settles the matter.
        if (ParcourirGroupesDeComposante(GenrePartieRelationsRessourceEleve, candidate, [&] {
                return EstComposanteDuGroupe(XiNumeroCourant(g), GenrePartieRelationsRessourceEleve, courante);
            }))
            return true;
    }
    // Courses at the same time: the course model answers, above this layer.
    const auto& simultanes = CrochetsDesCoursRessources().PartiesAvecCoursSimultanes;
    // With no hook filled in, the groups alone decide and the answer is false here.
    return simultanes && simultanes(candidate, courante);
}

// The student must be in the part's class and have no other part in conflict with it. A part of
// class 6 is thus refused to a student of class 5 before any conflict is examined. Being in the
// part already is not a conflict.
bool PeutAffecterEleveAPartie(uint32_t partie, uint32_t eleve)
{
    if (ClasseDePartie(partie) != ClasseDeEleve(eleve))
        return false;
    for (auto [g, autre] : AppartenancesDe(eleve))
        if (g == GenrePartieRelationsRessourceEleve && autre != partie && PartieEnConflit(partie, autre))
            return false;
    return true;
}

// Stops at the first shared student other than `eleve`. With students 1 and 2 in the first part
// and 1 alone in the second, excluding 1 gives false and excluding 2 gives true.
bool PartiesPartagentAutreEleve(uint32_t partie1, uint32_t partie2, uint32_t eleve)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r)
        return false;
    for (uint32_t n : DeRessource(GenrePartieRelationsRessourceEleve, partie2)) {
        // 0 is the value obtained when the record cannot be read, hence the test for 0 on the next
        // line.
        const uint32_t e = SurArticle(TableRelationRessourceEleve, n, 0u, [](void* h) { return Rv(h).Eleve; });
        if (e != eleve && e != 0) {
            XiPositionGuard position(r);
            if (ChercherRelationRessourceEleve(GenrePartieRelationsRessourceEleve, partie1, e))
                return true;
        }
    }
    return false;
}

// Does the complete assignment: room is made or conditions are checked, the membership is created,
// the change is noted, then the links are brought up to date. False means that the requested
// membership was not created.
bool AffecterEleveARessource(uint32_t ressource, uint32_t eleve, uint8_t genre, bool avertir)
{
    if (genre == GenreClasseRelationsRessourceEleve) {
        // A student has one class at a time, so the former one is left first, with its parts. The
        // result is ignored because having had no class is normal.
        RetirerEleveDeSaClasse(eleve, InfosBase().GestionEleves);
    } else if (genre == GenrePartieRelationsRessourceEleve) {
        TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
        XiPositionGuard position(r);
        // A student without a class first joins the part's class, and keeps it when the part is refused.
        if (ClasseDeEleve(eleve) == 0 &&
            !AffecterEleveARessource(ClasseDePartie(ressource), eleve, GenreClasseRelationsRessourceEleve, true))
            return false;
        // Comes after the class has been joined, since the check compares the student's class with
        // that of the part.
        if (!PeutAffecterEleveAPartie(ressource, eleve)) {
            // `avertir` governs the message and nothing else; the refusal is the same without it.
            if (avertir)
                AfficherMessage(true,
                                TraduireCle("WinRelationRessourceEleveAffectationImpossible") + "\n" +
                                    TraduireCle("WinRelationRessourceElevePartiesOntCoursSimultanes"),
                                std::string(), true, 0, BoutonsMessage::OK, 3 /* information */);
            return false;
        }
    }
    if (!CreerRelationRessourceEleve(ressource, eleve, genre))
        return false;
    if (const auto& noter = CrochetsDesRelationsRessourceEleve().NoterModificationEleve)
        noter(eleve);
    if (genre == GenrePartieRelationsRessourceEleve) {
        // Two parts sharing a student may never be taught at the same time.
        const uint32_t classe = ClasseDePartie(ressource);
        // The memberships are read after the creation, so the new part is in the list and has to
        // be skipped. A student of parts 11 and 12 who joins 13 brings the links 13-11 and 13-12;
        // the pair 11-12 is not touched here.
        for (auto [g, autre] : AppartenancesDe(eleve))
            if (g == GenrePartieRelationsRessourceEleve && autre != ressource && ClasseDePartie(autre) == classe)
                LierPartiesObligatoirement(ressource, autre);
    }
    MarquerBaseModifiee();
    return true;
}

// A group reached through both the class and a part, or through two parts, appears once: the
// insertion keeps the list sorted and drops duplicates. The list is emptied first, even when there
// is no group table.
void ListerGroupesDeEleve(uint32_t eleve, TListeCardinaux& liste)
{
    ReinitialiserListeCardinaux(liste);
    void* g = Handle(groupes::TableGroupe);
    if (!g)
        return;
    for (auto [genre, ressource] : AppartenancesDe(eleve))
        ParcourirGroupesDeComposante(genre, ressource, [&] {
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(g), liste);
            return false;
        });
}

bool EleveDansGroupe(uint32_t eleve, uint32_t groupe)
{
    for (auto [genre, ressource] : AppartenancesDe(eleve))
        if (EstComposanteDuGroupe(groupe, genre, ressource))
            return true;
    return false;
}

bool EleveCourantDansUnGroupe()
{
    for (auto [genre, ressource] : AppartenancesDe(EleveCourant()))
        if (EstComposanteDUnGroupe(genre, ressource))
            return true;
    return false;
}

// With no current student the list of memberships is empty, so this answers true.
bool EleveCourantSansGroupe() { return !EleveCourantDansUnGroupe(); }

// The groups are listed before the first call, so the routine is called once per group and may
// move the membership table. A group that can no longer be found is passed over, and the loop
// leaves through its condition so that the list is released on every path.
bool ParcourirGroupesDeEleve(uint32_t eleve, const std::function<bool()>& routine)
{
    TListeCardinaux liste;
    ListerGroupesDeEleve(eleve, liste);
    bool resultat = false;
    for (uint32_t i = 0; i < liste.Nombre && !resultat; ++i)
        resultat = Chercher(groupes::TableGroupe, liste.Elements[i]) && routine();
    LibererListeCardinaux(liste);
    return resultat;
}

uint32_t NombreDeGroupesDeEleve(uint32_t eleve)
{
    TListeCardinaux liste;
    ListerGroupesDeEleve(eleve, liste);
    const uint32_t nombre = liste.Nombre;
    LibererListeCardinaux(liste);
    return nombre;
}

uint32_t NombreDeGroupesDeEleveCourant() { return NombreDeGroupesDeEleve(EleveCourant()); }

// Goes from the group to its components, then to their students. A student belonging to two
// components is visited once for each, so a routine that counts must allow for it. True from the
// routine ends both walks.
bool ParcourirElevesDeGroupe(uint32_t groupe, const std::function<bool()>& routine)
{
    return ParcourirComposantesDuGroupe(
        groupe, [&](const TVisiteRessource& visite) { return ParcourirElevesDeRessource(visite.Genre, visite.Ressource, routine); },
        nullptr);
}

void LireRelationsRessourceEleveFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The layout object itself is handed over, which lets the step after reading recognise the old
    // stream by its address.
    LireBlocParVersion(TableRelationRessourceEleve, flux, nombre, ajouter, DispositionFluxRelationsRessourceEleve);
}

// Answers true when the membership passes the tests, or when there is no table to test. It stops
// at the first failure and answers false even if the record has then been repaired or deleted.
bool VerifierRelationRessourceEleveCourante(bool reparer, bool signaler)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    if (!r)
        return true;
    struct Test {
        const char* message;
        const char* impossible;
        bool (*valide)(const TRelationRessourceEleve&);
    };
    // The order counts: the genre must be known before the resource is tested, and the resource
    // and student must exist before their classes are compared. The last test rejects, for
    // example, a part of class 5 held by a student of class 6.
    static const Test tests[] = {
        {"GenreRessource incorrect pour la RelationRessourceEleve ",
         "Correction impossible pour la RelationRessourceEleve ",
         [](const TRelationRessourceEleve& x) { return x.GenreRessource == GenreClasseRelationsRessourceEleve || x.GenreRessource == GenrePartieRelationsRessourceEleve; }},
        {"NumeroRessource incorrect pour la relationRessourceEleve ",
         "Correction impossible pour la relationRessourceEleve ",
         [](const TRelationRessourceEleve& x) { return RessourceValide(x.GenreRessource, x.Ressource); }},
        {"NumeroEleve incorrect pour la relationRessourceEleve ",
         "Correction impossible pour la relationRessourceEleve ", [](const TRelationRessourceEleve& x) { return EleveExiste(x.Eleve); }},
        {"PartieDeClasse incorrect pour la relationRessourceEleve ",
         "Correction impossible pour la relationRessourceEleve ",
         [](const TRelationRessourceEleve& x) { return x.GenreRessource != GenrePartieRelationsRessourceEleve || ClasseDePartie(x.Ressource) == ClasseDeEleve(x.Eleve); }},
    };
    for (const Test& t : tests) {
        if (t.valide(*r))
            continue;
        // The correction routine is empty, so what can be done is the deletion passed last. Its
        // two true flags also remove manual links that lose their last shared student.
        VerifierAvecReparation(
            reparer, signaler, t.message, t.impossible, [&] { return t.valide(*RelationsRessourceEleveCourante()); }, [] {},
            [] { return TracerRelationRessourceEleveCourante(1); },
            [] { SupprimerRelationRessourceEleveCourante(true, true); });
        return false;
    }
    return true;
}

std::string TracerRelationRessourceEleveCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                 bool recursif, bool idents)
{
    TRelationRessourceEleve* r = RelationsRessourceEleveCourante();
    bool& drapeau = IdentsEnTraceRelationsRessourceEleve();
    const bool avant = drapeau;
    // The former value is saved and put back after the trace, so that a trace with other settings
    // is not affected by this one.
    drapeau = idents;
    // Recursion is turned off in the general trace and done below instead, because the resource is
    // traced by a different function for each genre.
    std::string texte = cadre::TracerCourant(TableRelationRessourceEleve, champs, suffixe, false, idents, indentation);
    drapeau = avant;
    if (!r || !recursif)
        return texte;
    // Bits 4 and 5 of `champs` stand for the resource and the student: 48, that is 16 + 32, asks
    // for both. Each nested trace is indented by two more than this one.
    if (champs >> 4 & 1)
        texte += "\r\n" + (r->GenreRessource == GenreClasseRelationsRessourceEleve
                               ? TracerClasse(r->Ressource, uint64_t(1) << 3, "", true, idents, indentation + 2)
                               : TracerPartieDeClasse(r->Ressource, uint64_t(1) << 3, "", indentation + 2, true, idents));
    if (champs >> 5 & 1)
        texte += "\r\n" + TracerEleve(r->Eleve, 0, "", indentation + 2, true, idents);
    return texte;
}

