// The course extractions of the Extract menu on a generated school: "Tout extraire" after every course was
// taken out (each course written once), and the courses of a selection of teachers after "Tout extraire"
// (their courses gathered through the relations, then every course whose mark changes written, in one pass).
#include "ecoles/EcolesGenerees.h"

#include "datafile/Xi.h"
#include "lists/WinExtra.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The shell's side: the list of teachers is current and these teachers are selected.
class SelectionDeBanc : public TSelectionRessources {
public:
    std::vector<uint32_t> Professeurs;
    uint8_t GenreCourant() override { return GenreAffichage::Professeurs; }
    std::vector<uint32_t> Selection(uint8_t g) override
    {
        return g == GenreAffichage::Professeurs ? Professeurs : std::vector<uint32_t>{};
    }
    bool LocaliserElement(uint8_t, uint32_t element, int32_t&, uint8_t& genre, uint32_t& ressource,
                          uint8_t&) override
    {
        genre = 0;
        ressource = element;
        return true;
    }
    int32_t Choisir(const TDemandeSelection&) override { return 0; }
    bool SaisirEffectif(int32_t&) override { return false; }
    int32_t ConfirmerAvecCase(const std::string&, const std::string&, bool&) override { return 0; }
    void TrierSiColonneTriee(uint8_t, int32_t) override {}
    void Actualiser() override {}
    bool MontrerRessource(uint8_t, uint8_t, uint32_t, uint32_t&) override { return false; }
    void SelectionnerSeul(uint8_t, uint32_t) override {}
    void SelectionnerToutesLesLignes() override {}
    void AbandonnerSelectionsDesGrilles() override {}
    void AfficherMasqueCours() override {}
    void RestaurerSelectionCours() override {}
    bool EstRessourceCochee(uint8_t, uint32_t) override { return false; }
};

SelectionDeBanc& Selection()
{
    static SelectionDeBanc selection;
    return selection;
}

uint32_t PreparerEcole(int64_t rang)
{
    static int64_t preparee = -1;
    static uint32_t cours = 0;
    if (preparee != rang) {
        ecoles::PreparerBaseDeBanc();
        InfosBase().DateDebutAnnee = 47364;
        const auto ecole = ecoles::GenererEcole(ecoles::EcoleDeRang(rang), 2026);
        cours = static_cast<uint32_t>(ecole.Cours.size());
        // Every tenth teacher selected.
        Selection().Professeurs.clear();
        void* p = cadre::Handle(TableProfesseur);
        uint32_t i = 0;
        for (uint32_t n : cadre::NumerosDansIndex(p, 0))
            if (i++ % 10 == 0)
                Selection().Professeurs.push_back(n);
        CrochetsDeAffRessource().Selection = &Selection();
        preparee = rang;
    }
    return cours;
}

// The time per course record, which a linear command keeps flat from one school to the next.
void Compter(benchmark::State& state, uint32_t cours)
{
    state.counters["cours"] = cours;
    state.counters["par_cours"] =
        benchmark::Counter(cours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ToutExtraire(benchmark::State& state)
{
    Compter(state, PreparerEcole(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        FixerExtractionTousCours(false);
        state.ResumeTiming();
        ExtraireCoursSelonMode(0);
    }
}
BENCHMARK(ToutExtraire)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void CoursDeLaSelection(benchmark::State& state)
{
    Compter(state, PreparerEcole(state.range(0)));
    // From "Tout extraire", as the user usually starts: every course but the selection's is written once.
    for (auto _ : state) {
        state.PauseTiming();
        FixerExtractionTousCours(true);
        state.ResumeTiming();
        ExtraireCoursDesRessourcesSelectionnees(ModeExtraction::Extraire);
    }
}
BENCHMARK(CoursDeLaSelection)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
