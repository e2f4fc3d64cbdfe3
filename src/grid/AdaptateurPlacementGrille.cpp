#include "grid/AdaptateurPlacementGrille.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"

#include "grid/GrilleZoom.h"
#include "model/courses/WinRubri.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <QtCore/QTimer>

#include <memory>

namespace {

// The week by week occupancy of the last resource asked. The course-weeks mode asks once per cell and
// week pair within one paint: the fill is kept until the event loop runs again, so that a change of the
// timetable, which comes in a later event, is always read afresh.
struct TOccupationParSemaine {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    TypeDomaineHebdomadaire Semaines{};
    std::unique_ptr<TVokAnnuelRessource> Annuel;
    bool OubliPrevu = false;
};

TOccupationParSemaine& OccupationParSemaine()
{
    static TOccupationParSemaine o;
    return o;
}

const TVokAnnuelRessource& AnnuelDeRessource(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines)
{
    TOccupationParSemaine& o = OccupationParSemaine();
    if (!o.Annuel || o.Genre != genre || o.Ressource != ressource || !(o.Semaines == semaines)) {
        o.Annuel = std::make_unique<TVokAnnuelRessource>(true);
        o.Annuel->Remplir(genre, ressource, false, 0, semaines, true);
        o.Genre = genre;
        o.Ressource = ressource;
        o.Semaines = semaines;
    }
    if (!o.OubliPrevu && QCoreApplication::instance() != nullptr) {
        o.OubliPrevu = true;
        QTimer::singleShot(0, [] {
            OccupationParSemaine().Annuel.reset();
            OccupationParSemaine().OubliPrevu = false;
        });
    }
    return *o.Annuel;
}

// The context counts while the course sheet is in a counting mode, or for one course that has no
// possible place: its preparation then keeps per place the courses of the set (its context pair) and
// what they overflow (its places pair).
bool ContexteAvecCompteurs()
{
    const ContexteCours& x = ContexteCoursCourant();
    if (x.Cours.Nombre == 0 || x.OccupationContexte == nullptr || x.OccupationPlaces == nullptr)
        return false;
    const auto& mode = CrochetsDuContexteCours().ModeFicheCours;
    const uint8_t m = mode ? mode() : 0;
    return m == 1 || m == 2 || m == 4 || x.SansPlace != 0;
}

uint32_t CaseDePaire(const void* paire, size_t moitie, uint32_t place)
{
    const auto* p = static_cast<const TOccupationAB*>(paire);
    return p != nullptr && place < (*p)[moitie].size() ? (*p)[moitie][place] : 0;
}

} // namespace

void InscrireAdaptateurPlacementGrille()
{
    VOK_UNITE_INSCRITE();
    CrochetsPlacementGrille& c = CrochetsDePlacementGrille();
    c.OccupationAnnuelle = [](uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                              std::vector<uint32_t>& a, std::vector<uint32_t>& b) {
        TVokAnnuelRessource annuel(true);
        annuel.Remplir(genre, ressource, false, 0, semaines, true);
        TOccupationAB paire;
        annuel.ExtrairePaire(paire, semaines);
        a = std::move(paire[0]);
        b = std::move(paire[1]);
    };
    c.FlagsOccupationRessource = [](uint8_t genre, uint32_t ressource, uint32_t place,
                                    const TypeDomaineHebdomadaire& semaines) -> uint32_t {
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
        const int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines);
        if (premiere == 0)
            return 0;
        const TVokAnnuelRessource& annuel =
            AnnuelDeRessource(genre, ressource, TypeDomaineHebdomadaire::DeA(premiere, derniere));
        if (place >= annuel.NombreCases())
            return 0;
        uint32_t drapeaux = 0;
        for (int32_t w = premiere; w <= derniere; ++w)
            drapeaux |= annuel.DrapeauxCase(uint32_t(w), place);
        return drapeaux;
    };
    // No store while no base is open: nothing forbids a place.
    c.DiagnosticsALaPlace = [](uint32_t place, const TypeDomaineHebdomadaire& semaines) {
        const TDiagnostics* d = ContextePlacement().Diagnostics;
        return d != nullptr && place < d->NbPlaces() ? d->DiagnosticsCouvrantLaPlace(semaines, place) : TypeDiagnostics{};
    };
    // The values kept of the last evaluation: their weeks, over every place or the one place computed.
    c.SemainesEnregistrees = [](const TypeDomaineHebdomadaire& semaines, uint32_t place) {
        const std::unique_ptr<TValeursPlaces>& v = ContextePlacement().Valeurs;
        return v != nullptr && v->CoursCalcule != 0 && !(semaines & v->SemainesCalculees).EstVide() &&
               (v->PlaceCalculee == v->NombrePlaces() || v->PlaceCalculee == place);
    };
    c.ContexteAvecCompteurs = ContexteAvecCompteurs;
    c.CompteursPlace = [](uint32_t place) {
        TCompteursPlace r;
        if (!ContexteAvecCompteurs())
            return r;
        const ContexteCours& x = ContexteCoursCourant();
        r.N1 = CaseDePaire(x.OccupationContexte, 0, place) & CaseAnnuelle::Valeur;
        r.N2 = CaseDePaire(x.OccupationContexte, 1, place) & CaseAnnuelle::Valeur;
        r.E1 = CaseDePaire(x.OccupationPlaces, 0, place);
        r.E2 = CaseDePaire(x.OccupationPlaces, 1, place);
        // A base without fortnights has one half: its count takes the whole cell.
        r.Fusionnes = InfosBase().SemainesQ2.EstVide();
        return r;
    };
}
