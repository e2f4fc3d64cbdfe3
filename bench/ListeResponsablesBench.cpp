// The guardian list's content: 2,000 guardians (namesakes among them, a third accepting SMS) filled and sorted
// on the name then the first names, and on the SMS consent then the name; a page of 30 rows read in the middle
// of the list by display position, as a paint reads it; the display position of every guardian looked up, as a
// selection written back to the list does.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinAffResponsable.h"
#include "model/records/Civilites.h"
#include "model/records/Responsables.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreResponsablesBanc = 2000;
std::vector<uint32_t> ResponsablesBanc;

void PreparerResponsables()
{
    static bool prepare = false;
    if (prepare)
        return;
    ecoles::PreparerBaseDeBanc();
    if (!ChercherCiviliteParLibelle("M.") && !CreerCivilite("M."))
        return;
    const uint32_t civilite = XiNumeroCourant(cadre::Handle(TableCivilite));
    for (uint32_t i = 0; i < NombreResponsablesBanc; ++i) {
        // Names in no order, 400 of them: five guardians a name, told apart by first names and address.
        const uint32_t k = (i * 7919u) % NombreResponsablesBanc;
        if (!CreerResponsable("NOM" + std::to_string(k % 400), "Prenom" + std::to_string(k % 7),
                              std::to_string(k) + " rue des Lilas", civilite))
            continue;
        ResponsablesBanc.push_back(XiNumeroCourant(cadre::Handle(TableResponsable)));
        if (k % 3 == 0)
            ModifierAvecSMSResponsableCourant(true);
    }
    prepare = true;
}

void RemplirEtTrier(benchmark::State& state)
{
    PreparerResponsables();
    const auto primaire = static_cast<uint8_t>(state.range(0));
    const uint8_t secondaire = primaire == ColonneResponsable::Nom ? ColonneResponsable::Prenom : ColonneResponsable::Nom;
    ContenuListeResponsables contenu;
    for (auto _ : state)
        RemplirContenuListeResponsables(contenu, primaire, secondaire, FiltreResponsables::Extraits);
    state.counters["lignes"] = NombreLignesResponsables(contenu);
    LibererContenuListeResponsables(contenu);
}
// The name then the first names (two texts); the SMS consent (a number) then the name.
BENCHMARK(RemplirEtTrier)->Arg(ColonneResponsable::Nom)->Arg(ColonneResponsable::AvecSMS)->Unit(benchmark::kMillisecond);

void PageDeTrenteLignes(benchmark::State& state)
{
    PreparerResponsables();
    ContenuListeResponsables contenu;
    RemplirContenuListeResponsables(contenu, ColonneResponsable::Nom, ColonneResponsable::Prenom,
                                    FiltreResponsables::Extraits);
    const uint32_t debut = NombreLignesResponsables(contenu) / 2;
    size_t caracteres = 0;
    for (auto _ : state)
        for (uint32_t position = debut; position < debut + 30; ++position)
            caracteres += ValeurColonneLigneResponsable(contenu, position, ColonneResponsable::Nom).Texte.size();
    benchmark::DoNotOptimize(caracteres);
    LibererContenuListeResponsables(contenu);
}
BENCHMARK(PageDeTrenteLignes)->Unit(benchmark::kMicrosecond);

void PositionsDeTousLesResponsables(benchmark::State& state)
{
    PreparerResponsables();
    ContenuListeResponsables contenu;
    RemplirContenuListeResponsables(contenu, ColonneResponsable::Nom, ColonneResponsable::Prenom,
                                    FiltreResponsables::Extraits);
    uint64_t somme = 0;
    for (auto _ : state)
        for (uint32_t r : ResponsablesBanc)
            somme += PositionDuResponsable(contenu, r);
    benchmark::DoNotOptimize(somme);
    LibererContenuListeResponsables(contenu);
}
BENCHMARK(PositionsDeTousLesResponsables)->Unit(benchmark::kMillisecond);

} // namespace
