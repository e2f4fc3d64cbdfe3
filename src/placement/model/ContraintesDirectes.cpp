// The other direct kinds of the course sets: closed periods of the course's calendar, breaks, the
// drawing together of the courses of a class's parts, the balance of a class's load over the weeks, and
// for replacements the absences of the resources and the places a substitute offered.

#include "placement/model/ContraintesDirectes.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/time/Temps.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/OccupationRessources.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

using S = TypeDomaineHebdomadaire;
constexpr uint8_t GProfContraintesDirectes = 0, GClasseContraintesDirectes = 2, GPartieContraintesDirectes = 3;

uint32_t PlacesDeLaSemaine(const TContexteContraintes& c)
{
    return uint32_t(std::max(c.Dimensions.NombrePlacesParSemaine, 0));
}

bool EtatEstPlace(uint8_t etat)
{
    return etat == EtatCours::Impose || etat == EtatCours::ToujoursPose || etat == EtatCours::Pose;
}

// Every start place of the week in the weeks, exact places.
void InterdireSemaine(TValeursPlaces& valeurs, const TContexteContraintesCours& c, uint64_t semaines, uint32_t type)
{
    if ((semaines & MasqueSemainesAnnee) == 0)
        return;
    uint64_t sortie = 0;
    for (uint32_t p = 0; p < PlacesDeLaSemaine(c); ++p)
        valeurs.InterdireSemainesPlace(semaines, p, sortie, 0, 0, true, false, type);
}

// The weeks of an every-week complex course (the course's father, or the course itself) in which none
// of its sons runs: the weeks B when every son runs in weeks A only, the weeks A when every son runs in
// weeks B only. A father with sons of both kinds holds a son every week and loses no week.
S SemainesSansFils(uint32_t cours, const S& semaines)
{
    TCours* t = TableCoursCourante();
    if (t == nullptr || cours == 0)
        return {};
    // Most courses are neither a father of fortnights nor a son: told where the record lies.
    const XiArticleEnPlace<TCours> k(t, cours);
    if (!k || k->Parente == ParenteCours::Simple || (k->Parente == ParenteCours::Pere && k->Periode != PeriodeCours::SemaineAB))
        return {};
    // The father and its sons looked at where they lie too: the course table is left as it stands.
    const uint32_t pere = k->Parente == ParenteCours::Fils ? IdentRelationCoursPere(cours) : cours;
    const XiArticleEnPlace<TCours> p(t, pere);
    if (pere == 0 || !p || p->Parente != ParenteCours::Pere || p->Periode != PeriodeCours::SemaineAB)
        return {};
    const S d = p->DomainePotentiel & semaines & SemainesCourantes();
    struct TPeriodes {
        bool A = false, B = false, Autre = false;
    } periodes;
    // Kept from one call to the next: the evaluation allocates nothing for it.
    static thread_local std::vector<uint32_t> fils;
    ListerCoursFilsDans(pere, fils);
    for (uint32_t f : fils) {
        const XiArticleEnPlace<TCours> x(t, f);
        const uint8_t periode = x->Periode;
        (periode == PeriodeCours::SemaineA ? periodes.A : periode == PeriodeCours::SemaineB ? periodes.B : periodes.Autre) = true;
    }
    if (periodes.Autre || periodes.A == periodes.B)
        return {};
    return d & SemainesDeFrequence(periodes.A ? PeriodeCours::SemaineB : PeriodeCours::SemaineA);
}

} // namespace

// ---- Closed periods ----

void TContraintePeriodesClotureesCours::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || c->Cours == 0)
        return;
    // A course without calendar has no closed period of its own.
    const XiArticleEnPlace<TCours> k(TableCoursCourante(), c->Cours);
    if (const uint32_t rang = k ? RangCalendrierDe(*k.operator->()) : 0; rang != 0)
        InterdireSemaine(valeurs, *c, MotSemaines(semaines & SemainesClotureesDesCalendriers(int32_t(rang))),
                         DiagPeriodeCloturee);
    InterdireSemaine(valeurs, *c, MotSemaines(SemainesSansFils(c->Cours, semaines)), DiagChoixSemaineCours);
}

// ---- Breaks ----

void TContrainteRecreation::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    TCours* t = TableCoursCourante();
    if (c == nullptr || t == nullptr || c->PlacesParJour() == 0)
        return;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = c->PlacesParJour(), jours = c->NombreDeJours();
    const uint64_t w = MotSemaines(semaines);
    const bool actives[2] = {infos.RecreationMatin, infos.RecreationApresMidi};
    const uint32_t recreations[2] = {infos.PlaceRecreationMatin, infos.PlaceRecreationApresMidi};
    // A course (or a son at its offset in its complex course) may not run across a break, which lies
    // between the places b - 1 and b.
    auto couper = [&](uint32_t duree, uint32_t decalage) {
        if (duree < 2)
            return;
        for (uint32_t jour = 0; jour < jours; ++jour) {
            if (!c->JourAdmis(jour))
                continue;
            for (int i = 0; i < 2; ++i) {
                const uint32_t b = recreations[i];
                if (!actives[i] || b <= decalage || b - decalage >= parJour)
                    continue;
                const uint32_t apres = b - decalage;
                const uint32_t premier = apres + 1 >= duree ? apres + 1 - duree : 0;
                uint64_t sortie = 0;
                for (uint32_t s = premier; s < apres && s < parJour; ++s)
                    valeurs.InterdireSemainesPlace(w, jour * parJour + s, sortie, 0, 0, true, true, DiagRecreation);
            }
        }
    };
    XiPositionGuard garde(t);
    if (c->Cours == 0 || !XiLireArticle(t, c->Cours))
        return;
    if (t->Parente != ParenteCours::Pere) {
        couper(t->Duree, t->Parente == ParenteCours::Fils ? t->Place : 0);
        return;
    }
    ParcourirCoursFilsDeCours(c->Cours, [&] {
        const TCours* fils = TableCoursCourante();
        couper(fils->Duree, fils->Place);
        return 0;
    });
}

// ---- Courses of the parts of a class drawn together ----

void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    auto* jeu = static_cast<TJeuDeContraintesCours*>(Jeu);
    if (c == nullptr || jeu == nullptr || c->Genre != GPartieContraintesDirectes)
        return;
    const int32_t poids = InfosBase().CriteresPlacement[1] / 2;
    if (poids == 0)
        return;
    const uint64_t w = MotSemaines(semaines);
    TOccupationRessources& occupation = jeu->Partage().OccupationRessources;
    occupation.Actualiser();
    const uint32_t places = std::min(PlacesDeLaSemaine(*c), occupation.Places());
    // The parts without students in common with this one run at the same time: each place their courses hold
    // (a son at its father's place) is rewarded over the weeks each holds it, once per place and weeks with the
    // courses' count, which the occupancy keeps as they move.
    occupation.ParcourirAutresParties(c->Ressource, c->Cours, [&](uint32_t p, uint64_t mot, uint32_t nombre) {
        const uint64_t semainesCours = w & mot;
        if (p < places && (semainesCours & MasqueSemainesAnnee) != 0)
            valeurs.PenaliserSemaines(semainesCours, p, true, DiagAucun,
                                      TMethodesMathematique::MultiplierSature(poids, int32_t(nombre)));
    });
}

// ---- Balance of a class's load over the weeks ----

void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    // Run once per resource: the class or part under evaluation stands for the course's relation with it.
    if (c == nullptr || (c->Genre != GClasseContraintesDirectes && c->Genre != GPartieContraintesDirectes) || c->Dimensions.NombrePlacesParHeure <= 0)
        return;
    const uint64_t w = MotSemaines(semaines);
    int32_t charge[53]{};
    XiPositionGuard gardeCours(TableCoursCourante());
    XiPositionGuard gardeRelations(RelationCoursRessourceCourante());
    // Most courses of a class share their weeks: the hours are summed per set of weeks first, and each
    // sum spread over its weeks once (a few sets; beyond them, week by week).
    constexpr uint32_t Ensembles = 8;
    struct TSomme {
        uint64_t Mot;
        int32_t Heures;
    };
    // The routine captures one pointer, so that the walk allocates nothing.
    struct {
        int32_t* Charge;
        uint64_t Semaines;
        uint32_t Cours;
        uint32_t Nombre;
        TSomme Sommes[Ensembles];
    } etat{charge, w, c->Cours, 0, {}};
    // The guards above put the tables back.
    DrapeauxRelations drapeaux;
    drapeaux.sansRemise = true;
    ParcourirCoursDeRessourceEnPlace(
        c->Genre, c->Ressource, TousStatutsCours, semaines, drapeaux, [e = &etat](const TCoursEnPlace& v) {
            const TCours* k = v.C;
            const TRelationCoursRessource* r = v.R;
            if (!EtatEstPlace(k->Etat) || v.Cours == e->Cours)
                return 0;
            const uint64_t mot = e->Semaines & MotSemaines(k->DomaineCours & r->DomaineRelation);
            for (uint32_t i = 0; i < e->Nombre; ++i)
                if (e->Sommes[i].Mot == mot) {
                    e->Sommes[i].Heures += int32_t(k->Duree);
                    return 0;
                }
            if (e->Nombre < Ensembles) {
                e->Sommes[e->Nombre++] = {mot, int32_t(k->Duree)};
                return 0;
            }
            PourChaqueSemaine(mot, [&](int32_t semaine) { e->Charge[semaine] += int32_t(k->Duree); });
            return 0;
        });
    for (uint32_t i = 0; i < etat.Nombre; ++i)
        PourChaqueSemaine(etat.Sommes[i].Mot, [&](int32_t semaine) { charge[semaine] += etat.Sommes[i].Heures; });
    int32_t plusHaute = INT32_MIN;
    PourChaqueSemaine(w, [&](int32_t semaine) { plusHaute = std::max(plusHaute, charge[semaine]); });
    if (plusHaute == INT32_MIN)
        return;
    int32_t moindre = INT32_MAX;
    PourChaqueSemaine(w, [&](int32_t semaine) { moindre = std::min(moindre, plusHaute - charge[semaine]); });
    const int32_t parJour = c->Dimensions.NombrePlacesParJour, parHeure = c->Dimensions.NombrePlacesParHeure;
    const uint32_t places = PlacesDeLaSemaine(*c);
    // The lighter weeks weigh more, by half-hours of difference. The weeks of one weight take it at once at
    // each place; the reasons, when kept, are written week by week as they always were.
    struct TPoids {
        int32_t D;
        uint64_t Mot;
    };
    TPoids poids[52];
    uint32_t n = 0;
    PourChaqueSemaine(w, [&](int32_t semaine) {
        const int32_t d = std::min(parJour, plusHaute - charge[semaine] - moindre) * 2 / parHeure;
        if (d == 0)
            return;
        const uint64_t mot = MotSemaine(semaine);
        if (valeurs.Diagnostics != nullptr) {
            for (uint32_t p = 0; p < places; ++p)
                valeurs.PenaliserSemaines(mot, p, true, DiagAucun, d);
            return;
        }
        for (uint32_t i = 0; i < n; ++i)
            if (poids[i].D == d) {
                poids[i].Mot |= mot;
                return;
            }
        poids[n++] = {d, mot};
    });
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t p = 0; p < places; ++p)
            valeurs.PenaliserSemaines(poids[i].Mot, p, true, DiagAucun, poids[i].D);
}

// ---- Absences ----

void TContrainteAbsenceRessource::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    const auto& absences = CrochetsDuPlacement().AbsencesDeRessource;
    if (c == nullptr || !absences)
        return;
    const uint32_t places = PlacesDeLaSemaine(*c);
    if (places == 0)
        return;
    const TMasqueCours* masque = c->MasqueCours.get();
    auto interdire = [&](int32_t semaine, uint32_t premiere, uint32_t derniere) {
        if (semaine < 1 || semaine > 52 || premiere > derniere)
            return;
        uint64_t sortie = 0;
        valeurs.InterdireDebutsSemaines(MotSemaine(semaine), premiere, sortie, 0, 0, true, true, DiagAbsenceRessource,
                                        {}, masque, c->Duree, std::min(derniere, places - 1));
    };
    absences(c->Genre, c->Ressource, semaines, [&](int32_t semaine1, uint32_t place1, int32_t semaine2, uint32_t place2) {
        if (semaine1 == semaine2) {
            interdire(semaine1, place1, place2);
            return;
        }
        interdire(semaine1, place1, places - 1);
        interdire(semaine2, 0, place2);
        for (int32_t s = semaine1 + 1; s < semaine2; ++s)
            interdire(s, 0, places - 1);
    });
}

// ---- Places a substitute offered ----

namespace {

struct TOffres {
    std::vector<uint64_t>* NonOffertes;
    uint8_t Genre;
};

int32_t RetirerOffre(void* donnees)
{
    auto& o = *static_cast<TOffres*>(donnees);
    const TDisponibilite* d = DisponibiliteCourante();
    if (d == nullptr || d->GenreDisponibilite != o.Genre)
        return 0;
    const uint64_t semaines = MotSemaines(d->DomaineDisponibilite);
    for (uint32_t p = d->PlaceDebut; p <= d->PlaceFin && p < o.NonOffertes->size(); ++p)
        (*o.NonOffertes)[p] &= ~semaines;
    return 0;
}

} // namespace

void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || c->Genre != GProfContraintesDirectes)
        return;
    const uint32_t places = PlacesDeLaSemaine(*c);
    const uint64_t w = MotSemaines(semaines);
    const TMasqueCours* masque = c->MasqueCours.get();
    const std::pair<uint32_t, uint8_t> priorites[2] = {{DiagRemplacementHorsPriorite1, GD_RemplacementPriorite1},
                                                       {DiagRemplacementHorsPriorite2, GD_RemplacementPriorite2}};
    for (const auto& [type, genre] : priorites) {
        if (c->TypesIgnores.Contient(int32_t(type)))
            continue;
        FNonOffertes.assign(places, w);
        TOffres offres{&FNonOffertes, genre};
        ParcourirToutesDisponibilitesArticle(GA_Professeur, c->Ressource, semaines, false, &offres, RetirerOffre);
        uint64_t sortie = 0;
        for (uint32_t p = 0; p < places; ++p)
            if (c->PlaceAdmise(p) && (FNonOffertes[p] & MasqueSemainesAnnee) != 0)
                valeurs.InterdireDebutsSemaines(FNonOffertes[p], p, sortie, 0, 0, true, true, type, {}, masque,
                                                c->Duree, p);
    }
}
