// The students of the parts of classes on a generated school of 60 classes of 25 students (1,500), each class
// cut by three partitions of two generated parts (halves, girls and boys, one third and two thirds): the search
// of the unlinked pairs of parts sharing students when student management is switched on (every student in one
// part of each partition, the halves unlinked from the girls' and boys' parts: 240 pairs), and the automatic
// filling of 20 groups, each made of the halves of three classes (one trial for the analysis, then the
// memberships made; they are taken back between iterations, outside the timing).
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/GestionEleves.h"
#include "lists/LiensParties.h"
#include "lists/RemplissageGroupes.h"
#include "lists/WinAffGroupe.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr uint32_t NombreClasses = 60, ElevesParClasse = 25, NombreGroupes = 20;

struct TEcoleEleves {
    std::vector<uint32_t> Classes, Groupes, Parties;
    std::vector<std::array<uint32_t, 6>> PartiesDeClasse; // M1, M2, F, G, T1, T2
    std::vector<std::vector<uint32_t>> Eleves;            // by class, in name order
};

uint32_t Partie(uint32_t classe, const char* partition, const char* nom, uint8_t mode, uint32_t valeur)
{
    if (partition != nullptr)
        CreerPartition(partition, classe, 0);
    CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false);
    ModifierGenerationAutomatiquePartieDeClasseCourante(mode, valeur);
    return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
}

const TEcoleEleves& Ecole()
{
    static TEcoleEleves ecole;
    if (!ecole.Classes.empty())
        return ecole;
    ecoles::PreparerBaseDeBanc();
    for (uint32_t c = 0; c < NombreClasses; ++c) {
        CreerClasse("C" + std::to_string(100 + c));
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        ecole.Classes.push_back(classe);
        ecole.PartiesDeClasse.push_back({Partie(classe, "Moitiés", "M1", RecettePartie::Moitie, 1),
                                         Partie(classe, nullptr, "M2", RecettePartie::Moitie, 2),
                                         Partie(classe, "Sexe", "F", RecettePartie::Sexe, 1),
                                         Partie(classe, nullptr, "G", RecettePartie::Sexe, 0),
                                         Partie(classe, "Tiers", "T1", RecettePartie::Tiers, 1),
                                         Partie(classe, nullptr, "T2", RecettePartie::Tiers, 2)});
        for (uint32_t p : ecole.PartiesDeClasse.back())
            ecole.Parties.push_back(p);
        std::vector<uint32_t>& eleves = ecole.Eleves.emplace_back();
        for (uint32_t e = 0; e < ElevesParClasse; ++e) {
            InitialiserArticleEleve();
            // Names in the order of the ranks, so that the halves and thirds are known.
            cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26,
                              "E" + std::to_string(100 + c) + "-" + std::to_string(100 + e));
            cadre::Article<TEleve>(TableEleve)->Sexe = uint8_t(e % 2);
            AjouterEleveCourant();
            eleves.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
            CreerRelationRessourceEleve(classe, eleves.back(), 2);
        }
    }
    for (uint32_t g = 0; g < NombreGroupes; ++g) {
        groupes::CreerGroupe("G" + std::to_string(g));
        const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        ecole.Groupes.push_back(groupe);
        for (uint32_t c = 3 * g; c < 3 * g + 3; ++c)
            for (size_t i : {0u, 1u})
                CreerRelationGroupeComposante(groupe, ecole.PartiesDeClasse[c][i], 3);
    }
    CrochetsDeLaListeGroupes().Selection = [](uint8_t, TListeCardinaux& s) {
        for (uint32_t g : ecole.Groupes)
            AjouterDansListeTrieeSansDoublon(CodeGroupe(g, 0), s);
    };
    return ecole;
}

// The part memberships only: the students stay in their classes.
void RetirerMembresDesParties(const TEcoleEleves& ecole)
{
    for (uint32_t p : ecole.Parties) {
        std::vector<uint32_t> eleves;
        ParcourirElevesDePartie(p, [&] {
            eleves.push_back(uint32_t(cadre::Article<TRelationRessourceEleve>(TableRelationRessourceEleve)->Eleve));
            return false;
        });
        for (uint32_t e : eleves)
            SupprimerRelationRessourceEleve(3, p, e, false);
    }
}

void DetecterPairesEnCommun(benchmark::State& state)
{
    const TEcoleEleves& ecole = Ecole();
    for (size_t c = 0; c < ecole.Classes.size(); ++c) {
        const auto& p = ecole.PartiesDeClasse[c];
        const auto& eleves = ecole.Eleves[c];
        for (uint32_t r = 0; r < eleves.size(); ++r) {
            CreerRelationRessourceEleve(r < (eleves.size() + 1) / 2 ? p[0] : p[1], eleves[r], 3);
            CreerRelationRessourceEleve(r % 2 != 0 ? p[2] : p[3], eleves[r], 3);
            CreerRelationRessourceEleve(r < (eleves.size() + 2) / 3 ? p[4] : p[5], eleves[r], 3);
        }
        for (uint32_t m : {p[0], p[1]})
            for (uint32_t s : {p[2], p[3]})
                DelierPartiesDeClasse(m, s);
    }
    size_t paires = 0;
    for (auto _ : state) {
        TPartiesElevesEnCommun detection;
        detection.Detecter();
        paires = detection.Lignes().size() - ecole.Classes.size();
    }
    state.counters["paires"] = double(paires);
    RetirerMembresDesParties(ecole);
    for (const auto& p : ecole.PartiesDeClasse)
        for (uint32_t m : {p[0], p[1]})
            for (uint32_t s : {p[2], p[3]})
                LierPartiesDeClasse(m, s, false);
}
BENCHMARK(DetecterPairesEnCommun)->Unit(benchmark::kMillisecond);

void RemplirVingtGroupes(benchmark::State& state)
{
    const TEcoleEleves& ecole = Ecole();
    uint32_t membres = 0;
    for (auto _ : state) {
        RemplirGroupesSelectionnes();
        state.PauseTiming();
        membres = NombreDElevesDeRessource(3, ecole.PartiesDeClasse[0][0]);
        RetirerMembresDesParties(ecole);
        state.ResumeTiming();
    }
    state.counters["premiere_moitie"] = double(membres);
}
BENCHMARK(RemplirVingtGroupes)->Unit(benchmark::kMillisecond);

} // namespace
