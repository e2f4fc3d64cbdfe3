/*
 * Checks the times of day attached to the places of a council session, each identified by session,
 * place in the day and boundary. A time is held as a fraction of a day, with 0 for no time, and
 * shown as text such as "08:30". The tests write and look up these times, then feed in hand-built
 * records of older formats, where the time was still a text, and compare the result with the
 * current layout. The last one removes a session behind its times to see what the dump and the
 * check report.
 */
#include "councils/WinHoraireSession.h"

#include "councils/WinSessionConseil.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "support/MessagesEnregistres.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_horaires_session {

class HorairesSessionTest : public vok::test::EcoleConseils {
protected:
    HorairesSessionTest() : EcoleConseils(17) {}
    // Hides the base fixture's Courant(void*), so the tests here take record numbers with
    // XiNumeroCourant.
    static THoraireSession& Courant() { return *HorairesSession::Courant(); }
};

TEST_F(HorairesSessionTest, OneTimePerPlaceAndBoundaryWithItsTexts)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    ASSERT_TRUE(FixerHoraireSession(s, 0, PositionPlage::Debut, ValeurHeureMinute("17:00")));
    ASSERT_TRUE(FixerHoraireSession(s, 0, PositionPlage::Debut, ValeurHeureMinute("17:30"))); // the same record
    ASSERT_TRUE(FixerHoraireSession(s, 3, 7, ValeurHeureMinute("8:05")));
    EXPECT_EQ(NombreHorairesSession(), 2u);
    // No session has this number, so nothing is stored.
    EXPECT_FALSE(FixerHoraireSession(999, 0, 0, 0.5));
    ViderHoraireSession();
    // The emptied record has place 0 and boundary 0; with the session set it has the key of the
    // "17:30" record, so adding it is refused.
    Courant().SessionConseil = s; // the same key again
    EXPECT_FALSE(AjouterHoraireSessionCourant());
    ASSERT_TRUE(ChercherHoraireSession(s, 3, 7));
    EXPECT_EQ(TexteHoraireSessionCourant(), "08:05");
    EXPECT_EQ(TextePlaceDansJourCourant(), "3");
    EXPECT_EQ(TextePositionPlageCourant(), "H_Fin"); // any boundary but 0
    ASSERT_TRUE(LireSessionConseil(s));
    // The session's start is the time stored for place 0 at boundary 0.
    EXPECT_EQ(TexteHeureDebutSessionCourante(), "17:30");
    // No time is stored for place 1, which gives an empty text and not midnight.
    EXPECT_EQ(TexteHoraireDeSessionCourante(1, 0), "");
    ASSERT_TRUE(ChercherHoraireSession(s, 0, 0));
    EXPECT_EQ(TextePositionPlageCourant(), "H_Debut");
    ASSERT_TRUE(ChangerHoraireCourant(0));
    EXPECT_EQ(TexteHoraireSessionCourant(), ""); // 0 is no time
    // The session is read again so that its start is worked out from the time just changed.
    ASSERT_TRUE(LireSessionConseil(s));
    EXPECT_EQ(TexteHeureDebutSessionCourante(), "");

    // Times of day and their texts.
    struct Cas {
        const char* texte;
        double valeur;
    };
    // A valid text becomes minutes over 1440: "08:30" is 8 * 60 + 30 = 510. The hour may have one
    // digit, but the colon and two digits of minutes are required and "24:00" is out of range;
    // such texts give 0.
    const Cas cas[] = {{"08:30", 510 / 1440.0}, {"8:30", 510 / 1440.0}, {"23:59", 1439 / 1440.0}, {"24:00", 0},
                       {"", 0},                 {"8h30", 0},            {"08:3", 0},              {"0830", 0}};
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(ValeurHeureMinute(c.texte), c.valeur) << c.texte;
    EXPECT_TRUE(EstTexteHeureNulle("0:00"));
    EXPECT_TRUE(EstTexteHeureNulle("00:00"));
    EXPECT_FALSE(EstTexteHeureNulle("0:01"));

    // The hours of a deleted session go with it.
    ASSERT_TRUE(LireSessionConseil(s));
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_EQ(NombreHorairesSession(), 0u);
}

TEST_F(HorairesSessionTest, AStoredTextOfMajor12LoadsAsATimeAndIsSavedAsADouble)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    // A 20-byte record of a major-12 base: "08:30", and one whose length byte passes its field.
    std::array<uint8_t, 20> ancien{};
    // Old layout: ident at 0, session at 4, place at 8, boundary at 12, text length at 13 and six
    // characters from 14.
    octets::PutU32(&ancien[0], 5);
    octets::PutU32(&ancien[4], IdentSessionConseil(s));
    octets::PutU32(&ancien[8], 2);
    ancien[12] = 0;
    ancien[13] = 5;
    std::memcpy(&ancien[14], "08:30", 5);
    TypeVersion version;
    version.Majeure = 12;
    cadre::EtatTable& etat = *cadre::Etat(TableHoraireSession);
    const cadre::Disposition& avant13 = cadre::DispositionPourVersion(TableHoraireSession, version);
    EXPECT_EQ(avant13.taille, 20u);
    ASSERT_TRUE(cadre::LireArticle(TableHoraireSession, etat, avant13, ancien.data(), &Courant(), 0));
    EXPECT_DOUBLE_EQ(Courant().Horaire, 0.3541666666666667);
    // The reading only filled the current record; it must be added to be part of the image built
    // below.
    ASSERT_TRUE(XiAjouter(&Courant()));
    // In the current layout the time is a double at 16, after the boundary at 12 and three zero
    // bytes; the ident 5 is kept.
    std::array<uint8_t, 24> attendu{};
    octets::PutU32(&attendu[0], 5);
    octets::PutU32(&attendu[4], IdentSessionConseil(s));
    octets::PutU32(&attendu[8], 2);
    octets::PutDouble(&attendu[16], 510 / 1440.0);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // The tables were rebuilt from the image, so the session is found by its ident, 1, and not by
    // the number held in s.
    ASSERT_TRUE(ChercherHoraireSession(SessionConseilDIdent(1), 2, 0));
    EXPECT_EQ(TexteHoraireSessionCourant(), "08:30");

    ancien[13] = 200; // clamped to the six characters: "08:30" and a zero
    // Fetched again because the tables, and their states with them, were recreated since the first
    // one was taken.
    cadre::EtatTable& relue = *cadre::Etat(TableHoraireSession);
    ASSERT_TRUE(cadre::LireArticle(TableHoraireSession, relue, avant13, ancien.data(), &Courant(), 0));
    EXPECT_EQ(+Courant().Horaire, 0);
    // A record naming an unknown session is dropped; a time that is no time of day refuses the reading.
    octets::PutU32(&ancien[4], 999);
    EXPECT_FALSE(cadre::LireArticle(TableHoraireSession, relue, avant13, ancien.data(), &Courant(), 0));
    std::array<uint8_t, 24> abime = attendu;
    // Starting from a good record and naming the session by its present ident leaves the time as
    // the only wrong value: 1.5 is more than a day.
    octets::PutU32(&abime[4], IdentSessionConseil(SessionConseilDIdent(1)));
    octets::PutDouble(&abime[16], 1.5);
    EXPECT_FALSE(cadre::LireArticle(TableHoraireSession, relue, cadre::DispositionCourante(TableHoraireSession),
                                    abime.data(), &Courant(), 0));
    // The field's name shows that the reading failed on the time; a false result alone could also
    // mean an unknown session.
    EXPECT_STREQ(relue.champRefuse, "Horaire");
}

TEST_F(HorairesSessionTest, OldStreamsTranslateTheSessionAndReadMidnightAsNoTime)
{
    EnteteBaseCourante() = TypeVersion{};
    EnteteBaseCourante().Majeure = 9;
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    DetruireTranslations();
    InitialiserTranslations();
    // Ties rank 1 of the old stream to the session. Rank 2 is left without translation on purpose.
    AjouterTranslation(ContexteTable("SESSIONCONSEIL"), 1, s);
    // Builds a 16-byte record: session rank at 0, place at 4, boundary at 8, left at 0, text
    // length at 9 and characters from 10. The text must not exceed six characters.
    auto ancien = [](uint32_t rang, int32_t place, const std::string& texte) {
        std::vector<uint8_t> r(16, 0);
        octets::PutU32(&r[0], rang);
        octets::PutU32(&r[4], uint32_t(place));
        r[9] = uint8_t(texte.size());
        std::memcpy(&r[10], texte.data(), texte.size());
        return r;
    };
    std::vector<uint8_t> flux;
    for (const auto& r : {ancien(1, 0, "00:00"), ancien(1, 1, ""), ancien(1, 2, "9:15"), ancien(2, 3, "10:00")})
        flux.insert(flux.end(), r.begin(), r.end());
    TFluxAncienFormat lecture(flux);
    LireHorairesSessionDeFlux(lecture, 4, true);
    // All 64 bytes are consumed, including those of the record passed over; otherwise the data
    // after it would be read out of step.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(NombreHorairesSession(), 3u); // the record of a session not read is passed over
    // Both "00:00" and an empty text give a stored record whose time is 0, not a missing record.
    for (int32_t place : {0, 1}) {
        ASSERT_TRUE(ChercherHoraireSession(s, place, 0));
        EXPECT_EQ(+Courant().Horaire, 0) << place;
    }
    ASSERT_TRUE(ChercherHoraireSession(s, 2, 0));
    EXPECT_EQ(TexteHoraireSessionCourant(), "09:15");
    // Drops the translations set up above so that they do not outlast the test.
    DetruireTranslations();
}

TEST_F(HorairesSessionTest, TheCheckDeletesAnHourWhoseSessionIsGoneAndTheDumpSaysSo)
{
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    ASSERT_TRUE(FixerHoraireSession(s, 1, 0, ValeurHeureMinute("08:00")));
    // Kept now, since the dumps and messages below name the record by this number.
    const uint32_t h = XiNumeroCourant(&Courant());
    // With the last argument true the dump gives the session's ident; the second dump, which
    // leaves it out, gives the session's number.
    EXPECT_EQ(TracerHoraireSession(h, ~uint64_t(0) & ~uint64_t(2), "", 0, true, true),
              "HoraireSession : N°" + std::to_string(h) + "; Ident = 1; SessionConseil = " +
                  std::to_string(IdentSessionConseil(s)) + "; PlaceDansJour = 1; PositionPlage = H_Debut; "
                  "Horaire = '08:00';\r\n  SessionConseil");
    {
        // The session gone without its steps, as a damaged base would have it.
        cadre::TCascadesRetirees sansCascades(TableSessionConseil);
        ASSERT_TRUE(LireSessionConseil(s));
        ASSERT_TRUE(SupprimerSessionConseilCourante());
    }
    // The time still holds the number of the deleted session, so the dump prints it and adds that
    // it is unknown.
    EXPECT_EQ(TracerHoraireSession(h, 0b1001, "", 0, true),
              "HoraireSession : N°" + std::to_string(h) + "; SessionConseil = " + std::to_string(s) +
                  ";\r\n  SessionConseil N°" + std::to_string(s) + " inconnu");
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableHorairesSession(true, true));
    const std::string trace = "HoraireSession : N°" + std::to_string(h) + ";";
    // A time cannot be attached to another session, so the wrong link is reported, then the failed
    // correction, and the record is deleted.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroSession incorrect pour le horaireSession " + trace,
                                                        "Correction impossible pour le horaireSession " + trace}));
    EXPECT_EQ(NombreHorairesSession(), 0u);
}

} // namespace test_horaires_session
