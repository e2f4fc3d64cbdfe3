#pragma once

#include "controls/calendar/QxbsSkinDateEdit.h"
#include "printing/timetables/ui/FicImpressionEmploi.h"

#include <QtCore/QStringList>

#include <cstdint>

class ISessionConseilImp;
class TQxbsSkinDateEdit;
class TRapportEmploiConseils;

// The short names of the open days from the first date to the last, both included, week by week.
QStringList JoursApercuConseils(double debut, double fin);

// The planning of the class councils of one council session, as the timetable print window prints it: the
// general planning of the session, or the planning of each participant of its councils. Each grid covers a
// run of a chosen number of open days between two dates of the session, one row per hour of the session.
class TFicheImpressionEmploiConseils : public TFicheImpressionEmploi {
    Q_OBJECT

public:
    TFicheImpressionEmploiConseils(bool html, bool planningGeneral, const TypeDomaineHebdomadaire& semaines,
                                   ISessionConseilImp& session, QWidget* owner = nullptr);
    ~TFicheImpressionEmploiConseils() override;

    TRapportEmploiConseils& RapportConseils() const;
    bool PlanningGeneral() const { return FPlanningGeneral; }
    double DateDebut() const { return FDateDebut; }
    double DateFin() const { return FDateFin; }

    // ---- the council's own controls ----
    TQxbsSkinDateEdit *EditDateDebut = nullptr, *EditDateFin = nullptr;
    QLabel* LabelNombreJourParGrille = nullptr;
    TQxbsSkinComboBox* ComboBoxNombreJousrParGrille = nullptr;
    TQxSkinGroupBox* GBContenu = nullptr;
    TQxSkinCheckBox* CBDateCloture = nullptr;

    // ---- handlers ----
    void ChoisirPortee(uint8_t portee) override;
    // A date edit changed: the other date follows when they cross, the printing weeks are those between.
    void ComboBoxJourDebutChange();
    void ComboBoxJourFinChange();
    void ComboBoxNombreJousrParGrilleChange(int index);
    void CBDateClotureClick();

    void AppliquerOptions() override;
    void MemoriserOptions() override;
    void AfficherOptions() override;
    void MettreAJourApercu() override;
    void ButtonApercuOuImprimerClick(QObject* sender) override;
    // The session for the general planning, else the participants of the scope.
    void RemplirRessources(TTableRessourcesImp& ressources) override;
    // Council plannings note no publication.
    void EnregistrerPublication(uint8_t) override {}

protected:
    void OptionsPremiereUtilisation() override;
    void AdapterALaVariante() override;
    void RemplirHoraires() override;
    void RemplirJours() override;
    void RemplirArbres() override {}
    void ChoisirPorteeInitiale() override;

private:
    void ChoisirDate(bool debut);
    void AfficherNombresParticipants();

    ISessionConseilImp& FSession;
    const bool FPlanningGeneral;
    double FDateDebut = 0, FDateFin = 0;
    bool FDispose = false;
};
