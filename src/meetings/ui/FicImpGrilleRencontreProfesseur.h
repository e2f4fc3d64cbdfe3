#pragma once

// The teachers' meeting timetable print (RENC > PROF > VOK): for each chosen teacher of the current session, a
// title block, the introduction, then his placed meetings as blocks of an hour grid coloured by his wish, or as a
// list in time order; each layout keeps the panel's options and its own in its own set.

#include "meetings/LignesImpressionGrilleProfesseur.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class TOptionsEmailRencontreProfesseur;
class QRect;
class TQRVCLBande;
class TQxbsSkinComboBox;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinMemo;
class TQxSkinRadioButton;

class TFicheImpGrilleRencontreProfesseur : public TFicheImpLignesDisposees<TLigneImpGrilleProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpGrilleRencontreProfesseur(QWidget* owner = nullptr);
    ~TFicheImpGrilleRencontreProfesseur() override;

    const TOptionsImpGrilleProfesseur& OptionsFiche() const { return FOptions; }
    TQxSkinRadioButton* RadioListe() const { return FRadioListe; }
    TQxSkinRadioButton* RadioGrille() const { return FRadioGrille; }
    TQxSkinCheckBox* CheckBoxDesiderata() const { return FDesiderata; }
    TQxbsSkinComboBox* BoxNombreHeuresParPage() const { return FHeuresParPage; }
    // The grey palette of the last run (the panel's black and white).
    bool Gris() const { return FGris; }

    bool CliquerBouton(uint32_t bouton) override;
    TOptionsEmailRencontreProfesseur& OptionsCourriel() { return *FOptionsCourriel; }

protected:
    QWidget* CadreContenu() const override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& p) override;
    void EnregistrerOptionsFiche(TProprietes& p) override;
    void PreparerImpression() override;
    std::vector<TLigneImpGrilleProfesseur> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    bool EnvoyerPagesParEmail() override;

private:
    void MontrerMode();
    void LireControles();
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne);
    void DessinerGrille(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne);
    void DessinerListe(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne);
    void DessinerLegende(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);

    TQxSkinGroupBox* FCadre = nullptr;
    TQxSkinRadioButton* FRadioListe = nullptr;
    TQxSkinRadioButton* FRadioGrille = nullptr;
    TQxSkinGroupBox* FGroupBoxDisposition = nullptr;
    TQxbsSkinComboBox* FHeuresParPage = nullptr;
    TQxSkinCheckBox* FOccuperEspace = nullptr;
    TQxSkinGroupBox* FGroupBoxEntete = nullptr;
    TQxSkinCheckBox* FTexteIntroduction = nullptr;
    TQxSkinMemo* FMemoIntroduction = nullptr;
    TQxSkinGroupBox* FGroupBoxCorps = nullptr;
    TQxSkinCheckBox* FDesiderata = nullptr;
    TQxSkinCheckBox* FClasseEleve = nullptr;
    TQxSkinCheckBox* FAvecPlanningsVides = nullptr;
    TOptionsImpGrilleProfesseur FOptions;
    bool FGris = false;
    std::unique_ptr<TOptionsEmailRencontreProfesseur> FOptionsCourriel;
    // The teachers whose rows a run builds.
    FiltreProfesseursGrille FFiltre = FiltreProfesseursGrille::Tous;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpGrilleRencontreProfesseur();
