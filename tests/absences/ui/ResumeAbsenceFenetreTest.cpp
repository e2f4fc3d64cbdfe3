#include "absences/ui/FicheImpAbsencesCoursNonAssures.h"
#include "absences/ui/FicheResumeAbsence.h"

#include "absences/ResumeAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "printing/ui/QxSkinImprimante.h"
#include "framework/time/ListeCardinaux.h"
#include "controls/lists/VclListe.h"
#include "model/records/Professeurs.h"
#include "model/records/WinEtablissement.h"
#include "lists/WinColon.h"
#include "controls/lists/WinAffichage.h"
#include "framework/services/QxConstantes.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/ImprimanteFactice.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_resume_absence_fenetre {

// The placement school: the first teacher's c1 on Monday places 2-3, c2 on Tuesday place 1.
class ResumeAbsenceFenetreTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        etat = std::make_unique<vok::test::GardeValeur<TEtatResumeAbsences>>(EtatResumeAbsences(), TEtatResumeAbsences{});
        debut = std::make_unique<vok::test::GardeValeur<double>>(DateDebutPeriode(), InfosBase().DateDebutAnnee);
        fin = std::make_unique<vok::test::GardeValeur<double>>(DateFinPeriode(), InfosBase().DateFinAnnee);
        // Monday and Tuesday of week 2.
        ASSERT_TRUE(AjouterAbsence(P(2, 0, 0), P(2, 1, 7), 1, prof1, 0));
        fiche = std::make_unique<TFicheResumeAbsence>();
        fiche->resize(1000, 700);
        fiche->Entrer();
    }
    void TearDown() override
    {
        fiche.reset();
        EcolePlacement::TearDown();
    }
    static uint32_t P(int32_t semaine, int32_t jour, uint32_t creneau) { return uint32_t((semaine - 1) * 7 + jour) * 8 + creneau; }
    // The dialog's run: clicks on the named boxes, then OK or Cancel.
    void Configurer(std::initializer_list<const char*> clics, bool ok)
    {
        fiche->ExecuterConfiguration = [&](TQxSkinBoiteDeDialogueNCheckBox& boite) {
            for (const char* nom : clics)
                boite.ClicCase(QString::fromLatin1(nom))(nullptr);
            etatsVus.push_back(EtatResumeAbsences().EtatAffichage);
            cocheService = boite.CaseCochee(QStringLiteral("Service"));
            return ok;
        };
        fiche->PanelTitreResumeAbsConfigurationClick();
    }
    std::unique_ptr<TFicheResumeAbsence> fiche;
    std::vector<uint8_t> etatsVus;
    bool cocheService = false;
    std::unique_ptr<vok::test::GardeValeur<TEtatResumeAbsences>> etat;
    std::unique_ptr<vok::test::GardeValeur<double>> debut, fin;
    vok::test::GardeValeur<std::vector<TColonneImpressionAbsence>> colonnes{ColonnesAbsencesCoursNonAssures()};
};

TEST_F(ResumeAbsenceFenetreTest, RowsAndTextsShownOnlyInTheirLevelsColumn)
{
    EXPECT_TRUE(ResumeAbsenceAffiche());
    EXPECT_EQ(InstanceResumeAbsence(), fiche.get());
    // The total, two days each with its teacher and course: 7 rows under the titles.
    ASSERT_EQ(fiche->Liste()->RowCount(), 1 + 7);
    EXPECT_TRUE(fiche->TexteCellule("ColDate", 1).empty());
    EXPECT_FALSE(fiche->TexteCellule("ColDureeCours", 1).empty());
    EXPECT_FALSE(fiche->TexteCellule("ColDate", 2).empty());
    EXPECT_TRUE(fiche->TexteCellule("ColNomProf", 2).empty());
    EXPECT_EQ(fiche->TexteCellule("ColNomProf", 3), NomCompletProfesseur(prof1, 3));
    EXPECT_TRUE(fiche->TexteCellule("ColDate", 3).empty());
    EXPECT_FALSE(fiche->TexteCellule("ColDate", 4).empty());
    EXPECT_FALSE(fiche->TexteCellule("ColNomClasse", 4).empty());
    // Hints: the teacher on his subtotal and course rows, not on the day's.
    EXPECT_TRUE(fiche->Conseil("ColNomProf", 2).empty());
    EXPECT_FALSE(fiche->Conseil("ColNomProf", 3).empty());
    EXPECT_FALSE(fiche->Conseil("ColNomProf", 4).empty());

    // Sorting by teacher first: one teacher, one "Cumul1".
    fiche->Liste()->AffecterColonneDeTri(1, "ColNomProf");
    fiche->TrierColonnes(DrapeauxTri::Niveau1);
    EXPECT_EQ(EtatResumeAbsences().ColonneTri1, "ColNomProf");
    EXPECT_EQ(fiche->Liste()->RowCount(), 1 + 6);

    // A period without the absence empties the list.
    fiche->PeriodeChangee(InfosBase().DateDebutAnnee + 21, InfosBase().DateDebutAnnee + 30);
    EXPECT_EQ(fiche->Liste()->RowCount(), 1);
    fiche->Sortir();
    EXPECT_FALSE(ResumeAbsenceAffiche());
}

TEST_F(ResumeAbsenceFenetreTest, DialogChangesTheStateAtOnceAndCancelRestoresIt)
{
    EtatResumeAbsences().EtatAffichage = 1;
    Configurer({"Service"}, false);
    EXPECT_EQ(etatsVus.back(), 2);
    EXPECT_FALSE(cocheService);
    EXPECT_EQ(EtatResumeAbsences().EtatAffichage, 1);

    // Several clicks, cancelled: the opening state.
    Configurer({"Cumul1", "Cumul2", "Service", "Cumul1"}, false);
    EXPECT_NE(etatsVus.back(), 1);
    EXPECT_EQ(EtatResumeAbsences().EtatAffichage, 1);

    // State 3, "Cumul1" then OK: state 1, the course rows only.
    EtatResumeAbsences().EtatAffichage = 3;
    Configurer({"Cumul1"}, true);
    EXPECT_EQ(EtatResumeAbsences().EtatAffichage, 1);
    EXPECT_TRUE(cocheService);
    EXPECT_EQ(fiche->Liste()->RowCount(), 1 + 2);
}

// ---- Its print ----

TEST_F(ResumeAbsenceFenetreTest, PrintPreviewsTheShownRowsAndRefusesWithoutRowsOrRoom)
{
    vok::test::ImprimantesFactices imprimantes;
    vok::test::MessagesEnregistres messages;
    int32_t apercus = 0, pages = 0;
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu, [&](TQRVCLReport& r) {
        ++apercus;
        pages = r.NombrePagesApercu();
    });
    {
        TFicheImpAbsencesCoursNonAssures f(&fiche->Resume());
        EXPECT_TRUE(f.Texte.empty());
        EXPECT_FALSE(f.ImprimerBouton(6));
        EXPECT_EQ(apercus, 1);
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(messages.Nombre(), 0u);

        // A page too small for two lines: told, nothing laid out.
        f.Rapport().PageLongueur = 35;
        EXPECT_FALSE(f.ImprimerBouton(6));
        EXPECT_EQ(apercus, 1);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
        EXPECT_TRUE(f.Lignes().empty());
    }
    // The column chooser: the available columns printed on its right; moving them all left prints none.
    {
        TFicheImpAbsencesCoursNonAssures f(&fiche->Resume());
        TQxSkinTransfert* choix = f.Imprimante()->VokSelection;
        ASSERT_NE(choix, nullptr);
        f.DefinirContenuListe(choix);
        EXPECT_EQ(choix->ElementsDestination.Nombre, 12u); // no site column without sites
        EXPECT_EQ(choix->ElementsOrigine.Nombre, 0u);
        choix->PasserToutVersOrigine();
        if (f.Imprimante()->OnVokSelectionListeChange)
            f.Imprimante()->OnVokSelectionListeChange(choix);
        EXPECT_TRUE(ColonnesImprimeesAbsences(false, 100).empty());
        InitialiserColonnesAbsencesCoursNonAssures();
    }
    // A summary without rows: the definitions show the refusal instead of the form.
    fiche->PeriodeChangee(InfosBase().DateDebutAnnee + 21, InfosBase().DateDebutAnnee + 30);
    TFicheImpAbsencesCoursNonAssures vide(&fiche->Resume());
    EXPECT_EQ(vide.Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
}

// The level colours are those of the program's first skin; the printer panel names the establishment; printed
// from the preview, the form closes once it is active again.
TEST_F(ResumeAbsenceFenetreTest, PrintTakesTheFirstSkinsLevelColoursNamesTheSchoolAndClosesOncePrintedFromThePreview)
{
    vok::test::ImprimantesFactices imprimantes;
    TJeuxCouleurs jeu{};
    for (size_t i = 0; i < jeu.Couleurs.size(); ++i)
        jeu.Couleurs[i] = TColor(0x010203 * uint32_t(i + 1));
    std::vector<uint32_t> skinsLus;
    // Stands for the program's skins, read from the skin file, which the window tests do not load.
    TInstallationCrochet<std::function<bool(uint32_t, TJeuxCouleurs&)>> skins(
        CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin, [&](uint32_t skin, TJeuxCouleurs& j) {
            skinsLus.push_back(skin);
            j = jeu;
            return true;
        });
    auto f = std::make_unique<TFicheImpAbsencesCoursNonAssures>(&fiche->Resume());
    EXPECT_EQ(f->Rapport().NomEtablissement, NomEtablissement(EtablissementParDefaut()));
    std::vector<TLigneImpressionAbsence> lignes;
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu, [&](TQRVCLReport& r) {
        lignes = f->Lignes();
        r.Imprimer();
    });
    f->show();
    EXPECT_FALSE(f->ImprimerBouton(6));
    EXPECT_EQ(skinsLus, std::vector<uint32_t>{0});
    // Heading, total, a day, its teacher and course, the next day, its teacher and course.
    ASSERT_EQ(lignes.size(), 8u);
    EXPECT_EQ(lignes[1].CouleurFond, uint32_t(jeu.Couleurs[5]));
    EXPECT_EQ(lignes[2].CouleurFond, uint32_t(jeu.Couleurs[4]));
    EXPECT_EQ(lignes[3].CouleurFond, uint32_t(jeu.Couleurs[2]));
    EXPECT_TRUE(f->Rapport().FermerFiche);
    EXPECT_TRUE(f->isVisible());
    f->FormActivate();
    EXPECT_FALSE(f->isVisible());
}

// Opened, the chooser already offers the columns, printed on its right.
TEST_F(ResumeAbsenceFenetreTest, TheChooserIsFilledWhenThePrintOpens)
{
    TFicheImpAbsencesCoursNonAssures f(&fiche->Resume());
    TQxSkinTransfert* choix = f.Imprimante()->VokSelection;
    ASSERT_NE(choix, nullptr);
    EXPECT_EQ(choix->ElementsDestination.Nombre, 12u);
    EXPECT_EQ(choix->ElementsOrigine.Nombre, 0u);
}

// The chooser lists each side in the columns' order, so that the columns left out keep theirs.
TEST_F(ResumeAbsenceFenetreTest, TheChooserListsTheColumnsLeftOutInTheirOrder)
{
    TFicheImpAbsencesCoursNonAssures f(&fiche->Resume());
    TQxSkinTransfert* choix = f.Imprimante()->VokSelection;
    ASSERT_NE(choix, nullptr);
    f.DefinirContenuListe(choix);
    std::vector<std::string> imprimees, autres = {"ColAbsProf", "ColAbsMois"};
    for (const TColonneImpressionAbsence& c : ColonnesAbsencesCoursNonAssures())
        if ((c.Etat & EtatColonneImpression::Disponible) && c.Nom != "ColAbsProf" && c.Nom != "ColAbsMois")
            imprimees.push_back(c.Nom);
    AppliquerChoixColonnesAbsences(imprimees, autres);
    const auto ordre = [](const char* nom) {
        for (const TColonneImpressionAbsence& c : ColonnesAbsencesCoursNonAssures())
            if (c.Nom == nom)
                return c.Ordre;
        return 0u;
    };
    ASSERT_LT(ordre("ColAbsProf"), ordre("ColAbsMois"));
    // Opened again, then a change on the printed side: the left side comes back as it was.
    f.DefinirContenuListe(choix);
    ASSERT_EQ(choix->ElementsOrigine.Nombre, 2u);
    ASSERT_TRUE(f.Imprimante()->OnVokSelectionListeChange);
    f.Imprimante()->OnVokSelectionListeChange(choix);
    EXPECT_LT(ordre("ColAbsProf"), ordre("ColAbsMois"));
    EXPECT_LT(ordre("ColAbsRemplace"), ordre("ColAbsProf"));
}

// The list takes its fonts and row height from the display size, and its site column follows the base's
// setting when that changes while the summary is shown.
TEST_F(ResumeAbsenceFenetreTest, TheListFollowsTheDisplaySizeAndTheSiteSetting)
{
    TypeTailleAffichage tailles;
    tailles.EtapeLargeur = 4;
    tailles.TaillePolice = 11;
    tailles.HauteurLigne = 23;
    fiche->Placer(tailles, {0, 0, 1000, 700});
    EXPECT_EQ(fiche->Liste()->Liste()->font().pointSize(), 11);
    EXPECT_EQ(fiche->Liste()->Liste()->DefaultRowHeight(), 23);
    EXPECT_EQ(fiche->Liste()->LargeurColonneNommee("ColNomProf"), 130);

    EXPECT_FALSE(fiche->Liste()->ColonneEstAffichee("ColNomSite"));
    vok::test::GardeValeur<uint8_t> sites(InfosBase().ParametresSites.ModeSites, uint8_t{1});
    AppliquerRegleSites();
    EXPECT_TRUE(fiche->Liste()->ColonneEstAffichee("ColNomSite"));
    // Left, it is not touched any more.
    fiche->Sortir();
    InfosBase().ParametresSites.ModeSites = 0;
    AppliquerRegleSites();
    EXPECT_TRUE(fiche->Liste()->ColonneEstAffichee("ColNomSite"));
}

} // namespace test_resume_absence_fenetre
