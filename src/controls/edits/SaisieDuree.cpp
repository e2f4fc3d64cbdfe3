/*
 * Runs the typing of a duration over a cell as a blocking call: SaisirDuree creates the field,
 * processes events until Etat is no longer zero, then reads the text and deletes the field. The
 * keys, a loss of focus, Terminer and the exception handler don't return a result themselves; they
 * set flags in Etat, which the loop watches. The value is stored only when Validee is set without
 * Annulee or Erreur. Etat and ChampOuvert are shared by the whole file, so one entry can run at a
 * time.
 */
#include "controls/edits/SaisieDuree.h"

#include "controls/base/Application.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// Counted in the value's unit: 500,000 hours for minutes, 300,000 hours for hundredths.
constexpr int32_t MaximumDuree = 30000000;

// Clears itself when the field is deleted, even along with its parent, which allows the next entry
// to open.
QPointer<TChampsSaisieDuree> ChampOuvert;
uint8_t Etat = 0;

// A value of the value's unit written in the shown unit.
std::string TexteDuree(int32_t valeur, bool valeurEnCentiemes, bool affichageEnCentiemes)
{
    // The conversion is needed only when the two units differ: 90 minutes are 150 hundredths. One
    // minute is not a whole number of hundredths, so such a change of unit may not be exact.
    if (affichageEnCentiemes) {
        const int32_t n = valeurEnCentiemes ? valeur : TCustomTime::MinutesEnCentiemes(valeur);
        return TCustomTime::CentiemesEnChaine(n, true, "", true);
    }
    const int32_t m = valeurEnCentiemes ? TCustomTime::CentiemesEnMinutes(valeur) : valeur;
    return TCustomTime::MinutesEnChaine(m);
}

// Integer digits of a bound written in the value's unit, the sign not counted.
int32_t Largeur(int32_t borne, bool valeurEnCentiemes)
{
    const std::string t = valeurEnCentiemes ? TCustomTime::CentiemesEnChaine(borne, true, "", true)
                                            : TCustomTime::MinutesEnChaine(borne);
    // The 3 stands for the separator and its two digits: a text of "24:00" gives 5 - 3 = 2.
    return static_cast<int32_t>(t.size()) - 3 - (borne < 0 ? 1 : 0);
}

} // namespace

TChampsSaisieDuree::TChampsSaisieDuree(QWidget* parent, int32_t bordure, int32_t minimum, int32_t maximum,
                                       bool valeurEnCentiemes)
    : TVokEdit(parent), ValeurEnCentiemes(valeurEnCentiemes)
{
    hide();
    setFrame(bordure > 0);
    SetDecimals(2);
    MinValue = minimum;
    MaxValue = maximum;
    LargeurMin = Largeur(minimum, valeurEnCentiemes);
    LargeurMax = Largeur(maximum, valeurEnCentiemes);
    // Room for the wider bound, the separator and two digits, plus a place for the sign only when
    // negative values are allowed.
    setMaxLength(std::max(LargeurMin, LargeurMax) + 3 + (minimum < 0 ? 1 : 0));
    setFocusPolicy(Qt::ClickFocus);
}

int32_t TChampsSaisieDuree::ValeurLue() const
{
    const std::string t = text().trimmed().toStdString();
    if (AffichageEnCentiemes) {
        const int32_t n = TCustomTime::ChaineEnCentiemes(t);
        return ValeurEnCentiemes ? n : TCustomTime::CentiemesEnMinutes(n);
    }
    const int32_t m = TCustomTime::ChaineEnMinutes(t);
    return ValeurEnCentiemes ? TCustomTime::MinutesEnCentiemes(m) : m;
}

void TChampsSaisieDuree::AfficherValeur(int32_t valeur)
{
    setText(QString::fromStdString(TexteDuree(valeur, ValeurEnCentiemes, AffichageEnCentiemes)));
}

void TChampsSaisieDuree::SupprimerCaractere(int touche)
{
    QString t = text();
    int32_t caret = cursorPosition();
    const bool negatif = t.startsWith(u'-') || t.startsWith(u'+');
    const bool moins = t.startsWith(u'-');
    if (negatif) {
        t.remove(0, 1);
        // The caret follows the removed sign. Before the sign, a backspace has nothing to erase.
        if (caret > 0)
            --caret;
        else if (touche == Qt::Key_Backspace)
            return;
    }
    // The base class deletes on the unsigned text, so its positions count digits only. Signals
    // stay blocked because these intermediate texts lack their minus; Ecrire then puts the final
    // one in place.
    blockSignals(true);
    setText(t);
    setCursorPosition(caret);
    TVokEdit::SupprimerCaractere(touche);
    t = text();
    caret = cursorPosition();
    blockSignals(false);
    // Only a minus is put back; a leading plus disappears.
    Ecrire(moins ? QStringLiteral("-") + t : t, moins ? caret + 1 : caret);
}

bool TChampsSaisieDuree::TaperCaractere(QChar c)
{
    if (isReadOnly())
        return false;
    const bool separateur = c == u',' || c == u'.' || (!AffichageEnCentiemes && (c == u':' || c == u'h' || c == u'H'));
    const bool retour = c == QChar(8);
    if (separateur) {
        // The separator replaces no selection: the caret just goes to its start.
        const int32_t debut = hasSelectedText() ? selectionStart() : cursorPosition();
        deselect();
        setCursorPosition(debut);
    } else if (retour) {
        return TVokEdit::TaperCaractere(c);
    } else {
        SupprimerSelection();
    }
    const bool chiffre = c >= u'0' && c <= u'9';
    const bool signe = c == u'+' || c == u'-';
    if (!separateur && !chiffre && !signe)
        return false;
    if (signe && MinValue >= 0)
        return false;
    const QString texte = text();
    int32_t caret = cursorPosition();
    // The decimals are overwritten, never extended, so nothing can be typed at the end of the
    // text.
    if (caret >= texte.size() && !separateur)
        return false;
    if (separateur) {
        // Size minus 2 is just after the separator: position 3 in "12:34".
        setCursorPosition(static_cast<int32_t>(texte.size()) - 2);
        return true;
    }
    QString t = texte;
    // From here the sign is kept apart in s and the caret is relative to the bare digits. Without
    // a sign the value counts as positive.
    QChar s = u'+';
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        if (t[0] == u'-') {
            s = u'-';
            if (caret > 0)
                --caret;
        } else if (caret > 0) {
            --caret;
        }
        t.remove(0, 1);
    }
    const int32_t sep = static_cast<int32_t>(t.size()) - 3; // index of the separator in T
    int32_t n = sep;
    // Each sign has its own width, taken from the bound on its side.
    const int32_t limite = s == u'+' ? LargeurMax : LargeurMin;
    if (signe) {
        // A plus forces the positive sign, while a minus toggles it. The caret ends up just before
        // the separator.
        s = c == u'+' ? QChar(u'+') : (s == u'-' ? QChar(u'+') : QChar(u'-'));
        caret = sep;
    } else if (caret > sep) {
        // The tens of minutes go up to 5.
        if (!AffichageEnCentiemes && caret == sep + 1 && c > u'5')
            return false;
        t[caret] = c;
        ++caret;
    } else {
        // When the hours are full or start with a zero, the first digit goes out to make room, so
        // the width does not grow. Otherwise the new digit lengthens them.
        if (n == limite || t.startsWith(u'0')) {
            t.remove(0, 1);
            if (caret > 0)
                --caret;
        } else {
            ++n;
        }
        t.insert(caret, c);
        if (n > caret)
            ++caret;
        const int32_t entiers = static_cast<int32_t>(t.size()) - 3;
        if (s == u'+') {
            // Once the last allowed hour digit is typed, the caret jumps over the separator. With
            // LargeurMax 3 and the caret before the separator of "0:00", typing 1, 2, 3 gives
            // "1:00", "12:00", "123:00", and the caret goes from 3 to 4, onto the first decimal.
            if (entiers == LargeurMax && caret == LargeurMax)
                caret = entiers + 1;
        } else if ((n > 4 || !t.startsWith(u'0')) && entiers == LargeurMin && caret == LargeurMin) {
            caret = entiers + 1;
        }
    }
    if (s == u'-')
        Ecrire(QStringLiteral("-") + t, caret + 1);
    else
        Ecrire(t, caret);
    return true;
}

void TChampsSaisieDuree::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // ParTouche must be set before the check: focusOutEvent then ignores a loss of focus
        // caused by the message or by hiding the field, which would otherwise add Annulee.
        Etat |= FinDuree::Validee | FinDuree::ParTouche;
        e->accept();
        VerifierSortie();
        return;
    case Qt::Key_Escape:
        Etat |= FinDuree::Annulee;
        e->accept();
        return;
    default:
        TVokEdit::keyPressEvent(e);
    }
}

void TChampsSaisieDuree::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A popup, such as a context menu, takes the focus without ending the entry.
    if (e->reason() == Qt::PopupFocusReason || (Etat & FinDuree::ParTouche) != 0)
        return;
    // Leaving the field stores nothing.
    Etat |= FinDuree::Validee | FinDuree::Annulee;
    VerifierSortie();
}

void TChampsSaisieDuree::Terminer(bool annuler)
{
    if (annuler) {
        Etat |= FinDuree::Annulee;
        return;
    }
    Etat |= FinDuree::Validee | FinDuree::ParTouche;
    VerifierSortie();
}

void TChampsSaisieDuree::VerifierSortie()
{
    // Equal bounds mean no range check, and an empty text brings up no message here.
    if (text().trimmed().isEmpty() || MinValue == MaxValue)
        return;
    int32_t v = 0;
    try {
        v = ValeurLue();
    } catch (const EConvertError&) {
        MessagePlage();
        return;
    }
    // The value is not brought back into the range; the Erreur flag set by the message makes
    // SaisirDuree refuse it.
    if (v < MinValue || v > MaxValue)
        MessagePlage();
}

void TChampsSaisieDuree::MessagePlage()
{
    // At most one message per entry, even if the check runs again while it is shown.
    if ((Etat & FinDuree::Erreur) != 0)
        return;
    Etat |= FinDuree::Erreur;
    const auto minimum = static_cast<int32_t>(std::trunc(MinValue));
    const auto maximum = static_cast<int32_t>(std::trunc(MaxValue));
    const std::string texte = TraduireCle("SaisieDureeL") + "  " +
                              TexteDuree(minimum, ValeurEnCentiemes, AffichageEnCentiemes) + " " +
                              TraduireCle("SaisieDureee") + " " +
                              TexteDuree(maximum, ValeurEnCentiemes, AffichageEnCentiemes) + ".";
    AfficherMessage(true, texte, "", 0, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

bool SaisirDuree(QWidget* parent, const QRect& rectangle, bool autoSelection, bool valeurEnCentiemes,
                 bool affichageEnCentiemes, int32_t bordure, int32_t minimum, int32_t maximum, int32_t& valeur)
{
    if (!ChampOuvert.isNull() || parent == nullptr)
        return false;
    maximum = std::min(maximum, MaximumDuree);
    // Events processed in the loop may destroy the parent or the field, so both are watched
    // through guarded pointers.
    QPointer<QWidget> garde(parent);
    QPointer<TChampsSaisieDuree> champ = new TChampsSaisieDuree(parent, bordure, minimum, maximum, valeurEnCentiemes);
    ChampOuvert = champ;
    champ->setFont(parent->font());
    champ->setGeometry(3, 3, rectangle.width(), rectangle.height());
    // Must precede AfficherValeur, which picks the format from it.
    champ->AffichageEnCentiemes = affichageEnCentiemes;
    champ->AfficherValeur(valeur);
    champ->AutoSelect = autoSelection;
    {
        const GardeGestionnaireException gestionnaire([](const std::exception* e) {
            // An exception raised while events are processed also ends the loop, and the entry is
            // refused.
            Etat |= FinDuree::Erreur;
            AfficherException(e);
        });
        champ->MontrerDans(rectangle);
        champ->setVisible(!rectangle.isEmpty());
        if (autoSelection)
            champ->selectAll();
        // Reset after the field is shown, so that focus changes during the display don't end the
        // entry at once.
        Etat = 0;
        while (Etat == 0) {
            if (garde.isNull() || champ.isNull()) {
                Etat = FinDuree::Annulee;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    if (garde.isNull() || champ.isNull())
        return false;
    champ->hide();
    bool resultat = false;
    // Leaving the field sets both Validee and Annulee, so it fails this test. On any refusal the
    // caller's value is left untouched.
    if ((Etat & FinDuree::Validee) != 0 && (Etat & (FinDuree::Annulee | FinDuree::Erreur)) == 0) {
        try {
            valeur = champ->ValeurLue();
            resultat = true;
        } catch (const EConvertError&) {
            resultat = false;
        }
    }
    delete champ.data();
    return resultat;
}

bool SaisirDureeJours(QWidget* parent, const QRect& rectangle, bool autoSelection, bool affichageEnCentiemes,
                      int32_t bordure, TypeDuree minimum, TypeDuree maximum, TypeDuree& valeur)
{
    // With 1440 units to a day, half a day is typed as 720 minutes. The value is written back only
    // on success.
    int32_t minutes = DureeEnNombreDUnites(valeur, 1440);
    if (!SaisirDuree(parent, rectangle, autoSelection, false, affichageEnCentiemes, bordure,
                     DureeEnNombreDUnites(minimum, 1440), DureeEnNombreDUnites(maximum, 1440), minutes))
        return false;
    valeur = DureeDepuisNombreDUnites(minutes, 1440);
    return true;
}

bool TerminerSaisieDuree(bool annuler)
{
    if (ChampOuvert.isNull())
        return false;
    ChampOuvert->Terminer(annuler);
    return true;
}

bool EstSaisieDureeEnCours()
{
    // Stricter than ChampDureeOuvert: a field that exists but is hidden, as with an empty
    // rectangle, does not count.
    return !ChampOuvert.isNull() && ChampOuvert->isVisible();
}

TChampsSaisieDuree* ChampDureeOuvert()
{
    return ChampOuvert.data();
}
