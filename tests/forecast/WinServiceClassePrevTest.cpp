/*
 * Builds small forecast bases in memory and checks how class services are derived from the subject
 * relations of the MEFs tied to a class, how they are saved and how they go away. A test usually
 * creates subjects, MEFs and relations first, then ties a class to a MEF; that tie makes the
 * services and their links appear. Many calls act on the current record of a table, so a search or
 * a creation has to come just before them. Helpers return record numbers, which are distinct from
 * the Idents written in saved records. Messages raised by the checks pile up in a shared recorder
 * until a test clears it.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace test_services_classe_prev {

using cadre::Article;

// Durations are stored as fractions of a day, so 3 * Heure is 0.125 and half an hour is 1/48.
constexpr double Heure = 1.0 / 24;

// The fixture hands its base class the three service tables together with the tables their records
// and links refer to. A new reference from a service to another table would need that table in
// this list as well.
class WinServiceClassePrevTest : public vok::test::TablesDeTest {
protected:
    // The merge test takes the next slot, 31, for its second base, so both numbers have to stay
    // free for this fixture.
    static constexpr int32_t Slot = 30;
    // Tests compare the whole list of recorded texts, so they clear it between two checks;
    // otherwise the earlier messages would be counted again.
    vok::test::MessagesEnregistres boite;
    WinServiceClassePrevTest()
        : TablesDeTest(Slot, {&TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableRelationServiceClassePrevMatiereMef, &TableClassePrev, &TableRelationClassePrevMEF,
                              &TableMEF, &TableRelationMatiereMEF, &TableMatiere, &TableDiscipline, &TablePonderation,
                              &TableModalite, &TableNiveau})
    {
    }

    // Returns the number of the class just created, read from the current record. The helpers that
    // return a value use EXPECT because a googletest ASSERT can only return from a void function.
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClassePrev(nom)) << nom;
        return ClassePrevCourante();
    }
    // With eleves at 0 the head count is left as the creation set it, which suits tests that do
    // not look at pupils.
    static uint32_t Mef(const char* code, uint32_t eleves = 0)
    {
        EXPECT_TRUE(CreerMEF(code, "1", "", std::string("Libelle ") + code, true)) << code;
        const uint32_t m = MEFCourant();
        if (eleves != 0)
            EXPECT_TRUE(ModifierEffectifMEF(m, eleves));
        return m;
    }
    // Asking twice for a code gives the same subject, so two relations can share a subject without
    // the test keeping its number.
    static uint32_t Matiere(const char* code)
    {
        if (ChercherMatiereParCode(code))
            return XiNumeroCourant(cadre::Handle(TableMatiere));
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // A relation of the MEF for the subject with its school hours, current.
    static uint32_t Relation(uint32_t mef, uint32_t matiere, double classe, double dedoublee = 0, double reduite = 0)
    {
        EXPECT_TRUE(CreerRelationMatiereMEF(0, matiere, mef));
        const uint32_t r = RelationMatiereMEFCourante();
        // The three setters take no record number and write to the relation just created, so
        // nothing that moves the current relation may be put between the creation and them. Hours
        // are converted here: 1.5 becomes 0.0625 day.
        EXPECT_TRUE(ModifierDureeClasseEtablissementRelationCourante(classe * Heure));
        EXPECT_TRUE(ModifierDureeDedoubleeEtablissementRelationCourante(dedoublee * Heure));
        EXPECT_TRUE(ModifierDureeReduiteEtablissementRelationCourante(reduite * Heure));
        return r;
    }
    // Returns the record by value, so a test can keep reading it after the current service has
    // moved or been changed.
    static TServiceClassePrev Lu(uint32_t n) { return LireServiceClassePrev(n); }
    // The services of a class, parents and children, in the walk's order.
    static std::vector<uint32_t> Services(uint32_t classe)
    {
        std::vector<uint32_t> s;
        // The comma expression stores the number and then returns false, which lets the walk go on
        // to the next service; the tests that count several services depend on this.
        PourChaqueServiceDeLaClassePrev(classe, [&] { return s.push_back(NumeroServiceClassePrevCourant()), false; }, true);
        return s;
    }
    static std::vector<uint32_t> Relations(uint32_t service)
    {
        std::vector<uint32_t> r;
        PourChaqueRelationMatiereMefDuServiceClassePrev(service, [&] { return r.push_back(RelationMatiereMEFCourante()), false; });
        // Sorting makes the result independent of the order in which the links were made, so it
        // can be compared with a list of ascending relation numbers.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Builds the expected bytes of a record: each pair puts a 32-bit word at a byte offset and
    // everything else stays zero. Offsets are not checked, so position + 4 must not exceed taille.
    static std::vector<uint8_t> Mots(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : mots)
            octets::PutU32(&o[position], valeur);
        return o;
    }
};

// Fills in the major number alone and leaves the other fields at zero, which is enough to pick a
// layout on either side of version 13.
TypeVersion VersionSCP(uint16_t majeure)
{
    TypeVersion v{};
    v.Majeure = majeure;
    return v;
}

// Assembles the 72 bytes of a service by hand and compares them with what the writer gives. The
// same image then serves as the base for the older layout and for a series of records spoilt in
// one place, which the reader must accept or drop.
TEST_F(WinServiceClassePrevTest, TheThreeLayoutsByteForByteAndWhatTheReadersDrop)
{
    const uint32_t classe = Classe("3A");
    const uint32_t maths = Matiere("MATHS");
    // A new record: the nameless discipline, the default weighting, nothing else.
    InitialiserServiceClassePrev();
    EXPECT_EQ(+ServiceClassePrevCourant()->Discipline, DisciplineSansNom());
    EXPECT_EQ(+ServiceClassePrevCourant()->Ponderation, PonderationParDefaut());
    EXPECT_EQ(+ServiceClassePrevCourant()->EstPere, 0);
    // A first argument of 0 asks for a service without a parent. The last argument is the election
    // modality, found again as the 3 at offset 68.
    ASSERT_TRUE(AjouterServiceClassePrev(0, classe, maths, 3));
    const uint32_t s = NumeroServiceClassePrevCourant();
    ASSERT_TRUE(ModifierModaliteServiceClassePrev(ModaliteParDefaut()));
    ASSERT_TRUE(ModifierEffectifServiceClassePrev(27));
    ASSERT_TRUE(ModifierDureeClasseServiceClassePrev(3 * Heure));
    ASSERT_TRUE(ModifierDureeReduiteServiceClassePrev(0.5 * Heure));
    ASSERT_TRUE(ModifierDureeDedoubleeServiceClassePrev(1.5 * Heure));
    ASSERT_TRUE(ModifierDesactiveServiceClassePrev(true));
    TServiceClassePrev* c = ServiceClassePrevCourant();
    // The reserved word gets a value with four different bytes, so a lost, moved or reordered byte
    // would show in the comparison.
    c->Reserve = 0xA1B2C3D4;
    ASSERT_TRUE(XiModifier(c));
    // References are written as Idents, not as record numbers, hence the conversion of each one.
    // Bytes 36 to 39 are named nowhere and must come out as zero, since the doubles begin at
    // offset 40.
    std::vector<uint8_t> attendu =
        Mots({{0, IdentServiceClassePrev(s)}, {8, IdentClassePrev(classe)}, {12, IdentMatiere(maths)},
              {16, cadre::IdentDe(TableDiscipline, DisciplineSansNom())}, {20, IdentModalite(ModaliteParDefaut())},
              {24, cadre::IdentDe(TablePonderation, PonderationParDefaut())}, {32, 27}, {64, 0xA1B2C3D4}},
             72);
    // Offset 4 is EstPere, set because the service was added without a parent, and offset 28 is
    // the switched-off flag set above.
    attendu[4] = 1;
    attendu[28] = 1;
    attendu[68] = 3;
    // The reduced duration comes before the split one in the record, the reverse of the argument
    // order of the Relation helper. Swapping them here would put 0.5 h and 1.5 h in each other's
    // place.
    octets::PutDouble(&attendu[40], 3 * Heure);
    octets::PutDouble(&attendu[48], 0.5 * Heure);
    octets::PutDouble(&attendu[56], 1.5 * Heure);
    std::vector<uint8_t> ecrit(72, 0);
    cadre::EcrireArticle(TableServiceClassePrev, *cadre::Etat(TableServiceClassePrev), c, ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    // The save writes that record as it stands.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // Searching the complete image for the 72 bytes proves that the save uses the current layout,
    // without depending on where the table begins.
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // Before version 13: 56 bytes, the durations in whole minutes.
    cadre::EtatTable& e = *cadre::Etat(TableServiceClassePrev);
    const cadre::Disposition& l12 = cadre::DispositionPourVersion(TableServiceClassePrev, VersionSCP(12));
    ASSERT_EQ(l12.taille, 56u);
    ASSERT_EQ(cadre::DispositionPourVersion(TableServiceClassePrev, VersionSCP(13)).taille, 72u);
    // The two layouts share their first 36 bytes, so those are reused. After them the older one
    // has three 32-bit durations at 36, 40 and 44, the reserved word at 48 and the election
    // modality at 52.
    std::vector<uint8_t> v12(attendu.begin(), attendu.begin() + 36);
    v12.resize(56, 0);
    // Minutes become fractions of a day when read: 90 gives 1.5 h, 30 gives 0.5 h and 60 gives 1
    // h, in the order class, reduced, split.
    octets::PutU32(&v12[36], 90);
    octets::PutU32(&v12[40], 30);
    octets::PutU32(&v12[44], 60);
    octets::PutU32(&v12[48], 7);
    v12[52] = 2;
    TServiceClassePrev lu{};
    // The last argument is the position given to the record being read; 0x40 is found again in the
    // Position field below.
    ASSERT_TRUE(cadre::LireArticle(TableServiceClassePrev, e, l12, v12.data(), &lu, 0x40));
    EXPECT_DOUBLE_EQ(+lu.DureeClasse, 1.5 * Heure);
    EXPECT_DOUBLE_EQ(+lu.DureeReduite, 0.5 * Heure);
    EXPECT_DOUBLE_EQ(+lu.DureeDedoublee, Heure);
    EXPECT_EQ(+lu.Reserve, 7u);
    EXPECT_EQ(lu.ModaliteDElection, 2);
    // The Ident stored at offset 8 has been turned back into the record number of the class, which
    // is why it is compared with classe and not with its Ident.
    EXPECT_EQ(+lu.ClassePrev, classe);
    EXPECT_EQ(+lu.Effectif, 27);
    EXPECT_EQ(+lu.Position, 0x40);

    // One spoilt record: mot overwrites the word at position, duree overwrites the reduced
    // duration, and lu tells whether the reader must keep the result.
    struct Cas {
        const char* nom;
        size_t position;
        uint32_t mot;
        double duree;
        bool lu;
    };
    // Zero and unknown are different cases. A modality of 0 is accepted, while a weighting of 0 is
    // dropped just like an unknown one. The two duration rows put 0 at offset 20, a value accepted
    // in the second row, so the duration alone can cause the refusal.
    const Cas cas[] = {
        {"as written", 20, IdentModalite(ModaliteParDefaut()), Heure, true},
        {"no modality", 20, 0, Heure, true},
        {"modality unknown", 20, 999, Heure, false},
        {"class unknown", 8, 999, Heure, false},
        {"subject unknown", 12, 999, Heure, false},
        {"discipline unknown", 16, 999, Heure, false},
        {"weighting unknown", 24, 999, Heure, false},
        {"weighting none", 24, 0, Heure, false},
        {"duration not a number", 20, 0, std::nan(""), false},
        {"duration infinite", 20, 0, std::numeric_limits<double>::infinity(), false},
    };
    for (const Cas& k : cas) {
        // Each case starts again from the good image, so a fault from one row cannot hide behind
        // that of another.
        std::vector<uint8_t> o = attendu;
        octets::PutU32(&o[k.position], k.mot);
        octets::PutDouble(&o[48], k.duree);
        EXPECT_EQ(cadre::LireArticle(TableServiceClassePrev, e, cadre::DispositionCourante(TableServiceClassePrev),
                                     o.data(), &lu, 0),
                  k.lu)
            << k.nom;
    }

    // The two relation tables: 12 bytes, Ident then the two ends' Idents; a missing end drops the record.
    ASSERT_TRUE(AjouterServiceClassePrev(s, classe, maths, 3));
    // The parent is switched off at this point, yet this call still gives it a child, unlike
    // AjouterFilsServiceClassePrevCourant, which refuses one.
    const uint32_t fils = NumeroServiceClassePrevCourant();
    // Looking for the parent also makes the relation between the two services current, and the
    // next statement takes its pointer from there.
    ASSERT_TRUE(ChercherPereDuServiceClassePrev(fils));
    const TRelationServicesClassePrev* pf = RelationServicesClassePrevCourante();
    std::vector<uint8_t> relation(12, 0);
    cadre::EcrireArticle(TableRelationServicesClassePrev, *cadre::Etat(TableRelationServicesClassePrev), pf,
                         relation.data());
    EXPECT_EQ(relation, Mots({{0, pf->Ident}, {4, IdentServiceClassePrev(s)}, {8, IdentServiceClassePrev(fils)}}, 12));
    const uint32_t mef = Mef("M1");
    const uint32_t r = Relation(mef, maths, 3);
    ASSERT_TRUE(AjouterLienServiceClassePrevMatiereMef(s, r));
    const TRelationServiceClassePrevMatiereMef* l = LienServiceClassePrevMatiereMefCourant();
    std::vector<uint8_t> lien(12, 0);
    cadre::EcrireArticle(TableRelationServiceClassePrevMatiereMef, *cadre::Etat(TableRelationServiceClassePrevMatiereMef),
                         l, lien.data());
    EXPECT_EQ(lien, Mots({{0, l->Ident}, {4, IdentServiceClassePrev(s)}, {8, IdentRelationMatiereMEF(r)}}, 12));
    // Offsets 4 and 8 are the two ends in both relation tables, so one loop breaks each end in
    // turn, in a fresh copy each time.
    for (size_t bout : {size_t(4), size_t(8)}) {
        std::vector<uint8_t> o = lien;
        octets::PutU32(&o[bout], 999);
        TRelationServiceClassePrevMatiereMef ll{};
        EXPECT_FALSE(cadre::LireArticle(TableRelationServiceClassePrevMatiereMef,
                                        *cadre::Etat(TableRelationServiceClassePrevMatiereMef),
                                        cadre::DispositionCourante(TableRelationServiceClassePrevMatiereMef), o.data(),
                                        &ll, 0));
        o = relation;
        octets::PutU32(&o[bout], 999);
        TRelationServicesClassePrev rr{};
        EXPECT_FALSE(cadre::LireArticle(TableRelationServicesClassePrev, *cadre::Etat(TableRelationServicesClassePrev),
                                        cadre::DispositionCourante(TableRelationServicesClassePrev), o.data(), &rr, 0));
    }
}

// Saves a base that holds a parent, its child and their links, empties the tables and loads the
// image back. It then cuts the same image in the middle of a service record to see the load
// refused.
TEST_F(WinServiceClassePrevTest, TheBaseFileKeepsTheThreeTablesAndACutFileIsRefusedNamingTheTable)
{
    const uint32_t maths = Matiere("MATHS");
    const uint32_t mef = Mef("M1", 20);
    Relation(mef, maths, 3, 1);
    const uint32_t classe = Classe("3A");
    // Tying the class to the MEF is what creates the service: the relation for the subject already
    // exists, so the tie distributes it at once.
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 20));
    ASSERT_EQ(Services(classe).size(), 1u);
    ASSERT_TRUE(AjouterFilsServiceClassePrev(Services(classe).front()));
    // The Ident is kept because it is stored in the image, which makes it the reliable way to
    // recognise the child after the reload.
    const uint32_t identFils = IdentServiceClassePrev(NumeroServiceClassePrevCourant());
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The tables are recreated before loading, so whatever is read next can only come from the
    // image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(ChercherClassePrevParNom("3A"));
    const std::vector<uint32_t> lus = Services(ClassePrevCourante());
    ASSERT_EQ(lus.size(), 2u);
    // The walk gives the parent before its child, and the indexes 0 and 1 below rely on that
    // order.
    EXPECT_TRUE(EstPereServiceClassePrev(lus[0]));
    EXPECT_EQ(IdentServiceClassePrev(lus[1]), identFils);
    EXPECT_EQ(PereDuServiceClassePrev(lus[1]), lus[0]);
    EXPECT_EQ(Relations(lus[1]), Relations(lus[0]));
    EXPECT_EQ(+Lu(lus[0]).Effectif, 20);
    EXPECT_DOUBLE_EQ(+Lu(lus[1]).DureeDedoublee, Heure);
    EXPECT_TRUE(VerifierServicesClassePrev(false, true));
    EXPECT_EQ(boite.Nombre(), 0u);

    // A file cut inside the class services is refused, naming the file and the table.
    std::vector<uint8_t> service(4);
    octets::PutU32(service.data(), identFils);
    const std::vector<uint8_t> debut = Mots({{0, identFils}}, 4);
    auto trouve = image.end();
    // The child's Ident may also occur in other records, for example as an end of a relation. A
    // match is kept if 72 bytes remain and the two bytes after the Ident are zero, as for a
    // service that is not a parent, and the last such match wins. The ++i moves past a match so
    // that the search does not find it again.
    for (auto i = image.begin(); (i = std::search(i, image.end(), debut.begin(), debut.end())) != image.end(); ++i)
        if (image.end() - i >= 72 && i[4] == 0 && i[5] == 0)
            trouve = i;
    ASSERT_NE(trouve, image.end());
    // Keeping 30 of the record's 72 bytes ends the image inside a record rather than between two
    // of them.
    const std::vector<uint8_t> coupe(image.begin(), trouve + 30);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(coupe));
    const std::string refus = TexteRefusBase(BaseCourante()->Refus, "/bases/college.vok");
    EXPECT_NE(refus.find("«\u00a0/bases/college.vok\u00a0»"), std::string::npos) << refus;
    EXPECT_NE(refus.find("SERVICECLASSEPREV"), std::string::npos) << refus;
}

// Follows one class tied to two MEFs, of 12 and 15 pupils, from the first distribution through
// changed head counts, separation and merging. The steps build on one another: each block expects
// the links and counts left by the one before.
TEST_F(WinServiceClassePrevTest, RelationsOfTheClassesMEFsAreDistributedIntoServices)
{
    const uint32_t maths = Matiere("MATHS"), fr = Matiere("FR"), an = Matiere("AN"), hg = Matiere("HG");
    const uint32_t m1 = Mef("M1", 12), m2 = Mef("M2", 15);
    // Both relations have the same subject and the same three durations, which lets one service
    // stand for both MEFs.
    const uint32_t r1 = Relation(m1, maths, 3, 1, 0.5);
    const uint32_t r2 = Relation(m2, maths, 3, 1, 0.5);
    // Another setting: a service of its own.
    const uint32_t r3 = Relation(m2, fr, 4);
    // Switched off, and a head with a daughter: nothing.
    Relation(m1, an, 2);
    // Applies to the relation for AN, current because it has just been created.
    ASSERT_TRUE(ModifierDesactiveeRelationCourante(true));
    const uint32_t tete = Relation(m1, hg, 2);
    ASSERT_TRUE(CreerFilleRelationCourante());
    // Creating a daughter makes her the current relation, so her number has to be read before the
    // next search.
    const uint32_t fille = RelationMatiereMEFCourante();
    // The current relation is now the daughter, so r3 must be found again before its weighting is
    // set.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r3));
    ASSERT_TRUE(ModifierPonderationRelationMatiereMEFCourante(PonderationParDefaut()));
    const uint32_t classe = Classe("4A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, m1, 12));
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, m2, 15));
    const std::vector<uint32_t> s = Services(classe);
    // Maths once for both MEFs, French, and the daughter relation (a head without daughters of its own).
    ASSERT_EQ(s.size(), 3u);
    uint32_t smaths = 0, sfr = 0, sfille = 0;
    // The nested conditional picks which variable receives the number: maths, French, or sfille
    // for any other subject. With three services and the first two found, the third can only be
    // the one left over.
    for (uint32_t n : s)
        (Lu(n).Matiere == maths ? smaths : Lu(n).Matiere == fr ? sfr : sfille) = n;
    ASSERT_NE(smaths, 0u);
    ASSERT_NE(sfr, 0u);
    EXPECT_EQ(Relations(smaths), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(Relations(sfr), (std::vector<uint32_t>{r3}));
    EXPECT_EQ(Relations(sfille), (std::vector<uint32_t>{fille}));
    EXPECT_NE(Relations(sfille), (std::vector<uint32_t>{tete}));
    // The relation's durations, weighting and discipline; the class's pupils of both MEFs.
    const TServiceClassePrev m = Lu(smaths);
    // The lambda copies the whole relation out, so its discipline and weighting can be compared
    // after the current relation has changed.
    const TRelationMatiereMEF rel = cadre::SurArticle(TableRelationMatiereMEF, r1, TRelationMatiereMEF{},
                                                      [](void* a) { return *static_cast<TRelationMatiereMEF*>(a); });
    EXPECT_TRUE(m.EstPere);
    EXPECT_DOUBLE_EQ(+m.DureeClasse, 3 * Heure);
    EXPECT_DOUBLE_EQ(+m.DureeDedoublee, Heure);
    EXPECT_DOUBLE_EQ(+m.DureeReduite, 0.5 * Heure);
    EXPECT_EQ(+m.Discipline, +rel.Discipline);
    EXPECT_EQ(+m.Ponderation, +rel.Ponderation);
    // The maths service adds up both MEFs, 12 + 15 = 27. French is linked to the second one alone
    // and has 15.
    EXPECT_EQ(+m.Effectif, 27);
    EXPECT_EQ(+Lu(sfr).Effectif, 15);
    EXPECT_EQ(TexteEffectifCalculeServiceClassePrev(smaths), "27");
    // A relation that does not concern all the MEF's pupils: no computed head count.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r2));
    // With 10 of the 15 pupils of M2 concerned, the number of pupils in the service can no longer
    // be worked out. The computed value drops to 0 and the stored count is reported as out of
    // date.
    ASSERT_TRUE(ModifierEffectifRelationCourante(10));
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, smaths));
    EXPECT_EQ(EffectifCalculeServiceClassePrev(), 0);
    EXPECT_FALSE(EffectifServiceClassePrevAJour());
    // The smallest pupils per group of the linked relations.
    ASSERT_TRUE(ModifierEffectifParGroupeRelationCourante(9));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    ASSERT_TRUE(ModifierEffectifParGroupeRelationCourante(14));
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, smaths));
    // The linked relations ask for 14 and 9 pupils per group, and the smaller value is kept.
    EXPECT_EQ(EffectifParGroupeMinimumServiceClassePrev(), 9u);
    // Both relations go back to the full counts of their MEFs, 12 and 15, so head counts can be
    // computed again below. No search comes before this call: it counts on r1 still being the
    // current relation.
    ASSERT_TRUE(ModifierEffectifRelationCourante(ValeurEffectifMEF(m1)));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r2));
    ASSERT_TRUE(ModifierEffectifRelationCourante(ValeurEffectifMEF(m2)));

    // Distributing again changes nothing (no second service for a relation served already); a tie's head
    // count changed is followed.
    RepartirRelation(r1);
    RepartirRelation(r3);
    EXPECT_EQ(Services(classe).size(), 3u);
    ASSERT_TRUE(ChercherRelationClassePrevMEF(classe, m2));
    ASSERT_TRUE(ModifierEffectifRelationClassePrevMEFCourante(16));
    // One more pupil in the tie to M2 reaches both services that depend on it: 12 + 16 = 28 for
    // maths and 16 for French.
    EXPECT_EQ(+Lu(smaths).Effectif, 28);
    EXPECT_EQ(+Lu(sfr).Effectif, 16);

    // Separated from the relation of M2: a copy linked to it alone, each with its own pupils.
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, smaths));
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r2));
    ASSERT_TRUE(SeparerServiceClassePrevDeLaRelation());
    // The copy becomes the current service, while the original keeps its number and its remaining
    // link.
    const uint32_t copie = NumeroServiceClassePrevCourant();
    EXPECT_NE(copie, smaths);
    EXPECT_EQ(Relations(smaths), (std::vector<uint32_t>{r1}));
    EXPECT_EQ(Relations(copie), (std::vector<uint32_t>{r2}));
    EXPECT_EQ(+Lu(smaths).Effectif, 12);
    EXPECT_EQ(+Lu(copie).Effectif, 16);
    EXPECT_DOUBLE_EQ(+Lu(copie).DureeDedoublee, Heure);
    EXPECT_EQ(+Lu(copie).Discipline, +Lu(smaths).Discipline);
    // Merged back: one service linked to both, the pupils added up, every relation linked once.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r2));
    // Visits the services linked to r2 and merges each one where possible. The copy disappears
    // into the original, whose number stays valid for the rest of the test.
    PourChaqueServiceClassePrevDeLaRelationMatiereMefCourante(FusionnerServiceClassePrevCourant);
    EXPECT_FALSE(ServiceClassePrevExiste(copie));
    EXPECT_EQ(Relations(smaths), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(+Lu(smaths).Effectif, 28);
    // Two links for maths and one each for French and the daughter relation; a link doubled by the
    // merge would make five.
    EXPECT_EQ(NombreLiensServiceClassePrevMatiereMef(), 4u);

    // The services following a relation exactly: one linked to two relations is separated first.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // Asking for the services that match r1 changes the data. The one linked to r1 and r2 is
    // split, the new copy takes r1, and the service known as smaths is left with r2 alone.
    ServicesClassePrevConformesALaRelation(liste);
    ASSERT_EQ(liste.Nombre, 1u);
    const uint32_t separe = liste.Elements[0];
    EXPECT_NE(separe, smaths);
    EXPECT_EQ(Relations(separe), (std::vector<uint32_t>{r1}));
    EXPECT_EQ(Relations(smaths), (std::vector<uint32_t>{r2}));
    LibererListeCardinaux(liste);
}

// Takes a parent and its child through switching off, loss of one MEF, loss of the last link and
// plain deletion. The counts of all three tables are checked at the end of these steps, because a
// forgotten relation or link would not show in the services themselves.
TEST_F(WinServiceClassePrevTest, ChildrenTakeTheirParentsHoursAndLinksAndServicesGoWithTheirLastLink)
{
    const uint32_t maths = Matiere("MATHS"), fr = Matiere("FR");
    const uint32_t m1 = Mef("M1", 10), m2 = Mef("M2", 8);
    const uint32_t r1 = Relation(m1, maths, 3, 1);
    const uint32_t r2 = Relation(m2, maths, 3, 1);
    const uint32_t rf = Relation(m1, fr, 4);
    const uint32_t classe = Classe("5A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, m1, 10));
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, m2, 8));
    ASSERT_EQ(Services(classe).size(), 2u);
    const uint32_t p = Services(classe).front();
    ASSERT_EQ(+Lu(p).Matiere, maths);
    // A child copies its parent: hours, links; it is no parent; a switched-off parent gets none.
    ASSERT_TRUE(AjouterFilsServiceClassePrev(p));
    const uint32_t f = NumeroServiceClassePrevCourant();
    EXPECT_FALSE(EstPereServiceClassePrev(f));
    EXPECT_DOUBLE_EQ(+Lu(f).DureeClasse, 3 * Heure);
    EXPECT_DOUBLE_EQ(+Lu(f).DureeDedoublee, Heure);
    EXPECT_EQ(Relations(f), (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(PereDuServiceClassePrev(f), p);
    EXPECT_EQ(NombreFilsServiceClassePrev(p), 1u);
    // A child cannot have children of its own, so the tree stays two levels deep.
    EXPECT_FALSE(AjouterFilsServiceClassePrev(f));
    // An unknown parent, class or subject is refused in turn, with the other arguments valid.
    EXPECT_FALSE(AjouterServiceClassePrev(999, classe, maths, 0));
    EXPECT_FALSE(AjouterServiceClassePrev(0, 999, maths, 0));
    EXPECT_FALSE(AjouterServiceClassePrev(0, classe, 999, 0));
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, p));
    ASSERT_TRUE(ModifierDesactiveServiceClassePrev(true));
    // The child's own flag has not been touched: whether it is active also depends on its parent,
    // and it is active again once the parent is switched back on.
    EXPECT_FALSE(EstActifServiceClassePrev(f));
    EXPECT_FALSE(AjouterFilsServiceClassePrevCourant());
    ASSERT_TRUE(ModifierDesactiveServiceClassePrev(false));
    EXPECT_TRUE(EstActifServiceClassePrev(f));
    // A parent with a child follows no relation exactly, and no relation finds it equivalent.
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, r1));
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, p));
    EXPECT_FALSE(ServiceClassePrevConformeALaRelation());

    // The tie to M2 goes: its links go, the services keep M1's.
    ASSERT_TRUE(ChercherRelationClassePrevMEF(classe, m2));
    ASSERT_TRUE(SupprimerRelationClassePrevMEFCourante());
    // Parent and child each lose the link to the relation of M2. The count then falls from 18 to
    // the 10 pupils of M1.
    EXPECT_EQ(Relations(p), (std::vector<uint32_t>{r1}));
    EXPECT_EQ(Relations(f), (std::vector<uint32_t>{r1}));
    EXPECT_EQ(+Lu(p).Effectif, 10);
    // The subject's relation goes: the French service with it.
    const uint32_t sfr = Services(classe).back();
    ASSERT_EQ(+Lu(sfr).Matiere, fr);
    ASSERT_TRUE(cadre::Chercher(TableRelationMatiereMEF, rf));
    ASSERT_TRUE(SupprimerRelationMatiereMEFCourante(true));
    EXPECT_FALSE(ServiceClassePrevExiste(sfr));
    // The last link of the parent goes: the parent and its child with it.
    DetacherRelation(r1);
    EXPECT_FALSE(ServiceClassePrevExiste(p));
    EXPECT_FALSE(ServiceClassePrevExiste(f));
    EXPECT_EQ(NombreDeServicesClassePrev(), 0u);
    EXPECT_EQ(NombreRelationsServicesClassePrev(), 0u);
    EXPECT_EQ(NombreLiensServiceClassePrevMatiereMef(), 0u);

    // Deleting a parent deletes its children, their relations and links; deleting the class its services.
    ASSERT_TRUE(ChercherRelationClassePrevMEF(classe, m1));
    ASSERT_TRUE(SupprimerRelationClassePrevMEFCourante());
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, m1, 10));
    ASSERT_EQ(Services(classe).size(), 1u);
    ASSERT_TRUE(AjouterFilsServiceClassePrev(Services(classe).front()));
    ASSERT_TRUE(AjouterFilsServiceClassePrev(Services(classe).front()));
    // One parent and the two children just added.
    EXPECT_EQ(NombreDeServicesClassePrev(), 3u);
    ASSERT_TRUE(SupprimerServiceClassePrevDeNumero(Services(classe).front()));
    EXPECT_EQ(NombreDeServicesClassePrev(), 0u);
    EXPECT_EQ(NombreRelationsServicesClassePrev(), 0u);
    EXPECT_EQ(NombreLiensServiceClassePrevMatiereMef(), 0u);
    EXPECT_FALSE(SupprimerServiceClassePrevDeNumero(999));
    // The tie to M1 has survived the deletion of the service, so distributing the relation is
    // enough to bring a service back.
    RepartirRelation(r1);
    ASSERT_EQ(Services(classe).size(), 1u);
    ASSERT_TRUE(SupprimerClassePrev(classe));
    EXPECT_EQ(NombreDeServicesClassePrev(), 0u);
    EXPECT_EQ(NombreLiensServiceClassePrevMatiereMef(), 0u);
}

// Gives one service a discipline, a weighting and a modality of its own, then deletes them one by
// one. The three are replaced by their default records, whereas deleting the subject takes the
// service away.
TEST_F(WinServiceClassePrevTest, DeletedSubjectsDisciplinesModalitiesAndWeightingsLeaveNothingDangling)
{
    const uint32_t maths = Matiere("MATHS");
    const uint32_t mef = Mef("M1", 10);
    Relation(mef, maths, 3);
    const uint32_t classe = Classe("6A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 10));
    const uint32_t s = Services(classe).front();
    ASSERT_TRUE(CreerDiscipline("SCI"));
    const uint32_t sci = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t p32 = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerModalite(0, "DED", "Dedoublement"));
    const uint32_t ded = XiNumeroCourant(cadre::Handle(TableModalite));
    // The setters below write to the current service, so it is found once after the other records
    // have been created.
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, s));
    ASSERT_TRUE(ModifierDisciplineServiceClassePrev(sci));
    ASSERT_TRUE(ModifierPonderationServiceClassePrev(p32));
    ASSERT_TRUE(ModifierModaliteServiceClassePrev(ded));
    // Unknown numbers are refused by the setters, which is why the check tests have to write a bad
    // reference directly into the record.
    EXPECT_FALSE(ModifierPonderationServiceClassePrev(999));
    EXPECT_FALSE(ModifierDisciplineServiceClassePrev(999));
    EXPECT_FALSE(ModifierMatiereServiceClassePrev(999));
    EXPECT_FALSE(ModifierModaliteServiceClassePrev(999));
    // Each is in use while the service holds it.
    ASSERT_TRUE(cadre::Chercher(TablePonderation, p32));
    EXPECT_NE(cadre::UtilisationsCourant(TablePonderation, PonderationDansServiceClassePrevisionnel), 0u);
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, sci));
    EXPECT_NE(cadre::UtilisationsCourant(TableDiscipline, UtilisationDiscipline::ServicesClassePrev), 0u);
    ASSERT_TRUE(cadre::Chercher(TableModalite, ded));
    EXPECT_NE(cadre::UtilisationsCourant(TableModalite, ModaliteDansServiceClassePrevisionnel), 0u);
    ASSERT_TRUE(cadre::Chercher(TableMatiere, maths));
    // The subject's use is named by a bit number and has to be shifted into a mask, whereas the
    // three masks above are passed as they are.
    EXPECT_NE(cadre::UtilisationsCourant(TableMatiere, 1u << BitUtilisationMatiere::ServiceClassePrev), 0u);

    ASSERT_TRUE(cadre::Supprimer(TablePonderation, p32, true));
    // The forced deletion goes through although the weighting was in use, and the service moves to
    // the default one instead of keeping a dead number.
    EXPECT_EQ(+Lu(s).Ponderation, PonderationParDefaut());
    ASSERT_TRUE(cadre::Supprimer(TableDiscipline, sci, true));
    EXPECT_EQ(+Lu(s).Discipline, DisciplineSansNom());
    ASSERT_TRUE(cadre::Supprimer(TableModalite, ded, true));
    EXPECT_EQ(+Lu(s).Modalite, ModaliteParDefaut());
    ASSERT_TRUE(cadre::Supprimer(TableMatiere, maths, true));
    EXPECT_EQ(NombreDeServicesClassePrev(), 0u);
    EXPECT_EQ(NombreLiensServiceClassePrevMatiereMef(), 0u);
}

// Damages services, parent relations and MEF links in turn and compares the exact texts reported.
// The first argument of a check asks for repair. A check that finds a fault returns false even
// when it has just repaired it, so a second run is needed to confirm the repair.
TEST_F(WinServiceClassePrevTest, TheChecksReportWithTheirOwnTextsAndTheOneRelationPerMEFCheckNeverDeletes)
{
    const uint32_t maths = Matiere("MATHS");
    const uint32_t mef = Mef("M1", 10);
    const uint32_t r1 = Relation(mef, maths, 3);
    const uint32_t classe = Classe("2A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 10));
    const uint32_t s = Services(classe).front();
    EXPECT_TRUE(VerifierServicesClassePrev(true, true));
    EXPECT_TRUE(VerifierRelationsServicesClassePrev(true, true));
    EXPECT_TRUE(VerifierRelationsServiceClassePrevMatiereMef(true, true));
    EXPECT_EQ(boite.Nombre(), 0u);
    // The messages name the service through this short text, so it is built once from the record
    // number.
    const std::string trace = "ServiceClassePrev : N°" + std::to_string(s) + ";";

    // Two relations of one MEF (exactly two links): reported, still failing once repaired, kept.
    const uint32_t r2 = Relation(mef, Matiere("FR"), 3);
    // The second relation belongs to another subject but to the same MEF, and that shared MEF is
    // what the check objects to.
    ASSERT_TRUE(AjouterLienServiceClassePrevMatiereMef(s, r2));
    ASSERT_EQ(NombreRelationsMatiereMefDuServiceClassePrev(s), 2u);
    EXPECT_FALSE(VerifierServicesClassePrev(false, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Le ServiceClassePrev " + trace +
                                                        "est relié à plusieurs services mef du même mef"}));
    boite.Effacer();
    EXPECT_FALSE(VerifierServicesClassePrev(true, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Le ServiceClassePrev " + trace +
                                                            "est relié à plusieurs services mef du même mef",
                                                        "Correction impossible pour le ServiceClassePrev " + trace}));
    EXPECT_TRUE(ServiceClassePrevExiste(s));
    boite.Effacer();
    // Finding the link makes it current for the deletion that follows. The service survives
    // because it is still linked to r1.
    ASSERT_TRUE(ChercherLienServiceClassePrevMatiereMef(s, r2));
    ASSERT_TRUE(SupprimerLienServiceClassePrevMatiereMef());

    // One wrong reference: membre is the byte offset of the field in the record and garde tells
    // whether repair keeps the service. If it does, repare is the value expected in the field
    // afterwards.
    struct Cas {
        const char* nom;
        size_t membre;
        uint32_t valeur;
        std::string message;
        bool garde;
        uint32_t repare;
    };
    // A service without a valid class or subject cannot be repaired and is deleted. A bad
    // discipline, modality or weighting is replaced by its default.
    const Cas cas[] = {
        {"class", offsetof(TServiceClassePrev, ClassePrev), 999, "NumeroClassePrev incorrect pour le ServiceClassePrev ",
         false, 0},
        {"subject", offsetof(TServiceClassePrev, Matiere), 999, "NumeroMatiere incorrect pour le ServiceClassePrev ",
         false, 0},
        {"discipline", offsetof(TServiceClassePrev, Discipline), 999,
         "NumeroDiscipline incorrect pour le ServiceClassePrev ", true, DisciplineSansNom()},
        {"modality", offsetof(TServiceClassePrev, Modalite), 999, "NumeroModalite incorrect pour le ServiceClassePrev ",
         true, ModaliteParDefaut()},
        {"weighting", offsetof(TServiceClassePrev, Ponderation), 999,
         "NumeroPonderation incorrect pour le ServiceClassePrev ", true, PonderationParDefaut()},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // The class and subject cases delete the service, so the next case needs a new one from
        // r1. Its number may differ from s, hence the fresh read of n below.
        if (!ServiceClassePrevExiste(s)) {
            RepartirRelation(r1);
            ASSERT_EQ(Services(classe).size(), 1u);
        }
        const uint32_t n = Services(classe).front();
        const std::string t = "ServiceClassePrev : N°" + std::to_string(n) + ";";
        ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, n));
        // Writes the value at the member's offset without going through the setters, which would
        // refuse 999.
        cadre::Poser32(ServiceClassePrevCourant(), uint16_t(k.membre), k.valeur);
        ASSERT_TRUE(XiModifier(ServiceClassePrevCourant()));
        EXPECT_FALSE(VerifierServicesClassePrev(false, true));
        EXPECT_EQ(boite.Textes(), (std::vector<std::string>{k.message + t}));
        boite.Effacer();
        // A repaired service still fails this once.
        EXPECT_FALSE(VerifierServicesClassePrev(true, true));
        if (k.garde) {
            EXPECT_EQ(boite.Textes(), (std::vector<std::string>{k.message + t}));
            const TServiceClassePrev lu = Lu(n);
            uint32_t v;
            // Reads the four bytes at the offset into a plain integer, so one comparison serves
            // whichever field is being tested.
            std::memcpy(&v, reinterpret_cast<const uint8_t*>(&lu) + k.membre, 4);
            EXPECT_EQ(v, k.repare);
            // The repair is confirmed by a run without repair: the same service now passes.
            EXPECT_TRUE(VerifierServicesClassePrev(false, false));
        } else {
            EXPECT_EQ(boite.Textes(),
                      (std::vector<std::string>{k.message + t, "Correction impossible pour le ServiceClassePrev " + t}));
            EXPECT_FALSE(ServiceClassePrevExiste(n));
        }
        boite.Effacer();
    }

    // A child whose relation to its parent is gone, a service without link.
    RepartirRelation(r1);
    const uint32_t p = Services(classe).front();
    ASSERT_TRUE(AjouterFilsServiceClassePrev(p));
    const uint32_t f = NumeroServiceClassePrevCourant();
    // The search is there to make the relation between child and parent current, so that the
    // handle in the next block deletes that very record.
    ASSERT_TRUE(ChercherPereDuServiceClassePrev(f));
    {
        void* h = cadre::Handle(TableRelationServicesClassePrev);
        ASSERT_TRUE(XiSupprimer(h));
    }
    // Does the same for the parent's link. The child keeps its own link to r1, so each of the two
    // services ends up with a single fault.
    ASSERT_TRUE(ChercherLienServiceClassePrevMatiereMef(p, r1));
    {
        void* h = cadre::Handle(TableRelationServiceClassePrevMatiereMef);
        ASSERT_TRUE(XiSupprimer(h));
    }
    EXPECT_FALSE(VerifierServicesClassePrev(false, true));
    const std::string tp = "ServiceClassePrev : N°" + std::to_string(p) + ";",
                      tf = "ServiceClassePrev : N°" + std::to_string(f) + ";";
    // The parent is reported for its missing MEF and the child for its missing parent, one message
    // each, in that order.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Aucun mef ne correspond au ServiceClassePrev " + tp,
                                                        "Service fils sans père pour le ServiceClassePrev " + tf}));
    boite.Effacer();
    EXPECT_FALSE(VerifierServicesClassePrev(true, false));
    // Neither fault can be mended, so the repair removes both services and the tests below start
    // from none.
    EXPECT_EQ(NombreDeServicesClassePrev(), 0u);

    // The links: to a MEF the class does not follow; the service goes with its only link.
    RepartirRelation(r1);
    const uint32_t q = Services(classe).front();
    // M9 is not tied to the class, which makes a link to this relation wrong even though its
    // subject is the right one.
    const uint32_t autre = Relation(Mef("M9", 3), maths, 3);
    ASSERT_TRUE(AjouterLienServiceClassePrevMatiereMef(q, autre));
    // The number is read now because the repair deletes the link, and the second message still has
    // to name it.
    const uint32_t lien = XiNumeroCourant(LienServiceClassePrevMatiereMefCourant());
    EXPECT_FALSE(VerifierRelationsServiceClassePrevMatiereMef(false, true));
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Le ServiceClassePrevisionnelle " +
                                                        TracerServiceClassePrev(q, 0x31, "", 0, true) +
                                                        " est lié à une RelationMatiereMef dont le MEF ne concerne pas la classe"}));
    EXPECT_NE(boite.Textes()[0].find("\r\n  ClassePrev : Nom = '2A';"), std::string::npos) << boite.Textes()[0];
    boite.Effacer();
    EXPECT_FALSE(VerifierRelationsServiceClassePrevMatiereMef(true, true));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Textes()[1], "Correction impossible pour le RelationServiceClassePrevMatiereMef "
                                 "RelationServiceClassePrevMatiereMef : N°" +
                                     std::to_string(lien) + ";");
    // The repair removes the wrong link alone. The service keeps its link to r1 and therefore
    // stays.
    EXPECT_TRUE(ServiceClassePrevExiste(q));
    EXPECT_EQ(Relations(q), (std::vector<uint32_t>{r1}));
    boite.Effacer();
    EXPECT_TRUE(VerifierRelationsServiceClassePrevMatiereMef(false, true));
    // A relation whose child is gone, removed without cascade.
    ASSERT_TRUE(AjouterServiceClassePrev(q, classe, maths, 0));
    const uint32_t g = NumeroServiceClassePrevCourant();
    {
        // The guard takes the cascades away for this block, so deleting the child leaves its
        // relation behind. With them in place the relation would go too and there would be nothing
        // to report.
        cadre::TCascadesRetirees sans(TableServiceClassePrev);
        ASSERT_TRUE(SupprimerServiceClassePrevDeNumero(g));
    }
    EXPECT_FALSE(VerifierRelationsServicesClassePrev(true, true));
    ASSERT_EQ(boite.Nombre(), 2u);
    // rfind with a start position of 0 tests for a prefix, since the number of the relation that
    // follows is not known here.
    EXPECT_EQ(boite.Textes()[0].rfind("NumeroServiceFils incorrect pour le RelationServicesClassePrev "
                                      "RelationServicesClassePrev : N°",
                                      0),
              0u);
    EXPECT_EQ(NombreRelationsServicesClassePrev(), 0u);
}

// Checks the dump of a service field by field through its bit mask, then the texts shown for its
// values, including those for an unknown service number.
TEST_F(WinServiceClassePrevTest, DumpsAndTexts)
{
    const uint32_t maths = Matiere("MATHS");
    const uint32_t mef = Mef("M1", 10);
    Relation(mef, maths, 3, 1.5);
    const uint32_t classe = Classe("1A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 10));
    const uint32_t s = Services(classe).front();
    const std::string n = std::to_string(s);
    // Bits 0, 3 and 7 select the number, EstPere and Modalite, and the fields come out in bit
    // order whatever else the record holds.
    EXPECT_EQ(TracerServiceClassePrev(s, 0b10001001), "ServiceClassePrev : N°" + n + "; EstPere = 'vrai'; Modalite = 0;");
    // Bits 9, 10 and 14 are set but bit 0 is not, so the number is left out. An election modality
    // of 0 gives an empty text.
    EXPECT_EQ(TracerServiceClassePrev(s, uint64_t(1) << 9 | uint64_t(1) << 10 | uint64_t(1) << 14),
              "ServiceClassePrev : Desactive = 'faux'; Effectif = 10; ModaliteDElection = '';");
    // An indent of 2 puts two spaces in front, and the closing text follows the last field. The
    // final flag adds the dump of the class on a line of its own, indented by 4.
    EXPECT_EQ(TracerServiceClassePrev(s, uint64_t(1) << 4 | uint64_t(1) << 7, "fin", 2, true, true),
              "  ServiceClassePrev : ClassePrev = " + std::to_string(IdentClassePrev(classe)) +
                  "; Modalite = 0; fin\r\n" + TracerClassePrev(classe, 8, "", 4, false, true));
    // An unknown number gives one fixed sentence instead of fields, still with the indent and the
    // closing text.
    EXPECT_EQ(TracerServiceClassePrev(999, 1, "fin", 1), " ServiceClassePrev N°999 inconnu fin");
    ASSERT_TRUE(AjouterFilsServiceClassePrev(s));
    const uint32_t f = NumeroServiceClassePrevCourant();
    EXPECT_EQ(TracerServiceClassePrev(f, 0b1000), "ServiceClassePrev : EstPere = 'faux';");
    ASSERT_TRUE(ChercherPereDuServiceClassePrev(f));
    // Bits 3 and 4 select the two ends of the relation, the parent first.
    EXPECT_EQ(TracerRelationServicesClassePrevCourante(0b11000),
              "RelationServicesClassePrev : ServicePere = " + n + "; ServiceFils = " + std::to_string(f) + ";");

    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, s));
    ASSERT_TRUE(ModifierModaliteDElectionServiceClassePrev(3));
    EXPECT_EQ(TexteModaliteDElectionServiceClassePrev(), "F");
    // The setter accepts 9 although no letter belongs to it, and the text shows a question mark
    // rather than an empty cell.
    ASSERT_TRUE(ModifierModaliteDElectionServiceClassePrev(9));
    EXPECT_EQ(TexteModaliteDElectionServiceClassePrev(), "?");
    EXPECT_EQ(TexteClassePrevServiceClassePrev(s), "1A");
    EXPECT_EQ(TexteMatiereServiceClassePrev(s), LibelleMatiere(maths));
    EXPECT_EQ(TexteClassePrevServiceClassePrev(999), "");
    EXPECT_EQ(TexteEffectifServiceClassePrev(s), "10");
    // The total adds the three durations: 3 h for the class, 1.5 h split and nothing reduced make
    // 4.5 h.
    EXPECT_EQ(TexteDureeTotaleServiceClassePrev(s), TOutilDuree::DureeEnChaine(TypeDuree{4.5 * Heure}));
    EXPECT_EQ(TexteDureeDedoubleeServiceClassePrev(s), TOutilDuree::DureeEnChaine(TypeDuree{1.5 * Heure}));
    // The duration by kind: 0 class, 1 split, 2 reduced, anything else none.
    EXPECT_DOUBLE_EQ(DureeServiceClassePrevDeGenre(0, s), 3 * Heure);
    EXPECT_DOUBLE_EQ(DureeServiceClassePrevDeGenre(1, s), 1.5 * Heure);
    EXPECT_EQ(DureeServiceClassePrevDeGenre(2, s), 0.0);
    EXPECT_EQ(DureeServiceClassePrevDeGenre(3, s), 0.0);
    EXPECT_EQ(DureeServiceClassePrevDeGenre(0, 999), 0.0);
    // An unknown service reads as a cleared record.
    EXPECT_TRUE(EstActifServiceClassePrev(999));
    EXPECT_FALSE(EstPereServiceClassePrev(999));
}

// Shows how the setters for a list report their result: numbers that were handled leave the list
// and those that failed stay in it, so the caller can tell which ones remain.
TEST_F(WinServiceClassePrevTest, ListSettersCheckTheValueOnceAndKeepWhatFailed)
{
    const uint32_t maths = Matiere("MATHS"), fr = Matiere("FR");
    const uint32_t mef = Mef("M1", 10);
    Relation(mef, maths, 3);
    Relation(mef, fr, 2);
    const uint32_t classe = Classe("6B");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 10));
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // An empty list is a success, since there is nothing that could fail.
    EXPECT_TRUE(ModifierDureeClasseServicesClassePrev(liste, Heure));
    for (uint32_t n : Services(classe))
        AjouterDansListeTrieeSansDoublon(n, liste);
    // No service has this number. With the two real ones the list holds three entries.
    AjouterDansListeTrieeSansDoublon(999, liste);
    // The value itself is refused before any service is handled, so all three entries are still
    // there.
    EXPECT_FALSE(ModifierPonderationServicesClassePrev(liste, 999));
    EXPECT_EQ(liste.Nombre, 3u);
    // The result is true even though 999 could not be changed; the entry left in the list is what
    // reveals it.
    EXPECT_TRUE(ModifierDureeClasseServicesClassePrev(liste, 5 * Heure));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], 999u);
    for (uint32_t n : Services(classe))
        EXPECT_DOUBLE_EQ(+Lu(n).DureeClasse, 5 * Heure);
    LibererListeCardinaux(liste);
    // Record-number forms keep the current service.
    const uint32_t premier = Services(classe).front(), second = Services(classe).back();
    ASSERT_TRUE(cadre::Chercher(TableServiceClassePrev, premier));
    // The change goes to second while premier stays current, so a caller can use this form in the
    // middle of a walk.
    EXPECT_TRUE(ModifierEffectifServiceClassePrevDeNumero(second, 4));
    EXPECT_EQ(NumeroServiceClassePrevCourant(), premier);
    EXPECT_EQ(+Lu(second).Effectif, 4);
    EXPECT_FALSE(ModifierEffectifServiceClassePrevDeNumero(999, 4));
}

// Merges a base with two services and a child into one that already has the maths service. The
// equivalent service must be reused rather than doubled, and the child must end up under it.
TEST_F(WinServiceClassePrevTest, AMergeTranslatesAnEquivalentServiceAndCopiesTheOthers)
{
    // Both phase hooks are replaced by empty ones for the length of the test, so the merge runs
    // without calling them.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    const uint32_t maths = Matiere("MATHS");
    const uint32_t mef = Mef("M1", 10);
    Relation(mef, maths, 3);
    const uint32_t classe = Classe("4A");
    ASSERT_TRUE(CreerRelationClassePrevMEF(classe, mef, 10));
    ASSERT_EQ(NombreDeServicesClassePrev(), 1u);
    const int32_t autre = Slot + 1;
    {
        // Everything in this block, helpers included, works on the second base; the guard brings
        // the first one back at the closing brace.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t m = Mef("M1", 10);
        Relation(m, Matiere("MATHS"), 3);
        Relation(m, Matiere("FR"), 2);
        const uint32_t c = Classe("4A");
        ASSERT_TRUE(CreerRelationClassePrevMEF(c, m, 10));
        ASSERT_EQ(NombreDeServicesClassePrev(), 2u);
        // The child exists in the second base alone, so the merge has to attach it to a parent
        // that was already in the first.
        ASSERT_TRUE(AjouterFilsServiceClassePrev(Services(c).front()));
    }
    // The translation tables are rebuilt before the merge so that it does not start from number
    // matches left by earlier work.
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // Maths is the one already here with its new child, French a copy.
    const std::vector<uint32_t> s = Services(classe);
    ASSERT_EQ(s.size(), 3u) << NombreDeServicesClassePrev();
    EXPECT_EQ(NombreDeServicesClassePrev(), 3u);
    uint32_t parents = 0;
    for (uint32_t n : s) {
        parents += EstPereServiceClassePrev(n) ? 1 : 0;
        // One link each, for the reused service as well: the merge must not add a second link for
        // a relation it has matched.
        EXPECT_EQ(NombreRelationsMatiereMefDuServiceClassePrev(n), 1u) << n;
    }
    // Maths and French are the parents and the third service is the child, which agrees with the
    // single parent relation counted next.
    EXPECT_EQ(parents, 2u);
    EXPECT_EQ(NombreRelationsServicesClassePrev(), 1u);
    EXPECT_TRUE(VerifierServicesClassePrev(false, true));
    EXPECT_TRUE(VerifierRelationsServiceClassePrevMatiereMef(false, true));
    EXPECT_EQ(boite.Nombre(), 0u) << ::testing::PrintToString(boite.Textes());
    // The second base was set up by this test outside the fixture's own slot, so the test releases
    // it itself.
    vok::test::LibererEmplacementBase(autre);
}

} // namespace test_services_classe_prev
