/*
 * Answers questions about the substitutes of a course and removes substitutions and cancellations
 * by weeks or by dates. Most answers start from SubstitutsDuCours, which returns a sorted list
 * filtered by the exclusions, and ask EmploiDuTempsParSemaine how a substitute differs from its
 * course. Removal by dates first lists what it concerns with AmenagementsEntreDates, then changes
 * it in SupprimerAmenagementsListes under a suspension of the timetable. Tables are shared through
 * their current record, so the code copies what it needs and puts positions back with guards.
 * InscrireOutilSubstitut plugs these services into the merge and the public holidays.
 */
#include "absences/OutilSubstitut.h"
#include "model/courses/LectureCours.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Traces.h"
#include "framework/files/Disque.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <optional>

namespace outil_substitut {
namespace {

using S = TypeDomaineHebdomadaire;

// A range test, which needs the substitute statuses to stay consecutive from Remplacement to
// Permanence.
bool EstStatutSubstitutOutil(uint8_t statut)
{
    return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence;
}

// The course read by value, with its place in the week (a son's counted from its father).
struct CoursLu {
    TCours C;
    uint32_t Place;
};

// The copy stays valid when the table moves to another record; empty when the course cannot be
// read.
std::optional<CoursLu> LireCoursOutil(uint32_t cours)
{
    TCours copie{};
    if (!LireCours(cours, copie))
        return std::nullopt;
    return CoursLu{copie, PlaceCours(cours)};
}

// ToutesPlaces matches whatever the course's place. Otherwise the end is excluded: from place 10
// over 4 places, 13 is covered and 14 is not. The sum is made on 64 bits so that it cannot wrap.
bool CouvrePlace(const CoursLu& c, uint32_t place)
{
    return place == TOutilSubstitut::ToutesPlaces ||
           (c.Place <= place && uint64_t(place) < uint64_t(c.Place) + c.C.Duree);
}

// The walk of EstPermanence and EstMaintenu: over the substitutes covering the place, reduced courses left
// out, in ascending order.
template <class Test>
bool ToutesOuUne(uint32_t cours, const S& semaines, bool toutes, uint32_t place, const Test& test)
{
    // Stays false when no substitute covers the place, even with `toutes`: "all" here means at
    // least one, and none that fails.
    bool resultat = false;
    for (uint32_t s : TOutilSubstitut::SubstitutsDuCours(cours, semaines, TOutilSubstitut::SansReduits)) {
        const auto c = LireCoursOutil(s);
        // An unreadable substitute or one outside the place counts neither for nor against.
        if (!c || !CouvrePlace(*c, place))
            continue;
        if (test(s, *c))
            resultat = true;
        else if (toutes)
            return false;
    }
    return resultat;
}

bool EstSubstitutMaintenu(uint32_t substitut, const S& semaines)
{
    const uint16_t d = EmploiDuTempsParSemaine().ComparerSubstitutAuCours(substitut, semaines);
    // Bits 0x20 and 0x100 must both be set and 0x10 clear: 0x120 passes, 0x130 and 0x100 do not.
    return (d & 0x20) && (d & 0x100) && !(d & 0x10);
}

// Every course of status 2, 3 or 4, ascending.
std::vector<uint32_t> CoursSubstituts()
{
    std::vector<uint32_t> liste;
    TCours* c = TableCoursCourante();
    if (!c)
        return liste;
    // Gathering the numbers first lets callers change or delete substitutes while they go through
    // the list.
    XiPositionGuard garde(c);
    for (bool ok = XiPremier(c, 0); ok; ok = XiSuivant(c, 0))
        if (EstStatutSubstitutOutil(c->StatutCours))
            liste.push_back(XiNumeroCourant(c));
    return liste;
}

// The record number is kept beside the copy, as it is needed to read the cancellation again before
// changing it.
struct AnnulationLue {
    uint32_t Numero;
    TAnnulationCours A;
};

std::vector<AnnulationLue> Annulations()
{
    std::vector<AnnulationLue> liste;
    ParcourirAnnulations(0, [&] {
        const TAnnulationCours* a = AnnulationCoursCourante();
        liste.push_back({XiNumeroCourant(AnnulationCoursCourante()), *a});
        return false;
    });
    return liste;
}

// Shows the identifiers given by IdentCours and not the record numbers held in the list.
std::string TexteCoursNonRemis(const std::vector<uint32_t>& cours)
{
    std::string texte;
    for (uint32_t c : cours)
        texte += (texte.empty() ? "" : ", ") + std::to_string(IdentCours(c));
    return texte;
}

// Uses the same listing as the removal below, so the number announced and what is removed follow
// the same rules.
uint32_t NombreArrangementsSousDatesOutil(double debut, double fin)
{
    TAssociationCardinalDomaine substituts, annulations;
    TOutilSubstitut::AmenagementsEntreDates(&substituts, &annulations, debut, fin);
    return uint32_t(substituts.NombreCouples() + annulations.NombreCouples());
}

void SupprimerArrangementsSousDatesOutil(double debut, double fin)
{
    // This hook returns nothing, so the courses that could not be put back are written to the
    // trace file.
    std::vector<uint32_t> nonRemis;
    if (!TOutilSubstitut::SupprimerAmenagementsEntreDates(debut, fin, &nonRemis))
        TracerDansLeFichierDuProgramme("Suppression des aménagements : cours non rétablis " +
                                       TexteCoursNonRemis(nonRemis));
}

} // namespace
} // namespace outil_substitut

using namespace outil_substitut;

// Course 0 has no substitutes. `exclusions` is a set of bits, and 0 keeps permanences and reduced
// courses alike.
std::vector<uint32_t> TOutilSubstitut::SubstitutsDuCours(uint32_t cours, const S& semaines, uint8_t exclusions)
{
    std::vector<uint32_t> liste;
    if (cours == 0)
        return liste;
    {
        TCours* c = TableCoursCourante();
        if (!c)
            return liste;
        // The guard covers the search alone; the filters below run once the position has been put
        // back.
        XiPositionGuard garde(c);
        liste = ListeSubstitutsDuCours(cours, semaines);
    }
    // Sorting comes first because unique drops neighbouring repeats only.
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    std::erase_if(liste, [&](uint32_t s) {
        if ((exclusions & SansPermanences) && StatutCoursDe(s) == StatutCours::Permanence)
            return true;
        return (exclusions & SansReduits) && EstCoursReduit(s, semaines);
    });
    return liste;
}

bool TOutilSubstitut::SansSubstitut(uint32_t cours, const S& semaines, uint8_t exclusions)
{
    return SubstitutsDuCours(cours, semaines, exclusions).empty();
}

// Adds whole durations without looking at the places: two substitutes of 2 places at the same time
// give 4.
uint32_t TOutilSubstitut::DureeDesSubstituts(uint32_t cours, const S& semaines, uint8_t exclusions)
{
    uint32_t duree = 0;
    for (uint32_t s : SubstitutsDuCours(cours, semaines, exclusions))
        duree += DureeCours(s);
    return duree;
}

bool TOutilSubstitut::EstCoursReduit(uint32_t cours, const S& semaines)
{
    // A status other than Remplacement answers at once, without the comparison with the normal
    // course.
    if (StatutCoursDe(cours) != StatutCours::Remplacement)
        return false;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    return e.GenreDeSubstitution(e.ComparerSubstitutAuCours(cours, semaines)) == 1;
}

bool TOutilSubstitut::EstPermanence(uint32_t cours, const S& semaines, bool toutes, uint32_t place)
{
    return ToutesOuUne(cours, semaines, toutes, place,
                       [](uint32_t, const CoursLu& c) { return c.C.StatutCours == StatutCours::Permanence; });
}

// False when the courses' table is not there; otherwise the current course is passed by number.
bool TOutilSubstitut::EstPermanenceCoursCourant(const S& semaines, bool toutes, uint32_t place)
{
    TCours* c = TableCoursCourante();
    return c && EstPermanence(XiNumeroCourant(c), semaines, toutes, place);
}

bool TOutilSubstitut::EstMaintenu(uint32_t cours, const S& semaines, bool toutes, uint32_t place)
{
    return ToutesOuUne(cours, semaines, toutes, place,
                       [&](uint32_t s, const CoursLu&) { return EstSubstitutMaintenu(s, semaines); });
}

bool TOutilSubstitut::ASubstitutSansRessource(uint32_t cours, const S& semaines)
{
    // No exclusion, so permanences and reduced courses are examined too; the first substitute
    // without a resource relation settles it.
    for (uint32_t s : SubstitutsDuCours(cours, semaines, 0))
        if (RelationsDuCours(s).empty())
            return true;
    return false;
}

bool TOutilSubstitut::RemplacantsDuCours(std::vector<uint32_t>& professeurs, uint32_t cours, const S& semaines)
{
    professeurs.clear();
    if (cours == 0)
        return false;
    // Each teacher is compared with the last one kept, so repeats merge when they follow one
    // another in the source list.
    for (const auto& r : EmploiDuTempsParSemaine().RemplacantsDuCoursSurSemaines(cours, semaines, 1))
        if (professeurs.empty() || professeurs.back() != r.Professeur)
            professeurs.push_back(r.Professeur);
    return !professeurs.empty();
}

bool TOutilSubstitut::ARemplacants(uint32_t cours, const S& semaines)
{
    std::vector<uint32_t> professeurs;
    return RemplacantsDuCours(professeurs, cours, semaines);
}

bool TOutilSubstitut::ARemplacantsCoursCourant(const S& semaines)
{
    TCours* c = TableCoursCourante();
    return c && ARemplacants(XiNumeroCourant(c), semaines);
}

std::string TOutilSubstitut::NomsDesRemplacants(const std::vector<uint32_t>& professeurs)
{
    std::string texte;
    for (uint32_t p : professeurs)
        texte += (texte.empty() ? "" : ", ") + NomCompletProfesseur(p, 3);
    return texte;
}

// Names come first, then the labels are put in front one at a time. As permanence is handled last,
// a text with everything reads: permanence, maintained, names. One matching substitute is enough
// for a label.
std::string TOutilSubstitut::TexteRemplacement(uint32_t cours, const S& semaines)
{
    std::vector<uint32_t> professeurs;
    RemplacantsDuCours(professeurs, cours, semaines);
    std::string texte = NomsDesRemplacants(professeurs);
    auto devant = [&texte](const std::string& cle) {
        texte = TraduireCle(cle) + (texte.empty() ? "" : ", ") + texte;
    };
    if (EstMaintenu(cours, semaines, false))
        devant("WinOutilSubstitutMaintenu");
    if (EstPermanence(cours, semaines, false))
        devant("WinOutilSubstitutPermanence");
    return texte;
}

bool TOutilSubstitut::CoursAvecRessourceALaPlace(uint32_t cours, uint8_t genre, uint32_t ressource, uint32_t place,
                                                 int32_t semaine)
{
    const auto c = LireCoursOutil(cours);
    // The week is checked against 0..55 before the set is asked. ToutesPlaces is refused
    // explicitly, because CouvrePlace would accept it for any course.
    if (!c || semaine < 0 || semaine > 55 || !c->C.DomaineCours.Contient(semaine) || place == ToutesPlaces ||
        !CouvrePlace(*c, place))
        return false;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    // A relation has its own weeks, so the course being present that week does not suffice: the
    // resource's relation must contain it too.
    for (uint32_t n : RelationsDuCours(cours))
        if (XiLireArticle(r, n) && r->GenreRessource == genre && r->Ressource == ressource &&
            r->DomaineRelation.Contient(semaine))
            return true;
    return false;
}

// The sons are listed before they are examined; a course without sons gives false.
bool TOutilSubstitut::FilsAnnulesOuRemplaces(uint32_t cours, const S& semaines)
{
    std::vector<uint32_t> fils;
    ParcourirCoursFilsDeCours(cours, [&] {
        fils.push_back(CoursCourant());
        return int32_t(0);
    });
    const TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    return std::any_of(fils.begin(), fils.end(),
                       [&](uint32_t f) { return e.CoursAnnuleOuRemplaceDansSemaines(f, semaines); });
}

void TOutilSubstitut::RemplacementsDuProfesseur(uint32_t professeur, uint8_t mode, double debut, double fin,
                                                bool restreindre, TAssociationCardinalDomaine& association)
{
    const S semaines = TMethodesDomaine::DomaineEntreDeuxDates(debut, fin, InfosBase().DateDebutAnnee);
    for (uint32_t s : EmploiDuTempsParSemaine().SubstitutionsDuProfesseur(professeur, semaines, mode)) {
        const auto c = LireCoursOutil(s);
        if (!c)
            continue;
        // Starts from the weeks of the substitute itself that fall in the period.
        S w = semaines & c->C.DomaineCours;
        if (restreindre && !w.EstVide()) {
            // With `restreindre`, r is the substitute's domain and a the weeks in which absences
            // cancel its normal course. If r meets the substitute's own weeks, the weeks kept are
            // those in a: weeks {10, 11} with a = {11} leave {11}. If r lies wholly elsewhere, the
            // weeks stay as they are when r meets a, and are all dropped when it does not: {10}
            // with r = {12} stays for a = {12} and goes for a = {11}.
            const S r = DomaineDuSubstitut(s);
            const S a = DomaineAnnulationCoursParAbsences(CoursNormalDuSubstitut(s));
            if (!(r & c->C.DomaineCours).EstVide())
                w = w & a;
            else if ((r & a).EstVide())
                w = S::Vide();
        }
        for (int32_t j = 1; j <= 55; ++j) {
            if (!w.Contient(j))
                continue;
            // Whole weeks are too coarse for the bounds: for a period beginning on a Wednesday,
            // the Monday of that week must still be left out, so the date of each occurrence is
            // tested.
            const double date = DateDePlace(c->Place, j);
            if (date >= debut && date <= fin)
                association.AjouterSemaine(s, uint32_t(j));
        }
    }
}

// With mode 1, any cancellation or substitute meeting the weeks is enough. In other modes,
// cancellations with a positive cause are ignored.
bool TOutilSubstitut::ExisteAmenagements(const S& semaines, uint8_t mode)
{
    for (const AnnulationLue& a : Annulations())
        if (!(a.A.DomaineAnnulation & semaines).EstVide() && (mode == 1 || a.A.CauseAnnulation <= 0))
            return true;
    for (uint32_t s : CoursSubstituts()) {
        const auto c = LireCoursOutil(s);
        if (!c || (c->C.DomaineCours & semaines).EstVide())
            continue;
        // Outside mode 1, a reduced substitute is passed over when absences cancel its normal
        // course in all the weeks concerned. Over weeks 5 and 6, a course cancelled in both is
        // passed over, while one cancelled in 5 alone gives true.
        if (mode == 1 || !EstCoursReduit(s, semaines) ||
            !AnnuleParAbsenceToutesSemaines(CoursNormalDuSubstitut(s), c->C.DomaineCours & semaines))
            return true;
    }
    return false;
}

// True for an empty set; the caller above has already ruled that case out.
bool TOutilSubstitut::AnnuleParAbsenceToutesSemaines(uint32_t cours, const S& semaines)
{
    for (int32_t w = 1; w <= 55; ++w)
        if (semaines.Contient(w) && !CoursAnnuleParAbsenceDansSemaine(cours, w))
            return false;
    return true;
}

// Takes cancellations whatever their cause, unlike the removal by dates, which is limited to
// manual ones.
void TOutilSubstitut::SupprimerAmenagements(const S& semaines)
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    {
        // The inner block ends this suspension before the general notification is sent below.
        TEmploiDuTempsParSemaine::TSuspension tenue(e);
        TAnnulationCours* h = AnnulationCoursCourante();
        if (h) {
            XiPositionGuard garde(h);
            for (const AnnulationLue& a : Annulations()) {
                // Reading the record also makes it current, which the deletion and the change of
                // domain both rely on.
                if ((a.A.DomaineAnnulation & semaines).EstVide() || !XiLireArticle(h, a.Numero))
                    continue;
                // Weeks outside the request survive: {5, 6, 7} without {6} leaves {5, 7}. The
                // cancellation is deleted when nothing is left.
                const S reste = a.A.DomaineAnnulation - semaines;
                if (reste.EstVide())
                    SupprimerAnnulationCourante();
                else
                    ModifierDomaineAnnulationCourante(reste);
            }
        }
        for (uint32_t s : CoursSubstituts())
            if (!(DomaineCours(s) & semaines).EstVide())
                e.RetirerSemainesSubstitut(s, semaines, 0);
    }
    e.NotifierToutActualiser();
}

// Keeps the weeks in which the course's own place falls between the dates, both included. An
// unreadable course gives an empty set.
TypeDomaineHebdomadaire TOutilSubstitut::SemainesDuCoursEntreDates(uint32_t cours, double debut, double fin)
{
    S semaines = S::Vide();
    const auto c = LireCoursOutil(cours);
    if (!c)
        return semaines;
    for (int32_t w = 1; w <= 55; ++w) {
        if (!c->C.DomaineCours.Contient(w))
            continue;
        const double date = DateDePlace(c->Place, w);
        if (date >= debut && date <= fin)
            semaines.Inclure(w);
    }
    return semaines;
}

TypeDomaineHebdomadaire TOutilSubstitut::SemainesDAnnulationEntreDates(uint32_t annulation, double debut, double fin)
{
    TAnnulationCours* h = AnnulationCoursCourante();
    if (!h)
        return S::Vide();
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, annulation))
        return S::Vide();
    const TAnnulationCours a = *h;
    // The dates are judged on the cancelled course, then crossed with the weeks of the
    // cancellation: cancelled in {5, 6} and dated inside for {6, 7}, it gives {6}.
    return a.DomaineAnnulation & SemainesDuCoursEntreDates(a.Cours, debut, fin);
}

// Either list may be null when it is not wanted. Cancellations are keyed by their own number and
// not by their course.
void TOutilSubstitut::AmenagementsEntreDates(TAssociationCardinalDomaine* substituts,
                                             TAssociationCardinalDomaine* annulations, double debut, double fin)
{
    if (substituts)
        for (uint32_t s : CoursSubstituts())
            substituts->AjouterDomaine(s, SemainesDuCoursEntreDates(s, debut, fin));
    if (annulations)
        for (const AnnulationLue& a : Annulations())
            if (a.A.CauseAnnulation == CauseAnnulation::Manuelle)
                annulations->AjouterDomaine(a.Numero, SemainesDAnnulationEntreDates(a.Numero, debut, fin));
}

bool TOutilSubstitut::SupprimerAmenagementsListes(const TAssociationCardinalDomaine& substituts,
                                                  const TAssociationCardinalDomaine& annulations,
                                                  std::vector<uint32_t>* nonRemis)
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    bool tousRemis = true;
    {
        // Held over both loops, so the substitutes and the cancellations are changed under one
        // suspension.
        TEmploiDuTempsParSemaine::TSuspension tenue(e);
        for (int32_t i = 0; i < substituts.NombreCouples(); ++i) {
            const uint32_t s = substituts.CleALaPosition(i);
            e.RetirerSemainesSubstitut(s, substituts.Valeur(s), 0);
        }
        TAnnulationCours* h = AnnulationCoursCourante();
        for (int32_t i = 0; h && i < annulations.NombreCouples(); ++i) {
            const uint32_t n = annulations.CleALaPosition(i);
            TAnnulationCours a{};
            {
                // The guard has a block of its own: the position is put back before RetablirCours
                // runs, and the copy supplies the course and the cause.
                XiPositionGuard garde(h);
                // A cancellation that can no longer be read is skipped and does not count as a
                // failure.
                if (!XiLireArticle(h, n))
                    continue;
                a = *h;
            }
            bool remis = false;
            // Caught course by course, so that one failure is traced and the remaining courses are
            // still handled; the course then counts as not put back.
            try {
                remis = e.RetablirCours(a.Cours, annulations.Valeur(n), true, a.CauseAnnulation);
            } catch (const std::exception& erreur) {
                TracerDansLeFichierDuProgramme("Suppression des aménagements : cours n°" +
                                               std::to_string(IdentCours(a.Cours)) + " non rétabli : "
                                                   + TexteException(erreur));
            }
            if (!remis) {
                tousRemis = false;
                if (nonRemis)
                    nonRemis->push_back(a.Cours);
            }
        }
    }
    return tousRemis;
}

bool TOutilSubstitut::SupprimerAmenagementsEntreDates(double debut, double fin, std::vector<uint32_t>* nonRemis)
{
    TAssociationCardinalDomaine substituts, annulations;
    AmenagementsEntreDates(&substituts, &annulations, debut, fin);
    return SupprimerAmenagementsListes(substituts, annulations, nonRemis);
}

// Applies again the absences of the course's teachers. Courses whose state lies outside
// Impose..Pose are left alone.
void TOutilSubstitut::AppliquerAbsencesDesProfesseursDuCours(uint32_t cours)
{
    const auto c = LireCoursOutil(cours);
    if (!c || c->C.Etat < EtatCours::Impose || c->C.Etat > EtatCours::Pose)
        return;
    std::vector<uint32_t> professeurs;
    {
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        if (!r)
            return;
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Professeur &&
                !(r->DomaineRelation & S::DeA(1, 52)).EstVide())
                professeurs.push_back(r->Ressource);
    }
    // A teacher may have several relations with the course; without this his absences would be
    // applied once per relation.
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
    TAbsence* a = AbsenceCourante();
    if (!a)
        return;
    // The walk moves the current absence, which this puts back at the end.
    XiPositionGuard garde(a);
    for (uint32_t p : professeurs)
        ParcourirAbsencesDeRessource(GenreRessource::Professeur, p, [] {
            // Takes no course number: it works from the absence the walk has just made current.
            AppliquerAbsenceCouranteAuxCours();
            return uint8_t(0);
        });
}

// Until this has run, the hooks of the merge and of the public holidays do not point to this code.
void InscrireOutilSubstitut()
{
    VOK_UNITE_INSCRITE();
    // Mode 1 over all the weeks: a single cancellation or substitute, whatever its cause, is
    // reported to the merge.
    CrochetsDeLaFusion().AmenagementsPresents = [] { return TOutilSubstitut::ExisteAmenagements(S::Toutes(), 1); };
    CrochetsDesJoursFeries().NombreArrangementsSousDates = NombreArrangementsSousDatesOutil;
    CrochetsDesJoursFeries().SupprimerArrangementsSousDates = SupprimerArrangementsSousDatesOutil;
}
