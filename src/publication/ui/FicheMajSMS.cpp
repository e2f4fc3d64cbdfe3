/*
 * Asks the user for a period of whole days inside the school year, then has the states of the SMS
 * sent in that period updated. InscrireFicheMajSMS gives its caller two functions: one runs the
 * dialog and returns the two days or nothing, the other takes such a pair and turns it into exact
 * times. The dialog resets its dates to the full school year when it is shown and closes with OK
 * only through BtnTelechargerClick, which checks them first.
 */
#include "publication/ui/FicheMajSMS.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "publication/WinEnvoiSMS.h"

#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>

#include <cmath>

namespace fiche_maj_sms {
namespace {

QLabel* Etiquette(QWidget* parent, const char* nom, const char* cle, int32_t y)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(12, y + 2, 60, 18);
    return l;
}

TQxbsSkinDateEdit* ChampDate(QWidget* parent, const char* nom, int32_t y)
{
    auto* c = new TQxbsSkinDateEdit(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setMaxLength(10);
    c->setGeometry(80, y, 110, 21);
    return c;
}

TQxbsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, int32_t x, int32_t resultat)
{
    auto* b = new TQxbsSkinButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(TexteTraduit(cle));
    b->setGeometry(x, 78, 95, 25);
    b->SetModalResult(resultat);
    return b;
}

constexpr int32_t GenreInformation = 3;

// Both ends are cut to whole days, a date being a number of days with the time of day as its
// fraction. The bounds, the initial dates and the checks below use these same two values.
double DebutAnnee() { return std::floor(PremiereDate()); }
double FinAnnee() { return std::floor(DerniereDate()); }

} // namespace
} // namespace fiche_maj_sms
namespace fms = fiche_maj_sms;

TFicheMajSMS::TFicheMajSMS(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheMajSMS"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    LabelDateDebut = fms::Etiquette(zone, "LabelDateDebut", "FicMAJSMSDateDebut", 12);
    ChoixDateDebut = fms::ChampDate(zone, "ChoixDateDebut", 12);
    LabelDateFin = fms::Etiquette(zone, "LabelDateFin", "FicMAJSMSDateFin", 42);
    ChoixDateFin = fms::ChampDate(zone, "ChoixDateFin", 42);
    BtnAnnuler = fms::Bouton(zone, "BtnAnnuler", "FicMAJSMSAnnuler", 12, ResultatMessage::Annuler);
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    // Its own click closes with OK once the dates are checked.
    BtnTelecharger = fms::Bouton(zone, "BtnTelecharger", "FicMAJSMSTelecharger", 113, 0);
    DonnerRoleDialogue(*BtnTelecharger, TBoutonDialogue::Valider);
    BtnTelecharger->OnClick = [this](QObject*) { BtnTelechargerClick(); };
    SetCaption(TexteTraduit("FicMAJSMSTitre"));
    SetClientWidth(220);
    SetClientHeight(112);
}

double TFicheMajSMS::DateDebut() const { return ChoixDateDebut->Date(); }
double TFicheMajSMS::DateFin() const { return ChoixDateFin->Date(); }

void TFicheMajSMS::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // A spontaneous show comes from the window system, for instance when the window is restored;
    // going on would replace the dates already chosen by the full year.
    if (e->spontaneous())
        return;
    // The lower bound is opened to 0 before the upper one is set, so the minimum does not pass the
    // maximum on the way, whatever bounds an earlier showing left.
    for (TQxbsSkinDateEdit* champ : {ChoixDateDebut, ChoixDateFin}) {
        champ->SetMinDate(0);
        champ->SetMaxDate(fms::FinAnnee());
        champ->SetMinDate(fms::DebutAnnee());
    }
    ChoixDateDebut->FixerDateSansEvenement(fms::DebutAnnee());
    ChoixDateFin->FixerDateSansEvenement(fms::FinAnnee());
    BtnTelecharger->setFocus();
}

void TFicheMajSMS::BtnTelechargerClick()
{
    const double debut = DateDebut(), fin = DateFin();
    // The end of the year is compared with the floor of the date, so a time on the last day still
    // counts as inside: with a year ending on 45478, 45478.75 is accepted and 45479 is not.
    const auto dansAnnee = [](double d) { return d != 0 && d >= fms::DebutAnnee() && std::floor(d) <= fms::FinAnnee(); };
    std::string refus;
    if (!dansAnnee(debut) || !dansAnnee(fin))
        refus = TraduireCleFormat("FicMAJSMSDateHorsAnnee", {DateToStr(fms::DebutAnnee()), DateToStr(fms::FinAnnee())});
    else if (fin < debut)
        refus = TraduireCle("FicMAJSMSDatesInversees");
    if (!refus.empty()) {
        // The start takes the focus when it is the date outside the year, otherwise the end does.
        // Two dates in the wrong order are both inside the year, so there the end is the one to
        // correct.
        AfficherMessage(true, refus, "", true, 0, BoutonsMessage::OK, fms::GenreInformation);
        (dansAnnee(debut) ? ChoixDateFin : ChoixDateDebut)->setFocus();
        return;
    }
    done(ResultatMessage::OK);
}

std::optional<std::pair<double, double>> ChoisirPeriodeMajSMS()
{
    TFicheMajSMS fiche;
    if (fiche.AfficherModal() != ResultatMessage::OK)
        return std::nullopt;
    return std::make_pair(fiche.DateDebut(), fiche.DateFin());
}

void InscrireFicheMajSMS(std::function<std::optional<std::pair<double, double>>()>& choisirPeriode,
                         std::function<bool(double debut, double fin)>& mettreAJour)
{
    VOK_UNITE_INSCRITE();
    choisirPeriode = ChoisirPeriodeMajSMS;
    // The dialog gives whole days: the last one is asked to its end.
    mettreAJour = [](double debut, double fin) {
        // 1 / 86400 of a day is one second. From 45000 to 45001 the period asked runs from
        // 45000.0, midnight, to 45002 less one second, 23:59:59 on the second day. Without the + 1
        // the last day would be left out.
        return TWinEnvoiSMS::MettreAJourEtatsPeriode(std::floor(debut), std::floor(fin) + 1 - 1.0 / 86400);
    };
}
