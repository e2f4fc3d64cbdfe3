#pragma once

// The identity sheet prints of teachers (FICHE > PROF) and guardians (FICHE > RESP): one form for both,
// a sheet per person of the panel's choice, each on a new page: the full name, the section title and a
// framed block of labelled fields laid out on 18 columns.

#include "printing/lists/LignesFichesIdentite.h"
#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <vector>

class TQxSkinImprimante;

// The panel of a print of sheets: no layout nor margins, the font from 6 to 10 points, page numbers; its
// defaults without header or footer, in portrait.
void ReglerImprimanteFiches(TQxSkinImprimante& p);

class TFicheImpFicheIdentite : public TFicheImpLignesDisposees<TLigneFicheIdentite> {
    Q_OBJECT

public:
    TFicheImpFicheIdentite(GenreFicheIdentite genre, QWidget* owner = nullptr);
    ~TFicheImpFicheIdentite() override;

    GenreFicheIdentite Genre() const { return FGenre; }
    // The people of the panel's choice, in the list's print order.
    std::vector<TPersonneFicheIdentite> Personnes();

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneFicheIdentite> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    void showEvent(QShowEvent* evenement) override;

private:
    // The address of the current person split to the block's width, measured in the report font in bold.
    std::vector<std::string> Adresse(const std::array<std::string, 4>& champs);
    TPersonneFicheIdentite ProfesseurCourant(uint32_t professeur);
    TPersonneFicheIdentite ResponsableCourant(uint32_t responsable);
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect, int32_t colonne);

    GenreFicheIdentite FGenre;
};

class TFicheImpProfesseurFicheIdent : public TFicheImpFicheIdentite {
    Q_OBJECT

public:
    explicit TFicheImpProfesseurFicheIdent(QWidget* owner = nullptr);
};

class TFicheImpResponsableFicheIdent : public TFicheImpFicheIdentite {
    Q_OBJECT

public:
    explicit TFicheImpResponsableFicheIdent(QWidget* owner = nullptr);
};
