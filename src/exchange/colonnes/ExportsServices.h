#pragma once

// The column exports of the teaching services: the rows the services display by discipline or by class
// shows, with the texts it shows. They read the rows that display computed and run only while it is current.

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/colonnes/ExportationEnColonnes.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"

// What the exports ask of the main window.
struct CrochetsExportsServices {
    // The current display is that display of that workgroup's tab.
    std::function<bool(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        EstAffichageCourant;
    VOK_PAR_INTERFACE(EstAffichageCourant, "shell/workgroups/GroupesDeTravailVOK", "les groupes de travail");
};
VOK_CROCHETS(CrochetsExportsServices, EstAffichageCourant);
CrochetsExportsServices& CrochetsDesExportsServices();

// What tells the two service exports apart: the display that must be current, the columns and the display's
// column behind each; defined with them.
struct TVueServices;
extern const TVueServices VueServicesParDiscipline;
extern const TVueServices VueServicesParClasse;

// What the two service exports share: the walk of the shown rows in the display's order, the current row
// and the table positions given back at the end.
class TExportEnColonnesServices : public TExportationEnColonnes {
public:
    explicit TExportEnColonnesServices(const TVueServices& vue) : FVue(vue) {}
    ~TExportEnColonnesServices() override;

    void DeclarerColonnes() override;
    bool EstDisponible(std::string& raison) override;
    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

private:
    const TVueServices& FVue;
    int32_t FCompteur = 0;
    uint32_t FRang = 0;
    uint32_t FLigneAvant = 0;
    bool FTablesEmpilees = false;
};

template <const TVueServices& Vue, TTexteFixe Section, TTexteFixe CleTitre>
class TExportEnColonnesServicesDe final : public TExportEnColonnesServices {
public:
    static std::string NomSectionDeClasse() { return Section.Texte; }
    static std::string TitreDeClasse() { return TraduireCle(CleTitre.Texte); }
    TExportEnColonnesServicesDe() : TExportEnColonnesServices(Vue) {}
    std::string Titre() const override { return TitreDeClasse(); }
    std::string NomSection() const override { return NomSectionDeClasse(); }
};

using TExportEnColonnesServicesParDiscipline =
    TExportEnColonnesServicesDe<VueServicesParDiscipline, "EXP_S_E", "FicExporServicesParEnseignant">;
using TExportEnColonnesServicesParClasse =
    TExportEnColonnesServicesDe<VueServicesParClasse, "EXP_S_C", "FicExporServicesParClasses">;
