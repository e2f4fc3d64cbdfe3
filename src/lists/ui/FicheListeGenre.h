#pragma once

// The list window of one resource kind in the displays: its panels and list, the declaration of the kind's
// columns (titles and creation label drawn alike, the cells and entries of the kind), the column layout of
// the definitions, the sort column, and the refresh of the rows from the kind's row model. A kind's window
// derives from it with its descriptor and keeps only what differs.

#include "lists/ui/WinCustomFicheListe.h"

#include "framework/base/Crochets.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokCustomList;
class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

// One column as the kind's window declares it: stored name, declared width, hint key, the kind's own
// column number (the one its cells and entries are asked by).
struct TColonneFicheListe {
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    uint8_t Colonne;
};

// The declared columns of a kind whose column table gives them: every row after the dummy column's, with
// its declared width and hint, the row's index as the kind's column number.
template <class Table>
std::vector<TColonneFicheListe> ColonnesFicheListeDeTable(const Table& table)
{
    std::vector<TColonneFicheListe> colonnes;
    for (size_t i = 1; i < table.size(); ++i)
        colonnes.push_back({table[i].Nom.data(), table[i].LargeurDeclaree, table[i].Conseil, static_cast<uint8_t>(i)});
    return colonnes;
}

// What the window asks of a kind.
struct TGenreFicheListe {
    // The kind in the resource lists and in the column definitions.
    uint8_t GenreRessource = 0;
    uint8_t GenreColonnes = 0;
    // The sort column when the stored one is not shown.
    const char* ColonneTriParDefaut = nullptr;
    // The stored sort column's index.
    uint8_t (*Tri)() = nullptr;
    // The row model: filled by a sort column, brought up to date, its row count. The sort and the row model
    // are required of a kind whose window the template fills; a list whose columns alone the template
    // declares fills its own rows.
    void (*RemplirLignes)(uint8_t tri) = nullptr;
    void (*MettreAJourLignes)() = nullptr;
    uint32_t (*NombreLignes)() = nullptr;
    // The rows freed as the window leaves its display; null: nothing to free.
    void (*LibererLignes)() = nullptr;
    // The declared columns with their cells and entries; left empty by a kind whose window declares its own.
    std::span<const TColonneFicheListe> Colonnes{};
    void (*DessinerCellule)(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect,
                            uint8_t etat) = nullptr;
    void (*Saisir)(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                   TypeToucheDeValidation& finale, bool& continuer) = nullptr;
    // The column takes an entry; the creation row's label stands in ColonneCreation.
    bool (*Saisissable)(uint8_t colonne) = nullptr;
    uint8_t ColonneCreation = 0;
    // The column is declared at all; null: every one.
    bool (*Declaree)(uint8_t colonne) = nullptr;
    // The record of a data row (0: none) and the row of a record (0: not shown), through which the window
    // reads and writes its selection; null: the kind's window does it itself.
    uint32_t (*ElementDeLigne)(uint32_t ligne) = nullptr;
    uint32_t (*LigneDElement)(uint32_t element) = nullptr;
    // A kind whose columns are fixed and not stored (its column kind is then not read): a column's title key,
    // drawn bold in the middle; null: the definitions' titles.
    const char* (*TitreFixe)(uint8_t colonne) = nullptr;
    // The creation row's label; null: the template's.
    void (*DessinerCreation)(TVokStringList* liste, QRect& rect) = nullptr;
    // The counts on the list's strip: the kind's records in all and the shown rows (null: the row count);
    // null total: the window counts itself.
    uint32_t (*NombreTotal)() = nullptr;
    uint32_t (*NombreAffiches)() = nullptr;
    // The records of the shown rows and every record the list can show, each in record order, for the Extract
    // menu; null: the window's own.
    std::vector<uint32_t> (*ElementsDesLignes)() = nullptr;
    std::vector<uint32_t> (*TousLesElements)() = nullptr;
};

// The kind's declared columns put into a list (after its own columns are taken out): the titles, the creation
// row's label in the kind's creation column, the cells and the entries of the kind.
void DeclarerColonnesFicheListe(TQxSkinListe& liste, const TGenreFicheListe& genre);

// The creation row (the last fixed one, while the list creates), and the data row of a list row (0 on the
// fixed rows).
bool EstLigneCreationFicheListe(const TVokCustomList* liste, int32_t ligne);
uint32_t LigneDeDonneesFicheListe(const TVokCustomList* liste, int32_t ligne);

// A list column's routines (the list's TRoutineDessinColonne, spelt out to keep the list's header out of this
// one) over a kind's drawing functions, by the kind's column number: a data row's cell, the creation row's
// label; a title, by the displayed column.
using TRoutineDessinFicheListe =
    std::function<void(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat)>;
TRoutineDessinFicheListe RoutineCelluleFicheListe(
    void (*dessiner)(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, uint8_t etat), uint8_t colonne);
TRoutineDessinFicheListe RoutineCreationFicheListe(void (*dessiner)(TVokStringList* liste, uint8_t colonne, QRect& rect),
                                                   uint8_t colonne);
TRoutineDessinFicheListe RoutineTitreFicheListe(void (*dessiner)(TVokStringList* liste, int32_t colonne, QRect& rect));

// The creation row's label, and a column's title: the long one of the definitions where it fits, else the short.
void DessinerCreationFicheListe(TVokStringList* liste, QRect& rect);
void DessinerTitreFicheListe(TVokStringList* liste, uint8_t genreColonnes, int32_t colonne, QRect& rect);
// A fixed column's title: the text of its key, bold in the middle, cut with an ellipsis.
void DessinerTitreFixeFicheListe(TVokStringList* liste, const char* cle, QRect& rect);

// The kind's lists switched between their statistics and their characteristics columns, the columns and the
// displays applied again.
void BasculerModeStatistiqueListes(uint8_t genreRessource);

// The pointer stands over a shown timetable grid: rows dragged out of a list and dropped there are shown
// in it, never deleted.
bool CurseurSurUneGrilleOuverte();
// A deletion asked of a list goes on: never in consultation mode, nor for rows dropped on an open timetable
// grid (shown there instead).
bool SuppressionDemandeeFicheListe(bool clavier, bool deposeeSurGrille);

// The object names of a kind's window and of the panels it builds; a null name leaves the widget unnamed.
struct TNomsFicheListe {
    const char* Fiche;
    const char* Fenetre;
    const char* PanelListe;
    const char* Liste;
    const char* Titre;
};

// What a kind's content hooks answer of its selection: the kept one (list 1) or the one waiting to be
// made; the rows selected in the kind's shown window, or the kept selection without one; a selection kept
// and written into the kind's display.
void SelectionDuGenre(uint8_t genre, uint8_t liste, TListeCardinaux& selection);
void LignesSelectionneesDuGenre(uint8_t genre, TListeCardinaux& codes);
void SelectionnerDansGenre(uint8_t genre, const TListeCardinaux& codes);

// A sort column held while a window is shown (the absences' lists sort on the name); the stored one given back
// when the window leaves.
class TTriTenu {
public:
    void Tenir(uint8_t& tri, uint8_t colonne)
    {
        if (!FTenu) {
            FAvant = tri;
            FTenu = true;
        }
        tri = colonne;
    }
    void Rendre(uint8_t& tri)
    {
        if (FTenu) {
            tri = FAvant;
            FTenu = false;
        }
    }

private:
    bool FTenu = false;
    uint8_t FAvant = 0;
};

class TQxbsSkinPageControlPopup;
class TQxbsSkinTabSheet;

// What the class and group lists' pane asks of units built later (its students tab).
struct CrochetsFenetreListeGroupes {
    // The student selection list shown in a tab sheet (banner flags), and taken out of it.
    std::function<void(QWidget* onglet, uint8_t drapeaux)> MontrerElevesDansOnglet;
    std::function<void()> RetirerElevesDeOnglet;
    // The students listed again after a change of the groups selected (nothing while not shown).
    std::function<void()> ActualiserElevesDeOnglet;
    // The current display is the class absence grid.
    std::function<bool()> GrilleAbsenceClasseAffichee;
};
VOK_CROCHETS(CrochetsFenetreListeGroupes, MontrerElevesDansOnglet, RetirerElevesDeOnglet, ActualiserElevesDeOnglet,
             GrilleAbsenceClasseAffichee);
CrochetsFenetreListeGroupes& CrochetsDeLaFenetreListeGroupes();

// What differs between the kinds whose list shows the pane of unplaced courses and students.
struct TReglagesPanneauCoursEtEleves {
    // The courses tab is enabled only while the grid window shows one pane (else whenever the pane shows).
    bool CoursSurUnSeulVolet = false;
    // Without the pane the list's panel stays inside the window's border (else it takes the whole window).
    bool ListeDansLaBordure = false;
    // Folded again at each layout while it stays folded: the embedded unplaced-courses form shows its panel
    // when it refills (else only when the fold state changes).
    bool ReplierAChaqueDisposition = false;
    // The students tab captioned again while the courses tab is hidden.
    bool LegenderOngletEleves = false;
    // The students tab current from the start, and the courses tab never entered while it is disabled.
    bool ElevesAuDepart = false;
    // The students tab listed again when the list's selection changes.
    bool ElevesSuiventLaSelection = false;
    // The unplaced-courses form told whether several rows are selected.
    bool SignalerPlusieursRessources = false;
};

// The foldable pane under a list in the timetable and class absence displays: a tab of the unplaced courses
// of the selected rows and a tab of their students, laid out with the list inside the window's panels.
class TPanneauCoursEtEleves {
public:
    TPanneauCoursEtEleves(TQxSkinPanel* fenetre, TQxSkinPanelTitre* titre, TQxSkinPanel* panelListe,
                          TQxSkinListe* liste, const TReglagesPanneauCoursEtEleves& reglages);
    ~TPanneauCoursEtEleves();
    TPanneauCoursEtEleves(const TPanneauCoursEtEleves&) = delete;
    TPanneauCoursEtEleves& operator=(const TPanneauCoursEtEleves&) = delete;

    // Into a display: whether it shows the unplaced courses (before the list fills), then the form attached
    // to its tab (after), then the tabs shown and the whole laid out (once the window is in its host).
    void Preparer(bool coursNonPlaces) { FCoursNonPlaces = coursNonPlaces; }
    void Attacher();
    void Montrer();
    // Out of the display: the students taken out, the form given back.
    void Vider();
    // The list's selection changed.
    void SelectionChangee();
    // The title, the list's panel, the list and the pane inside the window's panel.
    void Disposer();
    // The page or its fold changed.
    void AffichageChange();

    TQxSkinPanel* Panel() const { return FPanel; }
    TQxbsSkinPageControlPopup* Page() const { return FPage; }
    TQxbsSkinTabSheet* OngletCours() const { return FOngletCours; }
    TQxbsSkinTabSheet* OngletEleves() const { return FOngletEleves; }
    bool AvecCoursNonPlaces() const { return FCoursNonPlaces; }

    // The students tab can be shown: the timetable grid or the class absence grid, with student management.
    static bool ElevesAffichables();
    // The unfolded flags of the two tabs, kept while the program runs.
    static bool& ElevesDeploye();
    static bool& CoursDeploye();

private:
    void PageChangee();
    void MontrerOuRetirerEleves();
    void Legender(int32_t nombre);
    int32_t NombreCoursNonPlaces() const;

    TQxSkinPanel* FFenetre;
    TQxSkinPanelTitre* FTitre;
    TQxSkinPanel* FPanelListe;
    TQxSkinListe* FListe;
    const TReglagesPanneauCoursEtEleves& FReglages;
    TQxSkinPanel* FPanel = nullptr;
    TQxbsSkinPageControlPopup* FPage = nullptr;
    TQxbsSkinTabSheet* FOngletCours = nullptr;
    TQxbsSkinTabSheet* FOngletEleves = nullptr;
    bool FCoursNonPlaces = false;
    bool FElevesMontres = false;
    bool FDisposition = false;
    int32_t FPageCourante = -1;
};

// A list window holding that pane under its list (the class and group lists): the pane's widgets and state.
class TFicheAvecPanneauCoursEtEleves {
public:
    TQxSkinPanel* PanelCoursNonPlace() const { return FPanneau->Panel(); }
    TQxbsSkinPageControlPopup* PageCoursNonPlaces() const { return FPanneau->Page(); }
    TQxbsSkinTabSheet* TabCoursNonPlaces() const { return FPanneau->OngletCours(); }
    TQxbsSkinTabSheet* TabEleve() const { return FPanneau->OngletEleves(); }
    bool AvecCoursNonPlaces() const { return FPanneau->AvecCoursNonPlaces(); }
    // The page control's page or fold state changed.
    void AffichageCoursNonPlaceOuEleveChange() { FPanneau->AffichageChange(); }

protected:
    std::unique_ptr<TPanneauCoursEtEleves> FPanneau;
};

// One list of a window: the panel holding it and the list inside, the data row whose cells are asked, the fill
// from a row count, the kind's columns declared, and the selection read and written by record. The kinds' list
// window holds one, the parts display two.
class TListeFiche {
public:
    // A row's record (the first data row is 1; 0: none), and a record's row (0: not shown).
    using TElementDeLigne = std::function<uint32_t(uint32_t ligne)>;
    using TLigneDElement = std::function<uint32_t(uint32_t element)>;

    // The panel in `parent` (flat, or with the skin's bevels), a title in it above the list when asked, and the
    // list, named.
    void ConstruireListe(QWidget* parent, const char* panel, const char* liste, bool plat = false,
                         TQxSkinPanelTitre** titre = nullptr);
    TQxSkinPanel* PanelListe() const { return FPanelListe; }
    TQxSkinListe* Liste() const { return FListe; }
    // The list's columns taken out and the kind's declared.
    void DeclarerColonnesDuGenre(const TGenreFicheListe& genre);
    // `lignes` data rows, filled as `remplissage` asks of the list.
    void RemplirLignes(int32_t lignes, int32_t remplissage);
    // The walk of the rows keeps the data row whose cells are asked (1 for the first).
    void SuivreLigneCourante();
    int32_t LigneCourante() const { return FLigneCourante; }
    // The selected rows a selection reads: at most one where the list takes a single row.
    static int32_t NombreLignesALire(TQxSkinListe& liste);
    // The selected rows' records in record order; the first selected row's record; the rows of records selected.
    // Also over another list than the held one (a window whose list is its own, as a derived test window).
    static void LireElementsSelectionnes(TQxSkinListe& liste, TListeCardinaux& selection,
                                         const TElementDeLigne& element);
    static void SelectionnerElements(TQxSkinListe& liste, const TListeCardinaux& selection,
                                     const TLigneDElement& ligne);
    void LireElementsSelectionnes(TListeCardinaux& selection, const TElementDeLigne& element) const
    {
        LireElementsSelectionnes(*FListe, selection, element);
    }
    uint32_t ElementSelectionne(const TElementDeLigne& element) const;

protected:
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    int32_t FLigneCourante = 1;
};

class TFicheListeGenre : public TCustomFicheListe, protected TListeFiche {
public:
    TFicheListeGenre(const TGenreFicheListe& genre, QWidget* parent);

    TQxSkinListe* Liste() override { return FListe; }
    // Into a display, the steps of every kind's window: made ready (`AvantRemplissageIntegration`), its panel
    // hidden, the columns and rows filled and what the fill leaves finished (`ApresRemplissageIntegration`),
    // shown in the host under its title (`TitreIntegration`) with its rows and the kind's selection, its
    // unfold button set, then what needs it shown (`ApresIntegration`).
    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    // Out of a display, while the kind is the current one: the kind's rows freed, what the window holds in the
    // display given back (`AvantReprise`), then the window taken back.
    void Vider() override;
    // The selected rows' records, in record order; the rows of the records selected.
    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    // The counts and the records through the kind's hooks, where it gives them.
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
    // The columns declared again, the rows filled by the stored sort, the layout of the definitions applied.
    void Remplir() override;
    void AppliquerColonnes() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;

    uint8_t GenreRessource() const { return FGenre.GenreRessource; }
    TQxSkinPanel* PanelFenetre() const { return FPanelFenetre; }
    using TListeFiche::PanelListe;
    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    void MemoriserColonnes();
    // One column's width, or every declared column's position, written into the column definitions.
    void MemoriserLargeurColonne(int32_t colonne);
    void MemoriserPositionsColonnes();

protected:
    // The window panel (flat unless `relief`), the list's panel with its list, and the title panel inside it,
    // named.
    void ConstruirePanneaux(const TNomsFicheListe& noms, bool relief = false);
    // The window panel put into its host with its title, and shown.
    void MontrerDans(QWidget* hote, const std::string& titre);
    // The list walks its rows by rank from the first one asked: a row holds something while `element` gives it
    // a record (0: past the last).
    void ParcourirLignesParRang(std::function<uint32_t(int32_t ligne)> element);
    // An edited list (creation, deletion and in-place entries but in consultation, a creation row then) whose
    // columns `declarer` puts in, hidden meanwhile.
    void PreparerListeEditee(const std::function<void()>& declarer);
    // The window panel hidden and taken back from its host.
    void Reprendre();
    // While the kind is the current one: what the window frees (`liberer`, the kind's rows first), then the
    // window taken back; nothing for another kind.
    void ReprendreSiGenreCourant(const std::function<void()>& liberer);
    // The title panel at the top of the window panel while it is shown there; the height it takes with the
    // gap under it (0 without it).
    int32_t DisposerTitre(int32_t ecart);
    // The list's panel under the title, while it stands in the window panel.
    void DisposerPanelListe(int32_t haut);
    // The list inside its panel's border, `bas` pixels short of its bottom.
    void DisposerListe(int32_t bas);
    // The panels inside the window once it has its size.
    virtual void Disposer() {}
    // The kind's steps of the integration and of the leaving (see Integrer and Vider).
    virtual void AvantRemplissageIntegration(uint16_t drapeaux) { (void)drapeaux; }
    virtual void ApresRemplissageIntegration(uint16_t drapeaux) { (void)drapeaux; }
    virtual std::string TitreIntegration(uint16_t drapeaux) const { return Titre(drapeaux); }
    virtual void ApresIntegration() {}
    virtual void AvantReprise() {}
    // Before the columns are declared again.
    virtual void PreparerColonnes() {}
    // The stored sort column, or the default one where it is not shown.
    void AffecterTriStocke();
    // The title row, and the creation row while the list creates.
    void DimensionnerLignesFixes();
    // The creation row and the in-place entries, on or off.
    void AutoriserSaisie(bool saisie);
    // The workgroups that edit the classes, groups and rooms (the timetable's data and preparation, and their
    // two absence-time variants).
    bool ContexteSaisieDesStructures() const;
    // The unfold button's hint (the `masquer` key while unfolded, else `afficher`) and its pressed state.
    void MontrerDeploiement(bool deploye, const char* masquer, const char* afficher);
    // The statistics button pressed as the kind's statistics mode is set, with its hint.
    void MontrerModeStatistique(uint8_t genreRessource);
    // The stored name of the column whose title the left button pressed at (x, y) of the list; empty elsewhere.
    std::string ColonneDuTitreClique(Qt::MouseButton bouton, int32_t x, int32_t y) const;
    // The column chooser of the kind's definitions, then the columns applied again.
    void PersonnaliserColonnes();
    // The walk of the rows by the list: the row of a cell made current (the first data row at least) to begin
    // and to go on, the cursors kept around it and given back, the row a typed text goes to.
    void ParcourirLignesPar(void (*acceder)(uint32_t ligne), void (*empiler)(), void (*depiler)(),
                            uint32_t (*chercher)(std::string_view texte));
    // The same where the cursors kept are the records of the kind's tables (the guard `Garde`) and, when
    // `lignes` gives it, the rows' own table; with the hint of a cell.
    template <class Garde>
    void ParcourirLignesGardees(void (*acceder)(uint32_t ligne), void* (*lignes)(),
                                uint32_t (*chercher)(std::string_view texte),
                                std::string (*hint)(TQxSkinListe& liste, int32_t colonne, uint32_t ligne))
    {
        ParcourirLignesSous([] { return std::shared_ptr<void>(std::make_shared<Garde>()); }, acceder, lignes, chercher,
                            hint);
    }
    // An entry goes on down its column, to the data row `continuer` gives after the edited one (never from the
    // creation row; the first row for a column `indice` does not know); `terminer` once the entries end.
    void ContinuerEditionDansColonne(uint8_t (*indice)(std::string_view nom),
                                     int32_t (*continuer)(uint32_t ligne, uint8_t colonne), void (*terminer)());
    // The widths and positions the user changes written into the column definitions.
    void MemoriserColonnesChangees();
    // The list's information line: the shown rows out of the kind's records.
    void AfficherCompteurs();
    // The sort column clicked in the titles stored (the first column where `indice` does not know it), then
    // the rows sorted again.
    void TrierSurColonneChoisie(uint8_t& tri, uint8_t (*indice)(std::string_view nom),
                                void (*trier)(uint8_t liste, bool attendre, bool actualiser));
    // The rows filled again (keeping the selection) or brought up to date (selecting what waits to be).
    void ActualiserLignes();
    // The selected rows read into the kind's selection and selected again (rows gone drop out); outside an
    // in-place refresh that selection is also what a refresh selects. The kind's list information.
    TypeInfosListe& ReprendreSelection();

    const TGenreFicheListe& FGenre;
    TQxSkinPanel* FPanelFenetre = nullptr;
    TQxSkinPanelTitre* FPanelTitre = nullptr;
    // The pane of unplaced courses and students under the list, taken into and out of a display with the
    // window (its flag 8 asks for the courses); null without one.
    TPanneauCoursEtEleves* FPanneauSousListe = nullptr;

private:
    // The row of a cell made current to begin and to go on, the row a typed text goes to.
    void AccederEtChercherPar(void (*acceder)(uint32_t ligne), uint32_t (*chercher)(std::string_view texte));
    void ParcourirLignesSous(std::shared_ptr<void> (*garder)(), void (*acceder)(uint32_t ligne), void* (*lignes)(),
                             uint32_t (*chercher)(std::string_view texte),
                             std::string (*hint)(TQxSkinListe& liste, int32_t colonne, uint32_t ligne));

    // The guard of the records kept while the list walks its rows.
    std::shared_ptr<void> FGardeParcours;
    // The rank walked by ParcourirLignesParRang, and the one kept around it.
    int32_t FRangParcouru = 0, FRangGarde = 0;
};
