#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <string>

class QLabel;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinNumericEdit;

// The grid window: the first day of the week, the working days, the number and length of the sequences
// (the grid's hours) and the places a sequence is cut into, written into the current base's parameters;
// on validation a new base file is made. In conversion mode the sequences are added or removed at the
// start and the end of the day instead.

// The seven days of the week in grid order, a column each: a working day on yellow. A click toggles the
// day, except the first one of the week.
class TListeJoursOuvres : public QWidget {
    Q_OBJECT

public:
    explicit TListeJoursOuvres(QWidget* parent = nullptr);
    static constexpr int32_t LargeurColonne = 49;
    // The column under a point of the list; -1 outside.
    int32_t ColonneAuPoint(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class TFicheParametresGrille : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheParametresGrille(QWidget* owner, bool conversion);
    ~TFicheParametresGrille() override;

    bool ModeConversion = false;
    // Conversion: the file of the base converted, whose name the new base cannot take.
    std::string NomSource;
    int32_t NombreSequencesInitial = 0;
    int32_t SequencesDebut = 0;
    int32_t SequencesFin = 0;
    int32_t NombreSequencesMax = 0;
    // 0 hours, 1 minutes; -1 at creation.
    int32_t UniteDuree = -1;

    TQxbsSkinComboBox* CBPremierJour = nullptr;
    TListeJoursOuvres* ListeJoursOuvres = nullptr;
    TQxbsSkinComboBox* CBSequences = nullptr;
    TQxbsSkinNumericEdit* EditDureeSequence = nullptr;
    TQxbsSkinComboBox* ComboUniteDuree = nullptr;
    QLabel* LabelCalculDureeTotale = nullptr;
    TQxSkinRadioButton* RBUnePlace = nullptr;
    TQxSkinRadioButton* RB2Places = nullptr;
    TQxSkinRadioButton* RB4Places = nullptr;
    TQxSkinRadioButton* RB6Places = nullptr;
    QLabel* LabelCalculDureePasHoraire = nullptr;
    TQxSkinPanel* PanelSequencesDebut = nullptr;
    TQxSkinRadioButton* RBAjouterDebut = nullptr;
    TQxSkinRadioButton* RBEnleverDebut = nullptr;
    TQxbsSkinComboBox* CBSequencesDebut = nullptr;
    TQxSkinPanel* PanelSequencesFin = nullptr;
    TQxSkinRadioButton* RBAjouterFin = nullptr;
    TQxSkinRadioButton* RBEnleverFin = nullptr;
    TQxbsSkinComboBox* CBSequencesFin = nullptr;
    TQxbsSkinButton* OKBtn = nullptr;
    TQxbsSkinButton* CancelBtn = nullptr;

    // The length of a sequence in days, from the edit and its unit.
    double DureeSequence() const;
    int32_t NombreSequences() const;
    int32_t PlacesParSequence() const;
    void CBPremierJourChange(int32_t index);
    void ComboUniteDureeChange();
    void EditDureeSequenceChange();
    void AppliquerMaximum();
    void OKBtnClick();
    void reject() override;
    // Conversion mode: the count added or removed at the start (end) of the day, as chosen in its combo.
    void FixerSequencesDebut(int32_t nombre);
    void FixerSequencesFin(int32_t nombre);
    void OnRBAjouterEnleverDebutClick();
    void OnRBAjouterEnleverFinClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void RemplirPremierJour();
    void AfficherDureeJournee();
    void AfficherDureePasHoraire();
    void RemplirSequencesDebut();
    void RemplirSequencesFin();
    void RemplirBornes(TQxbsSkinComboBox* combo, bool ajouter, bool autreEnleve, int32_t autre, int32_t choisi);
    bool AjoutPossible(bool debut);
    void Disposer();
    int32_t Valeur() const;

    bool FEnRemplissage = false;
};

// The grid window shown modally: true when a new base file was made (or the conversion validated). In
// conversion mode the window starts from the grid of the current base's record (the source's, copied by
// the caller), the new base is made in memory under a name other than `nomSource` and is written by the
// conversion once filled, and `decalageDebut` receives the sequences added at the start of the day,
// negative when removed.
bool ParametrerGrille(bool conversion, int32_t* decalageDebut, const std::string& nomSource = {});

// "n séquence(s)", with a leading blank below 10.
std::string TexteNombreSequences(int32_t n);
