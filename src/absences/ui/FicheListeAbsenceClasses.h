#pragma once

// The class list beside the displays of the absences workgroup: the class list window with two columns (the
// name and the head count), never edited, rows deletable, sorted on the name while it is shown (the sort it
// had comes back when it leaves); the half-hour gaps column of the class list stays out with one place per
// hour.

#include "lists/ui/FicListeClasse.h"

#include <cstdint>

class TFicheListeAbsenceClasses : public TFicheListeClasses {
public:
    explicit TFicheListeAbsenceClasses(QWidget* parent = nullptr);

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void AppliquerColonnes() override;
    void Vider() override;

    void ListeAbsenceClassesSurTrierColonnes();

protected:
    void DeclarerColonnes() override;

private:
    TTriTenu FTri;
    bool FApplication = false;
};

void InscrireFicheListeAbsenceClasses();
