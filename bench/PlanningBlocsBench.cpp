// The blocks and texts of a planning of classes, as a print of them walks them: for each class and each day of
// one week, the courses gathered from the class's relations and grouped, each group's blocks spread over
// sub-columns and given their rectangles, and each block's texts built from the base (the class's view of the
// course: its teachers, rooms, groups and parts) then measured on the printer canvas and fitted.
// The generated large lycée at its hidden timetable, its first 60 classes.
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "datafile/Xi.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/BlocsPlanning.h"
#include "printing/plannings/ConstructionTextesBloc.h"
#include "printing/plannings/CoursDuJourPlanning.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "settings/InfosBase.h"

#include "CompteurAllocations.h"
#include "ecoles/EcolesGenerees.h"

#include <benchmark/benchmark.h>

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include "BancQt.h"

namespace {

constexpr size_t NombreClasses = 60;

// A landscape page of the PDF destination, the hours across, one class a grid of 5 days.
void PreparerEtat(TEtatPlanning& e, int32_t places)
{
    e = TEtatPlanning{};
    e.FamillePlanning = 3;
    e.Disposition = 3;
    e.MaxCoursParGroupe = 15;
    e.PremierJour = 1;
    e.DernierJour = InfosBase().NombreJours;
    e.PremiereHeure = 0;
    e.FinHeures = e.NombreHeures = places;
    e.HauteurPolice = 60;
    e.HauteurPoliceMin = 20;
    e.ReductionRapide = true;
    e.OrigineX = 600;
    e.OrigineY = 300;
    e.HauteurUnite = 700;
    e.LargeurUnite = 6600 / places;
    e.SeuilBloc = e.HauteurUnite / 10;
    e.GenreImprime = 2;
}

struct Totaux {
    uint64_t Blocs = 0, Textes = 0, Renvois = 0;
};

// One class's week: blocks, rectangles, texts fitted.
void PlanningDeClasse(uint32_t classe, TEtatPlanning& e, const TMesureTexteBloc& mesure, Totaux& totaux)
{
    const auto places = uint32_t(InfosBase().NombrePlacesParJour);
    e.RessourceImprimee = classe;
    TContexteTextesBloc contexte;
    std::vector<TTexteBloc> textes;
    const bool discontinus = HorairesDiscontinus(e);
    auto infos = [](uint32_t cours) {
        TCours* c = TableCoursCourante();
        XiLireArticle(c, cours);
        TCoursDuBloc b;
        b.Place = c->Place;
        b.Duree = c->Duree;
        b.Matiere = c->Matiere;
        b.Alternance = c->Periode < 2 ? c->Periode : 2;
        return b;
    };
    for (int32_t jour = 0; jour < e.DernierJour; ++jour) {
        for (const TGroupePlanning& g : BatirIntervallesDuJour(jour, e, TPeriodePlanning{})) {
            const bool dense = g.Cours.size() > size_t(e.MaxCoursParGroupe);
            const std::vector<TBlocPlanning> blocs =
                dense ? BatirBlocsDenses(g, infos, places) : BatirBlocsDuGroupe(g, infos, places, discontinus);
            for (const TBlocPlanning& b : blocs) {
                const TRectanglePlanning r = dense ? RectangleDuBlocDense(b, e, places) : RectangleDuBloc(b, e, places);
                contexte.Occurrences = b.Occurrences;
                contexte.Alternance = b.Alternance;
                ConstruireTextesDuBloc(b.Cours, textes, e, contexte);
                const int32_t hauteur = e.HauteurPolice;
                TMesureBloc m;
                do {
                    m = MesurerTextesBloc(textes, r.X1, r.X2, r.Y1, r.Y2, b.Alternance, BlocAvecHoraire(b, e),
                                          discontinus, g.Cours.size(), e, mesure);
                    if (m.Ajuster)
                        e.HauteurPolice = HauteurPoliceReduite(e.HauteurPolice, e.HauteurPoliceMin, e.ReductionRapide);
                } while (m.Ajuster);
                e.HauteurPolice = hauteur;
                ++totaux.Blocs;
                totaux.Textes += textes.size();
                totaux.Renvois += !textes.empty() && textes[0].Renvoi != 0 ? 1 : 0;
            }
        }
    }
}

void BlocsEtTextesDe60Classes(benchmark::State& etat)
{
    const ecoles::TEcoleGeneree& ecole = ecoles::EcoleDeBanc(2);
    ecoles::PoserEmploiDuTempsCache(ecole);
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    VokPrinter().SetOrientation(1);
    VokPrinter().Canvas().Font = QFont(QStringLiteral("Arial"));
    TEtatPlanning e;
    PreparerEtat(e, InfosBase().NombrePlacesParJour);
    const size_t n = std::min(NombreClasses, ecole.Classes.size());
    Totaux totaux;
    const uint64_t avant = FAllocations.load();
    for (auto _ : etat) {
        // A print measures with one measurer, which keeps every (text, height) it measured.
        const TMesureTexteBloc mesure = MesureImprimante();
        totaux = {};
        for (size_t i = 0; i < n; ++i)
            PlanningDeClasse(ecole.Classes[i], e, mesure, totaux);
        benchmark::DoNotOptimize(totaux.Blocs);
    }
    etat.counters["classes"] = double(n);
    etat.counters["blocs"] = double(totaux.Blocs);
    etat.counters["textes"] = double(totaux.Textes);
    etat.counters["renvois"] = double(totaux.Renvois);
    etat.counters["allocations"] =
        benchmark::Counter(static_cast<double>(FAllocations.load() - avant), benchmark::Counter::kAvgIterations);
    ecoles::RetirerTousLesCours(ecole);
}
BENCHMARK(BlocsEtTextesDe60Classes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return LancerBancQt(argc, argv); }
