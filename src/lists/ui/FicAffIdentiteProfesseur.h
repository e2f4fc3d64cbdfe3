#pragma once

// The display of a teacher's identity alone (the data workgroup's teacher sheet), and the teacher displays' way
// to the identity panel.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <functional>

class TQxSkinPanel;
class TQxSkinPanelTitre;

// The identity panel moved into a host, given back, and filled again and placed.
void AfficherIdentiteProfesseur(QWidget* hote, bool recrutement);
void MasquerIdentiteProfesseur();
void ActualiserIdentiteProfesseur();

// The widths the teacher displays need, by display width class 1..7.
int32_t LargeurNecessaireInfosProfesseur(int32_t classe);
// The display title on the first selected teacher's name (form 2) written in the title panel; without a name
// when none is selected. Whether a teacher is selected.
bool TitrerInfosProfesseur(const TFormAffichageVOK& fiche, TQxSkinPanelTitre& titre);

class TFicheAffichageIdentiteProfesseur : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageIdentiteProfesseur(QWidget* parent = nullptr);
    ~TFicheAffichageIdentiteProfesseur() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinPanel* PanelInfosProfesseur;
    TQxSkinPanelTitre* PanelTitre;
    QWidget* PanelIdentiteProfesseur;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
};

// The instance while it exists.
TFicheAffichageIdentiteProfesseur* FicheAffichageIdentiteProfesseur();
