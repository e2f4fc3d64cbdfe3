/*
 * Builds the class list of a display, wires its events, and answers menus and grids about the
 * selected classes, parts and groups. Remplir declares the columns, fills the shared
 * ContenuListeClasses and sizes the list from it, in that order; Actualiser refreshes the rows and
 * then passes the selection on. A user's selection is written to the selection shared by the class
 * genre, then becomes the current resource and drives the display beside the list.
 * DeploiementClasses says whether parts have rows; hooks set in InscrireListeClasses let the grid
 * blocks and the unplaced courses read it too.
 */
#include "lists/ui/FicListeClasse.h"

#include "lists/ui/FicheAffParties.h"
#include "lists/ElevesEtLiens.h"
#include "lists/LignesListe.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheAffEquipe.h"
#include "lists/ui/FicListeGroupe.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/FicheListeRepartitionClasses.h"
#include "lists/ui/MenusTitresListes.h"
#include "lists/ui/PanneauCoursNonPlaces.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/FicheAffGrilleZoom.h"
#include "model/records/Familles.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/WinEtablissement.h"
#include "placement/ui/FicCrsNP.h"
#include "settings/GenresFamilles.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <string_view>
#include <vector>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_liste_classe {

constexpr uint8_t GenreClasses = 3;
constexpr uint8_t GenreGroupes = 5;
// Extracted classes, parts as the expand button says, activity in the chosen period, names of classes with
// parts in bold while folded.
constexpr uint16_t OptionsContenu = OptionsListeClasses::Extraites | OptionsListeClasses::SuivreDeploiement |
                                    OptionsListeClasses::ActiviteDansPeriode | OptionsListeClasses::NomsEnGras;

// The rows of the class table that the window declares, in its order.
const std::vector<size_t>& ColonnesDeclarees()
{
    // Computed on the first call and kept, so the ranks of the table must not change afterwards.
    // The values are indices into ColonnesClasses(), and the same index identifies a column
    // elsewhere, as in the comparison with ColonneClasse::Nom.
    static const std::vector<size_t> colonnes = IndicesParRang(ColonnesClasses());
    return colonnes;
}

// The pane under the class list: the courses tab needs the grid's single pane, the list keeps inside the
// window's border, the fold is applied again at each layout, the students tab is captioned and current from
// the start, and the unplaced-courses form knows when several classes are selected.
const TReglagesPanneauCoursEtEleves ReglagesPanneau{
    .CoursSurUnSeulVolet = true,
    .ListeDansLaBordure = true,
    .ReplierAChaqueDisposition = true,
    .LegenderOngletEleves = true,
    .ElevesAuDepart = true,
    .SignalerPlusieursRessources = true,
};


bool ElevesGeres() { return InfosBase().GestionEleves; }

// A presence value without a case here shows its column, so a new condition in the table has no
// effect until it gets its own case.
bool ColonnePresente(uint8_t presence)
{
    namespace P = PresenceColonneClasse;
    switch (presence) {
    case P::AvecEleves: return ElevesGeres();
    case P::SansEleves: return !ElevesGeres();
    case P::Niveaux: return NombreDeNiveaux() > 0;
    case P::PlusieursEtablissements: return EstMultiEtablissement();
    default: return true;
    }
}

// Places of one hour: the gap hints speak of hours, else of sequences.
bool PlacesDUneHeure() { return DureesEgales(TypeDuree{InfosBase().DureePlace}, TypeDuree{1.0 / 24.0}); }

bool EnConsultation() { return cadre::ModeConsultation(); }

std::string NomFamilleDuContexte()
{
    // The hook may be unset, which counts as family 0. NomFamilleCourante takes no argument and
    // reads the current family, hence the call from inside SurArticle for the wanted record.
    const auto& f = CrochetsDeLaListeClasses().FamilleDuContexte;
    const uint32_t famille = f ? f() : 0;
    return cadre::SurArticle(TableFamille, famille, std::string(), [](void*) { return NomFamilleCourante(); });
}

// The titles: the long title of the column table when it fits, else the short one; the family column shows
// the pencil and the family of the context.
void DessinerTitre(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    QPainter* p = PinceauGras(liste);
    // Past this test each path calls restore() exactly once, to pair with the state saved for the
    // bold painter. The ordinary title restores before it delegates, so that
    // DessinerTitreFicheListe does not inherit that state.
    if (p == nullptr)
        return;
    // The drawing routine counts columns from 0 and ColonneVisible is asked from 1: drawn column 0
    // asks for visible column 1. Testing the name rather than the position keeps the family title
    // on its column when columns are hidden or moved.
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    if (nom == "ColClasseFamille") {
        EcrireTitreAuCrayon(*p, rect, NomFamilleDuContexte());
        p->restore();
        return;
    }
    p->restore();
    DessinerTitreFicheListe(liste, GenreListeColonnes::Classes, colonne, rect);
}

TFicheListeClasses* ListeClassesAffichee()
{
    return dynamic_cast<TFicheListeClasses*>(InfosGenre(GenreClasses).Affichage.get());
}

// The first selected class shown in the timetable pane under the cursor; false without such a pane.
bool DeposerSelectionSurGrille()
{
    TFicheAffGrilleZoom* grille = FicheAffGrilleZoom();
    const TypeInfosListe& infos = InfosGenre(GenreClasses);
    if (grille == nullptr || infos.Selection.Nombre == 0)
        return false;
    // An element packs the part in its upper 16 bits and the class in its lower 16. 0x00030007 is
    // part 3 of class 7 and drops part 3; 0x00000007 has no part and drops class 7.
    const uint32_t code = infos.Selection.Elements[0];
    const uint32_t partie = code >> 16;
    return partie != 0 ? grille->DeposerRessourceSousCurseur(QCursor::pos(), GenreClasses, GenreRessource::Partie, partie)
                       : grille->DeposerRessourceSousCurseur(QCursor::pos(), GenreClasses, GenreRessource::Classe,
                                                             code & 0xFFFF);
}

// The selected elements of a genre as their list locates them: (resource genre of the row, resource).
std::vector<std::pair<uint8_t, uint32_t>> ElementsLocalises(uint8_t genre)
{
    std::vector<std::pair<uint8_t, uint32_t>> elements;
    TypeInfosListe& infos = InfosGenre(genre);
    // A genre without a display gives an empty result, and elements its list cannot locate are
    // left out, so the result can be shorter than the selection.
    if (!infos.Affichage)
        return elements;
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t premiere = 0, derniere = 0;
        uint8_t premierGenre = 0, dernierGenre = 0;
        // The genre kept is that of the last located resource. For the group genre it is paired
        // with the first resource, the group, so several selected rows can yield the same group;
        // callers that need distinct groups must remove the repeats.
        if (infos.Affichage->LocaliserElement(infos.Selection.Elements[i], premiere, premierGenre, derniere,
                                              dernierGenre))
            elements.emplace_back(dernierGenre, genre == GenreGroupes ? premiere : derniere);
    }
    return elements;
}

// The parts standing for a class-genre element: the part itself, or every part of the class.
std::vector<uint32_t> PartiesDeLElement(uint8_t genre, uint32_t ressource)
{
    if (genre == GenreRessource::Partie)
        return {ressource};
    return PartiesDeLaClasse(ressource);
}

// Two components whose students may meet: the same class, a class and one of its parts, one part twice,
// or two linked parts.
bool ComposantesEnConflit(uint8_t genreA, uint32_t a, uint8_t genreB, uint32_t b)
{
    // The order of the tests matters: past this one at most one side is a class, the next two
    // handle it from either side, and the last line compares two parts. Class 7 and part 3
    // conflict when ClasseDePartie(3) is 7.
    if (genreA == GenreRessource::Classe && genreB == GenreRessource::Classe)
        return a == b;
    if (genreA == GenreRessource::Classe)
        return ClasseDePartie(b) == a;
    if (genreB == GenreRessource::Classe)
        return ClasseDePartie(a) == b;
    return a == b || PartiesDeClasseLiees(a, b);
}

std::vector<std::pair<uint8_t, uint32_t>> ComposantesDe(uint32_t groupe)
{
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    auto* r = cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
    if (r == nullptr)
        return composantes;
    // The walk below moves the current record of the relation table; the guard covers it until the
    // function returns, so that a caller reading the same table keeps its place.
    XiPositionGuard garde(r);
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& visite) {
            // Each visited component is stored, and the visitor returns false so that the walk
            // goes on to the next one instead of stopping at the first.
            composantes.emplace_back(visite.Genre, visite.Ressource);
            return false;
        },
        nullptr);
    return composantes;
}

// Works on the current genre alone. Fewer than two located class elements, or fewer than two
// distinct groups, cannot clash and answer false.
bool RessourcesIncompatibles()
{
    const uint8_t genre = GenreCourant();
    if (genre == GenreClasses) {
        const auto elements = ElementsLocalises(GenreClasses);
        if (elements.size() < 2)
            return false;
        // Each pair of elements is taken once, j starting after i, and each element is replaced by
        // its parts: class 7 selected with part 3 compares every part of class 7 with part 3.
        // Equal parts are passed over, so here only a link between two different parts counts.
        for (size_t i = 0; i < elements.size(); ++i)
            for (size_t j = i + 1; j < elements.size(); ++j)
                for (uint32_t a : PartiesDeLElement(elements[i].first, elements[i].second))
                    for (uint32_t b : PartiesDeLElement(elements[j].first, elements[j].second))
                        if (a != b && PartiesDeClasseLiees(a, b))
                            return true;
        return false;
    }
    if (genre == GenreGroupes) {
        // Keeps each group once: rows locating groups 4, 4 and 9 leave 4 and 9. With a repeat, the
        // group's components would be compared with themselves and the group would clash with
        // itself.
        std::vector<uint32_t> groupesChoisis;
        for (const auto& e : ElementsLocalises(GenreGroupes))
            if (std::find(groupesChoisis.begin(), groupesChoisis.end(), e.second) == groupesChoisis.end())
                groupesChoisis.push_back(e.second);
        if (groupesChoisis.size() < 2)
            return false;
        std::vector<std::vector<std::pair<uint8_t, uint32_t>>> composantes;
        // The components are read once per group, before the pair loops, so the relation table is
        // not walked again for each pair.
        for (uint32_t g : groupesChoisis)
            composantes.push_back(ComposantesDe(g));
        for (size_t i = 0; i < composantes.size(); ++i)
            for (size_t j = i + 1; j < composantes.size(); ++j)
                for (const auto& a : composantes[i])
                    for (const auto& b : composantes[j])
                        if (ComposantesEnConflit(a.first, a.second, b.first, b.second))
                            return true;
    }
    // Reached by groups of which no two components meet, and by a current genre that is neither
    // classes nor groups.
    return false;
}

} // namespace fic_liste_classe
namespace flc = fic_liste_classe;

// The panels must exist before anything else, since the pane under the list and the handlers use
// them. No column or row is made here: that waits for Remplir, and the window stays hidden at the
// end.
TFicheListeClasses::TFicheListeClasses(QWidget* parent) : TCustomFicheListeClasses(GenreFicheClasses<flc::OptionsContenu>, parent)
{
    ConstruirePanneaux({"FicheListeClasses", "PanelFenetreClasses", "PanelListeClasse", "ListeClasses", "PanelTitreClasses"});
    FPanneau = std::make_unique<TPanneauCoursEtEleves>(FPanelFenetre, FPanelTitre, FPanelListe, FListe,
                                                       flc::ReglagesPanneau);
    // A plain pointer to the pane that FPanneau owns; replacing FPanneau without setting this
    // again would leave it dangling.
    FPanneauSousListe = FPanneau.get();

    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    PreparerListeRessources(*FListe, "FicListeClasseNouveauCourt", "FicListeClasseNouveauLong",
                            "FicListeClasseHintPersonnaliserListe");
    FListe->SetAvecBoutonStat(true);
    FTitre = TraduireCle("FicListeClasseTitre");
    FTitreDeploye = TraduireCle("FicListeClasseTitreDeployee");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    if (const auto& regles = CrochetsDesColonnes().AppliquerModesStatistiques)
        regles();

    // The common wiring comes before the handlers below: where both set the same event, the later
    // assignment wins.
    BrancherListeClasses();
    FListe->SurRequeteCreation = [this](QObject*, TListCoord) { return ListeClassesSurRequeteCreation(); };
    FListe->SurRequeteModification = [this](QObject*, TListCoord cellule) {
        return ListeClassesSurRequeteModification(cellule.Y);
    };
    // Deletion depends on the consultation mode alone, whatever the cell; the rows concerned are
    // taken from the selection later, in ListeClassesSurSuppression.
    FListe->SurRequeteSuppression = [](QObject*, TListCoord) { return !flc::EnConsultation(); };
    FListe->SurRequeteSelection = [this](QObject*, TListCoord cellule) { return ListeClassesSurRequeteSelection(cellule.Y); };
    FListe->SurRequeteDeplacement = [this](QObject*, TListCoord cellule) {
        return ListeClassesSurRequeteDeplacement(cellule.Y);
    };
    FListe->SurDeplacement = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        ListeClassesSurDeplacement();
    };
    FListe->SurSelection = [this](QObject*) { ListeClassesSurSelection(); };
    BrancherSuppression(*FListe, flc::DeposerSelectionSurGrille,
                        [this](bool clavier, bool deposee) { ListeClassesSurSuppression(clavier, deposee); });
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeClassesSurTrierColonnes(); };
    HintSiTexteDepasse<LigneListeClasses>(
        *FListe, IndiceColonneClasses,
        [](uint32_t ligne, LigneListeClasses& l) { return LigneClasseALaPosition(ContenuListeClasses, ligne, l); },
        [](const LigneListeClasses& l, uint8_t colonne) {
            // The window shows no level rows.
            std::string texte = ModeleLignesClasses().Cellule(l.Element, colonne, false).Texte;
            // A part's name is measured with six spaces more than its text, so its hint comes up
            // at a shorter name than it does for a class.
            if (colonne == ColonneClasse::Nom && l.Sorte == SorteLigneClasse::Partie)
                texte += "      ";
            return texte;
        });
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        GardePointeursClasses garde;
        return InfoFantomeClasses();
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionClasses(liste, cellule, touche, suivant); };
    FListe->SurTerminerEdition = [this](TVokCustomList*) {
        TerminerEditionClasses();
        FListe->Liste()->viewport()->update();
    };
    MontrerCompteurs(*FListe, true);
    FListe->SurAfficherInfos = [this](QObject*) {
        // Without a loaded base there is nothing to count, and the title and both counters keep
        // what they show.
        if (!BaseChargee(NumeroBaseCourante))
            return;
        FPanelTitre->SetCaption(QString::fromStdString(DeploiementClasses ? FTitreDeploye : FTitre));
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        // Shown rows over the total: with 12 shown out of 30 the label reads "12 / 30".
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
        FListe->LibelleSelection().SetCaption(QString::number(choisis));
    };
    MemoriserColonnesChangees();
    FListe->OnBoutonCleClick = [this](QObject*) { SButtonEditerColonnesClassesClick(); };
    FListe->OnBoutonDeploiementClick = [this](QObject*) { ListeClassesBoutonDeploiementClick(); };
    FListe->OnBoutonStatClick = [this](QObject*) { ListeClassesBoutonStatClick(); };
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListeClassesMouseDown(bouton, x, y);
    };
    FPanelFenetre->OnPreResize = [this](QObject*) { PanelFenetreClassesPreResize(); };
    FPanelFenetre->hide();
}

TFicheListeClasses::~TFicheListeClasses() = default;


// ---- Columns

void TFicheListeClasses::DeclarerColonnes()
{
    // Remplir calls this at each fill; without clearing first, the columns would be added a second
    // time.
    FListe->SupprimerColonnes();
    // Compares the place length, held in days, with 1/24 of a day. Read once before the loop, as
    // the answer is the same for every column.
    const bool uneHeure = flc::PlacesDUneHeure();
    const TRoutineDessinColonne titre = [](TVokStringList* l, int32_t col, int32_t, QRect& r, TListVokDrawState) {
        flc::DessinerTitre(l, col, r);
    };
    for (size_t i : flc::ColonnesDeclarees()) {
        const TColonneClasse& c = ColonnesClasses()[i];
        const TVueColonneClasse& vue = c.Vue;
        if (!flc::ColonnePresente(vue.Presence))
            continue;
        // The entered head count is drawn as the single head count's cell.
        const uint8_t indice = static_cast<uint8_t>(i);
        const uint8_t dessin = indice == ColonneClasse::EffSaisi ? ColonneClasse::Eff : indice;
        // The wording in sequences is used only when places do not last one hour and the column
        // has such a wording; otherwise the hourly one serves. The optional second text follows
        // after a space.
        std::string conseil =
            TraduireCle(!uneHeure && vue.ConseilSequences != nullptr ? vue.ConseilSequences : vue.Conseil);
        if (vue.ConseilSuite != nullptr)
            conseil += " " + TraduireCle(vue.ConseilSuite);
        // Left empty for the other columns, so the creation row draws its caption once, in the
        // name column.
        TRoutineDessinColonne creation;
        if (indice == ColonneClasse::Nom)
            creation = [](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) { DessinerCreationFicheListe(l, r); };
        TRoutineSaisieColonne saisie;
        if (c.Saisie) {
            // The same literal name is tested in DessinerTitre and in ListeClassesMouseDown:
            // renaming the column in the table alone would lose its family editor, its pencil
            // title and its menu.
            if (c.Nom == "ColClasseFamille")
                saisie = [](TVokStringList* l, int32_t col, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                    // Set first so that the early return below, for a line without a data row or a
                    // part's row, also ends the chain of edits.
                    continuer = false;
                    LigneListeClasses r{};
                    if (!LigneClasseALaPosition(ContenuListeClasses, LigneDeDonneesFicheListe(l, ligne), r) ||
                        r.Sorte != SorteLigneClasse::Classe)
                        return;
                    EditerFamilleDansListe(l, col, ligne, flc::GenreClasses, r.Element & 0xFFFF, continuer);
                };
            else
                saisie = RoutineSaisieClasse(indice);
        }
        FListe->AjouterColonne(std::string(c.Nom), c.LargeurDeclaree, titre, creation, RoutineCelluleClasse(dessin),
                               saisie, conseil);
    }
}

void TFicheListeClasses::Remplir()
{
    // Hides the list while columns and rows disagree and remembers whether it was visible; the
    // last line gives that state back, so a list that was hidden does not appear.
    const bool visible = CacherPourRedeclarer(*FListe);
    DimensionnerLignesFixes();
    DeclarerColonnes();
    FListe->SetNombreTris(1);
    // Must come before InitialiserLignes, whose row count is read from this content. The kept sort
    // column is passed in, so a refill keeps the order the user chose.
    RemplirContenuListeClasses(ContenuListeClasses, EtatTriListes().TriClasses, flc::OptionsContenu);
    // Works on the columns just declared, so it cannot move above DeclarerColonnes.
    AppliquerColonnes();
    FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesClasses(ContenuListeClasses)), 0, 0);
    FListe->setVisible(visible);
}

void TFicheListeClasses::AppliquerColonnes()
{
    TCustomFicheListeClasses::AppliquerColonnes();
    MontrerModeStatistique(GenreRessource::Classe);
}

void TFicheListeClasses::MettreAJourBoutonComposantes()
{
    // The button and the title are both set from DeploiementClasses, so they stay in step; a
    // caller changes the flag first and then calls this.
    MontrerDeploiement(DeploiementClasses, "EcranPriMasquerParties", "EcranPriAfficherParties");
    FPanelTitre->SetCaption(QString::fromStdString(DeploiementClasses ? FTitreDeploye : FTitre));
}

void TFicheListeClasses::Disposer()
{
    // A layout asked for by the display and a resize of the window take the same path, so the pane
    // ends up placed the same way in both cases.
    PanelFenetreClassesPreResize();
}

// ---- The pane under the list

void TFicheListeClasses::PanelFenetreClassesPreResize() { FPanneau->Disposer(); }

// ---- Life in a display

void TFicheListeClasses::AvantRemplissageIntegration(uint16_t) { AutoriserSaisie(ContexteSaisieDesStructures()); }

void TFicheListeClasses::ApresRemplissageIntegration(uint16_t drapeaux)
{
    // Only the bit of value 2 counts: flags 3 select the long titles, flags 4 the short ones. The
    // strings alone change here; the caption takes them up when MettreAJourBoutonComposantes or
    // the list's SurAfficherInfos next runs.
    if ((drapeaux & 2u) != 0) {
        FTitre = TraduireCle("FicListeClasseTitreLongNonDeployee");
        FTitreDeploye = TraduireCle("FicListeClasseTitreLongDeployee");
    } else {
        FTitre = TraduireCle("FicListeClasseTitre");
        FTitreDeploye = TraduireCle("FicListeClasseTitreDeployee");
    }
}

std::string TFicheListeClasses::TitreIntegration(uint16_t) const { return DeploiementClasses ? FTitreDeploye : FTitre; }

void TFicheListeClasses::Actualiser(bool etapePropre)
{
    PanelFenetreClassesPreResize();
    // The computed head counts are rebuilt before the rows are refreshed, so the rows are not
    // redrawn from old counts. The selection goes out after the rows are up to date, and the
    // counters are announced last.
    ReconstruireEffectifsCalcules();
    ActualiserLignes();
    TransmettreSelectionClasses(etapePropre);
    AnnoncerInfosListe(*FListe);
}

// ---- Handlers

void TFicheListeClasses::TransmettreSelectionClasses(bool actualiser)
{
    TypeInfosListe& infos = ReprendreSelection();
    // Element 0 means nothing is selected and is not offered to RendreCourantElement. The current
    // resource is reset to {0, 0} only if no element became current and nothing waits in
    // ASelectionner; a waiting selection leaves it as it was.
    const uint32_t element = PremierElementSelectionne(infos);
    if ((element == 0 || !RendreCourantElement(*this, element)) && infos.ASelectionner.Nombre == 0)
        RessourceCourante() = {0, 0};
    // The display beside the list follows the selection (the list itself is up to date).
    ActualiserAffichageCourantSi(actualiser, 1);
}

bool TFicheListeClasses::ListeClassesSurRequeteSelection(int32_t ligne) const
{
    LigneListeClasses l{};
    // A line with no data row behind it is refused, and so is a row that is not active in the
    // chosen period: such a row can be shown but not selected.
    return LigneClasseALaPosition(ContenuListeClasses, LigneDeDonneesFicheListe(FListe->Liste(), ligne), l) &&
           l.ActiveDansPeriode != 0;
}

bool TFicheListeClasses::ListeClassesSurRequeteCreation() const
{
    return !flc::EnConsultation() && CreationClasseAutorisee();
}

bool TFicheListeClasses::ListeClassesSurRequeteModification(int32_t ligne) const
{
    // Editing builds on the rule for selecting, so a row inactive in the period cannot be edited
    // either.
    return !flc::EnConsultation() && ListeClassesSurRequeteSelection(ligne);
}

bool TFicheListeClasses::ListeClassesSurRequeteDeplacement(int32_t ligne)
{
    // Stored before the tests, hence even when the drag is then refused;
    // ListeClassesSurDeplacement therefore checks the row again. A drag is accepted for a single
    // selected row that is a class, not a part.
    FLigneDeplacee = LigneDeDonneesFicheListe(FListe->Liste(), ligne);
    LigneListeClasses l{};
    return FListe->NombreLignesSelectionnees() == 1 && !flc::EnConsultation() &&
           LigneClasseALaPosition(ContenuListeClasses, FLigneDeplacee, l) && l.Sorte == SorteLigneClasse::Classe;
}

void TFicheListeClasses::ListeClassesSurDeplacement()
{
    // The class remembered at the drag's start becomes a part of the partition shown under the cursor.
    if (FLigneDeplacee == 0 || flc::EnConsultation())
        return;
    // The row is looked up afresh: if the content was refilled since the drag began, the
    // remembered position may hold another row or none.
    LigneListeClasses l{};
    if (!LigneClasseALaPosition(ContenuListeClasses, FLigneDeplacee, l) || l.Sorte != SorteLigneClasse::Classe)
        return;
    // Only the lower 16 bits, the class number, are passed on, as a list of one class.
    DeposerClassesEnParties(QCursor::pos(), {l.Element & 0xFFFF});
}

void TFicheListeClasses::ListeClassesSurSelection()
{
    // The shell follows the user's selection: the secondary selection is what an in-place refresh selects.
    TypeInfosListe& infos = InfosGenre(flc::GenreClasses);
    // Both selections must be written before TransmettreSelectionClasses, which looks at
    // ASelectionner: copying an emptied selection empties it too, and that is what allows the
    // current resource to be reset.
    LireSelection(infos.Selection);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    TransmettreSelectionClasses(true);
    // Deletion is offered only while a row is selected.
    OffrirSuppression(*FListe, FListe->NombreLignesSelectionnees() > 0);
    PanelFenetreClassesPreResize();
}

void TFicheListeClasses::ListeClassesSurSuppression(bool clavier, bool deposeeSurGrille)
{
    // Nothing is deleted unless this call accepts the request, given whether it came from the
    // keyboard and whether a timetable pane already took the dropped selection.
    if (SuppressionDemandeeFicheListe(clavier, deposeeSurGrille))
        SupprimerClassesSelectionnees();
}

void TFicheListeClasses::ListeClassesSurTrierColonnes()
{
    // A sort event raised while the columns are being applied is not the user's choice and must
    // not overwrite the kept sort.
    if (FApplicationColonnes)
        return;
    // An index below the name column is raised to it, so the sort falls back on the names. The
    // value is kept in shared state, where the next Remplir reads it.
    EtatTriListes().TriClasses = std::max<uint8_t>(IndiceColonneClasses(FListe->ColonneDeTri(1)), ColonneClasse::Nom);
    TrierListeClasses(0, true, true);
    FListe->Liste()->viewport()->update();
}

void TFicheListeClasses::ListeClassesBoutonDeploiementClick()
{
    // Flipped before anything else, because the button, the titles, the refill and the hooks of
    // the grids all read this flag.
    DeploiementClasses = !DeploiementClasses;
    MettreAJourBoutonComposantes();
    // A full refill: the part rows come or go. The teaching team and the class timetable follow the list.
    if (Composition() != nullptr)
        ActualiserAffichages(true, false, EquipeAffichee() || GrilleZoomAffichee(), 0);
    else
        ActualiserEnEntier(*this);
    AnnoncerInfosListe(*FListe);
}

void TFicheListeClasses::ListeClassesBoutonStatClick()
{
    // The switch acts on the class lists as a whole and not on this form alone, so the lambda
    // captures nothing from it.
    ExecuterSousPatience(TraduireCle("EcranPriCalculEnCours"), [] { BasculerModeStatistiqueListes(GenreRessource::Classe); });
}

void TFicheListeClasses::ListeClassesMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    // The click is turned into a column name first; any name other than the family column's opens
    // no menu here.
    const std::string nom = ColonneDuTitreClique(bouton, x, y);
    if (nom == "ColClasseFamille")
        OuvrirMenuTitreListe(*FListe, nom, true, GenreFamille::Classe);
}

void TFicheListeClasses::SButtonEditerColonnesClassesClick()
{
    PersonnaliserColonnes();
}

// ---- Registration

void InscrireListeClasses(const TFaitsMenusClasses& menus)
{
    VOK_UNITE_INSCRITE();
    // The hooks read the flag at each call, so a later click on the expand button is seen without
    // registering again.
    CrochetsDesCoursNonPlaces().PartiesEnLignesDansListeClasses = [] { return DeploiementClasses; };
    CrochetsDesBlocsGrille().PartiesDeClassesDepliees = [] { return DeploiementClasses; };
    // The members of menus are references: assigning through the const structure replaces the
    // shell's own functions, which keep the answers after this call has returned.
    menus.ElementSelectionneDeSorte = [](uint8_t genre, uint8_t sorte) {
        for (const auto& e : flc::ElementsLocalises(genre))
            if (e.first == sorte)
                return true;
        return false;
    };
    menus.ClasseSelectionneeAvecParties = [] {
        // One fitting element is enough. A part answers at once; parts are counted only for a
        // class row, since the count takes a class number.
        for (const auto& e : flc::ElementsLocalises(flc::GenreClasses))
            if (e.first == GenreRessource::Partie ||
                (e.first == GenreRessource::Classe && NombrePartiesDeLaClasse(e.second) > 0))
                return true;
        return false;
    };
    menus.RessourcesSelectionneesIncompatibles = flc::RessourcesIncompatibles;
    // Each call makes a new form and hands its ownership to the caller; the name is the key under
    // which displays ask for it.
    InscrireClasseAffichage("TFicheListeClasses", [] { return std::make_unique<TFicheListeClasses>(); });
}
