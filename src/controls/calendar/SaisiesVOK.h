#pragma once

#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/calendar/QxbsSkinDateEdit.h"

#include <QtCore/QRect>
#include <QtCore/Qt>

#include <cstdint>
#include <functional>

// Whether a key ends an in-place entry with validation (and whether it counts as a change).
using TFiltreTouches = std::function<bool(int touche, Qt::KeyboardModifiers etat, bool& modifie)>;
// Enter ends the entry and counts as a change; no other key does.
bool FiltreToucheParDefaut(int touche, Qt::KeyboardModifiers etat, bool& modifie);

// The ends of an in-place date entry (0 while it runs): the bits of the in-place entries.
namespace EtatSaisieDate {
constexpr uint8_t Validee = 1;
constexpr uint8_t Annulee = 2;
constexpr uint8_t Erreur = 4;
constexpr uint8_t ParTouche = 8;
constexpr uint8_t ParSortie = 16;
} // namespace EtatSaisieDate
uint8_t EtatSaisieEnPlaceDate();

// The skinned date field laid over a cell for one entry.
class TChampsSkinSaisieDate : public TQxbsSkinDateEdit {
    Q_OBJECT

public:
    explicit TChampsSkinSaisieDate(QWidget* parent = nullptr);

    bool Obligatoire = false;
    TFiltreTouches FiltreTouches = FiltreToucheParDefaut;
    bool Modifie = false;

    // An empty rectangle hides the field; otherwise it goes inside the cell and takes the focus.
    void Placer(const QRect& rectangle, bool redessiner);
    // A day picked on the drop-down calendar validates the entry.
    void Valider();
    // The form left the field: a running entry is validated.
    void Quitter();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool Vide() const;
    // What cannot be validated: an empty required date, or digits that make no complete date.
    bool Refusee() const;
    bool CalendrierOuvert() const;
    // A field left empty when required, or left with an incomplete date, is cancelled.
    void VerifierSortie();
};

// Enters a date in place over the rectangle of `parent`: true with the date (whole days, 0 for none) when the
// entry is validated; `date` is kept otherwise. `modifie` tells whether the field counted a change. The
// bounds count when positive. An exception during the entry is shown and ends it unvalidated.
bool SaisirDate(QWidget* parent, const QRect& rectangle, double& date, bool& modifie, double dateMin = 0,
                double dateMax = 0, bool avecBouton = true, bool obligatoire = false,
                TFiltreTouches filtre = FiltreToucheParDefaut);
// Whether an in-place date entry is open.
bool EstSaisieDateEnCours();
// Ends the open date entry from outside, cancelled or validated as if left; false when none is open.
bool TerminerSaisieDate(bool annuler);
TChampsSkinSaisieDate* ChampDateOuvert();
