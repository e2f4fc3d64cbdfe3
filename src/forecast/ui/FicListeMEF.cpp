/*
 * Shows the MEF as an editable list and carries out the commands on the selected ones: head count,
 * level, head count per class and deletion. The rows are copies held in a shared content, so a
 * change is written to the MEF table first, then the content is refilled and the selection
 * rewritten. Cell entries go from SaisirCelluleMEF to ValiderTexteMEF or ChoisirNiveauLigneMEF,
 * while the commands work on a copy of the genre's selection. The selection is recorded as MEF and
 * not as rows, which lets it survive a new sort or refill. Functions that act on the current
 * record need that record read just before, under a guard on the table's position.
 */
#include "forecast/ui/FicListeMEF.h"

#include "forecast/displays/WinAffMEF.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/ui/FicElevesParStructure.h"
#include "forecast/ui/FicSaisieNumerique.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Niveaux.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <string_view>

namespace fiche_liste_mef {

constexpr uint8_t GenreMEF = 8;
constexpr uint8_t GenreColonnesMEF = GenreListeColonnes::MEF;
constexpr uint8_t GenreMessageConfirmation = 1, GenreMessageInformation = 3;
// A literal marker placed inside message texts, backslashes included, and not a newline character.
const std::string SautDeLigne = "\\crlf\\";

// In the order the list declares them; the index is the sort mode.
const std::vector<TColonneFicheListe> Colonnes = ColonnesFicheListeDeTable(ColonnesMEF());

// The creation row is the last fixed row, just above the data, and exists only while the creation
// option is set.
bool EstLigneCreation(const TVokCustomList* liste, int32_t ligne)
{
    return (liste->VokOptions() & AvecCreation) != 0 && ligne == liste->FixedRows() - 1;
}

// The content's row shown on a row of the grid; null for a fixed row or past the end.
TLigneContenuMEF* LigneDeGrille(const TVokCustomList* liste, int32_t ligne)
{
    // With two fixed rows, grid row 2 is data row 1 and index 0 of the content, while grid row 1
    // gives 0 and so null. The pointer returned leads into the shared content and must not be used
    // after a refill.
    const int32_t donnees = ligne - liste->FixedRows() + 1;
    if (!ContenuListeMEFExiste() || donnees < 1 || static_cast<size_t>(donnees) > ContenuListeMEF().size())
        return nullptr;
    return &ContenuListeMEF()[static_cast<size_t>(donnees) - 1];
}

// The list of the MEF genre while it is shown.
TFicheListeMEF* ListeAffichee() { return dynamic_cast<TFicheListeMEF*>(InfosGenre(GenreMEF).Affichage.get()); }

// The user's preference on confirmations is the first argument here, whereas the deletion passes
// true for its own questions.
bool Confirmer(const char* cle)
{
    return AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, TraduireCle(cle), std::string(), true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreMessageConfirmation) == ResultatMessage::Oui;
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::OK, GenreMessageInformation);
}

// The level chosen in the selection window (row 0 the default level, row r the level of rank r): true when
// validated, with the level (0 for none).
bool ChoisirNiveau(const char* titre, uint32_t& niveau)
{
    // The default level is put first, which makes a line's index equal to the level's rank: index
    // 1 is the level of rank 1.
    std::vector<std::string> lignes{TraduireCle("WinAffRessourceNiveauParDefaut")};
    const uint32_t nombre = NombreDeNiveaux();
    for (uint32_t rang = 1; rang <= nombre; ++rang)
        lignes.push_back(LibelleNiveau(NiveauDeRang(rang)));
    // Starts outside the range, so that a window closed without a choice is refused by the bound
    // test even if it reports a validation.
    int32_t choisie = -1;
    PlacerAuProchainAffichage() = true;
    if (ChoisirTexteDansLaSelection(TraduireCle(titre), TraduireCle("WinAffMEFAnnuler"), lignes, choisie) != 1 ||
        choisie < 0 || static_cast<size_t>(choisie) >= lignes.size())
        return false;
    // Row 0 goes through the same call as the others. The callers take a level of 0 as a request
    // to remove the level.
    niveau = NiveauDeRang(static_cast<uint32_t>(choisie));
    return true;
}

// The current genre's selection as the commands read it.
void SelectionCommandes(TListeCardinaux& selection)
{
    InitialiserListeCardinaux(selection);
    CopierListeCardinaux(InfosGenre(GenreMEF).Selection, selection);
}

// Both row callbacks refill the whole content, and the sort argument is ignored because the mode
// is read from ModeTriListeMEF. The count is 0 until the content exists, so the list can ask for
// it at any time.
const TGenreFicheListe GenreFicheMEF{
    .GenreRessource = GenreMEF,
    .GenreColonnes = GenreColonnesMEF,
    .ColonneTriParDefaut = "ColLibelleMEF",
    .Tri = [] { return ModeTriListeMEF(); },
    .RemplirLignes = [](uint8_t) { RemplirContenuListeMEF(); },
    .MettreAJourLignes = [] { RemplirContenuListeMEF(); },
    .NombreLignes = [] { return ContenuListeMEFExiste() ? static_cast<uint32_t>(ContenuListeMEF().size()) : 0u; },
    .ElementDeLigne = MEFALaLigne,
    .LigneDElement = LigneDuMEF,
};

// The column received is the index of the column model, not a grid position, so a moved column
// keeps its own text. Fixed rows, rows past the end and columns without a text routine draw
// nothing.
void DessinerCellule(uint8_t colonne, TVokStringList* liste, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const TLigneContenuMEF* l = LigneDeGrille(liste, ligne);
    if (p == nullptr || l == nullptr)
        return;
    const TColonneMEF* c = ModeleLignesMEF().Colonne(colonne);
    if (c == nullptr || c->Texte == nullptr || colonne == 0)
        return;
    // The row at hand: no search of the MEF's row per painted cell.
    const std::string texte = c->Texte(*l);
    const int32_t alignement = c->Alignement == 2 ? DT_RIGHT : DT_LEFT;
    EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), alignement | DT_SINGLELINE);
}

// While a text field is open, the name and code cells show the values waiting in LigneCreationMEF.
// At rest the code cell is empty and the name cell shows the bold prompt.
void DessinerCreation(uint8_t colonne, TVokStringList* liste, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || cadre::ModeConsultation())
        return;
    const bool enCours = ChampTexteOuvert() != nullptr;
    const TLigneContenuMEF& attente = LigneCreationMEF();
    if (colonne == ModeTriMEF::Code) {
        if (enCours)
            EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(attente.Code), DT_LEFT | DT_SINGLELINE);
        return;
    }
    if (enCours) {
        EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(attente.LibelleLong), DT_LEFT | DT_SINGLELINE);
        return;
    }
    // The font and the pen are changed for this cell alone; the painter gets its former state back
    // for the next one.
    p->save();
    MettreEnGras(*p);
    p->setPen(QColor(0, 0, 128));
    EcrireTexteCellule(*p, rect, 3, 2, TexteTraduit("FicMefPrvNouveau"), DT_CENTER | DT_SINGLELINE);
    p->restore();
}

} // namespace fiche_liste_mef
namespace flmef = fiche_liste_mef;

const TGenreFicheListe& GenreFicheMEF() { return flmef::GenreFicheMEF; }

// ---- The list ------------------------------------------------------------------------------------------

bool TCustomFicheListeMEF::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                            uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    // A MEF is its own first and last resource, with 0 for both genres. Element 0 and a MEF absent
    // from the content are not found, and the two resources are then set to 0 as well.
    premierGenre = dernierGenre = 0;
    if (element != 0 && LigneDuMEF(element) != 0) {
        premiereRessource = derniereRessource = element;
        return true;
    }
    premiereRessource = derniereRessource = 0;
    return false;
}

// The total and the displayed count are the same number, taken from the table and not from the
// content. Both are 0 while the table is closed.
void TCustomFicheListeMEF::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    total = affiches = cadre::Handle(TableMEF) != nullptr ? static_cast<int32_t>(NombreDeMEF()) : 0;
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}

// Builds the panels and connects the list's events. Columns and rows come later, with Integrer,
// because they depend on the context and on the consultation mode.
TFicheListeMEF::TFicheListeMEF(QWidget* parent) : TCustomFicheListeMEF(parent)
{
    ConstruirePanneaux({"FicheListeMEF", "PanelFenetreMEF", "PanelListeMEF", "ListeMEF", "PanelTitreMEF"});
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    l.LibelleCreationCourt = TraduireCle("FicListeMEFNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeMEFNouveauLong");
    FListe->SetAvecBoutonCle(true);
    FListe->AffecterConseilBoutonCle(TexteTraduit("FicListeMEFHintPersonnaliser"));
    MontrerCompteurs(*FListe);

    // Both events count the data rows from 1.
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t ligne) {
        // A row below 1 is taken as the first one. The MEF found is tested before the content is
        // indexed, since an empty list gives 0 here.
        const uint32_t mef = MEFALaLigne(static_cast<uint32_t>(std::max(ligne, 1)));
        return mef != 0 ? ContenuListeMEF()[LigneDuMEF(mef) - 1].LibelleLong : std::string();
    };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(static_cast<int32_t>(colonne));
        if (MEFALaLigne(ligne) == 0)
            return std::string();
        // Only the name and the level have a hint. The visible column's name is handed back in
        // each case, even when the text is empty.
        const uint8_t indice = IndiceColonneMEF(nom);
        return indice == ModeTriMEF::Libelle || indice == ModeTriMEF::Niveau
                   ? ModeleLignesMEF().Texte(MEFALaLigne(ligne), indice)
                   : std::string();
    };
    // Creation, modification and deletion share one rule, which reads the consultation mode when
    // the request is made.
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = FListe->SurRequeteCreation;
    FListe->SurSelection = [](QObject*) { SelectionMEFChangee(); };
    FListe->SurSuppression = [this](QObject*) { ListeMEFSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeMEFSurTrierColonnes(); };
    FListe->SurTerminerEdition = [this](TVokCustomList*) { ListeMEFSurTerminerEdition(); };
    FListe->SurContinuerEdition = [this](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                         TListCoord& suivant) {
        ListeMEFSurContinuerEdition(liste, cellule, finale, suivant);
    };
    // Widths applied by AppliquerColonnes raise this event too, and the flag keeps them from being
    // stored. The table test covers a resize that comes while no base is open.
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t colonne) {
        if (!FApplicationColonnes && cadre::Handle(TableMEF) != nullptr)
            MemoriserLargeurColonne(colonne);
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserPositionsColonnes(); };
    // The columns are applied again through the callback once the user has changed them, which
    // also restores the name and the first code if they were hidden.
    FListe->OnBoutonCleClick = [this](QObject*) {
        PersonnaliserColonnesListe(*FListe, flmef::GenreColonnesMEF, [this] { AppliquerColonnes(); });
    };
    FPanelTitre->OnConfigurationClick = [this](QObject*) { PanelTitreMEFConfigurationClick(); };
    FPanelFenetre->hide();
}

TFicheListeMEF::~TFicheListeMEF() = default;

// Declares the list's columns from the column table. The captured index, not the grid column,
// tells the drawing and entry routines which value they handle.
void TFicheListeMEF::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    auto titre = [](TVokStringList* l, int32_t col, int32_t, QRect& r, TListVokDrawState) {
        DessinerTitreFicheListe(l, flmef::GenreColonnesMEF, col, r);
    };
    for (const TColonneFicheListe& c : flmef::Colonnes) {
        const uint8_t colonne = c.Colonne;
        // Left empty for columns other than the name and the code, so these have nothing to draw
        // on the creation row.
        TRoutineDessinColonne creation;
        if (colonne == ModeTriMEF::Libelle || colonne == ModeTriMEF::Code)
            creation = [colonne](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                flmef::DessinerCreation(colonne, l, r);
            };
        FListe->AjouterColonne(
            std::string(c.Nom), c.Largeur, titre, creation,
            [colonne](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                flmef::DessinerCellule(colonne, l, ligne, r);
            },
            [this, colonne](TVokStringList* l, int32_t col, int32_t ligne, TypeToucheDeValidation& f, bool& cont) {
                SaisirCelluleMEF(colonne, l, col, ligne, f, cont);
            },
            TraduireCle(c.Conseil));
    }
    // A MEF is made of its name then its code.
    CommencerCreationPar(*FListe, {"ColLibelleMEF", "ColCode1MEF"});
}

// The number of fixed rows follows the creation option, so Integrer sets the options before
// calling this. The columns must be declared before AppliquerColonnes can apply their stored
// order, widths and sort.
void TFicheListeMEF::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    TVokStringList& l = *FListe->Liste();
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows((l.VokOptions() & AvecCreation) != 0 ? 2 : 1);
    DeclarerColonnes();
    FListe->SetNombreTris(1);
    AppliquerColonnes();
    FListe->setVisible(visible);
}

// Applies the stored definitions to the declared columns. It does nothing when there is no
// definition table.
void TFicheListeMEF::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    const bool visible = !FListe->isHidden();
    FListe->hide();
    // While this is up, the width and sort handlers return without acting, so the stored settings
    // are not written back or the list sorted again in the middle of the work.
    FApplicationColonnes = true;
    {
        // The name and the first code are always shown: the creation row needs them.
        XiPositionGuard garde(table);
        // Only a column that is found and not shown is written, so an ordinary opening leaves the
        // table unchanged. The guard covers the search, which moves the table's position.
        for (const char* nom : {"ColLibelleMEF", "ColCode1MEF"})
            if (ChercherDefinitionColonne(ContexteColonnes(), flmef::GenreColonnesMEF, nom) &&
                (table->Options & OptionsColonne::Affichee) == 0) {
                table->Options |= OptionsColonne::Proposee | OptionsColonne::Affichee | OptionsColonne::Triable;
                XiModifier(table);
            }
    }
    AppliquerDefinitionsColonnes(*FListe, flmef::GenreColonnesMEF);
    // Runs under the flag: the sort handler would otherwise take the stored sort for a new choice
    // and refresh the list.
    AffecterTriStocke();
    FApplicationColonnes = false;
    FListe->setVisible(visible);
}

void TFicheListeMEF::Disposer()
{
    DisposerPanelListe(DisposerTitre(5));
    DisposerListe(2);
}

void TFicheListeMEF::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    TVokStringList& l = *FListe->Liste();
    // MEF are edited in the forecast only.
    const bool editable = ContexteColonnes() == 1 && !cadre::ModeConsultation();
    // Outside the forecast context or in consultation only the multiple selection remains. Remplir
    // then sees no creation option and keeps a single fixed row.
    l.SetVokOptions(editable ? AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification : AvecMultiSelec);
    FPanelTitre->SetBoutonConfiguration(!cadre::ModeConsultation());
    // The content is filled before the columns and rows, because the row count given to
    // InitialiserLignes below is the content's size.
    RemplirContenuListeMEF();
    Remplir();
    FTitre = TraduireCle("FicListeMEFLabelMEF");
    FTitreLong = TraduireCle("FicListeMEFTitreLong");
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 0, 0);
    // Written last: a MEF can be selected only once its row exists.
    EcrireSelection(InfosGenre(flmef::GenreMEF).Selection);
}

// Refills the content and rewrites the selection. With etapePropre, the result is also recorded as
// the genre's selection and passed on to the other displays.
void TFicheListeMEF::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flmef::GenreMEF);
    TListeCardinauxTemporaire lue;
    // In this mode the selection comes from the list itself and has to be read before the refill,
    // while its rows still match the content. Otherwise the genre's ASelectionner record is used.
    if (ModeActualisation)
        LireSelection(lue.L);
    RemplirContenuListeMEF();
    FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
    EcrireSelection(ModeActualisation ? lue.L : infos.ASelectionner);
    FListe->Liste()->Invalidate();
    FAReconstruire = false;
    if (etapePropre)
        SelectionMEFChangee();
}

void TFicheListeMEF::Vider()
{
    // The content is shared, so it is released only while the MEF are the current genre.
    if (GenreCourant() != flmef::GenreMEF)
        return;
    LibererContenuListeMEF();
    Reprendre();
}

// Sorts again without losing the selection: the MEF are read first, the old rows are cleared, the
// sort keys are computed, then the selection is written and the list refreshed.
void TFicheListeMEF::TrierDeNouveau()
{
    TListeCardinauxTemporaire choisis;
    LireSelection(choisis.L);
    if (choisis.L.Nombre > 0)
        FListe->ViderSelection();
    CalculerCleTriMEF(ModeTriListeMEF());
    EcrireSelection(choisis.L);
    Actualiser(true);
}

void TFicheListeMEF::ListeMEFSurTrierColonnes()
{
    if (FApplicationColonnes)
        return;
    // The mode is found from the column's name, so it does not depend on where the user has moved
    // the column.
    ModeTriListeMEF() = IndiceColonneMEF(FListe->ColonneDeTri(1));
    TrierDeNouveau();
}

// The value just entered may belong to the sort column, so the order is computed again once the
// editing ends and not during it.
void TFicheListeMEF::ListeMEFSurTerminerEdition() { TrierDeNouveau(); }

void TFicheListeMEF::ListeMEFSurContinuerEdition(TVokCustomList* liste, TListCoord cellule,
                                                 TypeToucheDeValidation finale, TListCoord& suivant)
{
    if (flmef::EstLigneCreation(liste, cellule.Y)) {
        // On the creation row the next cell follows the default move for the key used, from the
        // name to the code.
        suivant = DecalageParDefaut(finale, true);
        return;
    }
    const std::string nom = FListe->NomColonneVisible(cellule.X + 1);
    const uint8_t colonne = IndiceColonneMEF(nom);
    const int32_t lignes = static_cast<int32_t>(FGenre.NombreLignes());
    const int32_t courante = cellule.Y - liste->FixedRows() + 1;
    // An offset from the cell just entered, not an absolute cell: by default one row down in the
    // same column.
    suivant = {0, 1};
    // Down the column to the next MEF still without a second code, a level or a head count; elsewhere the
    // entry ends.
    if (colonne != ModeTriMEF::Code2 && colonne != ModeTriMEF::Niveau && colonne != ModeTriMEF::Effectif) {
        // Leads one row past the end, which closes the entry. With 10 rows and row 4 current, the
        // offset is 7 and points to row 11.
        suivant.Y = lignes - courante + 1;
        return;
    }
    // The offset grows with each row already filled. From row 2, with rows 3 and 4 filled and 5
    // empty, it goes from 1 to 3 and the entry resumes on row 5. If all are filled, it ends one
    // row past the last.
    for (int32_t r = courante + 1; r <= lignes; ++r, ++suivant.Y) {
        const TLigneContenuMEF& l = ContenuListeMEF()[static_cast<size_t>(r) - 1];
        const bool renseigne = colonne == ModeTriMEF::Code2 ? !l.Code2.empty()
                               : colonne == ModeTriMEF::Niveau ? l.Niveau != 0
                                                              : l.EffectifMEF != 0;
        if (!renseigne)
            return;
    }
}

void TFicheListeMEF::ListeMEFSurSuppression()
{
    if (cadre::ModeConsultation())
        return;
    // A copy is needed: the deletion rewrites the list it is given and then copies it into the
    // genre's selection.
    TListeCardinauxTemporaire liste(InfosGenre(flmef::GenreMEF).Selection);
    SupprimerMEFSelectionnes(liste.L);
}

void TFicheListeMEF::PanelTitreMEFConfigurationClick()
{
    // A cancelled window changes nothing, so there is nothing to refresh.
    if (!SaisirElevesParStructure())
        return;
    ActualiserAffichages(true, true, true, 1);
    // The rows are copies of the MEF: taken again, then shown.
    Actualiser(false);
    FListe->Liste()->Invalidate();
}

// Writes one validated text to the base and tells whether it was accepted. The creation row fills
// the waiting line, and other rows change their own MEF. A refusal leaves the base unmarked.
bool TFicheListeMEF::ValiderTexteMEF(uint8_t colonne, int32_t ligne, const std::string& brut)
{
    if (cadre::ModeConsultation())
        return false;
    TVokStringList* liste = FListe->Liste();
    const std::string texte = QString::fromStdString(brut).trimmed().toStdString();
    if (flmef::EstLigneCreation(liste, ligne)) {
        // A creation takes two entries. The name is only kept in the waiting line, and nothing is
        // written until the code arrives and both are passed to CreerMEFDeLigneCreation.
        TLigneContenuMEF& attente = LigneCreationMEF();
        if (colonne == ModeTriMEF::Libelle) {
            attente.LibelleLong = texte;
            return true;
        }
        if (colonne != ModeTriMEF::Code)
            return false;
        attente.Code = texte;
        // On refusal the waiting line keeps the name and the code, and the false result stops the
        // entry from moving on.
        if (!CreerMEFDeLigneCreation(attente)) {
            QApplication::beep();
            flmef::Informer(TraduireCle("FicMefPrvNomDejaDansListe"));
            return false;
        }
        MarquerBaseModifiee();
        // The row count is set again because the list now holds one more MEF, then Actualiser
        // refills, selects and informs the other displays.
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        Actualiser(true);
        return true;
    }
    TLigneContenuMEF* l = flmef::LigneDeGrille(liste, ligne);
    // The row is a copy, so its MEF may have left the table since the content was filled; this is
    // checked before the record is read.
    if (l == nullptr || !MEFExiste(l->MEF))
        return false;
    XiPositionGuard garde(cadre::Handle(TableMEF));
    // The modification functions below work on the table's current record, hence this read. The
    // guard above covers the move.
    XiLireArticle(cadre::Handle(TableMEF), l->MEF);
    bool ok = false;
    switch (colonne) {
    case ModeTriMEF::Libelle: ok = ModifierLibelleLongMEFCourant(texte); break;
    // The two codes are handed over as a pair even if one alone was edited; the other comes from
    // the row. This lets the pair be checked as a whole against the other MEF.
    case ModeTriMEF::Code: ok = ModifierCodesMEFCourant(texte, l->Code2); break;
    case ModeTriMEF::Code2: ok = ModifierCodesMEFCourant(l->Code, texte); break;
    case ModeTriMEF::Effectif:
        // An empty head count is refused, unlike the head count per class below, where empty means
        // 0. Text without a leading number gives 0, and a negative number is raised to 0.
        if (texte.empty())
            return false;
        ok = ModifierEffectifMEFCourant(static_cast<uint32_t>(std::max(0, std::atoi(texte.c_str()))));
        break;
    case ModeTriMEF::EffectifParClasse:
        ok = ModifierEffectifParClasseMEFCourant(
            texte.empty() ? 0u : static_cast<uint32_t>(std::max(0, std::atoi(texte.c_str()))));
        break;
    default: return false;
    }
    if (!ok) {
        // A code pair another MEF holds.
        if (colonne == ModeTriMEF::Code || colonne == ModeTriMEF::Code2) {
            QApplication::beep();
            flmef::Informer(TraduireCle("FicMefPrvNomDejaDansListe"));
        }
        return false;
    }
    MarquerBaseModifiee();
    // A new name needs no refill: the stored form is read back into the row, since it may differ
    // from the typed one. The row keeps its place until the editing ends and the list is sorted
    // again.
    if (colonne == ModeTriMEF::Libelle) {
        l->LibelleLong = LibelleLongMEFCourant();
        FListe->Liste()->Invalidate();
    } else {
        // This refills the content, so the row pointer must not be used after it.
        Actualiser(true);
    }
    return true;
}

// Gives a row the level chosen in the window. Choosing the default level erases the MEF's own.
bool TFicheListeMEF::ChoisirNiveauLigneMEF(int32_t ligne)
{
    const TLigneContenuMEF* l = flmef::LigneDeGrille(FListe->Liste(), ligne);
    if (cadre::ModeConsultation() || l == nullptr || !MEFExiste(l->MEF))
        return false;
    // The number is copied before the window opens, because the row pointer would not survive a
    // refill of the content made meanwhile.
    const uint32_t mef = l->MEF;
    uint32_t niveau = 0;
    if (!flmef::ChoisirNiveau("FicMefPrvNiveaux", niveau))
        return false;
    {
        XiPositionGuard garde(cadre::Handle(TableMEF));
        XiLireArticle(cadre::Handle(TableMEF), mef);
        // The inner block ends the guard before the refresh below, and a refusal leaves without
        // marking the base as modified.
        if (!(niveau != 0 ? ModifierNiveauMEFCourant(niveau) : EffacerNiveauMEFCourant()))
            return false;
    }
    MarquerBaseModifiee();
    Actualiser(true);
    return true;
}

// Opens the entry that suits the column and validates its text. The entry does not continue to
// another cell unless the value is accepted.
void TFicheListeMEF::SaisirCelluleMEF(uint8_t colonne, TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                      TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    const bool creation = flmef::EstLigneCreation(liste, ligne);
    // Only the name and the first code make a MEF.
    if (creation && colonne != ModeTriMEF::Libelle && colonne != ModeTriMEF::Code)
        return;
    // On the creation row the starting text comes from the waiting line, which SelectionMEFChangee
    // fills with the first selected MEF, so a new MEF can start as a variant of it.
    const TLigneContenuMEF* l = creation ? &LigneCreationMEF() : flmef::LigneDeGrille(liste, ligne);
    if (l == nullptr)
        return;
    // A level is picked from a window and not typed, so this column leaves before the text entry.
    if (colonne == ModeTriMEF::Niveau) {
        continuer = ChoisirNiveauLigneMEF(ligne);
        return;
    }
    std::string texte;
    // These defaults suit the two head counts, whole numbers of up to 3 digits. The text columns
    // replace both the length and the type.
    int32_t longueur = 3;
    TypeDonnee type = TypeDonnee::Entier;
    switch (colonne) {
    case ModeTriMEF::Libelle:
        texte = l->LibelleLong;
        longueur = 40;
        type = TypeDonnee::Texte;
        break;
    case ModeTriMEF::Code:
        texte = l->Code;
        longueur = 6;
        type = TypeDonnee::Texte;
        break;
    case ModeTriMEF::Code2:
        texte = l->Code2;
        longueur = 5;
        type = TypeDonnee::Texte;
        break;
    case ModeTriMEF::Effectif: texte = std::to_string(l->EffectifMEF); break;
    case ModeTriMEF::EffectifParClasse:
        // A head count per class of 0 is shown as an empty field, which matches the validation,
        // where an empty text is stored as 0.
        texte = l->EffectifParClasse == 0 ? std::string() : std::to_string(l->EffectifParClasse);
        break;
    default: return;
    }
    if (!SaisirTexteDansListe(liste, type, colonneGrille, ligne, longueur, true, false, ToucheValidationRetour, finale,
                              texte))
        return;
    const bool ok = ValiderTexteMEF(colonne, ligne, texte);
    const uint8_t fins = FinsSaisie();
    // An entry that was cancelled or ended by a click elsewhere does not open the next cell, even
    // though its text was accepted.
    continuer = ok && (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
}

// ---- Selection and commands ------------------------------------------------------------------------------

void SelectionMEFChangee()
{
    if (!ContenuListeMEFExiste())
        return;
    TypeInfosListe& infos = InfosGenre(flmef::GenreMEF);
    infos.Affichage->LireSelection(infos.Selection);
    // During a refresh the record of what is to be selected is left as it is; outside one it
    // follows the user's selection.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    TLigneContenuMEF& attente = LigneCreationMEF();
    const uint32_t premiere = infos.Selection.Nombre > 0 ? LigneDuMEF(infos.Selection.Elements[0]) : 0;
    // The waiting line becomes a copy of the first selected MEF, or an empty line if there is
    // none. Its number is then set to 0 so that it does not stand for an existing record.
    attente = premiere != 0 ? ContenuListeMEF()[premiere - 1] : TLigneContenuMEF{};
    attente.MEF = 0;
    ActualiserAffichages(false, false, false, 1);
}

// Gives the selected MEF sorted and without duplicates. The recorded selection may name MEF
// deleted since, and these are left out.
void MEFSelectionnes(TListeCardinaux& selection)
{
    ReinitialiserListeCardinaux(selection);
    const TypeInfosListe& infos = InfosGenre(flmef::GenreMEF);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i)
        if (MEFExiste(infos.Selection.Elements[i]))
            AjouterDansListeTrieeSansDoublon(infos.Selection.Elements[i], selection);
}

// Fills the selection from the content and not from the table, so it holds the MEF that have a
// row. Both records are set before the refresh, which may rewrite the list from ASelectionner.
void ToutSelectionnerMEF()
{
    TypeInfosListe& infos = InfosGenre(flmef::GenreMEF);
    ReinitialiserListeCardinaux(infos.Selection);
    if (ContenuListeMEFExiste())
        for (const TLigneContenuMEF& l : ContenuListeMEF())
            AjouterDansListeTrieeSansDoublon(l.MEF, infos.Selection);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    infos.Affichage->EcrireSelection(infos.Selection);
    infos.Affichage->Actualiser(true);
}

// Asks for the value first, then requires a selection, and confirms only when several MEF would
// change. Leaving at one of these steps changes nothing.
void AffecterEffectifMEF()
{
    if (cadre::ModeConsultation())
        return;
    int32_t valeur = 0;
    if (SaisirValeurNumerique(GenreValeurNumerique::Effectif, valeur) != ResultatSaisieValidee)
        return;
    // Works on a copy, so that a selection changed during the refresh does not alter the list
    // being processed.
    TListeCardinauxTemporaire liste(InfosGenre(flmef::GenreMEF).Selection);
    if (liste.L.Nombre == 0 || (liste.L.Nombre > 1 && !flmef::Confirmer("WinAffMEFConfirmerModifEffectif")))
        return;
    {
        XiPositionGuard garde(cadre::Handle(TableMEF));
        // A negative value is raised to 0 before the conversion, which would otherwise turn it
        // into a very large count.
        ModifierEffectifDesMEF(liste.L, static_cast<uint32_t>(std::max(valeur, 0)));
    }
    MarquerBaseModifiee();
    RemplirContenuListeMEF();
    ActualiserAffichages(true, true, true, 1);
}

// Gives the selected MEF the level chosen, or takes theirs away when the default level is chosen.
// Several MEF need a confirmation.
void AffecterNiveauMEF()
{
    if (cadre::ModeConsultation())
        return;
    uint32_t niveau = 0;
    if (!flmef::ChoisirNiveau("FicStructureVokNiveaux", niveau))
        return;
    TListeCardinauxTemporaire liste(InfosGenre(flmef::GenreMEF).Selection);
    if (liste.L.Nombre == 0 || (liste.L.Nombre > 1 && !flmef::Confirmer("WinAffMEFConfirmerModifNiveau")))
        return;
    {
        // The work may move the position in the levels as well as in the MEF, so both tables are
        // guarded until the block ends.
        XiPositionGuard gardeNiveaux(cadre::Handle(TableNiveau));
        XiPositionGuard garde(cadre::Handle(TableMEF));
        if (niveau != 0) {
            ModifierNiveauDesMEF(liste.L, niveau);
        } else {
            // No level: each MEF loses its own.
            for (uint32_t i = liste.L.Nombre; i-- > 0;)
                if (XiLireArticle(cadre::Handle(TableMEF), liste.L.Elements[i]))
                    EffacerNiveauMEFCourant();
        }
    }
    MarquerBaseModifiee();
    RemplirContenuListeMEF();
    InfosGenre(flmef::GenreMEF).Affichage->Actualiser(false);
}

void AffecterEffectifParClasseMEF()
{
    if (cadre::ModeConsultation())
        return;
    // The entry starts from the base's default class size, not from the value the selected MEF
    // already have.
    int32_t valeur = InfosBase().EffectifClasseParDefaut;
    if (SaisirValeurNumerique(GenreValeurNumerique::EffectifParClasse, valeur) != ResultatSaisieValidee)
        return;
    TListeCardinauxTemporaire liste(InfosGenre(flmef::GenreMEF).Selection);
    if (liste.L.Nombre == 0 ||
        (liste.L.Nombre > 1 && !flmef::Confirmer("WinAffMEFConfirmerModifEffectifParClasseSelection")))
        return;
    {
        XiPositionGuard garde(cadre::Handle(TableMEF));
        ModifierEffectifParClasseDesMEF(liste.L, static_cast<uint32_t>(std::max(valeur, 0)));
    }
    MarquerBaseModifiee();
    ActualiserAffichages(true, true, true, 0);
}

// Deletes the given MEF after confirmation and leaves in the list those that were kept. It returns
// false if nothing could be asked or the user declined, and true once the requests were handled,
// even if each was refused.
bool SupprimerMEFSelectionnes(TListeCardinaux& liste)
{
    if (cadre::ModeConsultation() || cadre::Handle(TableMEF) == nullptr)
        return false;
    // Only MEF that still exist and have a row are asked about, so the question is worded for the
    // real number and is not asked for none.
    std::vector<uint32_t> demandes;
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (MEFExiste(liste.Elements[i]) && LigneDuMEF(liste.Elements[i]) != 0)
            demandes.push_back(liste.Elements[i]);
    if (demandes.empty())
        return false;
    const std::string question = TraduireCle("FicListeMEFQuestionSupprimer") + " " +
                                 TraduireCle(demandes.size() == 1 ? "FicListeMEFCeMEF" : "FicListeMEFCesMEF");
    if (AfficherMessage(true, question, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        flmef::GenreMessageConfirmation) != ResultatMessage::Oui)
        return false;
    std::vector<uint32_t> gardes;
    bool supprime = false;
    void* h = cadre::Handle(TableMEF);
    for (uint32_t mef : demandes) {
        // A record that can no longer be read is passed over and is not counted among the kept
        // ones.
        if (!XiLireArticle(h, mef)) {
            continue;
        }
        // Taken while the record is current, as the messages below need the name.
        const std::string nom = LibelleLongMEFCourant();
        if (!MEFSupprimable()) {
            // One MEF asked for: the sentence says it all; among several, the refused one is named.
            flmef::Informer(demandes.size() == 1
                                ? TraduireCle("FicListeMEFImpossibleClasse")
                                : TraduireCle("FicListeMEFImpossibleClassePlusieurs") + " " + nom + " " +
                                      TraduireCle("FicListeMEFEstAffecte") + flmef::SautDeLigne +
                                      TraduireCle("FicListeMEFNonSupprime"));
            gardes.push_back(mef);
            continue;
        }
        // A MEF brought by the management software is deleted only once confirmed on its own.
        if (cadre::Article<TMEF>(TableMEF)->CreationManuelle == 0 &&
            AfficherMessage(true,
                            TraduireCle("FicListeMEFAttention") + " " + nom + " " +
                                TraduireCleFormat("FicListeMEFCreeDepuisGEP", {NomLogicielGestion(0)}) +
                                flmef::SautDeLigne + TraduireCle("FicListeMEFVoulezVousSupprimer"),
                            std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                            flmef::GenreMessageConfirmation) != ResultatMessage::Oui) {
            gardes.push_back(mef);
            continue;
        }
        // The record is read again because the deletion acts on the current one, and the table's
        // position may have moved while a question was on screen.
        if (XiLireArticle(h, mef) && SupprimerMEFCourant())
            supprime = true;
        else
            gardes.push_back(mef);
    }
    // The selection changes only if something was deleted. With three MEF asked for and one
    // refused, that one stays selected; with all refused, the former selection stands.
    if (supprime) {
        ReinitialiserListeCardinaux(liste);
        for (uint32_t mef : gardes)
            AjouterDansListeTrieeSansDoublon(mef, liste);
        TypeInfosListe& infos = InfosGenre(flmef::GenreMEF);
        CopierListeCardinaux(liste, infos.Selection);
        CopierListeCardinaux(liste, infos.ASelectionner);
        // The content is refilled before the selection is written, so that the kept MEF are found
        // on their new rows and the old row selection is dropped.
        RemplirContenuListeMEF();
        if (TQxSkinListe* l = infos.Affichage->Liste())
            l->ViderSelection();
        infos.Affichage->EcrireSelection(liste);
        infos.Affichage->Actualiser(true);
        MarquerBaseModifiee();
    }
    return true;
}

// Registers the window's factory, the genre's converter and the menu commands. The assignments go
// through the const structure, so its members must refer to the caller's own function objects.
void InscrireFicListeMEF(const TEditionMEFShell& edition)
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeMEF", [] { return std::make_unique<TFicheListeMEF>(); });
    TypeInfosListe& infos = InfosGenre(flmef::GenreMEF);
    // A MEF stands for itself.
    infos.ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a, uint32_t& b, uint32_t& c) {
        converti = c = element;
        a = b = 0;
        return true;
    };
    edition.ToutSelectionner = ToutSelectionnerMEF;
    edition.AffecterEffectif = AffecterEffectifMEF;
    edition.AffecterNiveau = AffecterNiveauMEF;
    edition.AffecterEffectifParClasse = AffecterEffectifParClasseMEF;
    // The menu command deletes from a copy of the selection for the same reason as the list's own
    // handler: the function rewrites its argument.
    edition.Supprimer = [] {
        TListeCardinauxTemporaire liste(InfosGenre(flmef::GenreMEF).Selection);
        SupprimerMEFSelectionnes(liste.L);
    };
}
