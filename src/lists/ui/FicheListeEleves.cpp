/*
 * Builds the student list, wires its control's callbacks and keeps rows, filter and selection in
 * step. A choice in either combo stores the filter, extracts the students again and reaches
 * Reconstruire, which refills the rows and then publishes the selection through SelectionChangee.
 * The selection lives in InfosGenre, outside the window, so it outlasts a refill of the rows. The
 * student table has one current record that row access moves, which is why code walking the rows
 * first puts a position guard on it.
 */
#include "lists/ui/FicheListeEleves.h"

#include "lists/ElevesEtLiens.h"
#include "lists/LignesListe.h"
#include "lists/WinAffEleve.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/WinAffFamille.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/FicLstSelectionEleves.h"
#include "lists/ui/MenusTitresListes.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/records/Eleves.h"
#include "model/records/Familles.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "settings/GenresFamilles.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>

#include <algorithm>
#include <string_view>

namespace fiche_liste_eleves {

// The index of this list's selections in InfosGenre; Vider also compares it with the genre on
// display.
constexpr uint8_t GenreElevesFle = 4;
// The one column context in which students can be typed; AvantRemplissageIntegration turns entry
// off in the others.
constexpr uint8_t ContexteDonnees = 3;

namespace C = ColonneEleve;

// The shared record of the student table: its fields are those of the student last reached, for
// instance by AccederLigneEleve.
TEleve* EleveFle() { return cadre::Article<TEleve>(TableEleve); }

// The current student lacks the value of the column: where the keyboard entry of a column stops.
bool ValeurManquanteFle(uint8_t colonne, uint32_t famille)
{
    // The caller has already checked that the record is not null and has moved it to the row in
    // question.
    const TEleve* e = EleveFle();
    switch (colonne) {
    case C::Nom: return NomEleveCourant().empty();
    case C::Prenom: return PrenomEleveCourant().empty();
    case C::Naissance: return e->Date <= 0;
    case C::Classe: return !EleveCourantAUneClasse();
    // With no family on display (0) nothing counts as missing, so an entry in that column runs to
    // its end.
    case C::Famille: return famille != 0 && SousFamilleDeRessource(famille, NumeroEleveCourant()) == 0;
    // A missing regime has two forms: the number 0, or the number of the regime that has no label.
    // The exit regime below follows the same rule.
    case C::Regime: return e->Regime == 0 || e->Regime == RegimeSansLibelle();
    case C::RegimeSortie: return e->RegimeSortie == 0 || e->RegimeSortie == RegimeSortieSansCode();
    // Other columns are never reported as missing, so an entry started there finds no further row
    // and ends.
    default: return false;
    }
}

// After a validated cell, sends the entry down the same column to the next student who lacks that
// value, skipping the rows already filled in. The result in suivant is a displacement from the
// current cell, not an absolute position.
void ContinuerEditionFle(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche, TListCoord& suivant)
{
    auto* l = dynamic_cast<TVokStringList*>(liste);
    if (l == nullptr)
        return;
    // The creation row is the last of the fixed rows, just above the first student.
    if ((l->VokOptions() & AvecCreation) != 0 && cellule.Y == l->FixedRows() - 1) {
        suivant = DecalageParDefaut(touche, true); // the creation row keeps the list's own rule
        return;
    }
    const uint32_t lignes = NombreLignesEleves();
    const int32_t fixes = l->FixedRows();
    const uint8_t colonne = IndiceColonneEleves(l->NomColonneVisible(cellule.X + 1));
    const uint32_t famille = FamilleAfficheeColonne(ContexteCourantColonnes(), GenreElevesFle);
    // Grid rows count from 0 and include the fixed ones, student rows count from 1: with 2 fixed
    // rows, grid row 4 is student row 3.
    uint32_t position = static_cast<uint32_t>(std::max(cellule.Y - fixes + 1, 0));
    if (EleveFle() != nullptr && LignesEleves != nullptr) {
        // The search moves both the student record and the row table; the two guards hold their
        // positions so that the validated student is still current afterwards.
        XiPositionGuard garde(EleveFle());
        XiPositionGuard gardeLignes(LignesEleves);
        // The increment comes before the test, so the search starts below the edited row, and it
        // does not wrap round to the top.
        while (++position <= lignes)
            if (AccederLigneEleve(position) && ValeurManquanteFle(colonne, famille)) {
                // With 2 fixed rows, an edit on grid row 4 and the next gap at student row 7, this
                // gives 7 - 1 + 2 - 4 = 4, that is grid row 8.
                suivant = {0, static_cast<int32_t>(position) - 1 + fixes - cellule.Y};
                return;
            }
    }
    // No such row: past the last one, the entry ends.
    suivant = {0, static_cast<int32_t>(lignes) + fixes - cellule.Y};
}

bool EnConsultationFle() { return cadre::ModeConsultation(); }

} // namespace fiche_liste_eleves
namespace fle = fiche_liste_eleves;

// Tries panes 1 to 4 in order and stops at the first visible one under the pointer. It works from
// the stored selection and does not read the list again; a false result lets the caller go on with
// the deletion.
bool DeposerElevesSurGrille()
{
    TFicheAffGrilleZoom* grille = FicheAffGrilleZoom();
    const TypeInfosListe& infos = InfosGenre(fle::GenreElevesFle);
    // An empty selection is turned away here because its first element is read below.
    if (grille == nullptr || infos.Selection.Nombre == 0)
        return false;
    const QPoint ecran = QCursor::pos();
    for (int32_t i = 1; i <= 4; ++i) {
        TGrilleZoomAvecLabel* v = grille->Grille(i);
        if (v == nullptr || !v->isVisible() || !v->rect().contains(v->mapFromGlobal(ecran)))
            continue;
        // The pane is set to students before it receives the number, which is a student's.
        v->FixerTypeGrille(TypeGrille::Eleve);
        v->AfficherRessource(infos.Selection.Elements[0]);
        return true;
    }
    return false;
}

TFicheListeEleves::TFicheListeEleves(QWidget* parent) : TCustomFicheListeEleves(parent)
{
    // The names go in the order form, window panel, list panel, list, title.
    ConstruirePanneaux(
        {"FicheListeEleves", "PanelFenetreEleves", "PanelListeEleves", "ListeEleves", "PanelTitreEleves"});
    FTitreListe = PanneauPlat(FPanelFenetre, QStringLiteral("TitreListeEleves"));
    FComboGenre = new TQxbsSkinComboBox(FTitreListe);
    FComboGenre->setObjectName(QStringLiteral("ComboBoxGenreRessource"));
    FComboRessources = new TQxbsSkinComboBox(FTitreListe);
    FComboRessources->setObjectName(QStringLiteral("ComboBoxRessources"));
    FComboRessources->AutoListSize = true;
    // The keyboard goes from the filter to the list, as they stand.
    QWidget::setTabOrder(FComboGenre, FComboRessources);
    QWidget::setTabOrder(FComboRessources, FListe);

    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    PreparerListeEleves();
    FListe->SetAvecBoutonCle(true);
    FListe->AffecterConseilBoutonCle(TexteTraduit("FicListeEleveHintPersonnaliserCol"));
    FTitreLong = TraduireCle("FicListeEleveTitreLong");
    FTitre = TraduireCle("WinConstEleves");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));

    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !fle::EnConsultationFle(); };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !fle::EnConsultationFle(); };
    // Deletion shares the rule of modification; this copies the function, so the line above has to
    // come first.
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    FListe->SurSelection = [this](QObject*) { ListeElevesSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeElevesSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges changes) { ListeElevesSurTrierColonnes(changes); };
    // Decides whether a cell gets a hint. The guard is needed because reading the row moves the
    // shared student record.
    FListe->SurAutoriserHint = [this](QObject*, uint32_t ligne, const TypeNomColonne& nom) {
        const uint8_t colonne = IndiceColonneEleves(nom);
        TEleve* e = fle::EleveFle();
        if (e == nullptr)
            return false;
        XiPositionGuard garde(e);
        if (!AccederLigneEleve(ligne))
            return false;
        // A student who left the school: the hint says when, even when the name fits.
        if (colonne == ColonneEleve::Nom && e->DateSortieEtablissement > 0 && e->DateSortieEtablissement < Today())
            return true;
        const int32_t texte = QFontMetrics(FListe->font()).horizontalAdvance(
            QString::fromStdString(HintColonneEleve(colonne)));
        // The hint appears once the text plus 4 pixels no longer fits: in a column of 100 pixels a
        // text of 97 gets one, a text of 96 does not.
        return FListe->LargeurColonneNommee(nom) < texte + 4;
    };
    // Names the first selected student only, however many rows are selected.
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        const TListeCardinaux& s = InfosGenre(fle::GenreElevesFle).Selection;
        TEleve* e = fle::EleveFle();
        if (e == nullptr || s.Nombre == 0)
            return std::string();
        return SurArticleLu(e, s.Elements[0], std::string(), [] { return NomAffichageEleveCourant(); });
    };
    FListe->SurContinuerEdition = fle::ContinuerEditionFle;
    FListe->SurTerminerEdition = [this](TVokCustomList*) {
        // A rebuild put off during the entry takes the place of the sort: it refills the rows in
        // sorted order and publishes the selection itself.
        if (FAReconstruire) {
            Reconstruire(true);
            return;
        }
        TEtatTriListes& e = EtatTriListes();
        uint8_t demande = 6;
        TrierListeEleves(demande, e.TriEleves1, e.TriEleves2);
        FListe->Liste()->update();
        SelectionChangee();
    };
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        if (cadre::Handle(TableEleve) == nullptr)
            return;
        AfficherCompteurs();
    };
    // Both layout callbacks go through MemoriserDisposition, not straight to MemoriserColonnes,
    // because they may also come while stored columns are being applied.
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) { MemoriserDisposition(); };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserDisposition(); };
    FListe->OnBoutonCleClick = [this](QObject*) { SButtonEditerColonnesElevesClick(); };
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListeElevesMouseDown(bouton, x, y);
    };
    // Qt sends activated only for a choice made by the user, so an index set from code does not
    // start the filter again.
    QObject::connect(FComboGenre, &QComboBox::activated, FComboGenre, [this](int) { ComboBoxGenreRessourceChange(); });
    QObject::connect(FComboRessources, &QComboBox::activated, FComboRessources, [this](int) { ComboBoxRessourcesChange(); });
    FPanelFenetre->OnPreResize = [this](QObject*) { PanelFenetreElevesPreResize(); };
    // The panel stays hidden until integration puts it in a host and shows it.
    FPanelFenetre->hide();
}

TFicheListeEleves::~TFicheListeEleves() = default;

// ---- Columns

void TFicheListeEleves::DeclarerColonnes() { DeclarerColonnesEleves(*FListe, VueEleves::Donnees); }

// Sets up the columns only; the student rows are filled by Reconstruire. The columns must be
// declared before AppliquerColonnes can apply their stored definitions to them.
void TFicheListeEleves::Remplir()
{
    const bool visible = CacherListe(*FListe);
    DimensionnerLignesFixes();
    DeclarerColonnes();
    // Two sort keys, matching TriEleves1 and TriEleves2.
    FListe->SetNombreTris(2);
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeEleves::PoserColonnes(bool trier)
{
    if (TableColonnes() == nullptr)
        return;
    const bool visible = CacherListe(*FListe);
    AppliquerColonnesEtTris(trier);
    FListe->setVisible(visible);
}

void TFicheListeEleves::AppliquerColonnes() { PoserColonnes(true); }

void TFicheListeEleves::MemoriserDisposition()
{
    // Without this test, a width change reported halfway through applying the stored layout would
    // overwrite that layout with a partial one.
    if (!FApplicationColonnes)
        MemoriserColonnes();
}

void TFicheListeEleves::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    TFicheListeGenre::DimensionnerColonnes(tailles, rectangle);
    AnnoncerInfosListe(*FListe);
}

// Stacks title, filter and list from top to bottom, each height giving the next one's start.
// DisposerTitre returns 0 for a hidden title, and the filter then moves up to the edge.
void TFicheListeEleves::PanelFenetreElevesPreResize()
{
    const int32_t largeur = FPanelFenetre->width();
    int32_t haut = DisposerTitre(5);
    const int32_t hauteurCombo = std::max(FComboGenre->sizeHint().height(), 20);
    FTitreListe->setGeometry(0, haut, largeur, hauteurCombo + 4);
    // The genre combo as wide as its longest line; the resources take the rest, at most 200 pixels.
    int32_t largeurGenre = 60;
    for (int32_t i = 0; i < FComboGenre->count(); ++i)
        largeurGenre = std::max(largeurGenre, QFontMetrics(FComboGenre->font()).horizontalAdvance(FComboGenre->itemText(i)) + 30);
    FComboGenre->setGeometry(2, 2, largeurGenre, hauteurCombo);
    const int32_t gauche = FComboGenre->x() + FComboGenre->width() + 3;
    // With a genre combo of 100 pixels the left edge is 105: a panel of 300 leaves 192, one of 400
    // would leave 292 and is cut to 200, and a very narrow one gives 0 instead of a negative
    // width.
    FComboRessources->setGeometry(gauche, 2, std::clamp(largeur - gauche - 3, 0, 200), hauteurCombo);
    DisposerPanelListe(FTitreListe->y() + FTitreListe->height() + 3);
    DisposerListe(2);
}

// ---- Filter

void TFicheListeEleves::RemplirRessourcesFiltre()
{
    // Emptying and refilling the combo changes its index several times; none of this is a user's
    // choice, so the signals are held back.
    const QSignalBlocker bloque(FComboRessources);
    FComboRessources->Vider();
    if (GenreFiltreEleves() == 0)
        return; // no filter: the extraction stands as the commands left it
    for (const std::string& t : LignesRessourcesFiltreEleves().Textes)
        FComboRessources->addItem(QString::fromStdString(t));
    // A stored index beyond the end falls on the last line; with an empty combo the result is -1,
    // no choice.
    FComboRessources->setCurrentIndex(std::min(RessourceFiltreEleves(), FComboRessources->count() - 1));
}

// Genres count from 1 because 0 means no filter: the first line, index 0, is genre 1. The resource
// goes back to 0, since the old index belonged to another genre's lines, and the combo is refilled
// before ComboBoxRessourcesChange reads it.
void TFicheListeEleves::ComboBoxGenreRessourceChange()
{
    FixerGenreFiltreEleves(static_cast<uint8_t>(FComboGenre->currentIndex() + 1));
    FixerRessourceFiltreEleves(0);
    RemplirRessourcesFiltre();
    ComboBoxRessourcesChange();
}

void TFicheListeEleves::ComboBoxRessourcesChange()
{
    // An empty resource combo has index -1: the extraction is then left as it is.
    if (GenreFiltreEleves() == 0 || FComboRessources->currentIndex() < 0)
        return;
    FixerRessourceFiltreEleves(FComboRessources->currentIndex());
    AppliquerFiltreEleves();
    Actualiser(true);
}

// ---- Life in a display

void TFicheListeEleves::AvantRemplissageIntegration(uint16_t)
{
    // Students are typed in the timetable data only.
    const bool editable = ContexteColonnes() == fle::ContexteDonnees;
    FListe->Liste()->Editable = editable;
    // This also adds or removes the creation row's option, which Remplir reads later to choose
    // between 1 and 2 fixed rows, so it has to run before the filling.
    AutoriserSaisie(editable);
    AjusterColonnesOptionsEleves(GenreCourant());
    {
        const QSignalBlocker bloque(FComboGenre);
        FComboGenre->Vider();
        for (const std::string& t : GenresFiltreEleves())
            FComboGenre->addItem(QString::fromStdString(t));
        // With no filter the genre is 0 and the index -1, which leaves the combo without a choice.
        FComboGenre->setCurrentIndex(static_cast<int32_t>(GenreFiltreEleves()) - 1);
    }
    RemplirRessourcesFiltre();
}

void TFicheListeEleves::Actualiser(bool etapePropre)
{
    if (fle::EleveFle() == nullptr)
        return;
    // While the rebuild is put off the rows stay as they are; the end of the entry does the work
    // if FAReconstruire is set.
    if (!ReporterReconstruction())
        Reconstruire(etapePropre);
}

void TFicheListeEleves::Reconstruire(bool etapePropre)
{
    // The stored filter can differ from what the combos show; the stored one wins, and the combos
    // are realigned with their signals blocked.
    if (FComboGenre->currentIndex() != static_cast<int32_t>(GenreFiltreEleves()) - 1) {
        const QSignalBlocker bloque(FComboGenre);
        FComboGenre->setCurrentIndex(static_cast<int32_t>(GenreFiltreEleves()) - 1);
        if (GenreFiltreEleves() != 0)
            FixerRessourceFiltreEleves(0);
        RemplirRessourcesFiltre();
    }
    // The resource combo is compared only after its possible refill above, then the students are
    // extracted again before any row is read.
    if (GenreFiltreEleves() != 0 && FComboRessources->currentIndex() != RessourceFiltreEleves()) {
        {
            const QSignalBlocker bloque(FComboRessources);
            FComboRessources->setCurrentIndex(RessourceFiltreEleves());
        }
        AppliquerFiltreEleves();
    }
    TypeInfosListe& infos = InfosGenre(fle::GenreElevesFle);
    // In refresh mode the selection is taken from the list now, while its rows still match the
    // content; otherwise the stored one is used.
    if (ModeActualisation && LignesEleves != nullptr)
        LireSelection(infos.Selection);
    // The columns first: the rows are filled once, with the keys of the sort columns they settle.
    PoserColonnes(false);
    const TEtatTriListes& e = EtatTriListes();
    RemplirContenuEleves(e.TriEleves1, e.TriEleves2);
    // The selection is written only after the rows exist, because it marks rows.
    FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesEleves()), 2, 0);
    EcrireSelection(infos.Selection);
    FAReconstruire = false;
    AnnoncerInfosListe(*FListe);
    if (etapePropre)
        SelectionChangee();
}

void TFicheListeEleves::Vider()
{
    // When another genre is on display, its panel and content are left alone.
    if (GenreCourant() != fle::GenreElevesFle)
        return;
    Reprendre();
    {
        const QSignalBlocker bloque(FComboRessources);
        FComboRessources->Vider();
    }
    LibererContenuEleves();
}

// ---- Handlers

void TFicheListeEleves::SelectionChangee()
{
    // Publishes the selection: stores it, makes its first student current, copies that student to
    // the creation row and refreshes the other displays.
    TypeInfosListe& infos = InfosGenre(fle::GenreElevesFle);
    LireSelection(infos.Selection);
    if (ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    uint32_t courant = 0;
    // The real selection comes before the awaited one: {12, 30} gives 12, an empty selection with
    // 7 awaited gives 7, and both empty give 0.
    if (infos.ASelectionner.Nombre > 0 || infos.Selection.Nombre > 0)
        courant = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
    // A stored number may belong to a student deleted since, so existence is checked before making
    // it current.
    if (courant != 0 && EleveExiste(courant)) {
        RendreEleveCourant(courant);
        CopierEleveEnCreation(courant);
    } else {
        courant = 0;
        ReinitialiserEleveEnCreation();
    }
    FixerEleveCourantDesListes(courant);
    ActualiserAffichages(false, false, false, 1);
}

void TFicheListeEleves::ListeElevesSurSelection()
{
    SelectionChangee();
}

void TFicheListeEleves::ListeElevesSurSuppression()
{
    // Rows dragged onto a shown timetable pane are shown there, never deleted.
    if (FListe->Liste()->SuppressionGlissee() && DeposerElevesSurGrille())
        return;
    // Tested after the drop, so showing a student on a pane still works in consultation mode.
    if (fle::EnConsultationFle())
        return;
    TypeInfosListe& infos = InfosGenre(fle::GenreElevesFle);
    LireSelection(infos.Selection);
    // On a false result neither the rows nor the stored selection is touched.
    if (!SupprimerElevesSelectionnes(infos.Selection))
        return;
    // The students still there stay selected.
    TListeCardinaux restants;
    // This list is initialised and released by hand; the copy into the stored selection has to
    // come between the two.
    InitialiserListeCardinaux(restants);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i)
        if (EleveExiste(infos.Selection.Elements[i]))
            AjouterDansListeTrieeSansDoublon(infos.Selection.Elements[i], restants);
    CopierListeCardinaux(restants, infos.Selection);
    LibererListeCardinaux(restants);
    // The control marks rows by position, and after the rebuild the same positions may hold other
    // students.
    FListe->ViderSelection();
    Actualiser(true);
}

void TFicheListeEleves::ListeElevesSurTrierColonnes(TypeTrisChanges changes) { TrierSurColonnes(changes); }

void TFicheListeEleves::ListeElevesMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    const std::string nom = ColonneDuTitreClique(bouton, x, y);
    // Only the title of the family column opens a menu; a click elsewhere gives an empty name.
    if (nom.empty() || nom != NomColonneDIndice(GenreListeColonnes::Eleves, ColonneEleve::Famille))
        return;
    // The open entry is closed before the menu, whose choice can change what the column shows.
    TerminerSaisieEnCours(false);
    OuvrirMenuTitreListe(*FListe, nom, true, GenreFamille::Eleve);
}

void TFicheListeEleves::SButtonEditerColonnesElevesClick()
{
    // An entry still open ends first; the chooser waits for the next click.
    if (TerminerSaisieEnCours(false))
        return;
    PersonnaliserColonnes();
}

void InscrireFicheListeEleves()
{
    // The factory builds a new, hidden list each time it is called.
    InscrireClasseAffichage("TFicheListeEleves", [] { return std::make_unique<TFicheListeEleves>(); });
}
