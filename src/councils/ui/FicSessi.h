#pragma once

// The council session editor: a working copy of a session (name, dates, its daily window, step, council length,
// cap of simultaneous councils) and the clock hours of every place of its day, written to the session and hours
// tables only when the window closes with OK.

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"
#include "controls/calendar/QxbsSkinDateEdit.h"
#include "councils/WinSessionConseil.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QCloseEvent;
class QLabel;
class QMouseEvent;
class QPaintEvent;
class TFicheSession;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinDateEdit;
class TQxbsSkinEdit;
class TQxbsSkinPanelEdit;
class TQxbsSkinScrollBox;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;

// One boundary of a place of the session day: its row from the start of the day, its kind (PositionPlage) and
// its clock time (a time of day, 0 none).
struct THoraireTravail {
    int32_t Ligne = 0;
    uint8_t Genre = 0;
    double Horaire = 0;
};

// The day view: the timetable day, the session day laid over it with its two handles; a press on a handle
// drags that end, elsewhere on the session day the whole day, the pointer held inside the view.
class TVueJourneeSession : public QWidget {
public:
    explicit TVueJourneeSession(TFicheSession& fiche, QWidget* parent);
    int32_t HauteurLigne() const;
    int32_t LigneDePoint(int32_t y) const;
    int32_t YDeLigne(int32_t ligne) const;
    void Dimensionner();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TFicheSession& FFiche;
};

namespace GlissementSession {
constexpr uint8_t Aucun = 0, Debut = 1, Fin = 2, Journee = 3;
}

// Error flags of the validation, in the order their messages come.
namespace ErreurSessionConseil {
constexpr uint8_t NomPris = 1, DebutFerme = 2, FinFermee = 4, DebutFerie = 8, FinFeriee = 16;
}

class TFicheSession : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    // Focus target 0 creates a session; 1 to 4 change `session`, giving the focus to the start, the length, the
    // cap or nothing.
    TFicheSession(uint8_t cible, uint32_t session, QWidget* owner = nullptr);
    ~TFicheSession() override;

    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxSkinGroupBox* GroupBoxDureeSession = nullptr;
    TQxbsSkinComboBox* ComboDureeConseil = nullptr;
    QLabel* LabelNbMaxConseils = nullptr;
    TQxbsSkinPanelEdit* PanelNbMaxConseils = nullptr;
    TQxSkinGroupBox* GroupBoxSession = nullptr;
    TQxbsSkinScrollBox* ScrollBoxSession = nullptr;
    TVueJourneeSession* GrilleSession = nullptr;
    TQxSkinGroupBox* GroupBoxHoraires = nullptr;
    QLabel* LabelLundi = nullptr;
    TQxSkinCheckBox* CheckRepercuter = nullptr;
    TQxbsSkinScrollBox* ScrollBoxHoraires = nullptr;
    TQxSkinGroupBox* GroupBoxParametrageSession = nullptr;
    TQxbsSkinEdit* EditLibelleSessionConseil = nullptr;
    TQxbsSkinDateEdit* DateEditDebut = nullptr;
    TQxbsSkinDateEdit* DateEditFin = nullptr;
    TQxbsSkinComboBox* ComboDebutSession = nullptr;
    TQxbsSkinComboBox* ComboDureeSession = nullptr;
    QLabel* LabelNombreSequences = nullptr;
    QLabel* LabelSuiteNbSequences = nullptr;
    TQxSkinRadioButton* Btn1Place = nullptr;
    TQxSkinRadioButton* Btn2Places = nullptr;
    TQxSkinRadioButton* Btn4Places = nullptr;
    TQxSkinRadioButton* Btn6Places = nullptr;

    bool Creation() const { return FCreation; }
    const TSessionConseil& Copie() const { return FCopie; }
    int32_t LigneDebut() const { return FLigneDebut; }
    int32_t LigneFin() const { return FLigneFin; }
    int32_t PremiereSequence() const { return FPremiereSequence; }
    int32_t SequencesMontrees() const { return FSequencesMontrees; }
    uint8_t Erreurs() const { return FErreurs; }
    // In (row, kind) order, two a place of the session day.
    const std::vector<THoraireTravail>& Horaires() const { return FHoraires; }
    // The time of a boundary in minutes of the day, 0 when not set or not in the day.
    int32_t MinutesDe(int32_t ligne, uint8_t genre) const;
    // The panel of a boundary's time; null outside the day.
    TQxbsSkinPanelEdit* PanelHoraire(int32_t ligne, uint8_t genre) const;

    // The handlers, each as the user's action leaves the window.
    void BtnMinuteClic(int32_t pas);
    void ComboDebutSessionChange();
    void ComboDureeSessionChange();
    void ComboDureeConseilChange();
    void DateEditDebutChange();
    void DateEditFinChange();
    void EditLibelleSessionConseilChange();
    // The text an entry of the cap validated: empty is no cap.
    void FixerNbMaxConseils(const std::string& texte);
    // A time validated in an hour entry (minutes of the day, 0 clears it); the focus then goes to the same
    // boundary of the next place.
    void ValiderHoraire(int32_t ligne, uint8_t genre, int32_t minutes);
    void BtnFermerClick();

    // Drags of the day view, in rows of the view: started from the row under the pointer, followed, ended where
    // released; the end answers whether the session day moved.
    uint8_t Glissement() const { return FGlissement; }
    int32_t LigneGlissee() const { return FLigneGlissee; }
    void CommencerGlissement(uint8_t genre, int32_t ligne);
    void PoursuivreGlissement(int32_t ligne);
    bool TerminerGlissement(int32_t ligne);
    // How many times the view was repainted without a change (a drag released where taken).
    int32_t Repeints() const { return FRepeints; }
    // The rows the view shows, the session day below the timetable day included.
    int32_t LignesVue() const;
    int32_t LignesGrille() const;
    // The title of a row of the view: the timetable hour at a sequence start, else empty.
    QString TitreLigne(int32_t ligne) const;

protected:
    void Preparation() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

public:
    // The close with OK asked: false keeps the window open (incomplete hours of a creation, the user's Yes).
    bool PeutFermer();
    void done(int resultat) override;

private:
    int32_t Pas() const { return FCopie.PlacesParSequence; }
    void MemoriserHoraires();
    void RecalculerHoraires();
    double HoraireGrille(int32_t i, uint8_t genre) const;
    THoraireTravail* Horaire(int32_t ligne, uint8_t genre);
    void RepercuterHoraire(int32_t ligne, uint8_t genre, double t, bool report);
    void CompleterHoraireVoisin(int32_t ligne, uint8_t genre, double t);
    void RemplirDebutsSession();
    void RemplirDureesSession();
    void RemplirDureesConseil();
    void PreparerBoutonsPas();
    void PlacerComposants();
    void OuvrirGrilleHoraires();
    void InitialiserGrilleHoraires();
    void AfficherDates();
    void AfficherNbMaxConseils();
    void NouveauDebut(int32_t ligne);
    void VerifierDates();
    bool SaisieHorairesIncomplete() const;
    void EntrerSaisieHoraire(TQxbsSkinPanelEdit* panel);
    void SaisirNbMaxConseils();
    bool Editable() const;

    uint8_t FCible = 0;
    bool FCreation = true;
    uint32_t FSession = 0;
    bool FSansConseil = true;
    TSessionConseil FCopie{};
    int32_t FPremiereSequence = 0, FSequencesMontrees = 0;
    int32_t FLigneDebut = 0, FLigneFin = 0;
    uint8_t FErreurs = 0;
    std::vector<THoraireTravail> FHoraires;
    std::vector<std::string> FInstantaneDebuts, FInstantaneFins;
    int32_t FInstantaneLigne = 0;
    uint8_t FGlissement = GlissementSession::Aucun;
    int32_t FLigneGlissee = 0, FPrise = 0, FRepeints = 0;
    bool FEnSaisie = false;
    QWidget* FZoneHoraires = nullptr;
    std::vector<TQxbsSkinPanelEdit*> FPanneaux;
    friend class TVueJourneeSession;
};

// The editor opened to create a session (the session made and current on OK: its record, 0 for none) or to change
// one, with the focus target 1 to 4 (true when something was written). Nothing in consultation mode.
uint32_t CreerSessionAvecFiche();
bool ModifierSessionAvecFiche(int32_t cible, uint32_t session);
