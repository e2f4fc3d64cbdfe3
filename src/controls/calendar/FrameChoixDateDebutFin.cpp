/*
 * Lets the user choose a span of dates from a list of ready-made ranges or through two date
 * fields, and reports each choice through SurChangementDates. Configurer stores the dates, the
 * bounds and the school year, then fills the list and bounds the fields. From then on DateDebut
 * and DateFin are the shared state: a chosen row writes both and the fields follow, while an
 * edited field writes its own, pushes the other if they cross, and looks for the row that matches.
 * Fields are written from code through FixerDateSansEvenement, which keeps one user action to one
 * notification.
 */
#include "controls/calendar/FrameChoixDateDebutFin.h"

#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"

#include <algorithm>
#include <cmath>

namespace frame_choix_dates {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The calendar table's index by rank.
constexpr int32_t IndexCalendrierParRang = 4;

// The days of a week set counted from the year's first day: its first week's first day, its last week's
// last day.
double PremierJourDuDomaine(const TypeDomaineHebdomadaire& d, double premierJour)
{
    // A first week of 0 is taken as no week and gives the year's first day. With the year starting
    // at day 1000, week 3 starts at 1000 + 14 = 1014.
    const int32_t s = TMethodesDomaine::PremiereSemaine(d);
    return s == 0 ? premierJour : premierJour + 7.0 * (s - 1);
}

double DernierJourDuDomaine(const TypeDomaineHebdomadaire& d, double premierJour)
{
    // Six more days lead to the week's last day: for a year starting at 1000, week 3 ends at 1000
    // + 14 + 6 = 1020.
    const int32_t s = TMethodesDomaine::DerniereSemaine(d);
    return s == 0 ? premierJour : premierJour + 7.0 * (s - 1) + 6;
}

} // namespace frame_choix_dates

CrochetsChoixDates& CrochetsDuChoixDates()
{
    // One instance for the whole program, made at the first call; NomLongMois may still be empty
    // when it is read, which AjouterMoisEntreBornes checks.
    static CrochetsChoixDates crochets;
    return crochets;
}

TFrameChoixDates::TFrameChoixDates(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin) {}

TFrameChoixDates::~TFrameChoixDates() = default;

void TFrameChoixDates::ConstruireControles()
{
    resize(637, 40);
    FPanelCombo = new TVokPanel(this);
    FPanelCombo->SetBevelOuter(TBevelCut::bvNone);
    FPanelSaisieMois = new TVokPanel(FPanelCombo);
    FPanelSaisieMois->SetBevelOuter(TBevelCut::bvNone);
    FPanelSaisieMois->resize(215, 23);
    QFont arialGras(QStringLiteral("Arial"));
    arialGras.setBold(true);
    FLabelComboPeriode = new QLabel(frame_choix_dates::Q(TraduireCle("FrameChoixDateDebutFinPeriode")), FPanelSaisieMois);
    FLabelComboPeriode->setFont(arialGras);
    FLabelComboPeriode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FComboPeriode = new TQxbsSkinComboBox(FPanelSaisieMois);
    QFont combo(QStringLiteral("Arial"), 13);
    combo.setBold(true);
    FComboPeriode->setFont(combo);
    FComboPeriode->setMaxVisibleItems(28);
    FComboPeriode->setEditable(false);
    FComboPeriode->setCurrentIndex(-1);
    // The list takes what the label leaves of its panel.
    FLabelComboPeriode->adjustSize();
    // A label 60 wide leaves 215 - 60 - 5 = 150 for the list; a long translation, 150 wide, would
    // leave 60, so the list stays at 80 and Disposer widens the panel to hold it.
    FComboPeriode->resize(std::max(80, 215 - FLabelComboPeriode->width() - 5), 23);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so
    // SelectionnerPeriodeCourante can move the row without coming back through PeriodeChoisie.
    connect(FComboPeriode, &QComboBox::activated, this, [this](int index) { PeriodeChoisie(index); });
    QFont tahomaGras(QStringLiteral("Tahoma"));
    tahomaGras.setBold(true);
    FLabelDu = new QLabel(frame_choix_dates::Q(TraduireCle("FrameChoixDateDebutFinDu")), FPanelCombo);
    FLabelDu->setFont(tahomaGras);
    FLabelAu = new QLabel(frame_choix_dates::Q(TraduireCle("FrameChoixDateDebutFinAu")), FPanelCombo);
    FLabelAu->setFont(tahomaGras);
    FDateDebutPicker = new TQxbsSkinDateEdit(FPanelCombo);
    FDateDebutPicker->resize(96, 24);
    FDateDebutPicker->OnChange = [this](QObject*) { DebutChange(); };
    FDateFinPicker = new TQxbsSkinDateEdit(FPanelCombo);
    FDateFinPicker->resize(96, 24);
    FDateFinPicker->OnChange = [this](QObject*) { FinChange(); };
    OnPostInitSkinData = [this](TQxbsSkinData* skin) { SuivreLeParent(skin); };
    Disposer();
}

void TFrameChoixDates::Configurer(double debut, double fin, double dateMin, double dateMax, double debutAnnee,
                                  double finAnnee)
{
    // The fields are all stored before the two calls below, which take no arguments and read them.
    DateDebut = debut;
    DateFin = fin;
    DateMin = dateMin;
    DateMax = dateMax;
    DebutAnnee = debutAnnee;
    FinAnnee = finAnnee;
    RemplirPeriodes();
    AppliquerBornes();
}

void TFrameChoixDates::AfficherPeriodes(bool visible)
{
    FPanelSaisieMois->setVisible(visible);
    // Laid out again because the other controls slide to the left edge when the panel is hidden,
    // and back when it shows.
    Disposer();
}

std::string TFrameChoixDates::TextePeriode() const
{
    const int index = FComboPeriode->currentIndex();
    return index >= 0 ? FComboPeriode->itemText(index).toStdString() : std::string();
}

// Adds one range to FPeriodes and one row to the list together. Row i must stay the range of index
// i, since PeriodeChoisie and SelectionnerPeriodeCourante pass from one to the other by index.
void TFrameChoixDates::AjouterPeriode(const std::string& nom, double premier, double dernier)
{
    auto p = std::make_unique<TPeriode>();
    p->Nom = nom;
    p->PremierJour = premier;
    p->DernierJour = dernier;
    FPeriodes.push_back(std::move(p));
    FComboPeriode->addItem(frame_choix_dates::Q(nom));
}

void TFrameChoixDates::RemplirPeriodes()
{
    // While the flag is up PeriodeChoisie ignores what it receives, as the list and FPeriodes are
    // out of step between the clearing and the last row added.
    FRemplissage = true;
    FComboPeriode->Vider();
    FPeriodes.clear();
    // The whole year is offered when it lies completely within the allowed range; it is not cut
    // down to fit as the months are.
    if (DebutAnnee >= DateMin && FinAnnee <= DateMax)
        AjouterPeriode(TraduireCle("FicAbsenAnneeComplete"), DebutAnnee, FinAnnee);
    const double aujourdhui = Today();
    if (aujourdhui >= DateMin && aujourdhui <= DateMax)
        AjouterPeriode(TraduireCle("FicAbsenAujourdhui"), aujourdhui, aujourdhui);
    AjouterPeriodesCalendriers();
    AjouterMoisEntreBornes();
    FComboPeriode->setCurrentIndex(-1);
    FRemplissage = false;
    SelectionnerPeriodeCourante();
}

void TFrameChoixDates::AjouterPeriodesCalendriers()
{
    ParcourirCalendriers(frame_choix_dates::IndexCalendrierParRang, [this] {
        const uint32_t calendrier = CalendrierEnCours();
        PourChaquePeriodeCalendrier(
            calendrier,
            [this] {
                // The global record type of the periods, not the TPeriode nested in this class,
                // which the unqualified name would find.
                const ::TPeriode* p = HandlePeriodes();
                // A period that covers the whole year adds no row here; the year has its own row,
                // added by RemplirPeriodes.
                if (p == nullptr || EstDomaineAnneeComplete(p->DomainePeriode))
                    return 0;
                const std::string nom = LibellePeriodeCourante();
                // One row per run of consecutive weeks.
                std::vector<TypeDomaineHebdomadaire> blocs;
                TypeDomaineHebdomadaire reste = p->DomainePeriode & TypeDomaineHebdomadaire::Toutes();
                while (!reste.EstVide()) {
                    int32_t a = 0, b = 0;
                    TMethodesDomaine::PremierBloc(reste, a, b);
                    // A first week of 0 means that no run was found; without this exit a remainder
                    // that is not empty would be searched forever.
                    if (a == 0)
                        break;
                    const TypeDomaineHebdomadaire bloc = TypeDomaineHebdomadaire::DeA(a, b);
                    blocs.push_back(bloc);
                    // Taking the run out is what brings the next one to the front and ends the
                    // loop.
                    reste = reste - bloc;
                }
                for (size_t i = 0; i < blocs.size(); ++i) {
                    // Rows are numbered when the period is in several pieces. With the year
                    // starting at day 1000, weeks 1 to 3 and 6 to 8 give "(1)" from 1000 to 1020
                    // and "(2)" from 1035 to 1055.
                    const std::string suffixe = blocs.size() > 1 ? " (" + std::to_string(i + 1) + ")" : std::string();
                    AjouterPeriode(nom + suffixe, frame_choix_dates::PremierJourDuDomaine(blocs[i], DebutAnnee),
                                   frame_choix_dates::DernierJourDuDomaine(blocs[i], DebutAnnee));
                }
                return 0;
            },
            {}, true, false);
        return false;
    });
}

// Adds one row for each calendar month touched by the bounds, the first and last cut to them: from
// 15 September to 10 November gives 15 to 30 September, the whole of October, then 1 to 10
// November. Bounds in reverse order add nothing.
void TFrameChoixDates::AjouterMoisEntreBornes()
{
    if (DateMin > DateMax)
        return;
    uint16_t annee = 0, mois = 0, jour = 0, anneeFin = 0, moisFin = 0;
    DecodeDate(DateMin, annee, mois, jour);
    DecodeDate(DateMax, anneeFin, moisFin, jour);
    int32_t a = annee, m = mois;
    while (a < anneeFin || (a == anneeFin && m <= moisFin)) {
        // The bounds lose their time of day, so that the ranges hold whole days and can equal the
        // dates in SelectionnerPeriodeCourante.
        const double premier = std::max(EncodeDate(a, m, 1), std::floor(DateMin));
        const double dernier = std::min(EncodeDate(a, m, DaysInAMonth(a, m)), std::floor(DateMax));
        const auto& nomMois = CrochetsDuChoixDates().NomLongMois;
        AjouterPeriode((nomMois ? nomMois(m) : std::string()) + " " + std::to_string(a), premier, dernier);
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
}

// Both ends must be exactly equal, and the first match wins: if a calendar period has the same
// dates as a month, the period is shown because it was added earlier. Without a match the list
// shows no row.
void TFrameChoixDates::SelectionnerPeriodeCourante()
{
    int index = -1;
    for (size_t i = 0; i < FPeriodes.size(); ++i)
        if (FPeriodes[i]->PremierJour == DateDebut && FPeriodes[i]->DernierJour == DateFin) {
            index = static_cast<int>(i);
            break;
        }
    FComboPeriode->setCurrentIndex(index);
}

void TFrameChoixDates::AppliquerBornes()
{
    for (TQxbsSkinDateEdit* champ : {FDateDebutPicker, FDateFinPicker}) {
        champ->SetMaxDate(DateMax);
        champ->SetMinDate(DateMin);
    }
    // A start outside the range, on either side, goes to DateMin and an end outside goes to
    // DateMax. With ordered bounds, a date moved here therefore cannot put the start after the
    // end.
    if (DateDebut < DateMin || DateDebut > DateMax)
        DateDebut = DateMin;
    FDateDebutPicker->FixerDateSansEvenement(DateDebut);
    if (DateFin < DateMin || DateFin > DateMax)
        DateFin = DateMax;
    FDateFinPicker->FixerDateSansEvenement(DateFin);
}

void TFrameChoixDates::Notifier()
{
    if (SurChangementDates)
        SurChangementDates(this, DateDebut, DateFin);
}

// Takes both dates from the row. The fields are set silently, otherwise DebutChange would run with
// a new start and could select another row before the end is in place.
void TFrameChoixDates::PeriodeChoisie(int index)
{
    if (FRemplissage || index < 0 || index >= static_cast<int>(FPeriodes.size()))
        return;
    DateDebut = FPeriodes[static_cast<size_t>(index)]->PremierJour;
    DateFin = FPeriodes[static_cast<size_t>(index)]->DernierJour;
    FDateDebutPicker->FixerDateSansEvenement(DateDebut);
    FDateFinPicker->FixerDateSansEvenement(DateFin);
    Notifier();
}

void TFrameChoixDates::DebutChange()
{
    const double date = FDateDebutPicker->Date();
    // 0 is an empty field: the former start is kept and nobody is told.
    if (date == 0)
        return;
    DateDebut = date;
    // A start moved past the end takes the end with it: with an end on 5 March, a start on 12
    // March makes both 12 March. The silent write keeps FinChange from sending a second
    // notification.
    if (DateDebut > DateFin) {
        DateFin = DateDebut;
        FDateFinPicker->FixerDateSansEvenement(DateFin);
    }
    SelectionnerPeriodeCourante();
    Notifier();
}

// Mirror of DebutChange: here the start is pulled back to an end placed before it, so the span
// reported is ordered in both cases.
void TFrameChoixDates::FinChange()
{
    const double date = FDateFinPicker->Date();
    if (date == 0)
        return;
    DateFin = date;
    if (DateDebut > DateFin) {
        DateDebut = DateFin;
        FDateDebutPicker->FixerDateSansEvenement(DateDebut);
    }
    SelectionnerPeriodeCourante();
    Notifier();
}

void TFrameChoixDates::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    Disposer();
}

void TFrameChoixDates::Disposer()
{
    // The panel is null until ConstruireControles has run, and a resize can reach this method
    // earlier.
    if (FPanelCombo == nullptr)
        return;
    FPanelCombo->setGeometry(rect());
    const int32_t h = height();
    // Centres a control vertically at x and returns the place of the next one, 5 pixels after its
    // right edge.
    auto centrer = [h](QWidget* w, int32_t x) {
        w->move(x, (h - w->height()) / 2);
        return x + w->width() + 5;
    };
    int32_t x = 0;
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
    // frame is not yet on screen, and the list would get no place.
    if (!FPanelSaisieMois->isHidden()) {
        FLabelComboPeriode->adjustSize();
        FLabelComboPeriode->move(0, (FPanelSaisieMois->height() - FLabelComboPeriode->height()) / 2);
        FComboPeriode->move(FLabelComboPeriode->width() + 5,
                            (FPanelSaisieMois->height() - FComboPeriode->height()) / 2);
        // QRect::right is left + width - 1, so one is added to get the full width.
        FPanelSaisieMois->resize(FComboPeriode->geometry().right() + 1, FPanelSaisieMois->height());
        x = centrer(FPanelSaisieMois, 0);
    }
    FLabelDu->adjustSize();
    FLabelAu->adjustSize();
    x = centrer(FLabelDu, x);
    x = centrer(FDateDebutPicker, x);
    x = centrer(FLabelAu, x);
    centrer(FDateFinPicker, x);
}

void TFrameChoixDates::SuivreLeParent(TQxbsSkinData*)
{
    QWidget* parent = parentWidget();
    // Without SuivreParent the frame keeps its own colours and fonts.
    if (parent == nullptr || !SuivreParent)
        return;
    // The panel that fills the frame shows the parent's colour; the labels take its colour and font.
    const QColor fond = parent->palette().color(QPalette::Window);
    FPanelCombo->SetColor(CouleurRGB(static_cast<uint8_t>(fond.red()), static_cast<uint8_t>(fond.green()),
                                     static_cast<uint8_t>(fond.blue())));
    setFont(parent->font());
    for (QWidget* w : std::initializer_list<QWidget*>{FLabelDu, FLabelAu}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, fond);
        w->setPalette(palette);
        w->setFont(parent->font());
    }
}
