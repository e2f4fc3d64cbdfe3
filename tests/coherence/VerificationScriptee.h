#pragma once

// Scripted resources and zonal check that inject the verdicts, failures and breakdowns the frame's runs
// must handle (the real resources are tested in RessourcesTest.cpp): each resource record is told whether
// it has something to test, passes, fails under a kind set, or raises; the zonal check records every kind
// set asked and fails the sets it is told to.

#include "coherence/DomaineFrequence.h"
#include "coherence/Verificateur.h"
#include "coherence/Zones.h"
#include "framework/base/Exception.h"

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_verif_script {

inline TypeDiagnostics K(std::initializer_list<int32_t> types)
{
    TypeDiagnostics d;
    for (int32_t t : types)
        d.Inclure(t);
    return d;
}

struct Comportement {
    bool Preparer = true;
    bool Reussir = true;
    TypeDiagnostics Types = K({47});
    // The weeks the failure names (none by default).
    TypeDomaineHebdomadaire Semaines{};
    enum { Aucune, Exception, Standard } Leve = Aucune;
};

inline Comportement Echoue(TypeDiagnostics types)
{
    Comportement c;
    c.Reussir = false;
    c.Types = types;
    return c;
}

// The script of a run: what each record does, and what happened, in order ("P3", "T3", "L3").
struct Script {
    std::map<uint32_t, Comportement> Comportements;
    std::vector<std::string> Journal;
};

class RessourceScriptee : public TVRessource {
public:
    RessourceScriptee(TVerificateur& v, uint8_t genre, uint32_t numero, Script& script)
        : TVRessource(&v, genre, numero, 1), FScript(script)
    {
    }
    bool Preparer() override
    {
        FScript.Journal.push_back("P" + std::to_string(Numero));
        return Role().Preparer;
    }
    bool Tester() override
    {
        FScript.Journal.push_back("T" + std::to_string(Numero));
        const Comportement& c = Role();
        if (c.Leve == Comportement::Exception)
            throw ::Exception("Panne simulée");
        if (c.Leve == Comportement::Standard)
            throw std::runtime_error("simulated failure");
        if (c.Reussir)
            return true;
        auto* echec = new TVEchec(&Verificateur(), c.Types);
        RemplirEchec(*echec);
        echec->Semaines = c.Semaines;
        return false;
    }
    void Liberer() override { FScript.Journal.push_back("L" + std::to_string(Numero)); }

private:
    const Comportement& Role() const { return FScript.Comportements[Numero]; }
    Script& FScript;
};

inline TFabriqueRessource Fabrique(Script& script)
{
    return [&script](TVerificateur& v, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
        return new RessourceScriptee(v, genre, numero, script);
    };
}

// A frequency domain of a resource of a genre, with nothing lost and no shortened day.
struct DomaineDeGenre final : IDomaineFrequence {
    explicit DomaineDeGenre(uint8_t genre) : Genre(genre) {}
    uint8_t Genre;
    uint8_t GenreRessource() const override { return Genre; }
    bool LireEcourtes(uint32_t&, uint32_t&) override { return false; }
    bool PlacePerdue(uint8_t, uint8_t, uint32_t) const override { return false; }
    void RemplirEchec(TVEchec&) override {}
};

// The zonal check: records each set asked, fails those listed (leaving a failure with the set applied),
// applies the set as asked.
struct CalculZonalScripte {
    std::set<uint64_t> Echouent;
    std::vector<TypeDiagnostics> Demandes;

    void Installer(TVerificateur& v)
    {
        for (int32_t i = 0; i < v.ZonesPool.Nombre(); ++i)
            static_cast<TVZones*>(v.ZonesPool.Element(i))->FixerVerification(
                [this, &v](TypeDiagnostics types, IDomaineFrequence&, TypeDiagnostics& appliques) {
                    Demandes.push_back(types);
                    appliques = types;
                    if (!Echouent.count(types.Mot()))
                        return true;
                    new TVEchec(&v, types);
                    return false;
                });
    }
};

} // namespace test_verif_script
