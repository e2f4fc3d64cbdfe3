/*
 * Lets the user pick a date on a month calendar or choose to have none. ChoisirDateClotureConseil
 * sets the bounds, the starting date and the position, then runs the dialog; both accepting
 * buttons store their answer in Resultat before closing with OK, and the caller's date is changed
 * after that alone.
 */
#include "councils/ui/FicChoixdateClotureConseil.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/Application.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <algorithm>

TFicheChoixDateClotureConseil::TFicheChoixDateClotureConseil(QWidget* owner)
    : TFichePreparee<TQxSkinFormArrondie>(owner)
{
    setObjectName(QStringLiteral("FicheChoixDateClotureConseil"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    SetCaption(TexteTraduit("FicChoixdateClotureConseilTitre"));
    Calendrier = new TQxbsSkinMonthCalendar(zone);
    Calendrier->setObjectName(QStringLiteral("Calendrier"));
    Calendrier->setGeometry(8, 8, 220, 160);
    const auto bouton = [zone](const char* nom, const char* cle, int x, int largeur) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, 176, largeur, 25);
        return b;
    };
    BtnAucuneDate = bouton("BtnAucuneDate", "FicChoixdateClotureConseilAucuneDate", 8, 80);
    BtnCancel = bouton("BtnCancel", "WinConstAnnuler", 92, 66);
    BtnOk = bouton("BtnOk", "WinConstOK", 162, 66);
    DonnerRoleDialogue(*BtnCancel, TBoutonDialogue::Annuler);
    BtnOk->SetDefault(true);
    // OK and the no-date button have handlers of their own because each must fill Resultat before
    // the dialog ends; cancel has nothing to store and gets by with its role.
    BtnOk->OnClick = [this](QObject*) { BtnOkClick(); };
    BtnAucuneDate->OnClick = [this](QObject*) { BtnAucuneClick(); };
    SetClientWidth(236);
    SetClientHeight(210);
}

void TFicheChoixDateClotureConseil::BtnOkClick()
{
    Resultat = Calendrier->Date();
    done(ResultatMessage::OK);
}

void TFicheChoixDateClotureConseil::BtnAucuneClick()
{
    // Closing with OK, not cancel, lets the caller tell a choice of no date (true, date 0) from a
    // dialog given up (false, date unchanged).
    Resultat = 0;
    done(ResultatMessage::OK);
}

void TFicheChoixDateClotureConseil::Preparation()
{
    // At the point asked, moved up and left to stay inside the main window; else centred on the screen.
    const QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr;
    if (Point != QPoint(0, 0)) {
        QPoint p = Point;
        if (principale != nullptr) {
            const QRect dedans = principale->frameGeometry();
            // With a main window from 0 to 999 and a dialog 240 wide, a point at 900 moves to 759.
            // The max comes last, so a dialog wider than the main window is aligned on its left
            // edge. The same holds for the height.
            p.setX(std::max(dedans.left(), std::min(p.x(), dedans.right() - width())));
            p.setY(std::max(dedans.top(), std::min(p.y(), dedans.bottom() - height())));
        }
        move(p);
    } else if (const QScreen* ecran = QGuiApplication::primaryScreen(); ecran != nullptr) {
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
}

bool ChoisirDateClotureConseil(QPoint point, double& date, bool avecAucune, double derniere, double premiere)
{
    TFicheChoixDateClotureConseil fiche;
    fiche.Point = point;
    // A bound of 0 or less leaves the calendar open on that side.
    if (premiere > 0)
        fiche.Calendrier->SetDateMin(premiere);
    if (derniere > 0)
        fiche.Calendrier->SetDateMax(derniere);
    fiche.BtnAucuneDate->setEnabled(avecAucune);
    fiche.Calendrier->SetDate(date);
    fiche.Resultat = date;
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    date = fiche.Resultat;
    return true;
}
