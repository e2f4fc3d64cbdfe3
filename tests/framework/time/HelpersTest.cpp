/*
 * Exercises small helpers for text, callbacks, timers and debug tables. The text helpers modify
 * their argument in place and mostly return how many characters went. The timer tests go through a
 * recording driver and call Tick by hand, so nothing depends on real time. The driver and the
 * debug tables are shared by the whole process, so the tests that touch them put them back or
 * empty them.
 */
#include "framework/time/Debug.h"
#include "framework/time/MethodesChaine.h"
#include "framework/time/Routines.h"
#include "framework/time/VCLTimer.h"

#include <gtest/gtest.h>

namespace {

TEST(MethodesChaine, PaddingAndBlanks)
{
    EXPECT_EQ(TMethodesChaine::CompleterADroite("abc", 5), "abc  ");
    EXPECT_EQ(TMethodesChaine::CompleterADroite("abc", 2), "abc");
    EXPECT_EQ(TMethodesChaine::CompleterADroite("été", 4), "été "); // characters, not bytes

    std::string t = " \t \t";
    EXPECT_EQ(TMethodesChaine::SupprimerBlancs(t), 4);
    EXPECT_EQ(t, "");
    t = "\t a b  ";
    EXPECT_EQ(TMethodesChaine::SupprimerBlancsAGauche(t), 2);
    EXPECT_EQ(TMethodesChaine::SupprimerBlancsADroite(t), 2);
    EXPECT_EQ(t, "a b");

    TMethodesChaine::TEnsembleCaracteres ensemble;
    // The set is indexed by single-byte character code, while the text holds accented letters as
    // literals; è must survive because only é is listed.
    ensemble.set('-').set(0xE9); // é
    t = "a-é-è";
    TMethodesChaine::SupprimerCaracteres(t, ensemble);
    EXPECT_EQ(t, "aè");
}

TEST(MethodesChaine, Couper)
{
    struct Cas {
        const char *texte, *tete, *reste;
    } cas[] = {{"a;b;c", "a", "b;c"}, {"abc", "abc", ""}, {"", "", ""}, {";x", "", "x"}};
    for (const Cas& c : cas) {
        // The old content of tete shows that it is overwritten even when the head is empty, as for
        // ";x".
        std::string texte = c.texte, tete = "old";
        TMethodesChaine::Couper(texte, ';', tete);
        EXPECT_EQ(tete, c.tete) << c.texte;
        EXPECT_EQ(texte, c.reste) << c.texte;
    }
}

bool Somme(void* a, void* b) { return *static_cast<int*>(a) + *static_cast<int*>(b) == 5; }

TEST(Routines, WalkerCallbacksAndAdapter)
{
    int32_t compteur = 2;
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(CompterElement(&compteur));
    EXPECT_EQ(compteur, 9);
    EXPECT_TRUE(ToujoursVrai(nullptr));
    int a = 2, b = 3;
    TAppelEnregistre appel{&Somme, &a, &b};
    EXPECT_TRUE(AppelerRoutineEnregistree(&appel));

    // Static, so that the lambda can write to it without a capture.
    static TObject* recu = nullptr;
    TAppelRoutine adaptateur([](TObject* s) { recu = s; });
    TVokTimer minuteur;
    minuteur.SetOnTimer(adaptateur.Evenement());
    minuteur.Tick();
    EXPECT_EQ(recu, &minuteur);
}

struct Pilote : ITimerDriver {
    std::vector<std::pair<TTimer*, bool>> Appels;
    // The armed state is read during the call, because later setters change it and the timer is
    // destroyed before the last checks.
    void TimerChanged(TTimer& t) override { Appels.emplace_back(&t, t.Armed()); }
    void TimerRemoved(TTimer& t) override { Appels.emplace_back(&t, false); }
};

TEST(VokTimer, TellsItsDriverAndFiresOnlyWhenEnabled)
{
    Pilote pilote;
    // The previous driver is kept and reinstalled at the end, since pilote is a local that must
    // not stay installed after the test.
    ITimerDriver* ancien = InstallTimerDriver(&pilote);
    int ticks = 0;
    {
        TVokTimer t;
        t.SetEnabled(false);
        t.SetInterval(2000);
        t.SetOnTimer([&](TObject*) { ++ticks; });
        t.Tick();
        t.SetEnabled(true);
        t.Tick();
        // The four entries match the four setter calls; neither Tick adds one. Entry 2 comes from
        // setting the handler while disabled, entry 3 from enabling.
        ASSERT_EQ(pilote.Appels.size(), 4u);
        EXPECT_FALSE(pilote.Appels[2].second);
        EXPECT_TRUE(pilote.Appels[3].second);
    }
    EXPECT_EQ(ticks, 1);
    // The fifth entry is the timer's removal, reported when it leaves the scope.
    EXPECT_EQ(pilote.Appels.size(), 5u);
    InstallTimerDriver(ancien);
}

TEST(Debug, ShutdownFreesTheOwnedObjectAndEmptiesTables)
{
    auto r = std::make_unique<TInfosDebugRoutine>();
    r->Ajouter(std::make_unique<TParametreRoutine>());
    EXPECT_EQ(r->Nombre, 1);
    TableRoutinesDebug().push_back(std::move(r));
    TableUnitesDebug().push_back(std::make_unique<TInfosDebugUnite>());
    // The second argument hands over ownership, so the test does not delete the object itself.
    FixerObjetDebug(new TObject, true);
    FinaliserDebug();
    EXPECT_TRUE(TableRoutinesDebug().empty());
    EXPECT_TRUE(TableUnitesDebug().empty());
    EXPECT_EQ(ObjetDebug(), nullptr);
}

} // namespace
