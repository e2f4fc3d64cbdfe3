// The catalogue of the constraint kinds: the kinds and violation kind each class of the course sets records,
// the test that says whether it applies to the resource under evaluation, and the one table of the kinds
// that the sets are built from. What each kind does to the values is in its family's unit.

#include "placement/model/TypesContraintes.h"
#include "framework/base/Crochets.h"

#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/ContraintesDemiJournees.h"
#include "placement/model/ContraintesDemiPension.h"
#include "placement/model/ContraintesDirectes.h"
#include "placement/model/ContraintesDisponibilites.h"
#include "placement/model/ContraintesMatieres.h"
#include "placement/model/ContraintesSites.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

using S = TypeDomaineHebdomadaire;
using namespace TypesCatalogue;
// These codes are compared with the context's Genre. Because 0 is the teacher, a Genre of 0 reads
// as a teacher and cannot serve as a mark for "no resource".
constexpr uint8_t GProfCatalogueContraintes = 0, GClasseCatalogueContraintes = 2, GPartieCatalogueContraintes = 3, GSalleCatalogueContraintes = 4;

// The cast is unchecked: a constraint handed to this must belong to a set whose context really is
// a TContexteContraintesCours.
const TContexteContraintesCours* Ctx(const TContrainte& c)
{
    return static_cast<const TContexteContraintesCours*>(c.ContexteDuJeu());
}
bool ClasseOuPartie(uint8_t genre) { return genre == GClasseCatalogueContraintes || genre == GPartieCatalogueContraintes; }

// The record of the resource under evaluation, read where it lies: the table's current record is left alone.
template <class T, class F>
bool SurArticleType(const cadre::Table& table, uint32_t numero, F&& test)
{
    // No table, number 0 and a record that cannot be reached all give false, just like a failed
    // test. A caller that negates the result therefore has to allow for the missing record as
    // well.
    T* h = cadre::Article<T>(table);
    if (h == nullptr || numero == 0)
        return false;
    const XiArticleEnPlace<T> a(h, numero);
    return a && test(a.Copie());
}
template <class F>
bool SurProfesseur(uint32_t professeur, F&& test)
{
    return SurArticleType<TProfesseur>(TableProfesseur, professeur, std::forward<F>(test));
}
template <class F>
bool SurClasse(uint32_t classe, F&& test)
{
    return SurArticleType<TClasse>(TableClasse, classe, std::forward<F>(test));
}
// The class of the resource: itself, or the class of a part.
uint32_t ClasseDeRessource(const TContexteContraintesCours& c)
{
    // Any other genre gives 0, which SurArticleType refuses, so a room or a teacher passed through
    // here ends as "does not apply" without a read.
    return c.Genre == GClasseCatalogueContraintes ? c.Ressource : c.Genre == GPartieCatalogueContraintes ? ClasseDePartie(c.Ressource) : 0;
}

// The evaluated course's record, read only: the evaluation's copy during one, or the current record when it
// is the course, without a copy; otherwise read into `lu` with the course table's position put back. Null when
// there is none.
const TCours* CoursEvalue(const TContexteContraintesCours& c, TCours& lu)
{
    // The result may point into the evaluation's copy, into the course table's current record or
    // into `lu`. Callers must keep `lu` alive as long as they use the pointer, and must not move
    // the course table meanwhile.
    TCours* t = TableCoursCourante();
    if (t == nullptr || c.Cours == 0)
        return nullptr;
    if (const TCours* pris = c.CoursPris(c.Cours))
        return pris;
    if (XiNumeroCourant(t) == c.Cours)
        return t;
    // The guard has to stand before the read, which moves the table. The record is then copied
    // into `lu` before the guard puts the position back, since `t` no longer holds the evaluated
    // course after that.
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, c.Cours))
        return nullptr;
    lu = *t;
    return &lu;
}

} // namespace

// ---- Direct constraints ----

TContrainteInitialisationInfosDJ::TContrainteInitialisationInfosDJ(TContrainte* parent)
    : TContrainteCours(Kcumul, parent, DiagAucun)
{
}

TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP(bool remplacements, TContrainte* parent)
    : TContrainteCours(Kcumul, parent, DiagAucun), Remplacements(remplacements)
{
}
bool TContrainteInitialisationInfosDP::Applicable(const S& semaines) const
{
    // The replacement flag plays no part in this test; it is only stored by the constructor.
    return TContrainteCours::Applicable(semaines) && InfosBase().MiJournee.AvecDemiPension;
}

TContraintePeriodesClotureesCours::TContraintePeriodesClotureesCours(TContrainte* parent)
    : TContrainteCours({DiagChoixSemaineCours, DiagPeriodeCloturee}, parent, DiagAucun)
{
}

TContrainteIndisponibilitesEtVoeuxCours::TContrainteIndisponibilitesEtVoeuxCours(TContrainte* parent)
    : TContrainteCours({DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours, DiagChoixSemaineCours},
                       parent, DiagAucun)
{
}

TContrainteJoursFeries::TContrainteJoursFeries(TContrainte* parent) : TContrainteCours({DiagJourFerie}, parent, DiagAucun)
{
}

TContrainteIndisponibilitesEtVoeuxRessource::TContrainteIndisponibilitesEtVoeuxRessource(bool remplacements,
                                                                                         TContrainte* parent)
    : TContrainteCours({DiagVoeuRessource, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                        DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource,
                        DiagIndisponibiliteEtablissement},
                       parent, DiagAucun),
      Remplacements(remplacements)
{
}

TContrainteRecreation::TContrainteRecreation(TContrainte* parent) : TContrainteCours({DiagRecreation}, parent, DiagAucun)
{
}
bool TContrainteRecreation::Applicable(const S& semaines) const
{
    if (!TContrainteCours::Applicable(semaines))
        return false;
    const TypeInfosBase& infos = InfosBase();
    const TContexteContraintesCours* c = Ctx(*this);
    // One configured break, morning or afternoon, is enough. These cheap tests come before
    // CoursEvalue, which may have to read the course table.
    if (!(infos.RecreationMatin || infos.RecreationApresMidi) || !ClasseOuPartie(c->Genre))
        return false;
    TCours lu;
    const TCours* cours = CoursEvalue(*c, lu);
    // A course that cannot be found counts as one without AvecInterClasse, so the constraint is
    // left out.
    return cours && cours->AvecInterClasse;
}

TContrainteRegroupementCoursDePartie::TContrainteRegroupementCoursDePartie(TContrainte* parent)
    : TContrainteCours({DiagAucun}, parent, DiagAucun)
{
}
bool TContrainteRegroupementCoursDePartie::Applicable(const S& semaines) const
{
    const TContexteContraintesCours* c = Ctx(*this);
    // Regrouping compares the places of a part with one another in a weighted evaluation, so it is
    // dropped when a single place is evaluated.
    return TContrainteCours::Applicable(semaines) && !c->Option(OptionsContexte::PlaceUnique) &&
           c->Genre == GPartieCatalogueContraintes && c->Option(OptionsContexte::Ponderation);
}

TContrainteRepartitionSemaine::TContrainteRepartitionSemaine(TContrainte* parent)
    : TContrainteCours({DiagAucun}, parent, DiagAucun)
{
}
bool TContrainteRepartitionSemaine::Applicable(const S& semaines) const
{
    // Unlike the regrouping of a part's courses, this one stays on for a single place and for
    // every genre; the weighting option alone decides.
    return TContrainteCours::Applicable(semaines) && Ctx(*this)->Option(OptionsContexte::Ponderation);
}

TContrainteAbsenceRessource::TContrainteAbsenceRessource(TContrainte* parent)
    : TContrainteCours({DiagAbsenceRessource}, parent, DiagAucun)
{
}

TContraintePrioriteRemplacementProf::TContraintePrioriteRemplacementProf(TContrainte* parent)
    : TContrainteCours({DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2}, parent, DiagAucun)
{
}
bool TContraintePrioriteRemplacementProf::Applicable(const S& semaines) const
{
    return TContrainteCours::Applicable(semaines) && Ctx(*this)->Genre == GProfCatalogueContraintes;
}

// ---- Abstract bases ----

void TContrainteCumulDemiJournee::ContributionCours(int32_t, const TDecompositionPlage& decomposition,
                                                    TDecompositionPlage& resultat)
{
    // The base passes the course's split on unchanged and ignores the first argument.
    resultat = decomposition;
}
void TContrainteCumulDemiJournee::ContributionCoursLie(int32_t, uint32_t, const TDecompositionPlage& comptes,
                                                       TValeursPlaces&, TDecompositionPlage& resultat)
{
    // The same holds for a related course: its counts go through as they are, and the place values
    // are not touched.
    resultat = comptes;
}

// ---- Indirect constraints ----

TContrainteNonSimultaneiteRessource::TContrainteNonSimultaneiteRessource(TContrainte* parent)
    : TContrainteIndirecteCours(Koccupe, parent, DiagAucun)
{
}
bool TContrainteNonSimultaneiteRessource::Applicable(const S& semaines) const
{
    if (!TContrainteIndirecteCours::Applicable(semaines))
        return false;
    const TContexteContraintesCours* c = Ctx(*this);
    // The resource's own occurrences decide, not those the course needs: a room of several occurrences
    // takes several courses at once.
    if (ClasseOuPartie(c->Genre))
        return true;
    // A count of 0 is treated like 1: the teacher can hold one course at a time. With 2 or more,
    // simultaneous courses are allowed and the constraint is left out, as it is when the teacher's
    // record cannot be read.
    if (c->Genre == GProfCatalogueContraintes)
        return SurProfesseur(c->Ressource, [](const TProfesseur& p) { return p.NombreDOccurences <= 1; });
    // This is the other half of the room group test below: a room with 0 or 1 occurrence is
    // handled here, one with 2 or more there, so the two constraints do not both apply to the same
    // room.
    return c->Genre == GSalleCatalogueContraintes && NombreDOccurencesSalle(c->Ressource) <= 1;
}

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles(TContrainte* parent)
    : TContrainteIndirecteCours(Koccupe, parent, DiagAucun)
{
}
bool TContrainteNonSimultaneiteGroupeDeSalles::Applicable(const S& semaines) const
{
    const TContexteContraintesCours* c = Ctx(*this);
    // The limit must stay the exact complement of the one in TContrainteNonSimultaneiteRessource.
    // If one moved alone, a room could fall under both constraints or under neither.
    return TContrainteIndirecteCours::Applicable(semaines) && c->Genre == GSalleCatalogueContraintes &&
           NombreDOccurencesSalle(c->Ressource) > 1;
}

TContrainteRepartitionQuinzaineMemeMatiere::TContrainteRepartitionQuinzaineMemeMatiere(TContrainte* parent)
    : TContrainteIndirecteCours({DiagRepartitionQuinzaine}, parent, DiagAucun)
{
}
bool TContrainteRepartitionQuinzaineMemeMatiere::Applicable(const S& semaines) const
{
    const TContexteContraintesCours* c = Ctx(*this);
    // Only the lowest bit of OptionsQuinzaine is read, so a value of 2 leaves the constraint off
    // and 3 turns it on. A course swap and a course whose period is SemaineAB are both left out.
    return TContrainteIndirecteCours::Applicable(semaines) && (InfosBase().OptionsQuinzaine & 1) != 0 &&
           !c->Option(OptionsContexte::Permutation) && c->PeriodeCours != PeriodeCours::SemaineAB &&
           ClasseOuPartie(c->Genre);
}

TContrainteDeDemiPension::TContrainteDeDemiPension(TContrainte* parent)
    : TContrainteIndirecteCours(Kcumul, parent, DiagDemiPensionPasDeService)
{
}
bool TContrainteDeDemiPension::Applicable(const S& semaines) const
{
    if (!TContrainteIndirecteCours::Applicable(semaines))
        return false;
    // From here on, the method looks for reasons to drop the constraint. Rooms go first, then
    // teachers whose count is not exactly 1; a count of 0 or an unreadable record drops it too,
    // unlike in the non-simultaneity test, which accepts 0.
    const TypeInfosBase& infos = InfosBase();
    const TContexteContraintesCours* c = Ctx(*this);
    // A teacher of several occurrences stands for several people: none of them is bound to one lunch.
    if (!infos.MiJournee.AvecDemiPension || c->Genre == GSalleCatalogueContraintes ||
        (c->Genre == GProfCatalogueContraintes && !SurProfesseur(c->Ressource, [](const TProfesseur& p) { return p.NombreDOccurences == 1; })))
        return false;
    // A course that meets the lunch services wherever it goes does not count: S is the latest start of a
    // service, E the earliest end.
    const uint32_t parJour = c->PlacesParJour();
    // `debut` and `fin` start at the neutral values for the max and min below, so an end later
    // than the day is also held to `parJour`. With active services 8 to 10 and 10 to 12, `debut`
    // becomes 10 and `fin` becomes 10.
    uint32_t debut = 0, fin = parJour;
    bool service = false;
    for (const ServiceDP& s : infos.MiJournee.ServicesDP)
        if (s.Actif) {
            service = true;
            debut = std::max(debut, s.Debut);
            fin = std::min(fin, s.Fin);
        }
    // Without this exit the starting values 0 and `parJour` would reach the final test, which
    // would then drop the constraint for any course of at least one place.
    if (!service)
        return true;
    TCours lu;
    const TCours* cours = CoursEvalue(*c, lu);
    // A course that is not found falls through to the plain test at the end, which needs nothing
    // but its duration.
    if (cours && cours->Parente != ParenteCours::Simple) {
        // Without a mask, or with volatile child courses, the occupied offsets cannot be relied on
        // to show that lunch is met everywhere, so the constraint is kept.
        if (cours->CoursFilsVolatiles || !c->MasqueCours)
            return true;
        // Complex course: the longest run of occupied offsets of each week.
        const TMasqueCours& masque = *c->MasqueCours;
        // Each evaluated week is judged alone, because the mask can differ from week to week. The
        // first week that meets the services wherever the course goes is enough to drop the
        // constraint.
        for (int32_t w = 1; w <= 52; ++w) {
            if (!semaines.Contient(w))
                continue;
            uint32_t premier = UINT32_MAX, dernier = 0, course = 0, plusLongue = 0;
            for (uint32_t i = 0; i < masque.NombrePositions; ++i) {
                if (masque.SemainesDePosition(i).Contient(w)) {
                    // `premier` and `dernier` bound all the occupied offsets of the week, while
                    // `course` counts the current run and falls back to 0 at a gap. Offsets 1, 2,
                    // 5, 6 and 7 give premier 1, dernier 7 and plusLongue 3.
                    premier = std::min(premier, i);
                    dernier = i;
                    plusLongue = std::max(plusLongue, ++course);
                } else {
                    course = 0;
                }
            }
            // A week with no occupied offset must be skipped: `premier` would still be UINT32_MAX
            // and pass the first comparison below, and the constraint could be dropped for a week
            // in which the course does not take place.
            if (premier == UINT32_MAX)
                continue;
            // The run ends at or after premier + plusLongue and begins at or before dernier + 1 -
            // plusLongue. If it passes `debut` from the first place of the day and begins before
            // `fin` from the last one, it meets the services from any place. With 20 places,
            // duration 12, offsets 1 to 11 occupied and both bounds at 10: 10 < 12 and 20 < 21, so
            // the constraint is dropped. The signed 64-bit sum avoids a wrap when the duration
            // exceeds the day.
            if (debut < premier + plusLongue &&
                int64_t(parJour) - int64_t(c->Duree) + dernier + 1 < int64_t(plusLongue) + fin)
                return false;
        }
        return true;
    }
    // For a course in one block, the first comparison covers the earliest start and the second the
    // latest. With 20 places and both bounds at 10, a duration of 11 gives 10 < 11 and 20 < 21 and
    // drops the constraint; a duration of 10 fails both and keeps it. Writing the second as a sum
    // avoids an unsigned subtraction.
    return !(debut < c->Duree && parJour < c->Duree + fin);
}

TContraintePlagesHorairesGaranties::TContraintePlagesHorairesGaranties(TContrainte* parent)
    : TContrainteRepartitionDemiJournees({DiagPlageHoraireGarantie}, parent, DiagPlageHoraireGarantie)
{
}
bool TContraintePlagesHorairesGaranties::Applicable(const S& semaines) const
{
    const TContexteContraintesCours* c = Ctx(*this);
    // Either guaranteed free days or guaranteed free half-days are enough. The teacher's record is
    // read last, once the genre is known to be right.
    return TContrainteRepartitionDemiJournees::Applicable(semaines) && c->Genre == GProfCatalogueContraintes &&
           SurProfesseur(c->Ressource,
                         [](const TProfesseur& p) { return p.JoursLibresGarantis + p.DemiJoursLibresGarantis != 0; });
}

TContrainteJoursEcourtesGarantis::TContrainteJoursEcourtesGarantis(TContrainte* parent)
    : TContrainteIndirecteCours({DiagJoursEcourtesGarantis}, parent, DiagJoursEcourtesGarantis)
{
}
bool TContrainteJoursEcourtesGarantis::Applicable(const S& semaines) const
{
    if (!TContrainteIndirecteCours::Applicable(semaines))
        return false;
    const TContexteContraintesCours* c = Ctx(*this);
    if (c->Genre == GProfCatalogueContraintes)
        return SurProfesseur(c->Ressource, [](const TProfesseur& p) {
            // A shortened half-day needs both its number and its hour: 2 mornings with an hour of
            // 0 do not count. Mornings and afternoons are tested separately, so one complete pair
            // is enough.
            return (p.NombreMatinsEcourtes != 0 && p.HeureMatinsEcourtes != 0) ||
                   (p.NombreApresMidisEcourtes != 0 && p.HeureApresMidisEcourtes != 0);
        });
    // A part has no settings of its own here and follows its class. If no class is found, the
    // number 0 makes the test fail.
    if (ClasseOuPartie(c->Genre))
        return SurClasse(ClasseDeRessource(*c), [](const TClasse& k) {
            return (k.NombreJoursEcourtesMatin != 0 && k.PasJoursEcourtesMatin != 0) ||
                   (k.NombreJoursEcourtesApresMidi != 0 && k.PasJoursEcourtesApresMidi != 0);
        });
    return false;
}

TContrainteMaxDemiJourneesTravaillees::TContrainteMaxDemiJourneesTravaillees(TContrainte* parent)
    : TContrainteRepartitionDemiJournees({DiagDemiJourneeTravaillee}, parent, DiagDemiJourneeTravaillee)
{
}
bool TContrainteMaxDemiJourneesTravaillees::Applicable(const S& semaines) const
{
    const TContexteContraintesCours* c = Ctx(*this);
    return TContrainteRepartitionDemiJournees::Applicable(semaines) && c->Genre == GProfCatalogueContraintes &&
           SurProfesseur(c->Ressource, [](const TProfesseur& p) {
               // A teacher with both maxima at 8 and no TravailEnDemiJournee is left out; lowering
               // either one to 7 brings the constraint in.
               return p.TravailEnDemiJournee || p.MaxMatinsTravailles != 8 || p.MaxApresMidisTravailles != 8;
           });
}

TContrainteSite::TContrainteSite(TContrainte* parent)
    : TContrainteIndirecteCours(Ksites, parent, DiagSitesIncompatiblesHeureTransition)
{
}
bool TContrainteSite::Applicable(const S& semaines) const
{
    // This test also fills FSites. Clearing it before the first return keeps the sites of an
    // earlier course from surviving a call that ends in false, and the content matches only the
    // latest call's course and weeks.
    FSites.clear();
    const TContexteContraintesCours* c = Ctx(*this);
    if (!TContrainteIndirecteCours::Applicable(semaines) || InfosBase().ParametresSites.ModeSites == 0 ||
        !(c->Genre == GProfCatalogueContraintes || ClasseOuPartie(c->Genre)))
        return false;
    TCours* t = TableCoursCourante();
    if (t == nullptr || c->Cours == 0)
        return false;
    // Site 0 means no site and is dropped, and a site already held is not added again, so callers
    // can pass whatever they find.
    auto ajouter = [this](uint32_t site) {
        if (site != 0 && std::find(FSites.begin(), FSites.end(), site) == FSites.end())
            FSites.push_back(site);
    };
    // The context's SiteCours belongs to the evaluated course alone, so for a child course 0 is
    // passed and ignored. The rooms add their own site and that of their room group, within the
    // evaluated weeks.
    auto sitesDe = [&](uint32_t cours) {
        ajouter(c->SiteCours != 0 && cours == c->Cours ? c->SiteCours : 0);
        ParcourirRessourcesDeGenreDuCours(
            cours, GSalleCatalogueContraintes,
            [&](const TVisiteRessource& v) {
                ajouter(SiteDeSalle(v.Ressource));
                ajouter(SiteDeSalle(GroupeDeSallesDeSalle(v.Ressource)));
                return 0;
            },
            semaines, false, false, nullptr);
    };
    // The guard must come before the walks: going through the child courses changes the current
    // course, which the callback reads through CoursCourant.
    XiPositionGuard garde(t);
    sitesDe(c->Cours);
    // The rooms may be carried by the children of a parent course, so their sites are gathered
    // along with the parent's own.
    if (ParenteCoursDe(c->Cours) == ParenteCours::Pere)
        ParcourirCoursFilsDeCours(c->Cours, [&] {
            sitesDe(CoursCourant());
            return 0;
        });
    // With no known site there is nothing to compare, so the constraint does not apply.
    return !FSites.empty();
}

// One test on the variant sets both the kinds and SemainesAppariees, which keeps them in step: 0
// is the weekly form, any other value the paired weeks. Both forms report the same violation kind.
TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(int32_t variante, TContrainte* parent)
    : TContrainteCumulDemiJournee(variante == 0 ? KmatRQ : KmatRAB, parent, DiagMaximumHoraireRessourceJourneeAB),
      SemainesAppariees(variante != 0)
{
}
bool TContrainteMaxHeureRessource::Applicable(const S& semaines) const
{
    if (!TContrainteCumulDemiJournee::Applicable(semaines))
        return false;
    const TContexteContraintesCours* c = Ctx(*this);
    if (c->Genre == GProfCatalogueContraintes)
        return SurProfesseur(c->Ressource, [](const TProfesseur& p) {
            // The count must be exactly 1, as for half board: the maxima are those of one person.
            // A single non-zero maximum is then enough.
            return p.NombreDOccurences == 1 &&
                   (p.MaxHeuresMatin != 0 || p.MaxHeuresApresMidi != 0 || p.MaxHeuresParJour != 0);
        });
    // A part answers to its class's maxima.
    if (c->Genre == GClasseCatalogueContraintes || c->Genre == GPartieCatalogueContraintes)
        return SurClasse(ClasseDeRessource(*c), [](const TClasse& k) {
            return k.MaxHeuresMatin != 0 || k.MaxHeuresApresMidi != 0 || k.MaxHeuresParJour != 0;
        });
    return false;
}

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(TContrainte* parent)
    : TContrainteCumulDemiJournee(Kpoids, parent, DiagPoidsPedagogiquesJournee)
{
}
bool TContraintePoidsPedagogiques::Applicable(const S& semaines) const
{
    // Maximum, then the limits of the morning, the day and the afternoon.
    const auto& poids = InfosBase().PoidsPedagogiques;
    // Entry 0, the maximum, is not tested: set alone, it does not bring the constraint in. At
    // least one of the three limits after it must be non-zero.
    return TContrainteCumulDemiJournee::Applicable(semaines) && (poids[1] != 0 || poids[2] != 0 || poids[3] != 0) &&
           ClasseOuPartie(Ctx(*this)->Genre);
}

TContrainteRemplacementDansTrou::TContrainteRemplacementDansTrou(TContrainte* parent)
    : TContrainteIndirecteCours({DiagRemplacementHorsTrou}, parent, DiagAucun)
{
}
bool TContrainteRemplacementDansTrou::Applicable(const S& semaines) const
{
    return TContrainteIndirecteCours::Applicable(semaines) && Ctx(*this)->Genre == GProfCatalogueContraintes;
}

TContrainteRemplacementOuDejaPresent::TContrainteRemplacementOuDejaPresent(TContrainte* parent)
    : TContrainteRepartitionDemiJournees(
          {DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence}, parent, DiagAucun)
{
}
bool TContrainteRemplacementOuDejaPresent::Applicable(const S& semaines) const
{
    return TContrainteRepartitionDemiJournees::Applicable(semaines) && Ctx(*this)->Genre == GProfCatalogueContraintes;
}

// ---- The catalogue ----

namespace {

// The constructor is chosen by which member the class exposes: Remplacements first, then
// SemainesAppariees, else the parent alone. The detection needs the member to be accessible under
// that exact name, so renaming it or making it private moves the class to another branch.
template <class T>
std::unique_ptr<TContrainte> FabriquerTypeContrainte(const TArgumentsContrainte& a)
{
    if constexpr (requires(T& t) { t.Remplacements; })
        return std::make_unique<T>(a.Remplacements, a.Parent);
    else if constexpr (requires(T& t) { t.SemainesAppariees; })
        return std::make_unique<T>(a.Variante, a.Parent);
    else
        return std::make_unique<T>(a.Parent);
}

// The class name becomes the text that FabriqueContrainte searches for, so renaming a class also
// changes the name it is created by.
#define VOK_TYPE_CONTRAINTE(Classe, jeux, listes, variantes)                                                       \
    TTypeContrainte { #Classe, &FabriquerTypeContrainte<Classe>, jeux, listes, variantes }

// Lists: 0 initialisation, 1 the course, 2 each resource, 3 the related courses of each resource, 4 the
// room groups.
constexpr uint8_t Liste0 = 1 << 0, Liste1 = 1 << 1, Liste2 = 1 << 2, Liste3 = 1 << 3, Liste4 = 1 << 4;

// In the order each list applies them.
constexpr TTypeContrainte CatalogueTypesContraintes[] = {
    VOK_TYPE_CONTRAINTE(TContrainteInitialisationInfosDJ, JeuxCatalogue::Tous, Liste0, 1),
    VOK_TYPE_CONTRAINTE(TContrainteInitialisationInfosDP, JeuxCatalogue::Tous, Liste0, 1),
    VOK_TYPE_CONTRAINTE(TContraintePeriodesClotureesCours, JeuxCatalogue::Tous, Liste1, 1),
    VOK_TYPE_CONTRAINTE(TContrainteIndisponibilitesEtVoeuxCours, JeuxCatalogue::Tous, Liste1, 1),
    VOK_TYPE_CONTRAINTE(TContrainteJoursFeries, JeuxCatalogue::Remplacements, Liste1, 1),
    VOK_TYPE_CONTRAINTE(TContrainteIndisponibilitesEtVoeuxRessource, JeuxCatalogue::Tous, Liste2, 1),
    VOK_TYPE_CONTRAINTE(TContrainteRecreation, JeuxCatalogue::Tous, Liste2, 1),
    VOK_TYPE_CONTRAINTE(TContrainteRegroupementCoursDePartie, JeuxCatalogue::Normal, Liste2, 1),
    VOK_TYPE_CONTRAINTE(TContrainteRepartitionSemaine, JeuxCatalogue::Normal, Liste2, 1),
    VOK_TYPE_CONTRAINTE(TContrainteAbsenceRessource, JeuxCatalogue::Remplacements, Liste2, 1),
    VOK_TYPE_CONTRAINTE(TContraintePrioriteRemplacementProf, JeuxCatalogue::Remplacements, Liste2, 1),
    VOK_TYPE_CONTRAINTE(TContrainteNonSimultaneiteRessource, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteNonSimultaneiteGroupeDeSalles, JeuxCatalogue::Tous, Liste3 | Liste4, 1),
    VOK_TYPE_CONTRAINTE(TContrainteRepartitionQuinzaineMemeMatiere, JeuxCatalogue::Normal, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteDeDemiPension, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContraintePlagesHorairesGaranties, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteJoursEcourtesGarantis, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteMaxDemiJourneesTravaillees, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteSite, JeuxCatalogue::Tous, Liste3, 1),
    // Per week, then over paired weeks.
    VOK_TYPE_CONTRAINTE(TContrainteMaxHeureRessource, JeuxCatalogue::Tous, Liste3, 2),
    VOK_TYPE_CONTRAINTE(TContraintesMatieres, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContraintePoidsPedagogiques, JeuxCatalogue::Tous, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteRemplacementDansTrou, JeuxCatalogue::Remplacements, Liste3, 1),
    VOK_TYPE_CONTRAINTE(TContrainteRemplacementOuDejaPresent, JeuxCatalogue::Remplacements, Liste3, 1),
    // The sub-constraints of a subject pair.
    VOK_TYPE_CONTRAINTE(TContrainteCoupleMatieres, JeuxCatalogue::Aucun, 0, 0),
    VOK_TYPE_CONTRAINTE(TContrainteIncompatibiliteMatiere, JeuxCatalogue::Aucun, 0, 0),
    VOK_TYPE_CONTRAINTE(TContrainteSuccessionMatieres, JeuxCatalogue::Aucun, 0, 0),
    VOK_TYPE_CONTRAINTE(TContrainteDeuxJoursMatiere, JeuxCatalogue::Aucun, 0, 0),
    VOK_TYPE_CONTRAINTE(TContrainteMaxHeuresMatiere, JeuxCatalogue::Aucun, 0, 0),
};
// This must be one more than the highest list bit in use. A Liste5 added to the table without
// raising it would be passed over when the sets are built.
constexpr int32_t NombreListesTypesContraintes = 5;

#undef VOK_TYPE_CONTRAINTE

} // namespace

// The span views a table with static storage, so it can be kept for the life of the program.
std::span<const TTypeContrainte> CatalogueContraintes() { return CatalogueTypesContraintes; }

// The name must match exactly, case included. The sub-constraints of a subject pair can be found
// here too, although no set is built with them directly.
TFabriqueContrainte FabriqueContrainte(const std::string& nomClasse)
{
    for (const TTypeContrainte& type : CatalogueTypesContraintes)
        if (nomClasse == type.Nom)
            return type.Fabrique;
    return nullptr;
}

// The names come in table order and include the kinds that belong to no set.
std::vector<std::string> NomsContraintesInscrites()
{
    std::vector<std::string> noms;
    for (const TTypeContrainte& type : CatalogueTypesContraintes)
        noms.emplace_back(type.Nom);
    return noms;
}

std::unique_ptr<TContrainte> CreerContrainte(const std::string& nomClasse, const TArgumentsContrainte& arguments)
{
    // An unknown name gives a null pointer rather than an error, so the caller has to test the
    // result.
    const TFabriqueContrainte fabrique = FabriqueContrainte(nomClasse);
    return fabrique != nullptr ? fabrique(arguments) : nullptr;
}

void InscrireTypesContraintes() { VOK_UNITE_INSCRITE(); }

void ConstruireJeuDeContraintesCours(std::unique_ptr<TJeuDeContraintesCours>& jeu, const TDimensionsGrille& dimensions,
                                     bool remplacements, TEvaluationPartagee& partage)
{
    // The old set is destroyed before the new one is built, so the two do not use `partage` at the
    // same time. If building throws, `jeu` stays null.
    jeu.reset();
    auto nouveau = std::make_unique<TJeuDeContraintesCours>(dimensions, remplacements,
                                                            remplacements ? ExclusRemplacements : ExclusNormal, partage);
    const uint8_t leJeu = remplacements ? JeuxCatalogue::Remplacements : JeuxCatalogue::Normal;
    // Lists are the outer loop and the table the inner one, so each list receives its constraints
    // in table order. For the room group kind, Listes is 8 + 16 = 24: 24 >> 3 & 1 and 24 >> 4 & 1
    // both give 1, so it gets one instance in list 3 and another in list 4.
    // TContrainteMaxHeureRessource yields variants 0 and 1 side by side, while a kind with no list
    // bit yields nothing. The null parent marks a constraint at the top level.
    for (int32_t liste = 0; liste < NombreListesTypesContraintes; ++liste)
        for (const TTypeContrainte& type : CatalogueTypesContraintes)
            if ((type.Jeux & leJeu) != 0 && (type.Listes >> liste & 1) != 0)
                for (int32_t variante = 0; variante < type.Variantes; ++variante)
                    nouveau->AjouterContrainte(liste, type.Fabrique({nullptr, variante, remplacements}));
    // The caller's pointer is set only once every list is filled, so a partly built set does not
    // show through it.
    jeu = std::move(nouveau);
}
