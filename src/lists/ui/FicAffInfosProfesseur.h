#pragma once

// The teacher sheet of the services workgroup: a title and two tabs, the identity panel and the teaching
// panel of the first selected teacher. Without the right to personal data in consultation, the identity
// tab is hidden. The tab shown last comes back with the display.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>

class TQxbsSkinPageControl;
class TQxbsSkinTabSheet;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichageInfosProfesseur : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffichageInfosProfesseur(QWidget* parent = nullptr);
    ~TFicheAffichageInfosProfesseur() override;

    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void MontrerDans(QWidget* parent) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The tab shown: both panels given back, the shown one integrated, the index remembered.
    void OngletInfosProfesseurChange();
    // False (and the open entry ended without validation) while an in-place entry is open.
    bool OngletInfosProfesseurChanging();
    void PanelTitreConfigurationClick();

    TQxbsSkinPageControl* OngletInfosProfesseur = nullptr;
    TQxbsSkinTabSheet *TabIdentite, *TabEnseignement;
    QWidget *PanelIdentiteProfesseur, *PanelEnseignementProfesseur;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Disposer() override;
    void RetirerPanneaux();
    int32_t* PageRetenue() const;

    bool FSansChangement = false; // the showing slot sets the tab and integrates the panel itself
};

// The instance while it exists; whether the display is shown.
TFicheAffichageInfosProfesseur* FicheAffichageInfosProfesseur();
bool InfosProfesseurAffichee();

// Enters the two teacher display classes.
void InscrireFichesInfosProfesseur();
