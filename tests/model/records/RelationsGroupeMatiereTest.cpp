/*
 * Checks the relation that gives a group its subject, at most one for each group, while a subject
 * may serve several groups. The tests cover the stored record, refusals, removal along with a
 * group or a subject, the merge of two bases and the reading of older streams. New records are
 * found through the current record of their table, which the two helpers turn into a number. The
 * merge and the older streams also depend on the shared translations, which are destroyed and
 * initialised again beforehand so that no earlier number remains.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/WinMatiere.h"
#include "support/TablesDeTest.h"

#include <array>
#include <string>
#include <vector>

namespace test_relations_groupe_matiere {

uint32_t NumeroCourant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

class RelationsGroupeMatiereTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 32;
    RelationsGroupeMatiereTest()
        : TablesDeTest(Slot, {&TableRelationGroupeMatiere, &groupes::TableGroupe, &TableMatiere})
    {
    }
    // The code also serves as the name. The result is 0 when the creation is refused, otherwise
    // the number of the new current subject.
    static uint32_t Matiere(std::string_view code)
    {
        return CreerMatiere(code, code) ? NumeroCourant(TableMatiere) : 0;
    }
    static uint32_t Groupe(std::string_view nom)
    {
        return groupes::CreerGroupe(nom) ? NumeroCourant(groupes::TableGroupe) : 0;
    }
};

TEST_F(RelationsGroupeMatiereTest, OneSubjectPerGroupStoredAndMergedByTheGroup)
{
    const uint32_t latin = Groupe("Latin"), grec = Groupe("Grec");
    const uint32_t lca = Matiere("LCA"), hg = Matiere("HG");
    ASSERT_TRUE(CreerRelationGroupeMatiere(latin, lca));
    // Points at the current relation, so its Ident is read before any other relation is created.
    auto* r = cadre::Article<TRelationGroupeMatiere>(TableRelationGroupeMatiere);
    // Twelve bytes, four for each Ident: the relation's own, the group's and the subject's.
    std::vector<uint8_t> attendu(12, 0);
    octets::PutU32(&attendu[0], r->Ident);
    octets::PutU32(&attendu[4], groupes::IdentGroupe(latin));
    octets::PutU32(&attendu[8], IdentMatiere(lca));
    std::vector<uint8_t> o(12, 0);
    cadre::EcrireArticle(TableRelationGroupeMatiere, *cadre::Etat(TableRelationGroupeMatiere), r, o.data());
    EXPECT_EQ(o, attendu);

    // Latin already has LCA, and a second subject is refused rather than put in its place. The
    // next two refusals are for the placeholder group and the placeholder subject.
    EXPECT_FALSE(CreerRelationGroupeMatiere(latin, hg));
    EXPECT_FALSE(CreerRelationGroupeMatiere(groupes::GroupeSansNom(), hg));
    EXPECT_FALSE(CreerRelationGroupeMatiere(grec, MatiereSansNom()));
    // The limit is on the group's side only, so Grec can take the subject Latin already has.
    ASSERT_TRUE(CreerRelationGroupeMatiere(grec, lca));
    std::vector<uint32_t> vus;
    ParcourirGroupesDeMatiere(lca, [&] {
        vus.push_back(NumeroCourant(groupes::TableGroupe));
        return false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{latin, grec}));

    // A group or subject that goes takes its relations.
    ASSERT_TRUE(cadre::Supprimer(groupes::TableGroupe, grec, true));
    // Grec took its own relation and left Latin's. That one goes next with the subject LCA, while
    // the group Latin itself remains.
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 1u);
    ASSERT_TRUE(cadre::Supprimer(TableMatiere, lca, true));
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 0u);
    EXPECT_TRUE(VerifierRelationsGroupeMatiere(false, false));
}

// The destination has Latin with LCA, the source has Latin with HG and Grec with LCA. Latin must
// keep LCA, and Grec must arrive with its subject, which makes two relations.
TEST_F(RelationsGroupeMatiereTest, AMergedGroupKeepsTheDestinationSubject)
{
    const uint32_t latin = Groupe("Latin");
    ASSERT_TRUE(CreerRelationGroupeMatiere(latin, Matiere("LCA")));
    const int32_t autre = Slot + 1;
    {
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Other record numbers than in the destination: the references are translated.
        const uint32_t grec = Groupe("Grec");
        const uint32_t hg = Matiere("HG"), lca = Matiere("LCA");
        ASSERT_TRUE(CreerRelationGroupeMatiere(Groupe("Latin"), hg));
        ASSERT_TRUE(CreerRelationGroupeMatiere(grec, lca));
    }
    DetruireTranslations();
    InitialiserTranslations();
    // Empty hooks take the place of the start and end phases of the merge. They are named objects
    // so that they last until after the call to Fusionner.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 2u);
    // The subject is looked up by its code in the destination, since the number it had in the
    // source means nothing here.
    ASSERT_TRUE(ChercherMatiereParCode("LCA"));
    const uint32_t lca = NumeroCourant(TableMatiere);
    EXPECT_EQ(MatiereDuGroupe(latin), lca);
    ASSERT_TRUE(groupes::ChercherGroupeDeNom("Grec"));
    const uint32_t grec = NumeroCourant(groupes::TableGroupe);
    EXPECT_EQ(MatiereDuGroupe(grec), lca);
    EXPECT_TRUE(VerifierRelationsGroupeMatiere(false, false));
}

// Before version 10, 8-byte records of older numbers: the older resource must be a group that was kept
// and the older subject translated; from 10, the current layout.
TEST_F(RelationsGroupeMatiereTest, OldStreamsByVersion)
{
    const uint32_t latin = Groupe("Latin");
    const uint32_t lca = Matiere("LCA");
    std::array<uint8_t, TailleRessourceAncienne> ressource{};
    // The group is added first and the class second, so they get the older numbers 1 and 2 that
    // the translations below use.
    for (uint8_t genre : {GenreRessource::Groupe, GenreRessource::Classe}) {
        ressource[0] = genre; // a name of its own for each
        ressource[1] = 'A';
        ressource[RessourceAncienne::Genre] = genre;
        ASSERT_TRUE(AjouterRessourceAncienne(ressource));
    }
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteRessourcesAnciennes, 1, latin);
    // Both older resources translate to Latin, so only its genre can exclude number 2, the class.
    AjouterTranslation(ContexteRessourcesAnciennes, 2, latin);
    AjouterTranslation(ContexteTable(TableMatiere.nom), 3, lca);
    std::vector<uint8_t> flux8;
    // The pair {2, 3} names a class, {1, 9} a subject without translation, and {1, 3} is good. The
    // good one comes last, so a dropped record must not end the reading.
    for (const auto& [groupe, matiere] : {std::pair<uint32_t, uint32_t>{2, 3}, {1, 9}, {1, 3}}) {
        uint8_t r[8];
        octets::PutU32(r, groupe);
        octets::PutU32(r + 4, matiere);
        flux8.insert(flux8.end(), r, r + 8);
    }
    // The major version of the current base selects the layout: 9 reads records of 8 bytes, 10
    // reads records of 12.
    EnteteBaseCourante().Majeure = 9;
    TFluxAncienFormat lu(flux8);
    LireRelationsGroupeMatiereBaseAncienne(lu, 3, true);
    // Dropped records must be consumed in full as well, or the reading would lose its place in the
    // stream.
    EXPECT_EQ(lu.Reste(), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeMatiere), 1u);
    EXPECT_EQ(MatiereDuGroupe(latin), lca);

    ASSERT_TRUE(ChercherRelationGroupeMatiere(latin));
    // The relation just read has to go: with Latin already served, the next reading could not show
    // that it created anything.
    ASSERT_TRUE(SupprimerRelationGroupeMatiereCourante(true));
    EnteteBaseCourante().Majeure = 10;
    std::vector<uint8_t> flux12(12);
    // 50 is only the relation's own Ident; the two fields after it must be Idents that exist in
    // the base.
    octets::PutU32(&flux12[0], 50);
    octets::PutU32(&flux12[4], groupes::IdentGroupe(latin));
    octets::PutU32(&flux12[8], IdentMatiere(lca));
    TFluxAncienFormat courant(flux12);
    LireRelationsGroupeMatiereBaseAncienne(courant, 1, true);
    EXPECT_EQ(MatiereDuGroupe(latin), lca);
    // The stream holds one record of 12 bytes but two are announced, so the second read runs out
    // of data and throws.
    TFluxAncienFormat court(flux12);
    EXPECT_THROW(LireRelationsGroupeMatiereBaseAncienne(court, 2, true), EReadVokError);
}

} // namespace test_relations_groupe_matiere
