#pragma once

// The updated course sheet: the floating window that shows one course as it takes place in the weeks looked
// at, the initial course on the left and up to three of the substitutes standing in for it on the right
// (scrolled when there are more), each in its course frame. From it the user makes an empty sheet, deletes
// a substitute or undoes its change, chooses its subject, replaces or removes a resource, or looks for a
// teacher at another place. It watches the weekly timetable while shown; its rebuilds wait for the event
// loop, one for a burst of changes.

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/ui/CadreFicheCours.h"
#include "controls/forms/QxSkinForm.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/ui/FicLegendeDiagnostic.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class TCustomGrilleZoom;
class TQxbsSkinScrollBar;
class TQxFlatBoutonImage;

class TFicheCoursActualisee : public TQxFicheRubrique,
                              public ILegendeDiagnostic,
                              public IObservateurEmploiDuTemps,
                              public IFicheDesCadres {
    Q_OBJECT

public:
    explicit TFicheCoursActualisee(QWidget* parent = nullptr);
    ~TFicheCoursActualisee() override;

    TQxFlatBoutonImage* BoutonFermer = nullptr;
    TQxFlatBoutonImage* BtnLegende = nullptr;
    QLabel* ImageEtatCours = nullptr;
    QLabel* LabelCoursInitial = nullptr;
    QLabel* LabelCoursAssures = nullptr;
    TQxbsSkinScrollBar* ScrollBar = nullptr;

    // Shown for the first course of the selection over the weeks; hidden when it may not be.
    void Afficher(const std::vector<uint32_t>& selection, const TypeDomaineHebdomadaire& semaines,
                  bool avecDiagnostics, TCustomGrilleZoom* grille);
    // Diagnostics on for the course's frame, off for the others; read at the course's own occupation, or
    // at the one given.
    void AppliquerDiagnostics(uint32_t cours);
    void AppliquerDiagnostics(uint32_t cours, const TOccupationCadre& occupation);
    // The duration of a course being placed by hand, shown by every frame.
    void AppliquerOccupation(uint32_t duree);
    void Reconstruire();
    void Disposer();
    // One rebuild once the event loop is back, however many are asked before.
    void DemanderReconstruction();
    void ActionEdition(TCadreFicheCours* cadre);
    // The frames' side.
    void ViderSelectionsAutresCadres(TCadreFicheCours* cadre) override;
    void Poster(int32_t requete, uint32_t valeur, TCadreFicheCours* cadre) override;
    void MasquerFiche() override { hide(); }
    void MontrerCoursDuCadre(TCadreFicheCours* cadre) override;

    uint32_t CoursAffiche() const { return FCoursAffiche; }
    uint32_t CoursInitial() const { return FCoursInitial; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    int32_t PremierSubstitutVisible() const { return FPremierSubstitutVisible; }
    int32_t NombreSubstituts() const { return FNombreSubstituts; }
    const std::vector<TCadreFicheCours*>& Cadres() const { return FCadres; }
    int32_t NombreReconstructions() const { return FReconstructions; }
    bool LegendeAffichee() const { return FLegendeAffichee; }
    // Set by a frame while it handles a double-click: Afficher then does nothing.
    bool DoubleClicEnCours = false;

    // Where the separator gap between the initial frame and the substitutes starts and ends (0 without).
    int32_t DebutSeparation() const { return FDebutSeparation; }
    int32_t FinSeparation() const { return FFinSeparation; }
    void CreerRegion() override;

    // The legend's and the weekly timetable's interfaces.
    void LegendeFermee() override;
    bool AvecSemaineActualisee() const override { return true; }
    void CoursPose(uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
    void CoursModifie(uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
    void CoursRemplace(uint32_t cours, uint32_t remplacant) override;
    void ToutActualiser() override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ViderCadres();
    void Executer(int32_t requete, uint32_t valeur, TCadreFicheCours* cadre);
    void ChoisirMatiere(TCadreFicheCours* cadre);
    void RetirerRessource(uint8_t genre, uint32_t ressource, TCadreFicheCours* cadre);
    void BasculerLegende();
    void Observer(bool oui);

    uint32_t FCoursAffiche = 0;
    uint32_t FCoursInitial = 0;
    TypeDomaineHebdomadaire FSemaines{};
    int32_t FPremierSubstitutVisible = 1;
    int32_t FNombreSubstituts = 0;
    std::vector<TCadreFicheCours*> FCadres;
    QPointer<TCustomGrilleZoom> FGrille;
    bool FLocaliser = false;
    bool FLegendeAffichee = false;
    bool FReconstructionEnAttente = false;
    bool FObserve = false;
    bool FDisposition = false;
    bool FPlacee = false;
    int32_t FReconstructions = 0;
    int32_t FDebutSeparation = 0, FFinSeparation = 0;
};

// The program's one sheet: made at start-up, null before and once freed.
TFicheCoursActualisee* FicheCoursActualisee();
void CreerFicheCoursActualisee();
void LibererFicheCoursActualisee();

// Fills the grid's wait for the sheet (called from InscrireInterfaceAbsences()).
void InscrireFicheCoursActualisee();
