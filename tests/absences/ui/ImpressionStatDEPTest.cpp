/*
 * Checks the rows built for the DEP statistics, then the PDF that the print window makes of them.
 * The first test calls the row builder directly on years whose counts are all zero; the second
 * presses the print button with the output diverted to a temporary folder and searches the
 * extracted text.
 */
#include "absences/ui/FicheImpStatDEP.h"

#include "absences/StatistiquesDEP.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <string>
#include <vector>

namespace test_impression_stat_dep {

using namespace vok::test;

class ImpressionStatDEPTest : public EcolePlacement {};

// The months of the year in calendar order across the change of year, then the total; an empty month prints 0.
TEST_F(ImpressionStatDEPTest, OneRowPerMonthOfTheYearThenTheTotal)
{
    // The first year runs from month 9 to 12 and then 1 to 6: ten months and the total make eleven
    // rows. The second starts on the 7th and ends on the 29th, so a month covered in part still
    // has its row.
    struct {
        const char* nom;
        double debut, fin;
        std::vector<std::string> mois;
    } const cas[] = {
        {"septembre à juin", EncodeDate(2029, 9, 1), EncodeDate(2030, 6, 30),
         {"septembre", "octobre", "novembre", "décembre", "janvier", "février", "mars", "avril", "mai", "juin"}},
        {"dans une seule année civile", EncodeDate(2030, 1, 7), EncodeDate(2030, 3, 29), {"janvier", "février", "mars"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TInfosAnneeDEP annee(c.debut, c.fin);
        // The year is filled before the rows are built from it.
        annee.Remplir();
        const std::vector<TLigneImpStatDEP> lignes = LignesImpStatDEP(annee);
        // Fatal because the loop and back() below index the rows: a short result would be read
        // past its end.
        ASSERT_EQ(lignes.size(), c.mois.size() + 1);
        for (size_t i = 0; i < c.mois.size(); ++i) {
            EXPECT_EQ(lignes[i].Genre, 1);
            EXPECT_EQ(lignes[i].Libelle, c.mois[i]);
            EXPECT_EQ(lignes[i].Fermeture, 0);
            EXPECT_EQ(lignes[i].Absences, (std::array<double, 3>{}));
        }
        EXPECT_EQ(lignes.back().Genre, 2);
        EXPECT_EQ(lignes.back().Libelle, TraduireCle("FicAffStatDEPTotal"));
    }
}

TEST_F(ImpressionStatDEPTest, ThePrintGoesToPdfWithItsTitleRowsMonthsAndTotal)
{
    // Declared before the window, which keeps its address, and so destroyed after it.
    TProprietes options;
    TFicheImpStatDEP f;
    f.OptionsDefinition = &options;
    f.show();
    DossierTemporaire dossier{"vok-impression-stat-dep"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // Whatever name the printer proposes, the file goes to the temporary folder, where pdftotext
    // reads it before the folder goes out of scope.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("dep.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    // The window no longer holds its rows once printed, so their content has to be checked in the
    // PDF.
    EXPECT_TRUE(f.Lignes().empty()) << "les lignes sont libérées après l'impression";
    const std::string texte = SortieDeCommande("pdftotext '" + (dossier / "dep.pdf").string() + "' -");
    // pdftotext writes the non-breaking spaces as plain ones.
    QString demiJournees = QString::fromStdString(TexteDemiJourneesImpStatDEP());
    demiJournees.replace(QChar(0x00A0), QChar(' '));
    for (const std::string& attendu :
         {demiJournees.toStdString(), TraduireCle("FicAffStatDEPMois"), TraduireCle("FicAffStatDEPFormation"),
          std::string("septembre"), std::string("juin"), TraduireCle("FicAffStatDEPTotal")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

} // namespace test_impression_stat_dep
