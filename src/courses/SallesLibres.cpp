#include "courses/SallesLibres.h"
#include "placement/solver/ContextePlacement.h"

#include "datafile/Xi.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <memory>

namespace {

constexpr uint8_t GSalle = 4;
// The unavailabilities that close a place to a room (optional and strict).
constexpr uint32_t DrapeauxIndisponible = 0x60000000;

const std::vector<uint32_t> AucuneSalle;

// What the course given brings to the count of a room.
struct TCoursRecherche {
    uint32_t Cours = 0;
    TypeDomaineHebdomadaire Semaines{};
    // Occurrences of the room's group the course already takes.
    uint32_t OccurrencesPrises = 0;
    const TValeursPlaces* ValeursCours = nullptr;
    const TValeursPlaces* ValeursGlobales = nullptr;
};

void Compter(uint32_t salle, const TRechercheSalles& r, const TCoursRecherche* cours, TPlacesLibres& libres)
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t s = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    const uint32_t places = uint32_t(std::max(infos.NombrePlacesParSemaine, 0));
    const uint32_t d = std::max<uint32_t>(r.Duree, 1);
    if (d > s)
        return;
    if (libres.Demis[0].size() != places)
        libres.Dimensionner(places);
    TypeDomaineHebdomadaire semaines = r.Semaines & TypeDomaineHebdomadaire::Toutes();
    if (cours != nullptr)
        semaines = semaines & cours->Semaines;
    const uint32_t occurrences = NombreDOccurencesSalle(salle);
    const bool simple = occurrences < 2;
    const uint32_t groupe = simple ? GroupeDeSallesDeSalle(salle) : salle;

    TVokAnnuelRessource occupation;
    std::unique_ptr<TVokAnnuelRessource> occupationGroupe;
    uint32_t o = 1;
    // The course given is out of the occupancy for the search: its own places are free for itself.
    const uint32_t exclu = cours != nullptr ? cours->Cours : 0;
    if (simple)
        occupation.Remplir(GSalle, salle, false, exclu, semaines, false);
    if (groupe != 0) {
        o = std::max<uint32_t>(NombreDOccurencesSalle(groupe), 1);
        occupationGroupe = std::make_unique<TVokAnnuelRessource>();
        occupationGroupe->FixerCompter(true);
        occupationGroupe->Remplir(GSalle, groupe, false, exclu, semaines, false);
    }
    const TypeDomaineHebdomadaire& a = infos.SemainesQ1;
    const TypeDomaineHebdomadaire& b = infos.SemainesQ2;

    for (uint32_t i = 0; i + d <= places; ++i) {
        if (s - d < i % s)
            continue;
        bool ok[2] = {true, true};
        // The occurrences the course may add: its own are taken from the group's, at every place alike,
        // the occupancy holding it nowhere.
        uint32_t base[2] = {o, o};
        if (groupe != 0 && cours != nullptr)
            for (uint32_t& b : base)
                b = b > cours->OccurrencesPrises ? b - cours->OccurrencesPrises : 0;
        uint32_t libre[2] = {base[0], base[1]};
        uint32_t maximum[2] = {0, 0};
        // A half none of whose weeks is looked at holds nothing free: its `ok` would stand untested.
        bool vue[2] = {false, false};
        for (uint32_t j = i; j < i + d && (ok[0] || ok[1]); ++j)
            for (int32_t k = 1; k <= 52 && (ok[0] || ok[1]); ++k) {
                if (!semaines.Contient(k))
                    continue;
                // A week of neither set (a base without fortnights) holds for both halves.
                const bool dansA = a.Contient(k), dansB = b.Contient(k);
                for (int demi = 0; demi < 2; ++demi) {
                    if (!(demi == 0 ? dansA || !dansB : dansB || !dansA) || !ok[demi])
                        continue;
                    vue[demi] = true;
                    if (cours != nullptr && j == i) {
                        const bool admis =
                            (cours->ValeursGlobales == nullptr || cours->ValeursGlobales->EstPossible(k, i)) &&
                            (cours->ValeursCours == nullptr || cours->ValeursCours->EstPossible(k, i));
                        if (!admis) {
                            ok[demi] = false;
                            continue;
                        }
                    }
                    uint32_t valeur = 0, drapeaux = 0;
                    if (simple) {
                        DecomposerCaseAnnuelle(occupation.Case(uint32_t(k), j), valeur, drapeaux);
                        if (valeur != 0 || (drapeaux & DrapeauxIndisponible) != 0) {
                            ok[demi] = false;
                            continue;
                        }
                    }
                    if (occupationGroupe) {
                        DecomposerCaseAnnuelle(occupationGroupe->Case(uint32_t(k), j), valeur, drapeaux);
                        maximum[demi] = std::max(maximum[demi], valeur);
                        // Both the busy occurrences and the course's own leave the group: counted from `o`
                        // alone, a course holding one would be offered an occurrence another course takes.
                        libre[demi] = std::min(libre[demi], base[demi] > maximum[demi] ? base[demi] - maximum[demi] : 0);
                        ok[demi] = (drapeaux & DrapeauxIndisponible) == 0 && libre[demi] > 0;
                    }
                }
            }
        // A weekly course takes the room in the weeks A and B alike; the weeks shown may hold one half only.
        if (r.Frequence == 2) {
            ok[0] = ok[0] && ok[1] && (vue[0] || vue[1]);
            libre[0] = std::min(libre[0], libre[1]);
            ok[1] = false;
        } else
            for (uint8_t demi = 0; demi < 2; ++demi)
                ok[demi] = ok[demi] && vue[demi];
        for (uint8_t demi = 0; demi < 2; ++demi)
            if (ok[demi] && libre[demi] > 0)
                libres.Demis[demi][i].insert(libres.Demis[demi][i].end(), simple ? 1 : libre[demi], salle);
    }
}

} // namespace

void TPlacesLibres::Dimensionner(uint32_t places)
{
    for (auto& demi : Demis)
        demi.assign(places, {});
}

void TPlacesLibres::Vider()
{
    for (auto& demi : Demis)
        for (auto& liste : demi)
            liste.clear();
}

bool TPlacesLibres::AucunePlace() const
{
    for (const auto& demi : Demis)
        for (const auto& liste : demi)
            if (!liste.empty())
                return false;
    return true;
}

const std::vector<uint32_t>& TPlacesLibres::Salles(uint8_t demi, uint32_t place) const
{
    if (demi < 1 || demi > 2 || place >= Demis[demi - 1].size())
        return AucuneSalle;
    return Demis[demi - 1][place];
}

void PlacesLibresSalle(uint32_t salle, const TRechercheSalles& recherche, TPlacesLibres& libres)
{
    Compter(salle, recherche, nullptr, libres);
}

void PlacesLibresSallePourCours(uint32_t salle, uint32_t cours, const TRechercheSalles& recherche,
                                TPlacesLibres& libres)
{
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, cours))
        return;
    TCoursRecherche c;
    c.Cours = cours;
    // The weeks it takes place in: a course not placed yet has no placed weeks, and searched over them
    // it would find every room free.
    c.Semaines = SemainesEffectivesCours(cours, TypeDomaineHebdomadaire::Toutes(), false, true);
    XiLireArticle(t, cours);
    const TypeDomaineHebdomadaire semaines = recherche.Semaines & c.Semaines;
    const bool simple = NombreDOccurencesSalle(salle) < 2;
    if (simple && NombreOccurrencesRessourceDansCours(GSalle, salle, cours, false, semaines) > 0)
        return;
    const uint32_t groupe = simple ? GroupeDeSallesDeSalle(salle) : salle;
    if (groupe != 0)
        c.OccurrencesPrises = NombreOccurrencesRessourceDansCours(GSalle, groupe, cours, false, semaines);
    // The course's own values with this room, and the values of the current evaluation.
    std::unique_ptr<TValeursPlaces> valeurs;
    if (const auto& jeu = ContextePlacement().JeuNormal) {
        valeurs = std::make_unique<TValeursPlaces>(jeu->ContexteCours().Dimensions, jeu->Partage().ReserveVI);
        jeu->CalculerValeursPourRessource(GSalle, salle, false, 0, 0, semaines, *valeurs);
        XiLireArticle(t, cours);
        c.ValeursCours = valeurs.get();
    }
    c.ValeursGlobales = ContextePlacement().Valeurs.get();
    Compter(salle, recherche, &c, libres);
}

bool ParcourirSallesRecherchees(uint8_t source, const std::vector<uint32_t>& selection, uint32_t cours,
                                const TRechercheSalles& recherche, TPlacesLibres& libres)
{
    libres.Dimensionner(uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)));
    std::vector<uint32_t> salles;
    if (source == SourceSalles::Selection)
        salles = selection;
    else {
        const uint32_t sansNom = SalleSansNom();
        ParcourirSalles(3, [&] {
            const uint32_t salle = SalleCourante();
            if (salle != sansNom && (source != SourceSalles::Extraites || EstExtraiteSalleCourante(true)))
                salles.push_back(salle);
            return false;
        });
    }
    for (uint32_t salle : salles) {
        const int32_t capacite = CapaciteSalle(salle);
        if (capacite != 0 && capacite < recherche.CapaciteMinimale)
            continue;
        if (cours != 0)
            PlacesLibresSallePourCours(salle, cours, recherche, libres);
        else
            PlacesLibresSalle(salle, recherche, libres);
    }
    return !libres.AucunePlace();
}

uint32_t NombreSallesAffichees(const std::vector<uint32_t>& salles)
{
    uint32_t n = 0;
    for (uint32_t salle : salles) {
        const uint32_t groupe = GroupeDeSallesDeSalle(salle);
        if (groupe == 0 || std::find(salles.begin(), salles.end(), groupe) == salles.end())
            ++n;
    }
    return n;
}
