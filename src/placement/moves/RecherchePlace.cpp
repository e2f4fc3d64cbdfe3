/*
 * Keeps, for one course, a bit map of the starts known to fail, by week, day and slot. The
 * constructor fixes the map's weeks, then rules out starts too near the end of the day and starts
 * that would cover an unavailability. It does so through the same exclusion methods that callers
 * use later. These write only in the map's weeks and recompute the day's summary bit after each
 * change, so JourComplet can answer without reading the slots. The working lists belong to the
 * placement context, so only one map at a time can be built on a context.
 */
#include "placement/moves/RecherchePlace.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/DisponibilitesPretes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

using S = TypeDomaineHebdomadaire;

namespace {

// Matches the four 64-bit words of TCreneaux. The constructor caps the places per day at this
// number, as a larger slot would index past the array.
constexpr uint32_t CreneauxMax = 256;

bool ContientRecherchePlace(const TCreneaux& c, uint32_t creneau) { return (c[creneau >> 6] >> (creneau & 63) & 1) != 0; }


} // namespace

void TRecherchePlace::Reserver(TContextePlacementDeplacements& contexte, uint32_t fils, uint32_t relations)
{
    TListesIndisponibilites& listes = contexte.Indisponibilites;
    // A course without sons is its own single part, hence room for at least one.
    listes.Parties.reserve(std::max(fils, 1u));
    // A part's class comes beside the part.
    listes.Ressources.reserve(size_t(relations) * 2);
    listes.Relations.reserve(relations);
}

TRecherchePlace::TRecherchePlace(TContextePlacementDeplacements& contexte, uint32_t placesParJour, uint32_t cours,
                                 const S& semaines, uint32_t nombreJours)
    : FPlacesParJour(std::min(placesParJour, CreneauxMax)), FNombreJours(std::min<uint32_t>(nombreJours, 7)),
      FCours(cours), FSemainesCarte(semaines)
{
    // With 70 places per day, word 0 is full and word 1 has its six low bits set.
    for (uint32_t s = 0; s < FPlacesParJour; ++s)
        FJourPlein[s >> 6] |= uint64_t{1} << (s & 63);
    TCours* c = TableCoursCourante();
    if (cours == 0 || c == nullptr)
        return;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return;
    TContextePlacementDeplacements& x = contexte;
    const auto& jeu = x.JeuNormal;
    // Must be settled before the first exclusion, since the exclusion methods drop every week
    // outside it.
    FSemainesCarte = SemainesEffectivesCalcul(cours, semaines, jeu && jeu->EnModeCalcul);
    const uint32_t duree = c->Duree;
    // A start there would run past the end of the day.
    if (duree > 1 && duree <= FPlacesParJour) {
        // With 8 places per day and a duration of 3, the first bad start is 8 - 3 + 1 = 6, so 6
        // and 7 are excluded; start 5 still fits, on 5, 6 and 7.
        TCreneaux fin{};
        for (uint32_t s = FPlacesParJour - duree + 1; s < FPlacesParJour; ++s)
            fin[s >> 6] |= uint64_t{1} << (s & 63);
        for (uint32_t j = 0; j < FNombreJours; ++j)
            ExclureCreneaux(FSemainesCarte, j, fin);
    }
    ExclureIndisponibilites(x, duree);
}

TRecherchePlace::TRecherchePlace(const TRecherchePlace& autre)
    : FPlacesParJour(autre.FPlacesParJour), FNombreJours(autre.FNombreJours), FCours(autre.FCours),
      FSemainesCarte(autre.FSemainesCarte), FJourPlein(autre.FJourPlein)
{
    if (FCours == 0)
        return;
    // Copying the map's weeks is enough: nothing is ever excluded in the others, so their blocks
    // are still zero. Weeks count from 1, the array from 0.
    PourChaqueSemaine(MotSemaines(FSemainesCarte), [&](int32_t i) { FSemaines[size_t(i - 1)] = autre.FSemaines[size_t(i - 1)]; });
}

void TRecherchePlace::MettreAJourResume(TSemaineExclue& s, uint32_t jour) const
{
    // With no places per day the full-day mask is zero and equals an empty day; the second test
    // keeps such a day from counting as complete.
    if (s.Creneaux[jour] == FJourPlein && FPlacesParJour > 0)
        s.Jours |= uint8_t(1u << jour);
    else
        s.Jours &= uint8_t(~(1u << jour));
}

bool TRecherchePlace::EstExclue(const S& semaines, uint32_t jour, uint32_t creneau) const
{
    if (jour >= 7 || creneau >= CreneauxMax)
        return false;
    bool exclue = false;
    PourChaqueSemaine(MotSemaines(semaines), [&](int32_t i) {
        const TSemaineExclue& s = FSemaines[size_t(i - 1)];
        exclue = exclue || ContientRecherchePlace(s.Creneaux[jour], creneau);
    });
    return exclue;
}

void TRecherchePlace::Exclure(const S& semaines, uint32_t jour, bool exclure, uint32_t creneau)
{
    if (jour >= 7 || creneau >= FPlacesParJour)
        return;
    // The slot splits into word and bit: slot 70 is bit 6 of word 1.
    const uint64_t bit = uint64_t{1} << (creneau & 63);
    PourChaqueSemaine(MotSemaines(semaines & FSemainesCarte), [&](int32_t i) {
        TSemaineExclue& s = FSemaines[size_t(i - 1)];
        uint64_t& mot = s.Creneaux[jour][creneau >> 6];
        mot = exclure ? mot | bit : mot & ~bit;
        MettreAJourResume(s, jour);
    });
}

void TRecherchePlace::ExclureCreneaux(const S& semaines, uint32_t jour, const TCreneaux& creneaux)
{
    const uint64_t mot = MotSemaines(semaines & FSemainesCarte);
    TCreneaux c;
    bool vide = true;
    for (size_t k = 0; k < c.size(); ++k) {
        // Bits beyond the day's last slot are dropped, otherwise the equality with the full-day
        // mask would fail and a complete day would go unnoticed.
        c[k] = creneaux[k] & FJourPlein[k];
        vide = vide && c[k] == 0;
    }
    if (jour >= 7 || mot == 0 || vide)
        return;
    PourChaqueSemaine(mot, [&](int32_t i) {
        TSemaineExclue& s = FSemaines[size_t(i - 1)];
        for (size_t k = 0; k < c.size(); ++k)
            s.Creneaux[jour][k] |= c[k];
        MettreAJourResume(s, jour);
    });
}

bool TRecherchePlace::JourComplet(int32_t semaine, uint32_t jour) const
{
    return semaine >= 1 && semaine <= 52 && jour < 7 && (FSemaines[size_t(semaine - 1)].Jours >> jour & 1) != 0;
}

// Turns each refused place into the starts of the whole course that would cover it, part by part.
// Needs the course as current record and the map's weeks already set.
void TRecherchePlace::ExclureIndisponibilites(TContextePlacementDeplacements& placement, uint32_t dureeCours)
{
    TCours* c = TableCoursCourante();
    // The course itself, or each son of a father at its offset. The lists are kept from one map to the
    // next, as the optimiser makes a map at each call of its search; nothing below makes a map.
    TListesIndisponibilites& listes = placement.Indisponibilites;
    std::vector<TPartieRecherchePlace>& parties = listes.Parties;
    std::vector<std::pair<uint8_t, uint32_t>>& ressources = listes.Ressources;
    std::vector<uint32_t>& relations = listes.Relations;
    parties.clear();
    if (c->Parente == ParenteCours::Pere) {
        ParcourirCoursFilsDeCours(FCours, [c, &parties] {
            // A son's place is its offset from the father's start, so the father's start is what
            // gets excluded.
            parties.push_back({XiNumeroCourant(c), c->Place, c->Duree});
            return 0;
        });
    } else {
        parties.push_back({FCours, 0, dureeCours});
    }
    const uint64_t options = InfosBase().OptionsSolveur;
    // A set option bit lifts only the soft unavailabilities of that kind; the hard ones still
    // exclude. Kinds other than teacher and room follow the classes option.
    auto ignoree = [&](uint8_t genre) {
        const int option = genre == GenreRessource::Professeur ? SurIndispProfesseurs
                           : genre == GenreRessource::Salle    ? SurIndispSalles
                                                               : SurIndispClasses;
        return (options >> option & 1) != 0;
    };
    // The rows ready as places (read once from the table, not at each map): no start of the course covers a
    // place its rows refuse.
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    const auto exclure = [this](std::span<const TPlaceDisponible> lignes, const TPartieRecherchePlace& partie) {
        for (const TPlaceDisponible& d : lignes) {
            if (d.Profondeur != 0 || FPlacesParJour == 0)
                continue;
            const S semaines = d.Domaine() & FSemainesCarte;
            // With 10 places per day, place 23 is day 2, slot 3.
            const uint32_t jour = d.Place / FPlacesParJour, creneau = d.Place % FPlacesParJour;
            // A part at offset 3 cannot cover slot 2, even when the course starts at slot 0; the
            // test also keeps the unsigned subtraction below from wrapping.
            if (jour >= FNombreJours || creneau < partie.Decalage)
                continue;
            // One start for each slot of the part that could fall on the refused one. For offset
            // 2, duration 3 and refused slot 6, the starts 4, 3 and 2 go; for refused slot 3 the
            // loop stops after starts 1 and 0.
            for (uint32_t i = 0; i < partie.Duree && i + partie.Decalage <= creneau; ++i)
                Exclure(semaines, jour, true, creneau - partie.Decalage - i);
        }
    };
    for (const TPartieRecherchePlace& partie : parties) {
        XiPositionGuard garde(c);
        if (!XiLireArticle(c, partie.Cours))
            continue;
        ressources.clear();
        if (TRelationCoursRessource* r = RelationCoursRessourceCourante()) {
            XiPositionGuard gardeRelation(r);
            RelationsDuCours(partie.Cours, relations);
            for (uint32_t n : relations)
                if (XiLireArticle(r, n) && r->GenreRessource != GenreRessource::Groupe &&
                    !(r->DomaineRelation & FSemainesCarte).EstVide()) {
                    ressources.emplace_back(r->GenreRessource, r->Ressource);
                    if (r->GenreRessource == GenreRessource::Partie)
                        if (const uint32_t classe = ClasseDePartie(r->Ressource))
                            ressources.emplace_back(GenreRessource::Classe, classe);
                }
        }
        for (auto [genre, ressource] : ressources) {
            exclure(pretes.Places(TDisponibilitesPretes::ArticleDeRessource(genre, ressource), GD_IndisponibiliteDure), partie);
            if (!ignoree(genre))
                exclure(pretes.Places(TDisponibilitesPretes::ArticleDeRessource(genre, ressource), GD_IndisponibiliteSouple), partie);
        }
        // The course's own hard unavailabilities exclude whatever the options say.
        exclure(pretes.Places({GA_Cours, partie.Cours}, GD_IndisponibiliteDure), partie);
    }
}
