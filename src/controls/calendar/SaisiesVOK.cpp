/*
 * Runs a date entry over a rectangle of a parent widget, with an event loop of its own. SaisirDate
 * builds the field, then handles events until something sets a bit in the shared Etat: a key, a
 * day picked, a loss of focus, an exception or TerminerSaisieDate. Handlers only set bits; the
 * loop's end hides and deletes the field. The date is written back when Validee stands without
 * Annulee or Erreur.
 */
#include "controls/calendar/SaisiesVOK.h"

#include "controls/base/Application.h"
#include "controls/calendar/QxbsCalendar.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace saisies_vok {

// Kept outside the field so that EtatSaisieEnPlaceDate still answers once the field is deleted.
uint8_t Etat = 0;
// Becomes null by itself when the field dies, even along with its parent, which lets the next
// entry open.
QPointer<TChampsSkinSaisieDate> Ouvert;

} // namespace saisies_vok

bool FiltreToucheParDefaut(int touche, Qt::KeyboardModifiers etat, bool& modifie)
{
    (void)etat;
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter)
        return false;
    modifie = true;
    return true;
}

uint8_t EtatSaisieEnPlaceDate()
{
    return saisies_vok::Etat;
}

TChampsSkinSaisieDate::TChampsSkinSaisieDate(QWidget* parent) : TQxbsSkinDateEdit(parent)
{
    hide();
    saisies_vok::Etat = 0;
    // A day picked on the calendar ends the entry, validated.
    TNotifyEventQt choix = Calendrier()->OnNumberClick;
    // The handler already in place runs first, so the picked day is handled before the entry ends.
    Calendrier()->OnNumberClick = [this, choix](QObject* emetteur) {
        if (choix)
            choix(emetteur);
        Valider();
    };
}

bool TChampsSkinSaisieDate::Vide() const
{
    // Digits decide, not length: a text holding only separators counts as empty.
    for (QChar c : text())
        if (c.isDigit())
            return false;
    return true;
}

bool TChampsSkinSaisieDate::Refusee() const
{
    return (Obligatoire && Vide()) || DateIncomplete();
}

bool TChampsSkinSaisieDate::CalendrierOuvert() const
{
    return Calendrier()->isVisible();
}

void TChampsSkinSaisieDate::Placer(const QRect& rectangle, bool redessiner)
{
    if (rectangle.isEmpty()) {
        hide();
        return;
    }
    const bool visible = isVisible();
    setGeometry(rectangle.left() + 2, rectangle.top() + 1, rectangle.width() - 4, rectangle.height() - 2);
    show();
    if (redessiner || !visible)
        update();
    setFocus(Qt::OtherFocusReason);
}

void TChampsSkinSaisieDate::Valider()
{
    // Annulee is cleared because it would outrank Validee in SaisirDate.
    saisies_vok::Etat = static_cast<uint8_t>((saisies_vok::Etat & ~EtatSaisieDate::Annulee) | EtatSaisieDate::Validee);
    Modifie = true;
}

void TChampsSkinSaisieDate::Quitter()
{
    // The open calendar belongs to the entry, so going to it is no exit.
    if (CalendrierOuvert())
        return;
    if (saisies_vok::Etat == 0)
        saisies_vok::Etat = EtatSaisieDate::Validee | EtatSaisieDate::ParSortie;
    VerifierSortie();
}

void TChampsSkinSaisieDate::VerifierSortie()
{
    // Replaces the flags instead of adding to them: a refused exit goes from 17 (Validee and
    // ParSortie) to 2.
    if ((saisies_vok::Etat & EtatSaisieDate::ParSortie) != 0 && Refusee())
        saisies_vok::Etat = EtatSaisieDate::Annulee;
}

bool TChampsSkinSaisieDate::event(QEvent* e)
{
    // Tab moves the focus unless the key filter ends the entry with it.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            bool modifie = Modifie;
            // QWidget would use Tab for focus before keyPressEvent sees it. This trial call works
            // on a copy of Modifie; keyPressEvent asks the filter again and stores the result.
            if (FiltreTouches && FiltreTouches(k->key(), k->modifiers(), modifie)) {
                keyPressEvent(k);
                return true;
            }
        }
    }
    return TQxbsSkinDateEdit::event(e);
}

void TChampsSkinSaisieDate::keyPressEvent(QKeyEvent* e)
{
    using namespace EtatSaisieDate;
    uint8_t& etat = saisies_vok::Etat;
    const int touche = e->key();
    if (touche == Qt::Key_Escape) {
        etat |= Annulee;
        e->accept();
        return;
    }
    if (touche == Qt::Key_Delete && !Obligatoire) {
        // No date: the entry ends at once with none.
        FixerDateSansEvenement(0);
        etat |= Validee;
        Modifie = true;
        e->accept();
        return;
    }
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    // Enter on a refused date is swallowed and the entry goes on.
    if (entree && Refusee()) {
        e->accept();
        return;
    }
    if (touche != Qt::Key_Delete && FiltreTouches) {
        bool modifie = Modifie;
        if (FiltreTouches(touche, e->modifiers(), modifie) && !Refusee()) {
            Modifie = modifie;
            // With the default filter Enter ends here, with flags 9; the plain Enter case below
            // serves a filter that declined it.
            etat |= Validee | ParTouche;
            e->accept();
            return;
        }
    }
    if (entree) {
        etat |= Validee;
        e->accept();
        return;
    }
    TQxbsSkinDateEdit::keyPressEvent(e);
}

void TChampsSkinSaisieDate::focusOutEvent(QFocusEvent* e)
{
    TQxbsSkinDateEdit::focusOutEvent(e);
    if (CalendrierOuvert() || e->reason() == Qt::PopupFocusReason)
        return;
    if (saisies_vok::Etat == 0)
        saisies_vok::Etat = EtatSaisieDate::Annulee;
    VerifierSortie();
}

bool SaisirDate(QWidget* parent, const QRect& rectangle, double& date, bool& modifie, double dateMin,
                double dateMax, bool avecBouton, bool obligatoire, TFiltreTouches filtre)
{
    using namespace EtatSaisieDate;
    modifie = false;
    // One entry at a time: a second call made from within the loop returns false and leaves the
    // first alone.
    if (parent == nullptr || !saisies_vok::Ouvert.isNull())
        return false;
    QPointer<QWidget> garde(parent);
    QPointer<TChampsSkinSaisieDate> champ = new TChampsSkinSaisieDate(parent);
    saisies_vok::Ouvert = champ;
    champ->QxSkinInformations().ChercherSkinData();
    champ->resize(champ->width(), rectangle.height());
    if (dateMin > 0)
        champ->SetMinDate(dateMin);
    if (dateMax > 0)
        champ->SetMaxDate(dateMax);
    champ->FixerDateSansEvenement(date);
    if (auto* bouton = champ->findChild<QToolButton*>())
        bouton->setVisible(avecBouton);
    champ->Obligatoire = obligatoire;
    champ->FiltreTouches = std::move(filtre);
    uint8_t& etat = saisies_vok::Etat;
    {
        const GardeGestionnaireException gestionnaire([](const std::exception* e) {
            saisies_vok::Etat |= Erreur;
            AfficherException(e);
        });
        champ->Placer(rectangle, true);
        // Cleared after Placer, so that a focus change during placement cannot end the entry
        // before it starts.
        etat = 0;
        while (etat == 0) {
            // Handling events can destroy the parent, and the field with it; both are checked
            // before each wait.
            if (garde.isNull() || champ.isNull()) {
                etat = Annulee;
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    if (champ.isNull())
        return false;
    champ->hide();
    modifie = champ->Modifie;
    const bool valide = (etat & Validee) != 0 && (etat & (Annulee | Erreur)) == 0;
    if (valide)
        date = std::trunc(champ->Date());
    delete champ.data();
    return valide;
}

bool EstSaisieDateEnCours()
{
    return !saisies_vok::Ouvert.isNull() && saisies_vok::Ouvert->isVisible();
}

bool TerminerSaisieDate(bool annuler)
{
    TChampsSkinSaisieDate* champ = saisies_vok::Ouvert.data();
    if (champ == nullptr)
        return false;
    // Hidden first, since Quitter does nothing while the calendar is visible.
    champ->Calendrier()->hide();
    if (annuler)
        saisies_vok::Etat |= EtatSaisieDate::Annulee;
    else
        champ->Quitter();
    return true;
}

TChampsSkinSaisieDate* ChampDateOuvert()
{
    return saisies_vok::Ouvert.data();
}
