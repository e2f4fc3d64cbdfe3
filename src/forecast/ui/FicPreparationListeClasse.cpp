/*
 * Shows the classes under their levels for the preparation, with creation, entry, deletion,
 * sorting and the recovery of forecast classes. The constructor wires the list's events to the
 * methods below; Integrer then fills the list, places it in a host and restores the selection, and
 * Actualiser refreshes it later. Grid rows are turned into positions in ContenuListeClasses to
 * find the class or level they stand for. A selection goes from the list into InfosGenre, from
 * which TransmettreSelection derives the current resource before refreshing the other display,
 * while NiveauPreparation follows the current row. The recovery panel's visibility must be settled
 * before the layout runs, since the layout reads it.
 */
#include "forecast/ui/FicPreparationListeClasse.h"

#include "forecast/preparation/RecupererClassesPrev.h"
#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "model/records/Calendriers.h"
#include "settings/InfosBase.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_preparation_liste_classe {

constexpr uint8_t GenreClasses = 3;
// The preparation workgroup's context of the column definitions.
constexpr uint8_t ContextePreparation = 2;
// The extracted classes under their levels.
constexpr uint16_t OptionsContenu = OptionsListeClasses::Extraites | OptionsListeClasses::Niveaux;

// AppliquerColonnes refers to ColClasseCalendrier and ColClasseEff by these names, so a name
// changed here must change there too.
constexpr TColonneFicheListe Colonnes[] = {
    {"ColClasseNom", 92, "FicPreparationListeClasseHintNom", ColonneClasse::Nom},
    {"ColClasseEff", 42, "FicPreparationListeClasseHintEffectif", ColonneClasse::Eff},
    {"ColClasseNiv", 42, "FicPreparationListeClasseHintNiveau", ColonneClasse::Niv},
    {"ColClasseMEF", 42, "FicPreparationListeClasseHintMEF", ColonneClasse::MEF},
    {"ColClasseCalendrier", 42, "FicPreparationListeClasseHintDecoupage", ColonneClasse::Calendrier},
};

// The class kind of the class lists, with the preparation's own columns, cells and entries. Built on first
// use: the shared descriptor is another library's.
const TGenreFicheListe& Genre()
{
    static const TGenreFicheListe genre = [] {
        // Works on a copy: what is not replaced below keeps the shared descriptor's value, and the
        // shared descriptor itself is not altered.
        TGenreFicheListe g = GenreFicheClasses<OptionsContenu>;
        g.Colonnes = Colonnes;
        g.DessinerCellule = [](TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, uint8_t etat) {
            // The column number chooses the routine, which then receives 0 as its grid column
            // whatever the column's place. A column without a routine draws nothing.
            if (const TRoutineDessinColonne cellule = RoutineCelluleClasse(colonne))
                cellule(liste, 0, ligne, rect, static_cast<TListVokDrawState>(etat));
        };
        g.Saisir = [](TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                      TypeToucheDeValidation& finale, bool& continuer) {
            if (const TRoutineSaisieColonne saisie = RoutineSaisieClasse(colonne))
                saisie(liste, colonneGrille, ligne, finale, continuer);
        };
        // Asks the same lookup as Saisir, so a column is offered for entry exactly when there is a
        // routine to carry it out.
        g.Saisissable = [](uint8_t colonne) { return static_cast<bool>(RoutineSaisieClasse(colonne)); };
        g.ColonneCreation = ColonneClasse::Nom;
        return g;
    }();
    return genre;
}

bool EnConsultation() { return cadre::ModeConsultation(); }

// Positions count from 1. With two fixed rows, grid row 2 gives 1 and row 5 gives 4; rows 0 and 1
// both give 0, the maximum being taken while the value is still signed so that it cannot wrap to a
// huge position.
uint32_t LigneDeDonnees(const TVokCustomList* liste, int32_t ligne)
{
    return static_cast<uint32_t>(std::max(ligne - liste->FixedRows() + 1, 0));
}

// A column allowed, shown and sortable, or none of them, in the current context.
void OffrirColonne(const char* nom, bool offerte)
{
    ModifierDrapeauColonne(GenreListeColonnes::Classes, nom, offerte,
                           OptionsColonne::Proposee | OptionsColonne::Affichee | OptionsColonne::Triable);
}

} // namespace fic_preparation_liste_classe
namespace fplc = fic_preparation_liste_classe;

TFichePreparationListeClasse::TFichePreparationListeClasse(QWidget* parent)
    : TCustomFicheListeClasses(fplc::Genre(), parent)
{
    ConstruirePanneaux({"FichePreparationListeClasse", "PanelPreparationFenetreClassesPre",
                        "PanelPreparationListeClassePre", "ListePreparationClasses", "PanelTitrePreparationClasses"});
    FPanelRecuperation = PanneauSansBord(FPanelFenetre, "PanelRecuperationClassesPrevPre");
    FBtnRecupereClassesPrev = BoutonPrevision(FPanelRecuperation, "BtnRecupereClassesPrev",
                                              TexteTraduit("FicPreparationListeClasseRecupererClassesPrev"),
                                              [this] { BtnRecupereClassesPrevClick(); });
    FBtnRecupereClassesPrev->setEnabled(!fplc::EnConsultation());
    FLabelDerniereRecup = ControleNomme<QLabel>(FPanelRecuperation, "LabelDerniereRecuperation");
    // Label and panel start hidden; MettreAJourRecuperation decides on both once the window is
    // integrated or refreshed.
    FLabelDerniereRecup->hide();
    FPanelRecuperation->hide();

    FTitre = TraduireCle("FicPreparationListeClasseClasses");
    FTitreLong = FTitre;
    TVokStringList& l = *FListe->Liste();
    l.LibelleCreationCourt = TraduireCle("FicListeClasseNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeClasseNouveauLong");

    BrancherListeClasses();
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !fplc::EnConsultation() && CreationClasseAutorisee(); };
    FListe->SurRequeteModification = [this](QObject*, TListCoord cellule) {
        return ListePreparationClassesSurRequeteModification(cellule.Y);
    };
    FListe->SurRequeteSuppression = [this](QObject*, TListCoord) { return ListePreparationClassesSurRequeteSuppression(); };
    FListe->SurRequeteSelection = [this](QObject*, TListCoord cellule) {
        // The request carries only the cell, so the keyboard is read at that moment: Shift or
        // Control held means rows are being added to the selection.
        const Qt::KeyboardModifiers touches = QGuiApplication::keyboardModifiers();
        return ListePreparationClassesSurRequeteSelection(
            cellule.Y, (touches & (Qt::ShiftModifier | Qt::ControlModifier)) != 0);
    };
    FListe->SurSelection = [this](QObject*) { ListePreparationClassesSurSelection(); };
    FListe->SurSuppression = [this](QObject*) {
        // An action under way in the list counts as a keyboard deletion. The cursor is tested
        // against the open grids only otherwise, so a keyboard deletion does not depend on where
        // the mouse happens to be.
        const bool clavier = FListe->Liste()->ActionEnCours();
        ListePreparationClassesSurSuppression(clavier, !clavier && CurseurSurUneGrilleOuverte());
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        // Sort events raised while FApplicationColonnes is set are ignored; otherwise they would
        // overwrite the stored sort and sort the classes again.
        if (FApplicationColonnes)
            return;
        // An index below the name column's is raised to it, so the stored sort is never a column
        // before the name.
        EtatTriListes().TriClasses = std::max<uint8_t>(IndiceColonneClasses(FListe->ColonneDeTri(1)), ColonneClasse::Nom);
        TrierListeClasses(0, true, true);
        FListe->Liste()->viewport()->update();
    };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        // The guard lives until the lambda returns and so covers the whole call that builds the
        // text.
        GardePointeursClasses garde;
        return InfoFantomeClasses();
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionClasses(liste, cellule, touche, suivant); };
    FListe->SurTerminerEdition = [this](TVokCustomList*) {
        TerminerEditionClasses();
        FListe->Liste()->viewport()->update();
    };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) {
        MemoriserDefinitionsColonnes(*FListe, GenreListeColonnes::Classes);
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) {
        MemoriserDefinitionsColonnes(*FListe, GenreListeColonnes::Classes);
    };
    FPanelFenetre->OnPreResize = [this](QObject*) { PanelPreparationFenetreClassesPreResize(); };
    FPanelFenetre->hide();
}

TFichePreparationListeClasse::~TFichePreparationListeClasse() = default;

// The base fills the list first; the sort cursors, heading rows and options set afterwards adapt
// its result to this window.
void TFichePreparationListeClasse::Remplir()
{
    TFicheListeGenre::Remplir();
    // No sort cursor: the rows stand under their levels.
    FListe->SetNombreTris(0);
    TVokStringList& l = *FListe->Liste();
    // The row count is raised before two rows are fixed: a list with no line would otherwise have
    // fewer rows than headings.
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows(2);
    // Consultation takes away creation, entry and deletion and leaves the other options. The
    // request handlers test the mode again for themselves.
    l.SetVokOptions(fplc::EnConsultation() ? (l.VokOptions() & ~(AvecCreation | AvecModification | AvecSuppression))
                                           : l.VokOptions());
}

// The flags are changed before the base applies the columns, so that it sees the new ones. The
// calendar column is offered from two calendars up. The Eff column is withdrawn outside the
// preparation context and left as it stands within it. Without a column table, or with another
// kind current, nothing is changed first.
void TFichePreparationListeClasse::AppliquerColonnes()
{
    if (TableColonnes() != nullptr && GenreCourant() == fplc::GenreClasses) {
        fplc::OffrirColonne("ColClasseCalendrier", NombreCalendriers() > 1);
        if (ContexteColonnes() != fplc::ContextePreparation)
            fplc::OffrirColonne("ColClasseEff", false);
    }
    TCustomFicheListeClasses::AppliquerColonnes();
}

// The window stays hidden while it is filled, then MontrerDans places it. The selection is written
// once the rows are set, and the layout comes last because it depends on whether the recovery
// panel and its label are hidden.
void TFichePreparationListeClasse::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    Remplir();
    FPanelTitre->show();
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesClasses(ContenuListeClasses)), 0, 0);
    EcrireSelection(InfosGenre(fplc::GenreClasses).Selection);
    MettreAJourRecuperation();
    PanelPreparationFenetreClassesPreResize();
}

// The rows are renewed before the selection is passed on, since TransmettreSelection looks up the
// current row in them. The layout closes the sequence because the recovery panel may have appeared
// or gone.
void TFichePreparationListeClasse::Actualiser(bool etapePropre)
{
    ActualiserLignes();
    TransmettreSelection(etapePropre);
    MettreAJourRecuperation();
    PanelPreparationFenetreClassesPreResize();
}

void TFichePreparationListeClasse::Vider()
{
    // With another kind current, the class content is neither freed nor the list taken up again.
    if (GenreCourant() != fplc::GenreClasses)
        return;
    LibererContenuListeClasses(ContenuListeClasses);
    Reprendre();
}

void TFichePreparationListeClasse::Disposer()
{
    PanelPreparationFenetreClassesPreResize();
}

// Sets visibility and text without moving anything: the caller must run the layout when the panel
// or the label may have changed state.
void TFichePreparationListeClasse::MettreAJourRecuperation()
{
    FPanelRecuperation->setVisible(ModeCalculStructure() == ModeCalculStructurePrev::ClassesPrev);
    FBtnRecupereClassesPrev->setEnabled(!fplc::EnConsultation());
    const double date = InfosBase().ConfigurationStructure.DateDerniereRecuperation;
    // A date of 0 means no recovery has a date to show: the label is emptied and hidden, and the
    // layout then gives it no room.
    if (date > 0) {
        FLabelDerniereRecup->setText(QString::fromStdString(
            TraduireCleFormat("FicPreparationListeClasseDerniereRecup", {DateToStr(date), FormatDateTime("t", date)})));
        FLabelDerniereRecup->show();
    } else {
        FLabelDerniereRecup->clear();
        FLabelDerniereRecup->hide();
    }
}

// Stacks the title, the list and the recovery panel, the list taking what is left. With a 24 pixel
// button and a 16 pixel label the panel needs 29 + 21 = 50 pixels: in a window 300 high it starts
// at 250, with the button at 5 and the label at 34 inside it.
void TFichePreparationListeClasse::PanelPreparationFenetreClassesPreResize()
{
    // Changing geometry can raise another resize event; the flag stops a second pass from starting
    // inside the first.
    if (FDisposition)
        return;
    FDisposition = true;
    const int32_t w = FPanelFenetre->width(), h = FPanelFenetre->height();
    const int32_t haut = DisposerTitre(5);
    int32_t bas = 0;
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false while
    // a parent is hidden, and the panel would then get no room.
    if (!FPanelRecuperation->isHidden()) {
        const int32_t hBouton = std::max(FBtnRecupereClassesPrev->sizeHint().height(), 24);
        bas = hBouton + 5;
        const int32_t hLabel = std::max(FLabelDerniereRecup->sizeHint().height(), 16);
        if (!FLabelDerniereRecup->isHidden())
            bas += hLabel + 5;
        // In a window too low for everything, the panel stops under the title instead of covering
        // it.
        FPanelRecuperation->setGeometry(0, std::max(haut, h - bas), w, bas);
        FBtnRecupereClassesPrev->setGeometry(0, 5, w, hBouton);
        FLabelDerniereRecup->setGeometry(0, 5 + hBouton + 5, w, hLabel);
    }
    // The list panel is placed here only while it belongs to this window; under another parent
    // these coordinates would have no meaning.
    if (FPanelListe->parentWidget() == FPanelFenetre)
        FPanelListe->setGeometry(0, haut, w, std::max(0, h - haut - bas));
    DisposerListe(4);
    FDisposition = false;
}

void TFichePreparationListeClasse::BtnRecupereClassesPrevClick()
{
    if (fplc::EnConsultation())
        return;
    // Read before the recovery, because MettreAJourRecuperation may show the label: the layout is
    // run again only when the label was hidden until then and may now need room.
    const bool labelCache = FLabelDerniereRecup->isHidden();
    // When the recovery answers false, the selection and the displays stay as they were.
    if (!RecupererClassesPrevisionnelles())
        return;
    // Every class was replaced: the selection names only classes gone, and the service display beside must
    // drop the class it showed, so the selection goes and the display is told.
    TypeInfosListe& infos = InfosGenre(fplc::GenreClasses);
    // The list's own selection and both stored lists are emptied together; a number left in
    // ASelectionner would still be used by TransmettreSelection when Selection is empty.
    FListe->ViderSelection();
    ReinitialiserListeCardinaux(infos.Selection);
    ReinitialiserListeCardinaux(infos.ASelectionner);
    ActualiserAffichages(true, false, true, 0);
    MettreAJourRecuperation();
    if (labelCache)
        PanelPreparationFenetreClassesPreResize();
}

// A row with no line in the content is refused. With a class of level 2 current and selected, a
// Control click on a row of level 3 is refused, while a plain click there is accepted, since it
// starts a new selection.
bool TFichePreparationListeClasse::ListePreparationClassesSurRequeteSelection(int32_t ligne, bool ajout) const
{
    LigneListeClasses l{};
    if (!LigneClasseALaPosition(ContenuListeClasses, fplc::LigneDeDonnees(FListe->Liste(), ligne), l))
        return false;
    // Several rows are chosen within one level only.
    if (ajout && InfosGenre(fplc::GenreClasses).Selection.Nombre > 0)
        return l.Niveau == NiveauPreparation;
    return true;
}

// Only class rows accept an entry; the level rows between them, and positions without a line, do
// not.
bool TFichePreparationListeClasse::ListePreparationClassesSurRequeteModification(int32_t ligne) const
{
    if (fplc::EnConsultation())
        return false;
    LigneListeClasses l{};
    return LigneClasseALaPosition(ContenuListeClasses, fplc::LigneDeDonnees(FListe->Liste(), ligne), l) &&
           l.Sorte == SorteLigneClasse::Classe;
}

// The answer depends on the stored selection, not on the row under the cursor.
bool TFichePreparationListeClasse::ListePreparationClassesSurRequeteSuppression() const
{
    return !fplc::EnConsultation() && InfosGenre(fplc::GenreClasses).Selection.Nombre > 0;
}

void TFichePreparationListeClasse::ListePreparationClassesSurSelection()
{
    TypeInfosListe& infos = InfosGenre(fplc::GenreClasses);
    LireSelection(infos.Selection);
    // Copied here whatever the mode, because TransmettreSelection leaves ASelectionner alone while
    // ModeActualisation is set.
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    TransmettreSelection(true);
}

// A keyboard deletion goes ahead wherever the mouse is. Without the keyboard, the classes are
// deleted only if they were not dropped on a grid.
void TFichePreparationListeClasse::ListePreparationClassesSurSuppression(bool clavier, bool deposeeSurGrille)
{
    // Rows dropped on an open timetable grid are shown there, never deleted.
    if (fplc::EnConsultation() || (!clavier && deposeeSurGrille))
        return;
    SupprimerClassesSelectionnees();
}

// Brings the stored selection, the preparation's level and the current resource into line with the
// list, then refreshes the current display if asked. The order matters: that display must find the
// shared values already up to date.
void TFichePreparationListeClasse::TransmettreSelection(bool actualiser)
{
    TypeInfosListe& infos = InfosGenre(fplc::GenreClasses);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    // During a refresh ASelectionner keeps its former content, which serves below when the list
    // gives no selected row.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // The current row's level is the preparation's.
    const int32_t courante = FListe->Liste()->Courant().Y;
    LigneListeClasses l{};
    // When the current row matches no line, the preparation keeps its former level.
    if (LigneClasseALaPosition(ContenuListeClasses, fplc::LigneDeDonnees(FListe->Liste(), courante), l))
        NiveauPreparation = l.Niveau;
    if (infos.Selection.Nombre > 0 || infos.ASelectionner.Nombre > 0) {
        // The first selected class counts, or failing that the first one in ASelectionner; the
        // test above ensures that one of the two lists has an element.
        const uint32_t c = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        uint32_t ressource = 0, derniere = 0;
        uint8_t genre = 0, dernierGenre = 0;
        // Of the two pairs LocaliserElement fills, the last resource and its kind become current,
        // not the first. If the element is not found, the current resource stays unchanged.
        if (LocaliserElement(c, ressource, genre, derniere, dernierGenre))
            RessourceCourante() = {derniere, dernierGenre};
    }
    if (actualiser)
        if (const auto& a = CrochetsDesAffichages().ActualiserAffichageCourant)
            a(1);
}

void InscrireFichePreparationListeClasse()
{
    VOK_UNITE_INSCRITE();
    // What is registered is a way to create the window, not a window: each call builds a new one
    // and hands its ownership to the caller.
    InscrireClasseAffichage("TFichePreparationListeClasse", [] { return std::make_unique<TFichePreparationListeClasse>(); });
}
