// The availability kinds of the course sets: the week choice and the availability rows of the course,
// the availability rows of its resources and the establishment's closed half-days, and the
// non-simultaneity of a resource's courses.

#include "placement/model/ContraintesDisponibilites.h"

#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/records/Domaines.h"
#include "placement/model/CrochetsPlacement.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Disponibilites.h"
#include "model/records/DisponibilitesPretes.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>

namespace {

using S = TypeDomaineHebdomadaire;
constexpr uint8_t GProfContraintesDisponibilites = 0, GGroupeContraintesDisponibilites = 1, GClasseContraintesDisponibilites = 2, GPartieContraintesDisponibilites = 3, GSalle = 4;
// What a soft unavailability weighs when its kind is not a reason to refuse.
constexpr int32_t PoidsIndisponibiliteSouple = -10;

uint32_t PlacesDeLaSemaineContraintesDisponibilites(const TContexteContraintes& c)
{
    return uint32_t(std::max(c.Dimensions.NombrePlacesParSemaine, 0));
}

// The course whose availability fields count: a son reads its father's.
uint32_t CoursPorteur(const TContexteContraintesCours& c)
{
    return c.ParenteEvaluee == ParenteCours::Fils && c.PereCours != 0 ? c.PereCours : c.Cours;
}

bool LireCoursContraintesDisponibilites(uint32_t numero, TCours& cours)
{
    TCours* t = TableCoursCourante();
    if (t == nullptr || numero == 0)
        return false;
    if (XiNumeroCourant(t) == numero) {
        cours = *t;
        return true;
    }
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, numero))
        return false;
    cours = *t;
    return true;
}

// The places of an article's rows of one kind (TDisponibilitesPretes) with the weeks in question.
struct TLectureLignes {
    const TContexteContraintesCours* Contexte;
    TValeursPlaces* Valeurs;
    uint64_t Semaines;
    uint8_t Passe; // the availability kind applied
    const std::vector<uint64_t>* Offres = nullptr;
    uint32_t TypeSouple = DiagAucun;
    int32_t PoidsVoeu = 0;
};

// Each place of the week of the rows with the weeks in question that meet its own: f(place, its number, weeks).
template <class F>
void PourChaquePlaceLue(const TLectureLignes& l, std::span<const TPlaceDisponible> lignes, F&& f)
{
    const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*l.Contexte);
    for (const TPlaceDisponible& d : lignes) {
        if (d.Place >= places)
            break;
        if (const uint64_t r = l.Semaines & d.Semaines; r != 0)
            f(d, d.Place, r);
    }
}

// The rows of the course itself: forbidden or weighed with the course's duration, never its mask. A refusal
// reads a place's first depth alone (every week a row holds there); a weight is added at every depth, once
// per row.
void LignesDuCours(const TLectureLignes& l, std::span<const TPlaceDisponible> lignes)
{
    const TContexteContraintesCours& c = *l.Contexte;
    const bool souplesIgnorees = c.TypesIgnores.Contient(DiagIndisponibiliteSoupleCours);
    PourChaquePlaceLue(l, lignes, [&](const TPlaceDisponible& d, uint32_t p, uint64_t r) {
        uint64_t sortie = 0;
        switch (l.Passe) {
        case GD_IndisponibiliteDure:
            if (d.Profondeur == 0 && c.PlaceAdmise(p))
                l.Valeurs->InterdireDebutsSemaines(r, p, sortie, 0, 0, true, false, DiagIndisponibiliteCours, {},
                                                   nullptr, c.Duree, p);
            break;
        case GD_IndisponibiliteSouple:
            if (!c.PlaceAdmise(p))
                break;
            if (souplesIgnorees)
                l.Valeurs->PenaliserDebutsSemaines(r, p, false, DiagAucun, {}, PoidsIndisponibiliteSouple, nullptr,
                                                   c.Duree, p);
            else if (d.Profondeur == 0)
                l.Valeurs->InterdireDebutsSemaines(r, p, sortie, 0, 0, true, false, DiagIndisponibiliteSoupleCours,
                                                   {}, nullptr, c.Duree, p);
            break;
        case GD_Voeu:
            l.Valeurs->PenaliserDebutsSemaines(r, p, false, c.TypeEffectif(DiagVoeuCours), {}, l.PoidsVoeu, nullptr,
                                               c.Duree, p);
            break;
        default:
            break;
        }
    });
}

// The rows of a resource: with the course's duration and mask.
void LignesDeRessource(const TLectureLignes& l, std::span<const TPlaceDisponible> lignes)
{
    const TContexteContraintesCours& c = *l.Contexte;
    const TMasqueCours* masque = c.MasqueCours.get();
    const bool restreint = c.Option(OptionsContexte::PlaceUnique);
    const bool souplesIgnorees = c.TypesIgnores.Contient(int32_t(l.TypeSouple));
    PourChaquePlaceLue(l, lignes, [&](const TPlaceDisponible& d, uint32_t p, uint64_t r) {
        // Where the teacher offered to substitute, his unavailabilities do not hold.
        const uint64_t offertes = l.Offres != nullptr && p < l.Offres->size() ? (*l.Offres)[p] : 0;
        uint64_t sortie = 0;
        switch (l.Passe) {
        case GD_Voeu:
            if (!restreint)
                l.Valeurs->PenaliserDebutsSemaines(r, p, true, c.TypeEffectif(DiagVoeuRessource), {}, l.PoidsVoeu,
                                                   masque, c.Duree, p);
            break;
        case GD_IndisponibiliteSouple:
            if (souplesIgnorees) {
                if (!restreint)
                    l.Valeurs->PenaliserDebutsSemaines(r, p, true, DiagAucun, {}, PoidsIndisponibiliteSouple, masque,
                                                       c.Duree, p);
            } else if (d.Profondeur == 0 && c.PlaceAdmise(p))
                l.Valeurs->InterdireDebutsSemaines(r & ~offertes, p, sortie, 0, 0, true, true, l.TypeSouple, {},
                                                   masque, c.Duree, p);
            break;
        case GD_IndisponibiliteDure:
            if (d.Profondeur == 0 && c.PlaceAdmise(p))
                l.Valeurs->InterdireDebutsSemaines(r & ~offertes, p, sortie, 0, 0, true, true,
                                                   DiagIndisponibiliteDureRessource, {}, masque, c.Duree, p);
            break;
        default:
            break;
        }
    });
}

uint8_t GenreArticleDeRessource(uint8_t genre)
{
    return genre == GClasseContraintesDisponibilites || genre == GPartieContraintesDisponibilites ? GA_Classe : genre == GSalle ? GA_Salle : GA_Professeur;
}

uint32_t TypeSoupleDeRessource(uint8_t genre)
{
    switch (genre) {
    case GProfContraintesDisponibilites:
        return DiagIndisponibiliteSoupleProf;
    case GClasseContraintesDisponibilites:
    case GPartieContraintesDisponibilites:
        return DiagIndisponibiliteSoupleClasse;
    case GSalle:
        return DiagIndisponibiliteSoupleSalle;
    default:
        return DiagAucun;
    }
}

} // namespace

void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    TCours cours{};
    if (c == nullptr || !LireCoursContraintesDisponibilites(CoursPorteur(*c), cours))
        return;
    const TypeInfosBase& infos = InfosBase();
    uint64_t w = MotSemaines(semaines);

    // The week choice: bit 1 lets the course take the weeks A, bit 2 the weeks B.
    uint64_t exclues = 0;
    if ((cours.ChoixSemaine & 1) == 0)
        exclues |= w & MotSemaines(infos.SemainesQ1);
    if ((cours.ChoixSemaine & 2) == 0)
        exclues |= w & MotSemaines(infos.SemainesQ2);
    if ((exclues & MasqueSemainesAnnee) != 0) {
        const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*c);
        for (uint32_t p = 0; p < places; ++p) {
            if (!c->PlaceAdmise(p))
                continue;
            uint64_t sortie = 0;
            valeurs.InterdireSemainesPlace(exclues, p, sortie, 0, 0, true, false, DiagChoixSemaineCours);
        }
        w &= ~exclues;
        if ((w & MasqueSemainesAnnee) == 0)
            return;
    }

    // The course's rows, hard before soft before wishes.
    const bool restreint = c->Option(OptionsContexte::PlaceUnique);
    const bool souplesIgnorees = c->TypesIgnores.Contient(DiagIndisponibiliteSoupleCours);
    TLectureLignes lecture{c, &valeurs, w & MasqueSemainesAnnee, GD_IndisponibiliteDure};
    lecture.PoidsVoeu = infos.CriteresPlacement[7];
    const TDisponibilitesPretes& pretes = DisponibilitesPretes();
    for (const uint8_t passe : {GD_IndisponibiliteDure, GD_IndisponibiliteSouple, GD_Voeu}) {
        if (restreint && (passe == GD_Voeu || (passe == GD_IndisponibiliteSouple && souplesIgnorees)))
            continue;
        lecture.Passe = passe;
        LignesDuCours(lecture, pretes.Places({GA_Cours, CoursPorteur(*c)}, passe));
    }

    // The placed courses of the same identifier draw the course to their place.
    const int32_t poids = infos.CriteresPlacement[1] / 2;
    TCours* t = TableCoursCourante();
    if (poids == 0 || cours.IdentifiantCours == 0 || t == nullptr)
        return;
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, c->Cours))
        return;
    const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*c);
    ParcourirCoursDeMemeIdentifiant(
        [&] {
            const TCours* autre = TableCoursCourante();
            const bool place = autre->Etat == EtatCours::Impose || autre->Etat == EtatCours::ToujoursPose ||
                               autre->Etat == EtatCours::Pose;
            if (place && autre->Place < places)
                valeurs.PenaliserDebutsSemaines(w, autre->Place, false, DiagAucun, {}, poids, nullptr, c->Duree,
                                                autre->Place);
            return 0;
        },
        false);
}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || c->TypesIgnores.Contient(DiagIndisponibiliteDureRessource))
        return;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*c);
    const uint64_t w = MotSemaines(semaines);

    // Groups have no rows of their own: the availability table has no genre for them, and reading one
    // under another genre would hand them a teacher's or a class's rows.
    if (c->Genre != GGroupeContraintesDisponibilites) {
        const TDisponibilitesPretes& pretes = DisponibilitesPretes();
        const uint8_t genreArticle = GenreArticleDeRessource(c->Genre);
        const uint32_t porteur = RessourcePorteuseDeDisponibilites(c->Genre, c->Ressource);
        TLectureLignes lecture{c, &valeurs, w & MasqueSemainesAnnee, GD_Voeu};
        lecture.TypeSouple = TypeSoupleDeRessource(c->Genre);
        lecture.PoidsVoeu = infos.CriteresPlacement[6];
        if (Remplacements) {
            FOffres.assign(places, 0);
            for (const uint8_t priorite : {GD_RemplacementPriorite1, GD_RemplacementPriorite2})
                for (const TPlaceDisponible& d : pretes.Places({genreArticle, porteur}, priorite))
                    if (d.Place < places)
                        FOffres[d.Place] |= d.Semaines;
            lecture.Offres = &FOffres;
        }
        // At one place only, the wishes and the soft rows of an ignored kind only weigh, which that mode
        // leaves out (see LigneDeRessource): their walks would change nothing.
        const bool restreint =
            c->Option(OptionsContexte::PlaceUnique) && TJeuDeContraintesCours::RaccourcisPlaceUnique;
        const bool souplesIgnorees = c->TypesIgnores.Contient(int32_t(lecture.TypeSouple));
        for (const uint8_t passe : {GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure}) {
            if (restreint && (passe == GD_Voeu || (passe == GD_IndisponibiliteSouple && souplesIgnorees)))
                continue;
            lecture.Passe = passe;
            LignesDeRessource(lecture, pretes.Places({genreArticle, porteur}, passe));
        }
    }

    // The establishment's closed half-days.
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t jours = std::min<uint32_t>(c->NombreDeJours(), uint32_t(infos.MatinsFermes.size()));
    const uint32_t finMatin = std::min(infos.MiJournee.DebutMiJournee, parJour);
    const uint32_t debutApresMidi = infos.MiJournee.DebutApresMidi;
    const TMasqueCours* masque = c->MasqueCours.get();
    for (uint32_t jour = 0; jour < jours && parJour > 0; ++jour) {
        if (!c->JourAdmis(jour))
            continue;
        const uint32_t premiere = jour * parJour, derniere = premiere + parJour - 1;
        const bool matin = infos.MatinsFermes[jour], apresMidi = infos.ApresMidisFermes[jour];
        uint64_t sortie = 0;
        if (matin && apresMidi) {
            for (uint32_t p = premiere; p <= derniere; ++p)
                valeurs.InterdireSemainesPlace(w, p, sortie, 0, 0, true, false, DiagIndisponibiliteEtablissement);
            continue;
        }
        if (matin && finMatin != 0)
            valeurs.InterdireDebutsSemaines(w, premiere, sortie, 0, 0, true, false, DiagIndisponibiliteEtablissement,
                                            {}, masque, c->Duree, premiere + finMatin - 1);
        if (apresMidi && debutApresMidi < parJour)
            valeurs.InterdireDebutsSemaines(w, premiere + debutApresMidi, sortie, 0, 0, true, false,
                                            DiagIndisponibiliteEtablissement, {}, masque, c->Duree, derniere);
    }
}

// ---- Public holidays ----

namespace {

// A holiday's day as a week of the year and a day of the grid; false before the year's first date.
bool SemaineEtJour(double date, double premiereDate, int32_t& semaine, int32_t& jour)
{
    const auto jours = int64_t(date - premiereDate);
    if (date < premiereDate)
        return false;
    semaine = int32_t(jours / 7) + 1;
    jour = int32_t(jours % 7);
    return true;
}

} // namespace

void TContrainteJoursFeries::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr)
        return;
    const TypeInfosBase& infos = InfosBase();
    const uint64_t w = MotSemaines(semaines);
    const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*c);
    const uint32_t parJour = c->PlacesParJour();
    const int32_t jours = int32_t(c->NombreDeJours());
    if (places == 0 || parJour == 0 || jours <= 0)
        return;
    auto interdire = [&](uint64_t semainesInterdites, uint32_t premiere, uint32_t derniere) {
        semainesInterdites &= w;
        if ((semainesInterdites & MasqueSemainesAnnee) == 0)
            return;
        uint64_t sortie = 0;
        for (uint32_t p = premiere; p <= derniere && p < places; ++p)
            valeurs.InterdireSemainesPlace(semainesInterdites, p, sortie, 0, 0, true, false, DiagJourFerie);
    };
    interdire(MotSemaines(infos.SemainesFeriees), 0, places - 1);

    if (HandleJoursFeries() == nullptr)
        return;
    const double premiereDate = infos.DateDebutAnnee;
    const auto& convertir = CrochetsDuPlacement().SemainesPlacesDeDates;
    auto corps = [&](TJourFerie& ferie) {
        int32_t semaine1 = 0, jour1 = 0, semaine2 = 0, jour2 = 0;
        uint32_t premiere = 0, derniere = 0;
        if (convertir) {
            // The absences' calendar places the dates on the grid, to the place; the last place is moved
            // to the end of its day.
            if (!convertir(ferie.DateDebut, ferie.DateFin, semaine1, premiere, semaine2, derniere) ||
                premiere >= places || derniere >= places)
                return false;
            derniere = (derniere / parJour + 1) * parJour - 1;
        } else {
            if (!SemaineEtJour(ferie.DateDebut, premiereDate, semaine1, jour1) ||
                !SemaineEtJour(ferie.DateFin, premiereDate, semaine2, jour2))
                return false;
            // Read by days: a first day off the grid moves to the next week's first day, a last one back
            // to the grid's last day.
            if (jour1 >= jours) {
                ++semaine1;
                jour1 = 0;
            }
            jour2 = std::min(jour2, jours - 1);
            premiere = uint32_t(jour1) * parJour;
            derniere = uint32_t(jour2 + 1) * parJour - 1;
        }
        if (semaine1 > semaine2 || (semaine1 == semaine2 && premiere > derniere))
            return false;
        if (semaine1 == semaine2) {
            // Only in the weeks asked: a holiday of a week outside them forbids nothing.
            interdire(MotSemaine(semaine1), premiere, derniere);
            return false;
        }
        interdire(MotSemaine(semaine1), premiere, places - 1);
        interdire(MotSemaine(semaine2), 0, derniere);
        for (int32_t s = semaine1 + 1; s < semaine2; ++s)
            interdire(MotSemaine(s), 0, places - 1);
        return false;
    };
    // One reference captured: the walk's routine allocates nothing.
    PourChaqueJourFerie(IndexJourFerieDate, [&corps](TJourFerie& ferie) { return corps(ferie); });
}

// ---- Non-simultaneity ----

namespace {

// The closed weeks of a course's calendar (none without calendar).
uint64_t SemainesCloturees(uint32_t cours)
{
    const uint32_t rang = RangCalendrierCours(cours);
    return rang == 0 ? 0 : MotSemaines(SemainesClotureesDesCalendriers(int32_t(rang)));
}

// The weeks a related course of that weeks kind holds (week A, week B, or every week).
S SemainesDeAlternance(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : S::Toutes();
}

// The kind of occupation a related course in that state stands for.
uint32_t TypeOccupation(uint8_t etat)
{
    return etat == EtatCours::Impose        ? DiagOccupeVerrouilleDure
           : etat == EtatCours::ToujoursPose ? DiagOccupeVerrouilleSouple
                                             : DiagOccupe;
}

// Whether the course in question may push the related course (`lie`, number `numero`) away. The father and
// the chain of courses pushed away are read by copy: the course table stays as it stands.
bool Deplacable(const TContexteContraintesCours& c, const TCours& lie, uint32_t numero, uint64_t semaines)
{
    if (lie.Etat != EtatCours::Pose)
        return false;
    if (c.NonUrgence >= lie.NonUrgence && c.Duree < lie.Duree)
        return false;
    TCours* t = c.TableCours();
    const uint32_t pere = lie.Parente == ParenteCours::Fils && lie.CoursPere != 0 ? lie.CoursPere : numero;
    const uint64_t cloturees = SemainesCloturees(numero);
    if ((cloturees & semaines & MasqueSemainesAnnee) != 0 ||
        (!lie.Fractionnable && (cloturees & MotSemaines(lie.DomaineCours) & MasqueSemainesAnnee) != 0))
        return false;
    TCours lu{};
    if (t == nullptr || !XiLireCopie(t, pere, lu))
        return false;
    // A complex course moves only when it is read as a whole.
    if (lu.Parente == ParenteCours::Pere && (AnalyserCoursComplexe(pere) & 1) == 0)
        return false;
    // It must not have pushed the course in question away before, and the chain must end.
    uint32_t suivant = lu.CoursDeposePar;
    for (int32_t pas = 0; suivant != 0; ++pas) {
        if (suivant == c.Cours || suivant == pere || pas > 1000 || !XiLireCopie(t, suivant, lu))
            return false;
        suivant = lu.CoursDeposePar;
    }
    return true;
}

} // namespace

void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    if (c == nullptr || lie == nullptr || lie->Duree == 0)
        return;
    const uint64_t w = MotSemaines(semaines & SemainesDeAlternance(lie->Periode));
    if ((w & MasqueSemainesAnnee) == 0)
        return;
    const uint32_t type = TypeOccupation(lie->Etat);
    const uint32_t debut = c->PlaceCours();
    const uint32_t fin = debut + lie->Duree - 1;
    // Restricted to one place, the starts overlapping the related course are still forbidden: the one
    // place asked may be one of them without being the related course's start.
    if (fin >= PlacesDeLaSemaineContraintesDisponibilites(*c))
        return;
    // Every start it forbids lies in its own days: another day than the one place asked has none of them.
    if (!c->PlaceDansJourAdmis(debut) && !c->PlaceDansJourAdmis(fin))
        return;
    const TMasqueCours* masque = c->MasqueCours.get();
    uint64_t sortie = 0;
    // A course that the course in question may push away only weighs.
    if (c->Option(OptionsContexte::Bousculement) && Deplacable(*c, *lie, c->NumeroLie(), w)) {
        valeurs.PenaliserDebutsSemaines(w, debut, true, type, {}, std::min(lie->NonUrgence, 0), masque, c->Duree,
                                        fin);
        return;
    }
    // In a swap, the swapped course may take the very place of the related one.
    const auto& permutation = CrochetsDuPlacement().CoursDansPermutation;
    S s1, s2;
    if (c->Option(OptionsContexte::Permutation) && permutation &&
        permutation(lie->Parente == ParenteCours::Fils ? lie->CoursPere : c->NumeroLie(), s1, s2)) {
        const uint32_t parJour = std::max(c->PlacesParJour(), 1u);
        const uint32_t jour = debut - debut % parJour;
        const uint32_t premier = debut >= jour + c->Duree - 1 ? debut - (c->Duree - 1) : jour;
        for (uint32_t p = std::max(premier, jour); p <= fin; ++p)
            if (p != debut) {
                valeurs.InterdireSemainesPlace(w, p, sortie, 0, 0, true, true, type);
                valeurs.InterdireSemainesPlace(w, p, sortie, 0, 0, true, true, DiagOccupeFixe);
            }
        return;
    }
    valeurs.InterdireDebutsDeuxTypes(w, debut, type, DiagOccupeFixe, masque, c->Duree, fin);
}

bool TContrainteNonSimultaneiteRessource::AppliquerCoursLieTenu(TValeursPlaces& valeurs, const S& semaines,
                                                                const TVisiteCousin& lie)
{
    const TContexteContraintesCours* c = ContexteCours();
    // Pushing away and swaps read more of the related course than the occupancy keeps.
    if (c == nullptr || c->Option(OptionsContexte::Bousculement) || c->Option(OptionsContexte::Permutation))
        return false;
    if (lie.Duree == 0)
        return true;
    const uint64_t w = MotSemaines(semaines & SemainesDeAlternance(lie.Periode));
    if ((w & MasqueSemainesAnnee) == 0)
        return true;
    // Its start as the record gives it (a son's with its father's place, bounded as PlaceCours bounds it).
    const uint32_t debut = lie.Debut, fin = debut + lie.Duree - 1;
    if (fin >= PlacesDeLaSemaineContraintesDisponibilites(*c))
        return true;
    if (!c->PlaceDansJourAdmis(debut) && !c->PlaceDansJourAdmis(fin))
        return true;
    valeurs.InterdireDebutsDeuxTypes(w, debut, TypeOccupation(lie.Etat), DiagOccupeFixe, c->MasqueCours.get(),
                                     c->Duree, fin);
    return true;
}

// ---- Rooms of several occurrences ----

namespace {

// The strength of an occupation kind: locked hard over locked soft over placed.
uint8_t Force(uint32_t type)
{
    return type == DiagOccupeVerrouilleDure ? 3 : type == DiagOccupeVerrouilleSouple ? 2 : type == DiagOccupe ? 1 : 0;
}
uint32_t TypeDeForce(uint8_t force)
{
    return force >= 3 ? DiagOccupeVerrouilleDure : force == 2 ? DiagOccupeVerrouilleSouple : DiagOccupe;
}

} // namespace

void TContrainteNonSimultaneiteGroupeDeSalles::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    if (NombreSousDomaines() != 1)
        DefinirNombreSousDomaines(1);
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    TValeursIntermediaires* vi = PremieresValeursIntermediaires();
    FPlein = false;
    if (c == nullptr || vi == nullptr)
        return;
    const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*c);
    FTypes.assign(size_t(places) * 52, 0);
    const uint32_t occurrences = NombreDOccurencesSalle(c->Ressource);
    FDiffere = (c->ParenteEvaluee != ParenteCours::Simple && c->MasqueCours) ||
               c->Option(OptionsContexte::RessourceSeule);
    int32_t capacite = int32_t(occurrences);
    if (!FDiffere) {
        if (occurrences < c->NombreDOccurences) {
            FPlein = true;
            vi->FixerPartout(0, semaines);
            uint64_t sortie = 0;
            for (uint32_t p = 0; p < places; ++p)
                valeurs.InterdireSemainesPlace(MotSemaines(semaines), p, sortie, 0, 0, true, true, DiagOccupe);
            return;
        }
        capacite = int32_t(occurrences - c->NombreDOccurences + 1);
    }
    vi->FixerPartout(capacite, semaines);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    TValeursIntermediaires* vi = PremieresValeursIntermediaires();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    if (FPlein || c == nullptr || vi == nullptr || lie == nullptr || lie->Duree == 0)
        return;
    const TypeInfosBase& infos = InfosBase();
    const S alternance = lie->Periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
                         : lie->Periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                                                  : S::Toutes();
    const uint64_t w = MotSemaines(semaines & alternance);
    const uint8_t force = Force(lie->Etat == EtatCours::Impose        ? DiagOccupeVerrouilleDure
                                : lie->Etat == EtatCours::ToujoursPose ? DiagOccupeVerrouilleSouple
                                                                        : DiagOccupe);
    const uint32_t debut = c->PlaceCours();
    const uint32_t places = PlacesDeLaSemaineContraintesDisponibilites(*c);
    const TMasqueCours* masque = c->MasqueCours.get();
    // When the values forbid in one walk, a word of weeks forbids what its weeks do one by one: the weeks a
    // place loses are gathered by strength and forbidden once (those outside the year left out, as one by one).
    const bool enUnParcours = valeurs.DeuxTypesEnUnParcours();
    for (uint32_t p = debut; p < debut + lie->Duree && p < places; ++p) {
        std::array<uint64_t, 4> parForce{};
        PourChaqueSemaine(w, [&](int32_t semaine) {
            uint8_t& vu = FTypes[size_t(p) * 52 + size_t(semaine - 1)];
            vu = std::max(vu, force);
            vi->Ajouter(semaine, p, -1);
            if (FDiffere || vi->Valeur(semaine, p) >= 1)
                return;
            if (enUnParcours) {
                parForce[std::min<uint8_t>(vu, 3)] |= MotSemaine(semaine);
                return;
            }
            valeurs.InterdireDebutsDeuxTypes(MotSemaine(semaine), p, TypeDeForce(vu), DiagOccupeFixe, masque, c->Duree,
                                             p);
        });
        for (uint8_t f = 0; f < parForce.size(); ++f)
            if (const uint64_t semaines = parForce[f] & MasqueSemainesAnnee)
                valeurs.InterdireDebutsDeuxTypes(semaines, p, TypeDeForce(f), DiagOccupeFixe, masque, c->Duree, p);
    }
}

void TContrainteNonSimultaneiteGroupeDeSalles::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    TValeursIntermediaires* vi = PremieresValeursIntermediaires();
    if (FDiffere && !FPlein && c != nullptr && vi != nullptr && c->Duree > 0) {
        // Each start is refused in a week where, at one of its offsets, the room lacks what the course
        // needs there.
        const uint32_t parJour = c->PlacesParJour();
        const uint32_t jours = c->NombreDeJours();
        const TMasqueCours* masque = c->MasqueCours.get();
        const int32_t besoin = int32_t(c->NombreDOccurences);
        for (uint32_t jour = 0; jour < jours && c->Duree <= parJour; ++jour) {
            if (!c->JourAdmis(jour))
                continue;
            for (uint32_t s = jour * parJour; s + c->Duree <= (jour + 1) * parJour; ++s) {
                uint64_t refusees = 0;
                uint8_t force = 0;
                for (uint32_t j = 0; j < c->Duree; ++j) {
                    const uint64_t occupees =
                        MotSemaines(semaines) & (masque != nullptr ? MotSemaines(masque->SemainesDePosition(j)) : ~0ull);
                    PourChaqueSemaine(occupees, [&](int32_t semaine) {
                        const int32_t besoinIci =
                            masque != nullptr
                                ? int32_t(masque->NombreDeRelations(semaine, j)) + (c->AutreRessourceDifferente ? 1 : 0)
                                : besoin;
                        if (besoinIci <= vi->Valeur(semaine, s + j))
                            return;
                        refusees |= MotSemaine(semaine);
                        const uint8_t vu = FTypes[size_t(s + j) * 52 + size_t(semaine - 1)];
                        force = std::max<uint8_t>(force, vu == 0 ? 3 : vu);
                    });
                }
                if (refusees == 0)
                    continue;
                uint64_t sortie = 0;
                valeurs.InterdireSemainesPlace(refusees, s, sortie, 0, 0, true, true, TypeDeForce(force));
                valeurs.InterdireSemainesPlace(refusees, s, sortie, 0, 0, true, true, DiagOccupeFixe);
            }
        }
    }
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- Fortnight balance of a subject ----

void TContrainteRepartitionQuinzaineMemeMatiere::AllouerValeursIntermediaires(TValeursPlaces& valeurs,
                                                                              const S& semaines)
{
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    std::fill(std::begin(FCompteurs), std::end(FCompteurs), 0);
    FMatiere = 0;
    TCours cours{};
    if (const TContexteContraintesCours* c = ContexteCours(); c != nullptr && LireCoursContraintesDisponibilites(c->Cours, cours))
        FMatiere = cours.Matiere;
}

void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces&, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    const TRelationCoursRessource* relation = c != nullptr ? c->RelationLiee() : nullptr;
    if (lie == nullptr || relation == nullptr || FMatiere == 0 || lie->Periode == PeriodeCours::SemaineAB ||
        lie->Etat == EtatCours::EnEchec || lie->Etat == EtatCours::NonPlace)
        return;
    // The subject the course teaches to the resource: the relation's own, else the course's.
    const uint32_t matiere = relation->Matiere != 0 ? relation->Matiere : lie->Matiere;
    if (matiere != FMatiere)
        return;
    PourChaqueSemaine(MotSemaines(semaines & lie->DomaineCours),
                      [&](int32_t semaine) { FCompteurs[semaine - 1] += int32_t(lie->Duree); });
}

void TContrainteRepartitionQuinzaineMemeMatiere::RendreValeursIntermediaires(TValeursPlaces& valeurs,
                                                                             const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c != nullptr && FMatiere != 0) {
        const TypeInfosBase& infos = InfosBase();
        const uint64_t a = MotSemaines(semaines & infos.SemainesQ1), b = MotSemaines(semaines & infos.SemainesQ2);
        int32_t f = 0, s = 0;
        PourChaqueSemaine(a, [&](int32_t w) { f = std::max(f, FCompteurs[w - 1]); });
        PourChaqueSemaine(b, [&](int32_t w) { s = std::max(s, FCompteurs[w - 1]); });
        // A course of the heavier weeks' own kind stays; any other keeps out of them.
        const uint8_t lourd = f < s ? PeriodeCours::SemaineB : PeriodeCours::SemaineA;
        if (f != s && lourd != c->PeriodeCours) {
            const uint64_t lourdes = f < s ? b : a;
            uint64_t sortie = 0;
            if (c->Option(OptionsContexte::PlaceUnique))
                valeurs.InterdireChevauchementSemaines(lourdes, c->Place, false, DiagRepartitionQuinzaine, nullptr,
                                                       c->Duree);
            else
                for (uint32_t p = 0; p < PlacesDeLaSemaineContraintesDisponibilites(*c); ++p)
                    valeurs.InterdireSemainesPlace(lourdes, p, sortie, 0, 0, true, false, DiagRepartitionQuinzaine);
        }
    }
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}
