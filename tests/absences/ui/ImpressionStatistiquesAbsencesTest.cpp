/*
 * Follows the absence statistics from the window that displays them to the printed page. Hand-made
 * data test how lines are laid out over pages; data taken from a live window are compared with its
 * texts, then printed to PDF. The fixture opens that window on a single week with one absence, and
 * the print window reads from it, so the statistics window has to stay alive for as long as the
 * print window does. The last test checks that the choice of columns survives closing.
 */
#include "absences/ui/FicheImpAbsenceStatistique.h"
#include "absences/ui/FicheStatAbsences.h"

#include "absences/ImpressionStatistiquesAbsences.h"
#include "absences/StatistiquesAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace test_impression_statistiques_absences {

using namespace vok::test;
namespace G = GenreLigneStatistiquesImp;
namespace T = TexteStatistiquesImp;

// Makes print data with recognisable texts: reasons M0, M1 and so on, of which only the first is
// personal, and days J0, J1 and so on with empty figures. A reason's figures after the first carry
// their own position, so a shifted column shows.
TDonneesStatistiquesImp Donnees(size_t jours, size_t motifs)
{
    TDonneesStatistiquesImp d;
    d.Titre = "Taux du 03/09 au 09/09";
    d.LibelleTotaux = "Total";
    d.TitreJour = "Jour";
    d.SectionTotaux = "Totaux";
    d.SectionJours = "Jours";
    d.Totaux.fill("T");
    for (size_t m = 0; m < motifs; ++m)
        d.Motifs.push_back({"M" + std::to_string(m), m == 0, {"p", "1", "2", "3", "4", "5", "6", "7"}});
    for (size_t j = 0; j < jours; ++j)
        d.Jours.push_back({"lun.", "J" + std::to_string(j), false, {}});
    return d;
}

TEST(ImpressionStatistiquesAbsences, TitleTotalsByReasonThenDaysWithTheirTitlesOnEveryPage)
{
    const std::vector<TLigneImpStatistiques> lignes = ConstruireImpressionStatistiques(Donnees(12, 2), 10);
    std::vector<uint8_t> genres;
    for (const TLigneImpStatistiques& l : lignes)
        genres.push_back(l.Genre);
    // Title, two blanks, totals section with its two reasons, two blanks, days section: the first page
    // is full after the first day; each later page opens with the days' column titles.
    const std::vector<uint8_t> attendu = {G::Titre,  0, 0, G::Section, G::TitresTotaux, G::Totaux, G::Motif, G::Motif,
                                          0,         0, G::Section, G::TitresJours, G::Jour, G::Jour, G::Jour, G::Jour,
                                          G::Jour,   G::Jour, G::Jour, G::Jour, G::TitresJours, G::Jour, G::Jour,
                                          G::Jour,   G::Jour};
    // Fatal because the checks below index the lines. The days section starts at index 10, J0 to
    // J7 fill 12 to 19, the titles come again at 20, ten lines after the section, and J8 to J11
    // take 21 to 24.
    ASSERT_EQ(genres, attendu);
    EXPECT_EQ(lignes[0].Textes[T::Libelle], "Taux du 03/09 au 09/09");
    EXPECT_EQ(lignes[6].Textes[T::Libelle], "M0");
    EXPECT_TRUE(lignes[6].Personnel);
    EXPECT_FALSE(lignes[7].Personnel);
    // Donnees puts "p" in this figure, so an empty text shows that the builder drops it.
    EXPECT_EQ(lignes[6].Textes[T::Prevus], "") << "a reason's planned time stays empty";
    EXPECT_EQ(lignes[6].Textes[T::NonAssures], "1");
    EXPECT_EQ(lignes[20].Textes[T::Libelle], "Jour");
    EXPECT_EQ(lignes[21].Textes[T::Date], "J8");
}

// Monday 10 September: the first teacher is away for reason 1 over the placement school's courses.
class ImpressionStatistiquesAbsencesTest : public EcolePlacement {
protected:
    // Places in a day. The second Monday starts at 7 * 8 = 56, and the absence from 56 to 63
    // covers its eight places.
    static constexpr uint32_t J = 8;
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().JoursOuvres = {true, true, true, true, true, false, false};
        debut = DateDebutPeriode2();
        fin = DateFinPeriode2();
        const uint32_t lundi = 7 * J;
        ASSERT_TRUE(AjouterAbsence(lundi, lundi + 7, 1, prof1, 0));
        // Seven days, from that Monday (start + 7) to the Sunday (start + 13), set before the
        // window is created and entered.
        DateDebutPeriode2() = InfosBase().DateDebutAnnee + 7;
        DateFinPeriode2() = InfosBase().DateDebutAnnee + 13;
        fiche = std::make_unique<TFicheStatAbsences>();
        fiche->resize(900, 600);
        fiche->Entrer();
    }
    void TearDown() override
    {
        // The window is left and destroyed while its period still holds; the saved bounds come
        // back afterwards.
        fiche->Sortir();
        fiche.reset();
        DateDebutPeriode2() = debut;
        DateFinPeriode2() = fin;
        EcolePlacement::TearDown();
    }
    std::unique_ptr<TFicheStatAbsences> fiche;
    double debut = 0, fin = 0;
};

// The print copies the window's texts cell for cell: the totals, and each day (the run of days without
// absence reading its count in the date cell).
TEST_F(ImpressionStatistiquesAbsencesTest, ThePrintCopiesTheTextsTheWindowWrites)
{
    const TDonneesStatistiquesImp d = DonneesImpressionStatistiques(*fiche);
    // A reference into the window, read again once the reasons are unfolded.
    const TStatistiquesAbsences& s = fiche->Statistiques();
    ASSERT_EQ(d.Jours.size(), s.Jours().size());
    ASSERT_GE(d.Jours.size(), 2u);
    // Window columns 2 to 9 are figures 0 to 7 of the print, so column 3 is figure 1. Row -1 of
    // the totals is the overall line.
    for (int32_t c = 2; c <= 9; ++c) {
        EXPECT_EQ(d.Totaux[size_t(c - 2)], fiche->TexteTotal(-1, c)) << c;
        for (size_t j = 0; j < d.Jours.size(); ++j)
            EXPECT_EQ(d.Jours[j].Chiffres[size_t(c - 2)], fiche->TexteJour(j, c)) << j << " " << c;
    }
    EXPECT_TRUE(d.Jours[0].SansAbsence);
    EXPECT_EQ(d.Jours[0].Date, fiche->TexteJour(0, 1));
    EXPECT_EQ(d.Jours[0].Nom, "");
    EXPECT_EQ(d.Jours[1].Date, DateStatistiques(InfosBase().DateDebutAnnee + 7));
    EXPECT_EQ(d.LibelleTotaux, TraduireCle(fiche->Deploye() ? "FicStAbsDetailParMotif" : "WinConstTotal"));
    EXPECT_NE(d.Titre.find(DateStatistiques(DateFinPeriode2())), std::string::npos);

    // Unfolded by reason, the totals row is titled so and each reason of the window follows it.
    const bool deploye = fiche->Deploye();
    // The double click toggles the detail. Both calls depend on the state read before the first,
    // so the window ends as it began.
    if (!deploye)
        fiche->ListeTotalStatAbsencesDblClick(0, 0);
    const TDonneesStatistiquesImp motifs = DonneesImpressionStatistiques(*fiche);
    ASSERT_EQ(motifs.Motifs.size(), s.Motifs().size());
    ASSERT_FALSE(motifs.Motifs.empty());
    EXPECT_EQ(motifs.LibelleTotaux, TraduireCle("FicStAbsDetailParMotif"));
    EXPECT_EQ(motifs.Motifs[0].Libelle, fiche->TexteTotal(0, 1));
    EXPECT_EQ(motifs.Motifs[0].Chiffres[1], fiche->TexteTotal(0, 3));
    EXPECT_EQ(motifs.Motifs[0].Personnel, StatutMotifAbsence(s.Motifs()[0].Motif) == StatutMotifPersonnel);
    if (!deploye)
        fiche->ListeTotalStatAbsencesDblClick(0, 0);
}

TEST_F(ImpressionStatistiquesAbsencesTest, ColumnsShareTheWidthByWeightAndThePrintGoesToPdf)
{
    TProprietes options;
    TFicheImpAbsenceStatistique f(fiche.get());
    f.OptionsDefinition = &options;
    f.show();
    for (bool b : f.Colonnes())
        EXPECT_TRUE(b);
    DossierTemporaire dossier{"vok-impression-statistiques"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("statistiques.pdf"); }};
    // Sans lists the columns switched off, Poids the weights of those left, in order. With all
    // nine the weights add up to 280 + 8 * 200 = 1880, so the first takes about 14.9 % of the
    // width; alone it takes all of it; without columns 0 and 5 the seven others get a seventh
    // each.
    struct Cas {
        std::vector<size_t> Sans;
        std::vector<double> Poids;
    };
    for (const Cas& c : std::vector<Cas>{{{}, {280, 200, 200, 200, 200, 200, 200, 200, 200}},
                                         {{1, 2, 3, 4, 5, 6, 7, 8}, {280}},
                                         {{0, 5}, {200, 200, 200, 200, 200, 200, 200}}}) {
        // The same window serves all the cases, so the columns switched off by the previous one
        // are put back first.
        f.Colonnes().fill(true);
        for (size_t k : c.Sans)
            f.Colonnes()[k] = false;
        // An empty hook stands in for the preview, so the report is prepared and its widths
        // computed without a preview to close.
        TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu,
                                                                        [](TQRVCLReport&) {});
        // Button 1 returns false even though the widths are ready, whereas button 2 returns true
        // after printing.
        EXPECT_FALSE(f.CliquerBouton(1));
        const double W = f.Rapport().LargeurImprimable * 10;
        const double somme = std::accumulate(c.Poids.begin(), c.Poids.end(), 0.0);
        ASSERT_EQ(f.Largeurs().size(), c.Poids.size());
        for (size_t i = 0; i < c.Poids.size(); ++i)
            EXPECT_NEAR(f.Largeurs()[i], W * c.Poids[i] / somme, 1e-6) << i;
    }
    // The last case left columns 0 and 5 off, and texts from them are searched in the PDF.
    f.Colonnes().fill(true);
    ASSERT_TRUE(f.CliquerBouton(2));
    const std::string texte = SortieDeCommande("pdftotext '" + (dossier / "statistiques.pdf").string() + "' -");
    for (const std::string& attendu : {TraduireCle("FicImpAbsenceStatistiqueTauxDAbsenteisme"),
                                       DateStatistiques(DateDebutPeriode2()), TraduireCle("FicStAbsJoursSansAbsence"),
                                       fiche->TexteJour(0, 1), fiche->TexteTotal(-1, 4), TraduireCle("FicStAbsTitreBas")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

TEST_F(ImpressionStatistiquesAbsencesTest, TheColumnChoiceIsSavedUnderItsKeys)
{
    TProprietes options;
    // Only this key exists beforehand. The other columns have none and start switched on, which is
    // why OnImprimeJour is saved as true.
    options.Ajouter("OnImprimeTaux", ValeurBooleen(false));
    {
        TFicheImpAbsenceStatistique f(fiche.get());
        f.OptionsDefinition = &options;
        f.show();
        EXPECT_FALSE(f.Colonnes()[3]);
        EXPECT_FALSE(f.CaseColonne(3)->Checked());
        EXPECT_EQ(f.CaseColonne(0)->Caption().toStdString(),
                  TraduireCle("FicStAbsJour") + "/ " + TraduireCle("FicLsAbsAbsMotif"));
        // Column 8 is the one saved under OnImprimeReel, as column 3 is under OnImprimeTaux.
        f.CaseColonne(8)->SetChecked(false);
        f.close();
    }
    // Each default is the opposite of the expected value, so a key that was not written fails the
    // check.
    EXPECT_FALSE(options.LireBooleen("OnImprimeTaux", true));
    EXPECT_FALSE(options.LireBooleen("OnImprimeReel", true));
    EXPECT_TRUE(options.LireBooleen("OnImprimeJour", false));
    // Without a statistics window the constructor still succeeds, and Texte holds a message.
    EXPECT_FALSE(TFicheImpAbsenceStatistique(nullptr).Texte.empty()) << "nothing to print without the display";
}

} // namespace test_impression_statistiques_absences
