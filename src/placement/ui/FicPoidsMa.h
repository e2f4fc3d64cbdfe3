#pragma once

// The pedagogical weights display among the subject displays: the classes with their weekly load, the
// establishment's limits per morning, afternoon and day with the week limit they give, and the subjects
// of the selected classes with their weights and durations. A click in the weight column opens the weight
// chooser. The computations are those of the weights model (placement/WinPoidsMa).

#include "controls/lists/FormAffichageVOK.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TFichePoidsMatiereChoix;
class TQxbsSkinComboBox;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFichePoidsMatieres : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFichePoidsMatieres(QWidget* parent = nullptr);
    ~TFichePoidsMatieres() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}

    TQxSkinListe* ListePoMaClasses() const { return FListeClasses; }
    TQxSkinListe* ListePoidsMatieres() const { return FListeMatieres; }
    TQxSkinPanelTitre* TitreListePoidsMatieres() const { return FTitreMatieres; }
    TQxSkinPanel* PanelSelecClasse() const { return FPanelSelecClasse; }
    // 0 morning, 1 afternoon, 2 day (their tags).
    TQxbsSkinComboBox* ComboLimite(int32_t tag) const { return FCombosLimites[size_t(tag)]; }
    QLabel* LabelLimiteSemaine() const { return FLabelLimiteSemaine; }
    // The chooser while it is open; null otherwise.
    TFichePoidsMatiereChoix* Choix() const { return FChoix; }

    // The rows shown, in list order.
    const std::vector<uint32_t>& LignesClasses() const { return FClasses; }
    const std::vector<uint32_t>& LignesMatieres() const { return FMatieres; }
    // The text of a subject cell (columns "2" to "6"), as drawn.
    std::string TexteMatiere(int32_t colonne, uint32_t matiere) const;

    // The model asks for its lists again (AffichagePoids).
    void AfficherModele(int32_t quoi);
    void ComboLimiteChange(int32_t tag);
    void ListePoMaClassesSurSelection();
    void ListePoidsMatieresSurSelection(bool colonnePoids);
    void ListePoidsMatieresSurTrierColonnes(int32_t tri);
    // Hides the chooser and lets it go: kept as a floating form of the base, or freed when it already was.
    void FermerChoix();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Disposer();
    void EcrireLimiteSemaine();
    void RemplirLimites();
    void DessinerClasse(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerMatiere(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitre(TQxSkinListe* liste, int32_t colonne, QRect& rect);
    void ReselectionnerMatieres();

    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitreClasses = nullptr;
    TQxSkinListe* FListeClasses = nullptr;
    TQxSkinGroupBox* FGroupBoxLimites = nullptr;
    std::array<QLabel*, 3> FLabelsLimites{};
    std::array<TQxbsSkinComboBox*, 3> FCombosLimites{};
    QLabel* FLabelLimiteSemaine = nullptr;
    TQxSkinPanelTitre* FTitreMatieres = nullptr;
    TQxSkinListe* FListeMatieres = nullptr;
    TQxSkinPanel* FPanelSelecClasse = nullptr;
    TFichePoidsMatiereChoix* FChoix = nullptr;
    std::vector<uint32_t> FClasses, FMatieres;
    bool FRemplissage = false;
    int32_t FXPression = -1;
};

// The single instance; null when none.
TFichePoidsMatieres* FichePoidsMatieres();
// The weights display is shown (entered and not left).
bool PoidsMatieresAffiches();
