/*
 * A masked date field that filters keys as they are typed and opens a month calendar below itself.
 * Typed text is read back through Date(), which gives 0 unless a whole date is there, while dates
 * from the calendar or from code go through SetDate. FDerniereDate follows both paths, so that a
 * half-typed date can be replaced when the focus leaves. The limits are held both here, for
 * typing, and in the calendar, for clicks.
 */
#include "controls/calendar/QxbsSkinDateEdit.h"

#include "controls/calendar/QxbsCalendar.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <utility>

TQxbsSkinDateEdit::TQxbsSkinDateEdit(QWidget* parent) : TChampSkin(parent)
{
    // Two-digit day and month, four-digit year, in the order of the short date format; blanks are spaces.
    const TFormatSettings& fs = FormatSettings();
    // The sample date gives each part its full width. A day/month/year format with slashes yields
    // 31/12/9999 and the mask 99\/99\/9999, where the backslashes make the separators literal.
    QString masque;
    for (const std::string& p : PartiesDate(FormatDateTime(fs.ShortDateFormat, EncodeDate(9999, 12, 31)), fs.DateSeparator)) {
        if (!masque.isEmpty())
            masque += QStringLiteral("\\") + QLatin1Char(fs.DateSeparator);
        masque += QString(static_cast<int>(p.size()), QLatin1Char('9'));
    }
    setInputMask(masque + QStringLiteral("; "));
    FBouton = new QToolButton(this);
    FBouton->setArrowType(Qt::DownArrow);
    FBouton->setFocusPolicy(Qt::NoFocus);
    connect(FBouton, &QToolButton::clicked, this, [this] { OuvrirCalendrier(); });
    FCalendrier = new TQxbsSkinPopupMonthCalendar(this);
    FCalendrier->hide();
    FCalendrier->OnNumberClick = [this](QObject*) {
        FCalendrier->hide();
        SetDate(FCalendrier->Date());
        setFocus();
    };
    // textEdited is emitted for the user's edits but not for setText, so SetDate does not report a
    // change twice. Incomplete text neither calls OnChange nor replaces the remembered date.
    connect(this, &QLineEdit::textEdited, this, [this] {
        const double date = Date();
        if (date != 0)
            FDerniereDate = date;
        if (OnChange && date != 0)
            OnChange(this);
    });
}

void TQxbsSkinDateEdit::SetJoursInterdits(TJoursSemaine jours)
{
    FJoursInterdits = jours;
    FCalendrier->SetJoursInterdits(jours);
}

void TQxbsSkinDateEdit::SetMinDate(double date)
{
    FMinDate = date;
    // The calendar may move its own date to respect the bound; the text of the field stays as it
    // is.
    FCalendrier->SetDateMin(date);
}

void TQxbsSkinDateEdit::SetMaxDate(double date)
{
    FMaxDate = date;
    FCalendrier->SetDateMax(date);
}

bool TQxbsSkinDateEdit::DateInterdite(double date) const
{
    return DateInterditeParBornes(date, FMinDate, FMaxDate, FJoursInterdits);
}

bool TQxbsSkinDateEdit::TexteAcceptable(const QString& texte) const
{
    return TexteDateAcceptable(texte.toStdString(), FMinDate, FMaxDate, FJoursInterdits);
}

double TQxbsSkinDateEdit::Date() const
{
    // The text drops the mask's blanks: a part not typed in full (a three-digit year) would read as a date.
    if (displayText().contains(QLatin1Char(' ')))
        return 0;
    double date = 0;
    if (!TryStrToDate(text().toStdString(), date))
        return 0;
    return date;
}

bool TQxbsSkinDateEdit::DateIncomplete() const
{
    const QString texte = text();
    // True as soon as one digit is present without a readable date, which includes a fully typed
    // impossible day such as 31 February. An empty field has no digit and does not count.
    return Date() == 0 && std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.isDigit(); });
}

void TQxbsSkinDateEdit::SetDate(double date)
{
    // A date of 0 empties the field. The limits are not applied here, and OnChange is called even
    // when the date is the same as before.
    FDerniereDate = date;
    setText(date == 0 ? QString() : QString::fromStdString(DateToStr(date)));
    if (OnChange)
        OnChange(this);
}

void TQxbsSkinDateEdit::FixerDateSansEvenement(double date)
{
    // The handler is put back by the destructor, so it returns even if SetDate throws. A handler
    // assigned to OnChange during the call would be overwritten.
    struct Detache {
        TNotifyEventQt& place;
        TNotifyEventQt garde;
        ~Detache() { place = std::move(garde); }
    } detache{OnChange, std::exchange(OnChange, nullptr)};
    SetDate(date);
}

void TQxbsSkinDateEdit::OuvrirCalendrier()
{
    // Without a complete date in the field, the calendar opens on the date it last had.
    if (const double date = Date(); date != 0)
        FCalendrier->SetDate(date);
    FCalendrier->move(mapToGlobal(QPoint(0, height())));
    FCalendrier->show();
}

void TQxbsSkinDateEdit::keyPressEvent(QKeyEvent* evenement)
{
    const QString typed = evenement->text();
    const bool caractere = typed.size() == 1 && typed[0].isPrint() && evenement->key() != Qt::Key_Return &&
                           evenement->key() != Qt::Key_Enter && evenement->key() != Qt::Key_Backspace;
    if (caractere) {
        // The text the field would hold once the character replaced the one at the caret.
        QString futur = displayText();
        int position = cursorPosition();
        // The caret can stand on a separator, which the mask skips: in "12/  /    " at position 2,
        // the typed digit goes to position 3.
        while (position < futur.size() && futur[position] == QLatin1Char(FormatSettings().DateSeparator))
            ++position;
        if (position < futur.size())
            futur[position] = typed[0];
        if (!TexteAcceptable(futur)) {
            // The key is accepted although refused, so that it does not travel on to the parent
            // widget.
            evenement->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(evenement);
}

void TQxbsSkinDateEdit::focusOutEvent(QFocusEvent* evenement)
{
    QLineEdit::focusOutEvent(evenement);
    // Left with a date not typed in full: the field shows again the date it holds.
    if (evenement->reason() != Qt::PopupFocusReason && !FCalendrier->isVisible() && DateIncomplete())
        FixerDateSansEvenement(FDerniereDate);
}

void TQxbsSkinDateEdit::resizeEvent(QResizeEvent* evenement)
{
    QLineEdit::resizeEvent(evenement);
    // The button is a square at the right edge: in a field of 120 by 20 it starts at 100.
    FBouton->setGeometry(width() - height(), 0, height(), height());
    // The drop-down button's own shape stays whole.
    clearMask();
}
