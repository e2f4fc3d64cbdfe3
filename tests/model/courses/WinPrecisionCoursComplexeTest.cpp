// The precisions of a complex course: the default distribution by shape of course, the refusal to
// precise a class that stands in a group of the course, the checks, the names of generated parts, the
// round trip through the entered records and a read that fails without losing anything.
#include "FixtureOperationsCours.h"

#include "datafile/TableauIndices.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vok::test {
namespace {

namespace G = GenreRessource;
using P = TPrecisionsCoursComplexe;

std::vector<uint32_t> ElementsPrecision(const TTableauIndices& t)
{
    std::vector<uint32_t> v;
    for (int32_t i = 1; i <= t.NombreElements; ++i)
        v.push_back(t.Element(i));
    return v;
}

class PrecisionsCoursComplexe : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        cours = Cours(S::Toutes());
    }
    static std::unique_ptr<P> Precisions(uint32_t c)
    {
        return std::make_unique<P>(c, nullptr, S::Toutes());
    }
    static uint32_t Matiere(const std::string& code, const std::string& libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    static std::vector<TSaisiePrecision> Saisies(uint32_t c)
    {
        std::vector<uint32_t> n;
        ListerSaisiesDuCours(c, n, S::Toutes());
        std::vector<TSaisiePrecision> v;
        for (uint32_t k : n) {
            EXPECT_TRUE(XiLireArticle(SaisiePrecisionCourante(), k));
            v.push_back(*SaisiePrecisionCourante());
        }
        return v;
    }
    uint32_t cours = 0;
};

TEST_F(PrecisionsCoursComplexe, OneTeacherGivesTwoGroupsOfThatTeacherTheSecondUnnamed)
{
    const uint32_t prof = Relation(cours, G::Professeur, Professeur("MARTIN"));
    ASSERT_TRUE(ModifierNomGroupeRelation(prof, "Latin"));
    const uint32_t a = Relation(cours, G::Classe, Classe("6A")), b = Relation(cours, G::Classe, Classe("6B"));
    auto p = Precisions(cours);
    ASSERT_EQ(p->NombreGroupes(), 2);
    EXPECT_EQ(p->NombreProfesseurs(), 1);
    EXPECT_EQ(p->GroupeIndice(0).RelationProfesseur, prof);
    EXPECT_EQ(p->GroupeIndice(1).RelationProfesseur, prof);
    EXPECT_EQ(p->GroupeIndice(0).NomDuGroupe, "Latin");
    EXPECT_EQ(p->GroupeIndice(1).NomDuGroupe, "");
    // The classes are not precised before a distribution.
    EXPECT_EQ(ElementsPrecision(*p->NonPrecisees), (std::vector<uint32_t>{a, b}));
    // One teacher and two classes: one class each.
    p->RepartitionParDefaut();
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(0).Membres), std::vector<uint32_t>{a});
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(1).Membres), std::vector<uint32_t>{b});
    EXPECT_EQ(p->Validite(), 0);
}

TEST_F(PrecisionsCoursComplexe, TheNumberOfTeachersMustMatchTheGroups)
{
    Relation(cours, G::Professeur, Professeur("A"));
    const uint32_t r2 = Relation(cours, G::Professeur, Professeur("B"));
    const uint32_t r3 = Relation(cours, G::Professeur, Professeur("C"));
    auto p = Precisions(cours);
    ASSERT_EQ(p->NombreGroupes(), 3);
    EXPECT_EQ(p->Validite(), 0);
    // Two teachers leave the course: one teacher over three groups.
    ASSERT_TRUE(SupprimerRelationCoursRessource(r2));
    ASSERT_TRUE(SupprimerRelationCoursRessource(r3));
    p->RepartitionParDefaut();
    EXPECT_EQ(p->Validite(), ValiditePrecisions::Incoherente);
    // Three teachers again and a fourth: four over three.
    Relation(cours, G::Professeur, Professeur("D"));
    Relation(cours, G::Professeur, Professeur("E"));
    Relation(cours, G::Professeur, Professeur("F"));
    p->RepartitionParDefaut();
    EXPECT_EQ(p->Validite(), ValiditePrecisions::Incoherente);
    EXPECT_EQ(std::make_unique<P>(NombreCours() + 5, nullptr, S::Toutes())->Validite(),
              ValiditePrecisions::Incoherente);
}

TEST_F(PrecisionsCoursComplexe, TwoTeachersAndOneClassSplitTheClass)
{
    const uint32_t p1 = Relation(cours, G::Professeur, Professeur("A"));
    const uint32_t p2 = Relation(cours, G::Professeur, Professeur("B"));
    const uint32_t classe = Relation(cours, G::Classe, Classe("6A"));
    const uint32_t salle = Relation(cours, G::Salle, Salle("S1"));
    auto p = Precisions(cours);
    p->RepartitionParDefaut();
    EXPECT_EQ(p->GroupeIndice(0).RelationProfesseur, std::min(p1, p2));
    for (int32_t j = 0; j < 2; ++j) {
        EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(j).ClassesScindees), std::vector<uint32_t>{classe});
        EXPECT_EQ(p->GroupeIndice(j).Membres->NombreElements, 0);
    }
    // The room is not precised until tied to a teacher.
    EXPECT_EQ(p->Validite(), ValiditePrecisions::NonPrecisees);
    p->PreciserDirectement(salle, p2);
    EXPECT_EQ(p->Validite(), 0);
    // A split class also shared by a group: classes mixed.
    p->GroupeIndice(1).ClassesPartagees->AjouterTrie(classe);
    EXPECT_EQ(p->Validite() & ValiditePrecisions::ClassesMelees, ValiditePrecisions::ClassesMelees);
}

TEST_F(PrecisionsCoursComplexe, TheValidityFlags)
{
    Relation(cours, G::Professeur, Professeur("A"));
    Relation(cours, G::Professeur, Professeur("B"));
    Relation(cours, G::Professeur, Professeur("C"));
    const uint32_t c1 = Relation(cours, G::Classe, Classe("6A"));
    const uint32_t c2 = Relation(cours, G::Classe, Classe("6B"));
    auto p = Precisions(cours);
    p->RepartitionParDefaut();
    EXPECT_EQ(p->Validite(), 0);
    // The same class as a member of two groups (several teachers).
    p->AffecterMembre(c1, 0, 1);
    p->AffecterMembre(c1, 1, 2);
    EXPECT_EQ(p->Validite() & ValiditePrecisions::MembreRepete, ValiditePrecisions::MembreRepete);
    // A class split in three groups, with different marks in one group.
    p->AffecterMembre(c1, 0, 1);
    p->AffecterMembre(c1, 0, 0);
    for (int32_t j = 0; j < 3; ++j)
        p->AffecterClasseScindee(c2, j, true);
    EXPECT_EQ(p->Validite() & ValiditePrecisions::ScindeeTropSouvent, ValiditePrecisions::ScindeeTropSouvent);
    EXPECT_EQ(p->Validite() & ValiditePrecisions::MarquesDifferentes, 0);
    p->AffecterClasseScindee(c1, 0, true);
    p->FixerScission(RessourceDeRelation(c1), -2);
    EXPECT_EQ(p->Validite() & ValiditePrecisions::MarquesDifferentes, ValiditePrecisions::MarquesDifferentes);
}

TEST_F(PrecisionsCoursComplexe, TheWeeksOfARelationMeetingTheCourseOnlyInPartAreFlagged)
{
    Relation(cours, G::Professeur, Professeur("A"));
    Relation(cours, G::Professeur, Professeur("B"));
    const uint32_t c = Relation(cours, G::Classe, Classe("6A"), Semaines(1, 20));
    auto p = Precisions(cours);
    p->RepartitionParDefaut();
    EXPECT_EQ(p->Validite(), ValiditePrecisions::SemainesPartielles);
    // A room in part is not a fault.
    ASSERT_TRUE(SupprimerRelationCoursRessource(c));
    const uint32_t s = Relation(cours, G::Salle, Salle("S1"), Semaines(1, 20));
    p->RepartitionParDefaut();
    p->PreciserDirectement(s, p->GroupeIndice(0).RelationProfesseur);
    EXPECT_EQ(p->Validite(), 0);
}

TEST_F(PrecisionsCoursComplexe, AClassInAGroupOfTheCourseCannotBePrecised)
{
    const uint32_t sixA = Classe("6A");
    ASSERT_TRUE(groupes::CreerGroupe("6AB"));
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, sixA, G::Classe));
    Relation(cours, G::Professeur, Professeur("A"));
    Relation(cours, G::Professeur, Professeur("B"));
    const uint32_t rg = Relation(cours, G::Groupe, groupe);
    const uint32_t rc = Relation(cours, G::Classe, sixA);
    auto p = Precisions(cours);
    EXPECT_TRUE(p->EstPrecisee(rc));
    EXPECT_FALSE(p->EstPrecisee(rg));
    // Neither precised nor left unprecised: the course precises it itself.
    EXPECT_EQ(ElementsPrecision(*p->NonPrecisees), std::vector<uint32_t>{rg});
    const std::string attendu = "Une ressource d'un groupe ne peut pas être précisée directement";
    const std::function<void()> essais[] = {
        [&] { p->AffecterMembre(rc, 0, 1); },           [&] { p->AffecterClassePartagee(rc, 0, true); },
        [&] { p->AffecterClasseScindee(rc, 0, true); }, [&] { p->PreciserDirectement(rc, 0); },
    };
    for (const auto& essai : essais) {
        try {
            essai();
            ADD_FAILURE() << "accepté";
        } catch (const ExceptionPrecisions& e) {
            EXPECT_EQ(e.Message, attendu);
        }
    }
    // Mode 3 takes a member out without the test.
    EXPECT_NO_THROW(p->AffecterMembre(rc, 0, 3));
    // A relation of another course is ignored.
    const uint32_t autre = Relation(Cours(S::Toutes()), G::Classe, Classe("6C"));
    p->AffecterMembre(autre, 0, 1);
    EXPECT_EQ(p->GroupeIndice(0).Membres->NombreElements, 0);
    try {
        p->PermuterProfesseurs({1});
        ADD_FAILURE();
    } catch (const ExceptionPrecisions& e) {
        EXPECT_EQ(e.Message, "La permutation doit fournir un prof par groupe exactement");
    }
}

TEST_F(PrecisionsCoursComplexe, EditingMovesARelationBetweenTheTables)
{
    Relation(cours, G::Professeur, Professeur("A"));
    Relation(cours, G::Professeur, Professeur("B"));
    const uint32_t c = Relation(cours, G::Classe, Classe("6A"));
    const uint32_t s = Relation(cours, G::Salle, Salle("S"));
    auto p = Precisions(cours);
    p->RepartitionParDefaut();
    p->AffecterClassePartagee(c, 0, true);
    EXPECT_EQ(p->GroupeIndice(0).ClassesScindees->NombreElements, 0);
    EXPECT_EQ(p->GroupeIndice(1).ClassesScindees->NombreElements, 0);
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(0).ClassesPartagees), std::vector<uint32_t>{c});
    // Held by one group only: it goes there whole.
    p->AffecterAutomatiquement();
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(0).Membres), std::vector<uint32_t>{c});
    EXPECT_EQ(p->GroupeIndice(0).ClassesPartagees->NombreElements, 0);
    TTableauIndices vide(4);
    p->GarderMembres(0, vide);
    EXPECT_EQ(ElementsPrecision(*p->NonPrecisees), (std::vector<uint32_t>{c, s}));
    p->PreciserDirectement(s, p->GroupeIndice(1).RelationProfesseur);
    EXPECT_EQ(ElementsPrecision(*p->NonPrecisees), std::vector<uint32_t>{c});
    p->RetirerPrecisionsDirectes(p->GroupeIndice(1).RelationProfesseur, vide);
    EXPECT_EQ(ElementsPrecision(*p->NonPrecisees), (std::vector<uint32_t>{c, s}));
    EXPECT_TRUE(p->Directes.empty());
}

TEST_F(PrecisionsCoursComplexe, GeneratedPartNames)
{
    TypeInfosBase& infos = InfosBase();
    infos.NommageAutoPartiesClasse = true;
    infos.NommageAutoPartiesMatiere = true;
    infos.NommageParties[0] = "_x";
    infos.NommageParties[1] = "T1";
    infos.NommageParties[4] = "T2";
    infos.NommageParties[5] = "T3";
    const uint32_t maths = Matiere("MATHS", "Mathématiques"), phys = Matiere("", "Physique-chimie");
    const uint32_t r1 = Relation(cours, G::Professeur, Professeur("A"));
    const uint32_t r2 = Relation(cours, G::Professeur, Professeur("B"));
    Relation(cours, G::Professeur, Professeur("C"));
    ASSERT_TRUE(ModifierMatiereRelation(r1, maths));
    ASSERT_TRUE(ModifierMatiereRelation(r2, phys));
    const uint32_t scindee = Relation(cours, G::Classe, Classe("6A"));
    const uint32_t partagee = Relation(cours, G::Classe, Classe("6B"));
    auto p = Precisions(cours);
    p->RepartitionParDefaut();
    for (int32_t j = 0; j < 3; ++j) {
        p->AffecterClasseScindee(scindee, j, true);
        p->AffecterClassePartagee(partagee, j, j < 2);
    }
    p->FixerScission(RessourceDeRelation(scindee), -2);
    p->GenererPartiesScindees(scindee);
    const char* fins[] = {"6AT3", "6AT2", "6AT2"};
    for (int32_t j = 0; j < 3; ++j) {
        const auto& g = p->GroupeIndice(j);
        ASSERT_EQ(g.TypePartiesGenerees.size(), 1u);
        EXPECT_EQ(g.TypePartiesGenerees[0].Nom, fins[j]);
        EXPECT_EQ(g.PartiesScindees.at(scindee), ~0u);
    }
    EXPECT_EQ(p->NomsDivision.at(scindee), infos.NommageParties[7]);
    // Shared between the teachers of maths and physics: named by their codes, a missing code by the
    // label's first six characters.
    p->ReinitialiserGenere();
    p->GenererPartiesPartagees(partagee, 0);
    EXPECT_EQ(p->GroupeIndice(0).TypePartiesGenerees.at(0).Nom, "6BMATHS_x");
    EXPECT_EQ(p->GroupeIndice(1).TypePartiesGenerees.at(0).Nom, "6B_x");
    EXPECT_TRUE(p->GroupeIndice(2).TypePartiesGenerees.empty());
    EXPECT_EQ(TUtilPrecisions::CodeDeMatiere(phys, true), "Physiq");
    EXPECT_EQ(TUtilPrecisions::CodeCourtDeMatiere(maths), "Mathém");
    EXPECT_EQ(TUtilPrecisions::CodeCourtDeMatiere(0), "");
    // Modes 2 to 4 share without subjects: the division name follows "Code matière +".
    p->ReinitialiserGenere();
    p->GenererPartiesPartagees(partagee, 2);
    EXPECT_EQ(p->GroupeIndice(0).TypePartiesGenerees.at(0).Nom, "6B" + p->NomsDivision.at(partagee) + "_x");
    EXPECT_EQ(p->ClassesPartageesSansPartie(), std::vector<uint32_t>{});
    p->GroupeIndice(1).PartiesPartagees.clear();
    EXPECT_EQ(p->ClassesPartageesIncompletes(), std::vector<uint32_t>{partagee});
    EXPECT_EQ(p->ClassesScindeesSansPartie(), std::vector<uint32_t>{scindee});
    // Without the class name.
    infos.NommageAutoPartiesClasse = false;
    EXPECT_EQ(TUtilPrecisions::NomPartieGeneree(RessourceDeRelation(scindee), -1, "", false), "T1");
}

TEST_F(PrecisionsCoursComplexe, TheModeMaps)
{
    const std::pair<uint8_t, uint8_t> versRepartition[] = {{0, 5}, {1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 0}, {9, 0}};
    for (auto [mode, code] : versRepartition)
        EXPECT_EQ(TUtilPrecisions::ModeVersRepartition(mode), code) << int(mode);
    struct Cas {
        uint8_t code, mode;
        bool nonNul;
    };
    const Cas versMode[] = {{0, 1, false}, {1, 1, true},   {2, 3, true},    {7, 3, true},  {3, 2, true},
                            {6, 2, true},  {4, 4, true},   {5, 0, true},    {0x80, 1, true}, {0x84, 4, true}};
    for (const Cas& c : versMode) {
        uint8_t mode = 99;
        EXPECT_EQ(TUtilPrecisions::RepartitionVersMode(c.code, mode), c.nonNul) << int(c.code);
        EXPECT_EQ(mode, c.mode) << int(c.code);
    }
}

class PrecisionsEnregistrees : public PrecisionsCoursComplexe {
protected:
    void SetUp() override
    {
        PrecisionsCoursComplexe::SetUp();
        maths = Matiere("MATHS", "Mathématiques");
        p1 = Relation(cours, G::Professeur, Professeur("A"));
        p2 = Relation(cours, G::Professeur, Professeur("B"));
        classe = Relation(cours, G::Classe, Classe("6A"));
        autre = Relation(cours, G::Classe, Classe("6B"));
        salle = Relation(cours, G::Salle, Salle("S"));
    }
    // Shared 6A, 6B whole with the first teacher, the room with the second, named groups.
    void Saisir()
    {
        auto p = Precisions(cours);
        p->RepartitionParDefaut();
        p->AffecterClassePartagee(classe, 0, true);
        p->AffecterClassePartagee(classe, 1, true);
        p->AffecterMembre(autre, 0, 1);
        p->PreciserDirectement(salle, p2);
        p->NommerGroupe(0, "Gr1");
        p->NommerGroupe(1, "Un nom de plus de seize");
        p->FixerMatiere(p1, maths);
        ASSERT_EQ(p->Validite(), 0);
        p->Enregistrer(false);
    }

public:
    uint32_t maths = 0, p1 = 0, p2 = 0, classe = 0, autre = 0, salle = 0;
};

TEST_F(PrecisionsEnregistrees, SavedThenReadTheyComeBackAsEntered)
{
    Saisir();
    std::string nom;
    NomGroupeRelation(p2, nom);
    EXPECT_EQ(nom, "Un nom de plus d");
    EXPECT_EQ(MatiereDeRelation(p1), maths);
    EXPECT_EQ(MatiereDeRelation(p2), MatiereSansNom());
    // Head, shared class; head, shared class, room; the member.
    const std::vector<TSaisiePrecision> s = Saisies(cours);
    ASSERT_EQ(s.size(), 6u);
    int32_t formes[4] = {};
    for (const auto& e : s)
        ++formes[e.FormePrecision];
    EXPECT_EQ(formes[0], 3);
    EXPECT_EQ(formes[1], 1);
    EXPECT_EQ(formes[2], 2);
    auto p = Precisions(cours);
    const TLecturePrecisions lu = p->Charger();
    EXPECT_TRUE(lu.Lue);
    EXPECT_EQ(lu.Erreur, "");
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(0).ClassesPartagees), std::vector<uint32_t>{classe});
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(1).ClassesPartagees), std::vector<uint32_t>{classe});
    EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(0).Membres), std::vector<uint32_t>{autre});
    EXPECT_EQ(p->GroupeIndice(1).Membres->NombreElements, 0);
    EXPECT_EQ(p->Directes.at(salle), p2);
    EXPECT_EQ(p->NonPrecisees->NombreElements, 0);
    EXPECT_EQ(p->MatiereGroupe(0), maths);
    EXPECT_EQ(p->Validite(), 0);
}

TEST_F(PrecisionsEnregistrees, SavingTheRelationsOnlyWritesNoEntry)
{
    Saisir();
    auto p = Precisions(cours);
    ASSERT_TRUE(p->Charger().Lue);
    p->NommerGroupe(0, "Autre");
    p->FixerMatiere(p1, MatiereCours(cours));
    p->Enregistrer(true);
    EXPECT_TRUE(Saisies(cours).empty());
    EXPECT_FALSE(TUtilPrecisions::APrecisionsSaisies(cours, S::Toutes()));
    std::string nom;
    NomGroupeRelation(p1, nom);
    EXPECT_EQ(nom, "Autre");
    // The course's own subject is kept as none of the relation's own.
    EXPECT_EQ(MatiereDeRelation(p1), MatiereSansNom());
    // Nothing stored: the default distribution, and no error.
    auto q = Precisions(cours);
    const TLecturePrecisions lu = q->Charger();
    EXPECT_FALSE(lu.Lue);
    EXPECT_EQ(lu.Erreur, "");
    EXPECT_EQ(ElementsPrecision(*q->GroupeIndice(0).ClassesPartagees), (std::vector<uint32_t>{classe, autre}));
}

TEST_F(PrecisionsEnregistrees, AFailedReadFallsBackReportsWhyAndLeavesTheEntriesAlone)
{
    struct Cas {
        const char* nom;
        std::function<void(PrecisionsEnregistrees&)> abimer;
        const char* message;
    };
    const Cas cas[] = {
        {"format inconnu",
         [](PrecisionsEnregistrees& t) {
             ASSERT_TRUE(ChercherSaisiePrecision(t.autre, 0));
             // As a damaged or newer file would hold it: the setter refuses it.
             SaisiePrecisionCourante()->FormePrecision = 4;
             ASSERT_TRUE(XiModifier(SaisiePrecisionCourante()));
         },
         "FormatPrecision inconnu pour SaisiePrecision"},
        {"tête sur une classe",
         [](PrecisionsEnregistrees& t) {
             ASSERT_TRUE(ChercherSaisiePrecision(t.autre, 0));
             ASSERT_TRUE(ModifierFormePrecision(FormePrecision::TeteOuSalle));
         },
         "Saisie précision primaire ni prof ni salle"},
        {"tête d'un autre professeur",
         [](PrecisionsEnregistrees& t) {
             TSaisiePrecision s;
             InitialiserSaisiePrecision(s);
             s.RelationCoursRessource = t.p2;
             s.NumeroGroupePrecision = 0;
             s.DomainePrecise = S::Toutes();
             ASSERT_TRUE(EnregistrerSaisiePrecision(s));
             s.NumeroGroupePrecision = 2;
             ASSERT_TRUE(EnregistrerSaisiePrecision(s));
         },
         "Une relation prof apparaît dans plus de 2 groupes de précision"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(Saisir());
        c.abimer(*this);
        const std::vector<TSaisiePrecision> avant = Saisies(cours);
        auto p = Precisions(cours);
        const TLecturePrecisions lu = p->Charger();
        EXPECT_FALSE(lu.Lue);
        EXPECT_EQ(lu.Erreur, c.message);
        // The default distribution, not what was read before the fault.
        EXPECT_EQ(p->GroupeIndice(0).Membres->NombreElements, 0);
        EXPECT_EQ(ElementsPrecision(*p->GroupeIndice(0).ClassesPartagees), (std::vector<uint32_t>{classe, autre}));
        EXPECT_TRUE(p->Directes.empty());
        const std::vector<TSaisiePrecision> apres = Saisies(cours);
        ASSERT_EQ(apres.size(), avant.size());
        for (size_t i = 0; i < avant.size(); ++i)
            EXPECT_EQ(std::memcmp(&apres[i], &avant[i], sizeof(TSaisiePrecision)), 0);
    }
}

TEST_F(PrecisionsEnregistrees, AHeadNamingAnotherTeacherIsRefused)
{
    Saisir();
    // The second teacher's head record moved under the first's group number 1: two numbers for p1.
    ASSERT_TRUE(ChercherSaisiePrecision(p1, 0));
    TSaisiePrecision s = *SaisiePrecisionCourante();
    s.NumeroGroupePrecision = 1;
    ASSERT_TRUE(EnregistrerSaisiePrecision(s));
    ASSERT_TRUE(ChercherSaisiePrecision(salle, 1));
    ASSERT_TRUE(SupprimerSaisiePrecisionCourante());
    auto p = Precisions(cours);
    const TLecturePrecisions lu = p->Charger();
    EXPECT_FALSE(lu.Lue);
    EXPECT_EQ(lu.Erreur, "Erreur lecture saisie précision");
}

} // namespace
} // namespace vok::test
