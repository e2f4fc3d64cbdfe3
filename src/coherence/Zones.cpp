/*
 * Cuts each day of the grid into a morning and an afternoon zone, works out how many places each
 * can hold, and ranks the zones for placement. Construire lays the zones out and computes a base
 * order; PreparerLimites then runs for a frequency domain, deducts the lost places and resets the
 * sort parameters. ActualiserOrdre sorts through TVZone::Comparer and keeps one order per
 * unavailability index. The parameters share one sorted list that merely points at the zones, so
 * lists and parameters are emptied before the zones are.
 */
#include "coherence/Zones.h"

#include "coherence/DomaineFrequence.h"
#include "coherence/PlacementZonal.h"
#include "coherence/Verificateur.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <iterator>

namespace {

// Subtraction held at zero: with unsigned operands, 3 - 5 would otherwise wrap to a huge capacity.
uint32_t MoinsZones(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

// Packs two option bits into an unavailability index from 0 to 3: bit 2 adds 1 and bit 0x40 adds
// 2, so 0x42 gives 3.
uint8_t IndiceDesOptions(uint8_t options) { return uint8_t(((options & 2) ? 1 : 0) + ((options & 0x40) ? 2 : 0)); }

// The inverse of IndiceDesOptions: entry 3 holds 0x42, which decodes back to 3. The two must
// change together.
constexpr uint8_t BitsIndice[4] = {0, 2, 0x40, 0x42};

// 0 when both entries are the same object; empty entries sort last.
int32_t ComparerPaire(const TVElementDe* a, const TVElementDe* b, const TVParamTri* parametres, uint8_t options)
{
    if (a == b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    return a->Comparer(*b, parametres, options);
}

// Quicksort in place between two inclusive bounds, with bas not above haut. Zones that compare
// equal may change places, so their relative order is not kept.
void TriRapide(std::vector<TVElementDe*>& l, int32_t bas, int32_t haut, const TVParamTri* parametres, uint8_t options)
{
    int32_t i;
    do {
        i = bas;
        int32_t j = haut;
        // The pivot is held as a pointer, so swaps that move its slot do not change what the scans
        // compare with. Compared with itself it gives 0, which stops both scans.
        const TVElementDe* pivot = l[size_t((bas + haut) / 2)];
        do {
            while (ComparerPaire(l[size_t(i)], pivot, parametres, options) < 0)
                ++i;
            while (ComparerPaire(l[size_t(j)], pivot, parametres, options) > 0)
                --j;
            if (i <= j) {
                std::swap(l[size_t(i)], l[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Recursion handles the left part and the outer loop takes the right part, which saves one
        // recursive call per partition.
        if (bas < j)
            TriRapide(l, bas, j, parametres, options);
        bas = i;
    } while (i < haut);
}

} // namespace

// ---- Sortable list -------------------------------------------------------------------------------

TVListeZones::TVListeZones(const TVListe* source)
{
    // Copies the pointers, not the elements: both lists refer to the same objects, and sorting
    // this one leaves the source's order alone.
    if (source)
        Elements = source->Elements;
}

void TVListeZones::Trier(uint8_t options, const TVParamTri* parametres)
{
    // An empty list would give haut = -1, and the sort would read element 0 of an empty vector.
    if (!Elements.empty())
        TriRapide(Elements, 0, Nombre() - 1, parametres, options);
}

// Turns the present order of the list into zone numbers. Slots beyond the list's length keep
// Aucune, and elements beyond the array's size are left out.
void TVListeZones::ExtraireOrdre(TOrdreZones& ordre) const
{
    ordre.fill(NumeroZone::Aucune);
    for (size_t i = 0; i < Elements.size() && i < ordre.size(); ++i) {
        const auto* z = dynamic_cast<const TVZone*>(Elements[i]);
        ordre[i] = z ? z->Numero() : NumeroZone::Aucune;
    }
}

// ---- Zone ----------------------------------------------------------------------------------------

TVZone::TVZone(TVZones* zones, uint8_t demiJournee, int32_t jour)
    : TVElementDeZones(zones, GenreElement::Zone), Jour(jour), DemiJournee(demiJournee)
{
    // Reads the bit of this day in the base's mask. It needs zones->NumeroBase, which is why
    // Construire sets that number before it creates a zone. A negative base number leaves
    // JourIgnore at its default.
    if (zones && zones->NumeroBase >= 0 && jour >= 0 && jour <= 7)
        JourIgnore = (InfosBase(zones->NumeroBase).JoursSansDemiJourneeLibre >> jour) & 1;
}

// The copy belongs to the new set but takes the source's values as they are, lost places included;
// nothing is read again from the base.
TVZone::TVZone(TVZones* zones, const TVZone& autre)
    : TVElementDeZones(zones, GenreElement::Zone), Jour(autre.Jour), DemiJournee(autre.DemiJournee),
      Travaillee(autre.Travaillee), Capacites(autre.Capacites), CapacitesBase(autre.CapacitesBase),
      Perdues(autre.Perdues), CoupeAuMilieu(autre.CoupeAuMilieu), JourIgnore(autre.JourIgnore)
{
}

TVZones& TVZone::Zones() const { return *static_cast<TVZones*>(Proprietaire); }

// Index 0, or one above 3, gives the full capacity; 1 to 3 deduct the places lost to that index in
// the week of unite. A loss greater than the capacity gives 0.
uint32_t TVZone::Capacite(uint8_t unite, uint8_t indice, uint8_t numero) const
{
    const uint32_t c = Capacites[numero];
    return indice == 0 || indice > 3 ? c : MoinsZones(c, Perdues[unite & 1][indice - 1]);
}

// The smallest of the capacity and the limits supplied. In both kinds of limit, slot 2 is the
// whole day and is applied on request, because a caller adding two halves must apply it to their
// sum. Without parameters, week 0 is read.
uint32_t TVZone::CapaciteUtile(uint8_t indice, const TVParamTri* parametres, uint8_t numero,
                               const TLimitesZone* limites, bool avecLimiteJour) const
{
    uint32_t c = Capacite(parametres ? parametres->Unite : 0, indice, numero);
    if (parametres) {
        c = std::min(c, parametres->LimiteDemiJournee(indice, DemiJournee));
        if (avecLimiteJour)
            c = std::min(c, parametres->Limite(indice, 2));
    }
    if (limites) {
        c = std::min(c, (*limites)[DemiJournee]);
        if (avecLimiteJour)
            c = std::min(c, (*limites)[2]);
    }
    return c;
}

TVZone* TVZone::ZoneSoeur() const { return Zones().Zone(NumeroZone::Soeur(Numero())); }

uint32_t TVZone::CapaciteUtileSoeur(uint8_t indice, const TVParamTri* parametres) const
{
    const TVZone* s = ZoneSoeur();
    return s ? s->CapaciteUtile(indice, parametres, 0, nullptr, false) : 0;
}

uint32_t TVZone::CapaciteJour(uint8_t unite, uint8_t indice) const
{
    const TVZone* s = ZoneSoeur();
    return Capacite(unite, indice, 0) + (s ? s->Capacite(unite, indice, 0) : 0);
}

// Each half is first held to its own limit, then the sum to the day's. Halves of 4 and 4 under a
// day limit of 6 give 6, not 8.
uint32_t TVZone::CapaciteUtileJour(uint8_t indice, const TVParamTri* parametres, const TLimitesZone* limites) const
{
    const TVZone* s = ZoneSoeur();
    uint32_t c = CapaciteUtile(indice, parametres, 0, limites, false) +
                 (s ? s->CapaciteUtile(indice, parametres, 0, limites, false) : 0);
    if (parametres)
        c = std::min(c, parametres->Limite(indice, 2));
    if (limites)
        c = std::min(c, (*limites)[2]);
    return c;
}

// What this half can count on once the day's limit is shared out. The larger half is served first,
// the morning on a tie. With c = 3, d = 5 and a day limit of 6, e is 6, below 8, so this half gets
// 6 - 5 = 1 while its sister gets 5.
uint32_t TVZone::Part(uint8_t indice, const TVParamTri* parametres) const
{
    const uint32_t c = CapaciteUtile(indice, parametres, 0, nullptr, false);
    if (!parametres)
        return c;
    const uint32_t d = CapaciteUtileSoeur(indice, parametres);
    if (c > d || (c == d && DemiJournee == 0))
        return c;
    const uint32_t e = CapaciteUtileJour(indice, parametres, nullptr);
    if (e >= c + d)
        return c;
    // The day's limit binds: the dominant half keeps its capacity d, this one has what remains.
    return MoinsZones(e, d);
}

// Signed, since the smaller half has a negative gap: shares of 1 and 5 give -4 here and +4 for the
// sister.
int32_t TVZone::EcartPart(uint8_t indice, const TVParamTri* parametres) const
{
    const TVZone* s = ZoneSoeur();
    return int32_t(Part(indice, parametres)) - int32_t(s ? s->Part(indice, parametres) : 0);
}

// Gives -1 when this half leads its day and 1 when the sister does. A worked half beats an
// unworked one, then the larger useful capacity wins, then the morning. The last test settles
// ties, so exactly one of two sister zones leads.
int32_t TVZone::Dominance(uint8_t indice, const TVParamTri* parametres) const
{
    const TVZone* s = ZoneSoeur();
    if (!s)
        return -1;
    if (Travaillee != s->Travaillee)
        return Travaillee ? -1 : 1;
    const uint32_t c = CapaciteUtile(indice, parametres, 0, nullptr, false);
    const uint32_t d = s->CapaciteUtile(indice, parametres, 0, nullptr, false);
    if (c != d)
        return c > d ? -1 : 1;
    return DemiJournee == 0 ? -1 : 1;
}

// Option bits choose the order: 2 and 0x40 give the unavailability index, 4 brings in the limits
// of the parameters, 8 ranks the leading halves of the days before the others, and 0x80 puts the
// gap between the two shares first.
int32_t TVZone::Comparer(const TVElementDe& autreElement, const TVParamTri* parametres, uint8_t options) const
{
    const auto* autre = dynamic_cast<const TVZone*>(&autreElement);
    if (!autre)
        return TVElementDe::Comparer(autreElement, parametres, options);
    const uint8_t i = IndiceDesOptions(options);
    const TVParamTri* p = (options & 4) ? parametres : nullptr;
    const uint32_t jourA = uint32_t(Jour), jourB = uint32_t(autre->Jour);
    int32_t r;
    if (options & 8) {
        const int32_t jour = ComparerDecroissant(CapaciteUtileJour(i, p, nullptr), autre->CapaciteUtileJour(i, p, nullptr));
        const int32_t da = Dominance(i, p), db = autre->Dominance(i, p);
        // Two leading halves are ranked by the capacity of their whole days and by nothing else.
        if (da < 0 && db < 0)
            return jour;
        // A leading half goes before a dominated one, however large the latter's capacity is.
        if (da != db)
            return da < 0 ? -1 : 1;
        // From here both halves are dominated by their sisters: their own capacity counts first,
        // and that of the day serves only as a late tie-break.
        if ((r = ComparerDecroissant(CapaciteUtile(i, p, 0, nullptr, false), autre->CapaciteUtile(i, p, 0, nullptr, false))))
            return r;
        if ((r = ComparerDecroissant(Travaillee, autre->Travaillee)))
            return r;
        const TVZone* sa = ZoneSoeur();
        const TVZone* sb = autre->ZoneSoeur();
        if ((r = ComparerDecroissant(sa && sa->Travaillee, sb && sb->Travaillee)))
            return r;
        if ((r = ComparerParite(jourA, jourB)))
            return r;
        if (jour)
            return jour;
        if ((r = -ComparerDecroissant(jourA, jourB)))
            return r;
        return -ComparerDecroissant(DemiJournee, autre->DemiJournee);
    }
    r = 0;
    if (options & 0x80)
        r = ComparerDecroissantSigne(EcartPart(i, p), autre->EcartPart(i, p));
    if (!r)
        r = ComparerDecroissant(Part(i, p), autre->Part(i, p));
    if (r)
        return r;
    // The minus sign reverses the helper's direction, here for the half-day and below for the day
    // number.
    if ((r = -ComparerDecroissant(DemiJournee, autre->DemiJournee)))
        return r;
    if ((r = ComparerDecroissant(CapaciteUtileJour(i, p, nullptr), autre->CapaciteUtileJour(i, p, nullptr))))
        return r;
    if ((r = ComparerParite(jourA, jourB)))
        return r;
    return -ComparerDecroissant(jourA, jourB);
}

// ---- Whole-day zone ------------------------------------------------------------------------------

void TVZoneJournee::Initialiser(TVZones& zones, bool actif, uint8_t indice, uint8_t unite, int32_t jour)
{
    // An inactive day gets its number and flag and nothing more; the other fields keep their
    // former values, so Actif must be tested before they are read.
    Jour = jour;
    Actif = actif;
    if (!actif)
        return;
    NumeroMatin = NumeroZone::Matin(uint32_t(jour));
    NumeroApresMidi = NumeroZone::ApresMidi(uint32_t(jour));
    NumeroPremiere = NumeroMatin;
    ZoneMatin = zones.Zone(NumeroMatin);
    ZoneApresMidi = zones.Zone(NumeroApresMidi);
    PremiereZone = ZoneMatin;
    Capacites[0] = ZoneMatin ? ZoneMatin->Capacite(unite, indice, 0) : 0;
    Capacites[1] = ZoneApresMidi ? ZoneApresMidi->Capacite(unite, indice, 0) : 0;
    // CapaciteJour already adds the sister half. Without a morning zone, the day is worth its
    // afternoon alone.
    Capacites[2] = ZoneMatin ? ZoneMatin->CapaciteJour(unite, indice) : Capacites[1];
    Restes = Capacites;
}

// Keeps the rule that the day's remainder never exceeds the sum of its two halves. It can lower
// that remainder but not raise it.
void TVZoneJournee::BornerJour() { Restes[2] = std::min(Restes[2], Restes[0] + Restes[1]); }

// Deducts the places already taken and returns false as soon as one half has none left, even if
// the other still has room. Capacities 4 and 5 with 4 and 2 placed leave 0 and 3, hold the day to
// 3 and return false.
bool TVZoneJournee::Initialiser(const std::array<uint32_t, NumeroZone::Taille>& placees)
{
    bool place = true;
    const uint32_t numeros[2] = {NumeroMatin, NumeroApresMidi};
    for (int h = 0; h < 2; ++h) {
        const uint32_t p = numeros[h] < NumeroZone::Taille ? placees[numeros[h]] : 0;
        if (Capacites[h] > p)
            Restes[h] = Capacites[h] - p;
        else {
            Restes[h] = 0;
            place = false;
        }
    }
    BornerJour();
    return place;
}

uint32_t TVZoneJournee::Somme(uint8_t laquelle, const std::array<uint32_t, NumeroZone::Taille>& valeurs) const
{
    // A zone number outside the table counts as 0, so a day without zones adds nothing.
    auto v = [&](uint32_t n) { return n < NumeroZone::Taille ? valeurs[n] : 0; };
    if (laquelle == 0)
        return v(NumeroMatin);
    if (laquelle == 1)
        return v(NumeroApresMidi);
    return v(NumeroMatin) + v(NumeroApresMidi);
}

// Setting a half may lower the day's remainder; setting the day itself (2) stores the value
// unbounded. Other indices are ignored.
void TVZoneJournee::FixerReste(uint8_t laquelle, uint32_t valeur)
{
    if (laquelle > 2)
        return;
    Restes[laquelle] = valeur;
    if (laquelle < 2)
        BornerJour();
}

// Reduces the remainders to the places one course may take, starting in the half-day of zone. The
// two halves then add up to duree: for a length of 4, rooms of 3 and 5 become 3 and 1, and rooms
// of 6 and 2 become 2 and 2. When autre is given, its remainders are copied instead.
void TVZoneJournee::Repartir(uint32_t zone, uint32_t duree, const TVZoneJournee* autre)
{
    if (autre) {
        Restes = autre->Restes;
        return;
    }
    const uint32_t h = NumeroZone::DemiJournee(zone), s = 1 - h;
    const uint32_t r = Restes[h], reste = Restes[s];
    if (r < duree)
        Restes[s] = duree - r;
    else if (reste < duree)
        Restes[h] = duree - reste;
    else {
        // Room enough on either side: the course stays wholly in the half-day where it starts.
        Restes[h] = duree;
        Restes[s] = 0;
    }
    BornerJour();
}

// Tells whether autre has room for a course split as Repartir would split it. Having at least as
// much room on both sides is always enough.
bool TVZoneJournee::Compatible(uint32_t zone, uint32_t duree, const TVZoneJournee& autre) const
{
    const uint32_t h = NumeroZone::DemiJournee(zone), hp = 1 - h;
    const uint32_t r = Restes[h], rp = Restes[hp], o = autre.Restes[h], op = autre.Restes[hp];
    if (o >= r && op >= rp)
        return true;
    // The starting half cannot hold the course: autre must offer the r places used there and the
    // overflow. With r = 3 and a length of 4, it needs 3 and 1.
    if (r < duree)
        return o >= r && op >= duree - r;
    if (rp >= duree || op < rp)
        return false;
    // The other half takes its rp places and the starting half the rest: a length of 4 with rp = 2
    // needs 2 on each side.
    return o >= duree - rp;
}

// ---- Sort parameters -----------------------------------------------------------------------------

TVParamTri::TVParamTri(TVZones* zones, uint8_t unite, const TOrdreZones& ordreBase, TVListeZones* listeZones, uint8_t cle)
    : TVElementDeZones(zones, GenreElement::ParamTri), Cle(cle), Options(OptionsDeCle[cle < 6 ? cle : 0]), Unite(unite),
      ListeZones(listeZones)
{
    Reinitialiser(ordreBase);
}

// Discards the cached sorts and limits while the object itself stays in place, so pointers to it
// remain valid. Until the next sort, each index answers with the base order.
void TVParamTri::Reinitialiser(const TOrdreZones& ordreBase)
{
    Tries.fill(false);
    Ordres.fill(ordreBase);
    for (auto& l : Limites)
        l.fill(SansLimite);
    TypesLimites.fill(TypeDiagnostics{DiagAucun});
}

// Gives the zone order for one index, sorting again only when its cached order is no longer valid.
void TVParamTri::ActualiserOrdre(TypeDiagnostics types, uint8_t indice, const TLimitesZone& limitesUnite, TOrdreZones& ordre)
{
    indice &= 3;
    if (Options & 4) {
        const TypeDiagnostics maxima = types & TypesMaxima;
        // Limits are recognised by their kinds, not their values. New values under the same maxima
        // are ignored until Reinitialiser, and with no maxima at all the initial absence of limits
        // stands.
        if (!(TypesLimites[indice] == maxima)) {
            Tries[indice] = false;
            TypesLimites[indice] = maxima;
            Limites[indice] = limitesUnite;
        }
    }
    if (!Tries[indice] && ListeZones) {
        // The sort reads Limites through this object, so they must be stored first. The list is
        // shared with the other parameters, hence the order is extracted at once, before another
        // sort changes it.
        ListeZones->Trier(uint8_t(Options | BitsIndice[indice]), this);
        ListeZones->ExtraireOrdre(Ordres[indice]);
        Tries[indice] = true;
    }
    ordre = Ordres[indice];
}

// ---- Zone set ------------------------------------------------------------------------------------

TVZones::TVZones(TVConteneur* verificateur) : TVElementDeVerificateur(verificateur, GenreElement::Zones)
{
    for (auto& genre : Ecourtes)
        for (auto& semaine : genre)
            for (auto& indice : semaine)
                indice.fill(SansLimite);
    OrdreBase.fill(NumeroZone::Aucune);
}

TVZones::~TVZones()
{
    // The sorted list and the parameters point at the zones: they go first.
    ZonesTriees.Vider();
    ParamsTri.Vider();
    Zones.Vider();
}

// The sorted list is not offered here, as it only refers to zones held in Zones.
TVListe* TVZones::ListeDuGenre(uint8_t genre)
{
    if (genre == GenreElement::Zone)
        return &Zones;
    if (genre == GenreElement::ParamTri)
        return &ParamsTri;
    return nullptr;
}

void TVZones::RemplirEchec(IDomaineFrequence& domaine, TVEchec& echec) { domaine.RemplirEchec(echec); }

bool TVZones::Preparer(IDomaineFrequence& domaine)
{
    PreparerLimites(domaine);
    return true;
}

// A verification function, when one is set, replaces the zonal placement entirely. Otherwise the
// owner is passed as a null pointer if it is not a TVerificateur.
bool TVZones::Verifier(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& appliques)
{
    if (FVerification)
        return FVerification(types, domaine, appliques);
    return VerifierPlacementZonal(*this, UniteA(), types, domaine, appliques, dynamic_cast<TVerificateur*>(Proprietaire),
                                  FRestreinte);
}

TVUniteDeCalculPlacementZonal& TVZones::UniteA()
{
    // Both units are made and linked on first use, so FUniteB exists whenever FUniteA does.
    if (!FUniteA) {
        FUniteA = std::make_unique<TVUniteDeCalculPlacementZonal>(*this, 0);
        FUniteB = std::make_unique<TVUniteDeCalculPlacementZonal>(*this, 1);
        TVUniteDeCalculPlacementZonal::Lier(*FUniteA, *FUniteB);
    }
    return *FUniteA;
}

uint32_t TVZones::DemiJourneesTravaillees() const
{
    uint32_t n = 0;
    for (uint32_t z = 0; z <= DerniereZone && z < NumeroZone::NombreMax; ++z)
        n += ZoneParNumero[z] && ZoneParNumero[z]->Travaillee ? 1 : 0;
    return n;
}

// Steps by two because a morning has an even number and its afternoon the next one. A day counts
// when both halves exist and are worked.
uint32_t TVZones::JoursComplets() const
{
    uint32_t n = 0;
    for (uint32_t z = 0; z + 1 <= DerniereZone && z + 1 < NumeroZone::NombreMax; z += 2)
        n += ZoneParNumero[z] && ZoneParNumero[z]->Travaillee && ZoneParNumero[z + 1] && ZoneParNumero[z + 1]->Travaillee ? 1 : 0;
    return n;
}

// Rebuilds the whole set from the settings of a base. Whatever refers to the old zones is emptied
// before the zones themselves.
void TVZones::Construire(int32_t numeroBase)
{
    NumeroBase = numeroBase;
    ZonesTriees.Vider();
    ParamsTri.Vider();
    ParamsParCle[0].clear();
    ParamsParCle[1].clear();
    Zones.Vider();
    ZoneParNumero.fill(nullptr);
    Capacite0.fill(0);
    CapaciteBase0.fill(0);
    PlusPetiteCapacite0 = SansLimite;

    const TypeInfosBase& infos = InfosBase(numeroBase);
    const TypeMiJournee& mj = infos.MiJournee;
    const uint32_t p = uint32_t(std::max(infos.NombrePlacesParJour, 0));
    const uint32_t m = mj.DebutMiJournee, a = mj.DebutApresMidi;
    PlacesParJour = p;

    // 1. The middle of the break, and what the half-board services make of the two halves.
    const uint32_t milieu = (m + a + 1) / 2;
    // An odd place in the break goes to the morning: with 12 places and a break from 5 to 8, the
    // middle is (5 + 8 + 1) / 2 = 7, leaving 5 for the afternoon.
    const uint32_t apresMilieu = MoinsZones(p, milieu);
    uint32_t dpMatin = milieu, dpApresMidi = apresMilieu;
    const bool dp = mj.AvecDemiPension;
    if (dp)
        for (const ServiceDP& s : mj.ServicesDP)
            if (s.Actif) {
                // The morning stretches to the latest start of an active service and the afternoon
                // back to the earliest end. Halves of 7 and 5 with services 5 to 6 and 8 to 9
                // become 8 and 6: they overlap, and their sum may exceed the 12 places of the day.
                dpMatin = std::max(dpMatin, s.Debut);
                if (MoinsZones(p, s.Fin) > dpApresMidi)
                    dpApresMidi = MoinsZones(p, s.Fin);
            }

    // 2. Day tables, last zone.
    for (auto& t : CapacitesJour)
        t.fill(0);
    const int32_t jours = std::clamp(infos.NombreJours, 0, 7);
    // The last zone is the afternoon of the last day: 5 days give 9 and 7 give 13.
    DerniereZone = std::min<uint32_t>(uint32_t(std::max(2 * jours - 1, 0)), 13);
    if (jours == 0)
        DerniereZone = 0;
    // With -1 the loops over days do not run, and no zone is made.
    DernierJour = std::clamp(infos.DernierJour, -1, 6);

    // 3. The two zones of each day.
    for (int32_t d = 0; d <= DernierJour; ++d) {
        const bool matinFerme = infos.MatinsFermes[size_t(d)], apresMidiFerme = infos.ApresMidisFermes[size_t(d)];
        const bool jourDP = dp && infos.JoursDemiPension[size_t(d)];

        auto* matin = new TVZone(this, 0, d);
        const uint32_t nm = matin->Numero();
        // Three lengths for the morning: to the middle of the break (or the half-board bound), to
        // the start of the break, and to its end. The afternoon mirrors them from the end of the
        // day.
        matin->CapacitesBase = {jourDP ? dpMatin : milieu, m, a};
        if (matinFerme) {
            matin->Travaillee = 0;
        } else {
            matin->CoupeAuMilieu = jourDP ? 0 : 1;
            matin->Capacites = matin->CapacitesBase;
            // With the afternoon closed, the break need not be shared: the morning runs to its
            // end, 8 places rather than 7 in the example above.
            if (apresMidiFerme) {
                matin->CoupeAuMilieu = 0;
                matin->Capacites[0] = matin->CapacitesBase[0] = matin->Capacites[2];
            }
            // Closed halves are left out, otherwise they could bring the minimum down.
            PlusPetiteCapacite0 = std::min(PlusPetiteCapacite0, matin->Capacites[0]);
        }
        ZoneParNumero[nm] = matin;
        Capacite0[nm] = matin->Capacites[0];
        CapaciteBase0[nm] = matin->CapacitesBase[0];
        // A half cut at the middle goes into all the day tables. On a half-board day with both
        // halves open it goes into table 1 alone, and a half whose sister is closed goes into
        // none.
        if (matin->CoupeAuMilieu) {
            for (auto& t : CapacitesJour) {
                t[nm] = matin->Capacites[0];
                ++t[NumeroZone::CompteurMatins];
            }
        } else if (matin->Travaillee && !apresMidiFerme) {
            CapacitesJour[1][nm] = matin->Capacites[0];
            ++CapacitesJour[1][NumeroZone::CompteurMatins];
        }

        auto* apresMidi = new TVZone(this, 1, d);
        const uint32_t na = apresMidi->Numero();
        apresMidi->CapacitesBase = {jourDP ? dpApresMidi : apresMilieu, MoinsZones(p, a), MoinsZones(p, m)};
        if (apresMidiFerme) {
            apresMidi->Travaillee = 0;
        } else {
            apresMidi->CoupeAuMilieu = jourDP ? 0 : 1;
            apresMidi->Capacites = apresMidi->CapacitesBase;
            if (matinFerme) {
                apresMidi->CoupeAuMilieu = 0;
                apresMidi->Capacites[0] = apresMidi->CapacitesBase[0] = apresMidi->Capacites[2];
            }
            PlusPetiteCapacite0 = std::min(PlusPetiteCapacite0, apresMidi->Capacites[0]);
        }
        ZoneParNumero[na] = apresMidi;
        Capacite0[na] = apresMidi->Capacites[0];
        CapaciteBase0[na] = apresMidi->CapacitesBase[0];
        // Adds the afternoon to the morning already stored and writes the day's total under both
        // numbers: 7 and 5 give 12 twice. The morning must therefore be entered first.
        auto ajouterJour = [&](std::array<uint32_t, NumeroZone::Taille>& t) {
            t[nm] += apresMidi->Capacites[0];
            t[na] = t[nm];
            ++t[NumeroZone::CompteurApresMidis];
        };
        if (apresMidi->CoupeAuMilieu) {
            for (auto& t : CapacitesJour)
                ajouterJour(t);
        } else if (apresMidi->Travaillee && !matinFerme) {
            ajouterJour(CapacitesJour[1]);
        }
    }

    // 4. The base order.
    ZonesTriees.Elements = Zones.Elements;
    // Option 1 sets none of the bits Comparer reads, so the base order ignores limits and lost
    // places.
    ZonesTriees.Trier(1, nullptr);
    ZonesTriees.ExtraireOrdre(OrdreBase);
    // Comes last because the parameters start from a copy of OrdreBase.
    RemplacerParametresTri();
}

// The same half-day on the following day. The week wraps round only when it has seven days, where
// zone 12 leads to 0; with five days, zone 8 has no successor.
uint32_t TVZones::ZoneJourSuivant(uint32_t zone) const
{
    if (zone > DerniereZone)
        return NumeroZone::Aucune;
    if (zone + 2 <= DerniereZone)
        return zone + 2;
    return DerniereZone == 13 ? (zone & 1) : NumeroZone::Aucune;
}

// The mirror of ZoneJourSuivant: in a seven-day week, zone 1 goes back to 13.
uint32_t TVZones::ZoneJourPrecedent(uint32_t zone) const
{
    if (zone > DerniereZone)
        return NumeroZone::Aucune;
    if (zone >= 2)
        return zone - 2;
    return DerniereZone == 13 ? 12 + (zone & 1) : NumeroZone::Aucune;
}

// Sets, for each half, one more than the number of its places past the cut, counted from the start
// of the day for genre 0 and from its end for genre 1. A capacity of 7 cut at 4 leaves 3 places
// past it and gives 4; a cut at or beyond the capacity gives 1.
void TVZones::InitialiserEcourtes(uint8_t genre, uint32_t coupe)
{
    genre &= 1;
    auto& base = Ecourtes[genre][0][0];
    for (int32_t d = 0; d <= DernierJour; ++d) {
        const uint32_t z = 2 * uint32_t(d) + genre, s = NumeroZone::Soeur(z);
        base[z] = coupe < Capacite0[z] ? Capacite0[z] - coupe + 1 : 1;
        // The cut reaches into the sister half: with 12 places, a sister of 5 and a cut at 8, 4
        // places lie past it and the sister gets 5.
        if (MoinsZones(PlacesParJour, Capacite0[s]) < coupe)
            base[s] = MoinsZones(PlacesParJour, coupe) + 1;
    }
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 4; ++i)
            Ecourtes[genre][size_t(w)][size_t(i)] = base;
}

// Recomputes what depends on the frequency domain. Shortened capacities are reset first, since
// those of the previous domain would otherwise remain where this one sets none.
void TVZones::PreparerLimites(IDomaineFrequence& domaine)
{
    // 1.-2. Shortened capacities.
    for (auto& genre : Ecourtes)
        for (auto& semaine : genre)
            for (auto& indice : semaine)
                indice.fill(SansLimite);
    uint32_t coupeMatin = 0, coupeApresMidi = 0;
    uint32_t valeurMatin = 0, valeurApresMidi = 0;
    if (domaine.LireEcourtes(valeurMatin, valeurApresMidi)) {
        uint32_t jours = 0, place = 0;
        if (DecoderEcourte(valeurMatin, jours, place)) {
            InitialiserEcourtes(0, place);
            coupeMatin = place;
        }
        if (DecoderEcourte(valeurApresMidi, jours, place)) {
            InitialiserEcourtes(1, place);
            coupeApresMidi = place;
        }
    }

    // 3. Places lost to each unavailability index, week by week.
    const uint32_t p = PlacesParJour;
    // Lowers a shortened capacity by one for a lost place past the cut. It stops at 1, and an
    // unlimited entry stays unlimited.
    auto abaisser = [&](uint8_t genre, uint8_t w, uint8_t i, uint32_t z) {
        uint32_t& v = Ecourtes[genre][w][i][z];
        if (v != SansLimite && v > 1)
            --v;
    };
    for (uint8_t i = 1; i <= 3; ++i)
        for (uint8_t w = 0; w < 2; ++w) {
            std::array<uint32_t, NumeroZone::Taille> perdues{};
            for (int32_t d = 0; d <= DernierJour; ++d) {
                const uint32_t zm = NumeroZone::Matin(uint32_t(d)), za = NumeroZone::ApresMidi(uint32_t(d));
                for (uint32_t rang = 0; rang < p; ++rang) {
                    // Places are numbered through the week: day 2, rank 3 with 12 places per day
                    // is 27.
                    const uint32_t place = uint32_t(d) * p + rang;
                    // Places of a closed half-day are skipped, so they are not counted as losses
                    // on top of the closure.
                    if (PlaceDansDemiJourneeFermee(place, NumeroBase) || !domaine.PlacePerdue(w, i, place))
                        continue;
                    const bool auMatin = rang < CapaciteBase0[zm];
                    // The afternoon is measured from the end of the day. Where half-board halves
                    // overlap, a place belongs to both: with 8 and 6 out of 12, ranks 6 and 7
                    // count twice.
                    const bool aLApresMidi = rang >= MoinsZones(p, CapaciteBase0[za]);
                    for (const auto& [compte, z] : {std::pair{auMatin, zm}, std::pair{aLApresMidi, za}}) {
                        if (!compte)
                            continue;
                        ++perdues[z];
                        if (coupeMatin > 0 && rang >= coupeMatin)
                            abaisser(0, w, i, z);
                        if (coupeApresMidi > 0 && rang < MoinsZones(p, coupeApresMidi))
                            abaisser(1, w, i, z);
                    }
                }
            }
            for (uint32_t z = 0; z < NumeroZone::Taille; ++z) {
                // The loss is held to the capacity, so the set's table never shows more places
                // lost than the zone has.
                const uint32_t n = std::min(perdues[z], Capacite0[z]);
                Perdues[w][i - 1][z] = n;
                // The zone keeps its own copy, the one Capacite reads. The table and the zones
                // must be updated together.
                if (ZoneParNumero[z])
                    ZoneParNumero[z]->Perdues[w][i - 1] = n;
            }
        }

    // 4. Fresh sort parameters.
    RemplacerParametresTri();
}

// A pointer obtained for a key other than 0 must be asked for again after this call; those for key
// 0 survive unless the list itself was emptied beforehand.
void TVZones::RemplacerParametresTri()
{
    // Done before each frequency domain: the key-0 parameters of both weeks are started afresh in place
    // rather than made again, the others go.
    for (auto& parCle : ParamsParCle)
        for (auto it = parCle.begin(); it != parCle.end();)
            it = it->first == 0 ? std::next(it) : parCle.erase(it);
    // Runs backwards so that a removal does not shift the elements still to be visited. The map
    // was pruned first, so it no longer refers to the objects removed here.
    for (int32_t i = ParamsTri.Nombre() - 1; i >= 0; --i) {
        const auto* p = static_cast<const TVParamTri*>(ParamsTri.Element(i));
        auto it = ParamsParCle[p->Unite & 1].find(0);
        if (p->Cle != 0 || it == ParamsParCle[p->Unite & 1].end() || it->second != p)
            ParamsTri.Supprimer(i);
    }
    // Removals leave gaps in the stored positions, which are numbered again from 0.
    for (int32_t i = 0; i < ParamsTri.Nombre(); ++i)
        ParamsTri.Element(i)->Indice = i;
    for (uint8_t unite = 0; unite < 2; ++unite) {
        auto it = ParamsParCle[unite].find(0);
        if (it != ParamsParCle[unite].end())
            it->second->Reinitialiser(OrdreBase);
        else
            ParamsParCle[unite][0] = new TVParamTri(this, unite, OrdreBase, &ZonesTriees, 0);
    }
}

// Creates the parameters of a key on first request and gives back the same object afterwards,
// until the next replacement.
TVParamTri* TVZones::ParametresTri(uint8_t cle, uint8_t unite)
{
    auto& parCle = ParamsParCle[unite & 1];
    auto it = parCle.find(cle);
    if (it != parCle.end())
        return it->second;
    auto* p = new TVParamTri(this, unite & 1, OrdreBase, &ZonesTriees, cle);
    parCle[cle] = p;
    return p;
}

// Takes over a set already built without reading the base again. The source must be another
// object, since this one is emptied first.
void TVZones::CopierZones(const TVZones& source)
{
    ZonesTriees.Vider();
    ParamsTri.Vider();
    ParamsParCle[0].clear();
    ParamsParCle[1].clear();
    Zones.Vider();
    ZoneParNumero.fill(nullptr);
    NumeroBase = source.NumeroBase;
    PlacesParJour = source.PlacesParJour;
    DernierJour = source.DernierJour;
    DerniereZone = source.DerniereZone;
    Capacite0 = source.Capacite0;
    CapaciteBase0 = source.CapaciteBase0;
    PlusPetiteCapacite0 = source.PlusPetiteCapacite0;
    CapacitesJour = source.CapacitesJour;
    Perdues = source.Perdues;
    Ecourtes = source.Ecourtes;
    OrdreBase = source.OrdreBase;
    for (const TVElementDe* e : source.Zones.Elements)
        if (const auto* z = dynamic_cast<const TVZone*>(e)) {
            auto* copie = new TVZone(this, *z);
            ZoneParNumero[copie->Numero()] = copie;
        }
    // The sorted list is translated by zone number, so that it points at the copies and not at the
    // source's zones. This needs ZoneParNumero filled by the loop above, and keeps the source's
    // order without a new sort.
    for (const TVElementDe* e : source.ZonesTriees.Elements)
        if (const auto* z = dynamic_cast<const TVZone*>(e))
            ZonesTriees.Ajouter(ZoneParNumero[z->Numero()]);
    RemplacerParametresTri();
}

void TVZonesMatiere::Construire(int32_t numeroBase)
{
    // The checker's zone set comes first in its pool; its zones are copied when it has built them.
    const auto* premier = Proprietaire ? dynamic_cast<const TVZones*>(Proprietaire->ElementDuGenre(GenreElement::Zones, 0)) : nullptr;
    // The copy requires a different set, already filled and built for the same base; in all other
    // cases the zones are built from the settings.
    if (premier && premier != this && premier->Zones.Nombre() > 0 && premier->NumeroBase == numeroBase)
        CopierZones(*premier);
    else
        TVZones::Construire(numeroBase);
}
