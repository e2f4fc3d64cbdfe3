/*
 * Groups class services that are taught together into structures, one structure per kind of
 * duration (0 whole class, 1 split, 2 reduced), and keeps them in line with the services. A
 * structure stores its discipline, kind, entered head count and number of structures; the subject,
 * weighting, election mode, level and duration are read through its first leaf service. Steps
 * registered on the service, class and discipline tables call the functions that create, detach or
 * remove structures. Those functions gather record numbers before they change anything, because
 * the changes move the current records and delete relations. After a change of services or head
 * count, RecalculerNombreStructures brings the stored number up to date.
 */
#include "forecast/structures/WinStructureClassePrev.h"

#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinServi.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChangement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "framework/codes/DataChange.h"
#include "model/records/Disciplines.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <limits>
#include <cstddef>

using namespace cadre;

namespace structures_classes_prev {
namespace {

using TStrCP = TStructureClassePrev;
constexpr uint16_t ScpDiscipline = offsetof(TStrCP, Discipline), ScpEffectif = offsetof(TStrCP, Effectif),
                   ScpGenre = offsetof(TStrCP, GenreDuree), ScpNombre = offsetof(TStrCP, NombreStructures);
// The count follows the one-byte kind directly, at 17, hence 21 bytes. Padding after the kind
// would move it to 20 and fail the assertion. In the file the count sits at 16 instead, so the two
// layouts are not interchangeable.
static_assert(sizeof(TStrCP) == 21 && ScpDiscipline == 8 && ScpEffectif == 12 && ScpGenre == 16 && ScpNombre == 17);

constexpr PartieCle CleDisciplineSCP[] = {{ScpDiscipline, 4, ComparerCardinaux}};
// Not unique: many structures may share a discipline, and the walks by discipline rely on this
// index.
constexpr Index IndexStructuresSCP[] = {{false, CleDisciplineSCP}};

// 13 to 15 unused; a discipline Ident that names none drops the structure.
constexpr Champ ChampsStructuresSCP[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, ScpDiscipline, 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner},
    {8, 4, ScpEffectif, 4},
    {12, 1, ScpGenre, 1},
    {16, 4, ScpNombre, 4},
};
constexpr Disposition DispositionsStructuresSCP[] = {{TailleStructureClassePrev, ChampsStructuresSCP}};

const TStrCP& SCP(const void* a) { return *static_cast<const TStrCP*>(a); }


std::string TexteGenreSCP(uint8_t genre)
{
    switch (genre) {
    case 0: return "Classe";
    case 1: return "Dedoublee";
    case 2: return "Reduite";
    default: return "";
    }
}

constexpr ChampTrace TraceStructuresSCP[] = {
    {"Discipline = %d;", ScpDiscipline, 4, GenreTrace::Reference, nullptr, &TableDiscipline, 264},
    {"Effectif = %d;", ScpEffectif, 4, GenreTrace::Entier},
    {"GenreDuree = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteGenreSCP(SCP(a).GenreDuree); }},
    {"NombreStructures = %d;", ScpNombre, 4, GenreTrace::Entier},
};

// The structure's fields read, the current structure kept; `defaut` for an unknown one.
template <class R, class F>
R SurStructure(uint32_t structure, R defaut, F f)
{
    // The defaults differ by field, 0 for most and -1 for the entered head count, so that an
    // unknown structure reads as one with nothing entered.
    return SurArticle(TableStructureClassePrev, structure, defaut, [&](void* a) { return f(SCP(a)); });
}

// A change of structure n under 0x808B02VV, the current structure kept.
bool ModifierStructureSCP(uint32_t structure, uint8_t variante, const std::function<void(TStrCP&)>& changer)
{
    // Structure 0 or one that cannot be read gives false and changer is not run. The variant tells
    // the changes apart: 0x00 discipline, 0x02 head count, 0x04 number of structures.
    void* h = Handle(TableStructureClassePrev);
    if (!h || structure == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, structure) &&
           ModifierCourant(TableStructureClassePrev, variante, [&](void* a) { changer(*static_cast<TStrCP*>(a)); });
}

// The services of a structure, taken first.
std::vector<uint32_t> ServicesSCP(uint32_t structure)
{
    std::vector<uint32_t> services;
    // Callers delete relations or move the current records while they go through this list, which
    // a live walk would not stand as easily.
    PourChaqueServiceDeStructure(structure, [&](uint32_t s) { return services.push_back(s), false; });
    return services;
}

// The structures of a service whose kind is in the set, taken first.
std::vector<uint32_t> StructuresDuServiceSCP(uint32_t service, uint8_t genres)
{
    std::vector<uint32_t> structures;
    void* h = Handle(TableStructureClassePrev);
    PourChaqueStructureDuService(service, [&] {
        // The set has one bit per kind: 5, binary 101, keeps kinds 0 and 2 and leaves out kind 1.
        // The walk makes each structure current, so its kind and number are read straight from the
        // handle.
        if (genres >> SCP(h).GenreDuree & 1)
            structures.push_back(XiNumeroCourant(h));
        return false;
    });
    return structures;
}

// Describes the first service without sub-services, the one that speaks for the whole structure.
// False when there is none, and infos is then not to be read as a service's values.
bool PremiereFeuilleSCP(uint32_t structure, TServiceDeStructure& infos)
{
    uint32_t service = 0;
    return PremierServiceFeuilleDeStructure(structure, service) && ServiceDeStructure(service, infos);
}

bool DisciplineValideSCP()
{
    const TStrCP* s = ArticleStructureClassePrev();
    return s && DisciplineExiste(s->Discipline);
}

// The two checks run in order and the first failure ends the call, so a structure whose discipline
// could not be settled is not examined for its services. Both lambdas hold the structure's number
// rather than rely on it staying current.
bool VerifierStructureCouranteSCP(bool reparer, bool signaler)
{
    const uint32_t structure = StructureClassePrevCourante();
    const std::string impossible = "Correction impossible pour le StructureClassePrev ";
    auto tracer = [structure] { return TracerStructureClassePrev(structure, 1); };
    auto supprimer = [structure] { SupprimerStructure(structure); };
    // A wrong discipline can be repaired by moving the structure to the nameless one; deletion is
    // handed over as the other way out.
    if (!VerifierAvecReparation(
            reparer, signaler, "NumeroDiscipline incorrect pour le StructureClassePrev ", impossible,
            DisciplineValideSCP, [structure] { ModifierDisciplineStructure(structure, DisciplineSansNom()); }, tracer,
            supprimer))
        return false;
    // A structure without services has no value to correct, so the repair step is empty and
    // deletion is what remains.
    return VerifierAvecReparation(
        reparer, signaler, "Aucun service de classe prev associ\xC3\xA9 \xC3\xA0 la StructureClassePrev ", impossible,
        [structure] { return NombreServicesStructure(structure) != 0; }, [] {}, tracer, supprimer);
}

// A merge copies a structure only when its discipline and its first leaf service came with it.
bool PreparerFusionStructureSCP(void* article, const TypeTransfertBases& transfert)
{
    uint32_t service = 0;
    {
        // The source base is current just for this block: the article's Ident and the leaf service
        // belong to it, while the translation below runs once the guard has ended. A structure
        // without a leaf leaves service at 0 and is refused.
        BaseCouranteGuard source(transfert.Source);
        PremierServiceFeuilleDeStructure(StructureClassePrevDIdent(Lire32(article, MembreIdent)), service);
    }
    return service != 0 && TraduireReference(service, "SERVICECLASSEPREV");
}

void InscrireCascadesStructuresSCP()
{
    // A structure goes with its relations.
    InscrireEtapeSuppression(TableStructureClassePrev, 1, [](uint32_t structure) {
        // Deleting inside the walk works because PourChaqueServiceDeStructure finds the next
        // relation before it runs the routine. The result of the deletion is ignored and false
        // keeps the walk going until no relation is left.
        PourChaqueServiceDeStructure(structure, [](uint32_t) { return SupprimerRelationStructureServiceCourante(), false; });
    });
    // A discipline deleted leaves its structures on the nameless one.
    InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::StructuresClassePrev, [](uint32_t discipline) {
        // When the nameless discipline is itself the one deleted there is no other to move to, and
        // the structures are left alone. The numbers are listed first, since each replacement
        // moves a structure out of the index range being read.
        const uint32_t sansNom = DisciplineSansNom();
        if (sansNom != discipline)
            for (uint32_t s : NumerosAvecValeur(TableStructureClassePrev, IndexStructureClassePrev::Discipline,
                                                ScpDiscipline, discipline))
                RemplacerDisciplineStructure(s, discipline, sansNom);
    });
    // Returning true at the first structure ends the walk, so the answer to whether the discipline
    // is in use needs no full count.
    InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::StructuresClassePrev, [](uint32_t discipline) {
        return PourChaqueStructureDeDiscipline(discipline, [] { return true; });
    });
}

} // namespace
} // namespace structures_classes_prev

using namespace structures_classes_prev;

// The list of reference checks is empty: VerifierStructureCouranteSCP checks the discipline
// itself, because it repairs it rather than dropping the structure.
constinit const Table TableStructureClassePrev =
    TablePrevision<TStrCP, "StructureClassePrev", "le StructureClassePrev">::Decrire(
        0x8B, IndexStructuresSCP, DispositionsStructuresSCP, TraceStructuresSCP, {},
        {
            .preparerFusion = PreparerFusionStructureSCP,
            .verifierCourant = VerifierStructureCouranteSCP,
        });

namespace {

// What a change of a class service (current) does to its structures: attached for the kinds whose duration
// became positive and when switched on, detached when switched off or a duration became 0, re-evaluated
// otherwise; a new discipline takes the service from the structures of the old to those of the new.
void SuivreServiceSCP(uint32_t service, const TChangement& c)
{
    using S = TServiceClassePrev;
    constexpr uint8_t tous = GenresServiceClassePrev::Tous;
    // Durations are compared through DureesEgales rather than as raw doubles, so that the tests
    // against 0 and between old and new follow the same rule as the rest of the durations.
    const auto egales = [](double a, double b) { return DureesEgales(AffecterDuree(a), AffecterDuree(b)); };
    switch (c.champ) {
    case offsetof(S, Matiere):
    case offsetof(S, Ponderation):
    case offsetof(S, ModaliteDElection):
        // A structure reads these three values from its first leaf alone, so services grouped
        // together must agree on them. The changed service therefore leaves its groups for
        // structures of its own; where it is alone, nothing needs to move.
        DetacherServiceDesStructures(service, tous);
        return;
    case offsetof(S, Discipline):
        // Removal comes before creation: CreerStructuresDuService skips a kind for which the
        // service already has a structure, so the old ones would otherwise stay under the old
        // discipline.
        RetirerServiceDesStructures(service, tous);
        if (ServiceClassePrevCourant()->Desactive == 0)
            CreerStructuresDuService(service, tous);
        DetacherServiceDesStructures(service, tous);
        return;
    case offsetof(S, Desactive):
        if (c.nouveau != 0)
            RetirerServiceDesStructures(service, tous);
        else
            CreerStructuresDuService(service, tous);
        return;
    case offsetof(S, Effectif): {
        std::vector<uint32_t> structures;
        // Gathered first, then recomputed, as the recalculation reads and changes structures. The
        // reduced kind is the one whose number depends on the head count; the other kinds find
        // their number again.
        PourChaqueStructureDuService(service, [&structures] {
            structures.push_back(StructureClassePrevCourante());
            return false;
        });
        for (uint32_t structure : structures)
            RecalculerNombreStructures(structure);
        return;
    }
    default:
        // The remaining fields matter when they carry a kind, given as a bit set like the genres
        // parameters: 2 stands for the split kind alone. An unchanged duration is ignored, so
        // groups are not broken up for nothing.
        if (c.genre <= 0 || egales(c.ancien, c.nouveau))
            return;
        // From 0 to 1.5 a structure is created, from 1.5 to 0 the service is removed from it, and
        // from 1.5 to 2 the service is detached, because grouped services must share one duration.
        const uint8_t genre = uint8_t(c.genre);
        if (egales(c.ancien, 0))
            CreerStructuresDuService(service, genre);
        else if (egales(c.nouveau, 0))
            RetirerServiceDesStructures(service, genre);
        else
            DetacherServiceDesStructures(service, genre);
    }
}

} // namespace

void InscrireTableStructureClassePrev()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableStructureClassePrev);
    // The three tables are followed from here, so services and classes can change without calling
    // this unit themselves.
    InscrireCascadesStructuresSCP();
    // A class service's structures follow its changes, a child made by hand, its deletion and its class's level.
    InscrireEtapeChangement(TableServiceClassePrev, RangChangementServiceClassePrev::Structures, SuivreServiceSCP);
    InscrireEtapeCreation(TableServiceClassePrev, RangCreationServiceClassePrev::Structures,
                          [](uint32_t service) { CreerStructuresDuService(service, GenresServiceClassePrev::Tous); });
    InscrireEtapeSuppression(TableServiceClassePrev, RangSuppressionServiceClassePrev::Structures, [](uint32_t service) {
        RetirerServiceDesStructures(service, GenresServiceClassePrev::Tous);
    });
    InscrireEtapeChangement(TableClassePrev, RangChangementClassePrev::Structures, [](uint32_t classe, const TChangement& c) {
        // Other class fields do not concern the structures. The level does, since NiveauStructure
        // reads it from the class of one leaf, which could not speak for a group of mixed levels.
        if (c.champ == offsetof(TClassePrev, Niveau))
            PourChaqueServiceDeLaClassePrev(
                classe,
                [] {
                    DetacherServiceDesStructures(NumeroServiceClassePrevCourant(), GenresServiceClassePrev::Tous);
                    return false;
                },
                true);
    });
}

// ---- Lookups ------------------------------------------------------------------------------------

bool StructureClassePrevExiste(uint32_t structure) { return Existe(TableStructureClassePrev, structure); }
bool StructureClassePrevDIdentExiste(uint32_t ident) { return ExisteIdent(TableStructureClassePrev, ident); }
uint32_t IdentStructureClassePrev(uint32_t structure) { return IdentDe(TableStructureClassePrev, structure); }
uint32_t StructureClassePrevDIdent(uint32_t ident) { return NumeroDIdent(TableStructureClassePrev, ident); }

uint32_t StructureClassePrevCourante()
{
    void* h = Handle(TableStructureClassePrev);
    return h ? XiNumeroCourant(h) : 0;
}

TStructureClassePrev* ArticleStructureClassePrev() { return Article<TStrCP>(TableStructureClassePrev); }
uint32_t NombreDeStructuresClassePrev() { return Nombre(TableStructureClassePrev); }

// ---- Fields -------------------------------------------------------------------------------------

uint32_t DisciplineStructure(uint32_t structure)
{
    return SurStructure(structure, 0u, [](const TStrCP& s) { return s.Discipline; });
}

uint8_t GenreDureeStructure(uint32_t structure)
{
    return SurStructure(structure, uint8_t(0), [](const TStrCP& s) { return s.GenreDuree; });
}

std::string TexteGenreDureeStructure(uint32_t structure)
{
    return StructureClassePrevExiste(structure) ? TexteGenreSCP(GenreDureeStructure(structure)) : std::string();
}

uint32_t NombreStructuresStructure(uint32_t structure)
{
    return SurStructure(structure, 0u, [](const TStrCP& s) { return s.NombreStructures; });
}

int32_t EffectifSaisiStructure(uint32_t structure)
{
    return SurStructure(structure, -1, [](const TStrCP& s) { return s.Effectif; });
}

// -1 means that no head count was entered, and the services' head counts are then added up: 12 and
// 15 give 27. An entered 0 is a real value and is returned as it is. An unknown structure also
// reads as -1, has no services and gives 0.
int32_t EffectifStructure(uint32_t structure)
{
    const int32_t saisi = EffectifSaisiStructure(structure);
    if (saisi != -1)
        return saisi;
    int32_t somme = 0;
    for (uint32_t s : ServicesSCP(structure)) {
        TServiceDeStructure infos;
        if (ServiceDeStructure(s, infos))
            somme += infos.Effectif;
    }
    return somme;
}

uint32_t EffectifParGroupeStructure(uint32_t structure)
{
    // The largest value serves as the mark for nothing found and is turned into 0 at the end. The
    // smallest size wins, so that a group suits each of the services: sizes 24 and 18 give 18.
    uint32_t plusPetit = std::numeric_limits<uint32_t>::max();
    for (uint32_t s : ServicesSCP(structure)) {
        TServiceDeStructure infos;
        if (ServiceDeStructure(s, infos))
            plusPetit = std::min(plusPetit, infos.EffectifParGroupe);
    }
    return plusPetit == std::numeric_limits<uint32_t>::max() ? 0 : plusPetit;
}

std::vector<uint32_t> ClassesPrevStructure(uint32_t structure)
{
    std::vector<uint32_t> classes;
    for (uint32_t s : ServicesSCP(structure)) {
        TServiceDeStructure infos;
        if (ServiceDeStructure(s, infos) && infos.ClassePrev != 0)
            classes.push_back(infos.ClassePrev);
    }
    // Several services of one class count once; unique removes neighbours only, hence the sort
    // before it. NombreClassesStructure relies on this list having no duplicates.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

uint32_t NombreClassesStructure(uint32_t structure) { return uint32_t(ClassesPrevStructure(structure).size()); }

// Returns positions in index 3 of the class table, not record numbers. If that index lists 7, 3, 9
// and the structure has classes 3 and 9, the result is 1 and 2. A class not found in the index is
// left out.
std::vector<uint32_t> ClassesStructure(uint32_t structure)
{
    const std::vector<uint32_t> classes = ClassesPrevStructure(structure);
    const std::vector<uint32_t> parNom = NumerosDansIndex(TableClassePrev, 3);
    std::vector<uint32_t> positions;
    for (uint32_t c : classes)
        if (auto i = std::find(parNom.begin(), parNom.end(), c); i != parNom.end())
            positions.push_back(uint32_t(i - parNom.begin()));
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::string TexteClassesStructure(uint32_t structure)
{
    const std::vector<uint32_t> positions = ClassesStructure(structure);
    if (positions.empty())
        return {};
    // The positions refer to this same index, so it is read again to turn them back into classes.
    // A single class gives its bare name; several are joined with commas and passed with their
    // number to the translated text.
    const std::vector<uint32_t> parNom = NumerosDansIndex(TableClassePrev, 3);
    if (positions.size() == 1)
        return NomClassePrev(parNom[positions[0]]);
    std::string noms;
    for (uint32_t p : positions)
        noms += (noms.empty() ? "" : ", ") + NomClassePrev(parNom[p]);
    return TraduireCleFormat("WinStructureClassePrevClasses", {int32_t(positions.size()), noms});
}

// A whole-class structure counts its distinct classes, a split one is worth 2 whatever its head
// count, and a reduced one is worth as many groups as its pupils need.
uint32_t NombreStructuresCalcule(uint32_t structure)
{
    switch (GenreDureeStructure(structure)) {
    case 0: return NombreClassesStructure(structure);
    case 1: return 2;
    case 2: {
        const uint32_t g = EffectifParGroupeStructure(structure);
        // A negative sum would make a huge count: no pupils, no group.
        const uint32_t n = uint32_t(std::max(EffectifStructure(structure), 0));
        // Division rounded up: 50 pupils in groups of 24 make 2 full groups with 2 pupils over,
        // hence 3, while 48 make exactly 2. A group size of 0 is answered before the division.
        return g == 0 ? 0 : n / g + (n % g != 0 ? 1 : 0);
    }
    default: return 0;
    }
}

double DureeStructure(uint32_t structure)
{
    const uint8_t genre = GenreDureeStructure(structure);
    TServiceDeStructure infos;
    // The kind is tested first because it indexes Durees, which must not be read past kind 2. A
    // structure without a leaf service has a duration of 0.
    return genre <= 2 && PremiereFeuilleSCP(structure, infos) ? infos.Durees[genre] : 0.0;
}

double DureePondereeStructure(uint32_t structure)
{
    return DureeStructure(structure) * CoefficientPonderation(PonderationStructure(structure));
}

uint32_t MatiereStructure(uint32_t structure)
{
    TServiceDeStructure infos;
    return PremiereFeuilleSCP(structure, infos) ? infos.Matiere : 0;
}

uint32_t PonderationStructure(uint32_t structure)
{
    TServiceDeStructure infos;
    return PremiereFeuilleSCP(structure, infos) ? infos.Ponderation : 0;
}

uint8_t ModaliteDElectionStructure(uint32_t structure)
{
    TServiceDeStructure infos;
    return PremiereFeuilleSCP(structure, infos) ? infos.ModaliteDElection : 0;
}

uint32_t NiveauStructure(uint32_t structure)
{
    TServiceDeStructure infos;
    return PremiereFeuilleSCP(structure, infos) ? NiveauClassePrev(infos.ClassePrev) : 0;
}

bool StructureRegroupee(uint32_t structure) { return NombreServicesStructure(structure) > 1; }

// A whole-class structure with a single service takes its head count from that service; entry
// opens for the other kinds or once several services are grouped.
bool EffectifStructureSaisissable(uint32_t structure)
{
    return StructureClassePrevExiste(structure) &&
           (GenreDureeStructure(structure) != 0 || NombreServicesStructure(structure) > 1);
}

bool StructureAUnServiceFeuille(uint32_t structure)
{
    uint32_t service = 0;
    return PremierServiceFeuilleDeStructure(structure, service);
}

// ---- Changes ------------------------------------------------------------------------------------

bool CreerStructureClassePrev(uint32_t discipline, uint8_t genre, uint32_t nombre)
{
    if (!DisciplineExiste(discipline))
        return false;
    // The new structure has no entered head count, so its services' head counts apply. It is
    // current afterwards, which is how callers learn its number, and it has no service yet: the
    // caller must link one.
    return Creer(TableStructureClassePrev, [&](void* a) {
        TStrCP& s = *static_cast<TStrCP*>(a);
        s.Discipline = discipline;
        s.Effectif = -1;
        s.GenreDuree = genre;
        s.NombreStructures = nombre;
    });
}

bool SupprimerStructureClassePrevCourante()
{
    return StructureClassePrevCourante() != 0 && SupprimerCourant(TableStructureClassePrev, true);
}

bool SupprimerStructure(uint32_t structure)
{
    return StructureClassePrevExiste(structure) && Supprimer(TableStructureClassePrev, structure, true);
}

bool ModifierDisciplineStructure(uint32_t structure, uint32_t discipline)
{
    return DisciplineExiste(discipline) &&
           ModifierStructureSCP(structure, 0x00, [discipline](TStrCP& s) { s.Discipline = discipline; });
}

bool ModifierEffectifStructure(uint32_t structure, int32_t effectif)
{
    // Recomputed even when the value stays: a structure already at -1 may have gained or lost services.
    return ModifierStructureSCP(structure, 0x02, [effectif](TStrCP& s) { s.Effectif = effectif; }) &&
           RecalculerNombreStructures(structure);
}

bool ModifierNombreStructures(uint32_t structure, uint32_t nombre)
{
    return ModifierStructureSCP(structure, 0x04, [nombre](TStrCP& s) { s.NombreStructures = nombre; });
}

bool RecalculerNombreStructures(uint32_t structure)
{
    return StructureClassePrevExiste(structure) && ModifierNombreStructures(structure, NombreStructuresCalcule(structure));
}

bool RemplacerDisciplineStructure(uint32_t structure, uint32_t ancienne, uint32_t nouvelle)
{
    // The structure changes only if it still carries the old discipline, so a call based on stale
    // numbers does not overwrite a newer choice.
    return DisciplineStructure(structure) == ancienne && ModifierDisciplineStructure(structure, nouvelle);
}

// ---- The structures follow their services ---------------------------------------------------------

bool CreerStructuresDuService(uint32_t service, uint8_t genres)
{
    TServiceDeStructure infos;
    if (!ServiceDeStructure(service, infos))
        return false;
    bool reussi = true;
    for (uint8_t genre = 0; genre <= 2; ++genre) {
        // A switched-off service or a duration of 0 is no failure: the kind is skipped and the
        // result stays true. It is false for an unknown service or when a creation, link or
        // recount fails.
        if (!(genres >> genre & 1) || infos.Desactive || DureeEgaleAReel(TypeDuree{infos.Durees[genre]}, 0))
            continue;
        // One structure of a kind for a service: switching it on again, or a new child attached, gives no second.
        if (!StructuresDuServiceSCP(service, uint8_t(1u << genre)).empty())
            continue;
        if (!CreerStructureClassePrev(infos.Discipline, genre, 0)) {
            reussi = false;
            continue;
        }
        const uint32_t structure = StructureClassePrevCourante();
        // The link comes before the recount because the number is computed from the linked
        // services. The former result stands last in the expression so that an earlier failure
        // does not keep these calls from running.
        reussi = CreerRelationStructureService(structure, service) && RecalculerNombreStructures(structure) && reussi;
    }
    return reussi;
}

bool RetirerServiceDesStructures(uint32_t service, uint8_t genres)
{
    bool reussi = true;
    for (uint32_t structure : StructuresDuServiceSCP(service, genres)) {
        // A structure shared with other services loses just this link; its entered head count
        // covered the departed service too, so it returns to -1 and the number is recomputed. A
        // structure with no other service is deleted, and its relation goes with it.
        if (NombreServicesStructure(structure) > 1)
            reussi = ChercherRelationStructureService(structure, service) && SupprimerRelationStructureServiceCourante() &&
                     ModifierEffectifStructure(structure, -1) && reussi;
        else
            reussi = SupprimerStructure(structure) && reussi;
    }
    return reussi;
}

// Moves the service out of a group into a new structure of the same discipline and kind. False
// when the pair is not linked; a service alone in its structure is already detached and gives true
// without a change.
bool DetacherService(uint32_t structure, uint32_t service)
{
    if (!ChercherRelationStructureService(structure, service))
        return false;
    if (NombreServicesStructure(structure) <= 1)
        return true;
    const uint32_t discipline = DisciplineStructure(structure);
    const uint8_t genre = GenreDureeStructure(structure);
    // The pair is looked up again right before the deletion, which acts on whichever relation is
    // current.
    if (!ChercherRelationStructureService(structure, service) || !SupprimerRelationStructureServiceCourante() ||
        !ModifierEffectifStructure(structure, -1) || !CreerStructureClassePrev(discipline, genre, 0))
        return false;
    const uint32_t nouvelle = StructureClassePrevCourante();
    const bool reussi = CreerRelationStructureService(nouvelle, service) && RecalculerNombreStructures(nouvelle);
    // Creating the new structure made it current; the original is put back for the caller.
    Chercher(TableStructureClassePrev, structure);
    return reussi;
}

bool DetacherServiceDesStructures(uint32_t service, uint8_t genres)
{
    bool reussi = true;
    for (uint32_t structure : StructuresDuServiceSCP(service, genres))
        reussi = DetacherService(structure, service) && reussi;
    return reussi;
}

bool DetacherServiceDeToutesStructures(uint32_t service)
{
    return DetacherServiceDesStructures(service, GenresStructure::Tous);
}

bool DegrouperStructure(uint32_t structure)
{
    bool reussi = StructureClassePrevExiste(structure);
    // With three services, the first two get structures of their own, and the third finds itself
    // alone and stays in the original.
    for (uint32_t service : ServicesSCP(structure))
        reussi = DetacherService(structure, service) && reussi;
    return reussi;
}

bool StructuresRegroupables(const std::vector<uint32_t>& structures)
{
    if (structures.size() < 2)
        return false;
    // The sort is done on a copy because the caller's order matters: RegrouperStructures keeps the
    // first structure of the list.
    std::vector<uint32_t> distinctes = structures;
    std::sort(distinctes.begin(), distinctes.end());
    // A structure named twice would be deleted into itself.
    if (std::adjacent_find(distinctes.begin(), distinctes.end()) != distinctes.end())
        return false;
    for (size_t i = 0; i < structures.size(); ++i)
        if (!StructureClassePrevExiste(structures[i]))
            return false;
    // Each structure is compared with the one before it, which carries the agreement along the
    // whole list. Kind, discipline and duration are tested first, then the values read from the
    // leaves.
    for (size_t i = 1; i < structures.size(); ++i) {
        const uint32_t a = structures[i - 1], b = structures[i];
        if (GenreDureeStructure(a) != GenreDureeStructure(b) || DisciplineStructure(a) != DisciplineStructure(b) ||
            !DureesEgales(TypeDuree{DureeStructure(a)}, TypeDuree{DureeStructure(b)}))
            return false;
        TServiceDeStructure fa, fb;
        PremiereFeuilleSCP(a, fa);
        PremiereFeuilleSCP(b, fb);
        if (fa.Matiere != fb.Matiere || fa.Ponderation != fb.Ponderation || fa.ModaliteDElection != fb.ModaliteDElection)
            return false;
    }
    return true;
}

bool RegrouperStructures(const std::vector<uint32_t>& structures)
{
    if (!StructuresRegroupables(structures))
        return false;
    const uint32_t premiere = structures[0];
    int32_t total = 0;
    std::vector<uint32_t> services;
    for (uint32_t structure : structures) {
        // One structure without a positive entered head count makes the total -1 for good: 12 and
        // 15 give 27, but 12, -1 and 15 give -1, and the services are added up instead.
        if (total != -1) {
            const int32_t saisi = EffectifSaisiStructure(structure);
            total = saisi <= 0 ? -1 : total + saisi;
        }
        // The services are taken before the structure is deleted, since the deletion removes the
        // relations that name them.
        for (uint32_t s : ServicesSCP(structure))
            services.push_back(s);
        if (structure != premiere)
            SupprimerStructure(structure);
    }
    // A service linked to several of the merged structures must appear once.
    std::sort(services.begin(), services.end());
    services.erase(std::unique(services.begin(), services.end()), services.end());
    // The first structure's own services are there already: their relation stays.
    for (uint32_t s : services)
        if (!ChercherRelationStructureService(premiere, s))
            CreerRelationStructureService(premiere, s);
    ModifierEffectifStructure(premiere, total);
    ModifierNombreStructures(premiere, 0);
    return true;
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaqueStructure(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableStructureClassePrev, index, routine);
}

bool PourChaqueStructureDeDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    return discipline != 0 &&
           ParcourirValeur(TableStructureClassePrev, IndexStructureClassePrev::Discipline, ScpDiscipline, discipline, routine);
}

// ---- How the base computes its structures --------------------------------------------------------

// The first byte of the base's structure configuration, stored with its parameters.
uint8_t ModeCalculStructure()
{
    // Any stored value other than ClassesPrev reads as MEF, so an unexpected byte still gives one
    // of the two modes.
    return InfosBase().ConfigurationStructure.Option1 == ModeCalculStructurePrev::ClassesPrev ? ModeCalculStructurePrev::ClassesPrev
                                                                                              : ModeCalculStructurePrev::MEF;
}

bool FixerModeCalculStructure(uint8_t mode)
{
    if (mode > ModeCalculStructurePrev::ClassesPrev)
        return false;
    uint8_t& stocke = InfosBase().ConfigurationStructure.Option1;
    // The base is marked modified only when the value really changes; setting the same mode again
    // succeeds without leaving anything to save.
    if (stocke != mode) {
        stocke = mode;
        MarkCurrentBaseModified();
    }
    return true;
}

double BesoinsStructuresClassePrevDeDiscipline(uint32_t discipline)
{
    double besoins = 0;
    for (uint32_t s : NumerosAvecValeur(TableStructureClassePrev, IndexStructureClassePrev::Discipline, ScpDiscipline,
                                        discipline))
        besoins += NombreStructuresStructure(s) * DureePondereeStructure(s);
    return besoins;
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierStructuresClassePrev(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableStructureClassePrev, VerifierStructureCouranteSCP, reparer, signaler);
}

std::string TracerStructureClassePrev(uint32_t structure, uint64_t champs, const std::string& suffixe,
                                      int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableStructureClassePrev, structure, champs, suffixe, recursif, idents, indentation);
}
