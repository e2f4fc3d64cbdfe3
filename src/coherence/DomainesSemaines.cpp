/*
 * Checks a resource over a range of weeks. TVTypeDomaine computes the resource's occupancy for
 * those weeks and keeps one frequency domain, which it has rebuilt, checked and emptied in turn.
 * Construire of the frequency domain sorts out the courses, totals and lost places; Verifier then
 * hands the object to the zones and to the verifier's cascade, which read it back through
 * IDomaineFrequence. After a failure the lists and the cursor are left in place, so that the
 * failing domain can still be read. Buffers are kept from one rebuild to the next.
 */
#include "coherence/DomainesSemaines.h"

#include "coherence/Ressources.h"
#include "coherence/Verificateur.h"
#include "coherence/Zones.h"
#include "datafile/CadreTables.h"
#include "framework/containers/Tas.h"
#include "model/records/Disponibilites.h"

#include <algorithm>
#include <span>

namespace {
// One limit to read: its bit in the set of kinds asked, the genre and sub-genre under which the
// resource knows it, and the slot that receives its value.
struct Demande {
    int32_t Bit;
    uint8_t Genre, SousGenre;
    size_t Slot;
};
} // namespace

// ---- Frequency domain ----------------------------------------------------------------------------

TVTypeFrequenceDomaine::TVTypeFrequenceDomaine(TVTypeDomaine* domaine, uint8_t code)
    : TVElementDeDomaine(domaine, GenreElement::DomaineFrequence), CodeFrequence(code), Ressource(&domaine->Ressource())
{
    for (TOccupationAB& o : Occupations)
        AllouerOccupationAB(o);
    // Reserved for all the resource's courses, so that later rebuilds can refill the lists without
    // growing them.
    const size_t n = Ressource->CoursPool.Elements.size();
    for (auto& z : Zonaux)
        z.reserve(n);
    for (auto& l : Listes)
        l.Elements.reserve(n);
}

// The domain holds no limit of its own; LimiteRessource asks the resource instead.
bool TVTypeFrequenceDomaine::LireLimite(uint8_t, uint8_t, uint32_t&, bool& actif)
{
    actif = false;
    return false;
}

TVTypeDomaine& TVTypeFrequenceDomaine::Domaine() const { return *static_cast<TVTypeDomaine*>(Proprietaire); }

TVerificateur& TVTypeFrequenceDomaine::Verificateur() const { return Ressource->Verificateur(); }

TVZones& TVTypeFrequenceDomaine::ZonesCourantes() const { return Verificateur().ZonesCourantes(); }

// The sum covers a fortnight. With 3 weekly places, 2 in week A and 1 in week B, it gives 3 + 2 +
// 1 and 3 again, hence 9.
uint32_t TVTypeFrequenceDomaine::Total(uint8_t liste) const
{
    const auto& t = Totaux[liste & 1];
    return t[0] + t[1] + t[2] + t[3] + t[ClasseFrequence::ToutesSemaines];
}

bool TVTypeFrequenceDomaine::LimiteRessource(uint8_t genre, uint8_t sousGenre, uint32_t& limite)
{
    bool actif = false;
    Ressource->LireLimite(genre, sousGenre, limite, actif);
    return actif;
}

// Each family first sets the values that mean "no limit", then overwrites the slots whose limit is
// both asked and active. The set is changed for the caller: it keeps only kinds that can really be
// tested.
bool TVTypeFrequenceDomaine::LireLimites(uint8_t famille, TypeDiagnostics& types, std::array<uint32_t, 3>& limites)
{
    static constexpr Demande Poids[] = {{34, 34, 0, 0}, {35, 35, 0, 1}, {33, 33, 0, 2}};
    static constexpr Demande Maxima[] = {{5, 5, 0, 0}, {6, 6, 0, 1}, {4, 4, 0, 2}};
    static constexpr Demande DemiJournees[] = {{9, 13, 9, 0}, {10, 13, 10, 1}, {11, 13, 11, 2}};
    static constexpr Demande Plages[] = {{7, 12, 7, 0}, {8, 12, 8, 2}};
    static constexpr Demande Ecourtes[] = {{26, 54, 26, 0}, {27, 54, 27, 1}};
    std::span<const Demande> demandes;
    TypeDiagnostics principal;
    switch (famille) {
    case FamilleLimites::Poids:
        limites.fill(SansLimite);
        demandes = Poids;
        principal = TypesPoids;
        break;
    case FamilleLimites::MaximaHoraires:
        limites.fill(SansLimite);
        demandes = Maxima;
        break;
    // The slots do not share one neutral value here: the first two start unlimited, the third at
    // 0.
    case FamilleLimites::DemiJourneesTravaillees:
        limites = {SansLimite, SansLimite, 0};
        demandes = DemiJournees;
        principal.Inclure(DiagDemiJourneeTravaillee);
        break;
    case FamilleLimites::PlagesLibres:
        limites.fill(0);
        demandes = Plages;
        principal.Inclure(DiagPlageHoraireGarantie);
        break;
    case FamilleLimites::JoursEcourtes:
        limites.fill(0);
        demandes = Ecourtes;
        principal.Inclure(DiagJoursEcourtesGarantis);
        break;
    default:
        // An unknown family leaves both the slots and the set untouched.
        return false;
    }
    bool un = false;
    for (const Demande& d : demandes) {
        if (!types.Contient(d.Bit))
            continue;
        // Read into a local, so an inactive limit cannot disturb the neutral value already in the
        // slot.
        uint32_t valeur = 0;
        if (LimiteRessource(d.Genre, d.SousGenre, valeur)) {
            limites[d.Slot] = valeur;
            // Slot 1 has no limit of its own in this family and repeats slot 0.
            if (famille == FamilleLimites::PlagesLibres && d.Slot == 0)
                limites[1] = valeur;
            un = true;
        } else {
            types.Exclure(d.Bit);
        }
    }
    // With no active limit the family's general kind goes too. Maximum hours have none, so nothing
    // more is removed for them.
    if (!un)
        types = types - principal;
    return un;
}

bool TVTypeFrequenceDomaine::LireLimites(uint8_t famille, std::array<uint32_t, 3>& limites)
{
    // Asks for every kind the families can use; the reduced set is local and dropped, the caller
    // wanting only the slots.
    TypeDiagnostics types = TypeDiagnostics::DeA(4, 13) | TypesPoids |
                            TypeDiagnostics::DeA(SousType::MatinsEcourtes, SousType::ApresMidisEcourtes);
    types.Inclure(DiagJoursEcourtesGarantis);
    return LireLimites(famille, types, limites);
}

// Occupancies 2 and 3 are not cleared here, since Construire overwrites them as soon as there is a
// course.
void TVTypeFrequenceDomaine::Reinitialiser()
{
    for (TVListe& l : Listes)
        l.Vider();
    for (auto& z : Zonaux)
        z.clear();
    // Starts again from the resource's own occupancy; Construire later adds to this copy, never to
    // the domain's original.
    Occupation(1) = Domaine().OccupationRessource;
    for (auto& t : Totaux)
        t.fill(0);
}

void TVTypeFrequenceDomaine::AjouterAuxTotaux(uint8_t liste, const TVCours& cours)
{
    Totaux[liste & 1][cours.ClasseFrequence()] += cours.Duree;
}

// Needs FParParties sorted by part: the loop groups neighbouring entries and the search below is
// binary. It runs once per list, and since the weights differ the two lists may keep different
// parts.
void TVTypeFrequenceDomaine::ChoisirParties(uint8_t liste)
{
    // The courses of each part, weighed (weekly ones count twice), heaviest first.
    TTas& tas = FTas;
    tas.Vider();
    for (size_t i = 0; i < FParParties.size();) {
        const uint32_t partie = FParParties[i].first;
        int64_t somme = 0;
        // This inner loop is what moves i forward, to the first course of the next part.
        for (; i < FParParties.size() && FParParties[i].first == partie; ++i) {
            const TVCours& c = *FParParties[i].second;
            // A weekly course of weighted length 3 and a week A course of 2 in the same part give
            // 3 × 2 + 2 = 8.
            somme += int64_t(c.DureePonderee(liste == 1)) * (c.ClasseFrequence() == ClasseFrequence::ToutesSemaines ? 2 : 1);
        }
        // Parts of zero weight are left out, and the 64-bit sum is capped to fit the heap's 32-bit
        // key.
        if (somme != 0)
            tas.Empiler(int32_t(std::min<int64_t>(somme, INT32_MAX)), partie);
    }
    // Leaves in FChoisies the parts to keep; all the courses of a kept part then join the list and
    // its totals.
    PoidsMaximalPartiesLiees(tas, FChoisies);
    for (uint32_t partie : FChoisies) {
        auto it = std::lower_bound(FParParties.begin(), FParParties.end(), partie,
                                   [](const auto& e, uint32_t p) { return e.first < p; });
        for (; it != FParParties.end() && it->first == partie; ++it) {
            Listes[liste].Ajouter(it->second);
            AjouterAuxTotaux(liste, *it->second);
        }
    }
}

namespace {

struct LignePerdue {
    std::vector<uint32_t>* Ligne;
};

// Marks the places of the current availability record, last one included, without going past the
// row.
int32_t MarquerIndisponibilite(void* donnees)
{
    auto& ligne = *static_cast<LignePerdue*>(donnees)->Ligne;
    const auto* d = cadre::Article<TDisponibilite>(TableDisponibilite);
    for (uint32_t p = d->PlaceDebut; p <= d->PlaceFin && p < ligne.size(); ++p)
        ligne[p] = 1;
    return 0;
}

} // namespace

void TVTypeFrequenceDomaine::RemplirOccupationCours()
{
    // A place is lost to the courses only when every course of the list is unavailable there.
    TOccupationAB& o = Occupation(2);
    const TypeDomaineHebdomadaire& semaines = Domaine().Semaines;
    const size_t n = o[0].size();
    FLigne.resize(n);
    for (int32_t i = 0; i < Listes[0].Nombre(); ++i) {
        const auto& c = *static_cast<const TVCours*>(Listes[0].Element(i));
        // Wiped for each course, otherwise the places of the previous one would count for this one
        // too.
        std::fill(FLigne.begin(), FLigne.end(), 0u);
        LignePerdue donnees{&FLigne};
        ParcourirDisponibilitesArticle(GA_Cours, c.Numero, GD_IndisponibiliteDure, semaines, false, &donnees,
                                       MarquerIndisponibilite);
        for (size_t p = 0; p < n; ++p) {
            const uint32_t v = FLigne[p] ? CasePerdue : 0;
            // The first course overwrites the cell, so old contents do not matter, and the next
            // ones are AND-ed in. If one course is unavailable at places 3 and 4 and another at 4
            // and 5, only 4 is lost. Both weeks receive the same value.
            const uint32_t cellule = i == 0 ? v : (o[0][p] & v);
            o[0][p] = cellule;
            o[1][p] = cellule;
        }
    }
}

// The order matters: whole courses, then the choice among parts, then occupancies, and last the
// plain copies for the zonal calculation.
bool TVTypeFrequenceDomaine::Construire()
{
    Reinitialiser();
    const TypeDomaineHebdomadaire& semaines = Domaine().Semaines;
    FParParties.clear();
    TVElementDe* e = nullptr;
    int32_t k = -1;
    while (Ressource->ElementSuivant(GenreElement::CoursRessource, k, e)) {
        auto* c = static_cast<TVCours*>(e);
        // Skips courses the resource does not retain, those with no week in common with the
        // domain, and those of zero length.
        if (!Ressource->CoursRetenu(*c) || (c->Semaines & semaines).EstVide() || c->Duree == 0)
            continue;
        // Courses taken through a part are set aside, because only the parts picked by
        // ChoisirParties count.
        if (c->Partie != 0) {
            FParParties.emplace_back(c->Partie, c);
        } else {
            Listes[0].Ajouter(c);
            AjouterAuxTotaux(0, *c);
            AjouterAuxTotaux(1, *c);
        }
    }
    // Copied before the parts are chosen: done later, list 1 would inherit the parts picked for
    // list 0.
    Listes[1].Elements = Listes[0].Elements;
    if (!FParParties.empty()) {
        // Puts the courses of a part side by side, as ChoisirParties requires, and keeps their
        // order within it.
        std::stable_sort(FParParties.begin(), FParParties.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        ChoisirParties(0);
        ChoisirParties(1);
    }
    if (Listes[0].Nombre() > 0) {
        Ressource->PreparerListeCours(Listes[0]);
        // Changes occupancy 1, so it must precede the copy into occupancy 3.
        Ressource->AjouterOccupationsAssociees(Occupation(1), semaines, *this);
        Ressource->TerminerListeCours(Listes[0]);
        for (uint8_t n = 0; n < 2; ++n) {
            const uint8_t options = n == 0 ? 1 : 33;
            std::stable_sort(Listes[n].Elements.begin(), Listes[n].Elements.end(),
                             [options](const TVElementDe* a, const TVElementDe* b) { return a->Comparer(*b, nullptr, options) < 0; });
        }
        RemplirOccupationCours();
        // Occupancy 3 joins both causes: a place lost to the resource or to all its courses is
        // lost here. With 2 lost to the resource and 4 to the courses, both are.
        Occupation(3) = Occupation(1);
        for (size_t w = 0; w < 2; ++w)
            for (size_t p = 0; p < Occupation(3)[w].size(); ++p)
                if (EstCasePerdue(Occupation(2)[w][p]))
                    Occupation(3)[w][p] |= CasePerdue;
    }
    // Done after the sorts, so that CoursZonaux gives the courses in the same order as the lists.
    for (uint8_t n = 0; n < 2; ++n)
        for (const TVElementDe* x : Listes[n].Elements) {
            const auto& c = *static_cast<const TVCours*>(x);
            Zonaux[n].push_back(TVCoursZonal{c.Duree, c.Poids, c.ClasseFrequence(), uint32_t(c.Indice)});
        }
    return Listes[0].Nombre() > 0;
}

bool TVTypeFrequenceDomaine::Verifier()
{
    TVZones& zones = ZonesCourantes();
    // When the zones have nothing to prepare for this domain, it counts as passed.
    if (!zones.Preparer(*this))
        return true;
    return Verificateur().VerifierCascade(*this);
}

uint8_t TVTypeFrequenceDomaine::GenreRessource() const { return Ressource->GenreRessource; }

bool TVTypeFrequenceDomaine::LireEcourtes(uint32_t& matins, uint32_t& apresMidis)
{
    const bool m = LimiteRessource(DiagJoursEcourtesGarantis, SousType::MatinsEcourtes, matins);
    const bool a = LimiteRessource(DiagJoursEcourtesGarantis, SousType::ApresMidisEcourtes, apresMidis);
    // The outputs are forced to 0 when inactive, so the caller never reads a leftover value.
    if (!m)
        matins = 0;
    if (!a)
        apresMidis = 0;
    return m || a;
}

bool TVTypeFrequenceDomaine::PlacePerdue(uint8_t unite, uint8_t indice, uint32_t place) const
{
    // Must come before Occupation, whose modulo would turn 4 into the first pair and does not
    // handle 0.
    if (indice < 1 || indice > 3)
        return false;
    const std::vector<uint32_t>& ligne = Occupation(indice)[unite & 1];
    return place < ligne.size() && EstCasePerdue(ligne[place]);
}

void TVTypeFrequenceDomaine::RemplirEchec(TVEchec& echec)
{
    // A failure about weights reports the totals and courses of list 1, any other those of list 0,
    // so the figures match the list that was tested.
    const uint8_t liste = (echec.Types & TypesPoids).EstVide() ? 0 : 1;
    echec.Totaux[2] = int32_t(Total(liste));
    for (uint8_t c = 0; c < ClasseFrequence::Nombre; ++c)
        echec.FixerCapacite(c, int32_t(Totaux[liste][c]));
    echec.ClasseFrequence = CodeFrequence;
    std::vector<TVCoursNote> notes;
    notes.reserve(size_t(Listes[liste].Nombre()));
    for (const TVElementDe* x : Listes[liste].Elements) {
        const auto& c = *static_cast<const TVCours*>(x);
        notes.push_back({c.Numero, c.Partie});
    }
    echec.NoterCours(notes);
    // The week domain completes the failure with its weeks, its cursor and the resource's own
    // details.
    Domaine().RemplirEchec(echec);
}

uint32_t TVTypeFrequenceDomaine::NombreOccurrences() const { return Ressource->NombreOccurrences(); }

int32_t TVTypeFrequenceDomaine::TauxOccupation() const { return Ressource->TauxOccupation(); }

// ---- Week domain ---------------------------------------------------------------------------------

TVTypeDomaine::TVTypeDomaine(TVRessourceXi* ressource, const TypeDomaineHebdomadaire& semaines)
    : TVElementDeRessource(ressource, GenreElement::DomaineRessource), Semaines(semaines)
{
    AllouerOccupationAB(OccupationRessource);
}

TVListe* TVTypeDomaine::ListeDuGenre(uint8_t genre) { return genre == GenreElement::DomaineFrequence ? &Frequences : nullptr; }

TVRessourceXi& TVTypeDomaine::Ressource() const { return *static_cast<TVRessourceXi*>(Proprietaire); }

void TVTypeDomaine::Reinitialiser()
{
    // The frequency domain is kept and rebuilt in place.
    if (FDomaine)
        FDomaine->Reinitialiser();
    Curseur = -1;
}

bool TVTypeDomaine::Construire()
{
    Reinitialiser();
    // Computed before any frequency domain is built, since that one copies it when it resets.
    Ressource().OccupationAnnuelleSurSemaines(OccupationRessource, Semaines);
    const TVRessourceXi& r = Ressource();
    // One class present is enough. The single frequency domain takes the courses of all classes,
    // so the loop returns at the first hit.
    for (uint8_t c : {ClasseFrequence::ToutesSemaines, ClasseFrequence::QuinzaineLibre, ClasseFrequence::SemaineA,
                      ClasseFrequence::SemaineB})
        if (r.FrequencePresente(c)) {
            if (!FDomaine)
                FDomaine = new TVTypeFrequenceDomaine(this, ClasseFrequence::ToutesSemaines);
            return true;
        }
    return false;
}

// A domain without courses to place is passed over and does not fail the check.
bool TVTypeDomaine::Verifier()
{
    Curseur = -1;
    TVElementDe* e = nullptr;
    while (ElementSuivant(GenreElement::DomaineFrequence, Curseur, e)) {
        auto& f = *static_cast<TVTypeFrequenceDomaine*>(e);
        if (f.Construire()) {
            // Returns without resetting, which keeps the lists and the cursor for
            // DomaineFrequenceCourant and RemplirEchec.
            if (!f.Verifier())
                return false;
            f.Reinitialiser();
        }
    }
    return true;
}

TVTypeFrequenceDomaine* TVTypeDomaine::DomaineFrequenceCourant()
{
    // Null while no frequency domain has been reached, the cursor then being -1.
    return Curseur < 0 ? nullptr : static_cast<TVTypeFrequenceDomaine*>(ElementDuGenre(GenreElement::DomaineFrequence, Curseur));
}

void TVTypeDomaine::RemplirEchec(TVEchec& echec)
{
    echec.Semaines = Semaines;
    echec.IndiceFrequence = Curseur;
    Ressource().RemplirEchec(echec);
}
