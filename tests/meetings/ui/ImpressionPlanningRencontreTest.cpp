#include "meetings/BaseRencontres.h"

#include "meetings/ui/FicImpPlanningRencontre.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/TablesAffichageRencontres.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/ApercuRapport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QImage>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test_impression_planning_rencontre_fiche {

using namespace vok::test;

// A session of four hours from 17:00 with fourteen teachers, each meeting one student for ten minutes at 10 k;
// the first teacher's meeting runs from 170 to 190 over the end of the first page of time; the last three
// teachers share a room.
class ImpressionPlanningRencontreTest : public BaseRencontres {
protected:
    ImpressionPlanningRencontreTest() : BaseRencontres(37) {}
    void SetUp() override
    {
        BaseRencontres::SetUp();
        session = Session("Soirée", 1020, 240);
        SessionRencontreCourante() = session;
        const uint32_t classe = Classe("3A");
        const uint32_t salle = Salle("SALLE 12");
        for (int32_t k = 0; k < 14; ++k) {
            const std::string nom = std::string("PROF") + (k < 9 ? "0" : "") + std::to_string(k + 1);
            const uint32_t p = Professeur(nom);
            profs.push_back(p);
            const uint32_t eleve = AjouterEleveDeTest("ELEVE" + std::to_string(k), "Léa", classe);
            rencontres.push_back(Rencontre(session, eleve, p, {}, 1020 + (k == 0 ? 170 : 10 * k), k == 0 ? 20 : 10));
            if (k >= 11)
                ASSERT_TRUE(AffecterSalleProfesseurSession(p, session, salle));
        }
    }

    // The pages of the program's preview, drawn at 2 pixels a millimetre while it shows, then closed.
    std::vector<QImage> Apercu(TFicheImpPlanningRencontre& f)
    {
        std::vector<QImage> pages;
        bool resultat = true;
        // A refused print shows no preview.
        vok::test::RepondreAuxModales([&] { resultat = f.CliquerBouton(1); }, [&](QWidget& modale) {
            auto* apercu = dynamic_cast<TApercuRapport*>(&modale);
            ASSERT_NE(apercu, nullptr);
            TQRVCLReport& r = f.Rapport();
            r.ComposerImages(int32_t(r.PageLargeur * 2), int32_t(r.PageLongueur * 2), [&](int32_t, QImage& image) {
                pages.push_back(image.convertToFormat(QImage::Format_RGB32));
            });
            apercu->Fermer->click();
        });
        EXPECT_FALSE(resultat);
        return pages;
    }
    static size_t Pixels(const QImage& image, TColor couleur)
    {
        const QRgb attendu = qRgb(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF) & 0xFFFFFF;
        size_t n = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                n += (ligne[x] & 0xFFFFFF) == attendu ? 1 : 0;
        }
        return n;
    }

    uint32_t session = 0;
    std::vector<uint32_t> profs, rencontres;
    TProprietes options;
};

// Six teachers a page over two pages of time: six pages, each group's in time order; the meeting over the end of
// the first page of time is drawn on both, the second page of time holding no other meeting; coloured by the
// teacher's wish with the wishes asked.
TEST_F(ImpressionPlanningRencontreTest, SixPagesAndAMeetingAcrossTwoPagesOfTimeIsDrawnOnBoth)
{
    TFicheImpPlanningRencontre f(ColonnesProfesseursRencontres(session, 0, false), false);
    f.OptionsDefinition = &options;
    f.show();
    EXPECT_EQ(f.ProfesseursParPage(), 6);
    EXPECT_EQ(f.MinutesParPage(), 180);
    const TColor jaune = CouleurRGB(255, 255, 175), orange = CouleurRGB(247, 164, 57);
    std::vector<QImage> pages = Apercu(f);
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(f.Largeurs().size(), 7u);
    for (size_t p = 0; p < 6; ++p)
        EXPECT_EQ(Pixels(pages[p], jaune) > 0, p != 3 && p != 5) << p;
    EXPECT_EQ(Pixels(pages[1], orange), 0u);

    // The wishes: the legend on every page, the teacher's wish S filling the block in orange, no block yellow.
    ASSERT_TRUE(ModifierVoeuProfesseurN(rencontres[0], 1));
    f.findChild<TQxSkinCheckBox*>(QStringLiteral("CheckBoxDesiderata"))->SetChecked(true);
    ASSERT_TRUE(f.Desiderata());
    pages = Apercu(f);
    ASSERT_EQ(pages.size(), 6u);
    for (size_t p = 0; p < 6; ++p)
        EXPECT_EQ(Pixels(pages[p], jaune), 0u) << p;
    EXPECT_GT(Pixels(pages[3], orange), 0u) << "the legend's symbol";
    EXPECT_GT(Pixels(pages[1], orange), Pixels(pages[3], orange) + 20) << "the block";

    // In black and white the print's grey palette stands for the colours, the panel's choice kept.
    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    pages = Apercu(f);
    ASSERT_EQ(pages.size(), 6u);
    const QColor bouton = QCouleur(clBtnFace);
    const TColor gris = CouleurRGB(uint8_t(bouton.red()), uint8_t(bouton.green()), uint8_t(bouton.blue()));
    EXPECT_EQ(Pixels(pages[1], orange), 0u);
    EXPECT_GT(Pixels(pages[1], gris), Pixels(pages[3], gris) + 20) << "the block in the button face";
    EXPECT_TRUE(f.Imprimante()->ImprimerNoirEtBlanc());
}

// Minutes per page above the session are lowered to its quarter-hour length when the window shows; the list
// offers one item per quarter hour; the choices are written back on closing.
TEST_F(ImpressionPlanningRencontreTest, MinutesPerPageAboveTheSessionAreLoweredAtShowing)
{
    options.Ajouter("U_DureeMinuteParPage", ValeurEntier(600));
    options.Ajouter("C_ProfesseursParPage", ValeurEntier(4));
    {
        TFicheImpPlanningRencontre f(ColonnesProfesseursRencontres(session, 0, false), false);
        f.OptionsDefinition = &options;
        f.show();
        EXPECT_EQ(f.MinutesParPage(), 240);
        ASSERT_EQ(f.BoxNombreHeuresParPage()->count(), 16);
        EXPECT_EQ(f.BoxNombreHeuresParPage()->currentIndex(), 15);
        EXPECT_EQ(f.BoxNombreHeuresParPage()->itemText(1).toStdString(), TOutilDuree::MinutesEnHeuresEtMinutes(30));
        EXPECT_EQ(f.BoxNombreProfesseursParPage()->currentIndex(), 3);
        f.BoxNombreHeuresParPage()->setCurrentIndex(3);
        f.BoxNombreProfesseursParPage()->setCurrentIndex(9);
        f.close();
    }
    EXPECT_EQ(options.LireEntier("U_DureeMinuteParPage", 0), 60);
    EXPECT_EQ(options.LireEntier("C_ProfesseursParPage", 0), 10);
    EXPECT_FALSE(TFicheImpPlanningRencontre({}, false).Texte.empty()) << "nothing to print without columns";
}

// Grouped by room, the three teachers of one room get its name once over their columns; the PDF holds the title,
// the teachers' names and the legend's four texts.
TEST_F(ImpressionPlanningRencontreTest, GroupedByRoomTheRoomIsNamedOnceOverItsColumns)
{
    options.Ajouter("C_ProfesseursParPage", ValeurEntier(10));
    options.Ajouter("B_Desiderata", ValeurBooleen(true));
    TFicheImpPlanningRencontre f(ColonnesProfesseursRencontres(session, 0, true), true);
    f.OptionsDefinition = &options;
    f.show();
    DossierTemporaire dossier{"vok-impression-planning-rencontre"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("planning.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string chemin = (dossier / "planning.pdf").string();
    const std::string texte = SortieDeCommande("pdftotext '" + chemin + "' -");
    EXPECT_NE(texte.find(TraduireCle("FicImpPlanningRencontrePlanningSession") + " Soirée"), std::string::npos)
        << texte;
    for (const char* nom : {"PROF01", "PROF09", "PROF12", "PROF14", "Légende", "Souhaitée par le professeur",
                            "Indispensable pour le professeur", "Souhaitée par le parent",
                            "Indispensable pour le parent"})
        EXPECT_NE(texte.find(nom), std::string::npos) << nom;
    // Two groups (ten, then four with the room's three) over two pages of time: the room on the last two pages.
    size_t salles = 0;
    for (size_t p = texte.find("SALLE 12"); p != std::string::npos; p = texte.find("SALLE 12", p + 1))
        ++salles;
    EXPECT_EQ(salles, 2u) << texte;
}

// The page must hold the layout's rows, the legend's four more with the wishes: below, the user is told and
// nothing is printed.
TEST_F(ImpressionPlanningRencontreTest, APageBelowTheLayoutsMinimumIsRefused)
{
    MessagesEnregistres messages;
    TFicheImpPlanningRencontre f(ColonnesProfesseursRencontres(session, 0, false), false);
    f.OptionsDefinition = &options;
    f.show();
    f.findChild<TQxSkinCheckBox*>(QStringLiteral("CheckBoxDesiderata"))->SetChecked(true);
    ASSERT_TRUE(f.Desiderata());
    bool entre7Et9 = false;
    for (double marge = 140; marge >= 90; marge -= 2) {
        messages.Effacer();
        f.Rapport().MargeHaut = marge;
        f.Rapport().MargeBas = marge;
        const size_t pages = Apercu(f).size();
        const uint32_t capacite = f.Rapport().LignesParPage;
        entre7Et9 = entre7Et9 || (capacite >= 7 && capacite < 10);
        EXPECT_EQ(pages == 0, capacite < 10) << marge << " " << capacite;
        EXPECT_EQ(messages.Contient(TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant")),
                  capacite < 10)
            << marge;
    }
    EXPECT_TRUE(entre7Et9) << "a page of 7 to 9 rows, enough without the legend, was tried";
}

} // namespace test_impression_planning_rencontre_fiche
