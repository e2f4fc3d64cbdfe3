/*
 * Carries out the commands on meetings: locking, unlocking and unplacing, deletion, changes of
 * subject, duration and wishes, creation, extraction, selection, and the update of a session. A
 * command takes its meetings from the selection, the displayed list or the selected teachers and
 * students, asks through a dialogue hook or Confirmer where a choice is needed, writes the
 * records, then refreshes the displays. The hooks sit in one shared object and are tested before
 * use, since they may be empty. Commands that write leave the records alone in consultation mode;
 * CreerRencontresEleveProfesseur leaves that test to its caller.
 */
#include "meetings/TraitementsRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <set>

using namespace cadre;

namespace traitements_rencontres {
namespace {

namespace ER = EtatRencontre;
namespace GA = GenreAffichageRencontres;
constexpr uint8_t GenreInformation = 0, GenreConfirmation = 1, GenreCompteRendu = 3;


void Informer(const std::string& texte, uint8_t genre, const std::string& titre = std::string())
{
    // The first argument is the one Confirmer ties to the user's preference; a fixed true makes
    // these messages independent of it.
    AfficherMessage(true, texte, titre, genre, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

// A confirmation: shown unless the confirmations are off (then Yes), or always.
bool Confirmer(const std::string& texte, bool toujours = false)
{
    return AfficherMessage(toujours || PreferencesUtilisateur().AfficherConfirmations, texte, std::string(),
                           GenreConfirmation, BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0,
                           true) == ResultatMessage::Oui;
}

std::vector<uint32_t> Courantes() { return SelectionRencontres().Rencontres(); }

// The binary search needs ascending order, so a list must go through Triee first.
bool Contient(const std::vector<uint32_t>& triee, uint32_t n) { return std::binary_search(triee.begin(), triee.end(), n); }

// Works on its own copy: the caller's list keeps its order and its duplicates.
std::vector<uint32_t> Triee(std::vector<uint32_t> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

void EnListe(const std::vector<uint32_t>& v, TListeCardinauxTemporaire& liste)
{
    for (uint32_t n : v)
        AjouterEnFinDeListe(n, liste.L);
}

// The meetings of a scope, and the two texts of its messages (one meeting, several).
struct TPortee {
    std::vector<uint32_t> Rencontres;
    std::string Premier, Second;
};

// An unknown scope gives an empty list and empty texts; ChangerEtatRencontres stops on the empty
// list.
TPortee Portee(uint8_t portee)
{
    TPortee p;
    // Reads the size of p.Rencontres, so it must be called after the list is filled. For one
    // meeting both texts are the same singular one.
    auto textes = [&](const char* un, const char* premier, const char* second) {
        p.Premier = TraduireCle(p.Rencontres.size() == 1 ? un : premier);
        p.Second = TraduireCle(p.Rencontres.size() == 1 ? un : second);
    };
    switch (portee) {
    case PorteeEtatRencontres::Selection:
        p.Rencontres = Courantes();
        textes("WinAffRencontreDeLaRencontreSelectionnee", "WinAffRencontreDesRencontresSelectionnees",
               "WinAffRencontreRencontresSelectionnees");
        break;
    case PorteeEtatRencontres::Liste:
        p.Rencontres = RencontresAffichees();
        textes("WinAffRencontreDeLaRencontreExtraite", "WinAffRencontreDesRencontresExtraites",
               "WinAffRencontreRencontresExtraites");
        break;
    case PorteeEtatRencontres::RessourcesSelectionnees: {
        const TSelectionsAffichage s = SelectionsAffichage();
        p.Rencontres = RencontresDesRessourcesSelectionnees(s);
        const bool professeurs = s.Genre == GA::Professeurs;
        // Here the wording follows the number of people selected and not of meetings: one teacher
        // with twelve meetings gets the text for a single teacher. A genre other than Professeurs
        // is treated as students.
        const bool un = professeurs ? s.Professeurs.size() == 1 : s.Eleves.size() == 1;
        if (professeurs && un) {
            p.Premier = TraduireCle("WinAffRencontreDesRencontresDuProfesseurSelectionne");
            p.Second = TraduireCle("WinAffRencontreRencontresDuProfesseurSelectionne");
        } else if (professeurs) {
            p.Premier = TraduireCle("WinAffRencontreDesRencontresDesProfesseursSelectionnes");
            p.Second = TraduireCle("WinAffRencontreRencontresDesProfesseursSelectionnes");
        } else if (un) {
            p.Premier = TraduireCle("WinAffRencontreDesRencontresDeLEleveSelectionne");
            p.Second = TraduireCle("WinAffRencontreRencontresDeLEleveSelectionne");
        } else {
            p.Premier = TraduireCle("WinAffRencontreDesRencontresDesElevesSelectionnes");
            p.Second = TraduireCle("WinAffRencontreRencontresDesElevesSelectionnes");
        }
        break;
    }
    default:
        break;
    }
    return p;
}

void AucuneTraitee(const std::string& suite = std::string())
{
    Informer(TraduireCle("WinAffRencontreAucuneRencontreTraitee") + suite, GenreCompteRendu);
}

// The meetings given the state, under the wait window; true when one changed.
bool PasserALEtat(const std::vector<uint32_t>& rencontres, uint8_t etat)
{
    bool fait = false;
    ExecuterSousPatience(TraduireCle("WinAffRencontreTraitementEnCours"), [&] {
        // The call stands on the left of || so that it runs for every meeting; the other way
        // round, the loop would stop changing states after the first success.
        for (uint32_t n : rencontres)
            fait = AccesRencontre::AvecNumero(n, [&] { return ModifierEtatRencontre(etat); }) || fait;
    });
    return fait;
}

// The meeting of the session between the student and the teacher linked to the guardian; 0 when none.
uint32_t RencontreDuResponsable(uint32_t session, uint32_t eleve, uint32_t professeur, uint32_t responsable)
{
    for (uint32_t n : RencontresEleveDansSession(session, eleve))
        if (ProfesseurRencontre(n) == professeur && ResponsableDeRencontre(responsable, n))
            return n;
    return 0;
}

uint32_t Creer(uint32_t session, uint32_t eleve, uint32_t professeur)
{
    if (!CreerRencontre(session, eleve, professeur))
        return 0;
    // The number is read from the current record of the table, so nothing may move that record
    // between the creation and this line.
    return XiNumeroCourant(Handle(TableRencontre));
}

// Mode 1 replaces the extraction by the reference, 2 takes the reference out of it, 3 adds the
// reference to it, and another value extracts everything. With 4 and 5 extracted and a reference
// of 5 and 6, the modes leave 5, 6, then 4, then 4, 5, 6. The whole index is walked, with no
// filter on the session.
void Extraire(const std::vector<uint32_t>& reference, uint8_t mode)
{
    const std::vector<uint32_t> liste = Triee(reference);
    for (uint32_t n : NumerosDansIndex(TableRencontre, 1)) {
        const bool dedans = Contient(liste, n), extraite = LireRencontre(n).Extraite != 0;
        bool marque = true;
        switch (mode) {
        case 1:
            marque = dedans;
            break;
        case 2:
            marque = extraite && !dedans;
            break;
        case 3:
            marque = dedans || extraite;
            break;
        default:
            break;
        }
        // A record is written only when its mark changes.
        if (marque != extraite)
            MarquerExtraiteN(n, marque);
    }
}

} // namespace
} // namespace traitements_rencontres

using namespace traitements_rencontres;

CrochetsDialoguesRencontres& CrochetsDesDialoguesRencontres()
{
    // Built at the first call and returned by reference, so a hook set by one caller is seen by
    // all the commands.
    static CrochetsDialoguesRencontres crochets;
    return crochets;
}

void ChangerEtatRencontres(uint8_t portee, uint8_t action)
{
    if (::ModeConsultation())
        return;
    // Resolved once, so the counts, the messages and the changes all bear on the same list.
    const TPortee p = Portee(portee);
    if (p.Rencontres.empty())
        return;
    auto dans = [&](std::initializer_list<uint8_t> etats) {
        std::vector<uint32_t> prises;
        for (uint32_t n : p.Rencontres)
            if (std::find(etats.begin(), etats.end(), EtatDeRencontre(n)) != etats.end())
                prises.push_back(n);
        return prises;
    };
    switch (action) {
    case ActionEtatRencontres::Verrouiller:
    case ActionEtatRencontres::Deverrouiller: {
        const bool verrouiller = action == ActionEtatRencontres::Verrouiller;
        // Locking takes meetings in state Figee or Placee, unlocking only those in state
        // Verrouillee. Unlocking leads to Placee, so a meeting in state Figee that is locked and
        // then unlocked does not return to Figee.
        const std::vector<uint32_t> prises =
            verrouiller ? dans({ER::Figee, ER::Placee}) : dans({ER::Verrouillee});
        if (prises.empty()) {
            AucuneTraitee();
            return;
        }
        if (!Confirmer(TraduireCle(verrouiller ? "WinAffRencontreConfimerVerrouillage"
                                               : "WinAffRencontreConfimerDeverrouillage") +
                       " " + p.Premier))
            return;
        PasserALEtat(prises, verrouiller ? ER::Verrouillee : ER::Placee);
        ActualiserAffichagesRencontres();
        return;
    }
    case ActionEtatRencontres::Depositionner: {
        // Both Verrouillee and Figee count as held. When they make up the whole scope, the command
        // ends with a refusal and asks nothing.
        const size_t verrouillees = dans({ER::Verrouillee, ER::Figee}).size(), total = p.Rencontres.size();
        const std::string refus = TraduireCle("WinAffRencontreRencontresVerrouilleesNePeuventPasEtreDepositionnes");
        if (verrouillees == total) {
            Informer(refus + ".", GenreCompteRendu);
            return;
        }
        // When some meetings are held back, the question gives their share, such as "( 2 / 5 ).",
        // and is shown whatever the preference, since the command will cover only the others. With
        // none held back, the ordinary confirmation applies.
        const bool confirme =
            verrouillees > 0
                ? Confirmer(refus + " ( " + std::to_string(verrouillees) + " / " + std::to_string(total) + " )." +
                                "\\crlf\\" + TraduireCle("WinAffRencontreConfirmezLeDepositionnementDesAutres") + " " +
                                p.Second,
                            true)
                : Confirmer(TraduireCle("WinAffRencontreConfimerDepositionnement") + " " + p.Premier);
        if (!confirme)
            return;
        uint32_t depositionnees = 0;
        ExecuterSousPatience(TraduireCle("WinAffRencontreTraitementEnCours"), [&] {
            const auto& placer = CrochetsDesRencontres().PlacerRencontre;
            for (uint32_t n : p.Rencontres) {
                const uint8_t etat = EtatDeRencontre(n);
                // Meetings already in state NonPlacee are passed over, so they do not count as
                // treated. Without a hook the count stays 0 and the user is told that no meeting
                // was treated.
                if (etat != ER::Verrouillee && etat != ER::Figee && etat != ER::NonPlacee && placer &&
                    placer(n, ER::NonPlacee, PlaceRencontreAucune, true))
                    ++depositionnees;
            }
        });
        if (depositionnees > 0)
            ActualiserAffichagesRencontres();
        else
            AucuneTraitee();
        return;
    }
    default:
        return;
    }
}

void SupprimerRencontresSelectionnees()
{
    if (::ModeConsultation())
        return;
    std::vector<uint32_t> rencontres;
    // Only the state Verrouillee protects from deletion; a meeting in state Figee is deleted with
    // the others.
    for (uint32_t n : Courantes())
        if (EtatDeRencontre(n) != ER::Verrouillee)
            rencontres.push_back(n);
    if (rencontres.empty()) {
        // An empty selection ends in silence; the message is for a selection made up of locked
        // meetings only.
        if (!Courantes().empty())
            AucuneTraitee(" " + TraduireCle("WinAffRencontreImpossibleCarVerrouillees"));
        return;
    }
    if (!Confirmer(TraduireCle(rencontres.size() == 1 ? "WinAffRencontreConfirmerSuppressionLaRencontre"
                                                      : "WinAffRencontreConfirmerSuppressionLesRencontres"),
                   true))
        return;
    // Taken out of the selection before the deletion, so that the selection does not keep numbers
    // of deleted records.
    for (uint32_t n : rencontres)
        SelectionRencontres().RetirerRencontre(n);
    TListeCardinauxTemporaire liste;
    EnListe(rencontres, liste);
    if (SupprimerRencontres(liste.L))
        ActualiserAffichagesRencontres();
}

void ModifierMatiereRencontresCourantes()
{
    const std::vector<uint32_t> rencontres = Courantes();
    const auto& choisir = CrochetsDesDialoguesRencontres().ChoisirMatiere;
    if (!::ModeConsultation() && !rencontres.empty() && choisir) {
        // The dialogue starts from the subject of the first meeting, and its answer is applied to
        // the whole selection.
        uint32_t matiere = LireRencontre(rencontres.front()).PointeurMatiere;
        // The choice comes before the confirmation, which is asked only for several meetings;
        // cancelling either one leaves the records unchanged.
        if (choisir(matiere) && (rencontres.size() == 1 || Confirmer(TraduireCle("WinAffRencontreConfirmerModifMatiere")))) {
            TListeCardinauxTemporaire liste;
    EnListe(rencontres, liste);
            ModifierMatiereRencontres(liste.L, matiere);
            ActualiserAffichagesRencontres();
        }
    }
    // Reached on every path, including a cancelled dialogue and consultation mode, so the views
    // and the details block are brought up to date even when nothing was written.
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    if (a.Grille || a.Planning)
        AffichagesRencontres().Redessiner = true;
    if (const auto& rafraichir = CrochetsDesAffichagesRencontres().RafraichirBlocFiche)
        rafraichir();
}

void ModifierDureeRencontresCourantes()
{
    const std::vector<uint32_t> rencontres = Courantes();
    const auto& saisir = CrochetsDesDialoguesRencontres().SaisirDuree;
    if (::ModeConsultation() || rencontres.empty() || !saisir)
        return;
    // Set before the dialogue opens, so that a cancelled entry also leads to a redraw.
    AffichagesRencontres().Redessiner = true;
    int32_t duree = DureeRencontre(rencontres.front());
    if (!saisir(duree) || (rencontres.size() > 1 && !Confirmer(TraduireCle("WinAffRencontreConfirmerModifDuree"))))
        return;
    uint32_t changees = 0;
    // A duration can be refused for one meeting and accepted for the next, so the successes are
    // counted and the loop goes on.
    for (uint32_t n : rencontres)
        changees += ModifierDureeRencontreN(n, duree) ? 1 : 0;
    if (changees == 0) {
        Informer(TraduireCle("WinAffRencontreAucuneModif"), GenreInformation);
        return;
    }
    // The selection is set again from the list copied at the start, before the displays are
    // refreshed.
    SelectionnerRencontresDansAffichages(rencontres, &SelectionRencontres());
    ActualiserAffichagesRencontres();
    // Reports a partial result: 3 changes for 5 meetings pass 3 and 5 to the text. Nothing is said
    // when all were changed.
    if (changees < rencontres.size() && rencontres.size() > 1)
        Informer(TraduireCleFormat("WinAffRencontreXModifSurY", {int32_t(changees), int32_t(rencontres.size())}),
                 GenreInformation);
}

void ModifierPrioriteRencontresCourantes()
{
    const std::vector<uint32_t> rencontres = Courantes();
    const auto& choisir = CrochetsDesDialoguesRencontres().ChoisirVoeux;
    if (::ModeConsultation() || rencontres.empty() || !choisir)
        return;
    // Each byte is a set of wishes, one bit per value found: meetings with wishes 0 and 2 give 1 |
    // 4 = 5. This lets the dialogue tell a common wish from mixed ones.
    uint8_t professeurs = 0, eleves = 0;
    for (uint32_t n : rencontres) {
        professeurs |= uint8_t(1u << VoeuProfesseurRencontre(n));
        eleves |= uint8_t(1u << VoeuEleveRencontre(n));
    }
    // The dialogue receives the two sets and can alter them. A set that comes back empty or with
    // several bits leaves that side's wishes as they are.
    if (!choisir(professeurs, eleves))
        return;
    // Removing the lowest bit must leave nothing: 4 & 3 is 0, so one wish; 5 & 4 is 4, so several.
    auto seul = [](uint8_t ensemble) { return ensemble != 0 && (ensemble & (ensemble - 1)) == 0; };
    // Turns the single bit back into its value, 4 into 2. The builtin is undefined for 0, so seul
    // must have accepted the set first.
    auto voeu = [](uint8_t ensemble) { return uint8_t(__builtin_ctz(ensemble)); };
    for (uint32_t n : rencontres) {
        if (seul(eleves))
            ModifierVoeuEleveN(n, voeu(eleves));
        if (seul(professeurs))
            ModifierVoeuProfesseurN(n, voeu(professeurs));
    }
    ActualiserAffichagesRencontres();
}

// `responsables` is 1 for the first guardian alone, 2 for the second alone, and 3 for both. New
// numbers are added to `creees` without clearing it, so one list can serve a whole series of
// calls.
void CreerRencontresEleveProfesseur(uint32_t eleve, uint32_t professeur, uint8_t responsables,
                                    std::vector<uint32_t>& creees)
{
    // The student's guardians are looked up before they are read below; when the look-up fails,
    // nothing is created.
    if (!ChercherResponsablesEleve(eleve))
        return;
    const uint32_t session = SessionRencontreCourante();
    std::vector<uint32_t> gardiens;
    if (responsables != 2 && Responsable1Eleve(eleve) != 0)
        gardiens.push_back(Responsable1Eleve(eleve));
    if (responsables != 1 && Responsable2Eleve(eleve) != 0)
        gardiens.push_back(Responsable2Eleve(eleve));
    // The manual mark matters later: MettreAJourRencontresSession deletes a meeting whose teacher
    // is no longer among the student's, unless it carries this mark.
    auto marquer = [](uint32_t n) { AccesRencontre::AvecNumero(n, [] { return ModifierCreationManuelle(true); }); };
    // Guardians met separately get one meeting each. Those who already have one with this teacher
    // are skipped, so repeating the command adds no second meeting, and a student without a chosen
    // guardian gets none.
    if (RencontresSepareesEleve(eleve)) {
        for (uint32_t g : gardiens) {
            if (RencontreDuResponsable(session, eleve, professeur, g) != 0)
                continue;
            if (const uint32_t n = Creer(session, eleve, professeur); n != 0) {
                marquer(n);
                CreerLienResponsable(n, g);
                creees.push_back(n);
            }
        }
        return;
    }
    // Otherwise the guardians share one meeting: the first one found with this teacher is reused,
    // and a new one is made only when there is none.
    uint32_t rencontre = 0;
    for (uint32_t n : RencontresEleveDansSession(session, eleve))
        if (ProfesseurRencontre(n) == professeur) {
            rencontre = n;
            break;
        }
    if (rencontre == 0)
        rencontre = Creer(session, eleve, professeur);
    if (rencontre == 0)
        return;
    // A meeting that already existed is marked as manual too, even if no guardian is added to it.
    marquer(rencontre);
    // The number is added once per new link: linking two guardians to meeting 12 puts 12 in the
    // list twice.
    for (uint32_t g : gardiens)
        if (!ResponsableDeRencontre(g, rencontre) && CreerLienResponsable(rencontre, g))
            creees.push_back(rencontre);
}

void CreerNouvellesRencontres()
{
    if (::ModeConsultation())
        return;
    const CrochetsDialoguesRencontres& d = CrochetsDesDialoguesRencontres();
    const TSelectionsAffichage s = SelectionsAffichage();
    std::vector<uint32_t> creees;
    // From the teachers' view, the students are chosen and both guardians are requested; from the
    // other views, the teachers are chosen for the selected students.
    if (s.Genre == GA::Professeurs) {
        std::vector<uint32_t> eleves;
        if (!d.ChoisirEleves || !d.ChoisirEleves(eleves))
            return;
        for (uint32_t eleve : eleves)
            for (uint32_t professeur : s.Professeurs)
                CreerRencontresEleveProfesseur(eleve, professeur, 3, creees);
    } else {
        std::vector<uint32_t> professeurs;
        // A hook that is not set counts as a cancelled choice.
        const ChoixProfesseursRencontre choix =
            d.ChoisirProfesseurs ? d.ChoisirProfesseurs(professeurs) : ChoixProfesseursRencontre::Annule;
        // The refusal always shows, whatever the confirmation preference.
        if (choix == ChoixProfesseursRencontre::AucuneLigne)
            Informer(TraduireCle("WinAffRencontreLesResponsablesRencontrent"), GenreCompteRendu,
                     TraduireCle("WinAffRencontreCreationImpossible"));
        if (choix != ChoixProfesseursRencontre::Valide)
            return;
        // The current tab's number serves directly as the choice of guardians. It is replaced by
        // an explicit question only for a single student whose guardians are met separately, where
        // an answer of 0 cancels the creation.
        uint8_t responsables = AffichagesRencontres().Onglet;
        if (s.Eleves.size() <= 1 && !s.Eleves.empty() && RencontresSepareesEleve(s.Eleves.front())) {
            responsables = d.ChoisirResponsables ? d.ChoisirResponsables(s.Eleves.front()) : 0;
            if (responsables == 0)
                return;
        }
        for (uint32_t professeur : professeurs)
            for (uint32_t eleve : s.Eleves)
                CreerRencontresEleveProfesseur(eleve, professeur, responsables, creees);
    }
    // Selected before the refresh, so that the redrawn displays show the new meetings as selected.
    SelectionnerRencontresDansAffichages(creees, &SelectionRencontres());
    ActualiserAffichagesRencontres();
}

// Takes the meetings of the selected teachers or students, while ExtraireRencontresCourantes takes
// the selected meetings themselves. The modes are those of Extraire.
void ExtraireRencontresDeSelection(uint8_t mode)
{
    if (::ModeConsultation())
        return;
    Extraire(RencontresDesRessourcesSelectionnees(SelectionsAffichage()), mode);
    if (const auto& afficher = CrochetsDesDialoguesRencontres().AfficherOngletRencontres)
        afficher();
}

void ExtraireRencontresCourantes(uint8_t mode)
{
    if (::ModeConsultation())
        return;
    Extraire(Courantes(), mode);
    ActualiserAffichagesRencontres();
}

void SelectionnerToutesLesRencontres()
{
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    const CrochetsDialoguesRencontres& d = CrochetsDesDialoguesRencontres();
    TSelectionRencontres& contexte = SelectionRencontres();
    const uint32_t session = SessionRencontreCourante();
    const std::string onglet = d.OngletCourant ? d.OngletCourant() : std::string();
    // With a list on screen, the selection is what the list displays, in any state. The planning
    // escapes this branch unless Desiderata or Liste is set, and the grid unless the tab is
    // "RENC.RENC" or one of those is set.
    if (a.Desiderata || a.Liste || (!a.Planning && !a.Grille) || (!a.Planning && onglet == "RENC.RENC")) {
        contexte.Vider(session);
        for (uint32_t n : RencontresAffichees())
            contexte.AjouterRencontre(n);
        if (d.SelectionnerLignesListe)
            d.SelectionnerLignesListe();
        return;
    }
    contexte.Vider(session);
    const TSelectionsAffichage s = SelectionsAffichage();
    std::vector<uint32_t> rencontres;
    // Only the first selected teacher or student counts. The tabs are tested before the planning,
    // whose own choice is the filtered class or, without one, the whole session.
    if (onglet == "RENC.PROF" && !s.Professeurs.empty())
        rencontres = RencontresDuProfesseurDansSession(session, s.Professeurs.front(), true);
    else if (onglet == "RENC.PARELE" && !s.Eleves.empty())
        rencontres = RencontresEleveDansSession(session, s.Eleves.front());
    else if (a.Planning && ClasseFiltreRencontre() != 0)
        PourChaqueRencontreDeClasseDansSession(ClasseFiltreRencontre(), session, [&] {
            // The number is that of the record the walk is on, so it has to be read inside the
            // callback.
            rencontres.push_back(XiNumeroCourant(AccesRencontre::Courant()));
            return false;
        });
    else if (a.Planning)
        rencontres = RencontresDeLaSession(session);
    // Unlike the list branch, only placed meetings are kept. If no case above applied, the list is
    // empty and the selection stays cleared.
    std::erase_if(rencontres, [](uint32_t n) { return !EtatPlace(EtatDeRencontre(n)); });
    if (const auto& rafraichir = CrochetsDesAffichagesRencontres().RafraichirBlocFiche)
        rafraichir();
    SelectionnerRencontres(rencontres, &contexte);
    ActualiserAffichagesRencontres();
}

bool VerifierGestionRencontresPossible()
{
    const std::string titre = TraduireCle("WinAffRencontreGestionImpossible");
    // The conditions are tested in the order students, guardians, courses, and the first one that
    // fails gives the only message. Students need both the option switched on and at least one
    // record.
    if (!InfosBase().GestionEleves || NombreEleves() == 0) {
        Informer(TraduireCle("WinAffRencontreCreerElevesPourGerer") + "\\crlf\\" +
                     TraduireCle("WinAffRencontreImporterOuActiverEleves"),
                 GenreInformation, titre);
        return false;
    }
    if (NombreDeResponsables() > 0) {
        if (NombreCours() > 0)
            return true;
        Informer(TraduireCle("WinAffRencontreCreerCoursPourGerer"), GenreInformation, titre);
        return false;
    }
    Informer(TraduireCle("WinAffRencontreCreerResponsablesPourGerer") + "\\crlf\\" +
                 TraduireCle("WinAffRencontreAccesResponsables"),
             GenreInformation, titre);
    return false;
}

void MettreAJourRencontresSession()
{
    const uint32_t session = SessionRencontreCourante();
    if (::ModeConsultation() || !ExisteSession(session))
        return;
    // The class numbers are gathered before any meeting is changed, so the later work does not
    // depend on the walk's current record.
    std::vector<uint32_t> classes;
    PourChaqueClasseDeSession(session, [&] {
        classes.push_back(XiNumeroCourant(Handle(TableClasse)));
        return false;
    });
    ExecuterSousPatience(TraduireCle("WinRencontreTraitementEnCours"), [&] {
        // The set brings each student up once, however many meetings they have, and is complete
        // before the first deletion.
        std::set<uint32_t> eleves;
        for (uint32_t n : RencontresDeLaSession(session))
            eleves.insert(EleveRencontre(n));
        for (uint32_t eleve : eleves) {
            const std::vector<uint32_t> professeurs = ProfesseursDeEleveDansSession(eleve, session);
            for (uint32_t n : RencontresEleveDansSession(session, eleve)) {
                const TRencontre r = LireRencontre(n);
                // Deletes a meeting only if it was not made by hand and its teacher is no longer
                // among the student's teachers for the session. The search relies on `professeurs`
                // being in ascending order.
                if (r.CreationManuelle == 0 && !std::binary_search(professeurs.begin(), professeurs.end(),
                                                                   uint32_t(r.PointeurProfesseur)))
                    SupprimerRencontreN(n);
            }
        }
        // Comes after the deletions, so the classes are updated from a session already rid of the
        // outdated meetings.
        MettreAJourRencontresClasses(classes, session);
    });
    ActualiserAffichagesRencontres();
}

bool RencontresSelectionneesContexte() { return !SelectionRencontres().Rencontres().empty(); }

bool SessionRencontreExiste() { return NombreSessions() > 0; }
