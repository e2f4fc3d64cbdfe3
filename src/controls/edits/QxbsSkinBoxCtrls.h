#pragma once

#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QToolButton;
class TQxSkinPopupMenu;

// The entry fields of the dialogs in the program's skin: each finds its skin data on its parents when first
// erased, takes the cut-corner outline instead of the skin's mask, and is 17 pixels high.

// The outline of a field of that kind (0 all corners cut, 1 the combo box's) once skinned, the plain rectangle
// without; PreparerChampSkin gives the field its height and applies the outline as the skin comes.
void AppliquerRegionChamp(QWidget* controle, const ISkinnable& skin, int32_t genre);
void PreparerChampSkin(QWidget* controle, ISkinnable& skin, int32_t genre);

template <class Base, int32_t Genre>
class TChampSkin : public Base, public TSkinnableBSDelegue {
public:
    explicit TChampSkin(QWidget* parent) : Base(parent), TSkinnableBSDelegue(this)
    {
        PreparerChampSkin(this, *this, Genre);
    }

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        QxSkinInformations().VerifierSkinData();
        Base::paintEvent(evenement);
    }
    void resizeEvent(QResizeEvent* evenement) override
    {
        Base::resizeEvent(evenement);
        AppliquerRegionChamp(this, *this, Genre);
    }
};

// Combo box with a drop-down as wide as its longest item when asked, and selection by text.
class TQxbsSkinComboBox : public TChampSkin<QComboBox, 1> {
    Q_OBJECT

public:
    explicit TQxbsSkinComboBox(QWidget* parent = nullptr);

    bool AutoListSize = false;
    // No selection, then no items.
    void Vider();
    // Exact match; −1 when absent.
    int32_t IndiceTexte(const QString& texte) const;
    // −1 and the selection kept when absent.
    int32_t SelectionnerTexte(const QString& texte);
    // The drop-down's width for the items (0: the combo box's own), as computed before it drops down.
    int32_t LargeurListe() const;

    void showPopup() override;

};

class TQxbsSkinSpinEdit : public TChampSkin<QSpinBox, 0> {
    Q_OBJECT

public:
    explicit TQxbsSkinSpinEdit(QWidget* parent = nullptr);

};

// Plain edit with a French context menu, showing the start of its text once it loses the focus.
class TQxbsSkinEdit : public TChampSkin<QLineEdit, 0> {
    Q_OBJECT

public:
    explicit TQxbsSkinEdit(QWidget* parent = nullptr);

    // The menu the context request shows (rebuilt at each request); the edit owns it.
    TQxSkinPopupMenu* ConstruireMenuContextuel();
    TQxSkinPopupMenu* MenuContextuel() const { return FMenu; }

protected:
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    TQxSkinPopupMenu* FMenu = nullptr;
};

class TQxbsSkinMaskEdit : public TChampSkin<QLineEdit, 0> {
    Q_OBJECT

public:
    explicit TQxbsSkinMaskEdit(QWidget* parent = nullptr);

};

class TQxbsSkinPasswordEdit : public TChampSkin<QLineEdit, 0> {
    Q_OBJECT

public:
    explicit TQxbsSkinPasswordEdit(QWidget* parent = nullptr);

};

// Numeric edit: the keypad's point gives the decimal separator; leaving a value out of range says so before
// the value is brought back into it.
class TQxbsSkinNumericEdit : public TChampSkin<QLineEdit, 0> {
    Q_OBJECT

public:
    enum TTypeValeur { vtEntier, vtReel };
    explicit TQxbsSkinNumericEdit(QWidget* parent = nullptr);

    TTypeValeur ValueType = vtEntier;
    double MinValue = 0;
    double MaxValue = 0;
    double Value() const { return FValeur; }
    void SetValue(double valeur);
    TNotifyEventQt OnAutoCorrectionMinMax;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

private:
    void VerifierBornes();
    double FValeur = 0;
};

// A scroll box in colour 0 of its skin.
class TQxbsSkinScrollBox : public QScrollArea, public TSkinnableBSDelegue {
    Q_OBJECT

public:
    explicit TQxbsSkinScrollBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// Two arrow buttons stepping a position between its bounds; it only finds its skin data (no height, no region).
class TQxbsSkinUpDown : public QWidget, public TSkinnableBSDelegue {
    Q_OBJECT

public:
    explicit TQxbsSkinUpDown(QWidget* parent = nullptr);

    int32_t Min = 0;
    int32_t Max = 100;
    int32_t Increment = 1;
    // Past a bound the position goes round to the other one.
    bool Wrap = false;
    int32_t Position() const { return FPosition; }
    // Kept within the bounds.
    void SetPosition(int32_t position);
    // One step up (true) or down, as a click on that arrow.
    void Cliquer(bool haut);
    // After each click, with the arrow clicked.
    std::function<void(QObject*, bool haut)> OnClick;
    QToolButton* BoutonHaut() const { return FHaut; }
    QToolButton* BoutonBas() const { return FBas; }

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QToolButton* FHaut;
    QToolButton* FBas;
    int32_t FPosition = 0;
};

// ---- Dates ----

// Days of the week as a set: bit 0 Sunday .. bit 6 Saturday.
using TJoursSemaine = uint8_t;
constexpr TJoursSemaine JourSemaine(int jourDeSemaine) // 1 = Sunday .. 7 = Saturday
{
    return static_cast<TJoursSemaine>(1u << (jourDeSemaine - 1));
}

// The parts of a date's text between its separators.
std::vector<std::string> PartiesDate(const std::string& texte, char separateur);
// Outside the bounds (0: none) or on a forbidden day of the week.
bool DateInterditeParBornes(double date, double minDate, double maxDate, TJoursSemaine interdits);
// Whether a date field may hold the text once a key is typed, in the short date format of the settings
// (blanks are spaces): parts are checked as they are typed, a complete date must exist and be allowed.
bool TexteDateAcceptable(const std::string& texte, double minDate, double maxDate, TJoursSemaine interdits);
