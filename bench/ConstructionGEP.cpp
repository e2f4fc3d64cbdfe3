// The construction of a base from a GEP mirror of 100 and 800 services (one division of 25 classes each,
// teachers, subjects, rooms): every course made is measured once, not every course once per course made,
// so the time grows with the services, not with their square.
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Traces.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/TableCours.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

// Times ConstruireBaseDepuisGEP and keeps the preparation out of the measure. Each iteration
// selects a base, has RemplirMiroir recreate and fill the tables, sets ModeImportGEP and times the
// single construction call. With timing paused again, the courses are counted before the tables
// are destroyed. Records are reached through their table's cursor: Numero reads the number of the
// one that is current, so it must be called right after the record is made.
uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

void RemplirMiroir(int64_t services)
{
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    TypeInfosBase& x = InfosBase();
    x.SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 52);
    CreerModaliteGEP("S");
    const uint32_t modalite = Numero(TableModaliteGEP);
    // Teachers grow with the services, 13 for 100 and 101 for 800, while divisions and subjects
    // stay fixed. The added 1 keeps the modulo below from dividing by zero under 8 services.
    const int64_t divisions = 25, matieres = 20, professeurs = services / 8 + 1;
    for (int64_t i = 0; i < matieres; ++i) {
        InitialiserMatiereGEP();
        const std::string code = "M" + std::to_string(i);
        FixerMatiereGEPCourante(code, code, "MATIERE " + std::to_string(i), "");
        AjouterMatiereGEP();
    }
    for (int64_t i = 0; i < professeurs; ++i) {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(std::to_string(i + 1), "PROF" + std::to_string(i), "P");
        AjouterProfesseurGEPCourant();
    }
    for (int64_t i = 0; i < divisions; ++i) {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("D" + std::to_string(i));
        AjouterDivisionGEPCourante();
    }
    for (int64_t i = 0; i < 30; ++i)
        CreerSalleGEP("SALLE " + std::to_string(i));
    for (int64_t i = 0; i < services; ++i) {
        InitialiserServiceGEP();
        // The pointer is to the table's current record, so the fields are filled between
        // InitialiserServiceGEP and AjouterServiceGEP.
        TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
        const std::string matricule = "S" + std::to_string(i);
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), sizeof(TServiceGEP::Matricule), matricule);
        s.ModaliteGEP = modalite;
        // The links are written as record numbers from 1, which relies on the freshly recreated
        // tables numbering records in the order they were added. Service 25 of 100 gets subject 6,
        // teacher 13 and division 9.
        s.MatiereGEP = uint32_t(1 + i % matieres);
        s.ProfesseurGEP = uint32_t(1 + i % professeurs);
        // Three services in a row share a division: 0 to 2 go to division 1, 3 to 5 to division 2,
        // and 75 comes back to division 1.
        s.GroupeOuDivision = uint32_t(1 + (i / 3) % divisions);
        s.DureeEnseignee = 6;
        s.Etablissement = EtablissementCourant();
        AjouterServiceGEP();
    }
}

void ConstructionGEP(benchmark::State& state)
{
    // The library calls this function several times, for each size and while it settles the number
    // of iterations; the static runs the registration only once.
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)inscrites;
    uint32_t cours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The guard lives for one iteration and must outlast DetruireTables, which works on the
        // current base.
        BaseCouranteGuard garde(30);
        RemplirMiroir(state.range(0));
        ModeImportGEP = ModeGEP::Construction;
        state.ResumeTiming();
        ConstruireBaseDepuisGEP();
        state.PauseTiming();
        ModeImportGEP = 0;
        cours = NombreCours();
        DetruireTranslations();
        BaseCourante()->DetruireTables();
        state.ResumeTiming();
    }
    state.counters["cours"] = double(cours);
    state.SetComplexityN(state.range(0));
}
// Complexity() fits a growth curve to the times, using the number of services given to
// SetComplexityN.
BENCHMARK(ConstructionGEP)->Arg(100)->Arg(800)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
