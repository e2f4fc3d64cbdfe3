#pragma once

// The parts-of-classes window: the partitions of one class and the parts of the chosen partition, with
// their creation, renaming, deletion and head counts, a part dragged out onto the class list to become a
// class, a class of the class list dropped on the parts to become one, and the students of the chosen
// parts below. It is a display of the class tab (mode 0), or the body of the dialogs creating partitions
// for the class of a complex course (mode 1) or for a set of classes (mode 2).

#include "controls/lists/FormAffichageVOK.h"
#include "lists/ui/FicheListeGenre.h"

#include "framework/base/Crochets.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TQxbsSkinComboBox;
enum class TypeToucheDeValidation : uint8_t;
class TVokStringList;

class TFicheAffParties : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffParties(QWidget* parent = nullptr);
    ~TFicheAffParties() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    uint8_t Mode() const { return FMode; }
    void FixerMode(uint8_t mode, uint32_t classe, const std::vector<uint32_t>& classes);
    // The class whose partitions are shown; 0 when none.
    uint32_t ClasseAffichee() const;
    uint32_t PartitionCourante() const { return FPartitionCourante; }
    const std::vector<uint32_t>& PartitionsAffichees() const { return FPartitions; }
    const std::vector<uint32_t>& PartiesAffichees() const { return FParties; }
    const std::vector<uint32_t>& PartiesSelectionnees() const { return FPartiesSelectionnees; }

    void RemplirFicheParties(int32_t remplissage);
    void RemplirListeParties(int32_t remplissage);
    void AfficherPartiesDePartition();
    void AfficherElevesDesParties();
    // The data rows (1 for the first) chosen as a click would.
    void ChoisirPartition(int32_t ligne);
    void ChoisirParties(const std::vector<int32_t>& lignes);

    // What an entry does with its validated text (the entries themselves open a field over the cell).
    void ValiderNomPartition(bool creation, const std::string& texte);
    // False when refused.
    bool ValiderNomPartie(bool creation, const std::string& texte);
    // The head count of the part of a data row; answers whether the entry goes on, and to which row.
    bool ValiderEffectif(int32_t ligne, int32_t effectif, int32_t& suivante);
    void SupprimerPartitionSelectionnee();
    void SupprimerPartieSelectionnee();
    // A part row dragged to a point of the screen; classes dragged from a class list dropped at one.
    void DeposerPartie(int32_t ligne, QPoint ecran);
    void DeposerClasse(QPoint ecran, const std::vector<uint32_t>& classes);
    // Refused while an in-place entry is open.
    bool PeutFermer() const;

    TQxSkinListe* ListePartitions() const { return FListePartitions.Liste(); }
    TQxSkinListe* ListeParties() const { return FListeParties.Liste(); }
    TQxSkinPanel* PanelMessageParties() const { return FPanelMessage; }
    TQxSkinPanel* PanelFenetrePartitions() const { return FListePartitions.PanelListe(); }
    TQxSkinPanel* PanelFenetreParties() const { return FListeParties.PanelListe(); }
    TQxSkinPanel* PanelFenetreEleve() const { return FPanelFenetreEleve; }
    TQxSkinPanelTitre* TitreAffichageParties() const { return FTitre; }
    TQxSkinPanelTitre* TitreListeParties() const { return FTitreParties; }
    QLabel* LabelMessage() const { return FLabelMessage; }
    TQxbsSkinComboBox* ComboClasse() const { return FComboClasse; }
    TFormAffichageVOK* FicheEleves() const { return FFicheEleves; }
    // The two lists fitted to the display size classes of the main window (the dialogs).
    void AppliquerTaillesAffichageCourant();

    // The cells and entries of either list, as their kinds ask them (a column by its kind's number).
    void DessinerCellule(TVokStringList* liste, uint8_t colonne, QRect& rect, uint8_t etat);
    void SaisirCellule(TVokStringList* liste, uint8_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                       bool& continuer);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The hosted panel laid out again whenever it is resized (a dialog's frame sizes it, not the window).
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void DeclarerColonnes();
    void DessinerPartie(TVokStringList* liste, uint8_t colonne, QRect& rect, uint8_t etat);
    void SaisirNomPartition(int32_t ligne, TypeToucheDeValidation& finale, bool& continuer);
    void SaisirNomPartie(int32_t ligne, TypeToucheDeValidation& finale, bool& continuer);
    void SaisirEffectif(int32_t ligne, bool& continuer);
    void LiberarFicheEleves();
    void Disposer();
    void AppliquerTailles();
    uint32_t PartieDeLigne(int32_t ligneGrille) const;
    uint32_t PartitionDeLigne(int32_t ligneGrille) const;

    uint8_t FMode = 0;
    uint32_t FClasse = 0, FElement = 0, FClasseMode1 = 0;
    uint8_t FGenreElement = 0, FGenreRessource = 0;
    std::vector<uint32_t> FClassesMode2;
    uint32_t FPartitionCourante = 0, FPartitionAffichee = 0;
    uint32_t FPartitionAvantEdition = 0, FPartieAvantEdition = 0;
    std::vector<uint32_t> FPartitions, FParties, FPartiesSelectionnees;
    std::string FTamponPartie;
    int32_t FLigneDeplacee = 0;
    bool FReservee = false;

    TQxSkinPanel* FPanelPartitions = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxbsSkinComboBox* FComboClasse = nullptr;
    TQxSkinPanel* FPanelMessage = nullptr;
    QLabel* FLabelMessage = nullptr;
    // The two lists, each in its panel under its title.
    TListeFiche FListePartitions, FListeParties;
    TQxSkinPanelTitre* FTitrePartitions = nullptr;
    TQxSkinPanelTitre* FTitreParties = nullptr;
    TQxSkinPanel* FPanelFenetreEleve = nullptr;
    QPointer<TFormAffichageVOK> FFicheEleves;
};

// Set while the window is entered as a display or opened for a dialog.
bool FicheAffPartiesActive();
TFicheAffParties* FicheAffParties();
// The classes dragged from a class list (their records) dropped at a point of the screen: on the parts list of
// the parts window, when it is active, each becomes a part of its current partition.
void DeposerClassesEnParties(QPoint ecran, const std::vector<uint32_t>& classes);

// The dialogs' window: opened in mode 1 (the class of a complex course) or 2 (the classes given), closed
// once the dialog ends. Nothing while one is open.
TFicheAffParties* OuvrirFicheParties(uint8_t mode, uint32_t classe = 0, const std::vector<uint32_t>& classes = {});
void FermerFicheParties();
// The modal dialog creating partitions for the classes (mode 2).
void CreerPartitionsDeClasses(const std::vector<uint32_t>& classes);
// The modal dialog creating partitions for the class of the complex course being edited (mode 1), from the
// selection window's New button; nothing without such a class.
void CreerPartitionsDuCoursComplexe();

// What the window reaches of the shell and of later units.
struct CrochetsFenetresParties {
    // The width and height size classes of the main window's current display (1 to 7).
    std::function<std::pair<uint8_t, uint8_t>()> EtapesTailleAffichage;
    // The class of the complex-course editor's course; 0 when none.
    std::function<uint32_t()> ClasseDuCoursComplexe;
};
VOK_CROCHETS(CrochetsFenetresParties, EtapesTailleAffichage, ClasseDuCoursComplexe);
CrochetsFenetresParties& CrochetsDesFenetresParties();

// Enters the display classes of the parts and of the students of a resource, and the hooks they fill.
void InscrireFenetresParties();
