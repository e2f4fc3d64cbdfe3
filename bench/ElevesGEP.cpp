// The student run of a GEP import (new students): 2,000 GEP students in 80 divisions, each with a pair of its
// 3,000 guardians, made into base students, guardians and pairs. The guardians are sought through a map built
// once, so the run grows with the guardians, not with their square: the whole run stays under a second.
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/base/Traces.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Eleves.h"
#include "model/records/Responsables.h"
#include "model/records/WinDivisionGEP.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

uint32_t Numero(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

void Poser(void* a, size_t membre, size_t largeur, const std::string& texte)
{
    cadre::PoserTexte(a, uint16_t(membre), uint16_t(largeur), texte);
}

void RemplirMiroir(int64_t eleves, int64_t responsables)
{
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 52);
    InfosBase().GestionEleves = true;
    std::vector<uint32_t> divisions;
    for (int64_t i = 0; i < 80; ++i) {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("D" + std::to_string(i));
        AjouterDivisionGEPCourante();
        divisions.push_back(Numero(TableDivisionGEP));
    }
    std::vector<uint32_t> gardiens;
    for (int64_t i = 0; i < responsables; ++i) {
        InitialiserResponsableGEP();
        auto* r = cadre::Article<TResponsableGEP>(TableResponsableGEP);
        Poser(r, offsetof(TResponsableGEP, Nom), sizeof r->Nom, "PARENT" + std::to_string(i));
        Poser(r, offsetof(TResponsableGEP, Prenoms), sizeof r->Prenoms, "Léa");
        Poser(r, offsetof(TResponsableGEP, Adresse1), sizeof r->Adresse1, std::to_string(i) + " rue des Écoles");
        Poser(r, offsetof(TResponsableGEP, Ville), sizeof r->Ville, "VILLE" + std::to_string(i % 20));
        Poser(r, offsetof(TResponsableGEP, Telephone), sizeof r->Telephone, "0102");
        AjouterResponsableGEPCourant();
        gardiens.push_back(Numero(TableResponsableGEP));
    }
    for (int64_t i = 0; i < eleves; ++i) {
        InitialiserResponsablesEleveGEP();
        auto* p = cadre::Article<TResponsablesEleveGEP>(TableResponsablesEleveGEP);
        p->NumeroEREGEP = uint32_t(i + 1);
        p->ResponsableGEP1 = gardiens[size_t(i % responsables)];
        p->ResponsableGEP2 = gardiens[size_t((i + eleves) % responsables)];
        AccesResponsablesEleveGEP::Ajouter();
        const uint32_t paire = Numero(TableResponsablesEleveGEP);
        InitialiserEleveGEP();
        auto* e = cadre::Article<TEleveGEP>(TableEleveGEP);
        Poser(e, offsetof(TEleveGEP, Nom), sizeof e->Nom, "ELEVE" + std::to_string(i));
        Poser(e, offsetof(TEleveGEP, Prenom), sizeof e->Prenom, "Prénom");
        Poser(e, offsetof(TEleveGEP, NumeroNational), sizeof e->NumeroNational, std::to_string(100000 + i) + "A");
        e->Date = 38000 + double(i % 365);
        e->DivisionGEP = divisions[size_t(i % 80)];
        e->ResponsablesEleveGEP = paire;
        e->ATransferer = 1;
        AjouterEleveGEPCourant();
    }
}

void ElevesGEP(benchmark::State& state)
{
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)inscrites;
    uint32_t eleves = 0, responsables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BaseCouranteGuard garde(30);
        RemplirMiroir(state.range(0), state.range(0) * 3 / 2);
        ModeImportGEP = ModeGEP::NouveauxEleves;
        state.ResumeTiming();
        TConstructionGEP run;
        CreerElevesDepuisGEP(run);
        CreerResponsablesDepuisGEP(run);
        CreerResponsablesElevesDepuisGEP(run);
        state.PauseTiming();
        ModeImportGEP = 0;
        eleves = cadre::Nombre(TableEleve);
        responsables = cadre::Nombre(TableResponsable);
        DetruireTranslations();
        BaseCourante()->DetruireTables();
        state.ResumeTiming();
    }
    state.counters["eleves"] = double(eleves);
    state.counters["responsables"] = double(responsables);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ElevesGEP)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
