/*
 * Takes a set of course numbers gathered beforehand, makes each course current in the table and
 * calls a routine on it, so a routine may change or delete records without disturbing the walk.
 * The weeks of a run sit in one static optional that is also the busy flag: PorteeTraitement fills
 * and clears it, SemainesDuTraitement reads it, and a second run is refused while it is set. After
 * the routines, the selection is rebuilt from the treated courses before the closing callback and
 * the display refresh. The marking walk opens no such scope.
 */
#include "courses/WinTraiterCours.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/SelectionCours.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace traiter_cours {
namespace {

// The run under way: its weeks, given up when it ends.
std::optional<TSemainesTraitement>& SemainesEnCours()
{
    static std::optional<TSemainesTraitement> semaines;
    return semaines;
}

// Everything a run takes and must give back on every path, in the reverse order.
class PorteeTraitement {
public:
    explicit PorteeTraitement(const TSemainesTraitement& semaines) : FCours(CoursCourant())
    {
        SuspendreSauvegardeAuto();
        SemainesEnCours() = semaines;
    }
    // The run's weeks are cleared before the automatic save resumes, so the busy flag is already
    // down when saving can start again.
    ~PorteeTraitement()
    {
        if (FPatience)
            FPatience->Masquer();
        FPatience.reset();
        // A routine may have deleted the course that was current at the start; the table then
        // stays where the run left it.
        if (FCours != 0 && CoursExiste(FCours))
            ChercherCours(FCours);
        SemainesEnCours().reset();
        ReprendreSauvegardeAuto();
    }
    PorteeTraitement(const PorteeTraitement&) = delete;
    PorteeTraitement& operator=(const PorteeTraitement&) = delete;

    std::shared_ptr<IPatience> FPatience;

private:
    uint32_t FCours;
};

// More than a test: a successful read leaves the course current in the table, which the routines
// called next depend on. Number 0 and a record that cannot be read give false.
bool CoursLisible(uint32_t cours)
{
    TCours* h = TableCoursCourante();
    return h && cours != 0 && XiLireArticle(h, cours);
}

std::vector<uint32_t> EnVecteur(const TListeCardinaux& liste)
{
    return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
}

} // namespace
} // namespace traiter_cours

using namespace traiter_cours;

TSemainesTraitement SemainesModifiables()
{
    return {SemainesDesCalendriers(0), SemainesDesCalendriers(1), SemainesDesCalendriers(2)};
}

TSemainesTraitement SemainesUniformes(const TypeDomaineHebdomadaire& semaines) { return {semaines, semaines, semaines}; }

TypeDomaineHebdomadaire SemainesDuTraitement(uint32_t rang)
{
    // A rank above 2 has no entry of its own and uses that of rank 0.
    const size_t r = rang <= 2 ? rang : 0;
    if (SemainesEnCours())
        return (*SemainesEnCours())[r];
    return SemainesDesCalendriers(int32_t(r));
}

bool TraitementCoursEnCours() { return SemainesEnCours().has_value(); }

bool TraiterCoursSelection(const TTraitementCours& traitement, const std::function<void()>& fin,
                           const TOptionsTraitementCours& options, const TSemainesTraitement& semaines)
{
    TCours* h = TableCoursCourante();
    // Tested before the scope is built: a nested scope would, on closing, clear the weeks of the
    // run already under way.
    if (!h || TraitementCoursEnCours())
        return false;
    PorteeTraitement portee(semaines);
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();

    ContexteCours& contexte = ContexteCoursCourant();
    std::vector<uint32_t> liste;
    std::string rapport;
    if (options.DepuisSelection) {
        liste = EnVecteur(contexte.Cours);
        if (!options.SansFiltre) {
            const std::vector<uint32_t> avant = liste;
            FiltrerCoursNonTraitables(liste, rapport);
            // Courses refused by the filter also leave the context's selection: with 4, 7, 9
            // selected and 7 refused, the context keeps 4 and 9. The binary search needs the
            // filtered list to be still in ascending order.
            for (uint32_t retire : avant)
                if (!std::binary_search(liste.begin(), liste.end(), retire))
                    RetirerDeListeTriee(retire, contexte.Cours);
        }
    } else {
        // The numbers are collected first and the routines run later, because the routines move
        // the table's current record.
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
            if (!options.ExtraitsSeulement || (h->EstExtrait != 0 && h->DansDomaine != 0))
                liste.push_back(XiNumeroCourant(h));
        if (!options.SansFiltre)
            FiltrerCoursNonTraitables(liste, rapport);
    }

    if (c.CacherFicheCours)
        c.CacherFicheCours();
    if (const auto& creer = CrochetsDeLaPatience().CreerPatience) {
        portee.FPatience = creer(TraduireCle("WinCoursTraitementEnCours"),
                                 options.AvecJauge ? TQxPatienceOptions(QxPOChiffreProgression) : TQxPatienceOptions(0));
        if (portee.FPatience && options.AvecJauge) {
            portee.FPatience->FixerValeurMax(uint32_t(liste.size()));
            portee.FPatience->Afficher();
        }
    }

    // The classes are read before the routines run, since a routine may delete a course or change
    // its classes and they could then no longer be found from it.
    std::vector<uint32_t> classes;
    if (options.ActualiserGrillesClasses) {
        TListeCardinaux cours{}, trouvees{};
        for (uint32_t x : liste)
            AjouterDansListeTrieeSansDoublon(x, cours);
        AjouterClassesDesCours(cours, trouvees);
        classes = EnVecteur(trouvees);
        LibererListeCardinaux(cours);
        LibererListeCardinaux(trouvees);
    }

    std::vector<uint32_t> traites;
    traites.reserve(liste.size());
    uint32_t restants = uint32_t(liste.size());
    for (uint32_t cours : liste) {
        // Messages handled here may start another command; if that command calls this runner, the
        // busy flag makes it answer false.
        TraiterMessagesAttente();
        // An earlier routine may have deleted this course. It is then skipped, but still counted
        // off the gauge.
        if (CoursLisible(cours)) {
            // A routine may leave another part of the course current (the part a deletion keeps): that
            // part is the one treated.
            if (traitement && traitement())
                traites.push_back(CoursCourant() != 0 ? CoursCourant() : cours);
        }
        --restants;
        // The gauge runs downwards: for five courses it shows 4, 3, 2, 1, then 0.
        if (portee.FPatience && options.AvecJauge)
            portee.FPatience->FixerValeur(restants);
    }
    // The window goes before the selection and the displays are refreshed; the scope's destructor
    // then finds nothing left to hide.
    if (portee.FPatience) {
        portee.FPatience->Masquer();
        portee.FPatience.reset();
    }

    RestaurerSelectionCours(traites, &contexte);
    // The scope is still open here: the callback sees the new selection and the run's weeks, and
    // cannot start another run.
    if (fin)
        fin();
    if (options.ActualiserGrillesClasses)
        ActualiserApresTraitementCours(liste, classes);
    if (c.AfficherMasqueCours)
        c.AfficherMasqueCours();
    return true;
}

void ParcourirCoursEtMarquer(bool depuisListe, const std::vector<uint32_t>& liste,
                             const std::function<bool()>& routine, std::vector<uint32_t>& marques)
{
    marques.clear();
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    auto visiter = [&](uint32_t cours) {
        TraiterMessagesAttente();
        // The number visited is marked, even if the routine leaves another course current. The
        // lower bound gives the sorted place, so 7 goes between 3 and 9, and a course listed twice
        // is marked once.
        if (routine && routine())
            if (auto p = std::lower_bound(marques.begin(), marques.end(), cours); p == marques.end() || *p != cours)
                marques.insert(p, cours);
    };
    if (depuisListe) {
        for (uint32_t cours : liste)
            if (CoursLisible(cours))
                visiter(cours);
        return;
    }
    // As many extracted courses as the course list shows rows: the normal courses of the displayed weeks.
    uint32_t lignes = 0;
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (h->StatutCours == StatutCours::Enseignement && h->EstExtrait != 0 && h->DansDomaine != 0)
            ++lignes;
    std::vector<uint32_t> extraits;
    for (bool encore = XiPremier(h, 0); encore && extraits.size() < lignes; encore = XiSuivant(h, 0))
        if (h->EstExtrait != 0)
            extraits.push_back(XiNumeroCourant(h));
    for (uint32_t cours : extraits)
        if (CoursLisible(cours))
            visiter(cours);
}

// Answers 0 when there is no table or no current course, the same value as a routine that found
// nothing to stop on.
int32_t AppliquerAuCoursOuAuxFils(const std::function<int32_t()>& routine)
{
    const TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0)
        return 0;
    if (h->Parente == ParenteCours::Pere)
        return ParcourirCoursFilsDuCoursCourant(routine);
    return routine();
}

int32_t AppliquerAuCoursOuAuxFilsAvecDonnee(void* donnee, const std::function<int32_t(void*)>& methode)
{
    return AppliquerAuCoursOuAuxFils([&] { return methode(donnee); });
}
