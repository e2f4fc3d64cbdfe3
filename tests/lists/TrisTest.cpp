/*
 * Checks how the lists get their sort order: the chosen columns kept in shared state and written
 * to or read from a stream, and the keys that a sort computes from them and stores in records or
 * hands to a list's content. A test typically creates records, sets the wanted columns, runs a
 * sort, then reads the keys back or walks the sort index. The sort state outlives a test, so the
 * fixture resets it on both sides. Lists that belong to the interface are replaced by small tables
 * and callbacks, installed before the sort that uses them.
 */
#include "lists/WinTri.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Patience.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinMatiere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace tris_test {

using namespace vok::test;

// The sort state is process-wide: each test starts from the defaults and leaves them.
class TrisTest : public FixtureOperationsCours {
protected:
    // The override replaces the base version, so the base has to be called explicitly: first here,
    // last in TearDown, which keeps the two resets inside the period when the base fixture is set
    // up.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        ReinitialiserTris();
    }
    void TearDown() override
    {
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }

    // CleDeTriCours receives no course: it works on the current record of the course table, so the
    // course has to be read first. EXPECT_TRUE is used because ASSERT_TRUE cannot appear in a
    // function that returns a value.
    static int32_t Cle(uint32_t cours, std::string_view colonne)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        return CleDeTriCours(colonne);
    }
    // The courses in the order of the course list's sort index.
    static std::vector<uint32_t> OrdreDeTri()
    {
        std::vector<uint32_t> ordre;
        TCours* c = TableCoursCourante();
        for (bool encore = XiPremier(c, IndexCours::TriPere); encore; encore = XiSuivant(c, IndexCours::TriPere))
            ordre.push_back(XiNumeroCourant(c));
        return ordre;
    }
    // Starts with both pending bits set, 2 for the primary key and 4 for the secondary, and
    // requires the sort to clear them to 0. The columns given here also become the current ones
    // that the course hooks consult afterwards.
    static void Trier(uint8_t primaire, uint8_t secondaire)
    {
        uint8_t enAttente = 6;
        TrierListeCours(enAttente, primaire, secondaire, false, false, false);
        EXPECT_EQ(enAttente, 0);
    }
};

// Runs a writing routine against a memory stream and returns the raw bytes. Each single-byte value
// takes five of them, a four-byte size followed by the value itself, so value i is found at offset
// 5 * i + 4.
std::vector<uint8_t> Octets(const std::function<void(TBinaryFormatterWithSize&)>& ecrire)
{
    TMemoryStream m;
    TBinaryFormatterWithSize f(&m);
    ecrire(f);
    return m.Octets();
}

TEST_F(TrisTest, TheStoredValuesAreSizedBytesInTheirOrderAndAboveTheirMaximumTakeTheirDefault)
{
    const auto& stockees = ValeursTriStockees();
    ASSERT_EQ(stockees.size(), 26u);
    // Set away from its default so that the dump shows a live value: it is entry 11 of the
    // expected table, hence byte 5 * 11 + 4 = 59 of the stream.
    EtatTriListes().TriCours2 = 27;
    // An ASSERT inside the lambda leaves the lambda and not the test, so a failed write is
    // followed by the size check below: 26 values of 5 bytes make 130.
    const std::vector<uint8_t> ecrits = Octets([](TBinaryFormatterWithSize& f) { ASSERT_TRUE(EcrireTris(&f)); });
    ASSERT_EQ(ecrits.size(), 26u * 5u);
    // Listed in stream order, which is a storage format: moving an entry would make existing bytes
    // load into another list's column.
    const uint8_t attendus[26] = {3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 7, 27, 1, 11, 1, 1, 1, 1, 2, 1, 2, 1, 2, 3, 2, 3};
    for (size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(octets::GetU32(&ecrits[5 * i]), 1u);
        EXPECT_EQ(ecrits[5 * i + 4], attendus[i]) << i;
    }

    // Every value one above its maximum comes back as its default; the teachers' 60 reads 2.
    std::vector<uint8_t> lus = ecrits;
    // One above the maximum is the smallest value to be refused. The sum is cast to a byte, so
    // this works for maxima below 255.
    for (size_t i = 0; i < 26; ++i)
        lus[5 * i + 4] = static_cast<uint8_t>(stockees[i].Maximum + 1);
    lus[5 * 2 + 4] = 60;
    ReinitialiserTris();
    // After the reset the state already holds the defaults; this value gives the read something to
    // replace, so the comparison below does not rest on the reset alone.
    EtatTriListes().TriCours2 = 20;
    {
        TMemoryStream m(lus);
        TBinaryFormatterWithSize f(&m);
        ASSERT_TRUE(LireTris(&f));
    }
    for (const TValeurTriStockee& v : stockees)
        EXPECT_EQ(EtatTriListes().*(v.Valeur), v.Defaut);
    EXPECT_EQ(EtatTriListes().TriProfesseurs, 2);

    // A stream that ends early: false, the values read so far kept; the reader then resets everything.
    lus[4] = 5;
    // Leaves 17 bytes: three whole values, then two of the four size bytes of the next. The first
    // value, changed to 5, must therefore be loaded before the read fails.
    lus.resize(5 * 3 + 2);
    TMemoryStream m(lus);
    TBinaryFormatterWithSize f(&m);
    EXPECT_FALSE(LireTris(&f));
    EXPECT_EQ(EtatTriListes().TriMatieres, 5);
    ReinitialiserTris();
    EXPECT_EQ(EtatTriListes().TriMatieres, 3);
    // With no formatter there is nothing to transfer, and both directions report success rather
    // than failure.
    EXPECT_TRUE(LireTris(nullptr));
    EXPECT_TRUE(EcrireTris(nullptr));
}

TEST_F(TrisTest, CourseKeysByColumn)
{
    // The second argument of Relation used below selects the kind of resource: 0 for a teacher, 1
    // for a group, 2 for a class.
    const uint32_t a = Classe("A"), b = Classe("B"), c = Classe("C");
    ASSERT_TRUE(groupes::CreerGroupe("G1"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    const uint32_t dupont = Professeur("DUPONT"), martin = Professeur("MARTIN");

    const uint32_t sansProf = Cours(S::Toutes());
    const uint32_t deuxClasses = Cours(S::Toutes());
    // C is attached before B, yet the expected key is the lower of the two class keys: the order
    // of attachment must not decide.
    Relation(deuxClasses, 2, c);
    Relation(deuxClasses, 2, b);
    Relation(deuxClasses, 0, martin);
    const uint32_t classeA = Cours(S::Toutes());
    Relation(classeA, 2, a);
    Relation(classeA, 0, dupont);
    Relation(classeA, 0, martin);
    // Has both a group and a class. The class column must take the group's rank here and leave the
    // class aside.
    const uint32_t groupe = Cours(S::Toutes());
    Relation(groupe, 1, g);
    Relation(groupe, 2, a);

    struct Cas {
        uint32_t cours;
        const char* colonne;
        int32_t cle;
    };
    const int64_t parties = cadre::Nombre(TablePartieDeClasse), groupes_ = cadre::Nombre(groupes::TableGroupe);
    // Class keys start above the group ranks and leave a gap of `parties` values between
    // neighbouring classes. With 4 parts and 1 group, positions 2 and 3 give 2 * 5 + 1 = 11 and 3
    // * 5 + 1 = 16, leaving 12 to 15 free. The product is computed before the narrowing to
    // int32_t, the type of the stored key.
    const auto classe = [&](uint32_t k) {
        return static_cast<int32_t>(XiPositionDeArticle(cadre::Handle(TableClasse), k, 3) * (parties + 1) + groupes_);
    };
    const int32_t rangDupont = static_cast<int32_t>(XiPositionDeArticle(cadre::Handle(TableProfesseur), dupont, 3));
    const int32_t rangMartin = static_cast<int32_t>(XiPositionDeArticle(cadre::Handle(TableProfesseur), martin, 3));
    const Cas cas[] = {
        {sansProf, "ColCoursProf", CleTriManquante},
        {classeA, "ColCoursProf", std::min(rangDupont, rangMartin)},
        {deuxClasses, "ColCoursClasse", std::min(classe(b), classe(c))},
        {classeA, "ColCoursClasse", classe(a)},
        {groupe, "ColCoursClasse", static_cast<int32_t>(XiPositionDeArticle(cadre::Handle(groupes::TableGroupe), g, 3))},
        {sansProf, "ColCoursClasse", CleTriManquante},
        {sansProf, "ColCoursDuree", 2},
        {sansProf, "ColCoursEtat", 1},
        {sansProf, "", 0},
        {sansProf, "ColCoursInterclasse", CleTriManquante},
        {sansProf, "ColLibelleCours", CleTriManquante},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Cle(k.cours, k.colonne), k.cle) << k.cours << " " << k.colonne;
    // Follows from the group count added to class keys: a group's rank cannot reach the key of a
    // class.
    EXPECT_LT(Cle(groupe, "ColCoursClasse"), Cle(classeA, "ColCoursClasse"));

    // An unknown name gives the dummy column: the course's NonUrgence.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, sansProf));
    t->NonUrgence = 4321;
    // The change has to be written to the table, because Cle reads the record again and would
    // otherwise find the old value.
    ASSERT_TRUE(XiModifier(t));
    EXPECT_EQ(Cle(sansProf, "ColCoursInconnue"), 4321);

    // Sorted by teacher: the course without one comes after every course that has one.
    Trier(11, 0);
    const std::vector<uint32_t> ordre = OrdreDeTri();
    ASSERT_EQ(ordre.size(), 4u);
    // No teacher was attached to `groupe` either, so this also expects sansProf to come after it
    // when both have the missing key.
    EXPECT_EQ(ordre.back(), sansProf);
}

// The key is the missing key less one million for each day after the reference. One day later
// gives CleTriManquante - 1000000, so a newer change has a lower key and comes first in ascending
// order. A change on the reference day itself still counts as undated.
TEST_F(TrisTest, RecentChangesSortFirstAndChangesBeforeTheReferenceWithTheUndated)
{
    // The school year starts in September: the reference is 1 January of that year.
    const double reference = EncodeDate(2029, 1, 1);
    struct Cas {
        double date;
        int32_t cle;
    };
    const Cas cas[] = {
        {0, CleTriManquante},
        {reference - 1, CleTriManquante},
        {reference, CleTriManquante},
        {reference + 1, CleTriManquante - 1000000},
        // After some 2,147 days a 32-bit product would wrap: the keys stay ordered, then clamp at the lowest.
        {reference + 2000, CleTriManquante - 2000000000},
        {reference + 3000, static_cast<int32_t>(int64_t{CleTriManquante} - 3000000000LL)},
        {reference + 5000, std::numeric_limits<int32_t>::min()},
    };
    const uint32_t cours = Cours(S::Toutes());
    TCours* t = TableCoursCourante();
    // The cases run from oldest to newest, so each key may equal the one before it but never
    // exceed it. The first three share the missing key, hence "less or equal".
    int32_t precedente = CleTriManquante;
    for (const Cas& c : cas) {
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->DerniereModif = c.date;
        ASSERT_TRUE(XiModifier(t));
        const int32_t cle = Cle(cours, "ColDateDerniereModifCours");
        EXPECT_EQ(cle, c.cle) << c.date - reference;
        EXPECT_LE(cle, precedente);
        precedente = cle;
    }
}

TEST_F(TrisTest, TheSonsOfAComplexCourseCarryTheirFathersValues)
{
    const uint32_t pere = Cours(S::Toutes()), fils1 = Cours(S::Toutes()), fils2 = Cours(S::Toutes());
    Famille(pere, fils1);
    Famille(pere, fils2);
    TCours* t = TableCoursCourante();
    // Three different durations, so that a son keyed on his own duration would show 1 or 2 instead
    // of the father's 3.
    for (auto [cours, duree] : {std::pair{pere, 3u}, {fils1, 1u}, {fils2, 2u}}) {
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Duree = duree;
        ASSERT_TRUE(XiModifier(t));
    }
    Trier(1, 7);
    for (uint32_t cours : {pere, fils1, fils2}) {
        const TCours& c = Lu(cours);
        EXPECT_EQ(c.ValeurTri1, 3) << cours;
        EXPECT_EQ(c.ValeurTri2, 1) << cours;
    }
    // Through the course units' hook too: a son alone is left alone.
    ASSERT_TRUE(XiLireArticle(t, fils1));
    // 6 is 2 + 4, a request for both keys. The current course is a son read without his father,
    // and his primary key must stay at the inherited 3 instead of falling to his own duration, 1.
    CrochetsDesOperationsCours().MettreAJourClesDeTriCours(6);
    EXPECT_EQ(Lu(fils1).ValeurTri1, 3);
    // Tells which keys depend on a column, as the same bits: column 1 is the primary sort and
    // gives 2, column 7 is the secondary and gives 4, column 12 is in neither and gives 0. The
    // answers depend on the Trier(1, 7) above.
    EXPECT_EQ(CrochetsDesOperationsCours().ClesDeTriSurColonne(1), 2);
    EXPECT_EQ(CrochetsDesOperationsCours().ClesDeTriSurColonne(7), 4);
    EXPECT_EQ(CrochetsDesOperationsCours().ClesDeTriSurColonne(12), 0);
}

TEST_F(TrisTest, TheFirstSubjectOfTheLabelOrderKeepsItsKey)
{
    for (const char* code : {"MA", "FR", "AN"})
        ASSERT_TRUE(CreerMatiere(code, std::string("Matière ") + code));
    // The handle serves both as the table to move in and as the buffer of its current record,
    // which is why it is cast to TMatiere below. Moving to another record changes what the cast
    // pointer shows.
    void* h = cadre::Handle(TableMatiere);
    ASSERT_TRUE(XiPremier(h, 3));
    const uint32_t premiere = XiNumeroCourant(h);
    // A marker that the sort would not produce by itself with three subjects created here; finding
    // it again shows that the key of this record was not rewritten.
    static_cast<TMatiere*>(h)->ValeurTriMatiere = 999;
    ASSERT_TRUE(XiModifier(h));
    EtatTriListes().TriMatieres = 2;
    TrierListeMatieres(0, false, false);
    EXPECT_EQ(EtatTriListes().TriMatieresCourant, 2);
    EXPECT_FALSE(EtatTriListes().TriMatieresEnAttente);
    std::vector<int32_t> cles;
    // Walks the same index that designated the first subject. The others must carry their position
    // in index 4, the order that column 2 asks for.
    for (bool encore = XiPremier(h, 3); encore; encore = XiSuivant(h, 3)) {
        const auto& m = *static_cast<const TMatiere*>(h);
        if (XiNumeroCourant(h) == premiere)
            EXPECT_EQ(m.ValeurTriMatiere, 999);
        else
            EXPECT_EQ(m.ValeurTriMatiere,
                      static_cast<int32_t>(XiPositionDeArticle(h, XiNumeroCourant(h), 4)));
    }
}

TEST_F(TrisTest, StudentKeysPutTheUndatedLastAndTheMarkedGuardiansFirstInMeetings)
{
    InitialiserArticleEleve();
    // Points at the table's record buffer: fields are filled in place, then AjouterEleveCourant
    // adds that record. The buffer has to be initialised again before the second student, who
    // would otherwise start with the first one's birth date.
    auto* e = cadre::Article<TEleve>(TableEleve);
    cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "MARTIN");
    e->Date = EncodeDate(2012, 3, 4);
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t date = XiNumeroCourant(e);
    InitialiserArticleEleve();
    cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "BERNARD");
    ASSERT_TRUE(AjouterEleveCourant());
    const uint32_t sansDate = XiNumeroCourant(e);
    // The guardians' record has to exist before the next call, which marks the first guardian on
    // whichever record is current.
    ASSERT_TRUE(CreerResponsablesEleve(sansDate));
    ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));

    struct Ligne {
        uint32_t eleve;
        std::string cle1, cle2;
    };
    std::vector<Ligne> lignes{{date, "", ""}, {sansDate, "", ""}};
    // A row table of two rows stands for the student list content of the interface (lists/ui/), which the
    // core's tests do not start.
    void* table = nullptr;
    XiCreerTable(table, -1, 4, 0);
    // Each record holds a single number, the row's index in `lignes`; both callbacks use it to
    // find the student and the place for his keys.
    for (uint32_t i = 0; i < 2; ++i) {
        *static_cast<uint32_t*>(table) = i;
        ASSERT_TRUE(XiAjouter(table));
    }
    TContenuEleves contenu;
    contenu.Table = table;
    contenu.Eleve = [&](void* ligne) { return lignes[*static_cast<uint32_t*>(ligne)].eleve; };
    contenu.FixerCle = [&](void* ligne, const std::string& cle, bool primaire) {
        Ligne& l = lignes[*static_cast<uint32_t*>(ligne)];
        (primaire ? l.cle1 : l.cle2) = cle;
    };
    uint8_t enAttente = 6;
    // The birth date becomes year, month, day text, so that comparing text compares dates: 4 March
    // 2012 gives "20120304". A missing date gives "zzzz", which comes after any digit.
    TrierListeElevesDonnee(contenu, enAttente, IndiceColonneEleves("ColEleveNaissance"), IndiceColonneEleves("ColEleveNom"));
    EXPECT_EQ(enAttente, 0);
    EXPECT_EQ(lignes[0].cle1, "20120304");
    EXPECT_EQ(lignes[1].cle1, "zzzz");
    EXPECT_EQ(lignes[1].cle2, "BERNARD");

    // The meetings' lists (a fake stands for the shell's current workgroup, which the core's tests do not
    // start).
    Installer(CrochetsDesColonnes().ContexteCourant, [] { return uint8_t(8); });
    // Bit 2 alone: this sort has a primary column and no secondary one. In this context the name
    // column no longer yields names but "aaaa" for a student with a marked guardian and "zzzz" for
    // the other.
    enAttente = 2;
    TrierListeElevesDonnee(contenu, enAttente, IndiceColonneEleves("ColEleveNom"), 0);
    EXPECT_EQ(lignes[0].cle1, "zzzz");
    EXPECT_EQ(lignes[1].cle1, "aaaa");
    XiDetruireTable(table);
}

TEST_F(TrisTest, AResourceListIsSortedByItsContentAndAMissingContentOnlyClearsItsFlag)
{
    std::vector<std::string> attentes;
    // The replacement must call f itself, since the work to be done under the waiting message is
    // passed in as that function.
    Installer(CrochetsDeLaPatience().Executer, [&](const std::string& message, const std::function<void()>& f) {
        attentes.push_back(message);
        f();
    });
    std::vector<uint8_t> reselections;
    Installer(CrochetsDuTriListes().Reselectionner, [&](uint8_t genre) { reselections.push_back(genre); });
    // No class content yet: nothing but the flag.
    Installer(CrochetsDesTrisContenus().Classes, nullptr);
    EtatTriListes().TriClassesEnAttente = true;
    TrierListeClasses(0, false, true);
    EXPECT_FALSE(EtatTriListes().TriClassesEnAttente);
    EXPECT_TRUE(reselections.empty());

    // The teacher list's content takes its column; the print list's has no content kept, only its column.
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, 2, 0x10);
    // Releases the shared teacher content when the test's scope ends, however it ends, so that the
    // next test does not inherit it.
    struct Liberer {
        ~Liberer() { LibererContenuListeProfesseurs(ContenuListeProfesseurs); }
    } liberer;
    EtatTriListes().TriProfesseurs = 8;
    EtatTriListes().TriProfesseursImpression = 3;
    EtatTriListes().TriProfesseursEnAttente = true;
    TrierListeProfesseurs(0, true, false);
    EXPECT_EQ(ContenuListeProfesseurs.Colonne, 8);
    // List 1 is the print list. Its column is 3, but the shared content must stay on 8, the column
    // of list 0. The two teacher calls together leave one waiting message and one reselection.
    TrierListeProfesseurs(1, false, false);
    EXPECT_EQ(ContenuListeProfesseurs.Colonne, 8);
    EXPECT_FALSE(EtatTriListes().TriProfesseursEnAttente);
    EXPECT_EQ(attentes, std::vector<std::string>{TraduireCle("WinTriEnCours")});
    EXPECT_EQ(reselections, std::vector<uint8_t>{2});
    EXPECT_FALSE(TraduireCle("WinTriEnCours").empty());

    // After a data change: the teacher list only when the planning shows teachers and its column is an
    // occupation column.
    FixerTriContenuListeProfesseurs(ContenuListeProfesseurs, 2);
    // The content was put back to column 2 just before, so finding 8 again proves that a sort took
    // place. With argument 2 it stays at 2, and with argument 0 a chosen column of 2 is not enough
    // to trigger the sort.
    EXPECT_TRUE(TrierListesApresMiseAJour(0));
    EXPECT_EQ(ContenuListeProfesseurs.Colonne, 8);
    FixerTriContenuListeProfesseurs(ContenuListeProfesseurs, 2);
    EXPECT_FALSE(TrierListesApresMiseAJour(2));
    EXPECT_EQ(ContenuListeProfesseurs.Colonne, 2);
    EtatTriListes().TriProfesseurs = 2;
    EXPECT_FALSE(TrierListesApresMiseAJour(0));
}

} // namespace tris_test
