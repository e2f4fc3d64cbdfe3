/*
 * Builds the teacher list of the displays: the constructor makes the panels, binds the list's
 * events to the handlers below and leaves the window hidden. Remplir then declares the columns,
 * fills the rows and applies the stored column definitions, in that order. A selection made by the
 * user goes into the shared record InfosGenre(2), then through TransmettreSelection, which makes
 * its first teacher current and can refresh the current display. A sort is stored in EtatTriListes
 * before the rows are sorted, and FApplicationColonnes tells the list's own sort changes from the
 * user's.
 */
#include "lists/ui/FicheListeProfesseurs.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/MenusTitresListes.h"
#include "lists/ui/PanneauCoursNonPlaces.h"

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
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "model/records/ParcoursRessources.h"
#include "settings/GenresFamilles.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fiche_liste_professeurs {

// Key of the shared record holding the teachers' selection: the drop on the grid, the phantom text
// and the selection handler go through it and so see the same rows.
constexpr uint8_t GenreProfesseurs = 2;
constexpr uint8_t ContextePrevisionnel = 1;

// The expanded state of the unplaced-courses popup, kept from one window to the next.
bool CoursNonPlacesDeploye = true;

// Asked again at each request to create, modify or delete, so a change of mode counts without
// rebuilding the window.
bool EnConsultation() { return cadre::ModeConsultation(); }

} // namespace fiche_liste_professeurs
namespace flp = fiche_liste_professeurs;

bool DeposerSelectionSurGrille()
{
    TFicheAffGrilleZoom* grille = FicheAffGrilleZoom();
    const TypeInfosListe& infos = InfosGenre(flp::GenreProfesseurs);
    // The count is tested before Elements[0] is read below. False also tells the deletion handler
    // that nothing was dropped, and it then goes on towards deleting.
    if (grille == nullptr || infos.Selection.Nombre == 0)
        return false;
    return grille->DeposerRessourceSousCurseur(QCursor::pos(), 2, GenreRessource::Professeur, infos.Selection.Elements[0]);
}

TFicheListeProfesseurs::TFicheListeProfesseurs(QWidget* parent) : TCustomFicheListeProfesseurs(parent)
{
    ConstruirePanneaux({"FicheListeProfesseurs", "PanelFenetreProfesseurs", "PanelListeProfesseurs", "ListeProfesseurs",
                        "PanelTitreProfesseurs"});
    // Comes after ConstruirePanneaux because it is given FPanelListe; the callback lets it have
    // the list and itself laid out again.
    FPanneauCoursNonPlaces = std::make_unique<TPanneauCoursNonPlaces>(FPanelListe, flp::CoursNonPlacesDeploye,
                                                               [this] { PanelListeProfesseursPreResize(); });

    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    FListe->SetNombreTris(1);
    FListe->SetAvecBoutonCle(true);
    // No statistics in the forecast: its lists show characteristics only.
    FListe->SetAvecBoutonStat(ContexteColonnes() != flp::ContextePrevisionnel);
    l.LibelleCreationCourt = TraduireCle("FicListeProfesseurNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeProfesseurNouveauLong");
    FTitreLong = TraduireCle("FicListeProfesseurTitreLong");
    FTitre = TraduireCle("FicListeProfesseurTitre");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    FListe->AffecterConseilBoutonCle(TexteTraduit("FicListeProfesseurHintPersonnaliserListe"));

    BrancherListeProfesseurs();
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !flp::EnConsultation() && CreationProfesseurPermise(); };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !flp::EnConsultation(); };
    // Copies the handler set just above, so the modification one must be assigned first.
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    FListe->SurSelection = [this](QObject*) { ListeProfesseursSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeProfesseursSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeProfesseursSurTrierColonnes(); };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        return LibelleSelectionProfesseurs(InfosGenre(flp::GenreProfesseurs).Selection);
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionProfesseurs(liste, cellule, touche, suivant); };
    // The waiting sort is done once the edit is over, and its flag is read after
    // ReclasserListeProfesseurs, so whatever that call leaves in it counts.
    FListe->SurTerminerEdition = [](TVokCustomList*) {
        ReclasserListeProfesseurs();
        if (EtatTriListes().TriProfesseursEnAttente)
            TrierListeProfesseurs(0, true, true);
    };
    FListe->SurAfficherInfos = [this](QObject*) {
        if (!BaseChargee(0))
            return;
        AfficherCompteurs();
    };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t colonne) { MemoriserLargeurColonne(colonne); };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserPositionsColonnes(); };
    FListe->OnBoutonCleClick = [this](QObject*) { PersonnaliserColonnes(); };
    FListe->OnBoutonStatClick = [this](QObject*) { ListeProfesseursBoutonStatClick(); };
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListeProfesseursMouseDown(bouton, x, y);
    };
    FPanelFenetre->hide();
}

TFicheListeProfesseurs::~TFicheListeProfesseurs() = default;

// ---- Columns

std::string TFicheListeProfesseurs::ConseilColonne(const std::string& nom) const
{
    return FListe->Liste()->ConseilColonneNommee(nom);
}

void TFicheListeProfesseurs::DeclarerColonnes()
{
    DeclarerColonnesProfesseurs(*FListe, VueProfesseurs::Donnees);
    // The civility comes first on screen, but a teacher is made of a surname then a first name.
    CommencerCreationPar(*FListe, {"ColProfNom", "ColProfPrenom"});
}

void TFicheListeProfesseurs::Remplir()
{
    // The former visibility is kept and restored at the end. AppliquerColonnes does the same
    // inside: it finds the list already hidden, leaves it so, and the last line here shows it
    // again.
    const bool visible = CacherPourRedeclarer(*FListe);
    DimensionnerLignesFixes();
    DeclarerColonnes();
    FListe->SetNombreTris(1);
    FGenre.RemplirLignes(FGenre.Tri());
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeProfesseurs::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    // The exit comes before anything is hidden or flagged, so nothing has to be undone.
    if (table == nullptr)
        return;
    const bool visible = CacherListe(*FListe);
    // Hiding the sort column moves the list's cursor, which must not stand for the user's sort.
    FApplicationColonnes = true;
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Professeurs);
    FApplicationColonnes = false;
    AffecterTriStocke();
    FListe->setVisible(visible);
    MontrerModeStatistique(GenreRessource::Professeur);
}

void TFicheListeProfesseurs::Disposer()
{
    // The panels get their sizes first, since the next call computes the list's area from
    // FPanelListe.
    DisposerPanneaux();
    PanelListeProfesseursPreResize();
}

void TFicheListeProfesseurs::PanelListeProfesseursPreResize()
{
    const int32_t b = FPanelListe->BorderWidth();
    // The border is taken off both sides: a panel 300 wide with a border of 2 leaves 296, and one
    // narrower than its two borders gives 0, not a negative width.
    const int32_t largeur = std::max(0, FPanelListe->width() - 2 * b);
    const int32_t hauteur = std::max(0, FPanelListe->height() - 2 * b);
    FPanneauCoursNonPlaces->Disposer(*FListe, b, b, largeur, hauteur - b);
}

// ---- Life in a display

void TFicheListeProfesseurs::AvantRemplissageIntegration(uint16_t drapeaux)
{
    AttacherCoursNonPlaces(drapeaux);
    const uint8_t contexte = ContexteColonnes();
    // Teachers are edited in the forecast and the timetable data only.
    FListe->SetEnabled(true);
    AutoriserSaisie(contexte == 1 || contexte == 3);
    FListe->SetAvecBoutonStat(contexte != flp::ContextePrevisionnel);
}

void TFicheListeProfesseurs::Actualiser(bool etapePropre)
{
    PanelListeProfesseursPreResize();
    // The rows are brought up to date before the selection is passed on. With etapePropre false
    // the teacher still becomes current, but the display is not refreshed.
    ActualiserLignes();
    TransmettreSelection(etapePropre);
}

void TFicheListeProfesseurs::AvantReprise()
{
    FPanelFenetre->hide();
    // Counterpart of the AttacherCoursNonPlaces made in AvantRemplissageIntegration; the two must
    // stay paired.
    DetacherCoursNonPlaces();
}

// ---- Handlers

void TFicheListeProfesseurs::TransmettreSelection(bool actualiser)
{
    // A first element of 0 stands for an empty selection: the current teacher is then left
    // unchanged, while the refresh below still happens if asked for.
    TypeInfosListe& infos = ReprendreSelection();
    // A selection the user just made counts even while the second selection is empty.
    if (const uint32_t p = PremierElementSelectionne(infos))
        RendreCourantElement(*this, p, false);
    if (actualiser)
        if (const auto& f = CrochetsDesAffichages().ActualiserAffichageCourant)
            f(0);
}

void TFicheListeProfesseurs::ListeProfesseursSurSelection()
{
    // The shell follows the user's selection: the secondary selection is what the list selects when it is
    // refreshed in place, or made again on coming back to a display of teachers.
    TypeInfosListe& infos = InfosGenre(flp::GenreProfesseurs);
    // Read first, copied second: the other order would pass on the previous selection. If 12 was
    // selected and the user now takes 7 and 9, both lists hold 7 and 9, and 7 is the candidate for
    // current teacher.
    LireSelection(infos.Selection);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    TransmettreSelection(true);
    // The panel under the list belongs to the selected teacher, so the layout is done again once
    // that teacher has changed.
    PanelListeProfesseursPreResize();
}

void TFicheListeProfesseurs::ListeProfesseursSurSuppression()
{
    // Rows dragged onto a shown timetable pane are shown there, never deleted.
    if (FListe->Liste()->SuppressionGlissee() && DeposerSelectionSurGrille())
        return;
    // Tested after the drop on purpose of order: in consultation a teacher can still be shown on
    // the grid, and just the deletion is refused.
    if (flp::EnConsultation())
        return;
    SupprimerSelectionProfesseurs();
}

void TFicheListeProfesseurs::ListeProfesseursSurTrierColonnes()
{
    if (FApplicationColonnes)
        return;
    // TrierListeProfesseurs is not told the column, so the choice must be in the shared state
    // before the call. It is kept as a column index, not as a name.
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs(FListe->ColonneDeTri(1));
    TrierListeProfesseurs(0, true, true);
}

void TFicheListeProfesseurs::ListeProfesseursBoutonStatClick()
{
    ExecuterSousPatience(TraduireCle("EcranPriCalculEnCours"), [] { BasculerModeStatistiqueListes(GenreRessource::Professeur); });
}

void TFicheListeProfesseurs::ListeProfesseursMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    // A name other than the two tested below opens no menu.
    const std::string nom = ColonneDuTitreClique(bouton, x, y);
    if (nom == "ColProfCns")
        OuvrirMenuTitreListe(*FListe, nom, false, 0);
    else if (nom == "ColProfFamille")
        OuvrirMenuTitreListe(*FListe, nom, true, GenreFamille::Professeur);
}

void InscrireFicheListeProfesseurs()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeProfesseurs", [] { return std::make_unique<TFicheListeProfesseurs>(); });
}
