// The course shares of a service in the frame of the allocation window's dialog, on the offscreen platform:
// its columns by what the base holds, the rows' texts and the ticks.

#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/time/OutilDuree.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/ServicesRepartition.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicAffCoursServiceRepart.h"
#include "support/EcolePlacement.h"
#include "support/ui/Fenetres.h"

#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>

namespace test_cadre_liste_cours_service {

using namespace vok::test;

// One service holding three course shares, with the dialog box and its frame built on it but not
// yet filled: each test calls Remplir itself.
class CadreListeCoursService : public EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerServiceRepartition(true, 0, maths));
        // Read while the service just created is still current; the shares below are attached by
        // this number.
        service = XiNumeroCourant(ServiceRepartitionCourant());
        // The order matters to the tests, which expect c1 on row 0 and c2 on row 1.
        for (uint32_t c : {c1, c2, c9})
            ASSERT_TRUE(AjouterCoursAuServiceRepartition(service, c, 1.0 / 24, TypeDomaineHebdomadaire::Toutes(), 0, prof1));
        boite.reset(new TQxSkinBoiteDeDialogue(nullptr, {}, QStringLiteral("Cours"),
                                               ClasseCadre<TCadreListeCoursServicerepart>()));
        // The box builds its frame from the class given to it, so the downcast matches the real
        // type.
        cadreCours = static_cast<TCadreListeCoursServicerepart*>(boite->Cadre());
    }
    void TearDown() override
    {
        // The box goes before the base fixture's teardown, so that no widget remains on a school
        // already taken down.
        boite.reset();
        EcolePlacement::TearDown();
    }
    bool Affichee(const char* colonne) const { return cadreCours->FListeCours->ColonneEstAffichee(colonne); }

    uint32_t service = 0;
    std::unique_ptr<TQxSkinBoiteDeDialogue> boite;
    // Borrowed from boite and never deleted here; it is no longer valid once the box is reset.
    TCadreListeCoursServicerepart* cadreCours = nullptr;
};

TEST_F(CadreListeCoursService, ColumnsFollowPeriodsAndWeightings)
{
    // The hidden period column below depends on this, so a school with more periods stops the test
    // here.
    ASSERT_LE(NombrePeriodes(), 1) << "l'école de test n'a qu'une période";
    cadreCours->Remplir(service, true);
    ASSERT_EQ(cadreCours->Lignes().size(), 3u);
    // Three shares and the heading row.
    EXPECT_EQ(cadreCours->FListeCours->RowCount(), 4);
    for (const char* c : {"ColSelection", "ColDuree", "ColFrequence", "ColMatiere", "ColClasse", "ColProfesseur",
                          "ColBesoins"})
        EXPECT_TRUE(Affichee(c)) << c;
    EXPECT_FALSE(Affichee("ColPeriode"));
    EXPECT_FALSE(Affichee("ColPonderation")) << "les pondérations par défaut seules";
    // Rows: duration, classes, the service's teacher and the weighted needs of the share (c1 is an hour, c2
    // half an hour, both of 6A's and 6B's first teacher).
    constexpr int32_t Duree = 1, Classe = 6, Professeur = 7, Besoins = 8;
    EXPECT_EQ(cadreCours->TexteCellule(Duree, 0), TOutilDuree::DureeEnChaine(TypeDuree{1.0 / 24}));
    EXPECT_EQ(cadreCours->TexteCellule(Besoins, 0), TOutilDuree::DureeEnChaine(TypeDuree{1.0 / 24}));
    // The share was added with a duration of one hour, but the need follows the course c2, which
    // lasts half an hour.
    EXPECT_EQ(cadreCours->TexteCellule(Besoins, 1), TOutilDuree::DureeEnChaine(TypeDuree{0.5 / 24}));
    EXPECT_EQ(cadreCours->TexteCellule(Classe, 0), "6A");
    EXPECT_EQ(cadreCours->TexteCellule(Classe, 1), "6B");
    // The cell shows the service's teacher. The service has none yet, even though its shares were
    // added with prof1.
    EXPECT_EQ(cadreCours->TexteCellule(Professeur, 0), "");
    // The modification applies to the current record, so the service has to be read first.
    ASSERT_TRUE(XiLireArticle(ServiceRepartitionCourant(), service));
    ASSERT_TRUE(ModifierProfesseurServiceRepartitionCourant(prof2));
    // No new Remplir in between: the cell's text is worked out when asked for, from the service as
    // it now stands.
    EXPECT_EQ(cadreCours->TexteCellule(Professeur, 0), NomCompletProfesseur(prof2, 3));
    TVokStringList* l = cadreCours->FListeCours->Liste();
    EXPECT_EQ(l->ConseilColonneNommee("ColBesoins"), TraduireCle("FicAffCoursServiceRepartHintBesoins"));
    EXPECT_EQ(l->ConseilColonneNommee("ColFrequence"), TraduireCle("WinColonFrequenceLong"));
    // The box takes the list's size.
    EXPECT_EQ(boite->ClientWidth(), cadreCours->FListeCours->LargeurNecessaire());
    EXPECT_EQ(boite->ClientHeight(), cadreCours->FListeCours->HauteurNecessaire());
    cadreCours->Remplir(service, false);
    // The second argument of Remplir decides whether the column of ticks is shown.
    EXPECT_FALSE(Affichee("ColSelection"));

    // Two periods show the periods and name them in the needs' hint; a weighted course shows the weightings.
    while (NombrePeriodes() < 2)
        ASSERT_TRUE(CreerPeriode("P" + std::to_string(NombrePeriodes()), SemainesA(), 0));
    ASSERT_TRUE(CreerPonderation(1, 2, false));
    const uint32_t demi = XiNumeroCourant(cadre::Handle(TablePonderation));
    // The weighting is set on the current course, hence this read. One weighted course out of
    // three is enough to show the column.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c2));
    ASSERT_TRUE(FixerPonderationCoursCourant(demi, TypeDomaineHebdomadaire::Toutes()));
    // The columns shown are chosen during the fill, so the new period and weighting need another
    // one.
    cadreCours->Remplir(service, true);
    EXPECT_TRUE(Affichee("ColPeriode"));
    EXPECT_TRUE(Affichee("ColPonderation"));
    EXPECT_EQ(l->ConseilColonneNommee("ColBesoins"), TraduireCle("FicAffCoursServiceRepartHintBesoinsPeriodes"));
    boite->show();
    Capturer(*boite, QStringLiteral("cadre-cours-service"));
}

TEST_F(CadreListeCoursService, ClicksTickTheSharesToSplit)
{
    cadreCours->Remplir(service, true);
    // Shown before the clicks, which aim at the centre of cell rectangles in the displayed list.
    boite->show();
    TVokStringList* l = cadreCours->FListeCours->Liste();
    // Takes a row counted from the first share and adds the heading rows to reach the list's own
    // row. The event goes to the viewport, whose coordinates the rectangle is used in.
    const auto cliquer = [&](int32_t ligne) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                          l->RectangleCellule(2, ligne + l->FixedRows()).center());
    };
    cliquer(1);
    ASSERT_EQ(cadreCours->Selection(), (std::vector<uint32_t>{cadreCours->Lignes()[1]}));
    // A second click on the same row takes its tick off.
    cliquer(1);
    EXPECT_TRUE(cadreCours->Selection().empty()) << "deux clics laissent la sélection comme elle était";
    cliquer(0);
    cliquer(2);
    // Starts with a value that is no expected share, so the comparison fails if LireSelection
    // appends to the vector instead of replacing its content.
    std::vector<uint32_t> lue{99};
    cadreCours->LireSelection(lue);
    // Rows 0 and 2 only; row 1 was ticked and then unticked.
    EXPECT_EQ(lue, (std::vector<uint32_t>{cadreCours->Lignes()[0], cadreCours->Lignes()[2]}));
    Capturer(*boite, QStringLiteral("cadre-cours-service-coches"));
}

// The fill keeps the current records of the tables it reads.
TEST_F(CadreListeCoursService, PositionsKeptAroundAFill)
{
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c2));
    cadreCours->SauverPositionsCours();
    // Moves away from the saved course, so that finding c2 at the end proves the restoring:
    // without it, the position could not come back from c9 by itself.
    ASSERT_TRUE(XiLireArticle(TableCoursCourante(), c9));
    cadreCours->Remplir(service, false);
    cadreCours->RestaurerPositionsCours();
    EXPECT_EQ(XiNumeroCourant(TableCoursCourante()), c2);
}

} // namespace test_cadre_liste_cours_service
