#include "councils/EcoleConseils.h"

#include "councils/WinConvocationConseil.h"
#include "councils/WinDupliquerSession.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "model/calendar/AnneeScolaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_duplication_session {

namespace GP = GenreParticipantConseil;

// Runs under the real start-up: the conflicts come from the council planning's occupation.
class DuplicationSessionTest : public vok::test::EcoleConseils {
protected:
    DuplicationSessionTest() : EcoleConseils(25) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        // Monday 2 to Friday 6 December, 8 places a day.
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
    }
    static std::vector<uint32_t> ConseilsDe(uint32_t s)
    {
        std::vector<uint32_t> k;
        ParcourirConseilsDeSession(s, [&] {
            k.push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
            return false;
        });
        return k;
    }
    static int Compter(const std::function<bool(const std::function<bool()>&)>& parcourir)
    {
        int n = 0;
        parcourir([&] {
            ++n;
            return false;
        });
        return n;
    }

    uint32_t session = 0;
};

TEST_F(DuplicationSessionTest, TheNameOfTheCopy)
{
    ASSERT_TRUE(LireSessionConseil(session));
    ASSERT_TRUE(RenommerSessionConseilCourante("Premier trimestre"));
    EXPECT_EQ(NomProposePourDuplication(session), "Copie de Premier tri");
    struct Cas {
        std::string Nom, Refus;
    };
    for (const Cas& c : {Cas{"", "FicDupliquerSessionConseilNomVide"}, Cas{"   ", "FicDupliquerSessionConseilNomVide"},
                         Cas{"premier TRIMESTRE", "FicDupliquerSessionConseilSessionExistante"}, Cas{"T2", ""}})
        EXPECT_EQ(RefusNomDuplication(c.Nom), c.Refus) << c.Nom;
}

TEST_F(DuplicationSessionTest, TheLatestFirstDateLeavesTheSessionsDaysInTheYear)
{
    // Five open days back from the last date, itself counted when open.
    const TypeTableJours jours = JoursOuvresDeBase(-1);
    const double derniere = DerniereDateDebutDuplication(session);
    EXPECT_NE(ValeurJourDeDate(jours, derniere), 0);
    EXPECT_EQ(NombreDeJoursOuvresEntre(jours, derniere + 1, DerniereDate()),
              ValeurJourDeDate(jours, DerniereDate()) != 0 ? 5 : 4);
}

TEST_F(DuplicationSessionTest, TheCopyByWeekdayAndOptions)
{
    const uint32_t martin = Professeur("MARTIN"), dupont = Professeur("DUPONT");
    const uint32_t c3a = Classe("3A", martin);
    const uint32_t k = Conseil(session, c3a, {{martin, false}, {dupont, false}});
    Placer(k, 10);
    ASSERT_TRUE(LireConseil(k));
    ASSERT_TRUE(ChangerCouleurConseilCourant(0x00123456));
    ConseilsDeClasse::Courant()->ClotureNotes = Date(2024, 12, 1);
    ASSERT_TRUE(XiModifier(ConseilsDeClasse::Courant()));
    ASSERT_TRUE(CreerIndisponibiliteConseil(k, 0, 2));
    ASSERT_TRUE(CreerIndisponibiliteParticipantConseil(session, GP::Professeur, dupont, 20, 22));
    ASSERT_TRUE(CreerConvocationConseil(k, GP::Professeur, dupont));
    ASSERT_TRUE(FixerHoraireSession(session, 0, 0, 8.0 / 24));

    struct Cas {
        const char* Nom;
        double Debut;
        bool Supprimer, Depositionner;
        double Fin;
        bool Place, Indispos;
    };
    const Cas cas[] = {
        {"lundi", Date(2025, 1, 6), false, false, Date(2025, 1, 10), true, true},
        {"lundi sans indispos", Date(2025, 1, 13), true, false, Date(2025, 1, 17), true, false},
        {"lundi dépositionné", Date(2025, 1, 20), false, true, Date(2025, 1, 24), false, true},
        {"mardi", Date(2025, 1, 7), false, false, Date(2025, 1, 13), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t s = DupliquerSessionConseil(session, c.Nom, c.Supprimer, false, c.Depositionner, c.Debut);
        ASSERT_NE(s, 0u);
        const TSessionConseil v = ValeursSessionConseil(s);
        EXPECT_EQ(LibelleSessionConseil(s), c.Nom);
        EXPECT_EQ(double(v.DateDebut), c.Debut);
        EXPECT_EQ(double(v.DateFin), c.Fin);
        EXPECT_EQ(int32_t(v.JoursDansSession), 5);
        EXPECT_NE(uint32_t(v.Ident), uint32_t(ValeursSessionConseil(session).Ident));
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirHorairesDeSession(s, r); }), 1);
        const std::vector<uint32_t> copies = ConseilsDe(s);
        ASSERT_EQ(copies.size(), 1u);
        const uint32_t copie = copies.front();
        const TCours cours = CoursDe(copie);
        EXPECT_NE(CoursDeConseil(copie), CoursDeConseil(k));
        EXPECT_EQ(uint32_t(cours.Duree), 2u);
        EXPECT_EQ(uint32_t(cours.CoursPere), CoursDeConseil(copie));
        EXPECT_EQ(CoursEstPlace(cours), c.Place);
        EXPECT_EQ(uint32_t(cours.Place), c.Place ? 10u : AucunePlaceConseil);
        ASSERT_TRUE(LireConseil(copie));
        const TConseilDeClasse conseil = *ConseilsDeClasse::Courant();
        EXPECT_EQ(uint32_t(conseil.CouleurConseil), 0x00123456u);
        EXPECT_EQ(double(conseil.ClotureNotes), 0.0);
        EXPECT_TRUE(Obligatoire(copie, martin)) << "the principal teacher";
        EXPECT_FALSE(Obligatoire(copie, dupont));
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirConvocationsDeConseil(copie, r); }), 1);
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirIndisponibilitesDeConseil(copie, r); }), c.Indispos ? 1 : 0);
        EXPECT_EQ(Compter([&](const auto& r) { return ParcourirIndisponibilitesDeSession(s, r); }), c.Indispos ? 1 : 0);
    }
    EXPECT_EQ(uint32_t(CoursDe(k).Place), 10u) << "the source is left as it was";
}

// A, B and C share a mandatory teacher: A first of the day, then B and C.
TEST_F(DuplicationSessionTest, PermutingADayPutsItsFirstCouncilLast)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t a = Conseil(session, Classe("3A"), {{martin, true}});
    const uint32_t b = Conseil(session, Classe("3B"), {{martin, true}});
    const uint32_t c = Conseil(session, Classe("3C"), {{martin, true}});
    Placer(a, 0);
    Placer(b, 2);
    Placer(c, 5, EtatCours::Impose);
    const auto places = [&](uint32_t s) {
        std::vector<uint32_t> p;
        for (uint32_t k : ConseilsDe(s))
            p.push_back(CoursDe(k).Place);
        return p;
    };
    const uint32_t permutee = DupliquerSessionConseil(session, "T2", false, true, false, Date(2025, 1, 6));
    EXPECT_EQ(places(permutee), (std::vector<uint32_t>{4, 0, 2}));
    EXPECT_EQ(uint8_t(CoursDe(ConseilsDe(permutee)[2]).Etat), EtatCours::Impose);

    // B is unavailable at the first places of the day: the day stays as it was.
    ASSERT_TRUE(CreerIndisponibiliteConseil(b, 0, 2));
    const uint32_t gardee = DupliquerSessionConseil(session, "T3", false, true, false, Date(2025, 1, 13));
    EXPECT_EQ(places(gardee), (std::vector<uint32_t>{0, 2, 5}));
}

} // namespace test_duplication_session
