/*
 * Holds the table of services as packed 79-byte records, from reading and writing a base to
 * changing, copying, checking and deleting services. Most functions work on one shared current
 * record, so callers place it first, and routines that move it keep its number or guard its
 * position. The table description joins the record to the generic frame through keys, file layouts
 * and hooks; the registration functions add deletion cascades, usage probes and readers of old
 * bases. Parents hold their own number as parent, children hold their parent's, and parents carry
 * a count of children that the checks compare with the relation table. Old sequential bases are
 * loaded with raw ranks first and get their links in a second pass.
 */
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/tables/TablePrevision.h"

#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChangement.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "lists/LignesSelection.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <climits>
#include <cstring>
#include <set>
#include <vector>

using namespace cadre;

namespace services_previsionnels {
namespace {

using TSP = TServicePrevisionnel;
// Gives a field as its byte offset. The keys, file layouts, dumps and changes below all address
// fields this way. The name is undefined again at the end.
#define MEMBRE(champ) uint16_t(offsetof(TSP, champ))
// Offsets stand in for field names throughout, so a record whose packing changed must stop the
// build here rather than misplace data at run time.
static_assert(sizeof(TSP) == 79 && MEMBRE(DureeClasse) == 50 && MEMBRE(ModaliteDElection) == 78);
using DureesSP = VOK_DUREES_PREVISION(TSP, );

// After the teacher subjects, levels and incompatibilities of an old single stream.
constexpr int32_t RangAncienServices = 780;

// The inverse comparison on the parent flag puts parents before children. The copy into another
// base relies on it: a parent's new number is known by the time its children are translated.
constexpr PartieCle Cle3[] = {{MEMBRE(EstPere), 1, ComparerOctetInverse},
                              {MEMBRE(Classe), 4, ComparerCardinaux},
                              {MEMBRE(Matiere), 4, ComparerCardinaux},
                              {MEMBRE(ModaliteDElection), 1, ComparerOctet}};
// A parent holds its own number as parent, so it falls in the same group as its children, and the
// inverse flag comparison puts it ahead of them.
constexpr PartieCle Cle4[] = {{MEMBRE(NumeroServicePere), 4, ComparerCardinaux},
                              {MEMBRE(EstPere), 1, ComparerOctetInverse},
                              {MEMBRE(Matiere), 4, ComparerCardinaux}};
// Within a discipline and class, the longest whole-class hours come first. The comparison works
// with a tolerance, which has no meaning for a value that is not a number, hence the refusal of
// such durations on reading.
constexpr PartieCle Cle5[] = {{MEMBRE(Discipline), 4, ComparerCardinaux},
                              {MEMBRE(Classe), 4, ComparerCardinaux},
                              {MEMBRE(DureeClasse), 8, ComparerReelsToleranceInverse}};
constexpr PartieCle Cle6[] = {{MEMBRE(Classe), 4, ComparerCardinaux}, {MEMBRE(Matiere), 4, ComparerCardinaux}};
// Starts with the discipline, so the walk over one discipline meets its services grouped by class,
// then by subject.
constexpr PartieCle Cle7[] = {{MEMBRE(Discipline), 4, ComparerCardinaux},
                              {MEMBRE(Classe), 4, ComparerCardinaux},
                              {MEMBRE(Matiere), 4, ComparerCardinaux}};
// Serves the walk over one subject: by class, with the services switched on ahead of those
// switched off.
constexpr PartieCle Cle8[] = {{MEMBRE(Matiere), 4, ComparerCardinaux},
                              {MEMBRE(Classe), 4, ComparerCardinaux},
                              {MEMBRE(Desactive), 1, ComparerOctet}};
// Lets the members of one subject alignment be found without reading the whole table. Services
// without alignment are grouped under 0, a value the walk refuses.
constexpr PartieCle Cle9[] = {{MEMBRE(AlignementMatierePrevisionnel), 4, ComparerCardinaux}};
// The position in this array decides the index number, and the walks name their index by constant,
// so entries must not be reordered.
constexpr Index IndexServices[] = {{false, Cle3}, {false, Cle4}, {false, Cle5}, {false, Cle6},
                                   {false, Cle7}, {false, Cle8}, {false, Cle9}};

// Offsets 0 to 43 of every layout. The subject alignment is an Ident resolved after the read (its table is
// kept by a later unit); the class and the subject must resolve, the other references may be 0.
#define CHAMPS_SERVICE_DEBUT                                                                                   \
    {0, 4, MembreIdent, 4}, {4, 1, MEMBRE(EstPere), 1}, {5, 1, MEMBRE(Desactive), 1},                          \
        {8, 4, MEMBRE(NombreDeFils), 4}, {12, 4, MEMBRE(AlignementMatierePrevisionnel), 4},                    \
        {16, 4, MEMBRE(Professeur), 4, Conversion::Reference, &TableProfesseur,                                \
         RegleReference::AbandonnerSiInconnue},                                                                \
        {20, 4, MEMBRE(NombreDeGroupes), 4},                                                                   \
        {24, 4, MEMBRE(Discipline), 4, Conversion::Reference, &TableDiscipline,                                \
         RegleReference::AbandonnerSiInconnue},                                                                \
        {28, 4, MEMBRE(Classe), 4, Conversion::Reference, &TableClasse, RegleReference::Abandonner},           \
        {32, 4, MEMBRE(Matiere), 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},         \
        {36, 4, MEMBRE(Modalite), 4, Conversion::Reference, &TableModalite, RegleReference::AbandonnerSiInconnue}, \
        {40, 4, MEMBRE(Effectif), 4}
// The weighting is the same reference in the three layouts but moves with the durations before it:
// offset 52, then 56, then 72. An unknown weighting is dropped without losing the service.
#define PONDERATION(p)                                                                                         \
    {p, 4, MEMBRE(Ponderation), 4, Conversion::Reference, &TablePonderation, RegleReference::AbandonnerSiInconnue}

// Minutes are read whole into the low bytes of the duration fields, then made days after the read: the
// oldest layout's whole-class hours are a difference of unsigned minutes.
constexpr Champ Champs60[] = {CHAMPS_SERVICE_DEBUT,
                              {44, 4, MEMBRE(DureeClasse), 4},
                              {48, 4, MEMBRE(DureeDedoublee), 4},
                              PONDERATION(52),
                              {56, 1, MEMBRE(ModaliteDElection), 1}};
// Adds reduced hours at 52, which pushes the weighting to 56 and the election modality to 60. The
// three durations are still whole minutes.
constexpr Champ Champs64[] = {CHAMPS_SERVICE_DEBUT,
                              {44, 4, MEMBRE(DureeClasse), 4},
                              {48, 4, MEMBRE(DureeDedoublee), 4},
                              {52, 4, MEMBRE(DureeReduite), 4},
                              PONDERATION(56),
                              {60, 1, MEMBRE(ModaliteDElection), 1}};
// Here the durations are eight-byte reals already in days, so the step after reading converts
// nothing for this layout.
constexpr auto Champs80 =
    JoindreChamps(std::to_array<Champ>({CHAMPS_SERVICE_DEBUT}),
                  VOK_CHAMPS_DUREES_PREVISION(TSP, , 48, 56, 64, 8, Conversion::Reel),
                  std::to_array<Champ>({PONDERATION(72), {76, 1, MEMBRE(ModaliteDElection), 1}}));
#undef CHAMPS_SERVICE_DEBUT
#undef PONDERATION
// The two minute layouts are told apart after reading by their size alone, so the three sizes must
// stay distinct.
constexpr Disposition DispositionsServices[] = {
    {TailleServicePrevisionnelAvant12, Champs60, {12, 0, 0, 0}, 1},
    {TailleServicePrevisionnelAvant13, Champs64, {13, 0, 0, 0}, 1},
    {TailleServicePrevisionnel, Champs80},
};

// The table frame hands records to its callbacks as untyped pointers. These two overloads give
// back the type, with or without the right to write.
TSP& S(void* a) { return *static_cast<TSP*>(a); }
const TSP& S(const void* a) { return *static_cast<const TSP*>(a); }
void* HandleServicesSP() { return Handle(TableServicePrevisionnel); }

// Takes back the whole minutes that an old layout left in the first four bytes of a duration
// field. It must run before that field receives its value in days, which overwrites those bytes.
// The byte copy is needed because the packed field is neither aligned nor of the type read.
uint32_t MinutesLues(const TSP& s, uint16_t membre)
{
    uint32_t v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&s) + membre, 4);
    return v;
}

// Durations are kept as fractions of a day: 90 minutes give 90 / 1440 = 0.0625.
double Jours(uint32_t minutes) { return minutes / 1440.0; }

// The subject alignments a service belongs to are kept by a later folder (alignments/): reached through the table
// frame by their table's name.
const Table* TableAlignementsMatiereSP() { return TableDecrite("ALIGNEMENTMATIEREPREVISIONNEL"); }
// False for 0 and also when the alignment table is not described, so a service cannot be given an
// alignment in a program without that table.
bool AlignementMatiereExisteSP(uint32_t n)
{
    const Table* t = TableAlignementsMatiereSP();
    return n != 0 && t != nullptr && Existe(*t, n);
}
// Answers 0 without the alignment table, so a file written then records no alignment.
uint32_t IdentAlignementMatiereSP(uint32_t n)
{
    const Table* t = TableAlignementsMatiereSP();
    return n != 0 && t != nullptr ? IdentDe(*t, n) : 0;
}
// The reverse of the previous function, for reading: an Ident from the file becomes a record
// number, or 0 when the alignment table is not described.
uint32_t AlignementMatiereDIdentSP(uint32_t ident)
{
    const Table* t = TableAlignementsMatiereSP();
    return t != nullptr ? NumeroDIdent(*t, ident) : 0;
}

// Bridges the lookup above to the field reader, which wants a function changing the value in
// place.
bool AlignementLu(uint32_t& valeur) { return IdentLu(AlignementMatiereDIdentSP, valeur); }

// Finishes a record once its fields are copied: minutes become days in the two old layouts, the
// parent is reset, and the alignment Ident becomes a record number. In the oldest layout a total
// of 180 with 60 split gives 120 minutes of whole class, 0.0833 day, and 60 split, 0.0417 day.
// Answers false for a duration that is not finite.
bool ApresLectureService(void* article, const Disposition& lue)
{
    TSP& s = S(article);
    if (lue.taille == TailleServicePrevisionnelAvant12) {
        // Both values are taken before either field is written, since the results go back into the
        // very bytes that hold the minutes.
        const uint32_t total = MinutesLues(s, MEMBRE(DureeClasse)), dedoublee = MinutesLues(s, MEMBRE(DureeDedoublee));
        s.DureeDedoublee = Jours(dedoublee);
        // The minutes are unsigned: with a total of 30 and 60 split the subtraction would wrap to
        // more than four billion, so the whole-class hours become 0 instead.
        s.DureeClasse = dedoublee < total ? Jours(total - dedoublee) : 0;
        // This layout has no reduced hours, so the field is set rather than left to whatever it
        // held.
        s.DureeReduite = 0;
    } else if (lue.taille == TailleServicePrevisionnelAvant13) {
        // The three kinds are stored apart in this layout, so nothing is subtracted. As above, all
        // are read before one is overwritten.
        const uint32_t classe = MinutesLues(s, MEMBRE(DureeClasse)), dedoublee = MinutesLues(s, MEMBRE(DureeDedoublee)),
                       reduite = MinutesLues(s, MEMBRE(DureeReduite));
        s.DureeClasse = Jours(classe);
        s.DureeDedoublee = Jours(dedoublee);
        s.DureeReduite = Jours(reduite);
    }
    // No layout holds the parent number. A parent receives its own number in the hook run after
    // each record is read, and a child receives its parent's from the relations.
    s.NumeroServicePere = 0;
    // A duration that is no number breaks the order of index 5 and every sum of hours.
    if (!DureesSP::Finies(s))
        return false;
    return ChampLu(article, MEMBRE(AlignementMatierePrevisionnel), AlignementLu);
}

// In memory the alignment is a record number, valid in this base only. The file must hold its
// Ident, put here at offset 12, the place from which each layout reads it back.
void ApresEcritureService(const void* article, uint8_t* fichier)
{
    octets::PutU32(fichier + 12, IdentAlignementMatiereSP(S(article).AlignementMatierePrevisionnel));
}

std::string TexteDureeSP(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }
// One dump entry for each of the three durations, placed among the other fields of the dump by
// position.
constexpr auto TraceDureesSP = VOK_TRACE_DUREES_PREVISION(TSP, , TexteDureeSP);

uint32_t IdentAlignementDe(uint32_t n) { return IdentAlignementMatiereSP(n); }
// Its dump line with its subject and alignment alone.
std::string TracerAlignementImbrique(uint32_t n, int32_t indentation)
{
    const Table* t = TableAlignementsMatiereSP();
    return n != 0 && t != nullptr ? Tracer(*t, n, uint64_t(1) << 3 | uint64_t(1) << 4, "", false, false, indentation)
                                  : std::string();
}
uint32_t IdentProfesseurDe(uint32_t n) { return IdentDe(TableProfesseur, n); }
std::string TracerProfesseurImbrique(uint32_t n, int32_t indentation)
{
    return Tracer(TableProfesseur, n, 0, "", false, false, indentation);
}

// The dump shows fields in this order. The flags and the election modality go through a function
// because they are shown as words; the teacher and the alignment have their own nested dump.
constexpr ChampTrace TraceServices[] = {
    {"EstPere = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(S(a).EstPere != 0); }},
    {"Desactive = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(S(a).Desactive != 0); }},
    {"NombreDeFils = %d;", MEMBRE(NombreDeFils), 4, GenreTrace::Entier},
    {"AlignementMatierePrevisionnel = %d;", MEMBRE(AlignementMatierePrevisionnel), 4, GenreTrace::Reference, nullptr,
     nullptr, 0, IdentAlignementDe, TracerAlignementImbrique},
    {"Professeur = %d;", MEMBRE(Professeur), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentProfesseurDe,
     TracerProfesseurImbrique},
    {"NumeroServicePere = %d;", MEMBRE(NumeroServicePere), 4, GenreTrace::Entier},
    {"NombreDeGroupes = %d;", MEMBRE(NombreDeGroupes), 4, GenreTrace::Entier},
    {"Discipline = %d;", MEMBRE(Discipline), 4, GenreTrace::Reference, nullptr, &TableDiscipline, 0},
    {"Classe = %d;", MEMBRE(Classe), 4, GenreTrace::Reference, nullptr, &TableClasse, 0},
    {"Matiere = %d;", MEMBRE(Matiere), 4, GenreTrace::Reference, nullptr, &TableMatiere, 0},
    {"Modalite = %d;", MEMBRE(Modalite), 4, GenreTrace::Reference, nullptr, &TableModalite, 0},
    {"Effectif = %d;", MEMBRE(Effectif), 4, GenreTrace::Entier},
    TraceDureesSP[0],
    TraceDureesSP[1],
    TraceDureesSP[2],
    {"Ponderation = %d;", MEMBRE(Ponderation), 4, GenreTrace::Reference, nullptr, &TablePonderation, 0},
    {"ModaliteDElection = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteModaliteDElection(S(a).ModaliteDElection); }},
};

// Ends with a space because the dump of the service is appended to it.
constexpr const char* CorrectionImpossible = "Correction impossible pour le servicePrevisionnel ";

// What the reference walks of whole bases see; the check is VerifierServicePrevisionnelCourant and the copy
// CopierServicesPrevisionnels.
constexpr Lien LiensServices[] = {
    {"AlignementMatierePrevisionnel", MEMBRE(AlignementMatierePrevisionnel), 4, true, nullptr, nullptr,
     [](uint32_t n) { return n == 0 || AlignementMatiereExisteSP(n); }},
    {"Professeur", MEMBRE(Professeur), 4, true, &TableProfesseur},
    {"NumeroServicePere", MEMBRE(NumeroServicePere), 4, true, &TableServicePrevisionnel},
    {"Discipline", MEMBRE(Discipline), 4, true, &TableDiscipline},
    {"Classe", MEMBRE(Classe), 4, false, &TableClasse},
    {"Matiere", MEMBRE(Matiere), 4, false, &TableMatiere},
    {"Modalite", MEMBRE(Modalite), 4, true, &TableModalite},
    {"Ponderation", MEMBRE(Ponderation), 4, true, &TablePonderation},
};

// The relation tables of this folder.
bool FilsSP(uint32_t pere, const std::function<bool()>& action, bool sauter = false)
{
    // Parent 0 has no children: the walk is not started and the answer is false, as when no
    // routine call answered true.
    return pere != 0 && PourChaqueFilsServicePrevisionnel(pere, action, sauter);
}
uint32_t NombreFilsSP(uint32_t pere) { return pere != 0 ? NombreFilsServicePrevisionnel(pere) : 0; }
bool RelationsMEFSP(uint32_t service, const std::function<bool()>& action)
{
    // Stops and answers true as soon as the action does, so an action that just answers true tests
    // whether one relation exists.
    return service != 0 && PourChaqueRelationMatiereMEFDuService(service, action);
}

// A plain rewrite of the tree fields, outside any treatment code.
void ReecrireServiceSP(TSP* s)
{
    // The base is marked modified only when the record was really written.
    if (XiModifier(s))
        MarkCurrentBaseModified();
}

bool ParcourirServicesAvecChampSP(uint16_t champ, uint32_t valeur, const std::function<bool()>& routine)
{
    // The teacher, the modality and the weighting lead no key, so this reads through the table.
    // Value 0 means no reference and is refused, otherwise every service without a teacher would
    // count as belonging to teacher 0.
    return valeur != 0 && ParcourirValeurSansIndex(TableServicePrevisionnel, champ, valeur, routine);
}

// A change of one 32-bit reference of the current service, refused for a missing record.
bool ModifierReferenceSP(uint8_t variante, uint16_t champ, uint32_t valeur, bool existe)
{
    // The caller works out whether the target exists and passes the answer. Value 0 is accepted
    // whatever that answer is, since it removes the reference. With no current service nothing
    // changes and the answer is false.
    TSP* s = ServicePrevisionnelCourant();
    if (!s || XiNumeroCourant(s) == 0 || (valeur != 0 && !existe))
        return false;
    return ModifierChamp32(TableServicePrevisionnel, variante, champ, valeur);
}

} // namespace

// ---- Copy into another base ---------------------------------------------------------------------------

namespace {

// The 32-bit field of the packed record translated in place by context `contexte`.
bool TraduireDans(TSP& s, uint16_t membre, uint32_t contexte, bool optionnelle)
{
    // An empty reference is fine when optional and fails the record when required. An unknown
    // number answers false and leaves the field as it was, so the caller must then drop the copy.
    uint32_t v = Lire32(&s, membre);
    if (v == 0)
        return optionnelle;
    if (!AppliquerTranslation(v, contexte))
        return false;
    Poser32(&s, membre, v);
    return true;
}

bool Traduire(TSP& s, uint16_t membre, const Table& t, bool optionnelle)
{
    return TraduireDans(s, membre, ContexteTable(t.nom), optionnelle);
}

// Fits a duration to the time grid of the current base, so the destination must be current. With a
// step of 30 minutes, 55 minutes become 30.
double ArrondiAuPas(double jours)
{
    // Whole minutes, then whole steps of the destination rounded down.
    double d = std::round(jours * 1440.0) / 1440.0;
    const TypeDuree pas = TOutilDuree::PasDeLaBase();
    // Without a step, the duration is only brought to whole minutes.
    if (pas.Valeur > 0)
        d = DureeEnReel(TOutilDuree::ArrondirAuPas(AffecterDuree(d), pas, TOutilDuree::ArrondiInferieur));
    return d;
}

// Compares what the key does not hold; the caller has already matched parent flag, class, subject
// and election modality. The references of the copy must be translated first, or numbers of two
// different bases would be compared. Head count, groups, alignment and the switched-off flag may
// differ between two services held to be the same.
bool MemeService(const TSP& a, const TSP& b)
{
    return a.Professeur == b.Professeur && a.Discipline == b.Discipline && a.Modalite == b.Modalite &&
           DureesEgales(AffecterDuree(a.DureeClasse), AffecterDuree(b.DureeClasse)) &&
           DureesEgales(AffecterDuree(a.DureeDedoublee), AffecterDuree(b.DureeDedoublee)) &&
           DureesEgales(AffecterDuree(a.DureeReduite), AffecterDuree(b.DureeReduite)) && a.Ponderation == b.Ponderation;
}

// Merges the source services into the destination. Each one is translated to the destination's
// numbers and rounded, then either matched with an identical service not yet taken or added. The
// pair of numbers is recorded, first for the children in this same walk. Alignments are put in
// order only after that, when the new services are known.
bool CopierServicesPrevisionnels(TNetXi&, TNetXi& destination, TypeTransfertBases& transfert)
{
    EtatTable* es = nullptr;
    {
        // The state of a table depends on the current base, so the source is made current just
        // long enough to fetch its handle.
        BaseCouranteGuard source(transfert.Source);
        es = Etat(TableServicePrevisionnel);
    }
    // A source without this table has nothing to give, which is a success.
    if (!es || !es->h)
        return true;
    BaseCouranteGuard base(transfert.Destination);
    EtatTable* ed = Etat(TableServicePrevisionnel);
    // Refuses to go on when the destination's open table is not the one this call was made for.
    if (!ed || !ed->h || ed->descripteur != &destination)
        return false;
    auto* hs = static_cast<TSP*>(es->h);
    auto* hd = static_cast<TSP*>(ed->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(hd);
    const uint32_t contexte = ContexteTable(TableServicePrevisionnel.nom);
    // Destination services already paired, new services that hold an alignment, and alignments
    // named by source services that found a match. Without the first set, two identical source
    // services would collapse into one.
    std::set<uint32_t> apparies, crees, alignementsApparies;
    // This order yields parents before children, which the translation of the parent number below
    // requires.
    for (uint32_t n : NumerosDansIndex(hs, IndexServicePrevisionnel::PereClasseMatiere)) {
        if (!XiLireArticle(hs, n))
            continue;
        // Works on a copy so that the translated numbers never reach the source record.
        TSP copie = *hs;
        copie.Position = 0;
        // The subject alignments come with their own table, translated as it is merged.
        bool traduit = Traduire(copie, MEMBRE(Professeur), TableProfesseur, true) &&
                       Traduire(copie, MEMBRE(Discipline), TableDiscipline, true) &&
                       Traduire(copie, MEMBRE(Modalite), TableModalite, true) &&
                       Traduire(copie, MEMBRE(Ponderation), TablePonderation, true) &&
                       Traduire(copie, MEMBRE(Classe), TableClasse, false) &&
                       Traduire(copie, MEMBRE(Matiere), TableMatiere, false) &&
                       TraduireDans(copie, MEMBRE(AlignementMatierePrevisionnel),
                                    ContexteTable("ALIGNEMENTMATIEREPREVISIONNEL"), true);
        // Only a child needs this, and for it the parent is required: a child whose parent was not
        // copied has no translation and is dropped too.
        if (traduit && !copie.EstPere)
            traduit = TraduireDans(copie, MEMBRE(NumeroServicePere), contexte, false);
        if (!traduit)
            continue;
        // The source count may include children that will not be copied. It restarts at 0 and
        // grows as each child is added below.
        copie.NombreDeFils = 0;
        // Rounded before the comparison, so that a source service differing only by the
        // destination's step still finds its match.
        copie.DureeClasse = ArrondiAuPas(copie.DureeClasse);
        copie.DureeDedoublee = ArrondiAuPas(copie.DureeDedoublee);
        copie.DureeReduite = ArrondiAuPas(copie.DureeReduite);
        uint32_t homologue = 0;
        // Starts at the copy's key and looks through the destination services that share its four
        // key fields, stopping at the first one that matches.
        ParcourirDepuisCle(
            TableServicePrevisionnel, IndexServicePrevisionnel::PereClasseMatiere,
            [&](void* a) { std::memcpy(a, &copie, sizeof copie); },
            [&](const void* a) {
                const TSP& x = S(a);
                return x.EstPere == copie.EstPere && x.Classe == copie.Classe && x.Matiere == copie.Matiere &&
                       x.ModaliteDElection == copie.ModaliteDElection;
            },
            [&] {
                const uint32_t m = XiNumeroCourant(hd);
                // A destination service stands for one source service only. With two identical
                // ones in the source and one in the destination, the first is matched and the
                // second is added.
                if (apparies.count(m) != 0 || !MemeService(*hd, copie))
                    return false;
                homologue = m;
                return true;
            });
        if (homologue != 0) {
            // The matched service keeps its own alignment, so the one merged from the source may
            // end up without a member. It is noted for the clean-up at the end.
            if (copie.AlignementMatierePrevisionnel != 0)
                alignementsApparies.insert(uint32_t(copie.AlignementMatierePrevisionnel));
        } else {
            std::memcpy(hd, &copie, sizeof copie);
            if (!AjouterCourant(TableServicePrevisionnel))
                continue;
            homologue = XiNumeroCourant(hd);
            if (hd->EstPere) {
                // The parent's field still held the source number, as only children have it
                // translated. Its own number exists only once the record is added, hence this
                // second write.
                hd->NumeroServicePere = homologue;
                XiModifier(hd);
            } else {
                // Kept in a variable because reading the parent replaces the child in the shared
                // record.
                const uint32_t pere = hd->NumeroServicePere;
                if (XiLireArticle(hd, pere)) {
                    // The count is written first, then those who follow the parent are told the
                    // old and new values.
                    const int32_t avant = hd->NombreDeFils++;
                    XiModifier(hd);
                    ChangerDansDependants(TableServicePrevisionnel, pere,
                                          {MEMBRE(NombreDeFils), -1, double(avant), double(hd->NombreDeFils)});
                }
                // Brings the child back as current record, since the alignment test below must
                // read it and not its parent.
                XiLireArticle(hd, homologue);
            }
            if (hd->AlignementMatierePrevisionnel != 0)
                crees.insert(homologue);
        }
        apparies.insert(homologue);
        // Recorded for matched services as well as new ones, so references to either can be
        // followed into the destination.
        AjouterTranslation(contexte, n, homologue);
    }
    // A new service whose subject alignment already held others of the destination leaves it.
    for (uint32_t c : crees) {
        if (!XiLireArticle(hd, c))
            continue;
        const uint32_t alignement = hd->AlignementMatierePrevisionnel;
        bool autre = false;
        // The assignment is also the answer: the walk stops at the first member that this copy did
        // not create.
        PourChaqueServiceDeLAlignementMatiere(alignement, [&] { return autre = crees.count(XiNumeroCourant(hd)) == 0; });
        // The service is read again so that the right record is cleared, whatever the walk left
        // current.
        if (autre && XiLireArticle(hd, c)) {
            hd->AlignementMatierePrevisionnel = 0;
            XiModifier(hd);
        }
    }
    // The subject alignments of the services met that no service holds any more go, with their emptied alignments.
    for (uint32_t a : alignementsApparies)
        SuivisDe(TableServicePrevisionnel, OccasionSuiviServicePrevisionnel::AlignementMatiereQuitte, a).Lancer();
    return true;
}

} // namespace
} // namespace services_previsionnels

using namespace services_previsionnels;

// Built at compile time, so the static tables here and elsewhere may point to it without depending
// on start-up order.
constinit const Table TableServicePrevisionnel = TablePrevision<TSP, "ServicePrevisionnel">::Decrire(
    0x71, IndexServices, DispositionsServices, TraceServices, {},
    {
        .correctionImpossible = CorrectionImpossible,
        .liens = LiensServices,
        .apresLecture = ApresLectureService,
        .apresEcriture = ApresEcritureService,
        .verifier = VerifierServicesPrevisionnels,
    });

// Prepares the table for one base and hangs three hooks on its descriptor: one after each record
// read, one for the merge into another base and one after the whole table is read.
void DeclarerTableServicesPrevisionnels(TNetBase& base)
{
    Declarer(TableServicePrevisionnel, base);
    EtatTable* e = Unites<Unite<TSP>>()[&base].get();
    // A parent read is its own parent; children get theirs from the parent-child relations, read later.
    e->descripteur->SurApresLectureArticle = [](void*, void* h, uint32_t, int32_t mode) {
        auto* s = static_cast<TSP*>(h);
        // The hook leaves alone other read modes, an empty record and children.
        if (mode != ModeLectureArticle || XiNumeroCourant(s) == 0 || !s->EstPere)
            return;
        s->NumeroServicePere = XiNumeroCourant(s);
        XiModifier(s);
    };
    e->descripteur->SurTransfert = CopierServicesPrevisionnels;
    // A count of children read from a file is no larger than the table; the check brings it to the links.
    e->descripteur->SurApresLecture = [e](TNetXi&) {
        auto* s = static_cast<TSP*>(e->h);
        if (!s)
            return true;
        // The number of services, held to what the signed count field can take.
        const int32_t plafond = int32_t(std::min<uint32_t>(NumerosDansIndex(s, 0).size(), INT32_MAX));
        XiPositionGuard garde(s);
        for (uint32_t n : NumerosDansIndex(s, 0))
            if (const int32_t lu = XiLireArticle(s, n) ? s->NombreDeFils : 0; lu < 0 || lu > plafond) {
                // With 40 services, a count of -3 becomes 0 and a count of 500 becomes 40. A count
                // that is plausible but wrong passes here and is left to the check.
                s->NombreDeFils = std::clamp(lu, 0, plafond);
                XiModifier(s);
            }
        return true;
    };
}

namespace {

void InscrireCascadesServices()
{
    // A deleted class or subject takes its services with it; a deleted discipline leaves them the nameless one,
    // a deleted teacher none, a deleted modality or weighting the default one.
    const auto supprimerTous = [](uint16_t champ) {
        // Numbers are collected during the walk and deleted after it, because a deletion changes
        // the table being walked.
        return [champ](uint32_t valeur) {
            // Parents first: their children go with them.
            std::vector<uint32_t> numeros;
            ParcourirServicesAvecChampSP(champ, valeur, [&] {
                numeros.push_back(NumeroServicePrevisionnelCourant());
                return false;
            });
            // Sorts on the parent flag, highest first, and keeps the walk's order inside each
            // group.
            std::stable_sort(numeros.begin(), numeros.end(), [](uint32_t a, uint32_t b) {
                return LireServicePrevisionnel(a).EstPere > LireServicePrevisionnel(b).EstPere;
            });
            // A child that already went with its parent is not found by its number and is simply
            // passed over.
            for (uint32_t n : numeros)
                SupprimerServicePrevisionnelDeNumero(n);
        };
    };
    // Answers at the first service found, as the probe asks only whether the record is in use.
    const auto utilise = [](uint16_t champ) {
        return [champ](uint32_t valeur) { return ParcourirServicesAvecChampSP(champ, valeur, [] { return true; }); };
    };
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::ServicesPrevisionnels, supprimerTous(MEMBRE(Classe)));
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::ServicesPrevisionnels, utilise(MEMBRE(Classe)));
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::ServicePrevisionnel, supprimerTous(MEMBRE(Matiere)));
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::ServicePrevisionnel, utilise(MEMBRE(Matiere)));
    // One walk serves both the usage probe and the deletion step. The routine changes the current
    // service and answers false, so the walk goes on to the next one.
    InscrireRelationsDe(TableDiscipline, RangSuppressionDiscipline::ServicesPrevisionnels,
                        BitUtilisationDiscipline::ServicesPrevisionnels, PourChaqueServiceDeLaDiscipline,
                        [] { return ModifierDisciplineServicePrevisionnel(DisciplineSansNom()), false; });
    // Here 0 is the wanted value: a service may stay without a teacher.
    InscrireRelationsDe(TableProfesseur, RangSuppressionProfesseur::ServicesPrevisionnels,
                        BitUtilisationProfesseur::ServicesPrevisionnels, PourChaqueServiceDuProfesseur,
                        [] { return ModifierProfesseurServicePrevisionnel(0), false; });
    // After the courses and the relations to subject-MEF, before the structures.
    constexpr int32_t RangModalite = 2, RangPonderation = 5;
    InscrireRelationsDe(TableModalite, RangModalite, BitModaliteServicePrevisionnel, PourChaqueServiceDeLaModalite,
                        [] { return ModifierModaliteServicePrevisionnel(ModaliteParDefaut()), false; });
    InscrireRelationsDe(TablePonderation, RangPonderation, BitPonderationServicePrevisionnel,
                        PourChaqueServiceDeLaPonderation,
                        [] { return ModifierPonderationServicePrevisionnel(PonderationParDefaut()), false; });

    // A service's own deletion: its children first; its alignment (WinServicePrev) and its forecast course
    // (WinCoursPrevisionnel) after.
    InscrireEtapeSuppression(TableServicePrevisionnel, RangSuppressionServicePrevisionnel::Fils, [](uint32_t n) {
        // Read as a copy by number, so the step does not depend on which service is current.
        const TSP s = LireServicePrevisionnel(n);
        if (!s.EstPere)
            return;
        // The children are listed before the first one is deleted, since each deletion alters the
        // relations the walk follows.
        std::vector<uint32_t> fils;
        FilsSP(n, [&] { return fils.push_back(NumeroServicePrevisionnelCourant()), false; });
        for (uint32_t f : fils)
            SupprimerServicePrevisionnelDeNumero(f);
    });
}

// Fills the slots through which the selection lists ask about services, so the lists need not know
// this table.
void InscrireCrochetsServices()
{
    CrochetsLignesSelection& lignes = CrochetsDesLignesSelection();
    // A teacher's services count when switched on, for their whole weekly hours in minutes.
    lignes.ParcourirServicesProfesseur = [](uint32_t professeur,
                                            const std::function<void(uint32_t, bool, uint32_t)>& action) {
        PourChaqueServiceDuProfesseur(professeur, [&] {
            const TSP* s = ServicePrevisionnelCourant();
            // Total hours are turned from days into minutes, 0.125 day giving 180. A negative
            // total counts as 0 so that the conversion to an unsigned number has a meaning.
            const double minutes = std::max(0.0, DureeTotaleServicePrevisionnel() * 1440.0);
            action(NumeroServicePrevisionnelCourant(), s->Desactive == 0, uint32_t(std::lround(minutes)));
            return false;
        });
    };
    // The services taught at the same time: those of the same subject alignment.
    lignes.ParcourirServicesLies = [](uint32_t service, const std::function<void(uint32_t)>& action) {
        // A service without alignment gives 0, which the walk refuses, so it has no linked
        // services.
        const uint32_t alignement = LireServicePrevisionnel(service).AlignementMatierePrevisionnel;
        PourChaqueServiceDeLAlignementMatiere(alignement, [&] {
            // The service asked about belongs to its own alignment and must not be reported as
            // linked to itself.
            if (NumeroServicePrevisionnelCourant() != service)
                action(NumeroServicePrevisionnelCourant());
            return false;
        });
    };
    lignes.ServiceDuProfesseur = [](uint32_t professeur) {
        return SurArticle(TableProfesseur, professeur, 0u, [](void* a) {
            const double minutes = static_cast<const TProfesseur*>(a)->QuotiteService * 1440.0;
            return std::isfinite(minutes) && minutes > 0 ? uint32_t(std::lround(std::min(minutes, 4.0e9))) : 0u;
        });
    };
}

} // namespace

// Only registers functions for later use. The reader of old bases and the step that restores links
// go together: the first leaves ranks in reference fields and the second turns them into record
// numbers.
void InscrireTableServicesPrevisionnels()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableServicePrevisionnel.nom, DeclarerTableServicesPrevisionnels);
    InscrireLecteurAncien(RangAncienServices, TableServicePrevisionnel, LireServicesPrevisionnelsSequentiels);
    InscrireEtapeApresAncienFormat(RetablirLiensServicesPrevisionnels);
    // Bases before 10.0.5.2 had services linked to subject-MEF relations of no MEF of their class.
    InscrireEtapeConversion(EtapeConversion::ServicesPrevisionnels,
                            [](const TContexteConversion&) { VerifierRelationsMatiereMEFDesServices(true, false); });
    InscrireCascadesServices();
    InscrireCrochetsServices();
}

// ---- Lookups -------------------------------------------------------------------------------------------

TServicePrevisionnel* ServicePrevisionnelCourant() { return Article<TSP>(TableServicePrevisionnel); }
uint32_t NumeroServicePrevisionnelCourant() { return NumeroDuCourant(TableServicePrevisionnel); }
uint32_t NombreDeServicesPrevisionnels() { return Nombre(TableServicePrevisionnel); }
bool ChercherServicePrevisionnelDIdent(uint32_t ident) { return ChercherIdent(TableServicePrevisionnel, ident); }
uint32_t IdentServicePrevisionnel(uint32_t service) { return IdentDe(TableServicePrevisionnel, service); }
uint32_t ServicePrevisionnelDIdent(uint32_t ident) { return NumeroDIdent(TableServicePrevisionnel, ident); }
bool ServicePrevisionnelExiste(uint32_t service) { return Existe(TableServicePrevisionnel, service); }
bool ExisteServicePrevisionnelDIdent(uint32_t ident) { return ExisteIdent(TableServicePrevisionnel, ident); }

// Gives a copy, so the result stays valid when the current service changes. An unknown number
// gives a cleared record, which reads as neither a parent nor switched off.
TServicePrevisionnel LireServicePrevisionnel(uint32_t service)
{
    return SurArticle(TableServicePrevisionnel, service, TSP{}, [](void* a) { return S(a); });
}

// ---- The current service -------------------------------------------------------------------------------

namespace {
// Null when the shared record holds no numbered service. The plain accessor may still give the
// buffer in that case, which is what the creation functions fill.
const TSP* ServiceCourantSP()
{
    const TSP* s = ServicePrevisionnelCourant();
    return s && XiNumeroCourant(ServicePrevisionnelCourant()) != 0 ? s : nullptr;
}
} // namespace

// Answers 0 without a current service, which a caller cannot tell from a service without hours.
double DureeTotaleServicePrevisionnel()
{
    const TSP* s = ServiceCourantSP();
    return s ? DureesSP::Totale(*s) : 0;
}

// Needs both a current service and a current relation, and answers false without either. Durations
// are compared as rounded values rather than as raw reals.
bool DureesServiceEgalesRelationCourante()
{
    const TSP* s = ServiceCourantSP();
    const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    if (!s || !r || RelationMatiereMEFCourante() == 0)
        return false;
    const auto egales = [](double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); };
    return egales(s->DureeClasse, r->DureeClasseEtablissement) &&
           egales(s->DureeDedoublee, r->DureeDedoubleeEtablissement) &&
           egales(s->DureeReduite, r->DureeReduiteEtablissement);
}

double DureeServicePrevisionnelDeGenre(uint8_t genre)
{
    const TSP* s = ServiceCourantSP();
    return s ? DureesSP::DeGenre(*s, genre) : 0;
}

std::string TexteDureeClasse() { return TexteDureeSP(DureeServicePrevisionnelDeGenre(GenreDureePrevision::Classe)); }
std::string TexteDureeDedoublee() { return TexteDureeSP(DureeServicePrevisionnelDeGenre(GenreDureePrevision::Dedoublee)); }
std::string TexteDureeReduite() { return TexteDureeSP(DureeServicePrevisionnelDeGenre(GenreDureePrevision::Reduite)); }

bool EstServicePere()
{
    const TSP* s = ServiceCourantSP();
    return s && s->EstPere != 0;
}

namespace {
// Memory of the last usage query, shared by all callers and replaced by each query.
uint8_t& UtilisationsTrouvees()
{
    static uint8_t utilisations = 0;
    return utilisations;
}
} // namespace

// Looks only for the uses asked for and answers with the bits found. Children and subject-MEF
// relations are read here; courses and their relations are asked of the probes that other tables
// registered.
uint8_t UtilisationsServicePrevisionnel(uint8_t demandees)
{
    uint8_t r = 0;
    const uint32_t n = NumeroServicePrevisionnelCourant();
    if (n != 0 && ServiceCourantSP()) {
        if ((demandees & UtilisationServicePrevisionnel::Fils) && NombreFilsSP(n) != 0)
            r |= UtilisationServicePrevisionnel::Fils;
        if ((demandees & UtilisationServicePrevisionnel::CoursPrevisionnels) && UtilisationDe(TableServicePrevisionnel, n, BitUtilisationServicePrevisionnel::CoursPrevisionnel))
            r |= UtilisationServicePrevisionnel::CoursPrevisionnels;
        if ((demandees & UtilisationServicePrevisionnel::RelationsCours) && UtilisationDe(TableServicePrevisionnel, n, BitUtilisationServicePrevisionnel::RelationsCours))
            r |= UtilisationServicePrevisionnel::RelationsCours;
        // The action answers true at once, so this costs one step however many relations there
        // are.
        if ((demandees & UtilisationServicePrevisionnel::RelationsMatiereMEF) &&
            RelationsMEFSP(n, [] { return true; }))
            r |= UtilisationServicePrevisionnel::RelationsMatiereMEF;
    }
    // Stored even when nothing was found, so that the last answer never belongs to an earlier
    // service.
    UtilisationsTrouvees() = r;
    return r;
}

uint8_t DernieresUtilisationsServicePrevisionnel() { return UtilisationsTrouvees(); }

bool ServicePrevisionnelUtilise() { return UtilisationsServicePrevisionnel(UtilisationServicePrevisionnel::Aucune) != 0; }

bool ServicePrevisionnelAbsentOuUtilise(uint32_t service)
{
    // A missing service answers true, like one that cannot be touched.
    if (!ServicePrevisionnelExiste(service))
        return true;
    // The question is asked about the current service, so the record is moved to the one given and
    // the guard then brings it back.
    XiPositionGuard garde(HandleServicesSP());
    XiLireArticle(HandleServicesSP(), service);
    return ServicePrevisionnelUtilise();
}

namespace {
// Counts by walking the whole alignment: the routine adds one and answers false so as to go on.
uint32_t NombreDeServicesDeLAlignementMatiere(uint32_t alignement)
{
    uint32_t n = 0;
    PourChaqueServiceDeLAlignementMatiere(alignement, [&] { return ++n, false; });
    return n;
}
} // namespace

// Tells whether the service is in an alignment and, through the argument, whether one is held by a
// single service. A parent is judged by its children alone. If one child shares its alignment with
// two others and another child is alone in its own, both the answer and the argument are true.
bool ServicePrevisionnelDansAlignement(bool& seul)
{
    seul = false;
    bool partage = false;
    const TSP* s = ServiceCourantSP();
    if (!s)
        return false;
    const auto examiner = [&](const TSP& x) {
        if (x.AlignementMatierePrevisionnel == 0)
            return;
        // The count includes the service itself, so 1 means it is alone.
        const uint32_t n = NombreDeServicesDeLAlignementMatiere(x.AlignementMatierePrevisionnel);
        if (n > 1)
            partage = true;
        else if (n == 1)
            seul = true;
    };
    if (s->EstPere)
        FilsSP(NumeroServicePrevisionnelCourant(), [&] {
            examiner(*ServicePrevisionnelCourant());
            return false;
        });
    else
        examiner(*s);
    return partage || seul;
}

void DefaireAlignementServicePrevisionnel()
{
    const TSP* s = ServiceCourantSP();
    if (!s || s->AlignementMatierePrevisionnel == 0)
        return;
    // The followers called below may move the current record, so the number is kept to find the
    // service again.
    const uint32_t n = NumeroServicePrevisionnelCourant();
    {
        XiPositionGuard garde(HandleServicesSP());
        // The followers of this event do their part first; what follows only completes it.
        SuivisDe(TableServicePrevisionnel, OccasionSuiviServicePrevisionnel::AlignementDefait, n).Lancer();
    }
    // The followers may have deleted the service or already cleared its alignment. The field is
    // written only when neither happened.
    if (XiLireArticle(HandleServicesSP(), n) && ServicePrevisionnelCourant()->AlignementMatierePrevisionnel != 0) {
        ServicePrevisionnelCourant()->AlignementMatierePrevisionnel = 0;
        ReecrireServiceSP(ServicePrevisionnelCourant());
    }
}

// The relation must be switched on and agree with the service on subject, election modality and
// the three school durations. Discipline, modality and weighting are not compared.
bool RelationMatiereMEFCompatibleAvecService()
{
    const TSP* s = ServiceCourantSP();
    const TRelationMatiereMEF* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    if (!s || !r || RelationMatiereMEFCourante() == 0)
        return false;
    return r->Matiere == s->Matiere && r->ModaliteDElection == s->ModaliteDElection && r->Desactivee == 0 &&
           DureesEgales(AffecterDuree(s->DureeClasse), AffecterDuree(r->DureeClasseEtablissement)) &&
           DureesEgales(AffecterDuree(s->DureeReduite), AffecterDuree(r->DureeReduiteEtablissement)) &&
           DureesEgales(AffecterDuree(s->DureeDedoublee), AffecterDuree(r->DureeDedoubleeEtablissement));
}

// ---- Changes -------------------------------------------------------------------------------------------

void InitialiserServicePrevisionnel()
{
    // Does not require a numbered record, since this prepares the buffer for a service that is
    // still to be added.
    TSP* s = ServicePrevisionnelCourant();
    if (!s)
        return;
    std::memset(s, 0, sizeof *s);
    // A new service is a parent unless the caller says otherwise before adding it.
    s->EstPere = 1;
    s->Ponderation = PonderationParDefaut();
}

// Adds what the caller has put in the shared record. False when there is no record or the addition
// fails.
bool AjouterServicePrevisionnelCourant()
{
    TSP* s = ServicePrevisionnelCourant();
    if (!s || !AjouterCourant(TableServicePrevisionnel))
        return false;
    // A parent holds itself.
    if (s->EstPere) {
        // The number is given by the addition, so a parent can be linked to itself only
        // afterwards, with a second write.
        s->NumeroServicePere = XiNumeroCourant(s);
        XiModifier(s);
    }
    return true;
}

// The argument is not read, so both values do the same.
bool SupprimerServicePrevisionnel(bool) { return SupprimerCourant(TableServicePrevisionnel, true); }

bool SupprimerServicePrevisionnelDeNumero(uint32_t service)
{
    return Chercher(TableServicePrevisionnel, service) && SupprimerServicePrevisionnel(true);
}

// Meant for walks, hence the answer false whatever the deletion did.
bool ActionSupprimerServicePrevisionnel()
{
    SupprimerServicePrevisionnel(true);
    return false;
}

bool ModifierAlignementServicePrevisionnel(uint32_t alignement)
{
    // This setter and the four after it differ only by field, change variant and existence test.
    // Value 0 empties the reference.
    return ModifierReferenceSP(0x02, MEMBRE(AlignementMatierePrevisionnel), alignement,
                             AlignementMatiereExisteSP(alignement));
}

bool ModifierProfesseurServicePrevisionnel(uint32_t professeur)
{
    return ModifierReferenceSP(0x04, MEMBRE(Professeur), professeur, ProfesseurExiste(professeur));
}

bool ModifierDisciplineServicePrevisionnel(uint32_t discipline)
{
    return ModifierReferenceSP(0x08, MEMBRE(Discipline), discipline, DisciplineExiste(discipline));
}

bool ModifierModaliteServicePrevisionnel(uint32_t modalite)
{
    return ModifierReferenceSP(0x0A, MEMBRE(Modalite), modalite, ModaliteExiste(modalite));
}

bool ModifierPonderationServicePrevisionnel(uint32_t ponderation)
{
    return ModifierReferenceSP(0x14, MEMBRE(Ponderation), ponderation, PonderationExiste(ponderation));
}

// Changes the flag and passes it on inside a single data change. A parent informs its followers,
// leaves its alignment and applies the flag to its children, in both directions. A child does the
// first two only when switched off.
bool ModifierDesactiveServicePrevisionnel(bool desactive)
{
    const TSP* s = ServiceCourantSP();
    if (!s)
        return false;
    const uint32_t n = NumeroServicePrevisionnelCourant();
    // Taken before the change because the followers are told the old value as well as the new one.
    const uint8_t avant = s->Desactive;
    return RunDataChange(Code(TableServicePrevisionnel, 2, 0x00), [&] {
        if (!ModifierCourant(TableServicePrevisionnel, 0x00,
                             [desactive](void* a) { S(a).Desactive = desactive ? 1 : 0; }))
            return false;
        XiPositionGuard garde(HandleServicesSP());
        // The change succeeded even if the service has since gone, so there is nothing left to
        // pass on.
        if (!XiLireArticle(HandleServicesSP(), n))
            return true;
        if (ServicePrevisionnelCourant()->EstPere) {
            ChangerDansDependants(TableServicePrevisionnel, n,
                                  {MEMBRE(Desactive), -1, double(avant), double(desactive ? 1 : 0)});
            // Informing the followers may have moved the record or removed the service, so it is
            // read again before its alignment is undone.
            if (XiLireArticle(HandleServicesSP(), n))
                DefaireAlignementServicePrevisionnel();
            // Each child goes through this same function, so it also informs its own followers and
            // leaves its alignment when switched off.
            FilsSP(n, [desactive] { return ModifierDesactiveServicePrevisionnel(desactive), false; });
        } else if (desactive) {
            ChangerDansDependants(TableServicePrevisionnel, n, {MEMBRE(Desactive), -1, double(avant), 1});
            if (XiLireArticle(HandleServicesSP(), n))
                DefaireAlignementServicePrevisionnel();
        }
        return true;
    });
}

bool ModifierDisciplineServicesPrevisionnels(TListeCardinaux& liste, uint32_t discipline)
{
    // An empty list succeeds without opening a data change.
    if (liste.Nombre == 0)
        return true;
    return RunDataChange(Code(TableServicePrevisionnel, 2, 0x09), [&] {
        // The new discipline is tested once, before the first service is touched, so a wrong value
        // leaves the whole list unchanged.
        if (discipline != 0 && !DisciplineExiste(discipline))
            return false;
        return PourChaqueServiceDeLaListe(liste, [discipline] { return ModifierDisciplineServicePrevisionnel(discipline); });
    });
}

// ---- Walks ---------------------------------------------------------------------------------------------

bool PourChaqueServicePrevisionnel(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableServicePrevisionnel, index, routine);
}

bool PourChaqueServiceDeLAlignementMatiere(uint32_t alignement, const std::function<bool()>& routine)
{
    // Number 0 is refused because it would gather all the services that belong to no alignment.
    return alignement != 0 && ParcourirValeur(TableServicePrevisionnel, IndexServicePrevisionnel::Alignement,
                                              MEMBRE(AlignementMatierePrevisionnel), alignement, routine);
}

bool PourChaqueServiceDuProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    // Goes through the table, as no key starts with the teacher; the same holds for the modality
    // and the weighting below.
    return ParcourirServicesAvecChampSP(MEMBRE(Professeur), professeur, routine);
}

bool PourChaqueServiceDuProfesseurCourant(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableProfesseur, PourChaqueServiceDuProfesseur, routine);
}

bool PourChaqueServiceDeLaDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    // Uses the key that starts with the discipline, so only the services concerned are met. The
    // subject walk does the same with its own key.
    return discipline != 0 && ParcourirValeur(TableServicePrevisionnel, IndexServicePrevisionnel::DisciplineClasseMatiere,
                                              MEMBRE(Discipline), discipline, routine);
}

bool PourChaqueServiceDeLaDisciplineCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableDiscipline, PourChaqueServiceDeLaDiscipline, routine);
}

bool PourChaqueServiceDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return matiere != 0 && ParcourirValeur(TableServicePrevisionnel, IndexServicePrevisionnel::MatiereClasse,
                                           MEMBRE(Matiere), matiere, routine);
}

bool PourChaqueServiceDeLaMatiereCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableMatiere, PourChaqueServiceDeLaMatiere, routine);
}

bool PourChaqueServiceDeLaModalite(uint32_t modalite, const std::function<bool()>& routine)
{
    return ParcourirServicesAvecChampSP(MEMBRE(Modalite), modalite, routine);
}

bool PourChaqueServiceDeLaModaliteCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableModalite, PourChaqueServiceDeLaModalite, routine);
}

bool PourChaqueServiceDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine)
{
    return ParcourirServicesAvecChampSP(MEMBRE(Ponderation), ponderation, routine);
}

bool PourChaqueServiceDeLaPonderationCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TablePonderation, PourChaqueServiceDeLaPonderation, routine);
}

bool PourChaqueServiceDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableServicePrevisionnel, liste, routine);
}

// A walk action: the list stays sorted and without duplicates even if the same service is met
// twice, and the answer false lets the walk go on.
bool AjouterServiceCourantALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = NumeroServicePrevisionnelCourant(); n != 0 && ServiceCourantSP())
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

bool ServiceDeNiveau(uint32_t niveau)
{
    const TSP* s = ServiceCourantSP();
    // Without a current service the answer is false, even for level 0.
    return s && NiveauClasse(s->Classe) == niveau;
}

// ---- Checks --------------------------------------------------------------------------------------------

namespace {

// One check of the table below: its message, its test on the record and the repair applied to the
// current service.
struct ControleService {
    const char* message;
    bool (*tester)(const TSP& s, uint32_t n);
    void (*reparer)(); // null: no repair
};

// Tried in this order, and the first failure ends the check of the service. Optional references
// are emptied or given a default. Class and subject have no repair because a service has no
// meaning without them.
const ControleService ControlesServices[] = {
    {"NumeroAlignementMatiere incorrect pour le servicePrevisionnel ",
     [](const TSP& s, uint32_t) {
         return s.AlignementMatierePrevisionnel == 0 ||
                AlignementMatiereExisteSP(s.AlignementMatierePrevisionnel);
     },
     [] { ModifierChamp32(TableServicePrevisionnel, 0x02, MEMBRE(AlignementMatierePrevisionnel), 0); }},
    {"NumeroProfesseur incorrect pour le servicePrevisionnel ",
     [](const TSP& s, uint32_t) { return s.Professeur == 0 || ProfesseurExiste(s.Professeur); },
     [] { ModifierProfesseurServicePrevisionnel(0); }},
    {"NumeroDiscipline incorrect pour le servicePrevisionnel ",
     [](const TSP& s, uint32_t) { return s.Discipline == 0 || DisciplineExiste(s.Discipline); },
     [] {
         // The nameless discipline is made again first, so that the service is not given one that
         // is itself missing.
         RecreerSansLibelle(TableDiscipline);
         ModifierDisciplineServicePrevisionnel(DisciplineSansNom());
     }},
    {"NumeroClasse incorrect pour le servicePrevisionnel ", [](const TSP& s, uint32_t) { return ClasseExiste(s.Classe); },
     nullptr},
    {"NumeroMatiere incorrect pour le servicePrevisionnel ",
     [](const TSP& s, uint32_t) { return MatiereExiste(s.Matiere); }, nullptr},
    {"NumeroModalite incorrect pour le servicePrevisionnel ",
     [](const TSP& s, uint32_t) { return s.Modalite == 0 || ModaliteExiste(s.Modalite); },
     [] { ModifierModaliteServicePrevisionnel(ModaliteParDefaut()); }},
    {"NumeroPonderation incorrect pour le servicePrevisionnel ",
     [](const TSP& s, uint32_t) { return s.Ponderation == 0 || PonderationExiste(s.Ponderation); },
     [] { ModifierPonderationServicePrevisionnel(PonderationParDefaut()); }},
};

constexpr const char* MessageNombreDeFils = "Nombre de fils incohérent pour le servicePrevisionnel ";

std::string TraceControleSP() { return TracerServicePrevisionnelCourant(1); }

} // namespace

// Runs the reference checks, then compares the count of children with the relations. A faulty
// reference answers false even once repaired, while a count set right passes. Without a current
// service there is nothing wrong.
bool VerifierServicePrevisionnelCourant(bool reparer, bool signaler)
{
    TSP* s = ServicePrevisionnelCourant();
    if (!s || XiNumeroCourant(s) == 0)
        return true;
    const uint32_t n = XiNumeroCourant(s);
    // The service is read again before it is deleted, since a repair may have left another record
    // current.
    const auto supprimer = [&] {
        if (XiLireArticle(s, n))
            SupprimerServicePrevisionnel(true);
    };
    for (const ControleService& c : ControlesServices) {
        if (c.tester(*s, n))
            continue;
        // A repaired fault still answers false; the dump is taken before the service may go.
        VerifierAvecReparation(
            reparer, signaler, c.message, CorrectionImpossible, [&] { return XiLireArticle(s, n) && c.tester(*s, n); },
            [&] {
                if (c.reparer && XiLireArticle(s, n))
                    c.reparer();
            },
            TraceControleSP, supprimer);
        return false;
    }
    // The count of children against the relations: written directly, passed once repaired.
    const auto compte = [&] {
        // The sign is tested before the conversion: a count of -1 would otherwise become
        // 4294967295 and be compared as a number of children.
        return XiLireArticle(s, n) && s->NombreDeFils >= 0 && uint32_t(s->NombreDeFils) == NombreFilsSP(n);
    };
    return VerifierAvecReparation(
        reparer, signaler, MessageNombreDeFils, CorrectionImpossible, compte,
        [&] {
            if (XiLireArticle(s, n)) {
                // The relations decide and the stored count follows them, never the reverse.
                s->NombreDeFils = int32_t(NombreFilsSP(n));
                ReecrireServiceSP(s);
            }
        },
        TraceControleSP, supprimer);
}

bool VerifierServicesPrevisionnels(bool reparer, bool signaler)
{
    // The teacher, discipline, class, subject, modality and weighting stay where they were.
    XiPositionGuard professeurs(Handle(TableProfesseur));
    XiPositionGuard disciplines(Handle(TableDiscipline));
    XiPositionGuard classes(Handle(TableClasse));
    XiPositionGuard matieres(Handle(TableMatiere));
    XiPositionGuard modalites(Handle(TableModalite));
    XiPositionGuard ponderations(Handle(TablePonderation));
    return VerifierChaqueArticle(TableServicePrevisionnel, VerifierServicePrevisionnelCourant, reparer, signaler);
}

namespace {

std::vector<uint32_t> MEFsDeLaClasse(uint32_t classe)
{
    // The list comes from a hook that may not be set; the class then follows no MEF.
    const auto& suivis = CrochetsDesMEF().MEFsDeClasse;
    std::vector<uint32_t> mefs = suivis ? suivis(classe) : std::vector<uint32_t>{};
    // Sorted because the caller searches it by halves, and freed of duplicates so that each MEF is
    // tried once.
    std::sort(mefs.begin(), mefs.end());
    mefs.erase(std::unique(mefs.begin(), mefs.end()), mefs.end());
    return mefs;
}

uint32_t MEFDeRelationSP(uint32_t relation)
{
    return SurArticle(TableRelationMatiereMEF, relation, 0u, [](void* a) { return static_cast<TRelationMatiereMEF*>(a)->MEF; });
}

bool CompatibleAvecRelation(uint32_t service, uint32_t relation)
{
    // The comparison works on the two current records, so both are moved and both guards put them
    // back.
    XiPositionGuard gs(HandleServicesSP());
    XiPositionGuard gr(Handle(TableRelationMatiereMEF));
    return XiLireArticle(HandleServicesSP(), service) && XiLireArticle(Handle(TableRelationMatiereMEF), relation) &&
           RelationMatiereMEFCompatibleAvecService();
}

// The current subject-MEF relation suits service n.
bool CompatibleAvecCourante(uint32_t service)
{
    // Moves the service only. The relation stays the one the surrounding walk has just made
    // current.
    XiPositionGuard gs(HandleServicesSP());
    return XiLireArticle(HandleServicesSP(), service) && RelationMatiereMEFCompatibleAvecService();
}

} // namespace

// A parent must have at least one link, and its links must lead to compatible relations of MEFs
// its class follows. The loop makes at most two rounds: the first finds and repairs, the second
// confirms or deletes the service. Children are passed as correct without a look.
bool VerifierRelationsMatiereMEFDuService(bool reparer, bool signaler)
{
    const TSP* s = ServiceCourantSP();
    if (!s || !s->EstPere)
        return true;
    const uint32_t n = NumeroServicePrevisionnelCourant();
    bool repare = false;
    for (;;) {
        if (!XiLireArticle(HandleServicesSP(), n))
            return false;
        const uint32_t classe = ServicePrevisionnelCourant()->Classe;
        const std::vector<uint32_t> mefs = MEFsDeLaClasse(classe);
        // All the links, then those to remove. They are listed first because removing a link
        // changes what the walk reads.
        std::vector<uint32_t> lies, inutiles;
        RelationsMEFSP(n, [&] { return lies.push_back(RelationMatiereMEFCourante()), false; });
        for (uint32_t r : lies)
            if (!CompatibleAvecRelation(n, r) || !std::binary_search(mefs.begin(), mefs.end(), MEFDeRelationSP(r)))
                inutiles.push_back(r);
        // True when the links were right from the start, false when they became right after a
        // repair, so the caller still learns of the fault.
        if (!lies.empty() && inutiles.empty())
            return !repare;
        // The repair round has been spent and the links are still wrong, so the service is given
        // up.
        if (repare) {
            if (signaler)
                Signaler(CorrectionImpossible + TraceControleSP());
            if (reparer && XiLireArticle(HandleServicesSP(), n))
                SupprimerServicePrevisionnel(true);
            return false;
        }
        if (signaler)
            Signaler("Aucune Relation Matiere MEF compatible et activé pour le Service Previsionnel " + TraceControleSP());
        if (!reparer)
            return false;
        for (uint32_t r : inutiles)
            if (ChercherLienServiceMatiereMEF(n, r))
                SupprimerLienServiceMatiereMEF(true);
        // If a good link remains after the clean-up, no new one is sought.
        if (!RelationsMEFSP(n, [] { return true; })) {
            // A class that follows no MEF can offer no relation, so the service goes.
            if (mefs.empty()) {
                XiLireArticle(HandleServicesSP(), n);
                SupprimerServicePrevisionnel(true);
                return false;
            }
            // The MEFs are tried in ascending number until one gives a link. With MEFs 3 and 7, if
            // 3 has no suitable relation then 7 is tried; if 7 has none either, the service is
            // deleted.
            bool lie = false;
            for (size_t k = 0; k < mefs.size() && !lie; ++k) {
                const bool dernier = k + 1 == mefs.size();
                std::vector<uint32_t> a;
                PourChaqueRelationMatiereMEFDuMEF(mefs[k], [&] {
                    if (CompatibleAvecCourante(n))
                        a.push_back(RelationMatiereMEFCourante());
                    return false;
                });
                if (a.empty()) {
                    if (dernier) {
                        XiLireArticle(HandleServicesSP(), n);
                        SupprimerServicePrevisionnel(true);
                        return false;
                    }
                    continue;
                }
                uint32_t libre = 0;
                // Among the suitable relations, takes the first that no service of the class is
                // linked to yet, so two services do not share one here.
                for (uint32_t r : a)
                    if (!RelationLieeAUnServiceDeLaClasse(r, classe)) {
                        libre = r;
                        break;
                    }
                if (libre != 0) {
                    lie = AjouterLienServiceMatiereMEF(n, libre);
                } else if (dernier) {
                    // The last MEF has suitable relations but they are all taken, which ends the
                    // search like having none.
                    XiLireArticle(HandleServicesSP(), n);
                    SupprimerServicePrevisionnel(true);
                    return false;
                }
            }
        }
        // Leads to a second look at the links actually stored, instead of trusting that the
        // additions succeeded.
        repare = true;
    }
}

bool VerifierRelationsMatiereMEFDesServices(bool reparer, bool signaler)
{
    bool bon = true;
    XiPositionGuard garde(HandleServicesSP());
    // The numbers are listed beforehand because a check with repair may delete the service it
    // looks at. One failure does not stop the others from being checked.
    for (uint32_t n : NumerosDansIndex(TableServicePrevisionnel, 0))
        if (XiLireArticle(HandleServicesSP(), n) && !VerifierRelationsMatiereMEFDuService(reparer, signaler))
            bon = false;
    return bon;
}

// ---- Old sequential bases ------------------------------------------------------------------------------

namespace {
constexpr uint32_t TailleS56 = 56, TailleS60 = 60;

// Reads a word from the raw bytes of an old record, at an offset that depends on the layout.
uint32_t Mot(const uint8_t* o, size_t p) { return octets::GetU32(o + p); }

// The MEF of an S56 record, per new service, until the links are made after the whole file.
std::vector<std::pair<uint32_t, uint32_t>>& MEFsAnciens()
{
    // Filled while the services are read and emptied once the links are made. It is also cleared
    // before each read, so nothing is carried from one base to the next.
    static std::vector<std::pair<uint32_t, uint32_t>> mefs;
    return mefs;
}
} // namespace

// Reads the services of an old stream into the table. Versions from 10.0 on go through the common
// block reader; earlier ones are decoded by hand from records of 56 or 60 bytes. References to
// tables already read are translated at once, while the parent, the alignment and the MEF stay raw
// until the second pass.
void LireServicesPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& version = EnteteBaseCourante();
    if (!VersionAnterieureA(version, 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableServicePrevisionnel, flux, nombre, ajouter, DispositionCourante(TableServicePrevisionnel));
        return;
    }
    const bool s56 = VersionAnterieureA(version, 8, 5, 0, 0, 2);
    const uint32_t taille = s56 ? TailleS56 : TailleS60;
    // The stream must still hold all the announced records before the first is read.
    flux.ExigerReste(nombre, taille);
    TSP* s = ServicePrevisionnelCourant();
    if (!ajouter || !s) {
        // The records are passed over even when not kept, so that the next table starts at its
        // right place. The product is made in the wider type.
        flux.Sauter(size_t(nombre) * taille);
        return;
    }
    MEFsAnciens().clear();
    const uint32_t contexte = ContexteTable(TableServicePrevisionnel.nom);
    // One answer for an empty, untranslated or missing reference: 0. Only a number that exists in
    // this base is kept.
    const auto traduit = [](uint32_t v, uint32_t contexte, const Table& t) {
        return v != 0 && AppliquerTranslation(v, contexte) && Existe(t, v) ? v : 0;
    };
    const uint32_t cDisciplines = ContexteTable(TableDiscipline.nom), cMatieres = ContexteTable(TableMatiere.nom),
                   cModalites = ContexteTable(TableModalite.nom), cPonderations = ContexteTable(TablePonderation.nom);
    std::vector<uint8_t> o(taille);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        // Read before any test, so that a refused record still moves the stream on by its full
        // size.
        flux.LireOctets(o.data(), taille);
        // The offsets of S60 past the teacher are those of S56 moved by 8, S56 holding a MEF at 24.
        const size_t d = s56 ? 0 : 8;
        // Clears what the previous record left. Fields that this layout lacks, such as reduced
        // hours and, in the shorter one, teacher and alignment, thus stay 0.
        InitialiserServicePrevisionnel();
        s->EstPere = o[0];
        s->Desactive = o[1];
        s->NombreDeFils = int32_t(Mot(o.data(), 4));
        const uint32_t classe = traduit(Mot(o.data(), 20 + d), ContexteRessourcesAnciennes, TableClasse);
        // The subject moves by 4 and not by 8: the longer layout gains 8 bytes before it but loses
        // the 4 of the MEF.
        const uint32_t matiere = traduit(Mot(o.data(), s56 ? 28 : 32), cMatieres, TableMatiere);
        // Dropped without recording its rank, so a child or link naming that rank finds no
        // translation.
        if (classe == 0 || matiere == 0)
            continue;
        s->Classe = classe;
        s->Matiere = matiere;
        if (!s56) {
            s->AlignementMatierePrevisionnel = Mot(o.data(), 8); // a rank until the alignments are read
            s->Professeur = traduit(Mot(o.data(), 12), ContexteRessourcesAnciennes, TableProfesseur);
        }
        // Still a rank in the stream: the parent may not have been read yet.
        s->NumeroServicePere = Mot(o.data(), 8 + d);
        s->NombreDeGroupes = int32_t(Mot(o.data(), 12 + d));
        s->Discipline = traduit(Mot(o.data(), 16 + d), cDisciplines, TableDiscipline);
        // Start of the last run of fields, which is the same in both layouts. With 36, the
        // modality is at 36, the head count at 40, total minutes at 44, split minutes at 48, the
        // weighting at 52 and the election modality at 56.
        const size_t suite = s56 ? 32 : 36;
        s->Modalite = traduit(Mot(o.data(), suite), cModalites, TableModalite);
        s->Effectif = int32_t(Mot(o.data(), suite + 4));
        const uint32_t total = Mot(o.data(), suite + 8), dedoublee = Mot(o.data(), suite + 12);
        s->DureeDedoublee = Jours(dedoublee);
        // As in the oldest record layout, the whole-class hours are what the split hours leave. A
        // total of 240 with 60 split gives 180 minutes, or 0.125 day; when the split hours reach
        // or pass the total the result is 0.
        s->DureeClasse = dedoublee < total ? Jours(total - dedoublee) : 0;
        s->Ponderation = traduit(Mot(o.data(), suite + 16), cPonderations, TablePonderation);
        s->ModaliteDElection = o[suite + 20];
        const uint32_t mef = s56 ? Mot(o.data(), 24) : 0;
        if (AjouterCourant(TableServicePrevisionnel)) {
            // Ties the place in the stream, counted from 1, to the new record number. The second
            // pass finds the parents through it.
            AjouterTranslation(contexte, rang, XiNumeroCourant(s));
            if (mef != 0)
                MEFsAnciens().emplace_back(XiNumeroCourant(s), mef);
        } else {
            XiResultat = -2;
        }
        ControlerChargement();
    }
}

// Second pass over services read from an old stream, run when the other tables are there: ranks of
// parents and alignments become record numbers, children are linked to their parents, and the MEFs
// set aside become links to relations.
void RetablirLiensServicesPrevisionnels()
{
    TSP* s = ServicePrevisionnelCourant();
    if (!s)
        return;
    const uint32_t contexte = ContexteTable(TableServicePrevisionnel.nom);
    const uint32_t alignements = ContexteTable("ALIGNEMENTMATIEREPREVISIONNEL");
    XiPositionGuard garde(s);
    for (uint32_t n : NumerosDansIndex(TableServicePrevisionnel, 0)) {
        if (!XiLireArticle(s, n))
            continue;
        uint32_t pere = s->NumeroServicePere;
        if (pere != 0)
            AppliquerTranslation(pere, contexte);
        uint32_t alignement = s->AlignementMatierePrevisionnel;
        // An alignment that has no translation or does not exist leaves the service without one.
        if (alignement == 0 || !AppliquerTranslation(alignement, alignements) ||
            !AlignementMatiereExisteSP(alignement))
            alignement = 0;
        s->AlignementMatierePrevisionnel = alignement;
        // A parent holds itself whatever rank the stream gave it.
        s->NumeroServicePere = s->EstPere ? n : pere;
        XiModifier(s);
        // The link is made after the record is written, and not for a child that names itself or a
        // missing parent.
        if (!s->EstPere && pere != 0 && pere != n && ServicePrevisionnelExiste(pere)) {
            LierFilsServicePrevisionnelSeul(pere, n);
        }
    }
    for (auto [service, mef] : MEFsAnciens()) {
        uint32_t m = mef;
        // The service is made current because the call below is given only the MEF. An unknown MEF
        // or a vanished service is passed over.
        if (!AppliquerTranslation(m, ContexteTable("MEF")) || !XiLireArticle(s, service))
            continue;
        LierServiceAuxRelationsDuMEF(m, false);
    }
    MEFsAnciens().clear();
}

// ---- Dump ----------------------------------------------------------------------------------------------


#undef MEMBRE
