/*
 * Stores the slots of forecast structures, each giving one numbered class or group instance its
 * discipline and its class. The table description brings together keys, stored layouts, trace and
 * check, while the registration ties the slots to the deletion of structures, disciplines and
 * classes. Walks make one slot current at a time, and the setters, the deletion and the check work
 * on that current slot, so one must be read before they are called. Slots are also created and
 * removed to follow a wanted count, and read with their structures to add up a discipline's needs.
 */
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinServi.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/ArticleStructurePRV.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/RessourcesAnciennes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace postes_structures_prv {}
using namespace postes_structures_prv;

namespace postes_structures_prv {
namespace {

using TPoste = TRelationDisciplineStructurePRV;
#define MEMBRE(champ) uint16_t(offsetof(TPoste, champ))
constexpr uint16_t PStructure = MEMBRE(StructurePRV), PIndice = MEMBRE(IndiceStructure),
                   PDiscipline = MEMBRE(Discipline), PClasse = MEMBRE(Classe), PGenre = MEMBRE(GenreStructure);
// The kind is one byte at offset 24, so a size of 25 leaves no room for padding after it. A change
// of the record's layout stops the build here.
static_assert(sizeof(TPoste) == 25 && PGenre == 24);

constexpr int32_t IndexParStructure = 3;
constexpr int32_t IndexParDiscipline = 4;

// Within a structure the class slots (kind 0) come before the group slots (kind 1), each kind in
// rising number. NumerosPostes hands on that order, and the binary search of
// AjusterPostesStructurePRV depends on it.
constexpr PartieCle Cle3[] = {
    {PStructure, 4, ComparerCardinaux}, {PGenre, 1, ComparerOctet}, {PIndice, 4, ComparerCardinaux}};
constexpr PartieCle Cle4[] = {{PDiscipline, 4, ComparerCardinaux}};
constexpr Index IndexesPoste[] = {{true, Cle3}, {false, Cle4}};

// Each line pairs a stored offset and width with a member's offset and width, as the two layouts
// differ: the kind is at 20 when stored and at 24 in memory.
constexpr Champ Champs24[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, PStructure, 4, Conversion::Reference, &TableStructurePRV, RegleReference::Abandonner},
    {8, 4, PIndice, 4},
    {12, 4, PDiscipline, 4, Conversion::Reference, &TableDiscipline, RegleReference::Abandonner},
    {16, 4, PClasse, 4, Conversion::Reference, &TableClasse, RegleReference::Abandonner},
    {20, 1, PGenre, 1},
};
constexpr Disposition DispositionsPoste[] = {{24, Champs24}};
// Old single streams: ranks of the stream, the class a rank of the old resources (0 none).
constexpr Champ ChampsFlux20[] = {
    {0, 4, PStructure, 4}, {4, 4, PIndice, 4}, {8, 4, PDiscipline, 4}, {12, 1, PGenre, 1}, {16, 4, PClasse, 4}};
// This layout has no identifier, and the class follows the kind, at 16 after the byte at 12.
constexpr Disposition DispositionPosteFlux20{20, ChampsFlux20};

TPoste& PosteDe(void* a) { return *static_cast<TPoste*>(a); }
const TPoste& PosteDe(const void* a) { return *static_cast<const TPoste*>(a); }
TPoste* PosteCourant() { return Article<TPoste>(TableRelationDisciplineStructurePRV); }

bool ApresLecturePoste(void* article, const Disposition& lue)
{
    // The address of the layout tells which one was read. The references of the current layout are
    // already handled by the conversions in Champs24, so only the old stream goes further.
    if (&lue != &DispositionPosteFlux20)
        return true;
    TPoste& p = PosteDe(article);
    p.StructurePRV = ReferenceTraduite(p.StructurePRV, TableStructurePRV.nom);
    p.Discipline = ReferenceTraduite(p.Discipline, TableDiscipline.nom);
    // A slot is dropped when its structure or discipline comes out as 0, as it would then belong
    // to nothing.
    if (p.StructurePRV == 0 || p.Discipline == 0)
        return false;
    // An old slot without a class takes the placeholder. Any other rank must both translate and
    // lead to an existing class, otherwise the slot is refused.
    if (p.Classe == 0)
        p.Classe = ClasseSansNom();
    else if (!AppliquerTranslation(p.Classe, ContexteRessourcesAnciennes) || !ClasseExiste(p.Classe))
        return false;
    return true;
}

// VerifierPosteStructurePRV picks its messages here by position (0 structure, 1 discipline, 2
// class), so the order of the entries must be kept.
constexpr ControleReference ReferencesPoste[] = {
    {PStructure, &TableStructurePRV, false, "NumeroStructure incorrect pour la relationDisciplineStructurePRV "},
    {PDiscipline, &TableDiscipline, false, "NumeroDiscipline incorrect pour la relationDisciplineStructurePRV "},
    {PClasse, &TableClasse, false, "NumeroClasse incorrect pour la relationDisciplineStructurePRV "},
};

constexpr ChampTrace TracePoste[] = {
    {"StructurePRV = %d;", PStructure, 4, GenreTrace::Reference, nullptr, &TableStructurePRV, 1},
    {"IndiceStructure = %d;", PIndice, 4, GenreTrace::Entier},
    {"GenreStructure = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteGenreStructure(PosteDe(a).GenreStructure); }},
    {"Discipline = %d;", PDiscipline, 4, GenreTrace::Reference, nullptr, &TableDiscipline, 1},
    {"Classe = %d;", PClasse, 4, GenreTrace::Reference, nullptr, &TableClasse, 1},
};

bool ModifierPoste(uint8_t variante, const std::function<void(TPoste&)>& changer)
{
    // Both setters go through here, so neither changes anything when no slot is current.
    if (PosteStructurePRVCourant() == 0)
        return false;
    return ModifierCourant(TableRelationDisciplineStructurePRV, variante, [&](void* a) { changer(PosteDe(a)); });
}

void InscrireCascadesPostes()
{
    // The comma drops the result of the deletion and answers false, so that the walk goes on to
    // the structure's other slots.
    InscrireEtapeSuppression(TableStructurePRV, RangSuppressionStructurePRV::Postes, [](uint32_t structure) {
        PourChaquePosteDeStructurePRV(structure, [] { return SupprimerPosteStructurePRVCourant(), false; });
    });
    // The slots outlive their discipline: EffacerDisciplinePoste gives them the placeholder
    // instead of deleting them.
    InscrireRelationsDe(TableDiscipline, RangSuppressionDiscipline::RelationsStructurePRV,
                        BitUtilisationDiscipline::RelationsStructurePRV, PourChaquePosteDeDiscipline,
                        EffacerDisciplinePoste);
    // The class first leaves its slots; a slot still bound to it then (the placeholder refused) goes.
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::RelationsDisciplineStructurePRV,
                             [](uint32_t c) { PourChaquePosteDeClasse(c, [] { return DetacherClassePoste(); }); });
    // The rank of this step must stay after the detaching one. Run first, it would delete slots
    // that only had to change class.
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::RelationsDisciplineStructurePRV2, [](uint32_t c) {
        PourChaquePosteDeClasse(c, [] { return SupprimerPosteStructurePRVCourant(), false; });
    });
    // The placeholder class is not reported as in use, although slots without a class of their own
    // hold it. For another class the first slot found is enough and stops the walk.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::RelationsDisciplineStructurePRV, [](uint32_t c) {
        return c != ClasseSansNom() && PourChaquePosteDeClasse(c, [] { return true; });
    });
}

} // namespace
} // namespace postes_structures_prv

// A merged slot whose number the target structure holds is matched to it.
constinit const Table TableRelationDisciplineStructurePRV =
    TablePrevision<TPoste, "RelationDisciplineStructurePRV", "la relationDisciplineStructurePRV">::Decrire(
        0x6B, IndexesPoste, DispositionsPoste, TracePoste, ReferencesPoste,
        {
            .membreCle = PStructure,
            .largeurCle = 4,
            .indexCle = IndexParStructure,
            .apresLecture = ApresLecturePoste,
            .verifierCourant = VerifierPosteStructurePRV,
        });

void InscrireTableRelationDisciplineStructurePRV()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationDisciplineStructurePRV);
    InscrireCascadesPostes();
    // The service displays: the disciplines the slots hold, and a discipline's needs, the weighted
    // duration of the structure of each of its slots.
    CrochetsDesServicesAffiches().PourChaquePosteStructurePRV = [](const std::function<void(uint32_t)>& routine) {
        TPoste* p = PosteCourant();
        if (p == nullptr)
            return;
        // Puts the current slot back afterwards, since the display may ask while a caller is
        // working on one.
        XiPositionGuard garde(p);
        // The routine returns nothing, so the comma supplies the false that continues the walk. A
        // discipline is passed once for each slot holding it, so repeats are to be expected.
        PourChaquePosteStructurePRV(0, [&] { return routine(p->Discipline), false; });
    };
}

double BesoinsTRMDDiscipline(uint32_t discipline)
{
    // In this mode the needs come from the class forecasts alone and the slots are not read.
    if (ModeCalculStructure() == ModeCalculStructurePrev::ClassesPrev)
        return BesoinsStructuresClassePrevDeDiscipline(discipline);
    double besoins = 0;
    PourChaquePosteDeDisciplineEtSaStructure(discipline, [&](const TPoste&, const TStructurePRV& s) {
        // The structure's weighted duration is added once per slot, not once per structure: three
        // slots of the discipline in a structure weighing 2 add 6.
        return besoins += BesoinPondereStructurePRV(s), false;
    });
    return besoins;
}

double BesoinPondereStructurePRV(const TStructurePRV& s)
{
    return AppliquerPonderation(TypeDuree{s.DureeMEF}, CoefficientPonderation(s.Ponderation)).Valeur;
}

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t PosteStructurePRVCourant() { return NumeroDuCourant(TableRelationDisciplineStructurePRV); }
bool PosteStructurePRVExiste(uint32_t poste) { return Existe(TableRelationDisciplineStructurePRV, poste); }
uint32_t IdentPosteStructurePRV(uint32_t poste) { return IdentDe(TableRelationDisciplineStructurePRV, poste); }
uint32_t PosteStructurePRVDIdent(uint32_t ident) { return NumeroDIdent(TableRelationDisciplineStructurePRV, ident); }
uint32_t NombrePostesStructurePRV() { return Nombre(TableRelationDisciplineStructurePRV); }

bool ChercherPosteStructurePRV(uint32_t structure, uint8_t genre, uint32_t indice)
{
    // The three parts of the index 3 key are filled. The kind is needed because class slot 1 and
    // group slot 1 of one structure are different slots.
    return ChercherCle<TPoste>(TableRelationDisciplineStructurePRV, IndexParStructure, [&](TPoste& p) {
        p.StructurePRV = structure;
        p.GenreStructure = genre;
        p.IndiceStructure = indice;
    });
}

// ---- Changes ------------------------------------------------------------------------------------

void InitialiserPosteStructurePRV()
{
    if (TPoste* p = PosteCourant()) {
        // Clears the whole record, its identifier included, so that nothing of the slot read
        // before remains. The class then gets the placeholder, the value for a slot not yet given
        // one.
        std::memset(p, 0, sizeof(TPoste));
        p->Classe = ClasseSansNom();
    }
}

bool AjouterPosteStructurePRV(uint32_t structure, uint32_t indice, uint32_t discipline, uint8_t genre,
                              uint32_t classe)
{
    // The class is required like the structure and the discipline; a slot without one is requested
    // with ClasseSansNom(). The number and the kind are stored as given, so the caller answers for
    // them.
    if (!PosteCourant() || !Existe(TableStructurePRV, structure) || !DisciplineExiste(discipline) ||
        !ClasseExiste(classe))
        return false;
    return Creer(TableRelationDisciplineStructurePRV, [&](void* a) {
        TPoste& p = PosteDe(a);
        p.StructurePRV = structure;
        p.IndiceStructure = indice;
        p.Discipline = discipline;
        p.GenreStructure = genre;
        p.Classe = classe;
    });
}

bool SupprimerPosteStructurePRVCourant()
{
    return PosteStructurePRVCourant() != 0 && SupprimerCourant(TableRelationDisciplineStructurePRV, true);
}

bool SupprimerPosteStructurePRV(uint32_t poste)
{
    // The deletion works on the current slot, so the slot asked for is read first.
    return AvecArticle(TableRelationDisciplineStructurePRV, poste, [] { return SupprimerPosteStructurePRVCourant(); });
}

bool ModifierDisciplinePosteStructurePRV(uint32_t discipline)
{
    // An unknown discipline is refused before the slot is touched.
    return DisciplineExiste(discipline) && ModifierPoste(0x00, [discipline](TPoste& p) { p.Discipline = discipline; });
}

bool ModifierClassePosteStructurePRV(uint32_t classe)
{
    return ClasseExiste(classe) && ModifierPoste(0x02, [classe](TPoste& p) { p.Classe = classe; });
}

bool ModifierClassePoste(uint32_t poste, uint32_t classe)
{
    return AvecArticle(TableRelationDisciplineStructurePRV, poste,
                       [classe] { return ModifierClassePosteStructurePRV(classe); });
}

bool DetacherClassePoste()
{
    // The result is dropped on purpose: a slot whose change was refused keeps its class and is met
    // again by the second deletion step of the class. False lets the walk go on.
    ModifierClassePosteStructurePRV(ClasseSansNom());
    return false;
}

bool EffacerDisciplinePoste()
{
    // Answers false whatever the change gave, so that the walk over the discipline's slots
    // continues.
    ModifierDisciplinePosteStructurePRV(DisciplineSansNom());
    return false;
}

void PropagerDisciplinePostes(uint32_t ancienne, uint32_t nouvelle)
{
    const uint32_t sansNom = DisciplineSansNom();
    PourChaquePosteDeStructurePRVCourante([ancienne, nouvelle, sansNom] {
        const uint32_t d = PosteCourant()->Discipline;
        // Slots given another discipline of their own are left alone. Going from 4 to 9, slots
        // holding 0, the placeholder or 4 become 9, while one holding 6 keeps it.
        if (d == 0 || d == sansNom || d == ancienne)
            ModifierDisciplinePosteStructurePRV(nouvelle);
        return false;
    });
}

// ---- Slots kept in line with the counts -----------------------------------------------------------

namespace postes_structures_prv {
namespace {
// The numbers come out in rising order because index 3 sorts by number within a structure and
// kind. Walking another index here would break the search for missing slots.
std::vector<uint32_t> NumerosPostes(uint32_t structure, uint8_t genre)
{
    std::vector<uint32_t> numeros;
    PourChaquePosteDeStructurePRV(structure, [&numeros, genre] {
        if (PosteCourant()->GenreStructure == genre)
            numeros.push_back(PosteCourant()->IndiceStructure);
        return false;
    });
    return numeros;
}
} // namespace
} // namespace postes_structures_prv

uint32_t NombrePostesDeStructurePRV(uint32_t structure, uint8_t genre)
{
    // Counts the slots present, not the highest number: slots 1 and 3 give 2.
    return uint32_t(NumerosPostes(structure, genre).size());
}

// Removes the current structure's slots of this kind numbered above the wanted count, then fills
// the gaps below it. With slots 1, 3 and 5 and a count of 4, slot 5 goes and slots 2 and 4 are
// added, while 1 and 3 keep their discipline and class.
void AjusterPostesStructurePRV(uint8_t genre, uint32_t voulu, uint32_t discipline)
{
    const uint32_t structure = NumeroDuCourant(TableStructurePRV);
    if (structure == 0)
        return;
    // The caller finds its structure current again, whatever the deletions and additions have
    // read.
    XiPositionGuard garde(Handle(TableStructurePRV));
    PourChaquePosteDeStructurePRV(structure, [genre, voulu] {
        if (PosteCourant()->GenreStructure == genre && PosteCourant()->IndiceStructure > voulu)
            SupprimerPosteStructurePRVCourant();
        return false;
    });
    // Without a discipline the call only trims, as a new slot could not be created.
    if (discipline == 0)
        return;
    // Read after the trimming, so that the list holds the slots that remain.
    const std::vector<uint32_t> presents = NumerosPostes(structure, genre);
    for (uint32_t i = 1; i <= voulu; ++i)
        if (!std::binary_search(presents.begin(), presents.end(), i))
            AjouterPosteStructurePRV(structure, i, discipline, genre, ClasseSansNom());
}

// ---- Texts --------------------------------------------------------------------------------------

std::string TexteGenreStructure(uint8_t genre)
{
    switch (genre) {
    case GenrePosteClasse: return "Classe";
    case GenrePosteGroupe: return "Groupe";
    // An unexpected kind still gives a text, so the trace of a damaged slot can be written.
    default: return "?";
    }
}

std::string TexteGenreStructure()
{
    const TPoste* p = PosteCourant();
    // The record can be there with no slot read into it. Its kind could then be 0 and pass for
    // "Classe", hence the test on the number and the empty text.
    return p && PosteStructurePRVCourant() != 0 ? TexteGenreStructure(p->GenreStructure) : std::string();
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaquePosteStructurePRV(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRelationDisciplineStructurePRV, index, routine);
}

bool PourChaquePosteDeStructurePRV(uint32_t structure, const std::function<bool()>& routine)
{
    // A structure of 0 visits nothing and answers false, the same answer as a walk that no routine
    // stopped.
    return structure != 0 &&
           ParcourirValeur(TableRelationDisciplineStructurePRV, IndexParStructure, PStructure, structure, routine);
}

bool PourChaquePosteDeStructurePRVCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableStructurePRV, PourChaquePosteDeStructurePRV, routine);
}

bool PourChaquePosteDeDiscipline(uint32_t discipline, const std::function<bool()>& routine)
{
    return discipline != 0 &&
           ParcourirValeur(TableRelationDisciplineStructurePRV, IndexParDiscipline, PDiscipline, discipline, routine);
}

bool PourChaquePosteDeDisciplineCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableDiscipline, PourChaquePosteDeDiscipline, routine);
}

namespace {
// The walk's routine on each slot whose structure reads.
template <class Parcours>
bool AvecLaStructure(Parcours parcourir, const RoutinePosteEtStructure& routine)
{
    // Both pointers designate the tables' current records, which the next read fills again. A
    // routine must copy what it wants to keep beyond its own call.
    const TPoste* p = PosteCourant();
    auto* s = Article<TStructurePRV>(TableStructurePRV);
    if (p == nullptr || s == nullptr)
        return false;
    // The walk moves both tables, so both positions are put back at the end.
    XiPositionGuard gardePostes(Handle(TableRelationDisciplineStructurePRV)), gardeStructures(s);
    // When the structure cannot be read, the && gives false: the slot is skipped and the walk
    // continues.
    return parcourir([&] { return XiLireArticle(s, p->StructurePRV) && routine(*p, *s); });
}
} // namespace

bool PourChaquePosteEtSaStructure(const RoutinePosteEtStructure& routine)
{
    return AvecLaStructure([](const std::function<bool()>& f) { return PourChaquePosteStructurePRV(0, f); }, routine);
}

bool PourChaquePosteDeDisciplineEtSaStructure(uint32_t discipline, const RoutinePosteEtStructure& routine)
{
    return AvecLaStructure(
        [discipline](const std::function<bool()>& f) { return PourChaquePosteDeDiscipline(discipline, f); }, routine);
}

bool PourChaquePosteDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    // No key of IndexesPoste holds the class, so the walk goes by index 0 and compares the class
    // member instead of searching a key.
    return classe != 0 && ParcourirChamp32(TableRelationDisciplineStructurePRV, 0, PClasse, classe, routine);
}

bool PourChaquePosteDeClasseCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableClasse, PourChaquePosteDeClasse, routine);
}

bool AjouterPosteCourantALaListeTriee(TListeCardinaux& liste)
{
    // A number of 0 means no current slot, and nothing is added. Answering false allows the
    // function to serve as the routine of a walk.
    if (const uint32_t n = PosteStructurePRVCourant())
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

bool AjouterPosteCourantEnFinDeListe(TListeCardinaux& liste)
{
    // The list keeps the order in which the walk meets the slots.
    if (const uint32_t n = PosteStructurePRVCourant())
        AjouterEnFinDeListe(n, liste);
    return false;
}

// ---- Check, dump, old bases ---------------------------------------------------------------------

bool VerifierPosteStructurePRV(bool reparer, bool signaler)
{
    const TPoste* p = PosteCourant();
    // With no current slot there is nothing to find wrong, so the check succeeds.
    if (!p || PosteStructurePRVCourant() == 0)
        return true;
    // One message at most is kept: with both the structure and the class missing, only the
    // structure is reported.
    const char* message = nullptr;
    if (!Existe(TableStructurePRV, p->StructurePRV))
        message = ReferencesPoste[0].incorrect;
    else if (!DisciplineExiste(p->Discipline))
        message = ReferencesPoste[1].incorrect;
    else if (!ClasseExiste(p->Classe))
        message = ReferencesPoste[2].incorrect;
    if (!message)
        return true;
    // Built only when something is signalled. It reads the current slot, so it has to be called
    // before the deletion below.
    const auto trace = [] { return TracerPosteStructurePRVCourant(TableRelationDisciplineStructurePRV.champsIdentifiants); };
    if (signaler)
        Signaler(message + trace());
    if (reparer) {
        if (signaler)
            Signaler(TableRelationDisciplineStructurePRV.correctionImpossible + trace());
        // A wrong reference has no replacement to offer, so repairing means deleting the slot.
        SupprimerPosteStructurePRVCourant();
    }
    // False even after a repair: the answer says that an error was found, not that it remains.
    return false;
}

bool VerifierPostesStructurePRV(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationDisciplineStructurePRV, VerifierPosteStructurePRV, reparer, signaler);
}

std::string TracerPosteStructurePRVCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                           bool recursif, bool idents)
{
    // The framework takes the indentation last, after the two flags, unlike the parameters of this
    // function.
    return TracerCourant(TableRelationDisciplineStructurePRV, champs, suffixe, recursif, idents, indentation);
}

std::string TracerPosteStructurePRV(uint32_t poste, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                    bool recursif, bool idents)
{
    return Tracer(TableRelationDisciplineStructurePRV, poste, champs, suffixe, recursif, idents, indentation);
}

void LirePostesStructuresPRV(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Bases older than 10.0.0.0.1 use the 20-byte layout. DispositionPosteFlux20 itself must be
    // passed, not a copy, because ApresLecturePoste recognises it by its address.
    const bool ancienne = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(TableRelationDisciplineStructurePRV, flux, nombre, ajouter,
                         ancienne ? DispositionPosteFlux20 : DispositionCourante(TableRelationDisciplineStructurePRV),
                         ancienne);
}

#undef MEMBRE
