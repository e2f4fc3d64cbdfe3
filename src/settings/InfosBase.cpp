/*
 * Holds the parameter records of the bases in one array, reached by base number through InfosBase,
 * and fills them with defaults that registered functions can then adjust. One slot of that array
 * serves as a single-level snapshot, guarded by a flag: SauverInfosBase fills it and
 * RestaurerInfosBase gives it back. Records own arrays through unique pointers, so copies go
 * through CopierInfosBase, which duplicates them. Consultation passwords are stored only as
 * hashes, and the last routines work out which half-days of the grid are closed.
 */
#include "settings/InfosBase.h"

#include "datafile/ApresChargement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/PasswordHash.h"
#include "settings/Horaires.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"

std::array<TypeInfosBase, NombreInfosBases> InfosBases;

namespace {

// True while the snapshot slot holds a saved record. The slot's content alone does not tell, since
// it is also initialised like the others.
bool SauvegardeTenue = false;

// Built on first call, so a function can be registered during static initialisation whatever the
// order in which the globals are constructed.
std::vector<InitialisationInfosBase>& Initialisations()
{
    static std::vector<InitialisationInfosBase> liste;
    return liste;
}

template <typename T> std::unique_ptr<T> Dupliquer(const std::unique_ptr<T>& p)
{
    // A missing array stays missing in the copy.
    return p ? std::make_unique<T>(*p) : nullptr;
}

} // namespace

// Mode 1 opens every right set here except AccesCourrierSMS; another mode closes them all. The
// week range does not depend on the mode.
DroitsConsultation DroitsConsultationParDefaut(int mode)
{
    bool tout = mode == 1;
    DroitsConsultation d;
    d.AccesStructuresTRMD = d.AccesConseils = d.ModifImpression = d.AccesServices = tout;
    d.AccesVSProfesseurs = d.AccesAbsences = d.MotifsAbsence = d.AbsencesParProfesseur = tout;
    d.AccesRencontres = tout;
    d.SemainesAvant = 0;
    d.SemainesApres = 1;
    d.AutoriserImpression = d.DonneesPersoProfesseurs = d.DonneesPersoEleves = tout;
    d.AccesCourrierSMS = false;
    return d;
}

// The owned arrays rule out plain assignment, so each field is listed by hand. A field added to
// TypeInfosBase must be added here too, otherwise a saved or restored record keeps the
// destination's old value without any error.
void CopierInfosBase(const TypeInfosBase& s, TypeInfosBase& c)
{
    if (&s == &c)
        return;
    // Duplicated before the destination changes, so a failed allocation here leaves it as it was.
    auto horairesDebut = Dupliquer(s.HorairesDebut);
    auto horairesFin = Dupliquer(s.HorairesFin);
    auto sequences = Dupliquer(s.Sequences);
    auto datesDEP = Dupliquer(s.DatesDEP);
    // Copy field by field through a temporary whose arrays are empty, then hand the copies over.
    c.VersionBase = s.VersionBase;
    c.MotDePasseConsultation1 = s.MotDePasseConsultation1;
    c.DroitsConsultation1 = s.DroitsConsultation1;
    c.MotDePasseConsultation2 = s.MotDePasseConsultation2;
    c.DroitsConsultation2 = s.DroitsConsultation2;
    c.ModifImpressionSansMotDePasse = s.ModifImpressionSansMotDePasse;
    c.NombrePlacesParHeure = s.NombrePlacesParHeure;
    c.NombreHeuresParJour = s.NombreHeuresParJour;
    c.DureeHeure = s.DureeHeure;
    c.NombreJours = s.NombreJours;
    c.PremierJour = s.PremierJour;
    c.NombreSemaines = s.NombreSemaines;
    c.DateDebutAnnee = s.DateDebutAnnee;
    c.DateFinAnnee = s.DateFinAnnee;
    c.DureePlace = s.DureePlace;
    c.NombrePlacesParJour = s.NombrePlacesParJour;
    c.NombrePlacesParSemaine = s.NombrePlacesParSemaine;
    c.EtatVueAnnee = s.EtatVueAnnee;
    c.DernierJour = s.DernierJour;
    c.DernierePlaceJour = s.DernierePlaceJour;
    c.DernierePlaceSemaine = s.DernierePlaceSemaine;
    c.NombreMotsPlaces = s.NombreMotsPlaces;
    c.TailleMasquePlaces = s.TailleMasquePlaces;
    c.JoursOuvres = s.JoursOuvres;
    c.MatinsFermes = s.MatinsFermes;
    c.ApresMidisFermes = s.ApresMidisFermes;
    c.MiJournee = s.MiJournee;
    c.JoursDemiPension = s.JoursDemiPension;
    c.RecreationMatin = s.RecreationMatin;
    c.RecreationApresMidi = s.RecreationApresMidi;
    c.PlaceRecreationMatin = s.PlaceRecreationMatin;
    c.PlaceRecreationApresMidi = s.PlaceRecreationApresMidi;
    c.ParametresSites = s.ParametresSites;
    c.ReserveSites = s.ReserveSites;
    c.SemainesAnnee = s.SemainesAnnee;
    c.SemainesQ1 = s.SemainesQ1;
    c.SemainesQ2 = s.SemainesQ2;
    c.SemainesFeriees = s.SemainesFeriees;
    c.CouleursQuinzaines = s.CouleursQuinzaines;
    c.OptionAnnee = s.OptionAnnee;
    c.CriteresPlacement = s.CriteresPlacement;
    c.ReservePlacement = s.ReservePlacement;
    c.RegrouperAutourMiJournee = s.RegrouperAutourMiJournee;
    c.OptionsQuinzaine = s.OptionsQuinzaine;
    c.HeuresPleines = s.HeuresPleines;
    c.PoidsPedagogiques = s.PoidsPedagogiques;
    c.JoursSansDemiJourneeLibre = s.JoursSansDemiJourneeLibre;
    c.EquilibrerServicesDP = s.EquilibrerServicesDP;
    c.EtalerCours = s.EtalerCours;
    c.OptionsSolveur = s.OptionsSolveur;
    c.CompterTrousAutourDPProfesseurs = s.CompterTrousAutourDPProfesseurs;
    c.CompterTrousAutourDPClasses = s.CompterTrousAutourDPClasses;
    c.ConformiteMEF = s.ConformiteMEF;
    c.NumeroMaxAlternanceGEP = s.NumeroMaxAlternanceGEP;
    c.SourceImport = s.SourceImport;
    c.VersionGEP = s.VersionGEP;
    c.NumeroMaxServiceGEP = s.NumeroMaxServiceGEP;
    c.GroupesAGenerer = s.GroupesAGenerer;
    c.OptionGeneral2 = s.OptionGeneral2;
    c.RepartiteurIndisponibilites = s.RepartiteurIndisponibilites;
    c.TotalDGH = s.TotalDGH;
    c.TotalHSA = s.TotalHSA;
    c.EffectifClasseParDefaut = s.EffectifClasseParDefaut;
    c.EffectifReduitParDefaut = s.EffectifReduitParDefaut;
    c.GestionEleves = s.GestionEleves;
    c.RegroupementEleves = s.RegroupementEleves;
    c.FiltreListeEleves = s.FiltreListeEleves;
    c.QuotiteParDefaut = s.QuotiteParDefaut;
    c.AvecSequences = s.AvecSequences;
    c.AfficherDiscipline = s.AfficherDiscipline;
    c.NomSemaineQ1 = s.NomSemaineQ1;
    c.NomSemaineQ2 = s.NomSemaineQ2;
    c.NomsFamilles = s.NomsFamilles;
    // The moves free the arrays the destination held, so pointers taken into them earlier become
    // invalid.
    c.HorairesDebut = std::move(horairesDebut);
    c.HorairesFin = std::move(horairesFin);
    c.Sequences = std::move(sequences);
    c.SauvegardeAutomatique = s.SauvegardeAutomatique;
    c.FrequenceSauvegarde = s.FrequenceSauvegarde;
    c.ArchivageAutomatique = s.ArchivageAutomatique;
    c.MomentsArchivage = s.MomentsArchivage;
    c.HeureArchivage = s.HeureArchivage;
    c.DossierArchives = s.DossierArchives;
    c.NombreArchives = s.NombreArchives;
    c.Commentaire = s.Commentaire;
    c.ParametresLogo = s.ParametresLogo;
    c.OptionsRencontres = s.OptionsRencontres;
    c.ConfigurationStructure = s.ConfigurationStructure;
    c.ExportationAutoSolvane = s.ExportationAutoSolvane;
    c.DateSMS = s.DateSMS;
    c.ChaineReservee = s.ChaineReservee;
    c.DatesDEP = std::move(datesDEP);
    c.NombreDemiJourneesDEP = s.NombreDemiJourneesDEP;
    c.NommageAutoPartiesClasse = s.NommageAutoPartiesClasse;
    c.NommageAutoPartiesMatiere = s.NommageAutoPartiesMatiere;
    c.NommageParties = s.NommageParties;
    c.SeuilDEP = s.SeuilDEP;
}

// Negative numbers mean the current base. A number outside the array throws, which the callers
// here let through.
TypeInfosBase& InfosBase(int numeroBase)
{
    int n = NumeroBase(numeroBase);
    if (n < 0 || n >= NombreInfosBases)
        throw std::out_of_range("numero de base");
    return InfosBases[size_t(n)];
}

void InitialiserInfosBase(int numeroBase)
{
    TypeInfosBase& r = InfosBase(numeroBase);
    r = TypeInfosBase(); // empties the record, its owned arrays included

    r.ModifImpressionSansMotDePasse = true;
    r.NombrePlacesParHeure = 2;
    r.NombreHeuresParJour = 10;
    r.DureeHeure = 1.0 / 24;
    r.NombreJours = 5;
    r.PremierJour = 2;
    // Needs the five sizes above it, and must be run again whenever one of them changes, as the
    // derived fields do not follow by themselves.
    CalculerDimensionsGrille(r);
    r.NombreSemaines = 36;
    for (int jour = 1; jour <= 7; ++jour) {
        // Turns a rank in the week into a weekday number. With PremierJour at 2, rank 1 gives (2 +
        // 1 - 2) % 7 + 1 = 2, and rank 7 gives 7 % 7 + 1 = 1, the day left closed.
        int jourSemaine = (r.PremierJour + jour - 2) % 7 + 1; // 1 = Sunday
        r.JoursOuvres[size_t(jour - 1)] = jourSemaine != 1;
    }
    InitialiserDemiJourneesFermees(r.MatinsFermes, r.ApresMidisFermes);
    for (int jour = 1; jour <= 7; ++jour)
        r.JoursDemiPension[size_t(jour - 1)] = jour <= r.NombreJours;
    r.PlaceRecreationMatin = 255;
    r.PlaceRecreationApresMidi = 255;
    r.ParametresSites = TypeParametresSites();
    r.CriteresPlacement = {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30};
    r.RegrouperAutourMiJournee = true;
    // Follows the hours per day set above: 10 hours give 100.
    r.PoidsPedagogiques = {r.NombreHeuresParJour * 10, 0, 0, 0};
    r.CompterTrousAutourDPProfesseurs = true;
    r.CompterTrousAutourDPClasses = true;
    r.ConformiteMEF = true;
    r.VersionGEP = 7;
    r.RepartiteurIndisponibilites = true;
    r.EffectifClasseParDefaut = 30;
    r.EffectifReduitParDefaut = 15;
    r.RegroupementEleves = 1;
    r.QuotiteParDefaut = 0.75;
    r.NomSemaineQ1 = "Q1";
    r.NomSemaineQ2 = "Q2";
    r.NomsFamilles.fill("...");
    r.SauvegardeAutomatique = true;
    r.FrequenceSauvegarde = 2;
    r.ArchivageAutomatique = true;
    r.MomentsArchivage = 2;
    r.HeureArchivage = 780;
    r.DossierArchives = DossierArchivesParDefaut();
    r.NombreArchives = 15;
    r.Commentaire = TraduireCle("WinFichiCommentaireFichier");
    r.OptionsRencontres = 2;
    r.ExportationAutoSolvane = {0, 3, 0, 0};
    r.NommageAutoPartiesClasse = true;
    r.NommageAutoPartiesMatiere = true;
    // The order is that of the NommageParties indices, so moving a key changes which name an index
    // gets. A larger count without a matching key would leave a null pointer in the table.
    static constexpr const char* clesNommage[NombreNommagesParties] = {
        "WinPreferenceNommagePartieStandard",          "WinPreferenceNommagePartieDedoublement",
        "WinPreferenceNommagePartieFille",             "WinPreferenceNommagePartieGarcon",
        "WinPreferenceNommagePartie1Tiers",            "WinPreferenceNommagePartie2Tiers",
        "WinPreferenceNommagePartitionDedoublement",   "WinPreferenceNommagePartition1TiersDeuxTiers",
        "WinPreferenceNommagePartitionGarconsFilles",  "WinPreferenceNommagePartitionArbitraire",
    };
    for (size_t i = 0; i < NombreNommagesParties; ++i)
        r.NommageParties[i] = TraduireCle(clesNommage[i]);
    r.SeuilDEP = 2.0 / 24;
    // Run in registration order once the defaults above are in place, so a function can read or
    // override them. DatesDEP is allocated only afterwards: they must not count on it, and
    // anything they put there is replaced.
    for (auto initialisation : Initialisations())
        initialisation(r);
    r.DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
}

void InitialiserToutesInfosBases()
{
    for (int i = 0; i < NombreInfosBases; ++i)
        InitialiserInfosBase(i);
    // The loop has also reset the snapshot slot, so a snapshot taken earlier is gone and must no
    // longer be restorable.
    SauvegardeTenue = false;
}

// The pointer stays null until the record is initialised or receives a copy that has dates.
void LibererDatesDEP(int numeroBase)
{
    InfosBase(numeroBase).DatesDEP.reset();
}

void LibererToutesDatesDEP()
{
    for (int i = 0; i < NombreInfosBases; ++i)
        LibererDatesDEP(i);
}

bool SauvegardeInfosBaseTenue()
{
    return SauvegardeTenue;
}

// Snapshots do not nest: a second save is refused with false and the first one stays intact, until
// a restore that does not keep the copy releases it.
bool SauverInfosBase(int numeroBase)
{
    if (SauvegardeTenue)
        return false;
    CopierInfosBase(InfosBase(numeroBase), InfosBases[SlotSauvegardeInfosBase]);
    // Set only after the copy has succeeded, so an exception on the way does not announce a
    // partial snapshot.
    SauvegardeTenue = true;
    return true;
}

bool RestaurerInfosBase(int numeroBase, bool garderCopie)
{
    if (!SauvegardeTenue)
        return false;
    TypeInfosBase& base = InfosBase(numeroBase);
    TypeInfosBase& copie = InfosBases[SlotSauvegardeInfosBase];
    // Restoring the slot onto itself has nothing to copy, and going on to the move would end by
    // emptying it. The snapshot stays held.
    if (&base == &copie)
        return true;
    // The flag stays set on this path, so SauverInfosBase keeps refusing until a later restore
    // releases the slot.
    if (garderCopie) {
        // The base gets its own copies, so the snapshot can be restored again.
        CopierInfosBase(copie, base);
        return true;
    }
    base = std::move(copie);
    // A moved-from record has unspecified contents, so the slot is put back to an empty one with
    // its dates array allocated, as after initialisation.
    copie = TypeInfosBase();
    copie.DatesDEP = std::make_unique<TArrayDemiJourOfTDateTime>();
    SauvegardeTenue = false;
    return true;
}

uint32_t PasJoursEcourtesParDefaut(int numeroBase)
{
    const TypeInfosBase& infos = InfosBase(numeroBase);
    // A negative count becomes 0 and does not wrap to a huge unsigned number.
    return uint32_t(std::max(0, infos.NombrePlacesParHeure) * HeuresJoursEcourtesParDefaut);
}

// Call it after InitialiserInfosBase, which sets ConformiteMEF to true and would undo this. The
// site parameters depend on NombrePlacesParJour, so the grid dimensions must be computed by then.
void FixerValeursNouvelleBase(TypeInfosBase& infos)
{
    infos.ConformiteMEF = false;
    infos.OptionAnnee = 1;
    infos.ParametresSites = ParametresSitesNouvelleBase(infos.NombrePlacesParJour);
}

size_t NombreInitialisationsInfosBase()
{
    return Initialisations().size();
}

void InscrireInitialisationInfosBase(InitialisationInfosBase initialisation)
{
    auto& liste = Initialisations();
    // Registering the same function twice has no effect, so it runs once per initialisation.
    for (auto i : liste)
        if (i == initialisation)
            return;
    liste.push_back(initialisation);
}

// --- Consultation passwords ---------------------------------------------------------------------

namespace {

// A mode other than 2 selects the first password.
std::string& MotDePasseDuMode(TypeInfosBase& infos, int mode)
{
    return mode == 2 ? infos.MotDePasseConsultation2 : infos.MotDePasseConsultation1;
}

} // namespace

void FixerMotDePasseConsultation(TypeInfosBase& infos, int mode, std::string_view clair)
{
    // An empty clear text removes the password: the field is emptied and no hash of an empty
    // string is stored.
    MotDePasseDuMode(infos, mode) = clair.empty() ? std::string() : HashPassword(clair);
}

bool VerifierMotDePasseConsultation(const TypeInfosBase& infos, int mode, std::string_view clair)
{
    const std::string& hache = mode == 2 ? infos.MotDePasseConsultation2 : infos.MotDePasseConsultation1;
    // With no password stored, only an empty entry matches, and the hash check is not called.
    if (hache.empty())
        return clair.empty();
    return VerifyPassword(hache, clair);
}

void ReinitialiserModesConsultation(TypeInfosBase& infos)
{
    infos.MotDePasseConsultation1.clear();
    infos.MotDePasseConsultation2.clear();
    infos.DroitsConsultation1 = DroitsConsultationParDefaut(1);
    infos.DroitsConsultation2 = DroitsConsultationParDefaut(2);
}

// Moves a record off the view by levels when levels are not offered, and resets its filter with
// it. Other views are left alone.
void CorrigerVueEleves()
{
    constexpr uint8_t VueParClasses = 1;
    constexpr uint8_t VueParNiveaux = 3;
    TypeInfosBase& r = InfosBase();
    const auto& niveaux = CrochetsDApresChargement().NiveauxProposes;
    // An absent hook counts as levels not offered, so it has to be installed before this runs if
    // the view by levels is to survive.
    if (!(niveaux && niveaux()) && r.RegroupementEleves == VueParNiveaux) {
        r.RegroupementEleves = VueParClasses;
        r.FiltreListeEleves = 0;
    }
}

bool PlaceDansDemiJourneeFermee(uint32_t place, int numeroBase)
{
    const TypeInfosBase& r = InfosBase(numeroBase);
    if (r.NombrePlacesParJour <= 0)
        return false;
    const uint32_t parJour = uint32_t(r.NombrePlacesParJour);
    // With 20 places per day, place 47 falls in column 2 at rank 7. The closed half-days are
    // indexed by that column, and a column past their end counts as open.
    const uint32_t jour = place / parJour, rang = place % parJour;
    if (jour >= r.MatinsFermes.size())
        return false;
    const bool matin = r.MatinsFermes[jour], apresMidi = r.ApresMidisFermes[jour];
    // The morning stops before DebutMiJournee and the afternoon starts at DebutApresMidi. Places
    // between the two belong to neither, and are closed only when both halves are.
    return (rang < r.MiJournee.DebutMiJournee && matin) || (rang >= r.MiJournee.DebutApresMidi && apresMidi) ||
           (matin && apresMidi);
}

uint32_t NombrePlacesDemiJourneesFermees(int numeroBase)
{
    const TypeInfosBase& r = InfosBase(numeroBase);
    const uint32_t parJour = uint32_t(std::max(r.NombrePlacesParJour, 0));
    // Bounds read from a file may lie beyond the day.
    const uint32_t finMatin = std::min(r.MiJournee.DebutMiJournee, parJour);
    // The morning end is capped to the day first, so the clamp gets ordered bounds, as std::clamp
    // requires, and the unsigned subtractions below cannot wrap.
    const uint32_t debutApresMidi = std::clamp(r.MiJournee.DebutApresMidi, finMatin, parJour);
    uint32_t n = 0;
    const int32_t jours = std::clamp(r.NombreJours, 0, int32_t(r.MatinsFermes.size()));
    for (size_t jour = 0; jour < size_t(jours); ++jour) {
        const bool matin = r.MatinsFermes[jour], apresMidi = r.ApresMidisFermes[jour];
        if (matin)
            n += finMatin;
        if (apresMidi)
            n += parJour - debutApresMidi;
        // Adds the midday gap, so a fully closed day counts in full. With 20 places, morning end 8
        // and afternoon start 10, a closed afternoon alone gives 10, and both halves give 8 + 10 +
        // 2 = 20.
        if (matin && apresMidi)
            n += debutApresMidi - finMatin;
    }
    return n;
}

uint32_t NombreDemiJourneesOuvertes()
{
    const TypeInfosBase& r = InfosBase();
    // The closed half-days are kept by grid column, that is by rank among the open days.
    uint32_t n = 0;
    // Advances on open days only. If the second day is closed, the third day uses column 1. The
    // column bound in the loop keeps the reads inside both arrays.
    size_t colonne = 0;
    for (size_t jour = 0; jour < r.JoursOuvres.size() && colonne < r.MatinsFermes.size(); ++jour)
        if (r.JoursOuvres[jour]) {
            n += uint32_t(!r.MatinsFermes[colonne]) + uint32_t(!r.ApresMidisFermes[colonne]);
            ++colonne;
        }
    return n;
}

void InitialiserDemiJourneesFermees(std::array<bool, 8>& matins, std::array<bool, 8>& apresMidis)
{
    matins.fill(false);
    apresMidis.fill(false);
    // Indices are columns counted from 0. With Monday first and no closed day before them, these
    // are the Wednesday and Saturday afternoons. On a five-day grid column 5 is not shown, and
    // NombrePlacesDemiJourneesFermees leaves it out.
    apresMidis[2] = true;
    apresMidis[5] = true;
}
