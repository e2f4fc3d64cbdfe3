/*
 * Runs the DBase export as a loop over one list of file descriptions, and manages the course
 * preparation that surrounds an export. ExporterBaseEnDBase sets the export state first, regroups
 * the courses and computes the per-export data, then has EcrireFichierExport create, fill and
 * close the files in list order until one raises EDBError. The preparation functions share static
 * vectors: the saved selection, the prepared course numbers and the groups that were made. A
 * preparation therefore has to be matched by its Terminer function, which reads those vectors and
 * empties them.
 */
#include "exchange/dbase/Vok2DBase.h"

#include "courses/GroupesDeCours.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/dbase/FichiersDBaseCours.h"
#include "exchange/dbase/FichiersDBasePrevisionEtEleves.h"
#include "exchange/dbase/FichiersDBaseReferences.h"
#include "framework/base/Traces.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinEtablissement.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// The course selection of before the preparation, put back after it.
std::vector<uint32_t>& SelectionSauvee()
{
    static std::vector<uint32_t> selection;
    return selection;
}

// The export's state cleared on every way out of a run.
struct FinExportDBase {
    ~FinExportDBase() { exportdbase::FixerEtatExport(false, 0, 0); }
};

} // namespace

void InscrireVok2DBase()
{
    TTraceurParDefaut::Traceur().EcrireLigne("Initialisation du module Vok2DBase.");
    exportdbase::FixerEtatExport(false, 0, 0);
    exportdbase::CoursPrepares().clear();
    SelectionSauvee().clear();
}

namespace exportdbase {

// DBaseFermer is reached only when the writer returns; an EDBError leaves through here to
// ExporterBaseEnDBase, which records the file name.
void EcrireFichierExport(const TFichierExportDBase& f, const std::string& dossier)
{
    TFichierDBase fichier;
    DBaseNouveau((std::filesystem::path(dossier) / f.Nom).string(), fichier);
    // A layout function, when there is one, takes precedence over the fixed field list, and is
    // called at writing time so that it can depend on the export's state.
    if (f.Disposition)
        DBaseAjouterChamps(f.Disposition(), fichier);
    else
        DBaseAjouterChamps(f.Champs, fichier);
    f.Ecrire(fichier);
    DBaseFermer(fichier);
}

std::span<const TFichierExportDBase> FichiersExportDBase()
{
    // Built once at the first call and not changed afterwards, so the span returned and the
    // pointers of FichierExportDBase stay valid. The order of the three loops is the order in
    // which the files are written.
    static const std::vector<TFichierExportDBase> fichiers = [] {
        std::vector<TFichierExportDBase> v;
        for (const TFichierExportDBase& f : FichiersDBaseReferences())
            v.push_back(f);
        for (const TFichierExportDBase& f : FichiersDBaseCours())
            v.push_back(f);
        for (const TFichierExportDBase& f : FichiersDBasePrevisionEtEleves())
            v.push_back(f);
        return v;
    }();
    return fichiers;
}

// The comparison is exact, extension and capitals included: "VOK_COURS.DBF" can be found,
// "vok_cours.dbf" cannot.
const TFichierExportDBase* FichierExportDBase(std::string_view nom)
{
    for (const TFichierExportDBase& f : FichiersExportDBase())
        if (nom == f.Nom)
            return &f;
    return nullptr;
}

} // namespace exportdbase

TResultatExportDBase ExporterBaseEnDBase(uint8_t filtreEtablissement, double dateExport, const std::string& dossier)
{
    using namespace exportdbase;
    TResultatExportDBase resultat;
    ToutesLesTablesGuard tables;
    // Declared after the table guard, so it is destroyed before it: the export state is cleared
    // first, on a normal return as on an exception.
    FinExportDBase fin;
    FixerEtatExport(filtreEtablissement != 0, EtablissementCourant(), dateExport);
    // The warnings pile up in a shared list while the files are written, so those of an earlier
    // run have to go first; the copy into the result is made after a failure too.
    AvertissementsExport().clear();
    // The courses' groups are those their resources make, within the exported establishment when filtered.
    GrouperTousLesCours(true, filtreEtablissement != 0);
    CalculerPremiereHeure();
    // Comes after FixerEtatExport, because what it computes depends on the establishment filter.
    PreparerFichiersDBaseReferences();
    for (const TFichierExportDBase& f : FichiersExportDBase()) {
        try {
            EcrireFichierExport(f, dossier);
        } catch (const EDBError& erreur) {
            // Only EDBError becomes a result; another exception goes through to the caller, with
            // the two guards still undoing their part.
            resultat.Reussi = false;
            resultat.Fichier = f.Nom;
            resultat.Message = erreur.Message;
            break;
        }
    }
    resultat.Avertissements = AvertissementsExport();
    return resultat;
}

// Works in two passes over the courses: the sons first, whose distribution mode is reset before
// they are grouped, then the simple courses, which fill the course context. The selection that
// results from the second pass is kept as the list of prepared courses. A null filter pointer
// counts as no filter.
void PreparerCoursPourExport(const uint8_t* filtreEtablissement)
{
    std::vector<uint32_t>& prepares = exportdbase::CoursPrepares();
    const bool filtre = filtreEtablissement != nullptr && *filtreEtablissement != 0;
    const uint32_t etablissement = EtablissementCourant();
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    // The sons counted in the weeks lose their own distribution and take the groups of their resources.
    std::vector<uint32_t> fils;
    {
        XiPositionGuard garde(c);
        for (bool encore = XiPremier(c, IndexCours::Parente); encore; encore = XiSuivant(c, IndexCours::Parente)) {
            if (c->StatutCours != StatutCours::Enseignement || c->Parente != ParenteCours::Fils || !c->DansDomaine ||
                c->CoEnseignement)
                continue;
            if (filtre && !CoursCourantDEtablissement(etablissement))
                continue;
            // The number is kept so that the record can be read again after its mode is changed:
            // XiSuivant goes on from the current record.
            const uint32_t numero = XiNumeroCourant(c);
            FixerModeRepartitionCoursCourant(0);
            XiLireArticle(c, numero);
            fils.push_back(numero);
        }
    }
    // Grouping waits for the end of the walk, so that it does not disturb the records being
    // walked.
    GrouperListeDeCours(fils, true);
    prepares.clear();
    // Saved before the context is reset and filled, since the later call with `prepares` reads the
    // selection that this filling leaves.
    SauverSelectionCours(SelectionSauvee());
    ContexteCours& contexte = ContexteCoursCourant();
    InitialiserContexteCours(contexte);
    {
        XiPositionGuard garde(c);
        for (bool encore = XiPremier(c, IndexCours::Parente); encore; encore = XiSuivant(c, IndexCours::Parente)) {
            if (c->StatutCours != StatutCours::Enseignement || c->Parente != ParenteCours::Simple || !c->DansDomaine ||
                c->ModeRepartition == 0 || c->ModeRepartition == 5 || c->CoEnseignement)
                continue;
            if (filtre && !CoursCourantDEtablissement(etablissement))
                continue;
            RemplirContexteCoursCourant(true, false, contexte, TypeDomaineHebdomadaire::Toutes());
        }
    }
    SauverSelectionCours(prepares);
    // Sorted, so that the list can be searched by halves.
    std::sort(prepares.begin(), prepares.end());
    if (CrochetsDeLExportDBase().RepartirCoursPourExport)
        CrochetsDeLExportDBase().RepartirCoursPourExport();
}

namespace {
bool& RepartitionPreparee()
{
    static bool preparee = false;
    return preparee;
}
// The groups the preparation made (sorted): the only ones its end may delete.
std::vector<uint32_t>& GroupesDeLaRepartition()
{
    static std::vector<uint32_t> groupes;
    return groupes;
}
} // namespace

void PreparerRepartitionPourExport(bool plusieursEtablissements, bool grouperTousLesCours)
{
    // An open preparation is ended before the snapshot below; otherwise its groups would count as
    // already there and would not be deleted at the end.
    TerminerRepartitionPourExport();
    std::vector<uint32_t> avant = cadre::NumerosDansIndex(groupes::TableGroupe, 0);
    std::sort(avant.begin(), avant.end());
    const uint8_t filtre = plusieursEtablissements ? 1 : 0;
    PreparerCoursPourExport(&filtre);
    if (grouperTousLesCours)
        GrouperTousLesCours(false, plusieursEtablissements);
    // The preparation stays open while the wizards go on: the user's course selection comes back at once, and
    // the one standing at the end is the one kept.
    RestaurerSelectionCours(SelectionSauvee(), &ContexteCoursCourant());
    std::vector<uint32_t>& faits = GroupesDeLaRepartition();
    faits.clear();
    // The new groups are found by difference: with 3 and 7 before and 3, 7 and 9 now, only 9 is
    // noted.
    for (const uint32_t g : cadre::NumerosDansIndex(groupes::TableGroupe, 0))
        if (!std::binary_search(avant.begin(), avant.end(), g))
            faits.push_back(g);
    std::sort(faits.begin(), faits.end());
    RepartitionPreparee() = true;
}

void TerminerRepartitionPourExport()
{
    // The flag is cleared as it is read, so a call without an open preparation, or a second call,
    // does nothing.
    if (!std::exchange(RepartitionPreparee(), false))
        return;
    // Replaces the selection saved at the start by the one standing now, which
    // TerminerPreparationCours then puts back: the user's later choices survive.
    SauverSelectionCours(SelectionSauvee());
    // Has to come before the deletions, as undoing the distribution may be what leaves a group
    // without a course.
    TerminerPreparationCours();
    // A group made meanwhile by the user stays, even with no course.
    for (const uint32_t g : GroupesDeLaRepartition())
        if (RelationsDeRessource(GenreRessource::Groupe, g).empty())
            groupes::SupprimerGroupe(g);
    GroupesDeLaRepartition().clear();
}

// The distribution is undone first, then the selection restored, and the shared lists are emptied
// last because the restoring reads one of them.
void TerminerPreparationCours()
{
    if (CrochetsDeLExportDBase().AnnulerRepartitionCoursExport)
        CrochetsDeLExportDBase().AnnulerRepartitionCoursExport();
    RestaurerSelectionCours(SelectionSauvee(), &ContexteCoursCourant());
    SelectionSauvee().clear();
    exportdbase::CoursPrepares().clear();
}

