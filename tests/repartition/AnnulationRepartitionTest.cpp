/*
 * Builds small schools of courses and checks what is left once a father course and its lessons are
 * turned into one simple course, split into independent courses, distributed by teacher, or undone
 * as a pending preview. A test makes its courses with the fixture's helpers, gives them a mode and
 * marks them extracted, places some, runs one operation and rereads the records by number. Records
 * pass through a shared current course record, so results are compared on copies read after the
 * call. The selection, the pending preview and the displayed weeks belong to the whole program, so
 * the tests that depend on them set them first.
 */
#include "repartition/AnnulationRepartition.h"
#include "repartition/GroupesSolvane.h"

#include "courses/SelectionCours.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/WinRelationCoursRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace test_annulation_repartition {

// Adds to the placement school the father-and-lessons family that these tests need, with shortcuts
// to write, reread and select courses by number.
class AnnulationRepartitionTest : public vok::test::EcolePlacement {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already false when
    // the base prepares the school.
    AnnulationRepartitionTest() { AvecCoursDeLEcole = false; }
    // The course selection is the program's: emptied for the tests that follow.
    void TearDown() override
    {
        // Emptied before the base tears the school down, while the course context handed over here
        // still belongs to this test's school.
        RestaurerSelectionCours({}, &ContexteCoursCourant());
        EcolePlacement::TearDown();
    }

    // A father of 4 places holding both teachers and the class, with one lesson per teacher at the offsets.
    uint32_t Pere(uint32_t decalage1, uint32_t decalage2, uint32_t classe = 0)
    {
        // A class of 0 stands for classe1. The lessons hold partie1 and partie2 whatever class is
        // asked for, so a father of classe2 has lessons on those same two parts. With offsets 0
        // and 2, a father placed at 10 has its lessons at 10-11 and 12-13.
        const uint32_t p = Cours(4, {{GClasse, classe ? classe : classe1}, {GProf, prof1}, {GProf, prof2}});
        const uint32_t f1 = Cours(2, {{GProf, prof1}, {GPartie, partie1}});
        const uint32_t f2 = Cours(2, {{GProf, prof2}, {GPartie, partie2}});
        Famille(p, f1, decalage1);
        Famille(p, f2, decalage2);
        // Written after the family links: the helper rereads the father first, so it writes back
        // what linking the lessons stored instead of an older copy.
        ModeEtExtraction(p, 5);
        return p;
    }
    // Returns void because the ASSERT macros leave the function with a plain return. A failed
    // ASSERT therefore ends this helper alone, and the calling test goes on.
    static void ModeEtExtraction(uint32_t cours, uint8_t mode)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->ModeRepartition = mode;
        t->DansDomaine = 1;
        t->EstExtrait = 1;
        ASSERT_TRUE(XiModifier(t));
    }
    // Returns a copy, which keeps its values when a later read loads another course into the
    // shared record. If the read fails, the test is marked failed but the copy still holds
    // whatever was in the record.
    static TCours Lu(uint32_t cours)
    {
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, cours));
        return *t;
    }
    static void Selectionner(const std::vector<uint32_t>& cours)
    {
        RestaurerSelectionCours(cours, &ContexteCoursCourant());
    }
    static std::vector<uint32_t> Selection()
    {
        std::vector<uint32_t> s;
        SauverSelectionCours(s);
        return s;
    }
    // Goes through the course's relations and keeps the resources of one kind, in the order of the
    // relations; a resource linked twice would appear twice.
    static std::vector<uint32_t> Ressources(uint32_t cours, uint8_t genre)
    {
        std::vector<uint32_t> r;
        for (uint32_t relation : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(relation) == genre)
                r.push_back(RessourceDeRelation(relation));
        return r;
    }
};

TEST_F(AnnulationRepartitionTest, UnPereQuiChevaucheraitResteComplexeEtEstSignale)
{
    // The father will cover places 10 to 13, its first lesson 10-11 and its second 12-13, which
    // prof2 gives to partie2. A simple course would hold prof1 and the whole class on all four
    // places.
    const uint32_t pere = Pere(0, 2);
    Placer(pere, 10, S::Toutes());
    // Another course of the class at places 12-13: the father's lessons leave them to it (its lessons are
    // parts of the class), the simple course of 4 places would not.
    const uint32_t autre = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    // Shares prof1 and classe1 with the father at 12-13. The lessons leave both free there, but a
    // single course of 4 places would collide, so the father has to stay complex.
    Placer(autre, 12, S::Toutes());
    const uint32_t libre = Pere(0, 2, classe2);
    Placer(libre, 20, S::Toutes());

    vok::test::MessagesEnregistres messages;
    std::vector<uint32_t> traites;
    EXPECT_FALSE(DepersonnaliserCours(false, {pere}, &traites, nullptr));
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Pere);
    EXPECT_EQ(NombreCoursFils(pere), 2u);
    // Unary plus gives a promoted copy, so the macro doesn't bind a reference to the record's
    // field and a byte-sized field prints as a number when the check fails.
    EXPECT_EQ(+Lu(pere).Place, 10u);
    // An ASSERT, since the next check indexes the first message.
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TexteComplexesGardes(1));
    EXPECT_TRUE(traites.empty());

    messages.Effacer();
    // True as soon as one course has been converted, even though the other stays complex.
    EXPECT_TRUE(DepersonnaliserCours(false, {pere, libre}, &traites, nullptr));
    ASSERT_EQ(messages.Nombre(), 1u);
    // The text follows the number of courses handed in, not the number kept: one father stays
    // complex here, yet the text for 2 is expected.
    EXPECT_EQ(messages.Recus[0].Texte, TexteComplexesGardes(2));
    EXPECT_NE(TexteComplexesGardes(1), TexteComplexesGardes(2));
    EXPECT_EQ(traites, std::vector<uint32_t>{libre});
    // The free father is one simple course at its place, in its state, holding its resources.
    const TCours simple = Lu(libre);
    EXPECT_EQ(+simple.Parente, ParenteCours::Simple);
    EXPECT_EQ(+simple.Place, 20u);
    EXPECT_EQ(+simple.Etat, EtatCours::Pose);
    EXPECT_EQ(+simple.ModeRepartition, 0);
    EXPECT_EQ(NombreCoursFils(libre), 0u);
    // The three relations are the class and the two teachers of the father; the parts held by the
    // deleted lessons don't come up to it.
    EXPECT_EQ(RelationsDuCours(libre).size(), 3u);
}

// The other course has the same teacher and class and the same length, but a father without a
// place can't overlap it, so the conversion goes through without a message.
TEST_F(AnnulationRepartitionTest, UnPereNonPlaceDevientToujoursSimple)
{
    const uint32_t pere = Pere(0, 2);
    const uint32_t autre = Cours(4, {{GProf, prof1}, {GClasse, classe1}});
    Placer(autre, 10, S::Toutes());
    const uint32_t nombre = NombreCours();
    vok::test::MessagesEnregistres messages;
    // The next call works on the current course, so the father must be made current first.
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_TRUE(DepersonnaliserCoursCourant(nullptr, nullptr));
    EXPECT_EQ(ParenteCoursDe(pere), ParenteCours::Simple);
    EXPECT_EQ(+Lu(pere).Etat, EtatCours::NonPlace);
    EXPECT_EQ(NombreCours(), nombre - 2) << "the lessons are deleted";
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(AnnulationRepartitionTest, UneSelectionSansPereNeChangePas)
{
    const uint32_t a = Cours(2, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t b = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
    ModeEtExtraction(a, 0);
    ModeEtExtraction(b, 0);
    Selectionner({a, b});
    const std::vector<uint32_t> avant = Selection();
    // Makes sure that the final comparison isn't between two empty selections.
    ASSERT_EQ(avant.size(), 2u);
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(DepersonnaliserSelectionOuExtraction(true));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinReparAucunCoursTraite")));
    EXPECT_EQ(Selection(), avant);
}

TEST_F(AnnulationRepartitionTest, LesSeancesDeviennentDesCoursIndependants)
{
    const uint32_t pere = Pere(0, 2);
    Placer(pere, 12, S::Toutes());
    // Listed before the call, since the fathers are deleted by it and their lessons could no
    // longer be found through them.
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    // A father near the end of the week: its second lesson would leave it.
    const uint32_t fin = Pere(0, 6, classe2);
    // With a week of 200 places, for example, the father goes to 196, its first lesson keeps 196
    // and its second, at offset 6, would start at 202, past the end.
    const uint32_t places = uint32_t(InfosBase().NombrePlacesParSemaine);
    Placer(fin, places - 4, S::Toutes());
    const std::vector<uint32_t> filsFin = ListerCoursFils(fin);
    // What the dissolution must leave: a personalised simple course without lessons, a father without any.
    const uint32_t seul = Cours(2, {{GProf, prof1}, {GClasse, classe2}});
    ModeEtExtraction(seul, 5);
    const uint32_t vide = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
    ModeEtExtraction(vide, 5);
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, vide));
    // The kinship is written straight into the record, which gives a father that no lesson points
    // to.
    t->Parente = ParenteCours::Pere;
    ASSERT_TRUE(XiModifier(t));

    const std::vector<uint32_t> faits = RendreSeancesIndependantes(true, {pere, fin, seul, vide});
    // Four is the number of courses given as well as the number of lessons freed, so it is the
    // checks below that tell which courses were made independent.
    EXPECT_EQ(faits.size(), 4u);
    EXPECT_FALSE(CoursExiste(pere));
    EXPECT_FALSE(CoursExiste(fin));
    EXPECT_TRUE(CoursExiste(seul));
    EXPECT_TRUE(CoursExiste(vide));
    // What one freed lesson must look like. For a placed lesson the place is exact; for an
    // unplaced one it is a lower bound, the end of the week.
    struct Attendu {
        uint32_t Cours, Place;
        uint8_t Etat;
    };
    for (const Attendu& a : {Attendu{fils[0], 12, EtatCours::Pose}, Attendu{fils[1], 14, EtatCours::Pose},
                             Attendu{filsFin[0], places - 4, EtatCours::Pose},
                             Attendu{filsFin[1], places, EtatCours::NonPlace}}) {
        const TCours c = Lu(a.Cours);
        EXPECT_EQ(+c.Parente, ParenteCours::Simple) << a.Cours;
        EXPECT_EQ(+c.CoursPere, 0u) << a.Cours;
        if (a.Etat == EtatCours::NonPlace)
            EXPECT_GE(+c.Place, a.Place) << a.Cours;
        else
            EXPECT_EQ(+c.Place, a.Place) << a.Cours;
        EXPECT_EQ(+c.Etat, a.Etat) << a.Cours;
        EXPECT_EQ(+c.ModeRepartition, 0) << a.Cours;
        EXPECT_NE(+c.EstExtrait, 0) << a.Cours;
        // Its students make its own group.
        const std::vector<uint32_t> relations = RelationsDuCours(a.Cours);
        // The lesson started with a teacher and a part, so one group among its relations is one
        // added by the dissolution.
        const auto groupes = std::count_if(relations.begin(), relations.end(),
                                           [](uint32_t r) { return GenreRessourceDeRelation(r) == GGroupe; });
        EXPECT_EQ(groupes, 1) << a.Cours;
    }
}

// The Edit menu's distribution by teacher: a simple course with a mode ends as one course per teacher.
TEST_F(AnnulationRepartitionTest, LaRepartitionParProfesseurDonneUnCoursParProfesseur)
{
    ASSERT_TRUE(groupes::CreerGroupe("Grec"));
    // Read right after the creation, while the new group is still the current record of its table.
    const uint32_t grec = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GGroupe, groupe}, {GGroupe, grec}});
    // Each teacher's relation receives a precision on one of the two groups: grec for prof1,
    // groupe for prof2. The search comes first because it sets the current relation that
    // AjouterPrecision is given.
    for (auto [prof, exclu] : {std::pair{prof1, grec}, std::pair{prof2, groupe}}) {
        ASSERT_TRUE(ChercherRelationRessourceDuCours(c, GProf, prof));
        ASSERT_TRUE(AjouterPrecision(RelationCourante(), c, prof, GGroupe, exclu));
    }
    ModeEtExtraction(c, 1);
    Placer(c, 4, S::Toutes());
    const uint32_t sansMode = Cours(2, {{GProf, prof1}, {GClasse, classe2}});
    ModeEtExtraction(sansMode, 0);
    Selectionner({c, sansMode});

    const std::vector<uint32_t> faits = RepartirCoursParProfesseur(true);
    // Both results come from the course with a mode. The one without was not placed, so it would
    // fail the checks on place 4 below if it were in the list.
    ASSERT_EQ(faits.size(), 2u);
    EXPECT_FALSE(CoursExiste(c));
    EXPECT_TRUE(CoursExiste(sansMode));
    std::vector<uint32_t> profs;
    for (uint32_t f : faits) {
        const TCours lu = Lu(f);
        EXPECT_EQ(+lu.Parente, ParenteCours::Simple);
        EXPECT_EQ(+lu.Place, 4u);
        EXPECT_EQ(+lu.Etat, EtatCours::Pose);
        for (uint32_t r : RelationsDuCours(f))
            if (GenreRessourceDeRelation(r) == GProf)
                profs.push_back(RessourceDeRelation(r));
    }
    // Sorted because the order of the new courses doesn't matter; the equality then demands each
    // teacher exactly once.
    std::sort(profs.begin(), profs.end());
    EXPECT_EQ(profs, (std::vector<uint32_t>{std::min(prof1, prof2), std::max(prof1, prof2)}));
}

TEST_F(AnnulationRepartitionTest, LAnnulationDeLApercuRendLeCoursSimple)
{
    vok::test::GardeValeur<bool> hors(SeancesHorsPrecisions(), false);
    // A preview as the distribution leaves it: the course a father at its place, its lessons, a group made.
    auto apercu = [&](uint32_t place) {
        // Taken before anything is created: the difference with the second reading is what the
        // preview is held to have made, so the father, its lessons and the group all fall inside
        // it.
        const TCreationsRepartition avant = TCreationsRepartition::Releve();
        const uint32_t p = Pere(0, 2, classe2);
        Placer(p, place, S::Toutes());
        EXPECT_TRUE(groupes::CreerGroupe("Gen" + std::to_string(place)));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        // The group is put on a lesson so that it is in use while the preview stands.
        EXPECT_TRUE(AjouterRessourceAuCours(ListerCoursFils(p)[0], g, GGroupe, S::Toutes()));
        TRepartitionPrecedente& m = RepartitionPrecedente();
        m.SelectionPrecedente = {p};
        m.Creations = avant.Nouveaux(TCreationsRepartition::Releve());
        return std::make_pair(p, g);
    };
    // The place also names the group (Gen10, Gen20, Gen30) and keeps the three fathers, all of
    // classe2, at different hours.
    const auto [premier, groupe1] = apercu(10);
    AnnulerRepartitionPrecedente();
    EXPECT_EQ(ParenteCoursDe(premier), ParenteCours::Simple);
    EXPECT_EQ(NombreCoursFils(premier), 0u);
    EXPECT_EQ(+Lu(premier).Place, 10u);
    EXPECT_EQ(+Lu(premier).Etat, EtatCours::Pose);
    EXPECT_FALSE(groupes::GroupeExiste(groupe1));
    EXPECT_TRUE(RepartitionPrecedente().SelectionPrecedente.empty());

    // Lessons changed by hand: kept with what they use; a group nobody uses any more goes.
    const auto [second, groupe2] = apercu(20);
    ASSERT_TRUE(groupes::CreerGroupe("Inutile"));
    const uint32_t inutile = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    // Added by hand because this group was made after the preview's creations were recorded;
    // otherwise the undoing would not count it among them.
    RepartitionPrecedente().Creations.Groupes.insert(inutile);
    SeancesHorsPrecisions() = true;
    ASSERT_TRUE(AjouterRessourceAuCours(second, groupe2, GGroupe, S::Toutes()));
    AnnulerRepartitionPrecedente();
    EXPECT_EQ(ParenteCoursDe(second), ParenteCours::Pere);
    EXPECT_EQ(NombreCoursFils(second), 2u);
    EXPECT_TRUE(groupes::GroupeExiste(groupe2));
    EXPECT_FALSE(groupes::GroupeExiste(inutile));

    // Forgotten: everything stays.
    SeancesHorsPrecisions() = false;
    // The flag is false again, so it is the forgetting, and not the rule for lessons changed by
    // hand, that keeps this preview.
    const auto [troisieme, groupe3] = apercu(30);
    OublierRepartitionPrecedente();
    AnnulerRepartitionPrecedente();
    EXPECT_EQ(ParenteCoursDe(troisieme), ParenteCours::Pere);
    EXPECT_TRUE(groupes::GroupeExiste(groupe3));
}

// Two one-teacher courses of a class whose teachers name the same group: each becomes an independent course of the
// one part of the class that the group name makes (named after the class), at its place; a course without group name, or with a part, a group
// or two classes, stays as it was.
TEST_F(AnnulationRepartitionTest, LesCoursAGroupeNommeDeviennentDesCoursDeParties)
{
    auto nommer = [](uint32_t cours, uint32_t professeur, const char* nom) {
        ASSERT_TRUE(ChercherRelationRessourceDuCours(cours, GProf, professeur));
        ASSERT_TRUE(ModifierNomGroupeRelation(RelationCourante(), nom));
    };
    // This course and the next share the class and the group name but not the teacher, which is
    // what must lead both to the same part. This one alone is placed, at 8.
    const uint32_t espagnol = Cours(2, {{GProf, prof1}, {GClasse, classe2}});
    nommer(espagnol, prof1, "ESP");
    Placer(espagnol, 8, S::Toutes());
    const uint32_t allemand = Cours(2, {{GProf, prof2}, {GClasse, classe2}});
    nommer(allemand, prof2, "ESP");
    const uint32_t sansNom = Cours(1, {{GProf, prof1}, {GClasse, classe1}});
    const uint32_t avecPartie = Cours(1, {{GProf, prof2}, {GClasse, classe1}, {GPartie, partie1}});
    nommer(avecPartie, prof2, "ESP");
    const uint32_t avecGroupe = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GGroupe, groupe}});
    nommer(avecGroupe, prof1, "ESP");
    const uint32_t deuxClasses = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GClasse, classe2}});
    nommer(deuxClasses, prof1, "ESP");
    for (uint32_t c : {espagnol, allemand, sansNom, avecPartie, avecGroupe, deuxClasses})
        ModeEtExtraction(c, 0);

    const std::vector<uint32_t> faits = TransformerCoursAGroupeNomme(false);
    for (uint32_t c : {sansNom, avecPartie, avecGroupe, deuxClasses}) {
        EXPECT_TRUE(CoursExiste(c)) << c;
        EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Simple) << c;
    }
    // Still just its teacher and its class.
    EXPECT_EQ(RelationsDuCours(sansNom).size(), 2u);
    EXPECT_FALSE(CoursExiste(espagnol));
    EXPECT_FALSE(CoursExiste(allemand));
    ASSERT_EQ(faits.size(), 2u);
    std::vector<std::string> parties;
    for (uint32_t f : faits) {
        EXPECT_EQ(ParenteCoursDe(f), ParenteCours::Simple);
        EXPECT_TRUE(Ressources(f, GClasse).empty()) << f;
        for (uint32_t r : RelationsDuCours(f))
            if (GenreRessourceDeRelation(r) == GPartie) {
                EXPECT_EQ(ClasseDePartie(RessourceDeRelation(r)), classe2);
                parties.push_back(NomPartie(RessourceDeRelation(r), 0));
            }
        // The course that came from the placed one is recognised by its teacher, so the order of
        // the results doesn't matter.
        if (Ressources(f, GProf) == std::vector<uint32_t>{prof1})
            EXPECT_EQ(+Lu(f).Place, 8u);
        // The name only shared the part out; no GEP correspondence gives it, so it goes.
        for (uint32_t r : RelationsDuCours(f))
            if (GenreRessourceDeRelation(r) == GProf) {
                std::string nom;
                NomGroupeRelation(r, nom);
                EXPECT_EQ(nom, "") << f;
            }
    }
    // Two entries for two courses; the next check requires both names to be the same.
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0], parties[1]);
    EXPECT_EQ(parties[0], "6BP1");
}

// The groups for the sibling product: over the whole year and for good, a course of two classes takes a group, a
// two-teacher course with a mode is distributed; nothing stays to undo and the displayed weeks come back.
TEST_F(AnnulationRepartitionTest, LesGroupesPourSolvaneSontGeneresSurLAnnee)
{
    const uint32_t deuxClasses = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GClasse, classe2}});
    const uint32_t deuxProfesseurs = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe2}});
    ModeEtExtraction(deuxClasses, 0);
    ModeEtExtraction(deuxProfesseurs, 1);
    // A preview left pending on another course: undone, not kept.
    const uint32_t apercu = Pere(0, 2, classe2);
    // The selection alone makes this preview pending; no creation is recorded with it.
    RepartitionPrecedente().SelectionPrecedente = {apercu};
    S semaines = S::Vide();
    for (int32_t w = 1; w <= 10; ++w)
        semaines.Inclure(w);
    // Ten displayed weeks, fewer than the year that the generation covers, so a failure to put
    // them back would show in the comparison at the end.
    SemainesCourantes() = semaines;
    const uint32_t periode = PeriodeChoisie();

    GenererGroupesSOLVANE();
    EXPECT_EQ(Ressources(deuxClasses, GGroupe).size(), 1u);
    EXPECT_EQ(ParenteCoursDe(deuxProfesseurs), ParenteCours::Pere);
    EXPECT_EQ(NombreCoursFils(deuxProfesseurs), 2u);
    EXPECT_EQ(ParenteCoursDe(apercu), ParenteCours::Simple);
    EXPECT_TRUE(RepartitionPrecedente().SelectionPrecedente.empty());
    EXPECT_TRUE(RepartitionPrecedente().CoursTraitesPrecedents.empty());
    EXPECT_EQ(SemainesCourantes(), semaines);
    EXPECT_EQ(PeriodeChoisie(), periode);
}

} // namespace test_annulation_repartition
