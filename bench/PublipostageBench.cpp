// The recipients of a whole-school mail merge on the generated collège: 3,000 students spread over its classes,
// 5,000 guardians (two a student, a thousand of them guardians of two students), every guardian marked for
// notices; a guardians' letter built from all the students of the students list, and from all the classes of the
// classes list (the students gathered from the classes, each once). The displays' elements are handed as the list
// gives them.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "publication/WinActionPublipostage.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreElevesPublipostage = 3000;
constexpr uint32_t NombreResponsablesPublipostage = 5000;

std::vector<uint32_t> ElevesBanc, ClassesBanc;

void PreparerEcole()
{
    static bool prepare = false;
    if (prepare)
        return;
    prepare = true;
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(0);
    ecoles::AjouterElevesDeBanc(ecole, NombreElevesPublipostage);
    ElevesBanc = cadre::NumerosDansIndex(TableEleve, 0);
    ClassesBanc = cadre::NumerosDansIndex(TableClasse, 0);
    if (!ChercherCiviliteParLibelle("M.") && !CreerCivilite("M."))
        return;
    const uint32_t civilite = XiNumeroCourant(cadre::Handle(TableCivilite));
    std::vector<uint32_t> responsables;
    for (uint32_t i = 0; i < NombreResponsablesPublipostage; ++i)
        if (CreerResponsable("PARENT" + std::to_string(i), "Prenom", std::to_string(i) + " rue des Lilas", civilite))
            responsables.push_back(XiNumeroCourant(cadre::Handle(TableResponsable)));
    // Student n: guardians 2n and 2n + 1, the last thousand students sharing the first thousand's second guardian.
    for (size_t n = 0; n < ElevesBanc.size() && !responsables.empty(); ++n) {
        const size_t premier = (2 * n) % responsables.size();
        const size_t second = n >= 2000 ? (2 * (n - 2000) + 1) % responsables.size() : (2 * n + 1) % responsables.size();
        if (!CreerResponsablesEleve(ElevesBanc[n]))
            continue;
        ModifierResponsable1ResponsablesEleveCourant(responsables[premier]);
        ModifierResponsable2ResponsablesEleveCourant(responsables[second]);
        ModifierResponsable1ConvoqueCourant(true);
        ModifierResponsable2ConvoqueCourant(true);
    }
}

void Destinataires(benchmark::State& state)
{
    PreparerEcole();
    const auto genre = static_cast<uint8_t>(state.range(0));
    auto& c = CrochetsDesSourcesPublipostage();
    TInstallationCrochet genreCourant(c.GenreCourant, [genre] { return genre; });
    TInstallationCrochet elements(c.ElementsDuGenre, [](uint8_t g, uint8_t choix, std::vector<uint32_t>& e) {
        if (choix == 2)
            e = g == GenreListePublipostage::Eleves ? ElevesBanc : ClassesBanc;
    });
    int32_t nombre = 0;
    for (auto _ : state) {
        TInfosPublipostageFromAffichageListe source;
        source.Preparer();
        source.FixerLettreType(GenreDestinataire::Responsable, 1);
        nombre = source.ConstruireDestinataires(0, 2);
        benchmark::DoNotOptimize(nombre);
    }
    state.counters["destinataires"] = nombre;
}
// From the students list; from the classes list.
BENCHMARK(Destinataires)
    ->Arg(GenreListePublipostage::Eleves)
    ->Arg(GenreListePublipostage::Classes)
    ->Unit(benchmark::kMillisecond);

} // namespace
