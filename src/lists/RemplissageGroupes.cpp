/*
 * Fills groups with students according to the recipe each generated part was made with.
 * RemplirGroupesSelectionnes reads the selection and drives one run: Analyser tries each group
 * inside a trial, ConfirmerPartiel and Choisir ask the user what is still open, Choisir then
 * writes the memberships, and Rapporter tells what was left out. The work on one group goes from
 * candidates to decisions to memberships, and the decisions outlive the trial so that they can be
 * applied again for good. Lists of numbers are kept sorted and free of duplicates, since the
 * lookups are binary searches. The run shares one cache of class lists between its groups.
 */
#include "lists/RemplissageGroupes.h"

#include "lists/ElevesEtLiens.h"
#include "lists/LignesListe.h"
#include "lists/WinAffGroupe.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>

// The single set of hooks, built on the first call and shared by reference, so a hook set by one
// caller is seen by the others. A hook may be empty: the code here tests each one before calling
// it.
CrochetsRemplissageGroupes& CrochetsDuRemplissageGroupes()
{
    static CrochetsRemplissageGroupes crochets;
    return crochets;
}

namespace remplissage_groupes {

constexpr uint8_t GPartie = 3;
// The student table's index of name, first name and birth date.
constexpr int32_t IndexIdentiteEleve = 3;

// Keeps v sorted and without duplicates, which Contient and Enlever rely on. With [3, 7],
// inserting 5 gives [3, 5, 7] and inserting 7 changes nothing.
void Inserer(std::vector<uint32_t>& v, uint32_t n)
{
    const auto it = std::lower_bound(v.begin(), v.end(), n);
    if (it == v.end() || *it != n)
        v.insert(it, n);
}

// A binary search, so v must be sorted; vectors built through Inserer are.
bool Contient(const std::vector<uint32_t>& v, uint32_t n) { return std::binary_search(v.begin(), v.end(), n); }

// Removing a number that is absent does nothing.
void Enlever(std::vector<uint32_t>& v, uint32_t n)
{
    const auto it = std::lower_bound(v.begin(), v.end(), n);
    if (it != v.end() && *it == n)
        v.erase(it);
}

void Informer(const std::string& titre, const std::string& texte, const std::string& caseACocher, bool& coche)
{
    // Cleared first, so the caller reads an unticked box when no hook is set and the plain
    // message, which has no check box, is shown instead.
    coche = false;
    if (const auto& i = CrochetsDuRemplissageGroupes().InformerAvecCase)
        i(titre, texte, caseACocher, coche);
    else
        AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 3 /* information */);
}

void Informer(const std::string& titre, const std::string& texte)
{
    bool coche = false;
    Informer(titre, texte, std::string(), coche);
}

std::string Format(const char* cle, uint32_t nombre, uint32_t donnes)
{
    return TraduireCleFormat(cle, {int64_t(nombre), int64_t(donnes)});
}

} // namespace remplissage_groupes
namespace rg = remplissage_groupes;

// ---- Recipes --------------------------------------------------------------------------------------------

const std::vector<uint32_t>& TElevesDesClasses::Eleves(uint32_t classe)
{
    // A class is read once and then answered from the cache, an empty result included. A change of
    // the class's students during the run is therefore not seen. The returned reference stays
    // valid while other classes are added, because a std::map does not move its elements.
    const auto trouve = FEleves.find(classe);
    if (trouve != FEleves.end())
        return trouve->second;
    // The position comes first in the pair, so that sorting the pairs gives the order of the index
    // and the student number only settles equal positions.
    std::vector<std::pair<uint32_t, uint32_t>> rangs; // (position in the student index, student)
    void* r = cadre::Handle(TableRelationRessourceEleve);
    void* e = cadre::Handle(TableEleve);
    if (r != nullptr && e != nullptr) {
        XiPositionGuard gardeR(r), gardeE(e);
        ParcourirElevesDeClasse(classe, [&] {
            const uint32_t eleve = static_cast<const TRelationRessourceEleve*>(r)->Eleve;
            rangs.emplace_back(XiPositionDeArticle(e, eleve, rg::IndexIdentiteEleve), eleve);
            return false;
        });
    }
    std::sort(rangs.begin(), rangs.end());
    std::vector<uint32_t>& eleves = FEleves[classe];
    eleves.reserve(rangs.size());
    // A student met through several relations has the same pair each time, so after the sort the
    // repeats are neighbours and comparing with the last one kept is enough. A repeat left in
    // would shift the ranks of the students after it.
    for (const auto& [position, eleve] : rangs)
        if (eleves.empty() || eleves.back() != eleve)
            eleves.push_back(eleve);
    return eleves;
}

// The cut is rounded up, so the first share gets the odd student. With 25 students a half gives
// [1, 13] and [14, 25]; a third gives [1, 9] for parameter 1 and [10, 25], all the rest, for
// parameter 2. With a single student, parameter 2 gives [2, 1], a range no rank falls in.
void RangsDeLaRecette(uint8_t mode, uint32_t parametre, uint32_t effectif, uint32_t& premier, uint32_t& dernier)
{
    premier = dernier = 0;
    if (effectif == 0 || (parametre != 1 && parametre != 2))
        return;
    uint32_t coupure = 0;
    if (mode == RecettePartie::Moitie)
        coupure = (effectif + 1) / 2;
    else if (mode == RecettePartie::Tiers)
        coupure = (effectif + 2) / 3;
    else
        return;
    if (parametre == 1) {
        premier = 1;
        dernier = coupure;
    } else {
        premier = coupure + 1;
        dernier = effectif;
    }
}

// ---- One group ------------------------------------------------------------------------------------------

TRemplissageAutomatiqueGroupe::TRemplissageAutomatiqueGroupe(uint32_t groupe, TElevesDesClasses* classes)
    : FGroupe(groupe), FClasses(classes)
{
    // A filler used alone makes and owns its cache. A cache handed in is only borrowed and must
    // live as long as the filler searches for candidates.
    if (FClasses == nullptr) {
        FClassesPropres = std::make_unique<TElevesDesClasses>();
        FClasses = FClassesPropres.get();
    }
    // The default group has no components of its own to fill.
    if (groupe == groupes::GroupeSansNom())
        return;
    ParcourirComposantesDuGroupe(
        groupe,
        [this](const TVisiteRessource& v) {
            // Only generated parts are kept for filling. A hand-made part has no recipe to follow,
            // so it just raises the flag that leads to the confirmation of a partial filling.
            if (v.Genre == GenreRessource::Partie) {
                if (GenerationAutomatiquePartie(v.Ressource) != RecettePartie::Manuelle)
                    rg::Inserer(FParties, v.Ressource);
                else
                    FManuelles = true;
            }
            return false;
        },
        nullptr);
}

// Tests each student of a part's class against the part's recipe and collects, per student, the
// parts he qualifies for. Nothing is written to the base here, so the result does not depend on
// the order of the parts.
void TRemplissageAutomatiqueGroupe::ChercherCandidats()
{
    void* e = cadre::Handle(TableEleve);
    if (e == nullptr)
        return;
    // The test on sex reads student records and so moves the table's current record.
    XiPositionGuard garde(e);
    for (uint32_t partie : FParties) {
        const uint8_t mode = GenerationAutomatiquePartie(partie);
        const uint32_t parametre = ValeurGenerationPartie(partie);
        const std::vector<uint32_t>& eleves = FClasses->Eleves(ClasseDePartie(partie));
        if (eleves.empty())
            continue;
        uint32_t premier = 0, dernier = 0;
        RangsDeLaRecette(mode, parametre, uint32_t(eleves.size()), premier, dernier);
        // For the sex recipe, parameter 1 selects the records whose Sexe is not zero and any other
        // value those where it is zero.
        const uint8_t sexe = parametre == 1 ? 1 : 0;
        // The rank counts every student of the class, those already in the group too.
        uint32_t rang = 0;
        for (uint32_t eleve : eleves) {
            // Counted before any test, so that a student skipped below still uses up his rank. In
            // a class of 10 halved, the first half stays ranks 1 to 5 even if three of them are
            // already in the group; two candidates remain, not five.
            ++rang;
            bool qualifie = false;
            switch (mode) {
            case RecettePartie::Matiere:
                qualifie = ExisteRelationMatiereEleve(eleve, parametre);
                break;
            case RecettePartie::Moitie:
            case RecettePartie::Tiers:
                // A range of [0, 0] means no share at all, which the test on premier rules out.
                qualifie = rang >= premier && rang <= dernier && premier != 0;
                break;
            case RecettePartie::Sexe:
                qualifie = XiLireArticle(e, eleve) && (cadre::Article<TEleve>(TableEleve)->Sexe != 0 ? 1 : 0) == sexe;
                break;
            default:
                break;
            }
            // A student already in the group is no candidate, whichever of its parts he is in.
            if (!qualifie || EleveDansGroupe(eleve, FGroupe))
                continue;
            rg::Inserer(FCandidats[eleve], partie);
        }
    }
    // Every candidate part of a student who has several: the resolution finds the compatible ones among them.
    for (const auto& [eleve, parties] : FCandidats)
        if (parties.size() > 1)
            FIndetermines[eleve] = parties;
}

// Puts the student into the part and notes it in FAffectations. True means that he is in the part
// at the end, whether or not this call put him there.
bool TRemplissageAutomatiqueGroupe::Affecter(uint32_t eleve, uint32_t partie)
{
    if (!PeutAffecterEleveAPartie(partie, eleve))
        return false;
    // A membership that existed before is accepted but not noted, so Annuler and Retirer will not
    // remove it and Appliquer does not count it as new.
    if (ChercherRelationRessourceEleve(rg::GPartie, partie, eleve))
        return true;
    if (!AffecterEleveARessource(partie, eleve, rg::GPartie, false))
        return false;
    FAffectations[eleve] = partie;
    return true;
}

// Tries each decision on the base. One that fails is remembered in FRefusees, which makes the part
// unavailable to that student, and is dropped from the decisions.
void TRemplissageAutomatiqueGroupe::AppliquerDecisions()
{
    // The failures are gathered first and erased afterwards, because erasing from FDecisions while
    // walking it would invalidate the iterator of the loop.
    std::vector<uint32_t> refuses;
    for (const auto& [eleve, partie] : FDecisions)
        if (!Affecter(eleve, partie)) {
            rg::Inserer(FRefusees[eleve], partie);
            refuses.push_back(eleve);
        }
    for (uint32_t eleve : refuses)
        FDecisions.erase(eleve);
}

// Rules out the parts that cannot take the student now and decides when a single one is left. With
// candidates 12, 15 and 18, if 12 and 15 refuse him he goes to 18; if only 12 refuses, he stays
// undetermined; if all three refuse, he leaves the undetermined without any part. A student placed
// here counts in the tests of the following ones.
void TRemplissageAutomatiqueGroupe::ResoudreIndetermines()
{
    std::vector<uint32_t> resolus;
    for (const auto& [eleve, parties] : FIndetermines) {
        if (FDecisions.count(eleve) != 0)
            continue;
        // This lookup creates an entry when the student has none; it is erased below if it is
        // still empty. The reference is dead after that erase, so the later refusal looks the
        // entry up again.
        std::vector<uint32_t>& refusees = FRefusees[eleve];
        std::vector<uint32_t> acceptees;
        for (uint32_t partie : parties) {
            if (rg::Contient(refusees, partie))
                continue;
            if (PeutAffecterEleveAPartie(partie, eleve))
                acceptees.push_back(partie);
            else
                rg::Inserer(refusees, partie);
        }
        if (refusees.empty())
            FRefusees.erase(eleve);
        // Left to the user while nothing tells the parts apart.
        if (acceptees.size() > 1)
            continue;
        // Settled with or without a part: at most one part was left, so there is nothing for the
        // user to choose.
        resolus.push_back(eleve);
        if (acceptees.size() == 1) {
            FDecisions[eleve] = acceptees.front();
            if (!Affecter(eleve, acceptees.front())) {
                FDecisions.erase(eleve);
                rg::Inserer(FRefusees[eleve], acceptees.front());
            }
        }
    }
    for (uint32_t eleve : resolus)
        FIndetermines.erase(eleve);
}

// The order matters. Students with a single candidate part are placed first, so that the tests on
// the undetermined ones see those memberships already in the base.
void TRemplissageAutomatiqueGroupe::Preparer()
{
    FCandidats.clear();
    FRefusees.clear();
    FIndetermines.clear();
    FDecisions.clear();
    // This forgets the noted memberships without removing them from the base; taking them back is
    // the work of Annuler, which needs the notes still there.
    FAffectations.clear();
    ChercherCandidats();
    for (const auto& [eleve, parties] : FCandidats)
        if (parties.size() == 1)
            FDecisions[eleve] = parties.front();
    AppliquerDecisions();
    ResoudreIndetermines();
}

// Removes from the base just what Affecter noted. The decisions themselves are kept.
void TRemplissageAutomatiqueGroupe::Annuler()
{
    for (const auto& [eleve, partie] : FAffectations)
        if (ChercherRelationRessourceEleve(rg::GPartie, partie, eleve))
            SupprimerRelationRessourceEleve(rg::GPartie, partie, eleve, GestionElevesActive());
    FAffectations.clear();
}

uint32_t TRemplissageAutomatiqueGroupe::Appliquer()
{
    // The notes left by the analysis describe memberships of a trial that has ended. They are
    // dropped so that the count covers only what this pass writes.
    FAffectations.clear();
    // The decisions are tested again on the real base; one that is refused now is lost and not
    // counted.
    AppliquerDecisions();
    const uint32_t faites = uint32_t(FAffectations.size());
    // Once the notes are gone, neither Annuler nor Retirer can undo the memberships just applied.
    FAffectations.clear();
    return faites;
}

std::vector<uint32_t> TRemplissageAutomatiqueGroupe::Indetermines() const
{
    std::vector<uint32_t> v;
    v.reserve(FIndetermines.size());
    for (const auto& [eleve, parties] : FIndetermines)
        v.push_back(eleve);
    return v;
}

std::vector<uint32_t> TRemplissageAutomatiqueGroupe::Candidates(uint32_t eleve) const
{
    const auto it = FCandidats.find(eleve);
    return it == FCandidats.end() ? std::vector<uint32_t>{} : it->second;
}

// A part is refused to the student for the rest of the preparation once a test has failed, even if
// a later withdrawal would make room for him; only Preparer clears the refusals.
bool TRemplissageAutomatiqueGroupe::PartieDisponible(uint32_t eleve, uint32_t partie) const
{
    const auto c = FCandidats.find(eleve);
    if (c == FCandidats.end() || !rg::Contient(c->second, partie))
        return false;
    const auto r = FRefusees.find(eleve);
    return r == FRefusees.end() || !rg::Contient(r->second, partie);
}

uint32_t TRemplissageAutomatiqueGroupe::PartieDecidee(uint32_t eleve) const
{
    const auto it = FDecisions.find(eleve);
    return it == FDecisions.end() ? 0 : it->second;
}

void TRemplissageAutomatiqueGroupe::Retirer(uint32_t eleve)
{
    const auto it = FDecisions.find(eleve);
    if (it == FDecisions.end())
        return;
    const auto a = FAffectations.find(eleve);
    if (a != FAffectations.end()) {
        // The note may come from a trial that is over, in which case the relation is no longer in
        // the base; it is looked up before being deleted.
        if (ChercherRelationRessourceEleve(rg::GPartie, a->second, eleve))
            SupprimerRelationRessourceEleve(rg::GPartie, a->second, eleve, GestionElevesActive());
        FAffectations.erase(a);
    }
    FDecisions.erase(it);
}

// True means that the cell could be clicked, not that the student got the part. A click on the
// decided part withdraws it. A click on another part that cannot take him leaves him with no
// decision, the former one being already withdrawn.
bool TRemplissageAutomatiqueGroupe::Choisir(uint32_t eleve, uint32_t partie)
{
    if (!PartieDisponible(eleve, partie))
        return false;
    if (PartieDecidee(eleve) == partie) {
        Retirer(eleve);
        return true;
    }
    // Done before the new assignment, so that the former part no longer counts when the new one is
    // tested.
    Retirer(eleve);
    FDecisions[eleve] = partie;
    if (!Affecter(eleve, partie))
        FDecisions.erase(eleve);
    return true;
}

// ---- The run --------------------------------------------------------------------------------------------

TRemplissageAutomatiqueGroupes::TRemplissageAutomatiqueGroupes(std::vector<uint32_t> groupes)
{
    // std::unique only removes neighbours, hence the sort, which FATraiter needs anyway for
    // Enlever. The total is taken after it: a selection of 7, 3, 7 counts as two groups.
    std::sort(groupes.begin(), groupes.end());
    groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
    FATraiter = std::move(groupes);
    FNombreDonnes = uint32_t(FATraiter.size());
    // Fixed from the groups given and not updated as groups drop out, so a run started on several
    // groups never opens the grid, even with one group left.
    FPlusieurs = FNombreDonnes > 1;
}

TRemplissageAutomatiqueGroupes::~TRemplissageAutomatiqueGroupes() = default;

// The filler stays owned by the run; the pointer dies when the group is withdrawn or the run is
// refused by the user.
TRemplissageAutomatiqueGroupe* TRemplissageAutomatiqueGroupes::Remplissage(uint32_t groupe)
{
    const auto it = FRemplissages.find(groupe);
    return it == FRemplissages.end() ? nullptr : it->second.get();
}

void TRemplissageAutomatiqueGroupes::Retirer(uint32_t groupe)
{
    rg::Enlever(FATraiter, groupe);
    FRemplissages.erase(groupe);
}

bool TRemplissageAutomatiqueGroupes::Analyser()
{
    // One trial for the whole analysis: what a group tried is seen by the tests of the following ones, and
    // nothing of it stays.
    TEssaiBase essai;
    if (!essai.Actif()) {
        FEssaiRefuse = true;
        FATraiter.clear();
        return false;
    }
    // The loop walks a copy, since its body removes groups from FATraiter.
    for (uint32_t groupe : std::vector<uint32_t>(FATraiter)) {
        auto remplissage = std::make_unique<TRemplissageAutomatiqueGroupe>(groupe, &FClasses);
        remplissage->Preparer();
        if (remplissage->NombreParties() == 0) {
            ++FSansPartieGeneree;
            rg::Enlever(FATraiter, groupe);
            continue;
        }
        // With several groups the undetermined ones are set aside for individual treatment instead
        // of opening one grid after another. Their trial memberships are taken back at once, so
        // that the following groups are not tested against a group that will not be filled.
        if (remplissage->NombreIndetermines() != 0 && FPlusieurs) {
            ++FAvecIndetermines;
            rg::Inserer(FIndividuels, groupe);
            remplissage->Annuler();
            rg::Enlever(FATraiter, groupe);
            continue;
        }
        // Counted only for the groups kept, so the confirmation is not asked for a group already
        // set aside.
        if (remplissage->APartiesManuelles())
            ++FAvecPartiesManuelles;
        if (remplissage->NombreIndetermines() != 0)
            ++FAvecIndetermines;
        FRemplissages[groupe] = std::move(remplissage);
    }
    return !FATraiter.empty();
}

bool TRemplissageAutomatiqueGroupes::ConfirmerPartiel()
{
    if (FAvecPartiesManuelles == 0 || FATraiter.empty())
        return true;
    if (AfficherMessage(PreferencesUtilisateur().AfficherConfirmations,
                        TraduireCle("WinAffRelationRessourceEleveExplicationPartiel") + "\n" +
                            TraduireCle("WinAffRelationRessourceEleveConfirmez"),
                        std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui)
        return true;
    // Refusing empties the run, so a later Choisir would find nothing to fill.
    FATraiter.clear();
    FRemplissages.clear();
    return false;
}

// Writes the groups that are left. Only a run on a single group can reach the grid, as Analyser
// has removed the undetermined groups from a larger one.
bool TRemplissageAutomatiqueGroupes::Choisir()
{
    for (uint32_t groupe : std::vector<uint32_t>(FATraiter)) {
        TRemplissageAutomatiqueGroupe* r = Remplissage(groupe);
        if (r == nullptr) {
            rg::Enlever(FATraiter, groupe);
            continue;
        }
        if (r->NombreIndetermines() != 0) {
            bool valide = false;
            {
                // The clicks of the grid put students into parts to test the next ones; none of it stays.
                TEssaiBase essai;
                const auto& choisir = CrochetsDuRemplissageGroupes().ChoisirPartiesEleves;
                // Without an active trial or without a grid the group is treated as cancelled.
                valide = essai.Actif() && choisir && choisir(*r);
            }
            if (!valide) {
                // This destroys the filler r points to, so nothing may use r afterwards.
                Retirer(groupe);
                continue;
            }
        }
        rg::Inserer(FARemplir, groupe);
        // May be 0, when every decision is refused on the real base or none was made. The group
        // still counts as processed here and Rapporter sorts it out.
        FNouveauxMembres[groupe] = r->Appliquer();
    }
    return !FARemplir.empty();
}

// Must run before the caller reads GroupesARemplir or ExtraireIndividuels, because it removes the
// unchanged groups from the first and sets the second.
void TRemplissageAutomatiqueGroupes::Rapporter()
{
    if (FEssaiRefuse) {
        rg::Informer(TraduireCle("WinAffRelationRessourceEleveAffectationAutomatiqueImpossible"),
                     TraduireCle("WinAffRelationRessourceEleveEssaiEnCours"));
        return;
    }
    // A group that gained no member is unchanged.
    for (uint32_t groupe : std::vector<uint32_t>(FARemplir))
        if (FNouveauxMembres[groupe] == 0) {
            rg::Enlever(FARemplir, groupe);
            ++FInchanges;
        }
    // For a single group the undetermined students were shown in the grid, so there is nothing
    // more to report about them.
    const uint32_t indetermines = FPlusieurs ? FAvecIndetermines : 0;
    if (FInchanges + FSansPartieGeneree + indetermines == 0)
        return;
    const std::string impossible = TraduireCle("WinAffRelationRessourceEleveAffectationAutomatiqueImpossible");
    // The three cases where all the given groups share one cause get a single sentence. A mix gets
    // one line per cause: of 6 groups, 1 without generated parts, 2 undetermined and 1 unchanged
    // give three lines, each with its count out of 6, and 2 groups are filled.
    if (FSansPartieGeneree == FNombreDonnes) {
        rg::Informer(impossible, TraduireCle("WinAffRelationRessourceElevePartiesGenereesParVOK") + " " +
                                     TraduireCle(FPlusieurs ? "WinAffRelationRessourceEleveGroupesVides"
                                                            : "WinAffRelationRessourceEleveGroupeVide"));
        return;
    }
    if (FPlusieurs && FAvecIndetermines == FNombreDonnes) {
        rg::Informer(impossible, TraduireCle("WinAffRelationRessourceEleveTousGroupesElevesIndetermines"));
        return;
    }
    if (FInchanges == FNombreDonnes) {
        rg::Informer(impossible, TraduireCle(FPlusieurs ? "WinAffRelationRessourceEleveAucunEleveGroupes"
                                                        : "WinAffRelationRessourceEleveAucunEleveGroupe"));
        return;
    }
    std::string texte;
    const auto ligne = [&texte](const std::string& l) {
        if (!texte.empty())
            texte += "\n";
        texte += l;
    };
    if (indetermines != 0)
        ligne(rg::Format(indetermines == 1 ? "WinAffRelationRessourceEleveGroupeElevesIndetermines"
                                           : "WinAffRelationRessourceEleveGroupesElevesIndetermines",
                         indetermines, FNombreDonnes));
    if (FSansPartieGeneree != 0) {
        ligne(rg::Format(FSansPartieGeneree == 1 ? "WinAffRelationRessourceEleveGroupeNonTraite"
                                                 : "WinAffRelationRessourceEleveGroupesNonTraites",
                         FSansPartieGeneree, FNombreDonnes));
        // The explanation is added only when no group kept by the analysis had hand-made parts,
        // that is when ConfirmerPartiel had nothing to ask.
        if (FAvecPartiesManuelles == 0)
            texte += "\n" + TraduireCle("WinAffRelationRessourceElevePartiesGenereesParVOK");
    }
    if (FInchanges != 0)
        ligne(rg::Format(FInchanges == 1 ? "WinAffRelationRessourceEleveAucunEleve1Groupe"
                                         : "WinAffRelationRessourceEleveAucunEleveNGroupes",
                         FInchanges, FNombreDonnes));
    bool coche = false;
    rg::Informer(TraduireCle(FARemplir.empty() ? "WinAffRelationRessourceEleveAucunGroupeTraite"
                                               : "WinAffRelationRessourceEleveCeratinsGroupesNonTraites"),
                 texte, indetermines != 0 ? TraduireCle("WinAffRelationRessourceEleveExtraireGroupesIndividuels") : "",
                 coche);
    // The second test ignores a tick returned when no caption, and so no choice, was offered.
    FExtraireIndividuels = coche && indetermines != 0;
}

void RemplirGroupesSelectionnes()
{
    if (cadre::ModeConsultation() || cadre::Handle(groupes::TableGroupe) == nullptr)
        return;
    std::vector<uint32_t> groupes;
    {
        TListeCardinaux selection{};
        InitialiserListeCardinaux(selection);
        if (const auto& lire = CrochetsDeLaListeGroupes().Selection)
            lire(1, selection);
        // Component rows do not count: only the codes of groups themselves.
        for (uint32_t i = 0; i < selection.Nombre; ++i)
            if (selection.Elements[i] != 0 && selection.Elements[i] <= MaxNumeroCodeGroupe)
                groupes.push_back(selection.Elements[i]);
        LibererListeCardinaux(selection);
    }
    if (groupes.empty())
        return;
    // Taken before the move below, after which the vector can no longer be relied on for its size.
    const size_t donnes = groupes.size();
    TRemplissageAutomatiqueGroupes remplissage(std::move(groupes));
    // Nothing has been written at this point, so the lists need no refresh before the report.
    if (!remplissage.Analyser()) {
        remplissage.Rapporter();
        return;
    }
    if (!remplissage.ConfirmerPartiel() || !remplissage.Choisir())
        return;
    ActualiserAffichagesListes(0);
    remplissage.Rapporter();
    if (remplissage.ExtraireIndividuels()) {
        void* g = cadre::Handle(groupes::TableGroupe);
        XiPositionGuard garde(g);
        // Every group of the table is set, not just the individual ones, so the groups extracted
        // before are replaced rather than added to.
        for (uint32_t groupe : cadre::NumerosDansIndex(groupes::TableGroupe, 0))
            FixerGroupeExtrait(groupe, rg::Contient(remplissage.GroupesIndividuels(), groupe));
        ActualiserAffichagesListes(1);
    } else if (!remplissage.GroupesARemplir().empty()) {
        // The selection is changed only if some of the given groups were not filled; it is then
        // narrowed to those that were.
        if (remplissage.GroupesARemplir().size() != donnes) {
            if (const auto& selectionner = CrochetsDeLaListeGroupes().Selectionner) {
                TListeCardinaux codes{};
                InitialiserListeCardinaux(codes);
                // The list is selected by codes, so each group number is converted first.
                for (uint32_t groupe : remplissage.GroupesARemplir())
                    AjouterDansListeTrieeSansDoublon(CodeGroupe(groupe, 0), codes);
                selectionner(codes);
                LibererListeCardinaux(codes);
            }
        }
        ActualiserAffichagesListes(1);
        if (const auto& afficher = CrochetsDuRemplissageGroupes().AfficherElevesDesGroupes)
            afficher();
    }
}

void InscrireRemplissageGroupes() { VOK_UNITE_INSCRITE(); }
