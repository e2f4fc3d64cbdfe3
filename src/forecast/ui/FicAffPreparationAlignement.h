#pragma once

// The alignment display of the preparation (tab ALIGN): the grid of subjects by the classes of a chosen level
// (or classes chosen by hand), each cell showing its services by duration ("SERV") or by teachers ("PROF").
// The user selects services and aligns them, undoes alignments, gives or takes away teachers, deletes the
// alignments and makes the year's courses from them; the Edit menu reaches the same commands.

#include "forecast/ui/FicheAffichagePrevision.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TVokStringList;

// True between the entry and the exit of the display.
extern bool FenetreAlignementEntree;
// 1 for "SERV" (durations, alignments), 0 for "PROF" (teachers).
extern uint8_t ModeAlignement;
// The selected services, sorted.
std::vector<uint32_t>& SelectionServices();

// The service of a cell of `nombre` services clicked `x` pixels from its left edge in a cell `largeur` wide:
// 1 to `nombre`, by the parts the cell is drawn in (the last one taking the remainder).
uint32_t IndexServiceClique(int32_t x, int32_t largeur, uint32_t nombre);
// The left edge and width of part `index` (from 0) of such a cell.
void PartieDeCellule(int32_t largeur, uint32_t nombre, uint32_t index, int32_t& gauche, int32_t& largeurPartie);
// At least two services, every pair of equal class, split and reduced hours.
bool ServicesAlignables(const std::vector<uint32_t>& services);
// At least two services, the first aligned and every other in its alignment.
bool ServicesDUnMemeAlignement(const std::vector<uint32_t>& services);
// The alignment that at least two of the services share; 0 otherwise.
uint32_t AlignementDesServices(const std::vector<uint32_t>& services);
// The colour of the first aligned service; CouleurAlignementAucune without one.
uint32_t CouleurDesServices(const std::vector<uint32_t>& services);

class TFicheAlignementClasse : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFicheAlignementClasse(QWidget* parent = nullptr);
    ~TFicheAlignementClasse() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t) override {}

    void RemplirComboNiveau();
    void ComboNiveauChange(int32_t index);
    void Rafraichir(bool reconstruire);
    void ConstruireListeAlignementClasse();
    // A click at (x, y) of the list's viewport.
    void ListeAlignementClasseSurSelection(int32_t x, int32_t y, bool ctrl);
    // The subject order items, radio-checked, into a menu; choosing one sorts and rebuilds.
    void ConstruireMenuTriMatieres(QMenu& menu);
    void ChoisirTriMatieres(int32_t rang);

    void BtnAlignerClick();
    void BtnCreerCoursClick();
    void BtnSupprimerAlignementClick();
    void BtnEnleverProfClick();
    void BtnEnleverProfNiveauClick();
    void AlignerSelection();
    void AffecterProfesseursSelection();
    void DefaireAlignementSelection();
    void ModifierServicesProfesseurs(bool niveau);

    uint8_t ModeBoutonAligner() const { return FModeBoutonAligner; }
    const std::vector<std::string>& ListeCasesChoisies() const { return FCasesChoisies; }
    int32_t PremiereColonneVisible() const { return FPremiereColonneVisible; }
    // The service at a place of the grid (row from 0, class column from 0, index from 1); 0 when none.
    static uint32_t ServiceALaPlace(size_t ligne, size_t colonne, uint32_t index);

    // The hand choice of classes (sorted positions in the class name order); false keeps the classes.
    std::function<bool(std::vector<uint32_t>& positions)> ChoisirClasses;

    TQxSkinPanel* PanelChoixNiveau = nullptr;
    QLabel* LabelTitreAlignementClasse = nullptr;
    TQxbsSkinComboBox* ComboNiveau = nullptr;
    TQxSkinListe* ListeAlignementClasse = nullptr;
    TQxSkinPanel* PanelBoutonSelection = nullptr;
    QLabel* LabelAgirServices = nullptr;
    QLabel* LabelAgirNiveau = nullptr;
    TQxbsSkinButton* BtnAligner = nullptr;
    TQxbsSkinButton* BtnCreerCours = nullptr;
    TQxbsSkinButton* BtnSupprimerAlignement = nullptr;
    TQxbsSkinButton* BtnEnleverProf = nullptr;
    TQxbsSkinButton* BtnEnleverProfNiveau = nullptr;

private:
    void MettreAJourBoutonAligner();
    void DisposerBoutons();
    void Disposer() override;
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitreClasse(int32_t colonne, QRect& rect);
    void DessinerCoin(QRect& rect);
    void AjouterAvecAlignements(uint32_t service);
    void RevenirPremiereColonne();
    void ModifierCellule();
    bool ChoisirClassesAlignement();

    uint8_t FModeBoutonAligner = 0;
    int32_t FPremiereColonneVisible = 1;
    std::vector<std::string> FCasesChoisies;
    std::string FTexteDefaire, FTexteCreer;
    bool FRemplissageCombo = false;
    bool FReconstruction = false;
    uint32_t FPremierService = 0;
};

struct TEditionAlignementsClasses {
    std::function<void()>& AlignerServices;
    std::function<void()>& AffecterProfesseursServices;
    std::function<void()>& SupprimerAlignementsSelection;
    std::function<void()>& ActualiserAlignements;
    std::function<bool(bool)>& SupprimerAlignementsNiveau;
    std::function<void(bool)>& EnleverProfesseursAlignement;
    std::function<void(bool)>& CreerCoursAlignement;
    std::function<bool()>& AlignementOuvert;
    std::function<void(int32_t)>& TrierAlignements;
    std::function<bool()>& AlignementClasseAffiche;
    std::function<bool(const std::string&)>& TestAlignement;
    std::function<std::vector<std::pair<std::string, int32_t>>()>& OrdresMatieresAlignement;
};

// The display class and the Edit menu's alignment commands and states.
void InscrireFicAffPreparationAlignement(const TEditionAlignementsClasses& edition);
