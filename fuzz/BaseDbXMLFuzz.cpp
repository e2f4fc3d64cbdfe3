// Reads arbitrary bytes as a SCONET XML file through both passes (count, then fill) into a database of two
// article classes, a table of students whose options are read by a child reader, then into the SCONET file
// set itself (the file whose root the bytes name, with its 41 tables), and probes them as the import window
// does: the reading ends, keeps each field text within its bound, and fails only with the database's own
// errors; the probe ends too and keeps no more than it needs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "exchange/sts/sconet/BaseDbXML.h"
#include "exchange/sts/sconet/BaseDbXMLSconet.h"
#include "framework/base/Traces.h"
#include "framework/containers/ProprietesPubliees.h"
#include "startup/UnitesDuNoyau.h"

namespace {

// The rank of a field ties three places together: DeclarerChamps names it, Convertir stores it,
// and the properties published in Inscrire read it back. Rank 0 is text, 1 a date, 2 a real
// number. Changing a rank or a type in one place means changing it in the others.
class TEleveFuzzDbXML : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    // The index is built on column 0, the same column that LireCle and EcrireCle treat as the key.
    static void DeclarerIndex(TTable& table) { table.CreerIndexDefinitions("ParCode", {{0, false, 0}}, ruiSansRegle); }
    // The body comes after TOptionFuzzDbXML, since it names that class.
    void DeclarerElements(TDbXMLReader& lecteur) override;
    void DeclarerChamps(TDbXMLReader& lecteur) override
    {
        lecteur.FixerNombreChamps(3);
        lecteur.FixerNomChamp(0, "CODE");
        lecteur.FixerNomChamp(1, "NAISSANCE");
        lecteur.FixerNomChamp(2, "NOTE");
    }
    // A null return means the field was accepted. Each rank goes to the setter of its column's
    // type, and a rank above 2 is reported through ChampInconnu rather than stored.
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override
    {
        if (numero == 0)
            SetString(0, texte);
        else if (numero == 1)
            SetTDateTime(1, TConversionBaseDbXML::ChaineEnDate(texte));
        else if (numero == 2)
            SetDouble(2, TConversionBaseDbXML::ChaineEnReel(texte));
        else
            return ChampInconnu();
        return nullptr;
    }
    std::string LireCle() override { return GetString(0); }
    void EcrireCle(const std::string& texte, int32_t& index) override
    {
        SetString(0, texte);
        // This class declares an index and hands back 1; the option class declares none and hands
        // back 0.
        index = 1;
    }
};

// Holds three columns for two XML fields: column 2, the student's number, has no element of its
// own. It is filled from the enclosing article in DebutArticle or by resolving CODE_ELEVE in
// Convertir.
class TOptionFuzzDbXML : public TArticleDbXMLSconet {
public:
    using AncetreArticle = TArticleDbXMLSconet;
    using TArticleDbXMLSconet::TArticleDbXMLSconet;

    void DeclarerElements(TDbXMLReader& lecteur) override { lecteur.AjouterAssociation("OPTION", neArticle); }
    void DeclarerChamps(TDbXMLReader& lecteur) override
    {
        lecteur.FixerNombreChamps(2);
        lecteur.FixerNomChamp(0, "CODE");
        lecteur.FixerNomChamp(1, "CODE_ELEVE");
    }
    TErreurStatut* DebutArticle() override
    {
        // An option nested in a student takes that student's number, for example 4 under the
        // student numbered 4. Without a parent the column gets 0. A CODE_ELEVE converted later
        // overwrites either value.
        SetCardinal(2, Parent != nullptr ? static_cast<uint32_t>(Parent->Numero()) : 0);
        return nullptr;
    }
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override
    {
        if (numero == 0) {
            SetString(0, texte);
        } else if (numero == 1) {
            // A reference by code, as the SCONET articles make them.
            TErreurStatut* erreur = nullptr;
            // Rank 1 is stored as a number in column 2, not as text in column 1. The column is
            // written before the error is returned, so it holds whatever number the lookup gave
            // even when the code is refused.
            SetCardinal(2, TConversionBaseDbXML::NumeroArticle(texte, ClassOf<TEleveFuzzDbXML>(), erreur, *Base, false));
            return erreur;
        } else {
            return ChampInconnu();
        }
        return nullptr;
    }
    std::string LireCle() override { return GetString(0); }
    void EcrireCle(const std::string& texte, int32_t& index) override
    {
        SetString(0, texte);
        index = 0;
    }
};

// Besides its options, a student accepts ELEVES, a table of its own class, so the bytes can nest
// students within students and exercise the reader's recursion.
void TEleveFuzzDbXML::DeclarerElements(TDbXMLReader& lecteur)
{
    lecteur.AjouterAssociation("ELEVE", neArticle);
    lecteur.AjouterAssociation("OPTIONS", neTable, ClassOf<TOptionFuzzDbXML>());
    lecteur.AjouterAssociation("OPTION_PRINCIPALE", neTableArticle, ClassOf<TOptionFuzzDbXML>());
    lecteur.AjouterAssociation("ELEVES", neTable, ClassOf<TEleveFuzzDbXML>());
}

class TFichierFuzzDbXML : public TFichierXML {
public:
    void DeclarerElements(TDbXMLReader& lecteur) override
    {
        lecteur.AjouterAssociation("BEE_ELEVES", neRacine);
        lecteur.AjouterAssociation("PARAMETRES", neGroupe);
        lecteur.AjouterAssociation("DONNEES", neGroupe);
        // Both the container ELEVES and the single ELEVE lead to the student class, so the bytes
        // can reach it by either element.
        lecteur.AjouterAssociation("ELEVES", neTable, ClassOf<TEleveFuzzDbXML>());
        lecteur.AjouterAssociation("ELEVE", neTableArticle, ClassOf<TEleveFuzzDbXML>());
        lecteur.AjouterAssociation("OPTIONS", neTable, ClassOf<TOptionFuzzDbXML>());
    }
};

// A progress display that does nothing and reports itself hidden, so the reading can call it
// without a window and without ever waiting for one to close.
class TPatienceFuzzDbXML : public IPatienceDbXML {
public:
    void FixerTexte(const std::string&) override {}
    void FixerPourcentage(int32_t) override {}
    void AjouterTrace(const std::string&) override {}
    void Afficher() override {}
    void Masquer() override {}
    bool Visible() const override { return false; }
    void AttendreFermeture() override {}
};

class TBaseFuzzDbXML : public TBaseDbXML {
public:
    void DeclarerFichiers(std::vector<TClasseFichierXML>& classes) override { AjouterClasse<TFichierFuzzDbXML>(classes); }
    void DeclarerTables(std::vector<TDefinitionTable>& definitions) override
    {
        AjouterDefinition<TTableDbXMLSconet>(definitions, "TTableEleveFuzzDbXML", ClassOf<TEleveFuzzDbXML>());
        AjouterDefinition<TTableDbXMLSconet>(definitions, "TTableOptionFuzzDbXML", ClassOf<TOptionFuzzDbXML>());
    }
    bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override
    {
        // Rank 0 is the only file class that DeclarerFichiers adds.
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
    TPatienceFuzzDbXML FPatience;
};

// The program's file set, reading the file whose root the bytes name (the students' when none).
class TBaseSconetFuzzDbXML : public TBaseDbXMLSconet {
public:
    bool PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string&) override
    {
        bool un = false;
        for (auto& f : fichiers) {
            f->NomFichier = Chemin;
            // This is a plain substring search over all the bytes, not a parse. A root named A is
            // also found in "<AB", and an input naming several roots marks several files, all
            // pointing to the same path.
            f->ATraiter = Octets.find("<" + f->Racine) != std::string::npos;
            un = un || f->ATraiter;
        }
        // Without this, an input naming no known root would mark no file to read. Rank 5 relies on
        // the order in which the file set is declared.
        if (!un)
            fichiers[5]->ATraiter = true;
        return true;
    }
    bool ConfirmerTransfert() override { return false; }
    bool PeutImporter() override { return true; }
    TErreurStatut* ApresTransfert() override { return nullptr; }
    void AdapterDefinition(TDefinitionTable&) override {}
    IPatienceDbXML& Patience() override { return FPatience; }
    std::string LireDossier() override { return std::string(); }
    void EcrireDossier(const std::string&) override {}

    std::string Chemin;
    // A copy of the bytes written at Chemin, kept only to search for root names; the two must hold
    // the same content.
    std::string Octets;

private:
    TPatienceFuzzDbXML FPatience;
};

// Runs once per process, through a static in the entry point; the result serves only to initialise
// it.
bool Inscrire()
{
    InscrireUnitesDuNoyau();
    TTraceurParDefaut::Traceur().Actif = false;
    InscrireClasseArticle<TEleveFuzzDbXML>();
    InscrireClasseArticle<TOptionFuzzDbXML>();
    PublierProprietes<TEleveFuzzDbXML, TArticleDbXMLSconet>({
        ProprieteArticle<TArticle>("Code", "String", tkLString, 0, &TArticle::GetString, &TArticle::SetString),
        ProprieteArticle<TArticle>("Naissance", "TDateTime", tkFloat, 1, &TArticle::GetTDateTime,
                                   &TArticle::SetTDateTime),
        ProprieteArticle<TArticle>("Note", "Double", tkFloat, 2, &TArticle::GetDouble, &TArticle::SetDouble),
    });
    // NumeroEleve is published on column 2 as a cardinal, matching the SetCardinal calls in
    // DebutArticle and Convertir.
    PublierProprietes<TOptionFuzzDbXML, TArticleDbXMLSconet>({
        ProprieteArticle<TArticle>("Code", "String", tkLString, 0, &TArticle::GetString, &TArticle::SetString),
        ProprieteArticle<TArticle>("CodeEleve", "String", tkLString, 1, &TArticle::GetString, &TArticle::SetString),
        ProprieteArticle<TArticle>("NumeroEleve", "CARDINAL", tkInteger, 2, &TArticle::GetCardinal,
                                   &TArticle::SetCardinal),
    });
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = Inscrire();
    (void)inscrites;
    // The reader takes a file, as the import does.
    static const std::string chemin =
        (std::filesystem::temp_directory_path() / ("vok-fuzz-dbxml-" + std::to_string(getpid()) + ".xml")).string();
    {
        // The inner scope closes the stream, so the bytes are flushed before the file is read.
        // Truncating keeps the tail of a longer earlier input from following a shorter one.
        std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
        flux.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    TBaseFuzzDbXML base;
    base.Chemin = chemin;
    base.CreerFichiers();
    base.CreerTables();
    base.FixerEtat(EI_EnChargement);
    bool abandon = false;
    // The returned error belongs to the caller. A refused document is an expected outcome, so it
    // is freed and not examined; deleting null does nothing.
    delete base.LireFichiers(abandon);
    base.FixerEtat(EI_Valide);
    // Articles are numbered from 1. Column 0 is text in both classes, so the same bound can be
    // checked on every table.
    for (TTableDbXML* table : base.TablesDbXML())
        for (int32_t n = 1; n <= table->NombreArticles(); ++n)
            if (TArticle* article = table->Article(n))
                if (article->GetString(0).size() > LimitesDbXML::TailleChamp)
                    __builtin_trap();

    TBaseSconetFuzzDbXML sconet;
    sconet.Chemin = chemin;
    // Set before the reading, because PreparerFichiers searches it to choose the files.
    sconet.Octets.assign(reinterpret_cast<const char*>(data), size);
    sconet.CreerFichiers();
    sconet.CreerTables();
    sconet.FixerEtat(EI_EnChargement);
    delete sconet.LireFichiers(abandon);
    sconet.FixerEtat(EI_Valide);
    delete sconet.VerifierAvantTransfert();
    // The article classes vary here, so the check goes through Description instead of a fixed
    // column, with a bound of 64 full fields.
    for (TTableDbXML* table : sconet.TablesDbXML())
        for (int32_t n = 1; n <= table->NombreArticles(); ++n)
            if (TArticle* article = table->Article(n))
                if (auto* a = dynamic_cast<TArticleDbXML*>(article);
                    a != nullptr && a->Description().size() > LimitesDbXML::TailleChamp * 64)
                    __builtin_trap();

    std::string erreur;
    TInfosFichierSconet infos;
    // The probe must return true whatever the bytes hold; false counts as a failure, unlike an
    // error from the readings above.
    if (!TBaseDbXMLSconet::LireInfosFichier(chemin, sconet.Fichiers, nullptr, erreur, infos))
        __builtin_trap();
    if (infos.UAJFichier.size() > 256)
        __builtin_trap();
    // The path is the same for every run of the process, so the file is removed at the end of
    // each. A trap above stops before this and leaves the file in place.
    std::remove(chemin.c_str());
    return 0;
}
