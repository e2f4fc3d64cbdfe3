/*
 * Tests background services and the collector that frees temporary objects as one of them. A
 * service runs its job only while it is pending; TServicesApplication makes a pass over the
 * registered services by level, and the collector is the level 1 service that deletes what was
 * handed to it. ServiceTest records its runs, while Temporaire and TemporaireEnChaine count their
 * destructions. The registry and the collector are shared by all these tests, so each one has to
 * leave no service of its own pending.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/base/RamasseMiettes.h"

namespace {

// Null means that nothing is recorded; it points to a local vector of one test, which must reset
// it before returning.
std::vector<std::string>* Journal = nullptr;

// A service whose job records its name, and may return an object or throw.
struct ServiceTest : TServiceTarvesk {
    ServiceTest(std::string nom, uint8_t niveau) : TServiceTarvesk(std::move(nom), niveau) {}
    // Terminer runs the job once more if the service is pending. It is called here because once
    // this destructor has finished, the Executer of this class can no longer be reached.
    ~ServiceTest() override { Terminer(); }
    TObject* Executer() override
    {
        // Counted before anything else, so a run that throws counts too.
        ++Executions;
        if (Journal)
            Journal->push_back(GetNom());
        if (Lever)
            throw std::runtime_error("job");
        if (Pendant)
            Pendant();
        return Resultat;
    }
    int Executions = 0;
    bool Lever = false;
    TObject* Resultat = nullptr;
    std::function<void()> Pendant;
};

struct EcouteurService : TObjetAbonne {
    bool Recevoir(TObject*, TypeEventId id, TObject* donnee) override
    {
        Recus.emplace_back(id, donnee);
        return true;
    }
    std::vector<std::pair<TypeEventId, TObject*>> Recus;
};

struct Temporaire : TObjetTemporaire {
    // avec decides whether the object goes to the collector. The counter must outlive the object.
    Temporaire(bool avec, int* detruits) : TObjetTemporaire(avec), Detruits(detruits) {}
    ~Temporaire() override { ++*Detruits; }
    int* Detruits;
};

// A temporary that, on its way out, hands over another one.
struct TemporaireEnChaine : TObjetTemporaire {
    TemporaireEnChaine(int* detruits) : TObjetTemporaire(true), Detruits(detruits) {}
    ~TemporaireEnChaine() override
    {
        ++*Detruits;
        // Not kept in a variable: the new object belongs to the collector as soon as it is built.
        new Temporaire(true, Detruits);
    }
    int* Detruits;
};

} // namespace

TEST(ServiceTarvesk, RunsOnlyWhenPendingAndNotifies)
{
    ServiceTest s("S", 0);
    EcouteurService e;
    e.Abonner(&s, {EvtServiceEnAttente, EvtServiceExecute});
    EXPECT_EQ(s.Traiter(), nullptr);
    EXPECT_EQ(s.Executions, 0);

    s.SetEnAttente(true);
    // Already pending, so no second event: Recus holds EvtServiceEnAttente once.
    s.SetEnAttente(true);
    EXPECT_EQ(s.Traiter(), nullptr); // no result: no notification
    TObject resultat;
    s.Resultat = &resultat;
    // Still pending after the first run, so it runs again without being asked.
    EXPECT_EQ(s.Traiter(), &resultat);
    EXPECT_EQ(s.Executions, 2);
    EXPECT_EQ(e.Recus, (std::vector<std::pair<TypeEventId, TObject*>>{{EvtServiceEnAttente, nullptr},
                                                                       {EvtServiceExecute, &resultat}}));
    // A run reached from inside the job does nothing.
    s.Pendant = [&] { EXPECT_EQ(s.Traiter(), nullptr); };
    s.Traiter();
    EXPECT_EQ(s.Executions, 3);
    e.Desabonner(&s);
    // Without this the destructor would run the job once more.
    s.SetEnAttente(false);
}

TEST(ServiceTarvesk, JobThatThrowsDoesNotStayRunning)
{
    ServiceTest s("S", 0);
    s.SetEnAttente(true);
    s.Lever = true;
    EXPECT_THROW(s.Traiter(), std::runtime_error);
    // A flag left set would make the next Traiter look like a nested call and do nothing.
    EXPECT_FALSE(s.GetEnCours());
    s.Lever = false;
    s.Traiter();
    EXPECT_EQ(s.Executions, 2);
    s.SetEnAttente(false);
}

TEST(ServiceTarvesk, DestroyingAPendingServiceRunsItOnceMore)
{
    auto* s = new ServiceTest("S", 2);
    int executions = 0;
    s->Pendant = [&] { ++executions; };
    s->SetEnAttente(true);
    delete s;
    EXPECT_EQ(executions, 1);
}

TEST(ServicesApplication, PassRunsLevelsInOrder)
{
    std::vector<std::string> journal;
    Journal = &journal;
    ServiceTest deux("deux", 2);
    ServiceTest zero("zero", 0);
    ServiceTest unA("unA", 1);
    ServiceTest unB("unB", 1);
    // Registered out of level order on purpose; registering also makes a service pending.
    for (TServiceTarvesk* s : std::initializer_list<TServiceTarvesk*>{&deux, &zero, &unA, &unB})
        EXPECT_TRUE(TServicesApplication::Enregistrer(s));
    EXPECT_TRUE(zero.GetEnAttente());
    zero.SetEnAttente(false);
    // A second registration is refused and leaves the pending flag as it was.
    EXPECT_FALSE(TServicesApplication::Enregistrer(&zero));
    EXPECT_FALSE(zero.GetEnAttente());
    zero.SetEnAttente(true);

    TServicesApplication::TraiterServices();
    // The collector may run too (level 1, registered by other tests); only ours are recorded.
    EXPECT_EQ(journal, (std::vector<std::string>{"zero", "unA", "unB", "deux"}));
    journal.clear();
    TServicesApplication::TraiterServices();
    EXPECT_EQ(journal.size(), 4u);

    // Cancelling clears every pending state, the collector's included, hence its restart at the
    // end.
    TServicesApplication::AnnulerServices();
    journal.clear();
    TServicesApplication::TraiterServices();
    EXPECT_TRUE(journal.empty());
    // journal is about to go out of scope.
    Journal = nullptr;
    // The main loop goes on for the other tests of the program: the collector runs at every pass again.
    if (TServiceRamasseMiettes* collecteur = TRamasseMiettes::Service())
        collecteur->SetEnAttente(true);
}

TEST(RamasseMiettes, TemporariesGoAtTheNextPass)
{
    int detruits = 0;
    auto* collecte = new Temporaire(true, &detruits);
    auto* libre = new Temporaire(true, &detruits);
    auto* sans = new Temporaire(false, &detruits);
    EXPECT_TRUE(TRamasseMiettes::Contient(collecte));
    EXPECT_FALSE(TRamasseMiettes::Contient(sans));
    EXPECT_FALSE(TRamasseMiettes::Ajouter(collecte)); // once only
    // Positions follow the order of handing over.
    EXPECT_EQ(TRamasseMiettes::Indice(libre), TRamasseMiettes::Indice(collecte) + 1);
    EXPECT_EQ(TRamasseMiettes::Service()->GetNom(), "TRamasseMiettes");
    EXPECT_EQ(TRamasseMiettes::Service()->GetNiveau(), 1);

    delete libre; // takes itself back first
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(TRamasseMiettes::Indice(libre), -1);
    TRamasseMiettes::Service()->SetEnAttente(true);
    TServicesApplication::TraiterServices();
    // libre by hand and collecte by the pass; sans was not handed over and is deleted below.
    EXPECT_EQ(detruits, 2);
    EXPECT_EQ(TRamasseMiettes::Service()->NombreObjets(), 0);
    delete sans;

    // One handed over while the collector runs goes in the same run.
    detruits = 0;
    new TemporaireEnChaine(&detruits);
    TServicesApplication::TraiterServices();
    // The first object counts itself, then creates another, which the same run must still find.
    EXPECT_EQ(detruits, 2);
    EXPECT_EQ(TRamasseMiettes::Service()->NombreObjets(), 0);
}

TEST(RamasseMiettes, ThousandsPerPassInHandOverOrder)
{
    int detruits = 0;
    std::vector<Temporaire*> objets;
    for (int i = 0; i < 20000; ++i)
        objets.push_back(new Temporaire(true, &detruits));
    // Freed by their owner in a scattered order, most of them.
    for (size_t i = 0; i < objets.size(); i += 3)
        delete objets[i];
    for (size_t i = 1; i < objets.size(); i += 3)
        delete objets[i];
    EXPECT_EQ(TRamasseMiettes::Indice(objets[5]), 1);
    EXPECT_EQ(TRamasseMiettes::Service()->NombreObjets(), 6666);
    TServicesApplication::TraiterServices();
    EXPECT_EQ(detruits, 20000);
}

TEST(RamasseMiettes, FinalisationFreesWhatIsLeft)
{
    int detruits = 0;
    new Temporaire(true, &detruits);
    new Temporaire(true, &detruits);
    TServicesApplication::AnnulerServices();
    TRamasseMiettes::Finaliser();
    // The objects are freed by Finaliser itself; no pass takes place in between.
    EXPECT_EQ(detruits, 2);
    EXPECT_EQ(TRamasseMiettes::Service(), nullptr);
    // With no service left the answer is -3, distinct from the -1 given for an object that is not
    // held.
    EXPECT_EQ(TRamasseMiettes::Indice(nullptr), -3);
    EXPECT_FALSE(TRamasseMiettes::Retirer(nullptr));
}
