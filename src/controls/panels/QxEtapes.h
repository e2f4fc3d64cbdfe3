#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/base/QxLabel.h"

#include <QtCore/QStringList>

#include <bitset>
#include <cstdint>
#include <vector>

// The steps of a wizard under a title, one label per step, each optionally with a check box (a step left
// unchecked is skipped), the current steps highlighted.
class TQxCustomEtapes : public TQxCustomPanelArrondi {
    Q_OBJECT

public:
    using TEnsembleEtapes = std::bitset<256>;

    explicit TQxCustomEtapes(QWidget* parent = nullptr);
    ~TQxCustomEtapes() override;

    TQxLabel* Titre() const { return FTitre; }
    const std::vector<TQxLabel*>& Libelles() const { return FLibelles; }
    const std::vector<TQxCustomCheckBox*>& CasesACocher() const { return FCasesACocher; }
    TColor CouleurEtapeSelectionnee() const { return FCouleurEtapeSelectionnee; }
    void SetCouleurEtapeSelectionnee(TColor c) { FCouleurEtapeSelectionnee = c; }

    QString Caption() const { return FTitre->Caption(); }
    void SetCaption(const QString& titre);
    const QStringList& Etapes() const { return FEtapes; }
    void SetEtapes(const QStringList& etapes);
    int32_t Espacement() const { return FEspacement; }
    void SetEspacement(int32_t espacement);
    bool Proportionnel() const { return FProportionnel; }
    void SetProportionnel(bool p);
    bool WordWrap() const { return FTitre->WordWrap(); }
    void SetWordWrap(bool wrap);
    TAlignment Alignment() const { return FTitre->Alignment(); }
    void SetAlignment(TAlignment a);
    bool AvecCheckbox() const { return FAvecCheckbox; }
    void SetAvecCheckbox(bool avec);
    // The one highlighted step; -1 when none (or no steps), -2 when several.
    int32_t SelectionSimple() const;
    void SetSelectionSimple(int32_t index);

    // Raises without check boxes; an index outside the steps is ignored.
    void CocherEtape(int32_t index, bool valeur);
    bool EtapeCochee(int32_t index) const;
    bool ToutesEtapesCochees() const;
    const TEnsembleEtapes& EtapesSelectionnees() const { return FEtapesSelectionnees; }
    void AffecterEtapesSelectionnees(const TEnsembleEtapes& etapes);

    void MiseEnPage();

protected:
    virtual TQxCustomCheckBox* CreerCaseACocher() = 0;
    void resizeEvent(QResizeEvent* e) override;

private:
    TQxLabel* CreerLibelle();
    void AppliquerSelection();

    TQxLabel* FTitre = nullptr;
    std::vector<TQxLabel*> FLibelles;
    std::vector<TQxCustomCheckBox*> FCasesACocher;
    QStringList FEtapes;
    TColor FCouleurEtapeSelectionnee;
    TEnsembleEtapes FEtapesSelectionnees;
    int32_t FEspacement = 6;
    bool FProportionnel = false;
    bool FAvecCheckbox = false;
};
