#pragma once

// The column exports of the teaching services: the rows the services display by discipline or by class
// shows, with the texts it shows. They read the rows that display computed and run only while it is current.

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/colonnes/ExportationEnColonnes.h"
#include "framework/base/Crochets.h"

// What the exports ask of the main window.
struct CrochetsExportsServices {
    // The current display is that display of that workgroup's tab.
    std::function<bool(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        EstAffichageCourant;
    VOK_PAR_INTERFACE(EstAffichageCourant, "shell/workgroups/GroupesDeTravailVOK", "les groupes de travail");
};
VOK_CROCHETS(CrochetsExportsServices, EstAffichageCourant);
CrochetsExportsServices& CrochetsDesExportsServices();

// What the two service exports share: the walk of the shown rows in the display's order, the current row
// and the table positions given back at the end.
class TExportEnColonnesServices : public TExportationEnColonnes {
public:
    ~TExportEnColonnesServices() override;

    void Commencer() override;
    void Terminer() override;
    bool Suivant(TExport& exportation) override;

protected:
    // The display that must be current, and the reason given otherwise.
    bool DisponibleSur(const char* onglet, const char* cleRaison, std::string& raison) const;
    // The cells of the current row, after NUMERO.
    virtual void EcrireLigne(TExport& exportation) = 0;
    // "1" for a co-teaching course of the row, "0" for another course, empty for a row without course.
    static std::string CoEnseignementLigne();

    int32_t FCompteur = 0;

private:
    uint32_t FRang = 0;
    uint32_t FLigneAvant = 0;
    bool FTablesEmpilees = false;
};

class TExportEnColonnesServicesParDiscipline : public TExportEnColonnesServices {
public:
    static std::string NomSectionDeClasse() { return "EXP_S_E"; }
    static std::string TitreDeClasse();
    std::string Titre() const override { return TitreDeClasse(); }
    std::string NomSection() const override { return NomSectionDeClasse(); }

    void DeclarerColonnes() override;
    bool EstDisponible(std::string& raison) override;

protected:
    void EcrireLigne(TExport& exportation) override;
};

class TExportEnColonnesServicesParClasse : public TExportEnColonnesServices {
public:
    static std::string NomSectionDeClasse() { return "EXP_S_C"; }
    static std::string TitreDeClasse();
    std::string Titre() const override { return TitreDeClasse(); }
    std::string NomSection() const override { return NomSectionDeClasse(); }

    void DeclarerColonnes() override;
    bool EstDisponible(std::string& raison) override;

protected:
    void EcrireLigne(TExport& exportation) override;
};
