#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TDrapeauxHTML;

class TQxMenuItem;

// The File menu's exchanges (GEP, STS-Web and SCONET, column and clipboard imports and exports, exports to other
// software, HTML publishing, printing, SMS statuses), the Options menu (parameter pages, consultation modes,
// language), the debug menus and the maker's menu. Each handler is shell logic around an operation of another
// unit, reached through the hooks below: it chooses the establishment, pauses the automatic saves around the
// work, checks what the shell can check and refreshes the current list. An item lights up the day its unit
// fills its hooks.

// The operations of the exchange, print, publication and parameter units.
struct CrochetsCommandesEchanges {
    // ---- GEP import wizard (operation, source kind 2 files or 4 management base, establishment or -1, whether
    // the list shows the four columns of the GEP import).
    std::function<void(int32_t operation, int32_t source, int32_t etablissement, bool quatreColonnes)>
        ExecuterAssistantGEP;
    std::function<void()> ConstruireBaseDepuisGEP;
    std::function<void()> ImporterDeuxiemeBaseGEP;

    // ---- GEP export: whether the base holds its GEP correspondences; the export wizard from its step 3 for
    // the establishment (the file writer in its export mode 3).
    std::function<bool()> CorrespondancesGEPEtablies;
    std::function<void(int32_t etablissement)> ExecuterAssistantExportGEP;

    // ---- Exports to other software: kind 1 service sheets, 3 GEP files, 5 management base, 6 sibling
    // product, 7 other school software; the run option is 1 for the sibling product only.
    std::function<void(int32_t genre, int32_t etablissement, int32_t option)> Exporter;
    // The automated export settings of the sibling product, modal.
    std::function<void()> ConfigurerExportationAutomatique;
    // Column import from a file or from the clipboard, and column export, each in its modal window.
    std::function<void(bool pressePapier)> ImporterEnColonnes;
    std::function<void()> ExporterEnColonnes;

    // ---- STS-Web and SCONET: the driver's import (1 build, 2 second base, 3 correspondences, 4 teacher data)
    // and export (8 with the wizard, 9 without) operations, the file viewer, the SCONET student import
    // (update when true).
    std::function<void(int32_t operation, int32_t etablissement)> OperationSTSWeb;
    std::function<void()> VisualiserFichierSTSWeb;
    std::function<void(bool miseAJour)> ImporterElevesSconet;

    // ---- Printing: the print of the current display, the HTML publication of the print definitions (the HTML flag set when true), a named
    // definition, the planning print window with the item's tag (true when its plannings are to be printed)
    // and the plannings' print.
    std::function<void(bool html)> FixerDrapeauHTML;
    std::function<void()> ImprimerAffichageCourant;
    std::function<void()> PublierPagesHTML;
    std::function<void(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        ImprimerDefinition;
    std::function<bool(int32_t tag)> ExecuterImpressionPlannings;
    std::function<void()> ImprimerPlannings;

    // ---- Publication: the HTML folder ready, the HTML pages window (modal), the SMS update window (the two
    // dates when confirmed), the gateway's statuses between them, the sent-SMS list refreshed when it is the
    // current display, the missing default form letters written by the form-letter display.
    std::function<bool()> RepertoireHTMLPret;
    std::function<void()> GererPagesHTML;
    std::function<std::optional<std::pair<double, double>>()> ChoisirPeriodeMajSMS;
    std::function<bool(double debut, double fin)> MettreAJourStatutsSMS;
    std::function<void()> ActualiserSMSEnvoyes;
    std::function<void()> CreerLettresTypesManquantes;
    // The switch that lets the default form letters be changed.
    std::function<void(bool modifiables)> FixerLettresTypesModifiables;

    // ---- Parameters: whether a parameter group exists, the window opened on a group and tab (returns once
    // closed; may throw).
    std::function<bool(const std::string& groupe)> GroupeParametresExiste;
    std::function<void(const std::string& groupe, const std::string& onglet)> OuvrirParametres;

    // ---- The workgroups, filled here: the subject display shown; the path of the current display.
    std::function<void()> AfficherMatieres;
    std::function<std::string()> CheminAffichageCourant;
};
VOK_CROCHETS(CrochetsCommandesEchanges, ExecuterAssistantGEP, ConstruireBaseDepuisGEP, ImporterDeuxiemeBaseGEP,
             CorrespondancesGEPEtablies, ExecuterAssistantExportGEP, Exporter, ConfigurerExportationAutomatique,
             ImporterEnColonnes, ExporterEnColonnes, OperationSTSWeb, VisualiserFichierSTSWeb, ImporterElevesSconet,
             FixerDrapeauHTML, ImprimerAffichageCourant, PublierPagesHTML, ImprimerDefinition,
             ExecuterImpressionPlannings, ImprimerPlannings, RepertoireHTMLPret, GererPagesHTML, ChoisirPeriodeMajSMS,
             MettreAJourStatutsSMS, ActualiserSMSEnvoyes, CreerLettresTypesManquantes, FixerLettresTypesModifiables,
             GroupeParametresExiste, OuvrirParametres, AfficherMatieres, CheminAffichageCourant);
CrochetsCommandesEchanges& CrochetsDesCommandesEchanges();

// The tag that asks the user for the establishment in a multi-establishment base.
constexpr int32_t TagDemanderEtablissement = 2147483647;
// The establishment of an exchange command: the default one in a single-establishment base, else the item's
// tag, or the user's choice for TagDemanderEtablissement (none when cancelled, and the command stops).
std::optional<int32_t> EtablissementDeLaCommande(const TQxMenuItem* element);

// The planning print window asked by a display with its tag, then the plannings' print when it says OK.
void Planning1Click(int32_t tag);

// The course print mode of an item's tag (0, 1, 2, 3 give 0, 5, 3, 1; others 0).
int32_t ModeImpressionCoursDuTag(int32_t tag);
// Whether a slot of that length (a fraction of a day) can go to GEP: one hour or half an hour.
bool DureePlaceTransferable(double dureePlace);
// The address of the SMS service order page, from the shipped settings then the user's (empty when none is
// set); a damaged file (no text, too large, unreadable) is left out whole, and told in `refus`, naming it.
std::string AdresseCommandeSMS(std::string* refus = nullptr);
// The value of the last "adresse=" line of the text of commande-sms.txt, none without such a line.
std::optional<std::string> AdresseCommandeSMSDuTexte(std::string_view texte);

// The parameter group and tab an Options item opens.
struct TParametreOptions {
    std::string Groupe;
    std::string Onglet;
};
// The page of a tag written by LierMenusOptions; none for a design tag.
std::optional<TParametreOptions> ParametreDuTag(int32_t tag);
// The page an Options item opens, by the item's name; none for another item.
std::optional<TParametreOptions> ParametreDeLElement(const std::string& element);
// Once the main menu form exists: writes in the tag of each Options item the group or tab it opens when its
// group exists, hides the course and council windows when the Options menu opens, and makes the item of the
// changeable default letters a check item.
void LierMenusOptions();

// Enters the commands in the command table and fills the hooks this unit owns (part of the interface's start-up).
// The main menu's HTML flags: the publication mode that the HTML commands set and the print command clears, and
// the generation request that the planning preview's start button copies from it.
TDrapeauxHTML& DrapeauxHTMLMenu();

void InscrireCommandesEchanges();
// The Options, language, help, debug and maker's commands (CommandesOptions.cpp).
void InscrireCommandesOptions();
