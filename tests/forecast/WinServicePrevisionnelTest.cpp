/*
 * Exercises forecast services through the real tables: their stored bytes, the tree of parents and
 * children, the checks that repair or delete, the cascades from other tables and the copy into a
 * second base. The helpers create a record and leave it current, and many of the functions called
 * afterwards take no record number but work on whatever is current. A search or a new record
 * between two steps therefore changes what the next call touches, which is why numbers are saved
 * and searched for again. Messages sent by the checks are gathered in the fixture and compared as
 * text.
 */
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/services/WinRelationServicesPrevisionnels.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinRelationClasseMEF.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "lists/LignesSelection.h"
#include "model/calendar/Fusion.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace test_services_previsionnels {

// Durations are stored as fractions of a day, so 3 hours is 3 * Heure = 0.125.
constexpr double Heure = 1.0 / 24;

// Keeps two subjects ready and gives the tests short ways to make services and children. gtest
// builds a new fixture object for each test, so the numbers and the recorded messages do not pass
// from one test to the next.
class WinServicePrevisionnelTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        // The number is read before the next subject is created, because that creation makes the
        // new subject the current one and the first number would no longer be at hand.
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
        anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    }

    // A parent of the class and subject with its three weekly hours, current.
    static uint32_t Service(uint32_t classe, uint32_t matiere, double classeH = 3, double dedoubleeH = 0,
                            double reduiteH = 0)
    {
        // The record is reset first, then filled through the pointer, and stored only by the call
        // to add it. Fields left alone here keep what the initialisation or the adding gives them;
        // the default weighting expected by the layout test comes about in that way.
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = matiere;
        s->Discipline = DisciplineSansNom();
        s->DureeClasse = classeH * Heure;
        s->DureeDedoublee = dedoubleeH * Heure;
        s->DureeReduite = reduiteH * Heure;
        // EXPECT is used in the helpers that return a value, because gtest's ASSERT macros can
        // only stand in functions returning void. A failed creation is thus reported while the
        // test goes on with the number returned.
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        return NumeroServicePrevisionnelCourant();
    }
    // A split child of `pere`, made by the forecast service operations (which keep the parent's count).
    static uint32_t Fils(uint32_t pere, double dedoubleeH = 1)
    {
        // The creation of a child takes no parent number: it works from the current service, so
        // the parent has to be found first. Afterwards the child is the current one.
        EXPECT_TRUE(cadre::Chercher(TableServicePrevisionnel, pere));
        EXPECT_TRUE(CreerServiceFils(dedoubleeH * Heure, 0, 0, GenreDureePrevision::Dedoublee));
        return NumeroServicePrevisionnelCourant();
    }
    // Gives a copy of the record, so a value held from an earlier call does not follow later
    // changes. The unary plus put before many of its fields hands the gtest macros a plain
    // temporary to bind to instead of the field itself.
    static TServicePrevisionnel Lu(uint32_t n) { return LireServicePrevisionnel(n); }
    // Record n of a table gone without its cascades.
    static void Effacer(const cadre::Table& t, uint32_t n)
    {
        void* h = cadre::Handle(t);
        ASSERT_TRUE(XiLireArticle(h, n));
        ASSERT_TRUE(XiSupprimer(h));
    }
    // Builds a zeroed buffer and writes 32-bit words at the given byte offsets: {16, x} fills
    // bytes 16 to 19. Each offset must leave four bytes before the end of the buffer, as nothing
    // here checks it.
    static std::vector<uint8_t> Mots(std::initializer_list<std::pair<size_t, uint32_t>> mots, size_t taille)
    {
        std::vector<uint8_t> o(taille, 0);
        for (auto [position, valeur] : mots)
            octets::PutU32(&o[position], valeur);
        return o;
    }

    uint32_t maths = 0, anglais = 0;
    vok::test::MessagesEnregistres messages;
};

// Gives a version with only its major number set and the rest zero, which is enough to pick an
// older record layout.
TypeVersion Version(uint16_t majeure)
{
    TypeVersion v{};
    v.Majeure = majeure;
    return v;
}

// Writes one service with distinct values in its fields and compares it with bytes laid out by
// hand, then reads hand-made records of the two older layouts. A field moved or changed in size
// would make saved bases unreadable, and this is where it shows.
TEST_F(WinServicePrevisionnelTest, TheCurrentLayoutByteForByteAndTheTwoOlderOnes)
{
    // Three different durations, so that two of them exchanged in the layout could not go
    // unnoticed.
    const uint32_t s = Service(classe1, maths, 3, 1.5, 0.5);
    ASSERT_TRUE(ModifierProfesseurServicePrevisionnel(prof1));
    ASSERT_TRUE(ModifierModaliteServicePrevisionnel(ModaliteParDefaut()));
    // Writing through the pointer changes only the current record in memory; XiModifier below is
    // what stores it in the table.
    TServicePrevisionnel* c = ServicePrevisionnelCourant();
    c->Desactive = 1;
    c->NombreDeGroupes = 2;
    c->Effectif = 27;
    c->ModaliteDElection = 3;
    ASSERT_TRUE(XiModifier(c));
    // References are written as Idents, not as record numbers, so they still hold when the records
    // are numbered otherwise after a load. The parent's number has no place among these words: the
    // tree is carried by the relation table.
    std::vector<uint8_t> attendu =
        Mots({{0, IdentServicePrevisionnel(s)}, {16, IdentProfesseur(prof1)}, {20, 2},
              {24, cadre::IdentDe(TableDiscipline, DisciplineSansNom())}, {28, IdentClasse(classe1)},
              {32, IdentMatiere(maths)}, {36, IdentModalite(ModaliteParDefaut())}, {40, 27},
              {72, cadre::IdentDe(TablePonderation, PonderationParDefaut())}},
             80);
    // Two one-byte flags, both set: the service was switched off above, and a service without a
    // parent counts as a parent itself.
    attendu[4] = 1;
    attendu[5] = 1;
    attendu[76] = 3;
    // The three durations are eight-byte doubles at offsets 48, 56 and 64, still as fractions of a
    // day.
    octets::PutDouble(&attendu[48], 3 * Heure);
    octets::PutDouble(&attendu[56], 1.5 * Heure);
    octets::PutDouble(&attendu[64], 0.5 * Heure);
    std::vector<uint8_t> ecrit(80, 0xEE);
    std::fill(ecrit.begin(), ecrit.end(), 0);
    cadre::EcrireArticle(TableServicePrevisionnel, *cadre::Etat(TableServicePrevisionnel), c, ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    // The record must appear unchanged inside the image of the whole base, which shows that saving
    // uses the same layout as the direct write above.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // Versions 12 (64 bytes) and 11 (60 bytes): whole minutes, 1440 a day.
    cadre::EtatTable& e = *cadre::Etat(TableServicePrevisionnel);
    const cadre::Disposition& l12 = cadre::DispositionPourVersion(TableServicePrevisionnel, Version(12));
    const cadre::Disposition& l11 = cadre::DispositionPourVersion(TableServicePrevisionnel, Version(11));
    // The sizes are asserted before anything is read: the buffers below have exactly these
    // lengths, and a longer layout would read past their end.
    ASSERT_EQ(l12.taille, 64u);
    ASSERT_EQ(l11.taille, 60u);
    // The first 44 bytes are common to the three layouts, so they are taken from the current
    // record; what follows them differs.
    std::vector<uint8_t> v12(attendu.begin(), attendu.begin() + 44);
    v12.resize(64, 0);
    // 90 minutes out of 1440 is 0.0625 of a day, which is 1.5 * Heure. The weighting moves from
    // offset 72 to 56 because three four-byte words replace the padded doubles.
    octets::PutU32(&v12[44], 90);
    octets::PutU32(&v12[48], 60);
    octets::PutU32(&v12[52], 30);
    octets::PutU32(&v12[56], octets::GetU32(&attendu[72]));
    v12[60] = 3;
    TServicePrevisionnel lu{};
    ASSERT_TRUE(cadre::LireArticle(TableServicePrevisionnel, e, l12, v12.data(), &lu, 0));
    EXPECT_DOUBLE_EQ(+lu.DureeClasse, 1.5 * Heure);
    EXPECT_DOUBLE_EQ(+lu.DureeDedoublee, Heure);
    EXPECT_DOUBLE_EQ(+lu.DureeReduite, 0.5 * Heure);
    EXPECT_EQ(+lu.Ponderation, PonderationParDefaut());
    EXPECT_EQ(lu.ModaliteDElection, 3);
    EXPECT_EQ(+lu.Professeur, prof1);

    // The older of the two layouts holds a total and the split part in minutes, and the
    // whole-class duration has to be derived from them.
    struct Cas {
        uint32_t total, dedoublee;
        double classe, dedoubleeH;
    };
    // The class duration is the total less the split part, never below zero: 300 - 120 = 180
    // minutes gives 3 hours, while 100 - 120 gives 0 and not a huge unsigned value. The split part
    // is kept as it stands, even when larger than the total.
    for (const Cas& k : {Cas{300, 120, 3, 2}, Cas{100, 120, 0, 2}, Cas{120, 120, 0, 2}}) {
        std::vector<uint8_t> v11(attendu.begin(), attendu.begin() + 44);
        v11.resize(60, 0);
        octets::PutU32(&v11[44], k.total);
        octets::PutU32(&v11[48], k.dedoublee);
        octets::PutU32(&v11[52], octets::GetU32(&attendu[72]));
        // `lu` still holds the previous read, with mode 3 and half an hour of reduced groups.
        // Expecting 2 and 0 below shows that reading this layout sets both fields instead of
        // leaving old values.
        v11[56] = 2;
        ASSERT_TRUE(cadre::LireArticle(TableServicePrevisionnel, e, l11, v11.data(), &lu, 0));
        EXPECT_DOUBLE_EQ(+lu.DureeClasse, k.classe * Heure) << k.total;
        EXPECT_DOUBLE_EQ(+lu.DureeDedoublee, k.dedoubleeH * Heure) << k.total;
        EXPECT_EQ(+lu.DureeReduite, 0.0);
        EXPECT_EQ(lu.ModaliteDElection, 2);
    }
}

// Damages one field at a time in a sound record and checks whether the reader accepts it. A
// refused record is dropped at load, so the service never enters the table with a broken reference
// or duration.
TEST_F(WinServicePrevisionnelTest, ReadingDropsWhatNamesNothingAndWhatIsNoNumber)
{
    Service(classe1, maths);
    std::vector<uint8_t> bon(80, 0);
    cadre::EcrireArticle(TableServicePrevisionnel, *cadre::Etat(TableServicePrevisionnel), ServicePrevisionnelCourant(),
                         bon.data());
    cadre::EtatTable& e = *cadre::Etat(TableServicePrevisionnel);
    const cadre::Disposition& l = cadre::DispositionCourante(TableServicePrevisionnel);
    // A case puts the word `mot` at byte `position` and the duration at offset 56; `lu` tells
    // whether the record must be accepted.
    struct Cas {
        const char* nom;
        size_t position;
        uint32_t mot;
        double duree;
        bool lu;
    };
    // 999 is an Ident that no record has here. Zero means "none" and is accepted for the teacher
    // and the weighting but refused for the class. A duration that is not finite is refused, since
    // it would spoil every sum it entered.
    const Cas cas[] = {
        {"sound", 16, 0, Heure, true},
        {"no teacher", 16, 0, Heure, true},
        {"teacher unknown", 16, 999, Heure, false},
        {"class unknown", 28, 999, Heure, false},
        {"class none", 28, 0, Heure, false},
        {"subject unknown", 32, 999, Heure, false},
        {"discipline unknown", 24, 999, Heure, false},
        {"modality unknown", 36, 999, Heure, false},
        {"weighting unknown", 72, 999, Heure, false},
        {"weighting none", 72, 0, Heure, true},
        {"duration not a number", 16, 0, std::nan(""), false},
        {"duration infinite", 16, 0, std::numeric_limits<double>::infinity(), false},
    };
    for (const Cas& c : cas) {
        // Each case starts again from the sound bytes, so the damage of one does not carry over to
        // the next.
        std::vector<uint8_t> o = bon;
        octets::PutU32(&o[c.position], c.mot);
        octets::PutDouble(&o[56], c.duree);
        TServicePrevisionnel lu{};
        EXPECT_EQ(cadre::LireArticle(TableServicePrevisionnel, e, l, o.data(), &lu, 0), c.lu) << c.nom;
    }
}

// Saves a base whose creation order mixes the two families and checks the grouped order after
// loading, along with the repair of a wrong count of children.
TEST_F(WinServicePrevisionnelTest, ALoadedBaseListsEachParentBeforeItsChildren)
{
    const uint32_t a = Service(classe1, maths);
    const uint32_t b = Service(classe2, anglais);
    // The records are created in the order a, b, f1, f2, g. By number b would come before the
    // children of a, so the expected a, f1, f2, b, g can only come from the grouping index.
    const uint32_t f1 = Fils(a), f2 = Fils(a);
    const uint32_t g = Fils(b);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, b));
    // The lambda is called on the spot to create the MEF and its subject relation, and returns the
    // number of that relation for the link. The two creations depend on each other through the
    // current MEF.
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(b, [&] {
        EXPECT_TRUE(CreerMEF("MEF1", "1", "", "MEF1", true));
        EXPECT_TRUE(CreerRelationMatiereMEF(0, anglais, MEFCourant()));
        return RelationMatiereMEFCourante();
    }()));
    const uint32_t identA = IdentServicePrevisionnel(a), identF1 = IdentServicePrevisionnel(f1);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, b));
    // A count far above the five services of the table is stored on purpose, to see what the load
    // and then the check make of it.
    ServicePrevisionnelCourant()->NombreDeFils = 1000;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // A relation takes 12 bytes: its own Ident, then those of the parent and the child. The search
    // starts at the fifth byte because the relation's own Ident is not known here.
    const std::vector<uint8_t> relation =
        Mots({{4, identA}, {8, identF1}}, 12);
    EXPECT_NE(std::search(image.begin() , image.end(), relation.begin() + 4, relation.end()), image.end());

    // The tables are emptied before the load, so whatever is found afterwards came from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreDeServicesPrevisionnels(), 5u);
    std::vector<std::pair<uint32_t, uint32_t>> ordre; // (Ident, parent's Ident)
    // Returning false lets the walk go on to the next service; returning true would stop it.
    PourChaqueServicePrevisionnel(IndexServicePrevisionnel::Groupe, [&] {
        const TServicePrevisionnel* s = ServicePrevisionnelCourant();
        ordre.emplace_back(s->Ident, IdentServicePrevisionnel(s->NumeroServicePere));
        return false;
    });
    const uint32_t ia = identA, ib = IdentServicePrevisionnel(b);
    const uint32_t if1 = identF1, if2 = IdentServicePrevisionnel(f2), ig = IdentServicePrevisionnel(g);
    const std::vector<std::pair<uint32_t, uint32_t>> attendu = {{ia, ia}, {if1, ia}, {if2, ia}, {ib, ib}, {ig, ib}};
    EXPECT_EQ(ordre, attendu);
    // The count read was more than the table holds: cut to it, then brought to the links by the check, which
    // passes once it is repaired.
    EXPECT_LE(+Lu(ServicePrevisionnelDIdent(ib)).NombreDeFils, 5);
    // The first argument allows repairs, the second allows messages. Without repair the wrong
    // count makes the check fail; with repair it is set to 1, for the single child g, and the
    // check passes.
    EXPECT_FALSE(VerifierServicesPrevisionnels(false, false));
    EXPECT_TRUE(VerifierServicesPrevisionnels(true, false));
    EXPECT_EQ(+Lu(ServicePrevisionnelDIdent(ib)).NombreDeFils, 1);
    ASSERT_TRUE(ChercherServicePrevisionnelDIdent(ib));
    // The callback stops at the first link, so true means that b still has its link to the MEF
    // relation after the load.
    EXPECT_TRUE(PourChaqueRelationMatiereMEFDuServiceCourant([] { return true; }));
    EXPECT_TRUE(VerifierServicesPrevisionnels(false, true));
    EXPECT_TRUE(VerifierRelationsServicesPrevisionnels(false, true));
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

// Follows the parent flag, the parent number and the count of children through three separate
// scenes. The first two delete what they create, which the exact counts of the first scene rely
// on.
TEST_F(WinServicePrevisionnelTest, TheTreeOfParentsAndChildren)
{
    // Tells whether the service still has a forecast course. A service with children is expected
    // to have none of its own.
    const auto avecCours = [](uint32_t service) {
        const uint32_t cours = BitUtilisationServicePrevisionnel::CoursPrevisionnel;
        return cadre::UtilisationDe(TableServicePrevisionnel, service, cours);
    };
    // Deleting a parent deletes its children first.
    {
        const uint32_t p = Service(classe1, maths);
        Fils(p);
        Fils(p);
        ASSERT_EQ(NombreDeServicesPrevisionnels(), 3u);
        ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(p));
        EXPECT_EQ(NombreDeServicesPrevisionnels(), 0u);
        EXPECT_EQ(NombreRelationsServicesPrevisionnels(), 0u);
    }
    // Deleting the last child leaves the count 0 and gives the parent its forecast course again.
    {
        const uint32_t p = Service(classe1, maths, 3, 2);
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        // The parent starts with two groups and is expected to have one once it has children.
        s->NombreDeGroupes = 2;
        ASSERT_TRUE(XiModifier(s));
        const uint32_t f = Fils(p), h = Fils(p);
        ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(f));
        EXPECT_EQ(+Lu(p).NombreDeFils, 1);
        EXPECT_EQ(+Lu(p).NombreDeGroupes, 1);
        // One child is left, so the course has not come back yet; it returns with the deletion of
        // the second child.
        EXPECT_FALSE(avecCours(p));
        ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(h));
        EXPECT_EQ(+Lu(p).NombreDeFils, 0);
        EXPECT_TRUE(avecCours(p));
        ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(p));
        // Deleting the same number again answers false, as the service no longer exists.
        EXPECT_FALSE(SupprimerServicePrevisionnelDeNumero(p));
    }
    // A relation makes the first a parent of itself, even when it was a child; deleting it leaves the child a
    // parent of itself.
    {
        const uint32_t p = Service(classe1, maths);
        const uint32_t x = Fils(p);
        const uint32_t y = Service(classe1, anglais);
        // x is still a child of p at this point. Becoming the parent of y has to make it its own
        // parent, so that the tree keeps just two levels.
        ASSERT_TRUE(AjouterRelationServicesPrevisionnels(x, y));
        EXPECT_EQ(+Lu(x).EstPere, 1);
        EXPECT_EQ(+Lu(x).NumeroServicePere, x);
        EXPECT_EQ(+Lu(y).EstPere, 0);
        EXPECT_EQ(+Lu(y).NumeroServicePere, x);
        ASSERT_TRUE(ChercherPereDuServicePrevisionnel(y));
        EXPECT_EQ(NumeroServicePrevisionnelCourant(), x);
        // No relation number is given: the current relation goes, here the one joining x and y,
        // and y becomes its own parent again.
        ASSERT_TRUE(SupprimerRelationServicesPrevisionnels(true));
        EXPECT_EQ(+Lu(y).EstPere, 1);
        EXPECT_EQ(+Lu(y).NumeroServicePere, y);
        // An unknown child is refused.
        EXPECT_FALSE(AjouterRelationServicesPrevisionnels(x, 999));
    }
}

TEST_F(WinServicePrevisionnelTest, ChildWalksAndAChildOfTwoParents)
{
    const uint32_t p = Service(classe1, maths);
    const uint32_t a = Fils(p), b = Fils(p);
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, b));
    // The second child is switched off, so that the two walks below differ: both children when
    // nothing is skipped, only `a` when deactivated ones are.
    ServicePrevisionnelCourant()->Desactive = 1;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, p));
    for (bool sauter : {false, true}) {
        std::vector<uint32_t> vus;
        EXPECT_FALSE(PourChaqueFilsServicePrevisionnel(
            p, [&] { return vus.push_back(NumeroServicePrevisionnelCourant()), false; }, sauter));
        EXPECT_EQ(vus, (sauter ? std::vector<uint32_t>{a} : std::vector<uint32_t>{a, b}));
        // The walk moves the current service from child to child and must put p back at the end,
        // since callers go on working with it.
        EXPECT_EQ(NumeroServicePrevisionnelCourant(), p);
    }
    EXPECT_EQ(NombreFilsServicePrevisionnel(p), 2u);

    // A second parent for `a`: both relations fail the check; the repair deletes the relation under check.
    const uint32_t q = Service(classe1, anglais);
    // The relation is filled and added by hand, because the ordinary function would rearrange the
    // parents and never leave a child with two. The memset clears what the current relation held
    // before.
    TRelationServicesPrevisionnels* r = RelationServicesPrevisionnelsCourante();
    std::memset(r, 0, sizeof *r);
    r->Pere = q;
    r->Fils = a;
    ASSERT_TRUE(AjouterRelationServicesPrevisionnelsCourante());
    EXPECT_FALSE(VerifierRelationsServicesPrevisionnels(false, true));
    // One message for each of the two relations that name `a` as their child.
    EXPECT_EQ(messages.Nombre(), 2u);
    // rfind with position 0 can only match at the very start, so the result 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(messages.Textes()[0].rfind("Service fils avec plusieurs peres RelationServicesPrevisionnels : N°", 0), 0u)
        << messages.Textes()[0];
    messages.Effacer();
    // The answer is still false although repair is allowed, because the relation had to be
    // deleted. Of the relations p-a, p-b and q-a two remain, and the next check passes.
    EXPECT_FALSE(VerifierRelationsServicesPrevisionnels(true, true));
    EXPECT_EQ(NombreRelationsServicesPrevisionnels(), 2u);
    EXPECT_TRUE(VerifierRelationsServicesPrevisionnels(false, false));
    ASSERT_GE(messages.Nombre(), 2u);
    EXPECT_EQ(messages.Textes()[1].rfind("Correction impossible pour la RelationServicesPrevisionnels ", 0), 0u);
}

// Covers the limits of small functions: a kind of duration out of range gives 0, an unknown number
// counts as absent, and an empty list never calls its callback.
TEST_F(WinServicePrevisionnelTest, SmallAnswers)
{
    Service(classe1, maths, 3, 2, 1);
    EXPECT_DOUBLE_EQ(DureeServicePrevisionnelDeGenre(0), 3 * Heure);
    EXPECT_DOUBLE_EQ(DureeServicePrevisionnelDeGenre(1), 2 * Heure);
    EXPECT_DOUBLE_EQ(DureeServicePrevisionnelDeGenre(2), Heure);
    EXPECT_EQ(DureeServicePrevisionnelDeGenre(3), 0.0);
    EXPECT_DOUBLE_EQ(DureeTotaleServicePrevisionnel(), 6 * Heure);
    // Set to true beforehand, so that the false expected below must have been written by the call.
    bool seul = true;
    EXPECT_FALSE(ServicePrevisionnelDansAlignement(seul));
    EXPECT_FALSE(seul);
    EXPECT_FALSE(ServicePrevisionnelUtilise());
    EXPECT_FALSE(ServicePrevisionnelAbsentOuUtilise(NumeroServicePrevisionnelCourant()));
    EXPECT_TRUE(ServicePrevisionnelAbsentOuUtilise(999));
    TListeCardinaux vide{};
    InitialiserListeCardinaux(vide);
    bool appele = false;
    // Walking an empty list answers true without having called anything; the flag would have
    // changed otherwise.
    EXPECT_TRUE(PourChaqueServiceDeLaListe(vide, [&] { return appele = true; }));
    EXPECT_FALSE(appele);
    LibererListeCardinaux(vide);
    EXPECT_EQ(TracerServicePrevisionnel(999, 1, "x", 2), "  ServicePrevisionnel N°999 inconnu x");
    // The mask has four bits set and the text has four parts: the number, the parent flag, the
    // class duration and the mode of election.
    EXPECT_EQ(TracerServicePrevisionnelCourant(1u | 1u << 3 | 1u << 15 | 1u << 19),
              "ServicePrevisionnel : N°" + std::to_string(NumeroServicePrevisionnelCourant()) + "; EstPere = '" +
                  cadre::TexteVraiFaux(true) + "'; DureeClasse = " + TexteDureeClasse() +
                  "; ModaliteDElection = 'SansModalite';");
}

// Breaks a service in three ways and compares the answers: a lost weighting is put back to the
// default, a wrong count is recomputed, and a lost class ends in deletion.
TEST_F(WinServicePrevisionnelTest, TheChecksRepairOrDelete)
{
    const uint32_t s = Service(classe1, maths);
    ASSERT_TRUE(CreerPonderation(3, 7, false));
    const uint32_t p = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    ASSERT_TRUE(ModifierPonderationServicePrevisionnel(p));
    // Deleted without cascades, so the service keeps the number of a weighting that is gone; the
    // ordinary deletion would have given it the default one.
    Effacer(TablePonderation, p);
    // The default weighting is put back, yet this run answers false and leaves one message. Only
    // the next run, which finds nothing wrong, answers true.
    EXPECT_FALSE(VerifierServicesPrevisionnels(true, true));
    EXPECT_EQ(+Lu(s).Ponderation, PonderationParDefaut());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], "NumeroPonderation incorrect pour le servicePrevisionnel ServicePrevisionnel : N°" +
                                        std::to_string(s) + ";");
    messages.Effacer();
    EXPECT_TRUE(VerifierServicesPrevisionnels(true, true));

    // A count of children that the links do not give: repaired and passed.
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    ServicePrevisionnelCourant()->NombreDeFils = 5;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    EXPECT_TRUE(VerifierServicesPrevisionnels(true, false));
    EXPECT_EQ(+Lu(s).NombreDeFils, 0);

    // A class gone: reported twice and the service deleted.
    const uint32_t t = Service(classe2, maths);
    Effacer(TableClasse, classe2);
    // Without repair the service is reported but stays in the table.
    EXPECT_FALSE(VerifierServicesPrevisionnels(false, true));
    EXPECT_TRUE(ServicePrevisionnelExiste(t));
    // Emptied here, so that the list compared below holds only the two messages of the repairing
    // run, in their order.
    messages.Effacer();
    EXPECT_FALSE(VerifierServicesPrevisionnels(true, true));
    EXPECT_FALSE(ServicePrevisionnelExiste(t));
    const std::string ligne = "ServicePrevisionnel : N°" + std::to_string(t) + ";";
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"NumeroClasse incorrect pour le servicePrevisionnel " + ligne,
                                                           "Correction impossible pour le servicePrevisionnel " + ligne}));
}

// Gives a service references of its own and deletes what they name one after the other. Most fall
// back on a default record, the teacher falls back to 0, and the class and the subject take the
// service away with them.
TEST_F(WinServicePrevisionnelTest, DeletionsElsewhereReachTheServices)
{
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    const uint32_t lettres = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t ponderation = XiNumeroCourant(cadre::Handle(TablePonderation));
    ASSERT_TRUE(CreerModalite(0, "DEMI", "Demi-groupe"));
    const uint32_t modalite = XiNumeroCourant(cadre::Handle(TableModalite));
    const uint32_t s = Service(classe1, maths);
    ASSERT_TRUE(ModifierDisciplineServicePrevisionnel(lettres));
    ASSERT_TRUE(ModifierProfesseurServicePrevisionnel(prof1));
    ASSERT_TRUE(ModifierPonderationServicePrevisionnel(ponderation));
    ASSERT_TRUE(ModifierModaliteServicePrevisionnel(modalite));
    EXPECT_FALSE(ModifierProfesseurServicePrevisionnel(999));
    // The second service and its child belong to another class and another subject, so deleting
    // that class removes two services and one relation and leaves the first service alone.
    const uint32_t autre = Service(classe2, anglais);
    Fils(autre);

    ASSERT_TRUE(SupprimerDisciplineDeNumero(lettres));
    EXPECT_EQ(+Lu(s).Discipline, DisciplineSansNom());
    // This deletion works on the current record, so the weighting is searched for first; the
    // modality, the teacher, the class and the subject below go the same way.
    ASSERT_TRUE(cadre::Chercher(TablePonderation, ponderation));
    ASSERT_TRUE(SupprimerPonderation(true));
    EXPECT_EQ(+Lu(s).Ponderation, PonderationParDefaut());
    ASSERT_TRUE(cadre::Chercher(TableModalite, modalite));
    ASSERT_TRUE(SupprimerModalite(true));
    EXPECT_EQ(+Lu(s).Modalite, ModaliteParDefaut());
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(+Lu(s).Professeur, 0u);
    EXPECT_TRUE(ServicePrevisionnelExiste(s));

    // The class and the subject take their services, children included.
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe2));
    ASSERT_TRUE(SupprimerClasseCourante(false, true));
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 1u);
    EXPECT_EQ(NombreRelationsServicesPrevisionnels(), 0u);
    ASSERT_TRUE(cadre::Chercher(TableMatiere, maths));
    ASSERT_TRUE(SupprimerMatiereCourante(true));
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 0u);
}

// Links one service to the relations of two MEFs while its class follows a single one, then runs
// the two checks concerned: one deletes the foreign link, the other replaces it.
TEST_F(WinServicePrevisionnelTest, TheLinksToAMEFTheClassNoLongerFollows)
{
    ASSERT_TRUE(CreerMEF("MEF1", "1", "", "MEF1", true));
    const uint32_t mef1 = MEFCourant();
    ASSERT_TRUE(CreerMEF("MEF2", "2", "", "MEF2", true));
    const uint32_t mef2 = MEFCourant();
    ASSERT_TRUE(CreerRelationMatiereMEF(0, maths, mef1));
    const uint32_t r1 = RelationMatiereMEFCourante();
    // The duration goes to the relation just created, which is why each one is set before the next
    // relation is made.
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(3 * Heure));
    ASSERT_TRUE(CreerRelationMatiereMEF(0, maths, mef2));
    const uint32_t r2 = RelationMatiereMEFCourante();
    ASSERT_TRUE(ModifierDureeClasseEtablissementRelationCourante(3 * Heure));
    const uint32_t s = Service(classe1, maths);
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(s, r1));
    ASSERT_TRUE(AjouterLienServiceMatiereMEF(s, r2));
    // The class follows MEF1 only.
    ASSERT_TRUE(AjouterRelationClasseMEF(classe1, mef1));
    // Without the repair flag the link is reported, not deleted.
    EXPECT_FALSE(VerifierRelationsServiceMatiereMEF(false, true));
    EXPECT_TRUE(ChercherLienServiceMatiereMEF(s, r2));
    EXPECT_EQ(messages.Nombre(), 1u);
    // The link to r2 goes and the one to r1 stays. The run still answers false because it found
    // something; the check after it passes.
    EXPECT_FALSE(VerifierRelationsServiceMatiereMEF(true, false));
    EXPECT_FALSE(ChercherLienServiceMatiereMEF(s, r2));
    EXPECT_TRUE(ChercherLienServiceMatiereMEF(s, r1));
    EXPECT_TRUE(VerifierRelationsServiceMatiereMEF(false, false));

    // The service's own MEF check, run by the conversion of old bases: a link to a relation of another MEF
    // is replaced by the one of the class's MEF.
    ASSERT_TRUE(ChercherLienServiceMatiereMEF(s, r1));
    // The search above made the link to r1 current, and it is now pointed at r2. The service is
    // left with a single link, to the wrong MEF.
    ASSERT_TRUE(ModifierRelationLienServiceMatiereMEF(r2));
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, s));
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsMatiereMEFDesServices(true, false));
    // The second argument was false, so the replacement is made without a message.
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_TRUE(ChercherLienServiceMatiereMEF(s, r1));
    EXPECT_FALSE(ChercherLienServiceMatiereMEF(s, r2));
    EXPECT_TRUE(VerifierRelationsMatiereMEFDesServices(false, true));
    EXPECT_TRUE(EtapeConversionInstallee(EtapeConversion::ServicesPrevisionnels));

    // Deleting the service takes its links.
    ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(s));
    EXPECT_EQ(NombreLiensServiceMatiereMEF(), 0u);
}

// Loads an image of this base into a second slot, removes some records here and copies the two
// tables back. It shows that an equal service is matched, a missing child is added, and services
// whose class has no counterpart stay behind.
TEST_F(WinServicePrevisionnelTest, TheCopyIntoAnotherBaseMatchesEqualServicesAndLeavesOrphans)
{
    const uint32_t p = Service(classe1, maths);
    const uint32_t f = Fils(p);
    const uint32_t orphelinPere = Service(classe2, anglais);
    Fils(orphelinPere);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        // The guard makes the second slot current for this block only; after the brace the calls
        // work on the first base again.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    // Ours holds the parent already, but not its child; the second class does not come across.
    ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(orphelinPere));
    ASSERT_TRUE(SupprimerServicePrevisionnelDeNumero(f));
    ASSERT_TRUE(cadre::Chercher(TableServicePrevisionnel, p));
    ServicePrevisionnelCourant()->NombreDeFils = 0;
    ASSERT_TRUE(XiModifier(ServicePrevisionnelCourant()));
    DetruireTranslations();
    InitialiserTranslations();
    // Both bases come from the same records, so each number translates to itself. 300 is more than
    // enough for the few records here.
    for (const char* table : {"DISCIPLINE", "PROFESSEUR", "MATIERE", "PONDERATION", "MODALITE"})
        for (uint32_t n = 1; n <= 300; ++n)
            AjouterTranslation(ContexteTable(table), n, n);
    // Only the first class gets a translation. The services of the second one therefore have no
    // class to go to, which is what leaves them behind.
    AjouterTranslation(ContexteTable("CLASSE"), classe1, classe1);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    // The services go first, because copying a relation needs the translations of both its ends,
    // and those are made while the services are copied.
    for (const cadre::Table* t : {&TableServicePrevisionnel, &TableRelationServicesPrevisionnels}) {
        TNetXi& source = *BasesOuvertes()[Source]->ChercherTable(t->nom);
        EXPECT_TRUE(source.SurTransfert(source, *BaseCourante()->ChercherTable(t->nom), transfert));
    }
    // The parent is matched with the one already here and only the child is added: two services
    // and one relation, not three services.
    EXPECT_EQ(NombreDeServicesPrevisionnels(), 2u);
    EXPECT_EQ(NombreRelationsServicesPrevisionnels(), 1u);
    {
        BaseCouranteGuard base(Source);
        EXPECT_EQ(NombreRelationsServicesPrevisionnels(), 2u);
    }
    // The translation is written over its argument, so copies are passed and the original numbers
    // stay available for the comparisons.
    uint32_t pereCopie = p, filsCopie = f, orphelin = orphelinPere;
    ASSERT_TRUE(AppliquerTranslation(pereCopie, ContexteTable("SERVICEPREVISIONNEL")));
    ASSERT_TRUE(AppliquerTranslation(filsCopie, ContexteTable("SERVICEPREVISIONNEL")));
    EXPECT_FALSE(AppliquerTranslation(orphelin, ContexteTable("SERVICEPREVISIONNEL")));
    EXPECT_EQ(pereCopie, p);
    EXPECT_EQ(+Lu(p).NombreDeFils, 1);
    EXPECT_EQ(+Lu(filsCopie).EstPere, 0);
    EXPECT_EQ(+Lu(filsCopie).NumeroServicePere, p);
    EXPECT_EQ(NombreFilsServicePrevisionnel(p), 1u);
    LibererOptionsFusion(donnees.Options);
    // The second slot is given back, so that its base does not stay open after this test.
    vok::test::LibererEmplacementBase(Source);
}

// Reads a teacher's services through the hooks used by the selection lists, which receive
// durations in whole minutes.
TEST_F(WinServicePrevisionnelTest, TheSelectionListSumsATeachersServices)
{
    Service(classe1, maths, 3, 1);
    ASSERT_TRUE(ModifierProfesseurServicePrevisionnel(prof1));
    Service(classe2, maths, 2);
    ASSERT_TRUE(ModifierProfesseurServicePrevisionnel(prof1));
    // A service that is switched off is still listed, but marked as not counting.
    ASSERT_TRUE(ModifierDesactiveServicePrevisionnel(true));
    Service(classe2, anglais, 5);
    const CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    // The hooks are checked before use, since calling one that is not installed would end the test
    // run instead of failing the test.
    ASSERT_TRUE(k.ParcourirServicesProfesseur && k.ParcourirServicesLies && k.ServiceDuProfesseur);
    std::vector<std::pair<bool, uint32_t>> vus;
    k.ParcourirServicesProfesseur(prof1, [&](uint32_t, bool compte, uint32_t minutes) { vus.emplace_back(compte, minutes); });
    // 3 + 1 hours make 240 minutes and 2 hours make 120. The third service has no teacher and is
    // not listed.
    EXPECT_EQ(vus, (std::vector<std::pair<bool, uint32_t>>{{true, 240}, {false, 120}}));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    const double quotite = static_cast<TProfesseur*>(cadre::Handle(TableProfesseur))->QuotiteService;
    // The teacher's quota is a fraction of a day as well, so multiplying by 1440 and rounding
    // gives minutes.
    EXPECT_EQ(k.ServiceDuProfesseur(prof1), uint32_t(std::lround(quotite * 1440)));
}

} // namespace test_services_previsionnels
