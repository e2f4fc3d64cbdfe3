/*
 * Connects a list widget to the subject table: the constructor hangs lambdas on the widget's
 * events, and these call the class's handlers or the table functions directly. Remplir declares
 * the columns and then applies their stored settings, while Actualiser sizes the rows and puts a
 * selection back. Sorting, selecting and editing all end in the shared extraction index, the
 * shared selections of the subject kind or the table's current record. Grid rows count from zero
 * and include the fixed rows, whereas extraction lines start at 1, so handlers convert between the
 * two.
 */
#include "lists/ui/FicheListeMatieres.h"

#include "lists/WinColon.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/MenusTitresListes.h"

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
#include "framework/base/Dictionnaire.h"
#include "model/records/WinMatiere.h"
#include "settings/GenresFamilles.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fiche_liste_matieres {

constexpr uint8_t GenreMatieres = 1;


TMatiere* Table() { return cadre::Article<TMatiere>(TableMatiere); }

// The subject at a position of the extraction index, made current; false past the end.
bool LireMatiereALaLigne(uint32_t ligne)
{
    const uint32_t m = MatiereALaLigne(ligne);
    return m != 0 && RendreMatiereCourante(m);
}


} // namespace fiche_liste_matieres
namespace flm = fiche_liste_matieres;

// Works on the selections held per list kind, which Actualiser reads as well. The display's
// selection is taken first, because both the copy and the choice of the current subject depend on
// it.
void SelectionMatieresChangee()
{
    TypeInfosListe& infos = InfosGenre(flm::GenreMatieres);
    infos.Affichage->LireSelection(infos.Selection);
    infos.Affichage->EcrireSelection(infos.Selection);
    // During a refresh the second selection is left as it was, so a list that comes back empty
    // still has a subject to make current: with Selection empty and ASelectionner holding two
    // subjects, the first of those two is used.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // A selection the user just made counts even while the second selection is empty.
    if (infos.Selection.Nombre > 0 || infos.ASelectionner.Nombre > 0)
        RendreMatiereCourante(infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0]);
    else
        RendrePremiereMatiereCourante();
    ActualiserAffichages(true, false, false, 0);
}

TFicheListeMatieres::TFicheListeMatieres(QWidget* parent) : TCustomFicheListeMatieres(parent)
{
    ConstruirePanneaux({"FicheListeMatieres", "PanelFenetreMatieres", "PanelListeMatieres", "ListeMatieres",
                        "PanelTitreMatieres"});
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    FListe->SetAvecBoutonCle(true);
    QLabel* compte = FListe->LibelleExtraction().Label();
    // The label may be missing; the list then goes without this styling.
    if (compte != nullptr) {
        compte->setAlignment(Qt::AlignCenter);
        QFont police = compte->font();
        police.setBold(true);
        compte->setFont(police);
        compte->setStyleSheet(QStringLiteral("color: white"));
    }

    // Saving and restoring work as a pair on a stack of positions: each restore takes off what a
    // save put on, so changing one handler means changing the other.
    FListe->SurSauverPointeurs = [](QObject*) { EmpilerPositionMatieres(); };
    FListe->SurRestaurerPointeurs = [](QObject*) { DepilerPositionMatieres(); };
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        flm::LireMatiereALaLigne(static_cast<uint32_t>(std::max(cellule.Y - FListe->Liste()->FixedRows() + 1, 1)));
        return false;
    };
    FListe->SurAvancer = [](QObject*, TListCoord) { return RendreMatiereSuivanteCourante(); };
    FListe->SurParseur = [this](QObject*, const std::string& texte) {
        // The typed search receives the first selected line, or 0 when nothing is selected.
        const int32_t premiere = FListe->NombreLignesSelectionnees() > 0
                                     ? static_cast<int32_t>(FListe->LigneSelectionnee(1))
                                     : 0;
        return ChercherMatiereTapee(texte, premiere);
    };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t ligne) {
        TMatiere* h = flm::Table();
        if (h == nullptr)
            return std::string();
        // Reading the label makes another subject current, so the table's position is guarded
        // while the text is built.
        XiPositionGuard garde(h);
        return flm::LireMatiereALaLigne(static_cast<uint32_t>(std::max(ligne, 1))) ? LibelleMatiereCourante()
                                                                                  : std::string();
    };
    // Creation, modification and deletion share this one test: each is refused in consultation
    // mode.
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = FListe->SurRequeteCreation;
    FListe->SurSelection = [](QObject*) { SelectionMatieresChangee(); };
    FListe->SurSuppression = [](QObject*) {
        if (!cadre::ModeConsultation())
            SupprimerMatieresSelectionnees();
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeMatieresSurTrierColonnes(); };
    FListe->SurContinuerEdition = [this](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                         TListCoord& suivant) {
        ListeMatieresSurContinuerEdition(liste, cellule, finale, suivant);
    };
    FListe->SurTerminerEdition = [this](TVokCustomList*) { ListeMatieresSurTerminerEdition(); };
    MontrerCompteurs(*FListe);
    // Counters are refreshed only once a base is loaded and the subject table can be reached.
    FListe->SurAfficherInfos = [this](QObject*) {
        if (!BaseChargee(0) || flm::Table() == nullptr)
            return;
        AfficherCompteurs();
    };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t colonne) {
        if (flm::Table() != nullptr)
            MemoriserLargeurColonne(colonne);
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserPositionsColonnes(); };
    FListe->OnBoutonCleClick = [this](QObject*) { PersonnaliserColonnes(); };
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListeMatieresMouseDown(bouton, x, y);
    };
    FPanelTitre->OnConfigurationClick = [this](QObject*) { PanelTitreMatieresConfigurationClick(); };
    FPanelFenetre->hide();
}

TFicheListeMatieres::~TFicheListeMatieres() = default;

void TFicheListeMatieres::PanelTitreMatieresConfigurationClick()
{
    // The hook may be unset, and it may also return false; in both cases nothing is refreshed.
    const auto& saisir = CrochetsDeLaListeMatieresUI().SaisirElevesParStructure;
    if (!saisir || !saisir())
        return;
    ActualiserAffichages(false, false, false, 1);
    // The rows read the subjects where they lie: shown again, they show the new head counts.
    FListe->Liste()->Invalidate();
}

int32_t TFicheListeMatieres::EtiquetteColonne(const std::string& nom) const
{
    // Looks the name up with find, since indexing the map would add an entry for an unknown name.
    const auto it = FEtiquettes.find(nom);
    return it != FEtiquettes.end() ? it->second : 0;
}

// Columns and tags are cleared together, then tags are numbered from 1 in declaration order. They
// last until AppliquerColonnes replaces them, and stay in force if it finds no column table.
void TFicheListeMatieres::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    FEtiquettes.clear();
    int32_t numero = 0;
    for (const TColonneFicheListe& c : ColonnesFicheListeDeTable(ColonnesMatieres())) {
        FListe->AjouterColonne(std::string(c.Nom), c.Largeur, RoutineTitreMatieres(), RoutineCreationMatiere(c.Colonne),
                               RoutineCelluleMatiere(c.Colonne), RoutineSaisieMatiere(c.Colonne), TraduireCle(c.Conseil));
        FEtiquettes[std::string(c.Nom)] = ++numero;
    }
    // The colour comes first on screen; a subject is made of its code then its label.
    CommencerCreationPar(*FListe, {"ColMatiereCode", "ColMatiereLibelle"});
}

void TFicheListeMatieres::Remplir()
{
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(l.VokOptions() | AvecSuppression);
    DimensionnerLignesFixes();
    // Must come before AppliquerColonnes, which skips every definition whose name is not yet a
    // column of the list.
    DeclarerColonnes();
    FListe->SetNombreTris(1);
    AppliquerColonnes();
}

void TFicheListeMatieres::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    // Leaves before the list is hidden or the flag raised, so there is nothing to undo.
    if (table == nullptr)
        return;
    // Hiding the sort column moves the list's cursor, which must not stand for the user's sort.
    const bool visible = CacherListe(*FListe);
    // While this is set, ListeMatieresSurTrierColonnes ignores sort events. Any new exit added
    // before it is cleared would leave the user's sorts without effect.
    FApplicationColonnes = true;
    const uint8_t contexte = ContexteColonnes();
    const size_t l = IndiceLargeurCourante();
    // Stays true when no definition of the code column is met.
    bool codeAffiche = true;
    {
        XiPositionGuard garde(table);
        ParcourirDefinitionsDepuis(contexte, GenreListeColonnes::Matieres, "ColMatiereBidon",
                                   [&](const TDefinitionColonne& d) {
                                       const std::string nom = NomColonne(d);
                                       // A stored definition may name a column this list does not
                                       // have; it is passed over.
                                       if (FListe->IndiceColonne(nom) <= 0)
                                           return;
                                       // A stored width of 0 keeps the width given when the column
                                       // was declared.
                                       if (d.Largeurs[l] > 0)
                                           FListe->AffecterLargeurColonneNommee(nom, static_cast<int32_t>(d.Largeurs[l]));
                                       FListe->DeplacerColonne(nom, static_cast<int32_t>(d.Position));
                                       // A column must be offered before it can be shown: a
                                       // definition flagged Affichee but not Proposee ends up
                                       // hidden.
                                       const bool proposee = (d.Options & OptionsColonne::Proposee) != 0;
                                       const bool affichee = proposee && (d.Options & OptionsColonne::Affichee) != 0;
                                       FListe->AutoriserColonne(nom, proposee);
                                       FListe->AfficherColonne(nom, affichee);
                                       if (nom == "ColMatiereCode")
                                           codeAffiche = affichee;
                                   });
    }
    // The label leads; the code follows it only while shown.
    if (codeAffiche)
        FEtiquettes = {{"ColMatiereLibelle", 1}, {"ColMatiereCode", 2}, {"ColMatiereCouleur", 3},
                       {"ColMatiereDiscipline", 4}, {"ColMatiereEffectifParGroupe", 5}, {"ColMatiereFamille", 6}};
    else
        FEtiquettes = {{"ColMatiereLibelle", 1}, {"ColMatiereCouleur", 2}, {"ColMatiereDiscipline", 3},
                       {"ColMatiereEffectifParGroupe", 4}, {"ColMatiereFamille", 5}};
    // Lowered before the stored sort is set, so a sort event raised from there on is handled
    // normally.
    FApplicationColonnes = false;
    AffecterTriStocke();
    // Gives back the visibility found on entry, so a list that was already hidden stays hidden.
    FListe->setVisible(visible);
}

void TFicheListeMatieres::Disposer()
{
    DisposerPanelListe(DisposerTitre(5));
    DisposerListe(0);
}

void TFicheListeMatieres::AvantRemplissageIntegration(uint16_t)
{
    // Any context outside 1 to 3, 0 included, makes the list read-only.
    const uint8_t contexte = ContexteColonnes();
    // Subjects are edited in the forecast, the preparation and the timetable data only.
    AutoriserSaisie(contexte >= 1 && contexte <= 3);
}

void TFicheListeMatieres::ApresRemplissageIntegration(uint16_t)
{
    FTitreLong = TraduireCle("FicListeMatieresTitreLong");
    FTitre = TraduireCle("FicListeMatieresTitre");
    // The default head counts are the forecast's: its banner alone offers them.
    FPanelTitre->SetBoutonConfiguration(ContexteColonnes() == 1 && !cadre::ModeConsultation());
}

void TFicheListeMatieres::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flm::GenreMatieres);
    TListeCardinaux lue{};
    // Initialised even when nothing will be read into it, because it is released on both paths.
    InitialiserListeCardinaux(lue);
    // During a refresh the list's own selection is read before the rows are reset and written back
    // afterwards; otherwise the shared second selection is applied. Reading it after the reset
    // would be too late to keep what the user had selected.
    if (ModeActualisation)
        LireSelection(lue);
    FListe->InitialiserLignes(static_cast<int32_t>(NombreMatieresExtraites()), 2, 0);
    EcrireSelection(ModeActualisation ? lue : infos.ASelectionner);
    LibererListeCardinaux(lue);
    FAReconstruire = false;
    if (etapePropre)
        SelectionMatieresChangee();
}

void TFicheListeMatieres::ListeMatieresSurTrierColonnes()
{
    // Besides sorts raised while columns are being applied, those arriving without a subject table
    // are dropped.
    if (FApplicationColonnes || flm::Table() == nullptr)
        return;
    // The sort column is stored in the shared state first, then the index is sorted.
    EtatTriListes().TriMatieres = IndiceColonneMatieres(FListe->ColonneDeTri(1));
    TrierListeMatieres(0, true, true);
}

// Answers through suivant, an offset from the edited cell. Outside the creation row it stays in
// the same column and looks downwards for the next subject with no value there; finale matters
// only in the creation row.
void TFicheListeMatieres::ListeMatieresSurContinuerEdition(TVokCustomList* liste, TListCoord cellule,
                                                          TypeToucheDeValidation finale, TListCoord& suivant)
{
    // In the creation row the list's own rule goes on.
    if ((liste->VokOptions() & AvecCreation) != 0 && cellule.Y == liste->FixedRows() - 1) {
        suivant = DecalageParDefaut(finale, true);
        return;
    }
    if (flm::Table() == nullptr)
        return;
    // The cell's column counts from zero, the visible column names from 1.
    const uint8_t colonne = IndiceColonneMatieres(FListe->NomColonneVisible(cellule.X + 1));
    const uint32_t lignes = NombreMatieresExtraites();
    uint32_t ligne = static_cast<uint32_t>(std::max(cellule.Y - liste->FixedRows() + 1, 0));
    suivant = {0, 1};
    while (++ligne <= lignes) {
        if (ModeleLignesMatieres().NonRenseignee(MatiereALaLigne(ligne), colonne))
            return;
        ++suivant.Y;
    }
}

void TFicheListeMatieres::ListeMatieresSurTerminerEdition()
{
    // The edited value may change the subject's place in the order, so the index is sorted again
    // before the selection is processed.
    TrierListeMatieres(0, true, true);
    SelectionMatieresChangee();
}

void TFicheListeMatieres::ListeMatieresMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    const std::string nom = ColonneDuTitreClique(bouton, x, y);
    // Clicks that give any other name, an empty one included, open no menu here.
    if (nom == "ColMatiereFamille")
        OuvrirMenuTitreListe(*FListe, nom, true, GenreFamille::Matiere);
}

void InscrireFicheListeMatieres()
{
    VOK_UNITE_INSCRITE();
    // Registers a factory under the class name; each call builds a new list without a parent and
    // hands over its ownership.
    InscrireClasseAffichage("TFicheListeMatieres", [] { return std::make_unique<TFicheListeMatieres>(); });
}
