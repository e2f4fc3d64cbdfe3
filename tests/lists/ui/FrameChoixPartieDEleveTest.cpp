/*
 * Drives the modal grid that asks which part of a class a student joins when a group is filled,
 * then reads the resulting relations back from the tables. The fixture builds a class, two
 * generated parts and a group composed of both, and hands that group to RemplirGroupesSelectionnes
 * through the selection hook. Both tests run that call under RepondreAuxModales, whose callback
 * acts on the dialog while it is open; the checks after the call see what OK or Cancel left
 * behind.
 */
#include "lists/ui/FrameChoixPartieDEleve.h"

#include "lists/RemplissageGroupes.h"
#include "lists/WinAffGroupe.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "support/TablesDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <string>
#include <vector>

namespace frame_choix_partie_eleve_test {

using vok::test::Capturer;
using vok::test::RepondreAuxModales;

// Class 3A of three students; the group "Mixte" of its first half (generated) and its girls (generated):
// ALBERT, a girl of the first half, may go into either; BRUNO goes into the first half.
class FrameChoixPartieDEleveTest : public vok::test::TablesDeTest {
protected:
    FrameChoixPartieDEleveTest() : TablesDeTest(36, {}) {}
    void SetUp() override
    {
        // The order matters: the base prepares the tables, the students need the number of the
        // class, and the group needs both parts.
        TablesDeTest::SetUp();
        EXPECT_TRUE(CreerClasse("3A"));
        classe = XiNumeroCourant(cadre::Handle(TableClasse));
        albert = Eleve("ALBERT", 1);
        bruno = Eleve("BRUNO", 0);
        Eleve("CHARLES", 0);
        m1 = Partie("Moitiés", "M1", RecettePartie::Moitie, 1);
        filles = Partie("Sexe", "Filles", RecettePartie::Sexe, 1);
        EXPECT_TRUE(groupes::CreerGroupe("Mixte"));
        groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        for (uint32_t p : {m1, filles})
            EXPECT_TRUE(CreerRelationGroupeComposante(groupe, p, 3));
        // The group list is not open: the test gives its selection.
        Installer(CrochetsDeLaListeGroupes().Selection, [this](uint8_t, TListeCardinaux& s) {
            // The selection holds group codes rather than record numbers, hence the conversion.
            AjouterDansListeTrieeSansDoublon(CodeGroupe(groupe, 0), s);
        });
    }
    // Fills the current student record in place, adds it, then links it to `classe`, which must
    // already be set. The relation kind is 2 for a class; Dans looks for kind 3, a part.
    uint32_t Eleve(const std::string& nom, uint8_t sexe) const
    {
        InitialiserArticleEleve();
        cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
        cadre::Article<TEleve>(TableEleve)->Sexe = sexe;
        EXPECT_TRUE(AjouterEleveCourant());
        const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve));
        EXPECT_TRUE(CreerRelationRessourceEleve(classe, e, 2));
        return e;
    }
    // Each call works on the record the previous one made current: the new partition gives its
    // number to the part, and the generation mode is then set on that part. Nothing that changes
    // the current record may come in between.
    uint32_t Partie(const std::string& partition, const std::string& nom, uint8_t mode, uint32_t valeur) const
    {
        EXPECT_TRUE(CreerPartition(partition, classe, 0));
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, XiNumeroCourant(cadre::Handle(TablePartition)), false));
        EXPECT_TRUE(ModifierGenerationAutomatiquePartieDeClasseCourante(mode, valeur));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    static bool Dans(uint32_t partie, uint32_t eleve) { return ChercherRelationRessourceEleve(3, partie, eleve); }

    uint32_t classe = 0, albert = 0, bruno = 0, m1 = 0, filles = 0, groupe = 0;
};

TEST_F(FrameChoixPartieDEleveTest, TheGridChoosesAPartInsideTheTrialAndOkFillsTheGroup)
{
    // These start at values the checks reject, so a callback that never runs, or leaves early on a
    // failed ASSERT, still fails the test.
    bool essai = false, retire = true;
    int32_t colonnes = 0, lignes = 0;
    QString titre;
    const int ouvertes = RepondreAuxModales(RemplirGroupesSelectionnes, [&](QWidget& modale) {
        auto* boite = qobject_cast<TQxBoiteDeDialogueGenerale*>(&modale);
        ASSERT_NE(boite, nullptr);
        auto* cadre = dynamic_cast<TFrameChoixPartieEleve*>(boite->Cadre());
        ASSERT_NE(cadre, nullptr);
        titre = boite->Caption();
        colonnes = cadre->FListeChoix->NombreColonnes();
        // Only ALBERT fits both parts, so the grid has one row; BRUNO is not asked about.
        lignes = int32_t(cadre->Eleves().size());
        EXPECT_FALSE(cadre->CliquerCellule(1, 1)) << "no second row";
        EXPECT_TRUE(cadre->CliquerCellule(0, 1));
        EXPECT_TRUE(cadre->CliquerCellule(0, 1)) << "withdrawn";
        // Read while the dialog is still open: the choices are written to the tables at once, and
        // the second click on the same cell has taken ALBERT out of M1 again.
        retire = Dans(m1, albert);
        EXPECT_TRUE(cadre->CliquerCellule(0, 2));
        essai = Dans(filles, albert);
        Capturer(modale, QStringLiteral("choix-parties-eleve"));
        QTest::mouseClick(boite->Bouton(QxBOK), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_TRUE(titre.endsWith(QStringLiteral("Mixte"))) << titre.toStdString();
    EXPECT_EQ(colonnes, 3);
    EXPECT_EQ(lignes, 1);
    EXPECT_FALSE(retire);
    EXPECT_TRUE(essai);
    EXPECT_TRUE(Dans(filles, albert));
    EXPECT_FALSE(Dans(m1, albert));
    // BRUNO never had a row in the grid; OK places him along with the student who was chosen for.
    EXPECT_TRUE(Dans(m1, bruno));
}

TEST_F(FrameChoixPartieDEleveTest, CancelFillsNothingOfTheGroup)
{
    const int ouvertes = RepondreAuxModales(RemplirGroupesSelectionnes, [&](QWidget& modale) {
        auto* boite = qobject_cast<TQxBoiteDeDialogueGenerale*>(&modale);
        ASSERT_NE(boite, nullptr);
        auto* cadre = dynamic_cast<TFrameChoixPartieEleve*>(boite->Cadre());
        ASSERT_NE(cadre, nullptr);
        // A choice is made first, so that Cancel has a relation to undo.
        EXPECT_TRUE(cadre->CliquerCellule(0, 2));
        QTest::mouseClick(boite->Bouton(QxBCancel), Qt::LeftButton);
    });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_FALSE(Dans(filles, albert));
    // Cancel also holds back the placement that needed no question.
    EXPECT_FALSE(Dans(m1, bruno));
}

} // namespace frame_choix_partie_eleve_test
