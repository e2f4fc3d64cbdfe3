// The merge of a letter template for n addressees, as the mail merge makes each letter: the shipped template of
// the teachers' council convocation loaded from the letters folder (read whole, its header checked, its RTF read
// into the document), the catalogue prepared for the addressee's kind and category, then each of its 24 fields
// replaced from the top of the document (the tags found with the document's own search from the last hit),
// one of them a table of 5 rows. The template's letter type is not looked up (one seek in an index a letter).
#include "publication/gfx/WinCourrier.h"

#include "platform/Installation.h"
#include "publication/WinLettreType.h"

#include "BancQt.h"

#include <QtGui/QTextDocument>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Champ : public TRubriqueItem {
public:
    using TRubriqueItem::TRubriqueItem;
    std::string Valeur() const override { return "Valeur de " + Nom; }
    std::unique_ptr<TDefinitionTableau2D> Tableau() const override
    {
        auto t = std::make_unique<TDefinitionTableau2D>();
        t->DefinirDimensions(5, 3);
        t->DefinirLargeurs({3, 5, 4});
        for (int32_t l = 0; l < 5; ++l)
            for (int32_t c = 0; c < 3; ++c)
                t->DefinirCellule(l, c, "cellule " + std::to_string(l) + "," + std::to_string(c));
        return t;
    }
};

class Groupe : public TRubriques {};

// The fields of the template (address, council) and others it does not hold, as the program's catalogue has.
class Catalogue : public TRubriquesCourrier {
protected:
    void Construire() override
    {
        auto& g = AjouterGroupe(std::make_unique<Groupe>());
        for (const char* nom :
             {"Date", "Annee", "Etab", "Ville", "CivProf", "CivNomPrenomProf", "NomProf", "PrenomProf", "Adresse1Prof",
              "Adresse2Prof", "Adresse3Prof", "Adresse4Prof", "CPProf", "VilleProf", "PaysProf", "ClasseConseil",
              "DateConseil", "DebutConseil", "FinConseil", "PresidentConseil", "SalleConseil", "PortableProf",
              "AdressesProf"})
            g.AjouterRubrique(std::make_unique<Champ>("", nom, nom));
        g.AjouterRubrique(std::make_unique<Champ>("", "Liste", "ClasseConseil")).Genre = GenreRubrique::Tableau;
    }
};

class Destinataire : public TDestinataire {
public:
    bool Positionner() override { return true; }
    void Liberer() override {}
    uint8_t Categorie() const override { return 1; }
};

void FusionCourriers(benchmark::State& etat)
{
    const fs::path dossier = fs::temp_directory_path() / ("vok-bench-courrier-" + std::to_string(getpid()));
    fs::create_directories(dossier);
    fs::copy_file(DossierDonneesInstallation() / "lettres" / "PROF_CONS.COU", dossier / "PROF_CONS.COU");
    DossierCourrierChoisi() = dossier.string();
    TWinCourrier courrier(nullptr, true, TRubriquesCourrier::Creer<Catalogue>());
    Destinataire destinataire;
    for (auto _ : etat)
        for (int64_t i = 0; i < etat.range(0); ++i) {
            if (!courrier.Charger("PROF_CONS.COU")) {
                etat.SkipWithError("modèle illisible");
                break;
            }
            courrier.Rubriques().PreparerPour(destinataire.Genre(), destinataire.Categorie(), 0);
            courrier.Rubriques().Fusionner(courrier, destinataire);
            benchmark::DoNotOptimize(courrier.Document->characterCount());
        }
    etat.SetItemsProcessed(etat.iterations() * etat.range(0));
    DossierCourrierChoisi().clear();
    std::error_code e;
    fs::remove_all(dossier, e);
}
BENCHMARK(FusionCourriers)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return LancerBancQt(argc, argv); }
