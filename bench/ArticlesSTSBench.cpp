// Reading of STS-Web service records into their table: each service converts its subject and modality codes
// through the key indexes, its hours and co-teaching flag, links to its division and is added. The divisions,
// subjects and modalities (10 subjects, 2 modalities, one division per 10 services) are read beforehand,
// outside the measure.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/sts/ArticlesSTS.h"
#include "startup/UnitesDuNoyau.h"

namespace {

// The article comes back tied to the exchange but in no table yet, so each caller must add it or
// give it back with Rendre. The genre's class must derive from TArticleSTSWeb, as the result of
// the cast is used at once.
TArticleSTSWeb* NouvelArticleBanc(TImportExport& echange, TGenreArticle genre)
{
    auto* a = dynamic_cast<TArticleSTSWeb*>(
        TArticle::ObtenirArticle(echange.TableDuGenre(genre)->ClasseArticle(), nullptr, PositionAucune));
    a->Echange = &echange;
    return a;
}

// Fills field 0 only, the code by which the services find this record later.
void AjouterCodeBanc(TImportExport& echange, TGenreArticle genre, const std::string& code)
{
    TArticleSTSWeb* a = NouvelArticleBanc(echange, genre);
    delete a->Convertir(0, code);
    if (echange.TableDuGenre(genre)->AjouterArticle(*a) == PositionAucune)
        a->Rendre();
}

void BM_LectureServices(benchmark::State& state)
{
    // The benchmark library calls this function several times; the static initialiser registers
    // the units on the first call only.
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        return true;
    }();
    (void)inscrites;
    const int32_t services = int32_t(state.range(0));
    // The argument must be a multiple of 10, so that the last service still finds its division.
    const int32_t divisions = services / 10;
    std::vector<std::string> matieres;
    for (int32_t m = 0; m < 10; ++m)
        matieres.push_back("0302" + std::to_string(10 + m));
    for (auto _ : state) {
        // Each iteration starts from new tables, built off the clock, or services would pile up
        // and the count below would fail.
        state.PauseTiming();
        auto echange = std::make_unique<TImportExport>();
        echange->Mode = 1;
        echange->OuvrirTables();
        for (const std::string& m : matieres)
            AjouterCodeBanc(*echange, AR_MATIERE, m);
        AjouterCodeBanc(*echange, AR_MOD_COURS, "CG");
        AjouterCodeBanc(*echange, AR_MOD_COURS, "CO");
        for (int32_t d = 0; d < divisions; ++d)
            AjouterCodeBanc(*echange, AR_DIVISION, "D" + std::to_string(d));
        TTableImportExport& tableDivisions = *echange->TableDuGenre(AR_DIVISION);
        TTableImportExport& tableServices = *echange->TableDuGenre(AR_SERVICE);
        state.ResumeTiming();

        for (int32_t s = 0; s < services; ++s) {
            TArticleSTSWeb* service = NouvelArticleBanc(*echange, AR_SERVICE);
            // Positions start at 1: services 0 to 9 take division 1, and service 999 of 1,000
            // takes division 100, the last.
            service->ArticleParent = dynamic_cast<TArticleSTSWeb*>(tableDivisions.Article(s / 10 + 1));
            delete service->Convertir(0, matieres[size_t(s % 10)]);
            delete service->Convertir(1, s % 2 == 0 ? "CG" : "CO");
            delete service->Convertir(4, "1.5");
            delete service->Convertir(5, "false");
            // Needs ArticleParent, set above.
            delete service->LierAuParent();
            if (tableServices.AjouterArticle(*service) == PositionAucune)
                service->Rendre();
        }
        benchmark::DoNotOptimize(tableServices.NombreArticles());

        state.PauseTiming();
        // Refused services would shorten the loop and flatter the time, so a wrong count voids the
        // run.
        if (tableServices.NombreArticles() != services)
            state.SkipWithError("des services n'ont pas été ajoutés");
        // Destroyed while the clock is stopped, so freeing the tables is not measured.
        echange.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * services);
}
BENCHMARK(BM_LectureServices)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
