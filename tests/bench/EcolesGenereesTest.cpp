#include "ecoles/EcolesGenerees.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "model/courses/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/JeuxContraintesCours.h"
#include "placement/PlacementAutomatique.h"
#include "placement/TypesContraintes.h"
#include "placement/ValeursPlaces.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using ecoles::TEcoleGeneree;

class EcolesGenerees : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    EcolesGenerees() : TablesDeTest(Slot, {}) {}

    static void ViderLaBase()
    {
        InitialiserInfosBase(Slot);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
    }

    // Every record of the school's tables, byte for byte, in record order.
    static std::vector<std::string> Tables()
    {
        const cadre::Table* tables[] = {&TableMatiere,    &TableProfesseur,       &TableSalle,
                                        &TableRelationSalles, &TableClasse,         &TablePartition,
                                        &TablePartieDeClasse, &groupes::TableGroupe, &TableRelationGroupeComposante,
                                        &TableCours,      &TableRelationCoursRessource, &TableRelationCours,
                                        &TableDisponibilite};
        std::vector<std::string> images;
        for (const cadre::Table* t : tables) {
            void* h = cadre::Handle(*t);
            const uint32_t taille = XiLireLayout(h).TailleArticle;
            std::string image;
            for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
                image.append(static_cast<const char*>(h), taille);
            images.push_back(std::move(image));
        }
        return images;
    }
};

TEST_F(EcolesGenerees, TheSameSeedGivesTheSameSchoolAndAnotherSeedAnother)
{
    const TEcoleGeneree premiere = ecoles::GenererEcole(ecoles::College(), 7);
    const std::vector<std::string> tables = Tables();
    ViderLaBase();
    const TEcoleGeneree seconde = ecoles::GenererEcole(ecoles::College(), 7);
    ASSERT_EQ(seconde.Cours.size(), premiere.Cours.size());
    EXPECT_EQ(Tables(), tables);
    for (size_t i = 0; i < premiere.Cours.size(); ++i) {
        EXPECT_EQ(seconde.Cours[i].Place, premiere.Cours[i].Place);
        EXPECT_EQ(seconde.Cours[i].Semaine, premiere.Cours[i].Semaine);
    }
    ViderLaBase();
    ecoles::GenererEcole(ecoles::College(), 8);
    EXPECT_NE(Tables(), tables);
}

// Each school near its size, with every feature of a real one, and its hidden timetable admitted by
// the normal constraint set: every course, evaluated with all the others at their hidden places, may
// stand at its own over its weeks.
TEST_F(EcolesGenerees, EachSchoolHasItsSizeAndItsHiddenTimetableBreaksNoHardConstraint)
{
    struct Cas {
        ecoles::TParametresEcole parametres;
        uint32_t minimum, maximum;
    };
    const Cas cas[] = {{ecoles::College(), 430, 570}, {ecoles::LyceeMoyen(), 870, 1130}, {ecoles::LyceeGrand(), 1750, 2250}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.parametres.Nom);
        ViderLaBase();
        const TEcoleGeneree ecole = ecoles::GenererEcole(c.parametres, 2026);
        EXPECT_GE(ecole.Cours.size(), c.minimum);
        EXPECT_LE(ecole.Cours.size(), c.maximum);
        EXPECT_GT(ecole.CoursQuinzaine, 0u);
        EXPECT_GT(ecole.CoursDedoubles, 0u);
        EXPECT_GT(ecole.CoursOptions, 0u);
        EXPECT_GT(ecole.CoursComplexes, 0u);
        EXPECT_GT(ecole.Indisponibilites, 0u);
        EXPECT_GT(ecole.CouplesMatieres, ecole.Classes.size());
        // Teachers of 18-hour services at most, and enough of them for the hours taught.
        EXPECT_GT(ecole.Professeurs.size(), ecole.Cours.size() / 14);

        ecoles::PoserEmploiDuTempsCache(ecole);
        std::unique_ptr<TJeuDeContraintesCours> jeu;
        ConstruireJeuDeContraintesCours(jeu, ecole.Dimensions, false);
        TValeursPlaces valeurs(ecole.Dimensions);
        uint32_t refuses = 0;
        for (const ecoles::TCoursCache& k : ecole.Cours) {
            if (k.Fils)
                continue;
            ASSERT_TRUE(ChercherCours(k.Cours));
            const TypeDomaineHebdomadaire semaines = TableCoursCourante()->DomaineCours;
            jeu->CalculerValeurs(semaines, ModeEvaluation::Simple, nullptr, valeurs, {}, false);
            if (!valeurs.SemainesPossibles(MotSemaines(semaines), k.Place) && ++refuses <= 5)
                ADD_FAILURE() << "cours " << k.Cours << " refusé à sa place " << k.Place;
        }
        EXPECT_EQ(refuses, 0u);
    }
}

// The automatic run places the whole collège and ends: a course is never offered the place of another
// course of the same students (a class and its halves, a complex course and the courses of its teachers),
// which the placement would take off, the two courses then taking each other's place without end.
TEST_F(EcolesGenerees, TheAutomaticRunPlacesTheWholeCollegeAndEnds)
{
    const TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::College(), 2026);
    struct Jeux {
        ~Jeux()
        {
            ValeursPlacesCourantes().reset();
            JeuDeContraintesNormal().reset();
        }
    } jeux;
    ConstruireJeuDeContraintesCours(JeuDeContraintesNormal(), ecole.Dimensions, false);
    ValeursPlacesCourantes() = std::make_unique<TValeursPlaces>(ecole.Dimensions);
    ecoles::RetirerTousLesCours(ecole);
    const TBilanPlacement bilan = LancerPlacementAutomatique();
    EXPECT_GT(bilan.Extraits, 400u);
    EXPECT_EQ(bilan.Places, bilan.Extraits);
    EXPECT_EQ(bilan.NonPlaces, 0u);
}

} // namespace
