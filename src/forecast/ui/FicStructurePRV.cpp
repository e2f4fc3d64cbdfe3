/*
 * Shows the structures of one level with their head counts, durations, numbers of classes or
 * groups and resulting needs, and lets them be edited in the grid. Modele() picks one of two
 * models, by forecast class or by MEF, and the drawing, hint and click code asks it for its rows.
 * FOrdre maps grid positions to model rows, so it has to be renewed whenever the model's rows or
 * their expansion change. An edit goes through ActionCellule, which changes the data, marks the
 * base as modified and calls Actualiser to reload the level, refill the grid and restore the
 * selection by structure number. The current level and the expansion state are kept outside the
 * form.
 */
#include "forecast/ui/FicStructurePRV.h"

#include "controls/lists/VclListe.h"
#include "forecast/ui/FicAffInfosMEFStructurePRV.h"
#include "forecast/ui/FicDisciplinesStructurePRV.h"

#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "forecast/ui/FicCalculNombreStructures.h"
#include "forecast/ui/FicEffectifStructureClassePrev.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fic_structure_prv {

namespace C = ColonnesStructurePRV;

// Handed to the base class constructor. A QPointer turns null by itself when the form is
// destroyed, so it cannot keep pointing at a closed form.
QPointer<TFormAffichageVOK> Instance;

// The low byte is red and the high one blue: 68 * 65536 + 187 * 256 + 251 = 4504571.
constexpr TColor CouleurTotaux = 4504571;   // red 251, green 187, blue 68
// The two title rows. Three numberings meet in this form: grid rows from 0 with the titles, data
// rows from 1, and positions in FOrdre from 0. Grid row 2 is data row 1 and position 0.
constexpr int32_t FixedRows = 2;
constexpr int32_t IndexDisciplineLibelleNom = 6;

// A column with its hint and its title: the lower title of a column under a group title (group 1 classes, 2
// groups), else the title over both rows (the class column's by the computation mode).
struct TColonneStructure {
    // The identity of the column in both lists; drawing, clicks and hints all compare this name,
    // not a column index.
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    const char* Titre;
    uint32_t Groupe;
};
// The order here is the order on screen. Columns sharing a group number must stay next to each
// other, since their upper title cells are merged into one.
constexpr std::array<TColonneStructure, 12> Colonnes = {{
    {C::Matiere, 210, "FicStructurePRVHintColMatiere", "WinAffStructurePrevTitreColMatiere", 0},
    {C::Discipline, 120, "FicStructurePRVHintColDiscipline", "WinAffStructurePrevTitreColDiscipline", 0},
    {C::Classe, 140, "", "", 0},
    {C::Effectif, 60, "FicStructurePRVHinColEffectift", "WinAffStructurePrevTitreColEffectif", 0},
    {C::Ponderation, 50, "FicStructurePRVHintColPonderation", "WinAffStructurePrevTitreColPonderation", 0},
    {C::DureeClasse, 50, "FicStructurePRVHintColDureeClasse", "WinAffStructurePrevTitreColHeures", 1},
    {C::NombreClasses, 50, "FicStructurePRVHintColNombreClasses", "WinAffStructurePrevTitreColNbClasses", 1},
    {C::DureeDedoublee, 50, "FicStructurePRVHintColDureeDedoublee", "WinAffStructurePrevTitreColHDdb", 2},
    {C::DureeReduite, 50, "FicStructurePRVHintColDureeReduite", "WinAffStructurePrevTitreColHRed", 2},
    {C::NombreGroupes, 50, "FicStructurePRVHintColNombreGroupes", "WinAffStructurePrevTitreColNbGroupes", 2},
    {C::Besoins, 70, "FicStructurePRVHintColBesoins", "WinAffStructurePrevTitreColBesoins", 0},
    {C::BesoinsPonderes, 70, "FicStructurePRVHintColBesoinsPonderes", "WinAffStructurePrevTitreColBesPond", 0},
}};

// An unknown name does not fail: it gets the last column of the table, so callers may use the
// reference without a test.
const TColonneStructure& Colonne(const std::string& nom)
{
    for (const TColonneStructure& c : Colonnes)
        if (nom == c.Nom)
            return c;
    return Colonnes.back();
}

bool Est(const std::string& a, const char* b) { return a == b; }


std::string TexteDuree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }

// Counts by walking the services; the callback returns false for each one. Callers compare the
// result with 1 to tell a structure of several services from a simple one.
uint32_t NombreServicesStructure(uint32_t structure)
{
    uint32_t n = 0;
    PourChaqueServiceDeStructure(structure, [&n](uint32_t) { return ++n, false; });
    return n;
}

// A group row of the class model whose number of groups is typed in place.
bool NombreGroupesSaisissable(const TLigneStructurePrev& l)
{
    // With GenreDuree 1, a single service is not enough: a grouped structure of one service
    // refuses the entry, one of two services accepts it. With another GenreDuree, being grouped
    // suffices. DessinerCellule uses the same test for the background, so the look and the click
    // agree.
    return l.GenreLigne == GenreLigneStructurePrev::Structure && l.Regroupee &&
           (l.GenreDuree != 1 || NombreServicesStructure(l.Structure) > 1);
}

// The picture the MEF model writes its badge text on.
const QImage& Cartouche()
{
    // Built once, at the first call, and shared by the drawing, the click test and the entry
    // offset, which all depend on its width. The text is translated at that moment and stays as it
    // is afterwards.
    static const QImage image = [] {
        // The conversion gives a format QPainter can draw on; a palette image would refuse the
        // text.
        QImage i = ChargerImageRessource(TClasseGraphique::Png, "CARTOUCHEDISCIPLINE")
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&i);
        QFont police(QStringLiteral("Arial"));
        police.setPointSize(7);
        p.setFont(police);
        p.setPen(Qt::black);
        p.drawText(i.rect(), Qt::AlignCenter, TexteTraduit("WinAffStructurePrevCartoucheDisc"));
        return i;
    }();
    return image;
}

// Answers a radio dialog: the identifier checked, or empty when cancelled.
std::string ChoisirParRadio(const char* titre, const char* message, const std::vector<std::pair<const char*, std::string>>& choix,
                            const std::string& coche, int32_t largeur)
{
    // The skin hook may be unset, in which case the dialog gets a null skin.
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxSkinBoiteDeDialogueNCheckBox boite(nullptr, {QxBOK, QxBCancel}, TexteTraduit(titre), skin ? skin() : nullptr);
    // A width of 0 means that the dialog keeps its own.
    if (largeur > 0)
        boite.SetLargeur(largeur);
    boite.SetMessage(TexteTraduit(message));
    for (const auto& [cle, id] : choix)
        boite.AjouterBoutonRadio(TexteTraduit(cle), 0, QString::fromStdString(id), -1, id == coche, {});
    boite.Executer();
    if (ResultatModal(boite.BoutonPresse()) != ResultatMessage::OK)
        return {};
    // The answer is the identifier, not the rank of the button, so the buttons can be listed in an
    // order of their own. If no button is checked the result is empty, as after a cancel.
    for (const auto& [cle, id] : choix)
        if (boite.CaseCochee(QString::fromStdString(id)))
            return id;
    return {};
}

} // namespace fic_structure_prv
namespace fsp = fic_structure_prv;

// The expansion state a new form starts with; the expansion button writes it back, so it outlives
// the form.
bool StructureDeployee = true;

// ---- The two radio dialogs of the display model ------------------------------------------------------------

namespace fic_structure_prv {

// The subject display: code, long label or both; written back to the session's setting.
bool ChoisirAffichageMatiere(TInfosAffichageStructurePrev& modele)
{
    // The rank in this array is the stored setting: 0 code, 1 long label, 2 both. The dialog lists
    // the label first, hence the search by identifier below.
    static const char* ids[] = {"amCode", "amNom", "amCodeEtNom"};
    // The setting is capped at 2 before it indexes the array. A cancelled dialog gives an empty
    // string, which equals none of the three identifiers, so nothing is written and the result is
    // false.
    const std::string choisi = ChoisirParRadio(
        "WinAffStructurePrevParametrage", "WinAffStructurePrevParametrageMatiere",
        {{"WinAffStructurePrevLibelle", "amNom"}, {"WinAffStructurePrevCode", "amCode"},
         {"WinAffStructurePrevCodeEtLibelle", "amCodeEtNom"}},
        ids[std::min<uint8_t>(modele.AffichageMatiere, 2)], 320);
    for (uint8_t m = 0; m < 3; ++m)
        if (choisi == ids[m]) {
            // The model and the session setting are written together; the other model is brought
            // in line by ListeEffectifBoutonCleClick.
            modele.AffichageMatiere = AffichageMatiereStructure = m;
            return true;
        }
    return false;
}

bool ChoisirModeDeCalcul()
{
    const std::string choisi =
        ChoisirParRadio("WinAffStructurePrevTitreModeDeCalcul", "WinAffStructurePrevMessageModeDeCalcul",
                        {{"WinAffStructurePrevRBSelonEffMef", "MEF"}, {"WinAffStructurePrevSelonEffClasse", "CLASSEPREV"}},
                        ModeCalculStructure() == ModeCalculStructurePrev::ClassesPrev ? "CLASSEPREV" : "MEF", 0);
    // In consultation mode the dialog can still be opened through ChoisirModeDeCalculStructure,
    // but its answer is dropped here. True means that a mode was confirmed, even if it is the one
    // already in force.
    if (choisi.empty() || ModeConsultation())
        return false;
    FixerModeCalculStructure(choisi == "CLASSEPREV" ? ModeCalculStructurePrev::ClassesPrev : ModeCalculStructurePrev::MEF);
    MarquerBaseModifiee();
    return true;
}

} // namespace fic_structure_prv

bool ChoisirModeDeCalculStructure() { return fic_structure_prv::ChoisirModeDeCalcul(); }

// ---- The form ------------------------------------------------------------------------------------------------

TFicheStructurePRV::TFicheStructurePRV(QWidget* parent)
    : TFicheAffichageStructurePrevision(parent, fsp::Instance),
      FModeleClasse(std::make_unique<TInfosAffichageStructureClassePrev>()),
      FModeleMef(std::make_unique<TInfosAffichageStructureMefPrev>())
{
    setObjectName(QStringLiteral("FicheStructurePRV"));
    resize(733, 471);
    const bool consultation = ModeConsultation();

    CreerPanneau("PanelStructurePRV", RetaillagePanneau::Aucun);
    FTitre = PanneauTitre(FPanneau, "PanelTitre");
    FTitre->SetCaption(QStringLiteral("Previsionnel"));
    FTitre->SetBoutonConfiguration(!consultation);
    FTitre->OnConfigurationClick = [this](QObject*) { PanelTitreConfigurationClick(); };
    ComboNiveau = ControleNomme<TQxbsSkinComboBox>(FTitre, "ComboNiveau");
    // The signal also fires while RemplirComboNiveau empties and refills the box. Without the flag
    // each of these changes would be taken for a choice by the user and start a refresh inside the
    // refresh.
    connect(ComboNiveau, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FRemplissageCombo)
            ComboNiveauChange(i);
    });
    LabelTitreApresCombo = ControleNomme<QLabel>(FTitre, "LabelTitreApresCombo");

    PanelListeEffectif = PanneauSansBord(FPanneau, "PanelListeEffectif");
    // The layout depends on the panel's size, so it is computed again on each resize.
    PanelListeEffectif->OnPreResize = [this](QObject*) { Disposer(); };
    FPanelListe = PanelListeEffectif;
    FListe = ControleNomme<TQxSkinListe>(PanelListeEffectif, "ListeEffectif");
    ListeEffectif = FListe;
    TVokStringList* l = ListeEffectif->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(fsp::FixedRows);
    l->SetDefaultRowHeight(HauteurLigne);
    l->SetFixedColor(CouleurFixe);
    // Several rows can be selected because grouping works on a set of structures.
    l->SetVokOptions(AvecMultiSelec | AvecModification);
    ListeEffectif->SetScrollBars(TScrollStyle::ssVertical);
    ListeEffectif->SetAvecBoutonCle(true);
    ListeEffectif->SetAvecBoutonDeploiement(true);
    // Set before the first Actualiser, which reads the expansion back from the list to give it to
    // the model.
    ListeEffectif->SetEstDeployee(StructureDeployee);
    ListeEffectif->OnBoutonCleClick = [this](QObject*) { ListeEffectifBoutonCleClick(); };
    ListeEffectif->OnBoutonDeploiementClick = [this](QObject*) { ListeEffectifBoutonDeploiementClick(); };
    // Refuses editing in the grid for a read-only base; ActionCellule tests the mode again for its
    // own entries.
    ListeEffectif->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    ListeEffectif->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    // The model's choice is updated first because the state of the two grouping buttons is
    // computed from it, not from the grid.
    ListeEffectif->SurSelection = [this](QObject*) {
        SauverSelectionStructure();
        MettreAJourBoutonsRegroupement();
    };
    // After an entry the next cell is given as an offset: same column, and as many rows down as
    // DecalageEdition says. Visible column names are counted from 1, cell coordinates from 0,
    // hence the + 1.
    ListeEffectif->SurContinuerEdition = [this](TVokCustomList*, TListCoord cellule, TypeToucheDeValidation,
                                                TListCoord& suivant) {
        const std::string nom = ListeEffectif->Liste()->NomColonneVisible(cellule.X + 1);
        suivant = {0, DecalageEdition(nom, cellule.Y)};
    };
    ListeEffectif->SurAutoriserHint = [this](QObject*, uint32_t, const TypeNomColonne& nom) {
        return ConseilAutorise(nom);
    };
    ListeEffectif->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t& curseur) {
        return TexteConseil(ListeEffectif->Liste()->NomColonneVisible(int32_t(colonne)), ligne, curseur);
    };
    // The sideways scroll bar is the totals', under them; the list keeps the vertical one.
    ListeTotaux = ListeTotauxPrevision(PanelListeEffectif, "ListeTotaux", ListeEffectif, {.HauteurLigne = HauteurLigne});
    ListeTotaux->Liste()->SetColor(fsp::CouleurTotaux);
    // The totals stay under their columns when the list scrolls sideways.
    SuivreDefilementHorizontal(ListeEffectif, ListeTotaux);

    PanelBtnCalculer = PanneauSansBord(FPanneau, "PanelBtnCalculer");
    BtnCalculNombreStructures = BoutonPrevision(PanelBtnCalculer, "BtnCalculNombreStructures",
                                                TexteTraduit("FicStructurePRVCalculNombreStructures"),
                                                [this] { BtnCalculNombreStructuresClick(); });
    BoutonRegrouper = BoutonPrevision(PanelBtnCalculer, "BoutonRegrouper",
                                      TexteTraduit("FicStructurePRVRegrouperSelection"),
                                      [this] { BoutonRegrouperClick(); });
    BoutonDegrouper = BoutonPrevision(PanelBtnCalculer, "BoutonDegrouper",
                                      TexteTraduit("FicStructurePRVDegrouperSelection"),
                                      [this] { BoutonDegrouperClick(); });
    // A read-only base: nothing to group, count or enter.
    BtnCalculNombreStructures->setEnabled(!consultation);
    BoutonRegrouper->setEnabled(!consultation);
    BoutonDegrouper->setEnabled(!consultation);
    // Needs both lists, and the computation mode for the hint of the class column.
    DefinirColonnesStructure();
    FPanneau->hide();
}

// The two models are held by unique_ptr, whose destruction needs their complete types; the
// includes above provide them.
TFicheStructurePRV::~TFicheStructurePRV() = default;

// The mode is looked up at each call, so a reference obtained before a change of mode would still
// designate the former model. Take it again after RelireMode.
TInfosAffichageStructurePrev& TFicheStructurePRV::Modele() const
{
    if (ParClassesPrev())
        return *FModeleClasse;
    return *FModeleMef;
}

bool TFicheStructurePRV::NombreStructuresExcessif(const TLigneStructurePrev& l) const
{
    return ParClassesPrev() ? FModeleClasse->NombreStructuresExcessif(l) : FModeleMef->NombreStructuresExcessif(l);
}

// Called when the display is entered. The positions of the levels that have MEF are read before
// Actualiser, which uses them to choose the level and fill the box.
void TFicheStructurePRV::Entrer()
{
    FTitre->SetCaption(QString::fromStdString(TitreAffichage("", 0, "") + " -  " +
                                                  TraduireCle("FicStructurePRVTitreBesoin")));
    FPositionsNiveaux.clear();
    TListeCardinaux positions{};
    PositionsDesNiveauxAvecMEF(positions);
    // The elements are copied because the list itself is released on the next line.
    FPositionsNiveaux.assign(positions.Elements, positions.Elements + positions.Nombre);
    LibererListeCardinaux(positions);
    Actualiser(0);
    // Shown after the refresh, so the user sees the message over a grid that is already emptied
    // and laid out.
    if (FPositionsNiveaux.empty())
        AfficherMessage(true, TraduireCle("FicStructurePRVVousDevezAffecterNiveauAuxMEF"), std::string(), true, 0,
                        BoutonsMessage::OK, 0);
    PanelBtnCalculer->setEnabled(!ModeConsultation());
}

void TFicheStructurePRV::Sortir() { FPositionsNiveaux.clear(); }

// ---- Level choice ----------------------------------------------------------------------------------------

void TFicheStructurePRV::ChoisirNiveauValide()
{
    // Without a level having MEF, the level is 0 and the models are loaded with that.
    if (FPositionsNiveaux.empty()) {
        NiveauCourantStructure = 0;
        return;
    }
    // Positions are ranks from 1 in this index, while the vector starts at 0, hence the - 1 at
    // each use. The same index must serve here, in RemplirComboNiveau and in ComboNiveauChange.
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableNiveau, 3);
    // A level that no longer exists gets 0, which is not a rank in the index, and so falls to the
    // replacement below.
    const uint32_t position = NiveauExiste(NiveauCourantStructure)
                                  ? XiPositionDeArticle(cadre::Handle(TableNiveau), NiveauCourantStructure, 3)
                                  : 0;
    // A current level that is in the list is kept. With positions {2, 5}, a level at rank 5 stays,
    // while one at rank 3 is replaced by the level at rank 2, that is ordre[1].
    if (std::find(FPositionsNiveaux.begin(), FPositionsNiveaux.end(), position) == FPositionsNiveaux.end()) {
        const uint32_t premiere = FPositionsNiveaux.front();
        NiveauCourantStructure = premiere >= 1 && premiere <= ordre.size() ? ordre[premiere - 1] : 0;
    }
}

void TFicheStructurePRV::RemplirComboNiveau()
{
    FRemplissageCombo = true;
    ComboNiveau->Vider();
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableNiveau, 3);
    int32_t choisi = -1;
    for (size_t i = 0; i < FPositionsNiveaux.size(); ++i) {
        const uint32_t p = FPositionsNiveaux[i];
        // A rank beyond the index gives level 0 but still adds an entry: the box must keep one
        // entry per position, since ComboNiveauChange uses the box's index directly in
        // FPositionsNiveaux.
        const uint32_t niveau = p >= 1 && p <= ordre.size() ? ordre[p - 1] : 0;
        ComboNiveau->addItem(QString::fromStdString(" " + LibelleNiveau(niveau)));
        if (niveau == NiveauCourantStructure)
            choisi = int32_t(i);
    }
    // Stays at -1, so nothing is selected, when the current level is not among the entries.
    ComboNiveau->setCurrentIndex(choisi);
    FRemplissageCombo = false;
}

void TFicheStructurePRV::ComboNiveauChange(int32_t index)
{
    // Also stops the index -1, which Qt sends when the box has no current entry.
    if (index < 0 || size_t(index) >= FPositionsNiveaux.size())
        return;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableNiveau, 3);
    const uint32_t p = FPositionsNiveaux[size_t(index)];
    const uint32_t niveau = p >= 1 && p <= ordre.size() ? ordre[p - 1] : 0;
    // Choosing the level already shown does nothing, which spares the selection: the refresh below
    // starts with an empty one.
    if (niveau == 0 || niveau == NiveauCourantStructure)
        return;
    NiveauCourantStructure = niveau;
    Actualiser(0);
}

// ---- Refresh ------------------------------------------------------------------------------------------------

void TFicheStructurePRV::ActualiserOrdre() { FOrdre = Modele().Ordre(Modele().IndexAffichage()); }

// The central refresh, needed after any change of level, mode or data. With garderSelection at 0
// the chosen structures are forgotten; otherwise they are found again by number, since their rows
// may have moved.
void TFicheStructurePRV::Actualiser(int32_t garderSelection)
{
    ListeEffectif->hide();
    // The valid level must be settled before the box is filled, because the box selects the entry
    // equal to NiveauCourantStructure.
    ChoisirNiveauValide();
    RemplirComboNiveau();
    const bool parClasse = ParClassesPrev();
    // Grouping exists only by class and the automatic count only by MEF; these buttons occupy the
    // same place in Disposer, so they must not be visible together.
    BoutonRegrouper->setVisible(parClasse);
    BoutonDegrouper->setVisible(parClasse);
    BtnCalculNombreStructures->setVisible(!parClasse);
    TInfosAffichageStructurePrev& modele = Modele();
    // Has to happen before AffecterNiveau: the selected grid rows are translated through the rows
    // and the order that were on screen.
    if (garderSelection != 0)
        SauverSelectionStructure();
    else
        modele.StructuresChoisies.clear();
    // From here the order of the steps matters: the level loads the rows, the default expansion
    // applies to them, then the display order is read, and the grid gets its number of rows from
    // the result.
    modele.AffecterNiveau(NiveauCourantStructure);
    modele.AffecterDeplieParDefaut(ListeEffectif->EstDeployee());
    ActualiserOrdre();
    RemplirLignes(int32_t(modele.NombreLignesAffichees()), 2);
    ListeEffectif->ViderSelection();
    ListeTotaux->InitialiserLignes(1, 0, 0);
    for (const char* c : {fsp::C::Ponderation, fsp::C::BesoinsPonderes}) {
        // The weighting columns are shown or hidden in both lists alike, otherwise the totals
        // would no longer stand under their columns.
        ListeEffectif->AfficherColonne(c, modele.PonderationsUtilisees());
        ListeTotaux->AfficherColonne(c, modele.PonderationsUtilisees());
    }
    LabelTitreApresCombo->setText(QString::fromStdString(
        "(" + TraduireCle(parClasse ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef") + ")"));
    LabelTitreApresCombo->adjustSize();
    // Comes after the columns were shown or hidden, since the width of the list is that of its
    // columns, and after the label was resized, since it is centred on its height.
    Disposer();
    // Only by MEF, and only if levels exist: without any, Entrer gives its own message.
    if (!parClasse && !FPositionsNiveaux.empty() && modele.Lignes().empty())
        AfficherMessage(true,
                        TraduireCle("FicStructurePRVMEFSansServices") + "\n" + TraduireCle("FicStructurePRVModifiezVosMEF") +
                            " " + LibelleNiveau(NiveauCourantStructure),
                        std::string(), true, 0, BoutonsMessage::OK, 0);
    RestaurerSelectionStructure();
    ListeEffectif->show();
}

void TFicheStructurePRV::SauverSelectionStructure()
{
    // Rewrites the model's choice from the grid. Rows without a structure, such as subject
    // headings, give 0 and are skipped; a structure present on several selected rows is kept once.
    std::vector<uint32_t>& choisies = Modele().StructuresChoisies;
    choisies.clear();
    // In the order of the rows: the first chosen is the one a grouping keeps.
    for (int32_t i = 1; i <= ListeEffectif->NombreLignesSelectionnees(); ++i)
        if (const uint32_t s = StructureDeLigne(ListeEffectif->LigneSelectionnee(i));
            s != 0 && std::find(choisies.begin(), choisies.end(), s) == choisies.end())
            choisies.push_back(s);
}

void TFicheStructurePRV::RestaurerSelectionStructure()
{
    TListeCardinauxTemporaire choisies;
    // SelectionnerElements receives the numbers sorted and without duplicates, so the row order of
    // the choice is lost here.
    for (uint32_t s : Modele().StructuresChoisies)
        AjouterDansListeTrieeSansDoublon(s, choisies.L);
    SelectionnerElements(*FListe, choisies.L, [this](uint32_t s) { return LigneDeStructure(s); });
    // Reading the grid back puts the choice in row order again and drops the structures that no
    // longer have a displayed row.
    SauverSelectionStructure();
    MettreAJourBoutonsRegroupement();
}

void TFicheStructurePRV::MettreAJourBoutonsRegroupement()
{
    if (!ParClassesPrev())
        return;
    const bool consultation = ModeConsultation();
    BoutonRegrouper->setEnabled(!consultation && FModeleClasse->ChoixRegroupable());
    // An empty choice is tested apart, so ungrouping needs at least one structure as well as a
    // choice that is entirely grouped.
    BoutonDegrouper->setEnabled(!consultation && !FModeleClasse->StructuresChoisies.empty() &&
                                FModeleClasse->ChoixTousRegroupes());
}

const TLigneStructurePrev* TFicheStructurePRV::LigneDeGrille(int32_t ligneGrille) const
{
    // Converts a grid row into a model row through FOrdre. Title rows give a negative position and
    // a null result; so do positions past the number of displayed rows, even if FOrdre still has
    // entries there. The pointer designates an element of the model's rows, so do not keep it over
    // a refresh.
    const int32_t position = ligneGrille - fsp::FixedRows;
    if (position < 0 || size_t(position) >= FOrdre.size() || size_t(position) >= Modele().NombreLignesAffichees())
        return nullptr;
    return &Modele().Lignes()[FOrdre[size_t(position)]];
}

int32_t TFicheStructurePRV::LigneGrilleDeStructure(uint32_t structure) const
{
    const uint32_t ligne = LigneDeStructure(structure);
    // Data row 1 gives grid row 1 + 2 - 1 = 2. A structure that is not displayed gives -1, which
    // callers must test.
    return ligne != 0 ? int32_t(ligne) + fsp::FixedRows - 1 : -1;
}

uint32_t TFicheStructurePRV::StructureDeLigne(uint32_t ligne) const
{
    const TLigneStructurePrev* l = ligne >= 1 ? LigneDeGrille(int32_t(ligne) + fsp::FixedRows - 1) : nullptr;
    return l != nullptr ? l->Structure : 0;
}

uint32_t TFicheStructurePRV::LigneDeStructure(uint32_t structure) const
{
    const size_t affichees = Modele().NombreLignesAffichees();
    // The first displayed row of the structure wins. The number 0 is refused because rows without
    // a structure carry it, and 0 as a result means not found.
    for (size_t p = 0; p < FOrdre.size() && p < affichees; ++p)
        if (structure != 0 && Modele().Lignes()[FOrdre[p]].Structure == structure)
            return uint32_t(p + 1);
    return 0;
}

void TFicheStructurePRV::Disposer()
{
    const int32_t largeurPanel = FPanneau->width();
    const int32_t hauteurTitre = 25, marge = 5, hauteurBoutons = 33;
    FTitre->setGeometry(0, 0, largeurPanel, hauteurTitre);
    ComboNiveau->setGeometry(FTitre->LargeurTitre() + 5, 2, 160, hauteurTitre - 4);
    LabelTitreApresCombo->move(ComboNiveau->x() + ComboNiveau->width() + 5,
                               (hauteurTitre - LabelTitreApresCombo->height()) / 2);
    const int32_t haut = hauteurTitre + marge;
    // With a panel 400 high: haut is 30, bas is 400 - 33 - 5 = 362, the list panel gets 332 and
    // the buttons start at 362. In a very low panel bas stays at haut, so the height falls to 0
    // and not below.
    const int32_t bas = std::max(haut, FPanneau->height() - hauteurBoutons - marge);
    PanelListeEffectif->setGeometry(0, haut, largeurPanel, bas - haut);
    PanelBtnCalculer->setGeometry(0, bas, largeurPanel, hauteurBoutons);
    BtnCalculNombreStructures->setGeometry(0, 4, 220, 25);
    BoutonRegrouper->setGeometry(0, 4, 200, 25);
    BoutonDegrouper->setGeometry(BoutonRegrouper->x() + BoutonRegrouper->width() + 10, 4, 200, 25);
    // The list as wide as its columns, within the panel; the totals under it, the scroll strip left out.
    const int32_t largeur = std::min(PanelListeEffectif->width(), ListeEffectif->LargeurNecessaire());
    const int32_t hauteurTotaux = 19 + TQxSkinListe::HauteurAscenseur() + 4;
    const int32_t hauteurListe = std::max(0, PanelListeEffectif->height() - hauteurTotaux);
    ListeEffectif->setGeometry(0, 0, largeur, hauteurListe);
    // Narrower than the list by its vertical scroll bar, so both show the same width of columns
    // and scroll sideways over the same range.
    ListeTotaux->setGeometry(0, hauteurListe, std::max(0, largeur - TQxSkinListe::LargeurAscenseur() + 1), hauteurTotaux);
    ListeTotaux->DisposerComposants();
}

// ---- Columns ----------------------------------------------------------------------------------------------

void TFicheStructurePRV::DefinirColonnesStructure()
{
    // Both lists are emptied and rebuilt, so the method can be called again after a change of
    // mode, which changes the hint of the class column.
    ListeEffectif->SupprimerColonnes();
    ListeTotaux->SupprimerColonnes();
    const bool parClasse = ParClassesPrev();
    for (const fsp::TColonneStructure& c : fsp::Colonnes) {
        const std::string nom = c.Nom;
        std::string conseil = c.Conseil;
        if (nom == fsp::C::Classe)
            conseil = parClasse ? "FicStructurePRVHinColClasse" : "FicStructurePRVHintColMef";
        // The same names and widths go to both lists; showing, hiding and sideways scrolling rely
        // on this match.
        AjouterColonneNommee(ListeEffectif, nom, c.Largeur, TraduireCle(conseil));
        AjouterColonneTotal(ListeTotaux, nom, c.Largeur);
    }
    // A second pass, once all the columns exist, as a merge spans several of them. Only title row
    // 0 is merged; row 1 keeps a title per column.
    for (const fsp::TColonneStructure& c : fsp::Colonnes)
        if (c.Groupe != 0)
            ListeEffectif->Liste()->AffecterFusion(c.Nom, 0, c.Groupe);
}

void TFicheStructurePRV::DessinerTitre(const std::string& nom, TVokStringList* l, int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr || ligne < 0 || ligne > 1)
        return;
    // The grid column is counted from 0 and the merge query from 1.
    const int32_t position = ColonneGrillePrevision(l, nom) + 1;
    const fsp::TColonneStructure& colonne = fsp::Colonne(nom);
    // Under the two group titles each column has its own lower title; the others span both rows.
    QRect zone = rect;
    std::string cle;
    if (colonne.Groupe != 0 && ligne == 1) {
        cle = colonne.Titre;
    } else {
        // Fills zone with the merged area and returns the group number. For the class duration
        // column, title row 0 gives 1 and so the common title, while row 1 took the branch above
        // and draws its own title in its own cell.
        const uint32_t fusion = l->RectangleFusionne(nom, position, ligne, zone);
        if (fusion == 1)
            cle = "WinAffStructurePrevTitreColClasses";
        else if (fusion == 2)
            cle = "WinAffStructurePrevTitreColGroupes";
        else if (fsp::Est(nom, fsp::C::Classe))
            cle = ParClassesPrev() ? "WinAffStructurePrevTitreColMefClasse" : "WinAffStructurePrevTitreColMef";
        else
            cle = colonne.Titre;
    }
    p->save();
    MettreEnGras(*p);
    p->setBrush(QCouleur(CouleurFixe));
    p->setPen(QColor(Qt::black));
    DessinerTexteCellule(*p, zone, 2, 2, QString::fromStdString(TraduireCle(cle)),
                         DT_CENTER | DT_WORDBREAK | DT_END_ELLIPSIS);
    p->restore();
}

bool TFicheStructurePRV::EstDansSousGroupe(size_t position) const
{
    const TInfosAffichageStructurePrev& m = Modele();
    if (position >= FOrdre.size())
        return false;
    // Answered from the model's sort order rather than FOrdre, so the result does not depend on
    // which rows are currently expanded.
    const size_t ligne = FOrdre[position];
    const TLigneStructurePrev& l = m.Lignes()[ligne];
    if (l.GenreLigne == GenreLigneStructurePrev::SousMatiere)
        return true;
    if (l.GenreLigne == GenreLigneStructurePrev::Matiere)
        return false;
    const std::vector<size_t> tri = m.Ordre(m.IndexTri());
    auto it = std::find(tri.begin(), tri.end(), ligne);
    // Walks back to the nearest heading. In the sequence Matiere, SousMatiere, structure, the
    // structure is inside a sub-subject; in Matiere, structure, it is not. Reaching the start
    // without a heading answers false.
    while (it != tri.begin()) {
        --it;
        const uint8_t g = m.Lignes()[*it].GenreLigne;
        if (g == GenreLigneStructurePrev::SousMatiere)
            return true;
        if (g == GenreLigneStructurePrev::Matiere)
            return false;
    }
    return false;
}

// Draws one data cell: first the background by mode and kind of row, then the content by column
// name. The painter is saved and restored around it because pen, brush and font are changed on the
// list's own canvas.
void TFicheStructurePRV::DessinerCellule(const std::string& nom, TVokStringList* liste, int32_t ligne, QRect& rect,
                                         uint8_t etat)
{
    QPainter* p = liste ? liste->Canvas() : nullptr;
    const TLigneStructurePrev* lp = LigneDeGrille(ligne);
    if (p == nullptr || lp == nullptr)
        return;
    const TLigneStructurePrev& l = *lp;
    const TInfosAffichageStructurePrev& m = Modele();
    const bool parClasse = ParClassesPrev();
    const bool selectionnee = (etat & gdSelected) != 0;
    const bool structure = m.EstLigneStructure(l);
    const bool niveauHaut = l.GenreLigne == GenreLigneStructurePrev::SousMatiere ||
                            l.GenreLigne == GenreLigneStructurePrev::Matiere;
    TJeuxCouleurs jeu;
    TQxSkinListe::JeuCouleursListe(liste, jeu);
    const TColor fondListe = TQxSkinListe::CouleurFondListe(liste);
    p->save();
    // A selected row keeps the brush and pen the list has set; the same condition further down
    // keeps the red and grey-like pens off it, so its text stays in the selection colours.
    if (!selectionnee) {
        // The fixed colour is the default for cells that match no case below, such as the computed
        // needs of a structure.
        TColor fond = CouleurFixe;
        // By class, structure rows take the list's background for the discipline, the class, the
        // head count, and the number of groups only where it can be typed.
        if (parClasse) {
            if (l.GenreLigne == GenreLigneStructurePrev::Discipline)
                fond = fsp::Est(nom, fsp::C::Matiere) ? fondListe : jeu.Couleurs[2];
            else if (niveauHaut)
                fond = jeu.Couleurs[4];
            else if (fsp::Est(nom, fsp::C::Discipline) || fsp::Est(nom, fsp::C::Classe) || fsp::Est(nom, fsp::C::Effectif) ||
                     (fsp::Est(nom, fsp::C::NombreGroupes) && fsp::NombreGroupesSaisissable(l)))
                fond = fondListe;
        } else if (l.Structure == 0) {
            // By MEF, a row without a structure is a heading and has one colour over its whole
            // width.
            fond = jeu.Couleurs[2];
        } else if (fsp::Est(nom, fsp::C::Discipline) || (fsp::Est(nom, fsp::C::NombreGroupes) && l.Regroupee) ||
                   (fsp::Est(nom, fsp::C::NombreClasses) && !l.Regroupee)) {
            // White marks the discipline and the one count cell that accepts an entry: the number
            // of groups for a grouped structure, the number of classes for another.
            fond = clWhite;
        }
        p->setBrush(QCouleur(fond));
        p->setPen(QCouleur(clBlack));
    }
    // Sets bold on or off at each call, so a bold text does not spill over to the next one.
    const auto texte = [&](const std::string& t, uint16_t format, bool gras = false, const QRect* zone = nullptr) {
        QFont f = p->font();
        f.setBold(gras);
        p->setFont(f);
        DessinerTexteCellule(*p, zone ? *zone : rect, 3, 2, QString::fromStdString(t), format | DT_SINGLELINE);
    };
    const bool rouge = NombreStructuresExcessif(l);
    if (fsp::Est(nom, fsp::C::Matiere)) {
        texte(m.TexteMatiere(l), DT_LEFT);
        if (l.GenreLigne == GenreLigneStructurePrev::Matiere) {
            // The modality is written in the last 20 pixels of the cell, over the end of the
            // subject's text.
            QRect fin(rect.right() - 20, rect.top(), 20, rect.height());
            EcrireTexteCellule(*p, fin, 1, 2, QString::fromStdString(m.TexteModalite(l)), DT_RIGHT | DT_SINGLELINE);
        }
        // The title rows were already excluded by LigneDeGrille, so the subtraction cannot go
        // below 0.
        const size_t position = size_t(ligne - fsp::FixedRows);
        if (EstDansSousGroupe(position)) {
            // The band of a sub-subject, joined to its neighbours in the group.
            const auto joint = [&](int32_t pos) {
                // The neighbour may lie outside the displayed rows, at -1 for the first one or
                // past the last; the band then ends here.
                if (pos < 0 || size_t(pos) >= FOrdre.size() || size_t(pos) >= m.NombreLignesAffichees())
                    return false;
                return m.Lignes()[FOrdre[size_t(pos)]].GenreLigne != GenreLigneStructurePrev::Matiere &&
                       EstDansSousGroupe(size_t(pos));
            };
            QRect bande(rect.left(), rect.top(), 10, rect.height());
            // The band is shortened by 2 pixels only at its free ends. Three consecutive rows of a
            // group thus give one continuous strip, with a gap at the top of the first and at the
            // bottom of the third.
            if (!joint(int32_t(position) - 1))
                bande.setTop(bande.top() + 2);
            if (!joint(int32_t(position) + 1))
                bande.setBottom(bande.bottom() - 2);
            p->fillRect(bande, QCouleur(parClasse ? jeu.Couleurs[4] : jeu.Couleurs[2]));
        }
    } else if (fsp::Est(nom, fsp::C::Discipline)) {
        texte(m.TexteDiscipline(l), DT_LEFT, niveauHaut);
    } else if (fsp::Est(nom, fsp::C::Classe)) {
        if (!parClasse)
            texte(l.Libelle, DT_LEFT);
        else {
            texte(structure ? m.TexteClasses(l) : l.Libelle, DT_LEFT, niveauHaut);
            if (l.GenreLigne == GenreLigneStructurePrev::Matiere) {
                QRect fin(rect.right() - 30, rect.top(), 30, rect.height());
                EcrireTexteCellule(*p, fin, 2, 2, QString::number(l.EffectifMef), DT_RIGHT | DT_SINGLELINE);
            }
        }
    } else if (fsp::Est(nom, fsp::C::Effectif)) {
        // A negative EffectifRetenu on a structure changes only the colour of the text; the text
        // itself comes from the model.
        if (parClasse && structure && l.EffectifRetenu < 0 && !selectionnee)
            p->setPen(QCouleur(jeu.Couleurs[4]));
        texte(m.TexteEffectif(l), DT_RIGHT);
        // A mark shows that the two counts of a subject differ: EffectifMef 30 against Effectif 28
        // gives ">", 28 against 30 gives "<", equal counts give nothing. The comparison is made in
        // 64 signed bits.
        if (parClasse && l.GenreLigne == GenreLigneStructurePrev::Matiere && int64_t(l.EffectifMef) != l.Effectif) {
            QRect marque(rect.left(), rect.top(), 10, rect.height());
            MettreEnGras(*p);
            EcrireTexteCellule(*p, marque, 0, 2, int64_t(l.EffectifMef) > l.Effectif ? QStringLiteral(">") : QStringLiteral("<"),
                               DT_CENTER | DT_SINGLELINE);
        }
    } else if (fsp::Est(nom, fsp::C::Ponderation)) {
        const std::vector<uint32_t> ponderations = cadre::NumerosDansIndex(TablePonderation, 4);
        // RangPonderation counts from 1: rank 2 reads the second entry, at index 1. A rank of 0 or
        // past the end leaves the cell empty.
        const uint32_t r = l.RangPonderation;
        texte(structure && r >= 1 && r <= ponderations.size() ? LibellePonderation(ponderations[r - 1]) : std::string(),
              DT_CENTER);
    } else if (fsp::Est(nom, fsp::C::DureeClasse) || fsp::Est(nom, fsp::C::DureeDedoublee) || fsp::Est(nom, fsp::C::DureeReduite)) {
        // The three duration columns correspond to GenreDuree 0, 1 and 2. A structure has one
        // GenreDuree, so its duration appears in one of them at most.
        const uint8_t genre = fsp::Est(nom, fsp::C::DureeClasse) ? 0 : fsp::Est(nom, fsp::C::DureeDedoublee) ? 1 : 2;
        texte(structure && l.GenreDuree == genre ? fsp::TexteDuree(l.Duree) : std::string(), DT_RIGHT);
    } else if (fsp::Est(nom, fsp::C::NombreClasses) || fsp::Est(nom, fsp::C::NombreGroupes)) {
        const bool groupes = fsp::Est(nom, fsp::C::NombreGroupes);
        // A structure fills either the classes column or the groups column, according to
        // Regroupee. A number of 0 counts as not yet set and leaves the cell empty, without a
        // badge.
        const bool montre = structure && bool(l.Regroupee) == groupes && l.NombreStructures != 0;
        if (rouge && !selectionnee)
            p->setPen(QColor(Qt::red));
        if (!parClasse && montre) {
            // The background is painted here because this branch does not go through the texte
            // helper. The number is then written in what remains to the right of the badge.
            p->fillRect(rect, p->brush());
            const QImage& badge = fsp::Cartouche();
            p->drawImage(rect.left() + 2, rect.top() + (rect.height() - badge.height()) / 2, badge);
            QRect reste = rect.adjusted(badge.width() + 2, 0, 0, 0);
            EcrireTexteCellule(*p, reste, 2, 2, QString::number(l.NombreStructures), DT_RIGHT | DT_SINGLELINE);
        } else {
            texte(montre ? std::to_string(l.NombreStructures) : std::string(), DT_RIGHT);
        }
    } else if (fsp::Est(nom, fsp::C::Besoins) || fsp::Est(nom, fsp::C::BesoinsPonderes)) {
        if (rouge && !selectionnee)
            p->setPen(QColor(Qt::red));
        const bool ponderes = fsp::Est(nom, fsp::C::BesoinsPonderes);
        // Besoins decides for both columns: when it is 0, the weighted cell is empty too.
        texte(l.Besoins > 0 ? fsp::TexteDuree(ponderes ? l.BesoinsPonderes : l.Besoins) : std::string(), DT_RIGHT,
              niveauHaut);
    }
    p->restore();
}

void TFicheStructurePRV::DessinerTotal(const std::string& nom, TVokStringList* liste, QRect& rect)
{
    std::string t;
    if (fsp::Est(nom, fsp::C::Matiere))
        t = TraduireCle("WinAffStructurePrevTotalBesoins");
    else if (fsp::Est(nom, fsp::C::Besoins))
        t = fsp::TexteDuree(Modele().TotalBesoins());
    else if (fsp::Est(nom, fsp::C::BesoinsPonderes))
        t = fsp::TexteDuree(Modele().TotalBesoinsPonderes());
    // Columns without a total still get their cell drawn, with an empty text.
    DessinerCelluleTotalPrevision(liste, rect, t, (fsp::Est(nom, fsp::C::Matiere) ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE);
}

// ---- Clicks --------------------------------------------------------------------------------------------

bool TFicheStructurePRV::Basculer(int32_t ligneGrille)
{
    const int32_t position = ligneGrille - fsp::FixedRows;
    // Also refuses the title rows. False tells that nothing was expanded or collapsed, either
    // because there is no such row or because the model has no group to toggle there.
    if (position < 0 || size_t(position) >= FOrdre.size())
        return false;
    TInfosAffichageStructurePrev& m = Modele();
    if (!m.BasculerGroupe(FOrdre[size_t(position)]))
        return false;
    // The display follows at once: the rows, then the selection of the structures still shown.
    SauverSelectionStructure();
    ActualiserOrdre();
    RemplirLignes(int32_t(m.NombreLignesAffichees()), 0);
    ListeEffectif->ViderSelection();
    RestaurerSelectionStructure();
    ListeEffectif->Liste()->Invalidate();
    return true;
}

// Types a whole number in a cell. False covers a cancelled entry, an empty text, a text that is
// not a number and a negative value; saisi is then left untouched, so the caller keeps its data.
// Zero is accepted.
bool TFicheStructurePRV::SaisirNombre(int32_t colonneGrille, int32_t ligneGrille, int32_t valeur, int32_t& saisi,
                                      int32_t decalage)
{
    std::string texte = std::to_string(valeur);
    TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
    TVokStringList* l = ListeEffectif->Liste();
    if (decalage > 0) {
        // Right of the badge, which stays visible.
        QRect zone = l->RectangleCellule(colonneGrille, ligneGrille);
        if (zone.isEmpty())
            return false;
        zone.setHeight(l->HauteurLigneGrille(ligneGrille) + 1);
        // The entry starts after the badge, but at least 10 pixels before the right edge. In a
        // cell from 300 to 349 with an offset of 24 it starts at 324; with an offset of 60 it
        // would start at 339.
        zone.setLeft(std::min(zone.right() - 10, zone.left() + decalage));
        if (!SaisirTexte(l->viewport(), TypeDonnee::Entier, zone, 6, true, false, false, nullptr, finale, texte))
            return false;
    } else if (!SaisirTexteDansListe(l, TypeDonnee::Entier, colonneGrille, ligneGrille, 6, true, false, nullptr, finale,
                                     texte)) {
        return false;
    }
    const QString t = QString::fromStdString(texte).trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v < 0)
        return false;
    saisi = v;
    return true;
}

// The single entry point for a click on a cell, also used after a grouping. Each change follows
// the same steps: the data is modified, the base is marked only if that succeeded, then
// Actualiser(1) reloads while keeping the selection. continuer becomes true only after a typed
// number by MEF.
void TFicheStructurePRV::ActionCellule(const std::string& nom, int32_t ligneGrille, bool& continuer)
{
    continuer = false;
    const TLigneStructurePrev* lp = LigneDeGrille(ligneGrille);
    if (lp == nullptr)
        return;
    // A copy, because the refreshes and dialogs below may rebuild the model's rows, to which the
    // pointer belongs.
    const TLigneStructurePrev l = *lp;
    const bool structure = Modele().EstLigneStructure(l);
    const bool consultation = ModeConsultation();
    const int32_t colonneGrille = ColonneGrillePrevision(ListeEffectif->Liste(), nom);
    if (ParClassesPrev()) {
        // By class, headings still expand and collapse in consultation mode; on a structure the
        // click then does nothing.
        if (!structure || consultation) {
            if (!structure)
                Basculer(ligneGrille);
            return;
        }
        if (fsp::Est(nom, fsp::C::Discipline)) {
            // The shared discipline choice, in the order of their labels and names.
            const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, fsp::IndexDisciplineLibelleNom);
            std::vector<std::string> lignes;
            int32_t actuelle = -1;
            const uint32_t avant = DisciplineStructure(l.Structure);
            for (size_t i = 0; i < disciplines.size(); ++i) {
                // The labels are built in the order of the index, so the rank the dialog returns
                // can be used directly in disciplines. An unnamed discipline is shown with the
                // text for none.
                const std::string n = NomDiscipline(disciplines[i], " ");
                lignes.push_back(n.empty() ? TraduireCle("FicCoursAucune") : n);
                if (disciplines[i] == avant)
                    actuelle = int32_t(i);
            }
            int32_t choisie = -1;
            // The conditions are evaluated from left to right: the bounds are checked before the
            // rank is used, and the structure is modified only if the discipline really differs
            // from the present one.
            if (ChoisirTexteDansLaSelection(TraduireCle("FicRessoDisciplines"), TraduireCle("FicRessoBoutonFermer"),
                                            lignes, choisie, actuelle) == 1 &&
                choisie >= 0 && size_t(choisie) < disciplines.size() && disciplines[size_t(choisie)] != avant &&
                ModifierDisciplineStructure(l.Structure, disciplines[size_t(choisie)])) {
                MarquerBaseModifiee();
                Actualiser(1);
            }
        } else if (fsp::Est(nom, fsp::C::Effectif)) {
            bool change = false;
            // A head count covering several services cannot be typed as one number, so it goes
            // through its own dialog; with one service the value goes straight to it.
            if (fsp::NombreServicesStructure(l.Structure) > 1)
                change = SaisirEffectifStructure(l.Structure);
            else {
                int32_t v = 0;
                if (SaisirNombre(colonneGrille, ligneGrille, l.Effectif, v))
                    change = ModifierEffectifServiceClassePrevDeNumero(l.Service, v);
            }
            if (change) {
                MarquerBaseModifiee();
                Actualiser(1);
            }
        } else if (fsp::Est(nom, fsp::C::NombreGroupes) && fsp::NombreGroupesSaisissable(l)) {
            int32_t v = 0;
            if (SaisirNombre(colonneGrille, ligneGrille, int32_t(l.NombreStructures), v) &&
                ModifierNombreStructures(l.Structure, uint32_t(v))) {
                MarquerBaseModifiee();
                Actualiser(1);
            }
        }
        return;
    }
    // By MEF head counts.
    const bool nombres = fsp::Est(nom, fsp::C::NombreClasses) || fsp::Est(nom, fsp::C::NombreGroupes);
    if (!structure) {
        // Under headings, the three columns excluded here are those that open the MEF information
        // on a structure row; a click there does not expand the group.
        if (!fsp::Est(nom, fsp::C::Effectif) && !fsp::Est(nom, fsp::C::Ponderation) && !fsp::Est(nom, fsp::C::DureeClasse))
            Basculer(ligneGrille);
        return;
    }
    const QRect cellule = ListeEffectif->Liste()->RectangleCelluleEcran(colonneGrille, ligneGrille);
    const uint8_t genrePostes = l.Regroupee ? GenrePosteGroupe : GenrePosteClasse;
    // Placed before the consultation test, as is the discipline distribution: both windows can be
    // opened on a read-only base.
    if (fsp::Est(nom, fsp::C::Effectif) || fsp::Est(nom, fsp::C::Ponderation) || fsp::Est(nom, fsp::C::DureeClasse)) {
        AfficherInfosMEFStructure(l.Structure, cellule.left(), cellule.bottom() + 1, this);
        return;
    }
    if (fsp::Est(nom, fsp::C::Discipline)) {
        // Without a number of classes or groups there is nothing to distribute, so the user is
        // asked to calculate it first.
        if (l.NombreStructures == 0)
            AfficherMessage(true, TraduireCle("FicStructurePRVVousDevezCalculer"), std::string(), true, 0,
                            BoutonsMessage::OK, 0);
        else {
            AfficherDisciplinesStructure(l.Structure, genrePostes, cellule.left(), cellule.top(), this);
            Actualiser(1);
        }
        return;
    }
    if (!nombres || consultation)
        return;
    const bool groupes = fsp::Est(nom, fsp::C::NombreGroupes);
    // The count cell of the other kind is empty for this structure and takes no entry.
    if (bool(l.Regroupee) != groupes)
        return;
    // On the badge of a number the click belongs to the discipline distribution of the structure.
    const QPoint souris = ListeEffectif->Liste()->viewport()->mapFromGlobal(QCursor::pos());
    // The badge is drawn only when the number is not 0, so it is only then that its area means
    // something else than the entry.
    if (l.NombreStructures != 0 && SourisSurCartouche(nom, ligneGrille, souris)) {
        AfficherDisciplinesStructure(l.Structure, genrePostes, cellule.left(), cellule.top(), this);
        Actualiser(1);
        return;
    }
    int32_t v = 0;
    // The entry is offset by the badge's width plus 4 pixels, even when the number is 0 and no
    // badge is drawn.
    if (!SaisirNombre(colonneGrille, ligneGrille, int32_t(l.NombreStructures), v, fsp::Cartouche().width() + 4))
        return;
    // Kept apart to find the row again after the refresh, which may have moved it.
    const uint32_t s = l.Structure;
    // The two modifying functions receive only the new number, no structure: they work on the
    // record that AvecArticle makes current, and must not be called outside it.
    cadre::AvecArticle(TableStructurePRV, s, [&] {
        if (groupes)
            ModifierNombreGroupesEtPostes(uint32_t(v));
        else
            ModifierNombreClassesEtPostes(uint32_t(v));
        return true;
    });
    MarquerBaseModifiee();
    Actualiser(1);
    // The entry goes on below, on the next row of the same kind still without a number.
    const int32_t ligne = LigneGrilleDeStructure(s);
    // When no row is left to fill, the offset leads just past the last displayed row and the entry
    // stops. With 10 rows in the grid, row 7 and an offset of 2 continue on row 9; row 7 and an
    // offset of 3 do not.
    continuer = ligne >= fsp::FixedRows && ligne + DecalageEdition(nom, ligne) < ListeEffectif->RowCount();
}

int32_t TFicheStructurePRV::DecalageEdition(const std::string& nom, int32_t ligneGrille) const
{
    if (ParClassesPrev() || (!fsp::Est(nom, fsp::C::NombreGroupes) && !fsp::Est(nom, fsp::C::NombreClasses)))
        return 1;
    const bool groupes = fsp::Est(nom, fsp::C::NombreGroupes);
    const int32_t affichees = int32_t(Modele().NombreLignesAffichees()) + fsp::FixedRows;
    int32_t decalage = 1;
    // The offset grows with the row: from row 5, a first match on row 8 gives 3. Rows that are
    // headings, of the other kind or already numbered are passed over. Without a match the result
    // leads to the row after the last displayed one.
    for (int32_t r = ligneGrille + 1; r < affichees; ++r, ++decalage) {
        const TLigneStructurePrev* l = LigneDeGrille(r);
        if (l != nullptr && Modele().EstLigneStructure(*l) && bool(l->Regroupee) == groupes && l->NombreStructures == 0)
            return decalage;
    }
    return decalage;
}

bool TFicheStructurePRV::SourisSurCartouche(const std::string& nom, int32_t ligneGrille, QPoint point) const
{
    const int32_t colonne = ColonneGrillePrevision(ListeEffectif->Liste(), nom);
    if (colonne < 0)
        return false;
    QRect cellule = ListeEffectif->Liste()->RectangleCellule(colonne, ligneGrille);
    // The image is drawn 2 pixels from the left edge, so the sensitive area is its width plus 2,
    // without exceeding the cell. The point must be in the coordinates of the list's viewport.
    cellule.setWidth(std::min(cellule.width(), fsp::Cartouche().width() + 2));
    return cellule.contains(point);
}

// ---- Hints ---------------------------------------------------------------------------------------------

bool TFicheStructurePRV::ConseilAutorise(const std::string& nom) const
{
    return !ParClassesPrev() && (fsp::Est(nom, fsp::C::NombreGroupes) || fsp::Est(nom, fsp::C::NombreClasses));
}

// The row is a data row counted from 1, unlike the grid row used by the drawing and click methods.
// curseur becomes 1 on the cells whose click opens the MEF information, except the class duration
// of a grouped structure.
std::string TFicheStructurePRV::TexteConseil(const std::string& nom, uint32_t ligne, int32_t& curseur) const
{
    const TLigneStructurePrev* lp = LigneDeGrille(int32_t(ligne) + fsp::FixedRows - 1);
    curseur = 0;
    if (lp == nullptr)
        return {};
    const TLigneStructurePrev& l = *lp;
    const TInfosAffichageStructurePrev& m = Modele();
    const bool structure = m.EstLigneStructure(l);
    const bool parMef = !ParClassesPrev();
    if (parMef && structure &&
        (fsp::Est(nom, fsp::C::Ponderation) || fsp::Est(nom, fsp::C::Effectif) || (fsp::Est(nom, fsp::C::DureeClasse) && !l.Regroupee)))
        curseur = 1;
    if (fsp::Est(nom, fsp::C::Matiere))
        return m.TexteMatiere(l) + " " + m.TexteModalite(l);
    if (fsp::Est(nom, fsp::C::Discipline))
        return m.TexteDiscipline(l);
    if (!parMef || !structure)
        return {};
    // Both start at 0, which below means that no head count per class or group is defined.
    uint32_t parClasse = 0, parGroupe = 0;
    cadre::AvecArticle(TableStructurePRV, l.Structure, [&] {
        parClasse = EffectifParClasseMinimal();
        parGroupe = EffectifParGroupeMinimal();
        return true;
    });
    // The value 0xFFFFFFFF is brought back to 0, so that a single test covers both ways of having
    // no minimum and this number is not shown to the user.
    if (parClasse == 0xFFFFFFFF)
        parClasse = 0;
    if (parGroupe == 0xFFFFFFFF)
        parGroupe = 0;
    const auto parClasseTexte = [&] {
        return parClasse == 0 ? TraduireCle("FicStructurePRVVousDevezDefinirLEffectifParClasse")
                              : TraduireCle("FicStructurePRVEffectifParClasseCalcul") + " " + std::to_string(parClasse);
    };
    if (fsp::Est(nom, fsp::C::NombreGroupes) && l.Regroupee) {
        // GenreDuree 1 relies on the head count per class although the cell is a number of groups:
        // with 30 per class, the hint shows its explanation, then the line ending in 30. Other
        // grouped structures use the head count per group.
        if (l.GenreDuree == 1)
            return parClasse == 0 ? parClasseTexte()
                                  : TraduireCle("FicStructurePRVEffectifInfoDedoubleCalcul") + "\n" + parClasseTexte();
        return parGroupe == 0 ? TraduireCle("FicStructurePRVVousDevezDefinirLEffectifParGroupe")
                              : TraduireCle("FicStructurePRVEffectifParGroupeCalcul") + " " + std::to_string(parGroupe);
    }
    if (fsp::Est(nom, fsp::C::NombreClasses) && !l.Regroupee)
        return parClasseTexte();
    return {};
}

// ---- Buttons and banner ------------------------------------------------------------------------------------

void TFicheStructurePRV::PanelTitreConfigurationClick()
{
    if (ModeConsultation() || !fsp::ChoisirModeDeCalcul())
        return;
    // RelireMode must come first: the columns, the hint and the choice of the model all depend on
    // the mode. The selection is not kept, since each model has its own.
    RelireMode();
    DefinirColonnesStructure();
    Actualiser(0);
}

void TFicheStructurePRV::ListeEffectifBoutonCleClick()
{
    if (fsp::ChoisirAffichageMatiere(Modele())) {
        // Both models get the setting, so a later change of computation mode keeps the same
        // display. Only the texts change, hence a repaint without refilling the rows.
        FModeleClasse->AffichageMatiere = FModeleMef->AffichageMatiere = AffichageMatiereStructure;
        ListeEffectif->Liste()->Invalidate();
    }
}

void TFicheStructurePRV::ListeEffectifBoutonDeploiementClick()
{
    SauverSelectionStructure();
    // A copy is needed: emptying the grid's selection can fire SurSelection, which rewrites the
    // model's choice. It is put back after the rows are refilled.
    const std::vector<uint32_t> choisies = Modele().StructuresChoisies;
    ListeEffectif->ViderSelection();
    TInfosAffichageStructurePrev& m = Modele();
    // Groups toggled one by one are forgotten, so that the new default applies to them too.
    m.ViderStructuresBasculees();
    m.AffecterDeplieParDefaut(ListeEffectif->EstDeployee());
    ActualiserOrdre();
    RemplirLignes(int32_t(m.NombreLignesAffichees()), 0);
    m.StructuresChoisies = choisies;
    RestaurerSelectionStructure();
    ListeEffectif->Liste()->Invalidate();
    StructureDeployee = ListeEffectif->EstDeployee();
}

void TFicheStructurePRV::BoutonRegrouperClick()
{
    if (!ParClassesPrev() || ModeConsultation())
        return;
    // Takes the current grid selection, in row order, as the set to group.
    SauverSelectionStructure();
    // A refusal by the model leaves the base unmarked and the grid as it is.
    if (!FModeleClasse->RegrouperChoix())
        return;
    // The merged structure is the one left of the chosen ones.
    std::vector<uint32_t>& choisies = FModeleClasse->StructuresChoisies;
    choisies.erase(std::remove_if(choisies.begin(), choisies.end(), [](uint32_t s) { return !StructureClassePrevExiste(s); }),
                   choisies.end());
    MarquerBaseModifiee();
    Actualiser(1);
    // The entry of the number of groups follows at once, as if its cell had been clicked. It opens
    // only if NombreGroupesSaisissable accepts the structure; with any other number of selected
    // rows nothing is asked.
    if (ListeEffectif->NombreLignesSelectionnees() == 1) {
        const int32_t ligne = int32_t(ListeEffectif->LigneSelectionnee(1)) + fsp::FixedRows - 1;
        bool continuer = false;
        ActionCellule(fsp::C::NombreGroupes, ligne, continuer);
    }
}

void TFicheStructurePRV::BoutonDegrouperClick()
{
    if (!ParClassesPrev() || ModeConsultation())
        return;
    SauverSelectionStructure();
    if (!FModeleClasse->DegrouperChoix())
        return;
    MarquerBaseModifiee();
    Actualiser(1);
}

void TFicheStructurePRV::BtnCalculNombreStructuresClick()
{
    if (ParClassesPrev() || ModeConsultation())
        return;
    SauverSelectionStructure();
    TFicheCalculNombreStructures fiche;
    // The dialog works on the form's own model, which it receives as a plain pointer; ownership
    // stays with the form, and the dialog ends before this method does.
    fiche.AffecterModele(FModeleMef.get());
    if (fiche.AfficherModal() == ResultatMessage::OK)
        Actualiser(1);
}

void InscrireFicheStructurePRV()
{
    // Registers a factory under the class name: a new form is created at each call of the
    // function, not here.
    InscrireClasseAffichage("TFicheStructurePRV", [] { return std::make_unique<TFicheStructurePRV>(); });
}
