#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Version.h"
#include "framework/containers/ArrayDemiJourOfTDateTime.h"
#include "framework/time/Semaines.h"
#include "settings/DemiPension.h"
#include "settings/Sites.h"

// The establishment and grid parameters of a base: one record per base slot, read by nearly every
// subsystem through the record of the current base.

constexpr int NombreInfosBases = 40;
constexpr int SlotSauvegardeInfosBase = 39; // snapshot slot of a batch of changes
constexpr int NumeroBaseCouranteDemande = -1;

struct DroitsConsultation {
    bool AccesStructuresTRMD = false;
    bool AccesConseils = false;
    bool ModifImpression = false;
    bool AccesServices = false;
    bool AccesVSProfesseurs = false;
    bool AccesAbsences = false;
    bool MotifsAbsence = false;
    bool AbsencesParProfesseur = false;
    bool AccesRencontres = false;
    int32_t SemainesAvant = 0;
    int32_t SemainesApres = 0;
    bool AutoriserImpression = false;
    bool DonneesPersoProfesseurs = false;
    bool DonneesPersoEleves = false;
    bool AccesCourrierSMS = false;

    bool operator==(const DroitsConsultation&) const = default;
};

// Defaults of the rights of consultation mode 1 or 2.
DroitsConsultation DroitsConsultationParDefaut(int mode);

struct TypeHoraire {
    double Valeur = 0;
    std::string Texte; // at most 6 characters, "08h30"
    bool VisibleGrille = false;
    bool VisibleImpression = false;

    bool operator==(const TypeHoraire&) const = default;
};

struct TypeSequence {
    std::string Libelle; // at most 3 characters
    bool VisibleGrille = false;
    bool VisibleImpression = false;

    bool operator==(const TypeSequence&) const = default;
};

using TableauHoraires = std::vector<TypeHoraire>;
using TableauSequences = std::vector<TypeSequence>;

struct EtatVueAnneeInfosBase {
    float Echelle = 0;
    int16_t Decalage = 0;
    uint8_t Mode = 0;
};

// Option1 is the forecast's computation mode; the 8 bytes after the padding hold the date and time of the
// last recovery of the forecast classes into the preparation (0 when never).
struct ConfigurationStructureInfosBase {
    uint8_t Option1 = 0;
    // The MEF detail window's hidden optional columns: bit 0 weighting, bit 1 modality, bit 2 the GEP hours.
    uint8_t OptionsListeServicesMEF = 0;
    double DateDerniereRecuperation = 0;

    bool operator==(const ConfigurationStructureInfosBase&) const = default;
};

// Solver options kept in the record; the numbers are their bits in the stored solver word.
enum OptionSolveurInfosBase : int {
    SurIndispClasses = 11,
    SurIndispProfesseurs = 12,
    SurIndispSalles = 13,
    SurIndispCours = 14,
};

constexpr int TailleParametresLogo = 424;
constexpr int NombreCriteresPlacement = 11;
constexpr int TailleReservePlacement = 108;
constexpr int NombreFamillesCours = 7;
constexpr int NombreNommagesParties = 10;

struct TypeInfosBase {
    TypeVersion VersionBase{};
    // Consultation passwords are kept as salted slow hashes (empty: no password), never in clear.
    std::string MotDePasseConsultation1;
    DroitsConsultation DroitsConsultation1;
    std::string MotDePasseConsultation2;
    DroitsConsultation DroitsConsultation2;
    bool ModifImpressionSansMotDePasse = false;
    int32_t NombrePlacesParHeure = 0;
    int32_t NombreHeuresParJour = 0;
    double DureeHeure = 0;
    int32_t NombreJours = 0; // also the day the open-day lookup falls back on
    int32_t PremierJour = 0; // 1 = Sunday ... 7 = Saturday
    int32_t NombreSemaines = 0;
    double DateDebutAnnee = 0;
    double DateFinAnnee = 0;
    double DureePlace = 0;
    int32_t NombrePlacesParJour = 0;
    int32_t NombrePlacesParSemaine = 0;
    EtatVueAnneeInfosBase EtatVueAnnee;
    int32_t DernierJour = 0;
    int32_t DernierePlaceJour = 0;
    int32_t DernierePlaceSemaine = 0;
    int32_t NombreMotsPlaces = 0;
    int32_t TailleMasquePlaces = 0;
    std::array<bool, 7> JoursOuvres{};
    std::array<bool, 8> MatinsFermes{};
    std::array<bool, 8> ApresMidisFermes{};
    TypeMiJournee MiJournee;
    std::array<bool, 7> JoursDemiPension{};
    bool RecreationMatin = false;
    bool RecreationApresMidi = false;
    uint8_t PlaceRecreationMatin = 0;
    uint8_t PlaceRecreationApresMidi = 0;
    TypeParametresSites ParametresSites;
    int32_t ReserveSites = 0;
    TypeDomaineHebdomadaire SemainesAnnee{};
    TypeDomaineHebdomadaire SemainesQ1{};
    TypeDomaineHebdomadaire SemainesQ2{};
    // The holiday weeks of the year, derived from the holidays and the dates: not stored in the
    // base file, recomputed after loading, but kept with the record in its snapshots.
    TypeDomaineHebdomadaire SemainesFeriees{};
    std::array<int32_t, 4> CouleursQuinzaines{};
    uint8_t OptionAnnee = 0;
    std::array<int32_t, NombreCriteresPlacement> CriteresPlacement{};
    std::array<uint8_t, TailleReservePlacement> ReservePlacement{};
    bool RegrouperAutourMiJournee = false;
    uint8_t OptionsQuinzaine = 0;
    bool HeuresPleines = false;
    std::array<int32_t, 4> PoidsPedagogiques{};
    uint8_t JoursSansDemiJourneeLibre = 0;
    bool EquilibrerServicesDP = false;
    bool EtalerCours = false;
    uint64_t OptionsSolveur = 0; // bit n = option n
    bool CompterTrousAutourDPProfesseurs = false;
    bool CompterTrousAutourDPClasses = false;
    bool ConformiteMEF = false;
    int32_t NumeroMaxAlternanceGEP = 0;
    uint8_t SourceImport = 0;
    uint8_t VersionGEP = 0;
    // The highest GEP service number read and the byte of groups to generate: kept in memory with the
    // base, not in its parameters stream.
    int32_t NumeroMaxServiceGEP = 0;
    uint8_t GroupesAGenerer = 0;
    uint8_t OptionGeneral2 = 0;
    bool RepartiteurIndisponibilites = false;
    double TotalDGH = 0;
    double TotalHSA = 0;
    int32_t EffectifClasseParDefaut = 0;
    int32_t EffectifReduitParDefaut = 0;
    bool GestionEleves = false;
    uint8_t RegroupementEleves = 0;
    int32_t FiltreListeEleves = 0;
    double QuotiteParDefaut = 0;
    bool AvecSequences = false;
    bool AfficherDiscipline = false;
    std::string NomSemaineQ1;
    std::string NomSemaineQ2;
    std::array<std::string, NombreFamillesCours> NomsFamilles;
    std::unique_ptr<TableauHoraires> HorairesDebut;
    std::unique_ptr<TableauHoraires> HorairesFin;
    std::unique_ptr<TableauSequences> Sequences;
    bool SauvegardeAutomatique = false;
    int16_t FrequenceSauvegarde = 0;
    bool ArchivageAutomatique = false;
    uint8_t MomentsArchivage = 0;
    int32_t HeureArchivage = 0;
    std::string DossierArchives;
    int32_t NombreArchives = 0;
    std::string Commentaire;
    std::array<uint8_t, TailleParametresLogo> ParametresLogo{};
    uint8_t OptionsRencontres = 0;
    ConfigurationStructureInfosBase ConfigurationStructure;
    std::array<uint8_t, 4> ExportationAutoSolvane{};
    double DateSMS = 0;
    std::string ChaineReservee; // bytes as stored
    // Half-day dates of the DEP statistics.
    std::unique_ptr<TArrayDemiJourOfTDateTime> DatesDEP;
    int32_t NombreDemiJourneesDEP = 0;
    bool NommageAutoPartiesClasse = false;
    bool NommageAutoPartiesMatiere = false;
    std::array<std::string, NombreNommagesParties> NommageParties;
    double SeuilDEP = 0;

    TypeInfosBase() = default;
    TypeInfosBase(const TypeInfosBase&) = delete;
    TypeInfosBase& operator=(const TypeInfosBase&) = delete;
    TypeInfosBase(TypeInfosBase&&) = default;
    TypeInfosBase& operator=(TypeInfosBase&&) = default;
};

// Every field except the owned arrays, which are deep-copied, so the copy owns its own.
void CopierInfosBase(const TypeInfosBase& source, TypeInfosBase& cible);

extern std::array<TypeInfosBase, NombreInfosBases> InfosBases;

// The record of a base number (-1: the current base).
TypeInfosBase& InfosBase(int numeroBase = NumeroBaseCouranteDemande);

void InitialiserInfosBase(int numeroBase);
void InitialiserToutesInfosBases();
void LibererDatesDEP(int numeroBase);
void LibererToutesDatesDEP();
bool SauverInfosBase(int numeroBase);
bool RestaurerInfosBase(int numeroBase, bool garderCopie);
bool SauvegardeInfosBaseTenue();

// Values a new base file gets that differ from the record defaults.
void FixerValeursNouvelleBase(TypeInfosBase& infos);

// Consultation passwords: stored as salted hashes; an empty password is no password.
void FixerMotDePasseConsultation(TypeInfosBase& infos, int mode, std::string_view clair);
bool VerifierMotDePasseConsultation(const TypeInfosBase& infos, int mode, std::string_view clair);
// Resets both consultation modes: empty passwords, default rights.
void ReinitialiserModesConsultation(TypeInfosBase& infos);

// Shortened days of teachers and classes start late or end early by one hour of the grid unless told
// otherwise; the parameters record keeps no field for it, so its layout stays as it is.
constexpr int32_t HeuresJoursEcourtesParDefaut = 1;
// That time in steps of the base's grid.
uint32_t PasJoursEcourtesParDefaut(int numeroBase = NumeroBaseCouranteDemande);

// Closed half-days: a morning before the midday break, an afternoon from its first place on; a day
// with both closed is closed through the break too.
bool PlaceDansDemiJourneeFermee(uint32_t place, int numeroBase = NumeroBaseCouranteDemande);
uint32_t NombrePlacesDemiJourneesFermees(int numeroBase = NumeroBaseCouranteDemande);
// Over the open days of the current base.
uint32_t NombreDemiJourneesOuvertes();
// All open but the afternoons of days 2 and 5.
void InitialiserDemiJourneesFermees(std::array<bool, 8>& matins, std::array<bool, 8>& apresMidis);

// Other subsystems add the defaults of their own blocks of the record (the logo settings, ...);
// they run at the end of InitialiserInfosBase.
using InitialisationInfosBase = void (*)(TypeInfosBase&);
void InscrireInitialisationInfosBase(InitialisationInfosBase initialisation);
size_t NombreInitialisationsInfosBase();

// After loading: the student list's view by levels becomes by classes when the program does not offer
// the levels.
void CorrigerVueEleves();
