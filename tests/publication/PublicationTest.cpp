/*
 * Checks the records that hold, for a resource, a kind of publication and a calendar, the date at
 * which each of 52 weeks was last published. DaterPublication sets those dates,
 * EnregistrerModificationRessource notes changes, and PublicationAFaire compares the two to tell
 * whether a timetable has to go out again. Searches leave a current record that
 * PublicationCourante and the Dates helper then read, so a search has to come just before the read
 * that depends on it. Other tests follow the records through their file layout, changes of
 * periods, deletions, the table check and the hooks of courses and lists.
 */
#include "publication/WinPublication.h"

#include "absences/WinModificationRessource.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffProfesseur.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Responsables.h"
#include "support/EcolePlacement.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace publication_test {

using S = TypeDomaineHebdomadaire;

class PublicationTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // CalendrierDuRang answers 0 for a rank without a calendar. Creating just the absent ones
        // lets the tests count on ranks 1 and 2 whatever the base school holds.
        for (uint32_t rang : {1u, 2u})
            if (CalendrierDuRang(rang) == 0)
                ASSERT_TRUE(CreerCalendrier("Calendrier " + std::to_string(rang), 0, rang));
    }
    static S Semaines(int32_t premiere, int32_t derniere) { return S::DeA(premiere, derniere); }
    // Returns a copy, so the dates stay valid when another search moves the current record. A
    // record must be current at the call. Copying octets from the field's offset asks nothing of
    // its alignment.
    static TDatesPublication Dates()
    {
        const TPublication* p = PublicationCourante();
        TDatesPublication d{};
        std::memcpy(d.data(), reinterpret_cast<const uint8_t*>(p) + offsetof(TPublication, Dates), sizeof d);
        return d;
    }
    // Kinds of change are passed as a set of bits, hence the shift; this notes a change of the
    // timetable alone.
    static void Modifier(uint8_t genre, uint32_t ressource, const S& semaines, double date)
    {
        ASSERT_TRUE(EnregistrerModificationRessource(genre, ressource, 1u << GenreModification::EmploiDuTemps, semaines, date));
    }
};

TEST_F(PublicationTest, TheStoredRecordIsItsFileLayout)
{
    const uint32_t calendrier = CalendrierDuRang(1);
    ASSERT_NE(calendrier, 0u);
    TDatesPublication dates{};
    // Only the first and the last week have a date, so a table shifted by one place or cut short
    // would show at its ends.
    dates[0] = 46000.5;
    dates[51] = -1.25;
    ASSERT_TRUE(CreerPublication(GProf, prof2, GenrePublication::ActualiseHTML, dates, calendrier));
    const TPublication* p = PublicationCourante();
    // The expected octets are laid by hand: 52 dates of 8 octets run from 16 to 431 and the
    // calendar follows at 432, which makes 440 in all. Octets not set here, the gaps after the
    // one-octet fields included, have to be zero in the file too.
    std::vector<uint8_t> attendu(440, 0);
    octets::PutU32(&attendu[0], p->Ident);
    attendu[4] = GProf;
    // The file holds the resource's Ident, where the record in memory holds its number: the read
    // below turns it back into prof2.
    octets::PutU32(&attendu[8], IdentProfesseur(prof2));
    attendu[12] = GenrePublication::ActualiseHTML;
    for (size_t w = 0; w < 52; ++w)
        std::memcpy(&attendu[16 + 8 * w], &dates[w], 8);
    octets::PutU32(&attendu[432], cadre::IdentDe(TableCalendrier, calendrier));
    std::vector<uint8_t> fichier(440, 0);
    cadre::EcrireArticle(TablePublication, *cadre::Etat(TablePublication), p, fichier.data());
    EXPECT_EQ(fichier, attendu);
    EXPECT_EQ(cadre::DispositionCourante(TablePublication).taille, 440u);

    // A base older than 13.0.3: 432 bytes, no calendar; read back from them, the record has none.
    TypeVersion ancienne{};
    InitialiserVersionDuProgramme(ancienne);
    // Only these two fields are lowered; the rest of the version stays the program's.
    ancienne.Mineure = 0;
    ancienne.Revision = 2;
    const cadre::Disposition& l = cadre::DispositionPourVersion(TablePublication, ancienne);
    ASSERT_EQ(l.taille, 432u);
    TPublication lue{};
    // The same octets serve again, under another Ident than that of the record already in the
    // table. The older layout stops at 432, just before the calendar, which is why it is not read.
    octets::PutU32(&attendu[0], p->Ident + 100);
    ASSERT_TRUE(cadre::LireArticle(TablePublication, *cadre::Etat(TablePublication), l, attendu.data(), &lue, 0));
    EXPECT_EQ(uint32_t{lue.Ressource}, prof2);
    EXPECT_EQ(uint32_t{lue.Calendrier}, 0u);
    EXPECT_EQ(double{lue.Dates[51]}, -1.25);
    // A calendar Ident that names none drops the record.
    octets::PutU32(&attendu[432], 9999);
    // The current layout is needed here, since it is the one that reaches the calendar at 432.
    EXPECT_FALSE(cadre::LireArticle(TablePublication, *cadre::Etat(TablePublication), cadre::DispositionCourante(TablePublication),
                                    attendu.data(), &lue, 0));

    // Four bits are set in the mask and four fields come out; the calendar and the dates are not
    // among them.
    EXPECT_EQ(DecrirePublication(0b111001, "", 0, true),
              "Publication : N°" + std::to_string(XiNumeroCourant(PublicationCourante())) + "; GenreRessource = '" +
                  LibelleGenreRessourceEx(GProf) + "'; Ressource = " + std::to_string(prof2) +
                  "; GenrePublication = 'Actualise HTML';");
    // One record per kind, resource and calendar.
    EXPECT_FALSE(CreerPublication(GProf, prof2, GenrePublication::ActualiseHTML, dates, calendrier));
    // The kind differs from that of the record created above, so these two refusals come from the
    // unknown resource and the unknown calendar and not from the rule on duplicates.
    EXPECT_FALSE(CreerPublication(GProf, 9999, GenrePublication::Impression, dates, 0));
    EXPECT_FALSE(CreerPublication(GProf, prof2, GenrePublication::Impression, dates, 9999));
}

// Whether a timetable is to print again, as a table of cases over the weeks 10 to 12.
TEST_F(PublicationTest, ATimetableIsToDoAgainWhenItOrALinkedResourceChangedSince)
{
    const S semaines = Semaines(10, 12);
    // Never printed: to do, changed or not.
    EXPECT_TRUE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, semaines, 0));
    Modifier(GClasse, classe1, semaines, 100);
    EXPECT_TRUE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, semaines, 0));
    // Dated after every change of those weeks: done. The other 49 weeks stay to do.
    ASSERT_TRUE(DaterPublication(GClasse, classe1, 1u << GenrePublication::Impression, 200, semaines, 0));
    ASSERT_TRUE(ChercherPublication(GenrePublication::Impression, GClasse, classe1, 0));
    const TDatesPublication d = Dates();
    EXPECT_EQ(std::count(d.begin(), d.end(), 200.0), 3);
    EXPECT_EQ(std::count(d.begin(), d.end(), 0.0), 49);
    EXPECT_FALSE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, semaines, 0));
    // Week 13 has no date, and one such week is enough to make the whole set to do.
    EXPECT_TRUE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, Semaines(10, 13), 0));
    // A group holding the class changes after that: to do again; an earlier change would not.
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, classe1, GClasse));
    // Week 11 was printed at 200. The change at 150 leaves it done, the one at 300 does not, and
    // that single week decides for all three.
    Modifier(GGroupe, groupe, Semaines(11, 11), 150);
    EXPECT_FALSE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, semaines, 0));
    Modifier(GGroupe, groupe, Semaines(11, 11), 300);
    EXPECT_TRUE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, semaines, 0));
    // The refreshed timetable compares the updated timetable's changes too.
    ASSERT_TRUE(DaterPublication(GClasse, classe1, 0b101, 400, semaines, 0));
    // The mask 0b101 has dated both Impression and ActualiseHTML at 400, later than the group's
    // change at 300.
    EXPECT_FALSE(PublicationAFaire(GClasse, classe1, GenrePublication::ActualiseHTML, semaines, 0));
    // Noted at 500 on a linked part, and for the updated timetable alone: Impression ignores it,
    // while ActualiseHTML, dated 400, is to do again.
    ASSERT_TRUE(EnregistrerModificationRessource(GPartie, partie1, 1u << GenreModification::EmploiDuTempsActualise,
                                                 Semaines(12, 12), 500));
    EXPECT_FALSE(PublicationAFaire(GClasse, classe1, GenrePublication::Impression, semaines, 0));
    EXPECT_TRUE(PublicationAFaire(GClasse, classe1, GenrePublication::ActualiseHTML, semaines, 0));
    // Weeks above 52 are not dated.
    S au53 = Semaines(52, 52);
    au53.Inclure(53);
    ASSERT_TRUE(DaterPublication(GProf, prof1, 1, 10, au53, 0));
    ASSERT_TRUE(ChercherPublication(0, GProf, prof1, 0));
    // Week w sits at index w - 1, so week 52 takes the last place, 51.
    EXPECT_EQ(Dates()[51], 10.0);
}

TEST_F(PublicationTest, KindsOfASetAreDatedInTurnAndCalendarsAreKeptApart)
{
    const uint32_t c1 = CalendrierDuRang(1), c2 = CalendrierDuRang(2);
    ASSERT_TRUE(DaterPublication(GSalle, salle1, 0b111, 42, Semaines(1, 52), c1));
    ASSERT_TRUE(DaterPublication(GSalle, salle1, 0b010, 42, Semaines(1, 52), c2));
    // Three kinds for c1 and one for c2: a kind has a separate record for each calendar.
    EXPECT_EQ(NombrePublications(), 4u);
    std::vector<uint8_t> genres;
    // Returning 0 lets the walk go on to the next record. The kinds come out as they were dated,
    // 0, 1, 2 for c1 and then 1 for c2.
    ParcourirPublicationsDeRessource(GSalle, salle1, [&] {
        genres.push_back(PublicationCourante()->GenrePublication);
        return 0;
    });
    EXPECT_EQ(genres, (std::vector<uint8_t>{0, 1, 2, 1}));
    // Clearing puts the dates back to 0 and keeps the record, which the search still finds. Index
    // 4 is week 5, the last one cleared; index 5 is week 6 and keeps 42.
    EffacerPublicationsDeCalendrier(c1, 0b010, Semaines(1, 5));
    ASSERT_TRUE(ChercherPublication(1, GSalle, salle1, c1));
    EXPECT_EQ(Dates()[4], 0.0);
    EXPECT_EQ(Dates()[5], 42.0);
    ASSERT_TRUE(ChercherPublication(1, GSalle, salle1, c2));
    EXPECT_EQ(Dates()[4], 42.0);
}

// The weeks that moved between the two periods of a calendar lose their publications.
TEST_F(PublicationTest, APeriodsChangeClearsTheWeeksThatMoved)
{
    const uint32_t c = CalendrierDuRang(1);
    // The same dates are set with the calendar and without any (0), because the change of periods
    // affects both, though not in the same kinds.
    ASSERT_TRUE(DaterPublication(GProf, prof1, 0b111, 7, Semaines(1, 52), c));
    ASSERT_TRUE(DaterPublication(GProf, prof1, 0b111, 7, Semaines(1, 52), 0));
    // The first period grows from 1-20 to 1-25, the second shrinks from 21-52 to 26-52.
    EffacerPublicationsApresChangementDePeriodes(c, Semaines(1, 20), Semaines(1, 25), Semaines(21, 52), Semaines(26, 52));
    // Searches and copies in one step, as Dates() reads whichever record is current.
    const auto dates = [&](uint8_t genre, uint32_t calendrier) {
        EXPECT_TRUE(ChercherPublication(genre, GProf, prof1, calendrier));
        return Dates();
    };
    for (int w = 21; w <= 25; ++w) {
        EXPECT_EQ(dates(1, c)[size_t(w - 1)], 0.0) << w;
        EXPECT_EQ(dates(2, 0)[size_t(w - 1)], 0.0) << w;
        EXPECT_EQ(dates(1, 0)[size_t(w - 1)], 7.0) << "the first period keeps weeks after the change";
        EXPECT_EQ(dates(0, 0)[size_t(w - 1)], 7.0) << "the same weeks for both periods: once";
    }
    // The weeks on either side of the move, 20 at index 19 and 26 at index 25, keep their date.
    EXPECT_EQ(dates(1, c)[19], 7.0);
    EXPECT_EQ(dates(1, c)[25], 7.0);
}

// A deleted resource or calendar takes its records; the teacher and the room tell they are used.
TEST_F(PublicationTest, DeletionsTakeTheirRecordsAndUsesTellThem)
{
    const uint32_t eleve = vok::test::AjouterEleveDeTest("ALPHA", "Anne", classe1);
    // Found or created, the title is left current, and the next line reads its number from there.
    ASSERT_TRUE(ChercherCiviliteParLibelle("M.") || CreerCivilite("M."));
    ASSERT_TRUE(CreerResponsable("GARDIEN", "Paul", "", XiNumeroCourant(cadre::Handle(TableCivilite))));
    const uint32_t responsable = XiNumeroCourant(cadre::Handle(TableResponsable));
    const uint32_t calendrier = CalendrierDuRang(2);
    struct Cas {
        uint8_t Genre;
        uint32_t Ressource;
    };
    // One resource for each of seven kinds. prof2 stays out because its two records serve for the
    // calendar's deletion and the final count.
    const Cas cas[] = {{GProf, prof1},   {GGroupe, groupe},       {GClasse, classe2}, {GPartie, partie2},
                       {GSalle, salle2}, {5, eleve},              {6, responsable}};
    for (const Cas& c : cas)
        ASSERT_TRUE(DaterPublication(c.Genre, c.Ressource, 1, 5, Semaines(1, 2), 0)) << int(c.Genre);
    ASSERT_TRUE(DaterPublication(GProf, prof2, 1, 5, Semaines(1, 2), calendrier));
    ASSERT_TRUE(DaterPublication(GProf, prof2, 2, 5, Semaines(1, 2), 0));
    // The uses are looked up for the current teacher, so prof2 has to be positioned first.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof2));
    // Bit 32, the first of the extra byte.
    TUtilisationsProfesseur trouvees;
    UtilisationsProfesseurCourant({0, 1}, trouvees);
    EXPECT_EQ(trouvees.Supplement & 1, 1);

    // Takes the record of kind 0 tied to this calendar. The one of kind 1, without a calendar,
    // stays and is the single record counted at the end: 9 made, 1 gone here, 7 in the loop.
    ASSERT_TRUE(cadre::Supprimer(TableCalendrier, calendrier, true));
    EXPECT_FALSE(ChercherPublication(0, GProf, prof2, calendrier));
    EXPECT_TRUE(ChercherPublication(1, GProf, prof2, 0));
    for (const Cas& c : cas) {
        const cadre::Table& t = *DescriptionDeGenreRessourceEx(c.Genre);
        ASSERT_TRUE(cadre::Supprimer(t, c.Ressource, true)) << int(c.Genre);
        // The callback would stop the walk at a first record with 1, so a result of 0 means that
        // none was met.
        EXPECT_EQ(ParcourirPublicationsDeRessource(c.Genre, c.Ressource, [] { return 1; }), 0) << int(c.Genre);
    }
    EXPECT_EQ(NombrePublications(), 1u);
    EXPECT_TRUE(VerifierTablePublication(false, false));
}

// A record whose resource or calendar is gone is reported, then deleted when repaired.
TEST_F(PublicationTest, TheCheckReportsAndRepairs)
{
    ASSERT_TRUE(DaterPublication(GProf, prof1, 1, 5, Semaines(1, 2), 0));
    // Taken now because the messages name the record by this number, and after the repair there is
    // no record to read it from.
    const uint32_t n = XiNumeroCourant(PublicationCourante());
    // Writes the number straight into the record, where CreerPublication would refuse an unknown
    // resource.
    ASSERT_TRUE(cadre::ModifierCourant(TablePublication, 0, [](void* a) { static_cast<TPublication*>(a)->Ressource = 9999; }));
    vok::test::MessagesEnregistres messages;
    EXPECT_FALSE(VerifierTablePublication(false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "NumeroRessource incorrect pour la Publication Publication : N°" + std::to_string(n) + ";");
    messages.Effacer();
    // With true as first argument the check repairs: it adds a second message and deletes the
    // record. The answer is still false, since the table was found wrong.
    EXPECT_FALSE(VerifierTablePublication(true, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{
                                     "NumeroRessource incorrect pour la Publication Publication : N°" + std::to_string(n) + ";",
                                     "Correction impossible pour la Publication Publication : N°" + std::to_string(n) + ";"}));
    EXPECT_EQ(NombrePublications(), 0u);
}

// The course operations date their resources' changes; the resource lists show the mark.
TEST_F(PublicationTest, TheHooksOfCoursesAndListsAreThePublications)
{
    ASSERT_TRUE(CrochetsDesOperationsCours().NoterModificationRessourcesDuCours);
    // The hook below is given no course, so c1 has to be the current one when it runs.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c1));
    CrochetsDesOperationsCours().NoterModificationRessourcesDuCours(1, 77, Semaines(3, 3));
    EXPECT_TRUE(ChercherModificationRessource(0, GProf, prof1));
    const auto& prof = CrochetsDeLaListeProfesseurs().ValeurPublication;
    const auto& classe = CrochetsDeLaListeClasses().ValeurPublication;
    ASSERT_TRUE(prof && classe);
    EXPECT_EQ(prof(prof1), 1);
    // All 52 weeks dated later than the change noted: the mark goes from 1, to publish, to 0.
    ASSERT_TRUE(DaterPublication(GProf, prof1, 1, 1e6, Semaines(1, 52), 0));
    EXPECT_EQ(prof(prof1), 0);
    EXPECT_EQ(classe(GClasse, classe1), 1);
}

} // namespace publication_test
