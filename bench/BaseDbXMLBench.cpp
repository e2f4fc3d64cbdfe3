// Reading of a generated SCONET students file (both passes: count, then fill) into the tables of its
// articles: students with their fields as child elements, an attribute each and their options in a child
// table, about 300 bytes a student (20 MB: some 68,000 students and 136,000 options).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "exchange/sts/sconet/BaseDbXML.h"
#include "framework/base/Traces.h"
#include "framework/containers/ProprietesPubliees.h"
#include "startup/UnitesDuNoyau.h"

namespace {

// The element at rank i fills field i + 1, since field 0 holds the attribute.
const char* const ChampsEleve[] = {"NOM_DE_FAMILLE", "PRENOM", "DATE_NAISS", "CODE_SEXE", "CODE_REGIME",
                                   "CODE_MEF", "VILLE_NAISS", "CODE_PAYS"};
// Must stay one more than the length of ChampsEleve: the reader's names, Convertir and the
// published properties all run up to it.
constexpr int32_t NombreChampsEleve = 9; // the attribute ELEVE_ID, then the elements above

// A student keeps its fields under the numbers given to the reader: 0 for the identifier, 1 to 8
// for the child elements. Convertir stores each text under the same number.
class TEleveBancDbXML : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    // The index is on field 0, the value that LireCle returns.
    static void DeclarerIndex(TTable& table) { table.CreerIndexDefinitions("ParCode", {{0, false, 0}}, ruiSansRegle); }
    void DeclarerElements(TDbXMLReader& lecteur) override;
    void DeclarerChamps(TDbXMLReader& lecteur) override
    {
        lecteur.FixerNombreChamps(NombreChampsEleve);
        lecteur.FixerNomChamp(0, "ELEVE_ID");
        // Field 1 gets NOM_DE_FAMILLE, field 3 DATE_NAISS and field 8 CODE_PAYS.
        for (int32_t i = 1; i < NombreChampsEleve; ++i)
            lecteur.FixerNomChamp(i, ChampsEleve[i - 1]);
    }
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override
    {
        // Field 3, DATE_NAISS, is the one kept as a date. Its type must agree with the property
        // published for it in Inscrire. A number outside 0 to 8 gives the unknown field error, and
        // null means success.
        if (numero == 3)
            SetTDateTime(3, TConversionBaseDbXML::ChaineEnDate(texte));
        else if (numero >= 0 && numero < NombreChampsEleve)
            SetString(numero, texte);
        else
            return ChampInconnu();
        return nullptr;
    }
    std::string LireCle() override { return GetString(0); }
    // Sets index to 1 where the options' version sets 0; of the two classes, this is the one that
    // declares an index.
    void EcrireCle(const std::string& texte, int32_t& index) override
    {
        SetString(0, texte);
        index = 1;
    }
};

// An option has two fields read from the XML, 0 and 1, and a third, 2, that holds the number of
// its student.
class TOptionBancDbXML : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    void DeclarerElements(TDbXMLReader& lecteur) override { lecteur.AjouterAssociation("OPTION", neArticle); }
    void DeclarerChamps(TDbXMLReader& lecteur) override
    {
        lecteur.FixerNombreChamps(2);
        lecteur.FixerNomChamp(0, "CODE_MATIERE");
        lecteur.FixerNomChamp(1, "NUM_OPTION");
    }
    // Field 2 has no name in DeclarerChamps, so the XML never fills it: it is taken from the
    // parent article here, and it is what ties an option to its student in the flat table. Without
    // a parent it is 0.
    TErreurStatut* DebutArticle() override
    {
        SetCardinal(2, Parent != nullptr ? static_cast<uint32_t>(Parent->Numero()) : 0);
        return nullptr;
    }
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override
    {
        // The number is parsed with strtoul, so a text that does not start with digits is stored
        // as 0 without an error.
        if (numero == 0)
            SetString(0, texte);
        else if (numero == 1)
            SetCardinal(1, static_cast<uint32_t>(std::strtoul(texte.c_str(), nullptr, 10)));
        else
            return ChampInconnu();
        return nullptr;
    }
    std::string LireCle() override { return GetString(0); }
    void EcrireCle(const std::string& texte, int32_t& index) override
    {
        SetString(0, texte);
        index = 0;
    }
};

// Defined after TOptionBancDbXML because ClassOf needs that class complete. ELEVE opens an article
// of this table, and OPTIONS inside it opens the child table whose articles are options.
void TEleveBancDbXML::DeclarerElements(TDbXMLReader& lecteur)
{
    lecteur.AjouterAssociation("ELEVE", neArticle);
    lecteur.AjouterAssociation("OPTIONS", neTable, ClassOf<TOptionBancDbXML>());
}

// Describes the outer levels of the file that EcrireFichierEleves writes: the root, two plain
// groups, and ELEVES, which opens the table of students. The article classes describe what lies
// below.
class TFichierBancDbXML : public TFichierXML {
public:
    void DeclarerElements(TDbXMLReader& lecteur) override
    {
        lecteur.AjouterAssociation("BEE_ELEVES", neRacine);
        lecteur.AjouterAssociation("PARAMETRES", neGroupe);
        lecteur.AjouterAssociation("DONNEES", neGroupe);
        lecteur.AjouterAssociation("ELEVES", neTable, ClassOf<TEleveBancDbXML>());
    }
};

// A progress display that does nothing, so that no drawing or waiting enters the measure.
class TPatienceBancDbXML : public IPatienceDbXML {
public:
    void FixerTexte(const std::string&) override {}
    void FixerPourcentage(int32_t) override {}
    void AjouterTrace(const std::string&) override {}
    void Afficher() override {}
    void Masquer() override {}
    bool Visible() const override { return false; }
    void AttendreFermeture() override {}
};

// Brings together the single file class, the two tables and the silent progress display. Chemin
// must be set before the files are prepared.
class TBaseBancDbXML : public TBaseDbXML {
public:
    void DeclarerFichiers(std::vector<TClasseFichierXML>& classes) override { AjouterClasse<TFichierBancDbXML>(classes); }
    void DeclarerTables(std::vector<TDefinitionTable>& definitions) override
    {
        AjouterDefinition<TTableDbXMLSconet>(definitions, "TTableEleveBancDbXML", ClassOf<TEleveBancDbXML>());
        AjouterDefinition<TTableDbXMLSconet>(definitions, "TTableOptionBancDbXML", ClassOf<TOptionBancDbXML>());
    }
    // One file class is declared, so entry 0 is the students file; it is given the path and marked
    // for processing.
    bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override
    {
        fichiers[0]->NomFichier = Chemin;
        fichiers[0]->ATraiter = true;
        return true;
    }
    bool ConfirmerTransfert() override { return false; }
    bool PeutImporter() override { return true; }
    TErreurStatut* ApresTransfert() override { return nullptr; }
    void AdapterDefinition(TDefinitionTable&) override {}
    IPatienceDbXML& Patience() override { return FPatience; }

    std::string Chemin;

private:
    TPatienceBancDbXML FPatience;
};

// Must run once before the first base is created: the kernel units first, then the article
// classes, then their published properties. The tracer is switched off so that traces do not weigh
// on the reading.
bool Inscrire()
{
    InscrireUnitesDuNoyau();
    TTraceurParDefaut::Traceur().Actif = false;
    InscrireClasseArticle<TEleveBancDbXML>();
    InscrireClasseArticle<TOptionBancDbXML>();
    std::vector<TInfoPropriete> proprietes;
    // A property's index is its field number. Field 3 goes through the date accessors and the
    // others through the string ones, as Convertir stores them.
    for (int32_t i = 0; i < NombreChampsEleve; ++i)
        if (i == 3)
            proprietes.push_back(ProprieteArticle<TArticle>("DateNaissance", "TDateTime", tkFloat, i,
                                                            &TArticle::GetTDateTime, &TArticle::SetTDateTime));
        else
            proprietes.push_back(ProprieteArticle<TArticle>("Champ" + std::to_string(i), "String", tkLString, i,
                                                            &TArticle::GetString, &TArticle::SetString));
    PublierProprietes<TEleveBancDbXML, TArticleDbXMLSconet>(std::move(proprietes));
    // NumeroEleve is published like the others, though DebutArticle fills it and not the XML.
    PublierProprietes<TOptionBancDbXML, TArticleDbXMLSconet>({
        ProprieteArticle<TArticle>("CodeMatiere", "String", tkLString, 0, &TArticle::GetString, &TArticle::SetString),
        ProprieteArticle<TArticle>("NumOption", "CARDINAL", tkInteger, 1, &TArticle::GetCardinal,
                                   &TArticle::SetCardinal),
        ProprieteArticle<TArticle>("NumeroEleve", "CARDINAL", tkInteger, 2, &TArticle::GetCardinal,
                                   &TArticle::SetCardinal),
    });
    return true;
}

// A students file of about `megaoctets` MB; the number of students written.
int32_t EcrireFichierEleves(const std::string& chemin, int32_t megaoctets)
{
    std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
    flux << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<BEE_ELEVES VERSION=\"1.0\">\n<PARAMETRES><UAJ>"
            "0750001A</UAJ></PARAMETRES>\n<DONNEES>\n<ELEVES>\n";
    const uint64_t cible = uint64_t(megaoctets) * 1024 * 1024;
    int32_t n = 0;
    // The size is tested before each student, so the file passes the target by less than one
    // student and the closing tags. A failed stream also ends the loop, as tellp's -1 becomes the
    // largest unsigned value.
    while (static_cast<uint64_t>(flux.tellp()) < cible) {
        ++n;
        // Days stay within 1 to 28 and months within 1 to 9, so the dates exist and the fixed zero
        // before the month is right. Student 1 gets identifier 100001, NOM1, Prenom1, 2/02/2010,
        // sex code 2 and regime 1. Each student carries two options.
        flux << "<ELEVE ELEVE_ID=\"" << 100000 + n << "\">\n<NOM_DE_FAMILLE>NOM" << n
             << "</NOM_DE_FAMILLE>\n<PRENOM>Prenom" << n % 997 << "</PRENOM>\n<DATE_NAISS>" << 1 + n % 28 << "/0"
             << 1 + n % 9 << "/2010</DATE_NAISS>\n<CODE_SEXE>" << 1 + n % 2 << "</CODE_SEXE>\n<CODE_REGIME>" << n % 3
             << "</CODE_REGIME>\n<CODE_MEF>10010012110</CODE_MEF>\n<VILLE_NAISS>PARIS</VILLE_NAISS>\n<CODE_PAYS>100"
                "</CODE_PAYS>\n<OPTIONS>\n<OPTION><CODE_MATIERE>030201</CODE_MATIERE><NUM_OPTION>1</NUM_OPTION>"
                "</OPTION>\n<OPTION><CODE_MATIERE>030602</CODE_MATIERE><NUM_OPTION>2</NUM_OPTION></OPTION>\n"
                "</OPTIONS>\n</ELEVE>\n";
    }
    flux << "</ELEVES>\n</DONNEES>\n</BEE_ELEVES>\n";
    return n;
}

void LectureFichierEleves(benchmark::State& state)
{
    static const bool inscrites = Inscrire();
    (void)inscrites;
    // The process number in the name keeps two runs at the same time from writing the same file.
    const std::string chemin = (std::filesystem::temp_directory_path() /
                                ("vok-banc-eleves-" + std::to_string(getpid()) + ".xml"))
                                   .string();
    // Written once per run, before the loop; the returned count is what each iteration is checked
    // against.
    const int32_t eleves = EcrireFichierEleves(chemin, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        // A new base for each iteration, created off the clock, so that every reading fills empty
        // tables.
        state.PauseTiming();
        auto base = std::make_unique<TBaseBancDbXML>();
        base->Chemin = chemin;
        base->CreerFichiers();
        base->CreerTables();
        state.ResumeTiming();
        // The base is in its loading state during the reading and is marked valid afterwards; both
        // changes are timed with it.
        base->FixerEtat(EI_EnChargement);
        bool abandon = false;
        // The error object is deleted without being looked at; a reading that falls short shows in
        // the count below.
        delete base->LireFichiers(abandon);
        base->FixerEtat(EI_Valide);
        state.PauseTiming();
        if (base->TableDe(ClassOf<TEleveBancDbXML>())->NombreArticles() != eleves)
            state.SkipWithError("students missing");
        // The tables go with the base, outside the measure.
        base.reset();
        state.ResumeTiming();
    }
    state.counters["eleves"] = eleves;
    // The size is asked for before the file is removed. It counts once per iteration, although
    // each reading goes through the file twice.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(chemin)));
    std::remove(chemin.c_str());
}
BENCHMARK(LectureFichierEleves)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
