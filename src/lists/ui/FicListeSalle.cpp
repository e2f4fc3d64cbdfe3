/*
 * Displays the rooms as an editable list and lets the user sort, delete, unfold and extract them,
 * in a window and in a modal dialog. Both views read the shared rows in ContenuListeSalles,
 * reached through the callbacks of the Genre table. An edit goes from the grid row to the matching
 * data row, which is made current, and then to the room functions that store the value. The
 * selection and the view on display are kept per genre in InfosGenre, so the dialog takes the
 * place of the registered view while it lives. A confirmation box with two linked tick boxes
 * handles room problems. InscrireListeSalles plugs all this into the hooks, menus and printing,
 * and has to run before they are used.
 */
#include "lists/ui/FicListeSalle.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/WinAffSalle.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/PanneauCoursNonPlaces.h"
#include "lists/ui/PiecesDialogues.h"
#include "lists/ui/LignesImpressionListes.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "grid/GrilleZoom.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "printing/WinImpressionCommunVOK.h"
#include "settings/Sites.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_liste_salle {

// Key of the rooms in InfosGenre: the selection, the view on display and the element converter are
// all found under it, so every access here must use the same value.
constexpr uint8_t GenreSalles = 6;

// Kept above Genre: objects at namespace scope in one translation unit are initialised in the
// order of their definitions, and Genre reads this vector while it is being built.
const std::vector<TColonneFicheListe> Colonnes = ColonnesFicheListeDeTable(ColonnesSalles());

// Turns the grid row into a data row and makes that room current. The getters without a row
// argument, such as NomSalleCourante or SalleCourante, depend on this having succeeded first.
bool AccederLigne(const TVokCustomList* liste, int32_t ligne)
{
    return AccederLigneSalle(ContenuListeSalles, LigneDeDonneesFicheListe(liste, ligne));
}

void DessinerCellule(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    TLigneSalle l{};
    // Without a canvas, or on a grid row that matches no room, nothing is painted.
    if (p == nullptr || !LigneSalleALaPosition(ContenuListeSalles, LigneDeDonneesFicheListe(liste, ligne), l))
        return;
    const TCelluleSalle c = ModeleLignesSalles().Cellule(l, colonne);
    const uint8_t genre = l.Genre;
    // The brush and font below belong to this one cell; without the save and restore pair, bold,
    // italic or the background would carry over to whatever is painted next.
    p->save();
    // A read-only cell takes the list's background so that it stands apart from editable ones. In
    // consultation mode nothing can be edited, so the distinction is dropped, and a selected cell
    // keeps the brush it came with.
    if (c.LectureSeule && !cadre::ModeConsultation() && (etat & gdSelected) == 0)
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    if (colonne == ColonneSalle::Nom) {
        QFont police = p->font();
        // The two flags are tested separately, so a row carrying both is drawn in bold italic.
        police.setBold((genre & GenreLigneSalle::Groupe) != 0);
        police.setItalic((genre & GenreLigneSalle::Attachee) != 0);
        p->setFont(police);
    }
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(c.Texte), FormatAlignement(c.Alignement));
    p->restore();
}

// Reads a count typed by the user: empty text counts as 0, while text without a leading number or
// too large for an int makes stoi throw and gives false. For "-3" the answer is also false
// although valeur already holds -3, so the result must be checked before the value is used.
bool LireEntier(const std::string& texte, int32_t& valeur)
{
    try {
        valeur = texte.empty() ? 0 : std::stoi(texte);
        return valeur >= 0;
    } catch (...) {
        return false;
    }
}

// Edits one cell: colonne is the column of the model, which decides what is edited, and
// colonneGrille is its place in the grid, where the input field opens. The value is written
// through the Saisir functions of the room model, not into the grid.
void Saisir(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
            TypeToucheDeValidation& finale, bool& continuer)
{
    // Set first so that each early return below also stops the chain of edits from cell to cell.
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    // The creation row has no room behind it yet, so only the name, which creates one, can be
    // typed there.
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    if (creation && colonne != ColonneSalle::Nom)
        return;
    if (!creation && !AccederLigne(liste, ligne))
        return;
    // Valid only because AccederLigne has just positioned the content on this row; the creation
    // row has no flags to read.
    const uint8_t genre = creation ? 0 : ContenuListeSalles.Lignes->Genre;
    std::string texte;
    switch (colonne) {
    case ColonneSalle::Nom: {
        texte = creation ? std::string() : NomSalleCourante();
        if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 15, true, true,
                                  ToucheValidationRetour, finale, texte))
            return;
        // A refused name only beeps. Control still reaches the end of the function, where the way
        // the input ended decides whether editing goes on.
        if (SaisirNomSalle(creation, texte) == TResultatSaisieSalle::Refusee)
            QApplication::beep();
        break;
    }
    case ColonneSalle::Site: {
        // The site of a room attached to a group is not chosen from its own row.
        if (genre & GenreLigneSalle::Attachee)
            return;
        // Noted before the choice window opens, so that the site goes to this room whatever row is
        // current when the window closes.
        const uint32_t salle = SalleCourante();
        // sites and lignes are filled in the same order, so the index chosen among the names is
        // also the index of the site number.
        std::vector<uint32_t> sites = cadre::NumerosDansIndex(HandleSites(), 2);
        std::vector<std::string> lignes;
        for (uint32_t site : sites)
            lignes.push_back(NomDuSite(site));
        // Starts outside the valid range: a window closed without a choice leaves -1, which the
        // test below rejects along with an index past the end.
        int32_t choisi = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicRessoSites"), TraduireCle("FicRessoBoutonFermer"), lignes,
                                        choisi) != 1 ||
            choisi < 0 || static_cast<size_t>(choisi) >= sites.size())
            return;
        SaisirSiteSalle(salle, sites[static_cast<size_t>(choisi)]);
        break;
    }
    case ColonneSalle::Capacite:
    case ColonneSalle::Nombre: {
        if (colonne == ColonneSalle::Nombre && genre == GenreLigneSalle::Attachee)
            return;
        texte = std::to_string(colonne == ColonneSalle::Nombre ? NombreDOccurencesSalleCourante()
                                                               : uint32_t(CapaciteSalleCourante()));
        // Noted before the input field opens, for the same reason as for the site: the write below
        // names its room instead of relying on the current row.
        const uint32_t salle = SalleCourante();
        if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonneGrille, ligne,
                                  colonne == ColonneSalle::Nombre ? 2 : 3, true, false, ToucheValidationRetour, finale,
                                  texte))
            return;
        int32_t valeur = 0;
        // An unreadable or negative entry leaves the stored value as it was and stops the chain. A
        // cleared cell is a valid entry and stores 0.
        if (!LireEntier(texte, valeur))
            return;
        if (colonne == ColonneSalle::Nombre)
            SaisirNombreSalles(salle, static_cast<uint32_t>(valeur));
        else
            SaisirCapaciteSalle(salle, valeur);
        break;
    }
    case ColonneSalle::Infos: {
        texte = InfosSalleCourante();
        const uint32_t salle = SalleCourante();
        if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 40, true, false,
                                  ToucheValidationRetour, finale, texte))
            return;
        SaisirInfosSalle(salle, texte);
        break;
    }
    default: return;
    }
    // FinsSaisie describes how the last input ended, as a set of bits. Either of the two bits
    // tested, cancelled or ended from outside, is enough to stop; the site column never continues
    // since it uses a window and not an input field.
    const uint8_t fins = FinsSaisie();
    continuer = colonne != ColonneSalle::Site && (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
}


TFicheListeSalles* ListeSallesAffichee()
{
    // The cast gives null when the registered view is of another class, such as the default one
    // that TFormSalleExtraite leaves behind, so callers must test the result.
    return dynamic_cast<TFicheListeSalles*>(InfosGenre(GenreSalles).Affichage.get());
}

// What the generic list needs to know about rooms. The row callbacks all work on the one shared
// ContenuListeSalles, so refilling it changes what every view of this genre reads.
const TGenreFicheListe Genre{
    .GenreRessource = GenreSalles,
    .GenreColonnes = GenreListeColonnes::Salles,
    .ColonneTriParDefaut = "ColSalleNom",
    .Tri = [] { return EtatTriListes().TriSalles; },
    .RemplirLignes = [](uint8_t tri) { RemplirContenuListeSalles(ContenuListeSalles, tri, OptionsListeSalles::Fenetres); },
    .MettreAJourLignes = [] { MettreAJourContenuListeSalles(ContenuListeSalles); },
    .NombreLignes = [] { return NombreLignesSalles(ContenuListeSalles); },
    .LibererLignes = [] { LibererContenuListeSalles(ContenuListeSalles); },
    .Colonnes = Colonnes,
    .DessinerCellule = DessinerCellule,
    .Saisir = Saisir,
    .Saisissable =
        [](uint8_t colonne) {
            // A column the model does not know counts as not editable.
            const TColonneSalle* c = ModeleLignesSalles().Colonne(colonne);
            return c != nullptr && c->Saisie;
        },
    .ColonneCreation = ColonneSalle::Nom,
    .ElementDeLigne = [](uint32_t ligne) { return SalleALaLigne(ContenuListeSalles, ligne); },
    .LigneDElement = [](uint32_t salle) { return PositionDeSalle(ContenuListeSalles, salle); },
};

// The print row of a room: its flags 1 a room group, 2 a room of a group.
bool LigneImpression(const TLigneSalle& l, TLigneContenuListeImp& imp)
{
    // The flags add up: a plain room gives 0, a group 1, a room of a group 2, and a row carrying
    // both 3.
    imp = {0, l.Salle,
           static_cast<uint8_t>(((l.Genre & GenreLigneSalle::Groupe) ? 1 : 0) |
                                ((l.Genre & GenreLigneSalle::Attachee) ? 2 : 0))};
    return true;
}

} // namespace fic_liste_salle
namespace fls = fic_liste_salle;

// ---- TCustomFicheListeSalles ---------------------------------------------------------------------------------

int32_t TCustomFicheListeSalles::ElementsAffiches(std::vector<uint32_t>& elements) { return TousLesElements(elements); }

// Data rows are numbered from 1. A row for which SalleALaLigne answers 0 is left out, so the
// result can be shorter than the number of rows.
int32_t TCustomFicheListeSalles::TousLesElements(std::vector<uint32_t>& elements)
{
    elements.clear();
    const uint32_t n = NombreLignesSalles(ContenuListeSalles);
    for (uint32_t ligne = 1; ligne <= n; ++ligne)
        if (const uint32_t salle = SalleALaLigne(ContenuListeSalles, ligne))
            elements.push_back(salle);
    return static_cast<int32_t>(elements.size());
}

// Finds the room in the rows now loaded. On success the last resource is the room itself, the
// first one is what LocaliserSalleDansContenu wrote, and both carry code 4, the one
// RemiseEnSelection also pairs with a room. On failure all four outputs are reset to 0, so no
// stale value is left to the caller.
bool TCustomFicheListeSalles::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                               uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    if (LocaliserSalleDansContenu(ContenuListeSalles, element, premiereRessource)) {
        derniereRessource = element;
        premierGenre = dernierGenre = 4;
        return true;
    }
    premiereRessource = derniereRessource = 0;
    premierGenre = dernierGenre = 0;
    return false;
}

void TCustomFicheListeSalles::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    CompteursSalles(total, affiches);
    // The first two counts come from the room data; the selected rows are known only to the list
    // control, hence 0 when there is none.
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}

TCustomFicheListeSalles::TCustomFicheListeSalles(QWidget* parent) : TFicheListeGenre(fls::Genre, parent) {}

// ---- TFicheListeSalles -----------------------------------------------------------------------------------

TFicheListeSalles::TFicheListeSalles(QWidget* parent) : TCustomFicheListeSalles(parent)
{
    // Comes first: the list, its panel and the title panel used in the rest of the constructor are
    // set up here.
    ConstruirePanneaux({"FicheListeSalles", "PanelFenetreSalles", "PanelListeSalles", "ListeSalles", "PanelTitreSalles"});
    FPanneauCoursNonPlaces =
        std::make_unique<TPanneauCoursNonPlaces>(FPanelListe, CoursNonPlacesDeploye(), [this] { Disposer(); });

    PreparerListeRessources(*FListe, "FicListeSalleNouveauCourt", "FicListeSalleNouveauLong",
                            "FicListeSalleHintPersonnaliserListe");
    // Either the horizontal scroll bar or its label may be absent, in which case there is nothing
    // to carry the tooltip.
    if (QLabel* label = FListe->AscenseurH() != nullptr ? FListe->AscenseurH()->LabelExtraction() : nullptr)
        label->setToolTip(TexteTraduit("FicListeSalleHintExtraction"));
    FTitreLong = TraduireCle("FicListeSalleTitreLong");
    FTitre = TraduireCle("FicListeSalleTitre");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));

    // Walking the rows moves the current position of the shared content, which edits and getters
    // rely on; the push and pop callbacks let the walk put it back afterwards.
    ParcourirLignesPar([](uint32_t ligne) { AccederLigneSalle(ContenuListeSalles, ligne); },
                       [] { EmpilerPositionsSalles(ContenuListeSalles); },
                       [] { DepilerPositionsSalles(ContenuListeSalles); }, ChercherLigneSalle);
    FListe->SurRequeteCreation = [this](QObject*, TListCoord) { return ListeSallesSurRequeteEdition(); };
    // Creation and modification obey the same rule, so they share one handler.
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurSelection = [this](QObject*) { SelectionChangee(); };
    BrancherSuppression(*FListe, CurseurSurUneGrilleOuverte,
                        [this](bool clavier, bool deposee) { ListeSallesSurSuppression(clavier, deposee); });
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeSallesSurTrierColonnes(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = FListe->NomColonneVisible(static_cast<int32_t>(colonne));
        // Index 0 means that the name matches no room column; the hint is then empty. Otherwise it
        // shows the full text of the cell, which may be cut off in a narrow column.
        const uint8_t indice = IndiceColonneSalles(nom);
        if (indice == 0)
            return std::string();
        return CelluleSalleDeLigne(ContenuListeSalles, ligne, indice).Texte;
    };
    ContinuerEditionDansColonne(
        IndiceColonneSalles,
        [](uint32_t ligne, uint8_t colonne) { return ContinuerEditionSalles(ContenuListeSalles, ligne, colonne); },
        TerminerEditionListeSalles);
    MontrerCompteurs(*FListe);
    // Shows rows listed, rooms extracted and total rooms, the total being one less than
    // NombreDeSalles. With 41 the last figure is 40; with 0 the signed subtraction gives -1, which
    // max brings back to 0.
    FListe->SurAfficherInfos = [this](QObject*) {
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2 / %3")
                                                   .arg(NombreLignesSalles(ContenuListeSalles))
                                                   .arg(NombreDeSallesExtraites(true))
                                                   .arg(std::max<int32_t>(int32_t(NombreDeSalles()) - 1, 0)));
    };
    MemoriserColonnesChangees();
    FListe->OnBoutonCleClick = [this](QObject*) { SButtonEditerColonnesSallesClick(); };
    FListe->OnBoutonDeploiementClick = [this](QObject*) { BasculerDeploiement(); };
    FPanelFenetre->hide();
}

TFicheListeSalles::~TFicheListeSalles() = default;


bool& TFicheListeSalles::CoursNonPlacesDeploye()
{
    // One state for all the windows, kept until the program ends; the reference lets the caller
    // change it.
    static bool deploye = true;
    return deploye;
}

bool TFicheListeSalles::ListeSallesSurRequeteEdition() const { return !cadre::ModeConsultation(); }

void TFicheListeSalles::ListeSallesSurSuppression(bool clavier, bool deposeeSurGrille)
{
    if (SuppressionDemandeeFicheListe(clavier, deposeeSurGrille))
        SupprimerSallesSelectionnees();
}

void TFicheListeSalles::ListeSallesSurTrierColonnes()
{
    // Changes the same TriSalles that the Tri callback of Genre returns, so the next filling of
    // the rows keeps the chosen order.
    TrierSurColonneChoisie(EtatTriListes().TriSalles, IndiceColonneSalles, TrierListeSalles);
}

void TFicheListeSalles::SButtonEditerColonnesSallesClick()
{
    PersonnaliserColonnes();
}

void TFicheListeSalles::Disposer()
{
    // The title is laid out first because its result is what DisposerPanelListe needs to place the
    // list panel; the sizes read below are those of the panel once placed.
    DisposerPanelListe(DisposerTitre(5));
    const int32_t b = FPanelListe->BorderWidth();
    // The list and the panel of unplaced courses share the inside of the border. For a panel of
    // 300 by 200 with a border of 2, they get 296 by 192: the border is taken off twice, and 4
    // more off the height.
    FPanneauCoursNonPlaces->Disposer(*FListe, b, b, FPanelListe->width() - 2 * b, FPanelListe->height() - 2 * b - 4);
}

void TFicheListeSalles::AvantRemplissageIntegration(uint16_t drapeaux)
{
    AttacherCoursNonPlaces(drapeaux);
    FListe->SetEnabled(true);
}

// Input is allowed only at this stage, once the rows are in place.
void TFicheListeSalles::ApresRemplissageIntegration(uint16_t) { AutoriserSaisie(ContexteSaisieDesStructures()); }

void TFicheListeSalles::Actualiser(bool etapePropre)
{
    // The rows are refreshed before anything else, since the layout, the unfolding button and the
    // selection below all depend on what the list now contains.
    ActualiserLignes();
    Disposer();
    // Showing a room of a group may have unfolded the list.
    MettreAJourBoutonComposantes();
    RemiseEnSelection(etapePropre);
}

// Makes the first selected room the current resource. The secondary selection serves when the main
// one is empty: with no selection and 12 then 15 waiting in ASelectionner, the current resource
// becomes 12 with code 4. With both empty it becomes 0 with code 0, which stands for none.
void TFicheListeSalles::RemiseEnSelection(bool actualiser)
{
    TypeInfosListe& infos = ReprendreSelection();
    const TListeCardinaux& source = infos.Selection.Nombre > 0 ? infos.Selection : infos.ASelectionner;
    if (source.Nombre > 0)
        RessourceCourante() = {source.Elements[0], 4};
    else
        RessourceCourante() = {0, 0};
    ActualiserAffichageCourantSi(actualiser, 0);
}

void TFicheListeSalles::SelectionChangee()
{
    RemiseEnSelection(true);
    // The shell follows the user's selection: the secondary selection is what an in-place refresh selects.
    TypeInfosListe& infos = InfosGenre(fls::GenreSalles);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    Disposer();
}

void TFicheListeSalles::AvantReprise()
{
    FPanelFenetre->hide();
    DetacherCoursNonPlaces();
}

void TFicheListeSalles::MettreAJourBoutonComposantes()
{
    MontrerDeploiement(DeploiementSalles, "FicListeSallesMasquerSallesDuGroupe", "FicListeSallesAfficherSallesDuGroupe");
}

// Flips the unfolding shared by all the room lists. Inside a composition the other views are
// refreshed too; alone, this list is enough. The button is updated last, so that its hint matches
// the new state in both cases.
void TFicheListeSalles::BasculerDeploiement()
{
    DeploiementSalles = !DeploiementSalles;
    if (Composition() != nullptr)
        ActualiserAffichages(true, false, true, 1);
    else
        ActualiserEnEntier(*this);
    MettreAJourBoutonComposantes();
}

// ---- The extracted rooms -----------------------------------------------------------------------------------

void TListeSalleExtraite::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FAvecCoursNonPlaces = false;
    FPanelFenetre->hide();
    Remplir();
    // The dialog serves to choose rooms, not to edit them: these three options are masked off and
    // all the others kept.
    FListe->Liste()->SetVokOptions(FListe->Liste()->VokOptions() & ~(AvecSuppression | AvecCreation | AvecModification));
    FListe->Liste()->SetFixedRows(1);
    FListe->SetAvecBoutonCle(false);
    // A null host is accepted: the list is then filled but not placed anywhere.
    if (hote != nullptr) {
        FPanelListe->setParent(hote);
        FPanelListe->setGeometry(0, 0, hote->width(), hote->height());
        FPanelListe->show();
    }
    FPanelTitre->SetCaption(QString::fromStdString(Titre(drapeaux)));
    Disposer();
    // Puts the selection already held for the rooms into the list, so that the dialog opens on the
    // rooms chosen before.
    EcrireSelection(InfosGenre(fls::GenreSalles).Selection);
}

void TListeSalleExtraite::Vider()
{
    LibererContenuListeSalles(ContenuListeSalles);
    FPanelListe->hide();
    // Takes the panel back from the dialog. Qt deletes child widgets with their parent, so a panel
    // left in the host would be destroyed with it while this object still refers to it.
    FPanelListe->setParent(FPanelFenetre);
}

void TListeSalleExtraite::SelectionChangee()
{
    // Unlike the window's version, this passes false, so the change is not offered to the other
    // displays; the dialog refreshes itself through its host instead.
    RemiseEnSelection(false);
    if (FHote != nullptr)
        FHote->Rafraichir();
}

void TListeSalleExtraite::BasculerDeploiement()
{
    DeploiementSalles = !DeploiementSalles;
    // The refresh goes through the dialog and not straight to the list, because the buttons have
    // to follow the new rows as well.
    if (FHote != nullptr)
        FHote->Rafraichir();
    MettreAJourBoutonComposantes();
}

TFormSalleExtraite::TFormSalleExtraite()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicListeSalleExtraiteTitre"))
{
    QWidget* zone = ZoneClientDimensionnee(*this, "FormSalleExtraite", 520, 345);
    FPanelListe = WidgetPlace<QWidget>(zone, "PanelListe", QRect(0, 0, 520, 300));
    auto bouton = [zone](const char* cle, const char* nom, int32_t x, int32_t largeur) {
        return BoutonPlace(zone, cle, nom, QRect(x, 310, largeur, 25));
    };
    BtnEnleverSelec = bouton("FicListeSalleExtraiteEnleverSelec", "BtnEnleverSelec", 8, 130);
    BtnExtraireSelec = bouton("FicListeSalleExtraiteExtraireSelec", "BtnExtraireSelec", 144, 130);
    BtnToutExtraire = bouton("FicListeSalleExtraiteToutExtraire", "BtnToutExtraire", 280, 110);
    BtnFermer = bouton("FicListeSalleExtraiteFermer", "BtnFermer", 437, 75);
    // Escape closes it validated: each extraction is kept as it is made, there is nothing to cancel.
    BtnFermer->SetModalResult(1);
    BtnFermer->SetCancel(true);
    BtnToutExtraire->OnClick = [this](QObject*) { ExtractionSalle(0); };
    BtnExtraireSelec->OnClick = [this](QObject*) { ExtractionSalle(1); };
    BtnEnleverSelec->OnClick = [this](QObject*) { ExtractionSalle(2); };
    BtnFermer->OnClick = [this](QObject*) { done(1); };

    FListe = std::make_shared<TListeSalleExtraite>(this);
    // The list has two owners, this dialog and InfosGenre. It is registered before being
    // integrated, so that code reaching the view through InfosGenre during the filling finds this
    // one.
    InfosGenre(fls::GenreSalles).Affichage = FListe;
    FListe->Integrer(FPanelListe, 0);
}

TFormSalleExtraite::~TFormSalleExtraite()
{
    // The list was built with a pointer to this dialog and must not outlive it. Vider first takes
    // the panel out of the dialog, then the registered reference is replaced by a default view,
    // and only then is the dialog's own reference dropped.
    if (FListe) {
        FListe->Vider();
        InfosGenre(fls::GenreSalles).Affichage = std::make_shared<TAffichageListeParDefaut>();
    }
    FListe.reset();
}

void TFormSalleExtraite::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    Rafraichir();
}

// Mode 0 extracts all the rooms, 1 keeps the selected ones and 2 removes the selected ones. The
// refresh follows because each of them can change both the rows and the buttons that apply.
void TFormSalleExtraite::ExtractionSalle(uint8_t mode)
{
    ExtraireSalles(mode, false);
    Rafraichir();
}

void TFormSalleExtraite::Rafraichir()
{
    // Selection events can come in while no list is held, so this is tested here and not by each
    // caller.
    if (!FListe)
        return;
    // Must come before the selection and the counts are read, or the buttons would be set from the
    // previous content.
    ActualiserEnEntier(*FListe);
    const bool selection = InfosGenre(fls::GenreSalles).Selection.Nombre > 0;
    BtnEnleverSelec->setEnabled(selection);
    BtnExtraireSelec->setEnabled(selection);
    int32_t total = 0, affiches = 0, choisis = 0;
    FListe->Compteurs(total, affiches, choisis);
    // Extracting everything makes sense only while some rooms are left out: 12 shown of 40 enables
    // the button, 40 of 40 disables it.
    BtnToutExtraire->setEnabled(affiches < total);
}

int32_t AfficherSallesExtraites()
{
    auto fiche = CreerFicheHabillee<TFormSalleExtraite>();
    return fiche->AfficherModal();
}

// ---- The room problems' box ----------------------------------------------------------------------------------

uint8_t& OptionsProblemesSalles()
{
    // Bit 1 is the capacity and bit 2 the number of teachers, so 3 starts with both ticked. The
    // value outlives the box: the next one opens with the last choice.
    static uint8_t options = 3;
    return options;
}

TQxConfirmationPBSalle::TQxConfirmationPBSalle(TQxbsSkinData* skin)
    : TQxConfirmationNCheckBox(nullptr, {QxBYes, QxBNo}, skin)
{
}

namespace fic_liste_salle {

// The box of a problem (bit 1 capacity, 2 teacher count) clicked: the other one ticked again when neither is left.
void CaseProblemeCliquee(TQxConfirmationPBSalle& boite, uint8_t bit)
{
    // These names are the keys of the tick boxes and must stay the same as those given in
    // CreerConfirmationPBSalle.
    const QString capacite = QStringLiteral("Effectif"), professeurs = QStringLiteral("NombreProf");
    const uint8_t autre = bit == 1 ? 2 : 1;
    uint8_t& o = OptionsProblemesSalles();
    // Starting from 3, unticking the capacity gives 3 & ~1 = 2, which is accepted. Unticking the
    // teacher count next gives 2 & ~2 = 0, so the capacity is ticked again below and the options
    // end at 1.
    o = static_cast<uint8_t>(boite.CaseCochee(bit == 1 ? capacite : professeurs) ? (o | bit) : (o & ~bit));
    if ((o & 3) == 0) {
        boite.SetCaseCochee(autre == 1 ? capacite : professeurs, true);
        o |= autre;
    }
}

} // namespace fic_liste_salle

void TQxConfirmationPBSalle::SurCBCapaciteSalleClick() { fls::CaseProblemeCliquee(*this, 1); }

void TQxConfirmationPBSalle::SurCBNombreProfsClick() { fls::CaseProblemeCliquee(*this, 2); }

std::unique_ptr<TQxConfirmationPBSalle> CreerConfirmationPBSalle(const std::string& message,
                                                                 const std::string& capacite,
                                                                 const std::string& nombreProfs)
{
    auto boite = std::make_unique<TQxConfirmationPBSalle>(SkinDesBoites());
    // The click handlers capture this plain pointer and not the unique_ptr, which is moved out on
    // return. It stays valid because the box does not change address and owns the handlers.
    TQxConfirmationPBSalle* b = boite.get();
    b->SetTitreMessage(TexteTraduit("FicConfiTitreFiche"));
    b->SetMessage(QString::fromStdString(message));
    const uint8_t o = OptionsProblemesSalles();
    b->AjouterCaseACocher(QString::fromStdString(capacite), 0, QStringLiteral("Effectif"), 1, (o & 1) != 0,
                          [b](QObject*) { b->SurCBCapaciteSalleClick(); });
    b->AjouterCaseACocher(QString::fromStdString(nombreProfs), 0, QStringLiteral("NombreProf"), 2, (o & 2) != 0,
                          [b](QObject*) { b->SurCBNombreProfsClick(); });
    return boite;
}

int32_t ConfirmerProblemesSalles(const std::string& message, const std::string& capacite,
                                 const std::string& nombreProfs, bool afficher)
{
    // When the box is not wanted the answer is yes at once, and the remembered options are left as
    // they are.
    if (!afficher)
        return ResultatMessage::Oui;
    const std::unique_ptr<TQxConfirmationPBSalle> boite = CreerConfirmationPBSalle(message, capacite, nombreProfs);
    boite->Executer();
    return ResultatModal(boite->BoutonPresse());
}

// ---- Registration ----------------------------------------------------------------------------------------

void InscrireListeSalles(const TFaitsMenusSalles& faits)
{
    VOK_UNITE_INSCRITE();
    CrochetsListeSalles& k = CrochetsDeLaListeSalles();
    BrancherSelectionDuGenre(k, fls::GenreSalles);
    // The view is looked up at each call and not captured, so the hook reaches whichever list is
    // registered at that moment, the dialog's included.
    k.ActualiserListe = [] { InfosGenre(fls::GenreSalles).Affichage->Actualiser(false); };
    k.ConfirmerProblemesSalles = ConfirmerProblemesSalles;
    // The room genre's element codes are the rooms themselves.
    InfosGenre(fls::GenreSalles).ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a,
                                                           uint32_t& b, uint32_t& c) {
        converti = element;
        // The same code 4 that accompanies a room in RessourceCourante and LocaliserElement; these
        // must change together.
        a = 4;
        b = 4;
        c = 0;
        return true;
    };
    faits.SalleSelectionneeMultiple = [] {
        bool plusieurs = false, dansGroupe = false;
        // DecrireSelectionSalles answers both questions in one call; each menu callback keeps the
        // half it needs, computed from the selection at the time it is asked.
        DecrireSelectionSalles(InfosGenre(fls::GenreSalles).Selection, plusieurs, dansGroupe);
        return plusieurs;
    };
    faits.SalleSelectionneeDansGroupe = [] {
        bool plusieurs = false, dansGroupe = false;
        DecrireSelectionSalles(InfosGenre(fls::GenreSalles).Selection, plusieurs, dansGroupe);
        return dansGroupe;
    };
    faits.ModifierSiteSalles = ModifierSiteDeLaSelection;
    faits.LibererSalles = LibererSallesDeLaSelection;
    // The prints take their own content, filled with the flags of their scope.
    CrochetsDeImpressionCommun().RemplirContenuListeSalles = [](uint32_t drapeaux, TLignesContenuListeImp& lignes) {
        // A separate content, so that printing with its own sort and scope leaves alone the rows
        // and current position of the list on screen. The release function is handed over with it
        // because the content is filled only for this print.
        TContenuListeSalles contenu;
        LignesImpressionDesCopies(contenu, lignes, RemplirContenuListeSalles, EtatTriListes().TriSallesImpression,
                                  drapeaux, NombreLignesSalles, LigneSalleALaPosition, fls::LigneImpression,
                                  LibererContenuListeSalles);
    };
    // Registers the window under its class name with a function that builds a new one on each
    // call.
    InscrireClasseAffichage("TFicheListeSalles", [] { return std::make_unique<TFicheListeSalles>(); });
}
