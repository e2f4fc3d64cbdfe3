#pragma once

// The print of the allocation-by-teacher display's services list (REPAR > PROF), as the list stands: its
// cumulative lines as group headers, its father and son rows as table lines with the list's cell texts; a
// header never left alone at the foot of a page, and the group recalled with "  (suite)" on the pages it
// runs onto.

#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <vector>

class TTableLignesServices;

namespace GenreLigneServicesImp {
constexpr uint8_t Entete = 0, Service = 1, Fermeture = 2, Vide = 3;
}

struct TLigneImpRepartitionProfesseur {
    uint32_t NumeroLigne = 0;
    uint8_t GenreLigne = GenreLigneServicesImp::Vide;
    // Cut to 15, 30, 16, 50, 50 and 10 characters.
    std::string TexteDiscipline, TexteMatiere, TexteClasses, TexteProfSouhaite, TexteProfPropose, TexteDuree;
    // A header: the group's value (50 characters) and its total line (100).
    std::string TexteGroupe, TexteEntete;
    // As in the list, the flag and the lock show on a father row only.
    bool EstPere = false;
    bool SansProfDeLaDiscipline = false;
    uint8_t EtatService = 0;
};

// The print lines of the rows the list shows, for pages of N lines, numbered from 1.
std::vector<TLigneImpRepartitionProfesseur> ConstruireImpressionRepartitionParProfesseur(const TTableLignesServices& table,
                                                                                         uint32_t N);
// The widths of the eight columns in a printable width W for a reference size r (both in tenths of a millimetre).
std::vector<double> LargeursImpRepartitionProfesseur(double W, double r);

class QPainter;
class QRect;
class TQRVCLBande;

class TFicheImpRepartitionParProfesseur : public TFicheImpLignesDisposees<TLigneImpRepartitionProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpRepartitionParProfesseur(QWidget* owner = nullptr);
    ~TFicheImpRepartitionParProfesseur() override;

protected:
    std::vector<TLigneImpRepartitionProfesseur> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne);
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, int32_t colonne, bool finDePage);
};

void InscrireFicheImpRepartitionParProfesseur();
