// Whether each teacher's timetable is to print again: 1,000 teachers of the generated collège (its own and more),
// each with its rows of changes, half of them printed after, the other half changed since; the question asked
// for each teacher over the year, as the teacher list's publication column asks it. Each teacher's record and
// rows are sought through their indexes (O(log n)).
// The archive list of the letters sent to the students: n letters over a year, the list built from the date index
// with its headers.
// The inventory of the students' folder of the published site: n weekly timetables of students (companion and
// page each) of the generated collège and its 3,000 students, read back as the supervision of the pages reads
// them, the folder listed once, each name decoded, its student sought and its record added to the tables.
// The update of n SMS sent: the waiting ones listed and the gateway's answers stored through the identifier index.
#include "ecoles/EcolesGenerees.h"

#include "absences/WinModificationRessource.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/FichiersBase.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "publication/InfosAffichageSMSEnvoyes.h"
#include "publication/InventaireHTML.h"
#include "publication/ListeArchiveCourrier.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"
#include "publication/SiteHTML.h"
#include "publication/WinPublication.h"
#include "publication/WinSMS.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<uint32_t> PreparerPublications(int64_t nombre)
{
    static int64_t prepares = -1;
    static std::vector<uint32_t> profs;
    if (prepares == nombre)
        return profs;
    ecoles::PreparerBaseDeBanc();
    ecoles::AjouterProfesseursDeBanc(0, uint32_t(nombre));
    profs = cadre::NumerosDansIndex(TableProfesseur, 0);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    for (size_t i = 0; i < profs.size(); ++i) {
        EnregistrerModificationRessource(0, profs[i], 1, annee, 100);
        DaterPublication(0, profs[i], 1, i % 2 == 0 ? 200 : 50, annee, 0);
    }
    prepares = nombre;
    return profs;
}

void PublicationAFaireDeChaqueProfesseur(benchmark::State& state)
{
    const std::vector<uint32_t> profs = PreparerPublications(state.range(0));
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    size_t aFaire = 0;
    for (auto _ : state) {
        aFaire = 0;
        for (uint32_t p : profs)
            aFaire += PublicationAFaire(0, p, GenrePublication::Impression, annee, 0) ? 1 : 0;
    }
    state.counters["professeurs"] = double(profs.size());
    state.counters["a faire"] = double(aFaire);
}
BENCHMARK(PublicationAFaireDeChaqueProfesseur)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

constexpr uint32_t ElevesDuSite = 3000;

// The base's file in a folder of the bench's own, removed with the site when the program ends.
struct TSiteDuBanc {
    fs::path Dossier = fs::temp_directory_path() / ("vok-bench-site-" + std::to_string(::getpid()));
    ~TSiteDuBanc()
    {
        std::error_code erreur;
        fs::remove_all(Dossier, erreur);
    }
};

// The generated collège's 3,000 students, added once.
void ElevesDuBanc()
{
    static bool ajoutes = false;
    if (!ajoutes)
        ecoles::AjouterElevesDeBanc(ecoles::EcoleDeBanc(0), ElevesDuSite);
    ajoutes = true;
}

// The students' folder holding the companion and the page of the first `nombre` students.
void PreparerSite(int64_t nombre)
{
    static TSiteDuBanc site;
    static int64_t prepares = -1;
    if (prepares == nombre)
        return;
    if (prepares < 0) {
        ElevesDuBanc();
        fs::create_directories(site.Dossier);
        FixerNomBaseCourante((site.Dossier / "college.vok").string());
    }
    const fs::path eleves = CalculerChemins().Racine / CategorieSite(CategoriePublication::Eleves).Dossier;
    fs::remove_all(eleves);
    fs::create_directories(eleves);
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DeA(1, 52);
    const std::vector<uint32_t> tous = cadre::NumerosDansIndex(TableEleve, 0);
    for (size_t i = 0; i < tous.size() && int64_t(i) < nombre; ++i) {
        const std::string nom = NomFichierPublication(IdentEleve(tous[i]), GenreRessourceWeb::Eleve,
                                                      TypePublication::EmploiSemaine, semaines);
        std::ofstream(eleves / (nom + ".xml")) << "<Document/>";
        std::ofstream(eleves / (nom + ".html")) << "<html/>";
    }
    prepares = nombre;
}

void InventaireDesEleves(benchmark::State& state)
{
    PreparerSite(state.range(0));
    for (auto _ : state)
        InventorierCategorie(CategoriePublication::Eleves);
    state.counters["compagnons"] = double(XiNombreArticles(TableFichiersXML()));
    state.counters["pages"] = double(XiNombreArticles(TableFichiersHTML()));
    LibererInventaire();
}
BENCHMARK(InventaireDesEleves)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// n letters sent to the 3,000 students over a year, a letter every hour or so, to a student in turn.
void PreparerCourriers(int64_t nombre)
{
    static int64_t prepares = -1;
    if (prepares == nombre)
        return;
    ElevesDuBanc();
    while (NombreCourriersEnvoyes() > 0)
        SupprimerCourrierEnvoye(cadre::NumerosDansIndex(TableCourrierEnvoye, 0).back());
    const std::vector<uint32_t> eleves = cadre::NumerosDansIndex(TableEleve, 0);
    const uint32_t modele = LettreTypeDIdent(4);
    for (int64_t i = 0; i < nombre; ++i)
        AjouterCourrierEnvoye(2, 1, eleves[size_t(i) % eleves.size()], modele, "", "", 46000 + double(i) * 365 / double(nombre));
    prepares = nombre;
}

void ArchiveDesCourriers(benchmark::State& state)
{
    PreparerCourriers(state.range(0));
    for (auto _ : state)
        ConstruireListeArchiveCourrier(2, 46000, 46000 + 365);
    state.counters["lignes"] = double(XiNombreArticles(ListeArchiveCourrier()));
    DetruireListeArchiveCourrier();
}
BENCHMARK(ArchiveDesCourriers)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// n SMS to the 3,000 students in turn, every one waiting; the answers of the gateway to each of them.
TypeTabSMS PreparerSMS(int64_t nombre)
{
    static int64_t prepares = -1;
    static TypeTabSMS reponses;
    if (prepares == nombre)
        return reponses;
    ElevesDuBanc();
    while (NombreSMS() > 0)
        SupprimerSMS(cadre::NumerosDansIndex(TableSMS, 0).back());
    const std::vector<uint32_t> eleves = cadre::NumerosDansIndex(TableEleve, 0);
    reponses.clear();
    for (int64_t i = 0; i < nombre; ++i) {
        const std::string id = "250102" + std::to_string(100000000 + i).substr(0, 9);
        CreerSMS(id, 2, eleves[size_t(i) % eleves.size()], 46024, 0, "0612345678", "Votre enfant est absent.");
        reponses.push_back({.SVSMID = id, .Statut = 0, .Cout = 0.07});
    }
    prepares = nombre;
    return reponses;
}

// The update of the SMS sent: the waiting ones listed, then the gateway's answers stored, each SMS sought in the
// identifier index; the states put back to waiting between two runs, outside the measure.
void MiseAJourDesSMS(benchmark::State& state)
{
    TypeTabSMS reponses = PreparerSMS(state.range(0));
    uint32_t nombre = 0;
    TypeTabSMS attente;
    for (auto _ : state) {
        state.PauseTiming();
        for (TypeLigneSMS& r : reponses)
            r.Statut = StatutSMSEnvoye;
        EnregistrerResultatsSMS(uint32_t(reponses.size()), reponses);
        for (TypeLigneSMS& r : reponses)
            r.Statut = StatutSMSRecu;
        state.ResumeTiming();
        ListerSMSEnAttente(nombre, attente);
        EnregistrerResultatsSMS(uint32_t(reponses.size()), reponses);
    }
    state.counters["en attente"] = double(nombre);
}
BENCHMARK(MiseAJourDesSMS)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The list of the SMS sent over the year at its most detailed level: the n SMS read from the table, their
// recipients' names and classes, one sort of the grouping keys, one walk adding the month, class and recipient
// totals, then the sort on the date and the rows shown.
void ListeDesSMSEnvoyes(benchmark::State& state)
{
    PreparerSMS(state.range(0));
    TInfosAffichageSMSEnvoyes infos;
    infos.FixerNiveau(4);
    for (auto _ : state) {
        infos.Construire(45900, 46300);
        benchmark::DoNotOptimize(infos.NombreLignesAffichees());
    }
    state.counters["lignes"] = double(infos.NombreLignes());
}
BENCHMARK(ListeDesSMSEnvoyes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
