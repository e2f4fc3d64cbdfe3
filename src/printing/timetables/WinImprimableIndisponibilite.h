#pragma once

#include "printing/grids/WinImprimableEmploi.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TDisponibilitesImpVOK;
class TMatriceDisponibilitesVOK;
class TRessourcesGrillesIndisponibilite;

// The unavailability print: per resource an empty weekly grid whose cells carry the resource's unavailabilities,
// wishes and optional unavailabilities (solid when they hold in every week of the grid, hatched otherwise), its
// half-days not worked, its occupation counts and, for a class, the free teachers of its team; under the grid the
// free-teacher legend and the grid foot.

class TImprimableIndisponibilite : public TImprimableEmploi {
public:
    TImprimableIndisponibilite(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source);

    TRessourcesGrillesIndisponibilite& SourceIndisponibilite() const;

    // One grid of the current resource, no course in it; always drawn.
    bool ImprimerElement(TBlocImpression& bloc, bool debutPage) override;
    // The marks go under the grid's lines: drawn on the first pass only.
    void DessinerDisponibilites(bool horairesEnLignes, bool premierePasse, TMatriceDisponibilites* matrice,
                                TBlocImpression& bloc) override;
    void DessinerMatriceDisponibilites(bool horairesEnLignes, bool premierePasse, const TMatriceDisponibilitesVOK& matrice,
                                       TBlocImpression& bloc);

    // The hatch period of a grid whose cells are h × w: an eighth of the larger side, never 0 (a tiny preview
    // cell would otherwise divide by it).
    static int32_t PeriodeHachures(int32_t hauteur, int32_t largeur);
    void DessinerDisponibilitesCellule(QPainter& canevas, const TRectImp& cellule, int32_t periode, int32_t phase,
                                       bool horairesEnLignes, const TDisponibilitesImpVOK& disponibilites) const;
    static void DessinerMarque(TypeDisponibiliteImp genre, const TRectImp& demi, bool plein, int32_t periode,
                               int32_t phase, QPainter& canevas);
    void DessinerNombres(QPainter& canevas, const TRectImp& cellule, bool horairesEnLignes,
                         const TDisponibilitesImpVOK& disponibilites) const;

    // The lines under the grid: the free-teacher legend of a class print, then the grid foot (on the legend's
    // first line when it fits there).
    int32_t NombreLignesLegende(TBlocImpression& bloc);
    void DessinerLegende(TBlocImpression& bloc);
    // Writes the legend's lines from the block's line 0; gives their count, returns the first line's width.
    int32_t EcrireLegendeProfesseursLibres(TBlocImpression& bloc, int32_t& lignes);

    static constexpr TColor CouleurIndisponibilite = 0x0000FF, CouleurVoeu = 0x008000,
                            CouleurIndisponibiliteSouple = 0x00BFFF, CouleurDemiJournee = 0x808080;

private:
    bool AvecLegende() const;
    // The weeks of the grid being printed; the printing weeks when none is.
    TypeDomaineHebdomadaire SemainesGrille() const;
    void FixerPoliceCommentaire(QPainter& canevas, bool gras) const;
    QStringList LignesLegende(QPainter& canevas, int32_t largeur) const;
    // Whether the foot takes a line of its own after the legend.
    bool PiedSurSaLigne(QPainter& canevas, const QStringList& legende, int32_t largeur) const;
};

class TRapportIndisponibilite : public TRapportEmploi {
public:
    // Takes over the source.
    TRapportIndisponibilite(std::unique_ptr<TRessourcesGrillesIndisponibilite> source, uint32_t periode,
                            const TypeDomaineHebdomadaire& semaines);

    TImprimableIndisponibilite& Imprimable() const;

protected:
    std::unique_ptr<TImprimableEmploi> CreerImprimable(std::unique_ptr<TRessourcesGrilles> source) override;
};
