#pragma once

// The prints of meetings as a ten-column list (start, duration, priority, teacher and his wish, student,
// guardians and their wish, subject, room): the meetings list display as it stands (RENC > RENC > LISTE), and
// the meetings of each chosen teacher or family, one titled list each or one list for all (RENC > PROF > COURS,
// RENC > PARELE > COURS). Also the first-name options they share with the teachers' rooms print.

#include "meetings/LignesImpressionRencontres.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TFicheImpListeRencontre;
class TProprietes;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinImprimante;
class TQxSkinPanel;

// The panel of the teachers' first names, on the printer panel's options tab: whether first names print, and then
// only their initial.
class TPanneauPrenomProfesseur {
public:
    explicit TPanneauPrenomProfesseur(QWidget* parent);
    void Charger(TProprietes& p);
    void Enregistrer(TProprietes& p) const;
    // Its texts, on the printer panel's third tab (captioned "Contenu").
    void Placer(TQxSkinImprimante& imprimante);
    int32_t FormeNom() const { return FormeNomProfesseurImpression(FPrenom, FInitiale); }
    bool Prenom() const { return FPrenom; }
    bool Initiale() const { return FInitiale; }
    TQxSkinPanel* Panneau() const { return FPanneau; }
    TQxSkinCheckBox* CheckBoxPrenom() const { return FCheckPrenom; }
    TQxSkinCheckBox* CheckBoxInitiale() const { return FCheckInitiale; }

private:
    void Montrer();
    TQxSkinPanel* FPanneau = nullptr;
    TQxSkinCheckBox* FCheckPrenom = nullptr;
    TQxSkinCheckBox* FCheckInitiale = nullptr;
    bool FPrenom = true, FInitiale = false;
};

// What the two meeting list prints share: the rows, the columns and the cells.
class TFicheImpListesRencontres : public TFicheImpLignesDisposees<TLigneImpRencontre> {
    Q_OBJECT

public:
    TFicheImpListesRencontres(const TParametresFicheImpListe& parametres, bool parFamilles, QWidget* owner);
    ~TFicheImpListesRencontres() override;

protected:
    void DefinirColonnes(TQRVCLBande& bande) override;
    // After the rows are built: the displays show their own meetings again.
    uint32_t PreparerLignes() override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, size_t colonne);
    void DessinerTitres(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, size_t colonne);
    void DessinerRencontre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, size_t colonne);

    const bool FParFamilles;
    // The priority column's title as printed, for the legend.
    QString FTitrePriorite;
};

class TFicheImpListeRencontre : public TFicheImpListesRencontres {
    Q_OBJECT

public:
    explicit TFicheImpListeRencontre(QWidget* owner = nullptr);
    ~TFicheImpListeRencontre() override;

protected:
    std::vector<TLigneImpRencontre> DisposerLignes(uint32_t N) override;
};

class TFicheImpListeRencontreParentsProfesseur : public TFicheImpListesRencontres {
    Q_OBJECT

public:
    // `genre` the current display's (GenreAffichageRencontres): teachers, else students.
    explicit TFicheImpListeRencontreParentsProfesseur(uint8_t genre, QWidget* owner = nullptr);
    ~TFicheImpListeRencontreParentsProfesseur() override;

    bool Professeurs() const { return FProfesseurs; }
    bool UnElementParPage() const { return FUnElementParPage; }
    TQxSkinCheckBox* CheckBoxUnElementParPage() const { return FCheckUnElement; }
    TPanneauPrenomProfesseur& PanneauPrenom() { return FPrenom; }

protected:
    QWidget* CadreContenu() const override;
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& p) override;
    void EnregistrerOptionsFiche(TProprietes& p) override;
    std::vector<TLigneImpRencontre> DisposerLignes(uint32_t N) override;

private:
    // The teachers or students chosen in the panel, in their list's order.
    std::vector<uint32_t> Elements() const;

    const bool FProfesseurs;
    TQxSkinGroupBox* FGroupBoxOption = nullptr;
    TQxSkinCheckBox* FCheckUnElement = nullptr;
    bool FUnElementParPage = true;
    TPanneauPrenomProfesseur FPrenom;
};

// The teachers the meetings workgroup's teacher list shows (the session's), or those selected, sorted by that
// column of the teacher list (0: by name).
std::vector<uint32_t> ProfesseursImpressionRencontres(bool selection, uint8_t colonneTri = 0);

// The students the meetings workgroup's students display shows (the session's, of the class filter), or those
// selected.
std::vector<uint32_t> ElevesImpressionRencontres(bool selection);

// Enters the forms in the print definitions' factory.
void InscrireFichesImpListeRencontre();
