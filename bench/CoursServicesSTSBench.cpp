// The courses made from the services of a synthetic STS_EDT file of 150 teachers and 1,500 services (and of 15 and
// 150): one division per 10 services, one service per subject of the 10 in each, one teacher per service of 1 to 4
// hours. Outside the measure: the file read into
// the tables of a new base's import, integrated, and the base's subjects, teachers and classes built. Measured: the
// course generation of the service table, each course created once with its class and teacher, the display flag of
// every course computed once at the end.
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

void CoursServicesSTS(benchmark::State& state)
{
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)inscrites;
    const int64_t services = state.range(0), professeurs = services / 10;
    const std::string texte = FichierSTSDeBanc(professeurs, services);
    uint32_t cours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BaseCouranteGuard garde(31);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        InitialiserTranslations();
        InfosBase().SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, 52);
        auto echange = std::make_unique<TImportExport>();
        echange->Mode = 1;
        echange->OuvrirTables();
        ModeImportGEP = ModeGEP::Construction;
        CreerTablesPrevisionGEP();
        {
            TDocumentXML document;
            document.ChargerTexte(texte);
            TDestinationImportExport destination(*echange);
            TXMLReader lecteur(destination);
            std::unique_ptr<TErreurStatut> erreur(lecteur.LireDocument(document));
            if (erreur == nullptr)
                erreur.reset(echange->Importer());
            if (erreur != nullptr)
                state.SkipWithError(erreur->Message.c_str());
        }
        const std::string sansCours;
        ConstruireBaseDepuisGEP(&sansCours);
        auto* table = dynamic_cast<TTableImportExportService*>(echange->TableDuGenre(AR_SERVICE));
        state.ResumeTiming();
        std::unique_ptr<TErreurStatut> e(table->GenererCoursDesServices(*echange));
        RecalculerCoursConstruits();
        state.PauseTiming();
        cours = NombreCours();
        if (e != nullptr || cours == 0)
            state.SkipWithError("la génération des cours a échoué");
        LibererTablesPrevisionGEP();
        ModeImportGEP = 0;
        echange.reset();
        DetruireTranslations();
        BaseCourante()->DetruireTables();
        state.ResumeTiming();
    }
    state.counters["cours"] = double(cours);
    state.SetComplexityN(services);
}
BENCHMARK(CoursServicesSTS)->Arg(150)->Arg(1500)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
