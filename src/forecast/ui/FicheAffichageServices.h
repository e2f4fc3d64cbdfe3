#pragma once

// The base of the two service displays of the services workgroup, by teacher and by class: the banner, the
// list of the service lines (a list of the list-window base over the services' row model: the lines computed
// once on entering and after the list settings, drawn from them at every refresh), its depth buttons, its
// folding clicks, and the selection that follows the courses of the selected lines into the course window and
// the main menu.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "lists/ui/FicheListeGenre.h"

#include "controls/lists/VokStringList.h"

#include <QtCore/QRect>

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

// A column of a service display as its table declares it: its name, width, the service key of its cells (its
// hint key too), its title key, and what only one display uses: the cell's text as its hint (class display),
// the key of its total (teacher display, null for an empty total).
struct TColonneDeclareeService {
    const char* Nom;
    int32_t Largeur;
    const char* Cle;
    const char* Titre;
    bool Conseil = false;
    const char* Total = nullptr;
};

// The service lines as the list windows see them: the shown lines' count, a data row's line, a line's row.
const TGenreFicheListe& GenreFicheServices();

class TFicheAffichageServices : public TFicheAffichagePrevision, protected TListeFiche {
public:
    // `affichage`: AffichageServices::Professeur or Classe.
    TFicheAffichageServices(uint8_t affichage, int32_t nombreNiveaux, QWidget* parent);
    ~TFicheAffichageServices() override;

    void Entrer() override;
    void Sortir() override;
    // The displays' refresh draws the lines again; only entering and the list settings compute them.
    void Actualiser(int32_t argument) override;
    void ActualiserServices(bool recalculer);

    // The depth buttons (the list's current level) and a click on a cell of a grid row.
    void BoutonDeploiementClick();
    void CliquerLigneService(int32_t ligneGrille);
    // The selected lines' courses: their lines selected too, the course window showing them when only
    // course lines are selected.
    void AppliquerSelectionServices();
    // On a refresh: the lines of the courses the course window holds selected again.
    void SelectionnerLignesDesCours();
    void PanelTitreServiceConfigurationClick();

    // The service line shown on a data row (from 1); 0 beyond the shown lines.
    static uint32_t LigneDeRang(uint32_t rang);
    // The lines of the selected courses, and the course lines of the selected groups (record numbers).
    const std::vector<uint32_t>& LignesDesCours() const { return FLignesDesCours; }
    const std::vector<uint32_t>& LignesDesGroupes() const { return FLignesDesGroupes; }
    const std::vector<uint32_t>& CoursSelectionnes() const { return FCours; }
    // The column titles, in the order the columns were declared.
    const std::vector<std::string>& TitresColonnes() const { return FTitres; }

    TQxSkinListe* ListeServices = nullptr;

protected:
    // The display's columns declared again (entering).
    virtual void DefinirColonnes() = 0;
    // After each refresh of the list (the totals, the column layout).
    virtual void ApresActualisation() {}
    // The depth kept between openings.
    uint8_t& Niveau() const;
    void SupprimerColonnesServices();
    // A declared column of the list whose cells are the cells of its service key, titled by `titre` (its title's
    // text over every title row without one); its hint is the cell's text too (shown when it does not fit) when
    // the column asks.
    void AjouterColonneService(const TColonneDeclareeService& declaree, TRoutineDessinColonne titre = nullptr);
    // The title centred and bold in a zone; the zone of a column's cell over every title row.
    static void DessinerTitreService(TVokStringList* liste, const QRect& zone, const std::string& titre);
    static QRect ZoneSurLignesTitres(TVokStringList* liste, int32_t colonne, const QRect& rect);
    std::string TitreBanniere() const;

private:
    void DessinerCelluleService(const std::string& cle, TVokStringList* liste, int32_t ligne, QRect& rect, uint8_t etat);
    void PublierSelection();

    uint8_t FAffichage;
    bool FEnSelection = false;
    std::vector<std::string> FClesConseil; // per column name: the service key whose text is the hint
    std::vector<std::string> FNomsConseil;
    std::vector<std::string> FTitres;
    std::vector<uint32_t> FLignesDesCours, FLignesDesGroupes, FCours;
};

// The service lines selected in either display, for the main menu (false while neither is shown).
bool ServicesPartagesSelectionnes();
