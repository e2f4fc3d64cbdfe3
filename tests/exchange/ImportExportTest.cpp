/*
 * Exercises field declaration, column mappings and whole import and export runs, with sources and
 * targets held in memory. On import a cell goes from SourceDeTest through TCorrespondanceImport
 * into a field, and ImporterLigne then reads that field. On export Suivant fills the fields and
 * CibleDeTest reads them back through TCorrespondanceExport. The import or export object owns its
 * fields while the mappings refer to them by plain pointer, so a mapping is usable only as long as
 * that object lives. The doubles log their start and end calls, and the run tests compare those
 * logs as well as the values.
 */
#include "exchange/ImportExport.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "exchange/ChampsStandard.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"

namespace {

using Lignes = std::vector<std::string>;

// Turns empty values off in addition to the mandatory flag passed in. The export run shows the
// effect: NUMERO, built here, is refused when empty, while LIBELLE, built directly, goes out as an
// empty cell. The empty third argument is the title, which falls back on the label.
std::unique_ptr<TChampStdString> Texte(std::string nom, std::string libelle, bool obligatoire)
{
    auto champ = std::make_unique<TChampStdString>(std::move(nom), std::move(libelle), "", obligatoire);
    champ->VideAutorise = false;
    return champ;
}

// ADRESSE { RUE, VILLE*, CP* } as a guardian's address is declared.
std::unique_ptr<TChampImportExportComposite> Adresse(bool obligatoire = false)
{
    // The order of insertion fixes the index used by SousChamp: 0 is RUE, 1 is VILLE, 2 is CP. It
    // also fixes the order in which missing members are listed in messages, so a new member
    // belongs at the end unless the tests change too.
    std::vector<std::unique_ptr<TChampImportExport>> membres;
    membres.push_back(std::make_unique<TChampStdString>("RUE", "Rue", "", false));
    membres.push_back(std::make_unique<TChampStdString>("VILLE", "Ville", "", true));
    membres.push_back(std::make_unique<TChampStdString>("CP", "Code postal", "", true));
    auto adresse = std::make_unique<TChampImportExportComposite>("ADRESSE", std::move(membres), obligatoire);
    // The constructor takes no label, and the refusal messages quote this one as the name of the
    // set.
    adresse->Libelle = "Adresse";
    return adresse;
}

// The column import of one kind of data, reduced to what the run does with it.
class ImportDeTest : public TImport {
public:
    // The fields are declared from this constructor because a virtual call made while the base
    // class is being built would not reach the DeclarerChamps below.
    ImportDeTest() { Declarer(); }
    void DeclarerChamps() override
    {
        AjouterChamp(Texte("NUMERO", "Numéro", true));
        AjouterChamp(std::make_unique<TChampStringInteger>("AGE", "Âge", "", false));
        AjouterChamp(Adresse());
    }
    void Commencer() override { Appels.push_back("Commencer"); }
    void Terminer() override { Appels.push_back("Terminer"); }
    void Finaliser(TCorrespondanceImport&) override { Appels.push_back("Finaliser"); }
    // Keeps the row number and the town as the field holds it when the row is accepted. The number
    // counts the rows imported so far, from 0, and not the lines of the source: a refused line
    // uses up no number.
    void ImporterLigne(int32_t numero, TCorrespondanceImport&) override
    {
        Numeros.push_back(numero);
        // The cast is unchecked and holds because Adresse builds VILLE as a TChampStdString.
        // Renaming that member would make the lookup give null here.
        Villes.push_back(static_cast<TChampStdString*>(ChampParNom("ADRESSE.VILLE"))->Valeur);
    }
    Lignes Appels;
    std::vector<int32_t> Numeros;
    Lignes Villes;
};

// Stands for the text source (column files come with a later unit): each line gives its cells by column.
class SourceDeTest : public TSourceImport {
public:
    // Each outer element is a line and each pair a column name with its cell text. A line may
    // leave columns out, and their fields then receive nothing for that row. The import is
    // optional, is not owned and serves only for logging.
    explicit SourceDeTest(std::vector<std::vector<std::pair<std::string, std::string>>> lignes,
                          ImportDeTest* import = nullptr)
        : FLignes(std::move(lignes)), FImport(import)
    {
    }
    void Commencer() override
    {
        // Logged in the import's own list, so that one comparison shows the order of calls across
        // both objects: the import starts before its source.
        if (FImport)
            FImport->Appels.push_back("Source.Commencer");
    }
    bool ResteDesLignes() override { return FLue < FLignes.size(); }
    void LireLigne(TCorrespondanceImport& correspondance) override
    {
        // The counter moves on before the failure test below, which therefore sees line numbers
        // counted from 1.
        const auto& cellules = FLignes[FLue++];
        if (FPanneALaLigne == FLue)
            throw EReadError("Erreur de lecture du flux");
        // The result is dropped on purpose of the double's simplicity: false only tells that the
        // column has no field, which does not make the line wrong.
        for (const auto& [colonne, texte] : cellules)
            correspondance.ImporterValeur(colonne, texte);
    }
    // Number, from 1, of the line whose reading fails. The default 0 never matches, as the counter
    // is at least 1 when it is compared.
    size_t FPanneALaLigne = 0;

private:
    std::vector<std::vector<std::pair<std::string, std::string>>> FLignes;
    ImportDeTest* FImport;
    size_t FLue = 0;
};

// The lookup ignores case at each level of the dotted path and gives null, without throwing,
// whichever part is at fault: an unknown member, an unknown set, or a plain field used as if it
// had members.
TEST(ChampsImportExport, PathsFindMembersInAnyCaseAndUnknownPartsGiveNone)
{
    ImportDeTest import;
    TChampImportExport* ville = import.ChampParNom("ADRESSE.VILLE");
    ASSERT_NE(ville, nullptr);
    EXPECT_EQ(ville->Libelle, "Ville");
    EXPECT_EQ(import.ChampParNom("adresse.Ville"), ville);
    EXPECT_EQ(ville->NomComplet(), "ADRESSE.VILLE");
    EXPECT_EQ(import.ChampParNom("ADRESSE.PAYS"), nullptr);
    EXPECT_EQ(import.ChampParNom("DOMICILE.VILLE"), nullptr);
    EXPECT_EQ(import.ChampParNom("NUMERO.VILLE"), nullptr) << "NUMERO n'est pas un ensemble";
    EXPECT_EQ(import.ChampParNom("numero")->Nom, "NUMERO");
    EXPECT_EQ(ville->Titre, "Ville") << "un titre vide prend le libellé";
}

// Verifier only reports, while ViderSiIncomplet changes the values. With VILLE filled and CP empty
// the whole set is emptied, the optional RUE included, so that half an address is never kept.
TEST(ChampsImportExport, ACompositeIsResetWhenAMandatoryMemberIsEmpty)
{
    auto adresse = Adresse();
    auto* ville = static_cast<TChampStdString*>(adresse->SousChamp(1));
    auto* cp = static_cast<TChampStdString*>(adresse->SousChamp(2));
    auto* rue = static_cast<TChampStdString*>(adresse->SousChamp(0));
    rue->Valeur = "1 rue Haute";
    ville->Valeur = "Nantes";
    std::string message;
    EXPECT_FALSE(adresse->Verifier(&message));
    EXPECT_EQ(message, "L'ensemble de champs \"Adresse\" ne sera pas importé car le champ obligatoire \"Code postal\" "
                       "est vide.");
    adresse->ViderSiIncomplet();
    EXPECT_EQ(ville->Valeur, "");
    EXPECT_EQ(rue->Valeur, "") << "tous les membres reviennent au défaut";
    // The reset has emptied VILLE as well, so two mandatory members are now missing: the message
    // turns to the plural and lists them in member order.
    EXPECT_FALSE(adresse->Verifier(&message));
    EXPECT_EQ(message, "L'ensemble de champs \"Adresse\" ne sera pas importé car les champs obligatoires \"Ville\", "
                       "\"Code postal\" sont vides.");
    ville->Valeur = "Nantes";
    cp->Valeur = "44000";
    // RUE is still empty here but is not mandatory, so the set counts as complete and the next
    // call leaves its values alone.
    EXPECT_TRUE(adresse->Verifier(&message));
    adresse->ViderSiIncomplet();
    EXPECT_EQ(ville->Valeur, "Nantes");
}

// Decrire inserts in front of what the list already holds, hence "fin" in last place. The label
// "Adresse" follows the set's description because AvecLibelle is set on it; the member, where it
// was not set, gives its description alone.
TEST(ChampsImportExport, DescriptionsRunFromTheOutermostSetDown)
{
    auto adresse = Adresse();
    adresse->AvecLibelle = true;
    adresse->FixerDescription({"Domicile du responsable"});
    adresse->SousChamp(1)->FixerDescription({"Commune", "en capitales"});
    Lignes lignes{"fin"};
    adresse->SousChamp(1)->Decrire(lignes);
    EXPECT_EQ(lignes, (Lignes{"Domicile du responsable", "Adresse", "Commune", "en capitales", "fin"}));
}

// A field feeds from one column at most. Mapping it to "Colonne 3" detaches it from "Colonne 1",
// but that column stays in the mapping without a field, so the count is still 3.
TEST(CorrespondanceImport, AFieldLeavesItsFormerColumn)
{
    ImportDeTest import;
    TChampImportExport* f = import.ChampParNom("NUMERO");
    TCorrespondanceImport c;
    c.Associer("Colonne 1", f);
    c.Associer("Colonne 2", nullptr);
    c.Associer("Colonne 3", f);
    ASSERT_EQ(c.Nombre(), 3);
    EXPECT_EQ(c.ChampDeColonne("colonne 1"), nullptr);
    EXPECT_EQ(c.ChampDeColonne("COLONNE 3"), f);
    EXPECT_EQ(c.ColonneDuChamp(f), "Colonne 3");
    EXPECT_FALSE(c.ImporterValeur("Colonne 1", "x")) << "une colonne sans champ est lue, pas importée";

    // The iterator passes over columns without a field: of the three columns, one is visited.
    TCorrespondanceImportIterator it(c);
    ASSERT_TRUE(it.Suivant());
    EXPECT_EQ(it.Colonne(), "Colonne 3");
    EXPECT_FALSE(it.Suivant());
}

// The check looks at the mapping alone, before a line is read. NUMERO must be mapped in any case;
// the optional address asks for CP only because VILLE, one of its members, is mapped.
TEST(CorrespondanceImport, MissingMandatoryFieldsAreNamedBeforeTheRun)
{
    ImportDeTest import;
    TCorrespondanceImport c;
    c.Associer("Ville", import.ChampParNom("ADRESSE.VILLE"));
    try {
        import.VerifierCorrespondance(c);
        FAIL() << "correspondance acceptée";
    } catch (const ERapportErreurCorrespondance& e) {
        EXPECT_EQ(e.Message, "Les contraintes sur les champs ne sont pas respectées :");
        EXPECT_EQ(e.Lignes, (Lignes{
                                "Le champ obligatoire \"Numéro\" n'est pas spécifié",
                                "Le champ spécifié \"Ville\" fait partie d'un ensemble de champs nommé \"Adresse\".",
                                "L'utilisation de l'ensemble de champs \"Adresse\" exige de spécifier le champ "
                                "obligatoire \"Code postal\".",
                            }));
        // Counts missing fields and not lines of the report: the second line only explains why the
        // third field is demanded.
        EXPECT_EQ(e.NombreManquants, 2);
    }
    // With these two the mapping passes, although AGE and ADRESSE.RUE are still unmapped, since
    // neither is mandatory.
    c.Associer("Numero", import.ChampParNom("NUMERO"));
    c.Associer("CP", import.ChampParNom("ADRESSE.CP"));
    EXPECT_NO_THROW(import.VerifierCorrespondance(c));
}

// The settings hold one entry per column, its name leading to the full path of the field, and
// loading resolves each path again through the import.
TEST(CorrespondanceImport, SavedMappingsComeBackThroughTheFieldPaths)
{
    ImportDeTest import;
    TCorrespondanceImport c;
    c.Associer("Commune", import.ChampParNom("ADRESSE.VILLE"));
    c.Associer("N", import.ChampParNom("NUMERO"));
    TProprietes reglages;
    c.EnregistrerDansProprietes(reglages);
    EXPECT_EQ(reglages.LireChaine("Commune", ""), "ADRESSE.VILLE");
    // Two entries that loading must skip: a path leading to no field, and a value that is an
    // integer instead of a text. Of four entries two remain.
    reglages.Ajouter("Perdue", ValeurChaine("ADRESSE.PAYS"));
    reglages.Ajouter("Nombre", ValeurEntier(3));

    auto relue = std::make_unique<TCorrespondanceImport>();
    // Starts as false so that the true found afterwards can only come from the load.
    relue->Corriger = false;
    import.CorrespondanceDeProprietes(relue, &reglages);
    EXPECT_TRUE(relue->Corriger);
    EXPECT_EQ(relue->Nombre(), 2) << "les chemins sans champ et les autres types sont passés";
    EXPECT_EQ(relue->ChampDeColonne("Commune"), import.ChampParNom("ADRESSE.VILLE"));
    EXPECT_EQ(relue->ChampDeColonne("N"), import.ChampParNom("NUMERO"));
}

// Finaliser belongs to a run that read its source to the end, even an empty one, and Terminer
// comes after it.
TEST(RunImport, NoLinesStillStartsFinalisesAndEnds)
{
    ImportDeTest import;
    SourceDeTest source({}, &import);
    TCorrespondanceImport c;
    EXPECT_EQ(import.Importer(source, c), 0);
    EXPECT_EQ(import.Appels, (Lignes{"Commencer", "Source.Commencer", "Finaliser", "Terminer"}));
    EXPECT_TRUE(import.Numeros.empty());
}

TEST(RunImport, RefusedLinesAreReportedInOrderAndTheOthersImported)
{
    ImportDeTest import;
    TCorrespondanceImport c;
    c.Associer("N", import.ChampParNom("NUMERO"));
    c.Associer("Age", import.ChampParNom("AGE"));
    c.Associer("Ville", import.ChampParNom("ADRESSE.VILLE"));
    c.Associer("CP", import.ChampParNom("ADRESSE.CP"));
    SourceDeTest source({
        {{"N", "1"}, {"Age", "12"}, {"Ville", "Nantes"}, {"CP", "44000"}},
        {{"N", "2"}, {"Age", "douze"}},
        {{"N", "3"}, {"Ville", "Brest"}},
        {{"N", ""}},
        {{"N", "5"}, {"Ville", "Rennes"}, {"CP", "35000"}},
    });
    try {
        import.Importer(source, c);
        FAIL() << "aucun rapport";
    } catch (const ERapportErreurImportExport& e) {
        EXPECT_EQ(e.Message, "Certaines données n'ont pas pu être importées");
        EXPECT_EQ(e.Lignes, (Lignes{"Champ Age importé incorrect : La valeur \"douze\" n'est pas un nombre entier "
                                    "valide.",
                                    "Champ N importé incorrect : Le champ obligatoire \"Numéro\" est vide"}));
    }
    EXPECT_EQ(import.Numeros, (std::vector<int32_t>{0, 1, 2}));
    // The empty town also shows that fields do not carry over from row to row: had CP kept the
    // 44000 of the first line, Brest would have formed a complete address.
    EXPECT_EQ(import.Villes, (Lignes{"Nantes", "", "Rennes"})) << "une adresse sans code postal n'est pas importée";
    EXPECT_EQ(import.Appels.back(), "Terminer");
}

// A failure outside the exchanges' family ends the run unchanged, and the import still ends.
TEST(RunImport, AStreamFailureEndsTheRunButTerminerRuns)
{
    ImportDeTest import;
    TCorrespondanceImport c;
    // Lines without cells are enough here. The mapping is empty too, and the first row is imported
    // all the same: Importer does not itself demand the mandatory columns, which is the task of
    // VerifierCorrespondance.
    SourceDeTest source({{}, {}, {}}, &import);
    source.FPanneALaLigne = 2;
    EXPECT_THROW(import.Importer(source, c), EReadError);
    EXPECT_EQ(import.Numeros, (std::vector<int32_t>{0}));
    // Finaliser is absent, since the source was not read to its end, whereas Terminer runs on both
    // paths.
    EXPECT_EQ(import.Appels, (Lignes{"Commencer", "Source.Commencer", "Terminer"}));
}

// ---- exports

class ExportDeTest : public TExport {
public:
    // Each pair is a number and a code. LIBELLE is given no value by this export, which is why its
    // column comes out empty.
    explicit ExportDeTest(std::vector<std::pair<std::string, std::string>> enregistrements)
        : FEnregistrements(std::move(enregistrements))
    {
        Declarer();
    }
    void DeclarerChamps() override
    {
        AjouterChamp(Texte("NUMERO", "Numéro", true));
        AjouterChamp(std::make_unique<TChampStdString>("LIBELLE", "Libellé", "", false));
        AjouterChamp(Texte("CODE", "Code", false));
    }
    void Commencer() override { Appels.push_back("Commencer"); }
    void Terminer() override { Appels.push_back("Terminer"); }
    // Moves to the next record by filling the fields, which the target reads afterwards through
    // the mapping; false ends the run.
    bool Suivant() override
    {
        if (FSuivant == FEnregistrements.size())
            return false;
        // Tested before the index moves, so the failure comes on the second record, when one row
        // has already been written.
        if (FPanne && FSuivant == 1)
            throw std::runtime_error("accès impossible");
        const auto& [numero, code] = FEnregistrements[FSuivant++];
        static_cast<TChampStdString*>(ChampParNom("NUMERO"))->Valeur = numero;
        static_cast<TChampStdString*>(ChampParNom("CODE"))->Valeur = code;
        return true;
    }
    Lignes Appels;
    bool FPanne = false;

private:
    std::vector<std::pair<std::string, std::string>> FEnregistrements;
    size_t FSuivant = 0;
};

// Stands for the delimited text target (a later unit): each line as its values joined by ";".
class CibleDeTest : public TSourceExport {
public:
    void Commencer(TCorrespondanceExport&) override {}
    void Terminer() override { Termine = true; }
    // The line is stored once its last column has been read, so an exception from Valeur part way
    // leaves nothing of that row in Ecrites.
    void EcrireLigne(TCorrespondanceExport& c) override
    {
        std::string ligne, nom, texte;
        for (int32_t i = 0; i < c.Nombre(); ++i) {
            c.Valeur(i, nom, texte);
            // The separator goes before each column but the first, so an empty value keeps its
            // place: code A, no label and number 1 give "A;;1".
            ligne += (i ? ";" : "") + texte;
        }
        Ecrites.push_back(ligne);
    }
    Lignes Ecrites;
    bool Termine = false;
};

// The refusal leaves the declared fields as they were: still three, ranked CODE, LIBELLE, NUMERO
// whatever the order of declaration.
TEST(RunExport, TwoFieldsDifferingOnlyByCaseCannotBeDeclared)
{
    ExportDeTest e({});
    EXPECT_THROW(e.AjouterChamp(Texte("numero", "Autre", false)), EStringListError);
    EXPECT_EQ(e.NombreChamps(), 3);
    EXPECT_EQ(e.Champ(0)->Nom, "CODE") << "les champs sont rangés par nom";
}

// Export settings run the other way from import settings: the field's name leads to its column
// position, counted from 0.
TEST(RunExport, SavedPositionsRebuildTheColumnsAndLeaveOutThoseBeyondTheCount)
{
    ExportDeTest e({{"7", "A7"}});
    TProprietes reglages;
    reglages.Ajouter("CODE", ValeurEntier(1));
    reglages.Ajouter("NUMERO", ValeurEntier(0));
    // Position 7 lies beyond the three entries, so this field is dropped while the other two keep
    // columns 0 and 1.
    reglages.Ajouter("LIBELLE", ValeurEntier(7));
    std::unique_ptr<TCorrespondanceExport> c;
    e.CorrespondanceDeProprietes(c, &reglages);
    ASSERT_EQ(c->Nombre(), 2);
    EXPECT_EQ(c->Champ(0)->Nom, "NUMERO");
    EXPECT_EQ(c->Champ(1)->Nom, "CODE");
    CibleDeTest cible;
    EXPECT_EQ(e.Exporter(cible, *c), 1);
    EXPECT_EQ(cible.Ecrites, (Lignes{"7;A7"}));

    TProprietes enregistres;
    c->EnregistrerDansProprietes(enregistres);
    // The default of -1 tells a position that was saved as 0 from one that is absent.
    EXPECT_EQ(enregistres.LireEntier("NUMERO", -1), 0);
    EXPECT_EQ(enregistres.LireEntier("CODE", -1), 1);

    // Passing the same pointer again replaces the two-column mapping by the default one.
    e.CorrespondanceDeProprietes(c, nullptr);
    ASSERT_EQ(c->Nombre(), 3);
    EXPECT_EQ(c->Champ(2)->Nom, "NUMERO") << "sans réglages, tous les champs par nom";
}

// The default mapping puts the columns in the order CODE, LIBELLE, NUMERO. The second record has
// no number and is left out whole, while the run goes on to the third and reports at the end.
TEST(RunExport, RefusedRecordsAreReportedAndTheOthersWritten)
{
    ExportDeTest e({{"1", "A"}, {"", "B"}, {"3", "C"}});
    std::unique_ptr<TCorrespondanceExport> c;
    e.CorrespondanceDeProprietes(c, nullptr);
    CibleDeTest cible;
    try {
        e.Exporter(cible, *c);
        FAIL() << "aucun rapport";
    } catch (const ERapportErreurImportExport& r) {
        EXPECT_EQ(r.Message, "Certaines données n'ont pas pu être exportées");
        EXPECT_EQ(r.Lignes, (Lignes{"Champ NUMERO exporté incorrect : Export : chaine vide pour champ NUMERO"}));
    }
    EXPECT_EQ(cible.Ecrites, (Lignes{"A;;1", "C;;3"}));
    EXPECT_TRUE(cible.Termine);
    EXPECT_EQ(e.Appels, (Lignes{"Commencer", "Terminer"}));
}

// Whatever ends an export, what its start pushed (the tables' positions) is given back by `Terminer`.
TEST(RunExport, AFailureOutsideTheFamilyStillEndsTheExport)
{
    // The first record is written and the second raises an error that is not one of the exchange
    // exceptions. It is passed on as it is instead of joining the report, but only after Terminer
    // has run.
    ExportDeTest e({{"1", "A"}, {"2", "B"}});
    e.FPanne = true;
    std::unique_ptr<TCorrespondanceExport> c;
    e.CorrespondanceDeProprietes(c, nullptr);
    CibleDeTest cible;
    EXPECT_THROW(e.Exporter(cible, *c), std::runtime_error);
    EXPECT_EQ(e.Appels, (Lignes{"Commencer", "Terminer"}));
    EXPECT_EQ(cible.Ecrites.size(), 1u);
}

// A column without a field can be added; it is reading its value that raises the exchange
// exception.
TEST(CorrespondanceExport, AnEntryWithoutFieldIsRefusedByName)
{
    TCorrespondanceExport c;
    c.Ajouter(nullptr);
    std::string nom, texte;
    EXPECT_THROW(c.Valeur(0, nom, texte), EExceptionImportExport);
}

} // namespace
