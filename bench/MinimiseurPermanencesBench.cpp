// The study-hall minimiser's run on the generated schools (a collège of about 500 courses, lycées of about
// 1,000 and 2,000; seed 2026), every course at its place of the hidden timetable, in the period and
// extracted: the minimiser of the window as it opens (classes, places without course, day starts and ends)
// runs once in standard mode with its default threshold, the optimiser by levels moving what it finds
// better. A run longer than the bench's budget (second argument, seconds, or VOK_BANC_BUDGET) is stopped
// through its progress interface, as the window's stop button would. Reported: passes, courses tried,
// improvements, the maximum and the ranges at it before and after, the mean, the time of the run and per
// pass, the allocations of each pass, and the allocations per course tried over the run, once warm (the
// passes after the first, without the run's closing statistics) and in the passes at a level already run.
// With VOK_BANC_PILES naming a file, the call stack of every allocation from the second pass is written
// there, a line each, every frame a file and an offset in it (`addr2line -f -i -e` that file).
// The subject constraints' answers kept for the run and those computed are counted; with VOK_BANC_VERIFIER
// set, each kept answer is computed again and compared (`matieres_differentes`); so are the study-hall
// judging's kept availability flags and the ranges its day condition spared examinations of
// (`dispos_differentes`, `plages_differentes`), its statistics made from the changed places' ranges
// (`statistiques_differentes`) and the changed courses found from the course table's last changes
// (`cours_changes_differents`). The related courses the evaluations at one place leave out
// are counted; with VOK_BANC_VERIFIER, each such evaluation is made again without its shortcuts and the two
// tables compared (`place_unique_differentes`), and each one-place evaluation that cleared only its rows
// with the same evaluation on a table cleared in full (`lignes_differentes`); so are the tables each
// evaluation held with the frame's lookups (`tables_differentes`), and the placing routine's overlap checks
// answered from the cousins' walk kept for the course with a full analysis (`cousins_differents`). The days
// whose weeks the cumulative kinds grouped in one walk are counted; with VOK_BANC_VERIFIER, each such day is
// grouped again week by week with the course's offsets read again (`cumuls_differents`, `occupes_differents`),
// and each walk of a resource's courses in place follows the walk by the records (`parcours_differents`).
#include "datafile/Xi.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/optimiser/MinimiseurPermanences.h"
#include "placement/optimiser/OptimiseurNiveaux.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/ContraintesMatieres.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/WinCousi.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {

void PoserDansLaPeriode(const ecoles::TEcoleGeneree& ecole)
{
    ecoles::PoserEmploiDuTempsCache(ecole);
    TCours* t = TableCoursCourante();
    for (const ecoles::TCoursCache& k : ecole.Cours) {
        XiLireArticle(t, k.Cours);
        t->DansDomaine = 1;
        t->EstExtrait = 1;
        XiModifier(t);
    }
}

// The window's progress: a stop once the budget is spent, or once VOK_BANC_PASSES passes are done (the
// same work for two builds whatever the machine's load, e.g. under callgrind).
struct Suivi : ISuiviMinimisation {
    std::chrono::steady_clock::time_point Fin;
    size_t PassesVoulues = 0;
    bool Arrete = false;
    bool ArretDemande() override
    {
        if (!Arrete && (std::chrono::steady_clock::now() >= Fin ||
                        (PassesVoulues > 0 && ContextePlacement().Optimiseur.Passes.size() >= PassesVoulues)))
            Arrete = true;
        return Arrete;
    }
    // The allocation count at each pass's start, room kept beforehand.
    std::vector<uint64_t> DebutsPasses = std::vector<uint64_t>(64);
    size_t Passes = 0;
    int32_t Derniere = 0;
    uint64_t DernierRapport = 0; // the last pass's last report, before the run's closing statistics
    int FichierPiles = -1;
    void Progression(int32_t, int32_t passe) override
    {
        if (passe != 0)
            DernierRapport = FAllocations.load();
        if (passe != 0 && passe != Derniere && Passes < DebutsPasses.size()) {
            Derniere = passe;
            DebutsPasses[Passes++] = FAllocations.load();
            // From the second pass, the call stacks of the allocations go to the file VOK_BANC_PILES names.
            if (Passes == 2 && FichierPiles >= 0)
                FPiles.store(FichierPiles);
            if (FPiles.load() >= 0) {
                char ligne[32];
                const int n = std::snprintf(ligne, sizeof ligne, "# passe %zu\n", Passes);
                [[maybe_unused]] const ssize_t ecrits = write(FichierPiles, ligne, size_t(n));
            }
        }
    }
};

// The passes of the 906-course school as the optimiser keeps them (level, courses tried, moves kept): a
// faster search must keep the same moves.
struct PasseDeReference {
    uint32_t Niveau, Essayes, Ameliorations;
};
constexpr PasseDeReference PassesDeReference[] = {{1, 310, 142}, {1, 192, 38}, {1, 219, 14}, {2, 141, 22}, {3, 363, 36}};

// The budget of a run: the argument, or VOK_BANC_BUDGET seconds (to compare the first passes of two builds).
int64_t Budget(int64_t argument)
{
    const char* texte = std::getenv("VOK_BANC_BUDGET");
    const long secondes = texte ? std::strtol(texte, nullptr, 10) : 0;
    return secondes > 0 ? secondes : argument;
}

void MinimisationStandard(benchmark::State& state)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(state.range(0), +[] { InitialiserResolution(ContextePlacement()); });
    for (auto _ : state) {
        state.PauseTiming();
        PoserDansLaPeriode(ecole);
        auto m = CreerMinimiseur(ContextePlacement(), InfosBase().SemainesAnnee, false);
        m->Calculer(true, false);
        const uint32_t maximumAvant = m->Maximum(), auMaximumAvant = m->NombreAuMaximum();
        const double moyenneAvant = m->Moyenne();
        ContextePlacement().Niveaux.get()->ToutReinitialiser();
        Suivi suivi;
        suivi.Fin = std::chrono::steady_clock::now() + std::chrono::seconds(Budget(state.range(1)));
        if (const char* passes = std::getenv("VOK_BANC_PASSES"))
            suivi.PassesVoulues = size_t(std::max(std::strtol(passes, nullptr, 10), 0L));
        if (const char* piles = std::getenv("VOK_BANC_PILES"))
            suivi.FichierPiles = open(piles, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Every checking switch starts the run cleared, on when VOK_BANC_VERIFIER is set.
        const bool verifier = std::getenv("VOK_BANC_VERIFIER") != nullptr;
        auto armer = [verifier](auto& v) -> auto& {
            v = {};
            v.Active = verifier;
            return v;
        };
        TVerificationsPlacement& verifications = ContextePlacement().Verifications;
        ArmerVerifications(verifications, verifier);
        TVerificationCousinsGardes& cousins = armer(VerificationCousinsGardes());
        TVerificationParcoursEnPlace& enPlace = armer(VerificationParcoursEnPlace());
        const uint64_t allocations = FAllocations.load();
        state.ResumeTiming();
        m->MinimiserAvance(0, &suivi, false, false);
        state.PauseTiming();
        FPiles.store(-1);
        if (suivi.FichierPiles >= 0)
            close(suivi.FichierPiles);
        const uint64_t faites = FAllocations.load() - allocations;
        m->Calculer(false, false);
        const TEtatOptimiseur& etat = ContextePlacement().Optimiseur;
        uint32_t essayes = 0, ameliorations = 0;
        double passeMax = 0;
        uint64_t allocationsChaudes = 0, essayesChauds = 0;
        // The passes at a level an earlier pass ran: no height of the search nor size of its tables met
        // first there, so what they allocate is per course tried.
        uint64_t allocationsConnues = 0, essayesConnus = 0;
        std::vector<uint32_t> niveauxVus;
        for (size_t i = 0; i < etat.Passes.size(); ++i) {
            const TBilanPasse& p = etat.Passes[i];
            const uint64_t finPasse = i + 1 < suivi.Passes ? suivi.DebutsPasses[i + 1] : suivi.DernierRapport;
            const uint64_t allocationsPasse = i < suivi.Passes ? finPasse - suivi.DebutsPasses[i] : 0;
            if (i > 0) {
                allocationsChaudes += allocationsPasse;
                essayesChauds += p.CoursEssayes;
            }
            if (std::find(niveauxVus.begin(), niveauxVus.end(), p.Niveau) != niveauxVus.end()) {
                allocationsConnues += allocationsPasse;
                essayesConnus += p.CoursEssayes;
            } else {
                niveauxVus.push_back(p.Niveau);
            }
            essayes += p.CoursEssayes;
            ameliorations += p.Ameliorations;
            passeMax = std::max(passeMax, p.Secondes);
            std::fprintf(stderr,
                         "passe niveau %u : %u essayés, %u améliorés, %.2f s (%.2f s de processeur), %llu allocations\n",
                         p.Niveau, p.CoursEssayes, p.Ameliorations, p.Secondes, p.SecondesProcesseur,
                         static_cast<unsigned long long>(allocationsPasse));
        }
        // Every pass finished and not cut by the budget is compared with the reference.
        if (state.range(0) == 1) {
            size_t comparees = 0, differentes = 0;
            const bool derniereCoupee = suivi.Arrete && !(suivi.PassesVoulues > 0 && etat.Passes.size() >= suivi.PassesVoulues);
            for (size_t i = 0; i < etat.Passes.size() && i < std::size(PassesDeReference); ++i) {
                if (i + 1 == etat.Passes.size() && derniereCoupee)
                    break;
                const TBilanPasse& p = etat.Passes[i];
                const PasseDeReference& r = PassesDeReference[i];
                ++comparees;
                if (p.Niveau != r.Niveau || p.CoursEssayes != r.Essayes || p.Ameliorations != r.Ameliorations) {
                    ++differentes;
                    std::fprintf(stderr, "passe %zu différente de la référence (niveau %u, %u essayés, %u améliorés)\n",
                                 i + 1, r.Niveau, r.Essayes, r.Ameliorations);
                }
            }
            state.counters["passes_comparees"] = double(comparees);
            state.counters["passes_differentes"] = double(differentes);
        }
        state.counters["passes"] = double(etat.Passes.size());
        state.counters["niveau_final"] = etat.Passes.empty() ? 0 : double(etat.Passes.back().Niveau);
        state.counters["arret"] = suivi.Arrete;
        state.counters["candidats"] = double(m->NombreCoursATraiter());
        state.counters["essayes"] = double(essayes);
        state.counters["ameliorations"] = double(ameliorations);
        state.counters["max_avant"] = maximumAvant;
        state.counters["au_max_avant"] = auMaximumAvant;
        state.counters["max_apres"] = m->Maximum();
        state.counters["au_max_apres"] = m->NombreAuMaximum();
        state.counters["moyenne_avant"] = moyenneAvant;
        state.counters["moyenne_apres"] = m->Moyenne();
        state.counters["passe_max_s"] = passeMax;
        state.counters["allocations/essai"] = essayes ? double(faites) / essayes : 0;
        // Once warm: the passes after the first.
        state.counters["allocations/essai_chaud"] = essayesChauds ? double(allocationsChaudes) / essayesChauds : 0;
        state.counters["allocations/essai_niveau_connu"] = essayesConnus ? double(allocationsConnues) / essayesConnus : 0;
        state.counters["matieres_gardees"] = double(verifications.MatieresGardees.Gardees);
        state.counters["matieres_calculees"] = double(verifications.MatieresGardees.Calculees);
        state.counters["feeds_repris"] = double(verifications.FeedsRepris.Repris);
        if (verifications.FeedsRepris.Active) {
            state.counters["feeds_verifies"] = double(verifications.FeedsRepris.Verifies);
            state.counters["feeds_differents"] = double(verifications.FeedsRepris.Differents);
        }
        state.counters["cousins_repris"] = double(cousins.Reprises);
        if (cousins.Active) {
            state.counters["cousins_verifies"] = double(cousins.Verifiees);
            state.counters["cousins_differents"] = double(cousins.Differentes);
        }
        state.counters["lignes_restreintes"] = double(verifications.LignesEffacees.Restreintes);
        if (verifications.LignesEffacees.Active) {
            state.counters["lignes_verifiees"] = double(verifications.LignesEffacees.Verifiees);
            state.counters["lignes_differentes"] = double(verifications.LignesEffacees.Differentes);
        }
        if (verifications.MatieresGardees.Active) {
            state.counters["matieres_verifiees"] = double(verifications.MatieresGardees.Verifiees);
            state.counters["matieres_differentes"] = double(verifications.MatieresGardees.Differentes);
            state.counters["tables_verifiees"] = double(verifications.TablesTenues.Verifiees);
            state.counters["tables_differentes"] = double(verifications.TablesTenues.Differentes);
        }
        state.counters["place_unique_laisses"] = double(verifications.PlaceUnique.CoursLaissesHorsDuJour);
        if (verifications.PlaceUnique.Active) {
            state.counters["place_unique_verifiees"] = double(verifications.PlaceUnique.Verifiees);
            state.counters["place_unique_differentes"] = double(verifications.PlaceUnique.Differentes);
        }
        verifications.PlaceUnique = {};
        state.counters["dispos_gardees"] = double(verifications.Permanences.DisponibilitesGardees);
        state.counters["dispos_lues"] = double(verifications.Permanences.DisponibilitesLues);
        state.counters["classes_epargnees"] = double(verifications.Permanences.ClassesEpargnees);
        state.counters["classes_reexaminees"] = double(verifications.Permanences.ClassesReexaminees);
        state.counters["statistiques_partielles"] = double(verifications.Permanences.StatistiquesPartielles);
        if (verifications.Permanences.Active) {
            state.counters["statistiques_verifiees"] = double(verifications.Permanences.StatistiquesVerifiees);
            state.counters["statistiques_differentes"] = double(verifications.Permanences.StatistiquesDifferentes);
            state.counters["cours_changes_verifies"] = double(verifications.Permanences.CoursChangesVerifies);
            state.counters["cours_changes_differents"] = double(verifications.Permanences.CoursChangesDifferents);
            state.counters["dispos_verifiees"] = double(verifications.Permanences.DisponibilitesVerifiees);
            state.counters["dispos_differentes"] = double(verifications.Permanences.DisponibilitesDifferentes);
            state.counters["plages_verifiees"] = double(verifications.Permanences.PlagesVerifiees);
            state.counters["plages_differentes"] = double(verifications.Permanences.PlagesDifferentes);
        }
        state.counters["cumuls_groupes"] = double(verifications.Cumuls.JoursGroupes);
        if (verifications.Cumuls.Active) {
            state.counters["cumuls_verifies"] = double(verifications.Cumuls.Verifies);
            state.counters["cumuls_differents"] = double(verifications.Cumuls.Differents);
            state.counters["occupes_verifies"] = double(verifications.Cumuls.OccupesVerifies);
            state.counters["occupes_differents"] = double(verifications.Cumuls.OccupesDifferents);
        }
        verifications.Cumuls = {};
        state.counters["parcours_en_place"] = double(enPlace.Parcours);
        if (enPlace.Active) {
            state.counters["parcours_verifies"] = double(enPlace.Verifies);
            state.counters["parcours_differents"] = double(enPlace.Differents);
        }
        enPlace = {};
        verifications.TablesTenues = {};
        cousins = {};
        verifications.MatieresGardees = {};
        verifications.Permanences = {};
        verifications.LignesEffacees = {};
        m.reset();
        ecoles::RetirerTousLesCours(ecole);
        state.ResumeTiming();
    }
}
BENCHMARK(MinimisationStandard)
    ->Args({0, 120})
    ->Args({1, 120})
    ->Args({2, 120})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
