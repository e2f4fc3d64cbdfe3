// A click on any title of the student and teacher lists: 3,000 students spread over the generated collège's
// classes sorted on each of their columns (then the name), and 2,000 extracted teachers sorted on each of
// theirs. Each case counts the keys the sort computed per row: the student rows' keys as the sort hands them to
// the content, the teachers' through a column of this program's own whose text counts its calls (the keys of
// every teacher column are asked of the row model by the same walk).
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t ElevesDuTri = 3000;
constexpr uint32_t ProfesseursDuTri = 2000;

void PreparerBaseDuTri()
{
    ecoles::AjouterElevesDeBanc(ecoles::EcoleDeBanc(0), ElevesDuTri);
    // The collège's own teachers are extracted too: as many more as make 2,000.
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    for (uint32_t n : cadre::NumerosDansIndex(TableProfesseur, 0))
        if (XiLireArticle(p, n) && p->EstExtrait == 0) {
            p->EstExtrait = 1;
            XiModifier(p);
        }
    ecoles::AjouterProfesseursDeBanc(XiNombreArticles(p), ProfesseursDuTri);
}

void TrierEleves(benchmark::State& state, uint8_t colonne)
{
    RemplirContenuEleves(ColonneEleve::Nom, ColonneEleve::Prenom);
    // The screen content, its keys counted as the sort hands them over.
    uint64_t cles = 0;
    TContenuEleves compte = *ContenuListeEleves;
    compte.FixerCle = [&cles, fixer = ContenuListeEleves->FixerCle](void* ligne, const std::string& cle,
                                                                      bool primaire) {
        ++cles;
        fixer(ligne, cle, primaire);
    };
    for (auto _ : state) {
        uint8_t demande = 6;
        TrierListeElevesDonnee(compte, demande, colonne, ColonneEleve::Nom);
    }
    const uint32_t lignes = NombreLignesEleves();
    state.counters["lignes"] = lignes;
    state.counters["cles/ligne"] = double(cles) / double(state.iterations()) / double(lignes) / 2.0;
    LibererContenuEleves();
}

uint64_t AppelsColonneComptee = 0;

void TrierProfesseurs(benchmark::State& state, uint8_t colonne)
{
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, 2, SourceProfesseurs::Extraits);
    AppelsColonneComptee = 0;
    for (auto _ : state)
        FixerTriContenuListeProfesseurs(contenu, colonne);
    const uint32_t lignes = NombreLignesProfesseurs(contenu);
    state.counters["lignes"] = lignes;
    if (colonne == ColonnesProfesseurs().size() - 1)
        state.counters["cles/ligne"] = double(AppelsColonneComptee) / double(state.iterations()) / double(lignes);
    LibererContenuListeProfesseurs(contenu);
}

} // namespace

int main(int argc, char** argv)
{
    // The base first: the start-up makes the teacher table again. Then the counted column, after the table's
    // own rows while the program runs.
    PreparerBaseDuTri();
    TypeColonneProfesseur comptee;
    comptee.Nom = "ColProfBancComptee";
    comptee.Texte = [] {
        ++AppelsColonneComptee;
        return NomProfesseurCourant();
    };
    const TColonneProfesseurAjoutee ajout(comptee);
    for (uint8_t c = 1; c < NombreColonnesEleves; ++c)
        benchmark::RegisterBenchmark(("Eleves/" + std::string(ColonnesEleves()[c].Nom)).c_str(), TrierEleves, c)
            ->Unit(benchmark::kMillisecond);
    for (size_t c = 1; c < ColonnesProfesseurs().size(); ++c)
        benchmark::RegisterBenchmark(("Professeurs/" + std::string(ColonnesProfesseurs()[c].Nom)).c_str(),
                                     TrierProfesseurs, uint8_t(c))
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
