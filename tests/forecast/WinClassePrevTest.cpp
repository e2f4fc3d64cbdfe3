/*
 * Exercises the forecast classes and the ties that join them to MEFs with a head count, from
 * creation through the base file, the repair checks, the dumps and a merge. Short helpers create a
 * class, a MEF or a subject and return its number. Creating, finding and walking move a table's
 * current record, and many calls act on that record, so the order of calls matters. Records in
 * memory refer to each other by number while the file holds idents, so the byte comparisons
 * convert first. Refusals show as a returned false and unchanged tables.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test_win_classe_prev {

using cadre::Article;

// The table list holds the classes and their ties together with what these refer to or feed: MEFs,
// levels, subjects, the subject relations of a MEF and the services of the classes.
class WinClassePrevTest : public vok::test::TablesDeTest {
protected:
    // The merge test opens its second base at Slot + 1, which is 27, so that slot has to stay free
    // as well.
    static constexpr int32_t Slot = 26;
    // Collects the texts the checks report. They pile up until Effacer, so a test empties it
    // between two checks when it compares counts or whole lists.
    vok::test::MessagesEnregistres boite;
    WinClassePrevTest()
        : TablesDeTest(Slot, {&TableClassePrev, &TableRelationClassePrevMEF, &TableMEF, &TableNiveau,
                              &TableRelationMatiereMEF, &TableMatiere, &TableServiceClassePrev})
    {
    }

    // Leaves the new class current, which lets a caller set its level straight after without
    // finding it first. A refused creation is reported but does not stop the test, and the number
    // returned is then not that of the class asked for.
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClassePrev(nom)) << nom;
        return ClassePrevCourante();
    }
    static uint32_t Mef(const char* code)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", std::string("Libelle ") + code, true)) << code;
        return MEFCourant();
    }
    static uint32_t Matiere(const char* code)
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Dereferences the current record without testing it, so a class must be current. Writing
    // through this reference bypasses the controls of the Modifier functions, which the check test
    // uses to plant a bad level.
    static TClassePrev& Courante() { return *Article<TClassePrev>(TableClassePrev); }
    static TRelationClassePrevMEF& Lien() { return *Article<TRelationClassePrevMEF>(TableRelationClassePrevMEF); }

    // The services of a class, by subject.
    static std::vector<uint32_t> MatieresServies(uint32_t classe)
    {
        std::vector<uint32_t> m;
        // The comma operator makes the callback return false after the push, and false means go on
        // to the next service. Sorting afterwards makes the result independent of the walk's
        // order, so callers list subjects by rising number, here the order of their creation.
        PourChaqueServiceDeLaClassePrev(classe, [&] { return m.push_back(+ServiceClassePrevCourant()->Matiere), false; });
        std::sort(m.begin(), m.end());
        return m;
    }
};

// The file records, offset by offset, as the tables lay them out.
std::vector<uint8_t> ClasseAttendue(uint32_t ident, const char* nom, uint32_t niveau)
{
    std::vector<uint8_t> o(28, 0);
    octets::PutU32(&o[0], ident);
    o[4] = uint8_t(std::strlen(nom));
    std::memcpy(&o[5], nom, std::strlen(nom));
    octets::PutU32(&o[24], niveau);
    return o;
}

// Four 32-bit values in 16 bytes. The class and the MEF must be passed as idents: the numbers used
// in memory may differ from what the file holds.
std::vector<uint8_t> LienAttendu(uint32_t ident, uint32_t classe, uint32_t mef, uint32_t effectif)
{
    std::vector<uint8_t> o(16, 0);
    octets::PutU32(&o[0], ident);
    octets::PutU32(&o[4], classe);
    octets::PutU32(&o[8], mef);
    octets::PutU32(&o[12], effectif);
    return o;
}

TEST_F(WinClassePrevTest, TheTwoFileRecordsByteForByteAndWhatTheReadersDrop)
{
    const uint32_t niveau = NiveauDeRang(3);
    // The name has 21 characters and the record keeps 16: "4EME " is 5, then the 11 letters A to
    // K. The creation succeeds and cuts the name instead of refusing it.
    const uint32_t classe = Classe("4EME ABCDEFGHIJKLMNOP");
    EXPECT_EQ(NomClassePrevCourante(), "4EME ABCDEFGHIJK");
    ASSERT_TRUE(ModifierNiveauClassePrevCourante(niveau));
    const uint32_t mef = Mef("M1");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 27));

    std::vector<uint8_t> ecrit(28, 0xEE);
    std::fill(ecrit.begin(), ecrit.end(), 0);
    // Making the MEF and the tie came after the class, so the class is found again before
    // Courante() is read.
    ASSERT_TRUE(cadre::Chercher(TableClassePrev, classe));
    cadre::EcrireArticle(TableClassePrev, *cadre::Etat(TableClassePrev), &Courante(), ecrit.data());
    EXPECT_EQ(ecrit, ClasseAttendue(IdentClassePrev(classe), "4EME ABCDEFGHIJK", IdentNiveau(niveau)));
    std::vector<uint8_t> lien(16, 0);
    cadre::EcrireArticle(TableRelationClassePrevMEF, *cadre::Etat(TableRelationClassePrevMEF), &Lien(), lien.data());
    EXPECT_EQ(lien, LienAttendu(IdentRelationClassePrevMEF(RelationClassePrevMEFCourante()), IdentClassePrev(classe),
                                IdentMEF(mef), 27));
    // Both are in the base file as they stand.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Finding the record's bytes as one unbroken run shows that the image stores them exactly as
    // EcrireArticle lays them out, with nothing in between.
    EXPECT_NE(std::search(image.begin(), image.end(), ecrit.begin(), ecrit.end()), image.end());
    EXPECT_NE(std::search(image.begin(), image.end(), lien.begin(), lien.end()), image.end());

    struct CasClasse {
        const char* nom;
        uint32_t niveau;
        bool lu;
    };
    // Level 0 means no level and is a valid record. 999 is the ident of no level, so the reader
    // returns false and the class is dropped rather than kept without a level.
    for (const CasClasse& c : {CasClasse{"with a level", IdentNiveau(niveau), true}, CasClasse{"no level", 0, true},
                               CasClasse{"unknown level", 999, false}}) {
        SCOPED_TRACE(c.nom);
        const auto octets = ClasseAttendue(9, "3A", c.niveau);
        TClassePrev lu{};
        ASSERT_EQ(cadre::LireArticle(TableClassePrev, *cadre::Etat(TableClassePrev),
                                     cadre::DispositionCourante(TableClassePrev), octets.data(), &lu, 0x20),
                  c.lu);
        if (c.lu) {
            EXPECT_EQ(+lu.Ident, 9u);
            // The last argument given to LireArticle comes back as the record's position.
            EXPECT_EQ(+lu.Position, 0x20);
            EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TClassePrev, Nom), 17), "3A");
            // The record held the level's ident, and the reader has turned it into the level's
            // number in this base.
            EXPECT_EQ(+lu.Niveau, c.niveau == 0 ? 0u : niveau);
        }
    }
    struct CasLien {
        const char* nom;
        uint32_t classe, mef;
        bool lu;
    };
    // A tie needs both ends. Unlike the level of a class, neither reference is optional in these
    // cases, and one unknown ident is enough to drop the record.
    for (const CasLien& c : {CasLien{"as written", IdentClassePrev(classe), IdentMEF(mef), true},
                             CasLien{"unknown class", 999, IdentMEF(mef), false},
                             CasLien{"unknown MEF", IdentClassePrev(classe), 999, false}}) {
        SCOPED_TRACE(c.nom);
        const auto octets = LienAttendu(4, c.classe, c.mef, 15);
        TRelationClassePrevMEF lu{};
        ASSERT_EQ(cadre::LireArticle(TableRelationClassePrevMEF, *cadre::Etat(TableRelationClassePrevMEF),
                                     cadre::DispositionCourante(TableRelationClassePrevMEF), octets.data(), &lu, 0x30),
                  c.lu);
        if (c.lu) {
            EXPECT_EQ(+lu.ClassePrev, classe);
            EXPECT_EQ(+lu.MEF, mef);
            EXPECT_EQ(+lu.Effectif, 15u);
        }
    }
}

TEST_F(WinClassePrevTest, TheBaseFileKeepsClassesAndTiesAndACutFileIsRefusedNamingTheTable)
{
    const uint32_t classe = Classe("5B");
    ASSERT_TRUE(ModifierNiveauClassePrevCourante(NiveauDeRang(2)));
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, Mef("M1"), 12));
    const uint32_t identLien = IdentRelationClassePrevMEF(RelationClassePrevMEFCourante());
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Empties the tables first, so that what is found after the load can only come from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherClassePrevParNom("5b"));
    EXPECT_EQ(NiveauClassePrev(ClassePrevCourante()), NiveauDeRang(2));
    EXPECT_EQ(EffectifClassePrevCourante(), 12u);
    // Goes from ident to number and back, which holds even if the tie has another number after the
    // load.
    EXPECT_EQ(IdentRelationClassePrevMEF(RelationClassePrevMEFDIdent(identLien)), identLien);
    // The counter came back with the table.
    const uint32_t autre = Classe("5C");
    // The class of empty name has ident 1 and 5B has 2, so 5C must get 3. A counter that restarted
    // at the load would hand out an ident already in use.
    EXPECT_EQ(IdentClassePrev(autre), IdentClassePrev(ClassePrevDIdent(2)) + 1);

    const std::vector<uint8_t> lien = LienAttendu(identLien, IdentClassePrev(ClassePrevDIdent(2)), 1, 12);
    const auto trouve = std::search(image.begin(), image.end(), lien.begin(), lien.end());
    ASSERT_NE(trouve, image.end());
    // Cuts the image 6 bytes into the 16-byte tie, after its ident and in the middle of the class
    // ident. The tables written before it are whole, so the refusal has to name the tie table.
    const std::vector<uint8_t> coupe(image.begin(), trouve + 6);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(coupe));
    const std::string refus = TexteRefusBase(BaseCourante()->Refus, "/bases/college.vok");
    // The file name stands between guillemets with no-break spaces inside them. Plain spaces in
    // the message would make this search fail.
    EXPECT_NE(refus.find("«\u00a0/bases/college.vok\u00a0»"), std::string::npos) << refus;
    EXPECT_NE(refus.find("RELATIONCLASSEPREVMEF"), std::string::npos) << refus;
}

TEST_F(WinClassePrevTest, TheClassOfEmptyNameIsAlwaysThereCannotBeRenamedNorTiedAndGoesOnlyWhenForced)
{
    // Nothing has been created yet: the one class comes from the defaults of the table.
    ASSERT_EQ(NombreDeClassesPrev(), 1u);
    const uint32_t sansNom = ClassePrevSansNom();
    ASSERT_NE(sansNom, 0u);
    ASSERT_TRUE(ChercherClassePrevSansNom());
    EXPECT_TRUE(ClassePrevCouranteSansNom());
    EXPECT_EQ(NomClassePrevCourante(), "");
    EXPECT_FALSE(ModifierNomClassePrevCourante("6A"));
    EXPECT_EQ(NomClassePrev(sansNom), "");
    EXPECT_FALSE(CreerClassePrev(""));
    // The MEF is created for real while the tie is refused, so the refusal comes from the class
    // alone, and no half-made tie may remain.
    EXPECT_FALSE(CreerRelationClassePrevMEF(sansNom, Mef("M1"), 10));
    EXPECT_EQ(cadre::Nombre(TableRelationClassePrevMEF), 0u);
    ASSERT_TRUE(cadre::Chercher(TableClassePrev, sansNom));
    // Both ways of deleting, by current record and by number, must refuse. The class is found
    // again between them and the forced deletion, since that one acts on the current record.
    EXPECT_FALSE(SupprimerClassePrevCourante());
    EXPECT_FALSE(SupprimerClassePrev(sansNom));
    ASSERT_TRUE(cadre::Chercher(TableClassePrev, sansNom));
    EXPECT_TRUE(SupprimerClassePrevCourante(true));
    EXPECT_EQ(NombreDeClassesPrev(), 0u);
    // 0 is the answer when there is no such class, so it can never stand for a real number.
    EXPECT_EQ(ClassePrevSansNom(), 0u);
}

// A file that holds no forecast class table (here one the kernel makes, holding no table's data) gets the
// class of empty name from the table's defaults; once saved, the table is read as it stands.
TEST_F(WinClassePrevTest, AFileWithoutTheTableOpensWithTheClassOfEmptyNameAlone)
{
    vok::test::DossierTemporaire dossier("vok-classes-prev");
    const std::string fichier = dossier.Fichier("Prevision.vok");
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(fichier));
    EXPECT_EQ(NombreDeClassesPrev(), 1u);
    EXPECT_NE(ClassePrevSansNom(), 0u);
    EXPECT_EQ(cadre::Nombre(TableRelationClassePrevMEF), 0u);
    ASSERT_TRUE(cadre::Chercher(TableClassePrev, ClassePrevSansNom()));
    // Removes the default class by force and puts 6A in its place. The image then holds a table
    // with one class that has a name, which sets a table without the empty name apart from a file
    // without the table.
    ASSERT_TRUE(SupprimerClassePrevCourante(true));
    Classe("6A");
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // The one class is 6A. Adding the defaults on each load would give 2 here and bring back a
    // class the user had deleted.
    EXPECT_EQ(NombreDeClassesPrev(), 1u);
    EXPECT_EQ(ClassePrevSansNom(), 0u);
}

TEST_F(WinClassePrevTest, NamesAreUniqueCaseIgnoredAndTheHeadCountAndMEFTextComeFromTheTies)
{
    const uint32_t a = Classe("4A");
    EXPECT_FALSE(CreerClassePrev("4a"));
    const uint32_t b = Classe("4B");
    // The refused renaming must leave 4B current and unchanged, because the next line renames that
    // same class. The count of 3 below includes the class of empty name.
    EXPECT_FALSE(ModifierNomClassePrevCourante("4A"));
    EXPECT_TRUE(ModifierNomClassePrevCourante("4 B"));
    EXPECT_EQ(NombreDeClassesPrev(), 3u);
    EXPECT_EQ(EffectifClassePrev(a), 0u);
    EXPECT_EQ(TexteEffectifClassePrev(a), "0");
    EXPECT_EQ(TexteMEFClassePrev(a), "");
    // An unknown class gives an empty text, whereas a known class without ties gives "0".
    EXPECT_EQ(TexteEffectifClassePrev(999), "");

    // M2 is made and tied before M1 on purpose for the comparisons below: the text lists the codes
    // in sorted order, "M1, M2", while the walk follows the order of the ties, M2 then M1.
    const uint32_t m2 = Mef("M2"), m1 = Mef("M1");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m2, 12));
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, m1, 15));
    // One tie per pair of class and MEF: the second is refused and the 15 stays, as the total of
    // 12 + 15 = 27 below confirms. An unknown MEF or class is refused too.
    EXPECT_FALSE(CreerRelationClassePrevMEF(a, m1, 3));
    EXPECT_FALSE(CreerRelationClassePrevMEF(a, 999, 3));
    EXPECT_FALSE(CreerRelationClassePrevMEF(999, m1, 3));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, m1, 20));
    EXPECT_EQ(EffectifClassePrev(a), 27u);
    EXPECT_EQ(TexteEffectifClassePrev(a), "27");
    EXPECT_EQ(TexteMEFClassePrev(a), "M1, M2");
    EXPECT_EQ(NombreDeMEFDeLaClassePrev(a), 2u);
    EXPECT_EQ(EffectifRelationClassePrevMEF(a, m2), 12u);
    // A pair without a tie counts 0, which cannot be told from a tie with a head count of 0 by
    // this call alone.
    EXPECT_EQ(EffectifRelationClassePrevMEF(b, m2), 0u);
    uint32_t somme = 0;
    PourChaqueClassePrev(0, [&] { return CumulerEffectifClassePrev(somme); });
    // 4A brings 27, 4 B brings 20 and the class of empty name brings 0.
    EXPECT_EQ(somme, 47u);
    std::vector<std::string> vus;
    PourChaqueRelationClassePrevMEFDuMEF(m1, [&] {
        // The walk over the ties of a MEF makes the class of each tie current too, so its name can
        // be read without finding it.
        vus.push_back(NomClassePrevCourante());
        return false;
    });
    EXPECT_EQ(vus, (std::vector<std::string>{"4A", "4 B"}));
    vus.clear();
    PourChaqueRelationClassePrevMEFDeLaClassePrev(a, [&] {
        vus.push_back(CodeMEFCourant());
        return false;
    });
    EXPECT_EQ(vus, (std::vector<std::string>{"M2", "M1"}));
    ASSERT_TRUE(ChercherRelationClassePrevMEF(a, m2));
    EXPECT_TRUE(ModifierEffectifRelationClassePrevMEFCourante(13));
    // Only the tie to M2 changed, so the total is now 13 + 15. It is worked out from the ties and
    // needs no refresh.
    EXPECT_EQ(EffectifClassePrev(a), 28u);
}

TEST_F(WinClassePrevTest, TiesHandTheClassesServicesToTheForecastClassServices)
{
    const uint32_t mef = Mef("M1"), autreMef = Mef("M2");
    ASSERT_TRUE(ModifierEffectifMEF(mef, 12));
    ASSERT_TRUE(ModifierEffectifMEF(autreMef, 5));
    const uint32_t fr = Matiere("FR"), ma = Matiere("MA"), an = Matiere("AN");
    ASSERT_TRUE(CreerRelationMatiereMEF(0, fr, mef));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, ma, mef));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, an, autreMef));
    const uint32_t classe = Classe("3A");
    // A tie gives the class a service for each subject of its MEF.
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 12));
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, autreMef, 5));
    EXPECT_EQ(MatieresServies(classe), (std::vector<uint32_t>{fr, ma, an}));
    // Lists the head counts in the order of the walk, unsorted, so a count attached to the wrong
    // service would show.
    const auto effectifs = [classe] {
        std::vector<int32_t> e;
        PourChaqueServiceDeLaClassePrev(classe, [&] { return e.push_back(+ServiceClassePrevCourant()->Effectif), false; });
        return e;
    };
    // FR and MA come from M1 and carry its 12, AN comes from M2 and carries 5. A service takes the
    // count of its own tie, not the class total of 17.
    EXPECT_EQ(effectifs(), (std::vector<int32_t>{12, 12, 5}));
    // A head count changed: the services that followed the ties follow it.
    ASSERT_TRUE(ChercherRelationClassePrevMEF(classe, mef));
    ASSERT_TRUE(ModifierEffectifRelationClassePrevMEFCourante(14));
    EXPECT_EQ(effectifs(), (std::vector<int32_t>{14, 14, 5}));
    ASSERT_TRUE(cadre::Chercher(TableClassePrev, classe));
    ASSERT_TRUE(ModifierNiveauClassePrevCourante(NiveauDeRang(4)));
    // A level that does not exist is refused here, though 0 can be held by a class as its lack of
    // a level.
    EXPECT_FALSE(ModifierNiveauClassePrevCourante(999));
    // A tie deleted takes the services of its MEF.
    ASSERT_TRUE(ChercherRelationClassePrevMEF(classe, mef));
    ASSERT_TRUE(SupprimerRelationClassePrevMEFCourante());
    // The deletion leaves no current tie: a second call returns false and does not fall through to
    // the tie with M2, whose service AN is still there below.
    EXPECT_FALSE(SupprimerRelationClassePrevMEFCourante());
    EXPECT_EQ(MatieresServies(classe), (std::vector<uint32_t>{an}));
    // The class goes with its last tie, then its services.
    ASSERT_TRUE(SupprimerClassePrev(classe));
    EXPECT_EQ(cadre::Nombre(TableRelationClassePrevMEF), 0u);
    EXPECT_EQ(NombreDeServicesClassePrev(), 0u);
}

TEST_F(WinClassePrevTest, ALevelDeletedLeavesItsClassesWithoutLevelAndAMEFDeletedTakesItsTies)
{
    ASSERT_TRUE(CreerNiveau("BTS"));
    const uint32_t bts = XiNumeroCourant(cadre::Handle(TableNiveau));
    const uint32_t a = Classe("A");
    ASSERT_TRUE(ModifierNiveauClassePrevCourante(bts));
    const uint32_t b = Classe("B");
    ASSERT_TRUE(ModifierNiveauClassePrevCourante(bts));
    Classe("C");
    // C was given no level, so it is not counted.
    EXPECT_EQ(NombreDeClassesPrevDuNiveau(bts), 2u);
    EXPECT_EQ(LibelleNiveauClassePrev(a), "BTS");
    ASSERT_TRUE(cadre::Chercher(TableNiveau, bts));
    // The value returned holds the uses found among those asked for, so equality means the classes
    // use this level. Being used does not prevent the deletion below.
    EXPECT_EQ(NiveauCourantUtilise(UtilisationNiveau::ClassesPrev), UtilisationNiveau::ClassesPrev);
    ASSERT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_EQ(NiveauClassePrev(a), 0u);
    EXPECT_EQ(NiveauClassePrev(b), 0u);

    const uint32_t mef = Mef("M1"), garde = Mef("M2");
    ASSERT_TRUE(CreerRelationClassePrevMEF(a, mef, 10));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, mef, 11));
    ASSERT_TRUE(CreerRelationClassePrevMEF(b, garde, 4));
    ASSERT_TRUE(cadre::Chercher(TableMEF, mef));
    // This constant is a bit position and has to be shifted into a mask, unlike UtilisationNiveau
    // above, whose values are passed as they are.
    EXPECT_NE(cadre::UtilisationsCourant(TableMEF, 1u << BitUtilisationMEF::ClassesPrev), 0u);
    ASSERT_TRUE(SupprimerMEFCourant());
    // Of three ties the two to M1 go. B keeps its 4 pupils of M2, and A stays as a class with a
    // count of 0.
    EXPECT_EQ(cadre::Nombre(TableRelationClassePrevMEF), 1u);
    EXPECT_EQ(EffectifClassePrev(b), 4u);
    EXPECT_EQ(EffectifClassePrev(a), 0u);
}

TEST_F(WinClassePrevTest, TheChecksReportWithTheirOwnTextsAndRepair)
{
    // A level that names nothing: cleared by the repair.
    const uint32_t classe = Classe("2A");
    // Written straight into the record and saved, since ModifierNiveauClassePrevCourante would
    // refuse 999.
    Courante().Niveau = 999;
    ASSERT_TRUE(XiModifier(&Courante()));
    EXPECT_FALSE(VerifierClassesPrev(false, true));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0],
              "NumeroNiveau incorrect pour le ClassePrev ClassePrev : N°" + std::to_string(classe) + ";");
    // The first argument asks for the repair. The call that repairs still returns false because it
    // found a fault, and the next one returns true.
    EXPECT_FALSE(VerifierClassesPrev(true, false));
    EXPECT_EQ(NiveauClassePrev(classe), 0u);
    EXPECT_TRUE(VerifierClassesPrev(true, true));
    boite.Effacer();

    // A tie whose class is gone cannot be repaired: it goes.
    const uint32_t mef = Mef("M1");
    const uint32_t orpheline = Classe("2B");
    ASSERT_TRUE(CreerRelationClassePrevMEF(orpheline, mef, 3));
    // The number is kept now, as the messages name the tie by it and the check below deletes the
    // tie.
    const uint32_t lien = RelationClassePrevMEFCourante();
    {
        // While this object lives, deleting the class does not take its ties along. The block
        // limits that to this one deletion.
        cadre::TCascadesRetirees sansCascades(TableClassePrev);
        ASSERT_TRUE(SupprimerClassePrev(orpheline));
    }
    EXPECT_FALSE(VerifierRelationsClassePrevMEF(true, true));
    const std::string trace = "RelationClassePrevMef : N°" + std::to_string(lien) + ";";
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroClassePrev incorrect pour le RelationClassePrevMef " + trace,
                                                        "Correction impossible pour le RelationClassePrevMef " + trace}));
    EXPECT_EQ(cadre::Nombre(TableRelationClassePrevMEF), 0u);
    boite.Effacer();

    // A subject added to the MEF after the tie: its service is made by the repair; a switched-off
    // relation and a head with daughters need none.
    ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("FR"), mef));
    // FR is already a subject of the MEF, so the tie makes its service at once and the check finds
    // nothing to report. AN and MA are added later and get none by themselves.
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 20));
    EXPECT_TRUE(VerifierRelationsClassePrevMEF(false, true));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("AN"), mef));
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, Matiere("MA"), mef));
    // MA now has a daughter, which becomes the current relation. With AN switched off and MA being
    // a head, the daughter is the one relation that lacks a service.
    ASSERT_TRUE(CreerFilleRelationCourante());
    const uint32_t fille = RelationMatiereMEFCourante();
    EXPECT_FALSE(VerifierRelationsClassePrevMEF(false, true));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], "\r\nAucun service de la classe prev " + TracerClassePrev(classe, 9) +
                                     " n'est rataché à la RelationMatiereMef " +
                                     TracerRelationMatiereMEF(fille, 49, "", 0, true));
    // The expected text above is built with the same trace functions, so this line makes sure that
    // the mask 9 really writes the name.
    EXPECT_NE(boite.Textes()[0].find("Nom = '2A';"), std::string::npos);
    EXPECT_EQ(NombreDeServicesClassePrev(), 1u);
    EXPECT_FALSE(VerifierRelationsClassePrevMEF(true, false));
    // The service of FR plus the one made for the daughter. Serving AN or the head as well would
    // give more than 2.
    EXPECT_EQ(NombreDeServicesClassePrev(), 2u);
    bool servie = false;
    PourChaqueServiceClassePrevDeLaRelationMatiereMef(fille, [&] { return servie = true; });
    EXPECT_TRUE(servie);
    EXPECT_TRUE(VerifierRelationsClassePrevMEF(true, true));
}

TEST_F(WinClassePrevTest, DumpsOfClassesAndTies)
{
    const uint32_t niveau = NiveauDeRang(1);
    const uint32_t classe = Classe("6A");
    ASSERT_TRUE(ModifierNiveauClassePrevCourante(niveau));
    const uint32_t mef = Mef("M1");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 12));
    const uint32_t lien = RelationClassePrevMEFCourante();
    const std::string n = std::to_string(classe);
    // Each bit of the mask selects a field: 1 is the number, 8 the name and 16 the level, so
    // 0b11001, or 25, writes these three and leaves out the ident, bit 4.
    EXPECT_EQ(TracerClassePrev(classe, 0b11001),
              "ClassePrev : N°" + n + "; Nom = '6A'; Niveau = " + std::to_string(niveau) + ";");
    // The references are written as idents here, and the level's own dump follows on a second
    // line, indented by 4 where the class is indented by 2.
    EXPECT_EQ(TracerClassePrev(classe, 0b10100, "", 2, true, true),
              "  ClassePrev : Ident = " + std::to_string(IdentClassePrev(classe)) + "; Niveau = " +
                  std::to_string(IdentNiveau(niveau)) + ";\r\n" + TracerNiveau(niveau, 8, "", 4));
    // With no level there is nothing to follow, so no second line appears.
    EXPECT_EQ(TracerClassePrev(ClassePrevSansNom(), 0b10000, "", 0, true), "ClassePrev : Niveau = 0;");
    // An empty mask leaves the title and the given ending, without a semicolon.
    EXPECT_EQ(TracerClassePrev(classe, 0, "fin"), "ClassePrev fin");
    EXPECT_EQ(TracerClassePrev(999, 1), "ClassePrev N°999 inconnu");
    EXPECT_EQ(TracerRelationClassePrevMEF(lien, 0b111001, "", 0, true),
              "RelationClassePrevMef : N°" + std::to_string(lien) + "; ClassePrev = " + n + "; Mef = " +
                  std::to_string(mef) + "; Effectif = '12';\r\n" + TracerClassePrev(classe, 8, "", 2) + "\r\n" +
                  TracerMEF(mef, 128, "", 2));
    EXPECT_EQ(TracerRelationClassePrevMEF(999, 1), "RelationClassePrevMef N°999 inconnu");
}

TEST_F(WinClassePrevTest, AMergeSkipsWhatItCannotTranslateAndTakesNamesakesAndPairs)
{
    // Empty hooks replace the ones run at the start and end of a phase, so the merge runs without
    // them until these objects go out of scope.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    const uint32_t ici = Classe("4A");
    const uint32_t m1 = Mef("M1");
    ASSERT_TRUE(CreerRelationClassePrevMEF(ici, m1, 12));
    const int32_t autre = Slot + 1;
    {
        // The second base is current while this guard lives, so the helpers fill that base and not
        // the one of the fixture.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t namesake = Classe("4a");
        const uint32_t nouvelle = Classe("3C");
        const uint32_t perdue = Classe("3D");
        ASSERT_TRUE(CreerNiveau("Perdu"));
        const uint32_t perdu = XiNumeroCourant(cadre::Handle(TableNiveau));
        ASSERT_TRUE(cadre::Chercher(TableClassePrev, perdue));
        ASSERT_TRUE(ModifierNiveauClassePrevCourante(perdu));
        const uint32_t s1 = Mef("M1"), s2 = Mef("M2");
        ASSERT_TRUE(CreerRelationClassePrevMEF(namesake, s1, 20));
        ASSERT_TRUE(CreerRelationClassePrevMEF(namesake, s2, 7));
        ASSERT_TRUE(CreerRelationClassePrevMEF(nouvelle, s1, 9));
        ASSERT_TRUE(CreerRelationClassePrevMEF(perdue, s1, 5));
        // The level goes without its cascade, so that the class names a level no merge can bring.
        cadre::TCascadesRetirees sansCascades(TableNiveau);
        ASSERT_TRUE(cadre::Chercher(TableNiveau, perdu));
        ASSERT_TRUE(SupprimerNiveauCourant(true));
    }
    // Starts the merge from an empty set of translations, with nothing left from an earlier load.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // The placeholders met, 4a merged onto 4A, 3C added, 3D left out.
    EXPECT_EQ(NombreDeClassesPrev(), 3u);
    EXPECT_FALSE(ChercherClassePrevParNom("3D"));
    ASSERT_TRUE(ChercherClassePrevParNom("3C"));
    EXPECT_EQ(EffectifClassePrevCourante(), 9u);
    EXPECT_EQ(NomClassePrev(ici), "4A");
    // The pair 4A-M1 kept as it was; 4A-M2 added.
    EXPECT_EQ(EffectifRelationClassePrevMEF(ici, m1), 12u);
    // 12 kept from here plus 7 brought with M2. The 20 of the other base's M1 tie is neither added
    // nor taken over.
    EXPECT_EQ(EffectifClassePrev(ici), 19u);
    // 4A-M1, 4A-M2 and 3C-M1. The tie of 3D is left out along with its class, as it has nothing to
    // refer to.
    EXPECT_EQ(cadre::Nombre(TableRelationClassePrevMEF), 3u);
    // This test opened the second slot itself, so it releases it itself.
    vok::test::LibererEmplacementBase(autre);
}

} // namespace test_win_classe_prev
