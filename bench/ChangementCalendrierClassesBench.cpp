// The calendar change of 20 classes of a generated school (the collège's 20, every second class of the
// 39-class lycée, every fourth of the 81-class one) from their calendar of the year to one of two semesters,
// which every course of the schools can take: the closure of the 20 classes (groups of the level's options,
// shared courses, and alignments between the classes of the same letter of two successive levels standing
// for the forecast's), then the command's body with its one question answered yes by a recording message
// routine. The closure is walked per selected class over relations read once a command: its time per class
// reached stays flat from the collège to the large lycée, and grows with the selection only as the classes
// each selected class reaches.
#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "lists/ChangementCalendrierClasses.h"
#include "lists/WinAffClasse.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct TBancCalendrier {
    std::vector<uint32_t> Selection;     // the 20 classes
    std::vector<uint32_t> Codes;         // their codes, as the class list hands them
    std::map<uint32_t, std::vector<uint32_t>> Alignees;
    uint32_t Annee = 0, Semestres = 0;
};

TBancCalendrier Banc;
int64_t RangPrepare = -1;

bool AvecAlignements = false;

// The school's classes in name order: the level is the name's first characters, the letter its last.
const TBancCalendrier& Preparer(int64_t rang)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(rang);
    if (RangPrepare == rang)
        return Banc;
    Banc = {};
    // The bench base holds no calendar: the year's, on which every class starts, then the semesters.
    if (!CreerCalendrier("Année", ModeleDeCalendrier::Personnalise, NombreCalendriers() + 1))
        return Banc;
    Banc.Annee = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerPeriode("Année", TypeDomaineHebdomadaire::DeA(1, 52), Banc.Annee);
    if (!CreerCalendrier("Semestres", ModeleDeCalendrier::Personnalise, NombreCalendriers() + 1))
        return Banc;
    Banc.Semestres = XiNumeroCourant(cadre::Handle(TableCalendrier));
    CreerPeriode("S1", TypeDomaineHebdomadaire::DeA(1, 26), Banc.Semestres);
    CreerPeriode("S2", TypeDomaineHebdomadaire::DeA(27, 52), Banc.Semestres);
    TListeCardinaux toutes{};
    InitialiserListeCardinaux(toutes);
    for (uint32_t c : ecole.Classes)
        AjouterDansListeTrieeSansDoublon(c, toutes);
    ModifierCalendrierClassesDuTableau(toutes, Banc.Annee);
    LibererListeCardinaux(toutes);
    std::vector<std::pair<std::string, uint32_t>> noms;
    for (uint32_t c : ecole.Classes)
        noms.emplace_back(NomClasse(c), c);
    std::sort(noms.begin(), noms.end());
    for (size_t k = 0; k < std::min<size_t>(20, noms.size()); ++k) {
        const uint32_t c = noms[k * noms.size() / std::min<size_t>(20, noms.size())].second;
        Banc.Selection.push_back(c);
        Banc.Codes.push_back(CodeClasse(c, 0));
    }
    // Same letter, successive levels: 6A with 5A, 5A with 4A...
    std::map<std::string, std::vector<uint32_t>> parLettre;
    for (const auto& [nom, c] : noms)
        parLettre[nom.substr(1)].push_back(c);
    for (const auto& [lettre, classes] : parLettre)
        for (size_t i = 1; i < classes.size(); ++i) {
            Banc.Alignees[classes[i - 1]].push_back(classes[i]);
            Banc.Alignees[classes[i]].push_back(classes[i - 1]);
        }
    // The forecast's alignment table is not built: these stand for it, read only when the case asks.
    CrochetsDuChangementCalendrierClasses().ClassesAlignees = [](uint32_t classe,
                                                                 const std::function<void(uint32_t)>& visiter) {
        if (!AvecAlignements)
            return;
        if (const auto it = Banc.Alignees.find(classe); it != Banc.Alignees.end())
            for (uint32_t x : it->second)
                visiter(x);
    };
    CrochetsDuChangementCalendrierClasses().SupprimerAlignementsCommuns = [](uint32_t, uint32_t) {};
    RangPrepare = rang;
    return Banc;
}

// Arguments: the school's rank, then 1 with the alignments.
void FermetureDeVingtClasses(benchmark::State& state)
{
    const TBancCalendrier& banc = Preparer(state.range(0));
    AvecAlignements = state.range(1) != 0;
    size_t atteintes = 0, impossibles = 0;
    uint32_t lectures = 0;
    for (auto _ : state) {
        TRelationsCalendrierClasses relations;
        atteintes = impossibles = 0;
        for (uint32_t c : banc.Selection) {
            RapportCalendrier r;
            AnalyserChangementCalendrier(banc.Semestres, c, r, relations);
            atteintes += 1 + r.Liees.size() + r.AligneesSuivantes.size();
            impossibles += r.Possible ? 0 : 1;
        }
        lectures = relations.Lectures();
        benchmark::DoNotOptimize(atteintes);
    }
    state.counters["classes"] = double(banc.Selection.size());
    state.counters["atteintes"] = double(atteintes);
    state.counters["refusees"] = double(impossibles);
    state.counters["lectures"] = double(lectures);
    // Time per relation list read, and per class reached: the first flat when each class's relations cost
    // what they hold, the second falling as more selected classes share one closure.
    state.counters["par_lecture"] =
        benchmark::Counter(double(lectures), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["par_atteinte"] =
        benchmark::Counter(double(atteintes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AvecAlignements = false;
}
BENCHMARK(FermetureDeVingtClasses)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The command's body: the closure, its one question (answered yes), the calendars written, back and forth
// between the semesters and the year so that every iteration changes the 20 classes and their closure.
void ChangerVingtClasses(benchmark::State& state)
{
    const TBancCalendrier& banc = Preparer(state.range(0));
    AvecAlignements = state.range(1) != 0;
    uint32_t messages = 0;
    TInstallationCrochet reponse(CrochetsDuMessage().AfficherMessage,
                                 TCrochetAfficherMessage([&messages](bool, const std::string&, const std::string&, uint8_t,
                                                                     uint8_t, PanneauMessage, int32_t, int32_t, int32_t,
                                                                     bool) {
                                     ++messages;
                                     return ResultatMessage::Oui;
                                 }));
    bool versSemestres = true;
    for (auto _ : state) {
        ChangerCalendrierClassesSelectionnees(versSemestres ? banc.Semestres : banc.Annee, banc.Codes);
        versSemestres = !versSemestres;
    }
    if (!versSemestres)
        ChangerCalendrierClassesSelectionnees(banc.Annee, banc.Codes);
    uint32_t surSemestres = 0;
    for (uint32_t c : ecoles::EcoleDeBanc(state.range(0)).Classes)
        surSemestres += CalendrierRessource(GenreRessource::Classe, c) == banc.Semestres ? 1 : 0;
    state.counters["messages"] = double(messages) / double(state.iterations() + (versSemestres ? 0 : 1));
    // Every class back on the year's calendar once the runs end (0 unless a change was lost).
    state.counters["restees"] = double(surSemestres);
    AvecAlignements = false;
}
BENCHMARK(ChangerVingtClasses)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
