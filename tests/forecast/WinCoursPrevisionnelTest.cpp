/*
 * Checks how the weekly hours of a forecast service are cut into course lines of a duration, a
 * count, a period and a genre, and how the resulting courses live in the base. A service is made
 * first, then its course, whose lines are derived from the service's whole, split and reduced
 * hours and from the sequence length and step of the base. The later tests follow such courses
 * through old and new file layouts, a merge between two bases, the repair checks and the deletion
 * of a level. Most calls work on the current course or service, so the creation order counts.
 */
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace test_cours_previsionnels {

// Durations are fractions of a day, so one hour is 1/24.
constexpr double HeureCP = 1.0 / 24;

class WinCoursPrevisionnelTest : public vok::test::EcolePlacement {
protected:
    // The parent's set-up comes first because the tables must exist before a subject is added. The
    // sequence is set to 1 hour and the step to 30 minutes, and the expected lines below depend on
    // both.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        InfosBase().DureeHeure = HeureCP;
        InfosBase().DureePlace = HeureCP / 2;
    }

    // Takes hours and stores days. The new service stays current on return, which the tests use to
    // switch it off or edit it directly.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double classeH, double dedoubleeH = 0, double reduiteH = 0)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = classeH * HeureCP;
        s->DureeDedoublee = dedoubleeH * HeureCP;
        s->DureeReduite = reduiteH * HeureCP;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        return NumeroServicePrevisionnelCourant();
    }
    // The used lines as (hours, count, genre).
    static std::vector<std::vector<double>> Lignes(const TCoursPrevisionnel& c)
    {
        std::vector<std::vector<double>> l;
        // Stops at the first line with a count of 0, so it relies on the used lines being packed
        // at the front. Durations come back as hours rounded to hundredths, which makes exact
        // comparison possible: 105 minutes give 1.75.
        for (int32_t i = 0; i < NombreLignesCoursPrevisionnel && c.TableNombreCours[i] != 0; ++i)
            l.push_back({std::round(c.TableDureeCours[i] * 24 * 100) / 100, double(c.TableNombreCours[i]),
                         double(c.TableGenreDureeCours[i])});
        return l;
    }

    uint32_t maths = 0;
    vok::test::MessagesEnregistres messages;
};

TEST(DecompositionCoursPrevisionnels, HoursAreCutInSequencesOfTheGrid)
{
    struct Cas {
        double heures;
        std::vector<std::pair<double, uint32_t>> lignes;
    };
    // The lines of a row add up to its hours: 7.5 is 2 x 1 + 2 x 2 + 1.5. A half hour is not left
    // alone but lengthens one sequence to 1.5, and 3-hour sequences appear from 8 hours on. Zero
    // hours succeed with no line.
    const Cas cas[] = {
        {1.5, {{1.5, 1}}},
        {2, {{1, 2}}},
        {3.5, {{1, 2}, {1.5, 1}}},
        {5, {{1, 3}, {2, 1}}},
        {7.5, {{1, 2}, {2, 2}, {1.5, 1}}},
        {8, {{3, 2}, {2, 1}}},
        {9, {{3, 3}}},
        {10, {{3, 3}, {1, 1}}},
        {0, {}},
    };
    for (const Cas& k : cas) {
        TDecompositionCours d;
        // The 1 is the genre, copied to each line that is used.
        ASSERT_TRUE(DecomposerDureeEnCours(k.heures * HeureCP, 1, d, HeureCP)) << k.heures;
        std::vector<std::pair<double, uint32_t>> vu;
        for (const TLigneCoursPrevisionnel& l : d)
            if (l.Nombre != 0) {
                vu.emplace_back(std::round(l.Duree * 24 * 100) / 100, l.Nombre);
                EXPECT_EQ(l.Periode, PeriodeCoursPrevisionnel::ChaqueSemaine);
                EXPECT_EQ(l.Genre, 1);
            }
        EXPECT_EQ(vu, k.lignes) << k.heures;
    }
    // A sequence of no length writes nothing and says so.
    TDecompositionCours d;
    EXPECT_FALSE(DecomposerDureeEnCours(3 * HeureCP, 0, d, 0));
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](const TLigneCoursPrevisionnel& l) { return l.Nombre == 0; }));
}

TEST_F(WinCoursPrevisionnelTest, AServicesCourseHasItsLinesAndIsItsOnlyOne)
{
    // 3 h whole and 1 h split: 1 h x 1 split, then 1 h x 3 whole; 5 h in all.
    const uint32_t s = Service(classe1, maths, 3, 1);
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(s));
    // A copy, not a reference, since the calls that follow may change which course is current.
    const TCoursPrevisionnel c = *CoursPrevisionnelCourant();
    EXPECT_EQ(Lignes(c), (std::vector<std::vector<double>>{{1, 1, 1}, {1, 3, 0}}));
    EXPECT_EQ(+c.ServicePrevisionnel, s);
    EXPECT_EQ(+c.AlignementPrevisionnel, 0u);
    EXPECT_EQ(+c.Niveau, NiveauClasse(classe1));
    // The split hour counts twice in the total: 3 + 2 x 1 = 5, although the lines show four
    // sequences.
    EXPECT_NEAR(DureeTotaleCoursPrevisionnelCourant(), 5 * HeureCP, 1e-9);
    // A second course for it is refused, so is one with both or neither owner.
    EXPECT_FALSE(CreerCoursPrevisionnelDeService(s));
    EXPECT_FALSE(CreerCoursPrevisionnel(0, s, 0));
    EXPECT_FALSE(CreerCoursPrevisionnel(0, 0, 0));
    // The service is newly made and has no course, so what is refused is the 999. That service
    // stays without a course for now.
    EXPECT_FALSE(CreerCoursPrevisionnel(999, Service(classe2, maths, 1), 0));
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);
    // Reduced and whole hours of one duration add up; a split line of that duration stays apart.
    const uint32_t t = Service(classe2, maths, 3, 1, 1);
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(t));
    // 1 reduced and 3 whole hours share genre 0 and the same duration, so they make one line of 4.
    // The split hour has genre 1 and keeps its own line.
    EXPECT_EQ(Lignes(*CoursPrevisionnelCourant()), (std::vector<std::vector<double>>{{1, 4, 0}, {1, 1, 1}}));
    // A switched-off service, a father with sons and a service without hours get none.
    const uint32_t off = Service(classe1, maths, 2);
    // Acts on the service just made, which is still current.
    ASSERT_TRUE(ModifierDesactiveServicePrevisionnel(true));
    EXPECT_FALSE(CreerCoursPrevisionnelDeService(off));
    EXPECT_FALSE(CreerCoursPrevisionnelDeService(Service(classe1, maths, 0)));
    const uint32_t pere = Service(classe2, maths, 2);
    // The count of sons is set by hand, without making a son: the count alone is what makes the
    // service a father here.
    ServicePrevisionnelCourant()->NombreDeFils = 1;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    EXPECT_FALSE(CreerCoursPrevisionnelDeService(pere));
    // The sequence length of the base at 0: refused, nothing written.
    InfosBase().DureeHeure = 0;
    EXPECT_FALSE(CreerCoursPrevisionnelDeService(Service(classe1, maths, 2)));
    InfosBase().DureeHeure = HeureCP;
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 2u);

    // The lines made again from three durations; the course of the service found, deleted.
    ASSERT_TRUE(ChercherCoursPrevisionnel(s, 0));
    // Replaces the lines of the current course: 9 hours become 3 x 3, while the durations stored
    // in the service are not what is passed here.
    ASSERT_TRUE(ModifierDureesCoursPrevisionnelCourant(9 * HeureCP, 0, 0));
    EXPECT_EQ(Lignes(*CoursPrevisionnelCourant()), (std::vector<std::vector<double>>{{3, 3, 0}}));
    EXPECT_FALSE(MemesLignesDeCoursDesServices(s, t));
    // Neither of these services has a course, and two missing courses compare as equal.
    EXPECT_TRUE(MemesLignesDeCoursDesServices(off, pere));
    // The deletion below goes by the current service, so s has to be found first.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    ASSERT_TRUE(SupprimerCoursPrevisionnelDuServiceCourant());
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);
    // The missing courses: every service without sons that can have one.
    CreerCoursPrevisionnelsManquants();
    EXPECT_TRUE(ChercherCoursPrevisionnelDuService(s));
    EXPECT_FALSE(ChercherCoursPrevisionnelDuService(pere));
    // A service with its course is used by it, one without is not.
    for (const auto& [service, utilise] : {std::pair{s, true}, std::pair{pere, false}}) {
        ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, service));
        EXPECT_EQ(UtilisationsServicePrevisionnel(UtilisationServicePrevisionnel::CoursPrevisionnels),
                  utilise ? UtilisationServicePrevisionnel::CoursPrevisionnels : 0)
            << service;
    }
    // A service deleted takes its course.
    ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(s));
    EXPECT_FALSE(ChercherCoursPrevisionnel(s, 0));
}

TEST_F(WinCoursPrevisionnelTest, TheTwelveLinesAreAllCompared)
{
    const uint32_t a = Service(classe1, maths, 2), b = Service(classe2, maths, 2);
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(a));
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(b));
    EXPECT_TRUE(MemesLignesDeCoursDesServices(a, b));
    // The last creation left the course of b current, so this edits b and not a.
    TCoursPrevisionnel* c = CoursPrevisionnelCourant();
    // Index 11 is the last of the twelve lines and its count is 0. The comparison must reach it
    // and look at the genre even on an unused line.
    c->TableGenreDureeCours[11] = 1;
    ASSERT_TRUE(XiModifier(c));
    EXPECT_FALSE(MemesLignesDeCoursDesServices(a, b));
}

TEST_F(WinCoursPrevisionnelTest, TheLayoutsByteForByte)
{
    const uint32_t s = Service(classe1, maths, 3, 1);
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(s));
    TCoursPrevisionnel* c = CoursPrevisionnelCourant();
    // Gives the second line a period unlike that of the first, so that swapped lines would show in
    // the bytes.
    c->TablePeriodeCours[1] = 3;
    ASSERT_TRUE(XiModifier(c));
    // A header of 16 bytes, then four tables of twelve: durations as doubles from 16, counts from
    // 112, periods from 160 and genres from 208. That makes 16 + 96 + 3 x 48 = 256.
    std::vector<uint8_t> attendu(256, 0);
    octets::PutU32(&attendu[0], c->Ident);
    octets::PutU32(&attendu[4], IdentNiveau(NiveauClasse(classe1)));
    octets::PutU32(&attendu[8], IdentServicePrevisionnel(s));
    octets::PutDouble(&attendu[16], HeureCP);
    octets::PutDouble(&attendu[24], HeureCP);
    octets::PutU32(&attendu[112], 1);
    octets::PutU32(&attendu[116], 3);
    octets::PutU32(&attendu[160], 2);
    octets::PutU32(&attendu[164], 3);
    octets::PutU32(&attendu[208], 1);
    std::vector<uint8_t> ecrit(256, 0);
    cadre::EcrireArticle(TableCoursPrevisionnel, *cadre::Etat(TableCoursPrevisionnel), c, ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // Version 12: 208 bytes, whole minutes; before: 160 bytes without genres.
    for (const uint16_t majeure : {12, 11}) {
        TypeVersion v{};
        v.Majeure = majeure;
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableCoursPrevisionnel, v);
        // Durations of 4 bytes instead of 8 make the tables 48 bytes each: 16 + 4 x 48 = 208, and
        // without the genres 16 + 3 x 48 = 160.
        ASSERT_EQ(l.taille, majeure == 12 ? 208u : 160u);
        std::vector<uint8_t> o(l.taille, 0);
        // The first 16 bytes are the ident and the references, laid out alike in the three
        // layouts.
        std::memcpy(o.data(), attendu.data(), 16);
        // 90 and 45 are minutes, read back as 1.5 and 0.75 hours.
        octets::PutU32(&o[16], 90);
        octets::PutU32(&o[20], 45);
        octets::PutU32(&o[64], 2);
        octets::PutU32(&o[68], 1);
        octets::PutU32(&o[112], 2);
        // In the shorter layout offset 160 is already past the end of the buffer, so the genre is
        // written for version 12 alone and reads as 0 otherwise.
        if (majeure == 12)
            octets::PutU32(&o[160], 1);
        TCoursPrevisionnel lu{};
        ASSERT_TRUE(cadre::LireArticle(TableCoursPrevisionnel, *cadre::Etat(TableCoursPrevisionnel), l, o.data(), &lu, 0));
        EXPECT_DOUBLE_EQ(+lu.TableDureeCours[0], 1.5 * HeureCP);
        EXPECT_DOUBLE_EQ(+lu.TableDureeCours[1], 0.75 * HeureCP);
        EXPECT_EQ(+lu.TableNombreCours[0], 2u);
        EXPECT_EQ(+lu.TablePeriodeCours[0], 2);
        EXPECT_EQ(+lu.TableGenreDureeCours[0], majeure == 12 ? 1 : 0);
        EXPECT_EQ(+lu.ServicePrevisionnel, s);
        // A level or service that names nothing drops the record.
        octets::PutU32(&o[8], 999);
        EXPECT_FALSE(cadre::LireArticle(TableCoursPrevisionnel, *cadre::Etat(TableCoursPrevisionnel), l, o.data(), &lu, 0));
    }

    // The counted stream of bases before version 10: 156 bytes, ranks for references.
    ASSERT_TRUE(SupprimerCoursPrevisionnelCourant());
    DetruireTranslations();
    InitialiserTranslations();
    // Old records refer to services by rank. This maps rank 1 to s, and it must come after the
    // translations are initialised.
    AjouterTranslation(ContexteTable(TableServicePrevisionnel.nom), 1, s);
    EnteteBaseCourante().Majeure = 9;
    // A record here is 12 bytes of references and three tables of 48: durations from 12, counts
    // from 60 and periods from 108. The first gets rank 1, 120 minutes and a count of 2, the
    // second stays all zero.
    std::vector<uint8_t> flux(2 * 156, 0);
    octets::PutU32(&flux[4], 1);
    octets::PutU32(&flux[12], 120);
    octets::PutU32(&flux[60], 2);
    octets::PutU32(&flux[108], 2);
    // The second names neither a service nor an alignment: skipped.
    TFluxAncienFormat lecteur(flux);
    LireCoursPrevisionnelsSequentiels(lecteur, 2, true);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);
    ASSERT_TRUE(ChercherCoursPrevisionnel(s, 0));
    EXPECT_DOUBLE_EQ(+CoursPrevisionnelCourant()->TableDureeCours[0], 2 * HeureCP);
    EXPECT_EQ(+CoursPrevisionnelCourant()->TableNombreCours[0], 2u);
    // A count beyond what the stream holds is refused before anything is read.
    TFluxAncienFormat court(std::span<const uint8_t>(flux.data(), 100));
    EXPECT_THROW(LireCoursPrevisionnelsSequentiels(court, 1, true), Exception);
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 1u);
    // Puts the header back to the program's version, as it was set to 9 above for the old stream.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    DetruireTranslations();
}

TEST_F(WinCoursPrevisionnelTest, AMergeTranslatesACourseItsOwnerHasAndCutsLinesToTheSteps)
{
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    // 2 h 45: three steps of the destination, so that the services meet.
    const uint32_t s = Service(classe1, maths, 2.75);
    // Made while the step is still 30 minutes. The change to 55 minutes comes later, just before
    // the merge.
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(s));
    const uint32_t ici = NumeroCoursPrevisionnelCourant();
    const int32_t autre = 27;
    {
        // Fills the other base for the length of this block. It gets the same class name, subject
        // and hours for 6A, so that its service matches the one already here.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InfosBase().DureeHeure = HeureCP;
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t c = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerClasse("6C"));
        const uint32_t d = XiNumeroCourant(cadre::Handle(TableClasse));
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        Service(c, m, 2.75);
        ASSERT_TRUE(CreerCoursPrevisionnelDeService(NumeroServicePrevisionnelCourant()));
        // 30 minutes, then 1 h: the first is shorter than the destination's step.
        Service(d, m, 2);
        ASSERT_TRUE(CreerCoursPrevisionnelDeService(NumeroServicePrevisionnelCourant()));
        TCoursPrevisionnel* k = CoursPrevisionnelCourant();
        k->TableDureeCours[0] = 0.5 * HeureCP;
        k->TableNombreCours[0] = 1;
        k->TableDureeCours[1] = HeureCP;
        k->TableNombreCours[1] = 2;
        k->TablePeriodeCours[1] = 2;
        ASSERT_TRUE(XiModifier(k));
    }
    // 165 minutes are exactly 3 steps of 55, so the 2.75 hours survive the merge unchanged. A
    // duration that is not a multiple would be altered.
    InfosBase().DureePlace = 55.0 / 1440;
    DetruireTranslations();
    InitialiserTranslations();
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // 6A's course meets the one here; 6C's is added, its short line gone and the next one moved up.
    EXPECT_EQ(Lignes(LireCoursPrevisionnel(ici)), (std::vector<std::vector<double>>{{1, 1, 0}, {1.75, 1, 0}}));
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 2u);
    bool vu = false;
    PourChaqueCoursPrevisionnel(0, [&] {
        const TCoursPrevisionnel& c = *CoursPrevisionnelCourant();
        if (NumeroCoursPrevisionnelCourant() == ici)
            return false;
        vu = true;
        // The 30-minute line holds no whole step of 55 and disappears. The 60-minute one is cut to
        // 55 and moves from index 1 to 0 with its count of 2, which leaves index 1 empty.
        EXPECT_EQ(+c.TableNombreCours[0], 2u);
        EXPECT_NEAR(+c.TableDureeCours[0], 55.0 / 1440, 1e-9);
        EXPECT_EQ(+c.TableNombreCours[1], 0u);
        return false;
    });
    // The checks inside the walk would pass unnoticed if no second course were met, so this makes
    // sure one was.
    EXPECT_TRUE(vu);
    vok::test::LibererEmplacementBase(autre);
}

TEST_F(WinCoursPrevisionnelTest, ChecksAndTheLevelsCascade)
{
    const uint32_t s = Service(classe1, maths, 3);
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(s));
    const uint32_t c = NumeroCoursPrevisionnelCourant();
    EXPECT_TRUE(VerifierCoursPrevisionnels(true, true));
    EXPECT_EQ(messages.Nombre(), 0u);
    const std::string trace = "CoursPrevisionnel : N°" + std::to_string(c) + ";";
    // A duration off the steps: made whole steps, a repaired course failing this once.
    TCoursPrevisionnel* k = CoursPrevisionnelCourant();
    // 0.7 hour is 42 minutes, which the repair brings to one step of 30 minutes, or 0.5 hour.
    k->TableDureeCours[0] = 0.7 * HeureCP;
    ASSERT_TRUE(XiModifier(k));
    EXPECT_FALSE(VerifierCoursPrevisionnels(true, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"DureeCours incorrect pour le CoursPrevisionnel " + trace}));
    EXPECT_NEAR(+LireCoursPrevisionnel(c).TableDureeCours[0], 0.5 * HeureCP, 1e-9);
    messages.Effacer();
    // The level that is not the class's.
    ASSERT_TRUE(cadre::Chercher(TableCoursPrevisionnel, c));
    // Picks whichever of the first two levels the class does not have, so the mismatch is real for
    // any class level.
    ASSERT_TRUE(ModifierNiveauCoursPrevisionnel(NiveauClasse(classe1) == NiveauDeRang(1) ? NiveauDeRang(2) : NiveauDeRang(1)));
    EXPECT_FALSE(VerifierCoursPrevisionnels(true, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    // Searching back from position 0 tests the beginning of the text, and what follows the number
    // sign is left open.
    EXPECT_EQ(messages.Textes()[0].rfind("NumeroNiveau incohérent pour le CoursPrevisionnel CoursPrevisionnel : N°", 0), 0u);
    EXPECT_EQ(+LireCoursPrevisionnel(c).Niveau, NiveauClasse(classe1));
    messages.Effacer();
    // A course on a father with sons cannot be kept.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    ServicePrevisionnelCourant()->NombreDeFils = 2;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    EXPECT_FALSE(VerifierCoursPrevisionnels(true, true));
    // A level or a duration can be put right, but this fault cannot, so a second message follows
    // and the course is deleted.
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"CoursPrevisionnel sur service prévisionnel père avec fils " + trace,
                                                           "Correction impossible pour le CoursPrevisionnel " + trace}));
    EXPECT_EQ(NombreDeCoursPrevisionnels(), 0u);
    // Makes the service a plain one again, without which the creation below would be refused.
    ServicePrevisionnelCourant()->NombreDeFils = 0;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));

    // A level deleted leaves its courses without level; a course of a level uses it.
    ASSERT_TRUE(CreerNiveau("BTS"));
    const uint32_t bts = XiNumeroCourant(cadre::Handle(TableNiveau));
    ASSERT_TRUE(CreerCoursPrevisionnelDeService(s));
    // Succeeds although the class has another level: the mismatch is a matter for the check, not
    // for this call.
    ASSERT_TRUE(ModifierNiveauCoursPrevisionnel(bts));
    const uint32_t d = NumeroCoursPrevisionnelCourant();
    ASSERT_TRUE(cadre::Chercher(TableNiveau, bts));
    EXPECT_EQ(NiveauCourantUtilise(UtilisationNiveau::CoursPrevisionnels), UtilisationNiveau::CoursPrevisionnels);
    ASSERT_TRUE(SupprimerNiveauCourant(false));
    EXPECT_EQ(+LireCoursPrevisionnel(d).Niveau, 0u);
    // Six bits for six fields, from bit 3 for the level to bit 9 for the genres. Bit 5 is off, and
    // the alignment is not written. Table entries are numbered from 1 and stop after the one used
    // line, 3 sequences of 1 hour. The service follows as a bare title.
    EXPECT_EQ(TracerCoursPrevisionnel(d, 0b1111011000, "", 0, true),
              "CoursPrevisionnel : Niveau = 0; ServicePrevisionnel = " + std::to_string(s) +
                  "; TableDureeCours [1] =   1; TableNombreCours [1] = 3; TablePeriodeCours [1] = 2;"
                  " TableGenreDureeCours [1] = 0;\r\n  ServicePrevisionnel");
}

} // namespace test_cours_previsionnels
