// The teacher list's content: 3,000 extracted teachers filled and sorted on a text column (surname) and on a
// numeric one (quotité), the filled list sorted again on columns of every kind (a record text, a duration, a
// statistic, a record reference, an information record's text), and one page of 30 rows read in the middle of
// the list by display position, as a paint reads it (each row's teacher read by the row model).
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "lists/WinAffProfesseur.h"
#include "model/records/Professeurs.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint32_t NombreProfesseursBanc = 3000;

void PreparerProfesseurs()
{
    static bool prepare = false;
    if (prepare)
        return;
    ecoles::PreparerBaseDeBanc();
    ecoles::AjouterProfesseursDeBanc(0, NombreProfesseursBanc);
    prepare = true;
}

void RemplirEtTrier(benchmark::State& state)
{
    PreparerProfesseurs();
    const auto colonne = static_cast<uint8_t>(state.range(0));
    TypeContenuListeProfesseurs contenu;
    for (auto _ : state)
        RemplirContenuListeProfesseurs(contenu, colonne, SourceProfesseurs::Extraits);
    state.counters["lignes"] = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
}
// Columns 2 (the surname, a text) and 6 (the quotité, a number).
BENCHMARK(RemplirEtTrier)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

// A click on a title: the rows' keys computed once each by the row model, then the rows re-ordered.
void Trier(benchmark::State& state)
{
    PreparerProfesseurs();
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, 2, SourceProfesseurs::Extraits);
    const auto colonne = static_cast<uint8_t>(state.range(0));
    for (auto _ : state)
        FixerTriContenuListeProfesseurs(contenu, colonne);
    state.counters["lignes"] = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
}
// The surname, the quotité, the gaps, the discipline and the grade.
BENCHMARK(Trier)->Arg(2)->Arg(6)->Arg(8)->Arg(19)->Arg(34)->Unit(benchmark::kMillisecond);

void PageDeTrenteLignes(benchmark::State& state)
{
    PreparerProfesseurs();
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, 2, SourceProfesseurs::Extraits);
    const uint32_t debut = NombreLignesProfesseurs(contenu) / 2;
    size_t caracteres = 0;
    const TModeleLignesProfesseurs& modele = ModeleLignesProfesseurs();
    for (auto _ : state)
        for (uint32_t position = debut; position < debut + 30; ++position)
            caracteres += modele.Texte(ProfesseurALaPosition(contenu, position), 2).size();
    benchmark::DoNotOptimize(caracteres);
    LibererContenuListeProfesseurs(contenu);
}
BENCHMARK(PageDeTrenteLignes)->Unit(benchmark::kMicrosecond);

} // namespace
