/*
 * Checks the values that the solver units hold after start-up and that a second start-up does not
 * reset them. Each row of a static list joins a name with a function that makes its own gtest
 * checks; the first test runs them one after another under a trace bearing that name. Most rows
 * read the shared object returned by ContextePlacement, while the violation row builds one object
 * per diagnostic kind and compares its class. The second test changes the shared context, so it
 * restores the starting order at its end.
 */
#include <gtest/gtest.h>

#include "framework/base/Dictionnaire.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/results/WinBoucl.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/results/FichierResultats.h"
#include "placement/results/WinResul.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <functional>
#include <typeindex>
#include <string>
#include <vector>

// This program holds nothing but start-up tests: no base has been created or opened when they run, and
// no solver window has been used.
namespace test_etat_solveur {

// The function returns nothing because it reports through the gtest macros itself; the name serves
// only to label its failures.
struct UniteSolveur {
    const char* Nom;
    std::function<void()> Verifier; // the unit's values as the start-up left them
};

// The class the table gives each diagnostic kind: kinds without one make a plain potential violation.
void VerifierClassesViolation()
{
    // Gives the expected class for a kind. Both ends of a range belong to it: 19 still gives
    // TViolationIncompatibiliteMatiere, while 20 falls between two ranges and gives
    // TViolationPotentielle. The return type is spelled out because typeid yields a type_info,
    // which cannot be copied; type_index wraps it and can be returned and compared.
    const auto classe = [](int32_t k) -> std::type_index {
        if (k >= 12 && k <= 13)
            return typeid(TViolationRepartitionDemiJournees);
        if (k == 14)
            return typeid(TViolationSuccessionMatiere);
        if (k >= 15 && k <= 19)
            return typeid(TViolationIncompatibiliteMatiere);
        if (k >= 21 && k <= 28)
            return typeid(TViolationCumulMatiere);
        if (k >= 33 && k <= 36)
            return typeid(TViolationPoidsPedagogiques);
        if (k >= 37 && k <= 38)
            return typeid(TViolationSite);
        if (k == 40)
            return typeid(TViolationDemiPension);
        if (k == 54)
            return typeid(TViolationJoursEcourtesGarantis);
        return typeid(TViolationPotentielle);
    };
    // Goes through kinds 0 to 61, including the gaps between the ranges, so the fallback class is
    // checked as well.
    for (int32_t k = 0; k < 62; ++k) {
        // The braces zero the descriptor, so the diagnostic is the only field that varies from one
        // turn to the next.
        TDescripteurViolation d{};
        d.Cle.Diagnostic = uint8_t(k);
        const std::unique_ptr<TViolationPotentielle> v = CreerViolationPotentielle(d);
        // Must stop the function on null, since the pointer is dereferenced just below.
        ASSERT_NE(v, nullptr) << k;
        // On a reference to a polymorphic object, typeid gives the class really created; applied
        // to the smart pointer it would give the pointer's own type.
        const TViolationPotentielle& objet = *v;
        EXPECT_EQ(std::type_index(typeid(objet)), classe(k)) << k;
    }
}

// Capacity and pointer are checked along with the count, because a list that was filled and then
// emptied could count zero and still hold memory.
void VerifierListeVide(const TListeCardinaux& liste)
{
    EXPECT_EQ(liste.Nombre, 0u);
    EXPECT_EQ(liste.Capacite, 0u);
    EXPECT_EQ(liste.Elements, nullptr);
}

// One row per unit of the solver that keeps values, in the order the program starts them.
const std::vector<UniteSolveur>& UnitesSolveur()
{
    // The lambdas capture nothing and read the context only when called, so building this list
    // early does not freeze any value.
    static const std::vector<UniteSolveur> unites = {
        {"FicPoidsMa",
         [] {
             EXPECT_TRUE(ContextePlacement().PoidsMatieres.Classes.empty());
             EXPECT_TRUE(ContextePlacement().PoidsMatieres.Matieres.empty());
             EXPECT_FALSE(ContextePlacement().Fenetres.PoidsMatieres.AffichageEntre);
         }},
        {"WinPoidsMa",
         [] {
             EXPECT_EQ(TableDureesClasseMatiere(), nullptr);
         }},
        {"FicOptim",
         [] {
             // Free half-days, gaps, isolated courses.
             EXPECT_EQ(ContextePlacement().Fenetres.Optimisation.OrdrePriorites, (std::array<uint8_t, 3>{0, 1, 2}));
             EXPECT_FALSE(ContextePlacement().Fenetres.Optimisation.SauvegardePeriodique);
         }},
        {"WinDefViolations", VerifierClassesViolation},
        {"WinOptim",
         [] {
             // Guards the dereference on the next line. A failure leaves only this lambda: the
             // rest of this unit is skipped and the following units still run.
             ASSERT_NE(ContextePlacement().Niveaux.get(), nullptr);
             EXPECT_EQ(ContextePlacement().Niveaux.get()->NiveauCourant(), 0);
             const TEtatResolution& e = ContextePlacement().Resolution;
             EXPECT_FALSE(e.PasseSupplementaire);
             // Not every flag starts at false: this one and CoursPlacesCandidats start at true, so
             // a context merely filled with zeros would fail.
             EXPECT_TRUE(e.OptimiserProfesseurs);
             EXPECT_FALSE(e.PlacerEtAmenagerEnCours);
             EXPECT_TRUE(e.CoursPlacesCandidats);
             EXPECT_FALSE(e.OptimisationEnCours);
             EXPECT_FALSE(e.MesureOptimisation);
             EXPECT_EQ(e.PerteQualiteToleree, 0);
             EXPECT_FALSE(e.DeplacerCoursFixes);
             VerifierListeVide(e.CoursEnEchec);
             VerifierListeVide(e.CoursDeplaces);
             // The standard method, the integrated solver off.
             EXPECT_FALSE(ContextePlacement().Choix.MethodeAvancee);
             EXPECT_EQ(ContextePlacement().Choix.NiveauMethodeAvancee, 0);
             EXPECT_EQ(ContextePlacement().Calcul.NiveauResolutionIntegree, 0);
             // Each option is a bit position, not a mask: a position of 3 would test the value 8.
             // The 1 is widened to 64 bits before the shift, as shifting a 32-bit int by 32 or
             // more is undefined.
             for (int option : {SurIndispClasses, SurIndispProfesseurs, SurIndispSalles, SurIndispCours})
                 EXPECT_EQ(InfosBase().OptionsSolveur & (uint64_t(1) << option), 0u) << option;
         }},
        {"WinBoucl",
         [] {
             // Compared with the translation of the key rather than with fixed text, so the check
             // does not depend on the wording.
             EXPECT_EQ(CritereMultiCalcul(ContextePlacement(), 1).Libelle, TraduireCle("WinBouclFavoriserDemijourneeslibres"));
             EXPECT_FALSE(CritereMultiCalcul(ContextePlacement(), 9).Libelle.empty());
             // No base yet: criterion 4 tries 0 alone.
             const TCritereMultiCalcul& c4 = CritereMultiCalcul(ContextePlacement(), 4);
             EXPECT_EQ(c4.Minimum, 0);
             EXPECT_EQ(c4.Maximum, 0);
             // With bounds 0 and 0, one step of 200 from the minimum is already past the maximum,
             // which leaves the single value 0.
             EXPECT_EQ(c4.Pas, 200);
             for (const TCritereMultiCalcul& c : CriteresMultiCalcul(ContextePlacement()).Criteres)
                 EXPECT_EQ(c.Valeur, 0);
             EXPECT_EQ(NombreCombinaisonsMultiCalcul(ContextePlacement()), 72u);
             EXPECT_FALSE(ContextePlacement().Calcul.MultiCalcul);
             EXPECT_FALSE(CriteresMultiCalcul(ContextePlacement()).ParametresModifies);
         }},
        {"FicResCa",
         [] {
             // The prefix ends with a space, which is part of the expected value.
             EXPECT_EQ(ContextePlacement().Fenetres.Resultats.PrefixeBaseOrigine,
                       TraduireCle("FicrescaFichierOrigineVok") + " ");
             EXPECT_FALSE(ContextePlacement().Fenetres.Resultats.Relancer);
         }},
        {"WinResul",
         [] {
             // Must hold before going on: entries 5, 8 and 11 are read below with an unchecked
             // index.
             ASSERT_EQ(LibellesPlages().size(), 12u);
             for (const std::string& texte : LibellesPlages())
                 EXPECT_EQ(texte.size(), 10u) << texte;
             // The upper bound is padded to four characters, which keeps every label ten long: 100
             // takes two spaces after the sign, 3000 takes one.
             EXPECT_EQ(LibellesPlages()[5], "[0 >  100]");
             EXPECT_EQ(LibellesPlages()[8], "[0 > 3000]");
             EXPECT_EQ(LibellesPlages()[11], "[0 > 1000]");
             EXPECT_FALSE(TableResultats(ContextePlacement()).Etat.FichierLu);
             EXPECT_EQ(TableResultats(ContextePlacement()).Etat.PremiereCle, 0);
             EXPECT_EQ(TableResultats(ContextePlacement()).Etat.SecondeCle, 3);
             EXPECT_EQ(TableResultats(ContextePlacement()).Etat.ClesARecalculer, 0u);
         }},
        {"FicAffClasseLibre",
         [] { EXPECT_EQ(ContextePlacement().Fenetres.AffClasseLibre, TReglagesAffClasseLibre{}); }},
    };
    return unites;
}

TEST(EtatSolveur, BeforeAnyBaseEveryUnitHoldsItsFirstValues)
{
    for (const UniteSolveur& u : UnitesSolveur()) {
        SCOPED_TRACE(u.Nom);
        // An ASSERT that fails inside a check returns from that check only, so the loop still
        // reaches the remaining units.
        u.Verifier();
    }
}

// The start-up runs once: what a window changed since stays.
TEST(EtatSolveur, StartingTwiceChangesNothing)
{
    // Differs from the starting order 0, 1, 2 in every position, so a reset by the second start-up
    // could not go unnoticed.
    ContextePlacement().Fenetres.Optimisation.OrdrePriorites = {2, 0, 1};
    // Keeps the address only, without ownership, to see whether the second start-up put another
    // object in its place.
    const TNiveauDeResolutionOptimisation* niveau = ContextePlacement().Niveaux.get();
    InscrireUnitesDuNoyau();
    EXPECT_EQ(ContextePlacement().Fenetres.Optimisation.OrdrePriorites, (std::array<uint8_t, 3>{2, 0, 1}));
    EXPECT_EQ(ContextePlacement().Niveaux.get(), niveau);
    // Restores the order the first test expects, so that the tests can run in either order or be
    // repeated.
    ContextePlacement().Fenetres.Optimisation.OrdrePriorites = {0, 1, 2};
}

} // namespace test_etat_solveur
