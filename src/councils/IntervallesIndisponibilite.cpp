/*
 * Edits the unavailable places of one owner as closed intervals, reading and writing the records
 * through callbacks. Place p of day x is numbered x * places per day + p, so new dates or a new
 * day length renumber the places. Such changes first remove the lost places under the old
 * numbering, then rewrite the records, which is why they need the session's old values. Ajouter
 * and Retirer rely on sorted, disjoint records; Chevauchants, which serves the checks, relies on
 * neither.
 */
#include "councils/IntervallesIndisponibilite.h"

#include "councils/WinSessionConseil.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "model/calendar/Fusion.h"
#include "model/records/WinMultiBases.h"

#include <algorithm>

namespace intervalles_indisponibilite {

// With records [0, 4] and [10, 14], adding [5, 9] touches both: the start goes down to 0, the end
// up to 14, and [0, 14] replaces them.
bool Ajouter(const TProprietaire& p, uint32_t debut, uint32_t fin)
{
    if (debut > fin)
        return false;
    // The union of the interval with every record it overlaps or touches; the records in increasing PlaceFin
    // are disjoint and non-adjacent, so those met form one run.
    uint64_t a = debut, c = fin;
    std::vector<uint32_t> fondus;
    bool contenu = false;
    for (const TIntervallePlaces& r : p.Intervalles()) {
        // Summed in 64 bits, so that a Fin at the top of the 32-bit range does not wrap to 0.
        if (uint64_t(r.Fin) + 1 < a)
            continue;
        if (uint64_t(r.Debut) > c + 1)
            break;
        // A record holding the whole interval has no neighbour touching it, so it is the only one
        // met and can stay as it is.
        if (r.Debut <= a && r.Fin >= c)
            contenu = true;
        a = std::min<uint64_t>(a, r.Debut);
        c = std::max<uint64_t>(c, r.Fin);
        fondus.push_back(r.Numero);
    }
    // Inside a record: nothing changes.
    if (contenu)
        return true;
    for (uint32_t n : fondus)
        p.Supprimer(n);
    return p.Creer(uint32_t(a), uint32_t(c));
}

// Removing [15, 20] from [10, 30] leaves [10, 14] and [21, 30]. Neither bound wraps: debut - 1 is
// used only when a record starts before debut, fin + 1 only when one ends after fin.
void Retirer(const TProprietaire& p, uint32_t debut, uint32_t fin)
{
    if (debut > fin)
        return;
    // The loop runs on the vector returned at its start, so the pieces created here are not
    // visited.
    for (const TIntervallePlaces& r : p.Intervalles()) {
        if (r.Fin < debut)
            continue;
        if (r.Debut > fin)
            break;
        p.Supprimer(r.Numero);
        if (r.Debut < debut)
            p.Creer(r.Debut, debut - 1);
        if (r.Fin > fin)
            p.Creer(fin + 1, r.Fin);
    }
}

// Numero stays 0, as these are not records yet. With 10 places a day, places 0 to 9 of days 2 to 4
// give [20, 49]; places 3 to 5 of days 2 and 3 give [23, 25] and [33, 35].
std::vector<TIntervallePlaces> IntervallesDuRectangle(const TRectanglePlaces& r, uint32_t placesParJour)
{
    std::vector<TIntervallePlaces> intervalles;
    if (r.JourFin < r.JourDebut || r.JourDebut < 0 || r.PlaceDebut < 0 || r.PlaceFin < r.PlaceDebut)
        return intervalles;
    const uint64_t n = placesParJour;
    if (r.PlaceDebut == 0 && uint64_t(r.PlaceFin) + 1 == n) {
        intervalles.push_back({0, uint32_t(n * uint64_t(r.JourDebut)), uint32_t(uint64_t(r.PlaceFin) + n * uint64_t(r.JourFin))});
        return intervalles;
    }
    for (int64_t x = r.JourDebut; x <= r.JourFin; ++x)
        intervalles.push_back({0, uint32_t(uint64_t(r.PlaceDebut) + n * uint64_t(x)), uint32_t(uint64_t(r.PlaceFin) + n * uint64_t(x))});
    return intervalles;
}

// Starts again after each widening, which may reach a record already passed over. For [5, 10]
// against [12, 20] then [8, 13], the first pass takes [8, 13] and widens to [5, 13]; the second
// takes [12, 20] and gives [5, 20].
std::vector<uint32_t> Chevauchants(const std::vector<TIntervallePlaces>& intervalles, uint32_t numero,
                                   uint32_t& debut, uint32_t& fin)
{
    std::vector<uint32_t> liste;
    for (bool encore = true; encore;) {
        encore = false;
        for (const TIntervallePlaces& x : intervalles) {
            if (x.Numero == numero || std::find(liste.begin(), liste.end(), x.Numero) != liste.end())
                continue;
            if (x.Debut <= fin && x.Fin >= debut) {
                debut = std::min(debut, x.Debut);
                fin = std::max(fin, x.Fin);
                liste.push_back(x.Numero);
                encore = true;
                break;
            }
        }
    }
    std::sort(liste.begin(), liste.end());
    return liste;
}

// With 10 places a day, two days removed at the start free places 0 to 19, and a record [25, 34]
// becomes [5, 14].
void AppliquerNouvellesDates(const TProprietaire& p, const TSessionConseil& ancienne, const TListesDatesSession& l)
{
    const int64_t duree = ancienne.DureeParJour, places = ancienne.PlacesDansSession;
    const auto retirer = [&](int64_t de, int64_t a) {
        de = std::max<int64_t>(de, 0);
        if (a >= de)
            Retirer(p, uint32_t(de), uint32_t(std::min<int64_t>(a, UINT32_MAX)));
    };
    const int64_t k0 = l.DecalageDebut, k1 = l.DecalageFin;
    // New dates that begin after the old ones end keep no old day, so the whole session is freed.
    if (k0 > 0)
        retirer(0, l.Premiere > ancienne.DateFin ? places - 1 : duree * k0 - 1);
    if (k1 < 0) {
        if (l.Derniere >= ancienne.DateDebut)
            retirer(places + k1 * duree, places - 1);
        else
            retirer(0, places - 1);
    }
    if (k0 == 0)
        return;
    const int64_t decalage = k0 * duree;
    // Days removed at the start move the records earlier, days added later.
    for (const TIntervallePlaces& r : p.Intervalles()) {
        const int64_t d = int64_t(r.Debut) - decalage, f = int64_t(r.Fin) - decalage;
        if (f < 0) {
            p.Supprimer(r.Numero);
            continue;
        }
        p.Changer(r.Numero, uint32_t(std::clamp<int64_t>(d, 0, UINT32_MAX)), uint32_t(std::min<int64_t>(f, UINT32_MAX)));
    }
}

// Splits the place into its day and its rank in that day, then rebuilds it. Going from 10 places a
// day to 8 with a retrait of 2, place 23 (day 2, rank 3) becomes 3 + 2 * 8 - 2 = 17, rank 1 of day
// 2.
uint32_t PlaceSurNouvelleGrille(uint32_t place, uint32_t duree, uint32_t nouvelleDuree, int32_t retrait)
{
    if (duree == 0)
        return place;
    const int64_t p = int64_t(place % duree) + int64_t(place / duree) * int64_t(nouvelleDuree) - retrait;
    return uint32_t(std::clamp<int64_t>(p, 0, UINT32_MAX));
}

// The order matters: the cuts use old place numbers, so they come before the conversion, and the
// added places have numbers only in the new grid, so they are freed after it.
void ReporterGrille(const TProprietaire& p, const TSessionConseil& ancienne, int32_t retraitDebut, int32_t ajoutFin,
                    int32_t nouvelleDuree)
{
    const int64_t d = ancienne.DureeParJour, jours = ancienne.JoursDansSession, n = nouvelleDuree;
    if (d <= 0 || n <= 0)
        return;
    const auto retirer = [&](int64_t de, int64_t a) {
        if (de >= 0 && a >= de)
            Retirer(p, uint32_t(de), uint32_t(a));
    };
    if (retraitDebut > 0)
        for (int64_t i = 0; i < jours; ++i)
            retirer(i * d, i * d + std::min<int64_t>(d, retraitDebut) - 1);
    if (ajoutFin < 0)
        for (int64_t i = 1; i <= jours; ++i)
            retirer(i * d - std::min<int64_t>(d, -int64_t(ajoutFin)), i * d - 1);
    for (const TIntervallePlaces& r : p.Intervalles())
        p.Changer(r.Numero, PlaceSurNouvelleGrille(r.Debut, uint32_t(d), uint32_t(n), retraitDebut),
                  PlaceSurNouvelleGrille(r.Fin, uint32_t(d), uint32_t(n), retraitDebut));
    // The places added are free: a record running across a day boundary leaves them.
    if (retraitDebut < 0)
        for (int64_t f = 0; f < jours; ++f)
            retirer(f * n, f * n + std::min<int64_t>(d, -int64_t(retraitDebut)) - 1);
    // When days grow from 10 to 12 places at the end, [8, 12] is converted to [8, 14]; freeing 10
    // and 11 leaves [8, 9] and [12, 14].
    if (ajoutFin > 0)
        for (int64_t i = 1; i <= jours; ++i)
            retirer(i * n - std::min<int64_t>(d, ajoutFin), i * n - 1);
}

void CouperApres(const TProprietaire& p, uint32_t limite)
{
    for (const TIntervallePlaces& r : p.Intervalles()) {
        if (r.Debut >= limite)
            p.Supprimer(r.Numero);
        else if (r.Fin >= limite)
            Retirer(p, limite, r.Fin);
    }
}

// Positive jours moves the places earlier: with 10 places a day, one day takes [12, 18] to [2, 8].
void DecalerPlaces(const TIntervallePlaces& i, int32_t jours, const std::function<bool(uint32_t, uint32_t)>& changer)
{
    const TSessionConseil* s = SessionsConseil::Courant();
    if (jours == 0 || !s)
        return;
    const int64_t decalage = int64_t(jours) * s->DureeParJour;
    changer(uint32_t(std::clamp<int64_t>(int64_t(i.Debut) - decalage, 0, UINT32_MAX)),
            uint32_t(std::clamp<int64_t>(int64_t(i.Fin) - decalage, 0, UINT32_MAX)));
}

void ReporterPlacesSurGrille(const TIntervallePlaces& i, int32_t retrait, int32_t nouvelleDuree,
                             const std::function<bool(uint32_t, uint32_t)>& changer)
{
    const TSessionConseil* s = SessionsConseil::Courant();
    if (!s || s->DureeParJour <= 0 || nouvelleDuree <= 0)
        return;
    const uint32_t duree = uint32_t(s->DureeParJour);
    changer(PlaceSurNouvelleGrille(i.Debut, duree, uint32_t(nouvelleDuree), retrait),
            PlaceSurNouvelleGrille(i.Fin, duree, uint32_t(nouvelleDuree), retrait));
}

bool ConvertirPlacesEntreBases(const TypeTransfertBases& t, uint32_t source, uint32_t destination, uint32_t& debut,
                               uint32_t& fin)
{
    // Each session is read while its own base is current, since the two numbers belong to
    // different bases.
    TSessionConseil s{}, d{};
    {
        BaseCouranteGuard g(t.Source);
        s = ValeursSessionConseil(source);
    }
    {
        BaseCouranteGuard g(t.Destination);
        d = ValeursSessionConseil(destination);
    }
    if (s.DateDebut == 0 || s.DureeParJour <= 0 || d.DureeParJour <= 0)
        return false;
    return ConvertirPlagePlacesSession(t.Source, t.Destination, uint32_t(s.DureeParJour), uint32_t(s.PlacesParSequence),
                                       uint32_t(d.DureeParJour), uint32_t(d.PlacesParSequence), s.DateDebut, debut, fin);
}

// False tells that an overlap was found, even when the repair has removed it.
bool VerifierChevauchements(const TControleIntervalle& c, const std::string& message, bool reparer, bool signaler)
{
    const TIntervallePlaces r = c.Lire();
    uint32_t debut = r.Debut, fin = r.Fin;
    const std::vector<uint32_t> liste = Chevauchants(c.Proprietaire.Intervalles(), c.Numero, debut, fin);
    if (liste.empty())
        return true;
    // Reported before the repair, so the dump shows the record as it was found.
    if (signaler)
        cadre::Signaler(message + c.Tracer());
    if (reparer) {
        c.Proprietaire.Changer(c.Numero, debut, fin);
        for (uint32_t n : liste)
            c.Proprietaire.Supprimer(n);
    }
    return false;
}

// In a session of 50 places, repair cuts [45, 60] to [45, 49]; [55, 60] or a reversed interval
// cannot be cut and is deleted.
bool VerifierDebordement(const TControleIntervalle& c, uint32_t places, const std::string& message, bool reparer,
                         bool signaler)
{
    const auto dansSession = [&] {
        const TIntervallePlaces i = c.Lire();
        return i.Debut <= i.Fin && i.Fin < places;
    };
    if (dansSession())
        return true;
    cadre::VerifierAvecReparation(
        reparer, signaler, message, c.Impossible, dansSession,
        [&] {
            // A record that cannot be cut is left alone here, so dansSession still fails
            // afterwards. places - 1 cannot wrap, because a start below places means there is at
            // least one.
            const TIntervallePlaces i = c.Lire();
            if (i.Debut <= i.Fin && i.Debut < places)
                c.Proprietaire.Changer(c.Numero, i.Debut, places - 1);
        },
        c.Tracer, [&] { c.Proprietaire.Supprimer(c.Numero); });
    return false;
}

} // namespace intervalles_indisponibilite
