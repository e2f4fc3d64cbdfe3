#pragma once

// The teaching-team display of the class tabs: for the class, or part, selected in the main window, its one
// or two main teachers above and the teachers who teach it below, with their hours; a click on the tick
// column names or un-names a main teacher of a class.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>
#include <memory>

class TInfosAffichageListeEquipePedagogique;

class TFicheAffEquipe : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffEquipe(QWidget* parent = nullptr);
    ~TFicheAffEquipe() override;

    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The tick column's click on a data row (from 0).
    void BasculerProfPrincipalEquipe(int32_t ligne);

    const TInfosAffichageListeEquipePedagogique* Equipe() const { return FEquipe.get(); }
    QWidget* PanelMessageEquipe() const { return FPanelMessage; }
    QWidget* PanelFenetreEquipe() const;
    QWidget* PanelProfPrincipal() const { return FPanelProfPrincipal; }
    QLabel* LabelTitreProfesseurPrincipal() const { return FLabelTitre; }
    QLabel* LabelProfesseurPrincipal() const { return FLabelPP1; }
    QLabel* LabelProfesseurPrincipal2() const { return FLabelPP2; }
    TQxSkinPanelTitre* TitreListeEquipe() const { return FTitre; }
    TQxSkinListe* ListeEquipePedagos() const { return FListe; }

private:
    void RemplirListeEquipe(int32_t mode);
    void ActualiserPanelProfPrincipal();
    bool AfficherProfPrincipal(bool second);
    void Disposer() override;
    void DessinerCellule(int32_t colonne, QRect& rect, bool selectionnee);

    std::unique_ptr<TInfosAffichageListeEquipePedagogique> FEquipe;
    uint32_t FLigneCourante = 0;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QWidget* FPanelListe = nullptr;
    QWidget* FPanelProfPrincipal = nullptr;
    QLabel* FLabelTitre = nullptr;
    QLabel* FLabelPP1 = nullptr;
    QLabel* FLabelPP2 = nullptr;
    TQxSkinListe* FListe = nullptr;
};

// The open instance; null when none.
TFicheAffEquipe* FicheAffEquipe();
// Set while the display is shown (between its entry and its leaving).
bool& EquipeAffichee();

// Enters the display class.
void InscrireFicheAffEquipe();
