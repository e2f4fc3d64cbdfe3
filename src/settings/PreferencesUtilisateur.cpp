/*
 * Keeps the process-wide preferences, the switch for typing durations in minutes, the version of
 * the preferences read last and the table of block owners, each in a static reached through
 * functions. Owners enter their callbacks under an item number, and only items accepted by
 * EstItemDeProprietaire are stored. The reset for a new base sets its own fields first, then calls
 * the Defaut of each owner entered so far, so an owner entered later misses it.
 * InscrirePreferencesUtilisateur hands that reset to the new-base routines.
 */
#include "settings/PreferencesUtilisateur.h"
#include "framework/base/Crochets.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"

#include <array>
#include <utility>

// Defaulted here rather than in the header, which only forward-declares TProprietes: destroying or
// moving the two unique_ptr members needs the complete type.
TPreferencesUtilisateur::TPreferencesUtilisateur() = default;
TPreferencesUtilisateur::~TPreferencesUtilisateur() = default;
TPreferencesUtilisateur& TPreferencesUtilisateur::operator=(TPreferencesUtilisateur&&) noexcept = default;

namespace {

// TOutilDuree is given the same value, so change it through ModifierSaisieDureesEnMinutes, never
// directly.
bool FSaisieDureesEnMinutes = true;

std::array<ProprietairePreferences, NombreItemsPreferences>& Proprietaires()
{
    // Built at the first call, so an owner can be entered whatever the order in which static
    // objects are initialised.
    static std::array<ProprietairePreferences, NombreItemsPreferences> proprietaires;
    return proprietaires;
}

size_t RangItem(ItemPreferences item)
{
    // The enum starts at 1: Magique gives slot 0 and OptionsRemplacants, 62, gives slot 61, the
    // last one.
    return static_cast<size_t>(item) - 1;
}

} // namespace

TPreferencesUtilisateur& PreferencesUtilisateur()
{
    static TPreferencesUtilisateur preferences;
    return preferences;
}

void PreferencesUtilisateurParDefaut()
{
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    // The two property sets are owned: emptied by dropping them, made again by whoever fills them.
    p = TPreferencesUtilisateur();
    // The switch lives outside the structure, so the assignment above does not reach it.
    ModifierSaisieDureesEnMinutes(true);
}

void ReinitialiserPreferencesNouvelleBase()
{
    // A partial reset: fields not named here, such as ImprimerNomBase or
    // DeplacerRencontresVerrouillees, are left alone by these assignments, unlike in
    // PreferencesUtilisateurParDefaut.
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    p.AfficherConfirmations = true;
    p.NePasDepositionnerCoursVerrouilles = false;
    p.DeplacerCoursVerrouilles = true;
    p.ArretAuPremierEchec = false;
    p.EtatCoursPosesALaMain = 3;
    p.AffichageNomParties = 2;
    p.NommerGroupesCommeGEP = false;
    p.PreferenceReservee = false;
    p.NePlusDemanderValidationRepartition = false;
    p.NePlusSignalerCalendriersAnciennesBases = false;
    ModifierSaisieDureesEnMinutes(true);
    p.AfficherOngletRepartition = false;
    // Owners are called in item order, with false because no file was there to be read; slots
    // without a Defaut are skipped.
    for (const ProprietairePreferences& proprietaire : Proprietaires())
        if (proprietaire.Defaut)
            proprietaire.Defaut(false);
}

namespace {

TypeVersion& VersionLue()
{
    // Starts as the program's own version and stays so until FixerVersionPreferences overwrites
    // it.
    static TypeVersion version = [] {
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        return v;
    }();
    return version;
}

} // namespace

const TypeVersion& VersionPreferences()
{
    return VersionLue();
}

void FixerVersionPreferences(const TypeVersion& version)
{
    VersionLue() = version;
}

bool SaisieDureesEnMinutes()
{
    return FSaisieDureesEnMinutes;
}

void ModifierSaisieDureesEnMinutes(bool enMinutes)
{
    FSaisieDureesEnMinutes = enMinutes;
    TOutilDuree::FixerSaisieDureesEnMinutes(enMinutes);
}

void InscrireProprietairePreferences(ItemPreferences item, ProprietairePreferences proprietaire)
{
    // An item that takes no owner is ignored without a word; entering an item twice keeps the
    // later owner.
    if (EstItemDeProprietaire(item))
        Proprietaires()[RangItem(item)] = std::move(proprietaire);
}

bool EstItemDeProprietaire(ItemPreferences item)
{
    using I = ItemPreferences;
    // A new item falls under default, and its owner is dropped, until it is listed here.
    switch (item) {
    case I::ReglagesSelection:
    case I::ChoixAffichagePlanning:
    case I::ValeursFenetresAbsences:
    case I::DispositionEtiquettesBlocs:
    case I::ConfigurationPlanning:
    case I::AffichagePlanning:
    case I::TriListes:
    case I::ColonnesListes:
    case I::ReglagesLegendeRencontres:
    case I::TransformationCours:
    case I::Imprimante:
    case I::DefinitionsImpression1:
    case I::DefinitionsImpression2:
    case I::LettresTypes:
    case I::OptionsExportColonnes:
    case I::OptionsImportColonnes:
    case I::ImpressionListeConseils:
    case I::ImpressionCoursNonAssures:
    case I::DefinitionsImpressionApplication:
    case I::OptionsRemplacants:
        return true;
    default:
        return false;
    }
}

ProprietairePreferences& ProprietaireDePreferences(ItemPreferences item)
{
    // Does not ask EstItemDeProprietaire: an ordinary item gives its empty slot, while a value
    // outside 1 to 62 makes at() throw.
    return Proprietaires().at(RangItem(item));
}

void InscrirePreferencesUtilisateur()
{
    VOK_UNITE_INSCRITE();
    InscrireDefautNouvelleBase(ReinitialiserPreferencesNouvelleBase);
}
