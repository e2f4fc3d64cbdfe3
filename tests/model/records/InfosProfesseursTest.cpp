/*
 * Exercises the records that hold a teacher's administrative details (name, address, grade,
 * discipline, dates), from creation to merging two bases. Each test fills the tables of a test
 * base through the record functions, then checks the current record, the counts or the raw bytes.
 * Nearly everything here works on a table's current record: a search or a creation sets it, and
 * setters, getters and deletions then act on it, so the order of calls matters. The later tests
 * build file and stream blocks by hand for the present and older formats, damage tables directly
 * to try the check, and merge a second base.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Disciplines.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_infos_professeurs {

// Fixture listing the information table together with the tables its records refer to, since
// setters, readers and the check look up teachers, grades, towns and so on in them.
class InfosProfesseursTest : public vok::test::TablesDeTest {
protected:
    // Base slot used by the fixture. The merge test also takes the next one, 32, so both must be
    // free for these tests.
    static constexpr int32_t Slot = 31;
    InfosProfesseursTest()
        : TablesDeTest(Slot, {&TableInfosProfesseur, &TableProfesseur, &TableGrade, &TableNatureSupport,
                              &TableModaliteService, &TableModaliteAffectation, &TableFonctionProf, &TableVille,
                              &TablePays, &TableDiscipline})
        , Infos(cadre::Handle(TableInfosProfesseur))
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The handle is read again once the parent's SetUp has run, so that the tests use the one
        // belonging to the tables as they then stand.
        Infos = cadre::Handle(TableInfosProfesseur);
    }

    void* Infos;
    // Gives the number of the table's current record, or 0 when there is none, as after a direct
    // delete.
    static uint32_t Courant(const cadre::Table& d) { return XiNumeroCourant(cadre::Handle(d)); }
    // A teacher with its information record, both current.
    static uint32_t ProfesseurAvecInfos(std::string_view nom)
    {
        // EXPECT is used because the ASSERT macros need a function returning void. A failure here
        // is recorded but the calling test goes on.
        EXPECT_TRUE(CreerProfesseur(nom, "P"));
        // This search creates the record when the teacher has none yet, so no separate creation
        // call is needed.
        EXPECT_TRUE(ChercherInfosProfesseurCourant());
        return Courant(TableProfesseur);
    }
    // Views the information table's current record, so what it shows depends on the last search or
    // creation. Search for the wanted record before calling it.
    static TInfosProfesseur& Article() { return *cadre::Article<TInfosProfesseur>(TableInfosProfesseur); }
    // Looks a town up by name and makes it current; an unknown name gives 0, the same value a
    // record uses for no town.
    static uint32_t Ville(std::string_view libelle)
    {
        return ChercherVilleParLibelle(libelle) ? Courant(TableVille) : 0;
    }
};

TEST_F(InfosProfesseursTest, AskingATeachersInformationMakesOneRecordWithTheDefaults)
{
    EXPECT_EQ(NombreDInfosProfesseur(), 0u);
    const uint32_t professeur = ProfesseurAvecInfos("Martin");
    ASSERT_EQ(NombreDInfosProfesseur(), 1u);
    const uint32_t infos = Courant(TableInfosProfesseur);
    const TInfosProfesseur& a = Article();
    EXPECT_EQ(+a.Professeur, professeur);
    // Discipline is the one reference that does not start at 0: it points to the nameless
    // discipline, which is a real record.
    EXPECT_EQ(+a.Discipline, DisciplineSansNom());
    EXPECT_NE(DisciplineSansNom(), 0u);
    for (uint32_t v : {+a.Grade, +a.ModaliteAffectation, +a.ModaliteService, +a.FonctionProf, +a.NatureSupport,
                       +a.Ville, +a.Pays, uint32_t(a.EchelonGrade), uint32_t(a.Support)})
        EXPECT_EQ(v, 0u);
    EXPECT_EQ(+a.DateGrade, 0.0);
    EXPECT_EQ(NomJeuneFilleInfosProfesseurCourant(), "");
    // The same stored 0 reads differently by field: support 0 is a value with its own text, while
    // echelon 0 shows as empty.
    EXPECT_EQ(SupportInfosProfesseurCourant(), "Principal");
    EXPECT_EQ(EchelonGradeInfosProfesseurCourant(), "");
    EXPECT_EQ(VilleInfosProfesseurCourant(), "");

    // Asked again: the same record.
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    EXPECT_EQ(Courant(TableInfosProfesseur), infos);
    EXPECT_EQ(NombreDInfosProfesseur(), 1u);
    EXPECT_FALSE(CreerInfosProfesseur(professeur)); // one per teacher

    // Deleting the teacher deletes its record.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, professeur));
    // Deletion acts on the current teacher, hence the search just before it.
    ASSERT_TRUE(SupprimerProfesseurCourant(false));
    EXPECT_EQ(NombreDInfosProfesseur(), 0u);
}

TEST_F(InfosProfesseursTest, WithoutACurrentTeacherNothingIsMade)
{
    ASSERT_TRUE(CreerProfesseur("Martin", "P"));
    // Deleting through the table layer leaves no current teacher, which is the state the following
    // calls must refuse.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableProfesseur)));
    ASSERT_EQ(Courant(TableProfesseur), 0u);
    EXPECT_FALSE(ChercherInfosProfesseurCourant());
    EXPECT_FALSE(CreerInfosProfesseur(12345));
    EXPECT_EQ(NombreDInfosProfesseur(), 0u);
}

TEST_F(InfosProfesseursTest, SettersKeepTheirValuesAndRefuseWhatIsNotThere)
{
    ProfesseurAvecInfos("Martin");
    // Texts longer than the field are cut and still accepted: 35 letters become 30. Giving those
    // 30 again then counts as no change and returns false.
    EXPECT_TRUE(ModifierNomJeuneFilleInfosProfesseur(std::string(35, 'n')));
    EXPECT_EQ(NomJeuneFilleInfosProfesseurCourant(), std::string(30, 'n'));
    EXPECT_FALSE(ModifierNomJeuneFilleInfosProfesseur(std::string(30, 'n'))); // unchanged
    // Cut to five characters, so "6900012" is kept as "69000".
    EXPECT_TRUE(ModifierCodePostalInfosProfesseur("6900012"));
    EXPECT_EQ(CodePostalInfosProfesseurCourant(), "69000");
    EXPECT_TRUE(ModifierAdresse4InfosProfesseur("Bâtiment B"));
    EXPECT_EQ(Adresse4InfosProfesseurCourant(), "Bâtiment B");

    const uint32_t grade = GradeDIdent(2);
    ASSERT_NE(grade, 0u);
    EXPECT_TRUE(ModifierGradeInfosProfesseur(grade));
    EXPECT_EQ(GradeInfosProfesseurCourant(), LibelleGrade(grade));
    const uint64_t generation = GenerationDesModifications();
    EXPECT_TRUE(ModifierGradeInfosProfesseur(grade)); // unchanged, accepted, base left unmarked
    EXPECT_EQ(GenerationDesModifications(), generation);
    EXPECT_FALSE(ModifierGradeInfosProfesseur(9999));
    // Zero means no grade and is accepted, whereas 9999, which names no record, is refused.
    EXPECT_TRUE(ModifierGradeInfosProfesseur(0));

    // Unlike the grade, a discipline cannot be removed: 0 is refused and the nameless discipline
    // stays in place.
    EXPECT_FALSE(ModifierDisciplineInfosProfesseur(0));
    EXPECT_EQ(+Article().Discipline, DisciplineSansNom());
    EXPECT_TRUE(ModifierEchelonGradeInfosProfesseur(7));
    // An unchanged echelon returns false, while an unchanged grade returned true above. Callers
    // cannot read the result of every setter in the same way.
    EXPECT_FALSE(ModifierEchelonGradeInfosProfesseur(7));
    EXPECT_EQ(EchelonGradeInfosProfesseurCourant(), "7");

    // Town and country: none or an existing record only.
    ASSERT_TRUE(CreerVille("Lyon"));
    const uint32_t lyon = Ville("Lyon");
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    ASSERT_TRUE(ChercherPaysParNom("France"));
    const uint32_t france = Courant(TablePays);
    // Only one town and one country were created, so numbers 50 higher name nothing. The refusal
    // must also leave both fields at 0.
    EXPECT_FALSE(ModifierVilleInfosProfesseur(lyon + 50));
    EXPECT_FALSE(ModifierPaysInfosProfesseur(france + 50));
    EXPECT_EQ(+Article().Ville, 0u);
    EXPECT_EQ(+Article().Pays, 0u);
    EXPECT_TRUE(ModifierVilleInfosProfesseur(lyon));
    EXPECT_TRUE(ModifierPaysInfosProfesseur(france));
    EXPECT_EQ(VilleInfosProfesseurCourant(), "Lyon");
    EXPECT_EQ(PaysInfosProfesseurCourant(), "France");
    // Deleting them leaves the record without them.
    ASSERT_TRUE(ChercherPaysParNom("France"));
    // With true the deletion goes through although the information record still refers to the
    // country, and that reference is cleared.
    ASSERT_TRUE(SupprimerPaysCourant(true));
    ASSERT_TRUE(ChercherVilleParLibelle("Lyon"));
    ASSERT_TRUE(SupprimerVilleCourante(true));
    // The record is searched again so that the checks do not depend on where the two deletions
    // left the table.
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    EXPECT_EQ(+Article().Ville, 0u);
    EXPECT_EQ(+Article().Pays, 0u);
}

// A list setter applies one value to several records and removes from the list those it handled.
// What is left afterwards tells the caller which records were not rewritten.
TEST_F(InfosProfesseursTest, ListSettersKeepTheRecordsTheyDidNotRewrite)
{
    ProfesseurAvecInfos("A");
    const uint32_t a = Courant(TableInfosProfesseur);
    ASSERT_TRUE(ModifierDateGradeInfosProfesseur(40000));
    ProfesseurAvecInfos("B");
    const uint32_t b = Courant(TableInfosProfesseur);

    TListeCardinaux vide;
    const uint64_t generation = GenerationDesModifications();
    // An empty list succeeds before the value matters: even grade 9999 is accepted, and the base
    // is not marked as modified.
    EXPECT_TRUE(ModifierGradeTableauInfosProfesseur(vide, 9999));
    EXPECT_EQ(GenerationDesModifications(), generation);

    TListeCardinaux liste;
    AjouterEnFinDeListe(a, liste);
    AjouterEnFinDeListe(b, liste);
    EXPECT_TRUE(ModifierDateGradeTableauInfosProfesseur(liste, 40000));
    ASSERT_EQ(liste.Nombre, 1u); // a already had it
    EXPECT_EQ(liste.Elements[0], a);

    // The date setter left only a in the list, so adding b makes it {a, b} again.
    AjouterEnFinDeListe(b, liste);
    // A grade that does not exist is refused as a whole, and the list keeps both entries.
    EXPECT_FALSE(ModifierGradeTableauInfosProfesseur(liste, 9999));
    EXPECT_EQ(liste.Nombre, 2u);
    ASSERT_TRUE(CreerGrade("Certifié"));
    const uint32_t grade = Courant(TableGrade);
    ASSERT_TRUE(cadre::Chercher(TableInfosProfesseur, a));
    // Giving a the grade beforehand means the list call meets one record that already has it and
    // one that does not.
    ASSERT_TRUE(ModifierGradeInfosProfesseur(grade));
    EXPECT_TRUE(ModifierGradeTableauInfosProfesseur(liste, grade));
    // Here a leaves the list although its grade did not change, unlike with the date. This agrees
    // with the single grade setter, which returns true for an unchanged value.
    EXPECT_EQ(liste.Nombre, 0u);
    EXPECT_EQ(Courant(TableInfosProfesseur), a); // position kept
    ASSERT_TRUE(cadre::Chercher(TableInfosProfesseur, b));
    EXPECT_EQ(+Article().Grade, grade);
    LibererListeCardinaux(liste);

    // Deleting a grade that both use leaves both without one.
    ASSERT_TRUE(cadre::Chercher(TableGrade, grade));
    // True because both records use the grade. The forced deletion below goes ahead all the same
    // and must clear it in each of them.
    EXPECT_TRUE(GradeNonSupprimable());
    ASSERT_TRUE(SupprimerGrade(true));
    for (uint32_t n : {a, b}) {
        ASSERT_TRUE(cadre::Chercher(TableInfosProfesseur, n));
        EXPECT_EQ(+Article().Grade, 0u);
    }
}

TEST_F(InfosProfesseursTest, SupportTexts)
{
    // Case is ignored and a single letter is enough for the first two values. Other text,
    // including an empty one, falls to 2, so reading never fails.
    const std::pair<const char*, uint8_t> cas[] = {{"Principal", 0}, {"pRINCIPAL", 0}, {"P", 0}, {"S", 1},
                                                   {"secondaire", 1}, {"Gelé", 2}, {"", 2}};
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(SupportDepuisTexte(texte), attendu) << texte;
    EXPECT_EQ(TexteSupport(1), "Secondaire");
    EXPECT_EQ(TexteSupport(2), "Gelé");
    // Values above 2 have no text of their own, and 3 gives a placeholder.
    EXPECT_EQ(TexteSupport(3), "??");
}

// Fixes the 288-byte file layout in both directions: a filled record is written and compared with
// hand-placed bytes, then read back. A change of offset, width or field order fails here.
TEST_F(InfosProfesseursTest, TheFileRecordByteForByte)
{
    const uint32_t professeur = ProfesseurAvecInfos("Martin");
    ASSERT_TRUE(CreerVille("Lyon"));
    ASSERT_TRUE(CreerPays("France", "Française", "FRA"));
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    ASSERT_TRUE(ModifierNomJeuneFilleInfosProfesseur("Durand"));
    ASSERT_TRUE(ModifierAdresse2InfosProfesseur("rue"));
    ASSERT_TRUE(ModifierCodePostalInfosProfesseur("69000"));
    ASSERT_TRUE(ModifierVilleInfosProfesseur(Ville("Lyon")));
    ASSERT_TRUE(ModifierPaysInfosProfesseur(PaysDIdent(1)));
    ASSERT_TRUE(ModifierNumeroTel2InfosProfesseur("06"));
    ASSERT_TRUE(ModifierGradeInfosProfesseur(GradeDIdent(3)));
    ASSERT_TRUE(ModifierEchelonGradeInfosProfesseur(-2));
    ASSERT_TRUE(ModifierModaliteServiceInfosProfesseur(ModaliteServiceDIdent(2)));
    ASSERT_TRUE(ModifierNatureSupportInfosProfesseur(NatureSupportDIdent(4)));
    ASSERT_TRUE(ModifierSupportInfosProfesseur(1));
    ASSERT_TRUE(ModifierDateInspectionInfosProfesseur(1.5));

    // Both buffers start at zero, so bytes the writer leaves alone, such as alignment gaps,
    // compare equal.
    std::vector<uint8_t> f(288, 0);
    cadre::EcrireArticle(TableInfosProfesseur, *cadre::Etat(TableInfosProfesseur), Infos, f.data());
    std::vector<uint8_t> e(288, 0);
    octets::PutU32(&e[0], 1);
    // References are stored as the target's Ident, not its record number, so the expected values
    // go through the Ident functions.
    octets::PutU32(&e[4], IdentProfesseur(professeur));
    e[8] = 6;
    std::memcpy(&e[9], "Durand", 6);
    e[72] = 3;
    std::memcpy(&e[73], "rue", 3);
    e[171] = 5;
    std::memcpy(&e[172], "69000", 5);
    octets::PutU32(&e[180], IdentVille(Ville("Lyon")));
    octets::PutU32(&e[184], 1);
    e[209] = 2;
    std::memcpy(&e[210], "06", 2);
    octets::PutU32(&e[232], 3);
    // The echelon is signed and stored in two's complement, so -2 becomes 0xFFFFFFFE.
    octets::PutU32(&e[236], uint32_t(-2));
    octets::PutU32(&e[244], 2);
    octets::PutU32(&e[252], 4);
    // The test never set a discipline; the default one is written all the same.
    octets::PutU32(&e[256], IdentDiscipline(DisciplineSansNom()));
    e[260] = 1;
    octets::PutDouble(&e[280], 1.5);
    EXPECT_EQ(f, e);

    // Read back; a grade 0 is none, an unknown grade or a discipline 0 drops the record.
    cadre::EtatTable& etat = *cadre::Etat(TableInfosProfesseur);
    const cadre::Disposition& courante = cadre::DispositionCourante(TableInfosProfesseur);
    TInfosProfesseur lu{};
    ASSERT_TRUE(cadre::LireArticle(TableInfosProfesseur, etat, courante, f.data(), &lu, 64));
    // The comparison starts at Professeur and spans the structure less 8 bytes, leaving out what
    // precedes that field.
    EXPECT_EQ(std::memcmp(&lu.Professeur, &Article().Professeur, sizeof lu - 8), 0);
    // Position is not taken from the bytes: it is the last argument given to the read.
    EXPECT_EQ(+lu.Position, 64);
    octets::PutU32(&f[232], 0);
    ASSERT_TRUE(cadre::LireArticle(TableInfosProfesseur, etat, courante, f.data(), &lu, 0));
    EXPECT_EQ(+lu.Grade, 0u);
    octets::PutU32(&f[232], 99);
    EXPECT_FALSE(cadre::LireArticle(TableInfosProfesseur, etat, courante, f.data(), &lu, 0));
    // The grade is put back to a valid 0 first, so that the discipline alone causes the next
    // refusal.
    octets::PutU32(&f[232], 0);
    octets::PutU32(&f[256], 0);
    EXPECT_FALSE(cadre::LireArticle(TableInfosProfesseur, etat, courante, f.data(), &lu, 0));
}

TEST_F(InfosProfesseursTest, RecordsOlderThan13SplitTheAddressAndFindTheirTown)
{
    const uint32_t professeur = ProfesseurAvecInfos("Martin");
    TypeVersion v12{};
    // Version 12 selects the layout used before 13, with records of 240 bytes instead of 288.
    v12.Majeure = 12;
    const cadre::Disposition& avant13 = cadre::DispositionPourVersion(TableInfosProfesseur, v12);
    ASSERT_EQ(avant13.taille, 240u);
    cadre::EtatTable& etat = *cadre::Etat(TableInfosProfesseur);
    // The old format has one address text, the new one lines of 30 characters. These 45 letters
    // must therefore split into 30 and 15; the second case, with 29, fits in the first line and
    // leaves the next empty.
    const std::string adresse45 = std::string(30, 'a') + std::string(15, 'b');
    const struct {
        std::string adresse, ville, adresse1, adresse2;
    } cas[] = {
        {adresse45, "Brest", std::string(30, 'a'), std::string(15, 'b')},
        {std::string(29, 'c'), "", std::string(29, 'c'), ""},
    };
    for (const auto& c : cas) {
        std::vector<uint8_t> f(240, 0);
        octets::PutU32(&f[0], 7);
        octets::PutU32(&f[4], IdentProfesseur(professeur));
        f[39] = uint8_t(c.adresse.size());
        std::memcpy(&f[40], c.adresse.data(), c.adresse.size());
        // The old record holds the town as text, not as a reference, so reading has to turn the
        // name into a town number.
        f[106] = uint8_t(c.ville.size());
        std::memcpy(&f[107], c.ville.data(), c.ville.size());
        octets::PutU32(&f[180], 1);
        octets::PutU32(&f[204], IdentDiscipline(DisciplineSansNom()));
        f[208] = 2;
        octets::PutDouble(&f[224], 3.0);
        TInfosProfesseur lu{};
        ASSERT_TRUE(cadre::LireArticle(TableInfosProfesseur, etat, avant13, f.data(), &lu, 0)) << c.adresse;
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, Adresse1), 33), c.adresse1);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, Adresse2), 33), c.adresse2);
        EXPECT_EQ(+lu.Adresse3[0], 0);
        EXPECT_EQ(+lu.Adresse4[0], 0);
        // An empty town name must give no town, not a town without a name.
        EXPECT_EQ(+lu.Ville, c.ville.empty() ? 0u : Ville(c.ville));
        EXPECT_EQ(+lu.Grade, GradeDIdent(1));
        EXPECT_EQ(+lu.Support, 2);
        EXPECT_EQ(+lu.DateAffectation, 3.0);
    }
    // This test never creates Brest, so reading the record must have added it. Without this check
    // the comparison in the loop would also pass with 0 on both sides.
    EXPECT_NE(Ville("Brest"), 0u);
}

// Before 10 the stream holds 232-byte blocks naming the teacher by its older resource and the grade,
// modalities, function, nature of post and discipline by their ranks in the old base.
TEST_F(InfosProfesseursTest, StreamRecordsOlderThan10ByteForByte)
{
    ASSERT_TRUE(CreerProfesseur("Martin", "P"));
    const uint32_t martin = Courant(TableProfesseur);
    ASSERT_TRUE(CreerFonctionProf("Documentaliste"));
    const uint32_t fonction = Courant(TableFonctionProf);
    ASSERT_TRUE(CreerDiscipline("Lettres"));
    const uint32_t lettres = Courant(TableDiscipline);
    // Older resource 1 is a teacher kept as Martin, 2 a class.
    for (uint8_t genre : {uint8_t(0), uint8_t(2)}) {
        std::array<uint8_t, TailleRessourceAncienne> ressource{};
        // Byte 124 of an older resource gives its kind: 0 for a teacher, 2 for a class.
        ressource[124] = genre;
        ASSERT_TRUE(AjouterRessourceAncienne(ressource));
    }
    AjouterTranslation(ContexteRessourcesAnciennes, 1, martin);
    // The class gets a translation too, so its block must be left out because of its kind and not
    // because a number is missing.
    AjouterTranslation(ContexteRessourcesAnciennes, 2, 1);
    // Each translation maps a rank in the old base to a record number in this one, here 4 to the
    // grade of Ident 2. They must exist before the stream is read, since the reader resolves its
    // references through them.
    AjouterTranslation(ContexteTable(TableGrade.nom), 4, GradeDIdent(2));
    AjouterTranslation(ContexteTable(TableModaliteService.nom), 1, ModaliteServiceDIdent(1));
    AjouterTranslation(ContexteTable(TableFonctionProf.nom), 3, fonction);
    AjouterTranslation(ContexteTable(TableNatureSupport.nom), 1, NatureSupportDIdent(1));
    AjouterTranslation(ContexteTable(TableDiscipline.nom), 5, lettres);

    // Writes a text as the blocks hold it: a length byte at the position, then the characters.
    const auto texte = [](std::vector<uint8_t>& o, size_t position, const std::string& t) {
        o[position] = uint8_t(t.size());
        std::memcpy(&o[position + 1], t.data(), t.size());
    };
    const std::string adresse = std::string(30, 'a') + std::string(15, 'b');
    std::vector<uint8_t> bloc(232, 0);
    octets::PutU32(&bloc[0], 1);
    texte(bloc, 4, "DURAND");
    texte(bloc, 35, adresse);
    texte(bloc, 96, "29200");
    texte(bloc, 102, "Brest");
    texte(bloc, 133, "0102030405");
    texte(bloc, 154, "0607080910");
    bloc[175] = 0xEE; // unused bytes are not read
    octets::PutU32(&bloc[176], 4);
    octets::PutU32(&bloc[180], 7);
    octets::PutU32(&bloc[184], 2); // an assignment modality that was not kept: none
    octets::PutU32(&bloc[188], 1);
    octets::PutU32(&bloc[192], 3);
    octets::PutU32(&bloc[196], 1);
    octets::PutU32(&bloc[200], 5);
    bloc[204] = 1;
    // These three bytes only align the double at 208. Filling them with 0xEE shows that the
    // support is read as one byte: 1, not a wider number.
    std::memset(&bloc[205], 0xEE, 3);
    octets::PutDouble(&bloc[208], 100.0);
    octets::PutDouble(&bloc[216], 200.0);
    octets::PutDouble(&bloc[224], 300.0);
    // The same block for the class and for an older resource that does not exist: both left out.
    std::vector<uint8_t> flux = bloc;
    // Only two older resources were added, so 9 names none. The stream ends up with three blocks,
    // 3 x 232 = 696 bytes.
    for (uint32_t autre : {2u, 9u}) {
        octets::PutU32(&bloc[0], autre);
        flux.insert(flux.end(), bloc.begin(), bloc.end());
    }

    // The reader is given no version, so the header of the current base is set to one before 10
    // for the old block layout to apply.
    EnteteBaseCourante().Majeure = 9;
    TFluxAncienFormat f(flux);
    LireInfosProfesseurFlux(f, 3, true);
    // Blocks that are left out must still be consumed to the last byte, or whatever follows in a
    // stream would be read from the wrong place.
    EXPECT_EQ(f.Reste(), 0u);
    ASSERT_EQ(NombreDInfosProfesseur(), 1u);
    // Holds the rank of the first block; the translation call replaces it in place with the number
    // of the record created.
    uint32_t premier = 1;
    ASSERT_TRUE(AppliquerTranslation(premier, ContexteTable(TableInfosProfesseur.nom)));
    ASSERT_TRUE(cadre::Chercher(TableInfosProfesseur, premier));
    const TInfosProfesseur& lu = Article();
    EXPECT_EQ(+lu.Professeur, martin);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, NomJeuneFille), 31), "DURAND");
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, Adresse1), 33), std::string(30, 'a'));
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, Adresse2), 33), std::string(15, 'b'));
    EXPECT_EQ(+lu.Adresse3[0], 0);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, CodePostal), 6), "29200");
    EXPECT_EQ(+lu.Ville, Ville("Brest"));
    // Rules out the case where the town was not created and both sides of the previous comparison
    // are 0.
    EXPECT_NE(+lu.Ville, 0u);
    EXPECT_EQ(+lu.Pays, 0u);
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, NumeroTel1), 21), "0102030405");
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TInfosProfesseur, NumeroTel2), 21), "0607080910");
    EXPECT_EQ(+lu.Grade, GradeDIdent(2));
    EXPECT_EQ(+lu.EchelonGrade, 7);
    EXPECT_EQ(+lu.ModaliteAffectation, 0u);
    EXPECT_EQ(+lu.ModaliteService, ModaliteServiceDIdent(1));
    EXPECT_EQ(+lu.FonctionProf, fonction);
    EXPECT_EQ(+lu.NatureSupport, NatureSupportDIdent(1));
    EXPECT_EQ(+lu.Discipline, lettres);
    EXPECT_EQ(+lu.Support, 1);
    EXPECT_EQ(+lu.DateGrade, 100.0);
    EXPECT_EQ(+lu.DateAffectation, 200.0);
    EXPECT_EQ(+lu.DateInspection, 300.0);

    // Without the keep flag the blocks are passed over.
    TFluxAncienFormat saute(flux);
    LireInfosProfesseurFlux(saute, 3, false);
    EXPECT_EQ(saute.Reste(), 0u);
    EXPECT_EQ(NombreDInfosProfesseur(), 1u);
}

TEST_F(InfosProfesseursTest, TheCheckDeletesARecordWithoutTeacherAndRepairsTheOthers)
{
    const uint32_t professeur = ProfesseurAvecInfos("Martin");
    const uint32_t infos = Courant(TableInfosProfesseur);
    ASSERT_TRUE(ModifierGradeInfosProfesseur(GradeDIdent(1)));
    ASSERT_TRUE(CreerVille("Lyon"));
    ASSERT_TRUE(ModifierVilleInfosProfesseur(Ville("Lyon")));
    ProfesseurAvecInfos("Durand");
    const uint32_t autre = Courant(TableInfosProfesseur);
    ASSERT_TRUE(ModifierGradeInfosProfesseur(GradeDIdent(1)));

    // Behind the units' backs: the grade and the town go, then the first teacher.
    void* g = cadre::Handle(TableGrade);
    // Reading a record makes it current, and the direct delete then removes it without clearing
    // the references other records hold to it.
    ASSERT_TRUE(XiLireArticle(g, GradeDIdent(1)));
    ASSERT_TRUE(XiSupprimer(g));
    void* v = cadre::Handle(TableVille);
    ASSERT_TRUE(XiLireArticle(v, Ville("Lyon")));
    ASSERT_TRUE(XiSupprimer(v));
    void* p = cadre::Handle(TableProfesseur);
    ASSERT_TRUE(XiLireArticle(p, professeur));
    ASSERT_TRUE(XiSupprimer(p));

    vok::test::MessagesEnregistres boite;
    // With false as first argument the check reports problems but changes nothing, so both records
    // are still there.
    EXPECT_FALSE(VerifierTableInfosProfesseur(false, true));
    EXPECT_EQ(NombreDInfosProfesseur(), 2u);
    // The messages of the first pass are dropped so that the list below holds those of the
    // repairing pass alone.
    boite.Effacer();
    EXPECT_FALSE(VerifierTableInfosProfesseur(true, true));
    const std::string trace = "InfosProfesseur : N°" + std::to_string(infos) + ";";
    // The first record also lost its grade and town, but neither is mentioned: without a teacher
    // it cannot be repaired and is deleted. The second record only has its grade set back to 0.
    const std::vector<std::string> attendus = {
        "NumeroProfesseur incorrect pour l' InfosProfesseur " + trace,
        "Correction impossible pour l' InfosProfesseur " + trace,
        "NumeroGrade incorrect pour l' InfosProfesseur InfosProfesseur : N°" + std::to_string(autre) + ";",
    };
    EXPECT_EQ(boite.Textes(), attendus);
    EXPECT_FALSE(InfosProfesseurExiste(infos));
    ASSERT_TRUE(cadre::Chercher(TableInfosProfesseur, autre));
    EXPECT_EQ(+Article().Grade, 0u);
    // The repairing pass itself returned false because it found faults; a second pass is what
    // confirms that the table is now sound.
    EXPECT_TRUE(VerifierTableInfosProfesseur(true, true));
}

TEST_F(InfosProfesseursTest, ACheckRepairsATownThatVanished)
{
    ProfesseurAvecInfos("Martin");
    ASSERT_TRUE(CreerVille("Lyon"));
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    ASSERT_TRUE(ModifierVilleInfosProfesseur(Ville("Lyon")));
    void* v = cadre::Handle(TableVille);
    ASSERT_TRUE(XiLireArticle(v, Ville("Lyon")));
    ASSERT_TRUE(XiSupprimer(v));
    // The result tells whether faults were found, not whether they were repaired, so it is false
    // here and true on the next pass.
    EXPECT_FALSE(VerifierTableInfosProfesseur(true, false));
    ASSERT_TRUE(ChercherInfosProfesseurCourant());
    EXPECT_EQ(+Article().Ville, 0u);
    EXPECT_TRUE(VerifierTableInfosProfesseur(true, false));
}

TEST_F(InfosProfesseursTest, AMergeSkipsUntranslatedTeachersAndMapsAnExistingRecord)
{
    constexpr int32_t AutreSlot = Slot + 1;
    uint32_t sourceMartin = 0, sourceDurand = 0;
    {
        // While the guard lives, the record functions act on the second base; leaving the block
        // brings back the fixture's base. The new base needs its tables created and initialised
        // before any record is added.
        BaseCouranteGuard garde(AutreSlot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ProfesseurAvecInfos("Martin");
        sourceMartin = Courant(TableInfosProfesseur);
        ASSERT_TRUE(ModifierEchelonGradeInfosProfesseur(4));
        ProfesseurAvecInfos("Durand");
        sourceDurand = Courant(TableInfosProfesseur);
    }
    // The target already has its own Martin with an information record, so the merge has an
    // existing record to map onto.
    const uint32_t martin = ProfesseurAvecInfos("Martin");
    const uint32_t cible = Courant(TableInfosProfesseur);
    // Only Martin's teacher is translated; the discipline maps onto itself.
    const uint32_t contexteProfesseur = ContexteTable(TableProfesseur.nom);
    uint32_t sourceProfesseurMartin = 0;
    {
        // Teacher numbers belong to one base, so Martin's number in the source must be read while
        // that base is current.
        BaseCouranteGuard garde(AutreSlot);
        ASSERT_TRUE(cadre::Chercher(TableInfosProfesseur, sourceMartin));
        sourceProfesseurMartin = Article().Professeur;
    }
    AjouterTranslation(contexteProfesseur, sourceProfesseurMartin, martin);
    AjouterTranslation(ContexteTable(TableDiscipline.nom), DisciplineSansNom(), DisciplineSansNom());

    TypeTransfertBases transfert{AutreSlot, Slot, 1, 1, nullptr, 0};
    TNetXi& source = *BasesOuvertes()[AutreSlot]->ChercherTable(TableInfosProfesseur.nom);
    ASSERT_TRUE(cadre::Fusionner(TableInfosProfesseur, source, *BaseCourante()->ChercherTable(TableInfosProfesseur.nom),
                                 transfert));
    // Still one record: a teacher has at most one, so the source Martin maps onto the existing
    // record, and Durand is skipped because his teacher has no translation.
    EXPECT_EQ(NombreDInfosProfesseur(), 1u);
    uint32_t n = sourceMartin, m = sourceDurand;
    ASSERT_TRUE(AppliquerTranslation(n, ContexteTable(TableInfosProfesseur.nom)));
    EXPECT_EQ(n, cible);
    // A skipped record leaves no translation, so later lookups can tell that it was not carried
    // over.
    EXPECT_FALSE(AppliquerTranslation(m, ContexteTable(TableInfosProfesseur.nom)));
    // The fixture was given only its own slot, so the test releases the second base itself.
    vok::test::LibererEmplacementBase(AutreSlot);
}

} // namespace test_infos_professeurs
