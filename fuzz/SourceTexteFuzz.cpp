// Feeds arbitrary bytes to the delimited text source of the column imports, as the file a user imports: the
// first byte chooses the separator, the rest is the file. Its columns are taken from its first line, then every
// line is read into text fields and split again: the reading ends, a line is never longer nor wider than the
// caps, a value is never read past the ones split, and a refusal is the exchanges' own error naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "exchange/ChampsStandard.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Streams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char separateur = static_cast<char>(data[0]);
    TMemoryStream flux(std::vector<uint8_t>(data + 1, data + size));
    TSourceImportTxt source(flux, data[0] % 3, separateur, "FUZZ.TXT");
    std::unique_ptr<TCorrespondanceImport> correspondance;
    try {
        source.ColonnesDePremiereLigne(correspondance);
    } catch (const EExceptionImportExport& e) {
        if (e.Message.find("FUZZ.TXT") == std::string::npos)
            std::abort();
    }
    if (size_t(source.NombreColonnes()) > TSourceImportTxt::NombreMaxValeurs)
        std::abort();
    if (!correspondance)
        correspondance = std::make_unique<TCorrespondanceImport>();
    std::vector<std::unique_ptr<TChampStdString>> champs;
    for (int32_t i = 0; i < source.NombreColonnes(); ++i) {
        champs.push_back(std::make_unique<TChampStdString>(source.NomColonne(i), "", "", false));
        correspondance->Associer(source.NomColonne(i), champs.back().get());
    }
    source.Commencer();
    // Every line ends with CR LF but the last: never more lines than bytes, plus that last one.
    size_t lignes = 0;
    while (source.ResteDesLignes()) {
        if (++lignes > size + 1)
            std::abort();
        try {
            source.LireLigne(*correspondance);
        } catch (const EExceptionImportExport& e) {
            if (e.Message.empty())
                std::abort();
        }
        for (const auto& champ : champs)
            if (champ->Valeur.size() > TSourceImportTxt::LongueurMaxLigne)
                std::abort();
    }
    source.Commencer();
    while (source.ResteDesLignes()) {
        try {
            if (source.DecouperLigne().size() > TSourceImportTxt::NombreMaxValeurs)
                std::abort();
        } catch (const EExceptionImportExport& e) {
            if (e.Message.find("FUZZ.TXT") == std::string::npos)
                std::abort();
        }
    }
    source.Commencer();
    source.NombreDeLignes();
    return 0;
}
