#include "lists/ui/ColonnesVSProfesseurs.h"

#include "controls/QxSkinBouton.h"
#include "controls/QxSkinListe.h"
#include "controls/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/translation/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

namespace colonnes_vs_professeurs_test {

using namespace vok::test;
namespace C = ColonneVSProfesseur;

// Answers the shared selection window once it shows: the row (from 0 among the choices) validated, or -1
// to cancel.
class ReponseSelection {
public:
    explicit ReponseSelection(int32_t ligne)
    {
        FVeille.setInterval(5);
        QObject::connect(&FVeille, &QTimer::timeout, [this, ligne] {
            TFicheSelection* f = FicheSelection();
            if (f == nullptr || !f->isVisible())
                return;
            FVeille.stop();
            FVue = true;
            if (ligne < 0) {
                f->Annuler();
                return;
            }
            f->ListeSelection->ViderSelection();
            f->ListeSelection->SelectionnerLigne(uint32_t(ligne + 1));
            f->ListeSelection->Liste()->setFocus();
            QTest::keyClick(f->ListeSelection->Liste(), Qt::Key_Return);
        });
        FVeille.start();
    }
    bool Vue() const { return FVue; }

private:
    QTimer FVeille;
    bool FVue = false;
};

// Two teachers selected, two grades.
class ColonnesVSTest : public TablesDeTest {
protected:
    ColonnesVSTest() : TablesDeTest(38, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        for (const char* nom : {"DUPONT", "DURAND"}) {
            ASSERT_TRUE(CreerProfesseur(nom, ""));
            profs.push_back(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        }
        for (const char* libelle : {"AAA grade 1", "AAA grade 2"}) {
            ASSERT_TRUE(CreerGrade(libelle));
            grades.push_back(XiNumeroCourant(cadre::Handle(TableGrade)));
        }
        Selectionner(profs);
    }
    void TearDown() override
    {
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    static void Selectionner(const std::vector<uint32_t>& p)
    {
        TListeCardinaux& s = InfosGenre(2).Selection;
        ReinitialiserListeCardinaux(s);
        for (uint32_t n : p)
            AjouterDansListeTrieeSansDoublon(n, s);
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), p.front()));
    }
    static TInfosProfesseur Infos(uint32_t professeur)
    {
        EXPECT_TRUE(ChercherInfosProfesseurDeProfesseur(professeur));
        return *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    }
    static void FixerGrade(uint32_t professeur, uint32_t grade)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), professeur));
        ASSERT_TRUE(ChercherInfosProfesseurCourant());
        ASSERT_TRUE(ModifierGradeInfosProfesseur(grade));
    }

    std::vector<uint32_t> profs, grades;
    MessagesEnregistres boite{ResultatMessage::Oui};
};

TEST_F(ColonnesVSTest, CellTexts)
{
    EXPECT_EQ(TexteColonneVSProfesseur(C::CodeGrade, profs[0]), "");
    EXPECT_EQ(TexteColonneVSProfesseur(C::DateGrade, profs[0]), "");
    EXPECT_EQ(TexteColonneVSProfesseur(C::EchelonGrade, profs[0]), "");
    FixerGrade(profs[0], grades[1]);
    EXPECT_EQ(TexteColonneVSProfesseur(C::CodeGrade, profs[0]), "AAA grade 2");
    struct Cas {
        uint8_t Support;
        const char* Texte;
    };
    for (const Cas& k : {Cas{0, "Principal"}, Cas{1, "Secondaire"}, Cas{2, "Gelé"}, Cas{7, "??"}}) {
        ASSERT_TRUE(ChercherInfosProfesseurDeProfesseur(profs[0]));
        auto* i = cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        i->Support = k.Support;
        ASSERT_TRUE(XiModifier(i));
        EXPECT_EQ(TexteColonneVSProfesseur(C::Support, profs[0]), k.Texte);
    }
    EXPECT_EQ(GroupeColonneVSProfesseur(34), 1);
    EXPECT_EQ(GroupeColonneVSProfesseur(37), 1);
    EXPECT_EQ(GroupeColonneVSProfesseur(39), 2);
    EXPECT_EQ(GroupeColonneVSProfesseur(40), 0);
    EXPECT_EQ(TitreGroupeColonneVSProfesseur(1), TraduireCle("WinAffVSProfesseurGrade"));
}

TEST_F(ColonnesVSTest, RowZeroClearsEverySelectedTeacherAfterTheConfirmation)
{
    FixerGrade(profs[0], grades[0]);
    FixerGrade(profs[1], grades[1]);
    Selectionner(profs);
    {
        ReponseSelection reponse(0);
        EXPECT_TRUE(ModifierCodeGradeProfesseurs());
        EXPECT_TRUE(reponse.Vue());
    }
    EXPECT_TRUE(boite.Contient(TraduireCle("WinAffVSProfesseurConfirmerModifCodeGrade")));
    EXPECT_EQ(+Infos(profs[0]).Grade, 0u);
    EXPECT_EQ(+Infos(profs[1]).Grade, 0u);
}

TEST_F(ColonnesVSTest, OneTeacherWithAValueIsAskedAndNoChangesNothing)
{
    FixerGrade(profs[0], grades[0]);
    Selectionner({profs[0]});
    boite.Repondre({ResultatMessage::Non});
    {
        ReponseSelection reponse(2); // "AAA grade 2"
        EXPECT_FALSE(ModifierCodeGradeProfesseurs());
    }
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_TRUE(boite.Contient(TraduireCle("WinAffVSProfesseurChangerCodeGrade")));
    EXPECT_EQ(+Infos(profs[0]).Grade, grades[0]);
    // A teacher without information gets his record, without a question.
    boite.Effacer();
    Selectionner({profs[1]});
    {
        ReponseSelection reponse(2);
        EXPECT_TRUE(ModifierCodeGradeProfesseurs());
    }
    EXPECT_EQ(boite.Nombre(), 0u);
    EXPECT_EQ(+Infos(profs[1]).Grade, grades[1]);
}

TEST_F(ColonnesVSTest, EchelonInPlaceAndFromTheMenu)
{
    Selectionner({profs[0]});
    struct Cas {
        std::string Texte;
        bool Accepte;
        int32_t Apres;
    };
    for (const Cas& k : {Cas{"5", true, 5}, Cas{"12", false, 5}, Cas{"abc", false, 5}, Cas{"11", true, 11},
                         Cas{"", true, 0}, Cas{"1", true, 1}}) {
        boite.Effacer();
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), profs[0]));
        EXPECT_EQ(SaisirEchelonProfesseurCourant(k.Texte), k.Accepte) << k.Texte;
        EXPECT_EQ(+Infos(profs[0]).EchelonGrade, k.Apres) << k.Texte;
        EXPECT_EQ(boite.Contient(TraduireCle("WinAffVSProfesseurEchelonHorsLimite")), !k.Accepte) << k.Texte;
    }
    // From the menu: 0 and 12 refused, a negative value clears.
    EXPECT_FALSE(AppliquerEchelonProfesseurs(0));
    EXPECT_FALSE(AppliquerEchelonProfesseurs(12));
    EXPECT_EQ(+Infos(profs[0]).EchelonGrade, 1);
    EXPECT_TRUE(AppliquerEchelonProfesseurs(-3));
    EXPECT_EQ(+Infos(profs[0]).EchelonGrade, 0);
}

TEST_F(ColonnesVSTest, NothingChangesInConsultation)
{
    FixerGrade(profs[0], grades[0]);
    EntrerModeConsultation();
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    for (uint8_t colonne = 34; colonne <= 44; ++colonne)
        EXPECT_FALSE(ModifierColonneVSProfesseurs(colonne)) << int(colonne);
    EXPECT_FALSE(SaisirEchelonProfesseurCourant("3"));
    EXPECT_FALSE(AppliquerEchelonProfesseurs(3));
    EXPECT_EQ(+Infos(profs[0]).Grade, grades[0]);
    EXPECT_EQ(+Infos(profs[0]).EchelonGrade, 0);
    EXPECT_EQ(boite.Nombre(), 0u);
}

} // namespace colonnes_vs_professeurs_test
