/*
 * Shows and edits a school year: its two end dates, a month grid of holidays and the fortnight
 * number of each week. The calendar functions hold the stored data; the page keeps a copy of the
 * numbering, the shown month and the flags of a drag. Actualiser rebuilds the controls from the
 * stored data, so the handlers change that data first and then call it. On the grid, a press,
 * moves and a release go through GrilleMouseDown, GrilleMouseMove and GrilleMouseUp, and
 * AppliquerDrapeaux turns the flags into holidays. Changes to holidays recompute the holiday weeks
 * before the redraw that reads them.
 */
#include "model/calendar/ui/FicParametreEtablissementAnneeScolaire.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/calendar/ui/FicChoixDatesAcademie.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"
#include "settings/ui/GroupesParametres.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <cmath>

namespace fic_annee_scolaire {

// Translation keys indexed by month less one, so callers holding a month from 1 to 12 subtract one
// first.
const char* const MoisCourts[12] = {"WinParamShortJanvier", "WinParamShortFevrier", "WinParamShortMars",
                                    "WinParamShortAvril",   "WinParamShortMai",     "WinParamShortJuin",
                                    "WinParamShortJuillet", "WinParamShortAout",    "WinParamShortSeptembre",
                                    "WinParamShortOctobre", "WinParamShortNovembre", "WinParamShortDecembre"};

struct AnneeMois {
    int32_t Annee = 0;
    int32_t Mois = 0; // 1 .. 12
};

// The floor drops the time of day, so two moments of one day give the same month.
AnneeMois MoisDe(double date)
{
    uint16_t a = 0, m = 0, j = 0;
    DecodeDate(std::floor(date), a, m, j);
    return {a, m};
}

int32_t AnneeDe(double date)
{
    return MoisDe(date).Annee;
}

// Months from the month of `depuis` to that of `date`.
int32_t EcartMois(double depuis, double date)
{
    const AnneeMois a = MoisDe(depuis), b = MoisDe(date);
    // Days of the month play no part: from 30 September 2023 to 1 July 2024 gives 12 + 7 - 9 = 10.
    // The result is negative when `date` falls in an earlier month than `depuis`, which is why
    // callers clamp it or test the year first.
    return (b.Annee - a.Annee) * 12 + b.Mois - a.Mois;
}

// The holidays in date order.
std::vector<TJourFerie> Feries()
{
    // Copies, so a caller may delete or change holidays while it walks the result. The holiday
    // list of the page has one row per element in this same order, and its handlers use the row
    // number as an index here.
    std::vector<TJourFerie> feries;
    PourChaqueJourFerie(IndexJourFerieDate, [&feries](TJourFerie& j) {
        feries.push_back(j);
        return false;
    });
    return feries;
}

// The periods of the base's only calendar, the full year left out.
std::vector<uint32_t> PeriodesDuCalendrier()
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // With no calendar, or with several, the list stays empty and so does the result: weeks then
    // belong to no period.
    if (NombreDeCalendriers() == 1)
        ListerPeriodesCalendrier(CalendrierDeRang(1), false, liste);
    // The elements are copied before the list is released, since the vector has to outlive it.
    std::vector<uint32_t> periodes(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    std::erase(periodes, IdentPeriodeAnneeComplete());
    return periodes;
}

// The period of the calendar that holds the week; 0 when none does.
uint32_t PeriodeDeSemaine(int32_t semaine)
{
    // Where periods overlap, the first in the calendar's list wins.
    for (uint32_t p : PeriodesDuCalendrier())
        if (DomaineSemainesPeriode(p).Contient(semaine))
            return p;
    return 0;
}

} // namespace fic_annee_scolaire

// The month calendar: 7 columns of days from the first weekday, 6 rows.
class TGrilleMoisAnneeScolaire : public QWidget {
public:
    TGrilleMoisAnneeScolaire(TFicheAnneeScolaire* fiche, QWidget* parent) : QWidget(parent), FFiche(fiche) {}

    QRect Case(int32_t colonne, int32_t rangee) const
    {
        // Integer division gives cells of equal size and leaves the remainder blank at the right
        // and bottom. At 400 by 210 with 7 columns and 6 rows, a cell is 57 by 32 and one pixel
        // column is left over.
        const int32_t l = width() / TFicheAnneeScolaire::Colonnes;
        const int32_t h = (height() - Titre) / TFicheAnneeScolaire::Rangees;
        return {colonne * l, Titre + rangee * h, l, h};
    }
    bool CaseSous(QPoint p, int32_t& colonne, int32_t& rangee) const
    {
        const int32_t l = width() / TFicheAnneeScolaire::Colonnes;
        const int32_t h = (height() - Titre) / TFicheAnneeScolaire::Rangees;
        // Refuses the band of weekday names, and also a widget too small to give a cell one pixel,
        // which would make the divisions below divide by zero.
        if (l <= 0 || h <= 0 || p.y() < Titre)
            return false;
        // A drag may leave the widget at the sides or the bottom, so the cell is brought back to
        // the nearest one. The clamp also takes in the leftover pixels: at width 400, x = 399
        // gives 399 / 57 = 7, brought back to column 6.
        colonne = std::clamp(p.x() / l, 0, TFicheAnneeScolaire::Colonnes - 1);
        rangee = std::clamp((p.y() - Titre) / h, 0, TFicheAnneeScolaire::Rangees - 1);
        return true;
    }

    // Height in pixels of the band of weekday names above the cells. Case and CaseSous both
    // subtract it, so drawing and hit testing stay aligned.
    static constexpr int32_t Titre = 18;

protected:
    void paintEvent(QPaintEvent*) override
    {
        using namespace fic_annee_scolaire;
        QPainter p(this);
        const TypeInfosBase& infos = InfosBase();
        const double premier = FFiche->Rechercher1erJourAAfficher();
        // Columns are week indexes: 0 is the base's first weekday.
        for (int32_t c = 0; c < TFicheAnneeScolaire::Colonnes; ++c) {
            const QRect r = Case(c, 0);
            p.drawText(QRect(r.left(), 0, r.width(), Titre), Qt::AlignCenter,
                       QString::fromStdString(NomJourDeRang(c, false)));
        }
        // Reduced after the weekday names are drawn, so those keep the widget's normal size while
        // two lines of text fit in each cell.
        QFont police = p.font();
        police.setPointSize(6);
        p.setFont(police);
        for (int32_t r = 0; r < TFicheAnneeScolaire::Rangees; ++r)
            for (int32_t c = 0; c < TFicheAnneeScolaire::Colonnes; ++c) {
                const double jour = premier + c + 7 * r;
                // One pixel less on each side, because drawRect with a thin pen draws its right
                // and bottom lines just outside the rectangle it is given; the frame thus stays
                // within its own cell.
                const QRect rect = Case(c, r).adjusted(0, 0, -1, -1);
                // The order of the tests sets the priority: outside the year comes before a
                // holiday, and a holiday before a weekday that is not worked. A holiday falling on
                // a closed weekday is therefore red, and one outside the year stays grey.
                if (!FFiche->DansAnnee(jour)) {
                    p.fillRect(rect, QColor(128, 128, 128));
                    p.setPen(QColor(192, 192, 192));
                } else {
                    QColor fond = palette().color(QPalette::Base);
                    if (FFiche->Drapeau(c + 7 * r))
                        fond = Qt::red;
                    else if (!infos.JoursOuvres[size_t(c)])
                        fond = QColor(128, 128, 128);
                    p.fillRect(rect, fond);
                    p.setPen(Qt::black);
                }
                p.drawRect(rect);
                uint16_t a = 0, m = 0, j = 0;
                DecodeDate(jour, a, m, j);
                p.drawText(QRect(rect.left(), rect.top(), rect.width(), rect.height() / 2), Qt::AlignCenter,
                           QString::number(j));
                p.drawText(QRect(rect.left(), rect.top() + rect.height() / 2, rect.width(), rect.height() / 2),
                           Qt::AlignCenter, TexteTraduit(MoisCourts[m - 1]));
            }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        int32_t c = 0, r = 0;
        if (e->button() == Qt::LeftButton && isEnabled() && CaseSous(e->position().toPoint(), c, r))
            FFiche->GrilleMouseDown(c, r);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        int32_t c = 0, r = 0;
        // Moves count once GrilleMouseDown has accepted the press; a press outside the year starts
        // no drag and its moves are dropped here.
        if (FFiche->GlisseEnCours() && CaseSous(e->position().toPoint(), c, r))
            FFiche->GrilleMouseMove(c, r);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The position is not looked at: a release outside the grid ends the drag with the last
        // cells reached. Qt sends the release to the widget that took the press.
        if (e->button() == Qt::LeftButton && FFiche->GlisseEnCours())
            FFiche->GrilleMouseUp();
    }

private:
    TFicheAnneeScolaire* FFiche;
};

// Index of the month tab, counted from the first month of the year; -1 means none chosen yet.
// Being static, it outlives the page, so a page opened later comes back to the same month.
int32_t TFicheAnneeScolaire::MoisAffiche = -1;

CrochetsFicheAnneeScolaire& CrochetsDeLaFicheAnneeScolaire()
{
    // Built at the first call, so code that fills the hooks during start-up does not depend on the
    // order in which static objects are initialised.
    static CrochetsFicheAnneeScolaire crochets;
    return crochets;
}

TFicheAnneeScolaire::TFicheAnneeScolaire(QWidget* owner) : TQxSkinFrame(owner)
{
    resize(620, 450);
    PanelTitreAnneeScolaire = new TQxSkinPanelTitre(this);
    PanelTitreAnneeScolaire->SetCaption(TexteTraduit("FicParametreEtablissementAnneeScolaireDefinition"));
    PanelTitreAnneeScolaire->setGeometry(8, 4, 604, 22);

    PanelAnneeScolaireEnCours = new TQxSkinGroupBox(this);
    PanelAnneeScolaireEnCours->setGeometry(8, 30, 604, 70);
    const auto libelle = [this](const QString& texte, int32_t x, int32_t y) {
        auto* l = new QLabel(texte, PanelAnneeScolaireEnCours);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    const auto bouton = [](QWidget* parent, const char* cle, QRect place) {
        auto* b = new TQxbsSkinButton(parent);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(place);
        return b;
    };
    libelle(TexteTraduit("FicParametreEtablissementAnneeScolaireDebut"), 12, 22);
    libelle(TexteTraduit("FicParametreEtablissementAnneeScolaireFin"), 12, 44);
    LabelDateDebut = libelle(QString(), 70, 22);
    LabelDateFin = libelle(QString(), 70, 44);
    BtnModifPremiereDate = bouton(PanelAnneeScolaireEnCours, "FicParametreEtablissementAnneeScolaireModifierDebut",
                                  QRect(170, 18, 90, 21));
    BtnModifDerniereDate = bouton(PanelAnneeScolaireEnCours, "FicParametreEtablissementAnneeScolaireModifierFin",
                                  QRect(170, 41, 90, 21));
    BtnChangerAnnee = bouton(PanelAnneeScolaireEnCours, "FicParametreEtablissementAnneeScolaireChanger",
                             QRect(330, 18, 260, 21));
    BtnCalculVacances = bouton(PanelAnneeScolaireEnCours, "FicParametreEtablissementAnneeScolaireCalculFeries",
                               QRect(330, 41, 260, 21));

    TabSetAnneeScolaire = new QTabBar(this);
    TabSetAnneeScolaire->setGeometry(8, 106, 400, 24);
    TabSetAnneeScolaire->setExpanding(false);
    GrilleSaisieQuinzaine = new TGrilleMoisAnneeScolaire(this, this);
    GrilleSaisieQuinzaine->setGeometry(8, 130, 400, 210);

    ListeJoursFeries = new QTreeWidget(this);
    ListeJoursFeries->setGeometry(416, 106, 196, 206);
    ListeJoursFeries->setColumnCount(2);
    ListeJoursFeries->setRootIsDecorated(false);
    ListeJoursFeries->setHeaderLabels({TexteTraduit("WinEtatFerieDu"), TexteTraduit("WinEtatAu1")});
    QFont gras = ListeJoursFeries->header()->font();
    gras.setBold(true);
    ListeJoursFeries->header()->setFont(gras);
    ListeJoursFeries->setColumnWidth(0, 85);
    ListeJoursFeries->setColumnWidth(1, 85);
    BtnImprimerCalendrier = bouton(this, "FicEtatBtnImprimer", QRect(416, 318, 196, 22));

    const auto carre = [this](int32_t y, int32_t etiquette) {
        auto* c = new QLabel(this);
        c->setGeometry(8, y + 3, 12, 12);
        c->setFrameShape(QFrame::Box);
        c->setAutoFillBackground(true);
        // The last digit is the fortnight number: eventFilter takes the tag modulo 10, so 21 gives
        // 1 and 22 gives 2.
        c->setProperty("Tag", etiquette);
        c->installEventFilter(this);
        return c;
    };
    PanelCouleurQz1 = carre(346, 21);
    PanelCouleurQz2 = carre(364, 22);
    LabelQz1 = new QLabel(this);
    LabelQz1->setGeometry(26, 346, 190, 18);
    LabelQz2 = new QLabel(this);
    LabelQz2->setGeometry(26, 364, 190, 18);
    ButtonReinitialiserQuinzaine = bouton(this, "FicAffFrequenceReinitialiser", QRect(220, 344, 120, 20));
    CheckBoxRepercuterQuinzaine = new TQxSkinCheckBox(this);
    CheckBoxRepercuterQuinzaine->SetCaption(TexteTraduit("FicAffFrequenceRepercuterModification"));
    CheckBoxRepercuterQuinzaine->setGeometry(220, 365, 392, 18);
    CheckBoxRepercuterQuinzaine->CocherSansNotification(true);
    CustomDomaineQuinzaine = new TCustomDomaine(this);
    CustomDomaineQuinzaine->SetModeEdition(TypeModeEditionCustomDomaine::meFrequence);
    CustomDomaineQuinzaine->SetInfosMois(true);
    CustomDomaineQuinzaine->SetCellHint(true);
    CustomDomaineQuinzaine->setGeometry(8, 384, 604, 62);
    // The selector holds no numbers of its own. It asks through these callbacks while drawing,
    // which is why a change to FNumerotation or to the colours is followed by ToutRedessiner.
    CustomDomaineQuinzaine->SurAccederValeurCellule = [this](TCustomDomaine*, int32_t w) {
        const int32_t n = NumeroQuinzaine(w);
        return n == 0 ? std::string() : std::to_string(n);
    };
    CustomDomaineQuinzaine->SurAccederInfoFantome = [](TCustomDomaine*, int32_t w) {
        // Weeks count from 1 and start from the first date of the year: week 1 gives that date
        // itself, week 3 the date 14 days later.
        return DateToStr(PremiereDate() + 7.0 * (w - 1));
    };
    // In frequency mode the selector paints each week with its "period" colour: here the fortnight's.
    CustomDomaineQuinzaine->SetOptions(Ocd_Nombres | Ocd_Rect3d);
    CustomDomaineQuinzaine->SurAccederCouleurPeriode = [this](TCustomDomaine* d, int32_t w) -> TColor {
        const int32_t n = NumeroQuinzaine(w);
        const TypeInfosBase& infos = InfosBase();
        return n == 1 || n == 2 ? TColor(infos.CouleursQuinzaines[size_t(n - 1)]) : d->CouleurFond();
    };
    CustomDomaineQuinzaine->OnDblClick = [this](TCustomDomaine*, int32_t w) { CustomDomaineDblClick(w); };
    CustomDomaineQuinzaine->SurAccederNomPeriode = [](TCustomDomaine*, int32_t w) -> std::string {
        if (NombrePeriodes() < 2)
            return " ";
        const uint32_t p = fic_annee_scolaire::PeriodeDeSemaine(w);
        return p != 0 ? LibellePeriode(p) : std::string(" ");
    };

    BtnModifPremiereDate->OnClick = [this](QObject*) { BtnModifPremiereDateClick(); };
    BtnModifDerniereDate->OnClick = [this](QObject*) { BtnModifDerniereDateClick(); };
    BtnCalculVacances->OnClick = [this](QObject*) { BtnCalculJourFeriesClick(); };
    ButtonReinitialiserQuinzaine->OnClick = [this](QObject*) { BtnReinitialiserClick(); };
    BtnChangerAnnee->OnClick = [this](QObject*) { BtnChangerAnneeClick(); };
    BtnImprimerCalendrier->OnClick = [](QObject*) {
        if (const auto& imprimer = CrochetsDeLaFicheAnneeScolaire().ImprimerCalendrier)
            imprimer();
    };
    // Live only with a print form behind it.
    const auto& imprimable = CrochetsDeLaFicheAnneeScolaire().CalendrierImprimable;
    // Tested once, while the page is built: hooks set later do not enable the button of a page
    // already open, though the click handler reads the print hook afresh.
    BtnImprimerCalendrier->setEnabled(CrochetsDeLaFicheAnneeScolaire().ImprimerCalendrier && imprimable && imprimable());
    connect(TabSetAnneeScolaire, &QTabBar::currentChanged, this, [this](int onglet) {
        // Rebuilding the tabs emits this signal too: adding the first tab to an empty bar makes it
        // current at index 0. Without the flag, MoisAffiche would be reset to 0 on each refresh.
        if (!FActualisation)
            TabSetAnneeScolaireChange(onglet);
    });
    ListeJoursFeries->installEventFilter(this);
    connect(ListeJoursFeries, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* element) {
        // Clearing the list can report a null current item, and filling it is not a choice by the
        // user; neither may move the shown month.
        if (!FActualisation && element)
            ListeJoursFeriesSurSelection(ListeJoursFeries->indexOfTopLevelItem(element));
    });

    // The skin's colour set: the tabs as the skinned page controls draw theirs, the week selector on the
    // set's background.
    OnPostInitSkinData = [this](TQxbsSkinData* skin) {
        if (skin == nullptr)
            return;
        const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
        TabSetAnneeScolaire->setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; } QTabBar::tab:selected { background: %2; }")
                                               .arg(QCouleur(jeu.Couleurs[5]).name(), QCouleur(jeu.Couleurs[3]).name()));
        CustomDomaineQuinzaine->SetCouleurFond(jeu.Couleurs[0]);
        CustomDomaineQuinzaine->SetCouleurFondMois(jeu.Couleurs[0]);
        CustomDomaineQuinzaine->SetCouleurInerte(jeu.Couleurs[0]);
    };

    // In consultation mode the tabs, the holiday list and the colour squares stay enabled, so the
    // year can still be browsed. The handlers for deleting a holiday and changing a colour
    // therefore test the mode again themselves.
    if (::ModeConsultation()) {
        for (QWidget* w : std::initializer_list<QWidget*>{BtnCalculVacances, BtnChangerAnnee, BtnModifPremiereDate,
                                                          BtnModifDerniereDate, ButtonReinitialiserQuinzaine,
                                                          GrilleSaisieQuinzaine, CustomDomaineQuinzaine,
                                                          CheckBoxRepercuterQuinzaine})
            w->setEnabled(false);
    }
    // Last, because it writes to nearly all the controls created above.
    Actualiser();
}

TFicheAnneeScolaire::~TFicheAnneeScolaire() = default;

void TFicheAnneeScolaire::showEvent(QShowEvent* e)
{
    TQxSkinFrame::showEvent(e);
    // Run at each showing, since the year may have been changed elsewhere while the page was
    // hidden.
    Actualiser();
}

int32_t TFicheAnneeScolaire::NombreOnglets() const
{
    // Both end months count: September to the following August is a gap of 11, hence 12 tabs.
    return fic_annee_scolaire::EcartMois(PremiereDate(), DerniereDate()) + 1;
}

void TFicheAnneeScolaire::Actualiser()
{
    using namespace fic_annee_scolaire;
    // Held for the whole rebuild so that the signals of the tabs and the list are ignored. The
    // flag is a plain boolean, not a counter: a nested call would drop it before the outer one has
    // finished.
    FActualisation = true;
    BtnCalculVacances->SetCaption(TexteTraduit(DonneesVacancesEtablissement()
                                                   ? "FicEtatCaculJoursFeries"
                                                   : "FicParametreEtablissementAnneeScolaireCalculFeries"));
    PanelAnneeScolaireEnCours->SetCaption(TexteTraduit("FicParametreEtablissementAnneeScolaireAnnee") +
                                          QStringLiteral(" %1/%2").arg(AnneeDe(PremiereDate())).arg(AnneeDe(DerniereDate())));
    LabelDateDebut->setText(QString::fromStdString(DateToStr(PremiereDate())));
    LabelDateDebut->adjustSize();
    LabelDateFin->setText(QString::fromStdString(DateToStr(DerniereDate())));
    LabelDateFin->adjustSize();
    ConstruireOnglets();
    ConstruireListe();
    // Loaded before the count below, which reads this copy and not the stored numbering.
    ChargerNumerotation(FNumerotation);
    CompterQuinzaines();
    CustomDomaineQuinzaine->SetPremierJour(DateToStr(PremiereDate()));
    CustomDomaineQuinzaine->SetNombreSemaines(NombreSemainesAnnee());
    CustomDomaineQuinzaine->AffecterSemainesActives(TypeDomaineHebdomadaire::DeA(1, NombreSemainesAnnee()));
    CustomDomaineQuinzaine->AffecterSemainesFeriees(SemainesFeriees());
    AfficherPeriodes();
    CustomDomaineQuinzaine->ToutRedessiner();
    FActualisation = false;
    GrilleSaisieQuinzaine->update();
}

void TFicheAnneeScolaire::ConstruireOnglets()
{
    using namespace fic_annee_scolaire;
    while (TabSetAnneeScolaire->count() > 0)
        TabSetAnneeScolaire->removeTab(0);
    // At least one tab, so that the modulo and the clamps below have a valid range even if the two
    // dates were in reverse order.
    const int32_t nombre = std::max(1, NombreOnglets());
    const int32_t moisPremier = MoisDe(PremiereDate()).Mois;
    // Wraps at the end of the year: with a first month of 9, i = 3 gives index 11, December, and i
    // = 4 gives 12 % 12 = 0, January.
    for (int32_t i = 0; i < nombre; ++i)
        TabSetAnneeScolaire->addTab(TexteTraduit(MoisCourts[(moisPremier - 1 + i) % 12]));
    // First opening: the current month if today is within the year, otherwise the last tab when
    // the year is over and the first when it has not begun.
    if (MoisAffiche < 0) {
        const double aujourdhui = std::floor(Today());
        if (DansAnnee(aujourdhui))
            MoisAffiche = EcartMois(PremiereDate(), aujourdhui);
        else
            MoisAffiche = aujourdhui > DerniereDate() ? nombre - 1 : 0;
    }
    // The remembered tab may lie past the end once the year has been shortened.
    MoisAffiche = std::clamp(MoisAffiche, 0, nombre - 1);
    TabSetAnneeScolaire->setCurrentIndex(MoisAffiche);
}

void TFicheAnneeScolaire::ConstruireListe()
{
    ListeJoursFeries->clear();
    for (const TJourFerie& j : fic_annee_scolaire::Feries()) {
        // Rows must stay in the order of Feries(); sorting the list by a column would make
        // selection and deletion act on another holiday.
        auto* element = new QTreeWidgetItem(ListeJoursFeries, {QString::fromStdString(DateToStr(j.DateDebut)),
                                                               QString::fromStdString(DateToStr(j.DateFin))});
        element->setToolTip(0, element->text(0));
    }
}

int32_t TFicheAnneeScolaire::NumeroQuinzaine(int32_t semaine) const
{
    // Weeks are numbered from 1 and index the array directly. Anything out of range reads as 0,
    // which callers treat as no fortnight: no text and the background colour.
    return semaine < 1 || semaine > SemainesMaxAnnee ? 0 : FNumerotation[size_t(semaine)];
}

void TFicheAnneeScolaire::CustomDomaineDblClick(int32_t semaine)
{
    if (::ModeConsultation() || semaine < 1 || semaine > SemainesMaxAnnee || SemainesFeriees().Contient(semaine))
        return;
    // 1 becomes 2, and anything else becomes 1, so a week without a number enters fortnight 1 at
    // the first double-click.
    FNumerotation[size_t(semaine)] = FNumerotation[size_t(semaine)] == 1 ? 2 : 1;
    // The following weeks are shifted in the page's copy before it is applied, so the stored
    // numbering receives the edited week and its consequences together.
    if (CheckBoxRepercuterQuinzaine->Checked())
        DecalerNumerotation(FNumerotation, semaine, SemainesMaxAnnee);
    AppliquerNumerotation(FNumerotation, true);
    CustomDomaineQuinzaine->ToutRedessiner();
    CompterQuinzaines();
    MarkCurrentBaseModified();
}

void TFicheAnneeScolaire::CompterQuinzaines()
{
    const TNumerotationQuinzaines& numerotation = FNumerotation;
    const TypeDomaineHebdomadaire& feriees = SemainesFeriees();
    int32_t q1 = 0, q2 = 0;
    for (int32_t w = 1; w <= SemainesMaxAnnee; ++w) {
        // Holiday weeks are left out of the totals even if they carry a number, so the two counts
        // need not add up to the length of the year.
        if (feriees.Contient(w))
            continue;
        q1 += numerotation[size_t(w)] == 1;
        q2 += numerotation[size_t(w)] == 2;
    }
    LabelQz1->setText(QString::number(q1) + QStringLiteral(" ") + TexteTraduit("FicAffFrequenceSemainesQz1"));
    LabelQz2->setText(QString::number(q2) + QStringLiteral(" ") + TexteTraduit("FicAffFrequenceSemainesQz2"));
    const TypeInfosBase& infos = InfosBase();
    // The colour squares are refreshed here along with the counts, which is why
    // PanelCouleurDblClick calls this method although no number has changed.
    for (int32_t n : {1, 2}) {
        QLabel* carre = n == 1 ? PanelCouleurQz1 : PanelCouleurQz2;
        QPalette palette = carre->palette();
        palette.setColor(QPalette::Window, QCouleur(TColor(infos.CouleursQuinzaines[size_t(n - 1)])));
        carre->setPalette(palette);
    }
}

bool TFicheAnneeScolaire::AvecPeriodes()
{
    // Several calendars may cut the year differently, so the starts of periods are marked when
    // there is a single one to follow.
    return NombrePeriodes() >= 2 && NombreDeCalendriers() == 1;
}

void TFicheAnneeScolaire::AfficherPeriodes()
{
    const bool avec = AvecPeriodes();
    TypeDomaineHebdomadaire debuts = TypeDomaineHebdomadaire::Vide();
    if (avec)
        for (uint32_t p : fic_annee_scolaire::PeriodesDuCalendrier()) {
            const int32_t premiere = TMethodesDomaine::PremiereSemaine(DomaineSemainesPeriode(p));
            // Week 1 opens the year anyway and needs no mark. When periods are not shown, the set
            // stays empty and its assignment below wipes the earlier marks.
            if (premiere > 1)
                debuts.Inclure(premiere);
        }
    CustomDomaineQuinzaine->SetInfosPeriodes(avec);
    CustomDomaineQuinzaine->AffecterDebutsPeriodes(debuts);
}

bool TFicheAnneeScolaire::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick && (objet == PanelCouleurQz1 || objet == PanelCouleurQz2)) {
        PanelCouleurDblClick(objet->property("Tag").toInt() % 10);
        return true;
    }
    if (objet == ListeJoursFeries && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        if (QTreeWidgetItem* element = ListeJoursFeries->currentItem())
            ListeJoursFeriesSurSuppression(ListeJoursFeries->indexOfTopLevelItem(element));
        // The Delete key is consumed even when the list has no current row, so it goes no further.
        return true;
    }
    return TQxSkinFrame::eventFilter(objet, e);
}

void TFicheAnneeScolaire::PanelCouleurDblClick(int32_t numero)
{
    if (::ModeConsultation() || (numero != 1 && numero != 2))
        return;
    TypeInfosBase& infos = InfosBase();
    TQxbsSkinColorDialog dialogue;
    dialogue.Color = TColor(infos.CouleursQuinzaines[size_t(numero - 1)]);
    // A cancelled dialog leaves the colour as it was and the base is not marked as modified.
    if (!dialogue.Executer(nullptr))
        return;
    infos.CouleursQuinzaines[size_t(numero - 1)] = int32_t(dialogue.Color);
    CustomDomaineQuinzaine->ToutRedessiner();
    CompterQuinzaines();
    MarkCurrentBaseModified();
}

void TFicheAnneeScolaire::ListeJoursFeriesSurSuppression(int32_t ligne)
{
    if (::ModeConsultation())
        return;
    const std::vector<TJourFerie> feries = fic_annee_scolaire::Feries();
    // The search does more than check that the holiday still exists: it makes it the current one,
    // and SupprimerJourFerie, which takes no argument, deletes the current one. The two calls must
    // stay together.
    if (ligne < 0 || size_t(ligne) >= feries.size() || !ChercherJourFerieParDateDebut(feries[size_t(ligne)].DateDebut))
        return;
    if (!SupprimerJourFerie())
        return;
    AnneeModifiee = true;
    ListeJoursFeries->clearSelection();
    RecalculerSemainesFeriees(true, true);
    Actualiser();
}

double TFicheAnneeScolaire::Rechercher1erJourAAfficher() const
{
    const fic_annee_scolaire::AnneeMois debut = fic_annee_scolaire::MoisDe(PremiereDate());
    // Months counted from January of the first year, starting at 0. A year that begins in
    // September with tab 5 gives 8 + 5 = 13: the year advances by 13 / 12 = 1 and the month is 13
    // % 12 + 1 = 2, February.
    const int32_t mois = debut.Mois - 1 + std::max(0, MoisAffiche);
    double jour = EncodeDate(debut.Annee + mois / 12, mois % 12 + 1, 1);
    const int32_t premierJour = InfosBase().PremierJour;
    // Goes back six days at most, and not at all if the 1st is already the first weekday. With 31
    // days that makes 37 cells at most, so 6 rows of 7 hold the whole month. PremierJour must be a
    // value DayOfWeek can return, or the loop would not end.
    while (DayOfWeek(jour) != premierJour)
        jour -= 1;
    return jour;
}

double TFicheAnneeScolaire::JourDeCase(int32_t colonne, int32_t rangee) const
{
    return Rechercher1erJourAAfficher() + colonne + 7 * rangee;
}

bool TFicheAnneeScolaire::DansAnnee(double jour) const
{
    // Both ends are included, and their time of day is dropped so that the first day itself
    // passes.
    return jour >= std::floor(PremiereDate()) && jour <= std::floor(DerniereDate());
}

bool TFicheAnneeScolaire::Drapeau(int32_t index) const
{
    if (index < 0 || index >= Cases)
        return false;
    // During a drag the grid shows the pending flags; at other times it reads the stored holidays,
    // so nothing has to be copied when the month changes.
    if (FGlisse)
        return FDrapeaux[size_t(index)];
    return EstJourFerie(Rechercher1erJourAAfficher() + index);
}

void TFicheAnneeScolaire::GrilleMouseDown(int32_t colonne, int32_t rangee)
{
    if (::ModeConsultation())
        return;
    ListeJoursFeries->clearSelection();
    const double premier = Rechercher1erJourAAfficher();
    // All the cells are loaded, including days outside the year. AppliquerDrapeaux rebuilds the
    // holidays of the whole grid from these flags, so a cell left out would lose its holiday.
    for (int32_t i = 0; i < Cases; ++i)
        FDrapeaux[size_t(i)] = EstJourFerie(premier + i);
    FAncreColonne = colonne;
    FAncreRangee = rangee;
    if (!DansAnnee(JourDeCase(colonne, rangee)))
        return;
    // Saved before the anchor is flipped: GrilleMouseMove starts again from this state, and a
    // refused confirmation returns to it.
    FSauves = FDrapeaux;
    const size_t ancre = size_t(colonne + 7 * rangee);
    FDrapeaux[ancre] = !FDrapeaux[ancre];
    // The whole drag takes the anchor's new value: started on a school day it marks holidays,
    // started on a holiday it clears them.
    FValeurAncre = FDrapeaux[ancre];
    // Set before the call below, which does nothing outside a drag. That call also covers a simple
    // click, which is a drag of one cell.
    FGlisse = true;
    GrilleMouseMove(colonne, rangee);
}

void TFicheAnneeScolaire::GrilleMouseMove(int32_t colonne, int32_t rangee)
{
    if (!FGlisse)
        return;
    // Each move starts again from the saved flags, so days the pointer has left get their former
    // value back.
    FDrapeaux = FSauves;
    const int32_t gauche = std::min(FAncreColonne, colonne), droite = std::max(FAncreColonne, colonne);
    const int32_t haut = std::min(FAncreRangee, rangee), bas = std::max(FAncreRangee, rangee);
    const double premier = Rechercher1erJourAAfficher();
    // The days run in calendar order from the top left corner to the bottom right one, not as a
    // block of columns. From column 2 of row 1 to column 4 of row 2, indexes 9 to 18 are taken:
    // ten consecutive days. Those outside the year are skipped.
    for (int32_t i = haut * 7 + gauche; i <= bas * 7 + droite; ++i)
        if (DansAnnee(premier + i))
            FDrapeaux[size_t(i)] = FValeurAncre;
    GrilleSaisieQuinzaine->update();
}

void TFicheAnneeScolaire::GrilleMouseUp()
{
    if (!FGlisse)
        return;
    FGlisse = false;
    const double premier = Rechercher1erJourAAfficher();
    // The runs of flagged days.
    std::vector<std::pair<double, double>> plages;
    for (int32_t i = 0; i < Cases; ++i) {
        if (!FDrapeaux[size_t(i)])
            continue;
        // A flagged neighbour means a run is already open, so back() has an element. Index 0 has
        // no neighbour and opens a run.
        if (i > 0 && FDrapeaux[size_t(i - 1)])
            plages.back().second = premier + i;
        else
            plages.emplace_back(premier + i, premier + i);
    }
    if (const auto& compter = CrochetsDesJoursFeries().NombreArrangementsSousDates) {
        uint32_t arrangements = 0;
        // The count covers all the flagged runs of the grid, not just the days the drag has
        // changed.
        for (const auto& [debut, fin] : plages)
            arrangements += compter(debut, fin);
        if (arrangements > 0 &&
            AfficherMessage(true, TraduireCle("FicParametreEtablissementAnneeScolaireConfirmerSuppressionAmenagement"),
                            "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui) {
            // Nothing has been stored yet, so a refusal needs no undo beyond the flags and a
            // repaint.
            FDrapeaux = FSauves;
            GrilleSaisieQuinzaine->update();
            return;
        }
    }
    AppliquerDrapeaux();
}

void TFicheAnneeScolaire::AppliquerDrapeaux()
{
    const double premier = Rechercher1erJourAAfficher();
    const double dernier = premier + Cases - 1;
    // Kept to tell at the end whether the holidays have really changed, since the steps below
    // delete and recreate them even for a gesture without effect.
    const std::vector<TJourFerie> avant = fic_annee_scolaire::Feries();
    // A holiday across the first shown day keeps its part before it (and what runs past the last one).
    if (PositionnerSurJourFerie(premier - 1)) {
        // Copied because the call below shortens the current holiday while its old end is still
        // needed. With a grid of days 100 to 141, a holiday from 95 to 150 becomes 95 to 99, and a
        // second one from 142 to 150 is created.
        const TJourFerie j = *HandleJoursFeries();
        ModifierDatesJourFerie(j.DateDebut, premier - 1);
        if (j.DateFin > dernier)
            CreerJourFerie(dernier + 1, j.DateFin);
    }
    // The same at the other edge: a holiday from 138 to 145 is cut to 142 to 145. Once both edges
    // are trimmed, whatever starts within the grid can be deleted without touching days outside
    // it.
    if (PositionnerSurJourFerie(dernier + 1)) {
        const TJourFerie j = *HandleJoursFeries();
        ModifierDatesJourFerie(dernier + 1, j.DateFin);
    }
    // Walks a copy, so deleting does not disturb the loop; the search makes each holiday current
    // before it is deleted.
    for (const TJourFerie& j : fic_annee_scolaire::Feries())
        if (j.DateDebut >= premier && j.DateDebut < dernier + 1 && ChercherJourFerieParDateDebut(j.DateDebut))
            SupprimerJourFerie();
    for (int32_t i = 0; i < Cases; ++i) {
        // Passes over unflagged days and days inside a run already handled. With flags at 3 to 7,
        // i = 3 extends f to 7 and creates one holiday of five days; 4 to 7 are then skipped.
        if (!FDrapeaux[size_t(i)] || (i > 0 && FDrapeaux[size_t(i - 1)]))
            continue;
        int32_t f = i;
        while (f + 1 < Cases && FDrapeaux[size_t(f + 1)])
            ++f;
        CreerJourFerie(premier + i, premier + f);
    }
    const std::vector<TJourFerie> apres = fic_annee_scolaire::Feries();
    // Only the dates are compared: rebuilding the same periods does not mark the year as modified.
    const bool change = !std::equal(avant.begin(), avant.end(), apres.begin(), apres.end(),
                                    [](const TJourFerie& a, const TJourFerie& b) {
                                        return a.DateDebut == b.DateDebut && a.DateFin == b.DateFin;
                                    });
    if (change)
        AnneeModifiee = true;
    RecalculerSemainesFeriees(true, true);
    Actualiser();
}

void TFicheAnneeScolaire::BtnModifPremiereDateClick()
{
    const QPoint coin = BtnModifPremiereDate->mapToGlobal(QPoint(0, BtnModifPremiereDate->height()));
    const QRect fenetre = window()->frameGeometry();
    // Screen coordinates: the bottom left corner of the button, where the dialog is to hang, then
    // the right and bottom edges of the window.
    ModifierPremiereDate({coin.x(), coin.y(), fenetre.right(), fenetre.bottom()});
    Actualiser();
}

void TFicheAnneeScolaire::BtnChangerAnneeClick()
{
    const QPoint coin = BtnChangerAnnee->mapToGlobal(QPoint(0, BtnChangerAnnee->height()));
    const QRect fenetre = window()->frameGeometry();
    // Unlike the two date buttons, which refresh whatever the outcome, this one redraws when the
    // change was confirmed.
    if (ChoisirChangementAnnee({coin.x(), coin.y(), fenetre.right(), fenetre.bottom()}) == ResultatMessage::OK)
        Actualiser();
}

void TFicheAnneeScolaire::BtnModifDerniereDateClick()
{
    const QPoint coin = BtnModifDerniereDate->mapToGlobal(QPoint(0, BtnModifDerniereDate->height()));
    const QRect fenetre = window()->frameGeometry();
    ModifierDerniereDate({coin.x(), coin.y(), fenetre.right(), fenetre.bottom()});
    Actualiser();
}

void TFicheAnneeScolaire::BtnCalculJourFeriesClick()
{
    ChoisirDatesAcademie();
    // Done whatever the dialog returned, and before Actualiser, which hands the holiday weeks to
    // the selector.
    RecalculerSemainesFeriees(true, true);
    Actualiser();
}

void TFicheAnneeScolaire::BtnReinitialiserClick()
{
    NumeroterQuinzainesParDefaut(true, true);
    // The stored numbering has just been rebuilt. Without this reload the page would go on showing
    // its old copy, and the next double-click would write it back.
    ChargerNumerotation(FNumerotation);
    CustomDomaineQuinzaine->ToutRedessiner();
    CompterQuinzaines();
    MarkCurrentBaseModified();
}

void TFicheAnneeScolaire::TabSetAnneeScolaireChange(int32_t onglet)
{
    MoisAffiche = onglet;
    // A repaint is enough, as the grid works out its first day from MoisAffiche each time it is
    // drawn.
    GrilleSaisieQuinzaine->update();
}

void TFicheAnneeScolaire::ListeJoursFeriesSurSelection(int32_t ligne)
{
    const std::vector<TJourFerie> feries = fic_annee_scolaire::Feries();
    if (ligne < 0 || size_t(ligne) >= feries.size())
        return;
    // A holiday may begin before the first month of the year or after the last; the nearest tab is
    // then shown.
    MoisAffiche = std::clamp(fic_annee_scolaire::EcartMois(PremiereDate(), feries[size_t(ligne)].DateDebut), 0,
                             std::max(0, NombreOnglets() - 1));
    // The flag keeps the tab signal from running its handler, since the month is already set and
    // the repaint follows below.
    FActualisation = true;
    TabSetAnneeScolaire->setCurrentIndex(MoisAffiche);
    FActualisation = false;
    GrilleSaisieQuinzaine->update();
}

void InscrireFicheAnneeScolaire()
{
    VOK_UNITE_INSCRITE();
    // The page is created by class name through this factory; the widget passed in becomes its
    // parent and so owns it.
    InscrireClassePageParametre("TFicheAnneeScolaire",
                                [](QWidget* proprietaire) { return new TFicheAnneeScolaire(proprietaire); });
}
