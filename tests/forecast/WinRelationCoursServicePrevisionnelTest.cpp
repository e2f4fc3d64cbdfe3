/*
 * Exercises the links between courses and forecast services: their stored record, the older
 * stream, the walks from either side, and what becomes of a link when one end disappears. The
 * fixture adds two services to a placement school, one per class, and creates links through the
 * shared work record. In memory a link holds record numbers, while the file holds Idents, so
 * loading has to resolve them again. The tests remove an end either through the normal deletion,
 * which takes the links along, or directly in the table, which leaves them behind.
 */
#include "forecast/services/WinRelationCoursServicePrevisionnel.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/TableCours.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_relations_cours_services {

class WinRelationCoursServicePrevisionnelTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        // Read at once, while the subject just created is still the current record of its table.
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        for (uint32_t* s : {&s1, &s2}) {
            // The work record is shared by both rounds, so it is reset before being filled;
            // otherwise the second service would start with the fields of the first.
            InitialiserServicePrevisionnel();
            TServicePrevisionnel* t = ServicePrevisionnelCourant();
            t->Classe = s == &s1 ? classe1 : classe2;
            t->Matiere = maths;
            t->Discipline = DisciplineSansNom();
            ASSERT_TRUE(AjouterServicePrevisionnelCourant());
            *s = NumeroServicePrevisionnelCourant();
        }
    }
    // Relations come only from files and merges: the work record is filled as a reader fills it.
    static void Lier(uint32_t cours, uint32_t service, bool impossible = false, bool manuelle = false)
    {
        InitialiserRelationCoursService();
        TRelationCoursServicePrevisionnel* r = RelationCoursServiceCourante();
        r->Cours = cours;
        r->ServicePrevisionnel = service;
        r->LienImpossible = impossible;
        r->CreationManuelle = manuelle;
        EXPECT_TRUE(AjouterRelationCoursServiceCourante());
    }
    static std::vector<uint32_t> Visites(const cadre::Table& t, const std::function<bool(const std::function<bool()>&)>& marche)
    {
        std::vector<uint32_t> vus;
        // The comma expression notes the record the walk stands on, then returns false to go on.
        // Returning true would not let the list show every link.
        marche([&] { return vus.push_back(XiNumeroCourant(cadre::Handle(t))), false; });
        return vus;
    }

    uint32_t s1 = 0, s2 = 0;
    vok::test::MessagesEnregistres messages;
};

TEST_F(WinRelationCoursServicePrevisionnelTest, TheRecordByteForByteAndTheOlderStream)
{
    Lier(c1, s1, true, false);
    std::vector<uint8_t> attendu(16, 0);
    octets::PutU32(&attendu[0], RelationCoursServiceCourante()->Ident);
    // The record names its course and its service by Ident, while the work record holds their
    // numbers: writing does the conversion. Byte 12 is the impossible flag.
    octets::PutU32(&attendu[4], IdentCours(c1));
    octets::PutU32(&attendu[8], IdentServicePrevisionnel(s1));
    attendu[12] = 1;
    std::vector<uint8_t> ecrit(16, 0);
    cadre::EcrireArticle(TableRelationCoursServicePrevisionnel, *cadre::Etat(TableRelationCoursServicePrevisionnel),
                         RelationCoursServiceCourante(), ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    EXPECT_FALSE(AjouterRelationCoursServiceCourante()) << "the pair is there already";

    // Before version 10: flags first, then the ranks of the course and the service in the stream.
    std::vector<uint8_t> ancien(12, 0);
    // The second flag byte is the manual creation, which the checks below must find alone, with
    // the impossible flag still at 0.
    ancien[1] = 1;
    octets::PutU32(&ancien[4], 7);
    octets::PutU32(&ancien[8], 3);
    DetruireTranslations();
    InitialiserTranslations();
    // The stream says course 7 and service 3, and these entries turn them into c2 and s2. They
    // must be there before the read, which has no other way to resolve the ranks.
    AjouterTranslation(ContexteTable("COURS"), 7, c2);
    AjouterTranslation(ContexteTable("SERVICEPREVISIONNEL"), 3, s2);
    EnteteBaseCourante().Majeure = 9;
    TFluxAncienFormat flux(ancien);
    LireRelationsCoursServiceSequentiel(flux, 1, true);
    ASSERT_TRUE(ChercherRelationCoursService(c2, s2));
    EXPECT_EQ(RelationCoursServiceCourante()->CreationManuelle, 1);
    EXPECT_EQ(RelationCoursServiceCourante()->LienImpossible, 0);
    // A count that the bytes cannot hold is refused before anything is read.
    TFluxAncienFormat court(ancien);
    const uint32_t avant = NombreRelationsCoursService();
    // Two records of 12 bytes need 24 and the stream has 12. The refusal comes before the first
    // record, so even the one that would fit is not added.
    EXPECT_ANY_THROW(LireRelationsCoursServiceSequentiel(court, 2, true));
    EXPECT_EQ(NombreRelationsCoursService(), avant);
    // Puts back the version that was set to 9 above, as the header belongs to the base and not to
    // the stream.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
}

TEST_F(WinRelationCoursServicePrevisionnelTest, WalksBothWaysWithAndWithoutTheImpossibleLinks)
{
    Lier(c1, s1);
    // The only impossible link, and it joins c2 to s1, so it shows up in the walk from either
    // side: leaving it out changes both results.
    Lier(c2, s1, true);
    Lier(c2, s2);
    for (bool sauter : {false, true}) {
        EXPECT_EQ(Visites(TableCours, [&](auto f) { return PourChaqueCoursDuServicePrevisionnel(s1, f, sauter); }),
                  (sauter ? std::vector<uint32_t>{c1} : std::vector<uint32_t>{c1, c2}));
        EXPECT_EQ(Visites(TableServicePrevisionnel, [&](auto f) { return PourChaqueServiceDuCours(c2, f, sauter); }),
                  (sauter ? std::vector<uint32_t>{s2} : std::vector<uint32_t>{s1, s2}));
    }
    // The usage function takes no number and answers for the current service, hence the search
    // first.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s1));
    EXPECT_EQ(UtilisationsServicePrevisionnel(UtilisationServicePrevisionnel::RelationsCours),
              UtilisationServicePrevisionnel::RelationsCours);

    // A deleted course, and a deleted service, take their links.
    ASSERT_TRUE(SupprimerCours(c1));
    EXPECT_FALSE(ChercherRelationCoursService(c1, s1));
    // Three links less c1-s1. Deleting s2 then takes c2-s2 and leaves only the impossible one.
    EXPECT_EQ(NombreRelationsCoursService(), 2u);
    ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(s2));
    EXPECT_EQ(NombreRelationsCoursService(), 1u);
}

TEST_F(WinRelationCoursServicePrevisionnelTest, ALinkToWhatIsGoneIsLostOnReadingOrDeletedByTheCheck)
{
    Lier(c1, s1);
    Lier(c2, s2);
    // The course gone without its cascade: the file still names it.
    void* cours = cadre::Handle(TableCours);
    ASSERT_TRUE(XiLireArticle(cours, c1));
    // Deleting through the table layer skips the steps of SupprimerCours, so the link c1-s1
    // survives in memory and goes into the image.
    ASSERT_TRUE(XiSupprimer(cours));
    // Idents are noted before the reload, because record numbers belong to the tables about to be
    // recreated.
    const uint32_t identCours = IdentCours(c2), identService = IdentServicePrevisionnel(s2);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // The link whose course no longer exists is dropped while loading; c2-s2 is kept.
    EXPECT_EQ(NombreRelationsCoursService(), 1u);
    const uint32_t service = ServicePrevisionnelDIdent(identService);
    ASSERT_TRUE(ChercherRelationCoursService(cadre::NumeroDIdent(TableCours, identCours), service));

    // The handle is taken again, since the tables were recreated in between.
    void* services = cadre::Handle(TableServicePrevisionnel);
    ASSERT_TRUE(XiLireArticle(services, service));
    ASSERT_TRUE(XiSupprimer(services));
    // Without correction the check only reports: it returns false and the broken link stays.
    EXPECT_FALSE(VerifierRelationsCoursService(false, true));
    EXPECT_EQ(NombreRelationsCoursService(), 1u);
    // Drops the messages of the first pass, so that the count below is that of the correcting pass
    // alone.
    messages.Effacer();
    // The correction deletes the link but still returns false: the result tells that an error was
    // found, not that one remains.
    EXPECT_FALSE(VerifierRelationsCoursService(true, true));
    EXPECT_EQ(NombreRelationsCoursService(), 0u);
    ASSERT_EQ(messages.Nombre(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // record number that follows is left out of the comparison.
    EXPECT_EQ(messages.Textes()[0].rfind("NumeroServicePrev incorrect pour la relationCoursServicePrevisionnel "
                                         "RelationCoursServicePrevisionnel : N°",
                                         0),
              0u)
        << messages.Textes()[0];
    EXPECT_EQ(messages.Textes()[1].rfind("Correction impossible pour la relationCoursServicePrevisionnel ", 0), 0u);
}

} // namespace test_relations_cours_services
