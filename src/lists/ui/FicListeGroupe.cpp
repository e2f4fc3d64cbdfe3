/*
 * Feeds the group list window from the shared rows of ContenuListeGroupes and writes the user's
 * entries back to the group table. The Genre table hands the generic list window its filling,
 * drawing, entry and code lookup functions, and the form's constructor connects the list's events
 * to its handlers. A row has to be located before its group is read or changed, because the
 * functions work on the current row and the current record. A selection change passes through
 * SelectionGroupesChangee, which settles the current resource before the pane under the list and
 * the other displays follow. InscrireListeGroupes installs the hooks used by removal, deletion,
 * printing and the shell.
 */
#include "lists/ui/FicListeGroupe.h"

#include "lists/ElevesEtLiens.h"
#include "lists/LignesListe.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/PanneauCoursNonPlaces.h"
#include "lists/ui/LignesImpressionListes.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Classes.h"
#include "model/records/Partitions.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "placement/ui/FicCrsNP.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/plannings/ListesPlanning.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_liste_groupe {

constexpr uint8_t GenreGroupes = 5;

// The group table's rows the window declares, in its order, as the template declares them.
std::span<const TColonneFicheListe> Colonnes()
{
    // Built once, on the first call, and kept for the whole run, because the span returned here,
    // which Genre stores, does not own what it points to.
    static const std::vector<TColonneFicheListe> colonnes = [] {
        const auto& table = ColonnesGroupes();
        std::vector<TColonneFicheListe> v;
        // The last field keeps the index in the group table: after the ordering by rank, the
        // position in this vector no longer tells which column it is.
        for (size_t i : IndicesParRang(table))
            v.push_back({table[i].Nom.data(), table[i].LargeurDeclaree, table[i].Vue.Conseil, static_cast<uint8_t>(i)});
        return v;
    }();
    return colonnes;
}

// Both conditions have to hold. The declaration of the contract column in Genre and its display
// flag in PreparerColonnes use this same test, so they agree.
bool EtablissementPrive() { return OptionPremierEtablissement() == 2 && StatutEtablissementPrincipal() == 1; }

// The list counts its fixed rows, the content does not, hence the conversion before the move.
// Saisir relies on this to have the row's group current.
bool AccederLigne(const TVokCustomList* liste, int32_t ligne)
{
    return AllerALigneGroupe(ContenuListeGroupes, LigneDeDonneesFicheListe(liste, ligne));
}

// Paints one cell from the row model. Nothing is drawn without a canvas, for a row outside the
// content, or for a column the model has no cell for; the three tests run in that order, so the
// cell is asked for with a filled row.
void DessinerCellule(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    LigneListeGroupes l{};
    TCelluleGroupe c;
    if (p == nullptr || !LigneGroupeALaPosition(ContenuListeGroupes, LigneDeDonneesFicheListe(liste, ligne), l) ||
        !ModeleLignesGroupes().CelluleDeLigne(l, colonne, c))
        return;
    // Paired with the restore at the end: the brush and the pen changed below would otherwise
    // carry over to the next cells.
    p->save();
    const bool seconde = (ContenuListeGroupes.Options & OptionsListeGroupes::SecondeSelection) != 0;
    // Cells that cannot be edited and rows out of period take the list's background colour.
    // Selected rows keep the brush they arrive with, and so does the whole list in consultation
    // mode, where the distinction would tell nothing.
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 && (c.LectureSeule || seconde || l.DansPeriode == 0))
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    // Two warnings share the red: the name of a group without component, and an incorrect
    // contract. The second is recognised by the text shown, so the cell and this test must go on
    // using the same translation key.
    const bool rouge = (colonne == ColonneGroupe::Nom && LigneGroupeSansComposante(l)) ||
                       (colonne == ColonneGroupe::Contrat && c.Texte == TraduireCle("WinAffGroupeContratIncorrect"));
    if (rouge && (etat & gdSelected) == 0)
        p->setPen(QColor(255, 0, 0));
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(c.Texte), FormatAlignement(c.Alignement));
    if (colonne == ColonneGroupe::Nom && l.Sorte == SorteLigneGroupe::Partie) {
        // The part's mark: fuchsia for the partition colour of the palette's light yellow, lime otherwise.
        const bool fuchsia = CouleurPartiesPartition(PartitionDePartie(l.Partie)) == 0xFFFF80u;
        // Drawn after the text, at a fixed place in the cell: with a left edge of 100 and a top of
        // 40, the mark covers x 110 to 114 and y 45 to 51.
        p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), fuchsia ? QColor(255, 0, 255) : QColor(0, 255, 0));
    }
    p->restore();
}

// Gives access to the group table's current record, so what is read or written through it depends
// on the last positioning. Locate the group first.
groupes::TGroupe* GroupeTable() { return cadre::Article<groupes::TGroupe>(groupes::TableGroupe); }

// Runs the entry of one cell, by a field in the list or by a selection dialog depending on the
// column. The number of the group is taken before the entry and made current again after it, and
// the change is written last. `continuer` tells the list whether to open the next cell.
void Saisir(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
            TypeToucheDeValidation& finale, bool& continuer)
{
    // Set first, so that each early return below ends the chain of entries.
    continuer = false;
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    // Data row 0 stands for the creation row, which has no group behind it; the permission test
    // receives it like this.
    const uint32_t donnees = creation ? 0 : LigneDeDonneesFicheListe(liste, ligne);
    if (!EditionGroupePermise(ContenuListeGroupes, donnees, colonne))
        return;
    if (!creation && !AccederLigne(liste, ligne))
        return;
    LigneListeGroupes l{};
    // The low 16 bits of the code are the group, the upper ones the component's relation: code
    // 0x00030012 gives group 18. A component row therefore leads to the group it stands under, and
    // 0 means that there is none to come back to.
    const uint32_t groupe = creation || !LigneGroupeALaPosition(ContenuListeGroupes, donnees, l) ? 0 : l.Code & 0xFFFF;
    // The current record may have moved during an entry or a dialog. False for group 0 or when the
    // group cannot be made current again, and the callers then drop the entry.
    const auto reprendre = [groupe] { return groupe != 0 && RendreCourantDe(GroupeTable(), groupe); };
    switch (colonne) {
    case ColonneGroupe::Nom: {
        std::string texte = creation ? std::string() : groupes::NomGroupeCourant();
        if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 16, true, true,
                                  ToucheValidationRetour, finale, texte))
            return;
        if (!creation && !reprendre())
            return;
        // The search leaves the group it finds current, which is how the second test recognises
        // the edited group: validating group 18 under its own name finds 18 and stays silent,
        // finding 25 beeps. The beep does not stop the entry, the text still goes to
        // SaisirNomGroupe.
        if (creation && groupes::ChercherGroupeDeNom(texte))
            QApplication::beep();
        else if (!creation && groupes::ChercherGroupeDeNom(texte) && NumeroCourantDe(GroupeTable()) != groupe)
            QApplication::beep();
        // The search above may have moved to the group that bears this name; without coming back,
        // the new name would go to that one.
        if (!creation)
            reprendre();
        SaisirNomGroupe(creation, texte);
        break;
    }
    case ColonneGroupe::Eff:
    case ColonneGroupe::EffSaisi: {
        // Read before the entry, since the test for continuing compares with the count as it was.
        const int32_t avant = GroupeTable()->Effectif;
        std::string texte = std::to_string(avant);
        if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonneGrille, ligne, 3, true, false,
                                  ToucheValidationRetour, finale, texte))
            return;
        if (!reprendre())
            return;
        SaisirEffectifGroupe(texte);
        // A head count typed where there was none: on to the next one to fill.
        const uint8_t fins = FinsSaisie();
        // Typing 24 over 0 moves on, correcting 24 to 25 stops there. A cancelled entry, or one
        // ended from outside the field, stops in both cases.
        continuer = avant == 0 && (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
        return;
    }
    case ColonneGroupe::Niv: {
        const std::vector<uint32_t> niveaux = NiveauxProposes();
        // This first line has no counterpart in `niveaux`, so a chosen line is one ahead of the
        // level's index.
        std::vector<std::string> lignes{TraduireCle("WinAffRessourceNiveauParDefaut")};
        for (uint32_t n : niveaux)
            lignes.push_back(LibelleNiveau(n));
        // Stays at -1 when nothing is chosen, which the test below refuses.
        int32_t choisie = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicRessoNiveaux"), TraduireCle("FicRessoBoutonFermer"), lignes,
                                        choisie) != 1 ||
            choisie < 0 || static_cast<size_t>(choisie) > niveaux.size() || !reprendre())
            return;
        SaisirNiveauGroupe(choisie == 0 ? 0 : niveaux[static_cast<size_t>(choisie) - 1]);
        return;
    }
    case ColonneGroupe::Contrat: {
        // No default line here: the chosen line is directly the index in `contrats`, and an empty
        // list leaves nothing that passes the bound test.
        const std::vector<uint32_t> contrats = ContratsProposes();
        std::vector<std::string> lignes;
        for (uint32_t c : contrats)
            lignes.push_back(LibelleContrat(c));
        int32_t choisie = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("WinAffGroupeChoixContrat"), TraduireCle("FicRessoBoutonFermer"),
                                        lignes, choisie) != 1 ||
            choisie < 0 || static_cast<size_t>(choisie) >= contrats.size() || !reprendre())
            return;
        SaisirContratGroupe(contrats[static_cast<size_t>(choisie)]);
        return;
    }
    default: return;
    }
    // Reached by the name column alone, the other cases having returned. The next name is opened
    // unless the entry was cancelled or ended from outside.
    const uint8_t fins = FinsSaisie();
    continuer = (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
}


TFicheListeGroupes* ListeGroupesAffichee()
{
    // Null when the genre has no display or when its display is of another class, so callers have
    // to test the result.
    return dynamic_cast<TFicheListeGroupes*>(InfosGenre(GenreGroupes).Affichage.get());
}

// The pane under the group list: the courses tab follows the pane, the list takes the whole window without
// it, the fold is applied only when it changes, the students tab follows the selection.
const TReglagesPanneauCoursEtEleves ReglagesPanneau{.ElevesSuiventLaSelection = true};

// The description through which TFicheListeGenre handles groups. Its functions work on the one
// ContenuListeGroupes, except TousLesElements, which fills a content of its own. An element is a
// row code, so a component under two groups counts as two elements.
const TGenreFicheListe Genre{
    .GenreRessource = GenreGroupes,
    .GenreColonnes = GenreListeColonnes::Groupes,
    .ColonneTriParDefaut = "ColGroupeNom",
    .Tri = [] { return EtatTriListes().TriGroupes; },
    .RemplirLignes = [](uint8_t tri) { RemplirContenuListeGroupes(ContenuListeGroupes, tri, OptionsListeGroupes::Fenetres); },
    .MettreAJourLignes = [] { PurgerContenuListeGroupes(ContenuListeGroupes); },
    .NombreLignes = [] { return NombreLignesGroupes(ContenuListeGroupes); },
    .LibererLignes = [] { LibererContenuListeGroupes(ContenuListeGroupes); },
    .Colonnes = Colonnes(),
    .DessinerCellule = DessinerCellule,
    .Saisir = Saisir,
    .Saisissable = [](uint8_t colonne) {
        // An unknown column has no description and cannot be edited. This answers for the column;
        // the row is judged by EditionGroupePermise when the entry starts.
        const TColonneGroupe* c = ModeleLignesGroupes().Colonne(colonne);
        return c != nullptr && c->Saisie;
    },
    .ColonneCreation = ColonneGroupe::Nom,
    // The contract column only in a private school.
    .Declaree = [](uint8_t colonne) { return colonne != ColonneGroupe::Contrat || EtablissementPrive(); },
    .ElementDeLigne = [](uint32_t ligne) { return CodeALaLigneGroupes(ContenuListeGroupes, ligne); },
    .LigneDElement = [](uint32_t code) { return PositionDuCodeGroupes(ContenuListeGroupes, code, true); },
    .NombreTotal = NombreGroupesListables,
    .NombreAffiches = [] { return NombreLignesDeGroupes(ContenuListeGroupes); },
    .ElementsDesLignes = [] { return CodesDesLignesDeGroupes(ContenuListeGroupes); },
    .TousLesElements =
        [] {
            // A local content, so that listing the groups beyond the window's filter leaves the
            // displayed rows and their cursor as they are.
            TContenuListeGroupes tous;
            RemplirContenuListeGroupes(tous, ColonneGroupe::Nom, OptionsListeGroupes::Toutes);
            std::vector<uint32_t> codes = CodesDesLignesDeGroupes(tous);
            // Released once the codes have been copied out; the content is not freed by leaving
            // the scope, as its explicit release here and in Genre shows.
            LibererContenuListeGroupes(tous);
            return codes;
        },
};

// The prints' kinds: 0 a group row, 1 a class component, 2 a part component.
bool LigneImpression(const LigneListeGroupes& l, TLigneContenuListeImp& imp)
{
    // A group row takes its number from the low half of its code, so 0x00000012 prints as {0, 18,
    // 0}. A component row prints its class or its part, without the group it stands under.
    if (l.Sorte == SorteLigneGroupe::Groupe)
        imp = {0, l.Code & 0xFFFF, 0};
    else if (l.Sorte == SorteLigneGroupe::Classe)
        imp = {1, l.Classe, 0};
    else
        imp = {2, l.Partie, 0};
    // No row is left out of the print here; which rows come is settled when the content is filled.
    return true;
}

} // namespace fic_liste_groupe
namespace flg = fic_liste_groupe;

// ---- TCustomFicheListeGroupes ---------------------------------------------------------------------------------

bool TCustomFicheListeGroupes::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                                uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    // Cleared before the search, so that a code without a row leaves zeros and not the caller's
    // old values.
    premiereRessource = derniereRessource = 0;
    premierGenre = dernierGenre = 0;
    if (!AccederLigneDuCodeGroupes(ContenuListeGroupes, element))
        return false;
    // After the successful access, Lignes points at the row found, so it is read as that row and
    // not as the first of the content.
    const LigneListeGroupes* h = ContenuListeGroupes.Lignes;
    // The first resource is the group whatever the row; the last is the component, of genre 2 for
    // a class and 3 for a part. A group row gives the group at both ends, with genre 1.
    premiereRessource = element & 0xFFFF;
    premierGenre = 1;
    switch (h->Sorte) {
    case SorteLigneGroupe::Classe: derniereRessource = h->Classe; dernierGenre = 2; break;
    case SorteLigneGroupe::Partie: derniereRessource = h->Partie; dernierGenre = 3; break;
    default: derniereRessource = premiereRessource; dernierGenre = 1; break;
    }
    return true;
}

// ---- TFicheListeGroupes -----------------------------------------------------------------------------------

bool& TFicheListeGroupes::OngletElevesDeploye() { return TPanneauCoursEtEleves::ElevesDeploye(); }

// Like its neighbour above, a reference to the pane class's own flag: writing through it changes
// the state for whoever reads it there.
bool& TFicheListeGroupes::OngletCoursNonPlacesDeploye() { return TPanneauCoursEtEleves::CoursDeploye(); }

TCustomFicheListeGroupes::TCustomFicheListeGroupes(QWidget* parent) : TFicheListeGenre(flg::Genre, parent) {}

void TCustomFicheListeGroupes::BrancherListeGroupes()
{
    // The walk moves the cursor that entry and LocaliserElement also use, hence a push before it
    // and a pop after it. The two must stay paired.
    ParcourirLignesPar([](uint32_t ligne) { AllerALigneGroupe(ContenuListeGroupes, ligne); },
                       [] { EmpilerPositionsGroupes(ContenuListeGroupes); },
                       [] { DepilerPositionsGroupes(ContenuListeGroupes); }, ChercherLigneGroupe);
}

TFicheListeGroupes::TFicheListeGroupes(QWidget* parent) : TCustomFicheListeGroupes(parent)
{
    // Has to come first: the pane and the handlers below use the panels and the list created here.
    ConstruirePanneaux({"FicheListeGroupes", "PanelFenetreGroupes", "PanelListeGroupes", "ListeGroupes", "PanelTitreGroupes"});
    FPanneau = std::make_unique<TPanneauCoursEtEleves>(FPanelFenetre, FPanelTitre, FPanelListe, FListe,
                                                       flg::ReglagesPanneau);
    // A plain pointer to the pane that FPanneau owns; it must not be deleted through this one, nor
    // outlive it.
    FPanneauSousListe = FPanneau.get();

    PreparerListeRessources(*FListe, "FicListeGroupeNouveauCourt", "FicListeGroupeNouveauLong",
                            "FicListeGroupeHintPersonnaliserListe");
    // Four titles, short or long, with or without the components. SurAfficherInfos picks among
    // them, and ApresRemplissageIntegration may replace the two short ones.
    FTitre = TraduireCle("FicListeGroupeTitre");
    FTitreLong = TraduireCle("FicListeGroupeTitreLongNonDeployee");
    FTitreDeploye = TraduireCle("FicListeGroupeTitreDeployee");
    FTitreLongDeploye = TraduireCle("FicListeGroupeTitreLongDeployee");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));

    BrancherListeGroupes();
    FListe->SurRequeteCreation = [this](QObject*, TListCoord) { return ListeGroupesSurRequeteCreation(); };
    FListe->SurRequeteModification = [this](QObject*, TListCoord cellule) {
        return ListeGroupesSurRequeteModification(cellule.Y);
    };
    FListe->SurRequeteSelection = [this](QObject*, TListCoord cellule) { return ListeGroupesSurRequeteSelection(cellule.Y); };
    FListe->SurSelection = [this](QObject*) { ListeGroupesSurSelection(); };
    BrancherSuppression(*FListe, CurseurSurUneGrilleOuverte,
                        [this](bool clavier, bool deposee) { ListeGroupesSurSuppression(clavier, deposee); });
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeGroupesSurTrierColonnes(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        // Columns can be moved or hidden, so the visible position is turned into a name and then
        // into an index; 0 means a column unknown to the group table and gives no hint.
        const uint8_t indice = IndiceColonneGroupes(FListe->NomColonneVisible(static_cast<int32_t>(colonne)));
        LigneListeGroupes l{};
        if (indice == 0 || !LigneGroupeALaPosition(ContenuListeGroupes, ligne, l))
            return std::string();
        std::string texte = ModeleLignesGroupes().Cellule(l, indice).Texte;
        // The leading blanks of a name serve the list's layout and would only shift the hint: "
        // 6A" becomes "6A". A name made of blanks alone is erased whole, find_first_not_of then
        // returning npos.
        if (indice == ColonneGroupe::Nom)
            texte.erase(0, texte.find_first_not_of(' ') == std::string::npos ? texte.size() : texte.find_first_not_of(' '));
        return texte;
    };
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        // Initialised before the reading and released after the text is built, since the text is
        // made from it.
        TListeCardinaux selection{};
        InitialiserListeCardinaux(selection);
        LireSelection(selection);
        const std::string texte = TexteInfoFantomeGroupes(selection);
        LibererListeCardinaux(selection);
        return texte;
    };
    // A hint only where the cell's text does not fit its column.
    HintSiTexteDepasse<LigneListeGroupes>(
        *FListe, IndiceColonneGroupes,
        [](uint32_t ligne, LigneListeGroupes& l) { return LigneGroupeALaPosition(ContenuListeGroupes, ligne, l); },
        [](const LigneListeGroupes& l, uint8_t colonne) { return ModeleLignesGroupes().Cellule(l, colonne).Texte; });
    ContinuerEditionDansColonne(
        IndiceColonneGroupes,
        [](uint32_t ligne, uint8_t colonne) { return ContinuerEditionGroupes(ContenuListeGroupes, ligne, colonne); },
        TerminerEditionGroupes);
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        if (!BaseChargee(NumeroBaseCourante))
            return;
        // Bit 2 of the integration flags chooses the long titles and the expand state chooses the
        // title with components: flags 2 with components shown give FTitreLongDeploye.
        FPanelTitre->SetCaption(QString::fromStdString(
            AfficherComposantesGroupes ? ((FDrapeaux & 2) ? FTitreLongDeploye : FTitreDeploye)
                                       : ((FDrapeaux & 2) ? FTitreLong : FTitre)));
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        // Rows displayed over rows that could be, for instance "12 / 40" while a filter is on.
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    };
    MemoriserColonnesChangees();
    FListe->OnBoutonCleClick = [this](QObject*) { SButtonEditerColonnesGroupesClick(); };
    FListe->OnBoutonDeploiementClick = [this](QObject*) { ListeGroupesBoutonDeploiementClick(); };
    FPanelFenetre->OnPreResize = [this](QObject*) { PanelFenetreGroupesPreResize(); };
    FPanelFenetre->hide();
}

TFicheListeGroupes::~TFicheListeGroupes() = default;


// Refuses a row that does not exist and a group out of period. The row is looked up first, so `l`
// is not judged before it is filled.
bool TFicheListeGroupes::ListeGroupesSurRequeteSelection(int32_t ligne) const
{
    LigneListeGroupes l{};
    return LigneGroupeALaPosition(ContenuListeGroupes, LigneDeDonneesFicheListe(FListe->Liste(), ligne), l) &&
           l.DansPeriode != 0;
}

bool TFicheListeGroupes::ListeGroupesSurRequeteCreation() const { return !cadre::ModeConsultation(); }

// Component rows are refused as well: they stand for a class or a part, which is not changed from
// here.
bool TFicheListeGroupes::ListeGroupesSurRequeteModification(int32_t ligne) const
{
    LigneListeGroupes l{};
    return !cadre::ModeConsultation() &&
           LigneGroupeALaPosition(ContenuListeGroupes, LigneDeDonneesFicheListe(FListe->Liste(), ligne), l) &&
           l.Sorte == SorteLigneGroupe::Groupe && l.DansPeriode != 0;
}

void TFicheListeGroupes::ListeGroupesSurSelection()
{
    // The shell follows the user's selection: the secondary selection is what an in-place refresh selects.
    TypeInfosListe& infos = InfosGenre(flg::GenreGroupes);
    // The selection is read into the genre's state before anything else, as the steps below work
    // from that state and not from the list.
    LireSelection(infos.Selection);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // Settles RessourceCourante, which the deletion test just below reads; in the other order,
    // deletion would be offered for the previous selection.
    SelectionGroupesChangee(true);
    // Deletion is offered only while a group is located.
    OffrirSuppression(*FListe, RessourceCourante().Genre == 1 && FListe->NombreLignesSelectionnees() > 0);
    PanelFenetreGroupesPreResize();
}

void TFicheListeGroupes::ListeGroupesSurSuppression(bool clavier, bool deposeeSurGrille)
{
    if (SuppressionDemandeeFicheListe(clavier, deposeeSurGrille))
        SupprimerGroupesSelectionnes();
}

void TFicheListeGroupes::ListeGroupesSurTrierColonnes()
{
    // TriGroupes is also what Genre.Tri reads, so the column chosen here and the order of the next
    // filling go together.
    TrierSurColonneChoisie(EtatTriListes().TriGroupes, IndiceColonneGroupes, TrierListeGroupes);
}

void TFicheListeGroupes::ListeGroupesBoutonDeploiementClick()
{
    // A state shared beyond this window: the titles and the planning lists read it too, so it is
    // switched before anything is redrawn.
    AfficherComposantesGroupes = !AfficherComposantesGroupes;
    MettreAJourBoutonComposantes();
    // A full refill, in a display as alone: an update in place only drops rows, so the component rows
    // would not come. The refill hands the selection on, which refreshes the displays beside the list.
    TerminerSaisieEnCours(true);
    // The entry in progress has been ended by now, because the refill replaces the rows it was
    // opened on.
    ActualiserEnEntier(*this);
    AnnoncerInfosListe(*FListe);
}

void TFicheListeGroupes::SButtonEditerColonnesGroupesClick()
{
    PersonnaliserColonnes();
}

void TFicheListeGroupes::PreparerColonnes()
{
    // Sets the display flag of the contract column where Genre declares that column; elsewhere the
    // flag is left untouched.
    if (flg::EtablissementPrive())
        ModifierDrapeauColonne(GenreListeColonnes::Groupes, "ColGroupeContrat", true, OptionsColonne::Affichee);
}

void TFicheListeGroupes::Disposer()
{
    PanelFenetreGroupesPreResize();
}

bool TFicheListeGroupes::ElevesAffichables() { return TPanneauCoursEtEleves::ElevesAffichables(); }

void TFicheListeGroupes::PanelFenetreGroupesPreResize() { FPanneau->Disposer(); }

// Stored before the filling, so that SurAfficherInfos already finds the flags of this integration
// when it chooses the title.
void TFicheListeGroupes::AvantRemplissageIntegration(uint16_t drapeaux) { FDrapeaux = drapeaux; }

void TFicheListeGroupes::ApresRemplissageIntegration(uint16_t drapeaux)
{
    // The short titles take the long texts, so that TitreIntegration and
    // MettreAJourBoutonComposantes, which do not look at the flags, show the long ones as well.
    if ((drapeaux & 2) != 0) {
        FTitre = TraduireCle("FicListeGroupeTitreLongNonDeployee");
        FTitreDeploye = TraduireCle("FicListeGroupeTitreLongDeployee");
    }
    AutoriserSaisie(ContexteSaisieDesStructures());
}

std::string TFicheListeGroupes::TitreIntegration(uint16_t) const
{
    return AfficherComposantesGroupes ? FTitreDeploye : FTitre;
}

void TFicheListeGroupes::Actualiser(bool etapePropre)
{
    // The order counts: the computed head counts are rebuilt before the rows are refreshed, the
    // selection is settled on the refreshed rows, and the counters are announced last.
    // `etapePropre` decides whether the current display is refreshed too.
    PanelFenetreGroupesPreResize();
    ReconstruireEffectifsCalcules();
    ActualiserLignes();
    SelectionGroupesChangee(etapePropre);
    AnnoncerInfosListe(*FListe);
}

void TFicheListeGroupes::SelectionGroupesChangee(bool actualiser)
{
    TypeInfosListe& infos = InfosGenre(flg::GenreGroupes);
    // Read back and written again: the rows out of period leave the selection.
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    LireSelection(infos.Selection);
    // Outside a refresh, what is to be selected follows the real selection. During one it is left
    // alone, because it still says what the refresh has to select, and copying a partial selection
    // over it would lose the rest.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // An empty list has no first element, so 0 stands for nothing selected.
    const uint32_t element = infos.ASelectionner.Nombre > 0 ? PremierElementSelectionne(infos) : 0;
    // Without a usable element the current resource is emptied, which also withdraws the deletion
    // in ListeGroupesSurSelection. Keeping the old one would let commands act on a group no longer
    // selected.
    if (element == 0 || !RendreCourantElement(*this, element))
        RessourceCourante() = {0, 0};
    // Comes after the current resource is settled, so that the pane and the current display follow
    // the new state.
    FPanneau->SelectionChangee();
    ActualiserAffichageCourantSi(actualiser, 1);
}

void TFicheListeGroupes::MettreAJourBoutonComposantes()
{
    MontrerDeploiement(AfficherComposantesGroupes, "EcranPriMasquerParties", "EcranPriAfficherParties");
    FPanelTitre->SetCaption(QString::fromStdString(AfficherComposantesGroupes ? FTitreDeploye : FTitre));
}

// ---- Registration ----------------------------------------------------------------------------------------

void InscrireListeGroupes(const TFaitsMenusGroupes& faits)
{
    VOK_UNITE_INSCRITE();
    CrochetsListeGroupes& k = CrochetsDeLaListeGroupes();
    BrancherSelectionDuGenre(k, flg::GenreGroupes);
    // The course selection kept across a removal, given back without the removed groups' courses.
    static std::vector<uint32_t> coursSauves;
    // Static, so that the course selection taken here is still there when ApresEnlevement, a
    // separate call, gives it back.
    k.AvantEnlevement = [] { SauverSelectionCours(coursSauves); };
    k.GroupeEnleve = [](uint32_t groupe) {
        // The panes showing the group are emptied before it goes.
        for (TCustomGrilleZoom* g : GrillesOuvertes())
            if (g != nullptr && g->TypeGrille() == GenreVersTypeGrille(1) && g->PremiereRessource() == groupe) {
                // The type and the resource are cleared before the recomputation, which would
                // otherwise work again on the group about to go.
                g->FixerTypeGrille(TypeGrille::Aucun);
                g->FixerRessourceGrille(0);
                g->RecalculerJournees();
            }
    };
    k.ApresEnlevement = [](const std::vector<uint32_t>& cours) {
        std::vector<uint32_t> gardes;
        // Both lists must be sorted in ascending order for set_difference: 3, 7, 9 saved and 7
        // removed give back 3 and 9.
        std::set_difference(coursSauves.begin(), coursSauves.end(), cours.begin(), cours.end(),
                            std::back_inserter(gardes));
        RestaurerSelectionCours(gardes, nullptr);
        // Emptied so that courses of this removal do not come back with the next one.
        coursSauves.clear();
        // The genre displayed now, not necessarily the groups: a removal can start from another
        // list, and that list is the one whose selection is emptied and whose rows are refreshed.
        const uint8_t genre = GenreCourant();
        ViderSelectionGenre(genre);
        InfosGenre(genre).Affichage->Actualiser(true);
        ActualiserApresTraitementCours(cours, {});
    };
    // The group genre's element codes: the group, and the component's relation above it.
    InfosGenre(flg::GenreGroupes).ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a,
                                                            uint32_t& b, uint32_t& c) {
        // The decoder writes its genres to 8-bit variables, the hook returns 32-bit values, hence
        // the locals. Their order differs as well: a is the list's genre, b the element's genre, c
        // the component.
        uint32_t composante = 0;
        uint8_t genreListe = 0, genreElement = 0;
        const bool trouve = DecoderCodeGroupe(element, converti, genreListe, composante, genreElement);
        a = genreListe;
        b = genreElement;
        c = composante;
        return trouve;
    };
    faits.SupprimerNomGroupe = EnleverGroupesSelectionnes;
    // The group genre's deletion; the other genres stay with the lists that fill them.
    faits.SupprimerSelection = [autre = crochets::Envelopper(faits.SupprimerSelection)](uint8_t genre) {
        if (genre != flg::GenreGroupes) {
            if (autre)
                autre(genre);
            return;
        }
        SupprimerGroupesSelectionnes();
    };
    // The prints take their own content, filled with the flags of their scope.
    CrochetsDeImpressionCommun().RemplirContenuListeGroupes = [](uint32_t drapeaux, TLignesContenuListeImp& lignes) {
        // The prints have their own sort as well as their own content, so printing disturbs
        // neither the rows nor the order of the open window.
        LignesImpressionDesCopies(ContenuListeGroupesImpression, lignes, RemplirContenuListeGroupes,
                                  EtatTriListes().TriGroupesImpression, drapeaux, NombreLignesGroupes,
                                  LigneGroupeALaPosition, flg::LigneImpression, LibererContenuListeGroupes);
    };
    // Read at each call, so that the planning lists follow the expand button as it stands then.
    CrochetsDesListesPlanning().GroupesAvecComposantes = [] { return AfficherComposantesGroupes; };
    InscrireClasseAffichage("TFicheListeGroupes", [] { return std::make_unique<TFicheListeGroupes>(); });
}
