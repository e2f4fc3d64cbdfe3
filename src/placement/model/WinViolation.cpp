/*
 * Keeps two linked tables of the current base, the accepted violations and the courses taking part
 * in them, from file layout to checking, dumping and registration. Each table is worked through a
 * single handle holding its current record, so creation, change and deletion first fill or
 * position that handle, then act inside RunDataChange. Walks gather record numbers before calling
 * the routine, which lets a routine delete what it visits. One default violation, known by its key
 * alone, must be present whenever the violation table is not empty. Deleting a violation deletes
 * its relations first, and a fault found by either check under repair empties both tables.
 * References are record numbers in memory and Idents on file, converted on reading and writing.
 */
#include "placement/model/WinViolation.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;
using V = TViolation;

namespace {

// The table's state in each base, with the rebuild request of a base read from an older version.
struct EtatViolations : EtatTable {
    // Raised while a base is read and held until OublierDemandeReconstruction; it lives in the
    // table's state, so each base has its own.
    bool reconstruction = false;
};

// Offsets are taken from the start of the record, so a member of the key adds its offset within
// CleViolation to that of Cle.
constexpr uint16_t MCle = offsetof(V, Cle);
constexpr uint16_t MGenreViolation = MCle + offsetof(CleViolation, Genre);
constexpr uint16_t MRessourceViolation = MCle + offsetof(CleViolation, Ressource);
constexpr uint16_t MDiagnosticViolation = MCle + offsetof(CleViolation, Diagnostic);
constexpr uint16_t MContrainte = MCle + offsetof(CleViolation, ContrainteMatiere);

// Compares the whole key as one zone, so a member added to CleViolation counts for uniqueness at
// once. The default violation is looked up through this key too.
constexpr PartieCle CleEntiere[] = {{MCle, sizeof(CleViolation), ComparerZones}};
// Kind comes last, so the violations of one resource are neighbours and sorted by kind.
// ParcourirViolationsRessource relies on that to stop at the first record of another resource.
constexpr PartieCle CleRessource[] = {
    {MGenreViolation, 1, ComparerOctet}, {MRessourceViolation, 4, ComparerCardinaux}, {MDiagnosticViolation, 1, ComparerOctet}};
constexpr PartieCle CleDiagnostic[] = {{MDiagnosticViolation, 1, ComparerOctet}};
// Declared indexes are numbered from 3 in this order: the whole key is 3, the resource 4 and the
// kind 5. Reordering the entries would break the index constants used by the searches.
constexpr Index IndexViolation[] = {{true, CleEntiere}, {false, CleRessource}, {false, CleDiagnostic}};

// The counts are written one by one as little-endian words; the resource and the constraint are
// their Idents on file, turned into records after the reading.
constexpr auto ChampsViolation = [] {
    // 12 single fields plus one per week: three before the counts, two for the places and seven
    // for the key. The array size must follow any field added or removed.
    std::array<Champ, 12 + 52> c{};
    size_t i = 0;
    c[i++] = {0, 4, MembreIdent, 4};
    c[i++] = {4, 7, offsetof(V, DomaineViole), 7, Conversion::Octets};
    c[i++] = {11, 1092, offsetof(V, QuantiteHebdo), 1092, Conversion::Octets};
    // Week s lies at 1104 + 4 * s: the first count is at 1104 and the last, s = 51, at 1308, which
    // ends exactly where DebutDP starts at 1312.
    for (uint16_t s = 0; s < 52; ++s)
        c[i++] = {uint16_t(1104 + 4 * s), 4, uint16_t(offsetof(V, NbComplicesHebdo) + 4 * s), 4};
    c[i++] = {1312, 4, offsetof(V, DebutDP), 4};
    c[i++] = {1316, 4, offsetof(V, NombrePlacesDP), 4};
    // The key is written member by member because its file offsets leave gaps: the one-byte genre
    // at 1320 is followed by the resource at 1324, not 1321.
    c[i++] = {1320, 1, MGenreViolation, 1};
    c[i++] = {1324, 4, MRessourceViolation, 4};
    c[i++] = {1328, 1, MCle + offsetof(CleViolation, JourDebut), 1};
    c[i++] = {1329, 1, MCle + offsetof(CleViolation, JourFin), 1};
    c[i++] = {1330, 1, MCle + offsetof(CleViolation, Plage), 1};
    c[i++] = {1332, 1, MDiagnosticViolation, 1};
    c[i++] = {1336, 4, MContrainte, 4};
    return c;
}();
constexpr Disposition DispositionsViolation[] = {{TailleViolation, ChampsViolation}};

// Gives the table in which the key's Ressource is a record number. Groupe has none, so it gives
// null, as does any value outside the four cases; callers use that null to tell the two situations
// apart from a real resource.
const Table* TableDuGenreViole(uint8_t genre)
{
    switch (genre) {
    case GenreRessource::Professeur: return &TableProfesseur;
    case GenreRessource::Classe: return &TableClasse;
    case GenreRessource::Partie: return &TablePartieDeClasse;
    case GenreRessource::Salle: return &TableSalle;
    default: return nullptr;
    }
}

// Only these two genres can carry a subject constraint in the key; reading, writing and the check
// all use this test together with EstDiagnosticMatiere.
bool GenreDeClasse(uint8_t genre) { return genre == GenreRessource::Classe || genre == GenreRessource::Partie; }

// Every byte from the file is checked before it is used: genre, extent and kind out of their ranges
// drop the record, as does a resource or a constraint that is not in the base.
bool ApresLectureViolation(void* article, const Disposition&)
{
    // The key is corrected in place: on entry Ressource and ContrainteMatiere hold Idents from the
    // file, on a true return they hold record numbers of this base.
    CleViolation& c = static_cast<V*>(article)->Cle;
    if (c.Genre > GenreRessource::Salle || c.Plage > 5 || c.Diagnostic >= NombreTypesDiagnostic)
        return false;
    // A Groupe violation has no resource, so whatever the file holds becomes 0, except 0xFFFFFFFF,
    // which drops the record. The zero matters because the default violation is recognised by
    // comparing the whole key.
    if (c.Genre == GenreRessource::Groupe) {
        if (c.Ressource == 0xFFFFFFFFu)
            return false;
        c.Ressource = 0;
    } else {
        c.Ressource = NumeroDIdent(*TableDuGenreViole(c.Genre), c.Ressource);
        if (c.Ressource == 0)
            return false;
    }
    // The constraint is looked up only for a subject kind on a class or a part. In the other cases
    // it is set to 0, as a leftover value would make a different key and fail VerifierViolations.
    if (EstDiagnosticMatiere(c.Diagnostic) && GenreDeClasse(c.Genre)) {
        c.ContrainteMatiere = ContrainteMatiereDIdent(c.ContrainteMatiere);
        if (c.ContrainteMatiere == 0)
            return false;
    } else {
        c.ContrainteMatiere = 0;
    }
    return true;
}

// The reverse of ApresLectureViolation: puts Idents at 1324 and 1336, the offsets given in
// ChampsViolation, since record numbers mean nothing outside the open base. The same condition as
// in reading decides whether a constraint is written or 0.
void ApresEcritureViolation(const void* article, uint8_t* fichier)
{
    const CleViolation& c = static_cast<const V*>(article)->Cle;
    const Table* t = TableDuGenreViole(c.Genre);
    octets::PutU32(fichier + 1324, t ? IdentDe(*t, c.Ressource) : 0);
    octets::PutU32(fichier + 1336, EstDiagnosticMatiere(c.Diagnostic) && GenreDeClasse(c.Genre)
                                       ? IdentContrainteMatiere(c.ContrainteMatiere)
                                       : 0);
}

V* HViolation() { return HandleViolations(); }

const Table* TableDeLaRessourceViolation(const void* article) { return TableDuGenreViole(static_cast<const V*>(article)->Cle.Genre); }

// The table behind Ressource depends on the genre of each record, hence a function instead of a
// fixed target. The constraint always points to the same table and may be 0.
constexpr Lien LiensViolation[] = {
    {.nom = "Ressource", .membre = MRessourceViolation, .optionnelle = false, .cibleDe = TableDeLaRessourceViolation},
    {.nom = "ContrainteMatiere", .membre = MContrainte, .cible = &TableContrainteMatiereClasse}};

// Collects the numbers of a run of neighbouring records: seeks the start key, then goes forward
// while dedans accepts the key. It works only if dedans tests the leading members of the index,
// because the first refusal ends the walk.
std::vector<uint32_t> NumerosSur(int32_t index, const CleViolation& depart,
                                 const std::function<bool(const CleViolation&)>& dedans)
{
    std::vector<uint32_t> numeros;
    V* h = HViolation();
    if (!h)
        return numeros;
    // Taken before the buffer is cleared, since the clearing, the seek and the steps forward all
    // overwrite the caller's current record.
    XiPositionGuard garde(h);
    std::memset(static_cast<void*>(h), 0, sizeof(V));
    h->Cle = depart;
    XiChercher(h, index);
    // The seek may stop on a record with another key when the exact start is absent, so even the
    // first record goes through dedans before its number is kept.
    for (bool ok = XiResultat > 0; ok && dedans(h->Cle); ok = XiSuivant(h, index))
        numeros.push_back(XiNumeroCourant(h));
    return numeros;
}

int32_t VisiterViolation(const std::vector<uint32_t>& numeros, const TRoutineViolation& routine)
{
    return VisiterNumeros(TableViolation, numeros, routine);
}

// The violation at the cursor and its relations, under the deletion's code.
bool SupprimerAvecRelations(V* h, uint32_t n)
{
    // The relations go first, while n still names the violation they are found by. The routine
    // returns 0 so that the walk goes on to the next relation.
    ParcourirRelationsViolation(n, [](uint32_t) {
        SupprimerRelationViolationCoursCourante();
        return 0;
    });
    // Deletion acts on the current record, so n is read again here. If it can no longer be read
    // the result is false and nothing is deleted.
    return XiLireArticle(h, n) && XiSupprimer(h);
}

// Common path of the three modifications: refuses the default violation, lets changer edit the
// handle directly, then writes it. The variante only distinguishes the change codes: 1 for the
// quantities, 2 for the accomplice counts and 4 for the whole record.
bool ModifierSiPasDefaut(uint8_t variante, const std::function<void(V&)>& changer)
{
    V* h = HViolation();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return RunDataChange(Code(TableViolation, 2, variante), [&] {
        if (EstViolationParDefautCourante())
            return false;
        const uint32_t n = XiNumeroCourant(h);
        changer(*h);
        if (XiModifier(h))
            return true;
        // changer has already altered the handle, so after a refused write the stored record is
        // read back; otherwise the caller would go on seeing values that are not in the table.
        XiLireArticle(h, n);
        return false;
    });
}

} // namespace

// The etat entry must keep giving an EtatViolations, because the reconstruction functions below
// cast what Etat returns to that type without checking it.
const Table TableViolation{
    .nom = "VIOLATION",
    .module = 0x7A,
    .tailleArticle = sizeof(V),
    .index = IndexViolation,
    .dispositions = DispositionsViolation,
    .libelle = "Violation",
    .liens = LiensViolation,
    // Both tables answer a merge without copying anything: the manager rebuilds them.
    .passesFusion = 0,
    .apresLecture = ApresLectureViolation,
    .apresEcriture = ApresEcritureViolation,
    .etat = EtatDeUnite<EtatViolations>,
    .verifier = VerifierViolations,
};

// Two closed ranges of the kind enumeration, bounds included. The answer depends on the order of
// the enumerators: a kind inserted between two bounds becomes a subject kind and then needs a
// constraint on a class or a part.
bool EstDiagnosticMatiere(uint32_t d)
{
    return (d >= DiagSuccessionMatiere && d <= DiagMatieresIncompatiblesDeuxJours) ||
           (d >= DiagMaximumHoraireMatiereJourneeAB && d <= DiagMaximumHoraireMatiereMatinOuSoirQ);
}

// Only records the request; the tables are not touched. It does nothing when the table has no
// state, and ReconstructionDemandee then answers false.
void DemanderReconstruction()
{
    if (auto* e = static_cast<EtatViolations*>(Etat(TableViolation)))
        e->reconstruction = true;
}

bool ReconstructionDemandee()
{
    const auto* e = static_cast<const EtatViolations*>(Etat(TableViolation));
    return e && e->reconstruction;
}

void OublierDemandeReconstruction()
{
    if (auto* e = static_cast<EtatViolations*>(Etat(TableViolation)))
        e->reconstruction = false;
}

TViolation* HandleViolations() { return Article<V>(TableViolation); }

// The key that marks the default violation: genre Groupe, days 0 to 6, all other members 0.
// Changing any value here makes the default record already present in a base unrecognisable, and
// VerifierViolations then takes the table as faulty.
CleViolation CleViolationParDefaut()
{
    CleViolation c{};
    c.Genre = GenreRessource::Groupe;
    c.JourDebut = 0;
    c.JourFin = 6;
    return c;
}

void InitialiserArticleViolation(TViolation& v)
{
    std::memset(static_cast<void*>(&v), 0, sizeof(V));
    v.Cle = CleViolationParDefaut();
    v.DebutDP = -1;
}

// Builds the record in the shared handle and adds it, so the violation that was current is
// replaced there. The unique key index admits one such record per base.
bool CreerViolationParDefaut()
{
    V* h = HViolation();
    if (!h)
        return false;
    return RunDataChange(Code(TableViolation, 0), [&] {
        InitialiserArticleViolation(*h);
        return AjouterCourant(TableViolation);
    });
}

// Looks only at the key of the current record; weeks, quantities and places play no part in it.
bool EstViolationParDefautCourante()
{
    V* h = HViolation();
    const CleViolation defaut = CleViolationParDefaut();
    return h && std::memcmp(&h->Cle, &defaut, sizeof(CleViolation)) == 0;
}

// Gives the number of the default violation, or 0 when there is none, and leaves the caller's
// position as it was. Filling Cle is enough, as the index compares nothing else.
uint32_t ViolationParDefaut()
{
    V* h = HViolation();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    h->Cle = CleViolationParDefaut();
    XiChercher(h, IndexViolationCle);
    // Only 1 counts as found here; any other result could leave the handle on a neighbouring key.
    return XiResultat == 1 ? XiNumeroCourant(h) : 0;
}

// The new violation starts with zero weekly quantities and accomplice counts, filled afterwards by
// the two weekly modifiers. The references passed in must not point into the violation handle,
// which is cleared before they are copied.
bool CreerViolation(const CleViolation& cle, const TypeDomaineHebdomadaire& semaines, int32_t debutDP,
                    int32_t nombrePlacesDP)
{
    V* h = HViolation();
    if (!h)
        return false;
    // Groupe must come with resource 0, while a professor, class, part or room must exist in its
    // own table. Both tests run before the data change is opened, so a refusal leaves the handle
    // untouched.
    if (cle.Genre == GenreRessource::Groupe) {
        if (cle.Ressource != 0)
            return false;
    } else if (const Table* t = TableDuGenreViole(cle.Genre); t && !Existe(*t, cle.Ressource)) {
        return false;
    }
    return RunDataChange(Code(TableViolation, 1), [&] {
        InitialiserArticleViolation(*h);
        h->Cle = cle;
        h->DomaineViole = semaines;
        h->DebutDP = debutDP;
        h->NombrePlacesDP = nombrePlacesDP;
        return AjouterCourant(TableViolation);
    });
}

// Replaces the whole record except Position and Ident, which belong to the stored record: a
// violation built from scratch or copied from another one can be passed without breaking its
// identity.
bool ModifierViolationCourante(const TViolation& violation)
{
    return ModifierSiPasDefaut(4, [&](V& v) {
        const int32_t position = v.Position;
        const uint32_t ident = v.Ident;
        v = violation;
        v.Position = position;
        v.Ident = ident;
    });
}

// Copies 52 quantities over those of the current violation; the array reference in the signature
// makes the compiler refuse any other length.
bool ModifierQuantiteHebdoViolationCourante(const QuantiteViolation (&quantites)[52])
{
    return ModifierSiPasDefaut(1, [&](V& v) { std::memcpy(v.QuantiteHebdo, quantites, sizeof(v.QuantiteHebdo)); });
}

bool ModifierNbComplicesHebdoViolationCourante(const int32_t (&nombres)[52])
{
    return ModifierSiPasDefaut(2, [&](V& v) { std::memcpy(v.NbComplicesHebdo, nombres, sizeof(v.NbComplicesHebdo)); });
}

// With forcer false the default violation is refused; with true it goes like any other. The number
// is noted beforehand and read again inside the change, so the test and the deletion concern the
// same record.
bool SupprimerViolationCourante(bool forcer)
{
    V* h = HViolation();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t n = XiNumeroCourant(h);
    return RunDataChange(Code(TableViolation, 3), [&] {
        if (!XiLireArticle(h, n) || (!forcer && EstViolationParDefautCourante()))
            return false;
        return SupprimerAvecRelations(h, n);
    });
}

// Takes every violation, the default included, each with its relations. The table is then empty, a
// state that VerifierViolations accepts.
bool SupprimerToutesLesViolations()
{
    V* h = HViolation();
    return SupprimerChaque(TableViolation, [h](uint32_t n) { return SupprimerAvecRelations(h, n); });
}

// These convert between the record number, used by the other functions here, and the Ident, which
// is what files carry.
uint32_t IdentViolation(uint32_t violation) { return IdentDe(TableViolation, violation); }
uint32_t ViolationDIdent(uint32_t ident) { return NumeroDIdent(TableViolation, ident); }
bool ViolationExiste(uint32_t violation) { return Existe(TableViolation, violation); }
bool ExisteViolationDIdent(uint32_t ident) { return ExisteIdent(TableViolation, ident); }

// The numbers are listed in the order of the given index before the first call, so a routine may
// change or delete records without disturbing the walk.
int32_t ParcourirViolations(int32_t index, const TRoutineViolation& routine)
{
    if (!HViolation())
        return 0;
    return VisiterViolation(NumerosDansIndex(TableViolation, index), routine);
}

// The start key leaves the kind at 0, the lowest, so the seek lands before all the kinds of the
// resource. For class 12 it starts at (Classe, 12, 0), takes for instance kinds 3 and 7 of class
// 12, and stops at the first record of class 13.
int32_t ParcourirViolationsRessource(uint8_t genre, uint32_t ressource, const TRoutineViolation& routine)
{
    CleViolation depart{};
    depart.Genre = genre;
    depart.Ressource = ressource;
    return VisiterViolation(NumerosSur(IndexViolationRessource, depart,
                              [&](const CleViolation& c) { return c.Genre == genre && c.Ressource == ressource; }),
                   routine);
}

// Applies to the resource that is current in its own table. Groupe has no table and gives 0, as
// does a table without a current record.
int32_t ParcourirViolationsRessourceCourante(uint8_t genre, const TRoutineViolation& routine)
{
    const Table* t = TableDuGenreViole(genre);
    void* h = t ? Handle(*t) : nullptr;
    if (!h || XiNumeroCourant(h) == 0)
        return 0;
    return ParcourirViolationsRessource(genre, XiNumeroCourant(h), routine);
}

// No index holds the constraint, so this gathers all violations of the subject kinds, then filters
// them during the visit. The cost follows the number of subject violations, not the number of
// matches.
int32_t ParcourirViolationsContrainteMatiere(uint8_t genre, uint32_t contrainte, const TRoutineViolation& routine)
{
    if (contrainte == 0)
        return 0;
    std::vector<uint32_t> numeros;
    // By kind on index 5: only the subject kinds are read.
    for (uint8_t d = 0; d < NombreTypesDiagnostic; ++d) {
        if (!EstDiagnosticMatiere(d))
            continue;
        CleViolation depart{};
        depart.Diagnostic = d;
        for (uint32_t n : NumerosSur(IndexViolationDiagnostic, depart, [d](const CleViolation& c) { return c.Diagnostic == d; }))
            numeros.push_back(n);
    }
    return VisiterViolation(numeros, [&](uint32_t n) {
        const V* v = HViolation();
        // The visit has made the violation current, so its key is read straight from the handle. A
        // record of another genre or constraint answers 0, which lets the walk continue without
        // calling the routine.
        return v->Cle.Genre == genre && v->Cle.ContrainteMatiere == contrainte ? routine(n) : 0;
    });
}

int32_t ParcourirViolationsContrainteMatiereCourante(uint8_t genre, const TRoutineViolation& routine)
{
    TContrainteMatiereClasse* c = HandleContraintesMatieres();
    if (!GenreDeClasse(genre) || !c || XiNumeroCourant(c) == 0)
        return 0;
    return ParcourirViolationsContrainteMatiere(genre, XiNumeroCourant(c), routine);
}

// ---- Check -------------------------------------------------------------------------------------------

bool VerifierViolations(bool reparer, bool signaler)
{
    V* h = HViolation();
    if (!h)
        return true;
    // Without the default violation the table is valid only if it is empty. Otherwise nothing in
    // it is examined further: it is reported and, under repair, emptied as a whole.
    const uint32_t defaut = ViolationParDefaut();
    if (defaut == 0) {
        if (XiNombreArticles(h) == 0)
            return true;
        if (signaler)
            Signaler("Violation par défaut absente d'un xi violation non vide");
        if (reparer)
            SupprimerToutesLesViolations();
        return false;
    }
    bool echec = false;
    for (uint32_t n : NumerosDansIndex(TableViolation, 0)) {
        // The default violation is left out because it has neither a resource table nor relations
        // and would fail the tests below.
        if (n == defaut || !XiLireArticle(h, n))
            continue;
        const CleViolation c = h->Cle;
        const Table* t = TableDuGenreViole(c.Genre);
        // The tests form a chain, so each record gets one message at most, that of the first rule
        // it breaks.
        const char* message = nullptr;
        // In order: the resource must exist, which rules out Groupe for any record but the
        // default. A subject kind needs a class or part and an existing constraint, any other kind
        // needs 0. The weeks must be non-empty and lie within 1 to 52: the domain's 7 bytes hold
        // 56 bits, so a bit outside those weeks makes it differ from its masked copy. Lastly, at
        // least one relation must exist, shown by a walk whose routine answers 1.
        if (!t || !Existe(*t, c.Ressource) || c.Ressource == SansLibelle(*t))
            message = "Ressource référencée incorrecte pour violation ";
        else if (EstDiagnosticMatiere(c.Diagnostic) ? !GenreDeClasse(c.Genre) || !ContrainteMatiereExiste(c.ContrainteMatiere)
                                                    : c.ContrainteMatiere != 0)
            message = "Contrainte matière référencée incorrecte pour violation ";
        else if (const TypeDomaineHebdomadaire annee = h->DomaineViole & TypeDomaineHebdomadaire::DeA(1, 52);
                 h->DomaineViole.EstVide() || std::memcmp(annee.Octets, h->DomaineViole.Octets, 7) != 0)
            message = "Domaine violé incorrect pour violation ";
        else if (ParcourirRelationsViolation(n, [](uint32_t) { return 1; }) == 0)
            message = "Violation sans relations : ";
        if (!message)
            continue;
        echec = true;
        // 0x19 is 0x01 + 0x08 + 0x10: the record number, the text of the key and the violated
        // weeks.
        if (signaler)
            Signaler(message + TracerViolationCourante(0x19));
        // Each fault is mended by emptying both tables below.
        if (reparer)
            SupprimerAvecRelations(h, n);
    }
    if (echec && reparer)
        SupprimerToutesLesViolations();
    // Tells what was found, not what is left: after a repair the result is still false.
    return !echec;
}

// ---- Dump --------------------------------------------------------------------------------------------

std::string TracerViolationCourante(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    V* h = HViolation();
    std::string texte = Format("%*s", {std::max(indentation, 0), "Violation"});
    if (!h)
        return texte;
    texte += " :";
    if (champs & 0x01)
        texte += " " + Format("N°%d;", {int(XiNumeroCourant(h))});
    if (champs & 0x02)
        texte += " " + Format("Position = %8X;", {unsigned(h->Position)});
    if (champs & 0x04)
        texte += " " + Format("Ident = %d;", {int(h->Ident)});
    if (champs & 0x08) {
        // TexteViolation works on a descriptor, so one is made with only the key filled in.
        TDescripteurViolation d{};
        d.Cle = h->Cle;
        texte += " " + TexteViolation(d);
    }
    if (champs & 0x10)
        texte += " domaine violé " + TMethodesDomaine::DomaineEnChaine(h->DomaineViole, 52);
    if ((champs & 0x20) && h->DebutDP < InfosBase().NombrePlacesParSemaine)
        texte += " " + Format("[si DP entre %u et %u]",
                              {unsigned(h->DebutDP), unsigned(h->DebutDP + h->NombrePlacesDP - 1)});
    if (!suffixe.empty())
        texte += " " + suffixe;
    return texte;
}

// Dumps any violation by number and puts the caller's position back. Number 0 or an unreadable
// record gives the "inconnue" text instead of an empty string.
std::string TracerViolation(uint32_t violation, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    V* h = HViolation();
    if (h && violation != 0) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, violation))
            return TracerViolationCourante(champs, suffixe, indentation);
    }
    return Format("%*sViolation N°%d inconnue", {std::max(indentation, 0), "", int(violation)});
}

// ---- The courses of the violations ----------------------------------------------------------------


namespace {

constexpr uint16_t MCours = offsetof(TRelationViolationCours, Cours);
constexpr uint16_t MViolation = offsetof(TRelationViolationCours, Violation);
constexpr uint16_t MPere = offsetof(TRelationViolationCours, CoursPere);
// The accomplice sits inside the nested Reste, so two offsets add up. The structures are packed,
// which puts Reste right after the 7-byte domain at 27, hence the accomplice at 27 and its father
// at 31.
constexpr uint16_t MComplice = offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, CompliceEsclave);
constexpr uint16_t MPereComplice = offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, PereCompliceEsclave);

constexpr PartieCle CleViolation3[] = {{MViolation, 4, ComparerCardinaux}};
// Unique on all three members: a course may appear several times in one violation provided the
// accomplices differ, and having no accomplice, 0, counts as one value.
constexpr PartieCle CleViolationCours[] = {
    {MViolation, 4, ComparerCardinaux}, {MCours, 4, ComparerCardinaux}, {MComplice, 4, ComparerCardinaux}};
constexpr PartieCle CleCours[] = {{MCours, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr PartieCle CleComplice[] = {{MComplice, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr PartieCle ClePere[] = {{MPere, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
constexpr PartieCle ClePereComplice[] = {{MPereComplice, 4, ComparerCardinaux}, {MViolation, 4, ComparerCardinaux}};
// Numbered from 3 in this order, matching the constants 3 to 8 declared in the header; both lists
// must change together.
constexpr Index IndexRelationViolationCours[] = {{false, CleViolation3}, {true, CleViolationCours}, {false, CleCours},
                                   {false, CleComplice},   {false, ClePere},          {false, ClePereComplice}};

// A relation is dropped when its course or violation is not found. The accomplice follows a softer
// rule because 0 is legitimate there, so only an unknown one drops the record. The two fathers
// have no field, and the last field ends at 31 + 21 = 52, the declared record size.
constexpr Champ ChampsRelationViolationCours[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MCours, 4, Conversion::Reference, &TableCours, RegleReference::Abandonner},
    {8, 4, MViolation, 4, Conversion::Reference, &TableViolation, RegleReference::Abandonner},
    {12, 7, offsetof(TRelationViolationCours, DomaineVioleSiCoursAbsent), 7, Conversion::Octets},
    {20, 4, MComplice, 4, Conversion::Reference, &TableCours, RegleReference::AbandonnerSiInconnue},
    {24, 7, offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, DomaineContribution), 7, Conversion::Octets},
    {31, 21, offsetof(TRelationViolationCours, Reste) + offsetof(TResteRelationViolation, Contribution), 21, Conversion::Octets}};
constexpr Disposition DispositionsRelationViolationCours[] = {{TailleRelationViolationCours, ChampsRelationViolationCours}};

// The fathers are the course model's, never the file's.
bool ApresLectureRelationViolationCours(void* article, const Disposition&)
{
    TRelationViolationCours& r = *static_cast<TRelationViolationCours*>(article);
    // Both fathers are keys of indexes 7 and 8, so they must be set before the relation is used.
    // Without an accomplice its father stays 0, which VerifierRelationsViolationCours requires.
    r.CoursPere = PereDeCours(r.Cours);
    r.Reste.PereCompliceEsclave = r.Reste.CompliceEsclave ? PereDeCours(r.Reste.CompliceEsclave) : 0;
    return true;
}

TRelationViolationCours* HRelationViolationCours() { return HandleRelationsViolationCours(); }

// Only the fathers are declared here, since the other references carry their table in the field
// list. CoursPere is not optional because a course without a father is its own; the accomplice's
// father may be 0.
constexpr Lien LiensRelationViolationCours[] = {{.nom = "CoursPere", .membre = MPere, .optionnelle = false, .cible = &TableCours},
                                  {.nom = "PereCompliceEsclave", .membre = MPereComplice, .cible = &TableCours}};

// Lists the relations whose membre equals valeur. The membre must be the leading part of the given
// index, as MCours is for IndexRelationCours. The inner routine returns false to keep going, so
// all matches are collected.
std::vector<uint32_t> NumerosDeValeurViolation(int32_t index, uint16_t membre, uint32_t valeur)
{
    std::vector<uint32_t> numeros;
    ParcourirValeur(TableRelationViolationCours, index, membre, valeur, [&] {
        numeros.push_back(XiNumeroCourant(HRelationViolationCours()));
        return false;
    });
    return numeros;
}

int32_t VisiterRelationViolationCours(const std::vector<uint32_t>& numeros, const TRoutineRelationViolation& routine)
{
    return VisiterNumeros(TableRelationViolationCours, numeros, routine);
}

} // namespace

// Unlike the violations, no hook is needed on writing: the fields marked Reference name their
// tables and are converted by the field list itself.
const Table TableRelationViolationCours{
    .nom = "RELATIONVIOLATIONCOURS",
    .module = 0x7B,
    .tailleArticle = sizeof(TRelationViolationCours),
    .index = IndexRelationViolationCours,
    .dispositions = DispositionsRelationViolationCours,
    .libelle = "RelationViolationCours",
    .liens = LiensRelationViolationCours,
    .passesFusion = 0,
    .apresLecture = ApresLectureRelationViolationCours,
    .etat = EtatDe<TRelationViolationCours>,
    .verifier = VerifierRelationsViolationCours,
};

// With course 40 a son of 12, both 40 and 12 give 12, so a father and its sons share one value in
// the father index. A course that does not exist gives 0. Only one level is followed.
uint32_t PereDeCours(uint32_t cours)
{
    return SurArticle(TableCours, cours, uint32_t(0), [cours](void* a) {
        const uint32_t pere = static_cast<const TCours*>(a)->CoursPere;
        return pere != 0 ? pere : cours;
    });
}

TRelationViolationCours* HandleRelationsViolationCours() { return Article<TRelationViolationCours>(TableRelationViolationCours); }

void InitialiserRelationViolationCours(TRelationViolationCours& relation) { std::memset(static_cast<void*>(&relation), 0, sizeof(TRelationViolationCours)); }

// The course's father is computed here, but reste is copied as it stands: the caller must have
// filled PereCompliceEsclave, with 0 when there is no accomplice. The references must not point
// into the relation handle, which is cleared first.
bool CreerRelationViolationCours(uint32_t cours, uint32_t violation, const TypeDomaineHebdomadaire& semaines,
                                 const TResteRelationViolation& reste)
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h || !CoursExiste(cours) || !ViolationExiste(violation) ||
        (reste.CompliceEsclave != 0 && !CoursExiste(reste.CompliceEsclave)))
        return false;
    return RunDataChange(Code(TableRelationViolationCours, 1), [&] {
        InitialiserRelationViolationCours(*h);
        h->Cours = cours;
        h->Violation = violation;
        h->CoursPere = PereDeCours(cours);
        h->DomaineVioleSiCoursAbsent = semaines;
        h->Reste = reste;
        return AjouterCourant(TableRelationViolationCours);
    });
}

// Stores the fields as given apart from Position and Ident, so the fathers in relation must
// already agree with its courses. On a refused write the stored record is read back into the
// handle.
bool ModifierRelationViolationCoursCourante(const TRelationViolationCours& relation)
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    const uint32_t n = XiNumeroCourant(h);
    return RunDataChange(Code(TableRelationViolationCours, 2, 6), [&] {
        const int32_t position = h->Position;
        const uint32_t ident = h->Ident;
        *h = relation;
        h->Position = position;
        h->Ident = ident;
        if (XiModifier(h))
            return true;
        XiLireArticle(h, n);
        return false;
    });
}

// Removes the current relation alone. Its violation stays, and one left with no relation at all is
// a fault for VerifierViolations.
bool SupprimerRelationViolationCoursCourante()
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return RunDataChange(Code(TableRelationViolationCours, 3), [&] { return XiSupprimer(h); });
}

uint32_t NombreRelationsViolationCours() { return cadre::Nombre(TableRelationViolationCours); }

int32_t ParcourirRelationsCours(uint32_t cours, const TRoutineRelationViolation& routine)
{
    // 0 stands for "no accomplice" in the records, so without this test the second search would
    // return all the relations that have none.
    if (cours == 0)
        return 0;
    std::vector<uint32_t> numeros = NumerosDeValeurViolation(IndexRelationCours, MCours, cours);
    for (uint32_t n : NumerosDeValeurViolation(IndexRelationComplice, MComplice, cours))
        numeros.push_back(n);
    return VisiterRelationViolationCours(numeros, routine);
}

int32_t ParcourirRelationsViolation(uint32_t violation, const TRoutineRelationViolation& routine)
{
    if (violation == 0)
        return 0;
    // Index 4 starts with the violation, then sorts by course and accomplice, so the routine meets
    // the courses of a violation in ascending record number.
    return VisiterRelationViolationCours(NumerosDeValeurViolation(IndexRelationViolationCoursComplice, MViolation, violation), routine);
}

// With no current violation the number is 0, for which ParcourirRelationsViolation answers 0
// without visiting anything.
int32_t ParcourirRelationsViolationCourante(const TRoutineRelationViolation& routine)
{
    TViolation* v = HandleViolations();
    return v ? ParcourirRelationsViolation(XiNumeroCourant(v), routine) : 0;
}

// ---- Check -------------------------------------------------------------------------------------------

bool VerifierRelationsViolationCours(bool reparer, bool signaler)
{
    TRelationViolationCours* h = HRelationViolationCours();
    if (!h)
        return true;
    bool echec = false;
    const std::string impossible = "Correction impossible pour la relationViolationCours ";
    // The numbers are listed first because the loop may delete the record it is on.
    for (uint32_t n : NumerosDansIndex(TableRelationViolationCours, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        const TRelationViolationCours r = *h;
        // One bit per fault: 1 course missing, 2 wrong father, 4 accomplice missing, 8 wrong
        // father of the accomplice. A father is compared only when its course exists, so bits 1
        // and 2 exclude each other, as do 4 and 8.
        uint32_t drapeaux = 0;
        if (!CoursExiste(r.Cours))
            drapeaux |= 1;
        else if (r.CoursPere != PereDeCours(r.Cours))
            drapeaux |= 2;
        if (r.Reste.CompliceEsclave != 0 && !CoursExiste(r.Reste.CompliceEsclave))
            drapeaux |= 4;
        else if (r.Reste.CompliceEsclave != 0 ? r.Reste.PereCompliceEsclave != PereDeCours(r.Reste.CompliceEsclave)
                                              : r.Reste.PereCompliceEsclave != 0)
            drapeaux |= 8;
        if (drapeaux != 0) {
            echec = true;
            const std::string trace = TracerRelationViolationCoursCourante(1);
            if (signaler) {
                std::string noms;
                const char* champs[] = {"NumeroCours", " NumeroCoursPere", " NumeroCompliceEsclave",
                                        " NumeroPereCompliceEsclave"};
                // Bit i matches champs[i]: flags 6, or 2 + 4, name the course's father and the
                // accomplice.
                for (int i = 0; i < 4; ++i)
                    if (drapeaux >> i & 1)
                        noms += champs[i];
                Signaler("Numero(s) incorrect(s) pour la relationViolationCours, " + noms + " " + trace);
            }
            if (!reparer)
                continue;
            // 5 covers the two missing courses, which cannot be recomputed. Flags 10, or 2 + 8,
            // give 0 here and both fathers are set again; flags 6 give 4 and the relation is
            // deleted.
            if ((drapeaux & 5) == 0) {
                h->CoursPere = PereDeCours(r.Cours);
                h->Reste.PereCompliceEsclave = r.Reste.CompliceEsclave ? PereDeCours(r.Reste.CompliceEsclave) : 0;
                XiModifier(h);
            } else {
                if (signaler)
                    Signaler(impossible + trace);
                XiSupprimer(h);
                // The record is gone, so the violation test below must not run on it. A relation
                // mended in place does go on to that test.
                continue;
            }
        }
        // A relation must name an existing violation other than the default one, which takes no
        // courses.
        if (!ViolationExiste(r.Violation) || r.Violation == ViolationParDefaut()) {
            echec = true;
            const std::string trace = TracerRelationViolationCoursCourante(1);
            if (signaler)
                Signaler("NumeroViolation incorrect pour la relationViolationCours " + trace);
            if (reparer) {
                if (signaler)
                    Signaler(impossible + trace);
                // A relation whose violation is missing has to be deleted here: the emptying below
                // reaches relations through their violation and would leave this one behind.
                if (XiLireArticle(h, n))
                    XiSupprimer(h);
            }
        }
    }
    // A wrong father also counts as a fault, so under repair both tables end up empty even when
    // every relation could be mended.
    if (echec && reparer)
        SupprimerToutesLesViolations();
    return !echec;
}

// ---- Dump --------------------------------------------------------------------------------------------

std::string TracerRelationViolationCoursCourante(uint64_t champs, const std::string& suffixe, bool details,
                                                 int32_t indentation)
{
    TRelationViolationCours* h = HRelationViolationCours();
    std::string texte = Format("%*s", {std::max(indentation, 0), "RelationViolationCours"});
    // Without a handle or with no field asked for, only the name and the suffix are given, and
    // details is ignored.
    if (!h || champs == 0)
        return texte + (suffixe.empty() ? "" : " " + suffixe);
    const TRelationViolationCours r = *h;
    texte += " :";
    if (champs & 0x01)
        texte += " " + Format("N° %d;", {int(XiNumeroCourant(h))});
    if (champs & 0x02)
        texte += " " + Format("Position = %8X;", {unsigned(r.Position)});
    if (champs & 0x04)
        texte += " " + Format("Ident = %d;", {int(r.Ident)});
    // The father is shown only when it differs: course 12, its own father, prints "Cours 12;",
    // while course 40 under 12 prints "Cours 40 père 12;".
    auto avecPere = [](uint32_t cours, uint32_t pere) {
        return pere != cours ? Format(" père %u", {unsigned(pere)}) : std::string();
    };
    if (champs & 0x08)
        texte += " " + Format("Cours %u%s;", {unsigned(r.Cours), avecPere(r.Cours, r.CoursPere)});
    if ((champs & 0x10) && r.Reste.CompliceEsclave != 0)
        texte += " " + Format(" Esclave %u%s;", {unsigned(r.Reste.CompliceEsclave),
                                                 avecPere(r.Reste.CompliceEsclave, r.Reste.PereCompliceEsclave)});
    if (champs & 0x20)
        texte += " " + Format("Violation %d;", {int(r.Violation)});
    if (champs & 0x40)
        texte += " " + Format("domcontrib %s;", {TMethodesDomaine::DomaineEnChaine(r.Reste.DomaineContribution, 52)});
    if (champs & 0x80)
        texte += " " + Format("DomaineSiAbsent %s;", {TMethodesDomaine::DomaineEnChaine(r.DomaineVioleSiCoursAbsent, 52)});
    if (!suffixe.empty())
        texte += " " + suffixe;
    // Adds the course and then the whole violation on lines of their own, asking for an
    // indentation two wider than this one's.
    if (details) {
        const int32_t retrait = std::max(indentation, 0) + 2;
        texte += "\r\n" + TracerCours(r.Cours, 0x07, "", false, false, retrait);
        texte += "\r\n" + TracerViolation(r.Violation, ChampsViolationTous, "", retrait);
    }
    return texte;
}

// ---- Registration ------------------------------------------------------------------------------------

void InscrireTablesViolations()
{
    VOK_UNITE_INSCRITE();
    for (const Table* d : {&TableViolation, &TableRelationViolationCours}) {
        // The lambda copies the pointer d, which stays valid after the loop because both tables
        // are global.
        InscrireDeclarationTable(d->nom, [d](TNetBase& base) {
            Declarer(*d, base);
            TNetXi* t = base.ChercherTable(d->nom);
            if (!t)
                return;
            // Bases written before major version 12 kept the violations otherwise: they are dropped
            // and rebuilt by the manager.
            auto lire = t->SurLireArticle;
            // Only the violations table raises the request, although the old records of both
            // tables are refused; the rebuild it asks for covers the relations as well.
            const bool violations = d == &TableViolation;
            // Wraps the reader set by Declarer, so it must be installed after that call. Mode 2
            // goes to that reader whatever the version of the base.
            t->SurLireArticle = [lire, violations](void* b, void* h, uint32_t position, int32_t mode) {
                if (mode != 2 && EnteteBaseCourante().Majeure < 12) {
                    if (violations)
                        DemanderReconstruction();
                    return false;
                }
                return lire(b, h, position, mode);
            };
            // Reports the transfer as done without moving a record, in line with passesFusion
            // being 0 for both tables.
            t->SurTransfert = [](TNetXi&, TNetXi&, TypeTransfertBases&) { return true; };
        });
    }
    // A deleted resource takes its violations with it; a course taking part in one empties both tables,
    // which the manager rebuilds.
    auto supprimerDe = [](uint8_t genre) {
        // Returns a step bound to one genre, since a record number identifies a resource only
        // together with its table. The walk holds its numbers in advance, so deleting the current
        // violation at each call is fine.
        return [genre](uint32_t ressource) {
            ParcourirViolationsRessource(genre, ressource, [](uint32_t) {
                SupprimerViolationCourante(true);
                return 0;
            });
        };
    };
    // The routine's 1 makes the walk's result non-zero as soon as one violation exists, which
    // marks the resource as used.
    auto aDes = [](uint8_t genre) {
        return [genre](uint32_t ressource) {
            return ParcourirViolationsRessource(genre, ressource, [](uint32_t) { return 1; }) != 0;
        };
    };
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::Violations, supprimerDe(GenreRessource::Professeur));
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Violations, supprimerDe(GenreRessource::Classe));
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Violations,
                             supprimerDe(GenreRessource::Partie));
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::Violations, supprimerDe(GenreRessource::Salle));
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Violations, aDes(GenreRessource::Professeur));
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Violations, aDes(GenreRessource::Classe));
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::Violations, aDes(GenreRessource::Partie));
    // The room dependency is a mask while the probe takes a bit number, hence the count of
    // trailing zeros: a mask of 8 would give 3.
    InscrireSondeUtilisation(TableSalle, uint32_t(std::countr_zero(DependanceSalle::Violations)), aDes(GenreRessource::Salle));
    // One relation is enough, whether the course takes part itself or as accomplice. The routine
    // then returns 1 rather than 0, since the relations still listed have just been deleted.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Violations, [](uint32_t cours) {
        ParcourirRelationsCours(cours, [](uint32_t) {
            SupprimerToutesLesViolations();
            return 1;
        });
    });
    // The violations of the classes and parts naming a deleted subject-pair constraint.
    InscrireEtapeSuppression(TableContrainteMatiereClasse, 1, [](uint32_t contrainte) {
        // The walk filters on a single genre, so classes and parts take one pass each; the other
        // genres hold no constraint.
        for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie})
            ParcourirViolationsContrainteMatiere(genre, contrainte, [](uint32_t) {
                SupprimerViolationCourante(true);
                return 0;
            });
    });
}
