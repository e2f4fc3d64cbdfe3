// Fitting the texts of course blocks of printed timetables: each block tries several arrangements and heights,
// measuring every piece again at each; the extents are kept per (text, height, style) for a print.
#include "ecoles/EcolesGenerees.h"
#include "controls/gfx/Polices.h"
#include "framework/base/MesureTexte.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "printing/ConvertisseurImp.h"
#include "printing/MesureTexteQt.h"
#include "printing/grids/ImpressionFormatageCours.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>
#include "BancQt.h"

namespace {

// The options of a timetable print: Arial 8 down to 3 points, text margins of a pixel.
class ImprimableDeBanc : public TImprimableFormatage {
public:
    ImprimableDeBanc()
    {
        Options.MargesTexte.Unite = impPixel;
        Options.MargesTexte.Mesures = {4, 2, 4, 2};
        Options.GestionRenvois = impRenvoisSousBloc;
    }
    const TOptionsImprimable& OptionsFormatage() const override { return Options; }
    bool TassementGouttieres() const override { return true; }
    int32_t MargesHorairesDansCours() const override { return 7; }
    uint32_t NumeroRenvoiCours(const TypeInfosCours&) override { return ++Renvois; }

    TOptionsImprimable Options;
    uint32_t Renvois = 0;
};

// 1,000 blocks of 3 to 5 pieces named after the lycée's classes, teachers and rooms.
std::vector<TypeInfosCours> BlocsDuLycee()
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(1);
    std::vector<TypeInfosCours> blocs;
    blocs.reserve(1000);
    for (size_t i = 0; i < 1000; ++i) {
        TypeInfosCours pieces;
        pieces.push_back({NomClasse(ecole.Classes[i % ecole.Classes.size()]), StylePoliceImp::Gras, 1});
        pieces.push_back({NomCompletProfesseur(ecole.Professeurs[(i * 7) % ecole.Professeurs.size()], 2), 0, 2});
        pieces.push_back({NomSalle(ecole.Salles[(i * 3) % ecole.Salles.size()]), StylePoliceImp::Italique, 3});
        if (i % 3 != 0)
            pieces.push_back({NomClasse(ecole.Classes[(i + 5) % ecole.Classes.size()]), 0, 2});
        if (i % 3 == 2)
            pieces.push_back({"Groupe " + std::to_string(i % 4 + 1), 0, 3});
        blocs.push_back(std::move(pieces));
    }
    return blocs;
}

void Formater1000Blocs(benchmark::State& etat)
{
    static const std::vector<TypeInfosCours> blocs = BlocsDuLycee();
    const bool chaud = etat.range(0) != 0;
    TGardeConvertisseurImp convertisseur{std::make_unique<TConvertisseurUnitesImp>(600, 600, 96, 96)};
    ImprimableDeBanc imprimable;
    QImage page(2000, 2000, QImage::Format_RGB32);
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    QPainter peintre(&page);
    peintre.setFont(QFont(QStringLiteral("Arial")));
    const TMesureTexteQt qt(peintre.font(), &page);
    TCacheMesureTexte cache(qt);
    for (auto _ : etat) {
        if (!chaud)
            cache.Vider();
        for (size_t i = 0; i < blocs.size(); ++i) {
            // Blocks of one to four hours, in half-day columns of a landscape page.
            const int32_t haut = 100 + static_cast<int32_t>(i % 8) * 150;
            const TRectImp bloc{100, haut, 100 + 420, haut + 120 + static_cast<int32_t>(i % 4) * 110};
            TFormatteurContenu(peintre, imprimable, {{{90, 60}, {0, 0}, {0, 0}, {90, 60}}}, bloc, &cache)
                .Formater(blocs[i]);
        }
    }
    etat.counters["mesures"] = static_cast<double>(cache.Nombre());
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(blocs.size()));
}
BENCHMARK(Formater1000Blocs)->Arg(0)->Arg(1)->ArgName("cache_chaud")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return LancerBancQt(argc, argv, InstallerPolicesProgramme); }
