/*
 * Exercises the nomenclature table and the table of relations that tie a nomenclature to a school
 * level and a weighting. Records are followed through creation, the byte image of the base, text
 * file import, cascading deletion, repair, old stream loading and a merge of two bases. Labels are
 * cut to 21 characters and compared without case, which settles what counts as a duplicate.
 * Relations point to records by number in memory, by Ident in the base file and by rank in old
 * streams, so loading has to convert them.
 */
#include "forecast/tables/WinNomenclature.h"
#include "forecast/tables/WinRelationNomenclatureNiveau.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace test_nomenclatures {

class NomenclaturesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 27;
    NomenclaturesTest() : TablesDeTest(Slot, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // A new base's default weighting, which relations take.
        CreerPonderationsParDefaut();
        ASSERT_NE(PonderationParDefaut(), 0u);
    }

    static uint32_t Nomenclature(const std::string& libelle)
    {
        EXPECT_TRUE(CreerNomenclature(libelle)) << libelle;
        return XiNumeroCourant(cadre::Handle(TableNomenclature));
    }
    static uint32_t Niveau(const std::string& libelle)
    {
        EXPECT_TRUE(CreerNiveau(libelle)) << libelle;
        return XiNumeroCourant(cadre::Handle(TableNiveau));
    }
    // Clearing first keeps fields of the previous record out of the new one. The weighting is left
    // unset, and adding the record gives it the default. A pair that already exists returns false.
    static bool Relation(uint32_t nomenclature, uint32_t niveau)
    {
        ViderRelationNomenclatureNiveauCourante();
        RelationNomenclatureNiveauCourante()->Nomenclature = nomenclature;
        RelationNomenclatureNiveauCourante()->Niveau = niveau;
        return AjouterRelationNomenclatureNiveauCourante();
    }
    // Gives the bytes the table writes for one record in its current layout. The buffer is zeroed
    // beforehand so that padding the writer leaves alone compares as 0.
    static std::vector<uint8_t> Ecrit(const cadre::Table& t, const void* article)
    {
        std::vector<uint8_t> o(cadre::DispositionCourante(t).taille, 0xEE);
        std::fill(o.begin(), o.end(), 0);
        cadre::EcrireArticle(t, *cadre::Etat(t), article, o.data());
        return o;
    }
    static std::vector<uint32_t> NiveauxDe(uint32_t nomenclature)
    {
        std::vector<uint32_t> niveaux;
        // The callback returns false so that the walk goes on to the next relation.
        cadre::Parcourir(TableRelationNomenclatureNiveau, IndexRelationNomenclatureNiveau::NomenclatureNiveau, [&] {
            if (RelationNomenclatureNiveauCourante()->Nomenclature == nomenclature)
                niveaux.push_back(RelationNomenclatureNiveauCourante()->Niveau);
            return false;
        });
        return niveaux;
    }
    std::string EcrireFichier(const std::string& nom, const std::string& octets)
    {
        const std::string chemin = dossier.Fichier(nom);
        // Binary mode keeps the line endings as given. The temporary stream closes at the end of
        // the statement, so the file is complete when its path is returned.
        std::ofstream(chemin, std::ios::binary) << octets;
        return chemin;
    }

    vok::test::DossierTemporaire dossier{"nomenclatures"};
    vok::test::MessagesEnregistres messages;
};

// The 28-byte nomenclature (label cut to 21, two zero bytes) and the 16-byte relation, as the base file holds them.
TEST_F(NomenclaturesTest, TheTwoRecordsByteForByteWithTheLabelCutTo21AndUniqueCaseIgnored)
{
    const uint32_t n = Nomenclature("ENSEIGNEMENTS ARTISTIQUES 123"); // 29 characters
    EXPECT_EQ(LibelleNomenclature(n), "ENSEIGNEMENTS ARTISTI");
    // Without case, this label has the same first 21 characters as the one stored, so it is
    // refused. The search further down cuts its argument too, so ending in 999 instead of 123
    // makes no difference.
    EXPECT_FALSE(CreerNomenclature("enseignements artistiQUES"));
    EXPECT_FALSE(CreerNomenclature(""));
    EXPECT_EQ(NombreDeNomenclatures(), 1u);
    ASSERT_TRUE(ChercherNomenclatureDeLibelle("Enseignements artistiques 999"));
    EXPECT_EQ(XiNumeroCourant(NomenclatureCourante()), n);

    // Ident in bytes 0 to 3, length 21 in byte 4, text in bytes 5 to 25, zeros in 26 and 27.
    std::vector<uint8_t> attendu(28, 0);
    octets::PutU32(&attendu[0], IdentNomenclature(n));
    attendu[4] = 21;
    const std::string libelle = "ENSEIGNEMENTS ARTISTI";
    std::copy(libelle.begin(), libelle.end(), attendu.begin() + 5);
    ASSERT_TRUE(cadre::Chercher(TableNomenclature, n));
    EXPECT_EQ(Ecrit(TableNomenclature, NomenclatureCourante()), attendu);

    const uint32_t sixieme = Niveau("SIXIEME");
    ASSERT_TRUE(Relation(n, sixieme));
    EXPECT_FALSE(Relation(n, sixieme));
    ASSERT_TRUE(ChercherRelationNomenclatureNiveau(n, sixieme));
    // Unary plus passes a plain value, where EXPECT_EQ would otherwise bind a reference to the
    // record's field.
    EXPECT_EQ(+RelationNomenclatureNiveauCourante()->Ponderation, PonderationParDefaut());
    // Four 32-bit Idents: the relation itself, its nomenclature, its level at offset 8 and its
    // weighting. The numbers held in memory are converted because the file stores Idents.
    std::vector<uint8_t> lien(16, 0);
    octets::PutU32(&lien[0], cadre::IdentDe(TableRelationNomenclatureNiveau, XiNumeroCourant(RelationNomenclatureNiveauCourante())));
    octets::PutU32(&lien[4], IdentNomenclature(n));
    octets::PutU32(&lien[8], cadre::IdentDe(TableNiveau, sixieme));
    octets::PutU32(&lien[12], IdentPonderation(PonderationParDefaut()));
    EXPECT_EQ(Ecrit(TableRelationNomenclatureNiveau, RelationNomenclatureNiveauCourante()), lien);

    // Saved and read again; a relation whose level Ident names nothing is dropped, not its neighbours.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    EXPECT_NE(std::search(image.begin(), image.end(), lien.begin(), lien.end()), image.end());
    // The tables are emptied so that what is found afterwards comes from the image. The numbers n
    // and sixieme still find their records after loading.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(LibelleNomenclature(n), libelle);
    EXPECT_TRUE(ChercherRelationNomenclatureNiveau(n, sixieme));
    std::vector<uint8_t> perdu = lien;
    // Just the level Ident is altered. Reading the untouched bytes afterwards shows that the
    // refusal comes from this field alone.
    octets::PutU32(&perdu[8], 999);
    TRelationNomenclatureNiveau lu{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationNomenclatureNiveau, *cadre::Etat(TableRelationNomenclatureNiveau),
                                    cadre::DispositionCourante(TableRelationNomenclatureNiveau), perdu.data(), &lu, 0x40));
    EXPECT_TRUE(cadre::LireArticle(TableRelationNomenclatureNiveau, *cadre::Etat(TableRelationNomenclatureNiveau),
                                   cadre::DispositionCourante(TableRelationNomenclatureNiveau), lien.data(), &lu, 0x40));

    // The subjects reach the nomenclatures through their hooks.
    EXPECT_EQ(CrochetsDesMatieres().IdentNomenclature(n), IdentNomenclature(n));
    EXPECT_EQ(CrochetsDesMatieres().NomenclatureDIdent(IdentNomenclature(n)), n);
    EXPECT_EQ(CrochetsDesMatieres().TracerNomenclature(n, 2, false), "  Nomenclature : Libelle = 'ENSEIGNEMENTS ARTISTI';");
    EXPECT_EQ(TracerNomenclature(999, 7), "Nomenclature N°999 inconnu");
}

// The file the ministry gives: one nomenclature per line, each with a relation per school level and the default
// weighting; a label there already passed over.
TEST_F(NomenclaturesTest, TheFileAddsOneNomenclaturePerLineWithARelationPerLevel)
{
    ASSERT_TRUE(CreerPonderation(7, 3, false)); // the default weighting is not the only one
    Nomenclature("LANGUES");
    const uint32_t niveaux = NombreDeNiveaux();
    // With no level, the relation counts below would merely compare 0 with 0.
    ASSERT_GT(niveaux, 0u);
    // The lines end in CR LF, LF or a lone CR, one is blank and the last has no ending. The
    // literal is split after \xE7 because the a of ais would be read as another hex digit. LANGUES
    // plus three new labels make 4 nomenclatures.
    const std::string chemin = EcrireFichier("NOMENCL.TXT", "MATHEMATIQUES\r\n\r\nlangues\nEDUCATION PHYSIQUE ET SPORTIVE\r"
                                                            "Fran\xE7" "ais");
    ASSERT_TRUE(LireNomenclatures(chemin));
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(NombreDeNomenclatures(), 4u);
    for (const char* libelle : {"MATHEMATIQUES", "EDUCATION PHYSIQUE ET", "Français"}) {
        ASSERT_TRUE(ChercherNomenclatureDeLibelle(libelle)) << libelle;
        const uint32_t n = XiNumeroCourant(NomenclatureCourante());
        EXPECT_EQ(NiveauxDe(n).size(), niveaux) << libelle;
        // The walk returns true once the callback accepts a relation, so this proves that at least
        // one relation of n has the default weighting and not the 7/3 one.
        EXPECT_TRUE(PourChaqueRelationDeLaPonderation(PonderationParDefaut(), [n] {
            return RelationNomenclatureNiveauCourante()->Nomenclature == n;
        }));
    }
    ASSERT_TRUE(ChercherNomenclatureDeLibelle("LANGUES"));
    EXPECT_TRUE(NiveauxDe(XiNumeroCourant(NomenclatureCourante())).empty());
}

TEST_F(NomenclaturesTest, AFileRefusedAddsNothingAndNamesTheFileAndTheLine)
{
    struct Cas {
        const char* nom;
        std::string octets;
        const char* attendu;
    };
    std::string tropDeLignes;
    // The <= makes one line more than the limit: N0 to N20000, which is 20001 lines.
    for (size_t i = 0; i <= NombreMaxLignesNomenclatures; ++i)
        tropDeLignes += "N" + std::to_string(i) + "\n";
    // Two good lines come before the control character in CTRL.TXT, so the zero counts below show
    // that a refused file leaves none of its lines behind. GROS.TXT is one byte over the size
    // limit.
    for (const Cas& c : {Cas{"CTRL.TXT", "ARTS\r\nMUSIQUE\r\nSCI\x01" "ENCES\r\n", "La ligne 3 du fichier des nomenclatures"},
                         Cas{"LONG.TXT", tropDeLignes, "compte plus de 20000 lignes"},
                         Cas{"GROS.TXT", std::string(TailleMaxFichierNomenclatures + 1, 'A'), "trop volumineux"}}) {
        messages.Effacer();
        const std::string chemin = EcrireFichier(c.nom, c.octets);
        EXPECT_FALSE(LireNomenclatures(chemin)) << c.nom;
        ASSERT_EQ(messages.Nombre(), 1u) << c.nom;
        EXPECT_TRUE(messages.Contient(c.attendu)) << messages.Textes()[0];
        EXPECT_TRUE(messages.Contient(chemin)) << messages.Textes()[0];
        EXPECT_EQ(NombreDeNomenclatures(), 0u) << c.nom;
        EXPECT_EQ(NombreRelationsNomenclatureNiveau(), 0u) << c.nom;
    }
    messages.Effacer();
    EXPECT_FALSE(LireNomenclatures(dossier.Fichier("ABSENT.TXT")));
    EXPECT_TRUE(messages.Contient("n'existe pas"));
}

// A level's relations go with it and no other; a weighting deleted leaves its relations the default one.
TEST_F(NomenclaturesTest, LevelAndWeightingDeletionsCascade)
{
    const uint32_t arts = Nomenclature("ARTS"), langues = Nomenclature("LANGUES");
    const uint32_t sixieme = Niveau("SIXIEME"), cinquieme = Niveau("CINQUIEME");
    for (uint32_t n : {arts, langues})
        for (uint32_t v : {sixieme, cinquieme})
            ASSERT_TRUE(Relation(n, v));
    std::vector<uint32_t> vus;
    // Deleting the relation being visited must not upset the walk. The comma drops the deletion's
    // result and returns false, so the next one is visited. The walk also makes the matching
    // nomenclature current, which is how its number is read.
    PourChaqueRelationDuNiveau(sixieme, [&] {
        vus.push_back(XiNumeroCourant(NomenclatureCourante()));
        return SupprimerRelationNomenclatureNiveau(), false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{arts, langues}));
    EXPECT_EQ(NiveauxDe(arts), std::vector<uint32_t>{cinquieme});
    EXPECT_EQ(NiveauxDe(langues), std::vector<uint32_t>{cinquieme});
    // Put back so that the level has a relation to lose: 3 become 2 when it is deleted.
    ASSERT_TRUE(Relation(arts, sixieme));

    ASSERT_TRUE(cadre::Chercher(TableNiveau, sixieme));
    EXPECT_NE(cadre::UtilisationsCourant(TableNiveau, 1u << BitUtilisationNiveau::RelationsNomenclature), 0u);
    ASSERT_TRUE(SupprimerNiveauCourant(true));
    EXPECT_EQ(NombreRelationsNomenclatureNiveau(), 2u);

    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(ChercherRelationNomenclatureNiveau(langues, cinquieme));
    EXPECT_FALSE(ModifierPonderationRelationNomenclatureNiveau(999));
    ASSERT_TRUE(ModifierPonderationRelationNomenclatureNiveau(ponderation));
    // The deletion acts on the current weighting, hence this search before it.
    ASSERT_TRUE(cadre::Chercher(TablePonderation, ponderation));
    EXPECT_NE(cadre::UtilisationsCourant(TablePonderation, PonderationDansNomenclatureNiveau), 0u);
    ASSERT_TRUE(SupprimerPonderation(true));
    ASSERT_TRUE(ChercherRelationNomenclatureNiveau(langues, cinquieme));
    EXPECT_EQ(+RelationNomenclatureNiveauCourante()->Ponderation, PonderationParDefaut());
}

TEST_F(NomenclaturesTest, ChecksReportInTheirOrderAndRepairTheWeightingOnly)
{
    const uint32_t arts = Nomenclature("ARTS"), langues = Nomenclature("LANGUES");
    const uint32_t sixieme = Niveau("SIXIEME");
    ASSERT_TRUE(Relation(arts, sixieme));
    ASSERT_TRUE(Relation(langues, sixieme));
    EXPECT_TRUE(VerifierRelationsNomenclatureNiveau(true, true));
    EXPECT_EQ(messages.Nombre(), 0u);

    ASSERT_TRUE(ChercherRelationNomenclatureNiveau(langues, sixieme));
    // Written straight into the record, since the setter refuses 999. Removing the nomenclature
    // directly from its table likewise leaves its relation in place, so two relations now hold a
    // broken link each.
    RelationNomenclatureNiveauCourante()->Ponderation = 999;
    ASSERT_TRUE(XiModifier(RelationNomenclatureNiveauCourante()));
    ASSERT_TRUE(cadre::Supprimer(TableNomenclature, arts, true));
    // With false the check only reports: two messages, and both relations are still there.
    EXPECT_FALSE(VerifierRelationsNomenclatureNiveau(false, true));
    const std::vector<std::string> rapport = messages.Textes();
    ASSERT_EQ(rapport.size(), 2u);
    EXPECT_EQ(rapport[0].rfind("NumeroNomenclature incorrect pour la relationNomenclatureNiveau RelationNomenclatureNiveau : N°", 0), 0u)
        << rapport[0];
    EXPECT_EQ(rapport[1].rfind("NumeroPonderation incorrect pour la relationNomenclatureNiveau ", 0), 0u) << rapport[1];
    EXPECT_EQ(NombreRelationsNomenclatureNiveau(), 2u);

    messages.Effacer();
    // With true, the missing weighting is replaced by the default, but the relation without its
    // nomenclature cannot be repaired and is removed. That adds a message to the two above, 3 in
    // all.
    EXPECT_FALSE(VerifierRelationsNomenclatureNiveau(true, true));
    EXPECT_EQ(messages.Nombre(), 3u);
    EXPECT_TRUE(messages.Contient("Correction impossible pour la relationNomenclatureNiveau "));
    EXPECT_EQ(NombreRelationsNomenclatureNiveau(), 1u);
    ASSERT_TRUE(ChercherRelationNomenclatureNiveau(langues, sixieme));
    EXPECT_EQ(+RelationNomenclatureNiveauCourante()->Ponderation, PonderationParDefaut());
    messages.Effacer();
    // A further pass succeeds, which shows that the repairs reached the table.
    EXPECT_TRUE(VerifierRelationsNomenclatureNiveau(true, true));
    const std::string trace = TracerRelationNomenclatureNiveauCourante(0x38, "", 0, true, false);
    EXPECT_EQ(trace.rfind("RelationNomenclatureNiveau : Nomenclature = ", 0), 0u) << trace;
    EXPECT_NE(trace.find("\r\n  Nomenclature : Libelle = 'LANGUES';"), std::string::npos) << trace;
}

// Old single streams: labels without Ident (one taken stops the load), relations by ranks, a weighting rank
// unknown giving the default weighting, a nomenclature rank unknown dropping the relation.
TEST_F(NomenclaturesTest, OldStreamsReadLabelsAndRanks)
{
    // The major version is set before reading old streams, and the translations start empty so
    // that ranks left by another load cannot be picked up.
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    const uint32_t sixieme = Niveau("SIXIEME");
    AjouterTranslation(ContexteTable(TableNiveau.nom), 1, sixieme);
    // A label takes 22 bytes, a length and then up to 21 characters, so the second one starts at
    // offset 22.
    std::vector<uint8_t> libelles(44, 0);
    libelles[0] = 4;
    std::copy_n("ARTS", 4, libelles.begin() + 1);
    libelles[22] = 7;
    std::copy_n("LANGUES", 7, libelles.begin() + 23);
    TFluxAncienFormat flux(libelles);
    LireNomenclaturesSequentielles(flux, 2, true);
    ASSERT_EQ(NombreDeNomenclatures(), 2u);
    ASSERT_TRUE(ChercherNomenclatureDeLibelle("LANGUES"));
    const uint32_t langues = XiNumeroCourant(NomenclatureCourante());

    // Two relations of three 32-bit ranks: nomenclature, level, weighting. The first, 2 1 77,
    // gives LANGUES, SIXIEME and the default weighting; the second names nomenclature 5, which was
    // not loaded, and is dropped.
    std::vector<uint8_t> relations(24, 0);
    for (auto [position, valeur] : {std::pair<size_t, uint32_t>{0, 2}, {4, 1}, {8, 77}, {12, 5}, {16, 1}, {20, 1}})
        octets::PutU32(&relations[position], valeur);
    TFluxAncienFormat fluxRelations(relations);
    LireRelationsNomenclatureNiveauSequentielles(fluxRelations, 2, true);
    // All 24 bytes are consumed, so a dropped relation does not shift the reading of those after
    // it.
    EXPECT_EQ(fluxRelations.Reste(), 0u);
    ASSERT_EQ(NombreRelationsNomenclatureNiveau(), 1u);
    ASSERT_TRUE(ChercherRelationNomenclatureNiveau(langues, sixieme));
    EXPECT_EQ(+RelationNomenclatureNiveauCourante()->Ponderation, PonderationParDefaut());

    RecreerToutesLesTables();
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    std::vector<uint8_t> doublon(44, 0);
    doublon[0] = doublon[22] = 4;
    std::copy_n("ARTS", 4, doublon.begin() + 1);
    std::copy_n("arts", 4, doublon.begin() + 23);
    TFluxAncienFormat fluxDoublon(doublon);
    EXPECT_THROW(LireNomenclaturesSequentielles(fluxDoublon, 2, true), EReadVokError);
    // Three relations need 36 bytes and 30 are given, so the third runs out of data.
    TFluxAncienFormat court(std::vector<uint8_t>(30, 0));
    EXPECT_THROW(LireRelationsNomenclatureNiveauSequentielles(court, 3, true), EReadVokError);
}

// Merged nomenclatures are matched by label; relations translated through both tables, the pairs here kept.
TEST_F(NomenclaturesTest, AMergeMatchesLabelsAndPairs)
{
    const uint32_t sixieme = Niveau("SIXIEME");
    const uint32_t arts = Nomenclature("ARTS");
    Nomenclature("MUSIQUE");
    ASSERT_TRUE(Relation(arts, sixieme));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        // The guard makes the source slot current for this block, so the image is loaded there and
        // the test's own base is current again afterwards.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    RecreerToutesLesTables();
    CreerPonderationsParDefaut();
    const uint32_t ici = Niveau("SIXIEME");
    // Differs from the source's MUSIQUE in case alone, so the merge must treat the two as one.
    const uint32_t musique = Nomenclature("musique");
    DetruireTranslations();
    InitialiserTranslations();
    // Levels and weightings are not merged here, so their source numbers are mapped by hand for
    // the relations to use.
    AjouterTranslation(ContexteTable(TableNiveau.nom), sixieme, ici);
    AjouterTranslation(ContexteTable(TablePonderation.nom), PonderationParDefaut(), PonderationParDefaut());
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    // Nomenclatures go first, because the relations that follow are translated to the numbers
    // those received here.
    for (const cadre::Table* t : {&TableNomenclature, &TableRelationNomenclatureNiveau})
        EXPECT_TRUE(cadre::Fusionner(*t, *BasesOuvertes()[Source]->ChercherTable(t->nom),
                                     *BaseCourante()->ChercherTable(t->nom), transfert));
    EXPECT_EQ(NombreDeNomenclatures(), 2u);
    // The record already here keeps its own spelling, and ARTS is the one addition.
    EXPECT_EQ(LibelleNomenclature(musique), "musique");
    ASSERT_TRUE(ChercherNomenclatureDeLibelle("ARTS"));
    EXPECT_TRUE(ChercherRelationNomenclatureNiveau(XiNumeroCourant(NomenclatureCourante()), ici));
    EXPECT_EQ(NombreRelationsNomenclatureNiveau(), 1u);
    LibererOptionsFusion(donnees.Options);
    // The fixture was given its own slot alone, so the source slot is released by hand.
    vok::test::LibererEmplacementBase(Source);
}

} // namespace test_nomenclatures
