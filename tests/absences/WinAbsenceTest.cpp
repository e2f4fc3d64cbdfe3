/*
 * Exercises absence records from storage to use: byte layouts, older formats, edits, merging,
 * walks, clipping, consistency checks, conversion, and copying between bases. Tests add absences
 * through the fixture and usually read them back as tuples of first place, last place and reason,
 * with both ends included. Much of the state is shared: the current record, the current base, its
 * version header, the rank translations and the hooks. Order therefore matters, and tests that
 * change the version header put it back. Absences read from older formats wait in a separate list
 * until the conversion turns them into ordinary ones and empties it.
 */
#include "absences/WinAbsence.h"

#include "absences/WinAbsen.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/SemainesCours.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace test_win_absence {

using vok::test::MessagesEnregistres;

// The placement's small school (8 places a day, Monday to Friday, from Monday 3 September 2029): a calendar
// week holds 56 calendar places, a day 8.
class AbsencesTest : public vok::test::EcolePlacement {
protected:
    // A week counts all seven days, closed ones included, so Friday's last place (39) and the next
    // Monday's first (56) are not consecutive numbers.
    static constexpr uint32_t J = 8, W = 56;
    void SetUp() override
    {
        // The base class must build the school first: the open days and the two reasons below are
        // set or looked up in the base it prepares.
        EcolePlacement::SetUp();
        // Saturday and Sunday are closed. The merge test across a weekend depends on this.
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        // Reasons are looked up by their stored ident. The absence functions take the record
        // number returned here, not the ident.
        maladie = MotifAbsenceDIdent(1);
        stage = MotifAbsenceDIdent(2);
    }

    // A calendar place: week from 1, day from 0 (Monday), slot in the day.
    static uint32_t P(int32_t semaine, uint32_t jour, uint32_t creneau) { return uint32_t(semaine - 1) * W + jour * J + creneau; }

    // Returns the number of the new record, relying on AjouterAbsence leaving it current. A failed
    // addition marks the test as failed but does not stop it, so the number returned would then be
    // that of whatever record is current. Genre 0, the default, is the teachers'.
    static uint32_t Ajouter(uint32_t debut, uint32_t fin, uint32_t motif, uint32_t ressource, uint8_t genre = 0)
    {
        EXPECT_TRUE(AjouterAbsence(debut, fin, motif, ressource, genre));
        return XiNumeroCourant(AbsenceCourante());
    }

    // The absences of a resource, as (first place, last place, reason), by first place.
    static std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Absences(uint32_t ressource, uint8_t genre = 0)
    {
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> liste;
        ParcourirAbsencesDeRessource(
            genre, ressource,
            [&] {
                // The walk passes no argument: it makes each absence current in turn, so the
                // fields are copied out before it moves on.
                const TAbsence* a = AbsenceCourante();
                liste.emplace_back(a->PlaceDebut, a->PlaceFin, a->Motif);
                // Zero lets the walk continue, so the list is complete.
                return uint8_t(0);
            },
            true);
        return liste;
    }

    uint32_t maladie = 0, stage = 0;
};

// ---- Stored layouts ----

std::vector<uint8_t> Octets32(std::initializer_list<uint32_t> valeurs)
{
    std::vector<uint8_t> r;
    // Lowest byte first, whatever the machine: 0x1234 gives 34 12 00 00.
    for (uint32_t v : valeurs)
        for (int i = 0; i < 4; ++i)
            r.push_back(uint8_t(v >> (8 * i)));
    return r;
}

// Writes one class absence to its stored form, compares every byte, then alters one field at a
// time and reads it back to see which records are refused.
TEST_F(AbsencesTest, TheRecordGoesToTheFileByteForByteAndBadRecordsAreNotLoaded)
{
    const uint32_t absence = Ajouter(P(2, 1, 3), P(2, 3, 5), stage, classe2, GClasse);
    TNetXi* t = BaseCourante()->ChercherTable("ABSENCE");
    ASSERT_NE(t, nullptr);
    // Four 4-byte numbers (ident, first place, last place, reason), one genre byte with three zero
    // bytes, then the 4-byte resource: 16 + 4 + 4 = 24.
    ASSERT_EQ(t->TailleArticle, 24u);
    std::vector<uint8_t> ecrit(24, 0);
    ASSERT_TRUE(XiLireArticle(AbsenceCourante(), absence));
    t->SurEcrireArticle(AbsenceCourante(), ecrit.data(), 0x1234, 1);
    // P(2, 1, 3) is 56 + 8 + 3 = 67 and P(2, 3, 5) is 56 + 24 + 5 = 85. The closing 2 is the ident
    // of the reason, not its record number.
    std::vector<uint8_t> attendu = Octets32({1, P(2, 1, 3), P(2, 3, 5), 2});
    attendu.insert(attendu.end(), {GClasse, 0, 0, 0});
    // The file holds the resource's ident, while the record in memory holds its number. Reading
    // does the reverse translation, checked below with classe2.
    const std::vector<uint8_t> ressource = Octets32({cadre::IdentDe(TableClasse, classe2)});
    attendu.insert(attendu.end(), ressource.begin(), ressource.end());
    EXPECT_EQ(ecrit, attendu);
    // Writing also notes the given file position in the record.
    EXPECT_EQ(int32_t{AbsenceCourante()->Position}, 0x1234);

    struct Cas {
        const char* nom;
        size_t octet;
        uint32_t valeur;
        bool charge;
    };
    // Each case overwrites the field at one offset and leaves the rest valid, so a refusal can
    // only come from that field. The end case uses 364 * 8 = 2912, one past the last place, 2911.
    const Cas cas[] = {
        {"tel quel", 0, 77, true},
        {"motif inconnu", 12, 999, false},
        {"genre sans table", 16, 5, false},
        {"ressource inconnue", 20, 999, false},
        {"fin hors du calendrier", 8, 364 * J, false},
        {"début hors du calendrier", 4, 0x7FFFFFFF, false},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> lu = ecrit;
        // The genre is a single byte; a 4-byte write here would also overwrite the three zero
        // bytes after it.
        if (c.octet == 16)
            lu[16] = uint8_t(c.valeur);
        else
            octets::PutU32(lu.data() + c.octet, c.valeur);
        TAbsence a{};
        EXPECT_EQ(t->SurLireArticle(lu.data(), &a, 40, 1), c.charge) << c.nom;
        if (c.charge) {
            EXPECT_EQ(uint32_t{a.Ident}, 77u);
            EXPECT_EQ(uint32_t{a.Ressource}, classe2);
            EXPECT_EQ(uint32_t{a.Motif}, stage);
            EXPECT_EQ(uint8_t{a.Genre}, GClasse);
        }
    }
}

// The layouts of older bases go to the older absences, for the conversion.
TEST_F(AbsencesTest, OlderLayoutsAreKeptForTheConversion)
{
    const uint32_t identProf = cadre::IdentDe(TableProfesseur, prof1), identRemplacant = cadre::IdentDe(TableProfesseur, prof2);
    const uint32_t identMatiere = cadre::IdentDe(TableMatiere, MatiereSansNom());
    // The version header decides which layout DeclarerTableAbsence chooses, so it is saved here
    // and restored at the end.
    const TypeVersion programme = EnteteBaseCourante();
    struct Cas {
        uint32_t majeure, mineure, revision, taille;
    };
    for (const Cas& v : {Cas{10, 5, 0, 24}, Cas{11, 2, 0, 28}, Cas{12, 5, 0, 32}}) {
        EnteteBaseCourante().Majeure = v.majeure;
        EnteteBaseCourante().Mineure = v.mineure;
        EnteteBaseCourante().Revision = v.revision;
        // Declaring the table again picks the layout for the version just set. It also starts the
        // list of older absences afresh: the expected count drops from 3 to 2 on the second pass
        // instead of growing.
        DeclarerTableAbsence(*BaseCourante());
        TNetXi* t = BaseCourante()->ChercherTable("ABSENCE");
        ASSERT_EQ(t->TailleArticle, v.taille) << v.majeure;
        // Builds the longest form, eight numbers or 32 bytes, and cuts it to the layout's size: 28
        // bytes lose the last value, 24 lose the subject as well.
        auto enregistrement = [&](uint32_t ident, uint32_t motif, uint32_t prof, uint32_t remplacant, uint32_t matiere) {
            std::vector<uint8_t> r = Octets32({ident, P(3, 0, 0), P(3, 0, 7), motif, prof, remplacant, matiere, 0xABCD});
            r.resize(v.taille);
            return r;
        };
        const std::vector<std::vector<uint8_t>> lus = {
            enregistrement(5, 1, identProf, 0xFFFFFFFF, identMatiere), // a study hall
            enregistrement(6, 2, identProf, identRemplacant, identMatiere),
            enregistrement(7, 1, identProf, 0xFFFFFFFF, identMatiere),   // same teacher, reason and start
            enregistrement(8, 999, identProf, 0, identMatiere),          // unknown reason
            enregistrement(9, 1, 999, 0, identMatiere),                  // unknown teacher
            enregistrement(10, 1, identProf, 999, identMatiere),         // unknown substitute
            enregistrement(11, 3, identProf, 0, 999),                    // unknown subject, from 11.0.1
        };
        for (std::vector<uint8_t> r : lus) {
            TAbsence a{};
            EXPECT_FALSE(t->SurLireArticle(r.data(), &a, 0, 1)); // nothing goes to the absences themselves
        }
        const std::vector<TAbsenceAncienne>& anciennes = AbsencesAnciennes();
        // Records 5 and 6 are kept in each layout; 7 is a duplicate and 8, 9 and 10 have an
        // unknown reference. Record 11 fails on its subject, which the 24-byte layout does not
        // hold, so there it makes a third.
        ASSERT_EQ(anciennes.size(), v.taille == 24 ? 3u : 2u) << v.majeure;
        // The stored 0xFFFFFFFF is read as the signed value -1.
        EXPECT_EQ(anciennes[0].Remplacant, -1);
        EXPECT_EQ(anciennes[0].Motif, maladie);
        EXPECT_EQ(anciennes[0].Professeur, prof1);
        EXPECT_EQ(anciennes[0].PlaceFin, P(3, 0, 7));
        EXPECT_EQ(anciennes[1].Remplacant, int32_t(prof2));
        // Without a subject in the record the field is 1; with one, the stored ident is translated
        // to a record number.
        EXPECT_EQ(anciennes[0].Matiere, v.taille == 24 ? 1u : MatiereSansNom());
        EXPECT_EQ(anciennes[0].Valeur, v.taille == 32 ? 0xABCDu : 0u);
    }
    EnteteBaseCourante() = programme;
    // The table must be declared again after the header is restored, otherwise it would keep the
    // 32-byte layout of the last pass.
    DeclarerTableAbsence(*BaseCourante());
    EXPECT_EQ(BaseCourante()->ChercherTable("ABSENCE")->TailleArticle, 24u);
}

// The older stream names teachers and reasons by rank, so each rank must have a translation before
// the read.
TEST_F(AbsencesTest, TheOlderStreamTranslatesRanksAndChecksItsCount)
{
    const TypeVersion programme = EnteteBaseCourante();
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("PROFESSEUR"), 1, prof2);
    AjouterTranslation(ContexteTable("MOTIFABSENCE"), 4, stage);
    // Five numbers per record: teacher rank 1, reason rank 4, first place, last place, and a zero.
    // The second record uses reason rank 3, which has no translation.
    std::vector<uint8_t> flux = Octets32({1, 4, P(5, 2, 0), P(5, 2, 3), 0});
    const std::vector<uint8_t> sansMotif = Octets32({1, 3, P(6, 0, 0), P(6, 0, 1), 0});
    flux.insert(flux.end(), sansMotif.begin(), sansMotif.end());
    TFluxAncienFormat lecture(flux);
    LireAbsencesAncienFormat(lecture, 2, true);
    // The record without a known reason is dropped from the list but still consumed, so the stream
    // ends exactly after two records.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(AbsencesAnciennes().size(), 1u);
    EXPECT_EQ(AbsencesAnciennes()[0].Professeur, prof2);
    EXPECT_EQ(AbsencesAnciennes()[0].Motif, stage);
    EXPECT_EQ(AbsencesAnciennes()[0].Matiere, MatiereSansNom());
    TFluxAncienFormat court(flux);
    // Three records are announced but the stream holds two, so the read throws instead of
    // returning a partial result.
    EXPECT_THROW(LireAbsencesAncienFormat(court, 3, true), EReadVokError);
    // The load error flag and the translations are shared state, so they are reset before the test
    // ends.
    ErreurChargement() = false;
    DetruireTranslations();
    InitialiserTranslations();
    EnteteBaseCourante() = programme;
}

// ---- Changes, texts, walks ----

TEST_F(AbsencesTest, AddingNeedsTheReasonAndTheResourceAndAnInvertedRangeIsNeverWritten)
{
    // Each refused addition must leave the count unchanged, including the variant that also
    // applies the absence.
    const uint32_t avant = NombreAbsences();
    EXPECT_FALSE(AjouterAbsence(0, 3, 999, prof1, GProf));
    EXPECT_FALSE(AjouterAbsence(0, 3, maladie, 999, GProf));
    EXPECT_FALSE(AjouterAbsence(0, 3, maladie, prof1, 5));
    EXPECT_FALSE(AjouterAbsenceEtAppliquer(0, 3, maladie, 999, GSalle));
    EXPECT_EQ(NombreAbsences(), avant);

    const uint32_t absence = Ajouter(P(1, 0, 0), P(1, 0, 3), maladie, prof1);
    EXPECT_FALSE(ModifierPlacesAbsenceCourante(10, 9));
    EXPECT_EQ(PlaceDebutAbsence(absence), P(1, 0, 0));
    EXPECT_EQ(PlaceFinAbsence(absence), P(1, 0, 3));
    // An absence of a single place is valid, since both ends are included; only a first place
    // after the last is refused.
    EXPECT_TRUE(ModifierPlacesAbsenceCourante(9, 9));
    EXPECT_EQ(PlaceFinAbsence(absence), 9u);
}

TEST_F(AbsencesTest, DateTexts)
{
    // Row 0 receives the start labels and row 1 the end labels, so the expected texts show which
    // row each end is taken from.
    AllouerHoraires();
    for (int place = 0; place < 8; ++place) {
        FixerTexteHoraire(0, place, "D" + std::to_string(place));
        FixerTexteHoraire(1, place, "F" + std::to_string(place));
    }
    const std::string de = TraduireCle("FicGrAbsStrde"), a = TraduireCle("FicGrAbsStrAAccent"),
                      au = TraduireCle("FicGrAbsStrAu");
    // Tuesday 4 September 2029 is day 1.
    EXPECT_EQ(TexteDatesAbsence(P(1, 1, 0), P(1, 1, 3)), "04/09 " + de + "D0 " + a + "F3");
    EXPECT_EQ(TexteDatesAbsence(P(1, 1, 2), P(1, 1, 7)), "04/09 " + de + "D2 " + a + "F7");
    // Over several days each end carries its own date. P(2, 0, 7) falls on day 7, counted from
    // Monday 3 September as day 0, hence 10/09.
    EXPECT_EQ(TexteDatesAbsence(P(1, 1, 2), P(2, 0, 7)), "04/09 " + a + "D2 " + au + "10/09 " + a + "F7");
}

TEST_F(AbsencesTest, AdjacentAbsencesOfOneReasonMergeAcrossTheWeekend)
{
    // Friday of week 1 to its last place, then Monday of week 2 from its first.
    Ajouter(P(1, 4, 2), P(1, 4, 7), maladie, prof1);
    // Places 40 to 55 between the two absences belong to closed days, so they do not count as a
    // gap.
    Ajouter(P(2, 0, 0), P(2, 0, 5), maladie, prof1);
    Ajouter(P(3, 4, 0), P(3, 4, 7), maladie, prof2);
    // Adjacent in the same way, but with another reason, so both absences must survive the merge.
    Ajouter(P(4, 0, 0), P(4, 0, 2), stage, prof2);
    FusionnerAbsencesDesProfesseurs();
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    EXPECT_EQ(Absences(prof1), (std::vector<T>{{P(1, 4, 2), P(2, 0, 5), maladie}}));
    EXPECT_EQ(Absences(prof2), (std::vector<T>{{P(3, 4, 0), P(3, 4, 7), maladie}, {P(4, 0, 0), P(4, 0, 2), stage}}));

    // Next places of one day merge too; a gap keeps them apart.
    Ajouter(P(5, 1, 0), P(5, 1, 2), stage, prof1);
    Ajouter(P(5, 1, 3), P(5, 1, 4), stage, prof1);
    Ajouter(P(5, 1, 6), P(5, 1, 7), stage, prof1);
    // Places 232 to 234 and 235 to 236 join into 232 to 236. Place 237 is free, so 238 to 239
    // stays separate.
    FusionnerAbsencesDeRessource(GProf, prof1);
    EXPECT_EQ(Absences(prof1), (std::vector<T>{{P(1, 4, 2), P(2, 0, 5), maladie},
                                               {P(5, 1, 0), P(5, 1, 4), stage},
                                               {P(5, 1, 6), P(5, 1, 7), stage}}));
}

TEST_F(AbsencesTest, TheWeekByWeekWalkHandsCopiesAndLeavesTheRecordAlone)
{
    // Runs from place 75 to 181 and is handed over in three pieces: 75 to 111, 112 to 167 and 168
    // to 181.
    const uint32_t longue = Ajouter(P(2, 2, 3), P(4, 1, 5), maladie, prof1);
    Ajouter(P(6, 0, 0), P(6, 0, 1), stage, prof1);
    std::vector<std::pair<uint32_t, uint32_t>> morceaux;
    auto noter = [&](const TAbsence& a) {
        morceaux.emplace_back(a.PlaceDebut, a.PlaceFin);
        return uint8_t(0);
    };
    EXPECT_EQ(ParcourirAbsencesProfesseurParSemaine(prof1, noter), 0);
    using M = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(morceaux, (M{{P(2, 2, 3), P(3, 0, 0) - 1}, {P(3, 0, 0), P(4, 0, 0) - 1}, {P(4, 0, 0), P(4, 1, 5)},
                           {P(6, 0, 0), P(6, 0, 1)}}));
    // The walk stops after the absence whose last piece answered non-zero.
    morceaux.clear();
    // The third piece is the last of the long absence. Its answer, 4, becomes the result of the
    // walk, and the absence of week 6 is not visited.
    EXPECT_EQ(ParcourirAbsencesProfesseurParSemaine(prof1, [&](const TAbsence& a) {
                  noter(a);
                  return uint8_t(morceaux.size() == 3 ? 4 : 0);
              }),
              4);
    EXPECT_EQ(morceaux.size(), 3u);
    // A routine that throws leaves the stored absence as it was.
    EXPECT_THROW(ParcourirAbsencesProfesseurParSemaine(prof1,
                                                       [](const TAbsence&) -> uint8_t { throw std::runtime_error("x"); }),
                 std::runtime_error);
    // The routine receives shortened copies, so even an exception in the middle of a walk cannot
    // leave a weekly piece in place of the full range.
    EXPECT_EQ(PlaceDebutAbsence(longue), P(2, 2, 3));
    EXPECT_EQ(PlaceFinAbsence(longue), P(4, 1, 5));
}

TEST_F(AbsencesTest, CoursesTouchedAndWhatTheOtherUnitsAsk)
{
    // Monday of week 3: c1 (places 2 and 3) is touched, c2 (Tuesday) not; week 10's Wednesday is a holiday.
    Ajouter(P(3, 0, 3), P(3, 0, 7), maladie, prof1);
    std::vector<std::pair<uint32_t, int32_t>> touches;
    // The walk over courses works on the current absence, so the record is selected first.
    ASSERT_TRUE(cadre::Chercher(TableAbsence, 1));
    ParcourirCoursTouchesParAbsenceCourante(
        [&](const TMorceauSemaineAbsence& m) {
            touches.emplace_back(CoursCourant(), m.Semaine);
            return uint8_t(0);
        },
        TousStatutsCours);
    // Sharing place 3 is enough: the course also uses place 2, before the absence starts.
    EXPECT_EQ(touches, (std::vector<std::pair<uint32_t, int32_t>>{{c1, 3}}));

    const auto& absent = CrochetsDesSemainesCours().ProfesseurAbsentALaPlace;
    EXPECT_TRUE(absent(prof1, 3, 3));
    EXPECT_FALSE(absent(prof1, 2, 3));
    EXPECT_FALSE(absent(prof2, 3, 3));
    std::vector<std::array<uint32_t, 4>> vues;
    // Each range arrives as week and place for both ends: places 115 to 119 become week 3 place 3
    // to week 3 place 7.
    CrochetsDuPlacement().AbsencesDeRessource(GProf, prof1, S::DeA(3, 3), [&](int32_t s1, uint32_t p1, int32_t s2, uint32_t p2) {
        vues.push_back({uint32_t(s1), p1, uint32_t(s2), p2});
    });
    EXPECT_EQ(vues, (std::vector<std::array<uint32_t, 4>>{{3, 3, 3, 7}}));
    vues.clear();
    CrochetsDuPlacement().AbsencesDeRessource(GProf, prof1, S::DeA(4, 52), [&](int32_t, uint32_t, int32_t, uint32_t) {
        vues.push_back({});
    });
    EXPECT_TRUE(vues.empty());
    // Asks whether an absence lies outside the given weeks. The only one is in week 3, so starting
    // at week 3 leaves nothing outside and starting at week 4 does.
    EXPECT_FALSE(CrochetsDeLAnneeScolaire().AbsencesHorsSemaines(3, 40));
    EXPECT_TRUE(CrochetsDeLAnneeScolaire().AbsencesHorsSemaines(4, 40));
    EXPECT_TRUE(CrochetsDeLaFusion().AbsencesPresentes());
}

TEST_F(AbsencesTest, ClippingToANewYear)
{
    Ajouter(P(1, 0, 0), P(1, 4, 7), maladie, prof1);   // wholly before: deleted
    Ajouter(P(2, 2, 0), P(3, 1, 7), maladie, prof2);   // straddles the start
    Ajouter(P(50, 0, 0), P(52, 4, 7), stage, prof2);   // straddles the end
    // Old week 3 becomes week 1, so places move down by 2 * 56 = 112. The straddling end, P(3, 1,
    // 7) = 127, becomes 15.
    RestreindreAbsencesAuxSemaines(3, 50);
    EXPECT_TRUE(Absences(prof1).empty());
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    // The absence cut at the end stops on the Friday of old week 50, now week 48, not on its
    // Sunday.
    EXPECT_EQ(Absences(prof2), (std::vector<T>{{0, P(1, 1, 7), maladie}, {P(48, 0, 0), P(48, 4, 7), stage}}));
}

TEST_F(AbsencesTest, ChecksInOrderFirstFailureOnly)
{
    struct Cas {
        const char* nom;
        void (*abimer)(TAbsence&, uint32_t sansNom);
        const char* message;
    };
    // The first two cases also set the last place to 0, which inverts the range 5 to 9, yet only
    // the reason or resource message is expected. This fixes the order of the checks. The third
    // uses the unnamed teacher, an existing record that an absence may not refer to.
    const Cas cas[] = {
        {"motif", [](TAbsence& a, uint32_t) { a.Motif = 999; a.PlaceFin = 0; }, "NumeroMotif incorrect pour l' absence "},
        {"ressource", [](TAbsence& a, uint32_t) { a.Ressource = 999; a.PlaceFin = 0; },
         "NumeroRessource incorrect pour l' absence "},
        {"sans nom", [](TAbsence& a, uint32_t sansNom) { a.Ressource = sansNom; }, "NumeroRessource incorrect pour l' absence "},
        {"places", [](TAbsence& a, uint32_t) { a.PlaceFin = 1; }, "Place début > place fin pour l' absence !!"},
    };
    for (const Cas& c : cas) {
        const uint32_t absence = Ajouter(5, 9, maladie, prof1);
        TAbsence* a = AbsenceCourante();
        c.abimer(*a, RessourceSansNom(GProf));
        // The field was changed in the current record's buffer; the check sees it only once it is
        // written back.
        ASSERT_TRUE(XiModifier(a)) << c.nom;
        {
            // The inner scope ends this recorder before the next one starts, so each count begins
            // at zero. Without correction the fault is reported and the absence kept.
            MessagesEnregistres messages;
            EXPECT_FALSE(VerifierAbsences(false, true)) << c.nom;
            ASSERT_EQ(messages.Nombre(), 1u) << c.nom;
            EXPECT_EQ(messages.Recus[0].Texte.rfind(c.message, 0), 0u) << messages.Recus[0].Texte;
            EXPECT_TRUE(ExisteAbsence(absence));
        }
        MessagesEnregistres messages;
        EXPECT_FALSE(VerifierAbsences(true, true)) << c.nom;
        // With correction the fault is reported again, then a second message says it cannot be
        // repaired, and the absence is deleted.
        ASSERT_EQ(messages.Nombre(), 2u) << c.nom;
        EXPECT_EQ(messages.Recus[1].Texte.rfind("Correction impossible pour l' absence ", 0), 0u);
        EXPECT_FALSE(ExisteAbsence(absence)) << c.nom;
        EXPECT_TRUE(VerifierAbsences(true, true));
    }
    Ajouter(5, 9, maladie, prof1);
    ASSERT_TRUE(cadre::Chercher(TableAbsence, XiNumeroCourant(AbsenceCourante())));
    // DecrireAbsence takes no record number: it describes the absence selected just above. Four
    // bits are set in the mask and four fields appear in the text.
    EXPECT_EQ(DecrireAbsence(0b1111000, "fin", 2),
              "  Absence : PlaceDebut = 5; PlaceFin = 9; Motif = " + std::to_string(maladie) + "; Ressource = " +
                  std::to_string(prof1) + "; fin");
}

// ---- Older absences and merges ----

TEST_F(AbsencesTest, OlderAbsencesBecomeAbsencesAndSubstitutesAndFailuresAreCounted)
{
    const TypeVersion programme = EnteteBaseCourante();
    EnteteBaseCourante().Majeure = 12;
    EnteteBaseCourante().Mineure = 5;
    DeclarerTableAbsence(*BaseCourante());
    TNetXi* t = BaseCourante()->ChercherTable("ABSENCE");
    const uint32_t identProf = cadre::IdentDe(TableProfesseur, prof1);
    for (const std::vector<uint8_t>& r :
         {Octets32({1, P(3, 0, 0), P(3, 0, 7), 1, identProf, 0xFFFFFFFF, 1, 0}),
          Octets32({2, P(4, 0, 0), P(4, 0, 7), 2, identProf, cadre::IdentDe(TableProfesseur, prof2), 1, 0}),
          Octets32({3, P(5, 1, 0), P(5, 1, 7), 1, identProf, 0, 1, 0})}) {
        // Elements of an initializer list are const, so the reader is given a modifiable copy.
        std::vector<uint8_t> lu = r;
        TAbsence a{};
        EXPECT_FALSE(t->SurLireArticle(lu.data(), &a, 0, 1));
    }
    // The current version is put back before the conversion, which works from the waiting list and
    // no longer from the older records.
    EnteteBaseCourante() = programme;
    ASSERT_EQ(AbsencesAnciennes().size(), 3u);

    // The weekly timetable's substitute creation, recorded on the way; its failure in week 4 injected.
    std::vector<std::tuple<uint32_t, int32_t, uint32_t, int32_t>> poses;
    // The capture copies the real routine before the hook is replaced, so the replacement can call
    // it without calling itself.
    Installer(CrochetsDesAbsences().PoserSubstitutAncien,
              [&, reelle = CrochetsDesAbsences().PoserSubstitutAncien](uint32_t cours, int32_t semaine, uint32_t absent,
                                                                      int32_t remplacant, uint32_t matiere) {
                  poses.emplace_back(cours, semaine, absent, remplacant);
                  if (semaine == 4)
                      throw Exception("place prise");
                  return reelle(cours, semaine, absent, remplacant, matiere);
              });
    const TRapportConversionAbsences rapport = ConvertirAnciennesAbsences();
    // An absence counts even when its substitute fails: three absences, one substitute placed in
    // week 3, one failure in week 4. The third record, with substitute 0, asks for no placement.
    EXPECT_EQ(rapport.Absences, 3u);
    EXPECT_EQ(rapport.Substituts, 1u);
    EXPECT_EQ(rapport.Echecs, 1u);
    ASSERT_EQ(rapport.Messages.size(), 1u);
    EXPECT_NE(rapport.Messages[0].find("place prise"), std::string::npos);
    using Pose = std::tuple<uint32_t, int32_t, uint32_t, int32_t>;
    EXPECT_EQ(poses, (std::vector<Pose>{{c1, 3, prof1, -1}, {c1, 4, prof1, int32_t(prof2)}}));
    // The course has its substitute in week 3.
    EXPECT_EQ(ListeSubstitutsDuCours(c1, S::DeA(3, 3)).size(), 1u);
    // The failed substitute does not undo its absence, so all three remain.
    EXPECT_EQ(Absences(prof1).size(), 3u);
    EXPECT_TRUE(AbsencesAnciennes().empty());
    EXPECT_EQ(ConvertirAnciennesAbsences().Absences, 0u); // once only
}

TEST_F(AbsencesTest, ACopyIntoABaseWhoseYearStartsLaterDropsAndShortens)
{
    const int32_t autre = Slot + 1;
    {
        // Makes the other base current for this block only. The additions after it go to the
        // target base again.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        TypeInfosBase& infos = InfosBase();
        const TypeInfosBase& cible = InfosBase(Slot);
        infos.NombreJours = cible.NombreJours;
        infos.NombreHeuresParJour = cible.NombreHeuresParJour;
        infos.NombrePlacesParHeure = cible.NombrePlacesParHeure;
        // The grid dimensions are computed from the days, hours and places copied just above, so
        // this call must follow them.
        CalculerDimensionsGrille(infos);
        infos.JoursOuvres = cible.JoursOuvres;
        // Both bases number places from their own first day, so a source place is 14 * 8 = 112
        // higher than the target place for the same moment.
        infos.DateDebutAnnee = InfosBase(Slot).DateDebutAnnee - 14; // two weeks earlier than the target
        // The end date is included, so adding 363 gives 364 days, or 52 full weeks.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
        // The merged absences are expected under prof1, so this teacher has to be matched with
        // prof1 by the merge.
        const uint32_t martin = XiNumeroCourant(cadre::Handle(TableProfesseur));
        const uint32_t m = MotifAbsenceDIdent(1);
        ASSERT_TRUE(AjouterAbsence(P(1, 0, 0), P(1, 4, 7), m, martin, GProf)); // ends before the target's year
        ASSERT_TRUE(AjouterAbsence(P(2, 3, 3), P(3, 2, 5), m, martin, GProf)); // straddles its start
        ASSERT_TRUE(AjouterAbsence(P(4, 0, 2), P(4, 0, 4), m, martin, GProf)); // inside
    }
    Ajouter(P(2, 0, 3), P(2, 0, 3), maladie, prof1); // the target's own, inside the third
    // Named objects last until the end of the test, so both phase hooks stay empty while the merge
    // runs.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    using T = std::tuple<uint32_t, uint32_t, uint32_t>;
    // Source day 10 slot 3 is before the target's first day: raised to it, its slot kept; the third loses
    // the place the target held already, each remaining place an absence of its own.
    EXPECT_EQ(Absences(prof1), (std::vector<T>{{P(1, 0, 3), P(1, 2, 5), maladie},
                                               {P(2, 0, 2), P(2, 0, 2), maladie},
                                               {P(2, 0, 3), P(2, 0, 3), maladie},
                                               {P(2, 0, 4), P(2, 0, 4), maladie}}));
}

} // namespace test_win_absence
