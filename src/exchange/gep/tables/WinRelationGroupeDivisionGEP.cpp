/*
 * Holds two kinds of relation in one table: a GEP group with its divisions, and a whole division
 * with its parts. The flag EstGroupe says which table the GroupeGEP field points into, so it takes
 * part in the keys, the validity checks, the stream translation and the trace. Lookups first
 * gather record numbers through one of two indexes, from the container's side or from the
 * division's, and walks or deletions then work on that list. Other code reaches the parent, the
 * parts and a group's divisions through hooks installed at registration.
 */
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using namespace cadre;

namespace {

// The flag leads the key because GroupeGEP holds numbers from two tables: (1, 7) is group 7 and
// (0, 7) is division 7, and without the flag their relations would be mixed.
constexpr PartieCle CleGroupe[] = {
    {VOK_MEMBRE(TRelationGroupeDivisionGEP, EstGroupe), 1, ComparerOctet}, {VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), 4, ComparerCardinaux}};
// Serves the reverse question: (1, division) lists the groups a division is in, (0, division) the
// whole it is a part of.
constexpr PartieCle CleDivision[] = {
    {VOK_MEMBRE(TRelationGroupeDivisionGEP, EstGroupe), 1, ComparerOctet}, {VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP), 4, ComparerCardinaux}};
// The calls below name these by number: CleGroupe is index 3 and CleDivision index 4.
constexpr Index IndexRelationGroupeDivision[] = {{true, CleGroupe}, {false, CleDivision}};

// The group field is an Ident of one table or the other by the flag (LiensRelation).
constexpr Champ Champs16[] = {
    {0, 4, MembreIdent, 4}, {4, 1, VOK_MEMBRE(TRelationGroupeDivisionGEP, EstGroupe), 1}, {8, 4, VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP), 4, Conversion::IdentDiffere},
    {12, 4, VOK_REFERENCE(TRelationGroupeDivisionGEP, DivisionGEP, TableDivisionGEP, Abandonner)}};
constexpr Disposition DispositionsRelationGroupeDivision[] = {{16, Champs16}};
// The older stream form has no Ident, so the fields sit 4 bytes earlier: flag at 0, group at 4,
// division at 8. Both numbers are read as they are, being ranks that are translated after the
// read.
constexpr Champ Champs12RelationGroupeDivision[] = {{0, 1, VOK_MEMBRE(TRelationGroupeDivisionGEP, EstGroupe), 1}, {4, 4, VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP), 4}, {8, 4, VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), 4}};
constexpr Disposition DispositionFlux12{12, Champs12RelationGroupeDivision};

const TRelationGroupeDivisionGEP& Rv(const void* a) { return *static_cast<const TRelationGroupeDivisionGEP*>(a); }

// The same number can exist as a group and be missing as a division, so the flag must be read
// before the number is checked.
bool GroupeValide(const TRelationGroupeDivisionGEP& r)
{
    return r.EstGroupe != 0 ? GroupeGEPExiste(r.GroupeGEP) : DivisionGEPExiste(r.GroupeGEP);
}

// The group field names a group, or the whole division of a part (EstGroupe clear).
bool DUnGroupe(const TRelationGroupeDivisionGEP& r) { return r.EstGroupe != 0; }
constexpr Lien LiensRelation[] = {
    LienGroupeOuDivision<TRelationGroupeDivisionGEP, DUnGroupe>("GroupeGEP", VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP))};

// Old single streams hold ranks.
bool ApresLectureRelationGroupeDivision(void* article, const Disposition& lue)
{
    // The layout is recognised by its address, not its content, so an equal copy of
    // DispositionFlux12 would leave the ranks untranslated. For a stream record both translations
    // must succeed; the flag, already read, picks the table for the first.
    return &lue != &DispositionFlux12 ||
           (TraduireChoisi(LiensRelation[0], article) &&
            ChampTraduit(article, VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), TableDivisionGEP));
}

using MiroirGroupeDivision = MiroirGEP<TRelationGroupeDivisionGEP, "RelationGroupeDivisionGEP", "la">;
// The messages of the table's own check: the group field names a group or a whole division by the flag.
constexpr const char* GroupeIncorrect = MiroirGroupeDivision::Incorrect<"NumeroGroupe">;
constexpr const char* DivisionIncorrect = MiroirGroupeDivision::Incorrect<"NumeroDivision">;

// Only DivisionGEP is listed, as its table is fixed; GroupeGEP changes table with the flag and
// goes through LiensRelation.
constexpr ControleReference ReferencesRelationGroupeDivision[] = {{VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), &TableDivisionGEP, false, ""}};

constexpr ChampTrace TraceRelationGroupeDivision[] = {
    {"EstGroupe = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Rv(a).EstGroupe != 0); }},
    {"GroupeGEP = %d;", VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) {
         // The callback receives only the number, so the flag comes from the current relation: the
         // record being traced has to be the current one.
         const TRelationGroupeDivisionGEP* r = AccesRelationGroupeDivisionGEP::Courant();
         return r && r->EstGroupe != 0 ? IdentGroupeGEP(n) : IdentDivisionGEP(n);
     },
     [](uint32_t n, int32_t indentation) {
         const TRelationGroupeDivisionGEP* r = AccesRelationGroupeDivisionGEP::Courant();
         return r && r->EstGroupe != 0 ? TracerGroupeGEP(n, 1u << 3, "", indentation)
                                       : TracerDivisionGEP(n, (1u << 3) | (1u << 5), "", indentation);
     }},
    {"DivisionGEP = %d;", VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     [](uint32_t n) { return IdentDivisionGEP(n); },
     [](uint32_t n, int32_t indentation) { return TracerDivisionGEP(n, (1u << 3) | (1u << 5), "", indentation); }},
};

// The relations at (flag, first key part), in the order of the index, as record numbers.
std::vector<uint32_t> Relations(int32_t index, bool estGroupe, uint32_t valeur)
{
    // Reduced to exactly 1 or 0, since the flag is compared as a byte with the stored one.
    const uint8_t drapeau = estGroupe ? 1 : 0;
    // This must be the key part that follows the flag in the chosen index: the group for 3, the
    // division for 4.
    const uint16_t membre =
        index == 3 ? VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP) : VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP);
    // The first lambda fills the start of the key, the second tells which records still belong to
    // it. Relations(3, true, 7) sets the flag to 1 and GroupeGEP to 7, and keeps the records
    // holding both.
    return NumerosDeCle<TRelationGroupeDivisionGEP>(
        TableRelationGroupeDivisionGEP, index,
        [&](TRelationGroupeDivisionGEP& r) {
            r.EstGroupe = drapeau;
            Poser32(&r, membre, valeur);
        },
        [&](const TRelationGroupeDivisionGEP& r) { return r.EstGroupe == drapeau && Lire32(&r, membre) == valeur; });
}

// Each relation current, then the record of `cible` it names (by `membre`) current, and the routine.
bool ParcourirRelationGroupeDivision(const std::vector<uint32_t>& relations, const Table& cible, uint16_t membre,
               const std::function<bool()>& routine)
{
    return ParcourirLiens(TableRelationGroupeDivisionGEP, relations, membre, cible, routine);
}

std::vector<uint32_t> Numeros(const std::vector<uint32_t>& relations, uint16_t membre)
{
    return Champs32De(TableRelationGroupeDivisionGEP, relations, membre);
}

void SupprimerRelations(const std::vector<uint32_t>& relations)
{
    // Works on numbers gathered beforehand, so removing a relation doesn't disturb a walk of the
    // index.
    for (uint32_t n : relations)
        Supprimer(TableRelationGroupeDivisionGEP, n, true);
}

void InscrireCascadesRelationGroupeDivision()
{
    VOK_UNITE_INSCRITE();
    // A division leaves its groups, its parts and its whole; a group its divisions.
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::LiensGroupesGEP, [](uint32_t n) {
        SupprimerRelations(Relations(4, true, n));
        SupprimerRelations(Relations(4, false, n));
        // Here the division is the whole, and its number sits in GroupeGEP, hence index 3. Without
        // this pass its parts would keep a relation to a deleted division.
        SupprimerRelations(Relations(3, false, n));
    });
    // The flag keeps this to groups: relations of a whole division that has the same number as the
    // group stay.
    InscrireEtapeSuppression(TableGroupeGEP, RangSuppressionGroupeGEP::LiensDivisions,
                             [](uint32_t n) { SupprimerRelations(Relations(3, true, n)); });
}

void InstallerCrochetsRelationGroupeDivision()
{
    VOK_UNITE_INSCRITE();
    CrochetsDivisionsGEP& c = CrochetsDesDivisionsGEP();
    c.RattacheeADivisionParente = [](uint32_t division) { return DivisionGEPEntiereDe(division) != 0; };
    c.DivisionParente = DivisionGEPEntiereDe;
    // With the flag clear, the DivisionGEP fields found under a whole are its parts; the next hook
    // differs only by the flag, which makes them a group's divisions.
    c.PartiesDeDivision = [](uint32_t division) { return Numeros(Relations(3, false, division), VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP)); };
    c.DivisionsDuGroupeGEP = [](uint32_t groupe) { return Numeros(Relations(3, true, groupe), VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP)); };
}

} // namespace

// Merges take the destination's relation of the same key.
constinit const Table TableRelationGroupeDivisionGEP = MiroirGroupeDivision::Decrire(
    0x56, IndexRelationGroupeDivision, DispositionsRelationGroupeDivision, TraceRelationGroupeDivision,
    {
        .references = ReferencesRelationGroupeDivision,
        .liens = LiensRelation,
        .apresLecture = ApresLectureRelationGroupeDivision,
        .verifierCourant = VerifierRelationGroupeDivisionGEP,
    });

void InscrireTableRelationGroupeDivisionGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationGroupeDivisionGEP);
    InscrireCascadesRelationGroupeDivision();
    InstallerCrochetsRelationGroupeDivision();
}

bool ChercherRelationGroupeDivisionGEP(bool estGroupe, uint32_t groupe, uint32_t division)
{
    // All three parts of index 3's key are set, so the search is for one exact relation.
    return ChercherCle<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP, 3, [&](TRelationGroupeDivisionGEP& r) {
        r.EstGroupe = estGroupe ? 1 : 0;
        r.GroupeGEP = groupe;
        r.DivisionGEP = division;
    });
}

uint32_t DivisionGEPEntiereDe(uint32_t division)
{
    // 0 stands for "no whole": given for a division that is not a part, for a part without a
    // relation, and for one whose whole no longer exists.
    if (!PartieDivisionGEP(division))
        return 0;
    // Returns on the first pass, so only the first relation found is looked at.
    for (uint32_t entiere : Numeros(Relations(4, false, division), VOK_MEMBRE(TRelationGroupeDivisionGEP, GroupeGEP)))
        return DivisionGEPExiste(entiere) ? entiere : 0;
    return 0;
}

bool CreerRelationGroupeDivisionGEP(bool estGroupe, uint32_t groupe, uint32_t division)
{
    // Both ends are checked before anything is created. The flag decides where `groupe` must
    // exist, as in GroupeValide.
    const bool groupeValide = estGroupe ? GroupeGEPExiste(groupe) : DivisionGEPExiste(groupe);
    if (!groupeValide || !DivisionGEPExiste(division))
        return false;
    return AccesRelationGroupeDivisionGEP::Creer([&](TRelationGroupeDivisionGEP& r) {
        r.EstGroupe = estGroupe ? 1 : 0;
        r.GroupeGEP = groupe;
        r.DivisionGEP = division;
    });
}

bool SupprimerRelationGroupeDivisionGEPCourante(bool)
{
    return AccesRelationGroupeDivisionGEP::SupprimerLeCourant(true);
}

bool PourChaqueDivisionGEPDeGroupeGEP(uint32_t groupe, const std::function<bool()>& routine)
{
    return ParcourirRelationGroupeDivision(Relations(3, true, groupe), TableDivisionGEP, VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), routine);
}

std::vector<uint32_t> DivisionsGEPEntieresDeGroupeGEP(uint32_t groupe)
{
    std::vector<uint32_t> divisions;
    PourChaqueDivisionGEPDeGroupeGEP(groupe, [&] {
        // The walk has just made the division current, so its number is read from the table's
        // handle.
        void* h = cadre::Handle(TableDivisionGEP);
        uint32_t d = h != nullptr ? XiNumeroCourant(h) : 0;
        // A part is replaced by its whole, and one without a valid whole becomes 0 and is dropped.
        // For a group holding division 4 and parts 8 and 9 of 4, the result is 4 alone.
        if (PartieDivisionGEP(d))
            d = DivisionGEPEntiereDe(d);
        if (d != 0 && std::find(divisions.begin(), divisions.end(), d) == divisions.end())
            divisions.push_back(d);
        // False keeps the walk going to the last division.
        return false;
    });
    return divisions;
}

// Counts relations, not whole divisions: a group holding parts 8 and 9 of division 4 gives 2,
// where DivisionsGEPEntieresDeGroupeGEP gives one entry.
uint32_t NombreDivisionsGEPDeGroupeGEP(uint32_t groupe) { return uint32_t(Relations(3, true, groupe).size()); }

bool PourChaquePartieDeDivisionGEP(uint32_t division, const std::function<bool()>& routine)
{
    return ParcourirRelationGroupeDivision(Relations(3, false, division), TableDivisionGEP, VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP), routine);
}

bool PourChaqueDivisionGEPDuServiceGEPCourant(const std::function<bool()>& routine)
{
    TServiceGEP* s = Article<TServiceGEP>(TableServiceGEP);
    void* hd = Handle(TableDivisionGEP);
    if (!s || !hd || XiNumeroCourant(s) == 0)
        return false;
    // The reads below move the division table; its position is put back on leaving, whichever
    // return is taken.
    XiPositionGuard garde(hd);
    // The service is given to one division, read directly with no relation involved. If it can't
    // be read, the routine is not called and the answer is false.
    if (s->TypeGroupe == 0)
        return XiLireArticle(hd, s->GroupeOuDivision) && routine();
    // The list is complete before the first call, so a routine that moves the service table
    // doesn't change which divisions are visited.
    for (uint32_t division : Numeros(Relations(3, true, s->GroupeOuDivision), VOK_MEMBRE(TRelationGroupeDivisionGEP, DivisionGEP))) {
        const uint32_t entiere = DivisionGEPEntiereDe(division);
        // A part is shown as its whole, or as itself when it has none. Repeats are kept: parts 8
        // and 9 of division 4 run the routine twice on 4. A division that can't be read is passed
        // over.
        if (XiLireArticle(hd, entiere != 0 ? entiere : division) && routine())
            return true;
    }
    return false;
}

bool VerifierRelationGroupeDivisionGEP(bool reparer, bool signaler)
{
    // The group field is tested first, then the division. The tests hold the record by reference,
    // so they are only valid while it is.
    const auto tests = [](TRelationGroupeDivisionGEP& r) {
        const char* impossible = MiroirGroupeDivision::CorrectionImpossible;
        return std::to_array<TestArticle>({{GroupeIncorrect, impossible, [&r] { return GroupeValide(r); }},
                                           {DivisionIncorrect, impossible, [&r] { return DivisionGEPExiste(r.DivisionGEP); }}});
    };
    // The callback ignores the number it is given and deletes the current relation, so the
    // relation under check must still be current at that point.
    return AccesRelationGroupeDivisionGEP::VerifierLeCourant(
        reparer, signaler, tests, [](uint32_t) { SupprimerRelationGroupeDivisionGEPCourante(); });
}

void LireRelationsGroupeDivisionGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // DispositionFlux12 itself has to be given here, since the after-read step compares addresses
    // to know that the fields hold ranks.
    LireBlocParVersion(TableRelationGroupeDivisionGEP, flux, nombre, ajouter, DispositionFlux12);
}
