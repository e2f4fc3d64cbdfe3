#pragma once

// "Nouvelle session de rencontres": the dialog that creates a meeting session (name, day, start, length, default
// length of a meeting, period) or changes the current one, warning before a change would unplace meetings.

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QObject>

#include <cstdint>
#include <string>

class QEvent;
class QShowEvent;
class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;
class TQxbsSkinMonthCalendar;
class TQxbsSkinPanelEdit;

// The values of a session the dialog works on.
struct TValeursSessionRencontre {
    std::string Libelle;
    double Jour = 0;
    int32_t DebutSession = 0;
    int32_t Duree = 0;
    uint32_t Periode = 0;
    int32_t DureeRencontre = 0;
};
// A session's values; the defaults of a new session for 0.
TValeursSessionRencontre ValeursSessionRencontre(uint32_t session);

// Why the dialog cannot be validated (a bit set).
namespace ErreurSessionRencontre {
constexpr uint8_t NomPris = 1, JourFerme = 2, JourFerie = 4;
}
// The day is closed in the base's week (JourFerme) or a public holiday (JourFerie); 0 when it can hold a session.
uint8_t ErreursJourSession(double jour);
// Another session than `session` (0: any) has that name, case and accents compared as the session index does.
bool NomSessionPris(const std::string& libelle, uint32_t session);

// The changes of the dialog applied to the session (its current record kept): when the new span does not contain
// the old one and meetings are placed, the user is asked first and No changes nothing; then the name, the day, the
// start (the meetings and unavailabilities moved with it unless the new span contains the old one), the length,
// the default meeting length and the period. True when something changed.
bool AppliquerChangementSession(uint32_t session, const TValeursSessionRencontre& nouvelles);

class TFicheCreationSessionRencontre : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // 0 creation; 1, 2, 3 a change of the current session with the start, the length or the default meeting length
    // to enter first.
    explicit TFicheCreationSessionRencontre(uint8_t mode, QWidget* owner = nullptr);

    QLabel* LabelNom = nullptr;
    QLabel* LabelJour = nullptr;
    QLabel* LabelHeure = nullptr;
    QLabel* LabelDuree = nullptr;
    QLabel* LabelDureeRencontre = nullptr;
    QLabel* LabelPeriode = nullptr;
    TQxbsSkinEdit* EditLibelle = nullptr;
    TQxbsSkinComboBox* ComboPeriode = nullptr;
    TQxbsSkinPanelEdit* PanelDebutSession = nullptr;
    TQxbsSkinPanelEdit* PanelDureeSession = nullptr;
    TQxbsSkinPanelEdit* PanelDureeRencontre = nullptr;
    TQxbsSkinMonthCalendar* CalendrierSession = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    uint8_t Mode() const { return FMode; }
    uint8_t Erreurs() const { return FErreurs; }
    const TValeursSessionRencontre& Copie() const { return FCopie; }

    // The name typed (trimmed, cut to 25 characters) checked against the other sessions.
    void EditLibelleChange();
    // The calendar's day checked.
    void CalendrierSessionClick();
    void ComboPeriodeChange();
    // The values the in-place entries validate: the start rounded down to 5 minutes, the length rounded up to 5
    // minutes, the meeting length refused outside 3 to 30 (false, with its message).
    void FixerDebut(int32_t debut);
    void FixerDuree(int32_t duree);
    bool FixerDureeRencontre(int32_t duree);
    // The button: the message of the first error, the dialog left open; closed with OK without one.
    void BtnValiderClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void EntrerEnEdition(TQxbsSkinPanelEdit* panel);
    void Saisir(TQxbsSkinPanelEdit* panel);
    void AfficherValeurs();
    void MettreAJourErreurs(uint8_t erreurs);
    void FocaliserApresSaisie();

    uint8_t FMode = 0;
    uint8_t FErreurs = 0;
    TValeursSessionRencontre FCopie;
    bool FEnSaisie = false;
};

// The dialog run to create a session: true when one was made (it is then current).
bool CreerSessionRencontreParDialogue();
// The dialog run on the current session (SessionRencontreCourante) in mode 1, 2 or 3: true when it changed.
bool ModifierSessionRencontreParDialogue(uint8_t mode);
