/*
 * Exercises parent-teacher meetings against a real in-memory base: creation, length limits,
 * wishes, the calculator's queue, deletions, the stored record, the integrity check, list hooks
 * and text dumps. Each test starts from one session, two teachers, one class and one student with
 * two guardians, then adds its own meetings. Many calls act on the current meeting, so creating
 * one or calling Chercher must come before them; the variants ending in N take the meeting's
 * number instead. Places are minutes since midnight, so 1020 is 17:00, and 1440 stands for no
 * place.
 */
#include "meetings/BaseRencontres.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/WinAffProfesseur.h"
#include "model/records/OperationsEleves.h"
#include "support/EditionsDeChamps.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace test_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;

// Common setting of the tests, rebuilt for each one. Tests that delete the student, a guardian or
// the class therefore don't disturb the others.
class RencontresTest : public vok::test::BaseRencontres {
protected:
    RencontresTest() : BaseRencontres(28) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        // The session runs from 1020 to 1020 + 120 = 1140, that is 17:00 to 19:00. The places and
        // limits expected in the tests are worked out from these two numbers.
        session = Session("Réunion", 1020, 120);
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        classe = Classe("3A");
        eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
        pere = Responsable("DURAND");
        mere = Responsable("LEROY");
        // The order of the guardians matters: a meeting duplicated with the student's guardians is
        // expected to list the father first, then the mother.
        Gardiens(eleve, pere, mere);
    }

    // Writes v with its lowest byte first, so 1040 (0x0410) becomes 10 04 00 00. It overwrites
    // four bytes and never grows the vector, so position + 3 must lie inside it.
    static void Poser32(std::vector<uint8_t>& r, size_t position, uint32_t v)
    {
        for (size_t i = 0; i < 4; ++i)
            r[position + i] = uint8_t(v >> (8 * i));
    }

    // Record numbers in the tables, not the idents written to the base file; the file test
    // converts them with IdentDe before comparing bytes.
    uint32_t session = 0, martin = 0, bernard = 0, classe = 0, eleve = 0, pere = 0, mere = 0;
};

TEST_F(RencontresTest, ANewMeetingTakesTheStudentsClassAndTheSessionsLength)
{
    // The length is changed on the current session, so the session has to be found first. The new
    // meeting must then take 8 minutes from it.
    ASSERT_TRUE(AccesSessionRencontre::Chercher(session));
    ASSERT_TRUE(ModifierDureeRencontreSession(8));
    // Creation refuses an unknown session, an unknown student and the placeholder teacher. A
    // meeting can lack a class or a subject, which fall back to placeholders, but it can't lack a
    // teacher.
    EXPECT_FALSE(CreerRencontre(99, eleve, martin));
    EXPECT_FALSE(CreerRencontre(session, 99, martin));
    EXPECT_FALSE(CreerRencontre(session, eleve, ProfesseurSansNom()));
    const uint64_t avant = AccesRencontre::Nombre();
    ASSERT_TRUE(CreerRencontre(session, eleve, martin));
    EXPECT_EQ(AccesRencontre::Nombre(), avant + 1);
    // Creation leaves the new meeting current, which is how the test gets its number.
    const TRencontre r = Lue(Courant(TableRencontre));
    EXPECT_EQ(+r.PointeurClasse, classe);
    EXPECT_EQ(+r.Duree, 8);
    EXPECT_EQ(+r.Etat, ER::NonPlacee);
    EXPECT_EQ(+r.Place, PlaceRencontreAucune);
    EXPECT_EQ(+r.MeilleurePlace, PlaceRencontreAucune);
    EXPECT_EQ(+r.PointeurMatiere, MatiereSansNom());
    EXPECT_EQ(+r.VoeuEleve + r.VoeuProfesseur, 2);
    EXPECT_EQ(+r.Extraite + r.EstIndispensable, 2);
    EXPECT_EQ(+r.CreationManuelle, 0);
    // A student without class: the placeholder class.
    const uint32_t sansClasse = AjouterEleveDeTest("PETIT", "Hugo", 0);
    ASSERT_TRUE(CreerRencontre(session, sansClasse, martin));
    EXPECT_EQ(Lue(Courant(TableRencontre)).PointeurClasse, ClasseSansNom());
}

TEST_F(RencontresTest, TheLengthAndItsLongestAtThePlace)
{
    // 17:50 for 10 minutes in 17:00-19:00; another teacher's meeting at 17:30 is no obstacle, the mother's is.
    const uint32_t rencontre = Rencontre(session, eleve, martin, {pere, mere}, 1070, 10);
    const uint32_t autre = AjouterEleveDeTest("PETIT", "Hugo", classe);
    Rencontre(session, autre, bernard, {}, 1050, 10);
    ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
    // With +1 the start stays and the end moves later. From 1070 the next full hour is 1080, so 10
    // minutes is the limit although the session goes on until 1140.
    EXPECT_EQ(DureeMaximaleALaPlace(+1), 10); // it ends at the hour
    // With -1 the end stays at 1080 and the start moves earlier. The session would leave 60
    // minutes back to 1020, but the longest meeting is 30.
    EXPECT_EQ(DureeMaximaleALaPlace(-1), 30); // 17:40-17:49 and more free: 30 at most
    EXPECT_EQ(DureeMaximaleALaPlace(0), 0);
    // With false as second argument the answer drops to 3, the shortest length that a meeting
    // accepts.
    EXPECT_EQ(DureeMaximaleALaPlace(-1, false), 3);
    const uint32_t frere = AjouterEleveDeTest("DURAND", "Paul", classe);
    // The mother is in both meetings, so this one blocks the first. It takes 1060 to 1065, the
    // first free minute is 1066, and 1080 - 1066 leaves the 14 minutes expected below.
    Rencontre(session, frere, bernard, {mere}, 1060, 6); // 17:40-17:45
    ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
    EXPECT_EQ(DureeMaximaleALaPlace(-1), 14); // grows up to 17:46
    struct Cas {
        int32_t duree;
        bool accepte;
    };
    // 2 and 31 fall outside the range of 3 to 30, and 12 would run from 1070 to 1082, across
    // 18:00. The cases share one meeting, so accepted lengths follow one another; 10 comes last to
    // restore the length checked after the loop.
    const Cas cas[] = {{2, false}, {31, false}, {12, false}, {8, true}, {3, true}, {10, true}};
    for (const Cas& c : cas)
        EXPECT_EQ(ModifierDureeRencontreN(rencontre, c.duree), c.accepte) << c.duree;
    EXPECT_EQ(DureeRencontre(rencontre), 10);
    // Not placed: up to 30.
    ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
    ASSERT_TRUE(ModifierEtatRencontre(ER::NonPlacee));
    ASSERT_TRUE(ModifierPlaceRencontre(PlaceRencontreAucune));
    // Without a place neither the hour nor other meetings limit the length, and only the general
    // maximum of 30 remains.
    EXPECT_EQ(DureeMaximaleALaPlace(+1), 30);
    EXPECT_TRUE(ModifierDureeRencontre(30));
    // A meeting at 18:50 for 5 minutes grows down to the session's end only.
    const uint32_t fin = Rencontre(session, autre, martin, {}, 1130, 5);
    (void)fin;
    // The meeting just created is the current one. 1140 - 1130 gives 10 minutes, and the session's
    // end is also a full hour here.
    EXPECT_EQ(DureeMaximaleALaPlace(+1), 10);
}

TEST_F(RencontresTest, WishesDecideWhetherAMeetingIsHeldAndItsPriority)
{
    // Records the placement requests made while it exists, so it must be set up before the wish
    // changes.
    vok::test::PlacementsEnregistres calculateur;
    const uint32_t rencontre = Rencontre(session, eleve, martin, {pere}, 1040, 10);
    ASSERT_TRUE(ModifierVoeuProfesseur(VoeuRencontre::PasDeRencontre));
    // One refusal is enough to drop the meeting, and as it was placed at 1040, a single request
    // asks to take it off the timetable: state not placed, place 1440.
    EXPECT_EQ(calculateur.demandes,
              (std::vector<std::tuple<uint32_t, uint8_t, int32_t, bool>>{{rencontre, ER::NonPlacee, 1440, true}}));
    EXPECT_EQ(+Lue(rencontre).EstIndispensable, 0);
    EXPECT_EQ(+Lue(rencontre).Etat, ER::NonPlacee);
    EXPECT_TRUE(RencontreNonRetenue(rencontre));
    ASSERT_TRUE(ModifierVoeuProfesseurN(rencontre, VoeuRencontre::Souhaitee));
    EXPECT_EQ(+Lue(rencontre).EstIndispensable, 1);
    EXPECT_EQ(+Lue(rencontre).Etat, ER::NonPlacee); // held again, not placed again
    // Still one request: bringing the meeting back asks for no new placement.
    EXPECT_EQ(calculateur.demandes.size(), 1u);
    // Both optional: not held, so never extracted.
    ASSERT_TRUE(ModifierVoeuEleveN(rencontre, VoeuRencontre::Facultative));
    ASSERT_TRUE(ModifierVoeuProfesseurN(rencontre, VoeuRencontre::Facultative));
    EXPECT_TRUE(RencontreNonRetenue(rencontre));
    // Marking as extracted is refused while the meeting is not held, but clearing the mark still
    // succeeds.
    EXPECT_FALSE(MarquerExtraiteN(rencontre, true));
    EXPECT_TRUE(MarquerExtraiteN(rencontre, false));
    EXPECT_EQ(+Lue(rencontre).Extraite, 0);
    EXPECT_FALSE(MarquerExtraiteN(rencontre, true));

    struct Cas {
        uint8_t professeur, eleve, classe;
    };
    // Lower numbers come first, and the teacher's wish outweighs the student's: (2, 1) gives 1 but
    // (1, 2) gives 2. Class 7 collects the pairs that rank last, among them a 3 on either side and
    // values out of range such as 9.
    const Cas cas[] = {{2, 2, 0}, {2, 1, 1}, {1, 2, 2}, {2, 0, 3}, {0, 2, 4}, {1, 1, 5},
                       {1, 0, 6}, {0, 1, 7}, {0, 0, 7}, {3, 2, 7}, {2, 3, 7}, {9, 9, 7}};
    for (const Cas& c : cas)
        EXPECT_EQ(PrioriteVoeux(c.professeur, c.eleve), c.classe) << int(c.professeur) << int(c.eleve);
    // An unknown meeting gets the last class instead of an error.
    EXPECT_EQ(PrioriteRencontre(9999), 7);
    // The text counts from 1 while the class counts from 0.
    EXPECT_EQ(TextePriorite(0), "1");
    // Red sits in the lowest byte: 0xF7 is 247, 0xB9 is 185 and 0x5D is 93.
    EXPECT_EQ(CouleurVoeu(VoeuRencontre::Souhaitee), 0x005DB9F7u); // orange (247, 185, 93)
    EXPECT_EQ(TexteVoeu(VoeuRencontre::PasDeRencontre), TraduireCle("WinRencontrePasDeRencontre"));
    EXPECT_FALSE(TexteVoeu(VoeuRencontre::PasDeRencontre).empty());
    EXPECT_EQ(TexteVoeu(4), "");
}

TEST_F(RencontresTest, TheCalculatorsFieldsDoNotMarkTheBase)
{
    const uint32_t rencontre = Rencontre(session, eleve, martin);
    // The generation must stay the same after the three writes below, though the values are really
    // stored. Calculation results alone thus don't make the base count as modified.
    const uint64_t avant = GenerationDesModifications();
    ASSERT_TRUE(ModifierMeilleurePlace(1030));
    ASSERT_TRUE(ModifierNonUrgence(-42));
    ASSERT_TRUE(MarquerExtraite(false));
    EXPECT_EQ(GenerationDesModifications(), avant);
    EXPECT_EQ(+Lue(rencontre).MeilleurePlace, 1030);
    // The other setters do go through a named treatment. They act on the current meeting, which is
    // still the one created above.
    vok::test::VerifierTraitements({
        {[] { return ModifierEtatRencontre(ER::Verrouillee); }, "CM_MODIFIER_ETAT_RENCONTRE"},
        {[this] { return ModifierClasseRencontre(classe); }, "CM_MODIFIER_CLASSE_RENCONTRE"},
        {[] { return ModifierMatiereRencontre(MatiereSansNom()); }, "CM_MODIFIER_MATIERE_RENCONTRE"},
        {[] { return ModifierCreationManuelle(true); }, "CM_MODIFIER_CREATIONMANUELLE_RENCONTRE"},
    });
    // An unknown class or subject is refused here, unlike at creation, where a student without
    // class gets the placeholder.
    EXPECT_FALSE(ModifierClasseRencontre(999));
    EXPECT_FALSE(ModifierMatiereRencontre(999));
}

// The queue of the calculator: within a session the extracted meetings first, by state, the most urgent first.
TEST_F(RencontresTest, IndexSevenIsTheCalculatorsQueue)
{
    const uint32_t autreSession = Session("Autre");
    struct Cas {
        uint32_t session;
        bool extraite;
        uint8_t etat;
        int32_t urgence;
    };
    // The cases are created out of order, so creation order can't pass for the queue's order. The
    // last one has the lowest urgency value but belongs to another session.
    const Cas cas[] = {{session, true, ER::NonPlacee, 5},
                       {session, false, ER::NonPlacee, -9},
                       {session, true, ER::Echec, 100},
                       {session, true, ER::NonPlacee, -3},
                       {autreSession, true, ER::NonPlacee, -100}};
    std::vector<uint32_t> numeros;
    for (const Cas& c : cas) {
        // The meeting just created is current, so the three setters below apply to it and not to
        // an earlier case.
        numeros.push_back(Rencontre(c.session, eleve, martin));
        ASSERT_TRUE(ModifierEtatRencontre(c.etat));
        ASSERT_TRUE(ModifierNonUrgence(c.urgence));
        ASSERT_TRUE(MarquerExtraite(c.extraite));
    }
    std::vector<uint32_t> file = cadre::NumerosDansIndex(TableRencontre, IndexRencontre::File);
    // The index covers every session, so the meetings of the other one are taken out before
    // comparing.
    std::erase_if(file, [&](uint32_t n) { return SessionDeRencontre(n) != session; });
    // The failed meeting leads despite its 100, because state counts before urgency. Then -3 comes
    // before 5, as a lower value is more urgent, and -9 comes last because it isn't extracted.
    EXPECT_EQ(file, (std::vector<uint32_t>{numeros[2], numeros[3], numeros[0], numeros[1]}));
}

TEST_F(RencontresTest, AGuardianLeavesAMeetingWhichGoesWhenHeWasItsOnly)
{
    const uint32_t commune = Rencontre(session, eleve, martin, {pere, mere});
    const uint32_t seule = Rencontre(session, eleve, bernard, {pere});
    EXPECT_EQ(PremierResponsableRencontre(commune), pere);
    EXPECT_EQ(SecondResponsableRencontre(commune), mere);
    EXPECT_EQ(SecondResponsableRencontre(seule), 0u);
    EXPECT_TRUE(RessourceDeRencontre(commune, GenreElementRencontre::Professeur, martin));
    EXPECT_TRUE(RessourceDeRencontre(commune, GenreElementRencontre::Responsable, mere));
    EXPECT_FALSE(RessourceDeRencontre(seule, GenreElementRencontre::Responsable, mere));
    EXPECT_FALSE(CreerLienResponsable(commune, pere)); // linked already
    ASSERT_TRUE(AccesRencontre::Chercher(commune));
    // Removes the link from the current meeting only. The meeting survives because the mother is
    // still linked.
    ASSERT_TRUE(RetirerResponsableDeRencontre(pere));
    EXPECT_EQ(ResponsablesDeRencontre(commune), std::vector<uint32_t>{mere});
    ASSERT_TRUE(AccesRencontre::Chercher(seule));
    // The father was the only guardian here, so removing him deletes the whole meeting.
    ASSERT_TRUE(RetirerResponsableDeRencontre(pere));
    EXPECT_FALSE(ExisteRencontre(seule));
    // A guardian that goes leaves his meetings the same way.
    const uint32_t sienne = Rencontre(session, eleve, bernard, {mere});
    // By now the mother is the only guardian of both remaining meetings, the shared one having
    // lost the father above. Deleting her therefore removes both and leaves no link behind.
    ASSERT_TRUE(cadre::Supprimer(TableResponsable, mere, true));
    EXPECT_FALSE(ExisteRencontre(sienne));
    EXPECT_FALSE(ExisteRencontre(commune));
    EXPECT_EQ(AccesRelationRencontreResponsable::Nombre(), 0u);
}

TEST_F(RencontresTest, WhatGoesTakesItsMeetingsOrLeavesThemNone)
{
    // The lambda uses EXPECT_TRUE because ASSERT_TRUE returns without a value, which doesn't
    // compile in a function that returns one.
    const uint32_t matiere = [] {
        EXPECT_TRUE(CreerMatiere("MA", "Mathématiques"));
        return Courant(TableMatiere);
    }();
    const uint32_t m1 = Rencontre(session, eleve, martin, {pere});
    // Must come before the second meeting is created, since it changes the current one. Only m1
    // gets the subject.
    ASSERT_TRUE(ModifierMatiereRencontre(matiere));
    const uint32_t m2 = Rencontre(session, eleve, bernard, {pere});
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Rencontre, m2, Minutes(1030, 1040)));
    struct Usage {
        const cadre::Table& table;
        uint32_t numero, bit;
    };
    const Usage usages[] = {{TableProfesseur, martin, BitUtilisationProfesseur::Rencontres},
                            {TableClasse, classe, BitUtilisationClasse::RencontresParents},
                            {TableMatiere, matiere, BitUtilisationMatiere::Rencontre},
                            {TableResponsable, pere, BitUtilisationResponsable::RelationsRencontre}};
    // The use of each record is checked before the deletions below, while both meetings still
    // refer to them.
    for (const Usage& u : usages)
        EXPECT_TRUE(cadre::UtilisationDe(u.table, u.numero, u.bit)) << u.table.nom;
    // A subject: its meetings keep none.
    ASSERT_TRUE(cadre::Supprimer(TableMatiere, matiere, true));
    EXPECT_EQ(+Lue(m1).PointeurMatiere, MatiereSansNom());
    // A teacher: his meetings go.
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, martin, true));
    EXPECT_FALSE(ExisteRencontre(m1));
    // A meeting takes its own availability and its links.
    ASSERT_TRUE(SupprimerRencontreN(m2));
    EXPECT_EQ(AccesDisponibiliteRencontre::Nombre(), 0u);
    EXPECT_EQ(AccesRelationRencontreResponsable::Nombre(), 0u);
    // A student and a class: their meetings go; so do the session's.
    const uint32_t m3 = Rencontre(session, eleve, bernard);
    ASSERT_TRUE(SupprimerEleve(eleve, true));
    EXPECT_FALSE(ExisteRencontre(m3));
    const uint32_t autre = AjouterEleveDeTest("PETIT", "Hugo", classe);
    const uint32_t m4 = Rencontre(session, autre, bernard);
    ASSERT_TRUE(cadre::Supprimer(TableClasse, classe, true));
    EXPECT_FALSE(ExisteRencontre(m4));
    Rencontre(session, autre, bernard);
    ASSERT_TRUE(SupprimerSessionRencontreN(session));
    EXPECT_EQ(NombreRencontresBase(), 0u);
}

TEST_F(RencontresTest, RecordsGoThroughTheBaseFileByteForByte)
{
    const uint32_t rencontre = Rencontre(session, eleve, martin, {pere}, 1040, 12);
    ASSERT_TRUE(ModifierMeilleurePlace(1050));
    ASSERT_TRUE(ModifierNonUrgence(-7));
    ASSERT_TRUE(ModifierVoeuEleve(VoeuRencontre::Indispensable));
    ASSERT_TRUE(ModifierCreationManuelle(true));
    auto* r = AccesRencontre::Courant();
    // An unusual value, so that a failure code surviving the save and reload would show up below.
    r->CodeEchec = 0x12345678; // in memory only, with the extraction
    ASSERT_TRUE(XiModifier(r));
    ASSERT_TRUE(MarquerExtraite(false));
    // The expected record of 52 bytes, built by hand. Other records are stored by ident, the state
    // and the wishes take one byte each, and bytes left at 0 must be 0 in the file too.
    std::vector<uint8_t> attendu(52, 0);
    Poser32(attendu, 0, 1);
    Poser32(attendu, 4, IdentSession(session));
    Poser32(attendu, 8, cadre::IdentDe(TableEleve, eleve));
    Poser32(attendu, 12, cadre::IdentDe(TableClasse, classe));
    Poser32(attendu, 16, cadre::IdentDe(TableProfesseur, martin));
    Poser32(attendu, 24, cadre::IdentDe(TableMatiere, MatiereSansNom()));
    Poser32(attendu, 28, 1040);
    Poser32(attendu, 32, 12);
    attendu[36] = ER::Placee;
    Poser32(attendu, 40, 1050);
    // The negative value is stored in two's complement, so -7 becomes F9 FF FF FF.
    Poser32(attendu, 44, uint32_t(-7));
    attendu[48] = VoeuRencontre::Indispensable;
    attendu[49] = VoeuRencontre::Souhaitee;
    attendu[50] = 1;
    attendu[51] = 1;
    // The link record is 12 bytes: its own ident, the meeting's and the guardian's. Only the low
    // byte of the guardian's ident is written, so this works for idents up to 255.
    const std::vector<uint8_t> lien = {1, 0, 0, 0, 1, 0, 0, 0, uint8_t(cadre::IdentDe(TableResponsable, pere)),
                                       0, 0, 0};
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());
    EXPECT_NE(std::search(image.begin(), image.end(), lien.begin(), lien.end()), image.end());
    // Emptying the tables first ensures that what is read afterwards comes from the image and not
    // from memory.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // The meeting is found again by its ident, which the file keeps, rather than by its earlier
    // number.
    const TRencontre lue = Lue(RencontreDIdent(1));
    EXPECT_EQ(+lue.Place, 1040);
    EXPECT_EQ(+lue.NonUrgence, -7);
    EXPECT_EQ(+lue.Extraite, 1); // a loaded meeting starts extracted
    EXPECT_EQ(+lue.CodeEchec, 0u);
    EXPECT_EQ(ResponsablesDeRencontre(RencontreDIdent(1)), std::vector<uint32_t>{pere});
    (void)rencontre;

    // Before version 11 the last byte meant nothing: made by hand. Untrusted lengths and places are made safe.
    cadre::EtatTable& etat = *cadre::Etat(TableRencontre);
    TypeVersion v10;
    v10.Majeure = 10;
    v10.Revision = 9;
    std::vector<uint8_t> stocke = attendu;
    stocke[51] = 0;
    TRencontre m{};
    // Read with the older layout, a 0 in the last byte still gives a meeting created by hand, so
    // that byte is ignored.
    ASSERT_TRUE(cadre::LireArticle(TableRencontre, etat, cadre::DispositionPourVersion(TableRencontre, v10),
                                   stocke.data(), &m, 0));
    EXPECT_EQ(+m.CreationManuelle, 1);
    struct Cas {
        uint32_t place, duree;
        uint8_t etat;
        int32_t placeLue, dureeLue;
        uint8_t etatLu;
    };
    // Lengths are brought into 3 to 30: 40 becomes 30 and 0 becomes 3. A place that doesn't fit in
    // the day is dropped and the meeting becomes not placed, even when frozen: 1435 + 10 = 1445
    // passes 1440.
    const Cas cas[] = {{1040, 40, ER::Placee, 1040, 30, ER::Placee},
                       {1040, 0, ER::Verrouillee, 1040, 3, ER::Verrouillee},
                       {1435, 10, ER::Placee, 1440, 10, ER::NonPlacee},
                       {5000, 10, ER::Figee, 1440, 10, ER::NonPlacee},
                       {uint32_t(-5), 10, ER::Placee, 1440, 10, ER::NonPlacee},
                       {1440, 10, ER::NonPlacee, 1440, 10, ER::NonPlacee}};
    for (const Cas& c : cas) {
        stocke = attendu;
        Poser32(stocke, 28, c.place);
        Poser32(stocke, 32, c.duree);
        stocke[36] = c.etat;
        ASSERT_TRUE(
            cadre::LireArticle(TableRencontre, etat, cadre::DispositionCourante(TableRencontre), stocke.data(), &m, 0));
        EXPECT_EQ(+m.Place, c.placeLue) << c.place;
        EXPECT_EQ(+m.Duree, c.dureeLue) << c.duree;
        EXPECT_EQ(+m.Etat, c.etatLu) << c.place;
    }
    // A reference unknown leaves the meeting out.
    stocke = attendu;
    // Offset 16 holds the teacher's ident. No teacher has 999, so reading fails instead of keeping
    // a meeting without a teacher.
    Poser32(stocke, 16, 999);
    EXPECT_FALSE(
        cadre::LireArticle(TableRencontre, etat, cadre::DispositionCourante(TableRencontre), stocke.data(), &m, 0));
}

TEST_F(RencontresTest, TheSevenTestsOfTheCheckAndTheirTexts)
{
    const uint32_t rencontre = Rencontre(session, eleve, martin, {pere}, 1040, 10);
    const std::string trace = "Rencontre : N°" + std::to_string(rencontre) + ";";
    // Each case damages one field. With a lost session, student or teacher the meeting is deleted;
    // a lost class or subject is replaced by its placeholder, and a wrong place is reset to 1440.
    struct Cas {
        const char* message;
        std::function<void(TRencontre&)> abimer;
        std::function<bool(const TRencontre&)> repare; // null: deleted
    };
    const Cas cas[] = {
        {"NumeroSessionRencontre incorrect pour la rencontre ", [](TRencontre& r) { r.PointeurSessionRencontre = 77; },
         nullptr},
        {"NumeroEleve incorrect pour la rencontre ", [](TRencontre& r) { r.PointeurEleve = 77; }, nullptr},
        {"NumeroProfesseur incorrect pour la rencontre ",
         [](TRencontre& r) { r.PointeurProfesseur = ProfesseurSansNom(); }, nullptr},
        {"NumeroClasse incorrect pour la rencontre ", [](TRencontre& r) { r.PointeurClasse = 77; },
         [](const TRencontre& r) { return r.PointeurClasse == ClasseSansNom(); }},
        {"NumeroMatiere incorrect pour la rencontre ", [](TRencontre& r) { r.PointeurMatiere = 77; },
         [](const TRencontre& r) { return r.PointeurMatiere == MatiereSansNom(); }},
        {"Place incorrecte pour la rencontre placée ", [](TRencontre& r) { r.Place = 1075; }, // crosses 18:00
         [](const TRencontre& r) { return r.Etat == ER::NonPlacee && r.Place == 1440; }},
        {"Place incorrecte pour la rencontre non placée ",
         [](TRencontre& r) {
             r.Etat = ER::Echec;
             r.Place = 1030;
         },
         [](const TRencontre& r) { return r.Place == 1440; }},
    };
    vok::test::MessagesEnregistres boite;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        uint32_t n = rencontre;
        // A case that can't be repaired deletes the meeting, so the next one needs a new one with
        // a new number. Repaired meetings are reused as they stand.
        if (!ExisteRencontre(n))
            n = Rencontre(session, eleve, martin, {pere}, 1040, 10);
        const std::string texte = "Rencontre : N°" + std::to_string(n) + ";";
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        // Damages the current record directly, since setters such as the one for the class refuse
        // unknown numbers.
        c.abimer(*AccesRencontre::Courant());
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
        boite.Effacer();
        // First pass without correction: it reports the error and returns false, and the damage
        // stays for the second pass.
        EXPECT_FALSE(VerifierTableRencontre(false, true));
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message + texte});
        boite.Effacer();
        // The correcting pass also returns false, because it did find an error. Only the check
        // that follows a repair returns true.
        EXPECT_FALSE(VerifierTableRencontre(true, true));
        if (c.repare) {
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message + texte});
            EXPECT_TRUE(c.repare(Lue(n)));
            EXPECT_TRUE(VerifierTableRencontre(false, true));
        } else {
            EXPECT_EQ(
                boite.Textes(),
                (std::vector<std::string>{c.message + texte, "Correction impossible pour la rencontre " + texte}));
            EXPECT_FALSE(ExisteRencontre(n));
        }
    }
    (void)trace;
    // A link to a meeting or a guardian gone goes too.
    const uint32_t n = Rencontre(session, eleve, martin, {pere});
    auto* lien = AccesRelationRencontreResponsable::Courant();
    ASSERT_TRUE(ChercherLienResponsable(n, pere));
    // The number is kept now because the expected messages need it after the link has been dealt
    // with.
    const uint32_t numeroLien = XiNumeroCourant(lien);
    lien->Responsable = 55;
    ASSERT_TRUE(XiModifier(lien));
    boite.Effacer();
    EXPECT_FALSE(cadre::Verifier(TableRelationRencontreResponsable, true, true));
    const std::string traceLien = "RelationRencontreResponsable : N°" + std::to_string(numeroLien) + ";";
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{"NumeroResponsable incorrect pour la relationRencontreResponsable " + traceLien,
                                        "Correction impossible pour la relationRencontreResponsable " + traceLien}));
}

TEST_F(RencontresTest, TheListsAndTheGuardiansAskTheMeetings)
{
    const uint32_t rencontre = Rencontre(session, eleve, martin, {pere}, 1020, 30);
    Rencontre(session, eleve, bernard, {pere});
    SessionRencontreCourante() = session;
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Professeur, martin, Minutes(1080, 1140)));
    // 30 minutes of meetings over the 60 he is free.
    EXPECT_EQ(CrochetsDeLaListeProfesseurs().TauxRencontre(martin), 50);
    ASSERT_TRUE(CreerDisponibilite(session, GenreElementRencontre::Professeur, bernard, Minutes(1020, 1140)));
    // Here the range covers the whole session and leaves no free minute. The rate becomes a fixed
    // 100000 instead of a division by zero.
    EXPECT_EQ(CrochetsDeLaListeProfesseurs().TauxRencontre(bernard), 100000);
    TListeCardinaux professeurs{};
    // The list must be initialised before the first call and released at the end. Each call
    // replaces its content, which is why the count can fall from 2 to 0.
    InitialiserListeCardinaux(professeurs);
    CrochetsDeLaListeProfesseurs().ProfesseursRencontres(professeurs);
    EXPECT_EQ(professeurs.Nombre, 2u);
    // The meetings belong to class 3A, so filtering on another class empties the list. The filter
    // is shared state and is set back to 0 afterwards.
    ClasseFiltreRencontre() = Classe("3B");
    CrochetsDeLaListeProfesseurs().ProfesseursRencontres(professeurs);
    EXPECT_EQ(professeurs.Nombre, 0u);
    ClasseFiltreRencontre() = 0;
    LibererListeCardinaux(professeurs);
    const uint32_t autre = Professeur("PETIT");
    EXPECT_TRUE(CrochetsDesLignesSelection().RencontrePossible(martin, eleve));
    EXPECT_FALSE(CrochetsDesLignesSelection().RencontrePossible(autre, eleve));

    const CrochetsRencontresResponsables& r = CrochetsDesRencontresResponsables();
    EXPECT_TRUE(r.EleveARencontreDansSession(eleve, session));
    EXPECT_EQ(+r.NombreResponsablesRencontre(rencontre), 1u);
    EXPECT_EQ(+r.RencontresDuResponsable(pere, eleve, session).size(), 2u);
    r.LierResponsable(rencontre, mere);
    EXPECT_TRUE(r.ResponsableDansRencontre(rencontre, mere));
    r.DelierResponsable(rencontre, mere);
    EXPECT_FALSE(r.ResponsableDansRencontre(rencontre, mere));
    // The copy keeps the teacher but takes neither the place nor the guardians.
    const uint32_t copie = r.CopierRencontreNonPlacee(rencontre);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(+Lue(copie).Etat, ER::NonPlacee);
    EXPECT_EQ(+Lue(copie).PointeurProfesseur, martin);
    EXPECT_TRUE(ResponsablesDeRencontre(copie).empty());
    r.SupprimerRencontre(copie);
    EXPECT_FALSE(ExisteRencontre(copie));
    // A copy with the student's guardians.
    ASSERT_TRUE(AccesRencontre::Chercher(rencontre));
    // Copies the current meeting. The original has only the father, so the mother in the result
    // shows that the guardians come from the student and not from the original's links.
    const uint32_t avec = DupliquerRencontre(true);
    EXPECT_EQ(ResponsablesDeRencontre(avec), (std::vector<uint32_t>{pere, mere}));
    // The availability window's view of meetings: the teacher, the guardians linked.
    EXPECT_EQ(CrochetsDesDisponibilitesRencontre().ProprietairesDeRencontre(avec, GenreElementRencontre::Responsable),
              (std::vector<uint32_t>{pere, mere}));
    EXPECT_EQ(CrochetsDesDisponibilitesRencontre().ProprietairesDeRencontre(avec, GenreElementRencontre::Professeur),
              std::vector<uint32_t>{martin});
}

TEST_F(RencontresTest, Dumps)
{
    const uint32_t rencontre = Rencontre(session, eleve, martin, {pere}, 1040, 10);
    const std::string n = std::to_string(rencontre);
    // The mask asks for all the parts, in this fixed order. The state is not among them.
    EXPECT_EQ(TracerRencontreN(rencontre, 0xFFFF),
              "Rencontre : N°" + n + "; Position =        0; Ident = 1; PointeurSessionRencontre = " +
                  std::to_string(session) + "; PointeurEleve = " + std::to_string(eleve) +
                  "; PointeurProfesseur = " + std::to_string(martin) + "; PointeurClasse = " + std::to_string(classe) +
                  "; PointeurMatiere = " + std::to_string(MatiereSansNom()) +
                  "; Place = 1040; Duree = 10; MeilleurePlace = 1440; NonUrgence = 0; VoeuEleve = " + TexteVoeu(1) +
                  "; VoeuProfesseur = " + TexteVoeu(1) + "; EstIndispensable = vrai; CreationManuelle = faux;");
    // An unknown number gives a sentence rather than an empty text.
    EXPECT_EQ(TracerRencontreN(999, 1), "Rencontre N°999 inconnu");
    ASSERT_TRUE(ChercherLienResponsable(rencontre, pere));
    // Bits 0, 3 and 4 are set and three parts come out: the link's number, the meeting and the
    // guardian.
    EXPECT_EQ(TracerRelationRencontreResponsable(0b11001),
              "RelationRencontreResponsable : N°" + std::to_string(Courant(TableRelationRencontreResponsable)) +
                  "; Rencontre = " + n + "; Responsable = " + std::to_string(pere) + ";");
}

} // namespace test_rencontres
