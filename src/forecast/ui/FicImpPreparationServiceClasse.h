#pragma once

// The print of the service preparation (PREP > SPC > SERV): the rows the display lists under one title, or,
// by extraction, every class of the class list level by level, each from a new page with all its services.
// A page that a class runs onto starts again with its title marked " (Suite)" and the band it was in.

#include "framework/services/UtilitairesCouleur.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace GenreLignePreparationImp {
constexpr uint8_t Titre = 0, AucunService = 1, Titres = 2, Donnee = 3, Blanche = 4;
}

struct TLigneImpressionPreparationService {
    uint8_t Genre = GenreLignePreparationImp::Blanche;
    // Background of each of the ten columns.
    std::array<TColor, 10> Couleurs = [] {
        std::array<TColor, 10> c{};
        c.fill(clWhite);
        return c;
    }();
    uint8_t Style = 0; // 2: italic (sub-services)
    bool Bande = false;
    bool Actif = false;
    bool EstPere = false;
    bool AvecSousServices = false;
    std::string LibelleBande, Texte, LettreModalite, HeuresEleve, HeuresClasse, HeuresReduites, HeuresDedoublees,
        Ponderation, NombreCours, DureesCours;
    bool Derniere = false;
};

// One class (or the display's rows): its title and its data rows (Genre Donnee) in display order, not coloured.
struct TClasseImpPreparation {
    std::string Titre;
    std::vector<TLigneImpressionPreparationService> Lignes;
};

struct TContexteImpPreparation {
    uint32_t LignesParPage = 5;
    bool NoirEtBlanc = false;
    // Each class from a new page (the extraction).
    bool UneClasseParPage = false;
    // Colours 1 and 2 of the first skin's set; colour 1 of the second's, for deactivated services in black and
    // white.
    TColor Couleur1 = clWhite, Couleur2 = clWhite, Couleur1Second = clWhite;
};

// The print lines, N a page: per class its title block (title, blank, column titles, or the no-service row),
// its rows coloured; a page a class runs onto starts with the title block marked " (Suite)", then, before a
// service row, its band's text marked " (Suite)".
std::vector<TLigneImpressionPreparationService> ConstruireImpressionPreparationService(
    const std::vector<TClasseImpPreparation>& classes, const TContexteImpPreparation& contexte);

// The ten column widths for a printable width W: fractions of 2100, the activity and subject columns 50 and
// 550 in colour, 100 and 500 in black and white.
std::vector<double> LargeursColonnesPreparationService(double W, bool noirEtBlanc);

#include "printing/ui/FicheImpLignesDisposees.h"

class QPainter;
class QRect;
class TQRVCLBande;
struct TEtatLigne;
struct TLigneServicePreparation;

class TFicheImpPreparationServiceClasse : public TFicheImpLignesDisposees<TLigneImpressionPreparationService> {
    Q_OBJECT

public:
    explicit TFicheImpPreparationServiceClasse(QWidget* owner = nullptr);
    ~TFicheImpPreparationServiceClasse() override;

    // A window row as printed (texts cut to their fields).
    static TLigneImpressionPreparationService LigneImprimee(const TLigneServicePreparation& ligne,
                                                            uint32_t classesChoisies);
    // The display's listed rows under the title of its class choice.
    static TClasseImpPreparation Selection();
    // Every class of the class list, level by level, in name order, with deactivated services; the display's
    // rows built again for its own choice after.
    static std::vector<TClasseImpPreparation> Extraction();

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    std::vector<TLigneImpressionPreparationService> DisposerLignes(uint32_t N) override;
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                         const TEtatLigne& etat);
};

void InscrireFicheImpPreparationServiceClasse();
