#include "meetings/BaseRencontres.h"

#include "framework/services/AssociationCardinalCardinal.h"
#include "meetings/WinCalculRencontres.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/LignesValeurs.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace test_contraintes_rencontres {

using vok::test::AjouterEleveDeTest;
namespace ER = EtatRencontre;
namespace GE = GenreElementRencontre;

// The values the constraints give to a 10-minute meeting of MARTIN with the DURAND guardians, in the session
// 17:00-19:00, as the program's calculator computes them.
class ContraintesRencontresTest : public vok::test::BaseRencontres {
protected:
    ContraintesRencontresTest() : BaseRencontres(32) { }

    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Réunion", 1020, 120);
        martin = Professeur("MARTIN");
        bernard = Professeur("BERNARD");
        const uint32_t classe = Classe("3A");
        eleve = AjouterEleveDeTest("DURAND", "Léa", classe);
        autre = AjouterEleveDeTest("PETIT", "Tom", classe);
        pere = Responsable("DURAND");
        Gardiens(eleve, pere, 0);
        rencontre = Rencontre(session, eleve, martin, {pere});
    }

    // The current meeting evaluated with the diagnostics recorded.
    TValeursPlaces& Evaluer(int32_t mode = ModeEvaluationRencontre::Normal, TypeDiagnostics ignores = {})
    {
        EXPECT_TRUE(AccesRencontre::Chercher(rencontre));
        EvaluerRencontreCourante(mode, true, false, ignores);
        return CalculateurRencontres().Valeurs();
    }
    // The session's starts forbidden with the kind, as [first, last] runs.
    std::string Interdits(uint32_t type, int32_t mode = ModeEvaluationRencontre::Normal, TypeDiagnostics ignores = {})
    {
        const TValeursPlaces& v = Evaluer(mode, ignores);
        std::string texte;
        for (int32_t p = 1020; p < 1140; ++p) {
            auto interdit = [&](int32_t q) {
                return q < 1140 && v.Valeur(1, uint32_t(q)) == Interdit &&
                    v.TypesParSemaine(1, uint32_t(q)).Contient(int32_t(type));
            };
            if (!interdit(p))
                continue;
            int32_t fin = p;
            while (interdit(fin + 1))
                ++fin;
            texte += (texte.empty() ? "" : " ") + std::to_string(p) + "-" + std::to_string(fin);
            p = fin;
        }
        return texte;
    }
    // The record written as it is, for the cases the table's own routines refuse.
    static void Ecrire(uint32_t n, const std::function<void(TRencontre&)>& changer)
    {
        ASSERT_TRUE(AccesRencontre::Chercher(n));
        changer(*AccesRencontre::Courant());
        ASSERT_TRUE(XiModifier(AccesRencontre::Courant()));
    }
    void Duree(int32_t duree)
    {
        Ecrire(rencontre, [&](TRencontre& r) { r.Duree = duree; });
    }

    uint32_t session = 0, martin = 0, bernard = 0, eleve = 0, autre = 0, pere = 0, rencontre = 0;
};

TEST_F(ContraintesRencontresTest, AMeetingEndsWithinItsSessionAndItsHour)
{
    EXPECT_EQ(Interdits(DiagHorsGrille), "1071-1079 1131-1139");
    EXPECT_NE(Evaluer().Valeur(1, 1130), Interdit);
    EXPECT_NE(Evaluer().Valeur(1, 1070), Interdit);
    Duree(1);
    EXPECT_EQ(Interdits(DiagHorsGrille), "");
    // A session ending at 23:55: the starts from which a meeting would run past the day go too.
    const uint32_t tard = Session("Tard", 1380, 55);
    rencontre = Rencontre(tard, eleve, martin, {}, PlaceRencontreAucune, 10);
    const TValeursPlaces& v = Evaluer();
    EXPECT_NE(v.Valeur(1, 1425), Interdit);
    for (uint32_t p : {1426u, 1430u, 1434u})
        EXPECT_TRUE(v.TypesParSemaine(1, p).Contient(DiagHorsGrille)) << p;
}

// Another meeting of the teacher at 17:20-17:29 in each state, evaluated normally and with displacement.
TEST_F(ContraintesRencontresTest, TheTeachersOtherMeetingsForbidOrGiveWayByTheirState)
{
    const uint32_t q = Rencontre(session, autre, martin, {}, 1040, 10, ER::Verrouillee);
    auto etat = [&](uint8_t e, int32_t nonUrgence) {
        Ecrire(q, [&](TRencontre& r) {
            r.Etat = e;
            r.NonUrgence = nonUrgence;
        });
    };
    struct Cas {
        uint8_t etat;
        uint32_t type;
    };
    for (const Cas& c : {Cas{ER::Verrouillee, DiagOccupeVerrouilleDure}, Cas{ER::Figee, DiagOccupeVerrouilleSouple},
                         Cas{ER::Placee, DiagOccupe}}) {
        etat(c.etat, 7);
        EXPECT_EQ(Interdits(c.type), "1031-1049") << int(c.etat);
        EXPECT_EQ(Interdits(DiagOccupe), c.etat == ER::Placee ? "1031-1049" : "") << int(c.etat);
        // Only a placed meeting gives way; its urgency weighs on the starts that would overlap it.
        const std::string deplacement = Interdits(c.type, ModeEvaluationRencontre::Deplacement);
        EXPECT_EQ(deplacement, c.etat == ER::Placee ? "" : "1031-1049") << int(c.etat);
    }
    const TValeursPlaces& v = Evaluer(ModeEvaluationRencontre::Deplacement);
    // Its urgency, 7, against the compacting's -50 one length before.
    EXPECT_EQ(v.Valeur(1, 1040) - v.Valeur(1, 1030), 7 - (-50));

    // A meeting of a higher priority, or on a chain of displacements back to the meeting, stays.
    ASSERT_TRUE(ModifierVoeuProfesseurN(q, VoeuRencontre::Indispensable));
    EXPECT_EQ(Interdits(DiagOccupe, ModeEvaluationRencontre::Deplacement), "1031-1049");
    ASSERT_TRUE(ModifierVoeuProfesseurN(q, VoeuRencontre::Souhaitee));
    CalculateurRencontres().Jeu().Association().Affecter(q, rencontre);
    EXPECT_EQ(Interdits(DiagOccupe, ModeEvaluationRencontre::Deplacement), "1031-1049");
    CalculateurRencontres().Jeu().Association().Vider();
    // A longer, less urgent meeting does not give way to a shorter one.
    etat(ER::Placee, 7);
    Duree(5);
    Ecrire(rencontre, [](TRencontre& r) { r.NonUrgence = 8; });
    EXPECT_EQ(Interdits(DiagOccupe, ModeEvaluationRencontre::Deplacement), "1036-1049");
    // Another teacher's meeting is none of his.
    EXPECT_EQ(Interdits(DiagOccupe), "1036-1049");
    Ecrire(q, [&](TRencontre& r) { r.PointeurProfesseur = bernard; });
    EXPECT_EQ(Interdits(DiagOccupe), "");
}

TEST_F(ContraintesRencontresTest, TheGapOfTheSessionKeepsTwoMeetingsApartUnlessIgnored)
{
    Rencontre(session, autre, martin, {}, 1040, 10, ER::Verrouillee);
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 5));
    EXPECT_EQ(Interdits(DiagIndisponibiliteSoupleCours), "1026-1030 1050-1054");
    EXPECT_EQ(Interdits(DiagOccupeVerrouilleDure), "1031-1049");
    TypeDiagnostics ignores{};
    ignores.Inclure(DiagIndisponibiliteSoupleCours);
    ignores.Inclure(DiagOccupeVerrouilleDure); // always holds
    EXPECT_EQ(Interdits(DiagIndisponibiliteSoupleCours, ModeEvaluationRencontre::Normal, ignores), "");
    EXPECT_EQ(Interdits(DiagOccupeVerrouilleDure, ModeEvaluationRencontre::Normal, ignores), "1031-1049");
    // A guardian's gap, over the guardian's meeting with another teacher.
    ASSERT_TRUE(ModifierDureeInterRencontresProfesseursN(session, 0));
    ASSERT_TRUE(ModifierDureeInterRencontresResponsablesN(session, 3));
    Rencontre(session, eleve, bernard, {pere}, 1100, 10);
    EXPECT_EQ(Interdits(DiagIndisponibiliteSoupleCours), "1088-1090 1110-1112");
}

// The teacher's (the guardian's) only other meeting at 17:30-17:39, compacting on or off.
TEST_F(ContraintesRencontresTest, CompactingWeighsTheStartsByTheirDistanceToTheOtherMeetings)
{
    const uint32_t duProfesseur = Rencontre(session, autre, martin, {}, 1050, 10);
    const uint32_t duResponsable = Rencontre(session, eleve, bernard, {pere}, PlaceRencontreAucune, 10);
    vok::test::GardeValeur garde(InfosBase().OptionsRencontres);
    struct Cas {
        uint8_t options;
        bool professeur;
        int32_t unePas, deuxPas;
    };
    for (const Cas& c : {Cas{1, true, -300, -600}, Cas{0, true, -50, -100}, Cas{2, true, -50, -100},
                         Cas{2, false, -350, -700}, Cas{1, false, -50, -100}}) {
        InfosBase().OptionsRencontres = c.options;
        Ecrire(duProfesseur, [&](TRencontre& r) { r.Etat = c.professeur ? ER::Placee : ER::NonPlacee; });
        Ecrire(duResponsable, [&](TRencontre& r) {
            r.Etat = c.professeur ? ER::NonPlacee : ER::Placee;
            r.Place = c.professeur ? PlaceRencontreAucune : 1050;
        });
        const TValeursPlaces& v = Evaluer();
        const std::string cas = std::to_string(c.options) + (c.professeur ? " teacher" : " guardian");
        EXPECT_EQ(v.Valeur(1, 1040), c.unePas) << cas;
        EXPECT_EQ(v.Valeur(1, 1060), c.unePas) << cas;
        EXPECT_EQ(v.Valeur(1, 1030), c.deuxPas) << cas;
        EXPECT_EQ(v.Valeur(1, 1070), c.deuxPas) << cas;
    }
    // Inside the block: a start filling a gap exactly costs nothing, one leaving minutes free costs more the more
    // it leaves.
    InfosBase().OptionsRencontres = 0;
    Ecrire(duResponsable, [](TRencontre& r) {
        r.Etat = ER::NonPlacee;
        r.Place = PlaceRencontreAucune;
    });
    Ecrire(duProfesseur, [](TRencontre& r) { r.Etat = ER::Placee; });
    Rencontre(session, autre, bernard, {}, 1070, 10);
    Ecrire(Courant(TableRencontre), [&](TRencontre& r) { r.PointeurProfesseur = martin; });
    Rencontre(session, autre, bernard, {}, 1100, 10);
    Ecrire(Courant(TableRencontre), [&](TRencontre& r) { r.PointeurProfesseur = martin; });
    const TValeursPlaces& v = Evaluer();
    EXPECT_EQ(v.Valeur(1, 1060), 0);                 // 17:40-17:49 between 17:30-17:39 and 17:50-17:59
    EXPECT_EQ(v.Valeur(1, 1080), -(11 + 2 * 1 - 3)); // at the start of 20 free minutes
    EXPECT_EQ(v.Valeur(1, 1085), -(6 + 2 * 6 - 3));  // in their middle
    EXPECT_EQ(v.Valeur(1, 1090), -(11 + 2 * 1 - 3)); // ending right before 18:20
}

TEST_F(ContraintesRencontresTest, UnavailableMinutesForbidEveryStartThatWouldCoverThem)
{
    ASSERT_TRUE(CreerDisponibilite(session, GE::Session, session, vok::test::CarteDesMinutes(1100, 1101)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Rencontre, rencontre, vok::test::CarteDesMinutes(1025, 1026)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, martin, vok::test::CarteDesMinutes(1110, 1112)));
    ASSERT_TRUE(CreerDisponibilite(session, GE::Responsable, pere, vok::test::CarteDesMinutes(1060, 1061)));
    // Another teacher's and another guardian's minutes are none of the meeting's.
    ASSERT_TRUE(CreerDisponibilite(session, GE::Professeur, bernard, vok::test::CarteDesMinutes(1030, 1040)));
    EXPECT_EQ(Interdits(DiagIndisponibiliteCours), "1020-1025 1091-1100");
    EXPECT_EQ(Interdits(DiagIndisponibiliteDureRessource), "1051-1060 1101-1111");
    // Recorded against the resource: the guardian's minute against the guardian.
    Evaluer();
    const TDiagnostics& d = CalculateurRencontres().Diagnostics();
    TypeDomaineHebdomadaire semaine{};
    semaine.Inclure(1);
    EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(GenreContexteRencontre::Responsable, pere, semaine, 1055)
                    .Contient(DiagIndisponibiliteDureRessource));
    EXPECT_FALSE(d.DiagnosticsRessourceALaPlace(GenreContexteRencontre::Professeur, martin, semaine, 1055)
                     .Contient(DiagIndisponibiliteDureRessource));
    EXPECT_TRUE(d.DiagnosticsRessourceALaPlace(GenreContexteRencontre::Professeur, martin, semaine, 1105)
                    .Contient(DiagIndisponibiliteDureRessource));
}

} // namespace test_contraintes_rencontres
