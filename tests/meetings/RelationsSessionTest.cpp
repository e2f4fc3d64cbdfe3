/*
 * Checks the two kinds of links a meeting session has: the room a teacher uses in it, and the
 * classes that take part in it. Links are made through the assigning and creating functions, then
 * read back by direct queries, by walks over classes or sessions, and through the hooks that the
 * lists call. The tests also follow the links when a record at either end is deleted, through the
 * table checks, and out to the base file and back. Several calls work on the current record or the
 * current session, so what is made current beforehand matters.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffProfesseur.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace test_relations_session {

class RelationsSessionTest : public vok::test::BaseRencontres {
protected:
    RelationsSessionTest() : BaseRencontres(24) { }

    // Copies the numbers out of the list's own array, so the result can be compared without
    // holding on to memory that LibererListeCardinaux releases.
    static std::vector<uint32_t> Elements(const TListeCardinaux& liste)
    {
        return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
    }
};

TEST_F(RelationsSessionTest, ATeacherKeepsOneRoomPerSession)
{
    const uint32_t session = Session("Réunion"), autre = Session("Autre");
    const uint32_t martin = Professeur("MARTIN"), b12 = Salle("B12"), c03 = Salle("C03");
    // With no relation the answer is the placeholder room, and its name reads as empty, so callers
    // get a usable number instead of a failure.
    EXPECT_EQ(SalleDuProfesseurDansSession(martin, session), SalleSansNom());
    EXPECT_EQ(NomSalleDuProfesseurDansSession(martin, session), "");
    // Installed after the session, the teacher and the rooms exist, so that their creation is not
    // among the recorded names.
    vok::test::TraitementsEnregistres traitements;
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, b12));
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, c03));
    // std::unique drops only neighbouring repeats: X, X, Y becomes X, Y. The comparison is
    // therefore about the order, one creation and then one change of room, and not about how often
    // a name was recorded.
    traitements.noms.erase(std::unique(traitements.noms.begin(), traitements.noms.end()), traitements.noms.end());
    EXPECT_EQ(traitements.noms,
              (std::vector<std::string>{"CM_CREER_RELATIONSESSIONRENCONTREPROFSALLE",
                                        "CM_MODIFIER_SALLE_RELATIONSESSIONRENCONTREPROFSALLE"}));
    // The second assignment changed the room of the existing relation instead of adding another.
    EXPECT_EQ(AccesRelationSessionRencontreProfSalle::Nombre(), 1u);
    EXPECT_EQ(SalleDuProfesseurDansSession(martin, session), c03);
    EXPECT_EQ(NomSalleDuProfesseurDansSession(martin, session), "C03");
    EXPECT_EQ(SalleDuProfesseurDansSession(martin, autre), SalleSansNom());
    // The teachers' list shows the room of the current session.
    SessionRencontreCourante() = session;
    // The hook receives the teacher alone and takes the session from the shared current one, which
    // must be set before the call.
    EXPECT_EQ(CrochetsDeLaListeProfesseurs().SalleRencontre(martin), "C03");
    // Refusals: the placeholder teacher, a room or a session that does not exist.
    EXPECT_FALSE(AffecterSalleProfesseurSession(ProfesseurSansNom(), session, b12));
    EXPECT_FALSE(AffecterSalleProfesseurSession(martin, session, 99));
    EXPECT_FALSE(AffecterSalleProfesseurSession(martin, 99, b12));
    // The arguments here are teacher, room, session, while AffecterSalleProfesseurSession takes
    // teacher, session, room. All are plain numbers, so the compiler does not notice a swap.
    EXPECT_FALSE(CreerRelationSessionRencontreProfSalle(martin, c03, session)); // the triple exists
}

TEST_F(RelationsSessionTest, RoomsOfSeveralTeachersKeepTheUnservedInTheList)
{
    const uint32_t session = Session("Réunion");
    const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD"), parti = Professeur("PARTI");
    const uint32_t b12 = Salle("B12");
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // An empty list counts as success and creates nothing, unlike the list at the end of this
    // test, which has an entry but nobody to serve.
    EXPECT_TRUE(AffecterSalleProfesseursSession(liste, session, b12));
    EXPECT_EQ(AccesRelationSessionRencontreProfSalle::Nombre(), 0u);
    for (uint32_t p : {martin, bernard, parti})
        AjouterDansListeTrieeSansDoublon(p, liste);
    // Deleted after its number went into the list, so the list now names a teacher that no longer
    // exists.
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, parti, true));
    // Succeeds because two of the three could be served. Those two are taken out of the list,
    // which is left holding the teacher who got no room.
    EXPECT_TRUE(AffecterSalleProfesseursSession(liste, session, b12));
    EXPECT_EQ(Elements(liste), std::vector<uint32_t>{parti});
    EXPECT_EQ(SalleDuProfesseurDansSession(martin, session), b12);
    EXPECT_EQ(SalleDuProfesseurDansSession(bernard, session), b12);
    // Now the one remaining entry cannot be served, so the call fails.
    EXPECT_FALSE(AffecterSalleProfesseursSession(liste, session, b12));
    LibererListeCardinaux(liste);
}

TEST_F(RelationsSessionTest, ATeacherARoomOrASessionThatGoesTakesItsRelations)
{
    const uint32_t session = Session("Réunion"), autre = Session("Autre");
    const uint32_t martin = Professeur("MARTIN"), bernard = Professeur("BERNARD");
    const uint32_t b12 = Salle("B12"), c03 = Salle("C03");
    // Two teachers by two sessions make four relations, with MARTIN in B12 and BERNARD in C03 both
    // times. Each deletion below can then be checked by what it leaves.
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, b12));
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, autre, b12));
    ASSERT_TRUE(AffecterSalleProfesseurSession(bernard, session, c03));
    ASSERT_TRUE(AffecterSalleProfesseurSession(bernard, autre, c03));
    EXPECT_EQ(NombreRelationsDeSalle(b12), 2u);
    ASSERT_TRUE(cadre::Chercher(TableSalle, b12));
    // The room's constant is a mask, whereas UtilisationDe wants a bit position: a mask of 8, for
    // example, gives 3. The teacher's constant is passed as it is.
    const uint32_t bit = uint32_t(std::countr_zero(DependanceSalle::SessionsRencontre));
    EXPECT_TRUE(cadre::UtilisationDe(TableSalle, b12, bit));
    EXPECT_TRUE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::RelationsSessionSalle));
    // The room's relations go with it, none left pointing to the placeholder room.
    ASSERT_TRUE(cadre::Supprimer(TableSalle, b12, true));
    // Four less the two of B12; those left are BERNARD's.
    EXPECT_EQ(AccesRelationSessionRencontreProfSalle::Nombre(), 2u);
    EXPECT_EQ(NombreRelationsDeSalle(SalleSansNom()), 0u);
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, bernard, true));
    EXPECT_EQ(AccesRelationSessionRencontreProfSalle::Nombre(), 0u);
    // MARTIN himself was not touched: his relations went with room B12, and his use of them has to
    // end with them.
    EXPECT_FALSE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::RelationsSessionSalle));
    // A new relation is needed, since the table is empty and deleting the session would otherwise
    // prove nothing.
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, c03));
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    EXPECT_EQ(AccesRelationSessionRencontreProfSalle::Nombre(), 0u);
}

TEST_F(RelationsSessionTest, TheCheckOfTheRoomRelationsAndItsTexts)
{
    const uint32_t session = Session("Réunion");
    const uint32_t martin = Professeur("MARTIN"), b12 = Salle("B12");
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, b12));
    // A reference to the current record, kept for the whole test: after each search in the loop,
    // writing through r changes the relation just found.
    TRelationSessionRencontreProfSalle& r = *AccesRelationSessionRencontreProfSalle::Courant();
    const uint32_t numero = cadre::NumerosDansIndex(TableRelationSessionRencontreProfSalle, 0).at(0);
    const std::string trace = "RelationSessionRencontreProfSalle : N°" + std::to_string(numero) + ";";
    struct Cas {
        uint32_t professeur, salle, session;
        const char* message;
    };
    // Each case has a single wrong link, so the message can be traced to it. The placeholder
    // teacher is refused just like number 88, which does not exist.
    const Cas cas[] = {
        {ProfesseurSansNom(), b12, session, "NumeroProfesseur incorrect pour la relationSessionRencontreProfSalle "},
        {88, b12, session, "NumeroProfesseur incorrect pour la relationSessionRencontreProfSalle "},
        {martin, 88, session, "NumeroSalle incorrect pour la relationSessionRencontreProfSalle "},
        {martin, b12, 88, "NumeroSessionRencontre incorrect pour la relationSessionRencontreProfSalle "},
    };
    vok::test::MessagesEnregistres boite;
    for (const Cas& c : cas) {
        ASSERT_TRUE(AccesRelationSessionRencontreProfSalle::Chercher(numero));
        // All three links are written every time, which also wipes out the wrong value left by the
        // case before.
        r.Professeur = c.professeur;
        r.Salle = c.salle;
        r.SessionRencontre = c.session;
        ASSERT_TRUE(XiModifier(&r));
        boite.Effacer();
        // With false as first argument the check reports but leaves the relation in the table, so
        // the next case can find it again.
        EXPECT_FALSE(VerifierTableRelationsSessionRencontreProfSalle(false, true));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message + trace});
    }
    boite.Effacer();
    // With true, a relation that cannot be corrected is removed. It still carries the unknown
    // session of the last case, hence that message first and then the one about the correction.
    EXPECT_FALSE(VerifierTableRelationsSessionRencontreProfSalle(true, true));
    const std::vector<std::string> attendus = {
        cas[3].message + trace, "Correction impossible pour la relationSessionRencontreProfSalle " + trace};
    EXPECT_EQ(boite.Textes(), attendus);
    EXPECT_EQ(AccesRelationSessionRencontreProfSalle::Nombre(), 0u);
}

TEST_F(RelationsSessionTest, RoomRelationsGoThroughTheBaseFileByteForByte)
{
    const uint32_t session = Session("Réunion");
    const uint32_t martin = Professeur("MARTIN"), b12 = Salle("B12");
    ASSERT_TRUE(AffecterSalleProfesseurSession(martin, session, b12));
    // Four numbers of four bytes, lowest byte first: the relation, the teacher, the room and the
    // session. The links are written as identifiers, not as record numbers. One byte and three
    // zeros describe them only while they stay below 256.
    const std::vector<uint8_t> attendu = {1,
                                          0,
                                          0,
                                          0,
                                          uint8_t(cadre::IdentDe(TableProfesseur, martin)),
                                          0,
                                          0,
                                          0,
                                          uint8_t(cadre::IdentDe(TableSalle, b12)),
                                          0,
                                          0,
                                          0,
                                          uint8_t(IdentSession(session)),
                                          0,
                                          0,
                                          0};
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    // Emptied before loading, so the room found afterwards can only come from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // Uses the numbers from before the reload, so the teacher and the session must come back under
    // the same ones.
    EXPECT_EQ(NomSalleDuProfesseurDansSession(martin, session), "B12");
    EXPECT_EQ(TracerRelationSessionRencontreProfSalleCourante(0b111001, "", 0, false, true),
              "RelationSessionRencontreProfSalle : N°1; Professeur = " +
                  std::to_string(cadre::IdentDe(TableProfesseur, martin)) +
                  "; Salle = " + std::to_string(cadre::IdentDe(TableSalle, b12)) + "; SessionRencontre = 1;");
}

TEST_F(RelationsSessionTest, ClassesOfASession)
{
    const uint32_t session = Session("Réunion"), autre = Session("Autre");
    const uint32_t a = Classe("3A"), b = Classe("3B");
    EXPECT_FALSE(CreerRelationClasseSession(ClasseSansNom(), session));
    EXPECT_FALSE(CreerRelationClasseSession(a, 99));
    ASSERT_TRUE(CreerRelationClasseSession(a, session));
    EXPECT_FALSE(CreerRelationClasseSession(a, session));
    ASSERT_TRUE(CreerRelationClasseSession(b, session));
    ASSERT_TRUE(CreerRelationClasseSession(a, autre));
    EXPECT_TRUE(ClasseDansSession(a, session));
    EXPECT_FALSE(ClasseDansSession(b, autre));
    EXPECT_TRUE(CrochetsDesRencontresResponsables().ClasseDansSession(b, session));
    EXPECT_EQ(NombreClassesDeSession(session), 2u);
    std::vector<uint32_t> vues;
    // The walk makes each class current before it calls the routine, and goes on while the routine
    // returns false.
    PourChaqueClasseDeSession(session, [&] {
        vues.push_back(Courant(TableClasse));
        return false;
    });
    // The test does not rely on the order of the walk, so both sides are put in ascending order.
    std::sort(vues.begin(), vues.end());
    EXPECT_EQ(vues, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    vues.clear();
    PourChaqueSessionDeClasse(a, [&] {
        vues.push_back(Courant(TableSessionRencontre));
        // The "&& false" keeps the walk going whatever the deletion returned. Both sessions must
        // still be visited although the link underfoot has gone.
        return SupprimerRelationClasseSession() && false; // the routine may delete the link it stands on
    });
    EXPECT_EQ(vues.size(), 2u);
    EXPECT_FALSE(ClasseDansSession(a, session));
    // The lists ask whether the current class belongs to the current session.
    SessionRencontreCourante() = session;
    // The hook below has no arguments: it reads the current class and the current session.
    ASSERT_TRUE(cadre::Chercher(TableClasse, b));
    EXPECT_TRUE(CrochetsDesLignesSelection().ClasseDansSessionRencontre());
    EXPECT_TRUE(cadre::UtilisationDe(TableClasse, b, BitUtilisationClasse::RelationsSessionsRencontre));
    // A class that goes takes its links.
    ASSERT_TRUE(cadre::Supprimer(TableClasse, b, true));
    // The links of 3A went during the walk above, so the one of 3B was the last.
    EXPECT_EQ(AccesRelationClasseSessionRencontre::Nombre(), 0u);
}

TEST_F(RelationsSessionTest, TheCheckOfTheClassLinks)
{
    const uint32_t session = Session("Réunion");
    const uint32_t a = Classe("3A");
    ASSERT_TRUE(CreerRelationClasseSession(a, session));
    TRelationClasseSessionRencontre& r = *AccesRelationClasseSessionRencontre::Courant();
    const uint32_t numero = cadre::NumerosDansIndex(TableRelationClasseSessionRencontre, 0).at(0);
    // Makes the link current again, so that r, which refers to the current record, writes to it.
    ASSERT_TRUE(AccesRelationClasseSessionRencontre::Chercher(numero));
    vok::test::MessagesEnregistres boite;
    // The placeholder class exists as a number but may not be linked to a session, so the check
    // reports it.
    r.PointeurClasse = ClasseSansNom();
    ASSERT_TRUE(XiModifier(&r));
    EXPECT_FALSE(VerifierTableRelationClasseSessionRencontre(false, true));
    EXPECT_EQ(boite.Textes(),
              std::vector<std::string>{"NumeroClasse incorrect pour la relationClasseSessionRencontre "
                                       "RelationClasseSessionRencontre : PointeurClasse = " +
                                       std::to_string(ClasseSansNom()) + ";"});
    ASSERT_TRUE(AccesRelationClasseSessionRencontre::Chercher(numero));
    // The class is put right first, so that the session is the one thing wrong and the expected
    // messages speak of it alone.
    r.PointeurClasse = a;
    r.PointeurSessionRencontre = 55;
    ASSERT_TRUE(XiModifier(&r));
    boite.Effacer();
    // As with the rooms, correcting means deleting here: both messages appear and the table ends
    // up empty.
    EXPECT_FALSE(VerifierTableRelationClasseSessionRencontre(true, true));
    const std::string trace = "RelationClasseSessionRencontre : PointeurSessionRencontre = 55;";
    const std::vector<std::string> attendus = {"NumeroSession incorrect pour la relationClasseSessionRencontre " +
                                                   trace,
                                               "Correction impossible pour la relationClasseSessionRencontre " + trace};
    EXPECT_EQ(boite.Textes(), attendus);
    EXPECT_EQ(AccesRelationClasseSessionRencontre::Nombre(), 0u);
}

} // namespace test_relations_session
