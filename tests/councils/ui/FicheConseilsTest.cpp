/*
 * Drives the sheet that sums up the councils selected in the planning: title, duration, state
 * image, section lists, legend, size and row colours. The tests don't build the sheet: they fill
 * the planning's shared occupation, ask for a refresh and read the sheet that FicheConseils()
 * returns. Both outlive a single call, so a reference taken once follows later selections, and the
 * fixture resets them after each test. Lists are addressed by section number plus one, and their
 * row 0 is the title, so a section with one entry counts two rows.
 */
#include "councils/EcoleConseils.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/ui/FicEdPrs.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/WinEdCns.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <functional>
#include <string>
#include <vector>

namespace test_fiche_conseils {

namespace S = SectionFicheConseils;
namespace OC = OccupationConseil;

class FicheConseilsTest : public vok::test::EcoleConseils {
protected:
    FicheConseilsTest() : EcoleConseils(29) {}

    void SetUp() override
    {
        EcoleConseils::SetUp();
        session = Fenetre("T1", Date(2024, 12, 2), Date(2024, 12, 6));
        martin = Professeur("MARTIN");
        // The three councils differ on purpose: MARTIN is required in a, merely present in b and
        // absent from c, so the teachers' list changes with the selection.
        a = Conseil(session, Classe("3A"), {{martin, true}});
        b = Conseil(session, Classe("3B"), {{martin, false}});
        c = Conseil(session, Classe("3C"));
    }
    void TearDown() override
    {
        // The sheet and the planning's occupation refer to the councils of this school, so they
        // are let go before the base class takes the school down.
        LibererFicheConseils();
        ReinitialiserPlanningConseils();
        EcoleConseils::TearDown();
    }
    // Puts the given councils in the shared occupation and refreshes the sheet from it. The list
    // must not be empty, since its first council tells which session to reset the occupation to.
    static TFicheConseils& Montrer(const std::vector<uint32_t>& conseils)
    {
        TypeOccupationConseils& o = OccupationPlanningConseils();
        ReinitialiserOccupation(o, SessionDeConseil(conseils.front()));
        for (uint32_t k : conseils)
            AjouterConseilAOccupation(k, true, o);
        RafraichirFicheConseils(o, true);
        // Pending events run first, so visibility and sizes are settled when the caller reads
        // them.
        QApplication::processEvents();
        return FicheConseils();
    }

    uint32_t session = 0, martin = 0, a = 0, b = 0, c = 0;
};

TEST_F(FicheConseilsTest, OneUnplacedCouncilShowsItsDurationAndItsState)
{
    // Two ways of having no place, each with its own image. The first pair names the type and the
    // second braces convert to it.
    for (const auto& [etat, image] : {std::pair<uint8_t, std::string>{EtatCours::NonPlace, "EtatNonPlace"},
                                      {EtatCours::EnEchec, "EtatEnEchec"}}) {
        Placer(a, AucunePlaceConseil, etat);
        TFicheConseils& f = Montrer({a});
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(f.NomImageEtat(), image);
        EXPECT_TRUE(f.ImageEtatConseils->isVisible());
        EXPECT_EQ(f.ImageEtatConseils->pixmap().toImage().pixelColor(0, 0).alpha(), 0) << "the fuchsia ground";
        EXPECT_EQ(f.LabelTitre->text().toStdString(), "1 " + TraduireCle("FicRbCnsConseil"));
        const std::string infos = f.LabelDureeEtDate->text().toStdString();
        EXPECT_FALSE(infos.empty());
        // The separator appears when a date follows the duration, so its absence shows that the
        // duration stands alone.
        EXPECT_EQ(infos.find(" - "), std::string::npos) << infos;
    }
    // Placed, its date and start follow.
    Placer(a, 2);
    TFicheConseils& f = Montrer({a});
    EXPECT_EQ(f.NomImageEtat(), "EtatPlace");
    EXPECT_NE(f.LabelDureeEtDate->text().toStdString().find(" - "), std::string::npos);
    // The sections' rows: the title row and the entries.
    EXPECT_EQ(f.MultiListes->NombreLignes(S::ProfPrincipal + 1), 1);
    // MARTIN and 3A each add one row to their title, while no head teacher was given and that
    // section keeps its title alone.
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Professeurs + 1), 2);
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Classe + 1), 2);
}

TEST_F(FicheConseilsTest, ShownAgainForAnotherSelectionItsListsTakeTheNewSections)
{
    TFicheConseils& f = Montrer({a});
    ASSERT_EQ(f.MultiListes->NombreLignes(S::Classe + 1), 2);
    // The council list and the planning change the selection, then ask the sheet to follow, shown as it is.
    TypeOccupationConseils& o = OccupationPlanningConseils();
    // Same path as a change made in the planning: refill the occupation, compute it, then call the
    // hook. The session is passed directly instead of being read from the first council, so an
    // empty selection works here, unlike in Montrer.
    const auto suivre = [&](const std::vector<uint32_t>& conseils) {
        ReinitialiserOccupation(o, session);
        for (uint32_t k : conseils)
            AjouterConseilAOccupation(k, false, o);
        CalculerOccupation(o);
        CrochetsDuPlanningConseils().ActualiserFicheConseil();
        QApplication::processEvents();
    };
    suivre({b, c});
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.LabelTitre->text().toStdString(), "2 " + TraduireCle("FicRbCnsConseils"));
    // Title, 3B and 3C make three rows. The teachers' list has two, because b brings MARTIN and c
    // brings nobody.
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Classe + 1), 3);
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Professeurs + 1), 2);
    // Starts at 1 because row 0 is the title and stands for no entry.
    for (int32_t ligne = 1; ligne < 3; ++ligne)
        EXPECT_NE(f.EntreeDeLigne(S::Classe + 1, ligne), nullptr) << ligne;
    suivre({c});
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Classe + 1), 2);
    // With c alone there is no teacher left, so the row of the previous selection must have gone.
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Professeurs + 1), 1);
    // The same selection again (a moved block): redrawn, the sheet not hidden.
    bool cachee = false;
    // The flag is raised by the Rafraichie signal, so the check below holds as long as following
    // an unchanged selection does not emit it.
    QObject::connect(&f, &TFicheConseils::Rafraichie, [&] { cachee = true; });
    suivre({c});
    EXPECT_FALSE(cachee);
    EXPECT_TRUE(f.isVisible());
    // Nothing selected any more: hidden.
    suivre({});
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FicheConseilsTest, WithThreeCouncilsTheDelegatesListsIgnoreClicks)
{
    std::vector<uint8_t> choix;
    // Each editor the clicks open is recorded by its section and closed.
    const auto cliquer = [&](const std::function<void()>& clics) {
        // The editor is modal and would block the test, so the helper runs the clicks and hands
        // over each window they open. The type check comes first, since another window has no
        // edition mode to read.
        vok::test::RepondreAuxModales(clics, [&](QWidget& modale) {
            auto* editeur = dynamic_cast<TFicheEditionPresidents*>(&modale);
            ASSERT_NE(editeur, nullptr);
            choix.push_back(editeur->ModeEdition());
            editeur->BtnFermer->Cliquer();
        });
    };
    TFicheConseils& f = Montrer({a, b, c});
    EXPECT_EQ(f.LabelTitre->text().toStdString(), "3 " + TraduireCle("FicRbCnsConseils"));
    // rfind with position 0 can match at the start only, which makes this a test for the prefix:
    // the cumulated duration comes first.
    EXPECT_EQ(f.LabelDureeEtDate->text().toStdString().rfind(TraduireCle("FicRbCnsDureeCumulee") + " ", 0), 0u);
    // Several councils may be in different states, and no single image is shown for them.
    EXPECT_TRUE(f.NomImageEtat().empty());
    EXPECT_FALSE(f.ImageEtatConseils->isVisible());
    cliquer([&] {
        f.ClicSurLigne(S::Eleves + 1, 0, 1);
        f.ClicSurLigne(S::Parents + 1, 0, 1);
        f.ClicSurLigne(S::Classe + 1, 1, 1);
    });
    EXPECT_TRUE(choix.empty());
    cliquer([&] { f.ClicSurLigne(S::Autres + 1, 0, 1); });
    cliquer([&] { f.ClicSurLigne(S::President + 1, 0, 1); });
    // The editor's mode is the plain section number, without the one added to address the list.
    // The order also shows that each click opened its own editor.
    EXPECT_EQ(choix, (std::vector<uint8_t>{S::Autres, S::President}));
    // One council: the delegates' list opens the editor.
    cliquer([&] { Montrer({a}).ClicSurLigne(S::Parents + 1, 0, 1); });
    EXPECT_EQ(choix.back(), S::Parents);
}

TEST_F(FicheConseilsTest, TheRoomTitleLosesItsPlusOnceARoomIsThere)
{
    TFicheConseils& f = Montrer({a});
    EXPECT_TRUE(f.PlusDansTitre(S::Salle + 1));
    EXPECT_TRUE(f.PlusDansTitre(S::Professeurs + 1));
    EXPECT_FALSE(f.PlusDansTitre(S::Classe + 1));
    EXPECT_FALSE(f.PlusDansTitre(S::ProfPrincipal + 1));
    ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(a), Salle("B12"), GenreRessource::Salle,
                                        TypeDomaineHebdomadaire::Toutes()));
    // The sheet returned is the one f already refers to, so the result can be dropped.
    Montrer({a});
    EXPECT_FALSE(f.PlusDansTitre(S::Salle + 1));
    EXPECT_EQ(f.MultiListes->NombreLignes(S::Salle + 1), 2);
}

TEST_F(FicheConseilsTest, TheLegendWidensByItsWidthAndTheSizeKeepsWhatTheListsNeed)
{
    TFicheConseils& f = Montrer({a});
    const int32_t largeur = f.width();
    ASSERT_GT(f.LargeurLegende(), 0);
    f.BasculerLegende();
    EXPECT_TRUE(f.PanelLegende->isVisible());
    // Labels that hold text have no pixmap and are skipped; the others must have a transparent
    // corner.
    for (const QLabel* image : f.PanelLegende->findChildren<QLabel*>())
        if (!image->pixmap().isNull())
            EXPECT_EQ(image->pixmap().toImage().pixelColor(0, 0).alpha(), 0) << "the fuchsia ground";
    EXPECT_EQ(f.width(), largeur + f.LargeurLegende());
    f.BasculerLegende();
    EXPECT_FALSE(f.PanelLegende->isVisible());
    EXPECT_EQ(f.width(), largeur);

    const int32_t hauteur = f.height();
    ASSERT_GE(hauteur, f.HauteurNecessaire());
    // The width is fixed by the content: 40 pixels less are given back. The height may grow, here
    // by 60, but one set 30 below HauteurNecessaire is raised to it. Events are processed before
    // each reading, so a correction made in reaction to the resize is counted.
    f.resize(largeur - 40, hauteur);
    QApplication::processEvents();
    EXPECT_EQ(f.width(), largeur);
    f.resize(largeur, hauteur + 60);
    QApplication::processEvents();
    EXPECT_EQ(f.height(), hauteur + 60);
    f.resize(largeur, f.HauteurNecessaire() - 30);
    QApplication::processEvents();
    EXPECT_EQ(f.height(), f.HauteurNecessaire());
}

TEST_F(FicheConseilsTest, RowsTakeThePlaceColoursOfTheMovedBlock)
{
    struct Cas {
        bool indispensable;
        uint8_t bits;
        TColor couleur;
    };
    // The low byte is red: 0x0000CC has red CC alone, and 0x0099FF has red FF with green 99, hence
    // orange.
    constexpr TColor rouge = 0x0000CC, orange = 0x0099FF;
    // A conflict weighs less on someone who is not indispensable: Indisponible and CoursGenant go
    // from red to orange, and ObligatoireAilleurs from red to no colour. Another council is orange
    // for both.
    for (const Cas& cas : {Cas{true, OC::ObligatoireAilleurs, rouge}, Cas{true, OC::Indisponible, rouge},
                           Cas{true, OC::CoursGenant, rouge}, Cas{true, OC::AutreConseil, orange},
                           Cas{true, OC::AutreConseilImpose, orange}, Cas{true, 0, 0},
                           Cas{false, OC::AutreConseil, orange}, Cas{false, OC::Indisponible, orange},
                           Cas{false, OC::CoursGenant, orange}, Cas{false, OC::ObligatoireAilleurs, 0},
                           Cas{false, 0, 0}})
        EXPECT_EQ(CouleurElementFicheConseils(cas.indispensable, cas.bits), cas.couleur)
            << cas.indispensable << " " << int(cas.bits);

    // MARTIN is indispensable in a, placed where b holds him: with a's block attached his row reads b there.
    Placer(a, 0);
    Placer(b, 0);
    TFicheConseils& f = Montrer({a});
    TypeOccupationConseils& o = OccupationPlanningConseils();
    // The bits are read from places computed beforehand, so the interval around place 0 is
    // computed before a block is attached.
    CalculerPlacesDuConseilSurIntervalle(0, 2, o);
    const TypeParticipantOccupation* prof = nullptr;
    // Skips the title row and stops at the first row that has an entry, which is MARTIN's as he is
    // the one teacher of a.
    for (int32_t l = 1; prof == nullptr && l < f.MultiListes->NombreLignes(S::Professeurs + 1); ++l)
        prof = f.EntreeDeLigne(S::Professeurs + 1, l);
    ASSERT_NE(prof, nullptr);
    EXPECT_EQ(f.BitsDeEntree(*prof), 0);
    // The planning's moving block, the planning not shown.
    TPlanningConseils planning;
    TBloc bloc(0, 0, true, GenreBloc::Selection, nullptr, &planning);
    bloc.Place = 0;
    bloc.Duree = 2;
    // The sheet is given a pointer to a local block, so it is detached again before the block goes
    // out of scope.
    f.FixerBloc(&bloc);
    // Masked, because this check is about the one bit and not about others that may be set with
    // it.
    EXPECT_EQ(f.BitsDeEntree(*prof) & OC::AutreConseil, OC::AutreConseil);
    EXPECT_EQ(CouleurElementFicheConseils(prof->NombreObligatoire > 0, f.BitsDeEntree(*prof)), 0x0099FF);
    f.FixerBloc(nullptr);
    EXPECT_EQ(f.BitsDeEntree(*prof), 0);
}

} // namespace test_fiche_conseils
