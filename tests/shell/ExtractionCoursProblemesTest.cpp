// The Extract menu's problem-course items run from the command table under the program's start-up, on a small
// school holding one course per problem and one course with none: each item extracts exactly the courses of
// its problem.

#include "courses/ListeCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "lists/WinTri.h"
#include "lists/ui/FicListeSalle.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Domaines.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "settings/Sites.h"
#include "placement/ui/FicCalcu.h"
#include "shell/ElementDeMenu.h"
#include "support/MessagesEnregistres.h"
#include "support/EcoleCalcul.h"
#include "support/ui/Fenetres.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace extraction_cours_problemes {

using namespace vok::test;
using V = std::vector<uint32_t>;

class ExtractionCoursProblemes : public EcoleCalcul {
protected:
    ExtractionCoursProblemes() { AvecCoursDeLEcole = false; }

    void SetUp() override
    {
        EcoleCalcul::SetUp();
        // Already on the whole year: the not-placeable item has no displayed weeks to switch.
        Installer(PeriodeChoisie(), IdentPeriodeAnneeComplete());
        EtatExtraction() = TEtatExtraction{};
        Installer(OptionsProblemesSalles(), uint8_t(3));

        // Trimesters over the year, and a calendar of one period that stops at week 20.
        const uint32_t trimestres = Calendrier("Trimestres", 1, {S::DeA(1, 12), S::DeA(13, 30), S::DeA(31, 52)});
        const uint32_t court = Calendrier("Court", 2, {S::DeA(1, 20)});
        ASSERT_NE(trimestres, 0u);

        ASSERT_TRUE(CreerSite("Centre"));
        const uint32_t centre = XiNumeroCourant(HandleSites());
        ASSERT_TRUE(CreerSite("Annexe"));
        const uint32_t annexe = XiNumeroCourant(HandleSites());
        const uint32_t salleAnnexe = Salle("A1");
        ASSERT_TRUE(ModifierSiteSalle(salleAnnexe, annexe));
        const uint32_t petiteSalle = Salle("Labo");
        Changer(TableDeGenreRessource(GSalle), petiteSalle, [](void* s) { static_cast<TSalle*>(s)->Capacite = 10; });
        Changer(TableDeGenreRessource(GClasse), classe1, [](void* c) { static_cast<TClasse*>(c)->Effectif = 25; });

        sain = Cours(1, {{GProf, prof1}, {GClasse, classe2}, {GSalle, salle1}});
        Placer(sain, 10, S::Toutes());
        // Two teachers and nothing entered of who takes which students.
        nonPrecise = Cours(2, {{GProf, prof1}, {GProf, prof2}, {GClasse, classe1}, {GSalle, salle1}, {GSalle, salle2}});
        // Of a calendar whose one period leaves out weeks 21 to 52.
        horsCalendrier = Cours(1, {{GProf, prof2}, {GClasse, classe2}, {GSalle, salle2}});
        Modifier(horsCalendrier, [court](TCours& c) { c.Calendrier = court; });
        // A father of 2 places whose second part has a session of 1 place only.
        pere = Cours(2, {{GProf, prof1}, {GPartie, partie1}, {GPartie, partie2}});
        const uint32_t fils1 = Cours(2, {{GProf, prof1}, {GPartie, partie1}, {GSalle, salle2}});
        const uint32_t fils2 = Cours(1, {{GPartie, partie2}});
        Famille(pere, fils1, 0);
        Famille(pere, fils2, 0);
        // Weeks 1 to 20: it stops in the middle of the second trimester.
        nonConstant = Cours(2, {{GProf, prof2}, {GClasse, classe2}, {GSalle, salle2}});
        Modifier(nonConstant, [](TCours& c) { c.DomainePotentiel = S::DeA(1, 20); });
        // On Monday's first place, where its teacher is never available.
        malPlace = Cours(1, {{GProf, prof1}, {GClasse, classe2}, {GSalle, salle1}});
        Placer(malPlace, 0, S::Toutes());
        // On the main site, in a room of the annex.
        site = Cours(1, {{GProf, prof2}, {GClasse, classe1}, {GSalle, salleAnnexe}});
        Modifier(site, [centre](TCours& c) { c.Site = centre; });
        // Over the trimesters, a teacher without room, and 25 students in a room of 10.
        sansSalle = Cours(1, {{GProf, prof2}, {GClasse, classe2}});
        sallePetite = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GSalle, petiteSalle}});
        for (uint32_t cours : {sansSalle, sallePetite})
            Modifier(cours, [trimestres](TCours& c) { c.Calendrier = trimestres; });
        // The same two without a calendar, while the others have periods of their own.
        sansSalleNiCalendrier = Cours(1, {{GProf, prof2}, {GClasse, classe2}});
        sallePetiteSansCalendrier = Cours(1, {{GProf, prof1}, {GClasse, classe1}, {GSalle, petiteSalle}});
        for (uint32_t cours : {sansSalleNiCalendrier, sallePetiteSansCalendrier})
            Modifier(cours, [](TCours& c) { c.Calendrier = 0; });
        ToutDansLaPeriode();
    }
    void TearDown() override
    {
        EtatExtraction() = TEtatExtraction{};
        EcoleCalcul::TearDown();
    }

    static uint32_t Calendrier(const std::string& nom, uint32_t rang, std::initializer_list<S> periodes)
    {
        EXPECT_TRUE(CreerCalendrier(nom, 0, rang));
        const uint32_t calendrier = XiNumeroCourant(cadre::Handle(TableCalendrier));
        EXPECT_TRUE(CreerRelationsParDefautDuCalendrier(calendrier));
        int32_t n = 0;
        for (const S& semaines : periodes)
            EXPECT_TRUE(CreerPeriode(nom + std::to_string(++n), semaines, calendrier));
        return calendrier;
    }
    template <class F>
    static void Changer(void* table, uint32_t numero, F&& changer)
    {
        ASSERT_TRUE(XiLireArticle(table, numero));
        changer(table);
        ASSERT_TRUE(XiModifier(table));
    }
    static void Lancer(const char* nom) { LancerElementDeMenu(nom); }
    // The room item, its box answered yes with the checks as they are kept.
    static void LancerProblemeSalle()
    {
        const int reponses = RepondreAuxModales([] { Lancer("CmdExtraireCoursAvecProblemeSalle"); }, [](QWidget& m) {
            auto* boite = dynamic_cast<TQxConfirmationPBSalle*>(&m);
            ASSERT_NE(boite, nullptr);
            QTest::mouseClick(boite->Bouton(QxBYes), Qt::LeftButton, {}, QPoint(5, 5));
        });
        EXPECT_EQ(reponses, 1);
    }
    // The extracted normal courses that are no sons.
    static V Extraits()
    {
        V extraits;
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        for (uint32_t n : cadre::NumerosDansIndex(c, 0))
            if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Enseignement &&
                c->Parente != ParenteCours::Fils && c->EstExtrait != 0)
                extraits.push_back(n);
        return extraits;
    }

    uint32_t sain = 0, nonPrecise = 0, horsCalendrier = 0, nonConstant = 0, malPlace = 0, site = 0, sansSalle = 0,
             sallePetite = 0, sansSalleNiCalendrier = 0, sallePetiteSansCalendrier = 0;
};

TEST_F(ExtractionCoursProblemes, EachItemExtractsTheCoursesOfItsProblem)
{
    struct Cas {
        const char* Element;
        V Attendus;
    };
    const Cas cas[] = {
        {"CmdExtraireCoursNonPlacables", {nonPrecise, horsCalendrier}},
        {"CmdExtraireCoursAsynchrones", {pere}},
        {"CmdExtraireCoursNonConstantsSurAnnee", {nonConstant}},
        {"CmdExtraireCoursMauvaisePlace", {malPlace}},
        {"CmdCrsProblemeSite", {site}},
    };
    // The course list, shown or not before, is built again for the new extraction.
    int32_t actualisations = 0;
    const auto actualiser = CrochetsDuTriListes().ActualiserListe;
    Installer(CrochetsDuTriListes().ActualiserListe, [&actualisations, actualiser](uint8_t genre) {
        actualisations += genre == GenreAffichage::Cours ? 1 : 0;
        actualiser(genre);
    });
    for (const Cas& c : cas) {
        ToutDansLaPeriode();
        actualisations = 0;
        Lancer(c.Element);
        EXPECT_EQ(Extraits(), c.Attendus) << c.Element;
        EXPECT_GE(actualisations, 1) << c.Element;
    }
}

TEST_F(ExtractionCoursProblemes, RoomProblemsFollowTheChecksOfTheBox)
{
    const struct {
        uint8_t Options;
        V Attendus;
    } cas[] = {{3, {sansSalle, sallePetite, sansSalleNiCalendrier, sallePetiteSansCalendrier}},
               {1, {sallePetite, sallePetiteSansCalendrier}},
               {2, {sansSalle, sansSalleNiCalendrier}}};
    for (const auto& c : cas) {
        ToutDansLaPeriode();
        OptionsProblemesSalles() = c.Options;
        LancerProblemeSalle();
        EXPECT_EQ(Extraits(), c.Attendus) << int(c.Options);
    }
}

// The calculation's warning, the courses it leaves out and the not-placeable item find the same complex
// courses without precisions.
TEST_F(ExtractionCoursProblemes, TheCalculationLeavesOutWhatTheExtractionFinds)
{
    EXPECT_TRUE(ExisteCoursComplexesNonPrecises());
    EXPECT_EQ(ListeCoursExtraitsNonPrecises(), (V{nonPrecise, horsCalendrier}));
    {
        // Its precisions entered as the precisions window writes them.
        TPrecisionsCoursComplexe precisions(nonPrecise, nullptr, S::Toutes());
        precisions.RepartitionParDefaut();
        precisions.Enregistrer(false);
    }
    EXPECT_FALSE(ExisteCoursComplexesNonPrecises());
    EXPECT_EQ(ListeCoursExtraitsNonPrecises(), V{horsCalendrier});
    Lancer("CmdExtraireCoursNonPlacables");
    EXPECT_EQ(Extraits(), V{horsCalendrier});
}

// « Oui » to the calculation's question on the complex courses without precisions extracts the courses the
// calculation cannot place and stops there: the calculation window does not open. « Annuler » leaves the
// extraction as it was.
TEST_F(ExtractionCoursProblemes, YesToTheCalculationsQuestionExtractsWhatItCannotPlace)
{
    MessagesEnregistres messages;
    for (const int32_t reponse : {ResultatMessage::Oui, ResultatMessage::Annuler}) {
        ToutDansLaPeriode();
        const V avant = Extraits();
        messages.Effacer();
        messages.Repondre({reponse});
        Lancer("Lanceruncalcul1");
        ASSERT_EQ(messages.Nombre(), 1u) << reponse;
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("FicMenusLeCalculNePourra"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler);
        EXPECT_EQ(Extraits(), (reponse == ResultatMessage::Oui ? V{nonPrecise, horsCalendrier} : avant)) << reponse;
        EXPECT_EQ(FicheCalcul(), nullptr) << reponse;
    }
}

} // namespace extraction_cours_problemes
