#pragma once

// Which teachers the councils added for a set of classes convene: those of a session where each class already
// has a council, those of the classes' courses in chosen evaluation periods, or the whole teaching team.

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"
#include "councils/WinConseilDeClasse.h"
#include "framework/time/Semaines.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QRect;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinCheckBox;
class TQxSkinRadioButton;

// A period offered: its name, its weeks, its colour, its record and whether it is checked.
struct TPeriodeComposition {
    std::string Nom;
    TypeDomaineHebdomadaire Semaines{};
    uint32_t Couleur = 0;
    uint32_t Periode = 0;
    bool Coche = true;
};

class TFicheCompositionConseil : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    // The classes of the parameters decide the offers; the dialog fills the rest on OK.
    explicit TFicheCompositionConseil(TParamCreationConseil& parametres, QWidget* owner = nullptr);

    QLabel* LabelPresence = nullptr;
    TQxSkinRadioButton* RdBtnSession = nullptr;
    TQxbsSkinComboBox* CBPresenceSession = nullptr;
    TQxSkinCheckBox* CBConserverCritere = nullptr;
    TQxSkinRadioButton* RdBtnPeriode = nullptr;
    QWidget* PaintBoxPeriode = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // The calendar every class shares when it has more than one period, else 0.
    uint32_t CalendrierCommun() const { return FCalendrier; }
    // The sessions where each class has a council, in name order.
    const std::vector<uint32_t>& Candidates() const { return FCandidates; }
    // The chooser's rows (the whole year first) and the periods the result keeps.
    std::vector<TPeriodeComposition>& PeriodesChoix() { return FChoix; }
    const std::vector<TPeriodeComposition>& PeriodesResultat() const { return FResultat; }

    void RdBtnSessionClick();
    void RdBtnPeriodeClick();
    // A row of the chooser toggled: the whole year sets every row; another row itself, the whole year then
    // checked exactly when every period is. Answers whether something is checked (the chooser may validate).
    bool BasculerPeriode(int32_t ligne);
    // The chooser on the shared selection window; cancelled, the dialog goes back to session mode.
    bool ChoisirPeriodesComposition();
    // The answer put into the parameters (OK).
    void AppliquerComposition();

    // Stands in for the chooser in the tests: answers as the user would; null runs the real one.
    static std::function<bool(TFicheCompositionConseil&)> ChoixPeriodes;

protected:
    void Preparation() override {}

private:
    void PeindrePeriodes(QPainter& p, const QRect& zone) const;
    friend class TBandePeriodesComposition;

    TParamCreationConseil& FParametres;
    uint32_t FCalendrier = 0;
    std::vector<uint32_t> FCandidates;
    std::vector<TPeriodeComposition> FChoix, FResultat;
};

// The classes of the rows selected in the shared selection window, in the order of the selection.
std::vector<uint32_t> ClassesDeLaSelection();
// The classes come from the selection window; then as ChoisirCompositionDeClasses.
bool ChoisirCompositionConseils(TParamCreationConseil& parametres);
// True when the parameters are set: OK, or no session to offer (whole team); false on Cancel.
bool ChoisirCompositionDeClasses(TParamCreationConseil& parametres);
