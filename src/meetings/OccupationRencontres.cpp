/*
 * Keeps an in-memory copy of one session's meetings, with a minute map, a meeting list and totals
 * for each teacher and guardian. Preparer compares the session and four table stamps with those
 * remembered and calls Construire when they differ. A rebuild raises a generation number, which
 * makes older entries unknown without clearing them; they are reset when next used. Placer,
 * Evaluer and Extraire then follow single changes and take the stamps again, so the copy still
 * counts as up to date.
 */
#include "meetings/OccupationRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"

#include <algorithm>

using namespace cadre;

bool MinuteOccupee(const TCarteOccupation& carte, int32_t minute)
{
    // The range test comes first so that the word index stays inside the array; minutes outside
    // the day read as free. Minute 545 is bit 33 of word 8.
    return minute >= 0 && minute < 1440 && (carte[size_t(minute) / 64] >> (minute % 64) & 1) != 0;
}

void MarquerMinutes(TCarteOccupation& carte, int32_t debut, int32_t fin, bool occupees)
{
    // The span is half-open and cut to the day: -10 to 5 touches minutes 0 to 4, and a span whose
    // end is not after its start touches none.
    for (int32_t m = std::max(debut, 0); m < std::min(fin, 1440); ++m) {
        const uint64_t bit = uint64_t{1} << (m % 64);
        carte[size_t(m) / 64] = occupees ? carte[size_t(m) / 64] | bit : carte[size_t(m) / 64] & ~bit;
    }
}

TOccupationRencontres::TOccupationRencontres()
{
    FNumeros.reserve(256);
    FResponsables.reserve(512);
}

std::span<const uint32_t> TOccupationRencontres::ResponsablesDe(uint32_t rencontre) const
{
    // The span returned below points into FResponsables, so it holds only until the next
    // Construire clears and refills that list.
    if (!Connue(rencontre))
        return {};
    const TRencontreOccupee& r = FRencontres[rencontre];
    return std::span<const uint32_t>(FResponsables).subspan(r.PremierResponsable, r.NombreResponsables);
}

const TOccupationRencontres::TRessourceOccupee* TOccupationRencontres::RessourceConnue(uint8_t genre,
                                                                                       uint32_t ressource) const
{
    // The kind is checked before it indexes the two-entry array. An entry left from an earlier
    // generation is reported as unknown, so stale maps and totals are not read.
    if (genre > GenreOccupation::Responsable || ressource >= FParGenre[genre].size())
        return nullptr;
    const TRessourceOccupee& r = FParGenre[genre][ressource];
    return r.Generation == FGeneration ? &r : nullptr;
}

// Finds or creates the entry of a resource and resets it on its first use in the current
// generation. The reference returned is lost when a later call enlarges the same list.
TOccupationRencontres::TRessourceOccupee& TOccupationRencontres::Ressource(uint8_t genre, uint32_t ressource)
{
    std::vector<TRessourceOccupee>& liste = FParGenre[genre];
    // The list is indexed directly by record number: resource 40 needs 41 entries.
    if (ressource >= liste.size())
        liste.resize(ressource + 1);
    TRessourceOccupee& r = liste[ressource];
    if (r.Generation != FGeneration) {
        // clear() keeps the vector's capacity, so a resource seen again refills its list without a
        // new allocation as long as it fits.
        r.Rencontres.clear();
        r.Carte.fill(0);
        r.Totaux = {};
        r.Generation = FGeneration;
    }
    return r;
}

std::span<const uint32_t> TOccupationRencontres::RencontresDe(uint8_t genre, uint32_t ressource) const
{
    const TRessourceOccupee* r = RessourceConnue(genre, ressource);
    return r != nullptr ? std::span<const uint32_t>(r->Rencontres) : std::span<const uint32_t>();
}

const TCarteOccupation& TOccupationRencontres::Carte(uint8_t genre, uint32_t ressource) const
{
    const TRessourceOccupee* r = RessourceConnue(genre, ressource);
    // An unknown resource gets the shared empty map, so callers can test minutes without a null
    // check.
    return r != nullptr ? r->Carte : FVide;
}

TOccupationRencontres::TTotaux TOccupationRencontres::Totaux(uint8_t genre, uint32_t ressource) const
{
    const TRessourceOccupee* r = RessourceConnue(genre, ressource);
    return r != nullptr ? r->Totaux : TTotaux{};
}

void TOccupationRencontres::Compter(const TRencontreOccupee& r, int64_t signe)
{
    // The same test applies when adding and when subtracting, so a meeting is taken off only if it
    // was counted. This holds because NonDemandee changes only in Construire, and Placer subtracts
    // before it changes the state.
    if (!EtatPlace(r.Etat) || r.NonDemandee)
        return;
    auto compter = [&](TRessourceOccupee& o) {
        o.Totaux.Nombre += signe;
        o.Totaux.Minutes += signe * r.Duree;
    };
    // A wanted, placed meeting of 15 minutes with two guardians adds 1 and 15 to the teacher and
    // to each guardian.
    compter(Ressource(GenreOccupation::Professeur, r.Professeur));
    for (uint32_t i = 0; i < r.NombreResponsables; ++i)
        compter(Ressource(GenreOccupation::Responsable, FResponsables[r.PremierResponsable + i]));
}

void TOccupationRencontres::Chevauchantes(uint8_t genre, uint32_t ressource, int32_t debut, int32_t fin, uint32_t sauf,
                                          std::vector<uint32_t>& sortie) const
{
    const TRessourceOccupee* o = RessourceConnue(genre, ressource);
    if (o == nullptr)
        return;
    // Minutes the resource holds nowhere in the span: nothing to walk.
    bool prise = false;
    // Stops at the first taken minute. The map spares the walk through the meetings when the whole
    // span is free.
    for (int32_t m = std::max(debut, 0); m < std::min(fin, 1440) && !prise; ++m)
        prise = (o->Carte[size_t(m) / 64] >> (m % 64) & 1) != 0;
    if (!prise)
        return;
    for (uint32_t q : o->Rencontres) {
        const TRencontreOccupee& r = FRencontres[q];
        // Both spans are half-open, so a meeting from 540 to 555 does not overlap one starting at
        // 555. The search in the output lets a caller collect the teacher's and the guardians'
        // overlaps in one list without duplicates.
        if (q != sauf && EtatPlace(r.Etat) && r.Place < fin && debut < r.Place + r.Duree &&
            std::find(sortie.begin(), sortie.end(), q) == sortie.end())
            sortie.push_back(q);
    }
}

// The minutes of a placed meeting taken, or given back (made again from the resource's other placed meetings
// over them, which a loaded base may let overlap).
void TOccupationRencontres::Marquer(const TRencontreOccupee& r, uint32_t rencontre, bool prendre)
{
    // A meeting that is not placed, or whose place lies outside the day such as the default 1440,
    // holds no minutes.
    if (!EtatPlace(r.Etat) || r.Place < 0 || r.Place >= 1440)
        return;
    auto marquer = [&](uint8_t genre, uint32_t ressource) {
        TRessourceOccupee& o = Ressource(genre, ressource);
        MarquerMinutes(o.Carte, r.Place, r.Place + r.Duree, prendre);
        if (prendre)
            return;
        // Clearing the span may also have freed minutes that another meeting still holds. With one
        // meeting at 540 to 570 and another at 560 to 580, giving back the first clears 540 to
        // 569, then this loop marks 560 to 569 again. The meeting itself is skipped, since its
        // state still says placed.
        for (uint32_t q : o.Rencontres) {
            const TRencontreOccupee& autre = FRencontres[q];
            if (q != rencontre && EtatPlace(autre.Etat) && autre.Place < r.Place + r.Duree &&
                r.Place < autre.Place + autre.Duree)
                MarquerMinutes(o.Carte, std::max(autre.Place, r.Place),
                               std::min(autre.Place + autre.Duree, r.Place + r.Duree), true);
        }
    };
    marquer(GenreOccupation::Professeur, r.Professeur);
    for (uint32_t i = 0; i < r.NombreResponsables; ++i)
        marquer(GenreOccupation::Responsable, FResponsables[r.PremierResponsable + i]);
}

void TOccupationRencontres::Estampiller()
{
    // AJour compares by position, so both methods must list the same tables in the same order.
    void* handles[4] = {Handle(TableSessionRencontre), Handle(TableRencontre),
                        Handle(TableRelationRencontreResponsable), Handle(TableResponsablesEleve)};
    for (size_t i = 0; i < 4; ++i)
        FEstampilles[i] = handles[i] != nullptr ? XiEstampille(handles[i]) : 0;
}

bool TOccupationRencontres::AJour(uint32_t session) const
{
    uint64_t estampilles[4] = {};
    void* handles[4] = {Handle(TableSessionRencontre), Handle(TableRencontre),
                        Handle(TableRelationRencontreResponsable), Handle(TableResponsablesEleve)};
    for (size_t i = 0; i < 4; ++i)
        estampilles[i] = handles[i] != nullptr ? XiEstampille(handles[i]) : 0;
    return session == FSession && std::equal(estampilles, estampilles + 4, FEstampilles);
}

void TOccupationRencontres::Preparer(uint32_t session)
{
    if (!AJour(session))
        Construire(session);
}

void TOccupationRencontres::Construire(uint32_t session)
{
    ++FReconstructions;
    // Makes the entries of the previous build unknown in one step, for meetings and resources
    // alike.
    ++FGeneration;
    FSession = session;
    FNumeros = RencontresDeLaSession(session);
    // Sorting puts the largest number last, which sizes FRencontres below, and makes each
    // resource's list run in record order.
    std::sort(FNumeros.begin(), FNumeros.end());
    FResponsables.clear();
    const uint32_t dernier = FNumeros.empty() ? 0 : FNumeros.back();
    if (dernier >= FRencontres.size())
        FRencontres.resize(dernier + 1);
    for (uint32_t n : FNumeros) {
        const TRencontre m = LireRencontre(n);
        TRencontreOccupee& r = FRencontres[n];
        r.Professeur = m.PointeurProfesseur;
        r.Eleve = m.PointeurEleve;
        r.Place = m.Place;
        r.Duree = m.Duree;
        r.MeilleurePlace = m.MeilleurePlace;
        r.NonUrgence = m.NonUrgence;
        r.Etat = m.Etat;
        r.Priorite = PrioriteVoeux(m.VoeuProfesseur, m.VoeuEleve);
        r.Extraite = m.Extraite != 0;
        r.Retenue = m.EstIndispensable != 0;
        r.NonDemandee = RencontreNonRetenue(m.VoeuEleve, m.VoeuProfesseur);
        // The start is taken before the guardians are appended and the count after: with 6 already
        // listed and 2 added, the meeting gets start 6 and count 2.
        r.PremierResponsable = uint32_t(FResponsables.size());
        AjouterResponsablesLies(n, FResponsables);
        r.NombreResponsables = uint32_t(FResponsables.size()) - r.PremierResponsable;
        r.Generation = FGeneration;
        // Unplaced meetings are listed too; their state is tested when minutes or totals are
        // computed.
        Ressource(GenreOccupation::Professeur, r.Professeur).Rencontres.push_back(n);
        for (uint32_t i = 0; i < r.NombreResponsables; ++i)
            Ressource(GenreOccupation::Responsable, FResponsables[r.PremierResponsable + i]).Rencontres.push_back(n);
        // Marquer and Compter read the teacher, the guardian slice and the state from the entry,
        // so they come after it is filled.
        Marquer(r, n, true);
        Compter(r, 1);
    }
    Estampiller();
}

void TOccupationRencontres::Placer(uint32_t rencontre, uint8_t etat, int32_t place)
{
    if (!Connue(rencontre))
        return;
    TRencontreOccupee& r = FRencontres[rencontre];
    // The old minutes and totals are given back while the entry still holds the old state and
    // place. Changing the fields first would leave the old minutes marked.
    Marquer(r, rencontre, false);
    Compter(r, -1);
    r.Etat = etat;
    r.Place = place;
    Marquer(r, rencontre, true);
    Compter(r, 1);
    // Taking the stamps again accepts the tables as they stand, so the copy must have been up to
    // date before the write that this call follows.
    Estampiller();
}

void TOccupationRencontres::Evaluer(uint32_t rencontre, int32_t meilleurePlace, int32_t nonUrgence)
{
    if (!Connue(rencontre))
        return;
    // Neither value enters the maps or the totals, so nothing has to be given back and taken
    // again.
    FRencontres[rencontre].MeilleurePlace = meilleurePlace;
    FRencontres[rencontre].NonUrgence = nonUrgence;
    Estampiller();
}

void TOccupationRencontres::Extraire(uint32_t rencontre, bool extraite)
{
    if (!Connue(rencontre))
        return;
    FRencontres[rencontre].Extraite = extraite;
    Estampiller();
}
