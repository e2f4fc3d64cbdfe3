/*
 * Puts the extracted teachers in a list laid out for the services context and keeps it in step
 * with state shared across the teacher lists. The constructor wires the list's events to the
 * handlers; Remplir then declares the columns, fills the rows and applies the stored column
 * definitions, in that order. Integration saves the shared sort index and sorts by name, and
 * AvantReprise puts the index back. Selections pass through the shared genre record to the current
 * resource, then to the display hook.
 */
#include "lists/ui/FicheListeVSProfesseurs.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/ColonnesVSProfesseurs.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fiche_liste_vs_professeurs {

// Index of the shared selection record that RemisEnSelection reads and updates through InfosGenre.
constexpr uint8_t GenreProfesseurs = 2;
// The same value decides which column positions are written and in which context the list is
// enabled, so both uses have to stay on this constant.
constexpr uint8_t ContexteServices = 4;

// The head of the services order; the rest of the name table follows.
constexpr std::string_view Tete[] = {
    "ColProfBidon",        "ColProfCiv",          "ColProfNom",             "ColProfPrenom",
    "ColProfCodeGrade",    "ColProfDateGrade",    "ColProfEchelonGrade",    "ColProfDateEchelon",
    "ColProfDisci",        "ColProfModAffectatuin", "ColProfDateAffectation", "ColProfModService",
    "ColProfDateInspection", "ColProfApp",        "ColProfAHE",             "ColProfDecharge",
    "ColProfFonction",     "ColProfSta",          "ColProfNatureSupport",   "ColProfSupport",
};

bool ModeConsultationVS() { return cadre::ModeConsultation(); }

} // namespace fiche_liste_vs_professeurs
namespace flvs = fiche_liste_vs_professeurs;

// Builds the whole order in memory first, then writes the positions from 0 upward. With the 20
// names of Tete all present in the name table, they take 0 to 19 and the first column left over
// takes 20. Without a column table nothing is written.
void PositionnerColonnesVSProfesseurs()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    // The guard lives until the function returns, so it spans all the column changes made below.
    XiPositionGuard garde(table);
    const auto& noms = NomsColonnes(GenreListeColonnes::Professeurs);
    std::vector<bool> places(noms.size(), false);
    std::vector<std::string_view> ordre;
    // Skips a name the table does not know and one already placed, which lets the three passes
    // below overlap freely without giving a column two positions.
    const auto ajouter = [&](std::string_view nom) {
        const auto it = std::find(noms.begin(), noms.end(), nom);
        if (it == noms.end() || places[size_t(it - noms.begin())])
            return;
        places[size_t(it - noms.begin())] = true;
        ordre.push_back(nom);
    };
    for (std::string_view nom : flvs::Tete)
        ajouter(nom);
    // Indexes 4 to 32 go ahead of the rest: a leftover at index 2 or 33 is picked up only by the
    // last pass, hence after a leftover at index 10. The size test covers a shorter name table.
    for (size_t i = 4; i <= 32 && i < noms.size(); ++i)
        ajouter(noms[i]);
    // The columns the order leaves out come after, so that no two share a position.
    for (size_t i = 0; i < noms.size(); ++i)
        ajouter(noms[i]);
    uint32_t position = 0;
    for (std::string_view nom : ordre)
        ModifierDefinitionColonne(flvs::ContexteServices, GenreListeColonnes::Professeurs, nom,
                                  [&position](TDefinitionColonne& d) {
                                      // The number is taken inside the callback, so a name for
                                      // which it does not run uses up no position and leaves no
                                      // gap.
                                      d.Position = position++;
                                      return true;
                                  });
}

TFicheListeVSProfesseurs::TFicheListeVSProfesseurs(QWidget* parent) : TCustomFicheListeProfesseurs(parent)
{
    ConstruirePanneaux({"FicheListeVSProfesseurs", "PanelFenetreVSProfesseurs", "PanelListeVSProfesseurs",
                        "ListeVSProfesseurs", nullptr});

    // A single sort key: the other methods read and set it as sort 1.
    FListe->SetNombreTris(1);
    FListe->SetAvecBoutonCle(true);
    FTitreLong = TraduireCle("FicListeProfesseurTitreLong");
    FTitre = TraduireCle("FicListeProfesseurTitre");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));

    BrancherListeProfesseurs();
    FListe->SurRequeteCreation = [this](QObject*, TListCoord) { return ListeProfesseursSurRequeteEdition(); };
    // Copies the handler assigned just above, so it must stay after it. Creation and modification
    // thus get the same answer.
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurSelection = [this](QObject*) { ListeVSProfesseursSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeVSProfesseursSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeVSProfesseursSurTrierColonnes(); };
    FListe->SurContinuerEdition = [this](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                         TListCoord& suivant) {
        // Both flags go up before the entry is handed on, so whatever editing that call starts
        // already sees them.
        FSaisieEnchainee = true;
        // The date editors then open on the last date entered.
        EditionContinueVSProfesseurs() = true;
        ContinuerEditionProfesseurs(liste, cellule, touche, suivant);
    };
    FListe->SurTerminerEdition = [this](TVokCustomList*) {
        // The flags come down before any sort that is still pending is run, so the sort no longer
        // takes place under chained entry.
        FSaisieEnchainee = false;
        EditionContinueVSProfesseurs() = false;
        if (EtatTriListes().TriProfesseursEnAttente)
            TrierListeProfesseurs(0, true, true);
    };
    FListe->SurAfficherInfos = [this](QObject*) { AfficherCompteurs(); };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) { MemoriserColonnes(); };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserColonnes(); };
    FPanelFenetre->hide();
}

TFicheListeVSProfesseurs::~TFicheListeVSProfesseurs() = default;

// ---- Columns

void TFicheListeVSProfesseurs::DeclarerColonnes()
{
    // The shared declaration describes the columns of the services view; the callback then adjusts
    // each description it is given.
    DeclarerColonnesProfesseurs(*FListe, VueProfesseurs::Services,
                                [](uint8_t indice, const TVueColonne& vue, TDeclarationColonneProfesseur& d) {
        // A substitute column loses its title and hint, and leaves here before the service-sheet
        // title or editor could be attached.
        if (vue.Mode == TVueColonne::Substitut) {
            d.Titre = nullptr;
            d.Conseil.clear();
            return;
        }
        // Every title by the service-sheet header: the group titles over their columns, the others once over
        // both title rows.
        d.Titre = [](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerEnteteColonneVS(l, colonne, ligne, rect);
        };
        if (indice < ColonneVSProfesseur::CodeGrade || indice > ColonneVSProfesseur::Support)
            return;
        // The service-sheet columns: their editors on the row's teacher.
        d.Saisie = [indice](TVokStringList* l, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                            bool& continuer) {
            // Set first, so the early return for a row without a teacher still gives the caller a
            // defined answer.
            continuer = false;
            // Teacher rows count from 1 after the title rows: with 2 fixed rows, grid row 2 gives
            // 1 and row 3 gives 2. Title row 0 would give -1, which the clamp turns into 0 before
            // the unsigned conversion.
            if (!AccederProfesseurDeLigne(ContenuListeProfesseurs,
                                          static_cast<uint32_t>(std::max(ligne - l->FixedRows() + 1, 0))))
                return;
            SaisirColonneVSProfesseurs(indice, l, colonne, ligne, finale, continuer);
        };
    });
    // The grade with the echelon, and the assignment with its date, under one title each.
    for (std::string_view nom : {"ColProfCodeGrade", "ColProfDateGrade", "ColProfEchelonGrade", "ColProfDateEchelon"})
        FListe->Liste()->AffecterFusion(std::string(nom), 0, 1);
    for (std::string_view nom : {"ColProfModAffectatuin", "ColProfDateAffectation"})
        FListe->Liste()->AffecterFusion(std::string(nom), 0, 2);
}

// Hides the list while it is rebuilt and puts back the visibility returned by the hiding. The
// columns must exist before the rows are filled and the stored definitions applied.
void TFicheListeVSProfesseurs::Remplir()
{
    const bool visible = CacherListe(*FListe);
    DeclarerColonnes();
    // Both rows are title rows, so the list holds no teacher until RemplirLignes runs.
    FListe->SetRowCount(2);
    FListe->Liste()->SetFixedRows(2);
    // Never a creation row: teachers are created in the timetable workgroup's list.
    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    FGenre.RemplirLignes(FGenre.Tri());
    AppliquerColonnes();
    FListe->setVisible(visible);
}

// Without a column table, neither the definitions nor the stored sort is applied. The sort comes
// last, on columns already put in their stored layout.
void TFicheListeVSProfesseurs::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Professeurs, 0);
    AffecterTriStocke();
}

void TFicheListeVSProfesseurs::Disposer()
{
    DisposerPanneaux();
    DisposerListe(4);
}

// ---- Life in a display

void TFicheListeVSProfesseurs::AvantRemplissageIntegration(uint16_t)
{
    // In any other context the list can be displayed but does not respond to the user.
    FListe->SetEnabled(ContexteColonnes() == flvs::ContexteServices);
}

void TFicheListeVSProfesseurs::ApresRemplissageIntegration(uint16_t)
{
    // Saved before this window sorts, since a sort from its headers overwrites the shared index.
    // FIntegree records that there is a value to give back.
    FTriGarde = EtatTriListes().TriProfesseurs;
    FIntegree = true;
    FListe->AffecterColonneDeTri(1, "ColProfNom");
    TrierListeProfesseurs(0, true, false);
}

// The rows are refreshed first, because the selection is read again from them. ASelectionner is
// rewritten only on a proper step outside ModeActualisation.
void TFicheListeVSProfesseurs::Actualiser(bool etapePropre)
{
    ActualiserLignes();
    if (etapePropre)
        RemisEnSelection(!ModeActualisation);
}

void TFicheListeVSProfesseurs::AvantReprise()
{
    FPanelFenetre->hide();
    // The timetable workgroup's teacher list finds its own sort column again.
    if (FIntegree)
        EtatTriListes().TriProfesseurs = FTriGarde;
    // A second call without a new integration therefore leaves the shared sort index alone.
    FIntegree = false;
}

// ---- Handlers

void TFicheListeVSProfesseurs::RemisEnSelection(bool complet)
{
    // A reference to the shared record: the changes below are seen by the other users of this
    // genre.
    TypeInfosListe& infos = InfosGenre(flvs::GenreProfesseurs);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    // Only a complete pass replaces ASelectionner; otherwise the current teacher below may still
    // come from its earlier content.
    if (complet)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    if (infos.ASelectionner.Nombre > 0) {
        // The actual selection wins over the pending one. Selection {7, 9} with ASelectionner {3}
        // makes 7 current, an empty Selection makes it 3, and with ASelectionner empty the current
        // resource stays as it was.
        const uint32_t p = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        RessourceCourante() = {p, 0};
    }
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
}

void TFicheListeVSProfesseurs::ListeVSProfesseursSurSelection() { RemisEnSelection(false); }

bool TFicheListeVSProfesseurs::ListeProfesseursSurRequeteEdition() { return !flvs::ModeConsultationVS(); }

void TFicheListeVSProfesseurs::ListeVSProfesseursSurSuppression()
{
    // Deletion does not go through the edit request handler, so read-only mode has to be tested
    // here too.
    if (flvs::ModeConsultationVS())
        return;
    SupprimerSelectionProfesseurs();
}

// Turns the sorted column's name into the shared index before sorting, then repaints the list and
// refreshes the current display if the hook is set.
void TFicheListeVSProfesseurs::ListeVSProfesseursSurTrierColonnes()
{
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs(FListe->ColonneDeTri(1));
    TrierListeProfesseurs(0, true, true);
    FListe->Liste()->update();
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
}

void InscrireFicheListeVSProfesseurs()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesColonnes().OrdreListeVieScolaire = PositionnerColonnesVSProfesseurs;
    // The class is created by name through this factory, without a parent widget; the caller
    // receives ownership.
    InscrireClasseAffichage("TFicheListeVSProfesseurs", [] { return std::make_unique<TFicheListeVSProfesseurs>(); });
}
