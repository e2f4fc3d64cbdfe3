/*
 * Checks how the alignment table is laid out in printed lines, then how the print form feeds that
 * layout and sends it to a preview or a PDF. The first tests call ConstruireImpressionAlignement
 * on hand-made data, with a width that depends only on the character count, so that page breaks
 * and reference numbers come out exact without any font. The fixture's tests go through real
 * services, which are created, aligned and gathered into a grid before the form is opened. The
 * form reads that grid from global lists that outlive a test, so the fixture empties them on both
 * sides. The last test also needs the pdftotext command.
 */
#include "forecast/ui/FicImpPreparationAlignement.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "settings/InfosBase.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QComboBox>

#include <string>
#include <vector>

namespace test_fic_imp_preparation_alignement {

using namespace vok::test;

// Ten units a character: a sub-cell of 100 holds ten.
int32_t Dix(const std::string& texte) { return int32_t(texte.size()) * 10; }

// One sub-cell as the layout receives it. By default it has no mark and a white ground, so a test
// names only what it is about. An empty volume gives no hours line, and the first teacher then
// moves up to the first line.
TContenuSousCase Contenu(std::string volume, std::vector<std::string> profs, uint8_t marques = 0,
                         TColor couleur = clWhite)
{
    TContenuSousCase c;
    c.TexteVolume = std::move(volume);
    c.Professeurs = std::move(profs);
    c.Marques = marques;
    c.Couleur = couleur;
    return c;
}

// R is the number of lines on a page and N the number of classes across it. With no margin and Dix
// as the measure, a lone sub-cell takes ten characters and a reference line forty. The longest
// reference text below has 34 characters, so each reference stays on one line.
TGeometrieImpAlignement Geometrie(uint32_t R, uint32_t N)
{
    TGeometrieImpAlignement g;
    g.R = R;
    g.N = N;
    g.LargeurClasse = 100;
    g.Marge = 0;
    g.LargeurRenvoi = 400;
    g.Largeur = Dix;
    return g;
}

// Classes are named from C1 upwards, so an expected header can be written out by hand. The rows
// are left empty for the test to fill.
TDonneesImpAlignement Donnees(uint32_t classes)
{
    TDonneesImpAlignement d;
    d.TitreMatiere = "Matière";
    d.TitreTotal = "Total";
    for (uint32_t c = 1; c <= classes; ++c)
        d.Classes.push_back("C" + std::to_string(c));
    return d;
}

// Gives every class a single sub-cell with the same content; a test then overwrites the cells that
// must differ. The total is a fixed text that is not worked out from the cells, so it only shows
// where a total gets printed.
TRangeeAlignementImp Rangee(const std::string& libelle, uint32_t classes, const TContenuSousCase& contenu)
{
    TRangeeAlignementImp r;
    r.Libelle = libelle;
    r.Total = "9h00";
    r.Cellules.assign(classes, {contenu});
    return r;
}

std::vector<size_t> Indices(const std::vector<TLigneImpAlignement>& lignes, uint8_t genre)
{
    std::vector<size_t> indices;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Genre == genre)
            indices.push_back(i);
    return indices;
}

// Numbers are given at the first meeting, reading the rows from the top and each row from the
// left. MATHS meets the long content in its second class and takes 1, ANGLAIS opens with another
// teacher and takes 2, and its second class finds 1 again.
TEST(ImpressionAlignement, ContentsTooWideShareTheirReferenceNumberOverThePrint)
{
    TDonneesImpAlignement d = Donnees(3);
    const TContenuSousCase court = Contenu("2h00", {"MARTIN"});
    const TContenuSousCase large = Contenu("2h00", {"DUPONT-DURAND"}, MarquesAlignement::Reduite |
                                                                         MarquesAlignement::Dedoublee, 0x00FF00);
    TRangeeAlignementImp a = Rangee("MATHS", 3, court);
    // Two equal sub-cells in one class must share a number as well, not only equal cells of
    // different rows.
    a.Cellules[1] = {large, large};
    a.Cellules[2] = {};
    TRangeeAlignementImp b = Rangee("ANGLAIS", 3, large);
    // Only the first class changes; the other two keep the content already met in MATHS.
    b.Cellules[0][0].Professeurs = {"ALEXANDRE-BENOIT"};
    d.Rangees = {a, b};
    TRenvois renvois;
    const auto lignes = ConstruireImpressionAlignement(d, Geometrie(40, 5), renvois);

    // "DUPONT-DURAND" is 13 characters: every such sub-cell prints (1); the other teacher gets (2).
    ASSERT_EQ(renvois.NombreRenvois(), 2u);
    const auto matieres = Indices(lignes, GenreLigneAlignement::Matiere);
    ASSERT_EQ(matieres.size(), 3u); // MATHS on 2 lines (hours, teacher), ANGLAIS referenced on 1
    const TLigneImpAlignement& maths1 = lignes[matieres[0]];
    // LignesRangee is the height of the whole row, set by its tallest cell: the hours and one
    // teacher make 2. A referenced sub-cell needs a single line, which is why ANGLAIS, referenced
    // throughout, is 1 high.
    EXPECT_EQ(maths1.LignesRangee, 2u);
    EXPECT_EQ(maths1.Cases[0][0].Texte, "2h00");
    EXPECT_EQ(lignes[matieres[1]].Cases[0][0].Texte, "MARTIN");
    ASSERT_EQ(maths1.Cases[1].size(), 2u);
    EXPECT_EQ(maths1.Cases[1][0].Renvoi, 1u);
    EXPECT_EQ(maths1.Cases[1][1].Renvoi, 1u);
    EXPECT_EQ(maths1.Cases[1][1].Couleur, 0x00FF00);
    // A class without a service of the subject: one white empty sub-cell.
    ASSERT_EQ(maths1.Cases[2].size(), 1u);
    EXPECT_TRUE(maths1.Cases[2][0].Vide);
    EXPECT_EQ(maths1.Cases[2][0].Couleur, clWhite);
    const TLigneImpAlignement& anglais = lignes[matieres[2]];
    EXPECT_EQ(anglais.LignesRangee, 1u);
    EXPECT_EQ(anglais.Cases[0][0].Renvoi, 2u);
    EXPECT_EQ(anglais.Cases[1][0].Renvoi, 1u);

    // The references after one blank line, "(R)" then "(D)" at the end, the first line in the colour.
    const auto textes = Indices(lignes, GenreLigneAlignement::Renvoi);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(lignes[textes[0] - 1].Genre, GenreLigneAlignement::Blanche);
    EXPECT_EQ(lignes[textes[0]].Libelle, "(1)  2h00 DUPONT-DURAND (R) (D)");
    EXPECT_EQ(lignes[textes[0]].Couleur, 0x00FF00);
    EXPECT_EQ(lignes[textes[1]].Libelle, "(2)  2h00 ALEXANDRE-BENOIT (R) (D)");
    // Reference numbers start at 1, so 0 and the number after the last are both refused with
    // false.
    std::string texte;
    TColor couleur = 0;
    EXPECT_FALSE(renvois.TexteRenvoi(0, texte, couleur));
    EXPECT_FALSE(renvois.TexteRenvoi(3, texte, couleur));
}

// The volume is left empty on purpose: the teacher's name then stands on the first line, the one
// that also carries the mark. Under an hours line the same name would not compete with the mark
// for room.
TEST(ImpressionAlignement, AMarkNeedsRoomOnTheFirstLine)
{
    // Ten characters fit exactly; with a mark the "X" beside it makes eleven.
    TDonneesImpAlignement d = Donnees(1);
    d.Rangees = {Rangee("A", 1, Contenu("", {"ABCDEFGHIJ"})),
                 Rangee("B", 1, Contenu("", {"ABCDEFGHIJ"}, MarquesAlignement::Reduite))};
    TRenvois renvois;
    const auto lignes = ConstruireImpressionAlignement(d, Geometrie(40, 5), renvois);
    const auto matieres = Indices(lignes, GenreLigneAlignement::Matiere);
    ASSERT_EQ(matieres.size(), 2u);
    // A Renvoi of 0 means that the sub-cell prints its own text; real references count from 1.
    EXPECT_EQ(lignes[matieres[0]].Cases[0][0].Renvoi, 0u);
    EXPECT_EQ(lignes[matieres[0]].Cases[0][0].Texte, "ABCDEFGHIJ");
    EXPECT_EQ(lignes[matieres[1]].Cases[0][0].Renvoi, 1u);
}

// 12 classes at 5 a page: three blocks, each from a new page under its header; totals in the first only.
TEST(ImpressionAlignement, BlocksOfClassesEachStartAPage)
{
    // The header and two rows of one line take 3 of the 10 lines, so a block never overflows its
    // page and a new page can only come from the change of classes.
    const uint32_t R = 10;
    TDonneesImpAlignement d = Donnees(12);
    d.Rangees = {Rangee("MATHS", 12, Contenu("2h00", {})), Rangee("ANGLAIS", 12, Contenu("1h00", {}))};
    TRenvois renvois;
    const auto lignes = ConstruireImpressionAlignement(d, Geometrie(R, 5), renvois);
    const auto entetes = Indices(lignes, GenreLigneAlignement::Entete);
    ASSERT_EQ(entetes.size(), 3u);
    const std::vector<std::vector<std::string>> classes = {
        {"C1", "C2", "C3", "C4", "C5"}, {"C6", "C7", "C8", "C9", "C10"}, {"C11", "C12"}};
    for (size_t b = 0; b < 3; ++b) {
        EXPECT_EQ(entetes[b], b * R);
        const TLigneImpAlignement& e = lignes[entetes[b]];
        EXPECT_EQ(e.Classes, classes[b]);
        EXPECT_EQ(e.TotalImprime, b == 0);
        EXPECT_EQ(e.Total, b == 0 ? "Total" : "");
        for (size_t i : {entetes[b] + 1, entetes[b] + 2}) {
            EXPECT_EQ(lignes[i].Genre, GenreLigneAlignement::Matiere);
            EXPECT_EQ(lignes[i].Cases.size(), classes[b].size());
            EXPECT_EQ(lignes[i].TotalImprime, b == 0);
        }
    }
    // The last page is not filled up: two full pages of 10 lines, then a header and two rows, make
    // 23.
    EXPECT_EQ(lignes.size(), 2 * R + 3);
    EXPECT_EQ(lignes[entetes[0] + 1].Total, "9h00");
}

// A row is never split between pages. It is moved whole, and the header is repeated above it so
// that the new page can be read alone.
TEST(ImpressionAlignement, ASubjectRowThatWouldTakeThePagesLastLineMovesUnderANewHeader)
{
    const uint32_t R = 6;
    TDonneesImpAlignement d = Donnees(2);
    d.Rangees = {Rangee("A", 2, Contenu("1h00", {})), Rangee("B", 2, Contenu("1h00", {})),
                 Rangee("C", 2, Contenu("3h00", {"MARTIN", "DURAND"}))};
    TRenvois renvois;
    const auto lignes = ConstruireImpressionAlignement(d, Geometrie(R, 5), renvois);
    // Header, A, B, then C's three lines would end on line 6: blanks, the header again, C.
    ASSERT_EQ(lignes.size(), 10u);
    for (size_t i : {3u, 4u, 5u})
        EXPECT_EQ(lignes[i].Genre, GenreLigneAlignement::Blanche) << i;
    EXPECT_EQ(lignes[6].Genre, GenreLigneAlignement::Entete);
    EXPECT_EQ(lignes[7].Libelle, "C");
    EXPECT_EQ(lignes[7].LignesRangee, 3u);
    EXPECT_EQ(lignes[9].Cases[1][0].Texte, "DURAND");

    // A row two lines short of the end stays.
    d.Rangees.pop_back();
    d.Rangees.push_back(Rangee("C", 2, Contenu("3h00", {"MARTIN"})));
    TRenvois autres;
    const auto restent = ConstruireImpressionAlignement(d, Geometrie(R, 5), autres);
    ASSERT_EQ(restent.size(), 5u);
    EXPECT_EQ(restent[3].Libelle, "C");
}

// The example's alignment display: 5A and 5B, MATHS aligned in colour with its teachers, 5B's split hours.
class FicImpPreparationAlignementTest : public EcolePlacement {
protected:
    // Durations are fractions of a day, so an hour is 1/24. Hours in the tests are multiplied by H
    // before they are stored or compared.
    static constexpr double H = 1.0 / 24;
    // The base class comes first because it prepares the school that the subject is added to. The
    // subject's number is read straight after its creation, while it is still the current record.
    // The class list is emptied in case an earlier test left something in it.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().DureeHeure = H;
        InfosBase().DureePlace = H / 2;
        ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
        maths = XiNumeroCourant(cadre::Handle(TableMatiere));
        LibererListeCardinaux(ClassesAlignement());
        NiveauAlignement = NiveauAlignementChoixManuel;
    }
    // The global lists and the level are reset before the base class takes the school down, so
    // that the next test starts without rows, teachers or classes from this one.
    void TearDown() override
    {
        LibererListeCardinaux(ClassesAlignement());
        NiveauAlignement = 0;
        LibererLignesMatieres();
        LibererProfesseursDesServices();
        EcolePlacement::TearDown();
    }
    // Replaces the chosen classes. The add call takes no class number: it works on the current
    // record, so each class must be found just before it. ASSERT_TRUE leaves only this function,
    // and the calling test goes on.
    static void Choisir(std::vector<uint32_t> classes)
    {
        LibererListeCardinaux(ClassesAlignement());
        for (uint32_t c : classes) {
            ASSERT_TRUE(cadre::Chercher(TableClasse, c));
            AjouterRangClasseCouranteALaListe(ClassesAlignement());
        }
    }
    // Fills the shared current service, adds it and returns its number, which must be read before
    // another service becomes current. Hours are given as plain numbers and turned into durations
    // here. The check is an EXPECT because ASSERT can't be used in a function that returns a
    // value.
    uint32_t Service(uint32_t classe, double classeH, double dedoubleeH, uint32_t professeur)
    {
        InitialiserServicePrevisionnel();
        TServicePrevisionnel* s = ServicePrevisionnelCourant();
        s->Classe = classe;
        s->Matiere = maths;
        s->Discipline = DisciplineSansNom();
        s->Professeur = professeur;
        s->DureeClasse = classeH * H;
        s->DureeDedoublee = dedoubleeH * H;
        s->Effectif = 25;
        EXPECT_TRUE(AjouterServicePrevisionnelCourant());
        return NumeroServicePrevisionnelCourant();
    }
    // The order matters: the services must exist before they are aligned, and the grid is built
    // last because it gathers the alignment and the chosen classes. The first class has 3 hours,
    // the second 2 and 1 split hour, so the row totals 6. The list of service numbers is only
    // needed for the alignment and is released at once.
    void Construire()
    {
        a = Service(classe1, 3, 0, prof1);
        b = Service(classe2, 2, 1, prof2);
        TListeCardinaux liste{};
        AjouterDansListeTriee(a, liste);
        AjouterDansListeTriee(b, liste);
        EXPECT_TRUE(AlignerServices(liste, PaletteAlignements[3]));
        LibererListeCardinaux(liste);
        Choisir({classe1, classe2});
        ConstruireGrilleAlignement();
    }

    uint32_t maths = 0, a = 0, b = 0;
};

TEST_F(FicImpPreparationAlignementTest, RefusedOnlyWithoutARowOrAClass)
{
    {
        // Messages are recorded within this block only. The print call still returns true when
        // there is nothing to print; the refusal is seen in the recorded message.
        MessagesEnregistres messages;
        ConstruireGrilleAlignement();
        EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("PREP", "ALIGN", nullptr, "SERV"));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer"));
    }
    // One subject row is something to print.
    Construire();
    ASSERT_EQ(LignesMatieres().size(), 1u);
    EXPECT_TRUE(TFicheImpPreparationAlignement().Texte.empty());
    // The subject row is still in the grid; emptying the class list alone must be enough for a
    // refusal. A new form is made for each check because Texte is already set once the form is
    // constructed.
    LibererListeCardinaux(ClassesAlignement());
    EXPECT_FALSE(TFicheImpPreparationAlignement().Texte.empty());
}

TEST_F(FicImpPreparationAlignementTest, TheDisplaysCellsWithTheOptionsContents)
{
    Construire();
    TFicheImpPreparationAlignement f;
    TDonneesImpAlignement d = f.Donnees();
    EXPECT_EQ(d.Classes, (std::vector<std::string>{NomClasse(classe1), NomClasse(classe2)}));
    ASSERT_EQ(d.Rangees.size(), 1u);
    EXPECT_EQ(d.Rangees[0].Libelle, "Mathématiques");
    EXPECT_EQ(d.Rangees[0].Total, TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree{6 * H}));
    ASSERT_EQ(d.Rangees[0].Cellules.size(), 2u);
    const TContenuSousCase& cb = d.Rangees[0].Cellules[1].at(0);
    // The volume counts the split hour with the others, 2 + 1 = 3, and the mark tells that part of
    // it is split.
    EXPECT_EQ(cb.TexteVolume, TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree{3 * H}));
    EXPECT_EQ(cb.Marques, MarquesAlignement::Dedoublee);
    EXPECT_EQ(cb.Couleur, TColor(PaletteAlignements[3]));
    // The teachers of the alignment, as the display lists them.
    EXPECT_EQ(d.Rangees[0].Cellules[0].at(0).Professeurs.size(), ProfesseursDesServices().at(a).size());
    EXPECT_FALSE(cb.Professeurs.empty());

    f.Options().AvecVolumeHoraire = false;
    f.Options().AvecHeuresEffDedoublement = false;
    f.Options().AvecNomProfesseur = false;
    // Donnees reads the options at each call, so the same form gives the new contents. The
    // assignment replaces the rows that cb refers to, so cb must not be read from here on.
    d = f.Donnees();
    EXPECT_FALSE(d.AvecTotal);
    const TContenuSousCase& nu = d.Rangees[0].Cellules[1].at(0);
    EXPECT_TRUE(nu.TexteVolume.empty());
    EXPECT_TRUE(nu.Professeurs.empty());
    EXPECT_EQ(nu.Marques, 0u);
}

// Only two options are stored beforehand; one not found keeps the form's default, as
// AvecVolumeHoraire shows. The options are declared outside the block because the form writes to
// them on closing, and the pointer must be set before show, which reads them.
TEST_F(FicImpPreparationAlignementTest, OptionsReadOnShowAndWrittenOnClose)
{
    Construire();
    TProprietes options;
    options.Ajouter("AvecNomProfesseur", ValeurBooleen(false));
    options.Ajouter("NombreMaxClassesParPage", ValeurEntier(3));
    {
        TFicheImpPreparationAlignement f;
        f.OptionsDefinition = &options;
        f.show();
        EXPECT_FALSE(f.Options().AvecNomProfesseur);
        EXPECT_TRUE(f.Options().AvecVolumeHoraire);
        EXPECT_EQ(f.ComboBoxNombreClassesPage()->currentText(), QStringLiteral("3"));
        // The list starts at 1 class a page, so index 6 stands for 7.
        f.ComboBoxNombreClassesPage()->setCurrentIndex(6);
        f.close();
    }
    EXPECT_EQ(options.LireEntier("NombreMaxClassesParPage", 0), 7);
    // The default passed to each read is the opposite of the expected value, so the check passes
    // only if the value was really written.
    EXPECT_FALSE(options.LireBooleen("AvecNomProfesseur", true));
    EXPECT_TRUE(options.LireBooleen("AvecHeuresEffDedoublement", false));
}

// Printed to PDF: classes, subject, teachers and total; the preview draws the alignment's colour.
TEST_F(FicImpPreparationAlignementTest, PrintedToPdfAndPreviewed)
{
    Construire();
    TFicheImpPreparationAlignement f;
    f.show();
    QImage page;
    // The hook composes the preview's pages as images, at four pixels to each unit of page size,
    // and keeps the first one. It runs during the click on button 1, so page is null until then.
    TInstallationCrochet<std::function<void(TQRVCLReport&)>> apercu(CrochetsDuRapportListe().Apercu, [&](TQRVCLReport& r) {
        r.ComposerImages(int32_t(r.PageLargeur * 4), int32_t(r.PageLongueur * 4), [&](int32_t n, QImage& image) {
            if (n == 1)
                page = image;
        });
    });
    EXPECT_FALSE(f.CliquerBouton(1));
    ASSERT_FALSE(page.isNull());
    // A TColor holds red in its lowest byte and blue in its third, the reverse of a QRgb. The
    // bytes are therefore taken apart one by one: 0x0000FF is pure red.
    const QRgb alignement = QColor(PaletteAlignements[3] & 0xFF, (PaletteAlignements[3] >> 8) & 0xFF,
                                   (PaletteAlignements[3] >> 16) & 0xFF)
                                .rgb();
    uint32_t points = 0;
    for (int32_t y = 0; y < page.height(); ++y)
        for (int32_t x = 0; x < page.width(); ++x)
            points += page.pixel(x, y) == alignement;
    // Only exact matches count, and more than a hundred are asked for, so that a coloured ground
    // passes but a few stray pixels don't.
    EXPECT_GT(points, 100u);

    DossierTemporaire dossier{"vok-impression-alignement"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The hook answers with a path in the temporary folder, whatever name is proposed, so the test
    // knows which file to read back.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("alignement.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    // The final dash makes pdftotext write to its standard output, which is captured here. Only
    // the presence of each text is checked, not its place on the page.
    const std::string texte = SortieDeCommande("pdftotext '" + (dossier / "alignement.pdf").string() + "' -");
    for (const std::string& attendu : {NomClasse(classe1), NomClasse(classe2), std::string("Mathématiques"),
                                       std::string("MARTIN"), TraduireCle("WinConstTotal"),
                                       TraduireCle("FicImpPreparationAlignementTitre")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

} // namespace test_fic_imp_preparation_alignement
