/*
 * Runs the distribution of a room group's courses from the first checks to the final message.
 * RepartirGroupeDeSalles asks GroupeACoursARepartir about the group and then about its containing
 * group, may ask the user to confirm, and tries the solver with several option sets. It keeps the
 * plan that serves the most weeks, and applies it only if it serves every week asked or at least
 * one whole period, which PeriodesCouvertes decides. The report is filled along the way and is
 * returned on every path.
 */
#include "placement/rooms/RepartitionGroupeSalles.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"

#include <chrono>

// One set of hooks shared by the program. A hook may still be unset, which the caller tests before
// using it.
CrochetsRepartitionSalles& CrochetsDeLaRepartitionSalles()
{
    static CrochetsRepartitionSalles crochets;
    return crochets;
}

namespace {

constexpr uint8_t GenreSalleDuGroupe = 4;
const std::string TitreImpossible = "FicAffSalleGestionGroupeRepartitionImpossible";

void Informer(const std::string& texte, const std::string& titre = "")
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 3);
}

// Frees the wait window's display on every path.
struct GardePatience {
    std::shared_ptr<IPatience> Patience;
    ~GardePatience()
    {
        if (Patience)
            Patience->Masquer();
    }
};

double Secondes(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// The related courses of the group over the weeks, of the statuses (bit n: status n).
void CoursApparentes(uint32_t groupe, uint8_t statuts, const TypeDomaineHebdomadaire& semaines, TListeCardinaux& liste)
{
    ListerCousinsDeRessource(GenreSalleDuGroupe, groupe, statuts, true, false, 0, nullptr, nullptr, liste, semaines);
}

} // namespace

bool GroupeACoursARepartir(uint32_t groupe, const TypeDomaineHebdomadaire& semaines, bool extraitsSeulement)
{
    TCours* c = TableCoursCourante();
    auto* h = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    if (!c || !h || groupe == 0)
        return false;
    // The loop moves the current record of both tables, so their positions are guarded for the
    // caller.
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(h);
    for (uint32_t relation : RelationsDeRessource(GenreSalleDuGroupe, groupe)) {
        if (!XiLireArticle(h, relation) || (h->DomaineRelation & semaines).EstVide() || !XiLireArticle(c, h->Cours))
            continue;
        // Only states from Impose to Pose, both included, pass. A father is skipped, as is a
        // course without weeks.
        if (c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Pere ||
            c->Etat < EtatCours::Impose || c->Etat > EtatCours::Pose || c->DomaineCours.EstVide())
            continue;
        if (!extraitsSeulement || c->EstExtrait)
            return true;
        // Reading the father replaces the son's record in c, so this test comes last: nothing
        // after it in the iteration may rely on the son's fields.
        if (c->Parente == ParenteCours::Fils && c->CoursPere != 0 && XiLireArticle(c, c->CoursPere) && c->EstExtrait)
            return true;
    }
    return false;
}

std::string PeriodesCouvertes(const TypeDomaineHebdomadaire& semaines)
{
    TPeriode* p = HandlePeriodes();
    if (!p)
        return {};
    std::string noms;
    XiPositionGuard garde(p);
    for (uint32_t n : cadre::NumerosDansIndex(p, IndexPeriodeDomaineLibelle)) {
        const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(n);
        // The difference is empty exactly when the period lies wholly inside the weeks given. A
        // period without weeks would pass that test too, hence the separate check.
        if (d.EstVide() || !(d - semaines).EstVide())
            continue;
        if (!noms.empty())
            noms += ", ";
        noms += LibellePeriode(n);
    }
    return noms;
}

TRapportRepartition RepartirGroupeDeSalles(uint32_t groupe, bool coursExtraitsSeulement, uint8_t genrePriorite,
                                           const std::vector<uint32_t>& priorites,
                                           const TypeDomaineHebdomadaire& semainesActives, bool confirmer)
{
    TRapportRepartition rapport;
    const bool x = coursExtraitsSeulement;
    const std::string nomGroupe = NomSalle(groupe);
    const bool anneeEntiere = semainesActives == TypeDomaineHebdomadaire::Toutes();

    if (!GroupeACoursARepartir(groupe, semainesActives, x)) {
        // The suffixes combine into four possible keys: the bare one, with Periode, with Extrait,
        // or with PeriodeExtrait, in that order. The report keeps its default issue, PasDeCours.
        std::string cle = "FicAffSalleGestionGroupePasDeCoursARepartir";
        if (!anneeEntiere)
            cle += "Periode";
        if (x)
            cle += "Extrait";
        rapport.Message = TraduireCleFormat(cle, {nomGroupe});
        Informer(rapport.Message, TraduireCle(TitreImpossible));
        return rapport;
    }
    // A containing group with courses of its own to distribute stops the command. The comparison
    // with groupe keeps a group given as its own container from blocking itself.
    if (const uint32_t pere = GroupeDeSallesDeSalle(groupe);
        pere != 0 && pere != groupe && GroupeACoursARepartir(pere, semainesActives, x)) {
        rapport.Issue = TIssueRepartition::PereDAbord;
        rapport.Message = TraduireCleFormat("FicAffSalleGestionGroupeRepartirPereDAbord", {nomGroupe, NomSalle(pere)});
        Informer(rapport.Message, TraduireCle(TitreImpossible));
        return rapport;
    }

    if (confirmer) {
        std::string texte = TraduireCleFormat(
            x ? "FicAffSalleGestionGroupeVoulezVousRepartirCoursExtraits" : "FicAffSalleGestionGroupeVoulezVousRepartirCours",
            {nomGroupe});
        // Decides whether the question also warns that some arrangements will be removed. Two
        // searches feed it, and the second runs only if the first found nothing.
        bool amenagements = false;
        {
            TListeCardinaux liste{};
            CoursApparentes(groupe, 0x01, semainesActives, liste);
            // Without the hook the loop does not run, and the answer rests on the second search
            // alone.
            const auto& remplacement = CrochetsDeLaRepartitionSalles().CoursAvecCoursDeRemplacement;
            for (uint32_t i = 0; i < liste.Nombre && !amenagements && remplacement; ++i)
                amenagements = remplacement(liste.Elements[i], semainesActives);
            LibererListeCardinaux(liste);
        }
        if (!amenagements) {
            TListeCardinaux liste{};
            // 28 is 4 + 8 + 16, so bits 2, 3 and 4: courses of statuses 2, 3 and 4. One such
            // course is enough.
            CoursApparentes(groupe, 28, semainesActives, liste);
            amenagements = liste.Nombre != 0;
            LibererListeCardinaux(liste);
        }
        if (amenagements)
            texte += "\\crlf\\" + TraduireCleFormat("WinConstSuppressionCertainsAmenagements",
                                                   {anneeEntiere ? std::string() : " " + TraduireCle("FicCalcuPeriodeActive")});
        if (AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) !=
            ResultatMessage::Oui) {
            rapport.Issue = TIssueRepartition::Refusee;
            return rapport;
        }
    }

    TRepartiteurSalles repartiteur;
    repartiteur.FixerPriorite(genrePriorite, priorites);
    // The solver receives the active weeks, but its result is compared with W, the part of them
    // that lies in the evaluation weeks.
    const TypeDomaineHebdomadaire W = semainesActives & SemainesEvaluation();
    rapport.Semaines = W;
    std::unique_ptr<TSolutionRepartition> retenue;
    bool interrompue = false;
    bool sansRien = false; // an attempt found nothing to distribute
    {
        // The guard belongs to this block, so the wait window is hidden before the result message
        // is shown, also when an attempt throws.
        GardePatience patience{CreerPatience(TraduireCle("FicAffSalleGestionGroupeRepartitionEnCours"),
                                             QxPOAvecInterruption)};
        if (patience.Patience)
            patience.Patience->Afficher();
        const auto debut = std::chrono::steady_clock::now();
        // Each attempt keeps its own weeks; the one serving the most (the earlier on a tie) is reported and
        // applied, and one serving every week ends the attempts.
        for (uint8_t options : {uint8_t(0), uint8_t(2), uint8_t(4), uint8_t(6), uint8_t(14)}) {
            TTentativeRepartition tentative;
            // The flag for extracted courses is added to each option set, so the attempts differ
            // only by the other options.
            tentative.Options = uint8_t(options | (x ? OptionsRepartition::CoursExtraitsSeulement : 0));
            TypeDomaineHebdomadaire t{};
            std::unique_ptr<TSolutionRepartition> solution =
                repartiteur.Repartir(groupe, semainesActives, tentative.Options, t, patience.Patience.get());
            tentative.Servies = t;
            tentative.Statistiques = repartiteur.Statistiques;
            rapport.Tentatives.push_back(tentative);
            // Without a solution, the weeks returned tell the two cases apart: none means the
            // search was interrupted, some means there was nothing to distribute. Either way no
            // further attempt is made.
            if (!solution) {
                interrompue = t.EstVide();
                sansRien = !interrompue;
                break;
            }
            const int32_t n = TMethodesDomaine::NombreDeSemaines(t);
            // The strict comparison keeps the earlier attempt on a tie: with 30, 35 and 35 weeks
            // served, the attempt at index 1 is kept. The index and the plan change together, so
            // the report always describes the plan held.
            if (rapport.TentativeRetenue < 0 ||
                n > TMethodesDomaine::NombreDeSemaines(rapport.Tentatives[size_t(rapport.TentativeRetenue)].Servies)) {
                rapport.TentativeRetenue = int32_t(rapport.Tentatives.size() - 1);
                retenue = std::move(solution);
            }
            if (t == W)
                break;
        }
        rapport.SecondesRecherche = Secondes(debut);
    }

    bool appliquer = false;
    if (interrompue) {
        rapport.Issue = TIssueRepartition::Interrompue;
        rapport.Message = TraduireCle("FicAffSalleGestionGroupeInterruption");
        // An interruption also discards a plan found by an earlier attempt, so nothing is applied.
        retenue.reset();
        rapport.TentativeRetenue = -1;
    } else if (sansRien && !retenue) {
        // Nothing was left to distribute over these weeks: every week is as it should be.
        rapport.Issue = TIssueRepartition::Terminee;
        // No attempt is kept in this case, so the weeks are filled in by hand and Appliquee stays
        // false.
        rapport.Servies = W;
        rapport.Message = TraduireCle("FicAffSalleGestionGroupeRepartitionTerminee");
    } else {
        const TypeDomaineHebdomadaire T =
            rapport.TentativeRetenue >= 0 ? rapport.Tentatives[size_t(rapport.TentativeRetenue)].Servies
                                          : TypeDomaineHebdomadaire{};
        rapport.Servies = T;
        // The weeks served stand for every week of their kind in their run of periods.
        TypeDomaineHebdomadaire couvertes{};
        // Indexed by week number from 1 to 52, entry 0 being unused here. If the entry of week 10
        // is 3 and week 3 was served, week 10 counts as covered, provided it is active.
        const std::array<int32_t, 53> representante = SemainesRepresentantes();
        for (int32_t w = 1; w <= 52; ++w)
            if (semainesActives.Contient(w) && T.Contient(representante[size_t(w)]))
                couvertes.Inclure(w);
        // The period names are needed only for a partial result. An empty text sends a plan that
        // covers no whole period to the AucuneSolution branch, where it is not applied.
        const std::string periodes = T.EstVide() || T == W ? std::string() : PeriodesCouvertes(couvertes);
        // The test for emptiness matters when W itself is empty: both sets would be equal, and the
        // command would report success without having served a week.
        if (!T.EstVide() && T == W) {
            rapport.Issue = TIssueRepartition::Terminee;
            rapport.Message = TraduireCle("FicAffSalleGestionGroupeRepartitionTerminee");
            appliquer = true;
        } else if (!periodes.empty()) {
            rapport.Issue = TIssueRepartition::SurPeriodes;
            rapport.Message = TraduireCleFormat("FicAffSalleGestionGroupeSolutionTrouveeSurPeriode", {periodes});
            appliquer = true;
        } else {
            rapport.Issue = TIssueRepartition::AucuneSolution;
            rapport.Message = TraduireCle("FicAffSalleGestionGroupeAucuneSolution");
        }
    }
    if (appliquer && retenue) {
        const auto debut = std::chrono::steady_clock::now();
        // A second guard for the update window, hidden at the end of this block and so before the
        // final message.
        GardePatience progression{CreerPatience(TraduireCle("FicAffSalleGestionGroupeMAJ"), QxPOInfinie)};
        if (progression.Patience)
            progression.Patience->Afficher();
        retenue->Appliquer();
        rapport.Appliquee = true;
        rapport.SecondesApplication = Secondes(debut);
    }
    Informer(rapport.Message);
    // Reached by every outcome except the early returns, including those that applied nothing.
    MarquerRessourceAMettreAJour(GenreSalleDuGroupe, groupe);
    return rapport;
}
