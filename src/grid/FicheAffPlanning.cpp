/*
 * Shows the timetable of several resources in one grid that has two layouts: list mode puts the
 * resources in columns over the places of a single day, chosen mode puts the user's chosen
 * resources in rows over a range of days. Entrer picks the mode from the shell's display genre and
 * hands over to Actualiser, which refills FContenu before rebuilding the layout that reads it.
 * Both layouts reuse the same grid, so each build sets again the options the other one changed.
 * The day, the day range and the chosen resources live outside the form, and the shell is reached
 * through hooks tested before use. The free functions at the end go through the instance pointer
 * and two flags kept in step with Entrer and Sortir.
 */
#include "grid/CommandesGrille.h"
#include "model/courses/LectureCours.h"
#include "grid/FicheAffPlanning.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheConfigurerPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// A QPointer goes back to null by itself when the form is destroyed, so the free functions can
// test it at any time.
QPointer<TFormAffichageVOK> InstancePlanning;
// True from Entrer to Sortir; the form can exist without being the current display, so the pointer
// alone does not tell.
bool GPlanningAffiche = false;
// Copy of FModeChoisi for the free functions, true only while the planning is displayed.
bool GPlanningModeChoisi = false;
// Filled by InscrireFicheAffPlanning, and shown while a layout or a day is being prepared.
std::string GTexteAttente;

const CrochetsFenetreGrilleZoom& ShellPlanning() { return CrochetsDeFenetreGrilleZoom(); }

// The resource genre a list display shows: 2 teachers, 3 classes, 5 groups, 6 rooms.
uint8_t GenreListePlanningDeAffichage(uint8_t genreAffichage)
{
    // Display genres and resource genres are numbered differently: the rooms' display 6 gives
    // resource genre 4. The displays 1 and 7 also fall in the default, which has no effect on
    // their layout since they use chosen mode.
    switch (genreAffichage) {
    case 3:
        return 2;
    case 5:
        return 1;
    case 6:
        return 4;
    default:
        return 0;
    }
}

// Can be 0, so code that divides by it or takes a remainder tests it first.
int32_t PlacesParJourPlanning() { return std::max(InfosBase().NombrePlacesParJour, 0); }
// At least 1, so the grid gets a cell count it can divide an hour into.
int32_t PlacesParHeurePlanning() { return std::max(InfosBase().NombrePlacesParHeure, 1); }

} // namespace

// The static is built at the first call, so the hooks can be set from any unit's start-up whatever
// the order.
CrochetsPlanning& CrochetsDuPlanning()
{
    static CrochetsPlanning c;
    return c;
}

// Gives the smallest cell as width and height, from the mode, the width step and the places per
// hour p. The table row is 0 for p up to 1, 1 for 2, 2 for 4 and 3 for any other value, 3
// included. In list mode with step 1 and p = 2 the result is 19 by 5; in chosen mode with step 3
// and p = 4 it is 8 by 5.
QSize TailleMinimaleCellulePlanning(bool modeChoisi, int32_t classeTaille, int32_t p)
{
    const int32_t i = p <= 1 ? 0 : p == 2 ? 1 : p == 4 ? 2 : 3;
    static constexpr int32_t ListePetite[4][2] = {{38, 10}, {19, 5}, {5, 10}, {5, 8}};
    static constexpr int32_t Liste[4][2] = {{10, 30}, {5, 15}, {5, 8}, {5, 5}};
    static constexpr int32_t ChoisiPetite[4][2] = {{10, 38}, {5, 19}, {2, 5}, {2, 5}};
    static constexpr int32_t Choisi[4][2] = {{30, 10}, {5, 5}, {8, 5}, {5, 5}};
    const auto& t = modeChoisi ? (classeTaille <= 1 ? ChoisiPetite : Choisi) : (classeTaille <= 1 ? ListePetite : Liste);
    return QSize(t[i][0], t[i][1]);
}

// Returns 0 to keep the current weight, 1 for italic, 2 for bold, as DessinerTitreColonne applies
// them. Resources other than rooms are bold. For a room, belonging to a group is tested first, so
// it wins over being a group or having members.
int32_t StyleTitreColonnePlanning(uint8_t genre, uint32_t ressource)
{
    if (genre != 4)
        return 2;
    if (GroupeDeSallesDeSalle(ressource) != 0)
        return 1;
    return SalleGroupeOuAvecMembres(ressource) ? 2 : 0;
}

TFicheAffPlanning::TFicheAffPlanning(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(InstancePlanning);
    PanelPlanning = new TQxSkinPanel(this);
    // The children have no Qt layout: PanelPlanningPreResize places them by hand at each resize
    // and after each change of mode.
    PanelPlanning->OnPreResize = [this](QObject*) { PanelPlanningPreResize(); };
    FControleHeberge = PanelPlanning;
    LblMeilleurePlace = new QLabel(PanelPlanning);
    LblMeilleurePlace->hide();
    TitrePlanning = new TQxSkinPanelTitre(PanelPlanning);
    ListeJoursPlanning = new TQxbsSkinComboBox(TitrePlanning);
    ListeJoursPlanning->resize(120, 17);
    PanelBoutons = new TQxSkinPanel(PanelPlanning);
    PanelBoutons->resize(400, 26);
    PanelBtnGenre = new TQxSkinPanel(PanelBoutons);
    auto bouton = [this](const char* titre, const char* conseil, int32_t largeur) {
        auto* b = new TQxbsSkinButton(PanelBtnGenre);
        b->SetCaption(TexteTraduit(titre));
        b->setToolTip(TexteTraduit(conseil));
        b->resize(largeur, 22);
        return b;
    };
    BtnCours = bouton("FicOccupFicheCours", "FicOccupFiche", 80);
    BtnSalles = bouton("FicOccupSalles", "FicOccupAjouterSalles", 70);
    BtnClasses = bouton("FicOccupClasses", "FicOccupAjouterClasses", 70);
    BtnProfs = bouton("FicOccupProfesseurs", "FicOccupAjouterProfs", 80);
    BtnEnleverSelection = bouton("FicOccupEnlever", "FicOccupEnleverRessourceSelectionnees", 70);
    BtnVider = bouton("FicOccupToutEnlever", "FicOccupViderPlannG", 90);
    BtnCours->OnClick = [this](QObject*) { BtnAjouterRessourceDeCoursClick(); };
    // Each button adds resources of its genre.
    for (auto [b, genre] : {std::pair{BtnSalles, uint8_t(4)}, {BtnClasses, uint8_t(2)}, {BtnProfs, uint8_t(0)}})
        b->OnClick = [this, genre = genre, b = b](QObject*) { BtnAjouterRessource(genre, b); };
    BtnEnleverSelection->OnClick = [this](QObject*) { BtnEnleverSelectionClick(); };
    BtnVider->OnClick = [this](QObject*) { BtnViderClick(); };
    BtnCoursNonPlaces = new TQxbsSkinButton(PanelPlanning);
    BtnCoursNonPlaces->SetCaption(TexteTraduit("FicOccupCoursNonPlaces"));
    BtnCoursNonPlaces->resize(130, 22);
    BtnCoursNonPlaces->OnClick = [this](QObject*) { BtnCoursNonPlacesClick(); };
    // Both buttons start disabled and are enabled by the selection handlers, once there is a
    // resource to act on.
    BtnCoursNonPlaces->setEnabled(false);
    BtnEnleverSelection->setEnabled(false);

    FGrille = new TGrilleZoom(PanelPlanning);
    FGrille->SetLinesColor(clBlack);
    FGrille->SetGrilleBevelWidth(0);
    FGrille->SetCell3D(false);
    FGrille->SetUneSeuleInfo(true);
    FGrille->FixerColonnesSuiventDefilement(true);
    FGrille->SetVisibleCol(12);
    FGrille->SetCellulesParLigne(PlacesParHeurePlanning());
    FGrille->ChangerOrientation(2);
    FGrille->SetEpaisseurTitreColonnes(26);
    FGrille->SetEpaisseurTitreLignes(45);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a known screen the larger size is taken. These are starting values, since each
    // layout sets its own minimum from TailleMinimaleCellulePlanning.
    const int32_t min = ecran != nullptr && ecran->geometry().width() < 800 ? 11 : 15;
    FGrille->SetMinColWidth(min);
    FGrille->SetMinRowHeight(min);
    FGrille->SurRowSelectionChange = [this](QObject*, TCoordonneeGrille) { PlanningRowSelectionChange(); };
    FGrille->SurColSelectionChange = [this](QObject*, TCoordonneeGrille) { PlanningColSelectionChange(); };

    const TypeInfosBase& infos = InfosBase();
    // Closed days get no entry, so an index in this list is a rank among the open days and not a
    // weekday number. If the day of index 2 is closed, the day of index 3 becomes entry 2.
    // JourPlanning holds that rank, and multiplied by the places per day it gives the day's first
    // place.
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[static_cast<size_t>(j)])
            ListeJoursPlanning->addItem(QString::fromStdString(NomJourDeRang(j, true)));
    // The remembered day may exceed the open days of the current base, so it is capped to the last
    // entry; an empty list gives -1, which selects nothing.
    ListeJoursPlanning->setCurrentIndex(std::min(JourPlanning, ListeJoursPlanning->count() - 1));
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // changes the day itself must call ListeJoursPlanningChange as well.
    connect(ListeJoursPlanning, &QComboBox::activated, this, [this](int) { ListeJoursPlanningChange(); });

    TitrePlanning->SetCaption(" " + TexteTraduit("FicOccupPlanning"));
    TitrePlanning->FixerConseilConfiguration(TexteTraduit("FicAffPlanningConfigurer"));
    TitrePlanning->SetBoutonConfiguration(true);
    // The title's button depends on the mode: chosen mode opens the day range dialog, list mode
    // the shell's display choice, after which the blocks are redrawn if the hook returned true.
    TitrePlanning->OnConfigurationClick = [this](QObject*) {
        if (FModeChoisi)
            BtnConfigurerClick();
        else if (ShellPlanning().ChoisirAffichagePlanning && ShellPlanning().ChoisirAffichagePlanning())
            FGrille->RafraichirTousLesBlocs();
    };
}

TFicheAffPlanning::~TFicheAffPlanning()
{
    DesinscrireGrilleOuverte(FGrille);
    // When another form has already taken the instance's place, its flags must survive the
    // destruction of this one.
    if (InstancePlanning == this) {
        InstancePlanning = nullptr;
        GPlanningAffiche = false;
        GPlanningModeChoisi = false;
    }
}

// Without the shell's hook the genre is 0, which leads to list mode with an empty content and
// therefore a hidden grid.
uint8_t TFicheAffPlanning::GenreAffichage() const { return ShellPlanning().GenreAffichage ? ShellPlanning().GenreAffichage() : 0; }

// ---- Entering, leaving, refreshing

void TFicheAffPlanning::Entrer()
{
    // Set before ConstruireModeChoisi, which combines this flag with the mode to compute
    // GPlanningModeChoisi.
    GPlanningAffiche = true;
    // Asks the first refresh after this entry to show the course mask once.
    FRafraichirMasque = true;
    // Entrer may run again without a Sortir, so the grid is registered only when no planning grid
    // is registered yet.
    if (!GrilleOuverteDeGenre(GrilleOuverte::Planning))
        InscrireGrilleOuverte(FGrille, GrilleOuverte::Planning);
    const uint8_t genre = GenreAffichage();
    // The subjects (1) and courses (7) displays have no resource list of their own to put in
    // columns, so they show the chosen resources.
    FModeChoisi = genre == 1 || genre == 7;
    GPlanningModeChoisi = FModeChoisi;
    ConstruireModeListe(GenreListePlanningDeAffichage(genre));
    ConstruireModeChoisi(FModeChoisi);
    // The subjects display dims the courses of the subjects not selected.
    if (genre == 1)
        if (auto* contexte = dynamic_cast<TVokContexteGrille*>(FGrille->Contexte()))
            contexte->FixerFiltre(std::make_unique<TFiltrageCours>());
    Actualiser(0);
}

// Null when the grid's context is of another class or has no filter; the filter is created by
// Entrer for the subjects display.
TFiltrageCours* TFicheAffPlanning::FiltreCours() const
{
    auto* contexte = dynamic_cast<TVokContexteGrille*>(FGrille->Contexte());
    return contexte != nullptr ? contexte->Filtre() : nullptr;
}

void TFicheAffPlanning::Sortir()
{
    // The rows are read again by the next Actualiser, so nothing from this visit is kept for the
    // next one.
    FContenu.clear();
    GPlanningModeChoisi = false;
    GPlanningAffiche = false;
    DesinscrireGrilleOuverte(FGrille);
    if (ShellPlanning().MasquerFicheCours)
        ShellPlanning().MasquerFicheCours();
    // The sheet is no longer driven by a block of this display.
    if (const auto& source = CrochetsDesCommandesGrille().FixerSourceFicheCours)
        source(nullptr);
}

// Brings the grid up to date with the shell: content, layout, displayed weeks, selection or
// subject filter, then the blocks. A nonzero argument in the subjects display means that the rows
// can stay, and only the filter and blocks are worked out again.
void TFicheAffPlanning::Actualiser(int32_t argument)
{
    const uint8_t genre = GenreAffichage();
    // Must come before ConstruireModeListe, which takes its columns from FContenu.
    RemplirContenuListe();
    // Runs before ConstruireModeListe because it sets FModeChoisi, and that flag decides whether
    // the list layout is built or just its genre recorded.
    if (!(FModeChoisi && genre == 1 && argument != 0))
        ConstruireModeChoisi(genre == 1 || genre == 7);
    ConstruireModeListe(GenreListePlanningDeAffichage(genre));
    FGrille->ChangerDomaine(SemainesCourantes());
    if (!FModeChoisi && genre != 1 && genre != 7) {
        // The column of the shell's current resource is selected.
        const TRessourceCourante courante = RessourceCourante();
        // Columns count from 1, and 0 stands for no selection. The loop stops at the first match;
        // when the current resource is not in the list, the column stays at 0 and the selection is
        // cleared.
        int32_t colonne = 0;
        for (size_t i = 0; i < FContenu.size() && colonne == 0; ++i)
            if (FContenu[i].Ressource == courante.Numero && FContenu[i].Genre == courante.Genre)
                colonne = static_cast<int32_t>(i) + 1;
        FGrille->SelectionnerColonne(colonne);
    } else if (genre == 1) {
        if (TFiltrageCours* filtre = FiltreCours()) {
            // Emptied before being refilled from the current selection of subjects, so subjects
            // that were deselected do not stay in the filter.
            filtre->Vider();
            const TListeCardinaux& matieres = InfosGenre(1).Selection;
            for (uint32_t i = 0; i < matieres.Nombre; ++i)
                filtre->Ajouter(matieres.Elements[i]);
        }
    }
    // Comes after the weeks and the filter are set, as the blocks have to be worked out with both.
    FGrille->RecalculerJournees();
    ActualiserBoutonCoursNonPlacesPlanning();
    if (FRafraichirMasque && ShellPlanning().AfficherMasqueCours) {
        // Lowered before the call, so a refresh started by the hook itself does not ask for the
        // mask again. Without the hook the flag stays raised.
        FRafraichirMasque = false;
        ShellPlanning().AfficherMasqueCours();
    }
    if (!(FModeChoisi && genre == 1))
        FGrille->MettreEnPage();
}

void TFicheAffPlanning::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t Matieres[] = {280, 400, 510, 750, 850, 960, 1220};
    static constexpr int32_t Salles[] = {320, 400, 570, 800, 950, 1060, 1200};
    static constexpr int32_t Autres[] = {380, 500, 610, 850, 950, 1060, 1320};
    const uint8_t genre = GenreAffichage();
    if (genre == 7)
        return; // the courses display takes the width the composition offers
    // The width step is brought into 1 to 7 and used as an index from 0 to 6: step 3 asks for 570
    // pixels for the rooms and 510 for the subjects. The height is left to the caller.
    const size_t i = static_cast<size_t>(std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1);
    largeur = genre == 1 ? Matieres[i] : genre == 6 ? Salles[i] : Autres[i];
}

void TFicheAffPlanning::RemplirContenuListe()
{
    FContenu.clear();
    const uint8_t genre = GenreAffichage();
    // Only the teachers, classes, groups and rooms displays fill the list. For any other genre it
    // stays empty, as it does without the hook.
    if ((genre == 2 || genre == 3 || genre == 5 || genre == 6) && CrochetsDuPlanning().ContenuListe)
        CrochetsDuPlanning().ContenuListe(genre, DrapeauxListeSallesPlanning(OptionsSallesPlanning), FContenu);
}

// ---- Layouts

void TFicheAffPlanning::ReglerGrilleCommune()
{
    // Hidden during the rebuild so that half-set rows and columns are not painted. Each layout
    // shows the grid again at its end, if it has at least one resource.
    FGrille->hide();
    FGrille->MasquerSelection();
    FGrille->SetUneSeuleInfo(true);
    FGrille->SetEpaisseurTitreColonnes(26);
}

// Lays the grid out with one column per entry of FContenu and one row per place of the day
// JourPlanning. In chosen mode it records the genre and returns without touching the grid.
void TFicheAffPlanning::ConstruireModeListe(uint8_t genreListe)
{
    FGenreListe = genreListe;
    if (FModeChoisi)
        return;
    ExecuterSousPatience2(GTexteAttente, [&] {
        ReglerGrilleCommune();
        const int32_t p = PlacesParHeurePlanning(), d = PlacesParJourPlanning();
        // An hour is divided along the vertical axis here, with p cells, and along the horizontal
        // one in chosen mode, which is why the two cell counts are swapped between the layouts.
        FGrille->SetCellulesParColonne(1);
        FGrille->SetCellulesParLigne(p);
        FGrille->ChangerOrientation(2);
        const QSize min = TailleMinimaleCellulePlanning(false, Tailles().EtapeLargeur, p);
        FGrille->SetMinColWidth(min.width());
        FGrille->SetMinRowHeight(min.height());
        FGrille->SetPrioriteAffichage(TPrioriteAffichage::paColonnes);
        FGrille->SetHorzCadreAdjust(TCadreAdjust::caCenter);
        FGrille->SetVertCadreAdjust(p == 1 && InfosBase().AvecSequences ? TCadreAdjust::caCenter : TCadreAdjust::caBarre);
        FGrille->SetGrilleOption(TGrilleOption::go_ColSelection);
        FGrille->SetEpaisseurTitreLignes(45);
        FGrille->SetTitreLignesTransparent(true);
        FGrille->SetTitreColonnesTransparent(false);
        FGrille->SetSeparateurTitreColonne(false);
        // List mode draws its column titles in the style of their resource.
        FGrille->OnDrawLabelTitreColonne = [this](QObject*, QPainter& p, QRect& r, int32_t i, bool s, bool& fait) {
            // The grid numbers its titles from 1, while DessinerTitreColonne expects an index into
            // FContenu, from 0.
            DessinerTitreColonne(p, r, i - 1, s, fait);
        };
        // Removes the handler left by chosen mode, whose row titles are resource names and not
        // hours.
        FGrille->OnDrawLabelTitreLigne = nullptr;
        FGrille->SetRowCount(d);
        FGrille->SetVisibleRow(d);
        const int32_t n = static_cast<int32_t>(FContenu.size());
        FGrille->SetColCount(n);
        QStringList titres;
        for (int32_t i = 0; i < n; ++i) {
            const TLigneListePlanning& l = FContenu[static_cast<size_t>(i)];
            FGrille->FixerTypeJournee(i, GenreVersTypeGrille(l.Genre));
            FGrille->FixerRessourceJournee(i, l.Ressource);
            // The value is the first place of the day shown: day 2 with 8 places per day gives 16.
            // All columns start at the same place and differ by their resource.
            FGrille->ChangerValeurJournee(i, static_cast<uint32_t>(JourPlanning * d));
            std::string nom;
            // A part of a class gets its name from NomPartie and is put in angle brackets, which
            // tells it from a class in the titles.
            if (l.Genre == 3) {
                nom = '<';
                nom += NomPartie(l.Ressource, 0);
                nom += '>';
            } else
                NomRessource(l.Genre, l.Ressource, 3, nom, 0);
            titres << QString::fromStdString(nom);
        }
        FGrille->SetTitreColonnes(titres);
        // Up to 5 resources share the width of 6 columns; beyond that one column is shown per 60
        // pixels, and the rest is reached by scrolling. PanelPlanningPreResize sets this again
        // from the panel's width.
        FGrille->SetVisibleCol(n <= 5 ? 6 : std::min(n, FGrille->width() / 60));
        RemplirTitresLignes(*FGrille, d, 0);
        // Index 0 clears the selection, since a former row or column number no longer means the
        // same resource.
        FGrille->SelectionnerLigne(0);
        FGrille->SelectionnerColonne(0);
        FGrille->setVisible(n > 0);
    });
    TitrePlanning->SetCaption(QString::fromStdString(TexteTitre()));
    ListeJoursPlanning->setVisible(true);
    PanelBoutons->setVisible(false);
    PanelPlanningPreResize();
}

// Sets the mode and, when it is on, lays out one row per chosen resource with the days side by
// side. When it is off, the grid is left to ConstruireModeListe and only the flags, the day list
// and the buttons follow.
void TFicheAffPlanning::ConstruireModeChoisi(bool actif)
{
    FModeChoisi = actif;
    GPlanningModeChoisi = actif && GPlanningAffiche;
    if (actif) {
        ExecuterSousPatience2(GTexteAttente, [&] {
            ReglerGrilleCommune();
            const int32_t p = PlacesParHeurePlanning(), d = PlacesParJourPlanning();
            FGrille->SetSeparateurTitreColonne(true);
            FGrille->OnDrawLabelTitreColonne = nullptr;
            FGrille->OnDrawLabelTitreLigne = [this](QObject*, QPainter& p, QRect& r, int32_t i, bool s, bool& fait) {
                DessinerTitreLigne(p, r, i, s, fait);
            };
            FGrille->SetCellulesParLigne(1);
            FGrille->SetCellulesParColonne(p);
            FGrille->ChangerOrientation(1);
            const QSize min = TailleMinimaleCellulePlanning(true, Tailles().EtapeLargeur, p);
            FGrille->SetMinColWidth(min.width());
            FGrille->SetMinRowHeight(min.height());
            // Both ends of the range are shown: days 1 to 3 make 3 days, and with 8 places per day
            // 24 columns. An inverted range still gives one day.
            const int32_t jours = std::max(DernierJourPlanning - PremierJourPlanning + 1, 1);
            const std::vector<TRessourcePlanning> lignes = RessourcesPlanning();
            const int32_t n = static_cast<int32_t>(lignes.size());
            FGrille->SetColCount(jours * d);
            FGrille->SetRowCount(n);
            // Counted in whole days, so a window of 2 days over a range of 5 shows 2 * d columns
            // and scrolls through the others.
            FGrille->SetVisibleCol(std::min(jours, NombreJoursVisibles) * d);
            FGrille->SetVisibleRow(n <= 11 ? 12 : std::min(n, FGrille->height() / 25));
            FGrille->SetPrioriteAffichage(TPrioriteAffichage::paLignes);
            FGrille->SetHorzCadreAdjust(TCadreAdjust::caBarre);
            FGrille->SetVertCadreAdjust(TCadreAdjust::caCenter);
            FGrille->SetGrilleOption(TGrilleOption::go_RowSelection);
            FGrille->SetEpaisseurTitreLignes(100);
            FGrille->SetTitreLignesTransparent(false);
            FGrille->SetTitreColonnesTransparent(true);
            // The day's name on the middle place of each day.
            QStringList colonnes;
            // Other columns get an empty title. With 8 places per day, column 12 is place 4 of the
            // second day shown and carries that day's name.
            for (int32_t c = 0; c < jours * d; ++c)
                colonnes << (d > 0 && c % d == d / 2 ? QString::fromStdString(NomJourOuvreDeRang(PremierJourPlanning + c / d))
                                                     : QString());
            FGrille->SetTitreColonnes(colonnes);
            QStringList titres;
            for (int32_t i = 0; i < n; ++i) {
                // Row i of the grid is entry i of RessourcesPlanning. The handlers rely on this to
                // find the resource of a selected row, so a change to that list must be followed
                // by a new build.
                const TRessourcePlanning& r = lignes[static_cast<size_t>(i)];
                FGrille->FixerTypeJournee(i, GenreVersTypeGrille(r.GenreChoisi));
                FGrille->FixerRessourceJournee(i, r.RessourceChoisie);
                // Each row starts at the first place of the first day shown, and the columns run
                // on from there across the following days.
                FGrille->ChangerValeurJournee(i, static_cast<uint32_t>(PremierJourPlanning * d));
                std::string nom;
                NomRessource(r.GenreChoisi, r.RessourceChoisie, 3, nom, 2);
                titres << QString::fromStdString(nom);
            }
            FGrille->SetTitreLignes(titres);
            FGrille->SelectionnerLigne(0);
            FGrille->SelectionnerColonne(0);
            FGrille->setVisible(n > 0);
        });
        TitrePlanning->SetCaption(QString::fromStdString(TexteTitre()));
    }
    ListeJoursPlanning->setVisible(!FModeChoisi);
    PanelBoutons->setVisible(FModeChoisi);
    // The build has cleared the selection, so there is no row to remove.
    BtnEnleverSelection->setEnabled(false);
    // Needed after the changes of visibility, because the button panel takes its height from the
    // grid when it is shown.
    PanelPlanningPreResize();
}

// Draws one column title and reports through dessine whether it did. An index outside the titles
// or an empty text draws nothing.
void TFicheAffPlanning::DessinerTitreColonne(QPainter& peintre, QRect& rect, int32_t indice, bool selectionne,
                                             bool& dessine)
{
    const QString texte = indice >= 0 && indice < static_cast<int32_t>(FGrille->CadreColonnes()->Titres().size())
                              ? FGrille->CadreColonnes()->Titres()[static_cast<size_t>(indice)].Texte
                              : QString();
    dessine = !texte.isEmpty();
    if (!dessine)
        return;
    QFont police = peintre.font();
    // Extends the rectangle upwards by the font's point size, which raises the vertically centred
    // text.
    rect.adjust(0, -police.pointSize(), 0, 0);
    if (!FModeChoisi && indice < static_cast<int32_t>(FContenu.size())) {
        const TLigneListePlanning& l = FContenu[static_cast<size_t>(indice)];
        const int32_t style = StyleTitreColonnePlanning(l.Genre, l.Ressource);
        police.setItalic(style == 1);
        // Style 0 keeps the weight the painter came with, while style 1 removes bold and leaves
        // italic alone.
        police.setBold(style == 2 || (style == 0 && police.bold()));
    }
    police.setUnderline(selectionne);
    peintre.setFont(police);
    if (FGrille->CadreColonnes()->Transparent()) {
        // A title wider than its column spreads over its neighbours.
        const int32_t exces = QFontMetrics(police).horizontalAdvance(texte) + 5 - rect.width();
        // The excess is split between both sides: a text of 100 pixels in a column of 60 exceeds
        // it by 45 with the margin, so the rectangle grows by 23 on each side.
        if (exces > 0)
            rect.adjust(-exces / 2 - 1, 0, exces / 2 + 1, 0);
        DessinerTexte(peintre, rect, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        DessinerTexteCellule(peintre, rect, 2, 0, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (selectionne) {
        // The frame is drawn from a copy because rect belongs to the caller and must not be
        // altered by this step.
        QRect cadre = rect;
        DessinerCadre3D(peintre, cadre, QCouleur(clBtnShadow), QCouleur(clBtnHighlight), 1);
    }
}

void TFicheAffPlanning::DessinerTitreLigne(QPainter& peintre, QRect& rect, int32_t indice, bool selectionne,
                                           bool& dessine)
{
    const auto& titres = FGrille->CadreLignes()->Titres();
    // The index counts from 1 here, as given by the grid, whereas DessinerTitreColonne receives it
    // already lowered by one.
    const QString texte =
        indice >= 1 && indice <= static_cast<int32_t>(titres.size()) ? titres[static_cast<size_t>(indice - 1)].Texte : QString();
    dessine = !texte.isEmpty();
    if (!dessine)
        return;
    QFont police = peintre.font();
    police.setUnderline(selectionne);
    peintre.setFont(police);
    peintre.setPen(QCouleur(FGrille->FontColor()));
    peintre.setBrush(QCouleur(FGrille->CadreLignes()->Color()));
    DessinerTexteCellule(peintre, rect, 4, 0, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (selectionne) {
        QRect cadre = rect;
        DessinerCadre3D(peintre, cadre, QCouleur(clBtnShadow), QCouleur(clBtnHighlight), 1);
    }
}

std::string TFicheAffPlanning::TexteTitre() const
{
    std::string titre = " ";
    titre += TraduireCle("FicOccupPlanning");
    if (FModeChoisi)
        return titre;
    // Indexed by FGenreListe, in the order of the resource genres 0 to 4; a larger value takes the
    // rooms' text instead of reading past the end.
    static constexpr const char* Cles[] = {"FicOccupprofesseurMinus", "FicOccupgroupesMinus", "FicOccupclassesMinus",
                                           "FicOccuppartiesDeDivisionMinus", "FicOccupsallesMinus"};
    titre += ' ';
    titre += TraduireCle(Cles[std::min<uint8_t>(FGenreListe, 4)]);
    return titre;
}

void TFicheAffPlanning::ConfigurerPlanning(uint8_t genreListe, bool modeChoisi)
{
    ConstruireModeListe(genreListe);
    ConstruireModeChoisi(modeChoisi);
    // The mask is asked for at once just below, and the raised flag makes the next Actualiser ask
    // for it again.
    FRafraichirMasque = true;
    if (ShellPlanning().AfficherMasqueCours)
        ShellPlanning().AfficherMasqueCours();
}

// Works from the bottom up: button panel if shown, unplaced-courses button, then the grid in what
// remains under the title.
void TFicheAffPlanning::PanelPlanningPreResize()
{
    const int32_t l = PanelPlanning->width(), h = PanelPlanning->height();
    const int32_t b = PanelPlanning->LargeurBordureTotale();
    ListeJoursPlanning->move(std::max(l - ListeJoursPlanning->width() - 25, 0), 1);
    TitrePlanning->setGeometry(b, b, FModeChoisi ? l - 2 * b : l - 15, 20);
    const int32_t titre = TitrePlanning->height();
    // Shown or not by the mode, whether the form itself is shown yet or not.
    const bool boutons = !PanelBoutons->isHidden();
    // With a height of 600, a title of 20 and the button panel of 26, a is 549. The
    // unplaced-courses button lands at 549, a drops to 523, and the grid goes from 23 to 546, just
    // above that button.
    int32_t a = h - titre - (boutons ? PanelBoutons->height() : 0) - 5;
    BtnCoursNonPlaces->move(std::max(l - BtnCoursNonPlaces->width() - 4, 0), a + titre - BtnCoursNonPlaces->height() + 2);
    LblMeilleurePlace->move(4, BtnCoursNonPlaces->y() + 2);
    a -= BtnCoursNonPlaces->height() + 4;
    if (boutons) {
        PanelBoutons->setGeometry(0, h - PanelBoutons->height(), l, PanelBoutons->height());
        PanelBtnGenre->setGeometry(0, 0, l, PanelBoutons->height());
        // Right to left: the course, rooms, classes and teachers, then the two removals.
        int32_t x = l - BtnCours->width() - 2;
        BtnCours->move(x, 2);
        x -= 15 + BtnSalles->width();
        BtnSalles->move(x, 2);
        x -= BtnClasses->width();
        BtnClasses->move(x, 2);
        x -= BtnProfs->width();
        BtnProfs->move(x, 2);
        x -= 15 + BtnEnleverSelection->width();
        BtnEnleverSelection->move(x, 2);
        x -= BtnVider->width();
        BtnVider->move(x, 2);
    }
    if (FModeChoisi) {
        const int32_t n = FGrille->RowCount();
        // Up to 11 resources get the height of 12 rows; beyond that there is one row per 25
        // pixels, so 30 resources in a height of 523 show 20 rows.
        FGrille->SetVisibleRow(n <= 11 ? 12 : std::min(n, std::max(a, 0) / 25));
    } else {
        const int32_t n = FGrille->ColCount();
        FGrille->SetVisibleCol(n <= 5 ? 6 : std::min(n, (l - 6) / 60));
    }
    // A panel smaller than its fixed parts would give negative sizes, which are brought back to 0.
    FGrille->setGeometry(1, titre + 3, std::max(l - 3, 0), std::max(a, 0));
}

// ---- Days, selections and buttons

void TFicheAffPlanning::ListeJoursPlanningChange()
{
    const int32_t jour = std::max(ListeJoursPlanning->currentIndex(), 0);
    const uint32_t d = static_cast<uint32_t>(PlacesParJourPlanning());
    TBloc* bloc = FGrille->BlocSelection();
    const bool avecBloc = bloc != nullptr && bloc->EstVisible();
    // Read before the columns move to the new day; the course's slot within its day is taken from
    // it further down.
    const uint32_t ancienne = avecBloc ? bloc->Place : 0;
    // With no block shown as selected, the course sheet would describe a course the new day does
    // not display.
    if (!avecBloc && ShellPlanning().MasquerFicheCours)
        ShellPlanning().MasquerFicheCours();
    ExecuterSousPatience2(GTexteAttente, [&] {
        for (int32_t i = 0; i < FGrille->NombreJournees(); ++i)
            FGrille->ChangerValeurJournee(i, static_cast<uint32_t>(jour) * d);
        FGrille->RecalculerJournees();
    });
    TitrePlanning->SetCaption(QString::fromStdString(TexteTitre()));
    if (avecBloc && d > 0 && FGrille->NombreJournees() > 0) {
        // The selected course keeps its slot in the new day.
        if (FGrille->MontrerMeilleurePlace())
            FGrille->BlocMeilleurePlace()->Forme()->raise();
        // The remainder is the slot within the day: place 19 with 8 places per day is slot 3, and
        // on a day starting at 32 it becomes 35. The block is raised after the best-place block
        // and so ends up above it.
        bloc->FixerPlace(FGrille->PremierePlaceJournee(0) + ancienne % d);
        bloc->Montrer(true);
        bloc->Forme()->raise();
    }
    JourPlanning = jour;
    ListeJoursPlanning->setFocus();
}

void TFicheAffPlanning::PlanningColSelectionChange()
{
    const uint8_t genre = GenreAffichage();
    const int32_t colonne = FGrille->ColonneSelectionnee();
    if (!FModeChoisi && genre != 1 && genre != 7 && colonne >= 1 && colonne <= static_cast<int32_t>(FContenu.size())) {
        const TLigneListePlanning& l = FContenu[static_cast<size_t>(colonne - 1)];
        const TRessourceCourante courante = RessourceCourante();
        // A column that already holds the current resource causes no refresh. This ends the loop
        // in which Actualiser selects the column, the selection calls this handler, and the
        // handler refreshes the displays.
        if (courante.Numero != l.Ressource || courante.Genre != l.Genre) {
            if (CrochetsDuPlanning().SelectionnerLigneListe)
                CrochetsDuPlanning().SelectionnerLigneListe(genre, colonne);
            // Assigned before ActualiserAffichages, so that the refreshed displays read the new
            // resource.
            RessourceCourante() = TRessourceCourante{l.Ressource, l.Genre};
            if (ShellPlanning().ActualiserAffichages)
                ShellPlanning().ActualiserAffichages();
        }
    }
    // The selection counts from 1 and the cells from 0; -1 stands for the axis that is not
    // concerned.
    if (colonne >= 1)
        FGrille->RendreCelluleVisible({colonne - 1, -1});
    ActualiserBoutonCoursNonPlacesPlanning();
}

void TFicheAffPlanning::PlanningRowSelectionChange()
{
    const int32_t ligne = FGrille->LigneSelectionnee();
    // Orientation 1 is the chosen layout, where a row is a resource. In list mode a row is a place
    // of the day, and selecting it does not scroll the grid.
    if (FGrille->Orientation() == 1 && ligne >= 1)
        FGrille->RendreCelluleVisible({-1, ligne - 1});
    // Removal applies to chosen resources, so it needs chosen mode and a selected row.
    BtnEnleverSelection->setEnabled(FModeChoisi && ligne > 0);
    ActualiserBoutonCoursNonPlacesPlanning();
}

void TFicheAffPlanning::ActualiserBoutonCoursNonPlacesPlanning()
{
    // Disabled first, so each path that finds no hook, no row or no resource leaves it off.
    BtnCoursNonPlaces->setEnabled(false);
    if (!ShellPlanning().RessourceAvecCoursNonPlaces)
        return;
    if (FModeChoisi) {
        // Chosen mode asks about the resource of the selected row, list mode about the shell's
        // current resource rather than the selected column.
        const int32_t ligne = FGrille->LigneSelectionnee();
        const std::vector<TRessourcePlanning> lignes = RessourcesPlanning();
        if (ligne >= 1 && ligne <= static_cast<int32_t>(lignes.size())) {
            const TRessourcePlanning& r = lignes[static_cast<size_t>(ligne - 1)];
            BtnCoursNonPlaces->setEnabled(ShellPlanning().RessourceAvecCoursNonPlaces(r.GenreChoisi, r.RessourceChoisie));
        }
    } else if (const TRessourceCourante c = RessourceCourante(); c.Numero != 0) {
        BtnCoursNonPlaces->setEnabled(ShellPlanning().RessourceAvecCoursNonPlaces(c.Genre, c.Numero));
    }
}

void TFicheAffPlanning::BtnCoursNonPlacesClick()
{
    if (!ShellPlanning().OuvrirCoursNonPlaces)
        return;
    const int32_t ligne = FGrille->LigneSelectionnee();
    const std::vector<TRessourcePlanning> lignes = RessourcesPlanning();
    // The current resource serves in list mode, and also in chosen mode when no row is selected.
    if (FModeChoisi && ligne >= 1 && ligne <= static_cast<int32_t>(lignes.size())) {
        const TRessourcePlanning& r = lignes[static_cast<size_t>(ligne - 1)];
        ShellPlanning().OuvrirCoursNonPlaces(r.GenreChoisi, r.RessourceChoisie);
    } else if (const TRessourceCourante c = RessourceCourante(); c.Numero != 0) {
        ShellPlanning().OuvrirCoursNonPlaces(c.Genre, c.Numero);
    }
}

// Adds the resources of each selected course to the chosen ones, then rebuilds once if at least
// one was added.
void TFicheAffPlanning::BtnAjouterRessourceDeCoursClick()
{
    bool ajoute = false;
    for (uint32_t cours : FGrille->CoursSelectionnes())
        ParcourirRessourcesDuCours(
            cours,
            [&](const TVisiteRessource& v) {
                // The call stands on the left of the operator on purpose: on the right it would be
                // skipped after the first success, and the following resources would not be added.
                ajoute = AjouterRessourcePlanning(v.Genre, v.Ressource) || ajoute;
                return 0;
            },
            nullptr, TypeDomaineHebdomadaire::Toutes(), true, false);
    if (ajoute)
        ConstruireModeChoisi(FModeChoisi);
}

void TFicheAffPlanning::BtnAjouterRessource(uint8_t genre, const QWidget* bouton)
{
    std::vector<uint32_t> choisis;
    // The hook fills the list of resources; when it is absent or returns false, the planning is
    // left as it is.
    if (!CrochetsDuPlanning().PreparerSelection || !CrochetsDuPlanning().PreparerSelection(genre, choisis, bouton))
        return;
    bool ajoute = false;
    for (uint32_t r : choisis)
        ajoute = AjouterRessourcePlanning(genre, r) || ajoute;
    if (ajoute)
        ConstruireModeChoisi(FModeChoisi);
}

void TFicheAffPlanning::BtnEnleverSelectionClick()
{
    const int32_t ligne = FGrille->LigneSelectionnee();
    const std::vector<TRessourcePlanning> lignes = RessourcesPlanning();
    if (ligne < 1 || ligne > static_cast<int32_t>(lignes.size()))
        return;
    // The reference points into the local copy of the list, so it stays valid while the resource
    // is removed from the shared one.
    const TRessourcePlanning& r = lignes[static_cast<size_t>(ligne - 1)];
    RetirerRessourcePlanning(r.GenreChoisi, r.RessourceChoisie);
    // The rows must be rebuilt at once, as the numbers of those after the removed one have
    // shifted.
    ConstruireModeChoisi(FModeChoisi);
    BtnCoursNonPlaces->setEnabled(false);
}

void TFicheAffPlanning::BtnViderClick()
{
    if (ViderRessourcesPlanning())
        ConstruireModeChoisi(FModeChoisi);
}

void TFicheAffPlanning::BtnConfigurerClick()
{
    TFicheConfigurerPlanning fiche(window());
    fiche.PremierJour->setCurrentIndex(PremierJourPlanning);
    fiche.DernierJour->setCurrentIndex(DernierJourPlanning);
    // The list of day counts starts at 1 day, so its index is one less than NombreJoursVisibles,
    // here and when it is read back.
    fiche.NombreJours->setCurrentIndex(NombreJoursVisibles - 1);
    fiche.AfficherModal();
    const int32_t p = fiche.PremierJour->currentIndex(), d = fiche.DernierJour->currentIndex(),
                  n = fiche.NombreJours->currentIndex();
    // The dialog's result is not read: the three lists decide. A last day before the first, or a
    // list without a choice (-1), keeps the former range.
    if (p >= 0 && d >= p && n >= 0 &&
        (p != PremierJourPlanning || d != DernierJourPlanning || n != NombreJoursVisibles - 1)) {
        PremierJourPlanning = p;
        DernierJourPlanning = d;
        NombreJoursVisibles = n + 1;
        ConstruireModeChoisi(FModeChoisi);
    } else {
        // The block display choices of the borrowed panel were applied at once: the blocks show them.
        Grille()->RafraichirTousLesBlocs();
    }
}

// Tells whether the grid can show the selected courses in relation to its resources. Chosen mode
// accepts them all; in list mode it is enough that one course has a resource of the list's genre
// that is in a column or linked to one.
bool TFicheAffPlanning::PlanningMontreContexte() const
{
    if (FModeChoisi)
        return true;
    for (uint32_t cours : FGrille->CoursSelectionnes()) {
        bool montre = false;
        ParcourirRessourcesDuCours(
            cours,
            [&](const TVisiteRessource& v) {
                // The list of classes (2) also accepts parts of classes (3), because a course may
                // be attached to a part and not to the whole class.
                const bool duGenre = v.Genre == FGenreListe || (FGenreListe == 2 && v.Genre == 3);
                if (duGenre)
                    for (int32_t i = 0; i < FGrille->NombreJournees() && !montre; ++i) {
                        const uint8_t genre = TypeGrilleVersGenre(FGrille->TypeJournee(i));
                        const uint32_t r = FGrille->RessourceJournee(i);
                        montre = (genre == v.Genre && r == v.Ressource) || RessourcesLiees(genre, r, v.Genre, v.Ressource);
                    }
                // Returning 1 ends the walk through the course's resources at the first one found.
                return montre ? 1 : 0;
            },
            nullptr, TypeDomaineHebdomadaire::Toutes(), true, false);
        if (montre)
            return true;
    }
    return false;
}

bool TFicheAffPlanning::PlanningCompatibleAvecMasque() const
{
    if (FModeChoisi)
        return true;
    // The first selected course that is unplaced or placed on the day shown decides.
    const uint32_t d = static_cast<uint32_t>(PlacesParJourPlanning());
    // A place at or beyond the number of places in the week means an unplaced course. Otherwise
    // the division gives its day: place 19 with 8 places per day is day 2.
    const uint32_t semaine = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParSemaine, 0));
    void* table = cadre::Handle(TableCours);
    if (table == nullptr || d == 0)
        return false;
    // Courses that cannot be read or lie on another day are passed over. If none qualifies, the
    // answer is false.
    for (uint32_t cours : FGrille->CoursSelectionnes()) {
        TCours c{};
        if (LireCours(cours, c) && (c.Place >= semaine || c.Place / d == static_cast<uint32_t>(JourPlanning)))
            return PlanningMontreContexte();
    }
    return false;
}

// Brings the selected block into view after adjusting, on request, the weeks shown to those of the
// course and the day to that of the place.
void TFicheAffPlanning::MontrerCours(uint32_t cours, bool semaines, bool jour, uint32_t place)
{
    // The course read by copy: the course table stays as it stands.
    TCours c{};
    if (!LireCours(cours, c))
        return;
    if (semaines)
        FGrille->ChangerDomaine(SemainesCoursDe(c));
    const int32_t d = PlacesParJourPlanning();
    if (jour && d > 0) {
        const int32_t j = static_cast<int32_t>(place / static_cast<uint32_t>(d));
        // A place beyond the listed days, as for an unplaced course, leaves the day unchanged; so
        // does the day already shown, which avoids a useless recalculation.
        if (j < ListeJoursPlanning->count() && j != ListeJoursPlanning->currentIndex()) {
            ListeJoursPlanning->setCurrentIndex(j);
            // Called explicitly because setCurrentIndex does not emit the signal that this handler
            // is connected to.
            ListeJoursPlanningChange();
        }
    }
    FGrille->MontrerCours(FGrille->BlocSelection());
}

// ---- For the rest of the program

TFicheAffPlanning* FicheAffPlanning() { return qobject_cast<TFicheAffPlanning*>(InstancePlanning.data()); }
bool PlanningAffiche() { return GPlanningAffiche && FicheAffPlanning() != nullptr; }
bool PlanningModeChoisi() { return GPlanningModeChoisi && PlanningAffiche(); }

// Needs no test of the instance, because Sortir and the destructor of the current form both lower
// the flag.
bool PlanningCoursMatieresChoisies() { return GPlanningModeChoisi; }

bool PlanningCompatibleAvecMasque()
{
    TFicheAffPlanning* fiche = FicheAffPlanning();
    // A planning that is not displayed sets no condition, so the answer is true. The form is
    // dereferenced only when PlanningAffiche has found it.
    return !PlanningAffiche() || fiche->PlanningCompatibleAvecMasque();
}

bool PlanningMontreContexte()
{
    TFicheAffPlanning* fiche = FicheAffPlanning();
    // Without a form the answer is false, the opposite of PlanningCompatibleAvecMasque, and an
    // existing form answers even when it is not the current display.
    return fiche != nullptr && fiche->PlanningMontreContexte();
}

bool BlocSelectionPlanningDeplace()
{
    TFicheAffPlanning* fiche = FicheAffPlanning();
    if (fiche == nullptr || !PlanningAffiche())
        return false;
    const TBloc* bloc = fiche->Grille()->BlocSelection();
    if (bloc == nullptr || !bloc->EstVisible() || bloc->Forme() == nullptr)
        return false;
    // Compares the block with the starting position kept by its form; a change of Semaine alone,
    // at the same place, also counts as a move.
    return bloc->Place != bloc->Forme()->PlaceDepart || bloc->Semaine != bloc->Forme()->SemaineDepart;
}

void ReinitialiserPlanning()
{
    ViderRessourcesPlanning();
    // List mode does not use the chosen resources, so its grid needs no rebuild.
    if (TFicheAffPlanning* fiche = FicheAffPlanning(); fiche != nullptr && fiche->ModeChoisi())
        fiche->ConstruireModeChoisi(true);
}

void ConfigurerPlanning(uint8_t genreListe, bool modeChoisi)
{
    if (TFicheAffPlanning* fiche = FicheAffPlanning())
        fiche->ConfigurerPlanning(genreListe, modeChoisi);
}

// Must run before the planning is used, since it registers the display class and fills the waiting
// text and the hooks. The hooks look the form up at each call instead of holding a pointer, so
// they stay valid when it is destroyed or replaced.
void InscrireFicheAffPlanning()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDuPlanning);
    GTexteAttente = TraduireCle("FicOccupPreparationEnCours");
    InscrireClasseAffichage("TFicheAffPlanning", [] { return std::make_unique<TFicheAffPlanning>(); });
    // After a change of the displayed period the planning of chosen resources is refreshed once more.
    CrochetsDuDomaineAffichage().RafraichirAffichagesEnAttente = [] {
        // List mode is left out here; argument 0 asks for the full rebuild of the rows.
        if (TFicheAffPlanning* fiche = FicheAffPlanning(); fiche != nullptr && PlanningAffiche() && PlanningModeChoisi())
            fiche->Actualiser(0);
    };
    // A course changed in the planning's grid: its unplaced-courses button follows.
    CrochetsDeGrilleZoom().ApresMiseAJourPlanning = [] {
        if (TFicheAffPlanning* fiche = FicheAffPlanning(); fiche != nullptr && PlanningAffiche())
            fiche->ActualiserBoutonCoursNonPlacesPlanning();
    };
    // The planning's day range goes back to the base's open days with the base's parameters.
    InscrireDefautParametres(EtapeDefautsParametres::ConversionsEtAffichages, InitialiserJoursPlanning);
    // A course treated alone is shown in the open planning.
    CrochetsDesCommandesCours().MontrerCoursDansPlanning = [](uint32_t cours, bool semaines, bool jour, uint32_t place) {
        if (TFicheAffPlanning* fiche = FicheAffPlanning(); fiche != nullptr && PlanningAffiche())
            fiche->MontrerCours(cours, semaines, jour, place);
    };
}
