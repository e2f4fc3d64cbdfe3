#pragma once

// The print of the teaching teams of the classes (and parts, while the class list shows them): under a
// title with the class, its head count and its main teachers, the teachers of the class with their
// subjects and weekly hours, in side-by-side columns. The form lays out its own pages.

#include "printing/lists/LignesEquipePedagogique.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxSkinRadioButton;

class TFicheImpVOKClassesEquipePedagogique : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpVOKClassesEquipePedagogique(QWidget* owner = nullptr);
    ~TFicheImpVOKClassesEquipePedagogique() override;

    const TOptionsEquipeImp& OptionsEquipe() const { return FOptions; }
    TQxSkinCheckBox* CheckBoxImprimerMatiereProf() const { return FMatieres; }
    TQxSkinCheckBox* CheckBoxImprimerHeureProf() const { return FHeures; }
    TQxSkinCheckBox* CheckBoxUneListeParPage() const { return FUneParPage; }
    TQxSkinRadioButton* RadioButtonChoixTriMatiere() const { return FTriMatiere; }
    TQxSkinRadioButton* RadioButtonChoixTriProf() const { return FTriProf; }
    void CheckBoxImprimerMatiereProfClick();
    void CheckBoxImprimerHeureProfClick();
    void CheckBoxUneListeParPageClick();
    void RadioButtonChoixTriMatiereClick();

    // The teams of the panel's resource choice, in the class list's order.
    std::vector<TEquipeImp> Equipes() const;
    // The lines for N lines a page; none after the refusal when N < 3.
    const TLignesEquipes& ConstruireLignes(uint32_t N);
    const TLignesEquipes& Lignes() const { return FLignes; }
    const TLargeursEquipe& Largeurs() const { return FLargeurs; }
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void EnregistrerOptions() override;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    QWidget* CadreContenu() const override { return FCadre; }
    void showEvent(QShowEvent* evenement) override;

private:
    void Montrer();
    void ActiverTri();
    // The report font at the measuring resolution (dots per inch).
    QFont PoliceMesure() const;
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);

    QWidget* FCadre = nullptr;
    TQxSkinGroupBox* FGroupBoxContenu = nullptr;
    TQxSkinGroupBox* FGroupBoxDisposition = nullptr;
    QLabel* FLabelTri = nullptr;
    TQxSkinCheckBox* FMatieres = nullptr;
    TQxSkinCheckBox* FHeures = nullptr;
    TQxSkinCheckBox* FUneParPage = nullptr;
    TQxSkinRadioButton* FTriMatiere = nullptr;
    TQxSkinRadioButton* FTriProf = nullptr;

    bool FOptionsLues = false;
    TOptionsEquipeImp FOptions;
    TLargeursEquipe FLargeurs;
    TLignesEquipes FLignes;
    const TLigneEquipeImp* FCourante = nullptr;
};
