#pragma once

#include "datafile/EtatBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class TFluxAncienFormat;

// The old header and the counts block of an old-format base (types in EtatBase.h) are kept per base.
// Decodes the record (little-endian). In a 6.0 base whose third value is 0 the values from the fourth
// on were written one place earlier: they are moved up one place.
TypeEnteteAncien DecoderEnteteAncien(std::span<const uint8_t, TailleEnteteAncien> octets, uint32_t majeure);
// Decodes the record of the base being read into the old header of the current base.
void LireEnteteAncien(const uint8_t* enregistrement, const TypeVersion& version);
const TypeEnteteAncien& EnteteAncien(int32_t numeroBase = -1);

// Size in bytes of the counts block of a version; 0 for a version the older format never had.
int32_t TailleComptesAncienFormat(const TypeVersion& version);
// Reads the counts block in the size of that version into the counts of the current base (counts an
// older block has not are 0). A short block raises the reading's error (EReadVokError).
void LireComptesAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version);
// The counts read last for a base (-1: the current one).
const TypeComptesAncienFormat& ComptesAncienFormat(int32_t numeroBase = -1);
// The tables whose block the counts block counts, each read by its unit's old-format reader.
std::vector<std::string_view> TablesComptesAncienFormat();

// Bringing a base written by an earlier release up to the current one. After every load the base is
// completed (every table gets its defaults, then the record units complete what they derive), and the
// conversion driver runs the version-dependent steps, each under its guard on the base's version, in
// the fixed order below. The steps themselves belong to the subsystems that keep the records: each one
// registers its routine when it is built; a step nobody registered is skipped. The kernel's own steps
// (marked "kernel") run unless a routine was registered in their place.

// The steps, in the order the driver runs them; the comment gives the guard on the base's version.
enum class EtapeConversion : uint8_t {
    ReparationCours90022,            // exactly 9.0.0.22: children placed again, courses refreshed
    MarcheTablesCours1000,           // 10.0.0.x with x below 3: every course-related record fixed
    PonderationsParDefaut,           // 10.0.0.x: default weightings set again
    RelationsCoursRessources1000,    // 10.0.0.x: course-resource relations fixed
    ReparationMEF,                   // before 8.5.0: every MEF record rewritten
    ServicesPrevisionnels,           // before 10.0.5.2
    StructuresPrevisionnelles1024,   // before 10.0.2.4: the two forecast-structure fixes
    CoursEtAlignementsPrevisionnels, // before 13.0.5.7
    StructuresPrevisionnelles1023,   // before 10.0.2.3
    CoursPersonnalises,              // before 13.0.5.7: courses whose settings cannot be kept reported
    AlternanceParDefautDesCours,     // before 13.0.5.7: courses without an alternation get the default
    Calendriers,                     // before 10.0.2.8: calendar relations with periods and alternations
    RelationsCoursRessourcesMajeure10, // major 10: first course-resource relation fix
    RelationsCoursRessources1023,    // major 10 and before 10.0.2.3: second one
    CalendriersDesClasses,           // major 10 and before 10.0.2.3: class calendars, names, contexts
    MatieresClassesDesCours,         // before 10.0.2.6
    Disponibilites,                  // before 10.0.2.7
    TextesHorairesCreneaux,          // up to 10.0.3.1
    DefinitionsColonnes,             // up to 10.0.3.1
    Conseils,                        // before 10.0.4.2
    ConseilsBasePrincipale,          // before 10.0.4.2, the main base only
    CoursRecrits,                    // before 10.0.5.0: every course rewritten
    ResponsablesGEP,                 // before 10.0.5.0
    Rencontres1050,                  // before 10.0.5.0
    Rencontres1051,                  // before 10.0.5.1
    Cours1051,                       // before 10.0.5.1
    ContraintesMatieresClasses,      // before 10.0.5.2
    CoursEnfants,                    // before 10.0.5.2
    Repartition,                     // before 10.0.5.3, or exactly 11.0.0.0
    MarcheCours11022,                // before 11.0.2.2
    Responsables,                    // before 11.0.2.4
    Groupes11054,                    // before 11.0.5.4
    AHE,                             // before 12.0.5.0
    ElevesGroupesGEP,                // before 12.0.8.0
    MatieresGEP,                     // before 12.0.8.5
    Cours12085,                      // before 12.0.8.5
    LettreType,                      // exactly 12.0.8.0 (the step itself tells whether it is needed)
    IndisponibilitesConseils,        // before 12.0.8.2
    RessourcesParRangEtAlternances,  // major 13 or later, before 13.0.1.1
    ComposantesGroupes,              // major 13 or later, before 13.0.1.3
    DossierArchives13,               // major 13 or later, before 13.0.1.3: the old default folder (kernel)
    NaturesSupport,                  // before 13.0.2.1: RecoderNaturesSupport (kernel)
    Groupes13023,                    // before 13.0.2.3
    PrecisionsSalleGroupe,           // major 13 or later; told whether the base is before 13.0.2.4
    Cours13025,                      // before 13.0.2.5
    RelationsCoursParent,            // before 13.0.5
    SuperpositionCours,              // before 13.0.5.2
    RelationsCours13056,             // before 13.0.5.6
    LiensPartiesDeClasseManuels,     // major below 13: links of class parts marked manual
    CouleursPartitions,              // before 13.0.5.7: the part colours of every class again
    DivisionsGEPHomonymes,           // every base older than the program
    Nombre
};

// What a step is given.
struct TContexteConversion {
    const TypeVersion& Version; // of the base being converted
    int32_t NumeroBase;         // the current base number
    bool Anterieure13024;       // the base is earlier than 13.0.2.4
};
using TEtapeConversion = std::function<void(const TContexteConversion&)>;
using TEtapesConversion = std::array<TEtapeConversion, size_t(EtapeConversion::Nombre)>;
// The registry itself, for a test that runs its own steps for a while (TInstallationCrochet).
TEtapesConversion& EtapesDeConversion();

// Registers (or replaces, or with an empty routine removes) the routine of a step.
void InscrireEtapeConversion(EtapeConversion etape, TEtapeConversion routine);
void DesinscrireEtapeConversion(EtapeConversion etape);
// A step will run something: its routine is registered, or it is one of the kernel's.
bool EtapeConversionInstallee(EtapeConversion etape);
// The guard of a step for a base of that version loaded into that slot.
bool GardeEtapeConversion(EtapeConversion etape, const TypeVersion& version, int32_t numeroBase);

// The version record of the current base as it was loaded (kept per base when the base is converted;
// the version record read last for a slot that was never converted).
const TypeVersion& VersionBaseCourante();
void FixerVersionBaseCourante(const TypeVersion& version);

// Keeps the version of the base just loaded (EnteteBaseCourante) as the current base's, then runs, in
// order, every registered step whose guard holds for it. A step that fails (raises) is traced and the
// others still run: no step stops the loading.
void ConvertirBase();
// Same, for a given version (the old-format reading's), kept as the current base's.
void ConvertirBaseVersion(const TypeVersion& version);

// Completion after every load: every table gets its defaults, then the registered completions run in
// this order.
enum class EtapeCompletion : uint8_t { Eleves, Professeurs, Relations, Nombre };
void InscrireEtapeCompletion(EtapeCompletion etape, std::function<void()> routine);
bool EtapeCompletionInstallee(EtapeCompletion etape);
void CompleterBaseChargee();

// Run at start: the completion and the conversion join the after-load hooks of every base (once), and
// the old-format reading gets the old header and the counts.
void InscrireConversionApresChargement();
void DesinscrireConversionApresChargement();

// The message told after an old-format reading: the calendars and periods were converted, and where to
// find them. Shown with a check box that stops it from being shown again (a per-user value), through the
// routine the interface installs, which answers whether the box was ticked; without it nothing shows.
std::string TexteConversionCalendriers();
using TMessageAvecCaseACocher = std::function<bool(const std::string& texte, const std::string& caseACocher)>;
void InformerConversionCalendriers();

// Recoding of the older codes of service support natures to the ministry's nomenclature.
struct TNatureSupportRecodee {
    std::string_view Code;
    std::string_view LibelleCourt;
    std::string_view LibelleLong;
};
// The new code and labels of an older code; nil for a code that is not an older one.
const TNatureSupportRecodee* NatureSupportRecodee(std::string_view ancienCode);
// The unit that keeps the service support natures installs the walk of its records: for each record
// it asks the routine with the record's code and, when an answer comes, writes what the record holds of
// the new code and labels.
using TRecodageNatureSupport = std::function<const TNatureSupportRecodee*(std::string_view code)>;
using TParcoursNaturesSupport = std::function<void(const TRecodageNatureSupport& recoder)>;
// Applies the recoding to every record of the service support natures (nothing without the walk).
void RecoderNaturesSupport();

// What the conversion asks of later units: the box with a check box (the interface) and the walk of the
// service support natures (their table unit, model/records/NomenclaturesProfesseurs).
struct CrochetsConversion {
    TMessageAvecCaseACocher MessageAvecCaseACocher;
    VOK_PAR_INTERFACE(MessageAvecCaseACocher, "lists/ui/ServicesInterface", "les services de l'interface");
    TParcoursNaturesSupport ParcoursNaturesSupport;
};
VOK_CROCHETS(CrochetsConversion, MessageAvecCaseACocher, ParcoursNaturesSupport);
CrochetsConversion& CrochetsDeLaConversion();
