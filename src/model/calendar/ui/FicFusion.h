#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class TQxbsSkinButton;
class TQxSkinCheckBox;
struct TChoixOptionsFusion;

// The options of a merge between two bases that differ: the period and calendar that receive the source's
// timetable, the absences and the sessions of councils and meetings to recover, and the establishment that
// receives the data. It reads and writes the choice record the merge hands it.
class TFicheChoixOptionsFusion : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheChoixOptionsFusion(TChoixOptionsFusion& choix, QWidget* owner = nullptr);
    ~TFicheChoixOptionsFusion() override;

    QWidget* PanelChoixPeriode = nullptr;
    QListWidget* ListePeriodesCalendrier1 = nullptr;
    QListWidget* ListePeriodesCalendrier2 = nullptr;
    QLabel* LabelInfoPeriode1 = nullptr;
    QLabel* LabelInfoPeriode2 = nullptr;
    QWidget* PanelDateIncompatibles = nullptr;
    QLabel* LabelInfosDatesIncompatibles = nullptr;
    TQxSkinCheckBox* CBAjouterCours = nullptr;
    QWidget* PanelAutresDonnees = nullptr;
    QLabel* LabelAutresDonneesTitre = nullptr;
    QWidget* PanelAbsence = nullptr;
    TQxSkinCheckBox* CBAbsences = nullptr;
    TQxbsSkinButton* BtnExplication = nullptr;
    QWidget* PanelListesSessions = nullptr;
    QListWidget* ListeSessionsConseils = nullptr;
    TQxSkinCheckBox* CBConseils = nullptr;
    QListWidget* ListeSessionsRencontres = nullptr;
    TQxSkinCheckBox* CBRencontres = nullptr;
    QWidget* PanelEtablissement = nullptr;
    QLabel* LabelNomEtablissement = nullptr;
    TQxbsSkinButton* BtnChoixEtablissement = nullptr;
    TQxbsSkinButton* BtnFusionner = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // The calendar and weeks chosen so far.
    uint32_t Calendrier() const { return FCalendrier; }
    const TypeDomaineHebdomadaire& Semaines() const { return FSemaines; }
    const std::string& CodeEtablissement() const { return FCodeEtablissement; }

    // A click on a row of a period list (rank 1 or 2); row 0 is the header.
    void ClicPeriode(int32_t rang, int32_t ligne);
    // A click on a row of a session list (0 councils, 1 meetings); row 0 is the header.
    void ClicSession(int32_t liste, int32_t ligne);
    void ClicCaseSessions(int32_t liste);
    void ClicAjouterCours();
    // Writes the answers into the choice record.
    void Valider();

private:
    void RemplirPeriodes(int32_t rang);
    void RemplirSessions(int32_t liste);
    void MettreAJourBoutonFusionner();
    void Disposer();
    void ChoisirAutreEtablissement();
    void AfficherEtablissement(uint32_t etablissement);

    TChoixOptionsFusion& FChoix;
    uint8_t FCas = 0;
    uint32_t FCalendrier = 0;
    TypeDomaineHebdomadaire FSemaines{};
    std::string FCodeEtablissement;
    std::vector<uint32_t> FCalendriers; // record of calendar rank 1 and 2 (0 when none)
    std::vector<std::vector<uint32_t>> FCoches; // chosen sessions: councils, meetings
};

// Fills the merge's hooks of its two windows.
void InscrireFenetresFusion();
