#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/base/Crochets.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPoint;
class TQxSkinListe;

// The courses that the export to the sibling product would make of one course, shown in a list. They are
// made by the real transformations on the base, inside a snapshot of every table that the frame undoes when
// it goes: the tables, the modified mark, the active period with its weeks, the modifiable weeks and the
// course selection are then as they were, whatever the transformations did or threw.
class TCadreDetailCoursExportSOLVANE : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TCadreDetailCoursExportSOLVANE(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TCadreDetailCoursExportSOLVANE() override;

    // Makes the courses of the export of the course and lists them; false when there is nothing to show (no
    // such course, a blocked or not exported course, no transformation).
    bool ChargerCoursExport(uint32_t cours);
    const std::vector<uint32_t>& CoursExport() const { return FCoursExport; }
    TQxSkinListe* FListeCours = nullptr;

    struct TEtatSauve;

protected:
    void ConstruireControles() override;

private:
    void DeclarerColonnes();
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);

    uint32_t FCours = 0;
    uint16_t FBloqueurs = 0;
    std::vector<uint32_t> FCoursExport;
    std::unique_ptr<TEtatSauve> FEtat;
};

// The transformations of the export that a test makes fail half-way (the pieces of a course whose resources
// change over the weeks are cut by a plain call).
struct CrochetsDetailCoursExport {
    // The sons of a father made ready: the courses listed; filled at start with the real routine.
    std::function<std::vector<uint32_t>(uint32_t pere)> FilsSansRepartition;
    // The courses the service repartition generates for a simple course with a distribution mode.
    std::function<std::vector<uint32_t>(uint32_t cours)> CoursDeLaRepartition;
};
VOK_CROCHETS(CrochetsDetailCoursExport, FilsSansRepartition, CoursDeLaRepartition);
CrochetsDetailCoursExport& CrochetsDuDetailCoursExport();

// The cells of the export status, STS-Web status and print-mode columns of the course list, for course
// `cours`, the course table's position given back after.
void DessinerCelluleExportCours(QPainter& peintre, int32_t colonne, const QRect& rect, uint32_t cours);

// The pop-up of a press on the status cell of the current course: the detail dialog, or the text box of its
// blockers; null when there is nothing to show. Shown without modality, beside the point.
QWidget* CreerExplicationExportCours(uint16_t bloqueurs, const QPoint& ecran);
// The text box of the STS-Web diagnostics of the current course, shown without modality beside the point.
QWidget* CreerBoiteSTSCours(uint16_t diagnostics, const QPoint& ecran);

// Fills the choosers of the export statuses.
void InscrireCadreDetailCoursExportSOLVANE();
