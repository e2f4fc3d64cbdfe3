#pragma once

#include "framework/base/Crochets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The steps that follow the loading of the main base (slot 0): what the other subsystems derive from the
// tables is rebuilt, bases written by older releases are brought up to date under version guards, the
// archive at opening is made and the save and archive timers are armed. Each step belongs to the
// subsystem whose service it calls and is registered by it when that subsystem is built; a step nobody
// registered is skipped. The steps of the kernel (marked "kernel") run unless a routine was registered
// in their place.

enum class EtapeApresChargement : uint8_t {
    StatistiquesRessources,       // 1. placement statistics of teachers and classes
    EffectifsCalcules,            // 2. side table of computed head counts
    NiveauxAvecMEF,               // 3. levels with a MEF in the structure-cost window
    ColonneInterclasse,           // 4. inter-class course column from the settings
    SemainesFeriees,              // 5. holiday weeks recomputed without asking, displays refreshed
    PeriodeCourante,              // 6. period chooser back to record 1, calendars' weeks recomputed
    SemainesAnnee,                // 7. week set of the year
    CorrespondanceSemaines,       // 8. evaluation weeks paired again
    AppliquerAbsences,            // 9. school-life mode: every absence applied to the timetable
    AnnulationsCours,             // 9. otherwise: course cancellations brought in line
    DureesCours,                  // 10. totals of course durations marked for recomputation
    GroupesDeSalles,              // 11. rooms extracted from room groups; true when some were found
    LegendeRencontres,            // 12. before 10.0.4.2: legend of the meetings grid
    ViolationsEtAssouplissements, // 13. violation manager and relaxation switch
    RencontresVerrouillees,       // 14. before 12.0.8.2: locked meetings option
    PartitionsParDefaut,          // 15. major below 13: default partition names
    CoursComplexes,               // 16. unless Backspace is held: complex courses generated again
    AnciennesAbsences,            // 17. major below 13: absences of the older layout created again
    StatutsCours,                 // 18. before 13.0.3: statuses of father courses
    ColonnesImpressionCours,      // 19. before 13.0.3: InsererColonnesImpressionCours (kernel)
    NomsGroupesPrecisions,        // 20. major 13 and before 13.0.3.0: CorrigerNomsGroupesPrecisions (kernel)
    ImagesHTML,                   // 21. before 13.0.5.2: published pictures to be renamed
    VueEleves,                    // 22. CorrigerVueEleves (settings)
    ArchivageALOuverture,         // 23. unless major below 11: the archive at opening (archives)
    ArmerTimers,                  // 24. archive timer then save timer armed (archives)
    Nombre
};

// A step's routine. Its answer only matters for GroupesDeSalles (rooms were found inside room groups).
using TEtapeApresChargement = std::function<bool()>;
using TEtapesApresChargement = std::array<TEtapeApresChargement, size_t(EtapeApresChargement::Nombre)>;
// The registry itself, for a test that runs its own steps for a while (TInstallationCrochet).
TEtapesApresChargement& EtapesApresChargement();
void InscrireEtapeApresChargement(EtapeApresChargement etape, TEtapeApresChargement routine);
void DesinscrireEtapeApresChargement(EtapeApresChargement etape);
// A step will run something: its routine is registered, or it is one of the kernel's.
bool EtapeApresChargementInstallee(EtapeApresChargement etape);

// The course column definitions of the course lists, context 3 (the list windows install them).
struct TDefinitionColonneCours {
    int32_t Position = 0;
    int32_t Drapeau = 0; // 2: shown
};
struct AccesColonnesCours {
    // The definition of a column in a list genre (0 or 1); nil when it has none.
    std::function<TDefinitionColonneCours*(int32_t genre, std::string_view nom)> Chercher;
    std::function<void(int32_t genre, std::string_view nom, const TDefinitionColonneCours& definition)> Ecrire;
};
VOK_CROCHETS(AccesColonnesCours, Chercher, Ecrire);

// The courses examined by the correction of the group names of their precisions (the course model
// installs them).
struct AccesPrecisionsCours {
    // Every ordinary course that is not a session of a complex course, by record number.
    std::function<void(const std::function<void(uint32_t cours)>& traiter)> PourChaqueCoursOrdinaire;
    std::function<bool(uint32_t cours)> NomsGroupesEnDouble;
    std::function<void(uint32_t cours)> Corriger;
    // Clears the extracted flag of every course, then sets it on each course given.
    std::function<void(const std::vector<uint32_t>& cours)> Extraire;
};
VOK_CROCHETS(AccesPrecisionsCours, PourChaqueCoursOrdinaire, NomsGroupesEnDouble, Corriger, Extraire);

// What the steps need of the application; unset routines answer false (0) or do nothing. The base is
// marked modified through the kernel's routine unless a test puts its own.
struct CrochetsApresChargement {
    CrochetsApresChargement();

    // Module settings of the program.
    std::function<bool()> ModeVieScolaire;
    VOK_PAR_INTERFACE(ModeVieScolaire, "shell/ApplicationVok", "les réglages de modules du programme");
    std::function<bool()> NiveauxProposes;
    VOK_PAR_INTERFACE(NiveauxProposes, "shell/ApplicationVok", "les réglages de modules du programme");
    std::function<bool()> ExportSolvanePropose;
    VOK_PAR_INTERFACE(ExportSolvanePropose, "shell/ApplicationVok", "les réglages de modules du programme");
    std::function<bool()> EchangeSTSWebPropose;
    VOK_PAR_INTERFACE(EchangeSTSWebPropose, "shell/ApplicationVok", "les réglages de modules du programme");
    std::function<int32_t()> OptionPremierEtablissement;
    // The Backspace key is held down now.
    std::function<bool()> ToucheRetourArriere;
    VOK_PAR_INTERFACE(ToucheRetourArriere, "lists/ui/ServicesInterface", "les services de l'interface");
    // The display path of a workgroup's tab's display, and the display shown when the main screen next
    // shows the base.
    std::function<std::string(std::string_view groupe, std::string_view onglet, std::string_view affichage)>
        CheminAffichage;
        VOK_PAR_INTERFACE(CheminAffichage, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    std::function<void(const std::string& chemin)> FixerAffichageDOuverture;
    VOK_PAR_INTERFACE(FixerAffichageDOuverture, "shell/workgroups/GroupesDeTravailVOK", "l'interface (GroupesDeTravailVOK)");
    std::function<void()> MarquerBaseModifiee;
    VOK_PAR_DECLARATION(MarquerBaseModifiee);
    AccesColonnesCours Colonnes;
    AccesPrecisionsCours Precisions;
};
VOK_CROCHETS(CrochetsApresChargement, ModeVieScolaire, NiveauxProposes, ExportSolvanePropose, EchangeSTSWebPropose,
             OptionPremierEtablissement, ToucheRetourArriere, CheminAffichage, FixerAffichageDOuverture,
             MarquerBaseModifiee, Colonnes, Precisions);
CrochetsApresChargement& CrochetsDApresChargement();

// The steps, in order, under their guards; nothing unless the current base is slot 0.
void TraitementsApresChargement();
// Run at start: the opening and the old-format reading run the steps through this unit.
void InscrireApresChargement();
// Whether a step's guard holds for the current base (the Backspace and mode tests included).
bool GardeEtapeApresChargement(EtapeApresChargement etape);

// The names of the course columns, in their order (index 0 to 28).
const std::vector<std::string_view>& NomsColonnesCours();
// Inserts the two course print columns after the last shown column of each course list.
void InsererColonnesImpressionCours();
// Corrects the courses whose precisions repeat a group name; asks whether to extract them.
void CorrigerNomsGroupesPrecisions();
