/*
 * Checks how courses receive a group that stands for their classes and class parts, from the
 * choice of a free name to the grouping of one course, a list or the whole base. Later tests merge
 * two groups into one, follow a change of components into the courses that hold the group, and run
 * the naming and renaming commands. Many calls work on the current course, so ChercherCours comes
 * just before them. Windows are replaced by hooks that answer from fixture members and count their
 * calls. Refusals are mostly proved by comparing snapshots of the courses' resources, places and
 * states taken before and after.
 */
#include "courses/GroupesDeCours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsGroupeMatiere.h"

#include "FixtureCommandesCours.h"

#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/RelationsCours.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>

namespace vok::test {
namespace {

// Base of all the tests here. The hooks installed in SetUp capture `this` and read the answer
// members when they are called, so a test can change `confirmer`, `inverser` or `nomSaisi` at any
// time before the command. The counters are not reset by the hooks: a test that loops over cases
// has to clear them itself.
class GroupesDeCoursTest : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        // Five days of ten places.
        Installer(InfosBase().NombrePlacesParSemaine, 50);
        Installer(InfosBase().NombrePlacesParJour, 10);
        Installer(MinimumPartiesGroupe(), 2u);
        // Stand for the replacement confirmation and the name entry (courses/ui, a window layer that the
        // core's test programs do not start): they answer what the test scripts.
        Installer(CrochetsDesGroupesCours().ConfirmerRemplacement, [this](uint8_t, uint32_t& a, uint32_t& b) {
            // The two groups arrive by reference, so swapping them here changes which one the
            // caller keeps and which one it replaces. The return value is the user's agreement.
            ++confirmations;
            if (inverser)
                std::swap(a, b);
            return confirmer;
        });
        // Keeps the name offered by default, which lets a test check both that the entry was
        // opened and what it proposed. An empty answer changes nothing in the naming and renaming
        // tests.
        Installer(CrochetsDesGroupesCours().SaisirNomGroupe, [this](const std::string& defaut) {
            offerts.push_back(defaut);
            return nomSaisi;
        });
        Installer(CrochetsDesGroupesCours().Bip, [this] { ++bips; });
        // Stand for the course sheet, the course list and the wait window (windows above the tested layer).
        Installer(CrochetsDesCommandesCours().AfficherMasqueCours, [this] { ++masques; });
        Installer(CrochetsDesCommandesCours().ActualiserListe, [this](bool) { ++actualisations; });
        // The task runs at once, inside the call. Without `t()` the message would be recorded but
        // the work handed to the wait window would not be done.
        Installer(CrochetsDeLaPatience().Executer, [this](const std::string& m, const std::function<void()>& t) {
            attentes.push_back(m);
            t();
        });
    }
    // A group of those components.
    static uint32_t Groupe(const std::string& nom, std::vector<std::pair<uint8_t, uint32_t>> composantes)
    {
        // The new group is the current record of its table right after its creation, so its number
        // is read before anything else touches that table.
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        // The pairs are written genre first, whereas CreerRelationGroupeComposante takes the
        // component before its genre.
        for (auto [genre, x] : composantes)
            EXPECT_TRUE(CreerRelationGroupeComposante(g, x, genre));
        return g;
    }
    // A course's resources, "genre:resource:weeks", sorted.
    static std::vector<std::string> Contenu(uint32_t cours)
    {
        // Turns relations into text so that two courses, or two moments of one course, can be
        // compared without regard to relation numbers or order.
        std::vector<std::string> r;
        for (uint32_t relation : RelationsDuCours(cours)) {
            const S s = SemainesRelation(relation);
            std::string semaines;
            // Week w lands at index w - 1 of a string of 52 characters: a relation on weeks 1 to 3
            // gives "111" followed by 49 zeros.
            for (int32_t w = 1; w <= 52; ++w)
                semaines += s.Contient(w) ? '1' : '0';
            r.push_back(std::to_string(GenreRessourceDeRelation(relation)) + ":" +
                        std::to_string(RessourceDeRelation(relation)) + ":" + semaines);
        }
        // The order is that of text, not of numbers: "10:" comes before "2:". Expected lists must
        // therefore go through the same std::sort instead of being written in genre order.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Builds one line in the format of Contenu, over the full year by default. The two functions
    // must change together.
    static std::string Res(uint8_t genre, uint32_t x, const std::string& semaines = std::string(52, '1'))
    {
        return std::to_string(genre) + ":" + std::to_string(x) + ":" + semaines;
    }
    // Every course's resources with its place and state.
    using TablesCours = std::map<uint32_t, std::pair<std::vector<std::string>, std::pair<uint32_t, uint8_t>>>;
    // Snapshot of the whole course table, keyed by course number, so an equality between two
    // snapshots also notices a course created or deleted in between.
    static TablesCours Tables()
    {
        TablesCours t;
        TCours* h = TableCoursCourante();
        // The numbers are collected first and the details read in a second loop: reading a course
        // or its relations may move the current record, on which XiSuivant relies to continue the
        // scan.
        std::vector<uint32_t> tous;
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            tous.push_back(XiNumeroCourant(h));
        for (uint32_t c : tous) {
            const TCours lu = Lu(c);
            t[c] = {Contenu(c), {lu.Place, lu.Etat}};
        }
        return t;
    }
    // Returns one entry per group relation, in relation order. A course holding the same group
    // through two relations would list it twice, so comparing with a single-element list also
    // excludes such a split.
    static std::vector<uint32_t> GroupesDuCours(uint32_t cours)
    {
        std::vector<uint32_t> g;
        for (uint32_t relation : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(relation) == GenreRessource::Groupe)
                g.push_back(RessourceDeRelation(relation));
        return g;
    }
    // The course selected, its context filled over the weeks shown.
    static void SelectionnerAvecContexte(uint32_t cours)
    {
        // Selectionner reinitialises the context, so the filling has to come after it. The filling
        // uses SemainesCourantes(), which means a test must call Activer before this method, and
        // call this method again after adding relations to the course.
        Selectionner({cours});
        ASSERT_TRUE(ChercherCours(cours));
        RemplirContexteCoursCourant(false, true, ContexteCoursCourant(), SemainesCourantes());
    }

    // Scripted answers, then call counters, then what the hooks received. By default the
    // replacement is confirmed, the pair is not swapped and the name entry returns an empty name.
    bool confirmer = true, inverser = false;
    int confirmations = 0, bips = 0, masques = 0, actualisations = 0;
    std::string nomSaisi;
    std::vector<std::string> offerts, attentes;

    // As in Groupe, the number is read from the current record straight after the creation.
    static uint32_t Matiere(const std::string& code, const std::string& libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
};

TEST_F(GroupesDeCoursTest, NomsLibresNumerotesDeUnAQuatreVingtDixNeuf)
{
    struct Cas {
        std::vector<std::string> pris;
        std::string initiale, code, nom, attendu;
    };
    // The cases accumulate, since groups created for one remain for the next. Up to nine, the
    // number follows a G: TPHYSG1, TPHYSG2. At ten the G gives way to the second digit, so TPHYS10
    // keeps seven characters. A name without initial or code is put in capitals and used bare if
    // free, then numbered from 01. In the last case the 16-letter name is taken, so it is cut to
    // 14 letters to make room for 01.
    const std::vector<Cas> cas = {
        {{}, "T", "PHYS", "", "TPHYSG1"},
        {{"TPHYSG1"}, "T", "PHYS", "", "TPHYSG2"},
        {{"TPHYSG1", "TPHYSG2", "TPHYSG3", "TPHYSG4", "TPHYSG5", "TPHYSG6", "TPHYSG7", "TPHYSG8", "TPHYSG9"},
         "T", "PHYS", "", "TPHYS10"},
        {{}, "", "", "x", "X"},
        {{"X"}, "", "", "x", "X01"},
        {{"ABCDEFGHIJKLMNOP"}, "", "", "abcdefghijklmnop", "ABCDEFGHIJKLMN01"},
    };
    for (const Cas& c : cas) {
        // The result is not checked because a name can come back: TPHYSG1 is created by the second
        // case and listed again by the third.
        for (const std::string& n : c.pris)
            groupes::CreerGroupe(n);
        EXPECT_EQ(NomDeGroupeLibre(c.initiale, c.code, c.nom), c.attendu) << c.attendu;
    }
}

TEST_F(GroupesDeCoursTest, PasseQuatreVingtDixNeufLeNommageEchoueSansRepeter)
{
    ASSERT_TRUE(groupes::CreerGroupe("X"));
    // The format pads to two digits, so 1 gives X01 and 99 gives X99; four characters hold the
    // digits and the final zero. With the bare X, a hundred names are then taken and no number is
    // left to try.
    for (int n = 1; n <= 99; ++n) {
        char s[4];
        std::snprintf(s, sizeof s, "%.2d", n);
        ASSERT_TRUE(groupes::CreerGroupe(std::string("X") + s));
    }
    EXPECT_THROW(NomDeGroupeLibre("", "", "x"), ENommageRessource);
}

TEST_F(GroupesDeCoursTest, GroupeDuCoursNommeDeLaPremiereClasseEtDuCodeLieALaMatiere)
{
    const uint32_t physique = Matiere("PHYS", "Physique");
    const uint32_t ts1 = Classe("TS1"), ts2 = Classe("TS2");
    const uint32_t cours = CoursDe(trimestres);
    ASSERT_TRUE(FixerMatiereCours(cours, physique));
    Relation(cours, GenreRessource::Classe, ts1);
    Relation(cours, GenreRessource::Classe, ts2);
    // An empty name asks for a derived one: T from TS1, the first class, then the subject code
    // PHYS, then G1. The second request below finds TPHYSG1 taken and gets TPHYSG2, although the
    // components are the same.
    const uint32_t g = CreerGroupeDuCours(cours, "");
    ASSERT_NE(g, 0u);
    EXPECT_EQ(groupes::NomGroupe(g), "TPHYSG1");
    EXPECT_EQ(MatiereDuGroupe(g), physique);
    EXPECT_TRUE(EstComposanteDuGroupe(g, GenreRessource::Classe, ts1));
    EXPECT_TRUE(EstComposanteDuGroupe(g, GenreRessource::Classe, ts2));
    EXPECT_EQ(groupes::NomGroupe(CreerGroupeDuCours(cours, "")), "TPHYSG2");
}

TEST_F(GroupesDeCoursTest, CoursFusionneRecoitLeGroupeDeSesClasses)
{
    const uint32_t a = Classe("A1"), b = Classe("B1");
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GenreRessource::Classe, a);
    Relation(cours, GenreRessource::Classe, b);
    ASSERT_TRUE(ChercherCours(cours));
    // Called without parameters, the identification returns 0 as long as no group is made of A1
    // and B1. Once AB exists, the same call finds it.
    EXPECT_EQ(IdentifierGroupeDuCoursCourant(nullptr), 0u);
    ASSERT_TRUE(groupes::CreerGroupe("AB"));
    const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, a, GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(g, b, GenreRessource::Classe));
    // Creating the group and its relations may have moved the current records, so the course is
    // fetched again before each call that works on the current course.
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(IdentifierGroupeDuCoursCourant(nullptr), g);
    ASSERT_TRUE(ChercherCours(cours));
    // The returned number alone would not show that the course was changed; this asks whether it
    // now holds a group over all the weeks.
    EXPECT_TRUE(CoursDejaGroupe(S::Toutes()));
}


// ---- One course, with parameters ----

TEST_F(GroupesDeCoursTest, CoursAvecParametresGroupeSelonSesPartiesEtSesProfesseurs)
{
    // The last class has a long name on purpose for the naming cases: TERMINALE-S1_ESPAGNOL would
    // take 21 characters, and the part's name is expected alone, whereas A1 and LV2 are short
    // enough to give A1_LV2.
    const uint32_t a = Classe("A1"), b = Classe("B1"), longue = Classe("TERMINALE-S1");
    const uint32_t pa = Partie("LV2", a), pl = Partie("ESPAGNOL", longue);
    struct Cas {
        const char* nom;
        uint8_t statut;
        std::vector<std::pair<uint8_t, uint32_t>> eleves;
        uint32_t minimum;
        std::string attendu; // the new group's name, empty when none
    };
    namespace GG = GenreRessource;
    // The minimum decides the single part: one part against a minimum of 2 gives no group, against
    // 1 it gives one. Two classes without a subject give AG1, the first letter of A1 followed by
    // G1.
    const std::vector<Cas> cas = {
        {"status 2", StatutCours::Remplacement, {{GG::Classe, a}, {GG::Classe, b}}, 2, ""},
        {"no class", StatutCours::Enseignement, {}, 1, ""},
        {"one part below the minimum", StatutCours::Enseignement, {{GG::Partie, pa}}, 2, ""},
        {"one part", StatutCours::Enseignement, {{GG::Partie, pa}}, 1, "A1_LV2"},
        {"one part, long names", StatutCours::Enseignement, {{GG::Partie, pl}}, 1, "ESPAGNOL"},
        {"two classes", StatutCours::Enseignement, {{GG::Classe, a}, {GG::Classe, b}}, 2, "AG1"},
    };
    for (const Cas& c : cas) {
        // The minimum is a shared setting, not a field of the parameters, so it is set before each
        // identification; a case would otherwise inherit the value of the previous one.
        MinimumPartiesGroupe() = c.minimum;
        const uint32_t cours = Cours(S::Toutes(), PeriodeCours::SemaineAB, ParenteCours::Simple, c.statut);
        for (auto [genre, x] : c.eleves)
            Relation(cours, genre, x);
        // Reference for both outcomes: a refused course must keep exactly these resources, and a
        // grouped one must have exactly one more.
        const std::vector<std::string> avant = Contenu(cours);
        TParametresGroupeCours p;
        ASSERT_TRUE(ChercherCours(cours));
        // With parameters, the call can create the missing group, unlike the call with a null
        // pointer, which returned 0 for two classes without a group.
        const uint32_t g = IdentifierGroupeDuCoursCourant(&p);
        if (c.attendu.empty()) {
            EXPECT_EQ(g, 0u) << c.nom;
            EXPECT_EQ(Contenu(cours), avant) << c.nom;
            continue;
        }
        ASSERT_NE(g, 0u) << c.nom;
        EXPECT_EQ(groupes::NomGroupe(g), c.attendu) << c.nom;
        EXPECT_EQ(GroupesDuCours(cours), std::vector<uint32_t>{g}) << c.nom;
        for (auto [genre, x] : c.eleves)
            EXPECT_TRUE(EstComposanteDuGroupe(g, genre, x)) << c.nom;
        // The components stay in the course beside their group.
        EXPECT_EQ(Contenu(cours).size(), avant.size() + 1) << c.nom;
    }
}

TEST_F(GroupesDeCoursTest, AvecUnProfesseurLeFilsPrendLeGroupeQueSonPereTient)
{
    namespace GG = GenreRessource;
    const uint32_t a = Classe("A1"), b = Classe("B1");
    // Both groups have the same components, so these alone cannot decide between them. The father
    // holds the second one, which separates the two rules: following the father gives `second`,
    // taking the first match gives `premier`.
    const uint32_t premier = Groupe("AB1", {{GG::Classe, a}, {GG::Classe, b}});
    const uint32_t second = Groupe("AB2", {{GG::Classe, a}, {GG::Classe, b}});
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
    // With one teacher the son takes its father's group; with two teachers the father no longer
    // counts and the first matching group is returned. New courses are made on each turn, so the
    // group given in the first does not affect the second.
    for (uint32_t professeurs : {1u, 2u}) {
        const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
        Famille(pere, fils);
        Relation(pere, GG::Groupe, second);
        Relation(fils, GG::Classe, a);
        Relation(fils, GG::Classe, b);
        Relation(fils, GG::Professeur, martin);
        if (professeurs == 2)
            Relation(fils, GG::Professeur, durand);
        TParametresGroupeCours p;
        ASSERT_TRUE(ChercherCours(fils));
        EXPECT_EQ(IdentifierGroupeDuCoursCourant(&p), professeurs == 1 ? second : premier) << professeurs;
    }
}

// ---- Batches ----

TEST_F(GroupesDeCoursTest, CoursAGrouperDansLOrdreDesSixEtapes)
{
    namespace GG = GenreRessource;
    const uint32_t a = Classe("A1"), b = Classe("B1");
    const uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
    const uint32_t ab = Groupe("AB", {{GG::Classe, a}, {GG::Classe, b}});
    // The exchange's test stands for the STS-Web exchange (exchange/stsweb, not built yet).
    bool sts = false;
    // The lambda captures `sts` by reference, so the assignment made for each case is enough to
    // change its answer. The variable must stay alive as long as the hook can be called.
    Installer(CrochetsDesGroupesCours().CoursAPlusieursProfesseursSTSWeb, [&] { return sts; });
    struct Cas {
        const char* nom;
        uint8_t parente, statut;
        bool groupe, classes;
        int professeurs;
        uint32_t drapeaux;
        bool sts, attendu;
    };
    constexpr uint32_t Autres = DrapeauxGroupement::AutresStatuts;
    // Cases vary one condition at a time. The father is refused even with the Autres bit. That bit
    // admits status 2 but not status 1. Having no teacher does not prevent grouping, and two
    // teachers make the answer depend on the hook, except for status 2 with the bit: there the
    // hook says no and the course is still accepted.
    const Cas cas[] = {
        {"father", ParenteCours::Pere, StatutCours::Enseignement, false, true, 1, Autres, false, false},
        {"status 2 without bit 0", ParenteCours::Simple, StatutCours::Remplacement, false, true, 1, 0, false, false},
        {"status 2 with bit 0", ParenteCours::Simple, StatutCours::Remplacement, false, true, 1, Autres, false, true},
        {"status 1 with bit 0", ParenteCours::Simple, StatutCours::ConseilDeClasse, false, true, 1, Autres, false, false},
        {"already grouped", ParenteCours::Simple, StatutCours::Enseignement, true, true, 1, 0, false, false},
        {"no class", ParenteCours::Simple, StatutCours::Enseignement, false, false, 1, 0, false, false},
        {"one teacher", ParenteCours::Simple, StatutCours::Enseignement, false, true, 1, 0, false, true},
        {"no teacher", ParenteCours::Simple, StatutCours::Enseignement, false, true, 0, 0, false, true},
        {"two teachers, STS-Web no", ParenteCours::Simple, StatutCours::Enseignement, false, true, 2, 0, false, false},
        {"two teachers, STS-Web yes", ParenteCours::Simple, StatutCours::Enseignement, false, true, 2, 0, true, true},
        {"two teachers, status 2, bit 0", ParenteCours::Simple, StatutCours::Remplacement, false, true, 2, Autres, false, true},
    };
    for (const Cas& c : cas) {
        // Each case has its own course, because the test is made on the current record and
        // resources left by an earlier case would change the answer.
        const uint32_t cours = Cours(S::Toutes(), PeriodeCours::SemaineAB, c.parente, c.statut);
        if (c.classes) {
            Relation(cours, GG::Classe, a);
            Relation(cours, GG::Classe, b);
        }
        if (c.groupe)
            Relation(cours, GG::Groupe, ab);
        if (c.professeurs >= 1)
            Relation(cours, GG::Professeur, martin);
        if (c.professeurs >= 2)
            Relation(cours, GG::Professeur, durand);
        sts = c.sts;
        ASSERT_TRUE(ChercherCours(cours));
        EXPECT_EQ(CoursAGrouper(c.drapeaux, S::Toutes()), c.attendu) << c.nom;
    }
}

TEST_F(GroupesDeCoursTest, GrouperUneListeNeTouchePasAuxAutresCours)
{
    namespace GG = GenreRessource;
    const uint32_t a = Classe("A1"), b = Classe("B1");
    const uint32_t ab = Groupe("AB", {{GG::Classe, a}, {GG::Classe, b}});
    std::vector<uint32_t> cours;
    for (int n = 0; n < 3; ++n) {
        cours.push_back(CoursDe(trimestres));
        Relation(cours.back(), GG::Classe, a);
        Relation(cours.back(), GG::Classe, b);
    }
    // The group AB already exists and fits the three courses alike, so only the list passed can
    // explain why the middle one keeps its resources.
    const auto avant = Tables();
    GrouperListeDeCours({cours[0], cours[2]}, false);
    EXPECT_EQ(Contenu(cours[1]), avant.at(cours[1]).first);
    for (uint32_t c : {cours[0], cours[2]}) {
        ASSERT_EQ(GroupesDuCours(c).size(), 1u);
        const uint32_t g = GroupesDuCours(c).front();
        EXPECT_EQ(g, ab);
        // Three resources are the two classes plus the group: the grouping adds to the course and
        // does not take its classes out.
        EXPECT_EQ(Contenu(c).size(), 3u);
        ASSERT_TRUE(ChercherCours(c));
        EXPECT_TRUE(CoursDejaGroupe(S::Toutes()));
    }
    // A second run finds them grouped and changes nothing.
    const auto apres = Tables();
    // This run covers the whole base, including the middle course, still ungrouped until now. Only
    // the two courses grouped earlier are compared, since they are the ones that must not change.
    GrouperTousLesCours(false, false);
    EXPECT_EQ(Tables().at(cours[0]), apres.at(cours[0]));
    EXPECT_EQ(Tables().at(cours[2]), apres.at(cours[2]));
}

// ---- Two groups as one ----

class IdentificationDeGroupes : public GroupesDeCoursTest {
protected:
    void SetUp() override
    {
        // Prepares two groups drawn from the same classes: `garde` holds A1 whole, `remplace` only
        // the LV2 part of A1, and both hold B1. They can be identified with each other, but the
        // kept one occupies more pupils, so a course may fit with one and not with the other.
        GroupesDeCoursTest::SetUp();
        namespace GG = GenreRessource;
        a = Classe("A1");
        b = Classe("B1");
        pa = Partie("LV2", a);
        garde = Groupe("GARDE", {{GG::Classe, a}, {GG::Classe, b}});
        remplace = Groupe("REMPLACE", {{GG::Partie, pa}, {GG::Classe, b}});
        // Two courses hold the replaced group beside its components. With ten places a day, 10 and
        // 20 are the first places of the second and third days. The resources are attached before
        // the placing.
        for (uint32_t place : {10u, 20u}) {
            const uint32_t c = CoursDe(trimestres);
            Relation(c, GG::Groupe, remplace);
            Relation(c, GG::Partie, pa);
            Relation(c, GG::Classe, b);
            Placer(c, place, S::Toutes());
            cours.push_back(c);
        }
    }
    uint32_t a = 0, b = 0, pa = 0, garde = 0, remplace = 0;
    std::vector<uint32_t> cours;
};

TEST_F(IdentificationDeGroupes, ClassesDifferentesOuNonNeChangentRien)
{
    namespace GG = GenreRessource;
    // AUTRE comes from C1 and B1, REMPLACE from A1 and B1. The difference is refused by a message
    // before any confirmation is asked, which the counter at 0 shows.
    const uint32_t autre = Groupe("AUTRE", {{GG::Classe, Classe("C1")}, {GG::Classe, b}});
    const auto avant = Tables();
    {
        MessagesEnregistres messages;
        IdentifierGroupes(autre, remplace, S::Toutes());
        EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinGroupCompIssuesMemeClasse")});
        EXPECT_EQ(confirmations, 0);
    }
    EXPECT_EQ(Tables(), avant);
    // The second half uses a pair that is acceptable and has the user decline: one confirmation,
    // no message, and the replaced group still exists.
    confirmer = false;
    MessagesEnregistres messages;
    IdentifierGroupes(garde, remplace, S::Toutes());
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_EQ(Tables(), avant);
    EXPECT_TRUE(groupes::ChercherGroupeDeNom("REMPLACE"));
}

TEST_F(IdentificationDeGroupes, UnCoursOuLeGroupeGardeNeTientPasRendTousLesCoursAuGroupeRemplace)
{
    namespace GG = GenreRessource;
    // Class A1 is busy at the second course's place, through the other part of LV2's partition: a lesson that
    // meets the kept group but not the replaced one.
    ASSERT_TRUE(CreerPartieDeClasse("LV1", a, PartitionDePartie(pa), false));
    // LV1 and LV2 belong to the same partition of A1, so their lessons can run together, but
    // neither can run beside a lesson of the whole class.
    const uint32_t autrePartie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    const uint32_t occupe = CoursDe(trimestres);
    Relation(occupe, GG::Partie, autrePartie);
    // Only the second course, at place 20, meets this lesson. The first, at place 10, has no
    // obstacle to the kept group, so the comparison below also proves that a course which could
    // have changed still holds the replaced group at the end.
    Placer(occupe, 20, S::Toutes());
    const auto avant = Tables();
    MessagesEnregistres messages;
    IdentifierGroupes(garde, remplace, S::Toutes());
    EXPECT_EQ(messages.Textes(), std::vector<std::string>{TraduireCle("WinGroupIdentificationimpossible") + " " +
                                                          TraduireCle("WinGroupIncompatibles")});
    EXPECT_EQ(Tables(), avant);
    EXPECT_TRUE(groupes::ChercherGroupeDeNom("REMPLACE"));
    // A failed identification does not refresh the course list, whereas the successful one in the
    // next test does so once.
    EXPECT_EQ(actualisations, 0);
}

TEST_F(IdentificationDeGroupes, TousTiennentLeGroupeRemplaceEstSupprime)
{
    namespace GG = GenreRessource;
    const auto avant = Tables();
    MessagesEnregistres messages;
    // The swap in the confirmation is the user's: the pair comes back as it was left.
    inverser = true;
    // The groups are passed the wrong way round, and the confirmation hook swaps them back through
    // its references. The group that disappears must be the one left in second position after the
    // confirmation, not the second argument as first given.
    IdentifierGroupes(remplace, garde, S::Toutes());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinGroupIdentificationterminee"));
    EXPECT_EQ(messages.Recus[0].Genre, 3);
    EXPECT_EQ(actualisations, 1);
    EXPECT_FALSE(groupes::ChercherGroupeDeNom("REMPLACE"));
    for (uint32_t c : cours) {
        // The LV2 part is replaced by the whole class A1: the course receives the kept group and
        // that group's components, without any trace of the old ones.
        std::vector<std::string> attendu = {Res(GG::Groupe, garde), Res(GG::Classe, a), Res(GG::Classe, b)};
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(Contenu(c), attendu);
        // Placed again where it was.
        EXPECT_EQ(Tables().at(c).second, avant.at(c).second);
    }
}

// ---- Components ----

TEST_F(GroupesDeCoursTest, ComposanteAjouteeOuRetireeSuitLesCoursDuGroupe)
{
    namespace GG = GenreRessource;
    const uint32_t a = Classe("A1"), b = Classe("B1");
    const uint32_t g = Groupe("G", {{GG::Classe, a}});
    // Both courses hold A1 but only one holds the group. The changes must follow the group
    // relation, not the mere presence of a component.
    const uint32_t avec = CoursDe(trimestres), sans = CoursDe(trimestres);
    Relation(avec, GG::Groupe, g);
    Relation(avec, GG::Classe, a);
    Relation(sans, GG::Classe, a);
    const std::vector<std::string> autre = Contenu(sans);
    ASSERT_TRUE(AjouterComposanteAuGroupe(GG::Classe, b, g));
    // Adding a component the group already has returns false; the contents checked below show B1
    // once in the course.
    EXPECT_FALSE(AjouterComposanteAuGroupe(GG::Classe, b, g));
    std::vector<std::string> attendu = {Res(GG::Groupe, g), Res(GG::Classe, a), Res(GG::Classe, b)};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Contenu(avec), attendu);
    EXPECT_EQ(Contenu(sans), autre);

    // The selection is set to a course foreign to the group, so that a removal which uses the
    // selection for its own work and does not restore it would be noticed at the end.
    Selectionner({sans});
    // C1 is not a component of the group, and its removal is refused by the return value.
    EXPECT_FALSE(RetirerComposanteDuGroupe(GG::Classe, Classe("C1"), g));
    ASSERT_TRUE(RetirerComposanteDuGroupe(GG::Classe, a, g));
    attendu = {Res(GG::Groupe, g), Res(GG::Classe, b)};
    std::sort(attendu.begin(), attendu.end());
    // A1 leaves the course as well as the group, while the course without the group still had it
    // through its own relation.
    EXPECT_EQ(Contenu(avec), attendu);
    // The last one takes the group out of its courses; the selection is as it was.
    ASSERT_TRUE(RetirerComposanteDuGroupe(GG::Classe, b, g));
    EXPECT_TRUE(Contenu(avec).empty());
    EXPECT_EQ(Selection(), std::vector<uint32_t>{sans});
}

TEST_F(GroupesDeCoursTest, GroupeNonModifiableQuandLePereNeLeTientPasLesMemesSemaines)
{
    namespace GG = GenreRessource;
    const uint32_t a = Classe("A1");
    struct Cas {
        S pere;
        bool attendu;
    };
    int n = 0;
    // The son holds the group all year. A father holding it all year too leaves it editable; a
    // father holding it on weeks 1 to 10, or not at all, makes it non-modifiable. The counter
    // gives G1, G2 and G3, so that each case has a group held by its own pair of courses.
    for (const Cas& c : {Cas{S::Toutes(), false}, Cas{Semaines(1, 10), true}, Cas{S::Vide(), true}}) {
        const uint32_t g = Groupe("G" + std::to_string(++n), {{GG::Classe, a}});
        const uint32_t pere = Cours(S::Toutes()), fils = Cours(S::Toutes());
        Famille(pere, fils);
        // An empty set of weeks means no relation at all on the father, rather than a relation
        // without weeks.
        if (!c.pere.EstVide())
            Relation(pere, GG::Groupe, g, c.pere);
        Relation(fils, GG::Groupe, g);
        EXPECT_EQ(GroupeNonModifiable(g), c.attendu) << n;
    }
    // A simple course holding the group leaves it editable.
    const uint32_t g = Groupe("SIMPLE", {{GG::Classe, a}});
    Relation(Cours(S::Toutes()), GG::Groupe, g);
    EXPECT_FALSE(GroupeNonModifiable(g));
}

// ---- Edit menu ----
TEST_F(GroupesDeCoursTest, LeGroupeRemplaceSesComposantesPeriodeParPeriode)
{
    namespace GG = GenreRessource;
    const uint32_t a = Classe("A1"), b = Classe("B1");
    const uint32_t g = Groupe("AB", {{GG::Classe, a}, {GG::Classe, b}});
    // Both classes follow the trimesters, as the course; B1 joins it during the first trimester only.
    for (uint32_t x : {a, b}) {
        // The record is read into the table's buffer, changed there and written back; without
        // XiModifier the new calendar would stay in memory only.
        auto* c = cadre::Article<TClasse>(TableClasse);
        ASSERT_TRUE(XiLireArticle(c, x));
        c->Calendrier = trimestres;
        ASSERT_TRUE(XiModifier(c));
    }
    const uint32_t cours = CoursDe(trimestres);
    Relation(cours, GG::Classe, a);
    // B1 is present on weeks 3 to 6 only, inside T1, which runs from 1 to 12. The group is
    // nevertheless expected on the whole trimester: the period is the unit of replacement, not the
    // exact weeks of the component.
    Relation(cours, GG::Classe, b, Semaines(3, 6));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(CoursAGrouperSurUnePeriode());
    RemplacerComposantesParGroupe(g, cours);
    // This local string hides the fixture's `t1`, which is a period number. It holds twelve ones
    // then forty zeros, the weeks in the format of Contenu.
    std::string t1(52, '0');
    for (int w = 1; w <= 12; ++w)
        t1[w - 1] = '1';
    const std::vector<std::string> contenu = Contenu(cours);
    // Only the presence of the group's line is required here, and the full contents are printed on
    // failure, since a bare search result would say nothing of what was found.
    EXPECT_NE(std::find(contenu.begin(), contenu.end(), Res(GG::Groupe, g, t1)), contenu.end())
        << testing::PrintToString(contenu);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_TRUE(CoursDejaGroupe(Semaines(1, 12)));
    // The other trimesters, A1 alone, are not grouped.
    EXPECT_FALSE(CoursDejaGroupe(Semaines(13, 30)));
    EXPECT_TRUE(CoursAGrouperSurUnePeriode());
    // A group of A1 alone takes the two others.
    const uint32_t seule = Groupe("A", {{GG::Classe, a}});
    // A1 alone fits T2 and T3, the two trimesters left. After this second replacement no period
    // remains to be grouped, so the answer that was true twice turns false.
    RemplacerComposantesParGroupe(seule, cours);
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_FALSE(CoursAGrouperSurUnePeriode());
}


// Starts the naming commands from a selected course holding A1 and B1 without a group. Its context
// is filled at the end of SetUp, so it does not know of relations that a test adds later.
class NommageDuMenu : public GroupesDeCoursTest {
protected:
    void SetUp() override
    {
        GroupesDeCoursTest::SetUp();
        namespace GG = GenreRessource;
        a = Classe("A1");
        b = Classe("B1");
        cours = CoursDe(trimestres);
        Relation(cours, GG::Classe, a);
        Relation(cours, GG::Classe, b);
        SelectionnerAvecContexte(cours);
    }
    uint32_t a = 0, b = 0, cours = 0;
};

TEST_F(NommageDuMenu, NommerUnRegroupement)
{
    namespace GG = GenreRessource;
    const uint32_t ailleurs = Groupe("PRIS", {{GG::Classe, a}});
    // Existing names fall into two kinds: PRIS has A1 only and cannot serve for this course, MEMES
    // has exactly its classes and can be reused under its own number.
    const uint32_t memes = Groupe("MEMES", {{GG::Classe, a}, {GG::Classe, b}});
    struct Cas {
        const char* nom;
        std::string saisi;
        int bips;
        std::vector<std::string> messages, attentes;
        uint32_t groupe; // ~0u: a new one
    };
    // The cases run in turn on the same course. After MEMES it already holds a group, and naming
    // NOUVEAU must replace that group, since a single one is expected at the end. Only the
    // creation goes through the wait window; reusing MEMES shows no wait and no message.
    const Cas cas[] = {
        {"empty", "", 0, {}, {}, 0},
        {"other components", "PRIS", 1, {TraduireCle("WinGroupNomDejaDansListe")}, {}, 0},
        {"same components", "MEMES", 0, {}, {}, memes},
        {"new", "NOUVEAU", 0, {}, {TraduireCle("WinGroupTraitementEnCours")}, ~0u},
    };
    (void)ailleurs;
    for (const Cas& c : cas) {
        // The hooks only add to these counters and lists, so they are cleared for each case.
        bips = masques = 0;
        attentes.clear();
        nomSaisi = c.saisi;
        const auto avant = Tables();
        MessagesEnregistres messages;
        NommerRegroupement();
        EXPECT_EQ(bips, c.bips) << c.nom;
        EXPECT_EQ(messages.Textes(), c.messages) << c.nom;
        EXPECT_EQ(attentes, c.attentes) << c.nom;
        // The course sheet is shown once in each case, including after an empty entry and after a
        // refused name.
        EXPECT_EQ(masques, 1) << c.nom;
        if (c.groupe == 0) {
            EXPECT_EQ(Tables(), avant) << c.nom;
            continue;
        }
        uint32_t g = c.groupe;
        // The number of a new group cannot be written in the table of cases, so it is found by
        // name, and its components are then checked against the course's two classes.
        if (g == ~0u) {
            ASSERT_TRUE(groupes::ChercherGroupeDeNom("NOUVEAU"));
            g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
            EXPECT_TRUE(EstComposanteDuGroupe(g, GG::Classe, a));
            EXPECT_TRUE(EstComposanteDuGroupe(g, GG::Classe, b));
        }
        EXPECT_EQ(GroupesDuCours(cours), std::vector<uint32_t>{g}) << c.nom;
        // The context now holds the group, and the rename offers its name.
        EXPECT_TRUE(SelectionAvecGroupeNomme()) << c.nom;
    }
}

TEST_F(NommageDuMenu, UneClasseSurUnePartieDesSemainesMontreesEmpecheLeNommage)
{
    namespace GG = GenreRessource;
    // C1 covers weeks 1 to 6 of the twelve weeks of T1, so the classes are not the same over the
    // whole period shown. With T1 active, the context must be filled again to take in both the new
    // class and the new weeks.
    Relation(cours, GG::Classe, Classe("C1"), Semaines(1, 6));
    Activer(t1);
    SelectionnerAvecContexte(cours);
    nomSaisi = "NOUVEAU";
    const auto avant = Tables();
    MessagesEnregistres messages;
    NommerRegroupement();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinGroupPourNommerLeGroupe"));
    EXPECT_EQ(messages.Recus[0].Genre, 3);
    // No name was offered: the refusal comes before the entry, so the scripted NOUVEAU is never
    // read.
    EXPECT_TRUE(offerts.empty());
    EXPECT_EQ(masques, 1);
    EXPECT_EQ(Tables(), avant);
}

TEST_F(NommageDuMenu, RenommerLePremierGroupeDuContexte)
{
    namespace GG = GenreRessource;
    const uint32_t g = Groupe("AVANT", {{GG::Classe, a}, {GG::Classe, b}});
    Groupe("PRIS", {{GG::Classe, a}});
    // The relation is added after the fixture has filled the context, so the course is selected
    // again; the rename works from the group found in that context.
    Relation(cours, GG::Groupe, g);
    SelectionnerAvecContexte(cours);
    struct Cas {
        std::string saisi, attendu;
        int bips;
    };
    // The successful rename comes last on purpose of order: the earlier cases leave the name at
    // AVANT, which each turn expects to see offered. An empty entry gives up silently, while a
    // name held by another group gives one beep and one message.
    for (const Cas& c : {Cas{"", "AVANT", 0}, Cas{"PRIS", "AVANT", 1}, Cas{"APRES", "APRES", 0}}) {
        bips = masques = 0;
        offerts.clear();
        nomSaisi = c.saisi;
        MessagesEnregistres messages;
        ModifierNomGroupe();
        EXPECT_EQ(offerts, std::vector<std::string>{"AVANT"}) << c.saisi;
        EXPECT_EQ(groupes::NomGroupe(g), c.attendu) << c.saisi;
        EXPECT_EQ(bips, c.bips) << c.saisi;
        EXPECT_EQ(messages.Textes(), c.bips ? std::vector<std::string>{TraduireCle("WinGroupNomDejaDansListe")}
                                            : std::vector<std::string>{})
            << c.saisi;
        EXPECT_EQ(masques, 1) << c.saisi;
    }
}

} // namespace
} // namespace vok::test
