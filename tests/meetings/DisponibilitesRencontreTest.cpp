/*
 * Exercises the records that say, for one meeting session and one owner (a teacher, a guardian or
 * the session itself), which minutes of the day are blocked. The tests create records with
 * CreerDisponibilite, change them minute by minute or by moving and shortening the session, then
 * read them back as ranges, flags, counts or a combined map. Several calls name no record and work
 * on the table's current one, so a creation or a lookup has to come just before them. The later
 * tests follow the records through the deletion of their owner, the base file, the table check and
 * the text dumps.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/codes/DataChange.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_disponibilites_rencontre {

namespace GE = GenreElementRencontre;

class DisponibilitesRencontreTest : public vok::test::BaseRencontres {
protected:
    DisponibilitesRencontreTest() : BaseRencontres(22) { }
};

TEST_F(DisponibilitesRencontreTest, ClearingTheLastMinuteDeletesTheRecord)
{
    const uint32_t session = Session("Réunion");
    const uint32_t prof = Professeur("MARTIN");
    // Three refusals: the nameless teacher as owner, a kind outside 1 to 4, and a session number
    // other than the one just created.
    EXPECT_FALSE(CreerDisponibilite(session, GE::Professeur, ProfesseurSansNom(), {}));
    EXPECT_FALSE(CreerDisponibilite(session, 7, prof, {}));
    EXPECT_FALSE(CreerDisponibilite(99, GE::Professeur, prof, {}));
    // An empty map is accepted at creation. The new record becomes the current one, which
    // RendreIndisponible relies on below, since it is given a minute and nothing else.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof, {}));
    EXPECT_FALSE(CreerDisponibilite(session, GE::Professeur, prof, {})); // one record per owner and session
    // Recording starts after the creation, so the list holds one entry for each of the two edits
    // and nothing from the setup.
    vok::test::TraitementsEnregistres traitements;
    ASSERT_TRUE(RendreIndisponible(1030));
    ASSERT_TRUE(RendreIndisponible(1031));
    EXPECT_EQ(traitements.noms, (std::vector<std::string>{"", ""})); // marked, under no treatment
    EXPECT_EQ(Plages(session, GE::Professeur, prof), "1030-1031");
    // The 0 after the teacher is the place of a second owner, used for a student's two guardians.
    EXPECT_EQ(FlagsMinute(GE::Professeur, prof, 0, 1031, session), DrapeauMinute::Indisponible);
    ASSERT_TRUE(RendreDisponible(1030));
    // Minute 1031 is still blocked, so the record outlives the first clearing; it goes only when
    // the second one empties its map.
    ASSERT_TRUE(ChercherDisponibilite(session, GE::Professeur, prof));
    ASSERT_TRUE(RendreDisponible(1031));
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Professeur, prof));
    EXPECT_EQ(AccesDisponibiliteRencontre::Nombre(), 0u);
    // With no record left, reads do not fail: the owner simply counts as free at every minute
    // asked.
    EXPECT_EQ(FlagsMinute(GE::Professeur, prof, 0, 1031, session), 0u);
    EXPECT_EQ(NombreMinutesIndisponibles(GE::Professeur, prof, session), 0);
}

TEST_F(DisponibilitesRencontreTest, MovingTheSessionMovesItsOwnBreakOnlyAndTheRangeDropsWhatFallsOut)
{
    // Start 1020 is 17:00 and the length is 120 minutes, so the session covers 1020 to 1139.
    const uint32_t session = Session("Réunion", 1020, 120);
    const uint32_t prof = Professeur("MARTIN");
    const uint32_t resp = Responsable("DUPONT");
    // Minutes leaves out its upper bound while Plages prints both ends: Minutes(1065, 1076) reads
    // back as 1065-1075.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Session, session, Minutes(1065, 1076)));  // 17:45-17:55
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof, Minutes(1080, 1111)));  // 18:00-18:30
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, resp, Minutes(1025, 1040))); // 17:05-17:19
    // 17:00 -> 17:30, the length kept: the break follows, the teacher's minutes stay, those before 17:30 drop.
    DecalerIndisponibilitesSession(session, 1050);
    // The shift above runs while the session still has its old start, from which the offset 1050 -
    // 1020 = 30 follows. The restriction is given no range, so it must wait until the new start is
    // stored.
    ASSERT_TRUE(ModifierDebutSessionN(session, 1050));
    RestreindreDisponibilitesSession(session);
    // Both ends move by 30: 1065 becomes 1095 and 1075 becomes 1105.
    EXPECT_EQ(Plages(session, GE::Session, session), "1095-1105");
    EXPECT_EQ(Plages(session, GE::Professeur, prof), "1080-1110");
    // The guardian's minutes were not shifted, and 1025 to 1039 all lie before the new start 1050.
    EXPECT_EQ(Plages(session, GE::Responsable, resp), "");
    EXPECT_FALSE(ChercherDisponibilite(session, GE::Responsable, resp)); // left empty, deleted

    // 120 -> 60 minutes drops every later minute, in every record, the base marked once.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, resp, Minutes(1100, 1160)));
    // The session now ends at 1050 + 60 = 1110, itself excluded. The teacher loses just minute
    // 1110, the guardian 1110 to 1159, and the break up to 1105 is untouched.
    ASSERT_TRUE(ModifierDureeSessionN(session, 60));
    // Read after the length is changed, so that the difference measured below comes from the
    // restriction alone, although it edits two records.
    const uint64_t avant = GenerationDesModifications();
    RestreindreDisponibilitesSession(session);
    EXPECT_EQ(GenerationDesModifications(), avant + 1);
    EXPECT_EQ(Plages(session, GE::Session, session), "1095-1105");
    EXPECT_EQ(Plages(session, GE::Professeur, prof), "1080-1109");
    EXPECT_EQ(Plages(session, GE::Responsable, resp), "1100-1109");
    // A restriction that changes nothing marks nothing.
    RestreindreDisponibilitesSession(session);
    EXPECT_EQ(GenerationDesModifications(), avant + 1);
    // A given length in place of the session's own.
    RestreindreDisponibilitesSession(session, 40);
    // With 40 minutes the end is 1090: the teacher keeps 1080 to 1089, and the guardian's 1100 to
    // 1109 all fall out.
    EXPECT_EQ(Plages(session, GE::Professeur, prof), "1080-1089");
    EXPECT_EQ(Plages(session, GE::Responsable, resp), "");
}

TEST_F(DisponibilitesRencontreTest, MinutesBlockedByTheSessionAndTheTeacherCountOnce)
{
    const uint32_t session = Session("Réunion", 1020, 120);
    const uint32_t prof = Professeur("MARTIN");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Session, session, Minutes(1060, 1070)));
    // Before the session, inside and overlapping the break, after the session.
    TCarteMinutes carte = Minutes(1000, 1030);
    // Minutes 1065 to 1079 share 1065 to 1069 with the break, the part that could be counted
    // twice.
    for (int32_t m = 1065; m < 1080; ++m)
        FixerMinute(carte, m, true);
    // 1140 is the first minute after the session, since 1020 + 120 is excluded.
    FixerMinute(carte, 1140, true);
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof, carte));
    // The first range is cut to the session, 1020 to 1029, which gives 10. The break and the
    // teacher's second range join into 1060 to 1079, which gives 20. Adding the two records
    // separately would give 10 + 10 + 15 = 35.
    EXPECT_EQ(NombreMinutesIndisponibles(GE::Professeur, prof, session), 10 + 20);
    EXPECT_EQ(NombreMinutesIndisponibles(GE::Session, session, session), 0); // kinds 2 and 3 only
    struct Cas {
        int32_t minute;
        uint32_t drapeaux;
    };
    // One minute for each combination: break alone, break and teacher, teacher alone, neither. The
    // two flags are independent bits, so an overlap shows both.
    const Cas cas[] = {{1062, DrapeauMinute::Session},
                       {1066, DrapeauMinute::Session | DrapeauMinute::Indisponible},
                       {1075, DrapeauMinute::Indisponible},
                       {1090, 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(FlagsMinute(GE::Professeur, prof, 0, c.minute, session), c.drapeaux) << c.minute;
    // Asked for the session itself, the break comes back under the Session flag, not Indisponible.
    // The meeting kind on the next line gives no flag at all, even during the break.
    EXPECT_EQ(FlagsMinute(GE::Session, 0, 0, 1066, session), DrapeauMinute::Session);
    EXPECT_EQ(FlagsMinute(GE::Rencontre, 1, 0, 1066, session), 0u);
    // The second guardian of a student is read with the first.
    const uint32_t resp1 = Responsable("DUPONT"), resp2 = Responsable("DURAND");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, resp2, Minutes(1100, 1101)));
    EXPECT_EQ(FlagsMinute(GE::Responsable, resp1, resp2, 1100, session), DrapeauMinute::Indisponible);
    // The first guardian has no record, so the flag seen just above came entirely from the second.
    EXPECT_EQ(FlagsMinute(GE::Responsable, resp1, 0, 1100, session), 0u);
}

TEST_F(DisponibilitesRencontreTest, TheCombinedMapOfSeveralOwners)
{
    const uint32_t session = Session("Réunion", 1020, 120);
    const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD"), petit = Professeur("PETIT");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Session, session, Minutes(1065, 1070)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, martin, Minutes(1080, 1081)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, bernard, Minutes(1080, 1081)));
    // One entry per minute of the day, 24 * 60. The array is reused by every call below, so
    // CarteCombinee has to overwrite what the previous call left: the empty selection expects 0 at
    // 1080 right after a case that put two flags there.
    std::array<uint32_t, 1440> carte{};
    constexpr uint32_t I = DrapeauMinute::Indisponible, M = DrapeauMinute::MemeEtat, S = DrapeauMinute::Session;
    struct Cas {
        std::vector<uint32_t> selection;
        uint32_t a1080, a1050, a1066;
    };
    // One blocked, the other free (without a record): they disagree at 18:00 and agree where both are free.
    const Cas cas[] = {{{martin, petit}, I, M, S | M},
                       {{petit, martin}, I, M, S | M},
                       {{martin, bernard}, I | M, M, S | M},
                       {{martin}, I | M, M, S | M},
                       {{}, 0, 0, S}};
    // MemeEtat says that the selected owners agree, whether blocked or free. The order of the
    // selection does not matter, and a single owner agrees with itself. With no owner there is
    // nothing to agree, so only the session's break remains.
    for (const Cas& c : cas) {
        CarteCombinee(carte, GE::Professeur, c.selection, session);
        EXPECT_EQ(carte[1080], c.a1080) << c.selection.size();
        EXPECT_EQ(carte[1050], c.a1050) << c.selection.size();
        EXPECT_EQ(carte[1066], c.a1066) << c.selection.size();
    }
    // The sessions' view leaves the owners out: MARTIN is blocked at 1080 but gives no flag, and
    // the break stands without MemeEtat.
    CarteCombinee(carte, GE::Professeur, {martin}, session, VueCarteCombinee::Sessions);
    EXPECT_EQ(carte[1080], 0u);
    EXPECT_EQ(carte[1066], S);
}

// The meetings' view combines the guardians linked to each selected meeting (the meetings table stands here for
// its unit, not built yet), never an owner read by the meeting's student number.
TEST_F(DisponibilitesRencontreTest, TheMeetingsViewCombinesTheGuardiansLinkedToEachMeeting)
{
    const uint32_t session = Session("Réunion", 1020, 120);
    const uint32_t dupont = Responsable("DUPONT"), durand = Responsable("DURAND");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, dupont, Minutes(1030, 1031)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, durand, Minutes(1040, 1041)));
    // Meeting 1 is DUPONT's, meeting 2 has none; a guardian of the student's number would be DUPONT too.
    std::vector<std::pair<uint32_t, uint8_t>> demandes;
    // The hook tells which owners of a kind belong to a meeting. The lambda logs each request and
    // holds this test's locals by reference, so it must not be called once they are gone.
    Installer(CrochetsDesDisponibilitesRencontre().ProprietairesDeRencontre, [&](uint32_t rencontre, uint8_t genre) {
        demandes.push_back({rencontre, genre});
        return rencontre == 1 ? std::vector<uint32_t>{dupont} : std::vector<uint32_t>{};
    });
    std::array<uint32_t, 1440> carte{};
    // Meeting 2 has no guardian, so the selection of owners is empty and DUPONT's blocked minute
    // must not show.
    CarteCombinee(carte, GE::Responsable, {2}, session, VueCarteCombinee::Rencontres);
    EXPECT_EQ(carte[1030], 0u);
    CarteCombinee(carte, GE::Responsable, {1, 2}, session, VueCarteCombinee::Rencontres);
    // Meeting 1 brings DUPONT and meeting 2 nobody, so the result is that of a single owner:
    // blocked and in agreement.
    EXPECT_EQ(carte[1030], DrapeauMinute::Indisponible | DrapeauMinute::MemeEtat);
    // DURAND is blocked at 1040 but linked to neither meeting, so the minute counts as free.
    EXPECT_EQ(carte[1040], DrapeauMinute::MemeEtat);
    // The kind passed to CarteCombinee reaches the hook unchanged, and the last meeting selected
    // is the last one asked about.
    EXPECT_EQ(demandes.back(), (std::pair<uint32_t, uint8_t>{2, GE::Responsable}));
}

TEST_F(DisponibilitesRencontreTest, AnOwnerThatGoesTakesItsRecords)
{
    const uint32_t session = Session("Réunion"), autre = Session("Autre");
    const uint32_t prof = Professeur("MARTIN"), resp = Responsable("DUPONT");
    // Two sessions with two owners make four records, so a deletion that looked at one session
    // only would leave some behind.
    for (uint32_t s : {session, autre}) {
        ASSERT_TRUE(CreerDisponibilite(s, GE::Professeur, prof, Minutes(1030, 1040)));
        ASSERT_TRUE(CreerDisponibilite(s, GE::Responsable, resp, Minutes(1030, 1040)));
    }
    // The query on uses reads the current guardian, so it has to be looked up first. The mask
    // keeps the answer to the one bit tested.
    ASSERT_TRUE(cadre::Chercher(TableResponsable, resp));
    EXPECT_EQ(cadre::UtilisationsCourant(TableResponsable, 1u << BitUtilisationResponsable::DisponibilitesRencontre),
              1u << BitUtilisationResponsable::DisponibilitesRencontre);
    // With true as last argument the deletion goes through although records still refer to the
    // owner, and they leave with it.
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, prof, true));
    ASSERT_TRUE(cadre::Supprimer(TableResponsable, resp, true));
    EXPECT_EQ(AccesDisponibiliteRencontre::Nombre(), 0u);
}

TEST_F(DisponibilitesRencontreTest, RecordsGoThroughTheBaseFileByteForByteAndAnUnknownKindIsLeftOut)
{
    const uint32_t session = Session("Réunion");
    const uint32_t prof = Professeur("MARTIN");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof, Minutes(1030, 1032)));
    // Layout of a stored record: three 4-byte numbers at 0, 4 and 8, the kind at 12, then from 13
    // the map of 1440 / 8 = 180 bytes. That ends at 193, and the last three bytes stay zero.
    std::vector<uint8_t> attendu(196, 0);
    attendu[0] = 1;                                              // Ident
    // The low byte comes first and the Idents here are small, so setting one byte of the four is
    // enough.
    attendu[4] = uint8_t(IdentSession(session));                 // the session's Ident
    attendu[8] = uint8_t(cadre::IdentDe(TableProfesseur, prof)); // the teacher's
    attendu[12] = GE::Professeur;
    // 1030 = 128 * 8 + 6, so minutes 1030 and 1031 are bits 6 and 7 of byte 13 + 128 = 141.
    attendu[13 + 1030 / 8] = uint8_t(1u << (1030 % 8) | 1u << (1031 % 8));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    // The tables are emptied before loading, so the record read back can only come from the bytes.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(Plages(SessionDIdent(IdentSession(session)), GE::Professeur, prof), "1030-1031");

    // The same record with a kind outside 1 to 4, or an owner of its kind unknown, is not loaded.
    cadre::EtatTable& etat = *cadre::Etat(TableDisponibiliteRencontre);
    TDisponibiliteRencontre d{};
    // 0 and 5 are the nearest values on either side of the valid range.
    for (uint8_t genre : {uint8_t(0), uint8_t(5), uint8_t(200)}) {
        std::vector<uint8_t> r = attendu;
        r[12] = genre;
        EXPECT_FALSE(cadre::LireArticle(TableDisponibiliteRencontre, etat,
                                        cadre::DispositionCourante(TableDisponibiliteRencontre), r.data(), &d, 0))
            << int(genre);
    }
    std::vector<uint8_t> r = attendu;
    r[8] = 99;
    EXPECT_FALSE(cadre::LireArticle(TableDisponibiliteRencontre, etat,
                                    cadre::DispositionCourante(TableDisponibiliteRencontre), r.data(), &d, 0));
    // The kind decides in which table the owner's Ident is looked up: the same bytes load once
    // both name the session.
    r[12] = GE::Session;
    r[8] = uint8_t(IdentSession(session));
    ASSERT_TRUE(cadre::LireArticle(TableDisponibiliteRencontre, etat,
                                   cadre::DispositionCourante(TableDisponibiliteRencontre), r.data(), &d, 0));
    // The file holds Idents while the record in memory holds table numbers; loading translates one
    // into the other.
    EXPECT_EQ(+d.Element, SessionDIdent(IdentSession(session)));
}

TEST_F(DisponibilitesRencontreTest, TheCheckInItsOrderAndItsTexts)
{
    const uint32_t session = Session("Réunion");
    const uint32_t prof = Professeur("MARTIN");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof, Minutes(1030, 1040)));
    // A reference to the current record, not a copy: the edits below are made through it and then
    // stored with XiModifier.
    TDisponibiliteRencontre& d = *AccesDisponibiliteRencontre::Courant();
    const uint32_t numero = XiNumeroCourant(&d);
    const std::string trace = "DisponibiliteRencontre : N°" + std::to_string(numero) + ";";
    vok::test::MessagesEnregistres boite;
    // The counter below the record's Ident: repaired, the record kept.
    cadre::Etat(TableDisponibiliteRencontre)->dernierIdent = 0;
    // The first argument asks for repair. The check still returns false when it has repaired the
    // problem; the second run further down returns true because the repair held.
    EXPECT_FALSE(VerifierTableDisponibiliteRencontre(true, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Compteur incorrect pour la disponibiliteRencontre " + trace});
    EXPECT_EQ(cadre::Etat(TableDisponibiliteRencontre)->dernierIdent, 1u);
    boite.Effacer();
    EXPECT_TRUE(VerifierTableDisponibiliteRencontre(true, true));
    // A kind out of range, then an owner gone: reported, and with repair deleted.
    struct Cas {
        uint8_t genre;
        uint32_t element;
        const char* message;
    };
    const Cas cas[] = {{9, prof, "GenreElement incorrect pour la disponibiliteRencontre "},
                       {GE::Professeur, ProfesseurSansNom(), "NumeroElement incorrect pour la disponibiliteRencontre "},
                       {GE::Responsable, 77, "NumeroElement incorrect pour la disponibiliteRencontre "}};
    for (const Cas& c : cas) {
        // Makes the record current again before d is written, whatever the previous check left as
        // current.
        ASSERT_TRUE(AccesDisponibiliteRencontre::Chercher(numero));
        d.GenreElement = c.genre;
        d.Element = c.element;
        ASSERT_TRUE(XiModifier(&d));
        boite.Effacer();
        // Without repair the record stays in the table, ready for the next case. Each case expects
        // exactly one message, so a bad kind is not also reported as a bad owner.
        EXPECT_FALSE(VerifierTableDisponibiliteRencontre(false, true));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message + trace}) << int(c.genre);
    }
    boite.Effacer();
    // The record still carries the last case, guardian 77. With repair a second message follows
    // the first, and the record is deleted.
    EXPECT_FALSE(VerifierTableDisponibiliteRencontre(true, true));
    const std::vector<std::string> attendus = {cas[2].message + trace,
                                               "Correction impossible pour la disponibiliteRencontre " + trace};
    EXPECT_EQ(boite.Textes(), attendus);
    EXPECT_EQ(AccesDisponibiliteRencontre::Nombre(), 0u);
}

TEST_F(DisponibilitesRencontreTest, DumpsAndKindTexts)
{
    const uint32_t session = Session("Réunion");
    const uint32_t prof = Professeur("MARTIN");
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, prof, Minutes(1030, 1040)));
    const std::string numero = std::to_string(Courant(TableDisponibiliteRencontre));
    // The mask picks the items: five bits are set and five items appear. Bit 5 is the element, as
    // the next call shows on its own.
    EXPECT_EQ(TracerDisponibiliteRencontre(0b111101),
              "DisponibiliteRencontre : N°" + numero + "; Ident = 1; SessionRencontre = " + std::to_string(session) +
                  "; GenreElement = Professeur; Element = " + std::to_string(prof) + ";");
    // With true as last argument the element is written as its Ident instead of its table number.
    EXPECT_EQ(TracerDisponibiliteRencontre(1u << 5, "", 0, false, true),
              "DisponibiliteRencontre : Element = " + std::to_string(cadre::IdentDe(TableProfesseur, prof)) + ";");
    // Without an argument the text is that of the current record's kind.
    EXPECT_EQ(TexteGenreElement(), "Professeur");
    EXPECT_EQ(TexteGenreRencontre(GE::Session), "Sessions de rencontres");
    EXPECT_EQ(TexteGenreRencontre(0), "");
}

} // namespace test_disponibilites_rencontre
