/*
 * Checks the pairs that tie a class to the MEF it follows, from their creation to their storage,
 * their use by other parts of the program and their removal. The fixture adds two MEF and two
 * subjects to the school of the parent fixture and records every message shown. Many of the
 * functions under test read a current class, subject or relation instead of taking a number, so
 * the tests place those records first and place them again after a call that may move them. The
 * last test follows pairs through the integrity check, a merge between two open bases and the
 * reading of an old sequential stream.
 */
#include "forecast/services/WinRelationClasseMEF.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "lists/ChoixRessourcesCours.h"
#include "lists/WinAffClasse.h"
#include "model/calendar/Fusion.h"
#include "model/courses/LiensGEP.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace test_classes_mef {

class RelationClasseMEFTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // mef1 is made before mef2, and later tests rely on mef1 coming first when the MEF of a
        // class are listed.
        mef1 = Mef("M1");
        mef2 = Mef("M2");
        maths = Matiere("MATHS");
        anglais = Matiere("ANG");
    }
    static uint32_t Mef(const char* code)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", std::string("MEF ") + code, true)) << code;
        return MEFCourant();
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code)) << code;
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The modality is set on the current relation, the one just created, and its number is
    // returned for tests that link services to it.
    static uint32_t RelationMatiere(uint32_t matiere, uint32_t mef, uint8_t modalite)
    {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
        EXPECT_TRUE(ModifierModaliteDElectionRelationCourante(modalite));
        return RelationMatiereMEFCourante();
    }
    static std::vector<uint32_t> ClassesDe(uint32_t mef)
    {
        std::vector<uint32_t> classes;
        // The walk makes each class current before the call, so its number is read from the class
        // table. The comma expression adds it and then returns false, which lets the walk go on to
        // the next class.
        PourChaqueClasseDeMEF(mef, [&] { return classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse))), false; });
        return classes;
    }

    uint32_t mef1 = 0, mef2 = 0, maths = 0, anglais = 0;
    // Lives as long as the test, so messages raised anywhere in it are caught and can be counted.
    vok::test::MessagesEnregistres messages;
};

TEST_F(RelationClasseMEFTest, PairsRefuseThePlaceholderAndTwinsAndAreStoredIn12Bytes)
{
    // Three refusals for an end that cannot be used: the unnamed class, a MEF number that does not
    // exist, and a class number that does not exist.
    EXPECT_FALSE(AjouterRelationClasseMEF(ClasseSansNom(), mef1));
    EXPECT_FALSE(AjouterRelationClasseMEF(classe1, 999));
    EXPECT_FALSE(AjouterRelationClasseMEF(999, mef1));
    // mef2 is tied before mef1 on purpose. The lists below still give mef1 first, so their order
    // comes from the index and not from the order of creation.
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef2));
    EXPECT_FALSE(AjouterRelationClasseMEF(classe1, mef2));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef1));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mef1));
    EXPECT_EQ(MEFsSuivisParLaClasse(classe1), (std::vector<uint32_t>{mef1, mef2}));
    EXPECT_EQ(ClassesDe(mef1), (std::vector<uint32_t>{classe1, classe2}));
    EXPECT_EQ(CrochetsDesMEF().MEFsDeClasse(classe2), std::vector<uint32_t>{mef1});
    EXPECT_EQ(CrochetsDesMEF().MEFsDeClasse(classe1), (std::vector<uint32_t>{mef1, mef2}));

    ASSERT_TRUE(ChercherRelationClasseMEF(classe2, mef1));
    // The record is three 32-bit identifiers in a row: its own at 0, the class at 4 and the MEF at
    // 8.
    std::vector<uint8_t> attendu(12, 0);
    octets::PutU32(&attendu[0], cadre::IdentDe(TableRelationClasseMEF, XiNumeroCourant(RelationClasseMEFCourante())));
    octets::PutU32(&attendu[4], IdentClasse(classe2));
    octets::PutU32(&attendu[8], IdentMEF(mef1));
    std::vector<uint8_t> ecrit(12, 0);
    cadre::EcrireArticle(TableRelationClasseMEF, *cadre::Etat(TableRelationClasseMEF), RelationClasseMEFCourante(), ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    // The same 12 bytes must also appear in the image of the whole base, which shows that saving
    // goes through this layout.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    // The tables are emptied first, so the three pairs counted after loading can come from nowhere
    // but the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreRelationsClasseMEF(), 3u);
    EXPECT_TRUE(ChercherRelationClasseMEF(classe2, mef1));
    // A copy of the valid record whose MEF identifier matches no MEF: reading must refuse it
    // instead of keeping a pair with a missing end.
    std::vector<uint8_t> perdu = attendu;
    octets::PutU32(&perdu[8], 999);
    TRelationClasseMEF lu{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationClasseMEF, *cadre::Etat(TableRelationClasseMEF),
                                    cadre::DispositionCourante(TableRelationClasseMEF), perdu.data(), &lu, 0x40));
}

// Two whole MEF codes sharing their first six characters: both made, each its first six characters and the rest
// as second code, and the class list's MEF cell shows each whole code (the labels otherwise).
TEST_F(RelationClasseMEFTest, TheClassListShowsTheWholeCodesOfMEFSharingTheirFirstCode)
{
    ASSERT_TRUE(CreerMEF("10010012110", "", "", "6EME BILANGUE", true));
    const uint32_t a = MEFCourant();
    EXPECT_EQ(CodeMEF(a), "100100");
    EXPECT_EQ(Code2MEF(a), "12110");
    ASSERT_TRUE(CreerMEF("10010012210", "", "", "6EME SECTION", true));
    const uint32_t b = MEFCourant();
    // The code arrives already cut in two here, yet it meets the pair that 10010012210 was split
    // into, so twins are judged on the two parts and not on the text as typed.
    EXPECT_FALSE(CreerMEF("100100", "12210", "", "", true)) << "the same pair";
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, a));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, b));
    const auto& texte = CrochetsDeLaListeClasses().MefsClasse;
    // The hook must be installed before it is called. Its second argument chooses codes when true
    // and labels when false.
    ASSERT_TRUE(texte);
    EXPECT_EQ(texte(classe1, true), "100100/12110, 100100/12210");
    EXPECT_EQ(texte(classe1, false), "6EME BILANGUE, 6EME SECTION");
}

TEST_F(RelationClasseMEFTest, TheModalityOfASubjectInAClassComesFromItsFirstMEFCarryingIt)
{
    // MATHS exists in mef2 alone, and ANG in both MEF with different modalities, so the answer
    // shows which MEF was used.
    RelationMatiere(maths, mef2, 3);
    RelationMatiere(anglais, mef2, 2);
    RelationMatiere(anglais, mef1, 4);
    // ModaliteMatiereDansClasse takes the subject but reads the current class, so the class is
    // placed before each call.
    const auto modalite = [](uint32_t classe, uint32_t matiere) {
        EXPECT_TRUE(cadre::Chercher(TableClasse, classe));
        return ModaliteMatiereDansClasse(matiere);
    };
    // Two different answers when nothing is found: 1 for a class that follows no MEF, 0 when it
    // follows some but none carries the subject.
    EXPECT_EQ(modalite(classe1, maths), 1); // no MEF
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef1));
    EXPECT_EQ(modalite(classe1, maths), 0); // MEF1 has no maths
    EXPECT_EQ(modalite(classe1, anglais), 4);
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef2));
    EXPECT_EQ(modalite(classe1, maths), 3);
    EXPECT_EQ(modalite(classe1, anglais), 4); // MEF1 comes first in index order

    // The GEP links: an active relation of a MEF of the class holding the modality.
    const auto& auProgramme = CrochetsDesLiensGEP().MatiereAuProgrammeMEFDeLaClasse;
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe1));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, anglais));
    // 1 means a relation was found and 2 that none was: modality 2 is held through mef2, while 5
    // is held by neither MEF.
    EXPECT_EQ(auProgramme(2), 1);
    EXPECT_EQ(auProgramme(5), 2);
    // The search makes the relation current, which is what the switch-off acts on.
    ASSERT_TRUE(ChercherRelationMatiereMEF(mef2, anglais, 2));
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));
    // The hook reads both the class and the subject from the current records, so both are placed
    // again after the relation was changed.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe1));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, anglais));
    EXPECT_EQ(auProgramme(2), 2);

    // The course choice: the class follows MEF, the subject's relations conform in a class of their MEF only.
    const CrochetsChoixRessourcesCours& choix = CrochetsDuChoixRessourcesCours();
    EXPECT_TRUE(choix.MEFDisponibles());
    EXPECT_TRUE(choix.ClasseAvecMEF(classe1));
    EXPECT_FALSE(choix.ClasseAvecMEF(classe2));
    std::vector<uint32_t> relations;
    choix.MatieresMEF(maths, relations);
    // The second call on the same vector must not add the relation again; the size stays 1.
    choix.MatieresMEF(maths, relations);
    ASSERT_EQ(relations.size(), 1u);
    // classe1 follows mef2, which carries MATHS, and gets 1. classe2 follows no MEF at this point
    // and gets 2.
    EXPECT_EQ(choix.ConformiteMEF(classe1, relations), 1);
    EXPECT_EQ(choix.ConformiteMEF(classe2, relations), 2);
}

// Removing a pair takes from the class's services their links to the MEF's subjects; a service left with none goes.
TEST_F(RelationClasseMEFTest, RemovingAPairTakesWhatItsMEFGaveTheClassServices)
{
    // MATHS is linked through both MEF and ANG through mef1 alone, so dropping mef1 from classe1
    // leaves the MATHS service one link and the ANG service none.
    const uint32_t r1 = RelationMatiere(maths, mef1, 0), r2 = RelationMatiere(maths, mef2, 0);
    const uint32_t ra = RelationMatiere(anglais, mef1, 0);
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef1));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef2));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mef1));
    // Fills the current service record field by field after resetting it, then adds it and returns
    // its number. The duration, 1/8 of a day, is 3 hours.
    const auto service = [](uint32_t classe, uint32_t matiere) {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = 1.0 / 8;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        return NumeroServicePrevisionnelCourant();
    };
    const uint32_t sMaths = service(classe1, maths), sAnglais = service(classe1, anglais), sAutre = service(classe2, anglais);
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(sMaths, r1));
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(sMaths, r2));
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(sAnglais, ra));
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(sAutre, ra));

    // classe2 is made current although the pair removed belongs to classe1, to check that the
    // removal gives back the current class it found.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    ASSERT_TRUE(ChercherRelationClasseMEF(classe1, mef1));
    ASSERT_TRUE(SupprimerRelationClasseMEFCourante());
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableClasse)), classe2);
    EXPECT_FALSE(ChercherRelationClasseMEF(classe1, mef1));
    EXPECT_TRUE(ServicePrevisionnelExiste(sMaths));
    EXPECT_FALSE(ChercherLienServiceMatiereMEF(sMaths, r1));
    EXPECT_TRUE(ChercherLienServiceMatiereMEF(sMaths, r2));
    EXPECT_FALSE(ServicePrevisionnelExiste(sAnglais));
    // This service has the same ANG relation but belongs to classe2, whose pair with mef1 is still
    // there, so it must not be touched.
    EXPECT_TRUE(ServicePrevisionnelExiste(sAutre));

    // A MEF or a class deleted takes its pairs.
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef1));
    // classe2 still follows mef1, so the bit for classes must show among the uses of this MEF.
    EXPECT_NE(cadre::UtilisationsCourant(TableMEF, 1u << BitUtilisationMEF::Classes), 0u);
    ASSERT_TRUE(SupprimerMEFCourant(true));
    // Of the three pairs made, one was removed above and the deletion of mef1 takes that of
    // classe2. The pair of classe1 with mef2 remains, until its class goes too.
    EXPECT_EQ(NombreRelationsClasseMEF(), 1u);
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe1));
    ASSERT_TRUE(SupprimerClasseCourante(true, true));
    EXPECT_EQ(NombreRelationsClasseMEF(), 0u);
}

TEST_F(RelationClasseMEFTest, ChecksMergesAndOldStreams)
{
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef1));
    ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mef2));
    ASSERT_TRUE(ChercherRelationClasseMEF(classe2, mef2));
    // The placeholder is written straight into the record because AjouterRelationClasseMEF refuses
    // it; the check needs a pair that creation would never let in.
    RelationClasseMEFCourante()->Classe = ClasseSansNom();
    ASSERT_TRUE(XiModifier(RelationClasseMEFCourante()));
    // With the first argument false the check reports the bad pair and leaves it in place, for one
    // message.
    EXPECT_FALSE(VerifierRelationsClasseMEF(false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("NumeroClasse incorrect pour la relationClasseMEF RelationClasseMEF : N°2;"));
    messages.Effacer();
    // With the first argument true the same pair is reported, a second message says it cannot be
    // corrected, and it is deleted: one pair is left of two.
    EXPECT_FALSE(VerifierRelationsClasseMEF(true, true));
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("Correction impossible pour la relationClasseMEF "));
    EXPECT_EQ(NombreRelationsClasseMEF(), 1u);

    // A merge translates class and MEF, matches a pair here and leaves out an untranslated one.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        // Makes the second base current for this block. The block must close before the merge,
        // whose target is taken from the current base.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
        // The source now holds three pairs: classe1 with mef1 from the image, and classe2 with
        // each of the two MEF.
        ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mef2));
        ASSERT_TRUE(AjouterRelationClasseMEF(classe2, mef1));
    }
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable(TableClasse.nom), classe1, classe1);
    AjouterTranslation(ContexteTable(TableClasse.nom), classe2, classe2);
    // mef2 is given no translation on purpose. Of the three source pairs, classe1 with mef1 is
    // already here, classe2 with mef1 is added, and classe2 with mef2 is left out, which makes 2.
    AjouterTranslation(ContexteTable(TableMEF.nom), mef1, mef1);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    EXPECT_TRUE(cadre::Fusionner(TableRelationClasseMEF, *BasesOuvertes()[Source]->ChercherTable(TableRelationClasseMEF.nom),
                                 *BaseCourante()->ChercherTable(TableRelationClasseMEF.nom), transfert));
    EXPECT_EQ(NombreRelationsClasseMEF(), 2u);
    EXPECT_TRUE(ChercherRelationClasseMEF(classe2, mef1));
    EXPECT_FALSE(ChercherRelationClasseMEF(classe2, mef2));
    LibererOptionsFusion(donnees.Options);
    // The second base was opened by this test, so its slot is freed here, once the merge no longer
    // needs it.
    vok::test::LibererEmplacementBase(Source);

    // Before version 10: the class by its rank among the old resources, the MEF by its rank once all is read.
    RecreerToutesLesTables();
    const uint32_t m = Mef("M9");
    // The stream is read as one of version 9, whose pairs hold ranks instead of identifiers.
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    std::array<uint8_t, TailleRessourceAncienne> ancienne{};
    ancienne[RessourceAncienne::Genre] = 0;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne)); // rank 1: a teacher
    ancienne[RessourceAncienne::Genre] = 2;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne)); // rank 2: a class
    AjouterTranslation(ContexteRessourcesAnciennes, 1, classe1);
    AjouterTranslation(ContexteRessourcesAnciennes, 2, classe2);
    // Rank 5 is the one MEF rank with a translation; the stream also uses rank 6, which leads to
    // no MEF.
    AjouterTranslation(ContexteTable(TableMEF.nom), 5, m);
    std::vector<uint8_t> flux(24, 0);
    // Three records of 8 bytes, class rank then MEF rank: (1, 5), (2, 5) and (2, 6).
    for (auto [position, valeur] : {std::pair<size_t, uint32_t>{0, 1}, {4, 5}, {8, 2}, {12, 5}, {16, 2}, {20, 6}})
        octets::PutU32(&flux[position], valeur);
    TFluxAncienFormat lecture(flux);
    LireRelationsClasseMEFSequentielles(lecture, 3, true);
    // The record passed over must still be consumed in full, or those after it would be read from
    // the wrong position.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(NombreRelationsClasseMEF(), 2u); // the teacher's rank is passed over
    // The MEF ranks are resolved in this second step: 5 becomes m and its pair stays, 6 has no
    // translation and its pair goes, leaving one.
    TraduireMEFDesRelationsClasseMEF();
    EXPECT_EQ(NombreRelationsClasseMEF(), 1u);
    EXPECT_TRUE(ChercherRelationClasseMEF(classe2, m));
    // Three records need 24 bytes; with 20 the third stops after its class rank, and the read must
    // throw instead of making up the rest.
    TFluxAncienFormat court(std::vector<uint8_t>(20, 0));
    EXPECT_THROW(LireRelationsClasseMEFSequentielles(court, 3, true), EReadVokError);
}

} // namespace test_classes_mef
