// Painting the visible page of a 20-column, 100,000-row list whose owner walks its records as the rows
// are drawn, into an image.
#include "controls/lists/VclListe.h"

#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <vector>

namespace {

struct Enregistrement {
    uint32_t Numero;
    char Nom[12];
};

void PeindrePage(benchmark::State& etat)
{
    std::vector<Enregistrement> table(100'000);
    for (uint32_t i = 0; i < table.size(); ++i)
        table[i] = {i + 1, "Dupont"};
    size_t courant = 0;
    TVokDrawList liste;
    liste.SetBorderStyle(TBorderStyle::bsNone);
    liste.SetScrollBars(TScrollStyle::ssNone);
    liste.SetColCount(20);
    liste.SetRowCount(static_cast<int32_t>(table.size()) + 1);
    liste.resize(1200, 800);
    liste.SelectionnerLigne(50'003);
    liste.SurAccederAuPremier = [&](TVokCustomList* l, TListCoord c) {
        courant = static_cast<size_t>(c.Y - l->FixedRows());
        return true;
    };
    liste.SurAvancer = [&](TVokCustomList*, TListCoord) {
        ++courant;
        return true;
    };
    liste.OnDrawCell = [&](TVokCustomList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        if (ligne < l->FixedRows() || colonne < l->FixedCols())
            return;
        const Enregistrement& e = table[courant];
        l->Canvas()->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                              colonne % 2 == 0 ? QString::number(e.Numero) : QString::fromLatin1(e.Nom));
    };
    liste.DeplacerCoin(1, 50'000);
    QImage image(1200, 800, QImage::Format_RGB32);
    for (auto _ : etat) {
        liste.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PeindrePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
