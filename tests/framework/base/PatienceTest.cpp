/*
 * Runs work through the waiting entry points in two situations: with no hook in place, where the
 * callable is simply executed, and with a recording hook installed in each slot used of the shared
 * CrochetsPatience object. A hook receives the message and the work and has to call the work
 * itself, so the counter n shows that it ran while the list vus shows which slot it went through.
 * The counting wait is checked the same way.
 */
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Patience, WithoutWindowsEveryEntryPointRunsTheWorkAlone)
{
    // Four calls add 1 each and the two that are handed donnee add 7 each through the pointer, so
    // n ends at 4 + 14 = 18.
    int n = 0;
    int donnee = 7;
    ExecuterSousPatience("a", [&] { ++n; });
    ExecuterSousPatienceAvecDonnee("b", [&] { ++n; });
    ExecuterSousPatience2("c", [&] { ++n; });
    ExecuterSousPatience2AvecDonnee("d", [&](void* p) { n += *static_cast<int*>(p); }, &donnee);
    ExecuterSousPatience2Methode("e", [&] { ++n; });
    ExecuterSousPatience2MethodeAvecDonnee("f", &donnee, [&](void* p) { n += *static_cast<int*>(p); });
    EXPECT_EQ(n, 18);
    // An exception raised by the work has to reach the caller with its type intact.
    EXPECT_THROW(ExecuterSousPatience2("g", [] { throw std::runtime_error("x"); }), std::runtime_error);

    std::shared_ptr<IPatience> patience = CreerPatience("h", QxPOAvecInterruption);
    ASSERT_NE(patience, nullptr);
    patience->Afficher();
    patience->Avancer(3);
    EXPECT_FALSE(patience->Interrompu());
}

TEST(Patience, EachEntryPointGoesThroughItsOwnHook)
{
    // Declared before the hooks because they hold a reference to it; nom is captured by value
    // since the lambda that received it has returned by the time a hook runs.
    std::vector<std::string> vus;
    auto simple = [&](const char* nom) {
        return TCrochetPatience([&vus, nom](const std::string& message, const std::function<void()>& travail) {
            vus.push_back(std::string(nom) + ":" + message);
            travail();
        });
    };
    auto avecDonnee = [&](const char* nom) {
        return TCrochetPatienceAvecDonnee(
            [&vus, nom](const std::string& message, const TProcedureAvecDonnee& travail, void* donnee) {
                vus.push_back(std::string(nom) + ":" + message);
                travail(donnee);
            });
    };
    CrochetsPatience& c = CrochetsDeLaPatience();
    TInstallationCrochet i1(c.Executer, simple("1"));
    TInstallationCrochet i2(c.ExecuterAvecDonnee, simple("2"));
    TInstallationCrochet i3(c.Executer2, simple("3"));
    TInstallationCrochet i4(c.Executer2AvecDonnee, avecDonnee("4"));
    TInstallationCrochet i5(c.Executer2Methode, simple("5"));
    TInstallationCrochet i6(c.Executer2MethodeAvecDonnee, avecDonnee("6"));

    int n = 0;
    int donnee = 10;
    ExecuterSousPatience("a", [&] { ++n; });
    ExecuterSousPatienceAvecDonnee("b", [&] { ++n; });
    ExecuterSousPatience2("c", [&] { ++n; });
    ExecuterSousPatience2AvecDonnee("d", [&](void* p) { n += *static_cast<int*>(p); }, &donnee);
    ExecuterSousPatience2Methode("e", [&] { ++n; });
    ExecuterSousPatience2MethodeAvecDonnee("f", &donnee, [&](void* p) { n += *static_cast<int*>(p); });
    EXPECT_EQ(n, 24);
    EXPECT_EQ(vus, (std::vector<std::string>{"1:a", "2:b", "3:c", "4:d", "5:e", "6:f"}));
}


TEST(Patience, TheCountingWaitRunsTheProcedureOnceACountWithOrWithoutItsWindow)
{
    int n = 0;
    AttendreAvecCompteur("a", [&] { ++n; }, 4);
    AttendreAvecCompteur("b", [&] { ++n; }, 0);
    EXPECT_EQ(n, 4);

    std::vector<std::string> vus;
    TInstallationCrochet installation(CrochetsDeLaPatience().AttendreAvecCompteur,
                                      TCrochetAttenteCompteur([&](const std::string& texte,
                                                                  const std::function<void()>& procedure,
                                                                  uint32_t nombre) {
                                          // The hook replaces the whole wait: it is told the count
                                          // 9 but calls the procedure once, so n goes from 4 to 5
                                          // with no repetition added around it.
                                          vus.push_back(texte + ":" + std::to_string(nombre));
                                          procedure();
                                      }));
    AttendreAvecCompteur("c", [&] { ++n; }, 9);
    EXPECT_EQ(vus, std::vector<std::string>{"c:9"});
    EXPECT_EQ(n, 5);
}

} // namespace
