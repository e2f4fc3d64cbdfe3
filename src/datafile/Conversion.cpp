/*
 * Brings a freshly loaded base up to date: the tables are completed first, then a driver walks the
 * conversion steps in enumeration order and runs those whose guard accepts the base's version.
 * Routines live in function-local registries that other units fill, so they must be registered
 * before a load for their step to take part. Two paths lead here, an after-load hook that uses the
 * version record read last and an old-format hook that passes its own version. The old-format side
 * also decodes the old header and the block of record counts into the current base's state, and
 * hands those counts to the table frame.
 */
#include "datafile/Conversion.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/EtatBase.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "framework/base/Octets.h"
#include "framework/base/Traces.h"
#include "framework/base/Dictionnaire.h"
#include "framework/files/Registre.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>
#include <string>

namespace {

constexpr size_t NombreEtapesConv = size_t(EtapeConversion::Nombre);

TEtapesConversion& EtapesConv()
{
    return EtapesDeConversion();
}

// Built on first call, so a unit that registers while other globals are still being initialised
// finds the array ready.
std::array<std::function<void()>, size_t(EtapeCompletion::Nombre)>& Completions()
{
    static std::array<std::function<void()>, size_t(EtapeCompletion::Nombre)> completions;
    return completions;
}

bool Avant(const TypeVersion& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d, int32_t n = 4)
{
    return VersionAnterieureA(v, a, b, c, d, n);
}

bool Exactement(const TypeVersion& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return VersionEgaleA(v, a, b, c, d, 4);
}

// 10.0.0.x: the build is free.
bool Version1000(const TypeVersion& v)
{
    return VersionEgaleA(v, 10, 0, 0, 0, 3);
}

// A step that raises is traced and the loading goes on.
void Executer(EtapeConversion etape, const std::function<void()>& routine)
{
    try {
        routine();
    } catch (const std::exception& e) {
        TTraceurParDefaut::Traceur().EcrireLigne("Conversion : etape " + std::to_string(int(etape)) + " : " +
                                                e.what());
    }
}

// The recoding table, sorted by older code.
struct LigneRecodage {
    // Codes are compared as text, not as numbers, so the leading zeros matter: "10" would not find
    // the row of "010".
    std::string_view Ancien;
    TNatureSupportRecodee Nouveau;
};

constexpr TNatureSupportRecodee EffectifFaible{"6212", "EFF.FAIBLE", "CLASSE A EFFECTIF FAIBLE"};
constexpr TNatureSupportRecodee DiffSco{"1112", "DIFF SCO", "SOUTIEN SCO ET ACCOMP ELEVE EN DIFF SCO"};
constexpr TNatureSupportRecodee PartEnt{"2512", "PART.ENT", "PARTENARIATS ENTREPRISES"};
constexpr TNatureSupportRecodee CoorDisc{"2212", "COOR.DISC", "COORDINATION DISCIPLINE OU CHAMP DISCIPL"};
constexpr TNatureSupportRecodee ResR{"2412", "RES.R", "RES. REUSSITE"};
constexpr TNatureSupportRecodee ResR1D{"2422", "RES.R.1D", "RES.REUSSITE (ECOLE)"};
constexpr TNatureSupportRecodee DechPceg{"2232", "DECH PCEG", "DECHARGE PCEG"};
constexpr TNatureSupportRecodee PremiereChaire{"6312", "1ERE CHAIR", "HORAIRES DE PREMIERE CHAIRE"};
constexpr TNatureSupportRecodee TroisEtb{"6412", "3ETB.1C", "3 ETB D'UNE MEME COMMUNE"};
constexpr TNatureSupportRecodee DeuxEtb{"6512", "2ETB.2CNL", "2 ETB DE 2 COMMUNES NON LIMITROPHES"};
constexpr TNatureSupportRecodee EffectifPletho{"6112", "EFF.PLETHO", "CLASSE A EFFECTIF PLETHORIQUE"};
constexpr TNatureSupportRecodee FctLabo{"2112", "FCT.LABO", "COORDINATION DU FONCTIONNEMENT LABO. SC."};
constexpr TNatureSupportRecodee SupPed{"2122", "SUP.PED", "SUIVI SUPPORTS PEDAGOGIQUES"};
constexpr TNatureSupportRecodee AssoEps{"4112", "ASSO.EPS", "HEURES ASSOCIATIONS SPORTIVES"};
constexpr TNatureSupportRecodee FormTice{"3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"};
constexpr TNatureSupportRecodee CoorTDisc{"2222", "COOR.TDISC", "COORDINATION TRANSDISCIPLINAIRE"};
constexpr TNatureSupportRecodee ArtCult{"1222", "ART/CULT", "ACTIVITES CULTURELLES OU ARTISTIQUES"};
constexpr TNatureSupportRecodee Chorale{"1212", "CHORALE", "CHORALE"};
constexpr TNatureSupportRecodee InstEps{"2132", "INST.EPS", "COORDINATION INST. EPS/COLL.LOC."};
constexpr TNatureSupportRecodee UpTice{"2612", "U.P.TICE", "USAGE PEDAGOGIQUE DES TICE"};

// Several older codes may share one new row: "050" to "055" become 2412, while "056" becomes 2422.
// A new row has to go at its sorted place.
constexpr std::array<LigneRecodage, 33> TableRecodage{{
    {"010", EffectifFaible}, {"020", DiffSco},        {"030", PartEnt},        {"040", CoorDisc},
    {"050", ResR},           {"051", ResR},           {"052", ResR},           {"053", ResR},
    {"054", ResR},           {"055", ResR},           {"056", ResR1D},         {"060", DechPceg},
    {"110", PremiereChaire}, {"120", TroisEtb},       {"130", DeuxEtb},        {"140", EffectifPletho},
    {"150", FctLabo},        {"151", FctLabo},        {"152", FctLabo},        {"153", FctLabo},
    {"154", SupPed},         {"155", SupPed},         {"160", AssoEps},        {"161", AssoEps},
    {"170", FormTice},       {"180", CoorTDisc},      {"190", ArtCult},        {"191", Chorale},
    {"200", CoorDisc},       {"220", InstEps},        {"230", UpTice},         {"240", FormTice},
    {"250", FormTice},
}};

// Evaluated at compile time for the binary search in NatureSupportRecodee. The strict comparison
// refuses duplicates as well as disorder: "200" followed by "195", or by a second "200", stops the
// build.
constexpr bool TableTriee()
{
    for (size_t i = 1; i < TableRecodage.size(); ++i)
        if (TableRecodage[i].Ancien.empty() || !(TableRecodage[i - 1].Ancien < TableRecodage[i].Ancien))
            return false;
    return true;
}

// The kernel's own steps, run unless a routine was registered in their place.
TEtapeConversion EtapeConvDuNoyau(EtapeConversion etape)
{
    switch (etape) {
    case EtapeConversion::NaturesSupport:
        return [](const TContexteConversion&) { RecoderNaturesSupport(); };
    default:
        return nullptr;
    }
}

} // namespace

TEtapesConversion& EtapesDeConversion()
{
    static TEtapesConversion etapes;
    return etapes;
}

// The last registration wins. An empty routine clears the slot, and a step number at or past
// Nombre is ignored rather than written outside the array.
void InscrireEtapeConversion(EtapeConversion etape, TEtapeConversion routine)
{
    if (etape < EtapeConversion::Nombre)
        EtapesConv()[size_t(etape)] = std::move(routine);
}

// For a step that EtapeConvDuNoyau knows, clearing the slot brings the built-in routine back; it
// does not switch the step off.
void DesinscrireEtapeConversion(EtapeConversion etape)
{
    InscrireEtapeConversion(etape, nullptr);
}

// Tells only that a routine exists; whether it runs for a given base is still up to
// GardeEtapeConversion.
bool EtapeConversionInstallee(EtapeConversion etape)
{
    return etape < EtapeConversion::Nombre && (EtapesConv()[size_t(etape)] || EtapeConvDuNoyau(etape));
}

// Depends on the version and slot given, plus the program's own version for DivisionsGEPHomonymes,
// and not on whether a routine is registered. The cases follow the enumeration, whose order is not
// that of the version limits, so one base may pass a late guard and fail an earlier one.
bool GardeEtapeConversion(EtapeConversion etape, const TypeVersion& v, int32_t numeroBase)
{
    using E = EtapeConversion;
    const bool majeure10 = v.Majeure == 10;
    const bool depuis13 = v.Majeure >= 13;
    switch (etape) {
    case E::ReparationCours90022:
        return Exactement(v, 9, 0, 0, 22);
    case E::MarcheTablesCours1000:
        return Version1000(v) && v.Construction < 3;
    case E::PonderationsParDefaut:
    case E::RelationsCoursRessources1000:
        return Version1000(v);
    case E::ReparationMEF:
        return Avant(v, 8, 5, 0, 0, 3);
    case E::ServicesPrevisionnels:
        return Avant(v, 10, 0, 5, 2);
    case E::StructuresPrevisionnelles1024:
        return Avant(v, 10, 0, 2, 4);
    case E::CoursEtAlignementsPrevisionnels:
    case E::CoursPersonnalises:
    case E::AlternanceParDefautDesCours:
        return Avant(v, 13, 0, 5, 7);
    case E::StructuresPrevisionnelles1023:
        return Avant(v, 10, 0, 2, 3);
    case E::Calendriers:
        return Avant(v, 10, 0, 2, 8);
    case E::RelationsCoursRessourcesMajeure10:
        return majeure10;
    case E::RelationsCoursRessources1023:
    case E::CalendriersDesClasses:
        return majeure10 && Avant(v, 10, 0, 2, 3);
    case E::MatieresClassesDesCours:
        return Avant(v, 10, 0, 2, 6);
    case E::Disponibilites:
        return Avant(v, 10, 0, 2, 7);
    case E::TextesHorairesCreneaux:
    case E::DefinitionsColonnes:
        return VersionAnterieureOuEgaleA(v, 10, 0, 3, 1, 4);
    case E::Conseils:
        return Avant(v, 10, 0, 4, 2);
    case E::ConseilsBasePrincipale:
        return Avant(v, 10, 0, 4, 2) && numeroBase == 0;
    case E::CoursRecrits:
    case E::ResponsablesGEP:
    case E::Rencontres1050:
        return Avant(v, 10, 0, 5, 0);
    case E::Rencontres1051:
    case E::Cours1051:
        return Avant(v, 10, 0, 5, 1);
    case E::ContraintesMatieresClasses:
    case E::CoursEnfants:
        return Avant(v, 10, 0, 5, 2);
    case E::Repartition:
        return Avant(v, 10, 0, 5, 3) || Exactement(v, 11, 0, 0, 0);
    case E::MarcheCours11022:
        return Avant(v, 11, 0, 2, 2);
    case E::Responsables:
        return Avant(v, 11, 0, 2, 4);
    case E::Groupes11054:
        return Avant(v, 11, 0, 5, 4);
    case E::AHE:
        return Avant(v, 12, 0, 5, 0);
    case E::ElevesGroupesGEP:
        return Avant(v, 12, 0, 8, 0);
    case E::MatieresGEP:
    case E::Cours12085:
        return Avant(v, 12, 0, 8, 5);
    case E::LettreType:
        return Exactement(v, 12, 0, 8, 0);
    case E::IndisponibilitesConseils:
        return Avant(v, 12, 0, 8, 2);
    case E::RessourcesParRangEtAlternances:
        return depuis13 && Avant(v, 13, 0, 1, 1);
    case E::ComposantesGroupes:
    case E::DossierArchives13:
        return depuis13 && Avant(v, 13, 0, 1, 3);
    case E::NaturesSupport:
        return Avant(v, 13, 0, 2, 1);
    case E::Groupes13023:
        return Avant(v, 13, 0, 2, 3);
    case E::PrecisionsSalleGroupe:
        return depuis13;
    case E::Cours13025:
        return Avant(v, 13, 0, 2, 5);
    case E::RelationsCoursParent:
        return Avant(v, 13, 0, 5, 0, 3);
    case E::SuperpositionCours:
        return Avant(v, 13, 0, 5, 2);
    case E::RelationsCours13056:
        return Avant(v, 13, 0, 5, 6);
    case E::LiensPartiesDeClasseManuels:
        return Avant(v, 13, 0, 0, 0, 1);
    case E::CouleursPartitions:
        return Avant(v, 13, 0, 5, 7);
    case E::DivisionsGEPHomonymes: {
        TypeVersion programme;
        InitialiserVersionDuProgramme(programme);
        // The limit moves with each program version, so this guard holds again for an existing
        // base after every version increase.
        return VersionAnterieure(v, programme, 4);
    }
    case E::Nombre:
        break;
    }
    return false;
}

namespace {
// The slot of the base asked for (the current one when negative); slot 0 out of range.
int32_t BaseDemandee(int32_t numeroBase)
{
    const int32_t n = numeroBase < 0 ? NumeroBaseCourante : numeroBase;
    return n >= 0 && n < NombreBasesOuvertes ? n : 0;
}
} // namespace

const TypeVersion& VersionBaseCourante()
{
    // A major number of 0 marks a slot whose version was never set, so a real version stored here
    // needs a nonzero major.
    const TypeVersion& v = EtatBaseCourante().Version;
    // A slot no conversion ran for yet: the version record read last.
    return v.Majeure == 0 ? EnteteBaseCourante() : v;
}

void FixerVersionBaseCourante(const TypeVersion& version)
{
    EtatBaseCourante().Version = version;
}

void ConvertirBaseVersion(const TypeVersion& version)
{
    // The routines may change the record the version was read from: work on a copy.
    const TypeVersion v = version;
    // Set before the first step, so that a routine asking VersionBaseCourante gets the version
    // being converted.
    FixerVersionBaseCourante(v);
    // The context refers to the local copy v: a routine may use it during its call but must not
    // keep it for later.
    const TContexteConversion contexte{v, NumeroBaseCourante, Avant(v, 13, 0, 2, 4)};
    // The index is turned straight into a step, so the enumerators must stay contiguous from 0
    // with Nombre last; moving one changes the order of execution.
    for (size_t i = 0; i < NombreEtapesConv; ++i) {
        const auto etape = EtapeConversion(i);
        // A copy: a step may register or remove routines.
        TEtapeConversion routine = EtapesConv()[i];
        if (!routine)
            routine = EtapeConvDuNoyau(etape);
        // The guard reads the copy v, so a step that rewrites the version record does not change
        // which later steps run.
        if (routine && GardeEtapeConversion(etape, v, NumeroBaseCourante))
            Executer(etape, [&] { routine(contexte); });
    }
}

void ConvertirBase()
{
    // Run right after a load: the version record read last is this base's.
    ConvertirBaseVersion(EnteteBaseCourante());
}

void InscrireEtapeCompletion(EtapeCompletion etape, std::function<void()> routine)
{
    if (etape < EtapeCompletion::Nombre)
        Completions()[size_t(etape)] = std::move(routine);
}

bool EtapeCompletionInstallee(EtapeCompletion etape)
{
    return etape < EtapeCompletion::Nombre && Completions()[size_t(etape)];
}

// The defaults come first because completions derive values from the tables. Unlike conversion
// steps, completions are not wrapped in a catch here: one that raises ends the sequence and the
// exception reaches the caller.
void CompleterBaseChargee()
{
    InitialiserToutesLesTables();
    for (const auto& completion : Completions())
        if (completion)
            completion();
}

namespace {

bool CompleterEtConvertir()
{
    // Completion has to precede conversion, as the steps work on tables that already have their
    // defaults.
    CompleterBaseChargee();
    ConvertirBase();
    return true;
}

// std::function objects cannot be compared with each other, so the stored function pointer is
// taken out and compared. This works only while the hook is registered as the plain function:
// wrapped in a lambda, target would return null and the hook would be neither recognised nor
// removed.
bool EstCompleterEtConvertir(const std::function<bool()>& f)
{
    auto* cible = f.target<bool (*)()>();
    return cible != nullptr && *cible == CompleterEtConvertir;
}

} // namespace

void InscrireConversionApresChargement()
{
    VOK_UNITE_INSCRITE();
    auto& apres = CrochetsDeLaBase().ApresChargement;
    // A second registration must not add the hook again, or each load would complete and convert
    // the base twice. The assignments below simply overwrite, so repeating them changes nothing.
    if (std::none_of(apres.begin(), apres.end(), EstCompleterEtConvertir))
        apres.push_back(CompleterEtConvertir);
    EtapesChargement& etapes = EtapesDuChargement();
    etapes.LireEnteteAncien = LireEnteteAncien;
    etapes.LireComptesAncienFormat = [](TFluxAncienFormat& flux, const TypeVersion& version) {
        LireComptesAncienFormat(flux, version);
    };
    CrochetsAncienFormat& ancien = CrochetsDeLAncienFormat();
    // This path uses the version given by the old-format reading instead of EnteteBaseCourante, in
    // the same order: completion, then conversion.
    ancien.CompleterEtConvertir = [](const TypeVersion& version) {
        CompleterBaseChargee();
        ConvertirBaseVersion(version);
    };
    ancien.InformerConversionCalendriers = InformerConversionCalendriers;
}

void DesinscrireConversionApresChargement()
{
    auto& apres = CrochetsDeLaBase().ApresChargement;
    // Removes only this unit's hook; the others keep their relative order.
    apres.erase(std::remove_if(apres.begin(), apres.end(), EstCompleterEtConvertir), apres.end());
    EtapesChargement& etapes = EtapesDuChargement();
    etapes.LireEnteteAncien = nullptr;
    etapes.LireComptesAncienFormat = nullptr;
    CrochetsAncienFormat& ancien = CrochetsDeLAncienFormat();
    ancien.CompleterEtConvertir = nullptr;
    ancien.InformerConversionCalendriers = nullptr;
}

// Finds the first row not below the code, then requires equality: "051" gives 2412, while "057"
// lands on "060" and gives null. The new codes have four characters and the older ones three, so a
// recoded record finds no row and a second pass leaves it alone. The pointer returned is into the
// constant table and stays valid for the whole run.
const TNatureSupportRecodee* NatureSupportRecodee(std::string_view ancienCode)
{
    static_assert(TableTriee());
    auto it = std::lower_bound(TableRecodage.begin(), TableRecodage.end(), ancienCode,
                               [](const LigneRecodage& l, std::string_view c) { return l.Ancien < c; });
    if (it == TableRecodage.end() || it->Ancien != ancienCode)
        return nullptr;
    return &it->Nouveau;
}

CrochetsConversion& CrochetsDeLaConversion()
{
    static CrochetsConversion crochets;
    return crochets;
}

void RecoderNaturesSupport()
{
    if (const TParcoursNaturesSupport& parcours = CrochetsDeLaConversion().ParcoursNaturesSupport)
        parcours(NatureSupportRecodee);
}

TypeEnteteAncien DecoderEnteteAncien(std::span<const uint8_t, TailleEnteteAncien> octets, uint32_t majeure)
{
    TypeEnteteAncien lu;
    // Each value takes two bytes, so the number of values must not exceed half of
    // TailleEnteteAncien.
    for (size_t i = 0; i < lu.Valeurs.size(); ++i)
        lu.Valeurs[i] = octets::GetU16(octets.data() + 2 * i);
    if (majeure == 6 && lu.Mineure() == 0 && lu.Construction() == 0)
        for (size_t i = lu.Valeurs.size() - 1; i > 3; --i)
            lu.Valeurs[i] = lu.Valeurs[i - 1];
    return lu;
}

// The caller must supply at least TailleEnteteAncien readable bytes: the span is built from a bare
// pointer and cannot check it.
void LireEnteteAncien(const uint8_t* enregistrement, const TypeVersion& version)
{
    EtatDeLaBase(BaseDemandee(-1)).EnteteAncien =
        DecoderEnteteAncien(std::span<const uint8_t, TailleEnteteAncien>(enregistrement, TailleEnteteAncien),
                            version.Majeure);
}

const TypeEnteteAncien& EnteteAncien(int32_t numeroBase)
{
    return EtatDeLaBase(BaseDemandee(numeroBase)).EnteteAncien;
}

// The sizes are multiples of 4, one 32-bit count each: 104 bytes hold 26 counts and 280 hold 70. A
// size must not exceed NombreComptesAncienFormat * 4, the buffer LireComptesAncienFormat reads
// into. In major 8, 8.0.5 gives 200, 8.0.6 gives 208 and 8.5.0 gives 280.
int32_t TailleComptesAncienFormat(const TypeVersion& v)
{
    switch (v.Majeure) {
    case 6:
        if (v.Mineure == 0)
            return v.Revision == 0 ? 104 : 124;
        return v.Revision <= 1 ? 128 : 132;
    case 7:
        return 188;
    case 8:
        if (VersionAnterieureA(v, 8, 0, 6, 0, 3))
            return 200;
        return VersionAnterieureA(v, 8, 5, 0, 0, 3) ? 208 : 280;
    default:
        return v.Majeure >= 9 ? int32_t(NombreComptesAncienFormat * 4) : 0;
    }
}

namespace {

// Where the counts block keeps the count of each table whose unit reads an old block (the index of
// its 32-bit count in the 9.0 layout). A shorter block of an older version leaves the tables beyond
// it at 0: that version had no such table. The civilities have no count of their own. A unit that
// gets an old-format reader adds its table here.
constexpr std::pair<std::string_view, size_t> EmplacementsComptes[] = {
    {"GENREETABLISSEMENT", 1},
    {"FONCTIONPROF", 2},
    {"SITE", 3},
    {"TRAJETSITE", 4},
    {"PONDERATION", 5},
    {"MODALITE", 6},
    {"ALTERNANCE", 7},
    {"PERIODE", 8},
    {"CALENDRIER", 9},
    {"RELATIONALTERNANCEPERIODECALENDRIER", 10},
    {"MATIERE", 11},
    {"DISCIPLINE", 12},
    {"DIVISIONGEP", 13},
    {"GROUPEGEP", 14},
    {"PARTITION", 15},
    {"LIBELLECOURS", 16},
};

} // namespace

void LireComptesAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version)
{
    TypeComptesAncienFormat& comptes = EtatDeLaBase(BaseDemandee(-1)).ComptesAncienFormat;
    // Both copies of the counts are cleared before anything can raise, so a refused block does not
    // leave the counts of an earlier reading behind.
    comptes.fill(0);
    cadre::ViderComptesAncienFormat();
    const int32_t taille = TailleComptesAncienFormat(version);
    if (taille <= 0)
        throw EReadVokError(TraduireCle("WinFichiChargementImpossible"));
    std::array<uint8_t, NombreComptesAncienFormat * 4> lus{};
    flux.LireOctets(lus.data(), size_t(taille));
    // Only the counts present are decoded: a 6.0 base of revision 0 fills indices 0 to 25 and the
    // rest stay 0.
    for (int32_t i = 0; i < taille / 4; ++i)
        comptes[size_t(i)] = octets::GetU32(lus.data() + 4 * i);
    // The table frame gets its count by table name. A table added to the list with an index past
    // 25 would get 0 for the shortest block.
    for (const auto& [table, emplacement] : EmplacementsComptes)
        cadre::FixerCompteAncienFormat(table, comptes[emplacement]);
}

const TypeComptesAncienFormat& ComptesAncienFormat(int32_t numeroBase)
{
    return EtatDeLaBase(BaseDemandee(numeroBase)).ComptesAncienFormat;
}

// The names are views of string literals, so they outlive the vector.
std::vector<std::string_view> TablesComptesAncienFormat()
{
    std::vector<std::string_view> tables;
    for (const auto& [table, emplacement] : EmplacementsComptes)
        tables.push_back(table);
    return tables;
}

namespace {

constexpr const char* ValeurNePlusAfficher = "NePlusAfficherConversionCalendriers";

} // namespace

std::string TexteConversionCalendriers()
{
    return TraduireCle("WinOldVeCalendriers1") + "\n" + TraduireCle("WinOldVeCalendriers2") + "\n" +
           TraduireCle("WinOldVeParametres") + " > " + TraduireCle("WinOldVePeriodes");
}

void InformerConversionCalendriers()
{
    const TMessageAvecCaseACocher& afficher = CrochetsDeLaConversion().MessageAvecCaseACocher;
    // Without an installed routine the session value is not even read. Only the exact value "1"
    // silences the message.
    if (!afficher || LireValeurSession(ValeurNePlusAfficher) == "1")
        return;
    // The value is written only when the box was ticked; closing the message without ticking it
    // lets it come back after the next old-format reading.
    if (afficher(TexteConversionCalendriers(), TraduireCle("WinOldVeNePlusAfficher")))
        EcrireValeurSession(ValeurNePlusAfficher, "1");
}
