/*
 * Reads and writes the placement weights and preferences of the current base settings, with a
 * table of descriptors saying how each weight is shown. InscrireOptionsPlacement fills that table
 * and hooks CorrigerCriteres into the reading of a base. Weights are stored signed: PoidsAffiche
 * and SaisirPoidsCritere turn the sign for rows marked Negatif. The writes behind the panel and
 * the grid mark the base modified, and those of the preferences also have the statistics computed
 * again.
 */
#include "placement/solver/WinOptio.h"
#include "framework/base/Crochets.h"

#include "datafile/OuvertureBase.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/model/StatistiquesPlacement.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

namespace {

// A static inside the function exists from the first call on, whatever unit asks first; its rows
// stay blank until InitialiserDescripteurs has run.
std::array<DescripteurCritere, 11>& Descripteurs()
{
    static std::array<DescripteurCritere, 11> descripteurs;
    return descripteurs;
}

// Two bits for one choice: LireChoixPreferences takes either as set, so 0x04 alone reads as
// checked, while AppliquerChoixPreferences writes both.
constexpr uint8_t BitsMaxHorairesRessource = 0x0C;
constexpr uint8_t BitMaxHorairesMatiere = 0x02;
constexpr uint8_t BitRepartirMemeMatiere = 0x01;

uint32_t PlacesUniteDecompte()
{
    return uint32_t(std::max(InfosBase().NombrePlacesParHeure, 1));
}

} // namespace

const std::array<DescripteurCritere, 11>& DescripteursCriteres()
{
    return Descripteurs();
}

bool UniteDecompteEnHeures()
{
    return !InfosBase().AvecSequences;
}

// The default is what the odd-courses rule answers for a weight of 0. With 2 places per hour the
// row is shown; with 1 it is hidden, and the checks and resets of visible weights pass over it.
void ReglerCritereCoursImpairParDefaut()
{
    DescripteurCritere& d = Descripteurs()[IndexCoursImpairs];
    d.Defaut = ReglerCritereCoursImpair(0);
    d.Visible = PlacesUniteDecompte() > 1;
}

void InitialiserDescripteurs()
{
    struct Ligne {
        bool visible;
        const char* cle;
        int32_t minimum, maximum;
        bool negatif;
    };
    // A row's position is the index of its weight. The bounds are those of the shown value: row 2
    // stores -10 by default and shows 10, between 0 and 1000.
    static constexpr Ligne lignes[11] = {
        {false, "", 0, 0, false},
        {true, "WinBouclFavoriserDemijourneeslibres", 0, 1000, false},
        {true, "WinBouclPenaliserLesTrousProfesseur", 0, 1000, true},
        {true, "WinBouclPenaliserLlesTrousClasse", 0, 500, true},
        {false, "", 0, 0, true},
        {true, "WinBouclFavoriserLesJourneesLibres", 0, 100, false},
        {true, "WinBouclFavoriserVoeuxRessource", 0, 500, false},
        {true, "WinBouclFavoriserVoeuxCours", 0, 100, false},
        {false, "", 0, 0, true},
        {false, "", 0, 500, true},
        {false, "", 0, 0, true},
    };
    // Hidden rows keep the weights their check boxes write; the first row is the urgency factor.
    static constexpr int32_t defauts[11] = {0, 30, -10, -10, 0, 50, 15, 30, -20, 0, -30};
    auto& d = Descripteurs();
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = {lignes[i].visible, lignes[i].cle, lignes[i].minimum, lignes[i].maximum, lignes[i].negatif,
                defauts[i]};
    // Row 9 depends on the base, so its label, default and visibility are set after the loop,
    // which would overwrite them.
    d[IndexCoursImpairs].CleLibelle = UniteDecompteEnHeures() ? "WinBouclCoursImpair" : "WinBouclCoursImpairSeq";
    ReglerCritereCoursImpairParDefaut();
}


void InitialiserCriteres(TypeInfosBase& infos, TContextePlacement& contexte)
{
    infos.CriteresPlacement = PoidsCriteresParDefaut;
    infos.CriteresPlacement[IndexTrousDemiHeure] = 0;
    contexte.FacteurCritereMatiere = 50;
}

void CorrigerCriteres(TypeInfosBase& infos)
{
    auto& c = infos.CriteresPlacement;
    // PreferencesParDefaut compares weight 10 with its constant exactly, so a negative value read,
    // such as -5, is brought to the one the box writes. A value of 0 or more passes unchanged.
    if (c[IndexTrousDemiHeure] < 0)
        c[IndexTrousDemiHeure] = PoidsTrousDemiHeure;
    if (c[IndexRegrouperMemePlage] < 0)
        c[IndexRegrouperMemePlage] = PoidsRegrouperMemePlage;
    c[IndexCoursImpairs] = ReglerCritereCoursImpair(c[IndexCoursImpairs]);
}

bool CriteresParDefaut()
{
    const auto& c = InfosBase().CriteresPlacement;
    const auto& d = Descripteurs();
    // Hidden rows are left out: weights 4 and 10 belong to the preferences and are compared by
    // PreferencesParDefaut.
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i].Visible && c[i] != d[i].Defaut)
            return false;
    return true;
}

bool PreferencesParDefaut()
{
    const TypeInfosBase& infos = InfosBase();
    return infos.CriteresPlacement[IndexRegrouperMemePlage] == PoidsRegrouperMemePlage &&
           infos.CriteresPlacement[IndexTrousDemiHeure] == 0 && infos.OptionsQuinzaine == 0 &&
           infos.RegrouperAutourMiJournee && infos.CompterTrousAutourDPClasses &&
           infos.CompterTrousAutourDPProfesseurs;
}

TChoixPreferencesPlacement LireChoixPreferences()
{
    const TypeInfosBase& infos = InfosBase();
    TChoixPreferencesPlacement choix;
    choix.RegrouperMiJournee = infos.RegrouperAutourMiJournee;
    choix.RegrouperMemePlage = infos.CriteresPlacement[IndexRegrouperMemePlage] < 0;
    choix.RepartirMemeMatiere = (infos.OptionsQuinzaine & BitRepartirMemeMatiere) != 0;
    choix.LaisserTrousDemiHeure = infos.CriteresPlacement[IndexTrousDemiHeure] < 0;
    choix.MaxHorairesMatiereParSemaine = (infos.OptionsQuinzaine & BitMaxHorairesMatiere) != 0;
    choix.MaxHorairesRessourceParSemaine = (infos.OptionsQuinzaine & BitsMaxHorairesRessource) != 0;
    // The panel's sense is the reverse of the stored one for the two gap settings;
    // AppliquerChoixPreferences turns it back, so a choice written and read again is the same.
    choix.PlagesCommeTrousClasses = !infos.CompterTrousAutourDPClasses;
    choix.PlagesCommeTrousProfesseurs = !infos.CompterTrousAutourDPProfesseurs;
    return choix;
}

namespace {

void PreferencesModifiees(TContextePlacement& contexte)
{
    MarquerBaseModifiee();
    RecalculerStatistiques(contexte);
}

} // namespace

void AppliquerChoixPreferences(TContextePlacement& contexte, const TChoixPreferencesPlacement& choix)
{
    TypeInfosBase& infos = InfosBase();
    infos.CriteresPlacement[IndexRegrouperMemePlage] = choix.RegrouperMemePlage ? PoidsRegrouperMemePlage : 0;
    infos.CriteresPlacement[IndexTrousDemiHeure] = choix.LaisserTrousDemiHeure ? PoidsTrousDemiHeure : 0;
    infos.RegrouperAutourMiJournee = choix.RegrouperMiJournee;
    // Bits 4 to 7 belong to no choice of the panel: they stay as they are.
    uint8_t options = infos.OptionsQuinzaine & uint8_t(~0x0F);
    // The low four bits are built again from 0: 0xA5 with only the resource hour maximum chosen
    // becomes 0xAC.
    if (choix.RepartirMemeMatiere)
        options |= BitRepartirMemeMatiere;
    if (choix.MaxHorairesMatiereParSemaine)
        options |= BitMaxHorairesMatiere;
    if (choix.MaxHorairesRessourceParSemaine)
        options |= BitsMaxHorairesRessource;
    infos.OptionsQuinzaine = options;
    infos.CompterTrousAutourDPClasses = !choix.PlagesCommeTrousClasses;
    infos.CompterTrousAutourDPProfesseurs = !choix.PlagesCommeTrousProfesseurs;
    // Last, so that the statistics are computed from settings that are all written.
    PreferencesModifiees(contexte);
}

void ReinitialiserPreferences(TContextePlacement& contexte)
{
    TypeInfosBase& infos = InfosBase();
    infos.CriteresPlacement[IndexRegrouperMemePlage] = PoidsRegrouperMemePlage;
    infos.CriteresPlacement[IndexTrousDemiHeure] = 0;
    // The whole byte goes to 0, bits 4 to 7 included, since PreferencesParDefaut asks for exactly
    // 0; AppliquerChoixPreferences keeps those four.
    infos.OptionsQuinzaine = 0;
    infos.RegrouperAutourMiJournee = true;
    infos.CompterTrousAutourDPClasses = true;
    infos.CompterTrousAutourDPProfesseurs = true;
    PreferencesModifiees(contexte);
}

void ReinitialiserCriteres()
{
    // The default of weight 9 follows the base's courses, so it is refreshed before being copied
    // into the settings.
    ReglerCritereCoursImpairParDefaut();
    auto& c = InfosBase().CriteresPlacement;
    const auto& d = Descripteurs();
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i].Visible)
            c[i] = d[i].Defaut;
    MarquerBaseModifiee();
}

int32_t PoidsAffiche(int32_t index)
{
    if (index < 0 || index >= NombreCriteresPlacement)
        return 0;
    const int32_t poids = InfosBase().CriteresPlacement[size_t(index)];
    return Descripteurs()[size_t(index)].Negatif ? -poids : poids;
}

std::string TexteBornesCritere(int32_t index)
{
    if (index < 0 || index >= NombreCriteresPlacement)
        return {};
    const DescripteurCritere& d = Descripteurs()[size_t(index)];
    char texte[40];
    // The maximum is padded to four characters, so the texts line up. Two integers of full length
    // take 27 characters, well within the buffer.
    std::snprintf(texte, sizeof texte, "[%d %s %4d]", d.Minimum, ">", d.Maximum);
    return texte;
}

bool SaisirPoidsCritere(TContextePlacement& contexte, int32_t index, std::string_view texte)
{
    if (index < 0 || index >= NombreCriteresPlacement)
        return false;
    if (index == IndexCoursImpairs)
        contexte.CritereCoursImpairManuel = true;
    MarquerBaseModifiee();
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return false;
    // Spaces and tabs go from both ends, then the whole rest must be one integer: " 12 " gives 12,
    // while "12a" and "+5" are refused and leave the weight as it was.
    texte = texte.substr(debut, texte.find_last_not_of(" \t") + 1 - debut);
    int32_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // The weight is stored negated for some rows: the smallest integer has no opposite.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur == INT32_MIN)
        return false;
    InfosBase().CriteresPlacement[size_t(index)] = Descripteurs()[size_t(index)].Negatif ? -valeur : valeur;
    return true;
}

void InscrireOptionsPlacement()
{
    VOK_UNITE_INSCRITE();
    InitialiserDescripteurs();
    CrochetsFluxInfosBase().NormaliserCriteresPlacement = CorrigerCriteres;
}
