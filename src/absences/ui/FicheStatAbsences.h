#pragma once

// The display "LISTE" of the tab "STAT" of the absences workgroup: the teachers' absenteeism over a period
// chosen above the lists. The totals row of the period unfolds, by a double click on its first cell, into
// one row per absence reason; under it, one row per day on which courses were missed and one row for the
// days without any. In consultation without the reasons the administrative figures and the reason rows stay
// hidden. The unfolded state outlives the window.

#include "absences/StatistiquesAbsences.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtGui/QImage>

#include <cstdint>
#include <string>

class TFrameChoixDates;
class TQxSkinListe;
class TQxSkinPanelTitre;

class TFicheStatAbsences : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheStatAbsences(QWidget* parent = nullptr);
    ~TFicheStatAbsences() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}
    // The columns and rows follow the display's size class.
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    const TStatistiquesAbsences& Statistiques() const { return FStats; }
    bool Deploye() const { return FDeploye; }
    // The reasons are shown (always outside consultation).
    static bool MotifsVisibles();
    // The text of a cell (column "1" to "9") of a day row, of the totals row (-1) or of a reason row.
    std::string TexteJour(size_t ligne, int32_t colonne) const;
    std::string TexteTotal(int32_t motif, int32_t colonne) const;

    // Handlers.
    void ChangementDates(double debut, double fin);
    // A double click at a cell of the totals list (column from 0, row after the title row from 0).
    void ListeTotalStatAbsencesDblClick(int32_t colonne, int32_t ligne);

    TFrameChoixDates* ChoixDates() const { return FChoixDates; }
    TQxSkinListe* ListeStatAbsences() const { return FListe; }
    TQxSkinListe* ListeTotalStatAbsences() const { return FTotal; }
    TQxSkinPanelTitre* PanelTitreTotalStatParMotif() const { return FTitreTotal; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Calculer();
    void DeclarerColonnes(TQxSkinListe* liste, bool total);
    void DessinerTitre(TQxSkinListe* liste, int32_t colonne, QRect& rect, bool total);
    void DessinerJour(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTotal(int32_t colonne, int32_t ligne, QRect& rect);
    void ReinitialiserMotifs();
    void PanelListeStatistiquesPreResize();
    void AppliquerTailles();

    QWidget* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QWidget* FPanelSaisieDates = nullptr;
    TFrameChoixDates* FChoixDates = nullptr;
    TQxSkinPanelTitre* FTitreTotal = nullptr;
    TQxSkinListe* FTotal = nullptr;
    TQxSkinPanelTitre* FTitreBas = nullptr;
    TQxSkinListe* FListe = nullptr;
    QImage FImageDeployer;
    QPoint FPointDoubleClic;
    TStatistiquesAbsences FStats;
    bool FDeploye = false;
    bool FCalcule = false;
};

// The single instance; null when none.
TFicheStatAbsences* FicheStatAbsences();
// Enters the display class of the workgroup's tree.
void InscrireFicheStatAbsences();
