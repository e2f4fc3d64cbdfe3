#pragma once

// The display beside the student list that shows, for the selected student, its parts of class by
// partition and the groups it belongs to through its class or its parts; the parts are changed through
// the parts chooser of its class, or one part left after a question.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of the parts list: a partition heading (kind 1) or a part (kind 0) of the student. The first key
// is the text of the partition's position (so that position 10 comes between 1 and 2), the second the
// part's name (a blank for the heading, which so comes before its parts).
struct TLignePartieEleve {
    std::string Cle1;
    std::string Cle2;
    uint32_t Reference = 0;
    uint8_t Genre = 0;
};

class TFicheAffLstParties : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffLstParties(QWidget* parent = nullptr);

    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The rows shown, in their order; the groups in name order.
    const std::vector<TLignePartieEleve>& LignesParties() const { return FLignes; }
    const std::vector<uint32_t>& GroupesEleve() const { return FGroupes; }
    // The part of the selected row; 0 for a heading or nothing.
    uint32_t PartieSelectionnee() const { return FPartieSelectionnee; }

    TQxSkinPanelTitre* PanelNomEleve() const { return FPanelNomEleve; }
    QLabel* LabelCommentaire() const { return FLabelCommentaire; }
    QLabel* LabelCommentairePartie() const { return FLabelCommentairePartie; }
    QLabel* LabelCommentaireGroupe() const { return FLabelCommentaireGroupe; }
    TQxSkinPanel* PanelListePartie() const { return FPanelListePartie; }
    TQxSkinPanel* PanelListeGroupe() const { return FPanelListeGroupe; }
    TQxSkinListe* ListePartie() const { return FListePartie; }
    TQxSkinListe* ListeGroupe() const { return FListeGroupe; }

    // Handlers reached by the tests.
    void ListePartieSurSelection();
    void ListePartieSurSuppression();
    // The parts chooser of the student's class, its choice applied.
    void ChangerPartiesEleve();
    void PanelPartiePreResize();

private:
    void Disposer() override { PanelPartiePreResize(); }
    void ListerParties(uint32_t eleve);
    void ListerGroupes(uint32_t eleve);
    void DessinerPartie(TVokStringList* liste, int32_t ligne, QRect& rect);
    void DessinerGroupe(TVokStringList* liste, int32_t ligne, QRect& rect, bool selectionnee);
    void DessinerTitre(TVokStringList* liste, uint8_t genreListe, const std::string& colonne, QRect& rect);
    void DessinerCreation(TVokStringList* liste, QRect& rect);

    std::vector<TLignePartieEleve> FLignes;
    std::vector<uint32_t> FGroupes;
    uint32_t FEleve = 0;
    uint32_t FPartieSelectionnee = 0;
    TQxSkinPanelTitre* FPanelNomEleve = nullptr;
    QLabel* FLabelCommentaire = nullptr;
    TQxSkinPanelTitre* FPanelTitrePartie = nullptr;
    TQxSkinPanelTitre* FPanelTitreGroupe = nullptr;
    TQxSkinPanel* FPanelListePartie = nullptr;
    QLabel* FLabelCommentairePartie = nullptr;
    TQxSkinListe* FListePartie = nullptr;
    TQxSkinPanel* FPanelListeGroupe = nullptr;
    QLabel* FLabelCommentaireGroupe = nullptr;
    TQxSkinListe* FListeGroupe = nullptr;
};

// Set between the display's entry and exit.
bool FicheAffLstPartiesActive();
// The open instance; null when none.
TFicheAffLstParties* FicheAffLstParties();

// Enters the display class.
void InscrireFicheAffLstParties();
