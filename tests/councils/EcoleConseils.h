#pragma once

// A small school for the councils' tests: the school year from Monday 2 September 2024, Monday to Friday open,
// 8 sequences of 2 places a day, today Thursday 14 November 2024 at 10:00 on the councils' clock; teachers,
// classes, rooms, ordinary courses and council sessions made as a test asks.

#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/Fusion.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/CalendrierDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vok::test {

// A merge's transfer from one base to another with the default options, which it frees at its end.
struct TransfertDeTest {
    TDonneesFusion donnees;
    TypeTransfertBases transfert;
    TransfertDeTest(int32_t source, int32_t destination)
    {
        InitialiserOptionsFusion(donnees.Options);
        transfert.Source = source;
        transfert.Destination = destination;
        transfert.Donnees = &donnees;
    }
    ~TransfertDeTest() { LibererOptionsFusion(donnees.Options); }
    TransfertDeTest(const TransfertDeTest&) = delete;
    TransfertDeTest& operator=(const TransfertDeTest&) = delete;
};

class EcoleConseils : public TablesDeTest {
protected:
    // The cascades a test registers on the council tables are put back at its end.
    explicit EcoleConseils(int32_t slot)
        : TablesDeTest(slot, {&TableSessionConseil, &TableConseilDeClasse, &TableCours, &TableClasse})
    {
    }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 8;
        infos.NombrePlacesParHeure = 2;
        infos.DureeHeure = 1.0 / 24;
        CalculerDimensionsGrille(infos);
        PreparerAnneeScolaire2024();
        Installer(CrochetsDesSessionsConseil().Maintenant, [] { return EncodeDate(2024, 11, 14) + 10.0 / 24; });
    }

    static double Date(int a, int m, int j) { return EncodeDate(a, m, j); }
    static uint32_t Courant(void* h) { return XiNumeroCourant(h); }

    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, "")) << nom;
        return Courant(cadre::Handle(TableProfesseur));
    }
    static uint32_t Classe(const std::string& nom, uint32_t principal = 0, uint32_t principal2 = 0)
    {
        EXPECT_TRUE(CreerClasse(nom)) << nom;
        auto* c = cadre::Article<TClasse>(TableClasse);
        c->ProfPrincipal = principal;
        c->ProfPrincipal2 = principal2;
        EXPECT_TRUE(XiModifier(c));
        return Courant(c);
    }
    static uint32_t Salle(const std::string& nom)
    {
        EXPECT_TRUE(CreerSalle(nom)) << nom;
        return Courant(cadre::Handle(TableSalle));
    }
    // An ordinary course of these resources, every week, at a place of the week (none: not placed).
    static uint32_t Cours(const std::vector<std::pair<uint8_t, uint32_t>>& ressources, uint32_t place = 0xFFFFFFFF,
                          uint32_t duree = 2)
    {
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation));
        TCours& cours = *TableCoursCourante();
        const uint32_t n = Courant(&cours);
        cours.CoursPere = n;
        cours.Duree = duree;
        cours.DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        if (place != 0xFFFFFFFF) {
            cours.Place = place;
            cours.Etat = EtatCours::Pose;
            cours.DomaineCours = TypeDomaineHebdomadaire::Toutes();
        }
        EXPECT_TRUE(XiModifier(&cours));
        for (const auto& [genre, ressource] : ressources)
            EXPECT_TRUE(AjouterRessourceAuCours(n, ressource, genre, TypeDomaineHebdomadaire::Toutes()));
        return n;
    }
    // A session of n open days from its first date, of `dureeParJour` places a day, councils of `dureeParDefaut`.
    static uint32_t Session(const std::string& nom, double debut, double fin, int32_t dureeParJour = 8,
                            int32_t dureeParDefaut = 2)
    {
        EXPECT_TRUE(CreerSessionConseil(nom, 16, 2, debut, fin, dureeParJour, 0, 0)) << nom;
        TSessionConseil& s = *SessionsConseil::Courant();
        const int32_t jours = NombreDeJoursOuvresEntre(JoursOuvresDeBase(-1), debut, fin);
        s.JoursDansSession = jours;
        s.PlacesDansSession = jours * dureeParJour;
        s.DureeParDefaut = dureeParDefaut;
        EXPECT_TRUE(XiModifier(&s));
        return Courant(&s);
    }
    // A session whose day holds the timetable places 4 to 11 of a day, at the timetable's scale.
    static uint32_t Fenetre(const std::string& nom, double debut, double fin)
    {
        const uint32_t s = Session(nom, debut, fin, 8);
        EXPECT_TRUE(LireSessionConseil(s));
        SessionsConseil::Courant()->PlaceRelativeAVok = 4;
        SessionsConseil::Courant()->PlacesParSequence = 2;
        EXPECT_TRUE(XiModifier(SessionsConseil::Courant()));
        return s;
    }
    static void President(uint32_t conseil, uint32_t president)
    {
        ASSERT_TRUE(ChercherCours(CoursDeConseil(conseil)));
        ASSERT_TRUE(FixerPresidentConseilCoursCourant(president));
    }
    // A council of the session for the class, with these teachers (mandatory or not).
    static uint32_t Conseil(uint32_t session, uint32_t classe, const std::vector<std::pair<uint32_t, bool>>& profs = {})
    {
        EXPECT_TRUE(LireSessionConseil(session));
        uint32_t cours = 0;
        EXPECT_TRUE(CreerCoursConseil(cours));
        EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes()));
        for (const auto& [prof, obligatoire] : profs) {
            EXPECT_TRUE(AjouterRessourceAuCours(cours, prof, GenreRessource::Professeur, TypeDomaineHebdomadaire::Toutes()));
            if ((RelationCoursRessourceCourante()->RessourceObligatoire != 0) != obligatoire)
                EXPECT_TRUE(ModifierRessourceObligatoireRelationCourante(obligatoire));
        }
        EXPECT_TRUE(CreerConseil(session, cours));
        return Courant(ConseilsDeClasse::Courant());
    }
    // The council's course placed at a place of its session, in a state.
    static void Placer(uint32_t conseil, uint32_t place, uint8_t etat = EtatCours::Pose)
    {
        ASSERT_TRUE(ChercherCours(CoursDeConseil(conseil)));
        TCours& c = *TableCoursCourante();
        c.Place = place;
        c.Etat = etat;
        ASSERT_TRUE(XiModifier(&c));
    }
    static TCours CoursDe(uint32_t conseil)
    {
        return cadre::SurArticle(TableCours, CoursDeConseil(conseil), TCours{},
                                 [](void* a) { return *static_cast<const TCours*>(a); });
    }
    static bool Obligatoire(uint32_t conseil, uint32_t prof)
    {
        return ChercherRelationCoursRessource(GenreRessource::Professeur, prof, CoursDeConseil(conseil)) &&
               RelationCoursRessourceCourante()->RessourceObligatoire != 0;
    }
};

} // namespace vok::test
