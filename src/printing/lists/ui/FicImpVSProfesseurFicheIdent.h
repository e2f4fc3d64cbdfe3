#pragma once

// The print of the teachers' service sheets (SERV > PROF > FICHE): the ministry's statement of services of
// each teacher of the panel's choice, in the teacher list's order, each sheet from a new page; twelve choices
// of what the sheet shows, their defaults taken from the current teacher. The sheets go by e-mail too: each
// teacher his own pages, the typed addresses a copy per teacher, the others (or all) on paper.

#include "printing/lists/LignesFicheVS.h"
#include "printing/ui/CadreOptionsImpression.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TOptionsEmailVS;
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
    TOptionsEmailVS& OptionsEmailVS() { return *FOptionsEmailVS; }

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ChargerOptionsFiche(TProprietes& proprietes) override;
    std::vector<TLigneFicheVS> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    void showEvent(QShowEvent* evenement) override;
    bool EnvoyerPagesParEmail() override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, int32_t colonne);
    std::vector<std::string> Adresse(const std::string& texte);

    // The sheets built and their pages mailed; false when no message was composed.
    bool EnvoyerFiches();

    TOptionsFicheVS FOptions;
    TOptionsFicheVS FDefauts;
    std::unique_ptr<TOptionsEmailVS> FOptionsEmailVS;
    // During a mailing: only the teachers with (true) or without (false) an address; after each teacher's
    // sheet, the count of lines so far.
    std::optional<bool> FFiltreAdresse;
    std::function<void(uint32_t professeur, size_t lignes)> FApresProfesseur;
};
