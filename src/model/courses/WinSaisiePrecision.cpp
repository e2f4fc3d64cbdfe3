/*
 * Stores the precision entries attached to a course's resource relations, one per relation and
 * group number, and describes their table to the frame: file layout, index, reference checks and
 * dump. Alternations and weightings are held as record numbers in memory and as Idents in the
 * file, with hooks converting on read and write. Setters and deletion act on the current entry, so
 * a search, a creation or a walk has to position the table first. InscrireTableSaisiePrecision
 * links the entries to the life of relations, alternations, partitions and subjects, so that
 * replacing or deleting one of these updates them.
 */
#include "model/courses/WinSaisiePrecision.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Alternances.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Partitions.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using TSaisie = TSaisiePrecision;

// Member offsets shared by the layout, index, dump and reference descriptions below, which address
// fields by position instead of by name. They follow the structure by themselves when a member
// moves.
constexpr uint16_t SRelation = offsetof(TSaisie, RelationCoursRessource), SGroupe = offsetof(TSaisie, NumeroGroupePrecision),
                   SDomaine = offsetof(TSaisie, DomainePrecise), SForme = offsetof(TSaisie, FormePrecision),
                   SPartition = offsetof(TSaisie, PartitionImposee), SPredefinie = offsetof(TSaisie, PartitionPredefinie),
                   SMatiere = offsetof(TSaisie, MatierePrecisee), SAlternance = offsetof(TSaisie, AlternancePrecisee),
                   SPonderation = offsetof(TSaisie, PonderationPrecisee), SNom = offsetof(TSaisie, NomGroupePrecision);
// Width of the group name in memory and in the file alike; the text helpers receive it as the
// limit of the field.
constexpr uint16_t LargeurNom = 256;

// Relation first, then group number, so the entries of one relation are neighbours in the index
// and come in ascending group order. The group is signed, hence the integer comparison.
constexpr PartieCle CleRelationGroupe[] = {{SRelation, 4, ComparerCardinaux}, {SGroupe, 4, ComparerEntiers}};
constexpr Index Index3[] = {{true, CleRelationGroupe}};
constexpr int32_t IndexRelationGroupe = 3;

// Alternations and weightings are not tables of the frame: their Idents stay as read, and are turned
// into record numbers once the record is read.
constexpr Champ ChampsSaisiePrecision[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, SRelation, 4, Conversion::Reference, &TableRelationCoursRessource, RegleReference::Abandonner},
    {8, 4, SGroupe, 4},
    {12, 1, SForme, 1},
    {16, 4, SPartition, 4, Conversion::Reference, &TablePartition, RegleReference::AbandonnerSiInconnue},
    {20, 4, SPredefinie, 4},
    {24, 4, SMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::AbandonnerSiInconnue},
    {28, 4, SAlternance, 4},
    {32, 4, SPonderation, 4},
    {36, 4, SDomaine, 4},
    {40, 2, uint16_t(SDomaine + 4), 2},
    {42, 1, uint16_t(SDomaine + 6), 1},
    {43, LargeurNom, SNom, LargeurNom, Conversion::Texte},
};
// The fields cover the record without gaps: the 7-byte week domain is split into 4, 2 and 1 bytes
// at 36, 40 and 42, and the name runs from 43 to 43 + 256 = 299.
constexpr Disposition DispositionsSaisiePrecision[] = {{TailleSaisiePrecisionFichier, ChampsSaisiePrecision}};

// Weightings live in the forecast, above this layer: reached through the course table's hooks.
uint32_t IdentPonderation(uint32_t p) { return ParCrochet(CrochetsExternesDeLaTableCours().IdentPonderation, p); }
uint32_t PonderationDIdent(uint32_t ident)
{
    return ParCrochet(CrochetsExternesDeLaTableCours().PonderationDIdent, ident);
}
// A weighting counts as existing when it has a non-zero Ident.
bool PonderationExisteSaisiePrecision(uint32_t p) { return IdentPonderation(p) != 0; }
// Gives 0 when the hook is not set; PonderationOk then accepts 0 as the default.
uint32_t PonderationDefaut()
{
    const auto& defaut = CrochetsExternesDeLaTableCours().PonderationParDefaut;
    return defaut ? defaut() : 0;
}
uint32_t AlternanceDefaut() { return AlternanceDIdent(IdentAlternanceParDefaut()); }

// Replaces the Idents just read by record numbers. An Ident of 0 means none and stays 0. A
// non-zero one that finds no record also becomes 0, but makes the function return false, so the
// two cases remain distinct for the caller.
bool ApresLectureSaisiePrecision(void* article, const Disposition&)
{
    auto* s = static_cast<TSaisie*>(article);
    const uint32_t alternance = s->AlternancePrecisee, ponderation = s->PonderationPrecisee;
    s->AlternancePrecisee = alternance != 0 ? AlternanceDIdent(alternance) : 0;
    s->PonderationPrecisee = ponderation != 0 ? PonderationDIdent(ponderation) : 0;
    return (alternance == 0 || s->AlternancePrecisee != 0) && (ponderation == 0 || s->PonderationPrecisee != 0);
}

// The reverse of ApresLectureSaisiePrecision: overwrites the record numbers already laid out with
// Idents. Offsets 28, 32 and 36 repeat those of ChampsSaisiePrecision and must change with them.
void ApresEcritureSaisiePrecision(const void* article, uint8_t* fichier)
{
    const auto* s = static_cast<const TSaisie*>(article);
    octets::PutU32(fichier + 28, s->AlternancePrecisee != 0 ? IdentDAlternance(s->AlternancePrecisee) : 0);
    octets::PutU32(fichier + 32, IdentPonderation(s->PonderationPrecisee));
    // Bits outside the full set of weeks are masked off before writing. The copy starts at 36 and
    // the name at 43, so the domain must stay 7 bytes long.
    const TypeDomaineHebdomadaire semaines = s->DomainePrecise & TypeDomaineHebdomadaire::Toutes();
    std::memcpy(fichier + 36, &semaines, sizeof semaines);
}

// Merges translate the alternation and the weighting the frame does not know.
bool PreparerFusion(void* article, const TypeTransfertBases&)
{
    auto* s = static_cast<TSaisie*>(article);
    // Translation works on copies, stored only once both have succeeded, so a refusal leaves the
    // entry as it was.
    uint32_t alternance = s->AlternancePrecisee, ponderation = s->PonderationPrecisee;
    if (alternance != 0 && !TraduireReference(alternance, "ALTERNANCE"))
        return false;
    if (ponderation != 0 && !TraduireReference(ponderation, "PONDERATION"))
        return false;
    s->AlternancePrecisee = alternance;
    s->PonderationPrecisee = ponderation;
    return true;
}

std::string TexteForme(const void* a)
{
    // All forms other than TeteOuSalle print the same word, so the dump does not tell them apart.
    return static_cast<const TSaisie*>(a)->FormePrecision != FormePrecision::TeteOuSalle ? "fpRessourceExclusive" : "";
}
std::string TexteDomaine(const void* a)
{
    return TMethodesDomaine::DomaineEnChaine(static_cast<const TSaisie*>(a)->DomainePrecise, 52);
}
// Fixes the field mask and the suffix so that the relation's dump fits the two-argument form a
// trace entry takes; TracerPartitionImposee does the same for partitions.
std::string TracerRelation(uint32_t relation, int32_t indentation)
{
    return TracerRelationCoursRessourceDeNumero(relation, 1, "", indentation);
}
std::string TracerPartitionImposee(uint32_t partition, int32_t indentation)
{
    return TracerPartition(partition, 1, "", indentation);
}

// References go through Ident functions, so a dump shows Idents, as the file does, and not the
// record numbers held in memory.
constexpr ChampTrace TraceSaisiePrecision[] = {
    {"RelationCoursRessource = %d;", SRelation, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentRelationCoursRessource, TracerRelation},
    {"FormePrecision = '%s';", SForme, 1, GenreTrace::Texte, TexteForme},
    {"Partition = %d;", SPartition, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentPartition,
     TracerPartitionImposee},
    {"PartitionPredefinie = '%d';", SPredefinie, 4, GenreTrace::Entier},
    {"DomainePrecise = '%s';", SDomaine, 7, GenreTrace::Texte, TexteDomaine},
    {"Matiere = %d;", SMatiere, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentMatiere},
    {"Alternance = %d;", SAlternance, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentDAlternance},
    {"Ponderation = %d;", SPonderation, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentPonderation},
};

TSaisie* HSaisiePrecision() { return Article<TSaisie>(TableSaisiePrecision); }

// The placeholder subject is accepted without looking it up, so resetting an entry to it is not
// refused. The two tests below treat their defaults the same way.
bool SubjectOk(uint32_t m) { return m == MatiereSansNom() || Existe(TableMatiere, m); }
bool AlternanceOk(uint32_t a) { return a == AlternanceDefaut() || AlternanceExiste(a); }
bool PonderationOk(uint32_t p) { return p == PonderationDefaut() || PonderationExisteSaisiePrecision(p); }

// A vanished relation has nothing to be repaired to: the second test fails and the entry goes.
constexpr ControleReference ReferencesSaisiePrecision[] = {
    {SRelation, &TableRelationCoursRessource, false, "NumeroRelationCoursRessource incorrect pour le SaisiePrecision ",
     nullptr, [] {}},
    {SPartition, &TablePartition, true, "NumeroPartitionImposee incorrect pour le SaisiePrecision "},
    {SMatiere, nullptr, false, "NumeroMatierePrecisee incorrect pour le SaisiePrecision ", SubjectOk,
     [] { ModifierMatierePrecisee(MatiereSansNom()); }},
    {SPonderation, nullptr, true, "NumeroPonderationPrecisee incorrect pour le SaisiePrecision ", PonderationOk,
     [] { ModifierPonderationPrecisee(PonderationDefaut()); }},
    {SAlternance, nullptr, true, "NumeroAlternancePrecisee incorrect pour le SaisiePrecision ", AlternanceOk,
     [] { ModifierAlternancePrecisee(AlternanceDefaut()); }},
};

// Changes one field of the current entry when the value is accepted.
template <class F>
bool ModifierSaisiePrecision(uint8_t variante, bool accepte, F changer)
{
    // A refused value returns before the frame is called, so the current entry stays untouched.
    if (!accepte)
        return false;
    return ModifierCourant(TableSaisiePrecision, variante, [&](void* a) { changer(*static_cast<TSaisie*>(a)); });
}

// The records of a field's value, in record order, each current in turn.
bool ParcourirChamp(uint16_t membre, uint32_t valeur, const TRoutineSaisie& routine)
{
    return ParcourirChamp32(TableSaisiePrecision, 0, membre, valeur, routine);
}

} // namespace

// Everything the frame needs to load, save, check, merge and dump the entries. Designated
// initialisers must follow the declaration order of the structure's members.
const Table TableSaisiePrecision{
    .nom = "WinSaisiePrecision",
    .module = 0x97,
    .tailleArticle = sizeof(TSaisiePrecision),
    .index = Index3,
    .dispositions = DispositionsSaisiePrecision,
    .libelle = "SaisiePrecision",
    .trace = TraceSaisiePrecision,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour le SaisiePrecision ",
    .references = ReferencesSaisiePrecision,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusion,
    .apresLecture = ApresLectureSaisiePrecision,
    .apresEcriture = ApresEcritureSaisiePrecision,
    .etat = EtatDe<TSaisiePrecision>,
};

void DeclarerTableSaisiePrecision(TNetBase& base)
{
    Declarer(TableSaisiePrecision, base);
}

TSaisiePrecision* SaisiePrecisionCourante() { return HSaisiePrecision(); }

// Starts from the structure's own defaults, then sets the subject, alternation and weighting to
// their default records instead of 0.
void InitialiserSaisiePrecision(TSaisiePrecision& s)
{
    s = TSaisiePrecision{};
    s.MatierePrecisee = MatiereSansNom();
    s.AlternancePrecisee = AlternanceDefaut();
    s.PonderationPrecisee = PonderationDefaut();
}

bool InsererSaisiePrecision() { return AjouterCourant(TableSaisiePrecision); }

// Builds the new entry directly in the table's handle, replacing what it showed. A relation that
// does not exist is refused before anything is overwritten.
bool CreerSaisiePrecision(uint32_t relation, int32_t groupe)
{
    TSaisie* h = HSaisiePrecision();
    if (!h || !RelationCoursRessourceExiste(relation))
        return false;
    return RunDataChange(Code(TableSaisiePrecision, 1), [&] {
        // Comes before the key is set, since it resets the whole record and would erase the
        // relation and group number.
        InitialiserSaisiePrecision(*h);
        h->RelationCoursRessource = relation;
        h->NumeroGroupePrecision = groupe;
        return InsererSaisiePrecision();
    });
}

// The key is written into the handle before the search, so the current record's contents change
// even when nothing is found. Callers must not rely on the entry they had before.
bool ChercherSaisiePrecision(uint32_t relation, int32_t groupe)
{
    TSaisie* h = HSaisiePrecision();
    if (!h || relation == 0)
        return false;
    h->RelationCoursRessource = relation;
    h->NumeroGroupePrecision = groupe;
    XiChercher(h, IndexRelationGroupe);
    // Both key fields are compared again, so the entry of another relation or group is not taken
    // for a match.
    return XiResultat == 1 && h->RelationCoursRessource == relation && h->NumeroGroupePrecision == groupe;
}

bool EnregistrerSaisiePrecision(const TSaisiePrecision& source)
{
    TSaisie* h = HSaisiePrecision();
    if (!h)
        return false;
    // A copy is needed because `source` may be the current record itself, which
    // ChercherSaisiePrecision writes into. The repairs that follow also leave the caller's entry
    // alone.
    TSaisie image = source;
    // A partition that no longer exists becomes 0, meaning none; the setter would refuse it
    // otherwise. Zero subjects, alternations and weightings become their defaults instead.
    if (image.PartitionImposee != 0 && !Existe(TablePartition, image.PartitionImposee))
        image.PartitionImposee = 0;
    if (image.MatierePrecisee == 0)
        image.MatierePrecisee = MatiereSansNom();
    if (image.AlternancePrecisee == 0)
        image.AlternancePrecisee = AlternanceDefaut();
    if (image.PonderationPrecisee == 0)
        image.PonderationPrecisee = PonderationDefaut();
    const std::string nom = LireTexte(&image, SNom, LargeurNom);
    if (!ChercherSaisiePrecision(image.RelationCoursRessource, image.NumeroGroupePrecision)) {
        if (!CreerSaisiePrecision(image.RelationCoursRessource, image.NumeroGroupePrecision))
            return false;
        // A new entry holds only its key and defaults, so each field is set in turn, and the first
        // refusal ends the chain with false.
        return ModifierFormePrecision(image.FormePrecision) && ModifierPartitionImposee(image.PartitionImposee) &&
               ModifierMatierePrecisee(image.MatierePrecisee) && ModifierAlternancePrecisee(image.AlternancePrecisee) &&
               ModifierPonderationPrecisee(image.PonderationPrecisee) &&
               ModifierPartitionPredefinie(image.PartitionPredefinie) && ModifierDomainePrecise(image.DomainePrecise) &&
               ModifierNomGroupePrecision(nom);
    }
    // The search succeeded, so `h` shows the stored entry. Only fields that differ are set, which
    // avoids recording changes that change nothing. A refused form ends the update before the
    // other fields are touched.
    if (h->FormePrecision != image.FormePrecision && !ModifierFormePrecision(image.FormePrecision))
        return false;
    if (h->PartitionImposee != image.PartitionImposee)
        ModifierPartitionImposee(image.PartitionImposee);
    if (h->MatierePrecisee != image.MatierePrecisee)
        ModifierMatierePrecisee(image.MatierePrecisee);
    if (h->AlternancePrecisee != image.AlternancePrecisee)
        ModifierAlternancePrecisee(image.AlternancePrecisee);
    if (h->PonderationPrecisee != image.PonderationPrecisee)
        ModifierPonderationPrecisee(image.PonderationPrecisee);
    if (h->PartitionPredefinie != image.PartitionPredefinie)
        ModifierPartitionPredefinie(image.PartitionPredefinie);
    if (h->DomainePrecise != image.DomainePrecise)
        ModifierDomainePrecise(image.DomainePrecise);
    if (LireTexte(h, SNom, LargeurNom) != nom)
        ModifierNomGroupePrecision(nom);
    return true;
}

bool SupprimerSaisiePrecisionCourante() { return SupprimerCourant(TableSaisiePrecision, true); }

bool SupprimerSaisiePrecision(uint32_t saisie)
{
    TSaisie* h = HSaisiePrecision();
    if (!h || saisie == 0)
        return false;
    XiPositionGuard garde(h);
    // The entry must be read first, as deletion takes the current one; if the read fails nothing
    // is deleted.
    return XiLireArticle(h, saisie) && SupprimerSaisiePrecisionCourante();
}

// ---- Setters ------------------------------------------------------------------------------------------

bool ModifierFormePrecision(uint8_t forme)
{
    // Forms are numbered from 0 and ClasseScindee is the highest accepted, so a new form beyond it
    // needs this bound moved.
    return ModifierSaisiePrecision(0x00, forme <= FormePrecision::ClasseScindee, [&](TSaisie& s) { s.FormePrecision = forme; });
}

bool ModifierPartitionImposee(uint32_t partition)
{
    // Here 0 is a real value, no partition, and passes without a lookup.
    return ModifierSaisiePrecision(0x02, partition == 0 || Existe(TablePartition, partition),
                    [&](TSaisie& s) { s.PartitionImposee = partition; });
}

bool ModifierMatierePrecisee(uint32_t matiere)
{
    return ModifierSaisiePrecision(0x04, SubjectOk(matiere), [&](TSaisie& s) { s.MatierePrecisee = matiere; });
}

bool ModifierAlternancePrecisee(uint32_t alternance)
{
    return ModifierSaisiePrecision(0x06, AlternanceOk(alternance), [&](TSaisie& s) { s.AlternancePrecisee = alternance; });
}

bool ModifierPonderationPrecisee(uint32_t ponderation)
{
    return ModifierSaisiePrecision(0x08, PonderationOk(ponderation), [&](TSaisie& s) { s.PonderationPrecisee = ponderation; });
}

bool ModifierNomGroupePrecision(std::string_view nom)
{
    return ModifierSaisiePrecision(0x0A, true, [&](TSaisie& s) { PoserTexte(&s, SNom, LargeurNom, nom); });
}

bool ModifierPartitionPredefinie(int32_t predefinie)
{
    return ModifierSaisiePrecision(0x0C, true, [&](TSaisie& s) { s.PartitionPredefinie = predefinie; });
}

bool ModifierDomainePrecise(const TypeDomaineHebdomadaire& semaines)
{
    return ModifierSaisiePrecision(0x0E, true, [&](TSaisie& s) { s.DomainePrecise = semaines; });
}

// ---- Walks ------------------------------------------------------------------------------------------

bool ParcourirSaisiesDeRelation(uint32_t relation, const TRoutineSaisie& routine)
{
    TSaisie* h = HSaisiePrecision();
    if (!h || relation == 0)
        return false;
    // Uses the index, so only this relation's entries are visited, by ascending group number. A
    // routine returning true ends the walk and makes it return true.
    return ParcourirValeur(TableSaisiePrecision, IndexRelationGroupe, SRelation, relation, routine);
}

bool ParcourirSaisiesDeRelationCourante(const TRoutineSaisie& routine)
{
    return ParcourirSaisiesDeRelation(RelationCourante(), routine);
}

bool ParcourirSaisiesDePartition(uint32_t partition, const TRoutineSaisie& routine)
{
    // 0 is refused because it means no partition and would match every entry without one.
    return partition != 0 && ParcourirChamp(SPartition, partition, routine);
}

bool ParcourirSaisiesDeMatiere(uint32_t matiere, const TRoutineSaisie& routine)
{
    return ParcourirChamp(SMatiere, matiere, routine);
}

bool ParcourirSaisiesDAlternance(uint32_t alternance, const TRoutineSaisie& routine)
{
    return ParcourirChamp(SAlternance, alternance, routine);
}

bool ParcourirSaisiesDePonderation(uint32_t ponderation, const TRoutineSaisie& routine)
{
    return ParcourirChamp(SPonderation, ponderation, routine);
}

bool ParcourirSaisiesDuCours(uint32_t cours, const TRoutineSaisie& routine, const TypeDomaineHebdomadaire& semaines)
{
    if (!HSaisiePrecision())
        return false;
    // Two nested walks: each relation of the course becomes current and its entries are visited.
    // When the routine returns true, the inner walk gives 1, which stops the outer one too, and
    // the result is true.
    return ParcourirRelationsDuCours(
               cours, [&] { return ParcourirSaisiesDeRelation(RelationCourante(), routine) ? 1 : 0; }, semaines) != 0;
}

void ListerSaisiesDuCours(uint32_t cours, std::vector<uint32_t>& liste, const TypeDomaineHebdomadaire& semaines)
{
    TSaisie* h = HSaisiePrecision();
    ParcourirSaisiesDuCours(
        cours,
        [&] {
            // Keeps the list sorted and without duplicates: with {3, 9}, entry 5 gives {3, 5, 9}
            // and entry 9 changes nothing. A list passed in with contents must already be
            // ascending, as the binary search requires it.
            const uint32_t n = XiNumeroCourant(h);
            auto it = std::lower_bound(liste.begin(), liste.end(), n);
            if (it == liste.end() || *it != n)
                liste.insert(it, n);
            return false;
        },
        semaines);
}

// Entries with groups 1, 2 and 2 give {1, 2}: comparing with the last number added is enough
// because equal numbers are neighbours.
std::vector<int32_t> NumerosGroupesDeRelation(uint32_t relation)
{
    std::vector<int32_t> groupes;
    TSaisie* h = HSaisiePrecision();
    ParcourirSaisiesDeRelation(relation, [&] {
        // Index order: the group numbers come ascending.
        if (groupes.empty() || groupes.back() != h->NumeroGroupePrecision)
            groupes.push_back(h->NumeroGroupePrecision);
        return false;
    });
    return groupes;
}

// ---- Check and dump ---------------------------------------------------------------------------------

bool VerifierTableSaisiePrecision(bool reparer, bool signaler)
{
    return Verifier(TableSaisiePrecision, reparer, signaler);
}

std::string TracerSaisiePrecisionCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                          bool recursif, bool idents)
{
    // The frame takes the indentation last, unlike this function; keep the order in mind when
    // adding an argument.
    return TracerCourant(TableSaisiePrecision, champs, suffixe, recursif, idents, indentation);
}

std::string TracerSaisiePrecision(uint32_t saisie, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                  bool recursif, bool idents)
{
    return Tracer(TableSaisiePrecision, saisie, champs, suffixe, recursif, idents, indentation);
}

void CopierSaisiesPrecision(uint32_t source, uint32_t copie)
{
    TSaisie* h = HSaisiePrecision();
    // Copying a relation onto itself is refused, as it would insert new entries under the very key
    // being walked.
    if (!h || source == 0 || copie == 0 || source == copie)
        return;
    XiPositionGuard garde(h);
    ParcourirSaisiesDeRelation(source, [h, copie] {
        // The entry being visited serves as the template: only its relation is replaced before it
        // is inserted as a new record, so the group number and all other fields carry over.
        h->RelationCoursRessource = copie;
        InsererSaisiePrecision();
        return false;
    });
}

void InscrireTableSaisiePrecision()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableSaisiePrecision.nom, DeclarerTableSaisiePrecision);
    // The entries of a deleted relation go with it.
    CrochetsDesRelationsCoursRessource().SupprimerSaisiesPrecisionDeRelation = [](uint32_t relation) {
        // Returning false after each deletion lets the walk go on to the relation's next entry.
        ParcourirSaisiesDeRelation(relation, [] {
            SupprimerSaisiePrecisionCourante();
            return false;
        });
    };
    // An alternation replaced (deleted) leaves the relations and the entries that name it its replacement.
    CrochetsDesEtatsCours().RemplacerAlternanceHorsCours = [](uint32_t alternance, uint32_t remplacement) {
        // With no alternation to replace, or one replaced by itself, there is nothing to change.
        if (alternance == 0 || alternance == remplacement)
            return;
        ParcourirRelationsDAlternance(alternance, [remplacement] {
            ModifierAlternanceRelationCourante(remplacement);
            return 0;
        });
        // The replacement passes through the setter's check, so it must exist or be the default
        // alternation; otherwise the entry keeps the old one.
        ParcourirSaisiesDAlternance(alternance, [remplacement] {
            ModifierAlternancePrecisee(remplacement);
            return false;
        });
    };
    // A deleted partition leaves its entries without one; a deleted subject leaves them the placeholder.
    InscrireEtapeSuppression(TablePartition, 2, [](uint32_t partition) {
        ParcourirSaisiesDePartition(partition, [] {
            ModifierPartitionImposee(0);
            return false;
        });
    });
    // The probe stops at the first entry found, since one is enough to report the partition as
    // used.
    InscrireSondeUtilisation(TablePartition, BitUtilisationPartition::Precisions, [](uint32_t partition) {
        return ParcourirSaisiesDePartition(partition, [] { return true; });
    });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::SaisiePrecision, [](uint32_t matiere) {
        // The placeholder subject is never reported as used here, although new entries name it by
        // default.
        return matiere != MatiereSansNom() && ParcourirSaisiesDeMatiere(matiere, [] { return true; });
    });
    // Entries survive the deletion of their subject; the setter accepts the placeholder without a
    // lookup, so the change is not refused for want of a record.
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::SaisiePrecision, [](uint32_t matiere) {
        ParcourirSaisiesDeMatiere(matiere, [] {
            ModifierMatierePrecisee(MatiereSansNom());
            return false;
        });
    });
}
