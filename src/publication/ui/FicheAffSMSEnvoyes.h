#pragma once

// The display "LISTE" of the tab "SMS" of the letters workgroup: the SMS sent over a period chosen above the
// list, with their recipient, template, number, state and cost, grouped under month, kind or class and
// recipient totals (folded and unfolded on their rows) or sorted alone on a column; the total cost of the
// period, the states asked again of the gateway and the selected SMS deleted.

#include "controls/lists/FormAffichageVOK.h"
#include "publication/InfosAffichageSMSEnvoyes.h"

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class TFrameChoixDates;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheAffSMSEnvoyes : public TFormAffichageVOK, public IDatesAnneeScolaire {
    Q_OBJECT

public:
    explicit TFicheAffSMSEnvoyes(QWidget* parent = nullptr);
    ~TFicheAffSMSEnvoyes() override;

    TQxSkinPanel* PanelSMSEnvoyes = nullptr;
    TQxSkinPanelTitre* PanelTitre = nullptr;
    QWidget* PanelPeriode = nullptr;
    TQxSkinListe* ListeSMS = nullptr;
    QLabel* PanelInfos = nullptr;
    TQxSkinPanel* PanelBoutons = nullptr;
    TQxbsSkinButton* BtnSupprimerSMS = nullptr;
    TQxbsSkinButton* BtnMAJSMS = nullptr;
    TQxSkinPanel* PanelCoutTotal = nullptr;
    QLabel* LabelCoutTotal = nullptr;
    QLabel* LabelValeurCoutTotal = nullptr;

    const TInfosAffichageSMSEnvoyes& Infos() const { return FInfos; }
    TFrameChoixDates* ChoixDates() const { return FChoixDates; }

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    // The name of the period chosen in the date strip; empty when none.
    std::string TextePeriode() const;

    void ChangerPeriode(double debut, double fin);
    // The school year's first or last day changed: the period is brought inside it.
    void DatesAnneeScolaireChangees() override;
    // The gateway asked for the states of the waiting SMS; the list made again when it answered.
    void BtnMAJSMSClick();
    void BtnSupprimerSMSClick();
    void ListeSMSBoutonNiveauClick();
    // A cell of a total row changed: the row folded or unfolded (1-based data row).
    void ModifierLigne(int32_t ligne);
    void ListeSMSSurSelection();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ConfigurerDates();
    void PreparerColonnes();
    void Remplir();
    void Elargir();
    void Disposer();
    const TLigneSMSEnvoye* LigneDeGrille(int32_t ligne) const;
    void DessinerCellule(uint8_t colonne, TVokStringList* liste, int32_t ligne, QRect& rect, bool selectionnee);

    TInfosAffichageSMSEnvoyes FInfos;
    TFrameChoixDates* FChoixDates = nullptr;
    bool FRemplissage = false;
};

// Enters the display class; `actualiser` (the main menu's SMS update) makes the list again when it is shown.
void InscrireFicheAffSMSEnvoyes(std::function<void()>& actualiser);
