/*
 * Edits a decimal number under fixed rules: the separator and FDecimals digits after it stay in
 * place, so typing and deleting replace, shift or refill digits. Typed characters, deletions, cut
 * and both kinds of paste go through TaperCaractere and SupprimerCaractere, which write their
 * result with Ecrire; caret moves and other keys are left to QLineEdit. Value and SetValue convert
 * between the text and the number, and the range is tested when the focus leaves.
 */
#include "controls/edits/VokEdit.h"

#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"

#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {

QChar Separateur()
{
    return QChar::fromLatin1(FormatSettings().DecimalSeparator);
}

} // namespace

TVokEdit::TVokEdit(QWidget* parent) : QLineEdit(parent)
{
    resize(73, height());
    SetAlignment(Qt::AlignRight);
    // The menu's cut and paste, and a drop, would skip the key rules.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
    SetValue(0);
}

void TVokEdit::SetDecimals(int32_t valeur)
{
    valeur = std::clamp(valeur, 0, 9);
    if (valeur == FDecimals)
        return;
    // Value throws on text that is not a number, so it is read first and FDecimals then stays
    // unchanged. Going from 2 to 3 decimals turns "12.50" into "12.500".
    const double v = Value();
    FDecimals = static_cast<int8_t>(valeur);
    SetValue(v);
}

double TVokEdit::Value() const
{
    QString t = text().trimmed();
    t.replace(Separateur(), u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw EConvertError("« " + text().toStdString() + " » n'est pas un nombre valide");
    return v;
}

void TVokEdit::SetValue(double valeur)
{
    QString t = QString::number(valeur, 'f', FDecimals);
    t.replace(u'.', Separateur());
    setText(t);
}

void TVokEdit::AppliquerFormat()
{
    SetValue(Value());
}

int32_t TVokEdit::IndexSeparateur() const
{
    return FDecimals > 0 ? static_cast<int32_t>(text().size()) - FDecimals - 1 : -1;
}

void TVokEdit::Ecrire(const QString& texte, int32_t caret)
{
    // setText moves the caret to the end, so the caret has to be placed afterwards.
    setText(texte);
    setCursorPosition(caret);
}

void TVokEdit::SupprimerCaractere(int touche)
{
    QString t = text();
    const auto longueur = static_cast<int32_t>(t.size());
    // p counts from 1 and names the character to delete: the one before the caret for Backspace,
    // the one after it for Delete. 0 and longueur + 1 lie outside the text.
    const int32_t p = cursorPosition() + (touche == Qt::Key_Delete ? 1 : 0);
    if (p == 0 || p == longueur + 1)
        return;
    if (FDecimals > 0) {
        const int32_t separateur = longueur - FDecimals; // 1-based
        if (p > separateur) {
            // A zero is added at the end to keep the number of decimals: deleting the 5 of "12.50"
            // gives "12.00".
            t.remove(p - 1, 1);
            t += u'0';
            Ecrire(t, p - 1);
        } else if (p == separateur) {
            // The separator stays in the text; the caret just steps over it.
            setCursorPosition(touche == Qt::Key_Delete ? separateur : separateur - 1);
        } else if (p == 1 && separateur == 2) {
            // A lone integer digit becomes 0 instead of disappearing, so "5.00" turns into "0.00".
            t[0] = u'0';
            Ecrire(t, 1);
        } else {
            t.remove(p - 1, 1);
            Ecrire(t, p - 1);
        }
        return;
    }
    if (p == 1 && longueur == 1) {
        Ecrire(QStringLiteral("0"), 1);
        return;
    }
    t.remove(p - 1, 1);
    Ecrire(t, p - 1);
}

void TVokEdit::SupprimerSelection()
{
    if (!hasSelectedText())
        return;
    const int32_t debut = selectionStart();
    const int32_t fin = debut + static_cast<int32_t>(selectedText().size());
    deselect();
    // Going from the end backwards keeps the positions still to visit valid, as a deletion shifts
    // just what lies to its right. With the whole of "12.50" selected, the result is "0.00".
    for (int32_t p = fin; p > debut; --p) {
        setCursorPosition(p);
        SupprimerCaractere(Qt::Key_Backspace);
    }
    setCursorPosition(debut);
}

bool TVokEdit::TaperCaractere(QChar c)
{
    if (isReadOnly())
        return false;
    const bool separateur = c == u',' || c == u'.';
    const bool retour = c == QChar(8);
    if (separateur) {
        // A separator keeps the selected text and just drops the selection; if there are decimals,
        // the caret then lands right after the separator, at 5 - 2 = 3 in "12.50".
        const int32_t debut = hasSelectedText() ? selectionStart() : cursorPosition();
        deselect();
        setCursorPosition(debut);
    } else if (retour) {
        if (hasSelectedText())
            SupprimerSelection();
        else
            SupprimerCaractere(Qt::Key_Backspace);
        return true;
    } else {
        SupprimerSelection();
    }
    const bool chiffre = c >= u'0' && c <= u'9';
    if (!separateur && !chiffre)
        return false;
    if (separateur && FDecimals == 0)
        return false;
    QString t = text();
    const auto longueur = static_cast<int32_t>(t.size());
    const int32_t p = cursorPosition();
    if (p >= longueur && FDecimals > 0 && !separateur)
        return false;
    if (separateur) {
        setCursorPosition(longueur - FDecimals);
        return true;
    }
    // A leading zero is replaced rather than pushed along: a 7 typed at the start of "0.00" gives
    // "7.00".
    if ((p == 0 || p == 1) && !t.isEmpty() && t[0] == u'0') {
        t[0] = c;
        Ecrire(t, 1);
        return true;
    }
    // A digit is inserted when there are no decimals or when the caret is right before the
    // separator, and overwrites elsewhere. In "12.50", a 3 at caret 2 gives "123.50", a 9 at caret
    // 0 gives "92.50" and a 7 at caret 3 gives "12.70".
    const bool inserer = FDecimals == 0 || p == longueur - FDecimals - 1;
    if (inserer) {
        if (maxLength() > 0 && longueur >= maxLength())
            return false;
        t.insert(p, c);
    } else {
        t[p] = c;
    }
    Ecrire(t, p + 1);
    return true;
}

void TVokEdit::Couper()
{
    if (!hasSelectedText())
        return;
    QGuiApplication::clipboard()->setText(selectedText());
    SupprimerSelection();
}

void TVokEdit::Coller(QClipboard::Mode mode)
{
    // Saved before anything changes, so that a refused character can bring back the text with its
    // selection or caret.
    const QString avant = text();
    const int32_t caret = cursorPosition();
    const int32_t debut = hasSelectedText() ? selectionStart() : -1;
    const auto longueurSelection = static_cast<int32_t>(selectedText().size());
    SupprimerSelection();
    const QString colle = QGuiApplication::clipboard()->text(mode);
    bool pris = true;
    // The paste is typed one character at a time: "12,5" into "0.00" at caret 0 passes through
    // "1.00" and "12.00", jumps over the separator and ends as "12.50".
    for (const QChar c : colle) {
        if (c.isSpace())
            continue;
        if (!TaperCaractere(c)) {
            pris = false;
            break;
        }
    }
    if (pris)
        return;
    // Half a paste would leave a value the user never typed (an "abc" over "1h15" would read 0h00).
    setText(avant);
    if (debut >= 0)
        setSelection(debut, longueurSelection);
    else
        setCursorPosition(caret);
    emit inputRejected();
}

bool TVokEdit::event(QEvent* e)
{
    // Tab is the field's own key (an owner validates with it), not a move to the next control.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TVokEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        if (!isReadOnly())
            Couper();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            Coller();
        return;
    }
    // The deleting methods have no read-only test of their own, so it is made here; for Backspace,
    // TaperCaractere makes it.
    if (e->key() == Qt::Key_Delete && !isReadOnly()) {
        if (hasSelectedText())
            SupprimerSelection();
        else
            SupprimerCaractere(Qt::Key_Delete);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        TaperCaractere(QChar(8));
        e->accept();
        return;
    }
    const QString texte = e->text();
    // Accepted even when TaperCaractere refuses it, so that a printable character does not reach
    // QLineEdit and get inserted there.
    if (texte.size() == 1 && texte[0].isPrint()) {
        TaperCaractere(texte[0]);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        e->accept(); // the Tab character itself is not typed
        return;
    }
    // Moves of the caret and the rest.
    QLineEdit::keyPressEvent(e);
}

void TVokEdit::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the X selection: through the key rules too.
    if (e->button() == Qt::MiddleButton) {
        if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection())
            Coller(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TVokEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (AutoSelect && (QGuiApplication::mouseButtons() & Qt::LeftButton) == 0)
        selectAll();
    else
        deselect();
}

void TVokEdit::focusOutEvent(QFocusEvent* e)
{
    // Equal bounds switch the test off. The bounds themselves are allowed, and text that is not a
    // number counts as out of range. The handler is told, but the focus change still goes on.
    if (MinValue != MaxValue && OnInvalidEntry) {
        bool horsBornes = false;
        try {
            const double v = Value();
            horsBornes = v < MinValue || v > MaxValue;
        } catch (const EConvertError&) {
            horsBornes = true;
        }
        if (horsBornes)
            OnInvalidEntry(this);
    }
    QLineEdit::focusOutEvent(e);
}

void TVokEdit::Montrer(const QRect& rectangle, bool forcerDessin)
{
    if (rectangle.isEmpty()) {
        hide();
        return;
    }
    // Read before show(), after which isVisible() could no longer tell that the field had been
    // hidden.
    const bool redessiner = forcerDessin || !isVisible();
    setGeometry(rectangle.left(), rectangle.top(), rectangle.width() - 1, rectangle.height() - 1);
    setTextMargins(2, 0, 2, 0);
    show();
    if (redessiner)
        update();
    setFocus(Qt::OtherFocusReason);
}
