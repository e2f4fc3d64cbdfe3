/*
 * Checks the course table: the stored record byte by byte, what older versions read from it,
 * unknown references, places, setters, families, deletion steps and labels. The tests mostly work
 * on the current record: cadre::Chercher brings a course into it, Courant() reaches its fields,
 * and a change goes to the table once XiModifier is called. A course has a record number in memory
 * and an Ident in stored bytes, and the tests convert between the two.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Alternances.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace test_table_cours {

// Copies its argument so that a gtest macro, which takes operands by reference, binds to a
// temporary and not to the record field. The unary plus on byte fields does the same and also
// promotes a uint8_t to int, so a failure prints a number and not a character.
template <class T>
T V(T v)
{
    return v;
}

// Tests here start with no course in the table, which is why they can expect exact Idents and
// counts.
class TableCoursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 26;
    TableCoursTest() : TablesDeTest(Slot, {&TableCours}) {}

    static TCours* Courant() { return TableCoursCourante(); }

    // A teaching course with the default references; answers its record number.
    static uint32_t Nouveau(uint8_t statut = StatutCours::Enseignement)
    {
        // CreerCours leaves the new course current, and its number is read from there. EXPECT_TRUE
        // is used because the ASSERT macros return without a value, which a function answering a
        // number cannot do.
        EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), PonderationDuCours()));
        return CoursCourant();
    }
    static uint32_t PonderationDuCours()
    {
        TCours c{};
        InitialiserCours(c);
        return c.Ponderation;
    }

    // The stored record of a course whose references are the base's defaults.
    static std::vector<uint8_t> Fichier(uint32_t ident, uint8_t statut, uint32_t taille = 104)
    {
        TCours c{};
        InitialiserCours(c);
        std::vector<uint8_t> f(104, 0);
        c.Ident = ident;
        c.StatutCours = statut;
        EcrireArticleCours(c, f.data());
        f.resize(taille);
        return f;
    }
};

TEST_F(TableCoursTest, TheCurrentLayoutIsWrittenFieldByField)
{
    const uint32_t n = Nouveau();
    TCours& c = *Courant();
    ASSERT_EQ(XiNumeroCourant(&c), n);
    c.ChoixSemaine = 3;
    c.DomaineCours = TypeDomaineHebdomadaire::DeA(2, 3);
    c.DomainePotentiel = TypeDomaineHebdomadaire::DeA(1, 52);
    c.Place = 17;
    c.Duree = 2;
    c.EnGroupe = 1;
    c.EstAlterne = 1;
    c.Etat = EtatCours::Pose;
    c.Periode = PeriodeCours::SemaineQ;
    c.RaisonEchec = 9;
    c.ModeRepartition = 4;
    c.ModeRepartitionReel = 6;
    c.Parente = ParenteCours::Pere;
    c.IdentifiantCours = 77;
    c.ModaliteDElection = 5;
    c.AvecInterClasse = 1;
    c.InfosCours = 0x0102;
    c.DerniereModif = 45000.5;
    c.Fractionnable = 1;
    c.CoursFilsVolatiles = 1;
    c.StatutExportationSolvane = 2;
    c.CoEnseignement = 1;
    c.PersonnaliseForce = 1;
    c.Impression = 5;
    c.TypeImpressionSeances = 3;
    c.NonUrgence = 99; // working fields are not stored
    std::vector<uint8_t> o(104, 0);
    EcrireArticleCours(c, o.data());

    std::vector<uint8_t> a(104, 0);
    octets::PutU32(&a[0], IdentCours(n));
    a[4] = 0;
    a[5] = 3;
    a[6] = 0x0C; // weeks 2 and 3
    // Week s is bit s % 8 of byte s / 8, counted from the start of the domain. Week 1 is bit 1 of
    // byte 13, week 52 is bit 4 of byte 19, and bit 0 of byte 13 stays clear.
    for (int s = 1; s <= 52; ++s)
        a[13 + s / 8] |= uint8_t(1u << (s % 8));
    octets::PutU32(&a[20], 17);
    octets::PutU32(&a[24], 2);
    a[32] = 1, a[33] = 1, a[34] = 3, a[35] = 3, a[36] = 9, a[37] = 4, a[38] = 6, a[39] = 1;
    octets::PutU32(&a[40], 77);
    a[44] = 5, a[45] = 1, a[46] = 2, a[47] = 1;
    octets::PutDouble(&a[48], 45000.5);
    a[56] = 1;
    // References are stored as Idents, not as the record numbers held in memory. The weighting and
    // the modality are converted through the external hooks of the course table.
    octets::PutU32(&a[60], cadre::IdentDe(TableMatiere, MatiereSansNom()));
    octets::PutU32(&a[64], cadre::IdentDe(TableDiscipline, DisciplineSansNom()));
    octets::PutU32(&a[72], CrochetsExternesDeLaTableCours().IdentPonderation(c.Ponderation));
    octets::PutU32(&a[76], IdentDAlternance(c.Alternance));
    octets::PutU32(&a[80], CrochetsExternesDeLaTableCours().IdentModalite(c.Modalite));
    a[88] = 1;
    a[96] = 2, a[97] = 1, a[98] = 1, a[99] = 5, a[100] = 3;
    // Both sides use the same conversions, so a reference that resolved to 0 would compare equal
    // and go unnoticed; these checks make sure that the four Idents are real.
    EXPECT_NE(octets::GetU32(&a[60]), 0u);
    EXPECT_NE(octets::GetU32(&a[72]), 0u);
    EXPECT_NE(octets::GetU32(&a[76]), 0u);
    EXPECT_NE(octets::GetU32(&a[80]), 0u);
    EXPECT_EQ(o, a);
}

// The same 104 bytes, written in the current layout, are read under seven versions. A field that a
// version does not know must not be taken from the bytes lying at its place.
TEST_F(TableCoursTest, EachVersionReadsItsOwnBytes)
{
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        uint8_t exportation, coEnseignement, personnalise, modeReel, impression, typeImpression;
    };
    auto version = [](uint32_t a, uint32_t b, uint32_t c) {
        TypeVersion v = EnteteBaseCourante();
        v.Majeure = a;
        v.Mineure = b;
        v.Revision = c;
        v.Construction = 0;
        return v;
    };
    // The stored bytes: 96 = 1, 97 = 1, 98 = 1, mode applied (38) = 3, 99 = 7, 100 = 2; a father.
    const Cas cas[] = {
        {version(10, 0, 0), 96, 0, 0, 0, 5, 0, 0},  {version(11, 0, 0), 104, 1, 0, 0, 5, 0, 0},
        {version(12, 0, 0), 104, 1, 1, 0, 5, 0, 0}, {version(12, 0, 6), 104, 1, 1, 1, 5, 0, 0},
        {version(13, 0, 0), 104, 1, 1, 1, 3, 0, 0}, {version(13, 0, 3), 104, 1, 1, 1, 3, 1, 2},
        {version(13, 0, 4), 104, 1, 1, 1, 3, 7, 2},
    };
    // Byte 38 holds 3, yet before 13 this father gets 5 for the applied mode. Byte 99 holds 7,
    // which 13.0.3 reads as 1 and 13.0.4 as 7. With the 96-byte layout of version 10, bytes 96 to
    // 100 are present in the buffer but must leave no trace.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.version.Majeure) + "." + std::to_string(c.version.Revision));
        std::vector<uint8_t> f = Fichier(40, StatutCours::Enseignement);
        f[39] = ParenteCours::Pere;
        f[38] = 3;
        f[96] = 1, f[97] = 1, f[98] = 1, f[99] = 7, f[100] = 2;
        f[6] = 0xFF; // week 0 is no week of a course
        const cadre::Disposition& l = DispositionCoursPourVersion(c.version);
        EXPECT_EQ(l.taille, c.taille);
        TCours lu{};
        ASSERT_TRUE(LireArticleCours(l, f.data(), lu, 0x400));
        EXPECT_EQ(V(lu.Ident), 40u);
        EXPECT_EQ(V(lu.Position), 0x400u);
        EXPECT_EQ(+lu.StatutExportationSolvane, c.exportation);
        EXPECT_EQ(+lu.CoEnseignement, c.coEnseignement);
        EXPECT_EQ(+lu.PersonnaliseForce, c.personnalise);
        EXPECT_EQ(+lu.ModeRepartitionReel, c.modeReel);
        EXPECT_EQ(+lu.Impression, c.impression);
        EXPECT_EQ(+lu.TypeImpressionSeances, c.typeImpression);
        EXPECT_EQ(TypeDomaineHebdomadaire(lu.DomaineCours), TypeDomaineHebdomadaire::DeA(1, 7));
        EXPECT_EQ(V(lu.Matiere), MatiereSansNom());
    }
}

// Each row replaces one stored Ident with 0xABCDEF, which no table holds. A teaching course is
// then dropped as a whole, while a class council survives with no subject.
TEST_F(TableCoursTest, UnknownReferencesDropTheRecordOrLeaveNone)
{
    const cadre::Disposition& l = DispositionCoursPourVersion(EnteteBaseCourante());
    const uint32_t avant = DernierIdentCours();
    struct Cas {
        const char* quoi;
        uint8_t statut;
        uint32_t position;
        bool garde;
    };
    const Cas cas[] = {
        {"matière d'un cours", StatutCours::Enseignement, 60, false},
        {"discipline", StatutCours::Enseignement, 64, false},
        {"site", StatutCours::Enseignement, 68, false},
        {"pondération", StatutCours::Enseignement, 72, false},
        {"alternance", StatutCours::Enseignement, 76, false},
        {"modalité", StatutCours::Enseignement, 80, false},
        {"calendrier", StatutCours::Enseignement, 84, false},
        {"libellé", StatutCours::Enseignement, 28, false},
        {"matière d'un conseil", StatutCours::ConseilDeClasse, 60, true},
    };
    // The kept row has to stay last: avant is taken once before the loop, and if reading Ident 900
    // raised the counter, a dropped row coming after it would fail its comparison.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<uint8_t> f = Fichier(900, c.statut);
        octets::PutU32(&f[c.position], 0xABCDEF);
        TCours lu{};
        EXPECT_EQ(LireArticleCours(l, f.data(), lu, 0), c.garde);
        if (c.garde)
            EXPECT_EQ(V(lu.Matiere), 0u);
        else
            EXPECT_EQ(DernierIdentCours(), avant); // no counter raised by a dropped record
    }
}

TEST_F(TableCoursTest, SavedAndReadAgainWithoutTemporaryCoursesAndFathersOfThemselves)
{
    const uint32_t simple = Nouveau();
    const uint32_t pere = Nouveau();
    ASSERT_TRUE(cadre::Chercher(TableCours, pere));
    Courant()->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(Courant()));
    // A temporary course.
    TCours& t = *Courant();
    InitialiserCours(t);
    // This Ident marks the record as temporary. It counts among the 58 courses in the table (2 + 1
    // + 55) but is left out of the image, and after the reload the counter stands at 57, the
    // highest of the ordinary Idents.
    t.Ident = 0xFFFFFFF0u;
    ASSERT_TRUE(XiAjouter(Courant()));
    for (uint32_t i = 0; i < 55; ++i)
        Nouveau();
    ASSERT_EQ(NombreCours(), 58u);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);

    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreCours(), 57u);
    EXPECT_EQ(DernierIdentCours(), 57u);
    // A course without a family has itself as CoursPere, just like a father. Ident 2 must be
    // looked up last, because the check of Parente after the loop reads the course that is still
    // current.
    for (uint32_t ident : {IdentCours(simple), 2u}) {
        ASSERT_TRUE(ChercherCoursDIdent(ident));
        EXPECT_EQ(V(Courant()->CoursPere), CoursCourant());
    }
    EXPECT_EQ(+Courant()->Parente, ParenteCours::Pere);
    ASSERT_TRUE(Nouveau());
    EXPECT_EQ(V(Courant()->Ident), 58u);
}

TEST_F(TableCoursTest, PlacesAndWeekKindsOfCourses)
{
    EXPECT_EQ(PlaceCours(12345), NONPLACE());
    EXPECT_EQ(PeriodeCoursDe(12345), PeriodeCours::SemaineAB);
    const uint32_t places = uint32_t(InfosBase().NombrePlacesParSemaine);
    ASSERT_GT(places, 0u);
    const uint32_t normal = Nouveau();
    const uint32_t remplacement = Nouveau(StatutCours::Remplacement);
    for (uint32_t n : {normal, remplacement}) {
        ASSERT_TRUE(cadre::Chercher(TableCours, n));
        // This place lies past the end of the week. PlaceCours brings an ordinary course back to
        // the number of places in the week, but gives a replacement its stored place unchanged.
        Courant()->Place = places + 40;
        ASSERT_TRUE(XiModifier(Courant()));
    }
    EXPECT_EQ(PlaceCours(normal), places);
    EXPECT_EQ(PlaceCours(remplacement), places + 40);
}

// A course read in place, its father too, gives the place the course gives when current; the current
// record, changed and not written back, is left alone.
TEST_F(TableCoursTest, ThePlaceOfACourseReadInPlaceIsItsPlaceWhenCurrent)
{
    const uint32_t places = uint32_t(InfosBase().NombrePlacesParSemaine);
    ASSERT_GT(places, 0u);
    struct Cas {
        const char* nom;
        uint8_t statut, parente;
        uint32_t place;
        int32_t pere; // -1: none, 0: number 0, 1: a placed father, 2: a son as father, 3: a number of no course
        uint32_t attendue;
    };
    // A son's place is counted from its father's: 10 + 2 = 12. The addition happens only when
    // CoursPere names a course that is itself a father, so number 0, a son and an absent course
    // leave 2. The bound of the week applies to the sum: places + 10 comes back to places.
    const std::vector<Cas> cas = {
        {"simple", StatutCours::Enseignement, ParenteCours::Simple, 7, -1, 7},
        {"fils", StatutCours::Enseignement, ParenteCours::Fils, 2, 1, 12},
        {"fils sans pere", StatutCours::Enseignement, ParenteCours::Fils, 2, 0, 2},
        {"fils d'un fils", StatutCours::Enseignement, ParenteCours::Fils, 2, 2, 2},
        {"pere absent", StatutCours::Enseignement, ParenteCours::Fils, 2, 3, 2},
        {"au-dela de la semaine", StatutCours::Enseignement, ParenteCours::Simple, places + 40, -1, places},
        {"fils au-dela", StatutCours::Enseignement, ParenteCours::Fils, places, 1, places},
        {"remplacement au-dela", StatutCours::Remplacement, ParenteCours::Simple, places + 40, -1, places + 40},
    };
    const uint32_t pere = Nouveau();
    const uint32_t fils = Nouveau();
    ASSERT_TRUE(cadre::Chercher(TableCours, pere));
    Courant()->Parente = ParenteCours::Pere;
    Courant()->Place = 10;
    ASSERT_TRUE(XiModifier(Courant()));
    ASSERT_TRUE(cadre::Chercher(TableCours, fils));
    Courant()->Parente = ParenteCours::Fils;
    Courant()->CoursPere = pere;
    Courant()->Place = 3;
    ASSERT_TRUE(XiModifier(Courant()));
    const uint32_t autre = Nouveau();
    for (const Cas& k : cas) {
        const uint32_t n = Nouveau(k.statut);
        ASSERT_TRUE(cadre::Chercher(TableCours, n));
        Courant()->Parente = k.parente;
        Courant()->Place = k.place;
        // The pere column serves as an index into the four possible numbers, and -1 gives 0. The
        // lookup is done here because pere and fils get their numbers only after the rows have
        // been built.
        Courant()->CoursPere = k.pere < 0 ? 0 : std::vector<uint32_t>{0, pere, fils, 999999}[size_t(k.pere)];
        ASSERT_TRUE(XiModifier(Courant()));
        EXPECT_EQ(PlaceCoursCourant(), k.attendue) << k.nom;
        ASSERT_TRUE(cadre::Chercher(TableCours, autre));
        Courant()->Place = 33; // not written back
        const XiArticleEnPlace<TCours> lu(Courant(), n);
        ASSERT_TRUE(lu) << k.nom;
        EXPECT_EQ(PlaceDeCoursEnPlace(*lu.operator->()), k.attendue) << k.nom;
        EXPECT_EQ(CoursCourant(), autre) << k.nom;
        EXPECT_EQ(V(Courant()->Place), 33u) << k.nom;
    }
}

TEST_F(TableCoursTest, SettersCheckTheirReferencesUnderTheirTreatment)
{
    const uint32_t n = Nouveau();
    ASSERT_TRUE(cadre::Chercher(TableCours, n));
    // Depth of the treatment stack before the setters run. A setter must leave it as it found it,
    // whether it refuses or succeeds, so the depth is compared again at the end.
    const uint32_t pile = PileDesTraitements().Nombre();
    const uint32_t matiere = Courant()->Matiere;
    EXPECT_FALSE(FixerMatiereCoursCourant(9999));
    EXPECT_FALSE(FixerDisciplineCoursCourant(9999));
    EXPECT_FALSE(FixerSiteCoursCourant(9999));
    EXPECT_FALSE(FixerLibelleCoursCourant(9999));
    EXPECT_FALSE(FixerAlternanceCoursCourant(9999));
    EXPECT_FALSE(FixerPonderationCoursCourant(9999, TypeDomaineHebdomadaire::DeA(1, 52)));
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
    ASSERT_TRUE(cadre::Chercher(TableCours, n));
    EXPECT_EQ(V(Courant()->Matiere), matiere);
    EXPECT_FALSE(FixerTypeImpressionSeancesCoursCourant(1)); // a simple course
    EXPECT_TRUE(FixerTypeImpressionSeancesCoursCourant(0));
    EXPECT_TRUE(FixerLibelleCoursCourant(LibelleCoursDIdent(1)));
    EXPECT_EQ(V(Courant()->LibelleCours), LibelleCoursDIdent(1));
    EXPECT_TRUE(FixerPonderationCoursCourant(Courant()->Ponderation, TypeDomaineHebdomadaire::DeA(1, 52)));

    // A list setter goes through the list: the refused courses stay in it.
    const uint32_t autre = Nouveau();
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    AjouterEnFinDeListe(n, liste);
    AjouterEnFinDeListe(99999, liste);
    AjouterEnFinDeListe(autre, liste);
    // Courses that accept the mode leave the list: of n, 99999 and autre only 99999 remains. The
    // answer is true although one course was refused, so a caller must look at the list to learn
    // of refusals.
    EXPECT_TRUE(FixerModeRepartitionListe(liste, 2));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(ModeRepartitionCours(n), 2);
    EXPECT_EQ(ModeRepartitionCours(autre), 2);
    LibererListeCardinaux(liste);
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
}

TEST_F(TableCoursTest, TheCalendarOfASonIsTheFamilys)
{
    const uint32_t pere = Nouveau();
    const uint32_t fils1 = Nouveau();
    const uint32_t fils2 = Nouveau();
    const uint32_t conseil = Nouveau(StatutCours::ConseilDeClasse);
    // Writes the family fields straight into the record, without the setters and their checks. An
    // ASSERT that fails in here leaves the lambda only, and the test goes on.
    auto poser = [](uint32_t n, uint8_t parente, uint32_t pereDe) {
        ASSERT_TRUE(cadre::Chercher(TableCours, n));
        Courant()->Parente = parente;
        Courant()->CoursPere = pereDe;
        Courant()->Calendrier = 4;
        ASSERT_TRUE(XiModifier(Courant()));
    };
    poser(pere, ParenteCours::Pere, pere);
    poser(fils1, ParenteCours::Fils, pere);
    poser(fils2, ParenteCours::Fils, pere);
    ASSERT_TRUE(cadre::Chercher(TableCours, fils1));
    // The change is asked of one son and reaches the father and the other son, while fils1 stays
    // current. Calendar 4 was put in all three beforehand, so a course passed over would still
    // show 4.
    EXPECT_TRUE(FixerCalendrierCoursCourant(0));
    EXPECT_EQ(CoursCourant(), fils1);
    for (uint32_t n : {pere, fils1, fils2})
        EXPECT_EQ(CalendrierCours(n), 0u) << n;
    EXPECT_FALSE(FixerCalendrierCours(conseil, 0));
    EXPECT_FALSE(FixerCalendrierCours(pere, 9999));

    // A son turned simple takes its place in the week.
    ASSERT_TRUE(cadre::Chercher(TableCours, pere));
    Courant()->Place = 10;
    ASSERT_TRUE(XiModifier(Courant()));
    ASSERT_TRUE(cadre::Chercher(TableCours, fils2));
    Courant()->Place = 2;
    ASSERT_TRUE(XiModifier(Courant()));
    EXPECT_EQ(PlaceCoursCourant(), 12u);
    // fils2 is still current here. Its place relative to the father, 2, is replaced by its place
    // in the week, 12, and it becomes its own CoursPere; otherwise it would fall to place 2 once
    // the father no longer counts.
    EXPECT_TRUE(FilsEnCoursSimple());
    EXPECT_EQ(V(Courant()->Place), 12u);
    EXPECT_EQ(V(Courant()->CoursPere), fils2);
    EXPECT_TRUE(PereSansFilsEnCoursSimpleDeCours(pere)); // a son is left
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Pere);
    EXPECT_TRUE(FilsEnCoursSimpleDeCours(fils1));
    ASSERT_TRUE(cadre::Chercher(TableCours, pere));
    Courant()->ModeRepartitionReel = 5;
    ASSERT_TRUE(XiModifier(Courant()));
    EXPECT_TRUE(PereSansFilsEnCoursSimpleDeCours(pere));
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Simple);
    ASSERT_TRUE(cadre::Chercher(TableCours, pere));
    EXPECT_EQ(Courant()->ModeRepartitionReel, 0) << "a simple course has no distribution of sons";
}

TEST_F(TableCoursTest, DeletionStepsRunInTheirRankOrder)
{
    const uint32_t n = Nouveau();
    std::vector<int32_t> ordre;
    // The steps are registered in another order than the one expected below, so the recorded order
    // has to come from the ranks and not from the registration.
    for (int32_t rang : {RangSuppressionCours::Fils, RangSuppressionCours::RelationsRessources,
                         RangSuppressionCours::Annulations, RangSuppressionCours::SallesMultiples,
                         RangSuppressionCours::PrioritesSalles})
        cadre::InscrireEtapeSuppression(TableCours, rang, [&ordre, rang, n](uint32_t cours) {
            EXPECT_EQ(cours, n);
            ordre.push_back(rang);
        });
    EXPECT_TRUE(SupprimerCours(n));
    EXPECT_EQ(ordre, (std::vector<int32_t>{RangSuppressionCours::SallesMultiples,
                                           RangSuppressionCours::RelationsRessources,
                                           RangSuppressionCours::Annulations, RangSuppressionCours::Fils,
                                           RangSuppressionCours::PrioritesSalles}));
    EXPECT_EQ(NombreCours(), 0u);
}

TEST_F(TableCoursTest, LabelsOfCourses)
{
    EXPECT_EQ(NombreLibellesCours(), 3u);
    ASSERT_TRUE(ChercherLibelleCoursDIdent(1));
    EXPECT_TRUE(EstLibelleCoursParDefaut());
    EXPECT_FALSE(ModifierLibelleCoursCourant("Autre"));
    EXPECT_FALSE(SupprimerLibelleCoursCourant(false));
    EXPECT_EQ(NombreLibellesCours(), 3u);

    ASSERT_TRUE(AjouterLibelleCours("Vingt-cinq caractères ici"));
    EXPECT_EQ(TexteLibelleCourant(), "Vingt-cinq caractère");
    ASSERT_TRUE(AjouterLibelleCours("Cours"));
    // Case does not distinguish labels, so COURS duplicates Cours and is refused. Cours has Ident
    // 5, after the three defaults and the shortened label.
    EXPECT_FALSE(AjouterLibelleCours("COURS"));
    ASSERT_TRUE(ChercherLibelleCoursDeTexte("cours"));
    const uint32_t libelle = LibelleCoursDIdent(5);
    EXPECT_EQ(TexteLibelleCours(libelle), "Cours");
    std::vector<uint32_t> cours;
    for (int i = 0; i < 3; ++i) {
        cours.push_back(Nouveau());
        ASSERT_TRUE(FixerLibelleCoursCourant(libelle));
    }
    ASSERT_TRUE(ChercherLibelleCoursDIdent(5));
    // The label is used by three courses and is reported so, yet the deletion succeeds: each
    // course gets 0 as its label, so none keeps a number that names nothing.
    EXPECT_TRUE(LibelleCoursNonSupprimable());
    EXPECT_TRUE(SupprimerLibelleCoursCourant(false));
    for (uint32_t n : cours) {
        ASSERT_TRUE(cadre::Chercher(TableCours, n));
        EXPECT_EQ(V(Courant()->LibelleCours), 0u);
    }
    EXPECT_FALSE(LibelleCoursExiste(libelle));
}

TEST_F(TableCoursTest, LabelsOfOldBasesAreNumberedAndTranslatedByTheirRank)
{
    // An old base is read into empty tables: its defaults come after.
    EnteteBaseCourante().Majeure = 9;
    RecreerToutesLesTables();
    ASSERT_EQ(NombreLibellesCours(), 0u);
    // Before 10, 21 bytes: the label alone (length byte and 20 characters).
    std::vector<uint8_t> flux(42, 0);
    flux[0] = 5;
    std::memcpy(&flux[1], "Cours", 5);
    flux[21] = 2;
    std::memcpy(&flux[22], "TD", 2);
    // With false the records are passed over: the stream still moves by 42 bytes, so that whatever
    // follows would be read from the right position, but no label is added.
    TFluxAncienFormat passe(flux);
    LireLibellesCours(passe, 2, false);
    EXPECT_EQ(passe.Reste(), 0u);
    EXPECT_EQ(NombreLibellesCours(), 0u);
    TFluxAncienFormat lecture(flux);
    LireLibellesCours(lecture, 2, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreLibellesCours(), 2u);
    const char* textes[] = {"Cours", "TD"};
    // These records carry no Ident, so the rank becomes the Ident. AppliquerTranslation replaces
    // the rank in its argument with the record number, which is how a reference stored as a rank
    // finds its label.
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        uint32_t libelle = rang;
        ASSERT_TRUE(AppliquerTranslation(libelle, ContexteTable("LIBELLECOURS")));
        EXPECT_EQ(IdentLibelleCours(libelle), rang);
        EXPECT_EQ(TexteLibelleCours(libelle), textes[rang - 1]);
    }

    // From 10 on, 28 bytes: the Ident, then the label at 4.
    EnteteBaseCourante().Majeure = 10;
    RecreerToutesLesTables();
    std::vector<uint8_t> recent(28, 0);
    // Here the stored Ident is kept: the only record has rank 1 and is found under 7.
    octets::PutU32(&recent[0], 7);
    recent[4] = 2;
    std::memcpy(&recent[5], "TP", 2);
    TFluxAncienFormat lu(recent);
    LireLibellesCours(lu, 1, true);
    EXPECT_EQ(lu.Reste(), 0u);
    EXPECT_EQ(TexteLibelleCours(LibelleCoursDIdent(7)), "TP");
}

} // namespace test_table_cours
