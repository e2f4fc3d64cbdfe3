#pragma once

// The weighting entry (a fraction or a decimal value, with what one weighted hour is worth) and the choosers
// of a weighting, an alternation and a discipline that the parameter lists, the course windows and the forecast windows
// open in the shared selection window.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QRect;
class TQxbsSkinButton;
class TQxbsSkinNumericEdit;

class TFichePonderation : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFichePonderation(QWidget* owner = nullptr);

    // The fraction typed; a numerator of -1 means no value yet.
    double Numerateur = -1;
    double Denominateur = 1;

    QLabel* LabelPonderation = nullptr;
    QLabel* LabelEgal = nullptr;
    QLabel* LabelEquivalence = nullptr;
    TQxbsSkinNumericEdit* PanelNumerateurSaisi = nullptr;
    TQxbsSkinNumericEdit* PanelDenominateurSaisi = nullptr;
    TQxbsSkinNumericEdit* PanelValeurDecimaleSaisie = nullptr;
    QLabel* PanelEquivalence = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // The other edits brought in line with the one that changed (none: as the window shows), then the
    // validation and the equivalence line.
    void Synchroniser(QLineEdit* source);
    // A weighting above 10 is refused with its message and the window stays.
    void BtnValiderClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A value typed into an edit: a negative one turned positive, another one stored.
    void Changer(TQxbsSkinNumericEdit* edit);
    // Validation only with a non-zero denominator and three numbers; the equivalence line then.
    void ActualiserValidation();

    bool FSynchronisation = false;
};

// What one hour weighted by the coefficient is worth, as "1h, 1mn et 5,0 s.".
std::string TexteHeurePonderee(double coefficient);

// The window on the fraction (-1 for no value yet): true, with the fraction written back, when it was
// validated with a change.
bool SaisirPonderation(double& numerateur, double& denominateur);

// The rectangle beside which a chooser opens when its caller gives none: from a third of the screen's width
// and two thirds of its height, 110 by 300.
QRect RectangleChoixParDefaut();
// The weightings in the shared selection window beside the rectangle (empty: the default one), with a first
// row for none when asked; with `avecCouleur` each row carries a green or red square (conforming to STS-Web or
// not). True when a row was chosen: its weighting (0 for none) in `ponderation`, made current; else
// `ponderation` is left as it was.
bool ChoisirPonderation(bool avecCouleur, const QRect& rectangle, uint32_t& ponderation, bool avecAucune = false);
// An alternation's row in its chooser: its code, " = ", its weeks, "/" and the weeks of the year.
std::string TexteLigneAlternance(uint32_t alternance);
// The alternations, with a first row for none when asked; the same answer.
bool ChoisirAlternance(bool avecAucune, const QRect& rectangle, uint32_t& alternance);

// The disciplines in the order of their labels, the one of the caller's value selected as it opens, a typed
// text going to the first label at or after it: true when a row was chosen, its discipline in `discipline`,
// made current; else `discipline` is left as it was.
bool ChoisirDiscipline(const QRect& rectangle, uint32_t& discipline);

// The choosers given to the course commands.
void InscrireFicSaisiePonderation();
