#include "lists/ui/FicheAffParties.h"

#include "lists/ElevesEtLiens.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffPartieDeClasse.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheListeRepartitionClasses.h"

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "controls/VclListe.h"
#include "controls/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/translation/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

#include <memory>
#include <string>

namespace fiche_aff_parties_test {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;

// Class 3A: partition "Groupes" (G1 with a head count of 12, G2, G3 without) and the reserved halves
// partition; class 3B without partition; class 3C.
class FicheAffPartiesTest : public TablesDeTest {
protected:
    FicheAffPartiesTest() : TablesDeTest(33, {}) {}
    void SetUp() override
    {
        TablesDeTest::SetUp();
        // Stands for the shell's main window: the class tab's display is the current one.
        Installer(CrochetsDesAffichages().GenreAffichageCourant, [] { return uint8_t{3}; });
        a = Classe("3A");
        b = Classe("3B");
        c = Classe("3C");
        groupes = Partition(a, "Groupes", 0);
        g1 = Partie(a, groupes, "G1", 12);
        g2 = Partie(a, groupes, "G2", 0);
        g3 = Partie(a, groupes, "G3", 0);
        demi = Partition(a, NomReserveDePartition(GenreGeneration::PourDedoublement), GenreGeneration::PourDedoublement);
        d1 = Partie(a, demi, "D1", 0);
    }
    void TearDown() override
    {
        fiche.reset();
        FermerFicheParties();
        LibererSelectionsParGenre();
        TablesDeTest::TearDown();
    }
    void Ouvrir()
    {
        fiche = std::make_unique<TFicheAffParties>();
        fiche->resize(567, 536);
        fiche->show();
        fiche->Entrer();
    }
    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    static uint32_t Partition(uint32_t classe, const std::string& nom, uint8_t genre)
    {
        EXPECT_TRUE(CreerPartition(nom, classe, genre));
        return XiNumeroCourant(cadre::Handle(TablePartition));
    }
    static uint32_t Partie(uint32_t classe, uint32_t partition, const std::string& nom, int32_t effectif)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        if (effectif != 0)
            EXPECT_TRUE(ModifierEffectifPartieDeClasseCourante(effectif));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    void Selectionner(std::initializer_list<uint32_t> codes)
    {
        TListeCardinaux& selection = InfosGenre(3).Selection;
        ReinitialiserListeCardinaux(selection);
        for (uint32_t code : codes)
            AjouterDansListeTrieeSansDoublon(code, selection);
        RessourceCourante() = {codes.size() != 0 ? *codes.begin() & 0xFFFF : 0, 2};
        fiche->Actualiser(0);
    }
    int32_t LignePartition(uint32_t partition) const
    {
        const auto& v = fiche->PartitionsAffichees();
        const auto it = std::find(v.begin(), v.end(), partition);
        return it == v.end() ? 0 : int32_t(it - v.begin()) + 1;
    }
    static uint32_t PartitionDeNom(uint32_t classe, const std::string& nom)
    {
        return ChercherPartitionDeNom(classe, nom) ? XiNumeroCourant(cadre::Handle(TablePartition)) : 0;
    }

    uint32_t a = 0, b = 0, c = 0, groupes = 0, demi = 0, g1 = 0, g2 = 0, g3 = 0, d1 = 0;
    std::unique_ptr<TFicheAffParties> fiche;
};

TEST_F(FicheAffPartiesTest, TheFirstSelectedElementChoosesBetweenTheListsAndTheMessage)
{
    Ouvrir();
    EXPECT_TRUE(FicheAffPartiesActive());
    // A class without partition: its empty list with the creation row, no parts panel.
    Selectionner({CodeClasse(b, 0)});
    EXPECT_FALSE(fiche->PanelFenetrePartitions()->isHidden());
    EXPECT_TRUE(fiche->PanelMessageParties()->isHidden());
    EXPECT_TRUE(fiche->PartitionsAffichees().empty());
    EXPECT_NE(fiche->ListePartitions()->Liste()->VokOptions() & AvecCreation, 0);
    EXPECT_EQ(fiche->ListePartitions()->Liste()->FixedRows(), 2);
    EXPECT_TRUE(fiche->PanelFenetreParties()->isHidden());

    // A part, or nothing: the message.
    for (auto codes : {std::initializer_list<uint32_t>{CodeClasse(a, g1)}, std::initializer_list<uint32_t>{}}) {
        Selectionner(codes);
        EXPECT_FALSE(fiche->PanelMessageParties()->isHidden());
        EXPECT_TRUE(fiche->PanelFenetrePartitions()->isHidden());
        EXPECT_EQ(fiche->LabelMessage()->text().toStdString(), TraduireCle("FicAffPartiesMessageParties"));
    }
    Selectionner({CodeClasse(a, 0)});
    EXPECT_TRUE(fiche->PanelMessageParties()->isHidden());
    EXPECT_EQ(fiche->PartitionsAffichees().size(), 2u);
    fiche->Sortir();
    EXPECT_FALSE(FicheAffPartiesActive());
}

TEST_F(FicheAffPartiesTest, AReservedPartitionShowsItsPartsWithoutCreationRow)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(demi));
    EXPECT_EQ(fiche->PartitionCourante(), demi);
    EXPECT_FALSE(fiche->PanelFenetreParties()->isHidden());
    EXPECT_EQ(fiche->PartiesAffichees(), std::vector<uint32_t>{d1});
    EXPECT_EQ(fiche->ListeParties()->Liste()->FixedRows(), 1);
    EXPECT_EQ(fiche->ListeParties()->Liste()->VokOptions() & AvecCreation, 0);
    EXPECT_FALSE(fiche->ValiderNomPartie(true, "D2")) << "no part is added to it here";
    EXPECT_EQ(NombrePartiesDePartition(demi), 1u);

    fiche->ChoisirPartition(LignePartition(groupes));
    EXPECT_EQ(fiche->ListeParties()->Liste()->FixedRows(), 2);
    EXPECT_NE(fiche->ListeParties()->Liste()->VokOptions() & AvecCreation, 0);
    EXPECT_EQ(fiche->PartiesAffichees().size(), 3u);
}

TEST_F(FicheAffPartiesTest, PartitionNamesRefusedAndAcceptedAsTheRulesSay)
{
    MessagesEnregistres messages;
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    const std::string reserve = NomReserveDePartition(GenreGeneration::UnTiersDeuxTiers);
    std::string minuscules = reserve, majuscules = reserve;
    for (char& ch : minuscules)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : majuscules)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    const size_t avant = NombreDePartitions();
    for (const std::string& nom : {reserve, minuscules, majuscules}) {
        messages.Effacer();
        fiche->ValiderNomPartition(true, nom);
        ASSERT_EQ(messages.Nombre(), 1u) << nom;
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffPartiesNomReserve"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinConstCreationImpossible"));
    }
    // Renaming to a reserved name.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TablePartition), groupes));
    messages.Effacer();
    fiche->ValiderNomPartition(false, minuscules);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinConstModificationImpossible"));
    EXPECT_EQ(NomPartition(groupes), "Groupes");

    // Blanks alone change nothing; a name used beeps and tells.
    messages.Effacer();
    fiche->ValiderNomPartition(true, "   ");
    fiche->ValiderNomPartition(true, "Groupes");
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffPartiesNomDejaDansListe"));
    EXPECT_EQ(NombreDePartitions(), avant);

    // A new one is chosen at once, with its empty parts list.
    fiche->ValiderNomPartition(true, "Langues  ");
    const uint32_t langues = PartitionDeNom(a, "Langues");
    ASSERT_NE(langues, 0u);
    EXPECT_EQ(fiche->PartitionCourante(), langues);
    EXPECT_EQ(fiche->ListePartitions()->LigneSelectionnee(1), uint32_t(LignePartition(langues)));
    EXPECT_FALSE(fiche->PanelFenetreParties()->isHidden());
    EXPECT_TRUE(fiche->PartiesAffichees().empty());

    // The class selected is gone: a part is the first element now.
    TListeCardinaux& selection = InfosGenre(3).Selection;
    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(CodeClasse(a, g1), selection);
    messages.Effacer();
    fiche->ValiderNomPartition(true, "Options");
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicAffParties/ClasseNExistePlus"));
    EXPECT_EQ(PartitionDeNom(a, "Options"), 0u);
}

TEST_F(FicheAffPartiesTest, AHeadCountGoesOnToTheNextPartWithoutOne)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    ASSERT_EQ(fiche->PartiesAffichees(), (std::vector<uint32_t>{g1, g2, g3}));
    const struct {
        int32_t Ligne;
        int32_t Effectif;
        bool Continue;
        int32_t Suivante;
    } cas[] = {
        {1, 14, false, 0}, // G1 had one: the entry ends
        {2, 10, true, 3},  // G2 had none: on to G3
        {3, 11, false, 0}, // G3, none below: searched to the end, the entry ends
    };
    for (const auto& k : cas) {
        int32_t suivante = -1;
        EXPECT_EQ(fiche->ValiderEffectif(k.Ligne, k.Effectif, suivante), k.Continue) << k.Ligne;
        EXPECT_EQ(suivante, k.Suivante) << k.Ligne;
        EXPECT_EQ(TexteEffectifPartie(fiche->PartiesAffichees()[size_t(k.Ligne - 1)]), std::to_string(k.Effectif));
    }
}

TEST_F(FicheAffPartiesTest, StudentManagementGivesTheThirdColumn)
{
    for (bool gestion : {false, true}) {
        GardeValeur garde(InfosBase().GestionEleves, gestion);
        Ouvrir();
        TQxSkinListe* l = fiche->ListeParties();
        EXPECT_EQ(l->NombreColonnes(), gestion ? 3 : 2);
        EXPECT_EQ(l->IndiceColonne("3") > 0, gestion);
        fiche.reset();
    }
}

TEST_F(FicheAffPartiesTest, APartitionWithAPartInACourseIsNotDeleted)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    TCours k{};
    InitialiserCours(k);
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereSansNom(), k.Ponderation));
    ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), g2, 3, S::Toutes()));
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    fiche->SupprimerPartitionSelectionnee();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinAffProfesseurSuppressionImpossible"));
    EXPECT_NE(messages.Recus[0].Texte.find(TraduireCle("WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible")),
              std::string::npos);
    EXPECT_NE(messages.Recus[0].Texte.find("Groupes"), std::string::npos);
    EXPECT_TRUE(PartitionExiste(groupes));

    // Without its course: asked, then deleted with its parts; No keeps everything.
    const uint32_t autre = Partition(b, "Moitiés", 0);
    const uint32_t m1 = Partie(b, autre, "M1", 0);
    Selectionner({CodeClasse(b, 0)});
    fiche->ChoisirPartition(LignePartition(autre));
    messages.Effacer();
    messages.Repondre({ResultatMessage::Non});
    fiche->SupprimerPartitionSelectionnee();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinAffPartitionConfirmationSuppressionUnePartition_S", {"Moitiés"}));
    EXPECT_TRUE(PartitionExiste(autre));
    fiche->SupprimerPartitionSelectionnee();
    EXPECT_FALSE(PartitionExiste(autre));
    EXPECT_FALSE(PartieDeClasseExiste(m1));
    EXPECT_TRUE(fiche->PartitionsAffichees().empty());
    EXPECT_TRUE(fiche->PanelFenetreParties()->isHidden());
}

TEST_F(FicheAffPartiesTest, ChosenPartsAreDesignatedWhileTheWindowIsThere)
{
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    fiche->ChoisirParties({3, 2});
    EXPECT_EQ(fiche->PartiesSelectionnees(), (std::vector<uint32_t>{g2, g3}));
    EXPECT_EQ(PartieDesigneeActive(), g2) << "the first chosen row";
    fiche->ChoisirParties({});
    EXPECT_EQ(PartieDesigneeActive(), 0u);
    fiche->ChoisirParties({1});
    fiche->Sortir();
    EXPECT_EQ(PartieDesigneeActive(), 0u) << "the window left";
}

TEST_F(FicheAffPartiesTest, AClassDroppedOnThePartsBecomesOneOfThem)
{
    MessagesEnregistres messages(ResultatMessage::Oui);
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    TListeCardinaux& selection = InfosGenre(3).Selection;
    ReinitialiserListeCardinaux(selection);
    AjouterDansListeTrieeSansDoublon(CodeClasse(c, 0), selection);
    const QPoint dehors = fiche->mapToGlobal(QPoint(-50, -50));
    CrochetsDeLaRepartitionClasses().DeposerClasseEnPartie(dehors);
    EXPECT_EQ(messages.Nombre(), 0u) << "dropped outside the parts list";
    const QPoint dedans = fiche->ListeParties()->mapToGlobal(fiche->ListeParties()->rect().center());
    CrochetsDeLaRepartitionClasses().DeposerClasseEnPartie(dedans);
    EXPECT_FALSE(cadre::Existe(TableClasse, c));
    EXPECT_EQ(fiche->PartiesAffichees().size(), 4u);
    EXPECT_TRUE(ChercherPartieDeClasseParNom(groupes, "3C"));
}

// Stands for the class list of the class display (not built yet): a list control and nothing else.
class ListeClassesFactice : public TAffichageListeParDefaut {
public:
    explicit ListeClassesFactice(TQxSkinListe* liste) : FListe(liste) {}
    TQxSkinListe* Liste() override { return FListe; }

private:
    TQxSkinListe* FListe;
};

TEST_F(FicheAffPartiesTest, APartDraggedOntoTheClassListBecomesAClassAfterTheQuestion)
{
    MessagesEnregistres messages(ResultatMessage::Non);
    QWidget hote;
    hote.resize(200, 200);
    auto* classes = new TQxSkinListe(&hote);
    classes->setGeometry(0, 0, 200, 200);
    hote.show();
    InfosGenre(3).Affichage = std::make_shared<ListeClassesFactice>(classes);
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    fiche->ChoisirPartition(LignePartition(groupes));
    const QPoint dedans = classes->mapToGlobal(QPoint(100, 100));

    fiche->DeposerPartie(2, classes->mapToGlobal(QPoint(-300, -300)));
    EXPECT_EQ(messages.Nombre(), 0u) << "dropped outside the class list";
    fiche->DeposerPartie(2, dedans);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinRessoPartieEnDivision", {"G2"}));
    EXPECT_TRUE(PartieDeClasseExiste(g2)) << "answered No";

    messages.Repondre({ResultatMessage::Oui});
    fiche->DeposerPartie(2, dedans);
    EXPECT_FALSE(PartieDeClasseExiste(g2));
    EXPECT_TRUE(ChercherClasseDeNom("G2"));
    EXPECT_EQ(fiche->PartiesAffichees(), (std::vector<uint32_t>{g1, g3})) << "the window filled again";

    // A class of the part's name exists already.
    ASSERT_TRUE(CreerClasse("G3"));
    messages.Effacer();
    fiche->DeposerPartie(2, dedans);
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCleFormat("WinRessoDejaDansListeDiv", {"G3"}));
    EXPECT_TRUE(PartieDeClasseExiste(g3));
}

TEST_F(FicheAffPartiesTest, ConsultationRefusesEveryRequest)
{
    EntrerModeConsultation();
    struct Sortie {
        ~Sortie() { QuitterModeConsultation(); }
    } sortie;
    MessagesEnregistres messages;
    Ouvrir();
    Selectionner({CodeClasse(a, 0)});
    EXPECT_EQ(fiche->ListePartitions()->Liste()->VokOptions() & (AvecCreation | AvecSuppression), 0);
    EXPECT_EQ(fiche->ListePartitions()->Liste()->FixedRows(), 1);
    EXPECT_FALSE(fiche->ListePartitions()->SurRequeteCreation(nullptr, {0, 1}));
    EXPECT_FALSE(fiche->ListeParties()->SurRequeteDeplacement(nullptr, {0, 1}));
    fiche->ValiderNomPartition(true, "Nouvelle");
    EXPECT_EQ(PartitionDeNom(a, "Nouvelle"), 0u);
    fiche->ChoisirPartition(LignePartition(groupes));
    int32_t suivante = 0;
    EXPECT_FALSE(fiche->ValiderEffectif(2, 9, suivante));
    EXPECT_EQ(TexteEffectifPartie(g2), TexteEffectifPartie(g3)) << "still none";
    fiche->SupprimerPartitionSelectionnee();
    EXPECT_TRUE(PartitionExiste(groupes));
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST_F(FicheAffPartiesTest, TheDialogsShowTheClassesTheyAreGiven)
{
    TFicheAffParties* f = OuvrirFicheParties(1, b);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(FicheAffPartiesActive());
    EXPECT_EQ(OuvrirFicheParties(1, b), nullptr) << "one at a time";
    EXPECT_TRUE(CrochetsDeLaFicheSelection().FichePartiesEnCreation());
    EXPECT_EQ(f->ClasseAffichee(), b);
    EXPECT_FALSE(f->PanelFenetrePartitions()->isHidden());
    f->ValiderNomPartition(true, "Ateliers");
    EXPECT_NE(PartitionDeNom(b, "Ateliers"), 0u);
    FermerFicheParties();
    EXPECT_FALSE(FicheAffPartiesActive());
    EXPECT_FALSE(CrochetsDeLaFicheSelection().FichePartiesEnCreation());

    f = OuvrirFicheParties(2, 0, {a, c});
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->ComboClasse()->isHidden());
    EXPECT_EQ(f->PartitionsAffichees().size(), 2u);
    f->ComboClasse()->setCurrentIndex(1);
    EXPECT_EQ(f->ClasseAffichee(), c);
    EXPECT_TRUE(f->PartitionsAffichees().empty());
    EXPECT_EQ(f->ListePartitions()->Liste()->VokOptions() & AvecSuppression, 0) << "nothing deleted from the dialog";
    FermerFicheParties();
}

} // namespace fiche_aff_parties_test
