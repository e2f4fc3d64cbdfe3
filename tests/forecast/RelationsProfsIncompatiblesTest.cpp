/*
 * Stores pairs of teachers who are incompatible with each other and compares the table with what
 * adding, walking, deleting, saving, reading old streams, checking, merging and dumping should
 * leave in it. Each test works on the fixture's open base, where prof1, prof2 and prof3 already
 * exist. Most calls act on or leave behind a current record: a successful add or search makes its
 * pair current, and the checks that follow read that one. The order of the calls inside a test
 * therefore matters.
 */
#include "forecast/tables/WinRelationProfsIncompatibles.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace test_profs_incompatibles {

class RelationsProfsIncompatiblesTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        // The base class has to prepare the school first; BERNARD is then added to it as the third
        // teacher.
        EcolePlacement::SetUp();
        prof3 = Professeur("BERNARD");
    }
    // The other teachers the walk meets, in its order.
    static std::vector<uint32_t> Autres(uint32_t p, bool avecLuiMeme)
    {
        std::vector<uint32_t> vus;
        // The walk makes each teacher it meets current in TableProfesseur, so the callback reads
        // the number there instead of receiving it. The comma expression returns false after the
        // push, and the walk goes on; a pair stored both ways gives two entries.
        ParcourirProfsIncompatiblesDuProfesseur(
            p, [&] { return vus.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur))), false; }, avecLuiMeme);
        return vus;
    }
    // Makes p the current teacher, then asks for his uses with a mask of one bit, so that his
    // other uses cannot make the answer true.
    static bool Utilise(uint32_t p)
    {
        EXPECT_TRUE(cadre::Chercher(TableProfesseur, p));
        return cadre::UtilisationsCourant(TableProfesseur, 1u << BitUtilisationProfesseur::RelationsProfIncompatibles);
    }
    // Positions are byte offsets, not word indexes, and bytes that no word covers stay zero.
    // Nothing checks the bounds, so each position + 4 must not exceed taille: in 12 bytes the last
    // usable offset is 8.
    static std::vector<uint8_t> Mots(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : mots)
            octets::PutU32(&o[position], valeur);
        return o;
    }

    uint32_t prof3 = 0;
    vok::test::MessagesEnregistres messages;
};

// The duplicate check looks at the ordered pair: (prof1, prof2) a second time is refused, but
// (prof2, prof1) is a record of its own.
TEST_F(RelationsProfsIncompatiblesTest, PairsAreRefusedOnlyInTheSameOrderAndHoldEitherWay)
{
    // The nameless teacher is refused on either side, and so is 999, a number without a record.
    // The count of 0 shows that no refused call left a pair behind.
    EXPECT_FALSE(AjouterRelationProfsIncompatibles(ProfesseurSansNom(), prof1));
    EXPECT_FALSE(AjouterRelationProfsIncompatibles(prof1, ProfesseurSansNom()));
    EXPECT_FALSE(AjouterRelationProfsIncompatibles(prof1, 999));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 0u);

    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof2));
    EXPECT_FALSE(AjouterRelationProfsIncompatibles(prof1, prof2));
    EXPECT_TRUE(AjouterRelationProfsIncompatibles(prof2, prof1));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 2u);
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof3, prof3));

    // Each teacher sees the other whichever record names him first; the pair with himself only when asked.
    EXPECT_EQ(Autres(prof1, false), (std::vector<uint32_t>{prof2, prof2}));
    EXPECT_EQ(Autres(prof2, false), (std::vector<uint32_t>{prof1, prof1}));
    EXPECT_TRUE(Autres(prof3, false).empty());
    // One record is stored, but it names prof3 on both sides, so the walk meets him once for each
    // side.
    EXPECT_EQ(Autres(prof3, true), (std::vector<uint32_t>{prof3, prof3}));

    struct Cas {
        uint32_t professeur;
        bool autoIncompatible, incompatibilite;
    };
    // At this point prof3 has only the pair with himself, which makes him incompatible with
    // himself without giving him an incompatible colleague.
    for (const Cas& c : {Cas{prof1, false, true}, Cas{prof2, false, true}, Cas{prof3, true, false}}) {
        // ProfesseurCourantAutoIncompatible answers for the current teacher, so he is searched
        // first; the other question takes the number directly.
        ASSERT_TRUE(cadre::Chercher(TableProfesseur, c.professeur));
        EXPECT_EQ(ProfesseurCourantAutoIncompatible(), c.autoIncompatible) << c.professeur;
        EXPECT_EQ(ProfesseurAIncompatibilite(c.professeur), c.incompatibilite) << c.professeur;
    }
    // Another pair of prof3 with someone else: now he has a colleague, and stays incompatible with himself.
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof3));
    EXPECT_TRUE(ProfesseurAIncompatibilite(prof3));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof3));
    EXPECT_TRUE(ProfesseurCourantAutoIncompatible());

    // The test of a pair looks both ways and leaves the current pair where it was.
    const uint32_t courante = XiNumeroCourant(RelationProfsIncompatiblesCourante());
    struct Paire {
        uint32_t a, b;
        bool attendu;
    };
    // The record (prof1, prof3) answers true in both orders, while prof2 and prof3 share no
    // record. With himself, prof3 has a pair and prof1 has none. A second number of 0 gives true
    // for prof2, who has pairs with prof1.
    for (const Paire& p : {Paire{prof3, prof1, true}, Paire{prof1, prof3, true}, Paire{prof2, prof3, false},
                           Paire{prof3, prof3, true}, Paire{prof1, prof1, false}, Paire{prof2, 0, true}}) {
        EXPECT_EQ(SontProfsIncompatibles(p.a, p.b), p.attendu) << p.a << ", " << p.b;
        EXPECT_EQ(XiNumeroCourant(RelationProfsIncompatiblesCourante()), courante);
    }
}

// Of the four pairs stored, three name prof3: with himself, as second teacher and as first.
// Deleting him must leave just (prof1, prof2).
TEST_F(RelationsProfsIncompatiblesTest, ADeletedTeacherTakesEveryPairNamingHim)
{
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof3, prof3));
    EXPECT_FALSE(Utilise(prof3)); // his pair with himself is no use of him
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof3));
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof3, prof2));
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof2));
    EXPECT_TRUE(Utilise(prof3));

    // The deletion acts on the current teacher, so prof3 is made current right before it.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof3));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 1u);
    EXPECT_TRUE(ChercherRelationProfsIncompatibles(prof1, prof2));
}

// A stored pair takes 12 bytes: its own identifier at 0 and the identifiers of the two teachers at
// 4 and 8. The file holds identifiers, not the record numbers used in memory, hence
// IdentProfesseur in the expected bytes.
TEST_F(RelationsProfsIncompatiblesTest, RecordsGoThroughTheBaseFileByteForByte)
{
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof2, prof1));
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof3, prof3));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    const std::vector<uint8_t> paires[] = {
        Mots({{0, 1}, {4, IdentProfesseur(prof2)}, {8, IdentProfesseur(prof1)}}, 12),
        Mots({{0, 2}, {4, IdentProfesseur(prof3)}, {8, IdentProfesseur(prof3)}}, 12),
    };
    // The 12 bytes are looked for anywhere in the image, so the test does not depend on where the
    // table lies in the file.
    for (const auto& attendu : paires)
        EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end())
            << ::testing::PrintToString(attendu);

    // The tables are emptied first, so the pairs found afterwards can only come from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 2u);
    EXPECT_TRUE(ChercherRelationProfsIncompatibles(prof2, prof1));
    EXPECT_TRUE(ChercherRelationProfsIncompatibles(prof3, prof3));
    // New pairs go on from the highest identifier read.
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof2));
    // The image held identifiers 1 and 2, so the next one is 3. The unary plus passes a plain
    // value to EXPECT_EQ, which would otherwise bind a reference to the record's field.
    EXPECT_EQ(+RelationProfsIncompatiblesCourante()->Ident, 3u);

    // A stored pair naming an unknown teacher is dropped, the highest identifier still rises.
    cadre::EtatTable& e = *cadre::Etat(TableRelationProfsIncompatibles);
    const cadre::Disposition& d = cadre::DispositionCourante(TableRelationProfsIncompatibles);
    TRelationProfsIncompatibles lu{};
    const std::vector<uint8_t> inconnu = Mots({{0, 40}, {4, IdentProfesseur(prof1)}, {8, 9999}}, 12);
    EXPECT_FALSE(cadre::LireArticle(TableRelationProfsIncompatibles, e, d, inconnu.data(), &lu, 0));
    const std::vector<uint8_t> bon = Mots({{0, 41}, {4, IdentProfesseur(prof1)}, {8, IdentProfesseur(prof3)}}, 12);
    // The last argument, 96, comes back as the record's Position, and the two stored identifiers
    // come back as the record numbers of prof1 and prof3.
    ASSERT_TRUE(cadre::LireArticle(TableRelationProfsIncompatibles, e, d, bon.data(), &lu, 96));
    EXPECT_EQ(+lu.Professeur1, prof1);
    EXPECT_EQ(+lu.Professeur2, prof3);
    EXPECT_EQ(+lu.Position, 96);
    EXPECT_GE(e.dernierIdent, 41u);
}

// An old record is 8 bytes, two teacher ranks without an identifier, so three pairs fill 24 bytes.
// Each rank goes through the translations to become a teacher of the open base.
TEST_F(RelationsProfsIncompatiblesTest, OldStreamsTranslateTheirTeachersAndRefuseShortBytes)
{
    // Translations are shared state: they are emptied first so that only ranks 1 to 3, added
    // below, can be translated and rank 4 stays unknown.
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    AjouterTranslation(ContexteRessourcesAnciennes, 1, prof1);
    AjouterTranslation(ContexteRessourcesAnciennes, 2, prof2);
    AjouterTranslation(ContexteRessourcesAnciennes, 3, ProfesseurSansNom());
    // (1, 2) read; (1, 3) names the nameless teacher, (4, 1) an untranslated rank: both left out.
    const std::vector<uint8_t> flux = Mots({{0, 1}, {4, 2}, {8, 1}, {12, 3}, {16, 4}, {20, 1}}, 24);
    {
        TFluxAncienFormat lecture(flux);
        // With false as last argument the records are consumed to the end of the stream, but no
        // pair is added.
        LireRelationsProfsIncompatibles(lecture, 3, false);
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(NombreRelationsProfsIncompatibles(), 0u);
    }
    // The first stream is at its end, so the second reading needs a new one over the same bytes.
    TFluxAncienFormat lecture(flux);
    LireRelationsProfsIncompatibles(lecture, 3, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreRelationsProfsIncompatibles(), 1u);
    uint32_t premier = 1;
    // AppliquerTranslation replaces rank 1 in place by the number of the record made from it,
    // which must be that of the pair (prof1, prof2).
    ASSERT_TRUE(AppliquerTranslation(premier, ContexteTable("RELATIONPROFSINCOMPATIBLES")));
    ASSERT_TRUE(ChercherRelationProfsIncompatibles(prof1, prof2));
    EXPECT_EQ(XiNumeroCourant(RelationProfsIncompatiblesCourante()), premier);

    // A count that runs past its bytes: refused before anything is added.
    RecreerToutesLesTables();
    EnteteBaseCourante().Majeure = 9;
    // Three pairs need 3 × 8 = 24 bytes and only 20 are there.
    const std::vector<uint8_t> court(20, 0);
    TFluxAncienFormat trop(court);
    EXPECT_THROW(LireRelationsProfsIncompatibles(trop, 3, true), EReadVokError);
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 0u);
}

TEST_F(RelationsProfsIncompatiblesTest, ChecksReportOnceAndRepairByDeleting)
{
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof2));
    TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante();
    // The add would refuse 999, so the unknown teacher is written straight into the current record
    // and stored with XiModifier.
    r->Professeur2 = 999;
    ASSERT_TRUE(XiModifier(r));
    messages.Effacer();
    // Without repair the check returns false with one message and the faulty pair stays.
    EXPECT_FALSE(VerifierRelationsProfsIncompatibles(false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("NumeroProf2 incorrect pour la relationProfsIncompatibles RelationProfsIncompatibles :"));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 1u);

    messages.Effacer();
    // With repair the same message comes again, followed by the one saying that no correction is
    // possible, and the pair is deleted. The result is still false; only the next check, which
    // finds nothing, returns true.
    EXPECT_FALSE(VerifierRelationsProfsIncompatibles(true, true));
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("Correction impossible pour la relationProfsIncompatibles "));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 0u);
    EXPECT_TRUE(VerifierRelationsProfsIncompatibles(false, true));
}

// The source holds (prof1, prof2) and (prof3, prof1), ours only the first. With prof3 translated
// to prof2, the second becomes (prof2, prof1), which ours lacks because order counts, so the merge
// ends with two pairs.
TEST_F(RelationsProfsIncompatiblesTest, AMergeTranslatesBothTeachersAndMatchesPairsThere)
{
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof2));
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof3, prof1));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        // The source slot is the current base only inside this block; the calls after it work on
        // our own base again.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    // Ours holds the first pair already; the source's prof3 is our prof2, its prof1 ours.
    ASSERT_TRUE(cadre::Chercher(TableRelationProfsIncompatibles, 2));
    // Removes (prof3, prof1) from our base, so that the merge has a pair to add.
    ASSERT_TRUE(SupprimerRelationProfsIncompatiblesCourante());
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("PROFESSEUR"), prof1, prof1);
    AjouterTranslation(ContexteTable("PROFESSEUR"), prof2, prof2);
    AjouterTranslation(ContexteTable("PROFESSEUR"), prof3, prof2);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    EXPECT_TRUE(cadre::Fusionner(TableRelationProfsIncompatibles,
                                 *BasesOuvertes()[Source]->ChercherTable(TableRelationProfsIncompatibles.nom),
                                 *BaseCourante()->ChercherTable(TableRelationProfsIncompatibles.nom), transfert));
    EXPECT_EQ(NombreRelationsProfsIncompatibles(), 2u);
    ASSERT_TRUE(ChercherRelationProfsIncompatibles(prof1, prof2));
    const uint32_t deja = XiNumeroCourant(RelationProfsIncompatiblesCourante());
    EXPECT_TRUE(ChercherRelationProfsIncompatibles(prof2, prof1));
    uint32_t premiere = 1;
    ASSERT_TRUE(AppliquerTranslation(premiere, ContexteTable("RELATIONPROFSINCOMPATIBLES")));
    // The source's first pair matched one of ours, so its translation leads to the existing record
    // and no copy was made.
    EXPECT_EQ(premiere, deja);
    LibererOptionsFusion(donnees.Options);
    // The second slot was opened by this test alone and is released here, so it does not stay open
    // for the tests that follow.
    vok::test::LibererEmplacementBase(Source);
}

TEST_F(RelationsProfsIncompatiblesTest, DumpsNameBothTeachers)
{
    ASSERT_TRUE(AjouterRelationProfsIncompatibles(prof1, prof2));
    // The mask chooses the fields: bit 3 gives Professeur1, and bits 0 and 4 add the record's
    // number and the second teacher. The last argument here, 2, is the indent in spaces.
    EXPECT_EQ(TracerRelationProfsIncompatiblesCourante(1u | 1u << 3 | 1u << 4, "fin", 2),
              "  RelationProfsIncompatibles : N°1; Professeur1 = " + std::to_string(prof1) +
                  "; Professeur2 = " + std::to_string(prof2) + "; fin");
    // The final true writes the teacher's identifier in place of his record number.
    EXPECT_EQ(TracerRelationProfsIncompatiblesCourante(1u << 3, "", 0, true),
              "RelationProfsIncompatibles : Professeur1 = " + std::to_string(IdentProfesseur(prof1)) + ";");
}

} // namespace test_profs_incompatibles
