/*
 * Shows the list of TResponsable records, with a class filter in its title banner and two sort
 * ranks. Choosing a class extracts the matching records, refills the shared ContenuResponsables
 * and calls Actualiser, which rebuilds the rows and puts the selection back. Selection changes go
 * through SelectionResponsablesChangee, which works on the shared record InfosGenre(17) and can
 * refresh the current display. The filter and the sort live outside the window, so a new window
 * takes them up again.
 */
#include "lists/ui/FicheListeResponsables.h"

#include "lists/WinAffResponsable.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/Ficcolon.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/records/Classes.h"
#include "model/records/Responsables.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fiche_liste_responsables {

constexpr uint8_t GenreResponsables = 17;

// Its callers below use it as a test: a null record means there is nothing to count or to sort.
TResponsable* RespListe() { return cadre::Article<TResponsable>(TableResponsable); }


} // namespace fiche_liste_responsables
namespace flr = fiche_liste_responsables;

// Works on the shared record instead of a given window, so infos.Affichage must be set before the
// call.
void SelectionResponsablesChangee(bool notifier)
{
    TypeInfosListe& infos = InfosGenre(flr::GenreResponsables);
    infos.Affichage->LireSelection(infos.Selection);
    infos.Affichage->EcrireSelection(infos.Selection);
    // During a refresh in place ASelectionner holds what Actualiser has just written to the list,
    // so it must not be replaced here.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // The second selection wins when it has elements: with 5 in ASelectionner and 8, 9 in
    // Selection, 5 is located; with ASelectionner empty, 8 is.
    const TListeCardinaux& source = infos.ASelectionner.Nombre > 0 ? infos.ASelectionner : infos.Selection;
    if (source.Nombre > 0) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        infos.Affichage->LocaliserElement(source.Elements[0], r1, g1, r2, g2);
    }
    if (notifier)
        if (const auto& a = CrochetsDesAffichages().ActualiserAffichageCourant)
            a(0);
}

TFicheListeResponsables::TFicheListeResponsables(QWidget* parent) : TCustomFicheListeResponsables(parent)
{
    ConstruirePanneaux({"FicheListeResponsables", "PanelFenetreResponsables", "PanelListeResponsables",
                        "ListeResponsables", "PanelTitreResponsables"});
    // The label and the combo box are children of the banner, which deletes them; the fields only
    // refer to them.
    FLabelClasse = new QLabel(FPanelTitre);
    FLabelClasse->setObjectName(QStringLiteral("LabelClasse"));
    FLabelClasse->setText(TexteTraduit("WinConstClasses"));
    FComboClasse = new TQxbsSkinComboBox(FPanelTitre);
    FComboClasse->setObjectName(QStringLiteral("ComboClasse"));
    FComboClasse->resize(150, 19);

    FListe->SetAvecBoutonCle(true);
    FListe->AffecterConseilBoutonCle(TexteTraduit("FicListeResponsableHintPersonnaliserListe"));
    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    FListe->Liste()->SetFixedRows(1);
    FTitreLong = TraduireCle("FicListeResponsableTitreLong");
    FTitre = TraduireCle("FicListeResponsableTitre");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    // The filter keeps its class for the program's run.
    if (ClasseFiltreResponsables == 0)
        ClasseFiltreResponsables = ClasseSansNom();
    // Filled after the panels exist and after the kept class has been given a value, since the
    // filling compares each class with it.
    RemplirFiltreClasses();
    // The activated signal comes from the user's choice and not from setCurrentIndex, so choosing
    // the kept class by code starts no extraction.
    QObject::connect(FComboClasse, &QComboBox::activated, FComboClasse, [this](int item) { ComboClasseChange(item); });

    // Saves and restores work as a stack on the shared content, so each save needs its restore.
    FListe->SurSauverPointeurs = [](QObject*) { EmpilerPositionsResponsables(ContenuResponsables); };
    FListe->SurRestaurerPointeurs = [](QObject*) { DepilerPositionsResponsables(ContenuResponsables); };
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        AccederLigneResponsable(ContenuResponsables,
                                static_cast<uint32_t>(std::max(cellule.Y - FListe->Liste()->FixedRows() + 1, 1)));
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) { return TexteFantomeResponsables(); };
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        if (!BaseChargee(0) || flr::RespListe() == nullptr)
            return;
        AfficherCompteurs();
    };
    FListe->SurParseur = [](QObject*, const std::string& texte) {
        return static_cast<int32_t>(ChercherLigneResponsable(ContenuResponsables, texte));
    };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    FListe->SurSelection = [this](QObject*) { ApresSelectionResponsables(); };
    FListe->SurSuppression = [this](QObject*) {
        // An action in progress in the list counts as a keyboard deletion, and the pointer's place
        // is then not looked at. Otherwise the pointer decides whether the rows were dropped on an
        // open grid.
        const bool clavier = FListe->Liste()->ActionEnCours();
        ListeResponsablesSurSuppression(clavier, !clavier && CurseurSurUneGrilleOuverte());
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeResponsablesSurTrierColonnes(); };
    FListe->SurContinuerEdition = ContinuerEditionResponsables;
    FListe->SurTerminerEdition = TerminerEditionResponsables;
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return HintListeResponsables(*FListe, static_cast<int32_t>(colonne), ligne);
    };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) {
        MemoriserDefinitionsColonnes(*FListe, GenreListeColonnes::Responsables);
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) {
        MemoriserDefinitionsColonnes(*FListe, GenreListeColonnes::Responsables);
    };
    FListe->OnMouseUp = [](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) { LibererCurseur(); };
    FListe->OnBoutonCleClick = [this](QObject*) { PersonnaliserColonnes(); };
    FPanelFenetre->hide();
}

TFicheListeResponsables::~TFicheListeResponsables() = default;

void TFicheListeResponsables::RemplirFiltreClasses()
{
    // clear and the first addItem change the current item; the blocker keeps these signals in
    // until the method returns.
    const QSignalBlocker bloque(FComboClasse);
    FComboClasse->clear();
    const uint32_t placeholder = ClasseSansNom();
    // The first item added becomes current by itself: the kept class is chosen once the items are in.
    FComboClasse->addItem(TexteTraduit("FicListeResponsableToutes"), QVariant::fromValue<uint>(placeholder));
    // Index 0 is the entry for all classes, so it stays chosen when the kept class is not among
    // the items.
    int32_t choisi = 0;
    if (cadre::Handle(TableClasse) != nullptr) {
        for (uint32_t classe : cadre::NumerosDansIndex(TableClasse, 3)) {
            const std::string nom = NomClasse(classe);
            if (nom.empty() || classe == placeholder)
                continue;
            FComboClasse->addItem(QString::fromStdString(nom), QVariant::fromValue<uint>(classe));
            // The item has just been added, so it is the last one: the entry for all classes plus
            // three classes make a count of 4, and the third class has index 3.
            if (classe == ClasseFiltreResponsables && ClasseFiltreResponsables != placeholder)
                choisi = FComboClasse->count() - 1;
        }
    }
    FComboClasse->setCurrentIndex(choisi);
}

void TFicheListeResponsables::ComboClasseChange(int32_t item)
{
    if (item < 0 || item >= FComboClasse->count())
        return;
    // The class number travels in the item's data; the position would not do, since classes
    // without a name are left out.
    const uint32_t classe = FComboClasse->itemData(item).toUInt();
    ClasseFiltreResponsables = classe;
    if (classe == ClasseSansNom())
        ExtraireResponsables(0);
    else
        ExtraireResponsablesDeClasse(classe);
    // The rows follow the new extraction.
    const TEtatTriListes& e = EtatTriListes();
    // The extraction alone does not change the rows: the content is read again with both sort
    // ranks, and Actualiser then shows it and notifies the display.
    RemplirContenuListeResponsables(ContenuResponsables, e.TriResponsables1, e.TriResponsables2,
                                    FiltreResponsables::Extraits);
    Actualiser(true);
}

void TFicheListeResponsables::Remplir()
{
    const bool visible = CacherPourRedeclarer(*FListe);
    FListe->SupprimerColonnes();
    const auto& colonnes = ColonnesResponsables();
    // Entry 0 is not a column. The same index c picks the drawing and entry routines, so the
    // table's order must match the numbering those routines expect.
    for (uint8_t c = 1; c < colonnes.size(); ++c)
        FListe->AjouterColonne(std::string(colonnes[c].Nom), colonnes[c].LargeurDeclaree, RoutineTitreResponsables(),
                               nullptr, RoutineCelluleResponsable(c),
                               colonnes[c].Saisie ? RoutineSaisieResponsable(c) : nullptr, std::string());
    FListe->SetNombreTris(2);
    FListe->AffecterLibelleTri(1, TexteTraduit("WinConstTri1"));
    FListe->AffecterLibelleTri(2, TexteTraduit("WinConstTri2"));
    FGenre.RemplirLignes(FGenre.Tri());
    AppliquerColonnes();
    FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 0, 0);
    FListe->setVisible(visible);
}

void TFicheListeResponsables::AppliquerColonnes()
{
    if (TableColonnes() == nullptr)
        return;
    const bool visible = CacherListe(*FListe);
    // Raised before the two sort columns are set below, as ListeResponsablesSurTrierColonnes would
    // otherwise store a half-applied sort and sort the rows again.
    FApplicationColonnes = true;
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Responsables);
    const TEtatTriListes& e = EtatTriListes();
    FListe->AffecterColonneDeTri(1, std::string(NomColonneDIndice(GenreListeColonnes::Responsables, e.TriResponsables1)));
    FListe->AffecterColonneDeTri(2, std::string(NomColonneDIndice(GenreListeColonnes::Responsables, e.TriResponsables2)));
    FApplicationColonnes = false;
    FListe->setVisible(visible);
}

void TFicheListeResponsables::Disposer() { PanelFenetreResponsablesPreResize(); }

void TFicheListeResponsables::PanelFenetreResponsablesPreResize()
{
    int32_t haut = 0;
    // Asks whether the banner itself was hidden. isVisible would also be false while the window
    // around it is hidden, and the space for the banner would be lost.
    if (!FPanelTitre->isHidden()) {
        FPanelTitre->setGeometry(0, 0, FPanelFenetre->width(), std::max(FPanelTitre->sizeHint().height(), 22));
        // A banner 22 high puts the list panel at 27; with the banner hidden it starts at 0.
        haut = FPanelTitre->height() + 5;
        // The filter stands right of the banner's caption, centred on the banner.
        const QFontMetrics mesure(FPanelTitre->font());
        const int32_t finTitre = 8 + mesure.horizontalAdvance(FPanelTitre->Caption());
        // The label takes the size of its text first, because its height and right edge are used
        // just below.
        FLabelClasse->adjustSize();
        FLabelClasse->move(finTitre + 50, (FPanelTitre->height() - FLabelClasse->height()) / 2);
        // right() is the last pixel inside the label, hence the 1 before the gap of 6: a label at
        // 158 and 40 wide ends at 197, and the combo box starts at 204.
        FComboClasse->move(FLabelClasse->geometry().right() + 1 + 6,
                           (FPanelTitre->height() - FComboClasse->height()) / 2);
    }
    DisposerPanelListe(haut);
    DisposerListe(4);
}

void TFicheListeResponsables::Actualiser(bool etapePropre)
{
    PanelFenetreResponsablesPreResize();
    TypeInfosListe& infos = InfosGenre(flr::GenreResponsables);
    // Outside a refresh in place, the list's own selection is set aside before the rows are
    // rebuilt and written back afterwards. In the other case the rows are updated and the second
    // selection is the one put in.
    if (!ModeActualisation) {
        TListeCardinaux lue{};
        InitialiserListeCardinaux(lue);
        LireSelection(lue);
        FGenre.RemplirLignes(FGenre.Tri());
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(lue);
        // Pairs with InitialiserListeCardinaux above; the copy must not be released before
        // EcrireSelection has read it.
        LibererListeCardinaux(lue);
    } else {
        FGenre.MettreAJourLignes();
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.ASelectionner);
    }
    FAReconstruire = false;
    SelectionResponsablesChangee(etapePropre);
}

void TFicheListeResponsables::ApresSelectionResponsables()
{
    SelectionResponsablesChangee(true);
    // The shell follows the user's selection: the secondary selection is what deletion and refreshes read.
    TypeInfosListe& infos = InfosGenre(flr::GenreResponsables);
    // Done here whatever the mode, whereas SelectionResponsablesChangee skips this copy during a
    // refresh in place.
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    PanelFenetreResponsablesPreResize();
}

void TFicheListeResponsables::ListeResponsablesSurSuppression(bool clavier, bool deposeeSurGrille)
{
    if (SuppressionDemandeeFicheListe(clavier, deposeeSurGrille))
        SupprimerResponsablesSelectionnes();
}

void TFicheListeResponsables::ListeResponsablesSurTrierColonnes()
{
    if (FApplicationColonnes || flr::RespListe() == nullptr)
        return;
    TEtatTriListes& e = EtatTriListes();
    // The first rank must always name a column, so an index of 0 becomes 1; the second rank may
    // stay at 0. Both are stored before TrierListeResponsables, which is not given them.
    e.TriResponsables1 = std::max<uint8_t>(IndiceColonneResponsables(FListe->ColonneDeTri(1)), 1);
    e.TriResponsables2 = IndiceColonneResponsables(FListe->ColonneDeTri(2));
    TrierListeResponsables(0, true, true);
    FListe->Liste()->viewport()->update();
}

void InscrireListeResponsables()
{
    VOK_UNITE_INSCRITE();
    // Ties the class name to a function that makes a new window at each call and gives its
    // ownership to the caller.
    InscrireClasseAffichage("TFicheListeResponsables", [] { return std::make_unique<TFicheListeResponsables>(); });
}
