#pragma once

// The teachers' wishes print (RENC > PROF > DESI): for the chosen teachers of the current session, the wish
// list (the parents' wish as its picture, the teacher's ticked) or the information sheet the teacher fills in
// by hand and returns; each mode keeps the panel's options and its own in its own set.

#include "controls/calendar/QxbsSkinDateEdit.h"
#include "meetings/LignesImpressionVoeuxProfesseur.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TQRVCLBande;
class TQRVCLReport;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinMemo;
class TQxSkinRadioButton;
class TQxbsSkinDateEdit;
struct TEtatLigne;

class TFicheImpDesiderataProfesseur : public TFicheImpLignesDisposees<TLigneImpVoeuxProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpDesiderataProfesseur(QWidget* owner = nullptr);
    ~TFicheImpDesiderataProfesseur() override;

    // The options of both modes as the controls left them.
    const TOptionsImpVoeuxProfesseur& OptionsFiche() const { return FOptions; }
    TQxSkinRadioButton* RadioDesiderata() const { return FRadioDesiderata; }
    TQxSkinRadioButton* RadioFiche() const { return FRadioFiche; }
    TQxSkinCheckBox* CheckBoxUneListeParProf() const { return FUneListeParProf; }
    // The teachers of the last print, in their order.
    const std::vector<uint32_t>& Professeurs() const { return FProfesseurs; }

protected:
    QWidget* CadreContenu() const override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& p) override;
    void EnregistrerOptionsFiche(TProprietes& p) override;
    void PreparerImpression() override;
    std::vector<TLigneImpVoeuxProfesseur> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void MontrerMode();
    void LireControles();
    // The cells of the row read, by band column (from 0).
    void DessinerListe(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne);
    void DessinerFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne);
    void DessinerLigneFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne);
    void DessinerGrille(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne);

    TQxSkinGroupBox* FCadre = nullptr;
    TQxSkinRadioButton* FRadioDesiderata = nullptr;
    TQxSkinRadioButton* FRadioFiche = nullptr;
    TQxSkinGroupBox* FGroupBoxOption = nullptr;
    TQxSkinCheckBox* FUneListeParProf = nullptr;
    TQxSkinGroupBox* FGroupBoxEntete = nullptr;
    TQxSkinCheckBox* FDateDeRetour = nullptr;
    TQxbsSkinDateEdit* FDateRetour = nullptr;
    TQxSkinCheckBox* FTexteIntroduction = nullptr;
    TQxSkinGroupBox* FGroupBoxCorps = nullptr;
    TQxSkinCheckBox* FSaisieIndisponibilites = nullptr;
    TQxSkinCheckBox* FPasDeRencontre = nullptr;
    TQxSkinCheckBox* FAvecDuree = nullptr;
    TQxSkinGroupBox* FGroupBoxIntro = nullptr;
    TQxSkinMemo* FMemoIntroduction = nullptr;
    TQxSkinGroupBox* FGroupBoxLegende = nullptr;
    TQxSkinMemo* FMemosLegende[4] = {};
    TOptionsImpVoeuxProfesseur FOptions;
    std::string FIntroduction;
    std::vector<uint32_t> FProfesseurs;
    bool FPlusieurs = false;
};

// The teachers of the teachers' list display, in its order; those of the current selection.
std::vector<uint32_t> ProfesseursListeImpression();
std::vector<uint32_t> ProfesseursSelectionnesImpression();
// The teachers a meetings print is for: the selection, else those of the list with meetings in the session.
std::vector<uint32_t> ProfesseursAImprimerRencontres(bool selection);
// The lines a text takes at the report's font over its printable width.
uint32_t LignesTexteRapport(const TQRVCLReport& r, const std::string& texte);

// Enters the form in the print definitions' factory.
void InscrireFicheImpDesiderataProfesseur();
