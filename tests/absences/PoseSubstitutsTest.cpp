/*
 * Exercises the creation, moving, copying and trimming of substitute courses, along with what
 * depends on them: implied resources, half-board counts and the records dating each timetable
 * change. Most tests start from one six-place Tuesday course, replace it in chosen weeks, then
 * compare its substitutes as place, length and weeks. Several calls work on the course held in the
 * shared current table, so it has to be read there just before them. The failure tests compare
 * counts before and after, because an operation that fails must leave nothing behind. The
 * modification records are also checked byte by byte against their stored layout.
 */
#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinModificationRessource.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace test_pose_substituts {

class PoseSubstitutsTest : public vok::test::EcolePlacement {
protected:
    // Places per day and per week; W is 7 * 8, so closed days take up places too.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Monday to Friday are open; the last two days are closed.
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // Tuesday morning, 6 places from place 8, every week.
        cours = Cours(6, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
        Placer(cours, 8, S::Toutes());
    }
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau)
    {
        // Same scale as the year's absences: P(6, 4, 0) is 5 * 56 + 4 * 8 = 312.
        return uint32_t(semaine - 1) * W + jour * J + creneau;
    }
    static S Sem(std::initializer_list<int32_t> semaines)
    {
        S s;
        for (int32_t w : semaines)
            s.Inclure(w);
        return s;
    }
    // Place, length and weeks of each substitute of the course, by place.
    static std::vector<std::tuple<uint32_t, uint32_t, S>> Substituts(uint32_t normal)
    {
        std::vector<std::tuple<uint32_t, uint32_t, S>> liste;
        std::vector<uint32_t> numeros;
        // The walk only gathers numbers, and the courses are read afterwards, so no record is read
        // while the relations are being walked. Returning false lets the walk go on to the next
        // substitute.
        ParcourirSubstitutsDuCours(
            normal,
            [&] {
                numeros.push_back(RelationCoursSubstitutCourante()->NumeroCoursSubstitut);
                return false;
            },
            S::Toutes());
        TCours* c = TableCoursCourante();
        for (uint32_t n : numeros)
            if (XiLireArticle(c, n))
                liste.emplace_back(c->Place, c->Duree, c->DomaineCours);
        // Ordered by place, then length. Weeks take no part, so the order of two substitutes alike
        // in both is not defined.
        std::sort(liste.begin(), liste.end(),
                  [](const auto& a, const auto& b) {
                      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
                  });
        return liste;
    }
    // A week's date of a packed record, read by value.
    static double Date(const TModificationRessource& m, int32_t semaine)
    {
        double d = 0;
        // The bytes are copied because a packed field may not be aligned for a double. Weeks count
        // from 1: week 5 lies 8 * 4 = 32 bytes into the dates.
        std::memcpy(&d, reinterpret_cast<const uint8_t*>(&m) + offsetof(TModificationRessource, DatesModification) +
                            8 * size_t(semaine - 1),
                    sizeof d);
        return d;
    }
    // A reference to shared state, not an object of this fixture; its suspension level must be
    // back at 0 after each operation, and several tests check that.
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    uint32_t cours = 0;
};

TEST_F(PoseSubstitutsTest, ASubstituteThatCannotBePlacedCreatesNothingAndSaysWhy)
{
    // Wednesday of week 10 is a holiday; the first course of the class holds place 2.
    struct Cas {
        const char* nom;
        uint32_t place, duree;
        int32_t semaine;
        bool fairePlace;
        std::string message;
    };
    const std::string premiere = "Certains cours gênants ne sont pas dépositionnables\r\n";
    // Place 20 is Wednesday slot 4 (2 * 8 + 4), on the holiday; asking to make room does not lift
    // that refusal. Place 7 is the last one of Monday, so three places from there would run into
    // Tuesday.
    for (const Cas& c : {Cas{"cours gênant", 2, 2, 9, false, premiere},
                         Cas{"jour férié", 20, 2, 10, false, premiere + "Présence de jour férié"},
                         Cas{"jour férié, faire place", 20, 2, 10, true, premiere + "Présence de jour férié"},
                         Cas{"trois places en fin de jour", 7, 3, 9, false, "Le cours dépasse de la grille"}}) {
        const uint32_t nombre = NombreCours();
        try {
            e.CreerSubstitut(cours, Sem({c.semaine}), false, false, c.fairePlace, c.duree, c.place, Sem({c.semaine}));
            // Reached only when nothing was thrown. The count below is checked for each case,
            // since the refusal must come without a course left over.
            ADD_FAILURE() << c.nom;
        } catch (const Exception& erreur) {
            EXPECT_EQ(std::string(erreur.what()), c.message) << c.nom;
        }
        EXPECT_EQ(NombreCours(), nombre) << c.nom;
    }

    // Every resource busy elsewhere at the new place, with exclusion asked: nothing left, nothing created.
    const uint32_t ailleurs = Cours(2, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}});
    // Place 34 is Friday slot 2 (4 * 8 + 2). This course holds the same teacher, class and room as
    // the one to replace, so excluding busy resources leaves the substitute with none.
    Placer(ailleurs, 34, S::Toutes());
    const uint32_t nombre = NombreCours();
    try {
        e.CreerSubstitut(cours, Sem({9}), true, false, true, 2, 34, Sem({9}));
        ADD_FAILURE();
    } catch (const EErreurPoseSubstitutSansRessource& erreur) {
        EXPECT_EQ(std::string(erreur.what()), "Substitut non créé car sans ressource");
    }
    EXPECT_EQ(NombreCours(), nombre);
    // Room was asked for as well, yet the course in the way must not stay cancelled once the
    // substitute is refused.
    EXPECT_TRUE(DomaineAnnulationCours(ailleurs).EstVide());
}

// A blank temporary course of the second class made a course of its own in week 9: placed there, standing in
// for no course; where the class is busy it raises and nothing is made.
TEST_F(PoseSubstitutsTest, AnExceptionalCourseStandsInForNoCourseAndNeedsAFreePlace)
{
    TCours* t = TableCoursCourante();
    // The second class is free at place 4, Monday slot 4, and busy at place 9, Tuesday slot 1.
    for (const auto& [place, libre] : {std::pair{4u, true}, std::pair{9u, false}}) {
        SCOPED_TRACE(place);
        const uint32_t avant = NombreCours();
        const uint32_t temporaire = e.CreerCoursTemporaire(0, {}, 2, Sem({9}));
        ASSERT_NE(temporaire, 0u);
        ASSERT_TRUE(CreerRelationTemporaire(temporaire, classe2, GClasse, Sem({9})));
        uint32_t fait = 0;
        // The number of the temporary course is not passed to the call below; the course is read
        // into the current table first.
        ASSERT_TRUE(XiLireArticle(t, temporaire));
        if (libre) {
            fait = e.CreerCoursExceptionnel(0, Sem({9}), place, false);
        } else {
            EXPECT_THROW(e.CreerCoursExceptionnel(0, Sem({9}), place, false), EErreurPoseSubstitutFairePlace);
        }
        // Removed before any counting, so the totals reflect only what the call made: none on
        // refusal, one on success.
        SupprimerRelationsEtCoursTemporaire(temporaire);
        if (!libre) {
            EXPECT_EQ(NombreCours(), avant);
            continue;
        }
        ASSERT_NE(fait, 0u);
        ASSERT_TRUE(XiLireArticle(t, fait));
        // Copied out of the shared table, so the checks keep this record whatever the later calls
        // read there.
        const TCours c = *t;
        EXPECT_EQ(uint32_t(c.StatutCours), uint32_t(StatutCours::Remplacement));
        EXPECT_EQ(uint32_t(c.Etat), uint32_t(EtatCours::Pose));
        EXPECT_EQ(uint32_t(c.Place), place);
        EXPECT_EQ(uint32_t(c.Duree), 2u);
        EXPECT_EQ(S(c.DomaineCours), Sem({9}));
        EXPECT_EQ(S(c.DomainePotentiel), Sem({9}));
        // With no course to stand in for, it is its own parent.
        EXPECT_EQ(uint32_t(c.CoursPere), fait);
        EXPECT_EQ(e.ComparerSubstitutAuCours(fait, Sem({9})), 0x80);
        EXPECT_EQ(NombreOccurrencesRessourceDansCours(GClasse, classe2, fait, false, Sem({9})), 1u);
        EXPECT_EQ(NombreCours(), avant + 1);
    }
}

TEST_F(PoseSubstitutsTest, MovingASubstituteInSomeOfItsWeeksLeavesACopyInTheOthers)
{
    // Places 32 and 33 are the first two of Friday.
    const uint32_t s = e.CreerSubstitut(cours, Sem({3, 4, 5, 6, 7}), false, false, false, 2, 32, Sem({3, 4, 5, 6, 7}));
    ASSERT_NE(s, 0u);
    TCours* c = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(c, s));
    // Moves the course just read into the current table. Weeks 3 and 4 go to place 36, while weeks
    // 5 to 7 stay at 32 in a separate course.
    e.DeplacerCoursDansSemaines(Sem({3, 4}), 36, false, 2);
    EXPECT_EQ(Substituts(cours), (std::vector<std::tuple<uint32_t, uint32_t, S>>{{32, 2, Sem({5, 6, 7})},
                                                                                   {36, 2, Sem({3, 4})}}));
    // The two courses share out the five weeks: none is lost and none is covered twice.
    EXPECT_EQ(DomaineDesSubstitutsDuCours(cours), Sem({3, 4, 5, 6, 7}));
    EXPECT_EQ(e.NiveauSuspension(), 0);
}

TEST_F(PoseSubstitutsTest, AStudyHallOrAMoveThatFailsHalfWayLeavesNothingBehind)
{
    // Substitutes of the course on Tuesday in weeks 9 and 10 and on Friday in weeks 3 to 7; the holiday of
    // week 10 is a Wednesday, the teacher is absent on Friday of week 6 (not applied).
    const uint32_t mardi = e.CreerSubstitut(cours, Sem({9, 10}), false, false, false, 2, 8, Sem({9, 10}));
    const uint32_t vendredi =
        e.CreerSubstitut(cours, Sem({3, 4, 5, 6, 7}), false, false, false, 2, 32, Sem({3, 4, 5, 6, 7}));
    ASSERT_NE(mardi, 0u);
    ASSERT_NE(vendredi, 0u);
    // Added after the substitutes, otherwise the Friday one could not have been placed in week 6.
    // It covers places 0 and 1 of that Friday, exactly where this substitute stands.
    ASSERT_TRUE(AjouterAbsence(P(6, 4, 0), P(6, 4, 1), MotifAbsenceDIdent(1), prof2, 0));
    // The state that each failing case below must give back: the number of courses, the number of
    // relations, and the place, length and weeks of every substitute.
    const auto avant = Substituts(cours);
    const uint32_t nombre = NombreCours(), liens = NombreRelationsCoursSubstitut();
    struct Cas {
        const char* nom;
        std::function<void()> faire;
    };
    for (const Cas& c :
         {Cas{"permanence d'un substitut sur le jour férié",
              [&] { EXPECT_EQ(CreerPermanence(mardi, Sem({10}), 2, 20), 0u); }},
          // The weeks left at the old place go to a copy, which meets the absence.
          Cas{"déplacement dont la copie ne tient pas",
              [&] {
                  TCours* t = TableCoursCourante();
                  ASSERT_TRUE(XiLireArticle(t, vendredi));
                  // The new place suits weeks 3 and 4. The failure comes from weeks 5 to 7, whose
                  // copy at place 32 meets the absence of week 6, so the move itself has to be
                  // undone too.
                  EXPECT_THROW(e.DeplacerCoursDansSemaines(Sem({3, 4}), 36, false, 2), EErreurPoseSubstitutFairePlace);
              }},
          Cas{"copie sur l'absence", [&] {
                  TCours* t = TableCoursCourante();
                  ASSERT_TRUE(XiLireArticle(t, vendredi));
                  EXPECT_THROW(e.DupliquerCoursCourant(Sem({6}), 0), EErreurPoseSubstitutFairePlace);
              }}}) {
        // The cases run one after the other on the same data, so each one also relies on the
        // previous one having restored everything.
        c.faire();
        EXPECT_EQ(NombreCours(), nombre) << c.nom;
        EXPECT_EQ(NombreRelationsCoursSubstitut(), liens) << c.nom;
        EXPECT_EQ(Substituts(cours), avant) << c.nom;
        EXPECT_EQ(e.NiveauSuspension(), 0) << c.nom;
    }
}

TEST_F(PoseSubstitutsTest, KeepingThePartsOutsideARangeGivesTheSubstituteItsPlaceBackEvenWhenAPartFails)
{
    // Covers places 32 to 34, so a range of one place at 33 leaves one place on each side.
    const uint32_t s = e.CreerSubstitut(cours, Sem({5, 6}), false, false, false, 3, 32, Sem({5, 6}));
    ASSERT_NE(s, 0u);
    // Only week 6 is cut into places 32 and 34; week 5 keeps the three places in one piece.
    EXPECT_TRUE(ReduireSubstitutHorsPlage(s, 33, 1, Sem({6})));
    EXPECT_EQ(Substituts(cours), (std::vector<std::tuple<uint32_t, uint32_t, S>>{
                                     {32, 1, Sem({6})}, {32, 3, Sem({5})}, {34, 1, Sem({6})}}));
    // In week 5 the part before the range meets another course of the class: it fails, the rest holds.
    const uint32_t autre = Cours(1, {{GClasse, classe1}});
    Placer(autre, 32, Sem({5}));
    EXPECT_FALSE(ReduireSubstitutHorsPlage(s, 33, 1, Sem({5})));
    // In week 5 only the part at 34 could be placed. It shares one substitute with the part of
    // week 6, hence the weeks 5 and 6 together, and the three-place course is gone.
    EXPECT_EQ(Substituts(cours), (std::vector<std::tuple<uint32_t, uint32_t, S>>{
                                     {32, 1, Sem({6})}, {34, 1, Sem({5, 6})}}));
    EXPECT_EQ(e.NiveauSuspension(), 0);
    TCours* c = TableCoursCourante();
    // Goes through the whole table, skipping numbers that cannot be read, because a part that
    // failed must not leave an unplaced replacement that the list above would miss.
    for (uint32_t n = 1; n <= NombreCours(); ++n)
        if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Remplacement)
            EXPECT_EQ(c->Etat, EtatCours::Pose) << n;
}

TEST_F(PoseSubstitutsTest, TheLongestFreePartOfTheCourseIsTakenTheFirstOnATie)
{
    // Offsets 0-1 and 4 already replaced: the free run 2-3 is the longest.
    e.CreerSubstitut(cours, Sem({5}), false, false, false, 2, 8, Sem({5}));
    e.CreerSubstitut(cours, Sem({5}), false, false, false, 1, 12, Sem({5}));
    // Offset 5 is free too, but alone. The run of offsets 2 and 3 wins, which gives place 8 + 2 =
    // 10 and length 2.
    const uint32_t s = CreerSubstitutSurPlageLibre(cours, 5, false);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(PlaceCours(s), 10u);
    EXPECT_EQ(DureeCours(s), 2u);
    // Week 6: offsets 2-3 taken, 0-1 and 4-5 tie: the first.
    e.CreerSubstitut(cours, Sem({6}), false, false, false, 2, 10, Sem({6}));
    // Places 8-9 and 12-13 are free with the same length, and the earlier run is kept.
    const uint32_t t = CreerSubstitutSurPlageLibre(cours, 6, false);
    EXPECT_EQ(PlaceCours(t), 8u);
    EXPECT_EQ(DureeCours(t), 2u);

    // Another subject in one week keeps the course's weighting.
    ASSERT_TRUE(CreerMatiere("LAT", "Latin"));
    // The new subject is the current record of its table only right after its creation, so its
    // number is taken at once.
    const uint32_t latin = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t autre = ChangerMatiereSubstitut(cours, latin, Sem({9}), 0);
    ASSERT_NE(autre, 0u);
    EXPECT_EQ(MatiereCours(autre), latin);
    EXPECT_EQ(PonderationCours(autre), PonderationCours(cours));
    // The change is carried by the substitute of week 9; the course itself keeps its own subject.
    EXPECT_EQ(MatiereCours(cours), MatiereSansNom());
}

TEST_F(PoseSubstitutsTest, WhatAResourceImplies)
{
    // The group is made of a whole class and of one part of another class. It thus implies that
    // part but not the first class, of which it holds only a piece.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe2, GClasse));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, partie1, GPartie));
    ASSERT_TRUE(CreerPartition("Groupes", classe2, GenreGeneration::PourDedoublement));
    // The part needs the number of the partition just created, read while that partition is still
    // the current record.
    ASSERT_TRUE(CreerPartieDeClasse("6B1", classe2, XiNumeroCourant(cadre::Handle(TablePartition)), false));
    const uint32_t partieB = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    // Links two parts of different classes, which makes the first imply the second. Two parts of
    // the same class without such a link, partie1 and partie2, do not.
    ASSERT_TRUE(CreerRelationPartiesDeClasse(partie1, partieB, false));
    struct Cas {
        uint8_t genre;
        uint32_t ressource;
        uint8_t genreAutre;
        uint32_t autre;
        bool implique;
    };
    // The relation has a direction: the group of rooms implies its room, but the room does not
    // imply the group. A resource does not imply itself either, as the last case shows.
    for (const Cas& c : {Cas{GGroupe, groupe, GClasse, classe2, true}, Cas{GGroupe, groupe, GPartie, partie1, true},
                         Cas{GGroupe, groupe, GClasse, classe1, false}, Cas{GClasse, classe1, GPartie, partie2, true},
                         Cas{GClasse, classe2, GPartie, partie1, false}, Cas{GPartie, partie1, GPartie, partieB, true},
                         Cas{GPartie, partie1, GPartie, partie2, false}, Cas{GSalle, salleGroupe, GSalle, salle1, true},
                         Cas{GSalle, salle1, GSalle, salleGroupe, false}, Cas{GSalle, salle1, GSalle, salle2, false},
                         Cas{GProf, prof1, GProf, prof2, false}, Cas{GClasse, classe1, GClasse, classe1, false}})
        EXPECT_EQ(RessourceImpliquee(c.genre, c.ressource, c.genreAutre, c.autre), c.implique)
            << int(c.genre) << " " << c.ressource << " -> " << int(c.genreAutre) << " " << c.autre;
    // The records' hook: within one genre.
    EXPECT_TRUE(CrochetsDesRelationsCoursRessource().RessourceImpliquee(GPartie, partie1, partieB));
    EXPECT_FALSE(CrochetsDesRelationsCoursRessource().RessourceImpliquee(GPartie, partie1, partie2));
}

TEST_F(PoseSubstitutsTest, HalfBoardCountsFromEachWeeksTimetable)
{
    // The settings are shared and changed in place through this reference, so switching the
    // half-board off at the end acts on the same object.
    TypeMiJournee& mj = InfosBase().MiJournee;
    mj.AvecDemiPension = true;
    mj.DebutMiJournee = 4;
    mj.DebutApresMidi = 7;
    // The end of a service is not part of it: a one-place course at 4 blocks the first service and
    // leaves the second, which starts at 5, free.
    mj.ServicesDP[0].Debut = 4, mj.ServicesDP[0].Fin = 5, mj.ServicesDP[0].Actif = true;
    mj.ServicesDP[1].Debut = 5, mj.ServicesDP[1].Fin = 6, mj.ServicesDP[1].Actif = true;
    mj.ServicesDP[2].Debut = 6, mj.ServicesDP[2].Fin = 7, mj.ServicesDP[2].Actif = false;
    // Monday: the first class at the first service (one left free), the second at both (none left). The
    // school's other mid-day courses leave two services free or none.
    const uint32_t un = Cours(1, {{GClasse, classe1}});
    Placer(un, 4, S::Toutes());
    const uint32_t deux = Cours(2, {{GClasse, classe2}});
    Placer(deux, 4, S::Toutes());
    // Cancelled in week 3: the first class has both services free that week.
    S ajoutees;
    // Cancelled for week 3 alone, which frees the first class for both services on that Monday.
    ASSERT_TRUE(AnnulerCoursDansSemaines(un, CauseAnnulation::Manuelle, Sem({3}), ajoutees));
    TComptesServicesDemiPension comptes;
    CompterClassesParServiceDemiPension(S::Toutes(), comptes);
    // One entry per day of the year, seven per week: a(3, 0) is 2 * 7 = 14.
    auto a = [](int32_t semaine, uint32_t jour) { return size_t(semaine - 1) * 7 + jour; };
    EXPECT_EQ(comptes[1][a(1, 0)], 1u);
    EXPECT_EQ(comptes[1][a(52, 0)], 1u);
    // With both services open to it, the class has no single service to be counted under, so it
    // appears in neither.
    EXPECT_EQ(comptes[1][a(3, 0)], 0u);
    EXPECT_EQ(comptes[0][a(1, 0)], 0u);
    EXPECT_EQ(comptes[1][a(1, 1)], 0u);
    uint32_t total = 0;
    for (const auto& service : comptes)
        for (uint32_t n : service)
            total += n;
    // 52 Mondays less the one of week 3. Summing all services and days also shows that no other
    // class or day was counted.
    EXPECT_EQ(total, 51u);
    // Without half-board nothing is counted.
    mj.AvecDemiPension = false;
    // The same array is passed again, and its earlier count of 1 drops to 0: the call clears old
    // results even when it has nothing to count.
    CompterClassesParServiceDemiPension(S::Toutes(), comptes);
    EXPECT_EQ(comptes[1][a(1, 0)], 0u);
}

TEST_F(PoseSubstitutsTest, ResourceModificationsByteForByte)
{
    TNetXi* t = BaseCourante()->ChercherTable("MODIFICATIONRESSOURCE");
    ASSERT_NE(t, nullptr);
    // 16 bytes of header, then one 8-byte date for each of 52 weeks: 16 + 416 = 432.
    ASSERT_EQ(t->TailleArticle, 432u);
    // Both fractions are exact in binary, so the dates can be compared byte for byte and with
    // plain equality.
    const double d1 = 47400.5, d2 = 47401.25;
    // The record as written, every byte of the buffer set first so that none is left unwritten.
    auto ecrit = [&](uint8_t genreModification, uint8_t genre, uint32_t ressource) {
        std::vector<uint8_t> octets(432, 0xEE);
        // The search makes the record current, and the writer is then given that current record.
        EXPECT_TRUE(ChercherModificationRessource(genreModification, genre, ressource));
        t->SurEcrireArticle(ModificationRessourceCourante(), octets.data(), 0x40, 1);
        return octets;
    };
    // Kind 1 of a room (genre 4) in weeks 3 and 5: one record, its 50 other weeks at 0.
    ASSERT_TRUE(EnregistrerModificationRessource(GSalle, salle1, 1u << 1, Sem({3, 5}), d1));
    ASSERT_EQ(NombreModificationsRessource(), 1u);
    std::vector<uint8_t> attendu(432, 0);
    ASSERT_TRUE(ChercherModificationRessource(1, GSalle, salle1));
    // Layout of the header: the record's Ident at byte 0, the genre at 4, the Ident of the
    // resource at 8 and the kind at 12. The stored resource is its Ident, not its number in the
    // table.
    octets::PutU32(attendu.data(), ModificationRessourceCourante()->Ident);
    attendu[4] = GSalle;
    octets::PutU32(attendu.data() + 8, IdentRessource(GSalle, salle1));
    attendu[12] = 1;
    // Week w sits at 16 + 8 * (w - 1), so week 3 is at byte 32 and week 5, on the next line, at
    // byte 48.
    octets::PutDouble(attendu.data() + 16 + 8 * 2, d1);
    octets::PutDouble(attendu.data() + 16 + 8 * 4, d1);
    EXPECT_EQ(ecrit(1, GSalle, salle1), attendu);

    // Week 5 again: only week 5 changes, no second record.
    ASSERT_TRUE(EnregistrerModificationRessource(GSalle, salle1, 1u << 1, Sem({5}), d2));
    EXPECT_EQ(NombreModificationsRessource(), 1u);
    // Only these eight bytes may differ. The unchanged Ident and the date kept in week 3 show that
    // the record was updated in place.
    octets::PutDouble(attendu.data() + 16 + 8 * 4, d2);
    EXPECT_EQ(ecrit(1, GSalle, salle1), attendu);

    // Kinds {0, 1} of a teacher, weeks above 52 ignored: two records, week 5 alone dated.
    ASSERT_TRUE(EnregistrerModificationRessource(GProf, prof1, 0b11, Sem({5, 53, 55}), d2));
    // The room's record plus one for each of the teacher's two kinds.
    EXPECT_EQ(NombreModificationsRessource(), 3u);
    for (uint8_t genreModification : {0, 1}) {
        ASSERT_TRUE(ChercherModificationRessource(genreModification, GProf, prof1));
        const TModificationRessource m = *ModificationRessourceCourante();
        for (int32_t w = 1; w <= 52; ++w)
            EXPECT_EQ(Date(m, w), w == 5 ? d2 : 0.0) << int(genreModification) << " " << w;
    }
    EXPECT_EQ(TexteGenreModification(0), "Vok");
    EXPECT_EQ(TexteGenreModification(1), "Vok actualisé");
    EXPECT_EQ(TexteGenreModification(2), "");

    // Reading: an unknown genre or kind, or an unknown resource, drops the record.
    struct Cas {
        const char* nom;
        size_t octet;
        uint32_t valeur;
        bool charge;
    };
    // The first case changes only the record's own Ident, which does not stop it from loading. The
    // others put an unknown value in the genre, the resource and the kind in turn.
    for (const Cas& c : {Cas{"tel quel", 0, 9, true}, Cas{"genre inconnu", 4, 9, false},
                         Cas{"ressource inconnue", 8, 999, false}, Cas{"type inconnu", 12, 8, false}}) {
        std::vector<uint8_t> lu = attendu;
        octets::PutU32(lu.data() + c.octet, c.valeur);
        TModificationRessource n{};
        EXPECT_EQ(t->SurLireArticle(lu.data(), &n, 0, 1), c.charge) << c.nom;
        if (c.charge) {
            // Reading turns the stored Ident back into the number of the room in its table.
            EXPECT_EQ(uint32_t{n.Ressource}, salle1) << c.nom;
            EXPECT_EQ(n.GenreRessource, GSalle) << c.nom;
            EXPECT_EQ(n.GenreModification, 1) << c.nom;
            EXPECT_EQ(Date(n, 3), d1) << c.nom;
            EXPECT_EQ(Date(n, 5), d2) << c.nom;
            EXPECT_EQ(Date(n, 4), 0.0) << c.nom;
        }
    }

    // A record whose resource is gone is deleted by the repairing check.
    ASSERT_TRUE(EnregistrerModificationRessource(GSalle, salle2, 0b10, Sem({7}), d1));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salle2));
    // Deletes the room straight from its table, which leaves its modification record behind for
    // the check to find.
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableSalle)));
    // Without repair the check only reports: it returns false and the count stays at 4. The
    // repairing call then brings it down to 3, and a new check passes.
    EXPECT_FALSE(VerifierTableModificationRessource(false, false));
    EXPECT_EQ(NombreModificationsRessource(), 4u);
    VerifierTableModificationRessource(true, false);
    EXPECT_EQ(NombreModificationsRessource(), 3u);
    EXPECT_TRUE(VerifierTableModificationRessource(false, false));
}

// A student put into a class dates both of his timetables over the year: the records are written with his
// genre and Ident, read back, and go with him.
TEST_F(PoseSubstitutsTest, AStudentsTimetableChangesAreRecordedLikeAResources)
{
    constexpr uint8_t GEleve = Octet(TGenreRessourceEx::Eleve);
    InitialiserArticleEleve();
    // The text is written into the current student record prepared just above, so it must be set
    // before the student is added.
    cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, "DUPONT");
    ASSERT_TRUE(AjouterEleveCourant());
    // Taken right after the addition, while the new student is still the current record.
    const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
    ASSERT_TRUE(AffecterEleveARessource(classe1, eleve, GClasse, false));
    TNetXi* t = BaseCourante()->ChercherTable("MODIFICATIONRESSOURCE");
    ASSERT_NE(t, nullptr);
    for (uint8_t genreModification : {0, 1}) {
        ASSERT_TRUE(ChercherModificationRessource(genreModification, GEleve, eleve)) << int(genreModification);
        const TModificationRessource m = *ModificationRessourceCourante();
        EXPECT_GT(Date(m, 1), 0.0);
        // The same date in the first and the last week: one change dates the whole year, unlike a
        // change limited to a few weeks.
        EXPECT_EQ(Date(m, 52), Date(m, 1));
        std::vector<uint8_t> octets(432, 0xEE);
        t->SurEcrireArticle(ModificationRessourceCourante(), octets.data(), 0x40, 1);
        // The genre and the kind are read back as four bytes each. The buffer was filled with
        // 0xEE, so the upper bytes must have been written as well for these values to match.
        EXPECT_EQ(octets::GetU32(octets.data() + 4), GEleve);
        EXPECT_EQ(octets::GetU32(octets.data() + 8), IdentRessourceEx(GEleve, eleve));
        EXPECT_EQ(octets::GetU32(octets.data() + 12), genreModification);
        TModificationRessource lu{};
        ASSERT_TRUE(t->SurLireArticle(octets.data(), &lu, 0, 1));
        EXPECT_EQ(lu.GenreRessource, GEleve);
        EXPECT_EQ(uint32_t{lu.Ressource}, eleve);
    }
    EXPECT_TRUE(VerifierTableModificationRessource(false, false));
    // This deletion takes the student's modification records with it, whereas the direct deletion
    // of a room in the previous test leaves its record in place.
    ASSERT_TRUE(cadre::Supprimer(TableEleve, eleve, true));
    EXPECT_FALSE(ChercherModificationRessource(0, GEleve, eleve));
    EXPECT_FALSE(ChercherModificationRessource(1, GEleve, eleve));
}

TEST_F(PoseSubstitutsTest, EachChangeOfTheWeeklyTimetableDatesTheUpdatedTimetableOfTheCoursesResources)
{
    // Slots 2 and 3 of Tuesday are places 10 and 11 of the week, inside the teacher's six-place
    // course. Applying the absence changes that course in week 5, and so the timetables of its
    // teacher, class and room.
    EXPECT_TRUE(AjouterAbsenceEtAppliquer(P(5, 1, 2), P(5, 1, 3), MotifAbsenceDIdent(1), prof2, 0));
    for (const auto& [genre, ressource] : {std::pair{GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}}) {
        ASSERT_TRUE(ChercherModificationRessource(1, genre, ressource)) << int(genre);
        const TModificationRessource m = *ModificationRessourceCourante();
        EXPECT_GT(Date(m, 5), 0.0) << int(genre);
        EXPECT_EQ(Date(m, 4), 0.0) << int(genre);
        // Kind 0 gets no record at all: a change made in one week dates only the updated
        // timetable.
        EXPECT_FALSE(ChercherModificationRessource(0, genre, ressource)) << int(genre);
    }
    // The other teacher has no part in the affected course, so nothing is dated for him.
    EXPECT_FALSE(ChercherModificationRessource(1, GProf, prof1));
}

} // namespace test_pose_substituts
