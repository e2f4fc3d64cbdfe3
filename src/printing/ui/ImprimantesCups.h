#pragma once

#include "printing/VCLPrint.h"

// The printers of the machine, as CUPS lists them (one line per printer name), under both printer instances
// before the PDF destination: their driver's settings, page metrics and settings dialog (the page setup
// dialog of the toolkit), and their documents.
class TImprimantesCups : public TPiloteImprimantes {
public:
    std::string Nom() const override { return "CUPS"; }
    std::vector<std::string> Imprimantes() override;
    std::optional<std::string> ImprimanteParDefaut() override;
    std::optional<TReglagesImprimante> ReglagesParDefaut(const std::string& peripherique) override;
    std::optional<TMetriquesImprimante> Metriques(const std::string& peripherique,
                                                  const TReglagesImprimante* reglages) override;
    void EditerReglages(const std::string& peripherique, TReglagesImprimante& reglages) override;
    std::unique_ptr<TDocumentImprimante> Commencer(const std::string& peripherique, const TReglagesImprimante* reglages,
                                                   const std::string& titre) override;
};

// The machine's printers entered before the PDF destination; the destination canvas and the print measures take
// the screen's resolution, the canvas its scroll bars' thickness.
void InscrireImprimantesCups();
