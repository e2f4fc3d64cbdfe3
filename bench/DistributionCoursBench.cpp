// The generation with parts (operation 3 of the distribution) over every course of the generated collège of seed
// 2026, to which each class adds three courses of two teachers whose relations carry the group names "G1" and
// "G2" (one partition of two parts per class, shared by the three courses) and one course of a single teacher by
// mode 7 (the class cut in two parts). Every course of the school is a candidate and writes its teaching lines;
// the four added per class become fathers with their lessons. Timed once per run on the school drawn afresh.
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Partitions.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/Repartition.h"

#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

void Exiger(bool ok, const char* quoi)
{
    if (!ok)
        throw std::runtime_error(quoi);
}

uint32_t CoursAjoute(uint32_t duree, uint8_t mode, std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
{
    TCours c{};
    InitialiserCours(c);
    Exiger(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation), "la création d'un cours");
    TCours* t = TableCoursCourante();
    t->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
    t->Periode = PeriodeCours::SemaineAB;
    t->Duree = duree;
    t->Place = NONPLACE();
    t->Etat = EtatCours::NonPlace;
    t->ModeRepartition = mode;
    t->EstExtrait = 1;
    t->DansDomaine = 1;
    Exiger(XiModifier(t), "l'écriture d'un cours");
    const uint32_t cours = CoursCourant();
    for (const auto& [genre, ressource] : ressources)
        Exiger(AjouterRessourceAuCours(cours, ressource, genre, TypeDomaineHebdomadaire::Toutes()), "une ressource");
    return cours;
}

uint32_t PreparerEcole()
{
    ecoles::PreparerBaseDeBanc();
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(0), 2026);
    const size_t n = ecole.Professeurs.size();
    uint32_t ajoutes = 0;
    for (size_t k = 0; k < ecole.Classes.size(); ++k) {
        const uint32_t classe = ecole.Classes[k];
        const uint32_t p1 = ecole.Professeurs[(2 * k) % n], p2 = ecole.Professeurs[(2 * k + 1) % n];
        for (int i = 0; i < 3; ++i) {
            const uint32_t c = CoursAjoute(2, 1, {{GenreRessource::Professeur, p1}, {GenreRessource::Professeur, p2},
                                                  {GenreRessource::Classe, classe}});
            for (auto [prof, nom] : {std::pair{p1, "G1"}, std::pair{p2, "G2"}}) {
                Exiger(ChercherRelationRessourceDuCours(c, GenreRessource::Professeur, prof), "la relation");
                Exiger(ModifierNomGroupeRelation(RelationCourante(), nom), "le nom de groupe");
            }
            ++ajoutes;
        }
        CoursAjoute(3, 7, {{GenreRessource::Professeur, ecole.Professeurs[(2 * k + 2) % n]},
                           {GenreRessource::Classe, classe}});
        ++ajoutes;
    }
    return ajoutes;
}

void GenerationAvecParties(benchmark::State& state)
{
    uint32_t ajoutes = 0, peres = 0, partitions = 0, parties = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ajoutes = PreparerEcole();
        partitions = NombreDePartitions();
        parties = NombreDePartiesDeClasse();
        state.ResumeTiming();
        ExecuterRepartition(OperationRepartition::AvecParties, false, false);
        state.PauseTiming();
        peres = 0;
        TCours* t = TableCoursCourante();
        for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
            peres += t->Parente == ParenteCours::Pere && t->PersonnaliseForce != 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["cours"] = double(NombreCours());
    state.counters["cours_ajoutes"] = double(ajoutes);
    state.counters["peres"] = double(peres);
    state.counters["partitions_faites"] = double(NombreDePartitions() - partitions);
    state.counters["parties_faites"] = double(NombreDePartiesDeClasse() - parties);
}
BENCHMARK(GenerationAvecParties)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
