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
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(0);
    auto* e = cadre::Article<TEleve>(TableEleve);
    for (uint32_t i = 0; i < ElevesDuTri; ++i) {
        // Names in no order, a tenth of the first names shared, birth dates over three years.
        const uint32_t k = (i * 7919u) % ElevesDuTri;
        InitialiserArticleEleve();
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "Élève" + std::to_string(k));
        cadre::PoserTexte(e, offsetof(TEleve, Prenom), 26, "Prénom" + std::to_string(k % 300));
        e->Date = 38000 + double(k % 1095);
        e->EstExtrait = 1;
        if (!AjouterEleveCourant())
            continue;
        CreerRelationRessourceEleve(ecole.Classes[i % ecole.Classes.size()], XiNumeroCourant(e), 2);
    }
    // The collège's own teachers are extracted too: as many more as make 2,000.
    auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    for (uint32_t n : cadre::NumerosDansIndex(TableProfesseur, 0))
        if (XiLireArticle(p, n) && p->EstExtrait == 0) {
            p->EstExtrait = 1;
            XiModifier(p);
        }
    const uint32_t deja = XiNombreArticles(p);
    for (uint32_t i = deja; i < ProfesseursDuTri; ++i) {
        const uint32_t k = (i * 7919u) % ProfesseursDuTri;
        if (!CreerProfesseur("Nom" + std::to_string(k), "P" + std::to_string(i % 17)))
            continue;
        p->QuotiteService = (k % 20) / 24.0;
        p->EstExtrait = 1;
        XiModifier(p);
    }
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
