// Courses made from a creation context (the calendars of its resources, its weeks, the links it can take)
// and the duplication of the selected courses.

#include "FixtureCommandesCours.h"

#include "courses/CreationCours.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test_creation_cours {

using namespace vok::test;

// Builds courses from hand-made creation contexts and duplicates selected ones, then reads the
// stored records back to check them. ClasseDe and Contexte prepare the input.
// CreerCoursDepuisContexte returns how many courses it made and leaves the new one current, so
// CoursCourant finds it. The duplication tests go through the selection instead: Selectionner sets
// it, DupliquerCours works on it, and Selection then holds the copies.
class CreationCours : public FixtureCommandesCours {
protected:
    void SetUp() override
    {
        FixtureCommandesCours::SetUp();
        Installer(InfosBase(0).NombrePlacesParSemaine, 50);
        InfosBase().NombrePlacesParSemaine = 50;
    }
    static uint32_t ClasseDe(const std::string& nom, uint32_t calendrier)
    {
        const uint32_t classe = Classe(nom);
        // The calendar call names no class and acts on the current one, so it has to follow Classe
        // directly. With 0 it is skipped, which gives a class without a calendar. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        if (calendrier != 0)
            EXPECT_TRUE(ModifierCalendrierClasseCourante(calendrier));
        return classe;
    }
    static TContexteCreationCours Contexte(std::vector<TElementContexteCreation> ressources, uint8_t frequence = 2)
    {
        TContexteCreationCours x;
        x.Frequence = frequence;
        x.Duree = 2;
        // The subject goes in ahead of the resources, so even an empty list gives a context of one
        // element. The third number is how many are asked for: {5, salle, 3, 0} asks for a room
        // three times.
        x.Elements.push_back({0, MatiereSansNom(), 1, 0});
        for (const auto& e : ressources)
            x.Elements.push_back(e);
        return x;
    }
};

TEST_F(CreationCours, TheResourcesMustAgreeOnOneCalendar)
{
    const uint32_t t = ClasseDe("6A", trimestres), s = ClasseDe("6B", semestres), sans = ClasseDe("6C", 0);
    const uint32_t prof = Professeur("Martin"), salle = Salle("S1");
    struct Cas {
        std::vector<TElementContexteCreation> ressources;
        uint32_t calendrier; // 0: refused
    };
    const Cas cas[] = {
        {{{3, t, 1, 0}, {3, s, 1, 0}}, 0},
        {{{3, sans, 1, 0}}, 0},
        {{{1, prof, 1, 0}, {5, salle, 1, 0}, {3, t, 1, 0}}, trimestres},
    };
    // Trimesters against semesters is refused, and so is a class without a calendar. In the last
    // case the class alone brings the calendar; the teacher and the room do not stand in its way.
    for (const Cas& c : cas) {
        uint32_t calendrier = 0;
        EXPECT_EQ(CalendrierCoherentContexte(Contexte(c.ressources), calendrier), c.calendrier != 0);
        // On a refusal the output calendar is still the 0 it started with.
        EXPECT_EQ(calendrier, c.calendrier);
        MessagesEnregistres messages;
        const uint32_t avant = NombreCours();
        EXPECT_EQ(CreerCoursDepuisContexte(Contexte(c.ressources), S::Toutes(), 0), c.calendrier != 0 ? 1 : 0);
        if (c.calendrier == 0) {
            // Stops here if no message came, since Recus[0] is read next.
            ASSERT_EQ(messages.Nombre(), 1u);
            EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinAffCoursCalendrierCoursIncohérent"));
            // The equality above would also hold if both texts were empty.
            EXPECT_FALSE(messages.Recus[0].Texte.empty());
            EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinAffCoursCreationCoursImpossible"));
            EXPECT_EQ(NombreCours(), avant);
        } else {
            EXPECT_EQ(messages.Nombre(), 0u);
            EXPECT_EQ(NombreCours(), avant + 1);
        }
    }
}

TEST_F(CreationCours, ANewCourseIsUnplacedExtractedAndTakesWhatItsResourcesAllow)
{
    const uint32_t classe = ClasseDe("6A", trimestres), salle = Salle("S2", 2);
    for (const uint8_t frequence : {uint8_t(2), uint8_t(0)}) {
        ASSERT_EQ(CreerCoursDepuisContexte(Contexte({{3, classe, 1, 0}, {5, salle, 3, 0}}, frequence),
                                           SemainesDeLAnneeScolaire(), 0),
                  1);
        const uint32_t cours = CoursCourant();
        const TCours lu = Lu(cours);
        // The unary plus hands gtest a plain promoted value rather than a reference to the
        // record's field.
        EXPECT_EQ(+lu.Etat, EtatCours::NonPlace);
        EXPECT_EQ(+lu.EstExtrait, 1);
        EXPECT_EQ(+lu.Place, NONPLACE());
        // Frequency 2 in the context gives a weekly course, 0 a fortnightly one with no fortnight
        // chosen.
        EXPECT_EQ(+lu.Periode, frequence == 2 ? PeriodeCours::SemaineAB : PeriodeCours::SemaineQ);
        // The weeks passed were those of the school year, yet the potential domain covers all
        // weeks.
        EXPECT_EQ(lu.DomainePotentiel, S::Toutes());
        EXPECT_EQ(+lu.Calendrier, trimestres);
        // A room of two occurrences asked three times is linked twice.
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Salle, S::Toutes()), 2u);
        EXPECT_EQ(NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, S::Toutes()), 1u);
    }
}

// Nothing placed it (it stays unplaced), so it waits on the re-evaluation list itself: its sheet and the course
// list evaluate it there and count its free places before any calculation, not 0.
TEST_F(CreationCours, ANewCourseWaitsForItsEvaluation)
{
    const uint32_t prof = Professeur("Martin");
    // A teacher without any class is enough here, whereas a class lacking a calendar is refused.
    ASSERT_EQ(CreerCoursDepuisContexte(Contexte({{1, prof, 1, 0}}), S::Toutes(), 0), 1);
    EXPECT_TRUE(ContexteDeplacementsInstalle().Reevaluation.Cours.Contient(CoursCourant()));
}

TEST_F(CreationCours, ADuplicateIsANewCourseAndTheOriginalStaysAsItWas)
{
    const uint32_t cours = CoursDe(trimestres);
    const uint32_t relation = Relation(cours, GenreRessource::Professeur, Professeur("Martin"));
    // Copied by value before the duplication, so that the byte comparison has the old state to set
    // against the live record.
    const TCours avant = Lu(cours);
    Selectionner({cours});
    MessagesEnregistres messages(ResultatMessage::Oui);
    DupliquerCours();
    EXPECT_EQ(std::memcmp(&Lu(cours), &avant, sizeof(TCours)), 0);
    const std::vector<uint32_t> copies = Selection();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(copies[0], cours);
    EXPECT_NE(+Lu(copies[0]).Ident, +avant.Ident);
    const std::vector<uint32_t> relations = RelationsDuCours(copies[0]);
    ASSERT_EQ(relations.size(), 1u);
    // The copy has a link record of its own and does not share the original's.
    EXPECT_NE(relations[0], relation);
}

TEST_F(CreationCours, WithATrimesterActiveTheOptionsBoxDuplicatesTheVariableCoursesOnly)
{
    const uint32_t variable = CoursDe(trimestres), fixe = CoursDe(trimestres);
    // Only this flag sets the two courses apart; both have the same calendar and are selected
    // together.
    Changer(fixe, [](TCours& c) { c.Fractionnable = 0; });
    Activer(t2);
    Selectionner({variable, fixe});
    // Confirmations are switched off, yet the options box must still be asked once.
    PreferencesUtilisateur().AfficherConfirmations = false;
    int32_t demandes = 0;
    // Stands for the interface's box with options, which the core's tests do not start: answered with its
    // first option.
    Installer(CrochetsDesCommandesCours().ConfirmerAvecOptions,
              [&](const std::string& titre, const std::string&, const std::string&, const std::string&,
                  const std::string&, const std::string&, bool& premiere) {
                  ++demandes;
                  EXPECT_EQ(titre, TraduireCle("WinAffCoursPeriodeActive") + " T2");
                  // The chosen option travels back through this reference; the returned Oui only
                  // accepts the box.
                  premiere = true;
                  return ResultatMessage::Oui;
              });
    const uint32_t avant = NombreCours();
    MessagesEnregistres messages(ResultatMessage::Oui);
    DupliquerCours();
    EXPECT_EQ(demandes, 1);
    // The variable course is copied on the trimester's weeks; the fixed one is left.
    EXPECT_EQ(NombreCours(), avant + 1);
    const std::vector<uint32_t> copies = Selection();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Lu(copies[0]).DomainePotentiel, Semaines(13, 30));
}

} // namespace test_creation_cours
