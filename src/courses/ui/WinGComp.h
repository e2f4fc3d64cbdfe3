#pragma once

// The session grid of the complex course view: one column per teacher of the course, one row per time step
// of it; the sessions shown as blocks in their teachers' columns, selected, moved, stretched and re-timed
// inside the course, each change checked, confirmed, made and told to the view.

#include "grid/GrilleZoomComplexe.h"

#include <array>
#include <cstdint>

class QLabel;
class TPrecisionsCoursComplexe;
struct ContexteCours;

// What the view and the window of the complex courses are told by each other and by the grid; the sender is
// given so that nobody is told back what it said.
class INotifiableCoursComplexe {
public:
    virtual ~INotifiableCoursComplexe() = default;
    virtual void NotifierModification(QObject* emetteur, bool reconstruire) = 0;
    virtual void NotifierSelectionSeance(QObject* emetteur, uint32_t seance) = 0;
    virtual void RafraichirListeSeance() = 0;
};

class TGrilleCoursComplexe : public TCustomGrilleComplexe {
    Q_OBJECT

public:
    // The view owns the week labels; the grid lies in the parent panel.
    TGrilleCoursComplexe(QWidget* vue, QWidget* parent);
    ~TGrilleCoursComplexe() override;

    void FixerNotifiable(INotifiableCoursComplexe* notifiable) { FNotifiable = notifiable; }
    ContexteCours* ContexteSeance() const { return FContexteSeance; }

    void ChargerCoursComplexe(TPrecisionsCoursComplexe& precisions);
    void PlacerSeancesDansJournees(bool placer);
    void PlacerCoursDansJournees(uint32_t cours, bool placer);
    // A click on a block (or on no session: 0).
    void SelectionnerSeance(TBloc* bloc, uint32_t seance, Qt::KeyboardModifiers etat);
    void SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat) override;
    void SelectionnerCasesBloc(TBloc* bloc);
    TBloc* ChercherBlocCours(uint32_t cours) const;

    // The selection block released after a change of its week kind, its length or its place.
    void ChangerSemainesBloc();
    void ChangerDureeBloc();
    void DeplacerBloc();
    void ChangerFrequence() override { ChangerSemainesBloc(); }
    void ChangerDuree() override { ChangerDureeBloc(); }
    void PlacerCours() override { DeplacerBloc(); }
    void NotifierDeplacementBloc() override;

    void CreerLibellesSemaines(QWidget* vue);
    void PlacerLibellesSemaines();
    QWidget* PanneauSemaines() const { return FPanneauSemaines; }
    // Position 1 to 6, week 0 (A) or 1 (B).
    QLabel* LibelleSemaine(int32_t position, int32_t semaine) const;

    // The week kinds the selected session may take from its block's sides, set when its block shows.
    bool PermissionBasculeDemi(bool coteB) const override { return coteB ? FCoteB : FCoteA; }

protected:
    bool CellulesDessinees() const override;
    uint32_t SeanceSuperposee() const override;
    bool RessourceDeLaSeance(uint8_t genre, uint32_t ressource, uint32_t seance) const override;
    bool AvecInterClasse(const TCours& seance) const override;
    int32_t PositionDansJournee(int32_t cellule) const override;

private:
    enum class Changement { Semaines, Duree, Deplacement };
    void Changer(Changement quoi);
    bool PlacerBlocSelectionSurColonne(TBloc* bloc);
    int32_t Confirmer(const char* question);
    void PermissionsSemaines(const TCours& seance, uint32_t cours, uint32_t place);
    void RemplirContexteSeance(uint32_t seance);
    void MarquerSelection(const std::vector<uint32_t>& avant);
    void Notifier(bool reconstruire);

    INotifiableCoursComplexe* FNotifiable = nullptr;
    ContexteCours* FContexteSeance = nullptr;
    QWidget* FPanneauSemaines = nullptr;
    std::array<QLabel*, 12> FLibelles{};
    bool FCoteA = true, FCoteB = true;
};

// The start-up of the complex course grid (its line in the program's log).
void InscrireWinGComp();
