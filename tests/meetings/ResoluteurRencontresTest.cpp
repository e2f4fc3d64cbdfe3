/*
 * Runs the meeting solver and its failure analysers against a real set of records: each test makes
 * a session, blocks periods, creates meetings and reads back what the records hold. The analyser
 * tests call an analyser on one unplaced meeting and compare its reasons. The solver tests first
 * mark meetings as failed and choose the current session, because the collect takes its work from
 * those two facts. Results come back by two ways: the notifications kept by an observer, and the
 * state, place and failure code stored in each meeting. Times are minutes since midnight, so 1020
 * is 17:00 and 1140 is 19:00.
 */
#include "meetings/BaseRencontres.h"

#include "meetings/OccupationRencontres.h"
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "support/EleveDeTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_resoluteur_rencontres {

namespace ER = EtatRencontre;
namespace GE = GenreElementRencontre;
namespace V = VoeuRencontre;
// Common start of the saturation labels; the tests add the kind of resource, its name and, where
// expected, the hint about gaps.
const std::string Sature = "Pas assez de places disponibles pour ";

// Keeps the results in the order they are notified, and never asks for a stop, so a run ends only
// by its own rules.
struct Observateur : IObservateurResolution {
    std::vector<uint8_t> resultats;
    void Commencer(uint32_t, uint32_t) override { }
    void Notifier(uint8_t r) override { resultats.push_back(r); }
    void PasseSuivante() override { }
    bool Interrompu() override { return false; }
};

// MARTIN and DURAND's father, in a session 17:00-19:00 unless a test makes another.
class ResoluteurRencontresTest : public vok::test::BaseRencontres {
protected:
    ResoluteurRencontresTest() : BaseRencontres(26) { }

    // The two pupils have different guardians, so a meeting of DURAND and one of PETIT compete
    // only through a shared teacher. Tests count on this when they block one father and leave the
    // other free.
    void SetUp() override
    {
        BaseRencontres::SetUp();
        RecreerCalculateurRencontres();
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t classe = Classe("3A");
        durand = vok::test::AjouterEleveDeTest("DURAND", "Léa", classe);
        petit = vok::test::AjouterEleveDeTest("PETIT", "Tom", classe);
        pere = Responsable("DURAND");
        papa = Responsable("PETIT");
        Gardiens(durand, pere, 0);
        Gardiens(petit, papa, 0);
    }
    // Makes the element unavailable from debut to fin. For GE::Session the element is the
    // session's own number. A failed ASSERT here leaves only this helper, not the calling test.
    void Bloquer(uint32_t session, uint8_t genre, uint32_t element, int32_t debut, int32_t fin)
    {
        ASSERT_TRUE(CreerDisponibilite(session, genre, element, Minutes(debut, fin)));
    }
    // Writes the failed state straight into the record, without going through the solver. Chercher
    // must succeed first, since it selects the record that Courant then gives.
    static void Echouee(uint32_t n)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        AccesRencontre::Courant()->Etat = ER::Echec;
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    }
    // Callers may pass the same analyser several times: the placings test expects an empty list
    // right after a reported reason, so Analyser has to start afresh at each call.
    static std::vector<std::string> Raisons(TAnalyseurEchec& a, uint32_t n)
    {
        a.Analyser(n);
        std::vector<std::string> textes;
        for (size_t i = 0; i < a.NombreRaisons(); ++i)
            textes.push_back(a.Raison(i)->Libelle());
        return textes;
    }

    uint32_t martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, papa = 0;
};

TEST_F(ResoluteurRencontresTest, SaturationCountsTheSessionsFreeMinutesAndTheGaps)
{
    struct Cas {
        const char* nom;
        int32_t bloqueDebut, bloqueFin, ecart;
        bool nonRetenue;
        std::vector<std::string> raisons;
    };
    const std::string martinSature = Sature + "le professeur " + NomProfesseur(martin);
    // The placed and the failed meeting need 10 minutes each, 20 in all. With 10 free minutes they
    // can't fit, whatever the gaps, so no hint is given. With 30 free they fit, and only gaps of
    // 10 bring the reason, now with the hint. The last block, 8:00 to 12:00, lies outside the
    // session and must take nothing from its free minutes.
    const std::vector<Cas> cas = {
        {"10 free minutes for 20", 1020, 1130, 0, false, {martinSature}},
        {"30 free minutes, gaps of 10", 1020, 1110, 10, false, {martinSature + " (diminuer la durée inter-rencontres?)"}},
        {"30 free minutes, no gap", 1020, 1110, 0, false, {}},
        {"one not held left out", 1020, 1110, 0, true, {}},
        {"blocked before the session", 480, 720, 0, false, {}},
    };
    for (const Cas& k : cas) {
        // A new session for each case keeps the meetings and blocks of one case out of the totals
        // of the next.
        const uint32_t session = Session(k.nom);
        ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, k.ecart));
        Bloquer(session, GE::Professeur, martin, k.bloqueDebut, k.bloqueFin);
        const uint32_t placee = Rencontre(session, petit, martin, {papa}, 1130, 10);
        const uint32_t echouee = Rencontre(session, durand, martin, {pere});
        // A third meeting joins at 18:30 while the one at 18:50 is marked as not to be held.
        // Counting all three would give 30 minutes of the 30 free, which is enough for a reason;
        // leaving one out gives 20 and none.
        if (k.nonRetenue) {
            Rencontre(session, petit, martin, {papa}, 1110, 10);
            ASSERT_TRUE(ModifierVoeuProfesseurN(placee, V::PasDeRencontre));
            ASSERT_TRUE(AccesRencontre::Chercher(placee));
            AccesRencontre::Courant()->Etat = ER::Placee; // kept where it is, but not to be held
            AccesRencontre::Courant()->Place = 1130;
            ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
        }
        TAnalyseurEchecRencontreParSaturation a;
        EXPECT_EQ(Raisons(a, echouee), k.raisons) << k.nom;
    }
}

// MARTIN free 30 minutes (18:30-19:00): his meetings placed and unplaced through the calculator's road move the
// totals the analysis reads, without the session's meetings being made again.
TEST_F(ResoluteurRencontresTest, SaturationFollowsThePlacingsOfTheResource)
{
    const uint32_t session = Session("Réunion");
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 0));
    Bloquer(session, GE::Professeur, martin, 1020, 1110);
    const uint32_t premiere = Rencontre(session, petit, martin, {papa});
    const uint32_t seconde = Rencontre(session, petit, martin, {papa});
    const uint32_t echouee = Rencontre(session, durand, martin, {pere});
    const std::string indice = Sature + "le professeur " + NomProfesseur(martin) +
        " (diminuer la durée inter-rencontres?)";
    TAnalyseurEchecRencontreParSaturation a;
    EXPECT_EQ(Raisons(a, echouee), std::vector<std::string>{});
    const TOccupationRencontres& o = CalculateurRencontres().Jeu().Occupation();
    // Read after the first analysis, so that totals built on first use don't count as a rebuild in
    // the final comparison.
    const uint64_t reconstructions = o.Reconstructions();
    // PlacerRencontreCourante works on the current record, hence the search by number just before
    // it.
    auto placer = [](uint32_t n, uint8_t etat, int32_t place) {
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        ASSERT_TRUE(PlacerRencontreCourante(etat, place, false));
    };
    placer(premiere, ER::Placee, 1110);
    EXPECT_EQ(Raisons(a, echouee), std::vector<std::string>{});
    placer(seconde, ER::Placee, 1120);
    // Two placed meetings take 20 of the 30 free minutes and the failed one needs 10 more: filling
    // the free time exactly is already reported, even with gaps of 0.
    EXPECT_EQ(Raisons(a, echouee), std::vector<std::string>{indice});
    EXPECT_EQ(o.Totaux(GenreOccupation::Professeur, martin).Nombre, 2);
    EXPECT_EQ(o.Totaux(GenreOccupation::Professeur, martin).Minutes, 20);
    EXPECT_EQ(o.Totaux(GenreOccupation::Responsable, papa).Nombre, 2);
    // Unplacing must take the meeting's minutes back out of the totals: 10 placed and 10 wanted
    // leave room again in the 30.
    placer(premiere, ER::NonPlacee, PlaceRencontreAucune);
    EXPECT_EQ(Raisons(a, echouee), std::vector<std::string>{});
    EXPECT_EQ(o.Totaux(GenreOccupation::Professeur, martin).Minutes, 10);
    EXPECT_EQ(o.Reconstructions(), reconstructions);
}

TEST_F(ResoluteurRencontresTest, CommonFreeTimeMustLieWithinOneHour)
{
    struct Cas {
        const char* nom;
        int32_t libreDebut, libreFin;
        bool echec;
    };
    // The meeting lasts 20 minutes. 17:50-18:10 is long enough in total, but 18:00 cuts it into
    // two parts of 10, so it fails. 1050 to 1070 is exactly 20 within one hour and passes; 1051 to
    // 1070 is 19 and fails.
    const Cas cas[] = {
        {"17:50-18:10 across the hour", 1070, 1090, true},
        {"17:30-17:50, exactly the length", 1050, 1070, false},
        {"17:31-17:50, a minute short", 1051, 1070, true},
    };
    for (const Cas& k : cas) {
        const uint32_t session = Session(k.nom);
        // The session closes the time before libreDebut and the teacher the time after libreFin.
        // Each alone leaves at least 50 minutes, so only their intersection can be too short.
        Bloquer(session, GE::Session, session, 1020, k.libreDebut);
        Bloquer(session, GE::Professeur, martin, k.libreFin, 1140);
        const uint32_t n = Rencontre(session, durand, martin, {pere}, PlaceRencontreAucune, 20);
        TAnalyseurEchecRencontreParIndispoCroisee a;
        EXPECT_EQ(a.Analyser(n), k.echec) << k.nom;
        if (k.echec)
            EXPECT_EQ(a.Raison(0)->Libelle(),
                      "Pas assez de disponibilités communes entre session, professeur et responsable");
    }
}

TEST_F(ResoluteurRencontresTest, AStoredReasonComesBackWithItsKindAndHintWithoutTheName)
{
    // The genre is 0 for a teacher and 1 for a guardian. The code carries the genre and the hint
    // but not the resource, which is why Ressource comes back as 0.
    for (const TRaisonEchecRencontreParSaturation& r :
         {TRaisonEchecRencontreParSaturation(0, martin, true), TRaisonEchecRencontreParSaturation(1, pere, false)}) {
        const std::unique_ptr<TRaisonEchec> relue = CreerRaisonEchecRencontre(r.CodeRaison());
        const auto* s = dynamic_cast<const TRaisonEchecRencontreParSaturation*>(relue.get());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GenreRessource, r.GenreRessource);
        EXPECT_EQ(s->Indice, r.Indice);
        EXPECT_EQ(s->Ressource, 0u);
    }
    // The low byte 2 is the saturation kind, the next byte the genre, and bit 16 the hint: 0x10002
    // is a teacher with the hint, 0x102 a guardian without. The two spaces in the label surround
    // the place of the absent name.
    EXPECT_EQ(CreerRaisonEchecRencontre(0x10002)->Libelle(),
              Sature + "le professeur  (diminuer la durée inter-rencontres?)");
    EXPECT_EQ(CreerRaisonEchecRencontre(0x102)->Libelle(), Sature + "le responsable ");
    EXPECT_NE(dynamic_cast<TRaisonEchecRencontreToutEssaye*>(CreerRaisonEchecRencontre(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<TRaisonEchecRencontreParIndispoCroisee*>(CreerRaisonEchecRencontre(3).get()), nullptr);
    // Codes that match no kind give a null pointer, so a caller must test the result before using
    // it.
    EXPECT_EQ(CreerRaisonEchecRencontre(4), nullptr);
    EXPECT_EQ(CreerRaisonEchecRencontre(0), nullptr);
}

// 17:00-17:20: DURAND's father is away from 17:10, so DURAND's meeting can only start at 17:00, where PETIT's
// meeting of the same teacher stands; PETIT's moves to 17:10.
TEST_F(ResoluteurRencontresTest, AFailedMeetingTakesItsPlaceByMovingAnother)
{
    const uint32_t session = Session("Réunion", 1020, 20);
    SessionRencontreCourante() = session;
    // Gaps of 0 are needed for two meetings of 10 minutes to fill a session of 20.
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 0));
    ASSERT_TRUE(ModifierDureeInterRencontresResponsablesN(session, 0));
    Bloquer(session, GE::Responsable, pere, 1030, 1040);
    const uint32_t petits = Rencontre(session, petit, martin, {papa}, 1020, 10);
    const uint32_t durands = Rencontre(session, durand, martin, {pere});
    Echouee(durands);
    TResoluteurRencontres r;
    Observateur o;
    r.Resoudre(3, o);
    EXPECT_EQ(o.resultats, std::vector<uint8_t>{ResultatResolution::Resolu});
    // The unary plus makes a plain temporary value, so EXPECT_EQ, which takes its arguments by
    // reference, doesn't bind to the record's field itself.
    EXPECT_EQ(+Lue(durands).Place, 1020);
    EXPECT_EQ(+Lue(durands).Etat, ER::Placee);
    EXPECT_EQ(+Lue(petits).Place, 1030);
    EXPECT_EQ(+Lue(durands).CodeEchec, 0u);
}

// The failed extracted meetings of the current session only, taken by record whatever their urgency, and each
// made failed, unplaced and without a reason before the search.
TEST_F(ResoluteurRencontresTest, TheCollectTakesTheSessionsFailedExtractedMeetingsByRecord)
{
    const uint32_t session = Session("Réunion");
    const uint32_t autreSession = Session("Autre");
    SessionRencontreCourante() = session;
    auto echouee = [](uint32_t n, int32_t nonUrgence, uint32_t code) {
        Echouee(n);
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        AccesRencontre::Courant()->NonUrgence = nonUrgence;
        AccesRencontre::Courant()->CodeEchec = code;
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    };
    // The less urgent meeting is created first, so record order and urgency order disagree, and
    // the checks on Elements can tell which one the list follows.
    const uint32_t moinsUrgente = Rencontre(session, durand, martin, {pere});
    echouee(moinsUrgente, 50, RaisonEchecRencontre::ToutEssaye);
    const uint32_t plusUrgente = Rencontre(session, petit, martin, {papa});
    echouee(plusUrgente, -50, RaisonEchecRencontre::IndispoCroisee);
    // From here on, each meeting misses one condition of the collect: this one isn't extracted,
    // the next hasn't failed, the last belongs to another session.
    const uint32_t nonExtraite = Rencontre(session, durand, bernard, {pere});
    echouee(nonExtraite, 0, 0);
    ASSERT_TRUE(MarquerExtraiteN(nonExtraite, false));
    const uint32_t placee = Rencontre(session, petit, bernard, {papa}, 1020, 10);
    const uint32_t ailleurs = Rencontre(autreSession, durand, martin, {pere});
    echouee(ailleurs, 0, 0);

    struct : Observateur {
        std::vector<uint32_t> commence;
        void Commencer(uint32_t a, uint32_t s) override { commence = {a, s}; }
    } o;
    TResoluteurRencontres r;
    // Preparer collects and resets without searching, so the list and the records can be checked
    // before anything is placed.
    r.Preparer(&o);
    ASSERT_EQ(r.AResoudre.Nombre, 2u);
    EXPECT_EQ(r.AResoudre.Elements[0], moinsUrgente);
    EXPECT_EQ(r.AResoudre.Elements[1], plusUrgente);
    EXPECT_EQ(o.commence, (std::vector<uint32_t>{2, 0}));
    for (uint32_t n : {moinsUrgente, plusUrgente}) {
        EXPECT_EQ(+Lue(n).Etat, ER::Echec) << n;
        EXPECT_EQ(+Lue(n).Place, PlaceRencontreAucune) << n;
        // The codes were set to two different reasons above, so reading 0 shows that they were
        // really cleared.
        EXPECT_EQ(+Lue(n).CodeEchec, 0u) << n;
    }
    EXPECT_EQ(+Lue(placee).Place, 1020);
    EXPECT_EQ(+Lue(nonExtraite).Extraite, 0);
}

// MARTIN is locked from 17:00 to 18:30 and DURAND's father away after: every minute that might do is behind a
// locked meeting, and once the search is over the meeting has no solution.
TEST_F(ResoluteurRencontresTest, LockedMeetingsOverEveryCandidateLeaveNoSolution)
{
    const uint32_t session = Session("Réunion");
    SessionRencontreCourante() = session;
    // Three meetings of 30 minutes cover 17:00 to 18:30 without a hole. They are PETIT's, so they
    // occupy MARTIN but leave DURAND's father free.
    for (int32_t debut : {1020, 1050, 1080})
        Rencontre(session, petit, martin, {papa}, debut, 30, ER::Verrouillee);
    Bloquer(session, GE::Responsable, pere, 1110, 1140);
    const uint32_t n = Rencontre(session, durand, martin, {pere});
    Echouee(n);
    // Same pupil and father, but a teacher with no meetings: before 18:30 there is room, which
    // shows that a meeting without solution doesn't stop the run for those after it.
    const uint32_t ailleurs = Rencontre(session, durand, bernard, {pere});
    Echouee(ailleurs);
    TResoluteurRencontres r;
    Observateur o;
    r.Resoudre(3, o);
    EXPECT_EQ(+Lue(n).Etat, ER::Echec);
    EXPECT_EQ(+Lue(n).Place, PlaceRencontreAucune);
    EXPECT_EQ(+Lue(n).CodeEchec, uint32_t(RaisonEchecRencontre::ToutEssaye));
    // BERNARD's meeting, collected after it (by record), is placed.
    EXPECT_EQ(o.resultats, (std::vector<uint8_t>{ResultatResolution::SansSolution, ResultatResolution::Resolu}));
    // Only the fact of being placed is checked, as several starts would do.
    EXPECT_TRUE(EtatPlace(+Lue(ailleurs).Etat));
}

} // namespace test_resoluteur_rencontres
