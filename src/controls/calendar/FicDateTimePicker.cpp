/*
 * Runs a small modal calendar on which the user picks a date or none, and keeps the place where it
 * was left for the rest of the run. SaisirDateSurCalendrier builds the form, places it inside the
 * main window, loads the bounds and the date, then copies the answer back when the modal result is
 * 1. The button handlers write DateChoisie, which carries the choice from the form to the caller.
 * The remembered place belongs to the process, not to a form, and is tied to the key of the last
 * call.
 */
#include "controls/calendar/FicDateTimePicker.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/Application.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QScreen>

#include <algorithm>

namespace fic_date_picker {

// Where the form was last left, for the whole run (0 before the first use).
int32_t HautMemorise = 0;
int32_t GaucheMemorisee = 0;
int32_t CleMemorisee = 0;

QRect FenetrePrincipale()
{
    // The hook goes before the real windows, so a geometry set there decides even when a main form
    // exists.
    if (const std::function<QRect()>& geometrie = GeometrieFenetrePrincipalePicker())
        return geometrie();
    if (const QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr)
        return principale->frameGeometry();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        return ecran->availableGeometry();
    return {};
}

} // namespace fic_date_picker

std::function<QRect()>& GeometrieFenetrePrincipalePicker()
{
    static std::function<QRect()> geometrie;
    return geometrie;
}

void OublierPositionPicker()
{
    fic_date_picker::HautMemorise = 0;
    fic_date_picker::GaucheMemorisee = 0;
    fic_date_picker::CleMemorisee = 0;
}

TFicheSaisieDateSurPicker::TFicheSaisieDateSurPicker(TQxbsSkinData* skin)
    : TQxSkinFormArrondie(nullptr, nullptr, skin, QString())
{
    SetClientWidth(238);
    SetClientHeight(258);
    QWidget* zone = ZoneClient();
    auto bouton = [zone](const QString& texte, QRect place, int32_t resultat) {
        auto* b = new TQxbsSkinButton(zone);
        b->SetCaption(texte);
        b->setGeometry(place);
        b->SetModalResult(resultat);
        b->SetCanFocused(true);
        return b;
    };
    PanelAucune = bouton(TexteTraduit("FicDateTimePickerAucuneDate"), QRect(76, 8, 99, 25), 1);
    // The modal result is 1, as for OK, so the caller's date is overwritten; the 0 is what says no
    // date.
    PanelAucune->OnClick = [this](QObject*) { DateChoisie = 0; };
    Calendrier = new TQxbsSkinMonthCalendar(zone);
    Calendrier->setGeometry(8, 39, 218, 183);
    Calendrier->FirstDayOfWeek = 1;
    Calendrier->TodayDefault = true;
    BtnCancel = bouton(TexteTraduit("WinConstAnnuler"), QRect(80, 229, 75, 25), 2);
    DonnerRoleDialogue(*BtnCancel, TBoutonDialogue::Annuler);
    BtnOk = bouton(TexteTraduit("WinConstOK"), QRect(155, 229, 75, 25), 1);
    DonnerRoleDialogue(*BtnOk, TBoutonDialogue::OK);
    BtnOk->OnClick = [this](QObject*) { DateChoisie = Calendrier->Date(); };
}

void TFicheSaisieDateSurPicker::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Moved after the base class has handled the event, so that Position has the last word over a
    // placement made there.
    move(Position);
}

int32_t SaisirDateSurCalendrier(double& date, const std::string& titre, int32_t cle, double dateMin, double dateMax)
{
    using namespace fic_date_picker;
    TQxbsSkinData* skin = CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr;
    TFicheSaisieDateSurPicker fiche(skin);
    fiche.SetCaption(QString::fromStdString(titre));

    // Where it was left for the same key, else at the key's percentage of the main window's width and a
    // quarter of its height; inside the main window in both cases.
    const QRect m = FenetrePrincipale();
    // One place is kept, for the last key: opening with key 10, then 40, then 10 again places the
    // third form afresh.
    const bool memorise = HautMemorise != 0 && cle == CleMemorisee;
    const int32_t basMax = m.top() + m.height() - fiche.height();
    const int32_t droiteMax = m.left() + m.width() - fiche.width();
    const int32_t haut = std::min(memorise ? HautMemorise : m.top() + m.height() / 4, basMax);
    // Key 25 on a main window at left 100, 1200 wide, gives 100 + 25 * 1200 / 100 = 400; a form
    // 238 wide is held at 1062 at most.
    const int32_t gauche = std::min(memorise ? GaucheMemorisee : m.left() + cle * m.width() / 100, droiteMax);
    fiche.Position = QPoint(gauche, haut);

    if (dateMin > 0)
        fiche.Calendrier->SetDateMin(dateMin);
    if (dateMax > 0)
        fiche.Calendrier->SetDateMax(dateMax);
    if (date > 0)
        fiche.Calendrier->SetDate(date);
    fiche.DateChoisie = date;

    const int32_t resultat = fiche.exec();
    if (resultat == 1)
        date = fiche.DateChoisie;
    // Read after exec and kept on cancel too, so a form the user dragged reopens where it was
    // dropped.
    HautMemorise = fiche.y();
    GaucheMemorisee = fiche.x();
    CleMemorisee = cle;
    return resultat;
}
