#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtGui/QImage>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QPainter;
class QRect;
class TChampImportExport;
class TCorrespondanceImport;
class TImportationEnColonnes;
class TImportSimulation;
class TQxMenuItem;
class TQxSkinPopupMenu;
class TQxSkinListe;
class TSourceImportTxt;

// What the import window asks of its preview, whatever the kind of import.
class IVisualisationImport {
public:
    // Shows the source read through the mapping by the import; none of the three is owned.
    virtual void Afficher(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                          TImportationEnColonnes* import) = 0;
    // The frame fills the control (none: it leaves its parent).
    virtual void Placer(QWidget* parent) = 0;
    virtual void Liberer() = 0;
    virtual ~IVisualisationImport() = default;
};

// What both previews share: the list, the message panel and the column menu; the simulation run again at each
// change; the title, cell and hint of a file column.
class TFrameVisuImportation : public TQxSkinFrame, public IVisualisationImport {
    Q_OBJECT

public:
    TFrameVisuImportation(QWidget* owner, int32_t lignesTitre);
    ~TFrameVisuImportation() override;

    void Placer(QWidget* parent) override;
    void Liberer() override;

    // What choosing an item of a column's menu does: the field (none: the column is not imported) goes to
    // that column and leaves any other; the simulation runs again.
    void ChoisirChamp(const std::string& colonne, TChampImportExport* champ);
    // The title text of a file column: the field's title ("* " first for a mandatory one), or the text of an
    // ignored column.
    std::string TitreColonne(const std::string& colonne) const;
    // A cell as it is drawn: its text (the empty-value text for an empty rejected cell), colour and style.
    struct TCelluleVisu {
        std::string Texte;
        uint8_t Statut = 0;
        std::string Message;
        bool Rouge = false, Gras = false, Italique = false;
        bool SansChamp = false;
    };
    TCelluleVisu Cellule(const std::string& colonne, int32_t ligne) const;
    // The hint of a cell: its status's title, CR LF, its message.
    std::string ConseilCellule(const std::string& colonne, int32_t ligne) const;

    TQxSkinListe* AffListe = nullptr;
    QWidget* PanelMessage = nullptr;
    QLabel* LabelChampsObligatoires = nullptr;
    QLabel* LabelMessageErreur = nullptr;
    TQxSkinPopupMenu* PopupChoixColonne = nullptr;
    const TImportSimulation* Simulation() const { return FSimulation.get(); }
    const std::string& ColonneDuMenu() const { return FColonneMenu; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The file column a list column shows (empty when none).
    virtual std::string ColonneFichier(const std::string& colonneListe) const = 0;
    // The fields the menu offers, after its "not imported" item and its separator.
    virtual void AjouterChampsAuMenu() = 0;
    // After the mapping changed and the simulation ran again.
    virtual void ApresChoix() = 0;
    // Empties the list and takes what Afficher is given.
    void Rattacher(TSourceImportTxt* source, TCorrespondanceImport* correspondance, TImportationEnColonnes* import);
    void ConstruireMenu();
    TQxMenuItem* AjouterItemChamp(TQxMenuItem* parent, TChampImportExport* champ);
    void Simuler();
    void DessinerCellule(QPainter& p, const QRect& rect, const std::string& colonne, int32_t ligne) const;
    // Opens the menu under the title cell of that list position, for that file column.
    void OuvrirMenuSous(int32_t position, const std::string& colonne);
    int32_t NombreLignesSimulees() const;
    // The list takes the simulated rows and is drawn again.
    void RedessinerLignes();
    // The name of the list column under (x, y) and its cell's row; empty off the columns and the rows.
    std::string ColonneAuPoint(int32_t x, int32_t y, int32_t& ligne) const;
    // A left press over the preview of a mapping: the column pressed (as above), the mouse let go; empty,
    // nothing done, for another button, without a mapping or off the columns.
    std::string AppuiSurColonne(Qt::MouseButton bouton, int32_t x, int32_t y, int32_t& ligne);

    TSourceImportTxt* FSource = nullptr;
    TCorrespondanceImport* FCorrespondance = nullptr;
    TImportationEnColonnes* FImport = nullptr;
    std::unique_ptr<TImportSimulation> FSimulation;
    std::string FColonneMenu;
    // Drawn on the titles: a click there opens the column's menu.
    QImage FImageTri;
};

// The preview of the column imports: one list column per column of the file, the first lines as the import
// reads them, each cell coloured by the status the simulation gives it; the menu on a column's title maps
// it to a field of the import.
class TFrameVisuImportationEnColonnes : public TFrameVisuImportation {
    Q_OBJECT

public:
    explicit TFrameVisuImportationEnColonnes(QWidget* owner = nullptr);
    ~TFrameVisuImportationEnColonnes() override;

    void Afficher(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                  TImportationEnColonnes* import) override;
    // Opens the menu of the column under its title (what a click on the title does).
    void OuvrirMenuColonne(const std::string& colonne);

protected:
    std::string ColonneFichier(const std::string& colonneListe) const override { return colonneListe; }
    void AjouterChampsAuMenu() override;
    void ApresChoix() override;

private:
    void AjouterChampAuMenu(TChampImportExport* champ);
    void AjusterLargeurs();
};
