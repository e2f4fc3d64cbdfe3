#pragma once

#include "framework/base/Crochets.h"
#include "printing/VCLPrint.h"

#include <functional>

// The PDF destination, always among the printers: a document becomes a PDF file at 600 pixels per inch on the
// whole sheet, written in one go when the document ends (the file that the FichierPdf hook names);
// a document given up writes nothing.
class TDestinationPdf : public TPiloteImprimantes {
public:
    static constexpr const char* NomPeripherique = "Fichier PDF";
    static constexpr int32_t Resolution = 600;

    std::string Nom() const override { return "PDF"; }
    bool ToujoursALaFin() const override { return true; }
    std::vector<std::string> Imprimantes() override { return {NomPeripherique}; }
    std::optional<std::string> ImprimanteParDefaut() override { return std::string(NomPeripherique); }
    std::optional<TReglagesImprimante> ReglagesParDefaut(const std::string& peripherique) override;
    std::optional<TMetriquesImprimante> Metriques(const std::string& peripherique,
                                                  const TReglagesImprimante* reglages) override;
    // A file has no settings of its own: the paper and orientation are chosen in the print dialogs.
    void EditerReglages(const std::string&, TReglagesImprimante&) override {}
    std::unique_ptr<TDocumentImprimante> Commencer(const std::string& peripherique, const TReglagesImprimante* reglages,
                                                   const std::string& titre) override;
};

struct CrochetsImprimante {
    // The file a print to the PDF destination writes, for a document title; empty: the user gave the print up,
    // which ends quietly.
    std::function<std::string(const std::string& titre)> FichierPdf;
    // Told once the file of a print to the PDF destination is written.
    std::function<void(const std::string& fichier)> PdfEcrit;
    VOK_PAR_INTERFACE(PdfEcrit, "printing/ui/ChoixFichierPdf", "le choix du fichier PDF");
};
VOK_CROCHETS(CrochetsImprimante, FichierPdf, PdfEcrit);
CrochetsImprimante& CrochetsDeLImprimante();

// The file proposed for a print: the title in the user's documents folder (made when missing).
std::string FichierPdfParDefaut(const std::string& titre);

// Both printer instances on the PDF destination, and the default file of its prints.
void InscrireImprimante();
