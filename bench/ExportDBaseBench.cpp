// The DBase export of the benches' schools (about 500, 1,000 and 2,000 courses with their resources and
// relations), every file written into a folder of its own: each reference is looked up by its index position,
// so the time grows as n log n. Then the student file of 2,000 students, each in 25 groups (80 classes of 25,
// every class a component of the 25 groups): the group columns come from one pass over the memberships.
#include "ecoles/EcolesGenerees.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/FichiersDBasePrevisionEtEleves.h"
#include "exchange/dbase/Vok2DBase.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

void ExportDBase(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0));
    ecoles::PoserEmploiDuTempsCache(ecole);
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("vok_bench_dbase_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    for (auto _ : state) {
        const TResultatExportDBase r = ExporterBaseEnDBase(0, 47400, dossier.string());
        if (!r.Reussi)
            state.SkipWithError(r.Message.c_str());
    }
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
    state.counters["cours"] = double(ecole.Cours.size());
    state.SetComplexityN(int64_t(ecole.Cours.size()));
}
BENCHMARK(ExportDBase)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void PreparerElevesEnGroupes()
{
    ecoles::PreparerBaseDeBanc();
    std::vector<uint32_t> classes;
    for (uint32_t c = 0; c < 80; ++c) {
        CreerClasse("C" + std::to_string(100 + c));
        classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
    }
    for (uint32_t g = 0; g < 25; ++g) {
        groupes::CreerGroupe("G" + std::to_string(g));
        const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (uint32_t classe : classes)
            CreerRelationGroupeComposante(groupe, classe, 2);
    }
    for (uint32_t classe : classes)
        for (uint32_t e = 0; e < 25; ++e) {
            InitialiserArticleEleve();
            auto* eleve = cadre::Article<TEleve>(TableEleve);
            cadre::PoserTexte(eleve, offsetof(TEleve, Nom), sizeof eleve->Nom, "E" + std::to_string(classe));
            cadre::PoserTexte(eleve, offsetof(TEleve, Prenom), sizeof eleve->Prenom, std::to_string(e));
            AjouterEleveCourant();
            CreerRelationRessourceEleve(classe, XiNumeroCourant(eleve), 2);
        }
}

void ExportDBaseEleves(benchmark::State& state)
{
    PreparerElevesEnGroupes();
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("vok_bench_dbase_eleves_" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    const exportdbase::TFichierExportDBase* eleves = exportdbase::FichierExportDBase("VOK_ELEVE.DBF");
    for (auto _ : state)
        exportdbase::EcrireFichierExport(*eleves, dossier.string());
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
    state.counters["eleves"] = double(cadre::Nombre(TableEleve));
    state.counters["colonnes"] = double(exportdbase::CalculerGroupesDesEleves().NombreColonnes);
}
BENCHMARK(ExportDBaseEleves)->Unit(benchmark::kMillisecond);

} // namespace
