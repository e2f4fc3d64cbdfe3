#include "repartition/PrecisionsRepartition.h"

#include "courses/SeancesCoursComplexe.h"
#include "courses/SelectionCours.h"
#include "model/courses/WinRubri.h"
#include "datafile/Xi.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/Cours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/Repartition.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace test_precisions_repartition {

class PrecisionsRepartitionTest : public vok::test::EcolePlacement {
protected:
    PrecisionsRepartitionTest() { AvecCoursDeLEcole = false; }
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(groupes::CreerGroupe("Grec"));
        groupe2 = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    }
    static uint32_t RelationProf(uint32_t cours, uint32_t prof)
    {
        EXPECT_TRUE(ChercherRelationRessourceDuCours(cours, GProf, prof));
        return RelationCourante();
    }
    // The teacher kept from the resource (a room: given the room).
    static void Preciser(uint32_t cours, uint32_t prof, uint8_t genre, uint32_t ressource)
    {
        ASSERT_TRUE(AjouterPrecision(RelationProf(cours, prof), cours, prof, genre, ressource));
    }
    static uint32_t PrecisionsDe(uint32_t cours, uint8_t genre)
    {
        uint32_t n = 0;
        ParcourirPrecisionsDuCours(cours, [&] {
            n += PrecisionCourante()->GenreRessource == genre;
            return false;
        });
        return n;
    }
    static bool Compatibles(uint32_t cours, bool reparer, bool sansSalles)
    {
        EXPECT_TRUE(ChercherCours(cours));
        return PrecisionsCoursCourantCompatibles(reparer, sansSalles);
    }
    static bool NonServie(uint32_t cours, uint8_t genre, uint32_t ressource, bool tous)
    {
        EXPECT_TRUE(ChercherCours(cours));
        return RessourceNonServie(genre, ressource, tous);
    }
    // The course distributed as the precisions window does: sons made, precisions kept.
    static void Distribuer(uint32_t cours, uint8_t modeGeneration)
    {
        std::unique_ptr<TPrecisionsCoursComplexe> p = PrecisionsDuCours(cours);
        ASSERT_TRUE(p);
        TRepartiteurCoursComplexe repartiteur;
        ASSERT_LT(repartiteur.Repartir(*p, modeGeneration, TRepartiteurCoursComplexe::OptionMatiereDuCours), 2);
        TGenerateurSeancesCoursComplexe generateur;
        ASSERT_TRUE(generateur.Preparer(*p, modeGeneration));
        generateur.Generer();
        ASSERT_EQ(ParenteCoursDe(cours), ParenteCours::Pere);
    }
    // Two teachers and two groups, each teacher kept from the other's group.
    uint32_t CoursDeuxGroupes()
    {
        const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GGroupe, groupe}, {GGroupe, groupe2}});
        Preciser(c, prof1, GGroupe, groupe2);
        Preciser(c, prof2, GGroupe, groupe);
        return c;
    }
    uint32_t groupe2 = 0;
};

TEST_F(PrecisionsRepartitionTest, DeuxGroupesSansPrecisionContredisentUneRepartition)
{
    const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GGroupe, groupe}, {GGroupe, groupe2}});
    EXPECT_FALSE(Compatibles(c, false, true));
    // Each group has two teachers: served, but not by exactly one.
    EXPECT_FALSE(NonServie(c, GGroupe, groupe, false));
    EXPECT_TRUE(NonServie(c, GGroupe, groupe, true));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_FALSE(CoursAvecRessourceNonServie(false));

    Preciser(c, prof1, GGroupe, groupe2);
    Preciser(c, prof2, GGroupe, groupe);
    EXPECT_TRUE(Compatibles(c, false, true));
    EXPECT_FALSE(NonServie(c, GGroupe, groupe, true));
    EXPECT_EQ(CoursCourant(), c) << "the checks leave the course current";

    // Both teachers kept from one group: nobody serves it.
    Preciser(c, prof1, GGroupe, groupe);
    EXPECT_TRUE(NonServie(c, GGroupe, groupe, false));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_TRUE(CoursAvecRessourceNonServie(false));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_TRUE(CrochetsDesEtatsCours().RessourcesNonAttribuees()) << "the course model asks the same";
}

TEST_F(PrecisionsRepartitionTest, UneSalleDonneeADeuxProfesseursMaisTenueUneFoisSeRepare)
{
    const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
    // Without a room precision the room is nobody's; the course model's test leaves rooms aside (the room
    // of a course taught together is the whole course's).
    EXPECT_TRUE(NonServie(c, GSalle, salle1, false));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_TRUE(CoursAvecRessourceNonServie(true));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_FALSE(CoursAvecRessourceNonServie(false));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_FALSE(CrochetsDesEtatsCours().RessourcesNonAttribuees());
    Preciser(c, prof1, GSalle, salle1);
    EXPECT_FALSE(NonServie(c, GSalle, salle1, false));
    Preciser(c, prof2, GSalle, salle1);
    EXPECT_TRUE(NonServie(c, GSalle, salle1, false)) << "two precisions for one room";

    EXPECT_TRUE(Compatibles(c, false, true)) << "rooms left out";
    EXPECT_FALSE(Compatibles(c, false, false));
    EXPECT_EQ(PrecisionsDe(c, GSalle), 2u) << "no repair asked";
    EXPECT_TRUE(Compatibles(c, true, false));
    EXPECT_LT(PrecisionsDe(c, GSalle), 2u);
    EXPECT_TRUE(Compatibles(c, false, false));
}

TEST_F(PrecisionsRepartitionTest, LaReparationRetireLesGroupesDeTousLesProfesseurs)
{
    const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GGroupe, groupe}, {GClasse, classe2}});
    RessourcesParGenreLocales ressources;
    ASSERT_TRUE(ChercherCours(c));
    AjouterRessourcesDuCours(TypeDomaineHebdomadaire::Toutes(), ressources.r);
    EXPECT_FALSE(PrecisionsCompatibles(ressources.r, false));
    // The set keeps what contradicts: the group and the class (which alone would not refuse).
    EXPECT_EQ(ressources.r.Listes[GGroupe].Nombre, 1u);
    EXPECT_EQ(ressources.r.Listes[GClasse].Nombre, 1u);
    EXPECT_EQ(ressources.r.Listes[GProf].Nombre, 0u);

    EXPECT_TRUE(Compatibles(c, true, true));
    EXPECT_EQ(PrecisionsDe(c, GGroupe), 2u);
    EXPECT_EQ(PrecisionsDe(c, GClasse), 2u);
    EXPECT_TRUE(Compatibles(c, false, true));
    // A second repair makes nothing twice.
    EXPECT_TRUE(Compatibles(c, true, true));
    EXPECT_EQ(PrecisionsDe(c, GGroupe), 2u);
}

TEST_F(PrecisionsRepartitionTest, LeNombreDeSeancesSuitLeMode)
{
    struct Cas {
        uint8_t Mode;
        uint32_t Profs, Classes, Parties, Attendues;
    };
    for (const Cas& k : {Cas{1, 2, 1, 0, 2}, Cas{2, 2, 1, 0, 4}, Cas{3, 3, 1, 0, 6}, Cas{4, 2, 0, 0, 8}, Cas{6, 1, 1, 0, 2},
                         Cas{7, 1, 1, 0, 2}, Cas{7, 1, 0, 2, 2}, Cas{7, 1, 2, 1, 3}, Cas{0, 2, 1, 0, 0}, Cas{5, 2, 1, 0, 0}})
        EXPECT_EQ(NombreSeancesAttendues(k.Mode, k.Profs, k.Classes, k.Parties), k.Attendues) << int(k.Mode);

    const uint32_t pere = Cours(4, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}});
    ASSERT_TRUE(ChercherCours(pere));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(ModePrecision::Alterne));
    std::vector<uint32_t> fils;
    for (uint32_t i = 0; i < 4; ++i) {
        fils.push_back(Cours(2, {{GProf, i % 2 ? prof2 : prof1}}));
        Famille(pere, fils.back(), i < 2 ? 0 : 2);
    }
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_FALSE(NombreSeancesIncoherent());
    ASSERT_TRUE(SupprimerCours(fils.back()));
    ASSERT_TRUE(ChercherCours(pere));
    EXPECT_TRUE(NombreSeancesIncoherent());
}

TEST_F(PrecisionsRepartitionTest, UnEssaiSurUneCopieRetrouveLesSeancesEtNeLaissePasDeTrace)
{
    const uint32_t c = CoursDeuxGroupes();
    ASSERT_TRUE(ChercherCours(c));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(ModePrecision::Simple));
    Distribuer(c, ModeGeneration::Simple);
    const uint32_t cours = NombreCours(), precisions = NombrePrecisions();
    const uint32_t groupesAvant = uint32_t(TCreationsRepartition::Releve().Groupes.size());

    ASSERT_TRUE(ChercherCours(c));
    EXPECT_TRUE(VerifierPrecisionsSeances());
    EXPECT_EQ(NombreCours(), cours) << "the copy and its lessons are gone";
    EXPECT_EQ(NombrePrecisions(), precisions);
    EXPECT_EQ(TCreationsRepartition::Releve().Groupes.size(), groupesAvant);
    EXPECT_EQ(CoursCourant(), c);
    // Asked from a lesson, the trial is its father's.
    const std::vector<uint32_t> fils = ListerCoursFils(c);
    ASSERT_EQ(fils.size(), 2u);
    ASSERT_TRUE(ChercherCours(fils[0]));
    EXPECT_TRUE(SeancesSuiventPrecisions());

    // A lesson moved by hand is no longer what the distribution makes.
    TCours* t = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(t, fils[1]));
    t->Duree = 1;
    ASSERT_TRUE(XiModifier(t));
    ASSERT_TRUE(ChercherCours(c));
    EXPECT_FALSE(VerifierPrecisionsSeances());
    EXPECT_EQ(NombreCours(), cours);
}

TEST_F(PrecisionsRepartitionTest, LEtatDePersonnalisationSaufSiForce)
{
    vok::test::GardeValeur<bool> hors(SeancesHorsPrecisions(), false);
    const uint32_t c = CoursDeuxGroupes();
    ASSERT_TRUE(ChercherCours(c));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(ModePrecision::Simple));
    Distribuer(c, ModeGeneration::Simple);
    FixerMarquesRepartition(true);
    // No edit since the last check: nothing is worked out again.
    SeancesHorsPrecisions() = true;
    ActualiserEtatPersonnalisation(c);
    EXPECT_TRUE(SeancesHorsPrecisions());

    MarqueRepartitionIntacte(MarqueRepartition::Seances) = false;
    ActualiserEtatPersonnalisation(c);
    EXPECT_FALSE(SeancesHorsPrecisions()) << "the lessons follow the precisions";

    // A lesson deleted by hand: the count no longer fits the mode.
    const std::vector<uint32_t> fils = ListerCoursFils(c);
    ASSERT_TRUE(SupprimerCours(fils.back()));
    // The editor's road: the course context holds the lesson, the father is worked out.
    RestaurerSelectionCours({fils.front()}, &ContexteCoursCourant());
    ASSERT_TRUE(CrochetsDesSeancesCoursComplexe().ReevaluerSeancesVolatiles);
    CrochetsDesSeancesCoursComplexe().ReevaluerSeancesVolatiles();
    RestaurerSelectionCours({}, &ContexteCoursCourant());
    EXPECT_TRUE(SeancesHorsPrecisions());

    // Forced: never worked out again.
    ASSERT_TRUE(ChercherCours(c));
    ASSERT_TRUE(FixerPersonnaliseForceCoursCourant(true));
    SeancesHorsPrecisions() = false;
    ActualiserEtatPersonnalisation(c);
    EXPECT_FALSE(SeancesHorsPrecisions());
    FixerMarquesRepartition(true);
}

// A lesson's group changed in the editor: the teacher's precision on the father follows it.
TEST_F(PrecisionsRepartitionTest, LesPrecisionsSuiventLesGroupesDesSeances)
{
    const uint32_t c = CoursDeuxGroupes();
    const uint32_t seance1 = Cours(2, {{GProf, prof1}, {GGroupe, groupe}});
    const uint32_t seance2 = Cours(2, {{GProf, prof2}, {GGroupe, groupe2}});
    Famille(c, seance1, 0);
    Famille(c, seance2, 0);
    auto exclu = [&](uint32_t g) { return ChercherPrecision(RelationProf(c, prof1), GGroupe, g); };
    ASSERT_TRUE(exclu(groupe2));

    // Given the other group: the teacher is no longer kept from it.
    ASSERT_TRUE(AjouterRessourceAuCours(seance1, groupe2, GGroupe, S::Toutes()));
    ASSERT_TRUE(ChercherCours(seance1));
    ReconstruirePrecisionsApresSeance(true, groupe2, GGroupe, prof1);
    EXPECT_FALSE(exclu(groupe2));
    EXPECT_EQ(CoursCourant(), seance1);

    // Taken away again: no lesson of his holds it any more, so he is kept from it.
    ASSERT_TRUE(ChercherRelationRessourceDuCours(seance1, GGroupe, groupe2));
    ASSERT_TRUE(SupprimerRelationCoursRessource(RelationCourante()));
    ASSERT_TRUE(ChercherCours(seance1));
    ReconstruirePrecisionsApresSeance(false, groupe2, GGroupe, prof1);
    EXPECT_TRUE(exclu(groupe2));
    // His own group, still in his lesson, is left alone.
    ASSERT_TRUE(ChercherCours(seance1));
    ReconstruirePrecisionsApresSeance(false, groupe, GGroupe, prof1);
    EXPECT_FALSE(exclu(groupe));
}

// A group of the lessons replaced or removed in the editor: a trial preview of a copy, one teacher at a time,
// tells which of the father's precisions on it the lessons no longer need (dropped) or now need (made); without
// a fitting trial they stay. The editor's removal road ends the same way.
// A precision withdraws the group from that teacher: each teacher's lesson holds the other group.
TEST_F(PrecisionsRepartitionTest, UnePrecisionRetireLeGroupeAuProfesseur)
{
    const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GGroupe, groupe}, {GGroupe, groupe2}});
    // Made as the teachers' precisions window makes them.
    const auto& creer = CrochetsDesRelationsCoursRessource().CreerPrecision;
    ASSERT_TRUE(creer);
    ASSERT_TRUE(creer(RelationProf(c, prof1), c, prof1, GGroupe, groupe2));
    ASSERT_TRUE(creer(RelationProf(c, prof2), c, prof2, GGroupe, groupe));
    ASSERT_TRUE(ChercherCours(c));
    ASSERT_TRUE(FixerModeRepartitionCoursCourant(ModePrecision::Simple));
    const std::vector<uint32_t> liste{c};
    ExecuterRepartition(OperationRepartition::AvecParties, true, false, &liste);
    ASSERT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    const std::vector<uint32_t> fils = ListerCoursFils(c);
    ASSERT_EQ(fils.size(), 2u);
    for (const auto& [prof, sien, retire] : {std::tuple{prof1, groupe, groupe2}, std::tuple{prof2, groupe2, groupe}}) {
        SCOPED_TRACE(prof);
        uint32_t seance = 0;
        for (uint32_t f : fils)
            if (ChercherRelationRessourceDuCours(f, GProf, prof))
                seance = f;
        ASSERT_NE(seance, 0u);
        EXPECT_TRUE(ChercherRelationRessourceDuCours(seance, GGroupe, sien));
        EXPECT_FALSE(ChercherRelationRessourceDuCours(seance, GGroupe, retire));
    }
}

TEST_F(PrecisionsRepartitionTest, LesPrecisionsSAjustentApresUnRemplacement)
{
    // The state worked out at the end sets the precisions window's flag.
    vok::test::GardeValeur<bool> hors(SeancesHorsPrecisions(), false);
    using Precisions = std::vector<std::pair<int, int>>; // (teacher 1/2, group 1/2)
    struct Cas {
        const char* nom;
        bool remplacee;
        // Group 2 taken out of the first lesson by the editor, the teacher keeping it in a second lesson (so
        // that the lesson's own rebuild of his precisions leaves them).
        bool parLEditeur;
        std::vector<int> seance1, seance2;
        Precisions avant, apres;
    };
    const Cas cas[] = {
        {"replaced, still needed by the lessons", true, false, {1}, {2}, {{1, 2}, {2, 1}}, {{1, 2}, {2, 1}}},
        {"replaced, no lesson needs it", true, false, {1}, {}, {{1, 2}, {2, 1}}, {{2, 1}}},
        {"removed, now needed", false, false, {1}, {2}, {{2, 1}}, {{1, 2}, {2, 1}}},
        {"removed, no trial fits", false, false, {2}, {}, {{2, 1}}, {{2, 1}}},
        {"removed by the editor, the teacher keeping it", false, true, {1, 2}, {2}, {{2, 1}}, {{2, 1}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        const uint32_t g[] = {0, groupe, groupe2}, p[] = {0, prof1, prof2};
        const uint32_t c = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GGroupe, groupe}, {GGroupe, groupe2}});
        for (const auto& [pr, gr] : k.avant)
            Preciser(c, p[pr], GGroupe, g[gr]);
        ASSERT_TRUE(ChercherCours(c));
        ASSERT_TRUE(FixerModeRepartitionCoursCourant(ModePrecision::Simple));
        const auto seance = [&](uint32_t prof, const std::vector<int>& groupes) {
            const uint32_t s = Cours(2, {{GProf, prof}});
            for (int i : groupes)
                EXPECT_TRUE(AjouterRessourceAuCours(s, g[i], GGroupe, S::Toutes()));
            Famille(c, s, 0);
            return s;
        };
        const uint32_t s1 = seance(prof1, k.seance1);
        seance(prof2, k.seance2);
        if (k.parLEditeur)
            seance(prof1, {2});
        const uint32_t cours = NombreCours();
        ASSERT_TRUE(ChercherCours(s1));
        if (k.parLEditeur) {
            SupprimerLaRessourceNumeroDuGenreDuCoursCourant(GGroupe, groupe2);
        } else {
            ASSERT_TRUE(CrochetsDesSeancesCoursComplexe().AjusterPrecisionsApresRemplacement);
            CrochetsDesSeancesCoursComplexe().AjusterPrecisionsApresRemplacement(GGroupe, groupe2, k.remplacee);
        }
        Precisions apres;
        for (int pr : {1, 2})
            for (int gr : {1, 2})
                if (ChercherPrecision(RelationProf(c, p[pr]), GGroupe, g[gr]))
                    apres.emplace_back(pr, gr);
        EXPECT_EQ(apres, k.apres);
        EXPECT_EQ(NombreCours(), cours) << "the working copies are gone";
        EXPECT_EQ(CoursCourant(), s1);
        EXPECT_EQ(ParenteCoursDe(c), ParenteCours::Pere);
    }
    FixerMarquesRepartition(true);
}

} // namespace test_precisions_repartition
