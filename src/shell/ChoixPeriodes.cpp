/*
 * Creates the period chooser, fills it from the calendars of the current base and turns a click on
 * it into a change of the displayed weeks. The chooser's events are tied to this unit's functions
 * at creation; a later fill sets the number of bands, loads their periods, recomputes the current
 * weeks and then draws the selection from them. The chosen period and the current weeks are shared
 * with the rest of the program, so the selection is read back from there and not kept here.
 * InscrireChoixPeriodes lets the calendars ask for a new fill.
 */
#include "shell/ChoixPeriodes.h"
#include "framework/base/Crochets.h"

#include "controls/calendar/QxChoixPeriode.h"
#include "controls/skin/QxSkinPanel.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "settings/InfosBase.h"
#include "shell/FicMenus.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <algorithm>

namespace {

using S = TypeDomaineHebdomadaire;

// Keeps the chooser 2 pixels inside the strip on every side.
class TAjustementChoix : public QObject {
public:
    // The strip is both parent and watched object, so Qt deletes the filter along with it. The
    // chooser is held by a QPointer, which turns null if the chooser is destroyed first.
    TAjustementChoix(QWidget* bande, QWidget* choix) : QObject(bande), FChoix(choix) { bande->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // With the strip 50 high and a margin of 2, the chooser gets 46. The floor of 0 covers a
        // strip narrower than its two margins, which would otherwise give a negative size.
        if (e->type() == QEvent::Resize && FChoix)
            if (auto* bande = qobject_cast<QWidget*>(objet))
                FChoix->setGeometry(MargeChoixPeriodes, MargeChoixPeriodes,
                                    std::max(0, bande->width() - 2 * MargeChoixPeriodes),
                                    std::max(0, bande->height() - 2 * MargeChoixPeriodes));
        // The event is only observed: false lets the strip handle its own resize too.
        return false;
    }

private:
    QPointer<QWidget> FChoix;
};

} // namespace

CrochetsChoixPeriodes& CrochetsDuChoixPeriodes()
{
    static CrochetsChoixPeriodes crochets;
    return crochets;
}

void CreerChoixPeriodes(TFicheMenus& fiche)
{
    QWidget* bande = fiche.PanelChoixPeriodes;
    bande->setFixedHeight(HauteurBandePeriodes);
    auto* choix = new TQxChoixPeriodes(bande);
    choix->setObjectName("ChoixPeriodes");
    fiche.ChoixPeriodes = choix;
    choix->SetLibelle(TraduireCle("FicMenusBarrePeriodeLibelle"));
    // A provisional number of bands, replaced by the base's count at the first fill.
    choix->SetNombreCalendrier(2);
    choix->SetMargeBordure(4);
    QFont police = choix->FontLibelle();
    police.setBold(true);
    choix->SetFontLibelle(police);
    choix->hide();
    new TAjustementChoix(bande, choix);
    // The callbacks keep plain pointers to the form and the chooser, so the form must live as long
    // as the chooser can raise events.
    TFicheMenus* proprietaire = &fiche;
    choix->SurSelectionPeriode = [proprietaire, choix](QObject*, uint32_t calendrier, S& semaines) {
        ChoixPeriodesSurSelectionPeriode(*proprietaire, *choix, calendrier, semaines);
    };
    choix->SurAccederNomPeriode = [choix](QObject*, uint32_t calendrier, const S& semaines) {
        return ChoixPeriodesSurAccederNomPeriode(*choix, calendrier, semaines);
    };
    choix->SurAccederInfoFantome = [](QObject*, uint32_t calendrier, const S& semaines) {
        return ChoixPeriodesSurAccederInfoFantome(calendrier, semaines);
    };
    choix->SurAccederCouleurPeriode = [](QObject*, uint32_t calendrier, const S& semaines) {
        return ChoixPeriodesSurAccederCouleurPeriode(calendrier, semaines);
    };
}

void AfficherSelectionChoixPeriodes(TQxChoixPeriodes& choix)
{
    const uint32_t periode = PeriodeChoisie();
    // No period, the whole year or a period that has since been deleted all end the same way:
    // every week is selected on band 0, which is outside the bands, numbered from 1.
    if (periode == 0 || periode == IdentPeriodeAnneeComplete() || !PeriodeExiste(periode)) {
        choix.SelectionnerDomaine(0, S::Toutes());
        return;
    }
    for (uint32_t bande = 1; bande <= choix.NombreCalendrier(); ++bande) {
        // Each band is emptied before the test, so that a calendar without the period does not
        // keep the weeks of the previous selection.
        choix.FixerDomaine(bande, S{});
        if (PeriodeDansCalendrier(periode, CalendrierDeBande(bande)))
            choix.SelectionnerDomaine(bande, SemainesCourantes());
    }
    choix.SetSelectionne(true);
}

void MettreAJourChoixPeriodes(TFicheMenus& fiche, TQxChoixPeriodes& choix, bool rafraichirGroupes,
                              bool recalculerColonnes)
{
    // Set before anything else, because the loops below run up to the chooser's own count of
    // bands.
    const uint32_t calendriers = NombreCalendriers();
    choix.SetNombreCalendrier(calendriers);
    const TypeInfosBase& infos = InfosBase();
    // The chooser keeps its former dates when the base has no start of year or when the end comes
    // before the start.
    if (infos.DateFinAnnee >= infos.DateDebutAnnee && infos.DateDebutAnnee > 0) {
        choix.SetPremierJour(DateToStr(infos.DateDebutAnnee));
        choix.SetDernierJour(DateToStr(infos.DateFinAnnee));
    }
    TPeriode* h = HandlePeriodes();
    bool plusieursPeriodes = false;
    for (uint32_t bande = 1; bande <= choix.NombreCalendrier(); ++bande) {
        choix.ViderPeriodes(bande);
        const uint32_t calendrier = CalendrierDeBande(bande);
        // The band was already emptied above, so without periods or calendar it stays blank.
        if (h == nullptr || calendrier == 0)
            continue;
        int32_t nombre = 0;
        PourChaquePeriodeCalendrier(
            calendrier,
            [&] {
                choix.AjouterPeriode(bande, h->DomainePeriode);
                ++nombre;
                return 0;
            },
            {}, true, true);
        // True as soon as one band holds two periods. One calendar with three periods gives the
        // columns hook (true, false), two calendars with one period each give (true, true), and
        // one calendar with one period gives (false, false).
        plusieursPeriodes = plusieursPeriodes || nombre > 1;
    }
    choix.setVisible(calendriers > 0);
    fiche.PanelChoixPeriodes->setVisible(calendriers > 0);
    const CrochetsChoixPeriodes& crochets = CrochetsDuChoixPeriodes();
    if (recalculerColonnes && crochets.AfficherColonnesPeriodes)
        crochets.AfficherColonnesPeriodes(calendriers > 1 || plusieursPeriodes, calendriers > 1);
    // The period's weeks may have changed since it was chosen. They are reloaded before the
    // selection is drawn, because AfficherSelectionChoixPeriodes reads SemainesCourantes.
    if (PeriodeExiste(PeriodeChoisie())) {
        SemainesCourantes() = DomaineSemainesPeriode(PeriodeChoisie());
        CalculerSemainesDesCalendriersCourants();
        CalculerSemainesDesCalendriers();
    }
    AfficherSelectionChoixPeriodes(choix);
    // Closed weeks are looked up by the calendar's rank, not by its identifier, hence the
    // conversion from band to calendar to rank.
    for (uint32_t bande = 1; bande <= choix.NombreCalendrier(); ++bande)
        choix.FixerDomaineHachure(bande, SemainesClotureesDesCalendriers(int32_t(RangDuCalendrier(CalendrierDeBande(bande)))));
    fiche.PanelChoixPeriodes->update();
    choix.update();
    if (rafraichirGroupes && crochets.RafraichirOngletsGroupesDeTravail)
        crochets.RafraichirOngletsGroupesDeTravail();
}

void ChoixPeriodesSurSelectionPeriode(TFicheMenus& fiche, TQxChoixPeriodes& choix, uint32_t calendrier,
                                      TypeDomaineHebdomadaire& semaines)
{
    // A mode of 0 or less means that nothing was chosen: the form's mode and the caller's weeks
    // stay as they were. Otherwise the weeks go back to the chooser through the reference
    // parameter.
    const TChoixPeriode resultat = ChoisirPeriodeAffichee(calendrier, semaines);
    if (resultat.Mode <= 0)
        return;
    fiche.ModeChoixPeriode = resultat.Mode;
    semaines = resultat.Semaines;
    // The chooser marks the cell clicked once this returns: the selection is put back to the period
    // displayed just after.
    QTimer::singleShot(0, &choix, [cible = QPointer<TQxChoixPeriodes>(&choix)] {
        if (cible)
            AfficherSelectionChoixPeriodes(*cible);
    });
}

void InscrireChoixPeriodes()
{
    VOK_UNITE_INSCRITE();
    // Filled again after the periods or the calendars changed, and after a period was chosen.
    CrochetsDesDomaines().MettreAJourChoixPeriodes = [] {
        // The form is looked up at each call, so the hook can be installed before the form exists
        // and does nothing until the chooser is made.
        TFicheMenus* fiche = FicheMenus();
        if (fiche != nullptr && fiche->ChoixPeriodes != nullptr)
            MettreAJourChoixPeriodes(*fiche, *fiche->ChoixPeriodes, true, true);
    };
}
