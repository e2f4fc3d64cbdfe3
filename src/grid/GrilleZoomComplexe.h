#pragma once

// The timetable grids of one complex course's sessions: their common base, and the grid of the complex-course
// editor, where the sessions are selected, moved, stretched and re-timed inside their course.

#include "grid/GrilleZoom.h"

#include <functional>

struct TCours;

// What the grid asks of the complex-course editor that owns it (filled by courses/ui/FicCrsCo).
struct CrochetsEditeurComplexe {
    // The editor's list of the selected session shows the grid's selection again.
    std::function<void()> ActualiserListeCoursSelectionne;
    // The empty-session button takes the editor's own state.
    std::function<void()> ActualiserBoutonViderSeance;
    // Nothing selected any more: duplicate, delete and empty-session are disabled.
    std::function<void()> DesactiverBoutonsSeance;
    // After a session changed: duplicate, delete, empty-session and the too-many-arrangements state.
    std::function<void()> ActualiserEtatEditeur;
    // The alternation combo shows the session's alternation.
    std::function<void(uint32_t alternance)> AfficherAlternance;
    // The editors' re-initialise option: the check box starts from it and it keeps the box's last state.
    std::function<bool()> ReInitialiser;
    std::function<void(bool)> FixerReInitialiser;
    // The editors' own recomputation, off while a session's frequency or length changes.
    std::function<void(bool)> FixerRecalculEditeurs;
    // The repartition's bookkeeping after a session changed.
    std::function<void()> RecalculerRepartition;
};
VOK_CROCHETS(CrochetsEditeurComplexe, ActualiserListeCoursSelectionne, ActualiserBoutonViderSeance,
             DesactiverBoutonsSeance, ActualiserEtatEditeur, AfficherAlternance, ReInitialiser, FixerReInitialiser,
             FixerRecalculEditeurs, RecalculerRepartition);
CrochetsEditeurComplexe& CrochetsDEditeurComplexe();

// The base of the complex-course grids: the complex course shown, the cell drawing (the occupancy of the
// columns, and where the selected session may go) and the refusal of a change over a busy resource.
class TCustomGrilleComplexe : public TGrilleZoom {
    Q_OBJECT

public:
    explicit TCustomGrilleComplexe(QWidget* parent = nullptr);

    // The complex course shown (none at creation).
    void FixerCoursPere(uint32_t pere) { FCoursPere = pere; }
    uint32_t CoursPere() const { return FCoursPere; }

    bool EstGrilleComplexe() const override { return true; }
    uint32_t CoursComplexeEdite() const override { return FCoursPere; }

    // While the selection block is pressed, dragged and released, once its diagnostics are known.
    virtual void NotifierDeplacementBloc() {}
    void ContourDeplacementChange(const TBlocShape& forme, bool visible) override;

    void DessinerCelluleComplexe(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);

    // A resource busy at the place (occupied, or locked there): the user is told, and true.
    static bool RefuserSiRessourceOccupee(const TypeDiagnostics& diagnostics);

protected:
    // What the cell drawing asks of each grid: whether cells are drawn at all, the session whose places
    // show, whether a column's resource takes part in it, its inter-class break, and a cell's position in
    // its day.
    virtual bool CellulesDessinees() const = 0;
    virtual uint32_t SeanceSuperposee() const;
    virtual bool RessourceDeLaSeance(uint8_t genre, uint32_t ressource, uint32_t seance) const;
    virtual bool AvecInterClasse(const TCours& seance) const;
    virtual int32_t PositionDansJournee(int32_t cellule) const;

private:
    uint32_t FCoursPere = 0;
};

class TGrilleZoomComplexe : public TCustomGrilleComplexe {
    Q_OBJECT

public:
    explicit TGrilleZoomComplexe(QWidget* parent = nullptr);

    // The place of the edited session (the number of places per week while there is none).
    void FixerPlaceReference(uint32_t place) { FPlaceReference = place; }
    uint32_t PlaceReference() const { return FPlaceReference; }

    // A click selects the session itself, never its complex course.
    void SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat) override;
    void MontrerCours(TBloc* bloc) override;
    void PlacerCours() override;
    void ChangerDuree() override;
    void ChangerFrequence() override;

protected:
    bool CellulesDessinees() const override;

private:
    enum class Modification { Frequence, Duree, Deplacement };
    void Modifier(Modification quoi);

    uint32_t FPlaceReference = 0;
};

// The start-up of the complex-course grid.
void InscrireGrilleZoomComplexe();
