// The meetings table by room and the meetings planning on the generated evening (seed 2026: about 600 families and
// 60 teachers over 240 minutes, every meeting at its hidden place; see bench/ecoles/SoireeRencontres.h):
// `TableParSalle`, the rows (a student and the guardians met) and the teacher columns by room built with each
// cell's meeting; `DefilementPlanning`, one scroll step of the planning of the 60 teachers (16 columns shown), the
// visible cells painted again, the columns kept.
#include "meetings/TablesAffichageRencontres.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/GrilleRencontre.h"

#include "BancQt.h"
#include "ecoles/SoireeRencontres.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const ecoles::TSoireeGeneree& Soiree() { return ecoles::SoireePlaceeDeBanc(0); }

void TableParSalle(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = Soiree();
    size_t lignes = 0, colonnes = 0;
    for (auto _ : state) {
        const TTableRencontres t = ConstruireTableRencontres(soiree.Session, 0, true);
        lignes = t.Lignes.size();
        colonnes = t.Colonnes.size();
        benchmark::DoNotOptimize(t.Lignes.data());
    }
    state.counters["lignes"] = double(lignes);
    state.counters["colonnes"] = double(colonnes);
}
BENCHMARK(TableParSalle)->Unit(benchmark::kMillisecond);

void DefilementPlanning(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = Soiree();
    const std::vector<TColonneProfesseurRencontres> colonnes = ColonnesProfesseursRencontres(soiree.Session, 0, true);
    const TDimensionsPlanningRencontres d = DimensionsPlanningRencontres(int32_t(colonnes.size()), soiree.Duree);
    TGrilleRencontre grille(nullptr, TDispositionRencontres::Planning);
    grille.SetRowCount(d.Lignes);
    grille.SetVisibleRow(d.LignesVisibles);
    grille.SetColCount(d.Colonnes);
    grille.SetVisibleCol(d.ColonnesVisibles);
    grille.PeindreMinutes = true;
    grille.resize(1200, 800);
    grille.ChangerGenreJournees(2);
    for (size_t i = 0; i < colonnes.size(); ++i)
        grille.AffecterRessource1(int32_t(i), colonnes[i].Professeur);
    QImage image(grille.size(), QImage::Format_RGB32);
    int32_t colonne = 0;
    for (auto _ : state) {
        colonne = (colonne + 1) % (d.Colonnes - d.ColonnesVisibles + 1);
        grille.AllerAColonne(colonne);
        grille.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["colonnes"] = double(colonnes.size());
}
BENCHMARK(DefilementPlanning)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return LancerBancQt<QApplication>(argc, argv);
}
