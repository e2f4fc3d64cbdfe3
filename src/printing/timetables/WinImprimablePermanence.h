#pragma once

#include "printing/grids/WinImprimableEmploi.h"

#include <memory>

class TRessourcesGrilles;

// The study-hall timetable of one week: a title line without sub-title, the study-hall grid, and under it the
// comment that explains the blocks' figures, with the grid footer on its first line when it fits.
class TImprimableEmploiPermanence : public TImprimableEmploi {
public:
    using TImprimableEmploi::TImprimableEmploi;

    void ImprimerTitre(TBlocImpression& bloc) override;
    int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t& colonnes) override;
    void ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille& cours) override;

    // The comment's text for the source's genre (classes or students).
    std::string TexteCommentaire() const;
};

class TRapportEmploiPermanence : public TRapportEmploi {
public:
    TRapportEmploiPermanence(std::unique_ptr<TRessourcesGrilles> source, const TypeDomaineHebdomadaire& semaines);

protected:
    std::unique_ptr<TImprimableEmploi> CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) override;
};
