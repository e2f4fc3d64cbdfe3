#include "forecast/ui/FicPreparationListeClasse.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/structures/WinStructureClassePrev.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>

namespace fic_preparation_liste_classe_test {

using namespace vok::test;

// Classes 3A and 3B of level 3 and 4A of level 4, extracted, shown in the preparation workgroup.
class FicPreparationListeClasseTest : public TablesDeTest {
protected:
    FicPreparationListeClasseTest() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        Installer(CrochetsDesColonnes().ContexteCourant, [] { return uint8_t{2}; });
        niveau3 = NiveauDeRang(3);
        niveau4 = NiveauDeRang(4);
        for (auto [nom, niveau] : {std::pair{"3A", niveau3}, {"3B", niveau3}, {"4A", niveau4}}) {
            ASSERT_TRUE(CreerClasse(nom));
            const uint32_t c = XiNumeroCourant(cadre::Handle(TableClasse));
            ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
            ASSERT_TRUE(FixerClasseExtraite(c, true));
            classes.push_back(c);
        }
        ConstruireTableColonnes();
        hote.resize(400, 600);
    }
    void TearDown() override
    {
        fiche.reset();
        LibererContenuListeClasses(ContenuListeClasses);
        LibererSelectionsParGenre();
        NiveauPreparation = 0;
        TablesDeTest::TearDown();
    }
    void Ouvrir()
    {
        fiche = std::make_shared<TFichePreparationListeClasse>();
        InfosGenre(3).Affichage = fiche;
        fiche->Integrer(&hote, 0);
        fiche->PanelFenetre()->setGeometry(0, 0, 400, 600);
        fiche->PanelPreparationFenetreClassesPreResize();
    }
    bool Visible(const char* nom) const
    {
        for (int32_t p = 1; p <= fiche->Liste()->NombreColonnes(); ++p)
            if (fiche->Liste()->NomColonneVisible(p) == nom)
                return true;
        return false;
    }
    // The grid row of a class.
    int32_t Ligne(uint32_t classe) const
    {
        return static_cast<int32_t>(PositionElementClasses(ContenuListeClasses, CodeClasse(classe, 0))) +
               fiche->Liste()->Liste()->FixedRows() - 1;
    }

    uint32_t niveau3 = 0, niveau4 = 0;
    std::vector<uint32_t> classes;
    QWidget hote;
    std::shared_ptr<TFichePreparationListeClasse> fiche;
    MessagesEnregistres boite{ResultatMessage::Non};
};

TEST_F(FicPreparationListeClasseTest, TheCalendarColumnIsOfferedOnlyWithSeveralCalendars)
{
    ASSERT_LE(NombreCalendriers(), 1u);
    Ouvrir();
    EXPECT_TRUE(Visible("ColClasseNom"));
    EXPECT_TRUE(Visible("ColClasseEff")) << "the head count shows in the preparation";
    EXPECT_FALSE(Visible("ColClasseCalendrier"));
    ASSERT_TRUE(CreerCalendrier("Premier", 0, 2));
    ASSERT_TRUE(CreerCalendrier("Second", 0, 3));
    ASSERT_GT(NombreCalendriers(), 1u);
    fiche->AppliquerColonnes();
    EXPECT_TRUE(Visible("ColClasseCalendrier"));
}

TEST_F(FicPreparationListeClasseTest, ARowJoinsASelectionOnlyFromThePreparationLevel)
{
    Ouvrir();
    ASSERT_GT(Ligne(classes[2]), 0);
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), false));
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), true)) << "nothing selected yet";
    fiche->Liste()->SelectionnerLigne(static_cast<uint32_t>(PositionElementClasses(ContenuListeClasses, CodeClasse(classes[0], 0))));
    fiche->ListePreparationClassesSurSelection();
    ASSERT_GT(InfosGenre(3).Selection.Nombre, 0u);
    NiveauPreparation = niveau3;
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[1]), true));
    EXPECT_FALSE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), true));
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSelection(Ligne(classes[2]), false)) << "a plain click";
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteModification(Ligne(classes[2])));
    EXPECT_TRUE(fiche->ListePreparationClassesSurRequeteSuppression());
}

TEST_F(FicPreparationListeClasseTest, TheRecoveryShowsWithForecastClassesAndTellsItsLastDate)
{
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::MEF));
    Ouvrir();
    EXPECT_TRUE(fiche->PanelRecuperation()->isHidden());
    ASSERT_TRUE(FixerModeCalculStructure(ModeCalculStructurePrev::ClassesPrev));
    fiche->Actualiser(false);
    EXPECT_FALSE(fiche->PanelRecuperation()->isHidden());
    EXPECT_TRUE(fiche->LabelDerniereRecuperation()->isHidden()) << "never recovered";
    const double date = 46022.5; // 31/12/2025 at noon
    InfosBase().ConfigurationStructure.DateDerniereRecuperation = date;
    fiche->Actualiser(false);
    EXPECT_FALSE(fiche->LabelDerniereRecuperation()->isHidden());
    EXPECT_NE(fiche->LabelDerniereRecuperation()->text().toStdString().find(DateToStr(date)), std::string::npos);
    // A declined question changes nothing.
    fiche->BtnRecupereClassesPrevClick();
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(InfosBase().ConfigurationStructure.DateDerniereRecuperation, date);
}

TEST_F(FicPreparationListeClasseTest, TheListClassIsEntered)
{
    EXPECT_TRUE(ClasseAffichageInscrite("TFichePreparationListeClasse"));
}

} // namespace fic_preparation_liste_classe_test
