#include "printing/lists/ui/FicImpRessourceClasseLien.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinAffRessource.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace impression_liens_parties_test {

using namespace vok::test;

// Class 4A: the parts ALL and ESP of the partition LV2 (coloured as the palette's part colour), and GR1 of
// another partition; ALL and ESP linked, GR1 and ESP not. Class 4B with its single part SEUL.
class ImpressionLiensPartiesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        a = Classe("4A");
        b = Classe("4B");
        ASSERT_TRUE(CreerPartition("LV2", a, 0));
        const uint32_t lv2 = XiNumeroCourant(cadre::Handle(TablePartition));
        auto* p = cadre::Article<TPartition>(TablePartition);
        ASSERT_TRUE(XiLireArticle(p, lv2));
        p->CouleurParties = 0xFFFF80;
        ASSERT_TRUE(XiModifier(p));
        all = PartieDe("ALL", a, lv2);
        esp = PartieDe("ESP", a, lv2);
        gr1 = Partie("GR1", a);
        seul = Partie("SEUL", b);
        ASSERT_TRUE(LierPartiesDeClasse(all, esp, false));
        // A part of another partition comes linked to the others: not this one.
        DelierPartiesDeClasse(gr1, esp);
        ASSERT_FALSE(PartiesDeClasseLiees(gr1, esp));
        Selectionner({});
    }
    void TearDown() override
    {
        Selectionner({});
        FixtureOperationsCours::TearDown();
    }
    static uint32_t PartieDe(const std::string& nom, uint32_t classe, uint32_t partition)
    {
        EXPECT_TRUE(CreerPartieDeClasse(nom, classe, partition, false));
        return XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    }
    // The rows selected in the class list: (class, part), part 0 for the whole class.
    static void Selectionner(const std::vector<std::pair<uint32_t, uint32_t>>& lignes)
    {
        TListeCardinaux& s = InfosGenre(GenreAffichage::Classes).Selection;
        ReinitialiserListeCardinaux(s);
        for (const auto& [classe, partie] : lignes)
            AjouterDansListeTrieeSansDoublon(CodeClasse(classe, partie), s);
    }
    std::string Pdf(bool noirEtBlanc)
    {
        TFicheImpRessourceClasseLien f;
        f.show();
        f.Imprimante()->SetImprimerNoirEtBlanc(noirEtBlanc);
        DossierTemporaire dossier{"vok-liens-parties"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("liens.pdf"); }};
        EXPECT_TRUE(f.CliquerBouton(2));
        return SortieDeCommande("pdftotext -layout '" + (dossier / "liens.pdf").string() + "' -");
    }

    MessagesEnregistres messages;
    uint32_t a = 0, b = 0, all = 0, esp = 0, gr1 = 0, seul = 0;
};

// The form opens only for one selected part: not for nothing, a whole class or two rows.
TEST_F(ImpressionLiensPartiesTest, OpensOnlyForASingleSelectedPart)
{
    const std::string refus = TraduireCle("WinImpressionPourImprimerLiens");
    struct Cas {
        const char* Quoi;
        std::vector<std::pair<uint32_t, uint32_t>> Lignes;
        bool Ouvre;
    };
    const Cas cas[] = {
        {"nothing selected", {}, false},
        {"a whole class", {{0, 0}}, false},
        {"two parts", {{0, 1}, {0, 2}}, false},
        {"one part", {{0, 2}}, true},
    };
    const uint32_t parties[] = {0, all, esp};
    for (const Cas& k : cas) {
        std::vector<std::pair<uint32_t, uint32_t>> lignes;
        for (const auto& [c, p] : k.Lignes)
            lignes.push_back({a, parties[p]});
        Selectionner(lignes);
        EXPECT_EQ(TFicheImpRessourceClasseLien().Texte, k.Ouvre ? std::string() : refus) << k.Quoi;
    }
    EXPECT_TRUE(FabriqueImpressionInscrite("TFicheImpRessourceClasseLien"));
}

// A line for each other part of the class, the selected part second, the two partition colours and the link.
TEST_F(ImpressionLiensPartiesTest, ALineForEachOtherPartOfTheClass)
{
    const std::vector<TLigneLienParties> l = TFicheImpRessourceClasseLien::LignesLiens(esp);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].PremierePartie, NomPartie(all, 2));
    EXPECT_EQ(l[1].PremierePartie, NomPartie(gr1, 2));
    for (const TLigneLienParties& k : l)
        EXPECT_EQ(k.SecondePartie, NomPartie(esp, 2));
    EXPECT_TRUE(l[0].Lie);
    EXPECT_FALSE(l[1].Lie);
    EXPECT_EQ(TFicheImpRessourceClasseLien::CouleurCarre(l[0].PremiereCouleur), clFuchsia);
    EXPECT_EQ(TFicheImpRessourceClasseLien::CouleurCarre(l[0].SecondeCouleur), clFuchsia);
    EXPECT_EQ(TFicheImpRessourceClasseLien::CouleurCarre(l[1].PremiereCouleur), clLime);
}

// A class of a single part prints no line: the report says there is nothing to print.
TEST_F(ImpressionLiensPartiesTest, ASinglePartClassPrintsNothing)
{
    Selectionner({{b, seul}});
    TFicheImpRessourceClasseLien f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    EXPECT_EQ(f.ConstruireLignes(), 0u);
    f.LibererLignes();
    messages.Effacer();
    EXPECT_FALSE(f.CliquerBouton(2));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("VclQrReportAucuneDonneeAImprimer"));
}

// Printed: the parts' names under the titles; in black and white the link is written "<-->".
TEST_F(ImpressionLiensPartiesTest, PrintedInColourAndInBlackAndWhite)
{
    Selectionner({{a, esp}});
    const std::string couleur = Pdf(false);
    for (const std::string& attendu : {std::string("ALL"), std::string("ESP"), std::string("GR1"),
                                       TraduireCle("FicImpRessourceClasseLienTitrePage"), TraduireCle("FicAffLiensLien")})
        EXPECT_NE(couleur.find(attendu), std::string::npos) << attendu << "\n" << couleur;
    EXPECT_EQ(couleur.find("<-->"), std::string::npos) << couleur;
    const std::string noir = Pdf(true);
    EXPECT_NE(noir.find("<-->"), std::string::npos) << noir;
    // One link only: the line of GR1 has none.
    EXPECT_EQ(noir.find("<-->", noir.find("<-->") + 1), std::string::npos) << noir;
}

} // namespace impression_liens_parties_test
