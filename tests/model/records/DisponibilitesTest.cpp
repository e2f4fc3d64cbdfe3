/*
 * Checks availabilities: a kind, a range of places and a set of weeks held by a teacher, class or
 * course. Tests paint or erase ranges, then compare the whole state of one article as sorted
 * lines, so splits and merges count as well as what is covered. Records that painting would not
 * leave behind are created directly, to feed the queries and the table check. Other tests cover
 * file layouts, views by day or by flag, and calendar changes. Places run through the week, 20 a
 * day for 5 days, so day 1 starts at place 20.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/VuesDisponibilites.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace test_disponibilites {

// Holds exactly the listed weeks: an empty list gives an empty domain, not the full one.
TypeDomaineHebdomadaire Semaines(std::initializer_list<int32_t> semaines)
{
    TypeDomaineHebdomadaire d{};
    for (int32_t s : semaines)
        d.Inclure(s);
    return d;
}

// Writes a domain as text for readable comparisons: "*" for the full domain, nothing for an empty
// one, otherwise the weeks joined by commas. The loop runs over all 56 bits of the domain's 7
// bytes, so a stray week such as 0 or 53 would show up too.
std::string Texte(const TypeDomaineHebdomadaire& d)
{
    if (d == TypeDomaineHebdomadaire::Toutes())
        return "*";
    std::string t;
    for (int32_t s = 0; s < 56; ++s)
        if (d.Contient(s))
            t += (t.empty() ? "" : ",") + std::to_string(s);
    return t;
}

// One record as the tests compare them: kind, first place, last place, weeks.
using Ligne = std::tuple<int, uint32_t, uint32_t, std::string>;

const TypeDomaineHebdomadaire Toutes = TypeDomaineHebdomadaire::Toutes();

// Gives each test one teacher, prof, on the default grid. boite takes the messages put out by the
// table check.
class DisponibilitesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 24;
    vok::test::MessagesEnregistres boite;
    uint32_t prof = 0;
    DisponibilitesTest() : TablesDeTest(Slot, {&TableDisponibilite}) {}

    void SetUp() override
    {
        // The default grid: 20 places a day, 5 days.
        TablesDeTest::SetUp();
        // Another fixture of this program may have forgotten the start-up's steps of the teachers.
        const auto cascades = cadre::CascadesInscrites();
        // The text searched for names the table and the rank, so its 30 must stay equal to the
        // rank registered below. Tests that delete a teacher rely on this step to drop its
        // availabilities.
        if (std::find(cascades.begin(), cascades.end(), "PROFESSEUR suppression 30") == cascades.end())
            cadre::InscrireEtapeSuppression(TableProfesseur, 30,
                                            [](uint32_t n) { SupprimerDisponibilitesArticle(GA_Professeur, n); });
        ASSERT_EQ(InfosBase().NombrePlacesParJour, 20);
        ASSERT_EQ(InfosBase().NombrePlacesParSemaine, 100);
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
        // The count serves as the new record's number, which holds as long as numbers run on
        // without gaps. Later tests do the same for classes, parts and availabilities.
        prof = cadre::Nombre(TableProfesseur);
        ASSERT_TRUE(ProfesseurExiste(prof));
    }

    // Sorting by kind, then by first place, frees the expected lists from the order of the walk.
    // The callback returns 0 to go on, because a non-zero value comes out as the result of the
    // walk.
    static std::vector<Ligne> Etat(uint8_t ga, uint32_t article)
    {
        std::vector<Ligne> lignes;
        ParcourirToutesDisponibilitesArticleObjet(ga, article, {}, true, nullptr, [&](void*) {
            const TDisponibilite& d = *DisponibiliteCourante();
            lignes.emplace_back(int(d.GenreDisponibilite), uint32_t(d.PlaceDebut), uint32_t(d.PlaceFin), Texte(d.DomaineDisponibilite));
            return 0;
        });
        std::sort(lignes.begin(), lignes.end());
        return lignes;
    }
    std::vector<Ligne> Etat() const { return Etat(GA_Professeur, prof); }

    // Takes the first place, then the last, and swaps them, since AffecterDisponibilite wants the
    // last one first. Direct calls further down keep that reversed order, as in 3, 2 for places 2
    // to 3.
    bool Peindre(uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t debut, uint32_t fin) const
    {
        return AffecterDisponibilite(GA_Professeur, prof, k, w, fin, debut);
    }
    bool Effacer(uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t debut, uint32_t fin) const
    {
        return RetirerDisponibilite(GA_Professeur, prof, k, w, fin, debut);
    }

    // Adds a course of duration 2, possible in all weeks, and returns its number. A course without
    // a father is its own father, which takes a second write because its number is known only
    // after the add.
    static uint32_t NouveauCours(uint8_t parente = ParenteCours::Simple, uint32_t pere = 0)
    {
        TCours* c = cadre::Article<TCours>(TableCours);
        *c = TCours{};
        c->Parente = parente;
        c->CoursPere = pere;
        c->Duree = 2;
        c->DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        EXPECT_TRUE(AjouterCoursCourant());
        const uint32_t n = XiNumeroCourant(c);
        if (pere == 0) {
            c->CoursPere = n;
            EXPECT_TRUE(XiModifier(c));
        }
        return n;
    }
};

// ---- Normal form ----------------------------------------------------------------------------------

struct Peinture {
    // true paints the range, false erases it.
    bool affecter;
    uint8_t genre;
    std::vector<int32_t> semaines; // empty: weeks 1 to 52
    uint32_t debut, fin;
};

// A name for the failure trace, the steps applied in order to a teacher with nothing left, and the
// lines that must result.
struct CasNormal {
    const char* nom;
    std::vector<Peinture> peintures;
    std::vector<Ligne> attendu;
};

TEST_F(DisponibilitesTest, PaintingKeepsOneRecordPerPlaceKindAndWeek)
{
    auto w = [](std::vector<int32_t> s) { return s; };
    // Kind 0 is a wish, 1 a soft and 2 a hard unavailability, 3 and 4 the substitution priorities.
    // At one place and week an unavailability beats a wish, whichever was painted first: hard on
    // weeks 1,2 at places 2 to 6, then a wish on weeks 1,2,3 at 3 to 5, leaves the wish with week
    // 3. Ranges that touch merge if their weeks are equal, so 3-5 and 6-8 become 3-8. A range is
    // split where its weeks start to differ.
    const CasNormal cas[] = {
        {"voeu sous une indisponibilite dure de toutes les semaines",
         {{true, GD_IndisponibiliteDure, {}, 2, 6}, {true, GD_Voeu, {}, 3, 5}},
         {{2, 2, 6, "*"}}},
        {"voeu sous une indisponibilite dure de quelques semaines",
         {{true, GD_IndisponibiliteDure, w({1, 2}), 2, 6}, {true, GD_Voeu, w({1, 2, 3}), 3, 5}},
         {{0, 3, 5, "3"}, {2, 2, 6, "1,2"}}},
        {"voeu debordant une indisponibilite dure",
         {{true, GD_IndisponibiliteDure, {}, 4, 5}, {true, GD_Voeu, {}, 2, 8}},
         {{0, 2, 3, "*"}, {0, 6, 8, "*"}, {2, 4, 5, "*"}}},
        {"indisponibilite dure sur un voeu",
         {{true, GD_Voeu, w({1, 2}), 0, 9}, {true, GD_IndisponibiliteDure, w({1}), 4, 5}},
         {{0, 0, 3, "1,2"}, {0, 4, 5, "2"}, {0, 6, 9, "1,2"}, {2, 4, 5, "1"}}},
        {"plages qui se touchent, memes semaines", {{true, 0, {}, 3, 5}, {true, 0, {}, 6, 8}}, {{0, 3, 8, "*"}}},
        {"plages qui se touchent, autres semaines",
         {{true, 0, w({1}), 3, 5}, {true, 0, w({2}), 6, 8}},
         {{0, 3, 5, "1"}, {0, 6, 8, "2"}}},
        {"chevauchement, autres semaines",
         {{true, 0, w({1}), 4, 9}, {true, 0, w({1, 2}), 2, 6}},
         {{0, 2, 6, "1,2"}, {0, 7, 9, "1"}}},
        {"meme plage peinte deux fois", {{true, 1, {}, 4, 9}, {true, 1, {}, 5, 6}}, {{1, 4, 9, "*"}}},
        {"retrait au milieu", {{true, 0, {}, 0, 9}, {false, 0, {}, 4, 5}}, {{0, 0, 3, "*"}, {0, 6, 9, "*"}}},
        {"retrait de la seule semaine", {{true, 0, w({1}), 0, 9}, {false, 0, w({1}), 0, 9}}, {}},
        {"retrait de quelques semaines", {{true, 0, w({1, 2}), 0, 9}, {false, 0, w({1}), 0, 4}},
         {{0, 0, 4, "2"}, {0, 5, 9, "1,2"}}},
        {"retrait sur deux enregistrements",
         {{true, 0, w({1}), 0, 3}, {true, 0, w({2}), 4, 7}, {false, 0, {}, 2, 5}},
         {{0, 0, 1, "1"}, {0, 6, 7, "2"}}},
        {"priorite 2 sur priorite 1",
         {{true, GD_RemplacementPriorite1, {}, 0, 9}, {true, GD_RemplacementPriorite2, {}, 3, 4}},
         {{3, 0, 2, "*"}, {3, 5, 9, "*"}, {4, 3, 4, "*"}}},
        {"souple sur voeu, puis voeu sur souple",
         {{true, 0, {}, 0, 5}, {true, 1, {}, 2, 3}, {true, 0, {}, 0, 5}},
         {{0, 0, 1, "*"}, {0, 4, 5, "*"}, {1, 2, 3, "*"}}},
    };
    for (const CasNormal& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cases share one teacher, so each starts by removing what the last one left.
        ASSERT_TRUE(SupprimerDisponibilitesArticle(GA_Professeur, prof));
        for (const Peinture& p : c.peintures) {
            // An empty list in a step means all weeks; otherwise the domain starts empty and takes
            // the listed weeks one by one.
            const TypeDomaineHebdomadaire semaines =
                p.semaines.empty() ? Toutes : Semaines({});
            TypeDomaineHebdomadaire s = semaines;
            for (int32_t x : p.semaines)
                s.Inclure(x);
            EXPECT_TRUE(p.affecter ? Peindre(p.genre, s, p.debut, p.fin) : Effacer(p.genre, s, p.debut, p.fin));
        }
        EXPECT_EQ(Etat(), c.attendu);
    }
}

TEST_F(DisponibilitesTest, PaintingAMissingArticleCreatesNothing)
{
    // Neither teacher 999 nor course 5 exists, so both painting and direct creation answer false
    // and leave no record behind.
    EXPECT_FALSE(AffecterDisponibilite(GA_Professeur, 999, 0, Toutes, 3, 1));
    EXPECT_FALSE(CreerDisponibilite(GA_Cours, 5, 0, Toutes, 3, 1));
    EXPECT_EQ(cadre::Nombre(TableDisponibilite), 0u);
}

TEST_F(DisponibilitesTest, CourseRectanglesAndSonCourses)
{
    const uint32_t pere = NouveauCours(ParenteCours::Pere);
    const uint32_t fils = NouveauCours(ParenteCours::Fils, pere);
    ASSERT_TRUE(ChercherCours(pere));
    // The last four arguments are first day, last place, first place and last day, here days 1 to
    // 3 and places 2 to 4. Each day gives its own range, the first from 1 * 20 + 2 = 22 to 24.
    EXPECT_EQ(AffecterDisponibiliteCoursCourant(GD_IndisponibiliteDure, Toutes, 1, 4, 2, 3), 0);
    EXPECT_EQ(Etat(GA_Cours, pere), (std::vector<Ligne>{{2, 22, 24, "*"}, {2, 42, 44, "*"}, {2, 62, 64, "*"}}));
    EXPECT_EQ(RetirerDisponibiliteCoursCourant(GD_IndisponibiliteDure, Toutes, 1, 4, 2, 3), 0);
    // Whole days touch, 39 next to 40 and 59 next to 60, so the three ranges merge into one, 20 to
    // 79.
    EXPECT_EQ(AffecterDisponibiliteCoursCourant(GD_Voeu, Toutes, 1, 19, 0, 3), 0);
    EXPECT_EQ(Etat(GA_Cours, pere), (std::vector<Ligne>{{0, 20, 79, "*"}}));

    // A son course: painting leaves it alone, erasing acts on its father.
    ASSERT_TRUE(ChercherCours(fils));
    EXPECT_EQ(AffecterDisponibiliteCoursCourant(GD_IndisponibiliteDure, Toutes, 0, 1, 0, 0), 0);
    EXPECT_TRUE(Etat(GA_Cours, fils).empty());
    // Asked on the son, days 2 and 3 are erased on the father: places 40 to 79 go and 20 to 39
    // stay.
    EXPECT_EQ(RetirerDisponibiliteCoursCourant(GD_Voeu, Toutes, 2, 19, 0, 3), 0);
    EXPECT_EQ(Etat(GA_Cours, pere), (std::vector<Ligne>{{0, 20, 39, "*"}}));

    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    AjouterDansListeTriee(pere, liste);
    AjouterDansListeTriee(fils, liste);
    uint32_t compteur = 99;
    // compteur is set, not added to: 99 becomes 2, one for each course of the list, even the son
    // that painting leaves alone. Day 4, place 0 gives 4 * 20 = 80.
    AffecterDisponibiliteCours(liste, GD_IndisponibiliteSouple, Toutes, compteur, 4, 0, 0, 4);
    EXPECT_EQ(compteur, 2u);
    EXPECT_EQ(Etat(GA_Cours, pere), (std::vector<Ligne>{{0, 20, 39, "*"}, {1, 80, 80, "*"}}));
    LibererListeCardinaux(liste);

    // Deleting the course takes its availabilities.
    ASSERT_TRUE(cadre::Supprimer(TableCours, pere, true));
    EXPECT_TRUE(Etat(GA_Cours, pere).empty());
}

// ---- Carriers, copies, queries ---------------------------------------------------------------------------

TEST_F(DisponibilitesTest, ClassPartsAndGroupedRoomsReadTheirCarrier)
{
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = cadre::Nombre(TableClasse);
    ASSERT_EQ(NomClasse(classe), "6A");
    ASSERT_TRUE(CreerPartition("Groupes", classe, 0));
    const uint32_t partition = cadre::Nombre(TablePartition);
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, partition, false));
    const uint32_t partie = cadre::Nombre(TablePartieDeClasse);
    ASSERT_EQ(ClasseDePartie(partie), classe);
    // These resource kinds are not the article kinds: here 3 is a class part and 2 a class, while
    // an article of kind 3 is a course. A part has the availabilities of its class, so the query
    // is led there.
    EXPECT_EQ(RessourcePorteuseDeDisponibilites(3, partie), classe);

    ASSERT_TRUE(AffecterDisponibilite(GA_Classe, classe, GD_IndisponibiliteDure, Semaines({3}), 10, 10));
    EXPECT_EQ(IndicateurDisponibiliteALaPlace(3, partie, 3, 10), IndicateurIndisponibiliteDure);
    EXPECT_EQ(IndicateurDisponibiliteALaPlace(3, partie, 4, 10), 0u);
    // One blocked week among those asked is enough: weeks 2 and 3 give true because of 3, while
    // week 2 alone gives false.
    EXPECT_TRUE(RessourceIndisponibleALaPlace(2, classe, Semaines({2, 3}), false, 10));
    EXPECT_FALSE(RessourceIndisponibleALaPlace(2, classe, Semaines({2}), false, 10));
    // A group has none of its own.
    EXPECT_EQ(IndicateurDisponibiliteALaPlace(1, 1, 3, 10), 0u);
}

TEST_F(DisponibilitesTest, QueriesGiveTheHighestKindAndOrOverTheSpanOfWeeks)
{
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1, 2, 3}), 5, 5));
    // Takes week 2 away from the wish, which keeps weeks 1 and 3. That is why the overlap tested
    // below has to be created directly.
    ASSERT_TRUE(Peindre(GD_IndisponibiliteDure, Semaines({2}), 5, 5));
    ASSERT_TRUE(Peindre(GD_IndisponibiliteSouple, Semaines({5}), 5, 5));
    ASSERT_TRUE(Peindre(GD_RemplacementPriorite1, Semaines({7}), 6, 6));
    // A wish and a hard unavailability at one place in one week: the check keeps them apart, a loaded
    // file may not.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_Voeu, Semaines({2}), 5, 5));
    EXPECT_EQ(IndicateurDisponibiliteALaPlace(0, prof, 2, 5), IndicateurIndisponibiliteDure);
    EXPECT_EQ(IndicateurDisponibiliteALaPlace(0, prof, 1, 5), IndicateurVoeu);
    // A substitution slot gives no indicator, yet the question whether the teacher is unavailable
    // at that place and week answers true further down.
    EXPECT_EQ(IndicateurDisponibiliteALaPlace(0, prof, 7, 6), 0u);
    // Weeks 1 and 5 only, week 2 between them counts.
    EXPECT_EQ(IndicateursDisponibiliteSurSemaines(0, prof, 5, Semaines({1, 5})),
              IndicateurVoeu | IndicateurIndisponibiliteDure | IndicateurIndisponibiliteSouple);
    EXPECT_EQ(IndicateursDisponibiliteSurSemaines(0, prof, 5, Semaines({})), 0u);
    // The fourth argument decides whether a soft unavailability blocks. The substitution slot of
    // week 7 blocks even without it.
    EXPECT_FALSE(RessourceIndisponibleALaPlace(0, prof, Semaines({5}), false, 5));
    EXPECT_TRUE(RessourceIndisponibleALaPlace(0, prof, Semaines({5}), true, 5));
    EXPECT_TRUE(RessourceIndisponibleALaPlace(0, prof, Semaines({7}), false, 6));
}

TEST_F(DisponibilitesTest, PlaceholderHoldsTheDefaultsAndResetsApplyThem)
{
    const uint32_t sansNom = ProfesseurSansNom();
    ASSERT_NE(sansNom, 0u);
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, sansNom, GD_IndisponibiliteDure, Toutes, 0, 0));
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t autre = cadre::Nombre(TableProfesseur);
    // This wish must be gone after the reset, which replaces what a teacher has instead of adding
    // the defaults to it.
    ASSERT_TRUE(Peindre(GD_Voeu, Toutes, 5, 6));
    ReinitialiserDisponibilitesGenre(0);
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{2, 0, 0, "*"}}));
    EXPECT_EQ(Etat(GA_Professeur, autre), (std::vector<Ligne>{{2, 0, 0, "*"}}));
    EXPECT_EQ(Etat(GA_Professeur, sansNom), (std::vector<Ligne>{{2, 0, 0, "*"}}));
    // The teacher that stands for "none designated" receives no defaults.
    EXPECT_TRUE(Etat(GA_Professeur, ProfesseurNonDesigne()).empty());

    CopierDisponibilitesRessource(0, prof, 0);
    // Clears the teachers but spares the nameless one, because its own records are the defaults.
    SupprimerDisponibilitesGenreRessource(0);
    EXPECT_TRUE(Etat().empty());
    EXPECT_EQ(Etat(GA_Professeur, sansNom).size(), 1u);

    // A deleted teacher takes its availabilities with it.
    AppliquerDisponibilitesParDefaut(0, autre);
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, autre, false));
    EXPECT_TRUE(Etat(GA_Professeur, autre).empty());
}

TEST_F(DisponibilitesTest, ANewTeacherStartsWithThePlaceholdersAvailabilities)
{
    const uint32_t sansNom = ProfesseurSansNom();
    ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, sansNom, GD_IndisponibiliteDure, Toutes, 3, 2));
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t autre = cadre::Nombre(TableProfesseur);
    EXPECT_EQ(Etat(GA_Professeur, autre), Etat(GA_Professeur, sansNom));
    EXPECT_EQ(Etat(GA_Professeur, autre).size(), 1u);
}

TEST_F(DisponibilitesTest, WalksSeeOnlyTheWeeksAskedAndMayDeleteWhatTheyVisit)
{
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1}), 0, 1));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({2}), 5, 6));
    ASSERT_TRUE(Peindre(GD_IndisponibiliteSouple, Semaines({2}), 8, 9));
    int vus = 0;
    // Counts through the pointer handed to the walk and returns 0 so that the walk goes on.
    auto compter = [](void* n) {
        ++*static_cast<int*>(n);
        return 0;
    };
    // Week 2 leaves out the first wish, so one record of that kind is seen. Without the filter on
    // the kind, the soft unavailability counts too and gives 2.
    EXPECT_EQ(ParcourirDisponibilitesArticle(GA_Professeur, prof, GD_Voeu, Semaines({2}), false, &vus, compter), 0);
    EXPECT_EQ(vus, 1);
    vus = 0;
    EXPECT_EQ(ParcourirToutesDisponibilitesArticle(GA_Professeur, prof, Semaines({2}), false, &vus, compter), 0);
    EXPECT_EQ(vus, 2);
    // Each record is deleted from inside the callback, so the walk must reach the next one without
    // it. A failed deletion returns 1, which would show in the result.
    EXPECT_EQ(ParcourirToutesDisponibilitesArticle(GA_Professeur, prof, {}, true, nullptr,
                                                   [](void*) { return SupprimerDisponibiliteCourante() ? 0 : 1; }),
              0);
    EXPECT_TRUE(Etat().empty());
}

// ---- File layouts ---------------------------------------------------------------------------------------

TEST_F(DisponibilitesTest, FileRecordIsWrittenAtItsOffsetsAndReadBackThroughTheArticleIdent)
{
    // Last place first again. Each value has two different bytes, so the order of bytes in the
    // file shows.
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteSouple, Semaines({1, 9, 52}), 0x0203, 0x0102));
    const uint32_t n = cadre::Nombre(TableDisponibilite);
    std::vector<uint8_t> o(TailleFichierDisponibilite, 0xEE);
    std::fill(o.begin(), o.end(), 0);
    uint32_t ident = 0;
    cadre::SurArticle(TableDisponibilite, n, 0, [&](void* a) {
        ident = static_cast<TDisponibilite*>(a)->Ident;
        cadre::EcrireArticle(TableDisponibilite, *cadre::Etat(TableDisponibilite), a, o.data());
        return 0;
    });
    const uint32_t identProf = IdentProfesseur(prof);
    // 28 bytes, integers low byte first, with the teacher's Ident instead of its number. Each week
    // is one bit, in byte week / 8 at bit week % 8: week 9 is bit 1 of the second byte, and week
    // 52 is bit 4 of the seventh, hence 0x10.
    const std::vector<uint8_t> attendu = {
        uint8_t(ident), uint8_t(ident >> 8), uint8_t(ident >> 16), uint8_t(ident >> 24), // Ident
        0, 0, 0, 0,                                                                       // kind, 3 unused
        uint8_t(identProf), uint8_t(identProf >> 8), uint8_t(identProf >> 16), uint8_t(identProf >> 24),
        0x02, 0x01, 0, 0,                                                                 // first place
        0x03, 0x02, 0, 0,                                                                 // last place
        1,                                                                                // kind
        0x02, 0x02, 0, 0, 0, 0, 0x10,                                                     // weeks 1, 9, 52
    };
    EXPECT_EQ(o, attendu);

    struct Cas {
        uint8_t genreArticle;
        uint32_t identArticle;
        bool lu;
    };
    // One good record, then an Ident that no teacher has, an article kind 4 that is refused even
    // with a valid teacher's Ident, and a course Ident with no course behind it.
    for (const Cas c : {Cas{0, identProf, true}, Cas{0, 99999, false}, Cas{4, identProf, false}, Cas{3, 1, false}}) {
        std::vector<uint8_t> f = attendu;
        f[4] = c.genreArticle;
        for (int i = 0; i < 4; ++i)
            f[8 + size_t(i)] = uint8_t(c.identArticle >> (8 * i));
        TDisponibilite lu{};
        EXPECT_EQ(cadre::LireArticle(TableDisponibilite, *cadre::Etat(TableDisponibilite),
                                     cadre::DispositionCourante(TableDisponibilite), f.data(), &lu, 7),
                  c.lu)
            << int(c.genreArticle) << " " << c.identArticle;
        if (c.lu) {
            // The Ident from the file is turned back into the teacher's number, and the 7 passed
            // to the reader comes back as Position.
            EXPECT_EQ(uint32_t(lu.NumeroArticle), prof);
            EXPECT_EQ(uint32_t(lu.PlaceDebut), 0x0102u);
            EXPECT_EQ(uint32_t(lu.PlaceFin), 0x0203u);
            EXPECT_EQ(Texte(lu.DomaineDisponibilite), "1,9,52");
            EXPECT_EQ(int32_t(lu.Position), 7);
        }
    }
}

TEST_F(DisponibilitesTest, OlderBasesGiveTwoRunsOfResourcesThenCourses)
{
    const uint32_t cours = NouveauCours();
    // Old course 4 leads to the new course. Old course 5 gets no translation, so its record must
    // be dropped.
    AjouterTranslation(ContexteTable("COURS"), 4, cours);
    InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 40);
    // Lays out an old record: kind at 0, article at 4, first place at 8, last place at 12, then
    // the 7 bytes of weeks from 16. Unlike the calls above, it takes the first place before the
    // last.
    auto enregistrement = [](uint8_t genre, uint32_t article, uint32_t debut, uint32_t fin,
                             const TypeDomaineHebdomadaire& w) {
        std::vector<uint8_t> o(TailleAncienneDisponibilite, 0);
        o[0] = genre;
        for (int i = 0; i < 4; ++i) {
            o[4 + size_t(i)] = uint8_t(article >> (8 * i));
            o[8 + size_t(i)] = uint8_t(debut >> (8 * i));
            o[12 + size_t(i)] = uint8_t(fin >> (8 * i));
        }
        std::memcpy(&o[16], w.Octets, 7);
        return o;
    };
    std::vector<uint8_t> octets;
    // Three resource records, then two course records, matching the 3 and 2 passed to the reader.
    // The first loses week 45, outside the year of 1 to 40, and keeps week 2.
    for (const auto& e : {enregistrement(2, 1, 3, 4, Semaines({2, 45})), enregistrement(0, 2, 0, 1, Toutes),
                          enregistrement(1, 8, 0, 1, Semaines({45})), enregistrement(0, 4, 6, 7, Semaines({50})),
                          enregistrement(0, 5, 6, 7, Toutes)})
        octets.insert(octets.end(), e.begin(), e.end());
    // Old resource 1 is the teacher, 2 is gone, 8 keeps only weeks outside the year.
    const auto traduire = [&](uint32_t ancien) {
        // A number of 0 tells the reader that no resource answers to the old one, and the record
        // is dropped.
        return ancien == 1 || ancien == 8 ? std::pair<uint8_t, uint32_t>{0, prof} : std::pair<uint8_t, uint32_t>{0, 0};
    };
    TFluxAncienFormat flux(octets);
    EXPECT_EQ(LireDisponibilitesAncienFormat(flux, 3, 2, true, 9, traduire), 0);
    // Dropped records are still read past, or the run of courses would start at the wrong byte.
    EXPECT_EQ(flux.Reste(), 0u);
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{2, 3, 4, "2"}}));
    // Course weeks are kept whole.
    EXPECT_EQ(Etat(GA_Cours, cours), (std::vector<Ligne>{{0, 6, 7, "50"}}));

    // A count beyond what the file holds is refused before anything is read.
    TFluxAncienFormat court(std::span<const uint8_t>(octets.data(), 30));
    // Each old record takes at least 23 bytes, so 30 bytes cannot hold the 2 announced.
    EXPECT_THROW(LireDisponibilitesAncienFormat(court, 2, 0, true, 9, traduire), EReadVokError);
}

// ---- Check ------------------------------------------------------------------------------------------------

TEST_F(DisponibilitesTest, CheckRunsEveryTestUntilTheRecordIsDeleted)
{
    InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 40);
    const uint32_t pere = NouveauCours(ParenteCours::Pere);
    const uint32_t fils = NouveauCours(ParenteCours::Fils, pere);
    // Fills the current record and adds it directly, without the painting rules, so that wrong
    // ranges, duplicates and a son's record can get into the table. Here the first place comes
    // before the last.
    auto creer = [&](uint8_t ga, uint32_t a, uint8_t k, const TypeDomaineHebdomadaire& w, uint32_t d, uint32_t f) {
        TDisponibilite* h = DisponibiliteCourante();
        *h = TDisponibilite{};
        h->GenreArticle = ga;
        h->NumeroArticle = a;
        h->GenreDisponibilite = k;
        h->DomaineDisponibilite = w;
        h->PlaceDebut = d;
        h->PlaceFin = f;
        EXPECT_TRUE(AjouterDisponibiliteCourante());
        return XiNumeroCourant(h);
    };
    const uint32_t debutTrop = creer(0, prof, 0, Toutes, 100, 100);   // both places repaired to 99
    const uint32_t debutApres = creer(0, prof, 1, Toutes, 100, 50);   // 99 > 50: deleted
    const uint32_t semaine53 = creer(0, prof, 2, Semaines({53}), 0, 1); // emptied, then deleted
    const uint32_t double1 = creer(0, prof, 0, Semaines({4}), 10, 11);
    const uint32_t double2 = creer(0, prof, 0, Semaines({4}), 10, 11);
    const uint32_t deFils = creer(3, fils, 2, Toutes, 0, 1);
    const uint32_t bon = creer(0, prof, 0, Semaines({6}), 20, 21);
    const uint32_t genreFaux = creer(0, prof, 7, Toutes, 30, 31);

    // Without repair, the check reports and answers false but leaves all 8 records in place.
    EXPECT_FALSE(VerifierTableDisponibilites(false, true));
    EXPECT_EQ(cadre::Nombre(TableDisponibilite), 8u);
    boite.Recus.clear();

    EXPECT_FALSE(VerifierTableDisponibilites(true, true));
    std::vector<std::string> textes;
    for (const auto& m : boite.Recus)
        textes.push_back(m.Texte);
    auto dump = [](uint32_t n) { return "Disponibilite : N°" + std::to_string(n) + ";"; };
    // Messages come in the order of the record numbers. A fault that can be repaired lets the
    // tests go on, so debutTrop gives two messages. Week 53 lies outside the full domain, and
    // taking it away leaves no week at all, which cannot be repaired. The duplicate is reported on
    // double1, but double2 is the one deleted.
    const std::vector<std::string> attendus = {
        "PlaceDebut incorrect pour la disponibilite " + dump(debutTrop),
        "PlaceFin incorrect pour la disponibilite " + dump(debutTrop),
        "PlaceDebut incorrect pour la disponibilite " + dump(debutApres),
        "PlaceDebut > PlaceFin pour la disponibilite " + dump(debutApres),
        "Correction impossible pour la disponibilite " + dump(debutApres),
        "DomaineDisponibilite plus grand que domaine plein pour la disponibilite " + dump(semaine53),
        "DomaineDisponibilite incorrect pour la disponibilite " + dump(semaine53),
        "Correction impossible pour la disponibilite " + dump(semaine53),
        "Il existe des doublons pour la disponibilite " + dump(double1),
        "Il existe des disponibilités affectées à un cours fils " + dump(deFils),
        "GenreDisponibilite incorrect pour la disponibilite " + dump(genreFaux),
        "Correction impossible pour la disponibilite " + dump(genreFaux),
    };
    EXPECT_EQ(textes, attendus);
    auto existe = [](uint32_t n) { return cadre::Existe(TableDisponibilite, n); };
    EXPECT_TRUE(existe(debutTrop));
    EXPECT_FALSE(existe(debutApres));
    EXPECT_FALSE(existe(semaine53));
    EXPECT_TRUE(existe(double1));
    EXPECT_FALSE(existe(double2));
    EXPECT_FALSE(existe(deFils));
    EXPECT_TRUE(existe(bon));
    EXPECT_FALSE(existe(genreFaux));
    // Three of the teacher's records remain, debutTrop now at 99, the last place of a week of 100.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 10, 11, "4"}, {0, 20, 21, "6"}, {0, 99, 99, "*"}}));
    boite.Recus.clear();
    // A second repairing pass must find nothing, which shows that the repairs themselves leave
    // valid records.
    EXPECT_TRUE(VerifierTableDisponibilites(true, true));
    EXPECT_TRUE(boite.Recus.empty());

    // The conversion's walker: only ranges that end before they start.
    creer(0, prof, 1, Toutes, 200, 300);
    creer(0, prof, 1, Toutes, 40, 30);
    // 200 to 300 lies beyond the week but does not end before it starts, so this walker keeps it,
    // while 40 to 30 goes. With the three records above that makes 4.
    EXPECT_FALSE(VerifierPlagesDisponibilites(true, false));
    EXPECT_EQ(Etat().size(), 4u);
}

TEST_F(DisponibilitesTest, DumpNamesEachFieldAndItsArticle)
{
    ASSERT_TRUE(CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, Semaines({2}), 4, 3));
    const uint32_t n = cadre::Nombre(TableDisponibilite);
    // The mask sets bits 0 to 8 except bit 1. The 2 gives the leading blanks, and "fin" closes the
    // text after the last field.
    const std::string t = TracerDisponibilite(n, 0x1FD, "fin", 2);
    EXPECT_EQ(t.rfind("  Disponibilite : N°" + std::to_string(n) + "; Ident = ", 0), 0u) << t;
    EXPECT_NE(t.find("GenreArticle = GA_Professeur; Professeur = " + std::to_string(prof) +
                     "; PlaceDebut = 3; PlaceFin = 4; GenreDisponibilite = GD_IndisponibiliteDure; "
                     "DomaineDisponibilite = "),
              std::string::npos)
        << t;
    EXPECT_EQ(t.substr(t.size() - 5), "; fin");
    EXPECT_NE(TracerDisponibilite(n, 1u << 4, "", 0, true).find("\r\n  "), std::string::npos);
    EXPECT_EQ(TracerDisponibilite(999, 1), "Disponibilite N°999 inconnu");
}

// ---- Views ------------------------------------------------------------------------------------------------

TEST_F(DisponibilitesTest, IsolatedFreePlacesDoNotHoldATwoPlaceCourse)
{
    const uint32_t cours = NouveauCours();
    // Day 0: every other place hard unavailable in week 3; day 1 untouched.
    for (uint32_t p = 0; p < 20; p += 2)
        ASSERT_TRUE(AffecterDisponibilite(GA_Cours, cours, GD_IndisponibiliteDure, Semaines({3}), p, p));
    // The course needs 2 places in a row. In week 3 the odd places of day 0 are free but stand
    // alone, so day 0 keeps week 4. Places 19 and 20 are both free and adjacent, yet they belong
    // to two days and do not make a pair.
    const TTableauDomaine parJour = SemainesPossiblesCoursParJour(cours, Semaines({3, 4}));
    ASSERT_EQ(parJour.Nombre(), 5);
    EXPECT_EQ(Texte(parJour.LireDomaine(0)), "4");
    EXPECT_EQ(Texte(parJour.LireDomaine(1)), "3,4");
    EXPECT_EQ(Texte(SemainesPossiblesCoursParJour(cours, Semaines({})).LireDomaine(1)), "");
    // By place, single weeks count without regard to the duration: week 3 is blocked at place 2
    // and nothing at place 3.
    const TTableauDomaine parPlace = SemainesIndisponiblesCoursParPlace(cours, Semaines({3, 4}));
    EXPECT_EQ(Texte(parPlace.LireDomaine(2)), "3");
    EXPECT_EQ(Texte(parPlace.LireDomaine(3)), "");
}

TEST_F(DisponibilitesTest, ArraysKeptFromAnotherCourseGiveTheDaysOfTheNextOne)
{
    const uint32_t occupe = NouveauCours(), libre = NouveauCours();
    for (uint32_t p = 0; p < 20; p += 2)
        ASSERT_TRUE(AffecterDisponibilite(GA_Cours, occupe, GD_IndisponibiliteDure, Semaines({3}), p, p));
    // The same two arrays go through every call below, so each call must overwrite what the one
    // before left in them.
    TTableauDomaine parPlace, parJour;
    SemainesPossiblesCoursParJour(occupe, Semaines({3, 4}), parPlace, parJour);
    EXPECT_EQ(Texte(parJour.LireDomaine(0)), "4");
    // The arrays handed to a free course hold nothing of the last one.
    SemainesPossiblesCoursParJour(libre, Semaines({3, 4}), parPlace, parJour);
    ASSERT_EQ(parJour.Nombre(), 5);
    EXPECT_EQ(Texte(parJour.LireDomaine(0)), "3,4");
    SemainesPossiblesCoursParJour(occupe, Semaines({3, 4}), parPlace, parJour);
    // An empty domain has to clear the days as well: day 1 held weeks 3 and 4 after the previous
    // call.
    SemainesPossiblesCoursParJour(occupe, Semaines({}), parPlace, parJour);
    ASSERT_EQ(parJour.Nombre(), 5);
    EXPECT_EQ(Texte(parJour.LireDomaine(1)), "");
    // A teacher taking the same arrays: every other place of day 0 taken in week 4.
    for (uint32_t p = 0; p < 20; p += 2)
        ASSERT_TRUE(AffecterDisponibilite(GA_Professeur, prof, GD_IndisponibiliteDure, Semaines({4}), p, p));
    // The 2 is the number of places wanted in a row, given here because a teacher has no duration
    // of its own as a course does.
    SemainesPossiblesRessourceParJour(0, prof, Semaines({3, 4}), 2, parPlace, parJour);
    EXPECT_EQ(Texte(parJour.LireDomaine(0)), "3");
    EXPECT_EQ(Texte(parJour.LireDomaine(1)), "3,4");
}

TEST_F(DisponibilitesTest, FlagsOfTheViewsByContext)
{
    ASSERT_TRUE(Peindre(GD_IndisponibiliteSouple, Semaines({1, 2}), 1, 2));
    ASSERT_TRUE(Peindre(GD_RemplacementPriorite2, Semaines({3}), 4, 4));
    std::vector<uint32_t> a(100, 0), b(100, 0);
    ParcourirToutesDisponibilitesArticleObjet(GA_Professeur, prof, {}, true, nullptr, [&](void*) {
        // a stands for week 1 and b for weeks 2 and 4. The soft record holds weeks 1 and 2, which
        // covers all of a's weeks, hence SemainesEntieres there, but only part of b's. The slot of
        // week 3 falls in neither.
        MarquerDisponibiliteDansOccupation({a, b}, Semaines({1}), Semaines({2, 4}));
        return 0;
    });
    EXPECT_EQ(a[1], DrapeauOccupation::IndisponibiliteSouple | DrapeauOccupation::SemainesEntieres);
    EXPECT_EQ(b[2], DrapeauOccupation::IndisponibiliteSouple);
    EXPECT_EQ(a[4], 0u);
    EXPECT_EQ(a[3], 0u);

    // Starting from 5 shows that flags are added to what a place already holds. cb starts at 0 and
    // still ends with that 5 at place 1, so it takes over the value from ca.
    std::vector<uint32_t> ca(100, 5), cb(100, 0);
    MarquerIndisponibilitesRessource(0, prof, Semaines({2}), {ca, cb});
    EXPECT_EQ(ca[1], 5u | DrapeauIndisponibiliteRessource::Souple);
    EXPECT_EQ(cb[1], 5u | DrapeauIndisponibiliteRessource::Souple);
    EXPECT_EQ(ca[4], 5u);

    // The flags are compared with plain numbers instead of their names, so a change to a
    // constant's value would fail here.
    EXPECT_EQ(DrapeauContexteCoursDeGenre(GD_IndisponibiliteSouple), 0x02000000u);
    EXPECT_EQ(DrapeauContexteCoursDeGenre(GD_Voeu), 0x20000000u);
    EXPECT_EQ(DrapeauOccupationDeGenre(GD_RemplacementPriorite1), 0x04000000u);
}

TEST_F(DisponibilitesTest, OccupancyFlagsBecomeAvailabilitiesAndSubstitutionSlotsStay)
{
    InfosBase().SemainesQ1 = Semaines({1, 3});
    InfosBase().SemainesQ2 = Semaines({2, 4});
    std::vector<uint32_t> a(100, 0), b(100, 0);
    // The first array stands for the weeks of SemainesQ1, the second for those of SemainesQ2. The
    // 3 in the low bits has no effect on the result, and places 0 and 1 join into one range.
    a[0] = a[1] = DrapeauOccupation::IndisponibiliteDure | 3;
    a[2] = DrapeauOccupation::Voeu;
    a[5] = DrapeauOccupation::RemplacementPriorite1 | DrapeauOccupation::SemainesEntieresRemplacement;
    b[5] = DrapeauOccupation::RemplacementPriorite2;
    // SemainesEntieres with no kind beside it comes out as a hard unavailability, at place 7 in
    // weeks 2 and 4.
    b[7] = DrapeauOccupation::SemainesEntieres;
    // Article number first, then its kind, the reverse of AffecterDisponibilite.
    CreerDisponibilitesDepuisOccupation(prof, GA_Professeur, {a, b}, Toutes);
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 2, 2, "1,3"}, {2, 0, 1, "1,3"}, {2, 7, 7, "2,4"}, {3, 5, 5, "1,3"},
                                          {4, 5, 5, "2,4"}}));

    // A course drawn on a grid.
    const uint32_t cours = NouveauCours();
    std::vector<uint32_t> ga(100, 0), gb(100, 0);
    // At place 4 the soft flag of the first grid wins over the hard one of the second. Place 6 is
    // flagged in the second grid alone and still gives a wish, while SemaineNonUtilisee at place 8
    // gives nothing. The resulting records carry all weeks, not those of one alternation.
    ga[3] = ga[4] = DrapeauContexteCours::IndisponibiliteSouple;
    gb[4] = DrapeauContexteCours::IndisponibiliteDure;
    gb[6] = DrapeauContexteCours::Voeu;
    gb[8] = DrapeauContexteCours::SemaineNonUtilisee;
    ASSERT_TRUE(ChercherCours(cours));
    // This wish must vanish, because the grids replace the whole state of the course.
    ASSERT_TRUE(AffecterDisponibilite(GA_Cours, cours, GD_Voeu, Toutes, 50, 50));
    RemplacerDisponibilitesCoursCourant({ga, gb}, Toutes);
    EXPECT_EQ(Etat(GA_Cours, cours), (std::vector<Ligne>{{0, 6, 6, "*"}, {1, 3, 4, "*"}}));
}

// ---- Calendar upkeep ---------------------------------------------------------------------------------------

TEST_F(DisponibilitesTest, WeeksFollowTheChangesOfTheYear)
{
    InfosBase().SemainesQ1 = Semaines({1, 3, 5, 7});
    InfosBase().SemainesQ2 = Semaines({2, 4, 6, 8});
    const uint32_t cours = NouveauCours();
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1, 5, 6}), 0, 0));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({2}), 1, 1));
    ASSERT_TRUE(AffecterDisponibilite(GA_Cours, cours, GD_Voeu, Semaines({5}), 0, 0));
    // The year starts two weeks later: week 5 becomes 3, weeks 1 and 2 go.
    RenumeroterSemainesDisponibilites(3, 8, 8);
    // Every week moves down by 2, so 5 and 6 become 3 and 4. The record at place 1 held week 2
    // alone, is left with none and goes. The course keeps its week 5.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "3,4"}}));
    EXPECT_EQ(Etat(GA_Cours, cours), (std::vector<Ligne>{{0, 0, 0, "5"}}));

    // The year starts a week earlier: one leading week, taken from week B (the alternation before week 1).
    ASSERT_TRUE(SupprimerDisponibilitesArticle(GA_Professeur, prof));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({2, 3}), 0, 0));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1}), 1, 1));
    RenumeroterSemainesDisponibilites(0, 8, 8);
    // Every week moves up by 1, so {2,3} becomes {3,4}. That record held week 2, of the second
    // alternation, and so gains the new week 1. {1} becomes {2} and gains nothing, as it held no
    // week of that alternation.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "1,3,4"}, {0, 1, 1, "2"}}));

    // The year ends at week 38 instead of 40.
    ASSERT_TRUE(SupprimerDisponibilitesArticle(GA_Professeur, prof));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({37, 39, 40}), 0, 0));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({39, 40}), 1, 1));
    AjusterDisponibilitesChangementDAnnee(true, {}, {}, 40, 38);
    // The record at place 1 lay wholly beyond week 38, so it goes instead of staying with no week.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "37"}}));
    // Later again: the weeks of the alternation the record held at the old end come back.
    InfosBase().SemainesQ1 = Semaines({35, 37, 39});
    InfosBase().SemainesQ2 = Semaines({36, 38, 40});
    AjusterDisponibilitesChangementDAnnee(true, {}, {}, 38, 40);
    // The record held 37, of the first alternation, and so gains 39. It did not hold 38, so 40 is
    // not added.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "37,39"}}));

    // Weeks outside a calendar.
    ASSERT_TRUE(ParcourirToutesDisponibilitesArticle(GA_Professeur, prof, {}, true, nullptr, [](void*) {
        return DisponibiliteHorsSemainesCalendrier(0) ? 1 : 0;
    }));
}

TEST_F(DisponibilitesTest, AlternationsCarryTheWeeksThatFollowedThem)
{
    InfosBase().SemainesQ1 = Semaines({1, 3, 5});
    InfosBase().SemainesQ2 = Semaines({2, 4, 6});
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1, 3, 5}), 0, 0));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({2}), 1, 1));
    // Place 0 held all of the first alternation and takes its new weeks, 1,2,5. Place 1 held just
    // week 2 out of 2,4,6, which earns it no week here, so its record goes.
    ReporterAlternancesDisponibilites(Toutes, Semaines({1, 2, 5}), Semaines({3, 4, 6}));
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "1,2,5"}}));
}

} // namespace test_disponibilites

namespace test_disponibilites {

TEST_F(DisponibilitesTest, PeriodShiftsRealignTheWeeksOfEachAlternation)
{
    InfosBase().SemainesQ1 = Semaines({1, 3, 5, 7});
    InfosBase().SemainesQ2 = Semaines({2, 4, 6, 8});
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1, 2, 3, 4}), 0, 0));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1, 3}), 1, 1));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({5, 6}), 2, 2));
    // Weeks 5 to 7 follow the weeks before them; a record held only there is left with none.
    RealignerSemainesDisponibilites(0, true, 5, 2);
    // {1,3} holds the odd weeks before week 5, so between 5 and 5 + 2 = 7 it gains 5 and 7, while
    // {1,2,3,4} gains all three.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "1,2,3,4,5,6,7"}, {0, 1, 1, "1,3,5,7"}}));
    // Backwards: weeks 3 and 4 follow the weeks from week 5 on.
    ASSERT_TRUE(SupprimerDisponibilitesArticle(GA_Professeur, prof));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({1, 5, 6}), 0, 0));
    RealignerSemainesDisponibilites(0, false, 5, 2);
    // Weeks 5 and 6 are carried back to 3 and 4. Week 1 lies before 5 - 2 = 3 and stays, and week
    // 2 is not added.
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 0, 0, "1,3,4,5,6"}}));
}

TEST_F(DisponibilitesTest, AChangeOfSchoolYearRebuildsTheResourcesAndKeepsSubstitutionSlots)
{
    InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 52);
    InfosBase().SemainesQ1 = Semaines({1, 3, 5, 7});
    InfosBase().SemainesQ2 = Semaines({2, 4, 6, 8});
    ASSERT_TRUE(Peindre(GD_IndisponibiliteDure, Toutes, 0, 1));
    ASSERT_TRUE(Peindre(GD_RemplacementPriorite1, Toutes, 5, 5));
    ASSERT_TRUE(Peindre(GD_Voeu, Semaines({3}), 8, 8));
    // With false, each record is rebuilt from the alternations it touches: the wish on week 3
    // alone takes the whole first one, and records of all weeks take both, 1 to 8. One week is
    // enough here, unlike in the test of alternations above.
    AjusterDisponibilitesChangementDAnnee(false, InfosBase().SemainesQ1, InfosBase().SemainesQ2, 52, 52);
    EXPECT_EQ(Etat(), (std::vector<Ligne>{{0, 8, 8, "1,3,5,7"}, {2, 0, 1, "1,2,3,4,5,6,7,8"},
                                          {3, 5, 5, "1,2,3,4,5,6,7,8"}}));
}

} // namespace test_disponibilites
