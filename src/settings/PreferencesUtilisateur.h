#pragma once

// The user preferences: process-wide values that windows all over the program read and change, kept per
// base in its preferences file ("<base>.CFG"), and the ordered registry through which the owners of the
// other blocks of that file plug in their readers and writers. The file itself is read and written by
// the interface (shell/Preferences), which alone knows every owner.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TProprietes;
class TBinaryFormatterWithSize;
struct TypeVersion;

struct TPreferencesUtilisateur {
    bool NePasDepositionnerCoursVerrouilles = false;
    uint8_t EtatCoursPosesALaMain = 3; // 1 locked in place, 2 always kept placed, 3 neither
    bool ArretAuPremierEchec = false;
    bool DeplacerCoursVerrouilles = true;
    std::string AffichageCourant; // path of the display shown when the file was written
    bool AfficherConfirmations = true;
    bool AfficherAProposEnregistrerSous = false;
    bool PreferenceReservee = false;
    bool AfficherOngletRepartition = false;
    bool NePlusSignalerCalendriersAnciennesBases = false;
    bool NePlusDemanderModeRepartition = false;
    std::array<bool, 5> OptionsGrilleParGenre{};      // by resource genre
    std::array<bool, 5> ListesStatistiquesParGenre{}; // by resource genre
    std::array<int32_t, 3> ModesCoursParRessource{2, 2, 1};
    std::array<uint8_t, 8> OptionsAbsences{};
    uint8_t AffichageNomParties = 2; // 0 plain name, 1 full name, 2 partial name
    bool NePlusDemanderValidationRepartition = false;
    bool NommerGroupesCommeGEP = false;
    bool NePasDepositionnerRencontresVerrouillees = false;
    bool DeplacerRencontresVerrouillees = true;
    uint8_t EtatRencontresPoseesALaMain = 3;
    bool ImprimerNomBase = false;
    bool AfficherUniquementContraintesClasse = false;
    bool NePasAnnulerCoursGenants = false;
    std::unique_ptr<TProprietes> OptionsExportColonnes;
    std::unique_ptr<TProprietes> OptionsImportColonnes;

    // Values of other windows that the file carries beside the preferences.
    int32_t HauteurFenetreCoherence = 0;
    int32_t LargeurFenetreCoherence = 0;
    uint8_t OptionsFenetreCoherence = 0;
    int32_t OptionsDialogueCalcul = 0;
    bool AfficherPonderationsNulles = true;
    bool FiltreCoursServices = true;

    TPreferencesUtilisateur();
    ~TPreferencesUtilisateur();
    TPreferencesUtilisateur& operator=(TPreferencesUtilisateur&&) noexcept;
};

TPreferencesUtilisateur& PreferencesUtilisateur();

// Every preference back to its default (the start of the program, a file that cannot be read).
void PreferencesUtilisateurParDefaut();
// What a newly created base resets: the preferences of its first use, the owners' blocks with them.
void ReinitialiserPreferencesNouvelleBase();

// The version that wrote the preferences read last, the program's own when none could be read: the layout of
// the option sets kept with them follows it.
const TypeVersion& VersionPreferences();
void FixerVersionPreferences(const TypeVersion& version);

// Durations typed and shown in hours and minutes ("0h30") rather than in hundredths ("0,50").
bool SaisieDureesEnMinutes();
void ModifierSaisieDureesEnMinutes(bool enMinutes);

// The items of the preferences file, in their order on disk.
enum class ItemPreferences : uint8_t {
    Magique = 1,
    Version,
    ResumeGrille,
    NePasDepositionnerCoursVerrouilles,
    EtatCoursPosesALaMain,
    ArretAuPremierEchec,
    DeplacerCoursVerrouilles,
    ReglagesSelection,
    AffichageCourant,
    AfficherConfirmations,
    SaisieDureesEnMinutes,
    AfficherAProposEnregistrerSous,
    PreferenceReservee,
    AfficherOngletRepartition,
    NePlusSignalerCalendriersAnciennesBases,
    NePlusDemanderModeRepartition,
    OptionsGrilleParGenre,
    ListesStatistiquesParGenre,
    ModesCoursParRessource,
    OptionsAbsences,
    AffichageNomParties,
    ChoixAffichagePlanning,
    ValeursFenetresAbsences,
    DispositionEtiquettesBlocs,
    ConfigurationPlanning,
    AffichagePlanning,
    TriListes,
    ColonnesListes, // 28
    NePlusDemanderValidationRepartition,
    NommerGroupesCommeGEP,
    NePasDepositionnerRencontresVerrouillees,
    DeplacerRencontresVerrouillees,
    EtatRencontresPoseesALaMain,
    ReglagesLegendeRencontres,
    ImprimerNomBase,
    TransformationCours,
    ExtractionMatieres, // 37
    ExtractionProfesseurs,
    ExtractionGroupes,
    ExtractionClasses,
    ExtractionEleves,
    ExtractionSalles,
    ExtractionCours,
    ExtractionConseils,
    ExtractionRencontres,
    ExtractionResponsables, // 46
    Imprimante,
    DefinitionsImpression1,
    DefinitionsImpression2,
    LettresTypes,
    OptionsExportColonnes,
    OptionsImportColonnes,
    ImpressionListeConseils,
    ImpressionCoursNonAssures,
    AfficherUniquementContraintesClasse,
    FenetreCoherence,
    OptionsDialogueCalcul,
    AfficherPonderationsNulles,
    FiltreCoursServices,
    NePasAnnulerCoursGenants,
    DefinitionsImpressionApplication,
    OptionsRemplacants, // 62
};
constexpr int NombreItemsPreferences = 62;

// What the owner of a block of the file enters for its item. Lire answers false on bytes that are not
// its block (which gives every later item its default); Ecrire false when the write failed; Defaut
// gives the block its default, told whether the file was there to be read.
struct ProprietairePreferences {
    std::function<bool(TBinaryFormatterWithSize& flux)> Lire;
    std::function<bool(TBinaryFormatterWithSize& flux)> Ecrire;
    std::function<void(bool fluxDonne)> Defaut;
};

// Only the items that belong to other units take an owner (8, 22 to 28, 34, 36, 47 to 54, 61, 62);
// an item without one reads and writes nothing.
void InscrireProprietairePreferences(ItemPreferences item, ProprietairePreferences proprietaire);
bool EstItemDeProprietaire(ItemPreferences item);
// The place of an item's owner (empty members: nobody entered it); a test puts its own in place for a
// while through TInstallationCrochet.
ProprietairePreferences& ProprietaireDePreferences(ItemPreferences item);

// The reset of a new base entered with the kernel's new-base routines; the minutes switch entered
// with the parameters' defaults.
void InscrirePreferencesUtilisateur();
