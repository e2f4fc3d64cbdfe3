/*
 * Exercises the sessions of parent-teacher meetings: defaults and creation, single changes, the
 * binary record in two layouts, deletion with its dependents, repair, merge, conversion and text
 * dumps. Tests create records through the fixture's helpers, act on them, then read the tables
 * back. Change functions without a session number work on the current record, so a creation or
 * Chercher has to come first. Some state is shared beyond the tables: the year's dates, the hooks,
 * the registered deletion steps and the number of the current session.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace test_sessions_rencontre {

using vok::test::AjouterEleveDeTest;

// Adds to the base fixture a stored record assembled by hand, independent of the reader and writer
// under test, so that an error common to both still shows.
class SessionsRencontreTest : public vok::test::BaseRencontres {
protected:
    SessionsRencontreTest() : BaseRencontres(20) { }

    // Low byte first: 1050, or 0x41A, becomes 1A 04 00 00. Nothing is checked here, so the caller
    // must leave four bytes from position on.
    static void Poser32(std::vector<uint8_t>& r, size_t position, uint32_t v)
    {
        for (size_t i = 0; i < 4; ++i)
            r[position + i] = uint8_t(v >> (8 * i));
    }
    // A stored session of the 64-byte layout (56 without the gaps), as the table's layout gives it.
    static std::vector<uint8_t> Enregistrement(uint32_t taille, uint32_t ident, const std::string& libelle1252,
                                               double jour, uint32_t debut, uint32_t duree, uint32_t periode,
                                               uint32_t dureeRencontre, uint32_t interProf, uint32_t interResp)
    {
        // Starting from zeros fixes the bytes that no field fills: the name's tail and bytes 30
        // and 31 before the day. Byte 4 is the name's length and its characters take bytes 5 to
        // 29.
        std::vector<uint8_t> r(taille, 0);
        Poser32(r, 0, ident);
        r[4] = uint8_t(libelle1252.size());
        std::memcpy(&r[5], libelle1252.data(), std::min<size_t>(libelle1252.size(), 25));
        std::memcpy(&r[32], &jour, 8);
        Poser32(r, 40, debut);
        Poser32(r, 44, duree);
        Poser32(r, 48, periode);
        Poser32(r, 52, dureeRencontre);
        // Only the 64-byte layout has room for the gaps. With 56 bytes, offsets 56 and 60 lie past
        // the vector's end, so both arguments are ignored.
        if (taille == 64) {
            Poser32(r, 56, interProf);
            Poser32(r, 60, interResp);
        }
        return r;
    }
};

TEST_F(SessionsRencontreTest, ANewSessionTakesTheDefaultsWithTodayKeptInTheSchoolYear)
{
    TypeInfosBase& infos = InfosBase();
    // Dates count days, with the time of day as the fraction; floor leaves the whole day, which
    // the cases can then compare exactly.
    const double aujourdhui = std::floor(Today());
    struct Cas {
        double debut, fin, attendu;
    };
    // Today inside, after and before the year: the far bound when outside.
    const Cas cas[] = {{aujourdhui - 10, aujourdhui + 10, aujourdhui},
                       {aujourdhui - 400, aujourdhui - 40, aujourdhui - 400},
                       {aujourdhui + 40, aujourdhui + 400, aujourdhui + 400},
                       {aujourdhui, aujourdhui, aujourdhui}};
    for (const Cas& c : cas) {
        // The defaults take the year from the shared InfosBase, so its dates must be written
        // before the initialisation.
        infos.DateDebutAnnee = c.debut;
        infos.DateFinAnnee = c.fin;
        TSessionRencontre s{};
        InitialiserSessionRencontre(s);
        EXPECT_EQ(+s.Jour, c.attendu) << c.debut - aujourdhui;
        // 1020 minutes from midnight is 17:00, so the default session of 120 minutes ends at
        // 19:00.
        EXPECT_EQ(+s.DebutSession, 1020);
        EXPECT_EQ(+s.Duree, 120);
        EXPECT_EQ(+s.DureeRencontre, 5);
        EXPECT_EQ(+s.Periode, IdentPeriodeAnneeComplete());
        EXPECT_EQ(s.DureeInterRencontresProfesseurs + s.DureeInterRencontresResponsables, 0);
    }
    // Through the creation: the values given over the defaults, the name cut to 25 characters.
    ASSERT_TRUE(CreerSessionRencontre("Rencontres parents-professeurs de 3e", 45600, 1050, 90, 8, 0));
    const uint32_t session = Courant(TableSessionRencontre);
    EXPECT_EQ(LibelleSession(session), "Rencontres parents-profes");
    // A day that is given is not moved into the year: the loop left a year of a single day, and
    // 45600 is stored as passed.
    EXPECT_EQ(JourSession(session), 45600);
    EXPECT_EQ(DebutDeSession(session), 1050);
    EXPECT_EQ(DureeRencontreSession(session), 8);
    EXPECT_EQ(PeriodeSession(session), IdentPeriodeAnneeComplete());
    EXPECT_FALSE(CreerSessionRencontre("Autre", 45600, 1020, 120, 5, 999)); // no such period
}

TEST_F(SessionsRencontreTest, NamesAreUniqueWithoutRegardToCaseTheCounterUnchanged)
{
    Session("Réunion 6e");
    EXPECT_EQ(IdentSession(Courant(TableSessionRencontre)), 1u);
    // The comparison also folds accented letters, É against é, not just the plain ones.
    EXPECT_FALSE(CreerSessionRencontre("RÉUNION 6E", 45600, 1020, 120, 5, 0));
    const uint32_t cinquieme = Session("Réunion 5e");
    EXPECT_EQ(IdentSession(cinquieme), 2u); // the refused add took no Ident
    // The rename works on the current record, hence the positioning. When refused, it leaves the
    // old name in place.
    ASSERT_TRUE(AccesSessionRencontre::Chercher(cinquieme));
    EXPECT_FALSE(ModifierLibelleSession("réunion 6e"));
    EXPECT_EQ(LibelleSession(cinquieme), "Réunion 5e");
    EXPECT_TRUE(ModifierLibelleSession("Réunion 5e et 4e"));
    EXPECT_TRUE(ChercherSessionDeLibelle("RÉUNION 5E ET 4E"));
    EXPECT_EQ(NombreSessions(), 2u);
}

TEST_F(SessionsRencontreTest, EachChangeRunsUnderItsOwnTreatment)
{
    const uint32_t session = Session("Réunion 6e");
    const uint32_t periode = IdentPeriodeAnneeComplete();
    // Calls without a number change the current session, the N forms the one they are given;
    // positioning it here makes both kinds hit the same record.
    ASSERT_TRUE(AccesSessionRencontre::Chercher(session));
    // Each entry pairs a change with the name of the treatment it has to run under. The changes
    // are really made, so the values read further down, 1080 for the start or 60 for the length,
    // come from this list.
    vok::test::VerifierTraitements({
        {[] { return ModifierLibelleSession("Réunion"); }, "CM_MODIFIER_LIBELLE_SESSIONRENCONTRE"},
        {[] { return ModifierJourSession(45601); }, "CM_MODIFIER_JOUR_SESSIONRENCONTRE"},
        {[] { return ModifierDebutSession(1080); }, "CM_MODIFIER_DEBUT_SESSIONRENCONTRE"},
        {[] { return ModifierDureeSession(60); }, "CM_MODIFIER_DUREE_SESSIONRENCONTRE"},
        {[=] { return ModifierPeriodeSession(periode); }, "CM_MODIFIER_PERIODE_SESSIONRENCONTRE"},
        {[] { return ModifierDureeRencontreSession(10); }, "CM_MODIFIER_DUREERENCONTRE_SESSIONRENCONTRE"},
        {[=] { return ModifierDureeInterRencontresProfesseursN(session, 5); },
         "CM_MODIFIER_DUREEINTERRENCONTRESPROFESSEURS_SESSIONRENCONTRE"},
        {[=] { return ModifierDureeInterRencontresResponsablesN(session, 3); },
         "CM_MODIFIER_DUREEINTERRENCONTRESRESPONSABLES_SESSIONRENCONTRE"},
    });
    EXPECT_FALSE(ModifierPeriodeSession(999));
    EXPECT_EQ(DebutDeSession(session), 1080);
    EXPECT_EQ(DureeSession(session), 60);
    EXPECT_EQ(DureeInterRencontresProfesseursSession(session), 5);
    EXPECT_EQ(DureeInterRencontresResponsablesSession(session), 3);
    EXPECT_EQ(TexteJourSession(session, "dd/mm/yyyy"), FormatDateTime("dd/mm/yyyy", 45601));
}

TEST_F(SessionsRencontreTest, TheHourRowsOfASession)
{
    struct Cas {
        int32_t debut, duree, heures;
    };
    // What counts is the clock hours touched, not the length divided by 60: 1050 + 60 runs from
    // 17:30 to 18:30 and touches two, and 1019 + 2 crosses 17:00 and also gives two. An end
    // exactly on the hour opens no new row, so 1020 + 60 gives 1, and a session of length 0 still
    // has one row.
    const Cas cas[] = {{1020, 120, 2}, {1050, 60, 2}, {1020, 0, 1}, {1020, 60, 1}, {1019, 2, 2}, {0, 1440, 24}};
    for (const Cas& c : cas)
        EXPECT_EQ(NombreHeures(c.debut, c.duree), c.heures) << c.debut << " " << c.duree;
    EXPECT_EQ(NombreHeuresSession(Session("Réunion", 1050, 60)), 2);
}

TEST_F(SessionsRencontreTest, RecordsGoThroughTheBaseFileByteForByteInBothLayouts)
{
    const uint32_t session = Session("Réunion 3e", 1050, 90, 45600);
    ASSERT_TRUE(AccesSessionRencontre::Chercher(session));
    ASSERT_TRUE(ModifierDureeRencontreSession(6));
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseurs(2));
    ASSERT_TRUE(ModifierDureeInterRencontresResponsables(3));
    // In memory a session holds the period's record number, in the file the period's Ident.
    // IdentPeriodeAnneeComplete gives the number, so it is turned into the Ident for the expected
    // bytes.
    const uint32_t identPeriode = IdentDePeriode(IdentPeriodeAnneeComplete());
    // The stored name has one byte per accented letter: é is E9, and the length byte reads 10.
    const std::vector<uint8_t> attendu = Enregistrement(64, 1, "R\xE9union 3e", 45600, 1050, 90, identPeriode, 6, 2, 3);
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The record is searched for anywhere in the image, so the check depends on its 64 bytes but
    // not on where the table sits.
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // The tables are made anew before the load, so the session read afterwards can only come from
    // the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombreSessions(), 1u);
    const uint32_t lue = SessionDIdent(1);
    EXPECT_EQ(LibelleSession(lue), "Réunion 3e");
    EXPECT_EQ(DureeSession(lue), 90);
    EXPECT_EQ(DureeInterRencontresResponsablesSession(lue), 3);
    EXPECT_EQ(Session("Autre"), SessionDIdent(2)); // the counter came back with the file

    // Before 10.0.5.0 the 56-byte record holds no gaps: they read 0, and the record is written back in 64 bytes.
    cadre::EtatTable& etat = *cadre::Etat(TableSessionRencontre);
    // Revision 4 with construction 9 lies below the change of layout, revision 5 with construction
    // 0, set further down, exactly on it; the two pin the boundary from both sides.
    TypeVersion version;
    version.Majeure = 10;
    version.Revision = 4;
    version.Construction = 9;
    const cadre::Disposition& ancienne = cadre::DispositionPourVersion(TableSessionRencontre, version);
    EXPECT_EQ(ancienne.taille, 56u);
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // written in one piece, the final e would become part of the escape.
    const std::vector<uint8_t> stocke56 = Enregistrement(56, 7,
                                                         "Soir\xE9"
                                                         "e",
                                                         45610, 1020, 120, identPeriode, 5, 0, 0);
    TSessionRencontre s{};
    // Reading turns the stored Ident of the period back into its record number, which is why
    // Periode is compared with the number and not with identPeriode.
    ASSERT_TRUE(cadre::LireArticle(TableSessionRencontre, etat, ancienne, stocke56.data(), &s, 0));
    EXPECT_EQ(+s.Ident, 7u);
    EXPECT_EQ(+s.Periode, IdentPeriodeAnneeComplete());
    EXPECT_EQ(+s.DureeInterRencontresProfesseurs, 0);
    std::vector<uint8_t> ecrit(64, 0xAA);
    // Enregistrement starts from zeros as well, so bytes that belong to no field compare equal
    // whether or not the writer touches them.
    std::fill(ecrit.begin(), ecrit.end(), 0);
    cadre::EcrireArticle(TableSessionRencontre, etat, &s, ecrit.data());
    EXPECT_EQ(ecrit,
              Enregistrement(64, 7,
                             "Soir\xE9"
                             "e",
                             45610, 1020, 120, identPeriode, 5, 0, 0));
    version.Revision = 5;
    version.Construction = 0;
    EXPECT_EQ(cadre::DispositionPourVersion(TableSessionRencontre, version).taille, 64u);

    // An untrusted base: a length byte beyond 25 is cut to the field; an unknown period leaves the session out.
    std::vector<uint8_t> long64 = attendu;
    // Byte 4 is the name's length. Kept at 200, it would send a reader of the name past its 25
    // characters into the fields behind.
    long64[4] = 200;
    ASSERT_TRUE(cadre::LireArticle(TableSessionRencontre, etat, cadre::DispositionCourante(TableSessionRencontre),
                                   long64.data(), &s, 0));
    EXPECT_EQ(+s.Libelle[0], 25u);
    // Offset 48 holds the period's Ident. With no period of Ident 9999 there is no record number
    // to put in the session, so the read fails as a whole.
    Poser32(long64, 48, 9999);
    EXPECT_FALSE(cadre::LireArticle(TableSessionRencontre, etat, cadre::DispositionCourante(TableSessionRencontre),
                                    long64.data(), &s, 0));
}

// The session's deletion takes, in this order, its availabilities, its meetings (the meetings table's step,
// recorded here until that table is built), its classes and its teachers' rooms, then the session itself.
TEST_F(SessionsRencontreTest, DeletingASessionTakesWhatHangsOnItInOrder)
{
    const uint32_t session = Session("Réunion");
    const uint32_t autre = Session("Autre");
    const uint32_t prof = Professeur("MARTIN"), salle = Salle("B12"), classe = Classe("3A");
    // Three availabilities, two class links and two rooms are set up. Two, one and one of them
    // belong to the session to be deleted, the others to the second session; the journal's counts
    // follow from this split.
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Session, session, Minutes(1065, 1075)));
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Professeur, prof, Minutes(1080, 1110)));
    ASSERT_TRUE(CreerDisponibilite(autre, GenreElementRencontre::Professeur, prof, Minutes(1080, 1110)));
    ASSERT_TRUE(CreerRelationClasseSession(classe, session));
    ASSERT_TRUE(CreerRelationClasseSession(classe, autre));
    ASSERT_TRUE(AffecterSalleProfesseurSession(prof, session, salle));
    ASSERT_TRUE(AffecterSalleProfesseurSession(prof, autre, salle));

    std::vector<std::string> journal;
    // Counts whole tables, both sessions together, and notes whether the session itself still
    // exists. This lambda and the steps below hold references to the test's locals, so they may
    // run only while its body is active.
    auto etat = [&](const char* etape) {
        journal.push_back(std::string(etape) + " dispos " + std::to_string(AccesDisponibiliteRencontre::Nombre()) +
                          " classes " + std::to_string(AccesRelationClasseSessionRencontre::Nombre()) + " salles " +
                          std::to_string(AccesRelationSessionRencontreProfSalle::Nombre()) + " session " +
                          (ExisteSession(session) ? "1" : "0"));
    };
    // A step added at a rank runs after the table's own work there: this one already finds the
    // availabilities down from 3 to 1.
    cadre::InscrireEtapeSuppression(TableSessionRencontre, RangSuppressionSessionRencontre::Disponibilites,
                                    [&](uint32_t) { etat("apres disponibilites"); });
    cadre::InscrireEtapeSuppression(TableSessionRencontre, RangSuppressionSessionRencontre::Rencontres,
                                    [&](uint32_t n) { journal.push_back("rencontres de " + std::to_string(n)); });
    cadre::InscrireEtapeSuppression(TableSessionRencontre, RangSuppressionSessionRencontre::ClassesSession,
                                    [&](uint32_t) { etat("apres classes"); });
    cadre::InscrireEtapeSuppression(TableSessionRencontre, RangSuppressionSessionRencontre::RelationsProfSalle,
                                    [&](uint32_t) { etat("apres salles"); });
    vok::test::TraitementsEnregistres traitements;
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    // Read downwards, classes fall from 2 to 1, then rooms from 2 to 1. The session still exists
    // at the last step, so its dependents can refer to it until they are gone.
    const std::vector<std::string> attendu = {
        "apres disponibilites dispos 1 classes 2 salles 2 session 1",
        "rencontres de " + std::to_string(session),
        "apres classes dispos 1 classes 1 salles 2 session 1",
        "apres salles dispos 1 classes 1 salles 1 session 1",
    };
    EXPECT_EQ(journal, attendu);
    EXPECT_FALSE(ExisteSession(session));
    EXPECT_EQ(traitements.noms.back(), "CM_SUPPRIMER_SESSIONRENCONTRE");
    // The other session keeps its own.
    EXPECT_TRUE(ChercherDisponibilite(autre, GenreElementRencontre::Professeur, prof));
    EXPECT_TRUE(ClasseDansSession(classe, autre));
    EXPECT_EQ(SalleDuProfesseurDansSession(prof, autre), salle);
}

TEST_F(SessionsRencontreTest, ASessionIsOpenFromTodayToItsClassAndToStudentsWithMeetingsThere)
{
    const double aujourdhui = std::floor(Today());
    const uint32_t hier = Session("Hier", 1020, 120, aujourdhui - 1);
    // The fraction 0.75 puts 18:00 on the date. The session must still count as today's, so the
    // opening is decided by whole days.
    const uint32_t ce = Session("Aujourd'hui", 1020, 120, aujourdhui + 0.75);
    const uint32_t demain = Session("Demain", 1020, 120, aujourdhui + 1);
    const uint32_t classe = Classe("3A"), autreClasse = Classe("3B");
    const uint32_t eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
    const uint32_t autre = AjouterEleveDeTest("PETIT", "Hugo", autreClasse);
    // Class 3A is in yesterday's and today's sessions but not in tomorrow's, so its student is
    // left with one. Class 3B is in none; what its student gets comes from the hook alone.
    for (uint32_t s : {hier, ce})
        ASSERT_TRUE(CreerRelationClasseSession(classe, s));
    // The meetings table stands for its unit here: the other student has a meeting in every session.
    Installer(CrochetsDesRencontresResponsables().EleveARencontreDansSession,
              [=](uint32_t e, uint32_t) { return e == autre; });
    TListeCardinaux liste{};
    // The list is initialised before the first call fills it and released once the last check is
    // done.
    InitialiserListeCardinaux(liste);
    EXPECT_TRUE(SessionsOuvertesAEleve(liste, eleve));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], ce);
    EXPECT_TRUE(SessionsOuvertesAEleve(liste, autre));
    ASSERT_EQ(liste.Nombre, 2u); // not yesterday's, though he has a meeting there
    // The numbers come back in ascending order, which min and max express without assuming which
    // session got the lower number.
    EXPECT_EQ(liste.Elements[0], std::min(ce, demain));
    EXPECT_EQ(liste.Elements[1], std::max(ce, demain));
    LibererListeCardinaux(liste);
}

TEST_F(SessionsRencontreTest, TheCheckGivesALostPeriodTheFullYearOrDeletesTheSession)
{
    const uint32_t calendrier = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t periode = vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::Toutes(), calendrier);
    const uint32_t session = Session("Réunion");
    ASSERT_TRUE(AccesSessionRencontre::Chercher(session));
    ASSERT_TRUE(ModifierPeriodeSession(periode));
    const uint32_t classe = Classe("3A");
    ASSERT_TRUE(CreerRelationClasseSession(classe, session));
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Session, session, Minutes(1065, 1075)));
    // The period goes behind the sessions' back.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), periode));
    ASSERT_TRUE(XiSupprimer(HandlePeriodes()));
    const std::string trace = "SessionRencontre : Libelle = 'Réunion';";
    {
        vok::test::MessagesEnregistres boite;
        // With false as first argument the check only reports, with true it also repairs. Both
        // passes return false because they met a lost period, even when it was replaced; the third
        // finds nothing and returns true.
        EXPECT_FALSE(VerifierTableSessionRencontre(false, true));
        EXPECT_EQ(boite.Textes(),
                  std::vector<std::string>{"NumeroPeriode incorrect pour la SessionRencontre " + trace});
        boite.Effacer();
        EXPECT_FALSE(VerifierTableSessionRencontre(true, true));
        EXPECT_EQ(PeriodeSession(session), IdentPeriodeAnneeComplete());
        EXPECT_TRUE(VerifierTableSessionRencontre(false, true));
        // The one message since Effacer is the repair's; the check after it added none.
        EXPECT_EQ(boite.Nombre(), 1u);
    }
    // Without a full-year period the session goes with its dependents.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), IdentPeriodeAnneeComplete()));
    ASSERT_TRUE(XiSupprimer(HandlePeriodes()));
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableSessionRencontre(true, true));
    const std::vector<std::string> attendus = {"NumeroPeriode incorrect pour la SessionRencontre " + trace,
                                               "Correction impossible pour la SessionRencontre " + trace};
    EXPECT_EQ(boite.Textes(), attendus);
    EXPECT_EQ(NombreSessions(), 0u);
    EXPECT_EQ(AccesRelationClasseSessionRencontre::Nombre(), 0u);
    EXPECT_EQ(AccesDisponibiliteRencontre::Nombre(), 0u);
}

TEST_F(SessionsRencontreTest, APeriodThatGoesGivesItsSessionsTheFullYear)
{
    const uint32_t calendrier = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t periode = vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::Toutes(), calendrier);
    const uint32_t session = Session("Réunion");
    ASSERT_TRUE(ModifierPeriodeSessionN(session, periode));
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), periode));
    // Here the period goes through its own deletion function, which updates the sessions by
    // itself; the table check is not needed.
    ASSERT_TRUE(SupprimerPeriodeCourante(false));
    EXPECT_EQ(PeriodeSession(session), IdentPeriodeAnneeComplete());
    // Without a full year to give, the session goes.
    const auto& retirer = CrochetsDesCours().RetirerPeriodeDesSessions;
    retirer(IdentPeriodeAnneeComplete(), 0);
    EXPECT_FALSE(ExisteSession(session));
}

TEST_F(SessionsRencontreTest, ANewYearOrNewDatesDeleteTheSessionsOutsideIt)
{
    // The new year starts on 16 September 2024, so 15 October stays and 10 September goes. All the
    // dependents hang on the earlier session, which is why the three tables are expected to be
    // empty afterwards.
    const uint32_t dedans = Session("Octobre", 1020, 120, EncodeDate(2024, 10, 15));
    const uint32_t avant = Session("Septembre", 1020, 120, EncodeDate(2024, 9, 10) + 0.5);
    const uint32_t classe = Classe("3A"), prof = Professeur("MARTIN"), salle = Salle("B12");
    ASSERT_TRUE(CreerRelationClasseSession(classe, avant));
    ASSERT_TRUE(AffecterSalleProfesseurSession(prof, avant, salle));
    ASSERT_TRUE(CreerDisponibilite(avant, GenreElementRencontre::Professeur, prof, Minutes(1030, 1040)));
    // The sessions take part in the date change through a registered step, so its presence is
    // checked first.
    ASSERT_TRUE(DecalageSemainesInscrit(EtapeChangementDates::SessionsRencontres));
    const double o1 = InfosBase().DateDebutAnnee, o2 = InfosBase().DateFinAnnee;
    // The new bounds come first, then the old ones, read beforehand.
    ChangerDatesAnnee(EncodeDate(2024, 9, 16), EncodeDate(2025, 6, 27), o1, o2);
    EXPECT_TRUE(ExisteSession(dedans));
    EXPECT_FALSE(ExisteSession(avant));
    EXPECT_EQ(AccesRelationClasseSessionRencontre::Nombre() + AccesRelationSessionRencontreProfSalle::Nombre() +
                  AccesDisponibiliteRencontre::Nombre(),
              0u);
    // The day itself is inside.
    SupprimerSessionsHorsAnnee(EncodeDate(2024, 10, 15) + 0.9, EncodeDate(2024, 10, 15) + 0.9);
    EXPECT_TRUE(ExisteSession(dedans));
}

TEST_F(SessionsRencontreTest, AfterALoadOfTheMainBaseTheCurrentSessionNamesOne)
{
    Session("Réunion");
    Session("Autre");
    std::vector<uint32_t> selections;
    Installer(CrochetsDesSessionsRencontre().SelectionnerSession, [&](uint32_t s) { selections.push_back(s); });
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    struct Cas {
        uint32_t avant, apres;
        bool selectionnee;
    };
    // Current session before and after, and whether the selection hook is called. 0 names no
    // session and 5 one that does not exist, so both become 1; 2 exists, stays, and triggers no
    // selection.
    const Cas cas[] = {{0, 1, true}, {2, 2, false}, {5, 1, true}};
    for (const Cas& c : cas) {
        selections.clear();
        SessionRencontreCourante() = c.avant;
        // Slot 0 holds the main base, and the guard selects it for one round only. The load after
        // the loop runs outside the guard.
        vok::test::GardeEmplacementBase emplacement(0);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
        ASSERT_TRUE(BaseCourante()->SurApresChargement());
        EXPECT_EQ(SessionRencontreCourante(), c.apres) << c.avant;
        EXPECT_EQ(selections, c.selectionnee ? std::vector<uint32_t>{1} : std::vector<uint32_t>{}) << c.avant;
    }
    // Another slot's load leaves it alone.
    SessionRencontreCourante() = 0;
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_TRUE(BaseCourante()->SurApresChargement());
    EXPECT_EQ(SessionRencontreCourante(), 0u);
}

TEST_F(SessionsRencontreTest, AMergeBringsTheChosenSessionsAndNoneOfAKnownName)
{
    Session("Réunion 6e");
    const int32_t source = 21;
    std::vector<uint32_t> numeros;
    {
        // The guard makes the source the current base while its sessions are created; the end of
        // the block brings the first base back before the merge.
        BaseCouranteGuard g(source);
        vok::test::PreparerAnneeScolaire2024();
        // These are record numbers of the source. A braced list is evaluated from left to right,
        // so the indexes 0, 1 and 2 stand for the 6e, the 5e and the 4e.
        numeros = {Session("RÉUNION 6E"), Session("Réunion 5e"), Session("Réunion 4e")};
        const auto sessions = CrochetsDeLaFusion().SessionsRencontres();
        ASSERT_EQ(sessions.size(), 3u);
        EXPECT_EQ(sessions[1].Numero, numeros[1]);
        EXPECT_EQ(sessions[1].Debut, JourSession(numeros[1]));
    }
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    // The merge command restricted to the 5e's.
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    // The options name sessions by their number in the source base, not by the number they get
    // here.
    AjouterEnFinDeListe(numeros[1], donnees.Options.SessionsRencontres);
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[source].get(), 1, &donnees));
    EXPECT_EQ(NombreSessions(), 2u);
    EXPECT_TRUE(ChercherSessionDeLibelle("Réunion 5e"));
    EXPECT_FALSE(ChercherSessionDeLibelle("Réunion 4e"));
    uint32_t sixieme = numeros[0];
    // A session that was not brought over has no new number to translate to, and the false result
    // says so.
    EXPECT_FALSE(AppliquerTranslation(sixieme, ContexteTable("SESSIONRENCONTRE")));
    LibererOptionsFusion(donnees.Options);
    // Unrestricted: every session but the one of a known name.
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[source].get(), 1, nullptr));
    EXPECT_EQ(NombreSessions(), 3u);
}

TEST_F(SessionsRencontreTest, Dumps)
{
    const uint32_t session = Session("Réunion", 1050, 90, EncodeDate(2024, 10, 15));
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 5));
    const std::string periode = std::to_string(IdentPeriodeAnneeComplete());
    // The mask selects what is written: this one gives the number and the fields, while 0, at the
    // end, leaves the bare table name.
    EXPECT_EQ(TracerSessionRencontreN(session, 0b1111111101),
              "SessionRencontre : N°" + std::to_string(session) + "; Ident = 1; Libelle = 'Réunion'; Jour = '" +
                  DateToStr(EncodeDate(2024, 10, 15)) + "'; DebutSession = '1050'; Duree = '90'; Periode = " + periode +
                  "; Duree Inter Rencontres Professeurs = '5'; Duree Inter Rencontres Responsables = '0';");
    // For a missing session the text says so instead of failing; the 2 shows as two leading spaces
    // and "fin" closes the line.
    EXPECT_EQ(TracerSessionRencontreN(99, 1, "fin", 2), "  SessionRencontre N°99 inconnu fin");
    EXPECT_EQ(TracerSessionRencontreN(session, 0), "SessionRencontre");
}

} // namespace test_sessions_rencontre

namespace test_sessions_rencontre {

// A base before 10.0.5.0: its sessions get no gaps and a lost period is repaired, before the new layout is written.
TEST_F(SessionsRencontreTest, TheConversionOfOlderSessions)
{
    const uint32_t session = Session("Réunion");
    // A gap other than 0 is needed here, or the reset by the conversion could not be seen.
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 4));
    const uint32_t calendrier = vok::test::AjouterCalendrierDeRang("Trimestres", 1);
    const uint32_t periode = vok::test::AjouterPeriodeDeTest("T1", TypeDomaineHebdomadaire::Toutes(), calendrier);
    ASSERT_TRUE(ModifierPeriodeSessionN(session, periode));
    // Deleted directly, so that the session goes on naming a period that no longer exists.
    ASSERT_TRUE(XiLireArticle(HandlePeriodes(), periode));
    ASSERT_TRUE(XiSupprimer(HandlePeriodes()));
    TypeVersion version;
    version.Majeure = 10;
    version.Revision = 4;
    // The guard tells from the base's version whether the step applies; revision 4 lies before the
    // change, so it does.
    ASSERT_TRUE(GardeEtapeConversion(EtapeConversion::Rencontres1050, version, 0));
    const TEtapeConversion& etape = EtapesDeConversion()[size_t(EtapeConversion::Rencontres1050)];
    // An empty entry could not be called, so the step is tested before use.
    ASSERT_TRUE(etape);
    vok::test::MessagesEnregistres boite;
    // Read before the step runs, so that the higher value afterwards shows its changes were
    // recorded as modifications.
    const uint64_t avant = GenerationDesModifications();
    etape(TContexteConversion{version, 0, false});
    EXPECT_EQ(DureeInterRencontresProfesseursSession(session), 0);
    EXPECT_EQ(PeriodeSession(session), IdentPeriodeAnneeComplete());
    EXPECT_GT(GenerationDesModifications(), avant);
    EXPECT_EQ(boite.Nombre(), 0u); // silently
}

} // namespace test_sessions_rencontre
