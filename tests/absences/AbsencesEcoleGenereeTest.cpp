// The generated collège of the benches, placed at its hidden timetable, given fifty teacher absences and
// every absence applied again as a mass placement does: every reference still names a record, before and
// after the base is saved and opened again.

#include "ecoles/EcolesGenerees.h"

#include "absences/CoursNonAssures.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/ListeAbsencesPeriode.h"
#include "absences/WinAbsen.h"
#include "absences/StatistiquesAbsences.h"
#include "absences/StatistiquesDEP.h"
#include "absences/WinAbsence.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReferencesPendantes.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace test_absences_ecole_generee {

class AbsencesEcoleGeneree : public vok::test::TablesDeTest {
protected:
    AbsencesEcoleGeneree() : TablesDeTest(37, {}) {}
};

TEST_F(AbsencesEcoleGeneree, FiftyAbsencesAppliedAgainKeepEveryReferenceThroughSaveAndReopen)
{
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::College(), 2026);
    ecoles::PoserEmploiDuTempsCache(ecole);
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    // Fifty absences of a few places to two days, spread over teachers, weeks and days.
    for (uint32_t i = 0; i < 50; ++i) {
        const uint32_t professeur = ecole.Professeurs[(i * 7) % ecole.Professeurs.size()];
        const uint32_t semaine = 1 + (i * 5) % 40, jour = i % 5;
        const uint32_t debut = ((semaine - 1) * 7 + jour) * parJour + (i % 3) * 3;
        const uint32_t fin = debut + (i % 4 == 0 ? parJour + 4 : 5);
        ASSERT_TRUE(AjouterAbsenceEtAppliquer(debut, fin, MotifAbsenceDIdent(1), professeur, 0)) << i;
    }
    EXPECT_GT(NombreAnnulationsCours(), 0u);
    EXPECT_GT(NombreRelationsCoursSubstitut(), 0u);
    const uint32_t annulations = NombreAnnulationsCours(), liens = NombreRelationsCoursSubstitut();
    const uint32_t cours = NombreCours();

    // Applied again after a mass placement: nothing changes.
    AppliquerToutesLesAbsences();
    EXPECT_EQ(NombreAnnulationsCours(), annulations);
    EXPECT_EQ(NombreRelationsCoursSubstitut(), liens);
    EXPECT_EQ(NombreCours(), cours);
    EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
    EXPECT_EQ(EmploiDuTempsParSemaine().NiveauSuspension(), 0);

    vok::test::DossierTemporaire dossier;
    const std::string fichier = dossier.Fichier("ecole.vok");
    std::vector<std::pair<std::string, uint32_t>> comptes;
    BaseCourante()->CompterArticles(comptes);
    ASSERT_TRUE(EnregistrerCopieSous(fichier, false));
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(fichier)) << TexteRefusBase(BaseCourante()->Refus, fichier);
    std::vector<std::pair<std::string, uint32_t>> relus;
    BaseCourante()->CompterArticles(relus);
    EXPECT_EQ(relus, comptes);
    EXPECT_EQ(vok::test::ReferencesPendantes(), std::vector<std::string>{});
}

// The DEP year and the statistics of the year of the generated school, every teacher absent a day in
// most weeks and a few for weeks on end: within the wait window's patience.
TEST_F(AbsencesEcoleGeneree, TheDepYearAndTheYearsStatisticsOfAHundredTeachersComeQuickly)
{
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::LyceeMoyen(), 2026);
    ecoles::PoserEmploiDuTempsCache(ecole);
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    ASSERT_GE(ecole.Professeurs.size(), 95u); // about a hundred
    ASSERT_TRUE(XiLireArticle(cadre::Article<TMotifAbsence>(TableMotifAbsence), 1u));
    ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(1));
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    for (size_t i = 0; i < ecole.Professeurs.size(); ++i)
        for (uint32_t semaine = 1 + uint32_t(i % 3); semaine <= 36; semaine += 3) {
            const uint32_t debut = ((semaine - 1) * 7 + uint32_t(i % 5)) * parJour;
            const uint32_t fin = debut + (i % 10 == 0 ? 3 * 7 * parJour : parJour - 1);
            ASSERT_TRUE(AjouterAbsence(debut, fin, MotifAbsenceDIdent(1), ecole.Professeurs[i], 0));
            if (i % 10 == 0)
                break;
        }
    const auto debut = std::chrono::steady_clock::now();
    TInfosAnneeDEP annee(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    annee.Remplir();
    const auto dep = std::chrono::steady_clock::now();
    TStatistiquesAbsences statistiques;
    statistiques.Calculer(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    const auto fin = std::chrono::steady_clock::now();
    const double secondesDEP = std::chrono::duration<double>(dep - debut).count();
    const double secondesStatistiques = std::chrono::duration<double>(fin - dep).count();
    std::printf("DEP year: %.2f s; year statistics: %.2f s\n", secondesDEP, secondesStatistiques);
    EXPECT_GT(annee.TotalJoursAbsence(1), 0);
    EXPECT_GT(statistiques.Totaux().NonAssure, 0u);
    // The checked build runs unoptimised under the sanitizers: a generous bound still catches a walk of
    // every absence for every half-day.
    EXPECT_LT(secondesDEP, 5.0);
    EXPECT_LT(secondesStatistiques, 5.0);
}

TEST_F(AbsencesEcoleGeneree, TheSubstitutionSummaryOfEveryTeacherOfTheLargeLyceeComesQuickly)
{
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::LyceeGrand(), 2026);
    ecoles::PoserEmploiDuTempsCache(ecole);
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    // Three hundred substitutions: a placed course of each of the first teachers cancelled in one week and
    // given, there, to the next teacher.
    std::vector<std::pair<uint32_t, uint32_t>> places; // course, place
    for (uint32_t c = 1; c <= NombreCours() && places.size() < 300; ++c) {
        const TCours* t = TableCoursCourante();
        if (XiLireArticle(TableCoursCourante(), c) && t->StatutCours == StatutCours::Enseignement &&
            t->Parente == 0 && t->Etat == EtatCours::Pose && t->Duree > 0)
            places.emplace_back(c, uint32_t(t->Place));
    }
    ASSERT_GE(places.size(), 300u);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto [normal, place] = places[i];
        TypeDomaineHebdomadaire semaine;
        semaine.Inclure(int32_t(1 + i % 30));
        ASSERT_TRUE(AjouterAnnulation(normal, 1, semaine));
        TCours c{};
        InitialiserCours(c);
        ASSERT_TRUE(CreerCours(StatutCours::Remplacement, MatiereSansNom(), c.Ponderation));
        TCours* t = TableCoursCourante();
        const uint32_t substitut = CoursCourant();
        t->Duree = 1;
        t->Place = place;
        t->Etat = EtatCours::Pose;
        t->DomaineCours = semaine;
        t->DomainePotentiel = semaine;
        ASSERT_TRUE(XiModifier(t));
        ASSERT_TRUE(AjouterRessourceAuCours(substitut, ecole.Professeurs[i % ecole.Professeurs.size()], 0, semaine));
        // The same students as the course replaced.
        for (uint8_t genre : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
            std::vector<uint32_t> eleves;
            ParcourirRessourcesDeGenreDuCours(
                normal, genre,
                [&eleves](const TVisiteRessource& v) -> int32_t {
                    eleves.push_back(v.Ressource);
                    return 0;
                },
                TypeDomaineHebdomadaire::Toutes(), true, true, nullptr);
            for (uint32_t r : eleves)
                AjouterRessourceAuCours(substitut, r, genre, semaine);
        }
        ASSERT_TRUE(AjouterRelationCoursSubstitut(normal, substitut, semaine));
    }
    vok::test::GardeValeur<double> premier(DateDebutPeriode(), InfosBase().DateDebutAnnee);
    vok::test::GardeValeur<double> dernier(DateFinPeriode(), InfosBase().DateFinAnnee);
    TListeCardinaux professeurs{};
    InitialiserListeCardinaux(professeurs);
    for (uint32_t p : ecole.Professeurs)
        AjouterEnFinDeListe(p, professeurs);
    const auto debut = std::chrono::steady_clock::now();
    ConstruireRecapitulatif(professeurs, 2, true);
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("substitution summary of %u teachers: %.2f s, %u rows\n", professeurs.Nombre, secondes,
                XiNombreArticles(TableRecapitulatif()));
    EXPECT_GE(XiNombreArticles(TableRecapitulatif()), 300u);
    EXPECT_EQ(NombreLignesVisiblesRecapitulatif(), XiNombreArticles(TableRecapitulatif()));
    LibererTableRecapitulatif();
    LibererListeCardinaux(professeurs);
    // Unoptimised under the sanitizers: still well inside the wait window.
    EXPECT_LT(secondes, 5.0);
}

// The courses not assured and the list of absences of fifty teachers over the year, every one absent a day
// in most weeks and a few for weeks on end, applied: each fill within the wait window's patience.
TEST_F(AbsencesEcoleGeneree, TheYearsCoursesNotAssuredOfFiftyTeachersComeQuickly)
{
    const ecoles::TEcoleGeneree ecole = ecoles::GenererEcole(ecoles::LyceeMoyen(), 2026);
    ecoles::PoserEmploiDuTempsCache(ecole);
    InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
    vok::test::GardeValeur<double> debutPeriode(DateDebutPeriode(), InfosBase().DateDebutAnnee);
    vok::test::GardeValeur<double> finPeriode(DateFinPeriode(), InfosBase().DateFinAnnee);
    vok::test::GardeValeur<TOptionsCoursNonAssures> options(OptionsCoursNonAssures(), TOptionsCoursNonAssures{});
    ASSERT_GE(ecole.Professeurs.size(), 50u);
    const std::vector<uint32_t> professeurs(ecole.Professeurs.begin(), ecole.Professeurs.begin() + 50);
    const uint32_t parJour = uint32_t(InfosBase().NombrePlacesParJour);
    for (size_t i = 0; i < professeurs.size(); ++i)
        for (uint32_t semaine = 1 + uint32_t(i % 3); semaine <= 36; semaine += 3) {
            const uint32_t debut = ((semaine - 1) * 7 + uint32_t(i % 5)) * parJour;
            const uint32_t fin = debut + (i % 10 == 0 ? 3 * 7 * parJour : parJour - 1);
            ASSERT_TRUE(AjouterAbsenceEtAppliquer(debut, fin, MotifAbsenceDIdent(1), professeurs[i], 0));
            if (i % 10 == 0)
                break;
        }
    std::vector<TRessourceClasse> classes;
    for (uint32_t classe : ecole.Classes)
        classes.push_back({2, classe});
    const auto t0 = std::chrono::steady_clock::now();
    TDetailParEnseignant parProfesseur;
    parProfesseur.Construire(professeurs);
    const auto t1 = std::chrono::steady_clock::now();
    TDetailParClasse parClasse;
    parClasse.Construire(classes);
    const auto t2 = std::chrono::steady_clock::now();
    TListeAbsencesPeriode liste;
    liste.Remplir(professeurs);
    const auto t3 = std::chrono::steady_clock::now();
    const auto secondes = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
    std::printf("per teacher: %.2f s; per class: %.2f s; absence list: %.2f s\n", secondes(t0, t1), secondes(t1, t2),
                secondes(t2, t3));
    EXPECT_FALSE(parProfesseur.Lignes().empty());
    EXPECT_FALSE(parClasse.Lignes().empty());
    EXPECT_GT(liste.TotalAdministratif() + liste.TotalPersonnel(), 0u);
    // Unoptimised under the sanitizers: a generous bound still catches a walk of every course per absence.
    EXPECT_LT(secondes(t0, t1), 5.0);
    EXPECT_LT(secondes(t1, t2), 5.0);
    EXPECT_LT(secondes(t2, t3), 5.0);
}

} // namespace test_absences_ecole_generee
