#pragma once

// The print of the teachers' service sheets (SERV > PROF > FICHE): the ministry's statement of services of
// each teacher of the panel's choice, in the teacher list's order, each sheet from a new page; twelve choices
// of what the sheet shows, their defaults taken from the current teacher.

#include "printing/lists/LignesFicheVS.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinCheckBox;

// The defaults of the choices for a teacher: what his records hold; all off for none.
TOptionsFicheVS OptionsParDefautFicheVS(uint32_t professeur);

class TFicheImpVSProfesseurFicheIdent : public TFicheImpLignesAvecOptions<TLigneFicheVS> {
    Q_OBJECT

public:
    explicit TFicheImpVSProfesseurFicheIdent(QWidget* owner = nullptr);
    ~TFicheImpVSProfesseurFicheIdent() override;

    TOptionsFicheVS& Options() { return FOptions; }
    // The teacher whose records give the defaults: the first selected, else the first by name; 0 for none.
    static uint32_t ProfesseurDesDefauts();
    // What the sheet of a teacher shows.
    TDonneesFicheVS DonneesProfesseur(uint32_t professeur);
    // The teachers of the panel's choice, in the list's order.
    std::vector<uint32_t> Professeurs() const;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    std::vector<TLigneFicheVS> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, int32_t colonne);
    std::vector<std::string> Adresse(const std::string& texte);

    TOptionsFicheVS FOptions;
    TOptionsFicheVS FDefauts;
};
