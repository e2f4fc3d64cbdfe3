/*
 * Shows the forecast services of the chosen classes in a list and edits them in place. The widget
 * holds no rows: ConstruireLignesPreparationService builds them, and LigneDeListe finds one by its
 * data row number, counted from 1. Entrer raises AffichagePreparationServiceActif and builds the
 * rows, and Sortir frees them and lowers the flag. A click on a cell goes through CommandeCellule
 * to the command of its column, which checks the row, works on the services it stands for and ends
 * in Rafraichir. Since Rafraichir rebuilds the rows, a row pointer must not be used after it.
 */
#include "forecast/ui/FicAffPreparationService.h"

#include "forecast/preparation/WinAffPreparationServiceClasse.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/ui/ControlesPrevision.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/WinTrans.h"
#include "courses/ui/FicTrans.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "settings/InfosBase.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_aff_preparation_service {

// The display now in use. A QPointer turns null by itself when the widget it points to is
// destroyed.
QPointer<TFormAffichageVOK> Instance;

constexpr uint8_t GenreClassesFAPS = 3;
// Title rows above the data. A grid row g, counted from 0, is data row g - LignesFixesFAPS + 1:
// with one title row, grid row 1 is data row 1. SaisirDureeLigne applies the reverse, so both must
// change together.
constexpr int32_t LignesFixesFAPS = 1;

// One column: its name, the key of its hint and the key of its title. The name is what links a
// column to its width, text, drawing and command, so renaming one means changing the string
// comparisons throughout. A null title leaves the heading empty.
struct TColonneFAPS {
    const char* Nom;
    const char* Conseil;
    const char* Titre;
};
constexpr TColonneFAPS ColonnesFAPS[] = {
    {"ColActivationService", "FicAffPreparationServiceHintColActivationService", nullptr},
    {"ColMatiereService", "FicAffPreparationServiceHintColMatiereService", "FicServiceClassePRVMatiere"},
    {"ColModaliteService", "FicAffPreparationServiceHintColModaliteService", "FicServiceClassePRVME"},
    {"ColDureeEleve", "FicAffPreparationServiceHintColDureeEleve", "FicServiceClassePRVEI"},
    {"ColDureeClasseEntiere", "FicAffPreparationServiceHintColDureeClasseEntiere", "FicServiceClassePRVClas"},
    {"ColDureeReduite", "FicAffPreparationServiceHintColDureeReduite", "FicServiceClassePRVRed"},
    {"ColDureeDedoublee", "FicAffPreparationServiceHintColDureeDedoublee", "FicServiceClassePRVDdb"},
    {"ColPonderation", "FicAffPreparationServiceHintColPonderation", "FicServiceClassePRVHProf"},
    {"ColNombreCours", "FicAffPreparationServiceHintColNombreCours", "FicServiceClassePRVNbCours"},
    {"ColDureeCours", "FicAffPreparationServiceHintColNombreCours", "FicServiceClassePRVNbCours"},
};

// Each list has seven widths, one for each size step from 1 to 7 that FNiveauTaille can hold.
// Columns without a list of their own, ColDureeEleve and the three durations, go by the last one.
int32_t LargeurColonneFAPS(const std::string& c, uint8_t niveau)
{
    return LargeurParEtape(c, niveau,
                           {{{"ColActivationService"}, {18, 18, 18, 18, 18, 18, 18}},
                            {{"ColMatiereService"}, {80, 90, 110, 120, 170, 190, 200}},
                            {{"ColModaliteService"}, {20, 30, 30, 35, 35, 35, 35}},
                            {{"ColPonderation"}, {20, 30, 40, 40, 55, 55, 55}},
                            {{"ColNombreCours"}, {20, 30, 30, 30, 35, 40, 55}},
                            {{"ColDureeCours"}, {60, 70, 80, 90, 100, 100, 100}}},
                           {20, 30, 40, 55, 55, 55, 55});
}

bool EstDureeFAPS(const std::string& c)
{
    return c == "ColDureeClasseEntiere" || c == "ColDureeReduite" || c == "ColDureeDedoublee";
}

// The subject text of a row, marked when one of the subject's GEP subjects is taught as ETP.
std::string TexteMatiereFAPS(const TLigneServicePreparation& l)
{
    std::string t = TexteMatiereLigne(l);
    bool etp = false;
    const uint8_t oui = 1;
    // The lambda hands the walk the same answer it stores in etp, which is read once the walk is
    // over.
    PourChaqueMatiereGEPDeMatiere(l.Matiere, [&] { return etp = FiltreMatiereGEPETP(&oui); });
    return etp ? t + " " + TraduireCle("FicServiceClassePRVetp") : t;
}

// True at exactly 12 points: a larger application font gets the small sizes too. It decides
// between 11 and 10 points for a band, and between 8 and 7 for a sub-service.
bool GrandePoliceFAPS() { return QGuiApplication::font().pointSize() == 12; }

// The in-place steps of a duration: the hours of a grid day (at most 24) times the steps of an hour.
int32_t DernierPasFAPS()
{
    const double heure = InfosBase().DureeHeure;
    // DureeHeure is an hour as a fraction of the grid day, so its inverse is the number of hours:
    // 0.125 gives 8, and 0.01 gives 100, brought down to 24. Zero or a negative value is never
    // divided by and counts as a day of 24 hours.
    const int32_t heures = heure > 0 ? std::clamp<int32_t>(int32_t(std::lround(1.0 / heure)), 1, 24) : 24;
    // At least one step per hour, so that the product cannot fall to zero. With 8 hours and 4
    // steps per hour, the last step is 32.
    const int32_t pasParHeure = std::max(1, TOutilDuree::NombreDePasDeDuree(TypeDuree{heure > 0 ? heure : 1.0 / 24}));
    return heures * pasParHeure;
}

} // namespace fic_aff_preparation_service
namespace faps = fic_aff_preparation_service;

// Builds the controls and wires the list's events to the methods below. No rows are built here:
// that waits for Entrer, and the panel stays hidden until MettreAJourTitre finds a class to show.
TFichePreparationService::TFichePreparationService(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FichePreparationService"));
    RemplacerInstance(faps::Instance);
    FImageActive = ImageRessource("LigneActive");
    FImageDesactive = ImageRessource("LigneDesactive");
    FImageTrombone = ImageRessource("Trombone");

    CreerPanneau("PanelFondServicesPRV", RetaillagePanneau::Avant, VisibilitePanneau::ParContenu);
    PanelFenetreServicesPRV = PanneauSansBord(FPanneau, "PanelFenetreServicesPRV");
    FTitre = PanneauTitre(PanelFenetreServicesPRV, "PanelTitreServicesPRV");
    BtnMasquer = ControleNomme<TQxFlatBoutonImage>(FTitre, "BtnMasquer");
    TQxFlatBoutonImage::ChargerImageSeule(*BtnMasquer, "BoutonLigneActive", 18);
    BtnMasquer->OnClick = [this](QObject*) { BtnMasquerClick(); };
    BtnMasquer->setToolTip(TexteTraduit(AfficherServicesInactifs ? "FicServiceClassePRVBtnMasquerHint"
                                                                 : "FicServiceClassePRVBtnMasquerHint2"));

    ListeServicesPRV = ListePrevision(PanelFenetreServicesPRV, "ListeServicesPRV",
                                      {.ColonnesFixes = 0, .LignesFixes = faps::LignesFixesFAPS, .HauteurLigne = 18,
                                       .Options = AvecMultiSelec | AvecModification | AvecSuppression,
                                       .Barres = TScrollStyle::ssVertical});
    // Every row may be selected at first; ListeServicesPRVSurSelection then clears a selection
    // that the commands could not work with.
    ListeServicesPRV->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    ListeServicesPRV->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    // Deletion from the list is allowed for a single selected sub-service, never for a parent
    // service, in step with the state MettreAJourBoutons gives BtnSupprimer.
    ListeServicesPRV->SurRequeteSuppression = [this](QObject*, TListCoord) {
        if (cadre::ModeConsultation() || ListeServicesPRV->NombreLignesSelectionnees() != 1)
            return false;
        const TLigneServicePreparation* r = LigneDeListe(int32_t(ListeServicesPRV->LigneSelectionnee(1)));
        return r != nullptr && !r->EstPere;
    };
    ListeServicesPRV->SurSuppression = [this](QObject*) { BtnSupprimerClick(); };
    ListeServicesPRV->SurSelection = [this](QObject*) { ListeServicesPRVSurSelection(); };
    ListeServicesPRV->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) {
        return nom == "ColMatiereService";
    };
    // The hint gives the whole subject text, which the cell may cut short with an ellipsis. A band
    // or a missing row gives an empty hint.
    ListeServicesPRV->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = ListeServicesPRV->Liste()->NomColonneVisible(int32_t(colonne));
        const TLigneServicePreparation* r = LigneDeListe(int32_t(ligne));
        return nom == "ColMatiereService" && r != nullptr && !r->EstBande() ? faps::TexteMatiereFAPS(*r) : std::string();
    };
    ListeServicesPRV->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        if (ListeServicesPRV->NombreLignesSelectionnees() != 1)
            return std::string();
        const TLigneServicePreparation* r = LigneDeListe(int32_t(ListeServicesPRV->LigneSelectionnee(1)));
        return r != nullptr ? faps::TexteMatiereFAPS(*r) : std::string();
    };
    ListeServicesPRV->SetNombreTris(1);
    ListeServicesPRV->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        ColonneTriPreparationService = ListeServicesPRV->ColonneDeTri(1);
        // The keys must be computed before the refresh: Actualiser(0) does not rebuild the rows,
        // so nothing else would take the new sort column into account.
        CalculerClesTriPreparation(ColonneTriPreparationService);
        Actualiser(0);
    };

    PanelBouton = PanneauSansBord(FPanneau, "PanelBouton");
    BtnCreer = BoutonPrevision(PanelBouton, "BtnCreer", TexteTraduit("FicServiceClassePRVCreerSousService"),
                               [this] { BtnCreerClick(); });
    BtnSupprimer = BoutonPrevision(PanelBouton, "BtnSupprimer", TexteTraduit("FicServiceClassePRVSupprimerSousService"),
                                   [this] { BtnSupprimerClick(); });
    // Its caption and nothing more: the command does nothing.
    BtnDedoubler = BoutonPrevision(PanelBouton, "BtnDedoubler", TexteTraduit("FicServiceClassePRVDedoublerUnService"));
    BtnDedoubler->hide();

    // The columns come before the sort column, which is one of them. Their first widths follow the
    // initial FNiveauTaille, 4, until GetTailleNecessaire or Placer sets another.
    DefinirColonnes();
    ListeServicesPRV->AffecterColonneDeTri(1, ColonneTriPreparationService);
    FPanneau->hide();
    MettreAJourBoutons();
}

TFichePreparationService::~TFichePreparationService()
{
    // A newer display may already have taken the place of this one, so the pointer is cleared only
    // if it still designates the object being destroyed.
    if (faps::Instance == this)
        faps::Instance = nullptr;
}

// ---- Display operations -----------------------------------------------------------------------------------

void TFichePreparationService::Entrer()
{
    AffichagePreparationServiceActif = true;
    // MettreAJourTitre starts from the current caption and keeps it when no case of its own
    // applies, so the neutral title is put back before the refresh.
    FTitre->SetCaption(QString::fromStdString(TitreAffichage("", 0, "")));
    Actualiser(1);
}

// Frees the shared rows; pointers obtained from LigneDeListe are no longer valid after this.
// Entrer builds the rows again.
void TFichePreparationService::Sortir()
{
    LibererLignesPreparationService();
    AffichagePreparationServiceActif = false;
}

// Any value but 0 rebuilds the rows from the records; 0 shows the present rows again, as after a
// change of sort. Both ways clear the selection, so a caller that wants a row selected must do it
// afterwards, as Rafraichir does.
void TFichePreparationService::Actualiser(int32_t reconstruire)
{
    const std::vector<uint32_t> classes = ClassesChoisies();
    FClassesChoisies = uint32_t(classes.size());
    ListeServicesPRV->ViderSelection();
    // Hidden first, then shown again by MettreAJourTitre if there is a class to show.
    // VisibleEnEntrant reads this state, so the title must be updated before anyone asks it.
    FPanneau->hide();
    if (reconstruire != 0)
        ConstruireLignesPreparationService(classes, AfficherServicesInactifs, ColonneTriPreparationService);
    MettreAJourTitre(FClassesChoisies);
    // The row count is read after the rebuild, otherwise the list would keep the length of the
    // former rows.
    ListeServicesPRV->InitialiserLignes(int32_t(NombreLignesPreparationAffichees()), 2, 0);
    ListeServicesPRV->Liste()->Invalidate();
    MettreAJourBoutons();
    Disposer();
}

// Chooses the title from the number n of chosen classes and shows the panel when there is
// something to display. The first chosen class serves as reference: it must still exist in the
// table, and its level names a group of several classes.
void TFichePreparationService::MettreAJourTitre(uint32_t n)
{
    std::string titre = FTitre->Caption().toStdString();
    const uint32_t classe = n > 0 ? ClassesChoisies().front() : 0;
    if (classe != 0 && cadre::Chercher(TableClasse, classe)) {
        const std::string nom = NomClasse(classe);
        if (n == 1 && !nom.empty()) {
            titre = TitreAffichage(nom + " (" + TexteMEFsClasse(classe) + ")", 1, "");
            FPanneau->show();
        } else if (n > 1) {
            const uint32_t niveau = NiveauClasse(classe);
            uint32_t m = 0;
            // Counts the named classes of the level. With 3 chosen and 5 in the level, the title
            // gives the number 3 and the level; with 5 chosen out of 5, it names the level alone.
            for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 0))
                if (!NomClasse(c).empty() && NiveauClasse(c) == niveau)
                    ++m;
            if (n != m)
                titre = TitreAffichage("", int32_t(n),
                                       niveau != 0 ? TraduireCle("FicPreparationListeClassesNiveau") + " " + LibelleNiveau(niveau)
                                                   : TraduireCle("FicPreparationListeClassesSansNiveau"));
            else if (niveau != 0)
                titre = TitreAffichage(TraduireCle("FicPreparationListeClasseNiveau") + " " + LibelleNiveau(niveau), 1, "");
            FPanneau->show();
        }
    } else {
        // No class shown (none chosen, or the chosen one gone): the display's own title, no class's left over.
        titre = TitreAffichage("", 0, "");
    }
    // Room for the show/hide button.
    if (!titre.empty() && titre.rfind("      ", 0) != 0)
        titre = "      " + titre;
    FTitre->SetCaption(QString::fromStdString(titre));
}

bool TFichePreparationService::VisibleEnEntrant() { return !FPanneau->isHidden(); }

// Only lowers the width proposed by the caller and leaves the height as it is. At step 4 a
// proposal of 800 becomes 580, while one of 500 stays 500.
void TFichePreparationService::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t largeurs[] = {380, 465, 460, 580, 647, 710, 900};
    // The bounds 1 to 7 are what make largeurs[FNiveauTaille - 1] and the seven widths of each
    // column valid to read.
    FNiveauTaille = std::clamp<uint8_t>(tailles.EtapeLargeur, 1, 7);
    QFont f = ListeServicesPRV->Liste()->font();
    if (tailles.TaillePolice > 0)
        f.setPointSize(tailles.TaillePolice);
    ListeServicesPRV->Liste()->setFont(f);
    DimensionnerColonnes();
    largeur = std::min(largeur, largeurs[FNiveauTaille - 1]);
}

// The step given here may differ from the one in GetTailleNecessaire, so the columns are sized
// again. This comes before the base class places the display, because Disposer derives the
// window's width from the list's columns.
void TFichePreparationService::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    FNiveauTaille = std::clamp<uint8_t>(tailles.EtapeLargeur, 1, 7);
    DimensionnerColonnes();
    TFicheAffichagePrevision::Placer(tailles, rectangle);
}

// ---- Columns and layout -----------------------------------------------------------------------------------

void TFichePreparationService::DefinirColonnes()
{
    // Starts from no columns, so that calling this again does not double them.
    ListeServicesPRV->SupprimerColonnes();
    for (const faps::TColonneFAPS& c : faps::ColonnesFAPS) {
        const std::string nom = c.Nom;
        // The lambdas run long after the loop is over, so each keeps its own copy of the column
        // name; a reference to nom would be left dangling.
        ListeServicesPRV->AjouterColonne(
            nom, faps::LargeurColonneFAPS(nom, FNiveauTaille),
            [this, nom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerTitre(nom, l, rect); },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, l, ligne, rect, etat);
            },
            [this, nom](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                // Editing does not go on in the list itself: the command of the column takes over,
                // with the grid row turned into a data row.
                continuer = false;
                CommandeCellule(nom, ligne - faps::LignesFixesFAPS + 1);
            },
            TraduireCle(c.Conseil));
    }
    // Joins the headings of the two course columns; DessinerTitre relies on this to draw one title
    // across both.
    ListeServicesPRV->Liste()->AffecterFusion("ColNombreCours", 0, 1);
    ListeServicesPRV->Liste()->AffecterFusion("ColDureeCours", 0, 1);
}

// Changes widths only and keeps the columns, their callbacks and the sort, unlike DefinirColonnes.
void TFichePreparationService::DimensionnerColonnes()
{
    for (const faps::TColonneFAPS& c : faps::ColonnesFAPS)
        ListeServicesPRV->AffecterLargeurColonneNommee(c.Nom, faps::LargeurColonneFAPS(c.Nom, FNiveauTaille));
}

// Fits the window to the list's own width and keeps 35 pixels for the buttons. In a panel of 600
// by 400 with a list needing 500, the window is 504 by 365 and each button is 251 wide, the second
// starting at 252. The zero bounds cover a panel that is still too small.
void TFichePreparationService::Disposer()
{
    const int32_t largeurFond = FPanneau->width();
    const int32_t hauteur = std::max(0, FPanneau->height() - 35);
    const int32_t largeur = std::min(largeurFond, ListeServicesPRV->LargeurNecessaire() + 4);
    DisposerFenetreListe(PanelFenetreServicesPRV, FTitre, BtnMasquer, ListeServicesPRV, 0, 2,
                         std::max(0, largeur), hauteur);
    PanelBouton->setGeometry(0, 2 + hauteur, std::max(0, largeur), 35);
    const int32_t demi = std::max(0, largeur / 2 - 1);
    BtnCreer->setGeometry(1, 4, demi, 25);
    BtnSupprimer->setGeometry(1 + demi, 4, demi, 25);
}

// ---- Rows and texts ---------------------------------------------------------------------------------------

std::vector<uint32_t> TFichePreparationService::ClassesChoisies()
{
    std::vector<uint32_t> classes;
    const TListeCardinaux& selection = InfosGenre(faps::GenreClassesFAPS).Selection;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        // The high 16 bits mark a part of a class: 0x00010005 is passed over, while 0x00000005
        // gives class 5. A code of zero is dropped too.
        const uint32_t code = selection.Elements[i];
        // Parts of classes are not classes of their own here.
        if ((code >> 16) == 0 && code != 0)
            classes.push_back(code & 0xFFFF);
    }
    return classes;
}

// The test for 1 comes before the subtraction: row 0 would otherwise turn into a huge unsigned
// index. The row belongs to the shared list, so the pointer lasts only until the next rebuild or
// Sortir.
const TLigneServicePreparation* TFichePreparationService::LigneDeListe(int32_t ligne)
{
    return ligne >= 1 ? LignePreparationAffichee(size_t(ligne - 1)) : nullptr;
}

// A missing row gives an empty text, and a band gives its own text whatever the column.
// ColActivationService also ends up empty, since it is drawn as an image or a colour.
std::string TFichePreparationService::TexteCellule(const std::string& c, int32_t ligne) const
{
    const TLigneServicePreparation* r = LigneDeListe(ligne);
    if (r == nullptr)
        return {};
    if (r->EstBande())
        return TexteBandeau(*r, FClassesChoisies);
    if (c == "ColMatiereService")
        return faps::TexteMatiereFAPS(*r);
    if (c == "ColModaliteService")
        return TexteModaliteLigne(*r);
    if (c == "ColDureeEleve")
        return TexteDureeEleveLigne(*r);
    if (c == "ColDureeClasseEntiere")
        return TexteDureePreparation(r->DureeClasse);
    if (c == "ColDureeReduite")
        return TexteDureePreparation(r->DureeReduite);
    if (c == "ColDureeDedoublee")
        return TexteDureePreparation(r->DureeDedoublee);
    if (c == "ColPonderation")
        return TextePonderationLigne(*r);
    if (c == "ColNombreCours")
        return TexteNombreCoursLigne(*r);
    if (c == "ColDureeCours")
        return TexteDureesCoursLigne(*r);
    return {};
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void TFichePreparationService::DessinerTitre(const std::string& c, TVokStringList* l, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    const faps::TColonneFAPS* colonne = nullptr;
    for (const faps::TColonneFAPS& x : faps::ColonnesFAPS)
        if (c == x.Nom)
            colonne = &x;
    // The canvas serves all the cells, so pen, brush, font and clipping are put back at the end.
    p->save();
    MettreEnGras(*p);
    p->setPen(QColor(Qt::black));
    QRect zone = rect;
    // The two course columns share one title.
    if (c == "ColNombreCours" || c == "ColDureeCours")
        for (int32_t i = 0; i < l->ColCount(); ++i) {
            // Names are asked for from 1 but rectangles from 0, hence the i + 1 here and the plain
            // i below.
            const std::string n = l->NomColonneVisible(i + 1);
            if (n == "ColNombreCours" || n == "ColDureeCours") {
                const QRect r = l->RectangleCellule(i, 0);
                // A column without width is left out of the union. With columns at 400 (30 wide)
                // and 430 (90 wide), the shared zone runs over 120 pixels from 400.
                if (r.width() > 0)
                    zone = zone.united(QRect(r.left(), rect.top(), r.width(), rect.height()));
            }
        }
    // Each of the two course columns draws the whole title, centred on the shared zone but clipped
    // to its own cell, so the two parts meet to form one text.
    p->setClipRect(rect);
    if (colonne != nullptr && colonne->Titre != nullptr)
        p->drawText(zone.adjusted(2, 0, -2, 0), Qt::AlignCenter, TexteTraduit(colonne->Titre));
    // The text colour is kept before the pen turns white for the outline, because the corner mark
    // is filled with it.
    const QColor encre = p->pen().color();
    if (c == "ColDureeReduite") {
        p->setPen(QColor(Qt::white));
        p->setBrush(encre);
        p->drawRect(QRect(rect.right() - 8, rect.top(), 8, 8));
    } else if (c == "ColDureeDedoublee") {
        p->setPen(QColor(Qt::white));
        p->setBrush(encre);
        const QPoint triangle[] = {{rect.right() - 9, rect.top()}, {rect.right(), rect.top()}, {rect.right(), rect.top() + 9}};
        p->drawPolygon(triangle, 3);
    }
    p->restore();
}

// Handles three cases in turn: a band, the activation column, then an ordinary text cell. The
// first two leave early, and each restores the painter before it does.
void TFichePreparationService::DessinerCellule(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect,
                                               uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    const int32_t donnee = ligne - faps::LignesFixesFAPS + 1;
    const TLigneServicePreparation* r = LigneDeListe(donnee);
    if (p == nullptr || r == nullptr)
        return;
    const bool grand = faps::GrandePoliceFAPS();
    p->save();
    if (r->EstBande()) {
        // One band over all the columns, its text centred on the whole width.
        TJeuxCouleurs jeu;
        TQxSkinListe::JeuCouleursListe(l, jeu);
        int32_t largeur = 0, gauche = 0;
        // The band is as wide as all the columns, with one more pixel for each. Every cell draws
        // the same centred text, clipped to itself, so the slices line up only if each cell
        // computes the same left edge and width.
        for (int32_t i = 0; i < l->ColCount(); ++i) {
            const QRect x = l->RectangleCellule(i, ligne);
            if (i == 0)
                gauche = x.left();
            largeur += l->LargeurColonneGrille(i) + 1;
        }
        p->fillRect(rect, QCouleur(jeu.Couleurs[5]));
        QFont f = p->font();
        f.setBold(true);
        f.setPointSize(grand ? 11 : 10);
        p->setFont(f);
        p->setPen(QColor(Qt::white));
        p->setClipRect(rect);
        p->drawText(QRect(gauche, rect.top(), largeur, rect.height()), Qt::AlignCenter,
                    QString::fromStdString(TexteBandeau(*r, FClassesChoisies)));
        p->restore();
        return;
    }
    const bool selectionnee = (etat & gdSelected) != 0;
    if (!r->EstPere) {
        QFont f = p->font();
        f.setItalic(true);
        f.setPointSize(grand ? 8 : 7);
        p->setFont(f);
    }
    if (c == "ColActivationService") {
        // A parent row shows an image for its state; a sub-service shows only a colour, white when
        // active and the list's background when not.
        if (r->EstPere) {
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
            p->drawImage(rect.topLeft() + QPoint(1, 1), r->Actif ? FImageActive : FImageDesactive);
        } else
            p->fillRect(rect, r->Actif ? QColor(Qt::white) : QCouleur(TQxSkinListe::CouleurFondListe(l)));
        p->restore();
        return;
    }
    // A selected cell keeps the brush and pen the canvas already has; the colours below would hide
    // the selection.
    if (!selectionnee) {
        const bool consultation = cadre::ModeConsultation();
        const QColor niveau = QCouleur(TQxSkinListe::CouleurNiveauListe(l, 1, 2));
        const QColor fond = consultation ? QColor(Qt::white) : QCouleur(TQxSkinListe::CouleurFondListe(l));
        QColor couleur = QColor(Qt::white);
        const bool dernieres = c == "ColPonderation" || c == "ColNombreCours" || c == "ColDureeCours";
        // Among active rows, white marks the cells with a command: the three class durations of a
        // sub-service, and weighting and courses on a sub-service or on a parent without any. An
        // active parent's other cells take the level colour. Changing which rows a command accepts
        // therefore means changing this choice too.
        if (r->EstPere)
            couleur = !r->Actif ? fond : (dernieres && r->NombreDeFils == 0 ? QColor(Qt::white) : niveau);
        else if (c == "ColMatiereService" || c == "ColModaliteService" || c == "ColDureeEleve" || !r->Actif)
            couleur = fond;
        p->setBrush(couleur);
        p->setPen(QColor(Qt::black));
    }
    const std::string texte = TexteCellule(c, donnee);
    QRect zone = rect;
    // An aligned duration gets a paper clip. The fill covers the whole cell and must come before
    // the image, which it would otherwise hide; the text then starts 10 pixels further right.
    if (faps::EstDureeFAPS(c) && r->Aligne && !texte.empty()) {
        p->fillRect(rect, p->brush());
        p->drawImage(QPoint(rect.left() + 1, rect.top()), FImageTrombone);
        zone.setLeft(zone.left() + 10);
    }
    // Texts are on one line and cut with an ellipsis. A lone dash is centred in any column;
    // otherwise the column decides, and figures go to the right.
    uint16_t format = DT_SINGLELINE | DT_END_ELLIPSIS;
    if (texte == "-" || c == "ColModaliteService")
        format |= DT_CENTER;
    else if (c == "ColMatiereService" || c == "ColDureeCours")
        format |= DT_LEFT;
    else
        format |= DT_RIGHT;
    // A shifted zone means the background and the image are already in place, so the text is
    // written through the other helper.
    if (zone != rect)
        EcrireTexteCellule(*p, zone, 2, 2, QString::fromStdString(texte), format);
    else
        DessinerTexteCellule(*p, zone, 2, 2, QString::fromStdString(texte), format);
    p->restore();
}

// ---- Commands ---------------------------------------------------------------------------------------------

void TFichePreparationService::CommandeCellule(const std::string& c, int32_t ligne)
{
    // The commands open choices and a modal window, during which events still run. The flag keeps
    // a second click from starting another command on rows that the first is about to rebuild.
    // Columns not named below have no command.
    if (FEnCommande || cadre::ModeConsultation())
        return;
    FEnCommande = true;
    if (c == "ColActivationService")
        BasculerActivationLigne(ligne);
    else if (c == "ColDureeClasseEntiere")
        SaisirDureeLigne(ligne, GenreDureePrevision::Classe);
    else if (c == "ColDureeReduite")
        SaisirDureeLigne(ligne, GenreDureePrevision::Reduite);
    else if (c == "ColDureeDedoublee")
        SaisirDureeLigne(ligne, GenreDureePrevision::Dedoublee);
    else if (c == "ColPonderation")
        ChoisirPonderationLigne(ligne);
    else if (c == "ColNombreCours" || c == "ColDureeCours")
        TransformerLigneEnCours(ligne);
    FEnCommande = false;
}

// Rebuilds the rows and then selects a row by its number, 0 meaning none. The number is checked
// against the new count, since the list may have become shorter, and the buttons are updated again
// because Actualiser left them set for an empty selection.
void TFichePreparationService::Rafraichir(int32_t ligneASelectionner)
{
    Actualiser(1);
    if (ligneASelectionner >= 1 && ligneASelectionner <= int32_t(NombreLignesPreparationAffichees())) {
        ListeServicesPRV->SelectionnerLigne(uint32_t(ligneASelectionner));
        MettreAJourBoutons();
    }
}

void TFichePreparationService::BasculerActivationLigne(int32_t ligne)
{
    const TLigneServicePreparation* r = LigneDeListe(ligne);
    if (r == nullptr || r->EstBande() || cadre::ModeConsultation())
        return;
    // A row can stand for several services, one for instance in each chosen class. The list and
    // the present state are copied, because r points into rows that will be rebuilt.
    const std::vector<uint32_t> services = r->Services;
    const bool desactive = !r->Actif;
    if (ConfirmerDesactivationServices(services, desactive)) {
        bool change = false;
        for (uint32_t s : services)
            change = BasculerActivationService(s, desactive) || change;
        if (change)
            MarquerBaseModifiee();
    }
    Rafraichir(0);
    MettreAJourBoutons();
}

// Takes a duration for an active sub-service; a parent row is refused. The genre picks both the
// starting value and the cell where the choice opens, and any value other than Classe or Reduite
// is treated as Dedoublee.
void TFichePreparationService::SaisirDureeLigne(int32_t ligne, uint8_t genre)
{
    const TLigneServicePreparation* r = LigneDeListe(ligne);
    if (r == nullptr || r->EstBande() || r->EstPere || !r->Actif || r->Services.empty() || cadre::ModeConsultation())
        return;
    const std::vector<uint32_t> services = r->Services;
    const double actuelle = genre == GenreDureePrevision::Classe     ? r->DureeClasse
                            : genre == GenreDureePrevision::Reduite ? r->DureeReduite
                                                                     : r->DureeDedoublee;
    const char* colonne = genre == GenreDureePrevision::Classe     ? "ColDureeClasseEntiere"
                          : genre == GenreDureePrevision::Reduite ? "ColDureeReduite"
                                                                   : "ColDureeDedoublee";
    TVokStringList* l = ListeServicesPRV->Liste();
    const int32_t position = ListeServicesPRV->PositionColonneNommee(colonne);
    // The column position counts from 1 and the rectangle from 0. A position of 0 is held at the
    // first column rather than giving -1.
    const QRect cellule = l->RectangleCellule(std::max(0, position - 1), ligne + faps::LignesFixesFAPS - 1);
    // The choice is placed in screen coordinates, from the bottom left corner of the cell.
    const QRect ecran(l->viewport()->mapToGlobal(cellule.bottomLeft()), cellule.size());
    const int32_t pas = TSaisie::ChoisirDuree(TexteTraduit("FicCoursDuree"), 1, false, nullptr, {}, ecran, -1,
                                              TOutilDuree::NombreDePasDeDuree(TypeDuree{actuelle}),
                                              faps::DernierPasFAPS());
    // A negative result means nothing was chosen and changes nothing; 0 is a real choice, a
    // duration of zero.
    if (pas < 0)
        return;
    AffecterDureeServicesPreparation(services, genre, TOutilDuree::DureeDeNombreDePas(pas).Valeur);
    Rafraichir(ligne);
}

// A parent that has sub-services is refused, as is an inactive row; a parent without any is
// accepted.
void TFichePreparationService::ChoisirPonderationLigne(int32_t ligne)
{
    const TLigneServicePreparation* r = LigneDeListe(ligne);
    if (r == nullptr || r->EstBande() || !r->Actif || (r->EstPere && r->NombreDeFils > 0) || cadre::ModeConsultation())
        return;
    const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
    const QRect zone(ListeServicesPRV->mapToGlobal(QPoint(0, 0)), ListeServicesPRV->size());
    // Goes in with the row's present weighting and comes back with the one chosen. An absent hook,
    // a refusal or a result of 0 leaves the services as they are.
    uint32_t ponderation = r->Ponderation;
    if (!choisir || !choisir(ponderation, {zone.x(), zone.y(), zone.width(), zone.height()}) || ponderation == 0)
        return;
    const std::vector<uint32_t> services = r->Services;
    AffecterPonderationServicesPreparation(services, ponderation);
    Rafraichir(ligne);
}

// Opens the window that cuts hours into courses, with the row's first service as the model, then
// spreads the result over all the services of the row. The state is checked on the service's
// record, not on the row: a deactivated service, or a parent with sub-services, is refused.
void TFichePreparationService::TransformerLigneEnCours(int32_t ligne)
{
    const TLigneServicePreparation* r = LigneDeListe(ligne);
    if (r == nullptr || r->Services.empty() || cadre::ModeConsultation())
        return;
    const uint32_t premier = r->Services.front();
    if (!ServicePrevisionnelExiste(premier))
        return;
    const TServicePrevisionnel s = LireServicePrevisionnel(premier);
    if (s.Desactive != 0 || (s.EstPere != 0 && s.NombreDeFils > 0))
        return;
    const std::vector<uint32_t> services = r->Services;
    // Fortnight steps, as the window counts.
    auto pas = [](double d) { return uint32_t(std::max(0, TOutilDuree::NombreDePasDeDuree(TypeDuree{d})) * 2); };
    const TServiceTransformation service{pas(s.DureeClasse), pas(s.DureeDedoublee), pas(s.DureeReduite)};
    // The transformation lines are shared, so they are saved before the service's own lines
    // replace them. The restore must wait until TypesDepuisLignes has read the table, and every
    // path from here on must reach it.
    SauverLignesTransformation();
    std::vector<size_t> dedoublees;
    ChargerLignesDepuisService(TypesCoursDuService(premier), dedoublees);
    int32_t resultat = 0;
    std::vector<size_t> choisies;
    {
        // The window gets the address of service, which therefore has to outlive it. The block
        // closes the window before the records are changed, so its result and its split lines are
        // copied out first.
        std::unique_ptr<TFicheTransformerCours> fiche = CreerFicheHabillee<TFicheTransformerCours>(&service);
        fiche->AffecterDedoublees(dedoublees);
        resultat = fiche->AfficherModal();
        choisies = fiche->Dedoublees();
    }
    TTypesCoursPrevisionnels types{};
    // Each step runs only if the one before succeeded: window accepted, types drawn from the
    // lines, types spread over the services. The database is marked modified only after all three.
    if (resultat == 1 && TypesDepuisLignes(TableTransformation(), choisies, types) &&
        RepercuterTransformationSurServices(services, types))
        MarquerBaseModifiee();
    RestaurerLignesTransformation();
    Rafraichir(ligne);
}

// Works from the first selected row and selects the same row number again, so that several
// sub-services can be made in a row.
void TFichePreparationService::BtnCreerClick()
{
    if (cadre::ModeConsultation() || ListeServicesPRV->NombreLignesSelectionnees() < 1)
        return;
    const int32_t ligne = int32_t(ListeServicesPRV->LigneSelectionnee(1));
    const TLigneServicePreparation* r = LigneDeListe(ligne);
    if (r == nullptr || r->EstBande())
        return;
    CreerSousServicesPreparation(r->Services);
    Rafraichir(ligne);
    MettreAJourBoutons();
}

// Serves both the button and the list's own deletion. It checks the mode and the selection itself,
// since it is public and can be called without either. No row is selected afterwards, as the
// deleted one is gone.
void TFichePreparationService::BtnSupprimerClick()
{
    if (cadre::ModeConsultation() || ListeServicesPRV->NombreLignesSelectionnees() < 1)
        return;
    const TLigneServicePreparation* r = LigneDeListe(int32_t(ListeServicesPRV->LigneSelectionnee(1)));
    if (r == nullptr || r->EstPere)
        return;
    const std::vector<uint32_t> services = r->Services;
    if (SupprimerSousServicesPreparation(services))
        ListeServicesPRV->ViderSelection();
    Rafraichir(0);
}

// The flag is an input of ConstruireLignesPreparationService, so switching it takes a full
// rebuild, not a mere redraw. The tooltip is chosen as in the constructor; keep the two alike.
void TFichePreparationService::BtnMasquerClick()
{
    AfficherServicesInactifs = !AfficherServicesInactifs;
    BtnMasquer->setToolTip(TexteTraduit(AfficherServicesInactifs ? "FicServiceClassePRVBtnMasquerHint"
                                                                 : "FicServiceClassePRVBtnMasquerHint2"));
    Rafraichir(0);
}

// Keeps a selection only if each row is an active service and, when there are several, none is a
// parent. A parent alone stays, as do two sub-services; a parent with a sub-service clears
// everything, not just the row at fault.
void TFichePreparationService::ListeServicesPRVSurSelection()
{
    const int32_t n = ListeServicesPRV->NombreLignesSelectionnees();
    bool garde = true;
    for (int32_t i = 1; i <= n && garde; ++i) {
        const TLigneServicePreparation* r = LigneDeListe(int32_t(ListeServicesPRV->LigneSelectionnee(i)));
        garde = r != nullptr && !r->EstBande() && r->Actif && (n == 1 || !r->EstPere);
    }
    if (!garde)
        ListeServicesPRV->ViderSelection();
    MettreAJourBoutons();
}

// Both buttons need exactly one selected row outside consultation mode: creation wants an active
// parent, deletion a sub-service. A band, several rows or none disable both.
void TFichePreparationService::MettreAJourBoutons()
{
    bool creer = false, supprimer = false;
    if (!cadre::ModeConsultation() && ListeServicesPRV->NombreLignesSelectionnees() == 1)
        if (const TLigneServicePreparation* r = LigneDeListe(int32_t(ListeServicesPRV->LigneSelectionnee(1)));
            r != nullptr && !r->EstBande()) {
            creer = r->EstPere && r->Actif;
            supprimer = !r->EstPere;
        }
    BtnCreer->setEnabled(creer);
    BtnSupprimer->setEnabled(supprimer);
}

void InscrireFichePreparationService(std::function<bool()>& etatMenus)
{
    VOK_UNITE_INSCRITE();
    // The flag is read at each call, not captured, so the menus and the class lists follow Entrer
    // and Sortir even while no display exists. The display itself is built only when the
    // registered function is called.
    etatMenus = [] { return AffichagePreparationServiceActif; };
    CrochetsDeLaListeClasses().PreparationServicesAffichee = [] { return AffichagePreparationServiceActif; };
    InscrireClasseAffichage("TFichePreparationService", [] { return std::make_unique<TFichePreparationService>(); });
}
