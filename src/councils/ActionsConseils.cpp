/*
 * Carries out the user's actions on class councils: changing their state, deleting them, moving
 * them in and out of the extraction, and setting colour, duration and closing date. The selection,
 * the pickers and the displays are reached through hooks that may be unset, and each is tested
 * before it is called. Most actions hand a routine to TraiterConseils, which loads one council at
 * a time and lets the routine work on the current records. That current position is shared state:
 * a read or a hook can move it, so the code saves and restores it, or finds the course again
 * before writing.
 */
#include "councils/ActionsConseils.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <algorithm>
#include <cmath>

namespace actions_conseils {
namespace {

// Size of the list in the latest run of TraiterConseils. It is set before the first council is
// treated, as ChangerEtat depends on it, and keeps its value after the run.
uint32_t GNombreConseils = 0;

const CrochetsActionsConseils& K() { return CrochetsDesActionsConseils(); }

// Without the hook the selection is empty, which several actions take as a reason to stop.
std::vector<uint32_t> Selection() { return K().SelectionPlanning ? K().SelectionPlanning() : std::vector<uint32_t>{}; }

void AppliquerSelection(const std::vector<uint32_t>& conseils, bool reselectionner)
{
    if (K().AppliquerSelection)
        K().AppliquerSelection(conseils, reselectionner);
}

void MontrerDansPlanning(uint32_t cours, bool montrer)
{
    if (K().MontrerCoursDansPlanning)
        K().MontrerCoursDansPlanning(cours, montrer);
}

void ActualiserTout()
{
    if (K().ActualiserTout)
        K().ActualiserTout();
}

void Informer(const char* cle) { AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 3); }

// A question: asked unless the confirmations are off (then Yes), or always.
bool Confirmer(const std::string& texte, bool toujours)
{
    return AfficherMessage(toujours || PreferencesUtilisateur().AfficherConfirmations, texte, "", true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui;
}

// The current council and course numbers, made current again at the end (the records may be gone).
struct TCourantsGardes {
    uint32_t Conseil = XiNumeroCourant(cadre::Handle(TableConseilDeClasse));
    uint32_t Cours = TableCoursCourante() != nullptr ? XiNumeroCourant(TableCoursCourante()) : 0;
    ~TCourantsGardes()
    {
        // The routine may have deleted the council, so its existence is checked first. The course
        // is sought last so that the saved one ends up current, whatever reading the council did
        // to it.
        if (Conseil != 0 && ExisteConseil(Conseil))
            LireConseil(Conseil);
        if (Cours != 0)
            ChercherCours(Cours);
    }
};

// The automatic backups held while an action runs.
struct TSauvegardesSuspendues {
    TSauvegardesSuspendues() { SuspendreSauvegardeAuto(); }
    ~TSauvegardesSuspendues() { ReprendreSauvegardeAuto(); }
};

// The current council course, when it is one.
TCours* CoursDuConseil()
{
    TCours* c = TableCoursCourante();
    // Null for no course, for a course without a number and for an ordinary course, so callers
    // need a single test.
    return c != nullptr && XiNumeroCourant(c) != 0 && c->StatutCours == StatutCours::ConseilDeClasse ? c : nullptr;
}

void EcrireCours(TCours& c)
{
    if (XiModifier(&c))
        MarquerBaseModifiee();
}

void ChangerEtat(uint8_t action, bool& traite)
{
    namespace E = EtatCours;
    TCours* c = CoursDuConseil();
    if (c == nullptr)
        return;
    // The state on entry decides both which changes are allowed and, at the end, whether there is
    // anything to write. A council whose state does not change is not reported as treated.
    const uint8_t avant = c->Etat;
    switch (action) {
    case ActionEtatConseils::Depositionner:
        if (avant == E::EnEchec) {
            c->Etat = E::NonPlace;
        } else if (avant == E::ToujoursPose || avant == E::Pose) {
            const uint32_t cours = XiNumeroCourant(c);
            // The course leaves the planning while it still has its place. The hook may move the
            // current record, so the course is found again before its state and place are cleared.
            // A locked course matches neither branch and stays put.
            MontrerDansPlanning(cours, false);
            ChercherCours(cours);
            c = TableCoursCourante();
            c->Etat = E::NonPlace;
            c->Place = AucunePlaceConseil;
        }
        break;
    case ActionEtatConseils::Verrouiller:
        if (avant == E::ToujoursPose || avant == E::Pose)
            c->Etat = E::Impose;
        break;
    case ActionEtatConseils::GarderPlace:
        // A locked council goes to ToujoursPose only when the action covers a single council. With
        // two locked councils selected neither changes; with one of them alone it does.
        if (avant == E::Pose || (avant == E::Impose && GNombreConseils == 1))
            c->Etat = E::ToujoursPose;
        break;
    case ActionEtatConseils::Deverrouiller:
        if (avant == E::Impose)
            c->Etat = E::Pose;
        break;
    default:
        break;
    }
    if (c->Etat == avant)
        return;
    EcrireCours(*c);
    traite = true;
}

std::vector<uint32_t> ConseilsATraiter(bool extraitsSeuls, bool depuisSelection)
{
    // A selection is used as it stands; extraitsSeuls has no effect on it.
    if (depuisSelection)
        return Selection();
    const uint32_t session = SessionConseilCourante();
    std::vector<uint32_t> conseils = ConseilsDeSession(session);
    // The filter reads each council and so moves the current one, which TraiterConseils has saved
    // beforehand. Councils that cannot be read are dropped.
    if (extraitsSeuls)
        std::erase_if(conseils, [](uint32_t c) {
            return !LireConseil(c) || ConseilsDeClasse::Courant()->EstExtrait == 0;
        });
    return conseils;
}

std::string TexteQuestion(bool selection, const std::string& texteAction)
{
    return TraduireCle("WinAffConseilDeClasseVoulezVousVraiment") + " " + texteAction + " " +
           TraduireCle(selection ? "WinAffConseilDeClasseLaSelection" : "WinAffConseilDeClasseConseilsExtraits");
}

// Every council of the session in or out of the extraction.
void ExtraireConseilsDeSession(uint32_t session, bool extrait)
{
    XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
    for (const uint32_t c : ConseilsDeSession(session))
        if (LireConseil(c))
            FixerExtractionConseilCourant(extrait);
}

// The selection kept through an extraction, then the displays.
void TerminerExtraction(const std::vector<uint32_t>& selection)
{
    AppliquerSelection(selection, true);
    MarquerBaseModifiee();
    ActualiserTout();
}

} // namespace
} // namespace actions_conseils
namespace ac = actions_conseils;

double DateDansAnneeScolaire(double date)
{
    const TypeInfosBase& infos = InfosBase();
    // std::clamp needs its lower bound not to exceed the upper, hence the max. For a year from 100
    // to 400, 0 gives 100 and 450 gives 400; if the end were 50, any date would give 100.
    return std::clamp(date, double(infos.DateDebutAnnee), std::max(double(infos.DateDebutAnnee), double(infos.DateFinAnnee)));
}

CrochetsActionsConseils& CrochetsDesActionsConseils()
{
    // One instance shared by the whole program, created at the first call. It is returned by
    // reference so that the hooks can be filled in.
    static CrochetsActionsConseils crochets;
    return crochets;
}

uint32_t NombreConseilsDeLAction() { return ac::GNombreConseils; }

std::vector<uint32_t> TraiterConseils(const TRoutineConseil& routine, const std::function<void()>& finale,
                                      bool actualiser, bool progression, bool extraitsSeuls, bool depuisSelection)
{
    // Declared before the saved positions and so destroyed after them: the current records are
    // restored while the backups are still held. Both happen on every way out, exceptions
    // included.
    ac::TSauvegardesSuspendues sauvegardes;
    ac::TCourantsGardes courants;
    if (ac::K().PreparerTraitement)
        ac::K().PreparerTraitement();
    // The list is fixed before the loop, so a routine may delete councils or alter the selection
    // without disturbing the walk.
    const std::vector<uint32_t> conseils = ac::ConseilsATraiter(extraitsSeuls, depuisSelection);
    std::vector<uint32_t> traites;
    const std::shared_ptr<IPatience> patience =
        CreerPatience(TraduireCle("WinAffConseilDeClasseTraitementEnCours"), 40);
    if (progression) {
        patience->FixerValeurMax(uint32_t(conseils.size()));
        patience->Afficher();
    }
    ac::GNombreConseils = uint32_t(conseils.size());
    for (size_t i = 0; i < conseils.size(); ++i) {
        if (!LireConseilComplet(conseils[i]))
            continue;
        TraiterMessagesAttente();
        // Starts false for each council, so a routine that returns early leaves its council out of
        // the result.
        bool traite = false;
        routine(traite);
        if (traite)
            traites.push_back(conseils[i]);
        // Counted from the end so that the last council brings the bar to its full value: with 25
        // councils it moves at 5, 15 and 25.
        if (progression && (conseils.size() - i - 1) % 10 == 0)
            patience->FixerValeur(uint32_t(i + 1));
    }
    if (progression)
        patience->Masquer();
    if (finale)
        finale();
    // The treated councils become the selection. If there are none, the whole list is selected
    // instead and the user is told.
    if (!traites.empty()) {
        ac::AppliquerSelection(traites, true);
    } else {
        ac::AppliquerSelection(conseils, true);
        ac::Informer("WinAffConseilDeClasseAucunConseilTraite");
    }
    if (ac::K().TerminerTraitement)
        ac::K().TerminerTraitement(conseils, actualiser);
    return traites;
}

bool ConfirmerEtTraiterConseils(bool selection, const TRoutineConseil& routine, const std::string& texteAction,
                                bool toujours)
{
    // The question is not asked in consultation mode. The result tells that the action ran, not
    // that it changed a council.
    if (ModeConsultation() || !ac::Confirmer(ac::TexteQuestion(selection, texteAction), toujours))
        return false;
    // Without a selection, this covers the extracted councils of the current session, as the
    // question says.
    TraiterConseils(routine, nullptr, true, true, true, selection);
    return true;
}

void ModifierEtatConseils(bool selection, uint8_t action)
{
    static constexpr const char* Textes[] = {"WinAffConseilDeClasseDepositionner", "WinAffConseilDeClasseVerouiller",
                                             "WinAffConseilDeClasseGarderPlacee", "WinAffConseilDeClasseDeverrouiller"};
    // Textes is indexed by the action, so its order must follow the ActionEtatConseils values,
    // with Deverrouiller as the last.
    if (action > ActionEtatConseils::Deverrouiller)
        return;
    const char* cle = action == ActionEtatConseils::GarderPlace && !selection ? "WinAffConseilDeClasseGardeplaces"
                                                                              : Textes[action];
    ConfirmerEtTraiterConseils(selection, [action](bool& traite) { ac::ChangerEtat(action, traite); }, TraduireCle(cle));
}

void SupprimerConseilsSelectionnes()
{
    // Taken before the run, because TraiterConseils replaces the selection.
    const std::vector<uint32_t> avant = ac::Selection();
    // A deletion takes the courses with it: asked whatever the confirmation preference.
    const bool confirme = ConfirmerEtTraiterConseils(
        true,
        [](bool& traite) {
            TCours* c = ac::CoursDuConseil();
            // A locked council is left alone and not counted as treated.
            if (c == nullptr || c->Etat == EtatCours::Impose)
                return;
            // Taken out of the planning while the course still exists.
            ac::MontrerDansPlanning(XiNumeroCourant(c), false);
            traite = SupprimerConseilCourant(false);
        },
        TraduireCle("WinAffConseilDeClasseSupprimer"), true);
    if (!confirme)
        return;
    // The locked councils left stay selected.
    std::vector<uint32_t> restants;
    for (const uint32_t c : avant)
        if (ExisteConseil(c))
            restants.push_back(c);
    if (restants.empty())
        return;
    ac::AppliquerSelection(restants, true);
    ac::Informer("WinAffConseilDeClasseConseilsVerrNonSupp");
}

void SelectionnerTousLesConseils()
{
    // The routine does nothing but accept, so the list that TraiterConseils selects at the end is
    // that of all the extracted councils it could load.
    TraiterConseils([](bool& traite) { traite = true; }, nullptr, true, false, true, false);
}

bool ModifierCouleurSelection()
{
    const std::vector<uint32_t> selection = ac::Selection();
    if (ModeConsultation() || selection.empty() || !ac::K().ChoisirCouleur)
        return false;
    XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
    // The picker opens on the colour of the first selected council, or on 0 if that cannot be
    // read, and puts the choice in the same variable.
    uint32_t couleur = LireConseil(selection.front()) ? ConseilsDeClasse::Courant()->CouleurConseil : 0;
    if (!ac::K().ChoisirCouleur(couleur))
        return false;
    if (selection.size() >= 2 && !ac::Confirmer(TraduireCle("FicListeSessionEtConseilConfirmerModifCouleur"), false))
        return false;
    for (const uint32_t c : selection)
        if (LireConseil(c))
            ChangerCouleurConseilCourant(couleur);
    MarquerBaseModifiee();
    return true;
}

void FixerExtractionConseilCourant(bool extrait)
{
    TConseilDeClasse* c = ConseilsDeClasse::Courant();
    if (c == nullptr || XiNumeroCourant(c) == 0 || (c->EstExtrait != 0) == extrait)
        return;
    c->EstExtrait = extrait ? 1 : 0;
    // The course is touched only once the council has been written. It gets the same two values
    // below whether the council enters or leaves the extraction.
    if (!XiModifier(c) || !ChercherCours(c->Cours))
        return;
    TCours& cours = *TableCoursCourante();
    cours.EstExtrait = 0;
    cours.DansDomaine = 1;
    XiModifier(&cours);
}

void ModifierExtractionConseils(uint8_t genre)
{
    if (ModeConsultation() || cadre::Handle(TableConseilDeClasse) == nullptr)
        return;
    XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
    const std::vector<uint32_t> selection = ac::Selection();
    // The numbers are collected first and the councils changed afterwards, so no record is written
    // while the table is being walked. It covers the council table itself rather than the current
    // session's list.
    const auto pourTous = [](const std::function<bool(uint32_t)>& extrait) {
        std::vector<uint32_t> conseils;
        cadre::Parcourir(TableConseilDeClasse, 0, [&] {
            conseils.push_back(XiNumeroCourant(cadre::Handle(TableConseilDeClasse)));
            return false;
        });
        std::sort(conseils.begin(), conseils.end());
        for (const uint32_t c : conseils)
            if (LireConseil(c))
                FixerExtractionConseilCourant(extrait(c));
    };
    switch (genre) {
    case ExtractionConseils::Tout:
        pourTous([](uint32_t) { return true; });
        ac::AppliquerSelection(selection, false);
        break;
    case ExtractionConseils::Selection:
        // The binary search needs the selection hook to return its numbers in ascending order.
        pourTous([&](uint32_t c) { return std::binary_search(selection.begin(), selection.end(), c); });
        ac::AppliquerSelection(selection, false);
        break;
    case ExtractionConseils::EnleverSelection:
        TraiterConseils(
            [](bool& traite) {
                FixerExtractionConseilCourant(false);
                traite = true;
            },
            nullptr, true, false, true, true);
        break;
    default:
        // An unknown kind leaves without marking the base as modified or refreshing anything.
        return;
    }
    MarquerBaseModifiee();
    ac::ActualiserTout();
}

void ExtraireTousLesConseilsSession()
{
    const uint32_t session = SessionConseilCourante();
    if (ModeConsultation() || session == 0)
        return;
    const std::vector<uint32_t> selection = ac::Selection();
    ac::ExtraireConseilsDeSession(session, true);
    ac::TerminerExtraction(selection);
}

void ExtraireConseilsDuProfesseur()
{
    const uint32_t session = SessionConseilCourante();
    if (ModeConsultation() || session == 0 || !ac::K().ChoisirProfesseur)
        return;
    const uint32_t professeur = ac::K().ChoisirProfesseur();
    // Nothing has been changed yet, so a choice of 0 leaves the extraction as it was.
    if (professeur == 0)
        return;
    const std::vector<uint32_t> selection = ac::Selection();
    // The whole session is taken out first, so the teacher's councils replace the extraction
    // instead of adding to it.
    ac::ExtraireConseilsDeSession(session, false);
    {
        XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
        ParcourirConseilsDeRessourceDansSession(session, GenreRessource::Professeur, professeur, [] {
            FixerExtractionConseilCourant(true);
            return false;
        });
    }
    ac::TerminerExtraction(selection);
}

void ModifierDureeConseilCourant(int32_t duree, bool& traite)
{
    traite = true;
    TCours* c = ac::CoursDuConseil();
    if (c == nullptr || ModeConsultation()) {
        traite = false;
        return;
    }
    // A council that already has this duration counts as treated, though nothing is written.
    if (int32_t(c->Duree) == duree)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    const bool allonger = duree > int32_t(c->Duree);
    // Lengthening is limited by the hook; without it the limit is the present duration, which
    // refuses any increase. From 4 with a maximum of 6, 6 is accepted and 7 refused; shortening
    // stops at 1.
    const int32_t borne =
        allonger ? int32_t(ac::K().DureeMaximaleConseilCourant ? ac::K().DureeMaximaleConseilCourant() : c->Duree) : 1;
    // The hook above may have moved the current course.
    ChercherCours(cours);
    if ((allonger && duree > borne) || (!allonger && duree < borne)) {
        traite = false;
        return;
    }
    // The course is taken off the planning with its old duration and put back with the new one,
    // and is found again after each display call.
    ac::MontrerDansPlanning(cours, false);
    ChercherCours(cours);
    TCours& change = *TableCoursCourante();
    change.Duree = uint32_t(duree);
    ac::EcrireCours(change);
    ac::MontrerDansPlanning(cours, true);
    ChercherCours(cours);
}

void ModifierDureeConseils()
{
    const std::vector<uint32_t> selection = ac::Selection();
    if (ModeConsultation() || selection.empty() || !ac::K().ChoisirDuree)
        return;
    uint32_t borne = 0;
    {
        // This block ends before the picker opens, so the user's current records are back by then.
        // A single council offers its own maximum; several offer the session's length of day, with
        // a negative one taken as 0.
        ac::TCourantsGardes courants;
        if (selection.size() == 1 && LireConseilComplet(selection.front()))
            borne = ac::K().DureeMaximaleConseilCourant ? ac::K().DureeMaximaleConseilCourant() : 0;
        else
            borne = uint32_t(std::max(0, ValeursSessionConseil(SessionConseilCourante()).DureeParJour));
    }
    const int32_t duree = ac::K().ChoisirDuree(borne);
    if (duree < 0)
        return;
    const int32_t lignes = ac::K().LignesSelectionneesListe ? ac::K().LignesSelectionneesListe() : 0;
    if (lignes >= 2 && !ac::Confirmer(TraduireCle("WinAffConseilDeClasseConfirmerModifDuree"), false))
        return;
    // The bound offered for several councils is a common one, so the routine checks each council
    // against its own maximum and leaves out those that cannot take the duration.
    TraiterConseils([duree](bool& traite) { ModifierDureeConseilCourant(duree, traite); }, nullptr, true, false, false,
                    true);
}

void ModifierClotureConseils()
{
    const std::vector<uint32_t> selection = ac::Selection();
    if (ModeConsultation() || selection.empty() || !ac::K().ChoisirDateCloture)
        return;
    XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
    double date = DateDansAnneeScolaire(LireConseil(selection.front()) ? ConseilsDeClasse::Courant()->ClotureNotes : 0);
    if (!ac::K().ChoisirDateCloture(date))
        return;
    const int32_t lignes = ac::K().LignesSelectionneesListe ? ac::K().LignesSelectionneesListe() : 0;
    // Asked unless exactly one line is selected, so also when the hook is unset and the count is
    // 0.
    if (lignes != 1 && !ac::Confirmer(TraduireCle("WinAffConseilDeClasseConfirmerModifCloture"), false))
        return;
    for (const uint32_t c : selection)
        if (LireConseil(c))
            ChangerClotureNotesConseilCourant(std::floor(date));
    MarquerBaseModifiee();
    // This action does not pass through TraiterConseils, so it calls the closing hook itself.
    if (ac::K().TerminerTraitement)
        ac::K().TerminerTraitement(selection, true);
}

void InscrireActionsConseils()
{
    VOK_UNITE_INSCRITE();
    ac::GNombreConseils = 0;
}
