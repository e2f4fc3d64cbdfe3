/*
 * Shows a department's timetable as a grid with one row per teacher and one column per place, over
 * a configurable range of days. Actualiser is the centre: it reads the current department, sorts
 * its teachers into FProfesseurs, then sizes, titles and fills the grid from that list. Entering
 * the display, changing the teachers and changing the day range all end in a call to it. The
 * department, the day range and the number of visible days live outside the window, so they
 * outlast it, while the teacher list is rebuilt at each refresh and dropped on leaving.
 */
#include "grid/FicheAffPlanningPoleDisciplinaire.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicCfgPlanningPole.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/JoursOuvres.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesPlanning.h"
#include "datafile/Xi.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"

#include <QtCore/QPointer>

#include <algorithm>

namespace planning_pole {

// Instance and Affiche are separate because a window can exist without being on display: the
// constructor sets the first, Entrer and Sortir switch the second.
QPointer<TFormAffichageVOK> Instance;
bool Affiche = false;

// Never negative, but it can be 0; code that divides by it has to rule that out first.
int32_t PlacesParJour() { return std::max(InfosBase().NombrePlacesParJour, 0); }

} // namespace planning_pole

CrochetsPlanningPole& CrochetsDuPlanningPole()
{
    static CrochetsPlanningPole c;
    return c;
}

// Hands out a reference, so the current department is changed by assigning to it; 0 stands for
// none. Assigning redraws nothing by itself: the display reads the value at its next Actualiser.
uint32_t& PoleDisciplinaireCourant()
{
    static uint32_t pole = 0;
    return pole;
}

TFicheAffPlanningPoleDisciplinaire::TFicheAffPlanningPoleDisciplinaire(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(planning_pole::Instance);
    PanelPlanning = new TQxSkinPanel(this);
    PanelPlanning->OnPreResize = [this](QObject*) { PanelPlanningPreResize(); };
    FControleHeberge = PanelPlanning;
    TitrePlanning = new TQxSkinPanelTitre(PanelPlanning);
    TitrePlanning->SetCaption(TexteTraduit("FicAffPlanningPoleDisciplinaireTitre"));
    TitrePlanning->FixerConseilConfiguration(TexteTraduit("FicAffPlanningConfigurer"));
    TitrePlanning->SetBoutonConfiguration(true);
    TitrePlanning->OnConfigurationClick = [this](QObject*) { BtnConfigurerClick(); };
    BtnProfesseur = new TQxbsSkinButton(PanelPlanning);
    BtnProfesseur->resize(75, 26);
    BtnProfesseur->SetCaption(QStringLiteral("+/-"));
    BtnProfesseur->setToolTip(TexteTraduit("FicAffPlanningPoleDisciplinaireAjoutProf"));
    BtnProfesseur->OnClick = [this](QObject*) { BtnProfesseurClick(); };

    // A planning of rows: one line per cell, the day names over the places, rows selected whole.
    FGrille = new TGrilleZoom(PanelPlanning);
    // Kept hidden until Actualiser has rows to put in it.
    FGrille->hide();
    FGrille->SetCellulesParLigne(1);
    FGrille->ChangerOrientation(1);
    FGrille->SetSeparateurTitreColonne(true);
    FGrille->SetPrioriteAffichage(TPrioriteAffichage::paLignes);
    FGrille->SetHorzCadreAdjust(TCadreAdjust::caBarre);
    FGrille->SetVertCadreAdjust(TCadreAdjust::caCenter);
    FGrille->SetCell3D(false);
    FGrille->SetUneSeuleInfo(true);
    FGrille->SetLinesColor(clBlack);
    FGrille->SetGrilleOption(TGrilleOption::go_RowSelection);
    FGrille->SetEpaisseurTitreColonnes(26);
    FGrille->SetEpaisseurTitreLignes(100);
    FGrille->SetTitreLignesTransparent(false);
    FGrille->SetTitreColonnesTransparent(true);
    FGrille->SelectionnerLigne(0);
    FGrille->SelectionnerColonne(0);
}

TFicheAffPlanningPoleDisciplinaire::~TFicheAffPlanningPoleDisciplinaire()
{
    // Another window may have taken the place of this one in Instance; the pointer and the flag
    // then belong to it and must be left alone.
    if (planning_pole::Instance == this) {
        planning_pole::Instance = nullptr;
        planning_pole::Affiche = false;
    }
}

void TFicheAffPlanningPoleDisciplinaire::Entrer()
{
    planning_pole::Affiche = true;
    FProfesseurs.clear();
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        masquer();
    Actualiser(0);
}

void TFicheAffPlanningPoleDisciplinaire::Sortir()
{
    FProfesseurs.clear();
    planning_pole::Affiche = false;
}

// Up to 11 rows, 12 are made visible, so a short list does not stretch to fill the grid. Beyond
// that, one row per 25 pixels of grid height, capped at the row count and at least 1: 30 rows in
// 500 pixels show 20, while 15 rows in the same height show all 15.
int32_t TFicheAffPlanningPoleDisciplinaire::LignesVisibles(int32_t lignes) const
{
    return lignes <= 11 ? 12 : std::max(std::min(lignes, FGrille->height() / 25), 1);
}

// Rebuilds the whole display from the current weeks, department and day range; the argument is
// ignored. The counts must be set before the titles and the per-row data, which are indexed on
// them.
void TFicheAffPlanningPoleDisciplinaire::Actualiser(int32_t)
{
    FGrille->ChangerDomaine(SemainesCourantes());
    const uint32_t pole = PoleDisciplinaireCourant();
    // The display shows its panel itself once entered: without a department its content goes.
    const bool avecPole = pole != 0 && PoleExiste(pole);
    for (QWidget* w : {static_cast<QWidget*>(TitrePlanning), static_cast<QWidget*>(BtnProfesseur)})
        w->setVisible(avecPole);
    if (!avecPole) {
        FGrille->hide();
        return;
    }
    TitrePlanning->SetCaption(QString::fromStdString(LibellePole(pole)) + QStringLiteral(" - ") +
                              TexteTraduit("FicAffPlanningPoleDisciplinaireTitre"));
    BtnProfesseur->setEnabled(true);

    // The rows follow the teachers' name order.
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    ParcourirProfesseursDuPole(pole, [&] {
        const uint32_t p = XiNumeroCourant(cadre::Handle(TableProfesseur));
        rangs.emplace_back(PositionDeRessource(0, p), p);
        return false;
    });
    // Pairs compare by position first, then by teacher number, so two equal positions still give a
    // stable order.
    std::sort(rangs.begin(), rangs.end());
    FProfesseurs.clear();
    for (const auto& r : rangs)
        FProfesseurs.push_back(r.second);

    FGrille->hide();
    const int32_t p = planning_pole::PlacesParJour();
    // Both ends of the range count: days 0 to 4 make 5 days. At least one day is kept, whatever
    // the bounds.
    const int32_t jours = std::max(DernierJourPlanningPole - PremierJourPlanningPole + 1, 1);
    const int32_t n = static_cast<int32_t>(FProfesseurs.size());
    FGrille->SetCellulesParColonne(std::max(InfosBase().NombrePlacesParHeure, 1));
    FGrille->SetColCount(jours * p);
    // Visible columns are whole days, never more than the range holds: with 20 places per day, a
    // range of 5 days and 3 visible, 60 of the 100 columns show.
    FGrille->SetVisibleCol(std::min(jours, std::max(NombreJoursVisiblesPole, 1)) * p);
    FGrille->SetRowCount(n);
    FGrille->SetVisibleRow(LignesVisibles(n));
    FGrille->SelectionnerLigne(0);
    FGrille->SelectionnerColonne(0);
    // The day's name stands over the middle place of each day.
    QStringList colonnes;
    // With 20 places per day, column 30 is place 10 of the second day and gets its name; columns
    // 20 to 29 and 31 to 39 get empty titles. When there are no places per day the loop does not
    // run, so the divisions by p are never reached with 0.
    for (int32_t c = 0; c < jours * p; ++c)
        colonnes << (c % p == p / 2 ? QString::fromStdString(NomJourOuvreDeRang(PremierJourPlanningPole + c / p))
                                    : QString());
    FGrille->SetTitreColonnes(colonnes);
    QStringList titres;
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t prof = FProfesseurs[static_cast<size_t>(i)];
        FGrille->FixerTypeJournee(i, GenreVersTypeGrille(0));
        FGrille->FixerRessourceJournee(i, prof);
        // Each row starts at the first place of the range's first day, counted from day 0: day 1
        // with 20 places per day gives 20.
        FGrille->ChangerValeurJournee(i, static_cast<uint32_t>(PremierJourPlanningPole * p));
        titres << QString::fromStdString(NomProfesseur(prof));
    }
    FGrille->SetTitreLignes(titres);
    FGrille->setVisible(n > 0);
    FGrille->RecalculerJournees();
    // The layout runs again here because the number of visible rows depends on both the new row
    // count and the grid's height.
    PanelPlanningPreResize();
    FGrille->MettreEnPage();
}

void TFicheAffPlanningPoleDisciplinaire::GetTailleNecessaire(const TypeTailleAffichage&, int32_t& largeur, int32_t&)
{
    // Asks for no width of its own; the height is left as the caller passed it.
    largeur = 0;
}

void TFicheAffPlanningPoleDisciplinaire::PanelPlanningPreResize()
{
    const int32_t pph = InfosBase().NombrePlacesParHeure;
    // For other numbers of places per hour the grid keeps the minimum cell size it already had.
    if (pph == 1 || pph == 2 || pph == 4 || pph == 6) {
        const QSize min = TailleMinimaleCellulePlanning(true, Tailles().EtapeLargeur, pph);
        FGrille->SetMinColWidth(min.width());
        FGrille->SetMinRowHeight(min.height());
    }
    const int32_t b = PanelPlanning->LargeurBordureTotale();
    const int32_t l = PanelPlanning->width(), h = PanelPlanning->height();
    // Stacked from top to bottom, each position derived from the one above: with a border of 2,
    // the title is at 2, the button at 25 and, the button being 26 high, the grid at 54. The max
    // calls keep sizes from going negative in a very small panel.
    TitrePlanning->setGeometry(b, b, std::max(l - 2 * b, 0), 20);
    BtnProfesseur->move(b, TitrePlanning->y() + TitrePlanning->height() + 3);
    const int32_t haut = BtnProfesseur->y() + BtnProfesseur->height() + 3;
    FGrille->setGeometry(1, haut, std::max(l - 3, 0), std::max(h - haut - 9, 0));
    // Must follow setGeometry, since LignesVisibles reads the grid's new height.
    FGrille->SetVisibleRow(LignesVisibles(FGrille->RowCount()));
}

void TFicheAffPlanningPoleDisciplinaire::BtnProfesseurClick()
{
    const uint32_t pole = PoleDisciplinaireCourant();
    const auto& choisir = CrochetsDuPlanningPole().ChoisirProfesseurs;
    std::vector<uint32_t> choisis;
    // Leaves before anything is modified when there is no valid department, no selection hook, or
    // the hook returns false.
    if (pole == 0 || !PoleExiste(pole) || !choisir || !choisir(pole, BtnProfesseur, choisis))
        return;
    // The choice replaces the department's teachers outright: old links are all removed, then one
    // is created per chosen teacher. Confirming an empty choice therefore leaves the department
    // without teachers.
    SupprimerRelationsDuPole(pole);
    for (uint32_t p : choisis)
        CreerRelationProfPole(p, pole);
    // Checked once the new links exist; any earlier, a coordinator who was chosen again would look
    // absent and be removed.
    const uint32_t coordinateur = CoordinateurPole(pole);
    const bool sansCoordinateur = coordinateur != 0 && !ExisteRelationProfPole(pole, coordinateur);
    if (sansCoordinateur)
        ModifierCoordinateurPole(pole, 0);
    // The department list shows the coordinator: it is refreshed when he went.
    ActualiserAffichages(sansCoordinateur, false, sansCoordinateur, 0);
    Actualiser(0);
}

void TFicheAffPlanningPoleDisciplinaire::BtnConfigurerClick()
{
    TFicheConfigPlanningPole fiche(window());
    fiche.PremierJour->setCurrentIndex(PremierJourPlanningPole);
    fiche.DernierJour->setCurrentIndex(DernierJourPlanningPole);
    // The list index is one less than the number of days: 5 visible days is index 4, and 1 is
    // added back when storing.
    fiche.NombreJours->setCurrentIndex(NombreJoursVisiblesPole - 1);
    fiche.AfficherModal();
    const int32_t p = fiche.PremierJour->currentIndex(), d = fiche.DernierJour->currentIndex(),
                  n = fiche.NombreJours->currentIndex();
    // An index of -1 means nothing is selected in that list. Such a choice, a last day before the
    // first, or unchanged values leave the settings and the grid as they are.
    if (p < 0 || d < p || n < 0 ||
        (p == PremierJourPlanningPole && d == DernierJourPlanningPole && n == NombreJoursVisiblesPole - 1))
        return;
    PremierJourPlanningPole = p;
    DernierJourPlanningPole = d;
    NombreJoursVisiblesPole = n + 1;
    Actualiser(0);
}

// Null when no window exists: the QPointer clears itself on destruction and qobject_cast passes
// null through.
TFicheAffPlanningPoleDisciplinaire* FicheAffPlanningPoleDisciplinaire()
{
    return qobject_cast<TFicheAffPlanningPoleDisciplinaire*>(planning_pole::Instance.data());
}

bool PlanningPoleAffiche() { return planning_pole::Affiche && FicheAffPlanningPoleDisciplinaire() != nullptr; }

void InscrireFicheAffPlanningPoleDisciplinaire()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDuPlanningPole);
    // The day range goes back to the base's open days with the base's parameters.
    InscrireDefautParametres(EtapeDefautsParametres::ConversionsEtAffichages, InitialiserJoursPlanningPole);
    // Registers a factory, so the window is built on demand; its constructor then records it as
    // the current instance.
    InscrireClasseAffichage("TFicheAffPlanningPoleDisciplinaire",
                            [] { return std::make_unique<TFicheAffPlanningPoleDisciplinaire>(); });
}
