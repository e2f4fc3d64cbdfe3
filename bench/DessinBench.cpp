// Recolouring pictures to a colour set and writing cell texts, the two drawing paths that run most.
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/SkinData.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <random>
#include <vector>
#include "BancQt.h"

namespace {

// A picture as skins hold them: runs of the set's seven colours, white, black and fuchsia, with shaded
// borders of a few hundred other colours.
QImage PictureOlive(int cote)
{
    const TJeuxCouleurs& olive = JeuxCouleursPredefinis()[3];
    // A fixed seed gives the same picture on every run, which keeps timings comparable.
    std::mt19937 alea(7);
    QImage image(cote, cote, QImage::Format_RGB32);
    for (int y = 0; y < cote; ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < cote; ++x) {
            // Blocks 13 pixels wide and 17 high, numbered along diagonals: x = 30, y = 40 gives 2
            // + 2 = zone 4, a set colour. Zones 10 and 11 both fall to the shaded branch.
            const int zone = ((x / 13) + (y / 17)) % 12;
            uint32_t pixel;
            if (zone < 7)
                pixel = static_cast<uint32_t>(TUtilitairesCouleur::InverserRougeBleu(olive.Couleurs[zone]));
            else if (zone == 7)
                pixel = 0xFFFFFF;
            else if (zone == 8)
                pixel = 0;
            else if (zone == 9)
                pixel = 0xFF00FF;
            else
                pixel = 0x404000u + (alea() % 400) * 0x010101u % 0x808080u;
            // Format_RGB32 expects the top byte to be 0xFF.
            ligne[x] = 0xFF000000u | pixel;
        }
    }
    return image;
}

void Recolorer1000x1000(benchmark::State& etat)
{
    const QImage origine = PictureOlive(1000);
    TQxbsSkinData skin;
    const auto& jeux = JeuxCouleursPredefinis();
    for (auto _ : etat) {
        etat.PauseTiming();
        QImage image = origine;
        // Copying a QImage only shares its pixels; detaching here keeps the 4 MB copy out of the
        // timed part. Each pass also needs the untouched original, since an already recoloured
        // picture would give different work.
        image.detach();
        etat.ResumeTiming();
        skin.RecolorerBitmaps({&image}, jeux[3], false, &jeux[5]);
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.SetItemsProcessed(etat.iterations() * 1000 * 1000);
}
BENCHMARK(Recolorer1000x1000)->Unit(benchmark::kMillisecond);

void TextesCellules10000(benchmark::State& etat)
{
    // The strings are built beforehand so that only drawing is timed.
    std::vector<QString> textes;
    for (int i = 0; i < 10000; ++i)
        textes.push_back(QStringLiteral("Cours %1 - salle %2").arg(i).arg(i % 97));
    QImage toile(400, 400, QImage::Format_RGB32);
    QPainter peintre(&toile);
    peintre.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    peintre.setPen(Qt::black);
    peintre.setBrush(QColor(Qt::white));
    const uint16_t formats[3] = {DT_LEFT, DT_CENTER | DT_VCENTER, DT_RIGHT};
    for (auto _ : etat) {
        for (int i = 0; i < 10000; ++i) {
            // Cells fill a grid of 4 columns and 20 rows, overpainted every 80 texts. Width and
            // alignment both follow i % 3: i = 7 lands at x = 300, y = 20, 70 wide and centred,
            // while right-aligned texts get only 40 pixels.
            const QRect cellule((i % 4) * 100, ((i / 4) % 20) * 20, 100 - (i % 3) * 30, 20);
            DessinerTexteCellule(peintre, cellule, 2, 2, textes[static_cast<size_t>(i)], formats[i % 3]);
        }
    }
    etat.SetItemsProcessed(etat.iterations() * 10000);
}
BENCHMARK(TextesCellules10000)->Unit(benchmark::kMillisecond);

} // namespace

// Drawing text with a QFont needs a live QGuiApplication, hence this entry point in place of the
// benchmark library's stock main.
int main(int argc, char** argv) { return LancerBancQt(argc, argv); }
