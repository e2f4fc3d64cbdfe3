#pragma once

#include "printing/grids/WinImprimableEmploi.h"

#include <QtCore/QStringList>

#include <memory>

class TRessourcesGrilles;

// The planning of a council session: a title line without sub-title and, under the grid, the note that the
// dates in the councils are the marks' closing dates (when the councils show them), then the grid footer.
class TImprimableEmploiConseils : public TImprimableEmploi {
public:
    using TImprimableEmploi::TImprimableEmploi;

    static constexpr const char* NoteDateCloture =
        "Les dates indiquées dans les conseils sont les dates de clôture des notations";

    void ImprimerTitre(TBlocImpression& bloc) override;
    int32_t NombreLignesPied(TBlocImpression& bloc, TCoursDansGrille& cours, int32_t& colonnes) override;
    void ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille& cours) override;

private:
    // The note cut at the block's full width; empty without the closing dates.
    QStringList LignesNote(TBlocImpression& bloc) const;
    // The footer does not fit after the note's last line.
    bool PiedSurLigneSuivante(TBlocImpression& bloc, const QStringList& note) const;
};

class TRapportEmploiConseils : public TRapportEmploi {
public:
    TRapportEmploiConseils(std::unique_ptr<TRessourcesGrilles> source, const TypeDomaineHebdomadaire& semaines);

protected:
    std::unique_ptr<TImprimableEmploi> CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) override;
};
