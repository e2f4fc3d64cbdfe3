/*
 * Shows the current session as a planning grid with one column per teacher, under titles that can
 * be grouped by room. Actualiser is the centre: it computes FColonnes, destroys and rebuilds the
 * grid from them, shows the panels, then lays them out. Entering the display, the grouping box and
 * the legend button all lead to it. The titles are a separate widget that AlignerTitres keeps over
 * the grid's columns as it scrolls or repaints. Entrer and Sortir frame the display's active time
 * and keep the shared planning flag in step.
 */
#include "meetings/ui/FichePlanningRencontre.h"

#include "controls/waits/Patience.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicChoixSessionRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/FicheLegendeGrilleRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/records/Professeurs.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <utility>

namespace fiche_planning_rencontre {

// A QPointer becomes null when the form is destroyed, so FichePlanningRencontre() then returns
// null rather than a dangling pointer.
QPointer<TFormAffichageVOK> Instance;
// True between Entrer and Sortir; it tells the destructor whether the exit steps are still to be
// done.
bool Entree = false;

constexpr int32_t HauteurLigneTitre = 18;
constexpr int32_t HauteurBandeau = 20;
constexpr int32_t HauteurInfos = 20;
// Serves both as the width of the grid's row titles and as the left edge of the column titles, so
// that the first title stands over the first column.
constexpr int32_t TitresLignes = 45;

} // namespace fiche_planning_rencontre
namespace fplr = fiche_planning_rencontre;

// ---- Titles

TTitresPlanningRencontre::TTitresPlanningRencontre(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ListeTitrePlanning"));
}

void TTitresPlanningRencontre::Affecter(std::vector<TColonneProfesseurRencontres> colonnes, bool parSalle,
                                        int32_t largeurColonne)
{
    FColonnes = std::move(colonnes);
    FParSalle = parSalle;
    FLargeurColonne = std::max(largeurColonne, 1);
    // The widget is as wide as all the columns, not just the visible ones: 12 columns of 50 make
    // 600. Its parent panel cuts it to the visible part, and scrolling slides it.
    resize(std::max(1, int32_t(FColonnes.size()) * FLargeurColonne), HauteurNecessaire());
    update();
}

int32_t TTitresPlanningRencontre::HauteurNecessaire() const
{
    // Grouping by room adds a line of room names above the teachers: 36 high instead of 18.
    return (FParSalle ? 2 : 1) * fplr::HauteurLigneTitre;
}

void TTitresPlanningRencontre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int32_t h = fplr::HauteurLigneTitre;
    QFont gras = font();
    gras.setBold(true);
    QFont petite = font();
    petite.setPointSize(8);
    const auto texte = [&p](const QRect& r, const std::string& t) {
        DessinerTexte(p, r.adjusted(1, 0, -1, 0), QString::fromStdString(t),
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    };
    p.setPen(palette().windowText().color());
    const int32_t haut = FParSalle ? h : 0;
    if (FParSalle) {
        p.setFont(gras);
        // Each room's frame spans its run of adjacent columns. A group starting at column 2 with 3
        // columns of 50 has its rectangle at 100 with a width of 149; the outline adds one pixel,
        // so it ends just before the next group at 250.
        for (const TGroupeSalleRencontres& g : GroupesSallesRencontres(FColonnes)) {
            const QRect r(g.Premiere * FLargeurColonne, 0, g.Nombre * FLargeurColonne - 1, h - 1);
            p.drawRect(r);
            texte(r, NomSalleColonnesRencontres(g.Salle, "FicAffPlanningRencontreSansSalle"));
        }
    }
    p.setFont(FParSalle ? petite : font());
    // The teachers' names take the second line when the rooms are shown, and otherwise the first.
    for (size_t i = 0; i < FColonnes.size(); ++i) {
        const QRect r(int32_t(i) * FLargeurColonne, haut, FLargeurColonne - 1, h - 1);
        p.drawRect(r);
        texte(r, NomCompletProfesseur(FColonnes[i].Professeur, 3));
    }
}

// ---- The display

TFichePlanningRencontre* FichePlanningRencontre()
{
    // Gives null when there is no instance, so callers must test the result.
    return qobject_cast<TFichePlanningRencontre*>(fplr::Instance.data());
}

TFichePlanningRencontre::TFichePlanningRencontre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fplr::Instance);
    setObjectName(QStringLiteral("FichePlanningRencontre"));
    PanelAffichagePlanning = new TQxSkinPanel(this);
    PanelAffichagePlanning->setObjectName(QStringLiteral("PanelAffichagePlanning"));
    FControleHeberge = PanelAffichagePlanning;
    LabelMessage = new QLabel(PanelAffichagePlanning);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    PanelTitrePlanning = new TQxSkinPanelTitre(PanelAffichagePlanning);
    PanelTitrePlanning->setObjectName(QStringLiteral("PanelTitrePlanning"));
    PanelTitrePlanning->SetCaption(QString::fromStdString(TraduireCle("FicAffPlanningRencontrePlanDesProfs")));
    PanelTitrePlanning->SetBoutonConfiguration(true);
    PanelTitrePlanning->OnConfigurationClick = [this](QObject*) { BtnLegendeClick(); };
    PanelChoixSession = CreerPanelChoixSession(PanelAffichagePlanning);
    PanelInfos = new QWidget(PanelAffichagePlanning);
    PanelInfos->setObjectName(QStringLiteral("PanelInfos"));
    CheckBoxRegroupement = new TQxSkinCheckBox(PanelInfos);
    CheckBoxRegroupement->setObjectName(QStringLiteral("CheckBoxRegroupement"));
    CheckBoxRegroupement->SetCaption(QString::fromStdString(TraduireCle("FicAffPlanningRencontreRegrouper")));
    // The box tells its changes, those the program makes too.
    CheckBoxRegroupement->OnClick = [this](QObject*) {
        // Actualiser sets the box from the setting, which can bring control back here. Box and
        // setting are then equal and nothing happens; without this test the setting would flip
        // again and start another refresh.
        if (CheckBoxRegroupement->Checked() != AffichagesRencontres().RegrouperPlanningParSalle)
            CheckBoxRegroupementMouseUp();
    };
    PanelTitreListePlanning = new QWidget(PanelAffichagePlanning);
    PanelTitreListePlanning->setObjectName(QStringLiteral("PanelTitreListePlanning"));
    // A child of the title panel, so that the panel clips the titles that slide past its edges.
    ListeTitrePlanning = new TTitresPlanningRencontre(PanelTitreListePlanning);
}

TFichePlanningRencontre::~TFichePlanningRencontre()
{
    // The exit steps touch shared state, so a form that is no longer the recorded instance leaves
    // them to the one that replaced it.
    if (fplr::Entree && FichePlanningRencontre() == this)
        Sortir();
    // Has no effect when Sortir has already freed the grid.
    LibererGrille();
}

void TFichePlanningRencontre::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    PanelAffichagePlanningPreResize();
}

// Leaves both sizes as the caller set them.
void TFichePlanningRencontre::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

void TFichePlanningRencontre::Entrer()
{
    fplr::Entree = true;
    AffichagesRencontres().Planning = true;
    GenreColonnesRencontre() = GenreElementRencontre::Professeur;
    // The session chooser is placed before Actualiser, because the layout stacks the other panels
    // under this panel's height.
    PlacerChoixSessionDans(PanelChoixSession, false);
    Actualiser(0);
}

void TFichePlanningRencontre::Sortir()
{
    // Each hook may be unset, hence the tests. The meeting window is hidden and its block cleared
    // while the grid still exists.
    const CrochetsGrilleRencontre& c = CrochetsDeLaGrilleRencontre();
    if (c.CacherFicheRencontre)
        c.CacherFicheRencontre();
    if (c.BlocDeLaFiche)
        c.BlocDeLaFiche(nullptr);
    FColonnes.clear();
    LibererGrille();
    RetirerChoixSessionDe(PanelChoixSession);
    AffichagesRencontres().Planning = false;
    fplr::Entree = false;
}

void TFichePlanningRencontre::LibererGrille()
{
    if (TGrilleRencontre* g = FGrille.data()) {
        // The grid hides its selection and is withdrawn as the active grid while still alive;
        // deleting it first would leave a dangling pointer registered.
        g->CacherSelection();
        RetirerGrilleRencontreActive(g);
        delete g;
    }
}

void TFichePlanningRencontre::CheckBoxRegroupementMouseUp()
{
    // The setting is toggled, not the box; Actualiser then brings the box into line with it.
    bool& regrouper = AffichagesRencontres().RegrouperPlanningParSalle;
    regrouper = !regrouper;
    Actualiser(0);
}

void TFichePlanningRencontre::BtnLegendeClick()
{
    OuvrirLegendeGrilleRencontre(true);
    Actualiser(0);
}

void TFichePlanningRencontre::Actualiser(int32_t)
{
    const bool regrouper = AffichagesRencontres().RegrouperPlanningParSalle;
    CheckBoxRegroupement->SetChecked(regrouper);
    // Emptied before the session test, so the early return leaves no columns of an earlier session
    // behind.
    FColonnes.clear();
    const uint32_t session = SessionRencontreCourante();
    if (AucuneSessionRencontre() || !ExisteSession(session)) {
        LibererGrille();
        PanelInfos->hide();
        PanelTitreListePlanning->hide();
        LabelMessage->setText(QString::fromStdString(TexteAucuneSessionRencontre()));
        LabelMessage->show();
        return;
    }
    LabelMessage->hide();
    // The columns must be known before ConstruireGrille, which takes both its dimensions and its
    // teachers from them.
    FColonnes = ColonnesProfesseursRencontres(session, ClasseFiltreRencontre(), regrouper);
    ConstruireGrille();
    const CrochetsGrilleRencontre& c = CrochetsDeLaGrilleRencontre();
    if (c.RafraichirFicheRencontre)
        c.RafraichirFicheRencontre();
    PanelInfos->show();
    PanelTitreListePlanning->show();
    if (TGrilleRencontre* g = FGrille.data())
        g->show();
    // Laid out once shown, when the grid knows its columns' width.
    PanelAffichagePlanningPreResize();
    SelectionRencontres().Elaguer();
    AffichagesRencontres().Redessiner = true;
    if (c.RafraichirListesFiche)
        c.RafraichirListesFiche();
}

void TFichePlanningRencontre::ConstruireGrille()
{
    LibererGrille();
    const uint32_t session = SessionRencontreCourante();
    const int32_t debut = DebutDeSession(session);
    const TDimensionsPlanningRencontres d =
        DimensionsPlanningRencontres(int32_t(FColonnes.size()), DureeSession(session));
    auto* g = new TGrilleRencontre(PanelAffichagePlanning, TDispositionRencontres::Planning);
    g->setObjectName(QStringLiteral("GrillePlanningRencontre"));
    // Kept hidden while it is being set up; Actualiser shows it once it is complete.
    g->hide();
    g->SetScrollingOption(TScrollingOption::so_Increments);
    g->SetGrilleBevelWidth(0);
    g->setFont(QFont(QStringLiteral("Arial"), 7));
    g->SetFontColor(clWindowText);
    g->SetEpaisseurTitreColonnes(0);
    g->SetEpaisseurTitreLignes(fplr::TitresLignes);
    g->SetMargeDroite(2);
    g->SetMargeBasse(8);
    g->SetCellulesParLigne(15);
    g->SetMinColWidth(1);
    g->SetGrilleOption(TGrilleOption::go_ColSelection);
    g->PeindreMinutes = true;
    // The start is captured by value because the handler outlives this method. It passes the
    // start's offset within a quarter of an hour: a session starting at 17:40 is at minute 1060,
    // which gives 10.
    g->SurRequeteSeparateurGrille = [g, debut](QObject*, TDirectionStyle direction, TCoordonneeGrille cellule) {
        return SeparateurGrilleRencontre(*g, direction, cellule, debut % 15);
    };
    // The titles follow the grid's scrolling and its columns' width, known once it is laid out.
    g->OnTopLeftChanged = [this](QObject*) { AlignerTitres(); };
    g->OnPostPaint = [this](QObject*, QPainter&) { AlignerTitres(); };
    g->SetRowCount(d.Lignes);
    g->SetVisibleRow(d.LignesVisibles);
    g->SetColCount(d.Colonnes);
    g->SetVisibleCol(d.ColonnesVisibles);
    QStringList lignes;
    // Entry r of the list belongs to row r, so a row without a title gets a space instead of being
    // skipped.
    for (int32_t r = 0; r < d.Lignes; ++r) {
        const std::string t = TitreLignePlanningRencontres(debut, r);
        lignes << (t.empty() ? QStringLiteral(" ") : QString::fromStdString(t));
    }
    g->SetTitreLignes(lignes);
    // The work captures local variables by reference, so it has to run before this call returns.
    PatienterParDefaut(TraduireCle("FicAffPlanningRencontreTrtEnCrs"), [&] {
        // The kind of column is set before the teachers are assigned. Column i receives the
        // teacher of FColonnes[i], the same index that the titles use.
        g->ChangerGenreJournees(GenreElementRencontre::Professeur);
        for (size_t i = 0; i < FColonnes.size(); ++i)
            g->AffecterRessource1(int32_t(i), FColonnes[i].Professeur);
    });
    // Stored only once the grid is filled: until then AlignerTitres finds no grid and returns,
    // even if the grid scrolls or paints during its construction.
    FGrille = g;
    InscrireGrilleRencontreActive(g);
}

// Stacks the parts from top to bottom. With a chooser 30 high, it starts at 25, the grouping box's
// panel at 55 and the titles at 75; the grid then starts at 93, or at 111 when grouped by room.
void TFichePlanningRencontre::PanelAffichagePlanningPreResize()
{
    const QRect r = PanelAffichagePlanning->rect();
    LabelMessage->setGeometry(r.adjusted(10, 30, -10, -10));
    PanelTitrePlanning->setGeometry(2, 0, std::max(0, r.width() - 4), fplr::HauteurBandeau);
    PanelChoixSession->setGeometry(0, fplr::HauteurBandeau + 5, r.width(), PanelChoixSession->height());
    const int32_t hautInfos = PanelChoixSession->geometry().bottom() + 1;
    PanelInfos->setGeometry(0, hautInfos, r.width(), fplr::HauteurInfos);
    CheckBoxRegroupement->setGeometry(45, 1, std::max(0, r.width() - 50), 18);
    const int32_t hautTitres = hautInfos + fplr::HauteurInfos;
    TGrilleRencontre* g = FGrille.data();
    const int32_t hauteurTitres =
        (AffichagesRencontres().RegrouperPlanningParSalle ? 2 : 1) * fplr::HauteurLigneTitre;
    // The grid is sized first, because its column width and visible columns are read just below.
    if (g != nullptr) {
        PatienterParDefaut(TraduireCle("FicAffPlanningRencontreTrtEnCrs"), [&] {
            g->setGeometry(0, hautTitres + hauteurTitres, r.width(), std::max(0, r.height() - hautTitres - hauteurTitres));
        });
    }
    const int32_t largeurColonne = g != nullptr ? g->ColWidth() : 50;
    // Limited to the real columns: 8 visible columns for 5 teachers give a title panel 5 columns
    // wide.
    const int32_t visibles = g != nullptr ? std::min(g->VisibleCol(), int32_t(FColonnes.size())) : 0;
    PanelTitreListePlanning->setGeometry(fplr::TitresLignes, hautTitres, visibles * largeurColonne, hauteurTitres);
    ListeTitrePlanning->Affecter(FColonnes, AffichagesRencontres().RegrouperPlanningParSalle, largeurColonne);
    AlignerTitres();
}

void TFichePlanningRencontre::AlignerTitres()
{
    const TGrilleRencontre* g = FGrille.data();
    if (g == nullptr)
        return;
    const int32_t largeur = g->ColWidth();
    const bool parSalle = AffichagesRencontres().RegrouperPlanningParSalle;
    // This runs at every paint of the grid, so the titles are set again only when their total
    // width or their columns have changed.
    if (ListeTitrePlanning->width() != std::max(1, int32_t(FColonnes.size()) * largeur) ||
        ListeTitrePlanning->Colonnes() != FColonnes)
        ListeTitrePlanning->Affecter(FColonnes, parSalle, largeur);
    const int32_t visibles = std::min(g->VisibleCol(), int32_t(FColonnes.size()));
    const QRect r = PanelTitreListePlanning->geometry();
    if (r.width() != visibles * largeur)
        PanelTitreListePlanning->setGeometry(r.left(), r.top(), visibles * largeur, r.height());
    // Slides the titles by the columns scrolled out: with first visible column 3 and a width of
    // 60, the widget goes to -180 and title 3 meets the panel's left edge.
    ListeTitrePlanning->move(-g->PremiereColonneVisible() * largeur, 0);
}

void InscrireFichePlanningRencontre()
{
    VOK_UNITE_INSCRITE();
    // Registration starts from a display that has not been entered.
    fplr::Entree = false;
    InscrireClasseAffichage("TFichePlanningRencontre", [] { return std::make_unique<TFichePlanningRencontre>(); });
}
