#pragma once

#include "printing/VCLPrint.h"

#include <QtGui/QPicture>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vok::test {

// A source of printers that no machine chooses: its printers, default and metrics are the test's; it records
// what the printer object asks of it (one line a call). Its documents are drawn on a picture that is dropped.
class ImprimanteFactice : public TPiloteImprimantes {
public:
    std::vector<std::string> Noms{"Salle des professeurs", "Vie scolaire", "Direction"};
    std::optional<std::string> ParDefaut = std::string("Salle des professeurs");
    // Printers listed that cannot be opened.
    std::set<std::string> Injoignables;
    // Portrait metrics; landscape exchanges width and height.
    TMetriquesImprimante Portrait{600, 600, 4800, 6800, 4960, 7016, 80, 108};
    // What the driver's settings dialog does to the settings.
    std::function<void(TReglagesImprimante&)> Editer;

    std::vector<std::string> Journal;

    std::string Nom() const override { return "Factice"; }
    std::vector<std::string> Imprimantes() override;
    std::optional<std::string> ImprimanteParDefaut() override { return ParDefaut; }
    std::optional<TReglagesImprimante> ReglagesParDefaut(const std::string& peripherique) override;
    std::optional<TMetriquesImprimante> Metriques(const std::string& peripherique,
                                                  const TReglagesImprimante* reglages) override;
    std::vector<std::string> Polices(const std::string&) override { return {"Arial", "Courier New"}; }
    void EditerReglages(const std::string& peripherique, TReglagesImprimante& reglages) override;
    std::unique_ptr<TDocumentImprimante> Commencer(const std::string& peripherique, const TReglagesImprimante* reglages,
                                                   const std::string& titre) override;

    // The calls recorded whose line starts with `debut`.
    size_t Appels(const std::string& debut) const;
};

// A fake standing alone for the program's sources while it lives (the machine's printers and the PDF
// destination set aside).
class ImprimantesFactices {
public:
    ImprimantesFactices();
    std::shared_ptr<ImprimanteFactice> Pilote;

private:
    TInstallationPilotesImprimantes Installation;
};

} // namespace vok::test
