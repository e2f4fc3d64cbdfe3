#pragma once

// The timetable grid of the complex-course editor: the sessions of one complex course, selected, moved,
// stretched and re-timed inside it.

#include "grid/GrilleZoom.h"

#include <functional>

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
    VOK_ATTEND(RecalculerRepartition, "repartition/", "les prévisions et la répartition");
};
VOK_CROCHETS(CrochetsEditeurComplexe, ActualiserListeCoursSelectionne, ActualiserBoutonViderSeance,
             DesactiverBoutonsSeance, ActualiserEtatEditeur, AfficherAlternance, ReInitialiser, FixerReInitialiser,
             FixerRecalculEditeurs, RecalculerRepartition);
CrochetsEditeurComplexe& CrochetsDEditeurComplexe();

class TGrilleZoomComplexe : public TGrilleZoom {
    Q_OBJECT

public:
    explicit TGrilleZoomComplexe(QWidget* parent = nullptr);

    // The complex course shown (none at creation) and the place of the edited session (the number of
    // places per week while there is none).
    void FixerCoursPere(uint32_t pere) { FCoursPere = pere; }
    uint32_t CoursPere() const { return FCoursPere; }
    void FixerPlaceReference(uint32_t place) { FPlaceReference = place; }
    uint32_t PlaceReference() const { return FPlaceReference; }

    bool EstGrilleComplexe() const override { return true; }
    uint32_t CoursComplexeEdite() const override { return FCoursPere; }

    // A click selects the session itself, never its complex course.
    void SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat) override;
    void MontrerCours(TBloc* bloc) override;
    void PlacerCours() override;
    void ChangerDuree() override;
    void ChangerFrequence() override;

    void DessinerCelluleComplexe(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);

private:
    enum class Modification { Frequence, Duree, Deplacement };
    void Modifier(Modification quoi);

    uint32_t FCoursPere = 0;
    uint32_t FPlaceReference = 0;
};

// The start-up of the complex-course grid.
void InscrireGrilleZoomComplexe();
