/*
 * Exercises both directions of a conversion: a class dropped into another class's partition
 * becomes a part of it, and a part dropped into the class list becomes a class. The fixture builds
 * classes 3A and 3B and a partition in 3A, and replaces the conversion's hooks with lambdas that
 * read or fill its own fields. Many helpers and checks work on a table's current record, so a
 * creation or lookup has to come directly before the calls that read or change that record.
 * Message boxes are answered in advance by a recorder, whose text and count the tests then check.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <tuple>
#include <vector>

namespace test_conversion_classes {

namespace G = GenreRessource;
using S = TypeDomaineHebdomadaire;

class ConversionClassesTest : public vok::test::TablesDeTest {
protected:
    ConversionClassesTest() : TablesDeTest(33, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The lambdas capture the fixture and read its fields when called, not when installed. A
        // test can therefore change conseils or compatibles after SetUp and affect the next
        // conversion.
        CrochetsConversionClasses crochets;
        crochets.ConseilsCrees = [this](uint32_t) { return conseils; };
        crochets.OccupationsCompatibles = [this](uint32_t, uint32_t, uint32_t) { return compatibles; };
        crochets.ChangerGenrePrecisions = [this](uint8_t g, uint32_t r, uint8_t ng, uint32_t nr) {
            precisions.emplace_back(g, r, ng, nr);
        };
        installation = std::make_unique<TInstallationCrochet<CrochetsConversionClasses>>(
            CrochetsDeLaConversionClasses(), crochets);
        a = Classe("3A", 30);
        ASSERT_TRUE(CreerPartition("Moitiés", a, 0));
        // The number comes from the table's current record, so it is taken right after the
        // creation, before another partition can become current.
        partition = XiNumeroCourant(cadre::Handle(TablePartition));
        b = Classe("3B", 24);
    }
    void TearDown() override
    {
        // Removes the hooks, which point into this fixture, before the base class takes its tables
        // down.
        installation.reset();
        TablesDeTest::TearDown();
    }

    // Creation leaves the new class current, and the two modifications and the returned number
    // rely on that. EXPECT is used because ASSERT returns without a value and would not compile in
    // a function that returns one.
    static uint32_t Classe(const std::string& nom, int32_t effectif)
    {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierEffectifClasseCourante(effectif));
        EXPECT_TRUE(ModifierNomDivisionGEPClasseCourante(nom + " GEP"));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Partie(const std::string& nom, uint32_t classe, uint32_t dans)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, dans, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // Adds the resources in list order, each over the whole domain. The course number is read
    // once, before the additions, so these don't depend on the course staying current.
    static uint32_t Cours(std::initializer_list<std::pair<uint8_t, uint32_t>> ressources)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        const uint32_t n = CoursCourant();
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(n, ressource, genre, S::Toutes()));
        return n;
    }
    // Pairs are kept in visiting order, so comparing the result with a list checks order as well
    // as content.
    static std::vector<std::pair<uint8_t, uint32_t>> Ressources(uint32_t cours)
    {
        std::vector<std::pair<uint8_t, uint32_t>> r;
        ParcourirRessourcesDuCours(
            cours,
            [&](const TVisiteRessource& v) {
                r.emplace_back(v.Genre, v.Ressource);
                return 0;
            },
            nullptr, S::Toutes(), true, true);
        return r;
    }

    bool conseils = false, compatibles = true;
    // One entry per hook call: old kind, old number, new kind, new number.
    std::vector<std::tuple<uint8_t, uint32_t, uint8_t, uint32_t>> precisions;
    std::unique_ptr<TInstallationCrochet<CrochetsConversionClasses>> installation;
    uint32_t a = 0, b = 0, partition = 0;
};

TEST_F(ConversionClassesTest, AClassThatCannotBecomeAPartSaysWhyAndStays)
{
    struct Cas {
        const char* nom;
        std::string message;
    };
    const Cas cas[] = {
        {"a class with parts", "contient des parties de classe"},
        {"councils created", "Des conseils de classe ont été créés"},
        {"a part of that name", "contient déjà une partie nommée"},
        {"incompatible occupations", "ne sont pas compatibles"},
        {"the user says no", "Voulez-vous que la classe"},
    };
    // Every case but the first tries to move the same 3B, which works because each refusal must
    // leave the class in place.
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        const std::string nom = x.nom;
        uint32_t classe = b;
        if (nom == "a class with parts") {
            // A separate class receives the part, so 3B stays without parts for the later cases.
            classe = Classe("2C", 20);
            ASSERT_TRUE(CreerPartition("P", classe, 0));
            Partie("C1", classe, XiNumeroCourant(cadre::Handle(TablePartition)));
        }
        // Both flags are set again on every pass, so a case's obstacle doesn't carry over to the
        // next one.
        conseils = nom == "councils created";
        compatibles = nom != "incompatible occupations";
        uint32_t homonyme = 0;
        if (nom == "a part of that name")
            homonyme = Partie("3B", a, partition);
        vok::test::MessagesEnregistres boite(ResultatMessage::Non);
        EXPECT_FALSE(DeposerClasseDansPartition(classe, a, partition));
        // Stops here if no message came, since the next line indexes the first text.
        ASSERT_EQ(boite.Nombre(), 1u);
        EXPECT_TRUE(boite.Contient(x.message)) << boite.Textes()[0];
        EXPECT_TRUE(cadre::Existe(TableClasse, classe));
        // The only part 3A may hold is the namesake created by this case; a refused conversion
        // adds none.
        EXPECT_EQ(PartiesDeLaClasse(a).size(), homonyme != 0 ? 1u : 0u);
        if (homonyme != 0) {
            // Without this deletion, the following cases would still meet a part named 3B and
            // could be refused for the wrong reason.
            ASSERT_TRUE(cadre::Supprimer(TablePartieDeClasse, homonyme, true));
        }
    }
}

TEST_F(ConversionClassesTest, AClassBecomesAPartWithItsGroupsCoursesAndPrecisions)
{
    ASSERT_TRUE(groupes::CreerGroupe("Latin"));
    const uint32_t latin = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(latin, b, G::Classe));
    const uint32_t seule = Cours({{G::Classe, b}});
    // A course of both classes: the part is in its class already.
    const uint32_t commun = Cours({{G::Classe, a}, {G::Classe, b}});
    vok::test::MessagesEnregistres boite(ResultatMessage::Oui);
    ASSERT_TRUE(DeposerClasseDansPartition(b, a, partition));
    EXPECT_TRUE(boite.Contient("Voulez-vous que la classe «\u00a03B\u00a0» devienne une partie de la classe "
                               "«\u00a03A\u00a0»\u00a0?"));
    EXPECT_FALSE(cadre::Existe(TableClasse, b));
    const std::vector<uint32_t> parties = PartiesDeLaClasse(a);
    ASSERT_EQ(parties.size(), 1u);
    const uint32_t partie = parties[0];
    EXPECT_EQ(NomPartie(partie, 0), "3B");
    EXPECT_EQ(PartitionDePartie(partie), partition);
    // Makes the part current, which both the record pointer and NomDivisionGEPPartieCourante
    // depend on.
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, partie));
    const auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    // Unary plus yields a temporary value, so the macro doesn't bind a reference to the record's
    // field.
    EXPECT_EQ(+p->Effectif, 24);
    EXPECT_EQ(NomDivisionGEPPartieCourante(), "3B GEP");
    EXPECT_TRUE(EstComposanteDuGroupe(latin, G::Partie, partie));
    EXPECT_FALSE(EstComposanteDuGroupe(latin, G::Classe, b));
    EXPECT_EQ(Ressources(seule), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Partie, partie}}));
    // 3B's entry disappears without a part replacing it, leaving 3A alone.
    EXPECT_EQ(Ressources(commun), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Classe, a}}));
    ASSERT_EQ(precisions.size(), 1u);
    EXPECT_EQ(precisions[0], std::make_tuple(G::Classe, b, G::Partie, partie));
}

// The same part goes through three attempts: name taken, user declines, user accepts. The first
// two must leave it intact for the last.
TEST_F(ConversionClassesTest, APartBecomesAnExtractedClassUnlessTheNameIsTaken)
{
    const uint32_t g1 = Partie("G1", a, partition);
    ASSERT_TRUE(cadre::Chercher(TablePartieDeClasse, g1));
    ASSERT_TRUE(ModifierEffectifPartieDeClasseCourante(12));
    ASSERT_TRUE(ModifierNomDivisionGEPPartieDeClasseCourante("G1 GEP"));
    const uint32_t cours = Cours({{G::Partie, g1}});
    {
        const uint32_t homonyme = Classe("G1", 5);
        // The prepared answer is yes, so the failure can only come from the name and not from a
        // refusal by the user.
        vok::test::MessagesEnregistres boite(ResultatMessage::Oui);
        EXPECT_FALSE(DeposerPartieDansListeClasses(g1));
        ASSERT_EQ(boite.Nombre(), 1u);
        EXPECT_TRUE(boite.Contient("Une classe nommée «\u00a0G1\u00a0» existe déjà."));
        EXPECT_EQ(boite.Recus[0].Boutons, BoutonsMessage::OK);
        ASSERT_TRUE(cadre::Chercher(TableClasse, homonyme));
        // Frees the name G1; otherwise the next two attempts would meet the same namesake.
        ASSERT_TRUE(SupprimerClasseCourante(true, true));
    }
    {
        vok::test::MessagesEnregistres boite(ResultatMessage::Non);
        EXPECT_FALSE(DeposerPartieDansListeClasses(g1));
        EXPECT_TRUE(cadre::Existe(TablePartieDeClasse, g1));
    }
    vok::test::MessagesEnregistres boite(ResultatMessage::Oui);
    ASSERT_TRUE(DeposerPartieDansListeClasses(g1));
    EXPECT_FALSE(cadre::Existe(TablePartieDeClasse, g1));
    // The new class's number isn't known beforehand, so it is found by name. This also makes it
    // current for the reads below.
    ASSERT_TRUE(ChercherClasseDeNom("G1"));
    auto* c = cadre::Article<TClasse>(TableClasse);
    const uint32_t classe = XiNumeroCourant(c);
    EXPECT_EQ(+c->Effectif, 12);
    EXPECT_EQ(+c->EstExtraite, 1);
    EXPECT_EQ(NomDivisionGEPClasseCourante(), "G1 GEP");
    EXPECT_EQ(Ressources(cours), (std::vector<std::pair<uint8_t, uint32_t>>{{G::Classe, classe}}));
}

} // namespace test_conversion_classes
