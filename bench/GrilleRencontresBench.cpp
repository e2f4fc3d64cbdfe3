// The meetings grid in its planning layout on the generated evening (seed 2026: 60 teachers over 240 minutes,
// every meeting at its hidden place; see bench/ecoles/SoireeRencontres.h): `ConstruirePlanningRencontres`, the 60
// teacher columns built with their blocks and the whole grid painted into a picture; `MiseAJourUneRencontre`, one
// meeting taken out of its teacher's column and put back, the blocks it touches built again.
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/GrilleRencontre.h"

#include "BancQt.h"
#include "ecoles/SoireeRencontres.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const ecoles::TSoireeGeneree& Soiree() { return ecoles::SoireePlaceeDeBanc(0); }

std::unique_ptr<TGrilleRencontre> Planning(const ecoles::TSoireeGeneree& soiree)
{
    auto grille = std::make_unique<TGrilleRencontre>(nullptr, TDispositionRencontres::Planning);
    grille->SetRowCount(soiree.Duree);
    grille->SetColCount(int32_t(soiree.Professeurs.size()));
    grille->SetVisibleCol(int32_t(soiree.Professeurs.size()));
    grille->SetVisibleRow(soiree.Duree);
    grille->resize(60 * 40, soiree.Duree * 6);
    grille->ChangerGenreJournees(2);
    for (size_t i = 0; i < soiree.Professeurs.size(); ++i)
        grille->AffecterRessource1(int32_t(i), soiree.Professeurs[i]);
    return grille;
}

void ConstruirePlanningRencontres(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = Soiree();
    size_t blocs = 0;
    for (auto _ : state) {
        std::unique_ptr<TGrilleRencontre> grille = Planning(soiree);
        QImage image(grille->size(), QImage::Format_RGB32);
        grille->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        blocs = 0;
        for (int32_t i = 0; i < grille->NombreJournees(); ++i)
            blocs += grille->Journee(i)->Blocs().size();
    }
    state.counters["blocs"] = double(blocs);
}
BENCHMARK(ConstruirePlanningRencontres)->Unit(benchmark::kMillisecond);

void MiseAJourUneRencontre(benchmark::State& state)
{
    const ecoles::TSoireeGeneree& soiree = Soiree();
    std::unique_ptr<TGrilleRencontre> grille = Planning(soiree);
    const uint32_t rencontre = soiree.Rencontres.at(soiree.Rencontres.size() / 2).Rencontre;
    for (auto _ : state) {
        grille->RetirerRencontre(rencontre);
        grille->AjouterRencontre(rencontre);
    }
}
BENCHMARK(MiseAJourUneRencontre)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return LancerBancQt<QApplication>(argc, argv);
}
