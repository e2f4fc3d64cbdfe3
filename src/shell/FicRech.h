#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TQxbsSkinButton;
class TTableFichiersTrouves;
struct TFichierTrouve;

// The search for bases: every file of a chosen disk whose name matches a pattern, with its folder, size and
// date; the list is re-sorted by a column click, a file is deleted with the Delete key and a base is opened
// from it.
class TRechercheFichiers : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TRechercheFichiers(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TRechercheFichiers() override;

    QComboBox* ComboRech = nullptr;
    QComboBox* Lecteur = nullptr;
    TQxbsSkinButton* Rechercher = nullptr;
    TQxbsSkinButton* Arreter = nullptr;
    TQxbsSkinButton* Annuler = nullptr;
    TQxbsSkinButton* OuvrirFichier = nullptr;
    QLabel* PanelTrouve = nullptr;
    QTreeWidget* ListeRecherche = nullptr;

    // Opens a base file: whether the base is loaded afterwards (the kernel's opening, or a test's).
    std::function<bool(const std::string& chemin)> OuvrirBase;
    // Once a base was opened from the list (the welcome screen is hidden).
    std::function<void()> ApresOuverture;

    void RechercherClick();
    void ArreterClick() { FArret = true; }
    void OuvrirFichierClick(bool quelQueSoitLExtension = false);
    void ListeRechercheClick();
    void ListeRechercheColumnClick(int colonne);
    void ListeRechercheKeyDown(int touche);
    void ComboRechChange();
    void LecteurChange();
    void AfficheLeTitre();
    // Searches from a folder (the chosen disk's mount point by RechercherClick).
    void RechercheGenerale(const std::string& racine);
    bool Recherche() const { return FEnCours; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AjouterUnFichierALaListe(const TFichierTrouve& fichier, const std::string& unite);
    void AfficherCompteurs(bool arretee);
    std::string CheminSelectionne() const;
    void Disposer();

    std::unique_ptr<TTableFichiersTrouves> FTable;
    std::string FMotif = "*";
    int64_t FTrouves = 0;
    int64_t FDossiers = 0;
    bool FArret = false;
    bool FEnCours = false;
};

// The "Rechercher une base" command of the main menu.
void InscrireRechercheBases();
