/*
 * Shows the students of the current meeting session in a list placed in a host panel, under a
 * session chooser and, when asked for, above a tab of unplaced meetings. Integrer builds the
 * columns, fills the rows and restores the selection; Actualiser refills later and Vider undoes
 * the integration. A selection change runs through Selectionner, which writes the guardian choice
 * into the shared display state and refreshes the other displays. The flags in the namespace
 * outlive a given panel, and free functions answer from them.
 */
#include "meetings/ui/FicheEleveRencontre.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffEleve.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicChoixSessionRencontre.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>
#include <array>
#include <string>

namespace fiche_eleve_rencontre {

namespace G = GenreAffichageRencontres;
namespace C = ColonneEleve;

// Both flags are set while the list is integrated and cleared by Vider; the second is recomputed
// at each refill of the rows.
bool Integree = false;
bool SansResponsable = false;
// The unplaced meetings' tab unfolded, kept from one integration to the next.
bool Deploye = true;

// The timetable data's context, where the regime column may be refused.
constexpr uint8_t ContexteDonneesEleves = 3;

// Conseil and Titre are dictionary keys, not texts: the first is translated when the column is
// added, the second is handed to the title drawing. Largeurs goes to RedefinirTaillesColonnes,
// Largeur to AjouterColonne.
struct TColonneEleveRencontre {
    const char* Nom;
    uint8_t Colonne;
    int32_t Largeur;
    const char* Conseil;
    const char* Titre;
    std::array<uint32_t, 10> Largeurs;
};
constexpr std::array<TColonneEleveRencontre, 3> Colonnes{{
    {"ColEleveNom", C::Nom, 120, "FicListeEleveRencontreNom", "FicListeEleveRencontreNom",
     {105, 105, 120, 127, 174, 201, 201, 201, 201, 201}},
    {"ColEleveClasse", C::Classe, 100, "FicListeEleveRencontreClasse", "FicListeEleveRencontreClasse",
     {70, 85, 95, 107, 119, 131, 131, 131, 131, 131}},
    {"ColEleveRegime", C::Regime, 100, "FicListeEleveRencontreHintRegime", "FicListeEleveRencontreRegime",
     {30, 30, 38, 50, 50, 50, 60, 50, 50, 50}},
}};

// The regime column, unless the timetable data's definition of it refuses it.
bool RegimePermis()
{
    // Only a definition that exists can refuse the column: without the table, or without an entry
    // for the column, the answer is true. Otherwise bit 0 of Options decides.
    if (TableColonnes() == nullptr || !ChercherDefinitionColonne(ContexteDonneesEleves, GenreListeColonnes::Eleves,
                                                                 "ColEleveRegime"))
        return true;
    return (TableColonnes()->Options & 1u) != 0;
}

} // namespace fiche_eleve_rencontre
namespace fer = fiche_eleve_rencontre;

bool EleveRencontreIntegree() { return fer::Integree; }

bool ElevesSansResponsableDansListe() { return fer::Integree && fer::SansResponsable; }

uint8_t ChoixResponsablePourEleve(uint32_t eleve, bool unSeul)
{
    // With several students, or none currently selected, no single guardian can stand for the
    // selection, so the student choice is returned before any record is looked up.
    if (!unSeul)
        return OngletResponsable::Eleve;
    // The first guardian wins when both are summoned and is also the fallback when neither is; the
    // second is returned only when summoned alone.
    const uint8_t marque = Responsable1ConvoqueEleve(eleve)   ? OngletResponsable::Premier
                           : Responsable2ConvoqueEleve(eleve) ? OngletResponsable::Second
                                                              : OngletResponsable::Premier;
    // Situation 2 settles the choice here, so neither the current display nor the guardians' other
    // children count for it.
    if (SituationResponsablesEleve(eleve) == 2)
        return marque;
    // Apart from the grid and the unavailabilities, a student's guardians met together are shown as one.
    const auto& est = CrochetsDesAffichages().EstAffichageCourant;
    // An unset hook is handled like a display other than the two named, which gives the student
    // choice.
    if (!est || (!est("RENC", "PARELE", "VOK") && !est("RENC", "PARELE", "INDISPO")))
        return OngletResponsable::Eleve;
    // Guardians sharing the same children in this session are not told apart, even in the grid.
    if (ResponsablesMemesEnfantsDansSession(eleve, SessionRencontreCourante()))
        return OngletResponsable::Eleve;
    return marque;
}

TFicheEleveRencontre::TFicheEleveRencontre(QWidget* parent) : TCustomFicheListeEleves(parent)
{
    ConstruirePanneaux(
        {"FicheEleveRencontre", "PanelFenetreEleves", "PanelListeEleves", "ListeEleves", "PanelTitreEleves"});
    FTitreLong = TraduireCle("FicListeEleveTitreLong");
    FTitre = TraduireCle("WinConstEleves");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    FPanelChoixSession = CreerPanelChoixSession(FPanelFenetre);
    // The callback lets the tab ask for a new layout, as its height is taken from the list's.
    FNonPlacees = std::make_unique<TOngletRencontresNonPlacees>(FPanelFenetre, fer::Deploye, [this] { Disposer(); });
    PreparerListeEleves();
    FListe->SetNombreTris(1);
    FListe->Liste()->SetVokOptions(AvecMultiSelec);
    FListe->Liste()->Editable = false;
    // Selectionner runs first, then the layout is redone, because MontrerMultiSelection may have
    // been told of a different number of rows.
    FListe->SurSelection = [this](QObject*) {
        ListeElevesSurSelection();
        Disposer();
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges changes) {
        // A title can be clicked before the rows are filled or after they are released; there is
        // then nothing to sort.
        if (LignesEleves == nullptr)
            return;
        TrierSurColonnes(changes);
    };
    FListe->SurAccederHint = [](QObject*, uint32_t, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        // The regime's label; the other columns show their own hint.
        if (nom != "ColEleveRegime")
            return std::string();
        const uint32_t eleve = EleveALaPosition(ligne);
        return eleve != 0 ? LibelleRegimeEleve(eleve) : std::string();
    };
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        FListe->LibelleExtraction().SetCaption(
            QStringLiteral("%1 / %2").arg(NombreLignesEleves()).arg(NombreDEleves()));
    };
    FPanelFenetre->OnPreResize = [this](QObject*) { Disposer(); };
    FPanelFenetre->hide();
}

TFicheEleveRencontre::~TFicheEleveRencontre()
{
    // The body runs before the members are destroyed, so the tab object still exists when it is
    // withdrawn.
    FNonPlacees->Retirer();
    RetirerChoixSession();
}

void TFicheEleveRencontre::RetirerChoixSession() { RetirerChoixSessionDe(FPanelChoixSession); }

void TFicheEleveRencontre::DeclarerColonnes()
{
    // Starting from no columns lets Remplir run at each integration without adding duplicates.
    FListe->SupprimerColonnes();
    const bool regime = fer::RegimePermis();
    for (const fer::TColonneEleveRencontre& c : fer::Colonnes) {
        if (c.Colonne == fer::C::Regime && !regime)
            continue;
        // The drawing routine keeps this pointer after the loop; it points to a string literal, so
        // it stays valid.
        const char* titre = c.Titre;
        FListe->AjouterColonne(
            c.Nom, c.Largeur,
            [titre](TVokStringList* liste, int32_t, int32_t, QRect& rect, uint8_t) {
                DessinerTitreFixeFicheListe(liste, titre, rect);
            },
            nullptr, RoutineCelluleEleve(c.Colonne), nullptr, TraduireCle(c.Conseil));
    }
}

void TFicheEleveRencontre::Remplir()
{
    // The list is hidden while its columns are rebuilt, and its earlier visibility is put back at
    // the end.
    const bool visible = CacherListe(*FListe);
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec);
    // One row is about to be fixed for the titles, so at least two must exist, even for an empty
    // list.
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows(1);
    DeclarerColonnes();
    // Widths are gathered only for columns really added, so the entries stay in step with the
    // list: without the regime column there are two, not three.
    std::vector<std::array<uint32_t, 10>> largeurs;
    for (const fer::TColonneEleveRencontre& c : fer::Colonnes)
        if (FListe->IndiceColonne(c.Nom) > 0)
            largeurs.push_back(c.Largeurs);
    RedefinirTaillesColonnes(*FListe, GenreListeColonnes::Eleves, largeurs);
    FListe->SetNombreTris(1);
    FListe->AffecterColonneDeTri(
        1, std::string(NomColonneDIndice(GenreListeColonnes::Eleves, EtatTriListes().TriEleves1)));
    FListe->setVisible(visible);
}

void TFicheEleveRencontre::RemplirLignes()
{
    // Without a session the empty vector still goes through the filling, which replaces the
    // earlier rows and clears the flag for missing guardians.
    const std::vector<TEleveDeSession> eleves =
        AucuneSessionRencontre() ? std::vector<TEleveDeSession>{}
                                 : ElevesDeSessionRencontre(SessionRencontreCourante(), ClasseFiltreRencontre());
    std::vector<uint32_t> numeros, rouges;
    for (const TEleveDeSession& e : eleves) {
        numeros.push_back(e.Eleve);
        if (e.SansResponsable)
            rouges.push_back(e.Eleve);
    }
    // Only the red numbers are sorted; numeros keeps the order received, and the two sort criteria
    // are passed beside it.
    std::sort(rouges.begin(), rouges.end());
    const TEtatTriListes& t = EtatTriListes();
    RemplirContenuElevesDe(numeros, t.TriEleves1, t.TriEleves2, rouges);
    fer::SansResponsable = ElevesSansResponsable(eleves);
}

void TFicheEleveRencontre::Integrer(QWidget* hote, uint16_t drapeaux)
{
    fer::Integree = true;
    // Bit 0x10 asks for the unplaced meetings' tab and bit 0x04 for a chooser on two lines; 0x14
    // gives both.
    FNonPlacees->Integrer((drapeaux & 0x10u) != 0);
    FPanelFenetre->hide();
    FDeuxLignesChoix = (drapeaux & 0x04u) != 0;
    PlacerChoixSessionDans(FPanelChoixSession, FDeuxLignesChoix);
    Remplir();
    // The panel is shown before the student table is tested, so without that table the title,
    // chooser and empty columns still appear.
    MontrerDans(hote, Titre(drapeaux));
    if (cadre::Handle(TableEleve) == nullptr)
        return;
    RemplirLignes();
    FListe->InitialiserLignes(int32_t(NombreLignesEleves()), 0, 0);
    EcrireSelection(InfosGenre(fer::G::Eleves).Selection);
    if (FNonPlacees->Avec())
        RafraichirRencontresNonPlacees();
}

void TFicheEleveRencontre::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Eleves, rectangle, tailles, nullptr);
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                               std::max(0, rectangle.Bas - rectangle.Haut));
    Disposer();
}

void TFicheEleveRencontre::Disposer()
{
    const int32_t largeur = FPanelFenetre->width(), hauteur = FPanelFenetre->height();
    // The parts are stacked downwards, each starting where the previous one ends. With a title
    // ending at 25 and a chooser 30 high, the list panel starts at 55 and takes 345 of a height of
    // 400.
    int32_t haut = DisposerTitre(5);
    FPanelChoixSession->setGeometry(0, haut, largeur, FPanelChoixSession->height());
    haut += FPanelChoixSession->height();
    FPanelListe->setGeometry(0, haut, largeur, std::max(0, hauteur - haut));
    if (!FNonPlacees->Avec()) {
        DisposerListe(4);
        return;
    }
    const int32_t b = FPanelListe->BorderWidth();
    // The tab's layout returns the height left to the list, from which both borders are taken: a
    // width of 200 with a border of 2 leaves 196.
    const int32_t liste = FNonPlacees->Disposer(haut, FPanelListe->height(), largeur, b);
    FListe->setGeometry(b, b, std::max(0, largeur - 2 * b), std::max(0, liste - 2 * b));
}

void TFicheEleveRencontre::Actualiser(bool avecSelection)
{
    Disposer();
    // Without students the list stays empty and no selection is read.
    if (cadre::Handle(TableEleve) == nullptr)
        return;
    TypeInfosListe& infos = InfosGenre(fer::G::Eleves);
    // In update mode the selection must be read before RemplirLignes replaces the rows it refers
    // to. Outside that mode, the selection kept in ASelectionner is applied instead.
    if (ModeActualisation && LignesEleves != nullptr)
        LireSelection(infos.Selection);
    RemplirLignes();
    FListe->InitialiserLignes(int32_t(NombreLignesEleves()), 2, 0);
    EcrireSelection(ModeActualisation ? infos.Selection : infos.ASelectionner);
    FAReconstruire = false;
    Selectionner(avecSelection, ModeActualisation);
}

void TFicheEleveRencontre::Selectionner(bool actualiser, bool copier)
{
    if (LignesEleves == nullptr)
        return;
    TypeInfosListe& infos = InfosGenre(fer::G::Eleves);
    LireSelection(infos.Selection);
    // When the copy is not made, ASelectionner keeps its earlier content and can still supply a
    // student if the current selection is empty.
    if (copier)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    uint8_t& choix = AffichagesRencontres().Onglet;
    if (infos.ASelectionner.Nombre == 0) {
        choix = OngletResponsable::Eleve;
    } else {
        // ASelectionner is not empty in this branch, so its first element exists when the current
        // selection has none.
        const uint32_t eleve = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        RendreEleveCourant(eleve);
        choix = ChoixResponsablePourEleve(eleve, infos.Selection.Nombre == 1);
    }
    // The tab learns the number of selected rows even when the caller wants no refresh, hence its
    // place before the return.
    FNonPlacees->MontrerMultiSelection(FListe->NombreLignesSelectionnees());
    if (!actualiser)
        return;
    ActualiserAffichages(false, false, false, 1);
    if (FNonPlacees->Avec())
        RafraichirRencontresNonPlacees();
}

void TFicheEleveRencontre::ListeElevesSurSelection() { Selectionner(true, true); }

void TFicheEleveRencontre::Vider()
{
    // If another kind of list is current, the shared student content and the flags are left alone.
    if (GenreCourant() != fer::G::Eleves)
        return;
    FPanelFenetre->hide();
    FNonPlacees->Retirer();
    RetirerChoixSession();
    Reprendre();
    fer::Integree = false;
    fer::SansResponsable = false;
    LibererContenuEleves();
}

void InscrireFicheEleveRencontre()
{
    // Registration puts the three flags back to their starting values; Deploye is not reset by
    // Vider, so an unfolded tab stays so between integrations.
    fer::Integree = false;
    fer::SansResponsable = false;
    fer::Deploye = true;
    InscrireClasseAffichage("TFicheEleveRencontre", [] { return std::make_unique<TFicheEleveRencontre>(); });
}
