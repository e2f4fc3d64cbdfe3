/*
 * Lists in a tab sheet the students belonging to the classes, parts or groups selected in the
 * current genre's list. MontrerElevesDansOnglet creates the one window, makes it the student
 * genre's display and moves its panel into the tab sheet; RetirerElevesDeOnglet undoes these
 * steps. Each rebuild turns the selected elements into student numbers, fills and sorts the rows
 * from them, then puts the row selection back. A row selection makes its first student the current
 * one and refreshes the other displays. The window, its shown flag and the current student are
 * shared by the free functions, and InscrireFicLstSelectionEleves hands these to the timetable
 * window and the group list as hooks.
 */
#include "lists/ui/FicLstSelectionEleves.h"

#include "lists/WinAffClasse.h"
#include "lists/LignesListe.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeGroupe.h"
#include "lists/ui/FicPiecesFenetres.h"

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
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"

#include <QtCore/QEvent>

#include <algorithm>
#include <memory>

namespace fic_lst_selection_eleves {

// The first value picks the InfosGenre entry this list occupies while shown; the other two are
// compared with GenreCourant to choose how the selected elements are decoded.
constexpr uint8_t GenreElevesSel = 4, GenreClassesSel = 3, GenreGroupesSel = 5;

std::unique_ptr<TFicheListeElevesSelection> Fiche;
bool Montree = false;
uint32_t EleveCourant = 0;

TEleve* EleveSel() { return cadre::Article<TEleve>(TableEleve); }

} // namespace fic_lst_selection_eleves
namespace fse = fic_lst_selection_eleves;

CrochetsListeElevesSelection& CrochetsDeLaListeElevesSelection()
{
    // Created on the first call, so hooks can be filled and read whatever order the units are
    // initialised in.
    static CrochetsListeElevesSelection crochets;
    return crochets;
}

uint32_t EleveCourantDesListes()
{
    // The stored number is checked at each reading: a student deleted since it was stored gives 0,
    // without the variable being cleared.
    return fse::EleveCourant != 0 && EleveExiste(fse::EleveCourant) ? fse::EleveCourant : 0;
}

void FixerEleveCourantDesListes(uint32_t eleve) { fse::EleveCourant = eleve; }

bool ListeElevesSelectionAffichee() { return fse::Montree; }

TFicheListeElevesSelection* ListeElevesSelection() { return fse::Montree ? fse::Fiche.get() : nullptr; }

void MontrerElevesDansOnglet(QWidget* onglet, uint8_t drapeaux)
{
    if (fse::Montree)
        return;
    // Must be set before Integrer: Actualiser, called from there, returns at once while this is
    // false and the list would get no rows.
    fse::Montree = true;
    fse::Fiche = std::make_unique<TFicheListeElevesSelection>();
    // The composition does not own it: the genre's entry only points at it while it is shown.
    InfosGenre(fse::GenreElevesSel).Affichage =
        std::shared_ptr<IAffichageListe>(std::shared_ptr<void>(), static_cast<IAffichageListe*>(fse::Fiche.get()));
    fse::Fiche->Integrer(onglet, drapeaux);
}

void RetirerElevesDeOnglet()
{
    if (!fse::Montree)
        return;
    TypeInfosListe& infos = InfosGenre(fse::GenreElevesSel);
    // The genre's entry is emptied and reset only if it still points at this window; a display put
    // there since is left alone.
    if (infos.Affichage.get() == static_cast<IAffichageListe*>(fse::Fiche.get())) {
        fse::Fiche->Vider();
        // The entry holds a pointer without ownership, so it has to be replaced before the window
        // is destroyed below, or it would dangle.
        infos.Affichage = TAffichageListeParDefaut::Instance();
    }
    // Cleared before the window is destroyed, so ListeElevesSelection answers null during the
    // destruction and the refreshes that follow.
    fse::Montree = false;
    fse::Fiche.reset();
    // The grids show their own resource again.
    if (GrilleZoomAffichee())
        if (TFicheAffGrilleZoom* grille = FicheAffGrilleZoom())
            grille->Actualiser(0);
    // The hooks may not have been filled, and calling an empty std::function throws, so each is
    // tested before use.
    const CrochetsListeElevesSelection& k = CrochetsDeLaListeElevesSelection();
    if (k.GrilleAbsenceClasseAffichee && k.GrilleAbsenceClasseAffichee() && k.AfficherEleveGrilleAbsenceClasse)
        k.AfficherEleveGrilleAbsenceClasse(0);
}

TFicheListeElevesSelection::TFicheListeElevesSelection(QWidget* parent) : TCustomFicheListeEleves(parent)
{
    setObjectName(QStringLiteral("FicheListeElevesSelection"));
    FPanel = PanneauPlat(this, QStringLiteral("PanelElevesSelection"));
    FPanelTitre = TitreNomme(FPanel, QStringLiteral("PanelTitreElevesSelection"), "FicLstSelectionElevesElevesMaj");
    FPanelListe = PanneauNomme(FPanel, QStringLiteral("PanelListeElevesSelection"));
    FListe = ListeNommee(FPanelListe, QStringLiteral("ListeElevesSelection"));
    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecCreation | AvecModification);
    PreparerListeEleves();
    FTitre = TraduireCle("FicLstSelectionElevesElevesMaj");
    FTitreLong = FTitre;

    // The mode is read at each request, not once at construction, so creation and modification
    // follow the mode in force at that moment.
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = [](QObject*, TListCoord) { return false; };
    FListe->SurSelection = [this](QObject*) { ListeElevesSelectionSurSelection(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges changes) { ListeElevesSelectionSurTrierColonnes(changes); };
    FListe->SurInverserTri = FListe->SurTrierColonnes;
    // The text comes from the first selected row, read through SurArticleLu; a student without a
    // first name is shown by last name alone. It is empty without a student table or a selected
    // row.
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        TEleve* e = fse::EleveSel();
        if (e == nullptr || FListe->NombreLignesSelectionnees() == 0)
            return std::string();
        return SurArticleLu(e, EleveALaPosition(FListe->LigneSelectionnee(1)), std::string(), [] {
            return PrenomEleveCourant().empty() ? NomEleveCourant() : NomPrenomEleveCourant();
        });
    };
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        FPanelTitre->SetCaption(TexteTraduit("FicLstSelectionElevesElevesMaj"));
        // The banner's text is set even when the student table is not open, but the counts need
        // it. With 25 students shown out of 480 the label reads "25 / 480".
        if (cadre::Handle(TableEleve) == nullptr)
            return;
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    };
    FPanel->OnPreResize = [this](QObject*) { PanelElevesSelectionPreResize(); };
    FPanel->hide();
}

TFicheListeElevesSelection::~TFicheListeElevesSelection()
{
    // FHote and FPanel are guarded pointers, null if the tab sheet was destroyed first. A panel
    // whose parent is still this window is left to Qt, which deletes children with their parent.
    if (FHote)
        FHote->removeEventFilter(this);
    // A panel still in the tab sheet goes with the window.
    if (FPanel && FPanel->parentWidget() != this)
        delete FPanel.data();
}

// The list lies inside the panel and is destroyed with it, so the panel's guarded pointer decides
// whether FListe may still be used.
TQxSkinListe* TFicheListeElevesSelection::Liste() { return FPanel ? FListe : nullptr; }

TQxSkinPanel* TFicheListeElevesSelection::PanelEleves() const { return FPanel.data(); }

bool TFicheListeElevesSelection::eventFilter(QObject* objet, QEvent* e)
{
    // The panel is placed by hand in its host, so it follows each resize and is placed again when
    // the host appears. The event is not consumed: the base class's answer is returned.
    if (objet == FHote && FPanel && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) {
        FPanel->setGeometry(FHote->rect());
        PanelElevesSelectionPreResize();
    }
    return TCustomFicheListeEleves::eventFilter(objet, e);
}

// ---- Columns

void TFicheListeElevesSelection::DeclarerColonnes()
{
    DeclarerColonnesEleves(*FListe, VueEleves::Selection);
}

void TFicheListeElevesSelection::Remplir()
{
    DimensionnerLignesFixes();
    DeclarerColonnes();
    AppliquerColonnes();
}

// Reconstruire passes false because it gives the sort keys itself when it fills the rows;
// AppliquerColonnes passes true to have the sorts applied too.
void TFicheListeElevesSelection::PoserColonnes(bool trier)
{
    if (TableColonnes() != nullptr)
        AppliquerColonnesEtTris(trier);
}

void TFicheListeElevesSelection::AppliquerColonnes() { PoserColonnes(true); }

void TFicheListeElevesSelection::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Eleves, rectangle, tailles, nullptr);
}

void TFicheListeElevesSelection::PanelElevesSelectionPreResize()
{
    if (!FPanel)
        return;
    int32_t haut = 0;
    // isHidden tells whether the banner itself was hidden, even while its parent is not yet on
    // screen; isVisible would be false then. For a banner hint of 18 in a panel 400 high, the
    // banner takes 22, the list starts at 27 and gets 373.
    if (!FPanelTitre->isHidden()) {
        FPanelTitre->setGeometry(0, 0, FPanel->width(), std::max(FPanelTitre->sizeHint().height(), 22));
        haut = FPanelTitre->height() + 5;
    }
    FPanelListe->setGeometry(0, haut, FPanel->width(), std::max(0, FPanel->height() - haut));
    DisposerListe(2);
}

// ---- Life in a tab sheet

void TFicheListeElevesSelection::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanel->hide();
    if (cadre::ModeConsultation())
        RetirerEditionEnConsultation(*FListe, 0);
    // Without a host the panel stays in its own window, and no filter is installed.
    if (hote != nullptr) {
        FHote = hote;
        FPanel->setParent(hote);
        hote->installEventFilter(this);
        FPanel->setGeometry(hote->rect());
    }
    Remplir();
    // No composition sizes it: the widths and row height of the default display size.
    TRectangleAffichage rectangle{0, 0, FPanel->width(), FPanel->height()};
    AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Eleves, rectangle, TypeTailleAffichage{}, nullptr);
    // False keeps this first filling from changing the current student or refreshing the other
    // displays.
    Actualiser(false);
    FPanelTitre->setVisible((drapeaux & 1u) == 0);
    FPanelTitre->SetCaption(QString::fromStdString(Titre(drapeaux)));
    // The end of an edit rebuilds the rows, since names or sort keys may have changed, and true
    // then publishes the selection again.
    FListe->SurTerminerEdition = [this](TVokCustomList*) { Reconstruire(true); };
    // Qt hides a widget when its parent changes, so the panel must be shown explicitly.
    FPanel->show();
    PanelElevesSelectionPreResize();
    // The selection kept in the genre's entry is put back on the new rows.
    EcrireSelection(InfosGenre(fse::GenreElevesSel).Selection);
}

std::vector<uint32_t> TFicheListeElevesSelection::SignatureSelection() const
{
    // The genre comes first so that equal element numbers of two genres differ: classes 12 and 15
    // give 3, 12, 15, while groups with the same numbers give 5, 12, 15.
    const uint8_t genre = GenreCourant();
    const TListeCardinaux& s = InfosGenre(genre).Selection;
    std::vector<uint32_t> signature{genre};
    signature.insert(signature.end(), s.Elements, s.Elements + s.Nombre);
    return signature;
}

std::vector<uint32_t> TFicheListeElevesSelection::ElevesDeLaSelection() const
{
    std::vector<uint32_t> eleves;
    TEleve* e = fse::EleveSel();
    if (e == nullptr)
        return eleves;
    // The walks below move the student table's current record; the guard keeps the caller's
    // position.
    XiPositionGuard garde(e);
    const uint8_t genre = GenreCourant();
    const TListeCardinaux& s = InfosGenre(genre).Selection;
    const auto ajouter = [&] {
        eleves.push_back(NumeroEleveCourant());
        // False lets the walk go on to the next student.
        return false;
    };
    for (uint32_t i = 0; i < s.Nombre; ++i) {
        const uint32_t element = s.Elements[i];
        if (genre == fse::GenreClassesSel) {
            uint32_t classe = 0, partie = 0;
            uint8_t genreClasse = 0, genreElement = 0;
            if (!DecoderElementClasse(element, classe, genreClasse, genreElement, partie))
                continue;
            // An element naming a part gives that part's students only; any other one gives the
            // whole class.
            if (genreElement == GenreRessource::Partie && partie != 0)
                ParcourirElevesDePartie(partie, ajouter);
            else
                ParcourirElevesDeClasse(classe, ajouter);
        } else if (genre == fse::GenreGroupesSel) {
            // A component's row stands for its group: the group's students, whatever the component.
            uint32_t groupe = 0, composante = 0;
            uint8_t genreListe = 0, genreComposante = 0;
            if (DecoderCodeGroupe(element, groupe, genreListe, composante, genreComposante))
                ParcourirElevesDeGroupe(groupe, ajouter);
        }
    }
    return eleves;
}

void TFicheListeElevesSelection::Actualiser(bool etapePropre)
{
    if (!fse::Montree || !FPanel || fse::EleveSel() == nullptr)
        return;
    // When ReporterReconstruction answers true, the rows are left as they are for now and nothing
    // is rebuilt here.
    if (!ReporterReconstruction())
        Reconstruire(etapePropre);
}

void TFicheListeElevesSelection::Reconstruire(bool etapePropre)
{
    TListeCardinaux lue;
    InitialiserListeCardinaux(lue);
    // The selection is read while the old rows still stand, because refilling the content changes
    // what each position refers to. It is written back after InitialiserLignes, and the temporary
    // list is then freed.
    LireSelection(lue);
    // Kept so that ActualiserSiSelectionChangee can tell later whether these rows still match the
    // class or group selection.
    FSignature = SignatureSelection();
    PoserColonnes(false);
    const TEtatTriListes& e = EtatTriListes();
    RemplirContenuElevesDe(ElevesDeLaSelection(), e.TriEleves1, e.TriEleves2);
    ++FReconstructions;
    FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesEleves()), 2, 0);
    EcrireSelection(lue);
    LibererListeCardinaux(lue);
    FAReconstruire = false;
    AnnoncerInfosListe(*FListe);
    if (etapePropre)
        SelectionChangee();
}

void TFicheListeElevesSelection::ActualiserSiSelectionChangee()
{
    if (!fse::Montree || !FPanel)
        return;
    // Freed content forces a build even when the signature is unchanged.
    if (LignesEleves == nullptr || SignatureSelection() != FSignature) {
        Actualiser(false);
        // The students selected before, still listed, stay the current selection.
        LireSelection(InfosGenre(fse::GenreElevesSel).Selection);
    } else
        FListe->Liste()->update();
}

void TFicheListeElevesSelection::Vider()
{
    // The panel is taken back from the tab sheet so that it no longer depends on the sheet's life.
    // The filter goes before FHote is cleared, since that pointer is needed to remove it.
    if (FPanel) {
        FPanel->hide();
        if (FHote)
            FHote->removeEventFilter(this);
        FPanel->setParent(this);
        FPanel->show();
    }
    FHote = nullptr;
    LibererContenuEleves();
}

// ---- Handlers

void TFicheListeElevesSelection::SelectionChangee()
{
    TypeInfosListe& infos = InfosGenre(fse::GenreElevesSel);
    LireSelection(infos.Selection);
    uint32_t eleve = 0;
    // Several rows may be selected, but only the first one gives the current student; 0 means
    // none.
    if (FPanel && FListe->NombreLignesSelectionnees() > 0)
        eleve = EleveALaPosition(FListe->LigneSelectionnee(1));
    // The student being created starts as a copy of the selected one, or blank when no row is
    // selected.
    if (eleve != 0) {
        RendreEleveCourant(eleve);
        CopierEleveEnCreation(eleve);
    } else
        ReinitialiserEleveEnCreation();
    // Stored before ActualiserAffichages, otherwise the timetable would be redrawn with the
    // previous student.
    FixerEleveCourantDesListes(eleve);
    // The timetable window reads the current student when it is refreshed below; the absences grid is told.
    const CrochetsListeElevesSelection& k = CrochetsDeLaListeElevesSelection();
    // Only a real student is sent here; the return to the grid's own class, with 0, is made when
    // the list is taken out of the tab sheet.
    if (eleve != 0 && k.GrilleAbsenceClasseAffichee && k.GrilleAbsenceClasseAffichee() &&
        k.AfficherEleveGrilleAbsenceClasse)
        k.AfficherEleveGrilleAbsenceClasse(eleve);
    ActualiserAffichages(false, false, false, 1);
}

void TFicheListeElevesSelection::ListeElevesSelectionSurSelection() { SelectionChangee(); }

void TFicheListeElevesSelection::ListeElevesSelectionSurTrierColonnes(TypeTrisChanges changes)
{
    TrierSurColonnes(changes);
}

void InscrireFicLstSelectionEleves()
{
    VOK_UNITE_INSCRITE();
    fse::Montree = false;
    fse::EleveCourant = 0;
    CrochetsFenetreGrilleZoom& grille = CrochetsDeFenetreGrilleZoom();
    grille.EleveCourant = EleveCourantDesListes;
    grille.NomClasseEleveCourant = [] {
        const uint32_t eleve = EleveCourantDesListes();
        return eleve != 0 ? NomClasseEleve(eleve) : std::string();
    };
    grille.ListeElevesAffichee = ListeElevesSelectionAffichee;
    grille.ElevesSelectionnes = [] {
        TFicheListeElevesSelection* f = ListeElevesSelection();
        return f != nullptr && f->Liste() != nullptr ? f->Liste()->NombreLignesSelectionnees() : 0;
    };
    grille.ActualiserListeEleves = [](bool reinitialiser) {
        // True asks for a rebuild whatever the selection; false rebuilds only if the selection
        // changed and otherwise just repaints.
        if (TFicheListeElevesSelection* f = ListeElevesSelection())
            reinitialiser ? f->Actualiser(false) : f->ActualiserSiSelectionChangee();
    };
    CrochetsFenetreListeGroupes& groupes = CrochetsDeLaFenetreListeGroupes();
    groupes.MontrerElevesDansOnglet = MontrerElevesDansOnglet;
    groupes.RetirerElevesDeOnglet = RetirerElevesDeOnglet;
    groupes.ActualiserElevesDeOnglet = [] {
        if (TFicheListeElevesSelection* f = ListeElevesSelection())
            f->ActualiserSiSelectionChangee();
    };
}
