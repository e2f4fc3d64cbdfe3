#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "platform/RegistryStore.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicheRepartitionParDiscipline.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "controls/QxSkinListe.h"
#include "controls/VokStringList.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QTest>

#include <memory>
#include <string>

namespace repartition_par_discipline_affichage_test {

constexpr double Heure = 1.0 / 24;

void TraiterEvenementsRepartition()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string H(double heures) { return TOutilDuree::DureeEnChaine(TypeDuree{heures * Heure}); }

// Every record of the tables the display reads, field by field.
std::string Releve()
{
    std::string releve;
    for (const cadre::Table* t : {&TableServiceRepartition, &TableProfesseur, &TableDiscipline})
        for (const uint32_t n : cadre::NumerosDansIndex(*t, 0))
            releve += cadre::Tracer(*t, n, ~uint64_t(0)) + "\n";
    return releve;
}

// The program as it starts, over a saved base with the repartition tab shown: DUPONT in maths brings 18 h and
// holds a service of 20 h; 3 h of maths have no teacher yet.
class RepartitionParDisciplineAffichageTest : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    vok::test::GardeValeur<bool> onglet{PreferencesUtilisateur().AfficherOngletRepartition, true};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    void SetUp() override
    {
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        const std::string chemin = (dossiers.Dossier / "Repartition.vok").string();
        {
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            ASSERT_TRUE(CreerDiscipline("MATHS"));
            const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
            ASSERT_TRUE(CreerMatiere("M1", "Mathematiques"));
            const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
            ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
            const uint32_t dupont = XiNumeroCourant(cadre::Handle(TableProfesseur));
            ASSERT_TRUE(ModifierDisciplineProfesseurCourant(maths));
            ASSERT_TRUE(ModifierQuotiteProfesseurCourant(18 * Heure));
            auto service = [&](double heures, uint32_t professeur) {
                EXPECT_TRUE(CreerServiceRepartition(true, 0, matiere));
                EXPECT_TRUE(ModifierDisciplineServiceRepartitionCourant(maths));
                EXPECT_TRUE(ModifierDureeServiceRepartitionCourant(heures * Heure));
                if (professeur != 0)
                    EXPECT_TRUE(ModifierProfesseurServiceRepartitionCourant(professeur));
                TServiceRepartition* s = ServiceRepartitionCourant();
                s->EtatService = professeur != 0 ? EtatServiceRepartition::Attribue : EtatServiceRepartition::NonAttribue;
                EXPECT_TRUE(XiModifier(s));
                return XiNumeroCourant(s);
            };
            service(20, dupont);
            service(3, 0);
            FixerNomBaseCourante(chemin);
            ASSERT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        ApplicationVok().Demarrer();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->resize(1400, 900);
        ecran->show();
        TraiterEvenementsRepartition();
        BaseCouranteGuard base(0);
        ASSERT_TRUE(OuvrirBase(chemin, true));
        PreferencesUtilisateur().AfficherOngletRepartition = true;
        TraiterEvenementsRepartition();
    }
    void TearDown() override { vok::test::ArreterProgramme(menus, ecran); }

    TFicheRepartitionParDiscipline* Afficher()
    {
        EXPECT_TRUE(ApplicationVok().AfficherAffichageParChemin("VOK.REPAR.DISCIPLINE", true));
        TraiterEvenementsRepartition();
        EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), "VOK.REPAR.DISCIPLINE");
        return dynamic_cast<TFicheRepartitionParDiscipline*>(ApplicationVok().FicheAffichageCourante());
    }
};

TEST_F(RepartitionParDisciplineAffichageTest, TheTabShowsTheFiguresOfTheBaseAndLeavesItUntouched)
{
    BaseCouranteGuard base(0);
    const std::string avant = Releve();
    TFicheRepartitionParDiscipline* fiche = Afficher();
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(fiche->Table(), nullptr);
    ASSERT_EQ(fiche->Table()->Lignes.size(), 3u);
    ASSERT_NE(fiche->Table()->Lignes[2].Professeur, 0u);
    EXPECT_EQ(TableRepartitionParDisciplineAffichee(), fiche->Table());
    ASSERT_EQ(fiche->Table()->Lignes.size(), 3u);
    EXPECT_EQ(fiche->TexteCellule("1", 0), "MATHS");
    EXPECT_EQ(fiche->TexteCellule("5", 1), H(3));
    EXPECT_EQ(fiche->TexteCellule("7", 2), H(2));
    EXPECT_EQ(fiche->TexteCellule("8", 0), "- " + H(2));
    // The teacher's services beside, from a click on his row.
    TVokStringList* l = fiche->ListeInfosDiscipline->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(2, 2 + 2).center());
    TraiterEvenementsRepartition();
    EXPECT_TRUE(fiche->ListeServices->isVisible());
    EXPECT_EQ(fiche->Services().size(), 3u);
    vok::test::Capturer(*ecran, "repartition-discipline-dans-le-programme");
    EXPECT_EQ(Releve(), avant);
    EXPECT_FALSE(ToutesBasesModifiees);

    const uint32_t dupont = fiche->Table()->Lignes[2].Professeur;
    // Leaving frees the table; the allocation gives the 3 h to DUPONT meanwhile; coming back shows it.
    ASSERT_TRUE(ApplicationVok().AfficherAffichageParChemin("VOK.CLA.VOK", true));
    TraiterEvenementsRepartition();
    EXPECT_EQ(TableRepartitionParDisciplineAffichee(), nullptr);
    bool trouve = false;
    cadre::Parcourir(TableServiceRepartition, 0, [&] {
        trouve = ServiceRepartitionCourant()->Professeur != dupont;
        return trouve;
    });
    ASSERT_TRUE(trouve);
    ASSERT_TRUE(ModifierProfesseurServiceRepartitionCourant(dupont));
    ServiceRepartitionCourant()->EtatService = EtatServiceRepartition::Attribue;
    ASSERT_TRUE(XiModifier(ServiceRepartitionCourant()));
    fiche = Afficher();
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(fiche->Table(), nullptr);
    ASSERT_EQ(fiche->Table()->Lignes.size(), 2u);
    EXPECT_EQ(fiche->TexteCellule("4", 1), H(23));
    EXPECT_EQ(fiche->TexteCellule("7", 1), H(5));
    EXPECT_EQ(fiche->TexteCumul("5", 0), H(0));
    ToutesBasesModifiees = false;
}

} // namespace repartition_par_discipline_affichage_test
