/*
 * Exercises the services of the repartition and their three kinds of relation (father to son,
 * service to class, service to course share) on an in-memory base prepared by the inherited
 * fixture. The functions under test work largely on a current record per table, so a test first
 * makes the wanted record current, by creating, reading or searching it, and then calls the
 * function that acts on it. Results are read back from the tables through copies, and reports are
 * caught in a message recorder. The tests cover the binary layouts by version, group upkeep,
 * refusals, walks, checks with and without repair, deletions coming from other tables, merging of
 * bases and text output.
 */
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/Temps.h"
#include "model/calendar/Fusion.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace test_services_repartition {

using S = TypeDomaineHebdomadaire;
// Durations are stored in days, so an hour is 1/24. For instance 1.5 * Heure is stored as 0.0625,
// and dividing a stored value by Heure gives hours again.
constexpr double Heure = 1.0 / 24;

// The helpers that build records are static and use EXPECT, not ASSERT, since an ASSERT can't
// leave a function that returns a value. They go on after a failure, so the first failure reported
// is the one to look at.
class ServicesRepartitionTest : public vok::test::EcolePlacement {
protected:
    // Makes a service that is its own father, with its duration in hours. The new service is still
    // the current one on return, and several tests count on that by calling a function on the
    // current service straight afterwards. A teacher of 0 means none and leaves the field
    // untouched.
    static uint32_t Service(double heures, uint32_t professeur = 0, uint32_t matiere = 0)
    {
        EXPECT_TRUE(CreerServiceRepartition(true, 0, matiere));
        const uint32_t n = XiNumeroCourant(ServiceRepartitionCourant());
        EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(heures * Heure));
        if (professeur != 0)
            EXPECT_TRUE(ModifierProfesseurServiceRepartitionCourant(professeur));
        return n;
    }
    // A son of `tete`; its duration goes to its head. The head's son count is kept by the build of the services
    // from the courses, not landed yet: set here as it would.
    static uint32_t Fils(uint32_t tete, double heures)
    {
        EXPECT_TRUE(CreerServiceRepartition(false, tete, 0));
        TServiceRepartition* s = ServiceRepartitionCourant();
        // Taken before the head is read, because that read puts the head in the same current
        // record. On return the head is current, not the son, so a test that wants to act on the
        // son has to read it first.
        const uint32_t n = XiNumeroCourant(s);
        EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(heures * Heure));
        // The head is read only after the son's duration has been set. That call has already
        // changed the head in the table, and writing back a copy taken earlier would lose the new
        // sum.
        EXPECT_TRUE(XiLireArticle(s, tete));
        ++s->NombreDeFils;
        EXPECT_TRUE(XiModifier(s));
        return n;
    }
    // Gives a copy of service n, which stays valid whatever becomes current later. The tests often
    // put a unary plus before a field: it passes the macro a temporary value instead of a
    // reference into the record, and makes a small integer print as a number.
    static TServiceRepartition Lu(uint32_t n)
    {
        return cadre::SurArticle(TableServiceRepartition, n, TServiceRepartition{},
                                 [](void* h) { return *static_cast<TServiceRepartition*>(h); });
    }
    static double HeuresDe(uint32_t n) { return Lu(n).DureeService / Heure; }
    // Runs a walk and collects the service numbers in the order visited. The action returns false
    // through the comma operator, and false means go on; an action that returned true would stop
    // the walk at its first service.
    static std::vector<uint32_t> Visites(const std::function<bool(const std::function<bool()>&)>& marche)
    {
        std::vector<uint32_t> vus;
        marche([&] { return vus.push_back(XiNumeroCourant(ServiceRepartitionCourant())), false; });
        return vus;
    }
    // Builds an expected or hand-made record: 32-bit words at the given byte positions, zero
    // elsewhere. Each position plus 4 must fit in taille, as nothing here checks it. Doubles and
    // single bytes are put in afterwards by the tests.
    static std::vector<uint8_t> Mots(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : mots)
            octets::PutU32(&o[position], valeur);
        return o;
    }
    // Looks for the bytes anywhere in the image, whatever their position. A record is only really
    // proved present if its bytes are distinctive enough not to turn up by chance, hence whole
    // records and not single fields.
    static bool Contient(const std::vector<uint8_t>& image, const std::vector<uint8_t>& r)
    {
        return std::search(image.begin(), image.end(), r.begin(), r.end()) != image.end();
    }

    // Catches the messages sent during a test. It is emptied with Effacer just before a check
    // whose reports are counted, so that earlier ones don't weigh in.
    vok::test::MessagesEnregistres messages;
};

TEST_F(ServicesRepartitionTest, RecordsGoThroughTheBaseFileByteForByte)
{
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t seul = Service(2, prof1, maths);
    // Acts on the current service, which is still the one just created. Creating the head any
    // earlier would give the initial teacher to the wrong service.
    ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof2));
    TServiceRepartition* s = ServiceRepartitionCourant();
    // The fields get values that can be told apart where possible, so that a field written at
    // another's place shows in the byte comparison below.
    s->ProfDeLaDiscipline = 1;
    s->IndiceProfInitial = 2;
    s->EtatService = EtatServiceRepartition::VerrouilleRepart;
    s->CauseEchec = CauseEchecRepartition::HSMaxProfAtteint;
    s->EstRattache = 1;
    ASSERT_TRUE(XiModifier(s));
    const uint32_t tete = Service(0);
    const uint32_t fils = Fils(tete, 1.5);
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(fils, classe1));
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(fils, c1, 1.5 * Heure, S::DeA(3, 9), 1, prof1));

    // In the file, records name one another by identifiers, not by the table's record numbers, so
    // each expected reference goes through an Ident function. The record takes 48 bytes.
    std::vector<uint8_t> service = Mots({{0, IdentServiceRepartition(seul)}, {8, 0},
                                         {12, cadre::IdentDe(TableDiscipline, DisciplineSansNom())},
                                         {16, IdentProfesseur(prof1)}, {20, IdentProfesseur(prof2)}, {24, 2},
                                         {28, cadre::IdentDe(TableMatiere, maths)}},
                                        48);
    service[4] = 1;
    service[5] = 1;
    octets::PutDouble(&service[32], 2 * Heure);
    // State and failure cause are single bytes at 40 and 41. 2 is VerrouilleRepart, as the test of
    // the texts confirms, and 8 is HSMaxProfAtteint.
    service[40] = 2;
    service[41] = 8;
    service[42] = 1;
    // A relation starts with its own identifier, followed by its two ends. It is 1 here because
    // each relation is the first of its table in this test.
    const std::vector<uint8_t> peres =
        Mots({{0, 1}, {4, IdentServiceRepartition(tete)}, {8, IdentServiceRepartition(fils)}}, 12);
    const std::vector<uint8_t> classe =
        Mots({{0, 1}, {4, IdentServiceRepartition(fils)}, {8, cadre::IdentDe(TableClasse, classe1)}}, 12);
    // A share of a course takes 40 bytes: the double at 16 is its duration, the word at 24 its
    // teacher, and the weeks start at 32. The words not listed, such as the one at 12, must be
    // zero in the file too.
    std::vector<uint8_t> part = Mots({{0, 1}, {4, IdentServiceRepartition(fils)}, {8, IdentCours(c1)},
                                      {24, IdentProfesseur(prof1)}, {28, 1}},
                                     40);
    octets::PutDouble(&part[16], 1.5 * Heure);
    const S semaines = S::DeA(3, 9);
    // Only 7 bytes of weeks belong to the record. The eighth, at 39, keeps the zero set by Mots.
    std::memcpy(&part[32], &semaines, 7);

    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // as_const gives the four pointers one type; without it the braced list would mix const and
    // non-const pointers and its type could not be deduced.
    for (const std::vector<uint8_t>* attendu : {&std::as_const(service), &peres, &classe, &std::as_const(part)})
        EXPECT_TRUE(Contient(image, *attendu)) << ::testing::PrintToString(*attendu);

    // Read back: fathers are their own fathers again, the son finds his through the relation.
    RecreerToutesLesTables();
    // The tables are recreated just before, so what is found from here on can only come from the
    // image.
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDeServicesRepartition(), 3u);
    EXPECT_EQ(+Lu(seul).NumeroServicePere, seul);
    EXPECT_EQ(+Lu(tete).NumeroServicePere, tete);
    EXPECT_EQ(+Lu(fils).NumeroServicePere, tete);
    EXPECT_EQ(+Lu(fils).EstPere, 0);
    // The head was created with 0 h. Its 1.5 h come from its son and must survive the round trip.
    EXPECT_DOUBLE_EQ(HeuresDe(tete), 1.5);
    ASSERT_TRUE(ChercherRelationServiceRepartCours(fils, c1));
    EXPECT_EQ(RelationServiceRepartCoursCourante()->Domaine, S::DeA(3, 9));
    // A full check of the reloaded services in report mode, without repair. It must succeed and
    // also stay silent, as the message count confirms.
    EXPECT_TRUE(cadre::VerifierChaqueArticle(TableServiceRepartition, VerifierServiceRepartitionCourant, false, true));
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

TEST_F(ServicesRepartitionTest, OlderLayoutsAreReadAndBadRecordsLeftOut)
{
    cadre::EtatTable& e = *cadre::Etat(TableServiceRepartition);
    // Only the major number is filled in, the rest staying zero. It is what picks the layout here:
    // 12 gives services of 40 bytes, against 48 in the current one.
    auto version = [](uint16_t majeure) {
        TypeVersion v{};
        v.Majeure = majeure;
        return v;
    };
    const uint32_t discipline = cadre::IdentDe(TableDiscipline, DisciplineSansNom());
    // Version 12: 40 bytes, 150 hundredths of an hour are 1 h 30, the state bytes at 36.
    std::vector<uint8_t> douze = Mots({{0, 7}, {12, discipline}, {16, IdentProfesseur(prof2)}, {32, 150}}, 40);
    douze[4] = 1;
    douze[36] = 1;
    douze[37] = 3;
    const cadre::Disposition& l12 = cadre::DispositionPourVersion(TableServiceRepartition, version(12));
    ASSERT_EQ(l12.taille, 40u);
    TServiceRepartition lu{};
    // The last argument is the position of the record, which comes back in its Position field,
    // hence the 64 expected below.
    ASSERT_TRUE(cadre::LireArticle(TableServiceRepartition, e, l12, douze.data(), &lu, 64));
    EXPECT_DOUBLE_EQ(+lu.DureeService, 1.5 * Heure);
    EXPECT_EQ(+lu.Professeur, prof2);
    EXPECT_EQ(lu.EtatService, 1);
    EXPECT_EQ(lu.CauseEchec, 3);
    EXPECT_EQ(+lu.Position, 64);

    // What designates no record, or is no number, stays out.
    const cadre::Disposition& l13 = cadre::DispositionCourante(TableServiceRepartition);
    // Only the identifier and the discipline are filled in, and this is enough to be accepted:
    // teacher, initial teacher and subject may be 0 for none, while a discipline of 0 is refused.
    const std::vector<uint8_t> bon = Mots({{0, 8}, {12, discipline}}, 48);
    struct Cas {
        const char* nom;
        size_t position;
        uint32_t mot;
        double duree;
        bool lu;
    };
    // Each case spoils one thing. Those about the duration write a 0 at position 4, where the
    // sound record already holds 0, so that the duration alone differs.
    const Cas cas[] = {
        {"sound", 4, 0, 1, true},
        {"discipline none", 12, 0, 1, false},
        {"teacher unknown", 16, 999, 1, false},
        {"initial teacher unknown", 20, 999, 1, false},
        {"subject unknown", 28, 999, 1, false},
        {"duration not a number", 4, 0, std::nan(""), false},
        {"duration infinite", 4, 0, std::numeric_limits<double>::infinity(), false},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> o = bon;
        octets::PutU32(&o[c.position], c.mot);
        // Written after the word and in every case, since the base record has a duration of 0. The
        // furthest word, at 28, ends just before 32, so neither write touches the other.
        octets::PutDouble(&o[32], c.duree);
        EXPECT_EQ(cadre::LireArticle(TableServiceRepartition, e, l13, o.data(), &lu, 0), c.lu) << c.nom;
    }

    // Shares: version 12 in minutes with weeks, version 11 without weeks.
    ASSERT_TRUE(CreerServiceRepartition(true, 0, 0));
    const uint32_t service = XiNumeroCourant(ServiceRepartitionCourant());
    cadre::EtatTable& ec = *cadre::Etat(TableRelationServiceRepartCours);
    // The same major version counts in two units: a share has 90 minutes, a service 150 hundredths
    // of an hour, and both give 1.5 h. Mixing up the conversions would give 0.9 h or 2.5 h.
    std::vector<uint8_t> part12 = Mots({{0, 4}, {4, IdentServiceRepartition(service)}, {8, IdentCours(coursA)},
                                        {12, 90}, {16, IdentProfesseur(prof2)}, {20, 1}},
                                       32);
    const S semaines = S::DeA(5, 6);
    std::memcpy(&part12[24], &semaines, 7);
    TRelationServiceRepartCours p{};
    ASSERT_TRUE(cadre::LireArticle(TableRelationServiceRepartCours, ec,
                                   cadre::DispositionPourVersion(TableRelationServiceRepartCours, version(12)),
                                   part12.data(), &p, 0));
    EXPECT_DOUBLE_EQ(+p.DureeCours, 1.5 * Heure);
    EXPECT_EQ(p.Domaine, semaines);
    EXPECT_EQ(+p.NumeroProfDuCours, prof2);
}

TEST_F(ServicesRepartitionTest, AVersionElevenShareTakesItsCourseWeeks)
{
    // As just read from a version 11 base: the shares are 24 bytes long there.
    EnteteBaseCourante().Majeure = 11;
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    TNetBase& base = *BaseCourante();
    // The course is created after the tables have been remade, so that it exists in them, and this
    // local hides the fixture's coursA. It takes place in the A weeks only, which makes its weeks
    // recognisable in the share.
    const uint32_t coursA = Cours(2, {}, PeriodeCours::SemaineA);
    ASSERT_TRUE(CreerServiceRepartition(true, 0, 0));
    const uint32_t service = XiNumeroCourant(ServiceRepartitionCourant());
    cadre::EtatTable& ec = *cadre::Etat(TableRelationServiceRepartCours);
    ASSERT_EQ(ec.lue->taille, 24u);
    const std::vector<uint8_t> part11 =
        Mots({{0, 4}, {4, IdentServiceRepartition(service)}, {8, IdentCours(coursA)}, {12, 45}}, 24);
    // The bytes are decoded straight into the current relation, which is then added. The 24 bytes
    // hold no weeks, so those checked below have to come from elsewhere, namely the course.
    TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
    ASSERT_TRUE(cadre::LireArticle(TableRelationServiceRepartCours, ec, *ec.lue, part11.data(), r, 0));
    ASSERT_TRUE(XiAjouter(r));
    TNetXi* t = base.ChercherTable("RELATIONSERVICEREPARTCOURS");
    ASSERT_TRUE(t->SurApresLectureArticle);
    // No file is loaded here, so the hook that follows the reading of a record is called by hand.
    // It comes after the record has been added, and gets that same current record.
    t->SurApresLectureArticle(t->Tampon, r, 1, ModeLectureArticle);
    ASSERT_TRUE(ChercherRelationServiceRepartCours(service, coursA));
    EXPECT_EQ(RelationServiceRepartCoursCourante()->Domaine, SemainesA());
    // The 45 of the record are minutes, and a day has 1440, so 45 / 1440 = 0.03125 day.
    EXPECT_DOUBLE_EQ(+RelationServiceRepartCoursCourante()->DureeCours, 45.0 / 1440);

    // Once the repartition displays are reached the tables are in the program's layout.
    ReconstruireTablesRepartition();
    EXPECT_EQ(t->TailleDeclaree, TailleEnregistrementRelationServiceRepartCours);
    EXPECT_EQ(base.ChercherTable("SERVICEREPARTITION")->TailleDeclaree, TailleEnregistrementServiceRepartition);
    EXPECT_TRUE(ChercherRelationServiceRepartCours(service, coursA));
}

TEST_F(ServicesRepartitionTest, DamagedBytesAreRefusedWithTheFileAndTable)
{
    Service(2, prof1);
    std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The directory says the services are 40 bytes long in a file of the program's version.
    const std::string nom = "SERVICEREPARTITION";
    // An entry of the directory starts with the length of the table's name, here 18, then the
    // name. Searching for both together keeps the match from falling inside a longer name.
    std::vector<uint8_t> entree(1, uint8_t(nom.size()));
    entree.insert(entree.end(), nom.begin(), nom.end());
    const auto debut = std::search(image.begin(), image.end(), entree.begin(), entree.end());
    ASSERT_NE(debut, image.end());
    // 40 is a proper length for version 12 but not for the current layout of 48 bytes, and the
    // header still carries the program's version. The offset counts from the length byte of the
    // entry.
    octets::PutU32(&*(debut + PositionTailleArticleEntree), 40);
    RecreerToutesLesTables();
    // The load must answer false and leave a reason in Refus. The text made from it has to name
    // the file, the table and the size of the records, so that the user knows what was refused.
    EXPECT_FALSE(BaseCourante()->ChargerOctets(image));
    const std::string texte = TexteRefusBase(BaseCourante()->Refus, "Ecole.vok");
    EXPECT_NE(texte.find("Ecole.vok"), std::string::npos) << texte;
    EXPECT_NE(texte.find("SERVICEREPARTITION"), std::string::npos) << texte;
    EXPECT_NE(texte.find("taille des fiches"), std::string::npos) << texte;

    // An old stream whose count runs past its bytes: refused before anything is added.
    RecreerToutesLesTables();
    EnteteBaseCourante().Majeure = 9;
    // Ten records are announced over 60 bytes. A service takes 40 bytes in this format, as the two
    // records in 80 bytes of the next test show, so the second one would already run past the end.
    const std::vector<uint8_t> court(60, 0);
    for (auto lire : {LireServicesRepartition, LireRelationsServiceRepartClasse, LireRelationsServiceRepartCours}) {
        // Each reader gets its own stream from the start of the bytes; a shared one would leave
        // the next reader wherever the previous one had thrown.
        TFluxAncienFormat flux(court);
        EXPECT_THROW(lire(flux, 10, true), EReadVokError);
    }
    EXPECT_EQ(NombreDeServicesRepartition(), 0u);
    EXPECT_EQ(NombreRelationsServiceRepartCours(), 0u);
}

TEST_F(ServicesRepartitionTest, OldStreamsTranslateRanksAndTieSonsToFathers)
{
    // The translations are emptied first, so that only the teacher's rank added below is known and
    // discipline 3 really is unknown.
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante().Majeure = 9;
    // Ranks of the stream: teacher 1 is our prof1, discipline 3 unknown.
    AjouterTranslation(ContexteRessourcesAnciennes, 1, prof1);
    std::vector<uint8_t> flux(80, 0);
    flux[0] = 1;                            // a father, own rank 1
    octets::PutU32(&flux[8], 1);
    octets::PutU32(&flux[12], 3);
    octets::PutU32(&flux[16], 1);
    // These services count in hundredths of an hour, so 300 is 3 h, or 0.125 day once stored.
    octets::PutU32(&flux[32], 300);         // 3 h
    // The second record starts at 40, so its fields are those of the first moved on by 40: father
    // at 48, teacher at 56, duration at 72.
    flux[40] = 0;                           // a son of rank 1, with a teacher it may not keep
    octets::PutU32(&flux[48], 1);
    octets::PutU32(&flux[56], 1);
    octets::PutU32(&flux[72], 300);
    TFluxAncienFormat lecture(flux);
    LireServicesRepartition(lecture, 2, true);
    // Both records must have been consumed to the last byte. A wrong record length would leave a
    // remainder or throw.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreDeServicesRepartition(), 2u);
    // Comes after the whole reading: a son holds its father's rank in the stream, which can be
    // turned into a record number only once the father has been read and its translation is known.
    CorrigerPeresServicesRepartition();
    uint32_t pere = 1, fils = 2;
    // The rank is replaced in place by the number of the new service. Services read from a stream
    // can therefore be found without assuming that they kept their ranks as numbers.
    ASSERT_TRUE(AppliquerTranslation(pere, ContexteTable("SERVICEREPARTITION")));
    ASSERT_TRUE(AppliquerTranslation(fils, ContexteTable("SERVICEREPARTITION")));
    // An unknown discipline doesn't cause the service to be dropped; it falls back to the nameless
    // one. This differs from the reading of a recent record, where a discipline of 0 is refused.
    EXPECT_EQ(+Lu(pere).Discipline, DisciplineSansNom());
    EXPECT_EQ(+Lu(pere).Professeur, prof1);
    EXPECT_EQ(+Lu(pere).NumeroServicePere, pere);
    EXPECT_DOUBLE_EQ(HeuresDe(pere), 3);
    // The stream gave the son a teacher, but in a group the teacher is held by the head, so the
    // son's is cleared.
    EXPECT_EQ(+Lu(fils).Professeur, 0u);
    EXPECT_EQ(+Lu(fils).NumeroServicePere, pere);
    // Asked through the function as well as read from the field, so that the two views of the
    // father are seen to agree.
    EXPECT_EQ(PereDeServiceRepartition(fils), pere);
}

TEST_F(ServicesRepartitionTest, GroupsStayWholeWhenServicesGo)
{
    // A deleted head leaves its sons standing alone with their durations.
    {
        const uint32_t tete = Service(0, prof1);
        const uint32_t a = Fils(tete, 1), b = Fils(tete, 2);
        ASSERT_DOUBLE_EQ(HeuresDe(tete), 3);
        ASSERT_TRUE(SupprimerServiceRepartition(tete));
        for (auto [f, h] : {std::pair{a, 1.0}, {b, 2.0}}) {
            EXPECT_EQ(+Lu(f).EstPere, 1);
            EXPECT_EQ(+Lu(f).NumeroServicePere, f);
            EXPECT_DOUBLE_EQ(HeuresDe(f), h);
        }
        // The deletion of the head must also take its relations, otherwise they would name a
        // service that is gone.
        EXPECT_EQ(NombreRelationsServicesRepartition(), 0u);
        // The services of this block are removed so that the next one starts from an empty table
        // of groups, where a count of 0 relations means something.
        SupprimerServiceRepartition(a);
        SupprimerServiceRepartition(b);
    }
    // One son of three retired: two left, and their summed duration.
    {
        const uint32_t tete = Service(0, prof1);
        // Durations of 1, 2 and 4 h give each subset its own sum. Once b is retired the head must
        // have 7 - 2 = 5 h, a figure no other pair of sons gives.
        const uint32_t a = Fils(tete, 1), b = Fils(tete, 2), c = Fils(tete, 4);
        ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), b));
        RetirerServiceRepartitionCourant();
        EXPECT_FALSE(ServiceRepartitionExiste(b));
        // The number of sons is kept twice, as a field of the head and through the relations. Both
        // have to follow a retirement.
        EXPECT_EQ(+Lu(tete).NombreDeFils, 2);
        EXPECT_EQ(NombreDeFilsDeServiceRepartition(tete), 2u);
        EXPECT_DOUBLE_EQ(HeuresDe(tete), 5);
        EXPECT_EQ(+Lu(a).NumeroServicePere, tete);
        EXPECT_EQ(+Lu(c).NumeroServicePere, tete);

        // One of two: the group is dissolved, the other standing alone with the head's teacher.
        ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), a));
        RetirerServiceRepartitionCourant();
        EXPECT_FALSE(ServiceRepartitionExiste(a));
        EXPECT_FALSE(ServiceRepartitionExiste(tete));
        EXPECT_EQ(+Lu(c).EstPere, 1);
        EXPECT_EQ(+Lu(c).NumeroServicePere, c);
        // The son had no teacher of its own while in the group. It receives the head's before the
        // head disappears, so the allocation isn't lost with it.
        EXPECT_EQ(+Lu(c).Professeur, prof1);
        EXPECT_DOUBLE_EQ(HeuresDe(c), 4);
        EXPECT_EQ(NombreRelationsServicesRepartition(), 0u);
        SupprimerServiceRepartition(c);
    }
    // The relation of a son longer than its father: one son less, the father's duration kept.
    {
        const uint32_t tete = Service(0);
        const uint32_t a = Fils(tete, 2), b = Fils(tete, 1);
        ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), tete));
        // The head had 2 + 1 = 3 h and is brought down to 1.5 h, less than son a alone.
        // Subtracting that son's 2 h would give -0.5 h, so the duration is left as it is.
        ASSERT_TRUE(ModifierDureeServiceRepartitionCourant(1.5 * Heure));
        ASSERT_TRUE(ChercherRelationServicesRepartition(tete, a));
        ASSERT_TRUE(SupprimerRelationServicesRepartitionCourante());
        EXPECT_EQ(+Lu(tete).NombreDeFils, 1);
        EXPECT_DOUBLE_EQ(HeuresDe(tete), 1.5);
        EXPECT_EQ(+Lu(a).EstPere, 1);
        EXPECT_EQ(+Lu(b).NumeroServicePere, tete);
    }
    // A service takes its classes and shares with it.
    const uint32_t service = Service(2);
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(service, classe1));
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(service, c1, 2 * Heure, S::Toutes(), 1, prof1));
    // The earlier blocks may leave records behind, so the counts are taken here and compared by
    // difference and not with fixed numbers.
    const uint32_t classes = NombreRelationsServiceRepartClasse(), parts = NombreRelationsServiceRepartCours();
    ASSERT_TRUE(SupprimerServiceRepartition(service));
    EXPECT_EQ(NombreRelationsServiceRepartClasse(), classes - 1);
    EXPECT_EQ(NombreRelationsServiceRepartCours(), parts - 1);
}

TEST_F(ServicesRepartitionTest, RefusedChangesLeaveEverythingAsItWas)
{
    const uint32_t service = Service(2, prof1);
    // 999 is a number that no record has here. The refusal must come before anything is created,
    // as the count of services further down proves.
    EXPECT_FALSE(CreerServiceRepartition(true, 0, 999));
    EXPECT_FALSE(CreerServiceRepartition(false, 999, 0));
    EXPECT_FALSE(AjouterClasseAuServiceRepartition(service, ClasseSansNom()));
    EXPECT_FALSE(AjouterClasseAuServiceRepartition(999, classe1));
    // The nameless teacher isn't a way to say none: he is refused, while 0 is accepted a few lines
    // below.
    EXPECT_FALSE(AjouterCoursAuServiceRepartition(service, c1, Heure, S::Toutes(), 1, ProfesseurSansNom()));
    EXPECT_FALSE(AjouterCoursAuServiceRepartition(service, 999, Heure, S::Toutes(), 1, 0));
    EXPECT_FALSE(AjouterCoursAuServiceRepartition(service, c1, std::nan(""), S::Toutes(), 1, 0));
    // The attempts above may have changed the current service, so it is read again before the
    // functions that act on it.
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), service));
    EXPECT_FALSE(ModifierDisciplineServiceRepartitionCourant(999));
    EXPECT_FALSE(ModifierProfesseurServiceRepartitionCourant(999));
    EXPECT_FALSE(ModifierDureeServiceRepartitionCourant(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(NombreDeServicesRepartition(), 1u);
    EXPECT_EQ(+Lu(service).Professeur, prof1);
    EXPECT_DOUBLE_EQ(HeuresDe(service), 2);
    // A second share of the same course in the same service.
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(service, c1, Heure, S::DeA(1, 5), 1, 0));
    // The weeks 1 to 5 and 6 to 9 don't meet, yet the share is refused: a service and a course
    // have at most one share together, whatever its weeks.
    EXPECT_FALSE(AjouterCoursAuServiceRepartition(service, c1, Heure, S::DeA(6, 9), 1, 0));
    EXPECT_EQ(NombreRelationsServiceRepartCours(), 1u);
}

TEST_F(ServicesRepartitionTest, AFatherLinkNamesTwoLiveServices)
{
    const uint32_t pere = Service(2), fils = Service(1);
    // A service made its own son would head a group it belongs to.
    EXPECT_FALSE(AjouterRelationServicesRepartition(pere, pere));
    EXPECT_FALSE(AjouterRelationServicesRepartition(pere, 999));
    EXPECT_EQ(NombreRelationsServicesRepartition(), 0u);
    EXPECT_EQ(+Lu(pere).EstPere, 1);
    EXPECT_EQ(+Lu(pere).NumeroServicePere, pere);

    // A link added without the count of sons, then deleted: the father's count stays at none, not below.
    ASSERT_TRUE(AjouterRelationServicesRepartition(pere, fils));
    EXPECT_EQ(+Lu(fils).NumeroServicePere, pere);
    EXPECT_EQ(+Lu(fils).EstPere, 0);
    ASSERT_TRUE(ChercherRelationServicesRepartition(pere, fils));
    ASSERT_TRUE(SupprimerRelationServicesRepartitionCourante());
    EXPECT_EQ(+Lu(pere).NombreDeFils, 0);
    // The 2 h of the father less the 1 h of the son. Here the subtraction stays positive and is
    // done, unlike the case of a son longer than its father.
    EXPECT_DOUBLE_EQ(HeuresDe(pere), 1);
    EXPECT_EQ(+Lu(fils).EstPere, 1);
    EXPECT_EQ(+Lu(fils).NumeroServicePere, fils);
}

// The check of a class or share link reports the first end that names no valid record, then, repairing, deletes
// the link; a share's last end is its teacher.
TEST_F(ServicesRepartitionTest, ALinkToNoValidRecordIsReportedThenDeleted)
{
    const uint32_t service = Service(2);
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(service, classe1));
    TRelationServiceRepartClasse* classe = RelationServiceRepartClasseCourante();
    // The nameless class is written directly into the relation, because adding it the normal way
    // is refused. The same goes for the teacher of the share below.
    classe->NumeroClasse = ClasseSansNom();
    ASSERT_TRUE(XiModifier(classe));
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(service, c1, Heure, S::Toutes(), 1, prof1));
    TRelationServiceRepartCours* part = RelationServiceRepartCoursCourante();
    part->NumeroProfDuCours = ProfesseurSansNom();
    ASSERT_TRUE(XiModifier(part));
    const uint32_t classes = NombreRelationsServiceRepartClasse(), parts = NombreRelationsServiceRepartCours();

    messages.Effacer();
    // The first argument asks for the repair, the second for the report. Here they only report:
    // the answer is false, but the counts of relations must not move.
    EXPECT_FALSE(VerifierRelationServiceRepartClasseCourante(false, true));
    EXPECT_FALSE(VerifierRelationServiceRepartCoursCourante(false, true));
    ASSERT_EQ(messages.Nombre(), 2u) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(messages.Contient("NumeroClasse incorrect pour la relationServiceRepartClasse "));
    EXPECT_TRUE(messages.Contient("NumeroProfDuCours incorrect pour la relationServiceRepartCours "));
    EXPECT_EQ(NombreRelationsServiceRepartClasse(), classes);
    EXPECT_EQ(NombreRelationsServiceRepartCours(), parts);

    // With the repair, the answer is still false: it tells that the record was found wrong, not
    // whether it has been dealt with.
    EXPECT_FALSE(VerifierRelationServiceRepartClasseCourante(true, false));
    EXPECT_FALSE(VerifierRelationServiceRepartCoursCourante(true, false));
    EXPECT_EQ(NombreRelationsServiceRepartClasse(), classes - 1);
    EXPECT_EQ(NombreRelationsServiceRepartCours(), parts - 1);
}

TEST_F(ServicesRepartitionTest, WalksVisitTheirIndexOrder)
{
    // Created with 1, 3 and 2 h, in an order that is neither rising nor falling, so that a walk in
    // order of creation can't pass for a walk by duration.
    const uint32_t court = Service(1, prof1), long_ = Service(3, prof1), moyen = Service(2, prof1);
    Service(5, prof2);
    const uint32_t tete = Service(0, prof2);
    const uint32_t a = Fils(tete, 1), b = Fils(tete, 1), c = Fils(tete, 1);

    // A teacher's walk starts at his longest service.
    EXPECT_EQ(Visites([&](auto& f) { return ParcourirServicesRepartitionDeProfesseur(prof1, f, false); }),
              (std::vector<uint32_t>{long_, moyen, court}));
    // Fathers only, whatever sons there are.
    const std::vector<uint32_t> peres = Visites([](auto& f) { return ParcourirServicesRepartitionPeres(f); });
    // The five are prof1's three services, the 5 h one and the head; the three sons are left out.
    EXPECT_EQ(peres.size(), 5u);
    EXPECT_TRUE(std::none_of(peres.begin(), peres.end(), [&](uint32_t n) { return n == a || n == b || n == c; }));
    // With the sons flag a father that answered false has its sons walked.
    EXPECT_EQ(Visites([&](auto& f) { return ParcourirServicesRepartitionDeProfesseur(prof2, f, true); }).size(), 5u);

    // An empty list answers true without calling the action; a list walks from its last entry.
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    bool appelee = false;
    // The assignment both records that the action was called and returns true, so the answer alone
    // couldn't tell an empty list from a walk that was stopped; hence the check of the flag.
    EXPECT_TRUE(ParcourirServicesRepartitionDeListe(liste, [&] { return appelee = true; }));
    EXPECT_FALSE(appelee);
    // The list is kept sorted by number and without duplicates, so a walk from its last entry
    // gives the greater number first, whatever the order in which they were added.
    AjouterDansListeTrieeSansDoublon(court, liste);
    AjouterDansListeTrieeSansDoublon(moyen, liste);
    EXPECT_EQ(Visites([&](auto& f) { return ParcourirServicesRepartitionDeListe(liste, f); }),
              (std::vector<uint32_t>{std::max(court, moyen), std::min(court, moyen)}));
    LibererListeCardinaux(liste);

    // A walk stopped answers true and puts the current service back.
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), court));
    EXPECT_TRUE(ParcourirServicesRepartitionDeProfesseur(prof1, [] { return true; }, false));
    EXPECT_EQ(XiNumeroCourant(ServiceRepartitionCourant()), court);

    // The classes of a group from any of its sons: every son's, from the head's first son.
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(a, classe1));
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(b, classe2));
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(c, classe1));
    // Started from the head, the first son or the last, the walk must give the same three visits.
    // classe1 belongs to two sons and is visited twice: the walk doesn't remove duplicates.
    for (uint32_t depart : {tete, a, c}) {
        ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), depart));
        std::vector<uint32_t> classes;
        ParcourirClassesDuGroupeDeServicesCourant([&] { return classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse))), false; });
        EXPECT_EQ(classes.size(), 3u) << depart;
    }
    // A service without a group goes through the same function and gives just its own classes.
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(court, classe2));
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), court));
    std::vector<uint32_t> seule;
    ParcourirClassesDuGroupeDeServicesCourant([&] { return seule.push_back(XiNumeroCourant(cadre::Handle(TableClasse))), false; });
    EXPECT_EQ(seule, std::vector<uint32_t>{classe2});
}

TEST_F(ServicesRepartitionTest, ASharedCourseMergesIntoTheTargetsShare)
{
    const uint32_t source = Service(0), cible = Service(0), autre = Service(0);
    // Adding a share doesn't change the duration of its service, so this does it explicitly. The
    // service is read again first, because the sum starts from the duration held by the current
    // record.
    auto part = [this](uint32_t service, double heures, const S& semaines) {
        EXPECT_TRUE(AjouterCoursAuServiceRepartition(service, c1, heures * Heure, semaines, 1, 0));
        TServiceRepartition* s = ServiceRepartitionCourant();
        EXPECT_TRUE(XiLireArticle(s, service));
        EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(s->DureeService + heures * Heure));
    };
    part(source, 1, S::DeA(1, 10));
    part(cible, 2, S::DeA(11, 20));
    part(autre, 1, S::DeA(15, 25));

    // Weeks that meet: refused, nothing changed.
    uint32_t resultat = 0;
    ASSERT_TRUE(ChercherRelationServiceRepartCours(autre, c1));
    // Weeks 15 to 25 meet the target's 11 to 20 from 15 to 20. Merging them would count those
    // weeks twice for one course, so the transfer is refused and the three shares stay.
    EXPECT_FALSE(TransfererRelationServiceRepartCoursCourante(cible, resultat));
    EXPECT_EQ(NombreRelationsServiceRepartCours(), 3u);
    EXPECT_DOUBLE_EQ(HeuresDe(cible), 2);

    ASSERT_TRUE(ChercherRelationServiceRepartCours(source, c1));
    // Weeks 1 to 10 and 11 to 20 are disjoint, so they become 1 to 20 and the durations add up, 1
    // + 2 = 3 h. The source's share disappears, and its service loses the hour that the target
    // gains.
    ASSERT_TRUE(TransfererRelationServiceRepartCoursCourante(cible, resultat));
    EXPECT_EQ(NombreRelationsServiceRepartCours(), 2u);
    EXPECT_FALSE(ChercherRelationServiceRepartCours(source, c1));
    ASSERT_TRUE(ChercherRelationServiceRepartCours(cible, c1));
    // resultat receives the number of the share that now holds the course, here the one the target
    // already had.
    EXPECT_EQ(XiNumeroCourant(RelationServiceRepartCoursCourante()), resultat);
    EXPECT_EQ(RelationServiceRepartCoursCourante()->Domaine, S::DeA(1, 20));
    EXPECT_DOUBLE_EQ(+RelationServiceRepartCoursCourante()->DureeCours, 3 * Heure);
    EXPECT_DOUBLE_EQ(HeuresDe(cible), 3);
    EXPECT_DOUBLE_EQ(HeuresDe(source), 0);

    // To a service without that course the share moves whole.
    ASSERT_TRUE(ChercherRelationServiceRepartCours(autre, c1));
    // The source lost its share of the course in the merge above, so this time there is nothing to
    // merge with. The transfer acts on the current share, which is why a search comes before each
    // one.
    ASSERT_TRUE(TransfererRelationServiceRepartCoursCourante(source, resultat));
    EXPECT_TRUE(ChercherRelationServiceRepartCours(source, c1));
    EXPECT_DOUBLE_EQ(HeuresDe(source), 1);
    EXPECT_DOUBLE_EQ(HeuresDe(autre), 0);
}

TEST_F(ServicesRepartitionTest, ChecksReportAndRepairAsTheyShould)
{
    struct Cas {
        const char* nom;
        double duree;
        bool sain;
    };
    // These durations are in days and passed as they are, not multiplied by Heure. They frame the
    // limit: 99.5 is still accepted, 100 is suspect.
    for (const Cas& c : {Cas{"100 days", 100, false}, Cas{"0", 0, true}, Cas{"99 days", 99.5, true}}) {
        const uint32_t n = Service(0);
        ASSERT_TRUE(ModifierDureeServiceRepartitionCourant(c.duree));
        messages.Effacer();
        EXPECT_EQ(VerifierServiceRepartitionCourant(false, true), c.sain) << c.nom;
        EXPECT_EQ(messages.Contient("Durée suspecteServiceRepartition : N°"), !c.sain) << c.nom;
        EXPECT_EQ(VerifierServiceRepartitionCourant(true, false), c.sain) << c.nom;
        // The repair resets a suspect duration to 0 and keeps the service; a sound one isn't
        // touched.
        EXPECT_DOUBLE_EQ(+Lu(n).DureeService, c.sain ? c.duree : 0) << c.nom;
        SupprimerServiceRepartition(n);
    }

    // A son without its relation is out of step: reported, and deleted by the repair.
    const uint32_t tete = Service(0);
    const uint32_t fils = Fils(tete, 1);
    ASSERT_TRUE(ChercherRelationServicesRepartition(tete, fils));
    // Deletes the bare record. The function meant for removing a son's relation would also make
    // the son stand alone again, and there would be no disagreement left to find.
    ASSERT_TRUE(XiSupprimer(RelationServicesRepartitionCourante()));
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), fils));
    messages.Effacer();
    // Reporting alone must not delete: the son is still there afterwards. Only the call with the
    // repair removes it, with a message saying that it couldn't be mended.
    EXPECT_FALSE(VerifierServiceRepartitionCourant(false, true));
    EXPECT_TRUE(messages.Contient("Désynchronisation entre relations services répartitions"));
    EXPECT_TRUE(ServiceRepartitionExiste(fils));
    EXPECT_FALSE(VerifierServiceRepartitionCourant(true, true));
    EXPECT_TRUE(messages.Contient("Correction impossible pour le serviceRepartition ServiceRepartition :"));
    EXPECT_FALSE(ServiceRepartitionExiste(fils));
}

TEST_F(ServicesRepartitionTest, TheDurationCheckMendsOnlyTheFaultyService)
{
    // A locked service with a wished teacher, a group, and one service whose duration went wrong.
    const uint32_t verrouille = Service(2, prof1);
    ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof2));
    ServiceRepartitionCourant()->EtatService = EtatServiceRepartition::VerrouilleRepart;
    ASSERT_TRUE(XiModifier(ServiceRepartitionCourant()));
    const uint32_t tete = Service(0, prof2);
    const uint32_t a = Fils(tete, 1), b = Fils(tete, 2);
    // The share of 1.5 h is what the repair will recompute the son's duration from. Without it the
    // result would be 0, as at the end of this test.
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(a, c1, 1.5 * Heure, S::Toutes(), 1, prof1));
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), a));
    // The change is passed on to the head: 3 h, less the son's former 1 h, plus the new -4 h,
    // gives -2 h.
    ASSERT_TRUE(ModifierDureeServiceRepartitionCourant(-4 * Heure));
    // The head's own negative sum is no fault of its own.
    ASSERT_LT(+Lu(tete).DureeService, 0);

    messages.Effacer();
    EXPECT_FALSE(VerifierDureesServicesRepartition(false, true));
    // Exactly one message, though two services have a negative duration: only the son is at fault,
    // the head merely carries its sum.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("Durée incorrecte du ServiceRepartition ServiceRepartition : N°"));
    EXPECT_DOUBLE_EQ(HeuresDe(a), -4);

    EXPECT_FALSE(VerifierDureesServicesRepartition(true, false));
    EXPECT_DOUBLE_EQ(HeuresDe(a), 1.5);
    // The head follows the mended son: 1.5 + 2 = 3.5 h. The checks after it make sure that the
    // repair kept the links, the locked state and the teachers.
    EXPECT_DOUBLE_EQ(HeuresDe(tete), 3.5);
    EXPECT_EQ(PereDeServiceRepartition(a), tete);
    EXPECT_EQ(PereDeServiceRepartition(b), tete);
    EXPECT_EQ(+Lu(verrouille).EtatService, EtatServiceRepartition::VerrouilleRepart);
    EXPECT_EQ(+Lu(verrouille).ProfInitial, prof2);
    EXPECT_EQ(+Lu(tete).Professeur, prof2);
    // The repair itself answered false because it had found something. A second pass has to find
    // nothing and answer true.
    EXPECT_TRUE(VerifierDureesServicesRepartition(false, true));

    // Several at once, none with a share: one report, and what stays wrong goes.
    const uint32_t x = Service(0), y = Service(0);
    for (uint32_t n : {x, y}) {
        ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), n));
        ASSERT_TRUE(cadre::ModifierCourant(TableServiceRepartition, 0x0C, [](void* p) {
            static_cast<TServiceRepartition*>(p)->DureeService = -Heure;
        }));
    }
    messages.Effacer();
    EXPECT_FALSE(VerifierDureesServicesRepartition(false, true));
    // With more than one faulty service there is a single message giving their number, not one
    // message each.
    EXPECT_TRUE(messages.Contient("2 services répartition ont une durée incorrecte !"));
    // Recomputed from no share: 0, sound again.
    EXPECT_FALSE(VerifierDureesServicesRepartition(true, true));
    EXPECT_TRUE(ServiceRepartitionExiste(x));
    EXPECT_DOUBLE_EQ(HeuresDe(y), 0);
}

TEST_F(ServicesRepartitionTest, DeletionsElsewhereReachTheServices)
{
    ASSERT_TRUE(CreerMatiere("HG", "Histoire"));
    const uint32_t histoire = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    const uint32_t grand = Service(3, prof2), petit = Service(1, prof2), matiere = Service(1, 0, histoire);
    // The service of the subject is the last one created and so the current one: it is this one
    // that gets the discipline, not grand or petit.
    ASSERT_TRUE(ModifierDisciplineServiceRepartitionCourant(lettres));
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), grand));
    ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof2));
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(grand, c3, Heure, S::Toutes(), 1, prof2));
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(petit, c3, Heure, S::Toutes(), 1, prof2));
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(grand, classe2));

    // In use, before anything goes.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    // The question is limited to one kind of use by a mask with a single bit, and it concerns the
    // current class, hence the search before it.
    EXPECT_TRUE(cadre::UtilisationsCourant(TableClasse, 1u << BitUtilisationClasse::ServicesRepartition));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof2));
    EXPECT_TRUE(cadre::UtilisationsCourant(TableProfesseur, 1u << BitUtilisationProfesseur::ServicesRepartition));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, histoire));
    EXPECT_TRUE(cadre::UtilisationsCourant(TableMatiere, 1u << BitUtilisationMatiere::ServiceRepart));

    // A deleted course: the longer service loses the share, the one it was all of goes.
    ASSERT_TRUE(SupprimerCours(c3));
    // grand had 3 h and loses the share's hour. petit had just that hour, would fall to 0 and is
    // deleted.
    EXPECT_DOUBLE_EQ(HeuresDe(grand), 2);
    EXPECT_FALSE(ServiceRepartitionExiste(petit));
    EXPECT_EQ(NombreRelationsServiceRepartCours(), 0u);

    // A deleted class loses its relations; a deleted teacher his services' names.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    ASSERT_TRUE(SupprimerClasseCourante(false, true));
    EXPECT_EQ(NombreRelationsServiceRepartClasse(), 0u);
    // The earlier shares went with their course. This one gives the teacher's deletion a share to
    // reach, whose teacher must become 0 while the share itself stays.
    ASSERT_TRUE(AjouterCoursAuServiceRepartition(grand, c11, Heure, S::Toutes(), 1, prof2));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof2));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(+Lu(grand).Professeur, 0u);
    EXPECT_EQ(+Lu(grand).ProfInitial, 0u);
    ASSERT_TRUE(ChercherRelationServiceRepartCours(grand, c11));
    EXPECT_EQ(+RelationServiceRepartCoursCourante()->NumeroProfDuCours, 0u);

    // A deleted discipline leaves its services the nameless one; a deleted subject takes its services.
    ASSERT_TRUE(SupprimerDisciplineDeNumero(lettres));
    EXPECT_EQ(+Lu(matiere).Discipline, DisciplineSansNom());
    ASSERT_TRUE(cadre::Chercher(TableMatiere, histoire));
    ASSERT_TRUE(SupprimerMatiereCourante(true));
    EXPECT_FALSE(ServiceRepartitionExiste(matiere));
    // grand has no subject, so the deletion of this one must leave it alone.
    EXPECT_TRUE(ServiceRepartitionExiste(grand));
}

TEST_F(ServicesRepartitionTest, ATeachersNewDisciplineReachesHisServices)
{
    ASSERT_TRUE(CreerDiscipline("SVT"));
    const uint32_t svt = XiNumeroCourant(cadre::Handle(TableDiscipline));
    // Its discipline came from its initial teacher: freed. Not allocated and no course discipline: takes it.
    const uint32_t deLaDiscipline = Service(2, prof1);
    ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof1));
    // The flag and the state are written straight into the current service and saved together;
    // they are what sets it apart from the second service, which has the same initial teacher.
    ServiceRepartitionCourant()->ProfDeLaDiscipline = 1;
    ServiceRepartitionCourant()->EtatService = EtatServiceRepartition::Attribue;
    ASSERT_TRUE(XiModifier(ServiceRepartitionCourant()));
    const uint32_t libre = Service(1);
    ASSERT_TRUE(ModifierProfInitialServiceRepartitionCourant(prof1));
    ASSERT_TRUE(ModifierDisciplineProfesseur(prof1, svt));
    EXPECT_EQ(+Lu(deLaDiscipline).Professeur, 0u);
    EXPECT_EQ(+Lu(deLaDiscipline).ProfInitial, 0u);
    // Clearing the teacher isn't enough: the state must go back to NonAttribue too, or the service
    // would count as allocated to nobody.
    EXPECT_EQ(+Lu(deLaDiscipline).EtatService, EtatServiceRepartition::NonAttribue);
    EXPECT_EQ(+Lu(libre).Discipline, svt);
}

TEST_F(ServicesRepartitionTest, AMergeTranslatesAndMatchesPairsAlreadyThere)
{
    const uint32_t tete = Service(0, prof1);
    const uint32_t fils = Fils(tete, 2);
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(fils, classe1));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The source base goes into the slot next to the fixture's own. It is released at the end of
    // the test so that it doesn't outlive it.
    constexpr int32_t Source = Slot + 1;
    {
        // The guard makes the source base current within these braces only. After them, the
        // current base is ours again, and the deletions that follow must not touch the source.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    // Ours: one service holding the son's class already.
    ASSERT_TRUE(SupprimerServiceRepartition(tete));
    // Deleting the head only frees its son, so the son needs a deletion of its own.
    ASSERT_TRUE(SupprimerServiceRepartition(fils));
    const uint32_t nous = Service(1);
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(nous, classe1));
    // The source was loaded from an image of this very base, so teachers, classes, subjects and
    // disciplines have the same numbers on both sides and are translated to themselves.
    for (const char* table : {"DISCIPLINE", "PROFESSEUR", "CLASSE", "MATIERE"})
        for (uint32_t n = 1; n <= 300; ++n)
            AjouterTranslation(ContexteTable(table), n, n);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    auto fusionner = [&](const cadre::Table& t) {
        EXPECT_TRUE(cadre::Fusionner(t, *BasesOuvertes()[Source]->ChercherTable(t.nom),
                                     *BaseCourante()->ChercherTable(t.nom), transfert));
    };
    // Services go first: merging them records their new numbers, which the relation between
    // services needs to translate both of its ends.
    fusionner(TableServiceRepartition);
    fusionner(TableRelationServicesRepartition);
    uint32_t teteCopiee = tete, filsCopie = fils;
    ASSERT_TRUE(AppliquerTranslation(teteCopiee, ContexteTable("SERVICEREPARTITION")));
    ASSERT_TRUE(AppliquerTranslation(filsCopie, ContexteTable("SERVICEREPARTITION")));
    // The head names itself as its father. The copy must name itself under its new number, not
    // keep the one it had in the source.
    EXPECT_EQ(+Lu(teteCopiee).NumeroServicePere, teteCopiee);
    EXPECT_EQ(+Lu(teteCopiee).Professeur, prof1);
    EXPECT_EQ(+Lu(filsCopie).NumeroServicePere, teteCopiee);
    EXPECT_EQ(PereDeServiceRepartition(filsCopie), teteCopiee);
    // The source's son stands for our service: its class relation is ours already, matched and not added.
    DetruireTranslations();
    InitialiserTranslations();
    for (uint32_t n = 1; n <= 10; ++n)
        AjouterTranslation(ContexteTable("CLASSE"), n, n);
    // Reached with fresh translations, so that the earlier copies of the services play no part:
    // the source's son now means nous, which already has classe1.
    AjouterTranslation(ContexteTable("SERVICEREPARTITION"), fils, nous);
    const uint32_t avant = NombreRelationsServiceRepartClasse();
    fusionner(TableRelationServiceRepartClasse);
    EXPECT_EQ(NombreRelationsServiceRepartClasse(), avant);
    // Number of the source's only class relation. Even though nothing was added, it must have a
    // translation, leading to the relation we already had.
    uint32_t relation = 1;
    ASSERT_TRUE(AppliquerTranslation(relation, ContexteTable("RELATIONSERVICEREPARTCLASSE")));
    ASSERT_TRUE(ChercherRelationServiceRepartClasse(nous, classe1));
    EXPECT_EQ(XiNumeroCourant(RelationServiceRepartClasseCourante()), relation);
    LibererOptionsFusion(donnees.Options);
    vok::test::LibererEmplacementBase(Source);
}

TEST_F(ServicesRepartitionTest, TextsAndDumps)
{
    EXPECT_EQ(TexteEtatServiceRepartition(2), "VerrouilleRepart");
    // One past the last state gives an empty text and not a failure; the causes do the same at 10.
    EXPECT_EQ(TexteEtatServiceRepartition(4), "");
    EXPECT_EQ(TexteCauseEchecRepartition(0), "Inconnu");
    EXPECT_EQ(TexteCauseEchecRepartition(9), "MaxClasseAtteintPourNiveau");
    EXPECT_EQ(TexteCauseEchecRepartition(10), "");
    const uint32_t n = Service(0, prof1);
    // The word for true is taken from the function that writes it, so the expected line doesn't
    // depend on its wording.
    const std::string vrai = TexteEstPereServiceRepartitionCourant();
    // Each bit of the mask asks for one item, here number, father flag, number of sons and state.
    // The closing text comes last and the 2 is the indentation in spaces.
    EXPECT_EQ(TracerServiceRepartitionCourant(1u | 1u << 3 | 1u << 5 | 1u << 13, "fin", 2),
              "  ServiceRepartition : N°" + std::to_string(n) + "; EstPere = " + vrai +
                  "; NombreDeFils = 0; EtatService = NonAttribue; fin");
    // A number without a service gives a line that says so, with the same indentation and closing
    // text.
    EXPECT_EQ(TracerServiceRepartition(999, 1, "x", 1), " ServiceRepartition N°999 inconnu x");
    EXPECT_EQ(TracerServiceRepartitionCourant(0, "seul"), "ServiceRepartition seul");
    // With a depth, the teacher's line under the service's; an empty subject gives none.
    const std::string profond = TracerServiceRepartitionCourant(1u << 8 | 1u << 11, "", 0, false, true);
    // The single line break is the one before the teacher's line. A second would mean that the
    // missing subject had produced a line as well.
    EXPECT_EQ(std::count(profond.begin(), profond.end(), '\n'), 1) << profond;
}

} // namespace test_services_repartition
