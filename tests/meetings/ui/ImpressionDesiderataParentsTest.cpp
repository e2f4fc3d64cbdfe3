#include "meetings/BaseRencontres.h"

#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinGroupBox.h"
#include "controls/QxSkinMemo.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/translation/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ui/FicheImpDesiderataParentsEleves.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/ResponsablesEleves.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/AffichageDeTest.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace test_impression_desiderata_parents {

// DURAND (father and mother LEROY, met apart) and PETIT (his mother) with their meetings of MARTIN and BERNARD,
// the parents' wishes display shown.
class ImpressionDesiderataParentsTest : public vok::test::BaseRencontres {
protected:
    ImpressionDesiderataParentsTest() : BaseRencontres(29) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        std::tie(session, martin, durand, petit, pere, mere) = SoireeDeMartin();
        bernard = Professeur("BERNARD");
        leroy = Responsable("LEROY");
        Gardiens(durand, pere, leroy, true);
        Convoques();
        Gardiens(petit, mere, 0);
        Rencontre(session, durand, martin, {pere}, 1020, 10);
        Rencontre(session, durand, bernard, {leroy});
        Rencontre(session, petit, martin, {mere}, 1040, 10);
    }
    void TearDown() override
    {
        LibererContenuListeRencontres();
        LibererSelectionsParGenre();
        InitialiserAffichagesRencontres();
        BaseRencontres::TearDown();
    }
    static TProprietes* Ensemble(TProprietes& racine, const char* nom)
    {
        TypeValeurPropriete v;
        return racine.Chercher(nom, v) && v.Genre == tvProprietes ? ProprietesDeValeur(v) : nullptr;
    }
    // Both guardians of the current link invited to the meetings.
    static void Convoques()
    {
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(true));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(true));
    }
    // A line of the text holding each of these words, in this order.
    static bool LigneDeMots(const std::string& texte, const std::vector<std::string>& mots)
    {
        std::istringstream lignes(texte);
        for (std::string ligne; std::getline(lignes, ligne);) {
            std::istringstream mot(ligne);
            std::vector<std::string> lus{std::istream_iterator<std::string>(mot), std::istream_iterator<std::string>()};
            size_t i = 0;
            for (const std::string& l : lus)
                if (i < mots.size() && l == mots[i])
                    ++i;
            if (i == mots.size())
                return true;
        }
        return false;
    }
    uint32_t session = 0, martin = 0, bernard = 0, durand = 0, petit = 0, pere = 0, mere = 0, leroy = 0;
};

TEST_F(ImpressionDesiderataParentsTest, EachPrintKeepsItsOwnOptionsAndItsControlsEnableOneAnother)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    TProprietes options;
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    // A day after the school year: the return date stops at its last day.
    f.Aujourdhui = [] { return DerniereDate() + 30; };
    f.show();
    ASSERT_TRUE(f.EstListe());
    EXPECT_FALSE(f.Imprimante()->RadioTout->isEnabled());
    EXPECT_FALSE(f.Imprimante()->RessourceTout());
    EXPECT_FALSE(f.GroupBoxOption()->isHidden());
    EXPECT_TRUE(f.GroupBoxEnteteFiche()->isHidden());
    f.CheckBoxUneListeParEleve()->SetChecked(true);
    f.CheckBoxPrenomProf()->SetChecked(false);
    EXPECT_FALSE(f.CheckBoxInitialePrenomProf()->isEnabled());

    // To the sheet: the list's set saved, the sheet's defaults loaded.
    f.RadioButtonFicheRenseignement()->SetChecked(true);
    ASSERT_FALSE(f.EstListe());
    TProprietes* liste = Ensemble(options, "BrancheDesiderata");
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->LireBooleen("UneListeParEleve", false));
    EXPECT_FALSE(liste->LireBooleen("PrenomProf", true));
    EXPECT_TRUE(liste->Existe("OptionsTQxSkinImprimante"));
    EXPECT_TRUE(f.GroupBoxOption()->isHidden());
    EXPECT_FALSE(f.GroupBoxEnteteFiche()->isHidden());
    EXPECT_TRUE(f.OptionsDesiderata().PrenomProf) << "the first names read from the sheet's set";
    EXPECT_TRUE(f.CheckBoxInitialePrenomProf()->isEnabled());
    EXPECT_EQ(f.OptionsDesiderata().DateRetour, DerniereDate());

    EXPECT_TRUE(f.CheckBoxEnveloppeAFenetre()->isEnabled());
    EXPECT_TRUE(f.EnveloppeFenetre());
    f.CheckBoxAdresseDesParents()->SetChecked(false);
    EXPECT_FALSE(f.CheckBoxEnveloppeAFenetre()->isEnabled());
    f.CheckBoxAdresseDesParents()->SetChecked(true);
    f.Imprimante()->RadioPaysage->SetChecked(true);
    EXPECT_FALSE(f.CheckBoxEnveloppeAFenetre()->isEnabled()) << "no window envelope in landscape";
    EXPECT_FALSE(f.EnveloppeFenetre());
    f.Imprimante()->RadioPortrait->SetChecked(true);
    EXPECT_TRUE(f.CheckBoxEnveloppeAFenetre()->isEnabled());
    f.CheckBoxDateDeRetour()->SetChecked(false);
    EXPECT_FALSE(f.DateRetourPicker()->isEnabled());

    f.MemoLegende(0)->setPlainText(QStringLiteral("Si vous voulez\nrien d'autre"));
    f.MemoTexteIntroduction()->setPlainText(QStringLiteral("Un\nDeux\nTrois\nQuatre\nCinq"));
    f.EnregistrerOptions();
    EXPECT_FALSE(options.LireBooleen("EstImpressionDesiderata", true));
    TProprietes* fiche = Ensemble(options, "BrancheRensignement");
    ASSERT_NE(fiche, nullptr);
    for (const char* nid : {"Corps", "EnTete", "Legende"})
        EXPECT_NE(Ensemble(*fiche, nid), nullptr) << nid;
    EXPECT_EQ(fiche->LireChaine("Legende.TexteFacultative", ""), "Si vous voulez");
    EXPECT_EQ(fiche->LireChaine("Legende.TexteIntroduction", ""), "UnDeuxTroisQuatre");
    EXPECT_EQ(fiche->LireChaine("Legende.TexteSouhaitee", ""),
              TraduireCle("FicImpDesiderataParentsElevesLegendeSouhaitee"));
    EXPECT_FALSE(fiche->LireBooleen("EnTete.BDateDeRetour", true));
    EXPECT_EQ(fiche->LireChaine("EnTete.DateRetour", ""), DateTimeToStr(DerniereDate()));

    // Back to the list: its own options again.
    f.RadioButtonDesiderata()->SetChecked(true);
    ASSERT_TRUE(f.EstListe());
    EXPECT_TRUE(f.CheckBoxUneListeParEleve()->Checked());
    EXPECT_FALSE(f.OptionsDesiderata().PrenomProf);
    EXPECT_FALSE(f.CheckBoxInitialePrenomProf()->isEnabled());
    EXPECT_FALSE(f.Imprimante()->RadioTout->isEnabled());
}

TEST_F(ImpressionDesiderataParentsTest, TheListsPrintToPdfWithTheirTitlesAndTeachers)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    const std::string pdf = "'" + (dossier / "d.pdf").string() + "'";
    for (const bool uneListe : {true, false}) {
        SCOPED_TRACE(uneListe);
        TProprietes options;
        TFicheImpDesiderataParentsEleves f;
        f.OptionsDefinition = &options;
        f.show();
        f.CheckBoxUneListeParEleve()->SetChecked(uneListe);
        f.Imprimante()->SetRessourceExtraction(true);
        EXPECT_TRUE(f.CliquerBouton(2));
        EXPECT_EQ(f.AvecColonnesEleve(), !uneListe);
        const std::string texte = vok::test::SortieDeCommande("pdftotext -layout " + pdf + " -");
        const std::string info = vok::test::SortieDeCommande("pdfinfo " + pdf);
        const size_t p = info.find("Pages:");
        const int32_t pages = p == std::string::npos ? 0 : std::stoi(info.substr(p + 6));
        for (const char* nom : {"MARTIN", "BERNARD"})
            EXPECT_NE(texte.find(nom), std::string::npos) << nom << "\n" << texte;
        const std::string eleve = TraduireCle("WinConstEleve") + " : ";
        if (uneListe) {
            // The father's and the mother's lists apart, then PETIT's.
            EXPECT_NE(texte.find(eleve + "DURAND"), std::string::npos) << texte;
            EXPECT_LT(texte.find("LEROY"), texte.find(eleve + "PETIT")) << texte;
            EXPECT_EQ(pages, 3);
        } else {
            EXPECT_EQ(texte.find(eleve), std::string::npos) << texte;
            EXPECT_NE(texte.find("PETIT Tom"), std::string::npos) << texte;
            EXPECT_EQ(pages, 1);
        }
    }
}

TEST_F(ImpressionDesiderataParentsTest, TheSheetIsRefusedWithoutAnInvitedGuardian)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    for (const uint32_t e : {durand, petit}) {
        ASSERT_TRUE(ChercherResponsablesEleve(e));
        ASSERT_TRUE(ModifierResponsable1ConvoqueCourant(false));
        ASSERT_TRUE(ModifierResponsable2ConvoqueCourant(false));
    }
    vok::test::MessagesEnregistres messages;
    TProprietes options;
    options.Ajouter("EstImpressionDesiderata", ValeurBooleen(false));
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    f.show();
    ASSERT_FALSE(f.EstListe());
    f.Imprimante()->SetRessourceExtraction(true);
    EXPECT_FALSE(f.CliquerBouton(1));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicImpDesiderataParentsElevesAucunResponsableConvoque")));
}

TEST_F(ImpressionDesiderataParentsTest, ATeachersFullNameThatDoesNotFitFallsBackToTheInitial)
{
    ASSERT_TRUE(CreerProfesseur("DELACROIX-MONTMORENCY", "Marie-Christine"));
    Rencontre(session, petit, Courant(TableProfesseur), {mere}, 1100, 10);
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    TProprietes options;
    TFicheImpDesiderataParentsEleves f;
    f.OptionsDefinition = &options;
    f.show();
    f.CheckBoxInitialePrenomProf()->SetChecked(false);
    f.Imprimante()->SetRessourceExtraction(true);
    f.CheckBoxUneListeParEleve()->SetChecked(true);
    f.Rapport().PoliceTaille = 9;
    EXPECT_TRUE(f.CliquerBouton(2));
    const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "d.pdf").string() + "' -");
    EXPECT_NE(texte.find("DELACROIX-MONTMORENCY M."), std::string::npos) << texte;
    EXPECT_EQ(texte.find("Christine"), std::string::npos) << texte;
    EXPECT_NE(texte.find("MARTIN"), std::string::npos) << "a short name keeps its first name\n" << texte;
}

TEST_F(ImpressionDesiderataParentsTest, TheLevelHeadersShortenTogetherAsThePageNarrows)
{
    vok::test::AffichageDeTest affichage("RENC", "PARELE", "DESI");
    QApplication::processEvents();
    vok::test::DossierTemporaire dossier{"vok-impression-desiderata"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("d.pdf"); }};
    struct Cas {
        bool paysage;
        int32_t police;
        std::vector<std::string> presents, absents;
    };
    const std::string fac = TraduireCle("FicImpDesiderataProfesseurFac") + ".";
    const std::string prio = TraduireCle("FicImpDesiderataProfesseurPrio") + ".";
    const std::string facultative = TraduireCle("FicImpDesiderataParentsElevesFacultative");
    const std::string prioritaire = TraduireCle("FicImpDesiderataParentsElevesPrioritaire");
    const Cas cas[] = {
        {true, 8, {facultative, prioritaire}, {fac}},
        {false, 8, {fac, prio}, {facultative}},
        {false, 18, {}, {facultative, fac, prio}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.police) + (c.paysage ? " paysage" : " portrait"));
        TProprietes options;
        TFicheImpDesiderataParentsEleves f;
        f.OptionsDefinition = &options;
        f.show();
        f.CheckBoxUneListeParEleve()->SetChecked(true);
        (c.paysage ? f.Imprimante()->RadioPaysage : f.Imprimante()->RadioPortrait)->SetChecked(true);
        f.Imprimante()->SetRessourceExtraction(true);
        f.Rapport().PoliceTaille = c.police;
        EXPECT_TRUE(f.CliquerBouton(2));
        const std::string texte = vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / "d.pdf").string() + "' -");
        for (const std::string& t : c.presents)
            EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
        for (const std::string& t : c.absents)
            EXPECT_EQ(texte.find(t), std::string::npos) << t << "\n" << texte;
        if (c.presents.empty())
            EXPECT_TRUE(LigneDeMots(texte, {TraduireCle("FicImpDesiderataParentsElevesF"),
                                            TraduireCle("FicImpDesiderataParentsElevesS"),
                                            TraduireCle("FicImpDesiderataParentsElevesP")}))
                << "the single letters\n" << texte;
    }
}

} // namespace test_impression_desiderata_parents
