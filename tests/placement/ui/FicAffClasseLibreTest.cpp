#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/EtatFenetresSolveur.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <string>

namespace vok::test {
namespace {

// Stands for the resource list windows, not built yet: the classes checked and the elements selected in
// the classes' list, each standing for one class.
class SelectionClasses : public TSelectionRessources {
public:
    std::vector<uint32_t> Cochees, Selectionnees;

    uint8_t GenreCourant() override { return 3; }
    std::vector<uint32_t> Selection(uint8_t) override { return Selectionnees; }
    bool LocaliserElement(uint8_t, uint32_t element, int32_t& ligne, uint8_t& genre, uint32_t& ressource,
                          uint8_t& drapeau) override
    {
        ligne = 1;
        genre = GenreRessource::Classe;
        ressource = element;
        drapeau = 0;
        return true;
    }
    int32_t Choisir(const TDemandeSelection&) override { return 0; }
    bool SaisirEffectif(int32_t&) override { return false; }
    int32_t ConfirmerAvecCase(const std::string&, const std::string&, bool&) override { return 0; }
    void TrierSiColonneTriee(uint8_t, int32_t) override {}
    void Actualiser() override {}
    bool MontrerRessource(uint8_t, uint8_t, uint32_t, uint32_t&) override { return false; }
    void SelectionnerSeul(uint8_t, uint32_t) override {}
    void SelectionnerToutesLesLignes() override {}
    void AbandonnerSelectionsDesGrilles() override {}
    void AfficherMasqueCours() override {}
    void RestaurerSelectionCours() override {}
    bool EstRessourceCochee(uint8_t genre, uint32_t ressource) override
    {
        return genre == GenreRessource::Classe && std::find(Cochees.begin(), Cochees.end(), ressource) != Cochees.end();
    }
};

// The placement school in which both classes wait on Monday at places 4 and 5: each has courses at 2-3
// and at 6. Week 10 has a holiday on Wednesday.
class FicAffClasseLibreTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        Installer(ContextePlacement().Fenetres.AffClasseLibre, TReglagesAffClasseLibre{});
        Placer(Cours(1, {{GClasse, classe1}}), 6, S::Toutes());
        Placer(Cours(2, {{GClasse, classe2}}), 2, S::Toutes());
        Placer(Cours(1, {{GClasse, classe2}}), 6, S::Toutes());
        selection.Cochees = {classe1, classe2};
        Installer(CrochetsDeAffRessource().Selection, &selection);
    }
    void TearDown() override
    {
        fiche.reset();
        EcolePlacement::TearDown();
    }
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheAffClasseLibre>();
        fiche->resize(900, 600);
        fiche->Entrer();
        fiche->show();
        QCoreApplication::processEvents();
    }
    void Cliquer(int32_t jour, int32_t place)
    {
        TQxCustomGrille* g = fiche->GrillePlagesPermanence();
        const QRect r = g->RectangleCellule({jour, place});
        QTest::mousePress(g->ZoneDessin(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->ZoneDessin(), Qt::LeftButton, {}, r.center());
    }
    SelectionClasses selection;
    std::unique_ptr<TFicheAffClasseLibre> fiche;
};

TEST_F(FicAffClasseLibreTest, TheDisplayIsAClassDisplayAndShowsTheRangesOfTheWeek)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFicheAffClasseLibre"));
    Ouvrir();
    EXPECT_EQ(FicheAffClasseLibre(), fiche.get());
    EXPECT_TRUE(fiche->Active());
    EXPECT_EQ(fiche->SemaineChoisie(), 1); // the year starts in 2029
    EXPECT_EQ(fiche->MotifsCoches(), 7);
    EXPECT_EQ(fiche->PlagesCochees(), 7);
    EXPECT_TRUE(fiche->PanelRamassage()->isHidden());
    // The transport bounds take the whole day.
    EXPECT_EQ(fiche->Permanence()->BorneRamassage(1), 0);
    EXPECT_EQ(fiche->Permanence()->BorneRamassage(0), InfosBase().NombrePlacesParJour);
    TPlagePermanence* plage = fiche->PlageALaPlace(0, 4);
    ASSERT_NE(plage, nullptr);
    EXPECT_EQ(fiche->PlageALaPlace(0, 5), plage);
    EXPECT_EQ(plage->NombreClasses(), 2u);
    EXPECT_EQ(TFicheAffClasseLibre::TexteNombres(*plage).substr(0, 3), "2 (");
    // The half-hour mark between the range's two places does not cross its text; the one before it stays.
    const auto& couvert = fiche->GrillePlagesPermanence()->SurSeparateurCouvert;
    ASSERT_TRUE(couvert);
    EXPECT_TRUE(couvert(ds_Horizontale, 5, 0));
    EXPECT_FALSE(couvert(ds_Horizontale, 4, 0));
    EXPECT_FALSE(couvert(ds_Verticale, 5, 0));
    Capturer(*fiche, QStringLiteral("classes-sans-cours"));
    fiche->CBAvecNomClasse()->SetChecked(true);
    Capturer(*fiche, QStringLiteral("classes-sans-cours-noms"));
    fiche->Sortir();
    EXPECT_FALSE(fiche->Active());
}

TEST_F(FicAffClasseLibreTest, AClickSelectsARangeAndAClickOutsideAnyRangeChangesNothing)
{
    Ouvrir();
    TPlagePermanence* plage = fiche->PlageALaPlace(0, 4);
    ASSERT_NE(plage, nullptr);
    Cliquer(0, 5);
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    // Monday's places 2 and 3 hold both classes' courses.
    ASSERT_EQ(fiche->PlageALaPlace(0, 2), nullptr);
    Cliquer(0, 2);
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    fiche->GrillePlagesPermanenceSurGrilleMouseUp(-1, 40);
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    // A new computation forgets the range.
    fiche->CaseMotif(0)->SetChecked(false);
    EXPECT_EQ(fiche->PlageSelectionnee(), nullptr);
}

TEST_F(FicAffClasseLibreTest, ARangeWithMoreClassesThanLinesEndsItsLastLineWithAPlus)
{
    Ouvrir();
    TPlagePermanence* plage = fiche->PlageALaPlace(0, 4);
    ASSERT_NE(plage, nullptr);
    ASSERT_EQ(plage->NombreRessources(), 2u);
    struct Cas {
        int32_t Lignes;
        size_t Nombre;
        bool Plus;
    };
    for (const Cas& cas : {Cas{1, 1, true}, Cas{2, 2, true}, Cas{3, 3, false}, Cas{8, 3, false}}) {
        const auto lignes = TFicheAffClasseLibre::LignesBloc(*plage, cas.Lignes);
        ASSERT_EQ(lignes.size(), cas.Nombre) << cas.Lignes;
        EXPECT_EQ(lignes[0].first, TFicheAffClasseLibre::TexteNombres(*plage));
        EXPECT_EQ(lignes.back().second, cas.Plus ? "+  " : "") << cas.Lignes;
        for (size_t i = 0; i + 1 < lignes.size(); ++i)
            EXPECT_EQ(lignes[i].second, "");
    }
    const auto toutes = TFicheAffClasseLibre::LignesBloc(*plage, 3);
    EXPECT_EQ(toutes[1].first, "6A");
    EXPECT_EQ(toutes[2].first, "6B");
}

TEST_F(FicAffClasseLibreTest, TheClassesOfARangeAreExplainedWithTheirPartsFoldedOrNot)
{
    // Thursday: 6A at 0-1 and 4, its first part alone at 2-3, so that its second part waits there.
    Placer(Cours(2, {{GClasse, classe1}}), 24, S::Toutes());
    Placer(Cours(2, {{GPartie, partie1}}), 26, S::Toutes());
    Placer(Cours(1, {{GClasse, classe1}}), 28, S::Toutes());
    // Stands for the pop-up list of classes, not built yet.
    std::vector<TContenuListeClasses> montres;
    Installer(CrochetsDeAffClasseLibre().AfficherListeClasses,
              [&montres](const TContenuListeClasses& contenu) { montres.push_back(contenu); });
    Ouvrir();
    TPlagePermanence* plage = fiche->PlageALaPlace(3, 2);
    ASSERT_NE(plage, nullptr);
    ASSERT_TRUE(plage->Contient(GPartie, partie2));
    ASSERT_FALSE(plage->Contient(GClasse, classe1));
    Cliquer(3, 2);
    ASSERT_EQ(montres.size(), 1u);
    using A = TAffichageListeClasseDePlageSelection;
    auto lignes = [&montres] {
        std::vector<std::pair<std::string, uint8_t>> l;
        for (size_t i = 0; i < montres.back().Cellules.size(); ++i)
            l.emplace_back(montres.back().Cellules[i][0], montres.back().Genres[i]);
        return l;
    };
    using L = std::vector<std::pair<std::string, uint8_t>>;
    // 6A waits only through its part, which the unfolded list shows under it; 6B, free after its
    // course, waits itself.
    EXPECT_EQ(lignes(), (L{{"6A", A::ClasseParParties}, {"6A2", A::Partie}, {"6B", A::ClassePresente}}));
    // A part without a head count is no uncertain count.
    EXPECT_EQ(montres.back().Cellules[1][1], "-");
    EXPECT_EQ(montres.back().Titre, plage->Libelle());
    EXPECT_EQ(montres.back().TotalClasses, TraduireCle("FicAffClasseLibreTotalClasse") + " 2");
    // A double click on the class folds it, the list's own state unfolds it again, a part's row does nothing.
    montres.back().SurChoix(0);
    EXPECT_EQ(lignes(), (L{{"6A", A::ClasseParParties}, {"6B", A::ClassePresente}}));
    montres.back().SurChoix(-1);
    EXPECT_EQ(lignes(), (L{{"6A", A::ClasseParParties}, {"6A2", A::Partie}, {"6B", A::ClassePresente}}));
    const size_t avant = montres.size();
    montres.back().SurChoix(1);
    montres.back().SurChoix(2);
    EXPECT_EQ(montres.size(), avant);
    // Closing the list forgets the range.
    montres.back().SurChoix(-2);
    EXPECT_EQ(fiche->PlageSelectionnee(), nullptr);
    EXPECT_EQ(fiche->Explication().Plage(), nullptr);
    // A range where both classes wait themselves.
    Cliquer(0, 4);
    EXPECT_EQ(lignes(), (L{{"6A", A::ClassePresente}, {"6B", A::ClassePresente}}));
}

TEST_F(FicAffClasseLibreTest, AHolidayColumnIsTitledAndHatched)
{
    Ouvrir();
    fiche->FixerSemaine(10);
    // No reason: no range to draw over the cells.
    for (int32_t bit : {0, 1, 2})
        fiche->CaseMotif(bit)->CocherSansNotification(false);
    fiche->Calculer(false);
    EXPECT_EQ(fiche->TitreJour(2), TraduireCle("FicAffClasseLibreFerie"));
    EXPECT_TRUE(fiche->JourFerie(2));
    EXPECT_FALSE(fiche->JourFerie(1));
    EXPECT_EQ(fiche->TitreJour(1).substr(0, 5), "Mardi");
    TQxCustomGrille* g = fiche->GrillePlagesPermanence();
    const QImage image = Capturer(*g, QStringLiteral("classes-sans-cours-ferie"));
    auto cellule = [g](int32_t jour, int32_t place) {
        const QRect r = g->RectangleCellule({jour, place});
        return QRect(g->ZoneDessin()->mapTo(g, r.topLeft()) + QPoint(3, 3), r.size() - QSize(6, 6));
    };
    ASSERT_EQ(fiche->PlageALaPlace(1, 3), nullptr);
    // The same plain background, hatched on the holiday only.
    const QColor fond = image.pixelColor(cellule(1, 3).center());
    EXPECT_TRUE(EtendueEncre(image, fond, cellule(2, 3)).isValid());
    EXPECT_FALSE(EtendueEncre(image, fond, cellule(1, 3)).isValid());
}

TEST_F(FicAffClasseLibreTest, LeavingAndEnteringAgainKeepsTheWeekAndTheBoxes)
{
    Ouvrir();
    fiche->FixerSemaine(5);
    fiche->CaseMotif(1)->SetChecked(false);
    fiche->CasePlage(0)->SetChecked(false);
    EXPECT_EQ(fiche->Permanence()->Semaine(), 5);
    EXPECT_EQ(fiche->Permanence()->Motifs(), 5);
    EXPECT_EQ(fiche->Permanence()->OptionsPlages(), 6);
    fiche->Sortir();
    fiche.reset();
    Ouvrir();
    EXPECT_EQ(fiche->SemaineChoisie(), 5);
    EXPECT_EQ(fiche->MotifsCoches(), 5);
    EXPECT_EQ(fiche->PlagesCochees(), 6);
    EXPECT_EQ(fiche->Permanence()->Semaine(), 5);
    EXPECT_EQ(fiche->Permanence()->OptionsPlages(), 6);
}

} // namespace
} // namespace vok::test
