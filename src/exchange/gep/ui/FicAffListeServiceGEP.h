#pragma once

// The services display of the GEP workgroup: the GEP services of the current GEP establishment as a tree of
// three levels (one total row per GEP discipline, one per GEP teacher under it, the teacher's services
// under that), with their taught durations summed into the total rows, and GEP's number of weeks below the
// list, changed in place. Nothing here changes a service.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TPanneauEtablissementGEP;

// A row of the row table (memory only). Positions are 1-based positions in the tables' name indexes, so that
// the rows sort as the tree shows them.
struct TLigneListeServicesGEP {
    uint8_t Visible;
    uint32_t PositionGroupe;     // 0 for a division service and in total rows
    uint32_t Service;            // 0 in total rows
    uint32_t Modalite;           // 0 in total rows
    uint32_t PositionProfesseur; // ProfesseurGEPAbsent for the services without teacher; 0 in discipline rows
    uint32_t PositionDiscipline; // 0 for the services without discipline
    uint32_t PositionMatiere;    // 0 in total rows
    int32_t DureeCoursPlaces;
    int32_t DureeEnseignee;
    int32_t DureePonderee;
    int32_t DureeEnseignementGroupe;
};
constexpr uint32_t ProfesseurGEPAbsent = 0xFFFFFFFFu;
// Index 1 (unique): Visible descending, discipline, teacher, service; 2: discipline, teacher, service.
constexpr int32_t IndexServicesGEPAffiches = 1, IndexServicesGEPArbre = 2;

// The row table: null before the first build and after the display is left.
TLigneListeServicesGEP* TableServicesGEP();
void LibererServicesGEP();
// The level shown: 0 disciplines, 1 and their teachers, 2 everything; 0 at start, kept for the program's life.
int32_t& NiveauServicesGEP();
// The rows of the current GEP establishment at the level shown, with the discipline and teacher totals.
void CalculerServicesGEP();
// The number of rows shown: the rows of Visible 1, which come first in index 1.
uint32_t NombreLignesSansCleServicesGEP();
// The row at a 1-based position of index 1 made current.
bool AllerALigneServicesGEP(uint32_t position);
// Shows level 0 to 2 (one pass over the rows); false when it is the level already shown.
bool ChangerNiveauServicesGEP(int32_t niveau);
// The double-click on the row at that position of index 1: a discipline row shows or hides its teachers,
// a teacher row its services; false when nothing changed (a service row).
bool DeployerLigneServicesGEP(uint32_t position);

// The texts of the current row in the columns "1" to "7".
std::string TexteServiceGEP(char colonne);
// The codes of the service's divisions, a part given as its whole division, each once, in index order.
std::string TexteClassesServiceGEP(uint32_t service);
// GEP's week count typed in the panel: 1 to 53, given to the constants and to the GEP "H" alternation.
void FixerNombreSemainesGEPSaisi(int32_t semaines);

class TFicheAffListeServiceGep : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffListeServiceGep(QWidget* parent = nullptr);
    ~TFicheAffListeServiceGep() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    TQxSkinListe* ListeServiceGEP() const { return FListe; }
    TQxSkinPanelTitre* TitreServiceGEP() const { return FTitre; }
    TQxSkinPanel* PanelNombreSemainesGEP() const { return FPanelSemaines; }
    TQxSkinPanel* PanelNbSemainesGEP() const { return FPanelNombre; }
    QLabel* LabelSemainesGEP() const { return FLabelSemaines; }
    QLabel* LabelRougeSIDifferentAlternance() const { return FLabelRouge; }
    TPanneauEtablissementGEP* PanneauEtablissement() const { return FEtablissement.get(); }

    void BtnGEPNivClick();
    void PanelNbSemainesGEPClick();
    // The rows of the list selected, as row record numbers.
    const std::vector<uint32_t>& LignesSelectionnees() const { return FSelection; }

private:
    void DefinirColonnesServicesGEP();
    void RafraichirListeServicesGEP(int32_t mode);
    void ListeServicesSurSelection();
    void AppliquerPoliceServicesGEP();
    void Disposer();
    void DessinerCellule(char colonne, int32_t ligne, QRect& rect, bool selectionnee);
    void DoubleCliquer(int32_t ligne, bool& continuer);
    void AfficherNombreSemaines();

    std::vector<uint32_t> FSelection;
    TQxSkinPanel* FPanelFond = nullptr;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FPanelSemaines = nullptr;
    QLabel* FLabelSemaines = nullptr;
    QLabel* FLabelRouge = nullptr;
    TQxSkinPanel* FPanelNombre = nullptr;
    std::unique_ptr<TPanneauEtablissementGEP> FEtablissement;
};

void InscrireFicAffListeServiceGEP();
