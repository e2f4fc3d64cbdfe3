#include "controls/QxSkinBouton.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/QxSkinListe.h"
#include "framework/base/DateUtils.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/WinAffPermanence.h"
#include "controls/QxSkinFormImpression.h"
#include "printing/DefinitionsImpression.h"
#include "printing/ui/CommandesImpression.h"
#include "placement/solver/ContextePlacement.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The placement school with three students of one regime, two in 6A and one in 6B, who all wait on
// Monday at places 4 and 5: 6A has courses at 2-3 and 6, 6B at 2-3 and 6 too. Week 10 has a holiday on
// Wednesday.
class FicAffPermanenceEleveTest : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ContextePlacement().Fenetres.ReglagesPermanenceEleve.reset();
        Placer(Cours(1, {{GClasse, classe1}}), 6, S::Toutes());
        Placer(Cours(2, {{GClasse, classe2}}), 2, S::Toutes());
        Placer(Cours(1, {{GClasse, classe2}}), 6, S::Toutes());
        regime = RegimeDeLibelle("Externe");
        ASSERT_NE(regime, 0u);
        ASSERT_TRUE(CreerRegimeSortie("LIB", "Sortie libre"));
        sortie = XiNumeroCourant(cadre::Handle(TableRegimeSortie));
        Eleve("ALBERT", classe1);
        Eleve("BERNARD", classe1);
        Eleve("CHARLES", classe2);
    }
    void TearDown() override
    {
        fiche.reset();
        ContextePlacement().Fenetres.ReglagesPermanenceEleve.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t RegimeDeLibelle(const std::string& libelle)
    {
        if (!ChercherRegimeParLibelle(libelle) && !CreerRegime(libelle))
            return 0;
        return XiNumeroCourant(cadre::Handle(TableRegime));
    }
    void Eleve(const std::string& nom, uint32_t classe)
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        auto* e = cadre::Article<TEleve>(TableEleve);
        e->Regime = regime;
        e->RegimeSortie = sortie;
        ASSERT_TRUE(AjouterEleveCourant());
        ASSERT_TRUE(CreerRelationRessourceEleve(classe, XiNumeroCourant(cadre::Handle(TableEleve)), GClasse));
    }
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheAffPermanenceEleve>();
        fiche->resize(1000, 600);
        fiche->Entrer();
        fiche->show();
        QCoreApplication::processEvents();
    }
    // Only our regime checked, every reason and range option.
    void NotreRegime()
    {
        fiche->CasesRegimes().CocherArticles({regime});
        fiche->CasesRegimesSortie().CocherArticles({sortie});
        fiche->RecalculerAffichage(false);
    }
    int32_t NombrePlages() const
    {
        int32_t n = 0;
        for (int32_t j = 0; j < InfosBase().NombreJours; ++j)
            for (int32_t p = 0; p < InfosBase().NombrePlacesParJour; ++p)
                n += fiche->PlageALaPlace(j, p) != nullptr;
        return n;
    }
    uint32_t regime = 0, sortie = 0;
    std::unique_ptr<TFicheAffPermanenceEleve> fiche;
};

TEST_F(FicAffPermanenceEleveTest, AFirstVisitOutsideTheYearShowsItsFirstOrLastWeek)
{
    Ouvrir(); // the year starts in 2029
    EXPECT_EQ(fiche->SemaineChoisie(), 1);
    EXPECT_EQ(fiche->MotifsCoches(), 7);
    EXPECT_EQ(fiche->OptionsPlagesCochees(), 7);
    fiche.reset();

    TypeInfosBase& infos = InfosBase();
    infos.DateDebutAnnee = Today() - 7 * 60;
    infos.DateFinAnnee = infos.DateDebutAnnee + 7 * 10 - 1;
    Ouvrir();
    EXPECT_EQ(fiche->SemaineChoisie(), SemaineDeLaDate(infos.DateFinAnnee));
    EXPECT_EQ(fiche->SemaineChoisie(), 10);
}

TEST_F(FicAffPermanenceEleveTest, ARangeShowsItsStudentsAndClassesAndListsTheStudents)
{
    Ouvrir();
    NotreRegime();
    TPlagePermanence* plage = fiche->PlageALaPlace(0, 4);
    ASSERT_NE(plage, nullptr);
    EXPECT_EQ(TFicheAffPermanenceEleve::TexteBloc(*plage), "3 (2)");
    EXPECT_EQ(fiche->TitreListeEleves()->Caption().toStdString(), TraduireCle("FicAffPermanenceEleveSelectionnezPlage"));

    const QRect r = fiche->GrillePlagesPermanence()->RectangleCellule({0, 4});
    QTest::mousePress(fiche->GrillePlagesPermanence()->ZoneDessin(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(fiche->GrillePlagesPermanence()->ZoneDessin(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    // Two class headers and three students.
    EXPECT_EQ(fiche->InfosEleves().NombreLignes(), 5);
    EXPECT_EQ(fiche->InfosEleves().NombreLignesEleves(), 3);
    EXPECT_EQ(fiche->ListeEleves()->RowCount(), 6);
    Capturer(*fiche, QStringLiteral("permanences-eleves"));

    // The exit regimes only refill the list: every one unchecked leaves the class headers alone.
    const int32_t calculs = fiche->NombreCalculs();
    fiche->CasesRegimesSortie().CocherArticles({});
    fiche->RegimesSortieChanges();
    EXPECT_EQ(fiche->NombreCalculs(), calculs);
    EXPECT_EQ(fiche->PlageSelectionnee(), plage);
    ASSERT_EQ(fiche->InfosEleves().NombreLignes(), 2);
    for (int32_t l : {1, 2}) {
        EXPECT_TRUE(fiche->InfosEleves().EstLigneClasse(l));
        EXPECT_EQ(fiche->InfosEleves().TexteElevesConcernes(l), TraduireCle("WinPermanenceEleveAucunConcerne"));
    }

    // No regime checked: no range.
    fiche->CasesRegimes().CocherArticles({});
    fiche->CBOptionsMouseUp();
    EXPECT_EQ(fiche->NombreCalculs(), calculs + 1);
    EXPECT_EQ(NombrePlages(), 0);
    EXPECT_EQ(fiche->PlageSelectionnee(), nullptr);
}

// The button is live only with the students' study-hall print form behind it, which it then opens.
TEST_F(FicAffPermanenceEleveTest, ThePrintGoesToThePrintDefinitionsOfTheStudents)
{
    Ouvrir();
    EXPECT_FALSE(fiche->BoutonImprimer()->isEnabled()) << "aucune fiche d'impression inscrite";
    const TDefFormImpression* definition = DefinitionsImpression().Definition("IMPSP.ELEVE.PERMANENCE");
    ASSERT_NE(definition, nullptr);
    const std::string classe = definition->ClasseFiche;
    struct Retrait {
        std::string Classe;
        ~Retrait() { RetirerFabriqueImpression(Classe); }
    } retrait{classe};
    int32_t ouvertures = 0;
    InscrireFabriqueImpression(classe, [&ouvertures](const TDefFormImpression&) {
        auto f = std::make_unique<TQxSkinFormImpression>();
        QTimer::singleShot(0, f.get(), [p = f.get(), &ouvertures] {
            ouvertures += QApplication::activeModalWidget() == p ? 1 : 100;
            p->reject();
        });
        return f;
    });
    fiche->RemplirListeEleves();
    EXPECT_TRUE(fiche->BoutonImprimer()->isEnabled());
    QTest::mouseClick(fiche->BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(ouvertures, 1) << "la fiche s'ouvre en modal";
    RetirerFabriqueImpression(classe);
    fiche->RemplirListeEleves();
    EXPECT_FALSE(fiche->BoutonImprimer()->isEnabled());
}

TEST_F(FicAffPermanenceEleveTest, AHolidayColumnIsTitledAndHatched)
{
    Ouvrir();
    fiche->FixerSemaine(10);
    fiche->RecalculerAffichage(false);
    EXPECT_EQ(fiche->TitreJour(2), TraduireCle("FicAffPermanenceEleveFerie"));
    EXPECT_TRUE(fiche->JourFerie(2));
    EXPECT_FALSE(fiche->JourFerie(1));
    EXPECT_EQ(fiche->TitreJour(1).substr(0, 5), "Mardi");
    const QImage image = Capturer(*fiche->GrillePlagesPermanence(), QStringLiteral("permanences-eleves-ferie"));
    const QPoint mercredi = fiche->GrillePlagesPermanence()->ZoneDessin()->mapTo(
        fiche->GrillePlagesPermanence(), fiche->GrillePlagesPermanence()->RectangleCellule({2, 3}).topLeft());
    const QPoint mardi = fiche->GrillePlagesPermanence()->ZoneDessin()->mapTo(
        fiche->GrillePlagesPermanence(), fiche->GrillePlagesPermanence()->RectangleCellule({1, 3}).topLeft());
    const QSize taille = fiche->GrillePlagesPermanence()->RectangleCellule({2, 3}).size();
    EXPECT_TRUE(EtendueEncre(image, Qt::white, QRect(mercredi + QPoint(3, 3), taille - QSize(6, 6))).isValid());
    EXPECT_FALSE(EtendueEncre(image, Qt::white, QRect(mardi + QPoint(3, 3), taille - QSize(6, 6))).isValid());
}

TEST_F(FicAffPermanenceEleveTest, TheSettingsComeBackAtTheNextVisit)
{
    Ouvrir();
    NotreRegime();
    fiche->FixerSemaine(5);
    fiche->CaseMotif(1)->SetChecked(false); // recomputes
    fiche->CaseOptionPlage(0)->SetChecked(false);
    fiche->Sortir();
    fiche.reset();
    Ouvrir();
    EXPECT_EQ(fiche->SemaineChoisie(), 5);
    EXPECT_EQ(fiche->MotifsCoches(), 5);
    EXPECT_EQ(fiche->OptionsPlagesCochees(), 6);
    EXPECT_EQ(fiche->RegimesCoches(), std::vector<uint32_t>{regime});
    EXPECT_EQ(fiche->RegimesSortieCoches(), std::vector<uint32_t>{sortie});
    EXPECT_EQ(fiche->Permanence()->Semaine(), 5);
}

} // namespace
} // namespace vok::test
