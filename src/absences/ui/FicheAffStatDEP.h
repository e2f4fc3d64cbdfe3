#pragma once

// The display "TAB" of the tab "STAT" of the absences workgroup: per month of the school year, the teachers'
// unreplaced half-days of absence by DEP category of their reasons (shown as days) and the establishment's
// closing days, with the year's totals under them. A click on a month's closing days opens that month's
// closing-days editor; the number of worked half-days per week is entered above the list.

#include "controls/lists/FormAffichageVOK.h"

#include <QtGui/QImage>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class TInfosAnneeDEP;
class TQxSkinListe;
class TQxSkinPanelTitre;
class TQxbsSkinNumericEdit;


class TFicheAffStatDEP : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffStatDEP(QWidget* parent = nullptr);
    ~TFicheAffStatDEP() override;

    void Entrer() override;
    void Sortir() override {}
    void Actualiser(int32_t argument) override;
    // The whole area: the display has no resource list beside it.
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}

    const TInfosAnneeDEP& Annee() const { return *FAnnee; }
    // The text of a cell of the month list (month index from 0) or of the totals row (mois -1), by column name.
    std::string TexteCellule(int32_t mois, const std::string& colonne) const;

    // Handlers.
    void EditNombreDemiJourneesExit();
    void QxPanelTitreStatDEPConfigurationClick();
    // A click on a cell of the month list (column name, month index from 0).
    void CliquerMois(const std::string& colonne, int32_t mois);

    TQxSkinPanelTitre* QxPanelTitreStatDEP() const { return FTitre; }
    TQxbsSkinNumericEdit* EditNombreDemiJournees() const { return FEdit; }
    QWidget* PanelMessage() const { return FPanelMessage; }
    TQxSkinListe* ListeJoursAbsence() const { return FListe; }
    TQxSkinListe* ListeTotal() const { return FTotal; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DeclarerColonnes(TQxSkinListe* liste, bool mois);
    void DessinerTitre(TQxSkinListe* liste, const std::string& colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(TQxSkinListe* liste, const std::string& colonne, int32_t ligne, QRect& rect, bool total);
    void PanelFenetreStatDEPPreResize();

    QWidget* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QLabel* FLabelNombre = nullptr;
    TQxbsSkinNumericEdit* FEdit = nullptr;
    QWidget* FPanelMessage = nullptr;
    QLabel* FLabelMessage = nullptr;
    QWidget* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinListe* FTotal = nullptr;
    QImage FImageFermeture;
    std::unique_ptr<TInfosAnneeDEP> FAnnee;
};

// The single instance; null when none.
TFicheAffStatDEP* FicheAffStatDEP();
// Enters the display class of the workgroup's tree.
void InscrireFicheAffStatDEP();
