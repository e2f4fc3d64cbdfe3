#pragma once

// The print of the course start state: for each open day of a date range and a range of the day's slots,
// the teachers whose first course of the day starts in each slot, with its rooms and site, and a last column
// whose title the user types (to tick or sign as courses begin). The rows are those of the start state list
// the display shows, built again for each day; the form lays out its own pages.

#include "controls/calendar/QxbsSkinDateEdit.h"
#include "lists/EtatDebutCours.h"
#include "printing/lists/LignesEtatDebutCours.h"
#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinMemo;
class TQxSkinRadioButton;
class TQxbsSkinComboBox;
class TQxbsSkinDateEdit;

// The slots chosen for the print, kept from one opening to the next while the program runs (-1: not yet).
struct TCreneauxImpEtatDebutCours {
    int32_t Premier = -1;
    int32_t Dernier = -1;
};
TCreneauxImpEtatDebutCours& CreneauxImpEtatDebutCours();

class TFicheImpEtatDebutCours : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpEtatDebutCours(QWidget* owner = nullptr);
    ~TFicheImpEtatDebutCours() override;

    // Today, for the dates shown at first (the tests give theirs).
    std::function<double()> Aujourdhui;

    // ---- options ----
    bool TriParSalleImp() const { return FTriParSalle; }
    bool UnPasHoraireParPage() const { return FUnPasParPage; }
    const std::string& TitreRubrique() const { return FTitreRubrique; }
    const TPlageDatesEtatDebutCours& Dates() const { return FDates; }

    // ---- the handlers (the tests call them as the controls do) ----
    void FixerPremiereDate(double date);
    void FixerDerniereDate(double date);
    void ComboDebutChange();
    void ComboFinChange();
    void TriParSalleClick();
    void CheckBoxUnPasHoraireParPageClick();

    // The lines for N lines a page; the days built with the slots, sort and layout of the form.
    std::vector<TLigneDebutCoursImp> ConstruireLignes(uint32_t N);
    const std::vector<TLigneDebutCoursImp>& Lignes() const { return FLignes; }
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void EnregistrerOptions() override;

    TQxbsSkinDateEdit* EditPremiereDate() const { return FDateDu; }
    TQxbsSkinDateEdit* EditDerniereDate() const { return FDateAu; }
    TQxbsSkinComboBox* ComboDebut() const { return FComboDebut; }
    TQxbsSkinComboBox* ComboFin() const { return FComboFin; }
    TQxSkinRadioButton* BoutonTriParSalle() const { return FTriSalle; }
    TQxSkinRadioButton* BoutonTriParProf() const { return FTriProf; }
    TQxSkinCheckBox* CheckBoxUnPasHoraire() const { return FCheckPas; }
    TQxSkinMemo* MemoRubrique() const { return FMemo; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    uint32_t PreparerLignes() override;
    void LireLigne(uint32_t numero) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    QWidget* CadreContenu() const override { return FCadre; }
    void showEvent(QShowEvent* evenement) override;

private:
    void Montrer();
    void RemplirCombos();
    void AfficherDates();
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, QRect& rect, int32_t colonne);

    QWidget* FCadre = nullptr;
    TQxSkinGroupBox* FGroupBoxTri = nullptr;
    TQxSkinGroupBox* FGroupBoxDate = nullptr;
    TQxSkinGroupBox* FGroupBoxRubrique = nullptr;
    TQxSkinGroupBox* FGroupBoxDisposition = nullptr;
    TQxSkinRadioButton* FTriSalle = nullptr;
    TQxSkinRadioButton* FTriProf = nullptr;
    TQxbsSkinDateEdit* FDateDu = nullptr;
    TQxbsSkinDateEdit* FDateAu = nullptr;
    QLabel* FLabelDu = nullptr;
    QLabel* FLabelAu = nullptr;
    QLabel* FLabelEntre = nullptr;
    QLabel* FLabelEt = nullptr;
    QLabel* FLabelRubrique = nullptr;
    TQxbsSkinComboBox* FComboDebut = nullptr;
    TQxbsSkinComboBox* FComboFin = nullptr;
    TQxSkinMemo* FMemo = nullptr;
    TQxSkinCheckBox* FCheckPas = nullptr;

    bool FTriParSalle = true;
    bool FUnPasParPage = false;
    std::string FTitreRubrique;
    TPlageDatesEtatDebutCours FDates;
    bool FOptionsLues = false;
    bool FRemplissage = false;
    // The print's own list, apart from the display's.
    TEtatDebutCours FListe;
    std::vector<TLigneDebutCoursImp> FLignes;
    const TLigneDebutCoursImp* FCourante = nullptr;
};
