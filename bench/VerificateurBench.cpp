// The coherence checker over every teacher, class and room of generated schools of 500, 1,000 and 2,000
// courses. VerifierEcole measures the frame alone (runs, cascades, failures filed and copied, progress):
// the zonal calculation is scripted and answers at once, one resource in six failing deep enough in its
// cascade to file several failures. VerifierEcoleZonal runs the real zonal calculation on frequency domains
// of its own, without the base. The courses are also written to the base: ConstruireRessources builds the
// checker's resources from it, VerifierModes runs modes 1, 2 and 3 on them and VerifierCoursEcole the place
// check of every course (mode 4). Each course teaches one of 8 subjects, and each class has three subject
// constraints (one course of subject 0 a day, subjects 1 and 2 two days apart, at most 4 places a half-day of
// subjects 3 and 4): VerifierModes runs the subject check (mode 5) too. VerifierToutesEtapes collects the
// failures of the five modes as the wizard's round does, ExpliquerEchecs puts every one into words.
#include "placement/solver/ContextePlacement.h"
#include "coherence/DomaineFrequence.h"
#include "coherence/Ressources.h"
#include "coherence/VerificateurAcces.h"
#include "coherence/WinCoherenceInterpretation.h"
#include "coherence/Zones.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include "CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// A school of n courses, drawn from a fixed seed: about one teacher for 20 courses, one class for 28 and
// one room for 25; each course goes to one teacher, one class and one room, a part of class one time in
// four, and is weekly or fortnightly.
struct Ecole {
    int32_t Slot = 0;
    // The courses of each resource record, by genre (0, 2, 4), with their weeks.
    std::map<uint32_t, std::vector<TVCoursNote>> Cours[5];
    std::map<uint32_t, std::vector<uint8_t>> Frequences[5];
    // The same courses as the zonal calculation sees them: 1 to 3 hours of 2 places.
    std::map<uint32_t, std::vector<TVCoursZonal>> Zonaux[5];
    // The course records written to the base.
    std::vector<uint32_t> Numeros;
};

const Ecole& LEcole(int32_t nombreCours)
{
    static std::map<int32_t, Ecole> ecoles;
    auto it = ecoles.find(nombreCours);
    if (it != ecoles.end())
        return it->second;
    // The bench's bases are not the main one: nothing opens their placement context but this.
    static bool inscrit = (InscrireUnitesDuNoyau(), OuvrirContextePlacement(), true);
    (void)inscrit;
    Ecole& e = ecoles[nombreCours];
    e.Slot = 3 + int32_t(ecoles.size());
    NumeroBaseCourante = e.Slot;
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    InitialiserInfosBase(e.Slot);
    // A year of 52 weeks, weeks A the odd ones.
    TypeInfosBase& infos = InfosBase(e.Slot);
    infos.SemainesAnnee = TypeDomaineHebdomadaire::Toutes();
    infos.SemainesQ1 = infos.SemainesQ2 = TypeDomaineHebdomadaire::Vide();
    for (int32_t w = 1; w <= 52; ++w)
        (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    std::mt19937 alea(20261215u + uint32_t(nombreCours));
    std::vector<uint32_t> profs, classes, salles;
    for (int32_t i = 0; i < nombreCours / 20; ++i) {
        CreerProfesseur("Professeur " + std::to_string(i), "P");
        profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
    }
    for (int32_t i = 0; i < nombreCours / 28; ++i) {
        CreerClasse("Classe " + std::to_string(i));
        classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
    }
    for (int32_t i = 0; i < nombreCours / 25; ++i) {
        CreerSalle("Salle " + std::to_string(i));
        salles.push_back(XiNumeroCourant(cadre::Handle(TableSalle)));
    }
    // The subjects come from a draw of their own, so that the other draws stay as they were.
    std::mt19937 aleaMatieres(7u + uint32_t(nombreCours));
    std::vector<uint32_t> matieres;
    for (int32_t i = 0; i < 8; ++i) {
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
        matieres.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
    }
    for (uint32_t classe : classes) {
        DefinirContrainteMatieresClasse(classe, matieres[0], matieres[0], true, true, 0, TypeContrainteMatiere::MemeJournee);
        DefinirContrainteMatieresClasse(classe, matieres[1], matieres[2], true, true, 0, TypeContrainteMatiere::DeuxJours);
        DefinirContrainteMatieresClasse(classe, matieres[3], matieres[4], true, true, 4, TypeContrainteMatiere::MaxHeuresDemiJour);
    }
    for (int32_t k = 1; k <= nombreCours; ++k) {
        const uint8_t frequence = alea() % 5 == 0 ? uint8_t(alea() % 2) : ClasseFrequence::ToutesSemaines;
        const TVCoursNote note{uint32_t(k), alea() % 4 == 0 ? uint32_t(1 + alea() % 200) : 0u};
        const uint32_t duree = 2 * (1 + alea() % 3);
        // The course record, weekly or fixed in one week of the fortnight.
        TCours modele{};
        InitialiserCours(modele);
        CreerCours(0, matieres[aleaMatieres() % matieres.size()], modele.Ponderation);
        TCours* c = TableCoursCourante();
        c->Duree = duree;
        c->Periode = frequence == ClasseFrequence::ToutesSemaines ? 2 : 3;
        c->ChoixSemaine = frequence == ClasseFrequence::ToutesSemaines ? 0 : uint8_t(frequence + 1);
        c->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        XiModifier(c);
        const uint32_t cours = XiNumeroCourant(c);
        e.Numeros.push_back(cours);
        for (auto [genre, liste] : {std::pair{0, &profs}, std::pair{2, &classes}, std::pair{4, &salles}}) {
            const uint32_t r = (*liste)[alea() % liste->size()];
            AjouterRessourceAuCours(cours, r, uint8_t(genre), TypeDomaineHebdomadaire::Toutes());
            e.Cours[genre][r].push_back(note);
            e.Frequences[genre][r].push_back(frequence);
            auto& zonaux = e.Zonaux[genre][r];
            zonaux.push_back({duree, 1, frequence, uint32_t(zonaux.size())});
        }
    }
    return e;
}

// The frequency domains of a scripted resource: the weekly courses, and the fortnight ones when there are.
// For the zonal calculation, one teacher in five has a day maximum of 6 places.
struct Domaine final : IDomaineFrequence {
    uint8_t Genre = 0;
    uint32_t Numero = 0;
    const std::vector<TVCoursNote>* Cours = nullptr;
    const std::vector<TVCoursZonal>* Zonaux = nullptr;
    uint8_t GenreRessource() const override { return Genre; }
    bool LireEcourtes(uint32_t&, uint32_t&) override { return false; }
    bool PlacePerdue(uint8_t, uint8_t, uint32_t) const override { return false; }
    void RemplirEchec(TVEchec& echec) override { echec.NoterCours(*Cours); }
    bool LireLimites(uint8_t famille, std::array<uint32_t, 3>& limites) override
    {
        limites.fill(SansLimite);
        if (famille != FamilleLimites::MaximaHoraires || Genre != GenreVerif::Professeur || Numero % 5 != 0)
            return false;
        limites[2] = 6;
        return true;
    }
    std::span<const TVCoursZonal> CoursZonaux(uint8_t) const override
    {
        return Zonaux ? std::span<const TVCoursZonal>(*Zonaux) : std::span<const TVCoursZonal>{};
    }
};

class Ressource final : public TVRessource {
public:
    Ressource(TVerificateur& v, uint8_t genre, uint32_t numero, const Ecole& ecole)
        : TVRessource(&v, genre, numero, 1), FEcole(ecole)
    {
    }
    bool Preparer() override
    {
        auto it = FEcole.Cours[GenreRessource].find(Numero);
        if (it == FEcole.Cours[GenreRessource].end())
            return false;
        FDomaine.Genre = GenreRessource;
        FDomaine.Numero = Numero;
        FDomaine.Cours = &it->second;
        FDomaine.Zonaux = &FEcole.Zonaux[GenreRessource].at(Numero);
        return true;
    }
    bool Tester() override
    {
        TVerificateur& v = Verificateur();
        v.ZonesCourantes().PreparerLimites(FDomaine);
        return v.VerifierCascade(FDomaine);
    }
    void Liberer() override {}

private:
    const Ecole& FEcole;
    Domaine FDomaine;
};

void VerifierEcole(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateurAcces acces(ecole.Slot);
    TVerificateur& v = *acces.Verificateur();
    v.FixerFabriqueRessources([&ecole](TVerificateur& ver, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
        return new Ressource(ver, genre, numero, ecole);
    });
    int32_t progressions = 0;
    acces.FixerRappels([&progressions](int32_t) { ++progressions; }, [] { return false; });
    // The zonal check answers at once: one resource in six fails under every set holding its weak
    // family (the resource unavailabilities for rooms, the worked half-days or the shortened days for the
    // others), which sends its cascade through several families.
    for (int32_t i = 0; i < v.ZonesPool.Nombre(); ++i)
        static_cast<TVZones*>(v.ZonesPool.Element(i))
            ->FixerVerification([&v](TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& appliques) {
                appliques = types;
                const TVRessource& r = *static_cast<const TVRessource*>(
                    v.ElementDuGenre(v.GenrePool, v.Position));
                const bool faible = r.Numero % 6 == 0;
                const int32_t famille = r.GenreRessource == GenreVerif::Salle ? DiagIndisponibiliteDureRessource
                                        : r.Numero % 12 == 0                ? DiagDemiJourneeTravaillee
                                                                            : DiagJoursEcourtesGarantis;
                if (!faible || !types.Contient(famille))
                    return true;
                auto* echec = new TVEchec(&v, types);
                domaine.RemplirEchec(*echec);
                return false;
            });

    size_t copies = 0;
    auto verifier = [&] {
        for (uint8_t genre : {GenreVerif::Professeur, GenreVerif::Classe, GenreVerif::Salle}) {
            TCollectionEchecs resultat;
            acces.CollecterRessources(genre, resultat);
            for (const auto& [nature, liste] : resultat)
                copies += liste.size();
        }
    };
    verifier();
    const size_t copiesParRun = copies;
    const uint64_t avant = FAllocations.load();
    uint64_t runs = 0;
    for (auto _ : state) {
        verifier();
        ++runs;
    }
    benchmark::DoNotOptimize(progressions);
    state.counters["ressources"] = double(ecole.Cours[0].size() + ecole.Cours[2].size() + ecole.Cours[4].size());
    state.counters["echecs copies"] = double(copiesParRun);
    state.counters["allocations/run"] = double(FAllocations.load() - avant) / double(runs ? runs : 1);
}
BENCHMARK(VerifierEcole)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Every teacher, class and room through its cascade with the real zonal calculation (run mode 1).
void VerifierEcoleZonal(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateurAcces acces(ecole.Slot);
    TVerificateur& v = *acces.Verificateur();
    v.FixerFabriqueRessources([&ecole](TVerificateur& ver, uint8_t genre, uint8_t, uint32_t numero) -> TVRessource* {
        return new Ressource(ver, genre, numero, ecole);
    });
    acces.FixerRappels([](int32_t) {}, [] { return false; });
    std::array<size_t, 5> echecs{};
    auto verifier = [&] {
        for (uint8_t genre : {GenreVerif::Professeur, GenreVerif::Classe, GenreVerif::Salle}) {
            TCollectionEchecs resultat;
            acces.CollecterRessources(genre, resultat);
            size_t n = 0;
            for (const auto& [nature, liste] : resultat)
                n += liste.size();
            echecs[genre] = n;
        }
    };
    verifier();
    const auto premiers = echecs;
    const uint64_t avant = FAllocations.load();
    uint64_t runs = 0;
    for (auto _ : state) {
        verifier();
        ++runs;
        if (echecs != premiers)
            state.SkipWithError("les échecs changent d'un passage à l'autre");
    }
    const double ressources = double(ecole.Cours[0].size() + ecole.Cours[2].size() + ecole.Cours[4].size());
    state.counters["ressources"] = ressources;
    state.counters["echecs prof"] = double(premiers[GenreVerif::Professeur]);
    state.counters["echecs classe"] = double(premiers[GenreVerif::Classe]);
    state.counters["echecs salle"] = double(premiers[GenreVerif::Salle]);
    state.counters["us/ressource"] =
        benchmark::Counter(ressources, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["allocations/run"] = double(FAllocations.load() - avant) / double(runs ? runs : 1);
}
BENCHMARK(VerifierEcoleZonal)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Counts the failures of a collecting run.
struct Compteur final : ICollecteurEchecs {
    size_t Nombre = 0;
    void ClasserDernierEchec() override { ++Nombre; }
};

// Builds (Preparer) and frees every teacher, class and room of the base, as a run of mode 1 does before
// it tests.
void ConstruireRessources(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateur v(ecole.Slot);
    size_t ressources = 0, cours = 0;
    auto construire = [&] {
        ressources = cours = 0;
        for (uint8_t genre : {GenreVerif::Professeur, GenreVerif::Classe, GenreVerif::Salle}) {
            v.PreparerRessources(ModeVerification::Ressources, genre, std::nullopt);
            TVListe* pool = v.ListeDuGenre(genre == 0 ? GenreElement::Professeur : genre == 2 ? GenreElement::Classe : GenreElement::Salle);
            for (TVElementDe* e : pool->Elements) {
                auto* r = static_cast<TVRessourceXi*>(e);
                if (r->Preparer()) {
                    ++ressources;
                    cours += size_t(r->CoursPool.Nombre());
                }
                r->Liberer();
            }
            v.Reinitialiser();
        }
    };
    construire();
    for (auto _ : state)
        construire();
    state.counters["ressources"] = double(ressources);
    state.counters["cours des ressources"] = double(cours);
    state.counters["us/ressource"] =
        benchmark::Counter(double(ressources), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}
BENCHMARK(ConstruireRessources)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Modes 1 (every teacher, class and room), 2 (teachers with their services) and 3 (classes with their
// team) on the resources built from the base, with the real zonal calculation.
void VerifierModes(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    const uint8_t mode = uint8_t(state.range(1));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateur v(ecole.Slot);
    Compteur compteur;
    auto verifier = [&] {
        compteur.Nombre = 0;
        if (mode == ModeVerification::Ressources)
            for (uint8_t genre : {GenreVerif::Professeur, GenreVerif::Classe, GenreVerif::Salle})
                v.VerifierRessources(genre, mode, &compteur, std::nullopt);
        else
            v.VerifierRessources(mode == ModeVerification::ProfesseursAvecServices ? GenreVerif::Professeur : GenreVerif::Classe,
                                 mode, &compteur, std::nullopt);
    };
    verifier();
    const size_t premiers = compteur.Nombre;
    const uint64_t avant = FAllocations.load();
    uint64_t runs = 0;
    for (auto _ : state) {
        verifier();
        ++runs;
        if (compteur.Nombre != premiers)
            state.SkipWithError("les échecs changent d'un passage à l'autre");
    }
    const double ressources = mode == ModeVerification::Ressources
                                  ? double(ecole.Cours[0].size() + ecole.Cours[2].size() + ecole.Cours[4].size())
                                  : double(ecole.Cours[mode == ModeVerification::ProfesseursAvecServices ? 0 : 2].size());
    state.counters["ressources"] = ressources;
    state.counters["echecs"] = double(premiers);
    state.counters["us/ressource"] =
        benchmark::Counter(ressources, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["allocations/ressource"] = double(FAllocations.load() - avant) / double(runs ? runs : 1) / ressources;
}
BENCHMARK(VerifierModes)
    ->ArgsProduct({{500, 1000, 2000}, {ModeVerification::Ressources, ModeVerification::ProfesseursAvecServices,
                                       ModeVerification::ClassesAvecEquipe, ModeVerification::ClassesParMatiere}})
    ->Unit(benchmark::kMillisecond);

// The place check of every course (mode 4).
void VerifierCoursEcole(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateur v(ecole.Slot);
    Compteur compteur;
    v.VerifierCours(std::nullopt, &compteur);
    const size_t premiers = compteur.Nombre;
    const uint64_t avant = FAllocations.load();
    uint64_t runs = 0;
    for (auto _ : state) {
        compteur.Nombre = 0;
        v.VerifierCours(std::nullopt, &compteur);
        ++runs;
    }
    const double cours = double(ecole.Numeros.size());
    state.counters["cours"] = cours;
    state.counters["echecs"] = double(premiers);
    state.counters["us/cours"] =
        benchmark::Counter(cours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    state.counters["allocations/cours"] = double(FAllocations.load() - avant) / double(runs ? runs : 1) / cours;
}
BENCHMARK(VerifierCoursEcole)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The five modes as the wizard's round collects them, through the access object: every teacher, class and
// room (mode 1), the services (2), the teams (3), the courses (4), the classes' subjects (5).
size_t CollecterToutes(TVerificateurAcces& acces, std::vector<std::unique_ptr<TVerificateurEchecAcces>>* copies,
                       std::array<size_t, 6>& parMode)
{
    parMode.fill(0);
    size_t n = 0;
    auto garder = [&](uint8_t mode, TCollectionEchecs& c) {
        for (auto& [nature, liste] : c)
            for (auto& e : liste) {
                ++parMode[mode];
                ++n;
                if (copies)
                    copies->push_back(std::move(e));
            }
    };
    TCollectionEchecs c;
    for (uint8_t genre : {GenreVerif::Professeur, GenreVerif::Classe, GenreVerif::Salle}) {
        acces.CollecterRessources(genre, c);
        garder(ModeVerification::Ressources, c);
    }
    acces.CollecterServices(c);
    garder(ModeVerification::ProfesseursAvecServices, c);
    // The teams: the access object has no collecting run of them (the round's sub-step finds nothing), the
    // verifier counts them.
    Compteur equipes;
    acces.Verificateur()->VerifierRessources(GenreVerif::Classe, ModeVerification::ClassesAvecEquipe, &equipes, std::nullopt);
    parMode[ModeVerification::ClassesAvecEquipe] = equipes.Nombre;
    n += equipes.Nombre;
    acces.CollecterCours(c);
    garder(ModeVerification::Cours, c);
    acces.CollecterMatieres(c);
    garder(ModeVerification::ClassesParMatiere, c);
    return n;
}

void VerifierToutesEtapes(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateurAcces acces(ecole.Slot);
    acces.FixerRappels([](int32_t) {}, [] { return false; });
    std::array<size_t, 6> parMode{};
    const size_t premiers = CollecterToutes(acces, nullptr, parMode);
    for (auto _ : state)
        if (CollecterToutes(acces, nullptr, parMode) != premiers)
            state.SkipWithError("les échecs changent d'un passage à l'autre");
    state.counters["echecs"] = double(premiers);
    for (uint8_t m = 1; m <= 5; ++m)
        state.counters["echecs mode " + std::to_string(m)] = double(parMode[m]);
}
BENCHMARK(VerifierToutesEtapes)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Every failure found by the five modes put into words: sentence, statement, detail, suggestions,
// identifier and comparable kinds.
void ExpliquerEchecs(benchmark::State& state)
{
    const Ecole& ecole = LEcole(int32_t(state.range(0)));
    BaseCouranteGuard base(ecole.Slot);
    TVerificateurAcces acces(ecole.Slot);
    acces.FixerRappels([](int32_t) {}, [] { return false; });
    std::vector<std::unique_ptr<TVerificateurEchecAcces>> copies;
    std::array<size_t, 6> parMode{};
    CollecterToutes(acces, &copies, parMode);
    std::vector<std::unique_ptr<TInterpretationEchec>> explications;
    for (auto& c : copies)
        if (auto e = CreerInterpretation(std::move(c)))
            explications.push_back(std::move(e));
    std::vector<std::string> lignes;
    size_t octets = 0;
    for (auto _ : state) {
        octets = 0;
        for (const auto& e : explications) {
            octets += e->TexteProbleme().size() + e->TexteEnonce().size() + e->TexteDetail().size();
            e->Suggestions(lignes);
            octets += lignes.size();
            benchmark::DoNotOptimize(e->Identifiant());
            benchmark::DoNotOptimize(e->GenresComparables());
        }
    }
    state.counters["echecs expliques"] = double(explications.size());
    state.counters["us/echec"] = benchmark::Counter(double(explications.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                                                    benchmark::Counter::kIs1000);
    benchmark::DoNotOptimize(octets);
}
BENCHMARK(ExpliquerEchecs)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
