/*
 * Gives the resource lists their common behaviour, driven by a descriptor, TGenreFicheListe, whose
 * constants and function pointers say how one genre draws, types, sorts and counts its rows.
 * Integrer fixes the order: prepare, fill hidden, move the panel into its host, restore the
 * selection, lay out; Vider undoes it. Selections are kept in InfosGenre as element numbers and
 * turned into rows only when read or written. Widths and positions live in a shared column table
 * with a movable current record. The last part runs a pane of two tabs, unplaced courses and
 * students, under such a list.
 */
#include "lists/ui/FicheListeGenre.h"

#include "lists/WinColon.h"
#include "lists/ElevesEtLiens.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/PanneauCoursNonPlaces.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "settings/PreferencesUtilisateur.h"
#include "placement/ui/FicCrsNP.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <string>

// Adapts a drawing function to the list's callback. The column number is fixed here at declaration
// and the position passed by the list is ignored, so a column moved by the user keeps its own
// drawing.
TRoutineDessinFicheListe RoutineCelluleFicheListe(
    void (*dessiner)(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, uint8_t etat), uint8_t colonne)
{
    return [dessiner, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
        dessiner(liste, colonne, ligne, rect, etat);
    };
}

TRoutineDessinFicheListe RoutineCreationFicheListe(void (*dessiner)(TVokStringList* liste, uint8_t colonne, QRect& rect),
                                                   uint8_t colonne)
{
    return [dessiner, colonne](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        dessiner(liste, colonne, rect);
    };
}

// Unlike the two adapters above, this one passes on the position given by the list, because a
// title is looked up from the place where it is drawn.
TRoutineDessinFicheListe RoutineTitreFicheListe(void (*dessiner)(TVokStringList* liste, int32_t colonne, QRect& rect))
{
    return [dessiner](TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        dessiner(liste, colonne, rect);
    };
}

void DessinerCreationFicheListe(TVokStringList* liste, QRect& rect)
{
    QPainter* p = liste->Canvas();
    // There may be no canvas to draw on; nothing is drawn then.
    if (p == nullptr)
        return;
    // The bold 7 point font and the blue pen must not reach the next cells, hence the save and the
    // restore around them.
    p->save();
    QFont police = p->font();
    police.setBold(true);
    police.setPointSize(7);
    p->setFont(police);
    p->setPen(QColor(0, 0, 128));
    EcrireTexteCellule(*p, rect, 3, 2, TexteTraduit("WinConstNouveau"), DT_CENTER | DT_SINGLELINE);
    p->restore();
}

void DessinerTitreFicheListe(TVokStringList* liste, uint8_t genreColonnes, int32_t colonne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    // The position drawn counts from 0 and the list's columns from 1; the name is what links a
    // screen position to its definition.
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    // The search also leaves the column table on the definition found, and the two titles below
    // are read from that record.
    if (!ChercherDefinitionColonne(ContexteCourantColonnes(), genreColonnes, nom))
        return;
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    const QString longue = QString::fromStdString(TitreLongColonne(*TableColonnes()));
    const QString court = QString::fromStdString(TitreCourtColonne(*TableColonnes()));
    // The long title needs 10 pixels to spare: in a cell of 100 it is drawn up to a width of 90,
    // and from 91 the short one replaces it.
    const QString titre = QFontMetrics(p->font()).horizontalAdvance(longue) <= rect.width() - 10 ? longue : court;
    EcrireTexteCellule(*p, rect, 3, 2, titre, DT_CENTER | DT_SINGLELINE);
    p->restore();
}

// Draws a title translated from a key, without the column table. A null key leaves the cell blank,
// and a title too long ends in an ellipsis.
void DessinerTitreFixeFicheListe(TVokStringList* liste, const char* cle, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || cle == nullptr)
        return;
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(TraduireCle(cle)),
                       DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// True when the pointer is inside a visible open grid. The pointer is in screen coordinates, so it
// is mapped into each grid before the test.
bool CurseurSurUneGrilleOuverte()
{
    const QPoint curseur = QCursor::pos();
    for (TCustomGrilleZoom* g : GrillesOuvertes())
        if (g != nullptr && g->isVisible() && g->rect().contains(g->mapFromGlobal(curseur)))
            return true;
    return false;
}

// A key press asks for deletion wherever the pointer is; a drag does so only if it did not end on
// a grid. Consultation mode refuses both.
bool SuppressionDemandeeFicheListe(bool clavier, bool deposeeSurGrille)
{
    return (clavier || !deposeeSurGrille) && !cadre::ModeConsultation();
}

// List 1 is the actual selection; any other value gives the one waiting to be applied.
void SelectionDuGenre(uint8_t genre, uint8_t liste, TListeCardinaux& selection)
{
    const TypeInfosListe& infos = InfosGenre(genre);
    CopierListeCardinaux(liste == 1 ? infos.Selection : infos.ASelectionner, selection);
}

// Reads the rows of the genre's own display when there is one, so the result follows the screen;
// otherwise it falls back on the stored selection. The genre is compared as well, because the
// display found may serve another one.
void LignesSelectionneesDuGenre(uint8_t genre, TListeCardinaux& codes)
{
    ReinitialiserListeCardinaux(codes);
    auto* f = dynamic_cast<TFicheListeGenre*>(InfosGenre(genre).Affichage.get());
    if (f != nullptr && f->GenreRessource() == genre)
        f->LireSelection(codes);
    else
        CopierListeCardinaux(InfosGenre(genre).Selection, codes);
}

// Stores the selection, then marks its rows. The genre must already have its display, which is
// used directly.
void SelectionnerDansGenre(uint8_t genre, const TListeCardinaux& codes)
{
    TypeInfosListe& infos = InfosGenre(genre);
    CopierListeCardinaux(codes, infos.Selection);
    infos.Affichage->EcrireSelection(codes);
}

// The creation row is the last fixed row: with 2 fixed rows, row 0 holds the titles and row 1 the
// creation.
bool EstLigneCreationFicheListe(const TVokCustomList* liste, int32_t ligne)
{
    return (liste->VokOptions() & AvecCreation) != 0 && ligne == liste->FixedRows() - 1;
}

// Turns a grid row into a data row counted from 1. With 2 fixed rows, grid row 2 gives 1, while
// the title and creation rows both give 0, meaning no data row.
uint32_t LigneDeDonneesFicheListe(const TVokCustomList* liste, int32_t ligne)
{
    return static_cast<uint32_t>(std::max(ligne - liste->FixedRows() + 1, 0));
}

// Wires the entry that runs down one column: indice turns the column's name into its number,
// continuer gives the step to the next row, and terminer runs when the entry ends.
void TFicheListeGenre::ContinuerEditionDansColonne(uint8_t (*indice)(std::string_view nom),
                                                   int32_t (*continuer)(uint32_t ligne, uint8_t colonne),
                                                   void (*terminer)())
{
    FListe->SurContinuerEdition = [this, indice, continuer](TVokCustomList* liste, TListCoord cellule,
                                                           TypeToucheDeValidation, TListCoord& suivant) {
        // On the creation row suivant is left as received.
        if (EstLigneCreationFicheListe(liste, cellule.Y))
            return;
        const uint8_t colonne = indice(FListe->NomColonneVisible(cellule.X + 1));
        suivant.X = 0;
        // A column unknown to indice (0) moves one row down; otherwise the genre chooses the step.
        // The entry stays in the same column either way.
        suivant.Y = colonne == 0 ? 1 : continuer(LigneDeDonneesFicheListe(liste, cellule.Y), colonne);
    };
    FListe->SurTerminerEdition = [this, terminer](TVokCustomList*) {
        terminer();
        FListe->Liste()->viewport()->update();
    };
}

void TFicheListeGenre::AccederEtChercherPar(void (*acceder)(uint32_t ligne), uint32_t (*chercher)(std::string_view texte))
{
    FListe->SurAccederAuPremier = [acceder](QObject*, TListCoord cellule) {
        // Row numbers start at 1 here, so a cell on row 0 is brought up to 1 before the content is
        // reached.
        acceder(static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    // Moving on is the same direct access by row number, so the callback is copied.
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurParseur = [chercher](QObject*, const std::string& texte) { return static_cast<int32_t>(chercher(texte)); };
}

// Adds to the row access a pair of functions that push and pop the genre's own positions, so that
// a walk over the rows leaves them where they were.
void TFicheListeGenre::ParcourirLignesPar(void (*acceder)(uint32_t ligne), void (*empiler)(), void (*depiler)(),
                                          uint32_t (*chercher)(std::string_view texte))
{
    AccederEtChercherPar(acceder, chercher);
    FListe->SurSauverPointeurs = [empiler](QObject*) { empiler(); };
    FListe->SurRestaurerPointeurs = [depiler](QObject*) { depiler(); };
}

// Like ParcourirLignesPar, but the position is held by a guard object kept in the list, with the
// handle of the rows, if any, pushed on top.
void TFicheListeGenre::ParcourirLignesSous(std::shared_ptr<void> (*garder)(), void (*acceder)(uint32_t ligne),
                                           void* (*lignes)(), uint32_t (*chercher)(std::string_view texte),
                                           std::string (*hint)(TQxSkinListe& liste, int32_t colonne, uint32_t ligne))
{
    AccederEtChercherPar(acceder, chercher);
    FListe->SurSauverPointeurs = [this, garder, lignes](QObject*) {
        // The guard is taken in one callback and released in another, so it lives in a member;
        // there is room for one, and the two calls must go in pairs.
        FGardeParcours = garder();
        if (void* h = lignes != nullptr ? lignes() : nullptr)
            XiEmpiler(h);
    };
    FListe->SurRestaurerPointeurs = [this, lignes](QObject*) {
        // Undone in the reverse order of the saving: the rows' handle first, then the guard.
        if (void* h = lignes != nullptr ? lignes() : nullptr)
            XiDepiler(h);
        FGardeParcours.reset();
    };
    FListe->SurAccederHint = [this, hint](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return hint(*FListe, static_cast<int32_t>(colonne), ligne);
    };
}

void TFicheListeGenre::MemoriserColonnesChangees()
{
    // Each change of width or order is written to the column table at once.
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) { MemoriserColonnes(); };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserColonnes(); };
}

void TFicheListeGenre::AfficherCompteurs()
{
    int32_t total = 0, affiches = 0, choisis = 0;
    Compteurs(total, affiches, choisis);
    // Shows the displayed count before the total, as in 12 / 340.
    FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
}

void TFicheListeGenre::TrierSurColonneChoisie(uint8_t& tri, uint8_t (*indice)(std::string_view nom),
                                              void (*trier)(uint8_t liste, bool attendre, bool actualiser))
{
    // The caller's stored sort is updated before the sort runs. A column that indice does not know
    // gives 0, which becomes sort 1.
    tri = std::max<uint8_t>(indice(FListe->ColonneDeTri(1)), 1);
    trier(0, true, true);
    FListe->Liste()->viewport()->update();
}

TFicheListeGenre::TFicheListeGenre(const TGenreFicheListe& genre, QWidget* parent)
    : TCustomFicheListe(parent), FGenre(genre)
{
}

// Builds the panel and the list inside it. The title bar is made only when the caller passes a
// place to receive it, and then sits in the list's panel, not in the window's.
void TListeFiche::ConstruireListe(QWidget* parent, const char* panel, const char* liste, bool plat,
                                  TQxSkinPanelTitre** titre)
{
    FPanelListe = new TQxSkinPanel(parent);
    FPanelListe->setObjectName(QString::fromLatin1(panel));
    if (plat) {
        FPanelListe->SetBevelInner(TBevelCut::bvNone);
        FPanelListe->SetBevelOuter(TBevelCut::bvNone);
    }
    if (titre != nullptr)
        *titre = new TQxSkinPanelTitre(FPanelListe);
    FListe = new TQxSkinListe(FPanelListe);
    FListe->setObjectName(QString::fromLatin1(liste));
}

void TListeFiche::DeclarerColonnesDuGenre(const TGenreFicheListe& genre)
{
    // The old columns go first, otherwise a second call would add the same ones again.
    FListe->SupprimerColonnes();
    DeclarerColonnesFicheListe(*FListe, genre);
}

void TListeFiche::RemplirLignes(int32_t lignes, int32_t remplissage)
{
    FListe->InitialiserLignes(lignes, remplissage, 0);
}

void TListeFiche::SuivreLigneCourante()
{
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        // With 2 fixed rows, grid row 2 becomes current row 1; a fixed row gives 0 or less.
        FLigneCourante = cellule.Y - FListe->Liste()->FixedRows() + 1;
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
}

// Translates the selected rows into element numbers, sorted and without duplicates. Rows giving 8,
// 3, 8 and 0 produce {3, 8}: several rows may belong to one element, and 0 stands for a row with
// none.
void TListeFiche::LireElementsSelectionnes(TQxSkinListe& liste, TListeCardinaux& selection,
                                           const TElementDeLigne& element)
{
    ReinitialiserListeCardinaux(selection);
    const int32_t n = NombreLignesALire(liste);
    for (int32_t i = 1; i <= n; ++i)
        if (const uint32_t e = element(liste.LigneSelectionnee(i)))
            AjouterDansListeTrieeSansDoublon(e, selection);
}

// A list without multiple selection counts for one row at most, even if the control reports more:
// 3 reported rows give 1, and none still gives 0.
int32_t TListeFiche::NombreLignesALire(TQxSkinListe& liste)
{
    const int32_t n = liste.NombreLignesSelectionnees();
    return n > 1 && (liste.Liste()->VokOptions() & AvecMultiSelec) == 0 ? 1 : n;
}

// The element of the first selected row, or 0 when nothing is selected.
uint32_t TListeFiche::ElementSelectionne(const TElementDeLigne& element) const
{
    return FListe->NombreLignesSelectionnees() > 0 ? element(FListe->LigneSelectionnee(1)) : 0;
}

// Replaces the marked rows by those of the given elements. An element without a row is skipped but
// remains in the caller's list, so it can be marked again when its row returns.
void TListeFiche::SelectionnerElements(TQxSkinListe& liste, const TListeCardinaux& selection,
                                       const TLigneDElement& ligneDElement)
{
    liste.ViderSelection();
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (const uint32_t ligne = ligneDElement(selection.Elements[i]))
            liste.SelectionnerLigne(ligne);
    liste.Liste()->viewport()->update();
}

void TFicheListeGenre::LireSelection(TListeCardinaux& selection)
{
    TQxSkinListe* liste = Liste();
    if (liste == nullptr || FGenre.ElementDeLigne == nullptr) {
        // The result is emptied even when the genre cannot translate its rows, so the caller never
        // keeps an older selection by mistake.
        ReinitialiserListeCardinaux(selection);
        return;
    }
    LireElementsSelectionnes(*liste, selection, FGenre.ElementDeLigne);
}

void TFicheListeGenre::EcrireSelection(const TListeCardinaux& selection)
{
    if (TQxSkinListe* liste = Liste(); liste != nullptr && FGenre.LigneDElement != nullptr)
        SelectionnerElements(*liste, selection, FGenre.LigneDElement);
}

void TFicheListeGenre::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    // Without a total from the genre, the base class does the counting.
    if (FGenre.NombreTotal == nullptr) {
        TCustomFicheListe::Compteurs(total, affiches, selectionnes);
        return;
    }
    total = static_cast<int32_t>(FGenre.NombreTotal());
    // A genre may show several rows per element, or rows that are no element; it then supplies its
    // own displayed count, otherwise the rows are counted.
    affiches = static_cast<int32_t>(FGenre.NombreAffiches != nullptr ? FGenre.NombreAffiches() : FGenre.NombreLignes());
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}

int32_t TFicheListeGenre::ElementsAffiches(std::vector<uint32_t>& elements)
{
    // A genre without this function leaves the answer to the base class; TousLesElements below
    // works the same way.
    if (FGenre.ElementsDesLignes == nullptr)
        return TCustomFicheListe::ElementsAffiches(elements);
    elements = FGenre.ElementsDesLignes();
    return static_cast<int32_t>(elements.size());
}

int32_t TFicheListeGenre::TousLesElements(std::vector<uint32_t>& elements)
{
    if (FGenre.TousLesElements == nullptr)
        return TCustomFicheListe::TousLesElements(elements);
    elements = FGenre.TousLesElements();
    return static_cast<int32_t>(elements.size());
}

// Builds the window panel as a child of this object, with the list's panel and the title inside
// it. Only this panel travels to the host and back, while the object itself stays where it is.
void TFicheListeGenre::ConstruirePanneaux(const TNomsFicheListe& noms, bool relief)
{
    setObjectName(QString::fromLatin1(noms.Fiche));
    FPanelFenetre = new TQxSkinPanel(this);
    FPanelFenetre->setObjectName(QString::fromLatin1(noms.Fenetre));
    if (!relief) {
        FPanelFenetre->SetBevelInner(TBevelCut::bvNone);
        FPanelFenetre->SetBevelOuter(TBevelCut::bvNone);
    }
    ConstruireListe(FPanelFenetre, noms.PanelListe, noms.Liste);
    FPanelTitre = new TQxSkinPanelTitre(FPanelFenetre);
    if (noms.Titre != nullptr)
        FPanelTitre->setObjectName(QString::fromLatin1(noms.Titre));
}

void TFicheListeGenre::MontrerDans(QWidget* hote, const std::string& titre)
{
    // Qt hides a widget when its parent changes, so the panel has to be shown after the move.
    if (hote != nullptr)
        FPanelFenetre->setParent(hote);
    FPanelTitre->SetCaption(QString::fromStdString(titre));
    FPanelFenetre->show();
}

void TFicheListeGenre::Reprendre()
{
    // The panel comes back under this object because Qt destroys children with their parent: left
    // in the host, it would go with it.
    FPanelFenetre->hide();
    FPanelFenetre->setParent(this);
}

// Places the title and returns the height it takes up, gap included: a title of 22 with a gap of 5
// gives 27. A title that is hidden or has been moved to another parent takes none.
int32_t TFicheListeGenre::DisposerTitre(int32_t ecart)
{
    if (FPanelTitre->isHidden() || FPanelTitre->parentWidget() != FPanelFenetre)
        return 0;
    FPanelTitre->setGeometry(0, 0, FPanelFenetre->width(), std::max(FPanelTitre->sizeHint().height(), 22));
    return FPanelTitre->height() + ecart;
}

void TFicheListeGenre::DisposerPanelListe(int32_t haut)
{
    // A list panel lent to another parent is laid out there, not here.
    if (FPanelListe->parentWidget() == FPanelFenetre)
        FPanelListe->setGeometry(0, haut, FPanelFenetre->width(), std::max(0, FPanelFenetre->height() - haut));
}

void TFicheListeGenre::DisposerListe(int32_t bas)
{
    const int32_t b = FPanelListe->BorderWidth();
    // For a panel of 300 by 200 with a border of 1 and a bottom gap of 2, the list gets 298 by
    // 196; sizes stop at 0 when the panel is too small.
    FListe->setGeometry(b, b, std::max(0, FPanelListe->width() - 2 * b),
                        std::max(0, FPanelListe->height() - 2 * b - bas));
}

// Turns each column of the descriptor into drawing and entry callbacks. Several of them keep a
// reference to g, so the descriptor must live as long as the list has these columns.
void DeclarerColonnesFicheListe(TQxSkinListe& liste, const TGenreFicheListe& g)
{
    for (const TColonneFicheListe& c : g.Colonnes) {
        // Copied because the callbacks run long after the loop has moved on to other columns.
        const uint8_t colonne = c.Colonne;
        if (g.Declaree != nullptr && !g.Declaree(colonne))
            continue;
        TRoutineDessinColonne cellule = [&g, colonne](TVokStringList* l, int32_t, int32_t ligne, QRect& r,
                                                      TListVokDrawState e) { g.DessinerCellule(l, colonne, ligne, r, e); };
        TRoutineDessinColonne creation;
        // Only one column carries the text of the creation row; the others receive an empty
        // callback.
        if (colonne == g.ColonneCreation)
            creation = [&g](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (g.DessinerCreation != nullptr)
                    g.DessinerCreation(l, r);
                else
                    DessinerCreationFicheListe(l, r);
            };
        TRoutineSaisieColonne saisie;
        // A column that cannot be typed in gets no entry callback.
        if (g.Saisissable(colonne))
            saisie = [&g, colonne](TVokStringList* l, int32_t col, int32_t ligne, TypeToucheDeValidation& f,
                                   bool& cont) { g.Saisir(l, colonne, col, ligne, f, cont); };
        TRoutineDessinColonne titre;
        // A genre with fixed titles supplies a key per column; otherwise the title comes from the
        // column table and follows its definitions.
        if (g.TitreFixe != nullptr)
            titre = [cle = g.TitreFixe(colonne)](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                DessinerTitreFixeFicheListe(l, cle, r);
            };
        else
            titre = [genreColonnes = g.GenreColonnes](TVokStringList* l, int32_t col, int32_t, QRect& r,
                                                      TListVokDrawState) {
                DessinerTitreFicheListe(l, genreColonnes, col, r);
            };
        liste.AjouterColonne(c.Nom, c.Largeur, titre, creation, cellule, saisie, TraduireCle(c.Conseil));
    }
}

void TFicheListeGenre::Remplir()
{
    // Uses isHidden, not isVisible: Integrer has already hidden the window panel, so isVisible
    // would be false and the list would stay hidden at the end.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    FListe->SupprimerColonnes();
    // Two rows must exist before both are fixed: the titles and the creation row.
    FListe->SetRowCount(2);
    FListe->Liste()->SetFixedRows(2);
    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    PreparerColonnes();
    const TGenreFicheListe& g = FGenre;
    DeclarerColonnesFicheListe(*FListe, g);
    // The content is filled in the stored sort order first; the number of rows read below depends
    // on it.
    g.RemplirLignes(g.Tri());
    AppliquerColonnes();
    TListeFiche::RemplirLignes(static_cast<int32_t>(g.NombreLignes()), 0);
    FListe->setVisible(visible);
}

// Puts the list into a host. The steps depend on each other: the options are settled before the
// columns are declared, the rows exist before the selection is marked, and the lower pane is shown
// last.
void TFicheListeGenre::Integrer(QWidget* hote, uint16_t drapeaux)
{
    if (FPanneauSousListe != nullptr)
        FPanneauSousListe->Preparer((drapeaux & 8u) != 0);
    AvantRemplissageIntegration(drapeaux);
    // Hidden while it fills, so that no half-built state is painted.
    FPanelFenetre->hide();
    Remplir();
    if (FPanneauSousListe != nullptr)
        FPanneauSousListe->Attacher();
    ApresRemplissageIntegration(drapeaux);
    MontrerDans(hote, TitreIntegration(drapeaux));
    if (FGenre.NombreLignes != nullptr)
        TListeFiche::RemplirLignes(static_cast<int32_t>(FGenre.NombreLignes()), 0);
    // Restored from the stored selection, since filling the rows has replaced the marks in the
    // control.
    EcrireSelection(InfosGenre(FGenre.GenreRessource).Selection);
    MettreAJourBoutonComposantes();
    // Comes after the selection because the pane enables its tabs according to the number of
    // selected rows.
    if (FPanneauSousListe != nullptr)
        FPanneauSousListe->Montrer();
    ApresIntegration();
}

// Releases the rows and the lower pane, then takes the panel back, but only if this genre is the
// one on display.
void TFicheListeGenre::Vider()
{
    ReprendreSiGenreCourant([this] {
        if (FGenre.LibererLignes != nullptr)
            FGenre.LibererLignes();
        if (FPanneauSousListe != nullptr)
            FPanneauSousListe->Vider();
        AvantReprise();
    });
}

void TFicheListeGenre::AppliquerColonnes()
{
    if (TableColonnes() == nullptr)
        return;
    AppliquerDefinitionsColonnes(*FListe, FGenre.GenreColonnes, OptionsColonne::Proposee | OptionsColonne::Affichee);
    // Runs after the definitions, because it asks which columns are now displayed.
    AffecterTriStocke();
}

void TFicheListeGenre::AffecterTriStocke()
{
    const std::string tri(NomColonneDIndice(FGenre.GenreColonnes, FGenre.Tri()));
    // If the stored sort column is not displayed, the mark goes to the genre's default column; the
    // stored sort itself is not changed.
    FListe->AffecterColonneDeTri(1, FListe->ColonneEstAffichee(tri) ? tri : std::string(FGenre.ColonneTriParDefaut));
}

// Fixes 2 rows with a creation row and 1 without. The row count is raised first so that it covers
// the fixed rows.
void TFicheListeGenre::DimensionnerLignesFixes()
{
    TVokStringList& l = *FListe->Liste();
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows((l.VokOptions() & AvecCreation) != 0 ? 2 : 1);
}

// Does nothing when another genre is on display. The content is released before the panel returns;
// an empty function means there is nothing to release.
void TFicheListeGenre::ReprendreSiGenreCourant(const std::function<void()>& liberer)
{
    if (GenreCourant() != FGenre.GenreRessource)
        return;
    if (liberer)
        liberer();
    Reprendre();
}

// Switches modification and creation only; deletion and multiple selection keep their state. The
// fixed rows are not adjusted here, which is the work of DimensionnerLignesFixes.
void TFicheListeGenre::AutoriserSaisie(bool saisie)
{
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(saisie ? l.VokOptions() | AvecModification | AvecCreation
                           : l.VokOptions() & ~(AvecModification | AvecCreation));
}

bool TFicheListeGenre::ContexteSaisieDesStructures() const
{
    const uint8_t contexte = ContexteColonnes();
    return contexte == 2 || contexte == 3 || contexte == 5 || contexte == 6;
}

void TFicheListeGenre::MontrerDeploiement(bool deploye, const char* masquer, const char* afficher)
{
    // The hint names what the next click will do: hide when the part is open, show when it is
    // closed.
    FListe->AffecterConseilBoutonDeploiement(TexteTraduit(deploye ? masquer : afficher));
    // The scroll bar or its button may not exist, and then only the hint changes.
    if (TQxAscenseurVListe* v = FListe->AscenseurV(); v != nullptr && v->BoutonDeploiement != nullptr)
        v->BoutonDeploiement->AffecterEnfonce(deploye);
}

void TFicheListeGenre::MontrerModeStatistique(uint8_t genreRessource)
{
    // The mode is a user preference per genre, read again at each call, so the list and its button
    // follow BasculerModeStatistiqueListes.
    const bool stat = PreferencesUtilisateur().ListesStatistiquesParGenre[genreRessource];
    FListe->SetEstStatistique(stat);
    FListe->AffecterConseilBoutonStat(TexteTraduit(stat ? "EcranPriAffichageStat" : "EcranPriAffichageCaract"));
}

// The preference is flipped before the column table is rebuilt, so that the rebuild can take it
// into account; the list on display then applies its columns, and the displays are refreshed last.
void BasculerModeStatistiqueListes(uint8_t genreRessource)
{
    bool& mode = PreferencesUtilisateur().ListesStatistiquesParGenre[genreRessource];
    mode = !mode;
    ConstruireTableColonnes();
    // An optional hook, called only when one is set.
    if (const auto& modes = CrochetsDesColonnes().AppliquerModesStatistiques)
        modes();
    // Genre 0 means that no list is on display.
    if (const uint8_t genre = GenreCourant())
        InfosGenre(genre).Affichage->AppliquerColonnes();
    ActualiserAffichages(true, false, false, 0);
}

std::string TFicheListeGenre::ColonneDuTitreClique(Qt::MouseButton bouton, int32_t x, int32_t y) const
{
    if (bouton != Qt::LeftButton)
        return {};
    const TListCoord cellule = FListe->Liste()->CelluleAuPoint(x, y);
    // Row 0 alone holds the titles, so a click on the creation row or on data gives an empty name,
    // as does any button but the left one.
    return cellule.Y == 0 ? FListe->NomColonneVisible(cellule.X + 1) : std::string();
}

void TFicheListeGenre::PersonnaliserColonnes()
{
    // The callback goes through the virtual AppliquerColonnes, so a derived list applies its
    // columns in its own way.
    PersonnaliserColonnesListe(*FListe, FGenre.GenreColonnes, [this] { AppliquerColonnes(); });
}

void TFicheListeGenre::MemoriserColonnes()
{
    MemoriserDefinitionsColonnes(*FListe, FGenre.GenreColonnes);
}

void TFicheListeGenre::MemoriserLargeurColonne(int32_t colonne)
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    const std::string nom = FListe->NomColonne(colonne);
    // The search below moves the shared column table; the guard puts it back for whoever was
    // reading it.
    XiPositionGuard garde(table);
    if (nom.empty() || !ChercherDefinitionColonne(ContexteColonnes(), FGenre.GenreColonnes, nom))
        return;
    // Only the width of the current class is replaced; the widths kept for other display sizes
    // stay.
    table->Largeurs[IndiceLargeurCourante()] = static_cast<uint32_t>(FListe->LargeurColonneNommee(nom));
    XiModifier(table);
}

// Stores the position of every column that has a definition, not just the moved one, because
// moving one column shifts its neighbours.
void TFicheListeGenre::MemoriserPositionsColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    for (int32_t i = 1; i <= FListe->NombreColonnes(); ++i) {
        const std::string nom = FListe->NomColonne(i);
        // A column without a definition has no record to update; going on would write into another
        // column's.
        if (!ChercherDefinitionColonne(ContexteColonnes(), FGenre.GenreColonnes, nom))
            continue;
        table->Position = static_cast<uint32_t>(FListe->PositionColonneNommee(nom));
        XiModifier(table);
    }
}

// Walks rows through a simple rank, with element telling whether a rank holds something: 0 ends
// the walk. Saving keeps a single rank, so nested walks are not supported by it.
void TFicheListeGenre::ParcourirLignesParRang(std::function<uint32_t(int32_t ligne)> element)
{
    FListe->SurSauverPointeurs = [this](QObject*) { FRangGarde = FRangParcouru; };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FRangParcouru = FRangGarde; };
    FListe->SurAccederAuPremier = [this, element](QObject*, TListCoord cellule) {
        FRangParcouru = cellule.Y;
        return element(FRangParcouru) != 0;
    };
    // The rank advances before it is tested, so each call looks at the next row.
    FListe->SurAvancer = [this, element](QObject*, TListCoord) { return element(++FRangParcouru) != 0; };
}

// Prepares a list for entry, or for reading alone in consultation mode, where creation, deletion
// and modification are all off and the creation row disappears.
void TFicheListeGenre::PreparerListeEditee(const std::function<void()>& declarer)
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    TVokStringList& l = *FListe->Liste();
    const bool consultation = cadre::ModeConsultation();
    l.SetVokOptions(consultation ? 0 : AvecCreation | AvecSuppression | AvecModification);
    // One row more than the fixed ones is kept in both cases: 3 rows with 2 fixed for entry, 2
    // rows with 1 fixed in consultation.
    l.SetRowCount(std::max(l.RowCount(), consultation ? 2 : 3));
    l.SetFixedRows(consultation ? 1 : 2);
    declarer();
    FListe->setVisible(visible);
}

// Sizes the columns, then gives the panel the rectangle, then lays out its inside, which reads the
// panel's new size. A reversed rectangle gives a size of 0.
void TFicheListeGenre::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, FGenre.GenreColonnes, rectangle, tailles, nullptr);
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                               std::max(0, rectangle.Bas - rectangle.Haut));
    Disposer();
}

// Stores the rows selected on screen and marks them again.
TypeInfosListe& TFicheListeGenre::ReprendreSelection()
{
    TypeInfosListe& infos = InfosGenre(FGenre.GenreRessource);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    // In refresh mode the awaited selection is left alone, because ActualiserLignes marks its rows
    // from it.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    return infos;
}

void TFicheListeGenre::ActualiserLignes()
{
    TypeInfosListe& infos = InfosGenre(FGenre.GenreRessource);
    if (!ModeActualisation) {
        // Read before the refill, while the marked rows still match the content.
        LireSelection(infos.Selection);
        FGenre.RemplirLignes(FGenre.Tri());
        TListeFiche::RemplirLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2);
        EcrireSelection(infos.Selection);
    } else {
        // In refresh mode the content is updated, not filled again, and the awaited selection is
        // marked in place of the one on screen.
        FGenre.MettreAJourLignes();
        TListeFiche::RemplirLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2);
        EcrireSelection(infos.ASelectionner);
    }
    // The rows are now current, so a rebuild put off earlier is no longer due.
    FAReconstruire = false;
}

// ---- The pane of unplaced courses and students -------------------------------------------------------------

CrochetsFenetreListeGroupes& CrochetsDeLaFenetreListeGroupes()
{
    // One set of hooks for the whole program, made at the first call. Each hook may be empty and
    // is tested before use.
    static CrochetsFenetreListeGroupes crochets;
    return crochets;
}

namespace panneau_cours_eleves {

bool GrilleAbsenceClasse()
{
    const auto& f = CrochetsDeLaFenetreListeGroupes().GrilleAbsenceClasseAffichee;
    // A hook that is not set counts as no such grid on display.
    return f && f();
}

} // namespace panneau_cours_eleves

// Builds the pane hidden, with both tabs. The window, title and list belong to the caller and must
// outlive this object, which keeps only pointers to them.
TPanneauCoursEtEleves::TPanneauCoursEtEleves(TQxSkinPanel* fenetre, TQxSkinPanelTitre* titre,
                                             TQxSkinPanel* panelListe, TQxSkinListe* liste,
                                             const TReglagesPanneauCoursEtEleves& reglages)
    : FFenetre(fenetre), FTitre(titre), FPanelListe(panelListe), FListe(liste), FReglages(reglages)
{
    FPanel = new TQxSkinPanel(fenetre);
    FPanel->setObjectName(QStringLiteral("PanelCoursNonPlace"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FPage = new TQxbsSkinPageControlPopup(FPanel);
    FPage->setObjectName(QStringLiteral("PageCoursNonPlaces"));
    FOngletCours = new TQxbsSkinTabSheet();
    FOngletCours->setObjectName(QStringLiteral("TabCoursNonPlaces"));
    FOngletEleves = new TQxbsSkinTabSheet();
    FOngletEleves->setObjectName(QStringLiteral("TabEleve"));
    FPage->AjouterPage(FOngletCours, TexteTraduit("FicCrsNPCoursNonPlaces"));
    FPage->AjouterPage(FOngletEleves, TexteTraduit("FicListeClasseAfficherEleves"));
    FPage->ApresChargement();
    if (FReglages.ElevesAuDepart) {
        // The starting tab is set silently: it is not a user's choice and must not count as one.
        FPage->blockSignals(true);
        FPage->setCurrentWidget(FOngletEleves);
        FPage->blockSignals(false);
        FPageCourante = FPage->currentIndex();
    }
    FPanel->hide();
    QObject::connect(FPage, &QTabWidget::currentChanged, FPage, [this](int) {
        // With the students first, a change of tab passes through PageChangee, which can refuse
        // it; otherwise it takes effect directly.
        if (FReglages.ElevesAuDepart)
            PageChangee();
        else
            AffichageChange();
    });
    FPage->SurDeploiement = [this](QObject*) { AffichageChange(); };
}

TPanneauCoursEtEleves::~TPanneauCoursEtEleves()
{
    // The students and the unplaced courses are guests in the tabs, so they are taken out when the
    // pane goes.
    if (FElevesMontres)
        if (const auto& r = CrochetsDeLaFenetreListeGroupes().RetirerElevesDeOnglet)
            r();
    if (FCoursNonPlaces && CoursNonPlacesAttache())
        DetacherCoursNonPlaces();
}

// The students' tab needs a grid to act on, either the timetable or the class absence grid, and
// student management switched on.
bool TPanneauCoursEtEleves::ElevesAffichables()
{
    return (GrilleZoomAffichee() || panneau_cours_eleves::GrilleAbsenceClasse()) && GestionElevesActive();
}

bool& TPanneauCoursEtEleves::ElevesDeploye()
{
    // Shared by all panes and kept until the program ends, so a new pane opens as the last one was
    // left; CoursDeploye works the same way.
    static bool deploye = false;
    return deploye;
}

bool& TPanneauCoursEtEleves::CoursDeploye()
{
    static bool deploye = false;
    return deploye;
}

void TPanneauCoursEtEleves::Attacher()
{
    if (!FCoursNonPlaces)
        return;
    AttacherCoursNonPlaces(FOngletCours);
    if (TFicheCrsNonPlaces* f = FicheCoursNonPlaces()) {
        // Filling the courses changes their number, which decides whether the tab is enabled and
        // unfolded, so the layout is done again.
        f->ApresRemplissage = [this](TFicheCrsNonPlaces&) { Disposer(); };
        if (FReglages.SignalerPlusieursRessources)
            f->PlusieursRessources = [this] { return FListe->NombreLignesSelectionnees() > 1; };
    }
    // Blocked because the change of tab would run AffichageChange, which would overwrite the
    // remembered state being restored here.
    FPage->blockSignals(true);
    FPage->setCurrentWidget(ElevesDeploye() ? FOngletEleves : FOngletCours);
    FPage->blockSignals(false);
    if (FReglages.ElevesAuDepart)
        FPageCourante = FPage->currentIndex();
}

void TPanneauCoursEtEleves::Montrer()
{
    if (FCoursNonPlaces)
        AffichageChange();
    // Needed on its own when there are no unplaced courses, as AffichageChange is then not called.
    Disposer();
}

void TPanneauCoursEtEleves::Vider()
{
    if (FElevesMontres) {
        if (const auto& r = CrochetsDeLaFenetreListeGroupes().RetirerElevesDeOnglet)
            r();
        // Both flags are cleared, so a second call or the destructor finds nothing left to
        // withdraw.
        FElevesMontres = false;
    }
    if (FCoursNonPlaces && CoursNonPlacesAttache())
        DetacherCoursNonPlaces();
    FCoursNonPlaces = false;
}

void TPanneauCoursEtEleves::SelectionChangee()
{
    // The students follow the list's selection only if the settings ask for it and they are on
    // display.
    if (FReglages.ElevesSuiventLaSelection && FElevesMontres)
        if (const auto& e = CrochetsDeLaFenetreListeGroupes().ActualiserElevesDeOnglet)
            e();
}

int32_t TPanneauCoursEtEleves::NombreCoursNonPlaces() const
{
    const TFicheCrsNonPlaces* f = FicheCoursNonPlaces();
    // Without the courses' window, or when this pane does not hold it, the number is 0.
    return f != nullptr && FCoursNonPlaces ? static_cast<int32_t>(f->CoursListes.size()) : 0;
}

void TPanneauCoursEtEleves::Legender(int32_t nombre)
{
    const int32_t cours = FPage->indexOf(FOngletCours);
    // The count goes on the courses' tab when it is visible. Otherwise the students' tab gets its
    // plain label, if the settings allow it.
    if (cours >= 0 && FPage->isTabVisible(cours))
        LegenderOngletCoursNonPlaces(*FPage, cours, nombre);
    else if (!FReglages.LegenderOngletEleves)
        return;
    else if (const int32_t eleve = FPage->indexOf(FOngletEleves); eleve >= 0 && FPage->isTabVisible(eleve))
        FPage->setTabText(eleve, TexteTraduit("FicListeClasseAfficherEleves"));
    if (FPage->BoutonDeploiement != nullptr)
        FPage->BoutonDeploiement->setEnabled(FPage->currentWidget() != nullptr && FPage->currentWidget()->isEnabled());
}

// Lays out title, list and pane, and decides which tabs are visible, enabled and unfolded from the
// grid on display, the selection and the number of courses.
void TPanneauCoursEtEleves::Disposer()
{
    // Changing the tabs below can send signals that lead back here; the flag stops this, and
    // AffichageChange tests it too.
    if (FDisposition)
        return;
    FDisposition = true;
    const int32_t w = FFenetre->width(), hauteur = FFenetre->height();
    int32_t haut = 0;
    if (!FTitre->isHidden()) {
        FTitre->setGeometry(0, 0, w, std::max(FTitre->sizeHint().height(), 22));
        haut = FTitre->height() + 6;
    }
    const int32_t n = NombreCoursNonPlaces();
    const int32_t ongletCours = FPage->indexOf(FOngletCours), ongletEleve = FPage->indexOf(FOngletEleves);
    bool visible = false;
    const bool selection = FListe->NombreLignesSelectionnees() > 0;
    const bool eleves = ElevesAffichables();
    if (GrilleZoomAffichee()) {
        // The courses' tab is offered only while the grid has a single pane.
        const bool cours = FCoursNonPlaces && GrilleAUnSeulVolet();
        FPage->setTabVisible(ongletEleve, eleves);
        FPage->setTabVisible(ongletCours, cours);
        visible = eleves || cours;
        // With 4 courses and a grid of several panes, CoursSurUnSeulVolet makes this false;
        // without that setting, visible students are enough to make it true.
        const bool coursActif = (FReglages.CoursSurUnSeulVolet ? cours : visible) && n > 0;
        FPage->setTabEnabled(ongletEleve, eleves && selection);
        FPage->setTabEnabled(ongletCours, visible && coursActif);
        // The page stays usable as long as one of its tabs has something to offer.
        FPage->setEnabled((eleves && selection) || coursActif);
    } else if (panneau_cours_eleves::GrilleAbsenceClasse()) {
        FPage->setTabVisible(ongletEleve, eleves);
        FPage->setTabVisible(ongletCours, false);
        FPage->setTabEnabled(ongletCours, false);
        visible = eleves;
        FPage->setTabEnabled(ongletEleve, eleves && selection);
        FPage->setEnabled(eleves && selection);
    }
    FPage->setVisible(visible);
    FPanel->setVisible(visible);
    const int32_t b = FFenetre->BorderWidth();
    if (!visible) {
        // Without the pane the list takes the full height, within the border or up to the edges
        // depending on the setting.
        if (FReglages.ListeDansLaBordure)
            FPanelListe->setGeometry(b, haut, std::max(0, w - 2 * b), std::max(0, hauteur - haut - b));
        else
            FPanelListe->setGeometry(0, haut, w, std::max(0, hauteur - haut));
    } else {
        Legender(n);
        const bool surCours = FPage->currentWidget() == FOngletCours;
        // Each tab has its own remembered state. The courses' tab also needs at least one course,
        // so it folds when empty while the remembered choice is left as it was.
        const bool deployer = (ElevesDeploye() && !surCours) || (CoursDeploye() && n > 0 && surCours);
        // The page is asked to change only when its state differs, unless the settings want it
        // folded again at each layout.
        if (FPage->Deploye != deployer || (FReglages.ReplierAChaqueDisposition && !deployer))
            FPage->Deployer(deployer);
        const int32_t p = deployer ? std::max(FPage->HauteurNecessaire(), 150) : FPage->HauteurRepliee();
        // With a window 600 high, a title taking 28 and an unfolded page of 150, the list panel
        // gets 600 - 28 - 150 - 20 = 402 and the pane 170.
        FPanelListe->setGeometry(b, haut, std::max(0, w - 2 * b), std::max(0, hauteur - haut - p - 20));
        // Qt's bottom() is one less than top plus height, so adding 1 places the pane right under
        // the list.
        FPanel->setGeometry(b, FPanelListe->geometry().bottom() + 1, std::max(0, w - 2 * b), p + 20);
        FPage->setGeometry(2, 10, std::max(0, FPanel->width() - 4), FPanel->height() - 10);
    }
    const int32_t bl = FPanelListe->BorderWidth();
    FListe->setGeometry(bl, bl, std::max(0, FPanelListe->width() - 2 * bl),
                        std::max(0, FPanelListe->height() - 2 * bl - 4));
    FDisposition = false;
}

// Accepts or refuses a change of tab. FPageCourante holds the last accepted tab, which tells
// whether the user is coming from the students.
void TPanneauCoursEtEleves::PageChangee()
{
    // The unplaced courses' tab cannot be entered while it is disabled: back to the students.
    if (FPage->currentWidget() == FOngletCours && !FPage->isTabEnabled(FPage->indexOf(FOngletCours)) &&
        FPageCourante == FPage->indexOf(FOngletEleves)) {
        // Going back is silent, otherwise it would call this method again.
        FPage->blockSignals(true);
        FPage->setCurrentWidget(FOngletEleves);
        FPage->blockSignals(false);
        return;
    }
    FPageCourante = FPage->currentIndex();
    AffichageChange();
}

void TPanneauCoursEtEleves::AffichageChange()
{
    // Changes made by Disposer itself are not the user's and must not be remembered.
    if (FDisposition)
        return;
    if (FPage->currentWidget() == FOngletCours) {
        // Moving to the courses forgets that the students were unfolded, while being on the
        // students' tab leaves the courses' state alone. Attacher chooses its tab from this.
        ElevesDeploye() = false;
        CoursDeploye() = FPage->Deploye;
    } else
        ElevesDeploye() = FPage->Deploye;
    MontrerOuRetirerEleves();
    Disposer();
}

// Puts the students into their tab when it is unfolded, visible and current, and takes them out
// otherwise. FElevesMontres keeps the two hooks in pairs, however often this runs.
void TPanneauCoursEtEleves::MontrerOuRetirerEleves()
{
    const CrochetsFenetreListeGroupes& k = CrochetsDeLaFenetreListeGroupes();
    const bool montrer = ElevesDeploye() && FPage->isVisible() && FPage->currentWidget() == FOngletEleves;
    // Without the hook the flag stays false, so no withdrawal follows later.
    if (montrer && !FElevesMontres && k.MontrerElevesDansOnglet) {
        k.MontrerElevesDansOnglet(FOngletEleves, 1);
        FElevesMontres = true;
    } else if (!montrer && FElevesMontres) {
        if (k.RetirerElevesDeOnglet)
            k.RetirerElevesDeOnglet();
        FElevesMontres = false;
    }
}
