/*
 * Builds and runs a modal window over the program-wide table of calculation results: it loads a
 * result file, lists its rows, sorts and prunes them, writes them back and prints them. The rows
 * live in the table of the placement context, and the file's path, loaded flag and modified flag
 * in FichierResultatsCourant; the grid keeps a selection and draws its cells from the table. Since
 * sorting and deleting move rows, handlers turn the selection into record numbers before they
 * touch the table. AfficherResultatsCalcul opens the window and learns through the Relancer flag
 * whether to run the placement again.
 */
#include "placement/ui/FicResCa.h"
#include "printing/lists/WinPrLst.h"

#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/VclFichi.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/WinResul.h"
#include "placement/results/FichierResultats.h"
#include "placement/results/MultiCalcul.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace fic_res_ca {

// Callers compare the result with ResultatMessage::Oui, so an answer other than Yes counts as a
// refusal.
int32_t Demander(const char* cle)
{
    return AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3);
}

void Informer(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 3);
}

// The columns: name, result index, long label, short title (one-hour step, other step).
struct Colonne {
    const char* Nom;
    const char* Libelle;
    const char* LibelleSeq;
    const char* Titre;
    const char* TitreSeq;
};
// DessinerTitre indexes this table with a criterion number, so the order of the rows must follow
// the numbers NumeroCritereResultat gives. A null LibelleSeq or TitreSeq means that the first
// wording serves in both cases. IndiceDemiJournee differs: its two titles are a long and a short
// one, chosen by the column's width and not by the counting unit.
constexpr Colonne Colonnes[NombreCriteresResultat] = {
    {"IndiceEchecs", "FicrescaNombreCoursEchec", nullptr, "FicResCATotal", nullptr},
    {"IndiceEchecSimple", "FicrescaNombreCoursSimples", nullptr, "FicResCaSimple", nullptr},
    {"IndiceEchecComplexe", "FicrescaNombreCoursComplexes", nullptr, "FicResCAComplexe", nullptr},
    {"IndiceTrousP", "FicrescaNombreTrous", nullptr, "FicrescaTrous", nullptr},
    {"IndiceTrousDemih", "FicrescaNombreTrousHeure", "FicrescaNombreTrousSeq", "FicrescaDemiHeure", "FicrescaDemiSeq"},
    {"IndiceTrous1h", "FicrescaNombreTrous1Heure", "FicrescaNombreTrous1Sequence", "Ficresca1h", "Ficresca1Seq"},
    {"IndiceTrousPlus1h", "FicrescaNombreTrousUneHeure", "FicrescaNombreTrousUneSequence", "FicrescaSup1h",
     "FicrescaSup1seq"},
    {"IndiceIsolesP", "FicrescaNombreCoursIsoles", nullptr, "FicrescaCIsole", nullptr},
    {"IndiceDemiJournee", "FicrescaNombreJourneesLibres", nullptr, "FicrescaDemiJLibreLong", "FicrescaDemiJLibre"},
    {"IndiceTrousC", "FicrescaNombreTrous", nullptr, "FicrescaTrous", nullptr},
    {"IndiceIsolesC", "FicResCaNombreCoursIsoles", nullptr, "FicrescaCIsole", nullptr},
};
constexpr int32_t LargeurColonne = 55, Marge = 8;

// The criteria shown for the selected row: caption key and result index (criteria 1 to 7 and 9).
struct LigneCritere {
    const char* Libelle;
    size_t Index;
};
// The position here is also the position in FLibelles and FValeurs: FValeurs[i] shows the figure
// Criteres[i].Index of the selected result. Two positions are singled out by number in the code
// below, 3 (kept hidden) and 7 (another caption when counting is not in hours), so inserting or
// moving a row means changing those tests too.
constexpr LigneCritere Criteres[8] = {
    {"FicrescaFavoriserDLLibre", 13},   {"FicrescaPenaliserTrousprofesseur", 14},
    {"FicrescaPenaliserTrousClasse", 15}, {"FicrescaLaisserTrousDH", 16},
    {"FicrescaFavoriserJLibre", 17},    {"FicrescaFavoriserVoeuxRessources", 18},
    {"FicrescaFavoriserVoeuxCours", 19}, {"FicrescaCoursImpair", 21},
};

// The last separator of either kind wins: "D:\bases/essai.x" gives "essai.x". A path that ends in
// a separator gives an empty name.
std::string NomFichierDe(const std::string& chemin)
{
    // The base's path may come from another system: either separator ends the folder.
    const size_t fin = chemin.find_last_of("/\\");
    return fin == std::string::npos ? chemin : chemin.substr(fin + 1);
}

} // namespace fic_res_ca
namespace frc = fic_res_ca;

TFicheResultatCalcul::TFicheResultatCalcul(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    Construire();
}

TFicheResultatCalcul::~TFicheResultatCalcul() = default;

// Finds a menu entry by the name Construire recorded for it, null when the name is unknown.
// ActiverMenus and GrilleResultatsSurSelection use the result without a test, so a name changed in
// Construire must be changed there as well.
TQxMenuItem* TFicheResultatCalcul::Element(const std::string& nom) const
{
    for (const auto& [n, e] : FElements)
        if (n == nom)
            return e;
    return nullptr;
}

// Runs once, from the constructor; what depends on the loaded file is left to showEvent.
void TFicheResultatCalcul::Construire()
{
    SetCaption(TexteTraduit("FicrescaResultatsUnMulticalcul"));
    QWidget* zone = ZoneClient();
    const TypeInfosBase& infos = InfosBase();
    // With one place per hour there is no half hour to count. The flag must be set before the
    // columns are made, since it decides which exist and how wide they are; PlacerCurseursTri and
    // DessinerTitre rely on it later.
    FUnePlaceParPas = infos.NombrePlacesParHeure == 1;
    const bool heures = UniteDecompteEnHeures();

    FMenu = new TQxMainMenu(zone);
    // Dark on a light ground, as the main window's menus.
    FMenu->Reglages.MenuItemHeight = 17;
    FMenu->Reglages.SeparatorHeight = 10;
    FMenu->Reglages.FontColor = clBlack;
    FMenu->Reglages.SelectedFontColor = clWhite;
    // Adds an entry and records it under its name in one go, so that Element can find it. The
    // top-level menus come from FMenu instead and are recorded by hand.
    const auto element = [this](TQxMenuItem* menu, const char* nom, const std::string& caption,
                                std::function<void()> clic) {
        TQxMenuItem* e = menu->Ajouter(QString::fromStdString(caption), std::move(clic));
        FElements.emplace_back(nom, e);
        return e;
    };
    TQxMenuItem* fichier = FMenu->Ajouter(TexteTraduit("FicrescaFichier"));
    FElements.emplace_back("Fichier", fichier);
    element(fichier, "Charger1", TraduireCle("FicrescaCharger"), [this] { ChargerFichier(ChoisirFichier(false)); });
    element(fichier, "Sauvegarder1", TraduireCle("FicrescaSauvegarder"), [this] { Sauvegarder(); });
    element(fichier, "Sauvegardersous1", TraduireCle("FicrescaSauvegarderSous"),
            [this] { SauvegarderSous(ChoisirFichier(true)); });
    // The selection is tested before the dialog opens, so the user is not asked for a file name
    // when there is nothing to write.
    element(fichier, "Sauvegarderlaselection1", TraduireCle("FicrescaSauvegarderLaselection"), [this] {
        if (FGrille->NombreLignesSelectionnees() == 0)
            frc::Informer("FicrescaPasDeSelection");
        else
            SauvegarderSelection(ChoisirFichier(true));
    });
    // Kept in the menu; it does nothing.
    element(fichier, "Exporter1", "Exporter", [] {});
    TQxMenuItem* editer = FMenu->Ajouter(TexteTraduit("FicrescaEditer"));
    FElements.emplace_back("Editer", editer);
    element(editer, "Supprimerlaselection1", TraduireCle("FicrescaSupprimerLaSelection"), [this] { SupprimerSelection(); });
    element(editer, "Supprimerleslignesselectionnes1", TraduireCle("FicrescaSupprimerLignesNonselectionnees"),
            [this] { SupprimerLignesNonSelectionnees(); });
    element(editer, "Toutselectionner1", TraduireCle("FicrescaToutSelectionner"), [this] { ToutSelectionner(); });
    TQxMenuItem* imprimer = FMenu->Ajouter(TexteTraduit("FicrescaImprimer"));
    FElements.emplace_back("Imprimer", imprimer);
    element(imprimer, "Imprimerlefichier1", TraduireCle("FicrescaImprimerFichier"), [this] { ImprimerFichier(); });
    element(imprimer, "Imprimerlaselection1", TraduireCle("FicrescaImprimerSelection"), [this] { ImprimerSelection(); });
    const int32_t hauteurMenu = std::max(22, FMenu->sizeHint().height());
    FMenu->setGeometry(0, 0, 720, hauteurMenu);

    // The rest is stacked downwards from y, and the client height follows from it. With a menu 22
    // high, y starts at 28, the grid at 88, the criteria at 416 and the buttons at 498, which
    // gives a height of 498 + 24 + 8 = 530.
    int32_t y = hauteurMenu + 6;
    FLabelBase = new QLabel(zone);
    FLabelBase->setGeometry(frc::Marge, y, 700, 18);
    FFichierEnCours = new QLabel(zone);
    FFichierEnCours->setGeometry(frc::Marge, y + 18, 700, 18);
    auto* labelNomFicRes = new QLabel(TexteTraduit("FicrescaFichierResultat"), zone);
    labelNomFicRes->setGeometry(frc::Marge, y + 36, 140, 18);
    FNomFicRes = new QLabel(zone);
    FNomFicRes->setGeometry(frc::Marge + 145, y + 36, 555, 18);
    y += 60;

    FGrille = new TQxSkinListe(zone);
    FGrille->Liste()->SetFixedCols(0);
    // The single fixed row holds the titles, so grid row 1 is rank 0 of the table. The conversions
    // between rows and ranks in this class depend on it.
    FGrille->Liste()->SetFixedRows(1);
    FGrille->Liste()->SetVokOptions(AvecMultiSelec);
    FGrille->SetScrollBars(TScrollStyle::ssVertical);
    // No cell text is stored in the grid: both callbacks compute it while painting, so a change in
    // the table shows after a repaint.
    auto titre = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(colonne, rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCellule(colonne, ligne, rect);
    };
    for (const frc::Colonne& c : frc::Colonnes) {
        const bool demiHeure = std::string_view(c.Nom) == "IndiceTrousDemih";
        if (demiHeure && FUnePlaceParPas)
            continue;
        const bool demiJournees = std::string_view(c.Nom) == "IndiceDemiJournee";
        // The half-days column takes the room of the column left out, so the total width stays the
        // same: 11 x 55 = 605, or 9 x 55 + 110 = 605.
        const int32_t largeur = demiJournees && FUnePlaceParPas ? 110 : frc::LargeurColonne;
        const char* libelle = !heures && c.LibelleSeq ? c.LibelleSeq : c.Libelle;
        FGrille->AjouterColonne(c.Nom, largeur, titre, nullptr, cellule, nullptr, "  " + TraduireCle(libelle));
    }
    FGrille->SetNombreTris(2);
    FGrille->AffecterLibelleTri(1, TexteTraduit("Ficresca1tri"));
    FGrille->AffecterLibelleTri(2, TexteTraduit("Ficresca2tri"));
    FGrille->SurTrierColonnes = [this](QObject*, TypeTrisChanges changes) {
        GrilleResultatsSurTrierColonnes((changes.Contient(1) ? 2u : 0u) | (changes.Contient(2) ? 4u : 0u));
    };
    FGrille->SurSelection = [this](QObject*) { GrilleResultatsSurSelection(); };
    FGrille->setGeometry(frc::Marge, y, 704, 300);
    y += 308;

    FTitreCriteres = new QLabel(TexteTraduit("FicrescaCritereResultatSelectionne"), zone);
    QFont gras = FTitreCriteres->font();
    gras.setBold(true);
    FTitreCriteres->setFont(gras);
    FTitreCriteres->setGeometry(frc::Marge, y, 700, 18);
    y += 20;
    // Two criteria per line, filled left to right: i = 5 goes to the right column (x = 8 + 355 =
    // 363) on the third line (y + 36). The caption and its figure share the index i.
    for (size_t i = 0; i < FLibelles.size(); ++i) {
        const char* cle = frc::Criteres[i].Libelle;
        if (i == 7 && !heures)
            cle = "FicrescaCoursImpairSeq";
        const int32_t x = frc::Marge + int32_t(i % 2) * 355;
        const int32_t yy = y + int32_t(i / 2) * 18;
        FLibelles[i] = new QLabel(TexteTraduit(cle), zone);
        FLibelles[i]->setGeometry(x, yy, 290, 18);
        FValeurs[i] = new QLabel(zone);
        FValeurs[i]->setFont(gras);
        FValeurs[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FValeurs[i]->setGeometry(x + 290, yy, 50, 18);
    }
    // The half-hour gaps option is not a criterion the user chooses here.
    FLibelles[3]->hide();
    y += 4 * 18 + 10;

    FLancerCalcul = new TQxbsSkinButton(zone);
    FLancerCalcul->SetCaption(TexteTraduit("FicrescaRelancerCalculCesCriteres"));
    FLancerCalcul->setGeometry(frc::Marge, y, 300, 24);
    FLancerCalcul->OnClick = [this](QObject*) { LancerCalculClick(); };
    FFermer = new TQxbsSkinButton(zone);
    FFermer->SetCaption(TexteTraduit("FicrescaFermer"));
    FFermer->setGeometry(720 - frc::Marge - 100, y, 100, 24);
    // Closing ends with 1 and a new run with 0, but AfficherResultatsCalcul ignores this code and
    // looks at the Relancer flag.
    FFermer->OnClick = [this](QObject*) { done(1); };
    SetClientWidth(720);
    SetClientHeight(y + 24 + frc::Marge);
}

// ---- state of the controls ----

void TFicheResultatCalcul::ReinitialiserLabelCriteres()
{
    // The text is blanked as well as hidden, so that LabelCritere does not hand out the figure of
    // a row no longer selected.
    for (QLabel* l : FValeurs) {
        l->setText(QStringLiteral(" "));
        l->hide();
    }
}

// Compares the name of the base recorded in the results with that of the open base. The folders
// are left out, so a base that was moved or opened through another path still matches; the
// comparison is exact, case included.
bool TFicheResultatCalcul::MemeBase() const
{
    return frc::NomFichierDe(TableResultats(ContextePlacement()).CheminBase) == EntreeFichierBase(NumeroBaseCourante).NomFichier();
}

void TFicheResultatCalcul::ColorerLibellesBase(bool rouge)
{
    const QString style = rouge ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;");
    FLabelBase->setStyleSheet(style);
    FFichierEnCours->setStyleSheet(style);
}

// Brings the grid in line with the table after a load, a sort or a deletion. The rows are set up
// again when their number differs, for example 12 results need 13 grid rows with the title;
// otherwise a repaint is enough, as the cells are read from the table.
void TFicheResultatCalcul::AjusterLignes()
{
    const int32_t n = int32_t(TableResultats(ContextePlacement()).Nombre());
    if (FGrille->RowCount() != FGrille->Liste()->FixedRows() + n)
        FGrille->InitialiserLignes(n, 0, 0);
    else
        FGrille->Liste()->viewport()->update();
}

void TFicheResultatCalcul::AfficherNombre()
{
    FGrille->LibelleExtraction().SetCaption(QString::number(TableResultats(ContextePlacement()).Nombre()));
}

// Loading is not in the list, because it has to work while no file is loaded.
void TFicheResultatCalcul::ActiverMenus(bool charge)
{
    for (const char* nom : {"Sauvegarder1", "Sauvegardersous1", "Editer", "Imprimer"})
        Element(nom)->setEnabled(charge);
    // This entry depends on the selection and not on the file, so it starts disabled and
    // GrilleResultatsSurSelection enables it once a row is selected.
    Element("Sauvegarderlaselection1")->setEnabled(false);
}

// Shows the table's two sort keys as the grid's sort columns, after replacing keys that have no
// column here.
void TFicheResultatCalcul::PlacerCurseursTri()
{
    TEtatResultatsCalcul& etat = TableResultats(ContextePlacement()).Etat;
    // Without half places the half-hour gaps cannot sort.
    if (FUnePlaceParPas) {
        if (etat.PremiereCle == CritereResultat::TrousDemih)
            etat.PremiereCle = CritereResultat::Echecs;
        // The second test catches a clash made just above: with TrousDemih first and Echecs
        // second, the first key becomes Echecs, equals the second, and the second moves to TrousP.
        if (etat.SecondeCle == CritereResultat::TrousDemih || etat.SecondeCle == etat.PremiereCle)
            etat.SecondeCle = CritereResultat::TrousP;
    }
    const auto& noms = NomsCriteresResultat();
    // The clamp keeps a key from outside the 11 criteria from reading past the array of names.
    FGrille->AffecterColonneDeTri(1, std::string(noms[size_t(std::clamp(etat.PremiereCle, 0, 10))]));
    FGrille->AffecterColonneDeTri(2, std::string(noms[size_t(std::clamp(etat.SecondeCle, 0, 10))]));
}

// Fills the window from the shared state each time it is shown, so results already loaded before
// it opened appear at once.
void TFicheResultatCalcul::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    TFichierResultatsCourant& courant = FichierResultatsCourant(ContextePlacement());
    const QString prefixe = QString::fromStdString(ContextePlacement().Fenetres.Resultats.PrefixeBaseOrigine);
    FFichierEnCours->setText(TexteTraduit("FicrescaFichierVokEnCours") + QStringLiteral(" ") +
                             QString::fromStdString(EntreeFichierBase(NumeroBaseCourante).NomFichier()));
    PlacerCurseursTri();
    if (courant.Charge) {
        FNomFicRes->setText(QString::fromStdString(courant.Chemin.filename().string()));
        FLabelBase->setText(prefixe + QString::fromStdString(TableResultats(ContextePlacement()).CheminBase));
        ActiverMenus(true);
    } else {
        // FermerFichierResultats clears the loaded flag but leaves the rows in the table, so
        // leftovers of an earlier file are emptied here before the grid is sized.
        TableResultats(ContextePlacement()).Vider();
        FNomFicRes->clear();
        FLabelBase->setText(prefixe);
        ActiverMenus(false);
        courant = {};
    }
    FGrille->ViderSelection();
    AjusterLignes();
    AfficherNombre();
    FLancerCalcul->setEnabled(false);
    ReinitialiserLabelCriteres();
    ColorerLibellesBase(false);
}

// The file is settled first, while the window is still open, whether the user closes or asks for a
// new run.
void TFicheResultatCalcul::done(int resultat)
{
    FermerFichierResultats();
    TQxSkinFormArrondie::done(resultat);
}

// ---- the list ----

std::string TFicheResultatCalcul::TexteCellule(const std::string& colonne, size_t rang) const
{
    const TTableResultats& table = TableResultats(ContextePlacement());
    // The rank counts from zero. A rank past the end gives an empty text, which also covers a
    // repaint that comes while the grid still has more rows than the table.
    if (rang >= table.Nombre())
        return {};
    const TValeursResultat& v = table.Ligne(rang).Valeurs;
    const int32_t critere = NumeroCritereResultat(colonne);
    if (critere < 0)
        return {};
    // The half days go through DemiJourneesAffichees, which takes the whole set of values; the
    // other criteria are shown as stored.
    if (critere == CritereResultat::DemiJournee)
        return std::to_string(DemiJourneesAffichees(v));
    return std::to_string(v[IndexCritereResultat(critere)]);
}

void TFicheResultatCalcul::DessinerTitre(int32_t colonne, QRect& rect)
{
    QPainter* canvas = FGrille->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    // The criterion is found by the column's name, not its position, as a column may be missing.
    // Without IndiceTrousDemih, the column drawn as number 4 is IndiceTrous1h, which stands at 5
    // in Colonnes. The + 1 is there because visible columns are numbered from one.
    const std::string nom = FGrille->Liste()->NomColonneVisible(colonne + 1);
    const int32_t critere = NumeroCritereResultat(nom);
    if (critere < 0)
        return;
    const frc::Colonne& c = frc::Colonnes[critere];
    const bool demiJournees = critere == CritereResultat::DemiJournee;
    // The half-days title follows the width given in Construire: the long one when the column is
    // 110 wide, the short one at 55. The other titles follow the counting unit.
    const bool premier = demiJournees ? FUnePlaceParPas : UniteDecompteEnHeures();
    const char* cle = !premier && c.TitreSeq ? c.TitreSeq : c.Titre;
    // Bold is for the title alone; restoring the painter gives the cells drawn afterwards their
    // normal font.
    canvas->save();
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    DessinerTexteCellule(*canvas, rect, 2, 2, TexteTraduit(cle), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    canvas->restore();
}

void TFicheResultatCalcul::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FGrille->Liste()->Canvas();
    // Grid row 1 gives rank 0, and the title row gives -1, which is refused below before the cast
    // to size_t could turn it into a huge rank.
    const int32_t r = ligne - FGrille->Liste()->FixedRows();
    if (canvas == nullptr || r < 0)
        return;
    const std::string texte = TexteCellule(FGrille->Liste()->NomColonneVisible(colonne + 1), size_t(r));
    DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(texte), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

// Record numbers stay with their result when rows move, so they are what the other methods keep
// across a sort or pass on for deletion. Grid row 3 gives the number of table.Ligne(2). Rows
// outside the table are dropped, and testing for at least 1 keeps ligne - 1 from wrapping around.
std::vector<uint32_t> TFicheResultatCalcul::NumerosSelectionnes() const
{
    std::vector<uint32_t> numeros;
    const TTableResultats& table = TableResultats(ContextePlacement());
    for (int32_t i = 1; i <= FGrille->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FGrille->LigneSelectionnee(i);
        if (ligne >= 1 && ligne <= table.Nombre())
            numeros.push_back(table.Ligne(ligne - 1).Numero);
    }
    return numeros;
}

// Brings the labels and buttons in line with the selection. Criteria belong to one result, so they
// show for exactly one selected row; with none or several they are cleared and a new run is not
// offered.
void TFicheResultatCalcul::GrilleResultatsSurSelection()
{
    const std::vector<uint32_t> numeros = NumerosSelectionnes();
    const TTableResultats& table = TableResultats(ContextePlacement());
    if (numeros.size() == 1) {
        const TValeursResultat& v = table.Ligne(table.RangDe(numeros[0])).Valeurs;
        for (size_t i = 0; i < FValeurs.size(); ++i) {
            FValeurs[i]->setText(QString::number(v[frc::Criteres[i].Index]));
            FValeurs[i]->setVisible(i != 3);
        }
        const bool meme = MemeBase();
        // Criteria can be run again only on the base they came from. With another base the figures
        // still show, the base names turn red and the button stays disabled.
        ColorerLibellesBase(!meme);
        FLancerCalcul->setEnabled(meme);
    } else {
        ReinitialiserLabelCriteres();
        FLancerCalcul->setEnabled(false);
    }
    if (!numeros.empty())
        FGrille->LibelleSelection().SetCaption(QString::number(numeros.size()));
    Element("Sauvegarderlaselection1")->setEnabled(!numeros.empty());
}

// Bit 2 means that the first sort column changed and bit 4 the second, so 6 means both. A key
// whose bit is not set keeps its current value.
void TFicheResultatCalcul::GrilleResultatsSurTrierColonnes(uint32_t drapeaux)
{
    TEtatResultatsCalcul& etat = TableResultats(ContextePlacement()).Etat;
    int32_t cle1 = etat.PremiereCle, cle2 = etat.SecondeCle;
    // An unknown column name gives a negative number, which becomes criterion 0 here.
    if (drapeaux & 2)
        cle1 = std::max(0, NumeroCritereResultat(FGrille->ColonneDeTri(1)));
    if (drapeaux & 4)
        cle2 = std::max(0, NumeroCritereResultat(FGrille->ColonneDeTri(2)));
    // The rows selected stay selected where the sort puts them.
    const std::vector<uint32_t> numeros = NumerosSelectionnes();
    // The selection must be read before this call: it consists of grid rows, and after the sort
    // the same rows hold other results.
    TableResultats(ContextePlacement()).Retrier(drapeaux, cle1, cle2);
    FGrille->ViderSelection();
    // RangDe counts from zero and grid rows from one under the title, so a result now at rank 4 is
    // selected as row 5.
    for (uint32_t n : numeros)
        FGrille->SelectionnerLigne(uint32_t(TableResultats(ContextePlacement()).RangDe(n) + 1));
    AjusterLignes();
}

// ---- the menu ----

std::string TFicheResultatCalcul::ChoisirFichier(bool sauvegarde)
{
    // The dialog opens in the folder of the current base.
    const std::string dossier = fs::path(NomBaseCourante()).parent_path().string();
    const QString filtre = sauvegarde ? QStringLiteral("Fichier résultat (Res) (*.Res *.RES *.res)")
                                      : QStringLiteral("Fichier résultat (Res) (*.Res *.RES *.res);;"
                                                       "Fichier résultat (Old) (*.Old *.OLD *.old)");
    const QString choisi =
        sauvegarde ? QFileDialog::getSaveFileName(this, TexteTraduit("FicrescaSauvegarder"),
                                                  QString::fromStdString(dossier), filtre)
                   : QFileDialog::getOpenFileName(this, TexteTraduit("FicrescaCharger"),
                                                  QString::fromStdString(dossier), filtre);
    // Qt returns an empty string when the dialog is cancelled; the methods that receive it take an
    // empty path as nothing to do.
    return choisi.toStdString();
}

void TFicheResultatCalcul::ChargerFichier(const fs::path& fichier)
{
    // Pending changes are settled before the new file is read, while the table still holds the
    // rows the question is about.
    FermerFichierResultats();
    if (fichier.empty())
        return;
    // Selected rows refer to the old table, so they are cleared before it is replaced.
    FGrille->ViderSelection();
    const bool lu = OuvrirFichierResultats(ContextePlacement(), fichier);
    const QString prefixe = QString::fromStdString(ContextePlacement().Fenetres.Resultats.PrefixeBaseOrigine);
    if (lu) {
        FNomFicRes->setText(QString::fromStdString(fichier.filename().string()));
        FLabelBase->setText(prefixe + QString::fromStdString(TableResultats(ContextePlacement()).CheminBase));
    } else {
        FNomFicRes->clear();
        FLabelBase->setText(prefixe);
    }
    // After a failed read the window falls back to its state without a file: no name, and the
    // saving, editing and printing menus disabled.
    ActiverMenus(lu);
    FLancerCalcul->setEnabled(false);
    AjusterLignes();
    AfficherNombre();
    ColorerLibellesBase(false);
    ReinitialiserLabelCriteres();
}

void TFicheResultatCalcul::Sauvegarder()
{
    EcrireFichierResultats(ContextePlacement());
}

void TFicheResultatCalcul::SauvegarderSous(const fs::path& fichier)
{
    if (fichier.empty())
        return;
    // EcrireFichierResultats receives the context alone and finds its target in the current file's
    // path, so the path is set before the call.
    FichierResultatsCourant(ContextePlacement()).Chemin = fichier;
    FichierResultatsCourant(ContextePlacement()).Charge = true;
    if (EcrireFichierResultats(ContextePlacement()))
        FNomFicRes->setText(QString::fromStdString(fichier.filename().string()));
    FGrille->ViderSelection();
    ReinitialiserLabelCriteres();
    FLancerCalcul->setEnabled(false);
    Element("Sauvegarderlaselection1")->setEnabled(false);
    AfficherNombre();
}

void TFicheResultatCalcul::SauvegarderSelection(const fs::path& fichier)
{
    const std::vector<uint32_t> numeros = NumerosSelectionnes();
    if (numeros.empty()) {
        frc::Informer("FicrescaPasDeSelection");
        return;
    }
    if (fichier.empty())
        return;
    // The writer takes its target from the shared path, as in SauvegarderSous. The old path is
    // kept so that a failed write leaves the current file as it was.
    const fs::path ancien = FichierResultatsCourant(ContextePlacement()).Chemin;
    FichierResultatsCourant(ContextePlacement()).Chemin = fichier;
    if (!EcrireSelectionResultats(ContextePlacement(), numeros)) {
        FichierResultatsCourant(ContextePlacement()).Chemin = ancien;
        return;
    }
    FichierResultatsCourant(ContextePlacement()).Charge = true;
    FNomFicRes->setText(QString::fromStdString(fichier.filename().string()));
    // This must come before ViderSelection, because it reads the grid's selection to know which
    // rows to keep.
    SupprimerLignesNonSelectionnees();
    FGrille->ViderSelection();
    ReinitialiserLabelCriteres();
    FLancerCalcul->setEnabled(false);
    Element("Sauvegarderlaselection1")->setEnabled(false);
    AfficherNombre();
}

// The numbers are read from the grid before the deletion; the selection is then cleared, since its
// rows no longer stand for the same results, and the grid is resized last.
void TFicheResultatCalcul::SupprimerSelection()
{
    if (frc::Demander("WinResulVoulezVousSupprimerSelection") == ResultatMessage::Oui) {
        TableResultats(ContextePlacement()).Supprimer(NumerosSelectionnes());
        FGrille->ViderSelection();
        AjusterLignes();
    }
    FichierResultatsCourant(ContextePlacement()).Modifie = true;
    ReinitialiserLabelCriteres();
    // After a refusal the selection is still there, so this call shows again the criteria blanked
    // on the line above.
    GrilleResultatsSurSelection();
    AfficherNombre();
}

void TFicheResultatCalcul::SupprimerLignesNonSelectionnees()
{
    if (frc::Demander("WinResulVoulezVousSupprimerLignesnonSelectionnees") == ResultatMessage::Oui) {
        const std::vector<uint32_t> gardes = NumerosSelectionnes();
        // The numbers to remove are collected first and deleted in one call, so the table is not
        // changed while it is being walked. With results 4, 7 and 9 and only 7 selected, 4 and 9
        // go.
        std::vector<uint32_t> partants;
        for (const TResultatCalcul& r : TableResultats(ContextePlacement()).Lignes())
            if (std::find(gardes.begin(), gardes.end(), r.Numero) == gardes.end())
                partants.push_back(r.Numero);
        TableResultats(ContextePlacement()).Supprimer(partants);
        FGrille->ViderSelection();
        AjusterLignes();
    }
    FichierResultatsCourant(ContextePlacement()).Modifie = true;
    GrilleResultatsSurSelection();
    AfficherNombre();
}

void TFicheResultatCalcul::ToutSelectionner()
{
    // Data rows start at 1, under the title. The selection handler is then called once by hand, so
    // that the count and menus follow.
    for (size_t i = 1; i <= TableResultats(ContextePlacement()).Nombre(); ++i)
        FGrille->SelectionnerLigne(uint32_t(i));
    FGrille->Liste()->viewport()->update();
    GrilleResultatsSurSelection();
}

void TFicheResultatCalcul::ImprimerFichier()
{
    if (TableResultats(ContextePlacement()).Nombre() == 0) {
        frc::Informer("WinPrLstAucuneDonnee");
        return;
    }
    // Taken in table order, so the print follows the current sort.
    std::vector<uint32_t> numeros;
    for (const TResultatCalcul& r : TableResultats(ContextePlacement()).Lignes())
        numeros.push_back(r.Numero);
    ImprimerFichierResultats(numeros);
}

void TFicheResultatCalcul::ImprimerSelection()
{
    if (FGrille->NombreLignesSelectionnees() == 0) {
        frc::Informer("WinPrLstAucuneDonnee");
        return;
    }
    // In the order of the rows on screen, not of the clicks.
    std::vector<uint32_t> numeros = NumerosSelectionnes();
    const TTableResultats& table = TableResultats(ContextePlacement());
    // If row 5 was clicked before row 2, the numbers arrive in that order; comparing ranks puts
    // row 2 first.
    std::sort(numeros.begin(), numeros.end(),
              [&table](uint32_t a, uint32_t b) { return table.RangDe(a) < table.RangDe(b); });
    ImprimerFichierResultats(numeros);
}

void TFicheResultatCalcul::LancerCalculClick()
{
    const std::vector<uint32_t> numeros = NumerosSelectionnes();
    if (numeros.size() == 1) {
        const TTableResultats& table = TableResultats(ContextePlacement());
        // The criteria are applied before done(0), while the row can still be read from the table.
        AppliquerCriteresResultat(table.Ligne(table.RangDe(numeros[0])).Valeurs);
        ContextePlacement().Fenetres.Resultats.Relancer = true;
        done(0);
        return;
    }
    ContextePlacement().Fenetres.Resultats.Relancer = true;
}

// Answering No clears the modified flag too, so a second call does not ask again. Loading and
// closing both pass through here.
void TFicheResultatCalcul::FermerFichierResultats()
{
    TFichierResultatsCourant& courant = FichierResultatsCourant(ContextePlacement());
    if (courant.Modifie && frc::Demander("FicrescaFichierResModifVVEnregistrer") == ResultatMessage::Oui)
        EcrireFichierResultats(ContextePlacement());
    courant.Charge = false;
    courant.Modifie = false;
}

bool AfficherResultatsCalcul()
{
    // The flag is cleared before the window opens, so that a request left from earlier is not
    // taken for a new one, and again after it is read.
    ContextePlacement().Fenetres.Resultats.Relancer = false;
    {
        // The block destroys the window before the answer is returned, so the caller can open its
        // own dialog without this one behind it.
        auto fiche = std::make_unique<TFicheResultatCalcul>(QApplication::activeWindow());
        fiche->AfficherModal();
    }
    const bool relancer = ContextePlacement().Fenetres.Resultats.Relancer;
    ContextePlacement().Fenetres.Resultats.Relancer = false;
    return relancer;
}
