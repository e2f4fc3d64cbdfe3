/*
 * Tests how the GEP import turns its mirror tables into records of the base: weeks, alternations,
 * subjects, teachers, classes, rooms, courses, disciplines and subject-MEF relations. A typical
 * test fills the mirror with the fixture's helpers, gives one TConstructionGEP to the steps under
 * test, then reads the resulting records back through the lookups of the test class. That run
 * object collects warnings and the lists or maps that the steps leave behind, so steps sharing a
 * run have to be called in dependency order. Lookups move a table's current record, and the code
 * after them often reads that record. The last two tests build one small school twice, from the
 * mirror and from DBF files written on the spot, and compare both with one list of text lines.
 */
#include <gtest/gtest.h>

#include "../MiroirGEPFixture.h"

#include "datafile/CadreTables.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "forecast/tables/WinAHE.h"
#include "model/records/Disciplines.h"
#include "forecast/tables/WinMEF.h"
#include "model/records/Niveaux.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "model/records/InfosProfesseurs.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/courses/TableCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "exchange/DBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace test_construction_gep {

using namespace vok::test::gep;
using S = TypeDomaineHebdomadaire;

// Returns a copy of record n, taken inside the callback, so the tests keep no pointer into the
// table and can go on creating or searching records while they hold the result.
template <class T>
T Lu(const cadre::Table& t, uint32_t n)
{
    return cadre::SurArticle(t, n, T{}, [](void* h) { return *static_cast<const T*>(h); });
}
// Takes the address of rec, so rec has to be an lvalue. That is why callers first store the result
// of Lu in a local variable and never pass the call itself. The field's own sizeof bounds the
// read.
#define TEXTE_DE(rec, Type, champ) cadre::LireTexte(&(rec), offsetof(Type, champ), sizeof(Type::champ))

// Holds the lookups shared by the construction tests. They are static and read the live tables at
// each call, so a result reflects the moment it was asked for and must be fetched again after
// another construction step.
class ConstructionGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    ConstructionGEPTest()
        : TablesDeTest(Slot, {&TableMatiereGEP, &TableProfesseurGEP, &TableDivisionGEP, &TableGroupeGEP,
                              &TableRelationGroupeDivisionGEP, &TableServiceGEP, &TableConstanteGEP,
                              &TableModaliteGEP, &TableAlternanceGEP, &TableSalleGEP, &TableMatiere,
                              &TableProfesseur, &TableClasse, &TableSalle, &TableCours, &TableMEFGEP,
                              &TableRelationMatiereMEFGEP, &TableMEF, &TableRelationMatiereMEF, &TableAHE,
                              &TableInfosProfesseur, &TableDisciplineGEP, &TableDiscipline})
    {
    }
    // The inherited set-up runs first and the base's settings are written after it. The 52-week
    // year and the 36 weeks are what later expectations count on: H falls back to 36 and Q to 18,
    // half of it.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& x = InfosBase();
        x.SemainesAnnee = S::DeA(1, 52);
        x.NombreSemaines = 36;
    }

    // Lists record numbers by walking index 0 instead of counting from 1 to the number of records,
    // because a deletion leaves gaps and higher numbers remain in use. The list is complete before
    // a caller's loop starts.
    static std::vector<uint32_t> Tous(const cadre::Table& t) { return cadre::NumerosDansIndex(t, 0); }

    // Keys each teacher as "NAME/FIRSTNAME". Two teachers with the same pair would share one
    // entry, so count() on the map gives 0 or 1 and shows presence; tests that care about
    // duplicates also compare NombreDeProfesseurs.
    static std::map<std::string, TProfesseur> Professeurs()
    {
        std::map<std::string, TProfesseur> m;
        for (uint32_t n : Tous(TableProfesseur)) {
            const TProfesseur p = Lu<TProfesseur>(TableProfesseur, n);
            m[TEXTE_DE(p, TProfesseur, Nom) + "/" + TEXTE_DE(p, TProfesseur, Prenom)] = p;
        }
        return m;
    }
    // A successful search leaves the class as the current record of TableClasse, and its number is
    // read from there. Zero means that no class has this name, so callers can test for absence, as
    // is done for a part that must not become a class.
    static uint32_t NumeroClasse(const std::string& nom)
    {
        return ChercherClasseDeNom(nom) ? NumeroCourant(TableClasse) : 0;
    }
    // Keeps just the rooms tied to a GEP room, so rooms created directly by a test don't show up.
    // Names come in index order; callers sort them before comparing whole lists.
    static std::vector<std::string> NomsSalles()
    {
        std::vector<std::string> noms;
        for (uint32_t n : Tous(TableSalle)) {
            const TSalle s = Lu<TSalle>(TableSalle, n);
            if (s.SalleGEP != 0)
                noms.push_back(TEXTE_DE(s, TSalle, Nom));
        }
        return noms;
    }
    // The courses of a GEP service: (places, classes, teachers) each.
    struct CoursFait {
        // Counted in places of the grid, not in hours or GEP half-hours.
        uint32_t Duree;
        std::vector<uint32_t> Classes, Professeurs;
        // The tests expect 0 for a service given to a whole division and 1 for one given to a
        // group.
        uint8_t ModeRepartition;
    };
    // Gathers the courses made from one GEP service, scanning the whole relation table for each
    // course and sorting its rows into classes and teachers by resource kind. A service that
    // produced nothing gives an empty vector, which tests use as the sign that no course was made.
    static std::vector<CoursFait> CoursDuService(uint32_t service)
    {
        std::vector<CoursFait> v;
        // The walk sets the current course before calling back, so CoursCourant is read at the
        // start of the callback. Returning false continues to the next course; returning true
        // would end the walk at the first one.
        PourChaqueCoursDeServiceGEP(service, [&] {
            const uint32_t cours = CoursCourant();
            CoursFait c{DureeCours(cours), {}, {}, ModeRepartitionCours(cours)};
            for (uint32_t r : Tous(TableRelationCoursRessource)) {
                const TRelationCoursRessource rel = Lu<TRelationCoursRessource>(TableRelationCoursRessource, r);
                if (rel.Cours != cours)
                    continue;
                if (rel.GenreRessource == GenreRessource::Classe)
                    c.Classes.push_back(rel.Ressource);
                if (rel.GenreRessource == GenreRessource::Professeur)
                    c.Professeurs.push_back(rel.Ressource);
            }
            v.push_back(c);
            return false;
        });
        // Longest course first, so a test can name positions: 8 half-hour places cut by 3 read as
        // 3, 3, 2. The order among courses of equal length is not fixed by std::sort, so
        // expectations on them must hold for either one.
        std::sort(v.begin(), v.end(), [](const CoursFait& a, const CoursFait& b) { return a.Duree > b.Duree; });
        return v;
    }

    // Initialised after the TablesDeTest constructor and before SetUp, so the mode is already
    // Construction when a test body starts. Tests needing another mode put a second guard over it
    // in an inner scope or at their start.
    vok::test::GardeValeur<uint8_t> mode{ModeImportGEP, ModeGEP::Construction};
    std::vector<std::string> avertissements;
};

// Covers what happens to the base's number of weeks for usual, zero, excessive and negative values
// of the GEP constant.
TEST_F(ConstructionGEPTest, TheWeeksOfGEPBecomeTheBasesWithinTheYear)
{
    struct Cas {
        int32_t CSTSEM;
        int32_t Attendu;
        bool Avertit;
    };
    // The base starts each case at 30, so a kept value differs visibly from a copied one. 37 and
    // 36 both give 36 without a warning, 0 leaves 30 silently, while 60 and -4 leave 30 and
    // produce one warning.
    for (const Cas& c : {Cas{37, 36, false}, Cas{0, 30, false}, Cas{36, 36, false}, Cas{60, 30, true},
                         Cas{-4, 30, true}}) {
        // The previous case's constant has to go first, so that the table holds just the value
        // under test when ReporterConstantesGEP reads it.
        SupprimerToutesConstantesGEP();
        Constante(c.CSTSEM);
        InfosBase().NombreSemaines = 30;
        std::vector<std::string> a;
        ReporterConstantesGEP(&a);
        EXPECT_EQ(InfosBase().NombreSemaines, c.Attendu) << c.CSTSEM;
        // An ASSERT and not an EXPECT, because the next check reads a[0], which must exist. The
        // warning has to quote the refused number so that the user can find it.
        ASSERT_EQ(a.size(), c.Avertit ? 1u : 0u) << c.CSTSEM;
        if (c.Avertit)
            EXPECT_NE(a[0].find(std::to_string(c.CSTSEM)), std::string::npos) << a[0];
    }
}

// Checks that the code decides the kind (H weekly, Q, Q1 and Q2 fortnightly variants), that the
// GEP number decides the weeks, and that an unknown code still gets an alternation.
TEST_F(ConstructionGEPTest, AlternationsTakeTheirKindAndWeeksFromTheirCode)
{
    // The base's own H, Q, Q1 and Q2 go first, so that the GEP ones are created here.
    for (const char* code : {"H", "Q", "Q1", "Q2"})
        if (ChercherAlternanceDeCode(code))
            SupprimerAlternanceCourante(true);
    Alternance("H", 40);
    Alternance("Q", 18);
    Alternance("Q1", 18);
    Alternance("Q2", 18);
    Alternance("Z", 12);
    Alternance("X", 99);
    TConstructionGEP run;
    CreerAlternancesDepuisGEP(run);
    const S annee = S::DeA(1, 52);
    struct Cas {
        const char* Code;
        uint8_t Genre;
        uint32_t Nombre;
        bool Annee;
    };
    // H asks for 40 weeks and gets the base's 36 without a warning. Z keeps its 12 but, its code
    // being none of the four known ones, is weekly with an empty domain. X asks for 99, which
    // exceeds the year, and ends with 36 plus the single warning expected below.
    for (const Cas& c : {Cas{"H", FrequenceHebdomadaire, 36, true}, Cas{"Q", FrequenceQ, 18, true},
                         Cas{"Q1", FrequenceQ1, 18, true}, Cas{"Q2", FrequenceQ2, 18, true},
                         Cas{"Z", FrequenceHebdomadaire, 12, false}, Cas{"X", FrequenceHebdomadaire, 36, false}}) {
        ASSERT_TRUE(ChercherAlternanceDeCode(c.Code)) << c.Code;
        const TAlternance& a = *HandleAlternances();
        // The unary plus turns the field into a promoted temporary, so the test library neither
        // binds a reference to the record's member nor prints a small integer as a character.
        EXPECT_EQ(+a.ChoixFrequence, c.Genre) << c.Code;
        EXPECT_EQ(+a.Numerateur, c.Nombre) << c.Code;
        // The two checks together allow just two results: the full year or a domain without a
        // single week. A partly filled domain would fail one of them for either value of c.Annee.
        EXPECT_EQ(a.DomaineAlternance == annee, c.Annee) << c.Code;
        EXPECT_EQ(a.DomaineAlternance == S{}, !c.Annee) << c.Code;
    }
    // FE FF FF FF FF FF 1F: weeks 1 to 52.
    ASSERT_TRUE(ChercherAlternanceDeCode("Q2"));
    // Week n is bit n counted from the lowest bit of the first byte. Bit 0 stands for no week,
    // hence FE; week 52 is bit 4 of the seventh byte (6 * 8 + 4), so that byte holds bits 0 to 4,
    // which is 1F.
    const uint8_t attendus[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
    EXPECT_EQ(std::memcmp(&HandleAlternances()->DomaineAlternance, attendus, 7), 0);
    ASSERT_EQ(run.Avertissements.size(), 1u);
    EXPECT_NE(run.Avertissements[0].find("99"), std::string::npos);
}

// With no alternation in the mirror, H and Q must still exist afterwards: H with the base's 36
// weeks and Q with 18. The base's own two are deleted first, otherwise finding them would prove
// nothing.
TEST_F(ConstructionGEPTest, WithoutHOrQInGEPBothAreCreated)
{
    for (const char* code : {"H", "Q"})
        if (ChercherAlternanceDeCode(code))
            SupprimerAlternanceCourante(true);
    TConstructionGEP run;
    CreerAlternancesDepuisGEP(run);
    ASSERT_TRUE(ChercherAlternanceDeCode("H"));
    EXPECT_EQ(+HandleAlternances()->Numerateur, 36u);
    EXPECT_EQ(+HandleAlternances()->ChoixFrequence, FrequenceHebdomadaire);
    ASSERT_TRUE(ChercherAlternanceDeCode("Q"));
    EXPECT_EQ(+HandleAlternances()->Numerateur, 18u);
    EXPECT_EQ(+HandleAlternances()->ChoixFrequence, FrequenceQ);
}

// Covers the three outcomes for a subject: a new one with its label shortened, an existing one
// recognised by label and code, and an existing one whose former GEP link is replaced.
TEST_F(ConstructionGEPTest, SubjectsAreMadeOrLinkedOnce)
{
    // Label cut by characters: an "É" at the 30th place stays whole.
    const uint32_t longue = Matiere("ESP", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCÉFIN");
    const uint32_t existante = Matiere("MATHS", "MATHEMATIQUES");
    ASSERT_TRUE(CreerMatiere("MATHS", "MATHEMATIQUES"));
    const uint32_t maths = NumeroCourant(TableMatiere);
    // Its older link for this establishment goes.
    const uint32_t ancienne = Matiere("MATH2", "ANCIENNE");
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, ancienne, "MATH2", "MATH2"));
    // Counted after MATHEMATIQUES was added to the base, so the difference measured later is due
    // to the construction alone.
    const uint32_t avant = NombreDeMatieres();
    TConstructionGEP run;
    CreerMatieresDepuisGEP(run);
    // The source label has 33 characters. Cutting at 30 characters keeps the É, which makes 31
    // bytes in UTF-8; a cut at 30 bytes would split that letter and the search would fail.
    ASSERT_TRUE(ChercherMatiereParLibelleEtCode("ABCDEFGHIJKLMNOPQRSTUVWXYZABCÉ", "ESP"));
    EXPECT_EQ(MatiereDeMatiereGEP(longue), NumeroCourant(TableMatiere));
    EXPECT_EQ(MatiereDeMatiereGEP(existante), maths);
    EXPECT_EQ(MatiereGEPAssociee(maths, EtablissementCourant()), existante);
    // A count of 1 shows that the new link took the place of the one to MATH2 and was not added
    // beside it.
    EXPECT_EQ(NombreMatieresGEPDeMatiere(maths), 1u);
    // ESP and ANCIENNE are new; MATHEMATIQUES is not copied.
    EXPECT_EQ(NombreDeMatieres(), avant + 2);
    for (uint32_t g : {longue, existante, ancienne})
        EXPECT_TRUE(Lu<TMatiereGEP>(TableMatiereGEP, g).Traite) << g;
}

// Covers the civility codes 1, 2, 3 and 0, and how a GEP teacher whose name is already in the base
// is either matched to that teacher or created under a numbered name, depending on the individual
// numbers.
TEST_F(ConstructionGEPTest, TeachersTakeTheirCivilityAndHomonymsTheirNumber)
{
    for (const char* cle : {"VokDeGepMonsieur", "VokDeGepMadame", "VokDeGepMademoiselle"})
        if (!ChercherCiviliteParLibelle(TraduireCle(cle)))
            ASSERT_TRUE(cadre::Creer(TableCivilite, [&](void* a) {
                cadre::PoserTexte(a, offsetof(TCivilite, Libelle), sizeof(TCivilite::Libelle), TraduireCle(cle));
            }));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "JEAN"));
    const uint32_t dupont = NumeroCourant(TableProfesseur);
    // DUPONT gets number 900 while BERNARD is left without one. GEP's 900 is therefore the same
    // person, 5 and 6 are other people of that name, and BERNARD matches by name since the base
    // has no number to contradict it.
    ASSERT_TRUE(cadre::ModifierCourant(TableProfesseur, 0x10, [](void* a) {
        cadre::PoserTexte(a, offsetof(TProfesseur, NumeroIndividu), sizeof(TProfesseur::NumeroIndividu), "900");
    }));
    ASSERT_TRUE(CreerProfesseur("BERNARD", "LEA"));
    const uint32_t bernard = NumeroCourant(TableProfesseur);
    const uint32_t m = Professeur("1", "MOREAU", "LUC", 1), f = Professeur("2", "ROUX", "EVA", 2);
    const uint32_t mlle = Professeur("3", "FAURE", "ZOE", 3), aucun = Professeur("4", "BLANC", "MAX", 0);
    const uint32_t autre1 = Professeur("5", "DUPONT", "JEAN"), autre2 = Professeur("6", "DUPONT", "JEAN");
    const uint32_t meme = Professeur("900", "DUPONT", "JEAN"), sansNumero = Professeur("7", "BERNARD", "LEA");
    // A GEP teacher without name is not the base's placeholder.
    const uint32_t sansNom = Professeur("8", "", "");
    const uint32_t avant = NombreDeProfesseurs();
    TConstructionGEP run;
    CreerProfesseursDepuisGEP(run);
    // Not const, since operator[] is used on it below. For a key that is absent it inserts an
    // empty record, so a missing DUPONT1 appears as an empty text unequal to "5" and the test goes
    // on.
    auto p = Professeurs();
    auto civilite = [](const TProfesseur& t) {
        return cadre::SurArticle(TableCivilite, t.Civilite, std::string(), [](void* h) {
            return cadre::LireTexte(h, offsetof(TCivilite, Libelle), sizeof(TCivilite::Libelle));
        });
    };
    EXPECT_EQ(civilite(p["MOREAU/LUC"]), TraduireCle("VokDeGepMonsieur"));
    EXPECT_EQ(civilite(p["ROUX/EVA"]), TraduireCle("VokDeGepMadame"));
    EXPECT_EQ(civilite(p["FAURE/ZOE"]), TraduireCle("VokDeGepMademoiselle"));
    EXPECT_EQ(civilite(p["BLANC/MAX"]), "");
    EXPECT_EQ(TEXTE_DE(p["DUPONT1/JEAN"], TProfesseur, NumeroIndividu), "5");
    EXPECT_EQ(TEXTE_DE(p["DUPONT2/JEAN"], TProfesseur, NumeroIndividu), "6");
    // The same number, or none on the base's side: the teacher there is taken, none is added.
    EXPECT_EQ(NombreDeProfesseurs(), avant + 6);
    EXPECT_EQ(ProfesseurDuProfesseurGEP(sansNumero), bernard);
    EXPECT_EQ(ProfesseurDuProfesseurGEP(meme), dupont);
    EXPECT_EQ(NombreRelationsDuProfesseurGEP(sansNom), 0u);
    for (uint32_t g : {m, f, mlle, aucun, autre1, autre2, meme, sansNumero})
        EXPECT_TRUE(Lu<TProfesseurGEP>(TableProfesseurGEP, g).Traite) << g;
}

// A homonym's number must fit in a name that already fills its 30 characters, so digits overwrite
// the characters before the last one and the last one is kept whole, even when it takes two bytes.
TEST_F(ConstructionGEPTest, ALongNameTakesItsNumberInsideItsThirtyCharacters)
{
    const std::string nom = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCÉ"; // 30 characters, the last one two bytes
    ASSERT_TRUE(CreerProfesseur(nom, "P"));
    // The existing teacher's 999 is outside the range 1001 to 1123 used below, so none of the
    // added teachers is taken for the same person and each one needs a name of its own.
    ASSERT_TRUE(cadre::ModifierCourant(TableProfesseur, 0x10, [](void* a) {
        cadre::PoserTexte(a, offsetof(TProfesseur, NumeroIndividu), sizeof(TProfesseur::NumeroIndividu), "999");
    }));
    TConstructionGEP run;
    // 123 additions pass through numbers of one, two and three digits. With the last letter kept,
    // the letters before it shrink from ZAB to ZA to Z as the number grows: ZAB1É, ZA12É, Z123É,
    // at 30 characters each time.
    for (uint32_t i = 1; i <= 123; ++i) {
        // Prepares a fresh current record before its three texts are filled in;
        // AjouterProfesseurNomUnique then takes that record, adjusts the name if needed and adds
        // it. Initialising after the texts were set would lose them.
        InitialiserProfesseurCourant();
        TProfesseur* h = cadre::Article<TProfesseur>(TableProfesseur);
        cadre::PoserTexte(h, offsetof(TProfesseur, Nom), sizeof(TProfesseur::Nom), nom);
        cadre::PoserTexte(h, offsetof(TProfesseur, Prenom), sizeof(TProfesseur::Prenom), "P");
        cadre::PoserTexte(h, offsetof(TProfesseur, NumeroIndividu), sizeof(TProfesseur::NumeroIndividu),
                          std::to_string(1000 + i));
        ASSERT_TRUE(AjouterProfesseurNomUnique(run)) << i;
    }
    const auto p = Professeurs();
    EXPECT_EQ(p.count("ABCDEFGHIJKLMNOPQRSTUVWXYZAB1É/P"), 1u);
    EXPECT_EQ(p.count("ABCDEFGHIJKLMNOPQRSTUVWXYZA12É/P"), 1u);
    EXPECT_EQ(p.count("ABCDEFGHIJKLMNOPQRSTUVWXYZ123É/P"), 1u);
}

// The search for a free number has to go on past three digits.
TEST_F(ConstructionGEPTest, AThousandHomonymsEndWithAThousandNames)
{
    ASSERT_TRUE(CreerProfesseur("MARTIN", "PAUL"));
    // "X999" and not "999", because the GEP teachers below are numbered 1 to 1000 and one of them
    // has 999. With equal numbers that one would be matched to the base's MARTIN, and only 999
    // teachers would be added.
    ASSERT_TRUE(cadre::ModifierCourant(TableProfesseur, 0x10, [](void* a) {
        cadre::PoserTexte(a, offsetof(TProfesseur, NumeroIndividu), sizeof(TProfesseur::NumeroIndividu), "X999");
    }));
    for (int i = 0; i < 1000; ++i)
        Professeur(std::to_string(i + 1), "MARTIN", "PAUL");
    const uint32_t avant = NombreDeProfesseurs();
    TConstructionGEP run;
    CreerProfesseursDepuisGEP(run);
    EXPECT_EQ(NombreDeProfesseurs(), avant + 1000);
    EXPECT_EQ(Professeurs().count("MARTIN1000/PAUL"), 1u);
}

// Follows divisions into classes: name trimmed, level read from the name, head count copied, an
// existing class reused, and parts of divisions left out.
TEST_F(ConstructionGEPTest, DivisionsBecomeClassesWithTheirLevel)
{
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t existante = NumeroCourant(TableClasse);
    // A deleted division leaves record numbers above the count.
    const uint32_t perdue = Division("PERDUE");
    // The leading space is deliberate: the class must be called "3A", while its NomDivisionGEP
    // keeps " 3A" exactly as GEP has it.
    const uint32_t d3a = Division(" 3A", false, 25), dt1 = Division("T1"), dxa = Division("XA");
    const uint32_t partie = Partie("3A_GR1", d3a), d3b = Division("3B");
    // Removed after the others are made, so 3B keeps a number above the count of records: six
    // divisions were added and five remain. A loop from 1 to the count would miss 3B; the check on
    // d3b further down confirms the test really has this shape.
    ASSERT_TRUE(SupprimerDivisionGEP(perdue, true));
    TConstructionGEP run;
    CreerClassesDepuisGEP(run);
    const uint32_t c3a = NumeroClasse("3A");
    ASSERT_NE(c3a, 0u);
    const TClasse k = Lu<TClasse>(TableClasse, c3a);
    EXPECT_EQ(+k.Niveau, NiveauParDefautDeNom("3"));
    EXPECT_EQ(LibelleNiveau(k.Niveau), TraduireCle("WinRessoLibelleNiveau4"));
    EXPECT_EQ(TEXTE_DE(k, TClasse, NomDivisionGEP), " 3A");
    EXPECT_EQ(+k.DivisionGEP, d3a);
    EXPECT_EQ(+k.Effectif, 25);
    EXPECT_EQ(LibelleNiveau(Lu<TClasse>(TableClasse, NumeroClasse("T1")).Niveau), TraduireCle("WinRessoLibelleNiveau7"));
    // No level can be read from a name such as XA, so the class is made all the same, with level
    // 0.
    EXPECT_EQ(+Lu<TClasse>(TableClasse, NumeroClasse("XA")).Niveau, 0u);
    EXPECT_EQ(NumeroClasse("3A_GR1"), 0u);
    EXPECT_EQ(+Lu<TClasse>(TableClasse, existante).DivisionGEP, d3b);
    EXPECT_EQ(+Lu<TClasse>(TableClasse, existante).Etablissement, EtablissementCourant());
    // Compared as a whole, so the map must hold exactly these four divisions: neither the part nor
    // the deleted division may appear, and 3B must lead to the class that existed beforehand.
    const std::map<uint32_t, uint32_t> attendu{{d3a, c3a}, {dt1, NumeroClasse("T1")}, {dxa, NumeroClasse("XA")},
                                               {d3b, existante}};
    const std::map<uint32_t, uint32_t> fait(run.CorrespondanceDivisionClasse.begin(),
                                            run.CorrespondanceDivisionClasse.end());
    EXPECT_EQ(fait, attendu);
    EXPECT_GT(d3b, cadre::Nombre(TableDivisionGEP));
    EXPECT_FALSE(Lu<TDivisionGEP>(TableDivisionGEP, partie).Traite);
}

// Room names have to stay distinct after being shortened, without a limit at one digit.
TEST_F(ConstructionGEPTest, RoomsOfOneNameAreNumberedWithoutEnd)
{
    // Ten GEP names that one cut to 14 characters makes alike, past '9'; a short name numbered in its
    // last place.
    for (int i = 0; i < 10; ++i)
        Salle("ABCDEFGHIJKLMN" + std::string(1, char('A' + i)));
    // These two belong to the base and have no GEP room. GEP's "Salle" can't use its own name,
    // tries a number in its last place, finds "Sall2" taken as well and ends as "Sall3".
    ASSERT_TRUE(CreerSalle("Salle"));
    ASSERT_TRUE(CreerSalle("Sall2"));
    Salle("Salle");
    TConstructionGEP run;
    CreerSallesDepuisGEP(run);
    std::vector<std::string> noms = NomsSalles();
    std::sort(noms.begin(), noms.end());
    // The first of the ten keeps the plain 14 characters. The following ones are numbered from 2,
    // in front of the final N: 12 letters, one digit and N up to 9, then 11 letters, "10" and N,
    // which is 14 characters again.
    const std::vector<std::string> attendus{"ABCDEFGHIJK10N", "ABCDEFGHIJKL2N", "ABCDEFGHIJKL3N", "ABCDEFGHIJKL4N",
                                            "ABCDEFGHIJKL5N", "ABCDEFGHIJKL6N", "ABCDEFGHIJKL7N", "ABCDEFGHIJKL8N",
                                            "ABCDEFGHIJKL9N", "ABCDEFGHIJKLMN", "Sall3"};
    EXPECT_EQ(noms, attendus);
    EXPECT_TRUE(run.Avertissements.empty());
}

// Checks how a service's half-hours become whole places and how these are split into courses no
// longer than the day allows.
TEST_F(ConstructionGEPTest, ServicesAreCutIntoCoursesOfTheLongestLength)
{
    EcoleGEP e;
    e.Remplir();
    struct Cas {
        int32_t Duree;
        int32_t Longueur;
        std::vector<uint32_t> Places;
        bool Avertit;
        // Default member value, so that just the cases on a grid of half-hours have to give it.
        int32_t MinutesPlace = 60;
    };
    // Half-hours of GEP become places of the grid's step: 8 half-hours are 4 places of an hour, 8 of half an
    // hour; 3 half-hours are no whole number of hour places.
    const std::vector<Cas> cas{{8, 3, {3, 1}, false}, {4, 4, {2}, false}, {7, 4, {3}, true},
                               {0, 4, {}, false},      {-6, 4, {}, true}, {2000000000, 8, {8, 8, 8, 8, 8}, true},
                               {8, 0, {}, false},      {8, 10, {8}, false, 30}, {3, 10, {3}, false, 30},
                               {3, 10, {1}, true}};
    for (const Cas& c : cas) {
        InfosBase().DureeHeure = 1.0 / 24;
        InfosBase().DureePlace = c.MinutesPlace / (24.0 * 60);
        InfosBase().NombrePlacesParJour = c.Longueur;
        InfosBase().NombrePlacesParSemaine = 40;
        const uint32_t service = Service{"S0042", e.Maths, e.Normale, 0, 0, e.DT1, c.Duree}.Ajouter();
        TConstructionGEP run;
        // Classes go first within the same run. Its division-to-class map is empty until this call
        // fills it, and the service is given to division T1, whose class must be known for the
        // courses to have one.
        CreerClassesDepuisGEP(run);
        CreerCoursDepuisServicesGEP(run);
        std::vector<uint32_t> places;
        for (const CoursFait& f : CoursDuService(service))
            places.push_back(f.Duree);
        EXPECT_EQ(places, c.Places) << c.Duree << " " << c.Longueur;
        // The school's own services are cut in the same run and may warn too, so only warnings
        // that name S0042 are counted for the case.
        const bool avertit = std::any_of(run.Avertissements.begin(), run.Avertissements.end(),
                                         [](const std::string& a) { return a.find("S0042") != std::string::npos; });
        EXPECT_EQ(avertit, c.Avertit) << c.Duree;
        // Removed so that the next case can add S0042 again and its warnings and courses belong to
        // one service.
        ASSERT_TRUE(SupprimerServiceGEP(service));
    }
}

// Runs the complete construction and then follows each kind of record: teachers, classes, rooms,
// subjects, courses with their resources, and finally the consistency check of the tables.
TEST_F(ConstructionGEPTest, TheWholeConstructionBuildsTheSmallSchool)
{
    for (const char* cle : {"VokDeGepMonsieur", "VokDeGepMadame", "VokDeGepMademoiselle"})
        if (!ChercherCiviliteParLibelle(TraduireCle(cle)))
            cadre::Creer(TableCivilite, [&](void* a) {
                cadre::PoserTexte(a, offsetof(TCivilite, Libelle), sizeof(TCivilite::Libelle), TraduireCle(cle));
            });
    InfosBase().NombrePlacesParJour = 3;
    InfosBase().NombrePlacesParSemaine = 30;
    EcoleGEP e;
    e.Remplir();
    // A service to a part alone, whose class is not made, leaves no course.
    const uint32_t orphelin = Service{"S0005", e.Sport, e.Normale, 0, 0, e.P3AGr1, 2}.Ajouter();
    // Zero is the result of a successful run. The warnings go to the fixture's list, which must
    // stay empty even though one service ends without a course.
    ASSERT_EQ(ConstruireBaseDepuisGEP(nullptr, &avertissements), 0);
    EXPECT_TRUE(avertissements.empty());

    const auto p = Professeurs();
    for (const char* nom : {"DURAND/ANNE", "MARTIN/PAUL", "PETIT/LUCIE", "LEROY/JEAN"})
        EXPECT_EQ(p.count(nom), 1u) << nom;
    for (const char* nom : {"3A", "3B", "T1"})
        EXPECT_NE(NumeroClasse(nom), 0u) << nom;
    std::vector<std::string> salles = NomsSalles();
    std::sort(salles.begin(), salles.end());
    EXPECT_EQ(salles, (std::vector<std::string>{"GYMNASE", "S101"}));
    EXPECT_TRUE(ChercherMatiereParLibelleEtCode("ESPAGNOL LANGUE VIVANTE DEUXIE", "ESP"));
    // The subject list shows every subject made, as the other lists show theirs.
    for (const uint32_t m : Tous(TableMatiere))
        if (m != MatiereSansNom())
            EXPECT_TRUE(MatiereExtraite(m)) << CodeMatiere(m);

    const uint32_t durand = ProfesseurDuProfesseurGEP(e.Durand), petit = ProfesseurDuProfesseurGEP(e.Petit);
    const uint32_t leroy = ProfesseurDuProfesseurGEP(e.Leroy);
    const uint32_t c3a = NumeroClasse("3A"), c3b = NumeroClasse("3B");
    // 8 half-hours on a grid of half-hour places, courses of at most 3 places: 3, 3 and 2.
    const auto francais = CoursDuService(e.SFrancais);
    ASSERT_EQ(francais.size(), 3u);
    EXPECT_EQ(francais[0].Duree, 3u);
    EXPECT_EQ(francais[1].Duree, 3u);
    EXPECT_EQ(francais[2].Duree, 2u);
    EXPECT_EQ(francais[0].Classes, (std::vector<uint32_t>{c3a}));
    EXPECT_EQ(francais[0].Professeurs, (std::vector<uint32_t>{durand}));
    EXPECT_EQ(francais[0].ModeRepartition, 0);
    // A group over two divisions: both classes, split by teacher.
    const auto espagnol = CoursDuService(e.SEspagnol);
    ASSERT_EQ(espagnol.size(), 2u);
    std::vector<uint32_t> classes = espagnol[0].Classes;
    std::sort(classes.begin(), classes.end());
    // The two classes may be attached in either order and their record numbers depend on creation
    // order, so both sides are put in ascending order before comparing.
    EXPECT_EQ(classes, (std::vector<uint32_t>{std::min(c3a, c3b), std::max(c3a, c3b)}));
    EXPECT_EQ(espagnol[0].Professeurs, (std::vector<uint32_t>{petit}));
    EXPECT_EQ(espagnol[0].ModeRepartition, 1);
    // The teacher of a group's course is named after the GEP group.
    for (uint32_t r : Tous(TableRelationCoursRessource)) {
        const TRelationCoursRessource rel = Lu<TRelationCoursRessource>(TableRelationCoursRessource, r);
        if (rel.GenreRessource == GenreRessource::Professeur && rel.Ressource == petit)
            EXPECT_EQ(TEXTE_DE(rel, TRelationCoursRessource, NomGroupe), "LV2ESP");
    }
    // A group over a part: the class that holds the part.
    const auto atelier = CoursDuService(e.SAtelier);
    ASSERT_EQ(atelier.size(), 1u);
    EXPECT_EQ(atelier[0].Classes, (std::vector<uint32_t>{c3a}));
    EXPECT_EQ(atelier[0].Professeurs, (std::vector<uint32_t>{leroy}));
    EXPECT_TRUE(CoursDuService(orphelin).empty());
    // One relation for each course: 3 for French, 2 for mathematics (3 places and 1), 2 for
    // Spanish and 1 for the workshop make 8. The service given to a part alone adds none, though
    // it too is marked as treated.
    EXPECT_EQ(NombreRelationsCoursServiceGEP(), 8u);
    for (uint32_t s : {e.SFrancais, e.SMaths, e.SEspagnol, e.SAtelier, orphelin})
        EXPECT_TRUE(Lu<TServiceGEP>(TableServiceGEP, s).Traite) << s;
    // Every record built passes its table's check.
    vok::test::MessagesEnregistres messages;
    // The message recorder is already in place when the check runs, so each message is turned into
    // a failure with its text. The boolean alone would not say which record is wrong.
    EXPECT_TRUE(BaseCourante()->VerifierTables(false, true));
    for (const auto& m : messages.Recus)
        ADD_FAILURE() << m.Texte;
}

// The update of teachers finds the base's teacher through an existing link first, or else through
// a name borne by a single GEP teacher. An ambiguous name leaves the base's teacher as it was.
TEST_F(ConstructionGEPTest, TeachersUpdateFindsTheirTeacherByLinkOrByAUniqueName)
{
    CreerTablesPrevisionGEP();
    // Frees the forecast tables when the test function is left. A failed ASSERT returns early, so
    // a plain call at the end would be skipped. The reference t taken below points into these
    // tables and must not outlive them.
    struct Liberer {
        ~Liberer() { LibererTablesPrevisionGEP(); }
    } liberer;
    InitialiserAHE();
    TAHE* ahe = cadre::Article<TAHE>(TableAHE);
    cadre::PoserTexte(ahe, offsetof(TAHE, Code), sizeof(TAHE::Code), "COOR");
    cadre::PoserTexte(ahe, offsetof(TAHE, Libelle), sizeof(TAHE::Libelle), "COORD");
    ASSERT_TRUE(AjouterAHECourant());
    const uint32_t coordination = NumeroCourant(TableAHE);
    auto base = [](const char* nom, const char* prenom) {
        EXPECT_TRUE(CreerProfesseur(nom, prenom));
        return NumeroCourant(TableProfesseur);
    };
    const uint32_t lie = base("LIE", "A"), unique = base("UNIQUE", "B"), double_ = base("DOUBLE", "C");
    // The linked teacher has a different name in GEP, AUTRENOM for LIE, so only the link can lead
    // to him. UNIQUE has no link and can only be found by name, and the two DOUBLE C have neither
    // a link nor a name of their own.
    const uint32_t gLie = Professeur("1", "AUTRENOM", "A"), gUnique = Professeur("2", "UNIQUE", "B");
    const uint32_t gDouble1 = Professeur("3", "DOUBLE", "C"), gDouble2 = Professeur("4", "DOUBLE", "C");
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(lie, gLie, "1"));
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    for (uint32_t g : {gLie, gUnique, gDouble1, gDouble2}) {
        *t.Enseignants = TPrevisionEnseignantGEP{};
        t.Enseignants->Enseignant = g;
        // The last digit comes from the GEP record number, so each row carries its own postal
        // code. The checks can then tell which GEP teacher the data came from, and not merely that
        // some data arrived.
        cadre::PoserTexte(t.Enseignants, offsetof(TPrevisionEnseignantGEP, CodePostal), 6, "7500" + std::to_string(g % 10));
        cadre::PoserTexte(t.Enseignants, offsetof(TPrevisionEnseignantGEP, Nom), 31, "JEUNEFILLE");
        t.Enseignants->Quotite = 0.75;
        ASSERT_TRUE(XiAjouter(t.Enseignants));
        *t.AHEEnseignants = TPrevisionAHEEnseignantGEP{g, coordination, 2.0 / 24};
        ASSERT_TRUE(XiAjouter(t.AHEEnseignants));
    }
    const uint32_t infosAvant = NombreDInfosProfesseur();
    {
        // The mode is changed for this block alone; the checks that follow run under the fixture's
        // mode again.
        vok::test::GardeValeur<uint8_t> enseignants(ModeImportGEP, ModeGEP::Enseignants);
        MettreAJourProfesseursDepuisGEP();
    }
    // Returns "(aucune)" when the teacher has no information record, which keeps that case apart
    // from a record with an empty postal code.
    auto codePostal = [](uint32_t professeur) {
        if (!ChercherInfosProfesseurDeProfesseur(professeur))
            return std::string("(aucune)");
        return TEXTE_DE(*cadre::Article<TInfosProfesseur>(TableInfosProfesseur), TInfosProfesseur, CodePostal);
    };
    EXPECT_EQ(codePostal(lie), "7500" + std::to_string(gLie % 10));
    EXPECT_EQ(codePostal(unique), "7500" + std::to_string(gUnique % 10));
    // Two GEP teachers of that name: neither is taken, nothing changes.
    EXPECT_EQ(codePostal(double_), "(aucune)");
    EXPECT_EQ(NombreDInfosProfesseur(), infosAvant + 2);
    // A teacher created at this point gives the value an untouched record has, so the test needs
    // no constant for it. The 0.75 of the GEP rows must not have reached DOUBLE.
    EXPECT_EQ(Lu<TProfesseur>(TableProfesseur, double_).QuotiteService, Lu<TProfesseur>(TableProfesseur, base("X", "Y")).QuotiteService);
    EXPECT_EQ(NombreRelationsProfAHE(), 2u);
    ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(lie));
    EXPECT_EQ(TEXTE_DE(*cadre::Article<TInfosProfesseur>(TableInfosProfesseur), TInfosProfesseur, NomJeuneFille),
              "JEUNEFILLE");
    EXPECT_TRUE(Lu<TProfesseurGEP>(TableProfesseurGEP, gUnique).Traite);
    EXPECT_FALSE(Lu<TProfesseurGEP>(TableProfesseurGEP, gDouble1).Traite);
}

// In second-base mode, the run remembers which subjects and MEFs it created itself, and programmes
// are taken only for the MEFs on that list.
TEST_F(ConstructionGEPTest, ASecondBaseTakesOnlyWhatItCreates)
{
    vok::test::GardeValeur<uint8_t> seconde(ModeImportGEP, ModeGEP::SecondeBase);
    InfosBase().DureeHeure = 1.0 / 24;
    ASSERT_TRUE(CreerMatiere("MATHS", "MATHEMATIQUES"));
    const uint32_t maths = Matiere("MATHS", "MATHEMATIQUES"), physique = Matiere("PHY", "PHYSIQUE");
    // A MEF the base has already: its programme is not taken again.
    ASSERT_TRUE(CreerMEF("300", "A", "", "", false));
    auto mefGEP = [](const char* code) {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "A");
        EXPECT_TRUE(AjouterMEFGEP());
        return NumeroCourant(TableMEFGEP);
    };
    const uint32_t ancien = mefGEP("300"), nouveau = mefGEP("400");
    for (uint32_t m : {ancien, nouveau})
        for (uint32_t g : {maths, physique}) {
            // Each of the two MEFs gets both subjects, four GEP relations in all. The duration
            // call names no record: it changes the relation just created, so nothing may come
            // between the two calls.
            ASSERT_TRUE(CreerRelationMatiereMEFGEP(g, m, 2));
            ModifierDureeServiceMatiereMEFGEP(4);
        }
    TConstructionGEP run;
    CreerMatieresDepuisGEP(run);
    ASSERT_TRUE(ChercherMatiereParLibelleEtCode("PHYSIQUE", "PHY"));
    // MATHS was matched with the base's subject, so the list holds PHYSIQUE alone. Its number is
    // the current record left by the search on the line before.
    EXPECT_EQ(run.MatieresCreees, (std::vector<uint32_t>{NumeroCourant(TableMatiere)}));
    CreerMEFDepuisGEP(run);
    EXPECT_EQ(run.MEFGEPImportes, (std::vector<uint32_t>{nouveau}));
    const uint32_t avant = cadre::Nombre(TableRelationMatiereMEF);
    CreerRelationsMatiereMEFDepuisGEP(run);
    // Two of the four relations are copied, mathematics and physics for MEF 400. Those of MEF 300
    // are skipped because the base had that MEF before the run.
    EXPECT_EQ(cadre::Nombre(TableRelationMatiereMEF), avant + 2);
    // The whole run leaves no imported MEF behind.
    EXPECT_EQ(ConstruireBaseDepuisGEP(), 0);
}

// A discipline is made when a GEP teacher refers to it or when a forecast row carries its code;
// one that nobody uses is left out.
TEST_F(ConstructionGEPTest, OnlyTheDisciplinesSomeoneUsesAreMade)
{
    CreerTablesPrevisionGEP();
    struct Liberer {
        ~Liberer() { LibererTablesPrevisionGEP(); }
    } liberer;
    auto discipline = [](const char* nom) {
        EXPECT_TRUE(CreerDisciplineGEP(nom));
        return NumeroCourant(TableDisciplineGEP);
    };
    const uint32_t lettres = discipline("L0202"), maths = discipline("L1300"), oubliee = discipline("L9999");
    const uint32_t parRangee = discipline("L0422");
    Professeur("1", "DURAND", "ANNE");
    // Acts on the current GEP teacher, so it has to follow directly after the Professeur call that
    // created her.
    ASSERT_TRUE(ModifierDisciplineProfesseurGEPCourant(lettres));
    const uint32_t martin = Professeur("2", "MARTIN", "PAUL");
    ASSERT_TRUE(ModifierDisciplineProfesseurGEPCourant(maths));
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    *t.Enseignants = TPrevisionEnseignantGEP{};
    t.Enseignants->Enseignant = martin;
    // L0422 is reached by this code alone; no teacher record points to it. MARTIN thus brings in
    // two disciplines, L1300 through his own record and L0422 through this row.
    cadre::PoserTexte(t.Enseignants, offsetof(TPrevisionEnseignantGEP, CodeDiscipline), 9, "L0422");
    ASSERT_TRUE(XiAjouter(t.Enseignants));
    TConstructionGEP run;
    CreerDisciplinesDepuisGEP(run);
    for (uint32_t d : {lettres, maths, parRangee})
        EXPECT_TRUE(ChercherDisciplineParDisciplineGEP(d)) << NomDisciplineGEP(d);
    EXPECT_FALSE(ChercherDisciplineParDisciplineGEP(oubliee));
    // Comes after the disciplines, since the teacher's record is expected to point to the
    // discipline made from L0202 in the step before.
    CreerProfesseursDepuisGEP(run);
    ASSERT_TRUE(ChercherProfesseurParNom("DURAND", "ANNE"));
    EXPECT_EQ(+cadre::Article<TProfesseur>(TableProfesseur)->Discipline, DisciplineDeDisciplineGEP(lettres));
}

// Durations are fractions of a day. Rounding to whole minutes removes the floating-point
// remainder, so the tests can compare integers: 1.5 / 24 gives 90.
int64_t Minutes(double jours) { return std::llround(jours * 24 * 60); }

TEST_F(ConstructionGEPTest, HalfHoursOfGEPFollowTheGridsHour)
{
    struct Cas {
        int32_t MinutesHeure;
        int64_t DemiHeures;
        int64_t Minutes;
    };
    // A half-hour here is half of the grid's hour. With hours of 55 minutes, 2 make 55 and 3 make
    // 82.5, expected as 83; with hours of 60, 3 make 90. A negative count gives 0, like none.
    for (const Cas& c : {Cas{55, 3, 83}, Cas{55, 2, 55}, Cas{60, 3, 90}, Cas{60, 0, 0}, Cas{60, -4, 0}}) {
        InfosBase().DureeHeure = c.MinutesHeure / (24.0 * 60);
        EXPECT_EQ(Minutes(DureeDemiHeuresGEP(c.DemiHeures)), c.Minutes) << c.MinutesHeure << " " << c.DemiHeures;
    }
}

// Checks which of GEP's four durations end up in the relation between a subject and a MEF, and how
// split hours are taken from the class's share.
TEST_F(ConstructionGEPTest, SubjectMEFRelationsTakeGEPsDurations)
{
    InfosBase().DureeHeure = 1.0 / 24;
    const uint32_t maths = Matiere("MATHS", "MATHEMATIQUES");
    auto mefGEP = [](const char* code) {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "A");
        EXPECT_TRUE(AjouterMEFGEP());
        return NumeroCourant(TableMEFGEP);
    };
    // Returns nothing, which lets it use ASSERT_TRUE, a macro that leaves the function with a
    // plain return. The mefGEP lambda returns a number and therefore has to use EXPECT_TRUE. The
    // four durations are in GEP half-hours.
    auto programme = [&](uint32_t mef, uint32_t service, uint32_t minimum, uint32_t maximum, uint32_t dedoublee) {
        ASSERT_TRUE(CreerRelationMatiereMEFGEP(maths, mef, 2));
        ModifierDureeServiceMatiereMEFGEP(service);
        ModifierDureeMinimumMatiereMEFGEP(minimum);
        ModifierDureeMaximumMatiereMEFGEP(maximum);
        ModifierDureeDedoubleeMatiereMEFGEP(dedoublee);
    };
    const uint32_t m1 = mefGEP("100"), m2 = mefGEP("200");
    programme(m1, 6, 0, 0, 2);
    programme(m2, 0, 5, 3, 0);
    TConstructionGEP run;
    CreerMatieresDepuisGEP(run);
    CreerMEFDepuisGEP(run);
    CreerRelationsMatiereMEFDepuisGEP(run);
    // Both walks stop at their first record by returning true. If the MEF or its relation was not
    // made, r keeps its zeros and the duration checks below fail on 0.
    auto relation = [](uint32_t mefGEP) {
        TRelationMatiereMEF r{};
        PourChaqueMEFDuMEFGEP(mefGEP, [&] {
            PourChaqueRelationMatiereMEFDuMEF(MEFCourant(), [&] {
                r = Lu<TRelationMatiereMEF>(TableRelationMatiereMEF, RelationMatiereMEFCourante());
                return true;
            });
            return true;
        });
        return r;
    };
    const TRelationMatiereMEF r1 = relation(m1), r2 = relation(m2);
    // 6 half-hours with 2 split: 3 hours, 2 of them for the class, 1 split.
    EXPECT_EQ(Minutes(r1.DureeMinimum), 180);
    EXPECT_EQ(Minutes(r1.DureeMaximum), 180);
    EXPECT_EQ(Minutes(r1.DureeClasseEtablissement), 120);
    EXPECT_EQ(Minutes(r1.DureeDedoublee), 60);
    EXPECT_EQ(Minutes(r1.DureeDedoubleeEtablissement), 60);
    // The same 2 that was given to CreerRelationMatiereMEFGEP, carried over unchanged.
    EXPECT_EQ(+r1.ModaliteDElection, 2);
    EXPECT_EQ(+r1.DepuisGEP, 1);
    // No service duration: the smaller of minimum and maximum.
    EXPECT_EQ(Minutes(r2.DureeMaximum), 90);
    EXPECT_EQ(Minutes(r2.DureeMinimum), 90);
    EXPECT_EQ(Minutes(r2.DureeClasseEtablissement), 90);
}

// After the adjustment, class and split hours must add up to the service's duration in each case,
// with the class share changed only when the split share cannot absorb the difference or when the
// total has grown.
TEST_F(ConstructionGEPTest, TheServicesDurationSettlesTheEstablishmentsShare)
{
    struct Cas {
        double Candidat, Classe, Dedoublee;
        double ClasseAttendue, DedoubleeAttendue;
    };
    // In hours: with no class time, 3 goes wholly to the split share. 5 against 2 + 1 raises the
    // class to 4. 2.5 keeps the class at 2 and cuts the split to 0.5. 1 is below the class's 2,
    // giving 1 and 0. 3 already equals 2 + 1 and changes nothing.
    for (const Cas& c : {Cas{3, 0, 1, 0, 3}, Cas{5, 2, 1, 4, 1}, Cas{2.5, 2, 1, 2, 0.5}, Cas{1, 2, 1, 1, 0},
                         Cas{3, 2, 1, 2, 1}}) {
        double classe = c.Classe / 24, dedoublee = c.Dedoublee / 24;
        AjusterDureesEtablissement(c.Candidat / 24, classe, dedoublee);
        EXPECT_EQ(Minutes(classe), std::llround(c.ClasseAttendue * 60)) << c.Candidat << " " << c.Classe;
        EXPECT_EQ(Minutes(dedoublee), std::llround(c.DedoubleeAttendue * 60)) << c.Candidat << " " << c.Classe;
    }
}

// ---- The small school, built from the mirror and from the DBF files of the same data -----------------------

class EcoleGEPTest : public ConstructionGEPTest {
protected:
    // The parent's set-up must run first because it writes 36 weeks. The 40 set here then differs
    // from the 36 of GEP's constant, so finding 36 at the end proves that the construction wrote
    // it.
    void SetUp() override
    {
        ConstructionGEPTest::SetUp();
        for (const char* cle : {"VokDeGepMonsieur", "VokDeGepMadame", "VokDeGepMademoiselle"})
            if (!ChercherCiviliteParLibelle(TraduireCle(cle)))
                cadre::Creer(TableCivilite, [&](void* a) {
                    cadre::PoserTexte(a, offsetof(TCivilite, Libelle), sizeof(TCivilite::Libelle), TraduireCle(cle));
                });
        InfosBase().NombrePlacesParJour = 3;
        InfosBase().NombrePlacesParSemaine = 30;
        InfosBase().NombreSemaines = 40;
    }
    // The base's records that a construction makes, one line each, in a fixed order.
    static std::vector<std::string> Base()
    {
        // Resources appear by name and not by record number, because the two ways of filling the
        // mirror may number records differently. Records without a link to GEP are skipped, so
        // what the base held beforehand does not disturb the comparison.
        std::vector<std::string> lignes;
        auto civilite = [](uint32_t c) {
            return cadre::SurArticle(TableCivilite, c, std::string(), [](void* h) {
                return cadre::LireTexte(h, offsetof(TCivilite, Libelle), sizeof(TCivilite::Libelle));
            });
        };
        for (uint32_t n : Tous(TableProfesseur)) {
            const TProfesseur p = Lu<TProfesseur>(TableProfesseur, n);
            if (ProfesseurGEPDuProfesseur(n, EtablissementCourant()) != 0)
                lignes.push_back("professeur " + TEXTE_DE(p, TProfesseur, Nom) + " " + TEXTE_DE(p, TProfesseur, Prenom) +
                                 " " + civilite(p.Civilite) + " " + TEXTE_DE(p, TProfesseur, NumeroIndividu));
        }
        for (uint32_t n : Tous(TableClasse)) {
            const TClasse c = Lu<TClasse>(TableClasse, n);
            if (c.DivisionGEP != 0)
                lignes.push_back("classe " + TEXTE_DE(c, TClasse, Nom) + " " + LibelleNiveau(c.Niveau) + " " +
                                 std::to_string(c.Effectif));
        }
        for (const std::string& s : NomsSalles())
            lignes.push_back("salle " + s);
        for (uint32_t n : Tous(TableMatiere))
            if (NombreMatieresGEPDeMatiere(n) != 0)
                lignes.push_back("matiere " + CodeMatiere(n) + " " + LibelleMatiere(n));
        for (uint32_t s : Tous(TableServiceGEP)) {
            for (const CoursFait& c : CoursDuService(s)) {
                const TServiceGEP service = Lu<TServiceGEP>(TableServiceGEP, s);
                std::string l = "cours " + TEXTE_DE(service, TServiceGEP, Matricule) + " " +
                                std::to_string(c.Duree) + " " + std::to_string(c.ModeRepartition);
                std::vector<std::string> noms;
                for (uint32_t k : c.Classes) {
                    const TClasse classe = Lu<TClasse>(TableClasse, k);
                    noms.push_back(TEXTE_DE(classe, TClasse, Nom));
                }
                for (uint32_t p : c.Professeurs) {
                    const TProfesseur professeur = Lu<TProfesseur>(TableProfesseur, p);
                    noms.push_back(TEXTE_DE(professeur, TProfesseur, Nom));
                }
                // Classes and teachers are mixed in one sorted list, which is why a line may read
                // "MARTIN T1" but "3A DURAND".
                std::sort(noms.begin(), noms.end());
                for (const std::string& x : noms)
                    l += " " + x;
                lignes.push_back(l);
            }
        }
        std::sort(lignes.begin(), lignes.end());
        return lignes;
    }
    // The one expectation both school tests share. LEROY has no civility, which leaves two spaces
    // in his line.
    static std::vector<std::string> Attendu()
    {
        const std::string m = TraduireCle("VokDeGepMonsieur"), mme = TraduireCle("VokDeGepMadame"),
                          mlle = TraduireCle("VokDeGepMademoiselle");
        std::vector<std::string> v{
            "classe 3A " + TraduireCle("WinRessoLibelleNiveau4") + " 25",
            "classe 3B " + TraduireCle("WinRessoLibelleNiveau4") + " 24",
            "classe T1 " + TraduireCle("WinRessoLibelleNiveau7") + " 30",
            "cours S0001 2 0 3A DURAND",
            "cours S0001 3 0 3A DURAND",
            "cours S0001 3 0 3A DURAND",
            "cours S0002 1 0 MARTIN T1",
            "cours S0002 3 0 MARTIN T1",
            "cours S0003 3 1 3A 3B PETIT",
            "cours S0003 3 1 3A 3B PETIT",
            "cours S0004 2 1 3A LEROY",
            "matiere ANG ANGLAIS LV1",
            "matiere EPS EDUCATION PHYSIQUE",
            "matiere ESP ESPAGNOL LANGUE VIVANTE DEUXIE",
            "matiere FRANC FRANCAIS",
            "matiere MATHS MATHEMATIQUES",
            "professeur DURAND ANNE " + mme + " 101",
            "professeur LEROY JEAN  104",
            "professeur MARTIN PAUL " + m + " 102",
            "professeur PETIT LUCIE " + mlle + " 103",
            "salle GYMNASE",
            "salle S101"};
        // Sorted here as well as in Base(), since the translated labels are part of the lines and
        // can change their order from one language to another.
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(EcoleGEPTest, TheMirrorBuildsTheExpectedBase)
{
    EcoleGEP e;
    e.Remplir();
    ConstruireBaseDepuisGEP(nullptr, &avertissements);
    EXPECT_EQ(Base(), Attendu());
    EXPECT_EQ(InfosBase().NombreSemaines, 36);
}

namespace {

struct ChampDBF {
    std::string Nom;
    TTypeChampDBase Type;
    uint8_t Longueur;
};
using LigneDBF = std::map<std::string, std::string>;

} // namespace

// Takes the longer way in: DBF files are written, read through the import's own readers into the
// mirror, and then constructed. The result must equal the same list as when the mirror is filled
// directly.
TEST_F(EcoleGEPTest, TheSameDataReadFromGEPFilesBuildsTheSameBase)
{
    vok::test::DossierTemporaire dossier{"vok-gep-construction"};
    TLectureGEP lecture;
    // Writes one DBF file, reopens it and passes its rows to the reader chosen by the file name.
    // The same lecture object serves all the files, so a later file can refer by code to what
    // earlier ones loaded; the services, which name subjects, teachers, divisions and groups, come
    // last.
    auto lire = [&](const std::string& nom, const std::vector<ChampDBF>& champs, const std::vector<LigneDBF>& lignes) {
        const std::string chemin = dossier.Fichier(nom);
        {
            // The writing object lives in its own block and is gone before the file is opened
            // again for reading.
            TFichierDBase f;
            DBaseNouveau(chemin, f);
            for (const ChampDBF& c : champs)
                DBaseAjouterChamp(c.Nom, c.Type, c.Longueur, f, c.Type == tcdNumerique ? 2 : 0);
            size_t i = 0;
            // Called once for each row to be written: it fills the fields and returns false, or
            // returns true without writing when the rows are used up. With i equal to
            // lignes.size() from the start, no row is written.
            DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
                if (i == lignes.size())
                    return true;
                for (const auto& paire : lignes[i]) {
                    const std::string& champ = paire.first;
                    const std::string& valeur = paire.second;
                    // The column's declared type decides between the number and the text writer.
                    // Fields that a row does not mention are not written at all, as with the
                    // missing MATILC of Spanish.
                    const auto c = std::find_if(champs.begin(), champs.end(), [&](const ChampDBF& x) { return x.Nom == champ; });
                    if (c != champs.end() && c->Type == tcdNumerique)
                        DBaseEcrireNombre(d, champ, std::stod(valeur));
                    else
                        DBaseEcrireChaine(d, champ, valeur);
                }
                ++i;
                return false;
            }, nullptr);
        }
        TFichierDBase f;
        ASSERT_TRUE(DBaseOuvrir(chemin, f)) << nom;
        LireEnregistrementsGEP(lecture, f, LecteurFichierGEP(nom));
        DBaseFermer(f);
    };
    auto texte = [](const char* n, uint8_t l) { return ChampDBF{n, tcdCaractere, l}; };
    auto nombre = [](const char* n, uint8_t l) { return ChampDBF{n, tcdNumerique, l}; };
    lire("X_CST.DBF", {nombre("CSTSEM", 3)}, {{{"CSTSEM", "36"}}});
    lire("X_ALT.DBF", {texte("ALTCOD", 3), nombre("ALTNUM", 3)}, {{{"ALTCOD", "H"}, {"ALTNUM", "36"}}, {{"ALTCOD", "Q1"}, {"ALTNUM", "18"}}});
    // Spanish gives only MATILL, 38 characters long. The subject must still get a label from it,
    // shortened to 30: "ESPAGNOL LANGUE VIVANTE DEUXIE".
    lire("X_TMT.DBF", {texte("MATICO", 6), texte("MATIMN", 6), texte("MATILC", 25), texte("MATILL", 40)},
         {{{"MATICO", "FRANC"}, {"MATIMN", "FRANC"}, {"MATILC", "FRANCAIS"}},
          {{"MATICO", "MATHS"}, {"MATIMN", "MATHS"}, {"MATILC", "MATHEMATIQUES"}},
          {{"MATICO", "ANG"}, {"MATIMN", "ANG"}, {"MATILC", "ANGLAIS LV1"}},
          {{"MATICO", "ESP"}, {"MATIMN", "ESP"}, {"MATILL", "ESPAGNOL LANGUE VIVANTE DEUXIEME ANNEE"}},
          {{"MATICO", "EPS"}, {"MATIMN", "EPS"}, {"MATILC", "EDUCATION PHYSIQUE"}}});
    lire("X_TMC.DBF", {texte("MOCOCO", 2)}, {{{"MOCOCO", "S"}}});
    lire("X_IND.DBF", {texte("NUMIND", 10), texte("AINOMU", 30), texte("AIPREN", 16), texte("AICIVI", 3)},
         {{{"NUMIND", "101"}, {"AINOMU", "DURAND"}, {"AIPREN", "ANNE"}, {"AICIVI", "MME"}},
          {{"NUMIND", "102"}, {"AINOMU", "MARTIN"}, {"AIPREN", "PAUL"}, {"AICIVI", "M."}},
          {{"NUMIND", "103"}, {"AINOMU", "PETIT"}, {"AIPREN", "LUCIE"}, {"AICIVI", "MLE"}},
          {{"NUMIND", "104"}, {"AINOMU", "LEROY"}, {"AIPREN", "JEAN"}, {"AICIVI", ""}}});
    lire("X_DIV.DBF", {texte("DIVCOD", 16), nombre("DIVEFCO", 4)},
         {{{"DIVCOD", "3A"}, {"DIVEFCO", "25"}}, {{"DIVCOD", "3B"}, {"DIVEFCO", "24"}}, {{"DIVCOD", "T1"}, {"DIVEFCO", "30"}}});
    lire("X_GRO.DBF", {texte("GROCOD", 16)}, {{{"GROCOD", "LV2ESP"}}, {{"GROCOD", "ATELIER"}}});
    lire("X_GPD.DBF", {texte("GROCOD", 10), texte("DIVCOD", 10)},
         {{{"GROCOD", "LV2ESP"}, {"DIVCOD", "3A"}}, {{"GROCOD", "LV2ESP"}, {"DIVCOD", "3B"}},
          {{"GROCOD", "ATELIER"}, {"DIVCOD", "3A"}}});
    lire("X_SAL.DBF", {texte("SALCOD", 15)}, {{{"SALCOD", "S101"}}, {{"SALCOD", "GYMNASE"}}});
    // "D" rows name a division and "G" rows a group. The hours pair up to the half-hours of the
    // mirror: 4 and 4 make 8, cut into 3, 3 and 2; 2 and 2 make 4, cut into 3 and 1; 3 and 3 make
    // 6, cut into 3 and 3; 1 and 1 make a single course of 2.
    lire("X_MEN.DBF",
         {texte("MENNUM", 5), texte("MATIMN", 6), texte("MOCOCO", 2), texte("ELSTTY", 1), texte("ELSTCO", 8),
          texte("NUMIND", 10), nombre("MENHEN", 6), nombre("MENHAG", 6)},
         {{{"MENNUM", "S0001"}, {"MATIMN", "FRANC"}, {"MOCOCO", "S"}, {"ELSTTY", "D"}, {"ELSTCO", "3A"}, {"NUMIND", "101"}, {"MENHEN", "4"}, {"MENHAG", "4"}},
          {{"MENNUM", "S0002"}, {"MATIMN", "MATHS"}, {"MOCOCO", "S"}, {"ELSTTY", "D"}, {"ELSTCO", "T1"}, {"NUMIND", "102"}, {"MENHEN", "2"}, {"MENHAG", "2"}},
          {{"MENNUM", "S0003"}, {"MATIMN", "ESP"}, {"MOCOCO", "S"}, {"ELSTTY", "G"}, {"ELSTCO", "LV2ESP"}, {"NUMIND", "103"}, {"MENHEN", "3"}, {"MENHAG", "3"}},
          {{"MENNUM", "S0004"}, {"MATIMN", "EPS"}, {"MOCOCO", "S"}, {"ELSTTY", "G"}, {"ELSTCO", "ATELIER"}, {"NUMIND", "104"}, {"MENHEN", "1"}, {"MENHAG", "1"}}});
    // Checked before the construction, so that a problem in reading the files is not mistaken for
    // one in building the base.
    EXPECT_TRUE(lecture.Avertissements.empty());
    ConstruireBaseDepuisGEP(nullptr, &avertissements);
    EXPECT_EQ(Base(), Attendu());
    EXPECT_EQ(InfosBase().NombreSemaines, 36);
}

} // namespace test_construction_gep
