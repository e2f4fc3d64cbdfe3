/*
 * Checks the functions that put a course's properties into words, from its day and hour to its
 * alternation. They take the course the table stands on, so a test first calls the fixture's
 * Cours, which builds a course and leaves it current, then reads the result through Texte.
 * Expected texts are often composed with the label and date helpers, and so follow the language
 * and settings in force.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "support/TablesDeTest.h"

#include <functional>
#include <string>

namespace test_textes_cours {

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

class TextesCoursTest : public vok::test::TablesDeTest {
protected:
    TextesCoursTest() : TablesDeTest(31, {}) {}

    static uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }
    // A course changed by `regler`, with its resources (genre, record) every week.
    static uint32_t Cours(std::initializer_list<std::pair<uint8_t, uint32_t>> ressources,
                          const std::function<void(TCours&)>& regler = {})
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        const uint32_t cours = CoursCourant();
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = S::Toutes();
        if (regler)
            regler(*t);
        // The changes made through t reach the table with this write, so it comes before the
        // resources are added under the course number.
        EXPECT_TRUE(XiModifier(t));
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, S::DeA(1, 52)));
        // Makes the course current again whatever the additions did to the table position, because
        // the text functions read the current course.
        EXPECT_TRUE(ChercherCours(cours));
        return cours;
    }
    template <class F>
    static std::string Texte(F&& f)
    {
        // The starting text is not empty, so that a function that appends, or returns without
        // writing, fails the comparisons with an empty text.
        std::string texte = "ancien";
        f(texte);
        return texte;
    }
};

TEST_F(TextesCoursTest, DayHourPlacesAndModeDependOnTheCourseState)
{
    const int32_t parJour = InfosBase().NombrePlacesParJour;
    ASSERT_GT(parJour, 1);
    Cours({}, [](TCours& c) { c.Etat = EtatCours::NonPlace; });
    EXPECT_EQ(Texte(TexteJourCoursCourant), "");
    EXPECT_EQ(Texte(TexteHeureDebutCoursCourant), "");
    EXPECT_EQ(Texte(TexteModeRepartitionCoursCourant), ""); // a simple course
    EXPECT_EQ(Texte(TexteNbPlacesPossiblesCoursCourant), "0");

    // Placed at the first slot of the second open day.
    Cours({}, [&](TCours& c) {
        c.Etat = EtatCours::Pose;
        // Places run on from one day to the next, counted from 0: with 20 places a day, place 20
        // is 20 / 20 = day rank 1, slot 0.
        c.Place = uint32_t(parJour);
    });
    EXPECT_EQ(Texte(TexteHeureDebutCoursCourant), "  " + TexteHoraire(0, 0, -1));
    EXPECT_EQ(Texte(TexteJourCoursCourant), NomJourOuvreDeRang(1));

    Cours({}, [](TCours& c) { c.Parente = ParenteCours::Fils; });
    EXPECT_EQ(Texte(TexteNbPlacesPossiblesCoursCourant), "");
    struct Cas {
        uint8_t mode;
        const char* texte;
    };
    // Several modes share a text: 0, 5 and 9 give P, 2 and 7 give A, 3 and 6 give SQ.
    for (const Cas& m : {Cas{0, "P"}, Cas{1, "S"}, Cas{2, "A"}, Cas{3, "SQ"}, Cas{4, "AQ"}, Cas{5, "P"}, Cas{6, "SQ"},
                         Cas{7, "A"}, Cas{9, "P"}}) {
        Cours({}, [&](TCours& c) {
            c.Parente = ParenteCours::Pere;
            c.ModeRepartitionReel = m.mode;
        });
        EXPECT_EQ(Texte(TexteModeRepartitionCoursCourant), m.texte) << int(m.mode);
    }
}

TEST_F(TextesCoursTest, TeachersGroupsClassesAndRooms)
{
    std::vector<uint32_t> profs;
    for (const char* nom : {"Martin", "Durand", "Petit"}) {
        ASSERT_TRUE(CreerProfesseur(nom, "Jean"));
        profs.push_back(Courant(TableProfesseur));
    }
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = Courant(TableClasse);
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = Courant(TableClasse);
    ASSERT_TRUE(groupes::CreerGroupe("LV2"));
    const uint32_t groupe = Courant(groupes::TableGroupe);
    // 3A becomes a component of LV2, which is why the course below, holding both, names the group
    // alone; 3B stays outside.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe, G::Classe));
    ASSERT_TRUE(CreerSite("Nord"));
    const uint32_t nord = XiNumeroCourant(HandleSites());
    ASSERT_TRUE(CreerSite("Sud"));
    const uint32_t sud = XiNumeroCourant(HandleSites());
    // Site 0 leaves the room without a site. The site is set on the record just created and
    // written back before its number is read.
    auto salle = [](const char* nom, uint32_t site) {
        EXPECT_TRUE(CreerSalle(nom));
        TSalle* s = cadre::Article<TSalle>(TableSalle);
        s->Site = site;
        EXPECT_TRUE(XiModifier(s));
        return XiNumeroCourant(s);
    };
    const uint32_t s1 = salle("S1", 0), s2 = salle("S2", 0), n1 = salle("N1", nord), z1 = salle("Z1", sud),
                   n2 = salle("N2", nord);

    const uint32_t cours = Cours({{G::Professeur, profs[0]}, {G::Professeur, profs[1]}, {G::Professeur, profs[2]},
                                  {G::Groupe, groupe}, {G::Classe, classe}, {G::Salle, s1}, {G::Salle, s2}});
    const std::string noms = NomCompletProfesseur(profs[0], 2) + "/" + NomCompletProfesseur(profs[1], 2) + "/" +
                             NomCompletProfesseur(profs[2], 2);
    EXPECT_EQ(Texte([](std::string& t) { TexteProfesseursDuCours("/", S::Toutes(), t); }), noms);
    std::string virgules = noms;
    // An empty separator must fall back to a comma and a blank. The search restarts from the
    // beginning after each replacement and ends because the replacement holds no slash.
    for (size_t i; (i = virgules.find('/')) != std::string::npos;)
        virgules.replace(i, 1, ", ");
    EXPECT_EQ(Texte([](std::string& t) { TexteProfesseursDuCours("", S::Toutes(), t); }), virgules);
    TListeCardinaux liste{};
    ListerProfesseursDuCours(liste, S::Toutes());
    EXPECT_EQ(liste.Nombre, 3u);
    LibererListeCardinaux(liste);

    // The group brings the class: it alone is named and counted.
    uint8_t genres = 0;
    EXPECT_EQ(Texte([&](std::string& t) { TexteRessourcesDuCours(genres, "", S::Toutes(), t); }), "[LV2]");
    // The call reports the kinds it named as bits; the class covered by the group leaves its bit
    // unset.
    EXPECT_EQ(genres, 1 << G::Groupe);
    EXPECT_EQ(NombreRessourcesDuCours(S::Toutes()), 1u);
    ASSERT_TRUE(AjouterRessourceAuCours(cours, autre, G::Classe, S::DeA(1, 52)));
    ASSERT_TRUE(ChercherCours(cours));
    EXPECT_EQ(Texte([&](std::string& t) { TexteRessourcesDuCours(genres, " + ", S::Toutes(), t); }), "[LV2] + 3B");
    EXPECT_EQ(NombreRessourcesDuCours(S::Toutes()), 2u);

    // Rooms without site: a blank and the rooms in brackets; two sites joined by " - ".
    EXPECT_EQ(Texte([](std::string& t) { TexteSiteDuCours(S::Toutes(), t); }), " (S1, S2)");
    Cours({{G::Salle, z1}, {G::Salle, n1}, {G::Salle, n2}});
    // Sites come in the order of their record numbers, not of the rooms: Z1 is added first, yet
    // with Nord = 1 and Sud = 2 the text opens with Nord.
    const std::string attendu = nord < sud ? "Nord (N1, N2) - Sud (Z1)" : "Sud (Z1) - Nord (N1, N2)";
    EXPECT_EQ(Texte([](std::string& t) { TexteSiteDuCours(S::Toutes(), t); }), attendu);
    // The course's own site takes precedence over those of its rooms: Z1 lies in Sud, but Nord is
    // shown, without any room.
    Cours({{G::Salle, z1}}, [&](TCours& c) { c.Site = nord; });
    EXPECT_EQ(Texte([](std::string& t) { TexteSiteDuCours(S::Toutes(), t); }), "Nord");
    Cours({});
    EXPECT_EQ(Texte([](std::string& t) { TexteSiteDuCours(S::Toutes(), t); }), "");
}

TEST_F(TextesCoursTest, SubjectLabelAndLastChange)
{
    Cours({}, [](TCours& c) { c.Matiere = 1; });
    EXPECT_EQ(Texte(TexteMatiereCoursCourant), TraduireCle("WinConstMatiereNonEncoreDesignee"));
    Cours({}, [](TCours& c) { c.Matiere = 0; });
    EXPECT_EQ(Texte(TexteMatiereCoursCourant), "");
    ASSERT_TRUE(CreerMatiere("PHYSIQ", "Physique-chimie et sciences de la"));
    const uint32_t matiere = Courant(TableMatiere);
    Cours({}, [&](TCours& c) { c.Matiere = matiere; });
    EXPECT_EQ(Texte(TexteMatiereCoursCourant), LibelleMatiere(matiere));
    {
        // Starting from a copy of the installed hooks changes the one answer about codes and keeps
        // the others; the block ends the life of garde before the date checks.
        CrochetsTextesCours avecCodes = CrochetsDesTextesCours();
        avecCodes.AvecCodesMatieres = [] { return true; };
        TInstallationCrochet garde(CrochetsDesTextesCours(), avecCodes);
        const std::string texte = Texte(TexteMatiereCoursCourant);
        EXPECT_EQ(texte, CodeMatiere(matiere) + " - " + LibelleMatiere(matiere));
        // The code and label given at creation have 6 and 33 characters, which with the separator
        // would make 42. Both checks hold together only if CodeMatiere and LibelleMatiere answer
        // at most 36 characters in all.
        EXPECT_LE(texte.size(), 39u);
    }

    // Changed today: the word for today and the time; another day: date and time.
    const double maintenant = Now();
    Cours({}, [&](TCours& c) { c.DerniereModif = maintenant; });
    EXPECT_EQ(Texte(TexteDerniereModifCoursCourant), TraduireCle("FicCoursAjourdhui") + " " + TimeToStr(maintenant));
    // Dates count in days, so minus 3 is the same time three days earlier. Stored and expected
    // values share one reading of the clock.
    Cours({}, [&](TCours& c) { c.DerniereModif = maintenant - 3; });
    EXPECT_EQ(Texte(TexteDerniereModifCoursCourant), DateTimeToStr(maintenant - 3));
    Cours({}, [](TCours& c) { c.DerniereModif = 0; });
    EXPECT_EQ(Texte(TexteDerniereModifCoursCourant), "");
}

TEST_F(TextesCoursTest, AFatherWithASonOfAnotherAlternationIsMarkedOnlyWhenAsked)
{
    if (IdentAlternanceParDefaut() == 0)
        CreerAlternancesParDefaut();
    const uint32_t hebdo = IdentAlternanceParDefaut();
    ASSERT_NE(hebdo, 0u);
    ASSERT_TRUE(CreerAlternance("T3", 12, 0, S::Toutes()));
    const uint32_t autre = AlternanceCourante();
    const uint32_t pere = Cours({}, [&](TCours& c) {
        c.Parente = ParenteCours::Pere;
        c.Alternance = autre;
    });
    const uint32_t fils = Cours({}, [&](TCours& c) { c.Alternance = hebdo; });
    ASSERT_TRUE(AjouterRelationCours(pere, fils));
    // The son was created last, so the father has to be sought again before its text is read.
    ASSERT_TRUE(ChercherCours(pere));
    // The fraction sets the alternation's numerator over the default one's: with 1 and 2, form 0
    // reads T3 (1/2), form 1 T3 and form 2 1/2.
    const std::string fraction =
        std::to_string(NumerateurAlternance(autre)) + "/" + std::to_string(NumerateurAlternance(hebdo));
    struct Cas {
        int32_t forme;
        // Asks for the trailing star, due here because the son follows the default alternation and
        // the father T3.
        bool marque;
        std::string attendu;
    };
    for (const Cas& c : {Cas{0, false, "T3 (" + fraction + ")"}, Cas{1, false, "T3"}, Cas{2, false, fraction},
                         Cas{0, true, "T3 (" + fraction + ") *"}, Cas{1, true, "T3 *"}})
        EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceDuCours(c.forme, c.marque, S::Toutes(), t); }),
                  c.attendu)
            << c.forme << c.marque;
    // The default alternation shows the number of weeks.
    ASSERT_TRUE(ChercherCours(fils));
    std::string semaines;
    TexteNombreSemainesDuCours(S::Toutes(), true, semaines);
    // The mark is asked for, yet no star is expected: the son has the default alternation and its
    // text is just the week count.
    EXPECT_EQ(Texte([](std::string& t) { TexteAlternanceDuCours(0, true, S::Toutes(), t); }), semaines);
}

} // namespace test_textes_cours
