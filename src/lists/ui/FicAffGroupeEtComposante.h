#pragma once

// The display beside a resource list in two forms, told apart by the genre of the list: beside the group
// list, the components (classes and parts) of the selected group, added through the shared selection
// window and removed one at a time, with the group's students under them when students are managed;
// beside the class list, the groups holding the selected classes or parts with their subject, the
// components of the groups chosen there, and the command that identifies two groups.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QRect;
class TVokStringList;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffGroupe : public TFormAffichageVOK {
    Q_OBJECT

public:
    // The row of a component of the groups chosen beside the class list.
    struct LignePartieGroupe {
        uint32_t Groupe = 0, Classe = 0, Partition = 0, Partie = 0;
        uint32_t PositionGroupe = 0, PositionClasse = 0, PositionPartie = 0;
    };

    explicit TFicheAffGroupe(QWidget* parent = nullptr);
    ~TFicheAffGroupe() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    QWidget* ControleHeberge() override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // The display's kind: 5 beside the group list, 3 beside the class list, 0 elsewhere.
    static uint8_t Sorte();

    // ---- Components of a group (kind 5)
    void AfficherComposantes();
    void GererSelectionListePartiesDeGroupes();
    void GererFenetreEleves();
    // The creation row may open: a single group designated by the selection, outside consultation.
    bool ListeSurRequeteEdition() const;
    // The creation row's command: the components chosen in the shared window added; false when nothing.
    bool AjouterComposantesChoisies(const std::vector<std::pair<uint8_t, uint32_t>>& choisis);
    void ListePartiesDeGroupeSurSuppression();
    uint32_t GroupeAffiche() const { return FGroupe; }
    uint8_t GenreElementSelectionne() const { return FGenreElement; }
    uint32_t ElementSelectionne() const { return FElement; }

    // ---- Groups of the selection (kind 3)
    void ActualiserGroupesDeLaSelection();
    void GererSelectionListeGroupesDeLaClasse();
    void BoutonIdentifierGroupesClick();
    const std::vector<uint32_t>& GroupesDeLaSelection() const { return FGroupesSelection; }
    const std::vector<uint32_t>& GroupesCommuns() const { return FGroupesCommuns; }
    const std::vector<LignePartieGroupe>& PartiesDesGroupes() const { return FPartiesDesGroupes; }
    // A row of the shared selection window when components are added (list row from 1): calendar headers,
    // partitions, classes and their parts.
    static void DessinerComposanteCandidate(TVokStringList* liste, int32_t ligne, QRect& rect, bool selectionnee);
    // The contract column's text: the contract of the GEP division of the component's class.
    static std::string ContratComposante(uint8_t genre, uint32_t composante);
    // The header of the classes of a calendar in that window.
    static std::string TitreCalendrierCandidats(uint32_t calendrier);
    // The widths the two lists take in a panel of that width (the shortfall shared between them).
    static std::pair<int32_t, int32_t> LargeursListesVS(int32_t a, int32_t c, int32_t largeur);

    QWidget* PanelMessagePartiesDeGroupe() const { return FMessageParties; }
    TQxSkinPanel* PanelFenetrePartiesDeGroupe() const { return FFenetreParties; }
    QWidget* PanelFenetreEleve() const { return FPanelEleve; }
    TQxSkinPanelTitre* TitreListePartiesDeGroupe() const { return FTitreParties; }
    TQxSkinListe* ListePartiesDeGroupe() const { return FListeParties; }
    QWidget* PanelMessageGroupeParties() const { return FMessageGroupes; }
    TQxSkinPanel* PanelFenetreGroupesVS() const { return FFenetreGroupesVS; }
    TQxSkinPanel* PanelFenetrePartiesVS() const { return FFenetrePartiesVS; }
    TQxSkinPanelTitre* TitreListeGroupeVS() const { return FTitreGroupesVS; }
    TQxSkinListe* ListeGroupesVS() const { return FListeGroupesVS; }
    TQxSkinListe* ListePartiesVS() const { return FListePartiesVS; }
    TQxbsSkinButton* BoutonIdentifierGroupes() const { return FBoutonIdentifier; }
    // The class whose rows are bold in the components of the chosen groups; 0 for none.
    uint32_t ClasseEnGras() const { return FClasseDeLaSelection; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void DeclarerColonnes();
    void AppliquerTailles(const TypeTailleAffichage& tailles);
    void RemplirGroupesVS();
    void RemplirPartiesVS();
    void SortieComposanteDeGroupe();
    void CacherFenetreEleves();
    void Disposer();
    void DessinerComposante(int32_t colonne, int32_t ligne, QRect& rect, bool selectionnee);
    void DessinerGroupeVS(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerPartieVS(int32_t colonne, int32_t ligne, QRect& rect);
    void OuvrirChoixComposantes();

    uint8_t FSorte = 0;
    uint32_t FGroupe = 0;
    uint8_t FGenreElement = 2;
    uint32_t FElement = 0;
    std::unique_ptr<QWidget> FEleves;
    std::vector<uint32_t> FGroupesSelection, FGroupesCommuns, FGroupesChoisis;
    std::vector<LignePartieGroupe> FPartiesDesGroupes;
    bool FPressionSurCreation = true;
    // The class of the single selected element, whose component rows are bold.
    uint32_t FClasseDeLaSelection = 0;

    TQxSkinPanel* FPanelParties = nullptr;
    QLabel* FMessageParties = nullptr;
    TQxSkinPanel* FFenetreParties = nullptr;
    TQxSkinPanelTitre* FTitreParties = nullptr;
    TQxSkinListe* FListeParties = nullptr;
    QWidget* FPanelEleve = nullptr;
    TQxSkinPanel* FPanelVS = nullptr;
    QLabel* FMessageGroupes = nullptr;
    TQxSkinPanel* FFenetreGroupesVS = nullptr;
    TQxSkinPanelTitre* FTitreGroupesVS = nullptr;
    TQxSkinListe* FListeGroupesVS = nullptr;
    TQxSkinPanel* FFenetrePartiesVS = nullptr;
    TQxSkinPanelTitre* FTitrePartiesVS = nullptr;
    TQxSkinListe* FListePartiesVS = nullptr;
    TQxbsSkinButton* FBoutonIdentifier = nullptr;
};

// Enters the display class and the window's answers to the components command.
void InscrireFicheAffGroupe();
