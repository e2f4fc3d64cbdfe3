/*
 * Keeps the forecast structures: records with an eight-field key that join a level, a subject, a
 * sub-subject, a discipline and a weighting to a duration and to counts of classes and groups.
 * Constant tables describe the key, the file layouts, the references and the trace, and the
 * generic table engine reads them through TableStructurePRV. InscrireTableStructurePRV must run
 * first: it declares the table and hooks it to deletions, conversions and the class list. Most
 * functions then work on the engine's current record, which walks and lookups move. Slots and
 * subject-MEF links live elsewhere, and the checks compare them with each structure's counts.
 */
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/structures/LiensStructureMatiereMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/base/Version.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace structures_prv {}
using namespace structures_prv;

namespace structures_prv {
namespace {

using TStr = TStructurePRV;
// A member's offset cut to 16 bits, the form in which keys, layouts, trace entries and walks name
// a field. A member moved in the record therefore moves in all of them at the next build.
#define MEMBRE(champ) uint16_t(offsetof(TStr, champ))
constexpr uint16_t SNiveau = MEMBRE(Niveau), SMatiere = MEMBRE(Matiere), SSousMatiere = MEMBRE(SousMatiere),
                   SDiscipline = MEMBRE(Discipline), SPonderation = MEMBRE(Ponderation), SDuree = MEMBRE(DureeMEF),
                   SEffectif = MEMBRE(EffectifReel), SClasses = MEMBRE(NombreClasses),
                   SGroupes = MEMBRE(NombreGroupes), SGenre = MEMBRE(GenreDuree), SModalite = MEMBRE(Modalite);
// A 50-byte record holding a double can only come from a packed struct, as alignment would round
// the size up. The build stops here if the packing is lost or if a member is added or moved ahead
// of the bytes at 48 and 49.
static_assert(sizeof(TStr) == 50 && SDuree == 28 && SGenre == 48 && SModalite == 49);

// The numbers under which the engine knows the two indexes of IndexesStructure: 3 for the first
// entry, 4 for the second. They follow the order of that array, so an entry inserted or moved
// there changes them.
constexpr int32_t IndexParCle = 3;
constexpr int32_t IndexParMatiere = 4;
// After the course, course-resource, precision and subject-MEF relation steps.
constexpr int32_t RangSuppressionPonderationStructuresPRV = 5;
// Beyond this many classes or groups a count read from a file is taken as damaged.
constexpr uint32_t MaximumPostesSense = 999;

// The level leads because PourChaqueStructurePRVDuNiveau fills in that field alone and goes on
// while it stays equal. ChercherStructurePRV must fill each field listed here, so a part added to
// the key needs its value there too. The head count and the two counts stay out: two structures
// cannot differ by these alone.
constexpr PartieCle Cle3[] = {{SNiveau, 4, ComparerCardinaux},      {SMatiere, 4, ComparerCardinaux},
                              {SModalite, 1, ComparerOctet},        {SSousMatiere, 4, ComparerCardinaux},
                              {SDiscipline, 4, ComparerCardinaux},  {SGenre, 1, ComparerOctet},
                              {SDuree, 8, ComparerReels},           {SPonderation, 4, ComparerCardinaux}};
// The subject alone, for PourChaqueStructurePRVDeLaMatiere. Many structures share a subject, hence
// the false flag of this index below, where the full key has true.
constexpr PartieCle Cle4[] = {{SMatiere, 4, ComparerCardinaux}};
constexpr Index IndexesStructure[] = {{true, Cle3}, {false, Cle4}};

// The five references of the file records: the level may be none; any other Ident unknown drops the record.
#define REFERENCES_STRUCTURE                                                                                       \
    {4, 4, SNiveau, 4, Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue},                 \
        {8, 4, SMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},                     \
        {12, 4, SSousMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},                \
        {16, 4, SDiscipline, 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner},              \
        {20, 4, SPonderation, 4, Conversion::Reference, &TablePonderation, RegleReference::Abandonner}
// The tail common to both file forms, p being the offset of the first count: three counts of 4
// bytes, then two single bytes. With p = 28 the counts lie at 28, 32 and 36 and the bytes at 40
// and 41; the last two bytes of the 44-byte record are not read.
#define COMPTES_ET_OCTETS(p)                                                                                       \
    {p, 4, SEffectif, 4}, {p + 4, 4, SClasses, 4}, {p + 8, 4, SGroupes, 4}, {p + 12, 1, SGenre, 1},                \
        {p + 13, 1, SModalite, 1}
// The duration takes 4 bytes here, whole minutes turned into days: 90 minutes become 90 / 1440 =
// 0.0625.
constexpr Champ Champs44[] = {{0, 4, MembreIdent, 4}, REFERENCES_STRUCTURE,
                              {24, 4, SDuree, 8, Conversion::MinutesEnJours}, COMPTES_ET_OCTETS(28)};
// The duration is stored as an 8-byte real, already in the record's unit, which pushes the tail
// from 28 to 32 and the record from 44 to 48 bytes.
constexpr Champ Champs48[] = {{0, 4, MembreIdent, 4}, REFERENCES_STRUCTURE, {24, 8, SDuree, 8, Conversion::Reel},
                              COMPTES_ET_OCTETS(32)};
// Old single streams: no Ident, references are ranks in the stream, durations in minutes.
constexpr Champ ChampsFlux24[] = {{0, 4, SNiveau, 4},
                                  {4, 4, SMatiere, 4},
                                  {8, 4, SDuree, 8, Conversion::MinutesEnJours},
                                  {12, 4, SEffectif, 4},
                                  {20, 1, SGenre, 1}};
// Adds to the 24-byte form the weighting, the two counts and the modality. The references carry no
// conversion here, so the record holds raw ranks until ApresLectureFlux translates them.
constexpr Champ ChampsFlux32[] = {{0, 4, SNiveau, 4},       {4, 4, SMatiere, 4},    {8, 4, SPonderation, 4},
                                  {12, 4, SDuree, 8, Conversion::MinutesEnJours},   {16, 4, SEffectif, 4},
                                  {20, 4, SClasses, 4},     {24, 4, SGroupes, 4},   {28, 1, SGenre, 1},
                                  {29, 1, SModalite, 1}};
// The sub-subject inserted at 8 shifts everything after it by 4 bytes: the weighting goes from 8
// to 12, the duration from 12 to 16.
constexpr Champ ChampsFlux36[] = {{0, 4, SNiveau, 4},       {4, 4, SMatiere, 4},   {8, 4, SSousMatiere, 4},
                                  {12, 4, SPonderation, 4}, {16, 4, SDuree, 8, Conversion::MinutesEnJours},
                                  {20, 4, SEffectif, 4},    {24, 4, SClasses, 4},  {28, 4, SGroupes, 4},
                                  {32, 1, SGenre, 1},       {33, 1, SModalite, 1}};
#undef REFERENCES_STRUCTURE
#undef COMPTES_ET_OCTETS
// These three are recognised by their address in ApresLectureStructure, not by their content. They
// must be handed on by pointer or reference: a copy would match none of the tests and its ranks
// would stay untranslated.
constexpr Disposition DispositionStructureFlux24{24, ChampsFlux24};
constexpr Disposition DispositionStructureFlux32{32, ChampsFlux32};
constexpr Disposition DispositionStructureFlux36{36, ChampsFlux36};
// Oldest first: up to 11 the kind byte is a flag; 12 holds minutes; 13 on, the current record.
constexpr Disposition DispositionsStructure[] = {
    {44, Champs44, {12, 0, 0, 0}, 1}, {44, Champs44, {13, 0, 0, 0}, 1}, {48, Champs48}};
// Names the first entry for the address test in ApresLectureStructure. Both 44-byte entries share
// size and fields, so only the entry itself tells a kind byte used as a flag from a true kind; a
// form put in front of it would shift this alias.
constexpr const Disposition& Disposition44Drapeau = DispositionsStructure[0];

// The engine hands records over as untyped pointers; these two give them their type back without a
// copy, so a change made through the first one lands in the engine's own record.
TStr& StrDe(void* a) { return *static_cast<TStr*>(a); }
const TStr& StrDe(const void* a) { return *static_cast<const TStr*>(a); }
// The engine's record buffer, which may be null. A buffer can also be there while no record is
// current, so code outside a walk tests StructurePRVCourante() as well.
TStr* StrCourante() { return Article<TStr>(TableStructurePRV); }
void* HandleStructures() { return Handle(TableStructurePRV); }

// The nameless subject exists as a record but is refused for a structure. This is why the removal
// of a subject deletes its structures, where a discipline or a weighting has a stand-by record to
// fall back on.
bool MatiereStructureValable(uint32_t matiere) { return MatiereExiste(matiere) && matiere != MatiereSansNom(); }
// Level 0 means a structure without a level and is accepted; any other number must be that of an
// existing level.
bool NiveauStructureValable(uint32_t niveau) { return niveau == 0 || NiveauExiste(niveau); }

// The counts a file gives bounded, so that no damaged count makes the slot synchronisation create
// millions of slots; the check reports what stays out of line.
void BornerComptes(TStr& s)
{
    // The bound depends on the level, so s.Niveau must already hold a record number of this base,
    // not a rank of the stream, when this runs.
    const uint32_t maximum = MaximumPostesStructurePRV(s.Niveau);
    s.NombreClasses = std::min(s.NombreClasses, maximum);
    s.NombreGroupes = std::min(s.NombreGroupes, maximum);
}

// Turns the ranks of an old stream record into record numbers and fills in what its form lacks.
// False as soon as one reference has no record behind it; the counts come last because their bound
// needs the translated level.
bool ApresLectureFlux(TStr& s, const Disposition& lue)
{
    // The rank is kept because 0 has two meanings after the translation: a rank of 0 is a
    // structure without a level and is accepted, while a rank of 7 that translates to 0 names an
    // unknown level and refuses the record.
    const uint32_t rangNiveau = s.Niveau;
    s.Niveau = rangNiveau == 0 ? 0 : ReferenceTraduite(rangNiveau, TableNiveau.nom);
    if (s.Niveau == 0 && rangNiveau != 0)
        return false;
    // Held apart from the record because it also serves as the sub-subject of the older forms,
    // which need the translated number and not the rank.
    const uint32_t matiere = ReferenceTraduite(s.Matiere, TableMatiere.nom);
    if (matiere == 0)
        return false;
    if (&lue == &DispositionStructureFlux36) {
        s.SousMatiere = ReferenceTraduite(s.SousMatiere, TableMatiere.nom);
        if (s.SousMatiere == 0)
            return false;
    } else {
        // The older forms have no sub-subject: the subject stands for it, as in the 8.5 form.
        s.SousMatiere = matiere;
    }
    s.Matiere = matiere;
    if (&lue == &DispositionStructureFlux24) {
        // No weighting there: the default one, already a record of this base.
        s.Ponderation = PonderationParDefaut();
    } else {
        s.Ponderation = ReferenceTraduite(s.Ponderation, TablePonderation.nom);
        if (s.Ponderation == 0)
            return false;
    }
    // None of the three stream forms carries a discipline, and a structure must name an existing
    // one.
    s.Discipline = DisciplineSansNom();
    // The byte is a flag in the streams: 0 stays 0 and any other value becomes 1, so no structure
    // read this way is of the reduced kind.
    s.GenreDuree = s.GenreDuree != 0;
    BornerComptes(s);
    return true;
}

// Called by the engine for each record once its layout has been applied. The stream forms still
// need their references translated; in the file forms the layout's own conversions deal with
// those, which leaves the flag byte of the oldest form and the bounding of the counts.
bool ApresLectureStructure(void* article, const Disposition& lue)
{
    TStr& s = StrDe(article);
    if (&lue == &DispositionStructureFlux24 || &lue == &DispositionStructureFlux32 || &lue == &DispositionStructureFlux36)
        return ApresLectureFlux(s, lue);
    if (&lue == &Disposition44Drapeau)
        s.GenreDuree = s.GenreDuree != 0;
    BornerComptes(s);
    return true;
}

// What merges translate; the check is VerifierStructurePRV.
constexpr ControleReference ReferencesStructure[] = {
    {SNiveau, &TableNiveau, true, "NumeroNiveau incorrect pour la structurePRV "},
    {SMatiere, &TableMatiere, false, "NumeroMatiere incorrect pour la structurePRV "},
    {SSousMatiere, &TableMatiere, false, "NumeroSousMatiere incorrect pour la structurePRV "},
    {SDiscipline, &TableDiscipline, false, "NumeroDiscipline incorrect pour la structurePRV "},
    {SPonderation, &TablePonderation, false, "NumeroPonderation incorrect pour la structurePRV "},
};

// Any other value gives "?", so that a damaged record can still be traced.
std::string TexteGenre(uint8_t genre)
{
    switch (genre) {
    case GenreDureeClasse: return "Classe";
    case GenreDureeDedoublee: return "Dedoublee";
    case GenreDureeReduite: return "Reduite";
    default: return "?";
    }
}

// A duration of 0 gives an empty text rather than a zero time.
std::string TexteDureeDe(double duree)
{
    return duree == 0 ? std::string() : TOutilDuree::DureeEnChaine(AffecterDuree(duree));
}

std::string TexteModalite(uint8_t modalite)
{
    // The modality is the rank in this array: 2 gives "(O)". Value 0 and any value from 6 up both
    // give an empty text, so the text alone does not tell a damaged modality from none.
    static const char* const textes[] = {"", "(S)", "(O)", "(F)", "(N)", "(X)"};
    return modalite < std::size(textes) ? textes[modalite] : std::string();
}

// The level is the one reference traced through functions; the other four give the trace their
// table instead. These two have the signatures a trace entry expects.
uint32_t IdentNiveauTrace(uint32_t niveau) { return IdentNiveau(niveau); }
std::string TracerNiveauTrace(uint32_t niveau, int32_t indentation) { return TracerNiveau(niveau, 8, "", indentation); }

// Duration, kind and modality are turned into text by a function that receives the whole record,
// which is why their offset and width are 0.
constexpr ChampTrace TraceStructure[] = {
    {"Niveau = %d;", SNiveau, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveauTrace, TracerNiveauTrace},
    {"Matiere = %d;", SMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, 16},
    {"SousMatiere = %d;", SSousMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, 16},
    {"Discipline = %d;", SDiscipline, 4, GenreTrace::Reference, nullptr, &TableDiscipline, 264},
    {"Ponderation = %d;", SPonderation, 4, GenreTrace::Reference, nullptr, &TablePonderation, 0},
    {"DureeMEF = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteDureeDe(StrDe(a).DureeMEF); }},
    {"EffectifReel = %d;", SEffectif, 4, GenreTrace::Entier},
    {"NombreClasses = %d;", SClasses, 4, GenreTrace::Entier},
    {"NombreGroupes = %d;", SGroupes, 4, GenreTrace::Entier},
    {"GenreDuree = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteGenre(StrDe(a).GenreDuree); }},
    {"Modalite = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteModalite(StrDe(a).Modalite); }},
};

// A change of one field of the current structure under its code; refused by the engine on a key taken.
bool ModifierStructure(uint8_t variante, const std::function<void(TStr&)>& changer)
{
    // False here looks the same to the caller as a change refused by the engine;
    // RemplacerOuSupprimer relies on true meaning that the record was really rewritten.
    if (StructurePRVCourante() == 0)
        return false;
    return ModifierCourant(TableStructurePRV, variante, [&](void* a) { changer(StrDe(a)); });
}

// The structures whose 32-bit field holds the value, in record order.
bool ParcourirValeurSansIndex(uint16_t membre, uint32_t valeur, const std::function<bool()>& routine)
{
    // Sub-subject, discipline and weighting lead none of the two indexes, so a walk on them cannot
    // start from a key and costs a pass in record order.
    return ParcourirChamp32(TableStructurePRV, 0, membre, valeur, routine);
}

// A cascade's change of the current structure; a structure it cannot rewrite (its new key is another
// structure's) would keep naming a record that goes, so it goes with it.
void RemplacerOuSupprimer(bool (*modifier)(uint32_t), uint32_t valeur)
{
    // Two structures alike except for their weightings, 3 and the default one, show the case: when
    // weighting 3 goes, the first would take the second's key, the change is refused and the first
    // is deleted.
    if (!modifier(valeur))
        SupprimerStructurePRVCourante();
}

void InscrireCascadesStructures()
{
    // The comma drops the result of the deletion and answers false, so the walk goes on to the
    // next structure even when one deletion fails.
    const auto supprimer = [] { return SupprimerStructurePRVCourante(), false; };
    InscrireRelationsDe(TableMatiere, RangSuppressionMatiere::StructurePRVMatiere,
                        BitUtilisationMatiere::StructurePRVMatiere, PourChaqueStructurePRVDeLaMatiere, supprimer);
    InscrireRelationsDe(TableMatiere, RangSuppressionMatiere::StructurePRVSousMatiere,
                        BitUtilisationMatiere::StructurePRVSousMatiere, PourChaqueStructurePRVDeLaSousMatiere,
                        supprimer);
    // A structure outlives its level: it falls back to 0, a valid value, and goes only if a
    // structure with the same other key fields and no level is already there.
    InscrireEtapeSuppression(TableNiveau, RangSuppressionNiveau::StructuresPRV, [](uint32_t n) {
        PourChaqueStructurePRVDuNiveau(n, [] { return RemplacerOuSupprimer(ModifierNiveauStructurePRV, 0), false; });
    });
    // The walk by level accepts 0 and would then find the structures without a level, so 0 is
    // ruled out before it. The routine stops at the first structure found, which is enough to know
    // that the level is in use.
    InscrireSondeUtilisation(TableNiveau, BitUtilisationNiveau::StructuresPRV, [](uint32_t n) {
        return n != 0 && PourChaqueStructurePRVDuNiveau(n, [] { return true; });
    });
    // A discipline that goes is replaced by the nameless one. The discipline is part of the key,
    // so this too can meet a structure already there.
    InscrireRelationsDe(TableDiscipline, RangSuppressionDiscipline::StructuresPRV,
                        BitUtilisationDiscipline::StructuresPRV, PourChaqueStructurePRVDeLaDiscipline, [] {
                            return RemplacerOuSupprimer(ModifierDisciplineStructurePRV, DisciplineSansNom()), false;
                        });
    // Here the default weighting takes over from the one that goes.
    InscrireRelationsDe(TablePonderation, RangSuppressionPonderationStructuresPRV,
                        BitPonderationStructurePrevisionnelle, PourChaqueStructurePRVDeLaPonderation, [] {
                            return RemplacerOuSupprimer(ModifierPonderationStructurePRV, PonderationParDefaut()), false;
                        });
}

void InscrireConversionsStructures()
{
    // The fixes of the slots and of the links of bases written before those were kept right.
    InscrireEtapeConversion(EtapeConversion::StructuresPrevisionnelles1024, [](const TContexteConversion&) {
        // Repairs without reporting. The slots come before the links, the order
        // VerifierStructurePRV also follows, and a structure that cannot be repaired is deleted
        // during the conversion.
        VerifierPostesDesStructuresPRV(true, false);
        VerifierRelationsDesStructuresPRV(true, false);
    });
    InscrireEtapeConversion(EtapeConversion::StructuresPrevisionnelles1023,
                            [](const TContexteConversion&) { VerifierPostesDesStructuresPRV(true, false); });
}

void InscrireCrochetsStructures()
{
    // The class list receives a level and a number of classes for each structure and adds nothing
    // up here: a level with three structures is handed over three times, and a structure without a
    // level comes with 0. The routine answers false so that none is left out.
    CrochetsListeClasses& classes = CrochetsDeLaListeClasses();
    classes.ParcourirBesoinsNiveaux = [](const std::function<void(uint32_t niveau, uint32_t classes)>& f) {
        PourChaqueStructurePRV(0, [&f] {
            const TStr& s = *StrCourante();
            f(s.Niveau, s.NombreClasses);
            return false;
        });
    };
    // No setting of this system hides the needs of the forecast: they are always shown.
    classes.BesoinsMasques = [] { return false; };
}

} // namespace
} // namespace structures_prv

// A merged structure whose key the target holds is matched to it.
constinit const Table TableStructurePRV =
    TablePrevision<TStr, "StructurePRV", "la structurePRV">::Decrire(
        0x6A, IndexesStructure, DispositionsStructure, TraceStructure, ReferencesStructure,
        {
            .membreCle = SNiveau,
            .largeurCle = 4,
            .indexCle = IndexParCle,
            .apresLecture = ApresLectureStructure,
            .verifierCourant = VerifierStructurePRV,
        });

// The cascades are registered on the subject, level, discipline and weighting tables. Until this
// has run, a deletion in one of those does not reach the structures that name the record.
void InscrireTableStructurePRV()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableStructurePRV);
    InscrireCascadesStructures();
    InscrireConversionsStructures();
    InscrireCrochetsStructures();
}

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t StructurePRVCourante() { return NumeroDuCourant(TableStructurePRV); }
bool StructurePRVExiste(uint32_t structure) { return Existe(TableStructurePRV, structure); }
bool ExisteStructurePRVDIdent(uint32_t ident) { return ExisteIdent(TableStructurePRV, ident); }
uint32_t IdentStructurePRV(uint32_t structure) { return IdentDe(TableStructurePRV, structure); }
uint32_t StructurePRVDIdent(uint32_t ident) { return NumeroDIdent(TableStructurePRV, ident); }
bool ChercherStructurePRVDIdent(uint32_t ident) { return ChercherIdent(TableStructurePRV, ident); }
uint32_t NombreStructuresPRV() { return Nombre(TableStructurePRV); }

// All eight parts of the key are given, so this looks for one exact structure. A 0 is compared
// like any other value: level 0 finds a structure without a level, not one of any level.
bool ChercherStructurePRV(uint32_t niveau, uint32_t matiere, uint32_t sousMatiere, uint8_t modalite, uint8_t genre,
                          double duree, uint32_t ponderation, uint32_t discipline)
{
    return ChercherCle<TStr>(TableStructurePRV, IndexParCle, [&](TStr& s) {
        s.Niveau = niveau;
        s.Matiere = matiere;
        s.SousMatiere = sousMatiere;
        s.Modalite = modalite;
        s.GenreDuree = genre;
        s.DureeMEF = duree;
        s.Ponderation = ponderation;
        s.Discipline = discipline;
    });
}

// ---- Changes ------------------------------------------------------------------------------------

void InitialiserStructurePRV()
{
    // Clears the whole record, Ident included, straight in the buffer and under no treatment code.
    // Level 0 is already valid and the discipline is set; subject, sub-subject and weighting are
    // left at 0 for the caller to fill in before InsererStructurePRV, which tests no reference
    // itself.
    if (TStr* s = StrCourante()) {
        std::memset(s, 0, sizeof(TStr));
        s->Discipline = DisciplineSansNom();
    }
}

bool InsererStructurePRV() { return AjouterCourant(TableStructurePRV); }

bool AjouterStructurePRV(uint32_t niveau, uint32_t matiere, uint32_t sousMatiere, uint8_t modalite, uint8_t genre,
                         double duree, uint32_t ponderation, uint32_t discipline)
{
    // The references are tested before a record is created, so a refusal here leaves the table as
    // it was. The engine can still refuse afterwards, when another structure holds the same eight
    // values.
    if (!HandleStructures() || !NiveauStructureValable(niveau) || !MatiereStructureValable(matiere) || !MatiereStructureValable(sousMatiere) ||
        !DisciplineExiste(discipline) || !PonderationExiste(ponderation))
        return false;
    return Creer(TableStructurePRV, [&](void* a) {
        TStr& s = StrDe(a);
        s.Discipline = DisciplineSansNom();
        s.Niveau = niveau;
        s.Matiere = matiere;
        s.SousMatiere = sousMatiere;
        s.Modalite = modalite;
        s.GenreDuree = genre;
        s.DureeMEF = duree;
        s.Ponderation = ponderation;
        s.Discipline = discipline;
    });
}

bool SupprimerStructurePRVCourante()
{
    return StructurePRVCourante() != 0 && SupprimerCourant(TableStructurePRV, true);
}

bool SupprimerStructurePRV(uint32_t structure)
{
    // The deletion works on the current record, so the structure is made current for the time of
    // the call.
    return AvecArticle(TableStructurePRV, structure, [] { return SupprimerStructurePRVCourante(); });
}

// The setters of references share this form: the new value is tested first, then written under a
// code of its own. False covers an unknown reference, no current structure and a key already
// taken, and the caller cannot tell which.
bool ModifierNiveauStructurePRV(uint32_t niveau)
{
    return NiveauStructureValable(niveau) && ModifierStructure(0x00, [niveau](TStr& s) { s.Niveau = niveau; });
}

// The sub-subject is left alone even where it was equal to the old subject; a caller who wants
// both to follow must also call ModifierSousMatiereStructurePRV.
bool ModifierMatiereStructurePRV(uint32_t matiere)
{
    return MatiereStructureValable(matiere) && ModifierStructure(0x02, [matiere](TStr& s) { s.Matiere = matiere; });
}

bool ModifierSousMatiereStructurePRV(uint32_t matiere)
{
    return MatiereStructureValable(matiere) && ModifierStructure(0x04, [matiere](TStr& s) { s.SousMatiere = matiere; });
}

bool ModifierDisciplineStructurePRV(uint32_t discipline)
{
    return DisciplineExiste(discipline) &&
           ModifierStructure(0x06, [discipline](TStr& s) { s.Discipline = discipline; });
}

bool ModifierPonderationStructurePRV(uint32_t ponderation)
{
    return PonderationExiste(ponderation) &&
           ModifierStructure(0x08, [ponderation](TStr& s) { s.Ponderation = ponderation; });
}

bool ModifierDureeMEFStructurePRV(double duree)
{
    // The duration belongs to the key, so this can be refused when a structure alike in everything
    // else already has the new duration.
    return ModifierStructure(0x0A, [duree](TStr& s) { s.DureeMEF = duree; });
}

bool ModifierEffectifReelStructurePRV(uint32_t effectif)
{
    // Outside the key, like the two counts below: no other structure can stand in the way of the
    // change.
    return ModifierStructure(0x0C, [effectif](TStr& s) { s.EffectifReel = effectif; });
}

bool ModifierNombreClassesStructurePRV(uint32_t nombre)
{
    // Writes the count alone. The class slots have to be brought to the same number through
    // AjusterPostesStructurePRV, otherwise ControlerPostes finds the structure out of line; the
    // same goes for the groups.
    return ModifierStructure(0x0E, [nombre](TStr& s) { s.NombreClasses = nombre; });
}

bool ModifierNombreGroupesStructurePRV(uint32_t nombre)
{
    return ModifierStructure(0x10, [nombre](TStr& s) { s.NombreGroupes = nombre; });
}

bool ModifierModaliteStructurePRV(uint8_t modalite)
{
    return ModifierStructure(0x14, [modalite](TStr& s) { s.Modalite = modalite; });
}

// ---- Texts --------------------------------------------------------------------------------------

std::string TexteDureeMEF()
{
    const TStr* s = StrCourante();
    // Both tests are needed: the buffer may be missing, or be there with no current record, and
    // its content then belongs to no structure.
    return s && StructurePRVCourante() != 0 ? TexteDureeDe(s->DureeMEF) : std::string();
}

std::string TexteGenreDuree()
{
    const TStr* s = StrCourante();
    return s && StructurePRVCourante() != 0 ? TexteGenre(s->GenreDuree) : std::string();
}

std::string TexteModaliteStructurePRV()
{
    const TStr* s = StrCourante();
    return s && StructurePRVCourante() != 0 ? TexteModalite(s->Modalite) : std::string();
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaqueStructurePRV(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableStructurePRV, index, routine);
}

bool PourChaqueStructurePRVDuNiveau(uint32_t niveau, const std::function<bool()>& routine)
{
    // Starts at the level's place in the key index and ends at the first structure of another
    // level. Level 0 is accepted and gives the structures without one, unlike the walks by
    // subject, discipline or weighting, which refuse 0.
    return ParcourirDepuisCle(
        TableStructurePRV, IndexParCle, [niveau](void* a) { StrDe(a).Niveau = niveau; },
        [niveau](const void* a) { return StrDe(a).Niveau == niveau; }, routine);
}

bool PourChaqueStructurePRVDuNiveauCourant(const std::function<bool()>& routine)
{
    // No current level would read as 0 and bring up the structures without a level, hence the
    // test.
    const uint32_t niveau = NumeroDuCourant(TableNiveau);
    return niveau != 0 && PourChaqueStructurePRVDuNiveau(niveau, routine);
}

bool PourChaqueStructurePRVDuNiveauAvecParametre(uint32_t niveau, const std::function<bool(uint32_t)>& routine,
                                                 uint32_t parametre)
{
    return PourChaqueStructurePRVDuNiveau(niveau, [&routine, parametre] { return routine(parametre); });
}

bool PourChaqueStructurePRVDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return matiere != 0 && ParcourirValeur(TableStructurePRV, IndexParMatiere, SMatiere, matiere, routine);
}

bool PourChaqueStructurePRVDeLaMatiereCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableMatiere, PourChaqueStructurePRVDeLaMatiere, routine);
}

bool PourChaqueStructurePRVDeLaSousMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    // Passes over the table, where the walk by subject above has an index; worth knowing before
    // calling it in a loop.
    return matiere != 0 && ParcourirValeurSansIndex(SSousMatiere, matiere, routine);
}

bool PourChaqueStructurePRVDeLaSousMatiereCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableMatiere, PourChaqueStructurePRVDeLaSousMatiere, routine);
}

bool PourChaqueStructurePRVDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    return discipline != 0 && ParcourirValeurSansIndex(SDiscipline, discipline, routine);
}

bool PourChaqueStructurePRVDeLaDisciplineCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableDiscipline, PourChaqueStructurePRVDeLaDiscipline, routine);
}

bool PourChaqueStructurePRVDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine)
{
    return ponderation != 0 && ParcourirValeurSansIndex(SPonderation, ponderation, routine);
}

bool PourChaqueStructurePRVDeLaPonderationCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TablePonderation, PourChaqueStructurePRVDeLaPonderation, routine);
}

bool PourChaqueStructurePRVDuMEF(uint32_t mef, const std::function<bool()>& routine)
{
    // A structure holds no MEF, so those of a MEF are found by two facts: its level is the MEF's,
    // and its sub-subject is one of the subjects of the MEF's relations. An unknown MEF gives
    // false without a walk.
    if (mef == 0 || !MEFExiste(mef))
        return false;
    const uint32_t niveau = NiveauMEF(mef);
    // Collected in full before the structures are walked, so the two walks are never nested.
    // Relations giving (5, 7) and (5, 9) leave 5, 7, 9: a structure with sub-subject 9 is visited,
    // one with 12 is passed over.
    std::vector<uint32_t> matieres;
    PourChaqueRelationMatiereMEFDuMEF(mef, [&matieres] {
        uint32_t tete = 0, matiere = 0;
        MatieresRelationCourante(tete, matiere);
        for (uint32_t m : {tete, matiere})
            if (m != 0 && std::find(matieres.begin(), matieres.end(), m) == matieres.end())
                matieres.push_back(m);
        return false;
    });
    return PourChaqueStructurePRVDuNiveau(niveau, [&matieres, &routine] {
        const TStr& s = *StrCourante();
        // The sub-subject is compared, not the subject. A structure outside the list answers
        // false, which moves the walk on without calling the routine.
        const bool deLaMatiere = std::find(matieres.begin(), matieres.end(), s.SousMatiere) != matieres.end();
        return deLaMatiere && routine();
    });
}

// ---- Checks -------------------------------------------------------------------------------------

bool DureeMEFSuspecte(double duree) { return !std::isfinite(duree) || duree < 0 || !(duree < 3.0); }

namespace structures_prv {
namespace {

std::string TraceCourte() { return TracerStructurePRVCourante(TableStructurePRV.champsIdentifiants); }

// One check of the current structure: the test; the message and the trace line when reporting; the
// repair and the test again when repairing, the structure deleted when it still fails. True only when
// the first test passed.
bool Controler(bool reparer, bool signaler, const char* message, const std::function<bool(const TStr&)>& sain,
               const std::function<void()>& reparation)
{
    if (sain(*StrCourante()))
        return true;
    if (signaler)
        Signaler(message + TraceCourte());
    // Without repair the check ends here, the record untouched.
    if (!reparer)
        return false;
    // The number is noted because a repair may move the current record; the structure is sought
    // again by number before it is read or deleted.
    const uint32_t structure = StructurePRVCourante();
    // A check with no repair, such as the one on the subject, fails its second test as well and so
    // leads to the deletion.
    if (reparation)
        reparation();
    // False even after a successful repair: the answer tells whether the structure was right on
    // arrival, and the caller's chain of checks stops on it.
    if (Chercher(TableStructurePRV, structure) && sain(*StrCourante()))
        return false;
    if (signaler)
        Signaler(TableStructurePRV.correctionImpossible + TraceCourte());
    // Sought once more, since the repair may have removed the structure or the trace moved the
    // position; without this another record could be deleted.
    if (Chercher(TableStructurePRV, structure))
        SupprimerStructurePRVCourante();
    return false;
}

bool PostesEnNombre(const TStr& s, uint8_t genre)
{
    // Any kind other than the class one is counted as groups.
    const uint32_t voulu = genre == GenrePosteClasse ? s.NombreClasses : s.NombreGroupes;
    return NombrePostesDeStructurePRV(StructurePRVCourante(), genre) == voulu;
}

// The discipline of the structure's first linked relation; 0 without a link.
uint32_t DisciplineDesNouveauxPostes(uint32_t structure)
{
    uint32_t discipline = 0;
    // The answer of the call is not used: the variable keeps its 0 when no discipline is put into
    // it.
    AvecArticle(TableStructurePRV, structure,
                [&discipline] { return DisciplinePremiereRelationStructurePRV(discipline); });
    return discipline;
}

constexpr const char* MessagePostes =
    "Le nombre de Relations DisciplineStrcuturePRV n'est pas cohérent pour la structure";
constexpr const char* MessageLiens = "Aucune RelationMatiereMEF n'est attachée à la strcuture prévisionnelle";

// Check 7: class slots then group slots, each brought to its count when repairing.
bool ControlerPostes(bool reparer, bool signaler)
{
    const uint32_t structure = StructurePRVCourante();
    bool sain = true;
    // A structure with 3 classes and 2 class slots fails on the first kind. Without repair the
    // check stops there, so one structure gives one message; with repair the group slots are then
    // looked at in turn.
    for (uint8_t genre : {GenrePosteClasse, GenrePosteGroupe}) {
        if (PostesEnNombre(*StrCourante(), genre))
            continue;
        sain = false;
        if (signaler)
            Signaler(MessagePostes + TraceCourte());
        if (!reparer)
            return false;
        const TStr& s = *StrCourante();
        AjusterPostesStructurePRV(genre, genre == GenrePosteClasse ? s.NombreClasses : s.NombreGroupes,
                                  DisciplineDesNouveauxPostes(structure));
        // The adjustment works on other records and may move the position, while the next turn and
        // the final test read the current structure.
        Chercher(TableStructurePRV, structure);
    }
    if (sain)
        return true;
    // Both kinds are counted again, as the adjustment may have fallen short. As in Controler, a
    // structure put right still answers false; one that stays out of line is deleted.
    if (PostesEnNombre(*StrCourante(), GenrePosteClasse) && PostesEnNombre(*StrCourante(), GenrePosteGroupe))
        return false;
    if (signaler)
        Signaler(TableStructurePRV.correctionImpossible + TraceCourte());
    SupprimerStructurePRVCourante();
    return false;
}

bool AUnLien(const TStr&) { return NombreLiensDeStructurePRV(StructurePRVCourante()) > 0; }

bool ControlerLiens(bool reparer, bool signaler)
{
    // The guard gives the structure table its position back when the repair ends, whatever the
    // attachment of the relations does to it.
    return Controler(reparer, signaler, MessageLiens, AUnLien, [] {
        XiPositionGuard garde(HandleStructures());
        RattacherRelationsAStructurePRV();
    });
}

// Some relation of the structure's subject has a MEF of the structure's level.
bool NiveauCoherent(const TStr& s)
{
    // The level is copied so that the test does not depend on the structure staying current during
    // the walk over the relations. The walk stops, with true, at the first MEF that matches; a
    // subject without relations gives false.
    const uint32_t niveau = s.Niveau;
    return PourChaqueRelationMatiereMEFDeLaMatiere(s.Matiere, [niveau] {
        const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
        return NiveauMEF(r->MEF) == niveau;
    });
}

} // namespace
} // namespace structures_prv

bool VerifierStructurePRV(bool reparer, bool signaler)
{
    // With no current structure there is nothing to check, and that counts as right.
    if (StructurePRVCourante() == 0)
        return true;
    // The order matters. The subject is tested before the sub-subject, whose repair copies it, and
    // both level and subject before the coherence test, which reads them. The && ends the chain at
    // the first check that fails, which is also what keeps the later ones from reading a structure
    // just deleted. A wrong subject or an incoherent level has no repair and deletes the
    // structure; a suspect duration only falls to 0.
    return Controler(reparer, signaler, "NumeroNiveau incorrect pour la structurePRV ",
                     [](const TStr& s) { return NiveauStructureValable(s.Niveau); },
                     [] { ModifierNiveauStructurePRV(0); }) &&
           Controler(reparer, signaler, "NumeroMatiere incorrect pour la structurePRV ",
                     [](const TStr& s) { return MatiereStructureValable(s.Matiere); }, nullptr) &&
           Controler(reparer, signaler, "NumeroSousMatiere incorrect pour la structurePRV ",
                     [](const TStr& s) { return MatiereStructureValable(s.SousMatiere); },
                     [] { ModifierSousMatiereStructurePRV(StrCourante()->Matiere); }) &&
           Controler(reparer, signaler, "NumeroDiscipline incorrect pour la structurePRV ",
                     [](const TStr& s) { return DisciplineExiste(s.Discipline); },
                     [] { ModifierDisciplineStructurePRV(DisciplineSansNom()); }) &&
           Controler(reparer, signaler, "NumeroPonderation incorrect pour la structurePRV ",
                     [](const TStr& s) { return PonderationExiste(s.Ponderation); },
                     [] { ModifierPonderationStructurePRV(PonderationParDefaut()); }) &&
           Controler(reparer, signaler, "Cohérence niveau incorrecte pour la structurePRV ", NiveauCoherent, nullptr) &&
           ControlerPostes(reparer, signaler) && ControlerLiens(reparer, signaler) &&
           Controler(reparer, signaler, "DureeMEF suspecte pour la structurePRV ",
                     [](const TStr& s) { return !DureeMEFSuspecte(s.DureeMEF); },
                     [] { ModifierDureeMEFStructurePRV(0); });
}

bool VerifierStructuresPRV(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableStructurePRV, VerifierStructurePRV, reparer, signaler);
}

// The slot check alone over the whole table, without the tests on the references; both conversion
// steps use it.
bool VerifierPostesDesStructuresPRV(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableStructurePRV, ControlerPostes, reparer, signaler);
}

bool VerifierRelationsDesStructuresPRV(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableStructurePRV, ControlerLiens, reparer, signaler);
}

std::string TracerStructurePRVCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                       bool recursif, bool idents)
{
    // The engine takes the indentation last, after the two flags, while the callers here give it
    // before them.
    return TracerCourant(TableStructurePRV, champs, suffixe, recursif, idents, indentation);
}

std::string TracerStructurePRV(uint32_t structure, uint64_t champs, const std::string& suffixe, int32_t indentation,
                               bool recursif, bool idents)
{
    return Tracer(TableStructurePRV, structure, champs, suffixe, recursif, idents, indentation);
}

// ---- Old sequential bases -----------------------------------------------------------------------

void LireStructuresPRV(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The version of the base being read picks the form, from the oldest up: 8.4 takes the 24-byte
    // one, 8.6 the 32-byte one, 9.2 the 36-byte one, and later bases the current layout. The order
    // of the tests counts, since 8.4 is also earlier than 9 and 10.
    const TypeVersion& v = EnteteBaseCourante();
    const Disposition* l = &DispositionCourante(TableStructurePRV);
    if (VersionAnterieureA(v, 8, 5, 0, 0, 4))
        l = &DispositionStructureFlux24;
    else if (VersionAnterieureA(v, 9, 0, 0, 0, 4))
        l = &DispositionStructureFlux32;
    else if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        l = &DispositionStructureFlux36;
    // In the forms before 10 an add the engine refuses fails the load; a file record refused stays a drop.
    LireBlocAncienFormat(TableStructurePRV, flux, nombre, ajouter, *l, l != &DispositionCourante(TableStructurePRV));
}

// The higher of the fixed limit and the level's own number of classes, so a level that really has
// more is not cut down: 40 classes give 999, 1200 give 1200. Without a level the fixed limit
// stands alone.
uint32_t MaximumPostesStructurePRV(uint32_t niveau)
{
    return std::max(MaximumPostesSense, niveau != 0 ? NombreDeClassesDeNiveau(niveau) : 0u);
}

#undef MEMBRE
