#pragma once

// Drawing an exceptional course on a weekly grid of the absences: the drawing works on a temporary course
// of the weekly timetable; at the release, once the user confirms, the course is made for the weeks shown
// at the place drawn, standing in for no course.

#include "courses/ui/CreationBlocManuelleCours.h"

#include <cstdint>

class TCreationBlocManuelleCoursSubstitutionOrphelin final : public TCreationBlocManuelleCours {
public:
    using TCreationBlocManuelleCours::TCreationBlocManuelleCours;

    // The temporary course deleted once an exceptional course was made from it.
    void ApresCreation() override;

    // The temporary course an exceptional course was made from, until it is deleted.
    uint32_t CoursTemporaireValide = 0;
    // The exceptional course the last release made (0: none).
    uint32_t CoursExceptionnel = 0;

protected:
    TypeDomaineHebdomadaire SemainesCreation() const override;
    bool PeriodeActiveCloturee() const override { return false; }
    bool CreerCoursTrace() override;
    void AbandonnerCoursTrace() override;
    void SignalerTrace(bool apresChangement) override;
    TJeuDeContraintesCours* JeuDeContraintes() const override;
    bool ValiderCoursTrace() override;
    TypeDiagnostics DiagnosticsDecisifs() const override;
    bool ControleJoursFeries() const override { return true; }
    bool JourFerieSurPlace(uint32_t place, int32_t semaine) const override;
};

// Gives the weekly grids their drawing tool (called from InscrireInterfaceAbsences()).
void InscrireCreationBlocManuelleCoursSubstitution();
