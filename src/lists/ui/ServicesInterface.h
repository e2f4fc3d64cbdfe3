#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <string>
#include <utility>
#include <vector>

class TQxbsSkinButton;
class TQxbsSkinMonthCalendar;
struct RectangleDialogueDate;
struct TDemandeModeOuverture;
struct TypeChangementDate;

// The date dialog of the school year: a month calendar and "Valider" / "Annuler".
class TFicheChangementDate : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheChangementDate();

    // Caption, shown date, bounds and first day of the week taken from the request.
    void Preparer(const TypeChangementDate& changement);

    TQxbsSkinMonthCalendar* Calendrier;
    TQxbsSkinButton* BtnValider;
    TQxbsSkinButton* BtnAnnuler;
    // Where the dialog shows (its top-left corner).
    QPoint Position;

protected:
    void showEvent(QShowEvent* evenement) override;
};

// The plain services the core asks of the windows, over the controls.
// The date dialog placed at the rectangle's top-left corner; the modal result (1 validated), the
// calendar's date written back in every case.
int32_t DialogueDate(const RectangleDialogueDate& rectangle, TypeChangementDate& changement);
// The information box with a check box at its bottom: whether the user ticked it.
bool MessageCaseACocher(const std::string& texte, const std::string& caseACocher);
// A question whose options exclude each other, the first ticked one kept: 1 when confirmed with OK, the
// ticks given back; 2 and the ticks unchanged otherwise.
int32_t MessageAvecChoix(const std::string& titre, const std::string& message,
                         std::vector<std::pair<std::string, bool>>& choix);
// A question of four lines (title, message, question title, question) over check boxes, exclusive (the first
// ticked one kept) or each its own, answered by Yes and No (else OK and Cancel): the modal result, the ticks
// given back on Yes or OK only.
struct TQuestionAvecCases {
    std::string Lignes[4];
    bool Exclusives = false;
    bool OuiNon = true;
    std::vector<std::pair<std::string, bool>> Cases;
};
int32_t QuestionAvecCases(TQuestionAvecCases& question);
// Whether a base already open elsewhere opens in consultation mode: the box's modal result (6 yes).
int32_t ConfirmationModeOuverture(const TDemandeModeOuverture& demande);
// The state of two keys held down now.
bool ToucheMajTenue();
bool ToucheRetourArriereTenue();

// Fills the core's members that these services answer.
void InscrireServicesInterface();
