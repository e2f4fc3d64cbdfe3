#pragma once

#include "exchange/sts/sconet/ArticlesDbSconetVOK.h"
#include "exchange/sts/sconet/BaseDbXMLSconet.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The program's SCONET database: the files the user chose, checked before anything is read (kind, size,
// one school, a valid establishment number), read, checked against the base's establishments, and
// transferred into the GEP mirror and the reference tables; the mirror is then converted into the base's
// students. Mode 0 imports the students, mode 1 updates their data.

// The conversion of the GEP mirror into the base's students, classes and groups for the establishments
// (Etablissement records); `echec` when the user refused to turn student management on.
using TConversionMiroirSconet = std::function<void(const std::vector<uint32_t>& etablissements, bool& echec)>;

class TBaseDbXMLSconetVOK : public TBaseDbXMLSconet, public TEtatTransfertSconet {
public:
    explicit TBaseDbXMLSconetVOK(IPatienceDbXML& patience) : FPatience(patience) {}

    // 0 import (the GEP import kind 16), 1 update (32).
    void FixerMode(uint8_t mode);
    bool AvecFichierResponsables() const override;

    bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) override;
    bool ConfirmerTransfert() override { return true; }
    bool PeutImporter() override { return true; }
    TErreurStatut* ApresTransfert() override { return nullptr; }
    void AdapterDefinition(TDefinitionTable& definition) override;
    TErreurStatut* VerifierAvantTransfert() override;
    TErreurStatut* TransfererTables() override;
    TErreurStatut* FinTransfert() override;
    IPatienceDbXML& Patience() override { return FPatience; }

    // The school of the files against the base's establishments: the one of that number, or the main
    // one when it has none yet (it takes the number); the accepted one becomes current.
    TErreurStatut* VerifierEtablissement();

    // The files the user chose, by path; each goes to the file of its root element.
    std::vector<std::string> Chemins;
    // The paths as the user chose them, one for each of `Chemins` (an archive's for its unpacked copy).
    std::vector<std::string> CheminsAffiches;
    // Why the chosen files were refused before reading (a French sentence naming the file); empty otherwise.
    std::string Refus;
    // Empty: the GEP student run (ConvertirMiroirGEP).
    TConversionMiroirSconet Conversion;
    // The transfer ran to its end (conversion included).
    bool Transfere = false;

private:
    IPatienceDbXML& FPatience;
};

// What the import window hands over and what it gets back.
struct TResultatImportSconet {
    // The students went into the base.
    bool Transfere = false;
    // The chosen files were refused before reading: the French reason, already shown.
    std::string Refus;
    // The end-of-import summary (counts, warnings and errors).
    std::string Bilan;
};

// The whole command on the chosen files: checked, read, transferred, converted, and the displays
// refreshed. The wait window is the caller's; an empty conversion is the GEP student run; `affiches` are the
// paths the user chose (see CheminsAffiches).
TResultatImportSconet ImporterElevesSconet(uint8_t mode, const std::vector<std::string>& fichiers,
                                           IPatienceDbXML& patience, const TConversionMiroirSconet& conversion,
                                           const std::vector<std::string>& affiches = {});
