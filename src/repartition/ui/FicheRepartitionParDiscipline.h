#pragma once

// The allocation-by-discipline display of the repartition tab: per discipline its total row, the hours no
// teacher holds yet and each teacher's hours in and outside his discipline against what he brings, with the
// establishment's totals under them; selecting a teacher lists his services beside. It only reads the base.

#include "forecast/ui/FicheAffichagePrevision.h"
#include "repartition/TableRepartitionDisciplines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The cell texts of the table's row (from 0) and of its totals (row 0 not allocated, 1 totals) by column ("1" to
// "8"), as the display shows them; `court`: the narrow text of the hours without a teacher.
std::string TexteCelluleRepartitionDiscipline(const TTableRepartitionDisciplines& table, const std::string& colonne,
                                              size_t ligne, bool court);
std::string TexteCumulRepartitionDiscipline(const TTableRepartitionDisciplines& table, const std::string& colonne,
                                            int32_t ligne);

class TQxSkinListe;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheRepartitionParDiscipline : public TFicheAffichagePrevision {
    Q_OBJECT

public:
    explicit TFicheRepartitionParDiscipline(QWidget* parent = nullptr);
    ~TFicheRepartitionParDiscipline() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // Null outside Entrer ... Sortir.
    const TTableRepartitionDisciplines* Table() const { return FTable.get(); }
    const std::vector<TLigneServiceProfesseur>& Services() const { return FServices; }
    // The cell texts of the main list (row from 0), of the totals (row 0 not allocated, 1 totals) and of the
    // services list (row from 0), as the display shows them.
    std::string TexteCellule(const std::string& colonne, size_t ligne) const;
    std::string TexteCumul(const std::string& colonne, int32_t ligne) const;
    std::string TexteService(const std::string& colonne, size_t ligne) const;

    TQxSkinListe* ListeInfosDiscipline = nullptr;
    TQxSkinListe* ListeCumul = nullptr;
    TQxSkinPanelTitre* PanelTitreService = nullptr;
    TQxSkinListe* ListeServices = nullptr;

private:
    void DefinirColonnes();
    void Disposer() override;
    void ListeInfosDisciplineSurSelection();
    void DessinerTitre(const std::string& colonne, TVokStringList* liste, int32_t grille, int32_t ligne, QRect& rect);
    void DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerCumul(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect);
    void DessinerService(const std::string& colonne, TVokStringList* liste, int32_t ligne, QRect& rect, uint8_t etat);

    std::unique_ptr<TTableRepartitionDisciplines> FTable;
    std::vector<TLigneServiceProfesseur> FServices;
};

// The display while it is shown, whose table and cell texts the discipline consumption print reads; null
// otherwise.
const TFicheRepartitionParDiscipline* FicheRepartitionParDisciplineAffichee();

void InscrireFicheRepartitionParDiscipline();
