#include "lists/ui/FicheAffEquipe.h"
#include "lists/ui/FicheVOK_DecoProfPrincipalClasse.h"

#include "lists/EquipePedagogique.h"
#include "lists/WinAffClasse.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <vector>

namespace equipe_fenetres_test {

using namespace vok::test;

// Three classes: Dupont teaches 4A (where Martin is first and Dupont second main teacher) and 4B (where
// Martin is first); 4C has no main teacher and none of Dupont's courses; Zola teaches nothing.
class EquipeFenetresTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        a = Classe("4A");
        b = Classe("4B");
        c = Classe("4C");
        dupont = Professeur("DUPONT");
        martin = Professeur("MARTIN");
        zola = Professeur("ZOLA");
        for (uint32_t k : {a, b}) {
            const uint32_t cours = Cours(S::Toutes());
            Relation(cours, GenreRessource::Professeur, dupont);
            Relation(cours, GenreRessource::Classe, k);
        }
        Principaux(a, martin, dupont);
        Principaux(b, martin, ProfesseurSansNom());
    }
    static void Principaux(uint32_t classe, uint32_t premier, uint32_t second)
    {
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
        ASSERT_TRUE(ModifierProfPrincipalClasseCourante(premier));
        ASSERT_TRUE(XiLireArticle(cadre::Handle(TableClasse), classe));
        ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(second));
    }
    static std::pair<uint32_t, uint32_t> Lus(uint32_t classe)
    {
        void* h = cadre::Handle(TableClasse);
        EXPECT_TRUE(XiLireArticle(h, classe));
        const auto* k = static_cast<const TClasse*>(h);
        return {uint32_t{k->ProfPrincipal}, uint32_t{k->ProfPrincipal2}};
    }
    int32_t LigneDe(const TTFrameDecoClassePP& f, uint32_t classe) const
    {
        for (size_t i = 0; i < f.Lignes().size(); ++i)
            if (f.Lignes()[i].Classe == classe)
                return int32_t(i);
        return -1;
    }
    MessagesEnregistres boite{ResultatMessage::Oui};
    uint32_t a = 0, b = 0, c = 0, dupont = 0, martin = 0, zola = 0;
};

TEST_F(EquipeFenetresTest, TheFrameListsTaughtClassesOnceWithTheirTicksLocksAndHints)
{
    TTFrameDecoClassePP f;
    f.InitialiserPour(dupont);
    f.ConstruireLignes();
    ASSERT_EQ(f.Lignes().size(), 2u); // 4A once although taught and main teacher there; no 4C
    const int32_t la = LigneDe(f, a), lb = LigneDe(f, b);
    ASSERT_GE(la, 0);
    ASSERT_GE(lb, 0);
    EXPECT_TRUE(f.Lignes()[size_t(la)].EstSecond);
    EXPECT_FALSE(f.Lignes()[size_t(la)].EstPremier);
    EXPECT_NE(f.Lignes()[size_t(la)].Libelle.find("4A ("), std::string::npos);
    EXPECT_TRUE(f.CelluleVerrouillee(la, 1));
    EXPECT_FALSE(f.CelluleVerrouillee(la, 2));
    EXPECT_FALSE(f.Basculer(la, 1));
    // Ticking first where Martin holds the first slot: the replacement hint.
    EXPECT_FALSE(f.CelluleVerrouillee(lb, 1));
    EXPECT_TRUE(f.Basculer(lb, 1));
    const std::string conseil = f.Conseil(lb, 1);
    EXPECT_NE(conseil.find(NomCompletProfesseur(martin, 5)), std::string::npos) << conseil;
    EXPECT_NE(conseil.find(TraduireCleFormat("FicheVOK_DecoProfPrincipalClasseRempHint", {NomCompletProfesseur(dupont, 5)})),
              std::string::npos)
        << conseil;
    // "Uniquement les classes sans PP": both classes have one.
    f.CaseSansPP->CocherSansNotification(true);
    f.ConstruireLignes();
    EXPECT_TRUE(f.Lignes().empty());
}

TEST_F(EquipeFenetresTest, ApplyingNamesReplacesAndMovesTheSecondUp)
{
    // Martin, first of 4A, unticks himself while Dupont is second: Dupont moves up.
    Principaux(b, ProfesseurSansNom(), ProfesseurSansNom());
    {
        const uint32_t cours = Cours(S::Toutes());
        Relation(cours, GenreRessource::Professeur, martin);
        Relation(cours, GenreRessource::Classe, a);
    }
    TTFrameDecoClassePP m;
    m.InitialiserPour(martin);
    m.ConstruireLignes();
    const int32_t la = LigneDe(m, a);
    ASSERT_GE(la, 0);
    EXPECT_TRUE(m.Lignes()[size_t(la)].EstPremier);
    ASSERT_TRUE(m.Basculer(la, 1));
    EXPECT_TRUE(m.Appliquer());
    EXPECT_EQ(Lus(a), std::make_pair(dupont, ProfesseurSansNom()));
    EXPECT_FALSE(m.Appliquer()); // nothing left to apply

    // Dupont ticked first of 4B, which has none.
    TTFrameDecoClassePP d;
    d.InitialiserPour(dupont);
    d.ConstruireLignes();
    const int32_t lb = LigneDe(d, b);
    ASSERT_GE(lb, 0);
    EXPECT_TRUE(d.CelluleVerrouillee(lb, 2)); // no second before a first
    ASSERT_TRUE(d.Basculer(lb, 1));
    EXPECT_NE(d.Conseil(lb, 1).find(NomCompletProfesseur(dupont, 5)), std::string::npos);
    EXPECT_TRUE(d.Appliquer());
    EXPECT_EQ(Lus(b).first, dupont);
    EXPECT_EQ(boite.Nombre(), 0u);
}

TEST_F(EquipeFenetresTest, TheTeamDisplayShowsTheMessageThenTheMainTeachersGreyWithoutHours)
{
    EquipeAffichee() = false;
    TFicheAffEquipe fiche;
    fiche.resize(420, 400);
    InfosGenre(3).Selection.Nombre = 0;
    fiche.Entrer();
    EXPECT_TRUE(EquipeAffichee());
    EXPECT_FALSE(fiche.PanelMessageEquipe()->isHidden());
    EXPECT_TRUE(fiche.PanelFenetreEquipe()->isHidden());
    EXPECT_EQ(fiche.LabelMessage()->text().toStdString(), TraduireCle("FicAffEquipePedagogiqueMessageEquipe"));

    // 4B selected: Martin alone, without hours there, greyed; the block two lines high.
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
    AjouterDansListeTrieeSansDoublon(b, InfosGenre(3).Selection);
    fiche.Actualiser(0);
    EXPECT_TRUE(fiche.PanelMessageEquipe()->isHidden());
    EXPECT_FALSE(fiche.PanelFenetreEquipe()->isHidden());
    EXPECT_EQ(fiche.LabelTitreProfesseurPrincipal()->text().toStdString(),
              TraduireCle("FicAffEquipePedagogiqueCaptionLabelTitre"));
    EXPECT_TRUE(fiche.LabelProfesseurPrincipal2()->isHidden());
    EXPECT_EQ(fiche.PanelProfPrincipal()->height(), 2 * 18);
    EXPECT_NE(fiche.LabelProfesseurPrincipal()->styleSheet().indexOf("808080"), -1);
    ASSERT_NE(fiche.Equipe(), nullptr);
    EXPECT_TRUE(fiche.Equipe()->ContientProfesseur(dupont));

    // Un-naming Martin (no hours) offers to take him out of the coming councils of 4B.
    const auto* e = fiche.Equipe();
    int32_t ligne = -1;
    for (uint32_t i = 0; i < e->NombreLignes(); ++i)
        if (e->LigneA(i).Professeur == martin)
            ligne = int32_t(i);
    ASSERT_GE(ligne, 0);
    // The councils are not built yet: this stands for them, Martin sitting in one course of a coming council.
    const uint32_t conseil = Relation(Cours(S::Toutes()), GenreRessource::Professeur, martin);
    Installer(CrochetsDeLaListeClasses().ParticipationsConseilsAVenir,
              [conseil](uint32_t, uint32_t) { return std::vector<uint32_t>{conseil}; });
    fiche.BasculerProfPrincipalEquipe(ligne);
    EXPECT_EQ(Lus(b).first, ProfesseurSansNom());
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(boite.Recus[0].Texte, TraduireCleFormat("WinAffEquipePedagogiqueConfirmSupprProfDansConseil",
                                                      {NomCompletProfesseur(martin, 2), NomClasse(b)}));
    EXPECT_FALSE(XiLireArticle(cadre::Handle(TableRelationCoursRessource), conseil));
    fiche.Sortir();
    EXPECT_FALSE(EquipeAffichee());
    LibererSelectionsParGenre();
}

// A name too wide for the block takes its short form; a part's team is shown, its tick changes nothing.
TEST_F(EquipeFenetresTest, TheTeamDisplayShortensALongNameAndLeavesThePartsTickInert)
{
    EXPECT_TRUE(CreerProfesseur("DE LA TOUR D'AUVERGNE-LAURAGAIS", "Marie-Christine-Éléonore"));
    const uint32_t long_ = XiNumeroCourant(cadre::Handle(TableProfesseur));
    const uint32_t partie = Partie("4A1", a);
    const uint32_t cours = Cours(S::Toutes());
    Relation(cours, GenreRessource::Professeur, long_);
    Relation(cours, GenreRessource::Partie, partie);
    Principaux(a, long_, dupont);
    Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
    AjouterDansListeTrieeSansDoublon(a, InfosGenre(3).Selection);
    TFicheAffEquipe fiche;
    fiche.resize(300, 400);
    fiche.Entrer();
    EXPECT_EQ(fiche.LabelProfesseurPrincipal()->text().toStdString(), NomCompletProfesseur(long_, 3));
    // Dupont's name fits: its full form.
    EXPECT_EQ(fiche.LabelProfesseurPrincipal2()->text().toStdString(), NomCompletProfesseur(dupont, 2));
    EXPECT_EQ(fiche.LabelTitreProfesseurPrincipal()->text().toStdString(),
              TraduireCle("FicAffEquipePedagogiqueCaptionLabelTitrePluriel"));
    EXPECT_EQ(fiche.PanelProfPrincipal()->height(), 3 * 18);

    LibererSelectionsParGenre();
    AjouterDansListeTrieeSansDoublon(CodeClasse(a, partie), InfosGenre(3).Selection);
    fiche.Actualiser(0);
    ASSERT_NE(fiche.Equipe(), nullptr);
    EXPECT_EQ(fiche.Equipe()->Genre(), GenreRessource::Partie);
    // The part's own teacher and Dupont, who teaches its whole class; a click on either tick is inert.
    ASSERT_EQ(fiche.Equipe()->NombreLignes(), 2u);
    EXPECT_TRUE(fiche.Equipe()->ContientProfesseur(long_));
    fiche.BasculerProfPrincipalEquipe(0);
    fiche.BasculerProfPrincipalEquipe(1);
    EXPECT_EQ(Lus(a), (std::pair<uint32_t, uint32_t>{long_, dupont}));
    EXPECT_EQ(boite.Nombre(), 0u);
    fiche.Sortir();
    LibererSelectionsParGenre();
}

} // namespace equipe_fenetres_test
