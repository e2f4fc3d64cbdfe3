#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/WinClassePrev.h"
#include "forecast/WinPonderation.h"
#include "forecast/WinRelationStructureServiceClassePrev.h"
#include "forecast/WinServi.h"
#include "forecast/WinStructureClassePrev.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace test_structures_classes_prev {

constexpr double Heure = 1.0 / 24;

class WinStructureClassePrevTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 29;
    vok::test::MessagesEnregistres boite;
    WinStructureClassePrevTest()
        : TablesDeTest(Slot, {&TableStructureClassePrev, &TableRelationStructureServiceClassePrev, &TableDiscipline,
                              &TableClassePrev})
    {
    }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The forecast class services are not built yet: this map stands for their table, Ident = number + 100.
        auto& k = CrochetsDesServicesDesStructures();
        Installer(k.Service, [this](uint32_t s, TServiceDeStructure& infos) {
            auto i = services.find(s);
            return i != services.end() && (infos = i->second, true);
        });
        Installer(k.IdentService, [this](uint32_t s) { return services.count(s) ? s + 100 : 0u; });
        Installer(k.ServiceDIdent, [this](uint32_t ident) { return services.count(ident - 100) ? ident - 100 : 0u; });
        Installer(k.TracerService, [](uint32_t s, int32_t indentation) {
            return std::string(size_t(indentation), ' ') + "ServiceClassePrev N\xC2\xB0" + std::to_string(s);
        });
        d1 = Discipline("MATHS");
        d2 = Discipline("LETTRES");
    }

    static uint32_t Discipline(const char* nom)
    {
        EXPECT_TRUE(CreerDiscipline(nom)) << nom;
        return XiNumeroCourant(cadre::Handle(TableDiscipline));
    }
    static uint32_t Classe(const char* nom)
    {
        EXPECT_TRUE(CreerClassePrev(nom)) << nom;
        return ClassePrevCourante();
    }
    uint32_t Service(uint32_t classe, double classeH, double dedoubleeH, double reduiteH, int32_t effectif = 20,
                     uint32_t parGroupe = 12)
    {
        const uint32_t n = uint32_t(services.size()) + 1;
        TServiceDeStructure& s = services[n];
        s.ClassePrev = classe;
        s.Matiere = 7;
        s.Discipline = d1;
        s.Effectif = effectif;
        s.Durees[0] = classeH * Heure;
        s.Durees[1] = dedoubleeH * Heure;
        s.Durees[2] = reduiteH * Heure;
        s.EffectifParGroupe = parGroupe;
        return n;
    }
    // A structure of one kind holding the services.
    static uint32_t Structure(uint8_t genre, const std::vector<uint32_t>& liste, uint32_t discipline)
    {
        EXPECT_TRUE(CreerStructureClassePrev(discipline, genre, 0));
        const uint32_t st = StructureClassePrevCourante();
        for (uint32_t s : liste)
            EXPECT_TRUE(CreerRelationStructureService(st, s));
        EXPECT_TRUE(RecalculerNombreStructures(st));
        return st;
    }
    static std::vector<uint32_t> StructuresDe(uint32_t service)
    {
        std::vector<uint32_t> vues;
        PourChaqueStructureDuService(service, [&] { return vues.push_back(StructureClassePrevCourante()), false; });
        return vues;
    }
    static std::vector<uint32_t> ServicesDe(uint32_t structure)
    {
        std::vector<uint32_t> vus;
        PourChaqueServiceDeStructure(structure, [&](uint32_t s) { return vus.push_back(s), false; });
        return vus;
    }

    std::map<uint32_t, TServiceDeStructure> services;
    uint32_t d1 = 0, d2 = 0;
};

TEST_F(WinStructureClassePrevTest, TheNumberOfStructuresByKind)
{
    const uint32_t a = Classe("4A"), b = Classe("4B"), c = Classe("4C");
    struct Cas {
        const char* nom;
        uint8_t genre;
        std::vector<uint32_t> classes;
        std::vector<int32_t> effectifs;
        uint32_t parGroupe;
        int32_t saisi;
        uint32_t attendu;
    };
    const Cas cas[] = {
        {"whole class: its classes", 0, {a, b, b}, {10, 10, 10}, 12, -1, 2},
        {"split: 2 even for three classes", 1, {a, b, c}, {10, 10, 10}, 12, -1, 2},
        {"reduced 25 pupils, 12 per group", 2, {a, b}, {12, 13}, 12, -1, 3},
        {"reduced 24 pupils, 12 per group", 2, {a, b}, {12, 12}, 12, -1, 2},
        {"reduced, entered head count 25", 2, {a}, {4}, 12, 25, 3},
        {"reduced without group size", 2, {a}, {25}, 0, -1, 0},
        {"reduced without subject-MEF relation", 2, {a}, {25}, std::numeric_limits<uint32_t>::max(), -1, 0},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        std::vector<uint32_t> liste;
        for (size_t i = 0; i < x.classes.size(); ++i)
            liste.push_back(Service(x.classes[i], 1, 1, 1, x.effectifs[i], x.parGroupe));
        const uint32_t st = Structure(x.genre, liste, d1);
        if (x.saisi != -1)
            ASSERT_TRUE(ModifierEffectifStructure(st, x.saisi));
        EXPECT_EQ(NombreStructuresCalcule(st), x.attendu);
        EXPECT_EQ(NombreStructuresStructure(st), x.attendu);
    }
}

TEST_F(WinStructureClassePrevTest, StructuresFollowTheirServicesAsTheyComeAreDetachedAndGo)
{
    const uint32_t a = Classe("5A"), b = Classe("5B");
    const uint32_t s1 = Service(a, 2, 0, 1.5, 20), s2 = Service(b, 2, 0, 1.5, 22);
    ASSERT_TRUE(CreerStructuresDuService(s1, GenresStructure::Tous));
    // No split hours: the whole-class and reduced structures only.
    const std::vector<uint32_t> de1 = StructuresDe(s1);
    ASSERT_EQ(de1.size(), 2u);
    EXPECT_EQ(GenreDureeStructure(de1[0]), 0);
    EXPECT_EQ(GenreDureeStructure(de1[1]), 2);
    EXPECT_EQ(EffectifSaisiStructure(de1[0]), -1);
    EXPECT_EQ(EffectifStructure(de1[0]), 20);
    EXPECT_EQ(DisciplineStructure(de1[0]), d1);
    EXPECT_DOUBLE_EQ(DureeStructure(de1[1]), 1.5 * Heure);
    // A deactivated service, or a kind left out of the set, gets none.
    services[s2].Desactive = true;
    EXPECT_TRUE(CreerStructuresDuService(s2, GenresStructure::Tous));
    EXPECT_TRUE(StructuresDe(s2).empty());
    services[s2].Desactive = false;
    ASSERT_TRUE(CreerStructuresDuService(s2, GenresStructure::Classe));
    ASSERT_EQ(StructuresDe(s2).size(), 1u);
    EXPECT_EQ(NombreDeStructuresClassePrev(), 3u);

    // Both whole-class structures regrouped, then the second service taken out again.
    ASSERT_TRUE(RegrouperStructures({de1[0], StructuresDe(s2)[0]}));
    EXPECT_EQ(ServicesDe(de1[0]), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(TexteClassesStructure(de1[0]), "2 classes\u00a0: 5A, 5B");
    ASSERT_TRUE(RecalculerNombreStructures(de1[0]));
    EXPECT_EQ(NombreStructuresStructure(de1[0]), 2u);
    ASSERT_TRUE(ModifierEffectifStructure(de1[0], 40));
    ASSERT_TRUE(RetirerServiceDesStructures(s2, GenresStructure::Tous));
    EXPECT_EQ(ServicesDe(de1[0]), std::vector<uint32_t>{s1});
    EXPECT_EQ(EffectifSaisiStructure(de1[0]), -1);
    EXPECT_EQ(NombreStructuresStructure(de1[0]), 1u);
    EXPECT_EQ(TexteClassesStructure(de1[0]), "5A");
    // The lone service of a structure takes it with it.
    ASSERT_TRUE(RetirerServiceDesStructures(s1, GenresStructure::Reduite));
    EXPECT_FALSE(StructureClassePrevExiste(de1[1]));
    EXPECT_EQ(StructuresDe(s1), std::vector<uint32_t>{de1[0]});

    // Detaching the lone service changes nothing; from a shared structure it gets one of its own.
    const uint32_t avant = NombreDeStructuresClassePrev();
    EXPECT_TRUE(DetacherServiceDeToutesStructures(s1));
    EXPECT_EQ(NombreDeStructuresClassePrev(), avant);
    ASSERT_TRUE(CreerRelationStructureService(de1[0], s2));
    ASSERT_TRUE(DetacherService(de1[0], s2));
    EXPECT_EQ(NombreDeStructuresClassePrev(), avant + 1);
    EXPECT_EQ(StructureClassePrevCourante(), de1[0]);
    const std::vector<uint32_t> de2 = StructuresDe(s2);
    ASSERT_EQ(de2.size(), 1u);
    EXPECT_NE(de2[0], de1[0]);
    EXPECT_EQ(GenreDureeStructure(de2[0]), 0);
    EXPECT_EQ(NombreStructuresStructure(de2[0]), 1u);
    // Ungrouping leaves each service in a structure of its own.
    ASSERT_TRUE(RegrouperStructures({de1[0], de2[0]}));
    ASSERT_TRUE(DegrouperStructure(de1[0]));
    EXPECT_EQ(StructuresDe(s1).size(), 1u);
    EXPECT_EQ(StructuresDe(s2).size(), 1u);
    EXPECT_NE(StructuresDe(s1), StructuresDe(s2));
}

TEST_F(WinStructureClassePrevTest, RegroupingSumsTheEnteredHeadCountsOrRefusesAndChangesNothing)
{
    const uint32_t a = Classe("6A"), b = Classe("6B");
    const uint32_t s1 = Service(a, 0, 0, 1), s2 = Service(b, 0, 0, 1), s3 = Service(b, 0, 0, 2);
    const uint32_t x = Structure(2, {s1}, d1), y = Structure(2, {s2}, d1);
    ASSERT_TRUE(ModifierEffectifStructure(x, 12));
    ASSERT_TRUE(ModifierEffectifStructure(y, 0));
    const uint32_t autreGenre = Structure(1, {s2}, d1), autreDiscipline = Structure(2, {s2}, d2),
                   autreDuree = Structure(2, {s3}, d1);
    for (const std::vector<uint32_t>& refus :
         {std::vector<uint32_t>{x}, {x, autreGenre}, {x, autreDiscipline}, {x, autreDuree}, {x, x}, {x, 999}}) {
        SCOPED_TRACE(refus.size());
        EXPECT_FALSE(StructuresRegroupables(refus));
        EXPECT_FALSE(RegrouperStructures(refus));
        EXPECT_EQ(NombreDeStructuresClassePrev(), 5u);
        EXPECT_EQ(ServicesDe(x), std::vector<uint32_t>{s1});
        EXPECT_EQ(EffectifSaisiStructure(x), 12);
    }
    // Another subject in the first leaf service refuses too.
    services[s2].Matiere = 8;
    EXPECT_FALSE(StructuresRegroupables({x, y}));
    services[s2].Matiere = 7;

    // 12 and 0 entered: the services' sum applies, and the number waits to be computed.
    ASSERT_TRUE(RegrouperStructures({x, y}));
    EXPECT_FALSE(StructureClassePrevExiste(y));
    EXPECT_EQ(ServicesDe(x), (std::vector<uint32_t>{s1, s2}));
    EXPECT_EQ(EffectifSaisiStructure(x), -1);
    EXPECT_EQ(EffectifStructure(x), 40);
    EXPECT_EQ(NombreStructuresStructure(x), 0u);
    EXPECT_TRUE(StructureRegroupee(x));
    EXPECT_TRUE(EffectifStructureSaisissable(x));
}

// A structure already at -1 whose services changed under it: entering -1 again gives its number again.
TEST_F(WinStructureClassePrevTest, EnteringTheSameHeadCountStillRecomputesTheNumber)
{
    const uint32_t s = Service(Classe("3A"), 0, 0, 1, 24, 12);
    const uint32_t st = Structure(2, {s}, d1);
    EXPECT_EQ(NombreStructuresStructure(st), 2u);
    services[s].Effectif = 30;
    ASSERT_TRUE(ModifierEffectifStructure(st, -1));
    EXPECT_EQ(NombreStructuresStructure(st), 3u);
}

TEST_F(WinStructureClassePrevTest, RelationsAreUniqueAndWalksSurviveTheDeletionOfTheCurrentOne)
{
    const uint32_t a = Classe("2A");
    const uint32_t s1 = Service(a, 1, 0, 0), s2 = Service(a, 1, 0, 0), s3 = Service(a, 1, 0, 0);
    const uint32_t x = Structure(0, {s1, s2, s3}, d1), y = Structure(0, {s2}, d1);
    const uint32_t relations = NombreRelationsStructureService();
    EXPECT_FALSE(CreerRelationStructureService(x, s2));
    EXPECT_FALSE(CreerRelationStructureService(x, 999));
    EXPECT_FALSE(CreerRelationStructureService(999, s1));
    EXPECT_EQ(NombreRelationsStructureService(), relations);
    EXPECT_EQ(StructuresDe(s2), (std::vector<uint32_t>{x, y}));
    EXPECT_EQ(NombreServicesStructure(x), 3u);

    // The first leaf passes over services with sub-services.
    services[s1].AvecSousServices = true;
    uint32_t feuille = 0;
    ASSERT_TRUE(PremierServiceFeuilleDeStructure(x, feuille));
    EXPECT_EQ(feuille, s2);
    services[s2].AvecSousServices = services[s3].AvecSousServices = true;
    EXPECT_FALSE(PremierServiceFeuilleDeStructure(x, feuille));
    EXPECT_FALSE(StructureAUnServiceFeuille(x));
    EXPECT_DOUBLE_EQ(DureeStructure(x), 0.0);

    std::vector<uint32_t> vus;
    PourChaqueServiceDeStructure(x, [&](uint32_t s) {
        vus.push_back(s);
        return SupprimerRelationStructureServiceCourante(), false;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{s1, s2, s3}));
    EXPECT_EQ(NombreServicesStructure(x), 0u);
    vus.clear();
    PourChaqueStructureDuService(s2, [&] {
        vus.push_back(StructureClassePrevCourante());
        return SupprimerRelationStructureServiceCourante(), false;
    });
    EXPECT_EQ(vus, std::vector<uint32_t>{y});
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
}

TEST_F(WinStructureClassePrevTest, RecordsByteForByteAndWhatReadingDrops)
{
    const uint32_t s = Service(Classe("1A"), 1, 0, 0);
    const uint32_t st = Structure(1, {s}, d2);
    ASSERT_TRUE(ModifierEffectifStructure(st, 17));
    auto structureAttendue = [](uint32_t ident, uint32_t discipline, int32_t effectif, uint8_t genre, uint32_t nombre) {
        std::vector<uint8_t> o(20, 0);
        octets::PutU32(&o[0], ident);
        octets::PutU32(&o[4], discipline);
        octets::PutU32(&o[8], uint32_t(effectif));
        o[12] = genre;
        octets::PutU32(&o[16], nombre);
        return o;
    };
    auto relationAttendue = [](uint32_t ident, uint32_t structure, uint32_t service) {
        std::vector<uint8_t> o(12, 0);
        octets::PutU32(&o[0], ident);
        octets::PutU32(&o[4], structure);
        octets::PutU32(&o[8], service);
        return o;
    };
    std::vector<uint8_t> ecrit(20, 0);
    ASSERT_TRUE(cadre::Chercher(TableStructureClassePrev, st));
    cadre::EcrireArticle(TableStructureClassePrev, *cadre::Etat(TableStructureClassePrev), ArticleStructureClassePrev(),
                         ecrit.data());
    EXPECT_EQ(ecrit, structureAttendue(IdentStructureClassePrev(st), IdentDiscipline(d2), 17, 1, 2));
    ASSERT_TRUE(ChercherRelationStructureService(st, s));
    std::vector<uint8_t> lien(12, 0);
    cadre::EcrireArticle(TableRelationStructureServiceClassePrev, *cadre::Etat(TableRelationStructureServiceClassePrev),
                         RelationStructureServiceCourante(), lien.data());
    EXPECT_EQ(lien, relationAttendue(RelationStructureServiceCourante()->Ident, IdentStructureClassePrev(st), s + 100));

    // Saved and read back as they stand.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), ecrit.begin(), ecrit.end()), image.end());
    EXPECT_NE(std::search(image.begin(), image.end(), lien.begin(), lien.end()), image.end());
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreDeStructuresClassePrev(), 1u);
    const uint32_t lue = StructureClassePrevDIdent(IdentStructureClassePrev(st));
    EXPECT_EQ(EffectifSaisiStructure(lue), 17);
    EXPECT_EQ(ServicesDe(lue), std::vector<uint32_t>{s});

    // An unknown discipline drops the structure, a later larger Ident still raises the counter.
    auto& etat = *cadre::Etat(TableStructureClassePrev);
    const auto& disposition = cadre::DispositionCourante(TableStructureClassePrev);
    TStructureClassePrev luS{};
    EXPECT_FALSE(cadre::LireArticle(TableStructureClassePrev, etat, disposition,
                                    structureAttendue(50, 9999, -1, 0, 0).data(), &luS, 0x40));
    ASSERT_TRUE(cadre::LireArticle(TableStructureClassePrev, etat, disposition,
                                   structureAttendue(60, IdentDiscipline(d1), -1, 2, 3).data(), &luS, 0x60));
    EXPECT_EQ(+luS.Discipline, d1);
    EXPECT_EQ(+luS.Effectif, -1);
    EXPECT_EQ(+luS.Position, 0x60);
    EXPECT_EQ(etat.dernierIdent, 60u);
    // A relation naming an unknown structure or service is dropped.
    auto& etatR = *cadre::Etat(TableRelationStructureServiceClassePrev);
    const auto& dispositionR = cadre::DispositionCourante(TableRelationStructureServiceClassePrev);
    TRelationStructureServiceClassePrev luR{};
    EXPECT_TRUE(cadre::LireArticle(TableRelationStructureServiceClassePrev, etatR, dispositionR,
                                   relationAttendue(8, IdentStructureClassePrev(lue), s + 100).data(), &luR, 0));
    EXPECT_EQ(+luR.ServiceClassePrev, s);
    EXPECT_FALSE(cadre::LireArticle(TableRelationStructureServiceClassePrev, etatR, dispositionR,
                                    relationAttendue(9, 999, s + 100).data(), &luR, 0));
    EXPECT_FALSE(cadre::LireArticle(TableRelationStructureServiceClassePrev, etatR, dispositionR,
                                    relationAttendue(9, IdentStructureClassePrev(lue), 999).data(), &luR, 0));

    // A file cut inside the relations is refused naming the base file and the table, nothing kept.
    const auto trouve = std::search(image.begin(), image.end(), lien.begin(), lien.end());
    const std::vector<uint8_t> coupe(image.begin(), trouve + 6);
    RecreerToutesLesTables();
    EXPECT_FALSE(BaseCourante()->ChargerOctets(coupe));
    const std::string refus = TexteRefusBase(BaseCourante()->Refus, "/bases/college.vok");
    EXPECT_NE(refus.find("«\u00a0/bases/college.vok\u00a0»"), std::string::npos) << refus;
    EXPECT_NE(refus.find("RELATIONSTRUCTURESERVICECLASSEPREV"), std::string::npos) << refus;
}

TEST_F(WinStructureClassePrevTest, TheCheckDeletesAStructureWithoutServicesAndTheDumpsFollowTheirFormats)
{
    const uint32_t s = Service(Classe("TA"), 1, 0, 0);
    const uint32_t avec = Structure(0, {s}, d1);
    ASSERT_TRUE(CreerStructureClassePrev(d1, 2, 0));
    const uint32_t sans = StructureClassePrevCourante();
    EXPECT_FALSE(VerifierStructuresClassePrev(false, true));
    EXPECT_TRUE(StructureClassePrevExiste(sans));
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Textes()[0], "Aucun service de classe prev associ\xC3\xA9 \xC3\xA0 la StructureClassePrev "
                                 "StructureClassePrev : N\xC2\xB0" +
                                     std::to_string(sans) + ";");
    boite.Effacer();
    EXPECT_FALSE(VerifierStructuresClassePrev(true, true));
    EXPECT_FALSE(StructureClassePrevExiste(sans));
    ASSERT_EQ(boite.Nombre(), 2u);
    EXPECT_EQ(boite.Textes()[1].rfind("Correction impossible pour le StructureClassePrev StructureClassePrev : N", 0),
              0u);
    boite.Effacer();
    EXPECT_TRUE(VerifierStructuresClassePrev(true, true));
    EXPECT_TRUE(VerifierRelationsStructureService(true, true));

    EXPECT_EQ(TracerStructureClassePrev(avec, 0x7C, "fin", 2, false, true),
              "  StructureClassePrev : Ident = " + std::to_string(IdentStructureClassePrev(avec)) +
                  "; Discipline = " + std::to_string(IdentDiscipline(d1)) +
                  "; Effectif = -1; GenreDuree = 'Classe'; NombreStructures = 1; fin");
    EXPECT_EQ(TracerStructureClassePrev(999, 0x7C), "StructureClassePrev N\xC2\xB0" "999 inconnu");
    ASSERT_TRUE(ChercherRelationStructureService(avec, s));
    const uint32_t relation = XiNumeroCourant(cadre::Handle(TableRelationStructureServiceClassePrev));
    EXPECT_EQ(TracerRelationStructureService(relation, 0x18, "", 0, true, true),
              "RelationStructureServiceClassePrev : StructureClassePrev = " +
                  std::to_string(IdentStructureClassePrev(avec)) + "; ServiceClassePrev = " + std::to_string(s + 100) +
                  ";\r\n  StructureClassePrev : N\xC2\xB0" + std::to_string(avec) +
                  ";\r\n  ServiceClassePrev N\xC2\xB0" + std::to_string(s));

    // A service gone: its relation is reported and deleted, then its structure.
    services.erase(s);
    EXPECT_FALSE(VerifierRelationsStructureService(true, true));
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
    EXPECT_FALSE(VerifierStructuresClassePrev(true, false));
    EXPECT_EQ(NombreDeStructuresClassePrev(), 0u);
}

TEST_F(WinStructureClassePrevTest, ADeletedDisciplineLeavesItsStructuresOnTheNamelessOne)
{
    const uint32_t s = Service(Classe("1B"), 1, 0, 0);
    const uint32_t st = Structure(0, {s}, d2);
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, d2));
    EXPECT_NE(cadre::UtilisationsCourant(TableDiscipline, UtilisationDiscipline::StructuresClassePrev), 0u);
    ASSERT_TRUE(cadre::SupprimerCourant(TableDiscipline, true));
    EXPECT_EQ(DisciplineStructure(st), DisciplineSansNom());
    // A structure goes with its relations.
    ASSERT_TRUE(SupprimerStructure(st));
    EXPECT_EQ(NombreRelationsStructureService(), 0u);
}

// A base computing its structures from its forecast classes takes a discipline's needs from their structures.
TEST_F(WinStructureClassePrevTest, TheNeedsOfADisciplineComeFromTheClassStructuresWhenTheBaseSaysSo)
{
    const uint32_t ponderation = PonderationParDefaut();
    ASSERT_NE(ponderation, 0u);
    const uint32_t a = Classe("3A"), b = Classe("3B");
    const uint32_t s1 = Service(a, 2, 0, 0), s2 = Service(b, 2, 0, 0), s3 = Service(a, 0, 1, 0);
    for (uint32_t s : {s1, s2, s3})
        services[s].Ponderation = ponderation;
    Structure(0, {s1, s2}, d1); // 2 classes of 2 h
    Structure(1, {s3}, d1);     // split: 2 groups of 1 h
    Structure(0, {s1}, d2);
    EXPECT_NEAR(BesoinsStructuresClassePrevDeDiscipline(d1), 6 * Heure, 1e-9);
    EXPECT_NEAR(BesoinsStructuresClassePrevDeDiscipline(d2), 2 * Heure, 1e-9);

    const auto& besoins = CrochetsDesServicesAffiches().BesoinsTRMDDiscipline;
    ASSERT_TRUE(besoins);
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::MEF);
    EXPECT_NEAR(besoins(d1), 0.0, 1e-9) << "no MEF structure slot";
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
    EXPECT_FALSE(FixerModeCalculStructure(2));
    EXPECT_NEAR(besoins(d1), 6 * Heure, 1e-9);
    // Kept while the base is saved, back to the MEF head counts when it is opened again.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::ClassesPrev);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(ModeCalculStructure(), ModeCalculStructurePrev::MEF);
}

TEST_F(WinStructureClassePrevTest, ACopyIntoAnotherBaseTakesTheStructuresWhoseServicesCame)
{
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    const int32_t autre = Slot + 1;
    const uint32_t s1 = Service(0, 1, 0, 0), s2 = Service(0, 1, 0, 0);
    {
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t maths = Discipline("MATHS");
        ASSERT_TRUE(ModifierEffectifStructure(Structure(0, {s1, s2}, maths), 30));
        Structure(0, {s2}, maths);
    }
    DetruireTranslations();
    InitialiserTranslations();
    // The services' unit is not built: its merge is told here. Only the first service came.
    AjouterTranslation(ContexteTable("SERVICECLASSEPREV"), s1, s1);
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    ASSERT_EQ(NombreDeStructuresClassePrev(), 1u);
    uint32_t copie = 0;
    PourChaqueStructure(0, [&] { return copie = StructureClassePrevCourante(), true; });
    EXPECT_EQ(EffectifSaisiStructure(copie), 30);
    EXPECT_EQ(DisciplineStructure(copie), d1);
    EXPECT_EQ(ServicesDe(copie), std::vector<uint32_t>{s1});
    vok::test::LibererEmplacementBase(autre);
}

} // namespace test_structures_classes_prev
