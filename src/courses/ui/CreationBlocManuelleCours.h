#pragma once

// Drawing a new course on a timetable grid: a press on a resource's day column, a drag along the time axis.
// The course exists from the start of the drag, changes at each step and is kept at the release when the
// grid places it, deleted otherwise.

#include "framework/time/Semaines.h"
#include "grid/CreationBlocManuelle.h"
#include "placement/model/TypesDiagnostics.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TGrilleZoom;
class TJeuDeContraintesCours;

class TCreationBlocManuelleCours : public TCreationBlocManuelle {
public:
    explicit TCreationBlocManuelleCours(TGrilleZoom* grille);

    bool PeutCreer() override { return true; }
    // The press: the resource and subject of the cell, and whether a course of one place fits there.
    bool AutoriserDebut(const TPositionCreation& position, QString& bulle) override;
    bool AutoriserDemarrage(const TPositionCreation& position) override;
    // The course created and its block shown.
    bool Demarrer(const TPositionCreation& position) override;
    // One step: the length and frequency drawn, written when they change and fit.
    void Suivre(const TPositionCreation& position) override;
    // The release: the course placed by the grid, or deleted.
    void Valider() override;
    void ApresCreation() override {}
    void Annuler() override;

    // The subject of that label (cut to 30 characters, code its first 6 in upper case), created when
    // missing; the default for an empty label or a refused creation.
    static uint32_t MatiereDeNom(const std::string& libelle, uint32_t defaut);

    uint8_t GenreRessource = 0;
    uint32_t CoursTrace = 0;
    uint32_t Ressource = 0;
    uint32_t Matiere = 0;
    uint32_t Place = 0;
    uint32_t Duree = 1;
    uint8_t Periode = 2;
    TypeDomaineHebdomadaire Semaines{};
    // How many times the constraint set was asked (a drag asks only when the place or half changes).
    uint32_t NombreEssais = 0;
    // How many times the drawn course was written.
    uint32_t NombreEcritures = 0;

protected:
    virtual TypeDomaineHebdomadaire SemainesCreation() const = 0;
    virtual bool PeriodeActiveCloturee() const = 0;
    virtual bool CreerCoursTrace() = 0;
    virtual void AbandonnerCoursTrace() = 0;
    virtual void SignalerTrace(bool apresChangement) = 0;
    virtual TJeuDeContraintesCours* JeuDeContraintes() const = 0;
    virtual bool ValiderCoursTrace() = 0;
    virtual TypeDiagnostics DiagnosticsDecisifs() const = 0;
    virtual bool ControleJoursFeries() const = 0;
    // The day of the place (of the week) is a public holiday in that week; asked when ControleJoursFeries.
    virtual bool JourFerieSurPlace(uint32_t, int32_t) const { return false; }

    TGrilleZoom* GrilleZoom() const;
    bool GroupeAvecComposantes(QString& message) const;
    // The resource pressed and every resource tied to it (a group with its components), by genre.
    std::vector<std::pair<uint8_t, uint32_t>> RessourcesDuTrace() const;
    bool ChoisirMatiere();
    void CalculerPeriodeEtSemaines(const TPositionCreation& position);
    bool PlaceAcceptable(const TPositionCreation& position, QString* message);
    // The grid's selection block shows the course as drawn, and so do the other panes on the resource.
    void MontrerBloc(const TPositionCreation& position);
    void RecopierBlocDansGrillesSoeurs(const TPositionCreation& position);

private:
    // The last place and half tested, so that a move inside them asks nothing.
    int64_t FDernierEssai = -1;
    bool FDernierResultat = false;
};

// Courses of the annual timetable.
class TCreationBlocManuelleCoursAnnuel final : public TCreationBlocManuelleCours {
public:
    using TCreationBlocManuelleCours::TCreationBlocManuelleCours;

protected:
    TypeDomaineHebdomadaire SemainesCreation() const override;
    bool PeriodeActiveCloturee() const override;
    bool CreerCoursTrace() override;
    void AbandonnerCoursTrace() override;
    void SignalerTrace(bool apresChangement) override;
    TJeuDeContraintesCours* JeuDeContraintes() const override;
    bool ValiderCoursTrace() override;
    TypeDiagnostics DiagnosticsDecisifs() const override;
    bool ControleJoursFeries() const override { return false; }
};

// Fills the grid's hook with the annual tool; the weekly grids get the tool the absences filled it with.
void InscrireCreationBlocManuelleCours();

class QWidget;

// The explanation of fixed and variable places that the course creation window shows in a message box: a
// form made for the purpose, whose panel the box borrows.
class TFicheAidePlacementCours {
public:
    TFicheAidePlacementCours();
    ~TFicheAidePlacementCours();
    TFicheAidePlacementCours(const TFicheAidePlacementCours&) = delete;
    TFicheAidePlacementCours& operator=(const TFicheAidePlacementCours&) = delete;

    QWidget* PanelAidePlacementCours() const { return FPanel; }

private:
    QWidget* FForme = nullptr;
    QWidget* FPanel = nullptr;
};
