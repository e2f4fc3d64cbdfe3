/*
 * Exports a small in-memory table to delimited text, fixed-width text and DBase targets, and
 * compares the resulting bytes with exact expectations. ExportDeTest supplies the columns and
 * rows: Exporter starts it, pulls rows through Suivant, which fills the fields, and the target
 * writes them into a memory stream. Some tests read the output back, through the import source,
 * the DBase reader or a Python module. Others follow what surrounds the rows: the saved choice of
 * columns, the progress calls and the remarks about cut values.
 */
#include "exchange/colonnes/ExportationEnColonnes.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exchange/ChampsStandard.h"
#include "exchange/DBase.h"
#include "framework/base/Patience.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "support/DossierTemporaire.h"

namespace {

using Lignes = std::vector<std::string>;

// Copies the bytes without converting them, so the expectations cover the encoding, the padding
// and the line ends too.
std::string Texte(const TMemoryStream& flux)
{
    return std::string(flux.Octets().begin(), flux.Octets().end());
}

// A kind of data reduced to a table of rows: each column of a row is a text.
class ExportDeTest : public TExportationEnColonnes {
public:
    struct Colonne {
        std::string Nom;
        // Null declares a column without a field: it can be chosen and asked about, but appears
        // neither in the written file nor in the saved choice.
        TClasseChampColonne Classe;
        int32_t Largeur;
        // When empty, the title is made from Libelle by raising its ASCII letters alone: "Prénom"
        // gives "PRéNOM".
        std::string Titre;
        std::string Libelle;
    };
    // DeclarerColonnes reads FColonnesDeclarees, which doesn't exist yet while the base
    // constructor runs. The declaration therefore has to come after construction, and the tests
    // build their objects through CreerAvecProprietes.
    ExportDeTest(std::vector<Colonne> colonnes, std::vector<Lignes> lignes)
        : FColonnesDeclarees(std::move(colonnes)), FLignes(std::move(lignes))
    {
    }
    void DeclarerColonnes() override
    {
        for (const Colonne& c : FColonnesDeclarees)
            DeclarerColonne(c.Nom, c.Classe, c.Largeur, c.Titre, c.Libelle);
    }
    void Commencer() override
    {
        // Rewinds the table so that one object can be exported again; without this a second run
        // would find FRang at the end and write no row.
        FRang = 0;
        ++Commences;
    }
    void Terminer() override { ++Termines; }
    bool Suivant(TExport& exportation) override
    {
        // FRang is 0 until the first row is handed out, so the count is announced before any row
        // and not repeated once rows flow. An empty table announces 0 and then ends.
        if (FRang == 0)
            FixerNombreAExporter(static_cast<int32_t>(FLignes.size()));
        if (FRang >= FLignes.size())
            return false;
        const Lignes& ligne = FLignes[FRang++];
        // Cells are matched by declared position, whatever order the user chose. dynamic_cast
        // gives null for a null pointer or another field class, and that column is passed over.
        // ligne.at throws if a row has fewer cells than are needed.
        for (size_t i = 0; i < FColonnesDeclarees.size(); ++i)
            if (auto* champ = dynamic_cast<TChampStdString*>(exportation.ChampParNom(FColonnesDeclarees[i].Nom)))
                champ->Valeur = ligne.at(i);
        return true;
    }
    std::string Titre() const override { return "Essai"; }
    std::string NomSection() const override { return "EXP_ESSAI"; }

    // Counted rather than flagged, so that a test can tell one call per run from a repeated or
    // forgotten one.
    int Commences = 0;
    int Termines = 0;

private:
    std::vector<Colonne> FColonnesDeclarees;
    std::vector<Lignes> FLignes;
    size_t FRang = 0;
};

const TClasseChampColonne Txt = &ClasseChamp<TChampStdString>;

std::unique_ptr<ExportDeTest> Eleves(const TProprietes* choix = nullptr)
{
    // The data carry the edge cases: a given title, two titles made from labels, a column without
    // field, accents, an empty cell, and a label text of exactly 18 characters that holds both a
    // separator and quotes.
    return CreerAvecProprietes<ExportDeTest>(
        choix,
        std::vector<ExportDeTest::Colonne>{{"NOM", Txt, 7, "NOM", "Nom"},
                                           {"PRENOM", Txt, 7, "", "Prénom"},
                                           {"LIBELLE", Txt, 18, "", "Libellé"},
                                           {"REMARQUE", nullptr, 5, "REM", "Remarque"}},
        std::vector<Lignes>{{"Durand", "Élise", "3e A; latin \"fort\"", "x"}, {"Martin", "Luc", "", "y"}});
}

} // namespace

TEST(ExportationEnColonnes, TitlesWidthsAndLabelsOfTheDeclaredColumns)
{
    auto exportation = Eleves();
    EXPECT_EQ(exportation->TitreColonne("LIBELLE"), "LIBELLé");
    // Columns are found whatever the case of the name. An unknown name, as with ABSENT below,
    // answers an empty title or a width of 0 instead of failing.
    EXPECT_EQ(exportation->TitreColonne("prenom"), "PRéNOM");
    EXPECT_EQ(exportation->TitreColonne("NOM"), "NOM");
    EXPECT_EQ(exportation->TitreColonne("ABSENT"), "");
    EXPECT_EQ(exportation->LargeurColonne("LIBELLE"), 18);
    EXPECT_EQ(exportation->LargeurColonne("ABSENT"), 0);
    EXPECT_EQ(exportation->ClasseDeColonne("REMARQUE"), nullptr);
    // With no saved choice, all declared columns are chosen in declaration order, REMARQUE
    // included although it has no field.
    EXPECT_EQ(exportation->ColonnesChoisies, (Lignes{"NOM", "PRENOM", "LIBELLE", "REMARQUE"}));
    // Declared again under its name, a column keeps its place and takes the new values.
    exportation->DeclarerColonne("nom", Txt, 9, "", "Nom de famille");
    // "nom" matched NOM without regard to case, so the count stays 4. The new title is empty, so
    // it now comes from the label and the old "NOM" is not kept.
    EXPECT_EQ(exportation->NombreColonnes(), 4);
    EXPECT_EQ(exportation->TitreColonne("NOM"), "NOM DE FAMILLE");
}

TEST(ExportationEnColonnes, SavedChoiceIgnoresVanishedColumnsAndKeepsTheOrder)
{
    TProprietes choix;
    // An entry gives a column name and its rank. DISPARUE at 1 is not declared and is skipped
    // without ending the reading, since NOM at 2 is kept. PRENOM at 7 lies past the gap after 2
    // and is not taken.
    choix.Ajouter("LIBELLE", ValeurEntier(0));
    choix.Ajouter("DISPARUE", ValeurEntier(1));
    choix.Ajouter("NOM", ValeurEntier(2));
    choix.Ajouter("PRENOM", ValeurEntier(7));
    auto exportation = Eleves(&choix);
    EXPECT_EQ(exportation->ColonnesChoisies, (Lignes{"LIBELLE", "NOM"}));
}

TEST(ExportationEnColonnes, DelimitedTextWithTitlesLeavesOutColumnsWithoutFieldAndSavesTheChoice)
{
    auto exportation = Eleves();
    TProprietes reglages;
    // An entry from an earlier choice. It must be gone after the run: the count of 3 below leaves
    // room for NOM, PRENOM and LIBELLE alone.
    reglages.Ajouter("ANCIEN", ValeurEntier(0));
    TMemoryStream flux;
    TSourceExportTxtConfigurationExterne cible(flux, ';');
    cible.AvecTitres = true;
    // The answer counts the records written, 2 here, without the title line.
    EXPECT_EQ(exportation->Exporter(cible, nullptr, &reglages), 2);
    // The label holds the separator, so it is quoted and its inner quotes are doubled. The empty
    // last cell leaves a bare separator, and no line end follows the last row.
    EXPECT_EQ(Texte(flux), "NOM;PRéNOM;LIBELLé\r\nDurand;Élise;\"3e A; latin \"\"fort\"\"\"\r\nMartin;Luc;");
    EXPECT_EQ(reglages.Nombre(), 3);
    EXPECT_EQ(reglages.LireEntier("LIBELLE", -1), 2);
    EXPECT_FALSE(reglages.Existe("REMARQUE"));
    // The saved choice gives back the same columns in the same order.
    auto reprise = Eleves(&reglages);
    EXPECT_EQ(reprise->ColonnesChoisies, (Lignes{"NOM", "PRENOM", "LIBELLE"}));
}

TEST(ExportationEnColonnes, TwoRunsWriteTheSameFile)
{
    auto exportation = Eleves();
    exportation->ColonnesChoisies = {"LIBELLE", "NOM"};
    std::string premier;
    for (int run = 0; run < 2; ++run) {
        TMemoryStream flux;
        TSourceExportTxtColonnesFixesConfigurationExterne cible(flux);
        cible.AvecTitres = true;
        EXPECT_EQ(exportation->Exporter(cible, nullptr, nullptr), 2);
        if (run == 0)
            premier = Texte(flux);
        else
            EXPECT_EQ(Texte(flux), premier);
    }
    // Widths count characters, not bytes: "LIBELLé" takes 7 of its 18 and gets 11 spaces. The
    // first label fills its 18 exactly, so "Durand" follows with nothing between, and nothing is
    // quoted.
    EXPECT_EQ(premier, "LIBELLé" + std::string(11, ' ') + "NOM    \r\n" +
                           "3e A; latin \"fort\"Durand \r\n" + std::string(18, ' ') + "Martin ");
    EXPECT_EQ(exportation->Commences, 2);
    EXPECT_EQ(exportation->Termines, 2);
}

TEST(ExportationEnColonnes, ATargetThatIsNotAColumnTargetIsRefusedAndTheChoiceStillSaved)
{
    // Derives straight from TSourceExport, so Exporter cannot use it as a column target. The three
    // saved entries below show that the choice is stored before the refusal is thrown.
    class CibleNue : public TSourceExport {
    public:
        void Commencer(TCorrespondanceExport&) override {}
        void EcrireLigne(TCorrespondanceExport&) override {}
    } cible;
    auto exportation = Eleves();
    TProprietes reglages;
    EXPECT_THROW(exportation->Exporter(cible, nullptr, &reglages), EExceptionImportExport);
    EXPECT_EQ(reglages.Nombre(), 3);
}

TEST(ExportationEnColonnes, TextWrittenByTheTargetReadsBackAsTheSameCells)
{
    // Between them the cells hold the three separators, quotes at both ends, quotes alone,
    // accents, outer spaces and a fully empty row. " espaces " has 9 characters for a width of 5:
    // delimited text must not cut it.
    const std::vector<Lignes> lignes = {
        {"a;b", "c\td", "\"cité\""}, {"é è ç", "", " espaces "}, {"x,y", "«»", "\"\""}, {"", "", ""}};
    for (char separateur : {';', '\t', ','}) {
        auto exportation = CreerAvecProprietes<ExportDeTest>(
            nullptr,
            std::vector<ExportDeTest::Colonne>{{"A", Txt, 5, "", "A"}, {"B", Txt, 5, "", "B"}, {"C", Txt, 5, "", "C"}},
            lignes);
        TMemoryStream flux;
        TSourceExportTxtConfigurationExterne cible(flux, separateur);
        ASSERT_EQ(exportation->Exporter(cible, nullptr, nullptr), 4);
        TSourceImportTxt source(flux, 0, separateur, "RELU.TXT");
        std::unique_ptr<TCorrespondanceImport> correspondance;
        // No titles were written, so this first line is already data. It serves here to find the
        // three columns, and must be read again as a row after Commencer.
        source.ColonnesDePremiereLigne(correspondance);
        ASSERT_EQ(source.NombreColonnes(), 3);
        std::vector<std::unique_ptr<TChampStdString>> champs;
        for (int32_t i = 0; i < 3; ++i) {
            // The correspondence receives a bare pointer while the vector owns the field. Holding
            // the fields by unique_ptr keeps their addresses valid when the vector grows.
            champs.push_back(std::make_unique<TChampStdString>(source.NomColonne(i), "", "", false));
            correspondance->Associer(source.NomColonne(i), champs.back().get());
        }
        std::vector<Lignes> relu;
        source.Commencer();
        while (source.ResteDesLignes()) {
            source.LireLigne(*correspondance);
            relu.push_back({champs[0]->Valeur, champs[1]->Valeur, champs[2]->Valeur});
        }
        EXPECT_EQ(relu, lignes) << int(separateur);
    }
}

namespace {

uint32_t U32(const std::vector<uint8_t>& o, size_t i)
{
    // The low byte comes first: 02 00 00 00 gives 2. Indexing is unchecked, so the caller must
    // make sure that four bytes exist from i on.
    return uint32_t(o[i]) | uint32_t(o[i + 1]) << 8 | uint32_t(o[i + 2]) << 16 | uint32_t(o[i + 3]) << 24;
}

std::string Octets(const std::vector<uint8_t>& o, size_t debut, size_t n)
{
    // Built from iterators, the string keeps zero bytes, which the comparison of the padded
    // 11-byte names needs.
    return std::string(o.begin() + static_cast<std::ptrdiff_t>(debut),
                       o.begin() + static_cast<std::ptrdiff_t>(debut + n));
}

} // namespace

TEST(ExportationEnColonnes, DBaseTargetLaysOutHeaderDescriptorsRecordsAndTheFinalCount)
{
    auto exportation = Eleves();
    TMemoryStream flux;
    TSourceExportDBaseConfigurationExterne cible(flux);
    ASSERT_EQ(exportation->Exporter(cible, nullptr, nullptr), 2);
    const std::vector<uint8_t>& o = flux.Octets();
    // 130 is a 32-byte header, three 32-byte descriptors and 2 end bytes; a record takes 1 + 7 + 7
    // + 18 = 33. An assertion, because the lines below index the bytes without checks.
    ASSERT_EQ(o.size(), 130u + 2 * 33 + 1);
    EXPECT_EQ(o[0], 0x03);
    EXPECT_EQ(U32(o, 4), 2u);
    EXPECT_EQ(o[8] | o[9] << 8, 130);
    EXPECT_EQ(o[10] | o[11] << 8, 33);
    const std::vector<std::tuple<std::string, uint8_t>> champs = {
        {std::string("NOM") + std::string(8, '\0'), 7},
        {std::string("PR\x82NOM") + std::string(5, '\0'), 7},
        {std::string("LIBELL\x82") + std::string(4, '\0'), 18}};
    for (size_t i = 0; i < champs.size(); ++i) {
        const size_t d = 32 + 32 * i;
        EXPECT_EQ(Octets(o, d, 11), std::get<0>(champs[i])) << i;
        EXPECT_EQ(o[d + 11], 'C');
        EXPECT_EQ(o[d + 16], std::get<1>(champs[i]));
        EXPECT_EQ(o[d + 17], 0);
    }
    EXPECT_EQ(o[128], 0x0D);
    EXPECT_EQ(o[129], 0x00);
    // A record opens with a space, the mark of a record not deleted. The second one starts at 130
    // + 33 = 163.
    EXPECT_EQ(Octets(o, 130, 33), " Durand \x90lise  3e A; latin \"fort\"");
    EXPECT_EQ(Octets(o, 163, 33), " Martin Luc" + std::string(22, ' '));
    EXPECT_EQ(o.back(), 0x1A);
}

TEST(ExportationEnColonnes, DBaseFieldsWhoseCutTitlesMeetAreNumberedAndReported)
{
    auto exportation = CreerAvecProprietes<ExportDeTest>(
        nullptr,
        std::vector<ExportDeTest::Colonne>{{"R1", Txt, 4, "RESPONSABLE 1", ""},
                                           {"R2", Txt, 4, "RESPONSABLE 2", ""},
                                           {"R3", Txt, 4, "Responsable 3", ""}},
        std::vector<Lignes>{{"a", "b", "c"}});
    TMemoryStream flux;
    TSourceExportDBaseConfigurationExterne cible(flux);
    ASSERT_EQ(exportation->Exporter(cible, nullptr, nullptr), 1);
    TFichierDBase fichier;
    ASSERT_TRUE(DBaseOuvrirOctets(flux.Octets(), "R.DBF", fichier));
    ASSERT_EQ(fichier.Champs.size(), 3u);
    // Field names hold 10 characters, so all three titles are cut to the same ten letters, case
    // aside. The first keeps them; the next two give up their last letter for 2 and 3. Hence two
    // remarks and not three.
    EXPECT_EQ(fichier.Champs[0].Nom, "RESPONSABL");
    EXPECT_EQ(fichier.Champs[1].Nom, "RESPONSAB2");
    EXPECT_EQ(fichier.Champs[2].Nom, "Responsab3");
    // Records are numbered from 1 here, not from 0.
    ASSERT_TRUE(DBaseLireArticle(fichier, 1));
    std::string texte;
    DBaseLireChaine(fichier, "RESPONSAB2", texte);
    EXPECT_EQ(texte, "b");
    DBaseLireChaine(fichier, "Responsab3", texte);
    EXPECT_EQ(texte, "c");
    ASSERT_EQ(exportation->Remarques.size(), 2u);
    EXPECT_NE(exportation->Remarques[0].find("«\u00A0RESPONSABLE 2\u00A0»"), std::string::npos);
    EXPECT_NE(exportation->Remarques[0].find("«\u00A0RESPONSAB2\u00A0»"), std::string::npos);
}

// An independent reader of DBase files checks what the target writes.
TEST(ExportationEnColonnes, DBaseFileReadsBackWithAnIndependentReader)
{
    // The Debian package installs the module for the system's interpreter, which another on the path may hide.
    std::string python;
    for (const char* candidat : {"python3", "/usr/bin/python3"})
        if (python.empty() && std::system((std::string(candidat) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0)
            python = candidat;
    if (python.empty())
        GTEST_SKIP() << "le module python3 dbfread est absent\u00A0: la relecture indépendante n'est pas faite";
    vok::test::DossierTemporaire dossier{"vok-export-dbase"};
    auto exportation = Eleves();
    TMemoryStream flux;
    TSourceExportDBaseConfigurationExterne cible(flux);
    ASSERT_EQ(exportation->Exporter(cible, nullptr, nullptr), 2);
    vok::test::EcrireFichier(dossier / "ELEVES.DBF", Texte(flux));
    // The code page is given outright, so the reader does not have to work it out from the file.
    // The script writes the fields, then the records; the reader strips the padding, so "Luc"
    // comes back bare.
    const std::string script = "import dbfread\n"
                               "t = dbfread.DBF('" + dossier.Fichier("ELEVES.DBF") + "', encoding='cp850', char_decode_errors='strict')\n"
                               "out = open('" + dossier.Fichier("lu.txt") + "', 'w', encoding='utf-8')\n"
                               "for f in t.fields: out.write('%s|%s|%d|%d\\n' % (f.name, f.type, f.length, f.decimal_count))\n"
                               "for r in t: out.write('|'.join(r.values()) + '\\n')\n"
                               "out.close()\n";
    vok::test::EcrireFichier(dossier / "lire.py", script);
    ASSERT_EQ(std::system((python + " " + dossier.Fichier("lire.py")).c_str()), 0);
    EXPECT_EQ(vok::test::LireFichier(dossier / "lu.txt"), "NOM|C|7|0\n"
                                                          "PRéNOM|C|7|0\n"
                                                          "LIBELLé|C|18|0\n"
                                                          "Durand|Élise|3e A; latin \"fort\"\n"
                                                          "Martin|Luc|\n");
}

namespace {

// Stands for the window's progress bar, which the core's tests do not show.
class BarreEnregistree : public IPatience {
public:
    bool Interrompu() override { return false; }
    void FixerTexteInfoProgression(const std::string&) override {}
    void FixerValeur(uint32_t valeur) override { Valeurs.push_back("=" + std::to_string(valeur)); }
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t valeur) override { Valeurs.push_back("max" + std::to_string(valeur)); }
    void Avancer(uint32_t pas) override { Valeurs.push_back("+" + std::to_string(pas)); }
    void Afficher() override {}
    void Masquer() override {}
    // One list for three kinds of calls, told apart by prefix, so that their relative order is
    // checked as well as their values.
    Lignes Valeurs;
};

} // namespace

TEST(ExportationEnColonnes, TheBarGoesFromTheAnnouncedCountByRecordToItsEnd)
{
    auto exportation = Eleves();
    BarreEnregistree barre;
    TMemoryStream flux;
    TSourceExportTxtConfigurationExterne cible(flux, ';');
    exportation->Exporter(cible, &barre, nullptr);
    // "max2" comes from the count given on the first call of Suivant, "+1" from each record, and
    // "=2" sets the bar at its end.
    EXPECT_EQ(barre.Valeurs, (Lignes{"max2", "+1", "+1", "=2"}));
    // The bar belongs to the run: a later run without one touches nothing.
    exportation->Exporter(cible, nullptr, nullptr);
    EXPECT_EQ(barre.Valeurs.size(), 4u);
}

TEST(ExportationEnColonnes, ValuesWiderThanTheirColumnAreReportedOncePerColumn)
{
    auto exportation = CreerAvecProprietes<ExportDeTest>(
        nullptr, std::vector<ExportDeTest::Colonne>{{"A", Txt, 3, "A", "A"}, {"B", Txt, 3, "B", "B"}},
        std::vector<Lignes>{{"long", "ok"}, {"plus long", "été"}, {"abc", "éték"}});
    for (int cible = 0; cible < 2; ++cible) {
        TMemoryStream flux;
        TSourceExportTxtColonnesFixesConfigurationExterne fixe(flux);
        TSourceExportDBaseConfigurationExterne dbase(flux);
        // The cast gives both branches the same base type, without which the conditional could not
        // yield a reference to either target.
        TSourceExport& c = cible == 0 ? static_cast<TSourceExport&>(fixe) : dbase;
        ASSERT_EQ(exportation->Exporter(c, nullptr, nullptr), 3);
        // The same object served the previous turn, so still finding two remarks shows that a run
        // starts with an empty list.
        ASSERT_EQ(exportation->Remarques.size(), 2u) << cible;
        EXPECT_EQ(exportation->Remarques[0], "Colonne «\u00a0A\u00a0»\u00a0: 2 valeurs dépassent 3 caractères et sont "
                                             "coupées (la première\u00a0: «\u00a0long\u00a0»).");
        EXPECT_NE(exportation->Remarques[1].find("éték"), std::string::npos);
    }
}
