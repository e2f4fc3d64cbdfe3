#include "model/calendar/ui/FicImpCalendrier.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/ApercuRapport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace test_fic_imp_calendrier {

using namespace vok::test;

double D(int a, int m, int j) { return EncodeDate(a, m, j); }

// The year 2 September 2024 - 27 June 2025, weeks from Monday, the weekend closed; fortnight Q1 the odd weeks and
// Q2 the even ones up to week 43; 11 November a holiday.
class FicImpCalendrierTest : public ::testing::Test {
protected:
    GardeEmplacementBase principale{0};
    TProprietes options;

    FicImpCalendrierTest()
    {
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = D(2024, 9, 2);
        infos.DateFinAnnee = D(2025, 6, 27);
        infos.SemainesQ1 = {};
        infos.SemainesQ2 = {};
        for (int32_t w = 1; w <= 43; ++w)
            (w % 2 == 1 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        infos.NomSemaineQ1 = "Q1";
        infos.NomSemaineQ2 = "Q2";
        infos.CouleursQuinzaines = {0x0038BEEA, 0x00FFC999, 0, 0};
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        EXPECT_TRUE(AjouterJourFerie(D(2024, 11, 11), D(2024, 11, 11)));
    }

    // The pages of the program's preview, drawn at 2 pixels a millimetre while it shows, then closed.
    std::vector<QImage> Apercu(TFicheImpCalendrier& f)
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
    // The text of the print made to PDF.
    std::string Pdf(TFicheImpCalendrier& f)
    {
        DossierTemporaire dossier{"vok-impression-calendrier"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("calendrier.pdf"); }};
        EXPECT_TRUE(f.CliquerBouton(2));
        return SortieDeCommande("pdftotext -layout '" + (dossier / "calendrier.pdf").string() + "' -");
    }
};

// The month choices: a stored count past the twelfth month is cut; a later first month keeps the last one, one
// past it leaves one month, an earlier one keeps the last; the layout enables its own boxes; black and white
// shows the triangle and switches the fortnight box's caption; the choices are written back on closing.
TEST_F(FicImpCalendrierTest, OptionsMonthsLayoutAndBlackAndWhite)
{
    options.Ajouter("IComboBoxMoisDebut", ValeurEntier(3));
    options.Ajouter("IDeltaMoisDebutFin", ValeurEntier(11));
    options.Ajouter("BUneColParMois", ValeurBooleen(false));
    {
        TFicheImpCalendrier f;
        f.OptionsDefinition = &options;
        f.show();
        EXPECT_FALSE(f.UneColonneParMois());
        EXPECT_EQ(f.MoisApres(), 8);
        ASSERT_EQ(f.BoxMoisDebut()->count(), 12);
        EXPECT_EQ(f.BoxMoisDebut()->itemText(0).toStdString(), "Septembre 2024");
        EXPECT_EQ(f.BoxMoisDebut()->itemText(11).toStdString(), "Août 2025");
        EXPECT_EQ(f.BoxMoisDebut()->currentIndex(), 3);
        ASSERT_EQ(f.BoxMoisFin()->count(), 9);
        EXPECT_EQ(f.BoxMoisFin()->itemText(0).toStdString(), "Décembre 2024");
        EXPECT_EQ(f.BoxMoisFin()->currentIndex(), 8);

        f.BoxMoisDebut()->setCurrentIndex(6);
        EXPECT_EQ(f.MoisApres(), 5);
        EXPECT_EQ(f.BoxMoisFin()->count(), 6);
        EXPECT_EQ(f.BoxMoisFin()->currentIndex(), 5);
        f.BoxMoisFin()->setCurrentIndex(2);
        f.BoxMoisDebut()->setCurrentIndex(9);
        EXPECT_EQ(f.MoisApres(), 0) << "the first month past the last: one month";
        f.BoxMoisDebut()->setCurrentIndex(2);
        EXPECT_EQ(f.MoisApres(), 7);
        EXPECT_EQ(f.BoxMoisFin()->currentText().toStdString(), "Juin 2025");

        const auto autorisees = [&](bool colonnes) {
            EXPECT_EQ(f.BoxCalendriersParPage()->isEnabled(), colonnes);
            EXPECT_EQ(f.CaseJoursFeriesGrises()->isEnabled(), colonnes);
            EXPECT_EQ(f.CaseQuinzaine()->isEnabled(), !colonnes);
            EXPECT_EQ(f.CaseNumeroSemaine()->isEnabled(), !colonnes);
        };
        autorisees(false);
        f.RadioColonnes()->SetChecked(true);
        EXPECT_TRUE(f.UneColonneParMois());
        autorisees(true);
        f.BoxCalendriersParPage()->setCurrentIndex(3);

        EXPECT_TRUE(f.PanelTriangle()->isHidden());
        EXPECT_EQ(f.CaseQuinzaine()->Caption(), TexteTraduit("FicImpCalendrierImprimerCouleurDesSemaines"));
        f.Imprimante()->CaseNoirEtBlanc->SetChecked(true);
        EXPECT_FALSE(f.PanelTriangle()->isHidden());
        EXPECT_EQ(f.CaseQuinzaine()->Caption(), TexteTraduit("FicImpCalendrierImprimerTriangle"));
        f.Imprimante()->CaseNoirEtBlanc->SetChecked(false);
        EXPECT_TRUE(f.PanelTriangle()->isHidden());
        f.close();
    }
    EXPECT_TRUE(options.LireBooleen("BUneColParMois", false));
    EXPECT_EQ(options.LireEntier("IComboBoxMoisDebut", 0), 2);
    EXPECT_EQ(options.LireEntier("IDeltaMoisDebutFin", 0), 7);
    EXPECT_EQ(options.LireEntier("IComboBoxCalParPge", 0), 3);
}

// The column layout of the default months on one page: the title, the twelve months from September to August,
// the fortnight names on the open days of the year; four copies print the title four times.
TEST_F(FicImpCalendrierTest, TheColumnLayoutPrintsTwelveMonthsAndItsCopies)
{
    TFicheImpCalendrier f;
    f.OptionsDefinition = &options;
    f.show();
    const std::vector<QImage> pages = Apercu(f);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(Pixels(pages[0], TColor(0x0038BEEA)), 0u) << "fortnight A";
    EXPECT_GT(Pixels(pages[0], clSilver), 0u) << "the month names' row";
    EXPECT_GE(f.TaillePoliceColonnes(), 4);

    std::string texte = Pdf(f);
    const std::string titre = TraduireCle("FicImpCalendrierCalendrierScolaire") + " (" +
                              TraduireCle("WinConstAnnee") + " 2024 - 2025)";
    EXPECT_NE(texte.find(titre), std::string::npos) << texte;
    // A name wider than its column is cut by the band, a period after it (the bold "Septembre" in the sans face).
    const auto montre = [&texte](const std::string& mois) {
        if (texte.find(mois) != std::string::npos)
            return true;
        for (size_t n = mois.size() - 1; n >= 4; --n)
            if (texte.find(mois.substr(0, n) + ".") != std::string::npos)
                return true;
        return false;
    };
    for (const char* mois : {"Septembre", "Octobre", "Novembre", "Décembre", "Janvier", "Février", "Mars", "Avril",
                             "Mai", "Juin", "Juillet", "Août"})
        EXPECT_TRUE(montre(mois)) << mois << texte;
    EXPECT_NE(texte.find("Q1"), std::string::npos);

    options.Ajouter("IComboBoxCalParPge", ValeurEntier(3));
    TFicheImpCalendrier quatre;
    quatre.OptionsDefinition = &options;
    quatre.show();
    texte = Pdf(quatre);
    size_t titres = 0;
    for (size_t p = texte.find(titre); p != std::string::npos; p = texte.find(titre, p + 1))
        ++titres;
    EXPECT_EQ(titres, 4u) << texte;
}

// The table layout: fortnight colours on demand, triangles in black and white in their place; the week numbers
// and the fortnight names in the PDF with every month.
TEST_F(FicImpCalendrierTest, TheTableLayoutShowsColoursOrTriangles)
{
    options.Ajouter("BUneColParMois", ValeurBooleen(false));
    options.Ajouter("BAvecQuinzaine", ValeurBooleen(true));
    options.Ajouter("BAvecNumeroSemaine", ValeurBooleen(true));
    TFicheImpCalendrier f;
    f.OptionsDefinition = &options;
    f.show();
    std::vector<QImage> pages = Apercu(f);
    ASSERT_EQ(pages.size(), 1u);
    const size_t a = Pixels(pages[0], TColor(0x0038BEEA)), b = Pixels(pages[0], TColor(0x00FFC999));
    EXPECT_GT(a, 0u);
    EXPECT_GT(b, 0u);

    f.Imprimante()->SetImprimerNoirEtBlanc(true);
    pages = Apercu(f);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Pixels(pages[0], TColor(0x0038BEEA)), 0u);
    EXPECT_GT(Pixels(pages[0], clBlack), 0u);

    f.Imprimante()->SetImprimerNoirEtBlanc(false);
    const std::string texte = Pdf(f);
    for (const char* mois : {"Septembre", "Février", "Juin", "Août", "Q1", "Q2"})
        EXPECT_NE(texte.find(mois), std::string::npos) << mois;
    EXPECT_NE(texte.find(TraduireCle("FicImpCalendrierNoSem")), std::string::npos);

    // The page header on: one title row; off: two.
    EXPECT_EQ(f.Rapport().LignesFixes, 2u);
    f.Imprimante()->SetEnteteAffichage(true);
    EXPECT_EQ(Apercu(f).size(), 1u);
    EXPECT_EQ(f.Rapport().LignesFixes, 1u);
}

// A page below the calendar's eleven rows is refused with the no-room message and nothing is printed.
TEST_F(FicImpCalendrierTest, APageBelowElevenRowsIsRefused)
{
    MessagesEnregistres messages;
    TFicheImpCalendrier f;
    f.OptionsDefinition = &options;
    f.show();
    bool refuse = false, accepte = false;
    for (double marge = 140; marge >= 100; marge -= 2) {
        messages.Effacer();
        f.Rapport().MargeHaut = marge;
        f.Rapport().MargeBas = marge;
        const size_t pages = Apercu(f).size();
        const uint32_t capacite = f.Rapport().LignesParPage;
        refuse = refuse || capacite < 11;
        accepte = accepte || capacite >= 11;
        EXPECT_EQ(pages == 0, capacite < 11) << marge << " " << capacite;
        EXPECT_EQ(messages.Contient(TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant")),
                  capacite < 11)
            << marge;
    }
    EXPECT_TRUE(refuse);
    EXPECT_TRUE(accepte);
}

} // namespace test_fic_imp_calendrier
