/*
 * Builds evenings of parent-teacher meetings for benchmarks, each with a placement known to fit.
 * TDessinSoiree first draws the whole evening in memory, giving every meeting a place when it
 * accepts it. GenererSoiree then writes the session, teachers, classes, pupils, guardians and
 * meetings to the tables, and keeps the drawn places in the returned TSoireeGeneree instead of in
 * the meeting records. Ecrire later puts those places into the records or clears them.
 * SoireeDeBanc keeps the last evening drawn, so the tables are rebuilt only when another rank is
 * asked for.
 */
#include "ecoles/SoireeRencontres.h"

#include "ecoles/EcolesGenerees.h"
#include "ecoles/Tirage.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <stdexcept>

namespace ecoles {

namespace {

// The evening in places of one meeting: 48 of 5 minutes from 16:00, three of them the break.
constexpr int32_t Debut = 960, Pas = 5, Places = 48, PremierePause = 24, FinPause = 27;
constexpr uint32_t PlacesParHeure = 12;

// A teacher or a guardian. Places fit in the low 48 bits of a word, so testing or taking one is a
// single mask. Nombre follows the number of bits set in Prises.
struct TPersonne {
    uint64_t Prises = 0;  // the places taken, bit s for place s
    uint64_t Fermees = 0; // the places he cannot take
    uint32_t Nombre = 0;
};

// The break is places 24 to 26, 18:00 to 18:15. It is never marked in Prises or Fermees, so
// whoever looks for a place has to ask here.
bool Ouverte(int32_t s) { return s < PremierePause || s >= FinPause; }

// Draws an evening without touching the tables. All the randomness comes from T, so the same
// parameters and seed give the same evening; adding, removing or reordering a draw changes
// everything drawn after it.
class TDessinSoiree {
public:
    TDessinSoiree(const TParametresSoiree& p, uint64_t graine) : P(p), T(graine) { }

    struct TRencontrePlan {
        // Famille and Professeur are ranks in the drawing, not record numbers; GenererSoiree
        // translates them.
        uint32_t Famille, Professeur, Responsables; // bit 0 the first guardian, bit 1 the second
        int32_t Place;
    };
    struct TFamillePlan {
        bool Separee = false;
        // Ranks in TDessinSoiree::Responsables. Guardians are pushed two by family, so family f
        // has 2f and 2f + 1.
        uint32_t Responsables[2] = {};
    };

    // Serves families one after the other, each trying teachers in a shuffled order until it has
    // its meetings. To be called once per object, since the lists and counts only grow.
    void Dessiner()
    {
        Professeurs.resize(P.Professeurs);
        const uint32_t ouvertes = uint32_t(Places - (FinPause - PremierePause));
        // With a gap, every other place of each stretch: 12 before the break, 11 after.
        const uint32_t prenables =
            P.InterProfesseurs > 0 ? uint32_t((PremierePause + 1) / 2 + (Places - FinPause + 1) / 2) : ouvertes;
        // The most meetings one teacher may get, rounded down: without a gap, 45 open places at 95
        // percent give 42.
        Capacite = prenables * P.ChargePourcent / 100;
        std::vector<uint32_t> ordre(P.Professeurs);
        for (uint32_t f = 0; f < P.Familles; ++f) {
            TFamillePlan famille;
            famille.Separee = T.Chance(P.SeparesPourcent);
            for (uint32_t& g : famille.Responsables) {
                g = uint32_t(Responsables.size());
                TPersonne r;
                if (T.Chance(P.IndisponiblesPourcent)) {
                    const uint32_t heure = T.Jusqua(Places / PlacesParHeure);
                    // Closes one whole hour, twelve bits in a row. Hour 1 gives places 12 to 23,
                    // 17:00 to 18:00; hour 2 starts at place 24, so its first three places fall in
                    // the break anyway.
                    r.Fermees = ((uint64_t{1} << PlacesParHeure) - 1) << (heure * PlacesParHeure);
                    ++Indisponibles;
                }
                Responsables.push_back(r);
            }
            Familles.push_back(famille);
            // From 3 to 6 teachers. A family meeting apart needs two meetings with each, hence the
            // doubling in Demandees, while obtenus and voulus count teachers.
            const uint32_t voulus = 3 + T.Jusqua(4);
            Demandees += voulus * (famille.Separee ? 2 : 1);
            std::iota(ordre.begin(), ordre.end(), 0u);
            // Fisher-Yates shuffle: the loop below meets each teacher at most once, so a family
            // never sees the same one twice.
            for (uint32_t i = uint32_t(ordre.size()); i > 1; --i)
                std::swap(ordre[i - 1], ordre[T.Jusqua(i)]);
            uint32_t obtenus = 0;
            for (uint32_t k = 0; k < ordre.size() && obtenus < voulus; ++k)
                obtenus += Rencontrer(f, ordre[k]) ? 1 : 0;
            Completes += obtenus == voulus ? 1 : 0;
        }
    }

    // Only a reference: the parameters must outlive the drawing.
    const TParametresSoiree& P;
    TTirage T;
    std::vector<TPersonne> Professeurs, Responsables;
    std::vector<TFamillePlan> Familles;
    std::vector<TRencontrePlan> Rencontres;
    uint32_t Capacite = 0, Indisponibles = 0, Demandees = 0, Completes = 0;

private:
    // A place of the teacher open to the guardians given (a set of bits), from a drawn one on; -1 when none.
    int32_t Place(uint32_t professeur, uint32_t famille, uint32_t responsables)
    {
        const TPersonne& p = Professeurs[professeur];
        // Starting anywhere and wrapping round spreads the meetings over the evening while still
        // trying all 48 places: from 40, it goes 40 to 47, then 0 to 39.
        const uint32_t premiere = T.Jusqua(Places);
        for (int32_t i = 0; i < Places; ++i) {
            const int32_t s = int32_t((premiere + uint32_t(i)) % Places);
            const uint64_t bit = uint64_t{1} << s;
            if (!Ouverte(s) || (p.Prises & bit) != 0)
                continue;
            // The gap: the places beside are free.
            if (P.InterProfesseurs > 0 && (p.Prises & ((bit << 1) | (bit >> 1))) != 0)
                continue;
            bool libre = true;
            for (uint32_t g = 0; g < 2; ++g)
                if ((responsables >> g & 1) != 0) {
                    const TPersonne& r = Responsables[Familles[famille].Responsables[g]];
                    libre = libre && ((r.Prises | r.Fermees) & bit) == 0;
                }
            if (libre)
                return s;
        }
        return -1;
    }
    // Takes the place for the teacher and the guardians concerned, or gives it back. Giving back
    // is only for a place taken with the same arguments, otherwise Nombre no longer matches the
    // bits.
    void Prendre(uint32_t professeur, uint32_t famille, uint32_t responsables, int32_t s, bool prendre)
    {
        const uint64_t bit = uint64_t{1} << s;
        auto marquer = [&](TPersonne& p) {
            p.Prises = prendre ? p.Prises | bit : p.Prises & ~bit;
            p.Nombre = prendre ? p.Nombre + 1 : p.Nombre - 1;
        };
        marquer(Professeurs[professeur]);
        for (uint32_t g = 0; g < 2; ++g)
            if ((responsables >> g & 1) != 0)
                marquer(Responsables[Familles[famille].Responsables[g]]);
    }
    // The family's meeting with the teacher (two, one a guardian, when it meets apart); false when the teacher
    // has no room for it.
    bool Rencontrer(uint32_t famille, uint32_t professeur)
    {
        const bool separee = Familles[famille].Separee;
        // Refused before any draw. With a capacity of 42 and 41 meetings held, a family coming
        // together still fits, one meeting apart does not.
        if (Professeurs[professeur].Nombre + (separee ? 2 : 1) > Capacite)
            return false;
        const size_t avant = Rencontres.size();
        // Sets of guardians: 1 and 2 are each one alone, 3 is both together. The first meeting is
        // taken before the second is searched, so the teacher cannot get both at the same place.
        for (uint32_t responsables : separee ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{3}) {
            const int32_t s = Place(professeur, famille, responsables);
            if (s < 0) {
                // All or nothing: when the second guardian finds no place, the first one's meeting
                // is undone, in the masks as well as in the list.
                for (size_t i = avant; i < Rencontres.size(); ++i)
                    Prendre(professeur, famille, Rencontres[i].Responsables, Rencontres[i].Place, false);
                Rencontres.resize(avant);
                return false;
            }
            Prendre(professeur, famille, responsables, s, true);
            Rencontres.push_back({famille, professeur, responsables, s});
        }
        return true;
    }
};

// Record number of the table's current record. It is read right after each creation, before
// another one moves the current record.
uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// Stops the generation at the first refused write, since a partly written evening would no longer
// match its drawing.
void Verifier(bool ok, const char* quoi)
{
    if (!ok)
        throw std::runtime_error(std::string("soirée de rencontres : ") + quoi);
}

} // namespace

TParametresSoiree Soiree() { return {}; }

TParametresSoiree SoireeChargee()
{
    TParametresSoiree p;
    p.Nom = "Soirée chargée";
    p.ChargePourcent = 95;
    return p;
}

TParametresSoiree SoireeAvecEcart()
{
    TParametresSoiree p;
    p.Nom = "Soirée avec écart";
    // Five minutes is exactly one place, the gap that Place keeps on either side of a meeting.
    p.InterProfesseurs = 5;
    return p;
}

TParametresSoiree SoireeSerree()
{
    TParametresSoiree p;
    p.Nom = "Soirée serrée";
    // Without a gap this allows 44 meetings out of 45 open places, and each guardian also gets a
    // closed hour.
    p.ChargePourcent = 98;
    p.IndisponiblesPourcent = 100;
    return p;
}

// Ranks 0 to 3; at() throws on any other, a negative one becoming a huge index. The array is
// static, so the reference stays valid.
const TParametresSoiree& SoireeDeRang(int64_t rang)
{
    static const std::array<TParametresSoiree, 4> soirees{Soiree(), SoireeChargee(), SoireeAvecEcart(),
                                                          SoireeSerree()};
    return soirees.at(size_t(rang));
}

TSoireeGeneree GenererSoiree(const TParametresSoiree& parametres, uint64_t graine)
{
    TDessinSoiree dessin(parametres, graine);
    dessin.Dessiner();

    TSoireeGeneree soiree;
    soiree.Duree = Places * Pas;
    soiree.DebutPause = Debut + PremierePause * Pas;
    soiree.DureePause = (FinPause - PremierePause) * Pas;
    soiree.Debut = Debut;
    soiree.DureeRencontre = Pas;
    soiree.Capacite = dessin.Capacite;
    soiree.ResponsablesIndisponibles = dessin.Indisponibles;
    soiree.RencontresDemandees = dessin.Demandees;
    soiree.FamillesCompletes = dessin.Completes;
    for (const auto& p : dessin.Professeurs)
        soiree.ChargeMaximale = std::max(soiree.ChargeMaximale, p.Nombre);

    Verifier(CreerSessionRencontre(parametres.Nom, InfosBase().DateDebutAnnee + 60, Debut, Places * Pas, Pas, 0),
             "session");
    soiree.Session = Courant(TableSessionRencontre);
    Verifier(ModifierDureeInterRencontresProfesseursN(soiree.Session, parametres.InterProfesseurs), "écart");
    // The break goes in as unavailability of the session itself, minute by minute from 1080 to
    // 1094.
    TCarteMinutes pause{};
    for (int32_t m = soiree.DebutPause; m < soiree.DebutPause + soiree.DureePause; ++m)
        FixerMinute(pause, m, true);
    Verifier(CreerDisponibilite(soiree.Session, GenreElementRencontre::Session, soiree.Session, pause), "pause");

    for (uint32_t i = 0; i < parametres.Professeurs; ++i) {
        // Multiplying by 37 keeps name order apart from creation order: with 40 teachers the names
        // run Prof0, Prof37, Prof34. The first name keeps the creation rank.
        Verifier(CreerProfesseur("Prof" + std::to_string((i * 37u) % parametres.Professeurs), "P" + std::to_string(i)),
                 "professeur");
        soiree.Professeurs.push_back(Courant(TableProfesseur));
    }
    std::vector<uint32_t> classes;
    for (uint32_t i = 0; i < parametres.Classes; ++i) {
        Verifier(CreerClasse("S" + std::to_string(i)), "classe");
        classes.push_back(Courant(TableClasse));
    }
    auto* e = cadre::Article<TEleve>(TableEleve);
    for (uint32_t f = 0; f < dessin.Familles.size(); ++f) {
        const auto& famille = dessin.Familles[f];
        InitialiserArticleEleve();
        cadre::PoserTexte(e, offsetof(TEleve, Nom), 26, "Famille" + std::to_string(f));
        cadre::PoserTexte(e, offsetof(TEleve, Prenom), 26, "Enfant");
        e->EstExtrait = 1;
        Verifier(AjouterEleveCourant(), "élève");
        const uint32_t eleve = XiNumeroCourant(e);
        // Families are dealt to the classes in turn, which needs at least one class.
        Verifier(CreerRelationRessourceEleve(classes[f % classes.size()], eleve, 2), "classe de l'élève");
        soiree.Eleves.push_back(eleve);
        uint32_t gardiens[2] = {};
        for (uint32_t g = 0; g < 2; ++g) {
            Verifier(CreerResponsable("Famille" + std::to_string(f), g == 0 ? "Un" : "Deux", "", CiviliteSansLibelle()),
                     "responsable");
            gardiens[g] = Courant(TableResponsable);
            soiree.Responsables.push_back(gardiens[g]);
            const uint64_t fermees = dessin.Responsables[famille.Responsables[g]].Fermees;
            if (fermees != 0) {
                TCarteMinutes carte{};
                // From places to minutes, five for each bit: places 12 to 23 become minutes 1020
                // to 1079.
                for (int32_t s = 0; s < Places; ++s)
                    if ((fermees >> s & 1) != 0)
                        for (int32_t m = 0; m < Pas; ++m)
                            FixerMinute(carte, Debut + s * Pas + m, true);
                Verifier(CreerDisponibilite(soiree.Session, GenreElementRencontre::Responsable, gardiens[g], carte),
                         "indisponibilité");
            }
        }
        // The order matters: the creation comes first, and the three changes act on the current
        // record.
        Verifier(CreerResponsablesEleve(eleve) && ModifierResponsable1ResponsablesEleveCourant(gardiens[0]) &&
                     ModifierResponsable2ResponsablesEleveCourant(gardiens[1]) &&
                     ModifierRencontresSepareesCourant(famille.Separee),
                 "responsables de l'élève");
        soiree.FamillesSeparees += famille.Separee ? 1 : 0;
    }
    // One pupil per family and two guardians, pushed in drawing order, so family f is Eleves[f]
    // and its guardians are Responsables[2f] and [2f + 1].
    for (const auto& r : dessin.Rencontres) {
        Verifier(CreerRencontre(soiree.Session, soiree.Eleves[r.Famille], soiree.Professeurs[r.Professeur]),
                 "rencontre");
        const uint32_t rencontre = Courant(TableRencontre);
        for (uint32_t g = 0; g < 2; ++g)
            if ((r.Responsables >> g & 1) != 0)
                Verifier(CreerLienResponsable(rencontre, soiree.Responsables[2 * r.Famille + g]), "lien");
        // The place is kept as a minute of the day: place 27 gives 1095, or 18:15.
        soiree.Rencontres.push_back({rencontre, Debut + r.Place * Pas});
    }
    return soiree;
}

namespace {

// Places every meeting at its drawn minute, or unplaces it. Both ways reset MeilleurePlace and
// NonUrgence, so nothing from an earlier calculation remains there. A meeting no longer found in
// the table is passed over.
void Ecrire(const TSoireeGeneree& soiree, bool placer)
{
    for (const TRencontreCachee& c : soiree.Rencontres) {
        if (!AccesRencontre::Chercher(c.Rencontre))
            continue;
        TRencontre* r = AccesRencontre::Courant();
        r->Etat = placer ? EtatRencontre::Placee : EtatRencontre::NonPlacee;
        r->Place = placer ? c.Place : PlaceRencontreAucune;
        r->MeilleurePlace = PlaceRencontreAucune;
        r->NonUrgence = 0;
        r->Extraite = 1;
        XiModifier(r);
    }
}

} // namespace

void PoserPlacementCacheSoiree(const TSoireeGeneree& soiree) { Ecrire(soiree, true); }

void RetirerRencontresSoiree(const TSoireeGeneree& soiree) { Ecrire(soiree, false); }

// Holds one evening at a time: asking for another rank resets the tables and overwrites the object
// behind references returned earlier. Asking for the same rank again leaves the tables as the last
// user left them.
const TSoireeGeneree& SoireeDeBanc(int64_t rang)
{
    static int64_t tiree = -1;
    static TSoireeGeneree soiree;
    if (tiree != rang) {
        PreparerBaseDeBanc();
        RecreerCalculateurRencontres();
        soiree = GenererSoiree(SoireeDeRang(rang), 2026);
        tiree = rang;
    }
    return soiree;
}

const TSoireeGeneree& SoireePlaceeDeBanc(int64_t rang)
{
    const TSoireeGeneree& soiree = SoireeDeBanc(rang);
    // Done on every call, even when the evening was already there, so meetings moved or unplaced
    // in between return to their drawn places.
    PoserPlacementCacheSoiree(soiree);
    SessionRencontreCourante() = soiree.Session;
    return soiree;
}

} // namespace ecoles
