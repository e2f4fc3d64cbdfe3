#pragma once

// The print of the teaching teams (REPAR > LIBRE): class by class, the rows of the teaching-team display (subject,
// mode of election, teacher, discipline, hours) under the class's title and the column titles, then the class's
// total; a class kept on one page when it fits, its title repeated with "  (suite)" on the pages it runs onto,
// and each class on a page of its own on demand.

#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GenreLigneEquipeImp {
constexpr uint8_t Titre = 0, TitresColonnes = 1, Equipe = 2, Total = 3, Vide = 4;
}

struct TLigneImpEquipePedagogique {
    uint32_t NumeroLigne = 0;
    uint8_t GenreLigne = GenreLigneEquipeImp::Vide;
    std::string Titre;
    std::string Matiere, Enseignant, Discipline, Heures, ME, Total;
    // A service of a subject that has several in the class; a subject's subtotal (no service).
    bool Marquee = false;
    bool SansService = false;
};

// A class to print: its title (name, students, level) and its team lines, in the display's order.
struct TClasseImpEquipe {
    std::string Titre;
    std::vector<TLigneImpEquipePedagogique> Lignes;
    std::string Total;
};

// The title of a class line: cut at 50 characters, "  (suite)" within them on a continued page.
std::string TitreImpEquipe(const std::string& titre, bool suite);
// The print lines for pages of N lines, numbered from 1; a class without a team line is left out.
std::vector<TLigneImpEquipePedagogique> ConstruireImpressionEquipePedagogique(const std::vector<TClasseImpEquipe>& classes,
                                                                             uint32_t N, bool uneClasseParPage);
// The class as the teaching-team display builds it, in its sort order.
TClasseImpEquipe ClasseImpEquipe(uint32_t classe);
// The widths of the five columns in a printable width W for an hours column of width w (both in tenths of a
// millimetre).
std::vector<double> LargeursImpEquipe(double W, double w);

class QPainter;
class QRect;
class TQRVCLBande;

class TFicheImpRepartitionEquipePedagogique : public TFicheImpLignesDisposees<TLigneImpEquipePedagogique> {
    Q_OBJECT

public:
    explicit TFicheImpRepartitionEquipePedagogique(QWidget* owner = nullptr);
    ~TFicheImpRepartitionEquipePedagogique() override;

    // The classes of the panel's choice, in the class list's order.
    std::vector<uint32_t> ClassesImprimees() const;

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void PreparerImpression() override;
    std::vector<TLigneImpEquipePedagogique> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, int32_t colonne);
};

void InscrireFicheImpRepartitionEquipePedagogique();
