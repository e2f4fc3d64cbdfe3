/*
 * Checks who can take part in a council beside its class, presidents and other participants, and
 * the convocations that tie them to councils. The tests go from the dispatch by genre to creation,
 * deletion with its cascades, table checks, the base file, older record layouts, merges and the
 * old combined list. Creation leaves the new record as the current one, and many calls act on that
 * record without naming it. References are numbers in memory and Idents in the file, so after a
 * reload the tests look records up again by Ident.
 */
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"

#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Civilites.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"

#include "EcoleConseils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace test_participants_conseil {

namespace G = GenreParticipantConseil;

// Fixture over the shared council school, with helpers that create a participant and return its
// number.
class ParticipantsConseilTest : public vok::test::EcoleConseils {
protected:
    ParticipantsConseilTest() : EcoleConseils(13) {}
    static uint32_t President(const std::string& nom)
    {
        EXPECT_TRUE(CreerPresidentConseil(nom)) << nom;
        return XiNumeroCourant(PresidentsConseil::Courant());
    }
    // As with a president, the number is taken from the work record that creation has just filled,
    // and the record stays current for the calls that follow.
    static uint32_t Autre(const std::string& nom)
    {
        EXPECT_TRUE(CreerAutreParticipantConseil(nom)) << nom;
        return XiNumeroCourant(AutresParticipantsConseil::Courant());
    }
    // The bytes of the base as they would be written, in which tests look for an exact record.
    static std::vector<uint8_t> Image()
    {
        return BaseCourante()->ConstruireImage(true);
    }
};

// A participant is a genre plus a number, and the genre decides which table the number belongs to.
// These functions hide that choice, so each is asked about several genres and about values outside
// the range.
TEST_F(ParticipantsConseilTest, TheGenreDispatchAnswersForEachTable)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t president = President("Mme LEGRAND");
    const uint32_t autre = Autre("CPE");
    // The position in the list is the genre value, from 0 for teachers to 4 for other
    // participants.
    const char* libelles[] = {"Professeur", "Président", "Elève", "Parent d'élève", "Autre participant"};
    for (uint8_t g = 0; g < 5; ++g)
        EXPECT_EQ(LibelleGenreParticipant(g), libelles[g]);
    EXPECT_EQ(LibelleGenreParticipant(0x84), "Autre participant"); // the high bit ignored
    EXPECT_EQ(LibelleGenreParticipant(9), "");
    // An unknown genre has no label, but the table lookup still answers, with the table of other
    // participants. A caller can't use the table to find out whether a genre is valid.
    EXPECT_EQ(TableDeGenreParticipant(7), &TableAutreParticipantConseil);
    EXPECT_EQ(TableDeGenreParticipant(G::President), &TablePresidentConseil);
    // This teacher's civility has an empty label, and the space that separates it from the name
    // stays.
    EXPECT_EQ(CiviliteEtNomDeParticipant(G::Professeur, martin), " MARTIN");
    EXPECT_EQ(NomDeParticipant(G::President, president), "Mme LEGRAND");
    // The expected text is built from the placeholder's own label, so the test holds whatever that
    // label is.
    EXPECT_EQ(CiviliteEtNomDeParticipant(G::Autre, autre), LibelleCivilite(CiviliteSansLibelle()) + " CPE");
    EXPECT_EQ(CiviliteEtNomDeParticipant(G::Autre, 999), "");
    EXPECT_EQ(ParticipantDIdent(G::Autre, IdentParticipant(G::Autre, autre)), autre);
    EXPECT_TRUE(ChercherParticipantParIdent(G::President, IdentPresidentConseil(president)));
    // The last argument is the number of leading spaces, 2 here and 3 in the last check. For a
    // record that isn't found, the trace gives its number and the text passed in, instead of
    // fields.
    EXPECT_EQ(TracerParticipant(G::Autre, 77, 1, "fin", 2), "  ParticipantConseil N°77 du genre 'Autre participant' inconnu fin");
    // With this mask the trace shows the name and leaves out the number.
    EXPECT_EQ(TracerParticipant(G::President, president, 0b10000), "PresidentConseil : Nom = 'Mme LEGRAND';");
    EXPECT_EQ(TracerPresidentConseil(99, 1, "", 3), "   PresidentConseil N°99 inconnu");
}

// Follows the convocations of two participants over two councils while duplicates are refused and
// the council, the participant and the session are deleted in turn.
TEST_F(ParticipantsConseilTest, AParticipantIsConvokedOnceAndItsConvocationsGoWithTheCouncilTheParticipantAndTheSession)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k1 = Conseil(s, c3a), k2 = Conseil(s, c3b);
    const uint32_t cpe = Autre("CPE"), infirmiere = Autre("Infirmière");
    ASSERT_TRUE(CreerConvocationConseil(k1, G::Autre, cpe));
    ASSERT_TRUE(CreerConvocationConseil(k2, G::Autre, cpe));
    // The same participant may be called to several councils but once to each; the refusal must
    // leave the table and the next Ident as they were.
    EXPECT_FALSE(CreerConvocationConseil(k2, G::Autre, cpe));
    ASSERT_TRUE(CreerConvocationConseil(k1, G::Autre, infirmiere));
    EXPECT_EQ(IdentDe(TableConvocationConseil, XiNumeroCourant(ConvocationsConseil::Courant())), 3u); // none consumed
    // Both ends of a convocation are checked: an unknown council or an unknown participant makes
    // creation answer false.
    EXPECT_FALSE(CreerConvocationConseil(999, G::Autre, cpe));
    EXPECT_FALSE(CreerConvocationConseil(k1, G::Autre, 999));
    ASSERT_TRUE(LireAutreParticipantConseil(cpe));
    EXPECT_TRUE(AutreParticipantConseilCourantUtilise());
    // The walk below takes no session argument, so the session is set and read beforehand.
    FixerSessionConseilCourante(s);
    ASSERT_TRUE(LireSessionConseil(s));
    std::vector<uint32_t> conseils;
    // Returning false from the visitor lets the walk go on, true would stop it. Both councils are
    // visited, in order of creation.
    ParcourirConseilsDuParticipantDansSessionCourante(G::Autre, cpe, [&] {
        conseils.push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
        return false;
    });
    EXPECT_EQ(conseils, (std::vector<uint32_t>{k1, k2}));
    // A walk that deletes each convocation it visits visits each once.
    int vues = 0;
    // The result is negated because a successful deletion must give false for the walk to
    // continue; a failed one would stop it. Deleting the record under the walk must not make it
    // skip or repeat the next.
    ParcourirConvocationsDeConseil(k1, [&] {
        ++vues;
        return !SupprimerConvocationConseilCourante();
    });
    EXPECT_EQ(vues, 2);
    // The one left is the convocation of the first participant to the second council, which the
    // walk over the first council didn't reach.
    EXPECT_EQ(NombreConvocationsConseil(), 1u);

    ASSERT_TRUE(CreerConvocationConseil(k1, G::Autre, cpe));
    ASSERT_TRUE(LireConseil(k1));
    // Deleting the council removes its convocation, while the same participant's convocation to
    // the other council stays.
    ASSERT_TRUE(SupprimerConseilCourant(false));
    EXPECT_FALSE(ChercherConvocation(G::Autre, cpe, k1));
    EXPECT_TRUE(ChercherConvocation(G::Autre, cpe, k2));
    // Gives the second council two participants, so that deleting one of them shows that the
    // other's convocation is kept.
    ASSERT_TRUE(CreerConvocationConseil(k2, G::Autre, infirmiere));
    ASSERT_TRUE(SupprimerAutreParticipantConseil(cpe));
    EXPECT_EQ(NombreConvocationsConseil(), 1u);
    ASSERT_TRUE(LireSessionConseil(s));
    // The session takes its remaining council along, and that council its convocation: the cascade
    // passes through two levels.
    ASSERT_TRUE(SupprimerSessionConseilCourante());
    EXPECT_EQ(NombreConvocationsConseil(), 0u);
}

// Several participants share councils, sessions and places, so that a cascade that compared just
// one part of the reference would remove records of somebody else.
TEST_F(ParticipantsConseilTest, ADeletedParticipantTakesItsConvocationsAndItsUnavailabilitiesOfEverySession)
{
    const uint32_t s1 = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t s2 = Session("Trimestre 2", Date(2025, 3, 10), Date(2025, 3, 14));
    const uint32_t k1 = Conseil(s1, Classe("3A")), k2 = Conseil(s1, Classe("3B"));
    const uint32_t cpe = Autre("CPE"), infirmiere = Autre("Infirmière");
    const uint32_t legrand = President("LEGRAND"), dupont = President("DUPONT");
    ASSERT_TRUE(CreerConvocationConseil(k1, G::Autre, cpe));
    ASSERT_TRUE(CreerConvocationConseil(k2, G::Autre, cpe));
    ASSERT_TRUE(CreerConvocationConseil(k1, G::Autre, infirmiere));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s1, G::Autre, cpe, 0, 3));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s1, G::Autre, infirmiere, 0, 3));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s1, G::President, legrand, 0, 1));
    // The same president is unavailable in two sessions; a cascade limited to the current session
    // would leave one of these records behind.
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s2, G::President, legrand, 2, 3));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(s2, G::President, dupont, 0, 1));
    // Unavailabilities alone do not make a president used: no council names him.
    ASSERT_TRUE(LirePresidentConseil(legrand));
    EXPECT_FALSE(PresidentConseilCourantUtilise());

    ASSERT_TRUE(SupprimerAutreParticipantConseil(cpe));
    EXPECT_EQ(NombreAutresParticipantsConseil(), 1u);
    EXPECT_FALSE(ChercherConvocation(G::Autre, cpe, k1));
    EXPECT_FALSE(ChercherConvocation(G::Autre, cpe, k2));
    EXPECT_TRUE(ChercherConvocation(G::Autre, infirmiere, k1));
    EXPECT_EQ(NombreConvocationsConseil(), 1u);
    // Five unavailabilities were created and one belonged to the deleted participant.
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 4u);
    EXPECT_EQ(IndisponibilitesDeParticipantDansSession(s1, G::Autre, infirmiere).size(), 1u);

    ASSERT_TRUE(SupprimerPresidentConseil(legrand));
    // Gone from both sessions, while another president's record on overlapping places of the first
    // day is kept: 4 less 2 leaves 2.
    EXPECT_TRUE(IndisponibilitesDeParticipantDansSession(s1, G::President, legrand).empty());
    EXPECT_TRUE(IndisponibilitesDeParticipantDansSession(s2, G::President, legrand).empty());
    EXPECT_EQ(IndisponibilitesDeParticipantDansSession(s2, G::President, dupont).size(), 1u);
    EXPECT_EQ(NombreIndisponibilitesParticipantConseil(), 2u);
}

// Compares the written record with bytes laid out by hand, reloads it, then breaks the reference
// to see what a load does with it.
TEST_F(ParticipantsConseilTest, ConvocationsGoThroughTheBaseFileByteForByte)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, c3a);
    const uint32_t cpe = Autre("CPE");
    const uint32_t p = President("LEGRAND");
    ASSERT_TRUE(CreerConvocationConseil(k, G::Autre, cpe));
    ASSERT_TRUE(CreerConvocationConseil(k, G::President, p));
    // Layout of the 16 bytes: Ident of the convocation, Ident of the council, one byte of genre at
    // 8, three zero bytes, Ident of the participant at 12. The president's was created second,
    // hence Ident 2.
    std::array<uint8_t, 16> attendu{};
    octets::PutU32(&attendu[0], 2);
    octets::PutU32(&attendu[4], IdentConseil(k));
    attendu[8] = G::President;
    octets::PutU32(&attendu[12], IdentPresidentConseil(p));
    std::vector<uint8_t> image = Image();
    const auto trouve = std::search(image.begin(), image.end(), attendu.begin(), attendu.end());
    // Must stop the test when the record isn't found: the position is written through further
    // down, and writing past the end of the image would be undefined.
    ASSERT_NE(trouve, image.end());
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreConvocationsConseil(), 2u);
    // Numbers are looked up again from the Idents, the one reference that is stored in the file.
    // The search also makes the convocation current, which the label below needs.
    ASSERT_TRUE(ChercherConvocation(G::President, PresidentConseilDIdent(IdentPresidentConseil(p)), ConseilDIdent(IdentConseil(k))));
    EXPECT_EQ(LibelleGenreConvocationCourante(), "Président");
    // A participant the base does not hold: the convocation does not load.
    octets::PutU32(&*(trouve + 12), 999);
    RecreerToutesLesTables();
    // The base as a whole still loads. A convocation with a broken reference is left out by itself
    // and the other one is kept.
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreConvocationsConseil(), 1u);
}

// The check works through a record's references in order and stops at the first it can't repair,
// so a record with two faults is reported for one.
TEST_F(ParticipantsConseilTest, TheCheckOfAConvocationWithoutCouncilStopsAtTheCouncil)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, c3a);
    const uint32_t cpe = Autre("CPE");
    ASSERT_TRUE(CreerConvocationConseil(k, G::Autre, cpe));
    // The number is kept for the expected trace, since the record itself is gone after the check.
    const uint32_t c = XiNumeroCourant(ConvocationsConseil::Courant());
    ConvocationsConseil::Courant()->GenreConvoque = 9; // would fail too, after the council
    ASSERT_TRUE(XiModifier(ConvocationsConseil::Courant()));
    {
        // With its cascades in place, deleting the council would remove the convocation too and
        // leave nothing to check. The block limits how long they are withdrawn.
        cadre::TCascadesRetirees sansCascades(TableConseilDeClasse);
        ASSERT_TRUE(LireConseil(k));
        ASSERT_TRUE(cadre::SupprimerCourant(TableConseilDeClasse, true));
    }
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableConvocationsConseil(true, true));
    const std::string trace = "ConvocationConseil : N°" + std::to_string(c) + ";";
    // Two messages, the fault and the failed repair, and none about the genre: the check ended at
    // the council. The record is then deleted, as a convocation can't do without its council.
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"NumeroConseil incorrect pour la convocationConseil " + trace,
                                                        "Correction impossible pour la convocationConseil " + trace}));
    EXPECT_EQ(NombreConvocationsConseil(), 0u);
}

// Three subjects in turn: the limits and comparison of names, the command each edit records, and
// the reading of a shorter record from an older base.
TEST_F(ParticipantsConseilTest, OtherParticipants)
{
    vok::test::TraitementsEnregistres traitements;
    const uint32_t cpe = Autre("Conseillère principale d'éducation adjointe");
    // The limit counts characters, not bytes: the text kept here has two accented letters, each of
    // them two bytes long in UTF-8.
    EXPECT_EQ(NomAutreParticipantConseilCourant(), "Conseillère principale d'éduca"); // 30 characters
    // Refused although it is written differently: cut to 30 characters and compared without case,
    // accented letters included, it equals the name already stored.
    EXPECT_FALSE(CreerAutreParticipantConseil("CONSEILLÈRE PRINCIPALE D'ÉDUCATION"));
    const uint32_t infirmiere = Autre("Infirmière");
    // The second Ident goes to the second accepted record, so the refused creation used none.
    EXPECT_EQ(IdentAutreParticipantConseil(infirmiere), 2u);
    EXPECT_EQ(traitements.noms.back(), "CM_CREER_AUTREPARTICIPANTCONSEIL");
    // Each entry is an action on the current record with the command it must record. The deletion
    // has to come last, since the others need the record.
    vok::test::VerifierTraitements({
        {[] { return ChangerFonctionAutreParticipantConseilCourant("Santé scolaire et bien-être"); },
         "CM_MODIFIER_FONCTION_AUTREPARTICIPANTCONSEIL"},
        {[] { return RenommerAutreParticipantConseilCourant("Infirmier"); }, "CM_MODIFIER_NOM_AUTREPARTICIPANTCONSEIL"},
        {[] { return SupprimerAutreParticipantConseilCourant(); }, "CM_SUPPRIMER_AUTREPARTICIPANTCONSEIL"},
    });
    (void)cpe;

    // A 44-byte record of a base older than 11.0.5, its name of 16 characters: read whole, written as 56 bytes.
    std::array<uint8_t, 44> ancien{};
    // Old layout: Ident at 0, Ident of the civility at 4, name at 8, function at 25. A text is a
    // length byte followed by its characters, so a name of 16 fills bytes 9 to 24 exactly.
    octets::PutU32(&ancien[0], 9);
    octets::PutU32(&ancien[4], IdentCivilite(CiviliteSansLibelle()));
    ancien[8] = 16;
    std::memcpy(&ancien[9], "Psychologue E.N.", 16);
    ancien[25] = 9;
    std::memcpy(&ancien[26], "Conseil 1", 9);
    TypeVersion v;
    // Version 11.4 comes before the change of layout; the version is what selects how the raw
    // bytes are read.
    v.Majeure = 11;
    v.Revision = 4;
    auto& etat = *cadre::Etat(TableAutreParticipantConseil);
    TAutreParticipantConseil* a = AutresParticipantsConseil::Courant();
    // Fills the work record from the raw bytes without adding it to the table; the next call does
    // that.
    ASSERT_TRUE(cadre::LireArticle(TableAutreParticipantConseil, etat,
                                   cadre::DispositionPourVersion(TableAutreParticipantConseil, v), ancien.data(), a, 0));
    ASSERT_TRUE(XiAjouter(a));
    EXPECT_EQ(NomAutreParticipantConseilCourant(), "Psychologue E.N.");
    EXPECT_EQ(FonctionAutreParticipantConseilCourant(), "Conseil 1");
    std::array<uint8_t, 56> attendu{};
    // The first 25 bytes are the same in both layouts. The name now has room for 30 characters, so
    // the function moves from 25 to 8+1+30=39 and the bytes between the two are zero.
    std::memcpy(attendu.data(), ancien.data(), 25);
    std::memcpy(&attendu[39], &ancien[25], 17);
    const std::vector<uint8_t> image = Image();
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    // A name's length byte past the record's bytes is kept to its field.
    ancien[8] = 200;
    ASSERT_TRUE(cadre::LireArticle(TableAutreParticipantConseil, etat,
                                   cadre::DispositionPourVersion(TableAutreParticipantConseil, v), ancien.data(), a, 0));
    EXPECT_EQ(a->Nom[0], 16u);
}

// A missing civility can be repaired as long as the placeholder exists. The test goes through the
// check twice, with the placeholder and without it.
TEST_F(ParticipantsConseilTest, TheCivilityCheckOfOtherParticipantsRepairsToThePlaceholderOrDeletes)
{
    const uint32_t cpe = Autre("CPE");
    // An unknown number is put into the work record, still current from the creation, and saved as
    // it is.
    AutresParticipantsConseil::Courant()->Civilite = 999;
    ASSERT_TRUE(XiModifier(AutresParticipantsConseil::Courant()));
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierTableAutresParticipantsConseil(true, true));
    const std::string trace = "AutreParticipantConseil : N°" + std::to_string(cpe) + ";";
    // One message and no failed repair: the record is kept and receives the placeholder.
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroCivilite incorrect pour l' autreParticipantConseil " + trace});
    ASSERT_TRUE(LireAutreParticipantConseil(cpe));
    EXPECT_EQ(+AutresParticipantsConseil::Courant()->Civilite, CiviliteSansLibelle());
    // Without the placeholder the record goes.
    AutresParticipantsConseil::Courant()->Civilite = 999;
    ASSERT_TRUE(XiModifier(AutresParticipantsConseil::Courant()));
    {
        // Deletes the placeholder alone. With the cascades left in, deleting a civility would also
        // act on the records that name it, which must keep their wrong number here.
        cadre::TCascadesRetirees sansCascades(TableCivilite);
        ASSERT_TRUE(cadre::Supprimer(TableCivilite, CiviliteSansLibelle(), true));
    }
    // 0 stands for "no placeholder". The rest of the test means nothing unless this holds, so it
    // stops here otherwise.
    ASSERT_EQ(CiviliteSansLibelle(), 0u);
    boite.Effacer();
    EXPECT_FALSE(VerifierTableAutresParticipantsConseil(true, true));
    EXPECT_EQ(boite.Textes().back(), "Correction impossible pour le autreParticipantConseil " + trace);
    EXPECT_EQ(NombreAutresParticipantsConseil(), 0u);
}

// A president is named by the course of a council and not by the council itself, so the test sets,
// reloads and clears the reference on the courses.
TEST_F(ParticipantsConseilTest, Presidents)
{
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k1 = Conseil(s, c3a), k2 = Conseil(s, c3b);
    const uint32_t legrand = President("LEGRAND");
    // Names are unique without regard to case.
    EXPECT_FALSE(CreerPresidentConseil("legrand"));
    // The refused record did not stay in the work record: the change is the current president's.
    ASSERT_TRUE(ChangerCivilitePresidentConseilCourant(0)); // none is allowed
    EXPECT_EQ(NomPresidentConseilCourant(), "LEGRAND");
    for (uint32_t k : {k1, k2}) {
        // Each council has a course; the search makes it current, and the next call sets the
        // president on the current course.
        ASSERT_TRUE(ChercherCours(CoursDeConseil(k)));
        ASSERT_TRUE(FixerPresidentConseilCoursCourant(legrand));
    }
    // Other modules reach these names through hooks; calling the hooks shows that they are
    // installed and lead to the right functions.
    EXPECT_EQ(CrochetsDesTextesCours().NomPresidentConseil(legrand), "LEGRAND");
    EXPECT_EQ(CrochetsDeLaVerificationCours().TracerPresident(legrand, 0), "PresidentConseil : Nom = 'LEGRAND';");
    ASSERT_TRUE(LirePresidentConseil(legrand));
    // A course that names the president is what counts as use.
    EXPECT_TRUE(PresidentConseilCourantUtilise());

    // A president without civility and the courses naming him come back with the base (civility Ident 0 read as
    // none); the file record is 40 bytes.
    std::array<uint8_t, 40> attendu{};
    octets::PutU32(&attendu[0], 1);
    attendu[8] = 7;
    std::memcpy(&attendu[9], "LEGRAND", 7);
    std::vector<uint8_t> image = Image();
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    ASSERT_EQ(NombrePresidentsConseil(), 1u);
    // The number is taken again from the Ident after loading; the one obtained before the tables
    // were recreated isn't relied on.
    const uint32_t relu = PresidentConseilDIdent(1);
    EXPECT_EQ(CiviliteDePresidentConseil(relu), 0u);
    EXPECT_EQ(+CoursDe(ConseilDIdent(1)).PresidentConseil, relu);
    EXPECT_EQ(+CoursDe(ConseilDIdent(2)).PresidentConseil, relu);

    // Deleted: the two courses are left without president.
    ASSERT_TRUE(SupprimerPresidentConseil(relu));
    // A deleted president must not leave its number in the courses, where it would name a record
    // that no longer exists.
    EXPECT_EQ(+CoursDe(ConseilDIdent(1)).PresidentConseil, 0u);
    EXPECT_EQ(+CoursDe(ConseilDIdent(2)).PresidentConseil, 0u);

    // A 28-byte record of a base older than 11.0.5, its name's length byte past the record.
    std::array<uint8_t, 28> ancien{};
    octets::PutU32(&ancien[0], 5);
    ancien[8] = 200;
    std::memcpy(&ancien[9], "PROVISEUR ADJOINT 1", 19);
    TypeVersion v;
    v.Majeure = 10;
    TPresidentConseil* p = PresidentsConseil::Courant();
    ASSERT_TRUE(cadre::LireArticle(TablePresidentConseil, *cadre::Etat(TablePresidentConseil),
                                   cadre::DispositionPourVersion(TablePresidentConseil, v), ancien.data(), p, 0));
    // The length 200 is reduced to the 19 characters the old record can hold, so nothing is read
    // past its end.
    EXPECT_EQ(p->Nom[0], 19u);
}

// Deleting a civility keeps the people who carry it; their reference passes to the placeholder
// instead of becoming unknown.
TEST_F(ParticipantsConseilTest, ADeletedCivilityLeavesThePlaceholderToItsParticipants)
{
    ASSERT_TRUE(CreerCivilite("Dr"));
    const uint32_t dr = XiNumeroCourant(cadre::Handle(TableCivilite));
    const uint32_t p = President("LEGRAND");
    // Applies to the president just created, still current; the same holds for the other
    // participant below.
    ASSERT_TRUE(ChangerCivilitePresidentConseilCourant(dr));
    const uint32_t a = Autre("Médecin scolaire");
    ASSERT_TRUE(ChangerCiviliteAutreParticipantConseilCourant(dr));
    // The two kinds of use have separate bits, so each is asked for by itself and one can't hide
    // the absence of the other.
    EXPECT_TRUE(cadre::UtilisationDe(TableCivilite, dr, BitUtilisationCivilite::PresidentsConseil));
    EXPECT_TRUE(cadre::UtilisationDe(TableCivilite, dr, BitUtilisationCivilite::AutresParticipantsConseil));
    ASSERT_TRUE(cadre::Supprimer(TableCivilite, dr, true));
    EXPECT_EQ(CiviliteDePresidentConseil(p), CiviliteSansLibelle());
    ASSERT_TRUE(LireAutreParticipantConseil(a));
    EXPECT_EQ(+AutresParticipantsConseil::Courant()->Civilite, CiviliteSansLibelle());
}

// A participant of the source whose name exists in the destination, whatever its case, is matched
// with that record; the others are added.
TEST_F(ParticipantsConseilTest, AMergeMatchesNamesWithoutCase)
{
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    Conseil(s, c3a);
    President("LEGRAND");
    const int32_t autre = 14;
    {
        // Fills the second base while it is current; the guard's block ends before the merge,
        // which must run with the first base as destination.
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        President("legrand");
        President("PETIT");
        Autre("CPE");
    }
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // One president matched and one added make two; the other participant existed in the source
    // alone and is added.
    EXPECT_EQ(NombrePresidentsConseil(), 2u);
    EXPECT_EQ(NombreAutresParticipantsConseil(), 1u);
    // 1 is the number of the lower-case name in the source. Translated, it leads to the
    // destination's record, whose own spelling is kept.
    uint32_t legrand = 1;
    ASSERT_TRUE(AppliquerTranslation(legrand, ContexteTable("PRESIDENTCONSEIL")));
    EXPECT_EQ(NomDePresidentConseil(legrand), "LEGRAND");
    vok::test::LibererEmplacementBase(autre);
}

// In the old format all participants stand in one list and convocations name them by position in
// it. The reader must therefore keep one entry for each record, even for those it doesn't import.
TEST_F(ParticipantsConseilTest, TheOldCombinedListAndItsConvocationsMatchEachRecordByItsOwnRank)
{
    // A base of version 9: 52-byte participants, 8-byte convocations.
    const uint32_t c3a = Classe("3A");
    const uint32_t s = Session("Trimestre 1", Date(2024, 12, 2), Date(2024, 12, 6));
    const uint32_t k = Conseil(s, c3a);
    EnteteBaseCourante() = TypeVersion{};
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("CONSEILDECLASSE"), 1, k);
    // Byte 0 holds the old genre, whose values aren't those of today: 0 is a president and 3 an
    // other participant, where the present genres start with the teacher. Byte 8 is the length of
    // the name.
    auto participant = [](uint8_t genre, const std::string& nom) {
        std::vector<uint8_t> r(52, 0);
        r[0] = genre;
        r[8] = uint8_t(nom.size());
        std::memcpy(&r[9], nom.data(), nom.size());
        return r;
    };
    // The participants' section: an other participant, a president, a student delegate (its class no resource of
    // the old base: the record is skipped), another other participant.
    std::vector<uint8_t> flux;
    for (const auto& r : {participant(3, "CPE"), participant(0, "LEGRAND"), participant(1, "ELEVE"), participant(3, "ASSISTANTE")})
        flux.insert(flux.end(), r.begin(), r.end());
    // Filled while the participants are read and then passed to the reader of the convocations, so
    // the two calls must come in this order.
    TRangsParticipantsFlux rangs;
    TFluxAncienFormat lecture(flux);
    LireParticipantsConseilDeFlux(lecture, 4, &rangs, true);
    ASSERT_EQ(rangs.size(), 4u);
    EXPECT_EQ(rangs[1].Genre, G::President);
    // The skipped student keeps its place with number 0. Without that entry the fourth participant
    // would move to third, and convocations would go to the wrong person.
    EXPECT_EQ(rangs[2].Numero, 0u);
    // Two words: the rank of the council and the rank of the participant, both counted from 1.
    auto convocation = [](uint32_t conseil, uint32_t rang) {
        std::vector<uint8_t> r(8, 0);
        octets::PutU32(&r[0], conseil);
        octets::PutU32(&r[4], rang);
        return r;
    };
    std::vector<uint8_t> convocations;
    // Rank 4 is an other participant and rank 2 the president. Rank 3 is the skipped student, 0
    // names nobody and 9 lies past the four entries; these three create nothing.
    for (const auto& r : {convocation(1, 4), convocation(1, 2), convocation(1, 3), convocation(1, 0), convocation(1, 9)})
        convocations.insert(convocations.end(), r.begin(), r.end());
    TFluxAncienFormat lectureConvocations(convocations);
    LireConvocationsConseilDeFlux(lectureConvocations, 5, rangs, true);
    // All 40 bytes were consumed, so the refused convocations were read too and a section after
    // them would start in the right place.
    EXPECT_EQ(lectureConvocations.Reste(), 0u);
    EXPECT_EQ(NombreConvocationsConseil(), 2u);
    // This participant is fourth in the old list but second among the other participants, so using
    // the rank as a record number in that table would miss it.
    ASSERT_TRUE(ChercherAutreParticipantConseilParNom("ASSISTANTE"));
    EXPECT_TRUE(ChercherConvocation(G::Autre, XiNumeroCourant(AutresParticipantsConseil::Courant()), k));
    ASSERT_TRUE(ChercherPresidentConseilParNom("LEGRAND"));
    EXPECT_TRUE(ChercherConvocation(G::President, XiNumeroCourant(PresidentsConseil::Courant()), k));
    DetruireTranslations();
}

} // namespace test_participants_conseil
