#pragma once

// The print of the parents' wishes (RENC > PARELE > DESI), two prints in one window: the list of the wishes of
// the chosen students' families (the teachers each wishes to meet, the family's level ticked, the teacher's own
// wish as a picture), and the information sheet the families fill in; each keeps its panel and options in a set
// of its own.

#include "controls/calendar/QxbsSkinDateEdit.h"
#include "meetings/LignesImpressionVoeux.h"
#include "meetings/ui/DessinFichesRenseignements.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxbsSkinDateEdit;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinMemo;
class TQxSkinRadioButton;

// The options of the two prints (the first-name pair is one, read from the set of the current print).
struct TOptionsImpDesiderata {
    bool UneListeParEleve = false;
    bool PrenomProf = true;
    bool InitialePrenomProf = true;
    bool SaisieIndisponibilites = false;
    bool PasDeRencontre = true;
    bool NomProfPrinc = false;
    bool DesiderataProf = false;
    bool AdresseDesParents = true;
    bool EnveloppeAFenetre = true;
    bool BDateDeRetour = true;
    double DateRetour = 0;
    bool BTexteIntroduction = true;
    std::string TexteFacultative, TexteSouhaitee, TextePrioritaire, TextePasDeRencontre, TexteIntroduction;
};

class TFicheImpDesiderataParentsEleves : public TFicheImpLignesDisposees<TLigneImpVoeu> {
    Q_OBJECT

public:
    // The two prints, by mode: the sheet 0, the list 1 (the root key "EstImpressionDesiderata" true).
    static constexpr int32_t ModeFiche = 0, ModeListe = 1;

    explicit TFicheImpDesiderataParentsEleves(QWidget* owner = nullptr);
    ~TFicheImpDesiderataParentsEleves() override;

    // Today, for the return date (the tests give theirs).
    std::function<double()> Aujourdhui;

    bool EstListe() const { return Mode() == ModeListe; }
    const TOptionsImpDesiderata& OptionsDesiderata() const { return FOptions; }
    // Whether the window-envelope layout holds: portrait, the address printed and the box ticked.
    bool EnveloppeFenetre() const;
    bool AvecColonnesEleve() const { return FAvecColonnesEleve; }

    TQxSkinRadioButton* RadioButtonDesiderata() const { return FRadioDesiderata; }
    TQxSkinRadioButton* RadioButtonFicheRenseignement() const { return FRadioFiche; }
    TQxSkinCheckBox* CheckBoxUneListeParEleve() const { return FCheckUneListe; }
    TQxSkinCheckBox* CheckBoxPrenomProf() const { return FCheckPrenom; }
    TQxSkinCheckBox* CheckBoxInitialePrenomProf() const { return FCheckInitiale; }
    TQxSkinCheckBox* CheckBoxAdresseDesParents() const { return FCheckAdresse; }
    TQxSkinCheckBox* CheckBoxEnveloppeAFenetre() const { return FCheckEnveloppe; }
    TQxSkinCheckBox* CheckBoxDateDeRetour() const { return FCheckDateRetour; }
    TQxSkinCheckBox* CheckBoxSaisieIndisponibilites() const { return FCheckSaisie; }
    TQxbsSkinDateEdit* DateRetourPicker() const { return FDateRetour; }
    TQxSkinGroupBox* GroupBoxOption() const { return FGroupBoxOption; }
    TQxSkinGroupBox* GroupBoxEnteteFiche() const { return FGroupBoxEntete; }
    TQxSkinGroupBox* GroupBoxCorpsFiche() const { return FGroupBoxCorps; }
    // The legend memos (levels 0 to 3) and the introduction's.
    TQxSkinMemo* MemoLegende(size_t voeu) const { return FMemosLegende[voeu]; }
    TQxSkinMemo* MemoTexteIntroduction() const { return FMemoIntroduction; }

    // The sheet prints with the window envelope's margins for the run.
    bool CliquerBouton(uint32_t bouton) override;

protected:
    QWidget* CadreContenu() const override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& p) override;
    void EnregistrerOptionsFiche(TProprietes& p) override;
    void PreparerImpression() override;
    std::vector<TLigneImpVoeu> DisposerLignes(uint32_t N) override;
    // After the rows: the displays show their own meetings again.
    uint32_t PreparerLignes() override;
    bool LignesRefusees() const override { return FRefusees; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void Agencer();
    void MontrerOptions();
    void ActiverEnveloppe();
    // The memos' texts taken into the options: a legend its first line, the introduction its first four.
    void LireMemos();
    std::vector<uint32_t> Eleves() const;
    // The sheet options its drawing reads.
    TOptionsDessinFiches OptionsDessin() const;
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, size_t colonne);
    void DessinerEntete(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, size_t colonne);
    void DessinerVoeu(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, size_t colonne);

    TOptionsImpDesiderata FOptions;
    bool FAvecColonnesEleve = false;
    bool FRefusees = false;
    QWidget* FCadre = nullptr;
    TQxSkinGroupBox* FGroupBoxChoix = nullptr;
    TQxSkinRadioButton* FRadioDesiderata = nullptr;
    TQxSkinRadioButton* FRadioFiche = nullptr;
    TQxSkinGroupBox* FGroupBoxOption = nullptr;
    TQxSkinCheckBox* FCheckUneListe = nullptr;
    TQxSkinGroupBox* FGroupBoxEntete = nullptr;
    TQxSkinCheckBox* FCheckAdresse = nullptr;
    TQxSkinCheckBox* FCheckEnveloppe = nullptr;
    TQxSkinCheckBox* FCheckDateRetour = nullptr;
    TQxbsSkinDateEdit* FDateRetour = nullptr;
    TQxSkinGroupBox* FGroupBoxCorps = nullptr;
    TQxSkinCheckBox* FCheckSaisie = nullptr;
    TQxSkinCheckBox* FCheckPasDeRencontre = nullptr;
    TQxSkinCheckBox* FCheckProfPrincipal = nullptr;
    TQxSkinCheckBox* FCheckDesiderataProf = nullptr;
    QWidget* FSeparateur = nullptr;
    TQxSkinCheckBox* FCheckPrenom = nullptr;
    TQxSkinCheckBox* FCheckInitiale = nullptr;
    TQxSkinGroupBox* FGroupBoxIntroduction = nullptr;
    TQxSkinCheckBox* FCheckIntroduction = nullptr;
    TQxSkinMemo* FMemoIntroduction = nullptr;
    TQxSkinGroupBox* FGroupBoxLegende = nullptr;
    std::array<QLabel*, 4> FLabelsLegende{};
    std::array<TQxSkinMemo*, 4> FMemosLegende{};
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpDesiderataParentsEleves();
