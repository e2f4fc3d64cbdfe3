// The courses made from the services of a synthetic STS_EDT file of 150 teachers and 1,500 services (and of 15 and
// 150): one division per 10 services, one service per subject of the 10 in each, one teacher per service of 1 to 4
// hours. Outside the measure: the file read into
// the tables of a new base's import, integrated, and the base's subjects, teachers and classes built. Measured: the
// course generation of the service table, each course created once with its class and teacher, the display flag of
// every course computed once at the end. Then, over the same base with its courses: the export build (every
// table's articles of a direct export built from the base, the services from every course).
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/sts/LecteurSTS.h"
#include "exchange/sts/TablesSTS.h"
#include "framework/base/Traces.h"
#include "framework/codes/WinTranslation.h"
#include "framework/files/UtilitaireXML.h"
#include "model/courses/TableCours.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string FichierSTSDeBanc(int64_t professeurs, int64_t services)
{
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<STS_EDT><PARAMETRES><UAJ CODE=\"0750001A\"/></PARAMETRES>"
                    "<NOMENCLATURES><MODS_COURS><MOD_COURS CODE=\"CG\"><CO_ENS>false</CO_ENS></MOD_COURS></MODS_COURS>"
                    "<MATIERES>";
    for (int m = 0; m < 10; ++m)
        x += "<MATIERE CODE=\"0302" + std::to_string(10 + m) + "\"><CODE_GESTION>M" + std::to_string(m) +
             "</CODE_GESTION><LIBELLE_COURT>MATIERE " + std::to_string(m) + "</LIBELLE_COURT></MATIERE>";
    x += "</MATIERES></NOMENCLATURES><DONNEES><INDIVIDUS>";
    for (int64_t p = 0; p < professeurs; ++p)
        x += "<INDIVIDU ID=\"" + std::to_string(1000 + p) + "\" TYPE=\"EPP\"><NOM_USAGE>PROF" + std::to_string(p) +
             "</NOM_USAGE><PRENOM>P</PRENOM></INDIVIDU>";
    x += "</INDIVIDUS></DONNEES><STRUCTURE><DIVISIONS>";
    const int64_t parDivision = 10, divisions = services / parDivision;
    for (int64_t d = 0; d < divisions; ++d) {
        x += "<DIVISION CODE=\"D" + std::to_string(d) + "\"><EFFECTIF_PREVU>25</EFFECTIF_PREVU><SERVICES>";
        for (int64_t s = 0; s < parDivision; ++s) {
            const int64_t n = d * parDivision + s;
            const std::string heures = std::to_string(1 + n % 4);
            x += "<SERVICE CODE_MATIERE=\"0302" + std::to_string(10 + s) + "\" CODE_MOD_COURS=\"CG\"><HEURES_STRUCTURE>" +
                 heures + "</HEURES_STRUCTURE><CO_ENS>false</CO_ENS><ENSEIGNANTS><ENSEIGNANT ID=\"" +
                 std::to_string(1000 + n % professeurs) + "\" TYPE=\"EPP\"><HEURES_AGENT>" + heures +
                 "</HEURES_AGENT></ENSEIGNANT></ENSEIGNANTS></SERVICE>";
        }
        x += "</SERVICES></DIVISION>";
    }
    return x + "</DIVISIONS></STRUCTURE></STS_EDT>\n";
}

void InscrireUnitesDeBanc()
{
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)inscrites;
}

// The import of a new base from the file, up to its subjects, teachers and classes (no course yet).
struct TBaseDeBanc {
    std::unique_ptr<TImportExport> Echange;

    bool Construire(benchmark::State& state, const std::string& texte)
    {
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InitialiserTranslations();
        InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 52);
        Echange = std::make_unique<TImportExport>();
        Echange->Mode = 1;
        Echange->OuvrirTables();
        ModeImportGEP = ModeGEP::Construction;
        CreerTablesPrevisionGEP();
        {
            TDocumentXML document;
            document.ChargerTexte(texte);
            TDestinationImportExport destination(*Echange);
            TXMLReader lecteur(destination);
            std::unique_ptr<TErreurStatut> erreur(lecteur.LireDocument(document));
            if (erreur == nullptr)
                erreur.reset(Echange->Importer());
            if (erreur != nullptr) {
                state.SkipWithError(erreur->Message.c_str());
                return false;
            }
        }
        const std::string sansCours;
        ConstruireBaseDepuisGEP(&sansCours);
        return true;
    }
    TErreurStatut* GenererCours()
    {
        auto* table = dynamic_cast<TTableImportExportService*>(Echange->TableDuGenre(AR_SERVICE));
        TErreurStatut* e = table->GenererCoursDesServices(*Echange);
        RecalculerCoursConstruits();
        return e;
    }
    void Detruire()
    {
        LibererTablesPrevisionGEP();
        ModeImportGEP = 0;
        Echange.reset();
        DetruireTranslations();
        BaseCourante()->DetruireTables();
    }
};

void CoursServicesSTS(benchmark::State& state)
{
    InscrireUnitesDeBanc();
    const int64_t services = state.range(0), professeurs = services / 10;
    const std::string texte = FichierSTSDeBanc(professeurs, services);
    uint32_t cours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BaseCouranteGuard garde(31);
        TBaseDeBanc base;
        if (!base.Construire(state, texte))
            break;
        state.ResumeTiming();
        std::unique_ptr<TErreurStatut> e(base.GenererCours());
        state.PauseTiming();
        cours = NombreCours();
        const bool echec = e != nullptr || cours == 0;
        if (echec)
            state.SkipWithError("la génération des cours a échoué");
        base.Detruire();
        if (echec)
            break;
        state.ResumeTiming();
    }
    state.counters["cours"] = double(cours);
    state.SetComplexityN(services);
}
BENCHMARK(CoursServicesSTS)->Arg(150)->Arg(1500)->Unit(benchmark::kMillisecond)->Complexity();

// The export build of that base once its courses exist: every table's articles of a direct export (the services
// from every course; the courses of this bench carry their class only, the base's teachers not being linked to
// the file's staff outside the driver's run).
void ExportServicesSTS(benchmark::State& state)
{
    InscrireUnitesDeBanc();
    const int64_t services = state.range(0), professeurs = services / 10;
    const std::string texte = FichierSTSDeBanc(professeurs, services);
    int32_t articles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BaseCouranteGuard garde(31);
        TBaseDeBanc base;
        if (!base.Construire(state, texte))
            break;
        std::unique_ptr<TErreurStatut> e(base.GenererCours());
        TImportExport exportation;
        exportation.Mode = 9;
        exportation.OuvrirTables();
        state.ResumeTiming();
        std::unique_ptr<TErreurStatut> erreur(exportation.PreparerArticles());
        state.PauseTiming();
        TTableImportExport* table = exportation.TableDuGenre(AR_SERVICE);
        articles = table != nullptr ? table->NombreArticles() : 0;
        const bool echec = e != nullptr || erreur != nullptr || articles == 0;
        if (echec)
            state.SkipWithError(erreur != nullptr ? erreur->Message.c_str() : "la construction de l'export a échoué");
        exportation.LibererTables();
        base.Detruire();
        if (echec)
            break;
        state.ResumeTiming();
    }
    state.counters["services"] = double(articles);
    state.SetComplexityN(services);
}
BENCHMARK(ExportServicesSTS)->Arg(150)->Arg(1500)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
