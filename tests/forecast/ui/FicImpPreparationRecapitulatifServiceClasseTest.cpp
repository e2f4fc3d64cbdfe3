/*
 * Checks the printed summary of services by class, from the split of the page width into
 * sub-columns to the text found in the PDF. The fixture puts two classes on one level and gives
 * them services with different kinds of hours. A model built for that level is turned into print
 * lines by ConstruireImpressionRecapitulatif, and the tests compare those lines as short texts.
 * The form finds its level in the global NiveauPreparation, which must be set before the form is
 * constructed and is reset after each test.
 */
#include "forecast/ui/FicImpPreparationRecapitulatifServiceClasse.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/preparation/WinAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/preparation/WinAffPreparationServiceClasse.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include "forecast/ServicesPrevisionnelsDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_fic_imp_preparation_recapitulatif {

using namespace vok::test;
namespace G = GenreLigneRecapitulatifImp;
constexpr double H = 1.0 / 24;

TEST(ImpressionRecapitulatifServiceClasse, ThreeSubColumnsAtLeastTheFirstColumnShrinking)
{
    struct Cas {
        double Largeur, Unite, Premiere;
        uint32_t Unites;
    };
    // The first column is 400 wide and the rest is cut into whole units: 1050 leaves 650, so 6
    // units and not 6.5. At 500 only one unit would fit, so three are kept and the first column
    // shrinks to 500 - 300 = 200. At 250 the three units alone are too wide, and the first column
    // stops at 0 instead of going negative.
    for (const Cas& c : std::vector<Cas>{{1000, 100, 400, 6}, {1050, 100, 400, 6}, {700, 100, 400, 3},
                                         {500, 100, 200, 3}, {250, 100, 0, 3}}) {
        const TGeometrieRecapitulatif g = GeometrieRecapitulatif(c.Largeur, c.Unite);
        EXPECT_EQ(g.Unites, c.Unites) << c.Largeur;
        EXPECT_DOUBLE_EQ(g.PremiereColonne, c.Premiere) << c.Largeur;
    }
}

// The level of 6A and 6B: 6A has class and split hours in MATHS, 6B reduced hours only in MATHS and a
// deactivated ANGLAIS.
class FicImpPreparationRecapitulatifTest : public EcolePlacement {
protected:
    // Changing the level works on the current class, so each class is found just before. The level
    // is published in NiveauPreparation last, once its classes and services are complete.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        maths = MatiereDeTest("MATHS");
        anglais = MatiereDeTest("ANGLAIS");
        niveau = NiveauDeRang(3);
        ASSERT_NE(niveau, 0u);
        for (uint32_t c : {classe1, classe2}) {
            ASSERT_TRUE(cadre::Chercher(TableClasse, c));
            ASSERT_TRUE(ModifierNiveauClasseCourante(niveau, false));
        }
        // The three figures are whole-class, split and reduced hours, in that order. 6A therefore
        // needs two sub-columns and 6B only one.
        ServicePrevisionnelDeTest(classe1, maths, 3, 1, 0);
        ServicePrevisionnelDeTest(classe2, maths, 0, 0, 2);
        inactif = ServicePrevisionnelDeTest(classe2, anglais, 0, 0, 1);
        ASSERT_TRUE(BasculerActivationService(inactif, false));
        NiveauPreparation = niveau;
    }
    void TearDown() override
    {
        NiveauPreparation = 0;
        EcolePlacement::TearDown();
    }
    // The entries of a line as "text/width", a class's first entry with its width.
    static std::vector<std::string> Entrees(const TLigneImpRecapitulatif& l)
    {
        std::vector<std::string> e;
        // The suffix " off" marks an entry of a deactivated service, even when its text is empty:
        // such an entry of width 1 reads "/1 off".
        for (const TInfosDureeService& d : l.Colonnes)
            e.push_back(d.Texte + "/" + std::to_string(d.Largeur) + (d.Actif ? "" : " off"));
        return e;
    }
    // Formats through the program's own function, so the expected texts follow its way of writing
    // durations.
    static std::string Duree(double heures) { return TexteDureePreparation(heures * H); }
    // Looks a subject up by its label, so the tests need not know how subjects are sorted.
    // UINT32_MAX means not found; as the callers use the result directly as an index, ask only for
    // a subject that is printed.
    uint32_t LigneMatiere(const std::vector<TLigneImpRecapitulatif>& lignes, const std::string& libelle) const
    {
        for (uint32_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].Genre == G::Matiere && lignes[i].Texte == libelle)
                return i;
        return UINT32_MAX;
    }

    uint32_t maths = 0, anglais = 0, niveau = 0, inactif = 0;
    // The last two titles are given as reduced then split, while the printed sub-columns run split
    // then reduced.
    const TTextesImpRecapitulatif textes{"Matières", "Classe", "Réduit", "Dédoub."};
};

TEST_F(FicImpPreparationRecapitulatifTest, EachClassTakesASubColumnPerKindOfHoursItHas)
{
    TInfosAffichagePreparationRecapitulatifServiceClasse modele(niveau);
    ASSERT_EQ(modele.NombreClasses(), 2u);
    // Ten sub-columns and twenty lines are more than enough for one page: the title, the line of
    // kinds and the two subjects make 4 lines.
    const auto lignes = ConstruireImpressionRecapitulatif(modele, 10, 20, true, textes);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].Genre, G::Titre);
    EXPECT_EQ(lignes[0].Texte, "Matières");
    // A class's first entry carries the width of the whole class, here 2 for the two sub-columns
    // of 6A; its next entry counts 1.
    EXPECT_EQ(Entrees(lignes[0]), (std::vector<std::string>{"6A/2", "6A/1", "6B/1"}));
    EXPECT_EQ(Entrees(lignes[1]), (std::vector<std::string>{"Classe/2", "Dédoub./1", "Réduit/1"}));
    EXPECT_EQ(lignes[1].Colonnes[1].GenreDuree, 1);
    EXPECT_EQ(lignes[1].Colonnes[2].GenreDuree, 2);
    const auto& m = lignes[LigneMatiere(lignes, LibelleMatiere(maths))];
    EXPECT_EQ(Entrees(m), (std::vector<std::string>{Duree(3) + "/2", Duree(1) + "/1", Duree(2) + "/1"}));
    // 6A has no English service: its sub-columns stay empty; 6B's deactivated one prints in grey.
    const auto& a = lignes[LigneMatiere(lignes, LibelleMatiere(anglais))];
    EXPECT_EQ(Entrees(a), (std::vector<std::string>{"/2", "/1", Duree(1) + "/1 off"}));

    // Without the deactivated services, their sub-columns stay (framed) but empty.
    const auto sans = ConstruireImpressionRecapitulatif(modele, 10, 20, false, textes);
    EXPECT_EQ(Entrees(sans[LigneMatiere(sans, LibelleMatiere(anglais))]),
              (std::vector<std::string>{"/2", "/1", "/1 off"}));
}

// Two sub-columns a page part 6A from 6B, a page of 3 lines holds one subject: four pages, each block of
// subjects with each page of classes.
TEST_F(FicImpPreparationRecapitulatifTest, SubjectBlocksArePrintedWithEveryPageOfClasses)
{
    TInfosAffichagePreparationRecapitulatifServiceClasse modele(niveau);
    ASSERT_EQ(modele.NombreMatieres(), 2u);
    // 6A fills both sub-columns, so 6B goes to another page. Of the 3 lines, the title and the
    // kinds take two and leave one for a subject, which gives 2 x 2 pages of 3 lines, 12 in all.
    const auto lignes = ConstruireImpressionRecapitulatif(modele, 2, 3, true, textes);
    ASSERT_EQ(lignes.size(), 12u);
    std::vector<std::string> pages;
    for (size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(lignes[3 * p].Genre, G::Titre) << p;
        EXPECT_EQ(lignes[3 * p + 1].Genre, G::Genres) << p;
        pages.push_back(lignes[3 * p].Colonnes.at(0).Texte + " " + lignes[3 * p + 2].Texte);
    }
    const std::string premiere = lignes[2].Texte, seconde = lignes[8].Texte;
    EXPECT_NE(premiere, seconde);
    EXPECT_EQ(pages, (std::vector<std::string>{"6A " + premiere, "6B " + premiere, "6A " + seconde, "6B " + seconde}));
}

// The stored false must reach both the option and its check box on show, and the box ticked by
// hand must be written back on close. Reading with false as the default proves that true was
// stored.
TEST_F(FicImpPreparationRecapitulatifTest, OptionReadAndWrittenAndNothingToPrintWithoutSubject)
{
    TProprietes options;
    options.Ajouter("AvecServiceInactif", ValeurBooleen(false));
    {
        TFicheImpPreparationRecapitulatifServiceClasse f;
        EXPECT_TRUE(f.Texte.empty());
        f.OptionsDefinition = &options;
        f.show();
        EXPECT_FALSE(f.AvecServiceInactif());
        EXPECT_FALSE(f.CBServiceInactif()->Checked());
        f.CBServiceInactif()->SetChecked(true);
        EXPECT_TRUE(f.AvecServiceInactif());
        f.close();
    }
    EXPECT_TRUE(options.LireBooleen("AvecServiceInactif", false));
    // No class was put on this level, so it has no subject, and a form constructed now carries the
    // refusal text.
    NiveauPreparation = NiveauDeRang(4);
    EXPECT_EQ(TFicheImpPreparationRecapitulatifServiceClasse().Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FicImpPreparationRecapitulatifTest, PrintedToPdf)
{
    DossierTemporaire dossier{"vok-impression-recapitulatif"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("recapitulatif.pdf"); }};
    TFicheImpPreparationRecapitulatifServiceClasse f;
    f.show();
    ASSERT_TRUE(f.CliquerBouton(2));
    // The real page must also respect the minimum of three sub-columns, whatever its width.
    EXPECT_GE(f.Geometrie().Unites, 3u);
    const std::string texte = SortieDeCommande("pdftotext '" + (dossier / "recapitulatif.pdf").string() + "' -");
    // The label of ANGLAIS is expected even though its service is deactivated, since hiding such
    // services only empties the hours and leaves the row.
    for (const std::string& attendu :
         {NomClasse(classe1), NomClasse(classe2), LibelleMatiere(maths), LibelleMatiere(anglais), Duree(3),
          TraduireCle("FicImpPreparationRecapitulatifServiceClasseTitrePage")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

} // namespace test_fic_imp_preparation_recapitulatif
