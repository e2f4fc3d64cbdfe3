#pragma once

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TImportExport;
class TQxbsSkinButton;

// One heading of the construction report. Options: 1 bold, 2 an item line ("  - "), 4 the count before the
// text, 8 the count is the records the import created (else the table's articles).
struct TDefinitionRubrique {
    uint8_t Options = 0;
    std::string Libelle;
    // The kind of the table whose count decides the line; AR_AUCUN (0) for a plain title.
    uint8_t Genre = 0;
    // Gives the line's text in place of the table's count.
    std::function<std::string(const TDefinitionRubrique&)> Calcul;
    bool Espacement = false;
};

// "Rapport de construction": what an STS-Web import brought into the base, one line per kind of data with its
// count (a kind that brought nothing has no line). Shown while the driver's tables are still open.
class TFicheRapportSTSWEB : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    explicit TFicheRapportSTSWEB(QWidget* owner = nullptr);
    ~TFicheRapportSTSWEB() override;

    TImportExport* Echange = nullptr;
    std::vector<std::unique_ptr<TDefinitionRubrique>> Rubriques;

    std::string TexteRubrique(const TDefinitionRubrique& rubrique) const;
    std::string TexteCompte(const TDefinitionRubrique& rubrique) const;
    std::string TexteClasses(const TDefinitionRubrique& rubrique) const;
    // The lines shown, as the labels read.
    std::vector<QLabel*> Lignes;
    // The report as text: the title, then one line per shown heading.
    std::string TexteRapport() const;
    // Asks for a file and writes the report there; false when cancelled or refused (the refusal told).
    bool Enregistrer();

    QLabel* LabelTitre = nullptr;
    TQxbsSkinButton* BtnEnregistrer = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

protected:
    // The headings built and their lines laid out.
    void Preparation() override;
};

// Whether the service table of the driver holds a service of a division (the report's classes line).
bool ServiceDeDivisionSTS(TImportExport& echange);

// The report shown modally for the driver.
void AfficherRapportConstructionSTS(TImportExport& echange);
