/*
 * Shows the classes in a list that cannot be typed into, with three columns taken from one table.
 * Remplir declares the columns again, fills the shared ContenuListeClasses with the stored sort
 * and applies the column definitions. A selection makes its first class current and refreshes the
 * display beside the list, while a drag turns the selected rows into class numbers handed to
 * DeposerClassesEnParties. The sort is shared through EtatTriListes, so it outlives the window.
 */
#include "lists/ui/FicheListeRepartitionClasses.h"

#include "lists/ui/FicheAffParties.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fiche_liste_repartition_classes {

constexpr uint8_t GenreClasses = 3;
// Given both to the base class in the constructor and to the filling in Remplir; the two uses must
// agree, or the list would work with other rows than those it was filled with.
constexpr uint16_t OptionsContenu = OptionsListeClasses::Toutes | OptionsListeClasses::LectureSeule;

// The order of the entries is the order in which Remplir adds the columns. Conseil and Titre are
// dictionary keys, not texts to display.
constexpr struct {
    std::string_view Nom;
    int32_t Largeur;
    const char* Conseil;
    uint8_t Colonne;
    const char* Titre;
} Colonnes[] = {
    {"ColClasseNom", 80, "FicListeRepartitionClasseHintLibelle", ColonneClasse::Nom, "FicAffectationParClasseNom"},
    {"ColClasseNiv", 50, "FicListeRepartitionClasseHintNiveau", ColonneClasse::Niv, "FicAffectationParClasseNiveauClasse"},
    {"ColClasseEff", 50, "FicListeRepartitionClasseHintEffectif", ColonneClasse::Eff,
     "FicAffectationParClasseEffectifClasse"},
};

// The title row: bold, centred, a side margin of 5 and a top one of 2.
TRoutineDessinColonne RoutineTitre(const char* cle)
{
    // The lambda keeps the pointer, not a copy of the text, so the key must live as long as the
    // column; the literals of the table above do.
    return [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = PinceauGras(liste);
        if (p == nullptr)
            return;
        EcrireTexteCellule(*p, rect, 5, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE);
        // Needs a matching save, which PinceauGras is relied on to have made when it returns a
        // painter; the early exit above therefore skips this call.
        p->restore();
    };
}

} // namespace fiche_liste_repartition_classes
namespace flrc = fiche_liste_repartition_classes;

TFicheListeRepartitionClasses::TFicheListeRepartitionClasses(QWidget* parent)
    : TCustomFicheListeClasses(GenreFicheClasses<flrc::OptionsContenu>, parent)
{
    ConstruirePanneaux({"FicheListeRepartitionClasses", "PanelFenetreRepartitionClasses", "PanelListeRepartitionClasse",
                        "ListeRepartitionClasses", "PanelTitreRepartitionClasses"});
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecModification);
    l.LibelleCreationCourt = TraduireCle("FicListeRepartitionClassesNouveauCourt");
    l.LibelleCreationLong = l.LibelleCreationCourt;

    FListe->SurAccederAuPremier = [](QObject*, TListCoord cellule) {
        AccederLigneClasse(ContenuListeClasses, static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    // The guard lives from the save to the restore, where reset runs its destructor. The field
    // holds a single guard, so the two events must come in pairs and not be nested.
    FListe->SurSauverPointeurs = [this](QObject*) { FGardePointeurs = std::make_unique<GardePointeursClasses>(); };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FGardePointeurs.reset(); };
    FListe->SurParseur = [](QObject*, const std::string& texte) {
        return static_cast<int32_t>(ChercherLigneClasse(texte));
    };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return HintListeClasses(*FListe, static_cast<int32_t>(colonne), ligne);
    };
    FListe->SurSelection = [this](QObject*) { ListeRepartitionClassesSurSelection(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeRepartitionClassesSurTrierColonnes(); };
    FListe->SurDeplacement = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        // The dragged rows are the selected ones.
        std::vector<uint32_t> elements, classes;
        ElementsSelectionnes(elements);
        for (uint32_t code : elements) {
            uint32_t classe = 0, partie = 0;
            uint8_t genreRessource = 0, genreElement = 0;
            // A code that does not decode, or whose element genre is not 2, is skipped: three
            // selected rows with one of another genre hand over two classes. With no match the
            // vector is passed on empty.
            if (DecoderElementClasse(code, classe, genreRessource, genreElement, partie) && genreElement == 2)
                classes.push_back(classe);
        }
        DeposerClassesEnParties(QCursor::pos(), classes);
    };
    FListe->SurAfficherInfos = [this](QObject*) {
        if (BaseChargee(0))
            FPanelTitre->SetCaption(TexteTraduit("FicListeRepartitionClasseTitre"));
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserPositionsColonnes(); };
    FPanelFenetre->hide();
}

TFicheListeRepartitionClasses::~TFicheListeRepartitionClasses() = default;

void TFicheListeRepartitionClasses::Remplir()
{
    // Never an entry: the classes are edited in the class list.
    AutoriserSaisie(false);
    const bool visible = CacherPourRedeclarer(*FListe);
    // Remplir can run again on the same list; without this the three columns would be added a
    // second time.
    FListe->SupprimerColonnes();
    for (const auto& c : flrc::Colonnes)
        FListe->AjouterColonne(std::string(c.Nom), c.Largeur, flrc::RoutineTitre(c.Titre), nullptr,
                               RoutineCelluleClasse(c.Colonne), nullptr, TraduireCle(c.Conseil));
    DimensionnerLignesFixes();
    FListe->SetNombreTris(1);
    // The rows are read with the sort last stored by ListeRepartitionClassesSurTrierColonnes or by
    // another user of the same state.
    RemplirContenuListeClasses(ContenuListeClasses, EtatTriListes().TriClasses, flrc::OptionsContenu);
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeRepartitionClasses::Disposer()
{
    // The title is laid out first because its result is the argument that places the list panel;
    // the list comes last, once its panel has its size.
    DisposerPanelListe(DisposerTitre(5));
    DisposerListe(4);
}

// The title is shown once the rows are in and hidden again by AvantReprise.
void TFicheListeRepartitionClasses::ApresRemplissageIntegration(uint16_t) { FPanelTitre->show(); }

void TFicheListeRepartitionClasses::Actualiser(bool etapePropre)
{
    ActualiserLignes();
    TransmettreSelection(etapePropre);
}

void TFicheListeRepartitionClasses::AvantReprise() { FPanelTitre->hide(); }

void TFicheListeRepartitionClasses::TransmettreSelection(bool actualiser)
{
    TypeInfosListe& infos = ReprendreSelection();
    // The first selected class is the one the displays show.
    if (const uint32_t c = PremierElementSelectionne(infos))
        RendreCourantElement(*this, c, false);
    // The display beside the list (the class's teaching team) follows the selection.
    ActualiserAffichageCourantSi(actualiser, 1);
}

void TFicheListeRepartitionClasses::ListeRepartitionClassesSurSelection() { TransmettreSelection(true); }

void TFicheListeRepartitionClasses::ListeRepartitionClassesSurTrierColonnes()
{
    // Sort changes that come while columns are being applied are dropped, otherwise they would
    // overwrite the stored sort.
    if (FApplicationColonnes)
        return;
    EtatTriListes().TriClasses = IndiceColonneClasses(FListe->ColonneDeTri(1));
    TrierListeClasses(0, true, true);
}

void InscrireFicheListeRepartitionClasses()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeRepartitionClasses",
                            [] { return std::make_unique<TFicheListeRepartitionClasses>(); });
}
