#pragma once

// A small school for the placement's tests, built in code under the hooks of the start-up: a grid of
// 5 days of 8 places (4 hours of 2 places), two teachers, two classes (the first with a partition of two
// parts), a group, three rooms (a room group holding a room, and a room of 2 occurrences), a dozen
// courses (among them a complex course of two sons, one of weeks A at offsets 0-1 and one of weeks B at
// offsets 1-2, and a fortnight course; left out on demand), availability rows and one holiday. Weeks A are
// the odd weeks.
// Later tests grow it.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Domaines.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <string>

namespace vok::test {

class EcolePlacement : public TablesDeTest {
protected:
    static constexpr int32_t Slot = 37;
    static constexpr uint8_t GProf = 0, GGroupe = 1, GClasse = 2, GPartie = 3, GSalle = 4;
    using S = TypeDomaineHebdomadaire;

    EcolePlacement() : TablesDeTest(Slot, {}) {}
    // The school in another slot: 0 for the tests of what only the main base does (the displays' refresh).
    explicit EcolePlacement(int32_t slot) : TablesDeTest(slot, {}) {}

    static S SemainesA() { return InfosBase().SemainesQ1; }
    static S SemainesB() { return InfosBase().SemainesQ2; }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 4;
        infos.NombrePlacesParHeure = 2;
        CalculerDimensionsGrille(infos);
        infos.SemainesAnnee = S::Toutes();
        infos.SemainesQ1 = S::Vide();
        infos.SemainesQ2 = S::Vide();
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        infos.SemainesFeriees = S::Vide();
        // A year of 52 weeks from Monday 3 September 2029.
        infos.DateDebutAnnee = 47364;
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        CalculerSemainesAnneeScolaire();
        DimensionsGrille(infos, dimensions);

        prof1 = Professeur("MARTIN");
        prof2 = Professeur("DURAND");
        classe1 = Classe("6A");
        classe2 = Classe("6B");
        ASSERT_TRUE(CreerPartition("Dédoublement", classe1, GenreGeneration::PourDedoublement));
        partition = XiNumeroCourant(cadre::Handle(TablePartition));
        ASSERT_TRUE(CreerPartieDeClasse("6A1", classe1, partition, false));
        partie1 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        ASSERT_TRUE(CreerPartieDeClasse("6A2", classe1, partition, false));
        partie2 = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
        ASSERT_TRUE(groupes::CreerGroupe("Latin"));
        groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        salleGroupe = Salle("Sciences");
        salle1 = Salle("S101");
        salle2 = Salle("Gymnase", 2);
        ASSERT_TRUE(CreerRelationSalles(salleGroupe, salle1, 1));

        if (AvecCoursDeLEcole)
            CoursDeLEcole();

        // Availabilities: the first teacher never at the first two places of Monday, the first class
        // wishing the first two places of Tuesday; a holiday on Wednesday of week 10.
        ASSERT_TRUE(CreerDisponibilite(0, prof1, 2, S::Toutes(), 1, 0));
        ASSERT_TRUE(CreerDisponibilite(1, classe1, 0, S::Toutes(), 9, 8));
        ASSERT_TRUE(CreerJourFerie(infos.DateDebutAnnee + 7 * 9 + 2, infos.DateDebutAnnee + 7 * 9 + 2));
    }

    // The dozen courses of the school.
    void CoursDeLEcole()
    {
        // Simple courses, placed and not.
        c1 = Cours(2, {{GProf, prof1}, {GClasse, classe1}, {GSalle, salle1}});
        Placer(c1, 2, S::Toutes());
        c2 = Cours(1, {{GProf, prof1}, {GClasse, classe2}});
        Placer(c2, 9, S::Toutes());
        c3 = Cours(2, {{GProf, prof2}, {GClasse, classe1}, {GGroupe, groupe}});
        c4 = Cours(2, {{GProf, prof2}, {GPartie, partie1}, {GSalle, salleGroupe}});
        Placer(c4, 17, S::Toutes());
        quinzaine = Cours(2, {{GProf, prof1}, {GClasse, classe2}, {GSalle, salle2}}, PeriodeCours::SemaineQ);
        coursA = Cours(2, {{GProf, prof2}, {GClasse, classe2}}, PeriodeCours::SemaineA);
        Placer(coursA, 24, SemainesA());
        coursB = Cours(2, {{GProf, prof2}, {GClasse, classe2}}, PeriodeCours::SemaineB);
        Placer(coursB, 24, SemainesB());
        c9 = Cours(1, {{GProf, prof1}, {GClasse, classe1}});
        Placer(c9, 30, S::Toutes());
        c10 = Cours(2, {{GGroupe, groupe}, {GSalle, salle2}});
        c11 = Cours(1, {{GProf, prof2}});
        Placer(c11, 35, S::Toutes());

        // The complex course: a father of 3 places and its two sons; the father holds the class and
        // the teachers of its sons, as a complex course does.
        pere = Cours(3, {{GClasse, classe1}, {GProf, prof1}, {GProf, prof2}});
        fils1 = Cours(2, {{GProf, prof1}, {GPartie, partie1}}, PeriodeCours::SemaineA);
        fils2 = Cours(2, {{GProf, prof2}, {GPartie, partie2}}, PeriodeCours::SemaineB);
        Famille(pere, fils1, 0);
        Famille(pere, fils2, 1);
    }

    // Every course in the period and extracted, as an open main base evaluates them.
    static void ToutDansLaPeriode()
    {
        TCours* c = TableCoursCourante();
        for (uint32_t cours = 1; cours <= NombreCours(); ++cours) {
            ASSERT_TRUE(XiLireArticle(c, cours));
            c->DansDomaine = 1;
            c->EstExtrait = 1;
            ASSERT_TRUE(XiModifier(c));
        }
    }

    struct RessourceCours {
        uint8_t Genre;
        uint32_t Ressource;
    };
    static uint32_t Cours(uint32_t duree, std::initializer_list<RessourceCours> ressources,
                          uint8_t periode = PeriodeCours::SemaineAB)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = periode == PeriodeCours::SemaineA   ? SemainesA()
                              : periode == PeriodeCours::SemaineB ? SemainesB()
                                                                  : S::Toutes();
        t->Periode = periode;
        t->ChoixSemaine = 3; // either week, as the course editors create a course
        t->Duree = duree;
        t->Place = NONPLACE();
        t->Etat = EtatCours::NonPlace;
        EXPECT_TRUE(XiModifier(t));
        const uint32_t cours = CoursCourant();
        for (const RessourceCours& r : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(cours, r.Ressource, r.Genre, t->DomainePotentiel));
        return cours;
    }
    static void Placer(uint32_t cours, uint32_t place, const S& semaines)
    {
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->Etat = EtatCours::Pose;
        t->Place = place;
        t->DomaineCours = semaines;
        ASSERT_TRUE(XiModifier(t));
    }
    static void Famille(uint32_t pere, uint32_t fils, uint32_t decalage)
    {
        ASSERT_TRUE(AjouterRelationCours(pere, fils));
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, pere));
        c->Parente = ParenteCours::Pere;
        ASSERT_TRUE(XiModifier(c));
        ASSERT_TRUE(XiLireArticle(c, fils));
        c->Parente = ParenteCours::Fils;
        c->CoursPere = pere;
        c->Place = decalage;
        ASSERT_TRUE(XiModifier(c));
    }
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Salle(const std::string& nom, uint32_t occurrences = 1)
    {
        EXPECT_TRUE(CreerSalle(nom));
        auto* s = cadre::Article<TSalle>(TableSalle);
        s->NombreDOccurences = occurrences;
        EXPECT_TRUE(XiModifier(s));
        return XiNumeroCourant(s);
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }

    // A test that builds courses of its own turns it off before SetUp: the resources alone then.
    bool AvecCoursDeLEcole = true;
    TDimensionsGrille dimensions;
    // Built in code, not opened: the calendar has worked out no representative weeks, so that the
    // evaluation recomputes for every week asked, whatever an earlier test opened.
    GardeValeur<S> semainesEvaluation{SemainesEvaluation(), S::Vide()};
    uint32_t prof1 = 0, prof2 = 0, classe1 = 0, classe2 = 0, partition = 0, partie1 = 0, partie2 = 0, groupe = 0;
    uint32_t salleGroupe = 0, salle1 = 0, salle2 = 0;
    uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, quinzaine = 0, coursA = 0, coursB = 0, c9 = 0, c10 = 0, c11 = 0;
    uint32_t pere = 0, fils1 = 0, fils2 = 0;
};

} // namespace vok::test
